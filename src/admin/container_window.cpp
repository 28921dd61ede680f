#include "admin/container_window.h"

#include "admin/container_units.h"
#include "app/catalog.h"
#include "app/commit_question.h"
#include "app/connection_mgr.h"
#include "app/message_boxes.h"
#include "app/options.h"
#include "app/text_services.h"
#include "controls/input_controls.h"
#include "controls/list_view.h"
#include "controls/tree_view.h"
#include "db/query.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <memory>

using namespace qzo::app;

namespace qzo::admin {

namespace mb = platform::mb;
using controls::TqzListView;
using controls::TqzTreeNode;

namespace {

constexpr int kKindRole = Qt::UserRole + 1;
constexpr int kTreeChangeDelay = 50;

int kindOf(const QTreeWidgetItem* item) {
    return item ? item->data(0, kKindRole).toInt() : ckNone;
}

void setKind(QTreeWidgetItem* item, int kind) {
    item->setData(0, kKindRole, kind);
    if (kind >= 0)
        item->setIcon(0, MainImage(kind));
}

// The statements' success message, after which the window reads the server again.
void informed(const QString& text) {
    ShowMessageBox(text, mb::OK | mb::ICONINFORMATION);
}

// A question with one check box, No as the default button.
bool confirmWithCheck(const QString& text, const QString& check, bool& ticked) {
    return ShowMessageDlgCheck(text, mb::YESNO | mb::ICONQUESTION | mb::DEFBUTTON2, {{check, &ticked}}) ==
           mb::IDYES;
}

// The frame of the run-time dialogs: fixed client size, the window's font in the
// program's monospace face, OK and キャンセル at the bottom.
struct TRunTimeDialog {
    QDialog* dialog;
    QPushButton* ok;
    QPushButton* cancel;
};

TRunTimeDialog makeDialog(const QWidget* window, const QString& caption, int width, int height) {
    auto* dialog = new QDialog(qzMain() ? qzMain()->MainWidget() : nullptr);
    dialog->setWindowTitle(caption);
    QFont font = window->font();
    font.setPointSize(10);
    font.setFamily(MapFontFamily(QStringLiteral("ＭＳ ゴシック")));
    dialog->setFont(font);
    dialog->setFixedSize(width, height);
    auto* ok = new QPushButton(QStringLiteral("OK"), dialog);
    ok->setObjectName(QStringLiteral("OK"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QCoreApplication::translate("qzo::admin", "キャンセル"), dialog);
    cancel->setObjectName(QStringLiteral("Cancel"));
    const int buttonWidth = (width - 50) / 2;
    const int buttonHeight = ok->sizeHint().height();
    ok->setGeometry(20, height - buttonHeight - 8, buttonWidth, buttonHeight);
    cancel->setGeometry(ok->geometry().right() + 1 + 8, ok->y(), buttonWidth, buttonHeight);
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    return {dialog, ok, cancel};
}

// A date and time as the program writes them; empty for NULL.
QString dateTimeText(const db::Field& field, const QString& dateFormat, const QString& timeFormat) {
    if (field.IsNull())
        return QString();
    const db::OraDateTime dt = field.AsOraDateTime();
    return QLocale::c().toString(dt.date(), dateFormat) + QLatin1Char(' ') +
           QLocale::c().toString(dt.time(), timeFormat);
}

// The program's date and time format.
QString programDateTime(const db::Field& field) {
    return dateTimeText(field,
                        G_Option.DateFormat.isEmpty() ? QStringLiteral("yyyy/MM/dd") : G_Option.DateFormat,
                        G_Option.TimeFormat.isEmpty() ? QStringLiteral("HH:mm:ss") : G_Option.TimeFormat);
}

QLabel* dialogLabel(QDialog* dialog, const QString& text) {
    auto* label = new QLabel(text, dialog);
    label->setWordWrap(true);
    label->setGeometry(8, 10, dialog->width() - 16, label->sizeHint().height());
    return label;
}

}  // namespace

TfrmContainer::TfrmContainer(TqzDBForm* connection)
    : TfrmAdminBase(QStringLiteral("TfrmContainer"), connection) {
    setWindowTitle(tr("コンテナデータベース"));
    resize(924, 600);

    auto action = [this](QAction*& a, const char* name, const QString& caption, int image) {
        a = new QAction(caption, this);
        a->setObjectName(QString::fromLatin1(name));
        if (image >= 0)
            a->setIcon(Picture(image));
    };
    action(actCreatePdb, "actCreatePdb", tr("新規(&N)"), ckPdbOpen);
    action(actChangePdbMode, "actChangePdbMode", tr("モード変更(&M)"), -1);
    action(actOpenPdb, "actOpenPdb", tr("オープン(&O)"), ckPdbOpen);
    action(actClosePdb, "actClosePdb", tr("クローズ(&C)"), ckPdbClosed);
    action(actPlugInPdb, "actPlugInPdb", tr("プラグイン(&I)"), -1);
    action(actUnPlugPdb, "actUnPlugPdb", tr("アンプラグ(&U)"), -1);
    action(actDeletePdb, "actDeletePdb", tr("削除(&D)"), 41);
    action(actClonePdb, "actClonePdb", tr("クローン作成(&L)"), -1);
    action(actCreateProxyPdb, "actCreateProxyPdb", tr("プロキシ作成(&P)"), -1);
    actOutput->setText(tr("出力(&O)"));
    actOutput->setToolTip(tr("外部出力を行います。"));
    actRefresh->setToolTip(tr("リストの内容を最新の状態に変更します。"));
    actExit->setToolTip(tr("画面を閉じます。"));

    connect(actCreatePdb, &QAction::triggered, this, [this] { OpenPdbWindow(QString(), 0); });
    connect(actClonePdb, &QAction::triggered, this, [this] { OpenPdbWindow(GetSelectedPdbName(), 1); });
    connect(actPlugInPdb, &QAction::triggered, this, [this] { OpenPdbWindow(QString(), 2); });
    connect(actCreateProxyPdb, &QAction::triggered, this, [this] {
        UpdateActions();
        if (actCreateProxyPdb->isEnabled())
            OpenPdbWindow(QString(), 3);
    });
    connect(actOpenPdb, &QAction::triggered, this, [this] { actOpenPdbExecute(); });
    connect(actChangePdbMode, &QAction::triggered, this, [this] { actChangePdbModeExecute(); });
    connect(actClosePdb, &QAction::triggered, this, [this] { actClosePdbExecute(); });
    connect(actUnPlugPdb, &QAction::triggered, this, [this] { actUnPlugPdbExecute(); });
    connect(actDeletePdb, &QAction::triggered, this, [this] { actDeletePdbExecute(); });

    auto button = [this](QAction* a, const char* name) {
        tolCmd->addAction(a);
        if (QWidget* w = tolCmd->widgetForAction(a))
            w->setObjectName(QString::fromLatin1(name));
    };
    button(actCreatePdb, "btnNew");
    button(actRefresh, "btnRefresh");
    tolCmd->addWidget(btnOutput);
    button(actExit, "btnExit");
    pnlPersonalColor = new QWidget(this);
    pnlPersonalColor->setObjectName(QStringLiteral("pnlPersonalColor"));
    pnlPersonalColor->setAutoFillBackground(true);
    pnlPersonalColor->setMinimumWidth(16);
    tolCmd->addWidget(pnlPersonalColor);

    popDbTree = new QMenu(this);
    popDbTree->setObjectName(QStringLiteral("popDbTree"));
    popDbTree->addAction(actChangePdbMode);
    popDbTree->addSeparator();
    popDbTree->addAction(actOpenPdb);
    popDbTree->addAction(actClosePdb);
    popDbTree->addSeparator();
    popDbTree->addAction(actPlugInPdb);
    popDbTree->addAction(actUnPlugPdb);
    popDbTree->addSeparator();
    popDbTree->addAction(actCreatePdb);
    popDbTree->addAction(actDeletePdb);
    popDbTree->addAction(actClonePdb);
    popDbTree->addAction(actCreateProxyPdb);

    Splitter1 = new QSplitter(Qt::Horizontal, this);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    lstDbTree = new controls::TqzTreeView(Splitter1);
    lstDbTree->setObjectName(QStringLiteral("lstDbTree"));
    lstDbTree->setHeaderHidden(true);
    lstDbTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstDbTree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(lstDbTree, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        PreparePdbTreeMenu();
        popDbTree->popup(lstDbTree->viewport()->mapToGlobal(at));
    });
    tmrTreeChange = new QTimer(this);
    tmrTreeChange->setObjectName(QStringLiteral("tmrTreeChange"));
    tmrTreeChange->setSingleShot(true);
    tmrTreeChange->setInterval(kTreeChangeDelay);
    connect(tmrTreeChange, &QTimer::timeout, this, [this] { ShowSelectedPage(); });
    connect(lstDbTree, &QTreeWidget::currentItemChanged, this, [this] {
        UpdateActions();
        tmrTreeChange->start();
    });

