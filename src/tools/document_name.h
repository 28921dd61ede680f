#pragma once
// The names of report definitions and user commands are file names below the
// data folder: a name must stay one file in its own folder.

#include <QString>

namespace qzo::tools {

// What makes a (trimmed) name unusable as a file name: a path separator ("\" or
// "/") it contains, or the whole name when it is "." or ".."; empty when the name
// is usable.
QString FileNameFault(const QString& name);

}  // namespace qzo::tools
