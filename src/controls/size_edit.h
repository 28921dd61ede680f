#pragma once
// A byte size shown as a number in a numeric edit and a unit ("TB", "GB", "MB",
// "KB", "B") in a combo box beside it, as the storage, tablespace, scheduler and
// in-memory settings show their sizes. The arithmetic lives in app/size_text.h;
// these put it on the controls.

#include <QString>

namespace qzo::controls {

class TqzComboBox;
class TqzNumEdit;

// Shows a decimal byte count: blank text empties the edit and leaves the unit
// box without a selection; otherwise the largest unit of the box's items that
// divides the count is selected and the edit shows the count in it ("B" and the
// plain count when none does).
void SetSizeEdit(const QString& text, TqzNumEdit* edit, TqzComboBox* unitBox);

// The byte count shown by the pair, in resultUnit (0 bytes, 1 KB, 2 MB, 3 GB,
// 4 TB; any other gives 0). A blank edit gives 0; no unit selected counts as
// bytes.
qint64 GetSizeEditValue(const TqzNumEdit* edit, const TqzComboBox* unitBox, int resultUnit);

}  // namespace qzo::controls
