#pragma once
// The debugger window: a stay-on-top window over the runner that steps a
// stored program through the debug package on the connection window's
// background session. The runner creates it once its worker has started and
// closes it when the worker ends; the user leaves only through abort.

#include "plsql/debug_service.h"
#include "plsql/debug_session.h"

#include <QWidget>

#include <memory>

class QAction;
class QSplitter;
class QTableWidget;
class QTimer;
class QToolBar;
namespace qzo::connection {
class TfrmObject;
}
namespace qzo::controls {
class TqzMemo;
}

namespace qzo::plsql {

// What a debugger window needs of the runner that started it; both runners
// give it.
class IDebugRunOwner {
public:
    virtual ~IDebugRunOwner() = default;
    // The server's debug package version (2.2 for 2.2).
    virtual double DebugVersion() const = 0;
    // The user aborted the debugged program: the run counts as complete.
    virtual void DebugAborted() = 0;
};

class TfrmDebug : public QWidget {
    Q_OBJECT
public:
    // Connects the background session first; when it cannot, says so and ends
    // with the silent abort, leaving no window.
    static TfrmDebug* Create(IDebugRunOwner* owner, connection::TfrmObject* ownerForm, const QString& serial,
                             const QString& subProgram);
    ~TfrmDebug() override;

    TDebugSession& Session() { return *m_session; }
    void ContinueProgram(int breakFlag);
    // The runner's end of the run: the close request no longer turns into abort.
    void AllowClose() { m_allowClose = true; }
    // The runner's end of the run: the window goes, as soon as no call of its
    // own and no busy wait is under way.
    void Finish();
    // The program's call has ended. A call of this window that waits for the
    // program (a step, the attach) would get no answer before the server's
    // timeout: it is broken off, and says nothing of its own.
    void ProgramEnded();

    void actSetBreakPointExecute();
    void actDeleteBreakPointExecute();
    void actAbortExecute();
    void tmrKeepAliveTimer();

signals:
    // The window cannot reach the program: it could not attach to the
    // program's session, or its own session is gone (said already). The program
    // would wait for it until the server's timeout. Sent once.
    void programUnreachable();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    TfrmDebug(IDebugRunOwner* owner, connection::TfrmObject* ownerForm, const QString& serial,
              const QString& subProgram);
    void FormShow();
    void LoadLayout();
    void SaveLayout();
    void showRows();
    void showLog();
    void guarded(const std::function<void()>& fn);
    // Shows what a handler threw, except the break of a call that ProgramEnded
    // sent: the end of the run says what happened.
    void report(const std::exception_ptr& error);

    class Pane;
    connection::TfrmObject* FOwner;
    controls::TqzMemo* txtSource = nullptr;
    controls::TqzMemo* txtLog = nullptr;
    QTableWidget* grdVariable = nullptr;
    QToolBar* tolCmd = nullptr;
    QTimer* tmrKeepAlive = nullptr;
    QSplitter* spl1 = nullptr;  // source above the bottom panel
    QSplitter* spl2 = nullptr;  // variables left of the log
    std::unique_ptr<Pane> m_pane;
    std::unique_ptr<TOracleDebugService> m_service;
    std::unique_ptr<TDebugSession> m_session;
    bool m_shown = false;
    bool m_allowClose = false;
    bool m_busy = false;
    // Closed while one of its own calls was under way: it goes when that returns.
    bool m_closePending = false;
    bool m_filling = false;
    bool m_unreachableSent = false;
    void closeWhenNotBusy();
    // Sends programUnreachable once the background session is gone.
    void checkSession();
};

}  // namespace qzo::plsql
