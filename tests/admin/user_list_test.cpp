// The user list on the scripted server: its pages and icons, the drop passes
// and what they tell when they do not drop what was asked, the account
// actions, the export hand-off, the editors it opens and the script output
// into a temporary folder.

#include "admin_fixture.h"
#include "app/server_release.h"
#include "esc_between_rows.h"
#include "user_list_fixture.h"

#include "admin/user_list.h"
#include "admin/user_list_actions.h"
#include "admin/user_list_sql.h"
#include "app/catalog.h"
#include "app/catalog_plan.h"
#include "app/message_boxes.h"
#include "app/object_types.h"
#include "app/services.h"
#include "connection/script_output.h"
#include "controls/input_controls.h"

#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace qzo::connection;

using namespace qzo::app;

using namespace qzo::admin;
using namespace qzo::admin::test;
using qzo::db::FieldType;
namespace mb = qzo::platform::mb;

namespace {

const std::vector<qzo::db::ColumnInfo> kUserColumns = {{"USERNAME", FieldType::Varchar2},
                                                       {"DEFAULT_TABLESPACE", FieldType::Varchar2},
                                                       {"TEMPORARY_TABLESPACE", FieldType::Varchar2},
                                                       {"PROFILE", FieldType::Varchar2},
                                                       {"CREATED", FieldType::Varchar2},
                                                       {"ACCOUNT_STATUS", FieldType::Varchar2}};

qzo::test::Row user(const char* name, const char* status) {
    return {name, "USERS", "TEMP", "DEFAULT", "2026/01/01 10:00:00", status};
}

}  // namespace

class UserListTest : public AdminTest {
protected:
    void SetUp() override {
        AdminTest::SetUp();
        m_savedScript = G_ScriptOption;
        G_ScriptOption = TScriptOption();
        G_Option.DelErr = false;
    }
    void TearDown() override {
        G_ScriptOption = m_savedScript;
        AdminTest::TearDown();
    }
    void answerUsers(int dbVer, std::vector<qzo::test::Row> rows) {
        server->on(UserListQuery(dbVer)).returns(kUserColumns, std::move(rows));
    }
    TfrmUserList* openUsers(const QString& logon = QStringLiteral("SCOTT")) {
        cw = open(logon);
        return TfrmAdminBase::Open<TfrmUserList>(cw);
    }
    QStringList sent(const QString& head) const {
        QStringList out;
        for (const QString& s : server->statements())
            if (s.startsWith(head))
                out << s;
        return out;
    }
    QStringList captions(const TfrmUserList* w) const {
        QStringList out;
        for (int i = 0; i < w->lstObject->ItemCount(); ++i)
            out << w->lstObject->Items(i)->text(0);
        return out;
    }

    TfrmObject* cw = nullptr;
    TScriptOption m_savedScript;
    qzo::app::CatalogSnapshot snapshot;
};

