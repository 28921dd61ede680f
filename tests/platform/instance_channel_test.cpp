// The door a second start hands its files through, between real sockets.
#include "platform/instance_channel.h"

#include "platform/wait_cursor.h"
#include "support/message_capture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <future>

using qzo::platform::InstanceChannel;

namespace {

// Sends from a thread of its own while this one serves the receiving side.
bool SendServed(const QString& path, const QStringList& files) {
    auto sent = std::async(std::launch::async, [&] { return InstanceChannel::Send(path, files); });
    while (sent.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
        QCoreApplication::processEvents();
    return sent.get();
}

}  // namespace

TEST(InstanceChannel, TheRunningCopyReceivesTheFilesOfASecondStart) {
    QTemporaryDir dir;
    const QString path = InstanceChannel::PathIn(dir.path(), QStringLiteral("/unused"));
    EXPECT_EQ(path, dir.path() + QStringLiteral("/qzo-%1.socket").arg(::getuid()));
    QList<QStringList> received;
    auto channel = InstanceChannel::Listen(path, [&](const QStringList& files) { received << files; });
    ASSERT_TRUE(channel);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 077, 0u) << "the socket is the user's alone";

    const QStringList files{QStringLiteral("/home/u/a b.sql"), QStringLiteral("/home/u/日本語.sql")};
    EXPECT_TRUE(SendServed(path, files));
    EXPECT_TRUE(SendServed(path, {QStringLiteral("/tmp/c.sql")}));
    EXPECT_EQ(received, (QList<QStringList>{files, {QStringLiteral("/tmp/c.sql")}}));

    // One copy listens; the second start that finds it does not.
    EXPECT_FALSE(InstanceChannel::Listen(path, [](const QStringList&) {}));
    channel.reset();
    EXPECT_FALSE(QFileInfo::exists(path)) << "the door goes with the copy";
    EXPECT_FALSE(InstanceChannel::Send(path, files)) << "nobody listens";
}

namespace {
QStringList g_platformWarnings;
void KeepWarning(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtWarningMsg && QLatin1String(context.category) == QLatin1String("qzo.platform"))
        g_platformWarnings << text;
}
}  // namespace

// A second start without files only looks whether a copy listens (it connects
// and goes): the running copy takes that for no message, and warns of none.
TEST(InstanceChannel, ASecondStartThatOnlyLooksLeavesNoWarning) {
    QTemporaryDir dir;
    const QString path = InstanceChannel::PathIn(dir.path(), QStringLiteral("/unused"));
    QList<QStringList> received;
    auto channel = InstanceChannel::Listen(path, [&](const QStringList& files) { received << files; });
    ASSERT_TRUE(channel);
    g_platformWarnings.clear();
    qzo::test::CaptureMessages capture(QStringLiteral("qzo.platform.warning=true"), KeepWarning);
    EXPECT_FALSE(InstanceChannel::Listen(path, [](const QStringList&) {}));
    // The look is served as the event loop gets to it; a message handed after it
    // is taken whole.
    EXPECT_TRUE(SendServed(path, {QStringLiteral("/tmp/c.sql")}));
    EXPECT_EQ(received, QList<QStringList>{{QStringLiteral("/tmp/c.sql")}});
    EXPECT_TRUE(g_platformWarnings.isEmpty()) << g_platformWarnings.join(u'\n').toStdString();
}

TEST(InstanceChannel, ASocketLeftByACopyThatWentIsTakenOver) {
    QTemporaryDir dir;
    const QString path = InstanceChannel::PathIn(QString(), dir.path());
    {
        // A killed copy's socket: bound, then nobody behind it.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ::close(fd);
    }
    ASSERT_TRUE(QFileInfo::exists(path));
    EXPECT_FALSE(InstanceChannel::Send(path, {QStringLiteral("/tmp/a.sql")}));
    QStringList received;
    auto channel = InstanceChannel::Listen(path, [&](const QStringList& files) { received = files; });
    ASSERT_TRUE(channel);
    EXPECT_TRUE(SendServed(path, {QStringLiteral("/tmp/a.sql")}));
    EXPECT_EQ(received, QStringList{QStringLiteral("/tmp/a.sql")});
}

TEST(InstanceChannel, FilesHandedWhileAStatementRunsOpenOnceItsCallHasEnded) {
    QTemporaryDir dir;
    const QString path = InstanceChannel::PathIn(dir.path(), QStringLiteral("/unused"));
    QList<QStringList> received;
    auto channel = InstanceChannel::Listen(path, [&](const QStringList& files) {
        EXPECT_FALSE(qzo::platform::isBusy()) << "opened in the middle of the call";
        received << files;
    });
    ASSERT_TRUE(channel);
    const QStringList a{QStringLiteral("/tmp/a.sql")}, b{QStringLiteral("/tmp/b.sql")};
    {
        const qzo::platform::WaitCursor busy;
        // Taken at once, so that the second starts end as usual.
        EXPECT_TRUE(SendServed(path, a));
        EXPECT_TRUE(SendServed(path, b));
        QElapsedTimer waited;
        waited.start();
        while (!waited.hasExpired(400))
            QCoreApplication::processEvents();
        EXPECT_TRUE(received.isEmpty());
    }
    QElapsedTimer waited;
    waited.start();
    while (received.size() < 2 && !waited.hasExpired(5000))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_EQ(received, (QList<QStringList>{a, b})) << "in the order they came";
}
