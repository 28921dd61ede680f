#include "tuning/sql_crud.h"

#include "admin/alert_log.h"
#include "app/message_boxes.h"
#include "app/options.h"
#include "app/server_release.h"
#include "app/server_text.h"
#include "app/status_text.h"
#include "app/text_services.h"
#include "app/tool_runner.h"
#include "connection/object_navigator.h"
#include "connection/object_window.h"
#include "controls/input_controls.h"
#include "controls/list_view.h"
#include "controls/memo.h"
#include "db/query.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"
#include "sql/editor_frame.h"
#include "sql/explain_frame.h"
#include "sql/sql_window.h"
#include "toolkit/list_output.h"
#include "tuning/adviser_savepoint.h"
#include "tuning/sql_catch.h"
#include "tuning/trace_exec.h"
#include "tuning/trace_reader.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QScopeGuard>
#include <QSplitter>
#include <QTimeEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace qzo::connection;

using namespace qzo::app;

namespace qzo::tuning {

using qzo::controls::TqzComboBox;
using qzo::controls::TqzListView;
namespace mb = qzo::platform::mb;

}  // namespace qzo::tuning

namespace qzo::tuning {

namespace {

QString Caption() {
    return QCoreApplication::translate("qzo::tuning::TfrmSQLCRUD", "テーブルアクセス表");
}
constexpr int kCrudImage = 106;

}  // namespace

QString AskTraceFolder(QWidget* parent, const QString& start) {
    QString folder = qzo::platform::AskFolder(
        parent, QCoreApplication::translate("qzo::tuning::TfrmSQLCRUD", "トレースファイル格納フォルダの選択"),
        start, QStringLiteral("dlgTraceFolder"));
    if (folder.isEmpty())
        return QString();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

QStringList TraceFilesSince(const QString& folder, const QDateTime& from) {
    QStringList files;
    const QDir dir(folder);
    const QFileInfoList entries =
        dir.entryInfoList({QStringLiteral("*.trc")}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo& info : entries)
        if (info.lastModified() >= from)
            files << info.filePath();
    return files;
}

TfrmSQLCRUD* TfrmSQLCRUD::Open(TqzDBForm* connection) {
    return OpenTool<TfrmSQLCRUD>(connection, Caption());
}

TfrmSQLCRUD::TfrmSQLCRUD() : TSQLToolForm(Caption(), kCrudImage) {
    setObjectName(QStringLiteral("frmSQLCRUD"));
    resize(900, 600);
    BuildComponents();
    CollectFile = [this](const QString& file, const QDateTime& from,
                         const std::function<void(QString&)>& normalize, TStatementSet& into) {
        TTraceReadContext context;
        context.fromTime = from;
        context.encoding = GetFileEncoding();
        context.databaseCharset = m_databaseCharset;
        context.normalize = normalize;
        QStringList statements;
        const TTraceReadResult read = CollectStatements(file, statements, context);
        for (const QString& statement : statements)
            into.Add(statement);
        if (!read.ok)
            return TCollectResult(read.error.isEmpty() ? QStringLiteral("?") : read.error);
        return TCollectResult(QString(), read.traceLike);
    };
}

TfrmSQLCRUD::~TfrmSQLCRUD() = default;

void TfrmSQLCRUD::BuildComponents() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    MakeTraceCommands(this);

    BuildToolBar({actStartTrace, actEndTrace, nullptr, actRefresh, actSelectFolder, actOutput, actExit});
    NameFolderButton(tolCmd);
    btnOutput = qobject_cast<QToolButton*>(tolCmd->widgetForAction(actOutput));
    btnOutput->setMenu(popOutput);
    btnOutput->setPopupMode(QToolButton::InstantPopup);
    layout->addWidget(AddConnectionPanel());

    pnlSessionListTop = new QWidget(this);
    pnlSessionListTop->setObjectName(QStringLiteral("pnlSessionListTop"));
    auto* top = new QHBoxLayout(pnlSessionListTop);
    top->addWidget(new QLabel(tr("対象トレースファイル更新日時"), pnlSessionListTop));
    MakeFromPickers(pnlSessionListTop, top);
    top->addWidget(
        new QLabel(tr("( セッションの初回トレース開始またはセッション切断時刻 )"), pnlSessionListTop));
    chkPerseSQL = new QCheckBox(tr("固定の数値・文字列情報を無視する"), pnlSessionListTop);
    chkPerseSQL->setObjectName(QStringLiteral("chkPerseSQL"));
    chkPerseSQL->setChecked(true);
    top->addWidget(chkPerseSQL);
    top->addStretch(1);
    layout->addWidget(pnlSessionListTop);

    spl1 = new QSplitter(Qt::Horizontal, this);
    spl1->setObjectName(QStringLiteral("spl1"));
    pnlTableList = new QWidget(spl1);
    pnlTableList->setObjectName(QStringLiteral("pnlTableList"));
    auto* tables = new QVBoxLayout(pnlTableList);
    tables->setContentsMargins(0, 0, 0, 0);
    auto* schema = new QWidget(pnlTableList);
    schema->setObjectName(QStringLiteral("pnlSchema"));
    auto* schemaLayout = new QHBoxLayout(schema);
    schemaLayout->setContentsMargins(2, 2, 2, 2);
    schemaLayout->addWidget(new QLabel(tr("所有者"), schema));
    cmbOwner = new TqzComboBox(TqzComboBox::TStyle::csDropDownList, schema);
    cmbOwner->setObjectName(QStringLiteral("cmbOwner"));
    cmbOwner->setCharCase(TqzComboBox::TEditCharCase::ecUpperCase);
    cmbOwner->setMaxVisibleItems(20);
    schemaLayout->addWidget(cmbOwner, 1);
    tables->addWidget(schema);
    lstTable = new QListWidget(pnlTableList);
    lstTable->setObjectName(QStringLiteral("lstTable"));
    tables->addWidget(lstTable, 1);

    lstCRUD = new TqzListView(spl1);
    lstCRUD->setObjectName(QStringLiteral("lstCRUD"));
    lstCRUD->setHeaderLabels({tr("テーブル名"), QStringLiteral("C"), QStringLiteral("R"), QStringLiteral("U"),
                              QStringLiteral("D"), QStringLiteral("SQL")});
    lstCRUD->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstCRUD->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstCRUD->setContextMenuPolicy(Qt::CustomContextMenu);
    lstCRUD->setColumnWidth(0, 140);
    for (int c = 1; c <= 4; ++c) {
        lstCRUD->setColumnWidth(c, 30);
        lstCRUD->setColumnAlignment(c, Qt::AlignCenter);
    }
    spl1->addWidget(pnlTableList);
    spl1->addWidget(lstCRUD);
    spl1->setStretchFactor(1, 1);
    layout->addWidget(spl1, 1);

    mnuObject = new QMenu(tr("テーブルアクセス表(&O)"), this);
    mnuObject->setObjectName(QStringLiteral("mnuObject"));
    mnuObject->addAction(actStartTrace);
    mnuObject->addAction(actEndTrace);
    mnuObject->addSeparator();
    mnuObject->addAction(actRefresh);
    mnuObject->addAction(actSelectFolder);
    mnuObject->addSeparator();
    mnuObject->addAction(actExcel);
    mnuObject->addAction(actSQLCopy);
    SetMergedMenu(this, mnuObject);
    popTrace = new QMenu(this);
    popTrace->setObjectName(QStringLiteral("popTrace"));
    popTrace->addAction(actExplan);
    popTrace->addAction(actSQLCopy);

    qryPlan = std::make_unique<TqzFormQuery>(this);

    auto guarded = [this](void (TfrmSQLCRUD::*fn)()) {
        return [this, fn] { platform::Guard([this, fn] { (this->*fn)(); }); };
    };
    connect(actStartTrace, &QAction::triggered, this, guarded(&TfrmSQLCRUD::actStartTraceExecute));
    connect(actEndTrace, &QAction::triggered, this, guarded(&TfrmSQLCRUD::actEndTraceExecute));
    connect(actRefresh, &QAction::triggered, this, guarded(&TfrmSQLCRUD::Reload));
    connect(actSelectFolder, &QAction::triggered, this, guarded(&TfrmSQLCRUD::actSelectFolderExecute));
    connect(actExplan, &QAction::triggered, this, guarded(&TfrmSQLCRUD::actExplanExecute));
    connect(actSQLCopy, &QAction::triggered, this, guarded(&TfrmSQLCRUD::actSQLCopyExecute));
    connect(actExcel, &QAction::triggered, this, guarded(&TfrmSQLCRUD::actExcelExecute));
    connect(actCopy, &QAction::triggered, this, guarded(&TfrmSQLCRUD::actCopyExecute));
    connect(actExit, &QAction::triggered, this, [this] { Frame()->close(); });
    connect(cmbOwner, QOverload<int>::of(&QComboBox::activated), this, guarded(&TfrmSQLCRUD::cmbOwnerSelect));
    connect(lstCRUD, &QTreeWidget::itemSelectionChanged, this, [this] { UpdateActions(); });
    connect(lstCRUD, &QTreeWidget::itemDoubleClicked, this, guarded(&TfrmSQLCRUD::actExplanExecute));
    connect(lstCRUD, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { popTrace->popup(lstCRUD->viewport()->mapToGlobal(p)); });
    UpdateActions();
}

void TfrmSQLCRUD::AfterCreate() {
    TSQLToolForm::AfterCreate();
    if (OwnerForm() && StoredTraceFolder(OwnerForm()->DatabaseName()).isEmpty())
        actSelectFolderExecute();
    dtpFromDate->setDate(QDate::currentDate());
    dtpFromTime->setTime(QTime(0, 0, 0));
    FillConnectionCombo(false);
}

void TfrmSQLCRUD::UpdateActions() {
    const bool selected = !lstCRUD->selectedItems().isEmpty();
    actExplan->setEnabled(selected);
    actSQLCopy->setEnabled(selected);
    const bool rows = lstCRUD->topLevelItemCount() > 0;
    actOutput->setEnabled(rows);
    actExcel->setEnabled(rows);
    actCopy->setEnabled(rows);
}

// ---------------------------------------------------------------------------
// Connection and owner

void TfrmSQLCRUD::ConnectionChanged() {
    cmbOwner->clear();
    TfrmObject* cw = Connection();
    if (!cw)
        return;
    QStringList users;
    cw->GetUser(users, false);
    cmbOwner->addItems(users);
    cmbOwner->setCurrentIndex(std::max(0, int(users.indexOf(cw->UserName()))));
    cmbOwnerSelect();
}

void TfrmSQLCRUD::cmbOwnerSelect() {
    lstTable->clear();
    QStringList names;
    if (TfrmObject* cw = Connection())
        cw->GetObject(names, cmbOwner->Text(), QStringLiteral("TABLE"));
    names.prepend(QStringLiteral("*"));
    for (int i = 0; i < names.size(); ++i) {
        auto* item = new QListWidgetItem(names.at(i), lstTable);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(i == 0 ? Qt::Checked : Qt::Unchecked);
    }
}

// ---------------------------------------------------------------------------
// The display run

QDateTime TfrmSQLCRUD::FromTime() const {
    return QDateTime(dtpFromDate->date(), dtpFromTime->time());
}

void TfrmSQLCRUD::NormalizeSQL(QString& statement) const {
    if (chkPerseSQL->isChecked())
        statement = qzo::tuning::NormalizeSQL(statement);
}

void TfrmSQLCRUD::Reload() {
    bool ticked = false;
    for (int i = 0; i < lstTable->count() && !ticked; ++i)
        ticked = lstTable->item(i)->checkState() == Qt::Checked;
    if (!ticked) {
        ShowMessageBox(tr("対象テーブルを選択して下さい。"), mb::OK | mb::ICONWARNING);
        qzo::platform::Abort();
    }
    qzo::platform::WaitCursor wait;
    BuildAccessMatrix();
}

void TfrmSQLCRUD::AddRow(const TCrudRow& row) {
    auto* item = lstCRUD->AddItem(row.table, {row.c, row.r, row.u, row.d, row.sql});
    for (int c = 1; c <= 4; ++c)
        item->setTextAlignment(c, Qt::AlignCenter);
}

void TfrmSQLCRUD::BuildAccessMatrix() {
    TfrmObject* cw = Connection();
    if (!cw)
        return;
    QString folder = StoredTraceFolder(cw->DatabaseName());
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        // A folder picked here serves this run only.
        folder = AskTraceFolder(this, folder);
        if (folder.isEmpty())
            qzo::platform::Abort();
    }
    if (folder.size() > 1 && (folder.endsWith(u'/') || folder.endsWith(u'\\')))
        folder.chop(1);
    folder = TraceFolderToRead(folder);

