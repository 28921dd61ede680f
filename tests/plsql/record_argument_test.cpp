// Record arguments of stored programs. Before 18c ALL_ARGUMENTS lists a
// record's fields below it (DATA_LEVEL > 0); from 18c it lists the record in
// one row, and its fields come from the record's type: ALL_PLSQL_TYPE_ATTRS for
// a record a package declares, ALL_TAB_COLUMNS for a table's or view's row type.
// Either way the runner shows the same tree and runs the same block.

#include "exec_proc_fixture.h"

#include "app/object_types.h"
#include "db/errors.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "support/esc_when_held.h"

#include <gtest/gtest.h>

using namespace qzo::app;
namespace mb = qzo::platform::mb;

namespace {

const QString kEnable = QStringLiteral("BEGIN DBMS_OUTPUT.ENABLE(20000); END;");
const QString kDisable = QStringLiteral("BEGIN DBMS_OUTPUT.DISABLE; END;");
const QString kPackageFields = QStringLiteral(
    "SELECT ATTR_NAME, ATTR_TYPE_NAME, LENGTH, PRECISION, SCALE, CHAR_USED, ATTR_TYPE_OWNER, "
    "ATTR_TYPE_PACKAGE FROM ALL_PLSQL_TYPE_ATTRS WHERE OWNER = :OWNER AND PACKAGE_NAME = :PACKAGE AND "
    "TYPE_NAME = :TYPE ORDER BY ATTR_NO");
const QString kTableColumns = QStringLiteral(
    "SELECT COLUMN_NAME, DATA_TYPE, DATA_LENGTH, DATA_PRECISION, DATA_SCALE, CHAR_USED, CHAR_LENGTH FROM "
    "ALL_TAB_COLUMNS WHERE OWNER = :OWNER AND TABLE_NAME = :NAME ORDER BY COLUMN_ID");
const std::vector<qzo::db::ColumnInfo> kPackageFieldColumns{{"ATTR_NAME", FieldType::Varchar2},
                                                            {"ATTR_TYPE_NAME", FieldType::Varchar2},
                                                            {"LENGTH", FieldType::Number},
                                                            {"PRECISION", FieldType::Number},
                                                            {"SCALE", FieldType::Number},
                                                            {"CHAR_USED", FieldType::Varchar2},
                                                            {"ATTR_TYPE_OWNER", FieldType::Varchar2},
                                                            {"ATTR_TYPE_PACKAGE", FieldType::Varchar2}};
const std::vector<qzo::db::ColumnInfo> kTableColumnColumns{
    {"COLUMN_NAME", FieldType::Varchar2}, {"DATA_TYPE", FieldType::Varchar2},
    {"DATA_LENGTH", FieldType::Number},   {"DATA_PRECISION", FieldType::Number},
    {"DATA_SCALE", FieldType::Number},    {"CHAR_USED", FieldType::Varchar2},
    {"CHAR_LENGTH", FieldType::Number}};

// The answer to the field read of one record type, by its binds.
std::function<bool(const qzo::test::Call&)> bound(const char* name, const char* value) {
    return [name, value](const qzo::test::Call& c) {
        for (const auto& b : c.binds)
            if (b.name == QLatin1String(name))
                return b.values.at(0) == Value(value);
        return false;
    };
}

}  // namespace

// A runner on a 19c server, whose argument rows list no record fields.
class RecordArgument19Test : public ExecProcTest {
protected:
    QString version() const override { return QStringLiteral("19.0.0.0.0"); }
    bool fieldsApart() const { return version().startsWith(QLatin1String("19.")); }

