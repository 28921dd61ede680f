// The program editor: how an action text is taken apart, what a stored
// program loads as, the argument rows each action lists, the row actions, and
// the create and alter blocks down to what reached the server.
#include "app/catalog.h"
#include "app/catalog_plan.h"
#include "app/object_types.h"
#include "controls/memo.h"
#include "job_editor_fixture.h"
#include "platform/application.h"
#include "scheduler/program_editor.h"
#include "scheduler/scheduler_registration.h"
#include "sql/editor_frame.h"

#include <QTabWidget>
#include <QTest>
#include <QToolBar>

using namespace qzo::app;

using namespace qzo::scheduler;
using qzo::test::FieldType;
namespace mb = qzo::platform::mb;

namespace {

class ProgramEditorTest : public test::JobEditorTest {
protected:
    struct Arg {
        QString name;
        QString type;
        qzo::db::Value def;
    };
    void SetUp() override {
        JobEditorTest::SetUp();
        // A package and procedure whose names need quotes: SCOTT."A.B"."C D".
        Probe(QStringLiteral("SELECT OBJECT_NAME FROM ALL_PROCEDURES WHERE OWNER = :SCHEMA AND OBJECT_NAME = "
                             ":OBJNM AND OBJECT_TYPE = 'PACKAGE'"),
              [](const qzo::test::Call& c) {
                  const QString n = test::BindOf(c, "SCHEMA") + "|" + test::BindOf(c, "OBJNM");
                  return n == "SCOTT|PKG" || n == "SCOTT|A.B";
              });
        Probe(QStringLiteral("SELECT OBJECT_NAME FROM ALL_PROCEDURES WHERE OWNER = :SCHEMA AND OBJECT_NAME = "
                             ":OBJNM AND PROCEDURE_NAME = :PRCNM AND OBJECT_TYPE = 'PACKAGE'"),
              [](const qzo::test::Call& c) {
                  const QString n = test::BindOf(c, "SCHEMA") + "|" + test::BindOf(c, "OBJNM") + "|" +
                                    test::BindOf(c, "PRCNM");
                  return n == "SCOTT|PKG|RUN" || n == "SCOTT|A.B|C D";
              });
        const QList<Arg> p3Args = {
            {"A", "NUMBER", "1"}, {"B", "VARCHAR2", "<NO VALUE>"}, {"C", "DATE", nullptr}};
        Program("P_P3", "STORED_PROCEDURE", "SCOTT.P3", "FALSE", p3Args);
        Program("P_P3EN", "STORED_PROCEDURE", "SCOTT.P3", "TRUE", p3Args);
        Program("P_P3N", "STORED_PROCEDURE", "SCOTT.P3", "FALSE");
        Program("P_PKG", "STORED_PROCEDURE", "PKG.RUN", "FALSE");
        Program("P_ODD", "SOMETHING_NEW", "HR.LOAD", "TRUE");
        Program("P_REM", "STORED_PROCEDURE", "HR.LOAD@FAR", "FALSE",
                {{"X", "VARCHAR2", "<NO VALUE>"}, {"Y", "NUMBER", "7"}});
        Program("P_BLK", "PLSQL_BLOCK", "BEGIN NULL; END;", "TRUE", {}, "c");
        Program("P_EXE", "EXECUTABLE", "/bin/true", "FALSE", {{"", "VARCHAR2", "-v"}});
        Program("P_EXE2", "EXECUTABLE", "/bin/true", "FALSE", {{"", "VARCHAR2", "a"}, {"", "VARCHAR2", "b"}});
    }