    pagContainer = new QTabWidget(Splitter1);
    pagContainer->setObjectName(QStringLiteral("pagContainer"));
    tabDB = new QWidget(pagContainer);
    tabDB->setObjectName(QStringLiteral("tabDB"));
    tabDataFile = new QWidget(pagContainer);
    tabDataFile->setObjectName(QStringLiteral("tabDataFile"));
    pagContainer->addTab(tabDB, tr("データベース情報"));
    pagContainer->addTab(tabDataFile, tr("データファイル"));

    auto makeList = [this](QWidget* page, const char* name) {
        auto* list = new TqzListView(page);
        list->setObjectName(QString::fromLatin1(name));
        AttachList(list);
        list->setMultiSelect(false);
        connect(list, &QTreeWidget::itemSelectionChanged, this, [this] { UpdateActions(); });
        return list;
    };
    lstDbInfo = makeList(tabDB, "lstDbInfo");
    lstDbInfo->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(lstDbInfo, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // Only the container list has the tree's menu; its rows name the databases.
        if (!m_listIsContainer)
            return;
        UpdateActions();
        popDbTree->popup(lstDbInfo->viewport()->mapToGlobal(at));
    });
    auto* dbLayout = new QVBoxLayout(tabDB);
    dbLayout->setContentsMargins(0, 0, 0, 0);
    dbLayout->addWidget(lstDbInfo);

