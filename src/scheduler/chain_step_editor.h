#pragma once
// The chain step editor (object-type code 171): defines a step of a chain (a
// program, an event schedule or a sub-chain it runs), changes its credential,
// destination and option flags, and drops it. The chain is the caller's and
// never changes in the window; type, target and name are fixed once the step
// exists.

#include "scheduler/scheduler_editor.h"

class QGroupBox;
namespace qzo::app {
class TqzDBForm;
}
namespace qzo::controls {
class TqzCheckBox;
class TqzComboBox;
class TqzStrEdit;
}  // namespace qzo::controls

namespace qzo::scheduler {

struct TQualifiedParts {
    QString owner;
    QString name;
};
// A step's stored destination, owner dot name, quotes removed; a bare name has
// no owner.
TQualifiedParts SplitDestination(const QString& text);

class TfrmJobStep : public TfrmSchedulerEditor {
    Q_OBJECT
public:
    // Brings up the open editor of the step or makes one (an empty step name:
    // a new step). A window that cannot be made is no window: the step not
    // found has said so; another error is shown here.
    static TfrmJobStep* Open(app::TqzDBForm* owner, const QString& chainOwner, const QString& chainName,
                             const QString& stepName);

    TfrmJobStep(const QString& chainOwner, const QString& chainName, const QString& stepName);

    void ChangedIsNew() override;
    void cmbStepTypeChange();
    // The owner boxes list every user and PUBLIC; the name boxes what their
    // owner pattern finds.
    void cmbSchemaDropDown(qzo::editors::TDropDownCombo* box);
    void cmbNameDropDown(qzo::editors::TDropDownCombo* box);
    QString StepType() const;

    qzo::editors::TDropDownCombo* cmbChainSchema = nullptr;  // the frame's schema box
    qzo::controls::TqzStrEdit* txtChainName = nullptr;
    qzo::controls::TqzComboBox* cmbStepType = nullptr;
    QGroupBox* grpProgram = nullptr;
    qzo::editors::TDropDownCombo* cmbProgramSchema = nullptr;
    qzo::editors::TDropDownCombo* cmbProgramObject = nullptr;
    QGroupBox* grpCredentioal = nullptr;
    qzo::editors::TDropDownCombo* cmbCreSchema = nullptr;
    qzo::editors::TDropDownCombo* cmbCreObject = nullptr;
    QGroupBox* grpDestination = nullptr;
    qzo::editors::TDropDownCombo* cmbDesSchema = nullptr;
    qzo::editors::TDropDownCombo* cmbDesObject = nullptr;
    qzo::controls::TqzCheckBox* chkSkip = nullptr;
    qzo::controls::TqzCheckBox* chkPause = nullptr;
    qzo::controls::TqzCheckBox* chkRestartOnRecovery = nullptr;
    qzo::controls::TqzCheckBox* chkRestartOnFailure = nullptr;
    qzo::controls::TqzCheckBox* chkPauseBefore = nullptr;

protected:
    void ClearDefinition() override;
    void LoadColumns(app::TqzFormQuery& query) override;
    void BindObject(app::TqzFormQuery& query) const override;
    void CheckCompile() override;
    int MakeCreateSource(TJobStructure& s) const override;
    int MakeAlterSource(TJobStructure& s) const override;
    void FillDropTarget(TJobStructure& s) const override;

private:
    TChainStepInf ValuesOf(bool baseline) const;
};

}  // namespace qzo::scheduler
