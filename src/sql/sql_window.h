#pragma once
// TfrmSQL: the SQL window. The user types or loads SQL and PL/SQL and runs it on
// the main connection of a connection window: the text (or the selection) is
// cut into statements, bind values are asked in a grid, every query gets a
// result page of its own and every other statement reports the rows it
// affected; an error stops the run unless the user lets it go on. With the plan
// toggle down the first statement's plan and statistics are shown instead.
//
// Any number of SQL windows may work for one connection window. The window and
// its result frames belong to the window itself; it closes when the connection
// window it works for goes.

#include "app/base_form.h"
#include "db/sql_text.h"
#include "platform/text_file.h"
#include "toolkit/connection_tie.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QPlainTextEdit;
class QTreeWidget;
class QCheckBox;
class QMenu;
class QComboBox;
class QSplitter;
class QTabWidget;
class QToolBar;
class QToolButton;
namespace qzo::connection {
class TfrmObject;
}
namespace qzo::app {
class TqzFormQuery;
}

namespace qzo::controls {
class TqzStringGrid;
}

namespace qzo::connection {
class TGuardedRun;
}
namespace qzo::db {
class Query;
}
namespace qzo::grid {
class TfraData;
}

namespace qzo::sql {

class TfraMemo;
class TfraExplan;
class TqzSQLDesigner;
class TqzSQLDesignerCanvas;
class TqzSQLDesignerGrid;
struct TqzSQLBuildColumn;

// An entry of a list dropped on the builder: its image (object-type code), its
// caption and its sub-items.
struct TDroppedObject {
    int image = -1;
    QString caption;
    QStringList subItems;
};
// The names the builder adds for dropped entries: tables (45) and views (47)
// only; from the object list sub-item 0 (the owner) "." caption, from the
// workspace list sub-item 1 "." sub-item 0.
QStringList DroppedTableNames(const QList<TDroppedObject>& items, bool fromWorkspace);

class TfrmSQL : public app::TqzForm {
    Q_OBJECT
public:
    // A new SQL window for the connection window (the current one when null).
    static TfrmSQL* Open(app::TqzDBForm* connection);
    // A new SQL window for the connection window with the text in its editor,
    // and a run of it.
    static TfrmSQL* OpenAndRun(app::TqzDBForm* connection, const QString& sql);

    TfrmSQL();
    ~TfrmSQL() override;

    QString LayoutKey() const override { return QStringLiteral("EXECSQL"); }
    // Width, Height and whether the builder shows (ShowBuild) below GUI\EXECSQL.
    void LoadLayout() override;
    void SaveLayout() override;
    // With text that differs from what was last saved or loaded (and the
    // option on), asks 保存/破棄/キャンセル first.
    bool CloseQuery() override;
    // The editor holds what was last saved or loaded, or nothing at all.
    bool TextKept() const;

    // --- the run
    void actExecExecute();
    bool actExecUpdate() const;
    void chkSemikoronClick();
    // Fills the bind grid from the parameters of a query and binds its values;
    // ends with the silent abort when the grid had to be (re)filled.
    void AskBindValues(qzo::db::Query& query);
    void ShowResult(bool show);
    void ShowBindGrid(bool show);
    void cmbDBNameSelect(int index);

    // The connection list changed: refills the combo; the window closes when
    // its connection window is no longer there.
    void DBChange() override;
    void btnExplanClick();
    void actHideResultExecute();
    // SQL*Plus: the script and a detached start on the window's connection.
    void actSQLPlusExecute();
    bool SQLPlusAvailable() const { return !m_sqlPlusPath.isEmpty(); }
    // Files into the editor, sorted by name, read in the options' text-file
    // encoding. All are read first: a file that cannot be read is named in a
    // message and the editor keeps its text. False then.
    bool LoadFiles(QStringList paths);
    void actOpenExecute();
    // False when nothing was saved (the dialog cancelled, the file not written).
    bool actSaveExecute();
    void actPrintExecute();
    // The enable rules of the window's actions.
    void UpdateActions();
    // Writes the editor text to a file in the options' encoding; false (and
    // told) when it could not be written.
    bool SaveToFile(const QString& path);