    // The find box stays hidden in this window; its panel carries the size unit.
    txtFind->setVisible(false);
    tolFind->setVisible(false);
    auto* row = qobject_cast<QBoxLayout*>(pnlFind->layout());
    row->setContentsMargins(0, 0, 8, 0);
    row->setSpacing(8);
    row->addStretch(1);
    AddSizeUnitBox(pnlFind, row, lblSize, cmbSize);
    pnlFind->setVisible(true);
    lstDataFile = makeList(tabDataFile, "lstDataFile");
    auto* fileLayout = new QVBoxLayout(tabDataFile);
    fileLayout->setContentsMargins(0, 0, 0, 0);
    fileLayout->setSpacing(0);
    fileLayout->addWidget(pnlFind);
    fileLayout->addWidget(lstDataFile, 1);

    Splitter1->addWidget(lstDbTree);
    Splitter1->addWidget(pagContainer);
    Splitter1->setStretchFactor(1, 1);
    Splitter1->setSizes({209, 924 - 209});
    Body()->addWidget(Splitter1);

    connect(pagContainer, &QTabWidget::currentChanged, this, [this] { ShowSelectedPage(); });
    connect(cmbSize, &QComboBox::currentIndexChanged, this, [this] { ShowSelectedPage(); });
    connect(popOutput, &QMenu::aboutToShow, this, [this] { UpdateActions(); });
    UpdateActions();
}

void TfrmContainer::WindowSettings() {
    // The window stays with its connection: no switching, no find box.
    pnlName->setVisible(false);
    pagContainer->setCurrentWidget(tabDB);
    const QSignalBlocker block(cmbSize);
    cmbSize->setCurrentIndex(int(SizeUnitItems().indexOf(QStringLiteral("KB"))));
}

void TfrmContainer::AfterCreate() {
    // The frame binds the window to its connection and reads the tree once; the
    // colour of that connection and a second reading end the creation.
    TfrmAdminBase::AfterCreate();
    if (OwnerForm())
        ShowConnectionColor(pnlPersonalColor, OwnerForm()->ConnectionKey());
    // The user was told once that he may not read the views.
    if (!m_readRefused)
        Reload();
}

int TfrmContainer::DbVerEx() const {
    return OwnerForm() ? OwnerForm()->DBVerEx : 0;
}

TqzListView* TfrmContainer::OutputList() const {
    return pagContainer && pagContainer->currentWidget() == tabDataFile ? lstDataFile : lstDbInfo;
}

QString TfrmContainer::OutputPrefix() const {
    return Member().excelPrefixes.value(pagContainer->currentWidget() == tabDataFile ? 1 : 0);
}

