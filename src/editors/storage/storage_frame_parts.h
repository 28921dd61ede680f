#pragma once
// What the files of the storage frame share and nobody else needs: the fixed
// lists, the control makers, the grid row helpers and the bundle of one block
// of segment values (the frame's own and the overflow group's).

#include "controls/input_controls.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>

class QLabel;
class QToolButton;
class QWidget;
namespace qzo::controls {
class TqzNumEdit;
class TqzStringGrid;
}  // namespace qzo::controls
namespace qzo::db {
class Field;
}

namespace qzo::editors::storage_parts {

// The size units of the extent combos and the buffer pools, in their item order.
const QStringList& Units();
const QStringList& BufPools();
// The texts of the external and in-memory cells.
QString Used();
QString Unused();

// A combo box that fills its list when it drops down.
class DropDownCombo : public qzo::controls::TqzComboBox {
public:
    using TqzComboBox::TqzComboBox;
    std::function<void()> onDropDown;
    void showPopup() override;
};

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption);
qzo::controls::TqzNumEdit* MakeNum(QWidget* parent, const char* name);
// An upper-case combo without a selection; dropDown lets the user type.
qzo::controls::TqzComboBox* MakeCombo(QWidget* parent, const char* name, const QStringList& items,
                                      bool dropDown);
qzo::controls::TqzCheckBox* MakeCheck(QWidget* parent, const char* name, const QString& caption);
// A button with its hint, showing its picture of the main image list (its text
// where there is none).
QToolButton* MakeButton(QWidget* parent, const char* name, const QString& hint, int image = -1);

// A failed check: the warning box, the focus on the control named when it
// takes input, and the silent abort.
[[noreturn]] void FailCheck(const QString& text, QWidget* focus);

// Selects the item with exactly this text; none when there is no such item.
void SelectItem(qzo::controls::TqzComboBox* combo, const QString& text);
QVariant FieldVariant(qzo::db::Field& f);

// The 1-based position a grid row was loaded at; 0 for a row the user added.
int LoadPos(const qzo::controls::TqzStringGrid* grid, int row);
void ClearRowObjects(qzo::controls::TqzStringGrid* grid, int row);

// Rows are gathered first and put into the grid in one go, so a table with
// thousands of partitions does not rebuild the grid once a row.
struct LoadedRow {
    QStringList cells;
    QVariant ext, im;
};
// extCol, imCol: the columns whose row objects the rows' settings become (-1:
// none); loaded: the rows keep their load position; minRows: blank rows below.
void PutRows(qzo::controls::TqzStringGrid* grid, const QVector<LoadedRow>& rows, int extCol, int imCol,
             bool loaded, int minRows);

// One block of segment values: the frame's own, and the overflow group's that
// repeats it with "IOT" names.
struct SegmentControls {
    qzo::controls::TqzNumEdit *pctFree = nullptr, *pctUsed = nullptr, *trnInit = nullptr, *trnMax = nullptr;
    qzo::controls::TqzComboBox* tbs = nullptr;
    qzo::controls::TqzNumEdit* init = nullptr;
    qzo::controls::TqzComboBox* initUnit = nullptr;
    qzo::controls::TqzNumEdit* next = nullptr;
    qzo::controls::TqzComboBox* nextUnit = nullptr;
    qzo::controls::TqzNumEdit *min = nullptr, *max = nullptr, *pctInc = nullptr, *list = nullptr,
                              *listG = nullptr;
    qzo::controls::TqzComboBox* bufPool = nullptr;
};

}  // namespace qzo::editors::storage_parts
