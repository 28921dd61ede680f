/*
 * Each function picks a control's live value or its SaveValue by one flag, so the same calling
 * code can fill the edited record and its baseline.
 */
#include "scheduler/input_value.h"

namespace qzo::scheduler {

QString InputValue(const qzo::controls::TqzStrEdit* edit, bool baseline) {
    return baseline ? edit->SaveValue() : edit->text();
}

QString InputValue(const qzo::controls::TqzComboBox* combo, bool baseline) {
    return baseline ? combo->SaveValue() : combo->Text();
}

bool InputChecked(const qzo::controls::TqzCheckBox* box, bool baseline) {
    return baseline ? box->SaveValue() == Qt::Checked : box->isChecked();
}

}  // namespace qzo::scheduler
