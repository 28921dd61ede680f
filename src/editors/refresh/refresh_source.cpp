/*
 * Turns the values of a refresh group into SQL text without touching the database. The queries
 * feed the loaded values, and an edit becomes either a whole MAKE block or a CHANGE, ADD and
 * SUBTRACT block built from the difference between the loaded and the wanted values.
 * RefreshNeedsRemake decides between the two and has to be asked before RefreshChangeSource. The
 * texts that end in a slash line are scripts; the single-string ones commit by themselves.
 */
#include "editors/refresh/refresh_source.h"

#include "app/server_release.h"
#include "app/text_services.h"
#include "editors/mview/mview_source.h"

#include <QSet>

using namespace qzo::app;

namespace qzo::editors {

namespace {

// Each part goes through QuoteName before the point is put between them, and QuoteStr then wraps
// the result, so the package gets schema and name as one string argument.
QString GroupLiteral(const QString& schema, const QString& name) {
    return QuoteStr(QuoteName(schema) + QLatin1Char('.') + QuoteName(name));
}

}  // namespace

// The select order here and in the next query must stay that of TRefreshMemberCol.
const char* const kRefreshChildrenQuery =
    "SELECT RTRIM(OWNER), NAME FROM ALL_REFRESH_CHILDREN WHERE ROWNER = :OWNER AND RNAME= :NAME";
const char* const kRefreshSnapshotsQuery = "SELECT RTRIM(OWNER), NAME FROM ALL_SNAPSHOTS";

// Both branches yield the same six columns in the order of TRefreshGroupCol, so a reader can index
// by the enum on every server. The blank that stands for the old servers' rollback segment counts
// as empty wherever this file trims it.
QString RefreshGroupQuery(int dbVer) {
    return QStringLiteral("SELECT NEXT_DATE, INTERVAL, ") +
           (dbVer >= app::release::kOracle7_2
                ? QStringLiteral("ROLLBACK_SEG, PUSH_DEFERRED_RPC,REFRESH_AFTER_ERRORS, IMPLICIT_DESTROY ")
                : QStringLiteral("' ' ROLLBACK_SEG, 0 PUSH_DEFERRED_RPC, 0 REFRESH_AFTER_ERRORS, "
                                 "'N' IMPLICIT_DESTROY ")) +
           QStringLiteral("FROM ALL_REFRESH WHERE ROWNER = :OWNER AND RNAME = :NAME");
}

QString QuoteMemberName(const QString& owner, const QString& name) {
    return QuoteName(owner.trimmed()) + QLatin1Char('.') + QuoteName(name.trimmed());
}

QString RefreshNextDateText(const QDateTime& next) {
    if (!next.isValid())
        return QString();
    // The second argument asks for the time part: 13:30 gives true, exactly 00:00 gives false and
    // leaves the date alone.
    return FixedToDate(next, next.time() != QTime(0, 0));
}

// The arguments are positional, so their order is the meaning. nextDate goes in bare because it is
// an expression evaluated now, while interval goes in as a string literal that the server keeps
// and evaluates after each refresh.
QStringList RefreshMakeSource(const TRefreshGroupValues& v) {
    const QString in = QStringLiteral("    ");
    auto flag = [](bool on) { return on ? QStringLiteral("TRUE") : QStringLiteral("FALSE"); };
    return {
        QStringLiteral("BEGIN"),
        QStringLiteral("  SYS.DBMS_REFRESH.MAKE("),
        in + QuoteStr(v.groupName) + QLatin1Char(','),
        in + QuoteStr(v.members.join(QStringLiteral(", "))) + QLatin1Char(','),
        in + (v.nextDate.trimmed().isEmpty() ? QStringLiteral("NULL") : v.nextDate) + QLatin1Char(','),
        in + QuoteStr(v.interval) + QLatin1Char(','),
        in + QStringLiteral("FALSE,"),
        in + QStringLiteral("TRUE,"),
        in + QStringLiteral("0,"),
        in + (v.rollbackSegment.trimmed().isEmpty() ? QStringLiteral("NULL") : QuoteStr(v.rollbackSegment)) +
            QLatin1Char(','),
        in + flag(v.pushDeferredRpc) + QLatin1Char(','),
        in + flag(v.refreshAfterErrors),
        QStringLiteral("  );"),
        QStringLiteral("END;"),
        QStringLiteral("/")};
}

// Only the step from filled to blank counts. An interval going from SYSDATE + 1 to nothing gives
// true, from SYSDATE + 1 to SYSDATE + 7 gives false, and one that was blank already gives false.
bool RefreshNeedsRemake(const TRefreshGroupValues& loaded, const TRefreshGroupValues& wanted) {
    const auto cleared = [](const QString& was, const QString& now) {
        return !was.trimmed().isEmpty() && now.trimmed().isEmpty();
    };
    return cleared(loaded.nextDate, wanted.nextDate) || cleared(loaded.interval, wanted.interval) ||
           cleared(loaded.rollbackSegment, wanted.rollbackSegment);
}

QStringList RefreshChangeSource(const QString& schema, const QString& name, const TRefreshGroupValues& loaded,
                                bool implicitDestroy, const TRefreshGroupValues& wanted) {
    const QString in = QStringLiteral("    ");
    const QString group = in + QStringLiteral("name => ") + GroupLiteral(schema, name);
    auto flag = [](bool on) { return on ? QStringLiteral("TRUE") : QStringLiteral("FALSE"); };
    // The sets serve the lookups, while the loops walk the lists to keep their order and drop
    // repeats. Loaded A, B and wanted B, C, C give added C and removed A.
    const QSet<QString> had(loaded.members.begin(), loaded.members.end());
    const QSet<QString> wants(wanted.members.begin(), wanted.members.end());
    QStringList added, removed;
    for (const QString& m : wanted.members)
        if (!had.contains(m) && !added.contains(m))
            added << m;
    for (const QString& m : loaded.members)
        if (!wants.contains(m) && !removed.contains(m))
            removed << m;

    QStringList settings;
    // Relies on RefreshNeedsRemake having returned false: a date that was cleared would leave
    // nothing after the arrow.
    if (wanted.nextDate.trimmed() != loaded.nextDate.trimmed())
        settings << in + QStringLiteral("next_date => ") + wanted.nextDate.trimmed();
    if (wanted.interval != loaded.interval)
        settings << in + QStringLiteral("interval => ") + QuoteStr(wanted.interval);
    // Without this the SUBTRACT of the last member would take the group itself away.
    if (implicitDestroy && wants.isEmpty() && !removed.isEmpty())
        settings << in + QStringLiteral("implicit_destroy => FALSE");
    if (wanted.rollbackSegment.trimmed() != loaded.rollbackSegment.trimmed())
        settings << in + QStringLiteral("rollback_seg => ") + QuoteStr(wanted.rollbackSegment.trimmed());
    if (wanted.pushDeferredRpc != loaded.pushDeferredRpc)
        settings << in + QStringLiteral("push_deferred_rpc => ") + flag(wanted.pushDeferredRpc);
    if (wanted.refreshAfterErrors != loaded.refreshAfterErrors)
        settings << in + QStringLiteral("refresh_after_errors => ") + flag(wanted.refreshAfterErrors);

    QStringList calls;
    // Each call: its head, the arguments one a line joined by commas, ");".
    const auto call = [&](const char* procedure, QStringList arguments) {
        calls << QStringLiteral("  SYS.DBMS_REFRESH.") + QLatin1String(procedure) + QLatin1Char('(');
        // The group name leads the argument list of each call, so callers pass only what follows
        // it.
        arguments.prepend(group);
        for (int i = 0; i < arguments.size(); ++i)
            calls << arguments.at(i) +
                         (i + 1 < arguments.size() ? QStringLiteral(",") : QStringLiteral(");"));
    };
    // The order matters. CHANGE must switch implicit_destroy off before SUBTRACT runs, and ADD
    // before SUBTRACT means that swapping A for B never leaves the group empty in between, which
    // is why the test above looks only at an empty wanted list.
    if (!settings.isEmpty())
        call("CHANGE", settings);
    if (!added.isEmpty())
        call("ADD", {in + QStringLiteral("list => ") + QuoteStr(added.join(QStringLiteral(", "))),
                     in + QStringLiteral("lax => TRUE")});
    if (!removed.isEmpty())
        call("SUBTRACT", {in + QStringLiteral("list => ") + QuoteStr(removed.join(QStringLiteral(", ")))});
    if (calls.isEmpty())
        return {};
    // One block: the server takes back the work of a block that fails, so a
    // refused call leaves no half-changed group.
    return QStringList{QStringLiteral("BEGIN")} + calls +
           QStringList{QStringLiteral("END;"), QStringLiteral("/")};
}

QStringList RefreshDestroySource(const QString& schema, const QString& name) {
    return {QStringLiteral("BEGIN SYS.DBMS_REFRESH.DESTROY(") + GroupLiteral(schema, name) +
                QStringLiteral(");END;"),
            QStringLiteral("/")};
}

// One string with no slash line, since it is a single statement to execute and not a script; the
// COMMIT makes the removal permanent at once.
QString RefreshDeleteStatement(const QString& schema, const QString& name) {
    return QStringLiteral("BEGIN SYS.DBMS_REFRESH.DESTROY(") + GroupLiteral(schema, name) +
           QStringLiteral(");COMMIT;END;");
}

QString RefreshRefreshStatement(const QString& schema, const QString& name) {
    return QStringLiteral("BEGIN SYS.DBMS_REFRESH.REFRESH(") + GroupLiteral(schema, name) +
           QStringLiteral(");COMMIT;END;");
}

}  // namespace qzo::editors
