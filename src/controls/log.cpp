#include "controls/log.h"

namespace qzo::controls {
Q_LOGGING_CATEGORY(lc, "qzo.controls", QtInfoMsg)
}  // namespace qzo::controls
