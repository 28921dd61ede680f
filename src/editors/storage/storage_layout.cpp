// The storage frame's controls, built page by page, and their wiring.
#include "app/base_form.h"
#include "controls/input_controls.h"
#include "controls/list_view.h"
#include "controls/string_grid.h"
#include "editors/external/external_frame.h"
#include "editors/storage/storage_frame.h"
#include "editors/storage/storage_frame_parts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScopeGuard>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace qzo::controls;
using namespace qzo::editors::storage_parts;

namespace qzo::editors {

using T = TStorageType;

namespace {

// Paints inactive cells as a plain face without text; every other cell as the
// grid's own delegate does.
class InactiveCellDelegate : public QStyledItemDelegate {
public:
    InactiveCellDelegate(TqzStringGrid* grid, const TfraStorage* frame)
        : QStyledItemDelegate(grid), m_grid(grid), m_frame(frame), m_base(grid->itemDelegate()) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const int row = index.row() + (m_grid->FixedRows() > 0 ? 1 : 0);
        const int col = index.column() + (m_grid->FixedCols() > 0 ? 1 : 0);
        if (!m_frame->IsActiveCell(m_grid, col, row)) {
            painter->fillRect(option.rect, option.palette.color(QPalette::Button));
            return;
        }
        m_base->paint(painter, option, index);
    }

private:
    TqzStringGrid* m_grid;
    const TfraStorage* m_frame;
    QAbstractItemDelegate* m_base;
};

// The labels of one block of segment values; the frame keeps its own block's.
struct SegmentLabels {
    QLabel *pct, *pctFree, *pctFree2, *pctUsed, *pctUsed2, *trnInit, *trnMax, *tbs, *size, *init, *next,
        *pctInc, *pctInc2, *suu, *min, *max, *list, *listG, *bufPool;
};

void AddRow(QGridLayout* g, int row, std::initializer_list<QWidget*> widgets) {
    int col = 0;
    for (QWidget* w : widgets)
        g->addWidget(w, row, col++);
}

// Builds one block of segment values into g; prefix goes between each control's
// kind ("txt", "lbl", "cmb") and its name.
SegmentLabels BuildSegmentBlock(QWidget* parent, QGridLayout* g, const QString& prefix, SegmentControls& b) {
    auto name = [&](const char* kind, const char* rest) {
        return (QString::fromLatin1(kind) + prefix + QString::fromLatin1(rest)).toLatin1();
    };
    auto label = [&](const char* rest, const QString& caption) {
        return MakeLabel(parent, name("lbl", rest).constData(), caption);
    };
    auto num = [&](const char* rest) { return MakeNum(parent, name("txt", rest).constData()); };
    auto combo = [&](const char* rest, const QStringList& items, bool dropDown) {
        return MakeCombo(parent, name("cmb", rest).constData(), items, dropDown);
    };
    SegmentLabels l{};
    l.pct = label("Pct", QStringLiteral("領域用途"));
    l.pctFree = label("PctFree", QStringLiteral("空き"));
    b.pctFree = num("PctFree");
    l.pctFree2 = label("PctFree2", QStringLiteral("%"));
    l.pctUsed = label("PctUsed", QStringLiteral("使用"));
    b.pctUsed = num("PctUsed");
    l.pctUsed2 = label("PctUsed2", QStringLiteral("%"));
    l.trnInit = label("TrnInit", QStringLiteral("トラン数　初期"));
    b.trnInit = num("TrnInit");
    l.trnMax = label("TrnMax", QStringLiteral("最大"));
    b.trnMax = num("TrnMax");
    AddRow(g, 0,
           {l.pct, l.pctFree, b.pctFree, l.pctFree2, l.pctUsed, b.pctUsed, l.pctUsed2, l.trnInit, b.trnInit,
            l.trnMax, b.trnMax});
    l.tbs = label("TBS", QStringLiteral("表領域"));
    b.tbs = combo("TBS", {}, true);
    g->addWidget(l.tbs, 1, 0);
    g->addWidget(b.tbs, 1, 1, 1, 4);
    l.size = label("Size", QStringLiteral("エクステントサイズ"));
    l.init = label("Init", QStringLiteral("初期"));
    b.init = num("Init");
    b.initUnit = combo("Init", Units(), false);
    l.next = label("Next", QStringLiteral("　追加"));
    b.next = num("Next");
    b.nextUnit = combo("Next", Units(), false);
    l.pctInc = label("PctInc", QStringLiteral("増加率"));
    b.pctInc = num("PctInc");
    l.pctInc2 = label("PctInc2", QStringLiteral("%"));
    AddRow(g, 2,
           {l.size, l.init, b.init, b.initUnit, l.next, b.next, b.nextUnit, l.pctInc, b.pctInc, l.pctInc2});
    l.suu = label("Suu", QStringLiteral("エクステント数"));
    l.min = label("Min", QStringLiteral("初期"));
    b.min = num("Min");
    l.max = label("Max", QStringLiteral("　最大"));
    b.max = num("Max");
    AddRow(g, 3, {l.suu, l.min, b.min, l.max, b.max});
    l.list = label("List", QStringLiteral("空きリスト数"));
    b.list = num("List");
    l.listG = label("ListG", QStringLiteral("グループ"));
    b.listG = num("ListG");
    l.bufPool = label("BufPool", QStringLiteral("バッファプール"));
    b.bufPool = combo("BufPool", BufPools(), false);
    AddRow(g, 4, {l.list, b.list, l.listG, b.listG, l.bufPool, b.bufPool});
    return l;
}

// One side of the partition page: the key columns with their buttons above the grid.
void BuildPartitionSide(QSplitter* splitter, bool sub, QWidget*& panel, QWidget*& header, TqzStrEdit*& keys,
                        QToolButton*& field, QToolButton*& ins, QToolButton*& del, TqzStringGrid*& grid) {
    auto named = [sub](const char* main, const char* subName) {
        return QString::fromLatin1(sub ? subName : main);
    };
    panel = new QWidget(splitter);
    panel->setObjectName(named("pnlPartition", "pnlSubPartition"));
    auto* v = new QVBoxLayout(panel);
    v->setContentsMargins(0, 0, 0, 0);
    header = new QWidget(panel);
    header->setObjectName(named("pnlPartitionHeader", "pnlSubPartitionHeader"));
    auto* h = new QHBoxLayout(header);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(MakeLabel(header, sub ? "lblSubPartItem" : "lblPartItem", QStringLiteral(" 項目名")));
    keys = new TqzStrEdit(header);
    keys->setObjectName(named("txtPartItem", "txtSubPartItem"));
    field = MakeButton(header, sub ? "btnSubField" : "btnField", QStringLiteral("項目一覧"), 12);
    ins =
        MakeButton(header, sub ? "btnSubPartIns" : "btnPartIns", QStringLiteral("パーティションの追加"), 39);
    del =
        MakeButton(header, sub ? "btnSubPartDel" : "btnPartDel", QStringLiteral("パーティションの削除"), 40);
    h->addWidget(keys, 1);
    h->addWidget(field);
    h->addWidget(ins);
    h->addWidget(del);
    v->addWidget(header);
    grid = new TqzStringGrid(panel);
    grid->setObjectName(named("grdPartition", "grdSubPartition"));
    v->addWidget(grid, 1);
}

}  // namespace

