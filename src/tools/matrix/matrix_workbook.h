#pragma once
// The object matrix as a workbook: an existing output file is filled again as
// it stands; otherwise a template with two header rows, two header columns and
// a formatted block is opened and its block repeated until it covers the table,
// or a new workbook is added. The cells are written as text (a name beginning
// with "=" stays a name), and A1 names the view.

#include "toolkit/list_output.h"
#include "tools/matrix/matrix_model.h"

namespace qzo::tools {

struct TMatrixWorkbook {
    QString file;  // the output
    QString form;  // the template (ExcelFormMatrix); empty: the output name
    int blockRows = 60;
    int blockCols = 30;
    QString viewName;  // into A1
};

// The template actually opened: the template name with the output's extension
// when such a file exists, else the template as configured; empty when neither
// exists (a new workbook then).
QString MatrixTemplateFile(const QString& form, const QString& file);

// Writes and saves the workbook; the rows up to a stop are written. The output
// file is replaced only once the new workbook is complete: after an error
// nothing is saved. Throws platform::excel::ExcelError.
void WriteMatrixWorkbook(const TMatrixTable& table, const TMatrixWorkbook& out,
                         const toolkit::TRowStop& stop = {});

}  // namespace qzo::tools
