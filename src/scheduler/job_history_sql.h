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

// The attributes the step-attribute dialog offers for a running chain, by their
// position in its list.
enum class TStepAttribute {
    Skip = 1,
    Pause = 2,
    PauseBefore = 3,
    RestartOnRecovery = 4,
    RestartOnFailure = 5,
    State = 8
};

struct TStepAttributeChange {
    TStepAttribute attribute = TStepAttribute::Skip;
    QString value;      // "TRUE" or "FALSE"; for State the state's text
    QString errorCode;  // State "FAILED": the error number as typed
};

// The block that changes one attribute of the chosen steps of one running chain
// job. A FAILED state needs a whole error number: otherwise qzo::Error names the
// steps and nothing is built.
QString BuildStepAttributeBlock(const QString& owner, const QString& job, const QStringList& steps,
                                const TStepAttributeChange& change, int dbVerEx);

// A row of the run-chain dialog's step grid: step, state, error number as typed.
struct TStepGridRow {
    QString step;
    QString state;
    QString error;
};

// Starting a chain from the middle: the steps whose state is SUCCEEDED or FAILED,
// in grid order. A FAILED row whose error number is not a whole number throws
// qzo::Error naming the step.
TRunChainOption ChainFromMiddle(const QString& owner, const QString& chain, const QString& job,
                                const QList<TStepGridRow>& grid);

// The block that runs a chain; a start from the middle declares the step list.
QString BuildRunChainBlock(const TRunChainOption& option, int dbVerEx);

}  // namespace qzo::scheduler
