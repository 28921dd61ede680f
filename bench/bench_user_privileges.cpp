// The user editor's object privilege list with 50,000 privileges on the
// scripted server: the list fills in one update (the bar is 1 s).
#include "app/base_form.h"
#include "app/options.h"
#include "controls/input_controls.h"
#include "db/connection.h"
#include "editors/main_stub.h"
#include "editors/user/user_editor.h"
#include "editors/user/user_source.h"
#include "platform/application.h"
#include "support/scripted_server.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace qzo::app;

namespace {

using qzo::test::FieldType;

// Creates the application on the first call and returns the same one afterwards. argc and argv are
// static because a Qt application keeps referring to them for as long as it lives.
qzo::platform::Application* app() {
    static int argc = 1;
    static char name[] = "bench_user_privileges";
    static char* argv[] = {name, nullptr};
    // Declared before the instance, whose initialiser reads its path.
    static QTemporaryDir home;
    static qzo::platform::Application* instance = [] {
        // The variables have to be set before the application is constructed, as Qt picks its
        // platform plugin then; offscreen lets the bench run without a display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QZO_CONFIG_DIR", (home.path() + QStringLiteral("/config")).toLocal8Bit());
        qputenv("QZO_DATA_DIR", (home.path() + QStringLiteral("/data")).toLocal8Bit());
        return new qzo::platform::Application(argc, argv);
    }();
    return instance;
}

class BenchDBForm : public TqzDBForm {
public:
    // Opens the connection at once, so a scripted server must already exist when a form is
    // created.
    BenchDBForm() : m_conn(QStringLiteral("dbsMain")) {
        m_conn.Params().SetUserName(QStringLiteral("SYSTEM"));
        m_conn.Open();
        DBVer = 190000;
    }
    // The override is const but hands out a pointer that can be written through, hence the cast;
    // the member itself is not const.
    qzo::db::Connection* dbsMain() const override { return const_cast<qzo::db::Connection*>(&m_conn); }
    QString UserName() const override { return QStringLiteral("SYSTEM"); }
    QString DatabaseName() const override { return QStringLiteral("ORCL"); }
    int ObjectCount() const override { return 0; }
    int SelectedObjectCount() const override { return 0; }
    void SetObjectViewStyle(TObjectViewStyle) override {}
    void ExecuteSQL(const QString& sql) override { m_conn.ExecSQL(sql); }
    void actNewExecute(int) override {}

private:
    qzo::db::Connection m_conn;
};

constexpr int kPrivileges = 50000;

void BM_ObjectPrivilegesOf50000(benchmark::State& state) {
    app();
    MainStub host;
    double worst = 0;
    {
        qzo::test::ScriptedServer server;
        // The version here and in the privilege query must equal the form's DBVer, or the editor
        // may ask with a text that has no answer.
        server.on(qzo::editors::UserQuery(190000))
            .returns({{"USER_ID", FieldType::Number},
                      {"DEFAULT_TABLESPACE", FieldType::Varchar2},
                      {"TEMPORARY_TABLESPACE", FieldType::Varchar2},
                      {"PROFILE", FieldType::Varchar2},
                      {"PASSWORD", FieldType::Varchar2},
                      {"EXTERNAL_NAME", FieldType::Varchar2},
                      {"ACCOUNT_STATUS", FieldType::Varchar2},
                      {"AUTHENTICATION_TYPE", FieldType::Varchar2}},
                     {{105, "USERS", "TEMP", "DEFAULT", nullptr, nullptr, "OPEN", "PASSWORD"}});
        server.on(qzo::editors::ObjectPrivilegesQuery(190000))
            .generates({{"OWNER", FieldType::Varchar2},
                        {"TABLE_NAME", FieldType::Varchar2},
                        {"PRIVILEGE", FieldType::Varchar2},
                        {"GRANTABLE", FieldType::Varchar2},
                        {"TYPE", FieldType::Varchar2}},
                       kPrivileges, [](qint64 i, qzo::test::Row& row) {
                           // Four rows share a table name, the first as INHERIT PRIVILEGES on a
                           // USER, the other three as SELECT on a TABLE; every third row is
                           // grantable. Row 9 is T000002, SELECT, YES, and the last row, 49999, is
                           // T012499. Rows 1 and 2 are equal in every field, and the count check
                           // below expects such duplicates to be listed too.
                           row = {"APP", QStringLiteral("T%1").arg(i / 4, 6, 10, QLatin1Char('0')),
                                  i % 4 ? "SELECT" : "INHERIT PRIVILEGES", i % 3 ? "NO" : "YES",
                                  i % 4 ? "TABLE" : "USER"};
                       });
        // Declared after the server, so it is destroyed first, while the server its connection
        // uses still exists.
        BenchDBForm form;
        auto* w = qzo::editors::TfrmUser::Open(&form, QStringLiteral("APP"), omDefine);
        for (auto _ : state) {
            QElapsedTimer t;
            t.start();
            w->LoadObjectPrivileges();
            // Whole milliseconds turned into seconds, 850 giving 0.85. The slowest load is kept,
            // not the mean, and the count check stays outside this timing.
            worst = std::max(worst, t.elapsed() / 1000.0);
            // Also shows that a reload replaces the list: if it appended, the second iteration
            // would find 100,000 entries.
            if (w->lstObj->count() != kPrivileges)
                state.SkipWithError("not every privilege was listed");
        }
        // The editor was opened on the form, so it goes before the form and the server leave this
        // block.
        delete w;
    }
    state.counters["worst_s"] = worst;
    // Checked once after all iterations, so one slow load is enough to fail the run.
    if (worst >= 1.0)
        state.SkipWithError("listing 50,000 object privileges took a second or more");
}
BENCHMARK(BM_ObjectPrivilegesOf50000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
