#include "tools/matrix/matrix_window.h"

#include "app/db_probes.h"
#include "app/object_types.h"
#include "app/options.h"
#include "app/size_text.h"
#include "app/status_text.h"
#include "connection/object_navigator.h"
#include "connection/object_window.h"
#include "controls/list_view.h"
#include "controls/string_grid.h"
#include "platform/application.h"
#include "platform/wait_cursor.h"
#include "tools/matrix/matrix_view.h"
#include "tools/matrix/matrix_workbook.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QScopeGuard>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace qzo::connection;

using namespace qzo::app;

namespace qzo::tools {

using controls::TqzStringGrid;

namespace {

const char* const kTitle = QT_TRANSLATE_NOOP("qzo::tools::TfrmMatrix", "マトリックス表");

// A field as the length text wants it: null stays null.
QVariant fieldVariant(db::Field& f) {
    return f.IsNull() ? QVariant() : QVariant(f.AsString());
}

// Sets a query's statement, keeping the prepared one when the text is the same
// (one statement serves every selected object of a refresh).
void prepare(db::Query& q, const QString& sql, bool binds) {
    if (q.SQL() == sql && q.ParamCreate() == binds) {
        q.Close();
        return;
    }
    q.SetParamCreate(binds);
    q.SetSQL(sql);
}

void showProgress(int now, int count) {
    app::SetStatus(connection::NavigatorLoopMessage(now, count));
}

}  // namespace

TfrmMatrix* TfrmMatrix::ShowWindow(TqzDBForm* owner) {
    return CreateForm<TfrmMatrix>(owner);
}

TfrmMatrix::TfrmMatrix()
    : TfrmGridToolWindow(
          {tr("表の内容を最新の状態に更新します。"), tr("出力(&O)"), tr("表の内容を外部に出力します。"),
           tr("Excel出力|表の内容をExcelファイルに出力します。"),
           tr("表の内容をクリップボードにコピーします。"), tr("画面を閉じます。"), tr(kTitle)}) {
    setObjectName(QStringLiteral("TfrmMatrix"));
    setWindowTitle(tr(kTitle));
    resize(640, 480);
    QFont f = font();
    f.setPixelSize(13);
    setFont(f);

    mnuObject = new QMenu(tr("マトリックス表(&O)"), this);
    mnuObject->setObjectName(QStringLiteral("mnuObject"));
    mnuObject->addAction(actExcel);
    mnuObject->addAction(actCopy);
    SetMergedMenu(this, mnuObject);

    pagMatrix = new QTabWidget(this);
    pagMatrix->setObjectName(QStringLiteral("pagMatrix"));
    auto page = [this](const char* name, TMatrixView view) {
        auto* tab = new QWidget(pagMatrix);
        tab->setObjectName(QString::fromLatin1(name));
        auto* layout = new QVBoxLayout(tab);
        layout->setContentsMargins(0, 0, 0, 0);
        pagMatrix->addTab(tab, tr(MatrixViewName(view).toUtf8().constData()));
        return tab;
    };
    tabObject2 = page("tabObject2", TMatrixView::Referenced);
    tabObject1 = page("tabObject1", TMatrixView::References);
    tabField = page("tabField", TMatrixView::Columns);
    Body()->addWidget(pagMatrix, 1);

    grdMatrix = new TqzStringGrid(tabObject2);
    grdMatrix->setObjectName(QStringLiteral("grdMatrix"));
    grdMatrix->setEditing(false);
    grdMatrix->setColCount(3);
    grdMatrix->setRowCount(3);
    grdMatrix->setSelectionMode(QAbstractItemView::ContiguousSelection);
    InstallMatrixDrawing(grdMatrix);
    tabObject2->layout()->addWidget(grdMatrix);
    connect(pagMatrix, &QTabWidget::currentChanged, this,
            [this] { platform::Guard([this] { pagMatrixChange(); }); });

    qryObject = std::make_unique<TqzFormQuery>(this);
    qryIndex = std::make_unique<TqzFormQuery>(this);
    qryTable = std::make_unique<TqzFormQuery>(this);
    qryLenSem = std::make_unique<TqzFormQuery>(this);
}

TfrmMatrix::~TfrmMatrix() = default;

void TfrmMatrix::AfterCreate() {
    CreateTaskButton();
    SetTaskImage(1);
    L_bAccessDbaTable = L_fncAccessDbaTable();
    PaintPersonalColor();
    Reload();
}

bool TfrmMatrix::L_fncAccessDbaTable() {
    try {
        qryObject->SetParamCreate(false);
        qryObject->SetSQL(kMatrixProbeSql);
        qryObject->Open();
        qryObject->Close();
        return true;
    } catch (...) {
        qryObject->Close();
        // Esc is no missing right: the user stopped the opening.
        if (platform::isUserCancel(std::current_exception()))
            throw;
        // no right to read it: the dependencies come from ALL_DEPENDENCIES
        return false;
    }
}

TMatrixView TfrmMatrix::ActiveView() const {
    const QWidget* page = pagMatrix->currentWidget();
    if (page == tabObject1)
        return TMatrixView::References;
    if (page == tabField)
        return TMatrixView::Columns;
    return TMatrixView::Referenced;
}

void TfrmMatrix::pagMatrixChange() {
    QWidget* page = pagMatrix->currentWidget();
    if (page && grdMatrix->parentWidget() != page) {
        grdMatrix->setParent(page);
        page->layout()->addWidget(grdMatrix);
        grdMatrix->show();
    }
    Reload();
}

QList<QTreeWidgetItem*> TfrmMatrix::SelectedItems() const {
    QList<QTreeWidgetItem*> items;
    const controls::TqzListView* list = ConnectionWindow()->lstObject;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->isSelected())
            items << list->topLevelItem(i);
    return items;
}

