// The execution window on the scripted server: pausing, resuming, closing, the
// caller's list and the error count, the main window's state.
#include "app/color_scheme.h"
#include "app/ddl_services.h"
#include "app/options.h"
#include "app/qz_registry.h"
#include "controls/input_controls.h"
#include "controls/memo.h"
#include "controls/memo_lexer.h"
#include "controls/memo_prop.h"

#include "app/catalog.h"
#include "editors/ddl/ddl_exec.h"
#include "editors/editors_registration.h"
#include "fake_db_form.h"
#include "main_stub.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "support/dialog_responder.h"
#include "support/esc_when_held.h"
#include "support/scripted_server.h"
#include <Qsci/qscilexer.h>

#include <QApplication>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <gtest/gtest.h>

using namespace qzo::app;
using namespace qzo::controls;

using namespace qzo::editors;

namespace mb = qzo::platform::mb;
using qzo::app::TDDLScript;

namespace {

class DDLExecTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_saved = G_Option;
        G_Option.CloseDDL = true;
        server.onRegex(QStringLiteral("^S2"))
            .fails(942, QStringLiteral("ORA-00942: table or view does not exist"));
        form = std::make_unique<FakeDBForm>();
        script.AppendLines({"S1", "/", "S2", "/", "S3", "/"});
    }
    void TearDown() override {
        TfrmDDLExec::WaitProc();
        G_Option = m_saved;
    }
    QStringList Sent() const {
        QStringList out;
        for (const QString& s : server.statements())
            if (s.startsWith(QLatin1Char('S')))
                out << s;
        return out;
    }
    static QString LogText() { return TfrmDDLExec::Current()->txtLog->text(); }
    // The user's close between statements: once the log holds the text.
    static void CloseWhenLogged(const QString& text, std::function<void()> close) {
        TqzMemo* log = TfrmDDLExec::Current()->txtLog;
        auto done = std::make_shared<bool>(false);
        QObject::connect(log, &TqzMemo::textChanged, log, [log, text, close, done] {
            if (!*done && log->text().contains(text)) {
                *done = true;
                close();
            }
        });
    }
    // Closes the window in the caller's wait once the condition holds; a
    // condition that never held stops polling with the test.
    void CloseInWaitWhen(std::function<bool(TfrmDDLExec*)> ready) {
        auto* timer = new QTimer(&m_polls);
        QObject::connect(timer, &QTimer::timeout, [timer, ready] {
            TfrmDDLExec* w = TfrmDDLExec::Current();
            if (w && ready(w)) {
                timer->stop();
                timer->deleteLater();
                w->close();
            }
        });
        timer->start(1);
    }
    // Runs the window; true when it ended with the silent abort.
    bool Show() {
        try {
            TfrmDDLExec::ShowWindow(form.get(), script);
        } catch (const qzo::platform::EAbort&) {
            return true;
        }
        return false;
    }

    qzo::test::ScriptedServer server;
    MainStub main;
    std::unique_ptr<FakeDBForm> form;
    TDDLScript script;
    TqzOption m_saved;
    QObject m_polls;
};

}  // namespace

TEST_F(DDLExecTest, FailureWithErrorStopPausesAndResumeRunsTheRest) {
    EXPECT_TRUE(Show());
    TfrmDDLExec* w = TfrmDDLExec::Current();
    ASSERT_TRUE(w);
    EXPECT_EQ(
        LogText(),
        QStringLiteral("S1\n《正常終了》\n\nS2\n《エラー》\nORA-00942: table or view does not exist\n"));
    EXPECT_TRUE(w->btnOK->isEnabled());
    EXPECT_EQ(w->btnCancel->text(), QStringLiteral("中止(&A)"));
    ASSERT_EQ(script.Count(), 1);
    EXPECT_EQ(script.At(0).run, QStringLiteral("S3"));
    EXPECT_EQ(Sent(), QStringList({"S1", "S2"}));
    EXPECT_FALSE(main.main.isEnabled());
    EXPECT_EQ(main.main.cursor().shape(), Qt::WaitCursor);
    EXPECT_EQ(TfrmDDLExec::ErrorCount(), 1);

    // Resumed inside the caller's wait: the run ends, the window stays (a
    // statement failed), and closing it then asks nothing.
    bool stayedOpen = false;
    QTimer::singleShot(0, w, [&] {
        w->btnOK->click();
        stayedOpen = TfrmDDLExec::Current() == w && w->isVisible();
        EXPECT_EQ(w->btnCancel->text(), QStringLiteral("終了(&X)"));
        EXPECT_FALSE(w->btnOK->isEnabled());
        EXPECT_TRUE(LogText().endsWith(
            QStringLiteral("S3\n《正常終了》\n\nスクリプト実行が完了しました。\nエラー: 1 件")));
        w->btnCancel->click();
    });
    TfrmDDLExec::WaitProc();
    EXPECT_TRUE(stayedOpen);
    EXPECT_FALSE(TfrmDDLExec::Current());
    EXPECT_EQ(Sent(), QStringList({"S1", "S2", "S3"}));
    EXPECT_TRUE(script.IsEmpty());
    EXPECT_EQ(TfrmDDLExec::ErrorCount(), 1);
    EXPECT_TRUE(main.main.isEnabled());
    EXPECT_EQ(main.main.cursor().shape(), Qt::ArrowCursor);
}

