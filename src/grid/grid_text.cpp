#include "grid/grid_text.h"

#include "app/options.h"
#include "db/errors.h"

#include <QRegularExpression>

using namespace qzo::app;

namespace qzo::grid {

using db::FieldType;

QString QuoteCopyValue(const QString& value) {
    if (!value.contains(QLatin1Char('\t')) && !value.contains(QLatin1Char('\n')) &&
        !value.contains(QLatin1Char('\r')) && !value.contains(QLatin1Char('"')))
        return value;
    QString v = value;
    v.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    v.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    v.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return QLatin1Char('"') + v + QLatin1Char('"');
}

QString FormatCopyBlock(const std::vector<CopyColumn>& columns, int records,
                        const std::function<QString(int, int)>& value) {
    QString out;
    for (int r = 0; r < records; ++r) {
        for (size_t c = 0; c < columns.size(); ++c) {
            if (c > 0)
                out += QLatin1Char('\t');
            const CopyColumn& col = columns[c];
            if (col.field < 0 || col.lob)
                continue;
            out += QuoteCopyValue(value(r, col.field));
        }
        if (records > 1)
            out += QStringLiteral("\r\n");
    }
    return out;
}

bool IsRecordPaste(const QString& text) {
    return text.contains(QLatin1Char('\t')) || text.contains(QStringLiteral("\r\n"));
}

std::vector<QStringList> ParseRecordPaste(const QString& text) {
    std::vector<QStringList> records;
    QStringList record;
    QString value;
    const qsizetype n = text.size();
    qsizetype p = 0;
    bool atValueStart = true;
    auto endValue = [&] {
        record << value;
        value.clear();
        atValueStart = true;
    };
    while (p < n) {
        const QChar ch = text[p];
        if (atValueStart && ch == QLatin1Char('"')) {
            // quoted value: up to the closing quote, "" standing for one quote
            atValueStart = false;
            ++p;
            while (p < n) {
                if (text[p] == QLatin1Char('"')) {
                    if (p + 1 < n && text[p + 1] == QLatin1Char('"')) {
                        value += QLatin1Char('"');
                        p += 2;
                        continue;
                    }
                    ++p;
                    break;
                }
                value += text[p++];
            }
            continue;
        }
        atValueStart = false;
        if (ch == QLatin1Char('\t')) {
            endValue();
        } else if (ch == QLatin1Char('\n')) {
            if (value.endsWith(QLatin1Char('\r')))
                value.chop(1);
            endValue();
            records.push_back(record);
            record.clear();
        } else {
            value += ch;
        }
        ++p;
    }
    if (!atValueStart || !record.isEmpty()) {
        if (value.endsWith(QLatin1Char('\r')))
            value.chop(1);
        endValue();
        records.push_back(record);
    }
    return records;
}

namespace {

[[noreturn]] void badValue(const db::ColumnInfo& field, const QString& text, const char* what) {
    throw db::EDatabaseError(
        QStringLiteral("'%1' is not a valid %2 for field '%3'.").arg(text, QLatin1String(what), field.name));
}

QString dateFormat() {
    return G_Option.DateFormat.isEmpty() ? QStringLiteral("yyyy/MM/dd") : G_Option.DateFormat;
}
QString timeFormat() {
    return G_Option.TimeFormat.isEmpty() ? QStringLiteral("HH:mm:ss") : G_Option.TimeFormat;
}
// The time in the cell editor: with its seconds even where the cells leave them
// out, so that an edit of another part keeps them.
QString editTimeFormat() {
    const QString f = timeFormat();
    return f.contains(QLatin1Char('s')) ? f : QStringLiteral("HH:mm:ss");
}

// Nanoseconds of the digits after a decimal point.
quint32 fractionNanos(const QString& digits) {
    return digits.isEmpty() ? 0 : (digits + QString(9 - digits.size(), QLatin1Char('0'))).toUInt();
}

// Gives the value the zone typed after its time ("+09:00"), within the offsets
// a zone has.
void setZone(const db::ColumnInfo& field, const QString& text, const QString& sign, const QString& hours,
             const QString& minutes, db::OraDateTime& v) {
    const int h = hours.toInt();
    const int m = minutes.toInt();
    if (h > 14 || m > 59)
        badValue(field, text, "date and time");
    v.hasTz = true;
    v.tzMinutes = qint16((sign == QLatin1String("-") ? -1 : 1) * (h * 60 + m));
}

db::Value parseDateTime(const db::ColumnInfo& field, const QString& text) {
    static const QRegularExpression re(QStringLiteral(
        R"(^(\d{4})[/\-.](\d{1,2})[/\-.](\d{1,2})(?:[ T]+(\d{1,2}):(\d{1,2})(?::(\d{1,2})(?:\.(\d{1,9}))?)?)"
        R"((?: *([+-])(\d{1,2}):(\d{2}))?)?$)"));
    const QRegularExpressionMatch m = re.match(text);
    // Only a column that keeps a zone takes one.
    const bool zoned = m.hasMatch() && !m.captured(8).isEmpty();
    if (m.hasMatch() && (!zoned || field.type == FieldType::TimestampTZ)) {
        const QDate d(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        const QTime t(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
        QString frac = m.captured(7);
        if (d.isValid() && t.isValid()) {
            quint32 nanos = fractionNanos(frac);
            if (field.type == FieldType::Date)
                nanos = 0;
            db::OraDateTime v = db::OraDateTime::fromParts(d, t, nanos);
            v.nanos = nanos;
            if (zoned)
                setZone(field, text, m.captured(8), m.captured(9), m.captured(10), v);
            return db::Value(v);
        }
    }
    // In the program's formats; after the time, the cell editor's fraction and zone.
    static const QRegularExpression tail(
        QStringLiteral(R"((?:\.(\d{1,9}))?(?: *([+-])(\d{1,2}):(\d{2}))?$)"));
    const QRegularExpressionMatch e = tail.match(text);
    const QString formats[] = {dateFormat() + QLatin1Char(' ') + timeFormat(),
                               dateFormat() + QLatin1Char(' ') + editTimeFormat(), dateFormat()};
    for (const QString& f : formats) {
        const QDateTime dt = QDateTime::fromString(text, f);
        if (dt.isValid())
            return db::Value(db::OraDateTime::fromParts(dt.date(), dt.time(), 0));
    }
    const QString frac = e.captured(1);
    const bool withZone = !e.captured(2).isEmpty();
    for (const QString& f : formats) {
        const QDateTime dt = QDateTime::fromString(text.left(e.capturedStart(0)), f);
        if (!dt.isValid() || e.capturedLength(0) == 0 || (withZone && field.type != FieldType::TimestampTZ))
            continue;
        const QTime t = dt.time();
        db::OraDateTime v = db::OraDateTime::fromParts(dt.date(), QTime(t.hour(), t.minute(), t.second()));
        v.nanos = field.type == FieldType::Date ? 0 : fractionNanos(frac);
        if (withZone)
            setZone(field, text, e.captured(2), e.captured(3), e.captured(4), v);
        return db::Value(v);
    }
    badValue(field, text, "date and time");
}

// " +09:00" of a value that keeps its zone, read back by parseDateTime: two
// values of one wall clock in other zones are other moments.
QString zoneText(const db::OraDateTime& dt) {
    if (!dt.hasTz)
        return QString();
    const int m = std::abs(int(dt.tzMinutes));
    return QStringLiteral(" %1%2:%3")
        .arg(dt.tzMinutes < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(m / 60, 2, 10, QLatin1Char('0'))
        .arg(m % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace

db::Value FieldValueFromText(const db::ColumnInfo& field, const QString& text) {
    if (text.isEmpty())
        return db::Value();
    const QString t = text.trimmed();
    switch (field.type) {
    case FieldType::Number:
    case FieldType::Integer: {
        static const QRegularExpression re(QStringLiteral(R"(^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$)"));
        if (!re.match(t).hasMatch())
            badValue(field, text, "number");
        QString v = t.startsWith(QLatin1Char('+')) ? t.mid(1) : t;
        if (v.contains(QLatin1Char('e'), Qt::CaseInsensitive)) {
            v = db::plainNumberText(v);
            if (v.isEmpty())
                badValue(field, text, "number");
        }
        return db::Value::number(v);
    }
    case FieldType::BinaryFloat:
    case FieldType::BinaryDouble: {
        bool ok = false;
        const double d = t.toDouble(&ok);
        if (!ok)
            badValue(field, text, "number");
        return db::Value(d);
    }
    case FieldType::Date:
    case FieldType::Timestamp:
    case FieldType::TimestampTZ:
    case FieldType::TimestampLTZ: return parseDateTime(field, t);
    case FieldType::Raw:
    case FieldType::LongRaw:
    case FieldType::Blob: {
        static const QRegularExpression re(QStringLiteral("^([0-9A-Fa-f]{2})*$"));
        if (!re.match(t).hasMatch())
            badValue(field, text, "hexadecimal value");
        return db::Value(QByteArray::fromHex(t.toLatin1()));
    }
    default: return db::Value(text);
    }
}

QString FieldDisplayText(const db::ColumnInfo& field, const db::Value& value) {
    if (value.isNull())
        return QString();
    switch (field.type) {
    case FieldType::Blob: return QStringLiteral("(BLOB)");
    case FieldType::Clob: return QStringLiteral("(CLOB)");
    case FieldType::NClob: return QStringLiteral("(NCLOB)");
    case FieldType::BFile: return QStringLiteral("(BFILE)");
    default: break;
    }
    if (value.kind() == db::Value::Kind::DateTime) {
        const db::OraDateTime dt = value.toOraDateTime();
        QString s = QLocale::c().toString(dt.date(), dateFormat());
        if (field.type == FieldType::Date)
            return s + QLatin1Char(' ') + QLocale::c().toString(dt.time(), timeFormat());
        s += QLatin1Char(' ') + QLocale::c().toString(dt.time(), timeFormat());
        return s + QLatin1Char('.') +
               QStringLiteral("%1")
                   .arg(dt.nanos, 9, 10, QLatin1Char('0'))
                   .left(TimestampFractionDigits(field)) +
               zoneText(dt);
    }
    return value.toString();
}

int TimestampFractionDigits(const db::ColumnInfo& field) {
    return field.scale > 0 && field.scale <= 9 ? field.scale : 6;
}

TCellText FitCellText(const QString& text, const QFontMetrics& metrics, int width, Qt::Alignment align) {
    const Qt::Alignment horizontal = align & Qt::AlignHorizontal_Mask;
    if (horizontal == 0 || horizontal == Qt::AlignLeft || metrics.horizontalAdvance(text) <= width)
        return {text, align};
    return {metrics.elidedText(text, Qt::ElideRight, std::max(0, width)),
            (align & ~Qt::AlignHorizontal_Mask) | Qt::AlignLeft};
}

QString LobText(db::Connection* connection, const db::LobPtr& lob) {
    return connection ? connection->ReadLobText(lob) : lob->readText();
}

QByteArray LobBytes(db::Connection* connection, const db::LobPtr& lob) {
    return connection ? connection->ReadLobBytes(lob) : lob->readBytes();
}

QString FieldEditText(const db::ColumnInfo& field, const db::Value& value, db::Connection* connection) {
    if (value.kind() == db::Value::Kind::Lob)
        return LobText(connection, value.toLob());
    if (value.kind() == db::Value::Kind::DateTime) {
        // the seconds and the whole fraction, so that editing another part keeps them
        const db::OraDateTime dt = value.toOraDateTime();
        QString s = QLocale::c().toString(dt.date(), dateFormat()) + QLatin1Char(' ') +
                    QLocale::c().toString(dt.time(), editTimeFormat());
        if (field.type == FieldType::Date)
            return s;
        QString frac = QStringLiteral("%1").arg(dt.nanos, 9, 10, QLatin1Char('0'));
        while (frac.size() > 1 && frac.endsWith(QLatin1Char('0')))
            frac.chop(1);
        // and the zone, so that an edit of the clock keeps the moment it names
        return s + QLatin1Char('.') + frac + zoneText(dt);
    }
    return FieldDisplayText(field, value);
}

}  // namespace qzo::grid
