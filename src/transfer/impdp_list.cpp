#include "transfer/impdp_list.h"

#include "app/base_form.h"
#include "app/qz_registry.h"
#include "platform/dialogs.h"
#include "platform/window_messages.h"
#include "transfer/impdp_params.h"
#include "transfer/impdp_window.h"

#include <QAction>
#include <QListWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qzo::transfer {

namespace {
const QString kLayoutKey = kQzRegKey + QStringLiteral("\\GUI\\IMPDPLIST");
}  // namespace

TfrmImpdpList::TfrmImpdpList(TfrmImpdp* owner) : QDialog(owner), m_owner(owner) {
    setObjectName(QStringLiteral("TfrmImpdpList"));
    setWindowTitle(QStringLiteral("インポート可能オブジェクト一覧"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowIcon(owner->windowIcon());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    tolCmd = new QToolBar(this);
    tolCmd->setObjectName(QStringLiteral("tolCmd"));
    tolCmd->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    auto action = [this](const char* name, const QString& caption, int image) {
        auto* a = new QAction(MainImage(image), caption, this);
        a->setObjectName(QString::fromLatin1(name));
        tolCmd->addAction(a);
        return a;
    };
    actSelect = action("actSelect", QStringLiteral("選択(&S)"), 28);
    actRefresh = action("actRefresh", QStringLiteral("最新(&R)"), 16);
    actExit = action("actExit", QStringLiteral("終了(&X)"), 42);
    for (QToolButton* b : tolCmd->findChildren<QToolButton*>())
        b->setMinimumWidth(78);
    layout->addWidget(tolCmd);
    lstObject = new QListWidget(this);
    lstObject->setObjectName(QStringLiteral("lstObject"));
    lstObject->setSelectionMode(QAbstractItemView::ExtendedSelection);
    layout->addWidget(lstObject, 1);
    connect(actSelect, &QAction::triggered, this, &QDialog::accept);
    connect(lstObject, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(actRefresh, &QAction::triggered, this, [this] { actRefreshExecute(); });
    connect(actExit, &QAction::triggered, this, &QDialog::reject);

    // At the import window's client area, one caption height to the right.
    const int caption = style()->pixelMetric(QStyle::PM_TitleBarHeight);
    move(owner->mapToGlobal(QPoint(caption, 0)));
    TqzRegistry& reg = qzRegistry();
    if (reg.OpenKey(kLayoutKey, false)) {
        resize(reg.GetInteger(QStringLiteral("Width"), width()),
               reg.GetInteger(QStringLiteral("Height"), height()));
        reg.CloseKey();
    }
    FillList();
}

void TfrmImpdpList::FillList() {
    lstObject->clear();
    const int mode = m_owner->rdoMode->ItemIndex();
    if (mode == imSchemas)
        lstObject->addItems(m_owner->Listing().users);
    else if (mode == imTables)
        lstObject->addItems(m_owner->Listing().tables);
}

void TfrmImpdpList::actRefreshExecute() {
    if (!m_owner->AskForListing())
        return;
    platform::postWindowMessage(this, platform::WM_RELOAD);
}

bool TfrmImpdpList::event(QEvent* e) {
    if (platform::WindowMessage::messageOf(e) == platform::WM_RELOAD) {
        m_owner->ReadData();
        FillList();
        return true;
    }
    return QDialog::event(e);
}

void TfrmImpdpList::Apply() {
    QStringList picked;
    for (int i = 0; i < lstObject->count(); ++i)
        if (lstObject->item(i)->isSelected())
            picked << lstObject->item(i)->text();
    const int mode = m_owner->rdoMode->ItemIndex();
    QStringList owners;
    if (mode == imSchemas) {
        owners = picked;
    } else if (mode == imTables) {
        m_owner->lstTable->clear();
        for (const QString& entry : picked) {
            const qsizetype dot = entry.indexOf(QLatin1Char('.'));
            const QString owner = entry.left(dot).trimmed();
            const QString table = entry.mid(dot + 1).trimmed();
            if (m_owner->lstTable->findItems(table, Qt::MatchExactly).isEmpty())
                m_owner->lstTable->addItem(table);
            if (!owners.contains(owner))
                owners << owner;
        }
    } else {
        return;
    }
    m_owner->lstUser->clear();
    for (const QString& owner : owners)
        m_owner->lstUser->addItem(MappingEntry(owner, owner.trimmed()));
}

void TfrmImpdpList::ShowWindow(TfrmImpdp* owner) {
    TfrmImpdpList list(owner);
    const bool picked = platform::execModal(&list) == QDialog::Accepted;
    if (picked)
        list.Apply();
    if (!(list.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))) {
        TqzRegistry& reg = qzRegistry();
        if (reg.OpenKey(kLayoutKey, true)) {
            reg.WriteInteger(QStringLiteral("Width"), list.width());
            reg.WriteInteger(QStringLiteral("Height"), list.height());
            reg.CloseKey();
        }
    }
}

}  // namespace qzo::transfer
