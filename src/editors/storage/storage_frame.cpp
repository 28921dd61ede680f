#include "editors/storage/storage_frame.h"

#include "app/base_form.h"
#include "app/db_probes.h"
#include "app/message_boxes.h"
#include "app/object_types.h"
#include "app/options.h"
#include "app/size_text.h"
#include "app/text_services.h"
#include "connection/client_info.h"
#include "connection/connection_sql.h"
#include "connection/object_window.h"
#include "controls/input_controls.h"
#include "controls/list_view.h"
#include "controls/size_edit.h"
#include "controls/string_grid.h"
#include "db/query.h"
#include "db/query_closer.h"
#include "editors/common/field_list.h"
#include "editors/external/external_frame.h"
#include "editors/storage/blockchain_dialog.h"
#include "editors/storage/external_partition_dialog.h"
#include "editors/storage/hybrid_partition_dialog.h"
#include "editors/storage/inmemory_dialog.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace qzo::controls;
using namespace qzo::editors;
using T = TStorageType;
namespace mb = qzo::platform::mb;

bool TableCompiling = false;

namespace {

const QStringList kUnits{"TB", "GB", "MB", "KB", "B"};
const QStringList kBufPools{"KEEP", "RECYCLE", "DEFAULT"};
const QString kUsed = QStringLiteral("使用");
const QString kUnused = QStringLiteral("未使用");

// A combo box that fills its list when it drops down.
class DropDownCombo : public TqzComboBox {
public:
    using TqzComboBox::TqzComboBox;
    std::function<void()> onDropDown;
    void showPopup() override {
        if (onDropDown)
            onDropDown();
        TqzComboBox::showPopup();
    }
};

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

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption) {
    auto* l = new QLabel(caption, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

TqzNumEdit* MakeNum(QWidget* parent, const char* name) {
    auto* e = new TqzNumEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    return e;
}

TqzComboBox* MakeCombo(QWidget* parent, const char* name, const QStringList& items, bool dropDown) {
    auto* c = new DropDownCombo(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setCharCase(TqzComboBox::TEditCharCase::ecUpperCase);
    c->setDropDownList(!dropDown);
    c->addItems(items);
    c->setCurrentIndex(-1);
    return c;
}

TqzCheckBox* MakeCheck(QWidget* parent, const char* name, const QString& caption) {
    auto* c = new TqzCheckBox(caption, parent);
    c->setObjectName(QString::fromLatin1(name));
    return c;
}

// A button with its hint, showing its picture of the main image list (its text
// where there is none).
QToolButton* MakeButton(QWidget* parent, const char* name, const QString& hint, int image = -1) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(hint);
    b->setText(hint);
    if (TqzMainServices* main = image >= 0 ? qzMain() : nullptr)
        b->setIcon(main->Image(image));
    return b;
}

void SelectItem(TqzComboBox* combo, const QString& text) {
    combo->setCurrentIndex(combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

QVariant FieldVariant(qzo::db::Field& f) {
    return f.IsNull() ? QVariant() : QVariant(f.AsString());
}

int LoadPos(const TqzStringGrid* grid, int row) {
    const QVariant v = grid->Objects(0, row);
    return v.isValid() ? v.toInt() : 0;
}

void ClearRowObjects(TqzStringGrid* grid, int row) {
    for (int c = 0; c < grid->ColCount(); ++c)
        grid->setObjects(c, row, QVariant());
}

}  // namespace

// ---------------------------------------------------------------------------
// Construction and set-up

TfraStorage::TfraStorage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("fraStorage"));
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* form = qobject_cast<TqzForm*>(w)) {
            FOwner = form;
            break;
        }
    BuildControls();

    auto makeQuery = [this] {
        auto* q = new TqzFormQuery(this);
        q->SetParamCreate(true);
        return q;
    };
    qryPartHeader = makeQuery();
    qryPartition = makeQuery();
    qrySubPartition = makeQuery();
    qryExternalHybrid = makeQuery();
    qryPartItem = makeQuery();
    qrySubPartItem = makeQuery();
    qryColumn = makeQuery();
    qryIdxPart = makeQuery();
    qryIOTOverFlowTBS = makeQuery();
    qryIOTType = makeQuery();
    qryBlockChain = makeQuery();
    qryInMemory = makeQuery();
    qryLenSem = new TqzFormQuery(this);
    qryExec = makeQuery();

    pagStorage->setCurrentWidget(tabDefault);
    prcInitEXPTObjInf(L_wEXPTObjInf);
    prcInitEXPTObjInf(L_wHYPTObjInf);
    prcInitBCTObjInf(L_wBCTObjInf);

    OnExternalPartitionDialog = [this](qzo::editors::GTEXPTInf& inf) {
        ::GTEXPTInf work = FromExternalInf(inf);
        if (!TfrmExternalPartition::ShowWindow(FOwner, FSchema, FObjectName, work))
            return false;
        inf = ToExternalInf(work);
        return true;
    };
    OnInMemoryDialog = [this](const QString& ptName, const QString& subPtName, GTIMPTInf& inf) {
        return TfrmInmemory::ShowWindow(FOwner, FObjType, FSchema, FObjectName, ptName, subPtName,
                                        FOwner && FOwner->IsNew(), inf);
    };
    ExternalPartitionScript = [this](const qzo::editors::GTEXPTInf& inf, QStringList& lines) {
        DefaultExternalPartitionScript(inf, lines);
    };
}

TfraStorage::~TfraStorage() {
    for (TqzFormQuery* q : {qryPartHeader, qryPartition, qrySubPartition, qryExternalHybrid, qryPartItem,
                            qrySubPartItem, qryColumn, qryIdxPart, qryIOTOverFlowTBS, qryIOTType,
                            qryBlockChain, qryInMemory, qryLenSem, qryExec})
        delete q;
}

