#include "admin/admin_frame.h"

#include "app/message_boxes.h"
#include "app/options.h"
#include "app/status_text.h"
#include "app/text_services.h"
#include "connection/object_navigator.h"
#include "controls/input_controls.h"
#include "controls/list_view.h"
#include "controls/tool_bar_row.h"
#include "db/connection.h"
#include "db/errors.h"
#include "db/query.h"
#include "grid/paste_flow.h"
#include "platform/application.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"
#include "toolkit/command_bar.h"
#include "toolkit/connection_tie.h"

#include <QAction>
#include <QCursor>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

using namespace qzo::app;

namespace qzo::admin {

namespace mb = platform::mb;
using controls::TqzListView;

namespace {

// The loop message of a walk over the rows, with the Esc check.
grid::ThrottledProgress loopMessage(int count) {
    return grid::ThrottledProgress(count, connection::NavigatorLoopMessage);
}

}  // namespace

TfrmAdminBase::TfrmAdminBase(const QString& className, TqzDBForm* connection, QWidget* parent)
    : TfrmAdminBase(AdminMember(className), connection, parent) {}

TfrmAdminBase::TfrmAdminBase(const TAdminMember& member, TqzDBForm* connection, QWidget* parent)
    : TqzForm(parent), m_member(member), m_connection(connection),
      m_tie(this, member.Title(), [this] { return Frame(); },
            {.caption = [this](const TqzDBForm* form) { return m_member.Title() + form->ConnectionText(); },
             .goesWithOwner = false}) {
    setObjectName(member.className);
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(0);

    tolCmd = new QToolBar(this);
    tolCmd->setObjectName(QStringLiteral("tolCmd"));
    tolCmd->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);

    auto action = [this](const char* name, const QString& caption, int image) {
        auto* a = new QAction(caption, this);
        a->setObjectName(QString::fromLatin1(name));
        if (image >= 0)
            a->setIcon(Picture(image));
        return a;
    };
    actRefresh = action("actRefresh", tr("最新(&R)"), 16);
    actExit = action("actExit", tr("終了(&X)"), 42);
    actOutput = action("actOutput", tr("出力(&P)"), 36);
    actOutputExcel = action("actOutputExcel", tr("Excel出力(&E)"), 44);
    actOutputClipboard = action("actOutputClipboard", tr("クリップボード出力(&C)"), 21);
    connect(actRefresh, &QAction::triggered, this, [this] { Reload(); });
    connect(actExit, &QAction::triggered, this, [this] { Frame()->close(); });
    connect(actOutputClipboard, &QAction::triggered, this, [this] { actOutputClipboardExecute(); });
    connect(actOutputExcel, &QAction::triggered, this, [this] { actOutputExcelExecute(); });

    popOutput = new QMenu(this);
    popOutput->setObjectName(QStringLiteral("popOutput"));
    popOutput->addAction(actOutputExcel);
    popOutput->addAction(actOutputClipboard);
    connect(popOutput, &QMenu::aboutToShow, this, [this] { UpdateOutputActions(); });
    actOutput->setMenu(popOutput);
    btnOutput = new QToolButton(this);
    btnOutput->setObjectName(QStringLiteral("btnOutput"));
    btnOutput->setDefaultAction(actOutput);
    btnOutput->setPopupMode(QToolButton::InstantPopup);
    btnOutput->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);

    mnuObject = new QMenu(this);
    mnuObject->setObjectName(QStringLiteral("mnuObject"));

    pnlName = new QWidget(this);
    pnlName->setObjectName(QStringLiteral("pnlName"));
    auto* nameRow = new QHBoxLayout(pnlName);
    nameRow->setContentsMargins(4, 0, 4, 0);
    cmbDBName = new TqzDBComboBox(pnlName);
    cmbDBName->setObjectName(QStringLiteral("cmbDBName"));
    cmbDBName->setMinimumWidth(200);
    nameRow->addWidget(cmbDBName);
    // Only the user's choice switches the connection; filling the combo does not.
    connect(cmbDBName, &QComboBox::activated, this, [this] { cmbDBNameChange(); });
    // The member window fills the bar; the connection panel stands beside it.
    top->addWidget(controls::BarRow(this, tolCmd, {pnlName}));

    m_body = new QVBoxLayout;
    m_body->setContentsMargins(0, 0, 0, 0);
    m_body->setSpacing(0);
    top->addLayout(m_body, 1);

    pnlFind = new QWidget(this);
    pnlFind->setObjectName(QStringLiteral("pnlFind"));
    auto* findRow = new QHBoxLayout(pnlFind);
    findRow->setContentsMargins(0, 0, 0, 0);
    findRow->setSpacing(0);
    txtFind = new controls::TqzStrEdit(pnlFind);
    txtFind->setObjectName(QStringLiteral("txtFind"));
    tolFind = new QToolBar(pnlFind);
    tolFind->setObjectName(QStringLiteral("tolFind"));
    btnFind = action("btnFind", QString(), 23);
    tolFind->addAction(btnFind);
    // The edit takes the panel's width beside the button.
    findRow->addWidget(txtFind, 1);
    findRow->addWidget(tolFind);
    txtFind->installEventFilter(this);
    connect(btnFind, &QAction::triggered, this, [this] { FindEntered(); });
    pnlFind->setVisible(m_member.find != TFindStyle::None);
}

