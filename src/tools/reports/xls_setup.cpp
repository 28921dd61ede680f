/*
 * Keeps a set of report definition files in step with one shared page of fields and grids. A tab
 * change fills the page from that tab's file, and Definition() gathers the controls again for
 * checking and saving. FChanged decides which commands are enabled and whether leaving a tab or
 * the dialog asks first. m_loading and m_switchGuard keep the program's own filling from counting
 * as edits or tab changes. Prepare has to run between construction and display, as it fills the
 * kind list and loads the first tab.
 */
#include "tools/reports/xls_setup.h"

#include "app/base_form.h"
#include "app/catalog.h"
#include "app/message_boxes.h"
#include "app/qz_registry.h"
#include "app/services.h"
#include "app/startup.h"
#include "app/user_documents.h"
#include "controls/input_controls.h"
#include "controls/list_search.h"
#include "controls/string_grid.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "tools/document_dialog.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace qzo::app;

namespace qzo::tools {

namespace mb = platform::mb;
using controls::TqzStringGrid;

namespace {

// One registry key holds both the dialog's bounds and the column widths of the three grids.
const QString kLayoutKey = kQzRegKey + QStringLiteral("\\GUI\\XLSSETUP");
// Only marked for translation here; tr() looks the text up when the question is asked. The context
// has to match the class name, or the lookup finds nothing.
const char* const kAskSave =
    QT_TRANSLATE_NOOP("qzo::tools::TfrmXLSSetup", "情報が変更されています。保存しますか？");
// Indexed by area like m_grids, so the order must stay the same. The column number is appended to
// form the value name: column 2 of the first detail grid is stored as "BODY12".
const char* const kGridKeys[kReportAreaCount] = {"HEADER", "BODY1", "BODY2"};
enum { rowAdd, rowDelete, rowUp, rowDown };

// Takes every row below the fixed header as it stands, the blank last row included. A grid with
// two filled rows therefore yields three cells.
QList<TReportCell> gridCells(const TqzStringGrid* grid) {
    QList<TReportCell> cells;
    for (int r = grid->FixedRows(); r < grid->RowCount(); ++r)
        cells << TReportCell{grid->Cells(0, r), grid->Cells(1, r), grid->Cells(2, r)};
    return cells;
}

}  // namespace

void TfrmXLSSetup::ShowWindow() {
    // The main window's menu is rebuilt when the dialog goes, also after an error.
    const auto rebuild =
        qScopeGuard([] { RunShowingErrors([] { app::catalog().Get<app::SvcRebuildReportMenu>()(); }); });
    // Declared after the rebuild guard, so it is destroyed first: the menus are rebuilt when the
    // dialog no longer exists.
    TfrmXLSSetup window(qzMain() ? qzMain()->MainWidget() : nullptr);
    window.Prepare();
    platform::execModal(&window);
    // Reads the bounds and column widths from the closed but still living window, so it cannot
    // move past the end of this scope.
    window.SaveLayout();
}

TfrmXLSSetup::TfrmXLSSetup(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("frmXLSSetup"));
    setWindowTitle(tr("レポート定義"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    resize(FitDialogSize(this, QSize(780, 560)));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    tolCmd = AddCommandBar(this, layout);
    auto action = [this](const char* name, const QString& caption, const QString& hint, int image,
                         std::function<void()> handler) {
        return AddCommand(tolCmd, name, caption, hint, image, std::move(handler));
    };
    actOk = action("actOk", tr("登録(&C)"), tr("レポート定義を登録します。"), 28, [this] { actOkExecute(); });
    actAdd = action("actAdd", tr("追加(&A)"), tr("レポートを追加します。"), 3, [this] { actAddExecute(); });
    actDelete = action("actDelete", tr("削除(&D)"), tr("選択中のレポートを削除します。"), 5,
                       [this] { actDeleteExecute(); });
    actRefresh = action("actRefresh", tr("戻す(&R)"), tr("編集前の状態に戻します。"), 16,
                        [this] { actRefreshExecute(); });
    // reject() ends in done(), so leaving this way asks about unsaved changes just like the
    // window's close button.
    actExit = action("actExit", tr("終了(&X)"), tr("編集を中断し画面を閉じます。"), 42, [this] { reject(); });

    tabReport = new QTabBar(this);
    tabReport->setObjectName(QStringLiteral("tabReport"));
    tabReport->setExpanding(false);
    layout->addWidget(tabReport);
    // The tab bar also emits this signal when code adds, removes or selects tabs; such code sets
    // m_switchGuard around the call.
    connect(tabReport, &QTabBar::currentChanged, this, [this](int index) { tabReportChange(index); });

    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("pnlPage"));
    layout->addWidget(page, 1);
    auto* pageLayout = new QVBoxLayout(page);
    auto* fields = new QGridLayout;
    pageLayout->addLayout(fields);
    auto label = [page](const QString& text) { return new QLabel(text, page); };
    txtName = new controls::TqzStrEdit(page);
    txtName->setObjectName(QStringLiteral("txtName"));
    txtXlsFile = new controls::TqzStrEdit(page);
    txtXlsFile->setObjectName(QStringLiteral("txtXlsFile"));
    btnXLSFile = new QToolButton(page);
    btnXLSFile->setObjectName(QStringLiteral("btnXLSFile"));
    btnXLSFile->setText(QStringLiteral("..."));
    txtBodyTop = new controls::TqzNumEdit(page);
    txtBodyTop->setObjectName(QStringLiteral("txtBodyTop"));
    txtBodyCount = new controls::TqzNumEdit(page);
    txtBodyCount->setObjectName(QStringLiteral("txtBodyCount"));
    cmbDataType = new controls::TqzComboBox(controls::TqzComboBox::TStyle::csDropDownList, page);
    cmbDataType->setObjectName(QStringLiteral("cmbDataType"));
    rdoOutputType = new QGroupBox(tr(" 複数データ出力時 "), page);
    rdoOutputType->setObjectName(QStringLiteral("rdoOutputType"));
    auto* outputLayout = new QHBoxLayout(rdoOutputType);
    // The button ids are the output type as the definition stores it: 0 for the first button, 1
    // for the second. Changing the order of the buttons would change the meaning of saved
    // definitions.
    m_outputGroup = new QButtonGroup(this);
    const QString outputs[2] = {tr("別ファイル"), tr("別シート")};
    for (int i = 0; i < 2; ++i) {
        auto* button = new QRadioButton(outputs[i], rdoOutputType);
        button->setObjectName(QStringLiteral("rdoOutputType%1").arg(i));
        m_outputGroup->addButton(button, i);
        outputLayout->addWidget(button);
    }
    fields->addWidget(label(tr("Excel定義名")), 0, 0);
    fields->addWidget(txtName, 0, 1);
    fields->addWidget(label(tr("定義タイプ")), 0, 2);
    fields->addWidget(cmbDataType, 0, 3);
    fields->addWidget(label(tr("フォームファイル")), 1, 0);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(txtXlsFile, 1);
    fileRow->addWidget(btnXLSFile);
    fields->addLayout(fileRow, 1, 1, 1, 3);
    fields->addWidget(label(tr("明細開始位置")), 2, 0);
    fields->addWidget(txtBodyTop, 2, 1);
    fields->addWidget(label(tr("明細行数")), 2, 2);
    fields->addWidget(txtBodyCount, 2, 3);
    fields->addWidget(rdoOutputType, 3, 0, 1, 4);

    // The header area takes the left half, the two detail areas share the right.
    auto* areas = new QHBoxLayout;
    pageLayout->addLayout(areas, 1);
    areas->addWidget(makeGridGroup(raHeader, tr(" 見出部 "), "Header", 156), 1);
    auto* details = new QVBoxLayout;
    areas->addLayout(details, 1);
    details->addWidget(makeGridGroup(raBody1, tr(" 明細部1 "), "Body1", 153), 1);
    details->addWidget(makeGridGroup(raBody2, tr(" 明細部2 "), "Body2", 153), 1);
    grdHeaderCol = m_grids[raHeader];
    grdBodyCol1 = m_grids[raBody1];
    grdBodyCol2 = m_grids[raBody2];

    // Shared by the text fields and the radio buttons. Without the m_loading test, showing a
    // definition would mark it as changed at once.
    auto changed = [this] {
        if (!m_loading)
            setChanged(true);
    };
    // The casts give the list a single element type, which the loop needs to deduce it.
    for (controls::TqzStrEdit* edit : {txtName, txtXlsFile, static_cast<controls::TqzStrEdit*>(txtBodyTop),
                                       static_cast<controls::TqzStrEdit*>(txtBodyCount)})
        connect(edit, &QLineEdit::textChanged, this, changed);
    connect(m_outputGroup, &QButtonGroup::idToggled, this, changed);
    // The kind has its own handler because a new kind also empties the grids. LoadDefinition sets
    // m_loading and calls cmbDataTypeChange itself at the point where that is harmless.
    connect(cmbDataType, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_loading)
            RunShowingErrors([this] { cmbDataTypeChange(); });
    });
    // Ctrl+PgUp / Ctrl+PgDn step through the tabs wherever the focus is, the
    // grids included (their editors would take the keys otherwise).
    for (const auto& [key, step] : {std::pair{QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1},
                                    std::pair{QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1}}) {
        auto* a = new QAction(this);
        a->setShortcut(key);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        // A structured binding cannot be captured by its plain name before C++20, hence the copy
        // into a new capture.
        connect(a, &QAction::triggered, this, [this, step = step] { stepTab(step); });
        addAction(a);
    }
    connect(btnXLSFile, &QToolButton::clicked, this,
            [this] { RunShowingErrors([this] { btnXLSFileClick(); }); });
    updateActions();
}

