#pragma once
// The schedule editor (object-type code 163): a named schedule that repeats by
// an interval or waits for an event on a queue or a file watcher, with its start
// and end dates and comment.

#include "scheduler/run_time_inputs.h"
#include "scheduler/scheduler_editor.h"

class QGroupBox;
namespace qzo::app {
class TqzDBForm;
}
namespace qzo::controls {
class TqzStrEdit;
}

namespace qzo::scheduler {

class TfrmJobSchedule : public TfrmSchedulerEditor, public TRunTimeControls {
    Q_OBJECT
public:
    static TfrmJobSchedule* Open(app::TqzDBForm* owner, const QString& schema, const QString& objectName);

    TfrmJobSchedule(const QString& schema, const QString& objectName);

    QGroupBox* grpRunTime = nullptr;
    qzo::controls::TqzStrEdit* txtComment = nullptr;

protected:
    void AfterNames() override;
    void ClearDefinition() override;
    void LoadColumns(app::TqzFormQuery& query) override;
    void CheckCompile() override;
    int MakeCreateSource(TJobStructure& s) const override;
    int MakeAlterSource(TJobStructure& s) const override;
    void FillDropTarget(TJobStructure& s) const override;
    std::function<void()> KeptBesideInputs() override;

private:
    TScheduleInf ValuesOf(bool baseline) const;
};

}  // namespace qzo::scheduler
