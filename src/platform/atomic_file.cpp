#include "platform/atomic_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qzo::platform {

namespace {

// ".<name>.<pid>.qzo-tmp-XXXXXX": hidden, tied to its writer's process, and easy to
// tell from anything else in the folder.
const QRegularExpression& temporaryName() {
    static const QRegularExpression re(QStringLiteral("^\\..*\\.(\\d+)\\.qzo-tmp-[A-Za-z0-9]{6}$"));
    return re;
}

QString temporaryPath(const QString& target) {
    const QFileInfo info(target);
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString suffix;
    for (int i = 0; i < 6; ++i)
        suffix += QLatin1Char(alphabet[QRandomGenerator::global()->bounded(int(sizeof alphabet - 1))]);
    // File names are limited to 255 bytes; a long target name is shortened.
    return info.absolutePath() + QStringLiteral("/.") + info.fileName().left(120) + QLatin1Char('.') +
           QString::number(::getpid()) + QStringLiteral(".qzo-tmp-") + suffix;
}

bool processAlive(qint64 pid) {
    if (pid == ::getpid())
        return true;
    if (pid <= 0)
        return false;
    return ::kill(pid_t(pid), 0) == 0 || errno != ESRCH;
}

}  // namespace

QString systemErrorText(int errorNumber) {
    return QString::fromLocal8Bit(std::strerror(errorNumber));
}

AtomicWriteResult writeFileAtomically(const QString& path, const QByteArray& bytes,
                                      const AtomicWriteOptions& options) {
    AtomicWriteResult result;
    auto fail = [&](int code) {
        result.reason = systemErrorText(code);
        result.error =
            QStringLiteral("ファイルを書き込めませんでした。\r\n%1\r\n%2").arg(path, result.reason);
        return result;
    };

    // Writing through a link replaces what it points to, not the link.
    QString target = path;
    const QFileInfo info(path);
    if (info.isSymLink() && !info.canonicalFilePath().isEmpty())
        target = info.canonicalFilePath();
    const QByteArray targetName = QFile::encodeName(target);

    struct stat existing {};
    const bool exists = ::stat(targetName.constData(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode))
        return fail(EISDIR);

    QByteArray tempName;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        tempName = QFile::encodeName(temporaryPath(target));
        fd = ::open(tempName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                    options.privateFile ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST)
            return fail(errno);
    }
    if (fd < 0)
        return fail(EEXIST);

    auto abandon = [&](int code) {
        if (fd >= 0)
            ::close(fd);
        ::unlink(tempName.constData());
        return fail(code);
    };

    const mode_t mode = options.privateFile ? mode_t(0600)
                        : exists            ? mode_t(existing.st_mode & 07777)
                                            : mode_t(0);
    if (mode != 0 && ::fchmod(fd, mode) != 0)
        return abandon(errno);

    // A full disk may take part of the bytes and refuse the rest: every byte counts.
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, size_t(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return abandon(errno);
        }
        if (n == 0)
            return abandon(ENOSPC);
        data += n;
        left -= n;
    }
    if (::fsync(fd) != 0)
        return abandon(errno);
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0)
        return abandon(errno);

    if (options.beforeCommit)
        options.beforeCommit();

    if (::rename(tempName.constData(), targetName.constData()) != 0)
        return abandon(errno);

    // Make the rename itself durable.
    if (options.syncFolder)
        syncFolder(QFileInfo(target).absolutePath());
    result.ok = true;
    return result;
}

void syncFolder(const QString& folder) {
    const int dir = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

int removeStaleTemporaries(const QString& folder) {
    int removed = 0;
    const QDir dir(folder);
    const QStringList names =
        dir.entryList(QStringList{QStringLiteral(".*.qzo-tmp-*")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        const auto m = temporaryName().match(name);
        if (!m.hasMatch() || processAlive(m.captured(1).toLongLong()))
            continue;
        if (QFile::remove(dir.filePath(name)))
            ++removed;
    }
    return removed;
}

}  // namespace qzo::platform
