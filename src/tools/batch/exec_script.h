#pragma once
// The script runner "スクリプト実行": a list of SQL script files that run one
// after another, in list order, on one connection window's main connection.
// The user collects the files (open dialog or drop), orders them, looks at one
// in the viewer and starts the run; a progress window shows the files done and
// stops the run, and the log page keeps every file's time, counts and the
// messages of the statements that failed.
//
// The window is made for the main window, not for the connection window: it
// outlives a connection window only until the connection list changes, and then
// closes itself.

#include "app/base_form.h"
#include "toolkit/connection_tie.h"
#include "tools/batch/script_engine.h"

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

class QAction;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QToolBar;
class QTreeWidgetItem;
namespace qzo::controls {
class TqzMemo;
}

namespace qzo::controls {
class TqzListView;
}

namespace qzo::tools {

class TfrmExecScript;

// The progress window of a run: files done, running totals, the progress of
// the file that runs, and the stop button. A top-level window of its own, so
// that it stays usable while every other window of the program is disabled.
class TfrmExecScrProgress : public QDialog {
    Q_OBJECT
public:
    explicit TfrmExecScrProgress(TfrmExecScript* owner);

    int TotalFileCount() const { return FTotalFileCount; }
    void SetTotalFileCount(int value);
    int TotalSuccessCount() const { return FTotalSuccessCount; }
    void SetTotalSuccessCount(int value) { FTotalSuccessCount = value; }
    int TotalErrorCount() const { return FTotalErrorCount; }
    void SetTotalErrorCount(int value) { FTotalErrorCount = value; }
    int CurrentFileIndex() const { return FCurrentFileIndex; }
    void SetCurrentFileIndex(int value);
    QString CurrentFileName() const { return FCurrentFileName; }
    void SetCurrentFileName(const QString& value);
    int CurrentFileProgress() const { return FCurrentFileProgress; }
    void SetCurrentFileProgress(int value);

    // The stop button and the close box: the runner stops after the running file.
    void RequestAbort();

    QPointer<TfrmExecScript> OwnerForm;
    QLabel* lblSuccessAndError = nullptr;
    QProgressBar* barTotal = nullptr;
    QLabel* lblAllFile = nullptr;
    QLabel* lblCrrfile = nullptr;
    QProgressBar* barFile = nullptr;
    QPushButton* btnStop = nullptr;

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    int FTotalFileCount = 0;
    int FTotalSuccessCount = 0;
    int FTotalErrorCount = 0;
    int FCurrentFileIndex = 0;
    int FCurrentFileProgress = 0;
    QString FCurrentFileName;
};

class TfrmExecScript : public app::TqzForm {
    Q_OBJECT
public:
    // Opens a new runner for the connection window; every call opens another one.
    static TfrmExecScript* ShowWindow(app::TqzDBForm* AOwner);

    TfrmExecScript();
    ~TfrmExecScript() override;

    // Stops the run after the running file; the running statement is cancelled.
    void AbortExec();

    void DBChange() override;
    QString LayoutKey() const override { return QStringLiteral("EXECSCRIPT"); }
    bool CloseQuery() override;

    // The dropped files and folders, sorted by name ignoring case, go to the end
    // of the list.
    void DropFiles(const QStringList& paths);
    bool Running() const { return m_running; }
    // The progress window, while a run goes on.
    TfrmExecScrProgress* Progress() const { return m_progress; }

    qzo::controls::TqzListView* lstFile = nullptr;
    QToolBar* tolList = nullptr;
    QToolBar* tolCmd = nullptr;
    QWidget* pnlName = nullptr;
    app::TqzDBComboBox* cmbDBName = nullptr;
    QTabWidget* pagBottomArea = nullptr;
    QWidget* tabViewer = nullptr;
    controls::TqzMemo* txtSQL = nullptr;
    QWidget* tabLog = nullptr;
    controls::TqzMemo* txtLog = nullptr;
    QMenu* mnuTool = nullptr;
    QMenu* popFile = nullptr;
    QAction* actExec = nullptr;
    QAction* actAdd = nullptr;
    QAction* actUp = nullptr;
    QAction* actDown = nullptr;
    QAction* actRemove = nullptr;
    QAction* actOpenFile = nullptr;
    QAction* actExit = nullptr;

    TScriptEngine scrMain;

protected:
    void AfterCreate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    void BuildComponents();
    void UpdateActions();
    void FillConnectionCombo();
    // The engine runs on the owner's session, reading as its server answers.
    void UseOwnerConnection();
    void cmbDBNameChange(int index);

    void actExecExecute();
    void actAddExecute();
    void actUpExecute();
    void actDownExecute();
    void actRemoveExecute();
    void actOpenFileExecute();
    void lstFileSelectItem(QTreeWidgetItem* item);
    void MoveSelected(int delta);

    void AddScriptFile(const QString& path);
    void RenumberScriptFiles();
    void RunScripts();
    bool CheckScriptFile(const QString& path);
    void SetScriptEncoding();
    void EnableRunWindows(bool enabled);
    void LoadScriptDialogFilter();
    void SaveScriptDialogFilter();
    void scrMainSpoolPut(const QString& message, TScriptSpoolKind kind);
    void scrMainProgress();

    // The log: lines appended at the end, those that report an error marked.
    void AddLog(const QStringList& lines, bool markErrors = false);
    void MarkLine(int line);

    QStringList FSpoolMessagePool;
    int FSuccessCount = 0;
    int FExecCount = 0;
    QString FLastScriptEcho;
    bool FAbortExecScript = false;
    // The user stopped the run (the stop button, Esc): it is told as a stop.
    bool m_stopped = false;
    int FLastDialogFilterIndex = 0;

    bool m_running = false;
    int m_logLines = 0;
    QPointer<TfrmExecScrProgress> m_progress;
    // A run in progress keeps the window until it is over, even when its
    // connection window went.
    qzo::toolkit::TConnectionTie m_tie;
};

// The log's numbers: thousands separators, no decimals.
QString GroupedNumber(qint64 value);

}  // namespace qzo::tools
