#include "transfer/loader_window.h"

#include "app/catalog.h"
#include "app/message_boxes.h"
#include "app/options.h"
#include "app/services.h"
#include "app/startup.h"
#include "app/status_text.h"
#include "app/text_services.h"
#include "app/tool_runner.h"
#include "connection/object_navigator.h"
#include "controls/input_controls.h"
#include "controls/list_view.h"
#include "controls/memo.h"
#include "db/connection.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/oracle_charset.h"
#include "platform/text_file.h"
#include "platform/wait_cursor.h"
#include "transfer/classic_params.h"
#include "transfer/classic_window.h"
#include "transfer/loader_params.h"
#include "transfer/select_panel.h"
#include "transfer/unload.h"

#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QVBoxLayout>

#include <tuple>

using namespace qzo::app;

namespace qzo::transfer {

using controls::TqzListView;
using controls::TqzNumEdit;
using controls::TqzStrEdit;
namespace mb = platform::mb;

namespace {

// The "..." buttons beside the file fields.
constexpr int kBrowseWidth = 28;
const QString kTableListSql =
    QStringLiteral("SELECT RTRIM(OWNER), OBJECT_NAME FROM ALL_OBJECTS WHERE OBJECT_TYPE = 'TABLE'");

bool Blank(const QString& text) {
    return text.trimmed().isEmpty();
}

QString NumberText(int value) {
    return value ? QString::number(value) : QString();
}

}  // namespace

QString TfrmLoader::CaptionOf(const TqzDBForm* connection) {
    return tr("ロード - %1").arg(connection ? connection->ConnectionText() : QString());
}

TfrmLoader* TfrmLoader::ShowWindow(TqzDBForm* owner, const QString& items) {
    return OpenWindow<TfrmLoader>(owner, items);
}

TfrmLoader::TfrmLoader(TqzDBForm* connection, const QString& items)
    : TfrmToolRun(TTransferTool::Loader, connection), m_items(items) {
    setObjectName(QStringLiteral("TfrmLoader"));
    pagMain->setObjectName(QStringLiteral("pagLoader"));
    txtPgm->setObjectName(QStringLiteral("txtLoader"));
    btnPgm->setObjectName(QStringLiteral("btnLoaderPgm"));
    lblPass->setText(tr("(パスワードﾞ)"));
    // The loader takes neither NLS_LANG, free option lines, a log switch nor
    // the tool's help.
    for (QWidget* unused : std::initializer_list<QWidget*>{txtNLSLANG, chkLog, lblOption, txtOption, btnHelp})
        unused->hide();
    tabLoad = tabOption;
    tabLoad->setObjectName(QStringLiteral("tabLoad"));
    BuildUnloadPage();
    BuildLoadPage();
    pagMain->addTab(tabUnload, tr("DB→ファイル"));
    pagMain->addTab(tabLoad, tr("ファイル→DB"));
    pagMain->addTab(tabLog, tr("結果ログ"));
    txtLog->setReadOnly(true);
    connect(btnExec, &QAction::triggered, this, [this] { btnExecClick(); });
    connect(pagMain, &QTabWidget::currentChanged, this, [this] { pagLoaderChange(); });
    connect(btnLoadFile, &QPushButton::clicked, this, [this] { btnLoadFileClick(); });
    connect(btnDataFile, &QPushButton::clicked, this, [this] { btnDataFileClick(); });
    connect(btnExpFile, &QPushButton::clicked, this, [this] { btnExpFileClick(); });
    txtControlFile->installEventFilter(this);
}

TfrmLoader::~TfrmLoader() = default;

void TfrmLoader::BuildUnloadPage() {
    tabUnload = new QWidget(this);
    tabUnload->setObjectName(QStringLiteral("tabUnload"));
    auto* page = new QVBoxLayout(tabUnload);
    auto* dirRow = new QHBoxLayout;
    dirRow->addWidget(new QLabel(tr("保存先"), tabUnload));
    txtSaveDir = new TqzStrEdit(tabUnload);
    txtSaveDir->setObjectName(QStringLiteral("txtSaveDir"));
    dirRow->addWidget(txtSaveDir, 1);
    btnExpFile = NamedButton(tabUnload, "btnExpFile", QStringLiteral("..."));
    btnExpFile->setFixedWidth(kBrowseWidth);
    dirRow->addWidget(btnExpFile);
    page->addLayout(dirRow);
    auto* checks = new QHBoxLayout;
    chkCtlFile = NamedCheck(tabUnload, "chkCtlFile", tr("制御ファイルを出力する(*.CTL)"));
    chkDataFile = NamedCheck(tabUnload, "chkDataFile", tr("データファイルを出力する(*.DAT)"));
    checks->addWidget(chkCtlFile);
    checks->addWidget(chkDataFile);
    checks->addStretch(1);
    page->addLayout(checks);
    pnlSelect2 = new TfraSelect(tabUnload);
    pnlSelect2->SetTwoColumns(true);
    page->addWidget(pnlSelect2, 1);
}

void TfrmLoader::BuildLoadPage() {
    auto* grid = new QGridLayout(tabLoad);
    int row = 0;
    // A caption, a file field (the log field is the shared one) and its browse
    // button where it has one.
    const auto fileRow = [&](const QString& caption, TqzStrEdit* edit, const char* name, const char* button) {
        if (!edit) {
            edit = new TqzStrEdit(tabLoad);
            edit->setObjectName(QString::fromLatin1(name));
        }
        grid->addWidget(new QLabel(caption, tabLoad), row, 0);
        auto* field = new QHBoxLayout;
        field->addWidget(edit, 1);
        QPushButton* browse = button ? NamedButton(tabLoad, button, QStringLiteral("...")) : nullptr;
        if (browse) {
            browse->setFixedWidth(kBrowseWidth);
            field->addWidget(browse);
        }
        grid->addLayout(field, row, 1, 1, 3);
        ++row;
        return std::make_pair(edit, browse);
    };
    std::tie(txtControlFile, btnLoadFile) =
        fileRow(tr("制御ファイル"), nullptr, "txtControlFile", "btnLoadFile");
    std::tie(txtDataFile, btnDataFile) = fileRow(tr("データファイル"), nullptr, "txtDataFile", "btnDataFile");
    fileRow(tr("ログファイル"), txtLogFile, nullptr, nullptr);
    txtBadFile = fileRow(tr("不良ファイル"), nullptr, "txtBadFile", nullptr).first;
    txtDiscardFile = fileRow(tr("廃棄ファイル"), nullptr, "txtDiscardFile", nullptr).first;

    grid->addWidget(MakeLogonPanel(), row, 0, 3, 2);
    auto* numbers = new QGridLayout;
    const auto number = [&](const QString& caption, const char* name, int at) {
        auto* edit = new TqzNumEdit(tabLoad);
        edit->setObjectName(QString::fromLatin1(name));
        numbers->addWidget(new QLabel(caption, tabLoad), at / 2, (at % 2) * 2);
        numbers->addWidget(edit, at / 2, (at % 2) * 2 + 1);
        return edit;
    };
    txtSkip = number(tr("読み飛ばすレコード数"), "txtSkip", 0);
    txtDiscard = number(tr("許容廃棄レコード数"), "txtDiscard", 1);
    txtLoad = number(tr("ロードするレコード数"), "txtLoad", 2);
    txtErrors = number(tr("許容エラー数"), "txtErrors", 3);
    txtRows = number(tr("コミットあたり行数"), "txtRows", 4);
    txtBindSize = number(tr("バインド配列数(バイト)"), "txtBindSize", 5);
    grid->addLayout(numbers, row, 2, 1, 2);
    chkDirect = NamedCheck(tabLoad, "chkDirect", tr("ダイレクトロード"));
    grid->addWidget(chkDirect, row + 1, 2);
    grid->addWidget(chkBackground, row + 1, 3);
    row += 3;
    auto* pgmRow = new QHBoxLayout;
    pgmRow->addWidget(txtPgm, 1);
    btnPgm->setFixedWidth(kBrowseWidth);
    pgmRow->addWidget(btnPgm);
    grid->addWidget(new QLabel(tr("使用ツール"), tabLoad), row, 0);
    grid->addLayout(pgmRow, row, 1, 1, 3);
    grid->setRowStretch(row + 1, 1);
}

void TfrmLoader::AfterCreate() {
    OpenForOwner(kLoaderImage);

    const TLoadOption& o = G_LoadOption;
    txtSaveDir->setText(o.SaveDir);
    chkCtlFile->setChecked(o.WriteCtlFile);
    chkDataFile->setChecked(o.WriteDataFile);
    txtControlFile->setText(o.ControlFile);
    txtDataFile->setText(o.DataFile);
    txtLogFile->setText(o.LogFile);
    txtBadFile->setText(o.BadFile);
    txtDiscardFile->setText(o.DiscardFile);
    pagMain->setCurrentWidget(tabUnload);
    LoadLogon(o.UserID, o.Pass);
    txtSkip->setText(NumberText(o.Skip));
    txtDiscard->setText(NumberText(o.Discard));
    txtLoad->setText(NumberText(o.Load));
    txtErrors->setText(NumberText(o.Errors));
    txtRows->setText(NumberText(o.Rows));
    txtBindSize->setText(NumberText(o.BindSize));
    chkDirect->setChecked(o.Direct);
    chkBackground->setChecked(o.Background);
    txtPgm->setText(o.Loader);
    FindToolPath();

    FillDBCombo();
    if (TqzDBForm* selected = ComboDBForm(cmbDBName, cmbDBName->currentIndex())) {
        SetOwnerForm(selected);
        m_connection = selected;
    }
    LoadTableList();
    Preselect(m_items);
}

void TfrmLoader::OwnerChanged() {
    LoadTableList();
}

void TfrmLoader::LoadTableList() {
    TqzDBForm* owner = OwnerForm();
    pnlSelect2->Refill(owner ? owner->dbsMain() : nullptr, kTableListSql, true);
}

void TfrmLoader::Preselect(const QString& items) {
    static const QRegularExpression breaks(QStringLiteral("\r\n|\n"));
    TqzListView* all = pnlSelect2->lstAll;
    for (const QString& line : items.split(breaks, Qt::SkipEmptyParts)) {
        const qsizetype dot = line.indexOf(QLatin1Char('.'));
        if (dot <= 0)
            continue;
        const QString owner = line.left(dot);
        const QString name = line.mid(dot + 1);
        pnlSelect2->lstSelect->AddItem(owner, {name});
        for (int i = 0; i < all->ItemCount(); ++i)
            if (all->Items(i)->text(0) == owner && all->Items(i)->text(1) == name) {
                delete all->takeTopLevelItem(i);
                break;
            }
    }
}

bool TfrmLoader::eventFilter(QObject* watched, QEvent* e) {
    // Leaving the field for another control of the window, not the window
    // losing the focus to a message box or another window.
    if (watched == txtControlFile && e->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            txtControlFileExit();
    }
    return TfrmToolRun::eventFilter(watched, e);
}

void TfrmLoader::txtControlFileExit() {
    if (Blank(txtControlFile->text()))
        return;
    const TControlDefaults d =
        ControlFileDefaults(txtControlFile->text(), G_LoadOption.LogFile, WorkFolder());
    // A control file that names its data file (the unload's names the one made
    // with it) proposes that one.
    const QString infile =
        QFileInfo(txtControlFile->text()).isFile()
            ? ControlFileInfile(platform::readTextFileAs(txtControlFile->text(), ToolCharset(QString())).text)
            : QString();
    txtDataFile->setText(infile.isEmpty()
                             ? d.dataFile
                             : QFileInfo(QFileInfo(txtControlFile->text()).absoluteDir(), infile).filePath());
    txtLogFile->setText(d.logFile);
}

bool TfrmLoader::ChooseFile(TqzStrEdit* field, const QString& title, const QString& filter,
                            const char* name) {
    const QFileInfo info(field->text());
    const bool none = field->text().isEmpty();
    const QString file = qzo::platform::AskOpenFile(
        this, title, none ? QString() : info.absolutePath(), {filter, tr("すべてのファイル(*)")},
        none ? QString() : info.fileName(), QString::fromLatin1(name));
    if (file.isEmpty())
        return false;
    field->setText(file);
    return true;
}

void TfrmLoader::btnLoadFileClick() {
    ChooseFile(txtControlFile, tr("制御ファイルの選択"), tr("制御ファイル(*.CTL)"), "dlgControlFile");
    txtControlFileExit();
}

void TfrmLoader::btnDataFileClick() {
    ChooseFile(txtDataFile, tr("データファイルの選択"), tr("データファイル(*.DAT)"), "dlgDataFile");
}

void TfrmLoader::btnExpFileClick() {
    const QString folder = qzo::platform::AskFolder(this, tr("出力先を選択して下さい。"), QString(),
                                                    QStringLiteral("dlgSaveDir"));
    if (folder.isEmpty())
        return;
    txtSaveDir->setText(folder);
}

void TfrmLoader::pagLoaderChange() {
    if (pagMain->currentWidget() != tabLog || !isEnabled() || m_running || Blank(txtLogFile->text()))
        return;
    LoadLogFile(true);
}

void TfrmLoader::LoadLogFile(bool /*quiet*/) {
    TfrmToolRun::LoadLogFile(true);
}

TLoaderRun TfrmLoader::RunValues() const {
    TLoaderRun run;
    run.controlFile = txtControlFile->text();
    run.dataFile = txtDataFile->text();
    run.logFile = txtLogFile->text();
    run.badFile = txtBadFile->text();
    run.discardFile = txtDiscardFile->text();
    run.discard = txtDiscard->text();
    run.skip = txtSkip->text();
    run.load = txtLoad->text();
    run.errors = txtErrors->text();
    run.rows = txtRows->text();
    run.bindSize = txtBindSize->text();
    run.direct = chkDirect->isChecked();
    return run;
}

bool TfrmLoader::CheckLoad() {
    if (Blank(txtControlFile->text()))
        return Fail(tr("制御ファイル名を入力して下さい。"), tabLoad, txtControlFile);
    if (!QFileInfo(txtControlFile->text()).isFile())
        return Fail(tr("制御ファイルが見つかりません。"), tabLoad, txtControlFile);
    if (!Blank(txtDataFile->text()) && !QFileInfo(txtDataFile->text()).isFile())
        return Fail(tr("データファイルが見つかりません。"), tabLoad, txtDataFile);
    // On the log page the button only checks the files.
    if (pagMain->currentWidget() == tabLog)
        return false;
    if (!CheckUser())
        return false;
    if (Blank(txtPgm->text()))
        return Fail(tr("使用ツールを指定してください。"), tabLoad, txtPgm);
    if (!CheckTool())
        return false;
    // A folder that is not there has no short form and the loader would get the
    // file name alone: it would write its log and the rejected and discarded rows
    // into whatever folder it runs in, not where the field says. The work folder,
    // where the log goes by default, is made as the run would make it.
    for (TqzStrEdit* field : {txtLogFile, txtBadFile, txtDiscardFile})
        if (const QString folder = MissingFolder(field->text(), WorkFolder());
            !Blank(field->text()) && !folder.isEmpty())
            return Fail(MissingFolderMessage(folder), tabLoad, field);
    return true;
}

void TfrmLoader::StoreLoadOptions() {
    TLoadOption& o = G_LoadOption;
    o.ControlFile = txtControlFile->text();
    o.DataFile = txtDataFile->text();
    o.LogFile = txtLogFile->text();
    o.BadFile = txtBadFile->text();
    o.DiscardFile = txtDiscardFile->text();
    o.UserID = txtUserID->text();
    o.Pass = txtPass->text();
    o.Discard = txtDiscard->ValueInt();
    o.Skip = txtSkip->ValueInt();
    o.Load = txtLoad->ValueInt();
    o.Errors = txtErrors->ValueInt();
    o.Rows = txtRows->ValueInt();
    o.BindSize = txtBindSize->ValueInt();
    o.Direct = chkDirect->isChecked();
    o.Background = chkBackground->isChecked();
    o.Loader = txtPgm->text();
}

void TfrmLoader::btnExecClick() {
    if (pagMain->currentWidget() == tabUnload) {
        Unload();
        return;
    }
    if (!CheckLoad())
        return;
    if (ShowMessageBox(tr("ファイルの内容をデータベースに読み込みます。よろしいですか？"),
                       mb::YESNO | mb::ICONQUESTION | mb::DEFBUTTON2) != mb::IDYES)
        return;
    StoreLoadOptions();
    const bool foreground = !chkBackground->isChecked();
    QPointer<TfrmLoader> self(this);
    TLoaderRun run = RunValues();
    QString folder;
    // DATA would replace the control file's whole INFILE clause, its record
    // terminator with it: the control file's own data file is left to its INFILE.
    const QString controlText = platform::readTextFileAs(run.controlFile, ToolCharset(QString())).text;
    if (IsControlFilesOwnData(run.controlFile, controlText, run.dataFile)) {
        run.dataFile.clear();
        folder = QFileInfo(run.controlFile).absolutePath();
    }
    RunTool(LoaderParameterLines(run), folder);
    // The tool's own log says more than its console output: it takes the page
    // once the run has ended, when this run wrote it. A loader stopped or
    // crashed wrote no counts into it: its commit points are in what it printed.
    if (self && foreground && m_logWritten && m_lastRunEnded && !Blank(txtLog->text()))
        LoadLogFile(true);
}

void TfrmLoader::Unload() {
    if (Blank(txtSaveDir->text())) {
        Fail(tr("保存先ディレクトリ名を入力して下さい。"), tabUnload, txtSaveDir);
        return;
    }
    if (G_Option.Encoding == int(platform::TextEncoding::Utf7)) {
        ShowMessageBox(tr("オプション設定がUTF-7に設定されている為、出力できません。"),
                       mb::OK | mb::ICONWARNING);
        return;
    }
    // The control file is written in the set of the loader's NLS_LANG.
    if (const QString problem = ToolNlsLangProblem(QString());
        chkCtlFile->isChecked() && !problem.isEmpty()) {
        Fail(problem, tabUnload, nullptr);
        return;
    }
    if (ShowMessageBox(tr("データベースの内容をファイルに書き込みます。よろしいですか？"),
                       mb::YESNO | mb::ICONQUESTION | mb::DEFBUTTON2) != mb::IDYES)
        return;
    if (!txtSaveDir->text().endsWith(QLatin1Char('/')))
        txtSaveDir->setText(txtSaveDir->text().trimmed() + QLatin1Char('/'));
    TLoadOption& o = G_LoadOption;
    o.SaveDir = txtSaveDir->text();
    o.WriteCtlFile = chkCtlFile->isChecked();
    o.WriteDataFile = chkDataFile->isChecked();
    // The documents folder is the default destination; a fresh home may not have
    // it yet.
    if (const QString folder = QDir::cleanPath(o.SaveDir);
        folder == QDir::cleanPath(G_sDocDir) && !QFileInfo(folder).isDir() && !QDir().mkpath(folder)) {
        Fail(tr("保存先ディレクトリ %1 を作成できませんでした。").arg(QDir::toNativeSeparators(folder)),
             tabUnload, txtSaveDir);
        return;
    }

    TqzDBForm* owner = OwnerForm();
    if (!owner || !owner->dbsMain())
        throw platform::EAbort();
    QList<TUnloadTable> tables;
    const TqzListView* chosen = pnlSelect2->lstSelect;
    for (int i = 0; i < chosen->ItemCount(); ++i)
        tables.append({chosen->Items(i)->text(0), chosen->Items(i)->text(1)});
    const TUnloadSettings settings{o.SaveDir,         o.WriteCtlFile, o.WriteDataFile,
                                   G_Option.Encoding, owner->DBVer,   {}};

    TUnloadResult result;
    {
        platform::WaitCursor wait;
        TUnloadHooks hooks;
        hooks.progress = [&tables](int table, int count, qint64 rows) {
            app::SetStatus(tr("%1.%2 (%3 行) %4")
                               .arg(tables[table].owner, tables[table].table, QString::number(rows),
                                    connection::NavigatorLoopMessage(table + 1, count)));
        };
        hooks.stopRequested = [] { return IsEscapePressed(); };
        result = UnloadTables(*owner->dbsMain(), tables, settings, hooks);
    }
    app::DefaultStatus();
    if (result.stopped)
        ShowMessageBox(tr("処理を中断しました。"), mb::OK | mb::ICONINFORMATION);
    else if (!result.ok())
        ShowMessageBox(tr("%1 を出力できませんでした。\n%2").arg(result.failedTable, result.error),
                       mb::OK | mb::ICONWARNING);
    else if (!result.splitRows.isEmpty())
        ShowMessageBox(UnloadSplitRowsMessage(result.splitRows), mb::OK | mb::ICONWARNING);
    else
        ShowMessageBox(tr("処理を完了しました。"), mb::OK | mb::ICONINFORMATION);
}

void RegisterLoader(app::Catalog& c) {
    const auto show = [](TqzDBForm* cw, const QString& items) {
        try {
            TfrmLoader::ShowWindow(cw, items);
        } catch (const platform::EAbort&) {
            // the window for this connection was open and has been brought up
        }
    };
    c.Provide<app::SvcShowLoader>(show);
    app::TCommand load = c.Command(QStringLiteral("actAdminLoad"));
    load.enabled = [](TqzDBForm* cw) { return cw != nullptr; };
    load.run = [show](TqzDBForm* cw) {
        if (cw)
            show(cw, QString());
    };
    c.AddCommand(std::move(load));
}

}  // namespace qzo::transfer
