#include "admin/trace_window.h"

#include "admin/trace_sql.h"
#include "app/connection_mgr.h"
#include "app/message_boxes.h"
#include "app/options.h"
#include "app/server_text.h"
#include "app/startup.h"
#include "app/status_text.h"
#include "app/text_services.h"
#include "app/tool_runner.h"
#include "connection/object_window.h"
#include "controls/input_controls.h"
#include "controls/memo.h"
#include "controls/tool_bar_row.h"
#include "db/connection.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/text_file.h"
#include "platform/wait_cursor.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace qzo::connection;

using namespace qzo::app;
using namespace qzo::controls;

namespace qzo::admin {

namespace mb = platform::mb;
using platform::TextEncoding;

namespace {

// The answer to the question whether the explain logon may stand on TKPROF's
// command line: asked once a program run.
enum class TExplainAnswer { NotAsked, Yes, No };
TExplainAnswer g_explainAnswer = TExplainAnswer::NotAsked;

QString loopMessage() {
    return QCoreApplication::translate("qzo::admin", " [ESC]キーを押すと処理を中断");
}

QString oracleHome() {
    const QString option = G_Option.OracleHome.trimmed();
    return option.isEmpty() ? G_sRegOracleHome.trimmed() : option;
}

QString withSlash(const QString& folder) {
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

// The folder of a file with its trailing "/" (the trace folder of a database).
QString folderOf(const QString& file) {
    return withSlash(QFileInfo(file).absolutePath());
}

QString askFile(QWidget* parent, const char* name, const QString& title, const QString& current,
                const QStringList& filters) {
    const QFileInfo info(current.trimmed());
    const bool none = current.trimmed().isEmpty();
    return qzo::platform::AskOpenFile(parent, title, none ? QString() : info.absolutePath(), filters,
                                      none ? QString() : info.fileName(), QString::fromLatin1(name));
}

}  // namespace

void TfrmTrace::ForgetExplainAnswer() {
    g_explainAnswer = TExplainAnswer::NotAsked;
}

TfrmTrace* TfrmTrace::ShowWindow(TqzDBForm* owner, int sid, int serial) {
    if (!owner)
        throw platform::EAbort();
    TOpening o;
    const QString key = QString::number(sid) + QLatin1Char('.') + QString::number(serial) +
                        QStringLiteral(" @ ") + owner->DatabaseName();
    o.caption = tr("トレース - %1").arg(key);
    o.taskCaption = key;
    o.bySession = true;
    o.sid = sid;
    o.serial = serial;
    return Show(owner, o);
}

TfrmTrace* TfrmTrace::ShowWindow(TqzDBForm* owner, const QString& fileName) {
    if (!owner)
        throw platform::EAbort();
    TOpening o;
    o.caption = tr("トレース - %1").arg(fileName);
    o.taskCaption = owner->ConnectionText();
    o.fileName = fileName;
    return Show(owner, o);
}

TfrmTrace* TfrmTrace::Show(TqzDBForm* owner, const TOpening& opening) {
    if (TqzMainServices* main = qzMain())
        if (main->FindWindow(&TfrmTrace::staticMetaObject, opening.caption, true))
            throw platform::EAbort();
    return CreateForm<TfrmTrace>(owner, opening);
}

TfrmTrace::TfrmTrace(const TOpening& opening) : m_opening(opening) {
    setObjectName(QStringLiteral("TfrmTrace"));
    resize(470, 410);
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(0);

    tolCmd = new QToolBar(this);
    tolCmd->setObjectName(QStringLiteral("tolCmd"));
    tolCmd->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    btnRollback = new QAction(MainImage(16), tr("最新(&R)"), this);
    btnRollback->setObjectName(QStringLiteral("btnRollback"));
    btnExit = new QAction(MainImage(42), tr("終了(&X)"), this);
    btnExit->setObjectName(QStringLiteral("btnExit"));
    tolCmd->addAction(btnRollback);
    tolCmd->addAction(btnExit);
    tolCmd->addSeparator();
    connect(btnRollback, &QAction::triggered, this, [this] { Reload(); });
    connect(btnExit, &QAction::triggered, this, [this] { Frame()->close(); });
    auto* pnlTop = new QWidget(this);
    pnlTop->setObjectName(QStringLiteral("pnlTop"));
    auto* topRow = new QHBoxLayout(pnlTop);
    topRow->setContentsMargins(4, 0, 4, 0);
    topRow->addWidget(new QLabel(tr("ファイル名"), pnlTop));
    txtTraceFile = new controls::TqzStrEdit(pnlTop);
    txtTraceFile->setObjectName(QStringLiteral("txtTraceFile"));
    txtTraceFile->setMinimumWidth(240);
    topRow->addWidget(txtTraceFile, 1);
    btnTraceFile = new QToolButton(pnlTop);
    btnTraceFile->setObjectName(QStringLiteral("btnTraceFile"));
    btnTraceFile->setText(QStringLiteral("..."));
    connect(btnTraceFile, &QToolButton::clicked, this, [this] { btnTraceFileClick(); });
    topRow->addWidget(btnTraceFile);
    top->addWidget(controls::BarRow(this, tolCmd, {pnlTop}));

    pnlPersonalColor = new QWidget(this);
    pnlPersonalColor->setObjectName(QStringLiteral("pnlPersonalColor"));
    pnlPersonalColor->setFixedHeight(4);
    pnlPersonalColor->setAutoFillBackground(true);
    top->addWidget(pnlPersonalColor);

    pagTrace = new QTabWidget(this);
    pagTrace->setObjectName(QStringLiteral("pagTrace"));
    auto page = [this](const char* name, const QString& caption) {
        auto* tab = new QWidget(pagTrace);
        tab->setObjectName(QString::fromLatin1(name));
        pagTrace->addTab(tab, caption);
        return tab;
    };
    auto memo = [](QWidget* tab, const char* name) {
        auto* m = new TqzMemo(tab);
        m->setObjectName(QString::fromLatin1(name));
        m->SetReadOnly(true);
        auto* layout = new QVBoxLayout(tab);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m);
        return m;
    };
    tabLog = page("tabLog", tr("トレース結果"));
    tabTKPROF = page("tabTKPROF", tr("整形出力"));
    tabOption = page("tabOption", tr("オプション"));
    txtLog = memo(tabLog, "txtLog");
    txtTKPROF = memo(tabTKPROF, "txtTKPROF");
    top->addWidget(pagTrace, 1);

