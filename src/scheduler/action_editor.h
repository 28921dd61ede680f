#pragma once
// The base of the job and program editors: the type, enabled and comment
// inputs, the action group, the argument page with its row actions, and the
// wiring and reload rules the two share. Each editor says what a type change,
// a radio click, the procedure drop-down, the file button, a row insert and a
// row delete do, and which grid cells may be edited.

#include "scheduler/action_inputs.h"
#include "scheduler/scheduler_editor.h"

#include <functional>
#include <memory>

namespace qzo::app {
class TqzFormQuery;
}

namespace qzo::controls {
class TqzCheckBox;
class TqzComboBox;
class TqzStrEdit;
}  // namespace qzo::controls

namespace qzo::scheduler {

class TfrmActionEditor : public TfrmSchedulerEditor, public TActionControls {
    Q_OBJECT
public:
    ~TfrmActionEditor() override;

    // The number of arguments the server holds for a scheduler program.
    int CountProgramArguments(const QString& schema, const QString& name) const;

    // The type, action, enabled and comment inputs as they stand, or as their
    // baselines.
    TJobInputs ActionInputs(bool baseline) const;

    void btnFileClick();
    virtual void actArgInsertExecute() = 0;
    virtual void actArgDeleteExecute() = 0;
    void actArgUpExecute();
    void actArgDownExecute();
    bool actArgUpUpdate() const;
    bool actArgDownUpdate() const;
    // Asks before modified inputs are thrown away, then reads the object again.
    void Reload() override;

    bool L_bReadFlg = false;
    bool L_bTypeChange = false;

    // Definition page.
    qzo::controls::TqzComboBox* cmbType = nullptr;
    qzo::controls::TqzCheckBox* chkEnabled = nullptr;
    qzo::controls::TqzStrEdit* txtComment = nullptr;

    // Argument page.
    QWidget* tabArgument = nullptr;

    std::unique_ptr<app::TqzFormQuery> qryArgument;
    std::unique_ptr<app::TqzFormQuery> qrySchema;

protected:
    TfrmActionEditor(const TSchedulerKind& kind, const QString& schema, const QString& objectName);

    void AfterCompile() override;

    // Runs a page load with the loading flag up; the read, type-change and
    // loading flags are down after it, however it ends.
    void LoadFlagged(const std::function<void()>& load);

    // Connects the type, the action inputs and the argument page to the
    // editor's steps, then lets page changes load quietly.
    void WireActionInputs();

    virtual void TypeChanged() = 0;
    virtual void RadioClick() = 0;
    virtual void cmbObjObjectDropDown() = 0;
    virtual void grdArgumentSelectCell(int col, int row) = 0;
    void grdArgumentSetEditText(int col, int row);

    bool m_loading = false;
};

}  // namespace qzo::scheduler
