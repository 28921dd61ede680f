// The job editor's argument page and compile: the rows each action lists, the
// row actions, the create block of each form and the alter blocks a change
// gives, down to what reached the server.
#include "controls/memo.h"
#include "job_editor_fixture.h"
#include "platform/application.h"
#include "sql/editor_frame.h"

#include <QTabWidget>
#include <QTest>
#include <QToolBar>

using namespace qzo::scheduler;
using qzo::test::FieldType;
namespace mb = qzo::platform::mb;

namespace {

// Puts jobs with different argument states on the scripted server and drives the editor through
// its widgets, with mouse and key events where the input path matters. A compile test opens an
// editor, edits it, calls Compile() and compares the block in Changes() with the expected call
// lines. The log is cleared before a compile whose blocks are counted, so that earlier statements
// do not count.
class JobCompileTest : public test::JobEditorTest {
protected:
    void SetUp() override {
        JobEditorTest::SetUp();
        // Four jobs share this row and differ only in their stored values: positions 1 and 2,
        // none, 1 to 3, and 1 and 3. The parameter count stays three, so a difference in rows or
        // calls comes from the stored values.
        const JobRow p3 = {
            {"JOB_TYPE", "STORED_PROCEDURE"}, {"JOB_ACTION", "SCOTT.P3"}, {"NUMBER_OF_ARGUMENTS", 3}};
        Job("J_P3", p3, {{1, "v1"}, {2, "v2"}});
        Job("J_P3N", p3);
        Job("J_P3F", p3, {{1, "v1"}, {2, "v2"}, {3, "v3"}});
        Job("J_GAP", p3, {{1, "v1"}, {3, "v3"}});
        // A job that runs a named program holds no type, action or argument count itself, hence
        // the nulls. A change to another action therefore cannot take the number of arguments to
        // reset from the job row.
        const JobRow pg = {{"JOB_TYPE", nullptr},
                           {"JOB_ACTION", nullptr},
                           {"PROGRAM_OWNER", "SCOTT"},
                           {"PROGRAM_NAME", "PG"},
                           {"NUMBER_OF_ARGUMENTS", nullptr}};
        // The longer form gives position, value, name, type and default. The grid shows this
        // argument as P1|NUMBER|10|5, so the default 10 stands before the value 5.
        Job("J_PG", pg, {{1, "5", "P1", "NUMBER", "10"}});
        Job("J_PGN", pg);
        Job("J_REM",
            {{"JOB_TYPE", "STORED_PROCEDURE"}, {"JOB_ACTION", "HR.LOAD@FAR"}, {"NUMBER_OF_ARGUMENTS", 2}},
            {{1, "a"}, {2, "b"}});
        const JobRow exe = {{"JOB_TYPE", "EXECUTABLE"}, {"JOB_ACTION", "/bin/true"}};
        Job("J_EXE", exe);
        Job("J_EXE2", exe, {{1, "a"}, {2, "b"}});
    }
    // Leaving and entering this page is what brings the grid in line with an edited action. A test
    // that changes the action or types a value has to come through here first.
    void ShowArguments(TfrmJob* w) { w->pagObject->setCurrentWidget(w->tabArgument); }
    void ShowDefinition(TfrmJob* w) { w->pagObject->setCurrentWidget(w->tabDefine); }
    // Types a value into a row's value cell as a user does, and leaves the cell.
    static void TypeValue(TfrmJob* w, int row, const QString& text) {
        qzo::controls::TqzStringGrid* g = w->grdArgument;
        g->setFocus();
        // Grid rows count the heading as row 0, so row 1 is the first argument. The isRowHidden(0)
        // checks use the view's own numbering, where 0 is that same first argument row.
        g->setCurrentCell(w->L_iGridColValue, row);
        // The first key goes to the grid, which opens the cell's editor with it; the rest goes to
        // that editor. For "vX" the grid gets v and the editor gets X. The text must not be empty,
        // and its first character must be Latin-1.
        QTest::keyClick(g, text.at(0).toLatin1());
        QTest::keyClicks(g->InplaceEditor(), text.mid(1));
        QTest::keyClick(g->InplaceEditor(), Qt::Key_Return);
    }
    // Goes through the toolbar button instead of triggering the action, so a disabled button would
    // swallow the click just as it does for a user. The action must be on this toolbar, as
    // widgetForAction gives null otherwise.
    static void Click(TfrmJob* w, QAction* action) {
        QTest::mouseClick(w->tolInsDel->widgetForAction(action), Qt::LeftButton);
    }
    // The create of a new job meets no job on the scripted server when it reloads.
    void CompileNew(TfrmJob* w) {
        // The answer has to be queued before Compile(), because the message comes up inside that
        // call.
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDOK);
        w->Compile();
    }
};

}  // namespace