    auto* grpOption = new QWidget(tabOption);
    grpOption->setObjectName(QStringLiteral("grpOption"));
    auto* options = new QVBoxLayout(tabOption);
    options->addWidget(grpOption);
    options->addStretch();
    auto* grid = new QVBoxLayout(grpOption);
    auto check = [grpOption](QCheckBox*& box, const char* name, const QString& caption) {
        box = new QCheckBox(caption, grpOption);
        box->setObjectName(QString::fromLatin1(name));
        return box;
    };
    auto edit = [](auto*& e, QWidget* parent, const char* name) {
        e = new std::remove_reference_t<decltype(*e)>(parent);
        e->setObjectName(QString::fromLatin1(name));
        return e;
    };
    auto label = [](QLabel*& l, QWidget* parent, const char* name, const QString& caption) {
        l = new QLabel(caption, parent);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    grid->addWidget(check(chkTKPROF, "chkTKPROF", tr("TKPROF を使用する")));

    grpPlan = new QGroupBox(grpOption);
    grpPlan->setObjectName(QStringLiteral("grpPlan"));
    auto* plan = new QGridLayout(grpPlan);
    chkPlan = new QCheckBox(tr("実行計画を表示する"), grpPlan);
    chkPlan->setObjectName(QStringLiteral("chkPlan"));
    plan->addWidget(chkPlan, 0, 0, 1, 4);
    rdoCurrentUser = new QRadioButton(tr("現行ユーザーを使用"), grpPlan);
    rdoCurrentUser->setObjectName(QStringLiteral("rdoCurrentUser"));
    rdoSelectUser = new QRadioButton(tr("ユーザーを指定"), grpPlan);
    rdoSelectUser->setObjectName(QStringLiteral("rdoSelectUser"));
    rdoCurrentUser->setChecked(true);
    plan->addWidget(rdoCurrentUser, 1, 0, 1, 2);
    plan->addWidget(rdoSelectUser, 1, 2, 1, 2);
    plan->addWidget(label(lblUserID, grpPlan, "lblUserID", tr("(ユーザー)")), 2, 0);
    plan->addWidget(edit(txtUserID, grpPlan, "txtUserID"), 2, 1);
    plan->addWidget(label(lblPass, grpPlan, "lblPass", tr("(パスワード)")), 2, 2);
    plan->addWidget(edit(txtPass, grpPlan, "txtPass"), 2, 3);
    txtPass->setEchoMode(QLineEdit::Password);
    plan->addWidget(label(lblPlanTable, grpPlan, "lblPlanTable", tr("実行計画用テーブル名(要スキーマ名)")), 3,
                    0, 1, 2);
    plan->addWidget(edit(txtPlanTable, grpPlan, "txtPlanTable"), 3, 2, 1, 2);
    txtPlanTable->setProperty("upperCase", true);
    grid->addWidget(grpPlan);
    grid->addWidget(check(chkAggregate, "chkAggregate", tr("同一ＳＱＬ文の結果をまとめる")));
    grid->addWidget(check(chkSys, "chkSys", tr("再帰的ＳＱＬ(システム内部で発生するＳＱＬ)の結果を含める")));

    grpSort = new QGroupBox(tr(" ソート順序 ( 指定項目の降順 ) "), grpOption);
    grpSort->setObjectName(QStringLiteral("grpSort"));
    auto* sort = new QGridLayout(grpSort);
    auto list = [this](QListWidget*& l, const char* name) {
        l = new QListWidget(grpSort);
        l->setObjectName(QString::fromLatin1(name));
        l->setSelectionMode(QAbstractItemView::ExtendedSelection);
        l->installEventFilter(this);
        return l;
    };
    auto button = [this](QToolButton*& b, const char* name, const QString& hint, int image) {
        b = new QToolButton(grpSort);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(hint);
        b->setIcon(MainImage(image));
        return b;
    };
    sort->addWidget(list(lstAll, "lstAll"), 0, 0, 2, 1);
    sort->addWidget(button(btnIns, "btnIns", tr("追加"), 32), 0, 1);
    sort->addWidget(button(btnDel, "btnDel", tr("削除"), 33), 1, 1);
    sort->addWidget(list(lstSelect, "lstSelect"), 0, 2, 2, 1);
    auto* printRow = new QHBoxLayout;
    printRow->addWidget(label(lblPrint, grpSort, "lblPrint", tr("結果をソート後、上位")));
    printRow->addWidget(edit(txtPrint, grpSort, "txtPrint"));
    printRow->addWidget(label(lblPrint2, grpSort, "lblPrint2", tr("件を出力")));
    printRow->addStretch();
    sort->addLayout(printRow, 2, 0, 1, 3);
    grid->addWidget(grpSort);
    auto* toolRow = new QHBoxLayout;
    toolRow->addWidget(label(lblTracePgm, grpOption, "lblTracePgm", tr("使用ツール")));
    toolRow->addWidget(edit(txtTracePgm, grpOption, "txtTracePgm"), 1);
    btnTracePgm = new QToolButton(grpOption);
    btnTracePgm->setObjectName(QStringLiteral("btnTracePgm"));
    btnTracePgm->setText(QStringLiteral("..."));
    toolRow->addWidget(btnTracePgm);
    grid->addLayout(toolRow);
    lstAll->addItems(TraceSortEntries());

    connect(chkTKPROF, &QCheckBox::toggled, this, [this] { chkTKPROFClick(); });
    connect(chkPlan, &QCheckBox::toggled, this, [this] { UpdateEnabling(); });
    connect(rdoCurrentUser, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            rdoCurrentUserClick();
    });
    connect(rdoSelectUser, &QRadioButton::toggled, this, [this] { UpdateEnabling(); });
    connect(btnIns, &QToolButton::clicked, this, [this] { btnInsClick(); });
    connect(btnDel, &QToolButton::clicked, this, [this] { btnDelClick(); });
    connect(lstAll, &QListWidget::itemDoubleClicked, this, [this] { btnInsClick(); });
    connect(lstSelect, &QListWidget::itemDoubleClicked, this, [this] { btnDelClick(); });
    connect(btnTracePgm, &QToolButton::clicked, this, [this] { btnTracePgmClick(); });
    pagTrace->setCurrentWidget(tabOption);
    connect(pagTrace, &QTabWidget::currentChanged, this, [this] { pagTraceChange(); });
}

void TfrmTrace::AfterCreate() {
    setWindowTitle(m_opening.caption);
    CreateTaskButton();
    SetTaskImage(1);
    SetTaskCaption(m_opening.taskCaption);
    OptionsToControls();
    auto* owner = qobject_cast<TfrmObject*>(OwnerForm());
    if (m_opening.bySession) {
        txtTraceFile->setText(owner ? owner->GetTraceFileName(m_opening.sid, m_opening.serial) : QString());
        if (owner)
            ShowConnectionColor(pnlPersonalColor, owner->ConnectionKey());
    } else {
        txtTraceFile->setText(m_opening.fileName);
    }
    CheckTool();
    if (!txtTraceFile->text().isEmpty()) {
        const QSignalBlocker block(pagTrace);
        if (!LoadTraceFile(nullptr))
            pagTrace->setCurrentWidget(tabOption);
    }
}

void TfrmTrace::OptionsToControls() {
    const TTrcOption& o = G_TrcOption;
    chkTKPROF->setChecked(o.TKProf);
    chkPlan->setChecked(o.ExplainPlan);
    if (!o.PlanUserID.trimmed().isEmpty())
        rdoSelectUser->setChecked(true);
    txtUserID->setText(o.PlanUserID);
    txtPass->setText(o.PlanPass);
    txtPlanTable->setText(o.PlanTable);
    chkAggregate->setChecked(o.Aggregate);
    chkSys->setChecked(o.Sys);
    for (const QString& line : o.Sort.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // The settings keep an entry in its source text; one in the
        // interface's language is taken too.
        const QString stored = line.endsWith(QLatin1Char('\r')) ? line.chopped(1) : line;
        const QString code = TraceSortCode(stored);
        QListWidgetItem* found = nullptr;
        for (int i = 0; i < lstAll->count() && !found; ++i)
            if (TraceSortCode(lstAll->item(i)->text()) == code)
                found = lstAll->item(i);
        if (!found || (stored != StoredTraceSortEntry(code) && stored != found->text()))
            continue;
        const QString chosen = found->text();
        delete found;
        int at = 0;
        while (at < lstSelect->count() && TraceSortLess(lstSelect->item(at)->text(), chosen))
            ++at;
        lstSelect->insertItem(at, chosen);
    }
    txtPrint->setText(o.Print);
    txtTracePgm->setText(o.TrcPgm);
    UpdateEnabling();
}

void TfrmTrace::ControlsToOptions() {
    TTrcOption& o = G_TrcOption;
    const QString file = txtTraceFile->text().trimmed();
    if (OwnerForm())
        o.Path =
            WithTraceFolder(o.Path, OwnerForm()->DatabaseName(), file.isEmpty() ? QString() : folderOf(file));
    o.TKProf = chkTKPROF->isChecked();
    o.ExplainPlan = chkPlan->isChecked();
    o.PlanUserID = txtUserID->text();
    o.PlanPass = txtPass->text();
    o.PlanTable = txtPlanTable->text();
    o.Aggregate = chkAggregate->isChecked();
    o.Sys = chkSys->isChecked();
    QStringList sort;
    for (int i = 0; i < lstSelect->count(); ++i)
        sort << StoredTraceSortEntry(TraceSortCode(lstSelect->item(i)->text()));
    o.Sort = sort.join(QStringLiteral("\r\n"));
    o.Print = txtPrint->text();
    o.TrcPgm = txtTracePgm->text();
}

void TfrmTrace::CheckTool() {
    if (QFileInfo::exists(txtTracePgm->text()))
        return;
    const QString home = oracleHome();
    if (home.isEmpty())
        return;
    for (const char* name : {"tkprof", "tkprof80", "tkprof73"}) {
        const QString candidate = withSlash(home) + QStringLiteral("bin/") + QString::fromLatin1(name);
        if (QFileInfo::exists(candidate)) {
            txtTracePgm->setText(candidate);
            return;
        }
    }
}

void TfrmTrace::chkTKPROFClick() {
    UpdateEnabling();
}

void TfrmTrace::rdoCurrentUserClick() {
    txtUserID->clear();
    txtPass->clear();
    UpdateEnabling();
}

void TfrmTrace::UpdateEnabling() {
    const bool tkprof = chkTKPROF->isChecked();
    const bool plan = tkprof && chkPlan->isChecked();
    const bool user = plan && rdoSelectUser->isChecked();
    pagTrace->setTabVisible(pagTrace->indexOf(tabTKPROF), tkprof);
    for (QWidget* w :
         std::initializer_list<QWidget*>{chkPlan, chkAggregate, chkSys, lstAll, lstSelect, btnIns, btnDel,
                                         txtPrint, lblPrint, lblPrint2, txtTracePgm, lblTracePgm})
        w->setEnabled(tkprof);
    for (QWidget* w : std::initializer_list<QWidget*>{rdoCurrentUser, rdoSelectUser, lblUserID, lblPass,
                                                      lblPlanTable, txtPlanTable})
        w->setEnabled(plan);
    txtUserID->setEnabled(user);
    txtPass->setEnabled(user);
}

void TfrmTrace::MoveEntries(QListWidget* from, QListWidget* to, bool sorted) {
    for (int i = from->count() - 1; i >= 0; --i) {
        if (!from->item(i)->isSelected())
            continue;
        const QString text = from->item(i)->text();
        delete from->takeItem(i);
        if (!sorted) {
            to->addItem(text);
            continue;
        }
        int at = 0;
        while (at < to->count() && TraceSortLess(to->item(at)->text(), text))
            ++at;
        to->insertItem(at, text);
    }
}

void TfrmTrace::btnInsClick() {
    MoveEntries(lstAll, lstSelect, true);
}

void TfrmTrace::btnDelClick() {
    MoveEntries(lstSelect, lstAll, false);
}

bool TfrmTrace::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (watched == lstAll && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            btnInsClick();
            return true;
        }
        if (watched == lstSelect && key == Qt::Key_Delete) {
            btnDelClick();
            return true;
        }
    }
    return TqzForm::eventFilter(watched, e);
}

