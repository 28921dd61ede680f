#include "tuning/statspack_run.h"

#include "app/text_services.h"
#include "platform/process_runner.h"
#include "platform/text_file.h"
#include "platform/wait_cursor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

using namespace qzo::app;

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

namespace {

// The password where it stands as a word of its own: a password that is part of
// a longer word ("a" in every line) is not the password.
QString MaskPassword(QString line, const QString& password) {
    if (password.isEmpty() || !line.contains(password))
        return line;
    static const QString kWord = QStringLiteral("[\\p{L}\\p{N}_$#]");
    const QRegularExpression word(
        QStringLiteral("(?<!%1)%2(?!%1)").arg(kWord, QRegularExpression::escape(password)));
    return line.replace(word, QStringLiteral("********"));
}

}  // namespace

QStringList StatsPackFailureLines(const QStringList& output, int max) {
    // A message code of the server, PL/SQL, SQL*Plus or Oracle Net as they write
    // it, whatever the language of the text after it; "ERROR" heads the server's message in SQL*Plus.
    static const QRegularExpression coded(
        QStringLiteral("^\\s*((ORA|PLS|PLW|SP1|SP2|CPY|TNS|LRM|KUP)-[0-9]{4,5}\\b|ERROR\\b(?!:\\s*$))"));
    QStringList lines;
    for (const QString& line : output)
        if (coded.match(line).hasMatch() && !lines.contains(line.trimmed())) {
            lines << line.trimmed();
            if (lines.size() == max)
                break;
        }
    if (!lines.isEmpty())
        return lines;
    QStringList last;
    for (auto it = output.crbegin(); it != output.crend() && last.size() < max; ++it)
        if (!it->trimmed().isEmpty())
            last.prepend(*it);
    return last;
}

QString StatsPackFailureMessage(const QString& text, const TStatsPackRunResult& result) {
    // Only the tool's own words: why it did not run at all is the log's.
    const QStringList lines = StatsPackFailureLines(result.output);
    return lines.isEmpty() ? text : text + QStringLiteral("\r\n\r\n") + lines.join(QStringLiteral("\r\n"));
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
    request.outputCodec = StatsPackCharset(run.nlsLang).codec;

    qzo::platform::WaitCursor wait;
    qzo::platform::ProcessRunner runner;
    runner.setCancelCheck([] { return IsEscapePressed(); });
    // What SQL*Plus prints is its own, in the language NLS_LANG chooses: it is
    // kept for the user when the run fails. A refused logon leaves SQL*Plus
    // running the script without a session: each of its statements then says
    // SP2-0640 (Not connected), whatever the language.
    bool notConnected = false;
    const auto outcome = runner.run(request, [&](const QString& line) {
        if (line.trimmed().startsWith(QLatin1String("SP2-0640")))
            notConnected = true;
        if (result.output.size() == kMaxStatsPackOutput)
            result.output.removeFirst();
        result.output << MaskPassword(line, run.password);
    });
    const bool ended = outcome.outcome == qzo::platform::ProcessOutcome::Finished;
    result.stopped = outcome.outcome == qzo::platform::ProcessOutcome::Cancelled;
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
