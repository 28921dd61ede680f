#include "scheduler/two_list_chooser.h"

#include "controls/input_controls.h"
#include "controls/list_search.h"
#include "controls/list_view.h"
#include "editors/common/editor_kit.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qzo::scheduler {

using qzo::controls::TqzListView;
using qzo::controls::TqzStrEdit;

}  // namespace qzo::scheduler

namespace qzo::scheduler {

namespace {

TqzListView* MakeList(QWidget* parent, const char* name) {
    auto* list = new TqzListView(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setMultiSelect(true);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    return list;
}

QToolButton* MakeImageButton(QWidget* parent, const char* name, const QString& hint, int image) {
    QToolButton* b = qzo::editors::MakeButton(parent, name, hint, image);
    b->setProperty("ImageIndex", image);
    b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    return b;
}

// A panel with a title, a list and a find box with its button under it.
QWidget* ListPanel(QWidget* parent, const char* name, const QString& title, QLabel*& label, TqzListView* list,
                   TqzStrEdit*& find, QToolButton*& button, const char* findName, const char* buttonName) {
    auto* panel = new QWidget(parent);
    panel->setObjectName(QString::fromLatin1(name));
    auto* v = new QVBoxLayout(panel);
    v->setContentsMargins(0, 0, 0, 0);
    label = new QLabel(title, panel);
    v->addWidget(label);
    list->setParent(panel);
    v->addWidget(list, 1);
    if (findName) {
        auto* findRow = new QHBoxLayout;
        find = new TqzStrEdit(panel);
        find->setObjectName(QString::fromLatin1(findName));
        button =
            MakeImageButton(panel, buttonName,
                            QCoreApplication::translate("qzo::scheduler", "選択可能オブジェクトを検索"), 23);
        findRow->addWidget(find, 1);
        findRow->addWidget(button);
        v->addLayout(findRow);
    }
    return panel;
}

}  // namespace

TTwoListChooser::TTwoListChooser(const TChooserSetup& setup, QWidget* parent)
    : QWidget(parent), m_setup(setup) {
    setObjectName(QStringLiteral("pnlDetails"));
    m_row = new QHBoxLayout(this);
    m_row->setContentsMargins(0, 0, 0, 0);

    lstAll = MakeList(this, "lstAll");
    lstSelect = MakeList(this, "lstSelect");
    pnlAll = ListPanel(this, "pnlAll", setup.allTitle, lblAll, lstAll, txtAllFind, btnAllFind,
                       setup.allFindName, setup.allFindButtonName);
    pnlInsDel = new QWidget(this);
    pnlInsDel->setObjectName(QStringLiteral("pnlInsDel"));
    auto* insDel = new QVBoxLayout(pnlInsDel);
    insDel->setContentsMargins(2, 0, 2, 0);
    tolInsDel = new QToolBar(pnlInsDel);
    tolInsDel->setObjectName(QStringLiteral("tolInsDel"));
    tolInsDel->setOrientation(Qt::Vertical);
    btnInsAll = MakeImageButton(tolInsDel, "btnInsAll", tr("全て追加"), setup.images[0]);
    btnIns = MakeImageButton(tolInsDel, "btnIns", tr("追加"), setup.images[1]);
    btnDel = MakeImageButton(tolInsDel, "btnDel", tr("削除"), setup.images[2]);
    btnDelAll = MakeImageButton(tolInsDel, "btnDelAll", tr("全て削除"), setup.images[3]);
    for (QToolButton* b : {btnInsAll, btnIns, btnDel, btnDelAll})
        tolInsDel->addWidget(b);
    insDel->addStretch(1);
    insDel->addWidget(tolInsDel);
    insDel->addStretch(1);
    pnlSelect = ListPanel(this, "pnlSelect", setup.selectTitle, lblSelect, lstSelect, txtSelFind, btnSelFind,
                          setup.selectFind ? "txtSelFind" : nullptr, "btnSelFind");
    m_row->addWidget(pnlAll);
    m_row->addWidget(pnlInsDel);
    m_row->addWidget(pnlSelect, 1);

    connect(btnInsAll, &QToolButton::clicked, this, [this] { btnInsAllClick(); });
    connect(btnIns, &QToolButton::clicked, this, [this] { btnInsClick(); });
    connect(btnDel, &QToolButton::clicked, this, [this] { btnDelClick(); });
    connect(btnDelAll, &QToolButton::clicked, this, [this] { btnDelAllClick(); });
    connect(lstAll, &QTreeWidget::itemDoubleClicked, this, [this] { btnInsClick(); });
    connect(lstSelect, &QTreeWidget::itemDoubleClicked, this, [this] { btnDelClick(); });
    connect(btnAllFind, &QToolButton::clicked, this,
            [this] { qzo::controls::FindInListView(txtAllFind, lstAll); });
    if (btnSelFind)
        connect(btnSelFind, &QToolButton::clicked, this,
                [this] { qzo::controls::FindInListView(txtSelFind, lstSelect); });
    for (QObject* o : {static_cast<QObject*>(lstAll), static_cast<QObject*>(lstSelect),
                       static_cast<QObject*>(txtAllFind), static_cast<QObject*>(txtSelFind)})
        if (o)
            o->installEventFilter(this);
}

bool TTwoListChooser::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, e);
    const int key = static_cast<QKeyEvent*>(e)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (watched == lstAll && enter) {
        btnInsClick();
        return true;
    }
    if (watched == lstSelect && key == Qt::Key_Delete) {
        btnDelClick();
        return true;
    }
    // The find boxes consume Enter: it finds, and goes no further.
    if (watched == txtAllFind && enter) {
        qzo::controls::FindInListView(txtAllFind, lstAll);
        return true;
    }
    if (watched == txtSelFind && txtSelFind && enter) {
        qzo::controls::FindInListView(txtSelFind, lstSelect);
        return true;
    }
    return QWidget::eventFilter(watched, e);
}

