#include "sql/sql_history_dialog.h"

#include "app/base_form.h"
#include "app/message_boxes.h"
#include "app/options.h"
#include "app/pane_size.h"
#include "app/qz_registry.h"
#include "app/startup.h"
#include "controls/memo.h"
#include "controls/tool_bar_row.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"
#include "sql/sql_history.h"

#include <QAction>
#include <QDateTime>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace qzo::app;
using namespace qzo::controls;

namespace qzo::sql {

namespace mb = qzo::platform::mb;

}  // namespace qzo::sql

namespace qzo::sql {

namespace {

const QString kLogKey = kQzRegKey + QStringLiteral("\\GUI\\SQLLOG");

int FirstColumnWidth(bool history) {
    TqzRegistry& reg = qzRegistry();
    int width = 160;
    if (reg.OpenKey(kQzRegKey +
                        (history ? QStringLiteral("\\GUI\\SQLLOGHIS") : QStringLiteral("\\GUI\\SQLLOGFAV")),
                    false)) {
        width = reg.GetInteger(QStringLiteral("INDEX1"), 160);
        reg.CloseKey();
    }
    return width;
}

QString OneLine(const QString& text) {
    return text.split(QLatin1Char('\n')).join(QLatin1Char(' '));
}

}  // namespace

QString TfrmSQLLog::ShowWindow(QWidget* owner) {
    TfrmSQLLog dialog(owner);
    if (owner) {
        const QPoint origin = owner->mapToGlobal(QPoint(0, 0));
        dialog.move(origin + QPoint(dialog.style()->pixelMetric(QStyle::PM_TitleBarHeight), 0));
    }
    TqzRegistry& reg = qzRegistry();
    if (reg.OpenKey(kLogKey, false)) {
        dialog.resize(FitDialogSize(&dialog, qzo::app::ReadWindowSize(reg, dialog.size())));
        reg.CloseKey();
    }
    dialog.pagSQLListChange();
    qzo::platform::execModal(&dialog);
    if (dialog.m_result.isEmpty())
        dialog.done(QDialog::Rejected);
    if (!(dialog.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)) && reg.OpenKey(kLogKey, true)) {
        try {
            reg.WriteInteger(QStringLiteral("Width"), dialog.width());
            reg.WriteInteger(QStringLiteral("Height"), dialog.height());
        } catch (...) {
            // the size is not worth a message
        }
        reg.CloseKey();
    }
    return dialog.m_result;
}

TfrmSQLLog::TfrmSQLLog(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("frmSQLLog"));
    setWindowTitle(tr("SQL 一覧"));
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    resize(640, 480);
    BuildComponents();
}

TfrmSQLLog::~TfrmSQLLog() = default;

