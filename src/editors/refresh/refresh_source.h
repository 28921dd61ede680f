#pragma once
// The refresh group editor's dictionary texts and DBMS_REFRESH calls, as pure
// functions of its values.

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace qzo::editors {

// The group row (:OWNER, :NAME): next date, interval, rollback segment, the
// two option flags and whether it destroys itself when empty; before 7.2 the
// last four are constants.
QString RefreshGroupQuery(int dbVer);
enum TRefreshGroupCol {
    rgcNextDate,
    rgcInterval,
    rgcRollbackSegment,
    rgcPushDeferredRpc,
    rgcRefreshAfterErrors,
    rgcImplicitDestroy,
    rgcCount
};
// The members of the group (:OWNER, :NAME) and every materialized view the user sees.
extern const char* const kRefreshChildrenQuery;
extern const char* const kRefreshSnapshotsQuery;
// Both list a materialized view by its owner and name.
enum TRefreshMemberCol { rmcOwner, rmcName, rmcCount };

// A member as DBMS_REFRESH takes it: owner and name each through QuoteName
// (trimmed), joined by a point. Quoting the parts apart keeps a name that holds a
// point in one piece.
QString QuoteMemberName(const QString& owner, const QString& name);

// The loaded NEXT_DATE as a TO_DATE expression in a fixed format of its own
// ('yyyy/MM/dd', with ' hh24:mi:ss' unless it is midnight), so that neither the
// display format nor the session's date settings change what the server reads
// back. Empty for no date.
QString RefreshNextDateText(const QDateTime& next);

struct TRefreshGroupValues {
    QString groupName;        // schema prefix and quoted name, as written in the MAKE call
    QStringList members;      // each through QuoteMemberName, in list order
    QString nextDate;         // an SQL expression (empty: NULL)
    QString interval;         // written as a literal, may be empty
    QString rollbackSegment;  // empty: NULL
    bool pushDeferredRpc = true;
    bool refreshAfterErrors = false;
};

// The MAKE block: "BEGIN", the call with its ten positional arguments, "END;", "/".
QStringList RefreshMakeSource(const TRefreshGroupValues& v);

// Whether the group as loaded cannot be brought to `wanted` in place: CHANGE
// reads a NULL next date, interval or rollback segment as "leave it", so one
// that was set and is now empty needs the group made again.
bool RefreshNeedsRemake(const TRefreshGroupValues& loaded, const TRefreshGroupValues& wanted);
// The block that changes the group schema.name in place from `loaded` to
// `wanted`, and its "/": CHANGE with the settings that differ, ADD of the new
// members (lax, so a view is moved out of another group, as MAKE does) and
// SUBTRACT of the members taken out, each with named parameters. A group that
// destroys itself when it becomes empty (implicitDestroy) is told not to
// first when every member goes. Empty when nothing differs.
QStringList RefreshChangeSource(const QString& schema, const QString& name, const TRefreshGroupValues& loaded,
                                bool implicitDestroy, const TRefreshGroupValues& wanted);
// The DESTROY call of a compile, always with the schema, and its "/".
QStringList RefreshDestroySource(const QString& schema, const QString& name);
// The delete action's and the update action's blocks, each committing.
QString RefreshDeleteStatement(const QString& schema, const QString& name);
QString RefreshRefreshStatement(const QString& schema, const QString& name);

}  // namespace qzo::editors
