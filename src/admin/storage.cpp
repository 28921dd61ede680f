#include "admin/storage.h"

#include "admin/own_layout.h"
#include "admin/user_list_actions.h"
#include "app/catalog.h"
#include "app/color_scheme.h"
#include "app/commit_question.h"
#include "app/db_probes.h"
#include "app/message_boxes.h"
#include "app/object_types.h"
#include "app/options.h"
#include "app/qz_registry.h"
#include "app/server_release.h"
#include "app/status_text.h"
#include "app/text_services.h"
#include "connection/object_navigator.h"
#include "connection/object_window.h"
#include "controls/list_view.h"
#include "db/query.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QScopeGuard>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace qzo::connection;

using namespace qzo::app;

namespace qzo::admin {

namespace mb = platform::mb;
namespace rel = app::release;
using controls::TqzListView;

namespace {

constexpr int kTagRole = Qt::UserRole + 1;    // header: the column's tag
constexpr int kCellsRole = Qt::UserRole + 2;  // row: the cells of every tag
constexpr int kMegabytes = 2;                 // the unit box's "MB"
constexpr const char* kLayoutPrefixes[kStoragePageCount] = {"TBS", "RBS", "FILE", "DIR"};

// Draws every cell but the first: the usage column as a bar, the others as
// text in their column's alignment.
class TStorageCellDelegate : public QStyledItemDelegate {
public:
    explicit TStorageCellDelegate(TfrmStorage* window) : QStyledItemDelegate(window), m_window(window) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        if (index.column() == 0) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        const bool selected = option.state & QStyle::State_Selected;
        const QPalette& palette = option.palette;
        QRect rect = option.rect;
        painter->save();
        painter->fillRect(rect, selected ? palette.highlight() : palette.base());
        const TStoragePage page = m_window->ActivePage();
        const int tag = m_window->ColumnTag(index.column());
        const QString text = index.data().toString();
        if (tag == UsageTag(page)) {
            rect.adjust(0, 2, 0, -2);
            painter->fillRect(rect, qzo::app::SchemeColor(qzo::app::TSchemeRole::GaugeTrack));
            bool ok = false;
            const double usage = text.toDouble(&ok);
            if (ok) {
                rect.adjust(0, 2, 0, -2);
                rect.setWidth(int(rect.width() * usage));
                painter->fillRect(rect, qzo::app::SchemeColor(qzo::app::TSchemeRole::GaugeBar));
            }
        } else {
            const Qt::Alignment align = m_window->Columns(page).value(tag).align;
            const QRect textRect = rect.adjusted(5, 0, -5, 0);
            painter->setPen(selected ? palette.highlightedText().color() : palette.text().color());
            painter->drawText(textRect, int(align | Qt::AlignVCenter | Qt::TextSingleLine),
                              option.fontMetrics.elidedText(text, Qt::ElideRight, textRect.width()));
        }
        painter->restore();
    }

private:
    TfrmStorage* m_window;
};

bool confirm(const QString& text) {
    return ShowMessageBox(text, mb::YESNO | mb::ICONQUESTION) == mb::IDYES;
}

}  // namespace

