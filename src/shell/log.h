#pragma once
// The logging category of src/shell ("qzo.shell"); switch it on with
// QT_LOGGING_RULES="qzo.shell.debug=true". Nothing secret is ever logged.

#include <QLoggingCategory>

namespace qzo::shell {
Q_DECLARE_LOGGING_CATEGORY(lc)
}  // namespace qzo::shell