void TfraStorage::BuildControls() {
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(0, 0, 0, 0);

    // ---- the storage-type panel
    pnlStorageType = new QWidget(this);
    pnlStorageType->setObjectName(QStringLiteral("pnlStorageType"));
    auto* typeRow = new QHBoxLayout(pnlStorageType);
    lblStorageType = MakeLabel(pnlStorageType, "lblStorageType", QStringLiteral("格納方法"));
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
    top->addWidget(pnlStorageType);

    // ---- the pages, chosen in code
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
    top->addWidget(pagStorage, 1);

    // ---- default page
    auto* def = new QGridLayout(tabDefault);
    // One block of storage values; the overflow group repeats it with "IOT" names.
    struct Block {
        TqzNumEdit *pctFree, *pctUsed, *trnInit, *trnMax, *init, *next, *min, *max, *pctInc, *list, *listG;
        TqzComboBox *tbs, *initUnit, *nextUnit, *bufPool;
    };
    auto block = [&](QWidget* parent, QGridLayout* g, const QString& p, Block& b, bool main) {
        auto name = [&](const char* prefix, const char* rest) {
            return (QString::fromLatin1(prefix) + p + QString::fromLatin1(rest)).toLatin1();
        };
        auto label = [&](const char* rest, const QString& caption) {
            QLabel* l = MakeLabel(parent, name("lbl", rest).constData(), caption);
            return l;
        };
        QLabel* lPct = label("Pct", QStringLiteral("領域用途"));
        QLabel* lFree = label("PctFree", QStringLiteral("空き"));
        b.pctFree = MakeNum(parent, name("txt", "PctFree").constData());
        QLabel* lFree2 = label("PctFree2", QStringLiteral("%"));
        QLabel* lUsed = label("PctUsed", QStringLiteral("使用"));
        b.pctUsed = MakeNum(parent, name("txt", "PctUsed").constData());
        QLabel* lUsed2 = label("PctUsed2", QStringLiteral("%"));
        QLabel* lTrnInit = label("TrnInit", QStringLiteral("トラン数　初期"));
        b.trnInit = MakeNum(parent, name("txt", "TrnInit").constData());
        QLabel* lTrnMax = label("TrnMax", QStringLiteral("最大"));
        b.trnMax = MakeNum(parent, name("txt", "TrnMax").constData());
        int col = 0;
        for (QWidget* w : std::initializer_list<QWidget*>{lPct, lFree, b.pctFree, lFree2, lUsed, b.pctUsed,
                                                          lUsed2, lTrnInit, b.trnInit, lTrnMax, b.trnMax})
            g->addWidget(w, 0, col++);
        QLabel* lTBS = label("TBS", QStringLiteral("表領域"));
        b.tbs = MakeCombo(parent, name("cmb", "TBS").constData(), {}, true);
        g->addWidget(lTBS, 1, 0);
        g->addWidget(b.tbs, 1, 1, 1, 4);
        QLabel* lSize = label("Size", QStringLiteral("エクステントサイズ"));
        QLabel* lInit = label("Init", QStringLiteral("初期"));
        b.init = MakeNum(parent, name("txt", "Init").constData());
        b.initUnit = MakeCombo(parent, name("cmb", "Init").constData(), kUnits, false);
        QLabel* lNext = label("Next", QStringLiteral("　追加"));
        b.next = MakeNum(parent, name("txt", "Next").constData());
        b.nextUnit = MakeCombo(parent, name("cmb", "Next").constData(), kUnits, false);
        QLabel* lPctInc = label("PctInc", QStringLiteral("増加率"));
        b.pctInc = MakeNum(parent, name("txt", "PctInc").constData());
        QLabel* lPctInc2 = label("PctInc2", QStringLiteral("%"));
        col = 0;
        for (QWidget* w : std::initializer_list<QWidget*>{lSize, lInit, b.init, b.initUnit, lNext, b.next,
                                                          b.nextUnit, lPctInc, b.pctInc, lPctInc2})
            g->addWidget(w, 2, col++);
        QLabel* lSuu = label("Suu", QStringLiteral("エクステント数"));
        QLabel* lMin = label("Min", QStringLiteral("初期"));
        b.min = MakeNum(parent, name("txt", "Min").constData());
        QLabel* lMax = label("Max", QStringLiteral("　最大"));
        b.max = MakeNum(parent, name("txt", "Max").constData());
        col = 0;
        for (QWidget* w : std::initializer_list<QWidget*>{lSuu, lMin, b.min, lMax, b.max})
            g->addWidget(w, 3, col++);
        QLabel* lList = label("List", QStringLiteral("空きリスト数"));
        b.list = MakeNum(parent, name("txt", "List").constData());
        QLabel* lListG = label("ListG", QStringLiteral("グループ"));
        b.listG = MakeNum(parent, name("txt", "ListG").constData());
        QLabel* lBuf = label("BufPool", QStringLiteral("バッファプール"));
        b.bufPool = MakeCombo(parent, name("cmb", "BufPool").constData(), kBufPools, false);
        col = 0;
        for (QWidget* w : std::initializer_list<QWidget*>{lList, b.list, lListG, b.listG, lBuf, b.bufPool})
            g->addWidget(w, 4, col++);
        if (main) {
            lblPct = lPct;
            lblPctFree = lFree;
            lblPctFree2 = lFree2;
            lblPctUsed = lUsed;
            lblPctUsed2 = lUsed2;
            lblTrnInit = lTrnInit;
            lblTrnMax = lTrnMax;
            lblTBS = lTBS;
            lblSize = lSize;
            lblInit = lInit;
            lblNext = lNext;
            lblPctInc = lPctInc;
            lblPctInc2 = lPctInc2;
            lblSuu = lSuu;
            lblMin = lMin;
            lblMax = lMax;
            lblList = lList;
            lblListG = lListG;
            lblBufPool = lBuf;
        }
    };
    Block mainBlock{}, iotBlock{};
    block(tabDefault, def, QString(), mainBlock, true);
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
    grpOverFlow = new QGroupBox(QStringLiteral("オーバフロー記憶域"), tabDefault);
    grpOverFlow->setObjectName(QStringLiteral("grpOverFlow"));
    block(grpOverFlow, new QGridLayout(grpOverFlow), QStringLiteral("IOT"), iotBlock, false);
    def->addWidget(grpOverFlow, 7, 0, 1, 11);
    def->setRowStretch(8, 1);
    txtIOTPctFree = iotBlock.pctFree;
    txtIOTPctUsed = iotBlock.pctUsed;
    txtIOTTrnInit = iotBlock.trnInit;
    txtIOTTrnMax = iotBlock.trnMax;
    txtIOTInit = iotBlock.init;
    txtIOTNext = iotBlock.next;
    txtIOTMin = iotBlock.min;
    txtIOTMax = iotBlock.max;
    txtIOTPctInc = iotBlock.pctInc;
    txtIOTList = iotBlock.list;
    txtIOTListG = iotBlock.listG;
    cmbIOTTBS = iotBlock.tbs;
    cmbIOTInit = iotBlock.initUnit;
    cmbIOTNext = iotBlock.nextUnit;
    cmbIOTBufPool = iotBlock.bufPool;
    for (QWidget* w : std::initializer_list<QWidget*>{chkMapping, chkOverFlow, lblPctThreshold,
                                                      txtPctThreshold, lblPctThreshold2, grpOverFlow})
        w->hide();
    txtPctThreshold->setEnabled(false);
    for (QWidget* w : grpOverFlow->findChildren<QWidget*>())
        w->setEnabled(false);

    // ---- partition page
    auto* partLayout = new QVBoxLayout(tabPartition);
    partLayout->setContentsMargins(0, 0, 0, 0);
    splPartition = new QSplitter(Qt::Vertical, tabPartition);
    splPartition->setObjectName(QStringLiteral("splPartition"));
    partLayout->addWidget(splPartition);
    auto side = [&](QWidget*& panel, QWidget*& header, TqzStrEdit*& keys, QToolButton*& field,
                    QToolButton*& ins, QToolButton*& del, TqzStringGrid*& grid, bool sub) {
        panel = new QWidget(splPartition);
        panel->setObjectName(sub ? QStringLiteral("pnlSubPartition") : QStringLiteral("pnlPartition"));
        auto* v = new QVBoxLayout(panel);
        v->setContentsMargins(0, 0, 0, 0);
        header = new QWidget(panel);
        header->setObjectName(sub ? QStringLiteral("pnlSubPartitionHeader")
                                  : QStringLiteral("pnlPartitionHeader"));
        auto* h = new QHBoxLayout(header);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(MakeLabel(header, sub ? "lblSubPartItem" : "lblPartItem", QStringLiteral(" 項目名")));
        keys = new TqzStrEdit(header);
        keys->setObjectName(sub ? QStringLiteral("txtSubPartItem") : QStringLiteral("txtPartItem"));
        field = MakeButton(header, sub ? "btnSubField" : "btnField", QStringLiteral("項目一覧"), 12);
        ins = MakeButton(header, sub ? "btnSubPartIns" : "btnPartIns", QStringLiteral("パーティションの追加"),
                         39);
        del = MakeButton(header, sub ? "btnSubPartDel" : "btnPartDel", QStringLiteral("パーティションの削除"),
                         40);
        h->addWidget(keys, 1);
        h->addWidget(field);
        h->addWidget(ins);
        h->addWidget(del);
        v->addWidget(header);
        grid = new TqzStringGrid(panel);
        grid->setObjectName(sub ? QStringLiteral("grdSubPartition") : QStringLiteral("grdPartition"));
        v->addWidget(grid, 1);
    };
    side(pnlPartition, pnlPartitionHeader, txtPartItem, btnField, btnPartIns, btnPartDel, grdPartition,
         false);
    side(pnlSubPartition, pnlSubPartitionHeader, txtSubPartItem, btnSubField, btnSubPartIns, btnSubPartDel,
         grdSubPartition, true);
    pnlSubPartition->hide();
    SetSplitterEnabled(false);

    auto setupGrid = [&](TqzStringGrid* grid, const QStringList& headers, const QList<int>& widths,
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
    };
    setupGrid(grdPartition,
              {"パーティション名", "上限値", "PCTFREE", "PCTUSED", "INITRANS", "MAXTRANS",
               "外部パーティション", "IM列ストア", "表領域", "初期ｻｲｽﾞ", "追加ｻｲｽﾞ", "初期数", "最大数",
               "増加率", "空きﾘｽﾄ", "空きｸﾞﾙｰﾌﾟ", "ﾊﾞｯﾌｧﾌﾟｰﾙ"},
              {303, 194, 64, 64, 64, 64, 131, 77, 149, 64, 64, 64, 64, 72, 75, 73, 73},
              {{6, TqzGridEditStyle::geEllipsis},
               {7, TqzGridEditStyle::geEllipsis},
               {8, TqzGridEditStyle::gePickList},
               {16, TqzGridEditStyle::geDropList}});
    setupGrid(grdSubPartition, {"パーティション名", "サブパーティション名", "上限値", "IM列ストア", "表領域"},
              {140, 167, 114, 76, 153},
              {{0, TqzGridEditStyle::gePickList},
               {3, TqzGridEditStyle::geEllipsis},
               {4, TqzGridEditStyle::gePickList}});

    // ---- cluster page
    auto* clusterLayout = new QVBoxLayout(tabCluster);
    cmbCluster = MakeCombo(tabCluster, "cmbCluster", {}, true);
    static_cast<DropDownCombo*>(cmbCluster)->onDropDown = [this] { cmbClusterDropDown(); };
    lstColumn = new TqzListView(tabCluster);
    lstColumn->setObjectName(QStringLiteral("lstColumn"));
    lstColumn->setHeaderLabels(
        {QStringLiteral("項目名"), QStringLiteral("型"), QStringLiteral("長さ"), QString()});
    lstColumn->setColumnWidth(0, 200);
    lstColumn->setColumnWidth(1, 100);
    lstColumn->setColumnWidth(2, 91);
    lstColumn->setColumnAlignment(2, Qt::AlignRight);
    clusterLayout->addWidget(cmbCluster);
    clusterLayout->addWidget(lstColumn, 1);

    // ---- temporary page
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

    // ---- external page: the frame takes its external-table mode from our name
    auto* extLayout = new QVBoxLayout(tabExternal);
    fraExternal = new TfraExternal(this);
    extLayout->addWidget(fraExternal);

    // ---- events
    static_cast<DropDownCombo*>(cmbTBS)->onDropDown = [this] { cmbTBSDropDown(cmbTBS); };
    static_cast<DropDownCombo*>(cmbIOTTBS)->onDropDown = [this] { cmbTBSDropDown(cmbIOTTBS); };
    connect(cmbStorageType, &QComboBox::activated, this, [this] { cmbStorageTypeChange(cmbStorageType); });
    for (TqzNumEdit* e : findChildren<TqzNumEdit*>())
        if (e->parent() != fraExternal && !fraExternal->isAncestorOf(e))
            connect(e, &QLineEdit::textChanged, this, [this] { OnChange(); });
    for (TqzStrEdit* e : {txtPartItem, txtSubPartItem})
        connect(e, &QLineEdit::textChanged, this, [this] { OnChange(); });
    for (TqzComboBox* c :
         {cmbTBS, cmbInit, cmbNext, cmbBufPool, cmbCluster, cmbIOTTBS, cmbIOTInit, cmbIOTNext, cmbIOTBufPool})
        connect(c, &QComboBox::currentTextChanged, this, [this] { OnChange(); });
    for (TqzCheckBox* c : {chkCache, chkLogging, chkRowMovement, chkCompress, chkMapping})
        connect(c, &QCheckBox::clicked, this, [this] { OnChange(); });
    for (TqzRadioButton* r : {rdoTransaction, rdoSession})
        connect(r, &QRadioButton::clicked, this, [this] { OnChange(); });
    connect(chkOverFlow, &QCheckBox::clicked, this, [this] { chkOverFlowClick(); });
    for (QToolButton* b : {btnPartIns, btnSubPartIns})
        connect(b, &QToolButton::clicked, this, [this, b] { btnPartInsClick(b); });
    for (QToolButton* b : {btnPartDel, btnSubPartDel})
        connect(b, &QToolButton::clicked, this, [this, b] { btnPartDelClick(b); });
    for (QToolButton* b : {btnField, btnSubField})
        connect(b, &QToolButton::clicked, this, [this, b] { btnFieldClick(b); });
    connect(btnHybrid, &QToolButton::clicked, this, [this] { btnHybridClick(); });
    connect(btnBlockChain, &QToolButton::clicked, this, [this] { btnBlockChainClick(); });
    cmbCluster->installEventFilter(this);
    pagStorage->installEventFilter(this);
}

int TfraStorage::DBVer() const {
    return FOwner && FOwner->OwnerForm() ? FOwner->OwnerForm()->DBVer : 0;
}

int TfraStorage::DBVerEx() const {
    return FOwner && FOwner->OwnerForm() ? FOwner->OwnerForm()->DBVerEx : 0;
}

bool TfraStorage::IsIndexHost() const {
    return FObjType == otIndex || FObjType == otConstraint;
}

void TfraStorage::SetModified() {
    if (FOwner)
        FOwner->SetModified(true);
}

void TfraStorage::OnChange() {
    SetModified();
    emit Changed();
}

