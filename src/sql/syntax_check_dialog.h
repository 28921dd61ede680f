#pragma once
// TfrmSyntaxCheck: the result of the AI syntax check, an explanation and, when
// the service proposed one, the corrected SQL with the question whether to apply
// it. It changes nothing itself: the caller applies the proposal on OK.

#include <QDialog>

class QLabel;
class QPushButton;
namespace qzo::controls {
class TqzMemo;
}

namespace qzo::sql {

class TfrmSyntaxCheck : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSyntaxCheck(QWidget* owner);

    // Shows the dialog modally: 1 (OK) for btnOk, 2 (Cancel) for btnCancel or closing.
    static int ShowWindow(QWidget* owner, const QString& description, const QString& sql);

    // Fills the texts; an empty proposal turns the dialog into a plain message.
    void SetContent(const QString& description, const QString& sql);

    QWidget* pnlTop = nullptr;
    QWidget* pnlDescription = nullptr;
    controls::TqzMemo* txtDescription = nullptr;
    QLabel* lblSQL = nullptr;
    QWidget* pnlSQL = nullptr;
    controls::TqzMemo* txtSQL = nullptr;
    QWidget* pnlButton = nullptr;
    QWidget* pnlButtons = nullptr;
    QLabel* lblConfirm = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
};

}  // namespace qzo::sql