// The object grants' query names the object's type from 12.1 on, where
// ALL_TAB_PRIVS and DBA_TAB_PRIVS have the column, and not before.
TEST(UserListSql, SchemaGrantsNameTheTypeFrom12_1) {
    using namespace qzo::app::release;
    const struct {
        bool dba;
        int ver;
        const char* sql;
    } cases[] = {
        {false, kOracle12_1,
         "SELECT GRANTEE, PRIVILEGE, GRANTABLE, TABLE_NAME, TYPE FROM ALL_TAB_PRIVS WHERE TABLE_SCHEMA = "
         ":OWNER "
         "ORDER BY 1, 2, 3"},
        {true, kOracle12_1,
         "SELECT GRANTEE, PRIVILEGE, GRANTABLE, TABLE_NAME, TYPE FROM DBA_TAB_PRIVS WHERE OWNER = :OWNER "
         "ORDER BY 1, 2, 3"},
        {false, kOracle12_1 - 1,
         "SELECT GRANTEE, PRIVILEGE, GRANTABLE, TABLE_NAME FROM ALL_TAB_PRIVS WHERE TABLE_SCHEMA = :OWNER "
         "ORDER BY 1, 2, 3"},
        {true, kOracle11_1,
         "SELECT GRANTEE, PRIVILEGE, GRANTABLE, TABLE_NAME FROM DBA_TAB_PRIVS WHERE OWNER = :OWNER "
         "ORDER BY 1, 2, 3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SchemaGrantQuery(c.dba, c.ver), QLatin1String(c.sql)) << c.dba << " " << c.ver;
}

TEST(UserListSql, StatementsQuoteTheirNames) {
    EXPECT_EQ(UserListQuery(190300),
              QStringLiteral("SELECT USERNAME, DEFAULT_TABLESPACE, TEMPORARY_TABLESPACE, "
                             "PROFILE, CREATED, ACCOUNT_STATUS  FROM DBA_USERS"));
    EXPECT_EQ(UserListQuery(70304),
              QStringLiteral("SELECT USERNAME, DEFAULT_TABLESPACE, TEMPORARY_TABLESPACE, "
                             "PROFILE, CREATED, ' ' ACCOUNT_STATUS FROM DBA_USERS"));
    EXPECT_EQ(DropListObjectStatement(otLoginUser, QStringLiteral("a b"), true),
              QStringLiteral("DROP USER \"a b\" CASCADE"));
    EXPECT_EQ(DropListObjectStatement(otProfile, QStringLiteral("P"), false),
              QStringLiteral("DROP PROFILE P"));
    EXPECT_EQ(DropListObjectStatement(otRole, QStringLiteral("r-x"), true),
              QStringLiteral("DROP ROLE \"r-x\""));
    EXPECT_EQ(AccountStatement(QStringLiteral("hr"), TAccountAction::Expire),
              QStringLiteral("ALTER USER \"hr\" PASSWORD EXPIRE"));
    EXPECT_EQ(AccountStatement(QStringLiteral("HR"), TAccountAction::Lock),
              QStringLiteral("ALTER USER HR ACCOUNT LOCK"));
    EXPECT_EQ(AccountStatement(QStringLiteral("HR"), TAccountAction::Unlock),
              QStringLiteral("ALTER USER HR ACCOUNT UNLOCK"));
}

TEST(UserListSql, LoginUserAsListed) {
    const QStringList names{QStringLiteral("SCOTT"), QStringLiteral("hr"), QStringLiteral("Mixed")};
    EXPECT_EQ(LoginUserAsListed(names, QStringLiteral("scott")), QStringLiteral("SCOTT"));
    EXPECT_EQ(LoginUserAsListed(names, QStringLiteral("\"hr\"")), QStringLiteral("hr"));
    EXPECT_EQ(LoginUserAsListed(names, QStringLiteral("MIXED")), QStringLiteral("Mixed"));
    EXPECT_EQ(LoginUserAsListed(names, QStringLiteral("nobody")), QStringLiteral("nobody"));
}

TEST_F(UserListTest, UsersPage_StatusIconsAndTheLowerCaseLoginUser) {
    answerServerFacts(QStringLiteral("19.3.0.0.0"), 55, QStringLiteral("SCOTT"), true);
    answerUsers(190300, {user("SCOTT", "LOCKED"), user("HR", "OPEN"), user("APP", "EXPIRED & LOCKED")});
    TfrmUserList* w = openUsers(QStringLiteral("scott"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("ユーザー情報 - SCOTT @ ORCL"));
    EXPECT_EQ(captions(w), (QStringList{"APP", "HR", "SCOTT"}));
    EXPECT_EQ(TfrmUserList::RowImage(w->lstObject->Items(0)), 123);
    EXPECT_EQ(TfrmUserList::RowImage(w->lstObject->Items(1)), 2);
    EXPECT_EQ(TfrmUserList::RowImage(w->lstObject->Items(2)), 3) << "the login user whatever its status";
    EXPECT_EQ(w->lstObject->columnCount(), 6);
    EXPECT_EQ(w->lstObject->headerItem()->text(5), QStringLiteral("状態"));
    EXPECT_EQ(w->lstObject->parentWidget(), w->tabUser);
    // Made on its page, the list is laid out there below the find box, filling the page.
    ASSERT_TRUE(w->tabUser->layout());
    EXPECT_GE(w->tabUser->layout()->indexOf(w->lstObject), 0);
    EXPECT_EQ(w->tabUser->layout()->indexOf(w->pnlFind), 0);
    w->tabUser->resize(640, 400);
    w->tabUser->layout()->activate();
    EXPECT_GT(w->lstObject->height(), 300);

    w->lstObject->Items(1)->setSelected(true);
    EXPECT_TRUE(w->actLock->isEnabled());
    EXPECT_TRUE(w->actExportdp->isEnabled());
}

TEST_F(UserListTest, BelowEightTheStatusIsBlankAndTheAccountActionsStayOff) {
    restartServer(QStringLiteral("7.3.4.0.0"), 55, QStringLiteral("SCOTT"));
    answerUsers(70304, {user("HR", " "), user("SCOTT", " ")});
    TfrmUserList* w = openUsers();
    ASSERT_EQ(w->lstObject->ItemCount(), 2);
    EXPECT_EQ(TfrmUserList::RowImage(w->lstObject->Items(0)), 2) << "no status is no locked account";
    selectAll(w->lstObject);
    EXPECT_TRUE(w->actExport->isEnabled());
    for (QAction* a : {w->actExpire, w->actLock, w->actUnlock, w->actExportdp})
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
}

TEST_F(UserListTest, ProfileAndRolePages) {
    server->on(ProfileListQuery())
        .returns({{"PROFILE", FieldType::Varchar2}, {"S", FieldType::Varchar2}}, {{"DEFAULT", "UNLIMITED"}});
    server->on(RoleListQuery())
        .returns({{"ROLE", FieldType::Varchar2}, {"PASSWORD_REQUIRED", FieldType::Varchar2}},
                 {{"DBA", "NO"}});
    TfrmUserList* w = openUsers();
    struct Case {
        int page, image, columns;
        const char* hint;
    };
    for (const Case& c : {Case{1, 67, 10, "プロファイル名を検索"}, Case{2, 68, 2, "ロール名を検索"}}) {
        w->pagUsrList->setCurrentIndex(c.page);
        EXPECT_EQ(w->PageCode(), c.image);
        ASSERT_EQ(w->lstObject->ItemCount(), 1);
        EXPECT_EQ(TfrmUserList::RowImage(w->lstObject->Items(0)), c.image);
        EXPECT_EQ(w->lstObject->columnCount(), c.columns);
        EXPECT_EQ(w->txtFind->placeholderText(), QString::fromUtf8(c.hint));
        EXPECT_EQ(w->lstObject->parentWidget(), w->pagUsrList->currentWidget());
        w->lstObject->Items(0)->setSelected(true);
        EXPECT_FALSE(w->actLock->isEnabled());
        EXPECT_FALSE(w->actExport->isEnabled());
    }
}

// A page whose read fails shows none of the page it came from: its rows would
// be taken for the new page's kind (a user's name dropped as a profile).
TEST_F(UserListTest, AFailedPageReadLeavesNoRowsOfTheOtherPage) {
    answerUsers(190300, {user("HR", "OPEN")});
    server->on(ProfileListQuery()).fails(1555, QStringLiteral("ORA-01555: snapshot too old"));
    TfrmUserList* w = openUsers();
    ASSERT_EQ(captions(w), QStringList{"HR"});
    {
        const QSignalBlocker quiet(w->pagUsrList);
        w->pagUsrList->setCurrentIndex(1);
    }
    EXPECT_THROW(w->pagUsrListChange(), qzo::db::EOracleError);
    EXPECT_EQ(w->PageCode(), int(otProfile));
    EXPECT_TRUE(captions(w).isEmpty());
    selectAll(w->lstObject);
    EXPECT_FALSE(w->actDelete->isEnabled()) << "nothing to drop as a profile";
    // Read again on the same page, the rows shown stay when the read fails.
    server->on(ProfileListQuery()).returns({{"PROFILE", FieldType::Varchar2}}, {{"P1"}});
    w->Reload();
    server->on(ProfileListQuery()).fails(1555, QStringLiteral("ORA-01555: snapshot too old"));
    EXPECT_THROW(w->Reload(), qzo::db::EOracleError);
    EXPECT_EQ(captions(w), QStringList{"P1"});
}

TEST_F(UserListTest, Delete_SkipsAFailureRetriesItAloneAndThenShowsItsError) {
    answerUsers(qzo::app::release::kOracle12_1, {user("A", "OPEN"), user("B", "OPEN"), user("C", "OPEN")});
    server->on(QStringLiteral("DROP USER B"))
        .fails(1940, QStringLiteral("ORA-01940: cannot drop a user that is currently connected"));
    TfrmUserList* w = openUsers();
    selectAll(w->lstObject);
    qzo::test::ScriptedResponder responder;
    QStringList checks;
    responder.answerDialog(checksAnswer(mb::IDYES, {true, false}, &checks));
    EXPECT_THROW(w->actDeleteExecute(), qzo::db::DbError);
    EXPECT_EQ(sent(QStringLiteral("DROP USER")),
              (QStringList{"DROP USER A", "DROP USER B", "DROP USER C", "DROP USER B"}));
    EXPECT_EQ(captions(w), QStringList{"B"});
    EXPECT_TRUE(w->lstObject->Items(0)->isSelected());
    EXPECT_TRUE(responder.messages().isEmpty()) << "no completion message";
    EXPECT_EQ(checks, (QStringList{QStringLiteral("オブジェクトを削除しますか？"),
                                   QStringLiteral("削除時のエラーを無視する"),
                                   QStringLiteral("CASCADE オプション")}));
    EXPECT_TRUE(G_Option.DelErr) << "the choice is kept";
}

// Esc during a drop ends the run though errors are passed over: the rows not
// dropped stay, and no later row is dropped.
TEST_F(UserListTest, Delete_EscEndsTheRunThoughErrorsAreIgnored) {
    answerUsers(qzo::app::release::kOracle12_1, {user("A", "OPEN"), user("B", "OPEN"), user("C", "OPEN")});
    qzo::test::Rule& slow = server->on(QStringLiteral("DROP USER B")).hold();
    TfrmUserList* w = openUsers();
    selectAll(w->lstObject);
    qzo::test::ScriptedResponder responder;
    responder.answerDialog(checksAnswer(mb::IDYES, {true, false}, nullptr));
    qzo::test::EscWhenHeld esc(w, slow);
    EXPECT_THROW(w->actDeleteExecute(), qzo::db::DbError);
    esc.Stopped();
    EXPECT_EQ(sent(QStringLiteral("DROP USER")), (QStringList{"DROP USER A", "DROP USER B"}));
    EXPECT_EQ(captions(w), (QStringList{"B", "C"}));
    EXPECT_TRUE(responder.messages().isEmpty()) << "no completion message";
}

TEST_F(UserListTest, Delete_OneFailingRowShowsItsErrorEvenWithErrorsIgnored) {
    answerUsers(qzo::app::release::kOracle12_1, {user("B", "OPEN")});
    server->on(QStringLiteral("DROP USER B")).fails(1940, QStringLiteral("ORA-01940: connected"));
    G_Option.DelErr = true;
    TfrmUserList* w = openUsers();
    selectAll(w->lstObject);
    qzo::test::ScriptedResponder responder;
    responder.answerDialog(checksAnswer(mb::IDYES, {}, nullptr));
    EXPECT_THROW(w->actDeleteExecute(), qzo::db::DbError);
    EXPECT_EQ(sent(QStringLiteral("DROP USER")), QStringList{"DROP USER B"});
}

// The drop walk on its own: whatever rows no pass could drop, the failure comes
// out of the walk, so that no caller takes the rows left selected for dropped.
TEST(DropWalk, RowsNoPassCouldDropEndInTheirError) {
    struct Case {
        const char* name;
        QStringList rows;
        QStringList failing;
        QStringList tried;
    };
    const Case cases[] = {
        {"two rows, both failing", {"A", "B"}, {"A", "B"}, {"A", "B"}},
        {"the last two of three failing twice", {"A", "B", "C"}, {"B", "C"}, {"A", "B", "C", "B", "C"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qzo::controls::TqzListView list;
        for (const QString& name : c.rows)
            list.addTopLevelItem(new QTreeWidgetItem(QStringList{name}));
        selectAll(&list);
        QStringList tried;
        try {
            DropSelected(&list, true, [&](QTreeWidgetItem* item) {
                tried << item->text(0);
                if (c.failing.contains(item->text(0)))
                    throw qzo::db::DbError(QStringLiteral("ORA-01940: ") + item->text(0));
            });
            ADD_FAILURE() << "the rows left were not reported";
        } catch (const qzo::db::DbError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("ORA-01940: ") + c.failing.last()) << "the last failure";
        }
        EXPECT_EQ(tried, c.tried);
        QStringList left;
        for (int i = 0; i < list.ItemCount(); ++i) {
            left << list.Items(i)->text(0);
            EXPECT_TRUE(list.Items(i)->isSelected()) << "the rows not dropped stay selected";
        }
        EXPECT_EQ(left, c.failing);
    }
}

// Two users that cannot be dropped, with the drop errors passed over: the box
// that says the objects were dropped is no answer to that; the server's error is.
TEST_F(UserListTest, Delete_UsersThatAllFailToDropAreNoDrop) {
    answerUsers(qzo::app::release::kOracle12_1, {user("A", "OPEN"), user("B", "OPEN")});
    for (const char* name : {"DROP USER A", "DROP USER B"})
        server->on(QString::fromLatin1(name))
            .fails(1940, QStringLiteral("ORA-01940: cannot drop a user that is currently connected"));
    TfrmUserList* w = openUsers();
    selectAll(w->lstObject);
    qzo::test::ScriptedResponder responder;  // the question only: a second box fails
    responder.answerDialog(checksAnswer(mb::IDYES, {true, false}, nullptr));
    EXPECT_THROW(w->actDeleteExecute(), qzo::db::DbError);
    EXPECT_TRUE(responder.messages().isEmpty()) << "no box says the users were dropped";
    EXPECT_EQ(captions(w), (QStringList{"A", "B"}));
}

// Esc between two drops stops the walk: the rows not reached stay in the list,
// and the status bar, not the box of a finished drop, says so.
TEST_F(UserListTest, Delete_EscBetweenTwoDropsIsToldAsAStop) {
    answerUsers(qzo::app::release::kOracle12_1, {user("A", "OPEN"), user("B", "OPEN")});
    TfrmUserList* w = openUsers();
    selectAll(w->lstObject);
    qzo::test::Rule& first = server->on(QStringLiteral("DROP USER A")).hold().ignoresCancel();
    server->clearLog();
    host->statusCalls.clear();
    qzo::test::ScriptedResponder responder;  // the question only: a second box fails
    responder.answerDialog(checksAnswer(mb::IDYES, {false, false}, nullptr));
    WalkWithEscAfterFirstRow(w, first, [w] { w->actDeleteExecute(); });
    EXPECT_EQ(sent(QStringLiteral("DROP USER")), QStringList{"DROP USER A"});
    EXPECT_EQ(captions(w), QStringList{"B"});
    EXPECT_TRUE(responder.messages().isEmpty()) << "no box says the users were dropped";
    ASSERT_FALSE(host->statusCalls.isEmpty());
    EXPECT_EQ(host->statusCalls.last(), QStringLiteral("text:処理を中断しました。"));
    qzo::platform::resetEscapePressed();
}

TEST_F(UserListTest, Delete_CascadeIsOfferedForUsersAndProfilesNeverRoles) {
    answerUsers(qzo::app::release::kOracle12_1, {user("U1", "OPEN"), user("U2", "OPEN")});
    server->on(ProfileListQuery()).returns({{"PROFILE", FieldType::Varchar2}}, {{"P1"}});
    server->on(RoleListQuery()).returns({{"ROLE", FieldType::Varchar2}}, {{"R1"}});
    TfrmUserList* w = openUsers();
    struct Case {
        int page;
        QList<bool> checks;
        QStringList statements;
    };
    const Case cases[] = {
        {0, {false, true}, {"DROP USER U1 CASCADE", "DROP USER U2 CASCADE"}},
        {1, {false, true}, {"DROP PROFILE P1 CASCADE"}},
        {2, {false}, {"DROP ROLE R1"}},
    };
    for (const Case& c : cases) {
        w->pagUsrList->setCurrentIndex(c.page);
        selectAll(w->lstObject);
        qzo::test::ScriptedResponder responder;
        QStringList checks;
        bool noByDefault = false;
        responder.answerDialog(checksAnswer(mb::IDYES, c.checks, &checks, &noByDefault)).answer(mb::IDOK);
        w->actDeleteExecute();
        EXPECT_TRUE(noByDefault) << "a drop is answered いいえ by Enter";
        EXPECT_EQ(server->statements().filter(QStringLiteral("DROP ")), c.statements);
        server->clearLog();
        EXPECT_EQ(checks.size(), 1 + c.checks.size()) << "the question and its check boxes";
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages()[0].text, QStringLiteral("オブジェクトが削除されました。"));
        EXPECT_EQ(w->lstObject->ItemCount(), 0) << "dropped rows leave the list without a reload";
    }
}

TEST_F(UserListTest, AccountActionsAskThenAlterEachUserAndReload) {
    answerUsers(qzo::app::release::kOracle12_1, {user("A", "OPEN"), user("b", "OPEN")});
    TfrmUserList* w = openUsers();
    struct Case {
        void (TfrmUserList::*run)();
        const char* question;
        const char* tail;
    };
    const Case cases[] = {
        {&TfrmUserList::actExpireExecute, "パスワードを期限切れにしますか？", " PASSWORD EXPIRE"},
        {&TfrmUserList::actLockExecute, "ユーザーアカウントをロックしますか？", " ACCOUNT LOCK"},
        {&TfrmUserList::actUnlockExecute, "ユーザーアカウントのロックを解除しますか？", " ACCOUNT UNLOCK"},
    };
    for (const Case& c : cases) {
        server->clearLog();
        selectAll(w->lstObject);
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDYES);
        (w->*c.run)();
        const QString tail = QString::fromUtf8(c.tail);
        EXPECT_EQ(
            sent(QStringLiteral("ALTER USER")),
            (QStringList{QStringLiteral("ALTER USER A") + tail, QStringLiteral("ALTER USER \"b\"") + tail}));
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages()[0].text, QString::fromUtf8(c.question));
        EXPECT_EQ(responder.messages()[0].defaultButton(), mb::DEFBUTTON2);
        EXPECT_EQ(sent(QStringLiteral("SELECT USERNAME")).size(), 1) << "read again";
    }
    // A failing ALTER stops the walk and the list is not read again.
    server->clearLog();
    server->on(QStringLiteral("ALTER USER A ACCOUNT LOCK"))
        .fails(1031, QStringLiteral("ORA-01031: insufficient privileges"));
    selectAll(w->lstObject);
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES);
    EXPECT_THROW(w->actLockExecute(), qzo::db::DbError);
    EXPECT_EQ(sent(QStringLiteral("ALTER USER")), QStringList{"ALTER USER A ACCOUNT LOCK"});
    EXPECT_TRUE(sent(QStringLiteral("SELECT USERNAME")).isEmpty());
}