void TfraStorage::BuildControls() {
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(0, 0, 0, 0);
    BuildTypePanel();
    top->addWidget(pnlStorageType);
    BuildPages();
    top->addWidget(pagStorage, 1);
    BuildDefaultPage();
    BuildTemporaryPage();
    ConnectControls();
}

void TfraStorage::WhenBuilt(TStorageLazyPage page, std::function<void()> edit) {
    if (IsBuilt(page))
        edit();
    else
        m_heldEdits[int(page)].push_back(std::move(edit));
}

QList<QWidget*> TabStops(QWidget* page) {
    QList<QWidget*> stops;
    for (QWidget* w : page->findChildren<QWidget*>())
        if ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && w->window() == page->window())
            stops << w;
    return stops;
}

namespace {

QWidget* LastTabStop(QWidget* page, QWidget* otherwise) {
    const QList<QWidget*> stops = TabStops(page);
    return stops.isEmpty() ? otherwise : stops.last();
}

}  // namespace

void TfraStorage::BuildLazyPage(TStorageLazyPage page) {
    if (IsBuilt(page) || m_building[int(page)])
        return;
    m_building[int(page)] = true;
    const auto done = qScopeGuard([this, page] { m_building[int(page)] = false; });
    QWidget* tab = nullptr;
    // Tab goes through the pages in the order a frame built all at once
    // would give: default, partition, cluster, temporary, external.
    QWidget* after = LastTabStop(tabDefault, cmbStorageType);
    switch (page) {
    case TStorageLazyPage::Partition:
        tab = tabPartition;
        BuildPartitionPage();
        break;
    case TStorageLazyPage::Cluster:
        tab = tabCluster;
        if (IsBuilt(TStorageLazyPage::Partition))
            after = LastTabStop(tabPartition, after);
        BuildClusterPage();
        break;
    case TStorageLazyPage::External:
        tab = tabExternal;
        after = LastTabStop(tabTemporary, after);
        BuildExternalPage();
        break;
    case TStorageLazyPage::Overflow:
        // The group's stops follow the threshold, before any page built since.
        BuildOverflowSegment();
        tab = grpOverFlow.built();
        after = txtPctThreshold;
        break;
    }
    m_built[int(page)] = true;
    if (FOwner)
        FOwner->SetupLateControls(tab);
    for (QWidget* w : TabStops(tab)) {
        QWidget::setTabOrder(after, w);
        after = w;
    }
    // Controls made on a page already shown show with it, as a page built
    // before it was shown would.
    if (tab->isVisible())
        for (QWidget* w : tab->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!w->testAttribute(Qt::WA_WState_ExplicitShowHide))
                w->show();
    if (m_saveTaken)
        SavePage(page);
    std::vector<std::function<void()>> edits;
    edits.swap(m_heldEdits[int(page)]);
    for (const auto& edit : edits)
        edit();
}