void TfraStorage::Init(const QString& schema, const QString& objectName, bool newObject) {
    FSchema = schema;
    FObjectName = objectName;
    TableName = objectName;
    FNewObj = newObject;
    if (FObjType >= 0)
        return;

    if (!FOwner)
        for (QWidget* w = parentWidget(); w; w = w->parentWidget())
            if (auto* form = qobject_cast<TqzForm*>(w)) {
                FOwner = form;
                break;
            }
    FObjType = FOwner ? FOwner->ObjType() : 0;
    const int dbVer = DBVer();

    bool local = false;
    if (IsIndexHost()) {
        if (auto* host = dynamic_cast<IStorageHost*>(FOwner)) {
            const QString owner = host->StorageBaseTableOwner(), table = host->StorageBaseTableName();
            if (!owner.isEmpty() && !table.isEmpty()) {
                BaseMode = fncGetTablePartType(owner, table);
                local = IsPartitionedKind(BaseMode);
            }
        }
    }
    L_bEventPass = true;
    cmbStorageType->clear();
    cmbStorageType->addItems(StorageTypeCaptions(FObjType, dbVer, local));
    cmbStorageType->setCurrentIndex(0);
    L_bEventPass = false;
    if (FObjType == otTable)
        btnBlockChain->setVisible(dbVer >= 210000);

    auto hide = [](std::initializer_list<QWidget*> widgets) {
        for (QWidget* w : widgets)
            w->hide();
    };
    if (FObjType == otTable)
        chkRowMovement->setVisible(dbVer >= 80100);
    if (FObjType == otTable || FObjType == otMaterializedView)
        chkCompress->setVisible(DBVerEx() >= 9020003);
    if (IsIndexHost())
        hide({chkCache, lblPctUsed, txtPctUsed, lblPctUsed2, chkRowMovement});
    if (FObjType == otMaterializedView || FObjType == otMaterializedViewLog) {
        hide({lblList, txtList, lblListG, txtListG, lblBufPool, cmbBufPool, chkRowMovement});
        chkCache->setVisible(dbVer >= 80000);
    }
    if (FObjType == otCluster)
        pnlStorageType->hide();
    if (dbVer < 80000)
        hide({lblBufPool, cmbBufPool, chkLogging});
    if (dbVer < 70200)
        hide({lblList, txtList, lblListG, txtListG});
    SetQueryTexts();
}

void TfraStorage::SetQueryTexts() {
    const TStorageQueries q = StorageQueries(FObjType, DBVer(), DBVerEx());
    qryPartHeader->SetSQL(q.partHeader);
    qryPartition->SetSQL(q.partition);
    qrySubPartition->SetSQL(q.subPartition);
    qryExternalHybrid->SetSQL(q.externalHybrid);
    qryPartItem->SetSQL(q.partItem);
    qrySubPartItem->SetSQL(q.subPartItem);
    qryColumn->SetSQL(q.column);
    qryIdxPart->SetSQL(q.idxPart);
    qryIOTOverFlowTBS->SetSQL(q.iotOverFlowTBS);
    qryIOTType->SetSQL(q.iotType);
    qryBlockChain->SetSQL(q.blockChain);
}

void TfraStorage::BindConnection(TqzFormQuery* query) {
    if (!query->GetConnection() && FOwner && FOwner->OwnerForm())
        query->SetConnection(FOwner->OwnerForm()->dbsMain());
}

void TfraStorage::OpenBound(TqzFormQuery* query, const QStringList& values, bool wide) {
    BindConnection(query);
    query->Close();
    for (int i = 0; i < query->ParamCount(); ++i) {
        qzo::db::Param& p = query->Params(i);
        p.SetDataType(qzo::db::FieldType::Varchar2);
        const QString v = values.value(i);
        p.SetValue(wide ? qzo::db::Value(v) : qzo::connection::BindStringValue(v, OCIVersion));
    }
    query->Open();
}

TStorageType TfraStorage::ActiveStorageType() const {
    return StorageTypeOfCaption(cmbStorageType->Text());
}

TStorageType TfraStorage::fncGetTablePartType(const QString& owner, const QString& table) {
    qryExec->SetSQL(TablePartTypeSQL(DBVer()));
    qzo::db::QueryCloser closer(*qryExec);
    OpenBound(qryExec, {owner, table});
    if (qryExec->Eof())
        return T::ptNormal;
    return PartTypeOf(qryExec->Fields(0).AsString(), qryExec->Fields(1).AsString());
}

QWidget* TfraStorage::ActivePage() const {
    return pagStorage->currentWidget();
}

bool TfraStorage::IsChangeHybrid() const {
    if (L_bHybrid && L_wHYPTObjInf.bChanged)
        return true;
    const T kind = ActiveStorageType();
    if (kind != T::ptRange && kind != T::ptList)
        return false;
    for (int r = 1; r < grdPartition->RowCount(); ++r) {
        const QVariant obj = grdPartition->Objects(6, r);
        if (grdPartition->IsNull(0, r) || !obj.isValid())
            continue;
        const bool changed = obj.value<qzo::editors::GTEXPTObjInf>().bChanged;
        const QString text = grdPartition->Cells(6, r);
        if (text == kUsed && (changed || grdPartition->IsChangedRow(r)))
            return true;
        if (text == kUnused && changed)
            return true;
    }
    return false;
}

void TfraStorage::prcInitEXPTObjInf(qzo::editors::GTEXPTObjInf& inf) {
    qzo::editors::prcInitEXPTObjInf(inf);
}

void TfraStorage::prcInitBCTObjInf(BCTInf& inf) {
    qzo::editors::prcInitBCTObjInf(inf);
}

void TfraStorage::InitObjInf() {
    prcInitEXPTObjInf(L_wEXPTObjInf);
    prcInitEXPTObjInf(L_wHYPTObjInf);
    UpdateBlockChainButton();
}

void TfraStorage::UpdateBlockChainButton() {
    btnBlockChain->setEnabled(!L_bHybrid && !L_wHYPTObjInf.tEXPTInf.bUsed);
}

void TfraStorage::btnHybridClick() {
    bool externalPartitions = false;
    for (int r = 1; r < grdPartition->RowCount() && !externalPartitions; ++r)
        externalPartitions = grdPartition->Cells(6, r) == kUsed;
    ::GTEXPTObjInf work = FromExternalObjInf(L_wHYPTObjInf);
    QStringList lines = L_sSQLHybrid;
    if (!TfrmHybridPartition::ShowWindow(FOwner, FSchema, FObjectName, work, lines, externalPartitions))
        return;
    L_wHYPTObjInf = ToExternalObjInf(work);
    L_sSQLHybrid = lines;
    if (L_wHYPTObjInf.tEXPTInf.bUsed) {
        MakeStorageType(TMakeStorageType::eHYBRIDPARTITION);
        L_bBlockChain = false;
        prcInitBCTObjInf(L_wBCTObjInf);
    } else if (L_wBCTObjInf.bUsed) {
        MakeStorageType(TMakeStorageType::eBLOCKCHAIN);
        L_bExternal = false;
        L_bHybrid = false;
        prcInitEXPTObjInf(L_wEXPTObjInf);
        prcInitEXPTObjInf(L_wHYPTObjInf);
    } else {
        MakeStorageType(TMakeStorageType::eNORMAL);
        // The partitions are no longer external: each such row is marked
        // changed with empty settings.
        qzo::editors::GTEXPTObjInf cleared;
        cleared.bChanged = true;
        for (int r = 1; r < grdPartition->RowCount(); ++r)
            if (grdPartition->Cells(6, r) == kUsed) {
                grdPartition->setCells(6, r, QString());
                grdPartition->setObjects(6, r, QVariant::fromValue(cleared));
            }
    }
    UpdateBlockChainButton();
    // Column 6 turns active or inactive with the hybrid setting.
    UpdateCellEditing(grdPartition);
    grdPartition->viewport()->update();
    SetModified();
}

void TfraStorage::btnBlockChainClick() {
    BCTInf work = L_wBCTObjInf;
    QStringList lines = L_sSQLBlockChain;
    if (!TfrmBlockChain::ShowWindow(FOwner, FSchema, FObjectName, work, lines))
        return;
    L_wBCTObjInf = work;
    L_sSQLBlockChain = lines;
    if (L_wHYPTObjInf.tEXPTInf.bUsed) {
        // Hybrid partitioning wins; the button is off then, so this is only
        // the rule kept where the frame's state is set from outside.
        MakeStorageType(TMakeStorageType::eHYBRIDPARTITION);
        L_bBlockChain = false;
        prcInitBCTObjInf(L_wBCTObjInf);
    } else if (L_wBCTObjInf.bUsed) {
        MakeStorageType(TMakeStorageType::eBLOCKCHAIN);
        L_bHybrid = false;
        L_bExternal = false;
        prcInitEXPTObjInf(L_wEXPTObjInf);
        prcInitEXPTObjInf(L_wHYPTObjInf);
    } else {
        MakeStorageType(TMakeStorageType::eNORMAL);
    }
    UpdateBlockChainButton();
    SetModified();
}

void TfraStorage::prcLoadExternal() {
    prcInitEXPTObjInf(L_wEXPTObjInf);
    BindConnection(qryExternalHybrid);
    ::GTEXPTObjInf work;
    qzo::editors::prcLoadExternal(*qryExternalHybrid, FSchema, FObjectName, work);
    L_wEXPTObjInf = ToExternalObjInf(work);
}

void TfraStorage::prcLoadHybrid() {
    prcInitEXPTObjInf(L_wHYPTObjInf);
    BindConnection(qryExternalHybrid);
    ::GTEXPTObjInf work;
    qzo::editors::prcLoadHybrid(*qryExternalHybrid, FSchema, FObjectName, work);
    L_wHYPTObjInf = ToExternalObjInf(work);
}

void TfraStorage::prcLoadBlockChain() {
    BindConnection(qryBlockChain);
    qzo::editors::prcLoadBlockChain(*qryBlockChain, FSchema, FObjectName, L_wBCTObjInf);
}

void TfraStorage::DefaultExternalPartitionScript(const qzo::editors::GTEXPTInf& inf, QStringList& lines) {
    if (!m_runDirList) {
        BindConnection(qryExec);
        QStringList dirs;
        GetDirectoryList(*qryExec, true, dirs);
        m_runDirList = dirs;
    }
    TfrmExternalPartition::ScriptLines(FromExternalInf(inf), *m_runDirList, lines);
}

// ---------------------------------------------------------------------------
// Storage type, pages and grids

// Only the bar between the two sides is switched; the panes stay usable.
void TfraStorage::SetSplitterEnabled(bool on) {
    for (int i = 1; i < splPartition->count(); ++i)
        splPartition->handle(i)->setEnabled(on);
}

void TfraStorage::OpenSubPartitionSide() {
    if (m_subSideOpen)
        return;
    m_subSideOpen = true;
    pnlSubPartition->show();
    SetSplitterEnabled(true);
    const int half = splPartition->height() / 2;
    splPartition->setSizes({half, half});
}

