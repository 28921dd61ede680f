// The real-time SQL monitor window on the scripted server: the connections it
// offers, the list and its focus mark, the filter dialog, the plan tree, the
// refresh timer around everything modal, the report and the outputs.

#include "app/color_scheme.h"
#include "app/server_release.h"
#include "tuning/sql_monitor_fixture.h"

#include "app/catalog.h"
#include "app/catalog_plan.h"
#include "app/options.h"
#include "app/services.h"
#include "platform/excel/excel.h"
#include "platform/text_file.h"
#include "support/dialog_responder.h"
#include "support/esc_when_held.h"
#include "support/save_dialog.h"
#include "tuning/index_adviser.h"
#include "tuning/sql_monitor_dlg.h"
#include "tuning/tuning_registration.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTimer>

using namespace qzo::connection;

using namespace qzo::app;

using namespace qzo::tuning;
using namespace qzo::tuning::test;
namespace mb = qzo::platform::mb;
namespace xl = qzo::platform::excel;

namespace {

using qzo::test::saveAs;

}  // namespace

TEST_F(SqlMonitorTest, OffersOnlyServersFrom19AndClosesWithItsConnection) {
    server->on(qzo::connection::kSqlVersion).returns({{"V", FieldType::Varchar2}}, {{"12.2.0.1.0"}});
    server->setStrict(false);
    TfrmObject* old = open(QStringLiteral("HR"));
    server->setStrict(true);
    EXPECT_EQ(TfrmSQLMonitor::Open(old), nullptr);

    TfrmSQLMonitor* w = openMonitor({execution("12", "SELECT 1 FROM DUAL", "16777216")});
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("リアルタイムSQLモニタ - SCOTT @ ORCL"));
    ASSERT_EQ(w->cmbDBName->count(), 1);
    EXPECT_EQ(w->cmbDBName->itemText(0), host->combo.itemText(host->combo.findData(ComboDBFormData(cw))));
    EXPECT_EQ(w->Filter().SearchUsers, QStringList{"SCOTT"});
    ASSERT_EQ(w->lstSQLList->ItemCount(), 1);
    EXPECT_EQ(w->lstSQLList->Items(0)->text(kColSQL), QStringLiteral("SELECT 1 FROM DUAL"));
    // A second open brings up the same window.
    EXPECT_EQ(TfrmSQLMonitor::Open(cw), w);

    closeWindow(cw);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

TEST_F(SqlMonitorTest, RefreshBindsTheFilterAndKeepsTheFocusMarkWithoutSelecting) {
    TfrmSQLMonitor* w =
        openMonitor({execution("12", "SELECT A", "100", "s1"), execution("13", "SELECT B", "200", "s2")});
    ASSERT_EQ(w->lstSQLList->ItemCount(), 2);
    const auto call = server->lastStatement(QStringLiteral("V$ALL_SQL_MONITOR"));
    ASSERT_TRUE(call.has_value());
    EXPECT_EQ(call->bind(QStringLiteral("U0")), qzo::db::Value(QStringLiteral("SCOTT")));

    server->on(kSQLMonitorPlanSQL).returns(planColumns(), {});
    select(1);
    EXPECT_EQ(w->SQLExecID(), QStringLiteral("200"));
    w->actToolRefresh->trigger();
    ASSERT_EQ(w->lstSQLList->ItemCount(), 2);
    EXPECT_EQ(w->lstSQLList->currentItem(), w->lstSQLList->Items(1));
    EXPECT_TRUE(w->lstSQLList->selectedItems().isEmpty());
    EXPECT_FALSE(w->actSQLListReport->isEnabled());
    EXPECT_TRUE(w->actCopySQLList->isEnabled());
}

