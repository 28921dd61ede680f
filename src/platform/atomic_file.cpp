#include "platform/atomic_file.h"

#include "platform/process_mark.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRandomGenerator>
#include <QSet>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qzo::platform {

namespace {

// ".<name>.<pid>@<machine>.qzo-tmp-XXXXXX": hidden, tied to its writer's process
// (see process_mark.h: a home folder may be shared by processes whose ids mean
// nothing here), and easy to tell from anything else in the folder. Earlier
// versions wrote ".<name>.<pid>.qzo-tmp-XXXXXX".
constexpr std::string_view kTemporaryMark = ".qzo-tmp-";
constexpr size_t kTemporaryTail = 6;  // letters and digits
constexpr size_t kMachineLength = 26;

// Whether `tail` is kTemporaryTail letters or digits.
bool isTail(std::string_view tail) {
    if (tail.size() != kTemporaryTail)
        return false;
    for (const char c : tail)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
            return false;
    return true;
}

// The writer of a temporary name, or nothing when `name` is none. Read by hand:
// the folder is looked through at every start.
std::optional<ProcessMark> temporaryWriter(std::string_view name) {
    const size_t tail = kTemporaryMark.size() + kTemporaryTail;
    if (name.size() < 3 + tail || name[0] != '.')
        return std::nullopt;
    const size_t mark = name.size() - tail;
    if (name.substr(mark, kTemporaryMark.size()) != kTemporaryMark ||
        !isTail(name.substr(mark + kTemporaryMark.size())))
        return std::nullopt;
    ProcessMark writer;
    size_t end = mark;
    if (end > kMachineLength + 1 && name[end - kMachineLength - 1] == '@') {
        const std::string_view machine = name.substr(end - kMachineLength, kMachineLength);
        const QString text = QString::fromLatin1(machine.data(), qsizetype(machine.size()));
        if (!isMachineMark(text))
            return std::nullopt;
        writer.machine = text;
        end -= kMachineLength + 1;
    }
    size_t digits = end;
    while (digits > 0 && name[digits - 1] >= '0' && name[digits - 1] <= '9')
        --digits;
    // At least one digit, after a dot that is not the leading one.
    if (digits == end || digits < 2 || name[digits - 1] != '.')
        return std::nullopt;
    if (end - digits > 18)
        return writer;  // no process has that number
    for (size_t i = digits; i < end; ++i)
        writer.pid = writer.pid * 10 + (name[i] - '0');
    return writer;
}

// The part of a temporary's name that says whose it is: ".<pid>@<machine>".
QString writerTail() {
    return QLatin1Char('.') + QString::number(::getpid()) + QLatin1Char('@') + currentMachine();
}

// Folders this process has swept. Never destroyed: the settings store saves its
// last changes from a static destructor, which may run after statics made later
// than the store are gone.
QMutex& sweptMutex() {
    static auto* mutex = new QMutex;
    return *mutex;
}
QSet<QString>& sweptFolders() {
    static auto* swept = new QSet<QString>;
    return *swept;
}

// The longest a file name may be, in bytes.
constexpr qsizetype kMaxNameBytes = 255;

// The start of `name` that takes at most `budget` bytes in the file system's
// encoding, cut between two characters (never inside a surrogate pair).
QString leadingBytes(const QString& name, qsizetype budget) {
    if (QFile::encodeName(name).size() <= budget)
        return name;
    qsizetype used = 0, i = 0;
    while (i < name.size()) {
        const qsizetype len = name[i].isHighSurrogate() && i + 1 < name.size() ? 2 : 1;
        const qsizetype bytes = QFile::encodeName(name.mid(i, len)).size();
        if (used + bytes > budget)
            break;
        used += bytes;
        i += len;
    }
    return name.left(i);
}

// A temporary's file name for `target` up to its random letters. Any name the
// target may have must give a temporary name the folder takes: the target's own
// name is shortened to what the bytes left allow.
QString temporaryStem(const QString& target) {
    const QString tail = writerTail() + QStringLiteral(".qzo-tmp-");
    const qsizetype budget = kMaxNameBytes - 1 - QFile::encodeName(tail).size() - qsizetype(kTemporaryTail);
    return QStringLiteral(".") + leadingBytes(QFileInfo(target).fileName(), budget) + tail;
}

QString temporaryPath(const QString& target) {
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString suffix;
    for (size_t i = 0; i < kTemporaryTail; ++i)
        suffix += QLatin1Char(alphabet[QRandomGenerator::global()->bounded(int(sizeof alphabet - 1))]);
    return QFileInfo(target).absolutePath() + QLatin1Char('/') + temporaryStem(target) + suffix;
}

// The first write into each folder sweeps the temporaries that killed writers
// left there, unless the folder was swept already.
void sweepOnce(const QString& folder) {
    {
        const QMutexLocker lock(&sweptMutex());
        if (sweptFolders().contains(folder))
            return;
    }
    removeStaleTemporaries(folder);
}

}  // namespace

QString systemErrorText(int errorNumber) {
    return QString::fromLocal8Bit(std::strerror(errorNumber));
}

