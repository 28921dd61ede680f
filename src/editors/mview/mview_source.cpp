#include "editors/mview/mview_source.h"

#include "app/text_services.h"

#include <QRegularExpression>

namespace qzo::editors {

const QString kMViewScheduleQuery = QStringLiteral(
    "SELECT NEXT_DATE, INTERVAL FROM ALL_REFRESH_CHILDREN WHERE OWNER = :OWNER AND NAME = :NAME");

const QString kMViewExistsQuery =
    QStringLiteral("SELECT MVIEW_NAME FROM ALL_MVIEWS WHERE OWNER = :OWNER AND MVIEW_NAME = :NAME");

const QString kMViewColumnQuery = QStringLiteral("SELECT COLUMN_NAME, DATA_TYPE FROM ALL_TAB_COLUMNS WHERE "
                                                 "OWNER = :OWNER AND TABLE_NAME = :TABLENAME ORDER BY "
                                                 "COLUMN_ID");

QString MViewQuery(int dbVer, int dbVerEx) {
    return QStringLiteral("SELECT A.REFRESH_METHOD, A.REFRESH_MODE, A.UPDATABLE, ") +
           (dbVer >= 80000 ? QStringLiteral("A.REFRESH_METHOD, ") : QStringLiteral("' ' REFRESH_METHOD, ")) +
           QStringLiteral("A.QUERY, B.CLUSTER_NAME, ") +
           QStringLiteral("B.PCT_FREE, B.PCT_USED, B.INI_TRANS, B.MAX_TRANS, B.TABLESPACE_NAME, "
                          "B.INITIAL_EXTENT, B.NEXT_EXTENT, ") +
           QStringLiteral("B.MIN_EXTENTS, B.MAX_EXTENTS, B.PCT_INCREASE, ") +
           (dbVer >= 80000 ? QStringLiteral("B.LOGGING, B.CACHE ")
                           : QStringLiteral("' ' LOGGING, ' ' CACHE ")) +
           (dbVerEx >= 9020003 ? QStringLiteral(", B.COMPRESSION ") : QStringLiteral(", '' ")) +
           (dbVerEx >= 12020001 ? QStringLiteral(", A.ON_QUERY_COMPUTATION, A.REWRITE_ENABLED ")
                                : QStringLiteral(", '', '' ")) +
           QStringLiteral(
               "FROM ALL_MVIEWS A, ALL_TABLES B WHERE A.OWNER = :OWNER AND A.MVIEW_NAME = :NAME AND "
               "A.OWNER = B.OWNER AND A.MVIEW_NAME = B.TABLE_NAME");
}

QString MViewTimeText(const QString& text, const QString& dateFormat, const QString& timeFormat) {
    static const QRegularExpression dateLike(QStringLiteral("^[0-9][0-9/\\-.: ]*$"));
    const QString trimmed = text.trimmed();
    if (!dateLike.match(trimmed).hasMatch())
        return text;
    const QString format =
        trimmed.length() > dateFormat.length() ? dateFormat + QLatin1Char(' ') + timeFormat : dateFormat;
    return QStringLiteral("TO_DATE(") + QuoteStr(trimmed) + QStringLiteral(", ") + QuoteStr(format) +
           QLatin1Char(')');
}

namespace {

QString ModeWords(TMViewMode mode) {
    switch (mode) {
    case TMViewMode::Commit: return QStringLiteral(" ON COMMIT");
    case TMViewMode::Demand: return QStringLiteral(" ON DEMAND");
    case TMViewMode::Statement: return QStringLiteral(" ON STATEMENT");
    case TMViewMode::None: break;
    }
    return {};
}

QString QualifiedName(const QString& schema, const QString& name) {
    return QuoteName(schema) + QLatin1Char('.') + QuoteName(name);
}

}  // namespace

QStringList MViewCreateSource(const TMViewCreate& c) {
    static const char* const kMethods[] = {"COMPLETE", "FAST", "FORCE"};
    QStringList out;
    out << QStringLiteral("CREATE MATERIALIZED VIEW ") + c.prefix + QuoteName(c.name);
    out << c.inMemory;
    out << c.storage;
    const TMViewRefresh& r = c.refresh;
    out << QStringLiteral("REFRESH ") +
               (r.method >= 0 && r.method <= 2 ? QString::fromLatin1(kMethods[r.method]) : QString()) +
               ModeWords(r.mode);
    if (r.mode == TMViewMode::Demand || r.mode == TMViewMode::Statement) {
        QString line;
        if (!r.start.trimmed().isEmpty())
            line += QStringLiteral("START WITH ") + MViewTimeText(r.start, c.dateFormat, c.timeFormat) +
                    QLatin1Char(' ');
        if (!r.next.trimmed().isEmpty())
            line += QStringLiteral("NEXT ") + MViewTimeText(r.next, c.dateFormat, c.timeFormat) +
                    QLatin1Char(' ');
        if (!line.trimmed().isEmpty())
            out << line;
    }
    if (r.forUpdate)
        out << QStringLiteral("FOR UPDATE");
    if (c.dbVerEx > 12020000 && r.queryComputation && r.mode == TMViewMode::Demand)
        out << QStringLiteral("ENABLE ON QUERY COMPUTATION");
    out << QStringLiteral("AS");
    out << c.query;
    out << QStringLiteral("/");
    return out;
}

bool MViewNeedsRebuild(const TMViewRebuildTest& t) {
    return t.isNew || t.scriptMode || t.sourcePage || t.storageNeedsCreate || t.refreshChanged ||
           t.queryChanged;
}

QStringList MViewAlterSource(const TMViewAlter& a) {
    QStringList clauses = a.storageN;
    const TMViewRefresh& r = a.refresh;
    if (r.mode != TMViewMode::None)
        clauses << QStringLiteral("REFRESH ") + ModeWords(r.mode);
    if (r.mode == TMViewMode::Demand && !r.start.trimmed().isEmpty()) {
        QString line = QStringLiteral("START WITH ") + MViewTimeText(r.start, a.dateFormat, a.timeFormat) +
                       QLatin1Char(' ');
        line += r.next.trimmed().isEmpty()
                    ? QStringLiteral("NEXT NULL")
                    : QStringLiteral("NEXT ") + MViewTimeText(r.next.trimmed(), a.dateFormat, a.timeFormat);
        clauses << line;
    }
    if (a.dbVerEx > 12020000 && r.mode == TMViewMode::Demand)
        clauses << (r.queryComputation ? QStringLiteral("ENABLE ON QUERY COMPUTATION")
                                       : QStringLiteral("DISABLE ON QUERY COMPUTATION"));
    QStringList out;
    const QString head = QStringLiteral("ALTER MATERIALIZED VIEW ") + QualifiedName(a.schema, a.name);
    if (!clauses.isEmpty()) {
        const bool compressAlter = a.dbVerEx > 9020002 && a.compressChanged;
        if (compressAlter && !a.compress)
            out << head << QStringLiteral("MOVE NOCOMPRESS") << QStringLiteral("/");
        out << head << clauses << QStringLiteral("/");
        if (compressAlter && a.compress)
            out << head << QStringLiteral("MOVE COMPRESS") << QStringLiteral("/");
    }
    out << a.storageP;
    out << a.inMemory;
    return out;
}

QStringList MViewDropSource(const QString& schema, const QString& name) {
    return {QStringLiteral("DROP MATERIALIZED VIEW ") + QualifiedName(schema, name), QStringLiteral("/")};
}

QString MViewGrantsQuery(bool dbaMode) {
    // Whole privilege names: "ON COMMIT REFRESH" and "QUERY REWRITE" are
    // longer than ten characters.
    return dbaMode ? QStringLiteral(
                         "SELECT GRANTEE, PRIVILEGE, GRANTABLE FROM DBA_TAB_PRIVS WHERE OWNER = :OWNER "
                         "AND TABLE_NAME = :NAME")
                   : QStringLiteral(
                         "SELECT GRANTEE, PRIVILEGE, GRANTABLE FROM ALL_TAB_PRIVS WHERE TABLE_SCHEMA = "
                         ":OWNER AND TABLE_NAME = :NAME");
}

QStringList MViewRegrantSource(const QString& schema, const QString& name,
                               const QList<THeldPrivilege>& rows) {
    QStringList out;
    for (const THeldPrivilege& row : rows) {
        out << QStringLiteral("GRANT ") + row.privilege.trimmed() + QStringLiteral(" ON ") +
                   QualifiedName(schema, name) + QStringLiteral(" TO ") + QuoteName(row.grantee) +
                   (row.grantable ? QStringLiteral(" WITH GRANT OPTION") : QString());
        out << QStringLiteral("/");
    }
    return out;
}

QString MViewRefreshBlock(const QString& schema, const QString& name) {
    return QStringLiteral("BEGIN DBMS_MVIEW.REFRESH(") + QuoteStr(QualifiedName(schema, name)) +
           QStringLiteral("); END;");
}

QStringList MViewSourceStatement(const QStringList& lines) {
    QStringList out = lines;
    const auto blank = [](const QString& line) { return line.trimmed().isEmpty(); };
    while (!out.isEmpty() && blank(out.last()))
        out.removeLast();
    if (!out.isEmpty() && out.last().trimmed() == QLatin1String("/"))
        out.removeLast();
    while (!out.isEmpty() && blank(out.last()))
        out.removeLast();
    if (out.isEmpty())
        return out;
    QString& last = out.last();
    while (!last.isEmpty() && last.back().isSpace())
        last.chop(1);
    if (last.endsWith(QLatin1Char(';')))
        last.chop(1);
    out << QStringLiteral("/");
    return out;
}

}  // namespace qzo::editors
