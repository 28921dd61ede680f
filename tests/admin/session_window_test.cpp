// The session monitor on the scripted server: list, pages and the actions on a session.

#include "adm_session_actions.h"
#include "admin_fixture.h"

#include "admin/admin_registration.h"
#include "admin/session_sql.h"
#include "admin/session_window.h"
#include "app/catalog.h"
#include "app/catalog_plan.h"
#include "app/color_scheme.h"
#include "app/message_boxes.h"
#include "controls/input_controls.h"
#include "db/driver.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

using namespace qzo::connection;

using namespace qzo::admin;
using namespace qzo::admin::test;
using qzo::db::FieldType;
namespace mb = qzo::platform::mb;

namespace {

qzo::test::Row session(int sid, const char* status, int serial, int command,
                       const char* program = "sqlplus.exe") {
    return {sid, status, "SCOTT", "SCOTT", "alice", "host1", program, serial, command};
}

const QString kFirstError = QStringLiteral("ORA-01031: insufficient privileges");

}  // namespace

class SessionWindowTest : public AdminTest {
protected:
    void answerSessions(std::vector<qzo::test::Row> rows) {
        for (bool user : {true, false})
            for (bool bg : {true, false})
                if (user || bg)
                    server->on(SessionListQuery(user, bg)).returns(kSessionColumns, rows);
    }
    TfrmSession* openAt(const QString& version, std::vector<qzo::test::Row> rows = {}) {
        // Each connection window has its own session id: the window binds to it by that id.
        answerServerFacts(version, m_nextSid++, QStringLiteral("SCOTT"));
        if (rows.empty())
            rows = {session(23, "INACTIVE", 4711, 3), session(55, "ACTIVE", 9, 47),
                    session(7, "ACTIVE", 1, 0)};
        answerSessions(std::move(rows));
        return TfrmAdminBase::Open<TfrmSession>(open());
    }
    int m_nextSid = 55;
    static void select(TfrmSession* w, const QString& sid) {
        for (int i = 0; i < w->lstSession->ItemCount(); ++i)
            if (w->lstSession->Items(i)->text(0).trimmed() == sid)
                w->lstSession->setCurrentItem(w->lstSession->Items(i));
    }
    QStringList sent(const QString& head) const {
        QStringList out;
        for (const QString& s : server->statements())
            if (s.startsWith(head))
                out << s;
        return out;
    }
};