TfrmStorage::TfrmStorage(TqzDBForm* connection) : TfrmAdminBase(QStringLiteral("TfrmStorage"), connection) {
    setWindowTitle(tr("表領域情報"));
    resize(900, 450);
    for (int p = 0; p < kStoragePageCount; ++p)
        m_columns[size_t(p)] = DefaultStorageColumns(TStoragePage(p));

    auto action = [this](const char* name, const QString& caption, int image, const QString& hint,
                         void (TfrmStorage::*run)()) {
        return ListAction(this, name, caption, image, hint, [this, run] { (this->*run)(); });
    };
    actNew = action("actNew", tr("新規(&N)"), otTablespace, tr("新しいオブジェクトを作成します。"),
                    &TfrmStorage::actNewExecute);
    actOpen = action("actOpen", tr("開く(&O)"), 17, tr("選択中のオブジェクトを開きます。"),
                     &TfrmStorage::actOpenExecute);
    actScript = action("actScript", tr("スクリプト出力(&S)"), 18, QString(), &TfrmStorage::actScriptExecute);
    actOnline =
        action("actOnline", tr("オンラインに構成変更"), -1, QString(), &TfrmStorage::actOnlineExecute);
    actOffline =
        action("actOffline", tr("オフラインに構成変更"), -1, QString(), &TfrmStorage::actOfflineExecute);
    actShrink = action("actShrink", tr("最適サイズに縮小"), -1, QString(), &TfrmStorage::actShrinkExecute);
    actDelete = action("actDelete", tr("削除(&D)"), 41, tr("選択中のオブジェクトを削除します。"),
                       &TfrmStorage::actDeleteExecute);

    lblDB = new QLabel(tr("データベース"), pnlName);
    lblDB->setObjectName(QStringLiteral("lblDB"));
    lblSize = new QLabel(tr("サイズ"), pnlName);
    lblSize->setObjectName(QStringLiteral("lblSize"));
    cmbSize = new QComboBox(pnlName);
    cmbSize->setObjectName(QStringLiteral("cmbSize"));
    cmbSize->addItems(SizeUnitNames());
    if (auto* row = qobject_cast<QHBoxLayout*>(pnlName->layout())) {
        row->insertWidget(0, lblDB);
        row->addWidget(lblSize);
        row->addWidget(cmbSize);
    }
    FillListToolBar(tolCmd, actNew, actOpen, btnOutput, actDelete, actRefresh, actExit);

    mnuColList = new QMenu(tr("列表示"), this);
    mnuColList->setObjectName(QStringLiteral("mnuColList"));
    connect(mnuColList, &QMenu::triggered, this, [this](QAction* item) { ColListClick(item); });
    mnuObject->setTitle(tr("表領域情報(&O)"));
    mnuObject->addAction(actNew);
    mnuObject->addAction(actOpen);
    mnuObject->addMenu(popOutput)->setText(actOutput->text());
    mnuObject->addAction(actScript);
    mnuObject->addAction(actOnline);
    mnuObject->addAction(actOffline);
    mnuObject->addAction(actShrink);
    mnuObject->addAction(actDelete);
    mnuObject->addSeparator();
    mnuObject->addMenu(mnuColList);
    SetMergedMenu(this, mnuObject);

    pagStorage = new QTabWidget(this);
    pagStorage->setObjectName(QStringLiteral("pagStorage"));
    auto page = [this](const char* name, const QString& caption, TStoragePage kind) {
        auto* tab = new QWidget(pagStorage);
        tab->setObjectName(QString::fromLatin1(name));
        auto* layout = new QVBoxLayout(tab);
        layout->setContentsMargins(0, 0, 0, 0);
        pagStorage->addTab(tab, Picture(StoragePageCode(kind)), caption);
        return tab;
    };
    tabTBS = page("tabTBS", tr("表領域"), TStoragePage::Tablespace);
    tabRBS = page("tabRBS", tr("ロールバックセグメント"), TStoragePage::RollbackSegment);
    tabFile = page("tabFile", tr("データファイル"), TStoragePage::DataFile);
    tabDir = page("tabDir", tr("ディレクトリ"), TStoragePage::Directory);
    Body()->addWidget(pagStorage);

    lstObject = new TqzListView(tabTBS);
    lstObject->setObjectName(QStringLiteral("lstObject"));
    tabTBS->layout()->addWidget(lstObject);
    AttachList(lstObject);
    lstObject->setItemDelegate(new TStorageCellDelegate(this));
    connect(lstObject, &QTreeWidget::itemSelectionChanged, this, [this] { UpdateActions(); });
    connect(lstObject, &QTreeWidget::itemDoubleClicked, this, [this] { actOpenExecute(); });
    connect(pagStorage, &QTabWidget::currentChanged, this, [this] {
        pagStorageChanging();
        pagStorageChange();
    });
    connect(cmbSize, &QComboBox::currentIndexChanged, this, [this] { Reload(); });
    UpdateActions();
}

void TfrmStorage::WindowSettings() {
    const QSignalBlocker block(cmbSize);
    cmbSize->setCurrentIndex(kMegabytes);
}

int TfrmStorage::DbVer() const {
    return OwnerForm() ? OwnerForm()->DBVer : 0;
}

TStoragePage TfrmStorage::ActivePage() const {
    return TStoragePage(std::clamp(pagStorage->currentIndex(), 0, kStoragePageCount - 1));
}

int TfrmStorage::ColumnTag(int column) const {
    return lstObject->headerItem()->data(column, kTagRole).toInt();
}

QString TfrmStorage::Cell(const QTreeWidgetItem* item, int tag) {
    return item ? item->data(0, kCellsRole).toStringList().value(tag) : QString();
}

QString TfrmStorage::OutputPrefix() const {
    return Member().excelPrefixes.value(int(ActivePage()));
}

void TfrmStorage::PrepareConnection() {
    const bool directories = rel::AtLeast(DbVer(), rel::kOracle8);
    if (!directories && ActivePage() == TStoragePage::Directory) {
        const QSignalBlocker block(pagStorage);
        pagStorageChanging();
        pagStorage->setCurrentWidget(tabTBS);
    }
    pagStorage->setTabVisible(pagStorage->indexOf(tabDir), directories);
}