// GridRows joins a row's cells with bars. A local procedure gives name, type and value, a named
// program puts the default before the value, and remote procedures and executables have the value
// alone.
TEST_F(JobCompileTest, TheArgumentRowsFollowTheAction) {
    struct Case {
        const char* name;
        // A function rather than an open editor, so that a case's editor is opened in its turn in
        // the loop and not while the table is being built.
        std::function<TfrmJob*()> open;
        QStringList rows;
        bool placeholder;
    };
    // The type is set before fill runs, since the inputs that fill uses depend on it, and the page
    // is shown last so that the rows are built from the finished action. The inner lambda copies
    // type and fill because it runs after newJob has returned.
    const auto newJob = [this](const char* type, std::function<void(TfrmJob*)> fill) {
        return [this, type, fill] {
            TfrmJob* w = Open(QString());
            w->cmbType->setText(QLatin1String(type));
            fill(w);
            ShowArguments(w);
            return w;
        };
    };
    // No page change here: a stored job's rows are expected to be in the grid as soon as the
    // editor is open.
    const auto existing = [this](const char* name) {
        return [this, name] { return Open(QLatin1String(name)); };
    };
    // Stored values win over declared parameters: J_P3 has three parameters but lists its two
    // stored values, while J_P3N, with none stored, lists all three parameters. Rows follow the
    // stored values and not their positions, so J_GAP shows the value of position 3 on its second
    // row, without a name. An executable without values keeps one visible empty row, whereas a
    // block has just the hidden placeholder.
    const std::vector<Case> cases = {
        {"new procedure job",
         newJob("STORED_PROCEDURE",
                [](TfrmJob* w) {
                    w->cmbObjSchema->setText(QStringLiteral("SCOTT"));
                    w->cmbObjObject->setText(QStringLiteral("P3"));
                }),
         {"A|NUMBER|", "B|VARCHAR2|", "C|DATE|"},
         false},
        {"new package procedure job",
         newJob("STORED_PROCEDURE",
                [](TfrmJob* w) {
                    QTest::mouseClick(w->rdoPackage, Qt::LeftButton);
                    w->cmbObjSchema->setText(QStringLiteral("SCOTT"));
                    w->cmbObjPackage->setText(QStringLiteral("PKG"));
                    w->cmbObjObject->setText(QStringLiteral("RUN"));
                }),
         {"X|NUMBER|"},
         false},
        {"stored values 1 and 2 of three parameters",
         existing("J_P3"),
         {"A|NUMBER|v1", "B|VARCHAR2|v2"},
         false},
        {"no stored value", existing("J_P3N"), {"A|NUMBER|", "B|VARCHAR2|", "C|DATE|"}, false},
        {"a gap in the stored positions", existing("J_GAP"), {"A|NUMBER|v1", "|VARCHAR2|v3"}, false},
        {"named program with a value", existing("J_PG"), {"P1|NUMBER|10|5"}, false},
        {"named program without values", existing("J_PGN"), {"P1|NUMBER|10|", "P2|VARCHAR2||"}, false},
        {"remote procedure", existing("J_REM"), {"a", "b"}, false},
        {"executable without values", existing("J_EXE"), {""}, false},
        {"block", newJob("PLSQL_BLOCK", [](TfrmJob*) {}), {"|||"}, true},
    };
    for (const Case& c : cases) {
        TfrmJob* w = c.open();
        EXPECT_EQ(GridRows(w), c.rows) << c.name;
        EXPECT_EQ(w->grdArgument->isRowHidden(0), c.placeholder) << c.name;
        // A new job is exempt because the case itself has typed into its inputs. The grid check
        // below has no such exemption: listing rows must not count as an edit for new or stored
        // jobs.
        EXPECT_FALSE(w->Modified() && !w->IsNew()) << c.name;
        EXPECT_FALSE(w->grdArgument->IsChanged()) << c.name;
    }
    // Function results (position 0) are never asked for.
    const auto declared = server.lastStatement(QStringLiteral("INNER JOIN ALL_ARGUMENTS"));
    ASSERT_TRUE(declared);
    // The fragment is compared literally, spaces included, so realigning the statement's columns
    // breaks this check as well as a changed condition.
    EXPECT_TRUE(declared->sql.contains(QLatin1String("WHERE  TARG.POSITION           > 0")));
    // The package's procedure is asked for by name.
    const auto detail = server.lastStatement(QStringLiteral("PROCEDURE_NAME     = :PRCNAME"));
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->bind(QStringLiteral("NAME")), qzo::db::Value(QStringLiteral("PKG")));
    EXPECT_EQ(detail->bind(QStringLiteral("PRCNAME")), qzo::db::Value(QStringLiteral("RUN")));
    TfrmJob* remote = Open(QStringLiteral("J_REM"));
    EXPECT_EQ(remote->txtFncName->text(), QStringLiteral("HR.LOAD@FAR"));
    // The row buttons belong to actions whose number of values is free, such as a remote
    // procedure; a local procedure's rows are fixed by its parameters. isHidden reads the
    // toolbar's own flag, so the answer holds even while another page is in front.
    EXPECT_FALSE(remote->tolInsDel->isHidden());
    EXPECT_TRUE(Open(QStringLiteral("J_P3"))->tolInsDel->isHidden());
}

