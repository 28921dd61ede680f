#include "sql/sql_registration.h"

#include "sql/ai_client.h"

void RegisterSql() {
    qzo::sql::RegisterAIWindow();
}
