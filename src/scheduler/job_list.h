#pragma once
// The job list window "ジョブ情報": the scheduler objects of the login user on
// nine tabs (jobs, job classes, programs, schedules, credentials, file watchers,
// database destinations, groups, chains), with drop, run, stop, enable and
// disable of the selected objects, their editors and the job history.

#include "admin/admin_frame.h"
#include "app/catalog.h"
#include "scheduler/job_list_sql.h"

#include <array>
#include <functional>

class QAction;
class QTabWidget;

namespace qzo::scheduler {

class TStopNotice;

class TfrmJobList : public admin::TfrmAdminBase {
    Q_OBJECT
public:
    explicit TfrmJobList(app::TqzDBForm* connection);
    static TfrmJobList* Open(app::TqzDBForm* connection);

    void Reload() override;
    TJobTab ActiveTab() const;
    qzo::controls::TqzListView* ActiveList() const;
    qzo::controls::TqzListView* lstJob() const { return lists[0]; }
    void UpdateActions();

    void actNewExecute();
    void actOpenExecute();
    void actDeleteExecute();
    void actRunExecute();
    void actStopExecute();
    void actEnableExecute();
    void actDisableExecute();
    void actShowHistExecute();

    QTabWidget* pagJobList = nullptr;
    std::array<QWidget*, kJobTabCount> tabs{};
    std::array<qzo::controls::TqzListView*, kJobTabCount> lists{};
    QAction* actNew = nullptr;
    QAction* actOpen = nullptr;
    QAction* actDelete = nullptr;
    QAction* actRun = nullptr;
    QAction* actStop = nullptr;
    QAction* actShowHist = nullptr;
    QAction* actEnable = nullptr;
    QAction* actDisable = nullptr;

protected:
    void PrepareConnection() override;
    qzo::controls::TqzListView* OutputList() const override { return ActiveList(); }
    QString OutputPrefix() const override;
    QAction* OpenAction() const override { return actOpen; }
    QAction* DeleteAction() const override { return actDelete; }

private:
    int Version() const;
    app::TOpenRequest EditorRequest() const;
    QString UserName() const;
    // The names of the selected rows in list order; false when there is none or
    // Esc stopped the walk (noted in stop).
    bool SelectedNames(QStringList& names, TStopNotice& stop) const;
    // Runs one block naming the selected objects (options set by the caller),
    // then reloads.
    void RunOnSelected(int sqlType, const std::function<void(TJobStructure&)>& options);
    // The check-box question with one option, then RunOnSelected with it.
    void AskAndRun(const QString& question, const QString& option, int sqlType,
                   void (*apply)(TJobStructure&, bool));
    // Each selected chain through the run dialog; the list is read again after.
    void RunChains();
};

}  // namespace qzo::scheduler
