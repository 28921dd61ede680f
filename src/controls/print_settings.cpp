#include "controls/print_settings.h"

using namespace qzo::app;

namespace qzo::controls {

TqzPrintSettings& printSettings() {
    return G_PrintOption;
}

int printTabWidth() {
    return G_EditorSettings.TabSize > 0 ? G_EditorSettings.TabSize : 8;
}

}  // namespace qzo::controls
