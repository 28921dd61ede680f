#include "tools/testdata/value_gen.h"

#include "app/db_probes.h"
#include "app/startup.h"
#include "platform/clock.h"
#include "platform/regular_file.h"
#include "platform/text_file.h"

#include <QTime>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <string_view>

using namespace qzo::app;

namespace qzo::tools {

namespace {

using platform::random;

constexpr double kTwoPow31 = 2147483648.0;
constexpr double kTwoPow63 = 9223372036854775808.0;
constexpr int kMaxStringLength = 1000;

double Pow10(int n) {
    // clang-format off
    static constexpr double kExact[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    // clang-format on
    return n >= 0 && n <= 22 ? kExact[n] : std::pow(10.0, n);
}

// One draw in [0, range) for a range given as a whole number of any size. The
// generator's own draw is 32 bits wide; wider ranges take two steps combined, so
// ten-digit numbers neither wrap nor turn negative.
double DrawRange(double range) {
    if (!(range >= 1))
        return random(0);
    if (range < kTwoPow31)
        return random(int(range));
    if (range < kTwoPow63)
        return double(platform::random64(qint64(range)));
    // Beyond 63 bits only the leading digits can be told apart in a double anyway.
    const double fraction = double(platform::random64(qint64(1) << 53)) / 9007199254740992.0;
    return std::min(std::floor(fraction * range), std::nextafter(range, 0.0));
}

bool IsNationalCharType(const QString& dataType) {
    return dataType == QLatin1String("NCHAR") || dataType == QLatin1String("NVARCHAR2");
}

// A group of digits of a telephone number or postal code: 1 to 10^digits - 1,
// written with at least that many digits.
QString DigitGroup(int digits) {
    const int value = random(int(Pow10(digits)) - 1) + 1;
    return QStringLiteral("%1").arg(value, digits, 10, QLatin1Char('0'));
}

// Groups joined by "-", drawn left to right (one statement each: the operands of
// a "+" are not evaluated in a fixed order).
QString Groups(QString head, std::initializer_list<int> digits) {
    bool first = true;
    for (int n : digits) {
        if (!first)
            head += QLatin1Char('-');
        first = false;
        head += DigitGroup(n);
    }
    return head;
}

QString Telephone() {
    switch (random(5)) {
    case 0: return Groups(QStringLiteral("03-"), {4, 4});
    case 1: return Groups(QStringLiteral("04-"), {4, 4});
    case 2: return Groups(QStringLiteral("06-"), {4, 4});
    case 3: return Groups(QStringLiteral("0"), {2, 3, 4});
    default: return Groups(QStringLiteral("0"), {3, 2, 4});
    }
}

QString PostalCode() {
    return Groups(QString(), {3, 4});
}

// The bytes one character takes in the database character set: Shift-JIS keeps
// ASCII and half-width katakana in one byte and the rest in two; any other set
// is counted as AL32UTF8 counts, which the EUC sets never exceed.
int CharBytes(char32_t ch, bool isSJIS) {
    if (ch < 0x80)
        return 1;
    if (isSJIS)
        return ch >= 0xFF61 && ch <= 0xFF9F ? 1 : 2;
    return ch < 0x800 ? 2 : ch < 0x10000 ? 3 : 4;
}

// The most bytes a value of a CHAR or VARCHAR2 column takes, also in character
// semantics, where the type's own maximum still holds; 0 for other types.
int TypeBytes(const TColParams& c) {
    if (c.DataType == QLatin1String("VARCHAR2"))
        return c.CharUsed ? 4000 : c.Length;
    if (c.DataType == QLatin1String("CHAR"))
        return c.CharUsed ? 2000 : c.Length;
    return 0;
}

// The number of characters of kinds 0 to 5 before the per-kind adjustments.
int StringCount(const TColParams& c) {
    if (c.StrFull)
        return c.Length;
    if (c.StrType <= strFullWidth) {
        bool ok = false;
        const int digits = c.StrDigit.trimmed().toInt(&ok);
        if (ok && digits > 0)
            return random(digits) + 1;
    }
    return random(c.Length) + 1;
}

}  // namespace

namespace {

// Room for any double written out in full: 309 integer digits, or "0." and 323
// zeros before 15 digits, and a sign.
constexpr int kNumberBuffer = 400;

// Writes the text of GeneratedNumberText into buf; returns its length. Works
// without allocating: a row of ten columns formats many numbers.
int FormatNumber(double v, char* buf) {
    char* const end = buf + kNumberBuffer;
    if (v == 0) {
        buf[0] = '0';
        return 1;
    }
    if (!std::isfinite(v)) {
        const std::string_view text = std::isnan(v) ? "nan" : v > 0 ? "inf" : "-inf";
        std::copy(text.begin(), text.end(), buf);
        return int(text.size());
    }
    const double magnitude = std::abs(v);
    if (magnitude < 1e15 && std::trunc(v) == v)
        return int(std::to_chars(buf, end, qint64(v)).ptr - buf);
    if (magnitude >= 1e-4 && magnitude < 1e15) {
        // The general form is positional in this range and drops trailing zeros,
        // unless rounding to 15 digits carries the value up to 10^15.
        const char* last = std::to_chars(buf, end, v, std::chars_format::general, 15).ptr;
        if (std::find(static_cast<const char*>(buf), last, 'e') == last)
            return int(last - buf);
    }
    // Fifteen significant digits in scientific form, then written out in full.
    char sci[40];
    const char* sciEnd = std::to_chars(sci, sci + sizeof sci, v, std::chars_format::scientific, 14).ptr;
    const char* e = std::find(static_cast<const char*>(sci), sciEnd, 'e');
    int exponent = 0;
    std::from_chars(e + 1 + (e[1] == '+' ? 1 : 0), sciEnd, exponent);
    char digits[16];
    int count = 0;
    for (const char* p = sci + (v < 0 ? 1 : 0); p < e; ++p)
        if (*p != '.')
            digits[count++] = *p;
    while (count > 1 && digits[count - 1] == '0')
        --count;
    char* out = buf;
    if (v < 0)
        *out++ = '-';
    if (exponent < 0) {
        *out++ = '0';
        *out++ = '.';
        out = std::fill_n(out, -exponent - 1, '0');
        out = std::copy_n(digits, count, out);
    } else if (exponent >= count - 1) {
        out = std::copy_n(digits, count, out);
        out = std::fill_n(out, exponent - (count - 1), '0');
    } else {
        out = std::copy_n(digits, exponent + 1, out);
        *out++ = '.';
        out = std::copy(digits + exponent + 1, digits + count, out);
    }
    return int(out - buf);
}

// Digits after the decimal point of the number's text.
int FractionDigits(double v) {
    char buf[kNumberBuffer];
    const int n = FormatNumber(v, buf);
    const char* dot = std::find(buf, buf + n, '.');
    return dot == buf + n ? 0 : int(buf + n - dot - 1);
}

}  // namespace

QString GeneratedNumberText(double v) {
    char buf[kNumberBuffer];
    return QString::fromLatin1(buf, FormatNumber(v, buf));
}

int PrefixSize(const TColParams& c, const std::vector<TGetStrByte>& sizes) {
    if (c.DataType == QLatin1String("CHAR") || c.DataType == QLatin1String("VARCHAR2")) {
        for (const TGetStrByte& s : sizes)
            if (s.sValue == c.StrPrefix)
                return s.iByte;
        return 0;
    }
    if (IsNationalCharType(c.DataType))
        return int(c.StrPrefix.size());
    return 0;
}

QString SeqNumValue(const TColParams& c, int row, int prefixSize) {
    char buf[kNumberBuffer];
    const int n = FormatNumber(c.NumFrom + double(row) * c.Marume, buf);
    const qsizetype zeros =
        c.StrFull ? std::max<qsizetype>(0, c.Length - n - (c.FlgPrefix ? prefixSize : 0)) : 0;
    const QString& prefix = c.FlgPrefix ? c.StrPrefix : QString();
    QString t(prefix.size() + zeros + n, Qt::Uninitialized);
    QChar* out = std::copy(prefix.begin(), prefix.end(), t.data());
    out = std::fill_n(out, zeros, QLatin1Char('0'));
    std::transform(buf, buf + n, out, [](char ch) { return QLatin1Char(ch); });
    return t;
}

db::OraDateTime SeqDateValue(const TColParams& c, int row) {
    return db::OraDateTime::fromParts(c.DateFrom.date().addDays(row), QTime(0, 0));
}

QString RandNumValue(const TColParams& c) {
    // A rounding unit works on integers scaled by 10^e, e covering the unit's
    // decimals; a unit that scales to 0 cannot be applied and counts as none.
    int e = std::max(c.Scale, 0);
    double unit = 0;
    if (c.Marume != 0) {
        e = std::max(e, FractionDigits(c.Marume));
        unit = std::round(c.Marume * Pow10(e));
    }
    const bool rounding = unit != 0;

    double r;
    if (c.NumTo != 0) {
        // Drawn at the precision the value is divided by, so the values cover the
        // whole range also when the unit has more decimals than the column.
        const int drawScale = rounding ? e : std::max(c.Scale, 0);
        r = DrawRange(std::trunc(c.NumTo - c.NumFrom) * Pow10(std::min(drawScale, 18)));
    } else {
        r = DrawRange(c.Length > 0 ? Pow10(std::min(c.Length, 18)) : 2147483647.0);
    }

    double v;
    if (!rounding) {
        if (c.Scale > 0)
            v = c.NumFrom + r / Pow10(c.Scale);
        else if (c.Scale == 0 && c.DataType == QLatin1String("NUMBER"))
            v = c.NumFrom + r / Pow10(random(5));
        else
            v = c.NumFrom + r;
    } else {
        const double scale = Pow10(e);
        const double scaled = std::round(c.NumFrom * scale) + r;
        v = std::trunc(scaled / unit) * unit / scale;
        if (v < c.NumFrom)
            v = c.NumFrom;
    }
    return GeneratedNumberText(v);
}

QString RandStrValue(const TColParams& c, bool isSJIS) {
    QString s;
    switch (c.StrType) {
    case strTelephone: s = Telephone(); break;
    case strPostalCode: s = PostalCode(); break;
    case strFullWidth: {
        int n = StringCount(c);
        const int perChar = isSJIS ? 2 : 3;
        n = c.CharUsed ? std::max(1, n) : std::max(1, n / perChar);
        if (c.CharUsed && TypeBytes(c) > 0)
            n = std::min(n, TypeBytes(c) / perChar);
        s = QString(n, Qt::Uninitialized);
        for (QChar& ch : s)
            ch = FullWidthChars[size_t(random(71))].at(0);
        break;
    }
    default: {
        int n = StringCount(c);
        if (c.StrType == strUrl)
            n = std::max(3, n - 10);
        else if (c.StrType == strMail)
            n = std::max(4, n - 10);
        // URL and mail take the letters in lower case.
        const char16_t a = c.StrType == strUrl || c.StrType == strMail ? u'a' : u'A';
        QString letters(std::max(n, 0), Qt::Uninitialized);
        for (QChar& ch : letters) {
            switch (c.StrType) {
            case strDigits: ch = QChar(u'0' + random(10)); break;
            case strAlnum: ch = AlnumChars.at(random(36)); break;
            default: ch = QChar(a + random(26)); break;
            }
        }
        if (c.StrType == strUrl) {
            const QString& suffix = DomainSuffixes[size_t(random(6))];
            s.reserve(4 + n + suffix.size());
            s.append(QLatin1String("www.")).append(letters).append(suffix);
        } else if (c.StrType == strMail) {
            // The p-th letter ends the local part and also begins the domain.
            const int p = random(n - 1) + 2;
            const QString& suffix = DomainSuffixes[size_t(random(6))];
            s.reserve(n + 2 + suffix.size());
            s.append(QStringView(letters).left(p)).append(QLatin1Char('@'));
            s.append(QStringView(letters).mid(p - 1)).append(suffix);
        } else {
            s = std::move(letters);
        }
    }
    }
    const qsizetype cap =
        c.StrType == strFullWidth && c.CharUsed ? 2 * qsizetype(c.Length) : kMaxStringLength;
    if (s.size() > cap)
        s.truncate(cap);
    return s;
}

db::OraDateTime RandDateValue(const TColParams& c) {
    const QDate day = c.DateFrom.date().addDays(random(int(c.DateFrom.date().daysTo(c.DateTo.date()))));
    if (c.DateType != dtDateTime)
        return db::OraDateTime::fromParts(day, QTime(0, 0));
    // A whole millisecond of the day, never the next midnight.
    const int ms = std::min(int(platform::randomDouble() * 86400000.0), 86399999);
    return db::OraDateTime::fromParts(day, QTime::fromMSecsSinceStartOfDay(ms));
}

QString InValue(const TColParams& c) {
    const int i = random(int(c.Variable.size()));
    return c.Variable.isEmpty() ? QString() : c.Variable.at(i);
}

namespace {

// The longest start of s the column takes: Length characters and, for a CHAR
// or VARCHAR2 column, no more bytes than it holds (see TypeBytes). A character
// outside the basic plane stays whole or goes.
QString FitToColumn(const QString& s, const TColParams& c, bool isSJIS) {
    if (c.Length <= 0)
        return s;
    const int maxBytes = TypeBytes(c);
    const bool byteSemantics = maxBytes > 0 && !c.CharUsed;
    qsizetype units = 0, bytes = 0;
    for (qsizetype i = 0; i < s.size();) {
        const bool pair = s.at(i).isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate();
        const qsizetype n = pair ? 2 : 1;
        const char32_t ch = pair ? QChar::surrogateToUcs4(s.at(i), s.at(i + 1)) : s.at(i).unicode();
        units += n;
        bytes += CharBytes(ch, isSJIS);
        if ((!byteSemantics && units > c.Length) || (maxBytes > 0 && bytes > maxBytes))
            return s.left(i);
        i += n;
    }
    return s;
}

}  // namespace

QString TemplateValue(const TColParams& c, bool isSJIS) {
    QString s;
    const int i = random(int(c.Template1.size()));
    if (!c.Template1.isEmpty())
        s = c.Template1.at(i);
    const int j = random(int(c.Template2.size()));
    if (!c.Template2.isEmpty()) {
        if (!s.isEmpty())
            s += c.TemplateSep;
        s += c.Template2.at(j);
    }
    return FitToColumn(s, c, isSJIS);
}

QString IntervalText(const TColParams& c, double v) {
    const QString count = QString::number(std::trunc(v), 'f', 0);
    return c.DataType.startsWith(QLatin1String("INTERVAL YEAR")) ? count + QStringLiteral("-0")
                                                                 : count + QStringLiteral(" 0:0:0");
}

db::Value ColumnValue(const TColParams& c, int row, int prefixSize, bool isSJIS) {
    if (IsIntervalType(c.DataType)) {
        // No prefix nor padding: neither has a place in an interval.
        if (c.SetType == stSeqNum)
            return IntervalText(c, c.NumFrom + double(row) * c.Marume);
        if (c.SetType == stRandNum)
            return IntervalText(c, RandNumValue(c).toDouble());
    }
    switch (c.SetType) {
    case stSeqNum: return SeqNumValue(c, row, prefixSize);
    case stSeqDate: return SeqDateValue(c, row);
    case stRandNum: return RandNumValue(c);
    case stRandStr: {
        const QString s = RandStrValue(c, isSJIS);
        if (!IsBinaryType(c.DataType))
            return s;
        const QByteArray bytes = s.toUtf8();
        return c.Length > 0 ? bytes.left(c.Length) : bytes;
    }
    case stRandDate: return RandDateValue(c);
    case stIn: return InValue(c);
    case stTemplate: return TemplateValue(c, isSJIS);
    default: return db::Value();
    }
}

QString TemplateFilePath(const QString& name) {
    return G_sDataDir + QStringLiteral("DATAGEN/") + name + QStringLiteral(".txt");
}

namespace {

// The names come from the window's list of value files, but also from settings
// files, which anyone can hand over: only a plain name inside DATAGEN is read.
bool IsPlainFileName(const QString& name) {
    return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
           name != QLatin1String(".") && name != QLatin1String("..") && !name.contains(QChar(0));
}

bool ReadTemplateFile(const QString& name, QStringList& lines) {
    if (!IsPlainFileName(name))
        return false;
    // Whatever stands in DATAGEN under the name: only a regular file of a
    // bounded size is read (a FIFO would wait for a writer forever).
    const platform::RegularFileContent file = platform::readRegularFile(TemplateFilePath(name));
    if (!file.ok)
        return false;
    lines = SplitLines(platform::textFileContent(file.bytes).text);
    return true;
}

}  // namespace

bool ReadTemplateFiles(TColParams& c) {
    if (!c.TemplateName1.isEmpty() && !ReadTemplateFile(c.TemplateName1, c.Template1))
        return false;
    if (!c.TemplateName2.isEmpty() && !ReadTemplateFile(c.TemplateName2, c.Template2))
        return false;
    return true;
}

}  // namespace qzo::tools