// The grid is refilled when the action differs from the one it was filled for, not on each page
// change. Going to another action and back therefore drops typed values and brings the stored ones
// again: z9 survives the first round trip but is a again at the end of the second.
TEST_F(JobCompileTest, PageChangesKeepTypedValuesUntilTheActionChanges) {
    TfrmJob* w = Open(QStringLiteral("J_REM"));
    ShowArguments(w);
    TypeValue(w, 1, QStringLiteral("z9"));
    EXPECT_TRUE(w->Modified());
    // Cleared just before the two page changes, so that a statement found below can only come from
    // them.
    server.clearLog();
    ShowDefinition(w);
    ShowArguments(w);
    // Neither asked nor read again.
    EXPECT_TRUE(server.statements().isEmpty());
    EXPECT_EQ(GridRows(w), (QStringList{"z9", "b"}));
    ShowDefinition(w);
    // The stored values belong to HR.LOAD@FAR. For another remote procedure nothing is known, so
    // the grid falls back to its hidden empty row.
    w->txtRemote->setText(QStringLiteral("HR.LOAD@NEAR"));
    ShowArguments(w);
    EXPECT_EQ(GridRows(w), QStringList{""});
    EXPECT_TRUE(w->grdArgument->isRowHidden(0));
    ShowDefinition(w);
    w->txtRemote->setText(QStringLiteral("HR.LOAD@FAR"));
    ShowArguments(w);
    EXPECT_EQ(GridRows(w), (QStringList{"a", "b"}));

    // Revert reads the job again, after asking.
    TypeValue(w, 2, QStringLiteral("y"));
    qzo::test::ScriptedResponder responder;
    // Answers are used in order: the first Reload() is refused and keeps the typed y, the second
    // is accepted and reads the stored b.
    responder.answer(mb::IDNO).answer(mb::IDYES);
    w->Reload();
    EXPECT_EQ(GridRows(w), (QStringList{"a", "y"}));
    w->Reload();
    EXPECT_EQ(responder.messages().last().text, QStringLiteral("全ての変更を取り消しますか？"));
    EXPECT_EQ(GridRows(w), (QStringList{"a", "b"}));
    EXPECT_FALSE(w->Modified());
}

TEST_F(JobCompileTest, RowActionsMoveInsertAndDeleteValues) {
    TfrmJob* w = Open(QStringLiteral("J_EXE2"));
    ShowArguments(w);
    w->grdArgument->setFocus();
    QTest::keyClick(w->grdArgument, Qt::Key_Down);
    // One step down from the first argument, row 1. The Modified() check that follows makes sure
    // that moving the cursor alone is no change.
    EXPECT_EQ(w->grdArgument->Row(), 2);
    EXPECT_FALSE(w->Modified());
    // The cursor travels with the moved value: b goes to row 1 and the cursor too, where there is
    // no row above, so the up action reports itself unavailable. The down action then takes b back
    // to row 2.
    Click(w, w->actArgUp);
    EXPECT_EQ(GridRows(w), (QStringList{"b", "a"}));
    EXPECT_EQ(w->grdArgument->Row(), 1);
    EXPECT_TRUE(w->Modified());
    EXPECT_FALSE(w->actArgUpUpdate());
    Click(w, w->actArgDown);
    EXPECT_EQ(GridRows(w), (QStringList{"a", "b"}));
    // Inserts before the current row. With the cursor on b in row 2, the empty row becomes row 2
    // and b row 3; the first delete removes the empty row, b moves up under the cursor, and the
    // second delete removes it.
    Click(w, w->actArgInsert);
    EXPECT_EQ(GridRows(w), (QStringList{"a", "", "b"}));
    Click(w, w->actArgDelete);
    Click(w, w->actArgDelete);
    EXPECT_EQ(GridRows(w), QStringList{"a"});

    // The only row: emptied into the placeholder, which an insert shows again;
    // neither is a change.
    TfrmJob* empty = Open(QStringLiteral("J_EXE"));
    ShowArguments(empty);
    EXPECT_FALSE(empty->grdArgument->isRowHidden(0));
    Click(empty, empty->actArgDelete);
    EXPECT_TRUE(empty->grdArgument->isRowHidden(0));
    EXPECT_FALSE(empty->Modified());
    Click(empty, empty->actArgInsert);
    EXPECT_FALSE(empty->grdArgument->isRowHidden(0));
    EXPECT_EQ(GridRows(empty), QStringList{""});
    EXPECT_FALSE(empty->Modified());
    TypeValue(empty, 1, QStringLiteral("x"));
    EXPECT_TRUE(empty->Modified());
}

