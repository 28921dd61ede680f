#pragma once
// The logging category of src/transfer ("qzo.transfer"): warnings and information by
// default; debug output with QT_LOGGING_RULES="qzo.transfer.debug=true". Nothing
// secret is ever logged.

#include <QLoggingCategory>

namespace qzo::transfer {
Q_DECLARE_LOGGING_CATEGORY(lc)
}  // namespace qzo::transfer
