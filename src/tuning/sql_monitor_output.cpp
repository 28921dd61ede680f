#include "tuning/sql_monitor_output.h"

#include "admin/list_output.h"
#include "app/text_services.h"
#include "platform/excel/excel.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

namespace qzo::tuning {

QString OneLineCell(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    for (QChar& c : text)
        if (c == u'\t' || c == u'\r' || c == u'\n')
            c = u' ';
    return text;
}

QString SQLListCopyText(const QStringList& titles, const QList<QStringList>& rows, bool comma,
                        const std::function<bool(int row)>& stop) {
    qzo::admin::TListRows list;
    list.titles = titles;
    list.rows.reserve(rows.size());
    for (const QStringList& row : rows) {
        QStringList cells;
        cells.reserve(row.size());
        for (const QString& cell : row)
            cells << OneLineCell(cell);
        list.rows << cells;
    }
    return qzo::admin::ListCopyText(list, true, comma, stop);
}

void WriteMonitorWorkbook(const QStringList& titles, const QList<QStringList>& rows, const QString& file) {
    namespace xl = qzo::platform::excel;
    xl::Application excel;
    const auto quit = qScopeGuard([&app = excel] { app.Quit(); });
    xl::Workbook book = excel.WorkBooks().Add();
    xl::Worksheet sheet = book.ActiveSheet();
    sheet.Activate();
    sheet.Columns(1).SetColumnWidth(50);
    sheet.Columns(2).SetColumnWidth(50);
    const int columns = int(titles.size());
    xl::ValueBlock block(int(rows.size()) + 1, columns);
    block.setLiteralText(true);
    auto cell = [](const QString& text) {
        return QString(text).replace(QLatin1String("\r\n"), QLatin1String(" "));
    };
    for (int c = 0; c < columns; ++c)
        block.at(0, c) = cell(titles.at(c));
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < columns && c < rows.at(r).size(); ++c)
            block.at(r + 1, c) = cell(rows.at(r).at(c));
    sheet.Range(sheet.Cells(1, 1), sheet.Cells(int(rows.size()) + 1, columns)).SetValues(block);
    QDir().mkpath(QFileInfo(file).absolutePath());
    book.SaveAs(file);
}

QString ProposeMonitorExcelFile(const QString& dir, const QString& base, const QString& ext) {
    QString folder = dir;
    if (!folder.isEmpty() && !folder.endsWith(u'/') && !folder.endsWith(u'\\'))
        folder += u'/';
    return GetUniqueFileName(folder + base + ext.toLower());
}

}  // namespace qzo::tuning