TEST_F(SessionWindowTest, Reload_RowsColoursAndTheFilterButtons) {
    TfrmSession* w = openAt(QStringLiteral("19.3.0.0.0"),
                            {session(23, "INACTIVE", 4711, 3, "C:\\app\\bin\\sqlplus.exe"),
                             session(55, "ACTIVE", 9, 100), session(7, "ACTIVE", 1, 0, "oracle@db1 (PMON)")});
    EXPECT_EQ(w->windowTitle(), QStringLiteral("セッション情報 - SCOTT @ ORCL"));
    EXPECT_EQ(server->lastStatement(QStringLiteral("V$SESSION"))->sql, SessionListQuery(true, false));
    ASSERT_EQ(w->lstSession->ItemCount(), 3);
    QTreeWidgetItem* row = w->lstSession->Items(2);  // sorted by the caption text
    EXPECT_EQ(row->text(0), QStringLiteral("      55"));
    EXPECT_EQ(row->text(2), QStringLiteral("orcl1"));
    EXPECT_EQ(row->text(9), QStringLiteral("100"));
    EXPECT_EQ(row->foreground(0).color(), QColor(Qt::blue)) << "own session, though active";
    QTreeWidgetItem* pmon = w->lstSession->Items(0);
    EXPECT_EQ(pmon->text(0), QStringLiteral("       7"));
    EXPECT_EQ(pmon->text(7), QStringLiteral("oracle@db1 (PMON)"));
    EXPECT_EQ(pmon->text(9), QString());
    EXPECT_EQ(pmon->foreground(1).color(), qzo::app::SchemeColor(qzo::app::TSchemeRole::ErrorText));
    EXPECT_EQ(pmon->foreground(0).color(), qzo::app::SchemeColor(qzo::app::TSchemeRole::ErrorText));
    EXPECT_EQ(pmon->foreground(3).style(), Qt::NoBrush);
    QTreeWidgetItem* other = w->lstSession->Items(1);
    EXPECT_EQ(other->text(7), QStringLiteral("sqlplus.exe"));
    EXPECT_EQ(other->text(8), QStringLiteral("4711"));
    EXPECT_EQ(other->text(9), QStringLiteral("SELECT"));
    EXPECT_EQ(other->foreground(1).style(), Qt::NoBrush);

    select(w, QStringLiteral("23"));
    server->clearLog();
    w->btnUser->trigger();  // the last one down is pressed again
    EXPECT_TRUE(w->btnUser->isChecked());
    EXPECT_EQ(sent(QStringLiteral("SELECT SID")), QStringList{SessionListQuery(true, false)});
    EXPECT_EQ(w->lstSession->currentItem()->text(0).trimmed(), QStringLiteral("23")) << "kept by caption";
    w->btnBG->trigger();
    EXPECT_EQ(server->lastStatement(QStringLiteral("V$SESSION"))->sql, SessionListQuery(true, true));
    w->btnUser->trigger();
    EXPECT_EQ(server->lastStatement(QStringLiteral("V$SESSION"))->sql, SessionListQuery(false, true));

    // The selected session ended and its SID went to a new session: that one
    // is another session and is not selected in its place.
    ASSERT_EQ(w->SelectedSession(), (TSessionKey{23, 4711}));
    answerSessions({session(23, "ACTIVE", 5000, 3), session(55, "ACTIVE", 9, 3)});
    w->actRefresh->trigger();
    EXPECT_EQ(w->lstSession->ItemIndex(), -1);
    EXPECT_FALSE(w->actKill->isEnabled());
    EXPECT_FALSE(w->SelectedSession().has_value());
    select(w, QStringLiteral("23"));

    // The selected session ended: nothing selected, the session actions off.
    answerSessions({session(55, "ACTIVE", 9, 3)});
    w->actRefresh->trigger();
    EXPECT_EQ(w->lstSession->ItemIndex(), -1);
    EXPECT_FALSE(w->actKill->isEnabled());
    EXPECT_FALSE(w->actTraceOn->isEnabled());
}

// Esc during a refresh ends it within a second; the sessions shown before stay,
// the selected one too, and the cancel goes on to the caller as an error.
TEST_F(SessionWindowTest, Reload_EscStopsItAndTheRowsShownStay) {
    TfrmSession* w = openAt(QStringLiteral("19.3.0.0.0"));
    ASSERT_EQ(w->lstSession->ItemCount(), 3);
    select(w, QStringLiteral("23"));
    qzo::test::Rule& list = server->on(SessionListQuery(true, false)).hold();
    const TEscapedRead read = ReadEscaped(w, list, [w] { w->Reload(); });
    EXPECT_EQ(read.code, qzo::db::ora::UserCancel);
    EXPECT_LT(read.elapsed, 1000);
    ASSERT_EQ(w->lstSession->ItemCount(), 3);
    EXPECT_EQ(w->lstSession->Items(0)->text(0), QStringLiteral("       7"));
    ASSERT_GE(w->lstSession->ItemIndex(), 0);
    EXPECT_EQ(w->lstSession->Items(w->lstSession->ItemIndex())->text(0).trimmed(), QStringLiteral("23"));
    EXPECT_TRUE(w->actKill->isEnabled());
}