namespace {

AtomicWriteResult failedWrite(const QString& path, int code) {
    AtomicWriteResult result;
    result.reason = systemErrorText(code);
    result.error =
        QCoreApplication::translate("qzo::platform", "ファイルを書き込めませんでした。\r\n%1\r\n%2")
            .arg(path, result.reason);
    return result;
}

// The bytes in a temporary beside the file, every byte checked, synced when asked.
AtomicWriteResult writeTemporary(const QString& path, const QByteArray& bytes,
                                 const AtomicWriteOptions& options, bool sync, PreparedWrite& prepared) {
    AtomicWriteResult result;
    auto fail = [&](int code) { return failedWrite(path, code); };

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
    // The rename beside a file replaces it whatever its mode says: a file its
    // owner made read-only (no write bit for anyone, which binds the
    // administrator too), or one this user may not write, is refused as a write
    // into it would be.
    if (exists && ((existing.st_mode & 0222) == 0 || ::access(targetName.constData(), W_OK) != 0))
        return fail(EACCES);

    sweepOnce(QFileInfo(target).absolutePath());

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
    if (sync && ::fsync(fd) != 0)
        return abandon(errno);
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0)
        return abandon(errno);
    prepared = {path, tempName, targetName};
    result.ok = true;
    return result;
}

}  // namespace

AtomicWriteResult writeFileAtomically(const QString& path, const QByteArray& bytes,
                                      const AtomicWriteOptions& options) {
    PreparedWrite prepared;
    AtomicWriteResult result = writeTemporary(path, bytes, options, true, prepared);
    if (!result.ok)
        return result;
    if (options.beforeCommit)
        options.beforeCommit();
    result = commitAtomicWrite(prepared);
    // Make the rename itself durable.
    if (result.ok && options.syncFolder)
        syncFolder(QFileInfo(QFile::decodeName(prepared.target)).absolutePath());
    return result;
}

AtomicWriteResult prepareAtomicWrite(const QString& path, const QByteArray& bytes, PreparedWrite& prepared,
                                     const AtomicWriteOptions& options) {
    return writeTemporary(path, bytes, options, false, prepared);
}

AtomicWriteResult syncPreparedWrites(const std::vector<PreparedWrite>& prepared) {
    // One sync of each file system holding temporaries writes all of them.
    QSet<dev_t> synced;
    for (const PreparedWrite& p : prepared) {
        struct stat st {};
        if (::stat(p.temp.constData(), &st) != 0)
            return failedWrite(p.path, errno);
        if (synced.contains(st.st_dev))
            continue;
        const int fd = ::open(p.temp.constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return failedWrite(p.path, errno);
        const int rc = ::syncfs(fd);
        const int code = errno;
        ::close(fd);
        if (rc != 0)
            return failedWrite(p.path, code);
        synced.insert(st.st_dev);
    }
    AtomicWriteResult result;
    result.ok = true;
    return result;
}

AtomicWriteResult commitAtomicWrite(const PreparedWrite& prepared) {
    if (::rename(prepared.temp.constData(), prepared.target.constData()) != 0) {
        const int code = errno;
        discardAtomicWrite(prepared);
        return failedWrite(prepared.path, code);
    }
    AtomicWriteResult result;
    result.ok = true;
    return result;
}

void discardAtomicWrite(const PreparedWrite& prepared) {
    ::unlink(prepared.temp.constData());
}

void syncFolder(const QString& folder) {
    const int dir = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

FileLock::FileLock(const QString& path, int timeoutMs) {
    m_fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (m_fd < 0) {
        m_error = systemErrorText(errno);
        return;
    }
    QDeadlineTimer deadline(timeoutMs);
    while (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || deadline.hasExpired()) {
            // The reason goes into the messages of the interface, in its language.
            m_error = errno == EWOULDBLOCK
                          ? QCoreApplication::translate("qzo::platform",
                                                        "別のプロセスがファイルをロックしています。")
                          : systemErrorText(errno);
            ::close(m_fd);
            m_fd = -1;
            return;
        }
        QThread::msleep(5);
    }
}

FileLock::~FileLock() {
    if (m_fd >= 0) {
        ::flock(m_fd, LOCK_UN);
        ::close(m_fd);
    }
}

int removeOwnTemporaries(const QString& target) {
    const QString stem = temporaryStem(target);
    const QDir folder = QFileInfo(target).absoluteDir();
    int removed = 0;
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (name.size() == stem.size() + qsizetype(kTemporaryTail) && name.startsWith(stem) &&
            isTail(std::string_view(QFile::encodeName(name.mid(stem.size())).constData())) &&
            QFile::remove(folder.filePath(name)))
            ++removed;
    return removed;
}

int removeStaleTemporaries(const QString& folder, const QStringList& unmarkedOf) {
    {
        const QMutexLocker lock(&sweptMutex());
        sweptFolders().insert(QDir(folder).absolutePath());
    }
    std::vector<QByteArray> unmarked;
    for (const QString& target : unmarkedOf)
        unmarked.push_back(QFile::encodeName(target));
    const QByteArray path = QFile::encodeName(folder);
    DIR* dir = ::opendir(path.constData());
    if (!dir)
        return 0;
    int removed = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name(entry->d_name);
        bool stale = false;
        if (const std::optional<ProcessMark> writer = temporaryWriter(name))
            stale = !processAlive(*writer);
        else
            for (const QByteArray& target : unmarked) {
                const size_t stem = size_t(target.size());
                if (name.size() > stem &&
                    name.substr(0, stem) == std::string_view(target.constData(), stem) && name[stem] == '.' &&
                    isTail(name.substr(stem + 1)))
                    stale = true;
            }
        // Only files go: unlink() leaves a folder of that name alone.
        if (stale && ::unlinkat(::dirfd(dir), entry->d_name, 0) == 0)
            ++removed;
    }
    ::closedir(dir);
    return removed;
}

}  // namespace qzo::platform
