#include "editors/sequence/sequence_source.h"

#include "app/server_release.h"
#include "app/text_services.h"

namespace qzo::editors {

namespace {

QString Qualified(const QString& schema, const QString& name) {
    return QuoteName(schema) + QLatin1Char('.') + QuoteName(name);
}

long long IntegerOf(const QString& text) {
    bool ok = false;
    const long long v = text.trimmed().toLongLong(&ok);
    return ok ? v : 0;
}

}  // namespace

QString SequenceLoadQuery(int dbVer) {
    return QStringLiteral(
               "SELECT\tTO_CHAR(LAST_NUMBER), TO_CHAR(MIN_VALUE), TO_CHAR(MAX_VALUE), TO_CHAR(INCREMENT_BY), "
               "CYCLE_FLAG, ORDER_FLAG, TO_CHAR(CACHE_SIZE) ") +
           (dbVer >= app::release::kOracle18 ? QStringLiteral(", SCALE_FLAG, EXTEND_FLAG ") : QString()) +
           QStringLiteral("FROM ALL_SEQUENCES WHERE SEQUENCE_OWNER = :OWNER AND SEQUENCE_NAME = :NAME");
}

QString SequenceCurrvalQuery(const QString& schema, const QString& name) {
    return QStringLiteral("SELECT ") + Qualified(schema, name) + QStringLiteral(".CURRVAL FROM DUAL");
}

QString SequenceNextvalQuery(const QString& schema, const QString& name) {
    return QStringLiteral("SELECT ") + Qualified(schema, name) + QStringLiteral(".NEXTVAL FROM DUAL");
}

bool SequenceHasNoMax(const QString& increment, const QString& maxValue) {
    const long long inc = IntegerOf(increment);
    return (inc > 0 && maxValue == QLatin1String(kSequenceNoMax)) ||
           (inc < 0 && maxValue == QLatin1String("-1"));
}

bool SequenceHasNoMin(const QString& increment, const QString& minValue) {
    const long long inc = IntegerOf(increment);
    return (inc > 0 && minValue == QLatin1String("1")) ||
           (inc < 0 && minValue == QLatin1String(kSequenceNoMin));
}

QStringList SequenceCreateSource(const QString& prefix, const QString& name, const TSequenceValues& v,
                                 bool scale) {
    QStringList out{QStringLiteral("CREATE SEQUENCE ") + prefix + QuoteName(name)};
    if (!v.increment.isEmpty())
        out << QStringLiteral("INCREMENT BY ") + v.increment;
    if (!v.lastNo.isEmpty())
        out << QStringLiteral("START WITH ") + v.lastNo;
    // The limits are written as the boxes hold them, also while a "no limit"
    // box is ticked: a re-created sequence keeps the limits it had.
    if (!v.maxValue.isEmpty())
        out << QStringLiteral("MAXVALUE ") + v.maxValue;
    if (!v.minValue.isEmpty())
        out << QStringLiteral("MINVALUE ") + v.minValue;
    out << (v.cycle ? QStringLiteral("CYCLE ") : QStringLiteral("NOCYCLE "));
    out << (v.cache.isEmpty() ? QStringLiteral("NOCACHE") : QStringLiteral("CACHE ") + v.cache);
    out << (v.order ? QStringLiteral("ORDER ") : QStringLiteral("NOORDER "));
    if (scale)
        out << (v.scalable ? QStringLiteral("SCALE ") +
                                 (v.extend ? QStringLiteral("EXTEND") : QStringLiteral("NOEXTEND"))
                           : QStringLiteral("NOSCALE"));
    out << QStringLiteral("/");
    return out;
}

QStringList SequenceAlterSource(const QString& schema, const QString& name, const TSequenceValues& v,
                                const TSequenceChanges& c, bool scale) {
    QStringList clauses;
    if (c.increment && !v.increment.isEmpty())
        clauses << QStringLiteral("INCREMENT BY ") + v.increment;
    if (v.noMax) {
        if (c.noMax)
            clauses << QStringLiteral("NOMAXVALUE");
    } else if (c.maxValue && !v.maxValue.isEmpty()) {
        clauses << QStringLiteral("MAXVALUE ") + v.maxValue;
    }
    if (v.noMin) {
        if (c.noMin)
            clauses << QStringLiteral("NOMINVALUE");
    } else if (c.minValue && !v.minValue.isEmpty()) {
        clauses << QStringLiteral("MINVALUE ") + v.minValue;
    }
    if (c.cycle)
        clauses << (v.cycle ? QStringLiteral("CYCLE ") : QStringLiteral("NOCYCLE "));
    if (c.cache)
        clauses << (v.cache.isEmpty() ? QStringLiteral("NOCACHE") : QStringLiteral("CACHE ") + v.cache);
    if (c.order)
        clauses << (v.order ? QStringLiteral("ORDER ") : QStringLiteral("NOORDER "));
    if (scale) {
        if (c.scalable && !v.scalable)
            clauses << QStringLiteral("NOSCALE");
        else if (c.scalable || c.extend)
            clauses << QStringLiteral("SCALE ") +
                           (v.extend ? QStringLiteral("EXTEND") : QStringLiteral("NOEXTEND"));
    }
    if (c.start && !v.lastNo.isEmpty())
        clauses << QStringLiteral("RESTART START WITH ") + v.lastNo;
    if (clauses.isEmpty())
        return {};
    return QStringList{QStringLiteral("ALTER SEQUENCE ") + Qualified(schema, name)} + clauses +
           QStringList{QStringLiteral("/")};
}

QString SequenceExistsQuery() {
    return QStringLiteral(
        "SELECT 1 FROM ALL_SEQUENCES WHERE SEQUENCE_OWNER = :OWNER AND SEQUENCE_NAME = :NAME");
}

QString SequenceDropStatement(const QString& schema, const QString& name) {
    return QStringLiteral("DROP SEQUENCE ") + Qualified(schema, name);
}

QString SequenceResetStatement(const QString& schema, const QString& name, const QString& value) {
    QString s = QStringLiteral("ALTER SEQUENCE ") + Qualified(schema, name) + QStringLiteral(" RESTART");
    if (!value.isEmpty())
        s += QStringLiteral(" START WITH ") + value;
    return s;
}

}  // namespace qzo::editors
