#pragma once
// A private, empty settings store per test (both hives), and helpers that write
// machine-wide keys and fake client libraries.

#include "app/qz_registry.h"
#include "connection/logon_dialog.h"
#include "platform/registry.h"

#include "support/dialog_responder.h"
#include "support/settings_location.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

class LogonTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        qzo::app::qzRegistry().CloseKey();
        qzo::app::qzRegistry().SetAccess(qzo::platform::Registry::Access::All);
        qzo::platform::RegistryStore::instance().setLocation(m_dir.path() + QStringLiteral("/config"));
    }
    void TearDown() override { qzo::app::qzRegistry().CloseKey(); }

    QString path(const QString& rel) const { return m_dir.path() + u'/' + rel; }

    // A file below the temporary folder, with its folders.
    QString writeFile(const QString& rel, const QByteArray& bytes) {
        const QString p = path(rel);
        QDir().mkpath(QFileInfo(p).absolutePath());
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        return p;
    }
    // A stand-in client library: an ELF header of the class given (1: 32-bit, 2: 64-bit).
    QString writeLibrary(const QString& rel, int elfClass = 2) {
        QByteArray head("\x7F"
                        "ELF",
                        4);
        head.append(char(elfClass));
        head.append(QByteArray(59, '\0'));
        return writeFile(rel, head);
    }
    static void setMachine(const QString& key, const QString& name, const QString& value) {
        qzo::platform::RegValue v;
        v.type = qzo::platform::RegDataType::String;
        v.text = value;
        qzo::platform::RegistryStore::instance().setValue(qzo::platform::RegRoot::LocalMachine, key, name, v);
    }
    static void makeMachineKey(const QString& key) {
        qzo::platform::RegistryStore::instance().createKey(qzo::platform::RegRoot::LocalMachine, key);
    }

    // Answers the next message dialog with check boxes: sets the first box, notes
    // the text and the box's caption, and presses the button with the id given.
    static void answerCheck(qzo::test::ScriptedResponder& responder, bool checked, int button,
                            QString* text = nullptr, QString* caption = nullptr) {
        responder.answerDialog([=](QDialog* d) {
            auto* box = d->findChild<QCheckBox*>(QStringLiteral("Check0"));
            EXPECT_NE(box, nullptr);
            if (box) {
                box->setChecked(checked);
                if (caption)
                    *caption = box->text();
            }
            if (auto* label = d->findChild<QLabel*>(QStringLiteral("Message")); label && text)
                *text = label->text().trimmed();
            return button;
        });
    }

    QTemporaryDir m_dir;
    qzo::test::KeepSettingsLocation m_keepSettings;  // goes before the folder
};

// The logon dialog on the same store, with two net service names to choose from.
class LogonDialogTest : public LogonTest {
protected:
    void SetUp() override {
        LogonTest::SetUp();
        qzo::connection::TfrmLogon::SetNetServiceNamesProvider([] { return QStringList({"ORCL", "PDB1"}); });
    }
    void TearDown() override {
        qzo::connection::TfrmLogon::SetNetServiceNamesProvider({});
        LogonTest::TearDown();
    }
    template <class T> static T* child(QWidget* d, const char* name) {
        T* w = d->findChild<T*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    static int pressOk(QDialog* d) {
        QTest::mouseClick(child<QPushButton>(d, "btnOk"), Qt::LeftButton);
        return d->result();
    }
};
