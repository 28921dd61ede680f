#include "editors/misc/profile_source.h"

#include "app/server_release.h"
#include "app/text_services.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cmath>

using namespace qzo::app;

namespace qzo::editors {

namespace {

const QString kPrivateSga = QStringLiteral("PRIVATE_SGA");
const QString kVerifyFunction = QStringLiteral("PASSWORD_VERIFY_FUNCTION");
const QString kRolloverTime = QStringLiteral("PASSWORD_ROLLOVER_TIME");

bool IsWord(const QString& text, const char* word) {
    return text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

bool IsWholeNumber(const QString& text) {
    static const QRegularExpression re(QStringLiteral("^[0-9]+$"));
    return re.match(text).hasMatch();
}

bool IsNumber(const QString& text) {
    static const QRegularExpression re(QStringLiteral("^([0-9]+(\\.[0-9]*)?|\\.[0-9]+)$"));
    return re.match(text).hasMatch();
}

// The server keeps a limit as a 32-bit count.
constexpr qlonglong kLimitMax = 2147483647;

bool IsCount(const QString& text) {
    return IsWholeNumber(text) && text.size() <= 10 && text.toLongLong() <= kLimitMax;
}

// A number of days: a number or a quotient of two ("1/24" is an hour).
bool IsDays(const QString& text) {
    static const QRegularExpression re(
        QStringLiteral("^([0-9]+(\\.[0-9]*)?|\\.[0-9]+)\\s*/\\s*([0-9]+(\\.[0-9]*)?|\\.[0-9]+)$"));
    if (const QRegularExpressionMatch m = re.match(text); m.hasMatch())
        return m.captured(3).toDouble() > 0;
    return IsNumber(text) && text.toDouble() <= double(kLimitMax);
}

// The password limits that are lengths of time; the others are counts.
bool IsTimeLimit(const QString& resource) {
    return resource == QLatin1String("PASSWORD_LIFE_TIME") ||
           resource == QLatin1String("PASSWORD_REUSE_TIME") ||
           resource == QLatin1String("PASSWORD_LOCK_TIME") ||
           resource == QLatin1String("PASSWORD_GRACE_TIME") ||
           resource == QLatin1String("INACTIVE_ACCOUNT_TIME") || resource == kRolloverTime;
}

bool IsSizeWithUnit(const QString& text) {
    static const QRegularExpression re(QStringLiteral("^[0-9]+[KkMm]$"));
    return re.match(text).hasMatch();
}

// n / 1024 written out in full: such a quotient has at most ten decimals.
QString KilobytesOf(qulonglong bytes) {
    QString text = QString::number(bytes / 1024);
    const qulonglong rest = bytes % 1024;
    if (rest == 0)
        return text;
    QString fraction = QString::number(rest * 9765625ULL).rightJustified(10, u'0');
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    return text + u'.' + fraction;
}

QString SgaText(const QString& text) {
    if (IsWholeNumber(text))
        return text.toULongLong() > 0 ? text + u'K' : text;
    if (IsNumber(text))
        return QString::number(std::llround(text.toDouble() * 1024));
    return text;
}

QString VerifyText(const QString& text) {
    if (IsWord(text, "NULL") || IsWord(text, "DEFAULT"))
        return text;
    // A plain name is the server's upper-case name, however it was typed.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z][A-Za-z0-9_$#]*$"));
    return QuoteName(plain.match(text).hasMatch() ? text.toUpper() : text);
}

}  // namespace

QString ProfileLoadQuery() {
    return QStringLiteral("SELECT RESOURCE_NAME,LIMIT FROM DBA_PROFILES WHERE PROFILE = :NAME");
}

QStringList ProfileLimitOrder(int dbVer) {
    QStringList order{QStringLiteral("SESSIONS_PER_USER"),
                      QStringLiteral("CPU_PER_SESSION"),
                      QStringLiteral("CONNECT_TIME"),
                      QStringLiteral("IDLE_TIME"),
                      QStringLiteral("LOGICAL_READS_PER_SESSION"),
                      kPrivateSga,
                      QStringLiteral("COMPOSITE_LIMIT"),
                      QStringLiteral("CPU_PER_CALL"),
                      QStringLiteral("LOGICAL_READS_PER_CALL")};
    if (dbVer >= app::release::kOracle8)
        order << QStringLiteral("FAILED_LOGIN_ATTEMPTS") << QStringLiteral("PASSWORD_LOCK_TIME")
              << QStringLiteral("PASSWORD_LIFE_TIME") << QStringLiteral("PASSWORD_REUSE_TIME")
              << QStringLiteral("PASSWORD_REUSE_MAX") << QStringLiteral("PASSWORD_GRACE_TIME")
              << kVerifyFunction;
    if (dbVer >= app::release::kOracle21)
        order << kRolloverTime;
    return order;
}

QString ProfileLoadedLimit(const QString& resource, const QString& limit) {
    if (resource == kRolloverTime && limit.startsWith(u'.'))
        return u'0' + limit;
    if (resource == kPrivateSga && IsWholeNumber(limit) && limit.toULongLong() > 0)
        return KilobytesOf(limit.toULongLong());
    if (resource == kVerifyFunction && limit == QLatin1String("UNLIMITED"))
        return QStringLiteral("NULL");
    return limit;
}

QString ProfileLimitError(const QString& resource, const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty() || IsWord(t, "DEFAULT"))
        return QString();
    if (resource == kVerifyFunction) {
        if (IsWord(t, "NULL"))
            return QString();
        try {
            QuoteName(t);
            return QString();
        } catch (const EInvalidName&) {
        }
        return QCoreApplication::translate("qzo::editors::ProfileSource",
                                           "%1 には NULL、DEFAULT または関数名を入力して下さい。")
            .arg(resource);
    }
    if (resource == kRolloverTime)
        return IsDays(t)
                   ? QString()
                   : QCoreApplication::translate(
                         "qzo::editors::ProfileSource",
                         "%1 には DEFAULT、日数（2147483647 以下）または 1/24 のような分数を入力して下さい。")
                         .arg(resource);
    if (IsWord(t, "UNLIMITED"))
        return QString();
    if (resource == kPrivateSga)
        return (IsNumber(t) && t.toDouble() <= double(kLimitMax)) || IsSizeWithUnit(t)
                   ? QString()
                   : QCoreApplication::translate(
                         "qzo::editors::ProfileSource",
                         "%1 には UNLIMITED、DEFAULT または数値（K、M を付けた値も可）を入力して下さい。")
                         .arg(resource);
    if (IsTimeLimit(resource))
        return IsDays(t) ? QString()
                         : QCoreApplication::translate(
                               "qzo::editors::ProfileSource",
                               "%1 には UNLIMITED、DEFAULT、日数（2147483647 以下）または 1/24 のような"
                               "分数を入力して下さい。")
                               .arg(resource);
    return IsCount(t)
               ? QString()
               : QCoreApplication::translate(
                     "qzo::editors::ProfileSource",
                     "%1 には UNLIMITED、DEFAULT または 0 から 2147483647 までの整数を入力して下さい。")
                     .arg(resource);
}

QString ProfileLimitLine(const QString& resource, const QString& text) {
    const QString t = text.trimmed();
    QString value;
    if (t.isEmpty())
        value = QStringLiteral("DEFAULT");
    else if (resource == kPrivateSga)
        value = SgaText(t);
    else if (resource == kVerifyFunction)
        value = VerifyText(t);
    else
        value = t;
    return resource + u' ' + value;
}

QStringList ProfileCreateSource(const QString& name, const QMap<QString, QString>& limits, int dbVer,
                                const QMap<QString, QString>& others) {
    QStringList out{QStringLiteral("CREATE PROFILE ") + QuoteName(name) + QStringLiteral(" LIMIT")};
    const QStringList order = ProfileLimitOrder(dbVer);
    for (const QString& resource : order)
        if (!limits.value(resource).trimmed().isEmpty())
            out << ProfileLimitLine(resource, limits.value(resource));
    for (auto it = others.cbegin(); it != others.cend(); ++it) {
        const QString limit = it.value().trimmed();
        if (!order.contains(it.key()) && (IsWord(limit, "UNLIMITED") || IsNumber(limit)))
            out << it.key() + u' ' + (limit.startsWith(u'.') ? u'0' + limit : limit);
    }
    // The server wants at least one limit after LIMIT; one left out is DEFAULT.
    if (out.size() == 1)
        out << ProfileLimitLine(ProfileLimitOrder(dbVer).constFirst(), QString());
    out << QStringLiteral("/");
    return out;
}

QStringList ProfileAlterSource(const QString& name, const QMap<QString, QString>& limits,
                               const QSet<QString>& changed, int dbVer) {
    QStringList lines;
    for (const QString& resource : ProfileLimitOrder(dbVer))
        if (changed.contains(resource))
            lines << ProfileLimitLine(resource, limits.value(resource));
    if (lines.isEmpty())
        return {};
    return QStringList{QStringLiteral("ALTER PROFILE ") + QuoteName(name) + QStringLiteral(" LIMIT")} +
           lines + QStringList{QStringLiteral("/")};
}

QString ProfileDropStatement(const QString& name, bool cascade) {
    return QStringLiteral("DROP PROFILE ") + QuoteName(name) +
           (cascade ? QStringLiteral(" CASCADE") : QString());
}

}  // namespace qzo::editors
