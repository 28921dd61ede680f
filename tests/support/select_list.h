#pragma once
// The column names of a query's outer select list, for tests that check the
// named column constants of a query against its text.

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <vector>

namespace qzo::test {

// The items of a query's outer select list as written, blanks simplified.
inline QStringList SelectListItems(const QString& sql) {
    static const QRegularExpression select(QStringLiteral("\\bSELECT\\s"));
    // FROM after a blank, or right after a closing quote: a text may write ''FROM.
    static const QRegularExpression from(QStringLiteral("(?:\\s|(?<='))FROM\\s"));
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

// The name the server gives the column of a select item: its alias (quoted or
// not), the last part of a column reference, or the expression itself without
// blanks.
inline QString SelectItemName(const QString& item) {
    static const QRegularExpression alias(
        QStringLiteral("^.*[\\w)'\"#$]\\s+(?:AS\\s+)?\"?([A-Z_][A-Z0-9_#$]*)\"?$"));
    static const QRegularExpression reference(QStringLiteral("^[A-Za-z_][\\w#$]*(?:\\.[A-Za-z_][\\w#$]*)*$"));
    if (reference.match(item).hasMatch())
        return item.section(u'.', -1);
    if (const QRegularExpressionMatch m = alias.match(item);
        m.hasMatch() && m.captured(1) != QLatin1String("END"))
        return m.captured(1);
    return QString(item).remove(u' ');
}

// The column names of a query's outer select list, as the server names them.
inline QStringList SelectListNames(const QString& sql) {
    QStringList names;
    for (const QString& item : SelectListItems(sql))
        names << SelectItemName(item);
    return names;
}

// Whether a select item is the column a constant stands for: the column's
// name, the item as written (a column of a join), a piece of an expression, or
// a placeholder (a bare NULL or literal) for a column the release does not have.
inline bool SelectItemIs(const QString& item, const QString& expected) {
    static const QRegularExpression placeholder(QStringLiteral("^(?:NULL|'[^']*'|\\d+)$"));
    const QString name = SelectItemName(item);
    static const QRegularExpression expression(QStringLiteral("[^\\w#$]"));
    return name == expected || item == expected || (name.contains(expression) && name.contains(expected)) ||
           placeholder.match(item).hasMatch();
}

// Where a reader takes a query's column by a constant.
struct TColumnAt {
    int constant;
    // The column's name, for a column of a join the column as written, for an
    // expression a piece of it.
    const char* name;
};

struct TQueryColumns {
    const char* what;
    QString sql;
    int count;  // the constants' count
    std::vector<TColumnAt> columns;
};

// Each text has as many columns as its constants count, and each constant
// stands where its column does.
inline void ExpectColumnsAtConstants(const std::vector<TQueryColumns>& queries) {
    for (const TQueryColumns& q : queries) {
        SCOPED_TRACE(q.what);
        const QStringList items = SelectListItems(q.sql);
        ASSERT_EQ(items.size(), q.count) << q.sql.toStdString();
        ASSERT_EQ(int(q.columns.size()), q.count);
        for (const TColumnAt& c : q.columns)
            EXPECT_TRUE(SelectItemIs(items.at(c.constant), QString::fromUtf8(c.name)))
                << c.constant << ": " << items.at(c.constant).toStdString() << " for " << c.name;
    }
}

}  // namespace qzo::test
