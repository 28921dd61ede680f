#pragma once
// The logging category of src/recovery ("qzo.recovery"): warnings and information by
// default; debug output with QT_LOGGING_RULES="qzo.recovery.debug=true". Nothing
// secret is ever logged.

#include <QLoggingCategory>

namespace qzo::recovery {
Q_DECLARE_LOGGING_CATEGORY(lc)
}  // namespace qzo::recovery
