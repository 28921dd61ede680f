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
        qzo::app::qzRegistry().CloseKey();
        m_savedLocation = qzo::platform::RegistryStore::instance().location();
        qzo::platform::RegistryStore::instance().setLocation(m_dir.path());
        m_savedDoc = qzo::app::G_sDocDir;
        m_savedData = qzo::app::G_sDataDir;
        m_savedHome = qzo::app::G_sRegOracleHome;
        qzo::app::G_sDocDir = QStringLiteral("/home/u/Documents/");
        qzo::app::G_sDataDir = QStringLiteral("/srv/QZO24/");
        qzo::app::G_sRegOracleHome = QStringLiteral("/opt/oracle");
    }
    void TearDown() override {
        qzo::app::qzRegistry().CloseKey();
        // The next test reads the settings it would read alone, not this folder's.
        qzo::platform::RegistryStore::instance().setLocation(m_savedLocation);
        qzo::app::G_sDocDir = m_savedDoc;
        qzo::app::G_sDataDir = m_savedData;
        qzo::app::G_sRegOracleHome = m_savedHome;
    }

    // Forgets what is in memory and reads the files again, as the next start would.
    void restart() {
        qzo::app::qzRegistry().CloseKey();
        qzo::platform::RegistryStore::instance().flush();
        qzo::platform::RegistryStore::instance().setLocation(m_dir.path());
    }

    QTemporaryDir m_dir;

private:
    QString m_savedLocation, m_savedDoc, m_savedData, m_savedHome;
};
