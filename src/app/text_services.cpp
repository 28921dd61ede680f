#include "app/text_services.h"

#include "platform/wait_cursor.h"

#include "app/utility_options.h"
#include "sqltext/reserved_words.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTableWidget>
#include <QTextEdit>

#include <cmath>

using namespace qzo::sqltext;

namespace qzo::app {

namespace {

// Trimming in the manner of the run-time library: every character up to U+0020.
QString trimLow(const QString& s) {
    int b = 0, e = s.size();
    while (b < e && s[b].unicode() <= 0x20)
        ++b;
    while (e > b && s[e - 1].unicode() <= 0x20)
        --e;
    return s.mid(b, e - b);
}

bool isIdentifierSymbol(QChar c) {
    return c == u'_' || c == u'$' || c == u'#';
}

// Whether the name could stand in SQL without quotes: a letter first, then letters,
// digits, "_", "$" and "#". Letters of any script count (Japanese names are legal
// unquoted in a multi-byte database character set).
bool isPlainIdentifier(const QString& name) {
    if (name.isEmpty() || !name[0].isLetter())
        return false;
    for (QChar c : name)
        if (!c.isLetter() && !c.isDigit() && !isIdentifierSymbol(c))
            return false;
    return true;
}

// Exactly one quoted identifier: a double quote, at least one character that is
// neither a double quote nor NUL, a closing double quote, nothing around it.
bool isWellFormedQuoted(const QString& name) {
    if (name.size() < 3 || name.front() != u'"' || name.back() != u'"')
        return false;
    for (int i = 1; i < name.size() - 1; ++i)
        if (name[i] == u'"' || name[i].unicode() == 0)
            return false;
    return true;
}

// A word of the built-in reserved-word list: such a name stands unquoted only
// where the word is not reserved, so it is always quoted. The server reserves
// a few more that the list (the editor's vocabulary) does not hold: one in SQL,
// the others in PL/SQL, where a generated block names the object.
bool isBuiltInReservedWord(const QString& name) {
    static const QSet<QString> words = [] {
        const QStringList& list = BuiltInReservedWords();
        QSet<QString> set(list.begin(), list.end());
        for (const char* word :
             {"NESTED_TABLE_ID", "CLUSTERS", "COLAUTH", "CRASH", "OVERLAPS", "TABAUTH", "VIEWS"})
            set.insert(QLatin1String(word));
        return set;
    }();
    return words.contains(name);
}

}  // namespace

EInvalidName::EInvalidName(const QString& name)
    : qzo::platform::Exception(
          QCoreApplication::translate(
              "qzo::app::TextServices",
              "名前「%1」には二重引用符（\"）が含まれています。Oracleの名前に二重引用符は使えません。")
              .arg(name)),
      m_name(name) {}

// --- Identifiers and literals -----------------------------------------------------

QString QuoteStr(const QString& text) {
    QString body = text;
    body.replace(u'\'', QStringLiteral("''"));
    return u'\'' + body + u'\'';
}

QString QuoteName(const QString& name, bool useLowerName) {
    if (name.isEmpty())
        return name;
    // One quoted identifier already: it stands as it is, blanks and all.
    if (isWellFormedQuoted(name))
        return name;
    // An Oracle identifier cannot hold a double quote: doubling it would make the
    // server read two names ("A""B" is "A" with the alias "B").
    if (name.contains(u'"'))
        throw EInvalidName(name);
    const QString trimmed = trimLow(name);
    bool quote = trimmed != name.toUpper() || name.contains(u'-') || useLowerName ||
                 !isPlainIdentifier(name) || isBuiltInReservedWord(name);
    static const QString special = QStringLiteral("()（） @=");
    for (QChar c : special)
        if (name.contains(c))
            quote = true;
    if (!quote)
        return name;
    return u'"' + name + u'"';
}

QString QuoteName(const QString& name) {
    return QuoteName(name, UtilityUseLowerName());
}

QString GranteeName(const QString& grantee) {
    return grantee == QLatin1String("PUBLIC") ? grantee : QuoteName(grantee);
}

QString UnquoteName(const QString& name) {
    if (name.isEmpty() || name[0] != u'"')
        return name;
    QString out;
    for (int i = 1; i < name.size(); ++i) {
        if (name[i] == u'"') {
            if (i + 1 < name.size() && name[i + 1] == u'"') {
                out += u'"';
                ++i;
                continue;
            }
            break;
        }
        out += name[i];
    }
    return out;
}

QString QualifyName(const QString& owner, const QString& name, int quote) {
    if (trimLow(name).isEmpty())
        return QString();
    const QString n = quote == 1 ? QuoteName(name) : name;
    if (trimLow(owner).isEmpty())
        return n;
    return (quote == 1 ? QuoteName(owner) : owner) + u'.' + n;
}

// --- Substrings and lists ---------------------------------------------------------

QString CopyRange(const QString& text, int from, int to) {
    if (to < from)
        return QString();
    const int start = std::max(from, 1) - 1;
    if (start >= text.size())
        return QString();
    return text.mid(start, to - std::max(from, 1) + 1);
}

int AnsiPosFrom(const QByteArray& subStr, const QByteArray& text, int offset) {
    if (subStr.isEmpty() || text.isEmpty() || offset > text.size())
        return 0;
    const int from = std::max(offset, 1) - 1;
    int i = 0;
    while (i < text.size()) {
        if (i >= from && text.size() - i >= subStr.size() &&
            std::equal(subStr.begin(), subStr.end(), text.begin() + i))
            return i + 1;
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const bool lead = (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
        i += (lead && i + 1 < text.size()) ? 2 : 1;
    }
    return 0;
}

QString TrimBlank(const QString& text) {
    auto blank = [](QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; };
    int b = 0, e = text.size();
    while (b < e && blank(text[b]))
        ++b;
    while (e > b && blank(text[e - 1]))
        --e;
    return text.mid(b, e - b);
}

bool IsInStrArray(const QString& text, const QStringList& items) {
    return items.contains(text);
}

bool IsInStrArrayEx(const QString& text, const QStringList& items, bool exact) {
    if (exact)
        return IsInStrArray(text, items);
    for (const QString& item : items)
        if (!item.isEmpty() && text.contains(item))
            return true;
    return false;
}

// --- Display and encodings --------------------------------------------------------

int GetDisplayLength(const QString& text) {
    int n = 0;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        n += ((u >= 0x20 && u <= 0x7E) || (u >= 0xFF61 && u <= 0xFF9F)) ? 1 : 2;
    }
    return n;
}

QString StrToHexBytes(const QString& text, int byteCount) {
    QByteArray bytes(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    if (byteCount >= 0) {
        if (bytes.size() > byteCount)
            bytes.truncate(byteCount);
        else
            bytes.append(QByteArray(byteCount - bytes.size(), '\0'));
    }
    return QString::fromLatin1(bytes.toHex()).toUpper();
}

namespace {

// Half-width katakana U+FF66..U+FF9D and the punctuation U+FF61..U+FF65, in code
// order, with their full-width forms.
constexpr char16_t kKanaFull[] = {
    0x3002, 0x300C, 0x300D, 0x3001, 0x30FB,                          // FF61..FF65 ｡｢｣､･
    0x30F2,                                                          // FF66 ｦ
    0x30A1, 0x30A3, 0x30A5, 0x30A7, 0x30A9, 0x30E3, 0x30E5, 0x30E7,  // FF67..FF6E ｧ..ｮ
    0x30C3, 0x30FC,                                                  // FF6F ｯ, FF70 ｰ
    0x30A2, 0x30A4, 0x30A6, 0x30A8, 0x30AA,                          // ｱｲｳｴｵ
    0x30AB, 0x30AD, 0x30AF, 0x30B1, 0x30B3,                          // ｶｷｸｹｺ
    0x30B5, 0x30B7, 0x30B9, 0x30BB, 0x30BD,                          // ｻｼｽｾｿ
    0x30BF, 0x30C1, 0x30C4, 0x30C6, 0x30C8,                          // ﾀﾁﾂﾃﾄ
    0x30CA, 0x30CB, 0x30CC, 0x30CD, 0x30CE,                          // ﾅﾆﾇﾈﾉ
    0x30CF, 0x30D2, 0x30D5, 0x30D8, 0x30DB,                          // ﾊﾋﾌﾍﾎ
    0x30DE, 0x30DF, 0x30E0, 0x30E1, 0x30E2,                          // ﾏﾐﾑﾒﾓ
    0x30E4, 0x30E6, 0x30E8,                                          // ﾔﾕﾖ
    0x30E9, 0x30EA, 0x30EB, 0x30EC, 0x30ED,                          // ﾗﾘﾙﾚﾛ
    0x30EF, 0x30F3,                                                  // ﾜﾝ
    0x309B, 0x309C,                                                  // ﾞﾟ
};
constexpr char16_t kKanaHalfFirst = 0xFF61;
constexpr char16_t kVoiced = 0xFF9E, kSemiVoiced = 0xFF9F;

// Half-width currency and sign forms U+FFE0..U+FFE6 and their narrow counterparts.
constexpr char16_t kSignsWide[] = {0xFFE0, 0xFFE1, 0xFFE2, 0xFFE3, 0xFFE4, 0xFFE5, 0xFFE6};
constexpr char16_t kSignsNarrow[] = {0x00A2, 0x00A3, 0x00AC, 0x00AF, 0x00A6, 0x00A5, 0x20A9};

// The voiced form of a full-width katakana, or 0 when it has none.
char16_t voicedOf(char16_t full) {
    if ((full >= 0x30AB && full <= 0x30C2 && (full - 0x30AB) % 2 == 0) ||  // カ..チ
        (full >= 0x30C4 && full <= 0x30C8 && (full - 0x30C4) % 2 == 0) ||  // ツテト
        (full >= 0x30CF && full <= 0x30DB && (full - 0x30CF) % 3 == 0))    // ハヒフヘホ
        return full + 1;
    switch (full) {
    case 0x30A6: return 0x30F4;  // ウ -> ヴ
    case 0x30EF: return 0x30F7;  // ワ -> ヷ
    case 0x30F2: return 0x30FA;  // ヲ -> ヺ
    default: return 0;
    }
}

char16_t semiVoicedOf(char16_t full) {
    return (full >= 0x30CF && full <= 0x30DB && (full - 0x30CF) % 3 == 0) ? full + 2 : 0;
}

char16_t kanaToFull(char16_t half) {
    if (half >= kKanaHalfFirst && half <= kSemiVoiced)
        return kKanaFull[half - kKanaHalfFirst];
    return 0;
}

}  // namespace

QString HanToZen(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u == 0x20) {
            out += QChar(0x3000);
        } else if (u >= 0x21 && u <= 0x7E) {
            out += QChar(char16_t(u - 0x21 + 0xFF01));
        } else if (const char16_t full = kanaToFull(u)) {
            const char16_t next = i + 1 < text.size() ? text[i + 1].unicode() : 0;
            char16_t combined = 0;
            if (next == kVoiced)
                combined = voicedOf(full);
            else if (next == kSemiVoiced)
                combined = semiVoicedOf(full);
            if (combined) {
                out += QChar(combined);
                ++i;
            } else {
                out += QChar(full);
            }
        } else {
            const auto* it = std::find(std::begin(kSignsNarrow), std::end(kSignsNarrow), u);
            out += it != std::end(kSignsNarrow) ? QChar(kSignsWide[it - std::begin(kSignsNarrow)]) : text[i];
        }
    }
    return out;
}

