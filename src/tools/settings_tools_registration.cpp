#include "tools/settings_tools_registration.h"

#include "app/catalog.h"
#include "tools/reports/xls_setup.h"

#include <functional>

namespace {

// Gives a planned menu command its handler.
void Build(const char* name, std::function<void()> show) {
    using namespace qzo::app;
    TCommand command = catalog().Command(QString::fromLatin1(name));
    command.run = [show](TqzDBForm*) { show(); };
    catalog().AddCommand(std::move(command));
}

}  // namespace

void RegisterSettingsTools() {
    Build("actToolReportSetup", [] { qzo::tools::TfrmXLSSetup::ShowWindow(); });
}
