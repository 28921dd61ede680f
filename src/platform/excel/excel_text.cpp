// Cell references, formula rewriting, escaping and numbers of the sheet XML.
#include "platform/excel/excel_model.h"

#include <QDateTime>
#include <QTimeZone>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace qzo::platform::excel::detail {

// Column letters have no zero digit, so 1 is taken off before both the remainder and the division.
// Column 28 gives 27 % 26 = 1 (B), then 27 / 26 = 1 (A), hence "AB"; column 26 gives "Z" and
// stops. Zero or a negative column gives an empty string.
QString columnLetters(int column) {
    QString s;
    while (column > 0) {
        const int m = (column - 1) % 26;
        s.prepend(QChar(u'A' + m));
        column = (column - 1) / 26;
    }
    return s;
}

QString cellRef(int row, int column) {
    return columnLetters(column) + QString::number(row);
}

// Accepts letters then digits, with an optional $ before each part, and nothing else: "$AB$12"
// gives row 12, column 28. The outputs are written only on success, so a caller's values survive a
// failed parse.
bool parseCellRef(QStringView ref, int* row, int* column) {
    qsizetype i = 0;
    const qsizetype n = ref.size();
    if (i < n && ref[i] == u'$')
        ++i;
    qint64 c = 0;
    int letters = 0;
    while (i < n && ref[i].isLetter() && ref[i].unicode() < 128) {
        c = c * 26 + (ref[i].toUpper().unicode() - u'A' + 1);
        ++i;
        // The length caps here and on the digits below end a long name early, before the sums can
        // grow large. The real sheet limits are checked after the loops.
        if (++letters > 3)
            return false;
    }
    if (letters == 0)
        return false;
    if (i < n && ref[i] == u'$')
        ++i;
    qint64 r = 0;
    int digits = 0;
    while (i < n && ref[i].isDigit() && ref[i].unicode() < 128) {
        r = r * 10 + (ref[i].unicode() - u'0');
        ++i;
        if (++digits > 7)
            return false;
    }
    // Text left over after the digits, as in "A1B", makes this a name and not a reference.
    if (digits == 0 || i != n)
        return false;
    if (r < 1 || r > kMaxRows || c < 1 || c > kMaxColumns)
        return false;
    *row = int(r);
    *column = int(c);
    return true;
}

namespace {

bool isHex(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
}

// "_xHHHH_" at position i
bool escapeAt(QStringView t, qsizetype i) {
    // An escape is seven units long, so its last index, i + 6, must lie inside the text before
    // anything is read.
    return i + 6 < t.size() && t[i] == u'_' && (t[i + 1] == u'x' || t[i + 1] == u'X') && isHex(t[i + 2]) &&
           isHex(t[i + 3]) && isHex(t[i + 4]) && isHex(t[i + 5]) && t[i + 6] == u'_';
}

// Seven characters and the terminating zero fill the buffer exactly; only the seven are appended.
void appendHexEscape(QByteArray& out, char16_t u) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "_x%04X_", unsigned(u));
    out.append(buf, 7);
}

enum class Escape { CellText, Attr, Text };

// Appends UTF-16 text that holds only whole surrogate pairs as UTF-8, in place:
// a sheet of millions of texts makes no temporary copy of each.
void appendUtf8(QByteArray& out, QStringView text) {
    const qsizetype at = out.size();
    // Room is made for the worst case and cut back at the end. A surrogate pair needs four bytes,
    // below the six reserved for its two units.
    out.resize(at + text.size() * 3);  // at most three bytes a UTF-16 unit
    char* p = out.data() + at;
    const char16_t* u = text.utf16();
    const char16_t* const end = u + text.size();
    while (u < end) {
        const char32_t c = *u++;
        if (c < 0x80) {
            *p++ = char(c);
        } else if (c < 0x800) {
            *p++ = char(0xC0 | (c >> 6));
            *p++ = char(0x80 | (c & 0x3F));
        } else if (c >= 0xD800 && c <= 0xDBFF && u < end) {
            // The second unit is taken as a low surrogate without a check, which is why callers
            // must pass whole pairs. For D83D DE00 the sum is 0x10000 + 0xF400 + 0x200 = 0x1F600.
            const char32_t cp = 0x10000 + ((c - 0xD800) << 10) + (char32_t(*u++) - 0xDC00);
            *p++ = char(0xF0 | (cp >> 18));
            *p++ = char(0x80 | ((cp >> 12) & 0x3F));
            *p++ = char(0x80 | ((cp >> 6) & 0x3F));
            *p++ = char(0x80 | (cp & 0x3F));
        } else {
            *p++ = char(0xE0 | (c >> 12));
            *p++ = char(0x80 | ((c >> 6) & 0x3F));
            *p++ = char(0x80 | (c & 0x3F));
        }
    }
    out.resize(p - out.constData());
}

