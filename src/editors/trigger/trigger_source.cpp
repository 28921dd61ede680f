#include "editors/trigger/trigger_source.h"

#include "app/server_release.h"
#include "app/text_services.h"
#include "editors/common/compile_errors.h"

#include <algorithm>

using namespace qzo::app;

namespace qzo::editors {

namespace {

const QString kTriggerColumns = QStringLiteral(
    "SELECT OWNER,TRIGGER_NAME,TRIGGER_TYPE,TRIGGERING_EVENT,TABLE_OWNER,TABLE_NAME,REFERENCING_NAMES,"
    "WHEN_CLAUSE,STATUS,DESCRIPTION,TRIGGER_BODY ,ACTION_TYPE,BASE_OBJECT_TYPE,COLUMN_NAME");
const QString kTriggerFrom =
    QStringLiteral(" FROM ALL_TRIGGERS WHERE OWNER = :OWNER AND TRIGGER_NAME = :NAME");

}  // namespace

const QString kTriggerQuery = kTriggerColumns + kTriggerFrom;

QString TriggerQuery(int dbVer, int dbVerEx) {
    QString columns = kTriggerColumns;
    // DBVerEx is 0 where the full release was not read; a 12c server has it all the same.
    if (dbVerEx >= app::release::kOracle11_2Ex || dbVer >= app::release::kOracle12)
        columns += QStringLiteral(",CROSSEDITION");
    if (dbVer >= app::release::kOracle12_1)
        columns += QStringLiteral(
            ",(SELECT EDITIONABLE FROM ALL_OBJECTS O WHERE O.OWNER = ALL_TRIGGERS.OWNER AND O.OBJECT_NAME = "
            "ALL_TRIGGERS.TRIGGER_NAME AND O.OBJECT_TYPE = 'TRIGGER') EDITIONABLE");
    return columns + kTriggerFrom;
}

const QString kTriggerOrderingQuery = QStringLiteral(
    "SELECT REFERENCED_TRIGGER_OWNER,REFERENCED_TRIGGER_NAME,ORDERING_TYPE FROM ALL_TRIGGER_ORDERING WHERE "
    "TRIGGER_OWNER = :OWNER AND TRIGGER_NAME = :NAME");
const QString kTriggerColumnsQuery = QStringLiteral(
    "SELECT TRIGGER_OWNER,TRIGGER_NAME,TABLE_OWNER,TABLE_NAME,COLUMN_NAME,COLUMN_LIST,COLUMN_USAGE FROM "
    "ALL_TRIGGER_COLS WHERE TRIGGER_OWNER = :OWNER AND TRIGGER_NAME = :NAME AND COLUMN_LIST = 'YES'");
// Errors of a procedure or package of the same name are not the trigger's.
const QString kTriggerErrorQuery = TriggerErrorQuery(app::release::kOracle10);

QString TriggerErrorQuery(int dbVer) {
    return CompileErrorSelect(dbVer) + QStringLiteral("TYPE = 'TRIGGER'");
}
const QString kTriggerExistsQuery =
    QStringLiteral("SELECT TRIGGER_NAME FROM ALL_TRIGGERS WHERE OWNER = :OWNER AND TRIGGER_NAME = :NAME");

namespace {

bool Blank(const QString& s) {
    return s.trimmed().isEmpty();
}

}  // namespace

TTriggerTarget TriggerTarget(const QString& baseObjectType, const QString& columnName) {
    const QString base = baseObjectType.trimmed();
    if (base == QLatin1String("SCHEMA"))
        return TTriggerTarget::Schema;
    if (base == QLatin1String("DATABASE"))
        return TTriggerTarget::Database;
    if (base == QLatin1String("PLUGGABLE DATABASE"))
        return TTriggerTarget::PluggableDatabase;
    return Blank(columnName) ? TTriggerTarget::Table : TTriggerTarget::NestedTable;
}

QStringList TriggerSource(const TTriggerDefine& d, int* headerCount) {
    QStringList out;
    out << (d.isNew ? QStringLiteral("CREATE ") : QStringLiteral("CREATE OR REPLACE ")) +
               (d.nonEditionable ? QStringLiteral("NONEDITIONABLE ") : QString()) +
               QStringLiteral("TRIGGER ") + d.prefix + QuoteName(d.name);
    const bool system = d.target == TTriggerTarget::Schema || d.target == TTriggerTarget::Database ||
                        d.target == TTriggerTarget::PluggableDatabase;
    const bool compound = d.timing == TTriggerTiming::Compound && !system;
    QString rule;
    switch (d.timing) {
    case TTriggerTiming::Before: rule = QStringLiteral("BEFORE "); break;
    case TTriggerTiming::After: rule = QStringLiteral("AFTER "); break;
    case TTriggerTiming::InsteadOf: rule = QStringLiteral("INSTEAD OF "); break;
    case TTriggerTiming::Compound: rule = compound ? QStringLiteral("FOR ") : QString(); break;
    case TTriggerTiming::None: break;
    }
    if (system) {
        rule += d.systemEvents.simplified();
    } else {
        if (d.onInsert)
            rule += QStringLiteral("INSERT ");
        if (d.onDelete)
            rule += (d.onInsert ? QStringLiteral("OR ") : QString()) + QStringLiteral("DELETE ");
        if (d.onUpdate) {
            rule +=
                (d.onInsert || d.onDelete ? QStringLiteral("OR ") : QString()) + QStringLiteral("UPDATE ");
            if (!Blank(d.updateColumns))
                rule += QStringLiteral("OF ") + d.updateColumns;
        }
    }
    out << rule;
    switch (d.target) {
    case TTriggerTarget::Table: out << QStringLiteral("ON ") + d.tablePrefix + QuoteName(d.table); break;
    case TTriggerTarget::NestedTable:
        out << QStringLiteral("ON NESTED TABLE ") + d.nestedColumn + QStringLiteral(" OF ") + d.tablePrefix +
                   QuoteName(d.table);
        break;
    case TTriggerTarget::Schema:
        out << QStringLiteral("ON ") + d.tablePrefix + QStringLiteral("SCHEMA");
        break;
    case TTriggerTarget::Database: out << QStringLiteral("ON DATABASE"); break;
    case TTriggerTarget::PluggableDatabase: out << QStringLiteral("ON PLUGGABLE DATABASE"); break;
    }
    // The clauses after the correlation names, in the order the statement
    // takes them: edition, ordering, DISABLE, then WHEN.
    QStringList after;
    if (!system && !Blank(d.crossedition))
        after << d.crossedition.trimmed() + QStringLiteral(" CROSSEDITION");
    if (!Blank(d.orderingKind) && !d.orderingTriggers.isEmpty())
        after << d.orderingKind.trimmed() + QLatin1Char(' ') + d.orderingTriggers.join(QStringLiteral(", "));
    if (d.disabled)
        after << QStringLiteral("DISABLE");
    const bool row = d.forEachRow && !compound && !system;
    // An INSTEAD OF DML trigger takes no WHEN; a simple one only at row level.
    const bool when = !Blank(d.when) && d.timing != TTriggerTiming::InsteadOf && (row || compound || system);
    const QString whenClause = when ? QStringLiteral("WHEN (") + d.when + QLatin1Char(')') : QString();
    if (!system && (!Blank(d.oldName) || !Blank(d.newName) || row)) {
        out << QStringLiteral("REFERENCING") +
                   (Blank(d.oldName) ? QStringLiteral(" OLD AS OLD")
                                     : QStringLiteral(" OLD AS ") + d.oldName) +
                   (Blank(d.newName) ? QStringLiteral(" NEW AS NEW")
                                     : QStringLiteral(" NEW AS ") + d.newName);
    }
    // With nothing between them, WHEN stays on the FOR EACH ROW line.
    if (row && after.isEmpty())
        out << QStringLiteral("FOR EACH ROW ") + whenClause;
    else if (row)
        out << QStringLiteral("FOR EACH ROW");
    if (when && !(row && after.isEmpty()))
        after << whenClause;
    out << after;
    if (headerCount)
        *headerCount = int(out.size());
    out << d.body;
    if (d.body.isEmpty() || d.body.last().trimmed() != QLatin1String("/"))
        out << QStringLiteral("/");
    return out;
}

QString TriggerUpdateColumns(const QString& description, const QStringList& columns) {
    struct TCol {
        int Pos;
        QString Name;
    };
    QList<TCol> cols;
    for (const QString& c : columns)
        cols.append({int(description.indexOf(c, 0, Qt::CaseSensitive)) + 1, c});
    std::stable_sort(cols.begin(), cols.end(), [](const TCol& a, const TCol& b) { return a.Pos < b.Pos; });
    QStringList names;
    for (const TCol& c : cols)
        names << QuoteName(c.Name);
    return names.join(QLatin1Char(','));
}

void ParseReferencingNames(const QString& referencingNames, QString* oldName, QString* newName) {
    const QString r = referencingNames + QLatin1Char(' ');
    auto after = [&r](const QString& phrase) {
        const int at = int(r.indexOf(phrase));
        if (at < 0)
            return QString();
        const int from = at + int(phrase.length());
        const int end = int(r.indexOf(QLatin1Char(' '), from));
        return r.mid(from, end - from);
    };
    *oldName = after(QStringLiteral("OLD AS "));
    *newName = after(QStringLiteral("NEW AS "));
}

bool TriggerCallBody(const QString& triggerBody, QString* body) {
    const int at = int(triggerBody.indexOf(QStringLiteral("\n;")));
    if (at < 0 || (at > 0 && triggerBody.at(at - 1) == QLatin1Char('\r')))
        return false;
    *body = QStringLiteral("CALL ") + triggerBody.left(at);
    return true;
}

}  // namespace qzo::editors
