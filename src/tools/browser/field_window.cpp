#include "tools/browser/field_window.h"

#include "app/base_form.h"
#include "app/connection_mgr.h"
#include "app/db_probes.h"
#include "app/message_boxes.h"
#include "app/object_types.h"
#include "app/options.h"
#include "app/pane_size.h"
#include "app/qz_registry.h"
#include "app/size_text.h"
#include "app/text_services.h"
#include "connection/client_info.h"
#include "connection/object_window.h"
#include "controls/input_controls.h"
#include "controls/list_view.h"
#include "controls/memo_settings.h"
#include "db/connection.h"
#include "db/query_closer.h"
#include "platform/application.h"
#include "platform/wait_cursor.h"
#include "platform/window_messages.h"
#include "sqltext/sql_formatter.h"
#include "tools/browser/field_sql.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QScopeGuard>
#include <QSplitter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace qzo::connection;
using namespace qzo::sqltext;

using namespace qzo::app;
using namespace qzo::controls;

namespace qzo::tools {

using controls::TqzListView;

namespace {

constexpr int kCodeRole = Qt::UserRole + 1;     // table item: object-type code
constexpr int kCommentRole = Qt::UserRole + 2;  // column item: the comment
constexpr int kTableRole = Qt::UserRole + 3;    // column item: table and column
constexpr int kColumnRole = Qt::UserRole + 4;
constexpr int kKeyRole = Qt::UserRole + 5;  // column item: part of the primary key
constexpr int kKeyImage = 46;

const QString kLayoutKey = kQzRegKey + QStringLiteral("\\GUI\\FIELD");

// The object's image 2 pixels in, its name 20 pixels in and 2 down.
class TableItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const bool selected = option.state & QStyle::State_Selected;
        p->fillRect(option.rect, selected ? option.palette.highlight() : option.palette.base());
        const QIcon icon = MainImage(index.data(kCodeRole).toInt());
        icon.paint(p, QRect(option.rect.left() + 2, option.rect.top(), 16, 16));
        p->setPen(selected ? option.palette.highlightedText().color() : option.palette.text().color());
        p->drawText(option.rect.adjusted(20, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                    index.data(Qt::DisplayRole).toString());
    }
};

// Drawing suspended for the duration of a reload.
auto UpdatesOff(QWidget* w) {
    w->setUpdatesEnabled(false);
    return qScopeGuard([w] { w->setUpdatesEnabled(true); });
}

void bindOwnerName(db::Query& q, const QString& owner, const QString& name) {
    q.ParamByName(QStringLiteral("OWNER")).SetAsString(owner);
    q.ParamByName(QStringLiteral("NAME")).SetAsString(name);
}

}  // namespace

TfrmField* TfrmField::ShowWindow(TfrmObject* owner, const QString& tableSchema, const QString& tableName) {
    platform::WaitCursor wait;
    auto* w = qobject_cast<TfrmField*>(owner->FieldWindow.data());
    if (!w) {
        w = new TfrmField(owner);
        owner->FieldWindow = w;
    }
    QStringList users;
    owner->GetUser(users, true);
    {
        const QSignalBlocker block(w->cmbOwner);
        w->cmbOwner->clear();
        users.sort();
        w->cmbOwner->addItems(users);
    }
    w->SelectOwner(w->LoginUser());
    if (!tableSchema.isEmpty() && tableSchema != w->cmbOwner->Text())
        w->SelectOwner(tableSchema);
    w->LoadTableList();
    if (!tableName.isEmpty() && !w->SelectTable(tableName)) {
        w->SelectOwner(QStringLiteral("PUBLIC"));
        w->LoadTableList();
        if (!w->SelectTable(tableName)) {
            w->SelectOwner(w->LoginUser());
            w->LoadTableList();
        }
    }
    PlaceOverMainWindow(w);
    w->show();
    w->raise();
    w->lstTable->setFocus();
    if (w->lstTable->count() > 0) {
        if (!w->lstTable->currentItem())
            w->lstTable->setCurrentRow(0);
        w->lstTable->clearSelection();
        w->lstTable->currentItem()->setSelected(true);
        w->LoadColumns();
    }
    return w;
}

