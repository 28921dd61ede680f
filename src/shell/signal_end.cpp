#include "shell/signal_end.h"

#include "app/db_form.h"
#include "db/connection.h"
#include "platform/dialogs.h"
#include "platform/registry.h"
#include "platform/termination_signals.h"
#include "platform/wait_cursor.h"
#include "recovery/recovery_service.h"
#include "shell/log.h"
#include "shell/main_window.h"
#include "toolkit/connection_tie.h"

#include <QApplication>
#include <QDialog>

#include <cstdio>
#include <cstdlib>
#include <exception>

using namespace qzo::app;

namespace qzo::shell {

namespace {

namespace mb = qzo::platform::mb;

// Answers whatever the end would ask with the answer that changes nothing
// (Cancel, No, or OK when that is the box's only button), and says on the
// standard error what it was asked, which the session's log keeps.
class TUnattended : public qzo::platform::DialogResponder {
public:
    int answerMessage(qzo::platform::MessageRequest& request) override {
        std::fprintf(stderr, "qzo: %s\n", qPrintable(request.text));
        switch (request.flags & 0xF) {
        case mb::OKCANCEL:
        case mb::YESNOCANCEL:
        case mb::RETRYCANCEL: return mb::IDCANCEL;
        case mb::YESNO: return mb::IDNO;
        case mb::ABORTRETRYIGNORE: return mb::IDABORT;
        default: return mb::IDOK;
        }
    }
    int answerDialog(QDialog*) override { return QDialog::Rejected; }
};

// One step of the end; a step that fails is logged and the next one runs.
template <class Step> void Attempt(const char* what, Step step) {
    try {
        step();
    } catch (const std::exception& e) {
        qCWarning(qzo::shell::lc, "ending on a signal: %s: %s", what, e.what());
    } catch (...) {
        qCWarning(qzo::shell::lc, "ending on a signal: %s failed", what);
    }
}

}  // namespace

void EndRunUnattended(TfrmMain* window, const std::function<void()>& beforeExit) {
    TUnattended unattended;
    qzo::platform::setDialogResponder(&unattended);
    // The texts first: what follows may fail or hang, and a second signal then
    // ends the process at once.
    Attempt("recovery copies", [] { qzo::recovery::TRecovery::instance().WriteAllNow(); });
    // An open transaction is rolled back, never committed, whatever the option
    // says: nobody confirmed its changes. The windows stay as they are, so their
    // recovery copies stay too.
    for (TqzDBForm* form : qzo::toolkit::ConnectionWindows()) {
        qzo::db::Connection* connection = form->dbsMain();
        if (!connection)
            continue;
        if (connection->Connected() && connection->InTransaction())
            Attempt("rollback", [connection] { connection->Rollback(); });
        Attempt("logoff", [connection] { connection->Close(); });
    }
    // The main window's own close steps: the connection manager, its layout and
    // the options.
    if (window)
        Attempt("settings", [window] { window->FormClose(); });
    if (beforeExit)
        Attempt("last writes", [&beforeExit] { beforeExit(); });
    Attempt("settings file", [] {
        if (!qzo::platform::RegistryStore::instance().flush())
            std::fprintf(stderr, "qzo: %s\n",
                         qPrintable(qzo::platform::RegistryStore::instance().lastError()));
    });
    Attempt("recovery writes", [] { qzo::recovery::TRecovery::instance().Flush(); });
    std::fflush(stdout);
    std::fflush(stderr);
    // Not through the windows' destruction: a window that goes lets its
    // recovery copy go with it.
    std::_Exit(0);
}

void EndRunOnTerminationSignals(TfrmMain* window, std::function<void()> beforeExit) {
    new qzo::platform::TerminationSignals(
        [window, beforeExit = std::move(beforeExit)](int signal) {
            qCInfo(qzo::shell::lc, "signal %d: ending the run", signal);
            if (!qzo::platform::isBusy())
                EndRunUnattended(window, beforeExit);
            // A statement is running (the signal came in through the busy
            // state's event loop): it is broken off, and the run ends once its
            // call has returned, so that the rollback does not run inside it.
            for (TqzDBForm* form : qzo::toolkit::ConnectionWindows())
                if (qzo::db::Connection* connection = form->dbsMain())
                    Attempt("cancel", [connection] { connection->cancel(); });
            // Or the busy state waits in a box or dialog (an error told while
            // a file loads), which nobody will answer: each open one is
            // answered as the end answers, and so is any the work asks after
            // it, so that the busy state ends.
            static TUnattended unattended;
            qzo::platform::setDialogResponder(&unattended);
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* dialog = qobject_cast<QDialog*>(widget);
                    dialog && dialog->isVisible() && dialog->isModal())
                    dialog->done(QDialog::Rejected);
            qzo::platform::whenNotBusy(window,
                                       [window, beforeExit] { EndRunUnattended(window, beforeExit); });
        },
        window);
}

}  // namespace qzo::shell