void TfraStorage::BuildTypePanel() {
    pnlStorageType = new QWidget(this);
    pnlStorageType->setObjectName(QStringLiteral("pnlStorageType"));
    auto* typeRow = new QHBoxLayout(pnlStorageType);
    QLabel* lblStorageType = MakeLabel(pnlStorageType, "lblStorageType", QStringLiteral("格納方法"));
    cmbStorageType = MakeCombo(pnlStorageType, "cmbStorageType",
                               {StorageTypeCaption(T::ptNormal), QStringLiteral("パーティション"),
                                StorageTypeCaption(T::ptLocal), StorageTypeCaption(T::ptCluster)},
                               false);
    cmbStorageType->setCurrentIndex(0);
    chkCache = MakeCheck(pnlStorageType, "chkCache", QStringLiteral("キャッシュ"));
    chkLogging = MakeCheck(pnlStorageType, "chkLogging", QStringLiteral("REDOに記録"));
    chkLogging->setChecked(true);
    chkRowMovement = MakeCheck(pnlStorageType, "chkRowMovement", QStringLiteral("行移動"));
    chkCompress = MakeCheck(pnlStorageType, "chkCompress", QStringLiteral("圧縮"));
    chkCompress->hide();
    btnHybrid = MakeButton(pnlStorageType, "btnHybrid", QStringLiteral("ハイブリッド"));
    btnBlockChain = MakeButton(pnlStorageType, "btnBlockChain", QStringLiteral("ブロックチェーン"));
    btnHybrid->hide();
    btnBlockChain->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{lblStorageType, cmbStorageType, chkCache, chkLogging,
                                                      chkRowMovement, chkCompress, btnHybrid, btnBlockChain})
        typeRow->addWidget(w);
    typeRow->addStretch();
}

