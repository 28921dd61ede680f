#include "plsql/exec_trigger.h"

#include "app/message_boxes.h"
#include "app/options.h"
#include "app/pane_size.h"
#include "app/status_text.h"
#include "connection/object_window.h"
#include "connection/statement_guard.h"
#include "controls/input_controls.h"
#include "controls/memo.h"
#include "controls/string_grid.h"
#include "db/connection.h"
#include "editors/common/editor_kit.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"
#include "plsql/runner_kit.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputMethod>
#include <QItemSelectionModel>
#include <QLabel>
#include <QScopeGuard>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

using namespace qzo::connection;

using namespace qzo::app;
using namespace qzo::controls;

namespace qzo::plsql {

namespace mb = qzo::platform::mb;
using qzo::controls::TqzComboBox;
using qzo::controls::TqzGridEditorMode;
using qzo::controls::TqzGridEditStyle;
using qzo::controls::TqzStringGrid;

}  // namespace qzo::plsql

namespace qzo::plsql {

const char* const kRunQuestion =
    QT_TRANSLATE_NOOP("qzo::plsql::TfrmExecTrigger", "トリガー実行を行いますか？");
const char* const kRunRollbackCheck =
    QT_TRANSLATE_NOOP("qzo::plsql::TfrmExecTrigger", "実行後にROLLBACKする");

namespace {
constexpr int kColName = 0;
constexpr int kColType = 1;
constexpr int kColValue = 2;
}  // namespace

QString TfrmExecTrigger::CaptionOf(TqzDBForm* owner, const QString& schema, const QString& objectName) {
    return tr("トリガー実行 - %1.%2 @ %3").arg(schema, objectName, owner ? owner->DatabaseName() : QString());
}

TfrmExecTrigger* TfrmExecTrigger::Create(TqzDBForm* owner, const QString& schema, const QString& objectName,
                                         int objectType, const QString& tableOwner,
                                         const QString& tableName) {
    const QString caption = CaptionOf(owner, schema, objectName);
    if (TqzMainServices* main = qzMain())
        if (main->FindWindow(&TfrmExecTrigger::staticMetaObject, caption, true))
            qzo::platform::Abort();
    return CreateForm<TfrmExecTrigger>(owner, caption, schema, objectName, objectType, tableOwner, tableName);
}

TfrmExecTrigger::TfrmExecTrigger(const QString& caption, const QString& schema, const QString& objectName,
                                 int objectType, const QString& tableOwner, const QString& tableName)
    : TfrmRunner(schema, objectName, objectType), FTableOwner(tableOwner), FTableName(tableName) {
    setObjectName(QStringLiteral("frmExecTrigger"));
    setWindowTitle(caption);
    resize(709, 526);
    BuildComponents();
    InitDebugRun(ExecStatus, TTriggerStatus::tsRunning, TTriggerStatus::tsEndComplite,
                 TTriggerStatus::tsEndError);
}

TfrmExecTrigger::~TfrmExecTrigger() {
    EndDebugRun();
}

void TfrmExecTrigger::BuildComponents() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    AddHeader(layout);

    pnlSetting = new QWidget(this);
    pnlSetting->setObjectName(QStringLiteral("pnlSetting"));
    auto* setting = new QHBoxLayout(pnlSetting);
    setting->setContentsMargins(4, 2, 4, 2);
    lblDMLType = new QLabel(tr("DML種別"), pnlSetting);
    lblDMLType->setObjectName(QStringLiteral("lblDMLType"));
    cmbDMLType = new TqzComboBox(TqzComboBox::TStyle::csDropDownList, pnlSetting);
    cmbDMLType->setObjectName(QStringLiteral("cmbDMLType"));
    cmbDMLType->addItems({QStringLiteral("INSERT"), QStringLiteral("DELETE"), QStringLiteral("UPDATE")});
    setting->addWidget(lblDMLType);
    setting->addWidget(cmbDMLType);
    setting->addStretch(1);
    layout->addWidget(pnlSetting);

