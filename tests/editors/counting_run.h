#pragma once
// The DDL run as the pipeline does it: every statement is sent, a refused one is
// counted and the run goes on; the count of failures is the answer. A refused
// guard ends the run there, with the silent abort.

#include "app/base_form.h"
#include "app/catalog.h"
#include "app/ddl_services.h"
#include "db/errors.h"
#include "platform/application.h"

namespace qzo::test {

// recordOutcomes: the run tells the script what became of each statement, as
// the execution window's does; without it the caller cannot tell what ran.
inline void ProvideCountingRun(bool recordOutcomes = false) {
    qzo::app::catalog().Provide<qzo::app::SvcRunDDL>(
        [recordOutcomes](app::TqzDBForm* owner, qzo::app::TDDLScript& script) {
            int errors = 0;
            while (!script.IsEmpty()) {
                const qzo::app::TDDLStatement statement = script.TakeFirst();
                try {
                    owner->ExecuteSQL(statement.run);
                    if (recordOutcomes)
                        script.RecordOutcome(true);
                } catch (const qzo::db::DbError&) {
                    ++errors;
                    if (recordOutcomes)
                        script.RecordOutcome(false);
                    if (statement.guard)
                        qzo::platform::Abort();
                }
            }
            return errors;
        });
}

}  // namespace qzo::test
