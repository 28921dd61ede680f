#include "platform/process_runner.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>

using namespace qzo::platform;

namespace {

// Whether the process runs (a zombie waiting for its parent does not).
bool running(pid_t pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = stat.readAll();
    const qsizetype close = text.lastIndexOf(')');
    return close >= 0 && close + 2 < text.size() && text[close + 2] != 'Z';
}

bool endsWithin(pid_t pid, int ms) {
    QElapsedTimer clock;
    clock.start();
    while (running(pid)) {
        if (clock.elapsed() > ms)
            return false;
        QThread::msleep(20);
    }
    return true;
}

}  // namespace

// A tool started through a wrapper script runs as the script's child: a cancel
// or a time-out that killed the script alone left the tool itself at work (an
// import going on into the database after the user stopped it).
TEST(ProcessRunnerChildren, ACancelOrTimeOutEndsWhatTheToolStarted) {
    QTemporaryDir dir;
    const QString wrapper = dir.filePath(QStringLiteral("fake_imp"));
    {
        QFile f(wrapper);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\nsleep 60 &\necho $!\nwait\n");
        f.close();
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    }
    for (const bool timeOut : {false, true}) {
        SCOPED_TRACE(timeOut ? "time-out" : "cancel");
        ProcessRequest request;
        request.program = wrapper;
        request.timeoutMs = timeOut ? 500 : -1;
        ProcessRunner runner;
        pid_t child = 0;
        const ProcessResult result = runner.run(request, [&](const QString& line) {
            child = pid_t(line.toInt());
            if (!timeOut)
                runner.cancel();
        });
        EXPECT_EQ(result.outcome, timeOut ? ProcessOutcome::TimedOut : ProcessOutcome::Cancelled);
        ASSERT_GT(child, 0);
        const bool ended = endsWithin(child, 3000);
        if (!ended)
            ::kill(child, SIGKILL);  // nothing outlives the test
        EXPECT_TRUE(ended) << "the tool's own child still runs";
    }
}
