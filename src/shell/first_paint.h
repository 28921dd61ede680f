#pragma once
// What a start does once its main window is on the screen: it runs right after
// the window's first paint has been handled, ahead of whatever else was queued
// by then (the logon the window's activation asks for, say), so that neither a
// measurement of the start nor the start's own writes wait on that.

#include <QObject>

#include <functional>

class QWidget;

namespace qzo::shell {

class TFirstPaint : public QObject {
public:
    // `then` runs once, right after the widget's first paint (or after two
    // seconds, for a window that is not painted at once, as a minimised one).
    TFirstPaint(QWidget* widget, std::function<void()> then);

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    bool event(QEvent* event) override;

private:
    void Run();

    QWidget* m_widget;
    std::function<void()> m_then;
    bool m_painted = false;
};

}  // namespace qzo::shell