    // The program `name` exists with these columns and stored arguments.
    void Program(const QString& name, const QString& type, const QString& action, const QString& enabled,
                 const QList<Arg>& args = {}, const QString& comment = QString()) {
        Exists(QStringLiteral("FROM ALL_SCHEDULER_PROGRAMS WHERE"), name)
            .returns({{"OWNER", FieldType::Varchar2},
                      {"PROGRAM_NAME", FieldType::Varchar2},
                      {"PROGRAM_TYPE", FieldType::Varchar2},
                      {"PROGRAM_ACTION", FieldType::Varchar2},
                      {"NUMBER_OF_ARGUMENTS", FieldType::Number},
                      {"ENABLED", FieldType::Varchar2},
                      {"COMMENTS", FieldType::Varchar2}},
                     {{"SCOTT", name, type, action, int(args.size()), enabled,
                       comment.isEmpty() ? qzo::db::Value() : qzo::db::Value(comment)}});
        std::vector<qzo::test::Row> rows;
        int pos = 0;
        for (const Arg& a : args)
            rows.push_back({"SCOTT", name, a.name.isEmpty() ? qzo::db::Value() : qzo::db::Value(a.name),
                            ++pos, a.type, a.def});
        Exists(QStringLiteral("FROM ALL_SCHEDULER_PROGRAM_ARGS WHERE"), name)
            .returns({{"OWNER", FieldType::Varchar2},
                      {"PROGRAM_NAME", FieldType::Varchar2},
                      {"ARGUMENT_NAME", FieldType::Varchar2},
                      {"ARGUMENT_POSITION", FieldType::Number},
                      {"ARGUMENT_TYPE", FieldType::Varchar2},
                      {"DEFAULT_VALUE", FieldType::Varchar2}},
                     rows);
    }

    TfrmJobProgram* OpenProgram(const QString& name) {
        return TfrmJobProgram::Open(form.get(), QStringLiteral("SCOTT"), name);
    }
    static void ShowArguments(TfrmJobProgram* w) { w->pagObject->setCurrentWidget(w->tabArgument); }
    static void ShowDefinition(TfrmJobProgram* w) { w->pagObject->setCurrentWidget(w->tabDefine); }
    // The grid's data rows as "name|type|default"; the placeholder row gives none.
    static QStringList Rows(TfrmJobProgram* w) {
        QStringList rows;
        for (int r = 1; r < w->grdArgument->RowCount(); ++r) {
            if (r == 1 && w->grdArgument->isRowHidden(0))
                continue;
            rows << QStringList{w->grdArgument->Cells(0, r), w->grdArgument->Cells(1, r),
                                w->grdArgument->Cells(2, r)}
                        .join(QLatin1Char('|'));
        }
        return rows;
    }
    // Types into a cell as a user does, and leaves the cell.
    static void TypeCell(TfrmJobProgram* w, int col, int row, const QString& text) {
        qzo::controls::TqzStringGrid* g = w->grdArgument;
        g->setFocus();
        g->setCurrentCell(col, row);
        QTest::keyClick(g, text.at(0).toLatin1());
        if (g->Editing() && g->InplaceEditor()) {
            QTest::keyClicks(g->InplaceEditor(), text.mid(1));
            QTest::keyClick(g->InplaceEditor(), Qt::Key_Return);
        }
    }
    // Clicks the check box's indicator, at its left end.
    static void Tick(QWidget* box) {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    }
    static void Click(TfrmJobProgram* w, QAction* action) {
        QTest::mouseClick(w->tolInsDel->widgetForAction(action), Qt::LeftButton);
    }

    // The calls of a compile's block on SCOTT.name.
    static QStringList Drop(const QString& name, int pos) {
        return {"DBMS_SCHEDULER.DROP_PROGRAM_ARGUMENT(", " PROGRAM_NAME      =>  'SCOTT." + name + "'",
                ",ARGUMENT_POSITION =>  " + QString::number(pos), ");"};
    }
    static QStringList Define(const QString& name, const QString& argName, int pos, const QString& type,
                              const QString& def = QString()) {
        QStringList l = {
            "DBMS_SCHEDULER.DEFINE_PROGRAM_ARGUMENT(", " PROGRAM_NAME      =>  'SCOTT." + name + "'",
            ",ARGUMENT_NAME     =>  " + (argName.isEmpty() ? QStringLiteral("NULL") : argName),
            ",ARGUMENT_POSITION =>  " + QString::number(pos), ",ARGUMENT_TYPE     =>  '" + type + "'"};
        if (!def.isEmpty())
            l << ",DEFAULT_VALUE     =>  '" + def + "'";
        return l << ",OUT_ARGUMENT      =>  FALSE"
                 << ");";
    }
};

}  // namespace

TEST_F(ProgramEditorTest, DelimitedActionsSplitAtDotsAndBlanksWithQuotesGrouping) {
    const std::vector<std::pair<QString, QStringList>> cases = {
        {"PKG.RUN", {"PKG", "RUN"}},
        {"SCOTT.PKG.RUN.X", {"SCOTT", "PKG", "RUN", "X"}},
        {"  HR LOAD ", {"HR", "LOAD"}},
        {"HR . LOAD", {"HR", "LOAD"}},
        {"\"MY SCHEMA\".\"A.B\".\"C \"\"D\"\"\"", {"MY SCHEMA", "A.B", "C \"D\""}},
        {".LOAD", {"", "LOAD"}},
        {"HR.", {"HR", ""}},
        {"", {}},
    };
    for (const auto& [action, parts] : cases)
        EXPECT_EQ(SplitDelimitedAction(action), parts) << action.toStdString();
}

