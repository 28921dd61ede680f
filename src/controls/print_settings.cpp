#include "controls/print_settings.h"

namespace qzo::controls {

namespace {
int g_tabWidth = 8;
}

TqzPrintSettings& printSettings() {
    return G_PrintOption;
}

int printTabWidth() {
    return g_tabWidth;
}

void setPrintTabWidth(int characters) {
    g_tabWidth = characters > 0 ? characters : 8;
}

} // namespace qzo::controls