    // The argument rows; a field row (level > 0) reaches only the older server,
    // and TYPE_OBJECT_TYPE only the newer one.
    struct Arg19 {
        Arg arg;
        const char* typeObjectType = "";
    };
    void answerArgs19(const QString& name, const std::vector<Arg19>& args) {
        std::vector<Arg> listed;
        std::vector<const char*> objectTypes;
        for (const Arg19& a : args)
            if (!fieldsApart() || a.arg.level == 0) {
                listed.push_back(a.arg);
                objectTypes.push_back(a.typeObjectType);
            }
        std::vector<Row> rows = argRows(listed);
        std::vector<qzo::db::ColumnInfo> columns = argColumns();
        QString sql = procArgsSql(name);
        if (fieldsApart()) {
            columns.push_back({"TYPE_OBJECT_TYPE", FieldType::Varchar2});
            for (size_t r = 0; r < rows.size(); ++r)
                rows[r].push_back(objectTypes[r][0] ? Value(objectTypes[r]) : Value());
            sql.replace(QStringLiteral("DEFAULTED FROM"), QStringLiteral("DEFAULTED, TYPE_OBJECT_TYPE FROM"));
        }
        server->on(sql).returns(columns, rows);
    }
    // The field reads the runner made, with their binds.
    QStringList fieldReads() const {
        QStringList out;
        for (const qzo::test::LogEntry& e : server->log())
            if (e.kind == qzo::test::LogEntry::Kind::Execute &&
                (e.sql.contains(QLatin1String("ALL_PLSQL_TYPE_ATTRS")) ||
                 e.sql.contains(QLatin1String("ALL_TAB_COLUMNS")))) {
                QStringList binds;
                for (const auto& b : e.binds)
                    binds << b.name + QLatin1Char('=') + e.bind(b.name).toString();
                out << (e.sql == kPackageFields  ? QStringLiteral("fields ")
                        : e.sql == kTableColumns ? QStringLiteral("columns ")
                                                 : e.sql + QLatin1Char(' ')) +
                           binds.join(QLatin1Char(' '));
            }
        return out;
    }
    // Types the values into the nodes, by their indexes.
    void type(const std::vector<std::pair<int, const char*>>& values) {
        host->area.show();
        for (const auto& [node, value] : values) {
            runner->lstParam->setCurrentItem(item(node));
            QTest::keyClicks(runner->txtParam, QString::fromLatin1(value));
        }
        runner->lstParam->setCurrentItem(item(0));  // the last value reaches its node
    }
    // Runs the block, whose OUT binds the server sets, and gives the output
    // pane's parameter lines.
    QString run(const QString& block, const std::vector<std::pair<const char*, Value>>& outs) {
        server->on(kEnable).affects(0);
        qzo::test::Rule& call = server->on(block);
        for (const auto& [name, value] : outs)
            call.setsOut(QString::fromLatin1(name), value);
        server->on(kSqlGetLine).setsOut("STATUS", Value(1));
        server->on(kDisable).affects(0);
        server->clearLog();
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDOK);
        QTest::mouseClick(runner->btnExec, Qt::LeftButton);
        EXPECT_EQ(ran(), (QStringList{kEnable, block, kSqlGetLine, kDisable}));
        EXPECT_EQ(runner->ExecStatus, qzo::plsql::TExecStatus::esEndComplite);
        return runner->txtOutput->Text();
    }
};

