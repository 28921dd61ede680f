// The refresh group editor with 20,000 materialized views on the scripted
// server: the available list fills in one update, its members taken out and in
// the list's order (the bar is 1 s).
#include "app/base_form.h"
#include "app/options.h"
#include "controls/list_view.h"
#include "db/connection.h"
#include "editors/main_stub.h"
#include "editors/refresh/refresh_editor.h"
#include "editors/refresh/refresh_source.h"
#include "platform/application.h"
#include "support/scripted_server.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace qzo::app;

namespace {

using qzo::test::FieldType;

qzo::platform::Application* app() {
    static int argc = 1;
    static char name[] = "bench_refresh";
    static char* argv[] = {name, nullptr};
    static QTemporaryDir home;
    static qzo::platform::Application* instance = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QZO_CONFIG_DIR", (home.path() + QStringLiteral("/config")).toLocal8Bit());
        qputenv("QZO_DATA_DIR", (home.path() + QStringLiteral("/data")).toLocal8Bit());
        return new qzo::platform::Application(argc, argv);
    }();
    return instance;
}

class BenchDBForm : public TqzDBForm {
public:
    BenchDBForm() : m_conn(QStringLiteral("dbsMain")) {
        m_conn.Params().SetUserName(QStringLiteral("SCOTT"));
        m_conn.Open();
        DBVer = 190000;
    }
    qzo::db::Connection* dbsMain() const override { return const_cast<qzo::db::Connection*>(&m_conn); }
    QString UserName() const override { return QStringLiteral("SCOTT"); }
    QString DatabaseName() const override { return QStringLiteral("ORCL"); }
    int ObjectCount() const override { return 0; }
    int SelectedObjectCount() const override { return 0; }
    void SetObjectViewStyle(TObjectViewStyle) override {}
    void ExecuteSQL(const QString& sql) override { m_conn.ExecSQL(sql); }
    void actNewExecute(int) override {}

private:
    qzo::db::Connection m_conn;
};

constexpr int kViews = 20000;
constexpr int kMembers = 200;

void BM_AvailableListOf20000Views(benchmark::State& state) {
    app();
    MainStub host;
    double worst = 0;
    {
        qzo::test::ScriptedServer server;
        const std::vector<qzo::db::ColumnInfo> pair = {{"OWNER", FieldType::Varchar2},
                                                       {"NAME", FieldType::Varchar2}};
        server.on(qzo::editors::RefreshGroupQuery(190000))
            .returns({{"NEXT_DATE", FieldType::Date},
                      {"INTERVAL", FieldType::Varchar2},
                      {"ROLLBACK_SEG", FieldType::Varchar2},
                      {"PUSH_DEFERRED_RPC", FieldType::Varchar2},
                      {"REFRESH_AFTER_ERRORS", FieldType::Varchar2},
                      {"IMPLICIT_DESTROY", FieldType::Varchar2}},
                     {{nullptr, "SYSDATE + 1", nullptr, "Y", "N", "N"}});
        // Views of a few owners, in no order.
        server.on(QString::fromLatin1(qzo::editors::kRefreshSnapshotsQuery))
            .generates(pair, kViews, [](qint64 i, qzo::test::Row& row) {
                row = {QStringLiteral("OWNER%1").arg((i * 7) % 13),
                       QStringLiteral("MV%1").arg((i * 7919) % kViews)};
            });
        server.on(QString::fromLatin1(qzo::editors::kRefreshChildrenQuery))
            .generates(pair, kMembers, [](qint64 i, qzo::test::Row& row) {
                // Every hundredth view the server lists is a member.
                const qint64 v = i * 100;
                row = {QStringLiteral("OWNER%1").arg((v * 7) % 13),
                       QStringLiteral("MV%1").arg((v * 7919) % kViews)};
            });
        BenchDBForm form;
        auto* w =
            qzo::editors::TfrmRefresh::Open(&form, QStringLiteral("SCOTT"), QStringLiteral("GRP"), omDefine);
        for (auto _ : state) {
            QElapsedTimer t;
            t.start();
            w->LoadDefinition();
            worst = std::max(worst, t.elapsed() / 1000.0);
            if (w->lstSnap->topLevelItemCount() != kViews - kMembers ||
                w->lstChild->topLevelItemCount() != kMembers)
                state.SkipWithError("the members were not taken out of the available list");
        }
        delete w;
    }
    state.counters["worst_s"] = worst;
    if (worst >= 1.0)
        state.SkipWithError("listing 20,000 materialized views took a second or more");
}
BENCHMARK(BM_AvailableListOf20000Views)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
