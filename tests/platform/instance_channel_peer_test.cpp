// A second start hands its files only to a copy of its own user.
#include "platform/instance_channel.h"

#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <thread>

using qzo::platform::InstanceChannel;

namespace {

constexpr uid_t kOtherUser = 65534;

// A listener of another user at `path` that takes any message and answers
// that it has taken it, as the running copy does; -1 when it cannot be made.
int ListenAsOtherUser(const QString& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0 || ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::seteuid(kOtherUser) != 0) {
        ::close(fd);
        return -1;
    }
    // The peer's credentials are those in force at listen().
    const bool listening = ::listen(fd, 1) == 0;
    if (::seteuid(0) != 0)
        std::abort();  // the rest of the tests would run as another user
    if (!listening) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

TEST(InstanceChannelPeer, FilesAreNotHandedToAnotherUsersListener) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs to listen as another user";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("qzo.socket"));
    const int listener = ListenAsOtherUser(path);
    ASSERT_GE(listener, 0);
    const auto closeListener = qScopeGuard([&] { ::close(listener); });

    QByteArray received;
    std::thread other([&] {
        pollfd p{listener, POLLIN, 0};
        if (::poll(&p, 1, 3000) != 1)
            return;
        const int client = ::accept(listener, nullptr, nullptr);
        if (client < 0)
            return;
        char buffer[256];
        for (ssize_t n; (n = ::recv(client, buffer, sizeof buffer, 0)) > 0;)
            received.append(buffer, n);
        const char answer = 'k';
        ::send(client, &answer, 1, MSG_NOSIGNAL);
        ::close(client);
    });
    const bool sent = InstanceChannel::Send(path, {QStringLiteral("/home/me/secret plan.sql")});
    // Ends the other side's wait for a start that never came.
    if (const int wake = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0); wake >= 0) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        ::connect(wake, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        ::close(wake);
    }
    other.join();

    EXPECT_FALSE(sent) << "the start would end with its files opened nowhere";
    EXPECT_FALSE(received.contains("secret plan")) << "the file names went to another user";
}
