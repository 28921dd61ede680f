#include "plsql/plsql_registration.h"

#include "app/catalog.h"
#include "app/services.h"
#include "plsql/exec_proc.h"

void RegisterPlsql() {
    qzo::app::catalog().Provide<qzo::app::SvcExecProc>(
        [](TqzDBForm* connection, const QString& schema, const QString& objectName, int objectType) {
            qzo::plsql::TfrmExecProc::Create(connection, schema, objectName, objectType);
        });
}
