#pragma once
// TfrmSQLMonitor, "リアルタイムSQLモニタ": lists the statement executions the
// server's real-time SQL monitoring recorded (V$ALL_SQL_MONITOR), filtered by the
// filter dialog, refreshed on demand or by a timer; shows the plan of the
// selected execution, writes an execution's HTML report and hands a statement to
// the index adviser. Only connections to servers 19 and later are offered.
//
// The refresh timer stands still while a drop-down, a dialog, the report or an
// output of the window is open, so that a refresh never runs underneath them.

#include "tuning/sql_monitor_form.h"
#include "tuning/sql_monitor_sql.h"

#include <QMetaObject>
#include <QString>

#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QGroupBox;
class QHeaderView;
class QMenu;
class QPushButton;
class QSplitter;
class QTimer;
class QToolBar;
namespace qzo::connection {
class TfrmObject;
}

namespace qzo::controls {
class TqzListView;
class TqzTreeView;
}  // namespace qzo::controls

namespace qzo::tuning {

// The execution whose plan is shown.
struct TPlanID {
    QString SQL_ID;
    QString PLAN_HASH_VALUE;
    QString FULL_PLAN_HASH_VALUE;
};

class TfrmSQLMonitor : public TSQLToolForm {
    Q_OBJECT
public:
    // The monitor for the connection window (the current one when null); the open
    // one of that caption when there is one. Null when no connection to a
    // server 19 or later is there (the menu command is off then).
    static TfrmSQLMonitor* Open(app::TqzDBForm* connection);

    TfrmSQLMonitor();
    ~TfrmSQLMonitor() override;

    QString LayoutKey() const override { return QStringLiteral("SQLMONITOR"); }
    void LoadLayout() override;
    void SaveLayout() override;
    bool CloseQuery() override;

    const TSQLMonitorFilter& Filter() const { return FFilter; }
    QString SQLExecID() const { return FSQLExecID; }

    void RefreshSQLList();
    void ShowPlan(const TPlanID& id);
    void StartRefreshTimer();
    void StopRefreshTimer();
    bool RefreshTimerActive() const;
    int RefreshInterval() const;

    void chkAutoRefreshClick();
    void cmbIntervalDropDown();
    void cmbIntervalCloseUp();
    void btnFilterClick();
    void lstSQLListSelectItem();
    void chkExplainClick();
    void popSQLListPopup();
    void actSQLListCopySQLExecute();
    void actSQLListIndexAdviserExecute();
    void actSQLListReportExecute();
    void actCopySQLListExecute();
    void actExcelSQLListExecute();
    void actCopyExplanExecute();
    void actExcelExplanExecute();

    // The explain's time limit: a timer cancels the plan query through the driver.
    int ExplainTimeout() const { return m_explainTimeout; }

    // Components, by their program names.
    QAction* actToolRefresh = nullptr;
    QAction* actToolExit = nullptr;
    QMenu* mnuSQLMonitor = nullptr;
    QGroupBox* grpSetting = nullptr;
    QCheckBox* chkAutoRefresh = nullptr;
    QComboBox* cmbInterval = nullptr;
    QCheckBox* chkExplain = nullptr;
    QPushButton* btnFilter = nullptr;
    QSplitter* spl1 = nullptr;
    QWidget* pnlList = nullptr;
    QToolBar* tolList = nullptr;
    QAction* actExcelSQLList = nullptr;
    QAction* actCopySQLList = nullptr;
    qzo::controls::TqzListView* lstSQLList = nullptr;
    QWidget* pnlPlan = nullptr;
    QToolBar* tolPlan = nullptr;
    QAction* actExcelExplan = nullptr;
    QAction* actCopyExplan = nullptr;
    qzo::controls::TqzTreeView* lstPlan = nullptr;
    QHeaderView* hedPlan = nullptr;
    QMenu* popSQLList = nullptr;
    QAction* actSQLListCopySQL = nullptr;
    QAction* actSQLListIndexAdviser = nullptr;
    QAction* actSQLListReport = nullptr;
    QTimer* tmrRefreshSQLList = nullptr;
    std::unique_ptr<app::TqzFormQuery> qrySQLList;
    std::unique_ptr<app::TqzFormQuery> qryExplan;
    std::unique_ptr<app::TqzFormQuery> qryReport;

protected:
    void AfterCreate() override;
    bool Offers(const app::TqzDBForm* form) const override;
    void ConnectionChanged() override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void BuildComponents();
    void hedPlanResize();
    void UpdateActions();
    // Runs fn with the refresh timer stopped, starting it again afterwards
    // whatever fn did; errors go to the application's handler.
    void WithTimerStopped(const std::function<void()>& fn);
    QList<QStringList> ListRows() const;
    QString AskExcelFile(const QString& base);
    // The save dialog, then the workbook of the titles and rows fill gives.
    void SaveWorkbook(const QString& base,
                      const std::function<void(QStringList&, QList<QStringList>&)>& fill);

    TSQLMonitorFilter FFilter;
    QString FSQLExecID;
    QString FSQL;
    int m_explainTimeout = 60000;
};

// The connections of the main window's combo that the monitor may work for.
bool SQLMonitorSupports(const app::TqzDBForm* form);

}  // namespace qzo::tuning
