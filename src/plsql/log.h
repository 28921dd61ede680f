#pragma once
// The logging category of src/plsql ("qzo.plsql"): warnings and information by
// default; debug output with QT_LOGGING_RULES="qzo.plsql.debug=true". Nothing
// secret is ever logged.

#include <QLoggingCategory>

namespace qzo::plsql {
Q_DECLARE_LOGGING_CATEGORY(lc)
}  // namespace qzo::plsql
