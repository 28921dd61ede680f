#pragma once
// Byte sizes shown as a number and a unit ("TB", "GB", "MB", "KB", "B"; powers of
// 1024), and the length part of a column's data type as the data dictionary
// describes it.

#include <QString>
#include <QStringList>
#include <QVariant>

namespace qzo::app {

// Bytes of a unit text ("TB" .. "KB"); 1 for "B", "" and anything else.
qint64 SizeUnitBytes(const QString& unit);

// What a size edit and its unit box show for a byte count.
struct SizeEditText {
    QString value;  // the edit's text
    QString unit;   // the unit to select; "" selects nothing
};

// A decimal byte count as edit text and unit: "" and no unit for a blank text;
// else the largest of TB, GB, MB, KB that divides the count and is one of units,
// or the count itself with "B".
SizeEditText SizeToEditText(const QString& text, const QStringList& units);

// The byte count of an edit's text in a unit, expressed in resultUnit (0 bytes,
// 1 KB, 2 MB, 3 GB, 4 TB; any other gives 0). Blank or non-numeric text counts 0,
// no unit counts as bytes; a result beyond the 64-bit range is held at its limit.
qint64 SizeEditValue(const QString& editText, const QString& unit, int resultUnit);

// The text between the parentheses of a column's data type, from DATA_TYPE,
// DATA_LENGTH, DATA_PRECISION, DATA_SCALE, CHAR_LENGTH, CHAR_USED of the column
// row and the session's NLS_LENGTH_SEMANTICS. Null fields are null variants.
QString GetColumnLengthText(const QString& dataType, const QVariant& dataLength,
                            const QVariant& dataPrecision, const QVariant& dataScale,
                            const QVariant& charLength, const QString& charUsed,
                            const QString& lengthSemantics);

}  // namespace qzo::app
