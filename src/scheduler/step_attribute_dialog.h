#pragma once
// The dialog that changes one attribute of chosen chain steps, either of a
// chain's definition or of a running chain job: which attribute, its value and
// the steps. It runs nothing: after Yes the caller reads it and builds the
// statement.

#include "scheduler/chain_step_dialog.h"
#include "scheduler/job_history_sql.h"
#include "scheduler/job_structure.h"

#include <QStringList>

#include <array>

class QGroupBox;
class QLabel;
class QRadioButton;
namespace qzo::controls {
class TqzComboBox;
class TqzStrEdit;
}  // namespace qzo::controls
namespace qzo::editors {
class TDropDownCombo;
}

namespace qzo::scheduler {

class TTwoListChooser;

class TfrmJobAttributeMsg : public TChainStepDialog {
    Q_OBJECT
public:
    // The attributes by their place in the choice.
    enum TAttr {
        atSkip,
        atPause,
        atPauseBefore,
        atRestartOnRecovery,
        atRestartOnFailure,
        atCredential,
        atDestination,
        atState,
        kAttrCount
    };

    // owner: the calling window; the dialog reads on its connection window.
    explicit TfrmJobAttributeMsg(app::TqzForm* owner);

    // Prepares the dialog for L_sSQLType: its prompt, buttons and attributes,
    // the steps of the chain or running job, and the steps of the list (one a
    // line) already chosen, in that order. Errors of the step query reach the
    // caller.
    void ShowData(const QString& i_SelectStepList);
    int AttributeIndex() const;
    void SetAttributeIndex(int index);
    // What a running chain's caller sends: the chosen attribute, its value (the
    // state for STATE) and the error code.
    TStepAttributeChange ChosenChange() const;

    void rdoChangeAttrClick();
    void cmbAttrSchemaDropDown();
    void cmbAttrObjectDropDown();
    void cmbAttrStateValueChange();
    void btnYesClick() override;

    QString L_sOwnerName;
    QString L_sChainName;
    QString L_sJobName;
    int L_sSQLType = sqlAlterChainStep;

    QLabel* lblMsg = nullptr;
    QGroupBox* rdoChangeAttr = nullptr;
    std::array<QRadioButton*, kAttrCount> rdoAttr{};
    qzo::controls::TqzComboBox* cmbAttrValue = nullptr;
    QLabel* lblAttrSchema = nullptr;
    qzo::editors::TDropDownCombo* cmbAttrSchema = nullptr;
    QLabel* lblAttrObject = nullptr;
    qzo::editors::TDropDownCombo* cmbAttrObject = nullptr;
    QLabel* lblAttrStateValue = nullptr;
    qzo::controls::TqzComboBox* cmbAttrStateValue = nullptr;
    QLabel* lblErrorCode = nullptr;
    qzo::controls::TqzStrEdit* txtErrorCode = nullptr;
    TTwoListChooser* pnlSelect = nullptr;

private:
    // Refills the object list from sql with the schema text as the owner pattern.
    void FillObjects(const QString& sql);
};

}  // namespace qzo::scheduler
