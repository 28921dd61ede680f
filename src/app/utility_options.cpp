/*
 * Hands out single option values read afresh at each call, so a changed option takes effect at the
 * next one; only the editor font is assembled here.
 */
#include "app/utility_options.h"

#include "app/options.h"

#include <QFontDatabase>

namespace qzo::app {

bool UtilityUseLowerName() {
    return G_Option.UseLowerName;
}

bool UtilityNullLine() {
    return G_ScriptOption.NullLine;
}

QString UtilityDataFontName() {
    return G_Option.DataFontName;
}

int UtilityDataFontSize() {
    return G_Option.DataFontSize;
}

QFont UtilityEditorFont() {
    if (G_EditorSettings.FontName.isEmpty())
        return QFontDatabase::systemFont(QFontDatabase::FixedFont);
    QFont font(G_EditorSettings.FontName);
    // Qt accepts only positive point sizes, so for zero or less the font keeps its default size.
    if (G_EditorSettings.FontSize > 0)
        font.setPointSize(G_EditorSettings.FontSize);
    font.setStyleHint(QFont::Monospace);
    return font;
}

// Every platform qzo runs on is past the old dialog-unit rules.
bool UtilityIsWindowsVistaOrLater() {
    return true;
}

}  // namespace qzo::app