void TfrmMatrix::Reload() {
    TfrmObject* owner = ConnectionWindow();
    if (!owner)
        return;
    ShowConnectionCaption();
    const TMatrixView view = ActiveView();
    const QString lengthSemantics = view == TMatrixView::Columns ? GetNLSParameter(*qryLenSem) : QString();
    TMatrixBuilder builder;
    grdMatrix->setUpdatesEnabled(false);
    platform::WaitCursor wait;
    // Whatever happens, what was built so far is shown; after the user's stop
    // between objects the status bar says the table is what a stopped walk
    // built, so it is not taken for the whole selection.
    bool stopped = false;
    const auto finish = qScopeGuard([this, &b = builder, &stopped] {
        m_table = b.Table();
        qryIndex->Close();
        qryObject->Close();
        qryTable->Close();
        ShowTable();
        if (stopped)
            app::CancelledStatus();
        else
            app::DefaultStatus();
    });
    stopped = view == TMatrixView::Columns ? !ReloadColumns(builder, lengthSemantics)
                                           : !ReloadObjects(builder, view);
}

bool TfrmMatrix::ReloadObjects(TMatrixBuilder& builder, TMatrixView view) {
    const bool sys = L_bAccessDbaTable && ConnectionWindow()->DBAMODE;
    const QList<QTreeWidgetItem*> items = SelectedItems();
    db::Query& q = *qryObject;
    for (int i = 0; i < items.size(); ++i) {
        if (Escape())
            return false;
        showProgress(i + 1, int(items.size()));
        const QTreeWidgetItem* item = items[i];
        const QString name = item->text(0), schema = item->text(1), type = item->text(2);
        prepare(q, MatrixDependencySql(view, sys, type == GetObjectTypeName(otMaterializedView)), true);
        q.ParamByName(QStringLiteral("OWNER")).SetAsString(schema);
        q.ParamByName(QStringLiteral("NAME")).SetAsString(name);
        q.ParamByName(QStringLiteral("TYPE")).SetAsString(MatrixDependencyType(view, type));
        q.Open();
        builder.AddObjectRow(name, schema, connection::TObjectNavigator::EntryCode(item));
        for (; !q.Eof(); q.Next())
            builder.MarkRelated(q.Fields(0).AsString(), q.Fields(1).AsString(),
                                GetObjectTypeCode(q.Fields(2).AsString()));
        q.Close();
    }
    return true;
}