void TfrmTrace::btnTraceFileClick() {
    const QString chosen = askFile(this, "dlgTraceFile", tr("トレースファイルの選択"), txtTraceFile->text(),
                                   {tr("トレースファイル(*.TRC *.trc)"), tr("すべてのファイル(*)")});
    if (chosen.isEmpty())
        return;
    txtTraceFile->setText(chosen);
    pagTraceChange();
}

void TfrmTrace::btnTracePgmClick() {
    const QString chosen = askFile(this, "dlgTracePgm", tr("使用ツールの選択"), txtTracePgm->text(),
                                   {tr("実行ファイル(*)"), tr("すべてのファイル(*)")});
    if (!chosen.isEmpty())
        txtTracePgm->setText(chosen);
}

void TfrmTrace::Reload() {
    pagTraceChange();
}

void TfrmTrace::Warn(const QString& text, QWidget* focus, bool optionPage) {
    if (optionPage) {
        const QSignalBlocker block(pagTrace);
        pagTrace->setCurrentWidget(tabOption);
    }
    ShowMessageBox(text, mb::OK | mb::ICONWARNING);
    focus->setFocus();
}

namespace {

// The trace and its TKPROF report hold what the server wrote: its database
// character set reads them (a byte-order mark or valid UTF-8 winning), the
// ANSI code page when the server does not say.
app::ServerTextEncoding serverEncoding(TqzDBForm* owner) {
    app::ServerTextEncoding e;
    e.database = app::DatabaseCharset(owner ? owner->dbsMain() : nullptr);
    e.fallback = TextEncoding::Ansi;
    return e;
}

// TKPROF writes its report here, in the character set of the NLS_LANG the
// program gave it, not in the database's.
app::ServerTextEncoding reportEncoding() {
    app::ServerTextEncoding e;
    e.database = qzo::app::ToolCharset(QString());
    e.fallback = TextEncoding::Utf8;
    return e;
}

}  // namespace

