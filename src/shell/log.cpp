#include "shell/log.h"

namespace qzo::shell {
Q_LOGGING_CATEGORY(lc, "qzo.shell", QtInfoMsg)
}  // namespace qzo::shell
