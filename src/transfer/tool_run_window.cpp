#include "transfer/tool_run_window.h"

#include "app/catalog.h"
#include "app/message_boxes.h"
#include "app/options.h"
#include "app/services.h"
#include "app/tool_runner.h"
#include "controls/console_memo.h"
#include "controls/input_controls.h"
#include "controls/memo.h"
#include "controls/memo_prop.h"
#include "controls/memo_settings.h"
#include "controls/tool_bar_row.h"
#include "db/connection.h"
#include "db/query.h"
#include "db/query_closer.h"
#include "editors/ddl/ddl_exec.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/text_file.h"
#include "platform/wait_cursor.h"
#include "toolkit/command_bar.h"
#include "toolkit/connection_tie.h"
#include "transfer/datapump_params.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScopeGuard>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace qzo::app;
using namespace qzo::controls;

namespace qzo::transfer {

namespace mb = platform::mb;
using controls::TqzStrEdit;

namespace {

QStringList splitLines(const QString& text) {
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    if (text.isEmpty())
        return {};
    QStringList lines = text.split(breaks);
    // A text ending in a line break has no further line after it.
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void warn(const QString& text) {
    ShowMessageBox(text, mb::OK | mb::ICONWARNING);
}

}  // namespace

// --- TRadioGroup ------------------------------------------------------------------

TRadioGroup::TRadioGroup(const QString& title, const QStringList& items, int columns, QWidget* parent)
    : QGroupBox(title, parent), m_group(new QButtonGroup(this)) {
    auto* grid = new QGridLayout(this);
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], this);
        m_group->addButton(b, i);
        grid->addWidget(b, i / columns, i % columns);
    }
    connect(m_group, &QButtonGroup::idClicked, this, [this](int id) { emit clicked(id); });
}

int TRadioGroup::ItemIndex() const {
    return m_group->checkedId();
}

void TRadioGroup::SetItemIndex(int index) {
    if (QAbstractButton* b = m_group->button(index)) {
        b->setChecked(true);
        return;
    }
    // No item chosen: the group must let go of its checked button first.
    m_group->setExclusive(false);
    for (QAbstractButton* b : m_group->buttons())
        b->setChecked(false);
    m_group->setExclusive(true);
}

QRadioButton* TRadioGroup::Button(int index) const {
    return qobject_cast<QRadioButton*>(m_group->button(index));
}

// --- TfrmToolRun ------------------------------------------------------------------

