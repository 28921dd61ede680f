#include "tools/output/tool_output.h"

#include "admin/list_output.h"
#include "app/base_form.h"
#include "app/message_boxes.h"
#include "app/options.h"
#include "app/text_services.h"
#include "connection/object_navigator.h"
#include "grid/paste_flow.h"
#include "platform/dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace qzo::tools {

namespace mb = platform::mb;

bool AskToolPasteSeparator(bool& comma) {
    comma = G_Option.PasteColumn == 1;
    if (G_Option.PasteDialog) {
        bool c = comma;
        const int answer = ShowMessageDlgCheck(
            QStringLiteral("結果をクリップボードにコピーしますか？"), mb::YESNO | mb::ICONQUESTION,
            {{QStringLiteral("カンマ区切りにする(非チェック時はタブ区切り)"), &c}});
        if (answer != mb::IDYES)
            return false;
        comma = c;
    }
    G_Option.PasteColumn = comma ? 1 : 0;
    return true;
}

QString ToolCopyText(const QList<QStringList>& rows, bool comma, const TToolStop& stop) {
    admin::TListRows list;
    qsizetype columns = 0;
    for (const QStringList& row : rows)
        columns = std::max(columns, row.size());
    for (qsizetype c = 0; c < columns; ++c)
        list.titles << QString();
    list.rows = rows;
    return admin::ListCopyText(list, false, comma, stop);
}

void FinishToolPaste(const QString& text) {
    grid::FinishPaste(text);
}

TToolStop ToolProgress(int count, std::function<bool()> escape) {
    // The status text at most every 100 ms; Esc is looked at with every row, so a
    // press stops the walk at once.
    auto progress = std::make_shared<grid::ThrottledProgress>(
        count, [](int now, int max) { return connection::NavigatorLoopMessage(now, max); });
    auto poll = escape ? std::move(escape) : std::function<bool()>([] { return IsEscapePressed(); });
    return [progress, poll](int row) { return poll() || (*progress)(row); };
}

QString ProposeToolExcelFile(const QString& dir, const QString& base, const QString& ext) {
    QString folder = dir;
    if (!folder.isEmpty() && !folder.endsWith(u'/') && !folder.endsWith(u'\\'))
        folder += u'/';
    return GetUniqueFileName(folder + base + ext.toLower());
}

QString AskToolExcelFile(QWidget* parent, const QString& base) {
    const QString ext = G_Option.ExcelExt.toLower();
    QFileDialog dialog(parent, QStringLiteral("名前を付けて保存"), G_Option.ExcelDir);
    dialog.setObjectName(QStringLiteral("dlgSave"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilters({QStringLiteral("Excelファイル(*%1)")
                               .arg(ext == QLatin1String(".xls") ? ext : QStringLiteral(".xlsx")),
                           QStringLiteral("Excel ファイル マクロ有効(*.xlsm)"),
                           QStringLiteral("すべてのファイル(*.*)")});
    dialog.selectFile(QFileInfo(ProposeToolExcelFile(G_Option.ExcelDir, base, ext)).fileName());
    if (platform::execModal(&dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    const QString file = admin::CompleteExcelName(dialog.selectedFiles().front(), G_Option.ExcelExt);
    if (file.isEmpty())
        ShowMessageBox(QStringLiteral("ファイル名を入力して下さい。"), mb::OK | mb::ICONWARNING);
    return file;
}

void ToolExcelDone(const QString& file, const QString& message) {
    ShowMessageBox(message, mb::OK | mb::ICONINFORMATION);
    G_Option.ExcelDir = QFileInfo(file).absolutePath() + QLatin1Char('/');
}

void ToolExcelFailed(const QString& file, const QString& reason) {
    ShowMessageBox(QStringLiteral("ファイルを書き込めませんでした。\r\n") + QDir::toNativeSeparators(file) +
                       QStringLiteral("\r\n") + reason,
                   mb::OK | mb::ICONWARNING);
}

}  // namespace qzo::tools
