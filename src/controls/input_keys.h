#pragma once
// The key and focus rules the input controls share: a Tab the control keeps for
// itself (WantTabs), Enter moving on to the next control (WantReturns) unless a
// visible default button of the window takes it, and the entry through the focus
// that runs the entered handling and, with AutoSave, takes the baseline. A
// control keeps one TInputKeys and forwards its event handlers to it.

#include "controls/input_controls.h"

#include <functional>

class QEvent;
class QFocusEvent;
class QKeyEvent;
class QWidget;

namespace qzo::controls {

class TInputKeys {
public:
    explicit TInputKeys(QWidget* control) : m_control(control) {}

    KeyOptions& Keys() { return m_keys; }
    const KeyOptions& Keys() const { return m_keys; }

    // From event(): true when the control keeps this Tab for itself (the event
    // is then accepted and must not go further).
    bool KeepsTab(QEvent* e) const;
    // From keyPressEvent(): Enter with WantReturns and no default button to take
    // it runs moveNext (the control's focusNextPrevChild(true)); true when handled.
    bool ReturnMovesOn(QKeyEvent* e, const std::function<void()>& moveNext) const;
    // From focusInEvent(): true when this is an entry into the control, not the
    // focus coming back from a pop-up or another window. On an entry entered
    // runs, then save when AutoSave is on.
    bool FocusIn(const QFocusEvent* e, const std::function<void()>& entered,
                 const std::function<void()>& save);
    // From focusOutEvent().
    void FocusOut(const QFocusEvent* e) { m_entry.out(e); }

    // Whether a visible, enabled default button of the control's window takes Enter.
    static bool DefaultButtonTakesReturn(const QWidget* control);

private:
    QWidget* m_control;
    KeyOptions m_keys;
    FocusEntry m_entry;
};

}  // namespace qzo::controls
