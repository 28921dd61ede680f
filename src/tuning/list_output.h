#pragma once
// The two outputs of the trace tools' result lists (SQL catch, the table access
// matrix): the whole list into a new workbook, or onto the clipboard. The window
// gives its list view and the stem of the proposed file name.

#include "admin/list_output.h"

#include <QString>

#include <functional>

class QWidget;

namespace qzo::controls {
class TqzListView;
}

namespace qzo::tuning {

// Every item of the list in list order: the column captions and, per item, the
// caption followed by the sub-items.
admin::TListRows TraceListRows(const controls::TqzListView* list);

// The clipboard text: no title line; per item the caption, then each sub-item
// after the separator (a comma or a TAB) with its line breaks as blanks, every
// line ended by CR LF. A cell holding the separator or a quote is quoted, so
// an SQL text with commas stays one cell. stop is asked before each item.
QString TraceListCopyText(const admin::TListRows& rows, bool comma, const admin::TRowStop& stop = {});

// The first free name of dir + stem + the lower-cased extension.
QString ProposeTraceListExcelName(const QString& dir, const QString& stem, const QString& ext);

// "Excel出力": the save dialog "名前を付けて保存" in ExcelDir proposing stem +
// ExcelExt, then a new workbook with the captions in row 1 and one row per item
// as text cells; "ファイルに出力しました。" after, or the warning naming the file
// and why it could not be written.
void OutputListExcel(QWidget* parent, const controls::TqzListView* list, const QString& stem);

// "クリップボード出力": the question with the comma box when PasteDialog is on
// (the choice stored in PasteColumn), the copy with the progress in the status
// bar, stopped by Esc with what was gathered, and the report. escapePressed
// replaces the Esc poll (tests).
void OutputListClipboard(const controls::TqzListView* list, std::function<bool()> escapePressed = {});

}  // namespace qzo::tuning
