// Activation, keep-alive and closing of the connection window.

#include "connection_fixture.h"

#include "app/message_boxes.h"
#include "connection/copied_objects.h"
#include "controls/list_view.h"
#include "platform/wait_cursor.h"
#include "platform/window_messages.h"

#include <QTimer>

using namespace qzo::connection;

using namespace qzo::app;

using qzo::db::FieldType;
namespace mb = qzo::platform::mb;

namespace {

// An editor made for the connection window that can refuse to close.
class OwnedEditor : public TqzForm {
public:
    bool refuse = false;
    int asked = 0;
    bool CloseQuery() override {
        ++asked;
        return !refuse && TqzForm::CloseQuery();
    }
};

}  // namespace

class CloseTest : public ConnectionTest {
protected:
    void SetUp() override {
        ConnectionTest::SetUp();
        server->on("UPDATE T SET A = 1").affects(1);
        cw = open();
        server->clearLog();
    }
    void change() { cw->ExecuteSQL(QStringLiteral("UPDATE T SET A = 1")); }
    TfrmObject* cw = nullptr;
};

TEST_F(CloseTest, OpenTransactionIsSettledByTheOption) {
    struct Case {
        TSessionKilledMode mode;
        int answer;  // 0: no question
        const char* sent;
        bool closes;
    } cases[] = {
        {skmCommit, 0, "COMMIT", true},
        {skmRollBack, 0, "ROLLBACK", true},
        {skmConfirm, mb::IDYES, "COMMIT", true},
        {skmConfirm, mb::IDNO, "ROLLBACK", true},
        {skmConfirm, mb::IDCANCEL, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.mode) * 10 + c.answer);
        if (!cw) {
            cw = open();
        }
        G_Option.SessionKilledMode = c.mode;
        change();
        server->clearLog();
        qzo::test::ScriptedResponder responder;
        DlgSeen seen;
        if (c.answer)
            responder.answerDialog(answerDlg(c.answer, &seen));
        EXPECT_EQ(closeWindow(cw), c.closes);
        EXPECT_EQ(server->statements(), c.sent ? QStringList{QString::fromLatin1(c.sent)} : QStringList());
        if (c.answer) {
            ASSERT_EQ(seen.count, 1);
            EXPECT_EQ(seen.text,
                      QStringLiteral("COMMIT/ROLLBACKされていない変更があります。どのように処理しますか？\r\n"
                                     "（接続名：SCOTT @ ORCL）\r\n"
                                     "※COMMIT/ROLLBACK実行後は、接続を切断します。切断したくない場合は「キャ"
                                     "ンセル」を押してください。"));
            EXPECT_EQ(seen.buttons, QStringList({"COMMIT", "ROLLBACK", "キャンセル"}));
        }
        if (c.closes) {
            EXPECT_FALSE(cw->dbsMain()->Connected());
            EXPECT_EQ(host->combo.count(), 0);
            cw = nullptr;
        } else {
            EXPECT_TRUE(cw->dbsMain()->Connected());
            EXPECT_EQ(host->combo.count(), 1);
            EXPECT_FALSE(cw->SessionKilledQuery);
        }
    }
}

// A session setting run after a change does not end the transaction: the close
// still settles it as the option says, instead of leaving it to the logoff,
// which would commit it unasked.
TEST_F(CloseTest, ASessionSettingAfterAChangeLeavesItToBeSettled) {
    for (const char* setting :
         {"ALTER SESSION SET NLS_DATE_FORMAT = 'YYYY/MM/DD'", "alter system set x = 1"}) {
        SCOPED_TRACE(setting);
        if (!cw)
            cw = open();
        G_Option.SessionKilledMode = skmRollBack;
        change();
        cw->ExecuteSQL(QString::fromLatin1(setting));
        server->clearLog();
        ASSERT_TRUE(closeWindow(cw));
        cw = nullptr;
        EXPECT_EQ(server->statements(), QStringList{"ROLLBACK"});
    }
}

// DDL of no kind of its own (TRUNCATE, GRANT, ...) committed the change: the
// close asks nothing, where a ROLLBACK answered would undo nothing.
TEST_F(CloseTest, DdlAfterAChangeLeavesNothingToSettle) {
    G_Option.SessionKilledMode = skmConfirm;
    change();
    cw->ExecuteSQL(QStringLiteral("TRUNCATE TABLE T"));
    server->clearLog();
    qzo::test::ScriptedResponder responder;  // a question would fail the test
    EXPECT_TRUE(closeWindow(cw));
    cw = nullptr;
    EXPECT_EQ(server->statements(), QStringList());
}

