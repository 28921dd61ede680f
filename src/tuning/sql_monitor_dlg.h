#pragma once
// TfrmSQLMonitorDlg, "フィルタ": the filter of the real-time SQL monitor. The
// login user's entry of the user list stays ticked, so the monitor always shows
// the user's own executions.

#include "tuning/sql_monitor_sql.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace qzo::tuning {

class TfrmSQLMonitorDlg : public QDialog {
    Q_OBJECT
public:
    // Shows the filter modally over the monitor with the server's users; the
    // filter chosen on OK, the given one unchanged otherwise.
    static TSQLMonitorFilter ShowWindow(QWidget* monitor, const TSQLMonitorFilter& filter,
                                        const QStringList& users, const QString& loginUser);

    TfrmSQLMonitorDlg(QWidget* parent, const TSQLMonitorFilter& filter, const QStringList& users,
                      const QString& loginUser);

    // The filter the controls hold now.
    TSQLMonitorFilter ChosenFilter() const;

    // Components, by their program names.
    QGroupBox* grpPlan = nullptr;
    QCheckBox* chkTop10 = nullptr;
    QRadioButton* rdoTop10Cost = nullptr;
    QRadioButton* rdoTop10Byte = nullptr;
    QCheckBox* chkAccessFull = nullptr;
    QGroupBox* grpList = nullptr;
    QCheckBox* chkElapsed = nullptr;
    QLineEdit* txtElapsed = nullptr;
    QListWidget* chkUsers = nullptr;
    QPlainTextEdit* txtSearchWords = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    void UpdateEnabled();
};

}  // namespace qzo::tuning
