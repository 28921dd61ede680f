#pragma once
// Inside of the spreadsheet model: the package parts, the sheet cells and the
// style table. Only the excel/ sources include this.

#include "platform/excel/excel.h"

#include <QByteArray>
#include <QDomDocument>
#include <QHash>
#include <QMap>
#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace qzo::platform::excel::detail {

using Attrs = std::vector<std::pair<QString, QString>>;

// ---- text helpers (excel_text.cpp) ----

QString columnLetters(int column);  // 1 -> "A"
// "A1" / "$B$7" -> row, column; false when it is not a cell reference in range.
bool parseCellRef(QStringView ref, int* row, int* column);
QString cellRef(int row, int column);
// Appends a cell text (or formula) escaped for XML content: characters XML
// cannot hold (controls other than tab, LF, CR; lone surrogates; U+FFFE/FFFF)
// go as _xHHHH_, and a literal "_xHHHH_" keeps its underscore escaped so it
// reads back as written. CR goes as a character reference so it survives the
// parser's line-end normalisation.
void appendEscapedText(QByteArray& out, QStringView text);
// Appends an attribute value with the XML escapes only (the value is written
// as it was read).
void appendEscapedAttr(QByteArray& out, QStringView text);
// Undoes the _xHHHH_ escapes of a cell text.
QString unescapeCellText(const QString& text);
// Moves the relative references of a formula by rows and columns; a reference
// moved off the sheet becomes #REF!.
QString shiftFormula(const QString& formula, int rows, int columns);
// Renames the sheet in the sheet-qualified references of a formula; with an
// empty newName the references become #REF!.
QString renameSheetInFormula(const QString& formula, const QString& oldName, const QString& newName);
QString quoteSheetName(const QString& name);
// The document as XML text (UTF-8), attributes in a fixed order.
QByteArray domBytes(const QDomDocument& doc, bool declaration = true);
// Number text as it goes into the file (shortest form that reads back the same).
QByteArray numberText(double value);
// The same written into buf, without an array of its own; returns its length.
constexpr size_t kNumberTextRoom = 32;  // the longest shortest form of a double is 24
size_t numberText(double value, char (&buf)[kNumberTextRoom]);
// Excel's date serial of a date and time (days since 1899-12-30).
double dateSerial(const QDateTime& value);
QDateTime dateFromSerial(double serial);

// ---- package (excel_package.cpp) ----

struct Rel {
    QString id;
    QString type;
    QString target;
    bool external = false;
};

// The relationship type ends these share.
QString relTypeEnd(const QString& type);  // ".../worksheet" -> "worksheet"

struct Package {
    std::map<QString, QByteArray> parts;  // part name without leading "/" -> bytes
    QMap<QString, QString> defaults;      // extension (lower case) -> content type
    QMap<QString, QString> overrides;     // part name -> content type
    std::vector<QString> order;           // part names in the order they were read or added

    bool has(const QString& name) const { return parts.count(name) != 0; }
    void put(const QString& name, QByteArray data, const QString& contentType = {});
    QString contentType(const QString& name) const;
    static QString relsPartOf(const QString& part);  // "xl/workbook.xml" -> "xl/_rels/workbook.xml.rels"
    static QString resolve(const QString& sourcePart,
                           const QString& target);  // "" when it leaves the package
    std::vector<Rel> rels(const QString& part) const;
    void setRels(const QString& part, const std::vector<Rel>& rels);
    // A part name not yet taken: folder/stemN.ext from N = 1 on.
    QString freeName(const QString& folder, const QString& stem, const QString& ext) const;
};

// Reads the zip; ExcelError naming the file when it is no readable package.
Package readPackage(const QString& fileName);
// Builds the zip in memory (parts reachable from the package relationships only).
QByteArray zipPackage(const Package& package);

// ---- cells ----

enum class CellType : std::uint8_t { Blank, Number, Text, Bool, Error, Formula };

