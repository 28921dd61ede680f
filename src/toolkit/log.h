#pragma once
// The logging category of src/toolkit ("qzo.toolkit"): warnings and information by
// default; debug output with QT_LOGGING_RULES="qzo.toolkit.debug=true". Nothing
// secret is ever logged.

#include <QLoggingCategory>

namespace qzo::toolkit {
Q_DECLARE_LOGGING_CATEGORY(lc)
}  // namespace qzo::toolkit
