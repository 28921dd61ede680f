#include "platform/wait_cursor.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <gtest/gtest.h>

#include <stdexcept>

using namespace qzo::platform;

namespace {
class KeyCounter : public QWidget {
public:
    int escapes = 0;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Escape)
            ++escapes;
    }
};

void postKey(QWidget* w, int key) {
    QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
}
}  // namespace

TEST(WaitCursor, ShowsTheWaitCursorAndRestoresItOnEveryPathAlsoWhenNested) {
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    try {
        WaitCursor outer;
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        {
            WaitCursor inner;
        }
        EXPECT_NE(QApplication::overrideCursor(), nullptr);
        throw std::runtime_error("fails half way");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(EscapePressed, ReportsAPendingEscOnceAndLetsTheKeyThrough) {
    KeyCounter w;
    resetEscapePressed();
    EXPECT_FALSE(escapePressed());
    postKey(&w, Qt::Key_A);
    EXPECT_FALSE(escapePressed());
    postKey(&w, Qt::Key_Escape);
    EXPECT_TRUE(escapePressed());
    EXPECT_EQ(w.escapes, 1);  // not consumed
    EXPECT_FALSE(escapePressed());
}

TEST(EscapePressed, AnEscBeforeTheWorkBeganDoesNotCancelIt) {
    KeyCounter w;
    postKey(&w, Qt::Key_Escape);
    QCoreApplication::processEvents();
    WaitCursor cursor;
    EXPECT_FALSE(escapePressed());
}
