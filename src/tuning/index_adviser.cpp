#include "tuning/index_adviser.h"

#include "app/color_scheme.h"
#include "app/message_boxes.h"
#include "app/options.h"
#include "app/qz_registry.h"
#include "app/server_release.h"
#include "app/startup.h"
#include "connection/object_window.h"
#include "controls/code_assist_list.h"
#include "controls/input_controls.h"
#include "controls/memo.h"
#include "controls/string_grid.h"
#include "controls/tool_bar_row.h"
#include "controls/tree_view.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"
#include "sql/sql_history.h"
#include "sql/sql_history_dialog.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace qzo::connection;

using namespace qzo::app;
using namespace qzo::controls;

namespace qzo::tuning {

using qzo::controls::TqzNumEdit;
using qzo::controls::TqzStringGrid;
using qzo::controls::TqzTreeNode;
using qzo::controls::TqzTreeView;
namespace mb = qzo::platform::mb;

}  // namespace qzo::tuning

namespace qzo::tuning {

namespace {

QString Caption() {
    return QCoreApplication::translate("qzo::tuning::TfrmIndexAdviser", "インデックスアドバイザ");
}
const QString kLayoutKey = kQzRegKey + QStringLiteral("\\GUI\\INDEXADVISER");

// The names of the bind grid's first column, drawn as the fixed cells are.
class NameColumnDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const QPalette& pal = option.palette;
        painter->fillRect(option.rect, pal.color(QPalette::Button));
        painter->setPen(pal.color(QPalette::WindowText));
        painter->drawText(option.rect.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                          index.data(Qt::DisplayRole).toString());
    }
};

TqzTreeView* MakeTree(QWidget* parent, const char* name, const QStringList& labels) {
    auto* tree = new TqzTreeView(parent);
    tree->setObjectName(QString::fromLatin1(name));
    tree->setHeaderLabels(labels);
    // A fifth column holds the index owner; no header shows it.
    tree->setColumnCount(5);
    tree->hideColumn(4);
    tree->header()->resizeSection(0, 220);
    tree->header()->resizeSection(1, 120);
    tree->header()->resizeSection(3, 110);
    tree->header()->setSectionResizeMode(2, QHeaderView::Stretch);
    tree->header()->setStretchLastSection(false);
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    QPalette pal = tree->palette();
    pal.setColor(QPalette::HighlightedText, qzo::app::SchemeColor(qzo::app::TSchemeRole::HighlightedText));
    tree->setPalette(pal);
    return tree;
}

}  // namespace

TfrmIndexAdviser* TfrmIndexAdviser::Open(TqzDBForm* connection) {
    TqzMainServices* main = qzMain();
    QObject* owner = main ? static_cast<QObject*>(main->MainWidget()) : static_cast<QObject*>(connection);
    TfrmIndexAdviser* form = CreateForm<TfrmIndexAdviser>(owner);
    form->m_tie.Adopt(
        form->cmbDBName, connection, [form](int index) { form->cmbDBNameChange(index); }, false);
    return form;
}

TfrmIndexAdviser* TfrmIndexAdviser::OpenAndAnalyze(TqzDBForm* connection, const QString& sql) {
    TfrmIndexAdviser* form = Open(connection);
    form->txtSQL->SetText(sql);
    form->actExecExecute();
    return form;
}

TfrmIndexAdviser::TfrmIndexAdviser() : m_tie(this, Caption(), [this] { return Frame(); }) {
    setObjectName(QStringLiteral("frmIndexAdviser"));
    setWindowTitle(Caption());
    resize(800, 640);
    BuildComponents();
}

TfrmIndexAdviser::~TfrmIndexAdviser() = default;

