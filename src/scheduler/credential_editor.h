#pragma once
// The credential editor (object-type code 165): creates, changes and drops a
// scheduler credential (user name, password, database role, Windows domain,
// enabled state, comment). The password is never read back: a loaded
// credential shows a mask, which leaves the stored password alone.

#include "scheduler/scheduler_editor.h"

namespace qzo::app {
class TqzDBForm;
}
namespace qzo::controls {
class TqzCheckBox;
class TqzComboBox;
class TqzStrEdit;
}  // namespace qzo::controls

namespace qzo::scheduler {

class TfrmJobCredentials : public TfrmSchedulerEditor {
    Q_OBJECT
public:
    static TfrmJobCredentials* Open(app::TqzDBForm* owner, const QString& schema, const QString& objectName);

    TfrmJobCredentials(const QString& schema, const QString& objectName);

    qzo::controls::TqzStrEdit* txtUserName = nullptr;
    qzo::controls::TqzStrEdit* txtPassword = nullptr;
    qzo::controls::TqzComboBox* cmbDBRole = nullptr;
    qzo::controls::TqzStrEdit* txtWinDomain = nullptr;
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
    TCredentialInf ValuesOf(bool baseline) const;
};

}  // namespace qzo::scheduler
