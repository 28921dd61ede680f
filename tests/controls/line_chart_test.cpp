/*
 * Checks a line chart from two sides: the data, ranges and visibility it reports itself, and the
 * Qt Charts objects that draw them. The tests share one two-series setup and compare both sides
 * with its numbers. One test points the module lookup at an empty folder and expects the data to
 * survive without a drawing; another switches the colour scheme on a shown chart and reads back
 * colours and rendered pixels.
 */
#include "controls/line_chart.h"

#include "app/color_scheme.h"

#include "platform/module_loader.h"

#include <QLabel>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtCharts/QChartView>
#include <QtCharts/QLegend>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <gtest/gtest.h>

using qzo::controls::TLineChart;

namespace {

// Gives null unless the chart has exactly one axis in that direction and it is a value axis, so a
// caller's null check also catches a duplicate axis.
QValueAxis* axisOf(QChart* chart, Qt::Orientation orientation) {
    const QList<QAbstractAxis*> axes = chart->axes(orientation);
    return axes.size() == 1 ? qobject_cast<QValueAxis*>(axes.first()) : nullptr;
}

// Two series on named axes, as the load test makes them.
void fill(TLineChart& chart) {
    chart.SetAxis(Qt::Horizontal, QStringLiteral("axisX"), QStringLiteral("経過時間"), QStringLiteral("%d"));
    chart.SetAxis(Qt::Vertical, QStringLiteral("axisY"), QString(), QStringLiteral("%d"));
    // The returned number is the index that later calls use for the series, so the order of the
    // two additions matters. A failed ASSERT leaves only this function; the calling test carries
    // on.
    ASSERT_EQ(chart.AddSeries(QStringLiteral("serDone"), QStringLiteral("処理完了数"),
                              qzo::app::TSchemeRole::ChartInk),
              0);
    ASSERT_EQ(chart.AddSeries(QStringLiteral("serLock"), QStringLiteral("ロック発生")), 1);
    chart.Append(0, {0, 0});
    chart.Append(0, {1, 3});
    chart.Append(1, {0, 0});
    // Four ticks over 0 to 3 lie (3 - 0) / (4 - 1) = 1 apart, so the labels are the whole numbers
    // 0, 1, 2, 3 and suit the "%d" format.
    chart.SetAxisRange(Qt::Vertical, 0, 3, 4);
    chart.SetSeriesVisible(1, false);
}

}  // namespace

TEST(LineChart, TheModulesChartDrawsTheSeriesAndAxesTheChartKeeps) {
    TLineChart chart;
    fill(chart);
    ASSERT_TRUE(chart.LoadError().isEmpty()) << chart.LoadError().toStdString();
    auto* view = qobject_cast<QChartView*>(chart.View());
    ASSERT_NE(view, nullptr);
    QChart* drawn = view->chart();
    EXPECT_TRUE(drawn->legend()->isVisible());

    const QList<QAbstractSeries*> series = drawn->series();
    ASSERT_EQ(series.size(), 2);
    auto* done = qobject_cast<QLineSeries*>(series[0]);
    auto* lock = qobject_cast<QLineSeries*>(series[1]);
    ASSERT_TRUE(done && lock);
    EXPECT_EQ(done->objectName(), QStringLiteral("serDone"));
    EXPECT_EQ(done->name(), QStringLiteral("処理完了数"));
    // Black is what ChartInk is expected to give in the light scheme, so this check depends on no
    // other test leaving the dark one applied.
    EXPECT_EQ(done->pen().color(), QColor(Qt::black));
    EXPECT_TRUE(done->pointsVisible());
    EXPECT_EQ(done->markerSize(), 2);
    // The outer parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(done->points(), (QList<QPointF>{{0, 0}, {1, 3}}));
    EXPECT_EQ(chart.Points(0), done->points());
    EXPECT_EQ(lock->name(), QStringLiteral("ロック発生"));
    EXPECT_EQ(lock->points(), QList<QPointF>{QPointF(0, 0)});
    EXPECT_FALSE(lock->isVisible());
    EXPECT_FALSE(chart.IsSeriesVisible(1));
    EXPECT_TRUE(chart.IsSeriesVisible(0));

    QValueAxis* x = axisOf(drawn, Qt::Horizontal);
    QValueAxis* y = axisOf(drawn, Qt::Vertical);
    ASSERT_TRUE(x && y);
    EXPECT_EQ(x->objectName(), QStringLiteral("axisX"));
    EXPECT_EQ(x->titleText(), QStringLiteral("経過時間"));
    EXPECT_EQ(x->labelFormat(), QStringLiteral("%d"));
    // List equality includes order: the horizontal axis has to be attached before the vertical
    // one.
    EXPECT_EQ(done->attachedAxes(), (QList<QAbstractAxis*>{x, y}));
    EXPECT_EQ(lock->attachedAxes(), (QList<QAbstractAxis*>{x, y}));
    EXPECT_EQ(y->max(), 3);
    EXPECT_EQ(y->tickCount(), 4);
    EXPECT_EQ(chart.AxisRange(Qt::Vertical).max, 3);
    EXPECT_EQ(chart.AxisRange(Qt::Vertical).ticks, 4);

    chart.Clear(0);
    // Read through the pointer fetched earlier, so clearing has to empty the drawn series in
    // place, not replace it. The other series keeps its one point.
    EXPECT_TRUE(done->points().isEmpty());
    EXPECT_TRUE(chart.Points(0).isEmpty());
    EXPECT_EQ(lock->points().size(), 1);
}

