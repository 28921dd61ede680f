#include "grid/result_export.h"

#include "app/text_services.h"
#include "db/sql_text.h"
#include "grid/grid_text.h"
#include "platform/atomic_file.h"
#include "platform/excel/excel.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <optional>

#include <QFileInfo>
#include <QSaveFile>
#include <QScopeGuard>

using namespace qzo::app;

namespace qzo::grid {

using db::FieldType;

namespace {

bool isLobOrLong(FieldType t) {
    return t == FieldType::Clob || t == FieldType::NClob || t == FieldType::Blob || t == FieldType::BFile ||
           t == FieldType::Long || t == FieldType::LongRaw;
}
bool isCharacter(FieldType t) {
    return t == FieldType::Varchar2 || t == FieldType::NVarchar2 || t == FieldType::Char ||
           t == FieldType::NChar;
}
QString quoted(QString text) {
    text.replace(u'"', QStringLiteral("\"\""));
    return u'"' + text + u'"';
}
QString titleText(QString title) {
    return title.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
}

}  // namespace

QString ExportValueText(FieldType type, const db::Value& value) {
    if (isLobOrLong(type) || value.isNull())
        return {};
    return value.toString();  // bytes come as upper-case hexadecimal
}

QString FormatResultCopy(const std::vector<ExportField>& fields, bool header, bool comma, int records,
                         const ExportValueFn& value, const std::function<bool(int)>& stop) {
    const QChar sep = comma ? u',' : u'\t';
    QString out;
    if (header) {
        QStringList names;
        for (const ExportField& f : fields)
            names << titleText(f.title);
        out += names.join(sep) + QStringLiteral("\r\n");
    }
    for (int r = 0; r < records; ++r) {
        if (stop && stop(r))
            break;
        for (size_t i = 0; i < fields.size(); ++i) {
            if (i > 0)
                out += sep;
            QString v = ExportValueText(fields[i].type, value(r, fields[i].field));
            const bool special = v.contains(u'\t') || v.contains(u'\n') || v.contains(u'\r') ||
                                 v.contains(u'"') || (comma && v.contains(u','));
            if (special) {
                v.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
                v.replace(u'\r', u'\n');
                v = quoted(v);
            }
            out += v;
        }
        out += QStringLiteral("\r\n");
    }
    return out;
}

QString CsvValue(const QString& text, CsvQuoting quoting, const ExportField& field) {
    bool quote = false;
    switch (quoting) {
    case CsvQuoting::Always: quote = true; break;
    case CsvQuoting::Strings: quote = isCharacter(field.type) && !field.timestampText; break;
    case CsvQuoting::WhenNeeded:
        // A comma, a double quote or any white space (the full-width blank, CR
        // and LF among it) would change how the line splits.
        quote = std::any_of(text.begin(), text.end(),
                            [](QChar c) { return c == u',' || c == u'"' || c.isSpace(); });
        break;
    }
    return quote ? quoted(text) : text;
}

QString CsvTitleLine(const std::vector<ExportField>& fields) {
    QStringList names;
    for (const ExportField& f : fields)
        names << quoted(titleText(f.title));
    return names.join(u',');
}

QString CsvRecordLine(const std::vector<ExportField>& fields, CsvQuoting quoting, int record,
                      const ExportValueFn& value) {
    QString line;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += u',';
        line += CsvValue(ExportValueText(fields[i].type, value(record, fields[i].field)), quoting, fields[i]);
    }
    return line;
}