TfrmAdminBase::~TfrmAdminBase() = default;

QString TfrmAdminBase::ClassName(const QMetaObject* cls) {
    const QString name = QString::fromLatin1(cls->className());
    return name.mid(name.lastIndexOf(u':') + 1);
}

QIcon TfrmAdminBase::Picture(int index) {
    return MainImage(index);
}

void TfrmAdminBase::CheckOpen(const QMetaObject* cls, const TAdminMember& member, TqzDBForm* connection) {
    if (!connection)
        throw platform::EAbort();
    const QString caption = member.Title() + connection->ConnectionText();
    if (TqzMainServices* main = qzMain())
        if (main->FindWindow(cls, caption, true))
            throw platform::EAbort();
}

QString TfrmAdminBase::CaptionText() const {
    return OwnerForm() ? m_tie.Caption(OwnerForm()) : m_member.Title();
}

void TfrmAdminBase::UpdateCaption() {
    if (OwnerForm())
        m_tie.ShowCaption(OwnerForm());
    else
        setWindowTitle(CaptionText());
}

void TfrmAdminBase::AfterCreate() {
    // A member that offers its outputs elsewhere (its own menus or panes) never
    // placed the output button: left where it was made, it would cover the tool
    // bar's first button.
    bool placed = btnOutput->parentWidget() != this;
    for (QAction* a : tolCmd->actions())
        if (auto* w = qobject_cast<QWidgetAction*>(a); w && w->defaultWidget() == btnOutput)
            placed = true;
    if (!placed)
        btnOutput->hide();
    // The window works for the connection window it was opened for, whichever
    // connection the main window has in front: its caption names that one.
    if (m_connection) {
        SetOwnerForm(m_connection);
        m_tie.Watch(m_connection);
    }
    UpdateCaption();
    CreateTaskButton();
    SetTaskImage(m_member.imageCode);
    UpdateCaption();
    WindowSettings();
    FillCombo();
    cmbDBNameChange();
}

void TfrmAdminBase::FillCombo() {
    const QSignalBlocker block(cmbDBName);
    cmbDBName->setCurrentIndex(toolkit::FillConnectionCombo(cmbDBName, OwnerForm()));
}

void TfrmAdminBase::cmbDBNameChange() {
    const TqzDBForm* before = OwnerForm();
    if (!m_tie.SwitchTo(cmbDBName, cmbDBName->currentIndex(), [this] { m_connection = OwnerForm(); }))
        ChangeOwnerSession();
    // The rows read from the database left no longer stand: a read of the new
    // one that fails would otherwise show them as its own.
    if (before && OwnerForm() != before)
        for (QTreeWidget* list : findChildren<QTreeWidget*>())
            list->clear();
    PrepareConnection();
    Reload();
}

void TfrmAdminBase::DBChange() {
    const QSignalBlocker block(cmbDBName);
    m_tie.Refill(cmbDBName, true, {});
}

void TfrmAdminBase::showEvent(QShowEvent* e) {
    TqzForm::showEvent(e);
    if (m_shown)
        return;
    m_shown = true;
    toolkit::WidenToolButtons(tolCmd, false);
}

void TfrmAdminBase::AttachList(TqzListView* list) {
    list->setMultiSelect(true);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setRootIsDecorated(false);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    if (m_member.contextMenu) {
        list->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(list, &QWidget::customContextMenuRequested, this,
                [this](const QPoint&) { mnuObject->popup(QCursor::pos()); });
    }
    if (m_member.listKeys)
        list->installEventFilter(this);
    connect(list, &QTreeWidget::itemSelectionChanged, this, [this] { UpdateOutputActions(); });
}

bool TfrmAdminBase::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        if (watched == txtFind && enter) {
            FindEntered();
            return true;
        }
        if (qobject_cast<TqzListView*>(watched) && m_member.listKeys) {
            QAction* a = enter ? OpenAction() : k->key() == Qt::Key_Delete ? DeleteAction() : nullptr;
            if (a) {
                if (a->isEnabled())
                    a->trigger();
                return true;
            }
        }
    }
    return TqzForm::eventFilter(watched, e);
}

