#pragma once
// The tool actions of the connection window: index usage monitoring and
// constraint switching over the selected list entries, the hand-offs of the
// selection to the export, loader, synonym, cross-reference and tool windows,
// the tree pop-up's tool windows, the fragmentation switch's enable rule, the
// shortcut copy from the main window, the trace file name of a session, adding
// to the workspace and the full-text search over the objects' scripts.
// Owned by its TfrmObject; works on the window's components.

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QTreeWidgetItem;
namespace qzo::connection {

class TfrmObject;

}  // namespace qzo::connection

namespace qzo::connection {

// Whether what a tool action of the connection window opens is built (the
// search dialog, the export, loader and synonym windows, the tool windows, the
// script options); true for every other action.
bool ToolActionBuilt(const QString& action);

class TObjectTools : public QObject {
    Q_OBJECT
public:
    explicit TObjectTools(TfrmObject* form);

    // --- tool actions on the selected entries
    void actIndexMonitoringExecute(bool start);
    void actConstExecute(bool enable);
    // 0 export, 1 Data Pump export, 2 SQL*Loader.
    void actExportExecute(int kind);

    // --- the tree pop-up
    void actLogonExecute();
    // Opens a tool window of the connection (a window already open is brought up).
    void OpenToolWindow(const QString& kindName);
    void actDBExportExecute(bool dataPump);
    // Enables the fragmentation switch for an index node only.
    void UpdateShowFragment();

    // Greys the actions whose windows are not built yet (their tips say so) and
    // gives back those built since.
    void MarkNotBuilt();

    // Copies the shortcuts of the main window's object-list actions.
    void SetShortCut();
    // The full path of the server trace file of a session; empty when the
    // session is gone. Server errors reach the caller.
    QString GetTraceFileName(int sid, int serial);

    // --- hand-offs
    void actSynonymExecute();
    void actCrossExecute();
    // The matrix, grant and comment-check windows need a selection; the
    // statistics dialog opens without one.
    void actSelectionToolExecute(const QString& kindName, bool needSelection);

    // --- workspace and search
    void actAddWorkSpaceExecute();
    void actGrepExecute();

private:
    struct TBatchRun {
        bool ran = false;      // false: declined, or ended by an error shown
        bool anyDone = false;  // an entry of the code went through
        QStringList failed;    // the entries whose errors were passed over (FailedObjectLine)
        bool stopped = false;  // Esc ended the walk before the last selected entry
        int total = 0;         // the selected entries at the start
        int handled = 0;       // the entries the walk came to
    };
    // The batch loop of the monitoring and constraint actions: asks, then
    // processes every selected entry of the code in list order (Esc does count
    // as the end of the run, told as a stop). Their statements commit: an open transaction is
    // asked about after the question.
    TBatchRun RunBatch(const QString& question, const QString& optionCaption, bool* option, int code,
                       const std::function<void(QTreeWidgetItem*)>& process);
    // The closing box of a run: done, or the errors passed over.
    static void ShowBatchResult(const TBatchRun& run, const QString& done);
    // The selection walk of the hand-offs: handled entries are deselected.
    void Walk(bool scroll, const std::function<void(QTreeWidgetItem*)>& handle);
    QTreeWidgetItem* NextSelected(int index) const;
    int SelectedCount() const;
    // FRSelected when it is still a node of the tree.
    QTreeWidgetItem* PopupNode() const;
    // The script a search looks into; failed is set when it could not be built.
    QString SearchText(int code, const QString& schema, const QString& name, bool* failed);

    TfrmObject* m_form;
};

}  // namespace qzo::connection