    qzo::platform::WaitCursor wait;
    app::SetStatus(qzo::connection::NavigatorLoopMessage(0, 0));
    lstCRUD->clear();
    lstCRUD->setUpdatesEnabled(false);
    const auto end = qScopeGuard([this] {
        lstCRUD->setUpdatesEnabled(true);
        UpdateActions();
        app::DefaultStatus();
    });

    const QDateTime from = FromTime();
    TStatementSet statements;
    const auto normalize = [this](QString& text) { NormalizeSQL(text); };
    // A file that cannot be read is named after the run, so that a matrix
    // missing its statements does not pass for a complete one.
    QStringList unread;
    m_databaseCharset = qzo::app::DatabaseCharset(cw->dbsMain());
    const QStringList files = TraceFilesSince(folder, from);
    int readCount = 0;
    bool anyTrace = false;
    if (CollectFile)
        for (const QString& file : files) {
            const TCollectResult read = CollectFile(file, from, normalize, statements);
            if (!read.error.isEmpty()) {
                unread << QDir::toNativeSeparators(file) + QStringLiteral(" (") + read.error + u')';
                continue;
            }
            ++readCount;
            anyTrace = anyTrace || read.traceLike;
        }
    const bool noTrace = (readCount > 0 && !anyTrace) ||
                         QDir(folder).entryList({QStringLiteral("*.trc")}, QDir::Files).isEmpty();