TEST_F(SqlMonitorTest, FilterDialogKeepsTheLoginUserAndCancelKeepsTheFilter) {
    TfrmSQLMonitor* w = openMonitor();
    server->on(QStringLiteral("SELECT USERNAME FROM ALL_USERS ORDER BY 1"))
        .returns({{"USERNAME", FieldType::Varchar2}}, {{"HR"}, {"SCOTT"}, {"SYS"}});
    TSQLMonitorFilter chosen;
    chosen.Top10 = TSfTop10Type::rtByte;
    chosen.ElapsedTime = 3000;
    chosen.SearchUsers = {QStringLiteral("HR"), QStringLiteral("SCOTT")};
    chosen.SearchWords = {QStringLiteral("SELECT"), QString(), QStringLiteral("EMP")};
    answerList(chosen, {execution("1", "SELECT * FROM EMP", "1")});
    {
        qzo::test::ScriptedResponder responder;
        responder.answerDialogOf<TfrmSQLMonitorDlg>([&](TfrmSQLMonitorDlg* d) {
            EXPECT_FALSE(w->RefreshTimerActive());
            EXPECT_FALSE(d->txtElapsed->isEnabled());
            EXPECT_EQ(d->txtElapsed->text(), QStringLiteral("1"));
            EXPECT_EQ(d->txtElapsed->maxLength(), 9);
            EXPECT_FALSE(d->rdoTop10Byte->isEnabled());
            QListWidgetItem* scott = d->chkUsers->item(1);
            EXPECT_EQ(scott->text(), QStringLiteral("SCOTT"));
            EXPECT_EQ(scott->checkState(), Qt::Checked);
            EXPECT_FALSE(scott->flags() & Qt::ItemIsEnabled);
            d->chkUsers->item(0)->setCheckState(Qt::Checked);
            d->chkElapsed->setChecked(true);
            EXPECT_TRUE(d->txtElapsed->isEnabled());
            d->txtElapsed->setText(QStringLiteral("3000"));
            d->chkTop10->setChecked(true);
            d->rdoTop10Byte->setChecked(true);
            d->txtSearchWords->setPlainText(QStringLiteral("SELECT\n\nEMP"));
            return int(QDialog::Accepted);
        });
        w->btnFilter->click();
    }
    EXPECT_EQ(w->Filter(), chosen);
    ASSERT_EQ(w->lstSQLList->ItemCount(), 1);
    const auto call = server->lastStatement(QStringLiteral("V$ALL_SQL_MONITOR"));
    EXPECT_EQ(call->bind(QStringLiteral("P0")), qzo::db::Value(QStringLiteral("%SELECT%")));
    EXPECT_EQ(call->bind(QStringLiteral("P2")), qzo::db::Value(QStringLiteral("%EMP%")));
    EXPECT_EQ(call->bind(QStringLiteral("ELAPSED")), qzo::db::Value(qint64(3000000000)));

    // Cancel keeps the filter and still refreshes.
    server->clearLog();
    {
        qzo::test::ScriptedResponder responder;
        responder.answerDialogOf<TfrmSQLMonitorDlg>([](TfrmSQLMonitorDlg* d) {
            d->chkTop10->setChecked(false);
            return int(QDialog::Rejected);
        });
        w->btnFilterClick();
    }
    EXPECT_EQ(w->Filter(), chosen);
    EXPECT_TRUE(server->lastStatement(QStringLiteral("V$ALL_SQL_MONITOR")).has_value());
}