void TfrmContainer::Reload() {
    platform::WaitCursor wait;
    QPointer<TfrmContainer> self(this);
    // A refresh that gets no answer (a lost connection, Esc) leaves the tree and
    // the page in view as they were, columns and all: an empty tree would be a
    // container without pluggable databases.
    TqzListView* list = pagContainer->currentWidget() == tabDataFile ? lstDataFile : lstDbInfo;
    QList<TListColumn> columns;
    for (int c = 0; c < list->columnCount(); ++c)
        columns << TListColumn{list->headerItem()->text(c), list->columnWidth(c), list->columnAlignment(c)};
    const bool wasContainer = m_listIsContainer;
    const auto actions = qScopeGuard([&] {
        if (self)
            UpdateActions();
    });
    // The tree's selection put back starts no page fill.
    const QSignalBlocker quiet(lstDbTree);
    TShownRows tree(lstDbTree), rows(list);
    auto back = qScopeGuard([&] {
        if (!self)
            return;
        ClearList(list, columns);
        m_listIsContainer = wasContainer;
    });
    // A user without the right to read V$PDBS or DBA_PDBS hears it in the
    // program's words; the window stays with what it could read.
    bool treeRead = false, read = false;
    GuardPrivilege([&] {
        LoadPdbTree();
        treeRead = true;
        ShowSelectedPage();
        read = true;
    });
    back.dismiss();
    tree.Replaced();
    if (treeRead)
        rows.Replaced();  // else the page was not read again: its rows come back
    m_readRefused = !read;
}

void TfrmContainer::LoadPdbTree() {
    platform::WaitCursor wait;
    TqzDBForm* owner = OwnerForm();
    // The rebuild fills no page half-way: the change event waits until the end.
    const QSignalBlocker block(lstDbTree);
    tmrTreeChange->stop();
    lstDbTree->setUpdatesEnabled(false);
    const auto end = qScopeGuard([tree = lstDbTree] { tree->setUpdatesEnabled(true); });
    lstDbTree->clear();
    auto* root = new TqzTreeNode(lstDbTree);
    root->setText(owner ? owner->DatabaseName() : QString());
    setKind(root, ckContainer);
    if (owner) {
        db::Query q(owner->dbsMain());
        q.SetSQL(PdbTreeQuery());
        q.Open();
        while (!q.Eof()) {
            auto* node = new TqzTreeNode(root);
            node->setText(q.Fields(ptcName).AsString());
            setKind(node, PdbTreeKind(q.Fields(ptcOpenMode).AsString()));
            q.Next();
        }
        q.Close();
    }
    lstDbTree->expandAll();
    QTreeWidgetItem* selected = root;
    if (!L_sLastSelPdb.isEmpty())
        for (QTreeWidgetItemIterator it(lstDbTree); *it; ++it)
            if ((*it)->text(0) == L_sLastSelPdb) {
                selected = *it;
                break;
            }
    lstDbTree->setCurrentItem(selected);
    selected->setSelected(true);
    UpdateActions();
}

void TfrmContainer::ShowSelectedPage() {
    tmrTreeChange->stop();
    QTreeWidgetItem* node = lstDbTree->currentItem();
    const bool root = kindOf(node) == ckContainer;
    if (pagContainer->currentWidget() == tabDB) {
        if (root)
            LoadContainerList();
        else
            LoadPdbDetail();
    } else {
        LoadDataFiles(root);
    }
    if (node)
        L_sLastSelPdb = node->text(0);
    UpdateActions();
}

void TfrmContainer::ClearList(TqzListView* list, const QList<TListColumn>& columns) {
    list->clear();
    list->setColumnCount(0);
    SetListColumns(list, columns);
}

