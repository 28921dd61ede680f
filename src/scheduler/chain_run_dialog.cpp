#include "scheduler/chain_run_dialog.h"

#include "app/base_form.h"
#include "app/db_form.h"
#include "app/message_boxes.h"
#include "controls/input_controls.h"
#include "controls/list_view.h"
#include "controls/string_grid.h"
#include "db/query.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"
#include "scheduler/job_history_sql.h"
#include "scheduler/two_list_chooser.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace qzo::app;

namespace qzo::scheduler {

namespace mb = qzo::platform::mb;
using qzo::controls::TqzGridEditorMode;
using qzo::controls::TqzGridEditStyle;
using qzo::controls::TqzInplaceEditor;
using qzo::controls::TqzStringGrid;

}  // namespace qzo::scheduler

namespace qzo::scheduler {

namespace {

const QString kSucceeded = QStringLiteral("SUCCEEDED");
const QString kFailed = QStringLiteral("FAILED");

}  // namespace

bool IsErrorNumberText(const QString& text) {
    int points = 0, minus = 0;
    for (QChar c : text) {
        if (c == u'.')
            ++points;
        else if (c == u'-')
            ++minus;
        else if (c < u'0' || c > u'9')
            return false;
    }
    return points <= 1 && minus <= 1;
}

TfrmJobRunMsg::TfrmJobRunMsg(TqzForm* owner) : TChainStepDialog(owner, "frmJobRunMsg") {
    auto* layout = new QVBoxLayout(this);

    lblMsg = new QLabel(tr("チェーン「@CHAINNAME」を実行しますか？"), this);
    lblMsg->setObjectName(QStringLiteral("lblMsg"));
    layout->addWidget(lblMsg);

    rdoRunType = new QGroupBox(tr("実行タイプ"), this);
    rdoRunType->setObjectName(QStringLiteral("rdoRunType"));
    auto* types = new QVBoxLayout(rdoRunType);
    rdoRunType0 = new QRadioButton(tr("指定したチェーン・ステップを実行する"), rdoRunType);
    rdoRunType0->setObjectName(QStringLiteral("rdoRunType0"));
    rdoRunType1 = new QRadioButton(tr("チェーンを途中から開始する"), rdoRunType);
    rdoRunType1->setObjectName(QStringLiteral("rdoRunType1"));
    types->addWidget(rdoRunType0);
    types->addWidget(rdoRunType1);
    layout->addWidget(rdoRunType);

    auto* grpJobName = new QGroupBox(tr("作成するジョブ名"), this);
    grpJobName->setObjectName(QStringLiteral("grpJobName"));
    auto* jobRow = new QHBoxLayout(grpJobName);
    txtJobName = new qzo::controls::TqzStrEdit(grpJobName);
    txtJobName->setObjectName(QStringLiteral("txtJobName"));
    jobRow->addWidget(txtJobName);
    layout->addWidget(grpJobName);

    pnlSpecify = MakeStepChooser();
    pnlSpecify->setObjectName(QStringLiteral("pnlSpecify"));
    layout->addWidget(pnlSpecify, 1);

    pnlMiddle = new QWidget(this);
    pnlMiddle->setObjectName(QStringLiteral("pnlMiddle"));
    auto* middle = new QHBoxLayout(pnlMiddle);
    middle->setContentsMargins(0, 0, 0, 0);
    grdSelect = new TqzStringGrid(pnlMiddle);
    grdSelect->setObjectName(QStringLiteral("grdSelect"));
    grdSelect->setColCount(3);
    grdSelect->setFixedCols(0);
    grdSelect->setFixedRows(1);
    grdSelect->setRowCount(2);
    grdSelect->setHeader({tr("ステップ名"), tr("状態"), tr("エラー番号")});
    grdSelect->setColumnWidth(0, 158);
    grdSelect->setColumnWidth(1, 99);
    grdSelect->setColumnWidth(2, 92);
    middle->addWidget(grdSelect, 1);
    auto* side = new QVBoxLayout;
    auto* grpState = new QGroupBox(tr("状態"), pnlMiddle);
    grpState->setObjectName(QStringLiteral("grpState"));
    auto* stateRow = new QHBoxLayout(grpState);
    cmbState = new qzo::controls::TqzComboBox(qzo::controls::TqzComboBox::TStyle::csDropDownList, grpState);
    cmbState->setObjectName(QStringLiteral("cmbState"));
    btnAllState = MakePush(grpState, "btnAllState", tr("一括"));
    stateRow->addWidget(cmbState, 1);
    stateRow->addWidget(btnAllState);
    auto* grpErrNo = new QGroupBox(tr("エラー番号"), pnlMiddle);
    grpErrNo->setObjectName(QStringLiteral("grpErrNo"));
    auto* errRow = new QHBoxLayout(grpErrNo);
    txtErrNo = new qzo::controls::TqzNumEdit(grpErrNo);
    txtErrNo->setObjectName(QStringLiteral("txtErrNo"));
    txtErrNo->setAllowMinus(true);
    btnAllErrNo = MakePush(grpErrNo, "btnAllErrNo", tr("一括"));
    errRow->addWidget(txtErrNo, 1);
    errRow->addWidget(btnAllErrNo);
    side->addWidget(grpState);
    side->addWidget(grpErrNo);
    side->addStretch(1);
    middle->addLayout(side);
    layout->addWidget(pnlMiddle, 1);

    AddButtons(layout);

    L_sStateList = {QString(), kSucceeded, kFailed};
    cmbState->addItems(L_sStateList);
    grdSelect->setGridMode(TqzGridEditorMode::geAccess);
    grdSelect->setEditStyles(1, TqzGridEditStyle::gePickList);
    grdSelect->OnGetPickListitems = [this](int col, int, QStringList& items) {
        if (col == 1)
            items = L_sStateList;
    };
    // States are written in capitals, as the scheduler names them.
    grdSelect->OnShowEditor = [](TqzStringGrid*, int col, int, TqzInplaceEditor* editor) {
        editor->setCharCase(col == 1 ? TqzInplaceEditor::TEditCharCase::ecUpperCase
                                     : TqzInplaceEditor::TEditCharCase::ecNormal);
    };
    grdSelect->OnSelectCell = [this](TqzStringGrid*, int col, int, bool&) { grdSelectSelectCell(col); };
    connect(grdSelect->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid())
                    grdSelectSelectCell(grdSelect->Col());
            });
    SetStepQuery("FROM   ALL_SCHEDULER_CHAIN_STEPS", "AND    CHAIN_NAME  = :NAME");

    connect(rdoRunType0, &QRadioButton::clicked, this, [this] { rdoRunTypeClick(); });
    connect(rdoRunType1, &QRadioButton::clicked, this, [this] { rdoRunTypeClick(); });
    connect(btnAllState, &QPushButton::clicked, this, [this] { btnAllStateClick(); });
    connect(btnAllErrNo, &QPushButton::clicked, this, [this] { btnAllErrNoClick(); });
}