TEST_F(UserListTest, ExportHandsTheSelectedUsersOver) {
    answerUsers(190300, {user("A", "OPEN"), user("B", "OPEN"), user("C", "OPEN")});
    TfrmUserList* w = openUsers();
    QList<std::tuple<bool, int, QString>> calls;
    qzo::app::catalog().Provide<qzo::app::SvcShowExport>(
        [&](TqzDBForm* owner, bool dataPump, int mode, const QString& items) {
            EXPECT_EQ(owner, cw);
            calls.append({dataPump, mode, items});
        });
    w->lstObject->Items(2)->setSelected(true);
    w->lstObject->Items(0)->setSelected(true);
    w->actExportExecute();
    w->actExportdpExecute();
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(calls[0], std::make_tuple(false, 1, QStringLiteral("A\r\nC\r\n")));
    EXPECT_EQ(calls[1], std::make_tuple(true, 1, QStringLiteral("A\r\nC\r\n")));
}

TEST_F(UserListTest, NewAndOpenGoThroughTheCatalog) {
    qzo::app::RegisterPlanned();
    answerUsers(190300, {user("A", "OPEN"), user("B", "OPEN")});
    TfrmUserList* w = openUsers();
    selectAll(w->lstObject);
    EXPECT_THROW(w->actNewExecute(), qzo::app::ENotBuilt) << "a clear message until the user editor exists";
    QList<qzo::app::TOpenRequest> requests;
    qzo::app::TWindowKind kind;
    kind.name = QStringLiteral("TfrmRole");
    kind.objectTypes = {otRole};
    kind.open = [&](TqzDBForm*, const qzo::app::TOpenRequest& r) -> QWidget* {
        requests << r;
        if (r.objectName == QLatin1String("R2"))
            throw qzo::platform::EAbort();  // already open: brought to the front
        return nullptr;
    };
    qzo::app::catalog().AddWindowKind(kind);
    server->on(RoleListQuery()).returns({{"ROLE", FieldType::Varchar2}}, {{"R1"}, {"R2"}, {"R3"}});
    w->pagUsrList->setCurrentIndex(2);
    selectAll(w->lstObject);
    EXPECT_THROW(w->actOpenExecute(), qzo::platform::EAbort);
    w->actNewExecute();
    ASSERT_EQ(requests.size(), 3);
    EXPECT_EQ(requests[0].objectName, QStringLiteral("R1"));
    EXPECT_EQ(requests[1].objectName, QStringLiteral("R2"));
    EXPECT_TRUE(requests[2].newObject);
    EXPECT_EQ(requests[2].objectType, int(otRole));
    EXPECT_FALSE(w->lstObject->Items(0)->isSelected());
    EXPECT_TRUE(w->lstObject->Items(1)->isSelected()) << "the open action ends at the open editor";
    EXPECT_TRUE(w->lstObject->Items(2)->isSelected());
}

