#include "app/qz_registry.h"

#include <memory>

namespace qzo::app {

namespace {

std::unique_ptr<TqzRegistry>& sharedInstance() {
    static std::unique_ptr<TqzRegistry> instance;
    return instance;
}

}  // namespace

// The reads that do not raise: a first start, where nearly every value is
// missing, would otherwise raise and catch once for every setting.
bool TqzRegistry::GetBool(const QString& name, bool defaultValue) const {
    bool value = defaultValue;
    return TryReadBool(name, &value) ? value : defaultValue;
}

int TqzRegistry::GetInteger(const QString& name, int defaultValue) const {
    int value = defaultValue;
    return TryReadInteger(name, &value) ? value : defaultValue;
}

QString TqzRegistry::GetString(const QString& name, const QString& defaultValue) const {
    QString text;
    return TryReadString(name, &text) && !text.isEmpty() ? text : defaultValue;
}

double TqzRegistry::GetFloat(const QString& name, double defaultValue) const {
    double value = defaultValue;
    return TryReadFloat(name, &value) ? value : defaultValue;
}

double TqzRegistry::GetCurrency(const QString& name, double defaultValue) const {
    double value = defaultValue;
    return TryReadCurrency(name, &value) ? value : defaultValue;
}

double TqzRegistry::GetDate(const QString& name, double defaultValue) const {
    return GetDateTime(name, defaultValue);
}

double TqzRegistry::GetTime(const QString& name, double defaultValue) const {
    return GetDateTime(name, defaultValue);
}

double TqzRegistry::GetDateTime(const QString& name, double defaultValue) const {
    double value = defaultValue;
    return TryReadDateTime(name, &value) ? value : defaultValue;
}

TqzRegistry& qzRegistry() {
    auto& instance = sharedInstance();
    if (!instance)
        instance = std::make_unique<TqzRegistry>(qzo::platform::RegRoot::CurrentUser);
    return *instance;
}

void ReleaseQzRegistry() {
    sharedInstance().reset();
}

}  // namespace qzo::app
