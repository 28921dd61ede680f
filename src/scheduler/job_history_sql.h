#pragma once
// The statements of the job history window, kept apart from the window so that
// tests compare them exactly: the job log query with its search conditions and
// binds, and the stop of running chains or steps.

#include "db/value.h"
#include "scheduler/job_structure.h"

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>

namespace qzo::scheduler {

// One FROM / TO / NULL group of dates of the log search.
struct TJobLogDateRange {
    bool from = false;
    bool to = false;
    bool isNull = false;
    QDateTime fromValue;
    QDateTime toValue;
};

// The search conditions of the job log as the filter area holds them.
struct TJobLogFilter {
    QString owner;
    QString jobName;
    QString jobSubName;
    bool jobSubNameNull = false;
    bool succeeded = true;
    bool failed = true;
    bool stopped = true;
    QString error;
    bool errorNull = false;
    TJobLogDateRange requested;
    TJobLogDateRange actual;
    QString record;  // the row limit as typed; empty: no limit
};

struct TJobLogQuery {
    QString sql;
    QList<QPair<QString, db::Value>> binds;  // in the order the variables appear
};

// Date binds fit the TO_DATE mask of the query whatever the user's locale.
QString JobLogDateText(const QDateTime& value);

// The job log query. The owner is bound as given, so the login user's entries
// do not take in owners whose names merely contain it; the row limit is applied
// after the ordering, so the newest entries are the ones shown. A row limit that
// is not a whole number throws qzo::Error.
TJobLogQuery BuildJobLogQuery(const TJobLogFilter& filter, int dbVerEx);

// One selected running row.
struct TRunningStep {
    QString owner;
    QString job;
    QString step;
    QString stepJobSubName;
};

// The running jobs named once each, in the order first met.
QList<TRunningStep> DistinctRunningJobs(const QList<TRunningStep>& rows);

// The block that stops the chains of the rows (each job once) or the steps of
// the rows: "BEGIN " + the builder's text + " END;".
QString BuildStopChainBlock(const QList<TRunningStep>& rows, bool force, int dbVerEx);
QString BuildStopStepBlock(const QList<TRunningStep>& rows, bool force, int dbVerEx);

}  // namespace qzo::scheduler
