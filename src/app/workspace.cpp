#include "app/workspace.h"

#include "app/catalog.h"
#include "app/db_form.h"
#include "app/qz_registry.h"
#include "app/services.h"
#include "platform/registry.h"

#include <algorithm>

namespace qzo::app {

QList<TqzWorkSpace> G_WorkSpace;

namespace {

// Subkeys in the order of their numbers, so the list comes back as it was saved
// ("10" after "9", not after "1"); other names follow in their own order.
QStringList orderedSubKeys(QStringList names) {
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        bool okA = false, okB = false;
        const qint64 na = a.toLongLong(&okA), nb = b.toLongLong(&okB);
        if (okA && okB)
            return na < nb;
        return okA && !okB;
    });
    return names;
}

// The list as this process last read it from the settings or wrote it there: a
// save applies what this process changed against it to the list as it is in the
// settings now, which another running instance may have changed meanwhile.
struct TStoredWorkSpace {
    QString location;  // of the settings it was read from or written to
    QList<TqzWorkSpace> list;
};

TStoredWorkSpace& storedWorkSpace() {
    static TStoredWorkSpace stored;
    return stored;
}

void setStoredWorkSpace(const QList<TqzWorkSpace>& list) {
    storedWorkSpace() = {qzo::platform::RegistryStore::instance().location(), list};
}

// Nothing known of settings in another place (a test's own folder).
QList<TqzWorkSpace> knownWorkSpace() {
    const TStoredWorkSpace& stored = storedWorkSpace();
    return stored.location == qzo::platform::RegistryStore::instance().location() ? stored.list
                                                                                  : QList<TqzWorkSpace>();
}

bool sameObject(const TqzWorkSpace& a, const TqzWorkSpace& b) {
    return a.ObjectType == b.ObjectType && a.ObjectName == b.ObjectName && a.Schema == b.Schema &&
           a.Connect == b.Connect;
}

const TqzWorkSpace* findObject(const QList<TqzWorkSpace>& list, const TqzWorkSpace& entry) {
    for (const TqzWorkSpace& e : list)
        if (sameObject(e, entry))
            return &e;
    return nullptr;
}

QList<TqzWorkSpace> readWorkSpace() {
    TqzRegistry reg;
    QList<TqzWorkSpace> list;
    if (reg.OpenKey(kWorkSpaceKey, true)) {
        const QStringList keys = orderedSubKeys(reg.GetKeyNames());
        reg.CloseKey();
        list.resize(keys.size());
        for (int i = 0; i < keys.size(); ++i) {
            if (!reg.OpenKey(kWorkSpaceKey + QLatin1Char('\\') + keys[i], false))
                continue;
            TqzWorkSpace& entry = list[i];
            entry.ObjectType = reg.GetInteger(QStringLiteral("ObjectType"), 45);
            entry.Title = reg.GetString(QStringLiteral("Title"), QString());
            entry.Schema = reg.GetString(QStringLiteral("Schema"), QString());
            entry.ObjectName = reg.GetString(QStringLiteral("ObjectName"), QString());
            entry.Connect = reg.GetString(QStringLiteral("Connect"), QString());
            reg.CloseKey();
        }
    }
    return list;
}

void writeWorkSpace(const QList<TqzWorkSpace>& list) {
    TqzRegistry reg;
    reg.DeleteKey(kWorkSpaceKey);
    for (int i = 0; i < list.size(); ++i) {
        const TqzWorkSpace& entry = list[i];
        if (!reg.OpenKey(kWorkSpaceKey + QLatin1Char('\\') + QString::number(i), true))
            throw qzo::platform::ERegistryException(QStringLiteral("WORKSPACE cannot be written"));
        reg.WriteInteger(QStringLiteral("ObjectType"), entry.ObjectType);
        reg.WriteString(QStringLiteral("Title"), entry.Title);
        reg.WriteString(QStringLiteral("Schema"), entry.Schema);
        reg.WriteString(QStringLiteral("ObjectName"), entry.ObjectName);
        reg.WriteString(QStringLiteral("Connect"), entry.Connect);
        reg.CloseKey();
    }
}

// This process's changes against `before` applied to `now`: the entries it
// removed go, those it renamed take its title, those it added follow at the end;
// every other entry stays as `now` has it, including one `before` did not know.
QList<TqzWorkSpace> withOwnChanges(const QList<TqzWorkSpace>& before, const QList<TqzWorkSpace>& mine,
                                   const QList<TqzWorkSpace>& now) {
    QList<TqzWorkSpace> result;
    for (const TqzWorkSpace& entry : now) {
        const TqzWorkSpace* known = findObject(before, entry);
        const TqzWorkSpace* kept = findObject(mine, entry);
        if (known && !kept)
            continue;  // removed here
        TqzWorkSpace e = entry;
        if (kept && (!known || kept->Title != known->Title))
            e.Title = kept->Title;
        result.append(e);
    }
    for (const TqzWorkSpace& entry : mine)
        if (!findObject(before, entry) && !findObject(result, entry))
            result.append(entry);  // added here
    return result;
}

}  // namespace

void LoadWorkSpace() {
    G_WorkSpace = readWorkSpace();
    setStoredWorkSpace(G_WorkSpace);
}

void SaveWorkSpace() {
    // The list is read and written under the settings' lock, with what other
    // instances wrote taken in, and in one write of the settings file, so a kill
    // during the save cannot leave the first entries alone.
    QList<TqzWorkSpace> saved;
    const bool written = qzo::platform::RegistryStore::instance().update([&saved] {
        saved = withOwnChanges(knownWorkSpace(), G_WorkSpace, readWorkSpace());
        writeWorkSpace(saved);
    });
    G_WorkSpace = saved;
    setStoredWorkSpace(saved);
    if (!written)
        throw qzo::platform::ERegistryException(qzo::platform::RegistryStore::instance().lastError());
}

int FindWorkSpaceEntry(int objectType, const QString& objectName, const QString& schema,
                       const QString& connect) {
    for (int i = 0; i < G_WorkSpace.size(); ++i) {
        const TqzWorkSpace& e = G_WorkSpace[i];
        if (e.ObjectType == objectType && e.ObjectName == objectName && e.Schema == schema &&
            e.Connect == connect)
            return i;
    }
    return -1;
}

int AddToWorkSpace(const QString& connect, const QList<TWorkSpaceObject>& objects) {
    LoadWorkSpace();
    int added = 0;
    for (const TWorkSpaceObject& o : objects) {
        if (FindWorkSpaceEntry(o.ObjectType, o.ObjectName, o.Schema, connect) >= 0)
            continue;
        TqzWorkSpace entry;
        entry.ObjectType = o.ObjectType;
        entry.ObjectName = o.ObjectName;
        entry.Schema = o.Schema;
        entry.Connect = connect;
        entry.Title = o.ObjectName + QStringLiteral(" (") + o.Schema + QStringLiteral(")");
        G_WorkSpace.append(entry);
        ++added;
    }
    if (added > 0) {
        SaveWorkSpace();
        if (qzo::app::catalog().Has<qzo::app::SvcShowWorkSpace>())
            qzo::app::catalog().Get<qzo::app::SvcShowWorkSpace>()(nullptr);
    }
    return added;
}

}  // namespace qzo::app