void TfrmJobRunMsg::ShowData() {
    lblMsg->setText(lblMsg->text().replace(QStringLiteral("@CHAINNAME"), L_sChainName));
    SetRunType(0);
    grdSelect->Clear();
    const QStringList steps = ReadSteps(L_sOwnerName, L_sChainName);
    pnlSpecify->SetCandidates(steps);
    grdSelect->setRowCount(1 + int(steps.size()));
    for (int i = 0; i < steps.size(); ++i) {
        grdSelect->setCells(0, i + 1, steps.at(i));
        grdSelect->setCells(1, i + 1, QString());
        grdSelect->setCells(2, i + 1, QString());
    }
    if (!steps.isEmpty())
        grdSelect->setCurrentCell(1, 1);
}

int TfrmJobRunMsg::RunType() const {
    return rdoRunType1->isChecked() ? 1 : 0;
}

void TfrmJobRunMsg::SetRunType(int index) {
    (index == 1 ? rdoRunType1 : rdoRunType0)->setChecked(true);
    rdoRunTypeClick();
}

void TfrmJobRunMsg::rdoRunTypeClick() {
    const bool middle = RunType() == 1;
    pnlSpecify->setVisible(!middle);
    pnlMiddle->setVisible(middle);
}

void TfrmJobRunMsg::grdSelectSelectCell(int col) {
    // The step names are the grid's rows, not values to change.
    const bool editable = col == 1 || col == 2;
    grdSelect->setEditing(editable);
    if (!editable)
        grdSelect->setEditorMode(false);
    else if (grdSelect->hasFocus() && !grdSelect->EditorMode())
        grdSelect->setEditorMode(true);
}

