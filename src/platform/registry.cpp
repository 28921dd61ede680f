#include "platform/registry.h"

#include "platform/atomic_file.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <QtEndian>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace qzo::platform {

namespace {

// Keys deeper than this are refused when made and read as damaged from a file.
constexpr int kMaxKeyDepth = 256;

QString foldName(const QString& name) {
    return name.toCaseFolded();
}

bool sameValue(const RegValue& a, const RegValue& b) {
    if (a.type != b.type)
        return false;
    switch (a.type) {
    case RegDataType::Integer: return a.dword == b.dword;
    case RegDataType::String:
    case RegDataType::ExpandString: return a.text == b.text;
    default: return a.binary == b.binary;
    }
}

struct Node {
    QString name;
    std::vector<std::pair<QString, RegValue>> values;   // in order of first write
    QHash<QString, qsizetype> valueIndex;               // folded name -> place in values
    std::map<QString, std::unique_ptr<Node>> children;  // keyed by folded name

    RegValue* findValue(const QString& valueName) {
        const auto it = valueIndex.constFind(foldName(valueName));
        return it == valueIndex.cend() ? nullptr : &values[size_t(*it)].second;
    }
    const RegValue* findValue(const QString& valueName) const {
        return const_cast<Node*>(this)->findValue(valueName);
    }

    // Replaces the value of that name (keeping its spelling and place) or appends it.
    void setValue(const QString& valueName, const RegValue& v) {
        const QString f = foldName(valueName);
        const auto it = valueIndex.constFind(f);
        if (it != valueIndex.cend()) {
            values[size_t(*it)].second = v;
            return;
        }
        valueIndex.insert(f, qsizetype(values.size()));
        values.emplace_back(valueName, v);
    }

    bool removeValue(const QString& valueName) {
        const auto it = valueIndex.constFind(foldName(valueName));
        if (it == valueIndex.cend())
            return false;
        const qsizetype at = *it;
        valueIndex.erase(it);
        values.erase(values.begin() + at);
        for (qsizetype i = at; i < qsizetype(values.size()); ++i)
            valueIndex[foldName(values[size_t(i)].first)] = i;
        return true;
    }

    std::unique_ptr<Node> clone() const {
        auto copy = std::make_unique<Node>();
        copy->name = name;
        copy->values = values;
        copy->valueIndex = valueIndex;
        for (const auto& [f, child] : children)
            copy->children.emplace(f, child->clone());
        return copy;
    }

    bool sameValues(const Node& other) const {
        if (values.size() != other.values.size())
            return false;
        for (size_t i = 0; i < values.size(); ++i)
            if (values[i].first != other.values[i].first ||
                !sameValue(values[i].second, other.values[i].second))
                return false;
        return true;
    }

