#include "tuning/db_test.h"

#include "app/server_release.h"
#include "app/server_text.h"

#include "app/message_boxes.h"
#include "app/options.h"
#include "app/qz_registry.h"
#include "app/server_text.h"
#include "app/status_text.h"
#include "app/system_info.h"
#include "app/text_services.h"
#include "app/tool_runner.h"
#include "connection/object_navigator.h"
#include "connection/object_window.h"
#include "controls/input_controls.h"
#include "controls/line_chart.h"
#include "controls/list_view.h"
#include "controls/memo.h"
#include "controls/string_grid.h"
#include "controls/tool_bar_row.h"
#include "grid/long_text_editor.h"
#include "platform/application.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/excel/excel.h"
#include "platform/text_file.h"
#include "platform/wait_cursor.h"
#include "toolkit/list_output.h"
#include "toolkit/status.h"
#include "tuning/db_test_commands.h"
#include "tuning/trace_reader.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace qzo::connection;

using namespace qzo::app;
using namespace qzo::controls;

namespace qzo::tuning {

using qzo::controls::TqzListView;
using qzo::controls::TqzNumEdit;
using qzo::controls::TqzStrEdit;
using qzo::controls::TqzStringGrid;
namespace mb = qzo::platform::mb;

}  // namespace qzo::tuning

