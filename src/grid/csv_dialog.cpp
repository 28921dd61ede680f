#include "grid/csv_dialog.h"

#include "app/message_boxes.h"
#include "app/options.h"
#include "platform/dialogs.h"
#include "platform/text_file.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace qzo::app;

namespace qzo::grid {

namespace mb = platform::mb;

TfrmCSVSQL::TfrmCSVSQL(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("frmCSVSQL"));
    setWindowTitle(tr("CSV出力"));
    auto* layout = new QVBoxLayout(this);
    auto named = [](QWidget* w, const char* name) {
        w->setObjectName(QLatin1String(name));
        return w;
    };
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(named(new QLabel(tr("保存ファイル名")), "lblSaveFile"));
    txtSaveFile = new QLineEdit(G_Option.CSVDir);
    fileRow->addWidget(named(txtSaveFile, "txtSaveFile"));
    btnSaveFile = new QPushButton(QStringLiteral("..."));
    fileRow->addWidget(named(btnSaveFile, "btnSaveFile"));
    layout->addLayout(fileRow);

    auto* grp1 = new QGroupBox(tr("ファイル形式"));
    named(grp1, "grp1");
    auto* g = new QGridLayout(grp1);
    g->addWidget(named(new QLabel(tr("文字コード")), "lblEncoding"), 0, 0);
    cmbEncoding = new QComboBox;
    cmbEncoding->addItems({QStringLiteral("SHIFT-JIS"), QStringLiteral("UTF-7"), QStringLiteral("UTF-8"),
                           QStringLiteral("UTF-16 (LE)"), QStringLiteral("UTF-16 (BE)")});
    cmbEncoding->setCurrentIndex(int(platform::textEncodingFromOption(G_Option.Encoding)));
    g->addWidget(named(cmbEncoding, "cmbEncoding"), 0, 1);
    g->addWidget(named(new QLabel(tr("改行コード")), "lblBreakLine"), 1, 0);
    cmbLineBreak = new QComboBox;
    cmbLineBreak->addItems({QStringLiteral("CR+LF (Windows)"), QStringLiteral("LF (UNIX)")});
    cmbLineBreak->setCurrentIndex(G_Option.CSVLineBreak == 1 ? 1 : 0);
    g->addWidget(named(cmbLineBreak, "cmbLineBreak"), 1, 1);
    layout->addWidget(grp1);

    chkCSVHeader = new QCheckBox(tr("列タイトルを出力する"));
    chkCSVHeader->setChecked(G_Option.CSVHeader);
    layout->addWidget(named(chkCSVHeader, "chkCSVHeader"));

    auto* quoteBox = new QGroupBox(tr("二重引用符 (\") で値を囲う条件"));
    named(quoteBox, "rdoQuotation");
    auto* q = new QHBoxLayout(quoteBox);
    rdoQuotation = new QButtonGroup(this);
    const QStringList items = {tr("すべて囲う"), tr("文字列型のみ囲う"), tr("必要なときのみ囲う")};
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i]);
        b->setObjectName(QStringLiteral("rdoQuotation%1").arg(i));
        rdoQuotation->addButton(b, i);
        q->addWidget(b);
    }
    const int quoting = G_Option.CSVQuotation >= 0 && G_Option.CSVQuotation <= 2 ? G_Option.CSVQuotation : 0;
    rdoQuotation->button(quoting)->setChecked(true);
    layout->addWidget(quoteBox);

    chkRefresh = new QCheckBox(tr("最新のデータを読み直してから出力する"));
    chkRefresh->setChecked(G_Option.CSVRefresh);
    layout->addWidget(named(chkRefresh, "chkRefresh"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnOk = new QPushButton(tr("開始"));
    btnCancel = new QPushButton(tr("キャンセル"));
    buttons->addWidget(named(btnOk, "btnOk"));
    buttons->addWidget(named(btnCancel, "btnCancel"));
    layout->addLayout(buttons);
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnSaveFile, &QPushButton::clicked, this, [this] { btnSaveFileClick(); });
}

void TfrmCSVSQL::btnSaveFileClick() {
    QString text = txtSaveFile->text();
    if (text.endsWith(u'\\') || text.endsWith(u'/'))
        text.chop(1);
    const QFileInfo info(text);
    QString name = platform::AskSaveFile(this, tr("名前を付けて保存"), info.path(),
                                         {tr("CSVファイル(*.csv)"), tr("すべてのファイル(*.*)")},
                                         info.fileName(), QStringLiteral("dlgSave"));
    if (name.isEmpty())
        return;
    if (QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".csv");
    txtSaveFile->setText(name);
}

void TfrmCSVSQL::btnOkClick() {
    const QString path = txtSaveFile->text();
    const QFileInfo info(path);
    if (info.completeBaseName().trimmed().isEmpty() || info.fileName().startsWith(u'.')) {
        ShowMessageBox(tr("ファイル名を入力して下さい。"), mb::OK | mb::ICONERROR);
        txtSaveFile->setFocus();
        return;
    }
    if (!info.absoluteDir().exists()) {
        ShowMessageBox(tr("指定されたフォルダは存在しないか、無効です。"), mb::OK | mb::ICONERROR);
        txtSaveFile->setFocus();
        return;
    }
    if (!ConfirmReplaceFile(path))
        return;
    G_Option.CSVHeader = chkCSVHeader->isChecked();
    G_Option.CSVRefresh = chkRefresh->isChecked();
    G_Option.CSVQuotation = rdoQuotation->checkedId();
    G_Option.CSVLineBreak = cmbLineBreak->currentIndex();
    G_Option.Encoding = cmbEncoding->currentIndex();
    G_Option.CSVDir = info.absolutePath() + u'/';
    accept();
}

}  // namespace qzo::grid
