#pragma once
// The main menu bar, painted on the program's light bar colour from edge to edge
// instead of the desktop's menu colour; the item under the mouse or open is filled
// with the inactive-caption gradient colour and its caption drawn in the highlight
// text colour.

#include <QColor>
#include <QMenuBar>

// Red 217, green 215, blue 251: the menu bar, the control bar, the tool bars and the task bar.
inline const QColor kBarColor = QColor(0xD9, 0xD7, 0xFB);
// The inactive-caption gradient colour of the classic desktop.
inline const QColor kHotItemColor = QColor(0xD7, 0xE4, 0xF2);

class TqzMenuBar : public QMenuBar {
    Q_OBJECT
public:
    explicit TqzMenuBar(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* e) override;
};
