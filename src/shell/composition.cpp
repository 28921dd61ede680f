#include "shell/composition.h"

#include "admin/admin_registration.h"
#include "app/catalog_plan.h"
#include "connection/connection_registration.h"
#include "controls/register_controls.h"
#include "editors/editors_registration.h"
#include "plsql/plsql_registration.h"
#include "scheduler/scheduler_registration.h"
#include "shell/main_window.h"
#include "sql/sql_registration.h"
#include "tools/browser/browser_registration.h"
#include "tools/compare/compare_registration.h"
#include "tools/objtools/objtools_registration.h"
#include "tools/settings_tools_registration.h"
#include "transfer/transfer_registration.h"
#include "tuning/tuning_registration.h"

void RegisterAllFolders() {
    qzo::app::RegisterPlanned();
    qzo::controls::RegisterControls();
    RegisterConnection();
    RegisterSql();
    RegisterEditors();
    RegisterPlsql();
    RegisterAdmin();
    RegisterScheduler();
    RegisterObjectTools();
    RegisterBrowser();
    RegisterCompare();
    RegisterSettingsTools();
    RegisterTuning();
    RegisterTransfer();
    RegisterShell();
}