    QStringList ticked;
    if (lstTable->count() > 0 && lstTable->item(0)->checkState() != Qt::Checked)
        for (int i = 1; i < lstTable->count(); ++i)
            if (lstTable->item(i)->checkState() == Qt::Checked)
                ticked << lstTable->item(i)->text();
    const TTableFilter filter(ticked);
    const QString owner = cmbOwner->Text();
    const bool costColumns = cw->DBVer >= app::release::kOracle7_3;

    for (const QString& statement : statements.Statements()) {
        if (IsEscapePressed()) {
            ShowMessageBox(tr("処理を中断します。"), mb::OK | mb::ICONWARNING);
            qzo::platform::Abort();
        }
        std::vector<TCrudRow> rows;
        QString unusable;
        const TExplainResult result =
            ExplainAccess(cw, *qryPlan, statement, owner, filter, costColumns, rows, &unusable);
        if (result == TExplainResult::PlanTableUnusable) {
            ShowMessageBox(PlanTableUnusableText(unusable), mb::OK | mb::ICONWARNING);
            qzo::platform::Abort();
        }
        for (const TCrudRow& row : rows)
            AddRow(row);
    }
    lstCRUD->Sort();
    if (!unread.isEmpty())
        ShowMessageBox(
            tr("次のトレースファイルを読み込めませんでした。\r\n%1").arg(unread.join(QStringLiteral("\r\n"))),
            mb::OK | mb::ICONWARNING);
    // An empty matrix must not pass for one of a quiet database when the
    // folder holds nothing the reader understands.
    if (noTrace)
        ShowMessageBox(NoTraceFilesMessage(folder), mb::OK | mb::ICONWARNING);
}