TEST_F(SessionWindowTest, StatisticsFindAndCursorPiecesOnJoinedAndRowByRowServers) {
    for (const QString& version : {QStringLiteral("19.3.0.0.0"), QStringLiteral("10.2.0.1.0")}) {
        const bool lookups = version.startsWith(u'1') && version.at(1) == u'0';
        const int dbVer = lookups ? 100201 : 190300;
        if (lookups) {
            server->on(StatisticsQuery(dbVer))
                .returns({{"STATISTIC#", FieldType::Number}, {"VALUE", FieldType::Number}},
                         {{9, 100}, {12, 7}});
            server->on(StatisticNameLookup())
                .returns({{"CLASS", FieldType::Number}, {"NAME", FieldType::Varchar2}},
                         {{1, "session logical reads"}})
                .then()
                .returns({{"CLASS", FieldType::Number}, {"NAME", FieldType::Varchar2}}, {{8, "CPU used"}});
            server->on(CursorQuery(dbVer))
                .returns({{"ADDRESS", FieldType::Varchar2}, {"HASH_VALUE", FieldType::Number}},
                         {{"A1", 11}, {"A2", 22}});
            server->on(CursorTextLookup())
                .returns({{"SQL_TEXT", FieldType::Varchar2}}, {{"SELECT * "}, {"FROM EMP"}})
                .then()
                .returns({{"SQL_TEXT", FieldType::Varchar2}}, {{"COMMIT"}});
        } else {
            server->on(StatisticsQuery(dbVer))
                .returns({{"STATISTIC#", FieldType::Number},
                          {"CLASS", FieldType::Number},
                          {"NAME", FieldType::Varchar2},
                          {"VALUE", FieldType::Number}},
                         {{9, 1, "session logical reads", 100}, {12, 8, "CPU used", 7}});
            server->on(CursorQuery(dbVer))
                .returns({{"ADDRESS", FieldType::Varchar2},
                          {"HASH_VALUE", FieldType::Number},
                          {"SQL_TEXT", FieldType::Varchar2}},
                         {{"A1", 11, "SELECT * "}, {"A1", 11, "FROM EMP"}, {"A2", 22, "COMMIT"}});
        }
        TfrmSession* w = openAt(version);
        select(w, QStringLiteral("23"));
        ASSERT_EQ(w->lstStat->ItemCount(), 2) << version.toStdString();
        EXPECT_EQ(w->lstStat->Items(0)->text(0), QStringLiteral("   9"));
        EXPECT_EQ(w->lstStat->Items(0)->text(2), QStringLiteral("session logical reads"));
        EXPECT_EQ(w->lstStat->Items(0)->text(4), QStringLiteral("100"));
        EXPECT_EQ(server->lastStatement(QStringLiteral("V$SESSTAT"))->bind(QStringLiteral("SID")),
                  qzo::db::Value(QStringLiteral("23")));

        server->on(StatisticNameLookup())
            .returns({{"CLASS", FieldType::Number}, {"NAME", FieldType::Varchar2}},
                     {{1, "session logical reads"}})
            .then()
            .returns({{"CLASS", FieldType::Number}, {"NAME", FieldType::Varchar2}}, {{8, "CPU used"}});
        w->txtFind->setText(QStringLiteral("cpu"));
        QTest::keyClick(w->txtFind, Qt::Key_Return);
        ASSERT_EQ(w->lstStat->ItemCount(), 1);
        EXPECT_EQ(w->lstStat->Items(0)->text(2), QStringLiteral("CPU used"));

        w->pagSession->setCurrentWidget(w->tabCursor);
        ASSERT_EQ(w->lstCursor->ItemCount(), 2);
        EXPECT_EQ(w->lstCursor->Items(0)->text(0), QStringLiteral("SELECT * FROM EMP"));
        EXPECT_EQ(w->lstCursor->Items(1)->text(0), QStringLiteral("COMMIT"));
        w->lstSession->clearSelection();
        w->lstSession->setCurrentItem(nullptr);
        EXPECT_EQ(w->lstCursor->ItemCount(), 0) << "no session, no cursors";
        delete w->parentWidget();
    }
}

