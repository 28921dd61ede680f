#pragma once
// What the trace tools share beyond the toolkit: their trace commands and the
// pickers of the time from which trace files are read.

#include "app/base_form.h"
#include "app/status_text.h"
#include "platform/application.h"
#include "toolkit/command_bar.h"
#include "toolkit/connection_tie.h"

class QAction;
class QBoxLayout;
class QDateEdit;
class QMenu;
class QTimeEdit;
class QToolBar;

namespace qzo::tuning {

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
    static void ShowTraceExec(app::TqzDBForm* connection, bool start);
};

}  // namespace qzo::tuning
