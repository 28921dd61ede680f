#include "tools/matrix/matrix_workbook.h"

#include "platform/excel/excel.h"

#include <QFileInfo>

namespace qzo::tools {

namespace excel = platform::excel;

QString MatrixTemplateFile(const QString& form, const QString& file) {
    const QFileInfo configured(form.isEmpty() ? file : form);
    const QString sameKind = configured.path() + QLatin1Char('/') + configured.completeBaseName() +
                             QLatin1Char('.') + QFileInfo(file).suffix();
    if (QFileInfo(sameKind).isFile())
        return sameKind;
    return configured.isFile() ? configured.filePath() : QString();
}

void WriteMatrixWorkbook(const TMatrixTable& table, const TMatrixWorkbook& out,
                         const toolkit::TRowStop& stop) {
    excel::Application app;
    app.SetSheetsInNewWorkbook(1);
    excel::Workbook book;
    if (QFileInfo(out.file).isFile()) {
        book = app.WorkBooks().Open(out.file);
    } else {
        const QString form = MatrixTemplateFile(out.form, out.file);
        if (form.isEmpty()) {
            book = app.WorkBooks().Add();
        } else {
            book = app.WorkBooks().Open(form);
            excel::Worksheet sheet = book.ActiveSheet();
            for (const TBlockCopy& c :
                 MatrixBlockCopies(table.RowCount(), table.ColCount(), out.blockRows, out.blockCols))
                sheet.Range(sheet.Cells(c.top, c.left), sheet.Cells(c.bottom, c.right))
                    .Copy(sheet.Range(sheet.Cells(c.toTop, c.toLeft), sheet.Cells(c.toBottom, c.toRight)));
        }
    }
    excel::Worksheet sheet = book.ActiveSheet();
    const int cols = table.ColCount();
    // Rows go in as blocks of a bounded size, so a wide table does not hold a
    // second copy of itself in cell values.
    const int chunk = std::max(1, 65536 / std::max(1, cols));
    int row = 0;
    bool stopped = false;
    while (row < table.RowCount() && !stopped) {
        int n = 0;
        excel::ValueBlock block(std::min(chunk, table.RowCount() - row), cols);
        block.setLiteralText(true);
        for (; n < block.rows(); ++n) {
            if (stop && stop(row + n)) {
                stopped = true;
                break;
            }
            const QStringList& cells = table.cells[row + n];
            for (int c = 0; c < cols; ++c)
                if (!cells[c].isEmpty())
                    block.at(n, c) = cells[c];
        }
        if (n > 0) {
            excel::ValueBlock part = block;
            if (n < block.rows()) {
                part = excel::ValueBlock(n, cols);
                part.setLiteralText(true);
                for (int r = 0; r < n; ++r)
                    for (int c = 0; c < cols; ++c)
                        part.at(r, c) = block.at(r, c);
            }
            sheet.Range(sheet.Cells(row + 1, 1), sheet.Cells(row + n, cols)).SetValues(part);
        }
        row += n;
    }
    sheet.Range(QStringLiteral("A1")).Activate();
    sheet.Cells(1, 1).SetValue(out.viewName);
    book.SaveAs(out.file);
    app.Quit();
}

}  // namespace qzo::tools
