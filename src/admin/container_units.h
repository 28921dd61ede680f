#pragma once
// What the container and In-Memory windows share: the list headers they build,
// and the size unit of the container and In-Memory windows ("TB", "GB", "MB", "KB",
// "B") and the exact decimal arithmetic behind their size and percentage texts:
// the server gives NUMBER values as exact decimal text, and a size of many
// terabytes divided by a power of 1024 must not show a binary fraction in its
// last digit.

#include "admin/admin_frame.h"

#include <QString>
#include <QStringList>

class QBoxLayout;
class QLabel;
class QWidget;

namespace qzo::controls {
class TqzComboBox;
class TqzListView;
}  // namespace qzo::controls

namespace qzo::admin {

// Gives a list these column captions, widths and alignments.
void SetListColumns(qzo::controls::TqzListView* list, const QList<TListColumn>& columns);

// The items of the size combo, in their order.
QStringList SizeUnitItems();

struct TSizeUnit {
    qint64 divisor = 1024;
    bool whole = false;  // "B": no decimals
};
// The unit of a combo text; "KB" (the default) for any other text.
TSizeUnit SizeUnitOf(const QString& text);

// numerator * 10^numeratorPow10 / denominator (both exact decimal texts, an
// empty text counting 0), rounded half away from zero to `decimals` places and
// written with "," groups when grouped ("#,##0.00") or without ("###0.00"). A
// denominator of 0 gives 0.
QString DecimalQuotientText(const QString& numerator, const QString& denominator, int decimals, bool grouped,
                            int numeratorPow10 = 0);

// The label "サイズ" and the drop-down list of the units (signals quiet, "KB"
// chosen), added to a row of the window.
void AddSizeUnitBox(QWidget* parent, QBoxLayout* row, QLabel*& lblSize, qzo::controls::TqzComboBox*& cmbSize);

// A byte count in the unit: "#,##0.00", or "#,##0" for "B"; NULL counts 0.
QString SizeText(const QString& bytes, const TSizeUnit& unit);

}  // namespace qzo::admin