void TfrmIndexAdviser::BuildComponents() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    actExec = toolkit::MakeToolAction(this, "actExec", tr("解析(&E)"), tr("入力したSQL文を解析します。"), 28);
    actPrev =
        toolkit::MakeToolAction(this, "actPrev", tr("前(&P)"), tr("過去に実行したSQL文を呼び出します。"), 29);
    actNext =
        toolkit::MakeToolAction(this, "actNext", tr("次(&N)"), tr("過去に実行したSQL文を呼び出します。"), 30);
    actLog = toolkit::MakeToolAction(this, "actLog", tr("履歴(&L)"),
                                     tr("過去に実行したSQL文を一覧表示します。"), 86);
    actExit = toolkit::MakeToolAction(this, "actExit", tr("終了(&X)"), tr("画面を閉じます。"), 42);
    actCreate = toolkit::MakeToolAction(this, "actCreate", tr("作成"), tr("インデックスを作成します。"), 15);
    actTest =
        toolkit::MakeToolAction(this, "actTest", tr("テスト"),
                                tr("インデックス作成前と作成後の、それぞれの実行コストを計測します。"), 43);
    actNameChange = toolkit::MakeToolAction(this, "actNameChange", tr("名前の変更"),
                                            tr("インデックス名を変更します。"), -1);

    tolCmd = toolkit::MakeCommandBar(this, {actExec, actPrev, actNext, actLog, actExit});
    const toolkit::TConnectionPanel name = toolkit::MakeConnectionPanel(tolCmd);
    pnlName = name.panel;
    cmbDBName = name.combo;
    QHBoxLayout* nameLayout = name.layout;
    nameLayout->addWidget(new QLabel(tr("作成するインデックス列の上限数"), pnlName));
    txtColCount = new TqzNumEdit(pnlName);
    txtColCount->setObjectName(QStringLiteral("txtColCount"));
    txtColCount->setText(QStringLiteral("2"));
    txtColCount->setMaximumWidth(50);
    nameLayout->addWidget(txtColCount);
    layout->addWidget(controls::BarRow(this, tolCmd, {pnlName}));

    pnlMain = new QSplitter(Qt::Vertical, this);
    pnlMain->setObjectName(QStringLiteral("pnlMain"));
    pnlSQL = new QSplitter(Qt::Horizontal, pnlMain);
    pnlSQL->setObjectName(QStringLiteral("pnlSQL"));
    txtSQL = new TqzMemo(pnlSQL);
    txtSQL->setObjectName(QStringLiteral("txtSQL"));
    txtSQL->SetCodeAssistTarget(this);
    grdParam = new TqzStringGrid(pnlSQL);
    grdParam->setObjectName(QStringLiteral("grdParam"));
    grdParam->setColCount(2);
    grdParam->setRowCount(2);
    grdParam->setFixedRows(1);
    grdParam->setFixedCols(0);
    grdParam->setItemDelegateForColumn(0, new NameColumnDelegate(grdParam));
    grdParam->setVisible(false);
    pnlSQL->addWidget(txtSQL);
    pnlSQL->addWidget(grdParam);
    pnlSQL->setStretchFactor(0, 1);
    pnlSQL->handle(1)->setObjectName(QStringLiteral("splParam"));

    pnlIndex = new QWidget(pnlMain);
    pnlIndex->setObjectName(QStringLiteral("pnlIndex"));
    auto* indexLayout = new QVBoxLayout(pnlIndex);
    indexLayout->setContentsMargins(0, 0, 0, 0);
    lstIndex = MakeTree(pnlIndex, "lstIndex",
                        {tr("現在のインデックス"), tr("タイプ"), tr("パラメータ"), tr("使用 / 未使用")});
    indexLayout->addWidget(lstIndex);

    pnlNewIndex = new QWidget(pnlMain);
    pnlNewIndex->setObjectName(QStringLiteral("pnlNewIndex"));
    auto* newLayout = new QVBoxLayout(pnlNewIndex);
    newLayout->setContentsMargins(0, 0, 0, 0);
    lstNewIndex = MakeTree(pnlNewIndex, "lstNewIndex",
                           {tr("作成するインデックス"), tr("タイプ"), tr("パラメータ"), tr("未作成/作成済")});
    newLayout->addWidget(lstNewIndex);
    pnlButton = new QWidget(pnlNewIndex);
    pnlButton->setObjectName(QStringLiteral("pnlButton"));
    auto* buttonLayout = new QHBoxLayout(pnlButton);
    buttonLayout->setContentsMargins(2, 2, 2, 2);
    btnCreate = new QToolButton(pnlButton);
    btnCreate->setObjectName(QStringLiteral("btnCreate"));
    btnCreate->setDefaultAction(actCreate);
    btnCreate->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    btnTest = new QToolButton(pnlButton);
    btnTest->setObjectName(QStringLiteral("btnTest"));
    btnTest->setDefaultAction(actTest);
    btnTest->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    buttonLayout->addWidget(btnCreate);
    buttonLayout->addWidget(btnTest);
    buttonLayout->addStretch(1);
    newLayout->addWidget(pnlButton);

    pnlMain->addWidget(pnlSQL);
    pnlMain->addWidget(pnlIndex);
    pnlMain->addWidget(pnlNewIndex);
    layout->addWidget(pnlMain, 1);

    popIndex = new QMenu(this);
    popIndex->setObjectName(QStringLiteral("popIndex"));
    mnuIndexOpen = popIndex->addAction(MainImage(17), tr("開く(&O)"));
    mnuIndexOpen->setObjectName(QStringLiteral("mnuIndexOpen"));
    mnuIndexDelete = popIndex->addAction(MainImage(41), tr("削除(&D)"));
    mnuIndexDelete->setObjectName(QStringLiteral("mnuIndexDelete"));
    mnuIndexVisible = popIndex->addAction(tr("有効にする(&V)"));
    mnuIndexVisible->setObjectName(QStringLiteral("mnuIndexVisible"));
    mnuIndexInvisible = popIndex->addAction(tr("無効にする(&I)"));
    mnuIndexInvisible->setObjectName(QStringLiteral("mnuIndexInvisible"));

    popNewIndex = new QMenu(this);
    popNewIndex->setObjectName(QStringLiteral("popNewIndex"));
    mnuIndexCreate = popNewIndex->addAction(actCreate->icon(), actCreate->text());
    mnuIndexCreate->setObjectName(QStringLiteral("mnuIndexCreate"));
    mnuIndexTest = popNewIndex->addAction(actTest->icon(), actTest->text());
    mnuIndexTest->setObjectName(QStringLiteral("mnuIndexTest"));
    mnuIndexNameChange = popNewIndex->addAction(actNameChange->text());
    mnuIndexNameChange->setObjectName(QStringLiteral("mnuIndexNameChange"));

    qrySQL = std::make_unique<TqzFormQuery>(this);
    qryIdxExp = std::make_unique<TqzFormQuery>(this);

    auto guarded = [this](void (TfrmIndexAdviser::*fn)()) {
        return [this, fn] { platform::Guard([this, fn] { (this->*fn)(); }); };
    };
    connect(actExec, &QAction::triggered, this, [this] {
        if (actExecUpdate())
            platform::Guard([this] { actExecExecute(); });
    });
    connect(actPrev, &QAction::triggered, this, guarded(&TfrmIndexAdviser::actPrevExecute));
    connect(actNext, &QAction::triggered, this, guarded(&TfrmIndexAdviser::actNextExecute));
    connect(actLog, &QAction::triggered, this, guarded(&TfrmIndexAdviser::actLogExecute));
    connect(actExit, &QAction::triggered, this, [this] { Frame()->close(); });
    connect(actCreate, &QAction::triggered, this, guarded(&TfrmIndexAdviser::actCreateExecute));
    connect(actTest, &QAction::triggered, this, guarded(&TfrmIndexAdviser::actTestExecute));
    connect(actNameChange, &QAction::triggered, this, guarded(&TfrmIndexAdviser::actNameChangeExecute));
    connect(mnuIndexCreate, &QAction::triggered, this, guarded(&TfrmIndexAdviser::actCreateExecute));
    connect(mnuIndexTest, &QAction::triggered, this, guarded(&TfrmIndexAdviser::actTestExecute));
    connect(mnuIndexNameChange, &QAction::triggered, this, guarded(&TfrmIndexAdviser::actNameChangeExecute));
    connect(mnuIndexOpen, &QAction::triggered, this, guarded(&TfrmIndexAdviser::mnuIndexOpenClick));
    connect(mnuIndexDelete, &QAction::triggered, this, guarded(&TfrmIndexAdviser::mnuIndexDeleteClick));
    connect(mnuIndexVisible, &QAction::triggered, this, guarded(&TfrmIndexAdviser::mnuIndexVisibleClick));
    connect(mnuIndexInvisible, &QAction::triggered, this, guarded(&TfrmIndexAdviser::mnuIndexInvisibleClick));
    connect(txtColCount, &QLineEdit::textChanged, this, [this] { txtColCountChange(); });
    connect(txtSQL, &TqzMemo::textChanged, this, [this] { UpdateActions(); });
    connect(cmbDBName, QOverload<int>::of(&QComboBox::activated), this,
            [this](int index) { platform::Guard([this, index] { cmbDBNameChange(index); }); });
    connect(lstIndex, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        popIndexPopup();
        popIndex->popup(lstIndex->viewport()->mapToGlobal(p));
    });
    connect(lstNewIndex, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        popNewIndexPopup();
        popNewIndex->popup(lstNewIndex->viewport()->mapToGlobal(p));
    });
    connect(lstIndex, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem*, int) { platform::Guard([this] { mnuIndexOpenClick(); }); });
    connect(lstNewIndex, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem*, int) { platform::Guard([this] { actNameChangeExecute(); }); });
    connect(lstNewIndex, &QTreeWidget::currentItemChanged, this, [this] { UpdateActions(); });
    connect(qApp, &QApplication::focusChanged, this, [this] { UpdateActions(); });
    lstIndex->installEventFilter(this);

    grdParam->OnSelectCell = [this](TqzStringGrid*, int col, int, bool&) { grdParam->setEditing(col != 0); };
}

