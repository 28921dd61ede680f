// The stored-program runner on the scripted server: opening (subprogram list,
// parameter tree, debug button), the tree's shapes from ALL_ARGUMENTS rows, the
// value editor driven by real keys, the direct run with its output, the failure
// paths, the catalog service and the layout.

#include "exec_proc_fixture.h"

#include "app/catalog.h"
#include "app/object_types.h"
#include "app/services.h"
#include "db/sql_text.h"
#include "platform/application.h"
#include "plsql/exec_proc_sql.h"
#include "plsql/plsql_registration.h"
#include "support/esc_when_held.h"

#include <QMdiSubWindow>
#include <QSplitter>
#include <QTest>
#include <QToolButton>

#include <map>
#include <optional>

using namespace qzo::plsql;

using namespace qzo::app;

namespace mb = qzo::platform::mb;

namespace {

const QString kEnable = QStringLiteral("BEGIN DBMS_OUTPUT.ENABLE(20000); END;");
const QString kDisable = QStringLiteral("BEGIN DBMS_OUTPUT.DISABLE; END;");
const QString kVarraySql = QStringLiteral(
    "SELECT UPPER_BOUND, ELEM_TYPE_NAME FROM ALL_COLL_TYPES WHERE OWNER = :OWNER AND TYPE_NAME = :NAME");

// DBMS_OUTPUT.GET_LINE gives these lines, then the end of the output.
void AnswerOutputLines(qzo::test::ScriptedServer& server, const QStringList& lines) {
    qzo::test::Rule& rule = server.on(kSqlGetLine);
    for (const QString& line : lines)
        rule.setsOut("LINE", Value(line)).setsOut("STATUS", Value(0)).then();
    rule.setsOut("STATUS", Value(1));
}

// Esc reaches the main window while a call waits busy.
void ActivateMainWindow(QWidget& main) {
    main.show();
    QApplication::setActiveWindow(&main);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
}

}  // namespace

// ---------------------------------------------------------------------------
// Opening

TEST_F(ExecProcTest, Create_ProcedureHasNoSubprogramPanelAndLoadsItsArguments) {
    answerArgs(procArgsSql("P"), {{1, "A", "NUMBER", "IN", 0, {}, 10}});
    openRunner("P", otProcedure);
    EXPECT_EQ(runner->windowTitle(), QStringLiteral("ストアドプログラム実行 - SCOTT.P @ ORCL"));
    EXPECT_TRUE(runner->pnlObj->isHidden());
    EXPECT_EQ(runner->cmbObj->count(), 0);
    EXPECT_EQ(runner->cmbSchema->Text(), QStringLiteral("SCOTT"));
    EXPECT_EQ(runner->txtName->text(), QStringLiteral("P"));
    EXPECT_EQ(tree(), QStringList{"A|NUMBER||NUMBER(10)|80"});
    EXPECT_DOUBLE_EQ(runner->DebugVersion(), 2.2);
    EXPECT_TRUE(runner->btnDebug->isEnabled());
    EXPECT_EQ(ran(), (QStringList{kSqlLenSem, procArgsSql("P"), kSqlProbe}));
}

TEST_F(ExecProcTest, Create_DebugButtonFollowsTheDebugPackageAndTheSwitch) {
    server->on(kSqlProbe).setsOut("MAJOR", 2).setsOut("MINOR", 0);
    answerArgs(procArgsSql("P"), {});
    openRunner("P", otProcedure);
    EXPECT_FALSE(runner->btnDebug->isEnabled());
    delete runner->parentWidget();

    server->on(kSqlProbe).fails(6550, "ORA-06550: DBMS_DEBUG must be declared");
    G_bDebugMode = true;
    openRunner("P", otProcedure);
    EXPECT_EQ(runner->DebugVersion(), 0.0);
    EXPECT_TRUE(runner->btnDebug->isEnabled());
}

TEST_F(ExecProcTest, Create_SecondRunnerForTheProgramIsRefused) {
    answerArgs(procArgsSql("P"), {});
    openRunner("P", otProcedure);
    TfrmExecProc* first = runner;
    EXPECT_THROW(openRunner("P", otProcedure), qzo::platform::EAbort);
    EXPECT_EQ(runners(), 1);
    EXPECT_EQ(host->area.activeSubWindow()->widget(), first);
}

TEST_F(ExecProcTest, Create_DictionaryErrorLeavesNoWindow) {
    server->on(procArgsSql("P")).fails(942, QStringLiteral("ORA-00942: table or view does not exist"));
    const int tabs = host->tabs.count();
    EXPECT_THROW(openRunner("P", otProcedure), qzo::db::DbError);
    EXPECT_EQ(runners(), 0);
    EXPECT_EQ(host->tabs.count(), tabs);
}

namespace {

// The list query of a package or type from 12.1, and a subprogram's argument query.
QString subprogramListSql(const char* name, const char* type) {
    return QStringLiteral("SELECT PROCEDURE_NAME, OVERLOAD FROM ALL_PROCEDURES WHERE OWNER = 'SCOTT' AND "
                          "OBJECT_NAME = '%1' AND OBJECT_TYPE = '%2' AND PROCEDURE_NAME IS NOT NULL ORDER BY "
                          "PROCEDURE_NAME, SUBPROGRAM_ID")
        .arg(QLatin1String(name), QLatin1String(type));
}
QString subprogramArgsSql(const char* unit, const char* subprogram, const char* overload = nullptr) {
    return kArgColumns +
           QStringLiteral("WHERE OWNER = 'SCOTT' AND PACKAGE_NAME = '%1' AND OBJECT_NAME = '%2' "
                          "AND SEQUENCE > 0 ")
               .arg(QLatin1String(unit), QLatin1String(subprogram)) +
           (overload ? QStringLiteral("AND OVERLOAD = '%1' ").arg(QLatin1String(overload)) : QString()) +
           QStringLiteral("ORDER BY SEQUENCE");
}
const std::vector<qzo::db::ColumnInfo> kListColumns{{"PROCEDURE_NAME", FieldType::Varchar2},
                                                    {"OVERLOAD", FieldType::Varchar2}};
QString overloadArgsSql(const char* unit) {
    return QStringLiteral("SELECT OBJECT_NAME, OVERLOAD, ARGUMENT_NAME, DATA_TYPE, IN_OUT, TYPE_NAME, "
                          "TYPE_SUBNAME FROM ALL_ARGUMENTS WHERE OWNER = 'SCOTT' AND PACKAGE_NAME = '%1' AND "
                          "OVERLOAD IS NOT NULL AND DATA_LEVEL = 0 AND ARGUMENT_NAME IS NOT NULL ORDER BY "
                          "OBJECT_NAME, OVERLOAD, POSITION")
        .arg(QLatin1String(unit));
}
const std::vector<qzo::db::ColumnInfo> kOverloadArgColumns{
    {"OBJECT_NAME", FieldType::Varchar2},   {"OVERLOAD", FieldType::Varchar2},
    {"ARGUMENT_NAME", FieldType::Varchar2}, {"DATA_TYPE", FieldType::Varchar2},
    {"IN_OUT", FieldType::Varchar2},        {"TYPE_NAME", FieldType::Varchar2},
    {"TYPE_SUBNAME", FieldType::Varchar2}};

QStringList entries(TfrmExecProc* runner) {
    QStringList out;
    for (int i = 0; i < runner->cmbObj->count(); ++i)
        out << runner->cmbObj->itemText(i);
    return out;
}

}  // namespace

