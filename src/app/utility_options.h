#pragma once
// The option values that the shared utility routines read. The routines ask these
// accessors instead of the option records so that they stay usable (and testable)
// before and without the option store; the composition root points them at the
// loaded options.

#include <QFont>
#include <QString>

namespace qzo::app {

// General option UseLowerName (registry value "UserLowerName"): quote every name.
bool UtilityUseLowerName();
// Script option NullLine: generated scripts drop zero-length lines.
bool UtilityNullLine();
// General options of the result grids' font.
QString UtilityDataFontName();
int UtilityDataFontSize();
// The font of the main window's editor property set, given to plain multi-line memos.
QFont UtilityEditorFont();
// Whether the operating system is of the generation whose dialog fonts need the wider
// check-box padding of the message dialogs (true on every supported system).
bool UtilityIsWindowsVistaOrLater();

}  // namespace qzo::app
