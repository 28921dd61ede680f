// The privilege page: columns per kind, the check states of a selection, the
// marks a click leaves, and the statements of the changes.
#include "app/base_form.h"
#include "app/catalog.h"
#include "app/ddl_services.h"
#include "app/options.h"
#include "controls/check_list_box.h"
#include "controls/list_view.h"
#include "editors/ddl/grant_frame.h"
#include "editors/ddl/grant_source.h"
#include "fake_db_form.h"
#include "platform/window_messages.h"
#include "support/scripted_server.h"

#include <QCoreApplication>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace qzo::app;

using namespace qzo::editors;
using qzo::test::FieldType;

namespace {

QStringList Names(const QList<TGrantPrivilege>& list) {
    QStringList out;
    for (const auto& p : list)
        out << p.name;
    return out;
}

}  // namespace

TEST(GrantSource, ColumnsPerObjectKind) {
    EXPECT_EQ(Names(GrantPrivileges(45)),
              QStringList({"ALTER", "DELETE", "INDEX", "INSERT", "REFERENCES", "SELECT", "UPDATE"}));
    EXPECT_EQ(Names(GrantPrivileges(61)), QStringList({"DELETE", "INSERT", "SELECT", "UPDATE"}));
    for (int code : {48, 51, 54, 56, 65})
        EXPECT_EQ(Names(GrantPrivileges(code)), QStringList({"EXECUTE"})) << code;
    EXPECT_EQ(Names(GrantPrivileges(58)), QStringList({"ALTER", "SELECT"}));
    EXPECT_EQ(GrantPrivileges(72).first().caption, QStringLiteral("READ(ディレクトリ参照権)"));
    EXPECT_TRUE(GrantPrivileges(46).isEmpty());
    EXPECT_TRUE(GrantPrivileges(0).isEmpty());
}

TEST(GrantSource, StatementsOfChangedMarks) {
    TqzOption saved = G_Option;
    G_Option.UseLowerName = false;
    struct Case {
        const char* name;
        QString current, loaded;
        QStringList lines;
    };
    const QString obj = GrantObjectText(45, QStringLiteral("HR"), QStringLiteral("EMP"));
    EXPECT_EQ(obj, QStringLiteral("HR.EMP"));
    const std::vector<Case> cases = {
        {"revoke", "", "*", {"REVOKE SELECT ON HR.EMP FROM SCOTT", "/"}},
        {"revoke grant option", "", "G", {"REVOKE SELECT ON HR.EMP FROM SCOTT", "/"}},
        {"drop grant option",
         "*",
         "G",
         {"REVOKE SELECT ON HR.EMP FROM SCOTT", "/", "GRANT SELECT ON HR.EMP TO SCOTT", "/"}},
        {"grant", "*", "", {"GRANT SELECT ON HR.EMP TO SCOTT", "/"}},
        {"grant option", "G", "", {"GRANT SELECT ON HR.EMP TO SCOTT WITH GRANT OPTION", "/"}},
        {"add grant option", "G", "*", {"GRANT SELECT ON HR.EMP TO SCOTT WITH GRANT OPTION", "/"}},
        {"unchanged", "*", "*", {}},
    };
    const QList<TGrantPrivilege> select{{QStringLiteral("SELECT"), QString()}};
    for (const Case& c : cases)
        EXPECT_EQ(GrantSource(obj, select, {{QStringLiteral("SCOTT"), {c.current}, {c.loaded}}}), c.lines)
            << c.name;

    // Quoting of lower-case names, and the directory's object text.
    EXPECT_EQ(GrantSource(GrantObjectText(45, QStringLiteral("hr"), QStringLiteral("Emp")), select,
                          {{QStringLiteral("scott"), {QStringLiteral("*")}, {QString()}}}),
              QStringList({"GRANT SELECT ON \"hr\".\"Emp\" TO \"scott\"", "/"}));
    EXPECT_EQ(GrantSource(GrantObjectText(72, QStringLiteral("SYS"), QStringLiteral("DIR1")),
                          GrantPrivileges(72), {{QStringLiteral("SCOTT"), {"*", ""}, {"", ""}}}),
              QStringList({"GRANT READ ON DIRECTORY DIR1 TO SCOTT", "/"}));
    // Java sources and resources are named with their keywords; a Java class is not.
    const QList<TGrantPrivilege> execute{{QStringLiteral("EXECUTE"), QString()}};
    EXPECT_EQ(GrantSource(GrantObjectText(48, QStringLiteral("HR"), QStringLiteral("Hello")), execute,
                          {{QStringLiteral("SCOTT"), {QStringLiteral("*")}, {QString()}},
                           {QStringLiteral("BI"), {QString()}, {QStringLiteral("G")}}}),
              QStringList({"GRANT EXECUTE ON JAVA SOURCE HR.\"Hello\" TO SCOTT", "/",
                           "REVOKE EXECUTE ON JAVA SOURCE HR.\"Hello\" FROM BI", "/"}));
    EXPECT_EQ(GrantObjectText(50, QStringLiteral("HR"), QStringLiteral("app.properties")),
              QStringLiteral("JAVA RESOURCE HR.\"app.properties\""));
    EXPECT_EQ(GrantObjectText(49, QStringLiteral("HR"), QStringLiteral("Hello")),
              QStringLiteral("HR.\"Hello\""));
    // PUBLIC is the keyword, not a user's name: it goes out bare.
    EXPECT_EQ(
        GrantSource(obj, select,
                    {{QStringLiteral("PUBLIC"), {QStringLiteral("*")}, {QString()}},
                     {QStringLiteral("PUBLIC"), {QString()}, {QStringLiteral("*")}}}),
        QStringList({"GRANT SELECT ON HR.EMP TO PUBLIC", "/", "REVOKE SELECT ON HR.EMP FROM PUBLIC", "/"}));
    // Rows in list order, privileges in column order.
    EXPECT_EQ(GrantSource(
                  obj, GrantPrivileges(58),
                  {{QStringLiteral("A"), {"*", "*"}, {"", ""}}, {QStringLiteral("B"), {"", ""}, {"", "G"}}}),
              QStringList({"GRANT ALTER ON HR.EMP TO A", "/", "GRANT SELECT ON HR.EMP TO A", "/",
                           "REVOKE SELECT ON HR.EMP FROM B", "/"}));
    G_Option = saved;
}

