#pragma once
// The logging category of src/tools ("qzo.tools"): warnings and information by
// default; debug output with QT_LOGGING_RULES="qzo.tools.debug=true". Nothing
// secret is ever logged.

#include <QLoggingCategory>

namespace qzo::tools {
Q_DECLARE_LOGGING_CATEGORY(lc)
}  // namespace qzo::tools