TEST_F(ProgramEditorTest, SplitProcedureActionProbesUserPackageAndProcedureButNoChain) {
    TfrmJobProgram* w = OpenProgram(QString());
    struct Case {
        QString action;
        QString found;  // schema|package|object, empty when nothing was found
        int probes;
    };
    const std::vector<Case> cases = {
        {"PKG.RUN", "SCOTT|PKG|RUN", 3},
        {"HR.LOAD", "HR||LOAD", 3},
        {"SCOTT.PKG.RUN", "SCOTT|PKG|RUN", 3},
        {"HR LOAD", "HR||LOAD", 3},
        {"\"SCOTT\".\"A.B\".\"C D\"", "SCOTT|A.B|C D", 3},
        {"HR.LOAD@FAR", "", 3},
        {".LOAD", "", 0},
    };
    for (const Case& c : cases) {
        server.clearLog();
        const TProcedureName n = w->SplitProcedureAction(c.action);
        int probes = 0;
        for (const qzo::test::LogEntry& e : server.log())
            if (e.kind == qzo::test::LogEntry::Kind::Execute) {
                ++probes;
                EXPECT_FALSE(e.sql.contains(QLatin1String("ALL_SCHEDULER_CHAINS"))) << c.action.toStdString();
            }
        EXPECT_EQ(probes, c.probes) << c.action.toStdString();
        EXPECT_EQ(n.found, !c.found.isEmpty()) << c.action.toStdString();
        EXPECT_EQ(n.found ? n.schema + "|" + n.package + "|" + n.object : QString(), c.found)
            << c.action.toStdString();
    }
}

TEST_F(ProgramEditorTest, StoredProgramsLoadByTypeActionAndFlags) {
    struct Case {
        const char* name;
        QString type, radio, schema, package, object, remote, sql;
        bool enabled;
        QStringList rows;
    };
    const std::vector<Case> cases = {
        {"P_PKG", "STORED_PROCEDURE", "rdoPackage", "SCOTT", "PKG", "RUN", "", "", false, {"X|NUMBER|"}},
        {"P_ODD", "STORED_PROCEDURE", "rdoProcedure", "HR", "", "LOAD", "", "", true, {}},
        {"P_REM",
         "STORED_PROCEDURE",
         "rdoRemote",
         "",
         "",
         "",
         "HR.LOAD@FAR",
         "",
         false,
         {"X|VARCHAR2|", "Y|NUMBER|7"}},
        {"P_P3",
         "STORED_PROCEDURE",
         "rdoProcedure",
         "SCOTT",
         "",
         "P3",
         "",
         "",
         false,
         {"A|NUMBER|1", "B|VARCHAR2|", "C|DATE|"}},
        {"P_P3N",
         "STORED_PROCEDURE",
         "rdoProcedure",
         "SCOTT",
         "",
         "P3",
         "",
         "",
         false,
         {"A|NUMBER|", "B|VARCHAR2|", "C|DATE|"}},
        {"P_BLK", "PLSQL_BLOCK", "rdoProcedure", "", "", "", "", "BEGIN NULL; END;", true, {}},
    };
    for (const Case& c : cases) {
        TfrmJobProgram* w = OpenProgram(QLatin1String(c.name));
        ASSERT_NE(w, nullptr) << c.name;
        EXPECT_EQ(w->cmbType->Text(), c.type) << c.name;
        for (QRadioButton* r : {w->rdoProcedure, w->rdoPackage, w->rdoRemote})
            EXPECT_EQ(r->isChecked(), r->objectName() == c.radio) << c.name;
        EXPECT_EQ(w->cmbObjSchema->Text(), c.schema) << c.name;
        EXPECT_EQ(w->cmbObjPackage->Text(), c.package) << c.name;
        EXPECT_EQ(w->cmbObjObject->Text(), c.object) << c.name;
        EXPECT_EQ(w->txtRemote->text(), c.remote) << c.name;
        EXPECT_EQ(w->fraPLSQL->txtSQL->Text(), c.sql) << c.name;
        EXPECT_EQ(w->chkEnabled->isChecked(), c.enabled) << c.name;
        EXPECT_EQ(w->pnlRemoto->isVisibleTo(w), c.radio == "rdoRemote") << c.name;
        EXPECT_EQ(w->pnlPLSQL->isVisibleTo(w), c.type == "PLSQL_BLOCK") << c.name;
        EXPECT_EQ(Rows(w), c.rows) << c.name;
        // The definition page is the one shown, nothing typed.
        EXPECT_EQ(w->pagObject->currentWidget(), w->tabDefine) << c.name;
        EXPECT_FALSE(w->Modified()) << c.name;
    }
    TfrmJobProgram* blk = OpenProgram(QStringLiteral("P_BLK"));
    EXPECT_EQ(blk->txtComment->text(), QStringLiteral("c"));
    EXPECT_EQ(blk->windowTitle(), QStringLiteral("PROGRAM - SCOTT.P_BLK @ ORCL"));
    EXPECT_EQ(blk->ObjType(), otProgram);

    TfrmJobProgram* fresh = OpenProgram(QString());
    EXPECT_EQ(fresh->windowTitle(), QStringLiteral("PROGRAM - 新規"));
    EXPECT_EQ(fresh->cmbType->Text(), QStringLiteral("PLSQL_BLOCK"));
    EXPECT_EQ(fresh->cmbType->count(), 6);
    EXPECT_TRUE(fresh->rdoProcedure->isChecked());
    EXPECT_TRUE(fresh->grdArgument->isRowHidden(0));

    // A program gone meanwhile opens no window.
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    EXPECT_THROW(OpenProgram(QStringLiteral("GONE")), qzo::platform::EAbort);
    EXPECT_EQ(responder.messages().last().text, QStringLiteral("定義情報を読み込めませんでした。"));
}

