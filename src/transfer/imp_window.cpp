#include "transfer/imp_window.h"

#include "app/message_boxes.h"
#include "app/options.h"
#include "app/text_services.h"
#include "app/tool_runner.h"
#include "connection/object_window.h"
#include "controls/input_controls.h"
#include "controls/memo.h"
#include "db/connection.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"
#include "transfer/exp_list.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace qzo::app;

namespace qzo::transfer {

using controls::TqzStrEdit;
namespace mb = platform::mb;

namespace {

constexpr int kOptionWidth = 683;
constexpr int kOptionHeight = 460;

}  // namespace

QString TfrmImp::CaptionOf(const TqzDBForm* connection) {
    return tr("インポート - %1").arg(connection ? connection->ConnectionText() : QString());
}

TfrmImp* TfrmImp::ShowWindow(TqzDBForm* owner) {
    return OpenWindow<TfrmImp>(owner);
}

TfrmImp::TfrmImp(TqzDBForm* connection) : TImportWindow(TTransferTool::Imp, connection) {
    NameToolWindow(QStringLiteral("Imp"));
    BuildSelectPage();
    BuildOptionPage();
    AddSelectOptionLogPages();
    connect(btnExec, &QAction::triggered, this, [this] { btnExecClick(); });
    connect(rdoMode, &TRadioGroup::clicked, this, [this] { rdoModeClick(); });
    connect(txtImpFile, &QLineEdit::textChanged, this, [this] { txtImpFileChange(); });
    connect(btnImpFile, &QPushButton::clicked, this, [this] { btnImpFileClick(); });
    connect(btnList, &QPushButton::clicked, this, [this] { btnListClick(); });
    connect(lstUser, &QListWidget::itemClicked, this, [this] { lstUserClick(); });
    connect(btnAddUser, &QPushButton::clicked, this, [this] { btnAddUserClick(); });
    connect(cmbToUser, &QComboBox::activated, this, [this] { cmbToUserChange(); });
    connect(btnAddTable, &QPushButton::clicked, this, [this] { btnAddTableClick(); });
    connect(btnIndexFile, &QPushButton::clicked, this, [this] { btnIndexFileClick(); });
}

TfrmImp::~TfrmImp() = default;

void TfrmImp::BuildSelectPage() {
    QVBoxLayout* page = BeginImportPage();
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(new QLabel(tr("ファイル名"), tabSelect));
    txtImpFile = new TqzStrEdit(tabSelect);
    txtImpFile->setObjectName(QStringLiteral("txtImpFile"));
    fileRow->addWidget(txtImpFile, 1);
    btnImpFile = NamedButton(tabSelect, "btnImpFile", QStringLiteral("..."));
    fileRow->addWidget(btnImpFile);
    btnList = NamedButton(tabSelect, "btnList", tr("一覧"));
    fileRow->addWidget(btnList);
    page->addLayout(fileRow);

    auto* groups = new QHBoxLayout;
    groups->addWidget(MakeUserGroup(false), 1);
    cmbToUser->setMaxVisibleItems(20);
    groups->addWidget(MakeTableGroup(false), 1);
    txtFromTable->setFixedHeight(txtFromTable->fontMetrics().height() + 12);
    page->addLayout(groups, 1);
}

void TfrmImp::BuildOptionPage() {
    QGridLayout* grid = BeginClassicPage(kOptionWidth, kOptionHeight);
    grid->addWidget(MakeObjectGroup(tr(" 同時にインポートするオブジェクト ")), 3, 0, 1, 2);
    rdoIncType =
        new TRadioGroup(tr(" 増分インポートの種類 "), {tr("なし"), tr("復元"), tr("システム")}, 3, tabOption);
    rdoIncType->setObjectName(QStringLiteral("rdoIncType"));
    rdoIncType->SetItemIndex(0);
    grid->addWidget(rdoIncType, 3, 2, 1, 2);

    auto* indexRow = new QHBoxLayout;
    indexRow->addWidget(new QLabel(tr("表/索引情報"), tabOption));
    txtIndexFile = new TqzStrEdit(tabOption);
    txtIndexFile->setObjectName(QStringLiteral("txtIndexFile"));
    indexRow->addWidget(txtIndexFile, 1);
    btnIndexFile = NamedButton(tabOption, "btnIndexFile", QStringLiteral("..."));
    indexRow->addWidget(btnIndexFile);
    grid->addLayout(indexRow, 4, 0, 1, 4);

    chkIgnore = NamedCheck(tabOption, "chkIgnore", tr("作成時エラー無視"));
    chkCommit = NamedCheck(tabOption, "chkCommit", tr("配列挿入後にコミット"));
    chkDestroy = NamedCheck(tabOption, "chkDestroy", tr("表領域データ・ファイルの上書き"));
    grid->addWidget(chkIgnore, 5, 0);
    grid->addWidget(chkCommit, 5, 1);
    grid->addWidget(chkDestroy, 5, 2, 1, 2);

    FinishClassicPage(grid, 6);
    // The caption boxes stay greyed until a user is to be given.
    lblUserID->setEnabled(false);
    lblPass->setEnabled(false);
}

void TfrmImp::AfterCreate() {
    OpenForOwner(kImpImage);

    const TImpOption& o = G_ImpOption;
    txtImpFile->setText(o.ImpFile);
    LoadLogon(o.UserID, o.Pass);
    LoadSizes(o.BufSize, o.RecSize);
    LoadObjectKinds(o);
    rdoIncType->SetItemIndex(o.IncType);
    txtIndexFile->setText(o.IndexFile);
    chkIgnore->setChecked(o.Ignore);
    chkCommit->setChecked(o.Commit);
    chkDestroy->setChecked(o.Destroy);
    txtPgm->setText(o.ImpPgm);
    chkBackground->setChecked(o.Background);
    chkLog->setChecked(!o.LogFile.isEmpty());
    chkLogClick();
    txtLogFile->setText(o.LogFile);
    // After the file name: its change empties both lists.
    LoadLists(o.UserList, o.TableList);
    txtNLSLANG->setText(G_Option.NLS_LANG);
    FindToolPath();

    FillDBCombo();
    cmbDBNameChange();
}

void TfrmImp::OwnerChanged() {
    FillTargetUsers(true);
}

void TfrmImp::rdoModeClick() {
    ShowModeGroups(rdoMode->ItemIndex());
}

void TfrmImp::txtImpFileChange() {
    ClearLists();
}

void TfrmImp::btnImpFileClick() {
    const QFileInfo info(txtImpFile->text());
    const bool none = txtImpFile->text().isEmpty();
    const QString file = qzo::platform::AskOpenFile(
        this, tr("インポートするファイルの選択"), none ? QString() : info.absolutePath(),
        {tr("エクスポートファイル(*.DMP)"), tr("すべてのファイル(*.*)")}, none ? QString() : info.fileName(),
        QStringLiteral("dlgOpen"));
    if (file.isEmpty())
        return;
    txtImpFile->setText(file);
    txtImpFileChange();
}

void TfrmImp::lstUserClick() {
    PickMapping(Qt::MatchFixedString);
}

void TfrmImp::btnAddUserClick() {
    if (Require(txtFromUser->text().trimmed(), tr("ユーザー名を指定して下さい。"), txtFromUser))
        PutMapping(true, false);
}

void TfrmImp::cmbToUserChange() {
    PutMapping(false, false);
}

void TfrmImp::btnAddTableClick() {
    const QString text = txtFromTable->toPlainText().trimmed();
    if (!Require(text, tr("テーブル名を指定して下さい。"), txtFromTable))
        return;
    for (int i = 0; i < lstTable->count(); ++i)
        if (lstTable->item(i)->text().trimmed() == text)
            return;
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    lstTable->addItems(txtFromTable->toPlainText().split(breaks));
}

void TfrmImp::btnIndexFileClick() {
    const QString name =
        ChooseSaveFile(this, tr("表/索引情報の設定"), {tr("SQLファイル(*.sql)"), tr("すべてのファイル(*.*)")},
                       QStringLiteral(".sql"), txtIndexFile->text());
    if (!name.isEmpty())
        txtIndexFile->setText(name);
}

void TfrmImp::btnListClick() {
    if (txtImpFile->text() != FImpBack)
        ReadData();
    TfrmImpList::ShowWindow(this);
}

void TfrmImp::ReadData() {
    const QString name = txtImpFile->text();
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        throw platform::Exception(tr("%1 を開けません。\n%2").arg(name, file.errorString()));
    platform::WaitCursor wait;
    TqzMainServices* main = qzMain();
    if (main)
        main->SetStatusText(tr(" [ESC]キーを押すと処理を中断"));
    const auto done = qScopeGuard([&] {
        if (main)
            main->SetDefMessage();
    });
    // A scan that failed or was stopped by Esc is read again on the next click:
    // what it found is no listing of the whole file.
    FImpBack.clear();
    bool stopped = false;
    // The file's head names the set exp wrote in; imp's NLS_LANG only stands in for
    // a set the table does not know.
    ScanExportFile(
        file, name, m_scan, [&stopped] { return stopped = IsEscapePressed(); }, ToolCharset(NlsValue()));
    if (!stopped)
        FImpBack = name;
}

bool TfrmImp::Check() {
    return CheckPicks(txtImpFile, txtImpFile->text()) && CheckLogonLogAndTool();
}

void TfrmImp::StoreOptions() {
    TImpOption& o = G_ImpOption;
    o.ImpFile = txtImpFile->text();
    o.UserID = txtUserID->text();
    o.Pass = txtPass->text();
    o.BufSize = ClassicNumber(txtBufSize->text());
    o.RecSize = ClassicNumber(txtRecSize->text());
    StoreObjectKinds(o);
    o.IncType = rdoIncType->ItemIndex();
    o.IndexFile = txtIndexFile->text();
    o.Ignore = chkIgnore->isChecked();
    o.Commit = chkCommit->isChecked();
    o.Destroy = chkDestroy->isChecked();
    o.ImpPgm = txtPgm->text();
    o.Background = chkBackground->isChecked();
    o.LogFile = txtLogFile->text().trimmed();
    o.UserList = StoredList(lstUser);
    o.TableList = StoredList(lstTable);
    G_Option.NLS_LANG = txtNLSLANG->text().trimmed();
}

TImpRun TfrmImp::RunValues() const {
    TImpRun run;
    run.mode = rdoMode->ItemIndex();
    run.file = txtImpFile->text();
    run.log = chkLog->isChecked();
    run.logFile = txtLogFile->text();
    run.bufSize = txtBufSize->text();
    run.recSize = txtRecSize->text();
    RunObjectKinds(run);
    run.incType = rdoIncType->ItemIndex();
    run.indexFile = txtIndexFile->text();
    run.ignore = chkIgnore->isChecked();
    run.commit = chkCommit->isChecked();
    run.destroy = chkDestroy->isChecked();
    run.userEntries = ListLines(lstUser);
    run.tables = ListLines(lstTable);
    run.useLowerName = G_Option.UseLowerName;
    return run;
}

QString TfrmImp::DefinitionsFile() const {
    return txtIndexFile->text().trimmed().isEmpty() ? QString() : txtIndexFile->text();
}

void TfrmImp::btnExecClick() {
    if (!Check() || !Confirm())
        return;
    StoreOptions();
    RunTool(ImpParameterLines(RunValues()));
}

}  // namespace qzo::transfer
