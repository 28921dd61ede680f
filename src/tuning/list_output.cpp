#include "tuning/list_output.h"

#include "app/base_form.h"
#include "app/message_boxes.h"
#include "app/options.h"
#include "app/text_services.h"
#include "connection/object_navigator.h"
#include "controls/list_view.h"
#include "grid/paste_flow.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"
#include "tuning/tool_window_support.h"

namespace qzo::tuning {

namespace mb = platform::mb;

admin::TListRows TraceListRows(const controls::TqzListView* list) {
    QList<QTreeWidgetItem*> items;
    items.reserve(list->ItemCount());
    for (int i = 0; i < list->ItemCount(); ++i)
        items << list->Items(i);
    return admin::ListRows(list, items);
}

QString TraceListCopyText(const admin::TListRows& rows, bool comma, const admin::TRowStop& stop) {
    admin::TListRows flat;
    flat.titles = rows.titles;
    flat.rows.reserve(rows.rows.size());
    for (QStringList row : rows.rows) {
        for (qsizetype c = 1; c < row.size(); ++c)
            row[c].replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        flat.rows << row;
    }
    return admin::ListCopyText(flat, false, comma, stop);
}

QString ProposeTraceListExcelName(const QString& dir, const QString& stem, const QString& ext) {
    QString folder = dir;
    if (!folder.isEmpty() && !folder.endsWith(u'/') && !folder.endsWith(u'\\'))
        folder += u'/';
    return GetUniqueFileName(folder + stem + ext.toLower());
}

void OutputListExcel(QWidget* parent, const controls::TqzListView* list, const QString& stem) {
    if (!list || list->ItemCount() == 0)
        return;
    const QString proposal = ProposeTraceListExcelName(G_Option.ExcelDir, stem, G_Option.ExcelExt);
    admin::SaveListWorkbookAs(
        parent, [list] { return TraceListRows(list); }, proposal, G_Option.ExcelDir);
}

void OutputListClipboard(const controls::TqzListView* list, std::function<bool()> escapePressed) {
    if (!list || list->ItemCount() == 0)
        return;
    bool comma = G_Option.PasteColumn == 1;
    if (G_Option.PasteDialog) {
        bool c = comma;
        if (ShowMessageDlgCheck(
                QStringLiteral("結果をクリップボードにコピーしますか？"), mb::YESNO | mb::ICONQUESTION,
                {{QStringLiteral("カンマ区切りにする(非チェック時はタブ区切り)"), &c}}) != mb::IDYES)
            return;
        comma = c;
    }
    G_Option.PasteColumn = comma ? 1 : 0;
    if (!escapePressed)
        escapePressed = [] { return IsEscapePressed(); };
    const int count = list->ItemCount();
    QString text;
    {
        platform::WaitCursor wait;
        text = TraceListCopyText(TraceListRows(list), comma, [&](int row) {
            if (escapePressed())
                return true;
            SetStatus(connection::NavigatorLoopMessage(row, count));
            return false;
        });
    }
    grid::FinishPaste(text);
}

}  // namespace qzo::tuning
