#pragma once
// What the job list window hands to the statement builder: the objects of the
// selected rows in the array of their tab, and the blocks it runs.

#include "scheduler/job_structure.h"

#include <QString>
#include <QStringList>

namespace qzo::scheduler {

// The nine tabs of the job list, in page order.
enum class TJobTab { Job, JobClass, Program, Schedule, Credentials, FileWatcher, DBConnect, Group, Chain };
inline constexpr int kJobTabCount = 9;

// The schema of the objects a tab lists: the login user's, the job classes SYS's.
QString JobTabSchema(TJobTab tab, const QString& userName);

// A structure whose array of the tab holds one element per name.
TJobStructure JobTabObjects(TJobTab tab, const QString& userName, const QStringList& names);

// "BEGIN " + the builder's text + " END;".
QString JobBlock(int sqlType, const TJobStructure& s, int dbVerEx);

// What a run, stop, enable or disable call does, for the question before it
// commits the session's open work ("ジョブの実行").
QString SchedulerActionName(int sqlType);

// Whether text occurs in name with the letters a to z folded to upper case;
// every other character, full-width letters among them, compares as it is.
bool JobNameMatches(const QString& name, const QString& text);

}  // namespace qzo::scheduler
