#pragma once
// The edit commands of the main window: one action each, shared by the Edit menu,
// the edit tool bar and the editor pop-up menu, acting on whichever control has
// the focus: the editor control above all, for some commands also plain edits,
// combo boxes, lists and grids. Each action has an update rule, evaluated when the
// focus, the focused editor's selection or text, or the clipboard changes, and
// before the menus open.

#include "controls/macro_list.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

class QAction;
class QMainWindow;
class QMenu;
class QToolBar;
class QWidget;
namespace qzo::controls {
class TqzMemo;
}
namespace qzo::app {
class TqzDBForm;
}

namespace qzo::shell {

// The caption of an edit command by its action name ("actEditUndo"); empty for
// any other name.
QString EditActionCaption(const QString& action);

class TEditCommands : public QObject {
    Q_OBJECT
public:
    // Makes the actions as children of main (found there by object name).
    explicit TEditCommands(QMainWindow* main);

    // The focused control (tests replace how it is found).
    std::function<QWidget*()> FocusedControl;
    QWidget* ActiveControl() const;
    // The focused editor control, or null.
    qzo::controls::TqzMemo* ActiveMemo() const;

    // The program's one key macro, shared by every editor.
    qzo::controls::TqzMacroList* MacroList() { return &m_macros; }

    // The connection window that jump-to-definition asks (the main window's current one).
    std::function<qzo::app::TqzDBForm*()> CurrentForm;

    void AddToMenu(QMenu* menu) const;       // the Edit menu and the editor pop-up
    void AddToToolBar(QToolBar* bar) const;  // undo, cut, copy, paste, find
    QAction* Action(const char* name) const;

    void UpdateActions();

    // The commands.
    void Undo();
    void Redo();
    void Cut();
    void Copy();
    void Paste();
    void Delete();
    void SelectAll();
    void SelectMode();
    void Jump();
    void JumpDefine();
    void Format();
    void Convert(const std::function<QString(const QString&)>& convert);
    void Indent(bool forward);
    void MacroRec();
    void MacroExec();
    void MacroSave();
    void MacroLoad();

    // The replace dialog's handler: every occurrence from the start (with the
    // count shown), or the selection when it is the find text and then the next one.
    void Replace(const QString& findText, const QString& replaceText, bool matchCase, bool all);

    // The conversion of a selection in a plain edit or combo box: the selection's
    // start and length are kept. False when the control is neither.
    static bool ConvertEditSelection(QWidget* control, const std::function<QString(const QString&)>& convert);

    // The SQL of jump-to-definition for a selected name.
    static QString JumpDefineSQL(bool withOwner);

private:
    void Watch(QWidget* focused);

    QMainWindow* m_main;
    // The commands in the order of their table: Action looks a name up here,
    // on every change of the focus, without a search of the window's children.
    std::vector<QAction*> m_actions;
    qzo::controls::TqzMacroList m_macros;
    QPointer<qzo::controls::TqzMemo> m_watched;
    QList<QMetaObject::Connection> m_watch;
};

}  // namespace qzo::shell
