// The chain step editor: definitions by type and server version with every
// flag the version allows, alters of what changed, the stored destination
// split, the pickers and a window that cannot be made.
#include "app/server_release.h"
#include "controls/input_controls.h"
#include "job_window_fixture.h"
#include "scheduler/chain_step_editor.h"
#include "scheduler_editor_fixture.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>

using namespace qzo::scheduler;
namespace mb = qzo::platform::mb;

namespace {

QStringList Attr(const char* attribute, const QString& valueLine) {
    return {"DBMS_SCHEDULER.ALTER_CHAIN(",
            " CHAIN_NAME      =>  'SCOTT.CH1'",
            ",STEP_NAME       =>  'S1'",
            QStringLiteral(",ATTRIBUTE       =>  '%1'").arg(QLatin1String(attribute)),
            valueLine,
            ");"};
}
QStringList Flag(const char* attribute, bool on) {
    return Attr(attribute, on ? ",VALUE           =>  True" : ",VALUE           =>  False");
}
QStringList Char(const char* attribute, const QString& literal) {
    return Attr(attribute, ",CHAR_VALUE      =>  " + literal);
}

const QStringList kStepFields = {"OWNER",
                                 "CHAIN_NAME",
                                 "STEP_NAME",
                                 "CREDENTIAL_OWNER",
                                 "CREDENTIAL_NAME",
                                 "DESTINATION",
                                 "SKIP",
                                 "PAUSE",
                                 "PAUSE_BEFORE",
                                 "RESTART_ON_RECOVERY",
                                 "RESTART_ON_FAILURE",
                                 "STEP_TYPE",
                                 "PROGRAM_OWNER",
                                 "PROGRAM_NAME",
                                 "EVENT_SCHEDULE_OWNER",
                                 "EVENT_SCHEDULE_NAME"};

class ChainStepEditorTest : public test::SchedulerEditorTest {
protected:
    TfrmJobStep* Open(const QString& step) {
        return TfrmJobStep::Open(form.get(), QStringLiteral("SCOTT"), QStringLiteral("CH1"), step);
    }
    void StoredStep(const char* destination, const char* type = "PROGRAM") {
        server.onFragment(QStringLiteral("ALL_SCHEDULER_CHAIN_STEPS"))
            .returns(test::Columns(kStepFields),
                     {{"SCOTT", "CH1", "S1", "SCOTT", "CRED1", destination, "TRUE", "FALSE", "TRUE", "FALSE",
                       "TRUE", type, "SCOTT", "P1", "HR", "EV1"}});
    }
};

}  // namespace

TEST(ChainStepDestination, OwnerAndNameComeApartWithoutQuotes) {
    const struct {
        const char* text;
        const char* owner;
        const char* name;
    } cases[] = {
        {"", "", ""},
        {"DEST1", "", "DEST1"},
        {"SCOTT.DEST1", "SCOTT", "DEST1"},
        {"\"Scott\".\"dest 1\"", "Scott", "dest 1"},
        {"\"dest1\"", "", "dest1"},
    };
    for (const auto& c : cases) {
        const TQualifiedParts p = SplitDestination(QString::fromUtf8(c.text));
        EXPECT_EQ(p.owner, QString::fromUtf8(c.owner)) << c.text;
        EXPECT_EQ(p.name, QString::fromUtf8(c.name)) << c.text;
    }
}