// Each entry loads the overload its list row names, wherever it stands in the list.
TEST_F(ExecProcTest, Create_PackageEntriesLoadTheOverloadOfTheirListRow) {
    server->on(subprogramListSql("PKG", "PACKAGE"))
        .returns(kListColumns, {{"BAR", nullptr}, {"FOO", "2"}, {"FOO", "1"}});
    server->on(overloadArgsSql("PKG"))
        .returns(kOverloadArgColumns, {{"FOO", "1", "Y", "VARCHAR2", "IN", nullptr, nullptr},
                                       {"FOO", "2", "Z", "NUMBER", "IN", nullptr, nullptr}});
    answerArgs(subprogramArgsSql("PKG", "BAR"), {{1, "X", "DATE"}});
    answerArgs(subprogramArgsSql("PKG", "FOO", "1"), {{1, "Y", "VARCHAR2", "IN", 0, 30}});
    answerArgs(subprogramArgsSql("PKG", "FOO", "2"), {{1, "Z", "NUMBER"}});
    openRunner("PKG", otPackageBody);
    EXPECT_FALSE(runner->pnlObj->isHidden());
    EXPECT_EQ(entries(runner), (QStringList{"BAR", "FOO (2) (Z NUMBER)", "FOO (1) (Y VARCHAR2)"}));
    EXPECT_EQ(tree(), QStringList{"X|DATE||DATE|80"});

    runner->cmbObj->setCurrentIndex(1);
    EXPECT_EQ(tree(), QStringList{"Z|NUMBER||NUMBER|80"});
    runner->cmbObj->setCurrentIndex(2);
    EXPECT_EQ(tree(), QStringList{"Y|VARCHAR2||VARCHAR2(30)|80"});
}

// Two overloads of one name read apart in the list, the one picked with the
// keyboard loads its own arguments, and the run calls it by its name, naming
// its argument so that the server calls that overload.
TEST_F(ExecProcTest, Create_OverloadsShowTheirNumberAndArguments) {
    server->on(subprogramListSql("EMP_API", "PACKAGE")).returns(kListColumns, {{"FIND", "1"}, {"FIND", "2"}});
    server->on(overloadArgsSql("EMP_API"))
        .returns(kOverloadArgColumns,
                 {{"FIND", "1", "P_ID", "NUMBER", "IN", nullptr, nullptr},
                  {"FIND", "1", "P_NAME", "VARCHAR2", "OUT", nullptr, nullptr},
                  {"FIND", "2", "P_NAME", "VARCHAR2", "IN", nullptr, nullptr},
                  {"FIND", "2", "P_ROW", "PL/SQL RECORD", "IN/OUT", "EMP_API", "EMP_REC"},
                  {"FIND", "2", "P_WHEN", "OBJECT", "IN", "PERIOD", nullptr}});
    answerArgs(subprogramArgsSql("EMP_API", "FIND", "1"),
               {{1, "P_ID", "NUMBER"}, {2, "P_NAME", "VARCHAR2", "OUT"}});
    answerArgs(subprogramArgsSql("EMP_API", "FIND", "2"), {{1, "P_NAME", "VARCHAR2"}});
    openRunner("EMP_API", otPackage);
    EXPECT_EQ(entries(runner), (QStringList{"FIND (1) (P_ID NUMBER, P_NAME OUT VARCHAR2)",
                                            "FIND (2) (P_NAME VARCHAR2, P_ROW IN OUT EMP_REC, "
                                            "P_WHEN PERIOD)"}));
    EXPECT_EQ(runner->cmbObj->toolTip(), runner->cmbObj->itemText(0));
    EXPECT_EQ(tree(), (QStringList{"P_ID|NUMBER||NUMBER|80", "P_NAME|VARCHAR2||VARCHAR2|81"}));

    host->area.show();
    runner->cmbObj->setFocus();
    server->clearLog();
    QTest::keyClick(runner->cmbObj, Qt::Key_Down);
    EXPECT_EQ(runner->cmbObj->currentIndex(), 1);
    EXPECT_EQ(runner->cmbObj->toolTip(), runner->cmbObj->itemText(1));
    EXPECT_EQ(ran(), QStringList{subprogramArgsSql("EMP_API", "FIND", "2")});
    EXPECT_EQ(tree(), QStringList{"P_NAME|VARCHAR2||VARCHAR2|80"});

    const QString block = QStringLiteral("BEGIN\n  EMP_API.FIND\n  (\n    P_NAME => :0\n  );\nEND;");
    server->on(block);
    runWithoutOutput(block);
}