namespace {

// Where the character the encoding cannot hold first stands: the record (1-based;
// 0 is the title line) and the field's title. Only asked after a block failed.
QString unencodableMessage(const std::vector<ExportField>& fields, CsvQuoting quoting,
                           platform::TextEncoding encoding, bool header, int first, int last,
                           const ExportValueFn& value, const QString& characters) {
    const QString what = characters.left(characters.size() > 1 && characters[0].isHighSurrogate() ? 2 : 1);
    const char32_t code = what.size() == 2 ? QChar::surrogateToUcs4(what[0], what[1]) : what[0].unicode();
    const QString character = QCoreApplication::translate("qzo::grid", "「%1」(U+%2)")
                                  .arg(what)
                                  .arg(QString::number(quint32(code), 16).toUpper().rightJustified(4, u'0'));
    auto holds = [&](const QString& text) { return !platform::encodeText(text, encoding).ok(); };
    if (header && first == 0)
        for (const ExportField& f : fields)
            if (holds(f.title))
                return QCoreApplication::translate(
                           "qzo::grid", "列タイトル「%1」の文字%2は選択した文字コードで表せません。")
                    .arg(titleText(f.title), character);
    for (int r = first; r < last; ++r)
        for (const ExportField& f : fields)
            if (holds(CsvValue(ExportValueText(f.type, value(r, f.field)), quoting, f)))
                return QCoreApplication::translate(
                           "qzo::grid", "%1 行目の列「%2」の文字%3は選択した文字コードで表せません。")
                    .arg(r + 1)
                    .arg(titleText(f.title), character);
    return QCoreApplication::translate("qzo::grid", "文字%1は選択した文字コードで表せません。")
        .arg(character);
}

}  // namespace

CsvResult WriteCsvFile(const QString& path, const std::vector<ExportField>& fields, const CsvOptions& options,
                       int records, const ExportValueFn& value, const std::function<bool(int)>& stop,
                       const std::function<void(int)>& progress) {
    CsvResult result;
    const QString lineEnd = options.lf ? QStringLiteral("\n") : QStringLiteral("\r\n");
    QByteArray bytes;
    QString block;
    int blockStart = 0;
    // A character the chosen encoding cannot hold stops the export, named with
    // its place, and the old file stays: a "?" written in its place would be
    // lost data.
    auto flush = [&](int upTo) {
        const platform::EncodedText enc = platform::encodeText(block, options.encoding);
        block.clear();
        if (!enc.ok()) {
            result.error = unencodableMessage(fields, options.quoting, options.encoding, options.header,
                                              blockStart, upTo, value, enc.unencodable);
            return false;
        }
        bytes += enc.bytes;
        blockStart = upTo;
        return true;
    };
    if (options.header)
        block += CsvTitleLine(fields) + lineEnd;
    constexpr int kBlock = 65536;
    int r = 0;
    for (; r < records; ++r) {
        if (stop && stop(r))
            break;
        if (progress && (r + 1) % 1024 == 0)
            progress(r + 1);
        block += CsvRecordLine(fields, options.quoting, r, value) + lineEnd;
        if ((r + 1) % kBlock == 0 && !flush(r + 1))
            return result;
    }
    if (!flush(r))
        return result;
    // The whole file goes through the atomic writer: a full disk or a missing
    // right is told with the system's reason, and an old file stays as it was.
    const platform::AtomicWriteResult written = platform::writeFileAtomically(path, bytes);
    if (!written.ok) {
        result.error = written.reason;
        return result;
    }
    result.ok = true;
    result.written = r;
    return result;
}

QString AggregateSql(const QString& function, const QString& fieldName, const QString& statement) {
    // The statement's own ";" goes, with a comment after it; the wrapper's ")"
    // stands on a line of its own, so that a line comment that ends the
    // statement cannot take it in.
    QString sql = statement;
    const std::vector<db::SqlToken> tokens = db::tokenizeSql(sql);
    if (!tokens.empty() && tokens.back().type == db::SqlToken::Type::Symbol && tokens.back().text == u";")
        sql.truncate(tokens.back().pos);
    return QStringLiteral("SELECT ") + function + u'(' + QuoteName(fieldName) + QStringLiteral(") FROM (") +
           sql.trimmed() + QStringLiteral("\n)");
}

