#include "recovery/recovery_store.h"

#include "platform/atomic_file.h"
#include "platform/folders.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <cerrno>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace qzo::recovery {

namespace {

// First line of every entry file; the format number follows it.
const QByteArray kMagic = QByteArrayLiteral("QZORECOVERY ");
const QString kExtension = QStringLiteral(".qzr");
const QString kUnreadable = QStringLiteral(".unreadable");

QByteArray Digest(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

QString MarkText(const TProcessMark& p) {
    return QString::number(p.pid) + QLatin1Char('-') + QString::number(p.started);
}

const QRegularExpression& EntryName() {
    static const QRegularExpression re(QStringLiteral("^(\\d+)-(\\d+)-(\\d+)(?:~(\\d+)-(\\d+))?\\.qzr$"));
    return re;
}

// The original name of a possibly claimed entry.
QString OriginalName(const QString& name) {
    const qsizetype claim = name.indexOf(QLatin1Char('~'));
    return claim < 0 ? name : name.left(claim) + kExtension;
}

}  // namespace

QByteArray EncodeEntry(const TRecoveryEntry& entry) {
    const QByteArray& body = entry.text;
    const TRecoveryWindow& w = entry.window;
    QJsonObject head{
        {QStringLiteral("kind"), w.kind},
        {QStringLiteral("command"), w.command},
        {QStringLiteral("objectType"), w.objectType},
        {QStringLiteral("connection"), w.connection},
        {QStringLiteral("schema"), w.schema},
        {QStringLiteral("name"), w.objectName},
        {QStringLiteral("file"), w.file},
        {QStringLiteral("caretLine"), w.caretLine},
        {QStringLiteral("caretIndex"), w.caretIndex},
        {QStringLiteral("written"), entry.written.toUTC().toString(Qt::ISODateWithMs)},
        {QStringLiteral("pid"), entry.pid},
        {QStringLiteral("length"), body.size()},
        {QStringLiteral("sha256"), QString::fromLatin1(Digest(body))},
    };
    QByteArray out = kMagic + QByteArray::number(kRecoveryFormat) + '\n';
    out += QJsonDocument(head).toJson(QJsonDocument::Compact) + '\n';
    out += body;
    return out;
}

std::optional<TRecoveryEntry> DecodeEntry(const QByteArray& bytes, QString* reason) {
    const auto fail = [reason](const QString& why) -> std::optional<TRecoveryEntry> {
        if (reason)
            *reason = why;
        return std::nullopt;
    };
    const qsizetype firstEnd = bytes.indexOf('\n');
    if (!bytes.startsWith(kMagic) || firstEnd < 0)
        return fail(QStringLiteral("復元用のファイルではありません。"));
    bool numeric = false;
    const int format = bytes.mid(kMagic.size(), firstEnd - kMagic.size()).toInt(&numeric);
    if (!numeric)
        return fail(QStringLiteral("復元用のファイルではありません。"));
    if (format > kRecoveryFormat)
        return fail(QStringLiteral("新しい版のプログラムが書いた形式です。"));
    const qsizetype headEnd = bytes.indexOf('\n', firstEnd + 1);
    if (headEnd < 0)
        return fail(QStringLiteral("ファイルが途中で切れています。"));
    QJsonParseError error{};
    const QJsonDocument doc =
        QJsonDocument::fromJson(bytes.mid(firstEnd + 1, headEnd - firstEnd - 1), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return fail(QStringLiteral("ファイルが壊れています。"));
    const QJsonObject head = doc.object();
    const QByteArray body = bytes.mid(headEnd + 1);
    const qint64 length = head.value(QStringLiteral("length")).toInteger(-1);
    if (length < 0 || body.size() < length)
        return fail(QStringLiteral("ファイルが途中で切れています。"));
    if (body.size() > length || Digest(body) != head.value(QStringLiteral("sha256")).toString().toLatin1())
        return fail(QStringLiteral("ファイルが壊れています。"));

    TRecoveryEntry entry;
    TRecoveryWindow& w = entry.window;
    w.kind = head.value(QStringLiteral("kind")).toString();
    w.command = head.value(QStringLiteral("command")).toString();
    w.objectType = head.value(QStringLiteral("objectType")).toInt(-1);
    w.connection = head.value(QStringLiteral("connection")).toString();
    w.schema = head.value(QStringLiteral("schema")).toString();
    w.objectName = head.value(QStringLiteral("name")).toString();
    w.file = head.value(QStringLiteral("file")).toString();
    w.caretLine = head.value(QStringLiteral("caretLine")).toInt();
    w.caretIndex = head.value(QStringLiteral("caretIndex")).toInt();
    entry.written =
        QDateTime::fromString(head.value(QStringLiteral("written")).toString(), Qt::ISODateWithMs);
    entry.pid = head.value(QStringLiteral("pid")).toInteger();
    entry.text = body;
    return entry;
}

TProcessMark CurrentProcess() {
    static const TProcessMark self = [] {
        TProcessMark mark{::getpid(), 0};
        // Field 22 of /proc/<pid>/stat is the start time in clock ticks since boot.
        QFile stat(QStringLiteral("/proc/self/stat"));
        if (stat.open(QIODevice::ReadOnly)) {
            const QByteArray line = stat.readAll();
            const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
            if (fields.size() > 19)
                mark.started = fields[19].toULongLong();
        }
        return mark;
    }();
    return self;
}

bool ProcessAlive(const TProcessMark& process) {
    if (process.pid <= 0)
        return false;
    if (::kill(pid_t(process.pid), 0) != 0 && errno != EPERM)
        return false;
    if (process.started == 0)
        return true;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(process.pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;  // no way to tell the writer from a later process with its id
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return fields.size() <= 19 || fields[19].toULongLong() == process.started;
}

bool ParseEntryName(const QString& name, TProcessMark* writer, TProcessMark* claimer) {
    const QRegularExpressionMatch m = EntryName().match(name);
    if (!m.hasMatch())
        return false;
    if (writer)
        *writer = {m.captured(1).toLongLong(), m.captured(2).toULongLong()};
    if (claimer)
        *claimer = m.captured(4).isEmpty()
                       ? TProcessMark{}
                       : TProcessMark{m.captured(4).toLongLong(), m.captured(5).toULongLong()};
    return true;
}

TRecoveryStore::TRecoveryStore(const QString& folder, TProcessMark self) : m_folder(folder), m_self(self) {
    QDir().mkpath(m_folder);
    // Private whether it was just made or found: the texts may hold anything.
    ::chmod(QFile::encodeName(m_folder).constData(), S_IRWXU);
}

QString TRecoveryStore::DefaultFolder() {
    return platform::dataFolder() + QStringLiteral("recovery");
}

QString TRecoveryStore::NewEntryName() {
    return MarkText(m_self) + QLatin1Char('-') + QString::number(++m_serial) + kExtension;
}

QString TRecoveryStore::PathOf(const QString& name) const {
    return m_folder + QLatin1Char('/') + name;
}

TWriteResult TRecoveryStore::Write(const QString& name, const TRecoveryEntry& entry) const {
    platform::AtomicWriteOptions options;
    options.privateFile = true;
    const platform::AtomicWriteResult result =
        platform::writeFileAtomically(PathOf(name), EncodeEntry(entry), options);
    return {result.ok, result.error};
}

void TRecoveryStore::Remove(const QString& name) const {
    QFile::remove(PathOf(name));
}

QList<TFoundEntry> TRecoveryStore::ClaimOrphans() {
    QList<TFoundEntry> found;
    const QStringList names =
        QDir(m_folder).entryList({QStringLiteral("*") + kExtension}, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        TProcessMark writer, claimer;
        if (!ParseEntryName(name, &writer, &claimer))
            continue;
        const TProcessMark owner = claimer.pid != 0 ? claimer : writer;
        if (owner == m_self || ProcessAlive(owner))
            continue;
        const QString original = OriginalName(name);
        const QString claimed =
            original.chopped(kExtension.size()) + QLatin1Char('~') + MarkText(m_self) + kExtension;
        // The rename is the claim: of two starts only one succeeds.
        if (::rename(QFile::encodeName(PathOf(name)).constData(),
                     QFile::encodeName(PathOf(claimed)).constData()) != 0)
            continue;
        TFoundEntry entry;
        entry.path = PathOf(claimed);
        entry.originalName = original;
        QFile file(entry.path);
        if (!file.open(QIODevice::ReadOnly)) {
            entry.reason = file.errorString();
        } else {
            entry.entry = DecodeEntry(file.readAll(), &entry.reason);
        }
        if (!entry.entry) {
            // Set aside where no start reads it again, and never removed: it may
            // still be worth something to the user.
            const QString aside = PathOf(original + kUnreadable);
            QFile::rename(entry.path, aside);
            entry.path = aside;
        }
        found.append(entry);
    }
    return found;
}

void TRecoveryStore::Release(const TFoundEntry& found) const {
    if (found.entry)
        QFile::rename(found.path, PathOf(found.originalName));
}

void TRecoveryStore::Discard(const TFoundEntry& found) const {
    if (found.entry)
        QFile::remove(found.path);
}

}  // namespace qzo::recovery
