// The storage frame's controls, built page by page, and their wiring.
#include "app/base_form.h"
#include "controls/input_controls.h"
#include "editors/external/external_frame.h"
#include "editors/storage/storage_frame.h"
#include "editors/storage/storage_frame_parts.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScopeGuard>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace qzo::controls;
using namespace qzo::editors::storage_parts;

namespace qzo::editors {

using T = TStorageType;

namespace {

// The labels of one block of segment values; the frame keeps its own block's.
struct SegmentLabels {
    // The parent widget owns the labels, so these are plain pointers that need no deletion. A
    // caller that has no use for them can drop the whole struct, as BuildOverflowSegment does.
    QLabel *pct, *pctFree, *pctFree2, *pctUsed, *pctUsed2, *trnInit, *trnMax, *tbs, *size, *init, *next,
        *pctInc, *pctInc2, *suu, *min, *max, *list, *listG, *bufPool;
};

// Places the widgets side by side from column 0, one column each, so the position in the list is
// the column. A widget that spans columns has to be added by hand.
void AddRow(QGridLayout* g, int row, std::initializer_list<QWidget*> widgets) {
    int col = 0;
    for (QWidget* w : widgets)
        g->addWidget(w, row, col++);
}

// Builds one block of segment values into g; prefix goes between each control's
// kind ("txt", "lbl", "cmb") and its name.
SegmentLabels BuildSegmentBlock(QWidget* parent, QGridLayout* g, const QString& prefix, SegmentControls& b) {
    // Puts together the object name: "txt", prefix "IOT" and "PctFree" give "txtIOTPctFree", and
    // an empty prefix gives "txtPctFree". The result is a temporary, so a pointer to its data
    // holds only until the end of the statement that uses it.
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
    // This is a free function without tr(), so the captions name the frame's class as their
    // translation context. Controls are created in reading order, as Qt's default tab order
    // follows creation.
    l.pct = label("Pct", QCoreApplication::translate("qzo::editors::TfraStorage", "領域用途"));
    l.pctFree = label("PctFree", QCoreApplication::translate("qzo::editors::TfraStorage", "空き"));
    b.pctFree = num("PctFree");
    l.pctFree2 = label("PctFree2", QStringLiteral("%"));
    l.pctUsed = label("PctUsed", QCoreApplication::translate("qzo::editors::TfraStorage", "使用"));
    b.pctUsed = num("PctUsed");
    l.pctUsed2 = label("PctUsed2", QStringLiteral("%"));
    l.trnInit = label("TrnInit", QCoreApplication::translate("qzo::editors::TfraStorage", "トラン数　初期"));
    b.trnInit = num("TrnInit");
    l.trnMax = label("TrnMax", QCoreApplication::translate("qzo::editors::TfraStorage", "最大"));
    b.trnMax = num("TrnMax");
    // The widest row of the block: eleven widgets fill columns 0 to 10. The overflow group, which
    // is laid out below in the same grid, spans eleven columns to match.
    AddRow(g, 0,
           {l.pct, l.pctFree, b.pctFree, l.pctFree2, l.pctUsed, b.pctUsed, l.pctUsed2, l.trnInit, b.trnInit,
            l.trnMax, b.trnMax});
    l.tbs = label("TBS", QCoreApplication::translate("qzo::editors::TfraStorage", "表領域"));
    b.tbs = combo("TBS", {}, true);
    g->addWidget(l.tbs, 1, 0);
    // Spans columns 1 to 4 so that a long tablespace name has room, which is why this row does not
    // go through AddRow.
    g->addWidget(b.tbs, 1, 1, 1, 4);
    l.size = label("Size", QCoreApplication::translate("qzo::editors::TfraStorage", "エクステントサイズ"));
    l.init = label("Init", QCoreApplication::translate("qzo::editors::TfraStorage", "初期"));
    b.init = num("Init");
    b.initUnit = combo("Init", Units(), false);
    l.next = label("Next", QCoreApplication::translate("qzo::editors::TfraStorage", "　追加"));
    b.next = num("Next");
    b.nextUnit = combo("Next", Units(), false);
    l.pctInc = label("PctInc", QCoreApplication::translate("qzo::editors::TfraStorage", "増加率"));
    b.pctInc = num("PctInc");
    l.pctInc2 = label("PctInc2", QStringLiteral("%"));
    AddRow(g, 2,
           {l.size, l.init, b.init, b.initUnit, l.next, b.next, b.nextUnit, l.pctInc, b.pctInc, l.pctInc2});
    l.suu = label("Suu", QCoreApplication::translate("qzo::editors::TfraStorage", "エクステント数"));
    l.min = label("Min", QCoreApplication::translate("qzo::editors::TfraStorage", "初期"));
    b.min = num("Min");
    l.max = label("Max", QCoreApplication::translate("qzo::editors::TfraStorage", "　最大"));
    b.max = num("Max");
    AddRow(g, 3, {l.suu, l.min, b.min, l.max, b.max});
    l.list = label("List", QCoreApplication::translate("qzo::editors::TfraStorage", "空きリスト数"));
    b.list = num("List");
    l.listG = label("ListG", QCoreApplication::translate("qzo::editors::TfraStorage", "グループ"));
    b.listG = num("ListG");
    l.bufPool = label("BufPool", QCoreApplication::translate("qzo::editors::TfraStorage", "バッファプール"));
    b.bufPool = combo("BufPool", BufPools(), false);
    AddRow(g, 4, {l.list, b.list, l.listG, b.listG, l.bufPool, b.bufPool});
    return l;
}

}  // namespace

// The order matters: the pages must exist before they are filled, and ConnectControls comes last
// because it uses the controls of all the steps before it. The partition, cluster and external
// pages stay empty at this point and are filled by BuildLazyPage.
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

// Runs the edit at once on a built page and otherwise keeps it until BuildLazyPage has finished
// that page, where held edits run in the order they came. An edit made while the page is under
// construction is held as well. Whatever the edit captures must still be valid at that later time.
void TfraStorage::WhenBuilt(TStorageLazyPage page, std::function<void()> edit) {
    if (IsBuilt(page))
        edit();
    else
        m_heldEdits[int(page)].push_back(std::move(edit));
}

// Lists the widgets below the page that Tab can stop at, in the order findChildren gives. Widgets
// with a focus proxy are left out because the proxy takes the focus, and the window test leaves
// out children that live in a window of their own, such as a combo's popup. Hidden and disabled
// widgets are included, since they may become usable later.
QList<QWidget*> TabStops(QWidget* page) {
    QList<QWidget*> stops;
    for (QWidget* w : page->findChildren<QWidget*>())
        if ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && w->window() == page->window())
            stops << w;
    return stops;
}

