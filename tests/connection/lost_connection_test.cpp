// The connection window when its main session is lost: told once in Japanese,
// the actions that need the session greyed, the windows kept, and a new logon
// offered.

#include "connection_fixture.h"

#include "app/message_boxes.h"
#include "db/errors.h"
#include "db/query.h"
#include "platform/application.h"
#include "platform/window_messages.h"

#include <QAction>
#include <QCoreApplication>
#include <QSplitter>
#include <QTimer>

using namespace qzo::connection;

using namespace qzo::app;

using qzo::db::FieldType;
namespace mb = qzo::platform::mb;

namespace {

const QString kLoses = QStringLiteral("SELECT 1 FROM DUAL");
const QString kToldWithTransaction =
    QStringLiteral("データベースとの接続が切断されました。（接続名：SCOTT @ ORCL）\r\n"
                   "ORA-03113: end-of-file on communication channel\r\n"
                   "COMMITされていない変更はデータベースに反映されていません。\r\n"
                   "開いているウィンドウと編集中の内容はそのまま残ります。\r\n再接続しますか？");
const QString kTold =
    QStringLiteral("データベースとの接続が切断されました。（接続名：SCOTT @ ORCL）\r\n"
                   "ORA-03113: end-of-file on communication channel\r\n"
                   "開いているウィンドウと編集中の内容はそのまま残ります。\r\n再接続しますか？");
const QString kAskedAgain =
    QStringLiteral("データベースとの接続が切断されています。（接続名：SCOTT @ ORCL）\r\n再接続しますか？");

int errorCode(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& e) {
        return qzo::db::oraCode(e);
    }
    return 0;
}

}  // namespace

class LostConnectionTest : public ConnectionTest {
protected:
    void SetUp() override {
        ConnectionTest::SetUp();
        G_Option.NLSDateFormat = 2;
        server->on(QStringLiteral("UPDATE T SET A = 1")).affects(1);
        cw = open();
        // A window working for the connection, with the user's text in it.
        editor = new QWidget;
        editor->setWindowTitle(QStringLiteral("SQL - SCOTT @ ORCL"));
        host->area.addSubWindow(editor)->show();
        server->clearLog();
    }
    // Loses the session in a call of the window, as any action would.
    void lose() {
        server->on(kLoses).fails(3113, QStringLiteral("ORA-03113: end-of-file on communication channel"));
        EXPECT_EQ(errorCode([this] { cw->ExecuteSQL(kLoses); }), 3113);
    }
    bool greyed() const {
        return !cw->spl1->isEnabled() && !cw->Action(QStringLiteral("actOpen"))->isEnabled() &&
               !cw->Action(QStringLiteral("actNewTable"))->isEnabled();
    }
    TfrmObject* cw = nullptr;
    QWidget* editor = nullptr;
};

TEST_F(LostConnectionTest, LossIsToldOnceTheWindowGreysAndEveryWindowStays) {
    cw->ExecuteSQL(QStringLiteral("UPDATE T SET A = 1"));
    G_Option.KeepAliveEnabled = true;
    cw->SetOptionKeepAlive();
    server->clearLog();
    lose();
    // The session is not asked again: the connection refuses at once.
    EXPECT_EQ(errorCode([this] { cw->dbsMain()->Commit(); }), qzo::db::ora::NotConnected);
    EXPECT_EQ(server->statements(), QStringList{kLoses});

    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDNO);
    QCoreApplication::processEvents();  // the notice comes after the failed call's own error
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text, kToldWithTransaction);
    EXPECT_EQ(responder.messages()[0].buttons(), unsigned(mb::YESNO));
    EXPECT_EQ(responder.messages()[0].icon(), unsigned(mb::ICONWARNING));
    EXPECT_TRUE(greyed());
    // declined: the status bar names the way back
    EXPECT_EQ(host->status,
              QStringLiteral("データベースとの接続が切断されています。再接続するには、[ファイル]"
                             "メニューの[再接続]を選択してください。"));
    EXPECT_FALSE(cw->tmrConnect->isActive());
    EXPECT_EQ(host->frontShown.size() > 0 ? host->frontShown.last() : nullptr, cw);
    // Nothing is closed or unregistered: the user's windows and text stay.
    EXPECT_EQ(host->area.subWindowList().size(), 2);
    EXPECT_EQ(host->combo.count(), 1);
    EXPECT_EQ(host->tabs.count(), 1);
    // A window that tries to run something later is offered the logon again,
    // in one box, and its statement is not sent.
    responder.answer(mb::IDNO);
    EXPECT_THROW(cw->ExecuteSQL(kLoses), qzo::platform::EAbort);
    QCoreApplication::processEvents();
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_EQ(responder.messages()[1].text, kAskedAgain);
    EXPECT_EQ(server->statements(), QStringList{kLoses});
}

