/*
 * Edits Oracle In-Memory Column Store settings for a table, materialized view, tablespace or
 * partition, and turns them into SQL text. ShowData fills the controls from the database or from
 * values handed in and stores baselines; Settings later gathers controls and baseline differences
 * into one structure, from which GetSource, the table clause and IsChange work. Per-column
 * settings live in m_cells, and the visible grid is a late-built mirror of it, so loading,
 * checking and output also work where the grid was never shown. The use mark and the compression
 * of a row are kept in step by the edit handlers. Visibility and enabling are derived in
 * prcSetScreenCtrl, which runs again whenever one of the two main check boxes changes.
 */
#include "editors/storage/inmemory_frame.h"

#include "app/base_form.h"
#include "app/color_scheme.h"
#include "app/db_probes.h"
#include "app/message_boxes.h"
#include "app/qz_registry.h"
#include "app/server_release.h"
#include "app/size_text.h"
#include "app/status_text.h"
#include "app/text_services.h"
#include "connection/client_info.h"
#include "connection/connection_sql.h"
#include "controls/input_controls.h"
#include "controls/string_grid.h"
#include "db/query_closer.h"
#include "editors/storage/storage_frame.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QStringDecoder>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace qzo::connection;

using namespace qzo::app;

using namespace qzo::controls;
namespace qzo::editors {

namespace mb = qzo::platform::mb;

}  // namespace qzo::editors

namespace qzo::editors {

namespace {

using Kind = TInMemoryObjectType;

// The code addresses these columns by bare number: 0 is the use mark, 1 the column name, 2 the
// compression. A new column means changing the header labels, the width table, prcShowColumn and
// the fixed 7 in FrameResize together.
constexpr int kColumns = 8;
// Type, length, NOT NULL, default and comment: the table editor's, shown only.
constexpr int kFirstReadOnlyColumn = 3;

// Colours are stored in the item itself, so they do not follow a scheme change. FillGrid sets them
// when it makes an item, and the scheme handler in BuildGrid sets them again.
void PaintReadOnly(QTableWidgetItem* item) {
    item->setBackground(SchemeColor(TSchemeRole::ReadOnlyCell));
    item->setForeground(SchemeColor(TSchemeRole::ReadOnlyCellText));
}
// Shared by prcLoadEstimateSetting and prcSaveEstimateSetting, so the estimate inputs are kept for
// the program and not for each object.
const QString kEstimateKey = kQzRegKey + QStringLiteral("\\GUI\\InMEM");
// Compression given to a row that is switched on while neither the row nor the boxes offer a
// usable one.
const QString kQueryLow = QStringLiteral("FOR QUERY LOW");

// Shows or hides a control only when that changes it: showing a control that
// is not hidden lays out its contents again, which a frame never shown (a
// script's hidden editor) would pay for nothing.
void SetShown(QWidget* w, bool shown) {
    // isHidden() tells the widget's own state whatever its parents do, so the test also works
    // while the frame itself is not on screen. Equal values mean a change is due: hidden is true
    // and shown is true, or both are false.
    if (w->isHidden() == shown)
        w->setVisible(shown);
}

// The kinds that have columns and a segment size; the size box, the column settings and the status
// queries depend on it.
bool IsTableOrView(Kind kind) {
    return kind == Kind::TABLE || kind == Kind::MVIEW;
}

// For clean-up and before new SQL is set: an error from closing must not hide the one being
// handled or stop the next query from being prepared.
void Close(TqzFormQuery& q) {
    try {
        q.Close();
    } catch (...) {
    }
}

}  // namespace

// Draws the use and NOT NULL marks as check boxes and edits the compression
// column with its pick list.
class TInMemoryGridDelegate : public QStyledItemDelegate {
public:
    // The frame is the QObject parent and so owns the delegate, which is why a plain pointer back
    // to it is enough.
    explicit TInMemoryGridDelegate(TfraInMemory* frame) : QStyledItemDelegate(frame), m_frame(frame) {}

    // Columns 0 and 5 hold text, and exactly "1" is drawn as checked; other text, the empty string
    // included, is drawn as unchecked. The remaining columns use the normal drawing.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        if (index.column() != 0 && index.column() != 5) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        // The base class is not called for these two columns, so the cell's background has to be
        // filled by hand. Without it column 5 would lose its read-only colour.
        const QVariant background = index.data(Qt::BackgroundRole);
        if (background.canConvert<QBrush>())
            painter->fillRect(option.rect, background.value<QBrush>());
        QStyleOptionButton box;
        box.rect = option.rect.adjusted(2, 2, 0, 0);
        // The box shrinks with a small cell: in one 36 wide and 12 high it becomes 16 by 12.
        box.rect.setSize(QSize(16, 16).boundedTo(option.rect.size()));
        box.state = QStyle::State_Enabled;
        box.state |= index.data().toString() == QLatin1String("1") ? QStyle::State_On : QStyle::State_Off;
        // A grid disabled through SetGridEnabled shows its boxes greyed.
        if (!(option.state & QStyle::State_Enabled))
            box.state &= ~QStyle::State_Enabled;
        const QWidget* widget = option.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, widget);
    }

    // Only the compression cell of a row with a column name gets an editor. The call to
    // grdColumnSelectCell stands first in the condition because it also resets the grid's edit
    // triggers, whichever column was asked for.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override {
        if (!m_frame->grdColumnSelectCell(index.column(), index.row()) || index.column() != 2)
            return nullptr;
        auto* combo = new QComboBox(parent);
        combo->setObjectName(QStringLiteral("cmbColumnComp"));
        combo->addItems(m_frame->grdColumnGetPickListitems(index.column(), index.row()));
        combo->setMaxVisibleItems(20);
        // A choice from the list takes effect at once, as the pick list of the
        // program's grids does.
        auto* self = const_cast<TInMemoryGridDelegate*>(this);
        // commitData makes the view run setModelData on the combo, so it has to come before
        // closeEditor, after which the view disposes of the combo.
        QObject::connect(combo, &QComboBox::activated, self, [self, combo] {
            emit self->commitData(combo);
            emit self->closeEditor(combo);
        });
        return combo;
    }

    // A value that is not in the list gives index -1 and an empty combo; setModelData then leaves
    // the cell as it was.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        auto* combo = static_cast<QComboBox*>(editor);
        combo->setCurrentIndex(combo->findText(index.data().toString()));
    }

    // The model argument is ignored because m_cells holds the data and SetCell passes the text on
    // to the grid item. The cell is written first: the two handlers called after it read the new
    // value back, one to set the use mark and the other to decide whether the owner is modified.
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override {
        auto* combo = static_cast<QComboBox*>(editor);
        if (combo->currentIndex() < 0)
            return;
        const int row = index.row();
        const QString value = combo->currentText();
        // Picking the value already there must not mark the owner as modified.
        if (value == m_frame->Cell(2, row))
            return;
        m_frame->SetCell(2, row, value);
        m_frame->grdColumnSelectListItems(2, row, combo->currentIndex());
        m_frame->grdColumnSetEditText(2, row, value);
    }

private:
    TfraInMemory* m_frame;
};

TfraInMemory::TfraInMemory(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("fraInMemory"));
    BuildComponents();
    qryInMemory = std::make_unique<TqzFormQuery>(this);
    // Has its own query object because GetNLSParameter runs in prcShowColumn while qryInMemory is
    // still open.
    qryLenSem = std::make_unique<TqzFormQuery>(this);
    // Also separate from qryInMemory: the privilege probe can run from prcSetScreenCtrl while
    // prcLoadColumnLevel is in the middle of its rows.
    qryGrant = std::make_unique<TqzFormQuery>(this);
    qryImSize = std::make_unique<TqzFormQuery>(this);
    qryImObjSize = std::make_unique<TqzFormQuery>(this);
    qryImCmpChk = std::make_unique<TqzFormQuery>(this);
    // Shared by the record count and the block size lookup; each user closes it before setting its
    // own SQL.
    qrySub = std::make_unique<TqzFormQuery>(this);
    BtnDebug->hide();
    FrameResize();
    // The ratio table never changes: made once, every frame shares it.
    static const TAryCompInfo kCompInfo = prcInitCompInfo();
    L_wCompInfo = kCompInfo;
}

