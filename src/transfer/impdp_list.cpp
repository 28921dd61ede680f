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

using namespace qzo::app;

namespace qzo::transfer {

namespace {
const QString kLayoutKey = kQzRegKey + QStringLiteral("\\GUI\\IMPDPLIST");
}  // namespace

TfrmImpdpList::TfrmImpdpList(TfrmImpdp* owner)
    : TfrmPickList(owner, QStringLiteral("TfrmImpdpList"), kLayoutKey), m_owner(owner) {
    connect(actRefresh, &QAction::triggered, this, [this] { actRefreshExecute(); });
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
    const QStringList picked = Picked();
    const int mode = m_owner->rdoMode->ItemIndex();
    QStringList owners;
    if (mode == imSchemas) {
        owners = picked;
    } else if (mode == imTables) {
        m_owner->lstTable->clear();
        for (const QString& entry : picked) {
            // The table keeps its owner: a bare name would be looked for in the
            // importing user's own schema.
            const qsizetype dot = entry.indexOf(QLatin1Char('.'));
            const QString owner = entry.left(dot).trimmed();
            const QString table = owner + QLatin1Char('.') + entry.mid(dot + 1).trimmed();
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
    list.SaveLayout();
}

}  // namespace qzo::transfer
