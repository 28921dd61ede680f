#pragma once
// The logging category of src/app ("qzo.app"); switch it on with
// QT_LOGGING_RULES="qzo.app.debug=true". Nothing secret is ever logged.

#include <QLoggingCategory>

namespace qzo::app {
Q_DECLARE_LOGGING_CATEGORY(lc)
}  // namespace qzo::app
