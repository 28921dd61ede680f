// The recycle bin window on the scripted server.

#include "admin_fixture.h"
#include "esc_between_rows.h"

#include "admin/dust_box.h"
#include "admin/dust_box_sql.h"
#include "app/message_boxes.h"

#include <functional>

using namespace qzo::connection;

using namespace qzo::admin;
using namespace qzo::admin::test;
using qzo::db::FieldType;
namespace mb = qzo::platform::mb;

namespace {

const std::vector<qzo::db::ColumnInfo> kColumns = {
    {"ORIGINAL_NAME", FieldType::Varchar2},  {"OWNER", FieldType::Varchar2},
    {"OBJECT_NAME", FieldType::Varchar2},    {"OPERATION", FieldType::Varchar2},
    {"TYPE", FieldType::Varchar2},           {"TS_NAME", FieldType::Varchar2},
    {"CREATETIME", FieldType::Varchar2},     {"DROPTIME", FieldType::Varchar2},
    {"PARTITION_NAME", FieldType::Varchar2}, {"CAN_UNDROP", FieldType::Varchar2},
    {"CAN_PURGE", FieldType::Varchar2},      {"SPACE", FieldType::Number}};

qzo::test::Row row(const char* name, const char* owner, const char* bin, const char* type) {
    return {name,    owner, bin,   "DROP", type, "USERS", "2026-01-01:10:00:00", "2026-01-02:10:00:00",
            nullptr, "YES", "YES", 8};
}

}  // namespace

class DustBoxTest : public AdminTest {
protected:
    void answerBin(bool dba, std::vector<qzo::test::Row> rows) {
        server->on(DustBoxQuery(dba)).returns(kColumns, std::move(rows));
    }
    QStringList sent(const QString& head) const {
        QStringList out;
        for (const QString& s : server->statements())
            if (s.startsWith(head))
                out << s;
        return out;
    }
    // Selects rows by their index, in that order.
    static void select(TfrmDustBox* w, std::initializer_list<int> rows) {
        w->lstDustBox->clearSelection();
        for (int r : rows)
            w->lstDustBox->Items(r)->setSelected(true);
    }
};

TEST_F(DustBoxTest, Reload_OwnBinOrEveryUsersByTheDbaRole) {
    for (bool dba : {false, true}) {
        answerServerFacts(QStringLiteral("19.3.0.0.0"), dba ? 60 : 61, QStringLiteral("SCOTT"), dba);
        answerBin(dba, {row("EMP", dba ? "HR" : nullptr, "BIN$b==$0", "TABLE"),
                        row("DEPT", dba ? "SCOTT" : nullptr, "BIN$a==$0", "TABLE")});
        TfrmObject* cw = open(QStringLiteral("scott"));
        TfrmDustBox* w = TfrmAdminBase::Open<TfrmDustBox>(cw);
        EXPECT_EQ(w->windowTitle(), QStringLiteral("ごみ箱 - SCOTT @ ORCL"));
        ASSERT_EQ(w->lstDustBox->ItemCount(), 2);
        EXPECT_EQ(w->lstDustBox->Items(0)->text(0), QStringLiteral("DEPT")) << "sorted by the first column";
        EXPECT_EQ(w->lstDustBox->Items(1)->text(1), dba ? QStringLiteral("HR") : QStringLiteral("SCOTT"));
        EXPECT_EQ(w->lstDustBox->Items(1)->text(11), QStringLiteral("8"));
        EXPECT_EQ(w->lstDustBox->headerItem()->text(11), QStringLiteral("ブロック数"));
        EXPECT_EQ(server->lastStatement(QStringLiteral("RECYCLEBIN"))->sql, DustBoxQuery(dba));
        closeWindow(cw);
        delete w->parentWidget();
    }
}

TEST_F(DustBoxTest, EnablingFollowsTheFirstSelectedRowsType) {
    answerBin(false, {row("A_EMP", nullptr, "BIN$1", "TABLE"), row("B_PK", nullptr, "BIN$2", "INDEX"),
                      row("C_LOB", nullptr, "BIN$3", "LOB")});
    TfrmDustBox* w = TfrmAdminBase::Open<TfrmDustBox>(open());
    struct Case {
        std::initializer_list<int> rows;
        bool flashBack, purge;
    };
    const Case cases[] = {{{}, false, false},
                          {{0, 1}, true, true},
                          {{1, 0}, true, true},
                          {{1}, false, true},
                          {{2}, false, false}};
    // The first selected row is the lowest one, whatever the order of clicks.
    for (const Case& c : cases) {
        select(w, c.rows);
        EXPECT_EQ(w->actFlashBack->isEnabled(), c.flashBack);
        EXPECT_EQ(w->actPurge->isEnabled(), c.purge);
        EXPECT_TRUE(w->actAllPurge->isEnabled());
    }
}

