#include "tuning/tool_window_support.h"

#include "connection/object_window.h"
#include "tuning/trace_exec.h"

#include <QAction>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QDateEdit>
#include <QMenu>
#include <QTimeEdit>
#include <QToolBar>
#include <QToolButton>

using namespace qzo::connection;

using namespace qzo::app;

namespace qzo::tuning {

void TTraceCommands::MakeTraceCommands(QWidget* parent) {
    const auto action = [parent](const char* name, const QString& caption, int image) {
        return toolkit::MakeToolAction(parent, name, caption, QString(), image);
    };
    actStartTrace =
        action("actStartTrace", QCoreApplication::translate("qzo::tuning::TTraceCommands", "開始(&S)"), 108);
    actEndTrace =
        action("actEndTrace", QCoreApplication::translate("qzo::tuning::TTraceCommands", "停止(&E)"), 109);
    actRefresh =
        action("actRefresh", QCoreApplication::translate("qzo::tuning::TTraceCommands", "表示(&V)"), 86);
    actSelectFolder =
        action("actSelectFolder",
               QCoreApplication::translate("qzo::tuning::TTraceCommands", "トレースフォルダ選択"), 17);
    actExplan =
        action("actExplan", QCoreApplication::translate("qzo::tuning::TTraceCommands", "実行計画(&P)"), 89);
    actSQLCopy = action("actSQLCopy",
                        QCoreApplication::translate("qzo::tuning::TTraceCommands", "SQL文をコピー(&C)"), 21);
    actOutput =
        action("actOutput", QCoreApplication::translate("qzo::tuning::TTraceCommands", "出力(&P)"), 36);
    actExcel =
        action("actExcel", QCoreApplication::translate("qzo::tuning::TTraceCommands", "Excel出力"), 44);
    actCopy = action("actCopy",
                     QCoreApplication::translate("qzo::tuning::TTraceCommands", "クリップボード出力"), 21);
    actExit = action("actExit", QCoreApplication::translate("qzo::tuning::TTraceCommands", "終了(&X)"), 42);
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
        b->setText(QCoreApplication::translate("qzo::tuning::TTraceCommands", "選択(&D)"));
    }
}

void TTraceCommands::ShowTraceExec(TqzDBForm* connection, bool start) {
    if (auto* cw = qobject_cast<TfrmObject*>(connection))
        TfrmTraceExec::ShowWindow(cw, start ? TfrmTraceExec::emStart : TfrmTraceExec::emStop);
}

}  // namespace qzo::tuning