void TfrmContainer::LoadContainerList() {
    platform::WaitCursor wait;
    TqzDBForm* owner = OwnerForm();
    const int ver = DbVerEx();
    m_listIsContainer = true;
    // clang-format off
    QList<TListColumn> columns = {
        {tr("ｺﾝﾃﾅID"), 60},          {tr("PDB名"), 200},
        {tr("Openﾓｰﾄﾞ"), 90},        {tr("RESTRICTED権限"), 120},
        {tr("開始日時"), 160},       {tr("合計ｻｲｽﾞ"), 140, Qt::AlignRight},
        {tr("ﾛｸﾞ出力"), 140},        {tr("強制ﾛｸﾞ出力"), 140},
        {tr("強制ﾛｸﾞ出力なし"), 140}, {tr("ｱﾌﾟﾘｹｰｼｮﾝﾙｰﾄ"), 140},
        {tr("ｱﾌﾟﾘｹｰｼｮﾝPDB"), 140},   {tr("ｱﾌﾟﾘｹｰｼｮﾝSEED"), 140},
        {tr("ﾌﾟﾛｷｼPDB"), 140},
    };
    // clang-format on
    columns = columns.mid(0, ContainerListColumnCount(ver));
    lstDbInfo->setUpdatesEnabled(false);
    const auto end = qScopeGuard([list = lstDbInfo] { list->setUpdatesEnabled(true); });
    ClearList(lstDbInfo, columns);
    if (!owner)
        return;
    db::Query q(owner->dbsMain());
    q.SetSQL(ContainerListQuery(ver));
    q.Open();
    const QStringList extra = {QStringLiteral("FORCE_LOGGING"),    QStringLiteral("FORCE_NOLOGGING"),
                               QStringLiteral("APPLICATION_ROOT"), QStringLiteral("APPLICATION_PDB"),
                               QStringLiteral("APPLICATION_SEED"), QStringLiteral("IS_PROXY_PDB")};
    QList<QTreeWidgetItem*> rows;
    while (!q.Eof()) {
        auto text = [&q](const char* name) { return q.FieldByName(QString::fromLatin1(name)).AsString(); };
        const QString mode = text("OPEN_MODE");
        const int kind = PdbListKind(mode);
        QStringList cells = {text("CON_ID"),
                             text("NAME"),
                             mode,
                             text("RESTRICTED") == QLatin1String("YES") ? QStringLiteral("RESTRICTED")
                                                                        : QString(),
                             programDateTime(q.FieldByName(QStringLiteral("OPEN_TIME"))),
                             TotalSizeText(text("TOTAL_SIZE"), kind == ckPdbClosed),
                             text("LOGGING")};
        if (HasPdb122Columns(ver))
            for (const QString& name : extra)
                cells << q.FieldByName(name).AsString();
        auto* item = new QTreeWidgetItem(cells);
        for (int c = 0; c < columns.size(); ++c)
            item->setTextAlignment(c, columns[c].align);
        setKind(item, kind);
        rows << item;
        q.Next();
    }
    q.Close();
    lstDbInfo->addTopLevelItems(rows);
}

void TfrmContainer::LoadPdbDetail() {
    platform::WaitCursor wait;
    TqzDBForm* owner = OwnerForm();
    const int ver = DbVerEx();
    m_listIsContainer = false;
    lstDbInfo->setUpdatesEnabled(false);
    const auto end = qScopeGuard([list = lstDbInfo] { list->setUpdatesEnabled(true); });
    ClearList(lstDbInfo, {{QStringLiteral("No."), 60}, {tr("名称"), 200}, {tr("値"), 300}});
    QTreeWidgetItem* node = lstDbTree->currentItem();
    if (!owner || !node)
        return;
    db::Query q(owner->dbsMain());
    q.SetSQL(PdbDetailQuery(ver));
    q.ParamByName(QStringLiteral("DB_NAME")).SetValue(node->text(0));
    q.Open();
    if (q.Eof()) {
        q.Close();
        return;
    }
    auto text = [&q](const char* name) { return q.FieldByName(QString::fromLatin1(name)).AsString(); };
    const QString mode = text("OPEN_MODE");
    db::Field& guid = q.FieldByName(QStringLiteral("GUID"));
    const bool open = mode == QLatin1String("READ WRITE") || mode == QLatin1String("READ ONLY");
    QList<QStringList> rows = {
        {QStringLiteral(" 1"), tr("コンテナID"), text("CON_ID")},
        {QStringLiteral(" 2"), tr("PDB識別子"), text("DBID")},
        {QStringLiteral(" 3"), tr("PDB関連識別子"), text("CON_UID")},
        {QStringLiteral(" 4"), tr("PDBグローバル識別子"),
         guid.Value().kind() == db::Value::Kind::Bytes ? GuidText(guid.AsBytes()) : guid.AsString()},
        {QStringLiteral(" 5"), tr("PDB名"), text("NAME")},
        {QStringLiteral(" 6"), tr("Openモード"), mode},
        {QStringLiteral(" 7"), tr("RESTRICTED権限"), text("RESTRICTED")},
        {QStringLiteral(" 8"), tr("開始日時"), programDateTime(q.FieldByName(QStringLiteral("OPEN_TIME")))},
        {QStringLiteral(" 9"), tr("システム変更番号"), text("CREATE_SCN")},
        {QStringLiteral("10"), tr("合計サイズ"), TotalSizeText(text("TOTAL_SIZE"), !open)},
    };
    if (HasPdb121Columns(ver)) {
        rows << QStringList{QStringLiteral("11"), tr("ブロック・サイズ"),
                            text("BLOCK_SIZE") + QStringLiteral(" Byte")}
             << QStringList{QStringLiteral("12"), tr("リカバリー状態"), text("RECOVERY_STATUS")}
             << QStringList{QStringLiteral("13"), tr("スナップショット・クローン"),
                            text("SNAPSHOT_PARENT_CON_ID")};
    }
    q.Close();
    for (const QStringList& row : rows) {
        auto* item = new QTreeWidgetItem(lstDbInfo, row);
        setKind(item, ckNone);
    }
}