void TfraStorage::cmbStorageTypeChange(QObject* sender) {
    if (L_bEventPass)
        return;
    const T kind = ActiveStorageType();
    const bool table = FObjType == otTable;
    grdPartition->setCells(1, 0, QStringLiteral("上限値"));
    for (QWidget* w :
         std::initializer_list<QWidget*>{txtPartItem, btnPartIns, btnPartDel, btnField, btnSubField})
        w->setEnabled(true);
    btnHybrid->setVisible((kind == T::ptRange || kind == T::ptList) && DBVerEx() >= 19000000 && table);
    btnBlockChain->setVisible(
        (kind == T::ptNormal || kind == T::ptRange || kind == T::ptList || kind == T::ptHash) &&
        DBVer() >= 210000 && table);
    pnlSubPartition->hide();
    m_subSideOpen = false;
    SetSplitterEnabled(false);
    chkCompress->hide();

    if (sender && kind >= T::ptRange && kind <= T::ptLocal)
        prcClearPartition();

    // Index-organized tables hide PCTUSED; every other kind shows it again where
    // the host has it at all.
    const bool pctUsed = !IsIndexHost() && kind != T::ptIndexOrganized;
    for (QWidget* w : std::initializer_list<QWidget*>{lblPctUsed, txtPctUsed, lblPctUsed2})
        w->setVisible(pctUsed);
    const std::initializer_list<QWidget*> iotControls{chkMapping,      chkOverFlow,     grpOverFlow,
                                                      lblPctThreshold, txtPctThreshold, lblPctThreshold2};
    switch (kind) {
    case T::ptNormal:
        pagStorage->setCurrentWidget(tabDefault);
        for (QWidget* w : iotControls)
            w->hide();
        if (table || FObjType == otMaterializedView)
            chkCompress->setVisible(DBVerEx() >= 9020003);
        break;
    case T::ptRange:
    case T::ptHash:
    case T::ptList:
        pagStorage->setCurrentWidget(tabPartition);
        if (kind == T::ptList)
            grdPartition->setCells(1, 0, QStringLiteral("値リスト"));
        break;
    case T::ptRangeRange:
    case T::ptRangeList:
    case T::ptRangeHash:
    case T::ptListRange:
    case T::ptListList:
    case T::ptListHash:
        pagStorage->setCurrentWidget(tabPartition);
        if (IsListBoundedKind(kind))
            grdPartition->setCells(1, 0, QStringLiteral("値リスト"));
        OpenSubPartitionSide();
        break;
    case T::ptLocal:
        pagStorage->setCurrentWidget(tabPartition);
        if (grdPartition->IsNull(0, 1))
            ShowLocalPartInit();
        for (QWidget* w : std::initializer_list<QWidget*>{txtPartItem, btnPartIns, btnPartDel, btnField})
            w->setEnabled(false);
        if (!m_subSideOpen && IsCompositeKind(BaseMode)) {
            OpenSubPartitionSide();
            for (QWidget* w :
                 std::initializer_list<QWidget*>{txtSubPartItem, btnSubPartIns, btnSubPartDel, btnSubField})
                w->setEnabled(false);
        }
        break;
    case T::ptCluster: pagStorage->setCurrentWidget(tabCluster); break;
    case T::ptTemp: pagStorage->setCurrentWidget(tabTemporary); break;
    case T::ptIndexOrganized:
        pagStorage->setCurrentWidget(tabDefault);
        for (QWidget* w : std::initializer_list<QWidget*>{chkOverFlow, grpOverFlow, lblPctThreshold,
                                                          txtPctThreshold, lblPctThreshold2})
            w->show();
        chkMapping->setVisible(DBVer() >= 90000);
        break;
    case T::ptExternal:
        if (!m_externalPrepared) {
            fraExternal->prcCreate();
            m_externalPrepared = true;
        }
        fraExternal->SetSettingInf(L_wEXPTObjInf.tEXPTInf);
        fraExternal->ShowData(FSchema, FObjectName);
        pagStorage->setCurrentWidget(tabExternal);
        break;
    }
    grdSubPartition->setCells(2, 0,
                              kind == T::ptRangeList || kind == T::ptListList ? QStringLiteral("値リスト")
                                                                              : QStringLiteral("上限値"));
    const bool iotOrExternal = kind == T::ptIndexOrganized || kind == T::ptExternal;
    if (!IsIndexHost())
        chkCache->setVisible(
            !(table && iotOrExternal) &&
            !((FObjType == otMaterializedView || FObjType == otMaterializedViewLog) && DBVer() < 80000));
    // Row movement came with 8.1.
    chkRowMovement->setVisible(table && !iotOrExternal && DBVer() >= 80100);
    chkLogging->setVisible(pagStorage->currentWidget() == tabDefault && DBVer() >= 80000);
    pagStorageResize();
    grdPartition->viewport()->update();
    grdSubPartition->viewport()->update();
    SetModified();
}

void TfraStorage::prcClearPartition() {
    txtPartItem->clear();
    txtSubPartItem->clear();
    for (TqzStringGrid* grid : {grdPartition, grdSubPartition}) {
        grid->Clear();
        for (int r = grid->FixedRows(); r < grid->RowCount(); ++r)
            ClearRowObjects(grid, r);
    }
    if (!cmbStorageType->IsChanged() && !FNewObj)
        ShowDefine();
}

void TfraStorage::MakeStorageType(TMakeStorageType makeType) {
    const QString text = cmbStorageType->Text();
    const bool changed = cmbStorageType->IsChanged();
    L_bEventPass = true;
    cmbStorageType->clear();
    cmbStorageType->addItems(TableStorageTypeCaptions(makeType, DBVer()));
    L_bHybrid = makeType == TMakeStorageType::eHYBRIDPARTITION;
    L_bBlockChain = makeType == TMakeStorageType::eBLOCKCHAIN;
    if (changed)
        cmbStorageType->Save();
    SelectItem(cmbStorageType, text);
    if (!changed)
        cmbStorageType->Save();
    L_bEventPass = false;
    UpdateBlockChainButton();
}

void TfraStorage::prcGetInMemoryLines(const QString& text, QStringList& lines) {
    lines = InMemoryLines(text);
}

bool TfraStorage::IsActiveCell(const TqzStringGrid* grid, int col, int row) const {
    if (row < 1)
        return true;
    TCellRules rules;
    rules.objType = FObjType;
    rules.dbVerEx = DBVerEx();
    rules.hybrid = L_bHybrid;
    rules.kind = ActiveStorageType();
    return !IsInactiveCell(grid == grdSubPartition, col, rules);
}

void TfraStorage::UpdateCellEditing(TqzStringGrid* grid) {
    const bool active = IsActiveCell(grid, grid->Col(), grid->Row());
    if (active == grid->Editing())
        return;
    grid->setEditorMode(false);
    grid->setEditing(active);
    if (active && grid->AlwaysShowEditor() && grid->hasFocus())
        grid->setEditorMode(true);
}

bool TfraStorage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        // The open bound is a default: a click into it selects it, as Tab
        // does, so what is typed replaces it instead of joining it.
        for (TqzStringGrid* g : {grdPartition, grdSubPartition}) {
            TqzInplaceEditor* editor = g->InplaceEditor();
            const int boundCol = g == grdSubPartition ? 2 : 1;
            if (watched == editor && g->Col() == boundCol && !editor->hasSelectedText() &&
                editor->text().trimmed().compare(QLatin1String("MAXVALUE"), Qt::CaseInsensitive) == 0)
                editor->selectAll();
        }
    }
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::InputMethod) {
        TqzStringGrid* grid = nullptr;
        for (TqzStringGrid* g : {grdPartition, grdSubPartition})
            if (watched == g || watched == g->InplaceEditor())
                grid = g;
        if (grid && IsDialogOnlyCell(grid == grdSubPartition, grid->Col(), ActiveStorageType())) {
            if (event->type() == QEvent::InputMethod)
                return true;
            // These cells take their value from their dialog only: Tab and the
            // arrows move, every other key is dropped.
            switch (static_cast<QKeyEvent*>(event)->key()) {
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
            case Qt::Key_Left:
            case Qt::Key_Up:
            case Qt::Key_Right:
            case Qt::Key_Down: return false;
            default: return true;
            }
        }
    }
    if (watched == cmbCluster && event->type() == QEvent::FocusOut)
        cmbClusterExit();
    if (watched == pagStorage && event->type() == QEvent::Resize)
        pagStorageResize();
    return QWidget::eventFilter(watched, event);
}

void TfraStorage::grdPartitionSetEditText(TqzStringGrid* sender, int, int row, const QString& value) {
    if (!value.isEmpty() && row == sender->RowCount() - 1) {
        // A row typed into the blank last row is a new partition: an open upper
        // bound until the user gives one, and a new blank row below it.
        if (sender == grdPartition && sender->Cells(1, row).isEmpty())
            sender->setCells(1, row, QStringLiteral("MAXVALUE"));
        sender->setRowCount(sender->RowCount() + 1);
        ClearRowObjects(sender, sender->RowCount() - 1);
    }
    if (FOwner)
        FOwner->SetModified(FOwner->Modified() || sender->IsChanged());
}

void TfraStorage::CarryPartitionRename(const QString& oldName, const QString& newName) {
    // A cleared name carries nothing: its rows keep the old parent, which the
    // check then names.
    if (IsBlankText(oldName) || IsBlankText(newName) || oldName == newName)
        return;
    // Another partition that still carries the old name keeps the rows.
    int same = 0;
    for (int r = 1; r < grdPartition->RowCount(); ++r)
        same += grdPartition->Cells(0, r) == oldName ? 1 : 0;
    if (same > 1)
        return;
    for (int r = 1; r < grdSubPartition->RowCount(); ++r)
        if (grdSubPartition->Cells(0, r) == oldName)
            grdSubPartition->setCells(0, r, newName);
}

void TfraStorage::btnPartInsClick(QObject* sender) {
    TqzStringGrid* grid =
        sender->objectName().contains(QLatin1String("Sub")) ? grdSubPartition : grdPartition;
    grid->setFocus();
    const int row = grid->Row();
    grid->InsertRow(row);
    ClearRowObjects(grid, row);
}

void TfraStorage::btnPartDelClick(QObject* sender) {
    TqzStringGrid* grid =
        sender->objectName().contains(QLatin1String("Sub")) ? grdSubPartition : grdPartition;
    grid->setFocus();
    if (grid->RowCount() > 2)
        grid->DeleteRow(grid->Row());
    SetModified();
}