TfraInMemory::~TfraInMemory() = default;

// The three small lambdas store the new widget in the member passed by reference and also return
// it, so a control is made and laid out in one expression. Object names equal the member names;
// GetSource looks up a tab page by such a name.
void TfraInMemory::BuildComponents() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    auto label = [](QWidget* parent, QLabel*& l, const char* name, const QString& text) {
        l = new QLabel(text, parent);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    auto button = [](QWidget* parent, QPushButton*& b, const char* name, const QString& text,
                     const QString& hint) {
        b = new QPushButton(text, parent);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(hint);
        return b;
    };
    auto combo = [](QWidget* parent, TqzComboBox*& c, const char* name) {
        c = new TqzComboBox(TqzComboBox::TStyle::csDropDownList, parent);
        c->setObjectName(QString::fromLatin1(name));
        c->setMaxVisibleItems(20);
        // These entries hold only until ShowData gets past its early returns; prcInitTableCombo
        // and prcInitCompList then replace them.
        c->addItems({tr("指定なし"), QStringLiteral("DML"), QStringLiteral("QUERY LOW"),
                     QStringLiteral("QUERY HIGH"), QStringLiteral("CAPACITY LOW"),
                     QStringLiteral("CAPACITY HIGH")});
        return c;
    };

    chkTBLUse = new TqzCheckBox(tr("【IM列ストア】表単位"), this);
    chkTBLUse->setObjectName(QStringLiteral("chkTBLUse"));
    layout->addWidget(chkTBLUse);

    grpTable = new QGroupBox(tr("　"), this);
    grpTable->setObjectName(QStringLiteral("grpTable"));
    auto* tableLayout = new QHBoxLayout(grpTable);
    auto* boxes = new QGridLayout;
    boxes->addWidget(label(grpTable, lblTBLComp, "lblTBLComp", tr("圧縮方法")), 0, 0);
    boxes->addWidget(combo(grpTable, cmbTBLComp, "cmbTBLComp"), 0, 1);
    boxes->addWidget(label(grpTable, lblTBLPriority, "lblTBLPriority", tr("優先度")), 1, 0);
    boxes->addWidget(combo(grpTable, cmbTBLPriority, "cmbTBLPriority"), 1, 1);
    boxes->addWidget(label(grpTable, lblTBLDistribute, "lblTBLDistribute", tr("DISTRIBUTE句")), 2, 0);
    boxes->addWidget(combo(grpTable, cmbTBLDistribute, "cmbTBLDistribute"), 2, 1);
    boxes->addWidget(label(grpTable, lblTBLDuplicate, "lblTBLDuplicate", tr("DUPLICATE句")), 3, 0);
    boxes->addWidget(combo(grpTable, cmbTBLDuplicate, "cmbTBLDuplicate"), 3, 1);
    boxes->setRowStretch(4, 1);
    tableLayout->addLayout(boxes);

    grpSize = new QGroupBox(tr("ステータス"), grpTable);
    grpSize->setObjectName(QStringLiteral("grpSize"));
    auto* sizeLayout = new QGridLayout(grpSize);
    sizeLayout->addWidget(label(grpSize, Label2, "Label2", tr("実サイズ")), 0, 0);
    sizeLayout->addWidget(label(grpSize, lblSize, "lblSize", QStringLiteral(" - MB")), 0, 1);
    sizeLayout->addWidget(label(grpSize, Label1, "Label1", tr("見積サイズ")), 1, 0);
    sizeLayout->addWidget(label(grpSize, lblRefSize, "lblRefSize", QStringLiteral(" - MB")), 1, 1);
    sizeLayout->addWidget(label(grpSize, Label5, "Label5", tr("想定レコード数")), 2, 0);
    txtRecCnt = new TqzNumEdit(grpSize);
    txtRecCnt->setObjectName(QStringLiteral("txtRecCnt"));
    txtRecCnt->setMaxLength(16);
    txtRecCnt->setAlignment(Qt::AlignRight);
    // The same default as in prcLoadEstimateSetting; change both together, as with the 40 below.
    txtRecCnt->setText(QStringLiteral("10000"));
    sizeLayout->addWidget(txtRecCnt, 2, 1);
    sizeLayout->addWidget(button(grpSize, btnGetRecCnt, "btnGetRecCnt", tr("現在の件数をセット"), {}), 2, 2);
    sizeLayout->addWidget(label(grpSize, Label3, "Label3", tr("文字型データ比率")), 3, 0);
    txtDataLen = new TqzNumEdit(grpSize);
    txtDataLen->setObjectName(QStringLiteral("txtDataLen"));
    // Three digits still allow values up to 999, so btnCalcSizeClick checks the limit of 100.
    txtDataLen->setMaxLength(3);
    txtDataLen->setText(QStringLiteral("40"));
    sizeLayout->addWidget(txtDataLen, 3, 1);
    sizeLayout->addWidget(label(grpSize, Label4, "Label4", tr("％")), 3, 2);
    sizeLayout->addWidget(button(grpSize, btnCalcSize, "btnCalcSize", tr("見積"), {}), 4, 2);
    sizeLayout->addWidget(label(grpSize, lblImArea, "lblImArea", tr("使用率")), 5, 0);
    sizeLayout->addWidget(label(grpSize, lblImAreaSize, "lblImAreaSize", QStringLiteral("- / - MB")), 5, 1);
    prgImSize = new QProgressBar(grpSize);
    prgImSize->setObjectName(QStringLiteral("prgImSize"));
    sizeLayout->addWidget(prgImSize, 6, 0, 1, 2);
    sizeLayout->addWidget(button(grpSize, btnImRefresh, "btnImRefresh", tr("更新"), {}), 6, 2);
    lblImArea->hide();
    lblImAreaSize->hide();
    prgImSize->hide();
    btnImRefresh->hide();
    tableLayout->addWidget(grpSize, 1);
    layout->addWidget(grpTable);

    chkCOLUse = new TqzCheckBox(tr("【IM列ストア】列単位"), this);
    chkCOLUse->setObjectName(QStringLiteral("chkCOLUse"));
    layout->addWidget(chkCOLUse);

    grpColumn = new QGroupBox(tr("　"), this);
    grpColumn->setObjectName(QStringLiteral("grpColumn"));
    auto* columnTools = new QHBoxLayout(grpColumn);
    columnTools->addWidget(label(grpColumn, lblAllComp, "lblAllComp", tr("圧縮方法")));
    columnTools->addWidget(combo(grpColumn, cmbAllComp, "cmbAllComp"));
    columnTools->addWidget(
        button(grpColumn, btnAllSelect, "btnAllSelect", tr("全選択"), tr("[使用]列を全て選択")));
    columnTools->addWidget(
        button(grpColumn, btnAllRelease, "btnAllRelease", tr("全解除"), tr("[使用]列を全て解除")));
    columnTools->addWidget(
        button(grpColumn, btnAllComp, "btnAllComp", tr("一括適用"), tr("全[圧縮]列に適用")));
    columnTools->addStretch(1);
    columnTools->addWidget(
        button(grpColumn, BtnDebug, "BtnDebug", tr("デ"), tr("【デバッグ用】SQL文を確認します")));
    layout->addWidget(grpColumn);

    lblGrant = new QLabel(tr("※【IM列ストア】列単位 は権限が不足している為、表示する事が出来ません。"), this);
    lblGrant->setObjectName(QStringLiteral("lblGrant"));
    lblGrant->hide();
    layout->addWidget(lblGrant);

    pnlColumn = new QWidget(this);
    pnlColumn->setObjectName(QStringLiteral("pnlColumn"));
    auto* gridLayout = new QVBoxLayout(pnlColumn);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pnlColumn, 1);
    // The grid is made when the panel first shows.
    pnlColumn->installEventFilter(this);
    // No grid exists yet, so this only gives m_cells one blank row.
    SetRowCount(1);

    // toggled fires for changes made by code as well, so setChecked in ShowData or
    // prcSetScreenCtrl also passes through OnClick, marks the owner modified and derives the
    // screen state again. Handlers behind it must therefore cope with being entered while loading
    // or from within themselves.
    connect(chkTBLUse, &QCheckBox::toggled, this, [this] { OnClick(chkTBLUse); });
    connect(chkCOLUse, &QCheckBox::toggled, this, [this] { OnClick(chkCOLUse); });
    // activated, unlike toggled above, fires only for a choice by the user, so filling and
    // selecting these boxes in code does not mark the owner as modified.
    for (TqzComboBox* box : {cmbTBLComp, cmbTBLPriority, cmbTBLDistribute, cmbTBLDuplicate})
        connect(box, &QComboBox::activated, this, [this] { OnChange(); });
    // Some handlers let query errors out, as btnImRefreshClick does, and Qt's event dispatch is no
    // place for an exception; hence platform::Guard around each click.
    connect(btnAllSelect, &QPushButton::clicked, this,
            [this] { platform::Guard([this] { btnAllSelectClick(); }); });
    connect(btnAllRelease, &QPushButton::clicked, this,
            [this] { platform::Guard([this] { btnAllReleaseClick(); }); });
    connect(btnAllComp, &QPushButton::clicked, this,
            [this] { platform::Guard([this] { btnAllCompClick(); }); });
    connect(btnGetRecCnt, &QPushButton::clicked, this,
            [this] { platform::Guard([this] { btnGetRecCntClick(); }); });
    connect(btnImRefresh, &QPushButton::clicked, this,
            [this] { platform::Guard([this] { btnImRefreshClick(); }); });
    connect(BtnDebug, &QPushButton::clicked, this, [this] { platform::Guard([this] { BtnDebugClick(); }); });
    connect(btnCalcSize, &QPushButton::clicked, this,
            [this] { platform::Guard([this] { btnCalcSizeClick(); }); });
}