void TfrmContainer::LoadDataFiles(bool all) {
    platform::WaitCursor wait;
    TqzDBForm* owner = OwnerForm();
    lstDataFile->setUpdatesEnabled(false);
    const auto end = qScopeGuard([list = lstDataFile] { list->setUpdatesEnabled(true); });
    ClearList(lstDataFile, {{tr("ﾌｧｲﾙ名"), 680},
                            {tr("PDB名"), 120},
                            {tr("表領域名"), 120},
                            {tr("ﾌｧｲﾙｻｲｽﾞ"), 140, Qt::AlignRight},
                            {tr("状態"), 100},
                            {tr("ｱｸｾｽ方法"), 100},
                            {tr("作成日時"), 160}});
    QTreeWidgetItem* node = lstDbTree->currentItem();
    if (!owner || !node)
        return;
    const TSizeUnit unit = SizeUnitOf(cmbSize->currentText());
    db::Query q(owner->dbsMain());
    q.SetSQL(DataFilesQuery(all));
    if (!all)
        q.ParamByName(QStringLiteral("DB_NAME")).SetValue(node->text(0));
    q.Open();
    QList<QTreeWidgetItem*> rows;
    while (!q.Eof()) {
        auto text = [&q](const char* name) { return q.FieldByName(QString::fromLatin1(name)).AsString(); };
        auto* item = new QTreeWidgetItem(
            QStringList{text("F_FILE_NAME"), text("F_PDB_NAME"), text("F_TBS_NAME"),
                        SizeText(text("F_FILE_SIZE"), unit), text("STATUS"), text("ENABLED"),
                        dateTimeText(q.FieldByName(QStringLiteral("CREATION_TIME")),
                                     QStringLiteral("yyyy/MM/dd"), QStringLiteral("HH:mm:ss"))});
        item->setTextAlignment(3, Qt::AlignRight);
        setKind(item, ckDataFile);
        rows << item;
        q.Next();
    }
    q.Close();
    lstDataFile->addTopLevelItems(rows);
}

QTreeWidgetItem* TfrmContainer::SelectedListRow() const {
    const int index = lstDbInfo->ItemIndex();
    QTreeWidgetItem* row = index >= 0 ? lstDbInfo->Items(index) : nullptr;
    return row && kindOf(row) >= 0 ? row : nullptr;
}

int TfrmContainer::GetSelectedKind() const {
    if (QTreeWidgetItem* row = SelectedListRow())
        return kindOf(row);
    QTreeWidgetItem* node = lstDbTree->currentItem();
    return node && node->isSelected() ? kindOf(node) : ckNone;
}

QString TfrmContainer::GetSelectedPdbName() const {
    if (QTreeWidgetItem* row = SelectedListRow())
        return row->text(1);
    QTreeWidgetItem* node = lstDbTree->currentItem();
    return node && node->isSelected() ? node->text(0) : QString();
}

