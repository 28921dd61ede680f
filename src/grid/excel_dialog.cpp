#include "grid/excel_dialog.h"

#include "app/message_boxes.h"
#include "app/options.h"
#include "grid/result_export.h"
#include "platform/dialogs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace qzo::app;

namespace qzo::grid {

namespace mb = platform::mb;

TfrmXlsSQL::TfrmXlsSQL(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("frmXlsSQL"));
    setWindowTitle(tr("EXCEL出力(SQL結果)"));
    auto named = [](auto* w, const char* name) {
        w->setObjectName(QLatin1String(name));
        return w;
    };
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->addWidget(named(new QLabel(tr("保存ファイル名")), "lblSaveFile"), 0, 0);
    txtSaveFile = named(new QLineEdit, "txtSaveFile");
    grid->addWidget(txtSaveFile, 0, 1);
    btnSaveFile = named(new QPushButton(QStringLiteral("...")), "btnSaveFile");
    grid->addWidget(btnSaveFile, 0, 2);
    grid->addWidget(named(new QLabel(tr("シート名")), "lblSheet"), 1, 0);
    txtSheet = named(new QLineEdit(G_Option.ExcelSheet), "txtSheet");
    grid->addWidget(txtSheet, 1, 1);
    grid->addWidget(named(new QLabel(tr("フォームファイル")), "lblFormFile"), 2, 0);
    txtFormFile = named(new QLineEdit(G_Option.ExcelForm), "txtFormFile");
    grid->addWidget(txtFormFile, 2, 1);
    btnFormFile = named(new QPushButton(QStringLiteral("...")), "btnFormFile");
    grid->addWidget(btnFormFile, 2, 2);
    layout->addLayout(grid);

    auto* home = named(new QGroupBox(tr("開始位置")), "grpHomePosition");
    auto* h = new QHBoxLayout(home);
    h->addWidget(named(new QLabel(tr("桁")), "lblColumn"));
    cmbColumn = named(new QComboBox, "cmbColumn");
    cmbColumn->addItems(ExcelColumnLetters());
    cmbColumn->setCurrentIndex(G_Option.ExcelLeft >= 0 && G_Option.ExcelLeft < 256 ? G_Option.ExcelLeft : 0);
    h->addWidget(cmbColumn);
    h->addWidget(named(new QLabel(tr("行")), "lblRow"));
    txtRow = named(new QLineEdit(QString::number(G_Option.ExcelTop + 1)), "txtRow");
    txtRow->setValidator(new QIntValidator(0, 999999999, txtRow));
    h->addWidget(txtRow);
    layout->addWidget(home);

    auto* dir = named(new QGroupBox(tr("出力方向")), "rdoExcel");
    auto* d = new QHBoxLayout(dir);
    rdoExcel = new QButtonGroup(this);
    const QStringList items = {tr("縦方向"), tr("横方向")};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QRadioButton(items[i]);
        b->setObjectName(QStringLiteral("rdoExcel%1").arg(i));
        rdoExcel->addButton(b, i);
        d->addWidget(b);
    }
    rdoExcel->button(G_Option.ExcelMode == 1 ? 1 : 0)->setChecked(true);
    layout->addWidget(dir);

    chkExcelHeader = named(new QCheckBox(tr("列タイトルを出力する")), "chkExcelHeader");
    chkExcelHeader->setChecked(G_Option.ExcelHeader);
    chkRefresh = named(new QCheckBox(tr("最新のデータを読み直してから出力する")), "chkRefresh");
    chkRefresh->setChecked(G_Option.ExcelRefresh);
    chkExportAsString =
        named(new QCheckBox(tr("数値データを文字列として出力する（16桁以上の数値を出力する場合などに使用）")),
              "chkExportAsString");
    chkExportAsString->setChecked(G_Option.ExcelExportAsString);
    layout->addWidget(chkExcelHeader);
    layout->addWidget(chkRefresh);
    layout->addWidget(chkExportAsString);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnOk = named(new QPushButton(tr("開始")), "btnOk");
    btnCancel = named(new QPushButton(tr("キャンセル")), "btnCancel");
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnSaveFile, &QPushButton::clicked, this, [this] { btnSaveFileClick(); });
    connect(btnFormFile, &QPushButton::clicked, this, [this] { btnFormFileClick(); });
}

namespace {

QString chosenFile(QWidget* parent, QLineEdit* edit, const QString& title, bool save) {
    QString text = edit->text();
    if (text.endsWith(u'\\') || text.endsWith(u'/'))
        text.chop(1);
    const QFileInfo info(text);
    const QStringList filters{QCoreApplication::translate("qzo::grid::TfrmXlsSQL", "Excelファイル(*.xlsx)"),
                              QCoreApplication::translate("qzo::grid::TfrmXlsSQL", "すべてのファイル(*.*)")};
    if (save)
        return platform::AskSaveFile(parent, title, info.path(), filters, info.fileName(),
                                     QStringLiteral("dlgSave"));
    return qzo::platform::AskOpenFile(parent, title, info.path(), filters, info.fileName(),
                                      QStringLiteral("dlgOpen"));
}

}  // namespace

void TfrmXlsSQL::btnSaveFileClick() {
    QString name = chosenFile(this, txtSaveFile, tr("名前を付けて保存"), true);
    if (name.isEmpty())
        return;
    const QString ext = u'.' + QFileInfo(name).suffix().trimmed().toUpper();
    if (ext != QLatin1String(".XLSX"))
        name += QStringLiteral(".xlsx");
    txtSaveFile->setText(name);
}

void TfrmXlsSQL::btnFormFileClick() {
    const QString name = chosenFile(this, txtFormFile, tr("フォームファイルの選択"), false);
    if (!name.isEmpty())
        txtFormFile->setText(name);
}

void TfrmXlsSQL::btnOkClick() {
    const QString path = txtSaveFile->text();
    const QFileInfo info(path);
    if (info.completeBaseName().trimmed().isEmpty() || info.fileName().startsWith(u'.')) {
        ShowMessageBox(tr("ファイル名を入力して下さい。"), mb::OK | mb::ICONWARNING);
        txtSaveFile->setFocus();
        return;
    }
    bool ok = false;
    const int row = txtRow->text().toInt(&ok);
    if (!ok || row < 1 || row > 65536) {
        ShowMessageBox(tr("行は 1 ～ 65536 の範囲で指定して下さい。"), mb::OK | mb::ICONWARNING);
        txtRow->setFocus();
        return;
    }
    const QString form = txtFormFile->text();
    if (!form.isEmpty() && !QFileInfo::exists(form)) {
        ShowMessageBox(tr("%1 が存在しません。").arg(form), mb::OK | mb::ICONWARNING);
        txtFormFile->setFocus();
        return;
    }
    if (!ConfirmReplaceFile(path))
        return;
    G_Option.ExcelSheet = txtSheet->text();
    G_Option.ExcelForm = form;
    G_Option.ExcelMode = rdoExcel->checkedId();
    G_Option.ExcelHeader = chkExcelHeader->isChecked();
    G_Option.ExcelRefresh = chkRefresh->isChecked();
    G_Option.ExcelExportAsString = chkExportAsString->isChecked();
    G_Option.ExcelTop = row - 1;
    G_Option.ExcelLeft = cmbColumn->currentIndex();
    accept();
}

}  // namespace qzo::grid
