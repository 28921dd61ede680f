#pragma once
// The outputs of an administration list: the copy to the clipboard and the Excel
// workbook, over the texts of the rows to write.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTreeWidgetItem>

#include <functional>

class QWidget;

namespace qzo::controls {
class TqzListView;
}

namespace qzo::admin {

// A row of a filled list: made whole from its cells, and without alignments of
// its own, as each cell shows its column's (the header's) alignment. Lists of
// a million rows then hold no per-cell alignment values.
class TListItem : public QTreeWidgetItem {
public:
    explicit TListItem(const QStringList& cells);
    QVariant data(int column, int role) const override;
};

// Column captions and, per row, the caption followed by the sub-item texts.
struct TListRows {
    QStringList titles;
    QList<QStringList> rows;
};

TListRows ListRows(const qzo::controls::TqzListView* list, const QList<QTreeWidgetItem*>& items);

// Asked before each row (0-based); true ends the walk with the rows so far.
using TRowStop = std::function<bool(int row)>;

// The clipboard text: the optional title line, then one CR-LF-ended line per row,
// the values separated by a comma or a tab. A value holding the separator, a
// quote or a line break is quoted so the columns stay where they are.
QString ListCopyText(const TListRows& rows, bool header, bool comma, const TRowStop& stop = {});

// ExcelDir + prefix + "YYYYMMDD" + the lower-cased extension, made unique.
QString ProposeExcelName(const QString& dir, const QString& prefix, const QDate& today, const QString& ext);
// The chosen name kept when its extension is a known one, else with the lower-
// cased extension appended; empty when the name without folder and extension
// is blank.
QString CompleteExcelName(const QString& chosen, const QString& ext);

// Writes the titles and rows into a new workbook from A1 and saves it under
// file (an old file is replaced only once the new one is complete). Line breaks
// stay in the first column and become blanks in the others. Throws
// platform::excel::ExcelError.
void WriteListWorkbook(const TListRows& rows, const QString& file, const TRowStop& stop = {});

// The save dialog "名前を付けて保存" (starting in startFolder, the proposal
// selected, the ExcelExt filter), the name completed as CompleteExcelName does
// ("ファイル名を入力して下さい。" for a blank one), then the workbook of the rows
// rowsOf gives, with the stop progress makes for their count;
// "ファイルに出力しました。" after, or a warning naming the file and why it could
// not be written.
void SaveListWorkbookAs(QWidget* parent, const std::function<TListRows()>& rowsOf, const QString& proposal,
                        const QString& startFolder, const std::function<TRowStop(int count)>& progress = {});

}  // namespace qzo::admin
