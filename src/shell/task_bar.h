#pragma once
// The task bar pagTaskBar: one tab per open window (tab data = the window's
// FormID, icon = its object or tool picture, tool tip = its caption), drawn in the
// colours of the window's connection.

#include <QTabBar>

#include <cstdint>

class QMdiArea;
class QMdiSubWindow;

namespace qzo::shell {

class TqzTaskBar : public QTabBar {
    Q_OBJECT
public:
    explicit TqzTaskBar(QWidget* parent = nullptr);

    // The FormID of the tab under the mouse pointer (FMouseOverTaskTab), 0 for none:
    // the tab the pointer last moved over or was right-clicked on, as long as that
    // tab is there.
    std::int32_t MouseOverFormID() const { return m_mouseOver; }
    // The tab at pos (a right-click's: the pointer need not have moved since the
    // tabs changed under it) becomes the one under the pointer.
    void RememberTabAt(const QPoint& pos);

    // Shows the window of a tab (by its FormID: the low 32 bits of the window's
    // address) in front of the others and active, restoring it when minimised.
    void BringToFront(std::int32_t formId);
    // The MDI child showing the window with that FormID, or none.
    static QMdiSubWindow* ChildOf(const QMdiArea* area, std::int32_t formId);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    QSize tabSizeHint(int index) const override;
    void tabRemoved(int index) override;

private:
    std::int32_t m_mouseOver = 0;
};

}  // namespace qzo::shell
