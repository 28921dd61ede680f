#include "sql/sql_window.h"

#include "app/message_boxes.h"
#include "app/options.h"
#include "app/qz_registry.h"
#include "app/startup.h"
#include "app/status_text.h"
#include "app/system_info.h"
#include "app/tool_runner.h"
#include "connection/client_info.h"
#include "connection/object_window.h"
#include "connection/statement_guard.h"
#include "controls/bind_grid.h"
#include "controls/memo.h"
#include "controls/print_dialog.h"
#include "controls/sql_error_memo.h"
#include "controls/string_grid.h"
#include "controls/tool_bar_row.h"
#include "db/connection.h"
#include "db/errors.h"
#include "db/query.h"
#include "grid/result_edits.h"
#include "grid/result_frame.h"
#include "platform/application.h"
#include "platform/atomic_file.h"
#include "platform/dialogs.h"
#include "platform/oracle_charset.h"
#include "platform/text_file.h"
#include "platform/wait_cursor.h"
#include "recovery/recovery_service.h"
#include "recovery/recovery_tracker.h"
#include "sql/builder/designer_canvas.h"
#include "sql/builder/designer_grid.h"
#include "sql/builder/sql_designer.h"
#include "sql/dbms_output.h"
#include "sql/editor_frame.h"
#include "sql/editor_frame_sql.h"
#include "sql/explain_frame.h"
#include "sql/sql_history.h"
#include "sql/sql_history_dialog.h"
#include "sql/sql_window_exec.h"
#include "sql/sql_window_plus.h"
#include "toolkit/connection_tie.h"

#include <QAction>

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QShowEvent>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>
#include <algorithm>

using namespace qzo::connection;
using namespace qzo::sqltext;

using namespace qzo::app;
using namespace qzo::controls;

namespace qzo::sql {

namespace mb = qzo::platform::mb;
using qzo::controls::TqzGridEditStyle;
using qzo::controls::TqzStringGrid;
using qzo::grid::TfraData;

}  // namespace qzo::sql

namespace qzo::sql {

namespace {
// The "»" of a tool bar outside a main window lists only the plain actions that
// did not fit: the buttons, boxes and combo of this bar left it empty. Its menu
// here offers every control that did not fit.
void OfferOverflowMenu(QToolBar* bar) {
    auto* more = bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
    if (!more)
        return;
    QObject::disconnect(more, &QAbstractButton::clicked, nullptr, nullptr);
    more->setMenu(nullptr);
    more->setPopupMode(QToolButton::DelayedPopup);
    more->setCheckable(false);
    auto* menu = new QMenu(more);
    menu->setObjectName(QStringLiteral("popOverflow"));
    QObject::connect(more, &QAbstractButton::clicked, bar, [bar, more, menu] {
        menu->clear();
        for (QAction* a : bar->actions()) {
            QWidget* w = bar->widgetForAction(a);
            if (!w || w->isVisible() || !a->isVisible())
                continue;
            if (a->isSeparator()) {
                menu->addSeparator();
            } else if (auto* button = qobject_cast<QToolButton*>(w); button && !button->defaultAction()) {
                // a button of its own: the entry presses it
                QAction* item = menu->addAction(button->icon(), button->text());
                item->setCheckable(button->isCheckable());
                item->setChecked(button->isChecked());
                item->setEnabled(button->isEnabled());
                QObject::connect(item, &QAction::triggered, button, &QToolButton::click);
            } else if (auto* check = qobject_cast<QCheckBox*>(w)) {
                QAction* item = menu->addAction(check->text());
                item->setCheckable(true);
                item->setChecked(check->isChecked());
                QObject::connect(item, &QAction::triggered, check, &QCheckBox::click);
            } else if (!qobject_cast<QWidgetAction*>(a)) {
                menu->addAction(a);
            }
        }
        menu->popup(more->mapToGlobal(QPoint(0, more->height())));
    });
}

QString NoSQLPlusText() {
    return QCoreApplication::translate(
        "qzo::sql::TfrmSQL",
        "SQL*Plusが見つからないため使用できません。オプション画面 - 詳細設定 の「SQL*Plus」で"
        "SQL*Plusのパスを設定してください。");
}

const QString kExecSqlKey = kQzRegKey + QStringLiteral("\\EXECSQL");

QString ErrorText(const std::exception& e) {
    if (const auto* q = dynamic_cast<const qzo::Error*>(&e))
        return q->message();
    return QString::fromLocal8Bit(e.what());
}

// The server's answer to a PL/SQL unit it stored with compilation errors.
constexpr int kCompiledWithErrors = 24344;

// A statement made only of comments has nothing for the server to run.
bool HoldsNoStatement(const QString& text) {
    return qzo::db::tokenizeSql(text).empty();
}

}  // namespace

// The state of one run, shared by the run and its statement step.
struct TfrmSQL::TRun {
    QStringList text;    // the lines to run
    QStringList buffer;  // the lines of the current statement
    int firstLine = 0;   // the editor line the run text starts on (a selection's first)
    int startLine = 0;
    int endLine = 0;
    bool skipDialogs = false;
    bool continueOnError = false;
    qint64 elapsedMs = 0;
    bool timed = false;   // a statement ran: the status shows the elapsed time
    QStringList notices;  // what the SQL*Plus lines and unrun entries gave so far
    bool exited = false;  // an EXIT or QUIT line ended the script
};

TfrmSQL* TfrmSQL::Open(TqzDBForm* connection) {
    TqzMainServices* main = qzMain();
    QObject* owner = main ? static_cast<QObject*>(main->MainWidget()) : static_cast<QObject*>(connection);
    TfrmSQL* form = CreateForm<TfrmSQL>(owner);
    form->m_tie.Adopt(
        form->cmbDBName, connection, [form](int index) { form->cmbDBNameSelect(index); }, false);
    return form;
}

TfrmSQL* TfrmSQL::OpenAndRun(TqzDBForm* connection, const QString& sql) {
    TfrmSQL* form = Open(connection);
    form->fraMemo->txtSQL->SetText(sql);
    form->m_keptText = form->fraMemo->txtSQL->Text();  // the caller's text, not the user's
    form->actExecExecute();
    return form;
}

TfrmSQL::TfrmSQL()
    : m_tie(this, tr("SQL 実行"), [this] { return Frame(); }, {.ownerGoing = [this] { ReleaseResults(); }}) {
    setObjectName(QStringLiteral("frmSQL"));
    setWindowTitle(tr("SQL 実行"));
    resize(800, 600);
    BuildComponents();
    qzo::recovery::TTrackedWindow what;
    // The kind is stored in the recovery file and matched when it is read back.
    what.kind = QStringLiteral("SQL 実行");
    what.command = QStringLiteral("actViewSQL");
    what.describe = [this](qzo::recovery::TRecoveryWindow& w) {
        w.file = m_loadedFile;
        // A copy holds no word of mixed breaks: its restore writes CR LF throughout.
        w.crlf = m_loadedCrLf || m_loadedMixedBreaks;
        w.finalBreak = m_loadedFinalBreak;
    };
    what.unsaved = [this] { return !TextKept(); };
    // The restored text is still the text of its file: saving proposes that
    // file and gives it back its own line breaks.
    what.restored = [this](const qzo::recovery::TRecoveryWindow& w) {
        m_loadedFile = w.file;
        m_loadedCrLf = w.crlf;
        m_loadedFinalBreak = w.finalBreak;
        m_loadedMarkedEncoding.reset();
    };
    qzo::recovery::TrackEditor(this, fraMemo->txtSQL, std::move(what));
}

TfrmSQL::~TfrmSQL() {
    m_tie.Unwatch();
    ReleaseResults();
}

void TfrmSQL::BuildComponents() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    actExec = new QAction(MainImage(10), tr("実行(&E)"), this);
    actExec->setObjectName(QStringLiteral("actExec"));
    actExec->setShortcut(QKeySequence(Qt::Key_F5));
    // Several SQL windows may be open: F5 runs the one the user types in.
    actExec->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    actExec->setToolTip(tr("入力したSQL文を実行します。"));
    actExec->setStatusTip(
        tr("入力したSQL文を実行します。複数のSQLを実行する場合は/(スラッシュ)行で区切ります。"));
    actExit = new QAction(MainImage(42), tr("終了(&X)"), this);
    actExit->setObjectName(QStringLiteral("actExit"));
    actExit->setToolTip(tr("画面を閉じます。"));
    actExit->setStatusTip(tr("画面を閉じます。"));
    addAction(actExec);
    actOpen = new QAction(MainImage(7), tr("開く(&O)"), this);
    actOpen->setObjectName(QStringLiteral("actOpen"));
    actOpen->setToolTip(tr("開く"));
    actOpen->setStatusTip(tr("SQLスクリプトファイルを開きます。"));
    actSave = new QAction(MainImage(8), tr("保存(&S)"), this);
    actSave->setObjectName(QStringLiteral("actSave"));
    actSave->setToolTip(tr("保存"));
    actSave->setStatusTip(tr("入力したSQL文をスクリプトファイルとして保存します。"));
    actSQLPlus = new QAction(MainImage(102), tr("ORACLE SQL*Plus(&R)"), this);
    actSQLPlus->setObjectName(QStringLiteral("actSQLPlus"));
    actSQLPlus->setToolTip(tr("ORACLE SQL*Plusを呼び出します。"));
    actHideResult =
        new QAction(style()->standardIcon(QStyle::SP_TitleBarMinButton), tr("結果を閉じる"), this);
    actHideResult->setObjectName(QStringLiteral("actHideResult"));
    actHideResult->setToolTip(tr("結果表示"));
    actLog = new QAction(MainImage(99), tr("履歴(&L)"), this);
    actLog->setObjectName(QStringLiteral("actLog"));
    actLog->setToolTip(tr("過去に実行したSQL文を一覧表示します。"));
    actLog->setStatusTip(tr("過去に実行したSQL文を一覧表示します。"));
    actPrev = new QAction(MainImage(100), tr("前(&P)"), this);
    actPrev->setObjectName(QStringLiteral("actPrev"));
    actPrev->setToolTip(tr("前の履歴を表示します。"));
    actPrev->setStatusTip(tr("前の履歴を表示します。"));
    actNext = new QAction(MainImage(101), tr("次(&N)"), this);
    actNext->setObjectName(QStringLiteral("actNext"));
    actNext->setToolTip(tr("次の履歴を表示します。"));
    actNext->setStatusTip(tr("次の履歴を表示します。"));
    actOutput = new QAction(MainImage(43), tr("出力(&P)"), this);
    actOutput->setObjectName(QStringLiteral("actOutput"));
    actOutput->setToolTip(tr("オブジェクトの情報を外部に出力します。"));
    actOutput->setStatusTip(tr("オブジェクトの情報を外部に出力します。"));
    actPrint = new QAction(MainImage(20), tr("印刷(&P)"), this);
    actPrint->setObjectName(QStringLiteral("actPrint"));
    actPrint->setToolTip(tr("印刷"));
    actPrint->setStatusTip(tr("オブジェクトの情報を印刷します。"));