struct Cell {
    int col = 0;
    int style = 0;
    CellType type = CellType::Blank;
    int aux = -1;  // Text: rich-text entry of the workbook; Formula: extra <f> attributes of the sheet
    double number = 0;
    QString text;  // Text, Error; Formula: the formula without "="
};

struct Row {
    Attrs attrs;              // of <row> other than r and spans
    std::vector<Cell> cells;  // sorted by col
    Cell* find(int col);
    const Cell* find(int col) const;
    // The cell, created with the style given when missing.
    Cell& get(int col, int style);
    int customStyle() const;  // the row's own style (customFormat), -1 when none
    QString attr(const QString& name) const;
    void setAttr(const QString& name, const QString& value);
};

struct ColRange {
    int min = 1;
    int max = 1;
    Attrs attrs;  // width, customWidth, style, hidden, ...
    QString attr(const QString& name) const;
    void setAttr(const QString& name, const QString& value);
};

struct Rect {
    int top = 1, left = 1, bottom = 1, right = 1;
    bool contains(int r, int c) const { return r >= top && r <= bottom && c >= left && c <= right; }
    bool intersects(const Rect& o) const {
        return !(o.left > right || o.right < left || o.top > bottom || o.bottom < top);
    }
    bool inside(const Rect& o) const {
        return top >= o.top && bottom <= o.bottom && left >= o.left && right <= o.right;
    }
};

struct RawElement {
    QString name;  // local name
    QString xml;   // as it stood (empty for the parts generated on save)
};

struct WorkbookData;

struct SheetData {
    std::weak_ptr<WorkbookData> book;
    bool deleted = false;
    bool worksheet = true;  // false: a chart or dialog sheet, kept as it is
    QString name;
    Attrs entryAttrs;  // of <sheet> in the workbook other than name, sheetId, r:id
    int sheetId = 0;
    QString partName;

    QString rootTag;                   // the <worksheet ...> start tag as it stood
    std::vector<RawElement> elements;  // top-level children in document order
    std::vector<ColRange> cols;        // sorted, not overlapping
    std::map<int, Row> rows;
    std::vector<Rect> merges;
    std::vector<QString> formulaAttrs;  // extra attributes of <f> (array formulas)
    bool selectionSet = false;
    int selRow = 1, selCol = 1;
    double defaultColWidth = 0;  // file units, from sheetFormatPr

    std::shared_ptr<WorkbookData> lockBook() const;
    int styleForNewCell(const Row* row, int col) const;
    int columnStyle(int col) const;  // of the <col> range covering it, 0 when none
    const ColRange* colRange(int col) const;
    // Splits the <col> ranges so that [first, last] is covered by ranges lying
    // completely inside it (creating ranges for gaps); returns their indexes.
    std::vector<size_t> isolateColumns(int first, int last);
    Rect usedRect(bool* empty) const;
};

// The style table: cellXfs and numFmts of styles.xml, which otherwise goes back
// as it came.
struct Styles {
    QDomDocument doc;
    bool changed = false;
    std::vector<int> xfNumFmt;  // numFmtId per cellXfs entry
    QMap<int, QString> customFormats;
    QHash<quint64, int> derived;      // (xf << 32 | numFmtId) -> xf
    std::vector<signed char> dateXf;  // cache: -1 unknown

    void load(const QByteArray& xml, const QString& fileName);
    QString formatCode(int xf) const;
    int numFmtOf(int xf) const;
    bool isDate(int xf);
    bool isText(int xf) const { return numFmtOf(xf) == 49; }
    // The style like xf but with the number format given (added when new).
    int withFormat(int xf, const QString& code);
    int withFormatId(int xf, int numFmtId);
};

