#include "editors/table/table_rows.h"

#include "app/text_services.h"

#include <QDir>

#include <algorithm>

namespace qzo::editors::table {

using qzo::db::FieldType;

QStringList SplitTextBytes(const QString& text, int maxBytes) {
    QStringList pieces;
    qsizetype start = 0;
    int bytes = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype at = i;
        const char16_t c = text.at(i).unicode();
        int size;
        if (c < 0x80) {
            size = 1;
        } else if (c < 0x800) {
            size = 2;
        } else if (!QChar::isSurrogate(c)) {
            size = 3;
        } else if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            size = 4;
            ++i;
        } else {
            // A lone half of a pair: as many bytes as its encoding writes for it.
            QString ch = text.at(i);
            if (QChar::isHighSurrogate(c) && i + 1 < text.size())
                ch += text.at(++i);
            size = int(ch.toUtf8().size());
        }
        if (bytes + size > maxBytes && at > start) {
            pieces << text.mid(start, at - start);
            start = at;
            bytes = 0;
        }
        bytes += size;
    }
    if (start < text.size() || pieces.isEmpty())
        pieces << text.mid(start);
    return pieces;
}

namespace {

// v in decimal, zero-padded to at least `width` digits.
void AppendDigits(QString& out, quint64 v, int width) {
    char16_t digits[24];
    int n = 0;
    do {
        digits[n++] = char16_t(u'0' + v % 10);
        v /= 10;
    } while (v);
    while (n < width)
        digits[n++] = u'0';
    std::reverse(digits, digits + n);
    out.append(reinterpret_cast<const QChar*>(digits), n);
}

void AppendInteger(QString& out, qint64 v) {
    if (v < 0) {
        out += u'-';
        AppendDigits(out, quint64(0) - quint64(v), 1);
    } else {
        AppendDigits(out, quint64(v), 1);
    }
}

void AppendQuoted(QString& out, QStringView text) {
    // Written in place: room for a quote doubled in every character, then cut to
    // what was written.
    const qsizetype size = out.size();
    out.resize(size + 2 * text.size() + 2);
    char16_t* const begin = reinterpret_cast<char16_t*>(out.data());
    char16_t* w = begin + size;
    *w++ = u'\'';
    for (const QChar c : text) {
        *w++ = c.unicode();
        if (c == u'\'')
            *w++ = u'\'';
    }
    *w++ = u'\'';
    out.resize(w - begin);
}

// A text literal whose line breaks are CHR(10) and CHR(13) joined in: a raw break
// inside quotes (a lone "/" line above all) would split the statement for the
// program's own script runner and for SQL*Plus.
void AppendTextLiteral(QString& out, QStringView text) {
    bool first = true;
    auto join = [&] {
        if (!first)
            out += QLatin1String(" || ");
        first = false;
    };
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\n' && c != u'\r')
            continue;
        if (i > start) {
            join();
            AppendQuoted(out, text.mid(start, i - start));
        }
        join();
        out += c == u'\n' ? QLatin1String("CHR(10)") : QLatin1String("CHR(13)");
        start = i + 1;
    }
    // Most texts hold no line break: one quoted literal (an empty text too).
    if (start < text.size() || first) {
        join();
        AppendQuoted(out, text.mid(start));
    }
}

// The text of a value: a view of the value's own text where it holds one.
QStringView TextOf(const qzo::db::Value& value, QString& holder) {
    using Kind = qzo::db::Value::Kind;
    if (value.kind() == Kind::String || value.kind() == Kind::Number || value.kind() == Kind::RowId)
        return value.textView();
    holder = value.toString();
    return holder;
}

// "YYYY<sep>MM<sep>DD HH:MI:SS"; false, with nothing appended, for a year the
// four digits cannot hold (those go the general way).
bool AppendDateTime(QString& out, const qzo::db::OraDateTime& t, char16_t sep) {
    const QDate date = t.date();
    const QTime time = t.time();
    if (!date.isValid() || !time.isValid() || date.year() < 1 || date.year() > 9999)
        return false;
    int year = 0, month = 0, day = 0;
    date.getDate(&year, &month, &day);
    AppendDigits(out, quint64(year), 4);
    out += sep;
    AppendDigits(out, quint64(month), 2);
    out += sep;
    AppendDigits(out, quint64(day), 2);
    out += u' ';
    AppendDigits(out, quint64(time.hour()), 2);
    out += u':';
    AppendDigits(out, quint64(time.minute()), 2);
    out += u':';
    AppendDigits(out, quint64(time.second()), 2);
    return true;
}

// A timestamp's text with its nine fraction digits and, when it has one, its offset.
void AppendTimestamp(QString& out, const qzo::db::OraDateTime& t) {
    if (!AppendDateTime(out, t, u'-')) {
        out += t.toString(true);
        return;
    }
    out += u'.';
    AppendDigits(out, t.nanos, 9);
    if (t.hasTz) {
        const int minutes = t.tzMinutes < 0 ? -t.tzMinutes : t.tzMinutes;
        out += u' ';
        out += t.tzMinutes < 0 ? u'-' : u'+';
        AppendDigits(out, quint64(minutes / 60), 2);
        out += u':';
        AppendDigits(out, quint64(minutes % 60), 2);
    }
}

}  // namespace

QString InsertValue(FieldType type, const qzo::db::Value& value, bool* lostBlob) {
    QString out;
    AppendInsertValue(out, type, value, lostBlob);
    return out;
}