    tolCmd = new QToolBar(this);
    tolCmd->setObjectName(QStringLiteral("tolCmd"));
    tolCmd->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    tolCmd->addAction(actExec);
    if (QWidget* w = tolCmd->widgetForAction(actExec))
        w->setObjectName(QStringLiteral("btnExec"));
    btnExplan = new QToolButton(tolCmd);
    btnExplan->setObjectName(QStringLiteral("btnExplan"));
    btnExplan->setText(tr("実行計画"));
    btnExplan->setIcon(style()->standardIcon(QStyle::SP_FileDialogInfoView));
    btnExplan->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    btnExplan->setCheckable(true);
    btnExplan->setToolTip(tr("実行計画"));
    btnExplan->setStatusTip(tr("実行計画を表示します。"));
    tolCmd->addWidget(btnExplan);
    btnDbmsOutput = new QToolButton(tolCmd);
    btnDbmsOutput->setObjectName(QStringLiteral("btnDbmsOutput"));
    btnDbmsOutput->setText(QStringLiteral("DBMS_OUTPUT"));
    btnDbmsOutput->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    btnDbmsOutput->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    btnDbmsOutput->setCheckable(true);
    btnDbmsOutput->setToolTip(tr("DBMS_OUTPUT の出力を表示"));
    btnDbmsOutput->setStatusTip(tr("実行したSQL文やブロックが DBMS_OUTPUT に書いた行を表示します。"));
    tolCmd->addWidget(btnDbmsOutput);
    for (QAction* a : {actLog, actPrev, actNext}) {
        tolCmd->addAction(a);
        if (QWidget* w = tolCmd->widgetForAction(a))
            w->setObjectName(QStringLiteral("btn") + a->objectName().mid(3));
    }
    tolCmd->addAction(actExit);
    if (QWidget* w = tolCmd->widgetForAction(actExit))
        w->setObjectName(QStringLiteral("btnExit"));
    popOutput = new QMenu(this);
    popOutput->setObjectName(QStringLiteral("popOutput"));
    popOutput->addAction(actPrint);
    popOutput->addAction(actSave);
    actOutput->setMenu(popOutput);
    mnuTool = new QMenu(tr("SQL実行(&O)"), this);
    mnuTool->setObjectName(QStringLiteral("mnuTool"));
    SetMergedMenu(this, mnuTool);
    mnuTool->addAction(actExec);
    mnuTool->addSeparator();
    mnuTool->addAction(actPrev);
    mnuTool->addAction(actNext);
    mnuTool->addAction(actLog);
    mnuTool->addSeparator();
    mnuTool->addAction(actOpen);
    mnuTool->addAction(actSave);
    for (QAction* a : {actOpen, actSave, actSQLPlus, actHideResult, actOutput}) {
        tolCmd->addAction(a);
        if (QWidget* w = tolCmd->widgetForAction(a))
            w->setObjectName(QStringLiteral("btn") + a->objectName().mid(3));
    }
    tolCmd->addSeparator();
    chkSemikoron = new QCheckBox(tr("SQLの区切り文字にセミコロンも使用可能にする"), tolCmd);
    chkSemikoron->setObjectName(QStringLiteral("chkSemikoron"));
    tolCmd->addWidget(chkSemikoron);
    // The bar's "»" offers the check box but no combo: the combo stands beside it.
    cmbDBName = new TqzDBComboBox(this);
    cmbDBName->setObjectName(QStringLiteral("cmbDBName"));
    cmbDBName->setMinimumWidth(200);
    layout->addWidget(controls::BarRow(this, tolCmd, {cmbDBName}));

