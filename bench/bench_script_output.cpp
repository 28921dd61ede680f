// Script output and source backups: writing the scripts and grants of 1,000
// selected objects to one file each on the scripted server (target: under 3 s),
// and choosing the next backup number in a folder of 10,000 backups (target:
// under 200 ms).

#include "app/catalog.h"
#include "app/object_types.h"
#include "app/options.h"
#include "connection/client_info.h"
#include "connection/object_actions_sql.h"
#include "connection/object_window.h"
#include "connection/script_output.h"
#include "connection/source_backup.h"
#include "controls/list_view.h"
#include "platform/dialogs.h"
#include "support/scripted_server.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QItemSelectionModel>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

#include "bench_per_row.h"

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
        static char name[] = "bench_script_output";
        static char* argv[] = {name, nullptr};
        return new QApplication(argc, argv);
    }();
    return instance;
}

// OK to the completion message.
class OkResponder : public qzo::platform::DialogResponder {
public:
    OkResponder() { qzo::platform::setDialogResponder(this); }
    ~OkResponder() override { qzo::platform::setDialogResponder(nullptr); }
    int answerMessage(qzo::platform::MessageRequest&) override { return qzo::platform::mb::IDOK; }
    int answerDialog(QDialog*) override { return qzo::platform::mb::IDOK; }
};

constexpr int kBackups = 10000;

// The argument is the number of objects (the target is for 1,000; the other
// sizes show whether the cost per object stays flat).
void BM_ScriptOutputToOneFileEach(benchmark::State& state) {
    app();
    const int kObjects = int(state.range(0));
    qzo::test::ScriptedServer server;
    OCIVersion = 1903000000;
    G_Option.Encoding = 2;
    server.on(qzo::connection::GrantQuery(false))
        .returns({{"GRANTEE", qzo::db::FieldType::Varchar2},
                  {"PRIVILEGE", qzo::db::FieldType::Varchar2},
                  {"GRANTABLE", qzo::db::FieldType::Varchar2},
                  {"TABLE_NAME", qzo::db::FieldType::Varchar2}},
                 {{"PUBLIC", "SELECT", "NO", "T"}, {"HR", "UPDATE", "YES", "T"}});
    qzo::app::TWindowKind kind;
    kind.name = QStringLiteral("TfrmBenchTable");
    kind.objectTypes = {otTable};
    kind.getScript = [](TqzDBForm*, const qzo::app::TScriptRequest& r) {
        QString text =
            QStringLiteral("CREATE TABLE ") + r.schema + u'.' + r.objectName + QStringLiteral("\r\n(\r\n");
        for (int c = 0; c < 20; ++c)
            text += QStringLiteral("  COL%1 VARCHAR2(30),\r\n").arg(c);
        return text + QStringLiteral("  ID NUMBER\r\n)\r\n/\r\n");
    };
    qzo::app::catalog().AddWindowKind(kind);
    std::unique_ptr<TfrmObject> cw(
        TfrmObject::Create(nullptr, "ORCL", "SCOTT", "tiger", 0, "AL32UTF8", 0, 0x00C0E0FF));
    OkResponder responder;
    for (auto _ : state) {
        state.PauseTiming();
        // Made and removed while the clock stands: removing the last run's
        // thousands of files is the bench's tidying, not what the user waits for.
        auto out = std::make_unique<QTemporaryDir>();
        qzo::app::catalog().Provide<qzo::connection::SvcScriptOptionDialog>(
            [dir = out->path()](QWidget*, QString& path, QString& nameTable) {
                G_ScriptOption.OneScript = false;
                G_ScriptOption.Dir = true;
                G_ScriptOption.SameName = true;
                G_ScriptOption.Grant = true;
                G_ScriptOption.GrantMode = 0;
                path = dir + u'/';
                nameTable.clear();
                return true;
            });
        cw->lstObject->clear();
        cw->lstObject->setColumnCount(3);
        QList<QTreeWidgetItem*> items;
        for (int i = 0; i < kObjects; ++i) {
            auto* item = new QTreeWidgetItem(
                QStringList{QStringLiteral("T%1").arg(i), QStringLiteral("SCOTT"), QStringLiteral("TABLE")});
            item->setData(0, Qt::UserRole + 1, int(otTable));
            items << item;
        }
        // In one go: a row at a time makes the list's model and selection follow each.
        cw->lstObject->addTopLevelItems(items);
        cw->lstObject->selectionModel()->select(
            QItemSelection(cw->lstObject->model()->index(0, 0),
                           cw->lstObject->model()->index(kObjects - 1, 2)),
            QItemSelectionModel::Select);
        state.ResumeTiming();
        cw->Action(QStringLiteral("actScript"))->trigger();
        state.PauseTiming();
        if (QDir(out->path() + QStringLiteral("/SCOTT/TABLE")).entryList(QDir::Files).size() != kObjects)
            state.SkipWithError("not every object has its file");
        out.reset();
        state.ResumeTiming();
    }
    qzo::bench::CountPerRow(state, kObjects);
}
// The files are written on a thread of their own: the CPU time is the process's.
BENCHMARK(BM_ScriptOutputToOneFileEach)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_NextBackupNumberAmong10000Backups(benchmark::State& state) {
    QTemporaryDir folder;
    for (int i = 1; i <= kBackups; ++i) {
        QFile f(folder.filePath(QStringLiteral("EMP_%1.sql").arg(i, 3, 10, QLatin1Char('0'))));
        if (!f.open(QIODevice::WriteOnly)) {
            state.SkipWithError("cannot make the backups");
            return;
        }
    }
    for (auto _ : state) {
        const int next = qzo::connection::NextBackupNumber(folder.path(), QStringLiteral("EMP"));
        if (next != kBackups + 1)
            state.SkipWithError("wrong number");
        benchmark::DoNotOptimize(next);
    }
}
BENCHMARK(BM_NextBackupNumberAmong10000Backups)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
