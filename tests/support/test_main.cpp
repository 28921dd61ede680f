// Entry of every test executable: an offscreen application object and private
// settings and data folders, so no test touches the user's real settings.
#include "platform/application.h"
#include "support/leftovers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

// The test that runs, for a crash to name: a crash ends the executable, and
// without its name a run of the whole executable says only that something died.
char g_running[512] = {};

class RunningTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo& info) override {
        std::snprintf(g_running, sizeof g_running, "%s.%s", info.test_suite_name(), info.name());
    }
    void OnTestEnd(const ::testing::TestInfo&) override { g_running[0] = 0; }
};

void SayWhoCrashed(int signal) {
    if (g_running[0]) {
        static const char head[] = "\n*** crashed in ";
        (void)!::write(2, head, sizeof head - 1);
        (void)!::write(2, g_running, std::strlen(g_running));
        (void)!::write(2, "\n", 1);
    }
    // SA_RESETHAND gave the signal its default action back: the crash goes on.
    std::raise(signal);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    // Every temporary file and folder of the run lies below its own folder, and
    // so do those of the processes its tests start, which inherit TMPDIR: a
    // test executable started as a child makes its folder there too. A child
    // that a test kills, or that ends without unwinding, then leaves nothing
    // behind once this run has ended.
    const QString temp = home.path() + QStringLiteral("/tmp");
    if (QDir().mkpath(temp))
        qputenv("TMPDIR", QFile::encodeName(temp));
    qputenv("QZO_CONFIG_DIR", (home.path() + QStringLiteral("/config")).toLocal8Bit());
    qputenv("QZO_DATA_DIR", (home.path() + QStringLiteral("/data")).toLocal8Bit());

    ::testing::InitGoogleTest(&argc, argv);
    // Appended after the printer, the check sees each test's end first (the
    // listeners hear of an end in reverse order), so that what a test left behind
    // shows as that test's failure.
    ::testing::UnitTest::GetInstance()->listeners().Append(new qzo::test::LeftoverCheck);
    ::testing::UnitTest::GetInstance()->listeners().Append(new RunningTest);
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_UNDEFINED__)
    // The sanitizers report a crash themselves, with more than a name.
    struct sigaction action {};
    action.sa_handler = SayWhoCrashed;
    action.sa_flags = SA_RESETHAND;
    for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
        ::sigaction(signal, &action, nullptr);
#endif
    qzo::platform::Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QZO24"));
    QApplication::setApplicationDisplayName(QStringLiteral("Zentrove for Oracle"));
    qzo::test::StartModalWatchdog();
    return RUN_ALL_TESTS();
}
