#pragma once
// The logging category of src/grid ("qzo.grid"): warnings and information by
// default; debug output with QT_LOGGING_RULES="qzo.grid.debug=true". Nothing
// secret is ever logged.

#include <QLoggingCategory>

namespace qzo::grid {
Q_DECLARE_LOGGING_CATEGORY(lc)
}  // namespace qzo::grid
