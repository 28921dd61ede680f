#pragma once
// The job editor (object-type code 97): a job's type and action (an inline
// block, script, procedure, chain or executable, or a named program), its class,
// when it runs, its style and flags, and the values of its arguments on a page
// of their own; it also runs, stops and drops the job.
//
// The pages share what the user typed: the job is read only when the read flag
// is set (opening, revert, run, stop, after a compile), and a page change
// rebuilds the argument list only when the action changed since.

#include "scheduler/action_inputs.h"
#include "scheduler/job_inputs.h"
#include "scheduler/run_time_inputs.h"
#include "scheduler/scheduler_editor.h"

class QAction;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QToolBar;
class TqzDBForm;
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

class TfrmJob : public TfrmSchedulerEditor, public TRunTimeControls, public TActionControls {
    Q_OBJECT
public:
    static TfrmJob* Open(TqzDBForm* owner, const QString& schema, const QString& objectName);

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
    // The number of arguments of a scheduler program.
    int CountProgramArguments(const QString& schema, const QString& name) const;

    void ShowRunTimeControls();
    void btnFileClick();
    void actRunExecute();
    void actStopExecute();
    bool actRunUpdate() const;
    void actArgInsertExecute();
    void actArgDeleteExecute();
    void actArgUpExecute();
    void actArgDownExecute();
    bool actArgUpUpdate() const;
    bool actArgDownUpdate() const;
    void Reload() override;

    bool L_bReadFlg = false;
    bool L_bTypeChange = false;
    int L_iGridColName = -1;
    int L_iGridColType = -1;
    int L_iGridColDefault = -1;
    int L_iGridColValue = -1;

    // Definition page.
    QLabel* lblState = nullptr;
    QLabel* lblArgNum = nullptr;
    qzo::controls::TqzComboBox* cmbType = nullptr;
    QGroupBox* grpClass = nullptr;
    qzo::editors::TDropDownCombo* cmbClsSchema = nullptr;
    qzo::editors::TDropDownCombo* cmbClsObject = nullptr;
    qzo::controls::TqzComboBox* cmbStyle = nullptr;
    qzo::controls::TqzCheckBox* chkEnabled = nullptr;
    qzo::controls::TqzCheckBox* chkAutoDrop = nullptr;
    qzo::controls::TqzStrEdit* txtComment = nullptr;
    QGroupBox* grpRunTime = nullptr;
    QAction* actRun = nullptr;
    QAction* actStop = nullptr;

    // Argument page.
    QWidget* tabArgument = nullptr;
    qzo::controls::TqzStrEdit* txtFncName = nullptr;

    std::unique_ptr<TqzFormQuery> qryArgument;
    std::unique_ptr<TqzFormQuery> qrySchema;

protected:
    void ClearDefinition() override;
    void LoadColumns(TqzFormQuery& query) override;
    void CheckCompile() override;
    int MakeCreateSource(TJobStructure& s) const override;
    int MakeAlterSource(TJobStructure& s) const override;
    void FillDropTarget(TJobStructure& s) const override;
    bool CompilesOnPage(const QWidget* page) const override;
    void LoadPage() override;
    void BuildStatements(QStringList& list) override;
    void AfterCompile() override;
    void UpdateActions() override;
    void AfterNames() override;

private:
    TJobOption Option() const;
    void ShowActionPanel();
    void TypeChanged();
    void RadioClick();
    void cmbObjObjectDropDown();
    void BuildArgumentGrid();
    QVector<TArgRow> ArgumentSourceRows(TArgLayout layout);
    QVector<TStoredArg> ReadStoredArguments();
    void grdArgumentSelectCell(int col, int row);
    void grdArgumentSetEditText(int col, int row);
    // Runs the job action's call (run or stop) after its question.
    void RunJobCall(const QString& question, const QString& box, int sqlType);

    bool m_loading = false;
};

}  // namespace qzo::scheduler
