#include "editors/mview/mview_source.h"

#include "app/server_release.h"
#include "app/text_services.h"
#include "editors/common/statement_lines.h"

#include <QDateTime>
#include <QRegularExpression>
#include <span>

using namespace qzo::app;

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
           (dbVer >= app::release::kOracle8 ? QStringLiteral("A.REFRESH_METHOD, ")
                                            : QStringLiteral("' ' REFRESH_METHOD, ")) +
           QStringLiteral("A.QUERY, B.CLUSTER_NAME, ") +
           QStringLiteral("B.PCT_FREE, B.PCT_USED, B.INI_TRANS, B.MAX_TRANS, B.TABLESPACE_NAME, "
                          "B.INITIAL_EXTENT, B.NEXT_EXTENT, ") +
           QStringLiteral("B.MIN_EXTENTS, B.MAX_EXTENTS, B.PCT_INCREASE, ") +
           (dbVer >= app::release::kOracle8 ? QStringLiteral("B.LOGGING, B.CACHE ")
                                            : QStringLiteral("' ' LOGGING, ' ' CACHE ")) +
           (dbVerEx >= app::release::kOracle9_2_0_3Ex ? QStringLiteral(", B.COMPRESSION ")
                                                      : QStringLiteral(", '' ")) +
           (dbVerEx >= app::release::kOracle12_2_0_1Ex
                ? QStringLiteral(", A.ON_QUERY_COMPUTATION, A.REWRITE_ENABLED ")
                : QStringLiteral(", '', '' ")) +
           QStringLiteral(
               "FROM ALL_MVIEWS A, ALL_TABLES B WHERE A.OWNER = :OWNER AND A.MVIEW_NAME = :NAME AND "
               "A.OWNER = B.OWNER AND A.MVIEW_NAME = B.TABLE_NAME");
}