QString AggregateLabel(const QString& function) {
    if (function == QLatin1String("COUNT"))
        return QCoreApplication::translate("qzo::grid", "列の件数 = ");
    if (function == QLatin1String("SUM"))
        return QCoreApplication::translate("qzo::grid", "列の合計 = ");
    if (function == QLatin1String("AVG"))
        return QCoreApplication::translate("qzo::grid", "列の平均 = ");
    if (function == QLatin1String("MAX"))
        return QCoreApplication::translate("qzo::grid", "列の最大 = ");
    return QCoreApplication::translate("qzo::grid", "列の最小 = ");
}

QString AggregateMessage(const QString& function, const QString& title, const QString& value) {
    const bool grouped = function == QLatin1String("COUNT") || function == QLatin1String("SUM") ||
                         function == QLatin1String("AVG");
    return u'"' + title + u'"' + AggregateLabel(function) + (grouped ? FormatDecimalText(value) : value);
}

}  // namespace qzo::grid

// ---- Excel --------------------------------------------------------------------------

namespace qzo::grid {

namespace xl = platform::excel;

QStringList ExcelColumnLetters() {
    QStringList letters;
    for (int i = 0; i < 256; ++i) {
        QString s;
        int n = i + 1;
        while (n > 0) {
            s.prepend(QChar(u'A' + (n - 1) % 26));
            n = (n - 1) / 26;
        }
        letters << s;
    }
    return letters;
}

QString ExcelLimitError(int fields, int records, const ExcelExportOptions& o) {
    const int head = o.header ? 1 : 0;
    const qint64 columns = o.mode == 0 ? qint64(o.left) + fields : qint64(o.left) + 1 + records;
    const qint64 rows = o.mode == 0 ? qint64(o.top) + head + records : qint64(o.top) + fields;
    if (columns > xl::kMaxColumns)
        return QCoreApplication::translate("qzo::grid", "Excelの最大列数を超えているため、出力できません。");
    if (rows > xl::kMaxRows)
        return QCoreApplication::translate("qzo::grid", "Excelの最大行数を超えているため、出力できません。");
    return {};
}

namespace {

bool textFormatted(const ExportField& f, bool asString) {
    using FieldType = db::FieldType;
    switch (f.type) {
    case FieldType::Varchar2:
    case FieldType::NVarchar2:
    case FieldType::Char:
    case FieldType::NChar:
    case FieldType::Raw: return true;
    case FieldType::Number:
    case FieldType::Integer:
    case FieldType::BinaryFloat:
    case FieldType::BinaryDouble: return asString;
    default: return false;
    }
}

// How a field's values go into the sheet: every cell of a column is of one kind.
enum class CellKind { Text, Number, Date, Timestamp, Other };

CellKind cellKind(const ExportField& f, bool asString) {
    if (f.timestampText)
        return CellKind::Timestamp;
    // A sheet's date has no zone: as a date, one wall clock in two zones would
    // read as one moment. The value's text keeps its zone.
    if (textFormatted(f, asString) || f.type == FieldType::TimestampTZ)
        return CellKind::Text;
    switch (f.type) {
    case FieldType::Number:
    case FieldType::Integer:
    case FieldType::BinaryFloat:
    case FieldType::BinaryDouble: return CellKind::Number;
    case FieldType::Date: return CellKind::Date;
    case FieldType::Timestamp:
    case FieldType::TimestampLTZ: return CellKind::Timestamp;
    default: return CellKind::Other;
    }
}

const QString kDateFormat = QStringLiteral("yyyy/mm/dd hh:mm:ss");
const QString kTimestampFormat = QStringLiteral("yyyy/mm/dd hh:mm:ss.000");

QString columnFormat(CellKind kind) {
    switch (kind) {
    case CellKind::Text: return QStringLiteral("@");
    case CellKind::Date: return kDateFormat;
    case CellKind::Timestamp: return kTimestampFormat;
    default: return {};
    }
}

// A table editor reads TIMESTAMP columns as text: "2024-01-02 03:04:05.123456".
std::optional<QDateTime> timestampFromText(const QString& text) {
    static const QRegularExpression re(
        QStringLiteral("^\\s*(\\d{4})[-/](\\d{1,2})[-/](\\d{1,2})(?:[ "
                       "T](\\d{1,2}):(\\d{2})(?::(\\d{2})(?:[.,](\\d{1,9}))?)?)?\\s*$"));
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QDate d(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    const int ms = m.captured(7).isEmpty() ? 0 : m.captured(7).left(3).leftJustified(3, u'0').toInt();
    const QTime t(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt(), ms);
    if (!d.isValid() || !t.isValid())
        return std::nullopt;
    return QDateTime(d, t, Qt::UTC);
}

// Text as a cell holds it: line breaks as LF.
QString cellText(QString text) {
    if (text.contains(u'\r')) {
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(u'\r', u'\n');
    }
    return text;
}

// The cell value of one field value. Database text is literal (a leading
// apostrophe is part of it); a date the sheet cannot count (before 1900) stays
// its text.
QVariant cellValue(CellKind kind, const ExportField& f, const db::Value& v) {
    if (v.isNull())
        return {};
    switch (kind) {
    case CellKind::Number: {
        if (v.kind() == db::Value::Kind::Integer || v.kind() == db::Value::Kind::Float)
            return v.toDouble();
        const QString text = v.toString();
        bool ok = false;
        const double d = text.toDouble(&ok);
        if (ok && std::isfinite(d))
            return d;
        return text;
    }
    case CellKind::Date:
    case CellKind::Timestamp: {
        std::optional<QDateTime> dt;
        if (v.kind() == db::Value::Kind::DateTime) {
            const db::OraDateTime o = v.toOraDateTime();
            dt = QDateTime(o.date(), o.time(), Qt::UTC);
        } else {
            dt = timestampFromText(v.toString());
        }
        if (dt && dt->isValid() && dt->date().year() >= 1900 && dt->date().year() <= 9999)
            return *dt;
        return cellText(ExportValueText(f.type, v));
    }
    default: return cellText(ExportValueText(f.type, v));
    }
}

// Characters a text takes in a cell: East Asian wide ones count two, the
// longest line counts.
int textWidth(const QString& text) {
    int widest = 0, line = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'\n') {
            widest = std::max(widest, line);
            line = 0;
            continue;
        }
        if (QChar::isLowSurrogate(c))
            continue;
        const bool halfKana = c >= 0xFF61 && c <= 0xFF9F;
        const bool wide = !halfKana && (c >= 0x1100 || QChar::isHighSurrogate(c));
        line += wide ? 2 : 1;
    }
    return std::max(widest, line);
}

int valueWidth(CellKind kind, const QVariant& value) {
    if (!value.isValid())
        return 0;
    if (value.typeId() == QMetaType::QDateTime)
        return int(kind == CellKind::Timestamp ? kTimestampFormat.size() : kDateFormat.size());
    if (value.typeId() == QMetaType::Double)
        return int(db::numberText(value.toDouble()).size());
    return textWidth(value.toString());
}

}  // namespace

