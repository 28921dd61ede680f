#pragma once
// The logging category of src/db ("qzo.db"); switch it on with
// QT_LOGGING_RULES="qzo.db.debug=true". The statements sent to the server are
// logged at debug level with passwords masked (SqlForLog); bind values never.

#include <QLoggingCategory>

namespace qzo::db {
Q_DECLARE_LOGGING_CATEGORY(lc)
}  // namespace qzo::db
