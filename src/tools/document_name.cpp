#include "tools/document_name.h"

namespace qzo::tools {

QString FileNameFault(const QString& name) {
    // The backslash first: it is the separator the names were always checked for.
    for (const QString& separator : {QStringLiteral("\\"), QStringLiteral("/")})
        if (name.contains(separator))
            return separator;
    const QString trimmed = name.trimmed();
    if (trimmed == QLatin1String(".") || trimmed == QLatin1String(".."))
        return trimmed;
    return {};
}

}  // namespace qzo::tools