// The same programs on a 12c server, whose rows list the fields, and on a 19c
// server.
class RecordArgumentTest : public RecordArgument19Test, public ::testing::WithParamInterface<const char*> {
protected:
    QString version() const override { return QString::fromLatin1(GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(Servers, RecordArgumentTest, ::testing::Values("12.1.0.2.0", "19.0.0.0.0"));

// An IN/OUT record a package declares, with a field that is itself a record of
// the package: the 19c server names the type, whose fields and the inner
// record's fields are read with binds in their order. Before, the 19c tree
// showed the record without fields, and nothing of it reached the program.
TEST_P(RecordArgumentTest, PackageRecordShowsItsFieldsAndRunsAsOnOlderServers) {
    answerArgs19("P",
                 {
                     {{1, "R", "PL/SQL RECORD", "IN/OUT", 0, {}, {}, {}, "SCOTT", "PKG", "REC"}, "PACKAGE"},
                     {{1, "ID", "NUMBER", "IN/OUT", 1, 22, 10, 2}},
                     {{2, "NAME", "VARCHAR2", "IN/OUT", 1, 20}},
                     {{3, "ADDR", "PL/SQL RECORD", "IN/OUT", 1, {}, {}, {}, "SCOTT", "PKG", "ADDR_REC"}},
                     {{1, "CITY", "VARCHAR2", "IN/OUT", 2, 30}},
                     {{4, "AT", "DATE", "IN/OUT", 1}},
                     {{2, "N", "NUMBER", "IN"}},
                 });
    server->on(kPackageFields)
        .when(bound("TYPE", "REC"))
        .returns(kPackageFieldColumns,
                 {{"ID", "NUMBER", nullptr, 10, 2, nullptr, nullptr, nullptr},
                  {"NAME", "VARCHAR2", 20, nullptr, nullptr, "B", nullptr, nullptr},
                  {"ADDR", "ADDR_REC", nullptr, nullptr, nullptr, nullptr, "SCOTT", "PKG"},
                  {"AT", "DATE", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}});
    server->on(kPackageFields)
        .when(bound("TYPE", "ADDR_REC"))
        .returns(kPackageFieldColumns, {{"CITY", "VARCHAR2", 30, nullptr, nullptr, "B", nullptr, nullptr}});
    openRunner("P", otProcedure);

    EXPECT_EQ(fieldReads(), fieldsApart() ? (QStringList{"fields OWNER=SCOTT PACKAGE=PKG TYPE=REC",
                                                         "fields OWNER=SCOTT PACKAGE=PKG TYPE=ADDR_REC"})
                                          : QStringList{});
    EXPECT_EQ(tree(), (QStringList{
                          "R|PL/SQL RECORD||PKG.REC|82",
                          "  ID|NUMBER||NUMBER(10,2)|82",
                          "  NAME|VARCHAR2||VARCHAR2(20)|82",
                          "  ADDR|PL/SQL RECORD||PKG.ADDR_REC|82",
                          "    CITY|VARCHAR2||VARCHAR2(30)|82",
                          "  AT|DATE||DATE|82",
                          "N|NUMBER||NUMBER|80",
                      }));

    type({{1, "5"}, {2, "ab"}, {4, "Kyoto"}, {6, "9"}});
    const QString block = QStringLiteral(
        "DECLARE\n  P0 PKG.REC;\nBEGIN\n  P0.ID := :1;\n  P0.NAME := :2;\n  P0.ADDR.CITY := :4;\n  P\n  (\n"
        "    P0,\n    :6\n  );\n  :1 := P0.ID;\n  :2 := P0.NAME;\n  :4 := P0.ADDR.CITY;\n  :5 := "
        "P0.AT;\nEND;");
    const QString output =
        run(block, {{"1", Value::number("6")}, {"2", Value("cd")}, {"4", Value("Nara")}, {"5", Value()}});
    const auto call = server->lastStatement(block);
    ASSERT_TRUE(call);
    EXPECT_EQ(call->bind("1"), Value::number("5"));
    EXPECT_EQ(call->bind("4"), Value("Kyoto"));
    EXPECT_EQ(call->bind("6"), Value::number("9"));
    EXPECT_EQ(output, QStringLiteral("【 実行後パラメータ値 】\nR.ID : 6\nR.NAME : cd\nR.ADDR.CITY : Nara\n"
                                     "R.AT : (null)\nN : 9\n\n【 DBMS_OUTPUT 値 】"));
}

// A table's or view's row type: the 19c server names the table or view, whose
// columns are the fields, and the block declares the argument as its
// %ROWTYPE. Before, it declared "P0 EMP;", which the server refuses.
TEST_F(RecordArgument19Test, RowTypeArgumentIsDeclaredAsTheTablesRowType) {
    const struct {
        const char* owner;
        const char* table;
        const char* objectType;
        const char* declaration;
    } cases[] = {
        {"SCOTT", "EMP", "TABLE", "SCOTT.EMP%ROWTYPE"},
        {"HR", "Emp View", "VIEW", "HR.\"Emp View\"%ROWTYPE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        answerArgs19("P", {{{1, "E", "PL/SQL RECORD", "IN", 0, {}, {}, {}, c.owner, c.table}, c.objectType}});
        server->on(kTableColumns)
            .returns(kTableColumnColumns, {{"EMPNO", "NUMBER", 22, 4, 0, nullptr, nullptr},
                                           {"ENAME", "VARCHAR2", 40, nullptr, nullptr, "C", 10},
                                           {"HIRED", "TIMESTAMP(6)", 11, nullptr, 6, nullptr, nullptr}});
        server->clearLog();
        openRunner("P", otProcedure);
        EXPECT_EQ(fieldReads(), QStringList{QStringLiteral("columns OWNER=%1 NAME=%2")
                                                .arg(QLatin1String(c.owner), QLatin1String(c.table))});
        EXPECT_EQ(tree(), (QStringList{
                              QStringLiteral("E|PL/SQL RECORD||%1|80").arg(QLatin1String(c.declaration)),
                              "  EMPNO|NUMBER||NUMBER(4,0)|80",
                              "  ENAME|VARCHAR2||VARCHAR2(10 CHAR)|80",
                              "  HIRED|TIMESTAMP||TIMESTAMP|80",
                          }));

        type({{1, "7369"}, {2, "SMITH"}, {3, "2024/01/02 03:04:05"}});
        const QString block =
            QStringLiteral(
                "DECLARE\n  P0 %1;\nBEGIN\n  P0.EMPNO := :1;\n  P0.ENAME := :2;\n  P0.HIRED := :3;\n"
                "  P\n  (\n    P0\n  );\n  :1 := P0.EMPNO;\n  :2 := P0.ENAME;\n  :3 := P0.HIRED;\nEND;")
                .arg(QLatin1String(c.declaration));
        const QString output = run(block, {});
        const auto call = server->lastStatement(block);
        ASSERT_TRUE(call);
        EXPECT_EQ(call->bind("1"), Value::number("7369"));
        EXPECT_EQ(bindTypes(*call).at(QStringLiteral("3")), FieldType::Timestamp);
        EXPECT_EQ(output, QStringLiteral("【 実行後パラメータ値 】\nE.EMPNO : 7369\nE.ENAME : SMITH\n"
                                         "E.HIRED : 2024/01/02 03:04:05.000000\n\n【 DBMS_OUTPUT 値 】"));
        delete runner->parentWidget();  // the next case opens the program afresh
        runner = nullptr;
    }
}

// A field read the server refuses fails the opening as the argument read's
// own failure does: no window stays.
TEST_F(RecordArgument19Test, RefusedFieldReadLeavesNoWindow) {
    const struct {
        const char* typeSub;
        const char* objectType;
        const char* refused;  // the bind TYPE or NAME the refused read has
    } cases[] = {
        {"REC", "PACKAGE", "REC"},       // the record's fields
        {"REC", "PACKAGE", "ADDR_REC"},  // an inner record's
        {"", "TABLE", "EMP"},            // a table's columns
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refused);
        answerArgs19("P", {{{1,
                             "R",
                             "PL/SQL RECORD",
                             "IN",
                             0,
                             {},
                             {},
                             {},
                             "SCOTT",
                             c.typeSub[0] ? "PKG" : "EMP",
                             c.typeSub},
                            c.objectType}});
        server->on(kPackageFields)
            .when(bound("TYPE", "REC"))
            .returns(kPackageFieldColumns,
                     {{"ADDR", "ADDR_REC", nullptr, nullptr, nullptr, nullptr, "SCOTT", "PKG"}});
        const char* bind = c.typeSub[0] ? "TYPE" : "NAME";
        server->on(c.typeSub[0] ? kPackageFields : kTableColumns)
            .when(bound(bind, c.refused))
            .fails(942, QStringLiteral("ORA-00942: table or view does not exist"));
        EXPECT_THROW(openRunner("P", otProcedure), qzo::db::DbError);
        EXPECT_EQ(runners(), 0);
    }
}

// A field whose type is a collection the package declares has no fields of
// its own: it stays one node, which the call passes empty, and no value of
// the block reads or writes it.
TEST_F(RecordArgument19Test, PackageCollectionFieldIsPassedEmpty) {
    answerArgs19("P", {{{1, "R", "PL/SQL RECORD", "IN", 0, {}, {}, {}, "SCOTT", "PKG", "REC"}, "PACKAGE"}});
    server->on(kPackageFields)
        .when(bound("TYPE", "REC"))
        .returns(kPackageFieldColumns,
                 {{"ID", "NUMBER", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
                  {"TAGS", "TAG_TAB", nullptr, nullptr, nullptr, nullptr, "OTHER", "TAG_API"}});
    server->on(kPackageFields).when(bound("TYPE", "TAG_TAB")).returns(kPackageFieldColumns);
    openRunner("P", otProcedure);
    EXPECT_EQ(fieldReads(), (QStringList{"fields OWNER=SCOTT PACKAGE=PKG TYPE=REC",
                                         "fields OWNER=OTHER PACKAGE=TAG_API TYPE=TAG_TAB"}));
    EXPECT_EQ(tree(), (QStringList{"R|PL/SQL RECORD||PKG.REC|80", "  ID|NUMBER||NUMBER|80",
                                   "  TAGS|PL/SQL TABLE||OTHER.TAG_API.TAG_TAB|80"}));
    type({{1, "3"}});
    const QString block = QStringLiteral(
        "DECLARE\n  P0 PKG.REC;\nBEGIN\n  P0.ID := :1;\n  P\n  (\n    P0\n  );\n  :1 := P0.ID;\nEND;");
    EXPECT_EQ(run(block, {}), QStringLiteral("【 実行後パラメータ値 】\nR.ID : 3\n\n【 DBMS_OUTPUT 値 】"));
}

// The user's Esc during a field read stops the opening as it stops the
// argument read: the read ends at once, and no window stays.
TEST_F(RecordArgument19Test, EscDuringAFieldReadStopsTheOpening) {
    answerArgs19("P", {{{1, "R", "PL/SQL RECORD", "IN", 0, {}, {}, {}, "SCOTT", "PKG", "REC"}, "PACKAGE"}});
    qzo::test::Rule& fields = server->on(kPackageFields).hold();
    host->main.show();
    QApplication::setActiveWindow(&host->main);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host->main));
    qzo::test::EscWhenHeld esc(&host->main, fields);
    try {
        openRunner("P", otProcedure);
        ADD_FAILURE() << "the runner opened";
    } catch (const std::exception& e) {
        EXPECT_TRUE(qzo::platform::isUserCancel(e)) << e.what();
    }
    esc.Stopped();
    EXPECT_EQ(runners(), 0);
}

// ---------------------------------------------------------------------------
// Index-by tables a package declares. Before 18c the rows list the element
// below the table (a record with its fields, or a scalar); from 18c the table
// is one row, and its element type comes from ALL_PLSQL_COLL_TYPES.

namespace {

const QString kCollElement = QStringLiteral(
    "SELECT ELEM_TYPE_OWNER, ELEM_TYPE_NAME, ELEM_TYPE_PACKAGE, LENGTH, PRECISION, SCALE, CHAR_USED FROM "
    "ALL_PLSQL_COLL_TYPES WHERE OWNER = :OWNER AND PACKAGE_NAME = :PACKAGE AND TYPE_NAME = :TYPE");
const std::vector<qzo::db::ColumnInfo> kCollElementColumns{
    {"ELEM_TYPE_OWNER", FieldType::Varchar2},   {"ELEM_TYPE_NAME", FieldType::Varchar2},
    {"ELEM_TYPE_PACKAGE", FieldType::Varchar2}, {"LENGTH", FieldType::Number},
    {"PRECISION", FieldType::Number},           {"SCALE", FieldType::Number},
    {"CHAR_USED", FieldType::Varchar2}};

}  // namespace

// A table of the package's records and a table of strings: the 19c tree shows
// the element below each table, as the older server's rows do, and the block
// fills and reads element 1. Before, the 19c tables had no element, and the
// call passed them empty whatever was typed.
TEST_P(RecordArgumentTest, PackageIndexByTableShowsItsElementAndRunsAsOnOlderServers) {
    answerArgs19(
        "P", {
                 {{1, "T", "PL/SQL TABLE", "IN/OUT", 0, {}, {}, {}, "SCOTT", "PKG", "REC_TAB"}, "PACKAGE"},
                 {{1, "", "PL/SQL RECORD", "IN/OUT", 1, {}, {}, {}, "SCOTT", "PKG", "REC"}},
                 {{1, "ID", "NUMBER", "IN/OUT", 2, 22, 10, 2}},
                 {{2, "NAME", "VARCHAR2", "IN/OUT", 2, 20}},
                 {{2, "S", "PL/SQL TABLE", "IN", 0, {}, {}, {}, "OTHER", "API", "STR_TAB"}, "PACKAGE"},
                 {{1, "", "VARCHAR2", "IN", 1, 30}},
             });
    server->on(kCollElement)
        .when(bound("TYPE", "REC_TAB"))
        .returns(kCollElementColumns, {{"SCOTT", "REC", "PKG", nullptr, nullptr, nullptr, nullptr}});
    server->on(kCollElement)
        .when(bound("TYPE", "STR_TAB"))
        .returns(kCollElementColumns, {{nullptr, "VARCHAR2", nullptr, 30, nullptr, nullptr, "B"}});
    server->on(kPackageFields)
        .when(bound("TYPE", "REC"))
        .returns(kPackageFieldColumns, {{"ID", "NUMBER", nullptr, 10, 2, nullptr, nullptr, nullptr},
                                        {"NAME", "VARCHAR2", 20, nullptr, nullptr, "B", nullptr, nullptr}});
    openRunner("P", otProcedure);

    if (fieldsApart()) {
        const auto read = server->lastStatement(QStringLiteral("ALL_PLSQL_COLL_TYPES"));
        ASSERT_TRUE(read);
        EXPECT_EQ(read->bind("OWNER"), Value("OTHER"));
        EXPECT_EQ(read->bind("PACKAGE"), Value("API"));
        EXPECT_EQ(fieldReads(), QStringList{"fields OWNER=SCOTT PACKAGE=PKG TYPE=REC"});
    } else {
        EXPECT_FALSE(server->lastStatement(QStringLiteral("ALL_PLSQL_COLL_TYPES")));
    }
    EXPECT_EQ(tree(), (QStringList{
                          "T|PL/SQL TABLE||PKG.REC_TAB|82",
                          "  |PL/SQL RECORD||PKG.REC|82",
                          "    ID|NUMBER||NUMBER(10,2)|82",
                          "    NAME|VARCHAR2||VARCHAR2(20)|82",
                          "S|PL/SQL TABLE||OTHER.API.STR_TAB|80",
                          "  |VARCHAR2||VARCHAR2(30)|80",
                      }));

    type({{2, "5"}, {3, "ab"}, {5, "xy"}});
    const QString block = QStringLiteral(
        "DECLARE\n  P0 PKG.REC_TAB;\n  P4 OTHER.API.STR_TAB;\nBEGIN\n  P0(1).ID := :2;\n  P0(1).NAME := :3;\n"
        "  P4(1) := :5;\n  P\n  (\n    P0,\n    P4\n  );\n  :2 := P0(1).ID;\n  :3 := P0(1).NAME;\n"
        "  :5 := P4(1);\nEND;");
    const QString output = run(block, {{"2", Value::number("6")}, {"3", Value("cd")}, {"5", Value("xy")}});
    const auto call = server->lastStatement(block);
    ASSERT_TRUE(call);
    EXPECT_EQ(call->bind("2"), Value::number("5"));
    EXPECT_EQ(call->bind("5"), Value("xy"));
    EXPECT_EQ(output, QStringLiteral("【 実行後パラメータ値 】\nT(i).ID : 6\nT(i).NAME : cd\nS(i) : xy\n\n"
                                     "【 DBMS_OUTPUT 値 】"));
}

// Elements the 19c server names by an owner and no package: a table's or
// view's row, whose columns are the element's fields and which is declared as
// its %ROWTYPE; an object type's, which has no columns and makes no node (the
// table is passed empty, as a nested table is); a type the dictionary does
// not know makes none either.
TEST_F(RecordArgument19Test, IndexByTableOfRowsOrObjects) {
    const struct {
        const char* name;
        bool known;       // ALL_PLSQL_COLL_TYPES has the table type
        bool hasColumns;  // the element names a table
        QStringList tree;
    } cases[] = {
        {"rows",
         true,
         true,
         {"T|PL/SQL TABLE||PKG.EMP_TAB|80", "  |PL/SQL RECORD||SCOTT.EMP%ROWTYPE|80",
          "    EMPNO|NUMBER||NUMBER(4,0)|80"}},
        {"objects", true, false, {"T|PL/SQL TABLE||PKG.EMP_TAB|80"}},
        {"unknown", false, false, {"T|PL/SQL TABLE||PKG.EMP_TAB|80"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        answerArgs19("P",
                     {{{1, "T", "PL/SQL TABLE", "IN", 0, {}, {}, {}, "SCOTT", "PKG", "EMP_TAB"}, "PACKAGE"}});
        if (c.known)
            server->on(kCollElement)
                .returns(kCollElementColumns,
                         {{"SCOTT", "EMP", nullptr, nullptr, nullptr, nullptr, nullptr}});
        else
            server->on(kCollElement).returns(kCollElementColumns);
        if (c.hasColumns)
            server->on(kTableColumns)
                .returns(kTableColumnColumns, {{"EMPNO", "NUMBER", 22, 4, 0, nullptr, nullptr}});
        else
            server->on(kTableColumns).returns(kTableColumnColumns);
        server->clearLog();
        openRunner("P", otProcedure);
        EXPECT_EQ(tree(), c.tree);
        EXPECT_EQ(fieldReads(), c.known ? QStringList{"columns OWNER=SCOTT NAME=EMP"} : QStringList{});
        if (c.hasColumns) {
            type({{2, "7369"}});
            const QString block = QStringLiteral(
                "DECLARE\n  P0 PKG.EMP_TAB;\nBEGIN\n  P0(1).EMPNO := :2;\n  P\n  (\n    P0\n  );\n"
                "  :2 := P0(1).EMPNO;\nEND;");
            EXPECT_EQ(run(block, {{"2", Value::number("7369")}}),
                      QStringLiteral("【 実行後パラメータ値 】\nT(i).EMPNO : 7369\n\n【 DBMS_OUTPUT 値 】"));
        }
        delete runner->parentWidget();  // the next case opens the program afresh
        runner = nullptr;
    }
}

// The element read the server refuses fails the opening as a field read's
// failure does: no window stays.
TEST_F(RecordArgument19Test, RefusedElementReadLeavesNoWindow) {
    answerArgs19("P",
                 {{{1, "T", "PL/SQL TABLE", "IN", 0, {}, {}, {}, "SCOTT", "PKG", "REC_TAB"}, "PACKAGE"}});
    server->on(kCollElement).fails(942, QStringLiteral("ORA-00942: table or view does not exist"));
    EXPECT_THROW(openRunner("P", otProcedure), qzo::db::DbError);
    EXPECT_EQ(runners(), 0);
}
