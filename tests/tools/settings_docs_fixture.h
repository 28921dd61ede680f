#pragma once
// A private data folder and settings store for the editors of the user's own
// documents, and the catalog put back afterwards.

#include "app/catalog.h"
#include "app/startup.h"
#include "support/settings_sandbox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

class SettingsDocsTest : public SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        ASSERT_TRUE(m_data.isValid());
        qzo::app::G_sDataDir = m_data.path() + u'/';
    }
    void TearDown() override {
        // What a test set is written now, into its own folder: a store left with
        // changes would write them while the process ends.
        qzo::platform::RegistryStore::instance().flush();
        SettingsTest::TearDown();
    }

    QString dataPath(const QString& relative) const { return QDir(m_data.path()).filePath(relative); }

    void writeFile(const QString& relative, const QByteArray& bytes) const {
        const QString path = dataPath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    bool exists(const QString& relative) const { return QFile::exists(dataPath(relative)); }

    QTemporaryDir m_data;
    qzo::app::CatalogSnapshot m_catalog;
};
