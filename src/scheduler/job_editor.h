#pragma once
// The job editor (object-type code 97): a job's type and action (an inline
// block, script, procedure, chain or executable, or a named program), its class,
// when it runs, its style and flags, and the values of its arguments on a page
// of their own; it also runs, stops and drops the job.
//
// The pages share what the user typed: the job is read only when the read flag
// is set (opening, revert, run, stop, after a compile), and a page change
// rebuilds the argument list only when the action changed since.

#include "scheduler/action_editor.h"
#include "scheduler/job_inputs.h"
#include "scheduler/run_time_inputs.h"

class QAction;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QToolBar;
namespace qzo::app {
class TqzDBForm;
}
namespace qzo::controls {
class TqzCheckBox;
class TqzComboBox;
class TqzRadioButton;
class TqzStrEdit;
class TqzStringGrid;
}  // namespace qzo::controls
namespace qzo::sql {
class TfraMemo;
}

namespace qzo::scheduler {

class TfrmJob : public TfrmActionEditor, public TRunTimeControls {
    Q_OBJECT
public:
    static TfrmJob* Open(app::TqzDBForm* owner, const QString& schema, const QString& objectName);

    TfrmJob(const QString& schema, const QString& objectName);
    ~TfrmJob() override;

    // An action text as schema, package and procedure or chain, each checked
    // against the dictionary; the job's own schema when the text names none.
    TProcedureName SplitProcedureAction(const QString& action);
    // The inputs as they stand, or as their baselines.
    TJobInputs Inputs(bool baseline) const;
    // The argument grid's data rows, or its baseline's.
    QVector<TArgRow> ArgumentRows(bool baseline) const;
    TArgLayout ArgumentLayout() const;

    void ShowRunTimeControls();
    void actRunExecute();
    void actStopExecute();
    bool actRunUpdate() const;
    void actArgInsertExecute() override;
    void actArgDeleteExecute() override;

    int L_iGridColName = -1;
    int L_iGridColType = -1;
    int L_iGridColDefault = -1;
    int L_iGridColValue = -1;

    // Definition page.
    QLabel* lblState = nullptr;
    QLabel* lblArgNum = nullptr;
    QGroupBox* grpClass = nullptr;
    qzo::editors::TDropDownCombo* cmbClsSchema = nullptr;
    qzo::editors::TDropDownCombo* cmbClsObject = nullptr;
    qzo::controls::TqzComboBox* cmbStyle = nullptr;
    qzo::controls::TqzCheckBox* chkAutoDrop = nullptr;
    QGroupBox* grpRunTime = nullptr;
    QAction* actRun = nullptr;
    QAction* actStop = nullptr;

    // Argument page.
    qzo::controls::TqzStrEdit* txtFncName = nullptr;

protected:
    void ClearDefinition() override;
    void LoadColumns(app::TqzFormQuery& query) override;
    void CheckCompile() override;
    int MakeCreateSource(TJobStructure& s) const override;
    int MakeAlterSource(TJobStructure& s) const override;
    void FillDropTarget(TJobStructure& s) const override;
    bool CompilesOnPage(const QWidget* page) const override;
    void LoadPage() override;
    void BuildStatements(QStringList& list) override;
    void UpdateActions() override;
    void AfterNames() override;
    bool RereadAfterFailedAlter() override;
    std::function<void()> KeptBesideInputs() override;

private:
    TJobOption Option() const;
    void ShowActionPanel();
    void TypeChanged() override;
    void RadioClick() override;
    void cmbObjObjectDropDown() override;
    void BuildArgumentGrid();
    QVector<TArgRow> ArgumentSourceRows(TArgLayout layout);
    QVector<TStoredArg> ReadStoredArguments();
    void grdArgumentSelectCell(int col, int row) override;
    // Runs the job action's call (run or stop) after its question.
    void RunJobCall(const QString& question, const QString& box, int sqlType);

    // The loaded job's NUMBER_OF_ARGUMENTS as its label shows it ("NULL" for a
    // null count); empty before a load.
    QString m_storedArgNum;
};

}  // namespace qzo::scheduler
