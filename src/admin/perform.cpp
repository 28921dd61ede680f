/*
 * Shows server statistics on four tabbed pages, with saved snapshot files as extra columns beside
 * the current values, and saves, deletes and exports them. Reload picks the statement and row
 * reader of the current page; ReadPage runs it, joins the rows with the snapshots by row key and
 * builds the items. SaveExecute clears the filters, goes through the same Reload and writes the
 * keys and values found in the list, so the row key ties a file to later reads. AutoSave runs
 * SaveExecute over the visible pages, with flags on the window that change what ReadPage does.
 */
#include "admin/perform.h"

#include "admin/own_layout.h"
#include "app/catalog.h"
#include "app/message_boxes.h"
#include "app/options.h"
#include "app/qz_registry.h"
#include "app/server_release.h"
#include "app/startup.h"
#include "app/status_text.h"
#include "app/text_services.h"
#include "connection/object_window.h"
#include "controls/input_controls.h"
#include "controls/list_view.h"
#include "db/connection.h"
#include "db/errors.h"
#include "db/query.h"
#include "platform/atomic_file.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/registry.h"
#include "platform/text_file.h"
#include "platform/wait_cursor.h"

#include <QAction>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QCursor>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

#include <functional>

using namespace qzo::connection;

using namespace qzo::app;

