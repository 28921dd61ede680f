#pragma once
// The base of the stored-program runner and the trigger runner: the tool bar
// with the name panel, the queries both run on the main session, the debug
// package's version and the debug run with its worker and debugger window.

#include "app/base_form.h"
#include "plsql/debug_run.h"

#include <QStringList>

#include <atomic>
#include <memory>

class QLabel;
class QToolBar;
class QToolButton;
class QVBoxLayout;
namespace qzo::connection {
class TfrmObject;
}

namespace qzo::controls {
class TqzComboBox;
class TqzStrEdit;
}  // namespace qzo::controls

namespace qzo::plsql {

class TfrmRunner : public app::TqzForm, public IDebugRunOwner {
    Q_OBJECT
public:
    ~TfrmRunner() override;

    // IDebugRunOwner: the package's major version and a tenth of its minor one.
    double DebugVersion() const override;
    // IDebugRunOwner: the run counts as complete, and is told as aborted.
    void DebugAborted() final;

    virtual void btnExecClick() = 0;
    virtual void btnDebugClick() = 0;
    void btnExitClick();
    // The output after a run; also the end of a debug run.
    virtual void ShowExecResult() = 0;
    // While a debug run is under way the window stays: its worker has the main
    // session and the debugger holds the program, so closing it asks the
    // debugger's abort question instead, and the run ends as after an abort.
    bool CloseQuery() override;

    TDebugRun& DebugRun() { return *m_debugRun; }

    int FObjType = 0;
    int FMajor = 0;
    int FMinor = 0;
    QStringList L_DebugErrors;

    // Components, by their program names.
    QToolBar* tolCmd = nullptr;
    QToolButton* btnExec = nullptr;
    QToolButton* btnDebug = nullptr;
    QToolButton* btnExit = nullptr;
    QWidget* pnlName = nullptr;
    QLabel* lblOwner = nullptr;
    qzo::controls::TqzComboBox* cmbSchema = nullptr;
    QLabel* lblName = nullptr;
    qzo::controls::TqzStrEdit* txtName = nullptr;
    QWidget* pnlPersonalColor = nullptr;

    app::TqzFormQuery qryExec{this};
    app::TqzFormQuery qryOutput{this};
    app::TqzFormQuery qryProbeVersion{this};
    app::TqzFormQuery qryInitialize{this};

protected:
    TfrmRunner(const QString& schema, const QString& objectName, int objectType);

    // The tool bar and the name panel, its buttons wired to the handlers.
    void AddHeader(QVBoxLayout* layout);
    // What AfterCreate starts with: the task tab, the names, the connection's colour.
    void ShowNames();
    // PROBE_VERSION, and DEBUG enabled by it.
    void ReadDebugVersion();
    // The debug run, writing the run's state through the given values.
    template <class TStatus>
    void InitDebugRun(std::atomic<TStatus>& status, TStatus running, TStatus complete, TStatus error) {
        TDebugRunHooks hooks;
        hooks.running = [&status, running] { status = running; };
        hooks.ended = [&status, complete, error](bool failed) { status = failed ? error : complete; };
        hooks.completed = [&status, complete] { return status == complete; };
        hooks.aborted = [&status, complete] { status = complete; };
        hooks.showResult = [this] { ShowExecResult(); };
        m_debugRun = std::make_unique<TDebugRun>(this, this, L_DebugErrors, std::move(hooks));
    }
    // Ends a run still under way before the state it writes goes.
    void EndDebugRun() { m_debugRun.reset(); }

    connection::TfrmObject* ConnectionWindow() const;
    bool event(QEvent* e) override;
    // The schema and name the statements use. The panel shows them upper-cased;
    // while it still shows the names the runner was opened for, those names
    // themselves are meant, so that a name in lower case or with blanks is
    // called and compiled as the dictionary has it.
    QString ProgramSchema() const;
    QString ProgramName() const;

    QString m_schema;
    QString m_name;
    std::unique_ptr<TDebugRun> m_debugRun;
};

}  // namespace qzo::plsql