void TfraStorage::grdGetPickListItems(TqzStringGrid* sender, int col, int row, QStringList& items) {
    if (row < 1)
        return;
    const bool sub = sender == grdSubPartition;
    if ((!sub && col == 8) || (sub && col == 4)) {
        if (auto* cw = FOwner ? qobject_cast<TfrmObject*>(FOwner->OwnerForm()) : nullptr)
            cw->GetTBS(items);
    } else if (!sub && col == 16) {
        items = kBufPools;
    } else if (sub && col == 0) {
        items.clear();
        for (int r = 1; r < grdPartition->RowCount(); ++r) {
            const QString name = grdPartition->Cells(0, r);
            if (!IsBlankText(name) && !items.contains(name))
                items << name;
        }
    }
}

void TfraStorage::SetCellAfterDialog(TqzStringGrid* grid, int col, int row, const QString& text) {
    // The in-place editor shows a cell's text when the cell becomes current.
    grid->setCells(col, row, QString());
    grid->setCol(col - 1);
    grid->setCol(col);
    grid->setCells(col, row, text);
    grid->setCol(col - 1);
    grid->setCol(col);
}

void TfraStorage::grdEditButtonClick(TqzStringGrid* sender) {
    const int row = sender->Row(), col = sender->Col();
    if (sender == grdPartition && col == 6) {
        const QVariant obj = sender->Objects(6, row);
        if (FOwner && !FOwner->IsNew() && cmbStorageType->Text() == cmbStorageType->SaveValue() &&
            obj.isValid()) {
            const QString savedTbs = row < sender->SaveRowCount() ? sender->SaveCells(8, row) : QString();
            if (!savedTbs.isEmpty()) {
                ShowMessageBox(QStringLiteral("既存のパーティションは外部パーティションに変更できません。"),
                               mb::OK | mb::ICONWARNING);
                return;
            }
        }
        qzo::editors::GTEXPTObjInf work =
            obj.isValid() ? obj.value<qzo::editors::GTEXPTObjInf>() : qzo::editors::GTEXPTObjInf{};
        if (!OnExternalPartitionDialog || !OnExternalPartitionDialog(work.tEXPTInf))
            return;
        work.bChanged = true;
        sender->setObjects(6, row, QVariant::fromValue(work));
        SetCellAfterDialog(sender, 6, row, work.tEXPTInf.bUsed ? kUsed : kUnused);
        return;
    }
    const bool sub = sender == grdSubPartition;
    if ((!sub && col == 7) || (sub && col == 3)) {
        const T kind = ActiveStorageType();
        QString ptName, subPtName;
        if (kind == T::ptRange || kind == T::ptList || kind == T::ptHash) {
            if (!sub)
                ptName = grdPartition->Cells(0, row);
        } else if (IsCompositeKind(kind)) {
            if (sub) {
                ptName = grdSubPartition->Cells(0, row);
                subPtName = grdSubPartition->Cells(1, row);
            } else {
                ptName = grdPartition->Cells(0, row);
            }
        }
        const QVariant obj = sender->Objects(col, row);
        GTIMPTObjInf work = obj.isValid() ? obj.value<GTIMPTObjInf>() : GTIMPTObjInf{};
        if (!OnInMemoryDialog || !OnInMemoryDialog(ptName, subPtName, work.tIMPTInf))
            return;
        work.bChanged = true;
        sender->setObjects(col, row, QVariant::fromValue(work));
        SetCellAfterDialog(sender, col, row, work.tIMPTInf.bUsed ? kUsed : kUnused);
    }
}

void TfraStorage::btnFieldClick(QObject* sender) {
    TqzStrEdit* edit = sender->objectName().contains(QLatin1String("Sub")) ? txtSubPartItem : txtPartItem;
    QStringList names;
    const QStringList pieces = edit->text().split(QLatin1Char(','));
    for (int i = 0; i < pieces.size(); ++i) {
        const QString piece = pieces[i].trimmed();
        if (i == pieces.size() - 1 && piece.isEmpty())
            break;
        names << piece;
    }
    QString schema = FSchema, table = TableName;
    if (IsIndexHost()) {
        auto* host = dynamic_cast<IStorageHost*>(FOwner);
        schema = host ? host->StorageBaseTableOwner() : QString();
        table = host ? host->StorageBaseTableName() : QString();
    }
    const QStringList before = names;
    TfrmFieldList::ShowWindow(FOwner ? FOwner->OwnerForm() : nullptr, schema, table, names);
    if (names.join(QLatin1Char(',')) == before.join(QLatin1Char(',')))
        return;
    QStringList quoted;
    for (const QString& n : names)
        quoted << QuoteName(n);
    const QString text = quoted.join(QStringLiteral(", "));
    if (!text.isEmpty() && text != edit->text())
        edit->setText(text);
}

void TfraStorage::cmbTBSDropDown(TqzComboBox* combo) {
    if (auto* cw = FOwner ? qobject_cast<TfrmObject*>(FOwner->OwnerForm()) : nullptr) {
        QStringList items;
        const QString text = combo->Text();
        cw->GetTBS(items);
        combo->clear();
        combo->addItems(items);
        combo->setText(text);
    }
}

void TfraStorage::cmbClusterDropDown() {
    if (auto* cw = FOwner ? qobject_cast<TfrmObject*>(FOwner->OwnerForm()) : nullptr) {
        QStringList items;
        const QString text = cmbCluster->Text();
        cw->GetObject(items, FSchema, QStringLiteral("CLUSTER"));
        cmbCluster->clear();
        cmbCluster->addItems(items);
        cmbCluster->setText(text);
    }
}

void TfraStorage::cmbClusterExit() {
    if (!cmbCluster->IsNull() && cmbCluster->Text() != m_boundCluster)
        prcShowClusterColumn();
}

void TfraStorage::chkOverFlowClick() {
    const bool on = chkOverFlow->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{
             txtPctThreshold, txtIOTPctFree, txtIOTPctUsed, txtIOTTrnInit, txtIOTTrnMax, cmbIOTTBS,
             txtIOTInit, cmbIOTInit, txtIOTNext, cmbIOTNext, txtIOTPctInc, txtIOTMin, txtIOTMax, txtIOTList,
             txtIOTListG, cmbIOTBufPool})
        w->setEnabled(on);
    // The group's labels follow their edits.
    for (QLabel* l : grpOverFlow->findChildren<QLabel*>())
        l->setEnabled(on);
    SetModified();
}

void TfraStorage::pagStorageResize() {
    // The header layouts give each key edit the width the buttons leave.
    pnlPartitionHeader->layout()->invalidate();
    pnlSubPartitionHeader->layout()->invalidate();
}

// ---------------------------------------------------------------------------
// Loading an existing object

QString TfraStorage::HighValueText(qzo::db::Query& q, int field) {
    // Clients before release 10 hand LONG columns over as UTF-16 bytes.
    if (OCIVersion < 1000000000)
        return DecodeLongBytes(q.Fields(field).AsBytes());
    return q.Fields(field).AsString();
}

void TfraStorage::ReadKeyColumns(TqzFormQuery* query, TqzStrEdit* edit) {
    QStringList names;
    qzo::db::QueryCloser closer(*query);
    OpenBound(query, {FSchema, TableName});
    for (; !query->Eof(); query->Next())
        names << QuoteName(query->Fields(0).AsString());
    edit->setText(names.join(QStringLiteral(", ")));
}

void TfraStorage::prcReadPartInMemory(const QString& partition, const QString& subPartition, GTIMPTInf& inf) {
    const bool sub = !subPartition.isEmpty();
    qryInMemory->SetSQL(PartInMemorySQL(sub));
    qzo::db::QueryCloser closer(*qryInMemory);
    QStringList values{FSchema, FObjectName, partition};
    if (sub)
        values << subPartition;
    OpenBound(qryInMemory, values, true);
    for (; !qryInMemory->Eof(); qryInMemory->Next()) {
        inf.sComp = qryInMemory->Fields(0).AsString();
        inf.sPri = qryInMemory->Fields(1).AsString();
        inf.sDis = qryInMemory->Fields(2).AsString();
        inf.sDup = qryInMemory->Fields(3).AsString();
        inf.sSQL = InMemoryClauseText(inf.sComp, inf.sPri, inf.sDis, inf.sDup);
    }
}

void TfraStorage::prcReadPartExternal(const QString& partition, qzo::editors::GTEXPTInf& inf) {
    qryInMemory->SetSQL(PartExternalSQL());
    qzo::db::QueryCloser closer(*qryInMemory);
    OpenBound(qryInMemory, {FSchema, FObjectName, partition}, true);
    for (; !qryInMemory->Eof(); qryInMemory->Next()) {
        inf.sDefDir = qryInMemory->Fields(0).AsString();
        inf.wLocationInf.append({qryInMemory->Fields(1).AsString(), qryInMemory->Fields(2).AsString()});
    }
}

namespace {

// Rows are gathered first and put into the grid in one go, so a table with
// thousands of partitions does not rebuild the grid once a row.
struct LoadedRow {
    QStringList cells;
    QVariant ext, im;
};

void PutRows(TqzStringGrid* grid, const QVector<LoadedRow>& rows, int extCol, int imCol, bool loaded,
             int minRows) {
    grid->setUpdatesEnabled(false);
    grid->Clear();
    grid->setRowCount(qMax(int(rows.size()) + minRows, 2));
    for (int r = 1; r < grid->RowCount(); ++r)
        ClearRowObjects(grid, r);
    for (int i = 0; i < rows.size(); ++i) {
        const int r = i + 1;
        for (int c = 0; c < rows[i].cells.size() && c < grid->ColCount(); ++c)
            grid->setCells(c, r, rows[i].cells[c]);
        if (loaded)
            grid->setObjects(0, r, i + 1);
        if (extCol >= 0)
            grid->setObjects(extCol, r, rows[i].ext);
        if (imCol >= 0)
            grid->setObjects(imCol, r, rows[i].im);
    }
    for (int c = 0; c < grid->ColCount(); ++c)
        if (int(rows.size()) + 1 < grid->RowCount())
            grid->setCells(c, grid->RowCount() - 1, QString());
    grid->setCurrentCell(0, 1);
    grid->setUpdatesEnabled(true);
}

}  // namespace

void TfraStorage::LoadPartitionRows() {
    QVector<LoadedRow> rows;
    {
        qzo::db::QueryCloser closer(*qryPartition);
        OpenBound(qryPartition, {FSchema, TableName});
        for (; !qryPartition->Eof(); qryPartition->Next()) {
            LoadedRow row;
            for (int j = 0; j <= 16; ++j)
                row.cells << (j == 1 ? HighValueText(*qryPartition, 1) : qryPartition->Fields(j).AsString());
            rows.append(row);
        }
    }
    // The per-partition reads run after the list is closed: they share no cursor.
    for (LoadedRow& row : rows) {
        qzo::editors::GTEXPTObjInf ext;
        if (row.cells[6] == QLatin1String("YES")) {
            ext.tEXPTInf.bUsed = true;
            prcReadPartExternal(row.cells[0], ext.tEXPTInf);
            row.cells[6] = kUsed;
        } else {
            row.cells[6] = kUnused;
        }
        row.ext = QVariant::fromValue(ext);
        GTIMPTObjInf im;
        if (row.cells[7] == QLatin1String("ENABLED")) {
            im.tIMPTInf.bUsed = true;
            prcReadPartInMemory(row.cells[0], QString(), im.tIMPTInf);
            row.cells[7] = kUsed;
        } else {
            row.cells[7] = kUnused;
        }
        row.im = QVariant::fromValue(im);
    }
    PutRows(grdPartition, rows, 6, 7, true, 2);
}

