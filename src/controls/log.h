#pragma once
// The logging category of src/controls ("qzo.controls"); switch it on with
// QT_LOGGING_RULES="qzo.controls.debug=true". Nothing secret is ever logged.

#include <QLoggingCategory>

namespace qzo::controls {
Q_DECLARE_LOGGING_CATEGORY(lc)
}  // namespace qzo::controls