void TfrmContainer::UpdateActions() {
    const int kind = GetSelectedKind();
    actChangePdbMode->setEnabled(kind == ckPdbOpen || kind == ckPdbClosed);
    actOpenPdb->setEnabled(kind == ckPdbClosed);
    actClosePdb->setEnabled(kind == ckPdbOpen || kind == ckPdbMigrate);
    actUnPlugPdb->setEnabled(kind == ckPdbClosed);
    actDeletePdb->setEnabled(kind == ckPdbClosed);
    actCreateProxyPdb->setEnabled(HasPdb122Columns(DbVerEx()));
    UpdateOutputActions();
}

void TfrmContainer::PreparePdbTreeMenu() {
    // Right click selects: the menu's actions judge the node clicked, whose page
    // is filled first when it is not the one shown.
    QTreeWidgetItem* node = lstDbTree->currentItem();
    if (node && node->text(0) != L_sLastSelPdb)
        ShowSelectedPage();
    UpdateActions();
}

void TfrmContainer::RunStatement(const QString& sql) {
    if (!app::ConfirmCommit(OwnerForm()->dbsMain(), tr("プラガブルDBの変更")))
        platform::Abort();
    platform::WaitCursor wait;
    db::Query q(OwnerForm()->dbsMain());
    q.SetSQL(sql);
    q.ExecSQL();
}

void TfrmContainer::actOpenPdbExecute() {
    UpdateActions();
    if (!actOpenPdb->isEnabled())
        return;
    const QString name = GetSelectedPdbName();
    TPdbOpenOption option;
    if (!AskPdbOpenMode(name, option))
        return;
    RunStatement(OpenPdbStatement(name, option, false));
    informed(tr("プラガブルDBをオープンしました。"));
    Reload();
}

void TfrmContainer::actChangePdbModeExecute() {
    UpdateActions();
    if (!actChangePdbMode->isEnabled())
        return;
    const QString name = GetSelectedPdbName();
    const bool open = GetSelectedKind() == ckPdbOpen;
    TPdbOpenOption option;
    {
        platform::WaitCursor wait;
        db::Query q(OwnerForm()->dbsMain());
        q.SetSQL(PdbModeQuery());
        q.ParamByName(QStringLiteral("DB_NAME")).SetValue(name);
        q.Open();
        if (!q.Eof()) {
            option.sOpenMode = q.Fields(pmcOpenMode).AsString();
            option.bRestricted = q.Fields(pmcRestricted).AsString() == QLatin1String("YES");
        }
        q.Close();
    }
    if (!AskPdbOpenMode(name, option))
        return;
    RunStatement(OpenPdbStatement(name, option, open));
    informed(tr("プラガブルDBのモードを変更しました。"));
    Reload();
}

void TfrmContainer::actClosePdbExecute() {
    UpdateActions();
    if (!actClosePdb->isEnabled())
        return;
    const QString name = GetSelectedPdbName();
    bool immediate = false;
    if (!confirmWithCheck(tr("%1 をクローズしますか？").arg(name), tr("即時終了 オプション"), immediate))
        return;
    RunStatement(ClosePdbStatement(name, immediate));
    informed(tr("プラガブルDBをクローズしました。"));
    Reload();
}

void TfrmContainer::actUnPlugPdbExecute() {
    UpdateActions();
    if (!actUnPlugPdb->isEnabled())
        return;
    const QString name = GetSelectedPdbName();
    TUnPlugOption option;
    if (!AskUnplugOption(name, option))
        return;
    // The server would refuse an empty manifest name; say so before anything runs.
    if (TrimBlank(option.sOutPutXML).isEmpty()) {
        ShowMessageBox(tr("ファイル名を入力して下さい。"), mb::OK | mb::ICONWARNING);
        return;
    }
    // A failed UNPLUG runs no DROP.
    for (const QString& sql : UnplugPdbStatements(name, option))
        RunStatement(sql);
    informed(tr("プラガブルDBをアンプラグしました。"));
    Reload();
}

