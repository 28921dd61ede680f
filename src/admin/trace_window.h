#pragma once
// The trace window "トレース": one SQL trace file as it stands and as TKPROF
// formats it, with the settings of the TKPROF run. Opened by the session monitor
// for a session and by the lock monitor for a dead-lock's trace file; it goes
// with its connection window.

#include "app/base_form.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QRadioButton;
class QTabWidget;
class QToolBar;
class QToolButton;
class QGroupBox;
class QAction;
namespace qzo::controls {
class TqzMemo;
}

namespace qzo::controls {
class TqzNumEdit;
class TqzStrEdit;
}  // namespace qzo::controls

namespace qzo::app {
struct ServerTextEncoding;
}

namespace qzo::admin {

// A TKPROF report's clean bytes in the report editor, decoded as the server's
// files are (ASCII read in an encoding that keeps it handed over as it is).
void ShowTraceReport(controls::TqzMemo* memo, const QByteArray& bytes,
                     const app::ServerTextEncoding& encoding);

class TfrmTrace : public app::TqzForm {
    Q_OBJECT
public:
    // The trace file of a session of the connection window; ends with the silent
    // abort when a window with that caption is open (it is brought up).
    static TfrmTrace* ShowWindow(app::TqzDBForm* owner, int sid, int serial);
    // A trace file named by the caller.
    static TfrmTrace* ShowWindow(app::TqzDBForm* owner, const QString& fileName);

    // The consent to put the explain logon on TKPROF's command line holds for
    // the program run; this forgets it (a new run asks again).
    static void ForgetExplainAnswer();

    void Reload() override;
    QString LayoutKey() const override { return QStringLiteral("TRACE"); }

    void pagTraceChange();
    void btnTraceFileClick();
    void btnTracePgmClick();
    void btnInsClick();
    void btnDelClick();
    void chkTKPROFClick();
    void rdoCurrentUserClick();
    void UpdateEnabling();

    QToolBar* tolCmd = nullptr;
    QAction* btnRollback = nullptr;
    QAction* btnExit = nullptr;
    qzo::controls::TqzStrEdit* txtTraceFile = nullptr;
    QToolButton* btnTraceFile = nullptr;
    QWidget* pnlPersonalColor = nullptr;
    QTabWidget* pagTrace = nullptr;
    QWidget* tabLog = nullptr;
    QWidget* tabTKPROF = nullptr;
    QWidget* tabOption = nullptr;
    controls::TqzMemo* txtLog = nullptr;
    controls::TqzMemo* txtTKPROF = nullptr;
    QCheckBox* chkTKPROF = nullptr;
    QGroupBox* grpPlan = nullptr;
    QCheckBox* chkPlan = nullptr;
    QRadioButton* rdoCurrentUser = nullptr;
    QRadioButton* rdoSelectUser = nullptr;
    QLabel* lblUserID = nullptr;
    QLabel* lblPass = nullptr;
    qzo::controls::TqzStrEdit* txtUserID = nullptr;
    qzo::controls::TqzStrEdit* txtPass = nullptr;
    QLabel* lblPlanTable = nullptr;
    qzo::controls::TqzStrEdit* txtPlanTable = nullptr;
    QCheckBox* chkAggregate = nullptr;
    QCheckBox* chkSys = nullptr;
    QGroupBox* grpSort = nullptr;
    QListWidget* lstAll = nullptr;
    QListWidget* lstSelect = nullptr;
    QToolButton* btnIns = nullptr;
    QToolButton* btnDel = nullptr;
    QLabel* lblPrint = nullptr;
    QLabel* lblPrint2 = nullptr;
    qzo::controls::TqzNumEdit* txtPrint = nullptr;
    QLabel* lblTracePgm = nullptr;
    qzo::controls::TqzStrEdit* txtTracePgm = nullptr;
    QToolButton* btnTracePgm = nullptr;

    // What the window was opened for.
    struct TOpening {
        QString caption;
        QString taskCaption;
        bool bySession = false;
        int sid = 0;
        int serial = 0;
        QString fileName;
    };
    explicit TfrmTrace(const TOpening& opening);

protected:
    void AfterCreate() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    static TfrmTrace* Show(app::TqzDBForm* owner, const TOpening& opening);
    void OptionsToControls();
    void ControlsToOptions();
    void CheckTool();
    // Loads the trace file into the raw page; false when it cannot be read.
    bool LoadTraceFile(QString* error);
    void ShowRawTrace();
    void RunTkprof();
    void Warn(const QString& text, QWidget* focus, bool optionPage);
    void MoveEntries(QListWidget* from, QListWidget* to, bool sorted);
    bool AllowExplainLogon();

    TOpening m_opening;
};

}  // namespace qzo::admin
