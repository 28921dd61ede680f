#include "transfer/transfer_registration.h"

#include "app/catalog.h"
#include "app/message_boxes.h"
#include "app/services.h"
#include "connection/object_window.h"
#include "db/connection.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "transfer/exp_window.h"
#include "transfer/expdp_window.h"
#include "transfer/imp_window.h"
#include "transfer/impdp_window.h"
#include "transfer/loader_window.h"

#include <QCoreApplication>

using namespace qzo::connection;

using namespace qzo::app;

namespace qzo::transfer {

namespace {

// Data Pump works through directory objects: without the right to read them
// nothing of its windows would work.
bool directoryRights(TfrmObject* form) {
    if (form->chkDirObjGrant())
        return true;
    ShowMessageBox(QCoreApplication::translate("qzo::transfer", "権限不足により機能を利用できません。"),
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

void showExp(TqzDBForm* cw, int mode, const QString& items) {
    try {
        qzo::transfer::TfrmExp::ShowWindow(cw, mode, items);
    } catch (const qzo::platform::EAbort&) {
        // the window for this connection was open and has been brought up
    }
}

QString userOf(TqzDBForm* cw) {
    return cw->dbsMain() ? cw->dbsMain()->Params().Values(QStringLiteral("User_Name")) : QString();
}

}  // namespace

void RegisterTransfer() {
    using namespace qzo::app;
    Catalog& c = catalog();

    c.Provide<SvcShowExport>([](TqzDBForm* cw, bool dataPump, int mode, const QString& items) {
        if (dataPump)
            showExpdp(cw, mode, items);
        else
            showExp(cw, mode, items);
    });

    TCommand exportClassic = c.Command(QStringLiteral("actAdminExport"));
    exportClassic.helpTopic = qzo::transfer::kExpHelpTopic;
    exportClassic.enabled = [](TqzDBForm* cw) { return cw != nullptr; };
    exportClassic.run = [](TqzDBForm* cw) {
        if (cw)
            showExp(cw, qzo::transfer::emSchemas, userOf(cw));
    };
    c.AddCommand(std::move(exportClassic));

    TCommand importClassic = c.Command(QStringLiteral("actAdminImport"));
    importClassic.helpTopic = qzo::transfer::kImpHelpTopic;
    importClassic.enabled = [](TqzDBForm* cw) { return cw != nullptr; };
    importClassic.run = [](TqzDBForm* cw) {
        if (!cw)
            return;
        try {
            qzo::transfer::TfrmImp::ShowWindow(cw);
        } catch (const qzo::platform::EAbort&) {
            // the window for this connection was open and has been brought up
        }
    };
    c.AddCommand(std::move(importClassic));

    TCommand exportDp = c.Command(QStringLiteral("actAdminExportdp"));
    exportDp.helpTopic = qzo::transfer::kExpdpHelpTopic;
    exportDp.enabled = [](TqzDBForm* cw) { return cw != nullptr; };
    exportDp.run = [](TqzDBForm* cw) {
        auto* form = qobject_cast<TfrmObject*>(cw);
        if (!form)
            return;
        if (!directoryRights(form))
            return;
        showExpdp(form, qzo::transfer::emSchemas, userOf(form));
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

    qzo::transfer::RegisterLoader(c);
}

}  // namespace qzo::transfer
