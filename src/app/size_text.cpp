#include "app/size_text.h"

#include <limits>

namespace qzo::app {

namespace {

constexpr qint64 kKB = 1024, kMB = kKB * 1024, kGB = kMB * 1024, kTB = kGB * 1024;

qint64 readCount(const QString& text) {
    bool ok = false;
    const qint64 v = text.trimmed().toLongLong(&ok);
    return ok ? v : 0;
}

QString fieldText(const QVariant& v) {
    return v.isNull() ? QString() : v.toString();
}

}  // namespace

qint64 SizeUnitBytes(const QString& unit) {
    if (unit == QLatin1String("TB"))
        return kTB;
    if (unit == QLatin1String("GB"))
        return kGB;
    if (unit == QLatin1String("MB"))
        return kMB;
    if (unit == QLatin1String("KB"))
        return kKB;
    return 1;
}

SizeEditText SizeToEditText(const QString& text, const QStringList& units) {
    if (text.trimmed().isEmpty())
        return {};
    const qint64 count = readCount(text);
    for (const char* unit : {"TB", "GB", "MB", "KB"}) {
        const QString u = QString::fromLatin1(unit);
        const qint64 bytes = SizeUnitBytes(u);
        if (count % bytes == 0 && units.contains(u))
            return {QString::number(count / bytes), u};
    }
    return {QString::number(count), QStringLiteral("B")};
}

qint64 SizeEditValue(const QString& editText, const QString& unit, int resultUnit) {
    static const qint64 resultBytes[] = {1, kKB, kMB, kGB, kTB};
    if (resultUnit < 0 || resultUnit > 4 || editText.trimmed().isEmpty())
        return 0;
    const __int128 product = static_cast<__int128>(readCount(editText)) * SizeUnitBytes(unit);
    const __int128 result = product / resultBytes[resultUnit];
    if (result > std::numeric_limits<qint64>::max())
        return std::numeric_limits<qint64>::max();
    if (result < std::numeric_limits<qint64>::min())
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(result);
}

QString GetColumnLengthText(const QString& dataType, const QVariant& dataLength,
                            const QVariant& dataPrecision, const QVariant& dataScale,
                            const QVariant& charLength, const QString& charUsed,
                            const QString& lengthSemantics) {
    if (dataType == QLatin1String("CHAR") || dataType == QLatin1String("VARCHAR2") ||
        dataType == QLatin1String("NCHAR") || dataType == QLatin1String("NVARCHAR2")) {
        bool ok = false;
        const qlonglong chars = charLength.isNull() ? 0 : charLength.toString().trimmed().toLongLong(&ok);
        QString text = ok && chars > 0 ? fieldText(charLength).trimmed() : fieldText(dataLength);
        if (dataType == QLatin1String("CHAR") || dataType == QLatin1String("VARCHAR2")) {
            if (charUsed == QLatin1String("C") && lengthSemantics == QLatin1String("BYTE"))
                text += QStringLiteral(" CHAR");
            else if (charUsed == QLatin1String("B") && lengthSemantics == QLatin1String("CHAR"))
                text += QStringLiteral(" BYTE");
        }
        return text;
    }
    if (dataType == QLatin1String("FLOAT") || dataType == QLatin1String("NUMBER") ||
        dataType == QLatin1String("RAW")) {
        if (!dataPrecision.isNull() && !dataScale.isNull())
            return fieldText(dataPrecision) + u',' + fieldText(dataScale);
        if (!dataPrecision.isNull())
            return fieldText(dataPrecision);
        // NUMBER without precision but with a scale (scale 0 is how the dictionary
        // describes INTEGER): "*,scale" keeps the rule in generated DDL.
        if (dataType == QLatin1String("NUMBER") && !dataScale.isNull())
            return QStringLiteral("*,") + fieldText(dataScale);
        return dataType == QLatin1String("RAW") ? fieldText(dataLength) : QString();
    }
    return QString();
}

}  // namespace qzo::app