// Builds one area: a grid whose third column is a pick list, and a bar of four row commands. Grid
// and actions are stored under the area's index, which is how updateActions, rowAction and the
// load and save code reach them.
QWidget* TfrmXLSSetup::makeGridGroup(TReportArea area, const QString& title, const char* prefix,
                                     int itemWidth) {
    auto* group = new QGroupBox(title, this);
    group->setObjectName(QStringLiteral("grp") + QString::fromLatin1(prefix));
    auto* v = new QVBoxLayout(group);
    auto* bar = new QToolBar(group);
    bar->setObjectName(QStringLiteral("tol") + QString::fromLatin1(prefix));
    v->addWidget(bar);
    auto* grid = new TqzStringGrid(group);
    grid->setObjectName(area == raHeader ? QStringLiteral("grdHeaderCol")
                                         : QStringLiteral("grdBodyCol%1").arg(area == raBody1 ? 1 : 2));
    grid->setColCount(3);
    grid->setFixedCols(0);
    grid->setFixedRows(1);
    grid->setEditing(true);
    grid->setGridMode(controls::TqzGridEditorMode::geAccess);
    grid->setEditStyles(2, controls::TqzGridEditStyle::gePickList);
    // The editor takes the handler it finds when it is made: set it first.
    grid->OnGetPickListitems = [this, area](int col, int, QStringList& items) {
        if (col == 2)
            items = ReportItemCaptions(area, kind());
    };
    grid->OnSetEditText = [this](TqzStringGrid* sender, int, int row, const QString& value) {
        gridSetEditText(sender, row, value);
    };
    grid->setHeader({tr("行"), tr("桁"), tr("表示項目")});
    grid->setColumnWidth(0, 50);
    grid->setColumnWidth(1, 50);
    grid->setColumnWidth(2, itemWidth);
    v->addWidget(grid, 1);
    // Stored before the selection signal is connected and the grid is reset, because updateActions
    // looks the grid up here.
    m_grids[area] = grid;

    const QString base = QStringLiteral("act") + QString::fromLatin1(prefix);
    RowActions& actions = m_rowActions[area];
    auto add = [&](const QString& suffix, const QString& caption, int what) {
        auto* a = new QAction(caption, this);
        a->setObjectName(base + suffix);
        bar->addAction(a);
        connect(a, &QAction::triggered, this,
                [this, area, what] { RunShowingErrors([&] { rowAction(area, what); }); });
        return a;
    };
    actions.add = add(QStringLiteral("Add"), tr("追加"), rowAdd);
    actions.del = add(QStringLiteral("Delete"), tr("削除"), rowDelete);
    actions.up = add(QStringLiteral("Up"), tr("上に移動"), rowUp);
    actions.down = add(QStringLiteral("Down"), tr("下に移動"), rowDown);
    // Which row commands apply depends on the current row, so they are worked out again whenever
    // the current cell moves.
    connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { updateActions(); });
    resetGrid(grid);
    return group;
}

