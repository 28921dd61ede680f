#pragma once
// The two outputs of the tool windows whose result is a grid: the clipboard
// (the question with its comma box, the separator, the report after) and the
// Excel workbook (the save dialog in ExcelDir, the name checks, the report and
// ExcelDir afterwards). The windows give the rows; writing the workbook itself
// is theirs, since each lays its sheet out its own way.

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace qzo::tools {

// Asked before each row (0-based); true ends the walk with the rows so far.
using TToolStop = std::function<bool(int row)>;

// The separator of a copy: asked when PasteDialog is on ("結果をクリップボードに
// コピーしますか？" with the comma box), else the stored choice; the choice is
// stored back in PasteColumn. False when the user declined.
bool AskToolPasteSeparator(bool& comma);

// The clipboard text of the rows: the cells of a row joined by a comma or a TAB,
// every line ended by CR LF. A cell holding the separator, a double quote or a
// line break is quoted (inner quotes doubled), so a source line with commas and
// TABs stays one cell.
QString ToolCopyText(const QList<QStringList>& rows, bool comma, const TToolStop& stop = {});

// Puts the text on the clipboard and reports it ("クリップボードに出力しました。"
// as a message or the status text, by PasteCompDialog).
void FinishToolPaste(const QString& text);

// The status text of a walk over count rows, also the Esc check: true when the
// walk is to stop. escape is the Esc poll (IsEscapePressed unless a test gives
// its own).
TToolStop ToolProgress(int count, std::function<bool()> escape);

// The save dialog "名前を付けて保存" in ExcelDir proposing the first free
// ExcelDir + base + ExcelExt. The chosen name keeps a known extension, else gets
// ExcelExt; a name that is blank without its extension is refused with
// "ファイル名を入力して下さい。". Empty when cancelled or refused.
QString AskToolExcelFile(QWidget* parent, const QString& base);

// The first free name for ExcelDir + base + the lower-cased ExcelExt.
QString ProposeToolExcelFile(const QString& dir, const QString& base, const QString& ext);

// After a workbook was written: the message (information) and ExcelDir set to
// the file's folder.
void ToolExcelDone(const QString& file, const QString& message);
// A workbook that could not be written: the warning naming the file and why;
// nothing was saved, an old file of that name is still there.
void ToolExcelFailed(const QString& file, const QString& reason);

}  // namespace qzo::tools
