#pragma once
// The release of the Oracle client tool a window runs. A parameter file may
// name only what both the tool and the server know: a tool refuses a keyword
// of a later release (LRM-00101) whatever the server is.

#include <QString>
#include <QStringList>

namespace qzo::transfer {

// The release a tool's banner names ("Export: Release 19.0.0.0.0 - Production
// on ..."), as DBVer (major*10000 + minor*100 + third); 0 when no line names one.
int ReleaseFromBanner(const QStringList& lines);

// Runs the tool's help (a few seconds at most, the banner in English) and reads
// its banner; 0 when the tool cannot tell.
int ToolRelease(const QString& toolPath);

// The release that decides what a run may write: the lower of the server's and
// the tool's; the server's while the tool's is unknown.
int DecidingRelease(int dbVer, int toolVer);

}  // namespace qzo::transfer
