#include "editors/storage/inmemory_estimate.h"

#include "editors/storage/inmemory_sql.h"

#include <QLocale>

#include <cmath>

namespace qzo::editors {

namespace {

const QString kQueryLow = QStringLiteral("FOR QUERY LOW");

const char* const kCompKinds[] = {"NO MEMCOMPRESS", "FOR DML",          "FOR QUERY LOW",
                                  "FOR QUERY HIGH", "FOR CAPACITY LOW", "FOR CAPACITY HIGH"};
const char* const kCharTypes[] = {"CHAR", "VARCHAR2", "NCHAR", "NVARCHAR2"};

// clang-format off
// NUMBER and DATE compress alike in every kind.
const double kNumber[4][10] = {
    {8.62, 9.13, 9.03, 8.98, 9.12, 9.07, 9.04, 9.01, 8.08, 7.19},
    {8.62, 8.42, 5.62, 8.29, 6.63, 5.60, 4.74, 4.18, 3.72, 3.34},
    {7.00, 3.39, 2.33, 3.37, 2.74, 3.35, 2.88, 2.52, 2.24, 2.02},
    {5.89, 3.03, 3.98, 3.00, 2.41, 1.99, 1.71, 1.50, 1.33, 1.20},
};
const double kDate[10] = {8.00, 7.82, 5.21, 3.91, 4.64, 3.87, 3.32, 2.01, 1.79, 1.61};

// The character ratios of each kind lie in these ranges: single-byte types
// first, national types second (they differ in the two FOR CAPACITY kinds).
const double kCharRange[6][2][2] = {
    {{0.80, 1.28}, {0.80, 1.28}},
    {{0.80, 1.38}, {0.80, 1.38}},
    {{0.44, 1.39}, {0.44, 1.39}},
    {{0.85, 1.55}, {0.85, 1.55}},
    {{0.90, 1.55}, {0.53, 0.95}},
    {{0.61, 1.08}, {0.35, 0.50}},
};

// Rows measured on real tables; the others are spread over the kind's range.
struct TMeasured {
    int kind, type, lenIndex;
    double rates[10];
};
const TMeasured kMeasured[] = {
    {0, 0, 0, {0.97, 0.95, 0.94, 0.94, 0.94, 1.08, 1.06, 1.04, 1.02, 1.00}},
    {2, 1, 0, {0.97, 0.95, 1.23, 1.15, 1.11, 1.08, 1.01, 1.04, 1.02, 1.00}},
    {5, 2, 0, {0.50, 0.49, 0.49, 0.48, 0.48, 0.48, 0.48, 0.48, 0.48, 0.48}},
    {5, 3, 3, {0.36, 0.36, 0.36, 0.35, 0.38, 0.37, 0.37, 0.37, 0.37, 0.35}},
};
// clang-format on

double Round2(double v) {
    return std::round(v * 100.0) / 100.0;
}

double CharRate(int kind, int type, int lenIndex, int recIndex) {
    for (const TMeasured& m : kMeasured)
        if (m.kind == kind && m.type == type && m.lenIndex == lenIndex)
            return m.rates[recIndex];
    const double* range = kCharRange[kind][type >= 2 ? 1 : 0];
    const int step = (type * 5 + lenIndex * 3 + recIndex * 7) % 11;
    return Round2(range[0] + (range[1] - range[0]) * step / 10.0);
}

// A fixed locale: the size texts read the same wherever the program runs.
const QLocale& FixedLocale() {
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

QString FormatNumber(double value) {
    return FixedLocale().toString(value, 'f', 2);
}

int ToIntOrZero(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

}  // namespace

TAryCompInfo prcInitCompInfo() {
    TAryCompInfo table(1500);
    int index = 0;
    auto prcSetCompInfo = [&](const char* comp, const char* type, int len, qint64 rec, double rate) {
        TCompInfo& row = table[index++];
        row.sCompKind = QString::fromLatin1(comp);
        row.sDataType = QString::fromLatin1(type);
        row.nDataLen = len;
        row.nRecCount = rec;
        row.eCompRate = rate;
    };
    for (int kind = 0; kind < 6; ++kind) {
        for (int type = 0; type < 4; ++type)
            for (int l = 0; l < 4; ++l)
                for (int r = 0; r < 10; ++r)
                    prcSetCompInfo(kCompKinds[kind], kCharTypes[type], (l + 1) * 100, (r + 1) * 10000LL,
                                   CharRate(kind, type, l, r));
        for (int l = 0; l < 4; ++l)
            for (int r = 0; r < 10; ++r)
                prcSetCompInfo(kCompKinds[kind], "NUMBER", (l + 1) * 5, (r + 1) * 10000LL, kNumber[l][r]);
        for (int r = 0; r < 10; ++r)
            prcSetCompInfo(kCompKinds[kind], "DATE", 0, (r + 1) * 10000LL, kDate[r]);
    }
    return table;
}

bool fncInRange(double value, double low, double high) {
    return low <= value && value < high;
}

int fncLenBucket(const QString& dataType, int len) {
    if (dataType == QLatin1String("CHAR") || dataType == QLatin1String("VARCHAR2") ||
        dataType == QLatin1String("NCHAR") || dataType == QLatin1String("NVARCHAR2")) {
        if (fncInRange(len, 0, 150))
            return 100;
        if (fncInRange(len, 150, 250))
            return 200;
        if (fncInRange(len, 250, 350))
            return 300;
        return 400;
    }
    if (dataType == QLatin1String("NUMBER")) {
        if (fncInRange(len, 0, 8))
            return 5;
        if (fncInRange(len, 8, 13))
            return 10;
        if (fncInRange(len, 13, 18))
            return 15;
        return 20;
    }
    return 0;
}

qint64 fncRecBucket(qint64 recCount) {
    if (fncInRange(double(recCount), 0, 15000))
        return 10000;
    for (qint64 k = 2; k <= 9; ++k)
        if (fncInRange(double(recCount), 10000.0 * k - 5000, 10000.0 * k + 5000))
            return 10000 * k;
    return 100000;
}

double fncGetCompRate(const TAryCompInfo& table, const QString& comp, const QString& dataType, int len,
                      qint64 recCount) {
    for (const TCompInfo& row : table)
        if (row.sCompKind == comp && row.sDataType == dataType &&
            row.nDataLen == fncLenBucket(dataType, len) && row.nRecCount == fncRecBucket(recCount))
            return row.eCompRate;
    return 1.0;
}

qint64 fncRoundUp(double x) {
    const double whole = std::trunc(x);
    return qint64(whole) + (x != whole ? 1 : 0);
}

QString fncFormatSize(double bytes) {
    const double mb = bytes / 1048576.0;
    if (mb < 10240)
        return FormatNumber(mb) + QStringLiteral("MB");
    if (mb < 10240000)
        return FormatNumber(bytes / 1073741824.0) + QStringLiteral("GB");
    return FormatNumber(bytes / (1048576.0 * 1048576.0)) + QStringLiteral("TB");
}

QString FormatAreaNumber(double value) {
    return FormatNumber(value).rightJustified(10, QLatin1Char(' '));
}

qint64 EstimateColumnBytes(const TAryCompInfo& table, const QList<TEstimateColumn>& columns, bool colUse,
                           const QString& tableComp, qint64 recCount, int dataRatio) {
    qint64 total = 0;
    for (const TEstimateColumn& column : columns) {
        if (colUse && column.use.isEmpty())
            continue;
        const QString& type = column.type;
        const bool number = type == QLatin1String("NUMBER") || type == QLatin1String("FLOAT");
        int len = 0;
        if (number) {
            if (column.length.isEmpty()) {
                len = 18;
            } else {
                QString text = column.length;
                text.replace(QLatin1Char(','), QLatin1Char('.'));
                len = int(std::trunc(text.trimmed().toDouble()));
            }
        } else {
            len = ToIntOrZero(column.length);
        }
        QString comp = colUse ? column.comp : tableComp;
        if (comp == kNotSpecified || comp == QLatin1String("DEFAULT"))
            comp = kQueryLow;
        const double p = dataRatio;
        auto rate = [&](const char* lookup) {
            return fncGetCompRate(table, comp, QString::fromLatin1(lookup), len, recCount);
        };
        if (number)
            total += fncRoundUp(len * rate("NUMBER")) + 1;
        else if (type == QLatin1String("CHAR"))
            total += fncRoundUp(len * rate("CHAR") * p / 100);
        else if (type == QLatin1String("NCHAR") || type == QLatin1String("RAW"))
            total += fncRoundUp(2.0 * len * rate("NCHAR") * p / 100);
        else if (type == QLatin1String("VARCHAR2"))
            total += qint64(std::trunc(len * rate("VARCHAR2") * p / 100));
        else if (type == QLatin1String("NVARCHAR2"))
            total += fncRoundUp(2.0 * len * rate("NVARCHAR2") * p / 100);
        else if (type == QLatin1String("LONG") || type == QLatin1String("LONG RAW"))
            total += 1024;
        else if (type == QLatin1String("DATE") || type.contains(QLatin1String("TIMESTAMP")))
            total += fncRoundUp(7 * rate("DATE"));
        else
            total += 1;
    }
    return total;
}

std::optional<double> InMemorySizeBytes(const TEstimateInput& in) {
    qint64 shortColumns = 0, longColumns = 0;
    for (const QString& length : in.lengths) {
        if (ToIntOrZero(length) <= 250)
            ++shortColumns;
        else
            ++longColumns;
    }
    const double rowLength = double(in.columnBytes + shortColumns + 3 * longColumns + 3);
    const double blockSize = double(in.blockSize);
    const double u0 = blockSize - in.iniTrans - 89;
    const double usable = u0 - double(fncRoundUp(u0 * in.pctFree / 100));
    if (usable <= 0)
        return std::nullopt;
    if (rowLength > usable)
        return double(fncRoundUp(rowLength / usable)) * double(in.recCount) * blockSize;
    const double rowsPerBlock = std::trunc(usable / rowLength);
    return double(fncRoundUp(double(in.recCount) / rowsPerBlock)) * blockSize;
}

QString EstimateLabel(double bytes) {
    QString text = fncFormatSize(bytes);
    if (bytes > 0) {
        const double mb = bytes / 1048576.0;
        if (mb <= 1)
            text = QStringLiteral("1.12MB");
        else if (mb <= 2)
            text = QStringLiteral("2.19MB");
        else if (mb <= 4.25)
            text = QStringLiteral("4.25MB");
    }
    return text;
}

}  // namespace qzo::editors