TEST_F(DDLExecTest, LayoutIsKeptUnderGuiLog) {
    G_Option.CloseDDL = false;
    script.Clear();
    script.Append(QStringLiteral("S1"));
    EXPECT_FALSE(Show());
    TfrmDDLExec::Current()->resize(640, 400);
    TfrmDDLExec::Current()->close();
    TfrmDDLExec::WaitProc();
    TqzRegistry& reg = qzRegistry();
    ASSERT_TRUE(reg.OpenKey(kQzRegKey + QStringLiteral("\\GUI\\LOG"), false));
    EXPECT_EQ(reg.GetInteger(QStringLiteral("Width"), 0), 640);
    reg.CloseKey();
    script.Append(QStringLiteral("S3"));
    EXPECT_FALSE(Show());
    EXPECT_EQ(TfrmDDLExec::Current()->size(), QSize(640, 400));
    TfrmDDLExec::Current()->close();
}

TEST_F(DDLExecTest, WithoutErrorStopEveryStatementIsTriedAndTheCallerGoesOn) {
    form->beforeExecute = [](const QString& sql) {
        if (sql == QLatin1String("S1"))
            TfrmDDLExec::Current()->chkErrorStop->setChecked(false);
    };
    EXPECT_FALSE(Show());
    EXPECT_EQ(Sent(), QStringList({"S1", "S2", "S3"}));
    EXPECT_TRUE(script.IsEmpty());
    EXPECT_EQ(TfrmDDLExec::ErrorCount(), 1);
    // A failure keeps the window open even with CloseDDL.
    ASSERT_TRUE(TfrmDDLExec::Current());
    TfrmDDLExec::Current()->close();
    TfrmDDLExec::WaitProc();
    EXPECT_FALSE(TfrmDDLExec::Current());
}

TEST_F(DDLExecTest, CloseDDLClosesAfterACleanRun) {
    for (const bool closeDDL : {true, false}) {
        server.clearLog();
        G_Option.CloseDDL = closeDDL;
        script.Clear();
        script.AppendLines({"S1", "/", "S3"});
        EXPECT_FALSE(Show());
        EXPECT_EQ(TfrmDDLExec::ErrorCount(), 0);
        if (closeDDL) {
            TfrmDDLExec::WaitProc();
            EXPECT_FALSE(TfrmDDLExec::Current());
        } else {
            TfrmDDLExec* w = TfrmDDLExec::Current();
            ASSERT_TRUE(w);
            EXPECT_EQ(w->btnCancel->text(), QStringLiteral("終了(&X)"));
            EXPECT_TRUE(LogText().endsWith(QStringLiteral("エラー: 0 件")));
            qzo::test::ScriptedResponder responder;  // closing asks nothing
            w->btnCancel->click();
            TfrmDDLExec::WaitProc();
            EXPECT_FALSE(TfrmDDLExec::Current());
        }
        EXPECT_EQ(Sent(), QStringList({"S1", "S3"}));
        EXPECT_TRUE(main.main.isEnabled());
    }
}

TEST_F(DDLExecTest, PausedRunCloseAnsweredNoStaysAndYesDropsTheRest) {
    EXPECT_TRUE(Show());
    TfrmDDLExec* w = TfrmDDLExec::Current();
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDNO).answer(mb::IDYES);
    w->btnCancel->click();
    EXPECT_EQ(TfrmDDLExec::Current(), w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->btnOK->isEnabled());
    w->btnCancel->click();
    TfrmDDLExec::WaitProc();
    EXPECT_FALSE(TfrmDDLExec::Current());
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("処理を中断しますか？"));
    EXPECT_EQ(responder.messages()[0].flags, mb::ICONQUESTION | mb::YESNO | mb::DEFBUTTON2);
    EXPECT_EQ(Sent(), QStringList({"S1", "S2"}));
    EXPECT_EQ(script.Count(), 1);
    EXPECT_TRUE(main.main.isEnabled());
}