QString TfrmXLSSetup::Folder() const {
    return QDir(G_sDataDir).filePath(QStringLiteral("xlsdef"));
}

void TfrmXLSSetup::Prepare() {
    // A combo box selects its first item by itself when it is filled; the flag keeps that from
    // being taken for a choice of the user's.
    m_loading = true;
    cmbDataType->clear();
    for (TqzRepData k : ReportKinds())
        cmbDataType->addItem(RepDataText(k, 0));
    cmbDataType->setCurrentIndex(-1);
    // Stores the empty selection as the saved value, which cmbDataTypeChange compares with to tell
    // whether the kind has really changed.
    cmbDataType->Save();
    m_loading = false;
    LoadLayout();
    RefreshDefinitionList();
}

// With nothing selected the result is -1, which stands for no kind. Code that compares the result
// with a particular kind tests for an empty caption first.
TqzRepData TfrmXLSSetup::kind() const {
    const QString caption = cmbDataType->Text();
    if (caption.isEmpty())
        return TqzRepData(-1);
    return GetRepData(caption, 0);
}

// FChanged is set through here alone, so the enabled state of the commands cannot lag behind it.
void TfrmXLSSetup::setChanged(bool on) {
    FChanged = on;
    updateActions();
}

// Add and Delete both put another definition on the page, so they wait until changes are saved or
// undone. In the grids, row 0 is the header and the last row is the blank one, and neither can be
// edited as a row. With five rows, rows 1 to 3 hold items: row 1 can move down but not up, row 3
// up but not down.
void TfrmXLSSetup::updateActions() {
    const bool selected = tabReport->currentIndex() >= 0;
    actOk->setEnabled(FChanged);
    actAdd->setEnabled(selected && !FChanged);
    actDelete->setEnabled(selected && !FChanged);
    actRefresh->setEnabled(FChanged);
    for (int a = 0; a < kReportAreaCount; ++a) {
        const TqzStringGrid* grid = m_grids[a];
        // The constructor makes the grids one after the other, and a signal from the first can
        // arrive before the others exist.
        if (!grid)
            continue;
        const int row = grid->Row(), last = grid->RowCount() - 1;
        m_rowActions[a].add->setEnabled(row >= 1 && row != last);
        m_rowActions[a].del->setEnabled(row >= 1 && row != last);
        m_rowActions[a].up->setEnabled(row > 1 && row != last);
        m_rowActions[a].down->setEnabled(row >= 1 && row < last - 1);
    }
}

