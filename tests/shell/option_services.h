#pragma once
// The main window's services the option dialog calls, doing nothing: a test
// of the dialog alone has no main window to apply the options to.

#include "app/catalog.h"
#include "app/services.h"
#include "shell/option_dialog.h"

inline void ProvideIdleOptionServices() {
    qzo::app::Catalog& c = qzo::app::catalog();
    c.Withdraw<qzo::shell::SvcOracleHomeInUse>();
    c.Withdraw<qzo::shell::SvcSetDateTimeFormats>();
    c.Provide<qzo::shell::SvcApplyShortCuts>([] {});
    c.Provide<qzo::shell::SvcApplyToConnectionWindows>([](bool) {});
    c.Provide<qzo::shell::SvcKeepAliveAll>([] {});
    c.Provide<qzo::shell::SvcSetHelpKey>([](bool) {});
    c.Provide<qzo::app::SvcShowHelp>([](int) {});
}
