#include "transfer/select_panel.h"

#include "app/base_form.h"
#include "controls/input_controls.h"
#include "controls/list_search.h"
#include "controls/list_view.h"
#include "db/query.h"
#include "db/query_closer.h"
#include "platform/wait_cursor.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QScopeGuard>
#include <QToolButton>

namespace qzo::transfer {

using controls::TqzListView;

namespace {
constexpr int kCaptionHeight = 24;
constexpr int kButtonSize = 24;
}  // namespace

TfraSelect::TfraSelect(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("pnlSelect2"));
    auto list = [this](const char* name) {
        auto* l = new TqzListView(this);
        l->setObjectName(QString::fromLatin1(name));
        l->setMultiSelect(true);
        l->setSelectionBehavior(QAbstractItemView::SelectRows);
        l->setRootIsDecorated(false);
        l->setEditTriggers(QAbstractItemView::NoEditTriggers);
        l->setHeaderLabels({tr("所有者"), tr("オブジェクト名")});
        l->installEventFilter(this);
        return l;
    };
    lstAll = list("lstAll");
    lstSelect = list("lstSelect");
    lblAll = new QLabel(tr("選択可能オブジェクト"), this);
    lblAll->setObjectName(QStringLiteral("lblAll"));
    lblSelect = new QLabel(tr("対象オブジェクト"), this);
    lblSelect->setObjectName(QStringLiteral("lblSelect"));
    txtFind = new controls::TqzStrEdit(this);
    txtFind->setObjectName(QStringLiteral("txtFind"));
    txtFind->installEventFilter(this);
    btnFind = new QToolButton(this);
    btnFind->setObjectName(QStringLiteral("btnFind"));
    btnFind->setToolTip(tr("選択可能オブジェクトを検索"));
    btnFind->setText(tr("検索"));

    // Square buttons between the lists: the main image list's arrows, the
    // caption as the hint (the text itself does not fit).
    auto button = [this](const char* name, const QString& caption, int image) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(caption);
        b->setAccessibleName(caption);
        const QIcon icon = qzo::app::MainImage(image);
        if (icon.isNull())
            b->setText(caption);
        else
            b->setIcon(icon);
        return b;
    };
    btnAddAll = button("btnAddAll", tr("全て追加"), 31);
    btnAdd = button("btnAdd", tr("追加"), 32);
    btnDel = button("btnDel", tr("削除"), 33);
    btnDelAll = button("btnDelAll", tr("全て削除"), 34);
    connect(btnAddAll, &QToolButton::clicked, this, [this] { btnAddAllClick(); });
    connect(btnAdd, &QToolButton::clicked, this, [this] { btnAddClick(); });
    connect(btnDel, &QToolButton::clicked, this, [this] { btnDelClick(); });
    connect(btnDelAll, &QToolButton::clicked, this, [this] { btnDelAllClick(); });
    connect(btnFind, &QToolButton::clicked, this, [this] { btnFindClick(); });
    connect(lstAll, &QTreeWidget::itemDoubleClicked, this, [this] { btnAddClick(); });
    connect(lstSelect, &QTreeWidget::itemDoubleClicked, this, [this] { btnDelClick(); });
    SetTwoColumns(false);
}

void TfraSelect::SetTwoColumns(bool on) {
    m_twoColumns = on;
    for (TqzListView* l : {lstAll, lstSelect})
        l->setColumnHidden(1, !on);
    pnlSelect2Resize();
}

void TfraSelect::Clear() {
    lstAll->clear();
    lstSelect->clear();
}

void TfraSelect::Refill(qzo::db::Connection* connection, const QString& sql, bool twoColumns) {
    platform::WaitCursor wait;
    lstAll->setUpdatesEnabled(false);
    lstSelect->setUpdatesEnabled(false);
    const auto unlock = qScopeGuard([this] {
        lstAll->setUpdatesEnabled(true);
        lstSelect->setUpdatesEnabled(true);
    });
    Clear();
    SetTwoColumns(twoColumns);
    if (sql.isEmpty() || !connection)
        return;
    db::Query q(connection);
    db::QueryCloser closer(q);
    q.SetSQL(sql);
    q.Open();
    for (; !q.Eof(); q.Next())
        lstAll->AddItem(q.Fields(0).AsString(), {twoColumns ? q.Fields(1).AsString() : QString()});
    SortList(lstAll);
}