    splOuter = new QSplitter(Qt::Vertical, this);
    splOuter->setObjectName(QStringLiteral("splOuter"));
    splInner = new QSplitter(Qt::Vertical, splOuter);
    splInner->setObjectName(QStringLiteral("splInner"));
    grdColumn = new TqzStringGrid(splInner);
    grdColumn->setObjectName(QStringLiteral("grdColumn"));
    grdColumn->setColCount(3);
    grdColumn->setRowCount(2);
    grdColumn->setFixedRows(1);
    grdColumn->setFixedCols(0);
    grdColumn->setHeader({tr("列名"), tr("型"), tr("値")});
    grdColumn->setColumnWidth(kColName, 169);
    grdColumn->setColumnWidth(kColType, 183);
    grdColumn->setColumnWidth(kColValue, 419);
    grdColumn->verticalHeader()->setDefaultSectionSize(18);
    grdColumn->setEditing(true);
    grpWhere = new QGroupBox(tr("WHERE条件(UPDATE/DELETE)"), splInner);
    grpWhere->setObjectName(QStringLiteral("grpWhere"));
    auto* whereLayout = new QVBoxLayout(grpWhere);
    whereLayout->setContentsMargins(2, 2, 2, 2);
    txtWhere = new TqzMemo(grpWhere);
    txtWhere->setObjectName(QStringLiteral("txtWhere"));
    whereLayout->addWidget(txtWhere);
    splInner->addWidget(grdColumn);
    splInner->addWidget(grpWhere);
    txtOutput = new TqzMemo(splOuter);
    txtOutput->setObjectName(QStringLiteral("txtOutput"));
    txtOutput->SetText(
        tr("【 デバッグ情報 】\n\nDBMS_OUTPUT.PUT_LINE 関数を利用したデバッグ情報を表示します。"));
    splOuter->addWidget(splInner);
    splOuter->addWidget(txtOutput);
    // the grid takes what the window gains or loses; the panels below keep
    // their heights, and none collapses to nothing on a stored layout
    qzo::app::KeepPanesOpen(splInner, 0);
    qzo::app::KeepPanesOpen(splOuter, 0);
    layout->addWidget(splOuter, 1);

    // Only the value is typed, and it is typed without the input method. The
    // grid asks on entry; a move inside it is a change of its current cell.
    grdColumn->OnSelectCell = [this](TqzStringGrid*, int col, int, bool&) { grdColumnSelectCell(col); };
    connect(grdColumn->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { grdColumnSelectCell(grdColumn->ColOf(current)); });
    grdColumn->viewport()->installEventFilter(this);
    grdColumn->OnGetPickListitems = [](int col, int, QStringList& items) {
        items.clear();
        if (col == kColValue)
            items << NotTargetText();
    };
}

void TfrmExecTrigger::AfterCreate() {
    ShowNames();
    ReadDebugVersion();

    LoadDMLTypes(m_schema, m_name);
    // A trigger that no INSERT, UPDATE or DELETE fires (a DDL or database
    // event) cannot be fired from here: a run would run an empty block and
    // report the trigger as run.
    if (!HasDmlType()) {
        btnExec->setEnabled(false);
        btnDebug->setEnabled(false);
    }
    cmbDMLTypeChange();
    connect(cmbDMLType, &QComboBox::currentIndexChanged, this, [this] { cmbDMLTypeChange(); });
    grdColumn->setGridMode(TqzGridEditorMode::geAccess);
    grdColumn->setEditStyles(kColValue, TqzGridEditStyle::gePickList);
    LoadColumns();
}

void TfrmExecTrigger::LoadDMLTypes(const QString& schema, const QString& name) {
    cmbDMLType->clear();
    QString event;
    try {
        qryTrigger.Close();
        qryTrigger.SetParamCreate(true);
        qryTrigger.SetSQL(QString::fromLatin1(kSqlTriggerEvent));
        qryTrigger.ParamByName(QStringLiteral("OWNER")).SetAsString(schema);
        qryTrigger.ParamByName(QStringLiteral("NAME")).SetAsString(name);
        qryTrigger.Open();
        if (!qryTrigger.Eof())
            event = qryTrigger.Fields(0).AsString();
    } catch (...) {
        qryTrigger.Close();
        throw;
    }
    qryTrigger.Close();
    cmbDMLType->addItems(DmlTypesOf(event));
    if (cmbDMLType->count() > 0)
        cmbDMLType->setCurrentIndex(0);
}