TEST_F(ProgramEditorTest, ArgumentHeaderAndRowsFollowTheActionAcrossPageChanges) {
    TfrmJobProgram* w = OpenProgram(QStringLiteral("P_P3"));
    ShowArguments(w);
    EXPECT_TRUE(w->pnlArgProcedure->isVisibleTo(w));
    EXPECT_EQ(w->txtArgObjSchema->text(), QStringLiteral("SCOTT"));
    EXPECT_EQ(w->txtArgObjObject->text(), QStringLiteral("P3"));
    EXPECT_FALSE(w->txtArgObjPackage->isVisibleTo(w));
    EXPECT_FALSE(w->tolInsDel->isVisibleTo(w));

    // Another procedure: its declared parameters with empty defaults.
    ShowDefinition(w);
    QTest::mouseClick(w->rdoPackage, Qt::LeftButton);
    w->cmbObjPackage->setText(QStringLiteral("PKG"));
    w->cmbObjObject->setText(QStringLiteral("RUN"));
    ShowArguments(w);
    EXPECT_EQ(Rows(w), QStringList{"X|NUMBER|"});
    EXPECT_TRUE(w->txtArgObjPackage->isVisibleTo(w));
    EXPECT_EQ(w->txtArgObjPackage->text(), QStringLiteral("PKG"));
    EXPECT_TRUE(w->Modified());

    // The loaded procedure again: the stored arguments, defaults included.
    ShowDefinition(w);
    QTest::mouseClick(w->rdoProcedure, Qt::LeftButton);
    w->cmbObjPackage->setText(QString());
    w->cmbObjObject->setText(QStringLiteral("P3"));
    ShowArguments(w);
    EXPECT_EQ(Rows(w), (QStringList{"A|NUMBER|1", "B|VARCHAR2|", "C|DATE|"}));

    // A page change without a changed action keeps what was typed.
    TypeCell(w, 2, 3, QStringLiteral("z"));
    ShowDefinition(w);
    ShowArguments(w);
    EXPECT_EQ(Rows(w).last(), QStringLiteral("C|DATE|z"));

    // The remote action's rows belong to its own text only.
    TfrmJobProgram* rem = OpenProgram(QStringLiteral("P_REM"));
    rem->txtRemote->setText(QStringLiteral("HR.LOAD@NEAR"));
    ShowArguments(rem);
    EXPECT_EQ(Rows(rem), QStringList{});
    EXPECT_EQ(rem->txtArgRemote->text(), QStringLiteral("HR.LOAD@NEAR"));
    EXPECT_EQ(rem->tolInsDel->parentWidget(), rem->pnlArgRemoto);
    ShowDefinition(rem);
    rem->txtRemote->setText(QStringLiteral("HR.LOAD@FAR"));
    ShowArguments(rem);
    EXPECT_EQ(Rows(rem), (QStringList{"X|VARCHAR2|", "Y|NUMBER|7"}));

    // Block types: no rows, no header, no tool bar; the grid is read-only.
    ShowDefinition(rem);
    rem->cmbType->setText(QStringLiteral("SQL_SCRIPT"));
    ShowArguments(rem);
    EXPECT_EQ(Rows(rem), QStringList{});
    EXPECT_FALSE(rem->tolInsDel->isVisibleTo(rem));
    EXPECT_FALSE(rem->grdArgument->Editing());
}

