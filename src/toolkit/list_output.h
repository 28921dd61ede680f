#pragma once
// The outputs of a window's list or grid: its rows as texts, the copy to the
// clipboard (the question, the text, the report) and the Excel workbook (the
// save dialog with its proposal, the name checks, the writing, the report).

#include "controls/list_view.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTreeWidgetItem>

#include <functional>

class QWidget;

namespace qzo::toolkit {

// A row of a filled list: made whole from its cells, and without alignments of
// its own, as each cell shows its column's (the header's). Lists of a million
// rows then hold one block of texts per row and no per-cell alignment values.
using TListItem = qzo::controls::TqzListItem;

// Column captions and, per row, the caption followed by the sub-item texts.
struct TListRows {
    QStringList titles;
    QList<QStringList> rows;
};

// The rows of the items given, in that order.
TListRows ListRows(const qzo::controls::TqzListView* list, const QList<QTreeWidgetItem*>& items);
// Every item of the list in list order.
TListRows AllListRows(const qzo::controls::TqzListView* list);
// Rows without titles: as many blank titles as the longest row has cells.
TListRows UntitledRows(const QList<QStringList>& rows);

// Asked before each row (0-based); true ends the walk with the rows so far.
using TRowStop = std::function<bool(int row)>;

// How a copy writes the line breaks of a cell.
enum class TCellLines {
    Kept,             // kept; the cell is quoted
    BlankAfterFirst,  // CR LF as a blank except in the first column
    Blank,            // TAB, CR LF, CR and LF each as a blank in every column
};

// One line of a cell: TAB, CR LF, CR and LF each become one blank.
QString OneLineCell(QString text);

// The clipboard text: the optional title line, then one CR-LF-ended line per row,
// the values separated by a comma or a tab, the line breaks as lines says. A
// value holding the separator, a quote or a line break is quoted so the columns
// stay where they are.
QString ListCopyText(const TListRows& rows, bool header, bool comma, const TRowStop& stop = {},
                     TCellLines lines = TCellLines::Kept);

// The separator of a copy: asked when PasteDialog is on ("結果をクリップボードに
// コピーしますか？" with the comma box), else the stored choice; the choice is
// stored back in PasteColumn. False when the user declined.
bool AskCommaSeparator(bool& comma);

// The stop of a walk over count rows: the status text at most every 100 ms, and
// true when escape (IsEscapePressed unless a test gives its own) says stop; Esc
// is looked at with every row.
TRowStop RowProgress(int count, std::function<bool()> escape = {});

// The first free name for dir + stem + the lower-cased extension.
QString ProposeListFile(const QString& dir, const QString& stem, const QString& ext);
// ExcelDir + prefix + "YYYYMMDD" + the lower-cased extension, made unique.
QString ProposeExcelName(const QString& dir, const QString& prefix, const QDate& today, const QString& ext);
// The chosen name kept when its extension is a known one, else with the lower-
// cased extension appended; empty when the name without folder and extension
// is blank.
QString CompleteExcelName(const QString& chosen, const QString& ext);

// The Excel file of an output.
struct TExcelFileAsk {
    QString folder;    // where the dialog starts
    QString proposal;  // the name selected (its file name is what counts)
    QString ext;       // appended to a name without a known extension
    QString objectName = QStringLiteral("dlgSave");
    bool macroFilter = false;  // also offers "Excel ファイル マクロ有効(*.xlsm)"
};
// The save dialog "名前を付けて保存" with the Excel filter for ext and "すべての
// ファイル(*.*)", the chosen name completed as CompleteExcelName does; a blank
// name is refused with "ファイル名を入力して下さい。". Empty when cancelled or
// refused.
QString AskExcelFile(QWidget* parent, const TExcelFileAsk& ask);

// Writes the titles and rows into a new workbook from A1 and saves it under
// file (an old file is replaced only once the new one is complete). Line breaks
// stay in the first column and become blanks in the others. Throws
// platform::excel::ExcelError.
void WriteListWorkbook(const TListRows& rows, const QString& file, const TRowStop& stop = {});

// A file that could not be written: the warning naming the file and why;
// nothing was saved, an old file of that name is still there.
void ReportFileFailed(const QString& file, const QString& reason);

// Runs write(file) under the wait cursor. A workbook that could not be written
// is reported (false); the default status text comes back either way.
bool WriteWorkbookReported(const QString& file, const std::function<void()>& write);

// The save dialog (AskExcelFile with the ExcelExt of the options, starting in
// startFolder, proposing proposal), then the workbook of the rows rowsOf gives,
// with the stop progress makes for their count; "ファイルに出力しました。" after,
// or the warning naming the file and why it could not be written.
void SaveListWorkbookAs(QWidget* parent, const std::function<TListRows()>& rowsOf, const QString& proposal,
                        const QString& startFolder, const std::function<TRowStop(int count)>& progress = {});

// "Excel出力" of a whole list: the save dialog in ExcelDir proposing stem +
// ExcelExt, then as SaveListWorkbookAs. Nothing for an empty list.
void OutputListExcel(QWidget* parent, const qzo::controls::TqzListView* list, const QString& stem);

// "クリップボード出力" of a whole list: the question (AskCommaSeparator), the
// copy without title line with the line breaks blanked after the first column
// and the progress in the status bar, stopped by Esc with what was gathered,
// and the report. escapePressed replaces the Esc poll (tests). Nothing for an
// empty list.
void OutputListClipboard(const qzo::controls::TqzListView* list, std::function<bool()> escapePressed = {});

}  // namespace qzo::toolkit
