#include "admin/admin_registration.h"

#include "admin/container_registration.h"
#include "admin/db_info.h"
#include "admin/dust_box.h"
#include "admin/lock_window.h"
#include "admin/perform.h"
#include "admin/session_window.h"
#include "admin/support_info.h"
#include "admin/user_list_registration.h"
#include "app/catalog.h"
#include "app/services.h"
#include "platform/application.h"

#include <QCoreApplication>

using namespace qzo::app;

namespace qzo::admin {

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

// A list window's kind and the command that opens it for the current connection
// window.
template <class T>
void AddListWindow(const char* kindName, const char* caption, int helpTopic, const char* command) {
    using namespace qzo::app;
    TWindowKind kind;
    kind.name = QString::fromUtf8(kindName);
    kind.caption = QCoreApplication::translate("qzo::admin", caption);
    kind.helpTopic = helpTopic;
    kind.open = [](TqzDBForm* cw, const TOpenRequest&) { return openAdmin<T>(cw); };
    catalog().AddWindowKind(std::move(kind));

    TCommand open = catalog().Command(QString::fromUtf8(command));
    open.enabled = [](TqzDBForm* cw) { return cw != nullptr; };
    open.run = [](TqzDBForm* cw) {
        if (cw)
            openAdmin<T>(cw);
    };
    catalog().AddCommand(std::move(open));
}

}  // namespace

void RegisterAdmin() {
    using namespace qzo::app;
    Catalog& c = catalog();

    AddListWindow<qzo::admin::TfrmDustBox>("TfrmDustBox", QT_TRANSLATE_NOOP("qzo::admin", "ごみ箱"), 51500,
                                           "actAdminDustBox");
    AddListWindow<qzo::admin::TfrmDB>("TfrmDB", QT_TRANSLATE_NOOP("qzo::admin", "データベース情報"), 41200,
                                      "actAdminDatabase");
    AddListWindow<qzo::admin::TfrmSession>("TfrmSession", QT_TRANSLATE_NOOP("qzo::admin", "セッション情報"),
                                           40900, "actAdminSession");
    AddListWindow<qzo::admin::TfrmPerform>(
        "TfrmPerform", QT_TRANSLATE_NOOP("qzo::admin", "パフォーマンス情報"), 0, "actAdminPerform");
    c.Provide<SvcPerformAutoSave>([](TqzDBForm* cw) { qzo::admin::TfrmPerform::AutoSave(cw); });
    AddListWindow<qzo::admin::TfrmLock>("TfrmLock", QT_TRANSLATE_NOOP("qzo::admin", "ロック情報"), 41100,
                                        "actAdminLock");
    RegisterUserListWindows();
    RegisterContainerAndInMemoryWindows();

    TCommand support = c.Command(QStringLiteral("actHelpSupport"));
    support.run = [](TqzDBForm*) { qzo::admin::TfrmSupport::ShowWindow(); };
    c.AddCommand(std::move(support));
}

}  // namespace qzo::admin