// The list entry's text, argument by argument.
TEST(SubprogramEntryText, NamesTheOverloadAndItsArguments) {
    using qzo::plsql::SubprogramEntryText;
    using qzo::plsql::TSignatureArgument;
    struct Case {
        const char* overload;
        std::vector<TSignatureArgument> arguments;
        const char* text;
    };
    const Case cases[] = {
        {"", {{"A", "NUMBER", "IN", "", ""}}, "FOO"},
        {"1", {}, "FOO (1) ()"},
        {" 3 ", {{"A", "NUMBER", "IN", "", ""}}, "FOO (3) (A NUMBER)"},
        {"2",
         {{"A", "VARCHAR2", "OUT", "", ""}, {"B", "DATE", "IN/OUT", "", ""}},
         "FOO (2) (A OUT VARCHAR2, B IN OUT DATE)"},
        {"1",
         {{"R", "PL/SQL RECORD", "IN", "PKG", "REC"}, {"O", "OBJECT", "IN", "POINT", ""}},
         "FOO (1) (R REC, O POINT)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SubprogramEntryText(QStringLiteral("FOO"), QString::fromLatin1(c.overload), c.arguments),
                  QString::fromLatin1(c.text));
}

// A type lists its methods by their own names, whether the type or its body is open.
TEST_F(ExecProcTest, Create_TypeListsItsMethodsByName) {
    for (int code : {otType, otTypeBody}) {
        SCOPED_TRACE(code);
        server->on(subprogramListSql("SHAPE", "TYPE"))
            .returns(kListColumns, {{"AREA", nullptr}, {"SCALE", "1"}, {"SCALE", "2"}});
        server->on(overloadArgsSql("SHAPE"))
            .returns(kOverloadArgColumns, {{"SCALE", "1", "SELF", "OBJECT", "IN/OUT", "SHAPE", nullptr},
                                           {"SCALE", "1", "F", "NUMBER", "IN", nullptr, nullptr},
                                           {"SCALE", "2", "F", "NUMBER", "IN", nullptr, nullptr},
                                           {"SCALE", "2", "G", "NUMBER", "IN", nullptr, nullptr}});
        answerArgs(subprogramArgsSql("SHAPE", "AREA"), {{0, "", "NUMBER", "OUT"}});
        answerArgs(subprogramArgsSql("SHAPE", "SCALE", "2"), {{1, "F", "NUMBER"}, {2, "G", "NUMBER"}});
        openRunner("SHAPE", code);
        EXPECT_EQ(entries(runner), (QStringList{"AREA", "SCALE (1) (SELF IN OUT SHAPE, F NUMBER)",
                                                "SCALE (2) (F NUMBER, G NUMBER)"}));
        EXPECT_EQ(tree(), QStringList{"RESULT|NUMBER||NUMBER|79"});
        runner->cmbObj->setCurrentIndex(2);
        EXPECT_EQ(tree(), (QStringList{"F|NUMBER||NUMBER|80", "G|NUMBER||NUMBER|80"}));
        delete runner->parentWidget();
    }
}

TEST_F(ExecProcTest, Run_MemberMethodOfATypeIsCalledOnItsSelfObject) {
    server->on(subprogramListSql("SHAPE", "TYPE")).returns(kListColumns, {{"AREA", nullptr}});
    answerArgs(subprogramArgsSql("SHAPE", "AREA"),
               {{0, "", "NUMBER", "OUT"}, {1, "SELF", "OBJECT", "IN", 0, {}, {}, {}, "SCOTT", "SHAPE"}});
    server->onFragment("ALL_TYPE_ATTRS")
        .returns(attributeColumns(), {{"W", "NUMBER", nullptr, nullptr, nullptr, nullptr},
                                      {"H", "NUMBER", nullptr, nullptr, nullptr, nullptr}});
    openRunner("SHAPE", otType);
    const QString block =
        QStringLiteral("DECLARE\n  A1 SCOTT.SHAPE;\nBEGIN\n  A1 := SCOTT.SHAPE(:2, :3);\n  :0 := "
                       "A1.AREA;\n  :2 := A1.W;\n  :3 := A1.H;\nEND;");
    server->on(block).setsOut("0", Value::number("6"));
    runWithoutOutput(block);
    EXPECT_TRUE(runner->txtOutput->Text().startsWith(QStringLiteral("【 実行後パラメータ値 】\nRESULT : 6")));
}

TEST_F(ExecProcTest, Create_PackageWithoutSubprogramsGivesAnEmptyTree) {
    server->onFragment("FROM   ALL_PROCEDURES")
        .returns({{"OBJECT_NAME", FieldType::Varchar2}, {"OVERLOAD", FieldType::Varchar2}});
    server->onFragment("FROM ALL_ARGUMENTS").returns(argColumns());
    openRunner("PKG", otPackage);
    EXPECT_EQ(runner->cmbObj->count(), 0);
    EXPECT_TRUE(tree().isEmpty());
}

class ExecProcBefore121Test : public ExecProcTest {
protected:
    QString version() const override { return QStringLiteral("11.2.0.4.0"); }
    QString lengthSemantics() const override { return QStringLiteral("CHAR"); }
};

TEST_F(ExecProcBefore121Test, QueriesBindTheirValues) {
    const QString list =
        QStringLiteral("SELECT OBJECT_NAME, OVERLOAD FROM ALL_ARGUMENTS WHERE OWNER = :OWNER AND "
                       "PACKAGE_NAME = 'PKG' GROUP BY OBJECT_NAME, OVERLOAD ORDER BY OBJECT_NAME");
    server->on(list).returns({{"OBJECT_NAME", FieldType::Varchar2}, {"OVERLOAD", FieldType::Varchar2}},
                             {{"FOO", "2"}, {"FOO", "1"}});
    const QString overloads = QStringLiteral(
        "SELECT OBJECT_NAME, OVERLOAD, ARGUMENT_NAME, DATA_TYPE, IN_OUT, TYPE_NAME, TYPE_SUBNAME FROM "
        "ALL_ARGUMENTS WHERE OWNER = :OWNER AND PACKAGE_NAME = :NAME AND OVERLOAD IS NOT NULL AND "
        "DATA_LEVEL = 0 AND ARGUMENT_NAME IS NOT NULL ORDER BY OBJECT_NAME, OVERLOAD, POSITION");
    server->on(overloads).returns(kOverloadArgColumns, {{"FOO", "2", "O", "OBJECT", "IN", "POINT", nullptr}});
    const QString args =
        kArgColumns + QStringLiteral("WHERE OWNER = :OWNER AND PACKAGE_NAME = 'PKG' AND OBJECT_NAME = "
                                     ":SUBNAME AND SEQUENCE > 0 AND OVERLOAD = :OVERLOAD ORDER BY "
                                     "SEQUENCE");
    answerArgs(args, {{1, "O", "OBJECT", "IN", 0, {}, {}, {}, "SCOTT", "POINT"}});
    const QString attrs = QStringLiteral("SELECT C.ATTR_NAME, C.ATTR_TYPE_NAME, C.LENGTH, C.PRECISION, "
                                         "C.SCALE, C.CHAR_USED FROM ALL_ARGUMENTS A "
                                         "INNER JOIN ALL_TYPES B ON A.TYPE_OWNER = B.OWNER AND A.TYPE_NAME = "
                                         "B.TYPE_NAME INNER JOIN ALL_TYPE_ATTRS C "
                                         "ON B.OWNER = C.OWNER AND B.TYPE_NAME = C.TYPE_NAME WHERE A.OWNER = "
                                         ":POWNER AND A.OBJECT_NAME = :PNAME AND "
                                         "B.OWNER = :TOWNER AND B.TYPE_NAME = :TNAME AND A.ARGUMENT_NAME = "
                                         ":ANAME AND A.PACKAGE_NAME = 'PKG' AND "
                                         "A.OVERLOAD = :OVERLOAD ORDER BY C.ATTR_NO");
    server->on(attrs).returns(attributeColumns(), {{"X", "NUMBER", nullptr, 5, nullptr, nullptr},
                                                   {"NAME", "VARCHAR2", 10, nullptr, nullptr, "C"}});
    openRunner("PKG", otPackage);
    EXPECT_EQ(entries(runner), (QStringList{"FOO (2) (O POINT)", "FOO (1) ()"}));
    const auto overloadCall = server->lastStatement(QStringLiteral("OVERLOAD IS NOT NULL"));
    ASSERT_TRUE(overloadCall);
    EXPECT_EQ(overloadCall->bind("OWNER"), Value("SCOTT"));
    EXPECT_EQ(overloadCall->bind("NAME"), Value("PKG"));
    EXPECT_EQ(tree(),
              (QStringList{"O|SCOTT.POINT||OBJECT|80", "  X|NUMBER(5)|||80", "  NAME|VARCHAR2(10)|||80"}));
    const auto argCall = server->lastStatement(QStringLiteral("AND OVERLOAD = :OVERLOAD"));
    ASSERT_TRUE(argCall);
    EXPECT_EQ(argCall->bind("OWNER"), Value("SCOTT"));
    EXPECT_EQ(argCall->bind("SUBNAME"), Value("FOO"));
    EXPECT_EQ(argCall->bind("OVERLOAD"), Value("2"));  // the first entry's row, not its place
    const auto attrCall = server->lastStatement(QStringLiteral("ALL_TYPE_ATTRS"));
    ASSERT_TRUE(attrCall);
    for (const auto& [name, value] : std::vector<std::pair<QString, QString>>{{"POWNER", "SCOTT"},
                                                                              {"PNAME", "FOO"},
                                                                              {"TOWNER", "SCOTT"},
                                                                              {"TNAME", "POINT"},
                                                                              {"ANAME", "O"},
                                                                              {"OVERLOAD", "2"}})
        EXPECT_EQ(attrCall->bind(name), Value(value)) << name.toStdString();
    EXPECT_EQ(server->lastStatement(QStringLiteral("SELECT OBJECT_NAME"))->bind("OWNER"), Value("SCOTT"));
}

TEST_F(ExecProcBefore121Test, StandaloneProgramBindsOwnerAndName) {
    const QString args =
        kArgColumns + QStringLiteral("WHERE OWNER = :OWNER AND (PACKAGE_NAME IS NULL OR PACKAGE_NAME "
                                     "= OBJECT_NAME) AND OBJECT_NAME = :NAME AND SEQUENCE > 0 ORDER "
                                     "BY SEQUENCE");
    answerArgs(args, {{0, "", "NUMBER", "OUT"}});
    openRunner("F", otFunction);
    EXPECT_EQ(tree(), QStringList{"RESULT|NUMBER||NUMBER|79"});
    EXPECT_EQ(server->lastStatement(QStringLiteral("ALL_ARGUMENTS"))->bind("NAME"), Value("F"));
}

// ---------------------------------------------------------------------------
// The tree

TEST_F(ExecProcTest, LoadParameterTree_BuildsEveryKindOfNode) {
    answerArgs(procArgsSql("P"), {
                                     {1, "R", "PL/SQL RECORD", "IN", 0, {}, {}, {}, "SCOTT", "PKG", "REC"},
                                     {1, "F1", "NUMBER", "IN", 1, 22, 10, 2},
                                     {2, "F2", "VARCHAR2", "IN", 1, 20},
                                     {2, "T", "PL/SQL TABLE", "IN", 0, {}, {}, {}, "OTHER", "PKG", "TAB"},
                                     {1, "", "PL/SQL RECORD", "IN", 1, {}, {}, {}, "OTHER", "PKG", "REC"},
                                     {1, "G1", "DATE", "IN", 2},
                                     {3, "N", "TABLE", "IN", 0, {}, {}, {}, "SCOTT", "NUM_TAB"},
                                     {1, "", "NUMBER", "IN", 1},
                                     {4, "V", "VARRAY", "IN/OUT", 0, {}, {}, {}, "SCOTT", "ARR3"},
                                     {1, "", "NUMBER", "IN/OUT", 1},
                                     {5, "W", "VARRAY", "OUT", 0, {}, {}, {}, "SCOTT", "ARRX"},
                                     {1, "", "VARCHAR2", "OUT", 1, 8},
                                     {6, "O", "OBJECT", "IN", 0, {}, {}, {}, "SCOTT", "POINT"},
                                     {7, "D", "DATE", "IN", 0, {}, {}, {}, "", "", "", "SYSDATE  "},
                                 });
    const std::vector<qzo::db::ColumnInfo> coll = {{"UPPER_BOUND", FieldType::Number},
                                                   {"ELEM_TYPE_NAME", FieldType::Varchar2}};
    auto typeNamed = [](const char* name) {
        return [name](const qzo::test::Call& c) {
            for (const auto& b : c.binds)
                if (b.name == QLatin1String("NAME"))
                    return b.values.at(0) == Value(name);
            return false;
        };
    };
    server->on(kVarraySql).when(typeNamed("ARR3")).returns(coll, {{3, "NUMBER"}});
    server->on(kVarraySql).when(typeNamed("ARRX")).returns(coll);
    server->onFragment("FROM ALL_ARGUMENTS A INNER JOIN ALL_TYPES B")
        .returns(attributeColumns(), {{"X", "NUMBER", nullptr, nullptr, nullptr, nullptr},
                                      {"Y", "VARCHAR2", 10, nullptr, nullptr, "B"}});
    openRunner("P", otProcedure);
    EXPECT_EQ(tree(), (QStringList{
                          "R|PL/SQL RECORD||PKG.REC|80",
                          "  F1|NUMBER||NUMBER(10,2)|80",
                          "  F2|VARCHAR2||VARCHAR2(20)|80",
                          "T|PL/SQL TABLE||OTHER.PKG.TAB|80",
                          "  |PL/SQL RECORD||OTHER.PKG.REC|80",
                          "    G1|DATE||DATE|80",
                          "N|TABLE||NUM_TAB|80",
                          "V|VARRAY||ARR3|82",
                          "  1|NUMBER|||82",
                          "  2|NUMBER|||82",
                          "  3|NUMBER|||82",
                          "W|VARRAY||ARRX|81",
                          "  |VARCHAR2||VARCHAR2(8)|81",
                          "O|SCOTT.POINT||OBJECT|80",
                          "  X|NUMBER|||80",
                          "  Y|VARCHAR2(10)|||80",
                          "D|DATE|SYSDATE|DATE|80",
                      }));
    const auto varray = server->lastStatement(QStringLiteral("ALL_COLL_TYPES"));
    EXPECT_EQ(varray->bind("OWNER"), Value("SCOTT"));
    const auto attrs = server->lastStatement(QStringLiteral("ALL_TYPE_ATTRS"));
    EXPECT_EQ(qzo::db::normalizeWhitespace(attrs->sql),
              QStringLiteral(
                  "SELECT C.ATTR_NAME, C.ATTR_TYPE_NAME, C.LENGTH, C.PRECISION, C.SCALE, C.CHAR_USED FROM "
                  "ALL_ARGUMENTS A INNER JOIN ALL_TYPES B ON A.TYPE_OWNER = B.OWNER AND A.TYPE_NAME = "
                  "B.TYPE_NAME INNER JOIN ALL_TYPE_ATTRS C ON B.OWNER = C.OWNER AND B.TYPE_NAME = "
                  "C.TYPE_NAME WHERE A.OWNER = 'SCOTT' AND A.OBJECT_NAME = 'P' AND B.OWNER = 'SCOTT' AND "
                  "B.TYPE_NAME = 'POINT' AND A.ARGUMENT_NAME = 'O' ORDER BY C.ATTR_NO"));

    // the editor stays away from VARRAY and record nodes; a top-level object
    // takes its constructor call
    const struct {
        int node;
        bool editor;
    } cases[] = {{0, false}, {1, true}, {6, true}, {7, false}, {8, true}, {13, true}, {14, true}, {16, true}};
    for (const auto& c : cases) {
        runner->lstParam->setCurrentItem(item(c.node));
        EXPECT_EQ(runner->txtParam->isVisibleTo(runner), c.editor) << c.node;
        EXPECT_EQ(runner->FPreNode, item(c.node));
    }
}

// ---------------------------------------------------------------------------
// Value editor

TEST_F(ExecProcTest, Keys_TabShiftTabUpDownMoveTheEditorAndCarryTheTypedValue) {
    answerArgs(procArgsSql("P"), {{1, "A", "NUMBER"}, {2, "B", "VARCHAR2", "IN", 0, 10}, {3, "C", "DATE"}});
    openRunner("P", otProcedure);
    host->area.show();
    runner->lstParam->setCurrentItem(item(0));
    QTest::keyClicks(runner->txtParam, QStringLiteral("42"));
    QTest::keyClick(runner->txtParam, Qt::Key_Tab);
    EXPECT_EQ(runner->lstParam->currentItem(), item(1));
    EXPECT_EQ(item(0)->text(2), QStringLiteral("42"));
    QTest::keyClicks(runner->txtParam, QStringLiteral("abc"));
    QTest::keyClick(runner->txtParam, Qt::Key_Down);
    EXPECT_EQ(runner->lstParam->currentItem(), item(2));
    EXPECT_EQ(item(1)->text(2), QStringLiteral("abc"));
    QTest::keyClick(runner->txtParam, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(runner->lstParam->currentItem(), item(1));
    EXPECT_EQ(runner->txtParam->text(), QStringLiteral("abc"));
    QTest::keyClick(runner->txtParam, Qt::Key_Up);
    EXPECT_EQ(runner->lstParam->currentItem(), item(0));
    QTest::keyClick(runner->txtParam, Qt::Key_Up);  // the first node stays
    EXPECT_EQ(runner->lstParam->currentItem(), item(0));
}

// ---------------------------------------------------------------------------
// Direct run

TEST_F(ExecProcTest, Run_EnablesRunsReadsOutputAndDisablesInOrder) {
    answerArgs(procArgsSql("P"),
               {
                   {1, "A", "NUMBER", "IN", 0, {}, {}, {}, "", "", "", " 10 "},
                   {2, "B", "VARCHAR2", "OUT"},
                   {3, "C", "CHAR", "OUT", 0, 5},
                   {4, "FLAG", "PL/SQL BOOLEAN", "OUT"},
                   {5, "R", "PL/SQL RECORD", "IN/OUT", 0, {}, {}, {}, "SCOTT", "PKG", "REC"},
                   {1, "F1", "NUMBER", "IN/OUT", 1},
               });
    openRunner("P", otProcedure);
    host->area.show();
    runner->lstParam->setCurrentItem(item(5));
    QTest::keyClicks(runner->txtParam, QStringLiteral("7"));  // reaches its node at the run

    const QString block = QStringLiteral("DECLARE\n  P3 BOOLEAN;\n  P4 PKG.REC;\nBEGIN\n  P4.F1 := :5;\n  "
                                         "P\n  (\n    :0,\n    :1,\n    :2,\n    "
                                         "P3,\n    P4\n  );\n  IF P3 IS NULL THEN :3 := NULL;\n  ELSIF P3 "
                                         "THEN :3 := 1;\n  ELSIF NOT P3 THEN :3 := "
                                         "0;\n  END IF;\n  :5 := P4.F1;\nEND;");
    server->on(kEnable).affects(0);
    server->on(block)
        .setsOut("0", Value::number("11"))
        .setsOut("1", Value("x  "))
        .setsOut("2", Value("ab   "))
        .setsOut("3", Value(1))
        .setsOut("5", Value::number("8"));
    server->on(kSqlGetLine)
        .setsOut("LINE", Value("line one"))
        .setsOut("STATUS", Value(0))
        .then()
        .setsOut("LINE", Value("line two"))
        .setsOut("STATUS", Value(0))
        .then()
        .setsOut("LINE", Value())
        .setsOut("STATUS", Value(1));
    server->on(kDisable).affects(0);
    server->clearLog();
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    QTest::mouseClick(runner->btnExec, Qt::LeftButton);

    EXPECT_EQ(ran(), (QStringList{kEnable, block, kSqlGetLine, kSqlGetLine, kSqlGetLine, kDisable}));
    const auto call = server->lastStatement(QStringLiteral("P4.F1 := :5"));
    EXPECT_EQ(call->bind("0"), Value::number("10"));
    EXPECT_EQ(call->bind("5"), Value::number("7"));
    EXPECT_EQ(runner->txtOutput->Text(),
              QStringLiteral("【 実行後パラメータ値 】\nA : 11\nB : x  \nC : ab\nFLAG : "
                             "TRUE\nR.F1 : 8\n\n【 DBMS_OUTPUT 値 】\nline one\nline two"));
    EXPECT_EQ(runner->ExecStatus, qzo::plsql::TExecStatus::esEndComplite);
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages().first().text, QStringLiteral("プログラムを実行しました。"));
    EXPECT_TRUE(host->status.startsWith(QStringLiteral("処理時間(HH:MM:SS.Ms)：00:00:")));
}

TEST_F(ExecProcTest, Run_TableFunctionListsItsRows) {
    answerArgs(procArgsSql("F"), {{0, "", "TABLE", "OUT", 0, {}, {}, {}, "SCOTT", "NUM_TAB"},
                                  {1, "X", "NUMBER", "IN", 0, {}, {}, {}, "", "", "", "5"}});
    openRunner("F", otFunction);
    const QString query = QStringLiteral("SELECT * \n  FROM TABLE(F(:1))");
    server->on(kEnable).affects(0);
    server->on(query).returns({{"ID", FieldType::Number}, {"NAME", FieldType::Varchar2}},
                              {{1, "a"}, {2, "b"}});
    server->on(kSqlGetLine).setsOut("STATUS", Value(1));
    server->on(kDisable).affects(0);
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    runner->btnExecClick();
    EXPECT_EQ(
        runner->txtOutput->Text(),
        QStringLiteral(
            "【 実行後パラメータ値 】\nRESULT :\nID\tNAME\n1\ta\n2\tb\n\nX : 5\n\n【 DBMS_OUTPUT 値 】"));

    server->on(query).returns({{"ID", FieldType::Number}, {"NAME", FieldType::Varchar2}});
    responder.answer(mb::IDOK);
    runner->btnExecClick();
    EXPECT_TRUE(
        runner->txtOutput->Text().contains(QStringLiteral("RESULT :\n(レコードが見つかりませんでした)\n\n")));
}

// A cursor variable comes back as the statement handle the server opened for
// it, and its rows are listed as a table function's are. A strongly typed
// cursor's row type, which servers before 18 list below it, makes no nodes and
// no lines of the block.
TEST_F(ExecProcTest, Run_RefCursorsComeBackAsCursorsAndListTheirRows) {
    answerArgs(procArgsSql("F"), {{0, "", "REF CURSOR", "OUT"},
                                  {1, "N", "NUMBER", "IN", 0, {}, {}, {}, "", "", "", "5"},
                                  {2, "C", "REF CURSOR", "OUT", 0, {}, {}, {}, "SCOTT", "PKG", "EMP_CUR"},
                                  {1, "", "PL/SQL RECORD", "OUT", 1},
                                  {1, "EMPNO", "NUMBER", "OUT", 2, 22, 4},
                                  {3, "X", "VARCHAR2", "OUT"}});
    openRunner("F", otFunction);
    EXPECT_EQ(tree(), (QStringList{"RESULT|REF CURSOR||REF CURSOR|79", "N|NUMBER|5|NUMBER|80",
                                   "C|REF CURSOR||REF CURSOR|81", "X|VARCHAR2||VARCHAR2|81"}));
    const QString block = QStringLiteral("BEGIN\n  :0 := F\n  (\n    :1,\n    :2,\n    :3\n  );\nEND;");
    server->on(block)
        .opensCursor("0", {{"ID", FieldType::Number}, {"NAME", FieldType::Varchar2}},
                     {{1, "a"}, {2, nullptr}})
        .opensCursor("2", {{"EMPNO", FieldType::Number}})
        .setsOut("3", Value("x"));
    runWithoutOutput(block);
    const auto call = server->lastStatement(block);
    ASSERT_TRUE(call);
    ASSERT_EQ(call->binds.size(), 4u);
    for (const size_t cursor : {0u, 2u}) {
        EXPECT_EQ(call->binds[cursor].type, FieldType::Cursor) << cursor;
        EXPECT_EQ(call->binds[cursor].direction, qzo::db::ParamDirection::Out) << cursor;
    }
    EXPECT_EQ(runner->txtOutput->Text(),
              QStringLiteral("【 実行後パラメータ値 】\nRESULT :\nID\tNAME\n1\ta\n2\t\n\nN : 5\nC "
                             ":\n(レコードが見つかりませんでした)\n\nX : x\n\n【 DBMS_OUTPUT 値 】"));
    EXPECT_EQ(runner->ExecStatus, qzo::plsql::TExecStatus::esEndComplite);
}

// A program may leave an OUT cursor unopened, and that is no failure of the
// run: the client cannot describe a statement handle the server never executed
// (ORA-24338), so the cursor is listed as not opened, the values after it are
// listed and the run completes.
TEST_F(ExecProcTest, Run_ACursorTheProgramLeavesUnopenedIsListedAsNotOpened) {
    answerArgs(procArgsSql("P"),
               {{1, "C", "REF CURSOR", "OUT"}, {2, "D", "REF CURSOR", "OUT"}, {3, "N", "NUMBER", "OUT"}});
    openRunner("P", otProcedure);
    const QString block = QStringLiteral("BEGIN\n  P\n  (\n    :0,\n    :1,\n    :2\n  );\nEND;");
    server->on(block).opensCursor("1", {{"ID", FieldType::Number}}, {{7}}).setsOut("2", Value::number("3"));
    runWithoutOutput(block);
    EXPECT_EQ(runner->ExecStatus, qzo::plsql::TExecStatus::esEndComplite);
    EXPECT_EQ(runner->txtOutput->Text(),
              QStringLiteral("【 実行後パラメータ値 】\nC : (カーソルは開かれていません)\nD :\nID\n7\n\nN : "
                             "3\n\n【 DBMS_OUTPUT 値 】"));
}

// An IN cursor would have to come in open, which no typed value makes: the
// run is refused before anything reaches the server.
TEST_F(ExecProcTest, Run_RefCursorGoingInRunsNothing) {
    answerArgs(procArgsSql("P"), {{1, "C", "REF CURSOR", "IN"}});
    openRunner("P", otProcedure);
    server->clearLog();
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    QTest::mouseClick(runner->btnExec, Qt::LeftButton);
    EXPECT_EQ(ran(), QStringList{});
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages().first().text,
              QStringLiteral("パラメータ「C」は入力の REF CURSOR で、開いたカーソルは渡せません。"));
}

