#pragma once
// A private data folder and settings store for the editors of the user's own
// documents, and the catalog put back afterwards.

#include "app/catalog.h"
#include "app/startup.h"
#include "platform/dialogs.h"
#include "support/dialog_responder.h"
#include "support/settings_sandbox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>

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

    // Puts a folder in a document file's place: the system does not delete it
    // as a file, so an editor's delete of that document fails.
    void keepFromDeleting(const QString& relative) const {
        ASSERT_TRUE(QFile::remove(dataPath(relative)));
        ASSERT_TRUE(QDir().mkdir(dataPath(relative)));
    }
    // The action (its question answered Yes when it asks one) ends with the
    // error box that begins with failed, the system's reason on the next line.
    static void expectFailureBox(const std::function<void()>& action, bool asks, const QString& failed) {
        namespace mb = qzo::platform::mb;
        qzo::test::ScriptedResponder responder;
        if (asks)
            responder.answer(mb::IDYES);
        responder.answer(mb::IDOK);
        action();
        ASSERT_EQ(responder.messages().size(), asks ? 2 : 1);
        const auto& box = responder.messages().last();
        EXPECT_TRUE(box.text.startsWith(failed + QStringLiteral("\r\n"))) << box.text.toStdString();
        EXPECT_EQ(box.icon(), mb::ICONERROR);
    }

    QTemporaryDir m_data;
    qzo::app::CatalogSnapshot m_catalog;
};