// For callers that need the widget itself, whether or not the panel was ever shown; Check uses it
// to move the focus. Code that only reads or writes cells should use Cell and SetCell, which do
// not force the grid into being.
QTableWidget* TfraInMemory::Grid() {
    BuildGrid();
    return m_grid;
}

// Runs its body once. Whatever was set before the grid existed is replayed here: the rows from
// m_cells, the enabled state and the current cell.
void TfraInMemory::BuildGrid() {
    if (m_grid)
        return;
    m_grid = new QTableWidget(0, kColumns, pnlColumn);
    m_grid->setObjectName(QStringLiteral("grdColumn"));
    m_grid->setHorizontalHeaderLabels({tr("使用"), tr("項目名"), tr("圧縮方法（個別）"), tr("型"), tr("長さ"),
                                       tr("必須"), tr("省略時値"), tr("コメント")});
    m_grid->verticalHeader()->hide();
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // Editing is off until grdColumnSelectCell finds the current cell editable and switches the
    // triggers.
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setItemDelegate(new TInMemoryGridDelegate(this));
    const int widths[kColumns] = {36, 160, 140, 110, 60, 36, 100, 120};
    for (int c = 0; c < kColumns; ++c)
        m_grid->setColumnWidth(c, widths[c]);
    pnlColumn->layout()->addWidget(m_grid);
    // Tab reaches the grid after the column buttons, where a grid made with
    // the frame stands.
    QWidget::setTabOrder(BtnDebug, m_grid);
    // The rows must exist before a current cell can be set. Both steps come before the signals are
    // connected, so restoring the cell does not open its pick list.
    FillGrid();
    m_grid->setEnabled(m_gridEnabled);
    if (m_currentRow >= 0 && m_currentRow < RowCount())
        m_grid->setCurrentCell(m_currentRow, m_currentCol);
    // Called by hand because currentCellChanged is not connected yet; otherwise the triggers would
    // not match the restored cell until the next move.
    grdColumnSelectCell(m_grid->currentColumn(), m_grid->currentRow());
    connect(m_grid, &QTableWidget::currentCellChanged, this, [this](int row, int col) {
        // The compression's pick list stays open on its cell.
        if (grdColumnSelectCell(col, row) && m_grid->isVisible())
            m_grid->edit(m_grid->model()->index(row, col));
    });
    // ToggleUse itself ignores clicks outside column 0.
    connect(m_grid, &QTableWidget::cellClicked, this, [this](int row, int col) { ToggleUse(col, row); });
    // The read-only columns are coloured cell by cell: a scheme changed while
    // the frame is open would leave them in the other scheme's grey.
    connect(qzo::app::TSchemeNotifier::instance(), &qzo::app::TSchemeNotifier::changed, m_grid, [this] {
        for (int r = 0; r < m_grid->rowCount(); ++r)
            for (int c = kFirstReadOnlyColumn; c < kColumns; ++c)
                if (QTableWidgetItem* item = m_grid->item(r, c))
                    PaintReadOnly(item);
    });
    // Needed for the Space key, which eventFilter turns into a click on the use mark.
    m_grid->installEventFilter(this);
    // The comment column takes the rest of the grid's width, however the grid
    // came by its size.
    m_grid->viewport()->installEventFilter(this);
    // The filter only reports later resizes, so the first width is worked out here.
    FrameResize();
    if (TqzForm* owner = OwnerEditor())
        owner->SetupLateControls(m_grid);
    // Qt does not show a child added to a parent that is already visible, and that is the case
    // when the panel's Show event led here.
    if (pnlColumn->isVisible())
        m_grid->show();
}

// Rebuilds every item from m_cells. No cell may be left without an item, because SetCell uses the
// item without testing it.
void TfraInMemory::FillGrid() {
    m_grid->clearContents();
    m_grid->setRowCount(RowCount());
    for (int r = 0; r < RowCount(); ++r)
        for (int c = 0; c < kColumns; ++c) {
            auto* item = new QTableWidgetItem(m_cells[r][c]);
            // Only the compression column may open an editor; the use mark is changed by ToggleUse
            // and the rest is display.
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable |
                           (c == 2 ? Qt::ItemIsEditable : Qt::NoItemFlags));
            if (c >= kFirstReadOnlyColumn)
                PaintReadOnly(item);
            m_grid->setItem(r, c, item);
        }
}

// The position is remembered even without a grid, and BuildGrid applies it later.
void TfraInMemory::SetCurrentCell(int row, int col) {
    m_currentRow = row;
    m_currentCol = col;
    if (m_grid)
        m_grid->setCurrentCell(row, col);
}

// Remembered for BuildGrid in the same way, since prcSetScreenCtrl usually runs before the grid is
// made.
void TfraInMemory::SetGridEnabled(bool on) {
    m_gridEnabled = on;
    if (m_grid)
        m_grid->setEnabled(on);
}

// Shared by the mouse click and the Space key. The former compression is not remembered: a row
// with FOR CAPACITY HIGH switched off gets kNoInMemory from grdColumnSetEditText, and switched on
// again it gets FOR QUERY LOW.
void TfraInMemory::ToggleUse(int col, int row) {
    if (col != 0 || !m_grid || !m_grid->isEnabled() || row < 0 || row >= RowCount())
        return;
    const QString value = Cell(0, row) == QLatin1String("1") ? QString() : QStringLiteral("1");
    SetCell(0, row, value);
    grdColumnSetEditText(0, row, value);
}