void TfrmStorage::pagStorageChanging() {
    QList<TStorageColumn>& columns = m_columns[size_t(m_shownPage)];
    for (int c = 0; c < lstObject->columnCount(); ++c)
        if (const int tag = ColumnTag(c); tag >= 0 && tag < columns.size())
            columns[tag].size = lstObject->columnWidth(c);
}

void TfrmStorage::pagStorageChange() {
    Reload();
}

void TfrmStorage::ColListClick(QAction* item) {
    const int tag = item->data().toInt();
    QList<TStorageColumn>& columns = m_columns[size_t(ActivePage())];
    if (tag <= 0 || tag >= columns.size())
        return;  // the first column always stays
    columns[tag].visible = !columns[tag].visible;
    Reload();
}

void TfrmStorage::Reload() {
    platform::WaitCursor wait;
    QPointer<TfrmStorage> self(this);
    UpdateCaption();
    const TStoragePage page = ActivePage();
    QWidget* tab = pagStorage->currentWidget();
    if (lstObject->parentWidget() != tab)
        tab->layout()->addWidget(lstObject);
    // The rows shown stay until the new ones have been read: a read that fails
    // (a lost connection, Esc) puts them back, as long as they are what the
    // read was to show again (no other page, unit or columns).
    const TStoragePage shownPage = m_shownPage;
    const int shownUnit = m_shownUnit;
    QList<int> shownTags;
    for (int c = 0; c < lstObject->columnCount(); ++c)
        shownTags << ColumnTag(c);
    TShownRows shown(lstObject);
    m_shownPage = page;

    lstObject->setUpdatesEnabled(false);
    lstObject->clear();
    lstObject->setColumnCount(0);
    lstObject->setUpdatesEnabled(true);
    mnuColList->clear();
    const int dbVer = DbVer();
    const int dbVerEx = OwnerForm() ? OwnerForm()->DBVerEx : 0;
    const QList<TStorageColumn>& table = m_columns[size_t(page)];
    QList<int> tags;
    for (int tag = 0; tag < table.size(); ++tag) {
        const bool tablespaces = page == TStoragePage::Tablespace;
        if (tablespaces && tag == kTbsInMemoryTag && dbVerEx < rel::kOracle12_1_0_2Ex)
            continue;
        QAction* item = mnuColList->addAction(table[tag].name);
        item->setCheckable(true);
        item->setChecked(table[tag].visible);
        item->setData(tag);
        item->setEnabled(tag != 0);
        if (!table[tag].visible || (tablespaces && tag == kTbsMaxTag && !rel::AtLeast(dbVer, rel::kOracle8)))
            continue;
        tags << tag;
    }
    QStringList captions;
    for (int tag : tags)
        captions << table[tag].name;
    lstObject->setHeaderLabels(captions);
    for (int c = 0; c < tags.size(); ++c) {
        lstObject->headerItem()->setData(c, kTagRole, tags[c]);
        lstObject->setColumnWidth(c, table[tags[c]].size);
        lstObject->setColumnAlignment(c, table[tags[c]].align);
    }

    QString sql;
    switch (page) {
    case TStoragePage::Tablespace: sql = TablespaceListQuery(dbVer, dbVerEx); break;
    case TStoragePage::RollbackSegment: sql = RollbackSegmentListQuery(); break;
    case TStoragePage::DataFile: sql = DataFileListQuery(dbVer); break;
    case TStoragePage::Directory: sql = DirectoryListQuery(); break;
    }
    const int unit = cmbSize->currentIndex();
    m_shownUnit = unit;
    const auto others = qScopeGuard([&] {
        if (page != shownPage || unit != shownUnit || tags != shownTags)
            shown.Replaced();
    });
    const bool progress = G_Option.Progress;
    const QIcon picture = Picture(StoragePageCode(page));
    app::SetStatus(connection::NavigatorLoopMessage(0, 0));
    db::Query query(OwnerForm() ? OwnerForm()->dbsMain() : nullptr);
    // Without Progress the rows go in together at the end: one update.
    QList<QTreeWidgetItem*> pending;
    auto finish = qScopeGuard([&] {
        query.Close();
        app::DefaultStatus();
        if (!self) {
            qDeleteAll(pending);
            return;
        }
        lstObject->addTopLevelItems(pending);
        lstObject->Sort();
        UpdateActions();
    });
    GuardPrivilege([&] {
        query.SetSQL(sql);
        query.Open();
        const int fields = query.FieldCount();
        QStringList row;
        while (!query.Eof() && !IsEscapePressed() && self) {
            row.clear();
            for (int f = 0; f < fields; ++f)
                row << query.Fields(f).AsString();
            const QStringList cells = StorageCells(page, row, unit);
            auto* item = new QTreeWidgetItem;
            item->setData(0, kCellsRole, cells);
            item->setIcon(0, picture);
            for (int c = 0; c < tags.size(); ++c) {
                item->setText(c, cells.value(tags[c]));
                item->setTextAlignment(c, table[tags[c]].align);
            }
            if (progress) {
                lstObject->addTopLevelItem(item);
                repaint();
            } else {
                pending << item;
            }
            query.Next();
        }
    });
    shown.Replaced();
}