// After a run that failed midway each changed mark's baseline becomes what
// its statements that ran left on the server.
TEST(GrantSource, TheMarksTheStatementsThatRanLeft) {
    const QString obj = QStringLiteral("HR.EMP");
    const QString revoke = "REVOKE SELECT ON HR.EMP FROM SCOTT", grant = "GRANT SELECT ON HR.EMP TO SCOTT";
    const QString withOption = grant + " WITH GRANT OPTION";
    struct Case {
        const char* name;
        QString current, loaded;
        QStringList ran;
        QString after;  // the loaded mark after the run
        QStringList taken;
    };
    const std::vector<Case> cases = {
        {"grant ran", "*", "", {grant}, "*", {grant}},
        {"grant refused", "*", "", {}, "", {}},
        {"revoke ran", "", "G", {revoke}, "", {revoke}},
        {"grant option ran", "G", "*", {withOption}, "G", {withOption}},
        {"option dropped, both ran", "*", "G", {revoke, grant}, "*", {revoke, grant}},
        {"option dropped, the grant refused", "*", "G", {revoke}, "", {revoke}},
        // The grant without the option leaves the option held.
        {"option dropped, the revoke refused", "*", "G", {grant}, "G", {grant}},
        {"another object's grant ran", "*", "", {"GRANT SELECT ON HR.DEPT TO SCOTT"}, "", {}},
        {"unchanged, its text ran", "*", "*", {grant}, "*", {}},
    };
    const QList<TGrantPrivilege> privileges{{QStringLiteral("INSERT"), QString()},
                                            {QStringLiteral("SELECT"), QString()}};
    for (const Case& c : cases) {
        QStringList taken;
        const QList<TGrantRow> rows = GrantRowsAfterRun(
            obj, privileges, {{QStringLiteral("SCOTT"), {"", c.current}, {"", c.loaded}}}, c.ran, &taken);
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows.at(0).loaded, QStringList({"", c.after})) << c.name;
        EXPECT_EQ(rows.at(0).current, QStringList({"", c.current})) << c.name;
        EXPECT_EQ(taken, c.taken) << c.name;
    }
}

