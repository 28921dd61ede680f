#include "editors/directory/directory_source.h"

#include "app/text_services.h"

using namespace qzo::app;

namespace qzo::editors {

QString DirectoryPathQuery(int /*dbVer*/, const QString& /*name*/, bool* bindName) {
    // The name is a dictionary value like any other: bound on every release, so
    // a quote in it can never change the statement.
    if (bindName)
        *bindName = true;
    return QStringLiteral(
        "SELECT DIRECTORY_PATH FROM ALL_DIRECTORIES WHERE OWNER = 'SYS' AND DIRECTORY_NAME = :NAME");
}

QStringList DirectoryCreateSource(const QString& name, const QString& path, bool isNew, bool managedCloud) {
    if (managedCloud)
        return {QStringLiteral("BEGIN"),
                QStringLiteral("  RDSADMIN.RDSADMIN_UTIL.CREATE_DIRECTORY(") + QuoteStr(name) +
                    QStringLiteral(");"),
                QStringLiteral("END;"), QStringLiteral("/")};
    return {(isNew ? QStringLiteral("CREATE DIRECTORY ") : QStringLiteral("CREATE OR REPLACE DIRECTORY ")) +
                QuoteName(name),
            QStringLiteral("AS ") + QuoteStr(path), QStringLiteral("/")};
}

QString DirectoryDropStatement(const QString& name) {
    return QStringLiteral("DROP DIRECTORY ") + QuoteName(name);
}

QStringList DirectorySourcePageScript(const QString& name, bool isNew, bool managedCloud,
                                      const QStringList& editorLines) {
    QStringList s;
    if (!isNew && managedCloud)
        s << DirectoryDropStatement(name) << QStringLiteral("/");
    s << editorLines;
    return s;
}

}  // namespace qzo::editors
