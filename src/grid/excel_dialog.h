#pragma once
// The Excel options dialog of the result frame: file, sheet, template, start
// cell, direction, title line, re-reading and numbers as text.

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace qzo::grid {

class TfrmXlsSQL : public QDialog {
    Q_OBJECT
public:
    explicit TfrmXlsSQL(QWidget* owner);

    QLineEdit* txtSaveFile = nullptr;
    QLineEdit* txtSheet = nullptr;
    QLineEdit* txtFormFile = nullptr;
    QPushButton* btnSaveFile = nullptr;
    QPushButton* btnFormFile = nullptr;
    QComboBox* cmbColumn = nullptr;
    QLineEdit* txtRow = nullptr;
    QButtonGroup* rdoExcel = nullptr;
    QCheckBox* chkExcelHeader = nullptr;
    QCheckBox* chkRefresh = nullptr;
    QCheckBox* chkExportAsString = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;

    void btnSaveFileClick();
    void btnFormFileClick();
    void btnOkClick();
};

}  // namespace qzo::grid
