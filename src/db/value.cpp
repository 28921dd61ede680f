/*
 * Converts single database values between the forms the program needs: numbers, text, date-times,
 * bytes and LOBs. A Value carries a kind and a variant, and the kind decides which alternative
 * std::get reads, so the two must stay in step or the read throws. Date-times pass through
 * OraDateTime, which counts seconds from the first day of year 1 and keeps the nanoseconds apart,
 * with QDateTime at the edges. Number text is kept as text for as long as possible, and a double
 * is used only when a caller asks for one or the text is no plain integer.
 */
#include "db/value.h"

#include <QLocale>
#include <QTimeZone>

#include <charconv>
#include <cmath>

namespace qzo::db {

// Clob and NClob answer true here and in isLobType as well, so a caller that treats text and LOBs
// differently must mind which test it makes first.
bool isCharacterType(FieldType type) {
    switch (type) {
    case FieldType::Varchar2:
    case FieldType::NVarchar2:
    case FieldType::Char:
    case FieldType::NChar:
    case FieldType::Long:
    case FieldType::Clob:
    case FieldType::NClob: return true;
    default: return false;
    }
}

bool isLobType(FieldType type) {
    return type == FieldType::Clob || type == FieldType::NClob || type == FieldType::Blob ||
           type == FieldType::BFile;
}

bool isDateTimeType(FieldType type) {
    return type == FieldType::Date || type == FieldType::Timestamp || type == FieldType::TimestampTZ ||
           type == FieldType::TimestampLTZ;
}

// ---- OraDateTime -----------------------------------------------------------

static const qint64 kJulianDayOfYear1 = QDate(1, 1, 1).toJulianDay();

OraDateTime OraDateTime::fromParts(const QDate& date, const QTime& time, quint32 nanos) {
    OraDateTime r;
    // A day the calendar does not have (year 0 or month 13 of a damaged value)
    // counts from the first day instead of from the invalid day number, which
    // would overflow.
    const qint64 days = date.isValid() ? date.toJulianDay() - kJulianDayOfYear1 : 0;
    // 0001-01-02 00:00:01 gives one day and one second, 86401. A date before year 1 gives a
    // negative count, which date() and time() allow for.
    r.seconds = days * 86400 + QTime(0, 0).secsTo(time);
    // A nanos argument of 0 means "take the fraction from the time": 250 ms becomes 250000000. Any
    // other value wins over the milliseconds of the time.
    r.nanos = nanos ? nanos : quint32(time.msec()) * 1000000u;
    return r;
}

OraDateTime OraDateTime::fromDateTime(const QDateTime& dt) {
    OraDateTime r = fromParts(dt.date(), dt.time());
    // Only a fixed offset or a named zone sets hasTz. A local or UTC time keeps just its wall
    // clock, without an offset.
    if (dt.timeSpec() == Qt::OffsetFromUTC || dt.timeSpec() == Qt::TimeZone) {
        r.hasTz = true;
        r.tzMinutes = qint16(dt.offsetFromUtc() / 60);
    }
    return r;
}

QDate OraDateTime::date() const {
    // Rounds down instead of toward zero, so that a moment before year 1 falls on the day it
    // belongs to: -1 second gives day -1, and so does -86400.
    qint64 days = seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400);
    return QDate::fromJulianDay(kJulianDayOfYear1 + days);
}

QTime OraDateTime::time() const {
    // The remainder has the sign of seconds, so a negative one is moved up by a day: -1 becomes
    // 86399, 23:59:59, on the day that date() rounded down to.
    qint64 s = seconds % 86400;
    if (s < 0)
        s += 86400;
    return QTime(0, 0).addSecs(int(s)).addMSecs(int(nanos / 1000000u));
}

QDateTime OraDateTime::toDateTime() const {
    if (hasTz)
        return QDateTime(date(), time(), QTimeZone(tzMinutes * 60));
    return QDateTime(date(), time());
}

QString OraDateTime::toString(bool withFraction) const {
    QDate d = date();
    QTime t = time();
    QString s = QStringLiteral("%1-%2-%3 %4:%5:%6")
                    .arg(d.year(), 4, 10, QLatin1Char('0'))
                    .arg(d.month(), 2, 10, QLatin1Char('0'))
                    .arg(d.day(), 2, 10, QLatin1Char('0'))
                    .arg(t.hour(), 2, 10, QLatin1Char('0'))
                    .arg(t.minute(), 2, 10, QLatin1Char('0'))
                    .arg(t.second(), 2, 10, QLatin1Char('0'));
    if (withFraction || nanos)
        s += QStringLiteral(".%1").arg(nanos, 9, 10, QLatin1Char('0'));
    if (hasTz) {
        // The sign is written apart from the hours because the division would lose it: -30 minutes
        // has 0 whole hours and must read "-00:30".
        int m = tzMinutes < 0 ? -tzMinutes : tzMinutes;
        s += QStringLiteral(" %1%2:%3")
                 .arg(tzMinutes < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                 .arg(m / 60, 2, 10, QLatin1Char('0'))
                 .arg(m % 60, 2, 10, QLatin1Char('0'));
    }
    return s;
}

// ---- LOBs ------------------------------------------------------------------

QString binaryLobText(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.toHex().toUpper());
}