QString ZenToHan(const QString& text) {
    // Reverse table of the katakana block, built once, with the voiced syllables.
    static const QHash<char16_t, QString> reverse = [] {
        QHash<char16_t, QString> map;
        for (char16_t h = kKanaHalfFirst; h <= kSemiVoiced; ++h) {
            const char16_t full = kKanaFull[h - kKanaHalfFirst];
            map.insert(full, QString(QChar(h)));
            if (const char16_t v = voicedOf(full))
                map.insert(v, QString(QChar(h)) + QChar(kVoiced));
            if (const char16_t p = semiVoicedOf(full))
                map.insert(p, QString(QChar(h)) + QChar(kSemiVoiced));
        }
        map.insert(0x3099, QString(QChar(kVoiced)));  // combining marks
        map.insert(0x309A, QString(QChar(kSemiVoiced)));
        // The typographic quotes are what Japanese input gives for the full-width
        // apostrophe, grave accent and double quote; they narrow to those.
        map.insert(0x2018, QStringLiteral("`"));
        map.insert(0x2019, QStringLiteral("'"));
        map.insert(0x201C, QStringLiteral("\""));
        map.insert(0x201D, QStringLiteral("\""));
        for (size_t k = 0; k < std::size(kSignsWide); ++k)
            map.insert(kSignsWide[k], QString(QChar(kSignsNarrow[k])));
        return map;
    }();
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u == 0x3000)
            out += u' ';
        else if (u >= 0xFF01 && u <= 0xFF5E)
            out += QChar(char16_t(u - 0xFF01 + 0x21));
        else if (auto it = reverse.constFind(u); it != reverse.cend())
            out += *it;
        else
            out += c;
    }
    return out;
}

