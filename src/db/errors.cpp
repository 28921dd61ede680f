#include "db/errors.h"

namespace qzo::db {

QString oraCodeText(int code) {
    return QStringLiteral("ORA-%1").arg(code, 5, 10, QLatin1Char('0'));
}

static QString withCode(int code, const QString& message) {
    if (message.startsWith(QLatin1String("ORA-")))
        return message;
    return message.isEmpty() ? oraCodeText(code) : oraCodeText(code) + QStringLiteral(": ") + message;
}

EOracleError::EOracleError(int code, const QString& message, int errorOffset)
    : DbError(withCode(code, message)), m_code(code), m_offset(errorOffset) {}

QString EOracleError::codeText() const {
    return oraCodeText(m_code);
}

int oraCode(const std::exception& e) {
    if (auto* o = dynamic_cast<const EOracleError*>(&e))
        return o->ErrorCode();
    return 0;
}

bool isOraError(const std::exception& e, int code) {
    return oraCode(e) == code;
}

}  // namespace qzo::db