TEST_F(ChainStepEditorTest, NewStepIsDefinedByItsTypeWithEveryFlagTheServerAllows) {
    struct Case {
        const char* name;
        int ver;
        int type;
        QStringList calls;
    };
    const QStringList program = {"DBMS_SCHEDULER.DEFINE_CHAIN_STEP(", "  chain_name          => 'SCOTT.CH1'",
                                 ", step_name           => 'S1'", ", program_name        => 'HR.P1'", ");"};
    const std::vector<Case> cases = {
        {"program, 19c", 19030000, 0,
         program + Char("CREDENTIAL_NAME", "'SCOTT.CRED1'") + Char("DESTINATION_NAME", "'DEST1'") +
             Flag("SKIP", true) + Flag("PAUSE", false) + Flag("PAUSE_BEFORE", false) +
             Flag("RESTART_ON_RECOVERY", false) + Flag("RESTART_ON_FAILURE", true)},
        {"event schedule, 11.2.0.0", qzo::app::release::kOracle11_2Ex, 1,
         QStringList{"DBMS_SCHEDULER.DEFINE_CHAIN_EVENT_STEP(", "  chain_name          => 'SCOTT.CH1'",
                     ", step_name           => 'S1'", ", event_schedule_name => 'HR.P1'", ");"} +
             Char("CREDENTIAL_NAME", "'SCOTT.CRED1'") + Char("DESTINATION_NAME", "'DEST1'") +
             Flag("SKIP", true) + Flag("PAUSE", false) + Flag("RESTART_ON_RECOVERY", false) +
             Flag("RESTART_ON_FAILURE", true)},
        {"sub-chain, 11.1", 11010007, 2,
         QStringList{"DBMS_SCHEDULER.DEFINE_CHAIN_STEP(", "  chain_name          => 'SCOTT.CH1'",
                     ", step_name           => 'S1'", ", program_name        => 'HR.P1'", ");"} +
             Flag("SKIP", true) + Flag("PAUSE", false) + Flag("RESTART_ON_RECOVERY", false)},
    };
    // Read back after each definition.
    StoredStep("");
    for (const Case& c : cases) {
        form->DBVerEx = c.ver;
        TfrmJobStep* w = Open(QString());
        ASSERT_TRUE(w) << c.name;
        EXPECT_EQ(w->windowTitle(), QStringLiteral("STEP - 新規"));
        EXPECT_EQ(w->txtChainName->text(), QStringLiteral("CH1"));
        EXPECT_EQ(w->cmbChainSchema->Text(), QStringLiteral("SCOTT"));
        EXPECT_EQ(w->grpCredentioal->isHidden(), c.ver < qzo::app::release::kOracle11_2Ex) << c.name;
        EXPECT_EQ(w->chkRestartOnFailure->isHidden(), c.ver < qzo::app::release::kOracle11_2Ex) << c.name;
        EXPECT_EQ(w->chkPauseBefore->isHidden(), c.ver < qzo::app::release::kOracle11_2_0_2Ex) << c.name;
        w->txtName->setText(QStringLiteral("S1"));
        w->cmbStepType->setCurrentIndex(c.type);
        w->cmbStepTypeChange();
        w->cmbProgramSchema->setText(QStringLiteral("HR"));
        w->cmbProgramObject->setText(QStringLiteral("P1"));
        if (c.ver >= qzo::app::release::kOracle11_2Ex) {
            w->cmbCreSchema->setText(QStringLiteral("SCOTT"));
            w->cmbCreObject->setText(QStringLiteral("CRED1"));
            w->cmbDesObject->setText(QStringLiteral("DEST1"));
        }
        w->chkSkip->setChecked(true);
        if (c.ver >= qzo::app::release::kOracle11_2Ex)
            w->chkRestartOnFailure->setChecked(true);
        server.clearLog();
        w->Compile();
        ASSERT_EQ(Changes().size(), 1) << c.name;
        EXPECT_EQ(BlockLines(Changes().at(0)), Block(c.calls)) << c.name;
        EXPECT_FALSE(w->IsNew()) << c.name;
        EXPECT_EQ(w->windowTitle(), QStringLiteral("STEP - SCOTT.CH1.S1 @ ORCL")) << c.name;
        EXPECT_FALSE(w->cmbStepType->isEnabled()) << c.name;
        w->SetModified(false);
        w->actExitExecute();
    }
}

