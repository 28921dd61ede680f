#pragma once
// The spreadsheet object model the report writers drive: an application with its
// workbooks, their worksheets, and cells and ranges. There is no spreadsheet
// program behind it; a workbook is the .xlsx package itself (a zip of XML parts),
// read and written here, so that everything a template carries and the model does
// not touch (styles, fixed texts, merged cells, widths, print settings, formulas,
// drawings, macros of an .xlsm) goes back out as it came in.
//
// A report writer's typical run:
//
//     Application excel;                       // "starting" it; Quit() or the destructor releases it
//     excel.SetSheetsInNewWorkbook(1);
//     Workbook book = QFileInfo::exists(form) ? excel.WorkBooks().Open(form) : excel.WorkBooks().Add();
//     Worksheet sheet = book.ActiveSheet();
//     sheet.Range(sheet.Cells(top, 1), sheet.Cells(bottom, columns)).SetValues(block);
//     sheet.Range("A1").Activate();
//     book.SaveAs(fileName);                   // replaces an existing file only when complete
//     excel.Quit();
//
// Workbooks, worksheets and ranges are handles: copies refer to the same object,
// and a handle to a sheet that was deleted, a workbook that was closed or an
// application that quit throws ExcelError when used. Every failure throws
// ExcelError with a message for the user; a file it concerns is named in it.

#include "platform/application.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

namespace qzo::platform::excel {

namespace detail {
struct AppData;
struct WorkbookData;
struct SheetData;
}  // namespace detail

class ExcelError : public qzo::platform::Exception {
public:
    using Exception::Exception;
};

// The sheet's limits.
constexpr int kMaxRows = 1048576;
constexpr int kMaxColumns = 16384;
// Longest text a cell holds; longer texts are cut and the save reports it.
constexpr int kMaxCellText = 32767;

// A rectangular block of values, rows by columns, for one assignment to a range.
// Values: an invalid or null QVariant or an empty string is an empty cell;
// strings are text, never formulas (a leading apostrophe only marks text, as the
// spreadsheet program reads it, and is not kept, unless the block holds literal
// text); bool; any number (NaN and infinities go as their text); QDate,
// QDateTime, QTime (a date format is given to cells that have none).
class ValueBlock {
public:
    ValueBlock() = default;
    ValueBlock(int rows, int columns)
        : m_rows(rows), m_columns(columns), m_values(size_t(rows) * size_t(columns)) {}
    int rows() const { return m_rows; }
    int columns() const { return m_columns; }
    // Literal text: every string goes in exactly as it stands, a leading
    // apostrophe included (data read from a database, where the apostrophe is
    // part of the value and marks nothing).
    bool literalText() const { return m_literal; }
    void setLiteralText(bool on) { m_literal = on; }
    // 0-based
    QVariant& at(int row, int column) { return m_values[size_t(row) * size_t(m_columns) + size_t(column)]; }
    const QVariant& at(int row, int column) const {
        return m_values[size_t(row) * size_t(m_columns) + size_t(column)];
    }

private:
    int m_rows = 0;
    int m_columns = 0;
    bool m_literal = false;
    std::vector<QVariant> m_values;
};

class Worksheet;

// A rectangle of cells of one sheet (a cell, a block, whole columns or rows).
class Range {
public:
    int Row() const { return m_top; }  // 1-based
    int Column() const { return m_left; }
    int RowsCount() const { return m_bottom - m_top + 1; }
    int ColumnsCount() const { return m_right - m_left + 1; }
    QString Address() const;  // "A1" or "A1:C3"
    Worksheet Parent() const;

    // The value of the top-left cell: QString, double, bool, QDateTime (cells
    // with a date format), or an invalid QVariant when empty. An error value
    // (#REF! ...) comes back as its text.
    QVariant Value() const;
    // Every cell of the range gets the value (see ValueBlock for the kinds).
    void SetValue(const QVariant& value);
    // The block goes in from the top-left cell; cells of the range beyond the
    // block are emptied, values beyond the range are not written.
    void SetValues(const ValueBlock& block);
    // "=..." for a formula cell (the template's), else the value as text.
    QString Formula() const;
    bool HasFormula() const;

    QString NumberFormat() const;  // of the top-left cell
    void SetNumberFormat(const QString& format);
    double ColumnWidth() const;  // in characters, of the first column
    void SetColumnWidth(double width);
    // The merged area the top-left cell belongs to (the cell itself when none).
    Range MergeArea() const;

    void Activate();  // makes the top-left cell the sheet's selected cell
    void Select() { Activate(); }

    // Copies the cells of this range (values, formulas with their relative
    // references moved, formats, merged areas) to the range starting at the
    // destination's top-left cell, which it replaces completely.
    void Copy(const Range& destination) const;

    // Writes tab-separated text at the top-left cell, as pasting it would:
    // records end at CR LF, LF or CR, a field in double quotes may hold tabs,
    // line breaks and doubled quotes. A field that reads as a number (or a date
    // "yyyy/mm/dd [hh:mm[:ss]]") becomes one unless its cell is formatted as text
    // ("@"); everything else is text. No clipboard is involved.
    void PasteSpecial(const QString& tabSeparatedText);

private:
    friend class Worksheet;
    Range(std::shared_ptr<detail::SheetData> sheet, int top, int left, int bottom, int right)
        : m_sheet(std::move(sheet)), m_top(top), m_left(left), m_bottom(bottom), m_right(right) {}
    std::shared_ptr<detail::SheetData> m_sheet;
    int m_top = 1, m_left = 1, m_bottom = 1, m_right = 1;
};

class Workbook;

class Worksheet {
public:
    Worksheet() = default;
    bool IsValid() const { return m_sheet != nullptr; }

