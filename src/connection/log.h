#pragma once
// The logging category of src/connection ("qzo.connection"): warnings and information by
// default; debug output with QT_LOGGING_RULES="qzo.connection.debug=true". Nothing
// secret is ever logged.

#include <QLoggingCategory>

namespace qzo::connection {
Q_DECLARE_LOGGING_CATEGORY(lc)
}  // namespace qzo::connection