TfrmField::TfrmField(TfrmObject* owner)
    : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint), m_owner(owner) {
    setObjectName(QStringLiteral("frmField"));
    setWindowTitle(tr("表・列 - %1 @ %2")
                       .arg(LoginUser(), owner->dbsMain()->Params().Values(QStringLiteral("Database"))));
    setWindowIcon(MainImage(12));
    setFont(QFont(QStringLiteral("ＭＳ ゴシック"), -1));
    resize(484, 385);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    auto* top = new QHBoxLayout;
    auto* tolCmd = new QToolBar(this);
    tolCmd->setObjectName(QStringLiteral("tolCmd"));
    mnuCopy = new QAction(MainImage(21), tr("コピー(&C)"), this);
    mnuCopy->setObjectName(QStringLiteral("mnuCopy"));
    mnuCopySelect = new QAction(tr("SELECT文生成"), this);
    mnuCopySelect->setObjectName(QStringLiteral("mnuCopySelect"));
    mnuCopyInsert = new QAction(tr("INSERT文生成"), this);
    mnuCopyInsert->setObjectName(QStringLiteral("mnuCopyInsert"));
    mnuCopyUpdate = new QAction(tr("UPDATE文生成"), this);
    mnuCopyUpdate->setObjectName(QStringLiteral("mnuCopyUpdate"));
    auto* popField = new QMenu(this);
    popField->setObjectName(QStringLiteral("popField"));
    popField->addAction(mnuCopy);
    popField->addSeparator();
    popField->addAction(mnuCopySelect);
    popField->addAction(mnuCopyInsert);
    popField->addAction(mnuCopyUpdate);
    // The copy item answers to the shortcut of the main window's copy command.
    mnuCopy->setShortcut(QKeySequence::Copy);
    mnuCopy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(mnuCopy);
    auto* btnCopy = new QToolButton(tolCmd);
    btnCopy->setObjectName(QStringLiteral("btnCopy"));
    btnCopy->setDefaultAction(mnuCopy);
    btnCopy->setMenu(popField);
    btnCopy->setPopupMode(QToolButton::MenuButtonPopup);
    tolCmd->addWidget(btnCopy);
    btnExit = new QAction(MainImage(42), tr("終了(&X)"), this);
    btnExit->setObjectName(QStringLiteral("btnExit"));
    tolCmd->addAction(btnExit);
    top->addWidget(tolCmd);

    auto* tolOption = new QToolBar(this);
    tolOption->setObjectName(QStringLiteral("tolOption"));
    auto kindButton = [&](const char* name, const QString& hint, int image) {
        auto* b = new QToolButton(tolOption);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(hint);
        b->setIcon(MainImage(image));
        b->setCheckable(true);
        b->setChecked(true);
        tolOption->addWidget(b);
        connect(b, &QToolButton::clicked, this,
                [this, b] { platform::Guard([this, b] { chkButtonClick(b); }); });
        return b;
    };
    btnTable = kindButton("btnTable", tr("テーブル表示"), otTable);
    btnView = kindButton("btnView", tr("ビュー表示"), otView);
    btnMview = kindButton("btnMview", tr("マテリアライズドビュー表示"), otMaterializedView);
    btnSynonym = kindButton("btnSynonym", tr("シノニム表示"), otSynonym);
    top->addWidget(tolOption);
    cmbOwner = new controls::TqzComboBox(controls::TqzComboBox::TStyle::csDropDownList, this);
    cmbOwner->setObjectName(QStringLiteral("cmbOwner"));
    cmbOwner->setMaxVisibleItems(20);
    top->addWidget(cmbOwner, 1);
    auto* pnlPersonalColor = new QWidget(this);
    pnlPersonalColor->setObjectName(QStringLiteral("pnlPersonalColor"));
    pnlPersonalColor->setFixedWidth(8);
    ShowConnectionColor(pnlPersonalColor, owner->MYSID);
    top->addWidget(pnlPersonalColor);
    layout->addLayout(top);

    m_split = new QSplitter(Qt::Horizontal, this);
    m_split->setObjectName(QStringLiteral("spl1"));
    auto* left = new QWidget(m_split);
    auto* leftRows = new QVBoxLayout(left);
    leftRows->setContentsMargins(0, 0, 0, 0);
    auto* findRow = new QHBoxLayout;
    findRow->addWidget(new QLabel(tr("検索"), left));
    txtFindTable = new controls::TqzStrEdit(left);
    txtFindTable->setObjectName(QStringLiteral("txtFindTable"));
    findRow->addWidget(txtFindTable, 1);
    leftRows->addLayout(findRow);
    lstTable = new QListWidget(left);
    lstTable->setObjectName(QStringLiteral("lstTable"));
    lstTable->setSortingEnabled(true);
    lstTable->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstTable->setMinimumWidth(30);
    lstTable->setItemDelegate(new TableItemDelegate(lstTable));
    lstTable->setContextMenuPolicy(Qt::CustomContextMenu);
    leftRows->addWidget(lstTable, 1);
    auto* pnlColumn = new QWidget(m_split);
    pnlColumn->setObjectName(QStringLiteral("pnlColumn"));
    auto* rightRows = new QVBoxLayout(pnlColumn);
    rightRows->setContentsMargins(0, 0, 0, 0);
    txtFindColumn = new controls::TqzStrEdit(pnlColumn);
    txtFindColumn->setObjectName(QStringLiteral("txtFindColumn"));
    rightRows->addWidget(txtFindColumn);
    lstColumn = new TqzListView(pnlColumn);
    lstColumn->setObjectName(QStringLiteral("lstColumn"));
    lstColumn->setMultiSelect(true);
    lstColumn->setHeaderLabels({tr("名前"), tr("型")});
    lstColumn->setColumnWidth(0, 111);
    lstColumn->setColumnWidth(1, 112);
    lstColumn->header()->setStretchLastSection(false);
    lstColumn->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    lstColumn->setContextMenuPolicy(Qt::CustomContextMenu);
    rightRows->addWidget(lstColumn, 1);
    layout->addWidget(m_split, 1);

    for (QWidget* list : {static_cast<QWidget*>(lstTable), static_cast<QWidget*>(lstColumn)})
        connect(list, &QWidget::customContextMenuRequested, this,
                [popField, list](const QPoint& at) { popField->popup(list->mapToGlobal(at)); });
    connect(mnuCopy, &QAction::triggered, this, &TfrmField::mnuCopyClick);
    connect(mnuCopySelect, &QAction::triggered, this, &TfrmField::mnuCopySelectClick);
    connect(mnuCopyInsert, &QAction::triggered, this, &TfrmField::mnuCopyInsertClick);
    connect(mnuCopyUpdate, &QAction::triggered, this, &TfrmField::mnuCopyUpdateClick);
    connect(btnExit, &QAction::triggered, this, &QWidget::close);
    // The lists are read from the server inside these handlers: a failure (a
    // table dropped meanwhile, Esc, a lost session) is shown and ends the
    // handler, and never unwinds through the list's own signal.
    connect(cmbOwner, &QComboBox::activated, this,
            [this] { platform::Guard([this] { chkButtonClick(nullptr); }); });
    connect(lstTable, &QListWidget::itemSelectionChanged, this,
            [this] { platform::Guard([this] { LoadColumns(); }); });
    connect(lstColumn, &QTreeWidget::itemClicked, this, &TfrmField::lstColumnClick);
    for (controls::TqzStrEdit* edit : {txtFindTable, txtFindColumn}) {
        edit->installEventFilter(this);
        // Dictionary names are upper case unless the user works with lower-case names.
        connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
            if (G_Option.UseLowerName || text == text.toUpper())
                return;
            const int at = edit->cursorPosition();
            edit->setText(text.toUpper());
            edit->setCursorPosition(at);
        });
    }

    for (db::Query* q : {&qryTable, &qryColumn, &qrySynonym, &qryIndex, &qryLenSem})
        q->SetConnection(owner->dbsMain());
    qrySynonym.SetSQL(FieldSynonymSQL());
    qryColumn.SetSQL(FieldColumnSQL(owner->DBVer));
    qryIndex.SetSQL(FieldKeySQL());
    LoadLayout();
}

