#include "connection/connection_list.h"

#include "app/scramble.h"

#include <QSet>

namespace qzo::connection {

namespace {

// The shared settings object, opened on one key for the life of the guard.
class KeyGuard {
public:
    KeyGuard(const QString& key, bool canCreate) : m_reg(qzRegistry()) {
        m_reg.CloseKey();
        m_open = m_reg.OpenKey(key, canCreate);
    }
    ~KeyGuard() { m_reg.CloseKey(); }
    bool open() const { return m_open; }
    TqzRegistry* operator->() { return &m_reg; }

private:
    TqzRegistry& m_reg;
    bool m_open = false;
};

int toIntDef(const QString& s, int def) {
    bool ok = false;
    const int v = s.trimmed().toInt(&ok);
    return ok ? v : def;
}

}  // namespace

QString DatabaseKey() {
    return kQzRegKey + QStringLiteral("\\DATABASE");
}

QStringList TSavedConnection::SubItems() const {
    return {Database,
            Comment,
            Password,
            QString::number(Mode),
            OS,
            CharSet,
            QString::number(AccessPoint),
            Key,
            QString::number(Foreground),
            QString::number(Background),
            Production ? QStringLiteral("1") : QStringLiteral("0"),
            ReadOnly ? QStringLiteral("1") : QStringLiteral("0")};
}

TSavedConnection TSavedConnection::FromItem(const QString& caption, const QStringList& s) {
    TSavedConnection c;
    c.UserID = caption;
    c.Database = s.value(0);
    c.Comment = s.value(1);
    c.Password = s.value(2);
    c.Mode = toIntDef(s.value(3), 0);
    c.OS = s.value(4);
    c.CharSet = s.value(5);
    c.AccessPoint = toIntDef(s.value(6), 0);
    c.Key = s.value(7);
    c.Foreground = toIntDef(s.value(8), 0);
    c.Background = toIntDef(s.value(9), qzo::colors::clBtnFace);
    c.Production = s.value(10) == QLatin1String("1");
    c.ReadOnly = c.Production && s.value(11) == QLatin1String("1");
    return c;
}

bool MatchesConnection(const QString& entryUser, const QString& entryDatabase, const QString& user,
                       const QString& database) {
    if (entryUser != user || entryDatabase.size() != database.size())
        return false;
    for (qsizetype i = 0; i < database.size(); ++i) {
        QChar a = entryDatabase[i], b = database[i];
        if (a.unicode() < 128)
            a = a.toUpper();
        if (b.unicode() < 128)
            b = b.toUpper();
        if (a != b)
            return false;
    }
    return true;
}

QStringList ReconcileOrder(QStringList order, QStringList keyNames) {
    // Key names by folded spelling, for a walk that stays linear on long lists.
    QHash<QString, int> remaining;
    for (int i = 0; i < keyNames.size(); ++i)
        remaining.insert(keyNames[i].toUpper(), i);
    QList<bool> taken(keyNames.size(), false);
    for (qsizetype i = order.size() - 1; i >= 0; --i) {
        const auto it = remaining.find(order[i].toUpper());
        if (it == remaining.end()) {
            order.removeAt(i);
        } else {
            taken[it.value()] = true;
            remaining.erase(it);
        }
    }
    for (int i = 0; i < keyNames.size(); ++i)
        if (!taken[i])
            order << keyNames[i];
    return order;
}

QString FreeKeyName(const QStringList& taken) {
    QSet<QString> set;
    for (const QString& t : taken)
        set.insert(t.toUpper());
    for (int n = 0;; ++n) {
        const QString name = QStringLiteral("DB%1").arg(n, 3, 10, QLatin1Char('0'));
        if (!set.contains(name))
            return name;
    }
}

TColor ForegroundOf(TColor background) {
    TqzConectionMgr mgr;
    return mgr.L_fncGetInvertColor(background);
}

QStringList EntryKeyNames() {
    KeyGuard key(DatabaseKey(), false);
    return key.open() ? key->GetKeyNames() : QStringList();
}

QList<TSavedConnection> ReadSavedConnections() {
    QStringList keys, order;
    {
        KeyGuard key(DatabaseKey(), false);
        if (!key.open())
            return {};
        keys = key->GetKeyNames();
        order = key->GetString(QStringLiteral("Sort"), keys.join(QStringLiteral("\r\n")))
                    .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }
    order = ReconcileOrder(order, keys);
    QList<TSavedConnection> list;
    list.reserve(order.size());
    TqzRegistry& reg = qzRegistry();
    for (const QString& name : order) {
        reg.CloseKey();
        if (!reg.OpenKey(DatabaseKey() + u'\\' + name, false))
            continue;
        TSavedConnection c;
        c.UserID = reg.GetString(QStringLiteral("UserID"), QString());
        c.Database = reg.GetString(QStringLiteral("Database"), QString());
        c.Password = UnscramblePassword(reg.GetString(QStringLiteral("Password"), QString()));
        c.Comment = reg.GetString(QStringLiteral("Comment"), QString());
        c.Mode = reg.GetInteger(QStringLiteral("Mode"), 0);
        c.OS = reg.GetString(QStringLiteral("OS"), QStringLiteral("0"));
        c.CharSet = reg.GetString(QStringLiteral("CharSet"), QStringLiteral("UTF-8"));
        c.AccessPoint = reg.GetInteger(QStringLiteral("AccessPoint"), 0);
        c.Key = name;
        c.Foreground = reg.GetInteger(QStringLiteral("ForegroundColor"), 0);
        c.Background = reg.GetInteger(QStringLiteral("BackgroundColor"), qzo::colors::clBtnFace);
        c.Production = reg.GetInteger(QStringLiteral("Production"), 0) != 0;
        c.ReadOnly = c.Production && reg.GetInteger(QStringLiteral("ReadOnly"), 0) != 0;
        list << c;
    }
    reg.CloseKey();
    return list;
}

std::optional<TLastUsed> ReadLastUsed() {
    KeyGuard key(DatabaseKey(), false);
    if (!key.open())
        return std::nullopt;
    TLastUsed last;
    last.UserID = key->GetString(QStringLiteral("UserID"), QString());
    last.Database = key->GetString(QStringLiteral("Database"), QString());
    last.OS = key->GetString(QStringLiteral("OS"), QStringLiteral("0")) != QLatin1String("0");
    last.CharSet = key->GetString(QStringLiteral("CharSet"), QStringLiteral("UTF-8"));
    last.AccessPoint = key->GetInteger(QStringLiteral("AccessPoint"), 0);
    return last;
}

void WriteListState(const QStringList& order, const TLastUsed* lastUsed) {
    KeyGuard key(DatabaseKey(), true);
    if (!key.open())
        return;
    if (lastUsed) {
        key->WriteString(QStringLiteral("UserID"), lastUsed->UserID);
        key->WriteString(QStringLiteral("Database"), lastUsed->Database);
        key->WriteString(QStringLiteral("OS"), lastUsed->OS ? QStringLiteral("-1") : QStringLiteral("0"));
        key->WriteString(QStringLiteral("CharSet"), lastUsed->CharSet);
        key->WriteInteger(QStringLiteral("AccessPoint"), lastUsed->AccessPoint);
    }
    QString sort;
    for (const QString& name : order)
        sort += name + QStringLiteral("\r\n");
    key->WriteString(QStringLiteral("Sort"), sort);
}

void WriteEntryValues(const QString& name, const TSavedConnection& e, const QString& scrambledPassword,
                      bool withIdentity) {
    KeyGuard key(DatabaseKey() + u'\\' + name, true);
    if (!key.open())
        return;
    if (withIdentity) {
        key->WriteString(QStringLiteral("UserID"), e.UserID);
        key->WriteString(QStringLiteral("Database"), e.Database);
    }
    key->WriteString(QStringLiteral("Password"), scrambledPassword);
    key->WriteString(QStringLiteral("Comment"), e.Comment);
    key->WriteInteger(QStringLiteral("Mode"), e.Mode);
    key->WriteString(QStringLiteral("OS"), e.OS);
    key->WriteString(QStringLiteral("CharSet"), e.CharSet);
    key->WriteInteger(QStringLiteral("AccessPoint"), e.AccessPoint);
    key->WriteInteger(QStringLiteral("ForegroundColor"), e.Foreground);
    key->WriteInteger(QStringLiteral("BackgroundColor"), e.Background);
    key->WriteInteger(QStringLiteral("Production"), e.Production ? 1 : 0);
    key->WriteInteger(QStringLiteral("ReadOnly"), e.Production && e.ReadOnly ? 1 : 0);
}

QString CreateEntry(const TSavedConnection& entry, const QString& scrambledPassword,
                    const QStringList& extraTaken) {
    // The free name is chosen under the settings file's lock, from the keys as they
    // are on disk: another running instance may have taken DB000 a moment ago.
    QString name;
    UpdateSavedConnections([&] {
        name = FreeKeyName(EntryKeyNames() + extraTaken);
        WriteEntryValues(name, entry, scrambledPassword, true);
    });
    return name;
}

bool UpdateSavedConnections(const std::function<void()>& change) {
    TqzRegistry& reg = qzRegistry();
    reg.CloseKey();
    return qzo::platform::RegistryStore::instance().update(change);
}

void DeleteEntry(const QString& name) {
    // Only a plain key name: never a path that reaches outside the list.
    if (name.trimmed().isEmpty() || name.contains(u'\\'))
        return;
    KeyGuard key(DatabaseKey(), true);
    if (key.open())
        key->DeleteKey(name);
}

}  // namespace qzo::connection
