// The table editor on the scripted server: a table of 1,000 columns with 200
// constraints and indexes, foreign keys and function-based indexes among them,
// opened (grid and tree; the bar is 1 s), and the INSERT
// script of 1,000,000 rows of 10 columns written to a file (disk speed, memory
// flat).
#include "app/base_form.h"
#include "app/options.h"
#include "controls/input_controls.h"
#include "controls/string_grid.h"
#include "controls/tree_view.h"
#include "db/connection.h"
#include "editors/table/table_editor.h"
#include "editors/table/table_sql.h"
#include "platform/application.h"
#include "platform/text_file.h"
#include "support/scripted_server.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QToolBar>
#include <QTreeWidgetItem>
#include <QVBoxLayout>
#include <benchmark/benchmark.h>

#include <charconv>

using namespace qzo::app;

namespace {

using qzo::test::FieldType;
using qzo::test::Row;
using qzo::test::Value;

// A running program has shown its main and connection windows before its first
// script: tab pages, tool bars, grids with headers, trees, edits and buttons,
// with Japanese captions, laid out and painted. Their classes' first costs (the
// style's polish, the header and tab fonts, the first layouts) are paid here, as
// such a program has paid them, so that the first measured script (the 10,000
// rows) pays what the later ones pay.
void ShowRunningWindow() {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* pages = new QTabWidget(&window);
    auto* page = new QWidget;
    pages->addTab(page, QStringLiteral("定義情報"));
    pages->addTab(new QWidget, QStringLiteral("ソース"));
    auto* pageLayout = new QVBoxLayout(page);
    auto* bar = new QToolBar(page);
    bar->addAction(QStringLiteral("列の追加"));
    pageLayout->addWidget(bar);
    auto* edit = new qzo::controls::TqzStrEdit(page);
    edit->setText(QStringLiteral("コメント"));
    pageLayout->addWidget(edit);
    auto* combo = new QComboBox(page);
    combo->addItems({QStringLiteral("指定なし"), QStringLiteral("QUERY LOW")});
    pageLayout->addWidget(combo);
    auto* box = new QGroupBox(QStringLiteral("ステータス"), page);
    auto* boxLayout = new QHBoxLayout(box);
    boxLayout->addWidget(new QCheckBox(QStringLiteral("キャッシュ"), box));
    boxLayout->addWidget(new QPushButton(QStringLiteral("見積"), box));
    boxLayout->addWidget(new QLabel(QStringLiteral("表領域"), box));
    pageLayout->addWidget(box);
    auto* grid = new qzo::controls::TqzStringGrid(page);
    grid->setColCount(3);
    grid->setRowCount(3);
    grid->setHeader({QStringLiteral("主キー"), QStringLiteral("項目名"), QStringLiteral("型")});
    grid->setCells(1, 1, QStringLiteral("COL_1"));
    pageLayout->addWidget(grid);
    auto* table = new QTableWidget(2, 2, page);
    table->setHorizontalHeaderLabels({QStringLiteral("使用"), QStringLiteral("圧縮方法（個別）")});
    table->setColumnWidth(0, 36);
    pageLayout->addWidget(table);
    auto* tree = new qzo::controls::TqzTreeView(page);
    tree->setHeaderLabels({QStringLiteral("名前"), QStringLiteral("タイプ")});
    new QTreeWidgetItem(tree, {QStringLiteral("PK_EMP"), QStringLiteral("主キー")});
    pageLayout->addWidget(tree);
    layout->addWidget(pages);
    window.resize(820, 600);
    window.show();
    QCoreApplication::processEvents();
    // The delayed layouts of the views run on timers of their own.
    QElapsedTimer wait;
    wait.start();
    while (wait.elapsed() < 50)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    window.grab();
}

qzo::platform::Application* app() {
    static int argc = 1;
    static char name[] = "bench_table";
    static char* argv[] = {name, nullptr};
    static QTemporaryDir home;
    static qzo::platform::Application* instance = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QZO_CONFIG_DIR", (home.path() + QStringLiteral("/config")).toLocal8Bit());
        qputenv("QZO_DATA_DIR", (home.path() + QStringLiteral("/data")).toLocal8Bit());
        auto* a = new qzo::platform::Application(argc, argv);
        // A running program has laid out text long before its first script: the
        // font database that the first layout loads (tens of millions of
        // instructions, none of them the script's) is loaded here, not in the
        // first measured run.
        QTextLayout layout(QStringLiteral("x 定義情報"), QApplication::font());
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        ShowRunningWindow();
        return a;
    }();
    return instance;
}

