#include "editors/misc/library_source.h"

#include "app/server_release.h"
#include "app/text_services.h"

using namespace qzo::app;

namespace qzo::editors {

bool LibraryLoadQueryBinds(int dbVer) {
    return dbVer < app::release::kOracle12_1;
}

QString LibraryLoadQuery(int dbVer, const QString& schema, const QString& name) {
    if (LibraryLoadQueryBinds(dbVer))
        return QStringLiteral(
            "SELECT FILE_SPEC FROM ALL_LIBRARIES WHERE OWNER = :OWNER AND LIBRARY_NAME = :NAME");
    return QStringLiteral("SELECT FILE_SPEC FROM ALL_LIBRARIES WHERE OWNER = ") + QuoteStr(schema) +
           QStringLiteral(" AND LIBRARY_NAME = ") + QuoteStr(name);
}

QStringList LibraryCreateSource(bool isNew, const QString& prefix, const QString& name, const QString& file) {
    return {(isNew ? QStringLiteral("CREATE LIBRARY ") : QStringLiteral("CREATE OR REPLACE LIBRARY ")) +
                prefix + QuoteName(name),
            QStringLiteral("AS ") + QuoteStr(file), QStringLiteral("/")};
}

}  // namespace qzo::editors