void TfrmIndexAdviser::AfterCreate() {
    CreateTaskButton();
    SetTaskImage(kIndexImage);
    FLog = -1;
    FillConnectionCombo(false);
    UpdateActions();
}

void TfrmIndexAdviser::showEvent(QShowEvent* e) {
    TqzForm::showEvent(e);
    if (m_shown)
        return;
    m_shown = true;
    toolkit::WidenToolButtons(tolCmd, true);
    txtSQL->setFocus();
}

bool TfrmIndexAdviser::event(QEvent* e) {
    if (e->type() == TqzCodeAssistRequestEvent::eventType()) {
        auto* request = static_cast<TqzCodeAssistRequestEvent*>(e);
        if (TfrmObject* cw = Connection())
            platform::Guard([&] {
                GetCodeAssistList(txtSQL, this, qrySQL.get(), cw->UserName(), cw->DBVer, cw->DBAMODE,
                                  int(request->wParam()), int(request->lParam()));
            });
        return true;
    }
    return TqzForm::event(e);
}

bool TfrmIndexAdviser::eventFilter(QObject* watched, QEvent* e) {
    if (watched == lstIndex && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            platform::Guard([this] { mnuIndexOpenClick(); });
            return true;
        }
        if (key == Qt::Key_Delete) {
            platform::Guard([this] { mnuIndexDeleteClick(); });
            return true;
        }
    }
    return TqzForm::eventFilter(watched, e);
}