TfrmToolRun::TfrmToolRun(TTransferTool tool, TqzDBForm* connection, QWidget* parent)
    : TqzForm(parent), m_connection(connection), m_tool(tool),
      m_tie(this, QString(), [this] { return Frame(); },
            {.caption = [this](const TqzDBForm* form) { return CaptionFor(form); }, .goesWithOwner = false}) {
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(0);

    tolCmd = new QToolBar(this);
    tolCmd->setObjectName(QStringLiteral("tolCmd"));
    tolCmd->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    btnExec = new QAction(MainImage(28), tr("実行(&E)"), this);
    btnExec->setObjectName(QStringLiteral("btnExec"));
    btnExit = new QAction(MainImage(42), tr("終了(&X)"), this);
    btnExit->setObjectName(QStringLiteral("btnExit"));
    tolCmd->addAction(btnExec);
    tolCmd->addAction(btnExit);
    lblDBName = new QLabel(tr("\u3000データベース"), this);
    lblDBName->setObjectName(QStringLiteral("lblDBName"));
    cmbDBName = new TqzDBComboBox(this);
    cmbDBName->setObjectName(QStringLiteral("cmbDBName"));
    cmbDBName->setMinimumWidth(200);
    top->addWidget(controls::BarRow(this, tolCmd, {lblDBName, cmbDBName}));
    connect(btnExit, &QAction::triggered, this, [this] { Frame()->close(); });
    // Only the user's choice switches the connection; filling the combo does not.
    connect(cmbDBName, &QComboBox::activated, this, [this] { cmbDBNameChange(); });

    pagMain = new QTabWidget(this);
    top->addWidget(pagMain, 1);
    tabOption = new TOptionPage(this);
    tabOption->setObjectName(QStringLiteral("tabOption"));
    tabLog = new QWidget(this);
    tabLog->setObjectName(QStringLiteral("tabLog"));
    auto* logLayout = new QVBoxLayout(tabLog);
    logLayout->setContentsMargins(0, 0, 0, 0);
    txtLog = new TqzMemo(tabLog);
    txtLog->setObjectName(QStringLiteral("txtLog"));
    // The tool's output is plain text: the user's font and colours, without SQL
    // colouring, ruler, line numbers or the marks of blanks and line ends.
    TqzMemoProp plain = ProgramMemoProp();
    plain.LBarVisible = false;
    plain.RulerVisible = false;
    for (TqzMemoMark* mark : {&plain.EOFMark, &plain.CRMark, &plain.ULMark, &plain.TABMark,
                              &plain.SemiSpaceMark, &plain.SpaceMark})
        mark->Visible = false;
    plain.AssignTo(txtLog);
    editors::MakeLogPlain(txtLog);
    logLayout->addWidget(txtLog);

    txtPgm = new TqzStrEdit(this);
    btnPgm = new QPushButton(QStringLiteral("..."), this);
    txtNLSLANG = new TqzStrEdit(this);
    txtNLSLANG->setObjectName(QStringLiteral("txtNLSLANG"));
    rdoUserID =
        new TRadioGroup(tr(" 接続ユーザー "), {tr("現行ユーザーを使用"), tr("ユーザーを指定")}, 1, this);
    rdoUserID->setObjectName(QStringLiteral("rdoUserID"));
    lblUserID = new QLabel(tr("(ユーザー)"), this);
    lblUserID->setObjectName(QStringLiteral("lblUserID"));
    lblPass = new QLabel(tr("(パスワード)"), this);
    lblPass->setObjectName(QStringLiteral("lblPass"));
    txtUserID = new TqzStrEdit(this);
    txtUserID->setObjectName(QStringLiteral("txtUserID"));
    txtPass = new TqzStrEdit(this);
    txtPass->setObjectName(QStringLiteral("txtPass"));
    txtPass->setEchoMode(QLineEdit::Password);
    chkBackground = new QCheckBox(tr("バックグラウンド実行"), this);
    chkBackground->setObjectName(QStringLiteral("chkBackground"));
    chkLog = new QCheckBox(tr("ログファイルの生成"), this);
    chkLog->setObjectName(QStringLiteral("chkLog"));
    txtLogFile = new TqzStrEdit(this);
    txtLogFile->setObjectName(QStringLiteral("txtLogFile"));
    actHelp = new QAction(tr("設定可能なオプション"), this);
    actHelp->setObjectName(QStringLiteral("actHelp"));
    btnHelp = new QPushButton(actHelp->text(), this);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    lblOption = new QLabel(
        tr("その他オプション：上記以外のオプションについても以下に記述することで指定が可能です。"), this);
    lblOption->setObjectName(QStringLiteral("lblOption"));
    txtOption = new TqzMemo(this);
    txtOption->setObjectName(QStringLiteral("txtOption"));

    connect(rdoUserID, &TRadioGroup::clicked, this, [this] { rdoUserIDClick(); });
    connect(btnPgm, &QPushButton::clicked, this, [this] { btnPgmClick(); });
    connect(actHelp, &QAction::triggered, this, [this] { actHelpExecute(); });
    connect(btnHelp, &QPushButton::clicked, actHelp, &QAction::trigger);
    connect(txtPgm, &QLineEdit::textChanged, this, [this] {
        actHelp->setEnabled(actHelpUpdate());
        btnHelp->setEnabled(actHelp->isEnabled());
    });
}

TfrmToolRun::~TfrmToolRun() = default;

void TfrmToolRun::CheckOpen(const QMetaObject* cls, TqzDBForm* owner, const QString& caption) {
    if (!owner)
        throw platform::EAbort();
    if (TqzMainServices* main = qzMain())
        if (main->FindWindow(cls, caption, true))
            throw platform::EAbort();
}

