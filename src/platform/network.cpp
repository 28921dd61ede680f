#include "platform/network.h"

#include "platform/module_loader.h"

namespace qzo::platform::net {

NetworkModule& network() {
    return loadModule<NetworkModule>(QStringLiteral("network"), QStringLiteral("ネットワーク機能"));
}

}  // namespace qzo::platform::net
