// The load test's import of a large trace file: Esc is asked while it is read,
// and a stopped read adds nothing.

#include "tuning/db_test_fixture.h"

#include "platform/application.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace qzo::tuning;
using namespace qzo::tuning::test;
namespace mb = qzo::platform::mb;

namespace {

// Two statements with some megabytes of wait lines between them.
QByteArray largeTrace() {
    QByteArray bytes =
        "=====================\nPARSING IN CURSOR #1 len=18 dep=0\nSELECT 1 FROM DUAL\nEND OF STMT\n";
    const QByteArray wait =
        "WAIT #1: nam='db file sequential read' ela= 5 file#=1 block#=2 blocks=1 obj#=3 tim=1234567\n";
    while (bytes.size() < 3 * 1024 * 1024)
        bytes += wait;
    bytes += "=====================\nPARSING IN CURSOR #2 len=18 dep=0\nSELECT 2 FROM DUAL\nEND OF STMT\n";
    return bytes;
}

}  // namespace

TEST_F(DBTestWindowTest, ALargeTraceImportAsksForEscWhileReadingAndAStopAddsNothing) {
    openWindow();
    setCommands({QStringLiteral("LAST")});
    const QString trace = m_dir.path() + QStringLiteral("/in/orcl_ora_11.trc");
    QDir().mkpath(QFileInfo(trace).absolutePath());
    {
        QFile f(trace);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(largeTrace()), largeTrace().size());
    }
    const QStringList before = window->Commands();

    // Esc pressed once the first megabyte is read: the import ends there, told
    // once, and the statement read before it is not added.
    int polls = 0;
    window->EscapePoll = [&polls] { return ++polls == 3; };
    {
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDOK);
        window->grdCommand->setCurrentCell(1, 1);
        EXPECT_THROW(window->ImportTraceCommands(trace), qzo::platform::EAbort);
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages()[0].text, QStringLiteral("処理を中断します。"));
    }
    EXPECT_EQ(polls, 3);
    EXPECT_EQ(window->Commands(), before);

    // Without Esc the same file gives both statements, and Esc was asked once a
    // megabyte or so, not only before the file.
    polls = 0;
    window->EscapePoll = [&polls] {
        ++polls;
        return false;
    };
    window->grdCommand->setCurrentCell(1, 1);
    window->ImportTraceCommands(trace);
    EXPECT_GE(polls, 4);
    EXPECT_EQ(window->Commands(),
              (QStringList{QStringLiteral("SELECT 1 FROM DUAL"), QStringLiteral("SELECT 2 FROM DUAL"),
                           QStringLiteral("LAST"), QString()}));
    window->EscapePoll = nullptr;
}
