#include "db/errors.h"

#include <QRegularExpression>

namespace qzo::db {

QString oraCodeText(int code) {
    return QStringLiteral("ORA-%1").arg(code, 5, 10, QLatin1Char('0'));
}

QString MaskPasswords(const QString& text, const QString& user) {
    static const QString kMask = QStringLiteral("********");
    // A password: a quoted name, a literal or a plain word.
    static const QString secret = QStringLiteral(R"(("(?:[^"]|"")*"|'(?:[^']|'')*'|[^\s"'();,@/]+))");
    // "CREATE OR REPLACE" is matched on its own so that the word after it stays.
    static const QRegularExpression positions(
        QStringLiteral(
            R"((\bOR\s+REPLACE\b)|(?:\b(?:IDENTIFIED\s+BY|REPLACE)\s+|\bCONN(?:ECT)?\s+[^\s/]+/))") +
            secret,
        QRegularExpression::CaseInsensitiveOption);
    QString out = text;
    // Replaces the password group of every match, from the end so that earlier
    // offsets stay valid.
    auto mask = [&](const QRegularExpression& re, int group) {
        std::vector<QRegularExpressionMatch> found;
        for (auto it = re.globalMatch(out); it.hasNext();) {
            QRegularExpressionMatch m = it.next();
            if (m.capturedLength(group) > 0)
                found.push_back(m);
        }
        for (auto m = found.rbegin(); m != found.rend(); ++m)
            out.replace(m->capturedStart(group), m->capturedLength(group), kMask);
    };
    mask(positions, 2);
    if (!user.isEmpty()) {
        // The user's own connect string: name/password, the name quoted or not.
        const QString name = QRegularExpression::escape(user);
        mask(QRegularExpression(QStringLiteral(R"((?<![\w$#"])(?i:)") + name + QStringLiteral(R"(|")") +
                                name + QStringLiteral(R"(")/)") + secret),
             1);
    }
    return out;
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
