#include "admin/list_output.h"

#include "app/base_form.h"
#include "app/message_boxes.h"
#include "app/options.h"
#include "app/system_info.h"
#include "app/text_services.h"
#include "controls/list_view.h"
#include "grid/result_export.h"
#include "platform/dialogs.h"
#include "platform/excel/excel.h"
#include "platform/wait_cursor.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

#include <optional>

namespace qzo::admin {

namespace {

std::vector<grid::ExportField> fieldsOf(const TListRows& rows) {
    std::vector<grid::ExportField> fields;
    for (int i = 0; i < rows.titles.size(); ++i) {
        grid::ExportField f;
        f.field = i;
        f.title = rows.titles[i];
        fields.push_back(f);
    }
    return fields;
}

// A number as the lists show it: digits, thousands grouped by commas or not,
// an optional fraction and sign. A code with leading zeros ("0012") stays text.
std::optional<double> ListNumber(const QString& shown) {
    static const QRegularExpression number(
        QStringLiteral("^-?(?:0|[1-9][0-9]{0,2}(?:,[0-9]{3})+|[1-9][0-9]*)(?:\\.[0-9]+)?$"));
    const QString t = shown.trimmed();
    if (!number.match(t).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double d = QString(t).remove(u',').toDouble(&ok);
    return ok ? std::optional<double>(d) : std::nullopt;
}

std::optional<QDateTime> ListDate(const QString& shown) {
    const QString t = shown.trimmed();
    for (const char* format :
         {"yyyy/MM/dd HH:mm:ss", "yyyy/MM/dd HH:mm", "yyyy/MM/dd", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd"}) {
        const QDateTime dt = QDateTime::fromString(t, QString::fromLatin1(format));
        if (dt.isValid())
            return dt;
    }
    return std::nullopt;
}

// A column is of a kind when every value it shows is: numbers and dates go into
// the sheet as such, anything else as text.
db::FieldType ColumnKind(const TListRows& rows, int column) {
    bool any = false, numbers = true, dates = true;
    for (const QStringList& row : rows.rows) {
        const QString v = row.value(column);
        if (v.trimmed().isEmpty())
            continue;
        any = true;
        numbers = numbers && ListNumber(v).has_value();
        dates = dates && ListDate(v).has_value();
        if (!numbers && !dates)
            break;
    }
    if (any && numbers)
        return db::FieldType::Number;
    if (any && dates)
        return db::FieldType::Date;
    return db::FieldType::Varchar2;
}

}  // namespace

TListItem::TListItem(const QStringList& cells) {
    // The last cell first: the item's column storage is sized once.
    for (qsizetype c = cells.size() - 1; c >= 0; --c)
        setText(int(c), cells.at(c));
}

QVariant TListItem::data(int column, int role) const {
    QVariant value = QTreeWidgetItem::data(column, role);
    if (role == Qt::TextAlignmentRole && !value.isValid() && treeWidget())
        return treeWidget()->headerItem()->data(column, role);
    return value;
}

TListRows ListRows(const controls::TqzListView* list, const QList<QTreeWidgetItem*>& items) {
    TListRows out;
    const int n = list->columnCount();
    for (int c = 0; c < n; ++c)
        out.titles << list->headerItem()->text(c);
    out.rows.reserve(items.size());
    for (const QTreeWidgetItem* item : items) {
        QStringList row;
        row.reserve(n);
        for (int c = 0; c < n; ++c)
            row << item->text(c);
        out.rows << row;
    }
    return out;
}

QString ListCopyText(const TListRows& rows, bool header, bool comma, const TRowStop& stop) {
    return grid::FormatResultCopy(
        fieldsOf(rows), header, comma, int(rows.rows.size()),
        [&rows](int r, int f) { return db::Value(rows.rows[r].value(f)); }, stop);
}

QString ProposeExcelName(const QString& dir, const QString& prefix, const QDate& today, const QString& ext) {
    QString folder = dir;
    if (!folder.isEmpty() && !folder.endsWith(u'/') && !folder.endsWith(u'\\'))
        folder += u'/';
    return GetUniqueFileName(folder + prefix + today.toString(QStringLiteral("yyyyMMdd")) + ext.toLower());
}

QString CompleteExcelName(const QString& chosen, const QString& ext) {
    const QString name = HasKnownFileExt(chosen) ? chosen : chosen + ext.toLower();
    const QFileInfo info(name);
    if (info.completeBaseName().trimmed().isEmpty())
        return {};
    return name;
}

void WriteListWorkbook(const TListRows& rows, const QString& file, const TRowStop& stop) {
    grid::ExcelExportOptions o;
    o.file = file;
    o.header = true;
    std::vector<grid::ExportField> fields = fieldsOf(rows);
    for (grid::ExportField& f : fields)
        f.type = ColumnKind(rows, f.field);
    grid::WriteExcelFile(
        fields, int(rows.rows.size()),
        [&rows, &fields](int r, int f) {
            QString text = rows.rows[r].value(f);
            if (text.trimmed().isEmpty() && fields[size_t(f)].type != db::FieldType::Varchar2)
                return db::Value();
            if (fields[size_t(f)].type == db::FieldType::Number)
                return db::Value(*ListNumber(text));
            if (fields[size_t(f)].type == db::FieldType::Date)
                return db::Value(*ListDate(text));
            // A line break in the first column is part of the name; elsewhere the
            // row stays one line high.
            if (f > 0)
                text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
            return db::Value(text);
        },
        o, stop);
}

void SaveListWorkbookAs(QWidget* parent, const std::function<TListRows()>& rowsOf, const QString& proposal,
                        const QString& startFolder, const std::function<TRowStop(int count)>& progress) {
    namespace mb = platform::mb;
    const auto defaultStatus = [] {
        if (TqzMainServices* m = qzMain())
            m->SetDefMessage();
    };
    const QString ext = G_Option.ExcelExt.toLower();
    QFileDialog dialog(parent, QStringLiteral("名前を付けて保存"), startFolder);
    dialog.setObjectName(QStringLiteral("dlgSave"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilters({QStringLiteral("Excelファイル(*%1)")
                               .arg(ext == QLatin1String(".xls") ? ext : QStringLiteral(".xlsx")),
                           QStringLiteral("すべてのファイル(*.*)")});
    dialog.selectFile(QFileInfo(proposal).fileName());
    if (platform::execModal(&dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString file = CompleteExcelName(dialog.selectedFiles().front(), G_Option.ExcelExt);
    if (file.isEmpty()) {
        ShowMessageBox(QStringLiteral("ファイル名を入力して下さい。"), mb::OK | mb::ICONWARNING);
        return;
    }
    const TListRows rows = rowsOf();
    {
        platform::WaitCursor wait;
        try {
            WriteListWorkbook(rows, file, progress ? progress(int(rows.rows.size())) : TRowStop());
        } catch (const platform::excel::ExcelError& e) {
            defaultStatus();
            // Names the file and why it could not be written; an old file of that
            // name is still there.
            ShowMessageBox(QStringLiteral("ファイルを書き込めませんでした。\r\n") +
                               QDir::toNativeSeparators(file) + QStringLiteral("\r\n") + e.message(),
                           mb::OK | mb::ICONWARNING);
            return;
        } catch (...) {
            defaultStatus();
            throw;
        }
    }
    ShowMessageBox(QStringLiteral("ファイルに出力しました。"), mb::OK | mb::ICONINFORMATION);
    defaultStatus();
}

}  // namespace qzo::admin