TEST_F(ProgramEditorTest, RowActionsByKeysAndButtons) {
    TfrmJobProgram* w = OpenProgram(QStringLiteral("P_EXE2"));
    ShowArguments(w);
    EXPECT_EQ(w->tolInsDel->parentWidget(), w->pnlArgExecutable);
    EXPECT_TRUE(w->tolInsDel->isVisibleTo(w));
    w->grdArgument->setFocus();
    QTest::keyClick(w->grdArgument, Qt::Key_Down);
    EXPECT_EQ(w->grdArgument->Row(), 2);
    Click(w, w->actArgUp);
    EXPECT_EQ(Rows(w), (QStringList{"|VARCHAR2|b", "|VARCHAR2|a"}));
    EXPECT_TRUE(w->Modified());
    Click(w, w->actArgDown);
    Click(w, w->actArgInsert);
    EXPECT_EQ(Rows(w), (QStringList{"|VARCHAR2|a", "||", "|VARCHAR2|b"}));
    // Every column of a user's row can be typed.
    TypeCell(w, 1, 2, QStringLiteral("NUMBER"));
    EXPECT_EQ(w->grdArgument->Cells(1, 2), QStringLiteral("NUMBER"));

    // The only row deleted: a change when a cell held text, none when empty.
    TfrmJobProgram* one = OpenProgram(QStringLiteral("P_EXE"));
    ShowArguments(one);
    Click(one, one->actArgDelete);
    EXPECT_TRUE(one->grdArgument->isRowHidden(0));
    EXPECT_TRUE(one->Modified());
    TfrmJobProgram* rem = OpenProgram(QStringLiteral("P_REM"));
    rem->cmbType->setText(QStringLiteral("EXECUTABLE"));
    rem->txtFile->setText(QStringLiteral("/bin/false"));
    ShowArguments(rem);
    rem->SetModified(false);
    Click(rem, rem->actArgInsert);
    EXPECT_EQ(Rows(rem), QStringList{"||"});
    Click(rem, rem->actArgDelete);
    EXPECT_TRUE(rem->grdArgument->isRowHidden(0));
    EXPECT_FALSE(rem->Modified());

    // A declared parameter's data type stays the procedure's; its name and
    // default can be typed.
    TfrmJobProgram* p3 = OpenProgram(QStringLiteral("P_P3"));
    ShowArguments(p3);
    TypeCell(p3, 1, 1, QStringLiteral("CLOB"));
    EXPECT_EQ(p3->grdArgument->Cells(1, 1), QStringLiteral("NUMBER"));
    EXPECT_FALSE(p3->Modified());
    TypeCell(p3, 0, 1, QStringLiteral("Q"));
    EXPECT_EQ(p3->grdArgument->Cells(0, 1), QStringLiteral("Q"));
    EXPECT_TRUE(p3->Modified());
}

