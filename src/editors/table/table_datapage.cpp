// The table editor's data page: the SELECT from the page's inputs, the bind
// values and the opening of the rows.
#include "app/base_form.h"
#include "app/message_boxes.h"
#include "app/options.h"
#include "app/status_text.h"
#include "app/tool_runner.h"
#include "controls/bind_grid.h"
#include "controls/input_controls.h"
#include "controls/memo_settings.h"
#include "controls/string_grid.h"
#include "db/query.h"
#include "editors/table/table_data.h"
#include "editors/table/table_editor.h"
#include "grid/result_frame.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "sqltext/sql_formatter.h"

#include <QApplication>
#include <QClipboard>
#include <QScopeGuard>

using namespace qzo::sqltext;

using namespace qzo::app;

namespace qzo::editors {

namespace mb = qzo::platform::mb;

}  // namespace qzo::editors
using namespace qzo::controls;
using namespace qzo::editors::table;

namespace qzo::editors {

// Collects the page's inputs, lets the function of the same name in the table namespace build the
// text, and writes results back to the page. Calling it therefore has side effects: the sort cells
// are renumbered and a free condition moves to the top of its history. Both OpenData and the
// clipboard button go through here.
QString TfrmTable::MakeDataSelect() {
    if (!IsValidRowLimit(txtRecord->text())) {
        ShowMessageBox(tr("表示件数には1以上の整数を入力して下さい。"), mb::OK | mb::ICONWARNING);
        txtRecord->setFocus();
        qzo::platform::Abort();
    }
    TDataSelectInput in;
    in.schema = cmbSchema->Text();
    in.table = txtName->text();
    in.showFields = FShowFld;
    // Row 0 is skipped here and in the condition grid; data starts at row 1.
    for (int r = 1; r < grdColumn->RowCount(); ++r)
        if (!grdColumn->Cells(tcName, r).isEmpty())
            in.types.insert(grdColumn->Cells(tcName, r), grdColumn->Cells(tcType, r));
    in.dateFormat = G_Option.DateFormat.isEmpty() ? QStringLiteral("yyyy/MM/dd") : G_Option.DateFormat;
    in.clobToChar = G_Option.CLOB_TO_CHAR;
    in.dbVerEx = DBVerEx();
    in.clipboard = IsClipboardCopy;
    // Blank rows are passed on too, because the write-back below relies on result row i being grid
    // row i + 1.
    for (int r = 1; r < grdWhere->RowCount(); ++r)
        in.whereRows << grdWhere->Rows(r).mid(0, 8);
    in.freeCondition = cmbWhere->Text();
    const TDataSelect s = qzo::editors::table::MakeDataSelect(in);
    for (int i = 0; i < s.whereRows.size(); ++i)
        grdWhere->setCells(7, i + 1, s.whereRows.at(i).value(7));
    if (!in.freeCondition.isEmpty()) {
        const QString text = in.freeCondition;
        const bool was = m_switching;
        // Stays set while the list is rearranged, then returns to its earlier value, so a flag
        // that was already set is not cleared.
        m_switching = true;
        // Removing an equal entry first keeps the history free of a repeat: choosing B in A, B, C
        // gives B, A, C.
        const int at = cmbWhere->findText(text);
        if (at >= 0)
            cmbWhere->removeItem(at);
        cmbWhere->insertItem(0, text);
        cmbWhere->setCurrentIndex(0);
        m_switching = was;
        QStringList history;
        for (int i = 0; i < cmbWhere->count(); ++i)
            history << cmbWhere->itemText(i);
        SaveWhereHistory(in.schema, in.table, history);
    }
    QString sql = s.sql;
    if (IsClipboardCopy && G_Option.ExecSQLFormat)
        sql = FormatSQLText(sql, SqlFormatOptionsOf(G_FormatOption));
    return sql;
}

// Expects the query's SQL to be parsed already, as the parameter count decides whether the grid is
// shown at all.
void TfrmTable::BindDataParams(qzo::db::Query& query) {
    const int count = query.ParamCount();
    if (count == 0) {
        grdParam->hide();
        return;
    }
    // Must be read before show(): a grid that was hidden counts as changed even if its names are
    // the same as before.
    bool changed = grdParam->isHidden();
    // The |= form runs FillBindNames in every case; a short-circuiting || would skip it when the
    // grid was hidden.
    changed |= controls::FillBindNames(*grdParam, query);
    grdParam->show();
    grdParam->setCurrentCell(1, 1);
    if (changed)
        controls::AskForBindValues();
    // Values are read only after the request above, so new entries are used. Parameter i takes its
    // value from grid row i + 1.
    for (int i = 0; i < count; ++i) {
        qzo::db::Param& p = query.Params(i);
        const QString value = grdParam->Cells(1, i + 1);
        p.SetParamType(qzo::db::ParamDirection::InOut);
        p.SetDataType(qzo::db::FieldType::Varchar2);
        p.SetSize(controls::BindSize(value));
        p.SetAsString(value);
    }
}

// The connection, table name, primary setting and SQL are handed to the frame before it is
// prepared. With FCanOpenData false, the call stops after setting the SQL and sets the flag, so
// the next call opens the rows.
void TfrmTable::OpenData() {
    if (OwnerForm())
        fraData->SetConnection(OwnerForm()->dbsMain());
    fraData->SetTableName(cmbSchema->Text() + QLatin1Char('.') + txtName->text());
    fraData->SetPrimary(FPrimary);
    fraData->SetSQL(MakeDataSelect());
    if (FCanOpenData) {
        fraData->Prepare();
        // The page's own conditions may hold bind variables: they are parsed here.
        qzo::db::Query& q = fraData->qryData;
        // Parameter creation has to be on before the same text is assigned again, and the values
        // must be bound before Open.
        q.SetParamCreate(true);
        q.SetSQL(q.SQL());
        BindDataParams(q);
        fraData->Open();
    } else {
        FCanOpenData = true;
    }
    grdWhere->setCurrentCell(2, 1);
}

void TfrmTable::btnExecSQLClick() {
    IsClipboardCopy = true;
    // Resets the flag on every way out, including an exception. If it stayed set, the next
    // OpenData would build its SELECT without ROWID.
    const auto reset = qScopeGuard([&flag = IsClipboardCopy] { flag = false; });
    QApplication::clipboard()->setText(MakeDataSelect());
    ShowMessageBox(tr("指定した条件のSELECT文を、\nクリップボードに出力しました。")
                       .replace(u'\n', QStringLiteral("\r\n")),
                   mb::OK | mb::ICONINFORMATION);
}

void TfrmTable::btnGrdWhereClearClick() {
    if (ShowMessageBox(tr("抽出条件・ソート順をクリアしますか？"), mb::YESNO | mb::ICONQUESTION) != mb::IDYES)
        return;
    // Columns 0 and 1 are kept, since column 0 names the column each row applies to. The free
    // condition is left as it is.
    for (int r = 1; r < grdWhere->RowCount(); ++r)
        for (int c = 2; c < 8; ++c)
            grdWhere->setCells(c, r, QString());
}

}  // namespace qzo::editors
