#include "controls/size_edit.h"

#include "app/size_text.h"
#include "controls/input_controls.h"

#include <QStringList>

using namespace qzo::app;

namespace qzo::controls {

namespace {

QStringList unitItems(const TqzComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

QString selectedUnit(const TqzComboBox* box) {
    if (!box || box->currentIndex() < 0)
        return QString();
    return box->itemText(box->currentIndex());
}

}  // namespace

void SetSizeEdit(const QString& text, TqzNumEdit* edit, TqzComboBox* unitBox) {
    if (!edit || !unitBox)
        return;
    const SizeEditText shown = SizeToEditText(text, unitItems(unitBox));
    edit->setText(shown.value);
    // A box without a "B" item shows nothing rather than a unit that would
    // multiply the shown count.
    unitBox->setCurrentIndex(shown.unit.isEmpty() ? -1 : unitBox->findText(shown.unit, Qt::MatchExactly));
}

qint64 GetSizeEditValue(const TqzNumEdit* edit, const TqzComboBox* unitBox, int resultUnit) {
    if (!edit)
        return 0;
    return SizeEditValue(edit->text(), selectedUnit(unitBox), resultUnit);
}

}  // namespace qzo::controls
