#pragma once
// The command tool bar of a window that works for a connection window: its
// actions and buttons by program name, the connection panel beside it, and the
// least width of its buttons.

#include "controls/tool_button.h"

#include <QList>
#include <QString>

class QAction;
class QHBoxLayout;
class QObject;
class QToolBar;
class QToolButton;
class QWidget;
namespace qzo::app {
class TqzDBComboBox;
}

namespace qzo::toolkit {

// An action named name with its caption and image (none below 0); a hint, when
// given, is its tool tip and status text.
QAction* MakeToolAction(QObject* parent, const char* name, const QString& caption, const QString& hint,
                        int image);

// Adds the action to the bar, its button named "btn" + the action's name without "act".
void AddToolAction(QToolBar* bar, QAction* action);
// The command tool bar "tolCmd" with the actions (a null one stands for a separator).
QToolBar* MakeCommandBar(QWidget* parent, const QList<QAction*>& actions);

// The connection panel "pnlName": the caption "　データベース" and the combo
// "cmbDBName". It is made after a separator at the bar's end; the caller places
// it beside the bar (controls::BarRow) once it has put what else belongs into
// its layout.
struct TConnectionPanel {
    QWidget* panel = nullptr;
    QHBoxLayout* layout = nullptr;
    app::TqzDBComboBox* combo = nullptr;
};
TConnectionPanel MakeConnectionPanel(QToolBar* bar);

// Gives the bar's buttons their least width (call it once the window first
// shows, when the bar has made them); only the buttons of actions when
// actionsOnly (not those of menus, panels or the bar's overflow).
void WidenToolButtons(QToolBar* bar, bool actionsOnly);
// The same for the buttons given.
void WidenToolButtons(const QList<QToolButton*>& buttons);

}  // namespace qzo::toolkit