TEST_F(CloseTest, QuestionNamesItsOwnConnectionAmongSeveral) {
    server->on(qzo::connection::kSqlSessionId).returns({{"USER_ID", FieldType::Varchar2}}, {{"60"}});
    TfrmObject* other = open(QStringLiteral("SCOTT"), QStringLiteral("TEST"));
    (void)other;
    G_Option.SessionKilledMode = skmConfirm;
    change();
    qzo::test::ScriptedResponder responder;
    DlgSeen seen;
    responder.answerDialog(answerDlg(mb::IDCANCEL, &seen));
    EXPECT_FALSE(closeWindow(cw));
    ASSERT_EQ(seen.count, 1);
    EXPECT_TRUE(seen.text.contains(QStringLiteral("\r\n（接続名：SCOTT @ ORCL）\r\n")));
}

TEST_F(CloseTest, CancelledExitForgetsTheAnswer) {
    G_Option.SessionKilledMode = skmConfirm;
    change();
    server->clearLog();
    DlgSeen seen;
    {
        // the exit asks every window first; this one is answered, another refuses
        qzo::test::ScriptedResponder responder;
        responder.answerDialog(answerDlg(mb::IDYES, &seen));
        EXPECT_TRUE(cw->FormCloseQuery());
        EXPECT_TRUE(cw->SessionKilledQuery);
        EXPECT_EQ(server->statements(), QStringList{"COMMIT"});
    }
    // the exit did not happen; the window goes on and changes data again
    QCoreApplication::processEvents();
    EXPECT_FALSE(cw->SessionKilledQuery);
    change();
    server->clearLog();
    qzo::test::ScriptedResponder responder;
    responder.answerDialog(answerDlg(mb::IDNO, &seen));
    EXPECT_TRUE(closeWindow(cw));
    EXPECT_EQ(seen.count, 2);  // asked again
    EXPECT_EQ(server->statements(), QStringList{"ROLLBACK"});
}

TEST_F(CloseTest, FailingCommitKeepsTheWindowOpen) {
    change();
    server->on("COMMIT").fails(2091, "ORA-02091: transaction rolled back");
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);  // the error box
    EXPECT_FALSE(closeWindow(cw));
    EXPECT_FALSE(cw->SessionKilledQuery);
    EXPECT_TRUE(cw->dbsMain()->Connected());
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_TRUE(responder.messages()[0].text.contains("ORA-02091"));
}

TEST_F(CloseTest, OwnedWindowThatRefusesStopsTheCloseFirst) {
    auto* editor = CreateForm<OwnedEditor>(cw);
    editor->refuse = true;
    change();
    server->clearLog();
    EXPECT_FALSE(closeWindow(cw));
    EXPECT_EQ(editor->asked, 1);
    EXPECT_TRUE(server->statements().isEmpty());  // nothing settled
    editor->refuse = false;
    EXPECT_TRUE(closeWindow(cw));
    EXPECT_EQ(server->statements(), QStringList{"COMMIT"});
}

TEST_F(CloseTest, CloseUnregistersSavesAndEmptiesTheCopiedObjects) {
    server->on(qzo::connection::kSqlSessionId).returns({{"USER_ID", FieldType::Varchar2}}, {{"60"}});
    TfrmObject* second = open(QStringLiteral("SCOTT"), QStringLiteral("TEST"));
    const std::int32_t key = cw->ConnectionKey();
    const std::int32_t id = cw->FormID();
    cw->Disp = 1;
    cw->FViewType = QStringLiteral("TABLE");
    cw->lstObject->setColumnCount(2);
    cw->lstObject->setColumnWidth(0, 120);
    cw->lstObject->setColumnWidth(1, 75);
    CopiedObjects().append({QStringLiteral("HR"), QStringLiteral("EMP"), 45});
    host->workSpaceCalls.clear();

    ASSERT_TRUE(closeWindow(cw));
    EXPECT_TRUE(CopiedObjects().isEmpty());
    EXPECT_FALSE(qzConectionMgr->connectionData(key, nullptr));
    EXPECT_EQ(qzConectionMgr->L_fncGetSessionID(id), 0);
    ASSERT_EQ(host->combo.count(), 1);
    EXPECT_EQ(ComboDBForm(&host->combo, 0), second);
    EXPECT_EQ(host->combo.currentIndex(), 0);
    ASSERT_EQ(host->tabs.count(), 1);
    EXPECT_EQ(host->tabs.tabData(0).toInt(), second->FormID());
    EXPECT_EQ(host->workSpaceCalls, QList<TqzDBForm*>{cw});
    EXPECT_EQ(host->status, QString());
    ASSERT_TRUE(qzRegistry().OpenKey(kQzRegKey + "\\OBJECTTREE\\ORCL", false));
    EXPECT_EQ(qzRegistry().GetInteger("Disp", -1), 1);
    qzRegistry().CloseKey();
    ASSERT_TRUE(qzRegistry().OpenKey(kQzRegKey + "\\GUI\\OBJECT", false));
    EXPECT_EQ(qzRegistry().GetInteger("TABLE0", -1), 120);
    EXPECT_EQ(qzRegistry().GetInteger("TABLE1", -1), 75);
    qzRegistry().CloseKey();

    ASSERT_TRUE(closeWindow(second));
    EXPECT_EQ(host->combo.count(), 0);
    EXPECT_EQ(host->combo.currentIndex(), -1);
}