TEST(LineChart, WithoutTheModuleItSaysWhyInTheChartsPlaceAndKeepsTheData) {
    QTemporaryDir empty;
    // Set before the chart is constructed, so every lookup the chart makes falls under it.
    // Destruction runs in reverse: chart, override, then the folder.
    const qzo::platform::ModuleFolderOverride missing(empty.path());
    TLineChart chart;
    fill(chart);
    EXPECT_EQ(chart.View(), nullptr);
    EXPECT_EQ(chart.findChild<QChartView*>(), nullptr);
    const QString expected =
        QStringLiteral("グラフ表示機能のモジュール（%1/libqzo_charts.so）が見つかりません。\r\n"
                       "プログラムをインストールし直してください。")
            .arg(empty.path());
    EXPECT_EQ(chart.LoadError(), expected);
    auto* label = chart.findChild<QLabel*>(QStringLiteral("lblChartError"));
    ASSERT_NE(label, nullptr);
    // The label breaks lines with a bare \n where LoadError() has \r\n. The copy is needed because
    // replace() changes the string it is called on.
    EXPECT_EQ(label->text(), QString(expected).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    EXPECT_EQ(chart.Points(0), (QList<QPointF>{{0, 0}, {1, 3}}));
    EXPECT_EQ(chart.AxisRange(Qt::Vertical).max, 3);
    EXPECT_FALSE(chart.IsSeriesVisible(1));
}

// The chart in both schemes: its background, texts and grid, and a series drawn
// in a colour of the scheme, change with the scheme while the chart is shown
// (a chart that kept the light theme would stay a white patch on a dark desktop).
TEST(LineChart, TheChartsColoursFollowTheSchemeWhileItIsShown) {
    using qzo::app::SchemeColor;
    using qzo::app::TSchemeRole;
    // Runs on every way out, including a failed ASSERT, so later tests start in the light scheme.
    // Being declared before the chart, it fires after the chart is destroyed.
    const auto restore = qScopeGuard([] { qzo::app::ApplyScheme(false); });
    TLineChart chart;
    fill(chart);
    auto* view = qobject_cast<QChartView*>(chart.View());
    ASSERT_NE(view, nullptr);
    chart.resize(400, 300);
    chart.show();
    QChart* drawn = view->chart();
    auto* done = qobject_cast<QLineSeries*>(drawn->series().at(0));
    QValueAxis* y = axisOf(drawn, Qt::Vertical);
    ASSERT_TRUE(done && y);
    // Dark comes first, so the light pass checks the way back on the same chart and series
    // objects.
    for (bool dark : {true, false}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        qzo::app::ApplyScheme(dark);
        // Delivers events still queued by the scheme change before the colours are read.
        QCoreApplication::processEvents();
        EXPECT_EQ(done->pen().color(), SchemeColor(TSchemeRole::ChartInk, dark));
        EXPECT_EQ(y->labelsColor(), SchemeColor(TSchemeRole::ChartText, dark));
        EXPECT_EQ(y->gridLineColor(), SchemeColor(TSchemeRole::ChartGrid, dark));
        EXPECT_EQ(drawn->legend()->labelColor(), SchemeColor(TSchemeRole::ChartText, dark));
        // a corner of the drawn chart, outside the plot and the legend
        const QImage shown = view->grab().toImage();
        ASSERT_FALSE(shown.isNull());
        // In an image 300 pixels high this is the point (3, 297), near the bottom left; the next
        // check takes the middle of the top edge.
        EXPECT_EQ(QColor(shown.pixel(3, shown.height() - 3)), SchemeColor(TSchemeRole::ChartBack, dark));
        EXPECT_EQ(QColor(shown.pixel(shown.width() / 2, 3)), SchemeColor(TSchemeRole::ChartBack, dark));
    }
}
