#pragma once
// The database destination editor (object-type code 167): creates, changes and
// drops a scheduler database destination (agent, connect information, enabled
// state, comment). An enabled destination is disabled around every change.

#include "scheduler/scheduler_editor.h"

class QGroupBox;
namespace qzo::app {
class TqzDBForm;
}
namespace qzo::controls {
class TqzCheckBox;
class TqzStrEdit;
}  // namespace qzo::controls

namespace qzo::scheduler {

class TfrmJobDBConnect : public TfrmSchedulerEditor {
    Q_OBJECT
public:
    static TfrmJobDBConnect* Open(app::TqzDBForm* owner, const QString& schema, const QString& objectName);

    TfrmJobDBConnect(const QString& schema, const QString& objectName);

    // Fill the pickers afresh (run when their lists open).
    void cmbAgtSchemaDropDown();
    void cmbAgtObjectDropDown();

    QGroupBox* grpAgent = nullptr;
    qzo::editors::TDropDownCombo* cmbAgtSchema = nullptr;
    qzo::editors::TDropDownCombo* cmbAgtObject = nullptr;
    qzo::controls::TqzStrEdit* txtConnect = nullptr;
    qzo::controls::TqzCheckBox* chkEnabled = nullptr;
    qzo::controls::TqzStrEdit* txtComment = nullptr;

protected:
    void ClearDefinition() override;
    void LoadColumns(app::TqzFormQuery& query) override;
    void CheckCompile() override;
    int MakeCreateSource(TJobStructure& s) const override;
    int MakeAlterSource(TJobStructure& s) const override;
    void FillDropTarget(TJobStructure& s) const override;

private:
    TDBConnectInf ValuesOf(bool baseline) const;
};

}  // namespace qzo::scheduler
