#include "transfer/impdp_window.h"

#include "app/message_boxes.h"
#include "app/options.h"
#include "app/server_release.h"
#include "app/server_text.h"
#include "app/status_text.h"
#include "app/text_services.h"
#include "app/tool_runner.h"
#include "connection/object_window.h"
#include "controls/console_memo.h"
#include "controls/input_controls.h"
#include "controls/memo.h"
#include "db/connection.h"
#include "db/query.h"
#include "db/query_closer.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"
#include "transfer/datapump_params.h"
#include "transfer/impdp_list.h"
#include "transfer/tool_release.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScopeGuard>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace qzo::app;

namespace qzo::transfer {

using controls::TqzStrEdit;

namespace {

// The option page's design size: its scroll ranges never shrink below it.
constexpr int kOptionWidth = 683;
constexpr int kOptionHeight = 680;

}  // namespace

QString TfrmImpdp::CaptionOf(const TqzDBForm* connection) {
    return tr("インポート DataPump - %1").arg(connection ? connection->ConnectionText() : QString());
}

TfrmImpdp* TfrmImpdp::ShowWindow(TqzDBForm* owner) {
    return OpenWindow<TfrmImpdp>(owner);
}

TfrmImpdp::TfrmImpdp(TqzDBForm* connection) : TImportWindow(TTransferTool::Impdp, connection) {
    NameToolWindow(QStringLiteral("Impdp"));
    BuildSelectPage();
    BuildOptionPage();
    AddSelectOptionLogPages();
    connect(btnExec, &QAction::triggered, this, [this] { btnExecClick(); });
    connect(rdoMode, &TRadioGroup::clicked, this, [this] { rdoModeClick(); });
    connect(chkIgnore, &QCheckBox::clicked, this, [this] { chkIgnoreClick(); });
    connect(chkInfo, &QCheckBox::clicked, this, [this] { chkInfoClick(); });
    connect(chkLog, &QCheckBox::clicked, this, [this] { chkLogClick(); });
    connect(txtImpdpFile, &QLineEdit::textChanged, this, [this] { txtImpdpFileChange(); });
    connect(btnList, &QPushButton::clicked, this, [this] { btnListClick(); });
    connect(btnImpdpFile, &QPushButton::clicked, this, [this] { btnImpdpFileClick(); });
    connect(lstUser, &QListWidget::itemClicked, this, [this] { lstUserClick(); });
    connect(btnAddUser, &QPushButton::clicked, this, [this] { btnAddUserClick(); });
    connect(cmbToUser, &QComboBox::activated, this, [this] { cmbToUserChange(); });
    connect(btnAddTable, &QPushButton::clicked, this, [this] { btnAddTableClick(); });
    connect(pagMain, &QTabWidget::currentChanged, this, [this] { pagImpdpChange(); });
}

TfrmImpdp::~TfrmImpdp() = default;

void TfrmImpdp::BuildSelectPage() {
    QVBoxLayout* page = BeginImportPage();
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(new QLabel(tr("ファイル名"), tabSelect));
    txtImpdpFile = new TqzStrEdit(tabSelect);
    txtImpdpFile->setObjectName(QStringLiteral("txtImpdpFile"));
    fileRow->addWidget(txtImpdpFile, 1);
    btnImpdpFile = NamedButton(tabSelect, "btnImpdpFile", QStringLiteral("..."));
    fileRow->addWidget(btnImpdpFile);
    btnList = NamedButton(tabSelect, "btnList", tr("一覧"));
    fileRow->addWidget(btnList);
    fileRow->addWidget(new QLabel(tr("ディレクトリオブジェクト"), tabSelect));
    cmbImpdpDirObj = ListCombo(tabSelect, "cmbImpdpDirObj");
    fileRow->addWidget(cmbImpdpDirObj, 1);
    page->addLayout(fileRow);

    auto* groups = new QHBoxLayout;
    groups->addWidget(MakeUserGroup(true), 1);
    groups->addWidget(MakeTableGroup(true), 1);
    txtFromTable->setMaximumHeight(60);
    page->addLayout(groups, 1);
}

void TfrmImpdp::BuildOptionPage() {
    QGridLayout* grid = BeginOptionPage(kOptionWidth, kOptionHeight);
    grid->addWidget(MakeObjectGroup(tr(" 同時にインポートするオブジェクト ")), 2, 0, 1, 2);
    grid->addWidget(MakeLogonPanel(), 2, 2, 3, 2);
    grid->addWidget(chkBackground, 3, 0);
    chkDestroy = NamedCheck(tabOption, "chkDestroy", tr("表領域データ・ファイルの上書き"));
    grid->addWidget(chkDestroy, 3, 1);

    chkLog->setText(tr("ログ出力"));
    chkLog->setChecked(true);
    grid->addWidget(MakeLogGroup("cmbImpdpLogDirObj", cmbImpdpLogDirObj), 4, 0, 1, 2);

    auto* ignoreGroup = new QGroupBox(tabOption);
    auto* ignoreLayout = new QVBoxLayout(ignoreGroup);
    chkIgnore = NamedCheck(ignoreGroup, "chkIgnore", tr("表が存在する場合に実行する処理"));
    rdoIgnore =
        new TRadioGroup(QString(), {tr("スキップ"), tr("追加"), tr("切捨て"), tr("置換")}, 4, ignoreGroup);
    rdoIgnore->setObjectName(QStringLiteral("rdoIgnore"));
    rdoIgnore->SetItemIndex(0);
    ignoreLayout->addWidget(chkIgnore);
    ignoreLayout->addWidget(rdoIgnore);
    grid->addWidget(ignoreGroup, 5, 0, 1, 2);

    auto* infoGroup = new QGroupBox(tabOption);
    auto* infoLayout = new QGridLayout(infoGroup);
    chkInfo = NamedCheck(infoGroup, "chkInfo", tr("表/索引情報"));
    cmbImpdpInfoDirObj = ListCombo(infoGroup, "cmbImpdpInfoDirObj");
    cmbImpdpInfoDirObj->setEnabled(false);
    txtIndexFile = new TqzStrEdit(infoGroup);
    txtIndexFile->setObjectName(QStringLiteral("txtIndexFile"));
    txtIndexFile->setEnabled(false);
    infoLayout->addWidget(chkInfo, 0, 0, 1, 2);
    infoLayout->addWidget(new QLabel(tr("ディレクトリオブジェクト"), infoGroup), 1, 0);
    infoLayout->addWidget(cmbImpdpInfoDirObj, 1, 1);
    infoLayout->addWidget(new QLabel(tr("ファイル名"), infoGroup), 2, 0);
    infoLayout->addWidget(txtIndexFile, 2, 1);
    grid->addWidget(infoGroup, 5, 2, 1, 2);

    chkSkipError = NamedCheck(tabOption, "chkSkipError",
                              tr("実行時のエラーをスキップする(CONTINUE_LOAD_ON_FORMAT_ERRORオプション)"));
    grid->addWidget(chkSkipError, 6, 0, 1, 4);
    grid->addWidget(MakeParallelGroup(), 7, 0, 1, 2);
    FinishOptionPage(grid, 7);
}

void TfrmImpdp::GetImpdpDirectoryObject(QStringList& list) {
    list = DirectoryObjects(kImpdpDirectoriesSql);
}

void TfrmImpdp::AfterCreate() {
    OpenForOwner(kImpdpImage);

    const TImpdpOption& o = G_ImpdpOption;
    QStringList directories;
    GetImpdpDirectoryObject(directories);
    FillDirectoryCombo(cmbImpdpDirObj, directories, o.ImpdpDirObj);
    {
        const QSignalBlocker block(txtImpdpFile);
        txtImpdpFile->setText(o.ImpFile);
    }
    LoadLogon(o.UserID, o.Pass);
    LoadObjectKinds(o);
    FillDirectoryCombo(cmbImpdpInfoDirObj, directories, o.ImpdpInfoDirObj);
    chkInfo->setChecked(!o.IndexFile.isEmpty());
    chkInfoClick();
    txtIndexFile->setText(o.IndexFile);

    // The mode opens on tables: no existing-table action, no data-file reuse.
    chkIgnore->setChecked(o.Ignore);
    chkIgnore->setEnabled(false);
    rdoIgnore->setEnabled(false);
    chkDestroy->setChecked(false);
    chkDestroy->setEnabled(false);

    txtProcessMax->setText(o.ProcessMax);
    txtPgm->setText(o.ImpPgm);
    chkBackground->setChecked(o.Background);
    FillDirectoryCombo(cmbImpdpLogDirObj, directories, o.ImpdpLogDirObj);
    chkLog->setChecked(!o.LogFile.isEmpty());
    chkLogClick();
    txtLogFile->setText(o.LogFile);

    LoadLists(o.UserList, o.TableList);
    txtNLSLANG->setText(G_Option.NLS_LANG);
    rdoIgnore->SetItemIndex(o.IgnoreItem);
    FindToolPath();
    actHelp->setEnabled(actHelpUpdate());
    btnHelp->setEnabled(actHelp->isEnabled());
    chkSkipError->setVisible(OwnerForm() && OwnerForm()->DBVer >= app::release::kOracle18);
    chkSkipError->setChecked(o.SkipError);
    txtOption->setText(o.Parameter);

    FillDBCombo();
    cmbDBNameChange();
    // The stored dump directory stays chosen when this connection has it.
    const int stored = o.ImpdpDirObj.isEmpty() ? -1 : cmbImpdpDirObj->findText(o.ImpdpDirObj);
    if (stored >= 0)
        cmbImpdpDirObj->setCurrentIndex(stored);
}

void TfrmImpdp::OwnerChanged() {
    FillTargetUsers(false);
    QStringList directories;
    GetImpdpDirectoryObject(directories);
    FillDirectoryCombo(cmbImpdpDirObj, directories, QString());
}

void TfrmImpdp::rdoModeClick() {
    const int mode = rdoMode->ItemIndex();
    ShowModeGroups(mode);
    const bool wholeOrUsers = mode == imFull || mode == imSchemas;
    chkIgnore->setEnabled(wholeOrUsers);
    chkDestroy->setEnabled(wholeOrUsers);
    rdoIgnore->setEnabled(chkIgnore->isEnabled() && chkIgnore->isChecked());
}

void TfrmImpdp::chkIgnoreClick() {
    rdoIgnore->setEnabled(chkIgnore->isChecked());
}

void TfrmImpdp::chkInfoClick() {
    const bool on = chkInfo->isChecked();
    if (!on)
        txtIndexFile->clear();
    txtIndexFile->setEnabled(on);
    cmbImpdpInfoDirObj->setEnabled(on);
}

void TfrmImpdp::chkLogClick() {
    const bool on = chkLog->isChecked();
    if (!on)
        txtLogFile->clear();
    txtLogFile->setEnabled(on);
    cmbImpdpLogDirObj->setEnabled(on);
}

void TfrmImpdp::txtImpdpFileChange() {
    ClearLists();
}

void TfrmImpdp::btnImpdpFileClick() {
    QString name =
        qzo::platform::AskOpenFile(this, tr("インポートするファイルの選択"), QString(),
                                   {tr("エクスポートファイル(*.DMP *.dmp)"), tr("すべてのファイル(*)")},
                                   txtImpdpFile->text(), QStringLiteral("dlgOpenDump"));
    if (name.isEmpty())
        return;
    // The dump lies in the server's directory object: only its name counts.
    name = name.mid(std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\'))) + 1);
    txtImpdpFile->setText(name);
    txtImpdpFileChange();
}

void TfrmImpdp::lstUserClick() {
    PickMapping(Qt::MatchExactly | Qt::MatchCaseSensitive);
}

void TfrmImpdp::btnAddUserClick() {
    if (Require(txtFromUser->text().trimmed(), tr("ユーザー名を指定して下さい。"), txtFromUser))
        PutMapping(true, true);
}

void TfrmImpdp::cmbToUserChange() {
    if (!txtFromUser->text().trimmed().isEmpty())
        PutMapping(false, true);
}

void TfrmImpdp::btnAddTableClick() {
    if (!Require(txtFromTable->toPlainText().trimmed(), tr("テーブル名を指定して下さい。"), txtFromTable))
        return;
    // A table listed twice would be imported twice: each line joins the list
    // only when it is not there yet.
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    for (const QString& line : txtFromTable->toPlainText().split(breaks))
        if (!line.trimmed().isEmpty() && lstTable->findItems(line.trimmed(), Qt::MatchExactly).isEmpty())
            lstTable->addItem(line.trimmed());
}

void TfrmImpdp::pagImpdpChange() {
    LogPageShown();
}

bool TfrmImpdp::Check() {
    return CheckPicks(txtImpdpFile, txtImpdpFile->text()) && CheckUser() && CheckParallel(txtProcessMax) &&
           CheckLogFile() && CheckTool();
}

void TfrmImpdp::StoreOptions() {
    TImpdpOption& o = G_ImpdpOption;
    o.ImpdpDirObj = cmbImpdpDirObj->currentText();
    o.ImpFile = txtImpdpFile->text();
    o.UserID = txtUserID->text();
    o.Pass = txtPass->text();
    StoreObjectKinds(o);
    o.ImpdpInfoDirObj = cmbImpdpInfoDirObj->currentText().trimmed();
    o.IndexFile = txtIndexFile->text();
    o.Ignore = chkIgnore->isChecked();
    o.IgnoreItem = rdoIgnore->ItemIndex();
    o.Destroy = chkDestroy->isChecked();
    o.ProcessMax = txtProcessMax->text();
    o.ImpPgm = txtPgm->text();
    o.Background = chkBackground->isChecked();
    o.ImpdpLogDirObj = cmbImpdpLogDirObj->currentText().trimmed();
    o.LogFile = txtLogFile->text().trimmed();
    o.UserList = StoredList(lstUser);
    o.TableList = StoredList(lstTable);
    o.SkipError = chkSkipError->isChecked();
    o.Parameter = txtOption->text();
    G_Option.NLS_LANG = txtNLSLANG->text().trimmed();
}

TImpdpRun TfrmImpdp::RunValues() const {
    TImpdpRun run;
    run.mode = rdoMode->ItemIndex();
    run.dirObj = cmbImpdpDirObj->currentText();
    run.file = txtImpdpFile->text();
    run.log = chkLog->isChecked();
    run.logDirObj = cmbImpdpLogDirObj->currentText();
    run.logFile = txtLogFile->text();
    run.processMax = txtProcessMax->text();
    RunObjectKinds(run);
    run.infoDirObj = cmbImpdpInfoDirObj->currentText();
    run.indexFile = txtIndexFile->text();
    run.ignore = chkIgnore->isChecked() && chkIgnore->isEnabled();
    run.ignoreItem = rdoIgnore->ItemIndex();
    run.destroy = chkDestroy->isChecked() && chkDestroy->isEnabled();
    run.userEntries = ListLines(lstUser);
    run.tables = ListLines(lstTable);
    run.dbVer = OwnerForm() ? OwnerForm()->DBVer : 0;
    run.toolVer = ToolRelease(txtPgm->text());
    run.skipError = chkSkipError->isChecked();
    run.useLowerName = G_Option.UseLowerName;
    return run;
}

bool TfrmImpdp::AskForListing() {
    return ShowMessageBox(tr("全DBを出力した場合など、Dumpファイルのサイズにより、\n"
                             "一覧表示まで数分～数十分かかる場合があります。よろしいですか？"),
                          platform::mb::YESNO | platform::mb::ICONQUESTION | platform::mb::DEFBUTTON2) ==
           platform::mb::IDYES;
}

void TfrmImpdp::btnListClick() {
    if (ImpdpFilePath + txtImpdpFile->text() != FImpdpBack) {
        if (!AskForListing())
            return;
        ReadData();
    }
    TfrmImpdpList::ShowWindow(this);
}

void TfrmImpdp::GetImportFilePath() {
    // The folder only serves to find the SQL file: when it cannot be asked, the
    // reading says which file it missed.
    try {
        db::Query q(OwnerForm()->dbsMain());
        db::QueryCloser closer(q);
        q.SetSQL(kImpdpDirectoryPathSql);
        q.ParamByName(QStringLiteral("DIRECTORY_NAME")).SetAsString(cmbImpdpDirObj->currentText());
        q.Open();
        if (!q.Eof())
            ImpdpFilePath = ServerFolderWithSeparator(q.Fields(0).AsString());
    } catch (const qzo::Error&) {
    }
}

void TfrmImpdp::ReadData() {
    TqzDBForm* owner = OwnerForm();
    if (!owner || !owner->dbsMain())
        throw platform::EAbort();
    GetImportFilePath();
    if (!CheckTool())
        throw platform::EAbort();
    const QString dir = cmbImpdpDirObj->currentText();
    const QString dump = txtImpdpFile->text();
    const QString sqlFile = DumpSqlFileName(dump);
    // The window's own tool, with the logon in single quotes as one argument: the
    // runner hands it over in a private file, never on the command line.
    const QString commandLine =
        ProgramWord(txtPgm->text()) + QLatin1Char(' ') + QuoteStr(ListingLogon(*owner->dbsMain())) +
        QLatin1Char(' ') + FileParameterWord(QStringLiteral("DUMPFILE"), dir + QLatin1Char(':') + dump) +
        QLatin1Char(' ') + FileParameterWord(QStringLiteral("SQLFILE"), dir + QLatin1Char(':') + sqlFile);
    // The tool's SQL file of an earlier listing must not stand in for this one.
    const QString path = ImpdpFilePath + sqlFile;
    if (owner->G_nAcsPoint == 0 && QFileInfo::exists(path) && !QFile::remove(path)) {
        ShowMessageBox(tr("ファイル %1 を削除できませんでした。").arg(path),
                       platform::mb::OK | platform::mb::ICONERROR);
        throw platform::EAbort();
    }
    const QString nls = NlsValue();
    const ConsoleToolResult listed =
        RunConsoleToolEx(commandLine, controls::MemoConsoleSink(txtLog), nls, ConsoleToolKind::ParameterFile);
    if (!listed.finished || listed.exitCode != 0) {
        // What the tool said stays in the log page for the user to read.
        pagMain->setCurrentWidget(tabLog);
        // The user's own Esc is a stop, not a tool that failed to run.
        if (listed.cancelled) {
            ShowMessageBox(tr("ダンプファイルの一覧の作成を中断しました。"),
                           platform::mb::OK | platform::mb::ICONINFORMATION);
            throw platform::EAbort();
        }
        ShowMessageBox(listed.finished
                           ? tr("%1 は終了コード %2 で終了しました。結果ログを確認して下さい。")
                                 .arg(txtPgm->text(), QString::number(listed.exitCode))
                           : tr("%1 の実行に失敗しました。\n%2").arg(txtPgm->text(), listed.error),
                       platform::mb::OK | platform::mb::ICONWARNING);
        throw platform::EAbort();
    }
    txtLog->clear();

    const auto missing = [&] {
        ShowMessageBox(tr("ファイル %1 は開けません。指定されたファイルが見つかりません。 ").arg(path),
                       platform::mb::OK | platform::mb::ICONERROR);
        throw platform::EAbort();
    };
    const bool cloud = owner->G_nAcsPoint != 0;
    db::Query q(owner->dbsMain());
    db::QueryCloser closer(q);
    QFile file(path);
    if (cloud) {
        q.SetSQL(kRdsListDirSql);
        q.ParamByName(QStringLiteral("DIRNAME")).SetAsString(dir);
        q.ParamByName(QStringLiteral("FNAME")).SetAsString(sqlFile);
        q.Open();
        if (q.Eof())
            missing();
        q.Close();
    } else if (!file.open(QIODevice::ReadOnly)) {
        missing();
    }

    platform::WaitCursor wait;
    app::SetStatus(tr(" [ESC]キーを押すと処理を中断"));
    m_listing = TDumpListing();
    // Only a file read to its end lists the dump: after Esc or an error the next
    // "一覧" reads it again instead of offering what was found as the whole.
    bool whole = false;
    const auto done = qScopeGuard([this, dump, &whole] {
        m_listing.Sort();
        app::DefaultStatus();
        FImpdpBack = whole ? ImpdpFilePath + dump : QString();
    });
    // The server writes the SQL file, in the database character set (a byte-order
    // mark or valid UTF-8 first), not in the client's NLS_LANG.
    TSqlFileScanner scanner(m_listing, ToolCharset(nls).codec);
    if (cloud) {
        q.SetSQL(kRdsReadTextSql);
        q.ParamByName(QStringLiteral("DIRNAME")).SetAsString(dir);
        q.ParamByName(QStringLiteral("FNAME")).SetAsString(sqlFile);
        q.Open();
        for (; !q.Eof(); q.Next()) {
            if (IsEscapePressed())
                return;
            scanner.FeedLine(q.Fields(0).AsString());
        }
        whole = true;
        return;
    }
    file.close();
    app::ServerTextEncoding encoding;
    encoding.database = app::DatabaseCharset(owner->dbsMain());
    app::ServerTextReader reader(encoding);
    if (!reader.open(path))
        throw platform::Exception(tr("%1 を読み込めません。\n%2").arg(path, reader.error()));
    reader.setStop([] { return IsEscapePressed(); });
    QByteArrayView line;
    for (;;) {
        const app::ServerTextReader::Next got = reader.next(line);
        if (got == app::ServerTextReader::Next::Unreadable)
            throw platform::Exception(tr("%1 を読み込めません。\n%2").arg(path, reader.error()));
        if (got == app::ServerTextReader::Next::Stopped)
            return;
        if (got != app::ServerTextReader::Next::Line)
            break;
        scanner.FeedFileLine(reader.decode(line));
    }
    whole = true;
}

QString TfrmImpdp::DefinitionsFile() const {
    if (txtIndexFile->text().trimmed().isEmpty())
        return QString();
    return DirectoryPrefix(cmbImpdpInfoDirObj->currentText()) + txtIndexFile->text();
}

void TfrmImpdp::btnExecClick() {
    if (!Check() || !Confirm())
        return;
    StoreOptions();
    RunTool(ImpdpParameterLines(RunValues()));
}

}  // namespace qzo::transfer