// A failed run, whether the call fails or a table function or a returned
// cursor raises after its first rows while they are read, is told as a
// failure; the parameters (the rows so far) and DBMS_OUTPUT are still written,
// and neither DISABLE nor the completion message follows.
TEST_F(ExecProcTest, Run_ServerErrorIsShownAndTheOutputStillWritten) {
    auto runFailing = [this](const char* code) {
        server->on(kEnable).affects(0);
        server->on(kSqlGetLine)
            .setsOut("LINE", Value("before the error"))
            .setsOut("STATUS", Value(0))
            .then()
            .setsOut("STATUS", Value(1));
        server->clearLog();
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDOK);
        runner->btnExecClick();
        EXPECT_EQ(runner->ExecStatus, qzo::plsql::TExecStatus::esEndError);
        // The status bar no longer says the run is going on.
        EXPECT_NE(host->statusCalls.last(), QStringLiteral("text:ストアドプログラム実行中..."));
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_TRUE(responder.messages().first().text.contains(QLatin1String(code)));
        EXPECT_EQ(ran().last(), kSqlGetLine);
        EXPECT_TRUE(
            runner->txtOutput->Text().endsWith(QStringLiteral("\n\n【 DBMS_OUTPUT 値 】\nbefore the error")));
        EXPECT_FALSE(runner->qryExec.Active());
    };
    answerArgs(procArgsSql("P"), {{1, "A", "VARCHAR2", "OUT"}});
    openRunner("P", otProcedure);
    server->on(QStringLiteral("BEGIN\n  P\n  (\n    :0\n  );\nEND;"))
        .fails(6502, QStringLiteral("ORA-06502: PL/SQL: numeric or value error"));
    runFailing("ORA-06502");
    EXPECT_EQ(
        runner->txtOutput->Text(),
        QStringLiteral("【 実行後パラメータ値 】\nA : (null)\n\n【 DBMS_OUTPUT 値 】\nbefore the error"));

    answerArgs(procArgsSql("F"), {{0, "", "TABLE", "OUT", 0, {}, {}, {}, "SCOTT", "NUM_TAB"}});
    openRunner("F", otFunction);
    server->on(QStringLiteral("SELECT * \n  FROM TABLE(F())"))
        .generates({{"ID", FieldType::Number}}, 100, [](qint64 row, Row& out) {
            if (row == 60)
                throw qzo::db::EOracleError(1476, QStringLiteral("ORA-01476: divisor is equal to zero"));
            out[0] = Value(row);
        });
    runFailing("ORA-01476");
    EXPECT_TRUE(runner->txtOutput->Text().startsWith(
        QStringLiteral("【 実行後パラメータ値 】\nRESULT :\nID\n0\n1\n")));

    answerArgs(procArgsSql("G"), {{1, "C", "REF CURSOR", "OUT"}, {2, "N", "NUMBER", "OUT"}});
    openRunner("G", otProcedure);
    server->on(QStringLiteral("BEGIN\n  G\n  (\n    :0,\n    :1\n  );\nEND;"))
        .opensCursor("0", {{"ID", FieldType::Number}}, 100,
                     [](qint64 row, Row& out) {
                         if (row == 60)
                             throw qzo::db::EOracleError(
                                 1476, QStringLiteral("ORA-01476: divisor is equal to zero"));
                         out[0] = Value(row);
                     })
        .setsOut("1", Value::number("3"));
    runFailing("ORA-01476");
    EXPECT_TRUE(
        runner->txtOutput->Text().startsWith(QStringLiteral("【 実行後パラメータ値 】\nC :\nID\n0\n1\n")));
    EXPECT_TRUE(runner->txtOutput->Text().contains(QStringLiteral("\n49\n\nN : 3\n")))
        << "the parameters after the cursor are still listed";
}

