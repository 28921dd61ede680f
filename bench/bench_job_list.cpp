// The job list's job page on the scripted server: 10,000 and 100,000 jobs read
// and listed on the interface thread, each job's fields found once for the
// whole list and the rows added in one call (goal: 40 µs a job, the same per
// job at both sizes).

#include "app/server_release.h"
#include "controls/list_view.h"
#include "scheduler/job_list.h"
#include "scheduler/job_sql.h"
#include "scheduler/job_structure.h"
#include "support/scripted_server.h"

#include "bench_fixture.h"
#include "bench_per_row.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace qzo::app;

using qzo::db::FieldType;
using qzo::test::Row;
using qzo::test::ScriptedServer;

namespace {

struct Connected : qzo::bench::TBenchConnection {
    Connected() {
        DBVer = 190000;
        DBVerEx = qzo::app::release::kOracle19;
    }
};

void BM_JobListOfJobs(benchmark::State& state) {
    qzo::bench::BenchApplication("bench_job_list", true);
    const int jobs = int(state.range(0));
    ScriptedServer server;
    const char* names[] = {"OWNER",          "JOB_NAME",      "JOB_STYLE",  "PROGRAM_OWNER",
                           "PROGRAM_NAME",   "JOB_TYPE",      "JOB_ACTION", "NUMBER_OF_ARGUMENTS",
                           "SCHEDULE_OWNER", "SCHEDULE_NAME", "START_DATE", "REPEAT_INTERVAL",
                           "END_DATE",       "JOB_CLASS",     "ENABLED",    "AUTO_DROP",
                           "STATE",          "COMMENTS"};
    std::vector<qzo::db::ColumnInfo> columns;
    for (const char* name : names)
        columns.push_back({QString::fromLatin1(name), FieldType::Varchar2, 100});
    Connected connection;
    server.on(qzo::scheduler::BuildJobSQL(qzo::scheduler::sqlSelListJob, {}, connection.DBVerEx))
        .generates(columns, jobs, [](qint64 r, Row& out) {
            out = {QStringLiteral("SCOTT"),
                   QStringLiteral("JOB_%1").arg(r * 7919 % 1000003, 7, 10, QLatin1Char('0')),
                   QStringLiteral("REGULAR"),
                   r % 3 ? QStringLiteral("SCOTT") : QString(),
                   r % 3 ? QStringLiteral("PRG_%1").arg(r % 50) : QString(),
                   QStringLiteral("PLSQL_BLOCK"),
                   QStringLiteral("BEGIN pkg_batch.run(%1); END;").arg(r),
                   QString::number(r % 4),
                   QString(),
                   QString(),
                   QStringLiteral("2026/12/%1 02:00:00").arg(r % 28 + 1, 2, 10, QLatin1Char('0')),
                   QStringLiteral("FREQ=DAILY;BYHOUR=2"),
                   QString(),
                   QStringLiteral("DEFAULT_JOB_CLASS"),
                   QStringLiteral("TRUE"),
                   QStringLiteral("FALSE"),
                   r % 5 ? QStringLiteral("SCHEDULED") : QStringLiteral("DISABLED"),
                   QStringLiteral("nightly batch %1").arg(r % 100)};
        });
    std::unique_ptr<qzo::scheduler::TfrmJobList> window(
        CreateForm<qzo::scheduler::TfrmJobList>(nullptr, &connection));
    for (auto _ : state)
        window->Reload();
    if (window->ActiveList()->ItemCount() != jobs)
        state.SkipWithError("the list does not hold every job");
    qzo::bench::CountPerRow(state, jobs);
}

}  // namespace

// Both sizes list about a million jobs in all, so that the smaller one is not
// three short reloads that one busy moment of the machine doubles.
BENCHMARK(BM_JobListOfJobs)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_JobListOfJobs)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