// The block creates the job with enabled FALSE, then sets the argument values and enables it last
// if the box is ticked. Enabled any earlier, the job could start before its values are there.
TEST_F(JobCompileTest, NewJobsAreCreatedDisabledAndEnabledAfterTheirValues) {
    const auto head = [](QStringList more) {
        return QStringList{"DBMS_SCHEDULER.CREATE_JOB(", " job_name            => 'SCOTT.J1'"} + more;
    };
    // The usual end of the create call. Cases that pass job_style write these lines out
    // themselves, since the style comes after auto_drop and before the closing bracket.
    const QStringList tail = {",enabled             => FALSE", ",auto_drop           => FALSE", ");"};
    struct Case {
        const char* name;
        std::function<void(TfrmJob*)> fill;
        QStringList calls;
    };
    const auto program = [](TfrmJob* w) {
        w->cmbType->setText(QStringLiteral("STORED_PROCEDURE"));
        QTest::mouseClick(w->rdoName, Qt::LeftButton);
        w->cmbObjSchema->setText(QStringLiteral("SCOTT"));
        w->cmbObjObject->setText(QStringLiteral("PG"));
        w->cmbStyle->setText(QStringLiteral("REGULAR"));
        w->chkEnabled->setChecked(true);
    };
    // The argument count is written for inline actions, 0 for a block and 3 for P3, but not for a
    // named program. The order of the lines is part of the check: for a block by a named schedule,
    // schedule_name comes before job_type, while an interval follows the action.
    const std::vector<Case> cases = {
        {"block at once",
         [](TfrmJob* w) {
             w->fraPLSQL->txtSQL->SetText(QStringLiteral("BEGIN NULL; END;"));
             w->chkEnabled->setChecked(true);
         },
         // A block's text goes as its lines, each ended by a line break.
         head({",job_type            => 'PLSQL_BLOCK'", ",job_action          => 'BEGIN NULL; END;", "'",
               ",number_of_arguments => 0"}) +
             tail + Enable("ENABLE", "J1")},
        {"procedure by interval, compiled on the argument page",
         [this](TfrmJob* w) {
             w->cmbType->setText(QStringLiteral("STORED_PROCEDURE"));
             w->cmbObjSchema->setText(QStringLiteral("SCOTT"));
             w->cmbObjObject->setText(QStringLiteral("P3"));
             w->cmbRunTimeType->setText(QStringLiteral("繰返し"));
             w->txtRepeat->setText(QStringLiteral("FREQ=DAILY"));
             // The page has to be shown before typing, because P3's rows are listed only then. One
             // value is typed but three value calls are expected: 7 for position 1 and empty ones
             // for positions 2 and 3.
             ShowArguments(w);
             TypeValue(w, 1, QStringLiteral("7"));
         },
         head({",job_type            => 'STORED_PROCEDURE'", ",job_action          => 'SCOTT.P3'",
               ",number_of_arguments => 3", ",start_date          => " + kPreset,
               ",repeat_interval     => 'FREQ=DAILY'", ",end_date            => " + kPreset}) +
             tail + ArgValue("J1", 1, "7") + ArgValue("J1", 2, "") + ArgValue("J1", 3, "")},
        {"program by a named schedule",
         [&](TfrmJob* w) {
             program(w);
             w->cmbRunTimeType->setText(QStringLiteral("スケジュール"));
             w->cmbSchSchema->setText(QStringLiteral("HR"));
             w->cmbSchObject->setText(QStringLiteral("NIGHTS"));
         },
         head({",program_name        => 'SCOTT.PG'", ",schedule_name       => 'HR.NIGHTS'"}) +
             QStringList{",enabled             => FALSE", ",auto_drop           => FALSE",
                         ",job_style           => 'REGULAR'", ");"} +
             ArgValue("J1", 1, "") + ArgValue("J1", 2, "") + Enable("ENABLE", "J1")},
        {"block by a named schedule",
         [](TfrmJob* w) {
             w->fraPLSQL->txtSQL->SetText(QStringLiteral("NULL;"));
             w->cmbRunTimeType->setText(QStringLiteral("スケジュール"));
             w->cmbSchSchema->setText(QStringLiteral("HR"));
             w->cmbSchObject->setText(QStringLiteral("NIGHTS"));
         },
         head({",schedule_name       => 'HR.NIGHTS'", ",job_type            => 'PLSQL_BLOCK'",
               ",job_action          => 'NULL;", "'", ",number_of_arguments => 0"}) +
             tail},
        {"remote procedure on a file watcher",
         [](TfrmJob* w) {
             w->cmbType->setText(QStringLiteral("STORED_PROCEDURE"));
             QTest::mouseClick(w->rdoRemote, Qt::LeftButton);
             // A remote procedure has no declared parameters to list and no value is typed, so the
             // count is 0 and no value calls follow.
             w->txtRemote->setText(QStringLiteral("HR.LOAD@FAR"));
             w->cmbRunTimeType->setText(QStringLiteral("ファイル・ウォッチャ"));
             w->cmbFilSchema->setText(QStringLiteral("HR"));
             w->cmbFilObject->setText(QStringLiteral("FW1"));
             w->txtCond->setText(QStringLiteral("c"));
         },
         head({",job_type            => 'STORED_PROCEDURE'", ",job_action          => 'HR.LOAD@FAR'",
               ",number_of_arguments => 0", ",start_date          => " + kPreset,
               ",event_condition     => 'c'", ",queue_spec          => 'HR.FW1'",
               ",end_date            => " + kPreset}) +
             tail},
        {"program by interval",
         [&](TfrmJob* w) {
             program(w);
             w->cmbRunTimeType->setText(QStringLiteral("繰返し"));
             w->txtRepeat->setText(QStringLiteral("FREQ=DAILY"));
         },
         head({",program_name        => 'SCOTT.PG'", ",start_date          => " + kPreset,
               ",repeat_interval     => 'FREQ=DAILY'", ",end_date            => " + kPreset}) +
             QStringList{",enabled             => FALSE", ",auto_drop           => FALSE",
                         ",job_style           => 'REGULAR'", ");"} +
             ArgValue("J1", 1, "") + ArgValue("J1", 2, "") + Enable("ENABLE", "J1")},
        {"program on a queue event",
         [&](TfrmJob* w) {
             // The helper picks the style REGULAR, yet the expected block for a queue event has no
             // job_style line, so the common tail applies here.
             program(w);
             w->cmbRunTimeType->setText(QStringLiteral("キュー"));
             w->cmbQueSchema->setText(QStringLiteral("HR"));
             w->cmbQueObject->setText(QStringLiteral("Q1"));
             // The agent is appended to the queue after a comma, giving 'HR.Q1, AG'; a file
             // watcher goes into the same parameter as its name alone.
             w->cmbAgent->setText(QStringLiteral("AG"));
             w->txtCond->setText(QStringLiteral("x = 1"));
         },
         head({",program_name        => 'SCOTT.PG'", ",start_date          => " + kPreset,
               ",event_condition     => 'x = 1'", ",queue_spec          => 'HR.Q1, AG'",
               ",end_date            => " + kPreset}) +
             tail + ArgValue("J1", 1, "") + ArgValue("J1", 2, "") + Enable("ENABLE", "J1")},
    };
    for (const Case& c : cases) {
        TfrmJob* w = Open(QString());
        w->txtName->setText(QStringLiteral("J1"));
        c.fill(w);
        // Filling the form can query the server, so the log is cleared after it. The size is
        // asserted because the whole create must go as one block, and at(0) needs it.
        server.clearLog();
        CompileNew(w);
        ASSERT_EQ(Changes().size(), 1) << c.name;
        EXPECT_EQ(BlockLines(Changes().at(0)), Block(c.calls)) << c.name;
    }
}