void ShowTraceReport(TqzMemo* memo, const QByteArray& bytes, const app::ServerTextEncoding& encoding) {
    if (ReportIsUtf8Text(bytes, encoding))
        memo->SetUtf8Text(bytes);
    else
        memo->setText(app::DecodeServerFile(bytes, encoding));
}

bool TfrmTrace::LoadTraceFile(QString* error) {
    QFile file(txtTraceFile->text().trimmed());
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    if (!file.isOpen() || file.error() != QFileDevice::NoError) {
        if (error)
            *error = file.errorString();
        return false;
    }
    txtLog->setText(app::DecodeServerFile(bytes, serverEncoding(OwnerForm())));
    return true;
}

void TfrmTrace::ShowRawTrace() {
    const QString file = txtTraceFile->text().trimmed();
    const TTraceCheck check = file.isEmpty()             ? TTraceCheck::NoTraceFile
                              : !QFileInfo::exists(file) ? TTraceCheck::TraceFileMissing
                                                         : TTraceCheck::None;
    if (check != TTraceCheck::None) {
        Warn(TraceCheckMessage(check), txtTraceFile, false);
        return;
    }
    platform::WaitCursor wait;
    QString error;
    if (!LoadTraceFile(&error))
        throw platform::Exception(error);
}

void TfrmTrace::pagTraceChange() {
    ControlsToOptions();
    QWidget* page = pagTrace->currentWidget();
    if (page == tabLog)
        ShowRawTrace();
    else if (page == tabTKPROF)
        RunTkprof();
}

