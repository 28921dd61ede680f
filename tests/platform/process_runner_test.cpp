#include "platform/process_runner.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qzo::platform;

namespace {
class ProcessRunnerTest : public ::testing::Test {
protected:
    // Writes an executable sh script standing in for a command-line tool.
    QString tool(const char* name, const QByteArray& body) {
        const QString path = dir.path() + QLatin1Char('/') + QLatin1String(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n" + body);
        f.close();
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
        return path;
    }

    ProcessResult run(ProcessRequest request) {
        lines.clear();
        return runner.run(request, [this](const QString& line) { lines << line; });
    }

    QTemporaryDir dir;
    ProcessRunner runner;
    QStringList lines;
};
}  // namespace

TEST_F(ProcessRunnerTest, PassesArgumentsLiterallyWithEnvironmentAndFolderAndReturnsTheExitCode) {
    ProcessRequest request;
    request.program = tool("fake_exp", R"sh(for a in "$@"; do echo "arg=$a"; done
echo "nls=$NLS_LANG"
echo "pwd=$(pwd)"
echo "to stderr" >&2
exit 3
)sh");
    request.arguments = QStringList{QStringLiteral("scott/tiger@orcl"), QStringLiteral("a b"),
                                    QStringLiteral("; touch hacked"), QStringLiteral("$HOME")};
    request.environment.insert(QStringLiteral("NLS_LANG"), QStringLiteral("JAPANESE_JAPAN.JA16SJISTILDE"));
    request.workingDirectory = dir.path();
    const QByteArray ownNlsLang = qgetenv("NLS_LANG");
    const ProcessResult result = run(request);

    EXPECT_EQ(result.outcome, ProcessOutcome::Finished);
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_EQ(lines, (QStringList{"arg=scott/tiger@orcl", "arg=a b", "arg=; touch hacked", "arg=$HOME",
                                  "nls=JAPANESE_JAPAN.JA16SJISTILDE", "pwd=" + dir.path(), "to stderr"}));
    EXPECT_FALSE(QFile::exists(dir.path() + QStringLiteral("/hacked")));
    EXPECT_EQ(qgetenv("NLS_LANG"), ownNlsLang);  // the child's alone
}

TEST_F(ProcessRunnerTest, DecodesLinesInTheGivenEncodingAcrossSplitReads) {
    // "日本" in the ANSI code page, its first character split over two writes;
    // CR LF and LF both end a line; the last line has no line break.
    ProcessRequest request;
    request.program = tool("fake_sqlldr", R"sh(printf 'ab\223'
sleep 0.2
printf '\372\226\173\r\nnext\n'
sleep 0.1
printf 'tail'
)sh");
    const ProcessResult result = run(request);
    EXPECT_EQ(result.outcome, ProcessOutcome::Finished);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(lines, (QStringList{QStringLiteral("ab日本"), QStringLiteral("next"), QStringLiteral("tail")}));

    // The three control bytes the code page's converter reads as one another
    // are themselves, beside a double-byte character too.
    request.program = tool("fake_controls", "printf '\\032\\034\\177\\223\\372\\032\\n'\n");
    run(request);
    EXPECT_EQ(lines, QStringList{QStringLiteral("\x1A\x1C\x7F日\x1A")});

    request.program = tool("fake_utf8", "printf '\\346\\227\\245\\n'\n");
    request.outputEncoding = TextEncoding::Utf8;
    run(request);
    EXPECT_EQ(lines, QStringList{QStringLiteral("日")});
}

TEST_F(ProcessRunnerTest, TimeoutAndCancelKillTheTool) {
    ProcessRequest request;
    request.program = tool("fake_hang", "echo started\nexec sleep 30\n");
    request.timeoutMs = 300;
    QElapsedTimer clock;
    clock.start();
    ProcessResult result = run(request);
    EXPECT_EQ(result.outcome, ProcessOutcome::TimedOut);
    EXPECT_EQ(lines, QStringList{QStringLiteral("started")});

    request.timeoutMs = -1;
    result = runner.run(request, [this](const QString&) { runner.cancel(); });
    EXPECT_EQ(result.outcome, ProcessOutcome::Cancelled);

    int asked = 0;
    runner.setCancelCheck([&] { return ++asked == 3; });
    result = run(request);
    EXPECT_EQ(result.outcome, ProcessOutcome::Cancelled);
    EXPECT_EQ(asked, 3);
    EXPECT_LT(clock.elapsed(), 10000);
}

TEST_F(ProcessRunnerTest, AProgramThatCannotStartIsReported) {
    ProcessRequest request;
    request.program = dir.path() + QStringLiteral("/no_such_tool");
    const ProcessResult result = run(request);
    EXPECT_FALSE(result.started());
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_TRUE(lines.isEmpty());
}

TEST_F(ProcessRunnerTest, InputReachesTheToolAndEndsWithEndOfFileWhileItsOutputIsRead) {
    // The tool echoes every line it reads, so output and input are both larger
    // than a pipe holds: neither side may wait for the other. After the input the
    // tool reads end-of-file, and without input it reads end-of-file at once.
    ProcessRequest request;
    request.program = tool("fake_sqlplus", R"sh(n=0
while IFS= read -r line; do n=$((n+1)); printf 'got %s\n' "$line"; done
echo "lines=$n"
)sh");
    QByteArray input;
    for (int i = 0; i < 20000; ++i)
        input += "answer line " + QByteArray::number(i) + "\r\n";
    request.input = input;
    request.timeoutMs = 30000;
    ProcessResult result = run(request);
    EXPECT_EQ(result.outcome, ProcessOutcome::Finished);
    ASSERT_EQ(lines.size(), 20001);
    EXPECT_EQ(lines.first(), QStringLiteral("got answer line 0"));
    EXPECT_EQ(lines.last(), QStringLiteral("lines=20000"));

    request.input.clear();
    result = run(request);
    EXPECT_EQ(result.outcome, ProcessOutcome::Finished);
    EXPECT_EQ(lines, QStringList{QStringLiteral("lines=0")});
}