// The pages are chosen in code: the tab bar stays hidden.
void TfraStorage::BuildPages() {
    pagStorage = new QTabWidget(this);
    pagStorage->setObjectName(QStringLiteral("pagStorage"));
    pagStorage->tabBar()->hide();
    auto page = [this](QWidget*& tab, const char* name, const QString& caption) {
        tab = new QWidget(pagStorage);
        tab->setObjectName(QString::fromLatin1(name));
        pagStorage->addTab(tab, caption);
    };
    page(tabDefault, "tabDefault", QStringLiteral("格納領域"));
    page(tabPartition, "tabPartition", QStringLiteral("パーティション"));
    page(tabCluster, "tabCluster", QStringLiteral("クラスタ"));
    page(tabTemporary, "tabTemporary", QString());
    page(tabExternal, "tabExternal", QStringLiteral("外部表"));
}

void TfraStorage::BuildDefaultPage() {
    auto* def = new QGridLayout(tabDefault);
    SegmentControls mainBlock;
    const SegmentLabels l = BuildSegmentBlock(tabDefault, def, QString(), mainBlock);
    // The labels the frame hides with their controls; the others are found by name.
    lblPctUsed = l.pctUsed;
    lblPctUsed2 = l.pctUsed2;
    lblList = l.list;
    lblListG = l.listG;
    lblBufPool = l.bufPool;
    txtPctFree = mainBlock.pctFree;
    txtPctUsed = mainBlock.pctUsed;
    txtTrnInit = mainBlock.trnInit;
    txtTrnMax = mainBlock.trnMax;
    txtInit = mainBlock.init;
    txtNext = mainBlock.next;
    txtMin = mainBlock.min;
    txtMax = mainBlock.max;
    txtPctInc = mainBlock.pctInc;
    txtList = mainBlock.list;
    txtListG = mainBlock.listG;
    cmbTBS = mainBlock.tbs;
    cmbInit = mainBlock.initUnit;
    cmbNext = mainBlock.nextUnit;
    cmbBufPool = mainBlock.bufPool;
    BuildOverflowGroup(def);
}

// The index-organized controls below the segment values: mapping table,
// threshold and the overflow group, all hidden until that kind is chosen.
// Only an index-organized table shows the group, which costs as much as the
// frame's own segment values: it is built when first needed.
void TfraStorage::BuildOverflowGroup(QGridLayout* def) {
    chkMapping = MakeCheck(tabDefault, "chkMapping", QStringLiteral("マッピング表"));
    def->addWidget(chkMapping, 5, 0, 1, 4);
    chkOverFlow = MakeCheck(tabDefault, "chkOverFlow", QStringLiteral("オーバーフロー記憶域あり"));
    lblPctThreshold = MakeLabel(tabDefault, "lblPctThreshold", QStringLiteral("しきい値"));
    txtPctThreshold = MakeNum(tabDefault, "txtPctThreshold");
    txtPctThreshold->setMaxLength(2);
    lblPctThreshold2 = MakeLabel(tabDefault, "lblPctThreshold2", QStringLiteral("%"));
    def->addWidget(chkOverFlow, 6, 0, 1, 4);
    def->addWidget(lblPctThreshold, 6, 4);
    def->addWidget(txtPctThreshold, 6, 5);
    def->addWidget(lblPctThreshold2, 6, 6);
    def->setRowStretch(8, 1);
    for (QWidget* w : std::initializer_list<QWidget*>{chkMapping, chkOverFlow, lblPctThreshold,
                                                      txtPctThreshold, lblPctThreshold2})
        w->hide();
    txtPctThreshold->setEnabled(false);
}