TEST_F(DustBoxTest, FlashBack_RestoresTheChosenVersionOfTheTablesOnly) {
    answerBin(true,
              {row("A_EMP", "SCOTT", "BIN$Ab/c+D==$0", "TABLE"), row("B_PK", "SCOTT", "BIN$x$0", "INDEX"),
               row("C_lower", "hr user", "BIN$q\"t$0", "TABLE")});
    answerServerFacts(QStringLiteral("19.3.0.0.0"), 55, QStringLiteral("SCOTT"), true);
    TfrmDustBox* w = TfrmAdminBase::Open<TfrmDustBox>(open());
    select(w, {0, 1, 2});
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES).answer(mb::IDOK);
    w->actFlashBackExecute();
    EXPECT_EQ(sent(QStringLiteral("FLASHBACK")),
              (QStringList{QStringLiteral("FLASHBACK TABLE SCOTT.\"BIN$Ab/c+D==$0\" TO BEFORE DROP"),
                           QStringLiteral("FLASHBACK TABLE \"hr user\".\"BIN$q\"\"t$0\" TO BEFORE DROP")}));
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("オブジェクトを復元しますか？"));
    EXPECT_EQ(responder.messages()[0].defaultButton(), mb::DEFBUTTON2);
    EXPECT_EQ(responder.messages()[1].text, QStringLiteral("オブジェクトが復元されました。"));
    EXPECT_EQ(server->statements().filter(QStringLiteral("DBA_RECYCLEBIN")).size(), 2) << "read again";
}

TEST_F(DustBoxTest, Purge_TablesAndIndexesSkippingOtherRows) {
    answerBin(false, {row("A_EMP", nullptr, "BIN$t$0", "TABLE"), row("B_PK", nullptr, "BIN$i$0", "INDEX"),
                      row("C_LOB", nullptr, "BIN$l$0", "LOB")});
    TfrmDustBox* w = TfrmAdminBase::Open<TfrmDustBox>(open());
    select(w, {0, 1, 2});
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES).answer(mb::IDOK);
    w->actPurgeExecute();
    EXPECT_EQ(sent(QStringLiteral("PURGE")), (QStringList{QStringLiteral("PURGE TABLE SCOTT.\"BIN$t$0\""),
                                                          QStringLiteral("PURGE INDEX SCOTT.\"BIN$i$0\"")}));
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("オブジェクトをごみ箱から削除しますか？"));
    EXPECT_EQ(responder.messages()[1].text, QStringLiteral("オブジェクトが削除されました。"));
}

TEST_F(DustBoxTest, Purge_NoRunsNothingAndAFailureStopsTheWalkWithoutReloading) {
    answerBin(false, {row("A", nullptr, "BIN$1", "TABLE"), row("B", nullptr, "BIN$2", "TABLE")});
    server->on(QStringLiteral("PURGE TABLE SCOTT.\"BIN$1\""))
        .fails(1031, QStringLiteral("ORA-01031: insufficient privileges"));
    TfrmDustBox* w = TfrmAdminBase::Open<TfrmDustBox>(open());
    w->lstDustBox->selectAll();
    {
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDNO);
        w->actPurgeExecute();
        EXPECT_TRUE(sent(QStringLiteral("PURGE")).isEmpty());
    }
    server->clearLog();
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES);
    EXPECT_THROW(w->actPurgeExecute(), qzo::db::EOracleError);
    EXPECT_EQ(sent(QStringLiteral("PURGE")).size(), 1);
    EXPECT_TRUE(server->statements().filter(QStringLiteral("USER_RECYCLEBIN")).isEmpty());
    EXPECT_TRUE(w->lstDustBox->Items(1)->isSelected()) << "the rows not done stay selected";
}