// Three jobs: build the grid when its panel first shows, refit the comment column when the
// viewport changes size, and toggle the use mark on Space. The panel's events arrive before the
// grid exists, so the other branches test m_grid first.
bool TfraInMemory::eventFilter(QObject* watched, QEvent* e) {
    if (watched == pnlColumn && e->type() == QEvent::Show) {
        BuildGrid();
    } else if (m_grid && watched == m_grid->viewport() && e->type() == QEvent::Resize) {
        FrameResize();
    } else if (m_grid && watched == m_grid && e->type() == QEvent::KeyPress &&
               static_cast<QKeyEvent*>(e)->key() == Qt::Key_Space && m_grid->currentColumn() == 0) {
        ToggleUse(0, m_grid->currentRow());
        // The key ends here; passed on, the grid would handle Space as well.
        return true;
    }
    return QWidget::eventFilter(watched, e);
}

// --- owner and host ------------------------------------------------------------------

TqzForm* TfraInMemory::OwnerEditor() const {
    // The nearest TqzForm up the parent chain, looked up on each call. It is null for a frame
    // placed outside such a form, so callers test it.
    for (QObject* p = parent(); p; p = p->parent())
        if (auto* form = qobject_cast<TqzForm*>(p))
            return form;
    return nullptr;
}

IInMemoryHost* TfraInMemory::Host() const {
    // Null when there is no owner or when the owner does not implement the interface; a
    // dynamic_cast from null gives null too.
    return dynamic_cast<IInMemoryHost*>(OwnerEditor());
}

// 0 stands for an unknown version. It lies below any release compared with here, so Check, Save
// and the three flag setters do nothing without a connected owner.
int TfraInMemory::DBVerEx() const {
    const TqzForm* owner = OwnerEditor();
    return owner && owner->OwnerForm() ? owner->OwnerForm()->DBVerEx : 0;
}

// Sets the flag without comparing anything, whereas grdColumnSetEditText first looks at the saved
// grid.
void TfraInMemory::SetHostModified() {
    if (TqzForm* owner = OwnerEditor())
        owner->SetModified(true);
    emit Changed();
}

// The list must follow the order of the placeholders in the SQL, for example schema and then name.
// The shorter side sets the count: surplus values are dropped and surplus parameters stay unset.
void TfraInMemory::BindByPosition(TqzFormQuery& query, const QStringList& values) const {
    const int n = std::min(query.ParamCount(), int(values.size()));
    for (int i = 0; i < n; ++i) {
        qzo::db::Param& p = query.Params(i);
        p.SetDataType(qzo::db::FieldType::Varchar2);
        p.SetValue(qzo::connection::BindStringValue(values.at(i), OCIVersion));
    }
}

// A text the list does not know, an empty one included, selects the first entry, the same one
// prcInitTableCombo starts with.
void TfraInMemory::SelectItem(TqzComboBox* combo, const QString& text) {
    const int index = combo->findText(text);
    combo->setCurrentIndex(index >= 0 ? index : 0);
}

// --- the grid --------------------------------------------------------------------------

QString TfraInMemory::Cell(int col, int row) const {
    // Arguments come column first while m_cells is indexed row first. A position outside the
    // store, such as -1 for no current cell, reads as an empty string.
    if (row < 0 || row >= RowCount() || col < 0 || col >= kColumns)
        return QString();
    return m_cells[row][col];
}

// The way to change a cell after its row exists: it keeps m_cells and the grid item equal. It
// neither pairs the use mark with the compression nor marks the owner modified; callers do that.
void TfraInMemory::SetCell(int col, int row, const QString& text) {
    if (row < 0 || row >= RowCount() || col < 0 || col >= kColumns)
        return;
    m_cells[row][col] = text;
    if (m_grid)
        m_grid->item(row, col)->setText(text);
}

// Clears all cells, the surviving rows included, so callers fill the rows afterwards. Zero rows
// are allowed.
void TfraInMemory::SetRowCount(int rows) {
    m_cells.fill(QStringList(kColumns), rows);
    // Rows going leave a current cell on them behind, as the grid's own rows do.
    if (m_currentRow >= rows)
        m_currentRow = m_currentCol = -1;
    if (m_grid)
        FillGrid();
}

// Copies the cells as the baseline for IsChangedRow and IsGridChanged. It must run after a load
// has finished, or loaded values would count as edits.
void TfraInMemory::SaveGrid() {
    m_gridSave.clear();
    for (int r = 0; r < RowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < kColumns; ++c)
            row << Cell(c, r);
        m_gridSave << row;
    }
}

// Compared by position, not by column name. A row beyond the baseline counts as changed, so before
// the first SaveGrid all rows do.
bool TfraInMemory::IsChangedRow(int row) const {
    if (row >= m_gridSave.size())
        return true;
    for (int c = 0; c < kColumns; ++c)
        if (Cell(c, row) != m_gridSave[row].value(c))
            return true;
    return false;
}

bool TfraInMemory::IsGridChanged() const {
    if (RowCount() != m_gridSave.size())
        return true;
    for (int r = 0; r < RowCount(); ++r)
        if (IsChangedRow(r))
            return true;
    return false;
}

// Answers whether the cell can be edited and sets the grid's triggers to match. Only the
// compression of a row with a non-blank name qualifies, so moving to any other cell turns editing
// off for the whole grid.
bool TfraInMemory::grdColumnSelectCell(int col, int row) {
    const bool editable = col == 2 && row >= 0 && row < RowCount() && !IsBlankText(Cell(1, row));
    if (m_grid)
        m_grid->setEditTriggers(editable ? QAbstractItemView::AllEditTriggers
                                         : QAbstractItemView::NoEditTriggers);
    return editable;
}

QStringList TfraInMemory::grdColumnGetPickListitems(int col, int) const {
    return col == 2 ? L_sColCompLst : QStringList();
}

// The use mark follows the picked compression: kNoInMemory clears it, any other entry sets it to
// "1".
void TfraInMemory::grdColumnSelectListItems(int col, int row, int) {
    if (col != 2)
        return;
    SetCell(0, row, Cell(2, row) == kNoInMemory ? QString() : QStringLiteral("1"));
}

// Expects the new value to be stored already. For the use mark it brings the compression in line:
// a blank mark gives kNoInMemory, and a set mark replaces only kNoInMemory, so a compression
// chosen earlier survives.
void TfraInMemory::grdColumnSetEditText(int col, int row, const QString& value) {
    if (col == 0 && row >= 0 && row < RowCount()) {
        if (value.trimmed().isEmpty())
            SetCell(2, row, kNoInMemory);
        else if (Cell(2, row) == kNoInMemory)
            SetCell(2, row, kQueryLow);
    }
    TqzForm* owner = OwnerEditor();
    // Compares only the edited cell with the baseline, and only while the owner is still
    // unmodified. Returning a cell to its old value therefore does not clear a flag set by another
    // edit.
    if (owner && !owner->Modified())
        owner->SetModified(row >= m_gridSave.size() || Cell(col, row) != m_gridSave[row].value(col));
    emit Changed();
}

// Column 7 gets what the first seven leave, less 10 pixels. With the starting widths, which add up
// to 642, a viewport of 900 gives 248; one of 640 gives -12 and so the fallback of 120.
void TfraInMemory::FrameResize() {
    if (!m_grid)
        return;
    int width = m_grid->viewport()->width();
    for (int c = 0; c < 7; ++c)
        width -= m_grid->columnWidth(c);
    width -= 10;
    m_grid->setColumnWidth(7, width < 0 ? 120 : width);
}

