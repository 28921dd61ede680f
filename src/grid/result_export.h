#pragma once
// The texts the result frame writes when it hands a whole result on: the copy to
// the clipboard (tab- or comma-separated, with an optional title line), the CSV
// file (its quoting rules, line ends and encodings) and the aggregate query over
// one column. Kept apart from the widgets so they can be checked directly.

#include "db/value.h"
#include "platform/text_file.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace qzo::grid {

// One visible field of a result as the writers see it.
struct ExportField {
    int field = 0;  // index in the data set
    QString title;  // the display name
    db::FieldType type = db::FieldType::Varchar2;
    bool timestampText = false;  // a table editor's TIMESTAMP column read as text
};

// The value text written for a field: LOBs and LONG are empty (their content is
// not part of an export), bytes as upper-case hexadecimal, NULL as empty text,
// anything else as its text.
QString ExportValueText(db::FieldType type, const db::Value& value);

// Reads the value of field `field` of record `record` (0-based).
using ExportValueFn = std::function<db::Value(int record, int field)>;

// The clipboard copy: the optional title line (CR LF in names becomes a blank),
// then one line per record, values separated by a comma or a tab, every line
// ended by CR LF. A value holding a tab, CR, LF or double quote gets its line
// breaks as LF and is quoted with inner quotes doubled; with the comma separator
// a comma also makes it quoted, so the columns stay where they are.
// `stop` is asked before each record; true ends the walk with what was gathered.
QString FormatResultCopy(const std::vector<ExportField>& fields, bool header, bool comma, int records,
                         const ExportValueFn& value, const std::function<bool(int record)>& stop = {});

// CSV quoting choices, in the option's numbering.
enum class CsvQuoting : int { Always = 0, Strings = 1, WhenNeeded = 2 };

// A value of a CSV record under the quoting choice.
QString CsvValue(const QString& text, CsvQuoting quoting, const ExportField& field);
// The title line without its line end: every name quoted, CR LF as a blank.
QString CsvTitleLine(const std::vector<ExportField>& fields);
// One record without its line end.
QString CsvRecordLine(const std::vector<ExportField>& fields, CsvQuoting quoting, int record,
                      const ExportValueFn& value);

struct CsvOptions {
    platform::TextEncoding encoding = platform::TextEncoding::Utf8;
    bool lf = false;  // LF line ends, else CR LF
    bool header = false;
    CsvQuoting quoting = CsvQuoting::Always;
};

struct CsvResult {
    bool ok = false;
    int written = 0;  // records in the file
    QString error;
};

// Writes the result into `path`: the text is encoded block by block (65,536
// records at a time, no byte-order mark) into a temporary file that replaces an
// existing file only when everything was written. `progress` is called for every
// 1,024th record; `stop` is asked before each record and ends the walk, keeping
// the records written so far.
CsvResult WriteCsvFile(const QString& path, const std::vector<ExportField>& fields, const CsvOptions& options,
                       int records, const ExportValueFn& value,
                       const std::function<bool(int record)>& stop = {},
                       const std::function<void(int record)>& progress = {});

// The aggregate query over one column of a statement: the statement's final ";"
// is dropped (with a comment after it), the column name goes through the
// name-quoting service, and the closing ")" stands on its own line.
QString AggregateSql(const QString& function, const QString& fieldName, const QString& statement);
// The message after the column title for COUNT, SUM, AVG, MAX and MIN.
QString AggregateLabel(const QString& function);
// The text shown: "title" followed by the label and the value (grouped for the
// counting functions).
QString AggregateMessage(const QString& function, const QString& title, const QString& value);

}  // namespace qzo::grid

namespace qzo::grid {

// Where and how a result goes into a workbook.
struct ExcelExportOptions {
    QString file;   // .xlsx
    QString sheet;  // empty: the active sheet
    QString form;   // template workbook; used when it exists
    int top = 0;    // start row, 0-based
    int left = 0;   // start column, 0-based (0 = A)
    int mode = 0;   // 0 a record per row, 1 a record per column
    bool header = false;
    bool asString = false;  // number columns formatted as text
};

// The column letters of the start-column list, "A" to "IV".
QStringList ExcelColumnLetters();

// Empty when the result fits the sheet from the start cell, else the message.
// Records count as columns in mode 1.
QString ExcelLimitError(int fields, int records, const ExcelExportOptions& options);

// Writes the result into a workbook through the spreadsheet model and saves it.
// Returns the records written; throws platform::excel::ExcelError. `notices`
// receives what the save reports of the values it had to change (texts longer
// than a cell holds are cut).
int WriteExcelFile(const std::vector<ExportField>& fields, int records, const ExportValueFn& value,
                   const ExcelExportOptions& options, const std::function<bool(int record)>& stop = {},
                   QStringList* notices = nullptr);

}  // namespace qzo::grid