TEST_F(ProgramEditorTest, NewProgramsAreCreatedDisabledThenDefinedThenEnabled) {
    TfrmJobProgram* w = OpenProgram(QString());
    w->txtName->setText(QStringLiteral("PN"));
    w->cmbType->setText(QStringLiteral("STORED_PROCEDURE"));
    w->cmbObjSchema->setText(QStringLiteral("SCOTT"));
    w->cmbObjObject->setText(QStringLiteral("P3"));
    Tick(w->chkEnabled);
    w->txtComment->setText(QStringLiteral("it's"));
    ShowArguments(w);
    TypeCell(w, 2, 2, QStringLiteral("x"));
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    w->Compile();
    ASSERT_EQ(Changes().size(), 1);
    const QStringList create = {"DBMS_SCHEDULER.CREATE_PROGRAM(",
                                " program_name        => 'SCOTT.PN'",
                                ",program_type        => 'STORED_PROCEDURE'",
                                ",program_action      => 'SCOTT.P3'",
                                ",number_of_arguments => 3",
                                ",enabled             => FALSE",
                                ",comments            => 'it''s'",
                                ");"};
    EXPECT_EQ(BlockLines(Changes().at(0)),
              Block(create + Define("PN", "'A'", 1, "NUMBER") + Define("PN", "'B'", 2, "VARCHAR2", "x") +
                    Define("PN", "'C'", 3, "DATE") + Enable("ENABLE", "PN")));

    // An executable's rows: an empty row is no argument and the positions
    // close the gap; an empty name is NULL.
    server.clearLog();
    TfrmJobProgram* exe = OpenProgram(QString());
    exe->txtName->setText(QStringLiteral("PE"));
    exe->cmbType->setText(QStringLiteral("EXECUTABLE"));
    exe->txtFile->setText(QStringLiteral("/bin/true"));
    ShowArguments(exe);
    Click(exe, exe->actArgInsert);
    TypeCell(exe, 1, 1, QStringLiteral("VARCHAR2"));
    Click(exe, exe->actArgInsert);
    Click(exe, exe->actArgInsert);
    exe->grdArgument->setCurrentCell(0, 1);
    TypeCell(exe, 0, 1, QStringLiteral("N"));
    TypeCell(exe, 1, 1, QStringLiteral("DATE"));
    EXPECT_EQ(Rows(exe), (QStringList{"N|DATE|", "||", "|VARCHAR2|"}));
    responder.answer(mb::IDOK);
    exe->Compile();
    ASSERT_EQ(Changes().size(), 1);
    EXPECT_EQ(BlockLines(Changes().at(0)),
              Block(QStringList{"DBMS_SCHEDULER.CREATE_PROGRAM(", " program_name        => 'SCOTT.PE'",
                                ",program_type        => 'EXECUTABLE'", ",program_action      => '/bin/true'",
                                ",number_of_arguments => 2", ",enabled             => FALSE", ");"} +
                    Define("PE", "'N'", 1, "DATE") + Define("PE", "", 2, "VARCHAR2")));

    // A refused create leaves the window new with what was typed.
    server.onFragment(QStringLiteral("CREATE_PROGRAM"))
        .fails(27477, QStringLiteral("ORA-27477: already exists"));
    TfrmJobProgram* dup = OpenProgram(QString());
    dup->txtName->setText(QStringLiteral("PD"));
    dup->fraPLSQL->txtSQL->SetText(QStringLiteral("NULL;"));
    dup->Compile();
    EXPECT_TRUE(dup->IsNew());
    EXPECT_TRUE(dup->Modified());
    EXPECT_EQ(dup->fraPLSQL->txtSQL->Text(), QStringLiteral("NULL;"));
}