    bool sameTree(const Node& other) const {
        if (!sameValues(other) || children.size() != other.children.size())
            return false;
        for (auto a = children.begin(), b = other.children.begin(); a != children.end(); ++a, ++b)
            if (a->first != b->first || !a->second->sameTree(*b->second))
                return false;
        return true;
    }
};

// The three-way merge that lets several processes share one settings file the way
// they share the registry: a key of `mine` that differs from `base` (the file as this
// store last read or wrote it) carries this process's writes and deletions; whatever
// this process left alone is taken from `disk` (the file as it is now). Null means
// the key does not exist there. A value set to what it already held is no change.
std::unique_ptr<Node> mergeNode(const Node* base, const Node* mine, const Node* disk) {
    if (!mine) {
        if (base)
            return nullptr;  // deleted here
        return disk ? disk->clone() : nullptr;
    }
    if (base && !disk && base->sameTree(*mine))
        return nullptr;  // deleted elsewhere, untouched here

    auto result = std::make_unique<Node>();
    result->name = mine->name;
    if (base && disk && base->sameValues(*mine)) {
        result->values = disk->values;
        result->valueIndex = disk->valueIndex;
    } else {
        for (const auto& [name, v] : mine->values) {
            const RegValue* before = base ? base->findValue(name) : nullptr;
            if (before && sameValue(*before, v)) {
                // Left alone here: whatever the file holds now (or its deletion) stands.
                if (const RegValue* now = disk ? disk->findValue(name) : nullptr)
                    result->setValue(name, *now);
            } else {
                result->setValue(name, v);
            }
        }
        if (disk)
            for (const auto& [name, v] : disk->values)
                if (!mine->findValue(name) && !(base && base->findValue(name)))
                    result->setValue(name, v);  // added elsewhere
    }

    auto childOf = [](const Node* n, const QString& f) -> const Node* {
        if (!n)
            return nullptr;
        const auto it = n->children.find(f);
        return it == n->children.end() ? nullptr : it->second.get();
    };
    for (const auto& [f, child] : mine->children)
        if (auto merged = mergeNode(childOf(base, f), child.get(), childOf(disk, f)))
            result->children.emplace(f, std::move(merged));
    if (disk)
        for (const auto& [f, child] : disk->children)
            if (!mine->children.count(f) && !childOf(base, f))
                result->children.emplace(f, child->clone());  // made elsewhere
    return result;
}

QStringList splitPath(const QString& path) {
    QStringList parts = path.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    for (QString& p : parts)
        p = p.trimmed();
    parts.removeAll(QString());
    return parts;
}

const char* typeName(RegDataType t) {
    switch (t) {
    case RegDataType::String: return "sz";
    case RegDataType::ExpandString: return "expand_sz";
    case RegDataType::Integer: return "dword";
    case RegDataType::Binary: return "binary";
    default: return "unknown";
    }
}

RegDataType typeFromName(const QString& s) {
    if (s == QLatin1String("sz"))
        return RegDataType::String;
    if (s == QLatin1String("expand_sz"))
        return RegDataType::ExpandString;
    if (s == QLatin1String("dword"))
        return RegDataType::Integer;
    if (s == QLatin1String("binary"))
        return RegDataType::Binary;
    return RegDataType::Unknown;
}

QJsonObject nodeToJson(const Node& node) {
    QJsonObject o;
    o.insert(QStringLiteral("name"), node.name);
    QJsonArray values;
    for (const auto& [n, v] : node.values) {
        QJsonObject jv;
        jv.insert(QStringLiteral("name"), n);
        jv.insert(QStringLiteral("type"), QString::fromLatin1(typeName(v.type)));
        switch (v.type) {
        case RegDataType::Integer: jv.insert(QStringLiteral("data"), double(v.dword)); break;
        case RegDataType::String:
        case RegDataType::ExpandString: jv.insert(QStringLiteral("data"), v.text); break;
        default: jv.insert(QStringLiteral("data"), QString::fromLatin1(v.binary.toHex())); break;
        }
        values.append(jv);
    }
    o.insert(QStringLiteral("values"), values);
    QJsonArray keys;
    for (const auto& [f, child] : node.children)
        keys.append(nodeToJson(*child));
    o.insert(QStringLiteral("keys"), keys);
    return o;
}

// One value of the file; false when it is damaged (unknown kind, data of another
// kind, a number no DWORD holds), which leaves that value out and nothing else.
bool valueFromJson(const QJsonObject& ov, RegValue* v) {
    v->type = typeFromName(ov.value(QStringLiteral("type")).toString());
    const QJsonValue data = ov.value(QStringLiteral("data"));
    switch (v->type) {
    case RegDataType::Integer: {
        if (!data.isDouble())
            return false;
        const double number = data.toDouble();
        // Written as 0 .. 4294967295; a negative int is taken as its DWORD bits.
        if (!std::isfinite(number) || number != std::floor(number) || number < -2147483648.0 ||
            number > 4294967295.0)
            return false;
        v->dword = quint32(qint64(number));
        return true;
    }
    case RegDataType::String:
    case RegDataType::ExpandString:
        if (!data.isString())
            return false;
        v->text = data.toString();
        return true;
    case RegDataType::Binary: {
        if (!data.isString())
            return false;
        const QByteArray hex = data.toString().toLatin1();
        v->binary = QByteArray::fromHex(hex);
        return v->binary.toHex() == hex.toLower();
    }
    default: return false;
    }
}

bool nodeFromJson(const QJsonObject& o, Node* node, int depth) {
    node->name = o.value(QStringLiteral("name")).toString();
    const QJsonValue vs = o.value(QStringLiteral("values"));
    const QJsonValue ks = o.value(QStringLiteral("keys"));
    if (!vs.isArray() || !ks.isArray())
        return false;
    const QJsonArray valueArray = vs.toArray();
    node->values.reserve(size_t(valueArray.size()));
    for (const QJsonValue& jv : valueArray) {
        if (!jv.isObject())
            return false;
        const QJsonObject ov = jv.toObject();
        RegValue v;
        if (valueFromJson(ov, &v))
            node->setValue(ov.value(QStringLiteral("name")).toString(), v);
    }
    for (const QJsonValue& jk : ks.toArray()) {
        if (!jk.isObject())
            return false;
        if (depth + 1 > kMaxKeyDepth)
            continue;  // a damaged key: left out with everything below it
        auto child = std::make_unique<Node>();
        if (!nodeFromJson(jk.toObject(), child.get(), depth + 1))
            return false;
        const QString f = foldName(child->name);
        if (f.isEmpty())
            return false;
        node->children[f] = std::move(child);
    }
    return true;
}

// What identifies one version of a file: every write replaces the file by a rename,
// so a file that still has the same identity still has the same contents.
// An exclusive lock on "<file>.lock" for the time one process merges its changes
// into the file and replaces it. flock() locks belong to the open file, so two
// stores in one process exclude each other as two processes do.
class FileLock {
public:
    explicit FileLock(const QString& path) {
        m_fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (m_fd < 0) {
            m_error = systemErrorText(errno);
            return;
        }
        QDeadlineTimer deadline(10000);
        while (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
            if ((errno != EWOULDBLOCK && errno != EINTR) || deadline.hasExpired()) {
                m_error = errno == EWOULDBLOCK ? QStringLiteral("another process holds the settings lock")
                                               : systemErrorText(errno);
                ::close(m_fd);
                m_fd = -1;
                return;
            }
            QThread::msleep(5);
        }
    }
    ~FileLock() {
        if (m_fd >= 0) {
            ::flock(m_fd, LOCK_UN);
            ::close(m_fd);
        }
    }
    bool locked() const { return m_fd >= 0; }
    QString error() const { return m_error; }

private:
    int m_fd = -1;
    QString m_error;
};

}  // namespace