namespace {
// Holds the content itself, in m_text or m_bytes as m_binary says. It leaves readsFromServer at
// false, which lets Value::operator== compare two of these by content.
class MemoryLob : public LobLocator {
public:
    explicit MemoryLob(const QString& t) : m_binary(false), m_text(t) {}
    explicit MemoryLob(const QByteArray& b) : m_binary(true), m_bytes(b) {}
    bool isBinary() const override { return m_binary; }
    qint64 length() override { return m_binary ? m_bytes.size() : m_text.size(); }
    QString readText() override { return m_binary ? binaryLobText(m_bytes) : m_text; }
    QByteArray readBytes() override { return m_binary ? m_bytes : m_text.toUtf8(); }

private:
    bool m_binary;
    QString m_text;
    QByteArray m_bytes;
};
}  // namespace

LobPtr makeMemoryLob(const QString& text) {
    return std::make_shared<MemoryLob>(text);
}
LobPtr makeMemoryLob(const QByteArray& bytes) {
    return std::make_shared<MemoryLob>(bytes);
}

// ---- numbers ---------------------------------------------------------------

QString numberText(qint64 v) {
    return QString::number(v);
}

// The text must have an exponent, as numberText makes sure before it calls. The digits are taken
// without their point, and the point is then put back where the exponent moves it.
QString plainNumberText(const QString& text) {
    const bool negative = text.startsWith(QLatin1Char('-'));
    const QString t = negative ? text.mid(1) : text;
    const qsizetype e = t.indexOf(QLatin1Char('e'), 0, Qt::CaseInsensitive);
    bool ok = false;
    const int exponent = t.mid(e + 1).toInt(&ok);
    // The limit also bounds the run of zeros that the padding below can write.
    if (!ok || exponent > 1000 || exponent < -1000)
        return QString();
    const QString mantissa = t.left(e);
    const qsizetype dot = mantissa.indexOf(QLatin1Char('.'));
    QString digits = mantissa;
    digits.remove(QLatin1Char('.'));
    // Where the point stands, counted from the left of the digits. "1.5E-3" has digits "15" and
    // point 1 - 3 = -2, which gives "0.0015"; "1.5E+3" has point 4, which gives "1500".
    qsizetype point = (dot < 0 ? mantissa.size() : dot) + exponent;
    qsizetype lead = 0;
    // Each leading zero taken away moves the point one place left: "0.05E3" goes from "005" with
    // point 4 to "5" with point 2, which is 50. Trailing zeros need no such step, since the point
    // is counted from the left.
    while (lead < digits.size() && digits[lead] == QLatin1Char('0'))
        ++lead;
    digits.remove(0, lead);
    point -= lead;
    while (digits.endsWith(QLatin1Char('0')))
        digits.chop(1);
    // Only zeros were there, so the result is "0", without the sign even for a negative text.
    if (digits.isEmpty())
        return QStringLiteral("0");
    QString out;
    if (point <= 0)
        out = QStringLiteral("0.") + QString(-point, QLatin1Char('0')) + digits;
    else if (point >= digits.size())
        out = digits + QString(point - digits.size(), QLatin1Char('0'));
    else
        out = digits.left(point) + QLatin1Char('.') + digits.mid(point);
    return negative ? QLatin1Char('-') + out : out;
}

QString numberText(double v) {
    if (std::isnan(v) || std::isinf(v))
        return QString::number(v);
    // The shortest digits that read back as the same double, written out in
    // full: a fixed number of decimals would print a small value as 0 and drop
    // the digits of the others.
    const QString shortest = QString::number(v, 'g', QLocale::FloatingPointShortest);
    // Negative zero prints as "-0" and is shown as a plain 0.
    if (!shortest.contains(QLatin1Char('e')))
        return shortest == QLatin1String("-0") ? QStringLiteral("0") : shortest;
    return plainNumberText(shortest);
}

// ---- Value -----------------------------------------------------------------

QString Value::toString() const {
    switch (m_kind) {
    case Kind::Null: return QString();
    case Kind::Integer: return QString::number(std::get<qint64>(m_data));
    case Kind::Float: return numberText(std::get<double>(m_data));
    case Kind::Number:
    case Kind::String:
    case Kind::RowId: return std::get<QString>(m_data);
    case Kind::DateTime: return std::get<OraDateTime>(m_data).toString();
    case Kind::Bytes: return QString::fromLatin1(std::get<QByteArray>(m_data).toHex()).toUpper();
    case Kind::Lob: return std::get<LobPtr>(m_data)->readText();
    }
    return QString();
}

