#include "shell/composition.h"

#include "admin/admin_registration.h"
#include "app/catalog.h"
#include "app/catalog_plan.h"
#include "connection/connection_registration.h"
#include "controls/register_controls.h"
#include "editors/editors_registration.h"
#include "grid/grid_registration.h"
#include "plsql/plsql_registration.h"
#include "recovery/recovery_start.h"
#include "scheduler/scheduler_registration.h"
#include "shell/main_window.h"
#include "shell/sql_files.h"
#include "sql/sql_registration.h"
#include "sql/sql_window.h"
#include "tools/tools_registration.h"
#include "transfer/transfer_registration.h"
#include "tuning/tuning_registration.h"

using namespace qzo::admin;
using namespace qzo::connection;
using namespace qzo::editors;
using namespace qzo::plsql;
using namespace qzo::scheduler;
using namespace qzo::sql;
using namespace qzo::tools;
using namespace qzo::transfer;
using namespace qzo::tuning;

namespace qzo::shell {

void RegisterAllFolders() {
    qzo::app::RegisterPlanned();
    qzo::controls::RegisterControls();
    RegisterConnection();
    qzo::grid::RegisterGrid();
    RegisterSql();
    RegisterEditors();
    RegisterPlsql();
    RegisterAdmin();
    RegisterScheduler();
    RegisterTuning();
    RegisterTransfer();
    RegisterTools();
    RegisterShell();
    // A recovered text whose connection is not there opens as a file does.
    qzo::app::catalog().Provide<qzo::recovery::SvcOpenSqlWithoutConnection>(
        []() -> QWidget* { return OpenSqlWithoutConnection(); });
}

}  // namespace qzo::shell
