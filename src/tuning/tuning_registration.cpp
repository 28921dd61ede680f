#include "tuning/tuning_registration.h"

#include "app/catalog.h"
#include "tuning/db_test_registration.h"
#include "tuning/index_adviser.h"
#include "tuning/sql_catch_registration.h"
#include "tuning/sql_monitor_registration.h"
#include "tuning/statspack_registration.h"

#include <QCoreApplication>

using namespace qzo::app;

namespace qzo::tuning {

void RegisterTuning() {
    using namespace qzo::app;
    using qzo::tuning::TfrmIndexAdviser;

    // Each use opens a new adviser: several may be open at once.
    TWindowKind adviser;
    adviser.name = QStringLiteral("TfrmIndexAdviser");
    adviser.caption = QCoreApplication::translate("qzo::tuning::TfrmIndexAdviser", "インデックスアドバイザ");
    adviser.open = [](TqzDBForm* cw, const TOpenRequest&) -> QWidget* { return TfrmIndexAdviser::Open(cw); };
    catalog().AddWindowKind(std::move(adviser));

    TCommand open = catalog().Command(QStringLiteral("actToolIndexAdviser"));
    open.enabled = [](TqzDBForm* cw) { return cw != nullptr; };
    open.run = [](TqzDBForm* cw) {
        if (cw)
            TfrmIndexAdviser::Open(cw);
    };
    catalog().AddCommand(std::move(open));

    RegisterStatsPack();
    RegisterDBTest();
    RegisterSQLMonitorTools();
    RegisterSQLCatch();
}

}  // namespace qzo::tuning