void TfraStorage::LoadSubPartitionRows() {
    QVector<LoadedRow> rows;
    {
        qzo::db::QueryCloser closer(*qrySubPartition);
        OpenBound(qrySubPartition, {FSchema, TableName});
        for (; !qrySubPartition->Eof(); qrySubPartition->Next()) {
            LoadedRow row;
            for (int j = 0; j <= 4; ++j)
                row.cells << (j == 2 ? HighValueText(*qrySubPartition, 2)
                                     : qrySubPartition->Fields(j).AsString());
            rows.append(row);
        }
    }
    for (LoadedRow& row : rows) {
        GTIMPTObjInf im;
        if (row.cells[3] == QLatin1String("ENABLED")) {
            im.tIMPTInf.bUsed = true;
            prcReadPartInMemory(row.cells[0], row.cells[1], im.tIMPTInf);
            row.cells[3] = kUsed;
        } else {
            row.cells[3] = kUnused;
        }
        row.im = QVariant::fromValue(im);
    }
    PutRows(grdSubPartition, rows, -1, 3, true, 2);
}

void TfraStorage::LoadIndexOrganized() {
    {
        qzo::db::QueryCloser closer(*qryIOTType);
        OpenBound(qryIOTType, {FSchema, TableName});
        for (; !qryIOTType->Eof(); qryIOTType->Next()) {
            const QString type = qryIOTType->Fields(0).AsString();
            if (type == QLatin1String("IOT_MAPPING"))
                chkMapping->setChecked(true);
            if (type != QLatin1String("IOT_OVERFLOW"))
                continue;
            chkOverFlow->setChecked(true);
            chkOverFlowClick();
            qzo::db::QueryCloser overflowCloser(*qryIOTOverFlowTBS);
            OpenBound(qryIOTOverFlowTBS, {FSchema, TableName});
            if (qryIOTOverFlowTBS->Eof())
                continue;
            auto f = [this](int i) { return qryIOTOverFlowTBS->Fields(i).AsString(); };
            txtPctThreshold->setText(f(0));
            cmbIOTTBS->setText(f(1));
            txtIOTPctFree->setText(f(2));
            txtIOTPctUsed->setText(f(3));
            txtIOTTrnInit->setText(f(4));
            txtIOTTrnMax->setText(f(5));
            SetSizeEdit(f(6), txtIOTInit, cmbIOTInit);
            SetSizeEdit(f(7), txtIOTNext, cmbIOTNext);
            txtIOTMin->setText(f(8));
            txtIOTMax->setText(f(9));
            txtIOTPctInc->setText(f(10));
            txtIOTList->setText(f(11));
            txtIOTListG->setText(f(12));
            SelectItem(cmbIOTBufPool, f(13));
        }
    }
    qryExec->SetSQL(IOTTopIndexSQL());
    qzo::db::QueryCloser closer(*qryExec);
    OpenBound(qryExec, {FSchema, TableName});
    if (qryExec->Eof())
        return;
    auto f = [this](int i) { return qryExec->Fields(i).AsString(); };
    cmbTBS->setText(f(0));
    txtPctFree->setText(f(1));
    txtTrnInit->setText(f(2));
    txtTrnMax->setText(f(3));
    SetSizeEdit(f(4), txtInit, cmbInit);
    SetSizeEdit(f(5), txtNext, cmbNext);
    txtMin->setText(f(6));
    txtMax->setText(f(7));
    txtPctInc->setText(f(8));
    txtList->setText(f(9));
    txtListG->setText(f(10));
    SelectItem(cmbBufPool, f(11));
    chkLogging->setChecked(f(12) == QLatin1String("YES"));
}

void TfraStorage::ShowDefine() {
    qzo::platform::WaitCursor wait;
    T kind = T::ptNormal;
    const int dbVer = DBVer();
    const bool table = FObjType == otTable;
    if (table) {
        // The stored object is what the frame shows now: settings confirmed in
        // the dialogs before (and compiled since) no longer count as changes.
        prcInitEXPTObjInf(L_wEXPTObjInf);
        prcInitEXPTObjInf(L_wHYPTObjInf);
        prcInitBCTObjInf(L_wBCTObjInf);
        L_sSQLHybrid.clear();
        L_sSQLBlockChain.clear();
    }
    if (table && dbVer >= 210000) {
        qzo::db::QueryCloser closer(*qryBlockChain);
        OpenBound(qryBlockChain, {FSchema, TableName}, true);
        L_bBlockChain = !qryBlockChain->Eof() && qryBlockChain->Fields(0).AsString() == QLatin1String("YES");
    }
    if (FObjType != otCluster) {
        if (dbVer >= 80000) {
            if (dbVer >= 80100) {
                L_bExternal = false;
                L_bHybrid = false;
                if (table && dbVer >= 100000) {
                    qzo::db::QueryCloser closer(*qryExternalHybrid);
                    OpenBound(qryExternalHybrid, {FSchema, TableName}, true);
                    if (!qryExternalHybrid->Eof()) {
                        L_bExternal =
                            qryExternalHybrid->Fields(0).AsString().toUpper() == QLatin1String("YES");
                        L_bHybrid = qryExternalHybrid->Fields(1).AsString().toUpper() == QLatin1String("YES");
                    }
                }
            }
            if (L_bExternal) {
                kind = T::ptExternal;
            } else {
                qzo::db::QueryCloser closer(*qryPartHeader);
                OpenBound(qryPartHeader, {FSchema, TableName});
                if (!qryPartHeader->Eof())
                    kind = PartTypeOf(qryPartHeader->Fields(0).AsString(),
                                      qryPartHeader->Fields(1).AsString(), kind);
            }
            ReadKeyColumns(qryPartItem, txtPartItem);
            // Key columns or partition rows make a kind the list does not name
            // (REFERENCE, SYSTEM) show as range partitioning.
            if (kind == T::ptNormal && !txtPartItem->text().isEmpty())
                kind = T::ptRange;
            LoadPartitionRows();
            if (kind == T::ptNormal && !grdPartition->IsNull(0, 1))
                kind = T::ptRange;
            if (dbVer >= 92000) {
                ReadKeyColumns(qrySubPartItem, txtSubPartItem);
                LoadSubPartitionRows();
            }
            if (IsPartitionedKind(kind)) {
                qzo::db::QueryCloser closer(*qryIdxPart);
                OpenBound(qryIdxPart, {FSchema, TableName});
                if (!qryIdxPart->Eof() && qryIdxPart->Fields(0).AsString() == QLatin1String("LOCAL")) {
                    kind = T::ptLocal;
                    if (grdPartition->IsNull(0, 1))
                        ShowLocalPartInit();
                }
            }
        }
        if (!cmbCluster->IsNull()) {
            kind = T::ptCluster;
            prcShowClusterColumn();
        }
        if (cmbTBS->IsNull() && !(kind >= T::ptRange && kind <= T::ptLocal) && kind != T::ptExternal) {
            if (isIOT) {
                kind = T::ptIndexOrganized;
                LoadIndexOrganized();
            } else if (dbVer >= 80100) {
                kind = T::ptTemp;
                if (IsIndexHost()) {
                    L_bEventPass = true;
                    cmbStorageType->addItem(StorageTypeCaption(T::ptTemp));
                    L_bEventPass = false;
                    setEnabled(false);
                }
            }
        }
        if (kind == T::ptExternal)
            prcLoadExternal();
        if ((kind == T::ptRange || kind == T::ptList) && L_bHybrid)
            prcLoadHybrid();
        else if (kind >= T::ptNormal && kind <= T::ptHash && L_bBlockChain && dbVer >= 210000)
            prcLoadBlockChain();
    }
    if (table)
        MakeStorageType(L_bHybrid && !L_bBlockChain   ? TMakeStorageType::eHYBRIDPARTITION
                        : L_bBlockChain && !L_bHybrid ? TMakeStorageType::eBLOCKCHAIN
                                                      : TMakeStorageType::eNORMAL);
    L_bEventPass = true;
    SelectItem(cmbStorageType, StorageTypeCaption(kind));
    L_bEventPass = false;
    cmbStorageTypeChange(nullptr);
}

void TfraStorage::prcShowClusterColumn() {
    const QString semantics = GetNLSParameter(*qryLenSem);
    lstColumn->setUpdatesEnabled(false);
    lstColumn->clear();
    const QString cluster = cmbCluster->Text();
    m_boundCluster = cluster;
    struct Done {
        TfraStorage* f;
        ~Done() {
            f->lstColumn->setUpdatesEnabled(true);
            f->SetModified();
        }
    } done{this};
    qzo::db::QueryCloser closer(*qryColumn);
    OpenBound(qryColumn, {FSchema, cluster});
    for (; !qryColumn->Eof(); qryColumn->Next()) {
        const QString type = qryColumn->Fields(1).AsString();
        lstColumn->AddItem(
            qryColumn->Fields(0).AsString(),
            {type,
             GetColumnLengthText(type, FieldVariant(qryColumn->Fields(2)), FieldVariant(qryColumn->Fields(3)),
                                 FieldVariant(qryColumn->Fields(4)), FieldVariant(qryColumn->Fields(5)),
                                 qryColumn->Fields(6).AsString(), semantics)});
    }
}

