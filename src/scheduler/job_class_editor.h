#pragma once
// The job class editor (object-type code 161): creates, changes and drops a
// scheduler job class (resource consumer group, service, logging level, log
// history, comment). Job classes belong to SYS.

#include "scheduler/scheduler_editor.h"

class QWidget;
namespace qzo::app {
class TqzDBForm;
}
namespace qzo::controls {
class TqzComboBox;
class TqzNumEdit;
class TqzStrEdit;
}  // namespace qzo::controls

namespace qzo::scheduler {

class TfrmJobClass : public TfrmSchedulerEditor {
    Q_OBJECT
public:
    static QString CaptionOf(app::TqzDBForm* owner, const QString& schema, const QString& objectName);
    // Brings up the open window of the class or makes one (a new one for an
    // empty name). A class not found is told and gives none (silent abort).
    static TfrmJobClass* Open(app::TqzDBForm* owner, const QString& schema, const QString& objectName);

    TfrmJobClass(const QString& schema, const QString& objectName);

    qzo::controls::TqzStrEdit* txtResource = nullptr;
    qzo::controls::TqzStrEdit* txtService = nullptr;
    qzo::controls::TqzComboBox* cmbLogLevel = nullptr;
    qzo::controls::TqzNumEdit* txtLogHistory = nullptr;
    qzo::controls::TqzStrEdit* txtComment = nullptr;

protected:
    void AfterNames() override;
    void ClearDefinition() override;
    void LoadColumns(app::TqzFormQuery& query) override;
    void CheckCompile() override;
    int MakeCreateSource(TJobStructure& s) const override;
    int MakeAlterSource(TJobStructure& s) const override;
    void FillDropTarget(TJobStructure& s) const override;

private:
    TJobClassInf ValuesOf(bool baseline) const;

    int L_iItemIndexOff = -1;
    int L_iItemIndexRuns = -1;
    int L_iItemIndexFailedRuns = -1;
    int L_iItemIndexFull = -1;
};

}  // namespace qzo::scheduler