    splMain = new QSplitter(Qt::Vertical, this);
    splMain->setObjectName(QStringLiteral("splMain"));
    pnlSQL = new QSplitter(Qt::Horizontal, splMain);
    pnlSQL->setObjectName(QStringLiteral("pnlSQL"));
    fraMemo = new TfraMemo(pnlSQL);
    grdParam = new TqzStringGrid(pnlSQL);
    grdParam->setObjectName(QStringLiteral("grdParam"));
    grdParam->setColCount(3);
    grdParam->setRowCount(2);
    grdParam->setFixedRows(1);
    grdParam->setFixedCols(0);
    grdParam->setEditStyles(2, TqzGridEditStyle::gePickList);
    grdParam->setVisible(false);
    pnlSQL->addWidget(fraMemo);
    pnlSQL->addWidget(grdParam);
    pnlSQL->setStretchFactor(0, 1);
    pnlSQL->handle(1)->setObjectName(QStringLiteral("splParam"));

    pagData = new QTabWidget(splMain);
    pagData->setObjectName(QStringLiteral("pagData"));
    tabData = new QWidget;
    tabData->setObjectName(QStringLiteral("tabData"));
    auto* dataLayout = new QVBoxLayout(tabData);
    dataLayout->setContentsMargins(0, 0, 0, 0);
    fraData = new TfraData(this);
    fraData->setParent(tabData);
    fraData->ReportOpenErrors = false;
    dataLayout->addWidget(fraData);
    pagData->addTab(tabData, tr("結果"));

    pagExplan = new QTabWidget(splMain);
    pagExplan->setObjectName(QStringLiteral("pagExplan"));
    tabExplan = new QWidget;
    tabExplan->setObjectName(QStringLiteral("tabExplan"));
    auto* explanLayout = new QVBoxLayout(tabExplan);
    explanLayout->setContentsMargins(0, 0, 0, 0);
    fraExplan = new TfraExplan(tabExplan);
    explanLayout->addWidget(fraExplan);
    pagExplan->addTab(tabExplan, tr("実行計画"));
    pagExplan->setVisible(false);
    pagData->setVisible(false);

    memDbmsOutput = new QPlainTextEdit(splMain);
    memDbmsOutput->setObjectName(QStringLiteral("memDbmsOutput"));
    memDbmsOutput->setReadOnly(true);
    memDbmsOutput->setPlaceholderText(QStringLiteral("DBMS_OUTPUT"));
    memDbmsOutput->setVisible(false);

    splMain->addWidget(pnlSQL);
    splMain->addWidget(pagData);
    splMain->addWidget(pagExplan);
    splMain->addWidget(memDbmsOutput);
    splMain->setStretchFactor(0, 1);
    splMain->setStretchFactor(1, 1);
    splMain->setStretchFactor(2, 1);
    layout->addWidget(splMain, 1);

    qrySQL = std::make_unique<TqzFormQuery>(this);
    qryCommand = std::make_unique<TqzFormQuery>(this);
    qryOutput = std::make_unique<TqzFormQuery>(this);
    qryOutput->SetOwnCall(true);  // enables, reads and disables DBMS_OUTPUT only
    BuildBuilder();
    splMain->insertWidget(0, pnlBuild);
    OfferOverflowMenu(tolCmd);

    grdParam->OnSelectCell = [this](TqzStringGrid*, int col, int, bool&) { grdParam->setEditing(col != 0); };
    grdParam->OnGetPickListitems = [](int col, int, QStringList& items) {
        if (col == 2)
            items = BindTypeNames();
    };

    connect(actExec, &QAction::triggered, this, [this] {
        if (actExecUpdate())
            actExecExecute();
    });
    connect(actExit, &QAction::triggered, this, [this] { Frame()->close(); });
    connect(actLog, &QAction::triggered, this, [this] { actLogExecute(); });
    auto guarded = [this](void (TfrmSQL::*fn)()) {
        return [this, fn] {
            try {
                (this->*fn)();
            } catch (...) {
                qzo::platform::handleException(std::current_exception());
            }
        };
    };
    connect(actOpen, &QAction::triggered, this, guarded(&TfrmSQL::actOpenExecute));
    connect(btnDbmsOutput, &QToolButton::clicked, this, guarded(&TfrmSQL::btnDbmsOutputClick));
    connect(actSave, &QAction::triggered, this, [this] {
        try {
            actSaveExecute();
        } catch (...) {
            qzo::platform::handleException(std::current_exception());
        }
    });
    connect(actSQLPlus, &QAction::triggered, this, guarded(&TfrmSQL::actSQLPlusExecute));
    connect(actHideResult, &QAction::triggered, this, guarded(&TfrmSQL::actHideResultExecute));
    connect(actPrint, &QAction::triggered, this, guarded(&TfrmSQL::actPrintExecute));
    connect(actOutput, &QAction::triggered, this, [this] {
        if (QWidget* b = tolCmd->widgetForAction(actOutput))
            popOutput->popup(b->mapToGlobal(QPoint(0, b->height())));
    });
    connect(fraMemo->txtSQL, &TqzMemo::textChanged, this, [this] { UpdateActions(); });
    connect(actPrev, &QAction::triggered, this, [this] { actPrevExecute(); });
    connect(actNext, &QAction::triggered, this, [this] { actNextExecute(); });
    connect(chkSemikoron, &QCheckBox::clicked, this, [this] { chkSemikoronClick(); });
    connect(cmbDBName, QOverload<int>::of(&QComboBox::activated), this, [this](int index) {
        try {
            cmbDBNameSelect(index);
        } catch (...) {
            qzo::platform::handleException(std::current_exception());
        }
    });
    connect(btnExplan, &QToolButton::clicked, this, [this] { btnExplanClick(); });
    // The enable rules follow state that changes without a signal (the canvas selection).
    auto* timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("tmrActions"));
    timer->setInterval(200);
    connect(timer, &QTimer::timeout, this, [this] { UpdateActions(); });
    timer->start();
    setAcceptDrops(true);
}

void TfrmSQL::AfterCreate() {
    CreateTaskButton();
    SetTaskImage(10);
    FLog = -1;
    FillConnectionCombo();
    TqzRegistry& reg = qzRegistry();
    if (reg.OpenKey(kExecSqlKey, false)) {
        chkSemikoron->setChecked(reg.GetBool(QStringLiteral("AllowSemikoron"), false));
        reg.CloseKey();
    }
    chkSemikoronClick();
    try {
        WriteHistoryIndexes();
    } catch (...) {
        // the window works without its history; the user hears why
        qzo::platform::handleException(std::current_exception());
    }
    m_sqlPlusPath = FindSQLPlusPath(G_Option.SQLPlus, OracleHomeDir, OCIDLL);
    G_Option.SQLPlus = m_sqlPlusPath;
    actSQLPlus->setEnabled(SQLPlusAvailable());
    if (!SQLPlusAvailable()) {
        // a greyed button says why, and where the user sets the path
        actSQLPlus->setToolTip(NoSQLPlusText());
        actSQLPlus->setStatusTip(NoSQLPlusText());
    }
    fraMemo->ShowData();
    ShowResult(false);
    if (btnShowDesign->isChecked())
        ShowBuilder(true);
    UpdateActions();
    fraMemo->txtSQL->setFocus();
}

void TfrmSQL::showEvent(QShowEvent* e) {
    TqzForm::showEvent(e);
    if (m_shown)
        return;
    m_shown = true;
    fraMemo->txtSQL->setFocus();
}

