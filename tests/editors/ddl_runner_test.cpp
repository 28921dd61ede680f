// The statement splitter and the run loop without widgets.
#include "app/ddl_services.h"
#include "db/errors.h"
#include "editors/ddl/ddl_runner.h"
#include "platform/application.h"

#include <gtest/gtest.h>

using qzo::app::SplitDDLLines;
using qzo::app::TDDLScript;
using qzo::editors::TDDLRunEnd;
using qzo::editors::TDDLRunner;

TEST(DDLSplit, StatementsEndAtALineThatIsExactlySlash) {
    struct Case {
        const char* name;
        QStringList lines;
        QStringList statements;
    };
    const std::vector<Case> cases = {
        {"two statements", {"A", "/", "B", "/"}, {"A", "B"}},
        {"no slash", {"A", "B"}, {"A\nB"}},
        {"text after the last slash", {"A", "/", "B"}, {"A", "B"}},
        {"blank before slash is text", {"A", " /", "B", "/"}, {"A\n /\nB"}},
        {"blank after slash is text", {"A", "/ ", "B"}, {"A\n/ \nB"}},
        {"two slashes in a row", {"A", "/", "/", "B", "/"}, {"A", "B"}},
        {"leading slash", {"/", "A", "/"}, {"A"}},
        {"blank lines kept", {"A", "", "B", "/"}, {"A\n\nB"}},
        {"only slashes", {"/", "/"}, {}},
        {"empty", {}, {}},
        {"statement of one blank line", {"", "/"}, {""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitDDLLines(c.lines), c.statements) << c.name;
}

TEST(DDLSplit, ShownLinesPutSlashAfterEachStatement) {
    TDDLScript s;
    s.AppendLines({"CREATE USER U IDENTIFIED BY x", "/", "GRANT A", "TO U", "/"});
    s.Append(QStringLiteral("ALTER USER U IDENTIFIED BY ********"),
             QStringLiteral("ALTER USER U IDENTIFIED BY pw"));
    EXPECT_EQ(s.ShownLines(), QStringList({"CREATE USER U IDENTIFIED BY x", "/", "GRANT A", "TO U", "/",
                                           "ALTER USER U IDENTIFIED BY ********", "/"}));
    EXPECT_EQ(s.RunTexts().last(), QStringLiteral("ALTER USER U IDENTIFIED BY pw"));
}

namespace {

struct RunLog {
    QStringList executed;
    QStringList log;
    QStringList failing;  // run texts that fail
    bool stopOnError = true;
    bool close = false;

    qzo::editors::TDDLRunHooks hooks() {
        return {[this](const QString& sql) {
                    executed << sql;
                    if (failing.contains(sql))
                        throw qzo::db::EOracleError(
                            942, QStringLiteral("ORA-00942: table or view does not exist\nat "
                                                "line 1: ") +
                                     sql);
                },
                [this](const QStringList& lines) { log << lines; },
                [this](const QString& line) { log << line; },
                [this] { return stopOnError; },
                [this] { return close; },
                {}};
    }
};

// What the run told the script of each statement it took: "run text:outcome".
QStringList Outcomes(const TDDLScript& s) {
    QStringList out;
    for (int i = 0; i < s.TakenCount(); ++i) {
        const char* outcome = s.OutcomeOf(i) == TDDLScript::TDDLOutcome::Succeeded ? "ran"
                              : s.OutcomeOf(i) == TDDLScript::TDDLOutcome::Failed  ? "refused"
                                                                                   : "unknown";
        out << s.Taken(i).run + QLatin1Char(':') + QLatin1String(outcome);
    }
    return out;
}

TDDLScript Three() {
    TDDLScript s;
    s.AppendLines({"S1", "/", "S2", "/", "S3", "/"});
    return s;
}

}  // namespace

TEST(DDLRunner, SecondStatementFailsWithStopOnErrorThenResumes) {
    TDDLScript script = Three();
    RunLog r;
    r.failing = {"S2"};
    TDDLRunner runner(script, r.hooks());
    EXPECT_EQ(runner.Run(), TDDLRunEnd::Paused);
    EXPECT_EQ(r.executed, QStringList({"S1", "S2"}));
    EXPECT_EQ(r.log, QStringList({"S1", "《正常終了》", "", "S2", "《エラー》",
                                  "ORA-00942: table or view does not exist", "at line 1: S2", ""}));
    ASSERT_EQ(script.Count(), 1);
    EXPECT_EQ(script.At(0).run, QStringLiteral("S3"));
    EXPECT_EQ(runner.ErrorCount(), 1);
    // The caller learns which statements changed the server.
    EXPECT_EQ(Outcomes(script), QStringList({"S1:ran", "S2:refused"}));

    r.log.clear();
    EXPECT_EQ(runner.Run(), TDDLRunEnd::Ended);
    EXPECT_EQ(r.executed, QStringList({"S1", "S2", "S3"}));  // the failed one is not retried
    EXPECT_EQ(r.log,
              QStringList({"S3", "《正常終了》", "", "スクリプト実行が完了しました。", "エラー: 1 件"}));
    EXPECT_TRUE(script.IsEmpty());
    EXPECT_EQ(runner.ErrorCount(), 1);
    EXPECT_EQ(Outcomes(script), QStringList({"S1:ran", "S2:refused", "S3:ran"}));
}

TEST(DDLRunner, WithoutStopOnErrorEveryStatementIsTried) {
    TDDLScript script = Three();
    RunLog r;
    r.failing = {"S2"};
    r.stopOnError = false;
    TDDLRunner runner(script, r.hooks());
    EXPECT_EQ(runner.Run(), TDDLRunEnd::Ended);
    EXPECT_EQ(r.executed, QStringList({"S1", "S2", "S3"}));
    EXPECT_EQ(runner.ErrorCount(), 1);
    EXPECT_TRUE(script.IsEmpty());
}

TEST(DDLRunner, CleanRunWritesZeroErrors) {
    TDDLScript script = Three();
    RunLog r;
    TDDLRunner runner(script, r.hooks());
    EXPECT_EQ(runner.Run(), TDDLRunEnd::Ended);
    EXPECT_EQ(r.log.last(), QStringLiteral("エラー: 0 件"));
}

TEST(DDLRunner, FailedGuardEndsTheRunEvenWithoutStopOnErrorAndCannotBeResumed) {
    TDDLScript script;
    script.Append(QStringLiteral("CREATE TABLE BK AS SELECT * FROM T"),
                  QStringLiteral("CREATE TABLE BK AS SELECT * FROM T"), true);
    script.Append(QStringLiteral("DROP TABLE T"));
    RunLog r;
    r.failing = {"CREATE TABLE BK AS SELECT * FROM T"};
    r.stopOnError = false;
    TDDLRunner runner(script, r.hooks());
    EXPECT_EQ(runner.Run(), TDDLRunEnd::Halted);
    EXPECT_EQ(runner.Run(), TDDLRunEnd::Halted);
    EXPECT_EQ(r.executed, QStringList({"CREATE TABLE BK AS SELECT * FROM T"}));
    ASSERT_EQ(script.Count(), 1);
    EXPECT_EQ(script.At(0).run, QStringLiteral("DROP TABLE T"));
}

TEST(DDLRunner, ConfirmedCloseStopsBeforeTheNextStatement) {
    TDDLScript script = Three();
    RunLog r;
    auto hooks = r.hooks();
    auto execute = hooks.execute;
    hooks.execute = [&](const QString& sql) {
        execute(sql);
        r.close = true;  // confirmed while the first statement's lines are logged
    };
    TDDLRunner runner(script, hooks);
    EXPECT_EQ(runner.Run(), TDDLRunEnd::Stopped);
    EXPECT_EQ(r.executed, QStringList({"S1"}));
    EXPECT_EQ(script.Count(), 2);
}

// Esc during a statement ends the run there, though errors are passed over:
// the stop is logged as one, not as an error, and its statement's outcome
// stays unknown (the server may have finished it).
TEST(DDLRunner, TheUsersEscEndsTheRunAsAStop) {
    TDDLScript script = Three();
    RunLog r;
    r.stopOnError = false;
    auto hooks = r.hooks();
    auto execute = hooks.execute;
    hooks.execute = [&](const QString& sql) {
        execute(sql);
        if (sql == QLatin1String("S2")) {
            const qzo::db::EOracleError cancelled(1013, QStringLiteral("ORA-01013: user requested cancel"));
            cancelled.SetCancelledByUser();
            throw cancelled;
        }
    };
    TDDLRunner runner(script, hooks);
    EXPECT_EQ(runner.Run(), TDDLRunEnd::Stopped);
    EXPECT_EQ(r.executed, QStringList({"S1", "S2"}));
    EXPECT_EQ(r.log, QStringList({"S1", "《正常終了》", "", "S2", "処理を中断しました。", ""}));
    EXPECT_EQ(runner.ErrorCount(), 0);
    EXPECT_EQ(Outcomes(script), QStringList({"S1:ran", "S2:unknown"}));
    EXPECT_EQ(script.Count(), 1);
}

TEST(DDLRunner, LogShowsTheMaskedTextEvenInTheServerMessage) {
    TDDLScript script;
    script.Append(QStringLiteral("ALTER USER U IDENTIFIED BY ********"),
                  QStringLiteral("ALTER USER U IDENTIFIED BY pw"));
    RunLog r;
    r.failing = {"ALTER USER U IDENTIFIED BY pw"};
    TDDLRunner runner(script, r.hooks());
    runner.Run();
    EXPECT_EQ(r.executed, QStringList({"ALTER USER U IDENTIFIED BY pw"}));
    EXPECT_FALSE(r.log.join(QLatin1Char('\n')).contains(QStringLiteral("pw")));
    EXPECT_TRUE(r.log.contains(QStringLiteral("ALTER USER U IDENTIFIED BY ********")));
}

TEST(DDLRunner, BoundStatementGoesWithItsValuesOrNotAtAll) {
    TDDLScript script;
    script.AppendBound(QStringLiteral("CALL P('********')"), QStringLiteral("CALL P(:PASSWORD)"), {"s3cret"});
    script.Append(QStringLiteral("S2"));
    TDDLScript copy = script;
    RunLog r;
    QStringList bound;
    qzo::editors::TDDLRunHooks hooks = r.hooks();
    hooks.executeBound = [&](const QString& sql, const QStringList& binds) { bound << sql << binds; };
    TDDLRunner runner(script, hooks);
    EXPECT_EQ(runner.Run(), TDDLRunEnd::Ended);
    EXPECT_EQ(bound, QStringList({"CALL P(:PASSWORD)", "s3cret"}));
    EXPECT_EQ(r.executed, QStringList{"S2"});
    EXPECT_EQ(r.log.first(), QStringLiteral("CALL P('********')"));

    // A run that cannot pass values must not send the statement without them.
    RunLog plain;
    TDDLRunner without(copy, plain.hooks());
    EXPECT_EQ(without.Run(), TDDLRunEnd::Paused);
    EXPECT_TRUE(plain.executed.isEmpty());
    EXPECT_EQ(without.ErrorCount(), 1);
}
