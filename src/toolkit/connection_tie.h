#pragma once
// A window that works for a connection window: its connection combo filled
// from the main window's list, and the tie that names the connection in its
// caption, switches it to another one and closes it with its connection window.

#include "app/base_form.h"

#include <QList>
#include <QMetaObject>
#include <QString>

#include <functional>

class QComboBox;

namespace qzo::toolkit {

// Whether a combo offers a connection window.
using TOffers = std::function<bool(const TqzDBForm* form)>;

// Fills combo with the main window's connection list (only the entries offers
// accepts, when given) and returns the index of owner's entry, found by its
// session id: two connection windows of one session give the first. -1
// without an owner or its entry. The current entry is the caller's to set.
int FillConnectionCombo(QComboBox* combo, const TqzDBForm* owner, const TOffers& offers = {});

// The connection windows of the main window's list, in its order.
QList<TqzDBForm*> ConnectionWindows();

// Ties a tool window to its connection window: the window goes with it, and
// its caption reads "<title> - user @ database".
class TConnectionTie {
public:
    // frame gives the widget that carries the window's frame.
    TConnectionTie(TqzForm* window, const QString& title, std::function<QWidget*()> frame);
    ~TConnectionTie();
    TConnectionTie(const TConnectionTie&) = delete;
    TConnectionTie& operator=(const TConnectionTie&) = delete;

    QString Caption(const TqzDBForm* form) const;
    // The window goes when the connection window goes (the last one watched).
    void Watch(TqzDBForm* form);
    // The caption on the window, its frame and its task tab.
    void ShowCaption(const TqzDBForm* form);
    // Stops watching: the window no longer goes with its connection window.
    void Unwatch();
    // Watches the connection window and shows its caption.
    void Follow(TqzDBForm* form);
    // After the combo was filled with the owner's entry at selected: selects
    // it and, unless the window closes with a lost owner (closeWhenGone), runs
    // change for it. Without the entry the window closes (closeWhenGone) or
    // keeps working for its owner.
    void Refilled(QComboBox* combo, int selected, bool closeWhenGone, const std::function<void(int)>& change);
    // Fills the combo as FillConnectionCombo does, then as Refilled.
    void Refill(QComboBox* combo, bool closeWhenGone, const std::function<void(int)>& change,
                const TOffers& offers = {});
    // The window works for the combo's entry at index from now on: its owner
    // and session change, prepare runs, and the window follows the entry's
    // connection window. Null (nothing changes) without a connection window there.
    TqzDBForm* SwitchTo(const QComboBox* combo, int index, const std::function<void()>& prepare = {});
    // A new window is to work for connection (nothing to do when null or the
    // owner already): its combo entry is selected and change runs for it; a
    // connection window the combo does not offer becomes the owner directly,
    // watched, its caption on the window when showCaption.
    void Adopt(QComboBox* combo, TqzDBForm* connection, const std::function<void(int)>& change,
               bool showCaption);

private:
    TqzForm* m_window;
    QString m_title;
    std::function<QWidget*()> m_frame;
    QMetaObject::Connection m_ownerGone;
};

}  // namespace qzo::toolkit
