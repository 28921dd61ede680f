#include "controls/input_keys.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace qzo::controls {

namespace {
// The focus left for a pop-up or another window, or came back from one.
bool passiveReason(Qt::FocusReason r) {
    return r == Qt::PopupFocusReason || r == Qt::ActiveWindowFocusReason;
}
}  // namespace

bool FocusEntry::in(const QFocusEvent* e) {
    m_lastWasEntry = !(m_away && passiveReason(e->reason()));
    m_away = false;
    return m_lastWasEntry;
}

// Several focus-outs can follow one another (a drop-down passes the focus on
// inside itself); any pop-up or window among them marks the control as away.
void FocusEntry::out(const QFocusEvent* e) {
    m_away = m_away || passiveReason(e->reason());
}

bool TInputKeys::KeepsTab(QEvent* e) const {
    if (!m_keys.WantTabs || e->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(e)->key();
    if (key != Qt::Key_Tab && key != Qt::Key_Backtab)
        return false;
    e->accept();
    return true;
}

bool TInputKeys::DefaultButtonTakesReturn(const QWidget* control) {
    for (const QPushButton* b : control->window()->findChildren<QPushButton*>())
        if (b->isDefault() && b->isVisible() && b->isEnabled())
            return true;
    return false;
}

bool TInputKeys::ReturnMovesOn(QKeyEvent* e, const std::function<void()>& moveNext) const {
    const bool isReturn = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (!isReturn || !m_keys.WantReturns || DefaultButtonTakesReturn(m_control))
        return false;
    moveNext();
    e->accept();
    return true;
}

bool TInputKeys::FocusIn(const QFocusEvent* e, const std::function<void()>& entered,
                         const std::function<void()>& save) {
    if (!m_entry.in(e))
        return false;
    if (entered)
        entered();
    if (m_keys.AutoSave && save)
        save();
    return true;
}

}  // namespace qzo::controls
