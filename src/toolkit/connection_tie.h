#pragma once
// A window that works for a connection window: its connection combo filled
// from the main window's list, and the tie that names the connection in its
// caption, switches it to another one and closes it with its connection window.

#include "app/base_form.h"

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QString>

#include <functional>

class QComboBox;

namespace qzo::toolkit {

// Whether a combo offers a connection window.
using TOffers = std::function<bool(const app::TqzDBForm* form)>;

// Fills combo with the main window's connection list (only the entries offers
// accepts, when given) and returns the index of owner's entry, found by its
// session id: two connection windows of one session give the first. -1
// without an owner or its entry. The current entry is the caller's to set.
int FillConnectionCombo(QComboBox* combo, const app::TqzDBForm* owner, const TOffers& offers = {});

// The connection windows of the main window's list, in its order.
QList<app::TqzDBForm*> ConnectionWindows();

// How a tie differs from the common one: the window goes with its connection
// window (deleted), its caption reads "<title> - user @ database".
struct TTieOptions {
    // The caption for a connection window, when it reads otherwise.
    std::function<QString(const app::TqzDBForm* form)> caption = {};
    // Off: the window outlives its connection window; the next refill that
    // closes when gone closes it once the one it watched is gone.
    bool goesWithOwner = true;
    // The window closes (its own close steps run) rather than being deleted
    // when its connection window goes.
    bool closeWithOwner = false;
    // Runs when the connection window goes, before the window does: what still
    // points at the connection lets go of it.
    std::function<void()> ownerGoing = {};
    // While this says yes (a run in progress), a window that lost its
    // connection window stays; it closes at RunEnded.
    std::function<bool()> busy = {};
};

// Ties a tool window to its connection window: the window goes with it, and
// its caption names the connection.
class TConnectionTie {
public:
    // frame gives the widget that carries the window's frame.
    TConnectionTie(app::TqzForm* window, const QString& title, std::function<QWidget*()> frame,
                   TTieOptions options = {});
    ~TConnectionTie();
    TConnectionTie(const TConnectionTie&) = delete;
    TConnectionTie& operator=(const TConnectionTie&) = delete;

    QString Caption(const app::TqzDBForm* form) const;
    // The window goes when the connection window goes (the last one watched);
    // without goesWithOwner it is only remembered for the next refill.
    void Watch(app::TqzDBForm* form);
    // The caption on the window, its frame and its task tab.
    void ShowCaption(const app::TqzDBForm* form);
    // Stops watching: the window no longer goes with its connection window.
    void Unwatch();
    // Watches the connection window and shows its caption.
    void Follow(app::TqzDBForm* form);
    // After the combo was filled with the owner's entry at selected: selects
    // it and, unless the window closes with a lost owner (closeWhenGone), runs
    // change for it. Without the entry the window closes (closeWhenGone) or
    // keeps working for its owner.
    void Refilled(QComboBox* combo, int selected, bool closeWhenGone, const std::function<void(int)>& change);
    // Fills the combo as FillConnectionCombo does, then as Refilled. A window
    // that outlives its connection window closes (closeWhenGone) without
    // filling once the one watched is gone or is no longer its owner.
    void Refill(QComboBox* combo, bool closeWhenGone, const std::function<void(int)>& change,
                const TOffers& offers = {});
    // The window works for the combo's entry at index from now on: its owner
    // and session change, prepare runs, and the window follows the entry's
    // connection window. Null (nothing changes) without a connection window there.
    app::TqzDBForm* SwitchTo(const QComboBox* combo, int index, const std::function<void()>& prepare = {});
    // A new window is to work for connection (nothing to do when null or the
    // owner already): its combo entry is selected and change runs for it; a
    // connection window the combo does not offer becomes the owner directly,
    // watched, its caption on the window when showCaption.
    void Adopt(QComboBox* combo, app::TqzDBForm* connection, const std::function<void(int)>& change,
               bool showCaption);
    // The window is going because its connection window left: nothing the
    // user would answer on closing keeps it.
    bool OwnerLeft() const { return m_ownerLeft; }
    // The run that kept a window whose connection window left is over: the
    // window closes now.
    void RunEnded();

private:
    // The owner left: the window goes (deleted or closed), or once the run
    // that keeps it is over.
    void Leave(bool remove);

    app::TqzForm* m_window;
    QString m_title;
    std::function<QWidget*()> m_frame;
    TTieOptions m_options;
    QMetaObject::Connection m_ownerGone;
    QPointer<app::TqzDBForm> m_watched;
    bool m_everTied = false;  // it has worked for a connection window
    bool m_ownerLeft = false;
    bool m_closeAfterRun = false;
};

}  // namespace qzo::toolkit
