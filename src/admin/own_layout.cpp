/*
 * Finds a window's layout values under its own key or, before its first save there, under the
 * earlier one; saving writes the new key and deletes the earlier one.
 */
#include "admin/own_layout.h"

#include "app/qz_registry.h"

#include <QScopeGuard>

using namespace qzo::app;

namespace qzo::admin {

namespace {
const QString kOldRoot = QStringLiteral("\\GUI");
}  // namespace

QString OwnLayoutKey(const QString& layoutKey) {
    return kQzRegKey + QStringLiteral("\\GUI\\") + layoutKey;
}

QString OldLayoutKey(const QString& layoutKey) {
    return kOldRoot + u'\\' + layoutKey;
}

bool OpenLayoutForRead(TqzRegistry& reg, const QString& layoutKey, const QString& probe) {
    if (reg.OpenKey(OwnLayoutKey(layoutKey), false)) {
        if (reg.ValueExists(probe))
            return true;
        // Without the probe value the own key counts as unsaved, so it is closed before the other
        // is tried.
        reg.CloseKey();
    }
    return reg.OpenKey(OldLayoutKey(layoutKey), false);
}

void SaveOwnLayout(TqzRegistry& reg, const QString& layoutKey,
                   const std::function<void(TqzRegistry&)>& write) {
    if (!reg.OpenKey(OwnLayoutKey(layoutKey), true))
        return;
    {
        // Closes the key even when write throws; the deletions below are then not reached and the
        // earlier values survive.
        auto close = qScopeGuard([&reg] { reg.CloseKey(); });
        write(reg);
    }
    const QString old = OldLayoutKey(layoutKey);
    if (!reg.KeyExists(old))
        return;
    reg.DeleteKey(old);
    if (reg.OpenKey(kOldRoot, false)) {
        const bool empty = !reg.HasSubKeys() && reg.GetValueNames().isEmpty();
        reg.CloseKey();
        if (empty)
            reg.DeleteKey(kOldRoot);
    }
}

}  // namespace qzo::admin
