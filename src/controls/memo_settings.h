#pragma once
// The program's editor settings on the editor controls: the stored settings
// (EDITOR) and the reserved-word list as an editor property set, what every
// TqzMemo gets when its window sets up its controls, and the refresh of the
// open editors after the settings changed.

#include "app/options.h"
#include "controls/memo_prop.h"
#include "sqltext/sql_formatter.h"

#include <QStringList>

class QMenu;
namespace qzo::controls {

class TqzMacroList;
class TqzMemo;

// The property set of stored editor settings with the given reserved words.
// "No colour" stays no colour; a system colour takes its current value.
TqzMemoProp MemoPropFromSettings(const qzo::app::TEditorSettings& settings, const QStringList& reservedWords);

// The program-wide property set: G_EditorSettings with G_ReservedWords.
TqzMemoProp ProgramMemoProp();

// The formatter's options of a format option record.
sqltext::SqlFormatOptions SqlFormatOptionsOf(const qzo::app::TFormatOption& option);

// The program-wide key-macro list and the editors' popup menu, which every
// editor shares; neither is owned here. Null leaves editors without them.
void SetMemoMacroList(TqzMacroList* list);
void SetMemoPopupMenu(QMenu* menu);

// Gives one editor the program's settings: the property set, the shared macro
// list and popup menu, the default free-caret state taken from the property set,
// the three code-assist settings; a held Alt key is forgotten.
void ApplyMemoSettings(TqzMemo* memo);

// Makes ApplyControlOptions give every TqzMemo the program's settings and every
// TqzStringGrid the Access editing mode. Called once at start; calling it again
// adds nothing.
void RegisterMemoSettings();

// Gives every editor that exists the program's settings again (after the editor
// options were confirmed).
void ApplyMemoSettingsToOpenEditors();

}  // namespace qzo::controls