// The calls come in a fixed order: reset the old arguments, clear the attributes of the old form,
// set those of the new form, then set the argument values. The old form goes first because a job
// cannot hold an inline action and a named program, or its own timing and a named schedule,
// together.
TEST_F(JobCompileTest, ChangesGiveTheirAttributeAndArgumentCalls) {
    Job("J_C", {});
    Job("J_EN", {{"ENABLED", "TRUE"}});
    // The dates are given twice, as a date value and as text with fractions of a second and the
    // time zone.
    Job("J_R", {{"SCHEDULE_TYPE", "CALENDAR"},
                {"REPEAT_INTERVAL", "FREQ=DAILY"},
                {"START_DATE", Date(18, 8)},
                {"TO_CHAR(START_DATE)", "18-DEC-26 08.00.00.000000 AM +09:00"},
                {"END_DATE", Date(31, 0)},
                {"TO_CHAR(END_DATE)", "31-DEC-26 12.00.00.000000 AM +09:00"}});
    struct Case {
        const char* name;
        QString job;
        std::function<void(TfrmJob*)> edit;
        QStringList calls;
    };
    const std::vector<Case> cases = {
        {"comment only", "J_C", [](TfrmJob* w) { w->txtComment->setText(QStringLiteral("new")); },
         Set("J_C", "COMMENTS", "'new'")},
        {"inline procedure to named program", "J_P3",
         [](TfrmJob* w) {
             // The schema input keeps SCOTT from the old action, so typing PG is enough for
             // 'SCOTT.PG'. Three resets are expected although two values are stored: they follow
             // the job's count of three, not the stored values.
             QTest::mouseClick(w->rdoName, Qt::LeftButton);
             w->cmbObjObject->setText(QStringLiteral("PG"));
         },
         ArgReset("J_P3", 1) + ArgReset("J_P3", 2) + ArgReset("J_P3", 3) +
             ClearIfSet("J_P3", "vJobType", "JOB_TYPE") + ClearIfSet("J_P3", "vJobAction", "JOB_ACTION") +
             SetNull("J_P3", "NUMBER_OF_ARGUMENTS") + Set("J_P3", "PROGRAM_NAME", "'SCOTT.PG'") +
             ArgValue("J_P3", 1, "") + ArgValue("J_P3", 2, "")},
        {"named program back to a procedure, stored count null", "J_PG",
         [](TfrmJob* w) {
             // The job's own count is null and one value is stored, but PG has two parameters, so
             // positions 1 and 2 are reset. The new count of 3 comes from P3, whose values start
             // empty.
             QTest::mouseClick(w->rdoProcedure, Qt::LeftButton);
             w->cmbObjObject->setText(QStringLiteral("P3"));
         },
         ArgReset("J_PG", 1) + ArgReset("J_PG", 2) + ClearIfSet("J_PG", "vPgNm", "PROGRAM_NAME") +
             Set("J_PG", "JOB_TYPE", "'STORED_PROCEDURE'") + Set("J_PG", "JOB_ACTION", "'SCOTT.P3'") +
             Set("J_PG", "NUMBER_OF_ARGUMENTS", "3") + ArgValue("J_PG", 1, "") + ArgValue("J_PG", 2, "") +
             ArgValue("J_PG", 3, "")},
        {"interval to named schedule", "J_R",
         [](TfrmJob* w) {
             w->cmbRunTimeType->setText(QStringLiteral("スケジュール"));
             w->cmbSchSchema->setText(QStringLiteral("HR"));
             w->cmbSchObject->setText(QStringLiteral("NIGHTS"));
         },
         SetNull("J_R", "REPEAT_INTERVAL") + SetNull("J_R", "START_DATE") + SetNull("J_R", "END_DATE") +
             Set("J_R", "SCHEDULE_NAME", "'HR.NIGHTS'")},
        {"one value typed on the argument page, compiled on the definition page", "J_P3F",
         [this](TfrmJob* w) {
             // Compiling from the other page checks that typed values are not lost with the page
             // change. Changing one value sends all three again, and no reset is needed because
             // positions 1 to 3 all stay filled.
             ShowArguments(w);
             TypeValue(w, 2, QStringLiteral("vX"));
             ShowDefinition(w);
         },
         ArgValue("J_P3F", 1, "v1") + ArgValue("J_P3F", 2, "vX") + ArgValue("J_P3F", 3, "v3")},
        {"a value edited where the stored positions have a gap", "J_GAP",
         [this](TfrmJob* w) {
             // With position 2 missing, all three positions are reset and values are set for 1 and
             // 3 only. Setting an empty value for 2 would give it a value it did not have; v3 must
             // also go back to position 3, though it stands on row 2.
             ShowArguments(w);
             TypeValue(w, 1, QStringLiteral("w1"));
         },
         ArgReset("J_GAP", 1) + ArgReset("J_GAP", 2) + ArgReset("J_GAP", 3) + ArgValue("J_GAP", 1, "w1") +
             ArgValue("J_GAP", 3, "v3")},
        {"every remote value deleted", "J_REM",
         [this](TfrmJob* w) {
             // Two deletes empty the grid. The resets still cover the old count of two, and the
             // count goes to 0 after them.
             ShowArguments(w);
             Click(w, w->actArgDelete);
             Click(w, w->actArgDelete);
         },
         ArgReset("J_REM", 1) + ArgReset("J_REM", 2) + Set("J_REM", "NUMBER_OF_ARGUMENTS", "0")},
        {"disabled alone", "J_EN", [](TfrmJob* w) { QTest::mouseClick(w->chkEnabled, Qt::LeftButton); },
         Enable("DISABLE", "J_EN")},
    };
    for (const Case& c : cases) {
        TfrmJob* w = Open(c.job);
        // Cleared after Open(), which reads the job too. Otherwise the check for the job query at
        // the end of the loop would pass without a reload by Compile().
        server.clearLog();
        c.edit(w);
        w->Compile();
        ASSERT_EQ(Changes().size(), 1) << c.name;
        EXPECT_EQ(BlockLines(Changes().at(0)), Block(c.calls)) << c.name;
        // The job is read again: its values become the baselines.
        EXPECT_FALSE(w->Modified()) << c.name;
        EXPECT_TRUE(server.lastStatement(QStringLiteral("ALL_SCHEDULER_JOBS WHERE"))) << c.name;
    }

    // Nothing changed: said so, and the job is read again.
    TfrmJob* w = Open(QStringLiteral("J_C"));
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    server.clearLog();
    w->Compile();
    EXPECT_EQ(responder.messages().last().text, QStringLiteral("変更箇所が見つかりませんでした。"));
    EXPECT_TRUE(Changes().isEmpty());
    EXPECT_TRUE(server.lastStatement(QStringLiteral("ALL_SCHEDULER_JOBS WHERE")));
}