TEST_F(DDLExecTest, CloseConfirmedDuringTheRunStopsBetweenStatements) {
    script.Clear();
    script.AppendLines({"S1", "/", "S3", "/", "S4"});
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES);
    QPointer<TfrmDDLExec> seen;
    form->beforeExecute = [&](const QString& sql) {
        if (sql == QLatin1String("S3"))
            CloseWhenLogged(QStringLiteral("S3\n《正常終了》"), [&] {
                seen = TfrmDDLExec::Current();
                seen->close();
                // The window must outlive the run loop that still uses it.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                EXPECT_TRUE(seen);
            });
    };
    EXPECT_TRUE(Show());
    EXPECT_EQ(Sent(), QStringList({"S1", "S3"}));
    ASSERT_EQ(script.Count(), 1);
    EXPECT_EQ(script.At(0).run, QStringLiteral("S4"));
    TfrmDDLExec::WaitProc();
    EXPECT_FALSE(seen);
    EXPECT_TRUE(main.main.isEnabled());
}

// Esc during a statement ends the run there, also when errors are passed over:
// the log says the run was stopped, no error is counted, the statements after
// it stay unrun, and the caller learns of the stop.
TEST_F(DDLExecTest, EscDuringAStatementStopsTheRun) {
    script.Clear();
    script.AppendLines({"S1", "/", "S5", "/", "S3", "/"});
    qzo::test::Rule& slow = server.on(QStringLiteral("S5")).hold();
    form->beforeExecute = [](const QString& sql) {
        if (sql == QLatin1String("S1"))
            TfrmDDLExec::Current()->chkErrorStop->setChecked(false);
    };
    qzo::test::ScriptedResponder responder;
    qzo::test::EscWhenHeld esc(form.get(), slow);
    EXPECT_TRUE(Show());
    esc.Stopped();
    EXPECT_TRUE(responder.messages().isEmpty()) << responder.messages().at(0).text.toStdString();
    EXPECT_EQ(Sent(), QStringList({"S1", "S5"}));
    ASSERT_EQ(script.Count(), 1);
    EXPECT_EQ(script.At(0).run, QStringLiteral("S3"));
    EXPECT_EQ(TfrmDDLExec::ErrorCount(), 0);
    ASSERT_TRUE(TfrmDDLExec::Current());
    EXPECT_TRUE(LogText().contains(QStringLiteral("S5\n処理を中断しました。"))) << LogText().toStdString();
    EXPECT_FALSE(LogText().contains(QStringLiteral("《エラー》")));
    TfrmDDLExec::Current()->close();
    TfrmDDLExec::WaitProc();
}

TEST_F(DDLExecTest, CloseAnsweredNoDuringTheRunGoesOn) {
    script.Clear();
    script.AppendLines({"S1", "/", "S3"});
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDNO);
    form->beforeExecute = [&](const QString& sql) {
        if (sql == QLatin1String("S1"))
            CloseWhenLogged(QStringLiteral("S1\n《正常終了》"), [] { TfrmDDLExec::Current()->close(); });
    };
    EXPECT_FALSE(Show());
    EXPECT_EQ(Sent(), QStringList({"S1", "S3"}));
    TfrmDDLExec::WaitProc();  // CloseDDL closes it after the clean run
    EXPECT_FALSE(TfrmDDLExec::Current());
}

TEST_F(DDLExecTest, FailedGuardStopsWithoutResumeWhateverTheBox) {
    script.Clear();
    script.Append(QStringLiteral("S2 BACKUP"), QStringLiteral("S2 BACKUP"), true);
    script.Append(QStringLiteral("S3 DROP"));
    form->beforeExecute = [](const QString&) { TfrmDDLExec::Current()->chkErrorStop->setChecked(false); };
    EXPECT_TRUE(Show());
    TfrmDDLExec* w = TfrmDDLExec::Current();
    EXPECT_FALSE(w->btnOK->isEnabled());
    EXPECT_EQ(w->btnCancel->text(), QStringLiteral("終了(&X)"));
    EXPECT_EQ(Sent(), QStringList({"S2 BACKUP"}));
    EXPECT_EQ(script.Count(), 1);
    EXPECT_EQ(TfrmDDLExec::ErrorCount(), 1);
    qzo::test::ScriptedResponder responder;  // nothing left that may run: no question
    w->close();
    TfrmDDLExec::WaitProc();
    EXPECT_FALSE(TfrmDDLExec::Current());
    EXPECT_EQ(Sent(), QStringList({"S2 BACKUP"}));
}

