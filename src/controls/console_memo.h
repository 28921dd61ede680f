#pragma once
// Runs an Oracle command-line tool with its output shown in an editor, line by
// line as it arrives, the caret kept at the start of the last line so the editor
// follows the run.

#include "app/tool_runner.h"

#include <QString>

namespace qzo::controls {

class TqzMemo;

}  // namespace qzo::controls

namespace qzo::controls {

// A line sink that appends each line to memo and repaints it; it does nothing
// once the memo is gone (its window closed during the run).
app::ConsoleLineSink MemoConsoleSink(TqzMemo* memo);

// RunConsoleTool with its output in memo: true when the tool could be started.
bool RunConsoleTool(const QString& commandLine, TqzMemo* memo, const QString& nlsLang,
                    app::ConsoleToolKind kind = app::ConsoleToolKind::ByName);

}  // namespace qzo::controls
