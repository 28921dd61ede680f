#pragma once
// The dialog a logon opens when the server says the password has expired
// (ORA-28001): the new password typed twice in masked fields; OK only while both
// are equal and not empty. The logon then changes the password as it logs on.

#include <QDialog>
#include <QString>

#include <optional>

class QLineEdit;
class QPushButton;

namespace qzo::connection {

class TfrmNewPassword : public QDialog {
    Q_OBJECT
public:
    // user: the account the password is for, shown in the dialog.
    explicit TfrmNewPassword(const QString& user, QWidget* owner = nullptr);

    // Asks for the new password of user; nullopt when the user cancels.
    static std::optional<QString> Ask(const QString& user, QWidget* owner = nullptr);

    QString NewPassword() const;

private:
    void updateOk();

    QLineEdit* txtNewPassword = nullptr;
    QLineEdit* txtConfirmPassword = nullptr;
    QPushButton* btnOk = nullptr;
};

}  // namespace qzo::connection
