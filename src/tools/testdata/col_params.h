#pragma once
// The test-data generator's rule per column: the rule kinds, the rule record and
// the character sets the random strings are drawn from. Shared by the value
// generation, the runs, the settings file and the rule editor.

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace qzo::tools {

// The rule kinds, in the order of their stored numbers.
enum TSetType : quint8 {
    stNone,      // column left out of the statement
    stSeqNum,    // NumFrom + row * Marume
    stSeqDate,   // date of DateFrom + row days
    stRandNum,   // random number
    stRandStr,   // random string of kind StrType
    stRandDate,  // random date, with or without time
    stIn,        // one line of Variable, drawn
    stVar,       // the fixed SQL text, written into the statement
    stTemplate,  // line of value file 1, separator, line of value file 2
    stLink,      // column of the current row of a link query
    stMaster,    // column of the current parent-table row
};
inline constexpr int kSetTypeCount = 11;

// The display names of the kinds, by ordinal, as source texts (SetTypeName
// gives the one of the interface's language).
extern const std::array<const char*, kSetTypeCount> SetTypeNames;
QString SetTypeName(TSetType kind);

// The random string kinds (StrType).
enum TStrType : int {
    strLetters,     // "英字のみ"
    strDigits,      // "数字のみ"
    strAlnum,       // "英数字"
    strFullWidth,   // "全角文字"
    strUrl,         // "URL"
    strMail,        // "メールアドレス"
    strTelephone,   // "電話番号"
    strPostalCode,  // "郵便番号"
};

// Date kinds (DateType).
enum TDateType : int { dtDateTime, dtDateOnly };

inline const QString LetterChars = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
inline const QString AlnumChars = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
// 71 one-character strings: full-width digits, thirty hiragana, thirty katakana
// and the ideographic space.
extern const std::array<QString, 71> FullWidthChars;
extern const std::array<QString, 6> DomainSuffixes;

// One column's facts and rule. The string lists are the record's own.
struct TColParams {
    QString ColumnName;
    QString DataType;  // DATA_TYPE, "VIRTUAL" for a virtual column
    int Length = 0;    // characters, NUMBER precision or DATA_LENGTH
    bool CharUsed = false;
    int Scale = 0;
    bool NotNull = false;
    QString Default;        // DATA_DEFAULT
    bool Identity = false;  // an identity column: the server fills it
    TSetType SetType = stNone;
    int NullPar = 0;  // percentage of NULL rows
    double NumFrom = 0;
    double NumTo = 0;
    double Marume = 0;  // increment (stSeqNum) or rounding unit (stRandNum)
    int StrType = 0;
    bool StrFull = false;  // zero fill (stSeqNum), full length (stRandStr)
    QString StrDigit;      // maximum characters as typed; empty = the column length
    QString StrPrefix;
    bool FlgPrefix = false;
    int DateType = dtDateTime;
    QDateTime DateFrom;
    QDateTime DateTo;
    QStringList Variable;  // stVar: the fixed text; stIn: the values
    QString TemplateName1;
    QStringList Template1;
    QString TemplateName2;
    QStringList Template2;
    QString TemplateSep;
    QString LinkOwner;
    QString LinkTable;
    QString LinkColumn;  // stLink: link-table column; stMaster: parent column
    int LinkQueryTabPos = 0;
    int LinkQueryColPos = 0;
};

// DATE or a TIMESTAMP type: the column takes date-time values and NULLs.
bool IsDateTimeType(const QString& dataType);
// NUMBER, FLOAT, BINARY_FLOAT or BINARY_DOUBLE.
bool IsNumberType(const QString& dataType);
// INTERVAL YEAR TO MONTH or INTERVAL DAY TO SECOND: the column takes interval
// texts, which the number rules give it (see IntervalText).
bool IsIntervalType(const QString& dataType);
// RAW, LONG RAW or BLOB: the server reads a text for such a column as
// hexadecimal digits.
bool IsBinaryType(const QString& dataType);

// Lines of a text as a string list takes them: split at CR LF, LF or CR; a line
// break at the very end starts no further line; empty lines inside are kept.
QStringList SplitLines(const QString& text);

}  // namespace qzo::tools
