#include "transfer/transfer_registration.h"

#include "app/catalog.h"
#include "app/message_boxes.h"
#include "app/services.h"
#include "connection/object_window.h"
#include "db/connection.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "transfer/expdp_window.h"
#include "transfer/impdp_window.h"

namespace {

// Data Pump works through directory objects: without the right to read them
// nothing of its windows would work.
bool directoryRights(TfrmObject* form) {
    if (form->chkDirObjGrant())
        return true;
    ShowMessageBox(QStringLiteral("権限不足により機能を利用できません。"),
                   qzo::platform::mb::OK | qzo::platform::mb::ICONWARNING);
    return false;
}

void showExpdp(TqzDBForm* cw, int mode, const QString& items) {
    try {
        qzo::transfer::TfrmExpdp::ShowWindow(cw, mode, items);
    } catch (const qzo::platform::EAbort&) {
        // the window for this connection was open and has been brought up
    }
}

}  // namespace

void RegisterTransfer() {
    using namespace qzo::app;
    Catalog& c = catalog();

    // The classic export window comes with its own item; until then the hand-off
    // says it is not built.
    c.Provide<SvcShowExport>([](TqzDBForm* cw, bool dataPump, int mode, const QString& items) {
        if (!dataPump)
            throw ENotBuilt(QStringLiteral("TfrmExp"));
        showExpdp(cw, mode, items);
    });

    TCommand exportDp = c.Command(QStringLiteral("actAdminExportdp"));
    exportDp.helpTopic = qzo::transfer::kExpdpHelpTopic;
    exportDp.enabled = [](TqzDBForm* cw) { return cw != nullptr; };
    exportDp.run = [](TqzDBForm* cw) {
        auto* form = qobject_cast<TfrmObject*>(cw);
        if (!form)
            return;
        if (!directoryRights(form))
            return;
        showExpdp(form, qzo::transfer::emSchemas,
                  form->dbsMain() ? form->dbsMain()->Params().Values(QStringLiteral("User_Name"))
                                  : QString());
    };
    c.AddCommand(std::move(exportDp));

    TCommand importDp = c.Command(QStringLiteral("actAdminImportdp"));
    importDp.helpTopic = qzo::transfer::kImpdpHelpTopic;
    importDp.enabled = [](TqzDBForm* cw) { return cw != nullptr; };
    importDp.run = [](TqzDBForm* cw) {
        auto* form = qobject_cast<TfrmObject*>(cw);
        if (!form || !directoryRights(form))
            return;
        try {
            qzo::transfer::TfrmImpdp::ShowWindow(form);
        } catch (const qzo::platform::EAbort&) {
            // the window for this connection was open and has been brought up
        }
    };
    c.AddCommand(std::move(importDp));
}
