#include "connection/connection_list.h"

#include "app/message_boxes.h"
#include "app/scramble.h"
#include "platform/dialogs.h"

#include <QCoreApplication>
#include <QSet>

using namespace qzo::app;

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
            ReadOnly ? QStringLiteral("1") : QStringLiteral("0"),
            ProxyClient,
            UseForm ? QStringLiteral("1") : QStringLiteral("0"),
            Form.Host,
            QString::number(Form.Port),
            Form.Service,
            Form.Sid ? QStringLiteral("1") : QStringLiteral("0"),
            Form.Tcps ? QStringLiteral("1") : QStringLiteral("0"),
            Form.WalletDir};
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
    c.ProxyClient = s.value(12);
    c.UseForm = s.value(13) == QLatin1String("1");
    c.Form.Host = s.value(14);
    c.Form.Port = toIntDef(s.value(15), kDefaultPort);
    c.Form.Service = s.value(16);
    c.Form.Sid = s.value(17) == QLatin1String("1");
    c.Form.Tcps = s.value(18) == QLatin1String("1");
    c.Form.WalletDir = s.value(19);
    return c;
}

int StoredMode(int role) {
    return role >= 0 && role <= 2 ? role : 0;
}

QString StoredRole(int role) {
    return role > 2 && role < LogonRoleNames().size() ? LogonRoleNames()[role] : QString();
}

int RoleOfStored(int mode, const QString& role) {
    // A Mode other than 0 was written by an older release over a newer role.
    if (mode != 0)
        return mode;
    const int named = LogonRoleOfName(role);
    return named > 2 ? named : 0;
}

bool MatchesConnection(const QString& entryUser, const QString& entryDatabase, const QString& user,
                       const QString& database, const QString& entryProxyClient, const QString& proxyClient) {
    if (entryUser != user || entryProxyClient != proxyClient || entryDatabase.size() != database.size())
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
        c.Mode = RoleOfStored(reg.GetInteger(QStringLiteral("Mode"), 0),
                              reg.GetString(QStringLiteral("Role"), QString()));
        c.OS = reg.GetString(QStringLiteral("OS"), QStringLiteral("0"));
        c.CharSet = reg.GetString(QStringLiteral("CharSet"), QStringLiteral("UTF-8"));
        c.AccessPoint = reg.GetInteger(QStringLiteral("AccessPoint"), 0);
        c.Key = name;
        c.Foreground = reg.GetInteger(QStringLiteral("ForegroundColor"), 0);
        c.Background = reg.GetInteger(QStringLiteral("BackgroundColor"), qzo::colors::clBtnFace);
        c.Production = reg.GetInteger(QStringLiteral("Production"), 0) != 0;
        c.ReadOnly = c.Production && reg.GetInteger(QStringLiteral("ReadOnly"), 0) != 0;
        c.ProxyClient = reg.GetString(QStringLiteral("ProxyClient"), QString());
        c.Form.Host = reg.GetString(QStringLiteral("Host"), QString());
        c.UseForm = !c.Form.Host.isEmpty();
        c.Form.Port = reg.GetInteger(QStringLiteral("Port"), kDefaultPort);
        c.Form.Service = reg.GetString(QStringLiteral("Service"), QString());
        c.Form.Sid = reg.GetInteger(QStringLiteral("SID"), 0) != 0;
        c.Form.Tcps = reg.GetString(QStringLiteral("Protocol"), QString())
                          .compare(QLatin1String("TCPS"), Qt::CaseInsensitive) == 0;
        c.Form.WalletDir = reg.GetString(QStringLiteral("Wallet"), QString());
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
    key->WriteInteger(QStringLiteral("Mode"), StoredMode(e.Mode));
    key->WriteString(QStringLiteral("Role"), StoredRole(e.Mode));
    key->WriteString(QStringLiteral("OS"), e.OS);
    key->WriteString(QStringLiteral("CharSet"), e.CharSet);
    key->WriteInteger(QStringLiteral("AccessPoint"), e.AccessPoint);
    key->WriteInteger(QStringLiteral("ForegroundColor"), e.Foreground);
    key->WriteInteger(QStringLiteral("BackgroundColor"), e.Background);
    key->WriteInteger(QStringLiteral("Production"), e.Production ? 1 : 0);
    key->WriteInteger(QStringLiteral("ReadOnly"), e.Production && e.ReadOnly ? 1 : 0);
    key->WriteString(QStringLiteral("ProxyClient"), e.ProxyClient);
    // The form goes with its connect text in Database; without one an empty
    // Host says so.
    key->WriteString(QStringLiteral("Host"), e.UseForm ? e.Form.Host : QString());
    key->WriteInteger(QStringLiteral("Port"), e.Form.Port);
    key->WriteString(QStringLiteral("Service"), e.Form.Service);
    key->WriteInteger(QStringLiteral("SID"), e.Form.Sid ? 1 : 0);
    key->WriteString(QStringLiteral("Protocol"),
                     e.Form.Tcps ? QStringLiteral("TCPS") : QStringLiteral("TCP"));
    key->WriteString(QStringLiteral("Wallet"), e.Form.WalletDir);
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

bool UpdateSavedConnectionsOrReport(const std::function<void()>& change) {
    if (UpdateSavedConnections(change))
        return true;
    ShowMessageBox(QCoreApplication::translate("qzo::connection::ConnectionList",
                                               "接続先リストを保存できませんでした。\r\n%1")
                       .arg(qzo::platform::RegistryStore::instance().lastError()),
                   qzo::platform::mb::ICONERROR);
    return false;
}

bool EntryHoldsConnection(const QString& name, const QString& user, const QString& database,
                          const QString& proxyClient) {
    if (name.trimmed().isEmpty() || name.contains(u'\\'))
        return false;
    KeyGuard key(DatabaseKey() + u'\\' + name, false);
    return key.open() &&
           MatchesConnection(key->GetString(QStringLiteral("UserID"), QString()),
                             key->GetString(QStringLiteral("Database"), QString()), user, database,
                             key->GetString(QStringLiteral("ProxyClient"), QString()), proxyClient);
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