void TfrmAdminBase::FindEntered() {
    if (m_member.find == TFindStyle::Enter) {
        Reload();
        return;
    }
    // A second Enter on the same text does not read the list again.
    const bool changed = txtFind->IsChanged();
    txtFind->Save();
    if (changed)
        Reload();
}

bool IsPrivilegeError(int oraCode) {
    // A view the user may not read is "missing" to it (ORA-00942); the others
    // name the right that is missing.
    switch (oraCode) {
    case db::ora::TableOrViewMissing:
    case db::ora::InsufficientPrivileges:
    case 1039:  // insufficient privileges on underlying objects of the view
    case 1720:  // grant option does not exist
        return true;
    default: return false;
    }
}

TShownRows::TShownRows(QTreeWidget* list) : m_list(list) {
    m_current = list->currentItem();
    m_selected = list->selectedItems();
    m_rows = list->invisibleRootItem()->takeChildren();
}

TShownRows::~TShownRows() {
    if (m_replaced)
        return;
    if (!m_list) {
        qDeleteAll(m_rows);
        return;
    }
    m_list->clear();
    m_list->addTopLevelItems(m_rows);
    if (m_current)
        m_list->setCurrentItem(m_current, 0, QItemSelectionModel::NoUpdate);
    for (QTreeWidgetItem* item : std::as_const(m_selected))
        item->setSelected(true);
}

void TShownRows::Replaced() {
    qDeleteAll(m_rows);
    m_rows.clear();
    m_replaced = true;
}

bool IsMissingRight(const db::EOracleError& e) {
    return !db::isLostConnection(e) && IsPrivilegeError(e.ErrorCode());
}

void TfrmAdminBase::GuardPrivilege(const std::function<void()>& read) {
    try {
        read();
    } catch (const db::EOracleError& e) {
        // A lost connection and every other error go on to the caller: the
        // connection window says the session is lost, once.
        if (!m_member.privilegeMessage || !IsMissingRight(e))
            throw;
        ShowMessageBox(tr("権限が不足している為、情報を表示する事が出来ません。"), mb::OK | mb::ICONWARNING);
    }
}

void TfrmAdminBase::FillList(const TListFill& fill) {
    platform::WaitCursor wait;
    QPointer<TfrmAdminBase> self(this);
    UpdateCaption();
    TqzListView* list = fill.list;
    // The rows shown stay until the new ones have been read: a read that fails
    // (a lost connection) puts them back. Those of another page do not: its
    // actions would take them for the kind of the page in view.
    const bool samePage = !fill.page || list->parentWidget() == fill.page;
    struct Shown {
        QList<QTreeWidgetItem*> rows;
        QStringList captions;
        QList<int> widths;
    } shown;
    for (int c = 0; c < list->columnCount(); ++c) {
        shown.captions << list->headerItem()->text(c);
        shown.widths << list->columnWidth(c);
    }
    list->setUpdatesEnabled(false);
    // All at once: one at a time, the view and the selection follow each row.
    shown.rows = list->invisibleRootItem()->takeChildren();
    list->clear();
    list->setColumnCount(0);
    list->setUpdatesEnabled(true);
    auto restore = [&] {
        if (!self || !samePage) {
            qDeleteAll(shown.rows);
            return;
        }
        list->clear();
        list->setHeaderLabels(shown.captions);
        for (int c = 0; c < shown.widths.size(); ++c)
            list->setColumnWidth(c, shown.widths[c]);
        list->addTopLevelItems(shown.rows);
        shown.rows.clear();
    };
    if (fill.page) {
        // The list may have been made on the page already; it goes into the
        // page's layout all the same.
        auto* layout = qobject_cast<QVBoxLayout*>(fill.page->layout());
        if (!layout) {
            layout = new QVBoxLayout(fill.page);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->setSpacing(0);
        }
        // The one find box goes with the page being filled, above its list.
        if (layout->indexOf(pnlFind) < 0)
            layout->insertWidget(0, pnlFind);
        if (layout->indexOf(list) < 0)
            layout->addWidget(list, 1);
    }
    pnlFind->setToolTip(fill.findHint);
    txtFind->setPlaceholderText(fill.findHint);
    setTabOrder(txtFind, list);
    QStringList captions;
    for (const TListColumn& c : fill.columns)
        captions << c.caption;
    list->setHeaderLabels(captions);
    for (int i = 0; i < fill.columns.size(); ++i) {
        list->setColumnWidth(i, fill.columns[i].width);
        list->setColumnAlignment(i, fill.columns[i].align);
    }
    app::SetStatus(connection::NavigatorLoopMessage(0, 0));
    const bool progress = G_Option.Progress;
    const QString find = txtFind->text().toUpper();
    const QIcon picture = fill.image >= 0 ? Picture(fill.image) : QIcon();
    db::Query query(OwnerForm() ? OwnerForm()->dbsMain() : nullptr);
    // Without Progress the rows go in together at the end: one update.
    QList<QTreeWidgetItem*> pending;
    auto flush = [&] {
        if (self)
            list->addTopLevelItems(pending);
        else
            qDeleteAll(pending);
        pending.clear();
    };
    try {
        GuardPrivilege([&] {
            query.SetSQL(fill.sql);
            query.Open();
            const int n = query.FieldCount();
            while (!query.Eof() && !IsEscapePressed() && self) {
                const QString caption = query.Fields(0).AsString();
                if (find.isEmpty() || caption.toUpper().contains(find)) {
                    QStringList cells;
                    cells.reserve(n);
                    cells << caption;
                    for (int c = 1; c < n; ++c)
                        cells << query.Fields(c).AsString();
                    auto* item = new toolkit::TListItem(cells);
                    if (!picture.isNull())
                        item->setIcon(0, picture);
                    if (progress) {
                        list->addTopLevelItem(item);
                        repaint();
                    } else {
                        pending << item;
                    }
                }
                query.Next();
            }
        });
    } catch (...) {
        qDeleteAll(pending);
        pending.clear();
        restore();
        query.Close();
        app::DefaultStatus();
        throw;
    }
    qDeleteAll(shown.rows);
    flush();
    query.Close();
    app::DefaultStatus();
    if (self)
        UpdateOutputActions();
}

