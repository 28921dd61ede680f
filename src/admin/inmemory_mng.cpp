#include "admin/inmemory_mng.h"

#include "admin/db_info_sql.h"
#include "admin/inmemory_mng_sql.h"
#include "app/catalog.h"
#include "app/color_scheme.h"
#include "app/commit_question.h"
#include "app/message_boxes.h"
#include "app/object_types.h"
#include "app/options.h"
#include "app/status_text.h"
#include "app/text_services.h"
#include "connection/object_navigator.h"
#include "controls/input_controls.h"
#include "controls/list_view.h"
#include "db/errors.h"
#include "db/query.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"

#include <QAction>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QScopeGuard>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>
#include <functional>
#include <optional>
#include <vector>

using namespace qzo::app;

namespace qzo::admin {

namespace mb = platform::mb;
using controls::TqzListView;

namespace {

constexpr int kKindRole = Qt::UserRole + 1;
constexpr int kPoolTotalImage = 130;
constexpr int kUsageColumn = 4;
constexpr int kParamName = 1, kParamValue = 2, kParamChange = 3, kParamType = 5;
const QString& totalSize() {
    static const QString text = QStringLiteral("TOTAL SIZE");
    return text;
}

// The usage list draws its own cells: sizes in the list's colours (the total row
// in blue), and in the usage column a bar over a silver track beside the
// percentage.
class TUsageDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        if (index.column() == 0) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        const QRect cell = option.rect;
        const QString text = index.data().toString();
        const bool total = index.siblingAtColumn(0).data().toString() == totalSize();
        painter->save();
        painter->fillRect(cell, option.palette.color(QPalette::Base));
        if (index.column() == kUsageColumn) {
            // A bar that cannot be drawn leaves the cell its text.
            try {
                const TUsageBar bar = UsageBarRects(cell, text);
                if (bar.track.isValid())
                    painter->fillRect(bar.track, qzo::app::SchemeColor(qzo::app::TSchemeRole::GaugeTrack));
                if (bar.bar.isValid())
                    painter->fillRect(bar.bar, qzo::app::SchemeColor(qzo::app::TSchemeRole::GaugeBar));
            } catch (...) {
            }
        }
        painter->setPen(total ? qzo::app::SchemeColor(qzo::app::TSchemeRole::NoticeText)
                              : option.palette.color(QPalette::Text));
        const QRect area = cell.adjusted(5, 0, -5, 0);
        const Qt::Alignment align =
            Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt()) & Qt::AlignHorizontal_Mask;
        painter->drawText(area, int(align | Qt::AlignVCenter) | Qt::TextSingleLine,
                          option.fontMetrics.elidedText(text, Qt::ElideRight, area.width()));
        painter->restore();
    }
};

QList<TListColumn> objectColumns(std::initializer_list<TListColumn> own) {
    QList<TListColumn> columns = {{QCoreApplication::translate("qzo::admin", "オブジェクト名"), 160},
                                  {QCoreApplication::translate("qzo::admin", "パーティション名"), 160},
                                  {QCoreApplication::translate("qzo::admin", "所有者"), 120},
                                  {QCoreApplication::translate("qzo::admin", "タイプ"), 160}};
    for (const TListColumn& c : own)
        columns << c;
    return columns;
}

}  // namespace

// One object page: its list, its statement, and how each sub-item is read.
struct TfrmInMemoryMng::TPage {
    enum TCell { Text, Size, Rate };
    TqzListView* list;
    std::function<QString(bool filtered)> query;
    // The page's own sub-items, between the type and the pluggable database.
    std::vector<std::pair<const char*, TCell>> cells;
    bool sizes;
};