TfrmObject* TfrmIndexAdviser::Connection() const {
    return qobject_cast<TfrmObject*>(OwnerForm());
}

QString TfrmIndexAdviser::LoginUser() const {
    return OwnerForm() ? OwnerForm()->UserName() : QString();
}

// ---------------------------------------------------------------------------
// Connection combo and layout

void TfrmIndexAdviser::FillConnectionCombo(bool closeWhenGone) {
    m_tie.Refill(cmbDBName, closeWhenGone, [this](int index) { cmbDBNameChange(index); });
}

void TfrmIndexAdviser::DBChange() {
    FillConnectionCombo(true);
}

void TfrmIndexAdviser::cmbDBNameChange(int index) {
    m_tie.SwitchTo(cmbDBName, index, [this] { qrySQL->Close(); });
}

void TfrmIndexAdviser::LoadLayout() {
    TqzForm::LoadLayout();
    int colCount = 2;
    TqzRegistry& reg = qzRegistry();
    if (reg.OpenKey(kLayoutKey, false)) {
        colCount = std::max(reg.GetInteger(QStringLiteral("ColCount"), 2), 1);
        reg.CloseKey();
    }
    txtColCount->setValueInt(colCount);
    grdParam->setVisible(false);
    // The statement takes the upper third at first, the two trees the rest.
    QList<int> sizes = pnlMain->sizes();
    if (sizes.size() == 3 && sizes[0] > 0) {
        const int fromSQL = sizes[0] / 2;
        sizes[0] -= fromSQL;
        sizes[1] += fromSQL;
        const int fromNew = sizes[2] / 2;
        sizes[2] -= fromNew;
        sizes[1] += fromNew;
        pnlMain->setSizes(sizes);
    }
}