// ---------------------------------------------------------------------------
// Hand-offs, folder, trace switch and outputs

QString TfrmSQLCRUD::SelectedStatement() const {
    const QList<QTreeWidgetItem*> selected = lstCRUD->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text(5);
}

void TfrmSQLCRUD::actExplanExecute() {
    const QString statement = SelectedStatement();
    if (statement.isEmpty() || !OwnerForm())
        return;
    qzo::sql::TfrmSQL* window = qzo::sql::TfrmSQL::Open(OwnerForm());
    window->fraMemo->txtSQL->SetText(statement);
    window->btnExplan->setChecked(true);
    window->btnExplanClick();
    window->actExecExecute();
}

void TfrmSQLCRUD::actSQLCopyExecute() {
    const QString statement = SelectedStatement();
    if (!statement.isEmpty())
        QApplication::clipboard()->setText(statement);
}

void TfrmSQLCRUD::actSelectFolderExecute() {
    if (!OwnerForm())
        return;
    const QString database = OwnerForm()->DatabaseName();
    const QString stored = StoredTraceFolder(database);
    const QString folder = AskTraceFolder(this, QFileInfo(stored).isDir() ? stored : QString());
    if (!folder.isEmpty())
        G_TrcOption.Path = qzo::admin::WithAlertLogFolder(G_TrcOption.Path, database, folder);
}

void TfrmSQLCRUD::actStartTraceExecute() {
    ShowTraceExec(OwnerForm(), true);
}

void TfrmSQLCRUD::actEndTraceExecute() {
    ShowTraceExec(OwnerForm(), false);
}

void TfrmSQLCRUD::actExcelExecute() {
    toolkit::OutputListExcel(this, lstCRUD, QStringLiteral("TBLACCESS"));
}

void TfrmSQLCRUD::actCopyExecute() {
    toolkit::OutputListClipboard(lstCRUD);
}

}  // namespace qzo::tuning