TfrmInMemoryMng::TfrmInMemoryMng(TqzDBForm* connection)
    : TfrmAdminBase(QStringLiteral("TfrmInMemoryMng"), connection), m_openedFor(connection) {
    setWindowTitle(tr("インメモリ情報"));
    resize(1098, 600);

    actOutput->setText(tr("出力(&O)"));
    actOutput->setIcon(QIcon());
    btnOutput->setIcon(Picture(36));
    actOutput->setToolTip(tr("外部出力を行います。"));
    actRefresh->setToolTip(tr("リストの内容を最新の状態に変更します。"));
    actExit->setToolTip(tr("画面を閉じます。"));
    auto button = [this](QAction* a, const char* name) {
        tolCmd->addAction(a);
        if (QWidget* w = tolCmd->widgetForAction(a))
            w->setObjectName(QString::fromLatin1(name));
    };
    button(actRefresh, "btnRefresh");
    tolCmd->addWidget(btnOutput);
    button(actExit, "btnExit");
    AddSizeUnitBox(pnlName, qobject_cast<QBoxLayout*>(pnlName->layout()), lblSize, cmbSize);
    btnOutput->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(btnOutput, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { popOutput->popup(btnOutput->mapToGlobal(at)); });

    auto action = [this](QAction*& a, const char* name, const QString& caption, int image) {
        a = new QAction(caption, this);
        a->setObjectName(QString::fromLatin1(name));
        if (image >= 0)
            a->setIcon(Picture(image));
    };
    action(actChangeParams, "actChangeParams", tr("初期化パラメータを変更する"), -1);
    action(actOpenObjects, "actOpenObjects", tr("定義情報を開く"), 17);
    action(actImCancellation, "actImCancellation", tr("IM列ストア設定の解除"), 41);
    connect(actChangeParams, &QAction::triggered, this, [this] {
        UpdateActions();
        if (actChangeParams->isEnabled())
            ChangeParameter();
    });
    connect(actOpenObjects, &QAction::triggered, this, [this] { OpenSelectedObjects(); });
    connect(actImCancellation, &QAction::triggered, this, [this] { CancelInMemory(); });
    popDbParam = new QMenu(this);
    popDbParam->setObjectName(QStringLiteral("popDbParam"));
    popDbParam->addAction(actChangeParams);
    popImList = new QMenu(this);
    popImList->setObjectName(QStringLiteral("popImList"));
    popImList->addAction(actOpenObjects);
    popImList->addAction(actImCancellation);

    pagInMemoryMng = new QTabWidget(this);
    pagInMemoryMng->setObjectName(QStringLiteral("pagInMemoryMng"));
    auto page = [this](QWidget*& tab, const char* name, const QString& caption) {
        tab = new QWidget(pagInMemoryMng);
        tab->setObjectName(QString::fromLatin1(name));
        pagInMemoryMng->addTab(tab, caption);
        auto* layout = new QVBoxLayout(tab);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        return layout;
    };
    auto list = [this](QWidget* parent, const char* name) {
        auto* l = new TqzListView(parent);
        l->setObjectName(QString::fromLatin1(name));
        AttachList(l);
        l->installEventFilter(this);
        connect(l, &QTreeWidget::itemSelectionChanged, this, [this] { UpdateActions(); });
        return l;
    };
    auto heading = [](QWidget* parent, const QString& text) {
        auto* label = new QLabel(text, parent);
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Raised);
        return label;
    };

    QVBoxLayout* db = page(tabDB, "tabDB", tr("DB内使用状況"));
    db->addWidget(heading(tabDB, tr("インメモリ利用状況")));
    lstDbInfo = list(tabDB, "lstDbInfo");
    lstDbInfo->setMultiSelect(false);
    lstDbInfo->setFixedHeight(100);
    lstDbInfo->setItemDelegate(new TUsageDelegate(lstDbInfo));
    SetListColumns(lstDbInfo, {{QStringLiteral("Pool"), 100},
                               {tr("割当領域"), 140, Qt::AlignRight},
                               {tr("使用領域"), 140, Qt::AlignRight},
                               {tr("空き領域"), 140, Qt::AlignRight},
                               {tr("使用率"), 210, Qt::AlignRight},
                               {tr("ポピュレート状態"), 200}});
    db->addWidget(lstDbInfo);
    db->addWidget(heading(tabDB, tr("インメモリ関連の初期化パラメータ")));
    lstImParam = list(tabDB, "lstImParam");
    lstImParam->setMultiSelect(false);
    SetListColumns(lstImParam, {{QStringLiteral("No."), 80, Qt::AlignRight},
                                {tr("パラメータ名"), 320},
                                {tr("値"), 140, Qt::AlignRight},
                                {tr("変更"), 60},
                                {tr("説明文"), 360}});
    lstImParam->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(lstImParam, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        UpdateActions();
        popDbParam->popup(lstImParam->viewport()->mapToGlobal(at));
    });
    connect(lstImParam, &QTreeWidget::itemDoubleClicked, this, [this] { ChangeParameter(); });
    db->addWidget(lstImParam, 1);

    auto objectPage = [&](QWidget*& tab, QWidget*& head, TqzListView*& l, const char* tabName,
                          const char* headName, const char* listName, const QString& caption,
                          const QList<TListColumn>& columns) {
        QVBoxLayout* layout = page(tab, tabName, caption);
        head = new QWidget(tab);
        head->setObjectName(QString::fromLatin1(headName));
        head->setFixedHeight(24);
        auto* row = new QHBoxLayout(head);
        row->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(head);
        l = list(tab, listName);
        SetListColumns(l, columns);
        l->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(l, &QWidget::customContextMenuRequested, this, [this, l](const QPoint& at) {
            UpdateActions();
            popImList->popup(l->viewport()->mapToGlobal(at));
        });
        connect(l, &QTreeWidget::itemDoubleClicked, this, [this] { OpenSelectedObjects(); });
        layout->addWidget(l, 1);
    };
    const TListColumn priority{tr("優先度"), 80}, status{tr("状態"), 100}, compression{tr("圧縮方法"), 140},
        imSize{tr("IM列サイズ"), 100, Qt::AlignRight};
    objectPage(tabImSegment, pnlImSegmentHead, lstImSegment, "tabImSegment", "pnlImSegmentHead",
               "lstImSegment", tr("ｵﾌﾞｼﾞｪｸﾄ使用状況"),
               objectColumns({priority, imSize, {tr("IM未割当サイズ"), 120, Qt::AlignRight}, status}));
    objectPage(tabObjComp, pnlObjCompHead, lstImObjComp, "tabObjComp", "pnlObjCompHead", "lstImObjComp",
               tr("ｵﾌﾞｼﾞｪｸﾄ圧縮状況"),
               objectColumns({{tr("圧縮前サイズ"), 100, Qt::AlignRight},
                              compression,
                              {tr("圧縮率"), 90, Qt::AlignRight},
                              imSize,
                              status}));
    objectPage(tabIMCU, pnlImcuHead, lstImcu, "tabIMCU", "pnlImcuHead", "lstImcu", tr("IMCU使用状況"),
               objectColumns({{tr("表領域"), 120},
                              {tr("IMCUサイズ"), 120, Qt::AlignRight},
                              {tr("IMCU内行数"), 120, Qt::AlignRight},
                              {tr("IMCU内列数"), 120, Qt::AlignRight}}));
    objectPage(tabImObjects, pnlImObjectHead, lstImObject, "tabImObjects", "pnlImObjectHead", "lstImObject",
               tr("ｵﾌﾞｼﾞｪｸﾄ設定一覧"),
               objectColumns({priority,
                              compression,
                              {QStringLiteral("DISTRIBUTE"), 120},
                              {QStringLiteral("DUPLICATE"), 120}}));
    pnlFind->setToolTip(tr("オブジェクト名を検索"));
    pnlImcuHead->layout()->addWidget(pnlFind);
    // Names are found whatever their case; the edit shows what it looks for in
    // capitals, as the dictionary writes names.
    connect(txtFind, &QLineEdit::textEdited, this, [this](const QString& text) {
        const QString upper = text.toUpper();
        if (upper == text)
            return;
        const int at = txtFind->cursorPosition();
        txtFind->setText(upper);
        txtFind->setCursorPosition(at);
    });
    Body()->addWidget(pagInMemoryMng);

    connect(pagInMemoryMng, &QTabWidget::currentChanged, this, [this] {
        MoveFindPanel();
        RefreshPage();
    });
    connect(cmbSize, &QComboBox::currentIndexChanged, this, [this] {
        // The settings page shows no sizes.
        if (pagInMemoryMng->currentWidget() != tabImObjects)
            RefreshPage();
    });
}