QByteArray StrToAnsiBuffer(const QString& text) {
    QStringEncoder enc("CP932");
    return enc.isValid() ? QByteArray(enc(text)) : text.toLocal8Bit();
}

// --- Files and lines --------------------------------------------------------------

QString SanitizeFileName(const QString& name) {
    static const QString forbidden = QStringLiteral("/*?\\:<>\"|");
    QString out;
    out.reserve(name.size());
    for (QChar c : name)
        if (!forbidden.contains(c) && c.unicode() >= 0x20)
            out += c;
    static const QRegularExpression reserved(QStringLiteral("^(COM[0-9]|CON|LPT[0-9]|NUL|PRN|AUX)(|\\..*)$"));
    static const QRegularExpression dotsOnly(QStringLiteral("^\\.+$"));
    if (reserved.match(out.toUpper()).hasMatch() || dotsOnly.match(out).hasMatch())
        out.prepend(u'_');
    return out;
}

QString GetUniqueFileName(const QString& fileName) {
    if (!QFileInfo::exists(fileName))
        return fileName;
    const int slash = fileName.lastIndexOf(u'/');
    const int dot = fileName.lastIndexOf(u'.');
    const int split = dot > slash ? dot : fileName.size();
    const QString stem = fileName.left(split);
    const QString ext = fileName.mid(split);
    // Count on past 99 rather than hand back a name that exists: the caller would
    // overwrite that file.
    QString candidate;
    for (int i = 1;; ++i) {
        candidate = stem + QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')) + ext;
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

void DeleteEmptyLines(QStringList& lines, bool nullLine) {
    if (!nullLine)
        return;
    for (qsizetype i = lines.size() - 1; i >= 0; --i)
        if (lines[i].isEmpty())
            lines.removeAt(i);
}

void DeleteEmptyLines(QStringList& lines) {
    DeleteEmptyLines(lines, UtilityNullLine());
}

// --- Values -----------------------------------------------------------------------

bool IsInteger(const QString& text) {
    QString t = text;
    while (!t.isEmpty() && t[0] == u' ')
        t.remove(0, 1);
    bool ok = false;
    qint64 v = 0;
    bool neg = false;
    QString body = t;
    if (body.startsWith(u'-') || body.startsWith(u'+')) {
        neg = body[0] == u'-';
        body.remove(0, 1);
    }
    for (QChar c : body)
        if (c.isSpace())
            return false;
    if (body.startsWith(u'$'))
        v = body.mid(1).toLongLong(&ok, 16);
    else if (body.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        v = body.mid(2).toLongLong(&ok, 16);
    else if (!body.isEmpty() && body[0].isDigit())
        v = body.toLongLong(&ok, 10);
    if (!ok)
        return false;
    if (neg)
        v = -v;
    return v >= std::numeric_limits<qint32>::min() && v <= std::numeric_limits<qint32>::max();
}

double VarToFloatDef(const QVariant& value, double defaultValue) {
    if (!value.isValid() || value.isNull())
        return defaultValue;
    bool ok = false;
    const double d =
        value.typeId() == QMetaType::QString ? value.toString().trimmed().toDouble(&ok) : value.toDouble(&ok);
    return ok ? d : defaultValue;
}

int VarToIntDef(const QVariant& value, int defaultValue) {
    if (!value.isValid() || value.isNull())
        return defaultValue;
    bool ok = false;
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float) {
        const double d = value.toDouble();
        if (!std::isfinite(d) || d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max())
            return defaultValue;
        return int(std::lround(d));
    }
    const int i =
        value.typeId() == QMetaType::QString ? value.toString().trimmed().toInt(&ok) : value.toInt(&ok);
    return ok ? i : defaultValue;
}

QDateTime VarToDateTimeDef(const QVariant& value, const QDateTime& defaultValue) {
    if (!value.isValid() || value.isNull())
        return defaultValue;
    switch (value.typeId()) {
    case QMetaType::QDateTime: return value.toDateTime();
    case QMetaType::QDate: return value.toDate().startOfDay();
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::LongLong: {
        // A day count from the epoch of the date-time type (30 December 1899).
        const double days = value.toDouble();
        if (!std::isfinite(days) || std::fabs(days) > 3.0e6)
            return defaultValue;
        const QDateTime epoch(QDate(1899, 12, 30), QTime(0, 0));
        return epoch.addMSecs(qint64(std::llround(days * 86400000.0)));
    }
    case QMetaType::QString: {
        const QString s = value.toString().trimmed();
        for (const QString& fmt :
             {QStringLiteral("yyyy/MM/dd HH:mm:ss"), QStringLiteral("yyyy/MM/dd H:mm:ss"),
              QStringLiteral("yyyy/MM/dd HH:mm"), QStringLiteral("yyyy/MM/dd")}) {
            const QDateTime dt = QDateTime::fromString(s, fmt);
            if (dt.isValid())
                return dt;
        }
        const QDateTime iso = QDateTime::fromString(s, Qt::ISODate);
        return iso.isValid() ? iso : defaultValue;
    }
    default: return defaultValue;
    }
}

namespace {
const QRegularExpression& decimalPattern() {
    static const QRegularExpression re(QStringLiteral("^([+-]?)(\\d*)(?:\\.(\\d*))?$"));
    return re;
}
}  // namespace

QString FormatBcdGrouped(const QString& decimalText) {
    const QRegularExpressionMatch m = decimalPattern().match(decimalText.trimmed());
    if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(3).isEmpty()))
        return decimalText;
    QString intPart = m.captured(2);
    while (intPart.size() > 1 && intPart[0] == u'0')
        intPart.remove(0, 1);
    if (intPart.isEmpty())
        intPart = QStringLiteral("0");
    QString frac = m.captured(3);
    while (!frac.isEmpty() && frac.back() == u'0')
        frac.chop(1);
    QString grouped;
    for (int i = 0; i < intPart.size(); ++i) {
        if (i > 0 && (intPart.size() - i) % 3 == 0)
            grouped += u',';
        grouped += intPart[i];
    }
    const bool zero = intPart == QLatin1String("0") && frac.isEmpty();
    QString out = (m.captured(1) == QLatin1String("-") && !zero) ? QStringLiteral("-") : QString();
    out += grouped;
    if (!frac.isEmpty())
        out += u'.' + frac;
    return out;
}

