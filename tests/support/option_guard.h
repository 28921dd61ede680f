#pragma once
// The option records (G_Option, G_ScriptOption) as a test's generated
// statements expect them: names in upper case (UseLowerName off), the rest as
// they were; both put back when the guard goes (header-only: it needs the app
// layer).

#include "app/options.h"
#include "support/restore_guard.h"

namespace qzo::test {

struct OptionGuard {
    OptionGuard() { app::G_Option.UseLowerName = false; }

    Restore<app::TqzOption> option{app::G_Option};
    Restore<app::TScriptOption> script{app::G_ScriptOption};
};

}  // namespace qzo::test