TfrmInMemoryMng::~TfrmInMemoryMng() {
    app::DefaultStatus();
}

void TfrmInMemoryMng::WindowSettings() {
    const QSignalBlocker blockPages(pagInMemoryMng);
    const QSignalBlocker blockSize(cmbSize);
    pagInMemoryMng->setCurrentWidget(tabDB);
    cmbSize->setCurrentIndex(int(SizeUnitItems().indexOf(QStringLiteral("KB"))));
}

void TfrmInMemoryMng::AfterCreate() {
    // Who may not read the area is told so and gets no window.
    if (m_openedFor)
        SetOwnerForm(m_openedFor);
    if (!CheckPrivilege())
        throw platform::EAbort();
    TfrmAdminBase::AfterCreate();
}

bool TfrmInMemoryMng::Container() const {
    return OwnerForm() && OwnerForm()->G_wDBType == TDBType::dbtCDB;
}

bool TfrmInMemoryMng::Pluggable() const {
    return OwnerForm() && OwnerForm()->G_wDBType == TDBType::dbtPDB;
}

int TfrmInMemoryMng::RowKind(const QTreeWidgetItem* row) {
    return row ? row->data(0, kKindRole).toInt() : -1;
}

TqzListView* TfrmInMemoryMng::ObjectList() const {
    QWidget* page = pagInMemoryMng->currentWidget();
    if (page == tabImSegment)
        return lstImSegment;
    if (page == tabObjComp)
        return lstImObjComp;
    if (page == tabIMCU)
        return lstImcu;
    if (page == tabImObjects)
        return lstImObject;
    return nullptr;
}

