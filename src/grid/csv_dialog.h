#pragma once
// The CSV options dialog of the result frame: file, encoding, line break, quoting,
// title line and re-reading; its choices go into the general options on OK.

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qzo::grid {

class TfrmCSVSQL : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCSVSQL(QWidget* owner);

    QLineEdit* txtSaveFile = nullptr;
    QPushButton* btnSaveFile = nullptr;
    QComboBox* cmbEncoding = nullptr;
    QComboBox* cmbLineBreak = nullptr;
    QCheckBox* chkCSVHeader = nullptr;
    QButtonGroup* rdoQuotation = nullptr;
    QCheckBox* chkRefresh = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;

    void btnSaveFileClick();
    void btnOkClick();
};

}  // namespace qzo::grid