TEST_F(ChainStepEditorTest, AnExistingStepSendsOneCallPerChangedAttribute) {
    StoredStep("\"SCOTT\".\"DEST1\"");
    struct Case {
        const char* name;
        std::function<void(TfrmJobStep*)> edit;
        QStringList calls;
    };
    const std::vector<Case> cases = {
        {"credential owner alone", [](TfrmJobStep* w) { w->cmbCreSchema->setText(QStringLiteral("HR")); },
         Char("CREDENTIAL_NAME", "'HR.CRED1'")},
        {"destination cleared, pause ticked",
         [](TfrmJobStep* w) {
             w->cmbDesSchema->setText(QString());
             w->cmbDesObject->setText(QString());
             w->chkPause->setChecked(true);
         },
         Char("DESTINATION_NAME", "NULL") + Flag("PAUSE", true)},
        {"flags",
         [](TfrmJobStep* w) {
             w->chkSkip->setChecked(false);
             w->chkPauseBefore->setChecked(false);
             w->chkRestartOnFailure->setChecked(false);
         },
         Flag("SKIP", false) + Flag("PAUSE_BEFORE", false) + Flag("RESTART_ON_FAILURE", false)},
    };
    for (const Case& c : cases) {
        TfrmJobStep* w = Open(QStringLiteral("S1"));
        ASSERT_TRUE(w);
        EXPECT_EQ(w->windowTitle(), QStringLiteral("STEP - SCOTT.CH1.S1 @ ORCL"));
        EXPECT_EQ(w->cmbDesSchema->Text(), QStringLiteral("SCOTT")) << c.name;
        EXPECT_EQ(w->cmbDesObject->Text(), QStringLiteral("DEST1")) << c.name;
        EXPECT_TRUE(w->chkPauseBefore->isChecked());
        EXPECT_EQ(w->cmbProgramObject->Text(), QStringLiteral("P1"));
        EXPECT_FALSE(w->cmbProgramObject->isEnabled());
        const auto select = server.lastStatement(QStringLiteral("ALL_SCHEDULER_CHAIN_STEPS"));
        EXPECT_EQ(select->bind(QStringLiteral("CHAIN_NAME")), qzo::db::Value(QStringLiteral("CH1")));
        EXPECT_EQ(select->bind(QStringLiteral("STEP_NAME")), qzo::db::Value(QStringLiteral("S1")));
        server.clearLog();
        c.edit(w);
        w->Compile();
        ASSERT_EQ(Changes().size(), 1) << c.name;
        EXPECT_EQ(BlockLines(Changes().at(0)), Block(c.calls)) << c.name;
        w->SetModified(false);
        w->actExitExecute();
    }
}

// The package folds a bare step name to upper case: a step whose name keeps
// its case is named in quotes by its definition and by every attribute call.
TEST_F(ChainStepEditorTest, AStepWhoseNameKeepsItsCaseIsNamedInQuotes) {
    form->DBVerEx = 11010007;
    StoredStep("");
    const auto attr = [](const char* attribute, const char* value) {
        return QStringList{"DBMS_SCHEDULER.ALTER_CHAIN(",
                           " CHAIN_NAME      =>  'SCOTT.CH1'",
                           ",STEP_NAME       =>  '\"s1\"'",
                           QStringLiteral(",ATTRIBUTE       =>  '%1'").arg(QLatin1String(attribute)),
                           QStringLiteral(",VALUE           =>  %1").arg(QLatin1String(value)),
                           ");"};
    };
    TfrmJobStep* n = Open(QString());
    ASSERT_TRUE(n);
    n->txtName->setText(QStringLiteral("s1"));
    n->cmbProgramSchema->setText(QStringLiteral("HR"));
    n->cmbProgramObject->setText(QStringLiteral("P1"));
    server.clearLog();
    n->Compile();
    ASSERT_EQ(Changes().size(), 1);
    EXPECT_EQ(
        BlockLines(Changes().at(0)),
        Block(QStringList{"DBMS_SCHEDULER.DEFINE_CHAIN_STEP(", "  chain_name          => 'SCOTT.CH1'",
                          ", step_name           => '\"s1\"'", ", program_name        => 'HR.P1'", ");"} +
              attr("SKIP", "False") + attr("PAUSE", "False") + attr("RESTART_ON_RECOVERY", "False")));
    n->SetModified(false);
    n->actExitExecute();

    TfrmJobStep* w = Open(QStringLiteral("s1"));
    ASSERT_TRUE(w);
    server.clearLog();
    w->chkPause->setChecked(true);
    w->Compile();
    ASSERT_EQ(Changes().size(), 1);
    EXPECT_EQ(BlockLines(Changes().at(0)), Block(attr("PAUSE", "True")));
}