TEST_F(ExecProcTest, Run_ValueThatIsNotADateRunsNothing) {
    answerArgs(procArgsSql("P"), {{1, "D", "DATE", "IN", 0, {}, {}, {}, "", "", "", "next week"}});
    openRunner("P", otProcedure);
    server->on(QStringLiteral("SELECT next week FROM DUAL"))
        .fails(923, QStringLiteral("ORA-00923: FROM keyword not found"));
    server->clearLog();
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    QTest::mouseClick(runner->btnExec, Qt::LeftButton);
    EXPECT_EQ(ran(), QStringList{"SELECT next week FROM DUAL"});
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages().first().text,
              QStringLiteral("パラメータ「D」の値「next week」は日付として認識できません。"));
}

TEST_F(ExecProcTest, Run_DateExpressionIsEvaluatedOnTheServer) {
    answerArgs(procArgsSql("P"), {{1, "D", "DATE", "IN", 0, {}, {}, {}, "", "", "", "SYSDATE+1"}});
    openRunner("P", otProcedure);
    server->on(QStringLiteral("SELECT SYSDATE+1 FROM DUAL"))
        .returns({{"SYSDATE+1", FieldType::Date}},
                 {{Value(qzo::db::OraDateTime::fromParts(QDate(2026, 12, 19), QTime(5, 0, 0)))}});
    server->on(kEnable).affects(0);
    server->on(QStringLiteral("BEGIN\n  P\n  (\n    :0\n  );\nEND;")).affects(0);
    server->on(kSqlGetLine).setsOut("STATUS", Value(1));
    server->on(kDisable).affects(0);
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    runner->btnExecClick();
    EXPECT_EQ(server->lastStatement(QStringLiteral("BEGIN\n  P"))->bind("0"),
              Value(qzo::db::OraDateTime::fromParts(QDate(2026, 12, 19), QTime(5, 0, 0))));
}