namespace {

enum class TDatePart { Year4, Year2, Month, MonthName, Day, Hour, Minute, Second };

// A regular expression for a date or time format: its fields become captures
// (in parts, in order), every other character stands for itself. Letters are
// read without regard to case, as both the program's and the server's formats
// are written either way; a double-quoted run is literal text.
QString FormatPattern(const QString& format, bool time, QList<TDatePart>& parts) {
    struct Token {
        const char* text;
        TDatePart part;
        const char* pattern;
    };
    // clang-format off
    static const Token kDate[] = {
        {"YYYY", TDatePart::Year4, "(\\d{4})"}, {"YY", TDatePart::Year2, "(\\d{2})"},
        {"MON", TDatePart::MonthName, "([A-Za-z]{3})"}, {"MM", TDatePart::Month, "(\\d{1,2})"},
        {"M", TDatePart::Month, "(\\d{1,2})"}, {"DD", TDatePart::Day, "(\\d{1,2})"},
        {"D", TDatePart::Day, "(\\d{1,2})"}};
    static const Token kTime[] = {
        {"HH24", TDatePart::Hour, "(\\d{1,2})"}, {"HH", TDatePart::Hour, "(\\d{1,2})"},
        {"H", TDatePart::Hour, "(\\d{1,2})"}, {"MI", TDatePart::Minute, "(\\d{1,2})"},
        {"MM", TDatePart::Minute, "(\\d{1,2})"}, {"NN", TDatePart::Minute, "(\\d{1,2})"},
        {"M", TDatePart::Minute, "(\\d{1,2})"}, {"SS", TDatePart::Second, "(\\d{1,2})"},
        {"S", TDatePart::Second, "(\\d{1,2})"}};
    // clang-format on
    QString out;
    int i = 0;
    while (i < format.size()) {
        if (format.at(i) == QLatin1Char('"')) {
            const int close = int(format.indexOf(QLatin1Char('"'), i + 1));
            const int stop = close < 0 ? int(format.size()) : close;
            out += QRegularExpression::escape(format.mid(i + 1, stop - i - 1));
            i = stop + 1;
            continue;
        }
        bool matched = false;
        for (const Token& t : time ? std::span<const Token>(kTime) : std::span<const Token>(kDate)) {
            const QLatin1String text(t.text);
            if (format.mid(i, text.size()).compare(text, Qt::CaseInsensitive) == 0) {
                out += QLatin1String(t.pattern);
                parts << t.part;
                i += int(text.size());
                matched = true;
                break;
            }
        }
        if (!matched) {
            out += QRegularExpression::escape(format.mid(i, 1));
            ++i;
        }
    }
    return out;
}

// The date (and time) a text stands for in the formats; invalid when it does
// not read as one.
QDateTime ParseScheduleDate(const QString& text, const QString& dateFormat, const QString& timeFormat,
                            bool* withTime) {
    for (const bool time : {false, true}) {
        if (time && timeFormat.trimmed().isEmpty())
            break;
        QList<TDatePart> parts;
        QString pattern = FormatPattern(dateFormat, false, parts);
        if (time)
            pattern += QStringLiteral("\\s+") + FormatPattern(timeFormat, true, parts);
        const QRegularExpression re(QLatin1Char('^') + pattern + QLatin1Char('$'),
                                    QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch m = re.match(text);
        if (!m.hasMatch())
            continue;
        int year = -1, month = -1, day = -1, hour = 0, minute = 0, second = 0;
        for (int k = 0; k < parts.size(); ++k) {
            const QString v = m.captured(k + 1);
            switch (parts.at(k)) {
            case TDatePart::Year4: year = v.toInt(); break;
            case TDatePart::Year2: year = 2000 + v.toInt(); break;
            case TDatePart::Month: month = v.toInt(); break;
            case TDatePart::MonthName: {
                static const QStringList kMonths{"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                 "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
                month = int(kMonths.indexOf(v.toUpper())) + 1;
                break;
            }
            case TDatePart::Day: day = v.toInt(); break;
            case TDatePart::Hour: hour = v.toInt(); break;
            case TDatePart::Minute: minute = v.toInt(); break;
            case TDatePart::Second: second = v.toInt(); break;
            }
        }
        const QDate d(year, month, day);
        const QTime t(hour, minute, second);
        if (year < 0 || !d.isValid() || !t.isValid())
            continue;
        *withTime = time;
        return QDateTime(d, t);
    }
    return {};
}

}  // namespace

QString MViewTimeText(const QString& text, const QString& dateFormat, const QString& timeFormat) {
    const QString trimmed = text.trimmed();
    bool withTime = false;
    const QDateTime at = ParseScheduleDate(trimmed, dateFormat, timeFormat, &withTime);
    if (!at.isValid())
        return text;
    return FixedToDate(at, withTime);
}

QString FixedToDate(const QDateTime& at, bool withTime) {
    // The value goes out in a format of its own, so neither the display format's
    // letters nor the session's date language can change what the server reads.
    const QString format = withTime ? QStringLiteral("yyyy/MM/dd hh24:mi:ss") : QStringLiteral("yyyy/MM/dd");
    const QString value = withTime ? at.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"))
                                   : at.date().toString(QStringLiteral("yyyy/MM/dd"));
    return QStringLiteral("TO_DATE(") + QuoteStr(value) + QStringLiteral(", ") + QuoteStr(format) +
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
    if (r.never)
        out << QStringLiteral("NEVER REFRESH");
    else
        out << QStringLiteral("REFRESH ") +
                   (r.method >= 0 && r.method <= 2 ? QString::fromLatin1(kMethods[r.method]) : QString()) +
                   ModeWords(r.mode);
    if (!r.never && (r.mode == TMViewMode::Demand || r.mode == TMViewMode::Statement)) {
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
    if (c.dbVerEx >= app::release::kOracle12_2_0_1Ex && r.queryComputation && r.mode == TMViewMode::Demand)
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
    if (a.dbVerEx >= app::release::kOracle12_2_0_1Ex && r.mode == TMViewMode::Demand)
        clauses << (r.queryComputation ? QStringLiteral("ENABLE ON QUERY COMPUTATION")
                                       : QStringLiteral("DISABLE ON QUERY COMPUTATION"));
    QStringList out;
    const QString head = QStringLiteral("ALTER MATERIALIZED VIEW ") + QualifiedName(a.schema, a.name);
    // ALTER MATERIALIZED VIEW takes no MOVE (that is ALTER TABLE's): the
    // compression is switched by its own table_compression clause, which the
    // next complete refresh then writes the rows with. A switch alone, with no
    // other change, is still sent.
    const bool compressAlter = a.dbVerEx >= app::release::kOracle9_2_0_3Ex && a.compressChanged;
    if (compressAlter && !a.compress)
        out << head << QStringLiteral("NOCOMPRESS") << QStringLiteral("/");
    if (!clauses.isEmpty())
        out << head << clauses << QStringLiteral("/");
    if (compressAlter && a.compress)
        out << head << QStringLiteral("COMPRESS") << QStringLiteral("/");
    out << a.storageP;
    out << a.inMemory;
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
    DropLastCodeSemicolon(out);
    out << QStringLiteral("/");
    return out;
}

}  // namespace qzo::editors