void TfraStorage::ShowLocalPartInit() {
    if (ActiveStorageType() != T::ptLocal)
        return;
    qzo::platform::WaitCursor wait;
    QString owner, table;
    if (auto* host = dynamic_cast<IStorageHost*>(FOwner)) {
        owner = host->StorageBaseTableOwner();
        table = host->StorageBaseTableName();
    }
    auto keys = [&](const QString& sql, TqzStrEdit* edit) {
        QStringList names;
        qryExec->SetSQL(sql);
        qzo::db::QueryCloser closer(*qryExec);
        OpenBound(qryExec, {owner, table});
        for (; !qryExec->Eof(); qryExec->Next())
            names << QuoteName(qryExec->Fields(0).AsString());
        edit->setText(names.join(QStringLiteral(", ")));
    };
    auto rows = [&](const QString& sql, const QList<int>& fields, bool sub) {
        QVector<LoadedRow> loaded;
        qryExec->SetSQL(sql);
        qzo::db::QueryCloser closer(*qryExec);
        OpenBound(qryExec, {owner, table});
        const int bound = sub ? 2 : 1;
        for (; !qryExec->Eof(); qryExec->Next()) {
            LoadedRow row;
            for (int f : fields)
                row.cells << (f == bound ? HighValueText(*qryExec, f) : qryExec->Fields(f).AsString());
            loaded.append(row);
        }
        // Rows taken from the table count as new rows of the index.
        PutRows(sub ? grdSubPartition : grdPartition, loaded, -1, -1, false, 1);
    };
    keys(LocalPartKeySQL(), txtPartItem);
    rows(LocalPartitionSQL(), {0, 1}, false);
    keys(LocalSubPartKeySQL(), txtSubPartItem);
    if (IsCompositeKind(BaseMode))
        rows(LocalSubPartitionSQL(), {0, 1, 2}, true);
}

// ---------------------------------------------------------------------------
// Baseline, checks and the re-create test

void TfraStorage::Save() {
    cmbStorageType->Save();
    chkCache->Save();
    chkLogging->Save();
    cmbTBS->Save();
    txtInit->Save();
    cmbInit->Save();
    txtNext->Save();
    cmbNext->Save();
    txtPctInc->Save();
    txtMin->Save();
    txtMax->Save();
    txtPctFree->Save();
    txtPctUsed->Save();
    txtTrnInit->Save();
    txtTrnMax->Save();
    txtList->Save();
    txtListG->Save();
    cmbBufPool->Save();
    txtPartItem->Save();
    grdPartition->Save();
    txtSubPartItem->Save();
    grdSubPartition->Save();
    cmbCluster->Save();
    rdoTransaction->Save();
    rdoSession->Save();
    chkRowMovement->Save();
    chkMapping->Save();
    chkOverFlow->Save();
    txtPctThreshold->Save();
    txtIOTPctFree->Save();
    txtIOTPctUsed->Save();
    txtIOTTrnInit->Save();
    txtIOTTrnMax->Save();
    cmbIOTTBS->Save();
    txtIOTInit->Save();
    cmbIOTInit->Save();
    txtIOTNext->Save();
    cmbIOTNext->Save();
    txtIOTPctInc->Save();
    txtIOTMin->Save();
    txtIOTMax->Save();
    txtIOTList->Save();
    txtIOTListG->Save();
    cmbIOTBufPool->Save();
    chkCompress->Save();
    m_savedLoadPos = GridRows(grdPartition).loadPos;
    m_savedSubLoadPos = GridRows(grdSubPartition).loadPos;
}

TPartGridRows TfraStorage::GridRows(const TqzStringGrid* grid) const {
    TPartGridRows rows;
    for (int r = 0; r < grid->RowCount(); ++r) {
        rows.cells << grid->Rows(r);
        rows.loadPos << (r == 0 ? 0 : LoadPos(grid, r));
    }
    for (int r = 0; r < grid->SaveRowCount(); ++r)
        rows.saved << grid->SaveRows(r);
    rows.savedLoadPos = grid == grdPartition ? m_savedLoadPos : m_savedSubLoadPos;
    return rows;
}

void TfraStorage::Check() {
    auto fail = [](const QString& text, QWidget* focus) {
        ShowMessageBox(text, mb::OK | mb::ICONWARNING);
        if (focus && focus->isEnabled())
            focus->setFocus();
        qzo::platform::Abort();
    };
    auto failCell = [&](const QString& text, TqzStringGrid* grid, int col, int row) {
        grid->setCurrentCell(col, row);
        fail(text, grid);
    };
    auto rowHasAny = [](TqzStringGrid* grid, int row, int from, int to) {
        for (int c = from; c <= to; ++c)
            if (!grid->IsNull(c, row))
                return true;
        return false;
    };
    QWidget* page = pagStorage->currentWidget();
    if (page == tabPartition) {
        if (txtPartItem->IsNull())
            fail(QStringLiteral("パーティション列名を指定して下さい。"), txtPartItem);
        int partitions = 0;
        for (int r = 1; r < grdPartition->RowCount(); ++r) {
            if (grdPartition->IsNull(0, r)) {
                if (rowHasAny(grdPartition, r, 1, 16))
                    failCell(QStringLiteral("パーティション名を指定して下さい。"), grdPartition, 0, r);
                continue;
            }
            ++partitions;
            const T kind = ActiveStorageType();
            if (IsPartitionedKind(kind) && kind != T::ptHash && grdPartition->IsNull(1, r))
                failCell(IsRangeBoundedKind(kind) ? QStringLiteral("上限値を指定して下さい。")
                                                  : QStringLiteral("値リストを指定して下さい。"),
                         grdPartition, 1, r);
        }
        if (partitions == 0)
            fail(QStringLiteral("パーティションを１つ以上指定して下さい。"), grdPartition);
        if (IsCompositeKind(ActiveStorageType())) {
            if (txtSubPartItem->IsNull())
                fail(QStringLiteral("サブパーティション列名を指定して下さい。"), txtSubPartItem);
            QStringList partitionNames;
            for (int r = 1; r < grdPartition->RowCount(); ++r)
                partitionNames << grdPartition->Cells(0, r);
            for (int r = 1; r < grdSubPartition->RowCount(); ++r) {
                if (grdSubPartition->IsNull(0, r)) {
                    if (rowHasAny(grdSubPartition, r, 1, 4))
                        failCell(QStringLiteral("パーティション名を指定して下さい。"), grdSubPartition, 0, r);
                    continue;
                }
                // A row whose parent is no partition would drop out of every
                // statement unseen.
                if (!partitionNames.contains(grdSubPartition->Cells(0, r)))
                    failCell(QStringLiteral("パーティション ") + grdSubPartition->Cells(0, r) +
                                 QStringLiteral(" は存在しません。"),
                             grdSubPartition, 0, r);
                if (grdSubPartition->IsNull(1, r)) {
                    if (rowHasAny(grdSubPartition, r, 1, 4))
                        failCell(QStringLiteral("サブパーティション名を指定して下さい。"), grdSubPartition, 1,
                                 r);
                    continue;
                }
                const T kind = ActiveStorageType();
                const bool bounded = kind == T::ptRangeRange || kind == T::ptRangeList ||
                                     kind == T::ptListRange || kind == T::ptListList;
                if (bounded && grdSubPartition->IsNull(2, r))
                    failCell(kind == T::ptRangeRange || kind == T::ptListRange
                                 ? QStringLiteral("上限値を指定して下さい。")
                                 : QStringLiteral("値リストを指定して下さい。"),
                             grdSubPartition, 2, r);
            }
        }
    }
    if (page == tabCluster && cmbCluster->IsNull())
        fail(QStringLiteral("クラスタを指定して下さい。"), cmbCluster);
    if (page == tabDefault && ActiveStorageType() == T::ptIndexOrganized && !txtPctThreshold->isHidden() &&
        !txtPctThreshold->IsNull()) {
        const int value = txtPctThreshold->text().trimmed().toInt();
        if (value < 1 || value > 50)
            fail(QStringLiteral("しきい値は1～50%の範囲で指定して下さい。"), txtPctThreshold);
    }
}

bool TfraStorage::IsCreate() const {
    for (bool changed :
         {cmbStorageType->IsChanged(), cmbTBS->IsChanged(),         txtInit->IsChanged(),
          cmbInit->IsChanged(),        txtMin->IsChanged(),         txtList->IsChanged(),
          txtListG->IsChanged(),       txtPartItem->IsChanged(),    cmbCluster->IsChanged(),
          txtSubPartItem->IsChanged(), rdoTransaction->IsChanged(), rdoSession->IsChanged(),
          chkMapping->IsChanged(),     chkOverFlow->IsChanged(),    txtPctThreshold->IsChanged(),
          cmbIOTTBS->IsChanged(),      txtIOTPctFree->IsChanged(),  txtIOTPctUsed->IsChanged(),
          txtIOTTrnInit->IsChanged(),  txtIOTTrnMax->IsChanged(),   txtIOTInit->IsChanged(),
          cmbIOTInit->IsChanged(),     txtIOTNext->IsChanged(),     cmbIOTNext->IsChanged(),
          txtIOTPctInc->IsChanged(),   txtIOTMin->IsChanged(),      txtIOTMax->IsChanged(),
          txtIOTList->IsChanged(),     txtIOTListG->IsChanged(),    cmbIOTBufPool->IsChanged()})
        if (changed)
            return true;
    if (grdPartition->IsChanged() && PartGridNeedsRecreate(GridRows(grdPartition), {1}))
        return true;
    if (grdSubPartition->IsChanged()) {
        // A parent renamed with its partition is no move: compare it by the
        // partition's loaded name.
        QHash<QString, QString> loadedName;
        for (int r = 1; r < grdPartition->RowCount() && r < grdPartition->SaveRowCount(); ++r)
            if (LoadPos(grdPartition, r) != 0)
                loadedName.insert(grdPartition->Cells(0, r), grdPartition->SaveCells(0, r));
        TPartGridRows subs = GridRows(grdSubPartition);
        for (int r = 1; r < subs.cells.size(); ++r)
            if (!subs.cells[r].isEmpty())
                subs.cells[r][0] = loadedName.value(subs.cells[r][0], subs.cells[r][0]);
        if (PartGridNeedsRecreate(subs, {0, 2}))
            return true;
    }
    if (L_wHYPTObjInf.bChanged && L_wHYPTObjInf.bCreate)
        return true;
    if (L_wBCTObjInf.bChanged && L_wBCTObjInf.bCreate)
        return true;
    return fraExternal->IsDropCreate();
}

// ---------------------------------------------------------------------------
// DDL

namespace {

// The letter of a unit combo's item: T, G, M, K; bytes and no selection none.
QString UnitLetter(const TqzComboBox* unit) {
    static const QStringList letters{"T", "G", "M", "K"};
    return letters.value(unit->currentIndex());
}

QString Shown(const QWidget* control, const QString& text) {
    return !control->isHidden() && !IsBlankText(text) ? text : QString();
}

QString Filled(const QString& text) {
    return IsBlankText(text) ? QString() : text;
}

}  // namespace

bool TfraStorage::OutputGate() {
    if (TableCompiling && FOwner)
        FOwner->SourceMode = TSourceMode::smShow;
    const bool show = !FOwner || FOwner->SourceMode == TSourceMode::smShow;
    return !(show && !G_Option.ShowStorageSource);
}