TqzListView* TfrmInMemoryMng::OutputList() const {
    TqzListView* list = pagInMemoryMng ? ObjectList() : nullptr;
    return list ? list : lstImParam;
}

QString TfrmInMemoryMng::OutputPrefix() const {
    return Member().excelPrefixes.value(pagInMemoryMng->currentIndex());
}

bool TfrmInMemoryMng::CheckPrivilege() {
    TqzDBForm* owner = OwnerForm();
    if (!owner)
        return false;
    platform::WaitCursor wait;
    db::Query q(owner->dbsMain());
    try {
        q.SetSQL(InMemoryProbeQuery());
        q.Open();
    } catch (const db::EOracleError& e) {
        q.Close();
        // A lost connection and every other error go on to the caller, the
        // lists as they are: only a missing right is told as one.
        if (!IsMissingRight(e))
            throw;
        ShowMessageBox(tr("権限が不足している為、情報を表示する事が出来ません。"), mb::OK | mb::ICONWARNING);
        return false;
    }
    q.Close();
    return true;
}

void TfrmInMemoryMng::RefreshPage() {
    UpdateCaption();
    if (!CheckPrivilege()) {
        for (TqzListView* list : {lstDbInfo, lstImParam, lstImSegment, lstImcu, lstImObjComp, lstImObject})
            list->clear();
        UpdateActions();
        throw platform::EAbort();
    }
    QWidget* page = pagInMemoryMng->currentWidget();
    if (page == tabDB) {
        LoadAreaUsage();
        LoadParameters();
    } else if (page == tabImSegment) {
        LoadSegments();
    } else if (page == tabObjComp) {
        LoadCompression();
    } else if (page == tabIMCU) {
        LoadImcu();
    } else if (page == tabImObjects) {
        LoadObjectSettings();
    }
    UpdateActions();
}

