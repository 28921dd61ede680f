#pragma once
// Services the lower layers need from the higher ones, as catalog tags. A higher
// subsystem provides each from its Register<Folder>() call; a caller that finds
// one missing gets ENotRegistered naming it (use Catalog::Has for optional ones).

#include "app/db_form.h"
#include "app/startup.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

class QAction;
class QLineEdit;
class QWidget;

namespace qzo::platform::excel {
class Worksheet;
}

namespace qzo::app {

// Opens the logon dialog (with AutoPass it logs on at once); the connection
// window's subsystem provides it.
struct SvcLogon {
    static constexpr const char* name = "Logon";
    using Fn = std::function<void(const TLogonRequest&)>;
};

// Opens a web page or a local help page in the desktop's browser.
struct SvcOpenUrl {
    static constexpr const char* name = "OpenUrl";
    using Fn = std::function<bool(const QUrl&)>;
};

// Shows the help topic of a context id (the print dialogs' and the option
// dialogs' Help buttons); the main window provides it.
struct SvcShowHelp {
    static constexpr const char* name = "ShowHelp";
    using Fn = std::function<void(int contextId)>;
};

// Refills the main window's workspace strip (eraseForm: a connection window that
// is going and whose entries leave the strip).
struct SvcShowWorkSpace {
    static constexpr const char* name = "ShowWorkSpace";
    using Fn = std::function<void(TqzDBForm* eraseForm)>;
};

// Applied to every control of a new window (depth-first) with the window's
// UseLowerName: gives editors the user's editor options and lets edits and
// combos keep lower case when UseLowerName is on. The shell provides it.
struct SvcControlSetup {
    static constexpr const char* name = "ControlSetup";
    using Fn = std::function<void(QWidget* control, bool useLowerName)>;
};

// Makes the number edit of numeric prompts (allowMinus set on it); the input
// controls provide it. Optional: without it a plain digit edit stands in.
struct SvcNumericEdit {
    static constexpr const char* name = "NumericEdit";
    using Fn = std::function<QLineEdit*(QWidget* parent, bool allowMinus)>;
};

// Runs the AI request window modally for the owner and returns its outcome; the
// SQL window's subsystem provides it. Optional: without it the result is empty.
struct SvcAIWindow {
    static constexpr const char* name = "AIWindow";
    using Fn = std::function<TAIResult(QWidget* owner, TqzApiType apiType, const QString& sql,
                                       const QString& prompt)>;
};

// The performance window's automatic save for a connection that is about to go
// (logoff, program stop); ends with the silent abort when the user cancels.
// Optional: without a performance window there is nothing to save.
struct SvcPerformAutoSave {
    static constexpr const char* name = "PerformAutoSave";
    using Fn = std::function<void(TqzDBForm* connection)>;
};

// --- What the main window asks of every connection window; the connection
// window's subsystem provides them (a connection window cannot exist without).

// Runs a stored program of the connection (the workspace's execute command).
struct SvcExecProc {
    static constexpr const char* name = "ExecProc";
    using Fn = std::function<void(TqzDBForm* connection, const QString& schema, const QString& objectName,
                                  int objectType)>;
};

// Opens the trigger runner for a trigger of the connection and its table (the
// trigger editor's run action); the runners' subsystem provides it.
struct SvcExecTrigger {
    static constexpr const char* name = "ExecTrigger";
    using Fn = std::function<void(TqzDBForm* connection, const QString& schema, const QString& triggerName,
                                  int objectType, const QString& tableOwner, const QString& tableName)>;
};

// A generated user-command or report item was clicked (its caption names the file).
struct SvcUserCommandClick {
    static constexpr const char* name = "UserCommandClick";
    using Fn = std::function<void(TqzDBForm* connection, QAction* item)>;
};
struct SvcReportClick {
    static constexpr const char* name = "ReportClick";
    using Fn = std::function<void(TqzDBForm* connection, QAction* item)>;
};

// The main window rebuilds its user-command or report menu from the files of the
// data folder and has every connection window rebuild its copy: the editors of
// those files ask for it when they close.
struct SvcRebuildCommandMenu {
    static constexpr const char* name = "RebuildCommandMenu";
    using Fn = std::function<void()>;
};
struct SvcRebuildReportMenu {
    static constexpr const char* name = "RebuildReportMenu";
    using Fn = std::function<void()>;
};

// A connection window rebuilds its copies of the user-command and report menus,
// re-applies the shortcuts, restarts its keep-alive timer, takes changed options.
struct SvcSetCommandList {
    static constexpr const char* name = "SetCommandList";
    using Fn = std::function<void(TqzDBForm* connection)>;
};
struct SvcSetReportList {
    static constexpr const char* name = "SetReportList";
    using Fn = std::function<void(TqzDBForm* connection)>;
};
struct SvcSetShortCut {
    static constexpr const char* name = "SetShortCut";
    using Fn = std::function<void(TqzDBForm* connection)>;
};
struct SvcSetOptionKeepAlive {
    static constexpr const char* name = "SetOptionKeepAlive";
    using Fn = std::function<void(TqzDBForm* connection)>;
};
// Reads again every result reading through the connection that posted a change
// outside an automatic commit since it was read: after a lost session the server
// took those changes back with the session, and the rows must not go on showing
// them. A value still being typed is kept and goes with the read. The result
// grid provides it; a read that fails passes on once the others are read.
struct SvcRereadLostChanges {
    static constexpr const char* name = "RereadLostChanges";
    using Fn = std::function<void(db::Connection* connection)>;
};
struct SvcApplyOptions {
    static constexpr const char* name = "ApplyOptions";
    using Fn = std::function<void(TqzDBForm* connection, bool treeOrderChanged)>;
};

// --- Windows of other subsystems that the connection window's object list
// hands its selection to. Each is provided by the subsystem that builds the
// window; until then the caller reports the window as not built yet.

// The export window (dataPump: the Data Pump export window) with a mode (0 the
// whole database, 1 users, 2 tables, 3 tablespaces) and its items, CR LF
// separated user names or OWNER.NAME lines, preselected.
struct SvcShowExport {
    static constexpr const char* name = "ShowExport";
    using Fn = std::function<void(TqzDBForm* connection, bool dataPump, int mode, const QString& items)>;
};

// A Data Pump window's tool help (the lines the tool printed for -help) in the
// window's own help viewer, made on first use and reused; exportWindow tells the
// export window from the import window. Provided with the viewer.
struct SvcShowToolHelp {
    static constexpr const char* name = "ShowToolHelp";
    using Fn = std::function<void(QWidget* window, bool exportWindow, const QStringList& lines)>;
};

// The SQL*Loader window with the OWNER.NAME lines (CR LF separated) as its tables.
struct SvcShowLoader {
    static constexpr const char* name = "ShowLoader";
    using Fn = std::function<void(TqzDBForm* connection, const QString& items)>;
};

// A new synonym editor in schema, prefilled with the object it is to stand for.
// Ends with the silent abort when the editor is already open (brought up).
struct SvcNewSynonymFor {
    static constexpr const char* name = "NewSynonymFor";
    using Fn =
        std::function<QWidget*(TqzDBForm* connection, const QString& schema, const QString& tableSchema,
                               const QString& tableName, const QString& objectType)>;
};

// The modal search dialog: the word (upper-cased when the search is not case
// sensitive), the scope (0 selected, 1 listed, 2 listed again, 3 all objects)
// and the case rule. False on Cancel.
struct SvcGrepDialog {
    static constexpr const char* name = "GrepDialog";
    using Fn = std::function<bool(QString& word, int& mode, bool& charCase)>;
};

// The definition report of one table or view: a workbook of its own in folder
// (the file name made by the editor, with the extension ext), or written onto
// a sheet the caller made. Errors reach the caller.
using TExcelFileFn =
    std::function<void(TqzDBForm* connection, const QString& reportName, const QString& schema,
                       const QString& objectName, const QString& folder, const QString& ext)>;
using TExcelSheetFn =
    std::function<void(TqzDBForm* connection, const QString& reportName, const QString& schema,
                       const QString& objectName, qzo::platform::excel::Worksheet& sheet)>;
struct SvcTableExcelFile {
    static constexpr const char* name = "TableExcelFile";
    using Fn = TExcelFileFn;
};
struct SvcTableExcelSheet {
    static constexpr const char* name = "TableExcelSheet";
    using Fn = TExcelSheetFn;
};
struct SvcViewExcelFile {
    static constexpr const char* name = "ViewExcelFile";
    using Fn = TExcelFileFn;
};
struct SvcViewExcelSheet {
    static constexpr const char* name = "ViewExcelSheet";
    using Fn = TExcelSheetFn;
};

}  // namespace qzo::app