// Esc between two rows stops the walk: the rows done are gone from the list read
// again, the stop is told in the status bar and no box says the objects were
// restored or purged.
TEST_F(DustBoxTest, EscBetweenRowsStopsTheWalkAndSaysSoInsteadOfDone) {
    const struct {
        const char* first;
        const char* second;
        std::function<void(TfrmDustBox*)> run;
    } cases[] = {
        {"FLASHBACK TABLE SCOTT.\"BIN$1\" TO BEFORE DROP", "FLASHBACK TABLE SCOTT.\"BIN$2\" TO BEFORE DROP",
         [](TfrmDustBox* d) { d->actFlashBackExecute(); }},
        {"PURGE TABLE SCOTT.\"BIN$1\"", "PURGE TABLE SCOTT.\"BIN$2\"",
         [](TfrmDustBox* d) { d->actPurgeExecute(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        answerBin(false, {row("A", nullptr, "BIN$1", "TABLE"), row("B", nullptr, "BIN$2", "TABLE")});
        TfrmDustBox* w = TfrmAdminBase::Open<TfrmDustBox>(open());
        w->lstDustBox->selectAll();
        qzo::test::Rule& first = server->on(QString::fromUtf8(c.first)).hold().ignoresCancel();
        server->clearLog();
        host->statusCalls.clear();
        qzo::test::ScriptedResponder responder;  // the question only: a second box fails
        responder.answer(mb::IDYES);
        WalkWithEscAfterFirstRow(w, first, [&] { c.run(w); });
        EXPECT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(sent(QString::fromUtf8(c.first)).size(), 1);
        EXPECT_TRUE(sent(QString::fromUtf8(c.second)).isEmpty());
        EXPECT_EQ(server->statements().filter(QStringLiteral("USER_RECYCLEBIN")).size(), 1) << "read again";
        EXPECT_TRUE(host->statusCalls.contains(QStringLiteral("text:処理を中断しました。")));
        qzo::platform::resetEscapePressed();
        delete w->parentWidget();
    }
}

TEST_F(DustBoxTest, EmptyByTheLogonModeAndSayWhoseBinIsEmptied) {
    struct Case {
        int mode;  // 0 normal, 1 SYSDBA, 2 SYSOPER
        bool dba;
        QString statement, question, done;
    };
    const QString all = QStringLiteral("ごみ箱にあるオブジェクトをすべて削除します。よろしいですか？");
    const QString allDone = QStringLiteral("オブジェクトが削除されました。");
    const Case cases[] = {
        {0, false, QStringLiteral("PURGE RECYCLEBIN"), all, allDone},
        {1, true, QStringLiteral("PURGE DBA_RECYCLEBIN"), all, allDone},
        {2, false, QStringLiteral("PURGE DBA_RECYCLEBIN"), all, allDone},
        {0, true, QStringLiteral("PURGE RECYCLEBIN"),
         QStringLiteral("ログインユーザーのごみ箱にあるオブジェクトをすべて削除します。"
                        "他のユーザーのオブジェクトは削除されません。よろしいですか？"),
         QStringLiteral("ログインユーザーのごみ箱のオブジェクトが削除されました。")},
    };
    int sid = 70;
    for (const Case& c : cases) {
        answerServerFacts(QStringLiteral("19.3.0.0.0"), ++sid, QStringLiteral("SCOTT"), c.dba);
        answerBin(c.dba, {row("A", "SCOTT", "BIN$1", "TABLE")});
        TfrmObject* cw = open(QStringLiteral("SCOTT"), QStringLiteral("ORCL"), c.mode);
        TfrmDustBox* w = TfrmAdminBase::Open<TfrmDustBox>(cw);
        server->clearLog();
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDYES).answer(mb::IDOK);
        w->actAllPurgeExecute();
        EXPECT_EQ(sent(QStringLiteral("PURGE")), QStringList{c.statement}) << c.mode << c.dba;
        ASSERT_EQ(responder.messages().size(), 2);
        EXPECT_EQ(responder.messages()[0].text, c.question);
        EXPECT_EQ(responder.messages()[1].text, c.done);
        closeWindow(cw);
        delete w->parentWidget();
    }
}

// Restoring and purging commit: with work the user has not committed on the
// session each asks first; No sends nothing and keeps the rows, Yes sends.
TEST_F(DustBoxTest, RestoreAndPurgeAskAboutOpenWorkFirst) {
    answerBin(false, {row("A_EMP", nullptr, "BIN$t$0", "TABLE")});
    TfrmObject* cw = open();
    TfrmDustBox* w = TfrmAdminBase::Open<TfrmDustBox>(cw);
    const QString asked = QStringLiteral("コミットされていない変更があります。%1はCOMMITを実行するため、"
                                         "その変更も確定されます。続行しますか？");
    const struct {
        std::function<void(TfrmDustBox*)> run;
        const char* named;
        const char* sent;
    } cases[] = {
        {[](TfrmDustBox* d) { d->actFlashBackExecute(); }, "オブジェクトの復元", "FLASHBACK TABLE"},
        {[](TfrmDustBox* d) { d->actPurgeExecute(); }, "ごみ箱からの削除", "PURGE TABLE"},
        {[](TfrmDustBox* d) { d->actAllPurgeExecute(); }, "ごみ箱からの削除", "PURGE RECYCLEBIN"},
    };
    for (const auto& c : cases) {
        for (const bool yes : {false, true}) {
            SCOPED_TRACE(std::string(c.sent) + (yes ? " yes" : " no"));
            select(w, {0});
            if (!cw->dbsMain()->InTransaction())
                cw->dbsMain()->StartTransaction();
            server->clearLog();
            qzo::test::ScriptedResponder responder;
            responder.answer(mb::IDYES).answer(yes ? mb::IDYES : mb::IDNO);
            if (yes)
                responder.answer(mb::IDOK);
            c.run(w);
            EXPECT_EQ(sent(QString::fromUtf8(c.sent)).size(), yes ? 1 : 0);
            EXPECT_EQ(responder.messages().value(1).text, asked.arg(QString::fromUtf8(c.named)));
            EXPECT_EQ(w->lstDustBox->ItemCount(), 1);
        }
    }
    closeWindow(cw);
    delete w->parentWidget();
}

TEST_F(DustBoxTest, Reload_AFailedReadKeepsTheRowsShownWithTheirSelection) {
    answerBin(false, {row("A", nullptr, "BIN$1", "TABLE"), row("B", nullptr, "BIN$2", "INDEX")});
    TfrmDustBox* w = TfrmAdminBase::Open<TfrmDustBox>(open());
    select(w, {1});
    server->on(DustBoxQuery(false))
        .fails(3113, QStringLiteral("ORA-03113: end-of-file on communication channel"));
    qzo::test::ScriptedResponder responder;
    EXPECT_THROW(w->Reload(), qzo::db::EOracleError);
    ASSERT_EQ(w->lstDustBox->ItemCount(), 2) << "an empty list would say the bin is empty";
    EXPECT_EQ(w->lstDustBox->Items(0)->text(0), QStringLiteral("A"));
    EXPECT_TRUE(w->lstDustBox->Items(1)->isSelected());
    EXPECT_TRUE(w->actPurge->isEnabled());
    EXPECT_TRUE(w->actAllPurge->isEnabled());
}

// The own bin names its owner as the server spells the login user: a user
// created in lower case is not taken for another one in capitals.
TEST_F(DustBoxTest, OwnBin_TheOwnerIsTheLoginUserAsTheServerSpellsIt) {
    const struct {
        const char* logon;
        const char* server;
        const char* flashBack;
    } cases[] = {
        {"scott", "SCOTT", "FLASHBACK TABLE SCOTT.\"BIN$1\" TO BEFORE DROP"},
        {"\"hr\"", "hr", "FLASHBACK TABLE \"hr\".\"BIN$1\" TO BEFORE DROP"},
    };
    int sid = 80;
    for (const auto& c : cases) {
        answerServerFacts(QStringLiteral("19.3.0.0.0"), ++sid, QString::fromUtf8(c.server), false);
        answerBin(false, {row("A", nullptr, "BIN$1", "TABLE")});
        TfrmObject* cw = open(QString::fromUtf8(c.logon));
        TfrmDustBox* w = TfrmAdminBase::Open<TfrmDustBox>(cw);
        ASSERT_EQ(w->lstDustBox->ItemCount(), 1);
        EXPECT_EQ(w->lstDustBox->Items(0)->text(1), QString::fromUtf8(c.server));
        select(w, {0});
        server->clearLog();
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDYES).answer(mb::IDOK);
        w->actFlashBackExecute();
        EXPECT_EQ(sent(QStringLiteral("FLASHBACK")), QStringList{QString::fromUtf8(c.flashBack)}) << c.logon;
        closeWindow(cw);
        delete w->parentWidget();
    }
}
