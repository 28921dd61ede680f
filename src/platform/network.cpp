#include "platform/network.h"

#include "platform/module_loader.h"

#include <QCoreApplication>

namespace qzo::platform::net {

NetworkModule& network() {
    return loadModule<NetworkModule>(QStringLiteral("network"),
                                     QCoreApplication::translate("qzo::platform", "ネットワーク機能"));
}

}  // namespace qzo::platform::net
