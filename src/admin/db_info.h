#pragma once
// The database information window "データベース情報": the SGA sizes with their
// tuning rates, the initialization parameters (changed by double click), the
// redo log files and the version banner of one connection. Every read runs on
// the owner's main connection; every change goes through its ExecuteSQL.

#include "admin/admin_frame.h"
#include "admin/db_info_sql.h"

#include <memory>

class QAction;
class QButtonGroup;
class QMenu;
class QLabel;
class QPushButton;
class QRadioButton;
namespace qzo::controls {
class TqzMemo;
}
class QTabWidget;
class QListWidget;
class QTreeWidgetItem;

namespace qzo::controls {
class TqzComboBox;
class TqzNumEdit;
class TqzTreeView;
}  // namespace qzo::controls

namespace qzo::admin {

class TfrmDB : public TfrmAdminBase {
    Q_OBJECT
public:
    explicit TfrmDB(app::TqzDBForm* connection);

    void Reload() override;
    // Changes the selected parameter after asking for its value.
    void lstParameterDblClick();
    // Ctrl+C on the parameter page: No., name, value and change text of the
    // selected parameter. False when the key is not this window's.
    bool CopyParameter();
    // Applies the chosen change scope to the size edits of the memory page.
    void rdoKindClick();
    // Sends one statement per changed value of the scope, then reloads.
    void btnCommitClick();

    // The log-file page's context menu: enabled by the connection's kind and the
    // selected node; each item runs one statement and reloads the page.
    void popLogFilePopup();
    void mnuAddGroupClick();
    void mnuAddMemberClick();
    void mnuDropGroupClick();
    void mnuDropMemberClick();
    void mnuSwitchClick();
    QMenu* popLogFile = nullptr;

    // The alert-log page: the first "*.log" file of the database's folder.
    void GetAlertLog();
    // Chooses the database's alert-log folder and reads the log again.
    void actSelectFolderExecute();
    // The pluggable page: the current pluggable database (false when there is
    // none to show: too old a server, or a user who may not read V$PDBS) and
    // its logging state.
    bool prcGetCurrentPdb();
    void prcShowPdbStatus();
    bool fncIsPdbLoggingChanged() const;
    void prcMakePdbLoggingSQL(QStringList& list) const;
    // Sends the logging changes through the statement preview and execution.
    void btnPdbCommitClick();
    TclsPdbStatusBase* L_wPdbStatus() const { return m_pdbStatus.get(); }
    QAction* actSelectFolder = nullptr;
    controls::TqzMemo* txtLog = nullptr;
    QWidget *pnlStatus = nullptr, *pnlLogging = nullptr, *pnlForceLogging = nullptr,
            *pnlForceNoLogging = nullptr, *pnlMessage = nullptr;
    QLabel* lblPdbOpenModeValue = nullptr;
    QRadioButton *rdoPdbLogging = nullptr, *rdoPdbNoLogging = nullptr, *rdoPdbForceLoggingYes = nullptr,
                 *rdoPdbForceLoggingNo = nullptr, *rdoPdbForceNoLoggingYes = nullptr,
                 *rdoPdbForceNoLoggingNo = nullptr;
    QPushButton* btnPdbCommit = nullptr;
    QAction *mnuAddGroup = nullptr, *mnuAddMember = nullptr, *mnuDropGroup = nullptr,
            *mnuDropMember = nullptr, *mnuSwitch = nullptr;

    // One size edit of the memory page and its unit box, with the baseline
    // taken at the end of the last reload.
    struct TSizePair {
        qzo::controls::TqzNumEdit* edit = nullptr;
        qzo::controls::TqzComboBox* unit = nullptr;
        QString savedText;
        int savedUnit = -1;
        bool Changed() const;
    };
    // In table order: shared pool, buffer cache, large pool, Java pool, SGA,
    // In-Memory, PGA, memory, memory maximum.
    enum TSize { szShared, szBuffer, szLarge, szJava, szSGA, szIM, szPGA, szMemory, szMemoryMax, szCount };
    TSizePair FSizes[szCount];
    // The "詳細" buttons: the advice dialog of a pool, the SGA's names and values.
    void btnAdviceClick(TSize size);
    void btnSGASizeClick();
    QLabel *pnlSharedPoolSize3 = nullptr, *pnlLargePoolSize3 = nullptr, *pnlJavaPoolSize3 = nullptr,
           *pnlSGAUsed2 = nullptr;
    QPushButton *btnSharedPoolSize = nullptr, *btnBufferCacheSize = nullptr, *btnSGASize = nullptr,
                *btnPGAAggregateTarget = nullptr, *btnCommit = nullptr;
    QButtonGroup* rdoKind = nullptr;

    QTabWidget* pagDB = nullptr;
    QWidget *tabSGA = nullptr, *tabMemory = nullptr, *tabParam = nullptr, *tabLogFile = nullptr,
            *tabVersion = nullptr, *tabAlertLog = nullptr, *tabPdb = nullptr;
    qzo::controls::TqzListView* lstParameter = nullptr;
    qzo::controls::TqzTreeView* lstLogFile = nullptr;
    QListWidget* lstVersion = nullptr;

    // Sizes of the SGA page, bytes.
    double FFixed = 0, FVariable = 0, FLCBuf = 0, FDCBuf = 0, FDBBuf = 0, FRLBuf = 0, FFree = 0, FJUsed = 0,
           FJFree = 0, FIMSize = 0;

protected:
    void AfterCreate() override;
    qzo::controls::TqzListView* OutputList() const override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QLabel* label(const char* name) const;
    void ZeroSizes();
    void ReloadSga();
    void ReloadParameters();
    void ReloadLogFiles();
    void ReloadVersion();
    QWidget* ScrollingBody(QWidget* tab, const char* name);
    void AddSgaPage();
    void AddParameterPage();
    void AddLogFilePage();
    void AddMemoryPage();
    void ReloadMemory();
    // The selected node of the log-file tree and its group's text; none without one.
    QTreeWidgetItem* SelectedLogNode() const;
    QString SelectedLogGroup() const;
    // Runs a statement after a question (No preselected), then reloads.
    // commitAction: what the question before a statement that commits names;
    // empty for a statement that does not commit.
    void RunLogFileStatement(const QString& question, const QString& sql,
                             const QString& commitAction = QString());

    void AddAlertLogPage();
    void AddPdbPage();
    // Shows or hides the pluggable page by the server and reads its state.
    void ReloadPdb();

    QString m_lastFind;
    std::unique_ptr<TclsPdbStatusBase> m_pdbStatus = std::make_unique<TclsPdbStatusBase>();
};

}  // namespace qzo::admin
