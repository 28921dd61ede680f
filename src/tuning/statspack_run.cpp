#include "tuning/statspack_run.h"

#include "app/text_services.h"
#include "platform/atomic_file.h"
#include "platform/folders.h"
#include "platform/process_runner.h"
#include "platform/text_file.h"
#include "platform/wait_cursor.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace qzo::tuning {

namespace {

QByteArray ansiLines(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += qzo::platform::encodeText(line, qzo::platform::TextEncoding::Ansi).bytes + '\n';
    return bytes;
}

}  // namespace

TStatsPackRunResult RunStatsPackScript(const TStatsPackRun& run) {
    TStatsPackRunResult result;
    if (run.sqlPlus.isEmpty() || !QFileInfo(run.sqlPlus).isFile()) {
        result.error = QStringLiteral("SQL*Plus was not found");
        return result;
    }
    if (!run.workingDirectory.isEmpty() && !QDir().mkpath(run.workingDirectory)) {
        result.error = QStringLiteral("the folder %1 could not be created").arg(run.workingDirectory);
        return result;
    }

    // The logon lives in a folder of this run's own in the private temporary
    // folder (0700); the next start removes it should this process be killed
    // before the folder goes.
    const QString pattern = qzo::platform::privateWorkFolderTemplate();
    if (pattern.isEmpty()) {
        result.error = QStringLiteral("no private work folder");
        return result;
    }
    QTemporaryDir privateDir(pattern);
    if (!privateDir.isValid()) {
        result.error = QStringLiteral("no private work folder: ") + privateDir.errorString();
        return result;
    }
    const QString startScript = privateDir.filePath(QStringLiteral("logon.sql"));
    qzo::platform::AtomicWriteOptions options;
    options.privateFile = true;
    // SQL*Plus reads "&" as the start of a substitution variable in every line,
    // the logon's too: a password holding one would make it ask for a value and
    // take the next input line as the answer. The report scripts need
    // substitution, so it is on again after the logon.
    const QStringList logon{QStringLiteral("SET DEFINE OFF"), run.connectCommand,
                            QStringLiteral("SET DEFINE ON")};
    const auto written = qzo::platform::writeFileAtomically(startScript, ansiLines(logon), options);
    if (!written.ok) {
        result.error = QStringLiteral("the start script could not be written: ") + written.reason;
        return result;
    }

    qzo::platform::ProcessRequest request;
    request.program = run.sqlPlus;
    // A blank in the folder would end the file name: SQL*Plus reads it quoted.
    request.arguments << QStringLiteral("/nolog")
                      << (startScript.contains(u' ') ? QStringLiteral("@\"") + startScript + u'"'
                                                     : QStringLiteral("@") + startScript);
    request.workingDirectory = run.workingDirectory;
    if (!run.nlsLang.trimmed().isEmpty())
        request.environment.insert(QStringLiteral("NLS_LANG"), run.nlsLang.trimmed());
    request.input = ansiLines(QStringList{run.startCommand} + run.answers);

    qzo::platform::WaitCursor wait;
    qzo::platform::ProcessRunner runner;
    runner.setCancelCheck([] { return IsEscapePressed(); });
    // What SQL*Plus prints is its own; only its end matters here.
    const auto outcome = runner.run(request, [](const QString&) {});
    result.finished = outcome.outcome == qzo::platform::ProcessOutcome::Finished;
    if (!result.finished)
        result.error = QFileInfo(run.sqlPlus).fileName() + QStringLiteral(": ") + outcome.error;
    return result;
}

}  // namespace qzo::tuning