void TfrmSQL::FillConnectionCombo() {
    m_tie.Refill(cmbDBName, false, [this](int index) { cmbDBNameSelect(index); });
}

void TfrmSQL::cmbDBNameSelect(int index) {
    if (!ComboDBForm(cmbDBName, index))
        return;
    try {
        // The records being edited belong to the connection the window leaves.
        PostPendingEdits();
    } catch (...) {
        // The window stays with that connection, and the combo says so.
        const QSignalBlocker block(cmbDBName);
        cmbDBName->setCurrentIndex(cmbDBName->findData(ComboDBFormData(OwnerForm())));
        throw;
    }
    ReleaseResults();
    fraData->Close();
    if (m_tie.SwitchTo(cmbDBName, index, [this] { fraData->SetConnection(OwnerForm()->dbsMain()); }))
        fraMemo->DBChanged();
}

void TfrmSQL::LoadLayout() {
    TqzForm::LoadLayout();
    TqzRegistry& reg = qzRegistry();
    bool show = false;
    bool output = false;
    if (reg.OpenKey(kQzRegKey + QStringLiteral("\\GUI\\EXECSQL"), false)) {
        show = reg.GetBool(QStringLiteral("ShowBuild"), false);
        output = reg.GetBool(QStringLiteral("DbmsOutput"), false);
        reg.CloseKey();
    }
    btnDbmsOutput->setChecked(output);
    memDbmsOutput->setVisible(output);
    btnShowDesign->setChecked(show);
    pnlBuild->setVisible(show);
    ShowBindGrid(false);
}

void TfrmSQL::SaveLayout() {
    TqzForm::SaveLayout();
    TqzRegistry& reg = qzRegistry();
    if (reg.OpenKey(kQzRegKey + QStringLiteral("\\GUI\\EXECSQL"), true)) {
        try {
            reg.WriteBool(QStringLiteral("ShowBuild"), btnShowDesign->isChecked());
            reg.WriteBool(QStringLiteral("DbmsOutput"), btnDbmsOutput->isChecked());
        } catch (...) {
            // a layout that cannot be stored is not worth a message
        }
        reg.CloseKey();
    }
}

bool TfrmSQL::TextKept() const {
    const QString text = fraMemo->txtSQL->Text();
    return text.isEmpty() || text == m_keptText;
}

bool TfrmSQL::AskToKeepText() {
    if (!G_Option.SQLCloseConfirm || m_tie.OwnerLeft() || TextKept())
        return true;
    const int answer = ShowMessageDlgCheck(tr("SQL文が保存されていません。保存しますか？"),
                                           mb::YESNOCANCEL | mb::ICONQUESTION, {},
                                           {tr("保存"), tr("破棄"), tr("キャンセル")});
    if (answer == mb::IDNO) {
        // 破棄: no copy of the text is kept for a next start either.
        qzo::recovery::TRecovery::instance().LetGo(this);
        return true;
    }
    if (answer != mb::IDYES)
        return false;
    // a save dialog left with キャンセル keeps the window open with its text
    return actSaveExecute() && TextKept();
}

bool TfrmSQL::CloseQuery() {
    if (!AskToKeepText())
        return false;
    // Posted, so that a question about the open transaction covers what was
    // typed; the results stay open, for the close may still be called off (the
    // connection window's question about that transaction has a キャンセル).
    PostPendingEdits();
    app::SetStatus(QString());
    TqzRegistry& reg = qzRegistry();
    if (reg.OpenKey(kExecSqlKey, true)) {
        try {
            reg.WriteBool(QStringLiteral("AllowSemikoron"), chkSemikoron->isChecked());
        } catch (...) {
            // a setting that cannot be stored does not keep the window open
        }
        reg.CloseKey();
    }
    return TqzForm::CloseQuery();
}

void TfrmSQL::chkSemikoronClick() {
    FAllowSemikoron = chkSemikoron->isChecked();
}

bool TfrmSQL::actExecUpdate() const {
    const TqzMemo* memo = fraMemo->txtSQL;
    if (!memo->HasText())
        return false;
    if (memo->length() > 2)
        return true;  // longer than a lone line break: no copy of a long script
    const QString text = memo->Text();
    return text != QLatin1String("\r\n") && text != QLatin1String("\n");
}

int TfrmSQL::EditorLineCount() const {
    return fraMemo->txtSQL->lines();
}

std::vector<TfraData*> TfrmSQL::ResultFrames() const {
    std::vector<TfraData*> out;
    for (const QPointer<TfraData>& f : fraDatas)
        if (f && std::find(out.begin(), out.end(), f.data()) == out.end())
            out.push_back(f.data());
    return out;
}

void TfrmSQL::ShowResult(bool show) {
    const bool plan = btnExplan->isChecked();
    pagData->setVisible(show && !plan);
    pagExplan->setVisible(show && plan);
}

void TfrmSQL::ShowBindGrid(bool show) {
    grdParam->setVisible(show);
    if (show)
        fraMemo->actHidePaletteExecute();
}

void TfrmSQL::ShowElapsed(qint64 ms) {
    app::SetStatus(ElapsedTimeText(ms));
}

void TfrmSQL::ShowRunStatus(const TRun& run) {
    app::SetStatus(RunStatusText(run.timed ? ElapsedTimeText(run.elapsedMs) : QString(), run.notices));
}

void TfrmSQL::PostPendingEdits() {
    fraData->PostPendingEdit();
    for (TfraData* f : ResultFrames())
        if (f != fraData)
            f->PostPendingEdit();
}

void TfrmSQL::DiscardPendingEdits() {
    fraData->DiscardPendingEdit();
    for (TfraData* f : ResultFrames())
        if (f != fraData)
            f->DiscardPendingEdit();
}

void TfrmSQL::ReleaseResults() {
    for (QPointer<TfraData>& f : fraDatas)
        if (f && f != fraData) {
            f->Discard();
            delete f.data();
        }
    fraDatas.clear();
    FSQLCount = 0;
    if (pagData)
        while (pagData->count() > 1) {
            QWidget* page = pagData->widget(pagData->count() - 1);
            pagData->removeTab(pagData->count() - 1);
            delete page;
        }
    FTab = 0;
}

void TfrmSQL::DBChange() {
    // The connection window left the list: nothing the user answers keeps this one.
    m_tie.Refill(cmbDBName, true, {});
}

void TfrmSQL::UpdateActions() {
    const bool text = fraMemo->txtSQL->HasText();
    actExec->setEnabled(actExecUpdate());
    actSave->setEnabled(text);
    actOutput->setEnabled(text);
    actSQLPlus->setEnabled(SQLPlusAvailable());
    actHideResult->setEnabled(pagData->count() > 0);
    if (actInsTable) {
        actInsTable->setEnabled(actInsTableUpdate());
        actDelTable->setEnabled(m_designer->Selected() != nullptr);
    }
}

void TfrmSQL::actPrintExecute() {
    const QStringList lines = RunTextLines(fraMemo->txtSQL->Text());
    const QString title = windowTitle();
    qzo::controls::TfrmPrint::ShowWindow(title, [title, lines] {
        qzo::controls::TfrmPrint::BeginPrint();
        const auto end = qScopeGuard([] { qzo::controls::TfrmPrint::EndPrint(); });
        qzo::controls::TfrmPrint::PrintSource(title, lines, true);
    });
}

void TfrmSQL::btnExplanClick() {
    ShowResult(btnExplan->isChecked());
    fraMemo->txtSQL->CloseCodeAssist();
}