void TfrmToolRun::OpenForOwner(int image) {
    if (m_connection) {
        SetOwnerForm(m_connection);
        m_tie.Watch(m_connection);
    }
    CreateTaskButton();
    SetTaskImage(image);
    UpdateCaption();
}

void TfrmToolRun::LoadLogon(const QString& user, const QString& password) {
    const bool specify = !user.trimmed().isEmpty();
    rdoUserID->SetItemIndex(specify ? 1 : 0);
    rdoUserIDClick();
    if (specify) {
        txtUserID->setText(user);
        txtPass->setText(password);
    }
}

void TfrmToolRun::LoadLayout() {
    Frame()->resize(846, Frame()->height());
    TqzForm::LoadLayout();
}

void TfrmToolRun::NameToolWindow(const QString& stem) {
    setObjectName(QStringLiteral("Tfrm") + stem);
    pagMain->setObjectName(QStringLiteral("pag") + stem);
    txtPgm->setObjectName(QStringLiteral("txt") + stem + QStringLiteral("Pgm"));
    btnPgm->setObjectName(QStringLiteral("btn") + stem + QStringLiteral("Pgm"));
}

QVBoxLayout* TfrmToolRun::BeginSelectPage(const QString& title, const QStringList& modes) {
    tabSelect = new QWidget(this);
    tabSelect->setObjectName(QStringLiteral("tabSelect"));
    auto* page = new QVBoxLayout(tabSelect);
    rdoMode = new TRadioGroup(title, modes, int(modes.size()), tabSelect);
    rdoMode->setObjectName(QStringLiteral("rdoMode"));
    page->addWidget(rdoMode);
    return page;
}

void TfrmToolRun::AddSelectOptionLogPages() {
    pagMain->addTab(tabSelect, tr("選択"));
    pagMain->addTab(sbxOption, tr("オプション"));
    pagMain->addTab(tabLog, tr("結果ログ"));
}

void TfrmToolRun::LogPageShown() {
    if (pagMain->currentWidget() != tabLog || !isEnabled() || m_running)
        return;
    LoadLogFile(true);
}

QComboBox* TfrmToolRun::ListCombo(QWidget* parent, const char* name, const QStringList& items,
                                  const QString& value) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::fromLatin1(name));
    combo->setEditable(false);
    combo->addItems(items);
    if (!value.isEmpty())
        combo->setCurrentText(value);
    return combo;
}

QCheckBox* TfrmToolRun::NamedCheck(QWidget* parent, const char* name, const QString& caption) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

QPushButton* TfrmToolRun::NamedButton(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

QGridLayout* TfrmToolRun::BeginOptionPage(int designWidth, int designHeight) {
    sbxOption = new QScrollArea(this);
    sbxOption->setObjectName(QStringLiteral("sbxOption"));
    sbxOption->setWidgetResizable(true);
    // The scroll ranges never shrink below the page's design size, nor below
    // what its controls need (a fixed minimum would squeeze them out of sight).
    static_cast<TOptionPage*>(tabOption)->SetDesignSize(QSize(designWidth, designHeight));
    auto* grid = new QGridLayout(tabOption);
    auto* pgmRow = new QHBoxLayout;
    pgmRow->addWidget(txtPgm, 1);
    pgmRow->addWidget(btnPgm);
    grid->addWidget(new QLabel(tr("使用ツール"), tabOption), 0, 0);
    grid->addLayout(pgmRow, 0, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("NLS_LANG"), tabOption), 1, 0);
    grid->addWidget(txtNLSLANG, 1, 1, 1, 3);
    return grid;
}

void TfrmToolRun::FinishOptionPage(QGridLayout* grid, int row) {
    grid->addWidget(btnHelp, row, 3);
    grid->addWidget(lblOption, row + 1, 0, 1, 4);
    grid->addWidget(txtOption, row + 2, 0, 1, 4);
    grid->setRowStretch(row + 2, 1);
    sbxOption->setWidget(tabOption);
}