namespace {

// Gives the point after which a later page's stops are inserted. A page without stops yields the
// fallback, so the chain carries on from the page before it.
QWidget* LastTabStop(QWidget* page, QWidget* otherwise) {
    const QList<QWidget*> stops = TabStops(page);
    return stops.isEmpty() ? otherwise : stops.last();
}

}  // namespace

// Builds one part of the frame once: it creates the controls, publishes them in the frame's own
// members, fits them into the tab order, and then applies the saved state and the held edits.
// Further calls return at once, so callers need not check first.
void TfraStorage::BuildLazyPage(TStorageLazyPage page) {
    if (IsBuilt(page) || m_building[int(page)])
        return;
    // Building a page can lead back here, for instance when the page becomes current meanwhile.
    // The flag stops that inner call from creating the controls twice, and the scope guard clears
    // it on every way out, exceptions included.
    m_building[int(page)] = true;
    const auto done = qScopeGuard([this, page] { m_building[int(page)] = false; });
    QWidget* tab = nullptr;
    // Tab goes through the pages in the order a frame built all at once
    // would give: default, partition, cluster, temporary, external.
    QWidget* after = LastTabStop(tabDefault, cmbStorageType);
    switch (page) {
    case TStorageLazyPage::Partition: {
        tab = tabPartition;
        auto* partition = new TfraStoragePartition(*this, tabPartition);
        auto* layout = new QVBoxLayout(tabPartition);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(partition);
        // The frame's members are set only after the page's constructor has returned, so code run
        // by that constructor cannot reach the page through them.
        fraPartition.set(partition);
        txtPartItem.set(partition->txtPartItem);
        grdPartition.set(partition->grdPartition);
        break;
    }
    case TStorageLazyPage::Cluster: {
        tab = tabCluster;
        // The cluster page follows the partition page if that one exists. If the cluster page was
        // built first, the partition page later inserts itself directly after the default page,
        // which gives the same order in the end.
        if (IsBuilt(TStorageLazyPage::Partition))
            after = LastTabStop(tabPartition, after);
        auto* cluster = new TfraStorageCluster(*this, tabCluster);
        (new QVBoxLayout(tabCluster))->addWidget(cluster);
        fraCluster.set(cluster);
        cmbCluster.set(cluster->cmbCluster);
        break;
    }
    case TStorageLazyPage::External: {
        tab = tabExternal;
        // The temporary page is built with the frame, so its radio buttons are there to follow
        // whichever lazy pages exist.
        after = LastTabStop(tabTemporary, after);
        // The external frame takes its external-table mode from the frame's
        // name: it is made as the frame's child and then laid out on its page.
        auto* external = new TfraExternal(this);
        (new QVBoxLayout(tabExternal))->addWidget(external);
        fraExternal.set(external);
        break;
    }
    case TStorageLazyPage::Overflow:
        // The group's stops follow the threshold, before any page built since.
        BuildOverflowSegment();
        // The group is both the root for the tab order and the widget handed to the owner. It
        // exists only once BuildOverflowSegment has run.
        tab = grpOverFlow.built();
        after = txtPctThreshold;
        break;
    }
    // Set before the steps below, so an edit or owner call that goes through WhenBuilt from here
    // on acts at once and is not queued again.
    m_built[int(page)] = true;
    if (FOwner)
        FOwner->SetupLateControls(tab);
    // Each stop becomes the anchor of the next one, which keeps the page's own order. For stops a,
    // b and c the chain reads after, a, b, c, and whatever followed the anchor before now follows
    // c.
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
    // If the frame's state was saved before this page existed, the page is saved now, with its
    // fresh values. This has to come before the held edits, so that they are not taken into the
    // saved state.
    if (m_saveTaken)
        SavePage(page);
    std::vector<std::function<void()>> edits;
    // The queue is emptied before the edits run, so each runs only once and the list being walked
    // cannot change under the loop.
    edits.swap(m_heldEdits[int(page)]);
    for (const auto& edit : edits)
        edit();
}

