#include "app/log.h"

namespace qzo::app {
Q_LOGGING_CATEGORY(lc, "qzo.app", QtInfoMsg)
}  // namespace qzo::app