// Leaves the header and one blank row, the smallest state the row commands and gridSetEditText
// expect.
void TfrmXLSSetup::resetGrid(TqzStringGrid* grid) {
    grid->Clear();
    grid->setRowCount(2);
    for (int c = 0; c < 3; ++c)
        grid->setCells(c, 1, QString());
}

// With withoutSelected the shown definition's own tab is left out, so that the check gets just the
// names of the others.
QStringList TfrmXLSSetup::tabNames(bool withoutSelected) const {
    QStringList names;
    for (int i = 0; i < tabReport->count(); ++i)
        if (!withoutSelected || i != tabReport->currentIndex())
            names << tabReport->tabText(i);
    return names;
}

// Moves the tab bar without asking or loading. Callers that want the page to follow call
// LoadDefinition afterwards; going back after a cancelled switch does not need it, as the page
// still holds that definition.
void TfrmXLSSetup::selectTab(int index) {
    m_switchGuard = true;
    tabReport->setCurrentIndex(index);
    m_switchGuard = false;
    // Read back from the bar, because the bar ignores an index it does not have.
    m_shownTab = tabReport->currentIndex();
}

// Leaves m_shownTab as it was, so a call to selectTab has to follow. An empty bar selects the
// first tab added to it, which is one reason for the guard.
void TfrmXLSSetup::fillTabs() {
    m_switchGuard = true;
    while (tabReport->count() > 0)
        tabReport->removeTab(0);
    // The tab text is the file name without its last suffix, so "a.b.def" appears as "a.b".
    // Loading and deleting turn this text back into a file.
    for (const QString& file : ListDataFiles(Folder(), QStringLiteral("*.def")))
        tabReport->addTab(QFileInfo(file).completeBaseName());
    m_switchGuard = false;
}

