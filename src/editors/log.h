#pragma once
// The logging category of src/editors ("qzo.editors"): warnings and information by
// default; debug output with QT_LOGGING_RULES="qzo.editors.debug=true". Nothing
// secret is ever logged.

#include <QLoggingCategory>

namespace qzo::editors {
Q_DECLARE_LOGGING_CATEGORY(lc)
}  // namespace qzo::editors