void TfrmIndexAdviser::SaveLayout() {
    TqzForm::SaveLayout();
    TqzRegistry& reg = qzRegistry();
    if (reg.OpenKey(kLayoutKey, true)) {
        try {
            reg.WriteInteger(QStringLiteral("ColCount"), txtColCount->ValueInt());
        } catch (...) {
            // a layout that cannot be stored is not worth a message
        }
        reg.CloseKey();
    }
}

// ---------------------------------------------------------------------------
// Small rules of the window

bool TfrmIndexAdviser::actExecUpdate() const {
    const QString text = txtSQL->Text();
    return !text.isEmpty() && text != QLatin1String("\r\n") && text != QLatin1String("\n");
}

void TfrmIndexAdviser::txtColCountChange() {
    if (txtColCount->text() != QLatin1String("0"))
        return;
    ShowMessageBox(tr("作成するインデックス列の上限数は1以上の整数で入力して下さい。"),
                   mb::OK | mb::ICONWARNING);
    txtColCount->setFocus();
    txtColCount->selectAll();
}

void TfrmIndexAdviser::UpdateActions() {
    if (m_updatingActions)
        return;
    m_updatingActions = true;
    actExec->setEnabled(actExecUpdate());
    const bool create = actCreateUpdate();
    actCreate->setEnabled(create);
    actTest->setEnabled(create);
    actNameChange->setEnabled(create);
    m_updatingActions = false;
}

// ---------------------------------------------------------------------------
// The history

void TfrmIndexAdviser::LoadEntry(const QString& path) {
    qzo::platform::WaitCursor wait;
    txtSQL->SetText(path.isEmpty() ? QString() : qzo::sql::ReadEntryFile(path));
    txtSQL->SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
    txtSQL->setModified(false);
    txtSQL->SetRowCol(0, 0);
}

void TfrmIndexAdviser::actPrevExecute() {
    if (FLog < int(G_SQLLogIndex.size()) - 1) {
        ++FLog;
        LoadEntry(qzo::sql::HistoryFolder() + G_SQLLogIndex.at(FLog));
    }
}

void TfrmIndexAdviser::actNextExecute() {
    if (FLog < 0)
        return;
    --FLog;
    if (FLog >= 0 && FLog < int(G_SQLLogIndex.size()))
        LoadEntry(qzo::sql::HistoryFolder() + G_SQLLogIndex.at(FLog));
    else
        LoadEntry(QString());
}

void TfrmIndexAdviser::actLogExecute() {
    const QString result = qzo::sql::TfrmSQLLog::ShowWindow(this);
    if (result.size() < 2)
        return;
    const int index = result.mid(1).toInt();
    if (index < 0)
        return;
    FLog = index;
    if (result.at(0) == u'H') {
        if (index < G_SQLLogIndex.size())
            LoadEntry(qzo::sql::HistoryFolder() + G_SQLLogIndex.at(index));
    } else if (index < G_SQLLogFIndex.size()) {
        LoadEntry(qzo::sql::HistoryFolder() + qzo::sql::FavoriteFile(G_SQLLogFIndex.at(index)));
    }
}

