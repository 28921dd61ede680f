// An enabled program's alter disables it first, and each package call
// commits. When the alter loses the session, nothing more is sent on it: the
// user is told that the program stays disabled, and the loss itself is told
// once, by the connection window.
#include "controls/input_controls.h"
#include "db/connection.h"
#include "job_editor_fixture.h"
#include "platform/application.h"
#include "scheduler/program_editor.h"

using namespace qzo::scheduler;
using qzo::test::FieldType;
namespace mb = qzo::platform::mb;

namespace {

using ProgramLostSessionTest = test::LossCounting<test::JobEditorTest>;

}  // namespace

TEST_F(ProgramLostSessionTest, AnAlterThatLostTheSessionSaysTheProgramStaysDisabled) {
    Exists(QStringLiteral("FROM ALL_SCHEDULER_PROGRAMS WHERE"), QStringLiteral("P_BLK"))
        .returns({{"OWNER", FieldType::Varchar2},
                  {"PROGRAM_NAME", FieldType::Varchar2},
                  {"PROGRAM_TYPE", FieldType::Varchar2},
                  {"PROGRAM_ACTION", FieldType::Varchar2},
                  {"NUMBER_OF_ARGUMENTS", FieldType::Number},
                  {"ENABLED", FieldType::Varchar2},
                  {"COMMENTS", FieldType::Varchar2}},
                 {{"SCOTT", "P_BLK", "PLSQL_BLOCK", "BEGIN NULL; END;", 0, "TRUE", "c"}});
    TfrmJobProgram* w = TfrmJobProgram::Open(form.get(), QStringLiteral("SCOTT"), QStringLiteral("P_BLK"));
    ASSERT_TRUE(w);
    server.onFragment(QStringLiteral("DBMS_SCHEDULER.SET_ATTRIBUTE"))
        .fails(3113, QStringLiteral("ORA-03113: end-of-file on communication channel"));
    w->txtComment->setText(QStringLiteral("x"));
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    w->Compile();
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages().at(0).text,
              QStringLiteral("変更に失敗したため無効にしたオブジェクトを、有効に戻せませんでした。"
                             "オブジェクトは無効のままです。"));
    EXPECT_EQ(lossesTold, 1);
    EXPECT_EQ(w->txtComment->text(), QStringLiteral("x"));
    EXPECT_TRUE(w->Modified());
    w->SetModified(false);
    w->actExitExecute();
}
