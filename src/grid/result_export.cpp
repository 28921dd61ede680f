#include "grid/result_export.h"

#include "app/text_services.h"
#include "db/sql_text.h"
#include "grid/grid_text.h"
#include "platform/excel/excel.h"

#include <QDir>
#include <algorithm>

#include <QFileInfo>
#include <QSaveFile>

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

CsvResult WriteCsvFile(const QString& path, const std::vector<ExportField>& fields, const CsvOptions& options,
                       int records, const ExportValueFn& value, const std::function<bool(int)>& stop,
                       const std::function<void(int)>& progress) {
    CsvResult result;
    const QString lineEnd = options.lf ? QStringLiteral("\n") : QStringLiteral("\r\n");
    QSaveFile file(path);
    auto fail = [&](const QString& reason) {
        file.cancelWriting();
        result.ok = false;
        result.error = reason;
        return result;
    };
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    QString block;
    // A character the chosen encoding cannot hold stops the export, named, and the
    // old file stays: a "?" written in its place would be lost data.
    QString unencodable;
    auto flush = [&]() {
        const platform::EncodedText enc = platform::encodeText(block, options.encoding);
        block.clear();
        if (!enc.ok()) {
            unencodable = enc.unencodable;
            return false;
        }
        return file.write(enc.bytes) == enc.bytes.size();
    };
    auto flushFailure = [&]() {
        return unencodable.isEmpty() ? file.errorString()
                                     : QStringLiteral("文字コードで表せない文字があります: ") + unencodable;
    };
    if (options.header)
        block += CsvTitleLine(fields) + lineEnd;
    if (!flush())
        return fail(flushFailure());
    constexpr int kBlock = 65536;
    int r = 0;
    for (; r < records; ++r) {
        if (stop && stop(r))
            break;
        if (progress && (r + 1) % 1024 == 0)
            progress(r + 1);
        block += CsvRecordLine(fields, options.quoting, r, value) + lineEnd;
        if ((r + 1) % kBlock == 0 && !flush())
            return fail(flushFailure());
    }
    if (!flush())
        return fail(flushFailure());
    if (!file.commit())
        return fail(file.errorString());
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
        return QStringLiteral("列の件数 = ");
    if (function == QLatin1String("SUM"))
        return QStringLiteral("列の合計 = ");
    if (function == QLatin1String("AVG"))
        return QStringLiteral("列の平均 = ");
    if (function == QLatin1String("MAX"))
        return QStringLiteral("列の最大 = ");
    return QStringLiteral("列の最小 = ");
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
        return QStringLiteral("Excelの最大列数を超えているため、出力できません。");
    if (rows > xl::kMaxRows)
        return QStringLiteral("Excelの最大行数を超えているため、出力できません。");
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

}  // namespace

int WriteExcelFile(const std::vector<ExportField>& fields, int records, const ExportValueFn& value,
                   const ExcelExportOptions& o, const std::function<bool(int)>& stop) {
    xl::Application excel;
    struct QuitAtEnd {
        xl::Application& app;
        ~QuitAtEnd() { app.Quit(); }
    } quit{excel};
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
    for (size_t k = 0; k < fields.size(); ++k) {
        const int i = int(k);
        const QString title = QString(fields[k].title).replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        if (o.mode == 0) {
            if (o.header)
                sheet.Cells(R + 1, C + i + 1).SetValue(title);
            sheet.Columns(C + i + 1).SetColumnWidth(
                std::clamp(title.size() + 2, qsizetype(1), qsizetype(255)));
            if (textFormatted(fields[k], o.asString))
                sheet.Columns(C + i + 1).SetNumberFormat(QStringLiteral("@"));
        } else {
            if (o.header)
                sheet.Cells(R + i + 1, C + 1).SetValue(title);
            if (textFormatted(fields[k], o.asString))
                sheet.Rows(R + i + 1).SetNumberFormat(QStringLiteral("@"));
        }
    }
    if (o.mode == 1)
        sheet.Columns(C + 1).SetColumnWidth(20);
    constexpr int kBuffer = 65535;
    int counter = o.header ? 1 : 0;
    int place = o.header ? 2 : 1;
    QString buffer;
    auto paste = [&] {
        if (buffer.isEmpty())
            return;
        if (o.mode == 0)
            sheet.Cells(R + place, C + 1).PasteSpecial(buffer);
        else
            sheet.Cells(R + 1, C + place).PasteSpecial(buffer);
        buffer.clear();
        place = counter;
    };
    int r = 0;
    for (; r < records; ++r) {
        if (stop && stop(r))
            break;
        QStringList values;
        for (const ExportField& f : fields)
            values << QuoteCopyValue(ExportValueText(f.type, value(r, f.field)));
        const QString text =
            o.mode == 0 ? values.join(u'\t') + QStringLiteral("\r\n") : values.join(QStringLiteral("\r\n"));
        if (buffer.size() + text.size() > kBuffer || (o.mode == 1 && !buffer.isEmpty())) {
            paste();
        }
        ++counter;
        if (buffer.isEmpty())
            place = counter;
        buffer += text;
    }
    paste();
    sheet.Range(QStringLiteral("A1")).Activate();
    QDir().mkpath(QFileInfo(o.file).absolutePath());
    book.SaveAs(o.file);
    return r;
}

}  // namespace qzo::grid
