#include "platform/window_messages.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>

using namespace qzo::platform;

namespace {
struct Received {
    QString window;
    int message;
    qintptr wParam;
    qintptr lParam;
};

class Receiver : public QWidget {
public:
    Receiver(const QString& name, QList<Received>* log) : m_log(log) { setObjectName(name); }
    std::function<void(Receiver*)> onMessage;

protected:
    bool event(QEvent* e) override {
        if (const int message = WindowMessage::messageOf(e)) {
            auto* wm = static_cast<WindowMessage*>(e);
            *m_log << Received{objectName(), message, wm->wParam(), wm->lParam()};
            wm->setResult(message == WM_CODEASSIST ? wm->wParam() + wm->lParam() : 0);
            if (onMessage)
                onMessage(this);
            return true;
        }
        return QWidget::event(e);
    }

private:
    QList<Received>* m_log;
};
}  // namespace

TEST(WindowMessages, KeepTheirNumbersAboveWmApp) {
    EXPECT_EQ(int(windowMessageType(WM_DBCHANGE)), 0x8001);
    EXPECT_EQ(int(windowMessageType(WM_RELOAD)), 0x8002);
    EXPECT_EQ(int(windowMessageType(WM_CODEASSIST)), 0x8003);
    EXPECT_GT(0x8001, int(QEvent::User));
    EXPECT_LT(0x8003, int(QEvent::MaxUser));
}

TEST(WindowMessages, SendArrivesAtOnceWithParametersAndResultPostArrivesLater) {
    QList<Received> log;
    Receiver w(QStringLiteral("A"), &log);
    EXPECT_EQ(sendWindowMessage(&w, WM_CODEASSIST, 120, 34), 154);
    ASSERT_EQ(log.size(), 1);
    EXPECT_EQ(log[0].message, WM_CODEASSIST);
    EXPECT_EQ(log[0].wParam, 120);
    EXPECT_EQ(log[0].lParam, 34);

    postWindowMessage(&w, WM_RELOAD, 1, 2);
    EXPECT_EQ(log.size(), 1);
    QCoreApplication::sendPostedEvents(&w);
    ASSERT_EQ(log.size(), 2);
    EXPECT_EQ(log[1].message, WM_RELOAD);
    EXPECT_EQ(sendWindowMessage(nullptr, WM_RELOAD), 0);
}

TEST(WindowMessages, ReachEveryMdiChildAndSkipOnesClosedOnTheWay) {
    QList<Received> log;
    QMdiArea area;
    QList<Receiver*> windows;
    for (const char* name : {"A", "B", "C"}) {
        auto* w = new Receiver(QString::fromLatin1(name), &log);
        windows << w;
        area.addSubWindow(w)->setAttribute(Qt::WA_DeleteOnClose);
    }
    // A's handler destroys B, as a window closing itself on a connection change does.
    windows[0]->onMessage = [&](Receiver*) { delete area.subWindowList(QMdiArea::CreationOrder)[1]; };
    sendToMdiChildren(&area, WM_DBCHANGE, 7, 0);
    ASSERT_EQ(log.size(), 2);
    EXPECT_EQ(log[0].window, QStringLiteral("A"));
    EXPECT_EQ(log[1].window, QStringLiteral("C"));
    EXPECT_EQ(log[1].wParam, 7);

    log.clear();
    windows[0]->onMessage = {};
    postToMdiChildren(&area, WM_RELOAD);
    EXPECT_TRUE(log.isEmpty());
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(log.size(), 2);
    EXPECT_EQ(log[0].message, WM_RELOAD);
}
