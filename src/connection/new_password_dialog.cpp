#include "connection/new_password_dialog.h"

#include "platform/dialogs.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qzo::connection {

TfrmNewPassword::TfrmNewPassword(const QString& user, QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("frmNewPassword"));
    setWindowTitle(tr("パスワードの変更"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* message = new QLabel(
        tr("%1 のパスワードの有効期限が切れています。新しいパスワードを入力して下さい。").arg(user), this);
    message->setObjectName(QStringLiteral("lblMessage"));
    message->setWordWrap(true);
    message->setTextFormat(Qt::PlainText);
    layout->addWidget(message);

    auto* form = new QFormLayout;
    const auto makeEdit = [this](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setEchoMode(QLineEdit::Password);
        e->setMaxLength(255);
        connect(e, &QLineEdit::textChanged, this, [this] { updateOk(); });
        return e;
    };
    txtNewPassword = makeEdit("txtNewPassword");
    txtConfirmPassword = makeEdit("txtConfirmPassword");
    form->addRow(tr("新しいパスワード"), txtNewPassword);
    form->addRow(tr("新しいパスワード（確認）"), txtConfirmPassword);
    layout->addLayout(form);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnOk = new QPushButton(tr("OK"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    auto* btnCancel = new QPushButton(tr("キャンセル"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    updateOk();
    txtNewPassword->setFocus();
}

// Trimmed, as the logon dialog trims the password it hands on: the next logon
// with the new password sends what was set.
QString TfrmNewPassword::NewPassword() const {
    return txtNewPassword->text().trimmed();
}

void TfrmNewPassword::updateOk() {
    btnOk->setEnabled(!NewPassword().isEmpty() && NewPassword() == txtConfirmPassword->text().trimmed());
}

std::optional<QString> TfrmNewPassword::Ask(const QString& user, QWidget* owner) {
    TfrmNewPassword dialog(user, owner);
    if (platform::execModal(&dialog) != QDialog::Accepted || dialog.NewPassword().isEmpty())
        return std::nullopt;
    return dialog.NewPassword();
}

}  // namespace qzo::connection
