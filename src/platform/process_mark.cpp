#include "platform/process_mark.h"

#include <QCryptographicHash>
#include <QFile>
#include <QList>
#include <QStringList>

#include <cerrno>
#include <csignal>
#include <unistd.h>

namespace qzo::platform {

namespace {

QString shortDigest(const QByteArray& bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(8));
}

QByteArray firstLineOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readLine(256).trimmed();
}

// The fields of /proc/<pid>/stat after the command name: [0] the state,
// [19] the start time in clock ticks since boot. Empty when unreadable.
QList<QByteArray> statFields(const QString& pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    const QByteArray line = stat.readAll();
    const qsizetype close = line.lastIndexOf(')');
    return close < 0 ? QList<QByteArray>{} : line.mid(close + 2).split(' ');
}

bool isHexPart(QStringView part) {
    if (part.size() != 8)
        return false;
    for (const QChar c : part)
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f')))
            return false;
    return true;
}

}  // namespace

// Never destroyed, as the marks below: the settings store writes its last
// changes from a static destructor, which may run after statics made later than
// the store are gone.
QString currentMachine() {
    static const QString* machine = new QString([] {
        char host[256] = {};
        ::gethostname(host, sizeof host - 1);
        const QByteArray boot = firstLineOf(QStringLiteral("/proc/sys/kernel/random/boot_id"));
        const QByteArray ns = QFile::symLinkTarget(QStringLiteral("/proc/self/ns/pid")).toLatin1();
        return shortDigest(QByteArray(host)) + QLatin1Char('.') + shortDigest(boot) + QLatin1Char('.') +
               shortDigest(ns);
    }());
    return *machine;
}

bool isMachineMark(QStringView text) {
    if (text.size() != 26 || text[8] != u'.' || text[17] != u'.')
        return false;
    return isHexPart(text.mid(0, 8)) && isHexPart(text.mid(9, 8)) && isHexPart(text.mid(18, 8));
}

ProcessMark currentProcess() {
    static const ProcessMark* self = new ProcessMark([] {
        ProcessMark mark{::getpid(), 0, currentMachine()};
        const QList<QByteArray> fields = statFields(QStringLiteral("self"));
        if (fields.size() > 19)
            mark.started = fields[19].toULongLong();
        return mark;
    }());
    return *self;
}

bool processAlive(const ProcessMark& process) {
    if (process.pid <= 0)
        return false;
    if (!process.machine.isEmpty()) {
        const QStringList theirs = process.machine.split(QLatin1Char('.'));
        const QStringList ours = currentMachine().split(QLatin1Char('.'));
        if (theirs.size() != 3 || ours.size() != 3 || theirs[0] != ours[0])
            return true;  // another host: nothing here tells whether it runs
        if (theirs[1] != ours[1])
            return false;  // an earlier boot of this host: it ended with it
        if (theirs[2] != ours[2])
            return true;  // another process-id namespace: its ids are not ours
    }
    if (process.pid == ::getpid())
        return process.started == 0 || process.started == currentProcess().started;
    if (::kill(pid_t(process.pid), 0) != 0 && errno != EPERM)
        return false;
    const QList<QByteArray> fields = statFields(QString::number(process.pid));
    if (fields.isEmpty())
        return true;  // no way to tell the process from a later one with its id
    // A killed process not yet reaped by its parent holds its id and still
    // answers kill(); it runs no more.
    if (fields[0] == "Z" || fields[0] == "X" || fields[0] == "x")
        return false;
    if (process.started == 0)
        return true;
    return fields.size() <= 19 || fields[19].toULongLong() == process.started;
}

}  // namespace qzo::platform