TEST_F(SessionWindowTest, ObjectsPageExclusionsLookUpsAndTableLocks) {
    // 19: rows as the statement gives them, TM locks marked.
    TfrmSession* w = openAt(QStringLiteral("19.3.0.0.0"));
    server->on(AccessQuery(190300, false, false))
        .returns({{"OBJECT", FieldType::Varchar2},
                  {"OWNER", FieldType::Varchar2},
                  {"TYPE", FieldType::Varchar2},
                  {"OBJECT_ID", FieldType::Number}},
                 {{"EMP", "SCOTT", "TABLE", 501}, {"DEPT", "SCOTT", "TABLE", 502}});
    server->on(TableLockQuery()).returns({{"ID1", FieldType::Number}}, {{502}});
    select(w, QStringLiteral("23"));
    w->btnLock->trigger();  // not on the objects page: nothing read
    EXPECT_TRUE(sent(QStringLiteral("SELECT ID1")).isEmpty());
    w->pagSession->setCurrentWidget(w->tabAccess);
    ASSERT_EQ(w->lstAccess->ItemCount(), 2);
    EXPECT_EQ(w->lstAccess->Items(1)->text(0), QStringLiteral("DEPT"));
    EXPECT_EQ(w->lstAccess->Items(1)->text(2), QStringLiteral("502"));
    EXPECT_EQ(server->lastStatement(QStringLiteral("V$LOCK"))->bind(QStringLiteral("SID")),
              qzo::db::Value(QStringLiteral("23")));
    server->clearLog();
    w->btnSys->trigger();
    EXPECT_EQ(sent(QStringLiteral(" SELECT VA.")), QStringList{AccessQuery(190300, false, true)});

    delete w->parentWidget();
    // 10: each object is looked up; one that is not in ALL_OBJECTS is left out.
    TfrmSession* ten = openAt(QStringLiteral("10.2.0.1.0"));
    server->on(AccessQuery(100201, false, false))
        .returns({{"OBJECT", FieldType::Varchar2},
                  {"OWNER", FieldType::Varchar2},
                  {"OBJECT2", FieldType::Varchar2},
                  {"TYPE", FieldType::Varchar2}},
                 {{"EMP", "SCOTT", "EMP", "TABLE"}, {"GONE", "SCOTT", "GONE", "VIEW"}});
    server->on(AccessObjectLookup())
        .returns({{"OBJECT_ID", FieldType::Number}}, {{501}})
        .then()
        .returns({{"OBJECT_ID", FieldType::Number}}, {});
    select(ten, QStringLiteral("23"));
    ten->pagSession->setCurrentWidget(ten->tabAccess);
    ASSERT_EQ(ten->lstAccess->ItemCount(), 1);
    EXPECT_EQ(ten->lstAccess->Items(0)->text(2), QStringLiteral("501"));
    const auto lookup = server->lastStatement(QStringLiteral("SELECT OBJECT_ID"));
    ASSERT_TRUE(lookup);
    EXPECT_EQ(lookup->binds.size(), 3u);
}

// An empty detail page says why when no read answered it: no session chosen,
// or a read of the chosen one that Esc stopped, which also lets the rows of
// the session shown before go. A page read without rows says nothing.
TEST_F(SessionWindowTest, DetailPagesSayWhenTheyAreEmptyForNoAnswer) {
    TfrmSession* w = openAt(QStringLiteral("19.3.0.0.0"));
    auto note = [](qzo::controls::TqzListView* list) {
        const auto* label = list->viewport()->findChild<QLabel*>(QStringLiteral("lblNote"));
        return label && !label->isHidden() ? label->text() : QString();
    };
    const QString choose = QStringLiteral("セッションを選択すると表示します。");
    EXPECT_EQ(note(w->lstStat), choose);
    w->pagSession->setCurrentWidget(w->tabCursor);
    EXPECT_EQ(note(w->lstCursor), choose);
    select(w, QStringLiteral("23"));
    EXPECT_EQ(w->lstCursor->ItemCount(), 0);
    EXPECT_EQ(note(w->lstCursor), QString()) << "read: the session has no open cursor";

    const QString access = AccessQuery(190300, false, false);
    server->on(access).returns({{"OBJECT", FieldType::Varchar2},
                                {"OWNER", FieldType::Varchar2},
                                {"TYPE", FieldType::Varchar2},
                                {"OBJECT_ID", FieldType::Number}},
                               {{"EMP", "SCOTT", "TABLE", 501}});
    w->pagSession->setCurrentWidget(w->tabAccess);
    ASSERT_EQ(w->lstAccess->ItemCount(), 1);
    qzo::test::Rule& slow = server->on(access).hold();
    {
        const QSignalBlocker block(w->lstSession);
        select(w, QStringLiteral("55"));
    }
    EXPECT_EQ(ReadEscaped(w, slow, [w] { w->pagSessionChange(); }).code, qzo::db::ora::UserCancel);
    EXPECT_EQ(w->lstAccess->ItemCount(), 0) << "session 23's objects under session 55";
    EXPECT_EQ(note(w->lstAccess), QStringLiteral("読み込まれていません。"));
}