class BenchDBForm : public TqzDBForm {
public:
    BenchDBForm() : m_conn(QStringLiteral("dbsMain")) {
        m_conn.Params().SetUserName(QStringLiteral("SCOTT"));
        m_conn.Open();
        DBVer = 190000;
        DBVerEx = 19000000;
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

class BenchMain : public TqzMainServices {
public:
    BenchMain() { SetQzMain(this); }
    ~BenchMain() override { SetQzMain(nullptr); }
    QWidget* MainWidget() override { return &area; }
    QMdiArea* MdiArea() override { return &area; }
    QTabBar* TaskBar() override { return nullptr; }
    QComboBox* DBCombo() override { return nullptr; }
    TqzDBForm* CurrentForm() override { return nullptr; }
    QWidget* FindWindow(const QMetaObject* cls, const QString& caption, bool show) override {
        return FindMdiWindow(&area, cls, caption, show);
    }
    QIcon Image(int) override { return {}; }
    QMdiArea area;
};

void Serve(qzo::test::ScriptedServer& server, int columns, bool references = false) {
    using namespace qzo::editors::table;
    const TTableQueryTexts t = TableQueryTexts(190000, 19000000, false);
    std::vector<qzo::db::ColumnInfo> tableCols;
    for (int i = 0; i < 22; ++i)
        tableCols.push_back({QStringLiteral("C%1").arg(i), FieldType::Varchar2});
    Row tableRow(22);
    tableRow[0] = QStringLiteral("big");
    server.on(t.table).returns(tableCols, {tableRow});
    std::vector<qzo::db::ColumnInfo> colCols;
    for (int i = 0; i < 15; ++i)
        colCols.push_back({QStringLiteral("C%1").arg(i), i == 7 ? FieldType::Long : FieldType::Varchar2});
    server.on(t.column).generates(colCols, columns, [](qint64 r, Row& out) {
        out = {QStringLiteral("COL_%1").arg(r),
               QStringLiteral("VARCHAR2"),
               nullptr,
               20,
               nullptr,
               nullptr,
               "",
               nullptr,
               QStringLiteral("comment"),
               20,
               "B",
               "NO",
               "NO",
               nullptr,
               nullptr};
    });
    std::vector<qzo::db::ColumnInfo> constCols;
    for (int i = 0; i < 8; ++i)
        constCols.push_back({QStringLiteral("C%1").arg(i), i == 2 ? FieldType::Long : FieldType::Varchar2});
    // Every fifth constraint a foreign key, every fifth index function-based,
    // when the table is to show what those cost.
    const int every = references ? 5 : 0;
    auto isEvery = [every](qint64 r) { return every > 0 && r % every == 0; };
    server.on(ConstraintLiteralQuery(190000, "SCOTT", "BIG"))
        .generates(constCols, 100, [isEvery](qint64 r, Row& out) {
            const bool fk = isEvery(r);
            out = {QString::fromLatin1(fk ? "FK_%1" : "CK_%1").arg(r, 3, 10, QLatin1Char('0')),
                   fk ? "R" : "C",
                   fk ? Value() : Value(QStringLiteral("COL_%1 > 0").arg(r)),
                   fk ? Value("HR") : Value(),
                   fk ? Value(QStringLiteral("PK_REF_%1").arg(r, 3, 10, QLatin1Char('0'))) : Value(),
                   fk ? Value("NO ACTION") : Value(),
                   "ENABLED",
                   "USER NAME"};
        });
    server.on(t.const2).generates({{"OWNER", FieldType::Varchar2},
                                   {"INDEX_NAME", FieldType::Varchar2},
                                   {"UNIQUENESS", FieldType::Varchar2},
                                   {"INDEX_TYPE", FieldType::Varchar2},
                                   {"VISIBILITY", FieldType::Varchar2}},
                                  100, [isEvery](qint64 r, Row& out) {
                                      out = {"SCOTT", QStringLiteral("IX_%1").arg(r, 3, 10, QLatin1Char('0')),
                                             "NONUNIQUE", isEvery(r) ? "FUNCTION-BASED NORMAL" : "NORMAL",
                                             "VISIBLE"};
                                  });
    server.on(kIndexColumnsSql)
        .generates({{"INDEX_OWNER", FieldType::Varchar2},
                    {"INDEX_NAME", FieldType::Varchar2},
                    {"COLUMN_NAME", FieldType::Varchar2}},
                   100, [isEvery](qint64 r, Row& out) {
                       out = {"SCOTT", QStringLiteral("IX_%1").arg(r, 3, 10, QLatin1Char('0')),
                              isEvery(r) ? QStringLiteral("SYS_NC%1$").arg(r, 5, 10, QLatin1Char('0'))
                                         : QStringLiteral("COL_1")};
                   });
    if (!references)
        return;
    server.on(kConstColumnsSql)
        .generates({{"CONSTRAINT_NAME", FieldType::Varchar2}, {"COLUMN_NAME", FieldType::Varchar2}},
                   100 / every, [every](qint64 r, Row& out) {
                       out = {QStringLiteral("FK_%1").arg(r * every, 3, 10, QLatin1Char('0')),
                              QStringLiteral("COL_%1").arg(r * every)};
                   });
    // Each foreign key's referenced key, and each hidden column's expression.
    server.on(ReferencedKeysQuery(190000, "SCOTT", "BIG"))
        .generates({{"CONSTRAINT_NAME", FieldType::Varchar2},
                    {"OWNER", FieldType::Varchar2},
                    {"TABLE_NAME", FieldType::Varchar2},
                    {"COLUMN_NAME", FieldType::Varchar2}},
                   100 / every, [every](qint64 r, Row& out) {
                       out = {QStringLiteral("FK_%1").arg(r * every, 3, 10, QLatin1Char('0')), "HR", "DEPT",
                              "DEPTNO"};
                   });
    server.on(kIndexExpressionsSql)
        .generates({{"INDEX_OWNER", FieldType::Varchar2},
                    {"INDEX_NAME", FieldType::Varchar2},
                    {"COLUMN_NAME", FieldType::Varchar2},
                    {"COLUMN_EXPRESSION", FieldType::Long},
                    {"DESCEND", FieldType::Varchar2}},
                   100 / every, [every](qint64 r, Row& out) {
                       out = {"SCOTT", QStringLiteral("IX_%1").arg(r * every, 3, 10, QLatin1Char('0')),
                              QStringLiteral("SYS_NC%1$").arg(r * every, 5, 10, QLatin1Char('0')),
                              "UPPER(\"COL_2\")", "ASC"};
                   });
}

void BM_OpenTableOf1000Columns(benchmark::State& state) {
    app();
    qzo::test::ScriptedServer server;
    Serve(server, 1000, true);
    BenchDBForm form;
    BenchMain main;
    for (auto _ : state) {
        auto* w = qzo::editors::TfrmTable::Open(&form, QStringLiteral("SCOTT"), QStringLiteral("BIG"));
        const auto fk =
            w->lstConst->findItems(QStringLiteral("FK_000"), Qt::MatchExactly | Qt::MatchRecursive);
        const auto ix =
            w->lstConst->findItems(QStringLiteral("IX_000"), Qt::MatchExactly | Qt::MatchRecursive);
        const bool loaded = w->grdColumn->RowCount() == 1002 && fk.size() == 1 &&
                            fk[0]->text(2) == QLatin1String("(COL_0) REFERENCES HR.DEPT (DEPTNO)") &&
                            ix.size() == 1 && ix[0]->text(2) == QLatin1String("UPPER(\"COL_2\")");
        if (!loaded) {
            state.SkipWithError("the columns, foreign keys or index expressions did not load");
            w->SetModified(false);
            break;
        }
        state.PauseTiming();
        // The statements an opening sends, each at least one round trip.
        state.counters["statements"] = double(server.log().size());
        w->SetModified(false);
        for (auto* sub : main.area.subWindowList())
            delete sub;
        server.clearLog();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenTableOf1000Columns)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_InsertScriptOfAMillionRows(benchmark::State& state) {
    app();
    qzo::test::ScriptedServer server;
    Serve(server, 10);
    server.on(qzo::editors::table::ConstraintLiteralQuery(190000, "SCOTT", "BIG")).returns({});
    std::vector<qzo::db::ColumnInfo> cols;
    for (int i = 0; i < 10; ++i)
        cols.push_back({QStringLiteral("COL_%1").arg(i), i % 2 ? FieldType::Varchar2 : FieldType::Number});
    const qint64 rows = state.range(0);
    // Each row its own texts ("text <row>"), written into the fetch blocks as a
    // driver writes them, so that making the rows costs the session's thread
    // little beside the script's writing: distinct texts are the writer's dearer
    // case, as the block shares no repeats.
    auto serveRows = [&](qint64 count) {
        server.on(QStringLiteral("SELECT * FROM SCOTT.BIG"))
            .writesCells(cols, count, [](qint64 r, qzo::db::RowBlock& block) {
                char text[32] = "text ";
                char* const digits = text + 5;
                const int n = std::to_chars(digits, text + sizeof(text), r).ptr - text;
                for (int i = 0; i < 10; i += 2) {
                    block.setNumber(i, r);
                    block.setStringUtf8(i + 1, text, n);
                }
            });
    };
    BenchDBForm form;
    BenchMain main;
    G_ScriptOption.Insert = true;
    G_ScriptOption.InsertMode = 0;
    // The options' own default: the script in UTF-8.
    G_Option.Encoding = int(qzo::platform::TextEncoding::Utf8);
    QTemporaryDir dir;
    // A running program has written a script before: its first file, fetch
    // thread, row buffers (the heap they grow) and the tables made once are
    // paid by a script of 10,000 rows here, not by the first measured one (the
    // first size's run is one iteration, the first of its benchmark).
    serveRows(10000);
    {
        QFile file(dir.filePath(QStringLiteral("before.sql")));
        file.open(QIODevice::WriteOnly);
        qzo::editors::TfrmTable::GetScript(&form, QStringLiteral("SCOTT"), QStringLiteral("BIG"), &file);
    }
    server.clearLog();
    serveRows(rows);
    // QZO_BENCH_SCRIPT_DIR keeps each size's script there, to compare two builds' bytes.
    const QString keep = qEnvironmentVariable("QZO_BENCH_SCRIPT_DIR");
    const QString path = keep.isEmpty() ? dir.filePath(QStringLiteral("big.sql"))
                                        : keep + QStringLiteral("/rows_%1.sql").arg(rows);
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        qzo::editors::TfrmTable::GetScript(&form, QStringLiteral("SCOTT"), QStringLiteral("BIG"), &file);
        file.close();
        state.counters["MB"] = double(file.size()) / (1024 * 1024);
        server.clearLog();
    }
    // The cost per row must stay flat from 10,000 rows to a million.
    state.counters["us_per_row"] = benchmark::Counter(
        double(rows) * 1e-6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_InsertScriptOfAMillionRows)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The cost of a script whatever its rows: a table of 10 columns and no rows,
// its CREATE text and (empty) INSERT part written to memory.
void BM_ScriptOfATableWithoutRows(benchmark::State& state) {
    app();
    qzo::test::ScriptedServer server;
    Serve(server, 10);
    server.on(qzo::editors::table::ConstraintLiteralQuery(190000, "SCOTT", "BIG")).returns({});
    server.on(QStringLiteral("SELECT * FROM SCOTT.BIG")).returns({{"COL_0", FieldType::Number}}, {});
    BenchDBForm form;
    BenchMain main;
    G_ScriptOption.Insert = true;
    G_ScriptOption.InsertMode = 0;
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        qzo::editors::TfrmTable::GetScript(&form, QStringLiteral("SCOTT"), QStringLiteral("BIG"), &buffer);
        const QByteArray& bytes = buffer.data();
        // A memory buffer holds the script in UTF-16 LE.
        const QString text =
            QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
        if (!text.contains(QLatin1String("TABLE SCOTT.BIG")))
            state.SkipWithError("no CREATE text");
        server.clearLog();
    }
}
BENCHMARK(BM_ScriptOfATableWithoutRows)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