// Scans for units that need attention and copies the stretches between them in one go. plainStart
// marks the first unit not yet written; the mode decides how quotes, tabs, line feeds, underscores
// and forbidden characters are written.
void appendEscaped(QByteArray& out, QStringView text, Escape mode) {
    const bool attr = mode == Escape::Attr;
    const bool cell = mode == Escape::CellText;
    const qsizetype n = text.size();
    qsizetype plainStart = 0;
    // The runs between escapes hold no lone surrogate: those are escaped.
    auto flush = [&](qsizetype end) {
        if (end > plainStart)
            appendUtf8(out, text.mid(plainStart, end - plainStart));
    };
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = text[i].unicode();
        // The quick way out for ordinary characters. Whatever stops here is only a candidate:
        // proper pairs and harmless underscores are still sent back to the plain run below.
        if (u >= 0x20 && u != u'&' && u != u'<' && u != u'>' && u != u'"' && u != u'_' &&
            (u < 0xD800 || u > 0xDFFF) && u != 0xFFFE && u != 0xFFFF)
            continue;
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < n && text[i + 1].unicode() >= 0xDC00 &&
            text[i + 1].unicode() <= 0xDFFF) {
            // Steps over the low half too, which would otherwise be taken for a lone surrogate on
            // the next turn.
            ++i;  // a proper pair
            continue;
        }
        // An underscore matters only where cell text already looks like an escape. The literal
        // "_x0041_" is written as "_x005F_x0041_", which unescapeCellText() turns back into
        // "_x0041_" and not into "A".
        if (u == u'_' && !(cell && escapeAt(text, i)))
            continue;
        // The pending run must go out before the replacement, or the output would be out of order.
        flush(i);
        plainStart = i + 1;
        switch (u) {
        case u'&': out.append("&amp;"); break;
        case u'<': out.append("&lt;"); break;
        case u'>': out.append("&gt;"); break;
        case u'"': out.append(attr ? "&quot;" : "\""); break;
        case u'_': out.append("_x005F_"); break;
        // An XML reader turns a raw tab or line feed inside an attribute into a space, so there
        // they are written as references.
        case 0x9: out.append(attr ? "&#9;" : "\t"); break;
        case 0xA: out.append(attr ? "&#10;" : "\n"); break;
        // A reference in every mode, since an XML reader turns a raw carriage return into a line
        // feed.
        case 0xD: out.append("&#13;"); break;
        default:
            // Not a character XML can carry: a cell text keeps it as an escape;
            // elsewhere it becomes the replacement character.
            if (cell)
                appendHexEscape(out, u);
            else
                out.append("\xEF\xBF\xBD");
        }
    }
    flush(n);
}

}  // namespace

void appendEscapedText(QByteArray& out, QStringView text) {
    appendEscaped(out, text, Escape::CellText);
}
void appendEscapedAttr(QByteArray& out, QStringView text) {
    appendEscaped(out, text, Escape::Attr);
}

