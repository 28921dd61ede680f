#pragma once
// Settings access for the whole program: the registry class with typed reads that
// give the caller's default instead of failing, and the one shared instance that
// every reader and writer of settings goes through.

#include "platform/registry.h"

#include <QString>

namespace qzo::app {

// Key below the current user's root where every setting of this version lives.
inline const QString kQzRegKey = QStringLiteral("\\Software\\Brakmoor\\QZO24");

class TqzRegistry : public qzo::platform::Registry {
public:
    explicit TqzRegistry(qzo::platform::RegRoot root = qzo::platform::RegRoot::CurrentUser)
        : Registry(root) {}

    // A missing value, a value of another kind or any read failure gives the default.
    bool GetBool(const QString& name, bool defaultValue) const;
    int GetInteger(const QString& name, int defaultValue) const;
    // An empty text also gives the default: an empty string is never a setting.
    QString GetString(const QString& name, const QString& defaultValue) const;
    double GetFloat(const QString& name, double defaultValue) const;
    double GetCurrency(const QString& name, double defaultValue) const;
    double GetDate(const QString& name, double defaultValue) const;
    double GetTime(const QString& name, double defaultValue) const;
    double GetDateTime(const QString& name, double defaultValue) const;
};

// The shared instance (current-user root, full access). Made by the utility start-up;
// made on first use when something reads settings before it.
TqzRegistry& qzRegistry();

// Frees the shared instance (utility shut-down); a later qzRegistry() makes a new one.
void ReleaseQzRegistry();

}  // namespace qzo::app
