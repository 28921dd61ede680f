#include "transfer/classic_window.h"

#include "app/startup.h"
#include "controls/input_controls.h"
#include "controls/memo.h"
#include "platform/dialogs.h"
#include "transfer/classic_params.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>

using namespace qzo::app;

namespace qzo::transfer {

using controls::TqzNumEdit;

QString ChooseSaveFile(QWidget* parent, const QString& title, const QStringList& filters,
                       const QString& extension, const QString& field) {
    const QFileInfo info(field);
    const QString chosen =
        platform::AskSaveFile(parent, title, field.isEmpty() ? QString() : info.absolutePath(), filters,
                              field.isEmpty() ? QString() : info.fileName(), QStringLiteral("dlgSave"));
    if (chosen.isEmpty())
        return QString();
    return SaveDialogName(chosen, extension);
}

QString MissingFolderMessage(const QString& folder) {
    return QCoreApplication::translate("qzo::transfer", "フォルダ %1 が見つかりません。").arg(folder);
}

TfrmClassicRun::TfrmClassicRun(TTransferTool tool, TqzDBForm* connection) : TfrmToolRun(tool, connection) {
    chkBackground->setText(tr("バッググラウンド実行"));
    chkLog->setText(tr("ログ出力"));
    chkLog->setChecked(true);
    connect(chkLog, &QCheckBox::clicked, this, [this] { chkLogClick(); });
    connect(pagMain, &QTabWidget::currentChanged, this, [this] { LogPageShown(); });
}

TfrmClassicRun::~TfrmClassicRun() = default;

QGridLayout* TfrmClassicRun::BeginClassicPage(int designWidth, int designHeight) {
    QGridLayout* grid = BeginOptionPage(designWidth, designHeight);
    for (QWidget* unused : std::initializer_list<QWidget*>{lblOption, txtOption, btnHelp})
        unused->hide();
    auto* sizes = new QWidget(tabOption);
    auto* row = new QHBoxLayout(sizes);
    row->setContentsMargins(0, 0, 0, 0);
    txtBufSize = new TqzNumEdit(sizes);
    txtBufSize->setObjectName(QStringLiteral("txtBufSize"));
    txtRecSize = new TqzNumEdit(sizes);
    txtRecSize->setObjectName(QStringLiteral("txtRecSize"));
    row->addWidget(new QLabel(tr("バッファ長(バイト)"), sizes));
    row->addWidget(txtBufSize);
    row->addWidget(new QLabel(tr("レコード長(バイト)"), sizes));
    row->addWidget(txtRecSize);
    grid->addWidget(sizes, 2, 0, 1, 4);
    return grid;
}

void TfrmClassicRun::FinishClassicPage(QGridLayout* grid, int row) {
    grid->addWidget(MakeLogonPanel(), row, 0, 1, 2);
    grid->addWidget(chkBackground, row, 2, 1, 2);
    auto* logRow = new QHBoxLayout;
    logRow->addWidget(chkLog);
    logRow->addWidget(txtLogFile, 1);
    btnLogFile = NamedButton(tabOption, "btnLogFile", QStringLiteral("..."));
    connect(btnLogFile, &QPushButton::clicked, this, [this] { btnLogFileClick(); });
    logRow->addWidget(btnLogFile);
    grid->addLayout(logRow, row + 1, 0, 1, 4);
    grid->setRowStretch(row + 2, 1);
    sbxOption->setWidget(tabOption);
}

void TfrmClassicRun::LoadSizes(int bufSize, int recSize) {
    txtBufSize->setText(bufSize ? QString::number(bufSize) : QString());
    txtRecSize->setText(recSize ? QString::number(recSize) : QString());
}

void TfrmClassicRun::chkLogClick() {
    const bool on = chkLog->isChecked();
    if (!on)
        txtLogFile->clear();
    txtLogFile->setEnabled(on);
    if (btnLogFile)
        btnLogFile->setEnabled(on);
}

void TfrmClassicRun::btnLogFileClick() {
    const QString name =
        ChooseSaveFile(this, tr("ログ出力の設定"), {tr("ログファイル(*.LOG)"), tr("すべてのファイル(*.*)")},
                       QStringLiteral(".LOG"), txtLogFile->text());
    if (!name.isEmpty())
        txtLogFile->setText(name);
}

bool TfrmClassicRun::CheckLogonLogAndTool() {
    if (!CheckUser() || !CheckLogFile())
        return false;
    if (const QString folder = MissingFolder(txtLogFile->text(), G_sDocDir);
        chkLog->isChecked() && !folder.isEmpty())
        return Fail(MissingFolderMessage(folder), sbxOption, txtLogFile);
    return CheckTool();
}

}  // namespace qzo::transfer
