#include "editors/common/data_select.h"

#include "app/text_services.h"

#include <algorithm>

using namespace qzo::app;

namespace qzo::editors {

namespace {

QString DoubleQuoted(const QString& name) {
    QString inner = name;
    inner.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

bool Has(const QString& s) {
    return !s.isEmpty();
}

}  // namespace

TDataSelect MakeDataSelect(const QStringList& showFields, const QString& schema, const QString& name,
                           const QList<TConditionRow>& rows, const QString& freeCondition) {
    QStringList columns;
    for (const QString& f : showFields)
        columns << DoubleQuoted(f);
    QString sql = QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") +
                  DoubleQuoted(schema) + QLatin1Char('.') + DoubleQuoted(name);
    bool conditions = false;
    for (const TConditionRow& r : rows) {
        if (!Has(r.equal) && !Has(r.notEqual) && !Has(r.lower) && !Has(r.upper) && !Has(r.like))
            continue;
        if (!conditions)
            sql += QStringLiteral(" WHERE ");
        conditions = true;
        const QString c = QuoteName(r.name);
        if (Has(r.equal))
            sql += c + QStringLiteral(" = ") + r.equal + QStringLiteral(" AND ");
        if (Has(r.notEqual))
            sql += c + QStringLiteral(" <> ") + r.notEqual + QStringLiteral(" AND ");
        if (Has(r.like))
            sql += c + QStringLiteral(" LIKE ") + r.like + QStringLiteral(" AND ");
        if (Has(r.lower) && Has(r.upper))
            sql += c + QStringLiteral(" BETWEEN ") + r.lower + QStringLiteral(" AND ") + r.upper +
                   QStringLiteral(" AND ");
        else if (Has(r.lower))
            sql += c + QStringLiteral(" >= ") + r.lower + QStringLiteral(" AND ");
        else if (Has(r.upper))
            sql += c + QStringLiteral(" <= ") + r.upper + QStringLiteral(" AND ");
    }
    {
        QString trimmed = sql;
        while (!trimmed.isEmpty() && trimmed.back().isSpace())
            trimmed.chop(1);
        if (trimmed.right(3).compare(QLatin1String("AND"), Qt::CaseInsensitive) == 0)
            sql = trimmed.left(trimmed.length() - 4);
    }
    if (!freeCondition.isEmpty()) {
        if (conditions)
            sql += QStringLiteral(" AND (") + freeCondition + QLatin1Char(')');
        else
            sql += QStringLiteral(" WHERE ") + freeCondition;
    }

    struct TKey {
        QString key;
        int row;
        bool desc;
    };
    QList<TKey> keys;
    TDataSelect result;
    for (int i = 0; i < rows.size(); ++i) {
        result.sortCells << QString();
        const QString text = rows.at(i).sort.trimmed();
        if (text.isEmpty())
            continue;
        const bool desc = text.toUpper().contains(QLatin1String("DESC"));
        QString digits;
        for (QChar ch : text)
            if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9'))
                digits += ch;
        if (digits.isEmpty() && !desc)
            continue;
        keys.append({QString::asprintf("%.5d", digits.isEmpty() ? 0 : digits.toInt()), i, desc});
    }
    if (!keys.isEmpty()) {
        std::stable_sort(keys.begin(), keys.end(),
                         [](const TKey& a, const TKey& b) { return a.key < b.key; });
        QStringList order;
        for (int n = 0; n < keys.size(); ++n) {
            const TKey& k = keys.at(n);
            order << QuoteName(rows.at(k.row).name) + (k.desc ? QStringLiteral(" DESC") : QString());
            result.sortCells[k.row] = QString::number(n + 1) + (k.desc ? QStringLiteral(" DESC") : QString());
        }
        sql += QStringLiteral(" ORDER BY ") + order.join(QLatin1Char(','));
    }
    result.sql = sql;
    return result;
}

bool RowCountAcceptable(const QString& text) {
    if (text.isEmpty())
        return true;
    bool ok = false;
    const int n = text.toInt(&ok);
    return ok && n >= 1;
}

QString WhereAutoQuote(const QString& dataType, const QString& value) {
    if (value.isEmpty() || value.startsWith(QLatin1Char('\'')))
        return value;
    static const QStringList kCharacter = {"CHAR", "VARCHAR", "VARCHAR2", "NCHAR", "NVARCHAR2", "RAW"};
    if (kCharacter.contains(dataType))
        return QuoteStr(value);
    if (dataType.contains(QLatin1String("DATE")) || dataType.contains(QLatin1String("TIMESTAMP"))) {
        const QString upper = value.toUpper();
        if (!upper.contains(QLatin1String("TO_DATE")) && !upper.contains(QLatin1String("TO_TIMESTAMP")))
            return QuoteStr(value);
    }
    return value;
}

}  // namespace qzo::editors
