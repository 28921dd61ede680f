#pragma once
// The estimate of how much room a table takes in the In-Memory column store:
// a per-row byte estimate from the column list, a table of compression ratios
// measured per compression kind, data type, length and row count, and the size
// texts of the in-memory frame. Pure functions: the frame gathers the inputs.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace qzo::editors {

struct TCompInfo {
    QString sCompKind;
    QString sDataType;
    int nDataLen = 0;
    qint64 nRecCount = 0;
    double eCompRate = 0;
};
using TAryCompInfo = QVector<TCompInfo>;

// The ratio table: 1500 rows, the first 1260 filled (six compression kinds of
// 210 rows: CHAR, VARCHAR2, NCHAR, NVARCHAR2 at 100..400, NUMBER at 5..20, DATE
// at 0, each at the row counts 10000..100000); the rest empty.
TAryCompInfo prcInitCompInfo();

// Low <= value < high.
bool fncInRange(double value, double low, double high);
// The length bucket of a lookup type (100..400, 5..20, 0 for DATE).
int fncLenBucket(const QString& dataType, int len);
// The row-count bucket: 10000 .. 100000.
qint64 fncRecBucket(qint64 recCount);
// The ratio of the first matching row; 1.0 when none matches.
double fncGetCompRate(const TAryCompInfo& table, const QString& comp, const QString& dataType, int len,
                      qint64 recCount);
// The integer part, plus 1 when there is a fractional part.
qint64 fncRoundUp(double x);
// "#,##0.00" of the size in MB, GB (from 10240 MB) or TB (from 10240000 MB), in a
// fixed locale.
QString fncFormatSize(double bytes);
// "%10.2n" of a value: two decimals, thousands separators, right-aligned in ten.
QString FormatAreaNumber(double value);

// One row of the column grid as the estimate reads it.
struct TEstimateColumn {
    QString use;     // "1" or empty
    QString comp;    // the column's compression
    QString type;    // data type text
    QString length;  // length text ("10,2" for NUMBER(10,2))
};

// The byte estimate of one row. With column settings on only used columns count
// and each its own compression, otherwise every column at the table's compression;
// kNotSpecified and "DEFAULT" count as FOR QUERY LOW.
qint64 EstimateColumnBytes(const TAryCompInfo& table, const QList<TEstimateColumn>& columns, bool colUse,
                           const QString& tableComp, qint64 recCount, int dataRatio);

struct TEstimateInput {
    qint64 blockSize = 8192;
    qint64 columnBytes = 0;
    qint64 recCount = 0;
    int pctFree = 0;
    int iniTrans = 0;
    QStringList lengths;  // the length text of every grid row, used or not
};

// The estimated size in bytes; nothing when a block leaves no usable room
// (PCTFREE and INITRANS take the whole block).
std::optional<double> InMemorySizeBytes(const TEstimateInput& in);
// The label text of an estimate: the formatted size, with the three small sizes
// shown as 1.12MB, 2.19MB and 4.25MB.
QString EstimateLabel(double bytes);

}  // namespace qzo::editors
