/*
 * Builds the text of a SELECT from plain input values, without touching a form or a connection.
 * MakeDataSelect works through the statement in clause order: the column list, FROM, the grid
 * conditions, the free condition, then ORDER BY. It also returns the grid rows with their sort
 * cells renumbered, so the caller can show the order that was used.
 */
#include "editors/table/table_data.h"

#include "app/server_release.h"
#include "app/text_services.h"

#include <algorithm>

using namespace qzo::app;

namespace qzo::editors::table {

namespace {

// Doubles inner quotes so that they stay part of the name: a"b becomes "a""b".
QString DoubleQuoted(const QString& name) {
    QString inner = name;
    inner.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

}  // namespace

// Zero, signs of less than 1, fractions and numbers too large for 64 bits all fail; "1" passes.
bool IsValidRowLimit(const QString& text) {
    if (text.isEmpty())
        return true;
    bool ok = false;
    const qint64 n = text.toLongLong(&ok);
    return ok && n >= 1;
}

TDataSelect MakeDataSelect(const TDataSelectInput& in) {
    TDataSelect out;
    out.whereRows = in.whereRows;
    QStringList items;
    for (const QString& name : in.showFields) {
        const QString n = DoubleQuoted(name);
        const QString type = in.types.value(name);
        // A prefix test, so a type with a precision such as TIMESTAMP(6) matches too. The
        // converted columns repeat the quoted name as alias, which keeps the result's column names
        // unchanged.
        if (type.startsWith(QLatin1String("TIMESTAMP")))
            items << QStringLiteral("TO_CHAR(") + n + QStringLiteral(", '") + in.dateFormat.toUpper() +
                         QStringLiteral(" HH24:MI:SS.FF') ") + n;
        else if ((type == QLatin1String("CLOB") || type == QLatin1String("NCLOB")) && in.clobToChar)
            items << QStringLiteral("TO_CHAR(") + n + QStringLiteral(") ") + n;
        else if (type == QLatin1String("JSON") && in.dbVerEx >= app::release::kOracle21Ex)
            items << QStringLiteral("JSON_SERIALIZE(") + n + QStringLiteral(") ") + n;
        else
            items << n;
    }
    QString sql = QStringLiteral("SELECT ") + items.join(QStringLiteral(", "));
    // Both names quoted: a mixed-case table is found as it is.
    const QString table = DoubleQuoted(in.schema) + QLatin1Char('.') + DoubleQuoted(in.table);
    sql += in.clipboard ? QStringLiteral(" FROM ") + table : QStringLiteral(", ROWID FROM ") + table;

    bool where = false;
    for (const QStringList& row : in.whereRows) {
        auto cell = [&](int i) { return row.value(i); };
        bool any = false;
        // Cells 2 to 6 hold =, <>, >=, <= and LIKE values. A row with only sort text in cell 7
        // must not open a WHERE.
        for (int i = 2; i <= 6; ++i)
            any = any || !cell(i).isEmpty();
        if (!any)
            continue;
        if (!where)
            sql += QStringLiteral(" WHERE ");
        where = true;
        const QString c = QuoteName(cell(0));
        if (!cell(2).isEmpty())
            sql += c + QStringLiteral(" = ") + cell(2) + QStringLiteral(" AND ");
        if (!cell(3).isEmpty())
            sql += c + QStringLiteral(" <> ") + cell(3) + QStringLiteral(" AND ");
        if (!cell(6).isEmpty())
            sql += c + QStringLiteral(" LIKE ") + cell(6) + QStringLiteral(" AND ");
        // Both bounds give one BETWEEN; a single bound gives >= or <=.
        if (!cell(4).isEmpty() && !cell(5).isEmpty()) {
            sql += c + QStringLiteral(" BETWEEN ") + cell(4) + QStringLiteral(" AND ") + cell(5) +
                   QStringLiteral(" AND ");
        } else {
            if (!cell(4).isEmpty())
                sql += c + QStringLiteral(" >= ") + cell(4) + QStringLiteral(" AND ");
            if (!cell(5).isEmpty())
                sql += c + QStringLiteral(" <= ") + cell(5) + QStringLiteral(" AND ");
        }
    }
    {
        QString trimmed = sql;
        while (!trimmed.isEmpty() && trimmed.back().isSpace())
            trimmed.chop(1);
        // Each condition ends in " AND ", so the last one is surplus. With the trailing space
        // trimmed, four characters go: "A = 1 AND" becomes "A = 1".
        if (trimmed.endsWith(QLatin1String("AND"), Qt::CaseInsensitive))
            sql = trimmed.left(trimmed.size() - 4);
    }
    if (!in.freeCondition.isEmpty())
        sql += where ? QStringLiteral(" AND (") + in.freeCondition + QLatin1Char(')')
                     : QStringLiteral(" WHERE ") + in.freeCondition;

    struct Key {
        QString key;
        int row;
        bool desc;
    };
    QVector<Key> keys;
    for (int r = 0; r < out.whereRows.size(); ++r) {
        QStringList& row = out.whereRows[r];
        // Pads short rows, since cell 7 is read and written by index below.
        while (row.size() < 8)
            row << QString();
        const QString cell = row.at(7);
        if (cell.trimmed().isEmpty())
            continue;
        const bool desc = cell.toUpper().contains(QLatin1String("DESC"));
        QString digits;
        // isDigit also accepts digits of other scripts, hence the ASCII check.
        for (QChar ch : cell)
            if (ch.isDigit() && ch.unicode() < 128)
                digits += ch;
        // Zero padding makes the string comparison numeric: 2 becomes 00002 and sorts before
        // 00010. DESC without a number counts as 0 and comes first.
        if (!digits.isEmpty() || desc)
            keys << Key{QString::asprintf("%.5d", digits.isEmpty() ? 0 : digits.toInt()), r, desc};
        row[7].clear();
    }
    if (!keys.isEmpty()) {
        // Stable, so rows with equal numbers keep their grid order.
        std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.key < b.key; });
        QStringList order;
        for (int i = 0; i < keys.size(); ++i) {
            const Key& k = keys.at(i);
            order << QuoteName(out.whereRows.at(k.row).at(0)) +
                         (k.desc ? QStringLiteral(" DESC") : QString());
            // Ranks are closed up from 1: cells "10" and "2 DESC" become "2" and "1 DESC".
            out.whereRows[k.row][7] = QString::number(i + 1) + (k.desc ? QStringLiteral(" DESC") : QString());
        }
        sql += QStringLiteral(" ORDER BY ") + order.join(QLatin1Char(','));
    }
    out.sql = sql;
    return out;
}

}  // namespace qzo::editors::table