QGroupBox* TfrmToolRun::MakeObjectGroup(const QString& title) {
    auto* group = new QGroupBox(title, tabOption);
    group->setObjectName(QStringLiteral("grpObjects"));
    auto* row = new QHBoxLayout(group);
    chkGrants = NamedCheck(group, "chkGrants", tr("権限"));
    chkIndexes = NamedCheck(group, "chkIndexes", tr("索引"));
    chkRows = NamedCheck(group, "chkRows", tr("データ行"));
    chkConstraints = NamedCheck(group, "chkConstraints", tr("制約"));
    for (QCheckBox* box : {chkGrants, chkIndexes, chkRows, chkConstraints}) {
        box->setChecked(true);
        row->addWidget(box);
    }
    return group;
}

QGroupBox* TfrmToolRun::MakeLogGroup(const char* comboName, QComboBox*& directoryCombo) {
    auto* group = new QGroupBox(tabOption);
    group->setObjectName(QStringLiteral("grpLog"));
    auto* grid = new QGridLayout(group);
    grid->addWidget(chkLog, 0, 0, 1, 2);
    grid->addWidget(new QLabel(tr("ログファイル名"), group), 1, 0);
    grid->addWidget(txtLogFile, 1, 1);
    directoryCombo = ListCombo(group, comboName);
    grid->addWidget(new QLabel(tr("ディレクトリオブジェクト"), group), 2, 0);
    grid->addWidget(directoryCombo, 2, 1);
    return group;
}

QGroupBox* TfrmToolRun::MakeParallelGroup() {
    auto* group = new QGroupBox(tr("並列化設定"), tabOption);
    group->setObjectName(QStringLiteral("grpParallel"));
    auto* row = new QHBoxLayout(group);
    const auto digits = [group](const char* name, const QString& value) {
        auto* edit = new TqzStrEdit(group);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
        edit->setText(value);
        return edit;
    };
    txtProcessMax = digits("txtProcessMax", QStringLiteral("1"));
    // No Data Pump release has a parameter for a parallel threshold: the page
    // offers the process count alone.
    row->addWidget(new QLabel(tr("プロセス最大数"), group));
    row->addWidget(txtProcessMax);
    row->addStretch(1);
    return group;
}

QWidget* TfrmToolRun::MakeLogonPanel() {
    auto* panel = new QWidget(tabOption);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(rdoUserID, 0, 0, 1, 2);
    grid->addWidget(lblUserID, 1, 0);
    grid->addWidget(txtUserID, 1, 1);
    grid->addWidget(lblPass, 2, 0);
    grid->addWidget(txtPass, 2, 1);
    return panel;
}

bool TfrmToolRun::Fail(const QString& message, QWidget* page, QWidget* focus) {
    warn(message);
    // The control may sit deeper than the page itself (in a scroll box).
    while (page && pagMain->indexOf(page) < 0)
        page = page->parentWidget();
    if (page)
        pagMain->setCurrentWidget(page);
    // A radio group takes the focus on its chosen item (the first when none is).
    if (auto* group = qobject_cast<TRadioGroup*>(focus))
        focus = group->Button(std::max(0, group->ItemIndex()));
    if (focus)
        focus->setFocus();
    return false;
}

bool TfrmToolRun::CheckUser() {
    if (rdoUserID->ItemIndex() != 1)
        return true;
    if (txtUserID->text().isEmpty())
        return Fail(tr("ユーザーを入力して下さい。"), tabOption, txtUserID);
    if (txtPass->text().isEmpty())
        return Fail(tr("パスワードを入力して下さい。"), tabOption, txtPass);
    return true;
}

bool TfrmToolRun::CheckLogFile() {
    if (chkLog->isChecked() && txtLogFile->text().isEmpty())
        return Fail(tr("ログ出力ファイルを入力して下さい。"), tabOption, txtLogFile);
    return true;
}

bool TfrmToolRun::CheckTool() {
    if (txtPgm->text().isEmpty())
        return Fail(m_tool == TTransferTool::Loader ? tr("使用ツールを指定してください。")
                                                    : tr("使用ツールを入力して下さい。"),
                    tabOption, txtPgm);
    if (!QFileInfo(txtPgm->text()).isFile())
        return Fail(tr("使用ツールで指定されたパスが見つかりません。\n%1")
                        .arg(QDir::toNativeSeparators(QFileInfo(txtPgm->text()).absoluteFilePath())),
                    tabOption, txtPgm);
    return CheckNlsLang();
}