// One editor runs through the cases, and an edit builds on those before it. The schema SCOTT typed
// in an early case is why the package case complains about the package and not the schema, so the
// cases cannot be reordered freely.
TEST_F(JobCompileTest, ChecksShowTheDefinitionPageWithTheirInput) {
    TfrmJob* w = Open(QString());
    qzo::test::ScriptedResponder responder;
    struct Case {
        std::function<void()> edit;
        QString message;
        QWidget* focus;
    };
    const std::vector<Case> cases = {
        {[] {}, "名前を入力して下さい。", w->txtName},
        {[&] { w->txtName->setText(QStringLiteral("J1")); }, "PL/SQLブロックを入力して下さい。",
         w->fraPLSQL->txtSQL},
        {[&] { w->cmbType->setText(QStringLiteral("STORED_PROCEDURE")); },
         "プロシージャのスキーマ名を入力して下さい。", w->cmbObjSchema},
        {[&] { w->cmbObjSchema->setText(QStringLiteral("SCOTT")); }, "プロシージャ名を入力して下さい。",
         w->cmbObjObject},
        {[&] { QTest::mouseClick(w->rdoPackage, Qt::LeftButton); }, "パッケージ名を入力して下さい。",
         w->cmbObjPackage},
        {[&] { QTest::mouseClick(w->rdoRemote, Qt::LeftButton); },
         "リモート・ストアド・プロシージャ名を入力して下さい。", w->txtRemote},
        {[&] { QTest::mouseClick(w->rdoName, Qt::LeftButton); }, "プログラム名を入力して下さい。",
         w->cmbObjObject},
        {[&] { w->cmbType->setText(QStringLiteral("CHAIN")); }, "チェーンオブジェクト名を入力して下さい。",
         w->cmbObjObject},
        {[&] { w->cmbType->setText(QStringLiteral("EXECUTABLE")); }, "ファイル名を入力して下さい。",
         w->txtFile},
        {[&] {
             w->txtFile->setText(QStringLiteral("/bin/true"));
             w->cmbRunTimeType->setText(QStringLiteral("キュー"));
             w->cmbQueSchema->setText(QStringLiteral("HR"));
             // This case compiles from the argument page, so the check has to bring the definition
             // page back before it can focus the queue input. Only the queue's schema is filled,
             // which makes the object the missing part.
             ShowArguments(w);
         },
         "キューのオブジェクトを入力して下さい。", w->cmbQueObject},
        {[&] { w->cmbRunTimeType->setText(QStringLiteral("スケジュール")); },
         "スケジュールのスキーマを入力して下さい。", w->cmbSchSchema},
    };
    for (const Case& c : cases) {
        c.edit();
        responder.answer(mb::IDOK);
        // A failed check shows its message and then leaves Compile() by the exception, before a
        // block is sent.
        EXPECT_THROW(w->Compile(), qzo::platform::EAbort);
        EXPECT_EQ(responder.messages().last().text, c.message);
        EXPECT_EQ(responder.messages().last().icon(), mb::ICONWARNING);
        // The window's focusWidget() tells which child was given the focus even when the window is
        // not the active one.
        EXPECT_EQ(w->focusWidget(), c.focus) << c.message.toStdString();
        EXPECT_EQ(w->pagObject->currentWidget(), w->tabDefine) << c.message.toStdString();
    }
    EXPECT_TRUE(Changes().isEmpty());
}

