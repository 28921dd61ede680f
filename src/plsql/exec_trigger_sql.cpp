#include "plsql/exec_trigger_sql.h"

#include "app/text_services.h"
#include "db/errors.h"
#include "db/value.h"
#include "grid/grid_text.h"
#include "plsql/exec_block.h"

#include <algorithm>

#include <QCoreApplication>

using namespace qzo::app;

namespace qzo::plsql {

QString NotTargetText() {
    return QCoreApplication::translate("qzo::plsql", kNotTargetText);
}

bool IsNotTarget(const QString& value) {
    return value == kNotTarget || value == NotTargetText();
}

const char* const kSqlTriggerEvent =
    "SELECT TRIGGERING_EVENT FROM ALL_TRIGGERS WHERE OWNER = :OWNER AND TRIGGER_NAME = :NAME";
const char* const kSqlTableColumns =
    "SELECT\n  COLUMN_NAME,\n  DATA_TYPE,\n  DATA_LENGTH,\n  DATA_PRECISION,\n  DATA_SCALE,\n  CHAR_LENGTH,\n"
    "  CHAR_USED\nFROM\n  ALL_TAB_COLUMNS\nWHERE\n  OWNER = :OWNER AND\n  TABLE_NAME = :TABLE_NAME\n"
    "ORDER BY COLUMN_ID";

namespace {

const QString kDmlTypes[] = {QStringLiteral("INSERT"), QStringLiteral("DELETE"), QStringLiteral("UPDATE")};

bool IsDateType(const QString& type) {
    return type == QLatin1String("DATE") || type.contains(QLatin1String("TIMESTAMP"));
}

// Types whose typed value goes into the statement as a numeric literal, never
// as text: a text would be converted by the session's decimal character, so
// that "2.5" fails where the session writes "2,5".
bool IsNumericType(const QString& type) {
    return type == QLatin1String("NUMBER") || type == QLatin1String("FLOAT") || IsBinaryFloatType(type);
}

bool IsNumber(const QString& value) {
    try {
        grid::FieldValueFromText(db::ColumnInfo{QString(), db::FieldType::Number}, value);
        return true;
    } catch (const db::DbError&) {
        return false;
    }
}

// The date or timestamp of a value, typed with or without a time of day; a
// column with a time zone takes a zone typed after the time.
std::optional<db::OraDateTime> DateOf(const QString& type, const QString& value) {
    const db::FieldType field = type == QLatin1String("DATE")               ? db::FieldType::Date
                                : type.contains(QLatin1String("TIME ZONE")) ? db::FieldType::TimestampTZ
                                                                            : db::FieldType::Timestamp;
    try {
        const db::Value v = grid::FieldValueFromText(db::ColumnInfo{QString(), field}, value);
        if (v.kind() == db::Value::Kind::DateTime)
            return v.toOraDateTime();
    } catch (const db::DbError&) {
    }
    return std::nullopt;
}

bool IsNationalType(const QString& type) {
    return type == QLatin1String("NCHAR") || type == QLatin1String("NVARCHAR2") ||
           type == QLatin1String("NCLOB");
}

// A value for a national character column. The statement's text reaches the
// server in the database character set, N'...' literals too, so a character
// that set lacks would be lost before the column saw it. Only ASCII survives
// every set: any other character goes as its UTF-16 code through UNISTR. A
// text literal holds at most 4000 bytes, so a long value is joined from
// pieces, each an NCLOB for an NCLOB column so that the join is not cut short.
QString NationalLiteral(const QString& type, const QString& value) {
    const bool ascii = std::all_of(value.begin(), value.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (ascii && value.size() <= 4000)
        return QLatin1Char('N') + QuoteStr(value);
    constexpr qsizetype kPiece = 4000;
    QStringList pieces;
    QString piece;
    const auto flush = [&] {
        const QString call = QStringLiteral("UNISTR(") + QuoteStr(piece) + QLatin1Char(')');
        pieces << (type == QLatin1String("NCLOB") ? QStringLiteral("TO_NCLOB(") + call + QLatin1Char(')')
                                                  : call);
        piece.clear();
    };
    for (const QChar c : value) {
        QString code;
        if (c == u'\\')
            code = QStringLiteral("\\\\");
        else if (c.unicode() < 0x80)
            code = c;
        else
            code = QStringLiteral("\\%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
        if (piece.size() + code.size() > kPiece)
            flush();
        piece += code;
    }
    flush();
    return pieces.join(QStringLiteral(" || "));
}

// The WHERE lines without the blank lines around them.
QStringList WhereLines(const QStringList& lines) {
    qsizetype first = 0;
    qsizetype last = lines.size();
    while (first < last && lines[first].trimmed().isEmpty())
        ++first;
    while (last > first && lines[last - 1].trimmed().isEmpty())
        --last;
    return lines.mid(first, last - first);
}

}  // namespace

QStringList DmlTypesOf(const QString& triggeringEvent) {
    const QString event = triggeringEvent.toUpper();
    QStringList out;
    for (const QString& type : kDmlTypes)
        if (event.trimmed().isEmpty() || event.contains(type))
            out << type;
    return out;
}

bool IsSqlExpression(const QString& value) {
    static const QStringList keywords{QStringLiteral("CURRENT_DATE"), QStringLiteral("CURRENT_TIMESTAMP"),
                                      QStringLiteral("SYSDATE"),      QStringLiteral("SYSTIMESTAMP"),
                                      QStringLiteral("UID"),          QStringLiteral("USER")};
    const QString v = value.trimmed();
    if (keywords.contains(v.toUpper()))
        return true;
    // name or name.name..., then "(" at once
    const qsizetype n = v.size();
    qsizetype i = 0;
    for (;;) {
        if (i >= n || !v[i].isLetter())
            return false;
        while (i < n && (v[i].isLetterOrNumber() || v[i] == u'_' || v[i] == u'$' || v[i] == u'#'))
            ++i;
        if (i < n && v[i] == u'.') {
            ++i;
            continue;
        }
        break;
    }
    if (i >= n || v[i] != u'(')
        return false;
    // the parenthesis it opens closes at the end; parentheses in literals do not count
    int depth = 0;
    bool inLiteral = false;
    for (qsizetype j = i; j < n; ++j) {
        const QChar c = v[j];
        if (inLiteral) {
            if (c == u'\'') {
                if (j + 1 < n && v[j + 1] == u'\'')
                    ++j;
                else
                    inLiteral = false;
            }
        } else if (c == u'\'') {
            inLiteral = true;
        } else if (c == u'(') {
            ++depth;
        } else if (c == u')' && --depth == 0) {
            return j == n - 1;
        }
    }
    return false;
}

std::optional<TValueProblem> ValidateValues(const std::vector<TTriggerColumn>& columns) {
    for (int row = 0; row < int(columns.size()); ++row) {
        const TTriggerColumn& c = columns[size_t(row)];
        if (c.value.isEmpty() || IsNotTarget(c.value) || IsSqlExpression(c.value))
            continue;
        if (c.type == QLatin1String("NUMBER") && !IsNumber(c.value))
            return TValueProblem{row, QCoreApplication::translate("qzo::plsql", "数値型を入力して下さい。")};
        if (c.type == QLatin1String("FLOAT") && !IsNumber(c.value))
            return TValueProblem{row, QCoreApplication::translate("qzo::plsql", "小数型を入力して下さい。")};
        if (IsBinaryFloatType(c.type) && !IsNumber(c.value) && !IsFloatSpecialText(c.value))
            return TValueProblem{row, QCoreApplication::translate("qzo::plsql", "小数型を入力して下さい。")};
        if (IsDateType(c.type) && !DateOf(c.type, c.value))
            return TValueProblem{row, QCoreApplication::translate("qzo::plsql", "日付型を入力して下さい。")};
    }
    return std::nullopt;
}

QString GetValueText(const QString& type, const QString& value) {
    if (value.isEmpty())
        return QStringLiteral("NULL");
    if (IsSqlExpression(value))
        return value;
    if (IsNumericType(type) && IsNumber(value)) {
        // a literal of a binary type carries its suffix, so that a value
        // beyond NUMBER's range stays one
        if (type == QLatin1String("BINARY_FLOAT"))
            return value.trimmed() + QLatin1Char('f');
        if (type == QLatin1String("BINARY_DOUBLE"))
            return value.trimmed() + QLatin1Char('d');
        return value.trimmed();
    }
    if (IsBinaryFloatType(type) && IsFloatSpecialText(value))
        return QuoteStr(value.trimmed());
    // The date as typed, whatever date format the session has.
    if (IsDateType(type)) {
        if (const std::optional<db::OraDateTime> date = DateOf(type, value))
            return DateTimeLiteral(*date, type != QLatin1String("DATE"));
    }
    if (IsNationalType(type))
        return NationalLiteral(type, value);
    return QuoteStr(value);
}

namespace {

// Where a line's code ends: before a "--" comment that stands outside a
// quoted text. A ";" inside a literal ends nothing.
qsizetype CodeEnd(const QString& line) {
    QChar quote;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
        } else if (c == QLatin1Char('-') && i + 1 < line.size() && line.at(i + 1) == QLatin1Char('-')) {
            return i;
        }
    }
    return line.size();
}

}  // namespace

bool TriggerDmlHasNoColumn(const TTriggerDml& dml) {
    return (dml.dmlType == QLatin1String("INSERT") || dml.dmlType == QLatin1String("UPDATE")) &&
           std::all_of(dml.columns.begin(), dml.columns.end(),
                       [](const TTriggerColumn& c) { return IsNotTarget(c.value); });
}

QStringList BuildTriggerDML(const TTriggerDml& dml, TTriggerRunEnd end) {
    const QString table = dml.tableOwner.isEmpty()
                              ? QuoteName(dml.tableName, dml.useLowerName)
                              : QuoteName(dml.tableOwner, dml.useLowerName) + QLatin1Char('.') +
                                    QuoteName(dml.tableName, dml.useLowerName);
    QStringList names;
    QStringList values;
    for (const TTriggerColumn& c : dml.columns) {
        if (IsNotTarget(c.value))
            continue;
        names << QuoteName(c.name, dml.useLowerName);
        values << GetValueText(c.type, c.value);
    }
    const QStringList where = WhereLines(dml.whereLines);
    QStringList lines;
    if (dml.dmlType == QLatin1String("INSERT")) {
        lines << QStringLiteral("INSERT INTO ") + table;
        if (!names.isEmpty())
            lines << QLatin1Char('(') + names.join(QLatin1Char(',')) + QLatin1Char(')');
        lines << QStringLiteral(" VALUES ");
        if (!values.isEmpty())
            lines << QLatin1Char('(') + values.join(QLatin1Char(',')) + QLatin1Char(')');
    } else if (dml.dmlType == QLatin1String("UPDATE")) {
        lines << QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ");
        for (qsizetype i = 0; i < names.size(); ++i)
            lines << names[i] + QLatin1Char('=') + values[i] +
                         (i + 1 < names.size() ? QStringLiteral(",") : QString());
    } else if (dml.dmlType == QLatin1String("DELETE")) {
        lines << QStringLiteral("DELETE FROM ") + table;
    }
    // One condition line per line typed: a "--" comment ends with its own line.
    if (!where.isEmpty() &&
        (dml.dmlType == QLatin1String("UPDATE") || dml.dmlType == QLatin1String("DELETE")))
        lines << QStringLiteral(" WHERE ") << where;
    // The statement ends with the last line's code, unless the user ended it
    // there; after a trailing comment the ";" takes a line of its own.
    if (!lines.isEmpty()) {
        const QString& last = lines.last();
        const qsizetype end = CodeEnd(last);
        if (!last.left(end).trimmed().endsWith(QLatin1Char(';'))) {
            if (end < last.size())
                lines << QStringLiteral(";");
            else
                lines.last() += QLatin1Char(';');
        }
    }
    const QString savepoint = QString::fromLatin1(kTriggerRunSavepoint);
    switch (end) {
    case TTriggerRunEnd::Commit: lines << QStringLiteral("COMMIT;"); break;
    case TTriggerRunEnd::Rollback: lines << QStringLiteral("ROLLBACK;"); break;
    case TTriggerRunEnd::RollbackToSavepoint:
        lines.prepend(QStringLiteral("SAVEPOINT ") + savepoint + QLatin1Char(';'));
        lines << QStringLiteral("ROLLBACK TO SAVEPOINT ") + savepoint + QLatin1Char(';');
        break;
    }
    return lines;
}

QStringList BuildTriggerBlock(const TTriggerDml& dml, bool debug, TTriggerRunEnd end) {
    QStringList lines{QStringLiteral("BEGIN")};
    lines << BuildTriggerDML(dml, end);
    if (debug)
        lines << DebugHandlerLines();
    lines << QStringLiteral("END;");
    return lines;
}

}  // namespace qzo::plsql