void TfrmSQLLog::BuildComponents() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    tolCmd = new QToolBar(this);
    tolCmd->setObjectName(QStringLiteral("tolCmd"));
    tolCmd->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto button = [](QToolBar* bar, const char* name, const QString& text) {
        auto* b = new QToolButton(bar);
        b->setObjectName(QLatin1String(name));
        b->setText(text);
        b->setToolTip(text);
        bar->addWidget(b);
        return b;
    };
    btnSelect = button(tolCmd, "btnSelect", tr("選択(&S)"));
    btnRegist = button(tolCmd, "btnRegist", tr("登録(&R)"));
    btnDel = button(tolCmd, "btnDel", tr("削除(&D)"));
    btnExit = button(tolCmd, "btnExit", tr("終了(&X)"));
    tolOption = new QToolBar(this);
    tolOption->setObjectName(QStringLiteral("tolOption"));
    btnUp = button(tolOption, "btnUp", tr("上に移動"));
    btnDown = button(tolOption, "btnDown", tr("下に移動"));
    tolOption->addSeparator();
    btnFind = button(tolOption, "btnFind", tr("検索"));
    pnlFind = new QWidget(this);
    pnlFind->setObjectName(QStringLiteral("pnlFind"));
    auto* findLayout = new QHBoxLayout(pnlFind);
    findLayout->setContentsMargins(2, 0, 2, 0);
    txtFind = new QLineEdit(pnlFind);
    txtFind->setObjectName(QStringLiteral("txtFind"));
    findLayout->addWidget(txtFind);
    layout->addWidget(controls::BarRow(this, tolCmd, {tolOption, pnlFind}));

    pagSQLList = new QTabWidget(this);
    pagSQLList->setObjectName(QStringLiteral("pagSQLList"));
    tabSQLHistory = new QWidget;
    tabSQLHistory->setObjectName(QStringLiteral("tabSQLHistory"));
    new QVBoxLayout(tabSQLHistory);
    tabFavoriteSQL = new QWidget;
    tabFavoriteSQL->setObjectName(QStringLiteral("tabFavoriteSQL"));
    new QVBoxLayout(tabFavoriteSQL);
    pagSQLList->addTab(tabSQLHistory, tr("SQL履歴"));
    pagSQLList->addTab(tabFavoriteSQL, tr("お気に入りSQL"));
    layout->addWidget(pagSQLList, 1);

    spl1 = new QSplitter(Qt::Vertical, tabSQLHistory);
    spl1->setObjectName(QStringLiteral("spl1"));
    lstSQL = new QTreeWidget(spl1);
    lstSQL->setObjectName(QStringLiteral("lstSQL"));
    lstSQL->setRootIsDecorated(false);
    lstSQL->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstSQL->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstSQL->setContextMenuPolicy(Qt::CustomContextMenu);
    lstSQL->header()->setSectionsClickable(false);
    lstSQL->installEventFilter(this);
    txtSQL = new TqzMemo(spl1);
    txtSQL->setObjectName(QStringLiteral("txtSQL"));
    txtSQL->SetReadOnly(true);
    spl1->addWidget(lstSQL);
    spl1->addWidget(txtSQL);
    tabSQLHistory->layout()->addWidget(spl1);

    popSqlLogMenu = new QMenu(this);
    popSqlLogMenu->setObjectName(QStringLiteral("popSqlLogMenu"));
    mnuRename = popSqlLogMenu->addAction(tr("名前の変更(&M)"));
    mnuRename->setObjectName(QStringLiteral("mnuRename"));

    txtFind->installEventFilter(this);
    connect(txtFind, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (text != text.toUpper()) {
            const int pos = txtFind->cursorPosition();
            txtFind->setText(text.toUpper());
            txtFind->setCursorPosition(pos);
        }
    });
    auto guard = [](const std::function<void()>& fn) {
        try {
            fn();
        } catch (...) {
            qzo::platform::handleException(std::current_exception());
        }
    };
    connect(pagSQLList, &QTabWidget::currentChanged, this,
            [this, guard] { guard([this] { pagSQLListChange(); }); });
    connect(btnSelect, &QToolButton::clicked, this, [this] { btnSelectClick(); });
    connect(btnExit, &QToolButton::clicked, this, [this] { btnExitClick(); });
    connect(btnDel, &QToolButton::clicked, this, [this, guard] { guard([this] { btnDelClick(); }); });
    connect(btnRegist, &QToolButton::clicked, this, [this] { btnRegistClick(); });
    connect(btnUp, &QToolButton::clicked, this, [this] { MoveLine(-1); });
    connect(btnDown, &QToolButton::clicked, this, [this] { MoveLine(1); });
    connect(btnFind, &QToolButton::clicked, this, [this] { btnFindClick(); });
    connect(lstSQL, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (!m_filling) {
            ShowPreview();
            UpdateButtons();
        }
    });
    connect(lstSQL, &QTreeWidget::itemDoubleClicked, this, [this] { btnSelectClick(); });
    connect(lstSQL, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
        if (!m_filling && column == 0)
            ItemRenamed(item);
    });
    connect(lstSQL, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        mnuRename->setVisible(!HistoryPage());
        mnuRename->setEnabled(lstSQL->currentItem() && lstSQL->currentItem()->isSelected());
        popSqlLogMenu->popup(lstSQL->viewport()->mapToGlobal(pos));
    });
    connect(mnuRename, &QAction::triggered, this, [this] {
        if (QTreeWidgetItem* item = lstSQL->currentItem())
            lstSQL->editItem(item, 0);
    });
}

bool TfrmSQLLog::HistoryPage() const {
    return pagSQLList->currentWidget() == tabSQLHistory;
}

QStringList& TfrmSQLLog::ActiveList() const {
    return HistoryPage() ? G_SQLLogIndex : G_SQLLogFIndex;
}

QString TfrmSQLLog::EntryPath(int row) const {
    const QStringList& list = ActiveList();
    if (row < 0 || row >= list.size())
        return {};
    return HistoryFolder() + (HistoryPage() ? list.at(row) : FavoriteFile(list.at(row)));
}