// The script output of the user list into a temporary folder.
class UserListScriptTest : public UserListTest {
protected:
    void SetUp() override {
        UserListTest::SetUp();
        ASSERT_TRUE(m_out.isValid());
        G_Option.Encoding = 2;
        qzo::app::TWindowKind kind;
        kind.name = QStringLiteral("TfrmTestUser");
        kind.objectTypes = {otLoginUser, otProfile};
        kind.getScript = [](TqzDBForm*, const qzo::app::TScriptRequest& r) {
            // A user dropped since the list was read has no definition.
            if (r.objectName == QLatin1String("GONE"))
                return QString();
            return QStringLiteral("CREATE %1 %2;\r\n").arg(GetObjectTypeName(r.objectType), r.objectName);
        };
        qzo::app::catalog().AddWindowKind(kind);
        qzo::app::catalog().Provide<qzo::connection::SvcScriptOptionDialog>(
            [this](QWidget*, QString& path, QString&) {
                path = G_ScriptOption.OneScript ? m_out.path() + QStringLiteral("/all.sql")
                                                : m_out.path() + QStringLiteral("/");
                return true;
            });
        // written out, so that the statement the window sends is checked, not
        // the builder against itself
        server
            ->on(QStringLiteral("SELECT GRANTEE, PRIVILEGE, GRANTABLE, TABLE_NAME, TYPE FROM ALL_TAB_PRIVS "
                                "WHERE TABLE_SCHEMA = :OWNER ORDER BY 1, 2, 3"))
            .returns({{"GRANTEE", FieldType::Varchar2},
                      {"PRIVILEGE", FieldType::Varchar2},
                      {"GRANTABLE", FieldType::Varchar2},
                      {"TABLE_NAME", FieldType::Varchar2},
                      {"TYPE", FieldType::Varchar2}},
                     {{"PUBLIC", "SELECT", "NO", "EMP", "TABLE"},
                      {"PUBLIC", "EXECUTE", "NO", "Hello", "JAVA SOURCE"}});
        answerUsers(qzo::app::release::kOracle12_1, {user("HR", "LOCKED"), user("../evil", "OPEN")});
        w = openUsers();
    }
    QString file(const QString& rel) const {
        QFile f(m_out.path() + u'/' + rel);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("<missing>");
    }
    QStringList files() const {
        QStringList out;
        QDirIterator it(m_out.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            out << QDir(m_out.path()).relativeFilePath(it.next());
        out.sort();
        return out;
    }
    void run() {
        selectAll(w->lstObject);
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDOK);
        w->actScriptExecute();
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages()[0].text, QStringLiteral("スクリプトが出力されました。"));
    }

    QTemporaryDir m_out;
    TfrmUserList* w = nullptr;
};