void TfrmExecTrigger::LoadColumns() {
    qzo::platform::WaitCursor wait;
    qryColumn.Close();
    qryColumn.SetParamCreate(true);
    qryColumn.SetSQL(QString::fromLatin1(kSqlTableColumns));
    qryColumn.ParamByName(QStringLiteral("OWNER")).SetAsString(FTableOwner);
    qryColumn.ParamByName(QStringLiteral("TABLE_NAME")).SetAsString(FTableName);
    qryColumn.Open();
    QList<std::pair<QString, QString>> columns;
    for (; !qryColumn.Eof(); qryColumn.Next())
        columns.append({qryColumn.Fields(0).AsString(), qryColumn.Fields(1).AsString()});
    qryColumn.Close();
    grdColumn->setRowCount(int(columns.size()) + 1);
    for (int r = 0; r < columns.size(); ++r) {
        grdColumn->setCells(kColName, r + 1, columns[r].first);
        grdColumn->setCells(kColType, r + 1, columns[r].second);
    }
}

void TfrmExecTrigger::grdColumnSelectCell(int col) {
    const bool value = col == kColValue;
    grdColumn->setEditing(value);
    if (!value)
        return;
    if (grdColumn->hasFocus() || grdColumn->EditorMode())
        grdColumn->setEditorMode(true);
    QGuiApplication::inputMethod()->hide();
}

void TfrmExecTrigger::cmbDMLTypeChange() {
    const QString type = cmbDMLType->currentText();
    grdColumn->setEnabled(type == QLatin1String("INSERT") || type == QLatin1String("UPDATE"));
    txtWhere->setEnabled(type == QLatin1String("DELETE") || type == QLatin1String("UPDATE"));
}

std::vector<TTriggerColumn> TfrmExecTrigger::Columns() const {
    std::vector<TTriggerColumn> columns;
    for (int r = 1; r < grdColumn->RowCount(); ++r)
        columns.push_back(
            {grdColumn->Cells(kColName, r), grdColumn->Cells(kColType, r), grdColumn->Cells(kColValue, r)});
    return columns;
}