bool TfrmToolRun::CheckNlsLang() {
    const QString problem = ToolNlsLangProblem(NlsValue());
    if (problem.isEmpty())
        return true;
    return Fail(problem, tabOption, Kind().nlsLang && !NlsValue().isEmpty() ? txtNLSLANG : nullptr);
}

bool TfrmToolRun::CheckParallel(TqzStrEdit* processMax) {
    if (processMax->text().isEmpty())
        return Fail(tr("並列化設定のプロセス最大数を入力して下さい。"), tabOption, processMax);
    if (ParallelValue(processMax->text()) < 1)
        return Fail(tr("並列化設定のプロセス最大数は1以上の整数値を入力して下さい。"), tabOption, processMax);
    return true;
}

QStringList TfrmToolRun::DirectoryObjects(const QString& sql) {
    QStringList names;
    TqzDBForm* owner = OwnerForm();
    if (!owner || !owner->dbsMain())
        return names;
    platform::WaitCursor wait;
    db::Query q(owner->dbsMain());
    db::QueryCloser closer(q);
    q.SetSQL(sql);
    q.Open();
    for (; !q.Eof(); q.Next())
        names << q.Fields(0).AsString();
    return names;
}

void TfrmToolRun::FillDirectoryCombo(QComboBox* combo, const QStringList& names, const QString& wanted) {
    combo->clear();
    combo->addItems(names);
    combo->setCurrentIndex(names.isEmpty() ? -1 : 0);
    if (wanted.isEmpty())
        return;
    for (int i = 0; i < names.size(); ++i)
        if (names[i].contains(wanted)) {
            combo->setCurrentIndex(i);
            return;
        }
}

bool TfrmToolRun::Confirm() {
    return ShowMessageBox(tr("%1を開始します。よろしいですか？").arg(ActionWord(Kind())),
                          mb::YESNO | mb::ICONQUESTION | mb::DEFBUTTON2) == mb::IDYES;
}

QString TfrmToolRun::NlsValue() const {
    return Kind().nlsLang ? txtNLSLANG->text().trimmed() : QString();
}

