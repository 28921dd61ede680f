#pragma once
// The join dialog: edits one join line of the builder (its two columns, the
// comparison and the side that keeps all rows) or deletes it.

#include "sql/builder/sql_designer.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;

namespace qzo::sql {

class TfrmSQLBldConnect : public QDialog {
    Q_OBJECT
public:
    TfrmSQLBldConnect(TqzSQLDesigner* designer, TqzSQLBuildConnect* connect, QWidget* owner);

    // True after OK or delete (the join may then be gone), false on cancel.
    static bool ShowWindow(TqzSQLDesigner* designer, TqzSQLBuildConnect* connect, QWidget* owner = nullptr);

    QGroupBox* grpTable1;
    QComboBox* cmbColumn1;
    QCheckBox* chkLeftFull;
    QGroupBox* rdoConnectType;
    QButtonGroup* connectTypes;
    QGroupBox* grpTable2;
    QComboBox* cmbColumn2;
    QCheckBox* chkRightFull;
    QPushButton* btnOk;
    QPushButton* btnDelete;
    QPushButton* btnCancel;
    QPushButton* btnHelp;

    static constexpr int kHelpContext = 51100;

private:
    void fill();
    void apply();
    void btnOkClick();
    void btnDeleteClick();

    TqzSQLDesigner* m_designer;
    TqzSQLBuildConnect* FConnect;
};

}  // namespace qzo::sql
