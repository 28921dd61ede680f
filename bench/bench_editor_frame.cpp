// Editor frame: expanding a TABLE kind node of 50,000 objects in the object tree,
// the dictionary rows read from the scripted server and the nodes added in one
// update. The bar is one second.
#include "connection/connection_fixture.h"

#include "sql/editor_frame.h"

#include <QElapsedTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <benchmark/benchmark.h>

using namespace qzo::connection;

using namespace qzo::app;

namespace {

QApplication* app() {
    static int argc = 1;
    static char name[] = "bench_editor_frame";
    static char* argv[] = {name, nullptr};
    static QApplication* instance = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return instance;
}

class FrameHost : public TqzForm {
public:
    FrameHost() {
        auto* layout = new QVBoxLayout(this);
        frame = new qzo::sql::TfraMemo(this);
        layout->addWidget(frame);
    }
    qzo::sql::TfraMemo* frame = nullptr;
};

void BM_ExpandKindOf50000Objects(benchmark::State& state) {
    using qzo::db::FieldType;
    app();
    QTemporaryDir dir;
    qzo::platform::RegistryStore::instance().setLocation(dir.path());
    qzConectionMgr = new TqzConectionMgr();
    MainStub host(MainStubOptions().Unregistered().MainSize({}).AreaSize({1000, 700}));
    SetQzMain(&host);
    {
        qzo::test::ScriptedServer server;
        server.on(qzo::connection::kSqlInstanceName)
            .returns({{"INSTANCE_NAME", FieldType::Varchar2}}, {{"orcl1"}});
        server.on(qzo::connection::kSqlVersion).returns({{"V", FieldType::Varchar2}}, {{"19.3.0.0.0"}});
        server.on(qzo::connection::kSqlDBARole).returns({{"C", FieldType::Number}}, {{0}});
        server.on(qzo::connection::kSqlSessionId).returns({{"USER_ID", FieldType::Varchar2}}, {{"55"}});
        server.on(qzo::connection::kSqlUserName).returns({{"USERNAME", FieldType::Varchar2}}, {{"SCOTT"}});
        server.on(qzo::connection::kSqlDBType)
            .returns({{"CDB", FieldType::Varchar2}, {"NAME", FieldType::Varchar2}}, {{"NO", nullptr}});
        server.onFragment(QStringLiteral("FROM   ALL_OBJECTS"))
            .generates({{"OBJECT_NAME", FieldType::Varchar2, 128}}, 50000,
                       [](qint64 row, qzo::test::Row& out) {
                           out = {QStringLiteral("TABLE_%1").arg(row, 6, 10, QLatin1Char('0'))};
                       });
        TfrmObject* cw =
            TfrmObject::Create(&host.main, QStringLiteral("ORCL"), QStringLiteral("SCOTT"),
                               QStringLiteral("tiger"), 0, QStringLiteral("AL32UTF8"), 0, 0x00C0E0FF);
        auto* form = CreateForm<FrameHost>(cw);
        form->resize(1000, 700);
        form->show();
        qzo::sql::TfraMemo* frame = form->frame;
        frame->ShowData();
        double worst = 0;
        for (auto _ : state) {
            state.PauseTiming();
            frame->L_prcSetObjectTree();
            QTreeWidgetItem* tables = frame->trvObject->topLevelItem(0)->child(0)->child(0);
            QApplication::processEvents();
            state.ResumeTiming();
            QElapsedTimer t;
            t.start();
            tables->setExpanded(true);
            QApplication::processEvents();  // the one repaint
            worst = std::max(worst, t.elapsed() / 1000.0);
            if (tables->childCount() != 50000)
                state.SkipWithError("not every object was added");
        }
        state.counters["worst_s"] = worst;
        if (worst >= 1.0)
            state.SkipWithError("expanding 50,000 objects took a second or more");
        delete form;
        QWidget* child = cw->parentWidget();  // the MDI child holds the connection window
        if (child)
            delete child;
        else
            delete cw;
    }
    SetQzMain(nullptr);
    delete qzConectionMgr;
    qzConectionMgr = nullptr;
}
BENCHMARK(BM_ExpandKindOf50000Objects)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