void TfrmToolRun::RunTool(const QStringList& ownLines, const QString& workingDirectory) {
    TqzDBForm* owner = OwnerForm();
    if (!owner || !owner->dbsMain())
        throw platform::EAbort();
    const TToolKind& kind = Kind();
    const QString work = WorkFolder();
    const QString nls = NlsValue();
    WriteParameterFile(work, kind.parFile, ownLines + splitLines(txtOption->text()), ToolCharset(nls));

    const QString connect = ConnectArgument(kind, *owner->dbsMain(), rdoUserID->ItemIndex() == 1,
                                            txtUserID->text(), txtPass->text());
    const QString commandLine = ToolCommandLine(txtPgm->text(), connect, work, kind.parFile);
    txtLog->clear();
    m_logWritten = false;
    m_lastRunEnded = m_lastRunOk = false;

    if (chkBackground->isChecked()) {
        const ConsoleToolResult started =
            StartConsoleTool(commandLine, nls, ConsoleToolKind::ParameterFile, workingDirectory);
        if (!started.started) {
            warn(tr("%1 の実行に失敗しました。\n%2").arg(txtPgm->text(), started.error));
            return;
        }
        ShowMessageBox(
            tr("%1を開始しました。\n終了確認はセッション情報画面で行って下さい。").arg(ActionWord(kind)),
            mb::OK | mb::ICONINFORMATION);
        return;
    }

    // What the log file was before: a tool that stopped before writing one, or
    // was ended, leaves an earlier run's log as it was.
    const QString logPath = txtLogFile->text().trimmed();
    const auto logState = [&logPath] {
        const QFileInfo info(logPath);
        return info.exists() ? std::make_pair(info.size(), info.lastModified())
                             : std::make_pair(qint64(-1), QDateTime());
    };
    const auto logBefore = logState();
    QPointer<TfrmToolRun> self(this);
    m_running = true;
    const auto running = qScopeGuard([&] {
        if (self)
            m_running = false;
    });
    pagMain->setCurrentWidget(tabLog);
    const ConsoleToolResult run = RunConsoleToolEx(commandLine, controls::MemoConsoleSink(txtLog), nls,
                                                   ConsoleToolKind::ParameterFile, workingDirectory);
    if (!self)
        return;
    m_running = false;
    m_logWritten = !logPath.isEmpty() && logState().first >= 0 && logState() != logBefore;
    m_lastRunEnded = run.started && run.finished;
    m_lastRunOk = m_lastRunEnded && run.exitCode == 0;
    if (!run.started) {
        warn(tr("%1 の実行に失敗しました。").arg(txtPgm->text()));
    } else if (run.finished && run.exitCode == 0 && WarnedAtCodeZero(m_tool, splitLines(txtLog->text()))) {
        // The tool went on past a warning or an error: the log says what it left out.
        warn(tr("%1を完了しましたが、警告またはエラーが出力されました。結果ログを確認して下さい。")
                 .arg(ActionWord(kind)));
    } else if (run.finished && run.exitCode == 0) {
        // With a definitions file the tool writes the DDL and leaves the
        // database as it was: "completed" would read as an import done.
        const QString definitions = DefinitionsFile();
        ShowMessageBox(
            definitions.isEmpty()
                ? tr("%1を完了しました。").arg(ActionWord(kind))
                : tr("表/索引情報を %1 に書き出しました。データベースには何もインポートしていません。")
                      .arg(definitions),
            mb::OK | mb::ICONINFORMATION);
    } else if (run.finished) {
        // The tools end with a code other than 0 on errors and warnings alike:
        // the user reads the log before trusting the dump.
        warn(tr("%1 は終了コード %2 で終了しました。結果ログを確認して下さい。")
                 .arg(txtPgm->text(), QString::number(run.exitCode)));
    } else if (run.cancelled) {
        // The user's own Esc is a stop, not a failure; what the tool did before it
        // stays (rows loaded up to a commit, a Data Pump job going on in the server).
        const QString jobs = JobsLeftRunning();
        ShowMessageBox(tr("%1を中断しました。結果ログを確認して下さい。").arg(ActionWord(kind)) + jobs,
                       mb::OK | (jobs.isEmpty() ? mb::ICONINFORMATION : mb::ICONWARNING));
    } else {
        warn(tr("%1 は正常に終了しませんでした。結果ログを確認して下さい。").arg(txtPgm->text()) +
             JobsLeftRunning());
    }
    if (self && txtLog->text().trimmed().isEmpty() && !txtLogFile->text().trimmed().isEmpty())
        LoadLogFile(false);
}

QString TfrmToolRun::JobsLeftRunning() {
    const bool exporting = m_tool == TTransferTool::Expdp;
    if (!exporting && m_tool != TTransferTool::Impdp)
        return QString();
    const QString client = exporting ? QStringLiteral("expdp") : QStringLiteral("impdp");
    // Ending the tool ends only the client: the job it started goes on in the
    // server, writing or importing, until someone stops it. The connection's
    // user sees its own jobs; another user's tool started one this session
    // cannot see.
    TqzDBForm* owner = OwnerForm();
    if (owner && owner->dbsMain() && rdoUserID->ItemIndex() == 0) {
        try {
            platform::WaitCursor wait;
            db::Query q(owner->dbsMain());
            db::QueryCloser closer(q);
            q.SetSQL(kRunningDataPumpJobsSql);
            q.ParamByName(QStringLiteral("OPERATION"))
                .SetAsString(exporting ? QStringLiteral("EXPORT") : QStringLiteral("IMPORT"));
            q.Open();
            QStringList jobs;
            for (; !q.Eof(); q.Next())
                jobs << q.Fields(0).AsString();
            if (jobs.isEmpty())
                return QString();
            return QStringLiteral("\n") +
                   tr("Data Pump のジョブ %1 はサーバーで続いています。止めるには %2 ATTACH=ジョブ名 で"
                      "接続し、KILL_JOB を実行して下さい。")
                       .arg(jobs.join(QStringLiteral(", ")), client);
        } catch (const qzo::Error&) {
            // Not known: the user is told what to look for.
        }
    }
    return QStringLiteral("\n") +
           tr("Data Pump のジョブはサーバーで続いている場合があります。USER_DATAPUMP_JOBS で確かめ、"
              "%1 ATTACH=ジョブ名 で接続して KILL_JOB を実行して下さい。")
               .arg(client);
}

