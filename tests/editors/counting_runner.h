#pragma once
// An execution stand-in for compile tests: runs every statement on the owner,
// counting the failures, as the execution window does with its error-stop box
// unticked.
#include "app/catalog.h"
#include "app/ddl_services.h"
#include "db/errors.h"

inline void ProvideCountingRunDDL() {
    qzo::app::catalog().Provide<qzo::app::SvcRunDDL>([](TqzDBForm* owner, qzo::app::TDDLScript& script) {
        int errors = 0;
        while (!script.IsEmpty())
            try {
                owner->ExecuteSQL(script.TakeFirst().run);
            } catch (const qzo::db::DbError&) {
                ++errors;
            }
        return errors;
    });
}