TEST_F(SessionWindowTest, Kill_StatementByServerAndTheRdsHint) {
    struct Case {
        QString version;
        int acsPoint;
        QString statement;
    };
    const Case cases[] = {
        {QStringLiteral("8.0.6.0.0"), 0, QStringLiteral("ALTER SYSTEM KILL SESSION '23,4711'")},
        {QStringLiteral("19.3.0.0.0"), 0, QStringLiteral("ALTER SYSTEM KILL SESSION '23,4711' IMMEDIATE")},
        {QStringLiteral("19.3.0.0.0"), 1,
         QStringLiteral("BEGIN RDSADMIN.RDSADMIN_UTIL.KILL( 23,4711 ); END;")},
    };
    for (const Case& c : cases) {
        TfrmSession* w = openAt(c.version);
        w->OwnerForm()->G_nAcsPoint = c.acsPoint;
        select(w, QStringLiteral("23"));
        server->clearLog();
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDYES);
        QTest::keyClick(w->lstSession, Qt::Key_Delete);
        EXPECT_EQ(sent(QStringLiteral("ALTER SYSTEM")) + sent(QStringLiteral("BEGIN")),
                  QStringList{c.statement});
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages()[0].text, QStringLiteral("指定したセッションを切断しますか？"));
        EXPECT_EQ(sent(QStringLiteral("SELECT SID")).size(), 1) << "reloaded";
        delete w->parentWidget();
    }

    TfrmSession* w = openAt(QStringLiteral("19.3.0.0.0"));
    w->OwnerForm()->G_nAcsPoint = 1;
    select(w, QStringLiteral("23"));
    server->on(KillStatement({23, 4711}, true, 190300))
        .fails(6550,
               QStringLiteral("ORA-06550: line 1, column 7:\nPLS-00201: identifier 'RDSADMIN.RDSADMIN_UTIL' "
                              "must be declared"));
    server->clearLog();
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES).answer(mb::IDOK);
    EXPECT_THROW(w->actKillExecute(), qzo::platform::EAbort);
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_TRUE(responder.messages()[1].text.endsWith(
        QStringLiteral("must be declared\n\nログイン時の[接続先]コンボボックスの選択が「AMAZON RDS "
                       "への接続」で接続されている可能性があります。")));
    EXPECT_EQ(responder.messages()[1].icon(), mb::ICONERROR);
    EXPECT_TRUE(sent(QStringLiteral("SELECT SID")).isEmpty()) << "no reload";
}

