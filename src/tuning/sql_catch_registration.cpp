#include "tuning/sql_catch_registration.h"

#include "app/catalog.h"
#include "platform/application.h"
#include "tuning/sql_catch.h"

#include <QCoreApplication>

using namespace qzo::app;

namespace qzo::tuning {

void RegisterSQLCatch() {
    using namespace qzo::app;
    using qzo::tuning::TfrmSQLCatch;

    // One window per connection: an open one is brought up instead.
    TWindowKind kind;
    kind.name = QStringLiteral("TfrmSQLCatch");
    kind.caption = QCoreApplication::translate("qzo::tuning::TfrmSQLCatch", "SQLキャッチ");
    kind.open = [](TqzDBForm* cw, const TOpenRequest&) -> QWidget* { return TfrmSQLCatch::Open(cw); };
    catalog().AddWindowKind(std::move(kind));

    TCommand open = catalog().Command(QStringLiteral("actViewSQLCatch"));
    open.enabled = [](TqzDBForm* cw) { return cw != nullptr && cw->G_nAcsPoint != 1; };
    open.run = [](TqzDBForm* cw) {
        if (!cw)
            return;
        try {
            TfrmSQLCatch::Open(cw);
        } catch (const qzo::platform::EAbort&) {
            // the window was open already and has been brought up
        }
    };
    catalog().AddCommand(std::move(open));
}

}  // namespace qzo::tuning
