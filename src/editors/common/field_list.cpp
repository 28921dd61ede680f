#include "editors/common/field_list.h"

#include "app/base_form.h"
#include "app/pane_size.h"
#include "app/qz_registry.h"
#include "app/text_services.h"
#include "controls/input_controls.h"
#include "controls/list_search.h"
#include "db/connection.h"
#include "db/query.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace qzo::app;

namespace qzo::editors {

using qzo::controls::TqzListBox;
using qzo::controls::TqzStrEdit;

}  // namespace qzo::editors

namespace qzo::editors {

TFieldSplit SplitFields(const QStringList& columns, const QStringList& fieldList) {
    TFieldSplit split;
    for (const QString& column : columns) {
        bool chosen = fieldList.contains(column);
        if (!chosen) {
            try {
                chosen = fieldList.contains(QuoteName(column));
            } catch (const EInvalidName&) {
                chosen = false;
            }
        }
        (chosen ? split.selected : split.available) << column;
    }
    if (split.available.isEmpty()) {
        split.available = split.selected;
        split.selected.clear();
    }
    return split;
}

namespace {

const QString kLayoutKey = kQzRegKey + QStringLiteral("\\GUI\\FIELDLIST");

QToolButton* MakeToolButton(QToolBar* bar, const char* name, const QString& hint, int image) {
    auto* b = new QToolButton(bar);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(hint);
    b->setIcon(MainImage(image));
    bar->addWidget(b);
    return b;
}

QStringList Items(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

bool IsEnter(const QKeyEvent* k) {
    return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
}

}  // namespace

TfrmFieldList::TfrmFieldList(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmFieldList"));
    setWindowTitle(tr("項目一覧"));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    resize(484, 395);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    pnlTop = new QWidget(this);
    pnlTop->setObjectName(QStringLiteral("pnlTop"));
    pnlTop->setFixedHeight(28);
    auto* heading = new QLabel(tr(" 表示する項目"), pnlTop);
    heading->setObjectName(QStringLiteral("lblSelect"));
    heading->move(2, 6);
    lblAll = new QLabel(tr("選択可能な項目"), pnlTop);
    lblAll->setObjectName(QStringLiteral("lblAll"));
    auto makeFind = [this](const char* panel, const char* edit, const char* bar, const char* button,
                           const QString& hint, QWidget** pnl, TqzStrEdit** txt, QToolBar** tol,
                           QToolButton** btn) {
        *pnl = new QWidget(pnlTop);
        (*pnl)->setObjectName(QString::fromLatin1(panel));
        auto* h = new QHBoxLayout(*pnl);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(0);
        *txt = new TqzStrEdit(*pnl);
        (*txt)->setObjectName(QString::fromLatin1(edit));
        *tol = new QToolBar(*pnl);
        (*tol)->setObjectName(QString::fromLatin1(bar));
        *btn = MakeToolButton(*tol, button, hint, 23);
        h->addWidget(*txt, 1);
        h->addWidget(*tol);
        (*txt)->installEventFilter(this);
    };
    makeFind("pnlSFind", "txtSFind", "tolSFind", "btnSFind", tr("表示する項目を検索"), &pnlSFind, &txtSFind,
             &tolSFind, &btnSFind);
    makeFind("pnlAFind", "txtAFind", "tolAFind", "btnAFind", tr("選択可能な項目を検索"), &pnlAFind, &txtAFind,
             &tolAFind, &btnAFind);
    layout->addWidget(pnlTop);

    pnlSelectAll = new QWidget(this);
    pnlSelectAll->setObjectName(QStringLiteral("pnlSelectAll"));
    lstSelect = new TqzListBox(pnlSelectAll);
    lstSelect->setObjectName(QStringLiteral("lstSelect"));
    lstSelect->setMultiSelect(true);
    lstAll = new TqzListBox(pnlSelectAll);
    lstAll->setObjectName(QStringLiteral("lstAll"));
    lstAll->setMultiSelect(true);
    tolInsDel = new QToolBar(pnlSelectAll);
    tolInsDel->setObjectName(QStringLiteral("tolInsDel"));
    tolInsDel->setOrientation(Qt::Vertical);
    btnInsAll = MakeToolButton(tolInsDel, "btnInsAll", tr("全て追加"), 31);
    btnIns = MakeToolButton(tolInsDel, "btnIns", tr("追加"), 32);
    btnDel = MakeToolButton(tolInsDel, "btnDel", tr("削除"), 33);
    btnDelAll = MakeToolButton(tolInsDel, "btnDelAll", tr("全て削除"), 34);
    tolInsDel->adjustSize();
    layout->addWidget(pnlSelectAll, 1);
    pnlSelectAll->installEventFilter(this);
    lstAll->installEventFilter(this);
    lstSelect->installEventFilter(this);

    pnlBottom = new QWidget(this);
    pnlBottom->setObjectName(QStringLiteral("pnlBottom"));
    pnlBottom->setFixedHeight(34);
    btnSelect = new QPushButton(tr("選択(&S)"), pnlBottom);
    btnSelect->setObjectName(QStringLiteral("btnSelect"));
    btnExit = new QPushButton(tr("閉じる(&X)"), pnlBottom);
    btnExit->setObjectName(QStringLiteral("btnExit"));
    btnSelect->setAutoDefault(false);
    btnExit->setAutoDefault(false);
    layout->addWidget(pnlBottom);
    pnlBottom->installEventFilter(this);

    connect(btnSelect, &QPushButton::clicked, this, [this] { btnSelectClick(); });
    connect(btnExit, &QPushButton::clicked, this, [this] { btnExitClick(); });
    connect(btnInsAll, &QToolButton::clicked, this, [this] { btnInsAllClick(); });
    connect(btnIns, &QToolButton::clicked, this, [this] { btnInsClick(); });
    connect(btnDel, &QToolButton::clicked, this, [this] { btnDelClick(); });
    connect(btnDelAll, &QToolButton::clicked, this, [this] { btnDelAllClick(); });
    connect(btnSFind, &QToolButton::clicked, this, [this] { btnSFindClick(); });
    connect(btnAFind, &QToolButton::clicked, this, [this] { btnAFindClick(); });
    connect(lstAll, &QListWidget::itemDoubleClicked, this, [this] { btnInsClick(); });
    connect(lstSelect, &QListWidget::itemDoubleClicked, this, [this] { btnDelClick(); });
}

QStringList TfrmFieldList::SelectedNames() const {
    return Items(lstSelect);
}

QStringList TfrmFieldList::AvailableNames() const {
    return Items(lstAll);
}

void TfrmFieldList::MoveSelected(QListWidget* from, QListWidget* to) {
    for (int i = 0; i < from->count(); ++i)
        if (from->item(i)->isSelected())
            to->addItem(from->item(i)->text());
    for (int i = from->count() - 1; i >= 0; --i)
        if (from->item(i)->isSelected())
            delete from->takeItem(i);
}

void TfrmFieldList::MoveAll(QListWidget* from, QListWidget* to) {
    for (int i = 0; i < from->count(); ++i)
        to->addItem(from->item(i)->text());
    from->clear();
}

void TfrmFieldList::btnSelectClick() {
    done(1);
}

void TfrmFieldList::btnExitClick() {
    done(2);
}

void TfrmFieldList::btnInsAllClick() {
    MoveAll(lstAll, lstSelect);
}

void TfrmFieldList::btnInsClick() {
    MoveSelected(lstAll, lstSelect);
}

void TfrmFieldList::btnDelClick() {
    MoveSelected(lstSelect, lstAll);
}

void TfrmFieldList::btnDelAllClick() {
    MoveAll(lstSelect, lstAll);
}

void TfrmFieldList::btnSFindClick() {
    qzo::controls::FindInListBox(txtSFind, lstSelect);
}

void TfrmFieldList::btnAFindClick() {
    qzo::controls::FindInListBox(txtAFind, lstAll);
}

void TfrmFieldList::pnlSelectAllResize() {
    const int w = pnlSelectAll->width(), h = pnlSelectAll->height();
    const int listWidth = qMax(0, (w - 40) / 2);
    lstSelect->setGeometry(0, 0, listWidth, h);
    lstAll->setGeometry(w - listWidth, 0, listWidth, h);
    tolInsDel->move(w / 2 - 12, h / 2 - 48);
    lblAll->move(w - listWidth, 6);
    lblAll->adjustSize();
    pnlSFind->setGeometry(95, 2, qMax(0, listWidth - 95), 24);
    const int aLeft = lblAll->x() + lblAll->width() + 4;
    pnlAFind->setGeometry(aLeft, 2, qMax(0, w - aLeft), 24);
    const int centre = pnlBottom->width() / 2;
    btnExit->move(centre + 2, 4);
    btnSelect->move(centre - 4 - btnSelect->width(), 4);
}

bool TfrmFieldList::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::Resize && (watched == pnlSelectAll || watched == pnlBottom)) {
        pnlSelectAllResize();
        return false;
    }
    if (e->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, e);
    auto* k = static_cast<QKeyEvent*>(e);
    // Enter runs the search or the move and goes no further (it would move the
    // focus or close the dialog).
    if (watched == txtSFind && IsEnter(k)) {
        btnSFindClick();
        return true;
    }
    if (watched == txtAFind && IsEnter(k)) {
        btnAFindClick();
        return true;
    }
    if (watched == lstAll && IsEnter(k)) {
        btnInsClick();
        return true;
    }
    if (watched == lstSelect && k->key() == Qt::Key_Delete) {
        btnDelClick();
        return true;
    }
    return QDialog::eventFilter(watched, e);
}