TfrmField::~TfrmField() {
    try {
        SaveLayout();
    } catch (...) {
        // a layout that cannot be stored is not worth a message while closing
    }
}

QString TfrmField::LoginUser() const {
    return m_owner->dbsMain()->Params().Values(QStringLiteral("User_Name"));
}

void TfrmField::LoadLayout() {
    TqzRegistry& reg = qzRegistry();
    if (!reg.OpenKey(kLayoutKey, false))
        return;
    Qt::WindowState state = Qt::WindowState(reg.GetInteger(QStringLiteral("WindowState"), 0));
    if (state == Qt::WindowMaximized) {
        setWindowState(Qt::WindowMaximized);
    } else {
        // A stored minimised state opens normal, beside the mouse.
        const int caption = style()->pixelMetric(QStyle::PM_TitleBarHeight);
        move(QCursor::pos() - QPoint(caption, caption));
        resize(qzo::app::ReadWindowSize(reg, size()));
    }
    m_split->setSizes(qzo::app::StoredSplit(width(), reg.GetInteger(QStringLiteral("TableWidth"), 160), 0));
    reg.CloseKey();
}

void TfrmField::SaveLayout() {
    TqzRegistry& reg = qzRegistry();
    if (!reg.OpenKey(kLayoutKey, true))
        return;
    const bool maximized = windowState() & Qt::WindowMaximized;
    reg.WriteInteger(QStringLiteral("WindowState"), maximized ? int(Qt::WindowMaximized) : 0);
    if (!maximized && !(windowState() & Qt::WindowMinimized)) {
        reg.WriteInteger(QStringLiteral("Left"), x());
        reg.WriteInteger(QStringLiteral("Top"), y());
        reg.WriteInteger(QStringLiteral("Width"), width());
        reg.WriteInteger(QStringLiteral("Height"), height());
    }
    reg.WriteInteger(QStringLiteral("TableWidth"), m_split->sizes().value(0));
    reg.CloseKey();
}