TEST_F(ChainStepEditorTest, EventStepsReadTheirScheduleAndChecksNameTheProgramBox) {
    StoredStep("DEST1", "EVENT_SCHEDULE");
    TfrmJobStep* w = Open(QStringLiteral("S1"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->grpProgram->title(), QStringLiteral("イベント・スケジュール"));
    EXPECT_EQ(w->cmbProgramSchema->Text(), QStringLiteral("HR"));
    EXPECT_EQ(w->cmbProgramObject->Text(), QStringLiteral("EV1"));
    EXPECT_EQ(w->cmbDesSchema->Text(), QString());
    EXPECT_EQ(w->cmbDesObject->Text(), QStringLiteral("DEST1"));

    TfrmJobStep* n = Open(QString());
    n->txtName->setText(QStringLiteral("S2"));
    n->cmbStepType->setCurrentIndex(2);
    n->cmbStepTypeChange();
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK).answer(mb::IDOK);
    EXPECT_THROW(n->Compile(), qzo::platform::EAbort);
    n->cmbProgramSchema->setText(QStringLiteral("SCOTT"));
    EXPECT_THROW(n->Compile(), qzo::platform::EAbort);
    EXPECT_EQ(responder.messages().at(0).text, QStringLiteral("チェーン のスキーマを入力して下さい。"));
    EXPECT_EQ(responder.messages().at(1).text, QStringLiteral("チェーン のオブジェクトを入力して下さい。"));

    // The sub-chain list leaves out the step's own chain.
    server.onFragment(QStringLiteral("FROM ALL_SCHEDULER_CHAINS"))
        .returns(test::Columns({"CHAIN_NAME"}), {{"CH0"}, {"CH1"}, {"CH2"}});
    n->cmbNameDropDown(n->cmbProgramObject);
    QStringList chains;
    for (int i = 0; i < n->cmbProgramObject->count(); ++i)
        chains << n->cmbProgramObject->itemText(i);
    EXPECT_EQ(chains, (QStringList{"CH0", "CH2"}));
    EXPECT_EQ(server.lastStatement(QStringLiteral("ALL_SCHEDULER_CHAINS"))->bind(QStringLiteral("OWNER")),
              qzo::db::Value(QStringLiteral("SCOTT")));
}

// The destination picker lists the database destinations of the owners its
// schema text matches, and keeps what was typed.
TEST_F(ChainStepEditorTest, TheDestinationPickerListsTheDestinationsOfItsSchema) {
    TfrmJobStep* n = Open(QString());
    ASSERT_TRUE(n);
    server.onFragment(QStringLiteral("FROM ALL_SCHEDULER_DB_DESTS"))
        .returns(test::Columns({"DESTINATION_NAME"}), {{"DEST1"}, {"DEST2"}});
    n->cmbDesSchema->setText(QStringLiteral("SC%"));
    n->cmbDesObject->setText(QStringLiteral("DEST2"));
    n->cmbNameDropDown(n->cmbDesObject);
    auto query = server.lastStatement(QStringLiteral("ALL_SCHEDULER_DB_DESTS"));
    ASSERT_TRUE(query);
    EXPECT_EQ(query->sql,
              QStringLiteral("SELECT DESTINATION_NAME FROM ALL_SCHEDULER_DB_DESTS WHERE OWNER LIKE "
                             ":OWNER ORDER BY DESTINATION_NAME"));
    EXPECT_EQ(query->bind(QStringLiteral("OWNER")), qzo::db::Value(QStringLiteral("SC%")));
    QStringList names;
    for (int i = 0; i < n->cmbDesObject->count(); ++i)
        names << n->cmbDesObject->itemText(i);
    EXPECT_EQ(names, (QStringList{"DEST1", "DEST2"}));
    EXPECT_EQ(n->cmbDesObject->Text(), QStringLiteral("DEST2"));
}

TEST_F(ChainStepEditorTest, DeleteNamesTheChainWithItsOwner) {
    StoredStep("");
    TfrmJobStep* w = Open(QStringLiteral("S1"));
    ASSERT_TRUE(w);
    server.clearLog();
    qzo::test::ScriptedResponder responder;
    responder.answerDialog([](QDialog* d) {
        d->findChild<QCheckBox*>(QStringLiteral("Check0"))->setChecked(true);
        return int(mb::IDYES);
    });
    responder.answer(mb::IDOK);
    w->actDeleteExecute();
    EXPECT_EQ(Changes(),
              QStringList{QStringLiteral("BEGIN DBMS_SCHEDULER.DROP_CHAIN_STEP(\r\n  chain_name => "
                                         "'SCOTT.CH1'\r\n, step_name  => 'S1'\r\n,force       => "
                                         "TRUE\r\n);\r\n END;")});
    EXPECT_EQ(responder.messages().last().text, QStringLiteral("ステップが削除されました。"));
}

TEST_F(ChainStepEditorTest, AStepThatCannotBeLoadedGivesNoWindowAndAnErrorIsShown) {
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    EXPECT_EQ(Open(QStringLiteral("GONE")), nullptr);
    EXPECT_EQ(responder.messages().at(0).text, QStringLiteral("定義情報を読み込めませんでした。"));

    server.onFragment(QStringLiteral("ALL_SCHEDULER_CHAIN_STEPS"))
        .fails(942, QStringLiteral("ORA-00942: table or view does not exist"));
    responder.answer(mb::IDOK);
    EXPECT_EQ(Open(QStringLiteral("S1")), nullptr);
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_TRUE(responder.messages().at(1).text.contains(QLatin1String("ORA-00942")));
}
