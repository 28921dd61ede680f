/*
 * Holds the dictionary queries of the pluggable database window and builds its CREATE, OPEN and
 * session statements as text. The password travels apart from the text on screen: PdbCreateSource
 * can write a mask in its place, PdbRunText puts the real one back before running, and
 * PdbShownText masks whatever password a statement contains. These three must agree on the form of
 * the IDENTIFIED BY clause and on the mask.
 */
#include "editors/pdb/pdb_source.h"

#include "app/text_services.h"

#include <QRegularExpression>

using namespace qzo::app;

namespace qzo::editors {

const char* const kPdbCreateDirQuery =
    "SELECT NAME, VALUE FROM V$PARAMETER WHERE UPPER(NAME) = 'DB_CREATE_FILE_DEST'";
const char* const kPdbSourceListQuery =
    "SELECT NAME FROM V$PDBS WHERE OPEN_MODE = 'READ ONLY' AND NAME <> 'PDB$SEED' ORDER BY 1";
// Returns in one row the two settings Oracle requires for cloning a source that is open read
// write: local undo and ARCHIVELOG mode.
const char* const kPdbHotCloneQuery =
    "SELECT (SELECT PROPERTY_VALUE FROM DATABASE_PROPERTIES WHERE PROPERTY_NAME = 'LOCAL_UNDO_ENABLED') "
    "LOCAL_UNDO, LOG_MODE FROM V$DATABASE";
const char* const kPdbOpenSourceListQuery = "SELECT NAME FROM V$PDBS WHERE OPEN_MODE IN ('READ ONLY', 'READ "
                                            "WRITE') AND NAME <> 'PDB$SEED' ORDER BY 1";
const char* const kPdbDbLinkQuery = "SELECT DISTINCT DB_LINK FROM ALL_DB_LINKS ORDER BY 1";
// Data files and temp files come from separate views, so the name placeholder occurs twice; ORDER
// BY 1 sorts the combined list.
const char* const kPdbFilesQuery =
    "SELECT VDF.NAME FILE_NAME FROM V$DATAFILE VDF LEFT JOIN V$PDBS PDB1 ON VDF.CON_ID = PDB1.CON_ID WHERE "
    "NVL(PDB1.NAME, '') = :PDB_NAME UNION ALL SELECT VTF.NAME FILE_NAME FROM V$TEMPFILE VTF LEFT JOIN V$PDBS "
    "PDB2 "
    "ON VTF.CON_ID = PDB2.CON_ID WHERE NVL(PDB2.NAME, '') = :PDB_NAME ORDER BY 1";
// MaskedPassword looks for exactly eight asterisks, so a change of length here must be made there
// too, or PdbRunText no longer finds the mask.
const char* const kPdbPasswordMask = "********";

namespace {

// Reduces a unit to the suffix Oracle expects: "GB" gives "G", while plain bytes take no suffix.
QString UnitLetter(const QString& unit) {
    return unit == QLatin1String("B") ? QString() : unit.left(1);
}

// The head brings its own opening parenthesis and the last line closes it. Separating commas stand
// on lines of their own, so two pairs give seven lines: head, two for the first pair, a comma, two
// for the second, and the close.
void AppendPairs(QStringList& lines, const QString& head, const QList<TPdbPathPair>& pairs,
                 const QString& one) {
    const QString two = one + one;
    lines << one + head;
    for (int i = 0; i < pairs.size(); ++i) {
        if (i > 0)
            lines << two + QLatin1Char(',');
        lines << two + QuoteStr(pairs[i].first) + QLatin1Char(',') << two + QuoteStr(pairs[i].second);
    }
    lines << one + QLatin1Char(')');
}

const QRegularExpression& MaskedPassword() {
    static const QRegularExpression re(QStringLiteral("(IDENTIFIED\\s+BY\\s+)\"\\*{8}\""),
                                       QRegularExpression::CaseInsensitiveOption);
    return re;
}

}  // namespace

QStringList PdbCreateSource(const TPdbValues& v, bool maskPassword) {
    // QString needs a length of zero or more here, hence the clamp: a negative indent counts as
    // none.
    const QString one(qMax(0, v.indent), QLatin1Char(' '));
    const QString two = one + one;
    const QString head = QStringLiteral("CREATE PLUGGABLE DATABASE ") + QuoteName(v.name);
    QStringList lines;
    switch (v.mode) {
    case TPdbProcMode::ppNomal:
        lines << head << one + QStringLiteral("ADMIN USER ") + QuoteName(v.adminUser);
        // The password keeps its case and any character a quoted password may hold.
        lines << one + QStringLiteral("IDENTIFIED BY \"") +
                     (maskPassword ? QString::fromLatin1(kPdbPasswordMask) : v.password) + QLatin1Char('"');
        if (!v.defaultTablespace.trimmed().isEmpty())
            lines << one + QStringLiteral("DEFAULT TABLESPACE ") + QuoteName(v.defaultTablespace);
        break;
    case TPdbProcMode::ppClone:
        lines << head
              << one + QStringLiteral("FROM ") + QuoteName(v.sourcePdb) +
                     (v.dbLink.isEmpty() ? QString() : QLatin1Char('@') + v.dbLink);
        break;
    case TPdbProcMode::ppPlugin:
        lines << head << one + QStringLiteral("USING ") + QuoteStr(v.xmlFile);
        if (v.sourceFileNameConvert)
            AppendPairs(lines, QStringLiteral("SOURCE_FILE_NAME_CONVERT=("), v.pathPairs, one);
        break;
    case TPdbProcMode::ppProxy: {
        QString from = one + QStringLiteral("FROM ") + QuoteName(v.refDbName);
        if (!v.proxyDbLink.trimmed().isEmpty())
            from += QLatin1Char('@') + QuoteName(v.proxyDbLink);
        lines << head + QStringLiteral(" AS PROXY") << from;
        break;
    }
    }
    // One limit is enough to write the whole clause, and the other is then spelled out as
    // UNLIMITED. A total of 10 "GB" with no temp limit gives MAXSIZE 10G and MAX_SHARED_TEMP_SIZE
    // UNLIMITED.
    if (v.limitTotal || v.limitTemp) {
        lines << one + QStringLiteral("STORAGE (");
        lines << two + QStringLiteral("MAXSIZE ") +
                     (v.limitTotal ? v.totalSize + UnitLetter(v.totalUnit) : QStringLiteral("UNLIMITED"));
        lines << two + QStringLiteral("MAX_SHARED_TEMP_SIZE ") +
                     (v.limitTemp ? v.tempSize + UnitLetter(v.tempUnit) : QStringLiteral("UNLIMITED"));
        lines << one + QLatin1Char(')');
    }
    if (v.mode != TPdbProcMode::ppPlugin && v.fileNameConvert)
        AppendPairs(lines, QStringLiteral("FILE_NAME_CONVERT=("), v.files, one);
    // PORT closes the statement: before the storage or file-name clauses the
    // server refuses them.
    if (v.mode == TPdbProcMode::ppProxy && !v.port.isEmpty())
        lines << one + QStringLiteral("PORT=") + v.port;
    return lines;
}

// Replaces the first mask only, and returns the text unchanged when there is none, as when a
// password was typed over it or the mode has no password. The result is joined from slices because
// a regular-expression replace would read a sequence such as \1 inside the password as a group
// reference.
QString PdbRunText(const QString& shown, const QString& password) {
    const QRegularExpressionMatch m = MaskedPassword().match(shown);
    if (!m.hasMatch())
        return shown;
    return shown.left(m.capturedStart()) + m.captured(1) + QLatin1Char('"') + password + QLatin1Char('"') +
           shown.mid(m.capturedEnd());
}

// The closing quote is optional in the pattern, so a password whose quote was never closed is
// masked through to the end of the text, and an unquoted one up to the next space or quote.
QString PdbShownText(const QString& statement) {
    static const QRegularExpression typed(QStringLiteral("(IDENTIFIED\\s+BY\\s+)(\"[^\"]*\"?|[^\\s\"]+)"),
                                          QRegularExpression::CaseInsensitiveOption);
    QString shown = statement;
    return shown.replace(typed, QStringLiteral("\\1\"") + QLatin1String(kPdbPasswordMask) + QLatin1Char('"'));
}

QString PdbOpenStatement(const QString& name) {
    return QStringLiteral("ALTER PLUGGABLE DATABASE ") + QuoteName(name) + QStringLiteral(" OPEN");
}

QString PdbCreateDirStatement(const QString& folder) {
    return QStringLiteral("ALTER SESSION SET DB_CREATE_FILE_DEST = ") + QuoteStr(folder);
}

// Inserts _CLONE before the extension: /u01/users01.dbf becomes /u01/users01_CLONE.dbf. A dot
// counts only after the last separator, so /u01/db.d/users, whose file name has no extension,
// comes back unchanged. Without a separator nameStart is 0, which also sends a path without a dot
// to the early return.
QString PdbCloneFileName(const QString& path) {
    const qsizetype nameStart =
        std::max({path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')),
                  path.lastIndexOf(QLatin1Char(':'))}) +
        1;
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot < nameStart)
        return path;
    return path.left(dot) + QStringLiteral("_CLONE") + path.mid(dot);
}

}  // namespace qzo::editors
