#pragma once
// A line chart over value axes (the load test's samples). The drawing comes
// from the chart module (libqzo_charts.so, src/modules/charts), which alone
// links Qt Charts and its OpenGL libraries and is loaded when the first chart
// is made: the program starts without them. TLineChart keeps the series, the
// points and the axes itself and hands each change to the module's view; when
// the module cannot be loaded it shows why in the view's place and keeps the
// data all the same.

#include "app/color_scheme.h"
#include "controls/chart_module.h"

#include <QList>
#include <QObject>
#include <QPen>
#include <QPointF>
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

namespace qzo::controls {

class TLineChart : public QWidget {
    Q_OBJECT
public:
    struct TAxisRange {
        qreal min = 0;
        qreal max = 1;
        int ticks = 5;
    };

    explicit TLineChart(QWidget* parent = nullptr);

    void SetAxis(Qt::Orientation orientation, const QString& objectName, const QString& title,
                 const QString& labelFormat);
    void SetAxisRange(Qt::Orientation orientation, qreal min, qreal max, int ticks);
    TAxisRange AxisRange(Qt::Orientation orientation) const;

    // Adds a series and gives its number: drawn in a colour of the scheme (a pen
    // one pixel wide, which follows the scheme when it changes), or without one
    // in the chart's own colours.
    int AddSeries(const QString& objectName, const QString& name,
                  std::optional<qzo::app::TSchemeRole> colour = {}, qreal markerSize = 2);
    void Append(int series, const QPointF& point);
    void Clear(int series);
    const QList<QPointF>& Points(int series) const;
    void SetSeriesVisible(int series, bool visible);
    bool IsSeriesVisible(int series) const;

    // The module's chart widget; null when the module could not be loaded.
    QWidget* View() const { return m_view ? m_view->Widget() : nullptr; }
    // Why there is no chart (shown in its place); empty when there is one.
    const QString& LoadError() const { return m_loadError; }

private:
    struct TSeries {
        QList<QPointF> points;
        bool visible = true;
        std::optional<qzo::app::TSchemeRole> colour;
    };
    // The chart's and the series' colours in the scheme in force.
    void ApplyColours();
    std::vector<TSeries> m_series;
    TAxisRange m_axes[2];  // horizontal, vertical
    ChartView* m_view = nullptr;
    QString m_loadError;
};

}  // namespace qzo::controls