TEST_F(SqlMonitorTest, TimerStopsAroundDropDownDialogsAndOutputs) {
    TfrmSQLMonitor* w = openMonitor({execution("1", "SELECT 1 FROM DUAL", "1")});
    EXPECT_FALSE(w->RefreshTimerActive());
    EXPECT_FALSE(w->cmbInterval->isEnabled());
    w->chkAutoRefresh->click();
    EXPECT_TRUE(w->cmbInterval->isEnabled());
    EXPECT_TRUE(w->RefreshTimerActive());
    EXPECT_EQ(w->RefreshInterval(), 15000);

    w->cmbIntervalDropDown();
    EXPECT_FALSE(w->RefreshTimerActive());
    w->cmbInterval->setCurrentIndex(2);
    w->cmbIntervalCloseUp();
    EXPECT_TRUE(w->RefreshTimerActive());
    EXPECT_EQ(w->RefreshInterval(), 60000);
    w->cmbInterval->setCurrentIndex(1);  // chosen while the list is closed: restarted at once
    EXPECT_EQ(w->RefreshInterval(), 30000);

    // Every output: stopped while its dialog is open, running again after a cancel.
    for (QAction* output : {w->actExcelSQLList, w->actCopySQLList}) {
        G_Option.PasteDialog = true;
        qzo::test::ScriptedResponder responder;
        bool stopped = false;
        responder.answerDialog([&](QDialog*) {
            stopped = !w->RefreshTimerActive();
            return int(QDialog::Rejected);
        });
        output->trigger();
        EXPECT_TRUE(stopped) << output->objectName().toStdString();
        EXPECT_TRUE(w->RefreshTimerActive()) << output->objectName().toStdString();
    }

    // A failing refresh after the filter leaves the timer stopped.
    server->on(QStringLiteral("SELECT USERNAME FROM ALL_USERS ORDER BY 1"))
        .returns({{"USERNAME", FieldType::Varchar2}}, {});
    server->on(SQLMonitorListQuery(loginFilter(), false).sql)
        .fails(942, "ORA-00942: table or view does not exist");
    {
        qzo::test::ScriptedResponder responder;
        responder.answerDialog(QDialog::Rejected);
        EXPECT_THROW(w->btnFilterClick(), qzo::db::DbError);
    }
    EXPECT_FALSE(w->RefreshTimerActive());

    // A tick runs the list query; unticking stops the timer.
    server->on(SQLMonitorListQuery(loginFilter(), false).sql).returns(listColumns(), {});
    w->StartRefreshTimer();
    server->clearLog();
    QMetaObject::invokeMethod(w->tmrRefreshSQLList, "timeout", Qt::DirectConnection);
    EXPECT_EQ(server->statements().size(), 1);
    {
        // Not underneath an open message or dialog.
        QDialog open;
        open.setModal(true);
        open.show();
        ASSERT_EQ(QApplication::activeModalWidget(), &open);
        QMetaObject::invokeMethod(w->tmrRefreshSQLList, "timeout", Qt::DirectConnection);
        EXPECT_EQ(server->statements().size(), 1);
    }
    {
        // Nor underneath the list's pop-up menu: its row and commands stay.
        answerList(loginFilter(), {execution("1", "SELECT 1 FROM DUAL", "1")});
        w->RefreshSQLList();
        select(0);
        server->clearLog();
        w->popSQLListPopup();
        w->popSQLList->popup(w->lstSQLList->viewport()->mapToGlobal(QPoint(5, 5)));
        ASSERT_EQ(QApplication::activePopupWidget(), static_cast<QWidget*>(w->popSQLList));
        QMetaObject::invokeMethod(w->tmrRefreshSQLList, "timeout", Qt::DirectConnection);
        EXPECT_TRUE(server->statements().isEmpty());
        EXPECT_EQ(w->lstSQLList->selectedItems().size(), 1);
        EXPECT_TRUE(w->actSQLListReport->isEnabled());
        w->popSQLList->hide();
        QMetaObject::invokeMethod(w->tmrRefreshSQLList, "timeout", Qt::DirectConnection);
        EXPECT_EQ(server->statements().size(), 1);
    }
    w->chkAutoRefresh->click();
    EXPECT_FALSE(w->RefreshTimerActive());
    EXPECT_FALSE(w->cmbInterval->isEnabled());
}

TEST_F(SqlMonitorTest, TicksAskNothingWhileTheSessionIsLostAndRunAgainOnceItIsBack) {
    TfrmSQLMonitor* w = openMonitor({execution("1", "SELECT 1 FROM DUAL", "1")});
    w->chkAutoRefresh->click();
    const QString list = SQLMonitorListQuery(loginFilter(), false).sql;
    server->on(list).fails(3113, QStringLiteral("ORA-03113: end-of-file on communication channel"));
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDNO);  // the loss is told: no new logon now
    QMetaObject::invokeMethod(w->tmrRefreshSQLList, "timeout", Qt::DirectConnection);
    QCoreApplication::processEvents();
    ASSERT_TRUE(cw->dbsMain()->Lost());
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_TRUE(
        responder.messages()[0].text.startsWith(QStringLiteral("データベースとの接続が切断されました。")));

    // The connection told the loss; the ticks after it neither ask the server
    // nor add a box of their own.
    server->clearLog();
    for (int i = 0; i < 3; ++i)
        QMetaObject::invokeMethod(w->tmrRefreshSQLList, "timeout", Qt::DirectConnection);
    QCoreApplication::processEvents();
    EXPECT_TRUE(server->statements().isEmpty()) << server->statements().join(u'\n').toStdString();
    EXPECT_EQ(responder.messages().size(), 1);
    EXPECT_TRUE(w->RefreshTimerActive());

    answerList(loginFilter(), {execution("1", "SELECT 1 FROM DUAL", "1")});
    ASSERT_TRUE(cw->Reconnect());
    server->clearLog();
    QMetaObject::invokeMethod(w->tmrRefreshSQLList, "timeout", Qt::DirectConnection);
    EXPECT_EQ(server->statements().count(list), 1);
    EXPECT_EQ(w->lstSQLList->topLevelItemCount(), 1);
}