namespace qzo::admin {

namespace mb = platform::mb;
using controls::TqzListView;

namespace {

// These roles are stored on column 0 of each item: the key that joins a row to snapshot values,
// the key that finds its description, and whether a description was found when the item was built.
constexpr int kRowKeyRole = Qt::UserRole + 1;
constexpr int kMarkKeyRole = Qt::UserRole + 2;
constexpr int kMarkedRole = Qt::UserRole + 3;
constexpr int kMarkImage = 118;
const QString kLogCount = QStringLiteral("LogCount");
const QString kInc = QStringLiteral("Inc");

// A combo whose list is read when it opens.
class TPickCombo : public controls::TqzComboBox {
public:
    // When left empty, the popup opens with the entries the combo already has.
    std::function<QStringList()> items;
    using controls::TqzComboBox::TqzComboBox;
    void showPopup() override {
        if (items) {
            const QString text = Text();
            // Clearing and refilling can change the current text, so it is kept and put back with
            // signals blocked; opening the list does not look like an edit to connected code.
            const QSignalBlocker block(this);
            clear();
            addItems(items());
            setText(text);
        }
        controls::TqzComboBox::showPopup();
    }
};

// Sets only the columns a page has of its own. MakeSnapshotColumns later appends the snapshot
// columns behind them, counting from FirstSnapshotColumn.
void SetColumns(TqzListView* list, std::initializer_list<TListColumn> columns) {
    QStringList captions;
    for (const TListColumn& c : columns)
        captions << c.caption;
    list->setColumnCount(int(captions.size()));
    list->setHeaderLabels(captions);
    int i = 0;
    for (const TListColumn& c : columns) {
        list->setColumnWidth(i, c.width);
        list->setColumnAlignment(i, c.align);
        ++i;
    }
}

QString Text(db::Query& q, int column) {
    return q.Fields(column).AsString();
}

}  // namespace

// How a page reads its rows: the statement and, per row, the item texts, the
// row key and the mark key.
struct TfrmPerform::TPageRead {
    TqzListView* list;
    // May be empty: ReadPage then runs no query, clears the list and leaves just the headers.
    QString sql;
    // Left empty for a statement without parameters; otherwise called after SetSQL and before
    // Open.
    std::function<void(db::Query&)> bind;
    // Answers false to leave the row out (the find text).
    std::function<bool(db::Query&, QStringList& cells, QString& rowKey, QString& markKey)> row;
};

TfrmPerform::TfrmPerform(TqzDBForm* connection) : TfrmAdminBase(QStringLiteral("TfrmPerform"), connection) {
    resize(820, 560);
    auto action = [this](const char* name, const QString& caption, int image) {
        auto* a = new QAction(Picture(image), caption, this);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    actRefresh->setIcon(Picture(16));
    actLog = action("actLog", tr("履歴(&L)"), 18);
    actSave = action("actSave", tr("システム状態の保存(&S)"), 18);
    actDelete = action("actDelete", tr("履歴の削除(&D)"), 41);
    actPerfOutput = action("actOutput", tr("出力(&O)"), 36);
    actExcel = action("actExcel", tr("Excel出力(&E)"), 44);
    auto* popLog = new QMenu(this);
    popLog->setObjectName(QStringLiteral("popLog"));
    popLog->addAction(actSave);
    popLog->addAction(actDelete);
    actLog->setMenu(popLog);
    auto* popOut = new QMenu(this);
    popOut->setObjectName(QStringLiteral("popPerfOutput"));
    popOut->addAction(actExcel);
    actPerfOutput->setMenu(popOut);
    auto menuButton = [this](QAction* a, const char* name) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setDefaultAction(a);
        // No handler is connected to actLog or actPerfOutput here; they carry a menu, so a click
        // has to open it at once.
        b->setPopupMode(QToolButton::InstantPopup);
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        return b;
    };
    btnLog = menuButton(actLog, "btnLog");
    btnPerfOutput = menuButton(actPerfOutput, "btnPerfOutput");
    connect(actSave, &QAction::triggered, this, [this] { SaveExecute(false); });
    connect(actDelete, &QAction::triggered, this, [this] { actDeleteExecute(); });
    connect(actExcel, &QAction::triggered, this, [this] { actExcelExecute(); });
    tolCmd->addAction(actRefresh);
    tolCmd->addWidget(btnLog);
    tolCmd->addWidget(btnPerfOutput);
    tolCmd->addAction(actExit);
    mnuObject->setTitle(tr("パフォーマンス情報(&O)"));
    for (QAction* a : {actRefresh, actSave, actDelete, actExcel})
        mnuObject->addAction(a);

    auto* options = new QWidget(this);
    auto* optionRow = new QHBoxLayout(options);
    optionRow->setContentsMargins(4, 2, 4, 2);
    optionRow->addWidget(new QLabel(tr("履歴数"), options));
    txtLogCount = new controls::TqzNumEdit(options);
    txtLogCount->setObjectName(QStringLiteral("txtLogCount"));
    txtLogCount->setText(QStringLiteral("10"));
    txtLogCount->setMaximumWidth(50);
    optionRow->addWidget(txtLogCount);
    chkInc = new controls::TqzCheckBox(tr("増分値表示"), options);
    chkInc->setObjectName(QStringLiteral("chkInc"));
    optionRow->addWidget(chkInc);
    optionRow->addStretch(1);
    // Uses clicked, which Qt emits for the user's action but not for setChecked. LoadLayout and
    // SaveExecute can therefore set the box from code without starting a read.
    connect(chkInc, &QCheckBox::clicked, this, [this] { Reload(); });
    Body()->addWidget(options);

    pagStat = new QTabWidget(this);
    pagStat->setObjectName(QStringLiteral("pagStat"));
    // Takes the list pointer by reference, so one call both builds the tab and fills the member
    // that PageList later returns.
    auto page = [this](const char* name, const QString& caption, TqzListView*& list, const char* listName) {
        auto* tab = new QWidget(pagStat);
        tab->setObjectName(QString::fromLatin1(name));
        auto* layout = new QVBoxLayout(tab);
        layout->setContentsMargins(0, 0, 0, 0);
        list = new TqzListView(tab);
        list->setObjectName(QString::fromLatin1(listName));
        list->setMultiSelect(false);
        AttachList(list);
        layout->addWidget(list, 1);
        pagStat->addTab(tab, caption);
        connect(list, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
            if (item)
                ShowHint(item->data(0, kMarkKeyRole).toString());
        });
        return tab;
    };
    tabSysStat = page("tabSysStat", tr("システム統計"), lstSysStat, "lstSysStat");
    tabSGASTAT = page("tabSGASTAT", tr("SGA統計"), lstSGAStat, "lstSGAStat");
    tabPGAStat = page("tabPGAStat", tr("PGA統計"), lstPGAStat, "lstPGAStat");
    tabSegStat = page("tabSegStat", tr("I/O統計"), lstSegStat, "lstSegStat");
    for (TqzListView* list : {lstSysStat, lstSGAStat, lstPGAStat, lstSegStat}) {
        m_notes << new TListNote(list);
        m_notes.last()->SetText(TListNote::NotRead());
    }
    SetColumns(lstSysStat, {{QStringLiteral("No."), 60},
                            {QStringLiteral("CLASS"), 100},
                            {tr("項目名"), 280},
                            {tr("現在値"), 120, Qt::AlignRight}});
    SetColumns(lstSGAStat, {{tr("プール"), 120}, {tr("項目名"), 280}, {tr("現在値"), 120, Qt::AlignRight}});
    // The first column has no caption and no text; it only carries the icon of a row that has a
    // description. It still counts as a column, so values stand in column 2 and snapshots start at
    // 3.
    SetColumns(lstPGAStat, {{QString(), 20}, {tr("項目名"), 280}, {tr("現在値"), 120, Qt::AlignRight}});
    SetColumns(lstSegStat, {{tr("オブジェクト名"), 200},
                            {tr("タイプ"), 100},
                            {tr("表領域"), 120},
                            {tr("内容"), 260},
                            {tr("現在値"), 120, Qt::AlignRight}});

