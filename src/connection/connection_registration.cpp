#include "connection/connection_registration.h"

#include "app/base_form.h"
#include "app/catalog.h"
#include "app/ddl_services.h"
#include "app/menu_names.h"
#include "app/services.h"
#include "app/status_text.h"
#include "connection/client_discovery.h"
#include "connection/logon_dialog.h"
#include "connection/object_actions.h"
#include "connection/object_report.h"
#include "connection/object_window.h"
#include "connection/script_option_dialog.h"
#include "connection/script_output.h"
#include "db/oci/oci_driver.h"
#include "platform/application.h"

#include <QAction>
#include <QCoreApplication>
#include <QMdiSubWindow>
#include <QScopeGuard>

using namespace qzo::app;

namespace qzo::connection {

TfrmObject* LogonConnect(const TLogonRequest& request, TColor color, const QString& newPassword) {
    QObject* owner = qzMain() ? qzMain()->MainWidget() : nullptr;
    return TfrmObject::Create(owner, request.DBName, request.OS ? QString() : request.UserID,
                              request.OS ? QString() : request.Password, request.Mode, request.CharSet,
                              request.AcsPoint, color, request.Production, request.ReadOnly,
                              request.OS ? QString() : newPassword);
}

void RegisterConnection() {
    using namespace qzo::app;
    Catalog& c = catalog();

    // The logon dialog asks for the values (a request with AutoPass, the command
    // line's "/U=", logs on at once) and retries a failed logon with what was
    // typed; each attempt builds a connection window.
    c.Provide<SvcLogon>([](const TLogonRequest& request) {
        // One logon at a time: a request arriving while one runs (a second click
        // or activation handled while the client message or the dialog waits)
        // would stack a second message or dialog over the first.
        static bool running = false;
        if (running)
            return;
        running = true;
        const auto done = qScopeGuard([] { running = false; });
        try {
            // The client is looked for until one is found: the connection
            // window's parameters depend on its version. Without one the
            // discovery says so and the logon stops here.
            if (qzo::connection::ClientInfo().OCIVersion == 0) {
                qzo::connection::InitOracleClientInfo(qzo::connection::ClientInfo(),
                                                      qzo::connection::TClientEnvironment::system());
                qzo::db::oci::OciDriver::instance()->setClientLibrary(qzo::connection::ClientInfo().OCIDLL);
            }
            QWidget* owner = qzMain() ? qzMain()->MainWidget() : nullptr;
            qzo::connection::TfrmLogon::ShowWindow(
                request,
                [](const qzo::connection::TLogonValues& values) {
                    TLogonRequest chosen;
                    chosen.DBName = values.DBName;
                    chosen.UserID = values.LogonUser();
                    chosen.Password = values.Password;
                    chosen.Mode = values.Mode;
                    chosen.CharSet = values.CharSet;
                    chosen.OS = values.OS;
                    chosen.AcsPoint = values.AcsPoint;
                    chosen.Production = values.Production;
                    chosen.ReadOnly = values.ReadOnly;
                    LogonConnect(chosen, values.Color, values.NewPassword);
                },
                owner);
        } catch (const qzo::platform::EAbort&) {
        } catch (...) {
            qzo::platform::handleException(std::current_exception());
        }
    });

    c.Provide<SvcSetOptionKeepAlive>([](TqzDBForm* cw) {
        if (auto* window = qobject_cast<TfrmObject*>(cw))
            window->SetOptionKeepAlive();
    });
    // The object list's copy of the main window's user-command menu.
    c.Provide<SvcSetCommandList>([](TqzDBForm* cw) {
        if (auto* window = qobject_cast<TfrmObject*>(cw))
            window->ObjectActions()->SetCommandList();
    });
    c.Provide<SvcSetReportList>([](TqzDBForm* cw) {
        if (auto* window = qobject_cast<TfrmObject*>(cw))
            window->ObjectReport()->SetReportList();
    });
    c.Provide<SvcSetShortCut>([](TqzDBForm* cw) {
        if (auto* window = qobject_cast<TfrmObject*>(cw))
            window->SetShortCut();
    });
    // A report item of the main window's menu writes its report for the
    // connection window in front.
    c.Provide<SvcReportClick>([](TqzDBForm* cw, QAction* item) {
        if (auto* window = qobject_cast<TfrmObject*>(cw); window && item)
            window->ObjectReport()->ReportClick(item);
    });
    c.Provide<SvcApplyOptions>([](TqzDBForm*, bool) {});

    // A user command of the main window's menu runs on the connection window in
    // front; the name the item carries names the command file (its caption holds
    // a doubled "&").
    c.Provide<SvcUserCommandClick>([](TqzDBForm* cw, QAction* item) {
        if (auto* window = qobject_cast<TfrmObject*>(cw); window && item)
            window->ObjectActions()->UserCommandClick(CommandNameOf(item));
    });

    // What the privilege and cross-reference frames ask of the connection window.
    c.Provide<SvcDBAMode>([](const TqzDBForm* cw) {
        auto* window = qobject_cast<const TfrmObject*>(cw);
        return window && window->DBAMODE;
    });
    c.Provide<SvcGetUser>([](TqzDBForm* cw, bool addPublic) {
        QStringList users;
        if (auto* window = qobject_cast<TfrmObject*>(cw))
            window->GetUser(users, addPublic);
        return users;
    });
    c.Provide<SvcGetRole>([](TqzDBForm* cw) {
        QStringList roles;
        if (auto* window = qobject_cast<TfrmObject*>(cw))
            window->GetRole(roles);
        return roles;
    });

    c.Provide<qzo::connection::SvcScriptOptionDialog>([](QWidget* owner, QString& path, QString& nameTable) {
        return qzo::connection::TfrmScriptOption::ShowWindow(qobject_cast<TfrmObject*>(owner), path,
                                                             nameTable);
    });
    // The tool menu's entry keeps the caption and place it was planned with.
    TCommand scriptOption;
    if (const TCommand* planned = c.FindCommand(QStringLiteral("actToolScriptOption")))
        scriptOption = *planned;
    scriptOption.name = QStringLiteral("actToolScriptOption");
    scriptOption.enabled = nullptr;
    scriptOption.run = [](TqzDBForm*) { qzo::connection::TfrmScriptOption::ShowWindow(); };
    c.AddCommand(std::move(scriptOption));

    // Closing the window runs its close question (owned windows, open transaction).
    TCommand logoff;
    logoff.name = QStringLiteral("actDBLogoff");
    logoff.caption = QCoreApplication::translate("qzo::connection::Registration", "データベース切断(&D)");
    logoff.enabled = [](TqzDBForm* cw) { return cw != nullptr; };
    logoff.run = [](TqzDBForm* cw) {
        if (!cw)
            return;
        if (auto* child = qobject_cast<QMdiSubWindow*>(cw->parentWidget()))
            child->close();
        else
            cw->close();
    };
    c.AddCommand(std::move(logoff));
}

}  // namespace qzo::connection