// A refresh that fails keeps the executions and the plan shown, selection and
// all: after a server error (its box) and after Esc part-way through the rows
// (no box, the status word), never the rows read before it stopped.
TEST_F(SqlMonitorTest, ARefreshThatFailsKeepsTheExecutionsAndThePlanShown) {
    TfrmSQLMonitor* w = openMonitor({execution("12", "SELECT A", "100"), execution("13", "SELECT B", "200")});
    w->chkExplain->setChecked(true);
    server->on(kSQLMonitorPlanSQL)
        .returns(planColumns(), {{0, "SELECT STATEMENT", nullptr, nullptr, nullptr, 9, 900, "ALL_ROWS"}});
    select(1);
    ASSERT_EQ(w->lstPlan->topLevelItemCount(), 1);
    const auto shownExecIds = [w] {
        QStringList ids;
        for (int i = 0; i < w->lstSQLList->ItemCount(); ++i)
            ids << w->lstSQLList->Items(i)->text(kColExecId);
        return ids;
    };
    const QString list = SQLMonitorListQuery(loginFilter(), false).sql;
    const std::vector<Row> three = {execution("1", "SELECT X", "1"), execution("2", "SELECT Y", "2"),
                                    execution("3", "SELECT Z", "3")};
    for (const bool esc : {false, true}) {
        SCOPED_TRACE(esc ? "Esc" : "error");
        qzo::test::ScriptedResponder responder;  // any box not answered here fails the test
        if (esc) {
            qzo::test::Rule& slow = server->on(list).returns(listColumns(), three).holdsFetchAt(1);
            const qzo::test::EscWhenHeld press(w, slow);
            w->actToolRefresh->trigger();
            EXPECT_TRUE(press.pressed());
            EXPECT_TRUE(responder.messages().isEmpty());
            EXPECT_EQ(host->status, QStringLiteral("処理を中断しました。"));
            EXPECT_EQ(slow.heldCount(), 0);
        } else {
            server->on(list).fails(942, "ORA-00942: table or view does not exist");
            responder.answer(mb::IDOK);
            w->actToolRefresh->trigger();
            ASSERT_EQ(responder.messages().size(), 1);
            EXPECT_TRUE(responder.messages()[0].text.contains(QLatin1String("ORA-00942")));
        }
        EXPECT_EQ(shownExecIds(), (QStringList{"100", "200"}));
        ASSERT_EQ(w->lstSQLList->selectedItems().size(), 1);
        EXPECT_EQ(w->lstSQLList->selectedItems()[0]->text(kColExecId), QStringLiteral("200"));
        EXPECT_EQ(w->lstPlan->topLevelItemCount(), 1);
        EXPECT_TRUE(w->actSQLListReport->isEnabled());
        EXPECT_TRUE(w->actCopyExplan->isEnabled());
    }

    // The refresh that succeeds replaces both.
    server->on(list).returns(listColumns(), three);
    w->actToolRefresh->trigger();
    EXPECT_EQ(shownExecIds(), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(w->lstPlan->topLevelItemCount(), 0);
}

TEST_F(SqlMonitorTest, PlanTreeFollowsTheLevelsAndAsksAboveNineThousandNineHundredNinetyNineRows) {
    TfrmSQLMonitor* w = openMonitor({execution("1", "SELECT * FROM EMP, DEPT", "7", "g7")});
    server->on(kSQLMonitorPlanSQL)
        .returns(planColumns(), {{0, "SELECT STATEMENT", nullptr, nullptr, nullptr, 9, 900, "ALL_ROWS"},
                                 {1, "HASH JOIN", nullptr, nullptr, nullptr, 9, 900, nullptr},
                                 {2, "TABLE ACCESS", "FULL", "SCOTT", "EMP", 3, 500, nullptr},
                                 {2, "TABLE ACCESS", "BY INDEX ROWID", "SCOTT", "DEPT", 2, 80, nullptr},
                                 {3, "INDEX", "UNIQUE SCAN", nullptr, "PK_DEPT", 1, nullptr, nullptr},
                                 {1, "SORT", "ORDER BY", nullptr, nullptr, 9, 900, nullptr}});
    select(0);
    EXPECT_EQ(w->lstPlan->topLevelItemCount(), 0) << "no plan while the box is unticked";
    w->chkExplain->click();
    EXPECT_EQ(dump(w->lstPlan),
              (QStringList{"SELECT STATEMENT  |   | 9 | 900", "  HASH JOIN  |  | 9 | 900",
                           "    TABLE ACCESS FULL | SCOTT.EMP | 3 | 500",
                           "    TABLE ACCESS BY INDEX ROWID | SCOTT.DEPT | 2 | 80",
                           "      INDEX UNIQUE SCAN | PK_DEPT | 1 | ", "  SORT ORDER BY |  | 9 | 900"}));
    const auto call = server->lastStatement(QStringLiteral("V$ALL_SQL_PLAN"));
    EXPECT_EQ(call->bind(QStringLiteral("SQL_ID")), qzo::db::Value(QStringLiteral("g7")));
    EXPECT_EQ(call->bind(QStringLiteral("PLAN_HASH_VALUE")), qzo::db::Value(QStringLiteral("111")));
    EXPECT_EQ(call->bind(QStringLiteral("FULL_PLAN_HASH_VALUE")), qzo::db::Value(QStringLiteral("222")));
    auto* full = w->lstPlan->topLevelItem(0)->child(0)->child(0);
    EXPECT_EQ(full->foreground(0).color(), qzo::app::SchemeColor(qzo::app::TSchemeRole::ErrorText));
    EXPECT_NE(w->lstPlan->topLevelItem(0)->child(0)->foreground(0).color(),
              qzo::app::SchemeColor(qzo::app::TSchemeRole::ErrorText));
    EXPECT_TRUE(w->actCopyExplan->isEnabled());

    server->on(kSQLMonitorPlanSQL).generates(planColumns(), 10000, [](qint64 row, Row& out) {
        out = {row == 0 ? 0 : 1, "OP", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    });
    {
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDCANCEL);
        w->chkExplainClick();
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages()[0].text,
                  QStringLiteral("表示件数が多いため処理に時間がかかる場合があります。\r\n続行しますか？"));
        EXPECT_EQ(responder.messages()[0].buttons(), unsigned(mb::OKCANCEL));
    }
    EXPECT_EQ(w->lstPlan->topLevelItemCount(), 0);
    {
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDOK);
        w->chkExplainClick();
    }
    ASSERT_EQ(w->lstPlan->topLevelItemCount(), 1);
    EXPECT_EQ(w->lstPlan->topLevelItem(0)->childCount(), 9999);
}