void TfrmSQL::actHideResultExecute() {
    if (pagData->count() == 0)
        return;
    ShowResult(pagData->isHidden() && pagExplan->isHidden());
}

// ---------------------------------------------------------------------------
// Files and SQL*Plus

bool TfrmSQL::LoadFiles(QStringList paths) {
    std::sort(paths.begin(), paths.end());
    const auto encoding = qzo::platform::textEncodingFromOption(G_Option.Encoding);
    QStringList texts;
    // How the last file read is written; taken over only once every file was
    // read, so that a refused one leaves the form of the text in the editor.
    struct {
        std::optional<qzo::platform::TextEncoding> markedEncoding;
        bool mixedBreaks = false, crlf = false, finalBreak = false, finalCrLf = false;
    } form;
    {
        qzo::platform::WaitCursor wait;
        for (const QString& path : paths) {
            const qzo::platform::TextFileContent content = qzo::platform::readTextFile(path, encoding);
            if (!content.ok) {
                ShowMessageBox(tr("ファイルを読み込めませんでした。\r\n%1\r\n%2").arg(path, content.error),
                               mb::OK | mb::ICONERROR);
                return false;
            }
            if (const QString refusal = EditorFileRefusal(path, content); !refusal.isEmpty()) {
                ShowMessageBox(refusal, mb::OK | mb::ICONWARNING);
                return false;
            }
            form.markedEncoding = MarkedEncoding(content);
            QString text = content.text;
            // A file that mixes CR LF and LF keeps each line's own break in the
            // editor: saving it unchanged must not rewrite every line.
            const qsizetype crlfs = text.count(QLatin1String("\r\n"));
            form.mixedBreaks = crlfs > 0 && text.count(u'\n') > crlfs;
            form.crlf = crlfs > 0 && !form.mixedBreaks;
            if (!form.mixedBreaks)
                text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
            form.finalBreak = text.endsWith(u'\n');
            form.finalCrLf = text.endsWith(QLatin1String("\r\n"));
            if (form.finalBreak)
                text.chop(form.finalCrLf ? 2 : 1);
            texts << text;
        }
    }
    m_loadedFile = paths.size() == 1 ? QFileInfo(paths.first()).absoluteFilePath() : QString();
    m_loadedMarkedEncoding = form.markedEncoding;
    m_loadedMixedBreaks = form.mixedBreaks;
    m_loadedCrLf = form.crlf;
    m_loadedFinalBreak = form.finalBreak;
    m_loadedFinalCrLf = form.finalCrLf;
    TqzMemo* memo = fraMemo->txtSQL;
    memo->SetText(texts.join(QLatin1Char('\n')));
    m_keptText = memo->Text();
    memo->SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
    memo->SetRowCol(0, 0);
    return true;
}

void TfrmSQL::dragEnterEvent(QDragEnterEvent* e) {
    if (e->mimeData()->hasUrls())
        e->acceptProposedAction();
    else
        TqzForm::dragEnterEvent(e);
}

void TfrmSQL::dropEvent(QDropEvent* e) {
    QStringList paths;
    for (const QUrl& url : e->mimeData()->urls())
        if (url.isLocalFile())
            paths << url.toLocalFile();
    if (paths.isEmpty()) {
        TqzForm::dropEvent(e);
        return;
    }
    e->acceptProposedAction();
    if (MayReplaceText())
        LoadFiles(paths);
}

bool TfrmSQL::MayReplaceText() {
    // The text read replaces the editor's, and its undo with it: typing that
    // was never saved would be gone without a word.
    return TextKept() || ShowMessageBox(tr("ファイルが保存されていませんが開きますか？"),
                                        mb::ICONWARNING | mb::YESNO) == mb::IDYES;
}

namespace {

QStringList FileFilters() {
    return {QCoreApplication::translate("qzo::sql::TfrmSQL", "SQLファイル(*.sql)"),
            QCoreApplication::translate("qzo::sql::TfrmSQL", "テキストファイル(*.txt)"),
            QCoreApplication::translate("qzo::sql::TfrmSQL", "すべてのファイル(*.*)")};
}

}  // namespace

void TfrmSQL::actOpenExecute() {
    if (!MayReplaceText())
        return;
    const QStringList files = qzo::platform::AskOpenFiles(this, tr("ファイルを開く"), QString(),
                                                          FileFilters(), QStringLiteral("dlgOpenFile"));
    if (files.isEmpty())
        return;
    LoadFiles(files);
}

bool TfrmSQL::SaveToFile(const QString& path) {
    QString text = fraMemo->txtSQL->Text();
    if (!m_loadedFile.isEmpty()) {
        // The text of a file goes back with the file's own line breaks and its
        // final one, which the editor does not show.
        if (m_loadedMixedBreaks) {
            if (m_loadedFinalBreak && !text.endsWith(u'\n'))
                text += m_loadedFinalCrLf ? QStringLiteral("\r\n") : QStringLiteral("\n");
        } else {
            text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
            if (m_loadedFinalBreak && !text.endsWith(u'\n'))
                text += u'\n';
            if (m_loadedCrLf)
                text.replace(QLatin1String("\n"), QLatin1String("\r\n"));
        }
    }
    qzo::platform::TextWriteOptions options;
    const qzo::platform::TextEncoding encoding =
        SaveEncoding(m_loadedFile.isEmpty() ? std::nullopt : m_loadedMarkedEncoding, options);
    const qzo::platform::TextWriteResult result = qzo::platform::writeTextFile(path, text, encoding, options);
    if (!result.ok) {
        ShowMessageBox(qzo::platform::writeFailureMessage(path, result), mb::OK | mb::ICONERROR);
        return false;
    }
    m_keptText = fraMemo->txtSQL->Text();
    qzo::recovery::TRecovery::instance().Saved(this);
    return true;
}

bool TfrmSQL::actSaveExecute() {
    const bool loaded = !m_loadedFile.isEmpty();
    QString chosenFilter;
    QString path = qzo::platform::AskSaveFile(
        this, tr("名前を付けて保存"), loaded ? QFileInfo(m_loadedFile).absolutePath() : QString(),
        FileFilters(), loaded ? QFileInfo(m_loadedFile).fileName() : QStringLiteral("Script.sql"),
        QStringLiteral("dlgSaveFile"), &chosenFilter);
    if (path.isEmpty())
        return false;
    path = app::CompletedSaveName(path, FileFilters().indexOf(chosenFilter) == 1 ? QStringLiteral(".txt")
                                                                                 : QStringLiteral(".sql"));
    if (path.isEmpty() || !SaveToFile(path))
        return false;
    ShowMessageBox(tr("ファイルに出力しました。"), mb::OK | mb::ICONINFORMATION);
    return true;
}