void TfraInMemory::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    FrameResize();
}

// --- loading ---------------------------------------------------------------------------

void TfraInMemory::ShowData(TInMemoryObjectType objectType, const QString& schema, const QString& objName,
                            const QString& ptName, const QString& subPtName, const GTIMPTInf& imInf,
                            bool newObj) {
    // Without an owner or while inactive nothing is touched, not even the stored object name.
    if (!OwnerEditor() || !Active())
        return;
    FObjType = objectType;
    FSchema = schema;
    FObjName = objName;
    FPTName = ptName;
    FSubPTName = subPtName;
    FIMInf = imInf;
    FIsNewObj = newObj;
    // For a new object the controls are filled only while L_bSave is set, and it is cleared just
    // below. Later calls then refresh the stored identity but keep what the user has entered.
    if (newObj && !L_bSave)
        return;
    L_bSave = false;
    qzo::platform::WaitCursor wait;
    // While this is set, fncCanReadColumnLevel asks the server once and reuses the answer. The
    // scope guard drops both on every way out, exceptions included, so a later load asks again.
    m_loading = true;
    const auto loaded = qScopeGuard([this] {
        m_loading = false;
        m_columnLevelReadable.reset();
    });
    // The lists must be filled before SelectItem looks for values in them, and the rows must exist
    // before prcLoadColumnLevel matches names against them.
    prcInitTableCombo();
    prcInitCompList();
    prcShowColumn();
    // For partitions, and for any object whose imInf is marked as used, the settings come from the
    // caller and the database is not asked for them. A partition without used settings keeps the
    // defaults just set.
    const bool partition = objectType == Kind::PARTITION || objectType == Kind::SUBPARTITION;
    if (imInf.bUsed || partition) {
        if (imInf.bUsed) {
            chkTBLUse->setChecked(true);
            SelectItem(cmbTBLComp, imInf.sComp);
            SelectItem(cmbTBLPriority, imInf.sPri);
            SelectItem(cmbTBLDistribute, imInf.sDis);
            SelectItem(cmbTBLDuplicate, imInf.sDup);
        }
        // Taken after the values are in, so that what the caller handed over counts as unchanged.
        SaveAllBaselines();
        prcSetScreenCtrl();
        return;
    }
    prcLoadEstimateSetting();
    prcSetScreenCtrl();
    TqzFormQuery& q = *qryInMemory;
    try {
        Close(q);
        if (objectType == Kind::TABLESPACE) {
            q.SetSQL(fncGetInMemorySQL(TInMemoryQuery::Tablespace));
            BindByPosition(q, {objName});
        } else {
            q.SetSQL(fncGetInMemorySQL(TInMemoryQuery::Table));
            BindByPosition(q, {schema, objName});
        }
        q.Open();
        // Without a row the defaults and baselines from prcInitTableCombo stay in force.
        if (!q.Eof()) {
            chkTBLUse->setChecked(q.FieldByName(QStringLiteral("TBLUSE")).AsString() ==
                                  QLatin1String("ENABLED"));
            SelectItem(cmbTBLComp, q.FieldByName(QStringLiteral("TBLCOMP")).AsString());
            SelectItem(cmbTBLPriority, q.FieldByName(QStringLiteral("TBLPRI")).AsString());
            SelectItem(cmbTBLDistribute, q.FieldByName(QStringLiteral("TBLDIS")).AsString());
            SelectItem(cmbTBLDuplicate, q.FieldByName(QStringLiteral("TBLDUP")).AsString());
            // The loaded state becomes the baseline for IsChanged, which Settings reads.
            chkTBLUse->Save();
            for (TqzComboBox* box : {cmbTBLComp, cmbTBLPriority, cmbTBLDistribute, cmbTBLDuplicate})
                box->Save();
        }
    } catch (const qzo::Error&) {
        // Without the settings (no privilege, no row) the controls keep their defaults.
    }
    Close(q);
    if (!IsTableOrView(objectType))
        return;
    // Has to follow the table settings, because prcLoadColumnLevel looks at chkTBLUse. The check
    // box and grid baselines are then taken again to include the column values.
    if (fncCanReadColumnLevel()) {
        prcLoadColumnLevel();
        chkCOLUse->Save();
        SaveGrid();
    }
    // The status (the area's and the segment's sizes, a population under way)
    // is four round trips that only the page's labels show: an editor that only
    // writes text (a script's or report's hidden editor) reads none of them.
    const TqzForm* owner = OwnerEditor();
    if (owner && owner->SourceMode == TSourceMode::smText)
        return;
    prcShowInMemoryStatus();
}

void TfraInMemory::prcInitTableCombo() {
    // If the box was checked, this also clears chkCOLUse by way of OnClick, so column use from a
    // previously shown object does not linger.
    chkTBLUse->setChecked(false);
    chkTBLUse->Save();
    const QStringList items[] = {InMemoryCompItems(), InMemoryPriorityItems(), InMemoryDistributeItems(),
                                 InMemoryDuplicateItems()};
    // Paired by index with the lists above; both arrays must keep the same order.
    TqzComboBox* boxes[] = {cmbTBLComp, cmbTBLPriority, cmbTBLDistribute, cmbTBLDuplicate};
    for (int i = 0; i < 4; ++i) {
        boxes[i]->clear();
        boxes[i]->addItems(items[i]);
        boxes[i]->setCurrentIndex(0);
        boxes[i]->Save();
    }
}

// The bulk box and the cell editor get the same list, so a compression applied in bulk can be
// found again by setEditorData.
void TfraInMemory::prcInitCompList() {
    cmbAllComp->clear();
    cmbAllComp->addItems(InMemoryColumnCompItems());
    cmbAllComp->setCurrentIndex(0);
    L_sColCompLst = InMemoryColumnCompItems();
}

// Lists the columns with default marks. Tables take them from the owner's column grid, which may
// hold unsaved edits, and existing materialized views from the database; other kinds keep one
// blank row. Query errors are not caught here and leave ShowData.
void TfraInMemory::prcShowColumn() {
    SetRowCount(1);
    SetCurrentCell(0, 7);
    if (FObjType == Kind::TABLE) {
        const IInMemoryHost* host = Host();
        const TqzStringGrid* table = host ? host->InMemoryColumnGrid() : nullptr;
        // The first and last rows of the owner's grid are left out: from 5 rows, rows 1 to 3
        // become rows 0 to 2 here.
        const int rows = table ? std::max(0, table->RowCount() - 2) : 0;
        SetRowCount(rows);
        for (int r = 0; r < rows; ++r) {
            SetCell(0, r, QStringLiteral("1"));
            SetCell(1, r, table->Cells(1, r + 1));
            SetCell(2, r, kNotSpecified);
            // The read-only columns sit one further left in the owner's grid, so 3 to 7 are read
            // from its 2 to 6.
            for (int c = 3; c < kColumns; ++c)
                SetCell(c, r, table->Cells(c - 1, r + 1));
        }
    } else if (FObjType == Kind::MVIEW && !FIsNewObj) {
        TqzFormQuery& q = *qryInMemory;
        Close(q);
        q.SetSQL(fncGetInMemorySQL(TInMemoryQuery::ViewColumns));
        BindByPosition(q, {FSchema, FObjName});
        qzo::db::QueryCloser closer{q};
        q.Open();
        const QString lengthSemantics = GetNLSParameter(*qryLenSem);
        QList<QStringList> rows;
        // Keeps a database null apart from an empty text when the values go to
        // GetColumnLengthText.
        auto value = [&q](int i) {
            return q.Fields(i).IsNull() ? QVariant() : QVariant(q.Fields(i).AsString());
        };
        for (; !q.Eof(); q.Next()) {
            QStringList row(kColumns);
            row[0] = QStringLiteral("1");
            row[1] = q.Fields(0).AsString();
            row[2] = kNotSpecified;
            QString type = q.Fields(1).AsString();
            // VIRTUAL replaces the data type and takes precedence over a type owner. Otherwise a
            // type that has an owner is shown as owner.type. The length below is worked out from
            // this final text.
            if (q.Fields(11).AsString() == QLatin1String("YES"))
                type = QStringLiteral("VIRTUAL");
            else if (!IsBlankText(q.Fields(2).AsString()))
                type = QuoteName(q.Fields(2).AsString()) + QLatin1Char('.') + type;
            row[3] = type;
            row[4] = GetColumnLengthText(type, value(3), value(4), value(5), value(9),
                                         q.Fields(10).AsString(), lengthSemantics);
            row[5] = q.Fields(6).AsString();
            // With these clients the default value is read as raw bytes and decoded from
            // big-endian UTF-16.
            if (OCIVersion < 1000000000) {
                QStringDecoder decode(QStringDecoder::Utf16BE);
                row[6] = QString(decode(q.Fields(7).AsBytes())).trimmed();
            } else {
                row[6] = q.Fields(7).AsString();
            }
            row[7] = q.Fields(8).AsString();
            rows << row;
        }
        // The rows are gathered first because SetRowCount needs the final number and clears the
        // cells.
        SetRowCount(int(rows.size()));
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < kColumns; ++c)
                SetCell(c, r, rows[r][c]);
    }
    if (RowCount() > 0)
        SetCurrentCell(0, 0);
    // A first baseline with the default marks; ShowData takes another once the column settings are
    // loaded.
    SaveGrid();
}

