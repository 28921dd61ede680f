#pragma once
// The trigger editor's dictionary queries and statement text: the CREATE
// TRIGGER statement from the firing-rule inputs and the body, the UPDATE OF
// columns in the order of the trigger's description, the correlation names,
// the body of a CALL trigger, and the compile-error lines with the caret they
// lead to.

#include "editors/common/compile_errors.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace qzo::editors {

// The trigger's row, binds :OWNER, :NAME. The row carries BASE_OBJECT_TYPE
// and COLUMN_NAME; from 11.2 CROSSEDITION, from 12.1 EDITIONABLE too.
QString TriggerQuery(int dbVer, int dbVerEx);
extern const QString kTriggerQuery;          // the query of a server before 11.2
extern const QString kTriggerOrderingQuery;  // FOLLOWS / PRECEDES from 11.1; binds :OWNER, :NAME
extern const QString kTriggerColumnsQuery;   // binds :OWNER, :NAME
extern const QString kTriggerErrorQuery;     // binds :OWNER, :NAME; servers from 10g
QString TriggerErrorQuery(int dbVer);        // the one a server of that version takes
extern const QString kTriggerExistsQuery;    // binds :OWNER, :NAME

// Compound triggers have no timing of their own: each timing point is a
// section of the body, and the statement says FOR instead.
enum class TTriggerTiming { None, Before, After, InsteadOf, Compound };

// What the trigger is on: a table or view, a view's nested table column, a
// schema or the database (system triggers).
enum class TTriggerTarget { Table, NestedTable, Schema, Database, PluggableDatabase };

struct TTriggerDefine {
    bool isNew = false;
    QString prefix;  // the trigger's schema prefix, already quoted
    QString name;
    TTriggerTiming timing = TTriggerTiming::Before;
    bool onInsert = false;
    bool onDelete = false;
    bool onUpdate = false;
    QString updateColumns;  // as typed
    QString tablePrefix;    // the table's schema prefix, already quoted
    QString table;
    QString oldName;
    QString newName;
    bool forEachRow = false;
    QString when;
    QStringList body;
    TTriggerTarget target = TTriggerTarget::Table;
    QString nestedColumn;          // the nested table column, already quoted
    QString systemEvents;          // the events of a system trigger ("LOGON", "CREATE OR ALTER")
    QString crossedition;          // "FORWARD" or "REVERSE"; empty for an ordinary trigger
    QString orderingKind;          // "FOLLOWS" or "PRECEDES"; empty for none
    QStringList orderingTriggers;  // the triggers it follows or precedes, already qualified
    bool disabled = false;
    bool nonEditionable = false;
};

// The target the dictionary's BASE_OBJECT_TYPE and COLUMN_NAME name.
TTriggerTarget TriggerTarget(const QString& baseObjectType, const QString& columnName);

// The statement; headerCount gets the number of lines before the body.
QStringList TriggerSource(const TTriggerDefine& d, int* headerCount);

// The UPDATE OF columns in the order their names first occur in the
// description (case-sensitive), each through QuoteName, joined by ",".
QString TriggerUpdateColumns(const QString& description, const QStringList& columns);

// The names after "OLD AS " and "NEW AS " in REFERENCING_NAMES, each up to the
// next blank; empty when the phrase is missing.
void ParseReferencingNames(const QString& referencingNames, QString* oldName, QString* newName);

// The body a CALL trigger shows: "CALL " and the text before the first line
// feed followed by a semicolon, when there is one not preceded by a carriage
// return; otherwise nothing (the body is left as it was).
bool TriggerCallBody(const QString& triggerBody, QString* body);

}  // namespace qzo::editors