void TfrmContainer::actDeletePdbExecute() {
    UpdateActions();
    if (!actDeletePdb->isEnabled())
        return;
    const QString name = GetSelectedPdbName();
    QString status, snapshotParent;
    {
        platform::WaitCursor wait;
        db::Query q(OwnerForm()->dbsMain());
        q.SetSQL(PdbDropStateQuery(DbVerEx()));
        q.ParamByName(QStringLiteral("DB_NAME")).SetValue(name);
        q.Open();
        if (!q.Eof()) {
            status = q.Fields(pdcStatus).AsString();
            snapshotParent = q.Fields(pdcSnapshotParent).AsString();
        }
        q.Close();
    }
    bool withFiles = true;
    if (PdbMayKeepDatafiles(status, snapshotParent)) {
        withFiles = false;
        if (!confirmWithCheck(tr("%1 を削除しますか？").arg(name), tr("データファイルも破棄"), withFiles))
            return;
    } else if (ShowMessageBox(tr("%1 を削除しますか？\r\nデータファイルも削除されます。").arg(name),
                              mb::YESNO | mb::ICONQUESTION | mb::DEFBUTTON2) != mb::IDYES) {
        return;
    }
    RunStatement(DropPdbStatement(name, withFiles));
    informed(tr("プラガブルDBが削除されました。"));
    Reload();
}

void TfrmContainer::OpenPdbWindow(const QString& sourceName, int mode) {
    // The pluggable database window comes with another part of the program;
    // until it is there the catalog says so.
    const app::TWindowKind* kind = app::catalog().FindWindowKind(QStringLiteral("TfrmPdb"));
    if (!kind || !kind->open)
        throw app::ENotBuilt(QStringLiteral("TfrmPdb"));
    app::TOpenRequest request;
    request.objectName = sourceName;
    request.openMode = mode;
    kind->open(OwnerForm(), request);
}

bool TfrmContainer::AskPdbOpenMode(const QString& name, TPdbOpenOption& option) {
    const bool change = !option.sOpenMode.isEmpty();
    TRunTimeDialog d = makeDialog(
        this, (change ? tr("PDBのモード変更 - %1") : tr("PDBのオープン - %1")).arg(name), 300, 140);
    std::unique_ptr<QDialog> owner(d.dialog);
    d.dialog->setObjectName(QStringLiteral("dlgPdbOpenMode"));
    QLabel* label = dialogLabel(d.dialog, tr("Openモード"));
    auto* mode = new QComboBox(d.dialog);
    mode->setObjectName(QStringLiteral("cmbOpenMode"));
    mode->addItems({QStringLiteral("READ WRITE"), QStringLiteral("READ ONLY")});
    // Only a closed database can be opened for an upgrade.
    if (GetSelectedKind() == ckPdbClosed)
        mode->addItem(QStringLiteral("UPGRADE"));
    mode->setGeometry(8, label->geometry().bottom() + 1 + 4, d.dialog->width() - 16, 24);
    mode->setCurrentIndex(change ? std::max(0, mode->findText(option.sOpenMode)) : 0);
    auto* restricted = new QCheckBox(tr("RESTRICTEDオプション"), d.dialog);
    restricted->setObjectName(QStringLiteral("chkRestricted"));
    restricted->setGeometry(8, mode->geometry().bottom() + 1 + 12, d.dialog->width() - 16,
                            restricted->sizeHint().height());
    restricted->setChecked(change && option.bRestricted);
    if (platform::execModal(d.dialog) != QDialog::Accepted)
        return false;
    option.sOpenMode = mode->currentText();
    option.bRestricted = restricted->isChecked();
    return true;
}

bool TfrmContainer::AskUnplugOption(const QString& name, TUnPlugOption& option) {
    TRunTimeDialog d = makeDialog(this, tr("PDBのアンプラグ - %1").arg(name), 400, 140);
    std::unique_ptr<QDialog> owner(d.dialog);
    d.dialog->setObjectName(QStringLiteral("dlgUnplug"));
    QLabel* label = dialogLabel(d.dialog, tr("ファイルの出力先"));
    auto* file = new controls::TqzStrEdit(d.dialog);
    file->setObjectName(QStringLiteral("txtOutPutXML"));
    file->setGeometry(8, label->geometry().bottom() + 1 + 4, d.dialog->width() - 16, 24);
    file->setText(QStringLiteral("UNPLUG_") + name + QStringLiteral(".xml"));
    auto* drop = new controls::TqzCheckBox(d.dialog);
    drop->setObjectName(QStringLiteral("chkDropPdb"));
    drop->setText(tr("データベースを破棄"));
    drop->setGeometry(8, file->geometry().bottom() + 1 + 8, d.dialog->width() - 16,
                      drop->sizeHint().height());
    drop->setChecked(true);
    if (platform::execModal(d.dialog) != QDialog::Accepted)
        return false;
    option.sOutPutXML = file->text();
    option.bDropPdb = drop->isChecked();
    return true;
}

}  // namespace qzo::admin