// Lays the stored column settings over the rows by exact name. Names the grid does not hold are
// skipped, and rows the query does not return keep the marks from prcShowColumn.
void TfraInMemory::prcLoadColumnLevel() {
    TqzFormQuery& q = *qryInMemory;
    Close(q);
    q.SetSQL(fncGetInMemorySQL(TInMemoryQuery::ColumnLevel));
    BindByPosition(q, {FSchema, FObjName});
    qzo::db::QueryCloser closer{q};
    q.Open();
    for (; !q.Eof(); q.Next()) {
        const QString name = q.FieldByName(QStringLiteral("COLNM")).AsString();
        const QString comp = q.FieldByName(QStringLiteral("COLCOMP")).AsString();
        for (int r = 0; r < RowCount(); ++r) {
            if (Cell(1, r) != name)
                continue;
            // A column counts as used only if the table itself is in use and its compression is
            // not kNoInMemory; otherwise mark and compression are cleared together. One used
            // column is enough to switch chkCOLUse on.
            if (chkTBLUse->isChecked() && comp != kNoInMemory) {
                // The first time this fires OnClick and so prcSetScreenCtrl in the middle of the
                // loop. The cached privilege answer keeps that from querying the server again.
                chkCOLUse->setChecked(true);
                SetCell(0, r, QStringLiteral("1"));
                SetCell(2, r, comp);
            } else {
                SetCell(0, r, QString());
                SetCell(2, r, kNoInMemory);
            }
            break;
        }
    }
}

// Finds out by opening the column query itself: any qzo::Error, not just a privilege error, counts
// as not readable. Outside a load the server is asked on each call, so a privilege granted
// meanwhile is noticed.
bool TfraInMemory::fncCanReadColumnLevel() {
    if (m_columnLevelReadable)
        return *m_columnLevelReadable;
    TqzFormQuery& q = *qryGrant;
    bool readable = true;
    try {
        Close(q);
        q.SetSQL(fncGetInMemorySQL(TInMemoryQuery::ColumnLevel));
        BindByPosition(q, {FSchema, FObjName});
        q.Open();
        q.Close();
    } catch (const qzo::Error&) {
        Close(q);
        readable = false;
    }
    if (m_loading)
        m_columnLevelReadable = readable;
    return readable;
}

// Moves all the baselines Settings compares with to the present state, so its four changed flags
// become false until the next edit.
void TfraInMemory::SaveAllBaselines() {
    chkTBLUse->Save();
    for (TqzComboBox* box : {cmbTBLComp, cmbTBLPriority, cmbTBLDistribute, cmbTBLDuplicate})
        box->Save();
    chkCOLUse->Save();
    SaveGrid();
}

// Derives visibility and enabling from the object kind, FIsNewObj, the two check boxes and the
// column privilege. Call it after changing any of these; it can be repeated freely.
void TfraInMemory::prcSetScreenCtrl() {
    const bool tableOrView = IsTableOrView(FObjType);
    SetShown(grpSize, tableOrView);
    QWidget* tableControls[] = {grpTable,   cmbTBLComp, cmbTBLPriority, cmbTBLDistribute, cmbTBLDuplicate,
                                txtDataLen, txtRecCnt,  btnGetRecCnt,   btnCalcSize};
    if (chkTBLUse->isChecked()) {
        for (QWidget* w : tableControls)
            w->setEnabled(true);
        // Column settings are offered only for tables and views that already exist.
        if (!tableOrView || FIsNewObj) {
            chkCOLUse->setEnabled(false);
            // If the box was checked, this re-enters through OnClick. The nested run finds it
            // unchecked, no further signal follows, and the recursion ends there.
            chkCOLUse->setChecked(false);
        } else {
            chkCOLUse->setEnabled(true);
        }
    } else {
        for (QWidget* w : tableControls)
            w->setEnabled(false);
        chkCOLUse->setEnabled(false);
    }
    const bool existing = tableOrView && !FIsNewObj;
    const bool readable = existing && fncCanReadColumnLevel();
    SetShown(chkCOLUse, readable);
    SetShown(grpColumn, readable);
    SetShown(pnlColumn, readable);
    // The notice takes the place of the column controls; new objects and kinds without columns get
    // neither.
    SetShown(lblGrant, existing && !fncCanReadColumnLevel());
    // Read only now because the code above may have unchecked the box.
    const bool columns = chkCOLUse->isChecked();
    for (QWidget* w :
         std::initializer_list<QWidget*>{grpColumn, btnAllSelect, btnAllRelease, cmbAllComp, btnAllComp})
        w->setEnabled(columns);
    SetGridEnabled(columns);
    update();
}

// Column use cannot outlast table use, so chkCOLUse is cleared before the screen state is derived
// from both boxes.
void TfraInMemory::OnClick(QObject* sender) {
    SetHostModified();
    if (sender == chkTBLUse && !chkTBLUse->isChecked())
        chkCOLUse->setChecked(false);
    prcSetScreenCtrl();
}

void TfraInMemory::OnChange() {
    SetHostModified();
}