TEST(GrantSource, CheckStatesOfSeveralRowsAndTheMarksAClickLeaves) {
    const auto checks = GrantChecks({{"*", "G", ""}, {"", "G", "G"}, {"*", "G", ""}}, 3);
    ASSERT_EQ(checks.size(), 3);
    EXPECT_EQ(checks[0].left, Qt::PartiallyChecked);
    EXPECT_EQ(checks[0].right, Qt::Unchecked);
    EXPECT_EQ(checks[1].left, Qt::Checked);
    EXPECT_EQ(checks[1].right, Qt::Checked);
    EXPECT_EQ(checks[2].left, Qt::PartiallyChecked);
    EXPECT_EQ(checks[2].right, Qt::PartiallyChecked);

    struct Case {
        QString mark;
        Qt::CheckState left, right;
        QString result;
    };
    const std::vector<Case> cases = {
        {"*", Qt::Unchecked, Qt::Unchecked, ""},
        {"G", Qt::Checked, Qt::Unchecked, "*"},
        {"", Qt::Checked, Qt::Unchecked, "*"},
        {"", Qt::Unchecked, Qt::Checked, "G"},
        {"*", Qt::PartiallyChecked, Qt::Unchecked, "*"},
        {"", Qt::PartiallyChecked, Qt::PartiallyChecked, ""},
        {"G", Qt::PartiallyChecked, Qt::PartiallyChecked, "G"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ApplyGrantCheck(c.mark, {c.left, c.right}), c.result)
            << c.mark.toStdString() << c.left << c.right;
}

namespace {

class Editor : public TqzForm {
public:
    int reloads = 0;
    void Reload() override { ++reloads; }
};

class GrantFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        server.on(QStringLiteral("SELECT USERNAME FROM ALL_USERS ORDER BY 1"))
            .returns({{"USERNAME", FieldType::Varchar2}}, {{"HR"}, {"SCOTT"}, {"ZED"}});
        server
            .on(QStringLiteral(
                "SELECT GRANTEE, PRIVILEGE, GRANTABLE FROM ALL_TAB_PRIVS WHERE TABLE_SCHEMA = :OWNER "
                "AND TABLE_NAME = :NAME"))
            .returns({{"GRANTEE", FieldType::Varchar2},
                      {"PRIVILEGE", FieldType::Varchar2},
                      {"GRANTABLE", FieldType::Varchar2}},
                     {{"SCOTT", "SELECT", "NO"},
                      {"PUBLIC", "UPDATE", "YES"},
                      {"SOMEROLE", "SELECT", "NO"},
                      {"SCOTT", "ON COMMIT REFRESH", "NO"}});
        form = std::make_unique<FakeDBForm>(QStringLiteral("SCOTT"));
        editor.SetOwnerForm(form.get());
        editor.SetObjType(47);
        frame = new TfraGrant(&editor);
    }
    int RowOf(const QString& grantee) const {
        for (int r = 0; r < frame->lstGrant->ItemCount(); ++r)
            if (frame->lstGrant->Items(r)->text(0) == grantee)
                return r;
        return -1;
    }
    QStringList Captions() const {
        QStringList out;
        for (int r = 0; r < frame->lstGrant->ItemCount(); ++r)
            out << frame->lstGrant->Items(r)->text(0);
        return out;
    }

    qzo::test::ScriptedServer server;
    std::unique_ptr<FakeDBForm> form;
    Editor editor;
    TfraGrant* frame = nullptr;
};

}  // namespace

