#pragma once
// The program editor (object-type code 162): what a scheduler program runs (a
// block or script, a stored or remote procedure, an executable), whether it is
// enabled, its comment, and its arguments on a page of their own.
//
// The pages share what the user typed: the program is read only when the read
// flag is set (opening, revert, after a compile), and a page change rebuilds
// the argument list only when the action changed since.

#include "scheduler/action_editor.h"
#include "scheduler/job_inputs.h"

class QLabel;
namespace qzo::app {
class TqzDBForm;
}
namespace qzo::controls {
class TqzCheckBox;
class TqzComboBox;
class TqzStrEdit;
class TqzStringGrid;
}  // namespace qzo::controls

namespace qzo::scheduler {

// The program's type list, in the order the editor offers it.
const QStringList& ProgramTypeTexts();

// An action split as delimited text: "." separates parts, so do blanks, and a
// double-quoted part stays one (its doubled quotes giving one).
QStringList SplitDelimitedAction(const QString& action);

// One row of the argument grid: name, data type, default value.
struct TProgramArgRow {
    QString name;
    QString type;
    QString def;
    bool IsArgument() const { return !name.isEmpty() || !type.isEmpty() || !def.isEmpty(); }
};

// The rows with a non-empty cell, numbered from 1 without gaps.
TArgumentInf ProgramArguments(const QVector<TProgramArgRow>& rows);

// The program record the builder reads: type, action by the option, the
// enabled state and the comment of in; change flags and arguments are the caller's.
TProgramInf ProgramRecordOf(const TJobInputs& in, const QString& schema, const QString& name);

struct TProgramChange {
    bool typeChange = false;
    bool actionChange = false;
    bool argInit = false;  // the argument list starts afresh
    bool argUpd = false;   // the arguments were edited
};
// now against the baselines. rows and baseline are the grid's data rows now
// and as loaded; oldCount is the number of arguments on the server.
TProgramChange ProgramChangeFlags(const TJobInputs& now, const TJobInputs& old,
                                  const QVector<TProgramArgRow>& rows,
                                  const QVector<TProgramArgRow>& baseline, int oldCount);

class TfrmJobProgram : public TfrmActionEditor {
    Q_OBJECT
public:
    static TfrmJobProgram* Open(app::TqzDBForm* owner, const QString& schema, const QString& objectName);

    TfrmJobProgram(const QString& schema, const QString& objectName);
    ~TfrmJobProgram() override;

    // An action text as schema, package and procedure, each checked against
    // the dictionary; the program's own schema when the text names no user.
    TProcedureName SplitProcedureAction(const QString& action);
    // The inputs as they stand, or as their baselines.
    TJobInputs Inputs(bool baseline) const;
    // The grid's data rows, or its baseline's.
    QVector<TProgramArgRow> ArgumentRows(bool baseline) const;

    void actArgInsertExecute() override;
    void actArgDeleteExecute() override;

    // Argument page.
    QWidget* pnlArgProcedure = nullptr;
    qzo::controls::TqzStrEdit* txtArgObjSchema = nullptr;
    QLabel* lblArgObjPackage = nullptr;
    qzo::controls::TqzStrEdit* txtArgObjPackage = nullptr;
    qzo::controls::TqzStrEdit* txtArgObjObject = nullptr;
    QWidget* pnlArgRemoto = nullptr;
    qzo::controls::TqzStrEdit* txtArgRemote = nullptr;
    QWidget* pnlArgExecutable = nullptr;
    qzo::controls::TqzStrEdit* txtArgFile = nullptr;

protected:
    void AfterCreate() override;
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
    std::function<void()> KeptBesideInputs() override;

private:
    TJobType Type() const;
    void ShowActionPanel();
    void TypeChanged() override;
    void RadioClick() override;
    void cmbObjObjectDropDown() override;
    void ShowArgumentHeader();
    void BuildArgumentGrid();
    QVector<TProgramArgRow> ArgumentSourceRows();
    QVector<TProgramArgRow> StoredRows();
    void grdArgumentSelectCell(int col, int row) override;
};

}  // namespace qzo::scheduler