void TfraStorage::BuildOverflowSegment() {
    auto* group = new QGroupBox(QStringLiteral("オーバフロー記憶域"), tabDefault);
    group->setObjectName(QStringLiteral("grpOverFlow"));
    // Shown with the overflow mark, as the kind's page shows them together.
    group->setVisible(!chkOverFlow->isHidden());
    SegmentControls iotBlock;
    BuildSegmentBlock(group, new QGridLayout(group), QStringLiteral("IOT"), iotBlock);
    static_cast<QGridLayout*>(tabDefault->layout())->addWidget(group, 7, 0, 1, 11);
    grpOverFlow.set(group);
    txtIOTPctFree.set(iotBlock.pctFree);
    txtIOTPctUsed.set(iotBlock.pctUsed);
    txtIOTTrnInit.set(iotBlock.trnInit);
    txtIOTTrnMax.set(iotBlock.trnMax);
    txtIOTInit.set(iotBlock.init);
    txtIOTNext.set(iotBlock.next);
    txtIOTMin.set(iotBlock.min);
    txtIOTMax.set(iotBlock.max);
    txtIOTPctInc.set(iotBlock.pctInc);
    txtIOTList.set(iotBlock.list);
    txtIOTListG.set(iotBlock.listG);
    cmbIOTTBS.set(iotBlock.tbs);
    cmbIOTInit.set(iotBlock.initUnit);
    cmbIOTNext.set(iotBlock.nextUnit);
    cmbIOTBufPool.set(iotBlock.bufPool);
    // Disabled until the overflow mark is set (chkOverFlowClick).
    for (QWidget* w : group->findChildren<QWidget*>())
        w->setEnabled(false);
    static_cast<DropDownCombo*>(iotBlock.tbs)->onDropDown = [this] { cmbTBSDropDown(cmbIOTTBS); };
    for (TqzNumEdit* e : group->findChildren<TqzNumEdit*>())
        connect(e, &QLineEdit::textChanged, this, [this] { OnChange(); });
    for (TqzComboBox* c : {iotBlock.tbs, iotBlock.initUnit, iotBlock.nextUnit, iotBlock.bufPool})
        connect(c, &QComboBox::currentTextChanged, this, [this] { OnChange(); });
}

void TfraStorage::BuildPartitionPage() {
    auto* partLayout = new QVBoxLayout(tabPartition);
    partLayout->setContentsMargins(0, 0, 0, 0);
    auto* splitter = new QSplitter(Qt::Vertical, tabPartition);
    splitter->setObjectName(QStringLiteral("splPartition"));
    splPartition.set(splitter);
    partLayout->addWidget(splitter);
    for (const bool sub : {false, true}) {
        QWidget *panel, *header;
        TqzStrEdit* keys;
        QToolButton *field, *ins, *del;
        TqzStringGrid* grid;
        BuildPartitionSide(splitter, sub, panel, header, keys, field, ins, del, grid);
        (sub ? pnlSubPartition : pnlPartition).set(panel);
        (sub ? pnlSubPartitionHeader : pnlPartitionHeader).set(header);
        (sub ? txtSubPartItem : txtPartItem).set(keys);
        (sub ? btnSubField : btnField).set(field);
        (sub ? btnSubPartIns : btnPartIns).set(ins);
        (sub ? btnSubPartDel : btnPartDel).set(del);
        (sub ? grdSubPartition : grdPartition).set(grid);
        connect(keys, &QLineEdit::textChanged, this, [this] { OnChange(); });
        connect(ins, &QToolButton::clicked, this, [this, ins] { btnPartInsClick(ins); });
        connect(del, &QToolButton::clicked, this, [this, del] { btnPartDelClick(del); });
        connect(field, &QToolButton::clicked, this, [this, field] { btnFieldClick(field); });
    }
    pnlSubPartition->hide();
    SetSplitterEnabled(false);

    SetupPartitionGrid(grdPartition,
                       {"パーティション名", "上限値", "PCTFREE", "PCTUSED", "INITRANS", "MAXTRANS",
                        "外部パーティション", "IM列ストア", "表領域", "初期ｻｲｽﾞ", "追加ｻｲｽﾞ", "初期数",
                        "最大数", "増加率", "空きﾘｽﾄ", "空きｸﾞﾙｰﾌﾟ", "ﾊﾞｯﾌｧﾌﾟｰﾙ"},
                       {303, 194, 64, 64, 64, 64, 131, 77, 149, 64, 64, 64, 64, 72, 75, 73, 73},
                       {{6, TqzGridEditStyle::geEllipsis},
                        {7, TqzGridEditStyle::geEllipsis},
                        {8, TqzGridEditStyle::gePickList},
                        {16, TqzGridEditStyle::geDropList}});
    SetupPartitionGrid(grdSubPartition,
                       {"パーティション名", "サブパーティション名", "上限値", "IM列ストア", "表領域"},
                       {140, 167, 114, 76, 153},
                       {{0, TqzGridEditStyle::gePickList},
                        {3, TqzGridEditStyle::geEllipsis},
                        {4, TqzGridEditStyle::gePickList}});
}