QString FormatDecimalText(const QString& text) {
    const QRegularExpressionMatch m = decimalPattern().match(text.trimmed());
    if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(3).isEmpty()))
        return text;
    return FormatBcdGrouped(text);
}

// --- Fonts ------------------------------------------------------------------------

namespace {

// A font name folded for comparison: compatibility forms made plain (full-width
// letters, the ideographic space), case and blanks dropped.
QString fontKey(const QString& name) {
    QString key = name.normalized(QString::NormalizationForm_KC).toCaseFolded();
    key.remove(u' ');
    return key;
}

const QStringList& monoFaces() {
    static const QStringList faces{QStringLiteral("Noto Sans Mono CJK JP"),
                                   QStringLiteral("Noto Sans Mono CJK SC"),
                                   QStringLiteral("DejaVu Sans Mono")};
    return faces;
}
const QStringList& sansFaces() {
    static const QStringList faces{QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Noto Sans CJK SC"),
                                   QStringLiteral("DejaVu Sans")};
    return faces;
}
const QStringList& serifFaces() {
    static const QStringList faces{QStringLiteral("Noto Serif CJK JP"), QStringLiteral("Noto Serif CJK SC"),
                                   QStringLiteral("DejaVu Serif")};
    return faces;
}

// The Windows Japanese fonts of stored settings, each with the kind of face that
// stands in for it.
enum class FaceKind { Mono, Sans, Serif };
const struct {
    const char* name;
    FaceKind kind;
} kWindowsFonts[] = {
    {"ＭＳ ゴシック", FaceKind::Mono},    {"MS Gothic", FaceKind::Mono},
    {"ＭＳ Ｐゴシック", FaceKind::Sans},  {"MS PGothic", FaceKind::Sans},
    {"ＭＳ ＵＩ Gothic", FaceKind::Sans}, {"MS UI Gothic", FaceKind::Sans},
    {"メイリオ", FaceKind::Sans},         {"Meiryo", FaceKind::Sans},
    {"Meiryo UI", FaceKind::Sans},        {"游ゴシック", FaceKind::Sans},
    {"Yu Gothic", FaceKind::Sans},        {"Yu Gothic UI", FaceKind::Sans},
    {"ＭＳ 明朝", FaceKind::Serif},       {"MS Mincho", FaceKind::Serif},
    {"ＭＳ Ｐ明朝", FaceKind::Serif},     {"MS PMincho", FaceKind::Serif},
    {"游明朝", FaceKind::Serif},          {"Yu Mincho", FaceKind::Serif},
};

// The installed faces that stand in for a Windows Japanese font, best first;
// nullptr for any other name.
const QStringList* windowsFontFaces(const QString& name) {
    static const QHash<QString, const QStringList*> table = [] {
        QHash<QString, const QStringList*> t;
        for (const auto& font : kWindowsFonts)
            t.insert(fontKey(QString::fromUtf8(font.name)), font.kind == FaceKind::Mono   ? &monoFaces()
                                                            : font.kind == FaceKind::Sans ? &sansFaces()
                                                                                          : &serifFaces());
        return t;
    }();
    return table.value(fontKey(name), nullptr);
}

QString installedFace(const QStringList& faces) {
    const QStringList installed = QFontDatabase::families();
    for (const QString& face : faces)
        if (installed.contains(face, Qt::CaseInsensitive))
            return face;
    return QString();
}

}  // namespace

