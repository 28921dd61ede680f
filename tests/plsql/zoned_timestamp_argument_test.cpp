// A TIMESTAMP WITH (LOCAL) TIME ZONE argument of the stored-program runner
// goes as a timestamp bind of the typed value: as a text the server read it by
// the session's timestamp format, so a value typed as the runner reads dates
// failed. A value typed with its zone goes as that moment, one without as a
// plain timestamp the server puts into the session's zone; what comes back
// keeps its zone.

#include "exec_proc_fixture.h"

#include "app/object_types.h"
#include "plsql/exec_block.h"

#include <map>

using namespace qzo::app;
using qzo::db::OraDateTime;

namespace {

OraDateTime zoned(const QDate& date, const QTime& time, int minutes) {
    OraDateTime v = OraDateTime::fromParts(date, time);
    v.hasTz = true;
    v.tzMinutes = qint16(minutes);
    return v;
}

TEST_F(ExecProcTest, Run_ZonedTimestampArgumentsAreBoundAsTimestamps) {
    answerArgs(
        procArgsSql("P"),
        {{1, "A", "TIMESTAMP WITH TIME ZONE", "IN", 0, {}, {}, {}, "", "", "", "2024/01/02 03:04:05 +09:00"},
         {2, "B", "TIMESTAMP WITH LOCAL TIME ZONE", "IN", 0, {}, {}, {}, "", "", "", "2024/01/02 03:04:05"},
         {3, "C", "TIMESTAMP WITH TIME ZONE", "OUT"}});
    openRunner("P", otProcedure);
    const QString block = QStringLiteral("BEGIN\n  P\n  (\n    :0,\n    :1,\n    :2\n  );\nEND;");
    server->on(block).setsOut("2", Value(zoned(QDate(2024, 5, 6), QTime(7, 8, 9), -330)));
    runWithoutOutput(block);
    const auto call = server->lastStatement(block);
    ASSERT_TRUE(call);
    EXPECT_EQ(bindTypes(*call), (std::map<QString, FieldType>{{"0", FieldType::TimestampTZ},
                                                              {"1", FieldType::Timestamp},
                                                              {"2", FieldType::TimestampTZ}}));
    EXPECT_EQ(call->bind("0"), Value(zoned(QDate(2024, 1, 2), QTime(3, 4, 5), 540)));
    EXPECT_EQ(call->bind("1"), Value(OraDateTime::fromParts(QDate(2024, 1, 2), QTime(3, 4, 5))));
    EXPECT_TRUE(call->bind("2").isNull());
    const QStringList lines = runner->txtOutput->Text().split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 4);
    EXPECT_TRUE(lines[3].startsWith(QLatin1String("C : 2024/05/06 07:08:09"))) << lines[3].toStdString();
    EXPECT_TRUE(lines[3].endsWith(QLatin1String("-05:30"))) << lines[3].toStdString();
}

TEST_F(ExecProcTest, Run_ZonedTimestampValueThatIsNoDateRunsNothing) {
    answerArgs(
        procArgsSql("P"),
        {{1, "A", "TIMESTAMP WITH TIME ZONE", "IN", 0, {}, {}, {}, "", "", "", "2024/02/30 01:00 +09:00"}});
    openRunner("P", otProcedure);
    // the runner asks the server whether the text is an expression of a date
    server->on(QStringLiteral("SELECT 2024/02/30 01:00 +09:00 FROM DUAL"))
        .fails(936, QStringLiteral("ORA-00936: missing expression"));
    expectRunRefused(
        runner->btnExec,
        QStringLiteral("パラメータ「A」の値「2024/02/30 01:00 +09:00」は日付として認識できません。"),
        {QStringLiteral("SELECT 2024/02/30 01:00 +09:00 FROM DUAL")});
}

// A function returning a nested table runs as a query: its timestamp
// arguments go as timestamp binds there too, the typed value converted as the
// runner reads dates (no expression is evaluated for the query form).
TEST(ZonedTimestampQueryForm, TimestampArgumentsOfTheQueryFormAreBoundAsTimestamps) {
    auto node = [](const char* text, int image, const char* type, const char* value) {
        qzo::plsql::TExecNode n;
        n.text = QString::fromLatin1(text);
        n.image = image;
        n.type = QString::fromLatin1(type);
        n.value = QString::fromLatin1(value);
        n.declType = n.type;
        return n;
    };
    qzo::plsql::TExecProgram program;
    program.schema = QStringLiteral("S");
    program.name = QStringLiteral("F");
    const qzo::plsql::TExecBlock b = qzo::plsql::BuildExecBlock(
        {node("RESULT", qzo::plsql::kImageResult, "TABLE", ""),
         node("T", qzo::plsql::kImageIn, "TIMESTAMP", "2024/01/02 03:04:05.5"),
         node("Z", qzo::plsql::kImageIn, "TIMESTAMP WITH TIME ZONE", "2024/01/02 03:04:05 +09:00")},
        program, false, [](const QString& text) -> QString {
            ADD_FAILURE() << "evaluated " << text.toStdString();
            return text;
        });
    ASSERT_TRUE(b.canOpen);
    EXPECT_EQ(b.lines, (QStringList{"SELECT * ", "  FROM TABLE(S.F(:1, :2))"}));
    ASSERT_EQ(b.binds.size(), 2u);
    EXPECT_EQ(b.binds[0].type, FieldType::Timestamp);
    EXPECT_EQ(b.binds[0].value, Value(OraDateTime::fromParts(QDate(2024, 1, 2), QTime(3, 4, 5), 500000000)));
    EXPECT_EQ(b.binds[1].type, FieldType::TimestampTZ);
    EXPECT_EQ(b.binds[1].value, Value(zoned(QDate(2024, 1, 2), QTime(3, 4, 5), 540)));
}

}  // namespace
