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

using namespace qzo::app;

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
            if (!pick.tables.contains(table))
                pick.tables << table;
            if (!users.contains(user))
                users << user;
        }
    }
    for (const QString& user : users)
        pick.userEntries << MappingEntry(user, user.trimmed());
    return pick;
}

TfrmImpList::TfrmImpList(TfrmImp* owner)
    : TfrmPickList(owner, QStringLiteral("TfrmImpList"), kLayoutKey), m_owner(owner) {
    connect(actRefresh, &QAction::triggered, this,
            [this] { platform::postWindowMessage(this, platform::WM_RELOAD); });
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
    const TImpPick pick = PickConversion(mode, Picked());
    m_owner->lstUser->clear();
    m_owner->lstUser->addItems(pick.userEntries);
    if (mode == imTables) {
        m_owner->lstTable->clear();
        m_owner->lstTable->addItems(pick.tables);
    }
}

void TfrmImpList::ShowWindow(TfrmImp* owner) {
    TfrmImpList list(owner);
    const auto saveLayout = qScopeGuard([&list] { list.SaveLayout(); });
    if (platform::execModal(&list) == QDialog::Accepted)
        list.Apply();
}

}  // namespace qzo::transfer
