#include "transfer/imp_window.h"

#include "app/message_boxes.h"
#include "app/options.h"
#include "app/text_services.h"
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
#include <QFileDialog>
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

namespace qzo::transfer {

using controls::TqzStrEdit;
namespace mb = platform::mb;

namespace {

const QString kCaption = QStringLiteral("インポート - ");
constexpr int kOptionWidth = 683;
constexpr int kOptionHeight = 460;
const QString kCrLf = QStringLiteral("\r\n");

QStringList entries(const QListWidget* list) {
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines << list->item(i)->text();
    return lines;
}

// The stored list: every entry followed by CR LF.
QString storedList(const QListWidget* list) {
    QString text;
    for (const QString& line : entries(list))
        text += line + kCrLf;
    return text;
}

void loadList(QListWidget* list, const QString& stored) {
    static const QRegularExpression breaks(QStringLiteral("\r\n|\n"));
    list->clear();
    list->addItems(stored.split(breaks, Qt::SkipEmptyParts));
}

QListWidget* sortedList(QWidget* parent, const char* name) {
    auto* list = new QListWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setSortingEnabled(true);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    return list;
}

}  // namespace

QString TfrmImp::CaptionOf(const TqzDBForm* connection) {
    return kCaption + (connection ? connection->ConnectionText() : QString());
}

TfrmImp* TfrmImp::ShowWindow(TqzDBForm* owner) {
    return OpenWindow<TfrmImp>(owner);
}

TfrmImp::TfrmImp(TqzDBForm* connection) : TfrmClassicRun(TTransferTool::Imp, connection) {
    setObjectName(QStringLiteral("TfrmImp"));
    pagMain->setObjectName(QStringLiteral("pagImp"));
    txtPgm->setObjectName(QStringLiteral("txtImpPgm"));
    btnPgm->setObjectName(QStringLiteral("btnImpPgm"));
    BuildSelectPage();
    BuildOptionPage();
    pagMain->addTab(tabSelect, QStringLiteral("選択"));
    pagMain->addTab(sbxOption, QStringLiteral("オプション"));
    pagMain->addTab(tabLog, QStringLiteral("結果ログ"));
    connect(btnExec, &QAction::triggered, this, [this] { btnExecClick(); });
    connect(rdoMode, &TRadioGroup::clicked, this, [this] { rdoModeClick(); });
    connect(txtImpFile, &QLineEdit::textChanged, this, [this] { txtImpFileChange(); });
    connect(btnImpFile, &QPushButton::clicked, this, [this] { btnImpFileClick(); });
    connect(btnList, &QPushButton::clicked, this, [this] { btnListClick(); });
    connect(lstUser, &QListWidget::itemClicked, this, [this] { lstUserClick(); });
    connect(btnAddUser, &QPushButton::clicked, this, [this] { btnAddUserClick(); });
    connect(btnDelUser, &QPushButton::clicked, this, [this] { btnDelUserClick(); });
    connect(cmbToUser, &QComboBox::activated, this, [this] { cmbToUserChange(); });
    connect(btnAddTable, &QPushButton::clicked, this, [this] { btnAddTableClick(); });
    connect(btnDelTable, &QPushButton::clicked, this, [this] { btnDelTableClick(); });
    connect(btnIndexFile, &QPushButton::clicked, this, [this] { btnIndexFileClick(); });
}

TfrmImp::~TfrmImp() = default;

void TfrmImp::BuildSelectPage() {
    tabSelect = new QWidget(this);
    tabSelect->setObjectName(QStringLiteral("tabSelect"));
    auto* page = new QVBoxLayout(tabSelect);
    rdoMode = new TRadioGroup(
        QStringLiteral(" インポート方法 "),
        {QStringLiteral("全データベース"), QStringLiteral("ユーザー指定"), QStringLiteral("テーブル指定")}, 3,
        tabSelect);
    rdoMode->setObjectName(QStringLiteral("rdoMode"));
    rdoMode->SetItemIndex(imTables);
    page->addWidget(rdoMode);

    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(new QLabel(QStringLiteral("ファイル名"), tabSelect));
    txtImpFile = new TqzStrEdit(tabSelect);
    txtImpFile->setObjectName(QStringLiteral("txtImpFile"));
    fileRow->addWidget(txtImpFile, 1);
    btnImpFile = NamedButton(tabSelect, "btnImpFile", QStringLiteral("..."));
    fileRow->addWidget(btnImpFile);
    btnList = NamedButton(tabSelect, "btnList", QStringLiteral("一覧"));
    fileRow->addWidget(btnList);
    page->addLayout(fileRow);

    auto* groups = new QHBoxLayout;
    grpUser = new QGroupBox(QStringLiteral(" 対象ユーザー指定 "), tabSelect);
    grpUser->setObjectName(QStringLiteral("grpUser"));
    auto* users = new QGridLayout(grpUser);
    txtFromUser = new TqzStrEdit(grpUser);
    txtFromUser->setObjectName(QStringLiteral("txtFromUser"));
    connect(txtFromUser, &QLineEdit::textEdited, txtFromUser, [this](const QString& text) {
        const int at = txtFromUser->cursorPosition();
        txtFromUser->setText(text.toUpper());
        txtFromUser->setCursorPosition(at);
    });
    cmbToUser = ListCombo(grpUser, "cmbToUser");
    cmbToUser->setMaxVisibleItems(20);
    btnAddUser = NamedButton(grpUser, "btnAddUser", QStringLiteral("追加"));
    btnDelUser = NamedButton(grpUser, "btnDelUser", QStringLiteral("取消"));
    lstUser = sortedList(grpUser, "lstUser");
    // The padded source users line up only in a fixed-pitch font.
    lstUser->setFont(QFont(QStringLiteral("Monospace")));
    users->addWidget(txtFromUser, 0, 0);
    users->addWidget(new QLabel(QStringLiteral("→"), grpUser), 0, 1);
    users->addWidget(cmbToUser, 0, 2);
    users->addWidget(btnAddUser, 0, 3);
    users->addWidget(btnDelUser, 0, 4);
    users->addWidget(lstUser, 1, 0, 1, 5);
    groups->addWidget(grpUser, 1);

    grpTable = new QGroupBox(QStringLiteral(" 対象テーブル指定 "), tabSelect);
    grpTable->setObjectName(QStringLiteral("grpTable"));
    auto* tables = new QGridLayout(grpTable);
    txtFromTable = new QPlainTextEdit(grpTable);
    txtFromTable->setObjectName(QStringLiteral("txtFromTable"));
    txtFromTable->setFixedHeight(txtFromTable->fontMetrics().height() + 12);
    btnAddTable = NamedButton(grpTable, "btnAddTable", QStringLiteral("追加"));
    btnDelTable = NamedButton(grpTable, "btnDelTable", QStringLiteral("取消"));
    lstTable = sortedList(grpTable, "lstTable");
    tables->addWidget(txtFromTable, 0, 0);
    tables->addWidget(btnAddTable, 0, 1);
    tables->addWidget(btnDelTable, 0, 2);
    tables->addWidget(lstTable, 1, 0, 1, 3);
    groups->addWidget(grpTable, 1);
    page->addLayout(groups, 1);
}

void TfrmImp::BuildOptionPage() {
    QGridLayout* grid = BeginClassicPage(kOptionWidth, kOptionHeight);
    grid->addWidget(MakeObjectGroup(QStringLiteral(" 同時にインポートするオブジェクト ")), 3, 0, 1, 2);
    rdoIncType = new TRadioGroup(QStringLiteral(" 増分インポートの種類 "),
                                 {QStringLiteral("なし"), QStringLiteral("復元"), QStringLiteral("システム")},
                                 3, tabOption);
    rdoIncType->setObjectName(QStringLiteral("rdoIncType"));
    rdoIncType->SetItemIndex(0);
    grid->addWidget(rdoIncType, 3, 2, 1, 2);

    auto* indexRow = new QHBoxLayout;
    indexRow->addWidget(new QLabel(QStringLiteral("表/索引情報"), tabOption));
    txtIndexFile = new TqzStrEdit(tabOption);
    txtIndexFile->setObjectName(QStringLiteral("txtIndexFile"));
    indexRow->addWidget(txtIndexFile, 1);
    btnIndexFile = NamedButton(tabOption, "btnIndexFile", QStringLiteral("..."));
    indexRow->addWidget(btnIndexFile);
    grid->addLayout(indexRow, 4, 0, 1, 4);

    chkIgnore = NamedCheck(tabOption, "chkIgnore", QStringLiteral("作成時エラー無視"));
    chkCommit = NamedCheck(tabOption, "chkCommit", QStringLiteral("配列挿入後にコミット"));
    chkDestroy = NamedCheck(tabOption, "chkDestroy", QStringLiteral("表領域データ・ファイルの上書き"));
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
    chkGrants->setChecked(o.Grants);
    chkIndexes->setChecked(o.Indexes);
    chkRows->setChecked(o.Rows);
    chkConstraints->setChecked(o.Constraints);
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
    loadList(lstUser, o.UserList);
    loadList(lstTable, o.TableList);
    txtNLSLANG->setText(G_Option.NLS_LANG);
    FindToolPath();

    FillDBCombo();
    cmbDBNameChange();
}

void TfrmImp::OwnerChanged() {
    QStringList users;
    if (auto* form = qobject_cast<TfrmObject*>(OwnerForm()))
        form->GetUser(users, true);
    cmbToUser->clear();
    cmbToUser->addItems(users);
    cmbToUser->setCurrentIndex(-1);
}

void TfrmImp::rdoModeClick() {
    const int mode = rdoMode->ItemIndex();
    lstUser->clear();
    lstTable->clear();
    grpUser->setVisible(mode == imSchemas || mode == imTables);
    grpTable->setVisible(mode == imTables);
    btnList->setEnabled(mode == imSchemas || mode == imTables);
}

void TfrmImp::txtImpFileChange() {
    lstUser->clear();
    lstTable->clear();
}

void TfrmImp::btnImpFileClick() {
    QFileDialog dialog(this, QStringLiteral("インポートするファイルの選択"));
    dialog.setObjectName(QStringLiteral("dlgOpen"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(
        {QStringLiteral("エクスポートファイル(*.DMP)"), QStringLiteral("すべてのファイル(*.*)")});
    const QFileInfo info(txtImpFile->text());
    if (!txtImpFile->text().isEmpty()) {
        dialog.setDirectory(info.absolutePath());
        dialog.selectFile(info.fileName());
    }
    if (platform::execModal(&dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    txtImpFile->setText(dialog.selectedFiles().first());
    txtImpFileChange();
}

void TfrmImp::lstUserClick() {
    QListWidgetItem* item = lstUser->currentItem();
    if (!item)
        return;
    txtFromUser->setText(MappingFromUser(item->text()));
    cmbToUser->setCurrentIndex(cmbToUser->findText(MappingToUser(item->text()), Qt::MatchFixedString));
}

void TfrmImp::PutMapping(bool addWhenMissing) {
    const QString from = txtFromUser->text().trimmed();
    const QString to = cmbToUser->currentText().trimmed();
    const QString entry = MappingEntry(txtFromUser->text(), to.isEmpty() ? from : to);
    for (int i = 0; i < lstUser->count(); ++i)
        if (MappingFromUser(lstUser->item(i)->text()) == from) {
            lstUser->item(i)->setText(entry);
            lstUser->sortItems();
            return;
        }
    if (addWhenMissing)
        lstUser->addItem(entry);
}

void TfrmImp::btnAddUserClick() {
    if (txtFromUser->text().trimmed().isEmpty()) {
        ShowMessageBox(QStringLiteral("ユーザー名を指定して下さい。"), mb::OK | mb::ICONWARNING);
        txtFromUser->setFocus();
        return;
    }
    PutMapping(true);
}

void TfrmImp::cmbToUserChange() {
    PutMapping(false);
}

void TfrmImp::btnDelUserClick() {
    qDeleteAll(lstUser->selectedItems());
}

void TfrmImp::btnAddTableClick() {
    const QString text = txtFromTable->toPlainText().trimmed();
    if (text.isEmpty()) {
        ShowMessageBox(QStringLiteral("テーブル名を指定して下さい。"), mb::OK | mb::ICONWARNING);
        txtFromTable->setFocus();
        return;
    }
    for (int i = 0; i < lstTable->count(); ++i)
        if (lstTable->item(i)->text().trimmed() == text)
            return;
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    lstTable->addItems(txtFromTable->toPlainText().split(breaks));
}

void TfrmImp::btnDelTableClick() {
    qDeleteAll(lstTable->selectedItems());
}

void TfrmImp::btnIndexFileClick() {
    const QString name =
        ChooseSaveFile(this, QStringLiteral("表/索引情報の設定"),
                       {QStringLiteral("SQLファイル(*.sql)"), QStringLiteral("すべてのファイル(*.*)")},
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
        throw platform::Exception(QStringLiteral("%1 を開けません。\n%2").arg(name, file.errorString()));
    platform::WaitCursor wait;
    TqzMainServices* main = qzMain();
    if (main)
        main->SetStatusText(QStringLiteral(" [ESC]キーを押すと処理を中断"));
    const auto done = qScopeGuard([&] {
        if (main)
            main->SetDefMessage();
        FImpBack = name;
    });
    ScanExportFile(file, name, m_scan, [] { return IsEscapePressed(); });
}

bool TfrmImp::Check() {
    const int mode = rdoMode->ItemIndex();
    if (mode < 0)
        return Fail(QStringLiteral("インポート方法を選択して下さい。"), tabSelect, rdoMode);
    if (txtImpFile->text().trimmed().isEmpty())
        return Fail(QStringLiteral("入力ファイル名を入力して下さい。"), tabSelect, txtImpFile);
    if (mode != imFull && lstUser->count() == 0)
        return Fail(QStringLiteral("対象ユーザーを選択して下さい。"), tabSelect, lstUser);
    if (mode == imTables && lstTable->count() == 0)
        return Fail(QStringLiteral("対象テーブルを選択して下さい。"), tabSelect, lstTable);
    return CheckLogonLogAndTool();
}

void TfrmImp::StoreOptions() {
    TImpOption& o = G_ImpOption;
    o.ImpFile = txtImpFile->text();
    o.UserID = txtUserID->text();
    o.Pass = txtPass->text();
    o.BufSize = ClassicNumber(txtBufSize->text());
    o.RecSize = ClassicNumber(txtRecSize->text());
    o.Grants = chkGrants->isChecked();
    o.Indexes = chkIndexes->isChecked();
    o.Rows = chkRows->isChecked();
    o.Constraints = chkConstraints->isChecked();
    o.IncType = rdoIncType->ItemIndex();
    o.IndexFile = txtIndexFile->text();
    o.Ignore = chkIgnore->isChecked();
    o.Commit = chkCommit->isChecked();
    o.Destroy = chkDestroy->isChecked();
    o.ImpPgm = txtPgm->text();
    o.Background = chkBackground->isChecked();
    o.LogFile = txtLogFile->text().trimmed();
    o.UserList = storedList(lstUser);
    o.TableList = storedList(lstTable);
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
    run.grants = chkGrants->isChecked();
    run.indexes = chkIndexes->isChecked();
    run.rows = chkRows->isChecked();
    run.constraints = chkConstraints->isChecked();
    run.incType = rdoIncType->ItemIndex();
    run.indexFile = txtIndexFile->text();
    run.ignore = chkIgnore->isChecked();
    run.commit = chkCommit->isChecked();
    run.destroy = chkDestroy->isChecked();
    run.userEntries = entries(lstUser);
    run.tables = entries(lstTable);
    run.useLowerName = G_Option.UseLowerName;
    return run;
}

void TfrmImp::btnExecClick() {
    if (!Check() || !Confirm())
        return;
    StoreOptions();
    RunTool(ImpParameterLines(RunValues()));
}

}  // namespace qzo::transfer
