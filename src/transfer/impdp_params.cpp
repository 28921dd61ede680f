#include "transfer/impdp_params.h"

#include "transfer/datapump_params.h"

namespace qzo::transfer {

namespace {
const QChar kArrow(0x2192);

QString escapedQuoted(const QString& name) {
    return QStringLiteral("\\\"") + name + QStringLiteral("\\\"");
}

QString tableEntry(const QString& entry, bool useLowerName) {
    const QString text = entry.trimmed();
    if (!useLowerName)
        return QLatin1Char('"') + text + QLatin1Char('"');
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return escapedQuoted(text);
    return escapedQuoted(text.left(dot)) + QLatin1Char('.') + escapedQuoted(text.mid(dot + 1));
}
}  // namespace

QString MappingEntry(const QString& fromUser, const QString& toUser) {
    // One substitution: a "%2" inside a (quoted) user name stays as typed.
    return QStringLiteral("%1 %2 %3").arg(fromUser.leftJustified(30), QString(kArrow), toUser);
}

QString MappingFromUser(const QString& entry) {
    const qsizetype arrow = entry.indexOf(kArrow);
    return (arrow < 0 ? entry : entry.left(arrow)).trimmed();
}

QString MappingToUser(const QString& entry) {
    const qsizetype arrow = entry.indexOf(kArrow);
    return arrow < 0 ? QString() : entry.mid(arrow + 2).trimmed();
}

QStringList ImpdpParameterLines(const TImpdpRun& run) {
    QStringList lines;
    lines << QStringLiteral("DUMPFILE=\"") + DirectoryPrefix(run.dirObj) + run.file + QLatin1Char('"');
    lines << LogLine(run.log, run.logDirObj, run.logFile);
    lines << ParallelLines(run.processMax, run.threshold, run.unit);
    lines << ObjectKindLines(run.grants, run.indexes, run.rows, run.constraints);
    if (!run.indexFile.trimmed().isEmpty())
        lines << QStringLiteral("SQLFILE=\"") + DirectoryPrefix(run.infoDirObj) + run.indexFile +
                     QLatin1Char('"');
    static const char* const actions[] = {"SKIP", "APPEND", "TRUNCATE", "REPLACE"};
    if (run.ignore && run.ignoreItem >= 0 && run.ignoreItem < 4)
        lines << QStringLiteral("TABLE_EXISTS_ACTION=") + QString::fromLatin1(actions[run.ignoreItem]);
    lines << (run.destroy ? QStringLiteral("REUSE_DATAFILES=Y") : QStringLiteral("REUSE_DATAFILES=N"));
    if (run.mode == imFull)
        lines << QStringLiteral("FULL=Y");
    if (run.mode == imSchemas || run.mode == imTables)
        for (const QString& entry : run.userEntries) {
            const QString from = MappingFromUser(entry);
            // An entry without a to-user keeps the user's own schema.
            const QString to = MappingToUser(entry).isEmpty() ? from : MappingToUser(entry);
            lines << QStringLiteral("REMAP_SCHEMA=") +
                         (run.useLowerName ? escapedQuoted(from) + QLatin1Char(':') + escapedQuoted(to)
                                           : from + QLatin1Char(':') + to);
        }
    if (run.dbVer >= 180000 && run.skipError)
        lines << QStringLiteral("DATA_OPTIONS=CONTINUE_LOAD_ON_FORMAT_ERROR");
    if (run.mode == imTables) {
        lines << QStringLiteral("TABLES=(");
        for (int i = 0; i < run.tables.size(); ++i)
            lines << tableEntry(run.tables[i], run.useLowerName) +
                         (i + 1 < run.tables.size() ? QStringLiteral(",") : QString());
        lines << QStringLiteral(")");
    }
    return lines;
}

}  // namespace qzo::transfer