TEST_F(CloseTest, KeepAliveTicks) {
    G_Option.KeepAliveEnabled = false;
    cw->SetOptionKeepAlive();
    EXPECT_FALSE(cw->tmrConnect->isActive());
    G_Option.KeepAliveEnabled = true;
    G_Option.KeepAliveInterval = 180;
    cw->SetOptionKeepAlive();
    EXPECT_TRUE(cw->tmrConnect->isActive());
    EXPECT_EQ(cw->tmrConnect->interval(), 180000);

    cw->tmrConnectTimer();
    EXPECT_EQ(server->statements(), QStringList{"SELECT 1 FROM DUAL"});
    EXPECT_FALSE(cw->qryKeepAlive.Active());

    // errors are silent
    server->on("SELECT 1 FROM DUAL").fails(4031, "ORA-04031: unable to allocate 4064 bytes of shared memory");
    EXPECT_NO_THROW(cw->tmrConnectTimer());
    EXPECT_TRUE(cw->tmrConnect->isActive());

    // skipped while the main session works for someone else
    server->clearLog();
    {
        qzo::platform::WaitCursor busy;
        cw->tmrConnectTimer();
    }
    EXPECT_TRUE(server->statements().isEmpty());

    // a lost main session stops the timer
    cw->dbsMain()->Close();
    cw->tmrConnectTimer();
    EXPECT_FALSE(cw->tmrConnect->isActive());
    EXPECT_TRUE(server->statements().isEmpty());
}

TEST_F(CloseTest, RestoredManagedCloudConnectionAdvisesAutoCommit) {
    cw->dbsMainRestored();  // an ordinary server: nothing
    cw->G_nAcsPoint = 1;
    G_Option.UpdateToCommit = true;
    cw->dbsMainRestored();
    G_Option.UpdateToCommit = false;
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    cw->dbsMainRestored();
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text, qzo::connection::kRestoredNotice);
    EXPECT_EQ(responder.messages()[0].icon(), 0u);
}

TEST_F(CloseTest, ActivationSelectsItsComboEntryAndTab) {
    server->on(qzo::connection::kSqlSessionId).returns({{"USER_ID", FieldType::Varchar2}}, {{"60"}});
    TfrmObject* second = open(QStringLiteral("SCOTT"), QStringLiteral("TEST"));
    EXPECT_EQ(host->combo.currentIndex(), 1);
    EXPECT_EQ(host->tabs.currentIndex(), 1);
    host->frontShown.clear();
    // through the MDI area
    host->area.setActiveSubWindow(qobject_cast<QMdiSubWindow*>(cw->parentWidget()));
    EXPECT_EQ(host->combo.currentIndex(), 0);
    EXPECT_EQ(host->tabs.currentIndex(), 0);
    EXPECT_EQ(host->frontShown, QList<TqzDBForm*>{cw});
    second->FormActivate();
    EXPECT_EQ(host->combo.currentIndex(), 1);
    EXPECT_EQ(host->tabs.currentIndex(), 1);

    // the connection-list message is not for it
    EXPECT_EQ(qzo::platform::sendWindowMessage(cw, qzo::platform::WM_DBCHANGE), 0);
}

TEST_F(CloseTest, TerminateExcelReleasesTheReference) {
    auto app = std::make_shared<int>(1);
    TfrmObject::TerminateExcel(app);
    EXPECT_EQ(app, nullptr);
}

TEST_F(CloseTest, QueriesOfOwnedWindowsFollowTheConnectionWindow) {
    auto* editor = CreateForm<OwnedEditor>(cw);
    auto* frame = new QWidget(editor);
    auto own = std::make_unique<TqzFormQuery>(editor);
    auto inFrame = std::make_unique<TqzFormQuery>(frame);
    EXPECT_EQ(own->GetConnection(), cw->dbsMain());
    EXPECT_EQ(inFrame->GetConnection(), cw->dbsMain());

    // a frame made on its own and placed into a window later
    QWidget loose;
    auto late = std::make_unique<TqzFormQuery>(&loose);
    EXPECT_EQ(late->GetConnection(), nullptr);

    server->on(qzo::connection::kSqlSessionId).returns({{"USER_ID", FieldType::Varchar2}}, {{"60"}});
    TfrmObject* other = open(QStringLiteral("HR"), QStringLiteral("TEST"));
    inFrame.reset();  // dies before the window: forgotten, not touched later
    loose.setParent(editor);
    editor->SetOwnerForm(other);
    EXPECT_EQ(own->GetConnection(), other->dbsMain());
    EXPECT_EQ(late->GetConnection(), other->dbsMain());
    loose.setParent(nullptr);
}