bool TfrmTrace::AllowExplainLogon() {
    if (g_explainAnswer == TExplainAnswer::NotAsked) {
        const int answer = ShowMessageBox(
            tr("実行計画を表示するには、ログオン情報(パスワードを含む)を TKPROF "
               "のコマンドラインに渡します。\r\n実行中は、このコンピュータのプロセス一覧に表示される"
               "可能性があります。\r\n\r\nログオン情報を渡しますか？\r\n(「いいえ」の場合は実行計画なしで"
               "整形します。)"),
            mb::YESNO | mb::ICONQUESTION | mb::DEFBUTTON2);
        g_explainAnswer = answer == mb::IDYES ? TExplainAnswer::Yes : TExplainAnswer::No;
    }
    return g_explainAnswer == TExplainAnswer::Yes;
}

void TfrmTrace::RunTkprof() {
    platform::WaitCursor wait;
    const auto statusReset = qScopeGuard([] { app::DefaultStatus(); });
    const QString traceFile = txtTraceFile->text().trimmed();
    const QString tool = txtTracePgm->text().trimmed();
    TTraceCheckInput in;
    in.traceFile = traceFile;
    in.traceFileExists = QFileInfo::exists(traceFile);
    in.explain = chkPlan->isChecked();
    in.selectUser = rdoSelectUser->isChecked();
    in.userId = txtUserID->text();
    in.password = txtPass->text();
    in.tool = tool;
    in.toolExists = QFileInfo(tool).isFile();
    const TTraceCheck check = CheckTkprofRun(in);
    switch (check) {
    case TTraceCheck::None: break;
    case TTraceCheck::NoTraceFile:
    case TTraceCheck::TraceFileMissing: Warn(TraceCheckMessage(check), txtTraceFile, false); return;
    case TTraceCheck::NoPlanUser: Warn(TraceCheckMessage(check), txtUserID, true); return;
    case TTraceCheck::NoPlanPassword: Warn(TraceCheckMessage(check), txtPass, true); return;
    case TTraceCheck::NoTool:
    case TTraceCheck::ToolMissing: Warn(TraceCheckMessage(check), txtTracePgm, true); return;
    }

    QString folder = GetShortPath(G_Option.TempDir.trimmed());
    if (folder.isEmpty())
        folder = withSlash(platform::tempFolder());
    TTkprofRun run;
    run.tool = tool;
    run.traceFile = traceFile;
    run.outputFile = TkprofOutputFile(folder, traceFile);
    run.planTable = txtPlanTable->text().isEmpty() ? QString() : QuoteName(txtPlanTable->text());
    run.print = txtPrint->text();
    run.aggregate = chkAggregate->isChecked();
    run.sys = chkSys->isChecked();
    for (int i = 0; i < lstSelect->count(); ++i)
        run.sortEntries << lstSelect->item(i)->text();
    if (chkPlan->isChecked()) {
        TqzDBForm* owner = OwnerForm();
        db::Connection* connection = owner ? owner->dbsMain() : nullptr;
        const QString user = txtUserID->text();
        const bool withPassword =
            user.isEmpty() ? connection && !connection->Params().Values(QStringLiteral("Password")).isEmpty()
                           : !txtPass->text().trimmed().isEmpty();
        run.explain = !withPassword || AllowExplainLogon();
        if (run.explain)
            run.explainLogon =
                TkprofExplainLogon(user, txtPass->text(), owner ? owner->DatabaseName() : QString(),
                                   connection ? GetConnectString(*connection) : QString());
    }

    // A report left by an earlier run must not pass for this run's.
    if (QFileInfo::exists(run.outputFile) && !QFile::remove(run.outputFile)) {
        txtTKPROF->clear();
        ShowMessageBox(tr("前回の出力ファイルを削除できません。\r\n%1").arg(run.outputFile),
                       mb::OK | mb::ICONWARNING);
        return;
    }
    app::SetStatus(loopMessage());
    QPointer<TfrmTrace> self(this);
    // What the tool says (its logon masked by the runner) explains a run without a report.
    // The runner is told the tool is TKPROF: by its file name alone, one the user
    // chose under another name (a wrapper script) would have its logon unmasked.
    QStringList said;
    const ConsoleToolResult result = RunConsoleToolEx(
        TkprofCommandLine(run), [&said](const QString& line) { said << line; }, QString(),
        ConsoleToolKind::Tkprof);
    if (!self)
        return;
    if (!QFileInfo::exists(run.outputFile)) {
        txtTKPROF->clear();
        QString text = tr("TKPROF の出力ファイルが作成されませんでした。");
        for (const QString& line : said.mid(std::max<qsizetype>(0, said.size() - 5)))
            text += QStringLiteral("\r\n") + line;
        if (!result.error.isEmpty())
            text += QStringLiteral("\r\n") + result.error;
        ShowMessageBox(text, mb::OK | mb::ICONWARNING);
        return;
    }
    const app::ServerTextEncoding encoding = reportEncoding();
    const TCleanReport report = ReadCleanReport(
        run.outputFile, [&](const QByteArray& bytes) { ShowTraceReport(txtTKPROF, bytes, encoding); });
    if (!report.ok) {
        txtTKPROF->clear();  // not the report of an earlier run
        throw platform::Exception(report.error);
    }
    if (!report.rewriteError.isEmpty())
        ShowMessageBox(report.rewriteError, mb::OK | mb::ICONWARNING);
}

}  // namespace qzo::admin
