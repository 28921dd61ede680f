#pragma once
// The scheduler editors compare what the user typed with what was loaded: an
// input read as it stands or as its baseline.

#include "controls/input_controls.h"

#include <QString>

namespace qzo::scheduler {

// An input's value as it stands, or as its baseline (the value of the last load).
QString InputValue(const qzo::controls::TqzStrEdit* edit, bool baseline);
QString InputValue(const qzo::controls::TqzComboBox* combo, bool baseline);
bool InputChecked(const qzo::controls::TqzCheckBox* box, bool baseline);

}  // namespace qzo::scheduler
