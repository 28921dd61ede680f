#pragma once
// The logging category of src/tuning ("qzo.tuning"): warnings and information by
// default; debug output with QT_LOGGING_RULES="qzo.tuning.debug=true". Nothing
// secret is ever logged.

#include <QLoggingCategory>

namespace qzo::tuning {
Q_DECLARE_LOGGING_CATEGORY(lc)
}  // namespace qzo::tuning