void TfrmInMemoryMng::MoveFindPanel() {
    QWidget* head = nullptr;
    QWidget* page = pagInMemoryMng->currentWidget();
    if (page == tabImSegment)
        head = pnlImSegmentHead;
    else if (page == tabObjComp)
        head = pnlObjCompHead;
    else if (page == tabIMCU)
        head = pnlImcuHead;
    else if (page == tabImObjects)
        head = pnlImObjectHead;
    if (head && pnlFind->parentWidget() != head) {
        head->layout()->addWidget(pnlFind);
        pnlFind->show();
    }
    pnlFind->setToolTip(tr("オブジェクト名を検索"));
}

void TfrmInMemoryMng::AdjustPdbColumn(TqzListView* list) {
    const int index = list == lstImObjComp ? 9 : 8;
    if (Container()) {
        if (list->columnCount() <= index) {
            list->setColumnCount(index + 1);
            list->headerItem()->setText(index, tr("PDB名"));
            list->setColumnWidth(index, 120);
        }
    } else if (list->columnCount() > index) {
        list->setColumnCount(index);
    }
}

TSizeUnit TfrmInMemoryMng::GetSizeUnit() const {
    return SizeUnitOf(cmbSize->currentText());
}

void TfrmInMemoryMng::KeepRowsOfSameRead(TShownRows& shown, TqzListView* list, const QString& key) {
    if (m_readKeys.value(list) != key)
        shown.Replaced();
    m_readKeys.insert(list, key);
}

void TfrmInMemoryMng::LoadAreaUsage() {
    platform::WaitCursor wait;
    TShownRows shown(lstDbInfo);
    KeepRowsOfSameRead(shown, lstDbInfo, cmbSize->currentText());
    lstDbInfo->setUpdatesEnabled(false);
    lstDbInfo->clear();
    QList<QTreeWidgetItem*> rows;
    const auto end = qScopeGuard([list = lstDbInfo, &rows] {
        list->addTopLevelItems(rows);
        list->setUpdatesEnabled(true);
    });
    const TSizeUnit unit = GetSizeUnit();
    db::Query q(OwnerForm()->dbsMain());
    q.SetSQL(AreaUsageQuery(Container()));
    q.Open();
    while (!q.Eof()) {
        const QString caption = q.Fields(aucCaption).AsString();
        const QString alloc = q.Fields(aucAlloc).AsString(), used = q.Fields(aucUsed).AsString();
        auto* item = new QTreeWidgetItem(QStringList{caption, SizeText(alloc, unit), SizeText(used, unit),
                                                     SizeText(q.Fields(aucFree).AsString(), unit),
                                                     UsagePercentText(used, alloc),
                                                     q.Fields(aucPopulateStatus).AsString()});
        for (int c = 1; c <= kUsageColumn; ++c)
            item->setTextAlignment(c, Qt::AlignRight);
        if (caption == totalSize()) {
            item->setIcon(0, Picture(kPoolTotalImage));
            qzo::app::SetSchemeForeground(item, 0, qzo::app::TSchemeRole::NoticeText);
        }
        rows << item;
        q.Next();
    }
    q.Close();
    shown.Replaced();
}

void TfrmInMemoryMng::LoadParameters() {
    platform::WaitCursor wait;
    TShownRows shown(lstImParam);
    lstImParam->setUpdatesEnabled(false);
    lstImParam->clear();
    QList<QTreeWidgetItem*> rows;
    const auto end = qScopeGuard([list = lstImParam, &rows] {
        list->addTopLevelItems(rows);
        list->setUpdatesEnabled(true);
    });
    db::Query q(OwnerForm()->dbsMain());
    q.SetSQL(InMemoryParameterQuery());
    q.Open();
    while (!q.Eof()) {
        const QString modifiable = q.Fields(ipcModifiable).AsString();
        const QString change = ChangeText(modifiable);
        auto* item = new QTreeWidgetItem(QStringList{
            QString::asprintf("%5lld", q.Fields(ipcNum).AsInteger()), q.Fields(ipcName).AsString(),
            q.Fields(ipcValue).AsString(), change.isEmpty() ? modifiable : change,
            q.Fields(ipcDescription).AsString(), q.Fields(ipcType).AsString()});
        item->setTextAlignment(0, Qt::AlignRight);
        item->setTextAlignment(kParamValue, Qt::AlignRight);
        rows << item;
        q.Next();
    }
    q.Close();
    shown.Replaced();
}

