#pragma once
// The dialog "REDOログファイル追加" of the log-file page: adds a redo log group
// (on a managed Amazon RDS connection through RDSADMIN, by its size alone) or a
// member of a group, running the statement at once on the owner's connection.

#include "admin/redo_log_sql.h"

#include <QDialog>

class QPushButton;
namespace qzo::app {
class TqzDBForm;
}

namespace qzo::controls {
class TqzCheckBox;
class TqzComboBox;
class TqzNumEdit;
class TqzStrEdit;
}  // namespace qzo::controls

namespace qzo::admin {

class TfrmRedoLog : public QDialog {
    Q_OBJECT
public:
    // Add-group mode; true when the statement ran.
    static bool ShowWindow(app::TqzDBForm* owner);
    // Add-member mode for a group; true when the statement ran.
    static bool ShowWindow(app::TqzDBForm* owner, qint64 group);

    TfrmRedoLog(app::TqzDBForm* owner, TRedoLogMode mode, QWidget* parent = nullptr);

    // Checks the values (a refusal keeps the dialog open with them), runs the
    // statement and closes with OK; a failing statement is reported and the
    // dialog stays open.
    void btnOkClick();
    TRedoLogInput Input() const;

    qzo::controls::TqzNumEdit* txtGroup = nullptr;
    qzo::controls::TqzNumEdit* txtThread = nullptr;
    qzo::controls::TqzStrEdit* txtFileName = nullptr;
    qzo::controls::TqzNumEdit* txtSize = nullptr;
    qzo::controls::TqzComboBox* cmbSize = nullptr;
    qzo::controls::TqzCheckBox* chkReuse = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    static bool Run(TfrmRedoLog& dialog);

    app::TqzDBForm* m_owner;
    TRedoLogMode m_mode;
};

}  // namespace qzo::admin
