#pragma once
// The run loop of the execution window, without widgets: takes the statements
// from the top of the caller's script one by one, runs each, writes the log lines
// and counts the failures. The window gives it the execution, the log and the
// state of its error-stop box and close question.

#include "app/ddl_services.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace qzo::editors {

// Where a run left off.
enum class TDDLRunEnd {
    Ended,    // the script ran out
    Paused,   // a statement failed while stop-on-error was on; may be resumed
    Halted,   // a guard statement failed; nothing more may run
    Stopped,  // closing was confirmed between statements, or Esc stopped one
};

struct TDDLRunHooks {
    // Runs one statement on the server; a failure throws.
    std::function<void(const QString& sql)> execute;
    // Echo of a statement's shown lines, without pumping events.
    std::function<void(const QStringList& lines)> echo;
    // One log line; the window lets pending events run after it.
    std::function<void(const QString& line)> addLog;
    // Read after each failure.
    std::function<bool()> stopOnError;
    // Read before each statement: closing was confirmed meanwhile.
    std::function<bool()> closeConfirmed;
    // Runs a statement that takes bind values (its secret travels as one);
    // without it such a statement fails instead of running without them.
    std::function<void(const QString& sql, const QStringList& binds)> executeBound;
};

class TDDLRunner {
public:
    TDDLRunner(qzo::app::TDDLScript& script, TDDLRunHooks hooks)
        : m_script(script), m_hooks(std::move(hooks)) {}

    // Runs from the top of the script until it ends, pauses or is stopped. After
    // Ended the completion lines are logged.
    TDDLRunEnd Run();
    int ErrorCount() const { return m_errorCount; }

    // "エラー: %.d 件" with the count written in decimal, 0 as "0".
    static QString ErrorCountLine(int count);

private:
    qzo::app::TDDLScript& m_script;
    TDDLRunHooks m_hooks;
    int m_errorCount = 0;
    bool m_halted = false;
};

}  // namespace qzo::editors
