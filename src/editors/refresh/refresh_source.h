#pragma once
// The refresh group editor's dictionary texts and DBMS_REFRESH calls, as pure
// functions of its values.

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace qzo::editors {

// The group row (:OWNER, :NAME): next date, interval, rollback segment and the
// two option flags; before 7.2 the last three are constants.
QString RefreshGroupQuery(int dbVer);
// The members of the group (:OWNER, :NAME) and every materialized view the user sees.
extern const char* const kRefreshChildrenQuery;
extern const char* const kRefreshSnapshotsQuery;

// A member as DBMS_REFRESH takes it: owner and name each through QuoteName
// (trimmed), joined by a point. Quoting the parts apart keeps a name that holds a
// point in one piece.
QString QuoteMemberName(const QString& owner, const QString& name);

// The loaded NEXT_DATE as a TO_DATE expression that reads back as the same date:
// the date in dateFormat, with a blank and the time in timeFormat unless it is
// midnight, and the Oracle format that names exactly what was written
// (dateFormat, or dateFormat, a blank and timeOracle). Empty for no date.
QString RefreshNextDateText(const QDateTime& next, const QString& dateFormat, const QString& timeFormat,
                            const QString& timeOracle);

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
// The DESTROY call of a compile, always with the schema, and its "/".
QStringList RefreshDestroySource(const QString& schema, const QString& name);
// The delete action's and the update action's blocks, each committing.
QString RefreshDeleteStatement(const QString& schema, const QString& name);
QString RefreshRefreshStatement(const QString& schema, const QString& name);

}  // namespace qzo::editors
