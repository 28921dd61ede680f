#pragma once
// What the tuning tool windows share: their command tool bar, the connection
// panel at its end, running a handler whose failure goes to the application,
// and the tie to the connection window the window works for.

#include "app/base_form.h"

#include <QList>
#include <QMetaObject>
#include <QString>

#include <functional>

class QAction;
class QBoxLayout;
class QDateEdit;
class QHBoxLayout;
class QMenu;
class QTimeEdit;
class QToolBar;

namespace qzo::tuning {

// Runs fn; what it throws goes to the application's handler.
void Guard(const std::function<void()>& fn);

// The main window's status text, and its default one.
void SetStatus(const QString& text);
void DefaultStatus();

// Shows a status text (none with the default constructor) for the scope and
// puts the default one back when the scope ends.
class TStatusScope {
public:
    TStatusScope() = default;
    explicit TStatusScope(const QString& text) { SetStatus(text); }
    ~TStatusScope() { DefaultStatus(); }
    TStatusScope(const TStatusScope&) = delete;
    TStatusScope& operator=(const TStatusScope&) = delete;
};

// An action named name with its caption and image (none below 0); a hint, when
// given, is its tool tip and status text.
QAction* MakeToolAction(QObject* parent, const char* name, const QString& caption, const QString& hint,
                        int image);

// Adds the action to the bar, its button named "btn" + the action's name without "act".
void AddToolAction(QToolBar* bar, QAction* action);
// The command tool bar "tolCmd" with the actions (a null one stands for a separator).
QToolBar* MakeCommandBar(QWidget* parent, const QList<QAction*>& actions);

// The connection panel "pnlName": the caption "　データベース" and the combo
// "cmbDBName". It is made on the bar after a separator; the caller adds it to
// the bar once it has put what else belongs into its layout.
struct TConnectionPanel {
    QWidget* panel = nullptr;
    QHBoxLayout* layout = nullptr;
    TqzDBComboBox* combo = nullptr;
};
TConnectionPanel MakeConnectionPanel(QToolBar* bar);

// Gives the bar's buttons their least width once the window first shows; only
// the buttons of actions when actionsOnly (not those of menus or panels).
void WidenToolButtons(QToolBar* bar, bool actionsOnly);

// The commands the SQL catch and the table access matrix share, by their
// program names: tracing sessions, the trace folder, a statement's plan and
// copy, output to Excel or the clipboard (the menu popOutput), closing; and
// the pickers of the time from which trace files are read.
struct TTraceCommands {
    QAction* actStartTrace = nullptr;
    QAction* actEndTrace = nullptr;
    QAction* actRefresh = nullptr;
    QAction* actSelectFolder = nullptr;
    QAction* actExplan = nullptr;
    QAction* actSQLCopy = nullptr;
    QAction* actOutput = nullptr;
    QAction* actExcel = nullptr;
    QAction* actCopy = nullptr;
    QAction* actExit = nullptr;
    QMenu* popOutput = nullptr;
    QDateEdit* dtpFromDate = nullptr;
    QTimeEdit* dtpFromTime = nullptr;

    // Makes the actions and the output menu.
    void MakeTraceCommands(QWidget* parent);
    // Makes the date and time pickers on parent and adds them to row.
    void MakeFromPickers(QWidget* parent, QBoxLayout* row);
    // The folder's button on the bar: "btnSelectfolder", with a short caption.
    void NameFolderButton(QToolBar* bar) const;
    // Opens the trace window of the connection window (none: nothing) to start
    // or stop tracing its sessions.
    static void ShowTraceExec(TqzDBForm* connection, bool start);
};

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
    // Fills the combo with the main window's connection list, then as Refilled.
    void Refill(QComboBox* combo, bool closeWhenGone, const std::function<void(int)>& change);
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

}  // namespace qzo::tuning