void TfrmInMemoryMng::LoadObjects(const TPage& page) {
    platform::WaitCursor wait;
    TqzListView* list = page.list;
    const QString pattern = FindPattern(txtFind->text());
    TShownRows shown(list);
    KeepRowsOfSameRead(shown, list, (page.sizes ? cmbSize->currentText() : QString()) + u'\n' + pattern);
    list->setUpdatesEnabled(false);
    list->clear();
    QList<QTreeWidgetItem*> rows;
    const auto end = qScopeGuard([this, list, &rows] {
        // What was read before an error stays listed, unless the rows of the
        // same read come back in its place.
        list->addTopLevelItems(rows);
        list->setUpdatesEnabled(true);
        txtFind->setFocus();
    });
    const TSizeUnit unit = page.sizes ? GetSizeUnit() : TSizeUnit{};
    AdjustPdbColumn(list);
    db::Query q(OwnerForm()->dbsMain());
    q.SetSQL(page.query(!pattern.isEmpty()));
    if (!pattern.isEmpty())
        q.ParamByName(QStringLiteral("S_OBJ_NAME")).SetValue(pattern);
    q.Open();
    struct Column {
        int field;
        TPage::TCell cell;
    };
    auto index = [&q](const char* field) {
        const db::Field* f = q.FindField(QString::fromLatin1(field));
        return f ? f->Index() : -1;
    };
    auto text = [&q](int field) { return field >= 0 ? q.Fields(field).AsString() : QString(); };
    const int name = index("OBJECT_NAME");
    const int type = index("OBJECT_TYPE");
    // Every object list begins with the name, partition, owner and type, and
    // ends with the pluggable database (a column of its own on containers only).
    std::vector<Column> columns = {{index("SUBOBJECT_NAME"), TPage::Text},
                                   {index("OWNER"), TPage::Text},
                                   {index("OBJECT_TYPE"), TPage::Text}};
    for (const auto& [field, cell] : page.cells)
        columns.push_back({index(field), cell});
    columns.push_back({index("PDB_NAME"), TPage::Text});
    // The codes of the few type names a list holds, looked up once each.
    QHash<QString, int> codes;
    const QIcon none;
    QHash<int, QIcon> icons;
    while (!q.Eof()) {
        QStringList texts;
        texts.reserve(int(columns.size()) + 1);
        texts << text(name);
        for (const Column& c : columns) {
            const QString value = text(c.field);
            texts << (c.cell == TPage::Size   ? SizeText(value, unit)
                      : c.cell == TPage::Rate ? value + QStringLiteral(" %")
                                              : value);
        }
        auto* item = new QTreeWidgetItem(texts);
        const QString typeName = text(type);
        auto code = codes.find(typeName);
        if (code == codes.end())
            code = codes.insert(typeName, GetObjectTypeCode(typeName));
        item->setData(0, kKindRole, *code);
        if (*code >= 0) {
            auto icon = icons.find(*code);
            if (icon == icons.end())
                icon = icons.insert(*code, Picture(*code));
            item->setIcon(0, *icon);
        }
        for (int c = 1; c < list->columnCount(); ++c)
            if (list->columnAlignment(c) != Qt::AlignLeft)
                item->setTextAlignment(c, list->columnAlignment(c));
        rows << item;
        q.Next();
    }
    q.Close();
    shown.Replaced();
}

void TfrmInMemoryMng::LoadSegments() {
    LoadObjects({lstImSegment,
                 SegmentQuery,
                 {{"INMEMORY_PRIORITY", TPage::Text},
                  {"INMEMORY_SIZE", TPage::Size},
                  {"BYTES_NOT_POPULATED", TPage::Size},
                  {"POPULATE_STATUS", TPage::Text}},
                 true});
}