void TfrmSQL::actSQLPlusExecute() {
    if (!SQLPlusAvailable() || !OwnerForm())
        return;
    TqzMemo* memo = fraMemo->txtSQL;
    const bool hasText = actExecUpdate();
    const QStringList text =
        G_Option.UsePartial && memo->Selected() ? RunTextLines(memo->SelText()) : RunTextLines(memo->Text());
    QString scriptPath;
    if (hasText || !G_Option.SQLPlusOP.isEmpty()) {
        const QStringList lines = SQLPlusScriptLines(G_Option.SQLPlusOP, text, hasText);
        const QString folder = HistoryFolder();
        QDir().mkpath(folder);
        scriptPath = QFileInfo(folder + QStringLiteral("SQLPLUS.SQL")).absoluteFilePath();
        // SQL*Plus reads its script in the character set of the NLS_LANG it gets.
        const qzo::platform::EncodedText encoded = qzo::platform::encodeTextAs(
            lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"), ToolCharset(QString()));
        if (!encoded.ok())
            throw qzo::platform::Exception(
                tr("SQL*Plus に渡す SQL に NLS_LANG の文字セットで表せない文字があります: %1")
                    .arg(encoded.unencodable));
        qzo::platform::AtomicWriteOptions options;
        options.privateFile = true;  // the script may hold passwords
        const qzo::platform::AtomicWriteResult written =
            qzo::platform::writeFileAtomically(scriptPath, encoded.bytes, options);
        if (!written.ok)
            throw qzo::platform::Exception(written.error);
    }
    const qzo::db::ConnectionParams& params = OwnerForm()->dbsMain()->Params();
    TSQLPlusLogon logon;
    logon.userName = params.UserName();
    logon.database = params.Database();
    logon.osAuthent = params.OSAuthent();
    logon.authMode = params.Values(QStringLiteral("AuthMode"));
    const TSQLPlusLaunch launch =
        SQLPlusLaunch(m_sqlPlusPath, SQLPlusArguments(logon, G_Option.UseLowerName, scriptPath),
                      qEnvironmentVariable("TERMINAL"), ToolNlsLang(QString()));
    QString error;
    if (!SQLPlusStarterHook()(launch, &error))
        ShowMessageBox(tr("SQL*Plusを起動できませんでした。\r\n%1").arg(error), mb::OK | mb::ICONWARNING);
}

// ---------------------------------------------------------------------------
// The history

bool TfrmSQL::MayLoadEntry() {
    // The entry replaces the text, and its undo with it.
    return !fraMemo->txtSQL->isModified() || MayReplaceText();
}

void TfrmSQL::LoadEntry(const QString& path) {
    qzo::platform::WaitCursor wait;
    TqzMemo* memo = fraMemo->txtSQL;
    memo->SetText(ReadEntryFile(path));
    m_keptText = memo->Text();  // the history holds it
    memo->SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
    memo->setModified(false);
    memo->SetRowCol(0, 0);
}

void TfrmSQL::actLogExecute() {
    fraMemo->txtSQL->SetSelectionMode(smLine);
    const QString result = TfrmSQLLog::ShowWindow(this);
    if (result.size() < 2)
        return;
    const int index = result.mid(1).toInt();
    if (index < 0 || !MayLoadEntry())
        return;
    FLog = index;
    if (result.at(0) == u'H') {
        if (index < G_SQLLogIndex.size())
            LoadEntry(HistoryFolder() + G_SQLLogIndex.at(index));
    } else if (index < G_SQLLogFIndex.size()) {
        LoadEntry(HistoryFolder() + FavoriteFile(G_SQLLogFIndex.at(index)));
    }
}

void TfrmSQL::actPrevExecute() {
    if (FLog < int(G_SQLLogIndex.size()) - 1 && MayLoadEntry()) {
        ++FLog;
        LoadEntry(HistoryFolder() + G_SQLLogIndex.at(FLog));
    }
    fraMemo->txtSQL->CloseCodeAssist();
}

void TfrmSQL::actNextExecute() {
    if (FLog >= 0 && MayLoadEntry()) {
        --FLog;
        if (FLog >= 0 && FLog < G_SQLLogIndex.size())
            LoadEntry(HistoryFolder() + G_SQLLogIndex.at(FLog));
        else
            LoadEntry(QString());
    }
    fraMemo->txtSQL->CloseCodeAssist();
}

// ---------------------------------------------------------------------------
// The run

namespace {
// The selection as the editor holds it now. The editor's own "has a selection"
// flag follows only selection moves: text typed over a selection leaves it set
// with nothing selected, until the caret moves.
QString CurrentSelection(TqzMemo* memo) {
    if (memo->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONEMPTY))
        return QString();
    const long size =
        memo->SendScintilla(QsciScintillaBase::SCI_GETSELTEXT, 0UL, static_cast<void*>(nullptr));
    QByteArray bytes(qsizetype(std::max(size, 0L)) + 1, '\0');
    memo->SendScintilla(QsciScintillaBase::SCI_GETSELTEXT, 0UL, static_cast<void*>(bytes.data()));
    return QString::fromUtf8(bytes.constData());
}
}  // namespace

void TfrmSQL::actExecExecute() {
    // A window opened for a file has no connection until the user chooses
    // one: the run says so and leads to the choice, and the text stays as
    // typed.
    if (!OwnerForm()) {
        ShowMessageBox(tr("実行する接続先を選択して下さい。"), mb::OK | mb::ICONINFORMATION);
        cmbDBName->setFocus();
        return;
    }
    TqzMemo* memo = fraMemo->txtSQL;
    TRun run;
    const QString selection = G_Option.UsePartial ? CurrentSelection(memo) : QString();
    run.text = RunTextLines(selection.isEmpty() ? memo->Text() : selection);
    if (!selection.isEmpty()) {
        int toLine = 0, fromIndex = 0, toIndex = 0;
        memo->getSelection(&run.firstLine, &fromIndex, &toLine, &toIndex);
    }
    const bool semicolonCleared = FAllowSemikoron && !run.text.join(QString()).contains(u';');
    if (semicolonCleared)
        FAllowSemikoron = false;
    bool completed = false;
    const auto end = qScopeGuard([this, cleared = semicolonCleared, &completed] {
        fraMemo->txtSQL->SetSelectionMode(smLine);
        if (cleared)
            FAllowSemikoron = true;
        if (completed)
            fraMemo->txtSQL->CloseCodeAssist();
    });

    if (FAllowSemikoron && !btnExplan->isChecked() &&
        NeedsSizeQuestion(run.text, G_Option.QueryAnalysisAlertSizeKB) &&
        ShowMessageBox(SizeQuestionText(), mb::OKCANCEL | mb::ICONQUESTION) != mb::IDOK)
        return;

    if (memo->isModified() && G_Option.SQLBuf > 0) {
        AddSQLHistory(memo->Text());
        FLog = 0;
    }
    memo->setModified(false);

    // a lost session is offered again rather than refusing the run with ORA-03114
    if (OwnerForm() && OwnerForm()->dbsMain() && OwnerForm()->dbsMain()->Lost() && !RecoverOwnerSession())
        return;
    // The run reads every result again: what was typed into them is posted
    // first, or the run does not start. A run that starts with a ROLLBACK
    // throws it away instead, as the ROLLBACK does in the other windows'
    // results: posted, it would only be rolled back, and a post the server
    // refuses would keep the user's ROLLBACK from going out.
    if (StartsWithRollback(StatementsOf(run)))
        DiscardPendingEdits();
    else
        PostPendingEdits();
    // The run is asked about once as a whole; its statements then pass the
    // connection's own check without a question each.
    qzo::connection::TGuardedRun guarded(OwnerForm());
    if (!btnExplan->isChecked() && !GuardRun(run, guarded))
        return;
    ReleaseResults();
    qzo::platform::WaitCursor wait;
    if (!btnExplan->isChecked())
        RunStatements(run);
    else
        RunPlan(run);
    completed = true;
}

