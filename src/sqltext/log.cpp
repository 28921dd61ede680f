#include "sqltext/log.h"

namespace qzo::sqltext {
Q_LOGGING_CATEGORY(lc, "qzo.sqltext", QtInfoMsg)
}  // namespace qzo::sqltext
