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

// The private temporary folder: "private" below the data folder, readable by the
// owner only (0700), for files that hold secrets for a moment (the logon handed to
// an Oracle tool). Created when missing and made private when it is not; empty
// when no such folder can be had (it exists but belongs to someone else, or is a
// link). Each use takes a folder of its own in it, named by
// privateWorkFolderTemplate(), and removes it when done.
QString privateTempFolder();

// The QTemporaryDir template of one use's folder: "<pid>.<started>@<machine>-XXXXXX"
// (this process's mark) in the private temporary folder. Empty when there is no
// private temporary folder.
QString privateWorkFolderTemplate();

// Removes what processes that are no longer running (killed before they could
// clean up) left in the private temporary folder. Run once at start.
void cleanPrivateTempFolder();

// The folder of the running executable.
QString programFolder();

// The folder of the files the program ships and only reads (help pages, SQL
// templates): "../share/qzo/" from an installed executable, the executable's own
// folder in the build folder.
QString programFilesFolder();
QString programFilesFolder(const QString& executableFolder);

// The help pages in the program's files.
QString helpFolder();

}  // namespace qzo::platform