void TfraSelect::Move(TqzListView* from, TqzListView* to, bool all) {
    to->setUpdatesEnabled(false);
    for (int i = 0; i < from->ItemCount();) {
        if (all || from->Items(i)->isSelected()) {
            QTreeWidgetItem* item = from->takeTopLevelItem(i);
            item->setSelected(false);
            to->addTopLevelItem(item);
        } else {
            ++i;
        }
    }
    SortList(to);
    to->setUpdatesEnabled(true);
}

void TfraSelect::SortList(TqzListView* list) {
    // By the caption, and the table name among one owner's tables.
    QList<QTreeWidgetItem*> items;
    while (list->ItemCount() > 0)
        items << list->takeTopLevelItem(0);
    std::stable_sort(items.begin(), items.end(), [](QTreeWidgetItem* x, QTreeWidgetItem* y) {
        const int byCaption = QString::localeAwareCompare(x->text(0), y->text(0));
        return byCaption != 0 ? byCaption < 0 : QString::localeAwareCompare(x->text(1), y->text(1)) < 0;
    });
    list->addTopLevelItems(items);
}

void TfraSelect::btnAddAllClick() {
    Move(lstAll, lstSelect, true);
}
void TfraSelect::btnAddClick() {
    Move(lstAll, lstSelect, false);
}
void TfraSelect::btnDelClick() {
    Move(lstSelect, lstAll, false);
}
void TfraSelect::btnDelAllClick() {
    Move(lstSelect, lstAll, true);
}
void TfraSelect::btnFindClick() {
    controls::FindInListView(txtFind, lstAll);
}

bool TfraSelect::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if (watched == txtFind && enter) {
            btnFindClick();
            return true;  // the focus stays in the find box
        }
        if (watched == lstAll && enter) {
            btnAddClick();
            return true;
        }
        if (watched == lstSelect && key == Qt::Key_Delete) {
            btnDelClick();
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

void TfraSelect::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    pnlSelect2Resize();
}

void TfraSelect::SizeColumns(TqzListView* list) {
    const int width = list->width();
    if (m_twoColumns) {
        list->setColumnWidth(0, 120);
        list->setColumnWidth(1, std::max(20, width - 120 - 25));
    } else {
        list->setColumnWidth(0, std::max(20, width - 25));
    }
}

void TfraSelect::pnlSelect2Resize() {
    const int w = width();
    const int h = height();
    // The caption row is as tall as the find box needs, 24 pixels at least.
    const int findHeight = std::max(kCaptionHeight - 2, txtFind->minimumSizeHint().height());
    const int captionHeight = findHeight + 2;
    const int listWidth = std::max(0, (w - 40) / 2);
    const int listHeight = std::max(0, h - captionHeight);
    lstAll->setGeometry(0, captionHeight, listWidth, listHeight);
    lstSelect->setGeometry(w - listWidth, captionHeight, listWidth, listHeight);
    const int captionWidth = lblAll->sizeHint().width() + 4;
    lblAll->setGeometry(0, 0, captionWidth, captionHeight);
    const int findButtonWidth = std::max(kButtonSize, btnFind->sizeHint().width());
    const int findWidth = std::max(0, listWidth - captionWidth - findButtonWidth);
    txtFind->setGeometry(captionWidth, 0, findWidth, findHeight);
    btnFind->setGeometry(captionWidth + findWidth, 0, findButtonWidth, findHeight);
    lblSelect->setGeometry(w - listWidth, 0, listWidth, captionHeight);
    const int left = w / 2 - 12;
    const int top = h / 2 - 48;
    int i = 0;
    for (QToolButton* b : {btnAddAll, btnAdd, btnDel, btnDelAll})
        b->setGeometry(left, top + kButtonSize * i++, kButtonSize, kButtonSize);
    SizeColumns(lstAll);
    SizeColumns(lstSelect);
}

}  // namespace qzo::transfer
