#pragma once
// The print settings the print dialog edits and the text pages use: the
// stored print options (orientation, margins in millimetres, font) and the
// editor's tab width.

#include "app/options.h"

#include <QString>

namespace qzo::controls {

// The stored print options.
using TqzPrintSettings = app::TqzPrintOption;

// The program's print settings: the print option record.
TqzPrintSettings& printSettings();

// Tab stops of printed text, in characters: the tab width of the program's
// editor settings (8 while it has none).
int printTabWidth();

}  // namespace qzo::controls