TEST_F(SqlMonitorTest, APlanPastTheTimeLimitIsCancelledAndItsErrorShown) {
    G_Option.SQLMonitorExplainTimeout = 150;
    TfrmSQLMonitor* w = openMonitor({execution("1", "SELECT 1 FROM DUAL", "1")});
    EXPECT_EQ(w->ExplainTimeout(), 150);
    w->chkExplain->setChecked(true);
    server->on(kSQLMonitorPlanSQL).hold();
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    select(0);
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_TRUE(responder.messages()[0].text.contains(QLatin1String("ORA-01013")))
        << responder.messages()[0].text.toStdString();
    EXPECT_EQ(responder.messages()[0].icon(), unsigned(mb::ICONWARNING));
    EXPECT_EQ(w->lstPlan->topLevelItemCount(), 0);
    EXPECT_NE(host->status, QStringLiteral("処理を中断しました。")) << "the window's own cancel is an error";
}

// The user's Esc during the plan read: no box, no plan, the status bar says the
// read was stopped.
TEST_F(SqlMonitorTest, APlanReadStoppedByEscEndsWithoutABox) {
    TfrmSQLMonitor* w = openMonitor({execution("1", "SELECT 1 FROM DUAL", "1")});
    w->chkExplain->setChecked(true);
    qzo::test::Rule& slow = server->on(kSQLMonitorPlanSQL).hold();
    qzo::test::ScriptedResponder responder;  // any box is left unanswered and fails the test
    const qzo::test::EscWhenHeld esc(w, slow);
    select(0);
    EXPECT_TRUE(esc.pressed());
    EXPECT_TRUE(responder.messages().isEmpty());
    EXPECT_EQ(w->lstPlan->topLevelItemCount(), 0);
    EXPECT_EQ(host->status, QStringLiteral("処理を中断しました。"));
}