// SYSTIMESTAMP's answer carries its zone, which a TIMESTAMP or DATE argument
// does not hold: the argument takes its clock time.
TEST_F(ExecProcTest, Run_ExpressionWithAZoneGivesItsClockTime) {
    answerArgs(procArgsSql("P"), {{1, "T", "TIMESTAMP", "IN", 0, {}, {}, {}, "", "", "", "SYSTIMESTAMP"},
                                  {2, "D", "DATE", "IN", 0, {}, {}, {}, "", "", "", "SYSTIMESTAMP"}});
    openRunner("P", otProcedure);
    const QDate day(2026, 12, 19);
    qzo::db::OraDateTime now = qzo::db::OraDateTime::fromParts(day, QTime(5, 6, 7), 123456000);
    now.hasTz = true;
    now.tzMinutes = 540;
    server->on(QStringLiteral("SELECT SYSTIMESTAMP FROM DUAL"))
        .returns({{"SYSTIMESTAMP", FieldType::TimestampTZ}}, {{Value(now)}});
    const QString block = QStringLiteral("BEGIN\n  P\n  (\n    :0,\n    :1\n  );\nEND;");
    server->on(kEnable).affects(0);
    server->on(block);
    server->on(kSqlGetLine).setsOut("STATUS", Value(1));
    server->on(kDisable).affects(0);
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    runner->btnExecClick();
    const auto call = server->lastStatement(block);
    ASSERT_TRUE(call);
    EXPECT_EQ(call->bind("0"), Value(qzo::db::OraDateTime::fromParts(day, QTime(5, 6, 7), 123456000)));
    EXPECT_EQ(call->bind("1"), Value(qzo::db::OraDateTime::fromParts(day, QTime(5, 6, 7))));
}

