#pragma once
// The view definition report: a report definition of the view kind places the
// view's name, schema, comment, DDL and dependency trees in a header and one
// block of items per column in a body; these functions turn the view's values
// into the cells of one worksheet. The view editor gathers the values and
// drives the workbook.

#include "app/report_items.h"
#include "connection/object_report.h"

#include <QList>
#include <QString>
#include <QVariant>

class QTreeWidget;
namespace qzo::platform::excel {
class Worksheet;
}

namespace qzo::editors {

struct TViewReportColumn {
    QString name;
    QString type;
    QString length;  // "10,2" for a precision with a scale
    bool notNull = false;
    QString defaultValue;
    QString comment;
};

struct TViewReportData {
    QString schema;
    QString name;
    QString comment;
    QString ddl;         // the whole CREATE script, lines joined by CR LF
    QString cross;       // the tree of the objects the view references
    QString coverCross;  // the tree of the objects that reference it
    QList<TViewReportColumn> columns;
};

// A tree as one cell text: a line per node, indented by one full-width blank per
// level, lines joined by line feeds.
QString ReportTreeText(const QTreeWidget* tree);

// What a header item writes; invalid for an item a view report does not fill.
QVariant ViewReportHeaderValue(app::TqzRepData item, const TViewReportData& data);
// What a body item writes for the column at position seq (from 1); invalid for
// an item a view report does not fill.
QVariant ViewReportBodyValue(app::TqzRepData item, const TViewReportColumn& column, int seq);

// Fills the sheet: the body block of the template repeated once per BodyCount
// columns, the header items, then every column's items in one block from
// (BodyTop, 1); cell A1 is selected at the end. Texts are written as texts.
void FillViewReportSheet(const qzo::connection::TReportDefinition& def, const TViewReportData& data,
                         qzo::platform::excel::Worksheet& sheet);

// The definition file is a readable report definition of the view kind.
bool IsViewReportDefinition(const QString& path);

}  // namespace qzo::editors
