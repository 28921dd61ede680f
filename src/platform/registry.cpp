#include "platform/registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QSaveFile>
#include <QStandardPaths>
#include <QtEndian>

#include <cmath>
#include <cstring>
#include <utility>
#include <map>
#include <memory>
#include <vector>

namespace qzo::platform {

namespace {

QString foldName(const QString& name) { return name.toCaseFolded(); }

struct Node {
    QString name;
    std::vector<std::pair<QString, RegValue>> values;  // in order of first write
    std::map<QString, std::unique_ptr<Node>> children;  // keyed by folded name

    RegValue* findValue(const QString& valueName) {
        const QString f = foldName(valueName);
        for (auto& [n, v] : values)
            if (foldName(n) == f)
                return &v;
        return nullptr;
    }
};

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
    if (s == QLatin1String("sz")) return RegDataType::String;
    if (s == QLatin1String("expand_sz")) return RegDataType::ExpandString;
    if (s == QLatin1String("dword")) return RegDataType::Integer;
    if (s == QLatin1String("binary")) return RegDataType::Binary;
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

bool nodeFromJson(const QJsonObject& o, Node* node, int depth) {
    if (depth > 256)
        return false;
    node->name = o.value(QStringLiteral("name")).toString();
    const QJsonValue vs = o.value(QStringLiteral("values"));
    const QJsonValue ks = o.value(QStringLiteral("keys"));
    if (!vs.isArray() || !ks.isArray())
        return false;
    for (const QJsonValue& jv : vs.toArray()) {
        if (!jv.isObject())
            return false;
        const QJsonObject ov = jv.toObject();
        RegValue v;
        v.type = typeFromName(ov.value(QStringLiteral("type")).toString());
        const QJsonValue data = ov.value(QStringLiteral("data"));
        switch (v.type) {
        case RegDataType::Integer:
            if (!data.isDouble()) return false;
            v.dword = quint32(qint64(data.toDouble()));
            break;
        case RegDataType::String:
        case RegDataType::ExpandString:
            if (!data.isString()) return false;
            v.text = data.toString();
            break;
        case RegDataType::Binary:
            if (!data.isString()) return false;
            v.binary = QByteArray::fromHex(data.toString().toLatin1());
            break;
        default: return false;
        }
        const QString name = ov.value(QStringLiteral("name")).toString();
        if (RegValue* existing = node->findValue(name))
            *existing = v;
        else
            node->values.emplace_back(name, v);
    }
    for (const QJsonValue& jk : ks.toArray()) {
        if (!jk.isObject())
            return false;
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

}  // namespace

struct RegistryStore::Impl {
    mutable QRecursiveMutex mutex;
    QString location;
    struct RootState {
        std::unique_ptr<Node> node;
        bool loaded = false;
        bool dirty = false;
    } roots[2];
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
            s.node = std::make_unique<Node>();
            load(r, s);
        }
        return s.node.get();
    }

    void load(RegRoot r, RootState& s) {
        const QString path = file(r);
        QFile f(path);
        if (!f.exists())
            return;
        bool ok = f.open(QIODevice::ReadOnly);
        QJsonParseError err{};
        QJsonDocument doc;
        if (ok) {
            doc = QJsonDocument::fromJson(f.readAll(), &err);
            f.close();
            ok = err.error == QJsonParseError::NoError && doc.isObject();
        }
        auto node = std::make_unique<Node>();
        if (ok)
            ok = nodeFromJson(doc.object(), node.get(), 0);
        if (ok) {
            s.node = std::move(node);
            return;
        }
        // Keep the unreadable file for the user and go on with defaults.
        const QString aside =
            path + QStringLiteral(".corrupt-") +
            QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
        QFile::remove(aside);
        QFile::rename(path, aside);
        if (recoveryNotice.isEmpty())
            recoveryNotice = QStringLiteral("設定ファイルを読み込めなかったため、既定の設定で起動します。\n"
                                            "元のファイルは %1 に保存しました。")
                                 .arg(QDir::toNativeSeparators(aside));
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
        Node* n = root(r);
        for (const QString& part : splitPath(path)) {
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
            lastError = QStringLiteral("cannot create folder %1").arg(location);
            return false;
        }
        QSaveFile out(file(r));
        if (!out.open(QIODevice::WriteOnly)) {
            lastError = out.errorString();
            return false;
        }
        out.write(QJsonDocument(nodeToJson(*s.node)).toJson(QJsonDocument::Indented));
        if (beforeCommit)
            beforeCommit();
        if (!out.commit()) {
            lastError = out.errorString();
            return false;
        }
        s.dirty = false;
        return true;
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
        d->location = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                      QStringLiteral("/qzo");
}

RegistryStore::~RegistryStore() {
    flush();
    delete d;
}

QString RegistryStore::location() const {
    QMutexLocker lock(&d->mutex);
    return d->location;
}

void RegistryStore::setLocation(const QString& folder) {
    QMutexLocker lock(&d->mutex);
    flush();
    d->location = folder;
    for (auto& s : d->roots)
        s = Impl::RootState{};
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
           splitPath(path).join(QLatin1Char('\\')).compare(QLatin1String("SOFTWARE\\ORACLE"),
                                                           Qt::CaseInsensitive) == 0 &&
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
        splitPath(path).join(QLatin1Char('\\')).compare(QLatin1String("SOFTWARE\\ORACLE"),
                                                        Qt::CaseInsensitive) == 0 &&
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
    if (RegValue* v = n->findValue(name))
        *v = value;
    else
        n->values.emplace_back(name, value);
    d->state(root).dirty = true;
    return true;
}

bool RegistryStore::deleteValue(RegRoot root, const QString& path, const QString& name) {
    QMutexLocker lock(&d->mutex);
    Node* n = d->find(root, path);
    if (!n)
        return false;
    const QString f = foldName(name);
    for (auto it = n->values.begin(); it != n->values.end(); ++it) {
        if (foldName(it->first) == f) {
            n->values.erase(it);
            d->state(root).dirty = true;
            return true;
        }
    }
    return false;
}

bool RegistryStore::flush() {
    QMutexLocker lock(&d->mutex);
    bool ok = d->save(RegRoot::CurrentUser);
    ok = d->save(RegRoot::LocalMachine) && ok;
    return ok;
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

// ---------------------------------------------------------------------------

Registry::Registry(RegRoot root) : m_root(root) {}

Registry::~Registry() { CloseKey(); }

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

QStringList Registry::GetValueNames() const { return RegistryStore::instance().valueNames(m_root, m_path); }

QStringList Registry::GetKeyNames() const { return RegistryStore::instance().subKeyNames(m_root, m_path); }

bool Registry::HasSubKeys() const { return !GetKeyNames().isEmpty(); }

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

bool Registry::ReadBool(const QString& name) const { return ReadInteger(name) != 0; }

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

double Registry::ReadFloat(const QString& name) const { return binaryDouble(readValue(name), name); }

double Registry::ReadDateTime(const QString& name) const { return binaryDouble(readValue(name), name); }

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

void Registry::WriteBool(const QString& name, bool value) { WriteInteger(name, value ? 1 : 0); }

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

void Registry::WriteFloat(const QString& name, double value) { writeValue(name, doubleValue(value)); }

void Registry::WriteDateTime(const QString& name, double value) { writeValue(name, doubleValue(value)); }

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
