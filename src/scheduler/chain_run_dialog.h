#pragma once
// The dialog that confirms the run of one chain and asks how it starts: at
// chosen steps, or from the middle with the states of the steps that count as
// finished; either way with an optional name for the job the server makes.
// It runs nothing: after Yes the caller reads it (ChosenRun) and runs the chain.

#include "scheduler/chain_step_dialog.h"
#include "scheduler/job_structure.h"

#include <QStringList>

class QGroupBox;
class QLabel;
class QRadioButton;
namespace qzo::controls {
class TqzComboBox;
class TqzNumEdit;
class TqzStrEdit;
class TqzStringGrid;
}  // namespace qzo::controls

namespace qzo::scheduler {

// An error number as the dialog takes it: digits, at most one "." and at most
// one "-", anywhere; the empty text too.
bool IsErrorNumberText(const QString& text);

class TfrmJobRunMsg : public TChainStepDialog {
    Q_OBJECT
public:
    // owner: the calling window; the steps are read on its connection window's
    // main connection.
    explicit TfrmJobRunMsg(app::TqzForm* owner);

    // Puts the chain into the prompt, chooses the first run type and lists the
    // chain's steps. Errors of the step query reach the caller.
    void ShowData();
    int RunType() const;
    void SetRunType(int index);
    // What the dialog says after Yes: the steps to start at, or the states of
    // the finished steps (rows of another state left out).
    TRunChainOption ChosenRun() const;

    void rdoRunTypeClick();
    void btnAllStateClick();
    void btnAllErrNoClick();
    void btnYesClick() override;

    QString L_sOwnerName;
    QString L_sChainName;
    QStringList L_sStateList;

    QLabel* lblMsg = nullptr;
    QGroupBox* rdoRunType = nullptr;
    QRadioButton* rdoRunType0 = nullptr;
    QRadioButton* rdoRunType1 = nullptr;
    qzo::controls::TqzStrEdit* txtJobName = nullptr;
    TTwoListChooser* pnlSpecify = nullptr;
    QWidget* pnlMiddle = nullptr;
    qzo::controls::TqzStringGrid* grdSelect = nullptr;
    qzo::controls::TqzComboBox* cmbState = nullptr;
    QPushButton* btnAllState = nullptr;
    qzo::controls::TqzNumEdit* txtErrNo = nullptr;
    QPushButton* btnAllErrNo = nullptr;

private:
    void grdSelectSelectCell(int col);
    // Puts the grid's current cell on a row's column and the focus on the grid.
    void FocusCell(int col, int row);
};

}  // namespace qzo::scheduler
