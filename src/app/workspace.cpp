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

}  // namespace

void LoadWorkSpace() {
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
    G_WorkSpace = list;
}

void SaveWorkSpace() {
    TqzRegistry reg;
    // The old list goes and the new one comes in one write of the settings file,
    // so a kill during the save cannot leave the first entries alone.
    qzo::platform::RegistryBatch batch;
    reg.DeleteKey(kWorkSpaceKey);
    for (int i = 0; i < G_WorkSpace.size(); ++i) {
        const TqzWorkSpace& entry = G_WorkSpace[i];
        if (!reg.OpenKey(kWorkSpaceKey + QLatin1Char('\\') + QString::number(i), true))
            throw qzo::platform::ERegistryException(QStringLiteral("WORKSPACE cannot be written"));
        reg.WriteInteger(QStringLiteral("ObjectType"), entry.ObjectType);
        reg.WriteString(QStringLiteral("Title"), entry.Title);
        reg.WriteString(QStringLiteral("Schema"), entry.Schema);
        reg.WriteString(QStringLiteral("ObjectName"), entry.ObjectName);
        reg.WriteString(QStringLiteral("Connect"), entry.Connect);
        reg.CloseKey();
    }
    batch.commit();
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