QString MapFontFamily(const QString& name) {
    const QStringList* faces = windowsFontFaces(name);
    if (!faces || QFontDatabase::families().contains(name, Qt::CaseInsensitive))
        return name;
    const QString face = installedFace(*faces);
    return face.isEmpty() ? name : face;
}

void InstallFontSubstitutes() {
    // Every stand-in in its order of preference: the font matcher takes the name
    // itself when it is installed and else the first installed stand-in, as
    // MapFontFamily does, without the scan of the installed fonts at start.
    for (const auto& font : kWindowsFonts) {
        const QString name = QString::fromUtf8(font.name);
        if (const QStringList* faces = windowsFontFaces(name))
            QFont::insertSubstitutions(name, *faces);
    }
}

QStringList FontFamilyList() {
    static const QRegularExpression foundry(QStringLiteral("\\s*\\[[^\\]]*\\]$"));
    QStringList families;
    QSet<QString> seen;
    for (QString family : QFontDatabase::families()) {
        family.remove(foundry);
        if (family.isEmpty() || family.startsWith(u'@') || seen.contains(family))
            continue;
        seen.insert(family);
        families << family;
    }
    families.sort(Qt::CaseInsensitive);
    return families;
}

// --- Controls ---------------------------------------------------------------------

namespace {
QList<ControlOptionsApplier>& appliers() {
    static QList<ControlOptionsApplier> list;
    return list;
}
}  // namespace

bool IsEscapePressed() {
    // A long loop starts under a wait cursor, which forgets any Esc pressed before it;
    // only a press meant for one of the program's own windows counts.
    const bool pressed = qzo::platform::escapePressed();
    return pressed && QApplication::activeWindow() != nullptr;
}

void RegisterControlOptionsApplier(ControlOptionsApplier applier) {
    appliers().append(std::move(applier));
}

void ApplyDataFontOptions(QWidget* control) {
    if (!control)
        return;
    QFont f = control->font();
    f.setFamily(MapFontFamily(UtilityDataFontName()));
    f.setPointSize(std::max(1, UtilityDataFontSize()));
    f.setFixedPitch(true);
    f.setStyleHint(QFont::Monospace);
    control->setFont(f);
}

void ApplyControlOptions(QWidget* control) {
    if (!control)
        return;
    for (const ControlOptionsApplier& applier : appliers())
        if (applier && applier(control))
            return;
    if (qobject_cast<QPlainTextEdit*>(control) || qobject_cast<QTextEdit*>(control)) {
        control->setFont(UtilityEditorFont());
        return;
    }
    if (qobject_cast<QTableWidget*>(control))
        ApplyDataFontOptions(control);
}

}  // namespace qzo::app
