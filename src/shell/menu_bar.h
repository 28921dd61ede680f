#pragma once
// The main menu bar, painted on the scheme's bar colour from edge to edge
// instead of the desktop's menu colour; the item under the mouse or open is filled
// with the scheme's hot item colour and its caption drawn in the hot item's text
// colour, which reads on it in either scheme.

#include <QColor>
#include <QMenuBar>

namespace qzo::shell {

// The menu bar, the control bar, the tool bars and the task bar: red 217, green
// 215, blue 251 in the light scheme.
QColor BarColor();
// The item under the mouse: the inactive-caption gradient colour of the classic
// desktop in the light scheme.
QColor HotItemColor();

class TqzMenuBar : public QMenuBar {
    Q_OBJECT
public:
    explicit TqzMenuBar(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* e) override;
};

}  // namespace qzo::shell
