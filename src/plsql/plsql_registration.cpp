#include "plsql/plsql_registration.h"

#include "app/catalog.h"
#include "app/services.h"
#include "plsql/exec_proc.h"
#include "plsql/exec_trigger.h"

using namespace qzo::app;

namespace qzo::plsql {

void RegisterPlsql() {
    qzo::app::catalog().Provide<qzo::app::SvcExecProc>(
        [](TqzDBForm* connection, const QString& schema, const QString& objectName, int objectType) {
            qzo::plsql::TfrmExecProc::Create(connection, schema, objectName, objectType);
        });
    qzo::app::catalog().Provide<qzo::app::SvcExecTrigger>(
        [](TqzDBForm* connection, const QString& schema, const QString& triggerName, int objectType,
           const QString& tableOwner, const QString& tableName) {
            qzo::plsql::TfrmExecTrigger::Create(connection, schema, triggerName, objectType, tableOwner,
                                                tableName);
        });
}

}  // namespace qzo::plsql
