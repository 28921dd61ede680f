#pragma once
// A report definition as the editor shows it and as "xlsdef/<name>.def" holds it:
// the form file, the detail start row and height, the output choice, the kind,
// and the items placed by row and column in the header and the two detail areas.
// Reading, checking and writing are free functions over this plain record, so the
// editor only moves values between it and its controls.

#include "app/qzdoc.h"
#include "app/report_items.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace qzo::tools {

enum TReportArea { raHeader, raBody1, raBody2 };
constexpr int kReportAreaCount = 3;

// The payload element and the elements of the three areas.
inline const QString kXlsDefElement = QStringLiteral("XLSDEF");
QString ReportAreaElement(TReportArea area);  // HEADER, BODY, BODY2

// The kinds the editor offers, in the order of its list.
QList<app::TqzRepData> ReportKinds();
// The items offered for an area of a kind, in ordinal order; none for a value
// that is not one of the offered kinds.
QList<app::TqzRepData> ReportItemSet(TReportArea area, app::TqzRepData kind);
QStringList ReportItemCaptions(TReportArea area, app::TqzRepData kind);

// One grid row: the texts of its "行", "桁" and "表示項目" cells.
struct TReportCell {
    QString row;
    QString col;
    QString item;  // the item's caption; blank: the row is not filled

    bool Filled() const;
    bool operator==(const TReportCell&) const = default;
};

struct TReportDefinition {
    QString name;  // as typed; the file takes it trimmed
    QString xlsFile;
    int bodyTop = 0;
    int bodyCount = 0;
    int outputType = 0;   // 0 separate files, 1 separate sheets
    QString kindCaption;  // empty: no kind chosen
    std::array<QList<TReportCell>, kReportAreaCount> cells;
};

// A grid cell's number: the integer the text holds, 0 when it holds none.
int ReportCellNumber(const QString& text);

// The definition file of a name in the definitions folder.
QString ReportDefinitionFile(const QString& folder, const QString& name);

// Reads a definition file by the envelope's rules: every XLSDEF of the root in
// turn, the kind and the items by their tags (an unknown tag reads as the
// object-list kind), the numbers as integers (0 when missing). Throws
// EQzDocFormat or EQzDocVersion.
TReportDefinition ReadReportDefinition(const QString& path, const QString& name);

// The XLSDEF payload: the form file, numbers, output choice and kind tag, then
// one element per filled row of the header, detail 1 and detail 2 areas.
app::TQzDocElement BuildReportDocument(const TReportDefinition& definition);

// Where a check failed: the control to focus and, for a grid, the cell.
enum class TReportField { None, Kind, Name, BodyTop, BodyCount, Grid };
struct TReportFault {
    TReportField field = TReportField::None;
    QString message;
    TReportArea area = raHeader;
    int index = 0;   // position among the area's cells
    int column = 0;  // 0 "行", 1 "桁"
};

// The first fault of a definition, or field None. otherNames are the captions of
// the tabs other than the shown one.
TReportFault CheckReportDefinition(const TReportDefinition& definition, const QStringList& otherNames);

// The name a new definition of a kind gets: the kind's caption, or the caption
// followed by 1, 2, ... when a tab of that name (ignoring case) exists.
QString SuggestReportName(const QString& kindCaption, const QStringList& tabNames);

// Writes the definition under its trimmed name; a rename (the trimmed name
// differs from the trimmed baseline, which is not empty) then deletes the file
// of the baseline. Throws qzo::platform::Exception when the file cannot be
// written; the old file then stays. Empty, or the failure to report when the
// old file stays after a rename (the new one is written).
QString SaveReportDefinition(const QString& folder, const TReportDefinition& definition,
                             const QString& baselineName);
// Deletes the definition's file: empty when it is gone (also when it was gone
// before), else the failure to report, naming the definition.
QString RemoveReportDefinition(const QString& folder, const QString& name);

}  // namespace qzo::tools
