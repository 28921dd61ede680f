#pragma once
// The SQL trace switch ("トレース実行"): switches SQL trace on or off for the
// whole instance or for the sessions picked from a list, over the connection
// window's trace session logged on AS SYSDBA. Modal; the trace session is
// closed again when the dialog closes, whichever way.

#include "db/query.h"

#include <QDialog>
#include <QString>

class QAction;
class QPushButton;
class QToolBar;
namespace qzo::connection {
class TfrmObject;
}

namespace qzo::controls {
class TqzListView;
class TqzRadioButton;
}  // namespace qzo::controls

namespace qzo::tuning {

// The statements the switch runs.
QString TraceParameterSQL();            // whether the instance traces now
QString TraceSystemSQL(bool start);     // ALTER SYSTEM SET SQL_TRACE
QString TraceInSessionSQL(bool start);  // one session, :SID and :SERIAL

class TfrmTraceExec : public QDialog {
    Q_OBJECT
public:
    enum TExecMode { emStart = 1, emStop = 2 };

    // Logs the trace session on when it is not (at once when it is set up AS
    // SYSDBA, else after the warning through the logon dialog), shows the
    // dialog and closes the trace session afterwards. Throws platform::EAbort
    // when the logon was cancelled; then no dialog was shown.
    static void ShowWindow(connection::TfrmObject* owner, int execMode);

    TfrmTraceExec(connection::TfrmObject* owner, int execMode, QWidget* parent = nullptr);

    // The sessions of the buttons' kind, and whether the whole instance can be
    // chosen.
    void LoadSessionList();
    void btnOkClick();
    void btnCancelClick();
    void btnHelpClick();
    void btnUserClick(QAction* clicked);

    controls::TqzRadioButton* rdoTraceAll = nullptr;
    controls::TqzRadioButton* rdoTraceSession = nullptr;
    QToolBar* tolSession = nullptr;
    QAction* btnUser = nullptr;
    QAction* btnBG = nullptr;
    controls::TqzListView* lstSession = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnHelp = nullptr;
    db::Query qrySession;

private:
    connection::TfrmObject* FOwner;
    int FExecMode;
};

}  // namespace qzo::tuning
