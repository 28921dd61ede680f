#include "toolkit/list_output.h"

#include "app/base_form.h"
#include "app/message_boxes.h"
#include "app/options.h"
#include "app/status_text.h"
#include "app/system_info.h"
#include "app/text_services.h"
#include "connection/object_navigator.h"
#include "controls/list_view.h"
#include "grid/paste_flow.h"
#include "grid/result_export.h"
#include "platform/dialogs.h"
#include "platform/excel/excel.h"
#include "platform/wait_cursor.h"
#include "toolkit/status.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <memory>
#include <optional>

using namespace qzo::app;

namespace qzo::toolkit {

namespace mb = platform::mb;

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
// an optional fraction and sign. A code with leading zeros ("0012") stays text,
// and so does a number of more significant digits than a sheet's number keeps
// (15): it would read back as another number.
std::optional<double> ListNumber(const QString& shown) {
    static const QRegularExpression number(
        QStringLiteral("^-?(?:0|[1-9][0-9]{0,2}(?:,[0-9]{3})+|[1-9][0-9]*)(?:\\.[0-9]+)?$"));
    static const QRegularExpression significant(QStringLiteral("[1-9](?:[0-9,.]*[1-9])?"));
    const QString t = shown.trimmed();
    if (!number.match(t).hasMatch())
        return std::nullopt;
    constexpr int kSheetDigits = 15;
    const QString digits = significant.match(t).captured().remove(u',').remove(u'.');
    if (digits.size() > kSheetDigits)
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

TListRows AllListRows(const controls::TqzListView* list) {
    QList<QTreeWidgetItem*> items;
    items.reserve(list->ItemCount());
    for (int i = 0; i < list->ItemCount(); ++i)
        items << list->Items(i);
    return ListRows(list, items);
}

TListRows UntitledRows(const QList<QStringList>& rows) {
    TListRows list;
    qsizetype columns = 0;
    for (const QStringList& row : rows)
        columns = std::max(columns, row.size());
    for (qsizetype c = 0; c < columns; ++c)
        list.titles << QString();
    list.rows = rows;
    return list;
}

QString OneLineCell(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    for (QChar& c : text)
        if (c == u'\t' || c == u'\r' || c == u'\n')
            c = u' ';
    return text;
}

QString ListCopyText(const TListRows& rows, bool header, bool comma, const TRowStop& stop, TCellLines lines) {
    const auto cell = [&rows, lines](int r, int f) {
        const QString& text = rows.rows[r].value(f);
        switch (lines) {
        case TCellLines::Kept: break;
        case TCellLines::BlankAfterFirst:
            if (f > 0)
                return db::Value(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral(" ")));
            break;
        case TCellLines::Blank: return db::Value(OneLineCell(text));
        }
        return db::Value(text);
    };
    return grid::FormatResultCopy(fieldsOf(rows), header, comma, int(rows.rows.size()), cell, stop);
}

bool AskCommaSeparator(bool& comma) {
    comma = G_Option.PasteColumn == 1;
    if (G_Option.PasteDialog) {
        bool c = comma;
        const int answer = ShowMessageDlgCheck(
            QCoreApplication::translate("qzo::toolkit", "結果をクリップボードにコピーしますか？"),
            mb::YESNO | mb::ICONQUESTION,
            {{QCoreApplication::translate("qzo::toolkit", "カンマ区切りにする(非チェック時はタブ区切り)"),
              &c}});
        if (answer != mb::IDYES)
            return false;
        comma = c;
    }
    G_Option.PasteColumn = comma ? 1 : 0;
    return true;
}

TRowStop RowProgress(int count, std::function<bool()> escape) {
    // The status text at most every 100 ms; Esc is looked at with every row, so a
    // press stops the walk at once.
    auto progress = std::make_shared<grid::ThrottledProgress>(
        count, [](int now, int max) { return connection::NavigatorLoopMessage(now, max); });
    return [progress, poll = std::move(escape)](int row) { return PollEscape(poll) || (*progress)(row); };
}

QString ProposeListFile(const QString& dir, const QString& stem, const QString& ext) {
    QString folder = dir;
    if (!folder.isEmpty() && !folder.endsWith(u'/') && !folder.endsWith(u'\\'))
        folder += u'/';
    return GetUniqueFileName(folder + stem + ext.toLower());
}

QString ProposeExcelName(const QString& dir, const QString& prefix, const QDate& today, const QString& ext) {
    return ProposeListFile(dir, prefix + today.toString(QStringLiteral("yyyyMMdd")), ext);
}

QString CompleteExcelName(const QString& chosen, const QString& ext) {
    const QString name = HasKnownFileExt(chosen) ? chosen : chosen + ext.toLower();
    const QFileInfo info(name);
    if (info.completeBaseName().trimmed().isEmpty())
        return {};
    return name;
}

QString AskExcelFile(QWidget* parent, const TExcelFileAsk& ask) {
    const QString ext = ask.ext.toLower();
    QStringList filters{QCoreApplication::translate("qzo::toolkit", "Excelファイル(*%1)")
                            .arg(ext == QLatin1String(".xls") ? ext : QStringLiteral(".xlsx"))};
    if (ask.macroFilter)
        filters << QCoreApplication::translate("qzo::toolkit", "Excel ファイル マクロ有効(*.xlsm)");
    filters << QCoreApplication::translate("qzo::toolkit", "すべてのファイル(*.*)");
    const QString chosen =
        platform::AskSaveFile(parent, QCoreApplication::translate("qzo::toolkit", "名前を付けて保存"),
                              ask.folder, filters, QFileInfo(ask.proposal).fileName(), ask.objectName);
    if (chosen.isEmpty())
        return QString();
    const QString file = CompleteExcelName(chosen, ask.ext);
    if (file.isEmpty())
        ShowMessageBox(QCoreApplication::translate("qzo::toolkit", "ファイル名を入力して下さい。"),
                       mb::OK | mb::ICONWARNING);
    // The dialog asked about the name as typed; the file of the completed name
    // was not asked about and may hold another workbook.
    else if (file != chosen && !app::ConfirmReplaceFile(file))
        return QString();
    return file;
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
            if (fields[size_t(f)].type != db::FieldType::Varchar2 && text.trimmed().isEmpty())
                return db::Value();
            if (fields[size_t(f)].type == db::FieldType::Number)
                return db::Value(*ListNumber(text));
            if (fields[size_t(f)].type == db::FieldType::Date) {
                // A day before the sheet's first one cannot be a date there: it
                // goes in as shown.
                const QDateTime date = *ListDate(text);
                return date.date().year() < 1900 ? db::Value(text) : db::Value(date);
            }
            // A line break in the first column is part of the name; elsewhere the
            // row stays one line high.
            if (f > 0 && text.contains(u'\r'))
                text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
            return db::Value(text);
        },
        o, stop);
}

