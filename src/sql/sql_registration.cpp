#include "sql/sql_registration.h"

#include "app/catalog.h"
#include "connection/user_commands.h"
#include "sql/ai_client.h"
#include "sql/sql_window.h"

#include <QCoreApplication>

using namespace qzo::app;

namespace qzo::sql {

void RegisterSql() {
    using namespace qzo::app;
    qzo::sql::RegisterAIWindow();

    Catalog& c = catalog();
    // The SQL window command keeps the caption, picture and places of its entry.
    TCommand view;
    if (const TCommand* planned = c.FindCommand(QStringLiteral("actViewSQL")))
        view = *planned;
    view.name = QStringLiteral("actViewSQL");
    if (view.caption.isEmpty())
        view.caption = QCoreApplication::translate("qzo::sql::TfrmSQL", "SQL実行(&S)");
    view.enabled = [](TqzDBForm* cw) { return cw != nullptr; };
    view.run = [](TqzDBForm* cw) {
        if (cw)
            qzo::sql::TfrmSQL::Open(cw);
    };
    c.AddCommand(std::move(view));

    c.Provide<qzo::connection::SvcRunInSQLWindow>(
        [](TqzDBForm* cw, const QString& sql) { qzo::sql::TfrmSQL::OpenAndRun(cw, sql); });
}

}  // namespace qzo::sql