int WriteExcelFile(const std::vector<ExportField>& fields, int records, const ExportValueFn& value,
                   const ExcelExportOptions& o, const std::function<bool(int)>& stop, QStringList* notices) {
    xl::Application excel;
    const auto quit = qScopeGuard([&app = excel] { app.Quit(); });
    xl::Workbook book;
    xl::Worksheet sheet;
    if (!o.form.isEmpty() && QFileInfo::exists(o.form)) {
        book = excel.WorkBooks().Open(o.form);
        if (!o.sheet.isEmpty()) {
            const xl::Worksheets sheets = book.WorkSheets();
            bool found = false;
            for (int i = 1; i <= sheets.Count() && !found; ++i)
                if (sheets.Item(i).Name().compare(o.sheet, Qt::CaseInsensitive) == 0) {
                    sheet = sheets.Item(i);
                    found = true;
                }
            if (!found) {
                sheet = book.WorkSheets().Add();
                sheet.SetName(o.sheet);
            }
        } else {
            sheet = book.ActiveSheet();
        }
    } else {
        book = excel.WorkBooks().Add();
        sheet = book.ActiveSheet();
        if (!o.sheet.isEmpty())
            sheet.SetName(o.sheet);
    }
    sheet.Activate();
    const int R = o.top, C = o.left;
    const int n = int(fields.size());
    std::vector<CellKind> kinds;
    for (const ExportField& f : fields)
        kinds.push_back(cellKind(f, o.asString));

    // Columns are sized by their widest value among the first rows, so dates and
    // long texts show instead of "####".
    constexpr int kWidthSample = 100;
    std::vector<int> widths(size_t(n), 0);
    for (int k = 0; k < n; ++k)
        widths[size_t(k)] = textWidth(titleText(fields[size_t(k)].title));
    for (int r = 0; r < std::min(records, kWidthSample); ++r)
        for (int k = 0; k < n; ++k)
            widths[size_t(k)] =
                std::max(widths[size_t(k)],
                         valueWidth(kinds[size_t(k)], cellValue(kinds[size_t(k)], fields[size_t(k)],
                                                                value(r, fields[size_t(k)].field))));

    for (int i = 0; i < n; ++i) {
        const QString title = titleText(fields[size_t(i)].title);
        const QString format = columnFormat(kinds[size_t(i)]);
        if (o.mode == 0) {
            if (o.header)
                sheet.Cells(R + 1, C + i + 1).SetValue(title);
            sheet.Columns(C + i + 1).SetColumnWidth(std::clamp(widths[size_t(i)] + 2, 1, 255));
            if (!format.isEmpty())
                sheet.Columns(C + i + 1).SetNumberFormat(format);
        } else {
            if (o.header)
                sheet.Cells(R + i + 1, C + 1).SetValue(title);
            if (!format.isEmpty())
                sheet.Rows(R + i + 1).SetNumberFormat(format);
        }
    }
    if (o.mode == 1)
        sheet.Columns(C + 1).SetColumnWidth(20);

    // The values go in typed, a block of records at a time.
    constexpr int kChunk = 4096;
    const int head = o.header ? 1 : 0;
    int r = 0;
    bool stopped = false;
    while (n > 0 && r < records && !stopped) {
        const int first = r;
        const int count = std::min(kChunk, records - r);
        xl::ValueBlock block = o.mode == 0 ? xl::ValueBlock(count, n) : xl::ValueBlock(n, count);
        block.setLiteralText(true);
        int filled = 0;
        for (; filled < count; ++filled, ++r) {
            if (stop && stop(r)) {
                stopped = true;
                break;
            }
            for (int k = 0; k < n; ++k) {
                QVariant v =
                    cellValue(kinds[size_t(k)], fields[size_t(k)], value(r, fields[size_t(k)].field));
                if (o.mode == 0)
                    block.at(filled, k) = std::move(v);
                else
                    block.at(k, filled) = std::move(v);
            }
        }
        if (filled == 0)
            break;
        if (o.mode == 0)
            sheet
                .Range(sheet.Cells(R + head + first + 1, C + 1),
                       sheet.Cells(R + head + first + filled, C + n))
                .SetValues(block);
        else
            sheet
                .Range(sheet.Cells(R + 1, C + head + first + 1),
                       sheet.Cells(R + n, C + head + first + filled))
                .SetValues(block);
    }
    sheet.Range(QStringLiteral("A1")).Activate();
    QDir().mkpath(QFileInfo(o.file).absolutePath());
    const QStringList cut = book.SaveAs(o.file);
    if (notices)
        *notices << cut;
    return r;
}

}  // namespace qzo::grid