TEST_F(ProgramEditorTest, ChangesGiveTheirAttributeAndArgumentCalls) {
    const auto set = [](const QString& name, const char* attribute, const QString& value) {
        return Set(name, attribute, value);
    };
    struct Case {
        const char* name;
        QString program;
        std::function<void(TfrmJobProgram*)> edit;
        QStringList calls;
    };
    const std::vector<Case> cases = {
        {"procedure to block, compiled on the definition page", "P_P3",
         [](TfrmJobProgram* w) {
             w->cmbType->setText(QStringLiteral("PLSQL_BLOCK"));
             w->fraPLSQL->txtSQL->SetText(QStringLiteral("NULL;"));
         },
         Drop("P_P3", 1) + Drop("P_P3", 2) + Drop("P_P3", 3) + set("P_P3", "PROGRAM_TYPE", "'PLSQL_BLOCK'") +
             (QStringList{"DBMS_SCHEDULER.SET_ATTRIBUTE(", " NAME      =>  'SCOTT.P_P3'",
                          ",ATTRIBUTE =>  'PROGRAM_ACTION'", ",VALUE     =>  'NULL;", "'", ");"}) +
             set("P_P3", "NUMBER_OF_ARGUMENTS", "0")},
        {"the only executable row deleted", "P_EXE",
         [this](TfrmJobProgram* w) {
             ShowArguments(w);
             Click(w, w->actArgDelete);
         },
         Drop("P_EXE", 1) + set("P_EXE", "NUMBER_OF_ARGUMENTS", "0")},
        {"one default edited", "P_P3",
         [this](TfrmJobProgram* w) {
             ShowArguments(w);
             TypeCell(w, 2, 2, QStringLiteral("v"));
         },
         Define("P_P3", "'A'", 1, "NUMBER", "1") + Define("P_P3", "'B'", 2, "VARCHAR2", "v") +
             Define("P_P3", "'C'", 3, "DATE")},
        {"no stored argument", "P_P3N", [](TfrmJobProgram*) {},
         set("P_P3N", "NUMBER_OF_ARGUMENTS", "3") + Define("P_P3N", "'A'", 1, "NUMBER") +
             Define("P_P3N", "'B'", 2, "VARCHAR2") + Define("P_P3N", "'C'", 3, "DATE")},
        {"enabled program's comment", "P_P3EN",
         [](TfrmJobProgram* w) { w->txtComment->setText(QStringLiteral("n")); },
         Enable("DISABLE", "P_P3EN") + set("P_P3EN", "COMMENTS", "'n'") + Enable("ENABLE", "P_P3EN")},
        {"disabled alone", "P_P3EN", [](TfrmJobProgram* w) { Tick(w->chkEnabled); },
         Enable("DISABLE", "P_P3EN")},
        {"an executable row added", "P_EXE",
         [this](TfrmJobProgram* w) {
             ShowArguments(w);
             Click(w, w->actArgInsert);
             TypeCell(w, 1, 1, QStringLiteral("NUMBER"));
         },
         // The definition at position 1 replaces the old argument there: no drop
         // that a refused definition could leave behind.
         set("P_EXE", "NUMBER_OF_ARGUMENTS", "2") + Define("P_EXE", "", 1, "NUMBER") +
             Define("P_EXE", "", 2, "VARCHAR2", "-v")},
    };
    for (const Case& c : cases) {
        TfrmJobProgram* w = OpenProgram(c.program);
        server.clearLog();
        c.edit(w);
        w->Compile();
        ASSERT_EQ(Changes().size(), 1) << c.name;
        EXPECT_EQ(BlockLines(Changes().at(0)), Block(c.calls)) << c.name;
        // The program is read again: its values become the baselines.
        EXPECT_FALSE(w->Modified()) << c.name;
        EXPECT_TRUE(!server.statements().filter(QStringLiteral("ALL_SCHEDULER_PROGRAMS")).isEmpty())
            << c.name;
        w->close();
    }

    // Edits that restore every value: nothing to do, and the program is read again.
    TfrmJobProgram* w = OpenProgram(QStringLiteral("P_P3EN"));
    w->txtComment->setText(QStringLiteral("n"));
    w->txtComment->setText(QString());
    Tick(w->chkEnabled);
    Tick(w->chkEnabled);
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    server.clearLog();
    w->Compile();
    EXPECT_EQ(responder.messages().last().text, QStringLiteral("変更箇所が見つかりませんでした。"));
    EXPECT_TRUE(Changes().isEmpty());
    EXPECT_TRUE(!server.statements().filter(QStringLiteral("ALL_SCHEDULER_PROGRAMS")).isEmpty());

    // A failed run keeps what was typed. Each call commits: the enabled program
    // the run disabled first is enabled again, and when that fails too the
    // user is told it stays disabled.
    TfrmJobProgram* failing = OpenProgram(QStringLiteral("P_BLK"));
    server.onFragment(QStringLiteral("DBMS_SCHEDULER.SET_ATTRIBUTE"))
        .fails(27476, "ORA-27476: does not exist");
    const QString enable =
        QStringLiteral("BEGIN DBMS_SCHEDULER.ENABLE(\r\n name             => 'SCOTT.P_BLK'\r\n);\r\n END;");
    for (const bool enableRefused : {false, true}) {
        if (enableRefused)
            server.onFragment(enable).fails(27479, QStringLiteral("ORA-27479"));
        qzo::test::ScriptedResponder refused;
        if (enableRefused)
            refused.answer(mb::IDOK);
        server.clearLog();
        failing->txtComment->setText(enableRefused ? QStringLiteral("y") : QStringLiteral("x"));
        failing->Compile();
        EXPECT_TRUE(failing->Modified());
        EXPECT_EQ(failing->txtComment->text(), enableRefused ? QStringLiteral("y") : QStringLiteral("x"));
        ASSERT_EQ(Changes().size(), 2) << enableRefused;
        EXPECT_TRUE(Changes().at(0).contains(QLatin1String("DBMS_SCHEDULER.DISABLE(")));
        EXPECT_EQ(Changes().at(1), enable);
        ASSERT_EQ(refused.messages().size(), enableRefused ? 1 : 0);
        if (enableRefused) {
            EXPECT_TRUE(refused.messages().at(0).text.startsWith(
                QStringLiteral("変更に失敗したため無効にしたオブジェクトを、有効に戻せませんでした。")));
        }
    }
}

