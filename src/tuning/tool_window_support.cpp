#include "tuning/tool_window_support.h"

#include "connection/object_window.h"
#include "tuning/trace_exec.h"

#include <QAction>
#include <QBoxLayout>
#include <QDateEdit>
#include <QMenu>
#include <QTimeEdit>
#include <QToolBar>
#include <QToolButton>

namespace qzo::tuning {

void TTraceCommands::MakeTraceCommands(QWidget* parent) {
    const auto action = [parent](const char* name, const QString& caption, int image) {
        return toolkit::MakeToolAction(parent, name, caption, QString(), image);
    };
    actStartTrace = action("actStartTrace", QStringLiteral("開始(&S)"), 108);
    actEndTrace = action("actEndTrace", QStringLiteral("停止(&E)"), 109);
    actRefresh = action("actRefresh", QStringLiteral("表示(&V)"), 86);
    actSelectFolder = action("actSelectFolder", QStringLiteral("トレースフォルダ選択"), 17);
    actExplan = action("actExplan", QStringLiteral("実行計画(&P)"), 89);
    actSQLCopy = action("actSQLCopy", QStringLiteral("SQL文をコピー(&C)"), 21);
    actOutput = action("actOutput", QStringLiteral("出力(&P)"), 36);
    actExcel = action("actExcel", QStringLiteral("Excel出力"), 44);
    actCopy = action("actCopy", QStringLiteral("クリップボード出力"), 21);
    actExit = action("actExit", QStringLiteral("終了(&X)"), 42);
    popOutput = new QMenu(parent);
    popOutput->setObjectName(QStringLiteral("popOutput"));
    popOutput->addAction(actExcel);
    popOutput->addAction(actCopy);
}

void TTraceCommands::MakeFromPickers(QWidget* parent, QBoxLayout* row) {
    dtpFromDate = new QDateEdit(parent);
    dtpFromDate->setObjectName(QStringLiteral("dtpFromDate"));
    dtpFromDate->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    dtpFromTime = new QTimeEdit(parent);
    dtpFromTime->setObjectName(QStringLiteral("dtpFromTime"));
    dtpFromTime->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    row->addWidget(dtpFromDate);
    row->addWidget(dtpFromTime);
}

void TTraceCommands::NameFolderButton(QToolBar* bar) const {
    if (auto* b = qobject_cast<QToolButton*>(bar->widgetForAction(actSelectFolder))) {
        b->setObjectName(QStringLiteral("btnSelectfolder"));
        b->setText(QStringLiteral("選択(&D)"));
    }
}

void TTraceCommands::ShowTraceExec(TqzDBForm* connection, bool start) {
    if (auto* cw = qobject_cast<TfrmObject*>(connection))
        TfrmTraceExec::ShowWindow(cw, start ? TfrmTraceExec::emStart : TfrmTraceExec::emStop);
}

}  // namespace qzo::tuning
