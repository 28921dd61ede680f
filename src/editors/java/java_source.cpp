#include "editors/java/java_source.h"

#include "app/text_services.h"

using namespace qzo::app;

namespace qzo::editors {

const QString kJavaObjectQuery = QStringLiteral(
    "SELECT NULL FILE_NAME FROM ALL_OBJECTS WHERE OWNER = :OWNER AND OBJECT_NAME = :NAME AND OBJECT_TYPE = "
    ":TYPE");

namespace {

QString UsingLine(const TJavaFileDefine& d) {
    return QStringLiteral("USING BFILE (") + QuoteName(d.directory) + QStringLiteral(", ") +
           QuoteStr(d.fileName) + QLatin1Char(')');
}

}  // namespace

QStringList JavaClassSource(const TJavaFileDefine& d) {
    QString head = QStringLiteral("CREATE ");
    if (!d.isNew)
        head += QStringLiteral("OR REPLACE ");
    if (d.compile)
        head += QStringLiteral("AND COMPILE ");
    head += QStringLiteral("JAVA CLASS ");
    if (!d.schema.isEmpty())
        head += QStringLiteral("SCHEMA ") + QuoteName(d.schema);
    return {head, UsingLine(d), QStringLiteral("/")};
}

QStringList JavaResourceSource(const TJavaFileDefine& d, const QString& schemaPrefix) {
    const QString head = d.isNew ? QStringLiteral("CREATE JAVA RESOURCE NAMED ")
                                 : QStringLiteral("CREATE OR REPLACE JAVA RESOURCE NAMED ");
    return {head + schemaPrefix + QuoteName(d.name), UsingLine(d), QStringLiteral("/")};
}

}  // namespace qzo::editors