// Creates the row above the pages. The four captions are only the starting list, which
// MakeStorageType replaces for tables. Compression and the two table buttons start hidden, and
// cmbStorageTypeChange or ShowKindPage shows them where they apply.
void TfraStorage::BuildTypePanel() {
    pnlStorageType = new QWidget(this);
    pnlStorageType->setObjectName(QStringLiteral("pnlStorageType"));
    auto* typeRow = new QHBoxLayout(pnlStorageType);
    QLabel* lblStorageType = MakeLabel(pnlStorageType, "lblStorageType", tr("格納方法"));
    cmbStorageType = MakeCombo(pnlStorageType, "cmbStorageType",
                               {StorageTypeCaption(T::ptNormal), tr("パーティション"),
                                StorageTypeCaption(T::ptLocal), StorageTypeCaption(T::ptCluster)},
                               false);
    cmbStorageType->setCurrentIndex(0);
    chkCache = MakeCheck(pnlStorageType, "chkCache", tr("キャッシュ"));
    chkLogging = MakeCheck(pnlStorageType, "chkLogging", tr("REDOに記録"));
    // Oracle logs changes to a segment unless told otherwise, so the mark starts set.
    chkLogging->setChecked(true);
    chkRowMovement = MakeCheck(pnlStorageType, "chkRowMovement", tr("行移動"));
    chkCompress = MakeCheck(pnlStorageType, "chkCompress", tr("圧縮"));
    chkCompress->hide();
    btnHybrid = MakeButton(pnlStorageType, "btnHybrid", tr("ハイブリッド"));
    btnBlockChain = MakeButton(pnlStorageType, "btnBlockChain", tr("ブロックチェーン"));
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
    // Takes the member pointer by reference and fills it, so each call below creates a tab and
    // stores it in the frame.
    auto page = [this](QWidget*& tab, const char* name, const QString& caption) {
        tab = new QWidget(pagStorage);
        tab->setObjectName(QString::fromLatin1(name));
        pagStorage->addTab(tab, caption);
    };
    // The first tab added becomes the current one. The signal that builds lazy pages is not
    // connected yet, so nothing is built here.
    page(tabDefault, "tabDefault", tr("格納領域"));
    page(tabPartition, "tabPartition", tr("パーティション"));
    page(tabCluster, "tabCluster", tr("クラスタ"));
    page(tabTemporary, "tabTemporary", QString());
    page(tabExternal, "tabExternal", tr("外部表"));
}