void TfrmSQLLog::pagSQLListChange() {
    QWidget* page = pagSQLList->currentWidget();
    if (spl1->parentWidget() != page) {
        spl1->setParent(page);
        page->layout()->addWidget(spl1);
        spl1->show();
    }
    m_filling = true;
    lstSQL->clear();
    txtSQL->SetText(QString());
    m_seenLog = G_SQLLogIndex;
    m_seenFav = G_SQLLogFIndex;
    const bool history = HistoryPage();
    lstSQL->setEditTriggers(history ? QAbstractItemView::NoEditTriggers : QAbstractItemView::EditKeyPressed);
    lstSQL->setHeaderLabels({history ? tr("発行日時") : tr("SQL名"), tr("SQL文")});
    lstSQL->setColumnWidth(0, FirstColumnWidth(history));
    m_filling = false;
    SizeColumns();
    UpdateButtons();
    FillList();
}

void TfrmSQLLog::SizeColumns() {
    lstSQL->setColumnWidth(1, std::max(lstSQL->width() - lstSQL->columnWidth(0) - 21, 20));
}

void TfrmSQLLog::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    SizeColumns();
}

void TfrmSQLLog::FillList() {
    qzo::platform::WaitCursor wait;
    m_filling = true;
    const auto end = qScopeGuard([this] { m_filling = false; });
    const bool history = HistoryPage();
    const QStringList& list = ActiveList();
    for (int i = 0; i < list.size(); ++i) {
        const QString path = EntryPath(i);
        // A missing entry file shows as an empty row; the rest of the list still shows.
        bool ok = false;
        const QString text = ReadEntryFile(path, &ok);
        QString caption;
        if (history) {
            if (ok)
                caption = QFileInfo(path).lastModified().toString(G_Option.DateFormat + QLatin1Char(' ') +
                                                                  G_Option.TimeFormat);
        } else {
            caption = FavoriteName(list.at(i));
        }
        auto* item = new QTreeWidgetItem(lstSQL, {caption, OneLine(text)});
        if (!history)
            item->setFlags(item->flags() | Qt::ItemIsEditable);
    }
}

void TfrmSQLLog::ShowPreview() {
    txtSQL->SetText(QString());
    QTreeWidgetItem* item = lstSQL->currentItem();
    if (!item || !item->isSelected())
        return;
    txtSQL->SetText(ReadEntryFile(EntryPath(lstSQL->indexOfTopLevelItem(item))));
    txtSQL->SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
    txtSQL->SetRowCol(0, 0);
}

void TfrmSQLLog::UpdateButtons() {
    const bool items = lstSQL->topLevelItemCount() > 0;
    const bool selected = !lstSQL->selectedItems().isEmpty();
    btnSelect->setEnabled(items);
    btnDel->setEnabled(items);
    btnUp->setEnabled(items);
    btnDown->setEnabled(items && selected);
    btnRegist->setEnabled(items && selected && HistoryPage());
}

void TfrmSQLLog::btnSelectClick() {
    FIsSelect = true;
    if (!lstSQL->selectedItems().isEmpty())
        done(QDialog::Accepted);
}

void TfrmSQLLog::btnExitClick() {
    lstSQL->clearSelection();
    done(QDialog::Rejected);
}

void TfrmSQLLog::done(int r) {
    if (!FIsSelect) {
        lstSQL->clearSelection();
        m_filling = true;
        lstSQL->clear();
        m_filling = false;
    }
    int index = -1;
    if (QTreeWidgetItem* item = lstSQL->currentItem(); item && item->isSelected())
        index = lstSQL->indexOfTopLevelItem(item);
    else if (!lstSQL->selectedItems().isEmpty())
        index = lstSQL->indexOfTopLevelItem(lstSQL->selectedItems().first());
    m_result = (HistoryPage() ? QStringLiteral("H") : QStringLiteral("F")) + QString::number(index);
    FIsSelect = false;
    try {
        if (!G_Option.TempDir.trimmed().isEmpty())
            WriteChangedIndex(HistoryFolder(), QStringLiteral("SQLLOGF.IDX"), G_SQLLogFIndex, m_seenFav);
    } catch (...) {
        qzo::platform::handleException(std::current_exception());
    }
    QDialog::done(r);
}

void TfrmSQLLog::WriteActiveIndex() {
    if (G_Option.TempDir.trimmed().isEmpty())
        return;
    const QStringList before = ActiveList();
    WriteChangedIndex(HistoryFolder(),
                      HistoryPage() ? QStringLiteral("SQLLOG.IDX") : QStringLiteral("SQLLOGF.IDX"),
                      ActiveList(), HistoryPage() ? m_seenLog : m_seenFav);
    // Another instance's lines came in: the rows follow the list again.
    if (ActiveList() != before) {
        m_filling = true;
        lstSQL->clear();
        m_filling = false;
        FillList();
        UpdateButtons();
    }
}