void TfrmToolRun::LoadLogFile(bool quiet) {
    const QString path = txtLogFile->text().trimmed();
    if (path.isEmpty())
        return;
    // The tool wrote its log in the character set of the NLS_LANG it got.
    const auto content = platform::readTextFileAs(path, ToolCharset(NlsValue()));
    if (!content.ok) {
        if (quiet)
            return;
        throw platform::Exception(tr("ログファイル %1 を読み込めませんでした。%2").arg(path, content.error));
    }
    txtLog->setText(content.text);
}

void TfrmToolRun::rdoUserIDClick() {
    const bool specify = rdoUserID->ItemIndex() == 1;
    if (!specify) {
        txtUserID->clear();
        txtPass->clear();
    }
    for (QWidget* w : {static_cast<QWidget*>(txtUserID), static_cast<QWidget*>(txtPass),
                       static_cast<QWidget*>(lblUserID), static_cast<QWidget*>(lblPass)})
        w->setEnabled(specify);
}

void TfrmToolRun::btnPgmClick() {
    const QFileInfo info(txtPgm->text());
    const bool none = txtPgm->text().isEmpty();
    // The tools have no file extension here: every file may be one.
    const QString file = qzo::platform::AskOpenFile(
        this, tr("使用ツールの選択"), none ? QString() : info.absolutePath(), {tr("すべてのファイル(*)")},
        none ? QString() : info.fileName(), QStringLiteral("dlgOpenPgm"));
    if (file.isEmpty())
        return;
    txtPgm->setText(file);
}

void TfrmToolRun::FindToolPath() {
    txtPgm->setText(transfer::FindToolPath(txtPgm->text(), Kind(), OracleHomeInUse()));
}

bool TfrmToolRun::actHelpUpdate() const {
    return !txtPgm->text().isEmpty();
}

void TfrmToolRun::actHelpExecute() {
    const QString kept = txtLog->text();
    QPointer<TfrmToolRun> self(this);
    // The log page gets its text back whatever happens to the help run.
    const auto restore = qScopeGuard([&] {
        if (self)
            txtLog->setText(kept);
    });
    txtLog->clear();
    const bool started = controls::RunConsoleTool(ProgramWord(txtPgm->text()) + QStringLiteral(" -help"),
                                                  txtLog, NlsValue(), ConsoleToolKind::ParameterFile);
    if (!self)
        return;
    const QStringList lines = splitLines(txtLog->text());
    if (!started || !IsToolHelp(lines, Kind().helpMark)) {
        warn(tr("ヘルプを表示できませんでした。"));
        return;
    }
    const app::Catalog& catalog = app::catalog();
    if (!catalog.Has<app::SvcShowToolHelp>())
        throw app::ENotBuilt(QStringLiteral("TfrmSample"));
    catalog.Get<app::SvcShowToolHelp>()(this, m_tool == TTransferTool::Expdp, lines);
}

void TfrmToolRun::UpdateCaption() {
    if (OwnerForm())
        m_tie.ShowCaption(OwnerForm());
}

void TfrmToolRun::FillDBCombo() {
    const QSignalBlocker block(cmbDBName);
    cmbDBName->setCurrentIndex(toolkit::FillConnectionCombo(cmbDBName, OwnerForm()));
}

void TfrmToolRun::cmbDBNameChange() {
    m_tie.SwitchTo(cmbDBName, cmbDBName->currentIndex(), [this] {
        m_connection = OwnerForm();
        OwnerChanged();
    });
}

void TfrmToolRun::DBChange() {
    const QSignalBlocker block(cmbDBName);
    m_tie.Refill(cmbDBName, true, {});
}

void TfrmToolRun::showEvent(QShowEvent* e) {
    TqzForm::showEvent(e);
    if (m_shown)
        return;
    m_shown = true;
    toolkit::WidenToolButtons(tolCmd, false);
}

}  // namespace qzo::transfer
