// The result frame's exports over rows already read: the CSV file of 1,000,000
// rows x 10 columns and the Excel workbook of 100,000 rows x 20 columns through
// the writers; and both through the frame's own buttons (dialog, progress,
// status text) for 100,000 rows x 10 columns, where the workbook is to stay
// within three times the CSV file.

#include "app/options.h"
#include "db/connection.h"
#include "grid/csv_dialog.h"
#include "grid/excel_dialog.h"
#include "grid/result_export.h"
#include "grid/result_frame.h"
#include "support/dialog_responder.h"
#include "support/scripted_server.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace qzo::app;

using namespace qzo::grid;
using qzo::db::ColumnInfo;
using qzo::db::Connection;
using qzo::db::FieldType;
using qzo::db::Value;

namespace {

QApplication* app() {
    static int argc = 1;
    static char arg0[] = "bench_result_export";
    static char* argv[] = {arg0, nullptr};
    static QApplication* instance = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return instance;
}

std::vector<ExportField> fields(int n) {
    std::vector<ExportField> f;
    for (int i = 0; i < n; ++i)
        f.push_back({i, QStringLiteral("COL%1").arg(i), i % 2 ? FieldType::Varchar2 : FieldType::Number});
    return f;
}

Value cellValue(int r, int f) {
    return f % 2 ? Value(QStringLiteral("text %1, 日本").arg(r)) : Value(qint64(r) * 10 + f);
}

void BM_CsvExport(benchmark::State& state) {
    const int count = int(state.range(0));
    QTemporaryDir dir;
    const auto f = fields(10);
    for (auto _ : state) {
        const CsvResult r = WriteCsvFile(
            dir.filePath(QStringLiteral("bench.csv")), f,
            {qzo::platform::TextEncoding::Utf8, false, true, CsvQuoting::WhenNeeded}, count, cellValue);
        if (!r.ok)
            state.SkipWithError("write failed");
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_CsvExport)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_ExcelExport(benchmark::State& state) {
    const int count = int(state.range(0));
    QTemporaryDir dir;
    const auto f = fields(20);
    for (auto _ : state) {
        ExcelExportOptions o;
        o.file = dir.filePath(QStringLiteral("bench.xlsx"));
        o.header = true;
        benchmark::DoNotOptimize(WriteExcelFile(f, count, cellValue, o));
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ExcelExport)->Arg(100000)->Unit(benchmark::kMillisecond);

// 100,000 rows x 10 columns of numbers, texts, dates and timestamps, fetched
// into a result frame as the SQL window shows them.
struct FrameFixture {
    qzo::test::ScriptedServer server;
    Connection conn{QStringLiteral("dbsMain")};
    QWidget host;
    TfraData* frame = nullptr;
    QTemporaryDir dir;
    explicit FrameFixture(int count) {
        const QString sql = QStringLiteral("SELECT * FROM BIG");
        std::vector<ColumnInfo> cols;
        for (int i = 0; i < 10; ++i) {
            const FieldType t = i % 4 == 0   ? FieldType::Number
                                : i % 4 == 1 ? FieldType::Varchar2
                                : i % 4 == 2 ? FieldType::Date
                                             : FieldType::Timestamp;
            cols.push_back({QStringLiteral("C%1").arg(i), t, t == FieldType::Varchar2 ? 40 : 22, 10, 0});
        }
        server.on(sql).generates(cols, count, [](qint64 r, qzo::test::Row& out) {
            const QDate day = QDate(2020, 1, 1).addDays(r % 3000);
            for (int i = 0; i < 10; ++i)
                out[size_t(i)] = i % 4 == 0   ? Value(r * 10 + i)
                                 : i % 4 == 1 ? Value(QStringLiteral("text %1, 日本").arg(r))
                                 : i % 4 == 2
                                     ? Value(QDateTime(day, QTime(10, 30)))
                                     : Value(qzo::db::OraDateTime::fromParts(day, QTime(1, 2, 3), 500000000));
        });
        conn.Params().SetUserName(QStringLiteral("SCOTT"));
        conn.Open();
        host.setObjectName(QStringLiteral("frmSQL1"));
        frame = new TfraData(&host);
        frame->SetConnection(&conn);
        frame->SetSQL(sql);
        frame->Prepare();
        frame->Open();
        frame->DataSet()->FetchAll();
        G_Option.ExcelDialog = false;
        G_Option.ExcelRefresh = false;
        G_Option.CSVRefresh = false;
    }
};

void BM_FrameCsvExport(benchmark::State& state) {
    app();
    FrameFixture f(int(state.range(0)));
    const QString file = f.dir.filePath(QStringLiteral("frame.csv"));
    for (auto _ : state) {
        qzo::test::ScriptedResponder responder;
        responder
            .answerDialogOf<TfrmCSVSQL>([&](TfrmCSVSQL* dlg) {
                dlg->txtSaveFile->setText(file);
                dlg->cmbEncoding->setCurrentIndex(2);
                dlg->chkRefresh->setChecked(false);
                return int(QDialog::Accepted);
            })
            .answer(qzo::platform::mb::IDOK);
        f.frame->btnCSVClick();
    }
    if (QFileInfo(file).size() < state.range(0) * 100)
        state.SkipWithError("the file was not written");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameCsvExport)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_FrameExcelExport(benchmark::State& state) {
    app();
    FrameFixture f(int(state.range(0)));
    const QString file = f.dir.filePath(QStringLiteral("frame.xlsx"));
    for (auto _ : state) {
        qzo::test::ScriptedResponder responder;
        responder
            .answerDialogOf<TfrmXlsSQL>([&](TfrmXlsSQL* dlg) {
                dlg->txtSaveFile->setText(file);
                dlg->chkRefresh->setChecked(false);
                dlg->btnOkClick();  // stores the choices; the existing file is not asked about
                return dlg->result();
            })
            .answer(qzo::platform::mb::IDYES)
            .answer(qzo::platform::mb::IDOK);
        responder.allowUnused();
        f.frame->btnExcelClick();
    }
    if (QFileInfo(file).size() < state.range(0) * 10)
        state.SkipWithError("the workbook was not written");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameExcelExport)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    app();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