qint64 Value::toInteger(bool* ok) const {
    bool good = true;
    qint64 r = 0;
    switch (m_kind) {
    case Kind::Integer: r = std::get<qint64>(m_data); break;
    case Kind::Float: r = qint64(std::llround(std::get<double>(m_data))); break;
    case Kind::Number:
    case Kind::String: {
        const QString& s = std::get<QString>(m_data);
        // The integer reading comes first because a double is exact only up to 2^53:
        // 9007199254740993 would come back as 9007199254740992. Text such as "2.5" takes the
        // second way and is rounded half away from zero, to 3.
        r = s.toLongLong(&good);
        if (!good) {
            double d = s.toDouble(&good);
            if (good)
                r = qint64(std::llround(d));
        }
        break;
    }
    default: good = false;
    }
    if (ok)
        *ok = good;
    return good ? r : 0;
}

double NumberTextToDouble(QStringView text, bool* ok) {
    char ascii[48];
    const qsizetype n = text.size();
    bool plain = n > 0 && n <= qsizetype(sizeof ascii);
    for (qsizetype i = 0; plain && i < n; ++i) {
        const char16_t c = text[i].unicode();
        // The filter keeps out words such as "inf" and "nan", which from_chars would accept by
        // itself, and guarantees that the narrowing to char loses nothing.
        plain = (c >= u'0' && c <= u'9') || c == u'.' || c == u'-' || c == u'E' || c == u'e' || c == u'+';
        ascii[i] = char(c);
    }
    if (plain) {
        double r = 0;
        const auto [end, ec] = std::from_chars(ascii, ascii + n, r);
        // The whole text must be used up. A leading "+", which from_chars does not take, a
        // half-read "1-2" or an out-of-range result goes on to QString's conversion, which then
        // decides.
        if (ec == std::errc() && end == ascii + n) {
            if (ok)
                *ok = true;
            return r;
        }
    }
    return text.toDouble(ok);
}

double Value::toDouble(bool* ok) const {
    bool good = true;
    double r = 0;
    switch (m_kind) {
    case Kind::Integer: r = double(std::get<qint64>(m_data)); break;
    case Kind::Float: r = std::get<double>(m_data); break;
    case Kind::Number:
    case Kind::String: r = NumberTextToDouble(std::get<QString>(m_data), &good); break;
    default: good = false;
    }
    if (ok)
        *ok = good;
    return good ? r : 0;
}

OraDateTime Value::toOraDateTime() const {
    if (m_kind == Kind::DateTime)
        return std::get<OraDateTime>(m_data);
    if (m_kind == Kind::String) {
        QDateTime dt = QDateTime::fromString(std::get<QString>(m_data), Qt::ISODate);
        if (dt.isValid())
            return OraDateTime::fromDateTime(dt);
    }
    // A value that is neither a date-time nor readable ISO text gives the default, 0001-01-01
    // 00:00:00. There is no error flag, so a caller that must tell them apart checks kind() first.
    return OraDateTime();
}

QDateTime Value::toDateTime() const {
    // NULL is caught here because toOraDateTime would turn it into the first day of year 1; the
    // caller gets an invalid QDateTime instead.
    if (m_kind == Kind::Null)
        return QDateTime();
    return toOraDateTime().toDateTime();
}

QByteArray Value::toBytes() const {
    switch (m_kind) {
    case Kind::Bytes: return std::get<QByteArray>(m_data);
    case Kind::Lob: return std::get<LobPtr>(m_data)->readBytes();
    case Kind::Null: return QByteArray();
    default: return toString().toUtf8();
    }
}

LobPtr Value::toLob() const {
    if (m_kind == Kind::Lob)
        return std::get<LobPtr>(m_data);
    if (m_kind == Kind::Bytes)
        return makeMemoryLob(std::get<QByteArray>(m_data));
    // The null pointer turns back into a NULL when a Value is made from it.
    if (m_kind == Kind::Null)
        return nullptr;
    return makeMemoryLob(toString());
}

bool Value::operator==(const Value& other) const {
    // Kinds are not converted for the comparison: the integer 1 and the NUMBER "1" are different
    // values.
    if (m_kind != other.m_kind)
        return false;
    if (m_kind == Kind::Lob) {
        LobPtr a = std::get<LobPtr>(m_data), b = std::get<LobPtr>(other.m_data);
        if (a == b)
            return true;
        // The content of a LOB on the server is a round trip, which belongs to
        // its connection's call and cannot be made here: two locators are two
        // values (an edited LOB is written back even when its text came out the same).
        if (a->readsFromServer() || b->readsFromServer())
            return false;
        return a->isBinary() == b->isBinary() &&
               (a->isBinary() ? a->readBytes() == b->readBytes() : a->readText() == b->readText());
    }
    return m_data == other.m_data;
}

}  // namespace qzo::db
