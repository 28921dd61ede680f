#pragma once
// The script execution window: runs a statement list one statement at a time on
// a connection window's main connection and logs each outcome. While it exists
// the main window is disabled. A failure with "エラー発生時に処理を中断する"
// ticked pauses the run ("継続(&U)" resumes it); closing while statements remain
// asks first and stops between statements.

#include "app/ddl_services.h"
#include "editors/ddl/ddl_runner.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>

class QPushButton;
namespace qzo::app {
class TqzDBForm;
}
namespace qzo::controls {
class TqzMemo;
}
namespace qzo::controls {
class TqzCheckBox;
}

namespace qzo::editors {

class TfrmDDLExec : public QWidget {
    Q_OBJECT
public:
    // Opens the window and runs the script at once. Returns when the run reached
    // its end (failed statements or not); throws the silent abort when a failure
    // paused it (error stop ticked, or a guard failed) or closing stopped it. The
    // window stays open afterwards until it is closed or closes itself.
    static void ShowWindow(app::TqzDBForm* owner, qzo::app::TDDLScript& sql);
    // Keeps the events going until no execution window is left.
    static void WaitProc();
    // Failed statements of the last run.
    static int ErrorCount();
    // The open execution window, or none.
    static TfrmDDLExec* Current();

    // Runs the statements left (also "継続(&U)").
    void RunScript();
    // One log line; pending events run after it.
    void AddLog(const QString& line);

    controls::TqzMemo* txtLog = nullptr;
    qzo::controls::TqzCheckBox* chkErrorStop = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

    void btnOKClick();
    void btnCancelClick();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    TfrmDDLExec(app::TqzDBForm* owner, qzo::app::TDDLScript& sql);
    ~TfrmDDLExec() override;
    bool FormCloseQuery();
    void FormClose();
    void Echo(const QStringList& lines);
    void AppendLine(const QString& line);
    void FlushLog();
    void LoadLayout();
    void SaveLayout();

    app::TqzDBForm* FOwner = nullptr;
    qzo::app::TDDLScript* FSQL = nullptr;
    bool FEndProc = false;
    bool m_closeConfirmed = false;  // closing confirmed while the run loop was active
    bool m_closed = false;
    int m_running = 0;
    bool m_logStarted = false;
    int m_logLines = 0;
    QString m_pending;  // log lines not yet in txtLog
    QElapsedTimer m_flushClock;
    QPointer<QWidget> m_main;
    qzo::editors::TDDLRunner m_runner;
};

// Keeps the editor's display settings but drops the colouring: every class in
// the plain text's colour and font, no reserved words, no bracket matching;
// again whenever the settings are assigned again (a change of the colour scheme).
void MakeLogPlain(controls::TqzMemo* memo);

}  // namespace qzo::editors