bool TfrmMatrix::ReloadColumns(TMatrixBuilder& builder, const QString& lengthSemantics) {
    const int dbVer = ConnectionWindow()->DBVer;
    const QList<QTreeWidgetItem*> items = SelectedItems();
    db::Query& keys = *qryIndex;
    db::Query& columns = *qryTable;
    for (int i = 0; i < items.size(); ++i) {
        if (Escape())
            return false;
        showProgress(i + 1, int(items.size()));
        const QTreeWidgetItem* item = items[i];
        const QString name = item->text(0), schema = item->text(1);
        const int code = connection::TObjectNavigator::EntryCode(item);
        QStringList keyColumns;
        const bool binds = MatrixKeySqlBinds(dbVer);
        prepare(keys, MatrixKeySql(dbVer, schema, name), binds);
        if (binds) {
            keys.ParamByName(QStringLiteral("OWNER")).SetAsString(schema);
            keys.ParamByName(QStringLiteral("NAME")).SetAsString(name);
        }
        keys.Open();
        for (; !keys.Eof(); keys.Next())
            keyColumns << keys.Fields(0).AsString();
        keys.Close();
        prepare(columns, MatrixColumnSql(code, dbVer), true);
        columns.ParamByName(QStringLiteral("OWNER")).SetAsString(schema);
        columns.ParamByName(QStringLiteral("NAME")).SetAsString(name);
        columns.Open();
        builder.AddObjectColumn(schema, name, code);
        for (; !columns.Eof(); columns.Next()) {
            const QString column = columns.Fields(0).AsString();
            const QString type = columns.Fields(1).AsString();
            const QString length =
                GetColumnLengthText(type, fieldVariant(columns.Fields(2)), fieldVariant(columns.Fields(3)),
                                    fieldVariant(columns.Fields(4)), fieldVariant(columns.Fields(5)),
                                    columns.Fields(6).AsString(), lengthSemantics);
            builder.MarkColumn(column, MatrixTypeText(type, length), keyColumns.contains(column));
        }
        columns.Close();
    }
    return true;
}

void TfrmMatrix::ShowTable() {
    TqzStringGrid* g = grdMatrix;
    g->setFixedRows(0);
    g->setFixedCols(0);
    g->Clear();
    g->setRowCount(m_table.RowCount());
    g->setColCount(m_table.ColCount());
    for (int r = 0; r < m_table.RowCount(); ++r) {
        const QStringList& row = m_table.cells[r];
        for (int c = 0; c < row.size(); ++c) {
            if (!row[c].isEmpty())
                g->setCells(c, r, row[c]);
            if (const int code = m_table.codes[r][c])
                g->setObjects(c, r, code);
        }
    }
    g->setFixedRows(2);
    g->setFixedCols(2);
    ApplyMatrixSizes(g, MatrixSizes(m_table, g->font()));
    g->setUpdatesEnabled(true);
    g->viewport()->update();
}

void TfrmMatrix::actCopyExecute() {
    CopyRows(m_table.cells);
}

void TfrmMatrix::actExcelExecute() {
    TMatrixWorkbook out;
    out.form = G_Option.ExcelFormMatrix;
    out.blockRows = G_Option.ExcelMatrixRow;
    out.blockCols = G_Option.ExcelMatrixCol;
    out.viewName = tr(MatrixViewName(ActiveView()).toUtf8().constData());  // the grid's title, as shown
    SaveWorkbook(
        QStringLiteral("MATRIX"), tr("ファイルが出力されました。"),
        [this, &out](const QString& file, const toolkit::TRowStop& stop) {
            out.file = file;
            WriteMatrixWorkbook(m_table, out, stop);
        },
        m_table.RowCount());
}

}  // namespace qzo::tools
