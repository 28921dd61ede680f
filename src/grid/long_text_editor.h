#pragma once
// The long text editor: a modal dialog that edits one text value too long or too
// multi-line for a grid cell. The caller's text changes only on OK.

#include <QDialog>

class QPushButton;
namespace qzo::controls {
class TqzMemo;
}

namespace qzo::grid {

class TfrmMemo : public QDialog {
    Q_OBJECT
public:
    // Shown in the next ShowWindow when set; the caller sets and resets them.
    static bool G_bShowIdentity;
    static bool G_bShowJsonShaping;

    // 1 (OK: text replaced by the editor's) or 2 (cancel: text untouched).
    static int ShowWindow(QString& AComment, bool i_bReadOnly);

    explicit TfrmMemo(QWidget* parent = nullptr);

    controls::TqzMemo* txtComment = nullptr;
    QPushButton* btnIdentity = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnJsonShaping = nullptr;

    void btnIdentityClick();
    void btnJsonShapingClick();

protected:
    void showEvent(QShowEvent* e) override;
};

}  // namespace qzo::grid
