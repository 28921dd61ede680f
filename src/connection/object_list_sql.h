#pragma once
// The dictionary queries and column layouts of the connection window's object
// list, as pure functions of plain values: which query a tree node gets, the
// owner condition and name pattern inserted into it, and the columns (with the
// layout key naming their stored widths) the list shows for it.

#include <QList>
#include <QString>
#include <QStringList>

namespace qzo::connection {

// One column of a list layout.
struct TListColumn {
    QString caption;  // the source text; ListColumnCaption gives the shown one
    int width = 100;
    bool right = false;
    bool operator==(const TListColumn&) const = default;
};

// A column caption as the interface's language shows it.
QString ListColumnCaption(const QString& caption);

// What one list query depends on.
struct TObjectListParams {
    QString typeText = QStringLiteral("%");  // an Oracle type name, or "%" for all
    QString ownerCondition;                  // the text after the owner column (OwnerCondition)
    QString pattern = QStringLiteral("%");   // the name pattern, not yet quoted (NamePattern)
    QString loginUser;                       // the login user, without enclosing quotes
    bool otherOwner = true;                  // the owner text is not exactly the login user
    bool dbaMode = false;
    bool treeData = false;
    bool showFragment = false;
    int dbVer = 0;
    int dbVerEx = 0;
};

// A built list: the query lines (sent joined by line breaks), the layout key
// (the prefix of the stored column widths) and the columns.
struct TObjectListQuery {
    QStringList lines;
    QString viewType;
    QList<TListColumn> columns;
    // The field that carries the fragmentation placeholder '0', -1 for none:
    // replaced by the ratio when the fragmentation column is shown, dropped otherwise.
    int placeholder = -1;
    // The field that carries a partition's own name (NULL for other rows), -1
    // for none. The caption joins the table and the partition with ".", and
    // either may hold a "." of its own; the list item keeps this field apart
    // (kSubobjectRole) instead of showing it.
    int subobject = -1;

    QString sql() const { return lines.join(QLatin1Char('\n')); }
};

// The columns every list query starts with; the layout's columns follow from
// the owner on.
enum TObjectListCol { olcType, olcName, olcOwner };

// The data role of a list entry that holds its subobject (partition) name as
// the dictionary gives it; absent for the entries of other kinds.
inline constexpr int kSubobjectRole = Qt::UserRole + 2;

// "IN ('A','B')" over the configured users when the owner is "%", disp is 2 and
// the list is not empty; otherwise "LIKE " + the quoted owner text.
QString OwnerCondition(const QString& ownerText, int disp, const QStringList& schemas);

// The name pattern of the find box: "%" unless the find bar is in use (find on,
// not a full-text search, a box text that is not blank); then the trimmed text,
// enclosed in "%" when findAuto is on and the text holds no "%".
QString NamePattern(bool find, bool findAuto, bool isGrep, const QString& boxText);

// The query and layout for a node.
TObjectListQuery ObjectListQuery(const TObjectListParams& p);

// The generic layout (key "SOURCE"); with the fragmentation column for index lists.
QList<TListColumn> GenericColumns(bool fragmentColumn);

}  // namespace qzo::connection