void TfrmXLSSetup::RefreshDefinitionList() {
    // Taken from the name field, not the tab: after saving under a new name the field already
    // holds it, while the tab still shows the old one. Saving A as B thus selects tab B. A name no
    // longer found gives the first tab.
    const QString shown = tabReport->currentIndex() >= 0 ? txtName->text() : QString();
    fillTabs();
    int select = tabReport->count() > 0 ? 0 : -1;
    for (int i = 0; i < tabReport->count(); ++i)
        if (tabReport->tabText(i).compare(shown, Qt::CaseInsensitive) == 0) {
            select = i;
            break;
        }
    selectTab(select);
    LoadDefinition();
}

// Works in two passes: it empties the page, then fills it if the tab stands for a file. When
// reading throws, the page stays empty and counts as unchanged.
void TfrmXLSSetup::LoadDefinition() {
    m_loading = true;
    // An editor left open would hand its text to the definition shown next.
    for (TqzStringGrid* grid : m_grids)
        grid->setEditorMode(false);
    txtName->setText(QString());
    txtXlsFile->setText(QString());
    txtBodyTop->setValueInt(0);
    txtBodyTop->setText(QString());
    txtBodyCount->setText(QString());
    m_outputGroup->button(0)->setChecked(true);
    cmbDataType->setCurrentIndex(-1);
    m_loading = false;
    // Called by hand, since m_loading held the combo box's signal back. It brings the saved kind
    // to empty, so that the kind loaded next is seen as a change.
    cmbDataTypeChange();
    for (TqzStringGrid* grid : m_grids)
        resetGrid(grid);
    // Emptying the page is no change of the user's, also when the file then
    // cannot be read.
    const auto unchanged = qScopeGuard([this] {
        // The saved value is the name the definition was loaded under; SaveDefinition passes it on
        // as the old name. For a new report it is empty.
        txtName->Save();
        setChanged(false);
    });

    const int index = tabReport->currentIndex();
    // A tab without text is a new report from actAddExecute: there is no file to read, and the
    // emptied page is what it should show.
    if (index >= 0 && !tabReport->tabText(index).isEmpty()) {
        const QString name = tabReport->tabText(index);
        // Read before m_loading is set again, so that an exception cannot leave the flag on and
        // later edits unnoticed.
        const TReportDefinition d = ReadReportDefinition(ReportDefinitionFile(Folder(), name), name);
        m_loading = true;
        txtName->setText(d.name);
        txtXlsFile->setText(d.xlsFile);
        txtBodyTop->setValueInt(d.bodyTop);
        txtBodyCount->setValueInt(d.bodyCount);
        // The group returns null for an id it does not have; the first button, checked during the
        // emptying, then stays checked.
        if (QAbstractButton* button = m_outputGroup->button(d.outputType))
            button->setChecked(true);
        // A kind the list does not offer (an index definition) selects nothing.
        cmbDataType->setCurrentIndex(cmbDataType->findText(d.kindCaption));
        m_loading = false;
        // Has to come before the rows are filled, because it empties all three grids when the kind
        // differs from the saved one.
        cmbDataTypeChange();
        for (int a = 0; a < kReportAreaCount; ++a) {
            TqzStringGrid* grid = m_grids[a];
            const QList<TReportCell>& cells = d.cells[a];
            // All rows first: a grid that grows under its open editor stores the
            // editor's text, which must not land on a cell already loaded.
            grid->setRowCount(grid->FixedRows() + int(cells.size()) + 1);
            for (int i = 0; i < cells.size(); ++i) {
                const int row = grid->FixedRows() + i;
                grid->setCells(0, row, cells[i].row);
                grid->setCells(1, row, cells[i].col);
                grid->setCells(2, row, cells[i].item);
            }
            const int last = grid->RowCount() - 1;
            for (int c = 0; c < 3; ++c)
                grid->setCells(c, last, QString());
            grid->setCurrentCell(0, 1);
        }
    }
    // An editor still open shows what its cell holds now, not what it was
    // opened with.
    for (TqzStringGrid* grid : m_grids)
        if (grid->EditorMode())
            grid->InplaceEditor()->setText(grid->Cells(grid->Col(), grid->Row()));
    // Set here too, because cmbDataTypeChange returns early when the kind equals the saved one and
    // then leaves this box as it was.
    rdoOutputType->setEnabled(!cmbDataType->Text().isEmpty() && kind() != rtObject);
}