TEST_F(SqlMonitorTest, ReportWritesTheReturnedTextAndOpensItOnlyWhenAsked) {
    qzo::app::CatalogSnapshot keep;
    QList<QUrl> opened;
    qzo::app::catalog().Provide<qzo::app::SvcOpenUrl>([&](const QUrl& url) {
        opened << url;
        return true;
    });
    G_Option.Encoding = 0;
    TfrmSQLMonitor* w = openMonitor({execution("1", "SELECT 1 FROM DUAL", "16777216", "9abc")});
    w->chkAutoRefresh->click();
    select(0);
    server->on(kSQLMonitorReportSQL).returns({{"REPORT", FieldType::Clob}}, {{"<html>レポート</html>"}});
    const QString file = m_dir.filePath(QStringLiteral("out/r1.html"));
    QDir().mkpath(m_dir.filePath(QStringLiteral("out")));
    {
        qzo::test::ScriptedResponder responder;
        QString title, proposal;
        responder.answerDialog(saveAs(file, &title, &proposal));
        QString said, check;
        bool ticked = true;
        responder.answerDialog([&](QDialog* d) {
            said = d->findChild<QLabel*>(QStringLiteral("Message"))->text();
            auto* box = d->findChild<QCheckBox*>(QStringLiteral("Check0"));
            check = box->text();
            ticked = box->isChecked();
            box->setChecked(true);
            return int(mb::IDOK);
        });
        w->actSQLListReport->trigger();
        EXPECT_EQ(title, QStringLiteral("レポート出力の設定"));
        EXPECT_EQ(proposal, QStringLiteral("report.html"));
        EXPECT_TRUE(said.startsWith(QStringLiteral("レポートを出力しました。"))) << said.toStdString();
        EXPECT_EQ(check, QStringLiteral("出力したレポートを開く"));
        EXPECT_FALSE(ticked);
    }
    // Written in the encoding of the options (Shift-JIS here).
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(qzo::platform::decodeText(f.readAll(), qzo::platform::TextEncoding::Ansi).text,
              QStringLiteral("<html>レポート</html>"));
    EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(file)});
    EXPECT_EQ(G_Option.FileDir, m_dir.filePath(QStringLiteral("out")) + QLatin1Char('/'));
    const auto call = server->lastStatement(QStringLiteral("REPORT_SQL_MONITOR"));
    EXPECT_EQ(call->bind(QStringLiteral("SQL_ID")), qzo::db::Value(QStringLiteral("9abc")));
    EXPECT_EQ(call->bind(QStringLiteral("SQL_EXEC_ID")), qzo::db::Value(QStringLiteral("16777216")));
    EXPECT_TRUE(w->RefreshTimerActive());

    // No row back: no file, and no word of one written.
    server->on(kSQLMonitorReportSQL).returns({{"REPORT", FieldType::Clob}}, {});
    const QString none = m_dir.filePath(QStringLiteral("out/r2.html"));
    {
        qzo::test::ScriptedResponder responder;
        responder.answerDialog(saveAs(none));
        responder.answer(mb::IDOK);
        w->actSQLListReportExecute();
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages()[0].text, QStringLiteral("レポートを取得できませんでした。"));
    }
    EXPECT_FALSE(QFile::exists(none));
    EXPECT_EQ(opened.size(), 1);
    EXPECT_TRUE(w->RefreshTimerActive());
}

TEST_F(SqlMonitorTest, PopupCopiesTheStatementAndHandsItToTheAdviser) {
    TfrmSQLMonitor* w = openMonitor({execution("1", "SELECT *\r\nFROM EMP", "1")});
    w->popSQLListPopup();
    EXPECT_FALSE(w->actSQLListCopySQL->isEnabled());
    select(0);
    server->on(kSQLMonitorPlanSQL).returns(planColumns(), {});
    w->popSQLListPopup();
    EXPECT_TRUE(w->actSQLListCopySQL->isEnabled());
    w->actSQLListCopySQL->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("SELECT *\r\nFROM EMP"));
    EXPECT_EQ(host->status, QStringLiteral("クリップボードに出力しました。"));

    // The adviser opens for the monitor's connection with the statement and analyses it.
    server->setStrict(false);
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    responder.allowUnused();
    w->actSQLListIndexAdviser->trigger();
    TfrmIndexAdviser* adviser = nullptr;
    for (QMdiSubWindow* child : host->area.subWindowList())
        if (auto* a = qobject_cast<TfrmIndexAdviser*>(MdiChildWindow(child)))
            adviser = a;
    ASSERT_NE(adviser, nullptr);
    EXPECT_EQ(adviser->OwnerForm(), cw);
    EXPECT_TRUE(
        server->lastStatement(QStringLiteral("EXPLAIN PLAN"))->sql.endsWith(QLatin1String("FROM EMP")));
}