QString unescapeCellText(const QString& text) {
    // Ignores case because escapeAt() also accepts a capital X.
    if (!text.contains(u"_x", Qt::CaseInsensitive))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (escapeAt(text, i)) {
            // Each escape yields one UTF-16 unit, so two neighbouring escapes can form a surrogate
            // pair.
            out.append(QChar(char16_t(text.mid(i + 2, 4).toUInt(nullptr, 16))));
            // With the loop's own step this passes all seven units. The decoded character is not
            // scanned again, so an escaped underscore cannot start a new escape.
            i += 6;
        } else {
            out.append(text[i]);
        }
    }
    return out;
}

namespace {

// The index of the quote that closes the quoted run starting at `open` (a doubled
// quote stands for itself), or the text's end when it is not closed.
qsizetype closingQuote(const QString& text, qsizetype open, QChar quote) {
    const qsizetype n = text.size();
    qsizetype j = open + 1;
    while (j < n) {
        if (text[j] != quote)
            ++j;
        else if (j + 1 < n && text[j + 1] == quote)
            j += 2;
        else
            break;
    }
    return j;
}

// The dot and backslash keep a name such as "Rate.A1" in one token, so its tail is not mistaken
// for a cell. The colon is left out, so both ends of "A1:B2" are handled separately.
bool nameChar(QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c == u'.' || c == u'\\';
}

}  // namespace

// Moves the relative parts of each cell reference and keeps those fixed by $. With 2 rows and 1
// column, "A1+$B$2+C$3" becomes "B3+$B$2+D$3". Text that is not a reference is copied unchanged.
QString shiftFormula(const QString& formula, int rows, int columns) {
    if (rows == 0 && columns == 0)
        return formula;
    QString out;
    out.reserve(formula.size() + 8);
    const qsizetype n = formula.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = formula[i];
        if (c == u'"' || c == u'\'') {  // a string literal or a quoted sheet name stays as it is
            const qsizetype j = closingQuote(formula, i, c);
            // For an unclosed quote j is n: mid() stops at the text's end, and i becomes n + 1,
            // which ends the loop.
            out.append(formula.mid(i, j + 1 - i));
            i = j + 1;
            continue;
        }
        if (c == u'[') {  // structured reference or external book
            // Nested brackets work too: in "T[[A1],[B1]]" the first skip ends at the first "]",
            // the next "[" starts another, and the last "]" is copied on its own.
            const qsizetype j = formula.indexOf(u']', i);
            const qsizetype e = j < 0 ? n : j + 1;
            out.append(formula.mid(i, e - i));
            i = e;
            continue;
        }
        if (nameChar(c) || c == u'$') {
            qsizetype j = i;
            while (j < n && (nameChar(formula[j]) || formula[j] == u'$'))
                ++j;
            const QStringView token = QStringView(formula).mid(i, j - i);
            // A function such as LOG10( has the form of a cell reference, as has a sheet name such
            // as Q1 in "Q1!A1"; the character after the token tells them apart.
            const bool call = j < n && formula[j] == u'(';
            const bool sheetName = j < n && formula[j] == u'!';
            int r = 0, col = 0;
            const bool afterDigitOrLetter =
                i > 0 && (formula[i - 1].isLetterOrNumber() || formula[i - 1] == u'_');
            if (!call && !sheetName && !afterDigitOrLetter && parseCellRef(token, &r, &col)) {
                const qsizetype dollarCol = token.startsWith(u'$') ? 1 : 0;
                qsizetype k = dollarCol;
                // Stops at the first character after the column letters; a $ there fixes the row.
                // In "$AB$12" that is index 3.
                while (k < token.size() && token[k] != u'$' && !token[k].isDigit())
                    ++k;
                const bool absRow = k < token.size() && token[k] == u'$';
                const bool absCol = dollarCol == 1;
                const int nr = absRow ? r : r + rows;
                const int nc = absCol ? col : col + columns;
                // A reference pushed off the sheet, such as A1 moved up one row, has no cell left
                // to name.
                if (nr < 1 || nr > kMaxRows || nc < 1 || nc > kMaxColumns) {
                    out.append(QStringLiteral("#REF!"));
                } else {
                    out.append(absCol ? QStringLiteral("$") : QString());
                    out.append(columnLetters(nc));
                    out.append(absRow ? QStringLiteral("$") : QString());
                    out.append(QString::number(nr));
                }
            } else {
                out.append(token);
            }
            i = j;
            continue;
        }
        out.append(c);
        ++i;
    }
    return out;
}