TStorageModel TfraStorage::Model() const {
    TStorageModel m;
    m.objType = FObjType;
    m.dbVerEx = DBVerEx();
    m.schema = FSchema;
    m.objectName = FObjectName;
    m.kind = ActiveStorageType();
    m.baseMode = BaseMode;
    QWidget* page = pagStorage->currentWidget();
    m.page = page == tabPartition   ? TStoragePage::Partition
             : page == tabCluster   ? TStoragePage::Cluster
             : page == tabTemporary ? TStoragePage::Temporary
             : page == tabExternal  ? TStoragePage::External
                                    : TStoragePage::Default;
    if (FOwner && FOwner->SourceMode == TSourceMode::smText) {
        m.groups.textMode = true;
        m.groups.pct = G_ScriptOption.Pct;
        m.groups.trn = G_ScriptOption.Trn;
        m.groups.tbs = G_ScriptOption.TBS;
        m.groups.storage = G_ScriptOption.Storage;
        m.groups.cacheLog = G_ScriptOption.CacheLog;
    }
    m.hybrid = L_bHybrid;
    m.hybridChanged = L_wHYPTObjInf.bChanged;
    m.hybridLines = L_sSQLHybrid;
    m.blockChain = L_bBlockChain;
    m.blockChainChanged = L_wBCTObjInf.bChanged;
    m.blockChainLines = L_sSQLBlockChain;

    struct Block {
        TqzNumEdit *pctFree, *pctUsed, *trnInit, *trnMax;
        TqzComboBox* tbs;
        TqzNumEdit* init;
        TqzComboBox* initUnit;
        TqzNumEdit* next;
        TqzComboBox* nextUnit;
        TqzNumEdit *min, *max, *pctInc, *list, *listG;
        TqzComboBox* bufPool;
    };
    auto values = [](const Block& b, bool shownOnly) {
        auto v = [&](const QWidget* w, const QString& text) {
            return shownOnly ? Shown(w, text) : Filled(text);
        };
        TSegmentValues s;
        s.pctFree = v(b.pctFree, b.pctFree->text());
        s.pctUsed = v(b.pctUsed, b.pctUsed->text());
        s.trnInit = v(b.trnInit, b.trnInit->text());
        s.trnMax = v(b.trnMax, b.trnMax->text());
        s.tbs = v(b.tbs, b.tbs->Text());
        s.init = v(b.init, b.init->text());
        s.initUnit = UnitLetter(b.initUnit);
        s.next = v(b.next, b.next->text());
        s.nextUnit = UnitLetter(b.nextUnit);
        s.min = v(b.min, b.min->text());
        s.max = v(b.max, b.max->text());
        s.pctInc = v(b.pctInc, b.pctInc->text());
        s.list = v(b.list, b.list->text());
        s.listG = v(b.listG, b.listG->text());
        s.bufPool = !shownOnly || !b.bufPool->isHidden() ? b.bufPool->currentIndex() : -1;
        return s;
    };
    const Block mainBlock{txtPctFree, txtPctUsed, txtTrnInit, txtTrnMax, cmbTBS,
                          txtInit,    cmbInit,    txtNext,    cmbNext,   txtMin,
                          txtMax,     txtPctInc,  txtList,    txtListG,  cmbBufPool};
    const Block iotBlock{txtIOTPctFree, txtIOTPctUsed, txtIOTTrnInit, txtIOTTrnMax, cmbIOTTBS,
                         txtIOTInit,    cmbIOTInit,    txtIOTNext,    cmbIOTNext,   txtIOTMin,
                         txtIOTMax,     txtIOTPctInc,  txtIOTList,    txtIOTListG,  cmbIOTBufPool};
    m.main = values(mainBlock, true);
    m.iot = values(iotBlock, true);
    m.mainRaw = values(mainBlock, false);
    TSegmentChanges& c = m.mainChanged;
    c.pctFree = txtPctFree->IsChanged();
    c.pctUsed = txtPctUsed->IsChanged();
    c.trnInit = txtTrnInit->IsChanged();
    c.trnMax = txtTrnMax->IsChanged();
    c.tbs = cmbTBS->IsChanged();
    c.init = txtInit->IsChanged();
    c.initUnit = cmbInit->IsChanged();
    c.next = txtNext->IsChanged();
    c.nextUnit = cmbNext->IsChanged();
    c.min = txtMin->IsChanged();
    c.max = txtMax->IsChanged();
    c.pctInc = txtPctInc->IsChanged();
    c.list = txtList->IsChanged();
    c.listG = txtListG->IsChanged();
    c.bufPool = cmbBufPool->IsChanged();

    if (!chkCache->isHidden())
        m.cache = chkCache->isChecked();
    if (!chkLogging->isHidden())
        m.logging = chkLogging->isChecked();
    m.rowMovementShown = !chkRowMovement->isHidden();
    m.rowMovement = chkRowMovement->isChecked();
    m.compressShown = !chkCompress->isHidden();
    m.compress = chkCompress->isChecked();
    m.mapping = !chkMapping->isHidden() && chkMapping->isChecked();
    m.overflow = !chkOverFlow->isHidden() && chkOverFlow->isChecked();
    m.pctThreshold = Shown(txtPctThreshold, txtPctThreshold->text());
    m.cacheChanged = chkCache->IsChanged();
    m.cacheOn = chkCache->isChecked();
    m.loggingChanged = chkLogging->IsChanged();
    m.loggingOn = chkLogging->isChecked();
    m.rowMovementChanged = chkRowMovement->IsChanged();
    m.rowMovementOn = chkRowMovement->isChecked();
    m.compressChanged = chkCompress->IsChanged();
    m.compressOn = chkCompress->isChecked();

    m.partItem = txtPartItem->text();
    m.subPartItem = txtSubPartItem->text();
    auto rows = [](const TqzStringGrid* grid, int imCol, int extCol) {
        QVector<TStorageRow> list;
        list.reserve(grid->RowCount());
        for (int r = 1; r < grid->RowCount(); ++r) {
            TStorageRow row;
            row.cells = grid->Rows(r);
            if (r < grid->SaveRowCount())
                row.saved = grid->SaveRows(r);
            row.loadPos = LoadPos(grid, r);
            if (const QVariant v = grid->Objects(imCol, r); v.isValid())
                row.im = v.value<GTIMPTObjInf>();
            if (extCol >= 0)
                if (const QVariant v = grid->Objects(extCol, r); v.isValid())
                    row.ext = v.value<qzo::editors::GTEXPTObjInf>();
            list.append(std::move(row));
        }
        return list;
    };
    m.parts = rows(grdPartition, 7, 6);
    m.subs = rows(grdSubPartition, 3, -1);
    const QWidget* shownBy[17] = {nullptr, nullptr,   txtPctFree, txtPctUsed, txtTrnInit, txtTrnMax,
                                  nullptr, nullptr,   cmbTBS,     txtInit,    txtNext,    txtMin,
                                  txtMax,  txtPctInc, txtList,    txtListG,   cmbBufPool};
    for (int col = 0; col < 17; ++col)
        m.colShown[col] = !shownBy[col] || !shownBy[col]->isHidden();

    m.cluster = cmbCluster->Text();
    for (int i = 0; i < lstColumn->topLevelItemCount(); ++i)
        m.clusterColumns << lstColumn->topLevelItem(i)->text(0);
    m.onCommit = rdoTransaction->isChecked() ? 1 : rdoSession->isChecked() ? 2 : 0;
    m.externalPartitionScript = ExternalPartitionScript;
    return m;
}

// The directory list of the external partitions is read at most once in a run
// of a generator, and never kept beyond it.
struct TDirListRun {
    explicit TDirListRun(TfraStorage* frame) : f(frame) { f->m_runDirList.reset(); }
    ~TDirListRun() { f->m_runDirList.reset(); }
    TDirListRun(const TDirListRun&) = delete;
    TDirListRun& operator=(const TDirListRun&) = delete;
    TfraStorage* f;
};

void TfraStorage::GetSourceCreate(QStringList& source) {
    if (!OutputGate())
        return;
    qzo::platform::WaitCursor wait;
    TDirListRun run(this);
    TStorageModel m = Model();
    // A CREATE writes the clauses of the held records in their CREATE form,
    // whatever form the dialogs' last OK produced. The held lists stay as the
    // dialogs left them: a source page shown between an OK and the compile
    // must not turn the ALTER lines of that OK into CREATE clauses.
    if (L_bBlockChain)
        TfrmBlockChain::GetScript(FOwner, FSchema, FObjectName, L_wBCTObjInf, m.blockChainLines);
    if (L_bHybrid)
        TfrmHybridPartition::GetScript(FOwner, FSchema, FObjectName, FromExternalObjInf(L_wHYPTObjInf),
                                       m.hybridLines);
    StorageCreateSource(m, source);
    if (m.page == TStoragePage::External) {
        fraExternal->GetSourceCreate(source);
        QStringList projection;
        fraExternal->GetSourceAlterPJCol(projection, true);
        if (!projection.isEmpty())
            source << QStringLiteral("/") << projection;
    }
}

void TfraStorage::GetSourceAlterN(QStringList& source) {
    if (!OutputGate())
        return;
    qzo::platform::WaitCursor wait;
    StorageAlterN(Model(), source);
}

void TfraStorage::GetSourceAlterP(QStringList& source) {
    if (pagStorage->currentWidget() != tabPartition || !OutputGate())
        return;
    qzo::platform::WaitCursor wait;
    TDirListRun run(this);
    StorageAlterP(Model(), source);
}

void TfraStorage::GetSourceAlterM(QStringList& source, bool moveOnline) {
    if (pagStorage->currentWidget() == tabPartition) {
        if (!OutputGate())
            return;
        qzo::platform::WaitCursor wait;
        TDirListRun run(this);
        StorageAlterMPartitions(Model(), moveOnline, source);
        return;
    }
    source << QStringLiteral("ALTER TABLE ") + QuoteName(FSchema) + QLatin1Char('.') +
                  QuoteName(FObjectName) + QStringLiteral(" MOVE") +
                  (moveOnline ? QStringLiteral(" ONLINE") : QString());
    if (pagStorage->currentWidget() == tabDefault && cmbTBS->IsChanged() && !cmbTBS->IsNull())
        source << QStringLiteral("TABLESPACE ") + QuoteName(cmbTBS->Text());
    if (!OutputGate())
        return;
    qzo::platform::WaitCursor wait;
    StorageAlterN(Model(), source, true);
}

void TfraStorage::GetSourceAlterE(QStringList& source) {
    if (pagStorage->currentWidget() == tabExternal)
        fraExternal->GetSourceAlter(source);
}

void TfraStorage::GetSourceAlterEPJCol(QStringList& source) {
    if (pagStorage->currentWidget() != tabExternal)
        return;
    const int before = int(source.size());
    fraExternal->GetSourceAlterPJCol(source, false);
    if (source.size() > before)
        source << QStringLiteral("/");
}
