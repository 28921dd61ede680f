#include "editors/trigger/trigger_source.h"

#include "app/text_services.h"

#include <algorithm>

namespace qzo::editors {

const QString kTriggerQuery = QStringLiteral(
    "SELECT OWNER,TRIGGER_NAME,TRIGGER_TYPE,TRIGGERING_EVENT,TABLE_OWNER,TABLE_NAME,REFERENCING_NAMES,"
    "WHEN_CLAUSE,STATUS,DESCRIPTION,TRIGGER_BODY ,ACTION_TYPE FROM ALL_TRIGGERS WHERE OWNER = :OWNER AND "
    "TRIGGER_NAME = :NAME");
const QString kTriggerColumnsQuery = QStringLiteral(
    "SELECT TRIGGER_OWNER,TRIGGER_NAME,TABLE_OWNER,TABLE_NAME,COLUMN_NAME,COLUMN_LIST,COLUMN_USAGE FROM "
    "ALL_TRIGGER_COLS WHERE TRIGGER_OWNER = :OWNER AND TRIGGER_NAME = :NAME AND COLUMN_LIST = 'YES'");
// Errors of a procedure or package of the same name are not the trigger's.
const QString kTriggerErrorQuery = QStringLiteral(
    "SELECT SEQUENCE, LINE, POSITION, TEXT FROM ALL_ERRORS WHERE OWNER = :OWNER AND NAME = :NAME AND "
    "TYPE = 'TRIGGER'");
const QString kTriggerExistsQuery =
    QStringLiteral("SELECT TRIGGER_NAME FROM ALL_TRIGGERS WHERE OWNER = :OWNER AND TRIGGER_NAME = :NAME");

namespace {

bool Blank(const QString& s) {
    return s.trimmed().isEmpty();
}

}  // namespace

QStringList TriggerSource(const TTriggerDefine& d, int* headerCount) {
    QStringList out;
    out << (d.isNew ? QStringLiteral("CREATE TRIGGER ") : QStringLiteral("CREATE OR REPLACE TRIGGER ")) +
               d.prefix + QuoteName(d.name);
    QString rule;
    switch (d.timing) {
    case TTriggerTiming::Before: rule = QStringLiteral("BEFORE "); break;
    case TTriggerTiming::After: rule = QStringLiteral("AFTER "); break;
    case TTriggerTiming::InsteadOf: rule = QStringLiteral("INSTEAD OF "); break;
    case TTriggerTiming::None: break;
    }
    if (d.onInsert)
        rule += QStringLiteral("INSERT ");
    if (d.onDelete)
        rule += (d.onInsert ? QStringLiteral("OR ") : QString()) + QStringLiteral("DELETE ");
    if (d.onUpdate) {
        rule += (d.onInsert || d.onDelete ? QStringLiteral("OR ") : QString()) + QStringLiteral("UPDATE ");
        if (!Blank(d.updateColumns))
            rule += QStringLiteral("OF ") + d.updateColumns;
    }
    out << rule;
    out << QStringLiteral("ON ") + d.tablePrefix + QuoteName(d.table);
    if (!Blank(d.oldName) || !Blank(d.newName) || d.forEachRow) {
        out << QStringLiteral("REFERENCING") +
                   (Blank(d.oldName) ? QStringLiteral(" OLD AS OLD")
                                     : QStringLiteral(" OLD AS ") + d.oldName) +
                   (Blank(d.newName) ? QStringLiteral(" NEW AS NEW")
                                     : QStringLiteral(" NEW AS ") + d.newName);
        if (d.forEachRow)
            out << QStringLiteral("FOR EACH ROW ") +
                       (Blank(d.when) ? QString() : QStringLiteral("WHEN (") + d.when + QLatin1Char(')'));
    }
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
