#pragma once
// Runs a command-line tool as a child process: a program with an argument list
// (never a shell command line, so no argument is ever read as shell syntax),
// extra environment for the child alone, no window, and its output (standard
// output and standard error together) handed over line by line as it arrives.

#include "platform/text_file.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

namespace qzo::platform {

struct ProcessRequest {
    QString program;
    QStringList arguments;
    // Set in the child's environment only (NLS_LANG for the Oracle tools); the
    // program's own environment is not changed.
    QMap<QString, QString> environment;
    QString workingDirectory;  // empty: the program's current folder
    TextEncoding outputEncoding = TextEncoding::Ansi;
    // The converter name the output is read with (an Oracle tool's NLS_LANG
    // character set, see oracleCharset); empty: outputEncoding.
    QByteArray outputCodec;
    // Written to the child's standard input, which is then closed (answers to a
    // tool's prompts). Empty: the child reads end-of-file at once.
    QByteArray input;
    int timeoutMs = -1;  // -1: no limit
};

enum class ProcessOutcome { Finished, FailedToStart, Crashed, TimedOut, Cancelled };

struct ProcessResult {
    ProcessOutcome outcome = ProcessOutcome::FailedToStart;
    int exitCode = -1;  // meaningful when Finished
    QString error;      // why it did not start or did not finish
    bool started() const { return outcome != ProcessOutcome::FailedToStart; }
};

class ProcessRunner {
public:
    // Receives each output line without its line break (LF or CR LF). A last line
    // without a line break is delivered when the tool ends.
    using LineHandler = std::function<void(const QString& line)>;

    // Runs the tool to its end and blocks until then; the caller keeps the user
    // informed (wait cursor) and passes a cancel check to let the user stop it.
    // A tool still running when cancelled or timed out is killed.
    ProcessResult run(const ProcessRequest& request, const LineHandler& onLine);

    // Asked between reads, a few times a second; true stops the run (for
    // example: escapePressed).
    void setCancelCheck(std::function<bool()> check) { m_cancelCheck = std::move(check); }

    // Stops the running tool; callable from the line handler or another thread.
    void cancel() { m_cancel = true; }

private:
    std::function<bool()> m_cancelCheck;
    std::atomic<bool> m_cancel{false};
};

}  // namespace qzo::platform
