#include "tuning/statspack_run.h"

#include "app/text_services.h"
#include "platform/process_runner.h"
#include "platform/text_file.h"
#include "platform/wait_cursor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace qzo::tuning {

qzo::platform::OracleCharset StatsPackCharset(const QString& nlsLang) {
    return qzo::platform::oracleCharset(qzo::platform::nlsLangCharset(nlsLang.trimmed()));
}

qzo::platform::EncodedText StatsPackStandardInput(const TStatsPackRun& run) {
    // SQL*Plus reads "&" as the start of a substitution variable in every line,
    // the logon's too: a password holding one would make it ask for a value and
    // take the next input line as the answer. The report scripts need
    // substitution, so it is on again after the logon.
    const QStringList lines =
        QStringList{QStringLiteral("SET DEFINE OFF"), run.connectCommand, QStringLiteral("SET DEFINE ON")} +
        run.before + QStringList{run.startCommand} + run.answers;
    qzo::platform::EncodedText input = qzo::platform::encodeTextAs(
        lines.join(QLatin1Char('\n')) + QLatin1Char('\n'), StatsPackCharset(run.nlsLang));
    if (!input.ok())
        input.bytes.clear();
    return input;
}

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
    const qzo::platform::EncodedText input = StatsPackStandardInput(run);
    if (!input.ok()) {
        // Never the text itself: the logon line holds the password.
        const bool inLogon = std::any_of(input.unencodable.begin(), input.unencodable.end(),
                                         [&run](QChar c) { return run.connectCommand.contains(c); });
        result.error = QStringLiteral("characters that SQL*Plus's character set cannot hold: ") +
                       (inLogon ? QStringLiteral("(in the logon)") : input.unencodable);
        return result;
    }
    request.input = input.bytes;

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
    const bool ended = outcome.outcome == qzo::platform::ProcessOutcome::Finished;
    // WHENEVER SQLERROR EXIT FAILURE makes an error inside the script SQL*Plus's exit code.
    result.finished = ended && !notConnected && outcome.exitCode == 0;
    if (!ended)
        result.error = QFileInfo(run.sqlPlus).fileName() + QStringLiteral(": ") + outcome.error;
    else if (notConnected)
        result.error = QFileInfo(run.sqlPlus).fileName() + QStringLiteral(": the logon was refused");
    else if (outcome.exitCode != 0)
        result.error =
            QFileInfo(run.sqlPlus).fileName() + QStringLiteral(": exit code %1").arg(outcome.exitCode);
    return result;
}

}  // namespace qzo::tuning