    QString Name() const;
    // Refused (ExcelError): empty, longer than 31 characters, any of : \ / ? * [ ]
    // or a control character, a leading or trailing apostrophe, or the name of
    // another sheet of the workbook compared case-insensitively. Formulas and
    // print areas that refer to the sheet follow the new name.
    void SetName(const QString& name);
    int Index() const;  // 1-based position among the workbook's sheets
    Workbook Parent() const;

    void Activate();
    // Refused for the workbook's last visible sheet.
    void Delete();
    // A copy of this sheet placed before `before` (same workbook), named
    // "<name> (2)" and made the active sheet.
    Worksheet Copy(const Worksheet& before);

    excel::Range Cells(int row, int column) const;
    excel::Range Range(const QString& address) const;  // "A1", "B2:D9", "$A$1"
    excel::Range Range(const excel::Range& from, const excel::Range& to) const;
    excel::Range Columns(int column) const;
    excel::Range Rows(int row) const;
    // The used area ("A1" for an empty sheet).
    excel::Range UsedRange() const;

    bool operator==(const Worksheet& other) const { return m_sheet == other.m_sheet; }

private:
    friend class Workbook;
    friend class Worksheets;
    friend class excel::Range;
    explicit Worksheet(std::shared_ptr<detail::SheetData> sheet) : m_sheet(std::move(sheet)) {}
    std::shared_ptr<detail::SheetData> m_sheet;
};

class Worksheets {
public:
    int Count() const;
    Worksheet Item(int index) const;            // 1-based
    Worksheet Item(const QString& name) const;  // case-insensitive; ExcelError when missing
    Worksheet operator[](int index) const { return Item(index); }
    Worksheet operator[](const QString& name) const { return Item(name); }
    // A new empty sheet "SheetN" before the active sheet; it becomes active.
    Worksheet Add();

private:
    friend class Workbook;
    explicit Worksheets(std::shared_ptr<detail::WorkbookData> book) : m_book(std::move(book)) {}
    std::shared_ptr<detail::WorkbookData> m_book;
};

class Workbook {
public:
    Workbook() = default;
    bool IsValid() const { return m_book != nullptr; }

    QString Name() const;      // file name, or "Book1" before the first save
    QString FullName() const;  // path, or the name before the first save
    Worksheets WorkSheets() const;
    Worksheet ActiveSheet() const;

    // Writes the workbook in the format its extension names: ".xlsx", or ".xlsm"
    // (a macro project the workbook came with goes along untouched; saved as
    // .xlsx it is left out). Any other extension, ".xls" included, is refused.
    // The file is written to a temporary file in the target folder and renamed
    // over the target only when every byte was written, so a failure leaves an
    // existing file as it was. Returns notices for the user (texts that had to
    // be cut); an empty list when there is nothing to say.
    QStringList SaveAs(const QString& fileName);
    // Closes the workbook; with saveChanges it is first saved under FullName.
    void Close(bool saveChanges = false);

    bool operator==(const Workbook& other) const { return m_book == other.m_book; }

private:
    friend class Workbooks;
    friend class Worksheet;
    friend class Application;
    explicit Workbook(std::shared_ptr<detail::WorkbookData> book) : m_book(std::move(book)) {}
    std::shared_ptr<detail::WorkbookData> m_book;
};

class Workbooks {
public:
    int Count() const;
    Workbook Item(int index) const;  // 1-based
    // A new workbook with SheetsInNewWorkbook empty sheets; it becomes active.
    Workbook Add();
    // Opens an .xlsx or .xlsm package (a template); it becomes active. An .xls
    // file, a file that is not a zip, or a damaged package is refused with a
    // message naming the file.
    Workbook Open(const QString& fileName);

private:
    friend class Application;
    explicit Workbooks(std::shared_ptr<detail::AppData> app) : m_app(std::move(app)) {}
    std::shared_ptr<detail::AppData> m_app;
};

// Stands where the program would start the spreadsheet program. Nothing runs
// outside this process: Quit only releases the model (workbooks left open are
// dropped unsaved).
class Application {
public:
    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    Workbooks WorkBooks();
    Workbook ActiveWorkbook() const;  // ExcelError when no workbook is open

    int SheetsInNewWorkbook() const;
    void SetSheetsInNewWorkbook(int count);  // 1 to 255
    // Accepted and remembered; they change nothing here (there are no prompts
    // and no macros run).
    bool DisplayAlerts() const;
    void SetDisplayAlerts(bool on);
    int AutomationSecurity() const;
    void SetAutomationSecurity(int level);
    void Quit();
    bool HasQuit() const;

private:
    std::shared_ptr<detail::AppData> m_app;
};

// Splits tab-separated text as PasteSpecial reads it (exposed for tests).
std::vector<QStringList> ParseTabSeparated(const QString& text);

}  // namespace qzo::platform::excel
