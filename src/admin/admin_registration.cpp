#include "admin/admin_registration.h"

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

    TCommand support = c.Command(QStringLiteral("actHelpSupport"));
    support.run = [](TqzDBForm*) { qzo::admin::TfrmSupport::ShowWindow(); };
    c.AddCommand(std::move(support));
}