void TfrmFieldList::LoadLayout() {
    TqzRegistry& reg = qzRegistry();
    if (!reg.OpenKey(kLayoutKey, false))
        return;
    int state = reg.GetInteger(QStringLiteral("WindowState"), 0);
    if (state == 1)  // never open minimised
        state = 0;
    if (state == 2) {
        setWindowState(Qt::WindowMaximized);
    } else {
        resize(qzo::app::ReadWindowSize(reg, size()));
    }
    reg.CloseKey();
}

void TfrmFieldList::SaveLayout() {
    TqzRegistry& reg = qzRegistry();
    if (!reg.OpenKey(kLayoutKey, true))
        return;
    try {
        const Qt::WindowStates s = windowState();
        const int state = (s & Qt::WindowMinimized) ? 1 : (s & Qt::WindowMaximized) ? 2 : 0;
        reg.WriteInteger(QStringLiteral("WindowState"), state);
        if (state == 0) {
            reg.WriteInteger(QStringLiteral("Width"), width());
            reg.WriteInteger(QStringLiteral("Height"), height());
        }
    } catch (...) {
        reg.CloseKey();
        throw;
    }
    reg.CloseKey();
}

void TfrmFieldList::ShowWindow(TqzDBForm* owner, const QString& schema, const QString& tableName,
                               QStringList& fieldList) {
    TfrmFieldList dialog(owner);
    dialog.setWindowFlag(Qt::Window, true);
    const QString database = owner && owner->dbsMain() ? owner->dbsMain()->Params().Database() : QString();
    dialog.setWindowTitle(tr("項目一覧 - %1.%2 @ %3").arg(schema, tableName, database));
    dialog.setWindowIcon(MainImage(12));
    if (owner) {
        const QPoint topLeft = owner->mapToGlobal(QPoint(0, 0));
        const int caption = dialog.style()->pixelMetric(QStyle::PM_TitleBarHeight);
        dialog.move(topLeft.x() + caption, topLeft.y());
    }

    QStringList columns;
    {
        qzo::platform::WaitCursor wait;
        qzo::db::Query q(owner ? owner->dbsMain() : nullptr);
        q.SetSQL(qzo::editors::kFieldListSQL);
        q.ParamByName(QStringLiteral("OWNER")).SetAsString(schema);
        q.ParamByName(QStringLiteral("NAME")).SetAsString(tableName);
        q.Open();
        for (; !q.Eof(); q.Next())
            columns << q.FieldByName(QStringLiteral("COLUMN_NAME")).AsString();
        q.Close();
    }
    const qzo::editors::TFieldSplit split = qzo::editors::SplitFields(columns, fieldList);
    dialog.lstSelect->addItems(split.selected);
    dialog.lstAll->addItems(split.available);

    dialog.LoadLayout();
    const int result = qzo::platform::execModal(&dialog);
    if (result == 1 && dialog.lstSelect->count() > 0)
        fieldList = dialog.SelectedNames();
    dialog.SaveLayout();
}

}  // namespace qzo::editors