TEST_F(LostConnectionTest, AnyWindowThatRunsSomethingOnTheLostSessionOffersTheLogonInOneBox) {
    lose();
    // the first window to run something tells the loss itself, before the
    // queued notice: one box, not two
    server->clearLog();
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES);
    qzo::db::Query editorQuery(cw->dbsMain());
    editorQuery.SetSQL(QStringLiteral("UPDATE T SET A = 1"));
    EXPECT_THROW(editorQuery.ExecSQL(), qzo::platform::EAbort);
    QCoreApplication::processEvents();
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text, kTold);
    // logged on again; the statement that found the loss waits for the user
    EXPECT_TRUE(cw->dbsMain()->Connected());
    EXPECT_FALSE(greyed());
    EXPECT_FALSE(server->statements().contains(QStringLiteral("UPDATE T SET A = 1")));
    editorQuery.ExecSQL();
    EXPECT_EQ(server->statements().last(), QStringLiteral("UPDATE T SET A = 1"));
}

// A command whose call finds the session lost: its error is not shown in a box
// of its own beside the question; the question names it, in one box.
TEST_F(LostConnectionTest, TheErrorThatFoundTheLossIsToldInTheQuestionsBoxOnly) {
    server->on(kLoses).fails(3113, QStringLiteral("ORA-03113: end-of-file on communication channel"));
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDNO);
    qzo::platform::Guard([this] { cw->ExecuteSQL(kLoses); });
    QCoreApplication::processEvents();
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text, kTold);
    // Any other error still gets its box.
    responder.answer(mb::IDOK);
    qzo::platform::Guard(
        [] { throw qzo::db::EOracleError(942, QStringLiteral("ORA-00942: table or view does not exist")); });
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_TRUE(responder.messages()[1].text.contains(QStringLiteral("ORA-00942")));
}

TEST_F(LostConnectionTest, ReloadOffersTheLogonAgainAndReconnectRestoresTheWindow) {
    lose();
    {
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDNO);
        QCoreApplication::processEvents();
    }
    server->clearLog();
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES);
    qzo::platform::sendWindowMessage(cw, qzo::platform::WM_RELOAD);
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text, kAskedAgain);
    EXPECT_EQ(responder.messages()[0].icon(), unsigned(mb::ICONQUESTION));

    EXPECT_TRUE(cw->dbsMain()->Connected());
    EXPECT_FALSE(greyed());
    EXPECT_EQ(host->status, QStringLiteral("データベースに再接続しました。"));
    // The new session is set up as the first one was: same logon, its own
    // session id, the date format.
    const std::vector<qzo::test::SessionInfo> sessions = server->sessions();
    ASSERT_EQ(sessions.size(), 2u);
    const qzo::test::SessionInfo& again = sessions[1];
    EXPECT_EQ(again.params.userName, QStringLiteral("SCOTT"));
    EXPECT_EQ(again.params.database, QStringLiteral("ORCL"));
    EXPECT_EQ(server->statements(again.id),
              QStringList({qzo::connection::kSqlSessionId,
                           QStringLiteral("ALTER SESSION SET NLS_DATE_FORMAT = 'yyyy/MM/dd'")}));
    // The same window works on, with the windows that work for it.
    server->on(QStringLiteral("SELECT 2 FROM DUAL")).returns({{"X", FieldType::Number}}, {{2}});
    EXPECT_EQ(cw->OpenSQL(QStringLiteral("SELECT 2 FROM DUAL"))->Fields(0).AsInteger(), 2);
    EXPECT_EQ(host->area.subWindowList().size(), 2);
}

TEST_F(LostConnectionTest, KeepAliveFindsTheLossAndARefusedLogonAgainLeavesTheWindowLost) {
    G_Option.KeepAliveEnabled = true;
    cw->SetOptionKeepAlive();
    server->on(qzo::connection::kSqlKeepAlive)
        .fails(12571, QStringLiteral("ORA-12571: TNS:packet writer failure"));
    EXPECT_NO_THROW(cw->tmrConnectTimer());
    server->onLogon().fails(12541, QStringLiteral("ORA-12541: TNS:no listener"));
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES);  // log on again
    responder.answer(mb::IDOK);   // the logon's error
    QCoreApplication::processEvents();
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_TRUE(responder.messages()[1].text.contains(QStringLiteral("ORA-12541")));
    EXPECT_TRUE(cw->dbsMain()->Lost());
    EXPECT_TRUE(greyed());
    EXPECT_EQ(host->area.subWindowList().size(), 2);
    // Closing the lost window asks nothing and sends nothing.
    G_Option.SessionKilledMode = skmConfirm;
    server->clearLog();
    EXPECT_TRUE(closeWindow(cw));
    EXPECT_TRUE(server->statements().isEmpty());
    EXPECT_EQ(host->combo.count(), 0);
}
