#include "admin/user_list_registration.h"

#include "admin/storage.h"
#include "admin/user_list.h"
#include "app/catalog.h"
#include "connection/object_window.h"
#include "connection/script_option_dialog.h"
#include "grid/name_table.h"
#include "platform/application.h"

#include <QCoreApplication>

using namespace qzo::connection;

using namespace qzo::app;

namespace qzo::admin {

namespace {

template <class T> QWidget* openList(TqzDBForm* connection) {
    try {
        return qzo::admin::TfrmAdminBase::Open<T>(connection);
    } catch (const qzo::platform::EAbort&) {
        return nullptr;  // the open one came to the front
    }
}

template <class T> void addList(const char* kindName, const char* caption, const char* command) {
    using namespace qzo::app;
    TWindowKind kind;
    kind.name = QString::fromUtf8(kindName);
    kind.caption = QCoreApplication::translate("qzo::admin", caption);
    kind.open = [](TqzDBForm* cw, const TOpenRequest&) { return openList<T>(cw); };
    catalog().AddWindowKind(std::move(kind));

    TCommand open;
    if (const TCommand* planned = catalog().FindCommand(QString::fromUtf8(command)))
        open = *planned;
    open.name = QString::fromUtf8(command);
    open.enabled = [](TqzDBForm* cw) { return cw != nullptr; };
    open.run = [](TqzDBForm* cw) {
        if (cw)
            openList<T>(cw);
    };
    catalog().AddCommand(std::move(open));
}

}  // namespace

void RegisterUserListWindows() {
    addList<qzo::admin::TfrmUserList>("TfrmUserList", QT_TRANSLATE_NOOP("qzo::admin", "ユーザー情報"),
                                      "actAdminUser");
    addList<qzo::admin::TfrmStorage>("TfrmStorage", QT_TRANSLATE_NOOP("qzo::admin", "表領域情報"),
                                     "actAdminStorage");
    // The grid layer has no registration of its own: its editor of the
    // script-name table is handed to the dialog from here.
    qzo::app::catalog().Provide<qzo::connection::SvcNameTableEditor>(
        [](TfrmObject* owner) { qzo::grid::TfrmNameTable::ShowWindow(owner); });
}

}  // namespace qzo::admin