// Reads the area usage, the segment size and a population under way, in that order. An error in
// one of the first two ends the method, and the labels not yet reached keep their text.
void TfraInMemory::prcShowInMemoryStatus() {
    if (!fncCanReadColumnLevel()) {
        lblGrant->setVisible(true);
        return;
    }
    // Without the area or segment views the size stays " - MB".
    TqzFormQuery& area = *qryImSize;
    try {
        Close(area);
        area.SetSQL(InMemoryAreaQuery(OwnerEditor() && OwnerEditor()->OwnerForm() &&
                                      OwnerEditor()->OwnerForm()->G_wDBType == TDBType::dbtCDB));
        area.Open();
        if (!area.Eof()) {
            const double used = double(area.FieldByName(QStringLiteral("F_USED_SIZE")).AsLargeInt());
            const double alloc = double(area.FieldByName(QStringLiteral("F_ALLOC_SIZE")).AsLargeInt());
            // The views report bytes: 157286400 used divided by 1048576 gives 150.
            lblImAreaSize->setText(FormatAreaNumber(used / 1048576) + QLatin1Char('/') +
                                   FormatAreaNumber(alloc / 1048576) + QStringLiteral("MB"));
        }
        Close(area);
    } catch (const qzo::Error&) {
        Close(area);
        return;
    }
    TqzFormQuery& seg = *qryImObjSize;
    try {
        Close(seg);
        seg.SetSQL(InMemorySegmentSizeQuery());
        seg.ParamByName(QStringLiteral("OWNER")).SetAsString(FSchema);
        seg.ParamByName(QStringLiteral("NAME")).SetAsString(FObjName);
        seg.Open();
        // No row means nothing is in the store for this object, which is shown as a size of 0 and
        // not as unknown.
        const qint64 size = seg.Eof() ? 0 : seg.FieldByName(QStringLiteral("INMEMORY_SIZE")).AsLargeInt();
        lblSize->setText(fncFormatSize(double(size)));
        Close(seg);
    } catch (const qzo::Error&) {
        Close(seg);
        return;
    }
    TqzFormQuery& chk = *qryImCmpChk;
    try {
        Close(chk);
        chk.SetSQL(InMemoryPopulatingQuery());
        chk.ParamByName(QStringLiteral("OWNER")).SetAsString(FSchema);
        chk.ParamByName(QStringLiteral("NAME")).SetAsString(FObjName);
        chk.Open();
        // Runs last so that it can replace the size just written, which is still growing during
        // population.
        if (!chk.Eof())
            lblSize->setText(tr(" ポピュレート中"));
    } catch (const qzo::Error&) {
    }
    Close(chk);
}

// If the key cannot be opened, the boxes keep their current values.
void TfraInMemory::prcLoadEstimateSetting() {
    TqzRegistry& reg = qzRegistry();
    if (!reg.OpenKey(kEstimateKey, true))
        return;
    txtDataLen->setValueInt(reg.GetInteger(QStringLiteral("DataLen"), 40));
    txtRecCnt->setText(reg.GetString(QStringLiteral("RecCnt"), QStringLiteral("10000")));
    reg.CloseKey();
}

void TfraInMemory::prcSaveEstimateSetting() {
    TqzRegistry& reg = qzRegistry();
    if (!reg.OpenKey(kEstimateKey, true))
        return;
    // The key has to be closed on an error too, because qzRegistry() hands out a reference that
    // others go on using; the error itself is passed on.
    try {
        reg.WriteInteger(QStringLiteral("DataLen"), txtDataLen->ValueInt());
        reg.WriteString(QStringLiteral("RecCnt"), txtRecCnt->text());
    } catch (...) {
        reg.CloseKey();
        throw;
    }
    reg.CloseKey();
}

// --- output ------------------------------------------------------------------------------

QList<TInMemoryColumn> TfraInMemory::Columns() const {
    // One entry for each row in grid order, so the row reported by CheckInMemoryColumns can go
    // straight to SetCurrentCell.
    QList<TInMemoryColumn> columns;
    for (int r = 0; r < RowCount(); ++r)
        columns << TInMemoryColumn{Cell(0, r), Cell(1, r), Cell(2, r), IsChangedRow(r)};
    return columns;
}

// A plain copy of the controls and change flags. The SQL builders take this and not the widgets,
// and GetSource can adjust its copy without touching the screen.
TInMemorySettings TfraInMemory::Settings() const {
    TInMemorySettings s;
    s.kind = FObjType;
    s.schema = FSchema;
    s.name = FObjName;
    s.isNew = FIsNewObj;
    s.force = FIsForce;
    s.dropCreate = L_bDropCreate;
    s.tblUse = chkTBLUse->isChecked();
    s.tblUseChanged = chkTBLUse->IsChanged();
    s.comp = cmbTBLComp->Text();
    s.pri = cmbTBLPriority->Text();
    s.dis = cmbTBLDistribute->Text();
    s.dup = cmbTBLDuplicate->Text();
    s.boxesChanged = cmbTBLComp->IsChanged() || cmbTBLPriority->IsChanged() ||
                     cmbTBLDistribute->IsChanged() || cmbTBLDuplicate->IsChanged();
    s.colUse = chkCOLUse->isChecked();
    s.colUseChanged = chkCOLUse->IsChanged();
    s.gridChanged = IsGridChanged();
    s.columns = Columns();
    return s;
}

void TfraInMemory::GetSource(QStringList& lines) {
    if (!Active())
        return;
    TInMemorySettings s = Settings();
    // Recreating a materialized view loses its column settings, so the user is told before the
    // text is produced. The wording depends on the current tab: on tabSource it says the column
    // settings are left out of the text, elsewhere that the run will reset them.
    if (InMemoryDropsColumnSettings(s)) {
        const TqzForm* owner = OwnerEditor();
        const QTabWidget* pages = owner ? owner->PageControl() : nullptr;
        const bool sourcePage = pages && pages->currentWidget() &&
                                pages->currentWidget()->objectName() == QLatin1String("tabSource");
        ShowMessageBox(sourcePage ? tr("MATERIALIZED VIEW の Create 構文により、IM列設定の列情報は表示して"
                                       "いません。\nこのまま再作成する場合、再作成完了後にIM列設定の列情報"
                                       "を再設定して下さい。")
                                  : tr("MATERIALIZED VIEW の Drop → Create 処理により、IM列設定の列情報が"
                                       "初期化されます。\n処理完了後、IM列設定の列情報を再設定して下さい。"),
                       mb::OK | mb::ICONWARNING);
    }
    // The user may have typed or changed the name of a new object since ShowData, so name and
    // schema are asked from the host at this moment. A tablespace has no schema and keeps the
    // stored one.
    if (FIsNewObj) {
        if (const IInMemoryHost* host = Host()) {
            if (FObjType != Kind::TABLESPACE)
                s.schema = host->InMemorySchema();
            s.name = host->InMemoryObjectName();
        }
    }
    lines << InMemorySource(s);
}

// Gives the column names as they are now: from the owner's grid for a table, where they may have
// changed since ShowData, and freshly from the database for a view. Check compares them with the
// names held in the rows. Other kinds give an empty list.
QStringList TfraInMemory::prcGetColumnNames() {
    QStringList names;
    if (FObjType == Kind::TABLE) {
        const IInMemoryHost* host = Host();
        if (const TqzStringGrid* table = host ? host->InMemoryColumnGrid() : nullptr)
            for (int r = 1; r < table->RowCount(); ++r)
                names << table->Cells(1, r);
    } else if (FObjType == Kind::MVIEW) {
        TqzFormQuery& q = *qryInMemory;
        Close(q);
        q.SetSQL(fncGetInMemorySQL(TInMemoryQuery::ViewColumns));
        BindByPosition(q, {FSchema, FObjName});
        qzo::db::QueryCloser closer{q};
        for (q.Open(); !q.Eof(); q.Next())
            names << q.Fields(0).AsString();
    }
    return names;
}

void TfraInMemory::Check() {
    if (DBVerEx() < qzo::app::release::kOracle12_1_0_2Ex)
        return;
    const QStringList names = prcGetColumnNames();
    if (!chkCOLUse->isChecked())
        return;
    if (const auto fault = CheckInMemoryColumns(Columns(), names)) {
        ShowMessageBox(fault->message, mb::OK | mb::ICONWARNING);
        // Grid() builds the grid if the panel was never shown, since the focus needs a real
        // widget.
        QTableWidget* grid = Grid();
        grid->setFocus();
        SetCurrentCell(fault->row, fault->col);
        qzo::platform::Abort();
    }
}

QString TfraInMemory::fncGetTableClause() const {
    return InMemoryTableClause(Settings());
}

bool TfraInMemory::IsChange() const {
    return Settings().IsChange();
}

