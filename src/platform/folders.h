#pragma once
// The program's folders. Every folder name ends with "/" so callers can append a
// file name directly.

#include <QString>

namespace qzo::platform {

// The data folder: "QZO24" in the user's data location, or the folder named by
// $QZO_DATA_DIR when that is set (tests and parallel instances use it). Created
// when missing; when no data location is known it is the program folder.
QString dataFolder();

// The "temp" folder below the data folder (work files, SQL history). Created when
// missing.
QString tempFolder();

// The folder of the running executable.
QString programFolder();

// The help pages beside the executable.
QString helpFolder();

}  // namespace qzo::platform