void TfrmSQL::RunStatements(TRun& run) {
    FIsSelect = false;
    if (btnDbmsOutput->isChecked()) {
        memDbmsOutput->clear();
        EnableDbmsOutput();
    }
    // A run stopped by an error, Esc or new bind variables still shows what
    // ran before: the rows of its queries stay on their pages.
    ForEachStatement(run, [this](TRun& r) { return ExecuteStatement(r); });
    if (pagData->count() < 2)
        ShowResult(fraData->DataSet() != nullptr);
    else
        ShowResult(true);
}

bool TfrmSQL::ForEachStatement(TRun& run, const std::function<bool(TRun&)>& step) {
    run.buffer.clear();
    run.startLine = run.endLine = 0;
    if (FAllowSemikoron) {
        TScriptReader reader(run.text);
        const qint64 limit = qint64(run.text.join(QStringLiteral("\r\n")).size()) + 1;
        const int lineCount = int(run.text.size());
        for (qint64 i = 0; i < limit; ++i) {
            const int oldX = reader.X(), oldY = reader.Y();
            if (!reader.ValidateStep())
                break;
            run.buffer = CopyBetween(run.text, oldX, oldY, reader.X(), reader.Y());
            const int deleted = TrimStatementBuffer(run.buffer, reader.BlankLinesEnd());
            run.startLine = oldY;
            if (oldY == reader.Y() || int(run.buffer.size()) + oldY + deleted == lineCount)
                run.endLine = reader.Y();
            else
                run.endLine = reader.Y() - 1;
            if (step(run))
                return true;
            if (run.exited)
                return false;
        }
    } else {
        TSlashCut cut;
        for (int i = 0; i < run.text.size(); ++i) {
            if (cut.Ends(run.text.at(i))) {
                run.endLine = i;
                if (step(run))
                    return true;
                if (run.exited)
                    return false;
                run.startLine = i + 1;
            } else {
                run.buffer << run.text.at(i);
            }
        }
        run.endLine = int(run.text.size()) - 1;
    }
    return !run.exited && step(run);
}

QStringList TfrmSQL::StatementsOf(const TRun& run) {
    TRun pass = run;
    QStringList statements;
    ForEachStatement(pass, [&statements](TRun& r) {
        QStringList lines = r.buffer;
        r.buffer.clear();
        CleanStatementLines(lines);
        TakeSqlPlusCommands(lines, &r.exited);
        const QString text = lines.join(QLatin1Char('\n'));
        if (!text.trimmed().isEmpty() && !HoldsNoStatement(text))
            statements << text;
        return false;
    });
    return statements;
}

bool TfrmSQL::GuardRun(const TRun& run, qzo::connection::TGuardedRun& guarded) {
    if (!OwnerForm() || !OwnerForm()->ProductionMark)
        return true;
    return guarded.Confirm(StatementsOf(run));
}

void TfrmSQL::RunPlan(TRun& run) {
    QStringList statement;
    if (FAllowSemikoron) {
        TScriptReader reader(run.text);
        if (reader.ValidateStep())
            statement = CopyBetween(run.text, 0, 0, reader.X(), reader.Y());
        TrimStatementBuffer(statement);
    } else {
        TSlashCut cut;
        for (const QString& line : run.text) {
            if (cut.Ends(line))
                break;
            statement << line;
        }
    }
    CleanStatementLines(statement);
    fraExplan->SetSQL(statement.join(QLatin1Char('\n')));
    AskBindValues(*fraExplan->qryData);
    QElapsedTimer timer;
    timer.start();
    ShowResult(true);
    try {
        fraExplan->ShowData();
    } catch (const qzo::platform::EAbort&) {
        ShowElapsed(timer.elapsed());
        throw;
    } catch (const std::exception& e) {
        ShowElapsed(timer.elapsed());
        // Esc is the user's stop: no error to show, nothing in the text to mark.
        if (app::TellIfCancelled(e))
            return;
        const QString message = ErrorText(e);
        fraMemo->txtSQL->setFocus();
        try {
            AnalyzeSQLError(*fraMemo->txtSQL, *qrySQL, OwnerForm() ? OwnerForm()->UserName() : QString(), 0,
                            EditorLineCount() - 1, message);
        } catch (...) {
        }
        ShowMessageBox(message, mb::OK | mb::ICONERROR);
        return;
    }
    ShowElapsed(timer.elapsed());
}

void TfrmSQL::AskBindValues(qzo::db::Query& query) {
    const int count = query.ParamCount();
    if (count == 0) {
        ShowBindGrid(false);
        return;
    }
    bool changed = false;
    if (grdParam->isHidden()) {
        const int width = std::max(pnlSQL->width() / 3, 150);
        QList<int> sizes = pnlSQL->sizes();
        if (sizes.size() == 2) {
            const int total = sizes[0] + sizes[1];
            pnlSQL->setSizes({std::max(total - width, 0), width});
        }
        for (int c = 0; c < 3; ++c)
            grdParam->setColumnWidth(c, width / 3 - 2);
        changed = true;
    }
    changed |= controls::FillBindNames(*grdParam, query);
    grdParam->setCells(2, 0, tr("型"));
    grdParam->setFixedRows(1);
    grdParam->setCurrentCell(1, 1);
    ShowBindGrid(true);
    if (changed)
        controls::AskForBindValues();
    for (int i = 0; i < count; ++i) {
        qzo::db::Param& p = query.Params(i);
        const QString value = grdParam->Cells(1, i + 1);
        p.SetParamType(qzo::db::ParamDirection::InOut);
        p.SetDataType(BindFieldType(grdParam->Cells(2, i + 1)));
        p.SetSize(controls::BindSize(value));
        p.SetValue(value);
    }
}