// The combo box's saved value is the kind the grids were last emptied for. Picking the same kind
// again returns at once and keeps the rows; a different one discards the rows of all three grids
// without asking.
void TfrmXLSSetup::cmbDataTypeChange() {
    if (cmbDataType->Text() == cmbDataType->SaveValue())
        return;
    setChanged(true);
    // The item sets differ between kinds: what the grids hold would not fit.
    for (TqzStringGrid* grid : m_grids)
        resetGrid(grid);
    cmbDataType->Save();
    // A name is suggested only into an empty field, so a name the user typed or the file gave is
    // kept. All tab names are passed along, the current tab's too.
    if (!cmbDataType->Text().isEmpty() && txtName->IsNull())
        txtName->setText(SuggestReportName(cmbDataType->Text(), tabNames(false)));
    rdoOutputType->setEnabled(!cmbDataType->Text().isEmpty() && kind() != rtObject);
}

// Runs for values entered in a grid. With four rows, text in row 3 adds row 4 as the new blank
// one. Spaces alone add no row but still count as a change.
void TfrmXLSSetup::gridSetEditText(TqzStringGrid* grid, int row, const QString& value) {
    if (m_loading)
        return;
    // One empty row always stays at the end.
    if (row == grid->RowCount() - 1 && !value.trimmed().isEmpty())
        grid->setRowCount(grid->RowCount() + 1);
    setChanged(true);
}

// Tests the same row limits as updateActions, so a command that arrives with an unsuitable row
// does nothing and leaves the definition unchanged.
void TfrmXLSSetup::rowAction(TReportArea area, int what) {
    TqzStringGrid* grid = m_grids[area];
    const int row = grid->Row(), last = grid->RowCount() - 1, col = grid->Col();
    switch (what) {
    case rowAdd:
        if (row < 1 || row == last)
            return;
        grid->InsertRow(row);
        // Puts the current cell at the insert position in the column it was in, so the user can go
        // on typing there.
        grid->setCurrentCell(col, row);
        break;
    case rowDelete:
        if (row < 1 || row == last)
            return;
        grid->DeleteRow(row);
        break;
    case rowUp:
        if (row <= 1 || row == last)
            return;
        grid->MoveRow(row, row - 1);
        break;
    case rowDown:
        // The row above the blank one may not move down, or the blank row would end up between
        // items. With last = 4, row 3 stops here.
        if (row < 1 || row >= last - 1)
            return;
        grid->MoveRow(row, row + 1);
        break;
    }
    grid->scrollTo(grid->currentIndex());
    // Also refreshes the row commands: after a deletion the row count differs even if the current
    // row number is the same.
    setChanged(true);
}

// Reads the controls only. A value still in an open editor may not be in its cell yet, so the
// paths that save commit the active control first.
TReportDefinition TfrmXLSSetup::Definition() const {
    TReportDefinition d;
    d.name = txtName->text();
    d.xlsFile = txtXlsFile->text();
    d.bodyTop = txtBodyTop->ValueInt();
    d.bodyCount = txtBodyCount->ValueInt();
    // checkedId() is -1 when no button is checked; that is stored as 0, the first choice.
    d.outputType = qMax(0, m_outputGroup->checkedId());
    d.kindCaption = cmbDataType->Text();
    for (int a = 0; a < kReportAreaCount; ++a)
        d.cells[a] = gridCells(m_grids[a]);
    return d;
}

