#pragma once
// The table definition report: a report definition of the table kind places
// header items in fixed cells and body items in blocks that repeat once per
// table column (the body) and once per constraint or index (the second body).
// The definition, the placement and every value are plain functions over the
// values gathered from the editor; the editor only gathers and writes.

#include "app/report_items.h"
#include "platform/excel/excel.h"

#include <QMap>
#include <QString>
#include <QVariant>
#include <QVector>

class QTreeWidget;

namespace qzo::editors::table {

// One placed item: 1-based row and column, relative to the body area for body
// items and absolute for header items.
struct TRepItem {
    int Row = 0;
    int Col = 0;
    app::TqzRepData Val = app::rtObject;
};

struct TTableReportDef {
    QString Type;     // the report kind tag
    QString XlsFile;  // the template workbook as written
    int BodyTop = 1;
    int BodyCount = 1;
    QVector<TRepItem> Header, Body, Body2;
};

// <dataDir>/xlsdef/<name>.def read as a report definition. Throws EQzDocFormat
// for a file that is not XML, EQzDocVersion for another document or a newer
// version, and qzo::platform::Exception naming the report when BODYTOP or
// BODYCOUNT is missing, not a number or below 1 (the blocks could not be
// placed).
TTableReportDef ReadTableReportDef(const QString& dataDir, const QString& reportName);
bool IsTableReport(const TTableReportDef& def);

// The names of the definition files of the data folder in file-name order,
// without folder and extension.
QStringList ReportDefinitionNames(const QString& dataDir);

// One named column of the table with what the body items show of it.
struct TReportColumn {
    QString name, type, size, defaultText, comment;
    bool notNull = false;
    int keyPosition = 0;  // 1-based place in the primary key, 0 for none
    QString imCompression;
};

// One constraint or index of the tree (level 1, image 46, 66 or 115).
struct TReportConstEntry {
    int image = 0;
    QString name, value;
    QString monitoring, monStart, monEnd, used;
};

struct TTableReportData {
    // The value of every header item the report may write; an item missing
    // here is left out.
    QMap<app::TqzRepData, QVariant> header;
    bool inMemory = false;  // the server knows In-Memory (12.1.0.2 on)
    bool imColumnUse = false;
    QVector<TReportColumn> columns;
    QVector<TReportConstEntry> entries;
};

// The sizes of one report: t the widest column, u rows per column block, v rows
// per constraint block, w columns, E entries in G groups (runs of one image).
struct TReportLayout {
    int t = 1, u = 1, v = 1, w = 0, E = 0, G = 0;
    // Rows the body data takes, empty separator rows included.
    int N() const { return w * u + E * v + G; }
    // Rows of the value block.
    int Rows() const { return w * u + (E + G) * v; }
};
TReportLayout ReportLayout(const TTableReportDef& def, int columns, const QVector<int>& entryImages);
int ConstraintGroups(const QVector<int>& entryImages);
// How many times the template's body block is copied below itself.
int BodyCopies(int n, int bodyCount);

QVariant ReportBodyValue(app::TqzRepData item, int k, const TReportColumn& column,
                         const TTableReportData& data);
QVariant ReportSecondBodyValue(app::TqzRepData item, int index, const TReportConstEntry& entry);
// The comment of a column as a cell takes it: a text that starts with "=" is
// marked as text so the sheet does not read it as a formula.
QString ReportCommentText(const QString& comment);

// A cross-reference tree as one cell: a line per node, indented by its level
// with full-width spaces.
QString ReportTreeText(const QTreeWidget* tree);

// The body and second-body values, rows by columns from the body top.
qzo::platform::excel::ValueBlock ReportValueBlock(const TTableReportDef& def, const TTableReportData& data);

// Fills a sheet that holds the template: the body block repeated for the data,
// the header cells one by one, the values in one assignment, A1 selected.
void FillReportSheet(qzo::platform::excel::Worksheet& sheet, const TTableReportDef& def,
                     const TTableReportData& data);

}  // namespace qzo::editors::table

namespace qzo::editors {

// Provides the report writers for the connection window's report command.
void RegisterTableReport();

}  // namespace qzo::editors