    // --- the SQL builder
    void ShowBuilder(bool show);
    void btnShowDesignClick();
    bool actInsTableUpdate() const;
    void actInsTableExecute();
    void actDelTableExecute();
    // Adds tables to the design in order; in INSERT, UPDATE and DELETE only the
    // first. The statement is rewritten when any was added.
    void AddTables(const QStringList& names);
    // The statement kind chosen in popSQLType (CREATE VIEW asks for the view name).
    void SelectSQLType(int kind);
    // The column grid's buttons: insert a row at the current one, delete it, move it.
    void btnInsColumnClick();
    void btnDelColumnClick();
    void btnUpColumnClick();
    void btnDownColumnClick();
    // Adds the selected tables and views of the connection window's object list.
    void DropFromObjectList();
    // Entries dragged from the main window's workspace list (tables and views).
    void DropFromWorkSpace(QTreeWidget* list);
    TqzSQLDesigner* Designer() const { return m_designer.get(); }

    // --- the history
    void actLogExecute();
    void actPrevExecute();
    void actNextExecute();
    // Puts an entry file into the editor: empty when it cannot be read; the
    // editor's modified flag and undo list cleared, the caret at the top.
    void LoadEntry(const QString& path);

    // State of the last run.
    int Log() const { return FLog; }
    int SQLCount() const { return FSQLCount; }
    int TabCount() const { return FTab; }
    bool AllowSemikoron() const { return FAllowSemikoron; }
    // The result frames of the last run, each once, in the order of their statements.
    std::vector<qzo::grid::TfraData*> ResultFrames() const;