bool TfrmSQL::ExecuteStatement(TRun& run) {
    CleanStatementLines(run.buffer);
    const QStringList notices = TakeSqlPlusCommands(run.buffer, &run.exited);
    if (!notices.isEmpty()) {
        run.notices << notices;
        ShowRunStatus(run);
    }
    const QString text = run.buffer.join(QLatin1Char('\n'));
    if (text.trimmed().isEmpty())
        return false;
    if (HoldsNoStatement(text)) {
        run.buffer.clear();
        return false;
    }
    const qzo::db::CommandKind kind = qzo::db::commandKind(text);
    const bool isQuery = qzo::db::returnsRows(kind);
    bool stop = false;
    try {
        ShowResult(false);
        TfraData* frame = nullptr;
        if (!FIsSelect) {
            frame = fraData;
        } else if (isQuery) {
            frame = new TfraData(this);
            int n = FSQLCount;
            while (findChild<TfraData*>(QStringLiteral("fraData") + QString::number(n)))
                ++n;
            frame->setObjectName(QStringLiteral("fraData") + QString::number(n));
            frame->ReportOpenErrors = false;
            frame->SetGridType(fraData->GridType());
            if (OwnerForm())
                frame->SetConnection(OwnerForm()->dbsMain());
            frame->hide();
        }
        if (frame) {
            if (int(fraDatas.size()) < FSQLCount + 1)
                fraDatas.resize(size_t(FSQLCount) + 1);
            fraDatas[size_t(FSQLCount)] = frame;
            frame->SetTableName(QStringLiteral("SQL"));
            frame->Close();
        }
        qzo::db::Query& query = frame ? frame->qryData : *qryCommand;
        query.Close();
        query.SetParamCreate(!StartsWithCreate(text));
        query.SetSQL(text);
        AskBindValues(query);
        QElapsedTimer timer;
        timer.start();
        const QString sql = ApplyFinalSemicolonRule(text, kind);
        qint64 rows = 0;
        try {
            qzo::db::Connection* connection = OwnerForm() ? OwnerForm()->dbsMain() : nullptr;
            if (isQuery) {
                QueryBranch(run, frame, sql);
            } else if (kind == qzo::db::CommandKind::Rollback) {
                // Other windows' results on the session: a value typed there is
                // thrown away, not posted into the next transaction, and a row
                // they posted is read again as the server has it now.
                qzo::grid::RollBackEdits(connection, [&] { rows = CommandBranch(query, frame, sql, kind); });
            } else if (IsRollbackToSavepoint(sql)) {
                // What the results posted after the savepoint is taken back,
                // what they posted before it stays open.
                qzo::grid::RollBackToSavepointEdits(connection,
                                                    [&] { rows = CommandBranch(query, frame, sql, kind); });
            } else if (kind == qzo::db::CommandKind::Commit) {
                // A value typed into a result on the session goes with the
                // COMMIT, and what the results posted is no longer open.
                qzo::grid::CommitEdits(connection, [&] { rows = CommandBranch(query, frame, sql, kind); });
            } else {
                rows = CommandBranch(query, frame, sql, kind);
                // DDL commits what the results posted, as a COMMIT does.
                qzo::grid::ForgetIfCommitted(connection);
            }
            run.elapsedMs += timer.elapsed();
        } catch (...) {
            // a failed or cancelled statement took its time too
            run.elapsedMs += timer.elapsed();
            run.timed = true;
            ShowRunStatus(run);
            throw;
        }
        run.timed = true;
        ShowRunStatus(run);
        if (!isQuery && query.InfoCode() == kCompiledWithErrors) {
            // the unit is stored, but invalid: the statement failed
            ReportError(run, query.InfoMessage());
            stop = !run.continueOnError;
        } else if (!isQuery && !run.skipDialogs) {
            QList<MessageCheck> checks;
            if (run.endLine < int(run.text.size()) - 1)
                checks << MessageCheck{tr("以降の結果ダイアログを表示しない"), &run.skipDialogs};
            ShowMessageDlgCheck(AffectedRowsText(rows), mb::OK | mb::ICONINFORMATION, checks);
        }
    } catch (const qzo::platform::EAbort&) {
        stop = true;
    } catch (const std::exception& e) {
        if (app::TellIfCancelled(e)) {
            // the user's own Esc: the run ends here, without an error box
            stop = true;
        } else {
            ReportError(run, ErrorText(e));
            stop = !run.continueOnError;
        }
    }
    run.buffer.clear();
    if (isQuery)
        FIsSelect = true;
    ++FSQLCount;
    // a block that failed may have written lines before it did
    if (btnDbmsOutput->isChecked())
        ShowDbmsOutput();
    return stop;
}

void TfrmSQL::EnableDbmsOutput() {
    qzo::db::Connection* c = OwnerForm() ? OwnerForm()->dbsMain() : nullptr;
    if (!c || c->Lost())
        return;
    qryOutput->Close();
    qryOutput->SetParamCreate(false);
    qryOutput->SetSQL(DbmsOutputEnableSQL(G_Option.OutputBuf));
    qryOutput->ExecSQL();
    m_outputEnabled = true;
}

void TfrmSQL::ShowDbmsOutput() {
    qzo::db::Connection* c = OwnerForm() ? OwnerForm()->dbsMain() : nullptr;
    if (!m_outputEnabled || !c || c->Lost())
        return;
    // The lines read are shown before a failure that cut the listing short is told.
    const qzo::sql::TDbmsOutput read = qzo::sql::ReadDbmsOutputLines(*qryOutput);
    for (const QString& line : read.lines)
        memDbmsOutput->appendPlainText(line);
    qzo::sql::TellDbmsOutputEnd(read.end);
}

void TfrmSQL::btnDbmsOutputClick() {
    const bool on = btnDbmsOutput->isChecked();
    memDbmsOutput->setVisible(on);
    SaveLayout();  // remembered at once, as the user set it
    qzo::db::Connection* c = OwnerForm() ? OwnerForm()->dbsMain() : nullptr;
    if (on || !m_outputEnabled || !c || !c->Connected())
        return;
    // the session stops keeping lines nobody reads
    m_outputEnabled = false;
    qzo::platform::WaitCursor wait;
    qryOutput->Close();
    qryOutput->SetParamCreate(false);
    qryOutput->SetSQL(QStringLiteral("BEGIN DBMS_OUTPUT.DISABLE; END;"));
    qryOutput->ExecSQL();
}

void TfrmSQL::ReportError(TRun& run, const QString& message) {
    fraMemo->txtSQL->setFocus();
    try {
        AnalyzeSQLError(*fraMemo->txtSQL, *qrySQL, OwnerForm() ? OwnerForm()->UserName() : QString(),
                        run.firstLine + run.startLine, run.firstLine + run.endLine, message);
    } catch (...) {
        // the look-up of the offending name is a help, not part of the run
    }
    QList<MessageCheck> checks;
    if (run.endLine < int(run.text.size()) - 1)
        checks << MessageCheck{tr("処理を続行する"), &run.continueOnError};
    ShowMessageDlgCheck(message, mb::OK | mb::ICONWARNING, checks);
}

void TfrmSQL::QueryBranch(TRun& run, TfraData* frame, const QString& sql) {
    Q_UNUSED(run);
    if (FTab > 0) {
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("tabData") + QString::number(FTab + 1));
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        frame->setParent(page);
        layout->addWidget(frame);
        frame->show();
        pagData->addTab(page, tr("結果%1").arg(FTab + 1));
    }
    ++FTab;
    frame->SetSQL(sql);
    frame->Prepare();
    try {
        frame->Open();
    } catch (const qzo::db::DbError& e) {
        // A statement the server refused, or one the user cancelled (ORA-01013),
        // is not sent again: it would fail, or run to its end, a second time.
        // Only a lost session gives the open its second try, once the user has
        // logged on again.
        if (!qzo::db::isLostConnection(e) || !RecoverOwnerSession())
            throw;
        frame->Prepare();
        frame->Open();
    }
}

bool TfrmSQL::RecoverOwnerSession() {
    auto* owner = dynamic_cast<TfrmObject*>(OwnerForm());
    return owner && owner->RecoverSession();
}

qint64 TfrmSQL::CommandBranch(qzo::db::Query& query, TfraData* frame, const QString& sql,
                              qzo::db::CommandKind kind) {
    if (frame)
        frame->SetSQL(QString());
    if (query.SQL() != sql)
        query.SetSQL(sql);
    if (kind == qzo::db::CommandKind::Other) {
        try {
            query.ExecSQL();
        } catch (const qzo::db::DbError& e) {
            const QString text = e.message();
            if (!text.contains(QLatin1String("ORA-24374")) &&
                !text.contains(
                    QStringLiteral("結果セットを返す文は実行できません。")))  // the driver's own message
                throw;
            query.Open();
            query.Close();
        }
    } else {
        query.ExecSQL();
    }
    for (int r = 1; r < grdParam->RowCount() && query.ParamCount() > 0; ++r)
        if (r - 1 < query.ParamCount())
            grdParam->setCells(1, r, query.Params(r - 1).AsString());
    return query.RowsAffected();
}

}  // namespace qzo::sql
