// What a start runs after its main window's first paint: right after that
// paint, before the work queued by then, and once.
#include "shell/first_paint.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace qzo::shell;

namespace {

// Notes each paint of the widget it watches, and queues work at the first one,
// before the first-paint work is told of it (a filter installed later is asked
// first): work the window queued before it was painted.
class PaintLog : public QObject {
public:
    explicit PaintLog(QStringList* log) : m_log(log) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Paint)
            return false;
        if (!m_log->contains(QStringLiteral("paint")))
            QMetaObject::invokeMethod(
                this, [log = m_log] { *log << QStringLiteral("queued"); }, Qt::QueuedConnection);
        *m_log << QStringLiteral("paint");
        return false;
    }

private:
    QStringList* m_log;
};

}  // namespace

// The window's activation queues the logon dialog as the window comes up: the
// first-paint work must not wait for it, nor run twice for a second paint.
TEST(FirstPaint, RunsOnceRightAfterTheFirstPaintAheadOfWorkQueuedBefore) {
    QStringList log;
    auto window = std::make_unique<QWidget>();
    window->resize(300, 200);
    TFirstPaint firstPaint(window.get(), [&log] { log << QStringLiteral("first paint"); });
    PaintLog paints(&log);
    window->installEventFilter(&paints);
    window->show();
    QElapsedTimer clock;
    clock.start();
    while (!log.contains(QStringLiteral("queued")) && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_TRUE(log.contains(QStringLiteral("paint"))) << log.join(u',').toStdString();
    const qsizetype paint = log.indexOf(QStringLiteral("paint"));
    EXPECT_EQ(log.value(paint + 1), QStringLiteral("first paint")) << log.join(u',').toStdString();
    EXPECT_LT(log.indexOf(QStringLiteral("first paint")), log.indexOf(QStringLiteral("queued")))
        << log.join(u',').toStdString();

    window->repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(log.count(QStringLiteral("first paint")), 1) << log.join(u',').toStdString();
    window->removeEventFilter(&paints);
}