void TfrmInMemoryMng::LoadCompression() {
    LoadObjects({lstImObjComp,
                 SegmentQuery,
                 {{"BYTES", TPage::Size},
                  {"INMEMORY_COMPRESSION", TPage::Text},
                  {"COMPRESS_RATE", TPage::Rate},
                  {"INMEMORY_SIZE", TPage::Size},
                  {"POPULATE_STATUS", TPage::Text}},
                 true});
}

void TfrmInMemoryMng::LoadImcu() {
    LoadObjects({lstImcu,
                 ImcuQuery,
                 {{"TSNAME", TPage::Text},
                  {"ALLOCATED_LEN", TPage::Size},
                  {"NUM_ROWS", TPage::Text},
                  {"NUM_COLS", TPage::Text}},
                 true});
}

void TfrmInMemoryMng::LoadObjectSettings() {
    LoadObjects({lstImObject,
                 ObjectSettingQuery,
                 {{"INMEMORY_PRIORITY", TPage::Text},
                  {"INMEMORY_COMPRESSION", TPage::Text},
                  {"INMEMORY_DISTRIBUTE", TPage::Text},
                  {"INMEMORY_DUPLICATE", TPage::Text}},
                 false});
}

QTreeWidgetItem* TfrmInMemoryMng::SelectedParameter() const {
    const int index = lstImParam->ItemIndex();
    return index >= 0 ? lstImParam->Items(index) : nullptr;
}

void TfrmInMemoryMng::UpdateActions() {
    QTreeWidgetItem* parameter = SelectedParameter();
    actChangeParams->setEnabled(parameter &&
                                !(Pluggable() && IsRestrictedInPdb(parameter->text(kParamName))));
    if (TqzListView* list = ObjectList()) {
        const bool open = list->ItemIndex() >= 0 && !Container();
        actOpenObjects->setEnabled(open);
        actImCancellation->setEnabled(open);
    }
    UpdateOutputActions();
}

void TfrmInMemoryMng::ChangeParameter() {
    QTreeWidgetItem* item = SelectedParameter();
    if (!item || item->text(kParamChange) == ChangeText(QStringLiteral("FALSE")))
        return;
    // A pluggable database may not size the area or its workers from here,
    // whichever way the change is asked for.
    const QString name = item->text(kParamName);
    if (Pluggable() && IsRestrictedInPdb(name))
        return;
    QString value = item->text(kParamValue);
    if (!InputQueryEx(ApplicationTitle(), tr("%1の値を変更します。").arg(name), value))
        return;
    const TParameterStatement s =
        ParameterChangeStatement({name, item->text(kParamType), item->text(kParamChange), value, {}});
    if (!s.refusal.isEmpty()) {
        ShowMessageBox(s.refusal, mb::OK | mb::ICONWARNING);
        return;
    }
    const bool restart = name == QLatin1String("inmemory_size");
    QPointer<TfrmInMemoryMng> self(this);
    OwnerForm()->ExecuteSQL(restart ? s.sql + QStringLiteral(" SCOPE=SPFILE") : s.sql);
    if (restart)
        ShowMessageBox(tr("再起動後に設定が反映されます。"), mb::OK | mb::ICONINFORMATION);
    if (self)
        Reload();
}

bool TfrmInMemoryMng::IsMaterializedView(const QString& owner, const QString& name) {
    platform::WaitCursor wait;
    db::Query q(OwnerForm()->dbsMain());
    q.SetSQL(MaterializedViewQuery());
    q.ParamByName(QStringLiteral("OWNER")).SetValue(owner);
    q.ParamByName(QStringLiteral("OBJ_NAME")).SetValue(name);
    q.Open();
    const bool found = !q.Eof();
    q.Close();
    return found;
}

