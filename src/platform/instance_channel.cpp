#include "platform/instance_channel.h"

#include "platform/log.h"
#include "platform/registry.h"
#include "platform/wait_cursor.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTimer>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace qzo::platform {

namespace {

constexpr int kAnswerMs = 5000;
constexpr qsizetype kMaxMessage = 1 << 20;

bool Address(const QString& path, sockaddr_un* address) {
    const QByteArray name = QFile::encodeName(path);
    std::memset(address, 0, sizeof *address);
    address->sun_family = AF_UNIX;
    if (name.isEmpty() || size_t(name.size()) >= sizeof address->sun_path)
        return false;
    std::memcpy(address->sun_path, name.constData(), size_t(name.size()));
    return true;
}

// A socket connected to the copy listening at path, or -1.
int Connect(const QString& path) {
    sockaddr_un address;
    if (!Address(path, &address))
        return -1;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Waits for `fd` to be readable (or writable) for at most the answer time.
bool Wait(int fd, short events) {
    pollfd p{fd, events, 0};
    int r;
    do
        r = ::poll(&p, 1, kAnswerMs);
    while (r < 0 && errno == EINTR);
    return r > 0;
}

bool WriteAll(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        if (!Wait(fd, POLLOUT))
            return false;
        const ssize_t n = ::send(fd, bytes.constData() + done, size_t(bytes.size() - done), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

}  // namespace

QString InstanceChannel::PathIn(const QString& runtimeFolder, const QString& settingsFolder) {
    if (runtimeFolder.isEmpty())
        return QDir(settingsFolder).filePath(QStringLiteral("qzo-%1.socket").arg(::getuid()));
    // The runtime folder is one for all of the user's copies: a copy started on
    // other settings (QZO_CONFIG_DIR, XDG_CONFIG_HOME) is another program for the
    // user, and its files must not open in the copy of the first settings. The
    // folder's path, hashed, keeps the name short enough for a socket address.
    const QByteArray settings = QFile::encodeName(QDir::cleanPath(QDir(settingsFolder).absolutePath()));
    const QByteArray hash = QCryptographicHash::hash(settings, QCryptographicHash::Sha256).toHex().left(16);
    return QDir(runtimeFolder)
        .filePath(
            QStringLiteral("qzo-%1-%2.socket").arg(QString::number(::getuid()), QString::fromLatin1(hash)));
}

QString InstanceChannel::DefaultPath() {
    return PathIn(qEnvironmentVariable("XDG_RUNTIME_DIR"), RegistryStore::instance().location());
}

bool InstanceChannel::Send(const QString& path, const QStringList& files) {
    const int fd = Connect(path);
    if (fd < 0)
        return false;
    // The files go to a copy of this user alone: a listener of another user
    // (a socket put in a folder others may write) would learn their names,
    // answer that it took them, and this start would end with nothing opened.
    ucred peer{};
    socklen_t length = sizeof peer;
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) != 0 || peer.uid != ::getuid()) {
        ::close(fd);
        return false;
    }
    QByteArray message;
    for (const QString& file : files)
        message += file.toUtf8() + '\0';
    bool taken = WriteAll(fd, message) && ::shutdown(fd, SHUT_WR) == 0 && Wait(fd, POLLIN);
    if (taken) {
        char answer = 0;
        taken = ::recv(fd, &answer, 1, 0) == 1 && answer == 'k';
    }
    ::close(fd);
    return taken;
}

std::unique_ptr<InstanceChannel> InstanceChannel::Listen(const QString& path,
                                                         std::function<void(const QStringList&)> received) {
    sockaddr_un address;
    if (!Address(path, &address))
        return nullptr;
    QDir().mkpath(QFileInfo(path).absolutePath());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return nullptr;
    // The socket is the user's alone from the moment it exists.
    const mode_t mask = ::umask(0077);
    bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (!bound && errno == EADDRINUSE) {
        // Left by a copy that has gone, unless one still answers there.
        const int other = Connect(path);
        if (other >= 0) {
            ::close(other);
        } else {
            QFile::remove(path);
            bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        }
    }
    ::umask(mask);
    if (!bound || ::listen(fd, 8) != 0) {
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<InstanceChannel>(new InstanceChannel(fd, path, std::move(received)));
}

InstanceChannel::InstanceChannel(int fd, const QString& path,
                                 std::function<void(const QStringList&)> received)
    : m_fd(fd), m_path(path), m_received(std::move(received)) {
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &InstanceChannel::Accept);
}

InstanceChannel::~InstanceChannel() {
    ::close(m_fd);
    QFile::remove(m_path);
}

namespace {

// One second start being read. Its socket is served by the event loop, as the
// listening one is: a start that stalls, or hands a long list slowly, holds
// neither the windows nor the starts after it, and is dropped once it has had
// the answer time.
class TSecondStart : public QObject {
public:
    TSecondStart(QObject* parent, int fd, std::function<void(const QStringList&)> taken)
        : QObject(parent), m_fd(fd), m_taken(std::move(taken)) {
        m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, &TSecondStart::Read);
        m_timer.setSingleShot(true);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            qCWarning(lc, "a second start sent no whole message in time; nothing opened");
            End();
        });
        m_timer.start(kAnswerMs);
    }
    ~TSecondStart() override { ::close(m_fd); }