// Builds the frame's own segment block with an empty prefix and copies its controls into the
// members the other methods use. The block takes grid rows 0 to 4, and BuildOverflowGroup
// continues in the same grid from row 5.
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
    chkMapping = MakeCheck(tabDefault, "chkMapping", tr("マッピング表"));
    def->addWidget(chkMapping, 5, 0, 1, 4);
    chkOverFlow = MakeCheck(tabDefault, "chkOverFlow", tr("オーバーフロー記憶域あり"));
    lblPctThreshold = MakeLabel(tabDefault, "lblPctThreshold", tr("しきい値"));
    txtPctThreshold = MakeNum(tabDefault, "txtPctThreshold");
    // Two digits are enough, as Oracle accepts a threshold of at most 50 percent.
    txtPctThreshold->setMaxLength(2);
    lblPctThreshold2 = MakeLabel(tabDefault, "lblPctThreshold2", QStringLiteral("%"));
    def->addWidget(chkOverFlow, 6, 0, 1, 4);
    def->addWidget(lblPctThreshold, 6, 4);
    def->addWidget(txtPctThreshold, 6, 5);
    def->addWidget(lblPctThreshold2, 6, 6);
    // Row 7 stays free for the overflow group. The stretch on row 8 takes the spare height and
    // keeps the rows above together at the top, with or without the group.
    def->setRowStretch(8, 1);
    for (QWidget* w : std::initializer_list<QWidget*>{chkMapping, chkOverFlow, lblPctThreshold,
                                                      txtPctThreshold, lblPctThreshold2})
        w->hide();
    // Matches the unchecked overflow mark; chkOverFlowClick enables the field along with the
    // group's values.
    txtPctThreshold->setEnabled(false);
}

// Makes the overflow group with a second segment block, whose prefix keeps its object names apart
// from the main block's. It runs long after ConnectControls, so it has to connect its own
// controls.
void TfraStorage::BuildOverflowSegment() {
    auto* group = new QGroupBox(tr("オーバフロー記憶域"), tabDefault);
    group->setObjectName(QStringLiteral("grpOverFlow"));
    // Shown with the overflow mark, as the kind's page shows them together.
    group->setVisible(!chkOverFlow->isHidden());
    SegmentControls iotBlock;
    BuildSegmentBlock(group, new QGridLayout(group), QStringLiteral("IOT"), iotBlock);
    // The cast relies on BuildDefaultPage having given this page a grid layout, so the default
    // page must be built first.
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
    // The cast holds only because BuildSegmentBlock asks for a drop-down combo for the tablespace.
    // The handler looks the member up when the list opens, by which time it has been set above.
    static_cast<DropDownCombo*>(iotBlock.tbs)->onDropDown = [this] { cmbTBSDropDown(cmbIOTTBS); };
    for (TqzNumEdit* e : group->findChildren<TqzNumEdit*>())
        connect(e, &QLineEdit::textChanged, this, [this] { OnChange(); });
    for (TqzComboBox* c : {iotBlock.tbs, iotBlock.initUnit, iotBlock.nextUnit, iotBlock.bufPool})
        connect(c, &QComboBox::currentTextChanged, this, [this] { OnChange(); });
}