TEST_F(SessionWindowTest, Kill_SysdbaRetryAskedFirstAndTheTraceSessionClosedAfter) {
    const QString kill = QStringLiteral("ALTER SYSTEM KILL SESSION '23,4711' IMMEDIATE");
    struct Case {
        int answer;
        bool logonRefused;
        int retryFails;  // 0, or the error of the retried statement
        QString warning;
        bool reload;
    };
    const Case cases[] = {
        {mb::IDNO, false, 0, QString(), false},
        {mb::IDYES, false, 0, QString(), true},
        {mb::IDYES, false, 30, QStringLiteral("ORA-00030: User session ID does not exist."), true},
        {mb::IDYES, true, 0, kFirstError, true},  // last: the refused logon stays in the script
    };
    for (const Case& c : cases) {
        TfrmSession* w = openAt(QStringLiteral("19.3.0.0.0"));
        auto* cw = qobject_cast<TfrmObject*>(w->OwnerForm());
        server->on(kill).forAuthMode(qzo::db::AuthMode::Normal).fails(1031, kFirstError);
        if (c.retryFails)
            server->on(kill).forAuthMode(qzo::db::AuthMode::SysDba).fails(c.retryFails, c.warning);
        if (c.logonRefused)
            server->onLogon()
                .forAuthMode(qzo::db::AuthMode::SysDba)
                .fails(1017, QStringLiteral("ORA-01017: invalid username/password; logon denied"));
        select(w, QStringLiteral("23"));
        server->clearLog();
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDYES).answer(c.answer);
        if (!c.warning.isEmpty())
            responder.answer(mb::IDOK);
        w->actKillExecute();
        ASSERT_EQ(responder.messages().size(), c.warning.isEmpty() ? 2 : 3);
        EXPECT_EQ(responder.messages()[1].text,
                  QStringLiteral("ログインユーザーでのセッションの切断に失敗しました。\n"
                                 "SYSDBA接続を試行し,セッションの切断を実行しますか？"));
        if (!c.warning.isEmpty()) {
            EXPECT_EQ(responder.messages()[2].text, c.warning);
            EXPECT_EQ(responder.messages()[2].icon(), mb::ICONWARNING);
        }
        EXPECT_EQ(sent(kill).size(), c.answer == mb::IDYES && !c.logonRefused ? 2 : 1);
        EXPECT_EQ(sent(QStringLiteral("SELECT SID")).size(), c.reload ? 1 : 0);
        EXPECT_FALSE(cw->dbsTrace()->Connected());
        delete w->parentWidget();
    }
}

// ORA-00031: the server took the kill and the session goes once its current
// operation ends. That is no refusal: no SYSDBA logon is offered for it, the
// user is told the session is marked, and the list read again shows it KILLED.
TEST_F(SessionWindowTest, Kill_MarkedForKillIsToldAsSuchAndTheListShowsTheSessionsState) {
    const QString marked = QStringLiteral("ORA-00031: session marked for kill");
    struct Case {
        const char* name;
        int acsPoint;
        bool viaSysdba;  // the login user is refused; the SYSDBA retry gets ORA-00031
    };
    const Case cases[] = {{"login user", 0, false}, {"SYSDBA retry", 0, true}, {"RDS", 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TfrmSession* w = openAt(QStringLiteral("19.3.0.0.0"));
        auto* cw = qobject_cast<TfrmObject*>(w->OwnerForm());
        w->OwnerForm()->G_nAcsPoint = c.acsPoint;
        const QString kill = KillStatement({23, 4711}, c.acsPoint != 0, 190300);
        if (c.viaSysdba) {
            server->on(kill).forAuthMode(qzo::db::AuthMode::Normal).fails(1031, kFirstError);
            server->on(kill).forAuthMode(qzo::db::AuthMode::SysDba).fails(31, marked);
        } else {
            server->on(kill).fails(31, marked);
        }
        select(w, QStringLiteral("23"));
        answerSessions({session(23, "KILLED", 4711, 3), session(55, "ACTIVE", 9, 47)});
        server->clearLog();
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDYES);
        if (c.viaSysdba)
            responder.answer(mb::IDYES);
        responder.answer(mb::IDOK);
        EXPECT_NO_THROW(w->actKillExecute());
        ASSERT_EQ(responder.messages().size(), c.viaSysdba ? 3 : 2);
        const auto& told = responder.messages().last();
        EXPECT_EQ(told.text, QStringLiteral("セッションに切断のマークを付けました。\n"
                                            "実行中の処理が終わり次第、セッションは切断されます。"));
        EXPECT_EQ(told.icon(), mb::ICONINFORMATION);
        EXPECT_EQ(server->statements().filter(kill).size(), c.viaSysdba ? 2 : 1);
        EXPECT_EQ(sent(QStringLiteral("SELECT SID")).size(), 1) << "reloaded";
        const QTreeWidgetItem* row = w->lstSession->currentItem();
        ASSERT_TRUE(row) << "the marked session stays selected";
        EXPECT_EQ(row->text(0).trimmed(), QStringLiteral("23"));
        EXPECT_EQ(row->text(1), QStringLiteral("KILLED"));
        EXPECT_FALSE(cw->dbsTrace()->Connected());
        delete w->parentWidget();
    }
}