void TfrmInMemoryMng::OpenSelectedObjects() {
    TqzListView* list = ObjectList();
    if (Container() || !list || list->ItemIndex() < 0)
        return;
    SelectionLoop(list, false, [this](QTreeWidgetItem* row) {
        int type = RowKind(row);
        const QString owner = row->text(2), name = row->text(0);
        // A partition opens the editor of its table, or of the materialized
        // view the table belongs to.
        if (IsTableKind(type))
            type = IsMaterializedView(owner, name) ? otMaterializedView : otTable;
        if (!app::catalog().FindWindowKindFor(type))
            return;
        app::TOpenRequest request;
        request.objectType = type;
        request.schema = owner;
        request.objectName = name;
        request.openMode = G_Option.OpenMode;
        try {
            app::catalog().OpenObject(OwnerForm(), request);
        } catch (const platform::EAbort&) {
            // open already: brought to the front
        }
    });
}

QString TfrmInMemoryMng::GetNoInMemorySQL(QTreeWidgetItem* row) {
    const int type = RowKind(row);
    const QString owner = row->text(2), name = row->text(0);
    const bool mview = IsTableKind(type) && IsMaterializedView(owner, name);
    return NoInMemoryStatement(type, owner, name, row->text(1), mview);
}

void TfrmInMemoryMng::CancelInMemory() {
    if (ShowMessageBox(tr("IM列ストアの設定を解除しますか？"), mb::YESNO | mb::ICONQUESTION) != mb::IDYES ||
        !app::ConfirmCommit(OwnerForm()->dbsMain(), tr("IM列ストアの設定の解除")))
        return;
    platform::WaitCursor wait;
    TqzListView* list = ObjectList();
    if (!list)
        return;
    QPointer<TfrmInMemoryMng> self(this);
    std::optional<app::TStatusScope> back(std::in_place);
    auto nextSelected = [list](int after) {
        for (int i = after + 1; i < list->ItemCount(); ++i)
            if (list->Items(i)->isSelected())
                return i;
        return -1;
    };
    int count = int(list->selectedItems().size());
    int index = nextSelected(-1);
    int number = 0;
    std::exception_ptr passedOver;
    while (true) {
        while (index >= 0 && !IsEscapePressed()) {
            QTreeWidgetItem* row = list->Items(index);
            list->scrollToItem(row);
            app::SetStatus(connection::NavigatorLoopMessage(++number, count));
            const QString sql = GetNoInMemorySQL(row);
            if (!sql.isEmpty()) {
                try {
                    OwnerForm()->ExecuteSQL(sql);
                } catch (const platform::EAbort&) {
                    throw;
                } catch (...) {
                    // Several rows with the option on: the failing ones are
                    // passed over; else the error ends the run, as Esc does.
                    if (!(count > 1 && G_Option.DelErr) || platform::isUserCancel(std::current_exception()))
                        throw;
                    passedOver = std::current_exception();
                }
            }
            if (!self)
                return;
            index = nextSelected(index);
        }
        // The selection changed while the run went on: start again with it.
        const int now = int(list->selectedItems().size());
        if (index < 0 && now > 0 && now != count) {
            count = now;
            index = nextSelected(-1);
            continue;
        }
        break;
    }
    back.reset();
    // Esc between two rows: those not reached keep their setting, and the
    // status bar, not the box of a finished run, says so.
    const bool stopped = index >= 0;
    // A row passed over keeps its setting: the run did not do what was asked,
    // and ends, after the list is read again, in the last error passed over.
    if (!stopped && !passedOver)
        ShowMessageBox(tr("IM列ストアの設定を解除しました。"), mb::OK | mb::ICONINFORMATION);
    if (self)
        Reload();
    if (stopped)
        app::CancelledStatus();
    else if (passedOver)
        std::rethrow_exception(passedOver);
}

bool TfrmInMemoryMng::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(e);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            key->modifiers() == Qt::NoModifier) {
            if (watched == lstImParam) {
                ChangeParameter();
                return true;
            }
            if (watched == lstImSegment || watched == lstImObjComp || watched == lstImcu ||
                watched == lstImObject) {
                OpenSelectedObjects();
                return true;
            }
        }
    }
    return TfrmAdminBase::eventFilter(watched, e);
}

}  // namespace qzo::admin