// Leaves a name bare only if it is ASCII letters, digits and underscores, does not start with a
// digit and cannot be read as a cell. "Q1" therefore gets quotes, an empty name becomes '', and an
// apostrophe inside is doubled.
QString quoteSheetName(const QString& name) {
    bool plain = !name.isEmpty() && (name[0].isLetter() || name[0] == u'_');
    for (const QChar c : name)
        if (!(c.unicode() < 128 && (c.isLetterOrNumber() || c == u'_')))
            plain = false;
    int r = 0, col = 0;
    if (plain && parseCellRef(name, &r, &col))
        plain = false;
    if (plain)
        return name;
    QString q = name;
    q.replace(u'\'', QStringLiteral("''"));
    return u'\'' + q + u'\'';
}

// Replaces the sheet name and its "!" together, ignoring case. Renaming Data to New Data turns
// "Data!A1" into "'New Data'!A1"; an empty newName gives "#REF!A1".
QString renameSheetInFormula(const QString& formula, const QString& oldName, const QString& newName) {
    if (!formula.contains(u'!'))
        return formula;
    QString out;
    const qsizetype n = formula.size();
    qsizetype i = 0;
    const QString replacement = newName.isEmpty() ? QStringLiteral("#REF!") : quoteSheetName(newName) + u'!';
    while (i < n) {
        const QChar c = formula[i];
        // A string literal may contain text like "Data!A1", which must not be renamed.
        if (c == u'"') {
            const qsizetype j = closingQuote(formula, i, u'"');
            out.append(formula.mid(i, j + 1 - i));
            i = j + 1;
            continue;
        }
        if (c == u'\'') {
            qsizetype j = i + 1;
            // Collects the name with doubled quotes reduced to one, the form oldName is compared
            // in. Without a match the original quoted text is copied, doubling included.
            QString name;
            while (j < n) {
                if (formula[j] == u'\'') {
                    if (j + 1 < n && formula[j + 1] == u'\'') {
                        name.append(u'\'');
                        j += 2;
                    } else {
                        break;
                    }
                } else {
                    name.append(formula[j]);
                    ++j;
                }
            }
            if (j + 1 < n && formula[j + 1] == u'!' && name.compare(oldName, Qt::CaseInsensitive) == 0) {
                out.append(replacement);
                // Passes both the closing quote and the "!", as the replacement brings its own.
                i = j + 2;
            } else {
                out.append(formula.mid(i, j + 1 - i));
                i = j + 1;
            }
            continue;
        }
        if (nameChar(c)) {
            qsizetype j = i;
            while (j < n && nameChar(formula[j]))
                ++j;
            const QString token = formula.mid(i, j - i);
            const bool start = i == 0 || !(formula[i - 1].isLetterOrNumber() || formula[i - 1] == u'_');
            if (start && j < n && formula[j] == u'!' && token.compare(oldName, Qt::CaseInsensitive) == 0) {
                out.append(replacement);
                i = j + 1;
            } else {
                out.append(token);
                i = j;
            }
            continue;
        }
        out.append(c);
        ++i;
    }
    return out;
}

