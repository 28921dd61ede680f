// A BLOB argument of the stored-program runner: PL/SQL converts no text to a
// BLOB (only a RAW), so the typed hexadecimal bytes go as a BLOB bind, and the
// bytes that come back are shown in hexadecimal, as a RAW's are.

#include "exec_proc_fixture.h"

#include "app/object_types.h"

#include <map>

using namespace qzo::app;

namespace {

TEST_F(ExecProcTest, Run_BlobArgumentsAreBoundAsLobsOfTheTypedBytes) {
    answerArgs(procArgsSql("P"), {{1, "A", "BLOB", "IN", 0, {}, {}, {}, "", "", "", "CAFE01"},
                                  {2, "B", "BLOB", "OUT"},
                                  {3, "C", "BLOB", "IN/OUT"}});
    openRunner("P", otProcedure);
    const QString block = QStringLiteral("BEGIN\n  P\n  (\n    :0,\n    :1,\n    :2\n  );\nEND;");
    server->on(block).setsOut("1", Value(QByteArray::fromHex("00FF10"))).setsOut("2", Value());
    runWithoutOutput(block);
    const auto call = server->lastStatement(block);
    ASSERT_TRUE(call);
    EXPECT_EQ(bindTypes(*call), (std::map<QString, FieldType>{
                                    {"0", FieldType::Blob}, {"1", FieldType::Blob}, {"2", FieldType::Blob}}));
    EXPECT_EQ(call->bind("0"), Value(QByteArray::fromHex("CAFE01")));
    EXPECT_EQ(runner->txtOutput->Text(),
              QStringLiteral(
                  "【 実行後パラメータ値 】\nA : CAFE01\nB : 00FF10\nC : (null)\n\n【 DBMS_OUTPUT 値 】"));
}

// Bytes are typed in hexadecimal: anything else stops the run before it is sent.
TEST_F(ExecProcTest, Run_BlobValueThatIsNoHexRunsNothing) {
    answerArgs(procArgsSql("P"), {{1, "A", "BLOB", "IN", 0, {}, {}, {}, "", "", "", "not hex"}});
    openRunner("P", otProcedure);
    expectRunRefused(runner->btnExec,
                     QStringLiteral("パラメータ「A」の値「not hex」は16 進数ではありません。"));
}

}  // namespace