struct RegistryStore::Impl {
    mutable QRecursiveMutex mutex;
    QString location;
    struct RootState {
        std::unique_ptr<Node> node;  // what this process sees
        std::unique_ptr<Node> base;  // the file as this process last read or wrote it
        bool loaded = false;
        bool dirty = false;
    } roots[2];
    bool temporariesCleaned = false;
    int batchDepth = 0;
    QString lastError;
    QString recoveryNotice;
    std::function<void()> beforeCommit;

    RootState& state(RegRoot r) { return roots[r == RegRoot::CurrentUser ? 0 : 1]; }

    QString file(RegRoot r) const {
        return location + QLatin1Char('/') +
               (r == RegRoot::CurrentUser ? QStringLiteral("current-user.json")
                                          : QStringLiteral("local-machine.json"));
    }

    Node* root(RegRoot r) {
        RootState& s = state(r);
        if (!s.loaded) {
            s.loaded = true;
            cleanTemporaries();
            s.node = std::make_unique<Node>();
            load(r, s);
            s.base = s.node->clone();
        }
        return s.node.get();
    }

    // Writers killed in the middle of a write leave their temporaries behind: the
    // next start removes them (the settings they hold are the ones that never made it).
    void cleanTemporaries() {
        if (temporariesCleaned)
            return;
        temporariesCleaned = true;
        removeStaleTemporaries(location);
        // Temporaries of earlier versions, which had no writer's mark in their names.
        static const QRegularExpression old(
            QStringLiteral("^(current-user|local-machine)\\.json\\.[A-Za-z0-9]{6}$"));
        const QDir dir(location);
        for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden))
            if (old.match(name).hasMatch())
                QFile::remove(dir.filePath(name));
    }

    enum class ReadOutcome { Missing, Read, Unreadable };

    // Reads the file as it is now into `into`.
    ReadOutcome read(RegRoot r, Node* into) {
        // Missing is told by the open itself: asking afterwards whether the file
        // exists would call a file another process has just created unreadable, and
        // set the good settings aside.
        const int fd = ::open(QFile::encodeName(file(r)).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return errno == ENOENT ? ReadOutcome::Missing : ReadOutcome::Unreadable;
        QFile f;
        if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
            ::close(fd);
            return ReadOutcome::Unreadable;
        }
        QJsonParseError err{};
        const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &err);
        if (f.error() != QFileDevice::NoError || err.error != QJsonParseError::NoError || !doc.isObject())
            return ReadOutcome::Unreadable;
        return nodeFromJson(doc.object(), into, 0) ? ReadOutcome::Read : ReadOutcome::Unreadable;
    }

    // Keeps an unreadable file for the user under another name and says so once.
    void setAside(RegRoot r) {
        const QString path = file(r);
        const QString aside = path + QStringLiteral(".corrupt-") +
                              QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
        QFile::remove(aside);
        if (QFile::rename(path, aside))
            QFile::setPermissions(aside, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        if (recoveryNotice.isEmpty())
            recoveryNotice = QStringLiteral("設定ファイルを読み込めなかったため、既定の設定で起動します。\n"
                                            "元のファイルは %1 に保存しました。")
                                 .arg(QDir::toNativeSeparators(aside));
    }

    void load(RegRoot r, RootState& s) {
        auto node = std::make_unique<Node>();
        switch (read(r, node.get())) {
        case ReadOutcome::Missing: return;
        case ReadOutcome::Read: s.node = std::move(node); return;
        case ReadOutcome::Unreadable:
            // Go on with defaults.
            setAside(r);
            return;
        }
    }

    Node* find(RegRoot r, const QString& path) {
        Node* n = root(r);
        for (const QString& part : splitPath(path)) {
            auto it = n->children.find(foldName(part));
            if (it == n->children.end())
                return nullptr;
            n = it->second.get();
        }
        return n;
    }

    Node* create(RegRoot r, const QString& path) {
        const QStringList parts = splitPath(path);
        if (parts.size() > kMaxKeyDepth)
            return nullptr;
        Node* n = root(r);
        for (const QString& part : parts) {
            auto& slot = n->children[foldName(part)];
            if (!slot) {
                slot = std::make_unique<Node>();
                slot->name = part;
                state(r).dirty = true;
            }
            n = slot.get();
        }
        return n;
    }

    bool save(RegRoot r) {
        RootState& s = state(r);
        if (!s.dirty || !s.node)
            return true;
        if (!QDir().mkpath(location)) {
            lastError =
                QStringLiteral("ファイルを書き込めませんでした。\r\n%1\r\nフォルダ %2 を作成できません。")
                    .arg(file(r), location);
            return false;
        }
        // The folder and the files hold the scrambled passwords: the owner's alone.
        QFile::setPermissions(location,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

        const QString path = file(r);
        FileLock lock(path + QStringLiteral(".lock"));
        if (!lock.locked()) {
            lastError =
                QStringLiteral("ファイルを書き込めませんでした。\r\n%1\r\n%2").arg(path, lock.error());
            return false;
        }

        // Apply this process's changes to the file as it is now: another process may
        // have written other values since this one last read or wrote it. The file is
        // always read again: an inode, size and time stamp can all repeat when two
        // other processes replace the file within one clock tick.
        std::unique_ptr<Node> merged;
        auto disk = std::make_unique<Node>();
        switch (read(r, disk.get())) {
        case ReadOutcome::Read: merged = mergeNode(s.base.get(), s.node.get(), disk.get()); break;
        case ReadOutcome::Unreadable: setAside(r); break;
        case ReadOutcome::Missing:
            // Nothing to merge with: what this process holds is all there is.
            break;
        }
        const Node& out = merged ? *merged : *s.node;

        AtomicWriteOptions options;
        options.privateFile = true;
        options.beforeCommit = beforeCommit;
        const AtomicWriteResult written = writeFileAtomically(
            path, QJsonDocument(nodeToJson(out)).toJson(QJsonDocument::Indented), options);
        if (!written.ok) {
            lastError = written.error;
            return false;
        }
        if (merged)
            s.node = std::move(merged);
        s.base = s.node->clone();
        s.dirty = false;
        return true;
    }

    bool saveAll() {
        bool ok = save(RegRoot::CurrentUser);
        ok = save(RegRoot::LocalMachine) && ok;
        return ok;
    }
};

RegistryStore& RegistryStore::instance() {
    static RegistryStore store;
    return store;
}

RegistryStore::RegistryStore() : d(new Impl) {
    const QString env = qEnvironmentVariable("QZO_CONFIG_DIR");
    if (!env.isEmpty())
        d->location = env;
    else
        d->location =
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/qzo");
}

RegistryStore::RegistryStore(const QString& folder) : d(new Impl) {
    d->location = folder;
}

RegistryStore::~RegistryStore() {
    d->saveAll();
    delete d;
}

QString RegistryStore::location() const {
    QMutexLocker lock(&d->mutex);
    return d->location;
}

void RegistryStore::setLocation(const QString& folder) {
    QMutexLocker lock(&d->mutex);
    d->saveAll();
    d->location = folder;
    for (auto& s : d->roots)
        s = Impl::RootState{};
    d->temporariesCleaned = false;
}

QString RegistryStore::filePath(RegRoot root) const {
    QMutexLocker lock(&d->mutex);
    return d->file(root);
}

bool RegistryStore::keyExists(RegRoot root, const QString& path) const {
    QMutexLocker lock(&d->mutex);
    if (d->find(root, path))
        return true;
    // The Oracle home of the machine comes from the environment when no setting holds it.
    return root == RegRoot::LocalMachine &&
           splitPath(path)
                   .join(QLatin1Char('\\'))
                   .compare(QLatin1String("SOFTWARE\\ORACLE"), Qt::CaseInsensitive) == 0 &&
           !qEnvironmentVariableIsEmpty("ORACLE_HOME");
}

bool RegistryStore::createKey(RegRoot root, const QString& path) {
    QMutexLocker lock(&d->mutex);
    return d->create(root, path) != nullptr;
}

bool RegistryStore::deleteKey(RegRoot root, const QString& path) {
    QMutexLocker lock(&d->mutex);
    QStringList parts = splitPath(path);
    if (parts.isEmpty())
        return false;
    const QString last = parts.takeLast();
    Node* parent = d->find(root, parts.join(QLatin1Char('\\')));
    if (!parent)
        return false;
    if (parent->children.erase(foldName(last)) == 0)
        return false;
    d->state(root).dirty = true;
    return true;
}

QStringList RegistryStore::subKeyNames(RegRoot root, const QString& path) const {
    QMutexLocker lock(&d->mutex);
    QStringList names;
    if (Node* n = d->find(root, path))
        for (const auto& [f, child] : n->children)
            names << child->name;
    return names;  // the map orders them by folded name
}

QStringList RegistryStore::valueNames(RegRoot root, const QString& path) const {
    QMutexLocker lock(&d->mutex);
    QStringList names;
    if (Node* n = d->find(root, path))
        for (const auto& [name, v] : n->values)
            names << name;
    return names;
}

bool RegistryStore::value(RegRoot root, const QString& path, const QString& name, RegValue* out) const {
    QMutexLocker lock(&d->mutex);
    if (Node* n = d->find(root, path)) {
        if (RegValue* v = n->findValue(name)) {
            *out = *v;
            return true;
        }
    }
    if (root == RegRoot::LocalMachine &&
        splitPath(path)
                .join(QLatin1Char('\\'))
                .compare(QLatin1String("SOFTWARE\\ORACLE"), Qt::CaseInsensitive) == 0 &&
        name.compare(QLatin1String("ORACLE_HOME"), Qt::CaseInsensitive) == 0 &&
        !qEnvironmentVariableIsEmpty("ORACLE_HOME")) {
        out->type = RegDataType::String;
        out->text = qEnvironmentVariable("ORACLE_HOME");
        return true;
    }
    return false;
}

bool RegistryStore::setValue(RegRoot root, const QString& path, const QString& name, const RegValue& value) {
    QMutexLocker lock(&d->mutex);
    Node* n = d->create(root, path);
    if (!n)
        return false;
    n->setValue(name, value);
    d->state(root).dirty = true;
    return true;
}

bool RegistryStore::deleteValue(RegRoot root, const QString& path, const QString& name) {
    QMutexLocker lock(&d->mutex);
    Node* n = d->find(root, path);
    if (!n || !n->removeValue(name))
        return false;
    d->state(root).dirty = true;
    return true;
}

bool RegistryStore::flush() {
    QMutexLocker lock(&d->mutex);
    if (d->batchDepth > 0)
        return true;
    return d->saveAll();
}

void RegistryStore::beginBatch() {
    QMutexLocker lock(&d->mutex);
    ++d->batchDepth;
}

bool RegistryStore::endBatch(bool write) {
    QMutexLocker lock(&d->mutex);
    if (d->batchDepth > 0)
        --d->batchDepth;
    if (d->batchDepth > 0 || !write)
        return true;
    return d->saveAll();
}

QString RegistryStore::lastError() const {
    QMutexLocker lock(&d->mutex);
    return d->lastError;
}

QString RegistryStore::takeRecoveryNotice() {
    QMutexLocker lock(&d->mutex);
    d->root(RegRoot::CurrentUser);
    d->root(RegRoot::LocalMachine);
    return std::exchange(d->recoveryNotice, QString());
}

void RegistryStore::setBeforeCommitHookForTest(std::function<void()> hook) {
    QMutexLocker lock(&d->mutex);
    d->beforeCommit = std::move(hook);
}

RegistryBatch::RegistryBatch(RegistryStore& store) : m_store(store) {
    m_store.beginBatch();
}

RegistryBatch::~RegistryBatch() {
    if (!m_ended)
        m_store.endBatch(false);
}

bool RegistryBatch::commit() {
    if (m_ended)
        return true;
    m_ended = true;
    return m_store.endBatch(true);
}

// ---------------------------------------------------------------------------

Registry::Registry(RegRoot root) : m_root(root) {}

Registry::~Registry() {
    CloseKey();
}

void Registry::SetRootKey(RegRoot root) {
    CloseKey();
    m_root = root;
}

QString Registry::resolve(const QString& key) const {
    if (key.startsWith(QLatin1Char('\\')) || !m_open)
        return splitPath(key).join(QLatin1Char('\\'));
    QStringList parts = splitPath(m_path);
    parts << splitPath(key);
    return parts.join(QLatin1Char('\\'));
}

bool Registry::OpenKey(const QString& key, bool canCreate) {
    const QString path = resolve(key);
    RegistryStore& store = RegistryStore::instance();
    if (!store.keyExists(m_root, path)) {
        if (!canCreate || m_access == Access::Read)
            return false;
        if (!store.createKey(m_root, path))
            return false;
    }
    CloseKey();
    m_path = path;
    m_open = true;
    return true;
}

bool Registry::OpenKeyReadOnly(const QString& key) {
    const QString path = resolve(key);
    if (!RegistryStore::instance().keyExists(m_root, path))
        return false;
    CloseKey();
    m_access = Access::Read;
    m_path = path;
    m_open = true;
    return true;
}

void Registry::CloseKey() {
    if (m_open) {
        m_open = false;
        m_path.clear();
        RegistryStore::instance().flush();
    }
}

bool Registry::KeyExists(const QString& key) const {
    return RegistryStore::instance().keyExists(m_root, resolve(key));
}

bool Registry::CreateKey(const QString& key) {
    if (m_access == Access::Read)
        throw ERegistryException(QStringLiteral("Failed to create key %1").arg(key));
    return RegistryStore::instance().createKey(m_root, resolve(key));
}

bool Registry::DeleteKey(const QString& key) {
    const QString path = resolve(key);
    const bool ok = RegistryStore::instance().deleteKey(m_root, path);
    if (m_open && (m_path.compare(path, Qt::CaseInsensitive) == 0 ||
                   m_path.startsWith(path + QLatin1Char('\\'), Qt::CaseInsensitive)))
        CloseKey();
    else if (ok && !m_open)
        RegistryStore::instance().flush();
    return ok;
}

bool Registry::ValueExists(const QString& name) const {
    RegValue v;
    return RegistryStore::instance().value(m_root, m_path, name, &v);
}

bool Registry::DeleteValue(const QString& name) {
    return RegistryStore::instance().deleteValue(m_root, m_path, name);
}

QStringList Registry::GetValueNames() const {
    return RegistryStore::instance().valueNames(m_root, m_path);
}

QStringList Registry::GetKeyNames() const {
    return RegistryStore::instance().subKeyNames(m_root, m_path);
}

bool Registry::HasSubKeys() const {
    return !GetKeyNames().isEmpty();
}

RegDataType Registry::GetDataType(const QString& name) const {
    RegValue v;
    if (!RegistryStore::instance().value(m_root, m_path, name, &v))
        return RegDataType::Unknown;
    return v.type;
}

int Registry::GetDataSize(const QString& name) const {
    RegValue v;
    if (!RegistryStore::instance().value(m_root, m_path, name, &v))
        return -1;
    switch (v.type) {
    case RegDataType::Integer: return 4;
    case RegDataType::String:
    case RegDataType::ExpandString: return int((v.text.size() + 1) * 2);
    default: return int(v.binary.size());
    }
}

RegValue Registry::readValue(const QString& name) const {
    RegValue v;
    RegistryStore::instance().value(m_root, m_path, name, &v);
    return v;
}

static ERegistryException invalidType(const QString& name) {
    return ERegistryException(QStringLiteral("Invalid data type for '%1'").arg(name));
}

bool Registry::ReadBool(const QString& name) const {
    return ReadInteger(name) != 0;
}

int Registry::ReadInteger(const QString& name) const {
    const RegValue v = readValue(name);
    if (v.type != RegDataType::Integer)
        throw invalidType(name);
    return int(v.dword);
}

QString Registry::ReadString(const QString& name) const {
    const RegValue v = readValue(name);
    if (v.type == RegDataType::Unknown)
        return QString();
    if (v.type != RegDataType::String && v.type != RegDataType::ExpandString)
        throw invalidType(name);
    return v.text;
}

static double binaryDouble(const RegValue& v, const QString& name) {
    if (v.type != RegDataType::Binary || v.binary.size() != 8)
        throw invalidType(name);
    return qFromLittleEndian<double>(v.binary.constData());
}

double Registry::ReadFloat(const QString& name) const {
    return binaryDouble(readValue(name), name);
}

double Registry::ReadDateTime(const QString& name) const {
    return binaryDouble(readValue(name), name);
}

double Registry::ReadCurrency(const QString& name) const {
    const RegValue v = readValue(name);
    if (v.type != RegDataType::Binary || v.binary.size() != 8)
        throw invalidType(name);
    return double(qFromLittleEndian<qint64>(v.binary.constData())) / 10000.0;
}

QByteArray Registry::ReadBinaryData(const QString& name) const {
    const RegValue v = readValue(name);
    if (v.type != RegDataType::Binary)
        throw invalidType(name);
    return v.binary;
}

void Registry::writeValue(const QString& name, const RegValue& value) {
    if (m_access == Access::Read)
        throw ERegistryException(QStringLiteral("Failed to set data for '%1'").arg(name));
    if (!RegistryStore::instance().setValue(m_root, m_path, name, value))
        throw ERegistryException(QStringLiteral("Failed to set data for '%1'").arg(name));
    if (!m_open)
        RegistryStore::instance().flush();
}

void Registry::WriteBool(const QString& name, bool value) {
    WriteInteger(name, value ? 1 : 0);
}

void Registry::WriteInteger(const QString& name, int value) {
    RegValue v;
    v.type = RegDataType::Integer;
    v.dword = quint32(value);
    writeValue(name, v);
}

void Registry::WriteString(const QString& name, const QString& value) {
    RegValue v;
    v.type = RegDataType::String;
    v.text = value;
    writeValue(name, v);
}

void Registry::WriteExpandString(const QString& name, const QString& value) {
    RegValue v;
    v.type = RegDataType::ExpandString;
    v.text = value;
    writeValue(name, v);
}

static RegValue doubleValue(double value) {
    RegValue v;
    v.type = RegDataType::Binary;
    v.binary.resize(8);
    qToLittleEndian(value, v.binary.data());
    return v;
}

void Registry::WriteFloat(const QString& name, double value) {
    writeValue(name, doubleValue(value));
}

void Registry::WriteDateTime(const QString& name, double value) {
    writeValue(name, doubleValue(value));
}

void Registry::WriteCurrency(const QString& name, double value) {
    RegValue v;
    v.type = RegDataType::Binary;
    v.binary.resize(8);
    qToLittleEndian(qint64(std::llround(value * 10000.0)), v.binary.data());
    writeValue(name, v);
}

void Registry::WriteBinaryData(const QString& name, const QByteArray& value) {
    RegValue v;
    v.type = RegDataType::Binary;
    v.binary = value;
    writeValue(name, v);
}

// ---------------------------------------------------------------------------

static const QDateTime& oleEpoch() {
    static const QDateTime epoch(QDate(1899, 12, 30), QTime(0, 0));
    return epoch;
}

double toOleDateTime(const QDateTime& value) {
    const QDateTime local = value.toLocalTime();
    const qint64 days = oleEpoch().date().daysTo(local.date());
    const double frac = local.time().msecsSinceStartOfDay() / 86400000.0;
    // Before the epoch the fraction still counts forward from midnight, with the sign of the day.
    return days >= 0 ? days + frac : days - frac;
}

QDateTime fromOleDateTime(double value) {
    const qint64 days = qint64(value);  // truncates toward zero
    const double frac = std::abs(value - double(days));
    qint64 ms = std::llround(frac * 86400000.0);
    if (ms >= 86400000)
        ms = 86399999;
    return QDateTime(oleEpoch().date().addDays(days), QTime::fromMSecsSinceStartOfDay(int(ms)));
}

}  // namespace qzo::platform