bool TfrmAdminBase::SelectionLoop(TqzListView* list, bool scroll,
                                  const std::function<void(QTreeWidgetItem*)>& action) {
    QPointer<TfrmAdminBase> self(this);
    const int count = int(list->selectedItems().size());
    int number = 0;
    int index = list->ItemIndex();
    const app::TStatusScope back;
    while (index >= 0 && !IsEscapePressed()) {
        if (!self)
            return false;
        QTreeWidgetItem* item = list->Items(index);
        if (scroll)
            list->scrollToItem(item);
        app::SetStatus(connection::NavigatorLoopMessage(++number, count));
        action(item);
        if (!self)
            return false;
        item->setSelected(false);
        int next = -1;
        for (int i = index + 1; i < list->ItemCount() && next < 0; ++i)
            if (list->Items(i)->isSelected())
                next = i;
        index = next;
    }
    return static_cast<bool>(self);
}

QString TfrmAdminBase::OutputPrefix() const {
    return m_member.excelPrefixes.value(0);
}

QList<QTreeWidgetItem*> TfrmAdminBase::OutputRows(TqzListView* list) const {
    QList<QTreeWidgetItem*> rows;
    if (!list)
        return rows;
    for (int i = 0; i < list->ItemCount(); ++i)
        if (m_member.rows == TRowsOutput::All || list->Items(i)->isSelected())
            rows << list->Items(i);
    return rows;
}

void TfrmAdminBase::UpdateOutputActions() {
    TqzListView* list = OutputList();
    const bool any =
        list && m_member.rows != TRowsOutput::None &&
        (m_member.rows == TRowsOutput::All ? list->ItemCount() > 0 : !list->selectedItems().isEmpty());
    actOutputClipboard->setEnabled(any);
    actOutputExcel->setEnabled(any);
}

void TfrmAdminBase::actOutputClipboardExecute() {
    UpdateOutputActions();
    if (!actOutputClipboard->isEnabled())
        return;
    bool header = false, comma = false;
    if (!grid::AskPasteChoices(header, comma))
        return;
    TqzListView* list = OutputList();
    if (!list)
        return;
    platform::WaitCursor wait;
    app::SetStatus(connection::NavigatorLoopMessage(0, 0));
    const toolkit::TListRows rows = toolkit::ListRows(list, OutputRows(list));
    const QString text = toolkit::ListCopyText(rows, header, comma, loopMessage(list->ItemCount()));
    grid::FinishPaste(text);
}

void TfrmAdminBase::actOutputExcelExecute() {
    UpdateOutputActions();
    if (!actOutputExcel->isEnabled())
        return;
    TqzListView* list = OutputList();
    if (!list)
        return;
    const QString proposal = toolkit::ProposeExcelName(G_Option.ExcelDir, OutputPrefix(),
                                                       platform::now().date(), G_Option.ExcelExt);
    SaveListWorkbook([this, list] { return toolkit::ListRows(list, OutputRows(list)); }, proposal, QString());
}

void TfrmAdminBase::SaveListWorkbook(const std::function<toolkit::TListRows()>& rowsOf,
                                     const QString& proposal, const QString& startFolder) {
    toolkit::SaveListWorkbookAs(this, rowsOf, proposal, startFolder,
                                [](int count) { return toolkit::TRowStop(loopMessage(count)); });
}

}  // namespace qzo::admin
