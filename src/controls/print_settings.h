#pragma once
// The print settings the print dialog edits and the text pages use: the
// stored print options (orientation, margins in millimetres, font) and the
// editor's tab width. They live here until the option records and the main
// window's editor settings take them over.

#include <QString>

namespace qzo::controls {

struct TqzPrintSettings {
    int Orientation = 0; // 0 portrait, 1 landscape
    int MMLeftMargin = 20;
    int MMTopMargin = 20;
    int MMRightMargin = 20;
    int MMBottomMargin = 20;
    QString FontName = QStringLiteral("ＭＳ ゴシック");
    int FontSize = 10;
};

// The program's print settings.
TqzPrintSettings& printSettings();

// Tab stops of printed text, in characters (the editor's tab width).
int printTabWidth();
void setPrintTabWidth(int characters);

} // namespace qzo::controls