void TfrmXLSSetup::focusFault(const TReportFault& fault) {
    switch (fault.field) {
    case TReportField::Kind: cmbDataType->setFocus(); break;
    case TReportField::Name: txtName->setFocus(); break;
    case TReportField::BodyTop: txtBodyTop->setFocus(); break;
    case TReportField::BodyCount: txtBodyCount->setFocus(); break;
    case TReportField::Grid: {
        TqzStringGrid* grid = m_grids[fault.area];
        grid->setFocus();
        // The fault counts rows from the first data row, so index 0 is grid row 1.
        grid->setCurrentCell(fault.column, grid->FixedRows() + fault.index);
        break;
    }
    case TReportField::None: break;
    }
}

// There is no result to test: SaveDefinition relies on Abort not returning, so that nothing is
// written after a fault. The focus moves after the message box has closed, to the field that needs
// correcting.
void TfrmXLSSetup::CheckDefinition() {
    const TReportFault fault = CheckReportDefinition(Definition(), tabNames(true));
    if (fault.field == TReportField::None)
        return;
    ShowMessageBox(fault.message, mb::OK | mb::ICONWARNING);
    focusFault(fault);
    platform::Abort();
}

void TfrmXLSSetup::SaveDefinition() {
    CheckDefinition();
    const TReportDefinition d = Definition();
    // The third argument is the name the definition was loaded under, which is how a rename is
    // recognised. The saved name is renewed just after, so a second save does not count as another
    // rename.
    const QString failure = SaveReportDefinition(Folder(), d, txtName->SaveValue());
    txtName->Save();
    setChanged(false);
    // Saved under the new name; the old one's file stays, and the tabs rebuilt
    // next show both.
    if (!failure.isEmpty())
        ShowMessageBox(failure, mb::OK | mb::ICONERROR);
}

void TfrmXLSSetup::actOkExecute() {
    // Comes before the test of FChanged, because committing a value may be what sets it.
    controls::CommitActiveControl();
    if (!FChanged)
        return;
    SaveDefinition();
    RefreshDefinitionList();
}

void TfrmXLSSetup::actAddExecute() {
    // A value still in a grid's editor is the shown definition's change: it
    // stays there, unsaved, rather than going with the page the new tab empties.
    controls::CommitActiveControl();
    if (tabReport->currentIndex() < 0 || FChanged)
        return;
    m_switchGuard = true;
    // The empty text marks the tab as having no file yet. LoadDefinition then only empties the
    // page.
    const int index = tabReport->addTab(QString());
    m_switchGuard = false;
    selectTab(index);
    LoadDefinition();
    // LoadDefinition ends by clearing the flag, so it is set afterwards. This enables saving for
    // the new report and makes leaving it ask first.
    setChanged(true);
    txtName->setFocus();
}

void TfrmXLSSetup::actDeleteExecute() {
    controls::CommitActiveControl();
    if (tabReport->currentIndex() < 0 || FChanged)
        return;
    // The second button, No, is the default, so pressing Enter by habit deletes nothing.
    if (ShowMessageBox(tr("このExcel定義を削除しますか？"), mb::YESNO | mb::ICONQUESTION | mb::DEFBUTTON2) !=
        mb::IDYES)
        return;
    // The tab text names the file on disk, whatever the name field holds.
    const QString name = tabReport->tabText(tabReport->currentIndex());
    const QString failure = name.isEmpty() ? QString() : RemoveReportDefinition(Folder(), name);
    // The tabs show what the folder holds, also when the file stayed.
    selectTab(0);
    // The name field still holds the deleted name. If the file is gone the first tab is chosen; if
    // it stayed, its tab is shown again.
    RefreshDefinitionList();
    if (!failure.isEmpty())
        ShowMessageBox(failure, mb::OK | mb::ICONERROR);
}

void TfrmXLSSetup::actRefreshExecute() {
    if (!FChanged)
        return;
    if (ShowMessageBox(tr("全ての変更を取り消しますか？"), mb::YESNO | mb::ICONQUESTION) != mb::IDYES)
        return;
    const int position = tabReport->currentIndex();
    fillTabs();
    // The position is kept by number, not by name. With three files and a new report at position
    // 3, the rebuilt bar has three tabs, so position 3 is out of range and the first is shown.
    selectTab(position >= 0 && position < tabReport->count() ? position : (tabReport->count() > 0 ? 0 : -1));
    LoadDefinition();
}