void ReportFileFailed(const QString& file, const QString& reason) {
    // The line breaks stay out of the translated text: the translation file
    // keeps no carriage return.
    ShowMessageBox(QCoreApplication::translate("qzo::toolkit", "ファイルを書き込めませんでした。") +
                       QStringLiteral("\r\n%1\r\n%2").arg(QDir::toNativeSeparators(file), reason),
                   mb::OK | mb::ICONWARNING);
}

bool WriteWorkbookReported(const QString& file, const std::function<void()>& write) {
    {
        platform::WaitCursor wait;
        try {
            write();
        } catch (const platform::excel::ExcelError& e) {
            app::DefaultStatus();
            ReportFileFailed(file, e.message());
            return false;
        } catch (...) {
            app::DefaultStatus();
            throw;
        }
    }
    app::DefaultStatus();
    return true;
}

void SaveListWorkbookAs(QWidget* parent, const std::function<TListRows()>& rowsOf, const QString& proposal,
                        const QString& startFolder, const std::function<TRowStop(int count)>& progress) {
    TExcelFileAsk ask;
    ask.folder = startFolder;
    ask.proposal = proposal;
    ask.ext = G_Option.ExcelExt;
    const QString file = AskExcelFile(parent, ask);
    if (file.isEmpty())
        return;
    const TListRows rows = rowsOf();
    if (!WriteWorkbookReported(file, [&] {
            WriteListWorkbook(rows, file, progress ? progress(int(rows.rows.size())) : TRowStop());
        }))
        return;
    ShowMessageBox(QCoreApplication::translate("qzo::toolkit", "ファイルに出力しました。"),
                   mb::OK | mb::ICONINFORMATION);
    app::DefaultStatus();
}

void OutputListExcel(QWidget* parent, const controls::TqzListView* list, const QString& stem) {
    if (!list || list->ItemCount() == 0)
        return;
    const QString proposal = ProposeListFile(G_Option.ExcelDir, stem, G_Option.ExcelExt);
    SaveListWorkbookAs(
        parent, [list] { return AllListRows(list); }, proposal, G_Option.ExcelDir);
}

void OutputListClipboard(const controls::TqzListView* list, std::function<bool()> escapePressed) {
    if (!list || list->ItemCount() == 0)
        return;
    bool comma = false;
    if (!AskCommaSeparator(comma))
        return;
    const int count = list->ItemCount();
    QString text;
    {
        platform::WaitCursor wait;
        text = ListCopyText(
            AllListRows(list), false, comma,
            [&](int row) {
                if (PollEscape(escapePressed))
                    return true;
                app::SetStatus(connection::NavigatorLoopMessage(row, count));
                return false;
            },
            TCellLines::BlankAfterFirst);
    }
    grid::FinishPaste(text);
}

}  // namespace qzo::toolkit
