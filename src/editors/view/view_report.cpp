/*
 * Fills an Excel sheet from a report definition and the data of one view. FillViewReportSheet
 * repeats the template's body block as needed, writes header items cell by cell, then collects the
 * body values and writes them in one go. The two value functions translate an item code into data,
 * and an invalid QVariant from them means there is nothing to write. No state is kept between
 * calls.
 */
#include "editors/view/view_report.h"

#include "app/qzdoc.h"
#include "platform/excel/excel.h"

#include <QTreeWidget>

#include <algorithm>
#include <functional>

using namespace qzo::app;

namespace qzo::editors {

namespace xl = qzo::platform::excel;
using qzo::connection::TColRec;
using qzo::connection::TReportDefinition;

}  // namespace qzo::editors

namespace qzo::editors {

namespace {

// Columns of the template's body block that repeat with it.
constexpr int kBodyColumns = 255;

// The sheet takes a leading apostrophe as the mark of a text and drops it; one
// more keeps a text such as the default 'ABC' whole.
QVariant CellValue(const QVariant& value) {
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString();
        if (text.startsWith(QLatin1Char('\'')))
            return QVariant(QLatin1Char('\'') + text);
    }
    return value;
}

}  // namespace

QString ReportTreeText(const QTreeWidget* tree) {
    QStringList lines;
    // A std::function, because the lambda has to call itself by name for the children.
    const std::function<void(const QTreeWidgetItem*, int)> walk = [&](const QTreeWidgetItem* node,
                                                                      int level) {
        // One ideographic space per level: a grandchild of a top-level node gets two.
        lines << QString(level, QChar(0x3000)) + node->text(0);
        for (int i = 0; i < node->childCount(); ++i)
            walk(node->child(i), level + 1);
    };
    // A null tree skips the loop and gives an empty text.
    for (int i = 0; tree && i < tree->topLevelItemCount(); ++i)
        walk(tree->topLevelItem(i), 0);
    return lines.join(QLatin1Char('\n'));
}

QVariant ViewReportHeaderValue(TqzRepData item, const TViewReportData& data) {
    switch (item) {
    case rtSchema: return data.schema;
    case rtComment: return data.comment;
    case rtCross: return data.cross;
    case rtCoverCross: return data.coverCross;
    case rtViewName: return data.name;
    case rtDDL: return data.ddl;
    default: return QVariant();
    }
}

QVariant ViewReportBodyValue(TqzRepData item, const TViewReportColumn& column, int seq) {
    // A length of "10,2" gives 10 as length and 2 as scale; "20" has no comma and gives 20 with an
    // empty scale.
    const int comma = int(column.length.indexOf(QLatin1Char(',')));
    switch (item) {
    case rtSeq: return seq;
    case rtComment: return column.comment;
    case rtColumnName: return column.name;
    case rtDataType: return column.type;
    case rtDataLength: return comma < 0 ? column.length : column.length.left(comma);
    case rtDataScale: return comma < 0 ? QString() : column.length.mid(comma + 1);
    case rtNotNull: return column.notNull ? QStringLiteral("Y") : QString();
    case rtDefaultValue: return column.defaultValue;
    default: return QVariant();
    }
}

void FillViewReportSheet(const TReportDefinition& def, const TViewReportData& data, xl::Worksheet& sheet) {
    // The highest row number among the body items sets how many sheet rows one view column takes:
    // items on rows 1 and 2 give 2.
    int rowsPerEntry = 1, maxCol = 1;
    for (const TColRec& r : def.Body)
        rowsPerEntry = std::max(rowsPerEntry, r.Row);
    for (const QList<TColRec>* items : {&def.Header, &def.Body})
        for (const TColRec& r : *items)
            maxCol = std::max(maxCol, r.Col);
    const int entries = int(data.columns.size());

    // The template's block, formats and all, once more for every BodyCount columns.
    const int blockRows = def.BodyCount * rowsPerEntry;
    // Rounds up: 45 columns at 20 per block give 64 / 20 = 3 blocks. No columns give 0, so nothing
    // is copied.
    const int blocks = (entries + def.BodyCount - 1) / def.BodyCount;
    if (blocks > 1) {
        const xl::Range block =
            sheet.Range(sheet.Cells(def.BodyTop, 1), sheet.Cells(def.BodyTop + blockRows - 1, kBodyColumns));
        // Copied before any body value is written, so that each copy repeats the bare template.
        // With BodyTop 5 and 40 rows per block, the copies start at rows 45 and 85.
        for (int k = 1; k < blocks; ++k)
            block.Copy(sheet.Cells(def.BodyTop + k * blockRows, 1));
    }

    // Header positions count from the top of the sheet, body positions from BodyTop.
    for (const TColRec& r : def.Header) {
        if (r.Row < 1 || r.Col < 1)
            continue;  // an item without a place
        const QVariant value = ViewReportHeaderValue(r.Val, data);
        if (value.isValid())
            sheet.Cells(r.Row, r.Col).SetValue(CellValue(value));
    }

    if (entries == 0) {
        sheet.Range(QStringLiteral("A1")).Activate();
        return;
    }
    xl::ValueBlock values(entries * rowsPerEntry, maxCol);
    for (const TColRec& r : def.Body) {
        if (r.Row < 1 || r.Col < 1)
            continue;
        for (int i = 0; i < entries; ++i) {
            const QVariant value = ViewReportBodyValue(r.Val, data.columns.at(i), i + 1);
            // The value block counts from 0, the definition from 1. An item on row 2 with 2 rows
            // per entry lands for the third column (i = 2) at index 1 + 4 = 5, which is sheet row
            // BodyTop + 5.
            if (value.isValid())
                values.at(r.Row - 1 + i * rowsPerEntry, r.Col - 1) = CellValue(value);
        }
    }
    sheet.Range(sheet.Cells(def.BodyTop, 1), sheet.Cells(def.BodyTop + entries * rowsPerEntry - 1, maxCol))
        .SetValues(values);
    sheet.Range(QStringLiteral("A1")).Activate();
}

bool IsViewReportDefinition(const QString& path) {
    // An exception while reading counts as no view report, just like a document without XLSDEF.
    try {
        const TQzDocElement root = ReadQzDoc(path);
        const TQzDocElement* x = root.FirstChild(QStringLiteral("XLSDEF"));
        return x && GetRepData(x->Text(QStringLiteral("TYPE")), 1) == rtView;
    } catch (...) {
        return false;
    }
}

}  // namespace qzo::editors