// The program's own session: the server refuses to end it from within, and a
// SYSDBA logon would end it from outside, rolling back the open work of every
// window on the connection. The refusal is told and nothing more is offered.
TEST_F(SessionWindowTest, Kill_TheProgramsOwnSessionIsRefusedWithoutTheSysdbaRetry) {
    const QString refusal = QStringLiteral("ORA-00027: cannot kill current session");
    TfrmSession* w = openAt(QStringLiteral("19.3.0.0.0"));
    auto* cw = qobject_cast<TfrmObject*>(w->OwnerForm());
    const QString kill = KillStatement({23, 4711}, false, 190300);
    server->on(kill).fails(27, refusal);
    select(w, QStringLiteral("23"));
    server->clearLog();
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES);
    responder.answer(mb::IDOK);
    EXPECT_NO_THROW(w->actKillExecute());
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_EQ(responder.messages().last().text, refusal);
    EXPECT_EQ(responder.messages().last().icon(), mb::ICONERROR);
    EXPECT_EQ(server->statements(), QStringList{kill});
    EXPECT_FALSE(cw->dbsTrace()->Connected());
    delete w->parentWidget();
}

TEST_F(SessionWindowTest, CancelVisibleFrom18AndReportsItsEnd) {
    TfrmSession* twelve = openAt(QStringLiteral("12.2.0.1.0"));
    EXPECT_FALSE(twelve->actSQLCancel->isVisible());
    delete twelve->parentWidget();
    TfrmSession* w = openAt(QStringLiteral("18.3.0.0.0"));
    EXPECT_TRUE(w->actSQLCancel->isVisible());
    EXPECT_FALSE(w->actSQLCancel->isEnabled());
    select(w, QStringLiteral("23"));
    EXPECT_TRUE(w->actSQLCancel->isEnabled());
    server->clearLog();
    {
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDYES).answer(mb::IDOK);
        w->actSQLCancel->trigger();
        EXPECT_EQ(sent(QStringLiteral("ALTER SYSTEM")),
                  QStringList{QStringLiteral("ALTER SYSTEM CANCEL SQL '23,4711'")});
        ASSERT_EQ(responder.messages().size(), 2);
        EXPECT_EQ(responder.messages()[1].text, QStringLiteral("処理が終了しました。"));
    }
    server->on(CancelSqlStatement({23, 4711})).fails(1031, kFirstError);
    server->clearLog();
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES).answer(mb::IDOK);
    EXPECT_THROW(w->actSQLCancelExecute(), qzo::platform::EAbort);
    EXPECT_EQ(responder.messages()[1].text, kFirstError);
    EXPECT_TRUE(sent(QStringLiteral("SELECT SID")).isEmpty());
}