private:
    void Read() {
        char buffer[4096];
        for (;;) {
            const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, 0);
            if (n > 0) {
                m_message.append(buffer, n);
                if (m_message.size() <= kMaxMessage)
                    continue;
            } else if (n < 0 && errno == EINTR) {
                continue;
            } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                return;  // more to come
            }
            break;
        }
        Take();
    }

    // The message is whole (the start shut its side), too long, or broken off.
    void Take() {
        QStringList files;
        // A start that only looked whether a copy listens (Listen finding this
        // one) sends nothing and goes.
        if (!m_message.isEmpty()) {
            if (m_message.size() <= kMaxMessage && m_message.endsWith('\0')) {
                m_message.chop(1);
                for (const QByteArray& file : m_message.split('\0'))
                    files << QString::fromUtf8(file);
                // A start that has stopped waiting for the answer (this copy
                // was slow to get to it) opens the files itself: opened here
                // too, each would be open twice.
                const char answer = 'k';
                if (::send(m_fd, &answer, 1, MSG_NOSIGNAL) != 1) {
                    qCInfo(lc, "a second start stopped waiting for its answer; it opens its files itself");
                    files.clear();
                }
            } else {
                qCWarning(lc, "a second start sent an incomplete message; nothing opened");
            }
        }
        const auto taken = std::move(m_taken);
        End();
        // The second start has its answer at once and ends either way.
        if (!files.isEmpty())
            taken(files);
    }

    void End() {
        m_notifier->setEnabled(false);
        m_timer.stop();
        deleteLater();
    }

    int m_fd;
    std::function<void(const QStringList&)> m_taken;
    QSocketNotifier* m_notifier = nullptr;
    QTimer m_timer;
    QByteArray m_message;
};

}  // namespace

void InstanceChannel::Accept() {
    for (;;) {
        const int client = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (client < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        ucred peer{};
        socklen_t length = sizeof peer;
        if (::getsockopt(client, SOL_SOCKET, SO_PEERCRED, &peer, &length) != 0 || peer.uid != ::getuid()) {
            ::close(client);
            continue;
        }
        new TSecondStart(this, client, [this](const QStringList& files) {
            m_waiting << files;
            DeliverWaiting();
        });
    }
}

// A message taken while a statement runs (its wait lets the socket through)
// waits for the call to end: windows opened, or a message box shown, in the
// middle of it would come between the call and its result.
void InstanceChannel::DeliverWaiting() {
    while (!m_waiting.isEmpty() && !isBusy())
        m_received(m_waiting.takeFirst());
    if (m_waiting.isEmpty() || m_deliveryAsked)
        return;
    m_deliveryAsked = true;
    whenNotBusy(this, [this] {
        m_deliveryAsked = false;
        DeliverWaiting();
    });
}

}  // namespace qzo::platform
