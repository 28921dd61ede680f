#include "db/log.h"

namespace qzo::db {
Q_LOGGING_CATEGORY(lc, "qzo.db")
}  // namespace qzo::db