void TfraStorage::SetupPartitionGrid(TqzStringGrid* grid, const QStringList& headers,
                                     const QList<int>& widths,
                                     const QList<std::pair<int, TqzGridEditStyle>>& styles) {
    grid->setColCount(int(headers.size()));
    grid->setFixedCols(0);
    grid->setRowCount(2);
    grid->setFixedRows(1);
    grid->setHeader(headers);
    for (int c = 0; c < widths.size(); ++c)
        grid->setColumnWidth(c, widths[c]);
    for (const auto& [col, style] : styles)
        grid->setEditStyles(col, style);
    grid->setGridMode(TqzGridEditorMode::geAccess);
    grid->setEditing(true);
    grid->setItemDelegate(new InactiveCellDelegate(grid, this));
    grid->installEventFilter(this);
    grid->OnGetPickListitems = [this, grid](int c, int r, QStringList& items) {
        grdGetPickListItems(grid, c, r, items);
    };
    grid->OnEditButtonClick = [this](TqzStringGrid* sender) { grdEditButtonClick(sender); };
    grid->OnSetEditText = [this](TqzStringGrid* sender, int c, int r, const QString& value) {
        grdPartitionSetEditText(sender, c, r, value);
    };
    grid->OnBeforeSetEditText = [this](TqzStringGrid* sender, int c, int r, const QString& value) {
        if (sender == grdPartition && c == 0)
            CarryPartitionRename(sender->Cells(0, r), value);
    };
    grid->OnShowEditor = [this](TqzStringGrid* sender, int c, int, TqzInplaceEditor* editor) {
        // Names go in upper case unless the user writes lower-case names.
        const bool nameCell = sender == grdPartition ? c == 0 : c == 0 || c == 1;
        const bool lower = FOwner && FOwner->UseLowerName();
        editor->setCharCase(nameCell && !lower ? TqzInplaceEditor::TEditCharCase::ecUpperCase
                                               : TqzInplaceEditor::TEditCharCase::ecNormal);
        editor->installEventFilter(this);
    };
    connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this, grid] { UpdateCellEditing(grid); });
}

void TfraStorage::BuildClusterPage() {
    auto* clusterLayout = new QVBoxLayout(tabCluster);
    TqzComboBox* cluster = MakeCombo(tabCluster, "cmbCluster", {}, true);
    cmbCluster.set(cluster);
    static_cast<DropDownCombo*>(cluster)->onDropDown = [this] { cmbClusterDropDown(); };
    auto* columns = new TqzListView(tabCluster);
    lstColumn.set(columns);
    columns->setObjectName(QStringLiteral("lstColumn"));
    columns->setHeaderLabels(
        {QStringLiteral("項目名"), QStringLiteral("型"), QStringLiteral("長さ"), QString()});
    columns->setColumnWidth(0, 200);
    columns->setColumnWidth(1, 100);
    columns->setColumnWidth(2, 91);
    columns->setColumnAlignment(2, Qt::AlignRight);
    clusterLayout->addWidget(cluster);
    clusterLayout->addWidget(columns, 1);
    connect(cluster, &QComboBox::currentTextChanged, this, [this] { OnChange(); });
    cluster->installEventFilter(this);
}