TEST_F(SessionWindowTest, Trace_RetryAsSysdbaOnlyWhenTheUserSaysYes) {
    const QString on = TraceStatement({23, 4711}, true);
    TfrmSession* w = openAt(QStringLiteral("19.3.0.0.0"));
    auto* cw = qobject_cast<TfrmObject*>(w->OwnerForm());
    select(w, QStringLiteral("23"));
    {
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDOK);
        w->actTraceOff->trigger();
        EXPECT_EQ(responder.messages()[0].text, QStringLiteral("トレースを終了しました。"));
        EXPECT_EQ(server->lastStatement(QStringLiteral("SET_SQL_TRACE"))->sql,
                  TraceStatement({23, 4711}, false));
    }
    server->on(on).forAuthMode(qzo::db::AuthMode::Normal).fails(1031, kFirstError);
    for (int answer : {mb::IDNO, mb::IDYES}) {
        server->clearLog();
        qzo::test::ScriptedResponder responder;
        responder.answer(answer);
        if (answer == mb::IDYES)
            responder.answer(mb::IDOK);
        w->actTraceOnExecute();
        EXPECT_EQ(responder.messages()[0].text,
                  QStringLiteral("ログインユーザーでのトレースの切替に失敗しました。\n"
                                 "SYSDBA接続を試行し,トレースの切替を実行しますか？"));
        EXPECT_EQ(sent(on).size(), answer == mb::IDYES ? 2 : 1);
        EXPECT_EQ(responder.messages().size(), answer == mb::IDYES ? 2 : 1);
        if (answer == mb::IDYES) {
            EXPECT_EQ(responder.messages()[1].text, QStringLiteral("トレースを開始しました。"));
        }
        EXPECT_FALSE(cw->dbsTrace()->Connected());
    }
    // A failing retry reaches the caller, the trace session closed all the same.
    server->on(on).forAuthMode(qzo::db::AuthMode::SysDba).fails(1031, kFirstError);
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES);
    EXPECT_THROW(w->actTraceOnExecute(), qzo::db::EOracleError);
    EXPECT_FALSE(cw->dbsTrace()->Connected());
}

// Esc during the statement of an action on a session: no box with the cancel's
// error, no SYSDBA logon offered as after a refusal, the status bar says the
// call was stopped, and the list is not read again.
TEST_F(SessionWindowTest, EscDuringAnActionsStatementIsNoRefusal) {
    for (const auto& c : SessionActionCases()) {
        SCOPED_TRACE(c.name);
        TfrmSession* w = openAt(QStringLiteral("19.3.0.0.0"));
        w->OwnerForm()->G_nAcsPoint = c.acsPoint;
        select(w, QStringLiteral("23"));
        qzo::test::Rule& slow = server->on(c.statement).hold();
        server->clearLog();
        qzo::test::ScriptedResponder responder;
        if (c.asks)
            responder.answer(mb::IDYES);
        host->statusCalls.clear();
        {
            qzo::test::EscWhenHeld esc(w, slow);
            qzo::platform::Guard([&] { c.action(w); });
            esc.Stopped();
        }
        EXPECT_EQ(responder.messages().size(), c.asks ? 1 : 0)
            << responder.messages().last().text.toStdString();
        EXPECT_TRUE(host->statusCalls.contains(QStringLiteral("text:処理を中断しました。")));
        EXPECT_EQ(server->statements().filter(c.statement).size(), 1);
        EXPECT_TRUE(sent(QStringLiteral("SELECT SID")).isEmpty()) << "no reload";
        delete w->parentWidget();
    }
}

TEST_F(SessionWindowTest, CommandAndKindOpenTheWindowOncePerConnection) {
    qzo::app::CatalogSnapshot snapshot;
    qzo::app::RegisterPlanned();
    RegisterAdmin();
    const qzo::app::Catalog& c = qzo::app::catalog();
    EXPECT_TRUE(c.Command(QStringLiteral("actAdminSession")).Built());
    EXPECT_FALSE(c.Command(QStringLiteral("actAdminSession")).EnabledFor(nullptr));
    EXPECT_TRUE(c.WindowKind(QStringLiteral("TfrmSession")).Built());
    answerSessions({session(23, "INACTIVE", 4711, 3)});
    TfrmObject* cw = open();
    c.RunCommand(QStringLiteral("actAdminSession"), cw);
    c.RunCommand(QStringLiteral("actAdminSession"), cw);
    EXPECT_EQ(windowsOf(&TfrmSession::staticMetaObject), 1) << "the second run brings the first up";
}