// The two buttons share a parent, so Qt lets only one be checked at a time. Neither is checked
// here; the choice has to be set elsewhere.
void TfraStorage::BuildTemporaryPage() {
    auto* tempLayout = new QVBoxLayout(tabTemporary);
    grpOnCommit = new QGroupBox(tr("データ保持期間"), tabTemporary);
    grpOnCommit->setObjectName(QStringLiteral("grpOnCommit"));
    auto* commitLayout = new QVBoxLayout(grpOnCommit);
    rdoTransaction = new TqzRadioButton(tr("コミット後にデータ削除"), grpOnCommit);
    rdoTransaction->setObjectName(QStringLiteral("rdoTransaction"));
    rdoSession = new TqzRadioButton(tr("セッション終了後にデータ削除"), grpOnCommit);
    rdoSession->setObjectName(QStringLiteral("rdoSession"));
    commitLayout->addWidget(rdoTransaction);
    commitLayout->addWidget(rdoSession);
    tempLayout->addWidget(grpOnCommit);
    tempLayout->addStretch();
}

void TfraStorage::ConnectControls() {
    static_cast<DropDownCombo*>(cmbTBS)->onDropDown = [this] { cmbTBSDropDown(cmbTBS); };
    // The activated signal comes from a user's choice and not from code that changes the index.
    // Passing the combo as sender marks the call as such, which lets the handler clear the
    // partitions.
    connect(cmbStorageType, &QComboBox::activated, this, [this] { cmbStorageTypeChange(cmbStorageType); });
    // The number edits are all on the default page (the overflow group and the
    // external page, built later, wire their own).
    for (TqzNumEdit* e : findChildren<TqzNumEdit*>())
        connect(e, &QLineEdit::textChanged, this, [this] { OnChange(); });
    // Unlike the clicked signals below, currentTextChanged also fires when code sets the text, so
    // loading values reaches OnChange as well.
    for (TqzComboBox* c : {cmbTBS, cmbInit, cmbNext, cmbBufPool})
        connect(c, &QComboBox::currentTextChanged, this, [this] { OnChange(); });
    for (TqzCheckBox* c : {chkCache, chkLogging, chkRowMovement, chkCompress, chkMapping})
        connect(c, &QCheckBox::clicked, this, [this] { OnChange(); });
    for (TqzRadioButton* r : {rdoTransaction, rdoSession})
        connect(r, &QRadioButton::clicked, this, [this] { OnChange(); });
    // Not in the list of check boxes above, because its handler also enables the overflow controls
    // and sets the modified state itself.
    connect(chkOverFlow, &QCheckBox::clicked, this, [this] { chkOverFlowClick(); });
    connect(btnHybrid, &QToolButton::clicked, this, [this] { btnHybridClick(); });
    connect(btnBlockChain, &QToolButton::clicked, this, [this] { btnBlockChainClick(); });
    pagStorage->installEventFilter(this);
    // Whatever makes a lazy page the current one builds it, if it is not yet.
    connect(pagStorage, &QTabWidget::currentChanged, this, [this] {
        // The default and temporary pages are built with the frame and need nothing here.
        // Returning to a page already built costs only the check in BuildLazyPage.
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
    // The braces fill SegmentControls by position, so both lists must follow the order of its
    // members. Most entries share a type: swapping the minimum and maximum edits would compile and
    // silently exchange their values.
    if (iot)
        return {txtIOTPctFree, txtIOTPctUsed, txtIOTTrnInit, txtIOTTrnMax, cmbIOTTBS,
                txtIOTInit,    cmbIOTInit,    txtIOTNext,    cmbIOTNext,   txtIOTMin,
                txtIOTMax,     txtIOTPctInc,  txtIOTList,    txtIOTListG,  cmbIOTBufPool};
    return {txtPctFree, txtPctUsed, txtTrnInit, txtTrnMax, cmbTBS,  txtInit,  cmbInit,   txtNext,
            cmbNext,    txtMin,     txtMax,     txtPctInc, txtList, txtListG, cmbBufPool};
}

}  // namespace qzo::editors
