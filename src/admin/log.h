#pragma once
// The logging category of src/admin ("qzo.admin"): warnings and information by
// default; debug output with QT_LOGGING_RULES="qzo.admin.debug=true". Nothing
// secret is ever logged.

#include <QLoggingCategory>

namespace qzo::admin {
Q_DECLARE_LOGGING_CATEGORY(lc)
}  // namespace qzo::admin
