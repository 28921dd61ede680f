#include "editors/external/location_frame.h"

#include "app/base_form.h"
#include "app/message_boxes.h"
#include "controls/input_controls.h"
#include "controls/string_grid.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QToolBar>
#include <QVBoxLayout>

using namespace qzo::app;

namespace qzo::editors {

using qzo::controls::TqzComboBox;
using qzo::controls::TqzGridEditorMode;
using qzo::controls::TqzGridEditStyle;
using qzo::controls::TqzInplaceEditor;
using qzo::controls::TqzStringGrid;

}  // namespace qzo::editors

namespace qzo::editors {

namespace {

QAction* MakeAction(QWidget* owner, const char* name, const QString& hint, int image) {
    auto* a = new QAction(MainImage(image), hint, owner);
    a->setObjectName(QString::fromLatin1(name));
    a->setToolTip(hint);
    return a;
}

}  // namespace

TfraLocation::TfraLocation(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("fraLocation"));
    L_wActionType = parent && parent->objectName() == QLatin1String("fraExternal")
                        ? TActionType::eEXTERNAL
                        : TActionType::eHYBRIDPARTITION;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);

    pnlTop = new QWidget(this);
    pnlTop->setObjectName(QStringLiteral("pnlTop"));
    auto* top = new QVBoxLayout(pnlTop);
    top->setContentsMargins(0, 0, 0, 0);
    auto* defRow = new QHBoxLayout;
    lblDefDir = new QLabel(tr("デフォルト・ディレクトリ"), pnlTop);
    lblDefDir->setObjectName(QStringLiteral("lblDefDir"));
    cmbDefDir = new TqzComboBox(TqzComboBox::TStyle::csDropDownList, pnlTop);
    cmbDefDir->setObjectName(QStringLiteral("cmbDefDir"));
    cmbDefDir->setCharCase(TqzComboBox::TEditCharCase::ecUpperCase);
    cmbDefDir->setMaxVisibleItems(20);
    defRow->addWidget(lblDefDir);
    defRow->addWidget(cmbDefDir, 1);
    top->addLayout(defRow);
    auto* locRow = new QHBoxLayout;
    lblLocation = new QLabel(tr("場所指定子"), pnlTop);
    lblLocation->setObjectName(QStringLiteral("lblLocation"));
    tlbLocation = new QToolBar(pnlTop);
    tlbLocation->setObjectName(QStringLiteral("tlbLocation"));
    actRowInsert = MakeAction(this, "actRowInsert", tr("行の追加"), 39);
    actRowDelete = MakeAction(this, "actRowDelete", tr("行の削除"), 40);
    actRowUp = MakeAction(this, "actRowUp", tr("上へ移動"), 35);
    actRowDown = MakeAction(this, "actRowDown", tr("下へ移動"), 36);
    const struct {
        QAction* action;
        const char* button;
    } buttons[] = {{actRowInsert, "btnRowInsert"},
                   {actRowDelete, "btnRowDelete"},
                   {actRowUp, "btnRowUp"},
                   {actRowDown, "btnRowDown"}};
    for (const auto& b : buttons) {
        tlbLocation->addAction(b.action);
        if (QWidget* w = tlbLocation->widgetForAction(b.action))
            w->setObjectName(QString::fromLatin1(b.button));
    }
    locRow->addWidget(lblLocation);
    locRow->addStretch(1);
    locRow->addWidget(tlbLocation);
    top->addLayout(locRow);
    layout->addWidget(pnlTop);

    grdLocation = new TqzStringGrid(this);
    grdLocation->setObjectName(QStringLiteral("grdLocation"));
    grdLocation->setColCount(2);
    grdLocation->setRowCount(2);
    grdLocation->setFixedCols(0);
    grdLocation->setFixedRows(1);
    grdLocation->setHeader({tr("ディレクトリ"), tr("指定子")});
    grdLocation->setColumnWidth(0, 139);
    grdLocation->setColumnWidth(1, 144);
    grdLocation->verticalHeader()->setDefaultSectionSize(18);
    grdLocation->setEditing(true);
    grdLocation->setGridMode(TqzGridEditorMode::geAccess);
    grdLocation->setEditStyles(0, TqzGridEditStyle::gePickList);
    layout->addWidget(grdLocation, 1);

    grdLocation->OnGetPickListitems = [this](int col, int, QStringList& items) {
        if (col == 0)
            items = L_sDirList;
    };
    grdLocation->OnShowEditor = [this](TqzStringGrid*, int col, int, TqzInplaceEditor* editor) {
        // Directory names are upper case unless the window keeps lower-case names;
        // file names keep the case typed.
        const TqzForm* owner = OwnerEditor();
        const bool upper = col == 0 && !(owner && owner->UseLowerName());
        editor->setCharCase(upper ? TqzInplaceEditor::TEditCharCase::ecUpperCase
                                  : TqzInplaceEditor::TEditCharCase::ecNormal);
        // Directory names are plain identifiers: no input method in their column.
        editor->setAttribute(Qt::WA_InputMethodEnabled, col != 0);
    };
    grdLocation->OnSetEditText = [this](TqzStringGrid*, int col, int row, const QString& value) {
        grdLocationSetEditText(col, row, value);
    };
    connect(actRowInsert, &QAction::triggered, this, [this] { actRowInsertExecute(); });
    connect(actRowDelete, &QAction::triggered, this, [this] { actRowDeleteExecute(); });
    connect(actRowUp, &QAction::triggered, this, [this] { actRowUpExecute(); });
    connect(actRowDown, &QAction::triggered, this, [this] { actRowDownExecute(); });
    connect(grdLocation->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { UpdateActions(); });

    cmbDefDir->Save();
    grdLocation->Save();
    UpdateActions();
}

