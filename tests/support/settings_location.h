#pragma once
// Puts the settings store back in the folder it read before a test moved it:
// declared after the member that holds the test's folder, it goes first, and
// what the test left unsaved is written into the test's folder, not elsewhere.

#include "platform/registry.h"

#include <QString>

namespace qzo::test {

class KeepSettingsLocation {
public:
    KeepSettingsLocation() : m_saved(platform::RegistryStore::instance().location()) {}
    ~KeepSettingsLocation() {
        if (platform::RegistryStore::instance().location() != m_saved)
            platform::RegistryStore::instance().setLocation(m_saved);
    }
    KeepSettingsLocation(const KeepSettingsLocation&) = delete;
    KeepSettingsLocation& operator=(const KeepSettingsLocation&) = delete;

private:
    QString m_saved;
};

}  // namespace qzo::test