void TTwoListChooser::Move(TqzListView* from, TqzListView* to, bool all) {
    from->setUpdatesEnabled(false);
    to->setUpdatesEnabled(false);
    for (int i = from->ItemCount() - 1; i >= 0; --i) {
        QTreeWidgetItem* item = from->Items(i);
        if (!all && !item->isSelected())
            continue;
        to->AddItem(item->text(0));
        delete from->takeTopLevelItem(i);
    }
    to->Sort();
    from->setUpdatesEnabled(true);
    to->setUpdatesEnabled(true);
}

void TTwoListChooser::btnInsAllClick() {
    if (m_setup.copy) {
        for (int i = 0; i < lstAll->ItemCount(); ++i)
            if (OnCopy)
                OnCopy(lstAll->Items(i));
    } else {
        Move(lstAll, lstSelect, true);
    }
    emit changed();
}

void TTwoListChooser::btnInsClick() {
    if (m_setup.copy) {
        for (int i = 0; i < lstAll->ItemCount(); ++i)
            if (lstAll->Items(i)->isSelected() && OnCopy)
                OnCopy(lstAll->Items(i));
    } else {
        Move(lstAll, lstSelect, false);
    }
    emit changed();
}

void TTwoListChooser::btnDelClick() {
    if (m_setup.copy) {
        for (int i = lstSelect->ItemCount() - 1; i >= 0; --i)
            if (lstSelect->Items(i)->isSelected())
                delete lstSelect->takeTopLevelItem(i);
    } else {
        Move(lstSelect, lstAll, false);
    }
    emit changed();
}

void TTwoListChooser::btnDelAllClick() {
    if (m_setup.copy)
        lstSelect->clear();
    else
        Move(lstSelect, lstAll, true);
    emit changed();
}

void TTwoListChooser::SetCandidates(const QStringList& names) {
    lstAll->setUpdatesEnabled(false);
    lstSelect->setUpdatesEnabled(false);
    lstAll->clear();
    lstSelect->clear();
    for (const QString& name : names)
        lstAll->AddItem(name);
    lstAll->setUpdatesEnabled(true);
    lstSelect->setUpdatesEnabled(true);
}

void TTwoListChooser::Preselect(const QStringList& names) {
    for (const QString& name : names) {
        lstSelect->AddItem(name);
        for (int i = 0; i < lstAll->ItemCount(); ++i)
            if (lstAll->Items(i)->text(0) == name) {
                delete lstAll->takeTopLevelItem(i);
                break;
            }
    }
}

QStringList TTwoListChooser::Chosen() const {
    QStringList names;
    for (int i = 0; i < lstSelect->ItemCount(); ++i)
        names << lstSelect->Items(i)->text(0);
    return names;
}

void TTwoListChooser::pnlDetailsResize() {
    int others = pnlInsDel->width();
    // The host's controls after the chosen list (the group's reorder buttons).
    for (int i = 0; i < m_row->count(); ++i) {
        QWidget* w = m_row->itemAt(i)->widget();
        if (w && w != pnlAll && w != pnlInsDel && w != pnlSelect && !w->isHidden())
            others += w->width();
    }
    pnlAll->setFixedWidth(std::max(0, (width() - others) / 2));
}

void TTwoListChooser::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    pnlDetailsResize();
}

}  // namespace qzo::scheduler
