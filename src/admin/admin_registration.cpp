#include "admin/admin_registration.h"

#include "admin/db_info.h"
#include "admin/dust_box.h"
#include "admin/support_info.h"
#include "app/catalog.h"
#include "platform/application.h"

namespace {

// Opens an administration window for a connection window; an open one with the
// same caption has been brought up instead.
template <class T> QWidget* openAdmin(TqzDBForm* connection) {
    try {
        return qzo::admin::TfrmAdminBase::Open<T>(connection);
    } catch (const qzo::platform::EAbort&) {
        return nullptr;
    }
}

}  // namespace

void RegisterAdmin() {
    using namespace qzo::app;
    Catalog& c = catalog();

    TWindowKind dustBox;
    dustBox.name = QStringLiteral("TfrmDustBox");
    dustBox.caption = QStringLiteral("ごみ箱");
    dustBox.helpTopic = 51500;
    dustBox.open = [](TqzDBForm* cw, const TOpenRequest&) { return openAdmin<qzo::admin::TfrmDustBox>(cw); };
    c.AddWindowKind(std::move(dustBox));

    TCommand dustBoxCommand = c.Command(QStringLiteral("actAdminDustBox"));
    dustBoxCommand.enabled = [](TqzDBForm* cw) { return cw != nullptr; };
    dustBoxCommand.run = [](TqzDBForm* cw) {
        if (cw)
            openAdmin<qzo::admin::TfrmDustBox>(cw);
    };
    c.AddCommand(std::move(dustBoxCommand));

    TWindowKind database;
    database.name = QStringLiteral("TfrmDB");
    database.caption = QStringLiteral("データベース情報");
    database.helpTopic = 41200;
    database.open = [](TqzDBForm* cw, const TOpenRequest&) { return openAdmin<qzo::admin::TfrmDB>(cw); };
    c.AddWindowKind(std::move(database));

    TCommand databaseCommand = c.Command(QStringLiteral("actAdminDatabase"));
    databaseCommand.enabled = [](TqzDBForm* cw) { return cw != nullptr; };
    databaseCommand.run = [](TqzDBForm* cw) {
        if (cw)
            openAdmin<qzo::admin::TfrmDB>(cw);
    };
    c.AddCommand(std::move(databaseCommand));

    TCommand support = c.Command(QStringLiteral("actHelpSupport"));
    support.run = [](TqzDBForm*) { qzo::admin::TfrmSupport::ShowWindow(); };
    c.AddCommand(std::move(support));
}
