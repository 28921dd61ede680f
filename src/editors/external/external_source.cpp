#include "editors/external/external_source.h"

#include "app/server_release.h"
#include "app/text_services.h"

using namespace qzo::app;

namespace qzo::editors {

namespace {

const QString kIndent = QStringLiteral("    ");

QString RejectLimitLine(const TExternalValues& v) {
    if (v.unlimited)
        return QStringLiteral("REJECT LIMIT UNLIMITED");
    if (!v.limit.isEmpty())
        return QStringLiteral("REJECT LIMIT ") + v.limit;
    return {};
}

QString AccessParametersHead(const TExternalValues& v) {
    return v.usedClob ? QStringLiteral("ACCESS PARAMETERS USING CLOB") : QStringLiteral("ACCESS PARAMETERS");
}

QString TableName(const QString& schema, const QString& objName) {
    return QuoteName(schema) + QLatin1Char('.') + QuoteName(objName);
}

}  // namespace

QStringList DriverTypeItems(int dbVerEx) {
    QStringList items{QString(), QStringLiteral("ORACLE_LOADER"), QStringLiteral("ORACLE_DATAPUMP"),
                      QStringLiteral("ORACLE_BIGDATA")};
    if (dbVerEx >= app::release::kOracle18Ex)
        items << QStringLiteral("ORACLE_HDFS") << QStringLiteral("ORACLE_HIVE");
    return items;
}

int IncompleteLocation(const QList<GTEXPTLocationInf>& locations) {
    for (int i = 0; i < locations.size(); ++i)
        if (!locations[i].sDir.isEmpty() && locations[i].sLocation.isEmpty())
            return i;
    return -1;
}

QString LocationClause(TActionType mode, const QString& defDir, const QList<GTEXPTLocationInf>& locations) {
    QStringList items;
    for (const GTEXPTLocationInf& l : locations) {
        // A row left blank between others names no file: it is not a location.
        if (l.sDir.isEmpty() && l.sLocation.isEmpty())
            continue;
        if (!l.sDir.isEmpty())
            items << QuoteName(l.sDir) + QLatin1Char(':') + QuoteStr(l.sLocation);
        else
            items << QuoteStr(l.sLocation);
    }
    if (items.isEmpty())
        return {};
    const QString list = QStringLiteral("LOCATION(") + items.join(QStringLiteral(", ")) + QLatin1Char(')');
    if (mode == TActionType::eEXTERNAL)
        return kIndent + list;
    const QString dir = defDir.isEmpty()
                            ? QString()
                            : QStringLiteral("DEFAULT DIRECTORY ") + QuoteName(defDir) + QLatin1Char(' ');
    return kIndent + kIndent + QStringLiteral("EXTERNAL ") + dir + list;
}

QStringList ExternalCreateClause(const TExternalValues& v) {
    QStringList s;
    s << (v.mode == TActionType::eHYBRIDPARTITION ? QStringLiteral("EXTERNAL PARTITION ATTRIBUTES")
                                                  : QStringLiteral("ORGANIZATION EXTERNAL"));
    s << QStringLiteral("(");
    if (!v.driverType.isEmpty())
        s << kIndent + QStringLiteral("TYPE ") + v.driverType;
    if (!v.defDir.isEmpty())
        s << kIndent + QStringLiteral("DEFAULT DIRECTORY ") + QuoteName(v.defDir);
    if (!v.param.isEmpty()) {
        s << kIndent + AccessParametersHead(v);
        s << kIndent + QLatin1Char('(') + TrimBlank(v.param) + QLatin1Char(')');
    }
    if (v.mode == TActionType::eEXTERNAL && !v.locationLine.isEmpty())
        s << v.locationLine;
    const QString limit = RejectLimitLine(v);
    if (v.mode == TActionType::eHYBRIDPARTITION) {
        if (!limit.isEmpty())
            s << kIndent + limit;
        s << QStringLiteral(")");
    } else {
        s << QStringLiteral(")");
        if (!limit.isEmpty())
            s << limit;
    }
    return s;
}

QStringList ExternalAlterSource(const QString& schema, const QString& objName, const TExternalValues& v,
                                const TExternalChanges& changes) {
    if (!changes.Any())
        return {};
    QStringList s;
    // The clause names a directory; an emptied one makes the table again or is refused.
    if (changes.defDir && !v.defDir.isEmpty())
        s << QStringLiteral("DEFAULT DIRECTORY ") + QuoteName(v.defDir);
    if (changes.param) {
        s << AccessParametersHead(v);
        s << QLatin1Char('(') + TrimBlank(v.param) + QLatin1Char(')');
    }
    if (v.mode == TActionType::eEXTERNAL && changes.location) {
        QString line = v.locationLine.trimmed();
        line.remove(QLatin1Char('\r'));
        line.remove(QLatin1Char('\n'));
        if (!line.isEmpty())
            s << line;
    }
    if (changes.limit) {
        const QString limit = RejectLimitLine(v);
        if (!limit.isEmpty())
            s << limit;
    }
    // A change that leaves no clause (an emptied location list, which the
    // table's re-creation takes care of) is no statement of its own.
    if (s.isEmpty())
        return {};
    s.prepend(QStringLiteral("ALTER TABLE ") + TableName(schema, objName));
    s << QStringLiteral("/");
    return s;
}

QString ProjectColumnStatement(const QString& schema, const QString& objName, const QString& pjCol,
                               bool changed, bool forced) {
    const bool due =
        (!pjCol.isEmpty() && changed) || (forced && !pjCol.isEmpty() && pjCol != QLatin1String("ALL"));
    if (!due)
        return {};
    return QStringLiteral("ALTER TABLE ") + TableName(schema, objName) + QStringLiteral(" PROJECT COLUMN ") +
           pjCol;
}

bool ExternalIsDropCreate(bool driverChanged, bool paramChanged, const QString& param) {
    return driverChanged || (paramChanged && TrimBlank(param).isEmpty());
}

bool ExternalAlterCannotEmpty(const TExternalValues& v, const TExternalChanges& changes) {
    return v.mode == TActionType::eEXTERNAL && ((changes.defDir && v.defDir.isEmpty()) ||
                                                (changes.location && v.locationLine.trimmed().isEmpty()));
}

}  // namespace qzo::editors
