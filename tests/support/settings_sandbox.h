#pragma once
// A private, empty settings store per test, and known folders for the defaults
// (header-only: it needs the app layer, which the support library does not link).

#include "app/qz_registry.h"
#include "app/startup.h"
#include "platform/registry.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        qzRegistry().CloseKey();
        m_savedLocation = qzo::platform::RegistryStore::instance().location();
        qzo::platform::RegistryStore::instance().setLocation(m_dir.path());
        m_savedDoc = G_sDocDir;
        m_savedData = G_sDataDir;
        m_savedHome = G_sRegOracleHome;
        G_sDocDir = QStringLiteral("/home/u/Documents/");
        G_sDataDir = QStringLiteral("/srv/QZO24/");
        G_sRegOracleHome = QStringLiteral("/opt/oracle");
    }
    void TearDown() override {
        qzRegistry().CloseKey();
        // The next test reads the settings it would read alone, not this folder's.
        qzo::platform::RegistryStore::instance().setLocation(m_savedLocation);
        G_sDocDir = m_savedDoc;
        G_sDataDir = m_savedData;
        G_sRegOracleHome = m_savedHome;
    }

    // Forgets what is in memory and reads the files again, as the next start would.
    void restart() {
        qzRegistry().CloseKey();
        qzo::platform::RegistryStore::instance().flush();
        qzo::platform::RegistryStore::instance().setLocation(m_dir.path());
    }

    QTemporaryDir m_dir;

private:
    QString m_savedLocation, m_savedDoc, m_savedData, m_savedHome;
};
