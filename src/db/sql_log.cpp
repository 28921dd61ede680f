#include "db/sql_log.h"

#include <QRegularExpression>

namespace qzo::db {

QString SqlForLog(const QString& sql) {
    static const QString kMask = QStringLiteral("********");
    // IDENTIFIED BY <password> and IDENTIFIED BY VALUES '<hash>'; the password is
    // a quoted identifier, a literal or a plain word.
    static const QRegularExpression identified(
        QStringLiteral(R"((IDENTIFIED\s+BY\s+(?:VALUES\s+)?)("(?:[^"]|"")*"|'(?:[^']|'')*'|[^\s;]+))"),
        QRegularExpression::CaseInsensitiveOption);
    // CONNECT user/password[@database]
    static const QRegularExpression connect(
        QStringLiteral(R"((\bCONNECT\s+[^\s/]+/)("(?:[^"]|"")*"|[^\s@;]+))"),
        QRegularExpression::CaseInsensitiveOption);
    QString text = sql;
    text.replace(identified, QStringLiteral("\\1") + kMask);
    text.replace(connect, QStringLiteral("\\1") + kMask);
    return text;
}

}  // namespace qzo::db