TEST_F(UserListScriptTest, SubFoldersByTypeAndHostileNamesStayInTheFolder) {
    for (bool dir : {false, true}) {
        G_ScriptOption.Dir = dir;
        run();
    }
    EXPECT_EQ(files(), (QStringList{"..evil.SQL", "HR.SQL", "USER/..evil.SQL", "USER/HR.SQL"}));
    EXPECT_EQ(file("USER/HR.SQL"), QStringLiteral("CREATE USER HR;\r\n")) << "a locked user like any other";
    EXPECT_EQ(file("USER/..evil.SQL"), QStringLiteral("CREATE USER ../evil;\r\n"));
}

TEST_F(UserListScriptTest, GrantModesAndOneScript) {
    const QString grant = QStringLiteral(
        "GRANT SELECT ON EMP TO PUBLIC\r\n/\r\nGRANT EXECUTE ON JAVA SOURCE \"Hello\" TO PUBLIC\r\n/\r\n");
    G_ScriptOption.Grant = true;
    G_ScriptOption.Owner = 2;
    struct Case {
        int mode;
        bool dir;
        QStringList files;
        const char* grantFile;
        QString grants;
    };
    const Case cases[] = {
        {0, false, {"..evil.SQL", "HR.SQL"}, "HR.SQL", QStringLiteral("CREATE USER HR;\r\n") + grant},
        {1, false, {"..evil.SQL", "GRANT/..evil.SQL", "GRANT/HR.SQL", "HR.SQL"}, "GRANT/HR.SQL", grant},
        {2, true, {"USER/..evil.SQL", "USER/HR.SQL", "USER/_GRANT.SQL"}, "USER/_GRANT.SQL", grant + grant},
    };
    for (const Case& c : cases) {
        QDir(m_out.path()).removeRecursively();
        QDir().mkpath(m_out.path());
        G_ScriptOption.GrantMode = c.mode;
        G_ScriptOption.Dir = c.dir;
        run();
        EXPECT_EQ(files(), c.files) << c.mode;
        EXPECT_EQ(file(QString::fromUtf8(c.grantFile)), c.grants) << c.mode;
    }
    EXPECT_EQ(server->statements().filter(QStringLiteral("TAB_PRIVS")).size(), 6);
    EXPECT_EQ(server->lastStatement(QStringLiteral("TAB_PRIVS"))->bind(QStringLiteral("OWNER")).toString(),
              QStringLiteral("HR"))
        << "the user's name is bound";

    // One script: everything in the one file, continued by a second run when
    // SameName is off.
    QDir(m_out.path()).removeRecursively();
    QDir().mkpath(m_out.path());
    G_ScriptOption.OneScript = true;
    G_ScriptOption.GrantMode = 1;
    G_ScriptOption.SameName = false;
    run();
    run();
    const QString once =
        QStringLiteral("CREATE USER ../evil;\r\n") + grant + QStringLiteral("CREATE USER HR;\r\n") + grant;
    EXPECT_EQ(files(), QStringList{"all.sql"});
    EXPECT_EQ(file("all.sql"), once + once);
    G_ScriptOption.SameName = true;
    run();
    EXPECT_EQ(file("all.sql"), once);
}

TEST_F(UserListScriptTest, AUserWithoutADefinitionIsNamedAndWritesNoFile) {
    answerUsers(qzo::app::release::kOracle12_1, {user("HR", "OPEN"), user("GONE", "OPEN")});
    w->Reload();
    selectAll(w->lstObject);
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    w->actScriptExecute();
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text,
              QStringLiteral("スクリプトが出力されました。\r\n\r\n"
                             "次のオブジェクトは定義を取得できなかったため、出力していません。\r\nGONE"));
    EXPECT_TRUE(responder.messages()[0].flags & mb::ICONWARNING);
    EXPECT_EQ(files(), QStringList{"HR.SQL"});
}
