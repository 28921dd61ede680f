#include "transfer/exp_list.h"

#include "app/base_form.h"
#include "app/qz_registry.h"
#include "platform/dialogs.h"
#include "platform/window_messages.h"
#include "transfer/imp_window.h"
#include "transfer/impdp_params.h"

#include <QAction>
#include <QListWidget>
#include <QScopeGuard>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qzo::transfer {

namespace {
const QString kLayoutKey = kQzRegKey + QStringLiteral("\\GUI\\IMPLIST");
}  // namespace

TImpPick PickConversion(int mode, const QStringList& picked) {
    TImpPick pick;
    QStringList users;
    if (mode == imSchemas) {
        users = picked;
    } else if (mode == imTables) {
        for (const QString& entry : picked) {
            const qsizetype dot = entry.indexOf(QLatin1Char('.'));
            const QString user = entry.left(dot).trimmed();
            const QString table = entry.mid(dot + 1).trimmed();
            if (!pick.tables.contains(table, Qt::CaseInsensitive))
                pick.tables << table;
            if (!users.contains(user))
                users << user;
        }
    }
    for (const QString& user : users)
        pick.userEntries << MappingEntry(user, user.trimmed());
    return pick;
}

TfrmImpList::TfrmImpList(TfrmImp* owner) : QDialog(owner), m_owner(owner) {
    setObjectName(QStringLiteral("TfrmImpList"));
    setWindowTitle(QStringLiteral("インポート可能オブジェクト一覧"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowIcon(owner->windowIcon());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    tolCmd = new QToolBar(this);
    tolCmd->setObjectName(QStringLiteral("tolCmd"));
    tolCmd->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    const auto tool = [this](const char* name, const QString& caption, int image) {
        auto* a = new QAction(MainImage(image), caption, this);
        a->setObjectName(QString::fromLatin1(name));
        tolCmd->addAction(a);
        return a;
    };
    actSelect = tool("actSelect", QStringLiteral("選択(&S)"), 28);
    actRefresh = tool("actRefresh", QStringLiteral("最新(&R)"), 16);
    actExit = tool("actExit", QStringLiteral("終了(&X)"), 42);
    for (QToolButton* b : tolCmd->findChildren<QToolButton*>())
        b->setMinimumWidth(78);
    layout->addWidget(tolCmd);
    lstObject = new QListWidget(this);
    lstObject->setObjectName(QStringLiteral("lstObject"));
    lstObject->setSelectionMode(QAbstractItemView::ExtendedSelection);
    layout->addWidget(lstObject, 1);
    connect(actSelect, &QAction::triggered, this, &QDialog::accept);
    connect(lstObject, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(actRefresh, &QAction::triggered, this,
            [this] { platform::postWindowMessage(this, platform::WM_RELOAD); });
    connect(actExit, &QAction::triggered, this, &QDialog::reject);

    // At the import window's client area, one caption height to the right.
    move(owner->mapToGlobal(QPoint(style()->pixelMetric(QStyle::PM_TitleBarHeight), 0)));
    TqzRegistry& reg = qzRegistry();
    if (reg.OpenKey(kLayoutKey, false)) {
        resize(reg.GetInteger(QStringLiteral("Width"), width()),
               reg.GetInteger(QStringLiteral("Height"), height()));
        reg.CloseKey();
    }
    FillList();
}

void TfrmImpList::FillList() {
    lstObject->clear();
    const int mode = m_owner->rdoMode->ItemIndex();
    if (mode == imSchemas)
        lstObject->addItems(m_owner->UserList());
    else if (mode == imTables)
        lstObject->addItems(m_owner->TableList());
}

bool TfrmImpList::event(QEvent* e) {
    if (platform::WindowMessage::messageOf(e) != platform::WM_RELOAD)
        return QDialog::event(e);
    // The scan throws before it empties anything when the file cannot be
    // opened: the list keeps its entries.
    m_owner->ReadData();
    FillList();
    return true;
}

void TfrmImpList::Apply() {
    const int mode = m_owner->rdoMode->ItemIndex();
    if (mode != imSchemas && mode != imTables)
        return;
    QStringList picked;
    for (int i = 0; i < lstObject->count(); ++i)
        if (lstObject->item(i)->isSelected())
            picked << lstObject->item(i)->text();
    const TImpPick pick = PickConversion(mode, picked);
    m_owner->lstUser->clear();
    m_owner->lstUser->addItems(pick.userEntries);
    if (mode == imTables) {
        m_owner->lstTable->clear();
        m_owner->lstTable->addItems(pick.tables);
    }
}

void TfrmImpList::ShowWindow(TfrmImp* owner) {
    TfrmImpList list(owner);
    const auto saveLayout = qScopeGuard([&list] {
        if (list.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))
            return;
        TqzRegistry& reg = qzRegistry();
        if (reg.OpenKey(kLayoutKey, true)) {
            reg.WriteInteger(QStringLiteral("Width"), list.width());
            reg.WriteInteger(QStringLiteral("Height"), list.height());
            reg.CloseKey();
        }
    });
    if (platform::execModal(&list) == QDialog::Accepted)
        list.Apply();
}

}  // namespace qzo::transfer
