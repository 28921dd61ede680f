#pragma once
// TfrmDBTest, "DB負荷テスト": a list of statements run once by each of many
// parallel sessions against the database of one connection window. The settings
// page holds the session count, the start interval, the logon and the command
// grid (typed, imported from a script or an Oracle trace file, written back as a
// script); the run starts one session per tick of the session timer, samples
// once a second how many sessions have finished and how many enqueue waits the
// instance counted (DBA mode), draws both on the result page's chart, and lists
// the server's system statistics at its end. A finished run can be written to a
// workbook.
//
// The sessions are worker threads (tuning/db_test_run.h). The window changes the
// run's state only on the interface thread; closing the window during a run
// stops the run and waits for its sessions before anything of the window goes.

#include "app/base_form.h"
#include "tuning/db_test_run.h"
#include "tuning/tool_window_support.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QMenu;
class QProgressBar;
class QRadioButton;
class QSpinBox;
class QSplitter;
class QTabWidget;
class QTimer;
class QToolBar;
class QToolButton;
namespace qzo::connection {
class TfrmObject;
}
namespace qzo::controls {
class TqzMemo;
}

namespace qzo::controls {
class TLineChart;
class TqzListView;
class TqzNumEdit;
class TqzStringGrid;
class TqzStrEdit;
}  // namespace qzo::controls

namespace qzo::tuning {

class TfrmDBTest : public app::TqzForm {
    Q_OBJECT
public:
    // The load test of the connection window (the current one when null); an
    // open one of the same connection is brought up instead.
    static TfrmDBTest* Open(app::TqzDBForm* connection);

    TfrmDBTest();
    ~TfrmDBTest() override;

    QString LayoutKey() const override { return QStringLiteral("DBTEST"); }
    void DBChange() override;
    bool CloseQuery() override;
    void cmbDBNameChange(int index);

    // --- settings and grid
    void rdoUserIDClick();
    void grdCommandSelectCell(int col);
    void grdCommandSetEditText(int row, const QString& value);
    void grdCommandEditButtonClick();
    void btnInsertClick();
    void btnDeleteClick();
    void btnClearClick();
    void btnTraceClick();
    void ImportScriptCommands(const QString& fileName);
    void ImportTraceCommands(const QString& fileName);
    // Asked for Esc by the imports; the key itself when unset (a test's seam).
    std::function<bool()> EscapePoll;
    void mnuOutputScriptClick();
    void mnuOutputExcelClick();
    void SetAllEnabled(QWidget* component, bool enabled);
    // Row 1 to the last row, the new row included.
    QStringList Commands() const;
    bool actExecUpdate() const;

    // --- the run
    void actExecExecute();
    void TimerSessionTimer();
    void TimerStatTimer();
    void btnCancelClick();
    qint64 GetTotalWait();
    void ShowRunStatus();
    void ShowSystemStats();
    // The current run; none before the first start.
    TDBTestRun* CurrentRun() const { return m_runs.empty() ? nullptr : m_runs.back().get(); }
    bool RunActive() const;

    // Components, by their program names.
    QToolBar* tolCmd = nullptr;
    QAction* actExec = nullptr;
    QAction* actExit = nullptr;
    QToolButton* btnOutput = nullptr;
    QMenu* popOutput = nullptr;
    QAction* mnuOutputScript = nullptr;
    QAction* mnuOutputExcel = nullptr;
    QComboBox* cmbDBName = nullptr;
    QWidget* pnlPage = nullptr;
    QTabWidget* pagDBTest = nullptr;
    QWidget* tabSetting = nullptr;
    QWidget* tabResult = nullptr;
    qzo::controls::TqzNumEdit* txtSesCount = nullptr;
    QSpinBox* spnTime = nullptr;
    QGroupBox* rdoUserID = nullptr;
    QRadioButton* rdoUserCurrent = nullptr;
    QRadioButton* rdoUserSpecify = nullptr;
    qzo::controls::TqzStrEdit* txtUserID = nullptr;
    qzo::controls::TqzStrEdit* txtPassword = nullptr;
    QLabel* lblUserID = nullptr;
    QLabel* lblPassword = nullptr;
    QWidget* pnlCommand = nullptr;
    QToolButton* btnInsert = nullptr;
    QToolButton* btnDelete = nullptr;
    QToolButton* btnTrace = nullptr;
    QToolButton* btnClear = nullptr;
    QCheckBox* chkError = nullptr;
    qzo::controls::TqzStringGrid* grdCommand = nullptr;
    QSplitter* spl1 = nullptr;
    QWidget* pnlExec = nullptr;
    controls::TqzMemo* txtLog = nullptr;
    QWidget* pnlCancel = nullptr;
    QToolButton* btnCancel = nullptr;
    QProgressBar* pgsProc = nullptr;
    QSplitter* spl2 = nullptr;
    qzo::controls::TLineChart* chtPerform = nullptr;
    // The chart's series: the completed statements and the lock waits.
    int serDone = -1;
    int serLock = -1;
    QWidget* pnlStat = nullptr;
    qzo::controls::TqzListView* lstStat = nullptr;
    QTimer* TimerSession = nullptr;
    QTimer* TimerStat = nullptr;
    std::unique_ptr<app::TqzFormQuery> qryStat;

protected:
    void AfterCreate() override;
    void showEvent(QShowEvent* e) override;

private:
    void BuildComponents();
    void BuildSettingPage();
    void BuildResultPage();
    void FillConnectionCombo(bool closeWhenGone);
    connection::TfrmObject* Connection() const;
    bool DbaMode() const;
    bool StatsAvailable() const;
    // Below release 10 or outside DBA mode there are no lock samples and no
    // system statistics: their panel and series go.
    void ApplyServerLimits();
    void Renumber();
    void ImportCommands(const QStringList& commands);
    bool Escape() const;
    void UpdateActions();
    void StopGathering(TDBTestRun& run);
    // Sends the gathering's STOP once the user agrees to what it commits; false
    // when it was not sent or failed, each told.
    bool SendGatheringStop();
    // Esc during a run stops it as 中止 does.
    void keyPressEvent(QKeyEvent* e) override;
    static void ReportGatheringStillRunning(const std::exception& e);
    void ReportError(TDBTestRun& run);
    // Stops every run and waits for its sessions.
    void JoinRuns();
    // Releases runs whose sessions have all ended, except the current one.
    void ReleaseEndedRuns();
    void WriteWorkbook(const QString& file);

    std::vector<std::shared_ptr<TDBTestRun>> m_runs;
    bool m_hasEnded = false;
    bool m_shown = false;
    bool m_closing = false;
    toolkit::TConnectionTie m_tie;
};

}  // namespace qzo::tuning
