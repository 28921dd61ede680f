#include "transfer/impdp_params.h"

#include "app/server_release.h"
#include "transfer/datapump_params.h"
#include "transfer/tool_release.h"

#include <QRegularExpression>

namespace qzo::transfer {

namespace {
const QChar kArrow(0x2192);

QString escapedQuoted(const QString& name) {
    return QStringLiteral("\\\"") + name + QStringLiteral("\\\"");
}

// An owner or table name that the tool reads as typed: upper case, no blank
// and no "#" (the start of a comment in a parameter file).
bool plainName(const QString& name) {
    static const QRegularExpression plain(QStringLiteral("^[A-Z][A-Z0-9_$]*$"));
    return plain.match(name).hasMatch();
}

QString tableEntry(const QString& entry, bool useLowerName) {
    const QString text = entry.trimmed();
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    if (useLowerName) {
        if (dot < 0)
            return escapedQuoted(text);
        return escapedQuoted(text.left(dot)) + QLatin1Char('.') + escapedQuoted(text.mid(dot + 1));
    }
    const QString owner = dot < 0 ? QString() : text.left(dot);
    const QString table = dot < 0 ? text : text.mid(dot + 1);
    if ((owner.isEmpty() || plainName(owner)) && plainName(table))
        return text;
    // A case-sensitive name keeps its double quotes inside single ones.
    const auto quoted = [](const QString& name) { return QLatin1Char('"') + name + QLatin1Char('"'); };
    return QLatin1Char('\'') + (owner.isEmpty() ? QString() : quoted(owner) + QLatin1Char('.')) +
           quoted(table) + QLatin1Char('\'');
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
    lines << ParallelLines(run.processMax);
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
    // Without a mode a file-based import loads the dump in the mode it was
    // written in, every schema of a full dump: name the source users.
    if (run.mode == imSchemas && !run.userEntries.isEmpty()) {
        QStringList users;
        for (const QString& entry : run.userEntries)
            users << (run.useLowerName ? escapedQuoted(MappingFromUser(entry)) : MappingFromUser(entry));
        users.removeDuplicates();
        lines << QStringLiteral("SCHEMAS=") + users.join(QLatin1Char(','));
    }
    if (run.mode == imSchemas || run.mode == imTables)
        for (const QString& entry : run.userEntries) {
            const QString from = MappingFromUser(entry);
            // An entry without a to-user keeps the user's own schema.
            const QString to = MappingToUser(entry).isEmpty() ? from : MappingToUser(entry);
            lines << QStringLiteral("REMAP_SCHEMA=") +
                         (run.useLowerName ? escapedQuoted(from) + QLatin1Char(':') + escapedQuoted(to)
                                           : from + QLatin1Char(':') + to);
        }
    // DATA_OPTIONS=CONTINUE_LOAD_ON_FORMAT_ERROR came with 18c.
    if (DecidingRelease(run.dbVer, run.toolVer) >= app::release::kOracle18 && run.skipError)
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