void TfrmStorage::LoadLayout() {
    TfrmAdminBase::LoadLayout();
    TqzRegistry& reg = qzRegistry();
    if (!OpenLayoutForRead(reg, LayoutKey(),
                           QString::fromLatin1(kLayoutPrefixes[0]) + QStringLiteral("Size0")))
        return;
    for (int p = 0; p < kStoragePageCount; ++p) {
        const QString prefix = QString::fromLatin1(kLayoutPrefixes[p]);
        QList<TStorageColumn>& columns = m_columns[size_t(p)];
        for (int i = 0; i < columns.size(); ++i) {
            columns[i].size =
                reg.GetInteger(prefix + QStringLiteral("Size") + QString::number(i), columns[i].size);
            // The first column names the row: a stored value cannot hide it.
            if (i > 0)
                columns[i].visible =
                    reg.GetBool(prefix + QStringLiteral("Visible") + QString::number(i), columns[i].visible);
        }
    }
    reg.CloseKey();
}

void TfrmStorage::SaveLayout() {
    TfrmAdminBase::SaveLayout();
    pagStorageChanging();
    SaveOwnLayout(qzRegistry(), LayoutKey(), [this](TqzRegistry& reg) {
        for (int p = 0; p < kStoragePageCount; ++p) {
            const QString prefix = QString::fromLatin1(kLayoutPrefixes[p]);
            const QList<TStorageColumn>& columns = m_columns[size_t(p)];
            for (int i = 0; i < columns.size(); ++i) {
                reg.WriteInteger(prefix + QStringLiteral("Size") + QString::number(i), columns[i].size);
                reg.WriteBool(prefix + QStringLiteral("Visible") + QString::number(i), columns[i].visible);
            }
        }
    });
}

void TfrmStorage::UpdateActions() {
    const TStoragePage page = ActivePage();
    const bool selected = !lstObject->selectedItems().isEmpty();
    actNew->setIcon(Picture(StoragePageCode(page)));
    actOpen->setEnabled(selected);
    actScript->setEnabled(selected);
    actDelete->setEnabled(selected);
    actOnline->setEnabled(selected && page != TStoragePage::Directory);
    actOffline->setEnabled(selected && page != TStoragePage::Directory);
    actShrink->setEnabled(selected && page == TStoragePage::RollbackSegment);
    actOutput->setEnabled(selected);
    UpdateOutputActions();
}

bool TfrmStorage::UndoAuto() {
    db::Query qryAny(OwnerForm() ? OwnerForm()->dbsMain() : nullptr);
    return IsUndoAuto(qryAny, true);
}

void TfrmStorage::actNewExecute() {
    if (!OwnerForm())
        return;
    const TStoragePage page = ActivePage();
    if (page == TStoragePage::RollbackSegment && UndoAuto())
        return;
    app::TOpenRequest request;
    // A new data file is made in the tablespace editor.
    request.objectType = page == TStoragePage::DataFile ? int(otTablespace) : StoragePageCode(page);
    request.openMode = omDefine;
    request.newObject = true;
    app::catalog().OpenObject(OwnerForm(), request);
}

void TfrmStorage::actOpenExecute() {
    TqzDBForm* owner = OwnerForm();
    if (!owner || lstObject->selectedItems().isEmpty())
        return;
    const TStoragePage page = ActivePage();
    app::TOpenRequest request;
    request.objectType = page == TStoragePage::DataFile ? int(otTablespace) : StoragePageCode(page);
    request.openMode = G_Option.OpenMode;
    // A data file opens its tablespace, named by the row whether or not its
    // column is shown. An editor already open ends the walk there.
    SelectionLoop(lstObject, false, [&](QTreeWidgetItem* item) {
        request.objectName = page == TStoragePage::DataFile ? Cell(item, 1) : item->text(0);
        app::catalog().OpenObject(owner, request);
    });
}