// The bar has already moved when this runs, while the page still holds the definition of
// m_shownTab. Cancel therefore moves the bar back; No falls through and loads the new tab over the
// changes.
void TfrmXLSSetup::tabReportChange(int index) {
    if (m_switchGuard)
        return;
    RunShowingErrors([&] {
        // A tab takes no focus: a value still in a grid's editor belongs to
        // the definition being left, and counts as its change.
        controls::CommitActiveControl();
        if (FChanged) {
            const int answer = ShowMessageBox(tr(kAskSave), mb::YESNOCANCEL | mb::ICONQUESTION);
            if (answer == mb::IDCANCEL) {
                selectTab(m_shownTab);
                return;
            }
            if (answer == mb::IDYES) {
                // Saving rebuilds the tabs with the saved definition shown; the
                // user chooses the other tab again.
                selectTab(m_shownTab);
                // The bar is already back on the edited tab, so if the check aborts, the faulty
                // field is focused under its own tab.
                SaveDefinition();
                RefreshDefinitionList();
                return;
            }
        }
        m_shownTab = index;
        LoadDefinition();
    });
}

void TfrmXLSSetup::btnXLSFileClick() {
    QFileDialog dialog(this, tr("フォームファイルの選択"), Folder());
    dialog.setObjectName(QStringLiteral("dlgXLSFile"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Form files are the workbook packages the report writers read.
    dialog.setNameFilters({tr("Excelファイル(*.xlsx)"), tr("Excel ファイル マクロ有効(*.xlsm)")});
    dialog.setDefaultSuffix(QStringLiteral("xlsx"));
    // Only the file name is passed, so the dialog stays in the definition folder even if the field
    // holds a path elsewhere.
    dialog.selectFile(QFileInfo(txtXlsFile->text()).fileName());
    if (platform::execModal(&dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    txtXlsFile->setText(QDir::toNativeSeparators(dialog.selectedFiles().first()));
}

// All ways of closing the dialog meet here. If the question does not end in permission to close,
// the function returns without calling the base class and the dialog stays open.
void TfrmXLSSetup::done(int result) {
    controls::CommitActiveControl();
    bool saved = false;
    if (FChanged && !MayCloseAfterAsking(
                        tr(kAskSave), [this] { SaveDefinition(); }, &saved))
        return;
    // A save made while closing reports Accepted, even if the user left through Exit.
    QDialog::done(saved ? int(QDialog::Accepted) : result);
}

// Does not wrap around: from tab 0 a step of -1 gives -1 and is ignored. The tab is set without
// the guard, so tabReportChange asks about changes as it does after a click.
void TfrmXLSSetup::stepTab(int step) {
    const int target = tabReport->currentIndex() + step;
    if (target >= 0 && target < tabReport->count())
        tabReport->setCurrentIndex(target);
    // After loading, which shows the grids' editors.
    tabReport->setFocus();
}

void TfrmXLSSetup::LoadLayout() {
    TqzRegistry& reg = qzRegistry();
    // With nothing stored yet, the sizes set by the constructor stay.
    if (!reg.KeyExists(kLayoutKey))
        return;
    LoadDialogBounds(this, kLayoutKey);
    if (!reg.OpenKey(kLayoutKey, false))
        return;
    for (int a = 0; a < kReportAreaCount; ++a)
        for (int c = 0; c < 3; ++c)
            m_grids[a]->setColumnWidth(c,
                                       reg.GetInteger(QString::fromLatin1(kGridKeys[a]) + QString::number(c),
                                                      m_grids[a]->columnWidth(c)));
    reg.CloseKey();
}

void TfrmXLSSetup::SaveLayout() {
    SaveDialogBounds(this, kLayoutKey);
    TqzRegistry& reg = qzRegistry();
    // Column widths are not worth an error while closing: a failed write drops the remaining ones,
    // and the key is closed either way.
    try {
        if (reg.OpenKey(kLayoutKey, true))
            for (int a = 0; a < kReportAreaCount; ++a)
                for (int c = 0; c < 3; ++c)
                    reg.WriteInteger(QString::fromLatin1(kGridKeys[a]) + QString::number(c),
                                     m_grids[a]->columnWidth(c));
    } catch (...) {
    }
    reg.CloseKey();
}

}  // namespace qzo::tools