// With take false the baselines stay as they are, so pending edits still count as changes; only
// L_bSave is cleared.
void TfraInMemory::Save(bool take) {
    if (DBVerEx() < qzo::app::release::kOracle12_1_0_2Ex)
        return;
    L_bSave = take;
    if (take) {
        SaveAllBaselines();
        L_bSave = false;
    }
}

// Below this release the flag keeps its value, and the same goes for the next two setters.
void TfraInMemory::SetIsNewObj(bool on) {
    if (DBVerEx() >= qzo::app::release::kOracle12_1_0_2Ex)
        FIsNewObj = on;
}

void TfraInMemory::SetIsForce(bool on) {
    if (DBVerEx() >= qzo::app::release::kOracle12_1_0_2Ex)
        FIsForce = on;
}

void TfraInMemory::SetIsDropCreate(bool on) {
    if (DBVerEx() >= qzo::app::release::kOracle12_1_0_2Ex)
        L_bDropCreate = on;
}

// --- buttons ------------------------------------------------------------------------------

void TfraInMemory::btnAllSelectClick() {
    // The bulk box decides if it names a compression; otherwise the table's own is used where it
    // suits a column, and FOR QUERY LOW where it does not. With the bulk box unspecified, a table
    // set to FOR CAPACITY LOW gives its columns the same, while one set to BASIC gives FOR QUERY
    // LOW.
    const QString all = cmbAllComp->Text();
    const QString table = cmbTBLComp->Text();
    QString comp = all;
    if (all == kNotSpecified) {
        const bool plain = table == kNotSpecified || table == QLatin1String("BASIC") ||
                           table == QLatin1String("NULL") || table == QLatin1String("FOR CAPACITY QUERY");
        comp = plain ? kQueryLow : table;
    }
    for (int r = 0; r < RowCount(); ++r) {
        // Rows already marked keep the compression they have.
        if (!Cell(0, r).isEmpty())
            continue;
        SetCell(0, r, QStringLiteral("1"));
        SetCell(2, r, comp);
    }
    SetHostModified();
}

void TfraInMemory::btnAllReleaseClick() {
    // Both cells change together, because a cleared mark goes with kNoInMemory everywhere else.
    for (int r = 0; r < RowCount(); ++r) {
        SetCell(0, r, QString());
        SetCell(2, r, kNoInMemory);
    }
    SetHostModified();
}

// Overwrites all rows, marked or not. The mark follows the value, so applying kNoInMemory clears
// the marks and anything else sets them.
void TfraInMemory::btnAllCompClick() {
    const QString comp = cmbAllComp->Text();
    for (int r = 0; r < RowCount(); ++r) {
        SetCell(2, r, comp);
        SetCell(0, r, comp == kNoInMemory ? QString() : QStringLiteral("1"));
    }
    SetHostModified();
}

void TfraInMemory::btnGetRecCntClick() {
    TqzFormQuery& q = *qrySub;
    try {
        qzo::platform::WaitCursor wait;
        Close(q);
        q.SetSQL(InMemoryCountQuery(FSchema, FObjName));
        q.Open();
        if (!q.Eof())
            txtRecCnt->setText(q.Fields(0).AsString());
    } catch (const std::exception& e) {
        // The count is a convenience: the box keeps its value. Esc on a long
        // count is the user's, and said.
        qzo::app::TellIfCancelled(e);
    } catch (...) {
    }
    Close(q);
}

void TfraInMemory::btnImRefreshClick() {
    {
        // The count is run for its scan and the result is not read: Oracle populates an object
        // without a priority when it is first scanned. The inner block ends the query before the
        // status is read. Errors are left to the caller, unlike in btnGetRecCntClick.
        TqzFormQuery& q = *qrySub;
        qzo::platform::WaitCursor wait;
        Close(q);
        q.SetSQL(InMemoryCountQuery(FSchema, FObjName));
        qzo::db::QueryCloser closer{q};
        q.Open();
    }
    prcShowInMemoryStatus();
}

// Goes through GetSource, so the warning about lost column settings can appear before the text.
void TfraInMemory::BtnDebugClick() {
    QStringList list;
    GetSource(list);
    ShowMessageBox(list.join(QLatin1Char('\n')), mb::OK);
}

// --- estimate -------------------------------------------------------------------------------

void TfraInMemory::btnCalcSizeClick() {
    if (txtDataLen->ValueInt() > 100) {
        ShowMessageBox(tr("文字型データ比率は100以下の整数を入力して下さい。"), mb::OK | mb::ICONWARNING);
        txtDataLen->setFocus();
        qzo::platform::Abort();
    }
    CalcInMemorySize();
    // Stored last, once the ratio and the record count have been accepted.
    prcSaveEstimateSetting();
}

// Falls back to 8192 bytes when the query fails, finds no row or reports a size that is not
// positive, so the estimate always has a usable block size.
qint64 TfraInMemory::fncGetBlockSize() {
    // The privilege decides which form of the block size query is used.
    const bool dba = fncCanReadColumnLevel();
    TqzFormQuery& q = *qrySub;
    qint64 size = 8192;
    try {
        Close(q);
        q.SetSQL(InMemoryBlockSizeQuery(dba));
        q.ParamByName(QStringLiteral("P_OWNER")).SetAsString(FSchema);
        q.ParamByName(QStringLiteral("P_TABLE")).SetAsString(FObjName);
        q.Open();
        if (!q.Eof()) {
            const qint64 value = q.FieldByName(QStringLiteral("BLOCK_SIZE")).AsLargeInt();
            if (value > 0)
                size = value;
        }
    } catch (...) {
        size = 8192;
    }
    Close(q);
    return size;
}

void TfraInMemory::CalcInMemorySize() {
    bool ok = false;
    // The whole text must be one integer after trimming; an empty box or "1e5" is refused.
    const qint64 recCount = txtRecCnt->text().trimmed().toLongLong(&ok);
    if (!ok) {
        ShowMessageBox(tr("想定レコード数は整数を入力して下さい。"), mb::OK | mb::ICONWARNING);
        txtRecCnt->setFocus();
        qzo::platform::Abort();
    }
    qzo::platform::WaitCursor wait;
    TEstimateInput in;
    in.blockSize = fncGetBlockSize();
    QList<TEstimateColumn> columns;
    // All rows are passed, marked or not, and the lengths are collected in the same order.
    for (int r = 0; r < RowCount(); ++r) {
        columns << TEstimateColumn{Cell(0, r), Cell(2, r), Cell(3, r), Cell(4, r)};
        in.lengths << Cell(4, r);
    }
    in.columnBytes = EstimateColumnBytes(L_wCompInfo, columns, chkCOLUse->isChecked(), cmbTBLComp->Text(),
                                         recCount, txtDataLen->ValueInt());
    in.recCount = recCount;
    const IInMemoryHost* host = Host();
    // Without a storage page, PCTFREE and INITRANS keep the defaults of TEstimateInput.
    if (const TfraStorage* storage = host ? host->InMemoryStorage() : nullptr) {
        in.pctFree = storage->txtPctFree->ValueInt();
        in.iniTrans = storage->txtTrnInit->ValueInt();
    }
    const std::optional<double> size = InMemorySizeBytes(in);
    // No value means block overhead and reserved space leave no room for rows, so there is nothing
    // to divide by; lblRefSize keeps its earlier text.
    if (!size) {
        ShowMessageBox(tr("PCTFREE と INITRANS の値ではブロックに行を格納する領域が残らない為、"
                          "見積サイズを計算できません。"),
                       mb::OK | mb::ICONWARNING);
        qzo::platform::Abort();
    }
    lblRefSize->setText(EstimateLabel(*size));
}

}  // namespace qzo::editors