void TfrmSQLLog::btnDelClick() {
    QStringList& list = ActiveList();
    m_filling = true;
    for (int i = lstSQL->topLevelItemCount() - 1; i >= 0; --i)
        if (lstSQL->topLevelItem(i)->isSelected()) {
            if (i < list.size())
                list.removeAt(i);
            delete lstSQL->takeTopLevelItem(i);
        }
    m_filling = false;
    txtSQL->SetText(QString());
    UpdateButtons();
    WriteActiveIndex();
}

void TfrmSQLLog::MoveLine(int delta) {
    const QList<QTreeWidgetItem*> selected = lstSQL->selectedItems();
    if (selected.size() > 1) {
        ShowMessageBox(tr("同時に複数行を移動する事は出来ません。１行だけ選択して下さい。"),
                       mb::OK | mb::ICONWARNING);
        return;
    }
    if (selected.size() != 1)
        return;
    const int from = lstSQL->indexOfTopLevelItem(selected.first());
    const int to = from + delta;
    QStringList& list = ActiveList();
    if (to < 0 || to >= lstSQL->topLevelItemCount() || to >= list.size())
        return;
    m_filling = true;
    list.swapItemsAt(from, to);
    QTreeWidgetItem* item = lstSQL->takeTopLevelItem(from);
    lstSQL->insertTopLevelItem(to, item);
    m_filling = false;
    lstSQL->setCurrentItem(item);
    item->setSelected(true);
}

void TfrmSQLLog::ItemRenamed(QTreeWidgetItem* item) {
    if (HistoryPage())
        return;
    const int row = lstSQL->indexOfTopLevelItem(item);
    if (row < 0 || row >= G_SQLLogFIndex.size())
        return;
    G_SQLLogFIndex[row] = FavoriteLine(FavoriteFile(G_SQLLogFIndex.at(row)), item->text(0));
    m_filling = true;
    item->setText(0, item->text(0).trimmed());
    m_filling = false;
}

void TfrmSQLLog::btnRegistClick() {
    if (!HistoryPage())
        return;
    try {
        for (int i = lstSQL->topLevelItemCount() - 1; i >= 0; --i)
            if (lstSQL->topLevelItem(i)->isSelected() && i < G_SQLLogIndex.size())
                RegisterFavorite(G_SQLLogFIndex, HistoryFolder(), G_SQLLogIndex.at(i));
    } catch (const std::exception&) {
        ShowMessageBox(tr("ファイルの書き込みに失敗しました。"), mb::OK | mb::ICONERROR);
        return;
    }
    ShowMessageBox(tr("お気に入りSQLに登録しました。"), mb::OK | mb::ICONINFORMATION);
}

void TfrmSQLLog::btnFindClick() {
    const QString find = txtFind->text().trimmed();
    if (find.isEmpty())
        return;
    const int count = lstSQL->topLevelItemCount();
    QTreeWidgetItem* current = lstSQL->currentItem();
    const int start = current && current->isSelected() ? lstSQL->indexOfTopLevelItem(current) + 1 : 0;
    for (int k = 0; k < count; ++k) {
        const int i = (start + k) % count;
        QTreeWidgetItem* item = lstSQL->topLevelItem(i);
        bool match = item->text(0).contains(find, Qt::CaseInsensitive);
        if (!match)
            for (const QString& line : ReadEntryFile(EntryPath(i)).split(QLatin1Char('\n')))
                if (line.contains(find, Qt::CaseInsensitive)) {
                    match = true;
                    break;
                }
        if (match) {
            lstSQL->clearSelection();
            lstSQL->setCurrentItem(item);
            item->setSelected(true);
            lstSQL->scrollToItem(item, QAbstractItemView::PositionAtTop);
            return;
        }
    }
    ShowMessageBox(tr("検索対象が見つかりませんでした。"), mb::OK | mb::ICONWARNING);
}

bool TfrmSQLLog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (watched == txtFind && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            btnFindClick();
            return true;
        }
        if (watched == lstSQL) {  // an open caption editor gets its keys itself
            if (key->key() == Qt::Key_F2) {
                if (!HistoryPage() && lstSQL->currentItem())
                    lstSQL->editItem(lstSQL->currentItem(), 0);
                return true;
            }
            if (key->matches(QKeySequence::SelectAll)) {
                lstSQL->selectAll();
                return true;
            }
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                btnSelectClick();
                return true;
            }
            if (key->key() == Qt::Key_Delete) {
                try {
                    btnDelClick();
                } catch (...) {
                    qzo::platform::handleException(std::current_exception());
                }
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace qzo::sql
