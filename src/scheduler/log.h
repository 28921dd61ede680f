#pragma once
// The logging category of src/scheduler ("qzo.scheduler"): warnings and information by
// default; debug output with QT_LOGGING_RULES="qzo.scheduler.debug=true". Nothing
// secret is ever logged.

#include <QLoggingCategory>

namespace qzo::scheduler {
Q_DECLARE_LOGGING_CATEGORY(lc)
}  // namespace qzo::scheduler
