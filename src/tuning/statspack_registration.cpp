#include "tuning/statspack_registration.h"

#include "app/catalog.h"
#include "app/server_release.h"
#include "tuning/statspack_window.h"

using namespace qzo::app;

namespace qzo::tuning {

void RegisterStatsPack() {
    using namespace qzo::app;
    using qzo::tuning::TfrmStatsPack;

    TWindowKind kind;
    kind.name = QStringLiteral("TfrmStatsPack");
    kind.caption = QStringLiteral("STATSPACK");
    kind.open = [](TqzDBForm* cw, const TOpenRequest&) -> QWidget* { return TfrmStatsPack::ShowWindow(cw); };
    catalog().AddWindowKind(std::move(kind));

    // The package came with 8.1.7.
    TCommand open = catalog().Command(QStringLiteral("actAdminStatsPack"));
    open.enabled = [](TqzDBForm* cw) { return cw && release::AtLeast(cw->DBVer, release::kOracle8_1_7); };
    open.run = [](TqzDBForm* cw) { TfrmStatsPack::ShowWindow(cw); };
    catalog().AddCommand(std::move(open));
}

}  // namespace qzo::tuning
