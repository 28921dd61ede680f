// The controls' own costs.
// A column click on the report-style list: the sort of 1,000 to 100,000 rows,
// with none, one or every row selected, by a text column and by a numeric one.
// The time per row should stay flat as the list grows: the keys are read once
// per row and the selection comes back in one call. Beside it, the floor under
// any such sort: the rows only taken out of the list and put back reversed
// (what a second click on a column of distinct texts does to them), with no
// key read and no comparison.
// Making combo boxes, as every editor and dialog does by the dozen: the
// program's box of either kind beside Qt's plain box of the same kind, which is
// the bar (a box of ours should cost about what Qt's does), and a free-text box
// switched to a drop-down list after it was made.

#include "bench_fixture.h"
#include "controls/input_controls.h"
#include "controls/list_view.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

using qzo::controls::TqzComboBox;
using qzo::controls::TqzListView;

namespace {

enum Selection { kNone, kOne, kAll };

// Distinct names in an order that has nothing to do with the order they sort in.
void Fill(TqzListView& view, int rows) {
    view.setHeaderLabels({QStringLiteral("NAME"), QStringLiteral("SIZE")});
    view.setColumnAlignment(1, Qt::AlignRight);
    for (int i = 0; i < rows; ++i) {
        const int k = int((quint64(i) * 2654435761u) % quint64(rows));
        view.AddItem(QStringLiteral("TABLE_%1").arg(k),
                     {QString::number(k * 7 % 1000) + QStringLiteral(",000")});
    }
}

void BM_ListSort(benchmark::State& state) {
    qzo::bench::BenchApplication("bench_list_view");
    const int rows = int(state.range(0));
    const auto selection = Selection(state.range(1));
    const int column = int(state.range(2));
    TqzListView view;
    view.setMultiSelect(true);
    Fill(view, rows);
    if (selection == kAll)
        view.selectAll();
    else if (selection == kOne)
        view.Items(rows / 2)->setSelected(true);
    for (auto _ : state)
        view.ColumnClick(column);
    state.SetItemsProcessed(state.iterations() * rows);
}

void BM_ListReorderOnly(benchmark::State& state) {
    qzo::bench::BenchApplication("bench_list_view");
    const int rows = int(state.range(0));
    TqzListView view;
    Fill(view, rows);
    view.ColumnClick(0);  // the rows in the order of their texts, scattered over memory as a sort leaves them
    for (auto _ : state) {
        QList<QTreeWidgetItem*> items = view.invisibleRootItem()->takeChildren();
        std::reverse(items.begin(), items.end());
        view.addTopLevelItems(items);
    }
    state.SetItemsProcessed(state.iterations() * rows);
}

enum ComboKind { kQtList, kQtEditable, kOurDropDown, kOurDropDownList, kOurSwitchedToList };

QComboBox* MakeCombo(ComboKind kind, QWidget* parent) {
    switch (kind) {
    case kQtList: return new QComboBox(parent);
    case kQtEditable: {
        auto* box = new QComboBox(parent);
        box->setEditable(true);
        return box;
    }
    case kOurDropDown: return new TqzComboBox(parent);
    case kOurDropDownList: return new TqzComboBox(TqzComboBox::TStyle::csDropDownList, parent);
    case kOurSwitchedToList: {
        auto* box = new TqzComboBox(parent);
        box->setDropDownList(true);
        return box;
    }
    }
    return nullptr;
}

// 100 boxes on a form, the form and all it left for later deletion gone again.
void BM_MakeComboBoxes(benchmark::State& state) {
    qzo::bench::BenchApplication("bench_list_view");
    const auto kind = ComboKind(state.range(0));
    constexpr int kBoxes = 100;
    for (auto _ : state) {
        auto form = std::make_unique<QWidget>();
        for (int i = 0; i < kBoxes; ++i)
            MakeCombo(kind, form.get());
        form.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.SetItemsProcessed(state.iterations() * kBoxes);
}

}  // namespace

BENCHMARK(BM_MakeComboBoxes)
    ->ArgName("kind")
    ->DenseRange(kQtList, kOurSwitchedToList)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ListSort)
    ->ArgsProduct({{1000, 10000, 100000}, {kNone, kOne, kAll}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListReorderOnly)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
