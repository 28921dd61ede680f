#pragma once
// The values of one column in one generated row, by rule kind. Every draw comes
// from the program's generator (platform::random) in a fixed order, so a seeded
// run repeats value for value. Link and parent values need the open queries and
// are read by the row generator.

#include "tools/testdata/col_params.h"

#include "db/value.h"

#include <QString>

#include <vector>

namespace qzo::app {
struct TGetStrByte;
}

namespace qzo::tools {

// A generated number as it is bound: up to 15 significant digits, "." as the
// decimal point whatever the locale, no grouping, never an exponent.
QString GeneratedNumberText(double v);

// The size the prefix takes in a zero-filled sequence number: its bytes as the
// server counted them (the first entry of sizes with that text) for CHAR and
// VARCHAR2, its characters for NCHAR and NVARCHAR2, 0 for other types.
int PrefixSize(const TColParams& c, const std::vector<app::TGetStrByte>& sizes);

// stSeqNum: NumFrom + row * Marume, zero-filled to the column length and after
// the prefix as the rule says. prefixSize as PrefixSize gives it.
QString SeqNumValue(const TColParams& c, int row, int prefixSize);
// stSeqDate: the date of DateFrom plus row days, at midnight.
db::OraDateTime SeqDateValue(const TColParams& c, int row);
// stRandNum: a number in [NumFrom, NumTo), or by the column's precision when
// NumTo is 0, rounded to the rounding unit when there is one.
QString RandNumValue(const TColParams& c);
// stRandStr: a string of kind StrType. isSJIS: the database character set is a
// Shift-JIS one (full-width characters take two bytes, else three).
QString RandStrValue(const TColParams& c, bool isSJIS);
// stRandDate: a day in [DateFrom, DateTo) (DateFrom's day when both are the same
// day), with a random time of day for DateType 0, else at midnight.
db::OraDateTime RandDateValue(const TColParams& c);
// stIn: one line of Variable; "" (NULL) when there is none.
QString InValue(const TColParams& c);
// stTemplate: a line of Template1, TemplateSep and a line of Template2, cut to fit
// the column (see FitToColumn); "" (NULL) when both lists are empty.
QString TemplateValue(const TColParams& c, bool isSJIS);

// The value of a column whose kind needs no database: stSeqNum to stTemplate
// except stVar. Strings for every kind but the two date kinds, and but a random
// string for a binary column: the bytes of its text, cut to the column's size.
// The whole part of a number rule's value v as a value of interval column c:
// v years ("v-0") or v days ("v 0:0:0"), the SQL interval forms the server
// converts a text of into the column's type. A bare number, which the number
// rules give any other column, is no interval and fails every row.
QString IntervalText(const TColParams& c, double v);

db::Value ColumnValue(const TColParams& c, int row, int prefixSize, bool isSJIS);

// Value files of the template rule: "DATAGEN/" + name + ".txt" below the data
// folder, UTF-8, every line a value.
QString TemplateFilePath(const QString& name);
// Reads both value files of a column (those with a name). A file that cannot be
// read leaves its list as it was and the second file is not read; false then. A
// name that is not a plain file name is not read either.
bool ReadTemplateFiles(TColParams& c);

}  // namespace qzo::tools