void AppendInsertValue(QString& out, FieldType type, const qzo::db::Value& value, bool* lostBlob) {
    using Kind = qzo::db::Value::Kind;
    if (value.isNull()) {
        out += QLatin1String("null");
        return;
    }
    QString holder;
    switch (type) {
    case FieldType::Varchar2:
    case FieldType::NVarchar2:
    case FieldType::Char:
    case FieldType::NChar:
    case FieldType::Long: AppendTextLiteral(out, TextOf(value, holder)); return;
    case FieldType::IntervalYM:
    case FieldType::IntervalDS:
    case FieldType::RowId: AppendQuoted(out, TextOf(value, holder)); return;
    case FieldType::Date: {
        const qzo::db::OraDateTime t = value.toOraDateTime();
        out += QLatin1String("to_date('");
        if (!AppendDateTime(out, t, u'/'))
            out += t.date().toString(QStringLiteral("yyyy/MM/dd")) + QLatin1Char(' ') +
                   t.time().toString(QStringLiteral("HH:mm:ss"));
        out += QLatin1String("', 'YYYY/MM/DD HH24:MI:SS')");
        return;
    }
    case FieldType::Timestamp:
    case FieldType::TimestampLTZ:
        out += QLatin1String("TO_TIMESTAMP('");
        AppendTimestamp(out, value.toOraDateTime());
        out += QLatin1String("', 'YYYY-MM-DD HH24:MI:SS.FF9')");
        return;
    case FieldType::TimestampTZ: {
        qzo::db::OraDateTime t = value.toOraDateTime();
        t.hasTz = true;  // the text ends with the offset
        out += QLatin1String("TO_TIMESTAMP_TZ('");
        AppendTimestamp(out, t);
        out += QLatin1String("', 'YYYY-MM-DD HH24:MI:SS.FF9 TZH:TZM')");
        return;
    }
    case FieldType::Raw:
    case FieldType::LongRaw: {
        static constexpr char16_t kHex[] = u"0123456789ABCDEF";
        const QByteArray bytes = value.toBytes();
        out += QLatin1String("HEXTORAW('");
        for (const char b : bytes) {
            out += kHex[(uchar(b) >> 4) & 0xF];
            out += kHex[uchar(b) & 0xF];
        }
        out += QLatin1String("')");
        return;
    }
    case FieldType::Clob:
    case FieldType::NClob: {
        const qzo::db::LobPtr lob = value.toLob();
        const QString text = lob ? lob->readText() : value.toString();
        const QStringList pieces = SplitTextBytes(text, 4000);
        if (pieces.size() == 1) {
            AppendTextLiteral(out, pieces.first());
            return;
        }
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            if (i > 0)
                out += QLatin1String(" || ");
            out += QLatin1String("TO_CLOB(");
            AppendTextLiteral(out, pieces.at(i));
            out += u')';
        }
        return;
    }
    case FieldType::Blob:
    case FieldType::BFile:
        if (lostBlob)
            *lostBlob = true;
        out += QLatin1String("null");
        return;
    default:
        if (value.kind() == Kind::Integer)
            AppendInteger(out, value.toInteger());
        else
            out += TextOf(value, holder);
        return;
    }
}

TInsertRow::TInsertRow(QString& out, const QString& target, const QString& columnList)
    : m_out(out), m_lineStart(out.size()) {
    out += QLatin1String("INSERT INTO ");
    out += target;
    out += columnList;
    out += QLatin1String(" VALUES(");
}

void TInsertRow::add(FieldType type, const qzo::db::Value& value, bool* lostBlob) {
    if (!m_first) {
        m_out += u',';
        if (m_out.size() - m_lineStart > 70) {
            m_out += QLatin1String("\r\n");
            m_lineStart = m_out.size();
        }
    }
    m_first = false;
    AppendInsertValue(m_out, type, value, lostBlob);
}

void TInsertRow::end() {
    m_out += QLatin1String(")\r\n/\r\n");
}

TDataFile DataFilePath(const QString& path, const QString& schema, const QString& name, int insertMode,
                       bool subDir, bool userFirst) {
    // Every part is a single safe name, so nothing leaves the output folder.
    auto part = [](const QString& s) {
        QString safe = SanitizeFileName(s);
        safe.replace(QLatin1Char('/'), QLatin1Char('_'));
        return safe.isEmpty() ? QStringLiteral("_") : safe;
    };
    const QString base = QDir::cleanPath(path);
    auto join = [](const QString& a, const QString& b) { return a + QLatin1Char('/') + b; };
    TDataFile out;
    const QString s = part(schema);
    if (insertMode == 1) {
        const QString file = part(name + QStringLiteral(".SQL"));
        if (userFirst) {
            out.folders = {join(base, s), join(join(base, s), QStringLiteral("DATA"))};
        } else {
            out.folders = {join(base, QStringLiteral("DATA")), join(join(base, QStringLiteral("DATA")), s)};
        }
        out.file = join(out.folders.last(), file);
    } else if (insertMode == 2) {
        if (subDir) {
            out.folders = {join(base, userFirst ? s : QStringLiteral("TABLE"))};
            out.file = join(out.folders.last(), QStringLiteral("_DATA.SQL"));
        } else {
            out.file = join(base, QStringLiteral("_DATA.SQL"));
        }
    }
    return out;
}

}  // namespace qzo::editors::table
