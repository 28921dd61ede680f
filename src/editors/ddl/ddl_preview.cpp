#include "editors/ddl/ddl_preview.h"

#include "app/base_form.h"
#include "app/message_boxes.h"
#include "app/options.h"
#include "app/qz_registry.h"
#include "app/system_info.h"
#include "app/text_services.h"
#include "app/tool_runner.h"
#include "controls/input_controls.h"
#include "controls/memo.h"
#include "platform/dialogs.h"
#include "platform/text_file.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace qzo::app;
using namespace qzo::controls;

namespace qzo::editors {

namespace mb = qzo::platform::mb;

}  // namespace qzo::editors

namespace qzo::editors {

namespace {

const QString kPreviewKey = kQzRegKey + QStringLiteral("\\GUI\\SQLPREVIEW");
const QString kDefragName = QStringLiteral("インデックスの断片化解消");

}  // namespace

QString DDLPreviewCaption(const QString& schema, const QString& objName) {
    // The defragmentation run is named by its Japanese text, which stays its key.
    if (objName == kDefragName)
        return QCoreApplication::translate("qzo::editors::TfrmDDLPreview", "インデックスの断片化解消を実行");
    if (!schema.isEmpty())
        return QCoreApplication::translate("qzo::editors::TfrmDDLPreview", "%1.%2 のコンパイル")
            .arg(schema, objName);
    return QCoreApplication::translate("qzo::editors::TfrmDDLPreview", "%1 のコンパイル").arg(objName);
}

TfrmDDLPreview::TfrmDDLPreview(const QString& schema, const QString& objName, QWidget* parent)
    : QDialog(parent), FSchema(schema), FObjName(objName) {
    setObjectName(QStringLiteral("frmDDLPreview"));
    setProperty("HelpContext", 50800);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setWindowTitle(DDLPreviewCaption(schema, objName));
    if (objName == kDefragName)
        FObjName = QStringLiteral("script");

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    txtLog = new TqzMemo(this);
    txtLog->setObjectName(QStringLiteral("txtLog"));
    layout->addWidget(txtLog, 1);

    auto* pnlBottom = new QWidget(this);
    pnlBottom->setObjectName(QStringLiteral("pnlBottom"));
    auto* bottom = new QHBoxLayout(pnlBottom);
    bottom->setContentsMargins(0, 4, 0, 0);
    chkModifySource = new qzo::controls::TqzCheckBox(tr("ソースを変更可能にする"), pnlBottom);
    chkModifySource->setObjectName(QStringLiteral("chkModifySource"));
    chkModifySource->hide();  // the text stays read-only
    bottom->addWidget(chkModifySource);
    btnSave = new QPushButton(tr("&SQL出力"), pnlBottom);
    btnSave->setObjectName(QStringLiteral("btnSave"));
    bottom->addWidget(btnSave);
    bottom->addStretch(1);
    auto* pnlButtons = new QWidget(pnlBottom);
    pnlButtons->setObjectName(QStringLiteral("pnlButtons"));
    auto* buttons = new QHBoxLayout(pnlButtons);
    buttons->setContentsMargins(0, 0, 0, 0);
    btnOK = new QPushButton(tr("開始(&E)"), pnlButtons);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(tr("キャンセル"), pnlButtons);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    bottom->addWidget(pnlButtons);
    layout->addWidget(pnlBottom);
    connect(btnOK, &QPushButton::clicked, this, &TfrmDDLPreview::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmDDLPreview::btnCancelClick);
    connect(btnSave, &QPushButton::clicked, this, &TfrmDDLPreview::btnSaveClick);

    ApplyControlOptions(txtLog);
    txtLog->SetReadOnly(true);
    resize(FitDialogSize(this, QSize(592, 366)));
    if (TqzMainServices* main = qzMain()) {
        setWindowIcon(main->Image(10));
        if (QWidget* w = main->MainWidget())
            move(w->geometry().center() - rect().center());
    }
}

QString TfrmDDLPreview::DefaultFileName() const {
    if (!FSchema.isEmpty())
        return FSchema + QStringLiteral(".") + FObjName + QStringLiteral(".sql");
    return FObjName + QStringLiteral(".sql");
}

bool TfrmDDLPreview::ShowWindow(const qzo::app::TDDLScript& sql, const QString& schema,
                                const QString& objName) {
    if (!G_Option.ShowDDL)
        return true;
    TqzMainServices* main = qzMain();
    TfrmDDLPreview dialog(schema, objName, main ? main->MainWidget() : nullptr);
    dialog.LoadLayout();
    dialog.txtLog->setText(sql.ShownLines().join(QLatin1Char('\n')));
    const bool ok = qzo::platform::execModal(&dialog) == QDialog::Accepted;
    dialog.SaveLayout();
    return ok;
}

void TfrmDDLPreview::btnOKClick() {
    accept();
}

void TfrmDDLPreview::btnCancelClick() {
    reject();
}

void TfrmDDLPreview::btnSaveClick() {
    const QString chosen = qzo::platform::AskSaveFile(this, tr("名前を付けて保存"), QString(),
                                                      {tr("SQLファイル(*.sql)"), tr("すべてのファイル(*.*)")},
                                                      DefaultFileName(), QStringLiteral("dlgSave"));
    const QString path = CompletedSaveName(chosen, QStringLiteral(".sql"));
    if (path.isEmpty())
        return;
    const auto result = qzo::platform::writeTextFile(path, txtLog->text(), GetFileEncoding());
    if (!result.ok) {
        QString text =
            tr("ファイルを書き込めませんでした。") + QStringLiteral("\r\n") + path + QStringLiteral("\r\n");
        text += result.unencodable.isEmpty()
                    ? result.error
                    : tr("文字コードで表せない文字があります: %1").arg(result.unencodable);
        ShowMessageBox(text, mb::ICONERROR | mb::OK);
        return;
    }
    ShowMessageBox(tr("SQL文の保存が完了しました。"), mb::ICONINFORMATION | mb::OK);
}

void TfrmDDLPreview::LoadLayout() {
    LoadDialogBounds(this, kPreviewKey);
}

void TfrmDDLPreview::SaveLayout() {
    SaveDialogBounds(this, kPreviewKey);
}

}  // namespace qzo::editors