TEST_F(DDLExecTest, ServerGetsTheRunTextAndTheLogTheShownText) {
    script.Clear();
    script.Append(QStringLiteral("ALTER USER U IDENTIFIED BY ********"),
                  QStringLiteral("ALTER USER U IDENTIFIED BY pw"));
    G_Option.CloseDDL = false;
    EXPECT_FALSE(Show());
    EXPECT_EQ(server.lastStatement(QStringLiteral("ALTER USER"))->sql,
              QStringLiteral("ALTER USER U IDENTIFIED BY pw"));
    EXPECT_FALSE(LogText().contains(QStringLiteral("pw")));
    EXPECT_TRUE(LogText().startsWith(QStringLiteral("ALTER USER U IDENTIFIED BY ********\n《正常終了》")));
    TfrmDDLExec::Current()->close();
}

TEST_F(DDLExecTest, RunServiceWaitsAndReportsTheErrorCountOrTheAbort) {
    qzo::app::CatalogSnapshot snapshot;
    RegisterEditors();
    const auto& run = qzo::app::catalog().Get<qzo::app::SvcRunDDL>();
    G_Option.ShowDDL = false;
    EXPECT_TRUE(
        qzo::app::catalog().Get<qzo::app::SvcShowDDL>()(script, QStringLiteral("HR"), QStringLiteral("EMP")));
    form->beforeExecute = [](const QString& sql) {
        if (sql == QLatin1String("S1"))
            TfrmDDLExec::Current()->chkErrorStop->setChecked(false);
    };
    // Failures without the error stop: the window stays until the user closes it.
    CloseInWaitWhen([](TfrmDDLExec* w) { return w->btnCancel->text() == QStringLiteral("終了(&X)"); });
    EXPECT_EQ(run(form.get(), script), 1);
    EXPECT_FALSE(TfrmDDLExec::Current());

    // Paused and then closed: the silent abort reaches the caller after the wait.
    form->beforeExecute = nullptr;
    script.AppendLines({"S2", "/", "S3"});
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES);
    CloseInWaitWhen([](TfrmDDLExec* w) { return w->btnOK->isEnabled(); });
    EXPECT_THROW(run(form.get(), script), qzo::platform::EAbort);
    EXPECT_FALSE(TfrmDDLExec::Current());
    EXPECT_EQ(script.Count(), 1);
}

TEST(DDLExecLog, LogHasNoColouring) {
    TqzMemo memo;
    memo.SetReserveWordList({QStringLiteral("SELECT")});
    MakeLogPlain(&memo);
    QsciLexer* lexer = memo.lexer();
    ASSERT_TRUE(lexer);
    for (int style = 1; style <= 6; ++style)
        EXPECT_EQ(lexer->color(style), lexer->color(0)) << style;
    EXPECT_TRUE(memo.ReserveWordList().isEmpty());
}

// A log made plain stays plain in both colour schemes: the scheme's new
// assignment of the editor settings brings neither the SQL colouring nor the
// reserved words back, and the plain text takes the scheme's colours.
TEST(DDLExecLog, TheLogStaysPlainWhenTheColourSchemeChanges) {
    const auto restore = qScopeGuard([] { qzo::app::ApplyScheme(false); });
    TqzMemo log;
    TqzMemoProp prop;
    prop.ReserveWordList = {QStringLiteral("SELECT")};
    prop.AssignTo(&log);
    MakeLogPlain(&log);
    for (bool dark : {true, false}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        qzo::app::ApplyScheme(dark);
        EXPECT_TRUE(log.ReserveWordList().isEmpty());
        QsciLexer* lexer = log.lexer();
        ASSERT_NE(lexer, nullptr);
        const QColor text = qzo::app::SchemeColor(qzo::app::TSchemeRole::EditorText, dark);
        EXPECT_EQ(lexer->color(TqzMemoLexer::Default), text);
        for (int style : {TqzMemoLexer::Comment, TqzMemoLexer::Str, TqzMemoLexer::Int, TqzMemoLexer::Reserve})
            EXPECT_EQ(lexer->color(style), text) << style;
    }
}