void TfraStorage::BuildTemporaryPage() {
    auto* tempLayout = new QVBoxLayout(tabTemporary);
    grpOnCommit = new QGroupBox(QStringLiteral("データ保持期間"), tabTemporary);
    grpOnCommit->setObjectName(QStringLiteral("grpOnCommit"));
    auto* commitLayout = new QVBoxLayout(grpOnCommit);
    rdoTransaction = new TqzRadioButton(QStringLiteral("コミット後にデータ削除"), grpOnCommit);
    rdoTransaction->setObjectName(QStringLiteral("rdoTransaction"));
    rdoSession = new TqzRadioButton(QStringLiteral("セッション終了後にデータ削除"), grpOnCommit);
    rdoSession->setObjectName(QStringLiteral("rdoSession"));
    commitLayout->addWidget(rdoTransaction);
    commitLayout->addWidget(rdoSession);
    tempLayout->addWidget(grpOnCommit);
    tempLayout->addStretch();
}

// The external frame takes its external-table mode from the frame's name.
void TfraStorage::BuildExternalPage() {
    auto* extLayout = new QVBoxLayout(tabExternal);
    auto* external = new TfraExternal(this);
    fraExternal.set(external);
    extLayout->addWidget(external);
}

void TfraStorage::ConnectControls() {
    static_cast<DropDownCombo*>(cmbTBS)->onDropDown = [this] { cmbTBSDropDown(cmbTBS); };
    connect(cmbStorageType, &QComboBox::activated, this, [this] { cmbStorageTypeChange(cmbStorageType); });
    // The number edits are all on the default page (the overflow group and the
    // external page, built later, wire their own).
    for (TqzNumEdit* e : findChildren<TqzNumEdit*>())
        connect(e, &QLineEdit::textChanged, this, [this] { OnChange(); });
    for (TqzComboBox* c : {cmbTBS, cmbInit, cmbNext, cmbBufPool})
        connect(c, &QComboBox::currentTextChanged, this, [this] { OnChange(); });
    for (TqzCheckBox* c : {chkCache, chkLogging, chkRowMovement, chkCompress, chkMapping})
        connect(c, &QCheckBox::clicked, this, [this] { OnChange(); });
    for (TqzRadioButton* r : {rdoTransaction, rdoSession})
        connect(r, &QRadioButton::clicked, this, [this] { OnChange(); });
    connect(chkOverFlow, &QCheckBox::clicked, this, [this] { chkOverFlowClick(); });
    connect(btnHybrid, &QToolButton::clicked, this, [this] { btnHybridClick(); });
    connect(btnBlockChain, &QToolButton::clicked, this, [this] { btnBlockChainClick(); });
    pagStorage->installEventFilter(this);
    // Whatever makes a lazy page the current one builds it, if it is not yet.
    connect(pagStorage, &QTabWidget::currentChanged, this, [this] {
        QWidget* page = pagStorage->currentWidget();
        if (page == tabPartition)
            BuildLazyPage(TStorageLazyPage::Partition);
        else if (page == tabCluster)
            BuildLazyPage(TStorageLazyPage::Cluster);
        else if (page == tabExternal)
            BuildLazyPage(TStorageLazyPage::External);
    });
}

// ---------------------------------------------------------------------------
// The two blocks of segment values as bundles

SegmentControls TfraStorage::Segment(bool iot) const {
    if (iot)
        return {txtIOTPctFree, txtIOTPctUsed, txtIOTTrnInit, txtIOTTrnMax, cmbIOTTBS,
                txtIOTInit,    cmbIOTInit,    txtIOTNext,    cmbIOTNext,   txtIOTMin,
                txtIOTMax,     txtIOTPctInc,  txtIOTList,    txtIOTListG,  cmbIOTBufPool};
    return {txtPctFree, txtPctUsed, txtTrnInit, txtTrnMax, cmbTBS,  txtInit,  cmbInit,   txtNext,
            cmbNext,    txtMin,     txtMax,     txtPctInc, txtList, txtListG, cmbBufPool};
}

}  // namespace qzo::editors
