#include "scheduler/action_editor.h"

#include "app/base_form.h"
#include "app/message_boxes.h"
#include "controls/input_controls.h"
#include "controls/memo.h"
#include "controls/string_grid.h"
#include "editors/common/editor_kit.h"
#include "editors/ddl/ddl_connection.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"
#include "scheduler/input_value.h"
#include "scheduler/run_time_inputs.h"
#include "sql/editor_frame.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>

using namespace qzo::app;

namespace qzo::scheduler {

namespace mb = qzo::platform::mb;
using qzo::controls::TqzComboBox;
using qzo::controls::TqzRadioButton;
using qzo::controls::TqzStrEdit;
using qzo::controls::TqzStringGrid;
using qzo::editors::TDropDownCombo;

}  // namespace qzo::scheduler

namespace qzo::scheduler {

TfrmActionEditor::TfrmActionEditor(const TSchedulerKind& kind, const QString& schema,
                                   const QString& objectName)
    : TfrmSchedulerEditor(kind, schema, objectName) {
    qryArgument = std::make_unique<TqzFormQuery>(this);
    qrySchema = std::make_unique<TqzFormQuery>(this);
}

TfrmActionEditor::~TfrmActionEditor() = default;

void TfrmActionEditor::WireActionInputs() {
    connect(cmbType, &QComboBox::currentTextChanged, this, [this] {
        if (!m_loading)
            platform::Guard([this] { TypeChanged(); });
    });
    // The program editor has no named-program radio.
    for (TqzRadioButton* r : {rdoProcedure, rdoRemote, rdoName, rdoPackage}) {
        if (!r)
            continue;
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on && !m_loading)
                RadioClick();
        });
    }
    for (TqzComboBox* c : {static_cast<TqzComboBox*>(cmbObjSchema), static_cast<TqzComboBox*>(cmbObjPackage),
                           static_cast<TqzComboBox*>(cmbObjObject)})
        connect(c, &QComboBox::currentTextChanged, this, [this] { L_bTypeChange = true; });
    for (TqzStrEdit* e : {txtRemote, txtFile})
        connect(e, &QLineEdit::textChanged, this, [this] { L_bTypeChange = true; });
    FillOnDropDown(this, cmbObjSchema, [this] { return qzo::editors::UsersOf(OwnerForm(), false); });
    FillOnDropDown(this, cmbObjPackage, [this] {
        return SchemaObjects(OwnerForm(), cmbObjSchema->Text(), QStringLiteral("PACKAGE"));
    });
    connect(cmbObjObject, &TDropDownCombo::dropDown, this,
            [this] { platform::Guard([this] { cmbObjObjectDropDown(); }); });
    connect(btnFile, &QPushButton::clicked, this, [this] { platform::Guard([this] { btnFileClick(); }); });
    const auto trigger = [this](QAction* a, void (TfrmActionEditor::*fn)(),
                                bool (TfrmActionEditor::*enabled)() const) {
        connect(a, &QAction::triggered, this, [this, fn, enabled] {
            if (!enabled || (this->*enabled)())
                platform::Guard([this, fn] { (this->*fn)(); });
        });
    };
    trigger(actArgInsert, &TfrmActionEditor::actArgInsertExecute, nullptr);
    trigger(actArgDelete, &TfrmActionEditor::actArgDeleteExecute, nullptr);
    trigger(actArgUp, &TfrmActionEditor::actArgUpExecute, &TfrmActionEditor::actArgUpUpdate);
    trigger(actArgDown, &TfrmActionEditor::actArgDownExecute, &TfrmActionEditor::actArgDownUpdate);
    grdArgument->OnSetEditText = [this](TqzStringGrid*, int col, int row, const QString&) {
        grdArgumentSetEditText(col, row);
    };
    connect(grdArgument->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        grdArgumentSelectCell(grdArgument->Col(), grdArgument->Row());
        // The moves follow the row at once, not at the next update round.
        actArgUp->setEnabled(actArgUpUpdate());
        actArgDown->setEnabled(actArgDownUpdate());
    });

    grdArgument->setGridMode(qzo::controls::TqzGridEditorMode::geAccess);
    QuietPageChanges();
    L_bReadFlg = true;
}

TJobInputs TfrmActionEditor::ActionInputs(bool baseline) const {
    // The program editor has no named-program radio.
    const auto radio = [baseline](const TqzRadioButton* r) {
        return r && (baseline ? r->SaveValue() : r->isChecked());
    };
    TJobInputs in;
    in.type = InputValue(cmbType, baseline);
    in.option = radio(rdoRemote)    ? TJobOption::Remote
                : radio(rdoName)    ? TJobOption::Program
                : radio(rdoPackage) ? TJobOption::Package
                                    : TJobOption::Procedure;
    in.sql = baseline ? fraPLSQL->txtSQL->SaveValue() : fraPLSQL->txtSQL->Text();
    in.objSchema = InputValue(cmbObjSchema, baseline);
    in.objPackage = InputValue(cmbObjPackage, baseline);
    in.objObject = InputValue(cmbObjObject, baseline);
    in.remote = InputValue(txtRemote, baseline);
    in.file = InputValue(txtFile, baseline);
    in.enabled = InputChecked(chkEnabled, baseline);
    in.comment = InputValue(txtComment, baseline);
    return in;
}

void TfrmActionEditor::btnFileClick() {
    const QString file = ChooseFile(this, txtFile->text());
    if (!file.isEmpty())
        txtFile->setText(file);
}

int TfrmActionEditor::CountProgramArguments(const QString& schema, const QString& name) const {
    qzo::platform::WaitCursor wait;
    return int(ReadProgramArguments(*qryArgument, DBVerEx(), schema, name).size());
}

void TfrmActionEditor::LoadFlagged(const std::function<void()>& load) {
    m_loading = true;
    const auto end = qScopeGuard([this] {
        L_bReadFlg = false;
        L_bTypeChange = false;
        m_loading = false;
    });
    load();
}

void TfrmActionEditor::AfterCompile() {
    L_bReadFlg = true;
}

void TfrmActionEditor::Reload() {
    if (Modified() &&
        ShowMessageBox(tr("全ての変更を取り消しますか？"), mb::YESNO | mb::ICONQUESTION) != mb::IDYES)
        return;
    L_bReadFlg = true;
    pagObjectChange();
}

void TfrmActionEditor::grdArgumentSetEditText(int col, int row) {
    if (grdArgument->IsChangedCell(col, row))
        SetModified(true);
}

void TfrmActionEditor::actArgUpExecute() {
    if (MoveArgRowUp())
        SetModified(true);
}

void TfrmActionEditor::actArgDownExecute() {
    if (MoveArgRowDown())
        SetModified(true);
}

bool TfrmActionEditor::actArgUpUpdate() const {
    return ArgUpEnabled();
}

bool TfrmActionEditor::actArgDownUpdate() const {
    return ArgDownEnabled();
}

}  // namespace qzo::scheduler
