#pragma once
// The texts the data grids exchange with the clipboard, kept apart from any
// widget: the block copy (tab-separated lines, quoted where a value would break
// the layout), the block paste (the same format read back into records), and the
// conversion of typed text into a field's value.

#include "db/connection.h"
#include "db/query.h"
#include "db/value.h"

#include <QFontMetrics>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace qzo::grid {

// A copied value: one that holds a TAB, LF, CR or double quote gets its line
// breaks as LF and is enclosed in double quotes with inner quotes doubled.
QString QuoteCopyValue(const QString& value);

// One column of a copied block: the data-set field it shows (-1: none, an empty
// value) and whether the field is a LOB, which is copied as an empty value.
struct CopyColumn {
    int field = -1;
    bool lob = false;
};

// The block copy. The columns are the ones the user sees selected, in their
// order; value(record, field) reads a field of the n-th selected record. One
// record gives one line without line break; several give lines that each end
// with CR LF.
QString FormatCopyBlock(const std::vector<CopyColumn>& columns, int records,
                        const std::function<QString(int record, int field)>& value);

// Whether pasted text is a block of records rather than text for the cell: it
// holds a TAB or a CR LF.
bool IsRecordPaste(const QString& text);

// Splits pasted text into records of values. Lines end with LF (a CR before it
// is dropped), values with TAB. A value that starts with a double quote runs to
// its closing quote, with doubled quotes read as one and TABs and line breaks
// inside kept; characters after the closing quote up to the delimiter are kept
// too. A final line break ends the last record; no empty record follows it.
std::vector<QStringList> ParseRecordPaste(const QString& text);

// The value a field takes from typed text: empty text is NULL; numbers, dates
// and raw bytes are checked and converted. Throws db::EDatabaseError naming the
// field when the text is not a value of its type.
db::Value FieldValueFromText(const db::ColumnInfo& field, const QString& text);

// The text a field shows in a cell (LOBs by their kind, not their content, a
// zoned timestamp with its zone) and the text the cell editor starts with (a
// timestamp's whole fraction too), which FieldValueFromText reads back.
QString FieldDisplayText(const db::ColumnInfo& field, const db::Value& value);
// A LOB value's content is read through `connection`, the one of the value's
// data set (see LobText).
QString FieldEditText(const db::ColumnInfo& field, const db::Value& value,
                      db::Connection* connection = nullptr);

// The content of a LOB: one on the server is read as a call of its connection
// (in the busy state, Esc ending it with ORA-01013); without a connection (a
// value made in memory) it is read here.
QString LobText(db::Connection* connection, const db::LobPtr& lob);
QByteArray LobBytes(db::Connection* connection, const db::LobPtr& lob);

// The fractional digits a TIMESTAMP column shows: the column's fractional
// seconds precision (its scale), or 6, the type's default, when it gives none.
int TimestampFractionDigits(const db::ColumnInfo& field);

// A cell's text drawn into a cell of the given width. Text that fits keeps its
// alignment. Wider text drawn right-aligned would show only its end (a number
// would read as another number), so it is shown from its start, left-aligned,
// cut with an ellipsis.
struct TCellText {
    QString text;
    Qt::Alignment align;
};
TCellText FitCellText(const QString& text, const QFontMetrics& metrics, int width, Qt::Alignment align);

}  // namespace qzo::grid