TEST_F(ExecProcTest, Run_NamesThatNeedQuotesAreCalledAsTheDictionaryHasThem) {
    answerArgs(procArgsSql("my proc", "Dev"),
               {{1, "A", "VARCHAR2", "IN", 0, {}, {}, {}, "", "", "", "it's 日本語"}});
    openRunner("my proc", otProcedure, "Dev");
    const QString block = QStringLiteral("BEGIN\n  \"Dev\".\"my proc\"\n  (\n    :0\n  );\nEND;");
    server->on(block);
    runWithoutOutput(block);
    const auto call = server->lastStatement(block);
    ASSERT_TRUE(call);
    EXPECT_EQ(call->bind("0"), Value(QStringLiteral("it's 日本語")));
}

TEST_F(ExecProcTest, Run_ArgumentWithADefaultLeftEmptyIsNotPassed) {
    answerArgs(procArgsSql("P"), {{1, "A", "VARCHAR2", "IN", 0, {}, {}, {}, "", "", "", {}, "Y"},
                                  {2, "B", "NUMBER", "IN", 0, {}, {}, {}, "", "", "", {}, "Y"},
                                  {3, "C", "NUMBER", "OUT"}});
    openRunner("P", otProcedure);
    host->area.show();
    runner->lstParam->setCurrentItem(item(1));
    QTest::keyClicks(runner->txtParam, QStringLiteral("5"));
    const QString block = QStringLiteral("BEGIN\n  P\n  (\n    B => :1,\n    C => :2\n  );\nEND;");
    server->on(block).setsOut("2", Value::number("7"));
    runWithoutOutput(block);
    const auto call = server->lastStatement(block);
    ASSERT_TRUE(call);
    EXPECT_EQ(call->bind("1"), Value::number("5"));
    EXPECT_EQ(runner->txtOutput->Text(),
              QStringLiteral("【 実行後パラメータ値 】\nB : 5\nC : 7\n\n【 DBMS_OUTPUT 値 】"));
}

// A CLOB argument travels as a LOB: a text bind returns no more than 32767
// bytes, and it would pick a VARCHAR2 overload of the name over the CLOB one.
// What comes back is shown whole.
TEST_F(ExecProcTest, Run_ClobArgumentsAreLobsAndShowTheirWholeText) {
    answerArgs(procArgsSql("P"), {{1, "A", "CLOB", "IN", 0, {}, {}, {}, "", "", "", "abc"},
                                  {2, "B", "CLOB", "OUT"},
                                  {3, "C", "NCLOB", "IN/OUT"},
                                  {4, "D", "VARCHAR2", "OUT"}});
    openRunner("P", otProcedure);
    const QString block = QStringLiteral("BEGIN\n  P\n  (\n    :0,\n    :1,\n    :2,\n    :3\n  );\nEND;");
    const QString longText = QString(40000, QLatin1Char('z')) + QStringLiteral("end");
    server->on(block).setsOut("1", Value(longText)).setsOut("2", Value("日本")).setsOut("3", Value("v"));
    runWithoutOutput(block);
    const auto call = server->lastStatement(block);
    ASSERT_TRUE(call);
    EXPECT_EQ(bindTypes(*call), (std::map<QString, FieldType>{{"0", FieldType::Clob},
                                                              {"1", FieldType::Clob},
                                                              {"2", FieldType::NClob},
                                                              {"3", FieldType::Varchar2}}));
    EXPECT_EQ(call->bind("0"), Value("abc"));
    EXPECT_EQ(runner->txtOutput->Text(), QStringLiteral("【 実行後パラメータ値 】\nA : abc\nB : ") +
                                             longText +
                                             QStringLiteral("\nC : 日本\nD : v\n\n【 DBMS_OUTPUT 値 】"));
}

// A CLOB that comes back is read as a call of the runner's connection: the
// read waits in the busy state and Esc ends it within a second. A read stopped
// so, or one that fails, fails the run: the error is told (Esc in the status
// bar, a failure in a box), the other values and DBMS_OUTPUT are still
// written, and neither DISABLE nor the completion message follows.
TEST_F(ExecProcTest, Run_AClobResultWhoseReadIsStoppedOrFailsFailsTheRun) {
    answerArgs(procArgsSql("P"), {{1, "B", "CLOB", "OUT"}, {2, "D", "VARCHAR2", "OUT"}});
    openRunner("P", otProcedure);
    ActivateMainWindow(host->main);
    const QString block = QStringLiteral("BEGIN\n  P\n  (\n    :0,\n    :1\n  );\nEND;");
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "the read fails" : "Esc stops the read");
        server->on(kEnable).affects(0);
        server->on(block).setsOut("0", qzo::test::ScriptedServer::lob("long text")).setsOut("1", Value("v"));
        AnswerOutputLines(*server, {"before", "after"});
        qzo::test::Rule& reads = server->onLobRead();
        if (fails)
            reads.fails(22922, QStringLiteral("ORA-22922: nonexistent LOB value"));
        else
            reads.hold();
        server->clearLog();
        qzo::test::EscWhenHeld esc(&host->main, [&] { return reads.heldCount() > 0; });
        qzo::test::ScriptedResponder responder;
        if (fails)
            responder.answer(mb::IDOK);
        runner->btnExecClick();
        EXPECT_EQ(reads.calls(), 1);
        if (!fails)
            esc.Stopped();
        EXPECT_EQ(runner->ExecStatus, qzo::plsql::TExecStatus::esEndError);
        // The user's own Esc is told in the status bar, not in a box.
        ASSERT_EQ(responder.messages().size(), fails ? 1 : 0);
        if (fails) {
            EXPECT_TRUE(responder.messages().first().text.contains("ORA-22922"))
                << responder.messages().first().text.toStdString();
        }
        EXPECT_EQ(ran().mid(0, 3), (QStringList{kEnable, block, kSqlGetLine}));
        EXPECT_EQ(ran().last(), kSqlGetLine);  // neither DISABLE nor the completion message
        // The Esc that stopped the read stops nothing else: every line is listed.
        EXPECT_EQ(runner->txtOutput->Text(),
                  QStringLiteral("【 実行後パラメータ値 】\nD : v\n\n【 DBMS_OUTPUT 値 】\nbefore\nafter"));
    }
}

// Esc during the program's call stops that call: the run failed, without a
// box, and the DBMS_OUTPUT lines it wrote before are all still listed.
TEST_F(ExecProcTest, Run_EscDuringTheCallStopsOnlyTheCall) {
    answerArgs(procArgsSql("P"), {{1, "D", "VARCHAR2", "OUT"}});
    openRunner("P", otProcedure);
    ActivateMainWindow(host->main);
    const QString block = QStringLiteral("BEGIN\n  P\n  (\n    :0\n  );\nEND;");
    server->on(kEnable).affects(0);
    qzo::test::Rule& call = server->on(block).hold();
    AnswerOutputLines(*server, {"一行目", "二行目"});
    server->clearLog();
    qzo::test::EscWhenHeld esc(&host->main, call);
    qzo::test::ScriptedResponder responder;
    runner->btnExecClick();
    esc.Stopped();
    EXPECT_EQ(runner->ExecStatus, qzo::plsql::TExecStatus::esEndError);
    EXPECT_EQ(responder.messages().size(), 0);
    EXPECT_EQ(ran(), (QStringList{kEnable, block, kSqlGetLine, kSqlGetLine, kSqlGetLine}));
    EXPECT_EQ(runner->txtOutput->Text(),
              QStringLiteral("【 実行後パラメータ値 】\nD : (null)\n\n【 DBMS_OUTPUT 値 】\n一行目\n二行目"));
}

