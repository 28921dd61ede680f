// The result frame's exports: the copy of the whole result or of a column title
// to the clipboard, the aggregates of a column, and the CSV file.

#include "app/base_form.h"
#include "app/message_boxes.h"
#include "app/options.h"
#include "app/status_text.h"
#include "app/text_services.h"
#include "db/errors.h"
#include "grid/csv_dialog.h"
#include "grid/excel_dialog.h"
#include "grid/paste_flow.h"
#include "grid/result_export.h"
#include "grid/result_frame.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/excel/excel.h"
#include "platform/wait_cursor.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScopeGuard>

using namespace qzo::app;

namespace qzo::grid {

namespace mb = platform::mb;

namespace {

// Grids stop repainting while a walk goes over all rows.
auto FreezeGrids(QWidget* a, QWidget* b) {
    a->setUpdatesEnabled(false);
    b->setUpdatesEnabled(false);
    return qScopeGuard([a, b] {
        a->setUpdatesEnabled(true);
        b->setUpdatesEnabled(true);
    });
}

}  // namespace

// The walk goes through the grid's link, so the grid shows the record the walk
// leaves current: a cell still showing another record would take what is typed
// next into this one. The record being edited is posted first, as leaving it
// would, so the rows read hold what the grid shows.
void TfraData::walkAll(bool backToFirst) {
    TqzDBGridV* g = visibleGrid();
    g->PostEdit();
    g->DataLink()->Last();
    if (backToFirst)
        g->DataLink()->First();
}

std::vector<ExportField> TfraData::exportFields() {
    std::vector<ExportField> fields;
    if (!m_ds)
        return fields;
    TGridDataLink* link = grdData1->DataLink();
    for (int i = 0; i < m_ds->FieldCount(); ++i) {
        const TFieldAttrs& attrs = link->FieldAttrs(i);
        if (!attrs.visible)
            continue;
        ExportField f;
        f.field = i;
        f.title = attrs.displayLabel.isEmpty() ? m_ds->Fields(i).FieldName() : attrs.displayLabel;
        f.type = m_ds->Fields(i).DataType();
        // The table editor reads TIMESTAMP columns as text; they stay unquoted.
        f.timestampText =
            m_host == THostKind::Table && GetColumnDataType(i).startsWith(QLatin1String("TIMESTAMP"));
        fields.push_back(f);
    }
    return fields;
}

QString TfraData::selectedTitle() {
    TqzDBGridV* g = FGridType ? static_cast<TqzDBGridV*>(grdData1) : grdData2;
    const int index = FGridType ? SelectedColumn : SelectedRow;
    if (index < 0 || index >= g->Columns().Count())
        return {};
    return g->Columns()[index]->Title().Caption();
}

QString TfraData::selectedFieldName() {
    TqzDBGridV* g = FGridType ? static_cast<TqzDBGridV*>(grdData1) : grdData2;
    const int index = FGridType ? SelectedColumn : SelectedRow;
    if (index < 0 || index >= g->Columns().Count())
        return {};
    return g->Columns()[index]->FieldName();
}

void TfraData::btnCopyClick() {
    if (!m_ds)
        return;
    bool header = false, comma = false;
    if (!AskPasteChoices(header, comma))
        return;
    platform::WaitCursor wait;
    QString text;
    {
        const auto frozen = FreezeGrids(grdData1, grdData2);
        walkAll(false);
        const int count = m_ds->RecordCount();
        db::DataSet* ds = m_ds.get();
        text = FormatResultCopy(
            exportFields(), header, comma, count, [ds](int r, int f) { return ds->value(r, f); },
            ThrottledProgress(count));
    }
    FinishPaste(text);
}

void TfraData::mnuEditCopyClick() {
    QGuiApplication::clipboard()->setText(selectedTitle());
}

void TfraData::ShowAggregate(const QString& function) {
    if (!connection())
        return;
    db::Query query(connection());
    query.SetSQL(AggregateSql(function, selectedFieldName(), FSQL));
    QString value;
    bool isNull = true;
    try {
        platform::WaitCursor wait;
        query.Open();
        if (!query.Eof()) {
            isNull = query.Fields(0).IsNull();
            value = query.Fields(0).AsString();
        }
        query.Close();
    } catch (const qzo::Error&) {
        query.Close();
        ShowMessageBox(tr("集計情報を求めることができません。"), mb::OK | mb::ICONWARNING);
        return;
    }
    if (isNull) {
        ShowMessageBox(tr("レコードがありません"), mb::OK | mb::ICONWARNING);
        return;
    }
    ShowMessageBox(AggregateMessage(function, selectedTitle(), value), mb::OK);
}

void TfraData::btnCSVClick() {
    if (!m_ds)
        return;
    QString path;
    CsvOptions options;
    bool refresh = false;
    {
        TfrmCSVSQL dlg(this);
        dlg.chkRefresh->setEnabled(m_ds != nullptr);
        QString name = FTableName.isEmpty() ? QStringLiteral("result") : SanitizeFileName(FTableName);
        QString dir = G_Option.CSVDir;
        if (!dir.isEmpty() && !dir.endsWith(u'/') && !dir.endsWith(u'\\'))
            dir += u'/';
        dlg.txtSaveFile->setText(GetUniqueFileName(dir + name + QStringLiteral(".csv")));
        if (platform::execModal(&dlg) != QDialog::Accepted)
            return;
        path = dlg.txtSaveFile->text();
        refresh = dlg.chkRefresh->isChecked();
        options.lf = dlg.cmbLineBreak->currentIndex() == 1;
        options.header = dlg.chkCSVHeader->isChecked();
        options.quoting = CsvQuoting(dlg.rdoQuotation->checkedId());
        options.encoding = platform::textEncodingFromOption(dlg.cmbEncoding->currentIndex());
    }
    if (refresh || !m_ds) {
        // Only this result's query is read again: the host's other statements
        // (DML among them) must not run a second time for an export.
        Close();
        Open();
    }
    if (!m_ds) {
        ShowMessageBox(tr("SQL が結果を返しませんでした。"), mb::OK | mb::ICONWARNING);
        return;
    }
    platform::WaitCursor wait;
    CsvResult result;
    {
        const auto frozen = FreezeGrids(grdData1, grdData2);
        walkAll(true);
        app::SetStatus(QString());
        const int count = m_ds->RecordCount();
        db::DataSet* ds = m_ds.get();
        result = WriteCsvFile(
            path, exportFields(), options, count, [ds](int r, int f) { return ds->value(r, f); },
            [](int) { return IsEscapePressed(); },
            [count](int r) { app::SetStatus(QStringLiteral("%1 / %2").arg(r).arg(count)); });
        if (result.ok)
            app::SetStatus(QStringLiteral("%1 / %2").arg(result.written).arg(count));
    }
    if (!result.ok) {
        // The reason is known (the system's, or the character the encoding
        // cannot hold with its row and column): say it instead of guessing.
        ShowMessageBox(
            tr("%1 の保存に失敗しました。\r\n%2").arg(QDir::toNativeSeparators(path), result.error),
            mb::OK | mb::ICONERROR);
    } else {
        ShowMessageBox(tr("CSVを出力しました。"), mb::OK | mb::ICONINFORMATION);
    }
    app::DefaultStatus();
}

void TfraData::btnExcelClick() {
    if (!m_ds)
        return;
    ExcelExportOptions o;
    bool refresh = false;
    if (G_Option.ExcelDialog) {
        // The standard save dialog: no sheet name, no template, output from A1.
        const QString name = FTableName.isEmpty() ? QStringLiteral("result") : SanitizeFileName(FTableName);
        const QString proposed =
            GetUniqueFileName(QDir(G_Option.ExcelDir).filePath(name + QStringLiteral(".xlsx")));
        o.file = platform::AskSaveFile(this, tr("名前を付けて保存"), G_Option.ExcelDir,
                                       {tr("Excelファイル(*.xlsx)"), tr("すべてのファイル(*.*)")},
                                       QFileInfo(proposed).fileName(), QStringLiteral("dlgSave"));
        if (o.file.isEmpty())
            return;
        if (QFileInfo(o.file).suffix().compare(QLatin1String("xlsx"), Qt::CaseInsensitive) != 0)
            o.file += QStringLiteral(".xlsx");
        const QFileInfo info(o.file);
        if (info.completeBaseName().trimmed().isEmpty() || info.fileName().startsWith(u'.')) {
            ShowMessageBox(tr("ファイル名を入力して下さい。"), mb::OK | mb::ICONWARNING);
            return;
        }
        o.mode = G_Option.ExcelMode;
        o.header = G_Option.ExcelHeader;
        o.asString = G_Option.ExcelExportAsString;
        refresh = G_Option.ExcelRefresh;
    } else {
        TfrmXlsSQL dlg(this);
        dlg.chkRefresh->setEnabled(m_ds != nullptr);
        const QString name = FTableName.isEmpty() ? QStringLiteral("result") : SanitizeFileName(FTableName);
        QString dir = G_Option.ExcelDir;
        if (!dir.isEmpty() && !dir.endsWith(u'/') && !dir.endsWith(u'\\'))
            dir += u'/';
        dlg.txtSaveFile->setText(GetUniqueFileName(dir + name + QStringLiteral(".xlsx")));
        if (platform::execModal(&dlg) != QDialog::Accepted)
            return;
        o.file = dlg.txtSaveFile->text();
        o.sheet = G_Option.ExcelSheet;
        o.form = G_Option.ExcelForm;
        o.top = G_Option.ExcelTop;
        o.left = G_Option.ExcelLeft;
        o.mode = G_Option.ExcelMode;
        o.header = G_Option.ExcelHeader;
        o.asString = G_Option.ExcelExportAsString;
        refresh = G_Option.ExcelRefresh;
    }
    if (refresh || !m_ds) {
        // Only this result's query is read again (see btnCSVClick).
        Close();
        Open();
    }
    if (!m_ds) {
        ShowMessageBox(tr("SQL が結果を返しませんでした。"), mb::OK | mb::ICONWARNING);
        return;
    }
    platform::WaitCursor wait;
    int count = 0;
    {
        const auto frozen = FreezeGrids(grdData1, grdData2);
        walkAll(true);
        count = m_ds->RecordCount();
    }
    const std::vector<ExportField> fields = exportFields();
    const QString limit = ExcelLimitError(int(fields.size()), count, o);
    if (!limit.isEmpty()) {
        ShowMessageBox(limit, mb::OK | mb::ICONWARNING);
        return;
    }
    QStringList notices;
    try {
        const auto frozen = FreezeGrids(grdData1, grdData2);
        db::DataSet* ds = m_ds.get();
        WriteExcelFile(
            fields, count, [ds](int r, int f) { return ds->value(r, f); }, o, ThrottledProgress(count),
            &notices);
    } catch (const platform::excel::ExcelError& e) {
        app::DefaultStatus();
        ShowMessageBox(e.message(), mb::OK | mb::ICONWARNING);
        return;
    }
    app::DefaultStatus();
    // A value the sheet had to cut is not in the file as it was: said with the
    // completion, not left to be found in the sheet.
    const QString done = tr("ファイルに出力しました。");
    if (notices.isEmpty())
        ShowMessageBox(done, mb::OK | mb::ICONINFORMATION);
    else
        ShowMessageBox(done + QStringLiteral("\r\n") + notices.join(QStringLiteral("\r\n")),
                       mb::OK | mb::ICONWARNING);
}

}  // namespace qzo::grid
