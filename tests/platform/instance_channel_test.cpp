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
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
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
    EXPECT_EQ(QFileInfo(path).absolutePath(), dir.path());
    EXPECT_EQ(InstanceChannel::PathIn(QString(), dir.path()),
              dir.path() + QStringLiteral("/qzo-%1.socket").arg(::getuid()))
        << "without a runtime folder the door lies in the settings folder";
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

namespace {

// A second start's side of the socket, driven by hand.
int ConnectTo(const QString& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// The longest the event loop was held by one pass while it served for `ms`.
qint64 LongestPass(int ms) {
    qint64 longest = 0;
    QElapsedTimer total;
    total.start();
    while (!total.hasExpired(ms)) {
        QElapsedTimer pass;
        pass.start();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        longest = std::max(longest, pass.elapsed());
    }
    return longest;
}

// A running copy that keeps what it is handed, and a second start's side of
// its socket driven by hand, which sends bytes as they are.
struct Listening {
    Listening() : path(InstanceChannel::PathIn(dir.path(), dir.path())) {
        channel = InstanceChannel::Listen(path, [this](const QStringList& files) { received << files; });
        start = channel ? ConnectTo(path) : -1;
    }
    ~Listening() { HangUp(); }
    bool Sends(const QByteArray& bytes) const {
        return ::send(start, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL) == bytes.size();
    }
    void HangUp() {
        if (start >= 0)
            ::close(start);
        start = -1;
    }
    QTemporaryDir dir;
    QString path;
    QList<QStringList> received;
    std::unique_ptr<InstanceChannel> channel;
    int start = -1;  // the second start's socket
};

}  // namespace

// A second start that stalls half-way (stopped in a debugger, its machine
// swapping) must not freeze the running copy's windows, nor keep out the
// starts after it; once it sends the rest, its files are taken as usual.
TEST(InstanceChannel, AStalledSecondStartHoldsNeitherTheWindowsNorOtherStarts) {
    Listening copy;
    QList<QStringList>& received = copy.received;
    ASSERT_GE(copy.start, 0);
    const int stalled = copy.start;
    ASSERT_TRUE(copy.Sends("/tmp/slow.sql"));
    EXPECT_LT(LongestPass(600), 500) << "the interface thread waited for the stalled start";

    const QStringList quick{QStringLiteral("/tmp/quick.sql")};
    EXPECT_TRUE(SendServed(copy.path, quick));
    EXPECT_EQ(received, QList<QStringList>{quick});

    ASSERT_TRUE(copy.Sends(QByteArray("\0/tmp/second.sql\0", 17)));
    ASSERT_EQ(::shutdown(stalled, SHUT_WR), 0);
    QElapsedTimer waited;
    waited.start();
    while (received.size() < 2 && !waited.hasExpired(3000))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    char answer = 0;
    EXPECT_EQ(::recv(stalled, &answer, 1, MSG_DONTWAIT), 1);
    EXPECT_EQ(answer, 'k');
    EXPECT_EQ(received, (QList<QStringList>{
                            quick, {QStringLiteral("/tmp/slow.sql"), QStringLiteral("/tmp/second.sql")}}));
}

// A start that never finishes its message is let go with the copy: its socket
// does not outlive the channel.
TEST(InstanceChannel, AStartStillBeingReadIsLetGoWithTheChannel) {
    QTemporaryDir dir;
    const QString path = InstanceChannel::PathIn(dir.path(), dir.path());
    auto channel = InstanceChannel::Listen(
        path, [](const QStringList& files) { ADD_FAILURE() << "opened " << files.join(u' ').toStdString(); });
    ASSERT_TRUE(channel);
    const int stalled = ConnectTo(path);
    ASSERT_GE(stalled, 0);
    ASSERT_EQ(::send(stalled, "/tmp/a", 6, MSG_NOSIGNAL), 6);
    LongestPass(100);
    channel.reset();
    const timeval bound{2, 0};
    ASSERT_EQ(::setsockopt(stalled, SOL_SOCKET, SO_RCVTIMEO, &bound, sizeof bound), 0);
    char answer = 0;
    EXPECT_EQ(::recv(stalled, &answer, 1, 0), 0) << "the copy still held the start's socket";
    ::close(stalled);
}

// Copies on other settings folders are other programs for the user: each has a
// door of its own in the shared runtime folder, and a start reaches the copy of
// its own settings.
TEST(InstanceChannel, CopiesOnOtherSettingsFoldersHaveDoorsOfTheirOwn) {
    QTemporaryDir run;
    const QString a = InstanceChannel::PathIn(run.path(), QStringLiteral("/home/u/.config/qzo"));
    const QString b = InstanceChannel::PathIn(run.path(), QStringLiteral("/tmp/other-settings"));
    EXPECT_NE(a.toStdString(), b.toStdString());
    EXPECT_EQ(QFileInfo(a).absolutePath(), run.path());
    EXPECT_EQ(QFileInfo(b).absolutePath(), run.path());
    EXPECT_EQ(InstanceChannel::PathIn(run.path(), QStringLiteral("/home/u/.config/qzo/")), a)
        << "one folder, spelled two ways";
    EXPECT_EQ(InstanceChannel::PathIn(run.path(), QStringLiteral("/home/u/.config/./qzo")), a);
    EXPECT_LE(QFileInfo(a).fileName().size(), 40) << "short enough for a socket address";

    QList<QStringList> toA, toB;
    auto channelA = InstanceChannel::Listen(a, [&](const QStringList& files) { toA << files; });
    auto channelB = InstanceChannel::Listen(b, [&](const QStringList& files) { toB << files; });
    ASSERT_TRUE(channelA);
    ASSERT_TRUE(channelB) << "the second settings' copy found the first one's door taken";
    EXPECT_TRUE(SendServed(b, {QStringLiteral("/tmp/b.sql")}));
    EXPECT_TRUE(toA.isEmpty());
    EXPECT_EQ(toB, QList<QStringList>{{QStringLiteral("/tmp/b.sql")}});
}

// A start that stopped waiting for its answer (the running copy was slow to
// get to it) goes on as a copy of its own and opens its files there: the
// running copy, reading the message afterwards, leaves them alone.
TEST(InstanceChannel, FilesOfAStartThatStoppedWaitingAreNotOpenedTwice) {
    Listening copy;
    ASSERT_GE(copy.start, 0);
    ASSERT_TRUE(copy.Sends(QByteArray("/tmp/a.sql\0", 11)));
    copy.HangUp();
    LongestPass(200);
    EXPECT_TRUE(copy.received.isEmpty());
    // A start that waits is served as before.
    EXPECT_TRUE(SendServed(copy.path, {QStringLiteral("/tmp/b.sql")}));
    EXPECT_EQ(copy.received, QList<QStringList>{{QStringLiteral("/tmp/b.sql")}});
}
