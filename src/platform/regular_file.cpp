#include "platform/regular_file.h"

#include "platform/atomic_file.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qzo::platform {

QString notRegularFileText() {
    return QCoreApplication::translate("qzo::platform",
                                       "通常のファイルではありません（リンク、デバイスなど）。");
}

QString fileTooLargeText(qint64 maxBytes) {
    return QCoreApplication::translate("qzo::platform", "ファイルが大きすぎます（上限 %1 バイト）。")
        .arg(maxBytes);
}

RegularFile::~RegularFile() {
    if (m_fd >= 0)
        ::close(m_fd);
}

bool RegularFile::Open(const QString& path) {
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    m_size = 0;
    m_error.clear();
    // O_NONBLOCK: a FIFO opens at once instead of waiting for a writer, and
    // is refused below; O_NOFOLLOW: a link is refused, whatever it points at.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        m_error = errno == ELOOP ? notRegularFileText() : systemErrorText(errno);
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        m_error = systemErrorText(errno);
        ::close(fd);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        m_error = notRegularFileText();
        ::close(fd);
        return false;
    }
    // Reads of a regular file block as usual from here on.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    m_fd = fd;
    m_size = qint64(st.st_size);
    return true;
}

bool RegularFile::Read(qint64 count, QByteArray* bytes) {
    bytes->clear();
    if (m_fd < 0 || count <= 0)
        return m_fd >= 0;
    bytes->resize(qsizetype(count));
    qint64 done = 0;
    while (done < count) {
        const ssize_t n = ::read(m_fd, bytes->data() + done, size_t(count - done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            m_error = systemErrorText(errno);
            bytes->clear();
            return false;
        }
        if (n == 0)
            break;
        done += n;
    }
    bytes->truncate(qsizetype(done));
    return true;
}

RegularFileContent readRegularFile(const QString& path, qint64 maxBytes) {
    RegularFileContent content;
    RegularFile file;
    if (!file.Open(path)) {
        content.error = file.Error();
        return content;
    }
    if (file.Size() > maxBytes) {
        content.error = fileTooLargeText(maxBytes);
        return content;
    }
    // One byte more than allowed tells a file that grew since it was opened.
    QByteArray bytes;
    if (!file.Read(std::min(file.Size(), maxBytes) + 1, &bytes)) {
        content.error = file.Error();
        return content;
    }
    if (bytes.size() > maxBytes) {
        content.error = fileTooLargeText(maxBytes);
        return content;
    }
    content.bytes = std::move(bytes);
    content.ok = true;
    return content;
}

bool isRegularFile(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace qzo::platform
