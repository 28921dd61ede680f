#pragma once
// The logging category of src/platform ("qzo.platform"); switch it on with
// QT_LOGGING_RULES="qzo.platform.debug=true". Nothing secret is ever logged.

#include <QLoggingCategory>

namespace qzo::platform {
Q_DECLARE_LOGGING_CATEGORY(lc)
}  // namespace qzo::platform
