#include "controls/status_bar.h"

#include <QLabel>

namespace qzo::controls {

TqzStatusBar::TqzStatusBar(QWidget* parent) : QStatusBar(parent) {
    setSizeGripEnabled(false);
    // Status tips arrive as temporary messages; the bar takes none of them.
    connect(this, &QStatusBar::messageChanged, this, [this](const QString& text) {
        if (!text.isEmpty())
            clearMessage();
    });
}

int TqzStatusBar::AddPanel(int width) {
    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("Panel%1").arg(m_panels.size()));
    if (width >= 0)
        label->setFixedWidth(width);
    addPermanentWidget(label, width < 0 ? 1 : 0);
    m_panels << label;
    return int(m_panels.size()) - 1;
}

QString TqzStatusBar::PanelText(int index) const {
    return index >= 0 && index < m_panels.size() ? m_panels[index]->text() : QString();
}

void TqzStatusBar::setPanelText(int index, const QString& text) {
    if (index >= 0 && index < m_panels.size())
        m_panels[index]->setText(text);
}

}  // namespace qzo::controls