namespace qzo::tuning {

namespace {

QString Caption() {
    return QCoreApplication::translate("qzo::tuning::TfrmDBTest", "DB負荷テスト");
}
constexpr int kWindowImage = 43;
constexpr int kSamplingMs = 1000;

QToolButton* MakeButton(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(caption);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

QLabel* MakeLabel(QWidget* parent, const QString& text, const char* name = nullptr) {
    auto* label = new QLabel(text, parent);
    if (name)
        label->setObjectName(QString::fromLatin1(name));
    return label;
}

QString OneLine(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

}  // namespace

// ---------------------------------------------------------------------------
// Creation and connection

TfrmDBTest* TfrmDBTest::Open(TqzDBForm* connection) {
    TqzMainServices* main = qzMain();
    if (!connection && main)
        connection = main->CurrentForm();
    if (connection && main) {
        const QString caption = Caption() + QStringLiteral(" - ") + connection->ConnectionText();
        if (auto* open = qobject_cast<TfrmDBTest*>(main->FindWindow(&staticMetaObject, caption, true)))
            return open;
    }
    QObject* owner = main ? static_cast<QObject*>(main->MainWidget()) : static_cast<QObject*>(connection);
    TfrmDBTest* form = CreateForm<TfrmDBTest>(owner);
    form->m_tie.Adopt(
        form->cmbDBName, connection, [form](int index) { form->cmbDBNameChange(index); }, true);
    form->ApplyServerLimits();
    return form;
}

TfrmDBTest::TfrmDBTest() : m_tie(this, Caption(), [this] { return Frame(); }) {
    setObjectName(QStringLiteral("frmDBTest"));
    setWindowTitle(Caption());
    resize(760, 600);
    BuildComponents();
}

TfrmDBTest::~TfrmDBTest() {
    m_tie.Unwatch();
    TimerSession->stop();
    TimerStat->stop();
    // The window may go without closing (its connection window went): the
    // sessions still end before anything they report to is gone. No events are
    // handed out meanwhile; the window is half destroyed.
    const qzo::platform::QuietWaitScope quiet;
    for (const auto& run : m_runs)
        run->Join();
    m_runs.clear();
}

void TfrmDBTest::BuildComponents() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    actExec = new QAction(tr("実行(&E)"), this);
    actExec->setObjectName(QStringLiteral("actExec"));
    actExec->setIcon(MainImage(28));
    actExit = new QAction(tr("終了(&X)"), this);
    actExit->setObjectName(QStringLiteral("actExit"));
    actExit->setIcon(MainImage(42));

    tolCmd = toolkit::MakeCommandBar(this, {actExec});
    popOutput = new QMenu(this);
    popOutput->setObjectName(QStringLiteral("popOutput"));
    mnuOutputScript = popOutput->addAction(tr("実行コマンドのスクリプト出力(&S)"));
    mnuOutputScript->setObjectName(QStringLiteral("mnuOutputScript"));
    mnuOutputExcel = popOutput->addAction(tr("実行結果のEXCEL出力(&R)"));
    mnuOutputExcel->setObjectName(QStringLiteral("mnuOutputExcel"));
    btnOutput = new QToolButton(tolCmd);
    btnOutput->setObjectName(QStringLiteral("btnOutput"));
    btnOutput->setText(tr("出力(&O)"));
    btnOutput->setMenu(popOutput);
    btnOutput->setPopupMode(QToolButton::InstantPopup);
    btnOutput->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    tolCmd->addWidget(btnOutput);
    toolkit::AddToolAction(tolCmd, actExit);
    const toolkit::TConnectionPanel name = toolkit::MakeConnectionPanel(tolCmd);
    cmbDBName = name.combo;
    layout->addWidget(controls::BarRow(this, tolCmd, {name.panel}));

    pnlPage = new QWidget(this);
    pnlPage->setObjectName(QStringLiteral("pnlPage"));
    auto* pageLayout = new QVBoxLayout(pnlPage);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pagDBTest = new QTabWidget(pnlPage);
    pagDBTest->setObjectName(QStringLiteral("pagDBTest"));
    pageLayout->addWidget(pagDBTest);
    layout->addWidget(pnlPage, 1);
    BuildSettingPage();
    BuildResultPage();

    TimerSession = new QTimer(this);
    TimerSession->setObjectName(QStringLiteral("TimerSession"));
    TimerStat = new QTimer(this);
    TimerStat->setObjectName(QStringLiteral("TimerStat"));
    TimerStat->setInterval(kSamplingMs);
    qryStat = std::make_unique<TqzFormQuery>(this);

    connect(actExec, &QAction::triggered, this, [this] {
        if (actExecUpdate())
            platform::Guard([this] { actExecExecute(); });
    });
    connect(actExit, &QAction::triggered, this, [this] { Frame()->close(); });
    connect(mnuOutputScript, &QAction::triggered, this,
            [this] { platform::Guard([this] { mnuOutputScriptClick(); }); });
    connect(mnuOutputExcel, &QAction::triggered, this,
            [this] { platform::Guard([this] { mnuOutputExcelClick(); }); });
    connect(cmbDBName, QOverload<int>::of(&QComboBox::activated), this,
            [this](int index) { platform::Guard([this, index] { cmbDBNameChange(index); }); });
    connect(rdoUserCurrent, &QRadioButton::clicked, this, [this] { rdoUserIDClick(); });
    connect(rdoUserSpecify, &QRadioButton::clicked, this, [this] { rdoUserIDClick(); });
    connect(btnInsert, &QToolButton::clicked, this,
            [this] { platform::Guard([this] { btnInsertClick(); }); });
    connect(btnDelete, &QToolButton::clicked, this,
            [this] { platform::Guard([this] { btnDeleteClick(); }); });
    connect(btnTrace, &QToolButton::clicked, this, [this] { platform::Guard([this] { btnTraceClick(); }); });
    connect(btnClear, &QToolButton::clicked, this, [this] { platform::Guard([this] { btnClearClick(); }); });
    connect(btnCancel, &QToolButton::clicked, this,
            [this] { platform::Guard([this] { btnCancelClick(); }); });
    connect(TimerSession, &QTimer::timeout, this,
            [this] { platform::Guard([this] { TimerSessionTimer(); }); });
    connect(TimerStat, &QTimer::timeout, this, [this] { platform::Guard([this] { TimerStatTimer(); }); });

    grdCommand->OnSelectCell = [this](TqzStringGrid*, int col, int, bool&) { grdCommandSelectCell(col); };
    grdCommand->OnSetEditText = [this](TqzStringGrid*, int, int row, const QString& value) {
        grdCommandSetEditText(row, value);
    };
    grdCommand->OnEditButtonClick = [this](TqzStringGrid*) {
        platform::Guard([this] { grdCommandEditButtonClick(); });
    };
}

void TfrmDBTest::BuildSettingPage() {
    tabSetting = new QWidget(pagDBTest);
    tabSetting->setObjectName(QStringLiteral("tabSetting"));
    pagDBTest->addTab(tabSetting, tr("設定"));
    auto* layout = new QVBoxLayout(tabSetting);
    layout->setContentsMargins(4, 4, 4, 4);

    auto* pnlSetting = new QWidget(tabSetting);
    pnlSetting->setObjectName(QStringLiteral("pnlSetting"));
    auto* settingLayout = new QHBoxLayout(pnlSetting);
    settingLayout->setContentsMargins(0, 0, 0, 0);
    auto* counts = new QVBoxLayout();
    auto* countRow = new QHBoxLayout();
    countRow->addWidget(MakeLabel(pnlSetting, tr("同時接続数")));
    txtSesCount = new TqzNumEdit(pnlSetting);
    txtSesCount->setObjectName(QStringLiteral("txtSesCount"));
    txtSesCount->setMaximumWidth(60);
    countRow->addWidget(txtSesCount);
    countRow->addStretch(1);
    counts->addLayout(countRow);
    auto* timeRow = new QHBoxLayout();
    timeRow->addWidget(MakeLabel(pnlSetting, tr("接続間隔")));
    spnTime = new QSpinBox(pnlSetting);
    spnTime->setObjectName(QStringLiteral("spnTime"));
    spnTime->setRange(0, 1000);
    timeRow->addWidget(spnTime);
    timeRow->addWidget(MakeLabel(pnlSetting, tr("秒")));
    timeRow->addStretch(1);
    counts->addLayout(timeRow);
    settingLayout->addLayout(counts);

    rdoUserID = new QGroupBox(tr(" 接続ユーザー "), pnlSetting);
    rdoUserID->setObjectName(QStringLiteral("rdoUserID"));
    auto* userLayout = new QGridLayout(rdoUserID);
    rdoUserCurrent = new QRadioButton(tr("現行ユーザーを使用"), rdoUserID);
    rdoUserCurrent->setObjectName(QStringLiteral("rdoUserCurrent"));
    rdoUserSpecify = new QRadioButton(tr("ユーザーを指定"), rdoUserID);
    rdoUserSpecify->setObjectName(QStringLiteral("rdoUserSpecify"));
    txtUserID = new TqzStrEdit(rdoUserID);
    txtUserID->setObjectName(QStringLiteral("txtUserID"));
    txtPassword = new TqzStrEdit(rdoUserID);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    lblUserID = MakeLabel(rdoUserID, tr("(ユーザー)"), "lblUserID");
    lblPassword = MakeLabel(rdoUserID, tr("(パスワード)"), "lblPassword");
    userLayout->addWidget(rdoUserCurrent, 0, 0, 1, 3);
    userLayout->addWidget(rdoUserSpecify, 1, 0);
    userLayout->addWidget(txtUserID, 1, 1);
    userLayout->addWidget(lblUserID, 1, 2);
    userLayout->addWidget(txtPassword, 2, 1);
    userLayout->addWidget(lblPassword, 2, 2);
    settingLayout->addWidget(rdoUserID, 1);
    layout->addWidget(pnlSetting);

    spl1 = new QSplitter(Qt::Vertical, tabSetting);
    spl1->setObjectName(QStringLiteral("spl1"));
    auto* pnlGrid = new QWidget(spl1);
    pnlGrid->setObjectName(QStringLiteral("pnlGrid"));
    auto* gridLayout = new QVBoxLayout(pnlGrid);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    pnlCommand = new QWidget(pnlGrid);
    pnlCommand->setObjectName(QStringLiteral("pnlCommand"));
    auto* commandLayout = new QHBoxLayout(pnlCommand);
    commandLayout->setContentsMargins(0, 0, 5, 0);
    btnInsert = MakeButton(pnlCommand, "btnInsert", tr("行の追加"));
    btnDelete = MakeButton(pnlCommand, "btnDelete", tr("行の削除"));
    btnTrace = MakeButton(pnlCommand, "btnTrace", tr("スクリプト読み込み"));
    btnClear = MakeButton(pnlCommand, "btnClear", tr("すべての行を削除"));
    for (QToolButton* b : {btnInsert, btnDelete, btnTrace, btnClear})
        commandLayout->addWidget(b);
    commandLayout->addStretch(1);
    chkError = new QCheckBox(tr("エラーを無視する"), pnlCommand);
    chkError->setObjectName(QStringLiteral("chkError"));
    commandLayout->addWidget(chkError);
    gridLayout->addWidget(pnlCommand);

    grdCommand = new TqzStringGrid(pnlGrid);
    grdCommand->setObjectName(QStringLiteral("grdCommand"));
    grdCommand->setColCount(2);
    grdCommand->setFixedCols(1);
    grdCommand->setFixedRows(1);
    grdCommand->setRowCount(2);
    grdCommand->setHeader({QStringLiteral("NO"), tr("コマンド")});
    grdCommand->setGridMode(qzo::controls::TqzGridEditorMode::geAccess);
    grdCommand->setEditStyles(1, qzo::controls::TqzGridEditStyle::geEllipsis);
    grdCommand->setEditing(true);
    grdCommand->horizontalHeader()->setStretchLastSection(true);
    gridLayout->addWidget(grdCommand, 1);

    pnlExec = new QWidget(spl1);
    pnlExec->setObjectName(QStringLiteral("pnlExec"));
    auto* execLayout = new QVBoxLayout(pnlExec);
    execLayout->setContentsMargins(0, 0, 0, 0);
    txtLog = new TqzMemo(pnlExec);
    txtLog->setObjectName(QStringLiteral("txtLog"));
    txtLog->SetReadOnly(true);
    txtLog->setMarginWidth(0, 0);
    txtLog->setMarginWidth(1, 0);
    txtLog->SendScintilla(QsciScintillaBase::SCI_SETHSCROLLBAR, 0L);
    txtLog->SendScintilla(QsciScintillaBase::SCI_SETVSCROLLBAR, 0L);
    execLayout->addWidget(txtLog, 1);
    pnlCancel = new QWidget(pnlExec);
    pnlCancel->setObjectName(QStringLiteral("pnlCancel"));
    auto* cancelLayout = new QHBoxLayout(pnlCancel);
    cancelLayout->setContentsMargins(0, 0, 0, 0);
    btnCancel = MakeButton(pnlCancel, "btnCancel", tr("中止(&A)"));
    pgsProc = new QProgressBar(pnlCancel);
    pgsProc->setObjectName(QStringLiteral("pgsProc"));
    pgsProc->setRange(0, 100);
    cancelLayout->addWidget(btnCancel);
    cancelLayout->addWidget(pgsProc, 1);
    execLayout->addWidget(pnlCancel);
    spl1->addWidget(pnlGrid);
    spl1->addWidget(pnlExec);
    spl1->setStretchFactor(0, 1);
    layout->addWidget(spl1, 1);
}

void TfrmDBTest::BuildResultPage() {
    tabResult = new QWidget(pagDBTest);
    tabResult->setObjectName(QStringLiteral("tabResult"));
    pagDBTest->addTab(tabResult, tr("結果"));
    auto* layout = new QVBoxLayout(tabResult);
    layout->setContentsMargins(0, 0, 0, 0);
    spl2 = new QSplitter(Qt::Vertical, tabResult);
    spl2->setObjectName(QStringLiteral("spl2"));

    chtPerform = new qzo::controls::TLineChart(spl2);
    chtPerform->SetAxis(Qt::Horizontal, QStringLiteral("axisX"), tr("経過時間"), QStringLiteral("%d"));
    chtPerform->SetAxis(Qt::Vertical, QStringLiteral("axisY"), QString(), QStringLiteral("%d"));
    for (Qt::Orientation o : {Qt::Horizontal, Qt::Vertical})
        chtPerform->SetAxisRange(o, 0, 1, IntegerAxis(1).ticks);
    serDone =
        chtPerform->AddSeries(QStringLiteral("serDone"), tr("処理完了数"), qzo::app::TSchemeRole::ChartInk);
    serLock = chtPerform->AddSeries(QStringLiteral("serLock"), tr("ロック発生"));
    chtPerform->setObjectName(QStringLiteral("chtPerform"));
    // Room for the axes' labels: below this the chart shows only ellipses.
    chtPerform->setMinimumHeight(200);

    pnlStat = new QWidget(spl2);
    pnlStat->setObjectName(QStringLiteral("pnlStat"));
    auto* statLayout = new QVBoxLayout(pnlStat);
    statLayout->setContentsMargins(0, 0, 0, 0);
    lstStat = new TqzListView(pnlStat);
    lstStat->setObjectName(QStringLiteral("lstStat"));
    lstStat->setHeaderLabels({tr("統計情報"), tr("値"), tr("説明")});
    lstStat->setColumnAlignment(1, Qt::AlignRight);
    lstStat->header()->resizeSection(0, 240);
    lstStat->header()->resizeSection(1, 100);
    lstStat->header()->setStretchLastSection(true);
    lstStat->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstStat->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstStat->setRootIsDecorated(false);
    statLayout->addWidget(lstStat);
    spl2->addWidget(chtPerform);
    spl2->addWidget(pnlStat);
    spl2->setStretchFactor(0, 1);
    layout->addWidget(spl2);
}

void TfrmDBTest::AfterCreate() {
    CreateTaskButton();
    SetTaskImage(kWindowImage);

    const TDBTestOption& option = G_DBTestOption;
    txtSesCount->setValueInt(option.Session);
    spnTime->setValue(option.SpanTime);
    if (!option.UserId.trimmed().isEmpty()) {
        rdoUserSpecify->setChecked(true);
        txtUserID->setText(option.UserId);
        txtPassword->setText(option.Password);
    } else {
        rdoUserCurrent->setChecked(true);
        txtUserID->clear();
        txtPassword->clear();
    }
    chkError->setChecked(option.Error);

    FillConnectionCombo(false);

    grdCommand->Clear();
    Renumber();
    rdoUserIDClick();
    pnlExec->hide();
    spl1->handle(1)->setEnabled(false);
    UpdateActions();
}

void TfrmDBTest::ApplyServerLimits() {
    // Enqueue waits are sampled and system statistics listed only where the
    // connection can read them; another connection may change that.
    const bool stats = StatsAvailable();
    pnlStat->setVisible(stats);
    spl2->handle(1)->setEnabled(stats);
    chtPerform->SetSeriesVisible(serLock, stats);
}

void TfrmDBTest::showEvent(QShowEvent* e) {
    TqzForm::showEvent(e);
    if (m_shown)
        return;
    m_shown = true;
    toolkit::WidenToolButtons(tolCmd, false);
    grdCommand->setFocus();
}

TfrmObject* TfrmDBTest::Connection() const {
    return qobject_cast<TfrmObject*>(OwnerForm());
}

bool TfrmDBTest::DbaMode() const {
    const TfrmObject* cw = Connection();
    return cw && cw->DBAMODE;
}

bool TfrmDBTest::StatsAvailable() const {
    const TfrmObject* cw = Connection();
    return cw && cw->DBAMODE && cw->DBVer >= app::release::kOracle10;
}

void TfrmDBTest::FillConnectionCombo(bool closeWhenGone) {
    m_tie.Refill(cmbDBName, closeWhenGone, [this](int index) { cmbDBNameChange(index); });
}

void TfrmDBTest::DBChange() {
    FillConnectionCombo(true);
}

void TfrmDBTest::cmbDBNameChange(int index) {
    if (m_tie.SwitchTo(cmbDBName, index))
        ApplyServerLimits();
}

bool TfrmDBTest::CloseQuery() {
    if (!TqzForm::CloseQuery())
        return false;
    JoinRuns();
    return true;
}

// ---------------------------------------------------------------------------
// Settings and the command grid

void TfrmDBTest::rdoUserIDClick() {
    const bool specify = rdoUserSpecify->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{txtUserID, txtPassword, lblUserID, lblPassword})
        w->setEnabled(specify);
    if (!specify) {
        txtUserID->clear();
        txtPassword->clear();
    }
}

QStringList TfrmDBTest::Commands() const {
    QStringList commands;
    for (int r = 1; r < grdCommand->RowCount(); ++r)
        commands << grdCommand->Cells(1, r);
    return commands;
}

void TfrmDBTest::Renumber() {
    const int newRow = grdCommand->RowCount() - 1;
    for (int r = 1; r < newRow; ++r)
        grdCommand->setCells(0, r, QString::number(r));
    grdCommand->setCells(0, newRow, QString());
}

void TfrmDBTest::grdCommandSelectCell(int col) {
    grdCommand->setEditing(col != 0);
    grdCommand->setEditorMode(col != 0);
}

void TfrmDBTest::grdCommandSetEditText(int row, const QString& value) {
    if (row == grdCommand->RowCount() - 1 && !value.isEmpty())
        grdCommand->setRowCount(grdCommand->RowCount() + 1);
    Renumber();
    UpdateActions();
}

void TfrmDBTest::grdCommandEditButtonClick() {
    // The in-place editor hands its text to the cell when it loses the focus.
    tolCmd->setFocus();
    const int row = grdCommand->Row();
    QString text = grdCommand->Cells(1, row);
    if (qzo::grid::TfrmMemo::ShowWindow(text, false) == 1 && text != grdCommand->Cells(1, row)) {
        grdCommand->setCells(1, row, text);
        grdCommandSetEditText(row, text);
    }
}

void TfrmDBTest::btnInsertClick() {
    const int row = std::max(1, grdCommand->Row());
    grdCommand->InsertRow(row);
    grdCommand->setCurrentCell(1, row);
    Renumber();
    UpdateActions();
}

void TfrmDBTest::btnDeleteClick() {
    const int row = grdCommand->Row();
    if (row >= 1 && row != grdCommand->RowCount() - 1)
        grdCommand->DeleteRow(row);
    if (grdCommand->Row() == grdCommand->RowCount() - 1)
        grdCommand->setCells(1, grdCommand->Row(), QString());
    Renumber();
    UpdateActions();
}

void TfrmDBTest::btnClearClick() {
    if (ShowMessageBox(tr("コマンドをすべて削除します。よろしいですか？"), mb::YESNO | mb::ICONQUESTION) !=
        mb::IDYES)
        return;
    grdCommand->Clear();
    Renumber();
    UpdateActions();
}

void TfrmDBTest::btnTraceClick() {
    const qzo::platform::WaitCursor wait;
    const app::TStatusScope status(qzo::connection::NavigatorLoopMessage(0, 0));
    const QString file = qzo::platform::AskOpenFile(
        this, tr("ファイルを開く"), QString(),
        {tr("SQLファイル(*.sql)"), tr("トレースファイル(*.TRC)"), tr("すべてのファイル(*.*)")}, QString(),
        QStringLiteral("dlgOpen"));
    if (file.isEmpty())
        return;
    if (IsTraceFileName(file))
        ImportTraceCommands(file);
    else
        ImportScriptCommands(file);
}

namespace {

// The text of an import file; a file that cannot be read is named in a message
// and ends the import.
QString ReadImportFile(const QString& fileName, qzo::platform::TextEncoding encoding) {
    const qzo::platform::TextFileContent content = qzo::platform::readTextFile(fileName, encoding);
    if (!content.ok) {
        ShowMessageBox(QCoreApplication::translate("qzo::tuning::TfrmDBTest",
                                                   "ファイルを読み込めませんでした。\r\n%1\r\n%2")
                           .arg(QDir::toNativeSeparators(fileName), content.error),
                       mb::OK | mb::ICONWARNING);
        qzo::platform::Abort();
    }
    return content.text;
}

}  // namespace

void TfrmDBTest::ImportScriptCommands(const QString& fileName) {
    if (Escape())
        qzo::platform::Abort();
    ImportCommands(ScriptCommands(ReadImportFile(fileName, GetFileEncoding())));
}

void TfrmDBTest::ImportTraceCommands(const QString& fileName) {
    if (Escape())
        qzo::platform::Abort();
    // Trace files are written by the server in the database character set; a
    // byte-order mark or valid UTF-8 (a trace passed through a UTF-8 tool) wins.
    qzo::app::ServerTextEncoding encoding;
    TfrmObject* cw = Connection();
    encoding.database = qzo::app::DatabaseCharset(cw ? cw->dbsMain() : nullptr);
    encoding.fallback = qzo::platform::TextEncoding::Ansi;
    // A trace can run to gigabytes: it is read a block at a time, with Esc asked
    // before each block, and only its statements are kept.
    qzo::app::ServerTextReader reader(encoding, kMaxTraceLineBytes);
    reader.setStop([this] { return Escape(); });
    const auto unreadable = [&fileName](const QString& why) {
        ShowMessageBox(
            tr("ファイルを読み込めませんでした。\r\n%1\r\n%2").arg(QDir::toNativeSeparators(fileName), why),
            mb::OK | mb::ICONWARNING);
        qzo::platform::Abort();
    };
    if (!reader.open(fileName))
        unreadable(reader.error());
    TTraceCommandWalk walk;
    QByteArrayView bytes;
    while (true) {
        const qzo::app::ServerTextReader::Next next = reader.next(bytes);
        if (next == qzo::app::ServerTextReader::Next::Line) {
            walk.line(reader.decode(bytes));
            continue;
        }
        if (next == qzo::app::ServerTextReader::Next::Stopped) {
            // Part of a file is no import: nothing is added.
            ShowMessageBox(tr("処理を中断します。"), mb::OK | mb::ICONWARNING);
            qzo::platform::Abort();
        }
        if (next == qzo::app::ServerTextReader::Next::Unreadable)
            unreadable(reader.error().isEmpty() ? tr("読み込みエラー") : reader.error());
        break;
    }
    ImportCommands(walk.finish());
}

bool TfrmDBTest::Escape() const {
    return toolkit::PollEscape(EscapePoll);
}

void TfrmDBTest::ImportCommands(const QStringList& commands) {
    int row = std::max(1, grdCommand->Row());
    for (const QString& command : commands) {
        grdCommand->InsertRow(row);
        grdCommand->setCells(1, row, command);
        ++row;
    }
    grdCommand->setCurrentCell(1, row);
    Renumber();
    UpdateActions();
}

void TfrmDBTest::mnuOutputScriptClick() {
    UpdateActions();
    if (!mnuOutputScript->isEnabled())
        return;
    const QString proposal = GetUniqueFileName(G_Option.FileDir + QStringLiteral("DBTEST.sql"));
    QString file = qzo::platform::AskSaveFile(this, tr("名前を付けて保存"), G_Option.FileDir,
                                              {tr("SQLファイル(*.sql)"), tr("すべてのファイル(*.*)")},
                                              QFileInfo(proposal).fileName(), QStringLiteral("dlgSave"));
    file = CompletedSaveName(file, QStringLiteral(".sql"));
    if (file.isEmpty())
        return;
    {
        const qzo::platform::WaitCursor wait;
        const qzo::platform::TextWriteResult result =
            qzo::platform::writeTextFile(file, ExportScriptText(Commands()), GetFileEncoding());
        if (!result.ok)
            throw qzo::platform::Exception(qzo::platform::writeFailureMessage(file, result));
    }
    ShowMessageBox(tr("スクリプトに出力しました。"), mb::OK | mb::ICONINFORMATION);
}

void TfrmDBTest::mnuOutputExcelClick() {
    UpdateActions();
    if (!mnuOutputExcel->isEnabled())
        return;
    const QString ext = G_Option.ExcelExt.toLower();
    const QString proposal = GetUniqueFileName(G_Option.ExcelDir + QStringLiteral("DBTEST") + ext);
    qzo::toolkit::TExcelFileAsk ask;
    ask.folder = G_Option.ExcelDir;
    ask.proposal = proposal;
    ask.ext = G_Option.ExcelExt;
    const QString file = qzo::toolkit::AskExcelFile(this, ask);
    if (file.isEmpty())
        return;
    const app::TStatusScope status;
    try {
        const qzo::platform::WaitCursor wait;
        WriteWorkbook(file);
    } catch (const qzo::platform::excel::ExcelError& e) {
        // The stand-in for a missing spreadsheet program: the workbook could not
        // be written.
        qzo::toolkit::ReportFileFailed(file, e.message());
        return;
    }
    ShowMessageBox(tr("ファイルに出力しました。"), mb::OK | mb::ICONINFORMATION);
    G_Option.ExcelDir = QFileInfo(file).absolutePath() + QLatin1Char('/');
}

void TfrmDBTest::WriteWorkbook(const QString& file) {
    using namespace qzo::platform::excel;
    Application excel;
    const auto quit = qScopeGuard([&excel] { excel.Quit(); });
    Workbook book = excel.WorkBooks().Add();
    Worksheet sheet = excel.ActiveWorkbook().ActiveSheet();
    sheet.Activate();
    sheet.Columns(4).SetColumnWidth(100);
    const bool dba = DbaMode();
    // The workbook's headings stay as other copies of the program write them.
    sheet.Cells(1, 1).SetValue(QStringLiteral("時間"));
    sheet.Cells(1, 2).SetValue(QStringLiteral("処理数"));
    if (dba)
        sheet.Cells(1, 3).SetValue(QStringLiteral("ロック発生"));
    const QList<QPointF> done = chtPerform->Points(serDone);
    const QList<QPointF> lock = chtPerform->Points(serLock);
    for (int i = 0; i < done.size(); ++i) {
        sheet.Cells(i + 2, 1).SetValue(qint64(std::llround(done[i].x())));
        sheet.Cells(i + 2, 2).SetValue(qint64(std::llround(done[i].y())));
        if (dba && i < lock.size())
            sheet.Cells(i + 2, 3).SetValue(qint64(std::llround(lock[i].y())));
    }
    if (lstStat->ItemCount() > 0) {
        const int n = int(done.size());
        for (int c = 0; c < 3; ++c)
            sheet.Cells(n + 3, c + 1).SetValue(OneLine(lstStat->headerItem()->text(c)));
        for (int k = 0; k < lstStat->ItemCount(); ++k) {
            QTreeWidgetItem* item = lstStat->Items(k);
            sheet.Cells(n + 4 + k, 1).SetValue(OneLine(item->text(0)));
            for (int c = 1; c < 3; ++c)
                if (!item->text(c).isEmpty())
                    sheet.Cells(n + 4 + k, c + 1).SetValue(OneLine(item->text(c)));
        }
    }
    QDir().mkpath(QFileInfo(file).absolutePath());
    book.SaveAs(file);
}

void TfrmDBTest::SetAllEnabled(QWidget* component, bool enabled) {
    for (QObject* child : component->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w || w->isWindow())
            continue;
        w->setEnabled(enabled);
        SetAllEnabled(w, enabled);
    }
    if (enabled && component == this)
        rdoUserIDClick();
}

bool TfrmDBTest::actExecUpdate() const {
    if (RunActive())
        return false;
    for (int r = 1; r < grdCommand->RowCount() - 1; ++r)
        if (!grdCommand->Cells(1, r).trimmed().isEmpty())
            return true;
    return false;
}

bool TfrmDBTest::RunActive() const {
    const TDBTestRun* run = CurrentRun();
    return run && !run->IsFinished;
}

void TfrmDBTest::UpdateActions() {
    bool commands = false;
    for (int r = 1; r < grdCommand->RowCount() - 1 && !commands; ++r)
        commands = !grdCommand->Cells(1, r).trimmed().isEmpty();
    actExec->setEnabled(commands && !RunActive());
    mnuOutputScript->setEnabled(commands);
    mnuOutputExcel->setEnabled(m_hasEnded);
    btnCancel->setEnabled(RunActive());
}

}  // namespace qzo::tuning
