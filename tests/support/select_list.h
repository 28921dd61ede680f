#pragma once
// The column names of a query's outer select list, for tests that check the
// named column constants of a query against its text.

#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace qzo::test {

// The items of a query's outer select list as written, blanks simplified.
inline QStringList SelectListItems(const QString& sql) {
    static const QRegularExpression select(QStringLiteral("\\bSELECT\\s"));
    static const QRegularExpression from(QStringLiteral("\\sFROM\\s"));
    const int start = int(sql.indexOf(select)) + 7;
    QStringList items;
    int depth = 0;
    int itemFrom = start;
    for (int i = start; i < sql.size(); ++i) {
        const QChar c = sql.at(i);
        if (c == u'\'') {
            i = int(sql.indexOf(u'\'', i + 1));
            if (i < 0)
                break;
        } else if (c == u'(') {
            ++depth;
        } else if (c == u')') {
            --depth;
        } else if (depth == 0 && c == u',') {
            items << sql.mid(itemFrom, i - itemFrom).simplified();
            itemFrom = i + 1;
        } else if (depth == 0 && from.match(sql, i, QRegularExpression::NormalMatch,
                                            QRegularExpression::AnchorAtOffsetMatchOption)
                                     .hasMatch()) {
            items << sql.mid(itemFrom, i - itemFrom).simplified();
            break;
        }
    }
    return items;
}

// The column names of a query's outer select list, as the server names them:
// an alias (quoted or not), the last part of a column reference, or the
// expression itself without blanks.
inline QStringList SelectListNames(const QString& sql) {
    static const QRegularExpression alias(
        QStringLiteral("^.*[\\w)'\"#$]\\s+(?:AS\\s+)?\"?([A-Z_][A-Z0-9_#$]*)\"?$"));
    static const QRegularExpression reference(QStringLiteral("^[A-Za-z_][\\w#$]*(?:\\.[A-Za-z_][\\w#$]*)*$"));
    QStringList names;
    for (const QString& item : SelectListItems(sql)) {
        if (reference.match(item).hasMatch())
            names << item.section(u'.', -1);
        else if (const QRegularExpressionMatch m = alias.match(item);
                 m.hasMatch() && m.captured(1) != QLatin1String("END"))
            names << m.captured(1);
        else
            names << QString(item).remove(u' ');
    }
    return names;
}

}  // namespace qzo::test
