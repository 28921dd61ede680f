#pragma once
// The logging category of src/sqltext ("qzo.sqltext"); switch it on with
// QT_LOGGING_RULES="qzo.sqltext.debug=true". Nothing secret is ever logged.

#include <QLoggingCategory>

namespace qzo::sqltext {
Q_DECLARE_LOGGING_CATEGORY(lc)
}  // namespace qzo::sqltext
