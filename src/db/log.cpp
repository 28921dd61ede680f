#include "db/log.h"

namespace qzo::db {
Q_LOGGING_CATEGORY(lc, "qzo.db", QtInfoMsg)
}  // namespace qzo::db