TEST_F(SqlMonitorTest, ListCopyHasATitleRowAndOneLinePerExecution) {
    TfrmSQLMonitor* w =
        openMonitor({execution("12", "SELECT A,\r\n\tB FROM T", "1"), execution("13", "X\nY", "2")});
    w->actCopySQLList->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral(
                  "SID\tFETCHES\tCPU(秒)\tELAPSED(秒)\tDISK\t実行開始日時\tプログラム\tユーザー\tSQL\r\n"
                  "12\t3\t0.001200\t0.003400\t5\t2026/12/18 10:00:00\tsqlplus\tSCOTT\tSELECT A,  B FROM T\r\n"
                  "13\t3\t0.001200\t0.003400\t5\t2026/12/18 10:00:00\tsqlplus\tSCOTT\tX Y\r\n"));
    EXPECT_EQ(G_Option.PasteColumn, 0);
}

TEST_F(SqlMonitorTest, PlanCopyIndentsChildrenUnderTheirMark) {
    TfrmSQLMonitor* w = openMonitor({execution("1", "SELECT 1", "1")});
    server->on(kSQLMonitorPlanSQL)
        .returns(planColumns(), {{0, "SELECT STATEMENT", nullptr, nullptr, nullptr, 2, 10, nullptr},
                                 {1, "SORT", "ORDER BY", nullptr, nullptr, 2, 10, nullptr},
                                 {2, "TABLE ACCESS", "FULL", "SCOTT", "EMP", 1, 10, nullptr}});
    w->chkExplain->setChecked(true);
    select(0);
    G_Option.PasteDialog = true;
    qzo::test::ScriptedResponder responder;
    responder.answerDialog([](QDialog* d) {
        d->findChild<QCheckBox*>(QStringLiteral("Check0"))->setChecked(true);
        return int(mb::IDYES);
    });
    w->actCopyExplan->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("SELECT STATEMENT , ,2,10\r\n"
                             "  ┗SORT ORDER BY,,2,10\r\n"
                             "    ┗TABLE ACCESS FULL,SCOTT.EMP,1,10\r\n"));
    EXPECT_EQ(G_Option.PasteColumn, 1);
}

TEST_F(SqlMonitorTest, ExcelOutputsReadBackWithTheirTitlesAndWidths) {
    TfrmSQLMonitor* w = openMonitor({execution("12", "SELECT A\r\nFROM T", "1")});
    server->on(kSQLMonitorPlanSQL)
        .returns(planColumns(), {{0, "SELECT STATEMENT", nullptr, nullptr, nullptr, 2, 10, nullptr},
                                 {1, "TABLE ACCESS", "FULL", "SCOTT", "T", 1, 10, nullptr}});
    w->chkExplain->setChecked(true);
    select(0);
    const QString list = m_dir.filePath(QStringLiteral("list"));
    const QString plan = m_dir.filePath(QStringLiteral("plan.xlsx"));
    {
        qzo::test::ScriptedResponder responder;
        QString title, proposal;
        responder.answerDialog(saveAs(list, &title, &proposal));
        responder.answer(mb::IDOK);
        w->actExcelSQLList->trigger();
        EXPECT_EQ(title, QStringLiteral("名前を付けて保存"));
        EXPECT_EQ(proposal, QStringLiteral("SQL_LIST.xlsx"));
        EXPECT_EQ(responder.messages().value(0).text, QStringLiteral("ファイルに出力しました。"));
    }
    {
        qzo::test::ScriptedResponder responder;
        QString proposal;
        responder.answerDialog(saveAs(plan, nullptr, &proposal));
        responder.answer(mb::IDOK);
        w->actExcelExplan->trigger();
        EXPECT_EQ(proposal, QStringLiteral("EXECUTEPLAN.xlsx"));
    }
    xl::Application app;
    xl::Worksheet sheet = app.WorkBooks().Open(list + QStringLiteral(".xlsx")).ActiveSheet();
    EXPECT_EQ(sheet.Cells(1, 9).Value().toString(), QStringLiteral("SQL"));
    EXPECT_EQ(sheet.Cells(1, 10).Value().toString(), QString()) << "the hidden columns are not written";
    EXPECT_EQ(sheet.Cells(2, 1).Value().toString(), QStringLiteral("12"));
    EXPECT_EQ(sheet.Cells(2, 9).Value().toString(), QStringLiteral("SELECT A FROM T"));
    EXPECT_DOUBLE_EQ(sheet.Columns(1).ColumnWidth(), 50);
    EXPECT_DOUBLE_EQ(sheet.Columns(2).ColumnWidth(), 50);
    xl::Worksheet planSheet = app.WorkBooks().Open(plan).ActiveSheet();
    EXPECT_EQ(planSheet.Cells(1, 1).Value().toString(), QStringLiteral("操作"));
    EXPECT_EQ(planSheet.Cells(3, 1).Value().toString(), QStringLiteral("  ┗TABLE ACCESS FULL"));
    EXPECT_EQ(planSheet.Cells(3, 2).Value().toString(), QStringLiteral("SCOTT.T"));
    EXPECT_EQ(G_Option.ExcelDir, m_dir.path() + QLatin1Char('/'));

    // A name that is blank without its extension is refused.
    qzo::test::ScriptedResponder responder;
    responder.answerDialog(saveAs(m_dir.filePath(QStringLiteral(" .xlsx"))));
    responder.answer(mb::IDOK);
    w->actExcelSQLListExecute();
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("ファイル名を入力して下さい。"));
}

