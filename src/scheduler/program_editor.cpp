#include "scheduler/program_editor.h"

#include "app/base_form.h"
#include "app/message_boxes.h"
#include "app/object_types.h"
#include "app/text_services.h"
#include "controls/input_controls.h"
#include "controls/memo.h"
#include "controls/string_grid.h"
#include "editors/common/editor_kit.h"
#include "editors/ddl/ddl_connection.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"
#include "scheduler/job_columns.h"
#include "scheduler/job_sql.h"
#include "scheduler/run_time_inputs.h"
#include "sql/editor_frame.h"

#include <QAction>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

using namespace qzo::app;

namespace qzo::scheduler {

namespace mb = qzo::platform::mb;
using qzo::controls::TqzCheckBox;
using qzo::controls::TqzComboBox;
using qzo::controls::TqzRadioButton;
using qzo::controls::TqzStrEdit;
using qzo::controls::TqzStringGrid;
using qzo::editors::TDropDownCombo;

}  // namespace qzo::scheduler

namespace qzo::scheduler {

namespace {

const QString kNoValue = QStringLiteral("<NO VALUE>");
constexpr int kGridCols = 3;

const TSchedulerKind& ProgramKind() {
    static const TSchedulerKind kind{
        {QStringLiteral("PROGRAM - "), otProgram, QStringLiteral("PROGRAM"), QString(),
         QStringLiteral("PROGRAM(&O)")},
        sqlSelProgram,
        sqlDropProgram,
        QT_TRANSLATE_NOOP("qzo::scheduler::TfrmSchedulerEditor", "プログラムを削除しますか？"),
        QT_TRANSLATE_NOOP("qzo::scheduler::TfrmSchedulerEditor", "プログラムが削除されました。"),
        true,
        false};
    return kind;
}

TqzStrEdit* ShownEdit(QWidget* panel, QBoxLayout* layout, const char* name, const QString& label,
                      QLabel** labelOut = nullptr) {
    auto* l = new QLabel(label, panel);
    l->setObjectName(QStringLiteral("lbl") + QString::fromLatin1(name).mid(3));
    auto* edit = new TqzStrEdit(panel);
    edit->setObjectName(QString::fromLatin1(name));
    // A display of the definition page's choice, not an input.
    edit->setEnabled(false);
    layout->addWidget(l);
    layout->addWidget(edit, 1);
    if (labelOut)
        *labelOut = l;
    return edit;
}

}  // namespace

const QStringList& ProgramTypeTexts() {
    static const QStringList texts = {QStringLiteral("PLSQL_BLOCK"), QStringLiteral("STORED_PROCEDURE"),
                                      QStringLiteral("EXECUTABLE"),  QStringLiteral("EXTERNAL_SCRIPT"),
                                      QStringLiteral("SQL_SCRIPT"),  QStringLiteral("BACKUP_SCRIPT")};
    return texts;
}

QStringList SplitDelimitedAction(const QString& action) {
    QStringList parts;
    const qsizetype n = action.size();
    qsizetype i = 0;
    const auto blank = [&](qsizetype at) { return action.at(at).unicode() <= ' '; };
    const auto skipBlanks = [&] {
        while (i < n && blank(i))
            ++i;
    };
    skipBlanks();
    while (i < n) {
        QString part;
        if (action.at(i) == QLatin1Char('"')) {
            ++i;
            while (i < n) {
                if (action.at(i) == QLatin1Char('"')) {
                    if (i + 1 < n && action.at(i + 1) == QLatin1Char('"')) {
                        part += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                part += action.at(i++);
            }
        } else {
            while (i < n && !blank(i) && action.at(i) != QLatin1Char('.'))
                part += action.at(i++);
        }
        parts << part;
        skipBlanks();
        if (i < n && action.at(i) == QLatin1Char('.')) {
            ++i;
            // A trailing delimiter leaves an empty last part.
            if (i == n)
                parts << QString();
            skipBlanks();
        }
    }
    return parts;
}

TArgumentInf ProgramArguments(const QVector<TProgramArgRow>& rows) {
    TArgumentInf arguments;
    for (const TProgramArgRow& row : rows) {
        if (!row.IsArgument())
            continue;
        TArgumentDetails d;
        d.iPos = int(arguments.wDetails.size()) + 1;
        d.sName = row.name;
        d.sType = row.type;
        d.sDefault = row.def;
        arguments.wDetails.append(d);
    }
    arguments.iArgumentNum = int(arguments.wDetails.size());
    return arguments;
}

TProgramInf ProgramRecordOf(const TJobInputs& in, const QString& schema, const QString& name) {
    const TJobInf job = JobRecordOf(in, schema, name);
    TProgramInf p;
    p.sSchema = schema;
    p.sObject = name;
    p.wJobType = job.wJobType;
    p.wAction = job.wAction;
    p.bEnabled = in.enabled;
    p.sComment = in.comment;
    return p;
}

TProgramChange ProgramChangeFlags(const TJobInputs& now, const TJobInputs& old,
                                  const QVector<TProgramArgRow>& rows,
                                  const QVector<TProgramArgRow>& baseline, int oldCount) {
    TProgramChange f;
    const TJobType type = JobTypeOf(now.type);
    const bool schema = now.objSchema != old.objSchema;
    const bool package = now.objPackage != old.objPackage;
    const bool object = now.objObject != old.objObject;
    const auto is = [](const TJobInputs& in, TJobOption o) { return in.option == o; };
    const bool radio = is(now, TJobOption::Procedure) != is(old, TJobOption::Procedure) ||
                       is(now, TJobOption::Package) != is(old, TJobOption::Package);
    f.typeChange = now.type != old.type;
    bool action = false;
    bool argInit = false;
    if (IsBlockType(type)) {
        action = now.sql != old.sql;
    } else if (type == typEXECUTABLE) {
        action = argInit = now.file != old.file;
    } else if (type == typSTORED_PROCEDURE) {
        switch (now.option) {
        case TJobOption::Procedure:
            argInit = schema || object;
            action = radio || schema || package || object;
            break;
        case TJobOption::Package:
            argInit = schema || package || object;
            action = radio || argInit;
            break;
        case TJobOption::Remote:
        case TJobOption::Program:
            argInit = now.remote != old.remote;
            action = !is(old, TJobOption::Remote) || argInit;
            break;
        }
    }
    const bool rowCountChanged = rows.size() != baseline.size();
    f.actionChange = f.typeChange || action;
    f.argInit = f.typeChange || argInit || rowCountChanged;
    const TArgumentInf arguments = ProgramArguments(rows);
    bool rowDiffers = false;
    for (int r = 0; r < rows.size() && !rowDiffers; ++r) {
        const TProgramArgRow& row = rows.at(r);
        if (!row.IsArgument())
            continue;
        // With rows added or removed no row stands where it stood.
        rowDiffers = rowCountChanged || r >= baseline.size() || row.name != baseline.at(r).name ||
                     row.type != baseline.at(r).type || row.def != baseline.at(r).def;
    }
    f.argUpd = arguments.iArgumentNum != oldCount || rowDiffers;
    return f;
}

TfrmJobProgram* TfrmJobProgram::Open(TqzDBForm* owner, const QString& schema, const QString& objectName) {
    return OpenSchedulerEditor<TfrmJobProgram>(owner, ProgramKind(), schema, objectName);
}

TfrmJobProgram::TfrmJobProgram(const QString& schema, const QString& objectName)
    : TfrmActionEditor(ProgramKind(), schema, objectName) {
    setObjectName(QStringLiteral("frmJobProgram"));
    resize(700, 640);
    const auto add = [this](const QString& label, QWidget* input, QFormLayout* rows) {
        AddInput(label, input, rows);
    };

    cmbType = new TqzComboBox(TqzComboBox::TStyle::csDropDownList, tabDefine);
    cmbType->setObjectName(QStringLiteral("cmbType"));
    cmbType->setCharCase(TqzComboBox::TEditCharCase::ecUpperCase);
    cmbType->addItems(ProgramTypeTexts());
    AddInput(tr("タイプ"), cmbType);
    chkEnabled = new TqzCheckBox(tr("使用可能"), tabDefine);
    chkEnabled->setObjectName(QStringLiteral("chkEnabled"));
    AddInput(QString(), chkEnabled);
    txtComment = new TqzStrEdit(tabDefine);
    txtComment->setObjectName(QStringLiteral("txtComment"));
    AddInput(tr("コメント"), txtComment);
    BuildActionInputs(tabDefine, DefineLayout(), false, add, [this](QWidget* input) { TrackInput(input); });

    // The argument page: a header naming the action, the row actions, the grid.
    tabArgument = new QWidget;
    tabArgument->setObjectName(QStringLiteral("tabArgument"));
    auto* argLayout = new QVBoxLayout(tabArgument);
    pnlArgProcedure = NamedPanel(tabArgument, "pnlArgProcedure");
    auto* procedureRow = new QHBoxLayout(pnlArgProcedure);
    procedureRow->setContentsMargins(0, 0, 0, 0);
    txtArgObjSchema = ShownEdit(pnlArgProcedure, procedureRow, "txtArgObjSchema", tr("スキーマ"));
    txtArgObjPackage =
        ShownEdit(pnlArgProcedure, procedureRow, "txtArgObjPackage", tr("パッケージ"), &lblArgObjPackage);
    txtArgObjObject = ShownEdit(pnlArgProcedure, procedureRow, "txtArgObjObject", tr("オブジェクト"));
    argLayout->addWidget(pnlArgProcedure);
    pnlArgRemoto = NamedPanel(tabArgument, "pnlArgRemoto");
    auto* remoteRow = new QHBoxLayout(pnlArgRemoto);
    remoteRow->setContentsMargins(0, 0, 0, 0);
    txtArgRemote = ShownEdit(pnlArgRemoto, remoteRow, "txtArgRemote", tr("プロシージャ"));
    argLayout->addWidget(pnlArgRemoto);
    pnlArgExecutable = NamedPanel(tabArgument, "pnlArgExecutable");
    auto* fileRow = new QHBoxLayout(pnlArgExecutable);
    fileRow->setContentsMargins(0, 0, 0, 0);
    txtArgFile = ShownEdit(pnlArgExecutable, fileRow, "txtArgFile", tr("ファイル"));
    argLayout->addWidget(pnlArgExecutable);
    BuildArgToolBar(this, tabArgument);
    tolInsDel->hide();
    grdArgument = new TqzStringGrid(tabArgument);
    grdArgument->setObjectName(QStringLiteral("grdArgument"));
    grdArgument->verticalHeader()->setDefaultSectionSize(18);
    argLayout->addWidget(grdArgument, 1);
    AddPage(tabArgument, tr("引数"));

    WireActionInputs();
}

TfrmJobProgram::~TfrmJobProgram() = default;

void TfrmJobProgram::AfterCreate() {
    // The frame loads the definition page; the argument page is loaded once
    // too, from the server, and the definition page comes back without a load.
    L_bReadFlg = true;
    TfrmSchedulerEditor::AfterCreate();
    L_bReadFlg = true;
    ShowPageQuietly(tabArgument);
    pagObjectChange();
    ShowPageQuietly(tabDefine);
}

// ---------------------------------------------------------------- definition page

TJobType TfrmJobProgram::Type() const {
    return JobTypeOf(cmbType->Text());
}

void TfrmJobProgram::ShowActionPanel() {
    ShowActionPanels(Type());
}

void TfrmJobProgram::TypeChanged() {
    ShowActionPanel();
    if (IsBlockType(Type()))
        fraPLSQL->ShowData();
    L_bTypeChange = true;
}

void TfrmJobProgram::RadioClick() {
    OnChange();
    ShowActionPanel();
    L_bTypeChange = true;
}

void TfrmJobProgram::ClearDefinition() {
    cmbType->setText(QStringLiteral("PLSQL_BLOCK"));
    fraPLSQL->ShowData();
    fraPLSQL->txtSQL->SetText(QString());
    rdoProcedure->setChecked(true);
    for (TqzComboBox* c : {static_cast<TqzComboBox*>(cmbObjSchema), static_cast<TqzComboBox*>(cmbObjPackage),
                           static_cast<TqzComboBox*>(cmbObjObject)})
        c->setText(QString());
    ShowActionPanel();
    for (TqzStrEdit* e : {txtRemote, txtFile, txtComment, txtArgObjSchema, txtArgObjPackage, txtArgObjObject})
        e->clear();
    lblArgObjPackage->hide();
    txtArgObjPackage->hide();
    chkEnabled->setChecked(false);
    for (int c = 0; c < kGridCols; ++c)
        grdArgument->horizontalHeader()->resizeSection(c, 100);
}

void TfrmJobProgram::LoadColumns(TqzFormQuery& q) {
    const QString type = q.Fields(pgcProgramType).AsString();
    cmbType->setText(ProgramTypeTexts().contains(type) ? type : QStringLiteral("STORED_PROCEDURE"));
    const QString action = q.Fields(pgcProgramAction).AsString();
    switch (Type()) {
    case typEXECUTABLE: txtFile->setText(action); break;
    case typSTORED_PROCEDURE: ShowProcedureAction(SplitProcedureAction(action), action); break;
    default: fraPLSQL->txtSQL->SetText(action); break;
    }
    ShowActionPanel();
    chkEnabled->setChecked(q.Fields(pgcEnabled).AsString() == QLatin1String("TRUE"));
    txtComment->setText(q.Fields(pgcComments).AsString());
}

std::function<void()> TfrmJobProgram::KeptBesideInputs() {
    return [this] {
        ShowActionPanel();
        ShowArgumentHeader();
    };
}

void TfrmJobProgram::LoadPage() {
    LoadFlagged([this] {
        qzo::platform::WaitCursor wait;
        if (L_bReadFlg)
            LoadDefinition();
        ShowArgumentHeader();
        if (L_bReadFlg || L_bTypeChange)
            BuildArgumentGrid();
    });
}

TProcedureName TfrmJobProgram::SplitProcedureAction(const QString& action) {
    QStringList parts = SplitDelimitedAction(action).mid(0, 3);
    for (QString& p : parts)
        p.remove(QLatin1Char('"'));
    return ProbeProcedureParts(parts, SchemaText(), QueryProbe(qrySchema.get()), false);
}

void TfrmJobProgram::cmbObjObjectDropDown() {
    const QString schema = cmbObjSchema->Text();
    QStringList items;
    switch (ActionOption()) {
    case TJobOption::Procedure:
        items = SchemaObjects(OwnerForm(), schema, QStringLiteral("PROCEDURE"));
        break;
    case TJobOption::Package:
        if (!schema.isEmpty())
            items = PackageProcedures(OwnerForm(), schema, cmbObjPackage->Text(), TListText::Program);
        break;
    default: return;
    }
    RefillKeepingText(cmbObjObject, items);
}

TJobInputs TfrmJobProgram::Inputs(bool baseline) const {
    return ActionInputs(baseline);
}

// ---------------------------------------------------------------- compile

bool TfrmJobProgram::CompilesOnPage(const QWidget* page) const {
    return page == tabDefine || page == tabArgument;
}

void TfrmJobProgram::CheckCompile() {
    const auto require = [this](bool empty, const char* message, QWidget* control) {
        if (!empty)
            return;
        if (pagObject->currentWidget() != tabDefine)
            ShowPageQuietly(tabDefine);
        Refuse(tr(message), control);
    };
    switch (Type()) {
    case typEXECUTABLE:
        require(txtFile->IsNull(), QT_TR_NOOP("ファイル名を入力して下さい。"), txtFile);
        break;
    case typSTORED_PROCEDURE:
        switch (ActionOption()) {
        case TJobOption::Remote:
            require(txtRemote->IsNull(), QT_TR_NOOP("リモート・ストアド・プロシージャ名を入力して下さい。"),
                    txtRemote);
            break;
        case TJobOption::Package:
            require(cmbObjSchema->IsNull(), QT_TR_NOOP("プロシージャのスキーマ名を入力して下さい。"),
                    cmbObjSchema);
            require(cmbObjPackage->IsNull(), QT_TR_NOOP("パッケージ名を入力して下さい。"), cmbObjPackage);
            require(cmbObjObject->IsNull(), QT_TR_NOOP("プロシージャ名を入力して下さい。"), cmbObjObject);
            break;
        default:
            require(cmbObjSchema->IsNull(), QT_TR_NOOP("プロシージャのスキーマ名を入力して下さい。"),
                    cmbObjSchema);
            require(cmbObjObject->IsNull(), QT_TR_NOOP("プロシージャ名を入力して下さい。"), cmbObjObject);
            break;
        }
        break;
    default:
        require(TrimBlank(fraPLSQL->txtSQL->Text()).isEmpty(), QT_TR_NOOP("PL/SQLブロックを入力して下さい。"),
                fraPLSQL->txtSQL);
        break;
    }
}

void TfrmJobProgram::BuildStatements(QStringList& list) {
    // The argument rows follow a changed action before they are read.
    if (pagObject->currentWidget() == tabDefine && L_bTypeChange)
        pagObjectChange();
    TfrmSchedulerEditor::BuildStatements(list);
}

int TfrmJobProgram::MakeCreateSource(TJobStructure& s) const {
    TProgramInf p = ProgramRecordOf(Inputs(false), SchemaText(), NameText());
    p.wArgument = ProgramArguments(ArgumentRows(false));
    s.ProgramInf = {p};
    return sqlCreateProgram;
}

int TfrmJobProgram::MakeAlterSource(TJobStructure& s) const {
    const TJobInputs now = Inputs(false), old = Inputs(true);
    const QVector<TProgramArgRow> rows = ArgumentRows(false);
    TProgramInf n = ProgramRecordOf(now, SchemaText(), NameText());
    n.wArgument = ProgramArguments(rows);
    TProgramInf o = ProgramRecordOf(old, SchemaText(), NameText());
    // The server's count now, not the one loaded: another session may have
    // changed the arguments since.
    o.wArgument.iArgumentNum = CountProgramArguments(SchemaText(), NameText());
    const TProgramChange f = ProgramChangeFlags(now, old, rows, ArgumentRows(true), o.wArgument.iArgumentNum);
    n.bTypeChange = f.typeChange;
    n.bActionChange = f.actionChange;
    n.bArgInit = f.argInit;
    n.bArgUpd = f.argUpd;
    s.ProgramInf = {n};
    s.ProgramInfOld = {o};
    return sqlAlterProgram;
}

void TfrmJobProgram::FillDropTarget(TJobStructure& s) const {
    s.ProgramInf = {Named<TProgramInf>()};
}

void TfrmJobProgram::UpdateActions() {
    TfrmSchedulerEditor::UpdateActions();
    actArgUp->setEnabled(actArgUpUpdate());
    actArgDown->setEnabled(actArgDownUpdate());
}

// ---------------------------------------------------------------- argument page

void TfrmJobProgram::ShowArgumentHeader() {
    const TJobType type = Type();
    const TJobOption option = ActionOption();
    const bool procedure = type == typSTORED_PROCEDURE && option != TJobOption::Remote;
    const bool remote = type == typSTORED_PROCEDURE && option == TJobOption::Remote;
    const bool executable = type == typEXECUTABLE;
    const bool package = procedure && option == TJobOption::Package;
    pnlArgProcedure->setVisible(!remote && !executable);
    txtArgObjSchema->setText(procedure ? cmbObjSchema->Text() : QString());
    txtArgObjPackage->setText(package ? cmbObjPackage->Text() : QString());
    txtArgObjObject->setText(procedure ? cmbObjObject->Text() : QString());
    lblArgObjPackage->setVisible(package);
    txtArgObjPackage->setVisible(package);
    pnlArgRemoto->setVisible(remote);
    txtArgRemote->setText(remote ? txtRemote->text() : QString());
    pnlArgExecutable->setVisible(executable);
    txtArgFile->setText(executable ? txtFile->text() : QString());
    // The row actions sit in the header of the panel whose rows the user makes.
    if (remote || executable) {
        QWidget* header = remote ? pnlArgRemoto : pnlArgExecutable;
        if (tolInsDel->parentWidget() != header)
            header->layout()->addWidget(tolInsDel);
        tolInsDel->show();
    } else {
        tolInsDel->hide();
    }
}

QVector<TProgramArgRow> TfrmJobProgram::StoredRows() {
    QVector<TProgramArgRow> rows;
    for (const TProgramArg& a : ReadProgramArguments(*qryArgument, DBVerEx(), SchemaText(), NameText()))
        rows.append({a.name, a.type, a.def == kNoValue ? QString() : a.def});
    return rows;
}

QVector<TProgramArgRow> TfrmJobProgram::ArgumentSourceRows() {
    const TJobType type = Type();
    if (type == typSTORED_PROCEDURE && !rdoRemote->isChecked()) {
        const bool chosenChanged = cmbObjSchema->IsChanged() || cmbObjPackage->IsChanged() ||
                                   cmbObjObject->IsChanged() || rdoProcedure->IsChanged() ||
                                   rdoPackage->IsChanged();
        if (!IsNew() && !chosenChanged) {
            const QVector<TProgramArgRow> stored = StoredRows();
            if (!stored.isEmpty())
                return stored;
        }
        TProcedureName name;
        name.schema = cmbObjSchema->Text();
        if (rdoPackage->isChecked())
            name.package = cmbObjPackage->Text();
        name.object = cmbObjObject->Text();
        QVector<TProgramArgRow> rows;
        for (const TDeclaredParam& p : ReadDeclaredParameters(*qryArgument, DBVerEx(), name))
            rows.append({p.name, p.dataType, QString()});
        return rows;
    }
    if (type == typEXECUTABLE || type == typSTORED_PROCEDURE) {
        const bool same = !cmbType->IsChanged() && !rdoRemote->IsChanged() && !txtRemote->IsChanged() &&
                          !txtFile->IsChanged();
        if (same && !IsNew())
            return StoredRows();
    }
    return {};
}

void TfrmJobProgram::BuildArgumentGrid() {
    grdArgument->setUpdatesEnabled(false);
    // Every column is data: names and defaults are typed in place.
    grdArgument->setFixedCols(0);
    grdArgument->Clear();
    grdArgument->setColCount(kGridCols);
    grdArgument->setRowCount(2);
    grdArgument->setHeader({tr("名前"), tr("データ型"), tr("デフォルト値")});
    int found = 0;
    // A failing query still leaves a finished grid, without a new baseline.
    const auto finish = [&] {
        if (found > 0)
            grdArgument->setRowCount(grdArgument->RowCount() - 1);
        SetArgPlaceholder(found == 0);
        const bool wasModified = Modified();
        grdArgument->setRow(1);
        if (!wasModified)
            SetModified(false);
        grdArgumentSelectCell(2, grdArgument->Row());
        grdArgument->setUpdatesEnabled(true);
        grdArgument->viewport()->update();
    };
    try {
        for (const TProgramArgRow& row : ArgumentSourceRows()) {
            const int r = ++found;
            grdArgument->setCells(0, r, row.name);
            grdArgument->setCells(1, r, row.type);
            grdArgument->setCells(2, r, row.def);
            grdArgument->setRowCount(grdArgument->RowCount() + 1);
        }
    } catch (...) {
        finish();
        throw;
    }
    finish();
    grdArgument->Save();
}

QVector<TProgramArgRow> TfrmJobProgram::ArgumentRows(bool baseline) const {
    QVector<TProgramArgRow> rows;
    const int count = baseline ? grdArgument->SaveRowCount() : grdArgument->RowCount();
    for (int r = 1; r < count; ++r) {
        if (!baseline) {
            rows.append({grdArgument->Cells(0, r), grdArgument->Cells(1, r), grdArgument->Cells(2, r)});
            continue;
        }
        const QStringList saved = grdArgument->SaveRows(r);
        rows.append({saved.value(0), saved.value(1), saved.value(2)});
    }
    return rows;
}

void TfrmJobProgram::grdArgumentSelectCell(int col, int row) {
    const TJobType type = Type();
    const bool rowsOfUser = type == typEXECUTABLE || (type == typSTORED_PROCEDURE && rdoRemote->isChecked());
    // A declared parameter's data type is the procedure's.
    const bool declared = type == typSTORED_PROCEDURE && !rdoRemote->isChecked() && (col == 0 || col == 2);
    const bool editable = row >= 1 && (rowsOfUser || declared);
    grdArgument->setEditing(editable);
    if (editable && grdArgument->hasFocus())
        grdArgument->setEditorMode(true);
}

void TfrmJobProgram::actArgInsertExecute() {
    InsertArgRow(true);
}

void TfrmJobProgram::actArgDeleteExecute() {
    // The last row stays as the invisible placeholder; it was an argument only
    // when a cell held text.
    const bool changed = DeleteArgRow([this](int row) {
        bool held = false;
        for (int c = 0; c < kGridCols; ++c) {
            held = held || !TrimBlank(grdArgument->Cells(c, row)).isEmpty();
            grdArgument->setCells(c, row, QString());
        }
        return held;
    });
    if (changed)
        SetModified(true);
}

}  // namespace qzo::scheduler
