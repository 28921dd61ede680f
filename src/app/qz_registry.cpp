#include "app/qz_registry.h"

#include <exception>
#include <memory>

namespace {

template <class T, class Read> T readOr(Read read, T defaultValue) {
    try {
        return read();
    } catch (const std::exception&) {
        return defaultValue;
    } catch (...) {
        return defaultValue;
    }
}

std::unique_ptr<TqzRegistry>& sharedInstance() {
    static std::unique_ptr<TqzRegistry> instance;
    return instance;
}

}  // namespace

bool TqzRegistry::GetBool(const QString& name, bool defaultValue) const {
    return readOr<bool>([&] { return ReadBool(name); }, defaultValue);
}

int TqzRegistry::GetInteger(const QString& name, int defaultValue) const {
    return readOr<int>([&] { return ReadInteger(name); }, defaultValue);
}

QString TqzRegistry::GetString(const QString& name, const QString& defaultValue) const {
    const QString text = readOr<QString>([&] { return ReadString(name); }, defaultValue);
    return text.isEmpty() ? defaultValue : text;
}

double TqzRegistry::GetFloat(const QString& name, double defaultValue) const {
    return readOr<double>([&] { return ReadFloat(name); }, defaultValue);
}

double TqzRegistry::GetCurrency(const QString& name, double defaultValue) const {
    return readOr<double>([&] { return ReadCurrency(name); }, defaultValue);
}

double TqzRegistry::GetDate(const QString& name, double defaultValue) const {
    return readOr<double>([&] { return ReadDate(name); }, defaultValue);
}

double TqzRegistry::GetTime(const QString& name, double defaultValue) const {
    return readOr<double>([&] { return ReadTime(name); }, defaultValue);
}

double TqzRegistry::GetDateTime(const QString& name, double defaultValue) const {
    return readOr<double>([&] { return ReadDateTime(name); }, defaultValue);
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