void TfrmField::SelectOwner(const QString& owner) {
    const QSignalBlocker block(cmbOwner);
    cmbOwner->setCurrentIndex(cmbOwner->findText(owner, Qt::MatchFixedString | Qt::MatchCaseSensitive));
}

bool TfrmField::SelectTable(const QString& name) {
    const QList<QListWidgetItem*> found =
        lstTable->findItems(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (found.isEmpty())
        return false;
    lstTable->setCurrentItem(found.first(), QItemSelectionModel::NoUpdate);
    return true;
}

void TfrmField::chkButtonClick(QToolButton* clicked) {
    if (clicked && !btnTable->isChecked() && !btnView->isChecked() && !btnMview->isChecked() &&
        !btnSynonym->isChecked())
        clicked->setChecked(true);
    LoadTableList();
}

void TfrmField::LoadTableList() {
    platform::WaitCursor wait;
    const QSignalBlocker block(lstTable);
    lstTable->clear();
    lstColumn->clear();
    const auto off = UpdatesOff(lstTable);
    const QString sql = FieldTableListSQL(
        {btnTable->isChecked(), btnView->isChecked(), btnMview->isChecked(), btnSynonym->isChecked()});
    if (sql.isEmpty() || cmbOwner->currentIndex() < 0)
        return;
    db::QueryCloser closer(qryTable);
    qryTable.Close();
    qryTable.SetSQL(sql);
    qryTable.ParamByName(QStringLiteral("OWNER")).SetAsString(cmbOwner->Text());
    qryTable.Open();
    const QString find = txtFindTable->text().trimmed();
    for (; !qryTable.Eof(); qryTable.Next()) {
        const QString name = qryTable.Fields(0).AsString();
        if (!find.isEmpty() && !name.contains(find))
            continue;
        auto* item = new QListWidgetItem(name);
        item->setData(kCodeRole, GetObjectTypeCode(qryTable.Fields(1).AsString()));
        lstTable->addItem(item);
    }
}

QStringList TfrmField::SelectedTables() const {
    QStringList names;
    for (int i = 0; i < lstTable->count(); ++i)
        if (lstTable->item(i)->isSelected())
            names << lstTable->item(i)->text();
    return names;
}

void TfrmField::LoadColumns() {
    QList<QListWidgetItem*> selected;
    for (int i = 0; i < lstTable->count(); ++i)
        if (lstTable->item(i)->isSelected())
            selected << lstTable->item(i);
    if (selected.isEmpty())
        return;
    platform::WaitCursor wait;
    lstColumn->clear();
    const auto off = UpdatesOff(lstColumn);
    const QString selectedOwner = cmbOwner->Text();
    const bool literal = FieldUsesLiterals(OCIVersion, m_owner->DBVer);
    const bool several = selected.size() > 1;
    for (QListWidgetItem* table : selected) {
        QString owner = selectedOwner;
        QString name = table->text();
        if (table->data(kCodeRole).toInt() == otSynonym) {
            db::QueryCloser closeSynonym(qrySynonym);
            qrySynonym.Close();
            if (literal) {
                qrySynonym.SetSQL(FieldSynonymLiteralSQL(owner, name));
            } else {
                qrySynonym.SetSQL(FieldSynonymSQL());
                bindOwnerName(qrySynonym, owner, name);
            }
            qrySynonym.Open();
            // A synonym whose target is gone has no columns to show.
            if (qrySynonym.Eof())
                continue;
            owner = qrySynonym.Fields(fscOwner).AsString();
            name = qrySynonym.Fields(fscName).AsString();
        }
        QStringList keys;
        {
            db::QueryCloser closeIndex(qryIndex);
            qryIndex.Close();
            if (literal) {
                qryIndex.SetSQL(FieldKeyLiteralSQL(owner, name));
            } else {
                qryIndex.SetSQL(FieldKeySQL());
                bindOwnerName(qryIndex, owner, name);
            }
            qryIndex.Open();
            for (; !qryIndex.Eof(); qryIndex.Next())
                keys << qryIndex.Fields(0).AsString();
        }
        const QString semantics = GetNLSParameter(qryLenSem);
        db::QueryCloser closeColumn(qryColumn);
        qryColumn.Close();
        bindOwnerName(qryColumn, owner, name);
        qryColumn.Open();
        const QString find = txtFindColumn->text().trimmed();
        for (; !qryColumn.Eof(); qryColumn.Next()) {
            const QString column = qryColumn.Fields(fccName).AsString();
            if (!find.isEmpty() && !column.contains(find))
                continue;
            QString type;
            if (qryColumn.Fields(fccVirtual).AsString() == QLatin1String("YES")) {
                type = QStringLiteral("VIRTUAL");
            } else {
                type = qryColumn.Fields(fccType).AsString();
                auto v = [this](int i) {
                    db::Field& f = qryColumn.Fields(i);
                    return f.IsNull() ? QVariant() : QVariant(f.AsString());
                };
                const QString length =
                    GetColumnLengthText(type, v(fccLength), v(fccPrecision), v(fccScale), v(fccCharLength),
                                        qryColumn.Fields(fccCharUsed).AsString(), semantics);
                if (!length.isEmpty())
                    type += QLatin1Char('(') + length + QLatin1Char(')');
            }
            QTreeWidgetItem* item =
                lstColumn->AddItem(several ? table->text() + QLatin1Char('.') + column : column, {type});
            const bool key = keys.contains(column);
            if (key)
                item->setIcon(0, MainImage(kKeyImage));
            item->setData(0, kKeyRole, key);
            item->setData(0, kCommentRole, qryColumn.Fields(fccComment).AsString());
            item->setData(0, kTableRole, several ? table->text() : QString());
            item->setData(0, kColumnRole, column);
        }
    }
    mnuCopyInsert->setEnabled(selected.size() == 1);
    mnuCopyUpdate->setEnabled(selected.size() == 1);
}

void TfrmField::lstColumnClick() {
    QTreeWidgetItem* item = lstColumn->currentItem();
    if (!item)
        return;
    const QString comment = item->data(0, kCommentRole).toString();
    if (!comment.isEmpty())
        lstColumn->setToolTip(comment);
}

QString TfrmField::Prefix() const {
    return FieldOwnerPrefix(cmbOwner->Text(), LoginUser());
}

bool TfrmField::AskAliases(QStringList& aliases) const {
    for (const QString& table : SelectedTables()) {
        QString alias = table;
        if (!InputQueryEx(tr("別名の指定"), tr("%1 の別名を指定して下さい。").arg(table), alias))
            return false;
        aliases << TrimBlank(alias);
    }
    return true;
}

void TfrmField::Copy(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

namespace {

QList<TFieldColumn> selectedColumns(const TqzListView* list) {
    QList<TFieldColumn> columns;
    for (int i = 0; i < list->ItemCount(); ++i) {
        QTreeWidgetItem* item = list->Items(i);
        if (item->isSelected())
            columns.append({item->data(0, kTableRole).toString(), item->data(0, kColumnRole).toString()});
    }
    return columns;
}

}  // namespace

void TfrmField::mnuCopyClick() {
    QWidget* focused = focusWidget();
    const QStringList tables = SelectedTables();
    if (focused == lstTable) {
        QStringList quoted;
        for (const QString& t : tables)
            quoted << QuoteName(t);
        Copy(quoted.join(QLatin1Char(',')));
    } else if (focused == lstColumn) {
        QStringList aliases;
        if (tables.size() > 1 && !AskAliases(aliases))
            return;
        QStringList items;
        for (const TFieldColumn& c : selectedColumns(lstColumn))
            items << FieldColumnItem(c, tables, aliases);
        Copy(items.join(QLatin1Char(',')));
    }
}

void TfrmField::mnuCopySelectClick() {
    const QStringList tables = SelectedTables();
    if (tables.isEmpty())
        return;
    QStringList aliases;
    if (tables.size() > 1 && !AskAliases(aliases))
        return;
    Copy(FormatSQLText(FieldSelectText(Prefix(), tables, aliases, selectedColumns(lstColumn)),
                       SqlFormatOptionsOf(G_FormatOption)));
}

void TfrmField::CopySkeleton(QString (*build)(const QString&, const QString&, const QStringList&)) {
    const QStringList tables = SelectedTables();
    if (tables.size() != 1)
        return;
    QStringList columns;
    for (const TFieldColumn& c : selectedColumns(lstColumn))
        columns << c.column;
    Copy(FormatSQLText(build(Prefix(), tables.first(), columns), SqlFormatOptionsOf(G_FormatOption)));
}

void TfrmField::mnuCopyInsertClick() {
    CopySkeleton(FieldInsertText);
}

void TfrmField::mnuCopyUpdateClick() {
    CopySkeleton(FieldUpdateText);
}

bool TfrmField::event(QEvent* e) {
    if (e->type() == platform::windowMessageType(platform::WM_RELOAD)) {
        platform::Guard([this] { LoadTableList(); });
        return true;
    }
    return QWidget::event(e);
}

bool TfrmField::eventFilter(QObject* watched, QEvent* e) {
    auto* edit = qobject_cast<controls::TqzStrEdit*>(watched);
    if (edit && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            platform::Guard([this, edit] {
                if (edit == txtFindTable)
                    LoadTableList();
                else
                    LoadColumns();
            });
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

void TfrmField::closeEvent(QCloseEvent* e) {
    // The browser lives as long as its connection window; closing only hides it.
    e->ignore();
    hide();
}

}  // namespace qzo::tools
