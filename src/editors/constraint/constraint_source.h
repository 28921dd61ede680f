#pragma once
// The statements of the constraint editor, as pure functions of its values.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace qzo::app {
struct TScriptOption;
}

namespace qzo::editors {

// Constraint types, in the order of the type list.
enum TConstType { ctPrimary = 0, ctUnique = 1, ctForeign = 2, ctCheck = 3 };

QStringList ConstraintTypeTexts();

// The constraint row. From server 12.1 on (with a client library that binds wide
// strings) the owner and name are written into the text as string literals;
// otherwise they are bound to :OWNER and :CONST. Before 8.0 the deferral and
// validation columns are constants of a constraint that has neither.
QString ConstraintRowQuery(bool literal, const QString& schema, const QString& name, int dbVer);
// Storage of the index that bears the constraint's name.
QString ConstraintIndexQuery(int dbVer, bool dbaMode);
QString ConstraintTableColumnsQuery();
// The columns of a constraint, with their table, in key order.
QString ConstraintColumnsQuery();
// The columns of this table's foreign key, in key order.
QString ConstraintForeignColumnsQuery();
// The indexes of the referenced table, offered as reference keys.
QString ConstraintReferenceKeyQuery();

// A check condition on one line: each line break becomes a blank, the one
// ending the last line included (a text that does not end with one gets it).
// Only a break inside a literal or quoted name, or one ending a "--" comment,
// stays a line break: a blank there would change what the condition says.
QString CheckConditionText(const QString& text);

// Whether a primary or unique key gets "USING INDEX" and the storage clauses: on
// screen by the option to show storage clauses, in a script also when one of
// the script's storage options is on.
bool ConstraintUsesIndexClause(bool showStorageSource, bool scriptMode, const app::TScriptOption& options);

struct TForeignRow {
    QString refColumn;    // the referenced key's column
    QString tableColumn;  // the column of this table
};

struct TConstCreate {
    QString tablePrefix;  // owner prefix of the table
    QString table;
    QString name;
    int type = ctPrimary;
    QString condition;        // check: the condition editor's text
    QStringList keyColumns;   // primary and unique key
    bool usingIndex = false;  // primary and unique key: "USING INDEX" and the storage lines
    QStringList storage;
    QString refPrefix;  // foreign key: owner prefix of the referenced table
    QString refTable;
    QList<TForeignRow> foreignRows;
    int deleteRule = 0;  // 0 CASCADE, 1 SET NULL, 2 no action
    bool enabled = true;
    // What the editor shows no control for, kept from the loaded constraint.
    bool deferrable = false, initiallyDeferred = false;
    bool noValidate = false;  // enabled without checking the rows already there
};

// ALTER TABLE … ADD CONSTRAINT, its deferral, then ENABLE [NOVALIDATE] or
// DISABLE, then "/".
QStringList ConstraintCreateSource(const TConstCreate& d);

QString ConstraintDropStatement(const QString& schema, const QString& table, const QString& name);
// The DROP statement followed by "/".
QStringList ConstraintDropSource(const QString& schema, const QString& table, const QString& name);

// The storage lines of a key's USING INDEX clause for a CREATE TABLE text: the
// lines after a line "USING INDEX" up to the first line "/", each indented by
// eight blanks.
QStringList ConstraintStorageLines(const QStringList& createLines);

}  // namespace qzo::editors