TqzForm* TfraLocation::OwnerEditor() const {
    for (QObject* p = parent(); p; p = p->parent())
        if (auto* form = qobject_cast<TqzForm*>(p))
            return form;
    return nullptr;
}

void TfraLocation::SetModified() {
    if (TqzForm* owner = OwnerEditor())
        owner->SetModified(true);
}

void TfraLocation::UpdateActions() {
    actRowUp->setEnabled(actRowUpUpdate());
    actRowDown->setEnabled(actRowDownUpdate());
}

void TfraLocation::prcCreate() {
    const bool hybrid = L_wActionType == TActionType::eHYBRIDPARTITION;
    lblDefDir->setVisible(hybrid);
    cmbDefDir->setVisible(hybrid);
    if (hybrid) {
        cmbDefDir->clear();
        cmbDefDir->addItems(L_sDirList);
        cmbDefDir->setCurrentIndex(cmbDefDir->count() > 0 ? 0 : -1);
    }
    cmbDefDir->Save();
    grdLocation->Save();
}

void TfraLocation::ShowData(const QString& schema, const QString& objName, const GTEXPTInf& exInf) {
    FSchema = schema;
    FObjName = objName;
    qzo::platform::WaitCursor wait;
    const int dir = cmbDefDir->findText(exInf.sDefDir, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (dir >= 0)
        cmbDefDir->setCurrentIndex(dir);
    cmbDefDir->Save();
    grdLocation->Clear();
    grdLocation->setRowCount(int(exInf.wLocationInf.size()) + 2);
    for (int i = 0; i < exInf.wLocationInf.size(); ++i) {
        grdLocation->setCells(0, i + 1, exInf.wLocationInf[i].sDir);
        grdLocation->setCells(1, i + 1, exInf.wLocationInf[i].sLocation);
    }
    const int last = grdLocation->RowCount() - 1;
    grdLocation->setCells(0, last, QString());
    grdLocation->setCells(1, last, QString());
    grdLocation->setCurrentCell(0, 1);
    grdLocation->Save();
    UpdateActions();
}

QList<GTEXPTLocationInf> TfraLocation::Locations() const {
    QList<GTEXPTLocationInf> rows;
    for (int r = 1; r <= grdLocation->RowCount() - 2; ++r)
        rows.append({grdLocation->Cells(0, r), grdLocation->Cells(1, r)});
    return rows;
}

void TfraLocation::GetSource(QStringList& source) const {
    const QList<GTEXPTLocationInf> rows = Locations();
    const int bad = qzo::editors::IncompleteLocation(rows);
    if (bad >= 0) {
        // A directory alone names no file; the server would get ''.
        ShowMessageBox(tr("場所指定子を入力して下さい。"),
                       qzo::platform::mb::OK | qzo::platform::mb::ICONWARNING);
        grdLocation->setCurrentCell(1, bad + 1);
        grdLocation->setFocus();
        qzo::platform::Abort();
    }
    const QString defDir = L_wActionType == TActionType::eHYBRIDPARTITION ? cmbDefDir->Text() : QString();
    const QString line = qzo::editors::LocationClause(L_wActionType, defDir, rows);
    if (!line.isEmpty())
        source << line;
}

bool TfraLocation::IsChanged() const {
    if (L_wActionType == TActionType::eEXTERNAL)
        return grdLocation->IsChanged();
    return cmbDefDir->IsChanged() || grdLocation->IsChanged();
}

void TfraLocation::grdLocationSetEditText(int col, int row, const QString& value) {
    if (row == grdLocation->RowCount() - 1 && !value.isEmpty()) {
        grdLocation->setRowCount(grdLocation->RowCount() + 1);
        UpdateActions();
    }
    if (TqzForm* owner = OwnerEditor())
        owner->SetModified(owner->Modified() || grdLocation->IsChangedCell(col, row));
}

void TfraLocation::actRowInsertExecute() {
    grdLocation->setFocus();
    grdLocation->InsertRow(qMax(1, grdLocation->Row()));
    UpdateActions();
}

void TfraLocation::actRowDeleteExecute() {
    const int row = grdLocation->Row();
    if (row < 1)
        return;
    if (row < grdLocation->RowCount() - 1) {
        grdLocation->DeleteRow(row);
        grdLocation->viewport()->update();
    } else {
        grdLocation->setCells(0, row, QString());
        grdLocation->setCells(1, row, QString());
    }
    SetModified();
    UpdateActions();
}

bool TfraLocation::actRowUpUpdate() const {
    const int row = grdLocation->Row();
    return 1 < row && row < grdLocation->RowCount() - 1;
}

bool TfraLocation::actRowDownUpdate() const {
    const int row = grdLocation->Row();
    return row >= 1 && row < grdLocation->RowCount() - 2;
}

void TfraLocation::actRowUpExecute() {
    if (!actRowUpUpdate())
        return;
    const int row = grdLocation->Row();
    grdLocation->MoveRow(row, row - 1);
    grdLocation->scrollTo(grdLocation->currentIndex());
    SetModified();
    UpdateActions();
}

void TfraLocation::actRowDownExecute() {
    if (!actRowDownUpdate())
        return;
    const int row = grdLocation->Row();
    grdLocation->MoveRow(row, row + 1);
    grdLocation->scrollTo(grdLocation->currentIndex());
    SetModified();
    UpdateActions();
}

}  // namespace qzo::editors