TEST_F(JobCompileTest, FailingArgumentQueryLeavesTheGridFinishedWithoutANewBaseline) {
    TfrmJob* w = Open(QStringLiteral("J_P3"));
    // The heading and the two stored values make three rows.
    EXPECT_EQ(w->grdArgument->SaveRowCount(), 3);
    // Set up after Open(), so the editor loads normally and the query for P4's parameters is the
    // one that fails.
    server.onFragment(QStringLiteral("INNER JOIN ALL_ARGUMENTS"))
        .fails(942, QStringLiteral("ORA-00942: no table"));
    w->cmbObjObject->setText(QStringLiteral("P4"));
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    ShowArguments(w);
    EXPECT_TRUE(responder.messages().last().text.contains(QLatin1String("ORA-00942")));
    // The heading and the hidden placeholder. The grid is left in a usable state with its name and
    // type columns fixed, while the saved count stays at three, so the failed listing does not
    // become what later edits are compared with.
    EXPECT_EQ(w->grdArgument->RowCount(), 2);
    EXPECT_TRUE(w->grdArgument->isRowHidden(0));
    EXPECT_EQ(w->grdArgument->FixedCols(), 2);
    EXPECT_EQ(w->grdArgument->SaveRowCount(), 3);
}

// A named schedule refused after the old timing was cleared: the job is left
// enabled with no timing. The user is told so with the server's value, the
// typed schedule stays, and the next compile gives only the schedule.
TEST_F(JobCompileTest, RefusedScheduleTellsThatTheOldTimingIsGone) {
    Job("J_T", {{"SCHEDULE_TYPE", "CALENDAR"},
                {"REPEAT_INTERVAL", "FREQ=DAILY"},
                {"START_DATE", Date(18, 8)},
                {"TO_CHAR(START_DATE)", "18-DEC-26 08.00.00.000000 AM +09:00"},
                {"ENABLED", "TRUE"},
                {"STATE", "SCHEDULED"}});
    // Opened before the job is replaced below, so the editor holds the old timing while the read
    // after the failed compile finds a job without it.
    TfrmJob* w = Open(QStringLiteral("J_T"));
    // What the server holds once the calls before the refused one committed.
    Job("J_T", {{"ENABLED", "TRUE"}, {"STATE", "SCHEDULED"}});
    // The first block that sets the schedule is refused and the next one goes through, which
    // serves the two compiles of this test.
    server.onFragment(QStringLiteral("'SCHEDULE_NAME'"))
        .fails(27476, QStringLiteral("ORA-27476: \"HR.NIGHTS\" does not exist"))
        .then()
        .affects(0);
    w->cmbRunTimeType->setText(QStringLiteral("スケジュール"));
    w->cmbSchSchema->setText(QStringLiteral("HR"));
    w->cmbSchObject->setText(QStringLiteral("NIGHTS"));
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    w->Compile();
    ASSERT_EQ(responder.messages().size(), 1);
    // The message compares the inputs with the job read again. Start date and interval are empty
    // on both sides and count as applied; the run type is still the schedule in the editor but
    // immediate on the server, so it is listed as not applied together with the schedule's two
    // inputs.
    const QString told = responder.messages().at(0).text;
    // The old timing's inputs were cleared on the server: they went through.
    EXPECT_EQ(told, QStringLiteral(
                        "変更の一部だけが反映されました。スケジューラの呼び出しはそれぞれコミットされるため、"
                        "拒否された呼び出しより前の変更はサーバーに残っています。\n"
                        "反映された項目: 実行時期 - 開始日、実行時期 - 繰り返し間隔\n"
                        "反映されなかった項目: 実行時期（サーバーの値: 即時）、スケジュール - スキーマ、"
                        "スケジュール - オブジェクト\n"
                        "反映されなかった項目は入力した値のまま残っています。"));
    EXPECT_EQ(w->cmbRunTimeType->Text(), QStringLiteral("スケジュール"));
    EXPECT_EQ(w->cmbSchSchema->Text() + "." + w->cmbSchObject->Text(), QStringLiteral("HR.NIGHTS"));
    EXPECT_TRUE(w->chkEnabled->isChecked());
    // The values read again are now the baselines, and the typed schedule differs from them. That
    // is why the second compile sends the schedule alone, without clearing the start date and
    // interval again.
    EXPECT_TRUE(w->Modified());
    server.clearLog();
    w->Compile();
    ASSERT_EQ(Changes().size(), 1);
    EXPECT_EQ(BlockLines(Changes().at(0)), Block(Set("J_T", "SCHEDULE_NAME", "'HR.NIGHTS'")));
    EXPECT_FALSE(w->Modified());
}
