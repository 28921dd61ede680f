#pragma once
// What the chart module (libqzo_charts.so, src/modules/charts) gives: line
// charts over Qt Charts. Header-only, the one header the module and the program
// share; the program's windows use TLineChart (controls/line_chart.h).

#include <QColor>
#include <QObject>
#include <QPen>
#include <QPointF>
#include <QString>
#include <QWidget>

namespace qzo::controls {

// A line chart widget with a legend and value axes below and at the left. The
// series are numbered in the order they were added.
class ChartView {
public:
    virtual ~ChartView() = default;
    virtual QWidget* Widget() = 0;
    virtual void SetAxis(Qt::Orientation orientation, const QString& objectName, const QString& title,
                         const QString& labelFormat) = 0;
    virtual void SetAxisRange(Qt::Orientation orientation, qreal min, qreal max, int ticks) = 0;
    // A series drawn with its samples as small squares of markerSize pixels; the
    // theme's pen when pen is null.
    virtual void AddSeries(const QString& objectName, const QString& name, const QPen* pen,
                           qreal markerSize) = 0;
    virtual void Append(int series, const QPointF& point) = 0;
    virtual void Clear(int series) = 0;
    virtual void SetSeriesVisible(int series, bool visible) = 0;
    virtual void SetSeriesPen(int series, const QPen& pen) = 0;
    // The chart's colours: its background (plot area and legend on it), its
    // texts (axis labels and titles, the legend) and its grid and axis lines.
    virtual void SetColours(const QColor& back, const QColor& text, const QColor& grid) = 0;
};

class ChartModule {
public:
    virtual ~ChartModule() = default;
    // A new chart whose widget the parent owns (the view goes with its widget).
    virtual ChartView* NewLineChart(QWidget* parent) = 0;
};

}  // namespace qzo::controls

// The IID names the interface's version: a change of the interface takes the next
// number, here and in the module's metadata.
Q_DECLARE_INTERFACE(qzo::controls::ChartModule, "io.github.qzo.ChartModule/2")
