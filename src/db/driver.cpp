#include "db/driver.h"

#include <QHash>

#include <mutex>

namespace qzo::db {

QString authModeName(AuthMode mode) {
    switch (mode) {
    case AuthMode::Normal: return QStringLiteral("Normal");
    case AuthMode::SysDba: return QStringLiteral("SYSDBA");
    case AuthMode::SysOper: return QStringLiteral("SYSOPER");
    case AuthMode::SysAsm: return QStringLiteral("SYSASM");
    case AuthMode::SysBackup: return QStringLiteral("SYSBACKUP");
    case AuthMode::SysDg: return QStringLiteral("SYSDG");
    case AuthMode::SysKm: return QStringLiteral("SYSKM");
    }
    return QString();
}

namespace {
struct RegistryData {
    std::mutex mutex;
    QHash<QString, std::shared_ptr<Driver>> drivers;
    QString defaultName = QStringLiteral("Ora");
};
RegistryData& data() {
    static RegistryData d;
    return d;
}
}  // namespace

void DriverRegistry::add(std::shared_ptr<Driver> driver) {
    std::lock_guard lock(data().mutex);
    data().drivers.insert(driver->name().toUpper(), std::move(driver));
}

void DriverRegistry::remove(const QString& name) {
    std::lock_guard lock(data().mutex);
    data().drivers.remove(name.toUpper());
}

std::shared_ptr<Driver> DriverRegistry::find(const QString& name) {
    std::lock_guard lock(data().mutex);
    return data().drivers.value(name.toUpper());
}

QString DriverRegistry::defaultName() {
    std::lock_guard lock(data().mutex);
    return data().defaultName;
}

void DriverRegistry::setDefaultName(const QString& name) {
    std::lock_guard lock(data().mutex);
    data().defaultName = name;
}

}  // namespace qzo::db
