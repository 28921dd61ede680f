// The chart module (libqzo_charts.so): line charts over Qt Charts. It links Qt
// only; the program loads it when it makes its first chart
// (controls/line_chart.h).

#include "controls/chart_module.h"

#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegend>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <QtPlugin>

#include <vector>

namespace {

using qzo::controls::ChartView;

class LineChartView final : public QChartView, public ChartView {
public:
    explicit LineChartView(QWidget* parent) : QChartView(new QChart(), parent) {
        chart()->legend()->setVisible(true);
        m_axisX = new QValueAxis(chart());
        m_axisY = new QValueAxis(chart());
        chart()->addAxis(m_axisX, Qt::AlignBottom);
        chart()->addAxis(m_axisY, Qt::AlignLeft);
    }

    QWidget* Widget() override { return this; }

    void SetAxis(Qt::Orientation orientation, const QString& objectName, const QString& title,
                 const QString& labelFormat) override {
        QValueAxis* axis = Axis(orientation);
        axis->setObjectName(objectName);
        axis->setTitleText(title);
        axis->setLabelFormat(labelFormat);
    }

    void SetAxisRange(Qt::Orientation orientation, qreal min, qreal max, int ticks) override {
        QValueAxis* axis = Axis(orientation);
        axis->setRange(min, max);
        axis->setTickCount(ticks);
    }

    void AddSeries(const QString& objectName, const QString& name, const QPen* pen,
                   qreal markerSize) override {
        auto* series = new QLineSeries(chart());
        series->setObjectName(objectName);
        series->setName(name);
        if (pen)
            series->setPen(*pen);
        // Each sample is drawn as a small square on the line.
        series->setPointsVisible(true);
        series->setMarkerSize(markerSize);
        chart()->addSeries(series);
        series->attachAxis(m_axisX);
        series->attachAxis(m_axisY);
        m_series.push_back(series);
    }

    void Append(int series, const QPointF& point) override { m_series.at(size_t(series))->append(point); }
    void Clear(int series) override { m_series.at(size_t(series))->clear(); }
    void SetSeriesVisible(int series, bool visible) override {
        m_series.at(size_t(series))->setVisible(visible);
    }
    void SetSeriesPen(int series, const QPen& pen) override { m_series.at(size_t(series))->setPen(pen); }
    void SetColours(const QColor& back, const QColor& text, const QColor& grid) override {
        setBackgroundBrush(back);
        chart()->setBackgroundBrush(back);
        chart()->setPlotAreaBackgroundVisible(false);
        chart()->setTitleBrush(text);
        chart()->legend()->setLabelColor(text);
        for (QValueAxis* axis : {m_axisX, m_axisY}) {
            axis->setLabelsColor(text);
            axis->setTitleBrush(text);
            axis->setGridLineColor(grid);
            axis->setLinePenColor(grid);
        }
    }

private:
    QValueAxis* Axis(Qt::Orientation orientation) const {
        return orientation == Qt::Horizontal ? m_axisX : m_axisY;
    }

    QValueAxis* m_axisX = nullptr;
    QValueAxis* m_axisY = nullptr;
    std::vector<QLineSeries*> m_series;
};

}  // namespace

class ChartsPlugin : public QObject, public qzo::controls::ChartModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "io.github.qzo.ChartModule/2")
    Q_INTERFACES(qzo::controls::ChartModule)
public:
    ChartView* NewLineChart(QWidget* parent) override { return new LineChartView(parent); }
};

#include "charts_module.moc"