void TfrmJobRunMsg::btnAllStateClick() {
    if (ShowMessageBox(tr("状態の一括変更を行いますか？"), mb::YESNO | mb::ICONQUESTION | mb::DEFBUTTON2) !=
        mb::IDYES)
        return;
    grdSelect->setEditorMode(false);
    for (int r = 1; r < grdSelect->RowCount(); ++r)
        grdSelect->setCells(1, r, cmbState->Text());
}

void TfrmJobRunMsg::btnAllErrNoClick() {
    if (ShowMessageBox(tr("エラー番号の一括変更を行いますか？"),
                       mb::YESNO | mb::ICONQUESTION | mb::DEFBUTTON2) != mb::IDYES)
        return;
    grdSelect->setEditorMode(false);
    for (int r = 1; r < grdSelect->RowCount(); ++r)
        grdSelect->setCells(2, r, txtErrNo->text());
}

void TfrmJobRunMsg::FocusCell(int col, int row) {
    grdSelect->setFocus();
    grdSelect->setCurrentCell(col, row);
}

void TfrmJobRunMsg::btnYesClick() {
    if (RunType() == 1) {
        grdSelect->setEditorMode(false);
        for (int r = 1; r < grdSelect->RowCount(); ++r) {
            const QString state = grdSelect->Cells(1, r);
            if (!state.isEmpty() && state != kSucceeded && state != kFailed) {
                ShowMessageBox(tr("異なる状態が指定されています。"), mb::OK | mb::ICONWARNING);
                FocusCell(1, r);
                return;
            }
            const QString number = grdSelect->Cells(2, r);
            if (!IsErrorNumberText(number)) {
                ShowMessageBox(tr("エラー番号が数値ではありません。"), mb::OK | mb::ICONWARNING);
                FocusCell(2, r);
                return;
            }
            // The run names a failed step with its error as a whole number:
            // refused here, the dialog stays open with what was typed.
            bool whole = false;
            number.trimmed().toInt(&whole);
            if (state == kFailed && !whole) {
                ShowMessageBox(
                    tr("ステップ「%1」のエラー番号には整数を指定してください。").arg(grdSelect->Cells(0, r)),
                    mb::OK | mb::ICONWARNING);
                FocusCell(2, r);
                return;
            }
        }
    }
    done(mb::IDYES);
}

TRunChainOption TfrmJobRunMsg::ChosenRun() const {
    if (RunType() == 1) {
        QList<TStepGridRow> rows;
        for (int r = 1; r < grdSelect->RowCount(); ++r)
            rows << TStepGridRow{grdSelect->Cells(0, r), grdSelect->Cells(1, r), grdSelect->Cells(2, r)};
        return ChainFromMiddle(L_sOwnerName, L_sChainName, txtJobName->text(), rows);
    }
    TRunChainOption o;
    o.sChainSchema = L_sOwnerName;
    o.sChainName = L_sChainName;
    o.sJobName = txtJobName->text();
    o.bSpecify = true;
    for (const QString& step : pnlSpecify->Chosen())
        o.wStepInf << TStepInf{step, QString(), 0};
    return o;
}

}  // namespace qzo::scheduler