    // The I/O page's filter panel.
    auto* pnlSegStat = new QGroupBox(tr(" 抽出条件 "), tabSegStat);
    pnlSegStat->setObjectName(QStringLiteral("pnlSegStat"));
    auto* filter = new QHBoxLayout(pnlSegStat);
    auto* boxes = new QGridLayout;
    auto picker = [&](const char* name, const QString& caption, int row, std::function<QStringList()> items) {
        auto* combo = new TPickCombo(pnlSegStat);
        combo->setObjectName(QString::fromLatin1(name));
        combo->setEditable(true);
        combo->setCharCase(controls::TqzComboBox::TEditCharCase::ecUpperCase);
        combo->setMaxVisibleItems(20);
        // The function is kept and run at each opening of the popup, so no names are fetched while
        // the window is being built.
        combo->items = std::move(items);
        boxes->addWidget(new QLabel(caption, pnlSegStat), row, 0);
        boxes->addWidget(combo, row, 1);
        return combo;
    };
    // Asks for the owner at each call instead of keeping a pointer, because the window can be
    // switched to another connection. An owner that is not a TfrmObject gives an empty list.
    auto window = [this] { return qobject_cast<TfrmObject*>(OwnerForm()); };
    cmbSchema = picker("cmbSchema", tr("スキーマ"), 0, [window] {
        QStringList names;
        if (TfrmObject* w = window())
            w->GetUser(names, false);
        names.sort();
        return names;
    });
    // Reads cmbSchema when the popup opens, so the tables offered follow the schema entered at
    // that moment.
    cmbObjectName = picker("cmbObjectName", tr("オブジェクト名"), 1, [this, window] {
        QStringList names;
        if (TfrmObject* w = window())
            w->GetObject(names, cmbSchema->Text(), QStringLiteral("TABLE"));
        names.sort();
        return names;
    });
    cmbTableSpace = picker("cmbTableSpace", tr("表領域"), 2, [window] {
        QStringList names;
        if (TfrmObject* w = window())
            w->GetTBS(names);
        names.sort();
        return names;
    });
    filter->addLayout(boxes);
    auto* grouping = new QGroupBox(tr(" 集計単位 "), pnlSegStat);
    auto* groupingRows = new QVBoxLayout(grouping);
    rdoGrouping = new QButtonGroup(grouping);
    rdoGrouping->setObjectName(QStringLiteral("rdoGrouping"));
    int id = 0;
    // The ids 0, 1 and 2 follow the order of these captions. They go to SegStatSQL and
    // SnapshotKind as the grouping, so reordering the captions alone would change which statement
    // a button runs.
    for (const QString& caption : {tr("内容別に集計"), tr("表領域別に集計"), tr("オブジェクト別に表示")}) {
        auto* radio = new QRadioButton(caption, grouping);
        rdoGrouping->addButton(radio, id++);
        groupingRows->addWidget(radio);
    }
    rdoGrouping->button(0)->setChecked(true);
    filter->addWidget(grouping);
    auto* shown = new QGroupBox(tr(" 表示内容 "), pnlSegStat);
    auto* shownRows = new QVBoxLayout(shown);
    chkShowColumn = new QListWidget(shown);
    chkShowColumn->setObjectName(QStringLiteral("chkShowColumn"));
    for (const QString& name : SegStatColumns()) {
        auto* item = new QListWidgetItem(name, chkShowColumn);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    chkShowColumn->setMaximumHeight(110);
    shownRows->addWidget(chkShowColumn);
    filter->addWidget(shown, 1);
    // The cast holds because the page helper gives each tab a QVBoxLayout; position 0 puts the
    // filter above the list.
    static_cast<QVBoxLayout*>(tabSegStat->layout())->insertWidget(0, pnlSegStat);

    Body()->addWidget(pagStat, 1);
    btnFind->setToolTip(tr("検索"));
    // ShowHint takes a position found in ItemList and uses it in DescList, so both lists must stay
    // equal in length and order.
    GetItemDescTable(ItemList, DescList);
    // Connected after the tabs are added, since adding the first one already changes the current
    // page and would start a read in the middle of construction.
    connect(pagStat, &QTabWidget::currentChanged, this, [this] { Reload(); });
}

void TfrmPerform::AfterCreate() {
    TfrmAdminBase::AfterCreate();
    // Decided once: switching the connection later keeps the pages.
    const bool nine = OwnerForm() && OwnerForm()->DBVer >= app::release::kOracle9;
    // A hidden tab stays in pagStat with its list, so PageList still works for it; AutoSave checks
    // the visibility and passes over it. Without an owner both tabs are hidden.
    pagStat->setTabVisible(pagStat->indexOf(tabPGAStat), nine);
    pagStat->setTabVisible(pagStat->indexOf(tabSegStat), nine);
}

void TfrmPerform::PrepareConnection() {
    // The frame let the rows of the connection left go: no page is read for this one.
    if (OwnerForm() == m_notesFor)
        return;
    // Remembering the connection lets a repeated call for the same one return early, so the notes
    // that ReadPage has cleared are not set again over rows still shown.
    m_notesFor = OwnerForm();
    for (TListNote* note : std::as_const(m_notes))
        note->SetText(TListNote::NotRead());
}

// Finds the note through its parent, so a note must be created with its list as parent, as the
// constructor does. Gives null for a list without one.
TListNote* TfrmPerform::NoteOf(const TqzListView* list) const {
    for (TListNote* note : m_notes)
        if (note->parent() == list)
            return note;
    return nullptr;
}

TqzListView* TfrmPerform::PageList(TPerformPage page) const {
    switch (page) {
    case TPerformPage::SysStat: return lstSysStat;
    case TPerformPage::SgaStat: return lstSGAStat;
    case TPerformPage::PgaStat: return lstPGAStat;
    case TPerformPage::SegStat: return lstSegStat;
    }
    return lstSysStat;
}

TqzListView* TfrmPerform::OutputList() const {
    return PageList(CurrentPage());
}

// Compares the current tab with the three other pages and falls back to the system page, which
// therefore also answers when no tab is current.
TPerformPage TfrmPerform::CurrentPage() const {
    QWidget* w = pagStat->currentWidget();
    return w == tabSGASTAT   ? TPerformPage::SgaStat
           : w == tabPGAStat ? TPerformPage::PgaStat
           : w == tabSegStat ? TPerformPage::SegStat
                             : TPerformPage::SysStat;
}

// Choosing snapshot columns, naming a new file and listing files to delete all go through this one
// value, so they agree on which files belong to the page and its grouping.
QString TfrmPerform::CurrentKind() const {
    return SnapshotKind(CurrentPage(), rdoGrouping->checkedId());
}

// Equals the number of columns the page has of its own, and the column just before it holds the
// current value. On the system page that is 4: columns 0 to 3 are its own, the value is in 3 and
// the first snapshot in 4. A column added in the constructor needs a change here and in the row
// reader of Reload.
int TfrmPerform::FirstSnapshotColumn(TPerformPage page) const {
    return page == TPerformPage::SysStat ? 4 : page == TPerformPage::SegStat ? 5 : 3;
}

QString TfrmPerform::DatabasePart() const {
    TqzDBForm* owner = OwnerForm();
    return owner && owner->dbsMain() ? SnapshotDatabasePart(owner->dbsMain()->Params().Database())
                                     : QString();
}

QString TfrmPerform::SnapshotFolder() {
    return QDir(G_sDataDir).filePath(QStringLiteral("stat"));
}

bool TfrmPerform::Marked(const QTreeWidgetItem* item) {
    return item && item->data(0, kMarkedRole).toBool();
}

// A key without a description clears both the hint and the list's tooltip, so the text of the row
// clicked before does not linger.
void TfrmPerform::ShowHint(const QString& key) {
    const int i = PerformDescIndex(ItemList, key);
    m_hint = i >= 0 ? DescList.at(i) : QString();
    TqzListView* list = PageList(CurrentPage());
    list->setToolTip(m_hint);
    // Long descriptions stay ten seconds; the application's own pause is left alone.
    if (!m_hint.isEmpty() && list->isVisible())
        QToolTip::showText(QCursor::pos(), m_hint, list, {}, 10000);
}

void TfrmPerform::LoadLayout() {
    TfrmAdminBase::LoadLayout();
    TqzRegistry& reg = qzRegistry();
    // LogCount serves as the probe because SaveLayout writes it on each save. Nothing is changed
    // when neither key opens, so the defaults of the constructor stay.
    if (OpenLayoutForRead(reg, LayoutKey(), kLogCount)) {
        // A stored number below 1 is raised to 1: both 0 and -5 show as 1. A missing one becomes
        // 10.
        txtLogCount->setText(QString::number(std::max(1, reg.GetInteger(kLogCount, 10))));
        chkInc->setChecked(reg.GetBool(kInc, chkInc->isChecked()));
        reg.CloseKey();
    }
}

void TfrmPerform::SaveLayout() {
    TfrmAdminBase::SaveLayout();
    SaveOwnLayout(qzRegistry(), LayoutKey(), [this](TqzRegistry& reg) {
        reg.WriteInteger(kLogCount, PerformLogCount(txtLogCount->text()));
        reg.WriteBool(kInc, chkInc->isChecked());
    });
}

// Sizes the list to its own columns plus one for each chosen file: with first at 4 and three files
// there are 7. A smaller count drops columns left from the previous read. The names are returned
// so that SnapshotColumns reads the same files in the same order.
QStringList TfrmPerform::MakeSnapshotColumns(TqzListView* list, const QString& kind, int first) {
    QStringList files;
    // AutoSave sets this flag because the saved file takes only the current values; the folder is
    // then neither listed nor read.
    if (!m_noSnapshots)
        files = SelectSnapshots(QDir(SnapshotFolder()).entryList(QDir::Files), kind, DatabasePart(),
                                PerformLogCount(txtLogCount->text()));
    list->setColumnCount(first + int(files.size()));
    for (int k = 0; k < files.size(); ++k) {
        // The file name is a provisional heading. SnapshotColumns replaces it with the date, but
        // it stays when the page has no statement to run.
        list->headerItem()->setText(first + k, files.at(k));
        list->setColumnWidth(first + k, list->columnWidth(first - 1));
        list->setColumnAlignment(first + k, Qt::AlignRight);
    }
    return files;
}

// Gives one list per file, in the order of files, with entry r belonging to keys[r]. ReadPage
// relies on that when it adds the values to its rows.
QVector<QStringList> TfrmPerform::SnapshotColumns(TqzListView* list, const QStringList& keys, int first,
                                                  const QStringList& files) {
    QVector<QStringList> columns;
    if (files.isEmpty())
        return columns;
    // The keys are the same for each file, so the index is built once before the loop.
    const TRowIndex rowOf = SnapshotRowIndex(keys);
    const QString dbPart = DatabasePart();
    for (int k = 0; k < files.size(); ++k) {
        const platform::TextFileContent content =
            platform::readTextFile(QDir(SnapshotFolder()).filePath(files.at(k)));
        // An unreadable file still yields one empty text per key. ReadPage takes s.at(r) for each
        // row, so a shorter list would be read past its end.
        columns << (content.ok ? SnapshotValues(keys, rowOf, content.text) : QStringList(keys.size()));
        list->headerItem()->setText(first + k, FileNameToDate(files.at(k), dbPart));
    }
    return columns;
}

// Puts the current values in front of the snapshots, lets ApplyDifference work across all columns
// and hands the results back in place. With two snapshots there are three columns: the current
// values at 0 and the snapshots at 1 and 2, hence the k + 1 at the end. Without snapshots there is
// nothing to compare, and the values stay as they are.
void TfrmPerform::ApplyInc(QStringList& current, QVector<QStringList>& snapshots) {
    if (!chkInc->isChecked() || snapshots.isEmpty())
        return;
    QVector<QStringList> columns;
    columns.reserve(snapshots.size() + 1);
    columns << std::move(current);
    for (QStringList& s : snapshots)
        columns << std::move(s);
    ApplyDifference(columns);
    current = std::move(columns[0]);
    for (qsizetype k = 0; k < snapshots.size(); ++k)
        snapshots[k] = std::move(columns[k + 1]);
}

// Collects all rows in memory first and touches the list only afterwards. The column layout is
// taken from the current tab, not from read.list, so the caller must pass the list of that tab.
void TfrmPerform::ReadPage(const TPageRead& read) {
    TqzListView* list = read.list;
    const TPerformPage page = CurrentPage();
    const int first = FirstSnapshotColumn(page);
    bool anyRow = false;
    // Every cell, snapshot values and differences included, is known before
    // its item is made: each item is built once, whole, and the list takes
    // them in one insertion.
    QList<QStringList> rows;
    QStringList keys, markKeys;
    if (!read.sql.isEmpty())
        GuardPrivilege([&] {
            db::Query q(OwnerForm()->dbsMain());
            q.SetSQL(read.sql);
            if (read.bind)
                read.bind(q);
            q.Open();
            for (; !q.Eof(); q.Next()) {
                // Set before the row reader can leave the row out, so it tells whether the query
                // returned anything and not whether anything is shown.
                anyRow = true;
                QStringList cells;
                QString rowKey, markKey;
                // A rejected row adds to none of the three lists. They must grow together, because
                // the same index r later picks the cells, the row key and the mark key.
                if (!read.row(q, cells, rowKey, markKey))
                    continue;
                rows << std::move(cells);
                keys << std::move(rowKey);
                markKeys << std::move(markKey);
            }
        });
    // The rows shown go only now: a read that fails or that Esc stops leaves
    // the page as it was, where an empty one would pass for a database without
    // statistics. A missing right keeps the rows read before it, as told.
    list->setUpdatesEnabled(false);
    // Turns painting back on at each way out, including the early return for an empty statement
    // and an exception from reading the snapshots.
    const auto end = qScopeGuard([l = list] { l->setUpdatesEnabled(true); });
    list->clear();
    // The page counts as read from here on, even if it has no rows, so the text saying otherwise
    // goes.
    if (TListNote* note = NoteOf(list))
        note->SetText(QString());
    const QStringList files = MakeSnapshotColumns(list, CurrentKind(), first);
    if (read.sql.isEmpty())
        return;
    // During an automatic save the warning appears once. SaveExecute reads the page twice: the
    // first empty read sets m_noStatsShown and the second stays silent. Outside it m_autoSaving is
    // false, so the flag stays false and each empty read warns.
    if (page == TPerformPage::SegStat && !anyRow && !(m_autoSaving && m_noStatsShown)) {
        m_noStatsShown = m_autoSaving;
        ShowMessageBox(tr("統計情報を収集して下さい。"), mb::OK | mb::ICONWARNING);
    }
    QVector<QStringList> snapshots = SnapshotColumns(list, keys, first, files);
    const int columns = list->columnCount();
    if (chkInc->isChecked() && !snapshots.isEmpty()) {
        QStringList current;
        current.reserve(rows.size());
        // value() gives an empty text for a row with too few cells, which keeps current at one
        // entry per row for the difference.
        for (const QStringList& cells : rows)
            current << cells.value(first - 1);
        ApplyInc(current, snapshots);
        for (qsizetype r = 0; r < rows.size(); ++r)
            if (first - 1 < rows[r].size())
                rows[r][first - 1] = current.at(r);
    }
    const QIcon mark = Picture(kMarkImage);
    QList<QTreeWidgetItem*> items;
    items.reserve(rows.size());
    for (qsizetype r = 0; r < rows.size(); ++r) {
        QStringList& cells = rows[r];
        cells.reserve(columns);
        // Pads a short row before the snapshot values are appended; with first at 4, a row of
        // three cells gets one empty cell. Otherwise the first snapshot would land in the column
        // of the current value.
        while (cells.size() < first)
            cells << QString();
        for (const QStringList& s : std::as_const(snapshots))
            cells << s.at(r);
        while (cells.size() < columns)
            cells << QString();
        auto* item = new toolkit::TListItem(cells);
        item->setData(0, kRowKeyRole, keys.at(r));
        item->setData(0, kMarkKeyRole, markKeys.at(r));
        const bool marked = PerformDescIndex(ItemList, markKeys.at(r)) >= 0;
        item->setData(0, kMarkedRole, marked);
        if (marked)
            item->setIcon(0, mark);
        items << item;
    }
    rows.clear();
    // The list owns the items from this call on and deletes them at its next clear.
    list->addTopLevelItems(items);
}

// Reads the current page only; the others keep their rows until they are selected. The find text
// is compared here and not in the statement, with both sides in upper case, so "buffer" finds
// "free buffer requested".
void TfrmPerform::Reload() {
    TqzDBForm* owner = OwnerForm();
    if (!owner || !owner->dbsMain())
        return;
    platform::WaitCursor wait;
    UpdateCaption();
    if (txtFind->IsChanged())
        txtFind->Save();
    m_hint.clear();
    const QString find = txtFind->text().toUpper();
    auto found = [&find](const QString& name) { return find.isEmpty() || name.toUpper().contains(find); };
    const TPerformPage page = CurrentPage();
    if (page != TPerformPage::SegStat) {
        QWidget* tab = pagStat->currentWidget();
        // The three pages other than I/O share one find panel. Inserting it into the layout of the
        // current tab moves it there from the tab that had it.
        static_cast<QVBoxLayout*>(tab->layout())->insertWidget(0, pnlFind);
        pnlFind->show();
    }
    switch (page) {
    case TPerformPage::SysStat:
        ReadPage({lstSysStat,
                  QStringLiteral("SELECT STATISTIC#, CLASS, NAME, VALUE FROM V$SYSSTAT"),
                  {},
                  [&](db::Query& q, QStringList& cells, QString& rowKey, QString& markKey) {
                      const QString name = Text(q, 2);
                      if (!found(name))
                          return false;
                      // The number is padded to four characters, so 7 becomes three blanks and a
                      // 7. The padded form is part of the row key written to snapshot files; with
                      // another width, rows in existing files would no longer match.
                      const QString no = QString::number(q.Fields(0).AsInteger()).rightJustified(4);
                      cells = {no, PerformClassText(q.Fields(1).AsInteger()), name, Text(q, 3)};
                      rowKey = no + name;
                      markKey = name;
                      return true;
                  }});
        break;
    case TPerformPage::SgaStat:
        ReadPage({lstSGAStat,
                  QStringLiteral("SELECT POOL, NAME, BYTES FROM V$SGASTAT"),
                  {},
                  [&](db::Query& q, QStringList& cells, QString& rowKey, QString& markKey) {
                      // The same name, such as "free memory", can occur in several pools, so the
                      // pool is part of both keys. Only the mark key has a blank between them.
                      const QString pool = Text(q, 0), name = Text(q, 1);
                      if (!found(name))
                          return false;
                      cells = {pool, name, Text(q, 2)};
                      rowKey = pool + name;
                      markKey = pool + QLatin1Char(' ') + name;
                      return true;
                  }});
        break;
    case TPerformPage::PgaStat:
        ReadPage({lstPGAStat,
                  QStringLiteral("SELECT NAME, VALUE FROM V$PGASTAT"),
                  {},
                  [&](db::Query& q, QStringList& cells, QString& rowKey, QString& markKey) {
                      const QString name = Text(q, 0);
                      if (!found(name))
                          return false;
                      cells = {QString(), name, Text(q, 1)};
                      rowKey = markKey = name;
                      return true;
                  }});
        break;
    case TPerformPage::SegStat: {
        QStringList ticked;
        for (int i = 0; i < chkShowColumn->count(); ++i)
            if (chkShowColumn->item(i)->checkState() == Qt::Checked)
                ticked << chkShowColumn->item(i)->text();
        // An empty box sends the SQL wildcard for any text, so all three parameters are bound
        // whether or not the user entered something.
        auto like = [](const controls::TqzComboBox* c) {
            return c->Text().isEmpty() ? QStringLiteral("%") : c->Text();
        };
        ReadPage({lstSegStat, SegStatSQL(rdoGrouping->checkedId(), ticked),
                  [&](db::Query& q) {
                      q.ParamByName(QStringLiteral("OWNER")).SetAsString(like(cmbSchema));
                      q.ParamByName(QStringLiteral("NAME")).SetAsString(like(cmbObjectName));
                      q.ParamByName(QStringLiteral("TBS")).SetAsString(like(cmbTableSpace));
                  },
                  [](db::Query& q, QStringList& cells, QString& rowKey, QString& markKey) {
                      cells = {Text(q, 0), Text(q, 1), Text(q, 2), Text(q, 3), Text(q, 4)};
                      // The key joins the four descriptive columns and leaves out the value in
                      // column 4, which changes between reads and would keep a row from finding
                      // its snapshot.
                      rowKey = cells.at(0) + cells.at(1) + cells.at(2) + cells.at(3);
                      markKey = cells.at(3);
                      return true;
                  }});
        break;
    }
    }
}

// Saves by reading the page again without filters and collecting keys and values from the list.
// Errors leave as exceptions: the caller decides how to report them, and LastAutoSave keeps its
// time.
void TfrmPerform::SaveExecute(bool autoSave) {
    if (!autoSave &&
        ShowMessageBox(
            tr("現在のパフォーマンス情報を保存しますか？\n( 抽出条件を無視し、全データを退避します )"),
            mb::YESNO | mb::ICONQUESTION) != mb::IDYES)
        return;
    const bool inc = chkInc->isChecked();
    // With increments on, ApplyInc would replace the current values by differences, and those
    // would end up in the file.
    chkInc->setChecked(false);
    // Reload filters by these fields, so they are emptied before it runs. They stay empty
    // afterwards, unlike the box.
    txtFind->clear();
    for (controls::TqzComboBox* c : {cmbSchema, cmbObjectName, cmbTableSpace})
        c->setText(QString());
    {
        // The box goes back however the save ends.
        const auto restore = qScopeGuard([this, inc] { chkInc->setChecked(inc); });
        Reload();
        TqzListView* list = PageList(CurrentPage());
        // Only the column of current values is saved; snapshot columns further right are not
        // copied into the new file.
        const int valueColumn = FirstSnapshotColumn(CurrentPage()) - 1;
        QStringList keys, values;
        for (int r = 0; r < list->ItemCount(); ++r) {
            keys << list->Items(r)->data(0, kRowKeyRole).toString();
            values << list->Items(r)->text(valueColumn);
        }
        const QString folder = SnapshotFolder();
        // mkpath also succeeds when the folder already exists, so this throws only if it could not
        // be made.
        if (!QDir().mkpath(folder))
            throw platform::Exception(tr("フォルダを作成できませんでした。\r\n%1").arg(folder));
        const QString file = GetUniqueFileName(
            QDir(folder).filePath(SnapshotFileName(CurrentKind(), DatabasePart(), platform::now())));
        // Begins the file with the UTF-8 byte order mark, which tells a reader the encoding.
        const QByteArray bytes = QByteArray("\xEF\xBB\xBF") + SnapshotText(keys, values).toUtf8();
        const platform::AtomicWriteResult written = platform::writeFileAtomically(file, bytes);
        if (!written.ok)
            throw platform::Exception(written.error);
    }
    // The second read follows the restored box, so increments come back, and it looks for snapshot
    // files again now that the new one exists.
    Reload();
    if (!autoSave)
        ShowMessageBox(tr("保存が完了しました。"), mb::OK | mb::ICONINFORMATION);
    // Reached only after the file was written. Saves by hand count too, so they also move the time
    // that AutoSaveDecision gets.
    G_PerformOption.LastAutoSave = platform::toOleDateTime(platform::now());
}

void TfrmPerform::actDeleteExecute() {
    const QString dbPart = DatabasePart();
    // The ticks come back as positions in this list, so it must not be sorted or rebuilt between
    // the dialog and the removal.
    const QStringList names =
        SnapshotNames(QDir(SnapshotFolder()).entryList(QDir::Files), CurrentKind(), dbPart);
    QList<int> ticked;
    if (!TfrmStatList::ShowWindow(this, names, dbPart, ticked))
        return;
    for (int i : ticked)
        QFile::remove(QDir(SnapshotFolder()).filePath(names.at(i)));
    Reload();
}

void TfrmPerform::actExcelExecute() {
    // Indexed by the page value, so the order of the texts has to follow the enumerators of
    // TPerformPage.
    static const char* const prefixes[] = {"DBSTAT", "SGASTAT", "PGASTAT", "IOSTAT"};
    const TPerformPage page = CurrentPage();
    const QString proposal = GetUniqueFileName(G_Option.ExcelDir + QString::fromLatin1(prefixes[int(page)]) +
                                               G_Option.ExcelExt.toLower());
    TqzListView* list = PageList(page);
    SaveListWorkbook(
        [list, page] {
            QList<QTreeWidgetItem*> items;
            for (int r = 0; r < list->ItemCount(); ++r)
                items << list->Items(r);
            toolkit::TListRows rows = toolkit::ListRows(list, items);
            // The PGA page's first column is always empty: the rest move left.
            if (page == TPerformPage::PgaStat) {
                // Drops the first cell and adds an empty one at the end, so the number of cells
                // stays the same: "", "name", "5" becomes "name", "5", "". Titles and rows both go
                // through it and remain aligned.
                auto shift = [](QStringList& cells) {
                    if (!cells.isEmpty()) {
                        cells.removeFirst();
                        cells << QString();
                    }
                };
                shift(rows.titles);
                for (QStringList& r : rows.rows)
                    shift(r);
            }
            return rows;
        },
        proposal, G_Option.ExcelDir);
}

// Returns normally when nothing is due, the user answers No, or the save succeeds or fails, and
// the caller can go on. Cancelling the question or stopping a read raises an abort instead, which
// is how the caller learns to stop.
void TfrmPerform::AutoSave(TqzDBForm* connection) {
    auto* window = qobject_cast<TfrmObject*>(connection);
    if (!window)
        return;
    const TAutoSaveDecision decision =
        AutoSaveDecision(G_Option.PerformMode == pmSave, window->DBAMODE, G_Option.PerformDialog,
                         G_Option.PerformDay, G_PerformOption.LastAutoSave, platform::now());
    if (!decision.run)
        return;
    // An empty question means the save runs without asking. Cancel stops the caller as well, while
    // No only skips the save.
    if (!decision.question.isEmpty()) {
        const int answer = ShowMessageBox(decision.question, mb::YESNOCANCEL | mb::ICONQUESTION);
        if (answer == mb::IDCANCEL)
            platform::Abort();
        if (answer != mb::IDYES)
            return;
    }
    // SaveExecute moves the time forward after each page. If two pages are saved and the third is
    // cancelled, this older value must come back or the whole save would pass for done.
    const double lastSave = G_PerformOption.LastAutoSave;
    try {
        const QString caption =
            AdminMember(QStringLiteral("TfrmPerform")).Title() + connection->ConnectionText();
        // A window open under this caption, which includes the connection text, is used again;
        // otherwise a new one is opened.
        auto* perform = qzMain() ? qobject_cast<TfrmPerform*>(
                                       qzMain()->FindWindow(&TfrmPerform::staticMetaObject, caption, false))
                                 : nullptr;
        if (!perform)
            perform = TfrmAdminBase::Open<TfrmPerform>(connection);
        QWidget* was = perform->pagStat->currentWidget();
        perform->m_noSnapshots = true;
        perform->m_autoSaving = true;
        // Cleared for each run, so every automatic save can show the warning about missing
        // statistics once.
        perform->m_noStatsShown = false;
        // Also runs when an exception leaves the block, and before the handlers below, so the
        // window is back on its former page with the flags off when a message appears. Signals are
        // blocked because the page change would start another read.
        const auto restore = qScopeGuard([p = perform, page = was] {
            p->m_noSnapshots = false;
            p->m_autoSaving = false;
            const QSignalBlocker block(p->pagStat);
            p->pagStat->setCurrentWidget(page);
        });
        for (QWidget* tab :
             {perform->tabSysStat, perform->tabSGASTAT, perform->tabPGAStat, perform->tabSegStat}) {
            if (!perform->pagStat->isTabVisible(perform->pagStat->indexOf(tab)))
                continue;
            // Stops currentChanged from calling Reload on top of the reads SaveExecute makes
            // itself. The page still switches, which SaveExecute needs, as it works on the current
            // tab.
            const QSignalBlocker block(perform->pagStat);
            perform->pagStat->setCurrentWidget(tab);
            perform->SaveExecute(true);
        }
    } catch (const platform::EAbort&) {
        return;
    } catch (...) {
        // Esc stopped a read of the save: the user wants to wait, so the close
        // or logoff stops too, and the save is not done until every page is:
        // the next close asks again.
        if (platform::isUserCancel(std::current_exception())) {
            G_PerformOption.LastAutoSave = lastSave;
            app::CancelledStatus();
            // An exception raised inside a handler is not caught by the other handlers of the same
            // try, so this one reaches the caller and is not swallowed by the EAbort branch above.
            platform::Abort();
        }
        // The save failed: say why, and let the close or logoff go on.
        ShowMessageBox(tr("パフォーマンス情報を保存できませんでした。\r\n%1")
                           .arg(platform::exceptionText(std::current_exception())),
                       mb::OK | mb::ICONWARNING);
        return;
    }
    if (G_Option.PerformDialog)
        ShowMessageBox(tr("保存しました。"), mb::OK | mb::ICONINFORMATION);
}

// Fills ticked with positions in names, in ascending order, and only when the delete button was
// pressed; on any other way out it returns false and leaves ticked as it was.
bool TfrmStatList::ShowWindow(QWidget* owner, const QStringList& names, const QString& dbPart,
                              QList<int>& ticked) {
    QDialog dialog(owner);
    dialog.setObjectName(QStringLiteral("frmStatList"));
    dialog.setWindowTitle(QCoreApplication::translate("qzo::admin::TfrmStatList", "システム統計履歴の削除"));
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    dialog.resize(360, 400);
    auto* layout = new QVBoxLayout(&dialog);
    auto* lstLog = new QListWidget(&dialog);
    lstLog->setObjectName(QStringLiteral("lstLog"));
    for (const QString& name : names) {
        // Shows the date in place of the file name. The item needs no link to the file, since
        // items are added in the order of names and the row number identifies it.
        auto* item = new QListWidgetItem(FileNameToDate(name, dbPart), lstLog);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    layout->addWidget(lstLog, 1);
    layout->addWidget(new QLabel(
        QCoreApplication::translate("qzo::admin::TfrmStatList",
                                    "削除したい履歴にチェックを入れ、削除ボタンを押してください。"),
        &dialog));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* btnDelete =
        new QPushButton(QCoreApplication::translate("qzo::admin::TfrmStatList", "削除(&D)"), &dialog);
    btnDelete->setObjectName(QStringLiteral("btnDelete"));
    auto* btnExit =
        new QPushButton(QCoreApplication::translate("qzo::admin::TfrmStatList", "閉じる(&X)"), &dialog);
    btnExit->setObjectName(QStringLiteral("btnExit"));
    QObject::connect(btnDelete, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(btnExit, &QPushButton::clicked, &dialog, &QDialog::reject);
    buttons->addWidget(btnDelete);
    buttons->addWidget(btnExit);
    layout->addLayout(buttons);
    // The dialog lives on the stack until the function returns, so lstLog can still be read after
    // it has closed.
    if (platform::execModal(&dialog) != QDialog::Accepted)
        return false;
    ticked.clear();
    for (int i = 0; i < lstLog->count(); ++i)
        if (lstLog->item(i)->checkState() == Qt::Checked)
            ticked << i;
    // Accepting without a tick also returns true, with an empty list: the caller then removes
    // nothing and only reads the page again.
    return true;
}

}  // namespace qzo::admin
