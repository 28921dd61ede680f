#pragma once
// The job history window "ジョブ履歴": the running steps of every running chain
// job, with stop of whole chains or single steps, and the scheduler's job log
// searched by the conditions of its filter area. It belongs to the connection
// window it is opened for and never switches to another connection.

#include "admin/admin_frame.h"
#include "scheduler/job_history_sql.h"

class QAction;
class QCheckBox;
class QDateEdit;
class QMenu;
class QScrollArea;
class QSplitter;
class QTabWidget;
class QTimeEdit;

namespace qzo::controls {
class TqzCheckBox;
class TqzComboBox;
class TqzNumEdit;
}  // namespace qzo::controls

namespace qzo::scheduler {

class TfrmJobHistory : public admin::TfrmAdminBase {
    Q_OBJECT
public:
    explicit TfrmJobHistory(app::TqzDBForm* connection);
    // Opens the window for a connection window (the open one comes to the front).
    static TfrmJobHistory* Open(app::TqzDBForm* connection);
    static const admin::TAdminMember& Member();

    void Reload() override;
    // The step-attribute dialog comes with the scheduler editors.
    void actlstChangeAttributeExecute();
    void actStopChainExecute() { prcJobStop(actStopChain); }
    void actStopStepExecute() { prcJobStop(actStopStep); }
    // The search conditions as the filter area holds them.
    TJobLogFilter LogFilter() const;
    void UpdateActions();

    QWidget* pnlPersonalColor = nullptr;
    QTabWidget* pagObject = nullptr;
    QWidget* tabRunning = nullptr;
    QWidget* tabLog = nullptr;
    qzo::controls::TqzListView* lstRunning = nullptr;
    qzo::controls::TqzListView* lstLog = nullptr;
    QScrollArea* scbLogFind = nullptr;
    QSplitter* splFind = nullptr;
    QMenu* popRunning = nullptr;
    QAction* actlstChangeAttribute = nullptr;
    QAction* actStopChain = nullptr;
    QAction* actStopStep = nullptr;

    qzo::controls::TqzComboBox* cmbFindSchema = nullptr;
    qzo::controls::TqzStrEdit* txtJobName = nullptr;
    qzo::controls::TqzStrEdit* txtJobSubName = nullptr;
    qzo::controls::TqzCheckBox* chkJobSubNameNull = nullptr;
    qzo::controls::TqzCheckBox* chkStatusScceeded = nullptr;
    qzo::controls::TqzCheckBox* chkStatusFailed = nullptr;
    qzo::controls::TqzCheckBox* chkStatusStopped = nullptr;
    qzo::controls::TqzStrEdit* txtError = nullptr;
    qzo::controls::TqzCheckBox* chkErrorNull = nullptr;
    qzo::controls::TqzCheckBox* chkReqFromDate = nullptr;
    qzo::controls::TqzCheckBox* chkReqToDate = nullptr;
    qzo::controls::TqzCheckBox* chkReqDateNull = nullptr;
    QDateEdit* dtpReqFromDate = nullptr;
    QTimeEdit* dtpReqFromTime = nullptr;
    QDateEdit* dtpReqToDate = nullptr;
    QTimeEdit* dtpReqToTime = nullptr;
    qzo::controls::TqzCheckBox* chkActualFromDate = nullptr;
    qzo::controls::TqzCheckBox* chkActualToDate = nullptr;
    qzo::controls::TqzCheckBox* chkActualDateNull = nullptr;
    QDateEdit* dtpActualFromDate = nullptr;
    QTimeEdit* dtpActualFromTime = nullptr;
    QDateEdit* dtpActualToDate = nullptr;
    QTimeEdit* dtpActualToTime = nullptr;
    qzo::controls::TqzNumEdit* txtRecord = nullptr;
    QAction* btnFindLog = nullptr;

    // The largest height of the filter area.
    static constexpr int kFindHeight = 253;

protected:
    void WindowSettings() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void BuildLogFilter();
    void UpdateFilterEnabling();
    void FillRunning();
    void FillLog();
    void prcJobStop(QAction* action);
};

}  // namespace qzo::scheduler
