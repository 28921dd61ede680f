// A BINARY_FLOAT or BINARY_DOUBLE argument of the stored-program runner goes
// as a floating-point bind of the typed number: as a text the server would
// read it by the session's decimal character, so that 1.5 failed in a session
// that writes 1,5. The server's own words for infinity and not-a-number are
// taken too; anything else stops the run before it is sent.

#include "exec_proc_fixture.h"

#include "app/object_types.h"

#include <cmath>
#include <limits>
#include <map>

using namespace qzo::app;

namespace {

TEST_F(ExecProcTest, Run_BinaryFloatingPointArgumentsAreBoundAsNumbers) {
    answerArgs(procArgsSql("P"), {{1, "A", "BINARY_DOUBLE", "IN", 0, {}, {}, {}, "", "", "", "1.5"},
                                  {2, "B", "BINARY_FLOAT", "IN", 0, {}, {}, {}, "", "", "", "-inf"},
                                  {3, "C", "BINARY_DOUBLE", "IN/OUT", 0, {}, {}, {}, "", "", "", " 1.7e300 "},
                                  {4, "D", "BINARY_DOUBLE", "IN", 0, {}, {}, {}, "", "", "", "NaN"},
                                  {5, "E", "BINARY_FLOAT", "OUT"}});
    openRunner("P", otProcedure);
    const QString block =
        QStringLiteral("BEGIN\n  P\n  (\n    :0,\n    :1,\n    :2,\n    :3,\n    :4\n  );\nEND;");
    server->on(block).setsOut("2", Value(2.5)).setsOut("4", Value(0.25));
    runWithoutOutput(block);
    const auto call = server->lastStatement(block);
    ASSERT_TRUE(call);
    EXPECT_EQ(bindTypes(*call), (std::map<QString, FieldType>{{"0", FieldType::BinaryDouble},
                                                              {"1", FieldType::BinaryDouble},
                                                              {"2", FieldType::BinaryDouble},
                                                              {"3", FieldType::BinaryDouble},
                                                              {"4", FieldType::BinaryDouble}}));
    EXPECT_EQ(call->bind("0"), Value(1.5));
    EXPECT_EQ(call->bind("1"), Value(-std::numeric_limits<double>::infinity()));
    EXPECT_EQ(call->bind("2"), Value(1.7e300));
    const Value nan = call->bind("3");
    ASSERT_EQ(nan.kind(), Value::Kind::Float);
    EXPECT_TRUE(std::isnan(nan.toDouble()));
    EXPECT_TRUE(call->bind("4").isNull());
    EXPECT_EQ(runner->txtOutput->Text(),
              QStringLiteral("【 実行後パラメータ値 】\nA : 1.5\nB : -inf\nC : 2.5\nD : nan\nE : 0.25\n\n"
                             "【 DBMS_OUTPUT 値 】"));
}

TEST_F(ExecProcTest, Run_BinaryFloatingPointValueThatIsNoNumberRunsNothing) {
    for (const char* value : {"1,5", "abc", "1.5d", "Infinity", "1e999"}) {
        SCOPED_TRACE(value);
        answerArgs(procArgsSql("P"), {{1, "A", "BINARY_DOUBLE", "IN", 0, {}, {}, {}, "", "", "", value}});
        openRunner("P", otProcedure);
        expectRunRefused(
            runner->btnExec,
            QStringLiteral("パラメータ「A」の値「%1」は数値ではありません。").arg(QLatin1String(value)));
        delete runner->parentWidget();
    }
}

}  // namespace
