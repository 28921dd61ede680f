#include "tuning/statspack_run.h"

#include "app/text_services.h"
#include "platform/process_runner.h"
#include "platform/text_file.h"
#include "platform/wait_cursor.h"

#include <QDir>
#include <QFileInfo>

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

    qzo::platform::ProcessRequest request;
    request.program = run.sqlPlus;
    request.arguments << QStringLiteral("/nolog");
    request.workingDirectory = run.workingDirectory;
    if (!run.nlsLang.trimmed().isEmpty())
        request.environment.insert(QStringLiteral("NLS_LANG"), run.nlsLang.trimmed());
    // SQL*Plus reads "&" as the start of a substitution variable in every line,
    // the logon's too: a password holding one would make it ask for a value and
    // take the next input line as the answer. The report scripts need
    // substitution, so it is on again after the logon.
    request.input = ansiLines(QStringList{QStringLiteral("SET DEFINE OFF"), run.connectCommand,
                                          QStringLiteral("SET DEFINE ON"), run.startCommand} +
                              run.answers);

    qzo::platform::WaitCursor wait;
    qzo::platform::ProcessRunner runner;
    runner.setCancelCheck([] { return IsEscapePressed(); });
    // What SQL*Plus prints is its own, in the language NLS_LANG chooses; only
    // its end and whether the logon held matter here. A refused logon leaves
    // SQL*Plus running the script without a session: each of its statements
    // then says SP2-0640 (Not connected), whatever the language.
    bool notConnected = false;
    const auto outcome = runner.run(request, [&notConnected](const QString& line) {
        if (line.trimmed().startsWith(QLatin1String("SP2-0640")))
            notConnected = true;
    });
    result.finished = outcome.outcome == qzo::platform::ProcessOutcome::Finished && !notConnected;
    if (outcome.outcome != qzo::platform::ProcessOutcome::Finished)
        result.error = QFileInfo(run.sqlPlus).fileName() + QStringLiteral(": ") + outcome.error;
    else if (notConnected)
        result.error = QFileInfo(run.sqlPlus).fileName() + QStringLiteral(": the logon was refused");
    return result;
}

}  // namespace qzo::tuning
