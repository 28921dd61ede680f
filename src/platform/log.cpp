#include "platform/log.h"

namespace qzo::platform {
Q_LOGGING_CATEGORY(lc, "qzo.platform", QtInfoMsg)
}  // namespace qzo::platform
