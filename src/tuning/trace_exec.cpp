#include "tuning/trace_exec.h"

#include "app/base_form.h"
#include "app/catalog.h"
#include "app/message_boxes.h"
#include "app/server_release.h"
#include "app/services.h"
#include "connection/logon_dialog.h"
#include "connection/object_window.h"
#include "controls/input_controls.h"
#include "controls/list_view.h"
#include "db/errors.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"
#include "tuning/trace_sessions.h"

#include <QAction>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScopeGuard>
#include <QToolBar>
#include <QVBoxLayout>

using namespace qzo::connection;

using namespace qzo::app;

namespace qzo::tuning {

namespace mb = platform::mb;

namespace {

constexpr int kHelpContext = 51400;
// The oldest server whose instance-wide trace the switch runs (10.0).
constexpr int kSystemTraceVersion = app::release::kOracle10;

}  // namespace

QString TraceParameterSQL() {
    return QStringLiteral("SELECT VALUE FROM V$PARAMETER WHERE NAME = 'sql_trace'");
}

QString TraceSystemSQL(bool start) {
    return start ? QStringLiteral("ALTER SYSTEM SET SQL_TRACE = TRUE")
                 : QStringLiteral("ALTER SYSTEM SET SQL_TRACE = FALSE");
}

QString TraceInSessionSQL(bool start) {
    return start
               ? QStringLiteral("BEGIN SYS.DBMS_SYSTEM.SET_SQL_TRACE_IN_SESSION(:SID, :SERIAL, TRUE); END;")
               : QStringLiteral("BEGIN SYS.DBMS_SYSTEM.SET_SQL_TRACE_IN_SESSION(:SID, :SERIAL, FALSE); END;");
}

void TfrmTraceExec::ShowWindow(TfrmObject* owner, int execMode) {
    QWidget* parent = qzMain() ? qzMain()->MainWidget() : nullptr;
    TfrmTraceExec dialog(owner, execMode, parent);
    db::Connection* trace = owner->dbsTrace();
    if (!trace->Connected()) {
        const bool sysdba = trace->Params().GetAuthMode() == db::AuthMode::SysDba;
        if (!sysdba)
            ShowMessageBox(tr("トレース操作を行うには、SYSDBA で接続する必要があります。"),
                           mb::OK | mb::ICONWARNING);
        if (!connection::TfrmLogon::ShowWindow(*trace, sysdba, owner->G_nAcsPoint, parent))
            throw platform::EAbort();
    }
    // The trace session closes when the dialog is done, also after an error.
    const auto closer = qScopeGuard([trace] {
        try {
            if (trace->Connected())
                trace->Close();
        } catch (...) {
        }
    });
    dialog.LoadSessionList();
    platform::execModal(&dialog);
}

TfrmTraceExec::TfrmTraceExec(TfrmObject* owner, int execMode, QWidget* parent)
    : QDialog(parent), FOwner(owner), FExecMode(execMode) {
    setObjectName(QStringLiteral("frmTraceExec"));
    setWindowTitle(tr("トレース実行"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    resize(700, 420);
    auto* top = new QVBoxLayout(this);

    auto* pnlTop = new QWidget(this);
    pnlTop->setObjectName(QStringLiteral("pnlTop"));
    auto* topRow = new QHBoxLayout(pnlTop);
    topRow->setContentsMargins(0, 0, 0, 0);
    rdoTraceAll = new controls::TqzRadioButton(tr("データベース全体に対してトレース"), pnlTop);
    rdoTraceAll->setObjectName(QStringLiteral("rdoTraceAll"));
    rdoTraceSession = new controls::TqzRadioButton(tr("個別のセッション毎にトレース"), pnlTop);
    rdoTraceSession->setObjectName(QStringLiteral("rdoTraceSession"));
    rdoTraceSession->setChecked(true);
    tolSession = new QToolBar(pnlTop);
    tolSession->setObjectName(QStringLiteral("tolSession"));
    AddSessionButtons(tolSession, btnUser, btnBG);
    topRow->addWidget(rdoTraceAll);
    topRow->addWidget(rdoTraceSession);
    topRow->addStretch(1);
    topRow->addWidget(tolSession);
    top->addWidget(pnlTop);
    connect(btnUser, &QAction::triggered, this, [this] { btnUserClick(btnUser); });
    connect(btnBG, &QAction::triggered, this, [this] { btnUserClick(btnBG); });

    lstSession = new controls::TqzListView(this);
    lstSession->setObjectName(QStringLiteral("lstSession"));
    SetUpTraceSessionList(lstSession);
    lstSession->setMultiSelect(true);
    top->addWidget(lstSession, 1);

    auto* pnlButtom = new QWidget(this);
    pnlButtom->setObjectName(QStringLiteral("pnlButtom"));
    auto* buttons = new QHBoxLayout(pnlButtom);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addStretch(1);
    btnOk = new QPushButton(FExecMode == emStart ? tr("開始(&S)") : tr("停止(&E)"), pnlButtom);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnCancel = new QPushButton(tr("キャンセル"), pnlButtom);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnHelp = new QPushButton(tr("ヘルプ"), pnlButtom);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    buttons->addWidget(btnHelp);
    top->addWidget(pnlButtom);
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
    connect(btnHelp, &QPushButton::clicked, this, [this] { btnHelpClick(); });

    qrySession.SetConnection(owner->dbsTrace());
}

void TfrmTraceExec::LoadSessionList() {
    platform::WaitCursor wait;
    db::Query& param = FOwner->qryExecTrace;
    try {
        param.Close();
        param.SetSQL(TraceParameterSQL());
        param.Open();
        // Starting the instance-wide trace is offered whenever the instance
        // answers; stopping it only while it traces.
        if (!param.Eof())
            rdoTraceAll->setEnabled(FExecMode == emStart ||
                                    param.FieldByName(QStringLiteral("VALUE")).AsString() ==
                                        QLatin1String("TRUE"));
        param.Close();
    } catch (const db::DbError& e) {
        param.Close();
        // Esc is no answer of the instance: the opening stops there.
        if (platform::isUserCancel(e))
            throw;
        rdoTraceAll->setEnabled(false);
    }
    if (!rdoTraceAll->isEnabled() && rdoTraceAll->isChecked())
        rdoTraceSession->setChecked(true);

    LoadTraceSessions(lstSession, qrySession, btnUser->isChecked(), btnBG->isChecked(), FOwner->MYSID,
                      tr("権限が不足している為、情報を表示する事が出来ません。"));
}

void TfrmTraceExec::btnOkClick() {
    const bool start = FExecMode == emStart;
    db::Query& exec = FOwner->qryExecTrace;
    if (rdoTraceAll->isChecked()) {
        if (FOwner->DBVer < kSystemTraceVersion) {
            // Nothing is run for an older server; saying it started would be wrong.
            ShowMessageBox(
                tr("サーバーのバージョンが 10 未満の為、データベース全体のトレースは実行されませんでした。"),
                mb::OK | mb::ICONWARNING);
            return;
        }
        platform::WaitCursor wait;
        exec.Close();
        exec.SetSQL(TraceSystemSQL(start));
        exec.ExecSQL();
        exec.Close();
    } else {
        QList<QTreeWidgetItem*> chosen;
        for (int i = 0; i < lstSession->ItemCount(); ++i)
            if (lstSession->Items(i)->isSelected())
                chosen << lstSession->Items(i);
        if (chosen.isEmpty()) {
            ShowMessageBox(tr("トレース操作を行うセッションを選択して下さい。"), mb::OK | mb::ICONWARNING);
            throw platform::EAbort();
        }
        platform::WaitCursor wait;
        exec.Close();
        exec.SetSQL(TraceInSessionSQL(start));
        for (QTreeWidgetItem* item : chosen) {
            exec.Close();
            // The list shows SID padded for sorting: the package takes numbers.
            exec.ParamByName(QStringLiteral("SID")).SetAsInteger(item->text(0).trimmed().toLongLong());
            exec.ParamByName(QStringLiteral("SERIAL")).SetAsInteger(item->text(6).trimmed().toLongLong());
            exec.ExecSQL();
        }
        exec.Close();
    }
    ShowMessageBox(start ? tr("トレースを開始しました。") : tr("トレースを停止しました。"),
                   mb::OK | mb::ICONINFORMATION);
    accept();
}

void TfrmTraceExec::btnCancelClick() {
    reject();
}

void TfrmTraceExec::btnHelpClick() {
    app::catalog().Get<app::SvcShowHelp>()(kHelpContext);
}

void TfrmTraceExec::btnUserClick(QAction* clicked) {
    KeepOneSessionButton(clicked, btnUser, btnBG);
    LoadSessionList();
}

}  // namespace qzo::tuning
