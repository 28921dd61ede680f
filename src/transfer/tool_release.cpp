#include "transfer/tool_release.h"

#include "platform/process_runner.h"
#include "platform/wait_cursor.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace qzo::transfer {

int ReleaseFromBanner(const QStringList& lines) {
    static const QRegularExpression release(QStringLiteral("\\bRelease\\s+(\\d+)\\.(\\d+)(?:\\.(\\d+))?"));
    for (const QString& line : lines) {
        const QRegularExpressionMatch m = release.match(line);
        if (m.hasMatch())
            return m.captured(1).toInt() * 10000 + m.captured(2).toInt() * 100 + m.captured(3).toInt();
    }
    return 0;
}

int ToolRelease(const QString& toolPath) {
    if (toolPath.trimmed().isEmpty() || !QFileInfo(toolPath).isFile())
        return 0;
    platform::ProcessRequest request;
    request.program = toolPath;
    request.arguments = {QStringLiteral("-help")};
    request.environment.insert(QStringLiteral("NLS_LANG"), QStringLiteral("AMERICAN_AMERICA.US7ASCII"));
    request.timeoutMs = 10000;
    QStringList lines;
    const platform::WaitCursor wait;
    platform::ProcessRunner runner;
    // Esc gives up on the banner: the server's release then decides alone.
    runner.setCancelCheck([] { return platform::escapePressed(); });
    const platform::ProcessResult result = runner.run(request, [&lines](const QString& line) {
        if (lines.size() < 50)
            lines << line;
    });
    return result.outcome == platform::ProcessOutcome::Finished ? ReleaseFromBanner(lines) : 0;
}

int DecidingRelease(int dbVer, int toolVer) {
    return toolVer > 0 ? std::min(dbVer, toolVer) : dbVer;
}

}  // namespace qzo::transfer
