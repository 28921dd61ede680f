/*
 * Gives three menu commands already planned in the catalog a handler that opens the matching
 * settings window, ignoring the form passed in.
 */
#include "tools/settings_tools_registration.h"

#include "app/catalog.h"
#include "tools/migration/option_migration.h"
#include "tools/reports/xls_setup.h"
#include "tools/usercmd/user_command_window.h"

#include <functional>

using namespace qzo::app;

namespace qzo::tools {

namespace {

// Gives a planned menu command its handler.
void Build(const char* name, std::function<void()> show) {
    using namespace qzo::app;
    // Changes a copy and adds it back, so the command's other properties stay as planned.
    TCommand command = catalog().Command(QString::fromLatin1(name));
    command.run = [show](TqzDBForm*) { show(); };
    catalog().AddCommand(std::move(command));
}

}  // namespace

// The names must match the commands planned in the catalog.
void RegisterSettingsTools() {
    Build("actToolCommandSetup", [] { qzo::tools::TfrmUserCommand::ShowWindow(); });
    Build("actToolReportSetup", [] { qzo::tools::TfrmXLSSetup::ShowWindow(); });
    Build("actToolOptionMigration", [] { qzo::tools::TfrmOptionMigration::ShowWindow(); });
}

}  // namespace qzo::tools