namespace {

// Writes a node and, by recursion, its children. Node kinds other than elements, text, CDATA and
// comments are dropped.
void appendNode(QByteArray& out, const QDomNode& node) {
    if (node.isElement()) {
        const QDomElement e = node.toElement();
        out += '<';
        out += e.tagName().toUtf8();
        // Attributes in a fixed order (namespace declarations first), so the same
        // workbook always gives the same bytes.
        const QDomNamedNodeMap attrs = e.attributes();
        std::vector<std::pair<QString, QString>> list;
        for (int i = 0; i < attrs.count(); ++i) {
            const QDomAttr a = attrs.item(i).toAttr();
            list.emplace_back(a.name(), a.value());
        }
        std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
            const bool nsA = a.first == QLatin1String("xmlns") || a.first.startsWith(QLatin1String("xmlns:"));
            const bool nsB = b.first == QLatin1String("xmlns") || b.first.startsWith(QLatin1String("xmlns:"));
            return nsA != nsB ? nsA : a.first < b.first;
        });
        for (const auto& [k, v] : list) {
            out += ' ';
            out += k.toUtf8();
            out += "=\"";
            appendEscapedAttr(out, v);
            out += '"';
        }
        if (e.firstChild().isNull()) {
            out += "/>";
            return;
        }
        out += '>';
        for (QDomNode c = e.firstChild(); !c.isNull(); c = c.nextSibling())
            appendNode(out, c);
        out += "</";
        out += e.tagName().toUtf8();
        out += '>';
    } else if (node.isText() || node.isCDATASection()) {
        // Not the cell text mode: the document's text already holds its escapes, and "_x000D_"
        // would otherwise be escaped a second time. CDATA comes out as ordinary escaped text.
        appendEscaped(out, node.nodeValue(), Escape::Text);
    } else if (node.isComment()) {
        out += "<!--";
        out += node.nodeValue().toUtf8();
        out += "-->";
    }
}

}  // namespace

// Only the root element is written, so comments or instructions outside it do not reach the
// output.
QByteArray domBytes(const QDomDocument& doc, bool declaration) {
    QByteArray out;
    if (declaration)
        out = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
    appendNode(out, doc.documentElement());
    return out;
}

QByteArray numberText(double value) {
    char buf[kNumberTextRoom];
    return QByteArray(buf, qsizetype(numberText(value, buf)));
}

// Gives the shortest digits that read back as the same double, whatever the locale. No terminating
// zero is written; the returned length marks the end.
size_t numberText(double value, char (&buf)[kNumberTextRoom]) {
    return size_t(std::to_chars(buf, buf + sizeof buf, value).ptr - buf);
}

namespace {
// Serials count from 1899-12-30, but the spreadsheet program holds 1900 to be a
// leap year: serial 60 is a 29 February 1900 that never was, so every day before
// 1 March 1900 sits one serial lower (1900-01-01 is 1).
const QDate kEpoch(1899, 12, 30);
const QDate kFirstTrueSerial(1900, 3, 1);  // serial 61
}  // namespace

// Uses the date and time as the value shows them, without converting the time zone. 1900-01-01 is
// 2 days after the epoch, less 1, so serial 1; 1900-03-01 is 61 with no correction.
double dateSerial(const QDateTime& value) {
    const QDate d = value.date();
    const QTime t = value.time();
    double days = double(kEpoch.daysTo(d));
    if (d < kFirstTrueSerial && d.year() >= 1900)
        days -= 1;
    // The time is a fraction of the day: 18:00 is 64800000 / 86400000 = 0.75.
    return days + (t.isValid() ? t.msecsSinceStartOfDay() / 86400000.0 : 0.0);
}

// The reverse of dateSerial() for dates from 1900 on: serial 1 is moved to 2 days after the epoch,
// 1900-01-01, while 59 and 60 both land on 28 February.
QDateTime dateFromSerial(double serial) {
    // floor() keeps the fraction from going negative: -0.25 is day -1 plus 0.75, so 18:00 on
    // 1899-12-29.
    double days = std::floor(serial);
    const qint64 ms = qint64(std::llround((serial - days) * 86400000.0));
    // Serial 60, the day that does not exist, reads as 28 February.
    if (days >= 1 && days < 61)
        days += days == 60 ? 0 : 1;
    // A fraction just below 1 can round to a full 86400000 ms, which QTime would wrap to midnight
    // of the same day. The cap holds it at 23:59:59.999.
    return QDateTime(kEpoch.addDays(qint64(days)), QTime(0, 0).addMSecs(int(std::min<qint64>(ms, 86399999))));
}

}  // namespace qzo::platform::excel::detail
