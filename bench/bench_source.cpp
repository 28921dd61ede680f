// The stored-program source editor on the scripted server: a package body of
// 50,000 lines opened in a window, from the dictionary query to the text in
// the editor with its declaration rewritten (the bar is 1 s).
#include "app/base_form.h"
#include "app/object_types.h"
#include "app/options.h"
#include "controls/memo.h"
#include "db/connection.h"
#include "editors/source/source_editor.h"
#include "editors/source/source_text.h"
#include "platform/application.h"
#include "sql/editor_frame.h"
#include "support/scripted_server.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace qzo::app;

namespace {

using qzo::test::FieldType;
using qzo::test::Row;

qzo::platform::Application* app() {
    static int argc = 1;
    static char name[] = "bench_source";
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

class BenchMain : public TqzMainServices {
public:
    BenchMain() { SetQzMain(this); }
    ~BenchMain() override { SetQzMain(nullptr); }
    QWidget* MainWidget() override { return &main; }
    QMdiArea* MdiArea() override { return &area; }
    QTabBar* TaskBar() override { return &tabs; }
    QComboBox* DBCombo() override { return nullptr; }
    TqzDBForm* CurrentForm() override { return nullptr; }
    QWidget* FindWindow(const QMetaObject* cls, const QString& caption, bool show) override {
        return FindMdiWindow(&area, cls, caption, show);
    }
    QIcon Image(int) override { return {}; }

    QWidget main;
    QMdiArea area;
    QTabBar tabs;
};

class BenchDBForm : public TqzDBForm {
public:
    BenchDBForm() : m_conn(QStringLiteral("dbsMain")) {
        m_conn.Params().SetUserName(QStringLiteral("SCOTT"));
        m_conn.Params().SetDatabase(QStringLiteral("ORCL"));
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

void BM_Open50000LinePackageBody(benchmark::State& state) {
    app();
    constexpr qint64 kLines = 50000;
    qzo::test::ScriptedServer server;
    server.on(qzo::editors::SourceLiteralQuery("SCOTT", "BIG", "PACKAGE BODY"))
        .generates({{"TEXT", FieldType::Varchar2, 4000}, {"LINE", FieldType::Number}}, kLines,
                   [](qint64 r, Row& out) {
                       out = {r == 0 ? QStringLiteral("PACKAGE BODY big IS\n")
                                     : QStringLiteral("  v_%1 NUMBER := %1; -- line of the body\n").arg(r),
                              r + 1};
                   });
    server.on(qzo::editors::kSourceErrorQuery)
        .returns({{"SEQUENCE", FieldType::Number},
                  {"LINE", FieldType::Number},
                  {"POSITION", FieldType::Number},
                  {"TEXT", FieldType::Varchar2}},
                 {});
    BenchMain main;
    BenchDBForm form;
    for (auto _ : state) {
        auto* w = qzo::editors::TfrmSource::Open(&form, QStringLiteral("SCOTT"), QStringLiteral("BIG"),
                                                 otPackageBody, omSource);
        state.PauseTiming();
        if (w->fraMemo->txtSQL->RowCount() != kLines + 1)
            state.SkipWithError("the text is not the whole body");
        delete w->parentWidget();
        server.clearLog();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Open50000LinePackageBody)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
