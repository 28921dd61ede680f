#pragma once
// The key and focus rules the input controls share: a Tab the control keeps for
// itself (WantTabs), Enter moving on to the next control (WantReturns) unless a
// visible default button of the window takes it, and the entry through the focus
// that runs the entered handling and, with AutoSave, takes the baseline. A
// control keeps one TInputKeys and forwards its event handlers to it.

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

#include <functional>

namespace qzo::controls {

// Tells an entry into a control from the focus merely coming back to it after
// a pop-up (drop-down, context menu) or another window (a message box, another
// program) was in front. Only an entry runs the enter handling: the AutoSave
// baseline, the number edit's select-all, the grid's enter events.
class FocusEntry {
public:
    // Call from focusInEvent; true when this is an entry.
    bool in(const QFocusEvent* e);
    // Call from focusOutEvent.
    void out(const QFocusEvent* e);
    bool lastWasEntry() const { return m_lastWasEntry; }

private:
    bool m_away = false;
    bool m_lastWasEntry = false;
};

// Settings every change-tracking control shares.
struct KeyOptions {
    bool AutoSave = false;
    bool WantArrow = true;
    bool WantReturns = true;
    bool WantTabs = false;
};

// A control either keeps one TInputKeys as a member or derives from it, which
// also gives it the key options as its own properties (AutoSave, WantArrow,
// WantReturns, WantTabs).
class TInputKeys {
public:
    explicit TInputKeys(QWidget* control) : m_control(control) {}

    KeyOptions& Keys() { return m_keys; }
    const KeyOptions& Keys() const { return m_keys; }

    bool AutoSave() const { return m_keys.AutoSave; }
    void setAutoSave(bool on) { m_keys.AutoSave = on; }
    bool WantArrow() const { return m_keys.WantArrow; }
    void setWantArrow(bool on) { m_keys.WantArrow = on; }
    bool WantReturns() const { return m_keys.WantReturns; }
    void setWantReturns(bool on) { m_keys.WantReturns = on; }
    bool WantTabs() const { return m_keys.WantTabs; }
    void setWantTabs(bool on) { m_keys.WantTabs = on; }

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
    // Whether the last focus-in was an entry.
    bool LastWasEntry() const { return m_entry.lastWasEntry(); }

    // Whether a visible, enabled default button of the control's window takes Enter.
    static bool DefaultButtonTakesReturn(const QWidget* control);

private:
    QWidget* m_control;
    KeyOptions m_keys;
    FocusEntry m_entry;
};

// A control of class Base that follows the rules above: the Tab it keeps, Enter
// moving on, and an entry through the focus running Entered() and then, with
// AutoSave, TakeBaseline(). moc reads no template, so the control itself
// declares its entered() signal and raises it from Entered().
template <class Base> class TKeyedInput : public Base, public TInputKeys {
public:
    explicit TKeyedInput(QWidget* parent) : Base(parent), TInputKeys(this) {}
    TKeyedInput(const QString& text, QWidget* parent) : Base(text, parent), TInputKeys(this) {}
    Q_DISABLE_COPY_MOVE(TKeyedInput)

protected:
    virtual void Entered() = 0;
    virtual void TakeBaseline() = 0;

    bool event(QEvent* e) override { return KeepsTab(e) || Base::event(e); }
    void keyPressEvent(QKeyEvent* e) override {
        if (!ReturnMovesOn(e, [this] { this->focusNextPrevChild(true); }))
            Base::keyPressEvent(e);
    }
    void focusInEvent(QFocusEvent* e) override {
        Base::focusInEvent(e);
        FocusIn(
            e, [this] { Entered(); }, [this] { TakeBaseline(); });
    }
    void focusOutEvent(QFocusEvent* e) override {
        Base::focusOutEvent(e);
        FocusOut(e);
    }
};

}  // namespace qzo::controls