    // Components, by their program names.
    QToolBar* tolCmd = nullptr;
    QAction* actExec = nullptr;
    QAction* actExit = nullptr;
    QAction* actOpen = nullptr;
    QAction* actSave = nullptr;
    QAction* actSQLPlus = nullptr;
    QAction* actOutput = nullptr;
    QAction* actPrint = nullptr;
    QMenu* popOutput = nullptr;
    // The window's menu "SQL実行(&O)" for the main window's menu bar.
    QMenu* mnuTool = nullptr;
    QAction* actHideResult = nullptr;
    QAction* actLog = nullptr;
    QAction* actInsTable = nullptr;
    QAction* actDelTable = nullptr;
    QToolButton* btnShowDesign = nullptr;
    // The builder's entry in the window's menu, down with btnShowDesign.
    QAction* actShowDesign = nullptr;
    QSplitter* pnlBuild = nullptr;
    QWidget* pnlDesign = nullptr;
    TqzSQLDesignerCanvas* SQLDesign = nullptr;
    QToolBar* tolDesign = nullptr;
    QToolButton* btnSQLType = nullptr;
    QMenu* popSQLType = nullptr;
    QWidget* pnlColumn = nullptr;
    qzo::controls::TqzStringGrid* grdColumn = nullptr;
    QToolBar* tolColumn = nullptr;
    QAction* actPrev = nullptr;
    QAction* actNext = nullptr;
    QToolButton* btnExplan = nullptr;
    // DBMS_OUTPUT: the tool-bar toggle (remembered) and the pane of the lines
    // the statements of the last run wrote.
    QToolButton* btnDbmsOutput = nullptr;
    QPlainTextEdit* memDbmsOutput = nullptr;
    QCheckBox* chkSemikoron = nullptr;
    QComboBox* cmbDBName = nullptr;
    QSplitter* splMain = nullptr;
    QSplitter* pnlSQL = nullptr;
    TfraMemo* fraMemo = nullptr;
    qzo::controls::TqzStringGrid* grdParam = nullptr;
    QTabWidget* pagData = nullptr;
    QWidget* tabData = nullptr;
    qzo::grid::TfraData* fraData = nullptr;
    QTabWidget* pagExplan = nullptr;
    QWidget* tabExplan = nullptr;
    TfraExplan* fraExplan = nullptr;
    std::unique_ptr<app::TqzFormQuery> qrySQL;

protected:
    void AfterCreate() override;
    void showEvent(QShowEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    struct TRun;
    void BuildComponents();
    void RunStatements(TRun& run);
    // Cuts the run's text into statements as a run does and gives each to
    // step (in run.buffer, with its lines); true when a step stopped the run.
    bool ForEachStatement(TRun& run, const std::function<bool(TRun&)>& step);
    // The statements the run would send, in their order, without the lines
    // that hold none (SQL*Plus commands, comments).
    QStringList StatementsOf(const TRun& run);
    // A marked connection: the production question for what deletes or changes
    // data, once for the run; the read-only refusal. False: nothing is run.
    bool GuardRun(const TRun& run, qzo::connection::TGuardedRun& guarded);
    // DBMS_OUTPUT: switched on for the session before a run when the toggle is
    // on; the lines read after each statement; switched off with the toggle.
    void EnableDbmsOutput();
    void ShowDbmsOutput();
    void btnDbmsOutputClick();
    bool m_outputEnabled = false;  // ENABLE was sent on the current session
    void RunPlan(TRun& run);
    bool ExecuteStatement(TRun& run);
    void QueryBranch(TRun& run, qzo::grid::TfraData* frame, const QString& sql);
    qint64 CommandBranch(qzo::db::Query& query, qzo::grid::TfraData* frame, const QString& sql,
                         qzo::db::CommandKind kind);
    void ReportError(TRun& run, const QString& message);
    bool AskToKeepText();
    // Whether a file may be read over the editor's text: asks when it is unsaved.
    bool MayReplaceText();
    // The same for a history entry: a text run since its last change is in the
    // history already.
    bool MayLoadEntry();
    // The owner's session when it was lost: the user is told or asked again to
    // log on; true when the session is back.
    bool RecoverOwnerSession();
    // Posts the records being edited in every result of the window; what fails
    // passes on with its record still in edit.
    void PostPendingEdits();
    // Throws away the records being edited in every result of the window.
    void DiscardPendingEdits();
    // Frees the extra result pages; their records being edited are dropped, so
    // a caller that keeps the window posts them first.
    void ReleaseResults();
    void ShowElapsed(qint64 ms);
    // The run's elapsed time (once a statement ran) with what its SQL*Plus
    // lines and unrun entries gave on the way, none hiding another.
    void ShowRunStatus(const TRun& run);
    void FillConnectionCombo();
    int EditorLineCount() const;

    int FLog = -1;
    std::vector<QPointer<qzo::grid::TfraData>> fraDatas;
    int FSQLCount = 0;
    bool FIsSelect = false;
    int FTab = 0;
    bool FAllowSemikoron = false;
    bool m_shown = false;
    QString m_sqlPlusPath;
    // The one file the text was read from: its name for the save dialog, and its
    // line breaks, so that saving it unchanged gives back the same bytes.
    QString m_loadedFile;
    // The text as last saved or loaded, against which closing asks.
    QString m_keptText;
    bool m_loadedCrLf = false;
    bool m_loadedFinalBreak = false;
    bool m_loadedMixedBreaks = false;  // CR LF and LF: each kept as it is
    bool m_loadedFinalCrLf = false;
    // The encoding its byte-order mark named: saved, it keeps both. None for a
    // file without a mark and for a restored text, saved as the options say.
    std::optional<qzo::platform::TextEncoding> m_loadedMarkedEncoding;
    // Runs the non-query statements that follow a query; no result frame is
    // made for them.
    std::unique_ptr<app::TqzFormQuery> qryCommand;
    std::unique_ptr<app::TqzFormQuery> qryOutput;  // DBMS_OUTPUT's ENABLE, GET_LINE and DISABLE
    // Results go before the window when its connection window goes.
    qzo::toolkit::TConnectionTie m_tie;
    std::unique_ptr<TqzSQLDesigner> m_designer;
    TqzSQLDesignerGrid* m_designerGrid = nullptr;
    bool m_syncing = false;
    void BuildBuilder();
    void SyncEditorFromDesign();
    QVector<TqzSQLBuildColumn> ReadBuildColumns(const QString& schema, const QString& name);
};

}  // namespace qzo::sql