void TfrmStorage::SwitchOnline(bool online) {
    TqzDBForm* owner = OwnerForm();
    const TStoragePage page = ActivePage();
    if (!owner || page == TStoragePage::Directory || lstObject->selectedItems().isEmpty())
        return;
    if ((page == TStoragePage::RollbackSegment && UndoAuto()) ||
        !app::ConfirmCommit(owner->dbsMain(), online ? tr("オンライン化") : tr("オフライン化")))
        return;
    bool open = false;
    {
        platform::WaitCursor wait;
        open = SelectionLoop(lstObject, true, [&](QTreeWidgetItem* item) {
            owner->ExecuteSQL(OnlineStatement(page, item->text(0), online));
        });
    }
    if (open)
        Reload();
}

void TfrmStorage::actOnlineExecute() {
    SwitchOnline(true);
}

void TfrmStorage::actOfflineExecute() {
    SwitchOnline(false);
}

void TfrmStorage::actShrinkExecute() {
    TqzDBForm* owner = OwnerForm();
    if (!owner || ActivePage() != TStoragePage::RollbackSegment || lstObject->selectedItems().isEmpty())
        return;
    if (UndoAuto() || !confirm(tr("最適サイズに縮小しますか？")) ||
        !app::ConfirmCommit(owner->dbsMain(), tr("ロールバックセグメントの縮小")))
        return;
    bool open = false;
    {
        platform::WaitCursor wait;
        open = SelectionLoop(lstObject, true, [&](QTreeWidgetItem* item) {
            owner->ExecuteSQL(ShrinkStatement(item->text(0)));
        });
    }
    if (open)
        Reload();
}

void TfrmStorage::actDeleteExecute() {
    TqzDBForm* owner = OwnerForm();
    if (!owner || lstObject->selectedItems().isEmpty())
        return;
    const TStoragePage page = ActivePage();
    if (page == TStoragePage::RollbackSegment && UndoAuto())
        return;
    bool ignoreErrors = G_Option.DelErr;
    bool withDataFiles = false, cascade = false;
    QList<MessageCheck> checks{{tr("削除時のエラーを無視する"), &ignoreErrors}};
    QString question = tr("オブジェクトを削除しますか？");
    if (page == TStoragePage::Tablespace) {
        checks << MessageCheck{tr("データファイルも削除する"), &withDataFiles}
               << MessageCheck{tr("CASCADE CONSTRAINTS オプション"), &cascade};
        // Every tablespace goes with what it holds: the question says so.
        question += tr("\n格納されているオブジェクトもすべて削除されます。");
    }
    const int answer = ShowMessageDlgCheck(question, mb::YESNO | mb::ICONQUESTION | mb::DEFBUTTON2, checks);
    G_Option.DelErr = ignoreErrors;
    if (answer != mb::IDYES || !app::ConfirmCommit(OwnerForm()->dbsMain(), tr("オブジェクトの削除")))
        return;
    QPointer<TfrmStorage> self(this);
    TDropEnd end = TDropEnd::Done;
    {
        platform::WaitCursor wait;
        end = DropSelected(lstObject, ignoreErrors, [&](QTreeWidgetItem* item) {
            owner->ExecuteSQL(
                DropStorageStatement(page, item->text(0), Cell(item, 1), withDataFiles, cascade));
        });
    }
    if (!self)
        return;
    UpdateActions();
    // Stopped between two rows: those not reached stay selected, not dropped.
    if (end == TDropEnd::Stopped)
        app::CancelledStatus();
    else
        ShowMessageBox(tr("オブジェクトが削除されました。"), mb::OK | mb::ICONINFORMATION);
}

void TfrmStorage::actScriptExecute() {
    auto* owner = qobject_cast<TfrmObject*>(OwnerForm());
    if (!owner || lstObject->selectedItems().isEmpty())
        return;
    const TStoragePage page = ActivePage();
    const int code = StoragePageCode(page);
    WriteListScripts(
        owner, TListGrants::Directory,
        [this](const std::function<void(QTreeWidgetItem*)>& each) {
            return SelectionLoop(lstObject, true, each);
        },
        [page, code](QTreeWidgetItem* item) {
            // A data file writes its tablespace's script, straight into the
            // folder: its code has no type name.
            const bool file = page == TStoragePage::DataFile;
            return TListScript{code, file ? Cell(item, 1) : item->text(0), GetObjectTypeName(code),
                               page == TStoragePage::Directory};
        });
}

}  // namespace qzo::admin
