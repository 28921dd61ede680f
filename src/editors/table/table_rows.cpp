#include "editors/table/table_rows.h"

#include "app/text_services.h"

#include <QDir>

namespace qzo::editors::table {

using qzo::db::FieldType;

QStringList SplitTextBytes(const QString& text, int maxBytes) {
    QStringList pieces;
    QString current;
    int bytes = 0;
    for (int i = 0; i < text.size(); ++i) {
        QString ch = text.at(i);
        if (text.at(i).isHighSurrogate() && i + 1 < text.size())
            ch += text.at(++i);
        const int size = int(ch.toUtf8().size());
        if (bytes + size > maxBytes && !current.isEmpty()) {
            pieces << current;
            current.clear();
            bytes = 0;
        }
        current += ch;
        bytes += size;
    }
    if (!current.isEmpty() || pieces.isEmpty())
        pieces << current;
    return pieces;
}

namespace {

// A text literal whose line breaks are CHR(10) and CHR(13) joined in: a raw break
// inside quotes (a lone "/" line above all) would split the statement for the
// program's own script runner and for SQL*Plus.
QString TextLiteral(const QString& text) {
    // Most texts hold no line break: one quoted literal, with no pieces to join.
    qsizetype first = 0;
    while (first < text.size() && text.at(first) != u'\n' && text.at(first) != u'\r')
        ++first;
    if (first == text.size())
        return QuoteStr(text);
    QStringList parts;
    qsizetype start = 0;
    for (qsizetype i = first; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != u'\n' && c != u'\r')
            continue;
        if (i > start)
            parts << QuoteStr(text.mid(start, i - start));
        parts << (c == u'\n' ? QStringLiteral("CHR(10)") : QStringLiteral("CHR(13)"));
        start = i + 1;
    }
    if (start < text.size())
        parts << QuoteStr(text.mid(start));
    return parts.join(QStringLiteral(" || "));
}

}  // namespace

QString InsertValue(FieldType type, const qzo::db::Value& value, bool* lostBlob) {
    if (value.isNull())
        return QStringLiteral("null");
    switch (type) {
    case FieldType::Varchar2:
    case FieldType::NVarchar2:
    case FieldType::Char:
    case FieldType::NChar:
    case FieldType::Long: return TextLiteral(value.toString());
    case FieldType::IntervalYM:
    case FieldType::IntervalDS:
    case FieldType::RowId: return QuoteStr(value.toString());
    case FieldType::Date: {
        const qzo::db::OraDateTime t = value.toOraDateTime();
        return QStringLiteral("to_date('") + t.date().toString(QStringLiteral("yyyy/MM/dd")) +
               QLatin1Char(' ') + t.time().toString(QStringLiteral("HH:mm:ss")) +
               QStringLiteral("', 'YYYY/MM/DD HH24:MI:SS')");
    }
    case FieldType::Timestamp:
    case FieldType::TimestampLTZ: {
        const qzo::db::OraDateTime t = value.toOraDateTime();
        return QStringLiteral("TO_TIMESTAMP('") + t.toString(true) +
               QStringLiteral("', 'YYYY-MM-DD HH24:MI:SS.FF9')");
    }
    case FieldType::TimestampTZ: {
        qzo::db::OraDateTime t = value.toOraDateTime();
        t.hasTz = true;  // the text ends with the offset
        return QStringLiteral("TO_TIMESTAMP_TZ('") + t.toString(true) +
               QStringLiteral("', 'YYYY-MM-DD HH24:MI:SS.FF9 TZH:TZM')");
    }
    case FieldType::Raw:
    case FieldType::LongRaw:
        return QStringLiteral("HEXTORAW('") + QString::fromLatin1(value.toBytes().toHex().toUpper()) +
               QStringLiteral("')");
    case FieldType::Clob:
    case FieldType::NClob: {
        const qzo::db::LobPtr lob = value.toLob();
        const QString text = lob ? lob->readText() : value.toString();
        const QStringList pieces = SplitTextBytes(text, 4000);
        if (pieces.size() == 1)
            return TextLiteral(pieces.first());
        QStringList parts;
        for (const QString& p : pieces)
            parts << QStringLiteral("TO_CLOB(") + TextLiteral(p) + QLatin1Char(')');
        return parts.join(QStringLiteral(" || "));
    }
    case FieldType::Blob:
    case FieldType::BFile:
        if (lostBlob)
            *lostBlob = true;
        return QStringLiteral("null");
    default: return value.toString();
    }
}

void AppendInsertRow(QString& out, const QString& target, const QString& columnList,
                     const QStringList& values) {
    qsizetype lineStart = out.size();
    out += QStringLiteral("INSERT INTO ");
    out += target;
    out += columnList;
    out += QStringLiteral(" VALUES(");
    for (qsizetype i = 0; i < values.size(); ++i) {
        out += values.at(i);
        if (i + 1 < values.size()) {
            out += QLatin1Char(',');
            if (out.size() - lineStart > 70) {
                out += QStringLiteral("\r\n");
                lineStart = out.size();
            }
        }
    }
    out += QStringLiteral(")\r\n/\r\n");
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
