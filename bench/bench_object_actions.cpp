// The object actions: dropping 1,000 selected objects on the scripted server,
// half of them failing in the first pass so that a second pass runs (target:
// under 3 s), and rewriting a 1 MB table script for paste (target: under 200 ms).

#include "app/object_types.h"
#include "app/options.h"
#include "connection/client_info.h"
#include "connection/object_actions_sql.h"
#include "connection/object_window.h"
#include "controls/list_view.h"
#include "platform/dialogs.h"
#include "support/scripted_server.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace qzo::connection;

using namespace qzo::app;

namespace {

QApplication* app() {
    static QTemporaryDir home;
    static QApplication* instance = [] {
        qputenv("QZO_CONFIG_DIR", (home.path() + QStringLiteral("/config")).toLocal8Bit());
        qputenv("QZO_DATA_DIR", (home.path() + QStringLiteral("/data")).toLocal8Bit());
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "bench_object_actions";
        static char* argv[] = {name, nullptr};
        return new QApplication(argc, argv);
    }();
    return instance;
}

// Yes to the question (errors ignored), OK to the completion message.
class YesResponder : public qzo::platform::DialogResponder {
public:
    YesResponder() { qzo::platform::setDialogResponder(this); }
    ~YesResponder() override { qzo::platform::setDialogResponder(nullptr); }
    int answerMessage(qzo::platform::MessageRequest&) override { return qzo::platform::mb::IDOK; }
    int answerDialog(QDialog* dialog) override {
        for (QCheckBox* box : dialog->findChildren<QCheckBox*>())
            box->setChecked(true);
        return qzo::platform::mb::IDYES;
    }
};

constexpr int kObjects = 1000;

void BM_Drop1000ObjectsInTwoPasses(benchmark::State& state) {
    app();
    qzo::test::ScriptedServer server;
    OCIVersion = 1903000000;
    G_Option.DelErr = true;
    std::unique_ptr<TfrmObject> cw(
        TfrmObject::Create(nullptr, "ORCL", "SCOTT", "tiger", 0, "AL32UTF8", 0, 0x00C0E0FF));
    YesResponder responder;
    for (auto _ : state) {
        state.PauseTiming();
        server.clearLog();
        // every odd view fails once (a dependant not dropped yet), then drops
        server.onRegex(QStringLiteral("^DROP VIEW SCOTT\\.V\\d*[13579]$"))
            .fails(2449, QStringLiteral("ORA-02449: referenced by foreign keys"))
            .then()
            .affects(0);
        cw->lstObject->clear();
        cw->lstObject->setColumnCount(4);
        for (int i = 0; i < kObjects; ++i) {
            auto* item =
                new QTreeWidgetItem(cw->lstObject, {QStringLiteral("V%1").arg(i), QStringLiteral("SCOTT"),
                                                    QStringLiteral("VIEW"), QStringLiteral(" ")});
            item->setData(0, Qt::UserRole + 1, int(otView));
            item->setSelected(true);
        }
        state.ResumeTiming();
        cw->Action(QStringLiteral("actDelete"))->trigger();
        if (cw->lstObject->topLevelItemCount() != 0)
            state.SkipWithError("objects left in the list");
    }
}
BENCHMARK(BM_Drop1000ObjectsInTwoPasses)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RewriteOneMegabyteTableScript(benchmark::State& state) {
    QStringList script = {QStringLiteral("CREATE TABLE SCOTT.EMP"), QStringLiteral("(")};
    qsizetype size = 0;
    for (int i = 0; size < 1024 * 1024; ++i) {
        script << QStringLiteral("  EMP_COL%1 VARCHAR2(30) DEFAULT 'EMP' /* EMP column */, -- EMP").arg(i);
        size += script.last().size();
    }
    script << QStringLiteral("  CONSTRAINT PK_EMP PRIMARY KEY (EMP_COL0)") << QStringLiteral(")")
           << QStringLiteral("/") << QStringLiteral("CREATE INDEX SCOTT.PK_EMP")
           << QStringLiteral("ON SCOTT.EMP (EMP_COL0)") << QStringLiteral("/");
    qzo::connection::TPasteRewrite r;
    r.objectType = otTable;
    r.schema = QStringLiteral("SCOTT");
    r.name = QStringLiteral("EMP");
    r.targetSchema = QStringLiteral("HR");
    r.newName = QStringLiteral("EMP2");
    r.indexes = {{QStringLiteral("PK_EMP"), QStringLiteral("PK_EMP2")}};
    r.withData = true;
    for (auto _ : state)
        benchmark::DoNotOptimize(qzo::connection::RewritePasteScript(script, r));
}
BENCHMARK(BM_RewriteOneMegabyteTableScript)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
