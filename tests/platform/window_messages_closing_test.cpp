// Window messages sent while an MDI child is being destroyed: the window that
// sends them from its destructor is skipped, every other child gets them.

#include "platform/window_messages.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>
#include <gtest/gtest.h>

using namespace qzo::platform;

namespace {

// Counts the messages it receives; tells the area's children when it goes, as
// a connection window does.
class Child : public QWidget {
public:
    Child(int* received, QMdiArea* area, bool tellsWhenGone)
        : m_received(received), m_area(area), m_tells(tellsWhenGone) {}
    ~Child() override {
        if (m_tells)
            sendToMdiChildren(m_area, WM_DBCHANGE);
    }

protected:
    bool event(QEvent* e) override {
        if (WindowMessage::messageOf(e) == WM_DBCHANGE) {
            ++*m_received;
            return true;
        }
        return QWidget::event(e);
    }

private:
    int* m_received;
    QMdiArea* m_area;
    bool m_tells;
};

}  // namespace

TEST(WindowMessages, AChildBeingDeletedIsSkippedAndTheOthersAreTold) {
    int toGoing = 0, toFirst = 0, toLast = 0;
    QMdiArea area;
    area.addSubWindow(new Child(&toFirst, &area, false));
    QMdiSubWindow* going = area.addSubWindow(new Child(&toGoing, &area, true));
    area.addSubWindow(new Child(&toLast, &area, false));

    delete going;  // as WA_DeleteOnClose does: the frame first, the window inside it with it
    EXPECT_EQ(toGoing, 0);
    EXPECT_EQ(toFirst, 1);
    EXPECT_EQ(toLast, 1);
    EXPECT_EQ(area.subWindowList().size(), 2);
}