TTriggerDml TfrmExecTrigger::Dml() const {
    TTriggerDml dml;
    dml.dmlType = cmbDMLType->currentText();
    dml.tableOwner = FTableOwner;
    dml.tableName = FTableName;
    dml.columns = Columns();
    const QString where = txtWhere->Text();
    if (!where.isEmpty())
        dml.whereLines = where.split(QLatin1Char('\n'));
    for (QString& line : dml.whereLines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    dml.useLowerName = UseLowerName();
    return dml;
}

bool TfrmExecTrigger::ValidateValues() {
    // a value still in the cell editor counts
    if (grdColumn->EditorMode() && grdColumn->InplaceEditor())
        grdColumn->InplaceEditor()->InputComplite();
    // A DELETE takes no column values: what the grid, off for it, still holds
    // from another type is no part of it.
    if (cmbDMLType->currentText() == QLatin1String("DELETE"))
        return true;
    const TTriggerDml dml = Dml();
    if (TriggerDmlHasNoColumn(dml)) {
        ShowMessageBox(dml.dmlType == QLatin1String("INSERT")
                           ? tr("挿入する列がありません。対象外以外の値を1つ以上入力して下さい。")
                           : tr("更新する列がありません。対象外以外の値を1つ以上入力して下さい。"),
                       mb::ICONWARNING);
        grdColumn->setFocus();
        return false;
    }
    const std::optional<TValueProblem> problem = qzo::plsql::ValidateValues(Columns());
    if (!problem)
        return true;
    ShowMessageBox(problem->message, mb::ICONWARNING);
    grdColumn->setFocus();
    grdColumn->setCurrentCell(kColValue, problem->row + 1);
    return false;
}

void TfrmExecTrigger::BuildExecBlock(bool debug, TTriggerRunEnd end) {
    qryExec.Close();
    qryExec.ClearParams();
    qryExec.SetParamCreate(debug);
    qryExec.SetSQL(BuildTriggerBlock(Dml(), debug, end).join(QLatin1Char('\n')));
    if (debug) {
        db::Param& error = qryExec.ParamByName(QStringLiteral("QZ_DEBUG_ERROR"));
        error.SetParamType(db::ParamDirection::Out);
        error.SetDataType(db::FieldType::Varchar2);
    }
}

std::optional<TTriggerRunEnd> TfrmExecTrigger::RunEnd(bool rollback) {
    if (!HasOpenTransaction(ConnectionWindow()))
        return rollback ? TTriggerRunEnd::Rollback : TTriggerRunEnd::Commit;
    // Undone to a savepoint, the test row goes alone and the open changes stay.
    if (rollback)
        return TTriggerRunEnd::RollbackToSavepoint;
    if (ShowMessageBox(tr("COMMIT/ROLLBACKされていない変更があります。トリガー実行の最後にCOMMITを"
                          "実行するため、その変更も確定されます。続行しますか？"),
                       mb::YESNO | mb::ICONQUESTION | mb::DEFBUTTON2) != mb::IDYES)
        return std::nullopt;
    return TTriggerRunEnd::Commit;
}

bool TfrmExecTrigger::HasDmlType() const {
    return !cmbDMLType->currentText().isEmpty();
}

void TfrmExecTrigger::btnExecClick() {
    TfrmObject* cw = ConnectionWindow();
    if (m_debugRun->Running() || !HasDmlType())
        return;  // the worker has the main session, or nothing fires the trigger
    L_DebugErrors.clear();
    if (!ValidateValues())
        return;
    // The row is only there to fire the trigger: it goes again unless the user
    // keeps it.
    bool rollback = true;
    if (ShowMessageDlgCheck(tr(kRunQuestion), mb::YESNO | mb::ICONQUESTION,
                            {{tr(kRunRollbackCheck), &rollback}}) != mb::IDYES)
        return;
    const std::optional<TTriggerRunEnd> end = RunEnd(rollback);
    if (!end)
        return;
    qzo::platform::WaitCursor wait;
    BuildExecBlock(false, *end);
    cw->ExecuteSQL(QStringLiteral("BEGIN DBMS_OUTPUT.ENABLE(%1); END;").arg(G_Option.OutputBuf));
    app::SetStatus(tr("トリガー実行中..."));
    try {
        QElapsedTimer timer;
        timer.start();
        qryExec.ExecSQL();
        app::SetStatus(ElapsedStatus(timer.elapsed()));
        ExecStatus = TTriggerStatus::tsEndComplite;
    } catch (...) {
        ExecStatus = TTriggerStatus::tsEndError;
        // The run is over: the status bar no longer says it is going on (an
        // Esc then says it stopped).
        app::DefaultStatus();
        TellRunFailure(std::current_exception());
    }
    ShowExecResult();
}

void TfrmExecTrigger::btnDebugClick() {
    TfrmObject* cw = ConnectionWindow();
    if (m_debugRun->Running() || !HasDmlType())
        return;
    L_DebugErrors.clear();
    if (!ValidateValues())
        return;
    const auto end = qScopeGuard([cw] { CloseDebugStartQueries(cw); });
    bool rollback = true;
    bool recompile = false;
    bool compileAll = false;
    if (G_Option.DebugDialog) {
        if (ShowMessageDlgCheck(tr("デバッグ実行を行いますか？"), mb::YESNO | mb::ICONQUESTION,
                                {{tr("DEBUG実行後にROLLBACKする"), &rollback},
                                 {tr("再コンパイルを行いデバッグ情報を生成する"), &recompile},
                                 {tr("サブプログラムを一括コンパイル"), &compileAll}}) != mb::IDYES)
            return;
    } else {
        recompile = G_Option.DebugCompile;
    }
    const std::optional<TTriggerRunEnd> runEnd = RunEnd(rollback);
    if (!runEnd)
        return;
    BuildExecBlock(true, *runEnd);
    // The statement runs on the worker, where nobody can be asked: what the
    // connection's marks say about it (a production question, a read-only
    // refusal) is said here, before anything of the run is sent.
    auto guarded = std::make_unique<qzo::connection::TGuardedRun>(cw);
    if (!guarded->Confirm({qryExec.SQL()}))
        return;
    // A run that ends with a COMMIT was agreed to commit the open changes already.
    if (*runEnd != TTriggerRunEnd::Commit && !CompileMayCommit(cw, recompile, compileAll))
        return;
    TCompileObject trigger;
    trigger.sOwner = ProgramSchema();
    trigger.sName = ProgramName();
    trigger.sTypeName = QStringLiteral("TRIGGER");
    RecompileForDebug(cw, trigger, recompile, compileAll, true, UseLowerName());
    m_debugRun->Start(cw, qryInitialize, qryExec, false, tr("トリガー実行中..."), QString(),
                      std::move(guarded));
}

void TfrmExecTrigger::ShowExecResult() {
    TfrmObject* cw = ConnectionWindow();
    const bool aborted = m_debugRun->EndOfRun(cw, ExecStatus == TTriggerStatus::tsEndError);
    qzo::sql::TDbmsOutputEnd outputEnd;
    txtOutput->SetText(OutputSection(qryOutput, L_DebugErrors, outputEnd).join(QLatin1Char('\n')));
    FinishRunOutput(cw, ExecStatus == TTriggerStatus::tsEndComplite, aborted, outputEnd);
}

// ---------------------------------------------------------------------------
// Window

void TfrmExecTrigger::FitValueColumn() {
    const int width = grdColumn->viewport()->width() - grdColumn->columnWidth(kColName) -
                      grdColumn->columnWidth(kColType) - 5;
    grdColumn->setColumnWidth(kColValue, width < 0 ? 120 : width);
}

bool TfrmExecTrigger::eventFilter(QObject* watched, QEvent* e) {
    // The grid's own width counts: the window's changes reach it only after the
    // layout, and a vertical scroll bar coming or going changes it alone.
    if (watched == grdColumn->viewport() && e->type() == QEvent::Resize)
        FitValueColumn();
    return TfrmRunner::eventFilter(watched, e);
}

void TfrmExecTrigger::showEvent(QShowEvent* e) {
    TfrmRunner::showEvent(e);
    if (std::exchange(m_defaultHeightsPending, false))
        SetDefaultPaneHeights();
}

int TfrmExecTrigger::DefaultWhereHeight() const {
    // the group's title, the memo's ruler and scroll bar, and four lines of condition
    return fontMetrics().height() * 5 + 70;
}

int TfrmExecTrigger::DefaultOutputHeight() const {
    return fontMetrics().height() * 8 + 40;
}

void TfrmExecTrigger::SetPaneHeights(int output, int where) {
    const QList<int> outer = splOuter->sizes();
    int outerTotal = outer.value(0) + outer.value(1);
    if (outerTotal <= 0)
        outerTotal = splOuter->height();  // before the first layout
    splOuter->setSizes(qzo::app::StoredSplit(outerTotal, output));
    // the upper pane as it is now, less the inner splitter's handle
    const int innerTotal = splOuter->sizes().value(0) - splInner->handleWidth();
    splInner->setSizes(qzo::app::StoredSplit(innerTotal, where));
}

void TfrmExecTrigger::SetDefaultPaneHeights() {
    // In a low window the grid keeps at least half of the room.
    const int room = splOuter->height() - splOuter->handleWidth() - splInner->handleWidth();
    SetPaneHeights(std::min(DefaultOutputHeight(), room * 3 / 10), std::min(DefaultWhereHeight(), room / 5));
}

void TfrmExecTrigger::LoadLayout() {
    TqzForm::LoadLayout();
    int output = splOuter->sizes().value(1, txtOutput->height());
    int where = splInner->sizes().value(1, grpWhere->height());
    if (!ReadLayoutHeight(LayoutKey(), QStringLiteral("OutputHeight"), output) ||
        !ReadLayoutHeight(LayoutKey(), QStringLiteral("WhereHeight"), where)) {
        // Without stored heights the splitters would share out the room by what
        // the panes ask for, which leaves the grid a few rows: the grid takes
        // what the WHERE text and the output leave, once the window has its size.
        if (isVisible())
            SetDefaultPaneHeights();
        else
            m_defaultHeightsPending = true;
        return;
    }
    m_defaultHeightsPending = false;
    SetPaneHeights(output, where);
}

void TfrmExecTrigger::SaveLayout() {
    TqzForm::SaveLayout();
    WriteLayoutHeights(LayoutKey(),
                       {{QStringLiteral("WhereHeight"), splInner->sizes().value(1, grpWhere->height())},
                        {QStringLiteral("OutputHeight"), splOuter->sizes().value(1, txtOutput->height())}});
}

}  // namespace qzo::plsql
