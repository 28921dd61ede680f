#include "grid/result_export.h"

#include "app/text_services.h"

#include <QFileInfo>
#include <QRegularExpression>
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
QString titleText(QString title) { return title.replace(QStringLiteral("\r\n"), QStringLiteral(" ")); }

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
    static const QRegularExpression needs(QStringLiteral("[,\"\\s\\s\u3000\\r\\n]"));
    bool quote = false;
    switch (quoting) {
    case CsvQuoting::Always: quote = true; break;
    case CsvQuoting::Strings: quote = isCharacter(field.type) && !field.timestampText; break;
    case CsvQuoting::WhenNeeded: quote = text.contains(needs); break;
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
    auto flush = [&]() {
        const platform::EncodedText enc = platform::encodeText(block, options.encoding);
        block.clear();
        return file.write(enc.bytes) == enc.bytes.size();
    };
    if (options.header)
        block += CsvTitleLine(fields) + lineEnd;
    if (!flush())
        return fail(file.errorString());
    constexpr int kBlock = 65536;
    int r = 0;
    for (; r < records; ++r) {
        if (stop && stop(r))
            break;
        if (progress && (r + 1) % 1024 == 0)
            progress(r + 1);
        block += CsvRecordLine(fields, options.quoting, r, value) + lineEnd;
        if ((r + 1) % kBlock == 0 && !flush())
            return fail(file.errorString());
    }
    if (!flush())
        return fail(file.errorString());
    if (!file.commit())
        return fail(file.errorString());
    result.ok = true;
    result.written = r;
    return result;
}

QString AggregateSql(const QString& function, const QString& fieldName, const QString& statement) {
    QString sql = statement.trimmed();
    if (sql.endsWith(u';'))
        sql.chop(1);
    return QStringLiteral("SELECT ") + function + u'(' + QuoteName(fieldName) + QStringLiteral(") FROM (") +
           sql.trimmed() + u')';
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