TEST_F(SqlMonitorTest, AnotherConnectionResetsTheUserFilterToItsLoginUser) {
    TfrmSQLMonitor* w = openMonitor();
    server->setStrict(false);
    server->on(qzo::connection::kSqlUserName).returns({{"USERNAME", FieldType::Varchar2}}, {{"HR"}});
    TfrmObject* hr = open(QStringLiteral("HR"));
    server->setStrict(true);
    w->DBChange();
    ASSERT_EQ(w->cmbDBName->count(), 2);
    TSQLMonitorFilter hrFilter;
    hrFilter.SearchUsers = {QStringLiteral("HR")};
    answerList(hrFilter, {execution("40", "SELECT 2 FROM DUAL", "9")});
    const int index = w->cmbDBName->findData(ComboDBFormData(hr));
    w->cmbDBName->setCurrentIndex(index);
    w->cmbDBNameChange(index);
    EXPECT_EQ(w->OwnerForm(), hr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("リアルタイムSQLモニタ - HR @ ORCL"));
    EXPECT_EQ(w->Filter().SearchUsers, QStringList{"HR"});
    ASSERT_EQ(w->lstSQLList->ItemCount(), 1);
    EXPECT_EQ(server->lastStatement(QStringLiteral("V$ALL_SQL_MONITOR"))->bind(QStringLiteral("U0")),
              qzo::db::Value(QStringLiteral("HR")));
}

TEST_F(SqlMonitorTest, ToolMenuCommandsOpenTheMonitorAndTheMatrix) {
    qzo::app::CatalogSnapshot keep;
    qzo::app::RegisterPlanned();
    RegisterTuning();
    const qzo::app::TCommand* monitor = qzo::app::catalog().FindCommand(QStringLiteral("actViewSQLMonitor"));
    const qzo::app::TCommand* matrix = qzo::app::catalog().FindCommand(QStringLiteral("actViewSQLCRUD"));
    ASSERT_TRUE(monitor && matrix);
    EXPECT_TRUE(monitor->EnabledFor(cw));
    EXPECT_TRUE(matrix->EnabledFor(cw));
    cw->DBVer = qzo::app::release::kOracle19 - 1;
    EXPECT_FALSE(monitor->EnabledFor(cw)) << "real-time monitoring needs server 19";
    cw->DBVer = 190300;

    answerList(loginFilter(), {});
    qzo::app::catalog().RunCommand(QStringLiteral("actViewSQLMonitor"), cw);
    server->setStrict(false);
    G_TrcOption.Path = {QStringLiteral("ORCL=") + m_dir.path() + QLatin1Char('/')};
    qzo::app::catalog().RunCommand(QStringLiteral("actViewSQLCRUD"), cw);
    QStringList titles;
    for (QMdiSubWindow* child : host->area.subWindowList())
        titles << MdiChildWindow(child)->windowTitle();
    EXPECT_TRUE(titles.contains(QStringLiteral("リアルタイムSQLモニタ - SCOTT @ ORCL")));
    EXPECT_TRUE(titles.contains(QStringLiteral("テーブルアクセス表 - SCOTT @ ORCL")));
}