TEST_F(GrantFrameTest, LoadsMarksForTheShownGranteesOnly) {
    frame->ShowData(QStringLiteral("HR"), QStringLiteral("V1"));
    const auto call = server.lastStatement(QStringLiteral("ALL_TAB_PRIVS"));
    ASSERT_TRUE(call);
    EXPECT_EQ(call->bind(QStringLiteral("OWNER")), qzo::db::Value(QStringLiteral("HR")));
    EXPECT_EQ(call->bind(QStringLiteral("NAME")), qzo::db::Value(QStringLiteral("V1")));
    EXPECT_EQ(Captions(), QStringList({"SCOTT", "PUBLIC"}));
    EXPECT_EQ(frame->CurrentMarks(0), QStringList({"", "", "*", ""}));
    EXPECT_EQ(frame->LoadedMarks(1), QStringList({"", "", "", "G"}));
    EXPECT_EQ(frame->chkGrant->count(), 4);
    EXPECT_FALSE(frame->chkGrant->isEnabled());

    frame->rdoShowAll->setChecked(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(editor.reloads, 1);
    frame->ShowData(QStringLiteral("HR"), QStringLiteral("V1"));
    EXPECT_EQ(Captions(), QStringList({"HR", "SCOTT", "ZED", "PUBLIC"}));
}

TEST_F(GrantFrameTest, TwoRowsSelectedGrayedItemCheckedGrantsTheOtherRow) {
    frame->rdoShowAll->setChecked(true);
    frame->ShowData(QStringLiteral("HR"), QStringLiteral("V1"));
    frame->lstGrant->Items(RowOf(QStringLiteral("HR")))->setSelected(true);
    frame->lstGrant->Items(RowOf(QStringLiteral("SCOTT")))->setSelected(true);
    EXPECT_TRUE(frame->chkGrant->isEnabled());
    const int select = 2;
    EXPECT_EQ(frame->chkGrant->StateL(select), Qt::PartiallyChecked);
    EXPECT_EQ(frame->chkGrant->StateL(0), Qt::Unchecked);

    frame->chkGrant->ToggleLeft(select);  // grayed -> checked
    if (frame->chkGrant->StateL(select) != Qt::Checked)
        frame->chkGrant->ToggleLeft(select);
    ASSERT_EQ(frame->chkGrant->StateL(select), Qt::Checked);
    EXPECT_TRUE(editor.Modified());
    EXPECT_EQ(frame->CurrentMarks(RowOf(QStringLiteral("HR")))[select], QStringLiteral("*"));
    QStringList s;
    frame->GetSource(s);
    EXPECT_EQ(s, QStringList({"GRANT SELECT ON HR.V1 TO HR", "/"}));

    // Changed back: nothing to do. The selection survives a reload.
    frame->chkGrant->ToggleLeft(select);
    frame->chkGrant->ToggleLeft(select);
    frame->lstGrant->clearSelection();
    frame->lstGrant->Items(RowOf(QStringLiteral("ZED")))->setSelected(true);
    frame->lstGrant->setCurrentItem(frame->lstGrant->Items(RowOf(QStringLiteral("ZED"))));
    frame->ShowData(QStringLiteral("HR"), QStringLiteral("V1"));
    EXPECT_TRUE(frame->lstGrant->Items(RowOf(QStringLiteral("ZED")))->isSelected());
    EXPECT_TRUE(frame->chkGrant->isEnabled());
}

TEST_F(GrantFrameTest, DBAModeListsRolesAndReadsDBATabPrivs) {
    qzo::app::CatalogSnapshot snapshot;
    qzo::app::catalog().Provide<qzo::app::SvcDBAMode>([](const TqzDBForm*) { return true; });
    server.on(QStringLiteral("SELECT ROLE FROM DBA_ROLES ORDER BY 1"))
        .returns({{"ROLE", FieldType::Varchar2}}, {{"SOMEROLE"}});
    server
        .on(QStringLiteral("SELECT GRANTEE, PRIVILEGE, GRANTABLE FROM DBA_TAB_PRIVS WHERE OWNER = :OWNER AND "
                           "TABLE_NAME = :NAME"))
        .returns({{"GRANTEE", FieldType::Varchar2},
                  {"PRIVILEGE", FieldType::Varchar2},
                  {"GRANTABLE", FieldType::Varchar2}},
                 {{"SOMEROLE", "SELECT", "YES"}});
    frame->rdoShowAll->setChecked(true);
    frame->ShowData(QStringLiteral("HR"), QStringLiteral("V1"));
    EXPECT_EQ(Captions(), QStringList({"HR", "SCOTT", "ZED", "PUBLIC", "SOMEROLE"}));
    EXPECT_EQ(frame->CurrentMarks(RowOf(QStringLiteral("SOMEROLE"))), QStringList({"", "", "G", ""}));
    // Images: the login user, other users and PUBLIC, roles.
    const auto image = [&](const char* name) {
        return frame->lstGrant->Items(RowOf(QString::fromLatin1(name)))->data(0, Qt::UserRole + 2).toInt();
    };
    EXPECT_EQ(image("SCOTT"), 3);
    EXPECT_EQ(image("HR"), 2);
    EXPECT_EQ(image("PUBLIC"), 2);
    EXPECT_EQ(image("SOMEROLE"), 68);
    EXPECT_FALSE(server.lastStatement(QStringLiteral("ALL_TAB_PRIVS")));
}

TEST_F(GrantFrameTest, KindWithoutPrivilegesGetsNoColumns) {
    Editor other;
    other.SetOwnerForm(form.get());
    other.SetObjType(46);
    auto* f = new TfraGrant(&other);
    f->ShowData(QStringLiteral("HR"), QStringLiteral("I1"));
    EXPECT_EQ(f->chkGrant->count(), 0);
    EXPECT_EQ(f->lstGrant->columnCount(), 1);
    QStringList s;
    f->GetSource(s);
    EXPECT_TRUE(s.isEmpty());

    // A frame outside an editor ignores ShowData.
    TfraGrant loose;
    server.clearLog();
    loose.ShowData(QStringLiteral("HR"), QStringLiteral("V1"));
    EXPECT_TRUE(server.statements().isEmpty());
}
