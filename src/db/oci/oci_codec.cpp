#include "db/oci/oci_codec.h"

#include "db/errors.h"

#include <string>

#include <QCoreApplication>

namespace qzo::db::oci {

int numberToText(const std::uint8_t* bytes, int len, char16_t* out) {
    if (len < 1)
        return -1;
    const std::uint8_t e = bytes[0];
    if (e == 0x80 && len == 1) {
        out[0] = u'0';
        return 1;
    }
    const bool positive = (e & 0x80) != 0;
    int digits = len - 1;
    if (!positive && digits > 0 && bytes[len - 1] == 102)
        --digits;  // terminator of a negative number
    if (digits < 1 || digits > 20)
        return -1;
    // The base-100 exponent of the first digit pair.
    const int exp = positive ? int(e) - 193 : 62 - int(e);
    char16_t pairs[40];
    int n = 0;
    for (int i = 0; i < digits; ++i) {
        int d = positive ? int(bytes[1 + i]) - 1 : 101 - int(bytes[1 + i]);
        if (d < 0 || d > 99)
            return -1;
        pairs[n++] = char16_t(u'0' + d / 10);
        pairs[n++] = char16_t(u'0' + d % 10);
    }
    // pairs holds decimal digits; the decimal point sits after 2*(exp+1) of them.
    const int point = 2 * (exp + 1);
    int w = 0;
    if (!positive)
        out[w++] = u'-';
    if (point <= 0) {
        out[w++] = u'0';
        int end = n;
        while (end > 0 && pairs[end - 1] == u'0')
            --end;
        out[w++] = u'.';
        for (int i = 0; i < -point; ++i)
            out[w++] = u'0';
        for (int i = 0; i < end; ++i)
            out[w++] = pairs[i];
        return w;
    }
    int start = 0;
    while (start < point - 1 && start < n && pairs[start] == u'0')
        ++start;
    for (int i = start; i < point; ++i)
        out[w++] = i < n ? pairs[i] : u'0';
    int end = n;
    while (end > point && pairs[end - 1] == u'0')
        --end;
    if (end > point) {
        out[w++] = u'.';
        for (int i = point; i < end; ++i)
            out[w++] = pairs[i];
    }
    return w;
}

QString numberToText(const QByteArray& bytes) {
    char16_t buf[kNumberTextMax];
    int n = numberToText(reinterpret_cast<const std::uint8_t*>(bytes.constData()), int(bytes.size()), buf);
    return n < 0 ? QString() : QString::fromUtf16(buf, n);
}

QByteArray numberFromText(QStringView text) {
    auto bad = [&] {
        return EDatabaseError(
            QCoreApplication::translate("qzo::db::oci", "\"%1\" は正しい数値ではありません。")
                .arg(text.toString()));
    };
    QStringView t = text.trimmed();
    int i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+'))
        negative = t[i++] == u'-';
    std::string digits;
    int point = -1;  // digits before the decimal point
    bool any = false;
    for (; i < t.size(); ++i) {
        QChar c = t[i];
        if (c.isDigit() && c.unicode() < 128) {
            digits.push_back(char(c.unicode()));
            any = true;
        } else if (c == u'.' && point < 0) {
            point = int(digits.size());
        } else {
            break;
        }
    }
    if (!any)
        throw bad();
    if (point < 0)
        point = int(digits.size());
    if (i < t.size()) {
        if (t[i] != u'e' && t[i] != u'E')
            throw bad();
        bool ok = false;
        int shift = t.mid(i + 1).toInt(&ok);
        if (!ok || shift > 1000 || shift < -1000)
            throw bad();
        point += shift;
    }
    // Leading and trailing zeros carry no digits.
    size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return QByteArray(1, char(0x80));
    digits.erase(0, first);
    point -= int(first);
    digits.erase(digits.find_last_not_of('0') + 1);
    // Align the digits to pairs around the decimal point.
    if (((point % 2) + 2) % 2 != 0) {
        digits.insert(digits.begin(), '0');
        ++point;
    }
    if (digits.size() % 2)
        digits.push_back('0');
    const int pairs = int(digits.size() / 2);
    if (pairs > 20)
        throw EDatabaseError(
            QCoreApplication::translate("qzo::db::oci", "\"%1\" はNUMBERに収まらない桁数です。")
                .arg(text.toString()));
    const int exp = point / 2 - 1;
    if (exp > 62 || exp < -65)
        throw EDatabaseError(QCoreApplication::translate("qzo::db::oci", "\"%1\" はNUMBERの範囲外です。")
                                 .arg(text.toString()));
    QByteArray out;
    out.reserve(pairs + 2);
    out.append(char(negative ? 62 - exp : 193 + exp));
    for (int p = 0; p < pairs; ++p) {
        int d = (digits[size_t(2 * p)] - '0') * 10 + (digits[size_t(2 * p + 1)] - '0');
        out.append(char(negative ? 101 - d : d + 1));
    }
    if (negative && pairs < 20)
        out.append(char(102));
    return out;
}

void dateToBytes(const OraDateTime& dt, std::uint8_t out[7]) {
    const QDate d = dt.date();
    const QTime t = dt.time();
    const int y = d.year();
    out[0] = std::uint8_t(y / 100 + 100);
    out[1] = std::uint8_t(y % 100 + 100);
    out[2] = std::uint8_t(d.month());
    out[3] = std::uint8_t(d.day());
    out[4] = std::uint8_t(t.hour() + 1);
    out[5] = std::uint8_t(t.minute() + 1);
    out[6] = std::uint8_t(t.second() + 1);
}

OraDateTime dateFromBytes(const std::uint8_t in[7]) {
    const int y = (int(in[0]) - 100) * 100 + (int(in[1]) - 100);
    const int m = in[2], d = in[3], hh = in[4] - 1, mi = in[5] - 1, ss = in[6] - 1;
    if (y == 0 || y < -4712 || m < 1 || m > 12 || d < 1 || d > 31 || hh < 0 || hh > 23 || mi < 0 || mi > 59 ||
        ss < 0 || ss > 59)
        return OraDateTime::fromParts(QDate(y, m, d),
                                      QTime(hh, mi, ss));  // not a date: as the calendar takes it
    // The day number of the proleptic Gregorian calendar without building a
    // QDate: fetching spends much of its time here. Year -1 is 1 BC.
    static const qint64 dayOfYear1 = QDate(1, 1, 1).toJulianDay();
    const int year = y < 0 ? y + 1 : y;
    const int a = (14 - m) / 12;
    const qint64 yy = qint64(year) + 4800 - a;
    const qint64 mm = m + 12 * a - 3;
    const qint64 julian = d + (153 * mm + 2) / 5 + 365 * yy + yy / 4 - yy / 100 + yy / 400 - 32045;
    OraDateTime r;
    r.seconds = (julian - dayOfYear1) * 86400 + hh * 3600 + mi * 60 + ss;
    return r;
}

}  // namespace qzo::db::oci
