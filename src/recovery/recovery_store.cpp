#include "recovery/recovery_store.h"

#include "db/sql_log.h"
#include "platform/atomic_file.h"
#include "platform/folders.h"
#include "platform/regular_file.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>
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
// A claimed entry while its claimer reads it.
const QString kReading = QStringLiteral(".reading");

QByteArray Digest(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

QString MarkText(const platform::ProcessMark& p) {
    QString text = QString::number(p.pid) + QLatin1Char('-') + QString::number(p.started);
    return p.machine.isEmpty() ? text : text + QLatin1Char('@') + p.machine;
}

// Writer "<pid>-<started>-<serial>[@<machine>]", then the claimer's mark.
const QRegularExpression& EntryName() {
    static const QRegularExpression re(
        QStringLiteral("^(\\d+)-(\\d+)-(\\d+)(?:@([0-9a-f]{8}\\.[0-9a-f]{8}\\.[0-9a-f]{8}))?"
                       "(?:~(\\d+)-(\\d+)(?:@([0-9a-f]{8}\\.[0-9a-f]{8}\\.[0-9a-f]{8}))?)?\\.qzr$"));
    return re;
}

// The temporary a writer makes beside an entry while it replaces it:
// "." + the entry's name + "." + the writer's pid [@machine] + ".qzo-tmp-" + six letters.
const QRegularExpression& EntryTemporary() {
    static const QRegularExpression re(
        QStringLiteral("^\\.(.+\\.qzr)\\.(\\d+)(?:@([0-9a-f]{8}\\.[0-9a-f]{8}\\.[0-9a-f]{8}))?"
                       "\\.qzo-tmp-[A-Za-z0-9]{6}$"));
    return re;
}

// The first two lines of an entry (its format and its header) are at most this
// long; what follows is as long as the header says.
constexpr qint64 kMaxHeadBytes = 64 * 1024;

// Why a file could not be read, as the recovery dialog shows it.
QString NotAnEntry() {
    return QCoreApplication::translate("qzo::recovery", "復元用のファイルではありません。");
}
QString Cut() {
    return QCoreApplication::translate("qzo::recovery", "ファイルが途中で切れています。");
}
QString Damaged() {
    return QCoreApplication::translate("qzo::recovery", "ファイルが壊れています。");
}

// Whether the file is an entry of a newer format, by its first line alone: the
// newer program's, which offers it at its own next start.
bool OfNewerFormat(const QString& path) {
    platform::RegularFile file;
    QByteArray head;
    if (!file.Open(path) || !file.Read(std::min<qint64>(file.Size(), 64), &head))
        return false;
    const qsizetype end = head.indexOf('\n');
    bool numeric = false;
    const int format = end < 0 ? 0 : head.mid(kMagic.size(), end - kMagic.size()).toInt(&numeric);
    return head.startsWith(kMagic) && numeric && format > kRecoveryFormat;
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
        {QStringLiteral("newObject"), w.newObject},
        {QStringLiteral("file"), w.file},
        {QStringLiteral("crlf"), w.crlf},
        {QStringLiteral("finalBreak"), w.finalBreak},
        {QStringLiteral("caretLine"), w.caretLine},
        {QStringLiteral("caretIndex"), w.caretIndex},
        {QStringLiteral("written"), entry.written.toUTC().toString(Qt::ISODateWithMs)},
        {QStringLiteral("pid"), entry.pid},
        {QStringLiteral("passwordsMasked"), entry.passwordsMasked},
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
        return fail(NotAnEntry());
    bool numeric = false;
    const int format = bytes.mid(kMagic.size(), firstEnd - kMagic.size()).toInt(&numeric);
    if (!numeric)
        return fail(NotAnEntry());
    if (format > kRecoveryFormat)
        return fail(QCoreApplication::translate("qzo::recovery", "新しい版のプログラムが書いた形式です。"));
    const qsizetype headEnd = bytes.indexOf('\n', firstEnd + 1);
    if (headEnd < 0)
        return fail(Cut());
    QJsonParseError error{};
    const QJsonDocument doc =
        QJsonDocument::fromJson(bytes.mid(firstEnd + 1, headEnd - firstEnd - 1), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return fail(Damaged());
    const QJsonObject head = doc.object();
    const QByteArray body = bytes.mid(headEnd + 1);
    const qint64 length = head.value(QStringLiteral("length")).toInteger(-1);
    if (length < 0 || body.size() < length)
        return fail(Cut());
    if (body.size() > length || Digest(body) != head.value(QStringLiteral("sha256")).toString().toLatin1())
        return fail(Damaged());

    TRecoveryEntry entry;
    TRecoveryWindow& w = entry.window;
    w.kind = head.value(QStringLiteral("kind")).toString();
    w.command = head.value(QStringLiteral("command")).toString();
    w.objectType = head.value(QStringLiteral("objectType")).toInt(-1);
    w.connection = head.value(QStringLiteral("connection")).toString();
    w.schema = head.value(QStringLiteral("schema")).toString();
    w.objectName = head.value(QStringLiteral("name")).toString();
    w.newObject = head.value(QStringLiteral("newObject")).toBool();
    w.file = head.value(QStringLiteral("file")).toString();
    w.crlf = head.value(QStringLiteral("crlf")).toBool();
    w.finalBreak = head.value(QStringLiteral("finalBreak")).toBool();
    w.caretLine = head.value(QStringLiteral("caretLine")).toInt();
    w.caretIndex = head.value(QStringLiteral("caretIndex")).toInt();
    entry.written =
        QDateTime::fromString(head.value(QStringLiteral("written")).toString(), Qt::ISODateWithMs);
    entry.pid = head.value(QStringLiteral("pid")).toInteger();
    entry.passwordsMasked = head.value(QStringLiteral("passwordsMasked")).toBool();
    entry.text = body;
    return entry;
}

void MaskEntryPasswords(TRecoveryEntry& entry) {
    const QString text = QString::fromUtf8(entry.text);
    const QString masked = db::SqlForLog(text);
    if (masked == text)
        return;
    entry.text = masked.toUtf8();
    entry.passwordsMasked = true;
}

std::optional<TRecoveryEntry> ReadEntryFile(const QString& path, QString* reason) {
    const auto fail = [reason](const QString& why) -> std::optional<TRecoveryEntry> {
        if (reason)
            *reason = why;
        return std::nullopt;
    };
    platform::RegularFile file;
    if (!file.Open(path))
        return fail(file.Error());
    QByteArray bytes;
    if (!file.Read(std::min(file.Size(), kMaxHeadBytes), &bytes))
        return fail(file.Error());
    // The head alone says what is wrong with a file that is no entry of this
    // format, without reading the rest of it.
    const qsizetype firstEnd = bytes.indexOf('\n');
    const qsizetype headEnd = firstEnd < 0 ? -1 : bytes.indexOf('\n', firstEnd + 1);
    bool numeric = false;
    const int format = firstEnd < 0 ? 0 : bytes.mid(kMagic.size(), firstEnd - kMagic.size()).toInt(&numeric);
    if (headEnd < 0 || !bytes.startsWith(kMagic) || !numeric || format > kRecoveryFormat)
        return DecodeEntry(bytes, reason);
    const QJsonDocument doc = QJsonDocument::fromJson(bytes.mid(firstEnd + 1, headEnd - firstEnd - 1));
    const qint64 length = doc.object().value(QStringLiteral("length")).toInteger(-1);
    if (length < 0)
        return DecodeEntry(bytes.left(headEnd + 1), reason);
    const qint64 total = headEnd + 1 + length;
    if (file.Size() > total)
        return fail(Damaged());
    if (file.Size() < total)
        return fail(Cut());
    QByteArray rest;
    if (!file.Read(total - bytes.size(), &rest))
        return fail(file.Error());
    bytes += rest;
    return DecodeEntry(bytes, reason);
}

bool ParseEntryName(const QString& name, platform::ProcessMark* writer, platform::ProcessMark* claimer) {
    const QRegularExpressionMatch m = EntryName().match(name);
    if (!m.hasMatch())
        return false;
    if (writer)
        *writer = {m.captured(1).toLongLong(), m.captured(2).toULongLong(), m.captured(4)};
    if (claimer)
        *claimer = m.captured(5).isEmpty()
                       ? platform::ProcessMark{}
                       : platform::ProcessMark{m.captured(5).toLongLong(), m.captured(6).toULongLong(),
                                               m.captured(7)};
    return true;
}

TRecoveryStore::TRecoveryStore(const QString& folder, platform::ProcessMark self)
    : m_folder(folder), m_self(self) {
    QDir().mkpath(m_folder);
    // Private whether it was just made or found: the texts may hold anything.
    ::chmod(QFile::encodeName(m_folder).constData(), S_IRWXU);
}

QString TRecoveryStore::DefaultFolder() {
    return platform::dataFolder() + QStringLiteral("recovery");
}

QString TRecoveryStore::NewEntryName() {
    QString name = QString::number(m_self.pid) + QLatin1Char('-') + QString::number(m_self.started) +
                   QLatin1Char('-') + QString::number(++m_serial);
    if (!m_self.machine.isEmpty())
        name += QLatin1Char('@') + m_self.machine;
    return name + kExtension;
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

void TRecoveryStore::TakeCompleteTemporaries() const {
    const QStringList names =
        QDir(m_folder).entryList({QStringLiteral(".*.qzo-tmp-*")}, QDir::Files | QDir::Hidden);
    for (const QString& name : names) {
        const QRegularExpressionMatch m = EntryTemporary().match(name);
        platform::ProcessMark writer, claimer;
        if (!m.hasMatch() || !ParseEntryName(m.captured(1), &writer, &claimer) || claimer.pid != 0)
            continue;
        const platform::ProcessMark temporaryWriter{m.captured(2).toLongLong(), 0, m.captured(3)};
        if (writer == m_self || platform::processAlive(writer) || platform::processAlive(temporaryWriter))
            continue;
        // A temporary cut short (the kill came in the middle of its bytes, or
        // the power went before they reached the disk) is no copy.
        const std::optional<TRecoveryEntry> written = ReadEntryFile(PathOf(name));
        if (!written)
            continue;
        const QString entry = m.captured(1);
        // Claimed already, by a start of a version that left temporaries alone:
        // that claim is what the start offers.
        if (!QDir(m_folder)
                 .entryList({entry.chopped(kExtension.size()) + QStringLiteral("~*")},
                            QDir::Files | QDir::System)
                 .isEmpty())
            continue;
        const std::optional<TRecoveryEntry> kept = ReadEntryFile(PathOf(entry));
        if (kept && kept->written > written->written)
            continue;
        ::rename(QFile::encodeName(PathOf(name)).constData(), QFile::encodeName(PathOf(entry)).constData());
    }
}

QList<TFoundEntry> TRecoveryStore::ClaimOrphans() {
    // A writer killed between a copy's last byte and its rename left the newest
    // text in its temporary (the first copy of a text: the only one); it takes
    // the entry's place. What other temporaries killed writers left, a text of
    // the user's in each, goes now, not only once this run writes a copy itself.
    TakeCompleteTemporaries();
    platform::removeStaleTemporaries(m_folder);
    QList<TFoundEntry> found;
    // Whatever stands there under an entry's name, links and devices too: each
    // is claimed once and, when it is no entry, set aside with its reason.
    const QStringList names = QDir(m_folder).entryList(
        {QStringLiteral("*") + kExtension, QStringLiteral("*") + kExtension + kReading},
        QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
    const auto move = [this](const QString& from, const QString& to) {
        return ::rename(QFile::encodeName(PathOf(from)).constData(),
                        QFile::encodeName(PathOf(to)).constData()) == 0;
    };
    for (const QString& name : names) {
        // A start that was killed (or lost its power) while it read the entry.
        const bool interrupted = name.endsWith(kReading);
        platform::ProcessMark writer, claimer;
        if (!ParseEntryName(interrupted ? name.chopped(kReading.size()) : name, &writer, &claimer) ||
            (interrupted && claimer.pid == 0))
            continue;
        const platform::ProcessMark owner = claimer.pid != 0 ? claimer : writer;
        if (owner == m_self || platform::processAlive(owner) || OfNewerFormat(PathOf(name)))
            continue;
        const QString original = OriginalName(interrupted ? name.chopped(kReading.size()) : name);
        const QString claimed =
            original.chopped(kExtension.size()) + QLatin1Char('~') + MarkText(m_self) + kExtension;
        // Read under a name of its own: of two starts only one renames it. One
        // whose reading ended a start is read once more, set aside first, so
        // that should its reading end this run too no start reads it again. It
        // takes its claim name once it has been read whole.
        const QString aside = original + kUnreadable;
        const QString readAs = interrupted ? aside : claimed + kReading;
        TFoundEntry entry;
        entry.originalName = original;
        if (!move(name, readAs)) {
            // A folder this run may not change (read-only, or another user's):
            // nothing can be claimed there, but its texts are offered all the
            // same, read where they stand, rather than passed over unsaid.
            if (errno != EACCES && errno != EPERM && errno != EROFS)
                continue;
            entry.path = PathOf(name);
            entry.entry = ReadEntryFile(entry.path, &entry.reason);
            found.append(entry);
            continue;
        }
        entry.entry = ReadEntryFile(PathOf(readAs), &entry.reason);
        // Kept aside when unreadable, and never removed: it may still be worth
        // something to the user.
        const QString kept = entry.entry ? claimed : aside;
        entry.path = PathOf(move(readAs, kept) ? kept : readAs);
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