TEST_F(ProgramEditorTest, ChecksShowTheDefinitionPageWithTheirInput) {
    TfrmJobProgram* w = OpenProgram(QString());
    qzo::test::ScriptedResponder responder;
    struct Case {
        std::function<void()> edit;
        QString message;
        QWidget* focus;
    };
    const std::vector<Case> cases = {
        {[] {}, "名前を入力して下さい。", w->txtName},
        {[&] {
             w->txtName->setText(QStringLiteral("P1"));
             w->cmbType->setText(QStringLiteral("BACKUP_SCRIPT"));
             w->fraPLSQL->txtSQL->SetText(QStringLiteral("  "));
         },
         "PL/SQLブロックを入力して下さい。", w->fraPLSQL->txtSQL},
        {[&] { w->cmbType->setText(QStringLiteral("STORED_PROCEDURE")); },
         "プロシージャのスキーマ名を入力して下さい。", w->cmbObjSchema},
        {[&] { w->cmbObjSchema->setText(QStringLiteral("SCOTT")); }, "プロシージャ名を入力して下さい。",
         w->cmbObjObject},
        {[&] { QTest::mouseClick(w->rdoPackage, Qt::LeftButton); }, "パッケージ名を入力して下さい。",
         w->cmbObjPackage},
        {[&] {
             QTest::mouseClick(w->rdoRemote, Qt::LeftButton);
             ShowArguments(w);
         },
         "リモート・ストアド・プロシージャ名を入力して下さい。", w->txtRemote},
        {[&] { w->cmbType->setText(QStringLiteral("EXECUTABLE")); }, "ファイル名を入力して下さい。",
         w->txtFile},
    };
    for (const Case& c : cases) {
        c.edit();
        responder.answer(mb::IDOK);
        EXPECT_THROW(w->Compile(), qzo::platform::EAbort);
        EXPECT_EQ(responder.messages().last().text, c.message);
        EXPECT_EQ(responder.messages().last().icon(), mb::ICONWARNING);
        EXPECT_EQ(w->focusWidget(), c.focus) << c.message.toStdString();
        EXPECT_EQ(w->pagObject->currentWidget(), w->tabDefine) << c.message.toStdString();
    }
    EXPECT_TRUE(Changes().isEmpty());
}

TEST_F(ProgramEditorTest, DeleteAsksWithForceAndTheCatalogOpensCode162) {
    TfrmJobProgram* w = OpenProgram(QStringLiteral("P_BLK"));
    qzo::test::ScriptedResponder responder;
    AnswerChecks(responder, mb::IDYES, {true});
    responder.answer(mb::IDOK);
    server.clearLog();
    w->actDeleteExecute();
    EXPECT_EQ(asked, QStringLiteral("プログラムを削除しますか？"));
    EXPECT_EQ(boxes, QStringList{"FORCE オプション"});
    ASSERT_EQ(Changes().size(), 1);
    EXPECT_EQ(
        Changes().at(0).simplified(),
        QStringLiteral("BEGIN DBMS_SCHEDULER.DROP_PROGRAM( program_name => 'SCOTT.P_BLK' ,force => TRUE "
                       "); END;"));
    EXPECT_EQ(responder.messages().last().text, QStringLiteral("プログラムが削除されました。"));

    qzo::app::RegisterPlanned();
    RegisterScheduler();
    qzo::app::TOpenRequest request;
    request.objectType = otProgram;
    request.schema = QStringLiteral("SCOTT");
    request.objectName = QStringLiteral("P_PKG");
    QWidget* opened = qzo::app::catalog().OpenObject(form.get(), request);
    EXPECT_NE(qobject_cast<TfrmJobProgram*>(opened), nullptr);
}