struct WorkbookData {
    AppData* app = nullptr;  // only used while open: quitting closes every workbook first
    bool closed = false;
    QString name;      // "Book1" or the file name
    QString fullName;  // the path once opened or saved
    Package pkg;
    QString workbookPart;  // "xl/workbook.xml"
    QDomDocument workbookXml;
    std::vector<std::shared_ptr<SheetData>> sheets;
    int active = 0;  // index into sheets
    Styles styles;
    QString stylesPart;
    std::vector<QString> richText;   // <si> inner XML of formatted template texts
    std::vector<QString> richPlain;  // the plain text of each
    // Defined names local to a sheet (print area, print titles), by sheet.
    std::vector<std::pair<QDomElement, std::weak_ptr<SheetData>>> localNames;
    int cutTexts = 0;
    QString firstCut;  // "Sheet1!B2"

    void checkOpen() const;
    int sheetIndex(const SheetData* sheet) const;
    QString uniqueSheetName(const QString& base) const;  // "base (2)", ...
    bool nameTaken(const QString& name, const SheetData* except) const;
    void renameInFormulas(const QString& oldName, const QString& newName);
    void noteCut(const SheetData& sheet, int row, int col);
    QStringList save(const QString& fileName);
};

struct AppData {
    bool quit = false;
    int sheetsInNewWorkbook = 1;
    bool displayAlerts = true;
    int automationSecurity = 1;
    int bookCounter = 0;
    std::vector<std::shared_ptr<WorkbookData>> books;
    std::shared_ptr<WorkbookData> activeBook;
    void checkRunning() const;
};

// Loading (excel_package.cpp)
std::shared_ptr<WorkbookData> newWorkbook(int sheets, const QString& name);
std::shared_ptr<WorkbookData> loadWorkbook(const QString& fileName);
QByteArray blankSheetXml();
// The shared-string table as read: the text of each item, and for formatted
// items their entry in the workbook's rich texts (-1 for plain ones).
struct SharedStrings {
    std::vector<QString> text;
    std::vector<int> rich;
};

// The shared-string table as it is written: each distinct text once.
struct SharedStringsOut {
    QHash<int, int> rich;  // rich-text entry -> item
    std::vector<QString> items;
    std::vector<bool> isRich;
    qint64 uses = 0;  // the cells that name an item (count of the table)
    // The item of the text (of the rich-text entry when richEntry >= 0), added
    // when new; *found tells whether it was there before.
    int add(const QString& text, int richEntry, const WorkbookData& book, bool* found);

private:
    // The plain texts' index: open addressing over one flat array, each slot
    // the text's hash (high half) and its item number plus one (low half, 0
    // when free). A sheet of a million distinct texts outgrows every cache, so
    // a look-up reads one slot and compares a text only when the hashes agree.
    std::vector<quint64> m_slots;
    size_t m_used = 0;
    int findOrAddPlain(const QString& text, bool* found);
};

// Which text cells of a sheet name a shared item and which hold their text
// inline. Texts are shared while they repeat; a column whose texts rarely do
// writes them into its cells instead: looking up millions of distinct texts in a
// table that outgrows every cache costs more than the few repeats save, and the
// file is no larger for it. Each column is judged by windows of look-ups; one
// writing inline looks again now and then in case its texts began to repeat.
class TextColumns {
public:
    static constexpr int kWindow = 1024;      // look-ups judged together
    static constexpr int kPlainWindows = 16;  // windows written inline before looking again
    // Whether the column's next text is looked up in the shared table.
    bool shares(int col);
    // The outcome of that look-up.
    void looked(int col, bool found);

private:
    struct Column {
        int left = kWindow;  // texts until the window ends (looked up, or inline)
        int found = 0;
        bool plain = false;
    };
    Column& column(int col);
    std::vector<Column> m_columns;  // by column number
    Column m_outside;               // a column past the sheet's last (not kept)
};

void parseSheet(SheetData& sheet, WorkbookData& book, const QByteArray& xml, const SharedStrings& sst);
QByteArray writeSheet(const SheetData& sheet, WorkbookData& book, SharedStringsOut& sst);
// Appends <t>text</t>, escaped, with xml:space="preserve" when blanks at its
// ends or line breaks would otherwise be dropped by a reader.
void appendTextElement(QByteArray& out, const QString& text);

}  // namespace qzo::platform::excel::detail
