#include "controls/line_chart.h"

#include "platform/error.h"
#include "platform/module_loader.h"

#include <QLabel>
#include <QVBoxLayout>

namespace qzo::controls {

namespace {
int AxisIndex(Qt::Orientation orientation) {
    return orientation == Qt::Horizontal ? 0 : 1;
}
}  // namespace

TLineChart::TLineChart(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    try {
        m_view = qzo::platform::loadModule<ChartModule>(QStringLiteral("charts"), tr("グラフ表示機能"))
                     .NewLineChart(this);
        layout->addWidget(m_view->Widget());
    } catch (const qzo::Error& e) {
        m_loadError = e.message();
        auto* label =
            new QLabel(QString(m_loadError).replace(QStringLiteral("\r\n"), QStringLiteral("\n")), this);
        label->setObjectName(QStringLiteral("lblChartError"));
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    for (Qt::Orientation o : {Qt::Horizontal, Qt::Vertical})
        SetAxisRange(o, 0, 1, 5);
    ApplyColours();
    connect(qzo::app::TSchemeNotifier::instance(), &qzo::app::TSchemeNotifier::changed, this,
            [this] { ApplyColours(); });
}

void TLineChart::ApplyColours() {
    if (!m_view)
        return;
    using qzo::app::SchemeColor;
    using qzo::app::TSchemeRole;
    m_view->SetColours(SchemeColor(TSchemeRole::ChartBack), SchemeColor(TSchemeRole::ChartText),
                       SchemeColor(TSchemeRole::ChartGrid));
    for (size_t i = 0; i < m_series.size(); ++i)
        if (m_series[i].colour)
            m_view->SetSeriesPen(int(i), QPen(SchemeColor(*m_series[i].colour)));
}

void TLineChart::SetAxis(Qt::Orientation orientation, const QString& objectName, const QString& title,
                         const QString& labelFormat) {
    if (m_view)
        m_view->SetAxis(orientation, objectName, title, labelFormat);
}

void TLineChart::SetAxisRange(Qt::Orientation orientation, qreal min, qreal max, int ticks) {
    m_axes[AxisIndex(orientation)] = {min, max, ticks};
    if (m_view)
        m_view->SetAxisRange(orientation, min, max, ticks);
}

TLineChart::TAxisRange TLineChart::AxisRange(Qt::Orientation orientation) const {
    return m_axes[AxisIndex(orientation)];
}

int TLineChart::AddSeries(const QString& objectName, const QString& name,
                          std::optional<qzo::app::TSchemeRole> colour, qreal markerSize) {
    m_series.emplace_back();
    m_series.back().colour = colour;
    if (m_view) {
        const std::optional<QPen> pen =
            colour ? std::optional<QPen>(QPen(qzo::app::SchemeColor(*colour))) : std::nullopt;
        m_view->AddSeries(objectName, name, pen ? &*pen : nullptr, markerSize);
    }
    return int(m_series.size()) - 1;
}

void TLineChart::Append(int series, const QPointF& point) {
    m_series.at(size_t(series)).points.append(point);
    if (m_view)
        m_view->Append(series, point);
}

void TLineChart::Clear(int series) {
    m_series.at(size_t(series)).points.clear();
    if (m_view)
        m_view->Clear(series);
}

const QList<QPointF>& TLineChart::Points(int series) const {
    return m_series.at(size_t(series)).points;
}

void TLineChart::SetSeriesVisible(int series, bool visible) {
    m_series.at(size_t(series)).visible = visible;
    if (m_view)
        m_view->SetSeriesVisible(series, visible);
}

bool TLineChart::IsSeriesVisible(int series) const {
    return m_series.at(size_t(series)).visible;
}

}  // namespace qzo::controls
