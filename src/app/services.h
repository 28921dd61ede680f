#pragma once
// Services the lower layers need from the higher ones, as catalog tags. A higher
// subsystem provides each from its Register<Folder>() call; a caller that finds
// one missing gets ENotRegistered naming it (use Catalog::Has for optional ones).

#include "app/db_form.h"

#include <QString>
#include <QUrl>

#include <functional>

namespace qzo::app {

// Opens the logon dialog (with AutoPass it logs on at once); the connection
// window's subsystem provides it.
struct SvcLogon {
    static constexpr const char* name = "Logon";
    using Fn = std::function<void(const TLogonRequest&)>;
};

// Opens a web page or a local help page in the desktop's browser.
struct SvcOpenUrl {
    static constexpr const char* name = "OpenUrl";
    using Fn = std::function<bool(const QUrl&)>;
};

} // namespace qzo::app
