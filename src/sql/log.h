#pragma once
// The logging category of src/sql ("qzo.sql"): warnings and information by
// default; debug output with QT_LOGGING_RULES="qzo.sql.debug=true". Nothing
// secret is ever logged.

#include <QLoggingCategory>

namespace qzo::sql {
Q_DECLARE_LOGGING_CATEGORY(lc)
}  // namespace qzo::sql
