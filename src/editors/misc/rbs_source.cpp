#include "editors/misc/rbs_source.h"

#include "app/text_services.h"

using namespace qzo::app;

namespace qzo::editors {

namespace {

QString Alter(const QString& name) {
    return QStringLiteral("ALTER ROLLBACK SEGMENT ") + QuoteName(name);
}

QString Size(const QString& number, const QString& unit) {
    return number + RBSUnitSuffix(unit);
}

bool Filled(const QString& text) {
    return !text.trimmed().isEmpty();
}

// The optimal size counts only above 0.
bool HasOptimal(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && value > 0;
}

}  // namespace

QString RBSLoadQuery() {
    return QStringLiteral(
        "SELECT R.OWNER, R.TABLESPACE_NAME, R.INITIAL_EXTENT, R.NEXT_EXTENT, R.PCT_INCREASE, R.MIN_EXTENTS, "
        "R.MAX_EXTENTS, R.STATUS, NVL(V.OPTSIZE, 0) FROM DBA_ROLLBACK_SEGS R, V$ROLLSTAT V WHERE "
        "R.SEGMENT_NAME = "
        ":NAME AND R.SEGMENT_ID = V.USN(+)");
}

QString RBSUnitSuffix(const QString& unit) {
    if (unit == QLatin1String("TB") || unit == QLatin1String("GB") || unit == QLatin1String("MB") ||
        unit == QLatin1String("KB"))
        return unit.left(1);
    return QString();
}

bool RBSChangesNeedRebuild(const TRBSChanges& c) {
    return c.isPublic || c.tbs || c.init || c.initUnit || c.min;
}

QStringList RBSCreateSource(const QString& name, const TRBSValues& v, bool tablespace, bool storage) {
    QStringList out{(v.isPublic ? QStringLiteral("CREATE PUBLIC ROLLBACK SEGMENT ")
                                : QStringLiteral("CREATE ROLLBACK SEGMENT ")) +
                    QuoteName(name)};
    if (tablespace && Filled(v.tbs))
        out << QStringLiteral("TABLESPACE ") + QuoteName(v.tbs);
    if (storage) {
        // Only INITIAL stands without a blank in front.
        QString text;
        if (Filled(v.init))
            text += QStringLiteral("INITIAL ") + Size(v.init, v.initUnit);
        if (Filled(v.next))
            text += QStringLiteral(" NEXT ") + Size(v.next, v.nextUnit);
        if (Filled(v.min))
            text += QStringLiteral(" MINEXTENTS ") + v.min;
        if (Filled(v.max))
            text += QStringLiteral(" MAXEXTENTS ") + v.max;
        if (HasOptimal(v.optimal))
            text += QStringLiteral(" OPTIMAL ") + Size(v.optimal, v.optimalUnit);
        if (!text.isEmpty())
            out << QStringLiteral("STORAGE(") + text + u')';
    }
    out << QStringLiteral("/");
    if (v.online)
        out << RBSOnlineStatement(name) << QStringLiteral("/");
    return out;
}

QStringList RBSAlterSource(const QString& name, const TRBSValues& v, const TRBSChanges& c) {
    QString text;
    if ((c.init || c.initUnit) && Filled(v.init))
        text += QStringLiteral("INITIAL ") + Size(v.init, v.initUnit);
    if ((c.next || c.nextUnit) && Filled(v.next))
        text += QStringLiteral(" NEXT ") + Size(v.next, v.nextUnit);
    if (c.min && Filled(v.min))
        text += QStringLiteral(" MINEXTENTS ") + v.min;
    if (c.max && Filled(v.max))
        text += QStringLiteral(" MAXEXTENTS ") + v.max;
    // A new unit for the optimal size is a new size; with no size it is nothing.
    if (c.optimal || (c.optimalUnit && Filled(v.optimal)))
        text += Filled(v.optimal) ? QStringLiteral(" OPTIMAL ") + Size(v.optimal, v.optimalUnit)
                                  : QStringLiteral(" OPTIMAL NULL");
    QStringList out;
    if (!text.isEmpty())
        out << Alter(name) << QStringLiteral("STORAGE(") + text + u')' << QStringLiteral("/");
    if (c.online)
        out << Alter(name) + (v.online ? QStringLiteral(" ONLINE") : QStringLiteral(" OFFLINE"))
            << QStringLiteral("/");
    return out;
}

QStringList RBSDropSource(const QString& name) {
    return {Alter(name) + QStringLiteral(" OFFLINE"), QStringLiteral("/"), RBSDropStatement(name),
            QStringLiteral("/")};
}

QString RBSDropStatement(const QString& name) {
    return QStringLiteral("DROP ROLLBACK SEGMENT ") + QuoteName(name);
}

QString RBSOnlineStatement(const QString& name) {
    return Alter(name) + QStringLiteral(" ONLINE");
}

QString RBSOfflineQuery() {
    return QStringLiteral(
        "SELECT STATUS FROM DBA_ROLLBACK_SEGS WHERE SEGMENT_NAME = :NAME AND STATUS = 'OFFLINE'");
}

QString RBSShrinkStatement(const QString& name) {
    return Alter(name) + QStringLiteral(" SHRINK");
}

}  // namespace qzo::editors
