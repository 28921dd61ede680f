#include "tools/migration/option_migration.h"

#include "app/base_form.h"
#include "app/catalog.h"
#include "app/help_topics.h"
#include "app/message_boxes.h"
#include "app/option_store.h"
#include "app/services.h"
#include "platform/application.h"
#include "platform/atomic_file.h"
#include "platform/dialogs.h"
#include "platform/registry.h"
#include "platform/regular_file.h"
#include "platform/wait_cursor.h"
#include "tools/document_dialog.h"
#include "tools/migration/settings_transfer.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace qzo::app;

namespace qzo::tools {

namespace mb = platform::mb;

namespace {

QString FileFilter() {
    return QCoreApplication::translate("qzo::tools::TfrmOptionMigration", "QZ設定ファイル(*.qzdat)");
}
const QString kExt = QStringLiteral(".qzdat");

[[noreturn]] void readFailed() {
    ShowMessageBox(
        QCoreApplication::translate("qzo::tools::TfrmOptionMigration", "ファイルの読み取りに失敗しました。"),
        mb::OK | mb::ICONERROR);
    platform::Abort();
}

}  // namespace

void TfrmOptionMigration::ShowWindow() {
    TfrmOptionMigration window(qzMain() ? qzMain()->MainWidget() : nullptr);
    window.ListInstalledVersions();
    platform::execModal(&window);
}

TfrmOptionMigration::TfrmOptionMigration(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("frmOptionMigration"));
    setWindowTitle(tr("設定移行"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    pagOption = new QTabWidget(this);
    pagOption->setObjectName(QStringLiteral("pagOption"));
    layout->addWidget(pagOption, 1);

    tabOutput = new QWidget(pagOption);
    tabOutput->setObjectName(QStringLiteral("tabOutput"));
    auto* output = new QVBoxLayout(tabOutput);
    output->addWidget(new QLabel(tr("設定値情報を出力します。"), tabOutput));
    auto* versions = new QGroupBox(tr("対象バージョン一覧"), tabOutput);
    auto* versionsLayout = new QVBoxLayout(versions);
    lstInstalledQz = new QListWidget(versions);
    lstInstalledQz->setObjectName(QStringLiteral("lstInstalledQz"));
    versionsLayout->addWidget(lstInstalledQz);
    output->addWidget(versions, 1);
    pagOption->addTab(tabOutput, tr("設定出力"));

    tabInput = new QWidget(pagOption);
    tabInput->setObjectName(QStringLiteral("tabInput"));
    auto* input = new QVBoxLayout(tabInput);
    input->addWidget(new QLabel(tr("設定値ファイルを取り込みます。"), tabInput));
    chkContainsPath = new QCheckBox(tr("パス・フォルダの情報を含める"), tabInput);
    chkContainsPath->setObjectName(QStringLiteral("chkContainsPath"));
    chkContainsFont = new QCheckBox(tr("フォント情報を含める"), tabInput);
    chkContainsFont->setObjectName(QStringLiteral("chkContainsFont"));
    chkContainsFont->setToolTip(tr("フォント情報を含めて取込を行います。取込先の環境にフォントファイル"
                                   "がない場合にエラーとなる可能性がございます。"));
    input->addWidget(chkContainsPath);
    input->addWidget(chkContainsFont);
    auto* file = new QGroupBox(tr("取込設定ファイルを選択"), tabInput);
    auto* fileLayout = new QHBoxLayout(file);
    txtInputFile = new QLineEdit(file);
    txtInputFile->setObjectName(QStringLiteral("txtInputFile"));
    btnOpenFolder = new QToolButton(file);
    btnOpenFolder->setObjectName(QStringLiteral("btnOpenFolder"));
    btnOpenFolder->setText(QStringLiteral("..."));
    fileLayout->addWidget(txtInputFile, 1);
    fileLayout->addWidget(btnOpenFolder);
    input->addWidget(file);
    input->addStretch(1);
    pagOption->addTab(tabInput, tr("設定取込"));

    auto* buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    btnHelp = new QPushButton(tr("ヘルプ"), this);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    btnExecute = new QPushButton(this);
    btnExecute->setObjectName(QStringLiteral("btnExecute"));
    btnExit = new QPushButton(tr("終了"), this);
    btnExit->setObjectName(QStringLiteral("btnExit"));
    buttons->addWidget(btnHelp);
    buttons->addStretch(1);
    buttons->addWidget(btnExecute);
    buttons->addWidget(btnExit);
    actExec = new QAction(this);
    actExec->setObjectName(QStringLiteral("actExec"));
    connect(actExec, &QAction::triggered, this, [this] {
        RunShowingErrors([this] {
            if (pagOption->currentWidget() == tabOutput)
                ExportSettings();
            else
                ImportSettings();
        });
    });
    connect(btnExecute, &QPushButton::clicked, actExec, &QAction::trigger);
    connect(actExec, &QAction::changed, this, [this] {
        btnExecute->setEnabled(actExec->isEnabled());
        btnExecute->setText(actExec->text());
    });
    connect(btnExit, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnHelp, &QPushButton::clicked, this, [] {
        RunShowingErrors([] { app::catalog().Get<app::SvcShowHelp>()(app::help_topic::kOptions); });
    });
    connect(btnOpenFolder, &QToolButton::clicked, this,
            [this] { RunShowingErrors([this] { btnOpenFolderClick(); }); });
    connect(pagOption, &QTabWidget::currentChanged, this, [this] { updateExec(); });
    connect(lstInstalledQz, &QListWidget::currentRowChanged, this, [this] { updateExec(); });
    connect(txtInputFile, &QLineEdit::textChanged, this, [this] { updateExec(); });
    pagOption->setCurrentWidget(tabOutput);
    updateExec();
}

void TfrmOptionMigration::updateExec() {
    const bool exporting = pagOption->currentWidget() == tabOutput;
    actExec->setText(exporting ? tr("出力") : tr("取込"));
    actExec->setEnabled(exporting ? lstInstalledQz->currentRow() >= 0 : !txtInputFile->text().isEmpty());
}

void TfrmOptionMigration::ListInstalledVersions() {
    lstInstalledQz->clear();
    const platform::RegistryStore& store = platform::RegistryStore::instance();
    lstInstalledQz->addItems(InstalledReleases(
        [&](const QString& path) { return store.keyExists(platform::RegRoot::CurrentUser, path); }));
    updateExec();
}

void TfrmOptionMigration::ExportSettings() {
    if (!lstInstalledQz->currentItem())
        return;
    const QString entry = lstInstalledQz->currentItem()->text();
    QStringList exported;
    if (!ExportRegText(platform::RegistryStore::instance(), ReleaseKeyPath(ReleaseOfEntry(entry)),
                       &exported)) {
        ShowMessageBox(tr("選択されたバージョンの設定が見つかりません。"), mb::OK | mb::ICONWARNING);
        return;
    }
    QString path = platform::AskSaveFile(this, tr("名前を付けて保存"), QString(), {FileFilter()},
                                         entry + kExt, QStringLiteral("dlgSave"));
    if (path.isEmpty())
        return;
    if (!path.endsWith(kExt)) {
        path += kExt;
        // The dialog asked about the name as typed; the file of the completed
        // name was not asked about and may hold another export.
        if (!ConfirmReplaceFile(path))
            return;
    }
    const platform::AtomicWriteResult written =
        platform::writeFileAtomically(path, QzDatBytes(FilterRegExport(exported)));
    if (!written.ok)
        throw platform::Exception(written.error);
    ShowMessageBox(tr("出力が完了しました。"), mb::OK | mb::ICONINFORMATION);
}

void TfrmOptionMigration::ImportSettings() {
    // The path is typed or chosen, and may name anything: a named pipe would
    // hold the program waiting for a writer, a huge file fill its memory. The
    // file it leads to (a link is followed, as the open dialog follows it) is
    // read only when it is a regular file of a document's size.
    const QString target = QFileInfo(txtInputFile->text()).canonicalFilePath();
    if (target.isEmpty())
        readFailed();
    const platform::RegularFileContent content = platform::readRegularFile(target);
    if (!content.ok)
        readFailed();
    QStringList encoded, decoded, lines;
    if (!QzDatLines(content.bytes, &encoded) || encoded.isEmpty())
        readFailed();
    for (const QString& line : encoded)
        decoded << DecodeLine(line);
    QList<TRegImportItem> items;
    int badLine = 0;
    // Everything is checked before anything is set: a file is taken whole or not at all.
    if (!FilterImportLines(decoded, chkContainsPath->isChecked(), chkContainsFont->isChecked(), &lines) ||
        !ParseRegText(lines, &items, &badLine))
        readFailed();

    const int answer =
        chkContainsPath->isChecked() || chkContainsFont->isChecked()
            ? ShowMessageBox(tr("現行の端末に存在しないフォルダやフォントの情報が含まれている場合、\r\n"
                                "エラーや意図しないフォルダにファイルが出力されることがあります。\r\n"
                                "取込を行いますか?"),
                             mb::YESNO | mb::ICONWARNING)
            : ShowMessageBox(tr("設定を取り込みますか?"), mb::YESNO | mb::ICONQUESTION);
    if (answer != mb::IDYES)
        return;
    QString error;
    platform::WaitCursor wait;
    if (!ApplyRegImport(platform::RegistryStore::instance(), items, &error)) {
        ShowMessageBox(tr("設定を取り込めませんでした。\r\n%1").arg(error), mb::OK | mb::ICONERROR);
        return;
    }
    // Only an import that went in is taken into the options: the options held
    // now (the output folders, the last choices of the tool windows) are kept
    // at exit, and a reload after No or a failure would put the older stored
    // ones in their place.
    ShowMessageBox(tr("設定を取り込みました。"), mb::OK | mb::ICONINFORMATION);
    LoadOptions();
}

void TfrmOptionMigration::btnOpenFolderClick() {
    QFileDialog dialog(this, tr("ファイル選択"));
    dialog.setObjectName(QStringLiteral("dlgOpen"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setNameFilters({FileFilter()});
    dialog.setSizeGripEnabled(true);
    if (platform::execModal(&dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    txtInputFile->setText(dialog.selectedFiles().first());
}

}  // namespace qzo::tools
