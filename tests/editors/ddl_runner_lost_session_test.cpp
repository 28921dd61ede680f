// A run whose session goes: every later statement could only fail the same
// way, so the run ends at the loss, tells it once and runs nothing more, though
// errors are passed over; whether the statement that found the loss ran stays
// unknown.
#include "app/ddl_services.h"
#include "db/errors.h"
#include "editors/ddl/ddl_runner.h"

#include <gtest/gtest.h>

using qzo::app::TDDLScript;
using qzo::editors::TDDLRunEnd;
using qzo::editors::TDDLRunner;

TEST(DDLRunnerLostSession, TheRunEndsAtTheLossAndTellsItOnce) {
    struct Case {
        const char* name;
        int code;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"end of file", 3113, "ORA-03113: end-of-file on communication channel"},
        {"lost contact", 3135, "ORA-03135: connection lost contact"},
        {"session killed", 28, "ORA-00028: your session has been killed"},
    };
    for (const Case& c : cases) {
        for (const bool stopOnError : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (stopOnError ? ", stop on error" : ", errors passed over"));
            TDDLScript script;
            script.AppendLines({"S1", "/", "S2", "/", "S3", "/", "S4", "/"});
            QStringList executed, log;
            bool gone = false;
            qzo::editors::TDDLRunHooks hooks{
                [&](const QString& sql) {
                    executed << sql;
                    if (gone)
                        throw qzo::db::EOracleError(3114,
                                                    QStringLiteral("ORA-03114: not connected to ORACLE"));
                    if (sql == QLatin1String("S2")) {
                        gone = true;
                        throw qzo::db::EOracleError(c.code, QString::fromLatin1(c.message));
                    }
                },
                [&](const QStringList& lines) { log << lines; },
                [&](const QString& line) { log << line; },
                [&] { return stopOnError; },
                [] { return false; },
                {}};
            TDDLRunner runner(script, hooks);
            EXPECT_EQ(runner.Run(), TDDLRunEnd::Halted);
            EXPECT_EQ(executed, QStringList({"S1", "S2"}));
            EXPECT_EQ(log, QStringList({"S1", "《正常終了》", "", "S2", "《エラー》",
                                        QString::fromLatin1(c.message),
                                        "接続が切れたため、残りの文は実行しません。", ""}));
            EXPECT_EQ(runner.ErrorCount(), 1);
            // S1 ran; S2 may or may not have; S3 and S4 did not run and stay.
            ASSERT_EQ(script.TakenCount(), 2);
            EXPECT_EQ(script.OutcomeOf(0), TDDLScript::TDDLOutcome::Succeeded);
            EXPECT_EQ(script.OutcomeOf(1), TDDLScript::TDDLOutcome::Unknown);
            EXPECT_EQ(script.Count(), 2);
            // A resume runs nothing on the session that is gone.
            EXPECT_EQ(runner.Run(), TDDLRunEnd::Halted);
            EXPECT_EQ(executed.size(), 2);
        }
    }
}