// ---------------------------------------------------------------------------
// Selection and painting of the trees

TqzTreeNode* TfrmIndexAdviser::SelectedIndex() const {
    TqzTreeNode* node = lstIndex->Selected();
    if (!node || !node->Parent())
        return nullptr;
    const int image = node->data(0, Qt::UserRole + 1).toInt();
    if ((image != kIndexImage && image != kInvisibleIndexImage) || node->SubItems().isEmpty())
        return nullptr;
    return node;
}

TqzTreeNode* TfrmIndexAdviser::SelectedProposal() const {
    TqzTreeNode* node = lstNewIndex->Selected();
    if (!node || !node->Parent() || node->SubItems().size() < 3)
        return nullptr;
    return HasState(node, TIndexState::NotCreated) ? node : nullptr;
}

namespace {
constexpr int kStateColumn = 3;  // the third sub-item
constexpr int kStateRole = Qt::UserRole;
}  // namespace

QString TfrmIndexAdviser::StateText(TIndexState state) {
    switch (state) {
    case TIndexState::Used: return tr("使用");
    case TIndexState::Unused: return tr("未使用");
    case TIndexState::NotCreated: return tr("未作成");
    case TIndexState::Created: return tr("作成済");
    }
    return QString();
}

void TfrmIndexAdviser::SetState(TqzTreeNode* node, TIndexState state) {
    QStringList sub = node->SubItems();
    while (sub.size() < kStateColumn)
        sub << QString();
    sub[kStateColumn - 1] = StateText(state);
    node->setSubItems(sub);
    node->setData(kStateColumn, kStateRole, int(state));
}

bool TfrmIndexAdviser::HasState(const TqzTreeNode* node, TIndexState state) {
    return node->data(kStateColumn, kStateRole).toInt() == int(state);
}

void TfrmIndexAdviser::Recolor(TqzTreeNode* node) {
    const QStringList sub = node->SubItems();
    bool red = false, grey = false;
    if (node->treeWidget() == lstIndex)
        red = node->Parent() && (sub.isEmpty() || HasState(node, TIndexState::Unused));
    else
        grey = node->Parent() && HasState(node, TIndexState::Created);
    const std::optional<qzo::app::TSchemeRole> role = red    ? std::optional(qzo::app::TSchemeRole::ErrorText)
                                                      : grey ? std::optional(qzo::app::TSchemeRole::DimText)
                                                             : std::nullopt;
    for (int c = 0; c < 4; ++c)
        qzo::app::SetSchemeForeground(node, c, role);
}

void TfrmIndexAdviser::popIndexPopup() {
    for (QAction* a : {mnuIndexOpen, mnuIndexDelete, mnuIndexVisible, mnuIndexInvisible})
        a->setEnabled(false);
    TqzDBForm* cw = OwnerForm();
    const bool versionKnowsVisibility = cw && cw->DBVer >= app::release::kOracle11;
    mnuIndexVisible->setVisible(versionKnowsVisibility);
    mnuIndexInvisible->setVisible(versionKnowsVisibility);
    TqzTreeNode* node = SelectedIndex();
    if (!node)
        return;
    mnuIndexOpen->setEnabled(true);
    mnuIndexDelete->setEnabled(true);
    const int image = node->data(0, Qt::UserRole + 1).toInt();
    mnuIndexVisible->setEnabled(image == kInvisibleIndexImage);
    mnuIndexInvisible->setEnabled(image == kIndexImage);
}

bool TfrmIndexAdviser::actCreateUpdate() const {
    QWidget* focus = QApplication::focusWidget();
    if (focus != lstNewIndex && focus != btnCreate && focus != btnTest)
        return false;
    return SelectedProposal() != nullptr;
}

void TfrmIndexAdviser::popNewIndexPopup() {
    const bool on = SelectedProposal() != nullptr;
    for (QAction* a : {mnuIndexCreate, mnuIndexTest, mnuIndexNameChange})
        a->setEnabled(on);
}

}  // namespace qzo::tuning
