#include "platform/process_runner.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QStringDecoder>

#include <csignal>

#include <sys/types.h>
#include <unistd.h>

namespace qzo::platform {

namespace {
// Cuts complete lines off the pending text; a character split between two reads
// is held back by the decoder until its rest arrives.
class LineSplitter {
public:
    LineSplitter(const QByteArray& codec, const ProcessRunner::LineHandler& onLine)
        : m_decoder(codec.constData()), m_ansi(codec == textEncodingCodec(TextEncoding::Ansi)),
          m_onLine(onLine) {}

    void feed(const QByteArray& bytes) {
        if (bytes.isEmpty())
            return;
        QString text = m_decoder.decode(bytes);
        if (m_ansi)
            ansiDecodedControlsAsThemselves(text);
        m_pending += text;
        qsizetype start = 0;
        for (qsizetype nl = m_pending.indexOf(QLatin1Char('\n')); nl >= 0;
             nl = m_pending.indexOf(QLatin1Char('\n'), start)) {
            emitLine(m_pending.mid(start, nl - start));
            start = nl + 1;
        }
        m_pending.remove(0, start);
    }

    void finish() {
        if (!m_pending.isEmpty())
            emitLine(std::exchange(m_pending, QString()));
    }

private:
    void emitLine(QString line) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (m_onLine)
            m_onLine(line);
    }

    QStringDecoder m_decoder;
    const bool m_ansi;
    const ProcessRunner::LineHandler& m_onLine;
    QString m_pending;
};
}  // namespace

ProcessResult ProcessRunner::run(const ProcessRequest& request, const LineHandler& onLine) {
    m_cancel = false;
    ProcessResult result;

    QProcess process;
    process.setProgram(request.program);
    process.setArguments(request.arguments);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (auto it = request.environment.cbegin(); it != request.environment.cend(); ++it)
        env.insert(it.key(), it.value());
    process.setProcessEnvironment(env);
    if (!request.workingDirectory.isEmpty())
        process.setWorkingDirectory(request.workingDirectory);
    process.setProcessChannelMode(QProcess::MergedChannels);
    // The tool leads a process group of its own, so that a cancel or a time-out
    // also ends what it started (a wrapper script's tool, a tool's helpers):
    // killed alone, the tool would leave them at work.
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
    // A tool that stops to ask for more input than it was given (a password
    // prompt) reads end-of-file instead of waiting for ever.
    if (request.input.isEmpty())
        process.setStandardInputFile(QProcess::nullDevice());

    process.start(request.input.isEmpty() ? QIODevice::ReadOnly : QIODevice::ReadWrite);
    if (!process.waitForStarted(30000)) {
        result.outcome = ProcessOutcome::FailedToStart;
        result.error = process.errorString();
        return result;
    }
    if (!request.input.isEmpty()) {
        // Written while the output is read below, so neither pipe can fill up
        // and stop the tool; the channel closes once everything has gone.
        process.write(request.input);
        process.closeWriteChannel();
    }

    LineSplitter lines(request.outputCodec.isEmpty() ? QByteArray(textEncodingCodec(request.outputEncoding))
                                                     : request.outputCodec,
                       onLine);
    QElapsedTimer clock;
    clock.start();
    auto stop = [&](ProcessOutcome outcome, const QString& why) {
        if (const qint64 pid = process.processId(); pid > 0)
            ::kill(-pid_t(pid), SIGKILL);
        process.kill();
        process.waitForFinished(5000);
        lines.feed(process.readAll());
        lines.finish();
        result.outcome = outcome;
        result.error = why;
        return result;
    };
    for (;;) {
        if (m_cancel || (m_cancelCheck && m_cancelCheck()))
            return stop(ProcessOutcome::Cancelled, QStringLiteral("cancelled"));
        int slice = 50;
        if (request.timeoutMs >= 0) {
            const qint64 left = request.timeoutMs - clock.elapsed();
            if (left <= 0)
                return stop(ProcessOutcome::TimedOut, QStringLiteral("timed out"));
            slice = int(qMin<qint64>(slice, left));
        }
        process.waitForReadyRead(slice);
        lines.feed(process.readAll());
        if (process.state() == QProcess::NotRunning)
            break;
    }
    process.waitForFinished(-1);
    lines.feed(process.readAll());
    lines.finish();
    if (process.exitStatus() == QProcess::CrashExit) {
        result.outcome = ProcessOutcome::Crashed;
        result.error = process.errorString();
    } else {
        result.outcome = ProcessOutcome::Finished;
    }
    result.exitCode = process.exitCode();
    return result;
}

}  // namespace qzo::platform