// A DBMS_OUTPUT listing that ends early is not passed off as the whole output:
// the lines read are shown, then the failure is told (the user's Esc in the
// status bar), the run is not reported done, and the lines left in the buffer
// go with DBMS_OUTPUT, so that the next run does not list them as its own.
TEST_F(ExecProcTest, Run_OutputListingEndingEarlyIsToldAfterTheLinesRead) {
    answerArgs(procArgsSql("P"), {{1, "D", "VARCHAR2", "OUT"}});
    openRunner("P", otProcedure);
    ActivateMainWindow(host->main);
    const QString block = QStringLiteral("BEGIN\n  P\n  (\n    :0\n  );\nEND;");
    const QString output = QStringLiteral("【 実行後パラメータ値 】\nD : v\n\n【 DBMS_OUTPUT 値 】\nfirst");
    for (const bool fails : {true, false}) {
        SCOPED_TRACE(fails ? "GET_LINE fails" : "Esc stops GET_LINE");
        server->on(kEnable).affects(0);
        server->on(block).setsOut("0", Value("v"));
        qzo::test::Rule& lines = server->on(kSqlGetLine);
        lines.setsOut("LINE", Value("first")).setsOut("STATUS", Value(0)).then();
        if (fails)
            lines.fails(6502, QStringLiteral("ORA-06502: PL/SQL: numeric or value error"));
        else
            lines.hold();
        server->on(kDisable).affects(0);
        server->clearLog();
        host->status.clear();
        std::optional<qzo::test::EscWhenHeld> esc;
        if (!fails)
            esc.emplace(&host->main, lines);
        qzo::test::ScriptedResponder responder;
        QString outputAtBox;
        responder.atMessage = [&] { outputAtBox = runner->txtOutput->Text(); };
        if (fails)
            responder.answer(mb::IDOK);
        runner->btnExecClick();
        if (esc)
            esc->Stopped();
        EXPECT_EQ(lines.calls(), 2);
        EXPECT_EQ(runner->txtOutput->Text(), output);
        ASSERT_EQ(responder.messages().size(), fails ? 1 : 0);
        if (fails) {
            EXPECT_TRUE(responder.messages().first().text.contains(QStringLiteral("ORA-06502")))
                << responder.messages().first().text.toStdString();
            EXPECT_EQ(outputAtBox, output);
        } else {
            EXPECT_EQ(host->status, QStringLiteral("処理を中断しました。"));
        }
        EXPECT_EQ(ran(), (QStringList{kEnable, block, kSqlGetLine, kSqlGetLine, kDisable}));
        EXPECT_EQ(runner->ExecStatus, qzo::plsql::TExecStatus::esEndComplite);
    }
}

TEST_F(ExecProcTest, Run_DateAndTimestampResultsKeepTheirSecondsAndEveryFractionDigit) {
    answerArgs(procArgsSql("P"),
               {{1, "D", "DATE", "OUT"}, {2, "T", "TIMESTAMP", "OUT"}, {3, "U", "TIMESTAMP", "OUT"}});
    openRunner("P", otProcedure);
    const QString block = QStringLiteral("BEGIN\n  P\n  (\n    :0,\n    :1,\n    :2\n  );\nEND;");
    const QDate day(2026, 12, 19);
    server->on(block)
        .setsOut("0", Value(qzo::db::OraDateTime::fromParts(day, QTime(5, 6, 7))))
        .setsOut("1", Value(qzo::db::OraDateTime::fromParts(day, QTime(5, 6, 7), 123456789)))
        .setsOut("2", Value(qzo::db::OraDateTime::fromParts(day, QTime(5, 6, 7), 120000000)));
    runWithoutOutput(block);
    EXPECT_EQ(runner->txtOutput->Text(),
              QStringLiteral("【 実行後パラメータ値 】\nD : 2026/12/19 05:06:07\nT : 2026/12/19 "
                             "05:06:07.123456789\nU : 2026/12/19 05:06:07.120000\n\n【 DBMS_OUTPUT 値 】"));
}

// ---------------------------------------------------------------------------
// Catalog, layout

TEST_F(ExecProcTest, Service_ExecProcOpensTheRunner) {
    qzo::app::CatalogSnapshot snapshot;
    RegisterPlsql();
    answerArgs(procArgsSql("P"), {});
    qzo::app::catalog().Get<qzo::app::SvcExecProc>()(cw, QStringLiteral("SCOTT"), QStringLiteral("P"),
                                                     otProcedure);
    ASSERT_EQ(runners(), 1);
    auto* opened = qobject_cast<TfrmExecProc*>(host->area.subWindowList().last()->widget());
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->OwnerForm(), cw);
}

TEST_F(ExecProcTest, Layout_KeepsTheOutputHeight) {
    answerArgs(procArgsSql("P"), {});
    openRunner("P", otProcedure);
    host->area.show();
    QApplication::processEvents();
    const QList<int> sizes = runner->spl1->sizes();
    runner->spl1->setSizes({sizes.value(0) + sizes.value(1) - 123, 123});
    runner->SaveLayout();
    TqzRegistry& reg = qzRegistry();
    ASSERT_TRUE(reg.OpenKey(kQzRegKey + QStringLiteral("\\GUI\\EXECPROC"), false));
    EXPECT_EQ(reg.GetInteger(QStringLiteral("OutputHeight"), 0), 123);
    reg.WriteInteger(QStringLiteral("OutputHeight"), 150);
    reg.CloseKey();
    runner->LoadLayout();
    EXPECT_EQ(runner->spl1->sizes().value(1), 150);
}

// A second opening on the layout the first one stored keeps the parameter
// grid open: the output height read back can never take the whole window.
TEST_F(ExecProcTest, Layout_SecondOpeningOnAStoredLayoutKeepsTheParameterPaneOpen) {
    TqzRegistry& reg = qzRegistry();
    ASSERT_TRUE(reg.OpenKey(kQzRegKey + QStringLiteral("\\GUI\\EXECPROC"), true));
    reg.WriteInteger(QStringLiteral("Width"), 705);
    reg.WriteInteger(QStringLiteral("Height"), 505);
    reg.WriteInteger(QStringLiteral("OutputHeight"), 190);
    reg.CloseKey();
    for (int opening = 0; opening < 2; ++opening) {
        answerArgs(procArgsSql("P"), {});
        openRunner("P", otProcedure);
        host->area.show();
        QApplication::processEvents();
        EXPECT_GE(runner->spl1->sizes().value(0), 60) << opening;
        EXPECT_GE(runner->pnlParam->height(), 60) << opening;
        runner->SaveLayout();
        for (QMdiSubWindow* sub : host->area.subWindowList())
            if (sub->widget() == runner)
                sub->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
    // Even a stored height taller than the window leaves the grid its room.
    ASSERT_TRUE(reg.OpenKey(kQzRegKey + QStringLiteral("\\GUI\\EXECPROC"), true));
    reg.WriteInteger(QStringLiteral("OutputHeight"), 5000);
    reg.CloseKey();
    answerArgs(procArgsSql("P"), {});
    openRunner("P", otProcedure);
    host->area.show();
    QApplication::processEvents();
    EXPECT_GE(runner->spl1->sizes().value(0), 60);
}

TEST_F(ExecProcTest, DebugHooks_BlockWithItsErrorBindAndTheAbortedState) {
    answerArgs(procArgsSql("P"), {{1, "A", "NUMBER", "IN", 0, {}, {}, {}, "", "", "", "3"}});
    openRunner("P", otProcedure);
    EXPECT_FALSE(runner->BuildExecBlock(true));
    EXPECT_TRUE(runner->qryExec.SQL().contains(QStringLiteral(":QZ_DEBUG_ERROR := SQLERRM;")));
    qzo::db::Param* error = runner->qryExec.FindParam(QStringLiteral("QZ_DEBUG_ERROR"));
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->ParamType(), qzo::db::ParamDirection::Out);
    EXPECT_EQ(runner->qryExec.ParamByName(QStringLiteral("0")).Value(), Value::number("3"));
    qzo::plsql::IDebugRunOwner* owner = runner;
    owner->DebugAborted();
    EXPECT_EQ(runner->ExecStatus, qzo::plsql::TExecStatus::esEndComplite);
}
