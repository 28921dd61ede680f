#pragma once
// Spreadsheet reports of the objects selected in a connection window's list,
// from the report definitions of the data folder: the object list report (one
// sheet per object type and schema), one workbook per table or view, or one
// workbook with a sheet per table or view (the last two written by the table
// and view editors onto what this prepares). The connection window's report
// menu copies the main window's.

#include "app/report_items.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

class QAction;
class QMenu;
namespace qzo::connection {

class TfrmObject;

}  // namespace qzo::connection

namespace qzo::connection {

// One item of a definition: where its value goes and what it is.
struct TColRec {
    int Row = 0;
    int Col = 0;
    app::TqzRepData Val = app::rtObject;
};

// What a report definition holds for the writers here.
struct TReportDefinition {
    QString XlsFile;    // template workbook as written
    int BodyTop = 1;    // first sheet row of the body block
    int BodyCount = 1;  // objects per body block
    QList<TColRec> Header;
    QList<TColRec> Body;
};

// The definition file of a report: <dataDir>/xlsdef/<name>.def.
QString ReportDefinitionPath(const QString& dataDir, const QString& reportName);

// Reads a definition. Throws EQzDocFormat for a file that is not XML,
// EQzDocVersion for another document or version, and qzo::platform::Exception
// naming the report for a body start or count below 1.
TReportDefinition ReadReportDefinition(const QString& path, const QString& reportName);

// The output extension a definition asks for: the first line (UTF-8) holding
// .xlsx" or .xls" gives excelExt, one holding .xlsm" gives ".xlsm"; else empty.
QString ReportOutputExt(const QByteArray& definitionBytes, const QString& excelExt);

// The template workbook of a definition for an output file: a bare name lives in
// <dataDir>/xlsdef; a workbook of the same name with the output's extension is
// preferred. Empty when the definition names none or the file does not exist.
QString ResolveReportTemplate(const QString& xlsFile, const QString& dataDir, const QString& outputPath);

// Sheet names from wanted names: each without the characters a sheet name
// may not hold (: \ / ? * [ ] and apostrophes at its ends), cut to 31
// characters (never inside a character); one equal to an earlier name
// (case-insensitively) gets its last five characters replaced by "_0001",
// "_0002" ... until it is free. Nothing when even "_9999" is taken.
std::optional<QStringList> UniqueSheetNames(const QStringList& wanted);

// One object of the list report.
struct TListReportObject {
    QString type;
    QString schema;
    QString name;
};
// Ordered by type, schema and name, case-insensitively.
void SortListReportObjects(QList<TListReportObject>& objects);

class TObjectReport : public QObject {
    Q_OBJECT
public:
    explicit TObjectReport(TfrmObject* form);

    // Rebuilds the window's report menu from the main window's report menu.
    void SetReportList();
    // Writes the report of a menu entry (caption: report name; data: 0 list
    // report, 1 a workbook per object, 2 a sheet per object) for the selection.
    // Shows its errors itself.
    void ReportClick(QAction* item);
    // The list report of the selected entries into path.
    void WriteObjectListReport(const QString& reportName, const QString& path);

private:
    void RunReport(QAction* item);
    // The file or folder to write to; empty when the user cancelled.
    QString AskDestination(const QString& reportName, int kind, const QString& ext);
    // How kind 1 or kind 2 ended: the text to show (none when the run said
    // its own end) and whether a file was written.
    struct TReportEnd {
        QString text;
        bool wrote = false;
    };
    // A stop (Esc) keeps what was written and says how far the run came; a
    // lost session ends it after the sheets made so far are saved.
    TReportEnd WriteObjectFiles(const QString& reportName, const QString& folder, const QString& ext);
    TReportEnd WriteObjectSheets(const QString& reportName, const QString& path);

    TfrmObject* m_form;
};

}  // namespace qzo::connection
