// The saved connection list shared by running instances: keys chosen under the
// settings file's lock, one write per import, passwords stored scrambled.
#include "connection/connection_file.h"
#include "connection/connection_import.h"
#include "connection/connection_list.h"
#include "connection/logon_dialog.h"

#include "app/scramble.h"
#include "connection_file_fixture.h"
#include "controls/input_controls.h"
#include "logon_fixture.h"
#include "support/disk_full.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSet>
#include <QTest>
#include <QTreeWidget>

#include <cstdlib>
#include <memory>
#include <vector>

using namespace qzo::app;

using namespace qzo::connection;
using qzo::controls::TqzComboBox;

namespace {

const char* const kSaveJob = "QZO_SAVE_CONNECTIONS_JOB";

TSavedConnection entry(const QString& user, const QString& db, const QString& password = QString()) {
    TSavedConnection c;
    c.UserID = user;
    c.Database = db;
    c.Password = password;
    return c;
}

// A second running instance: this test executable started again with a job in the
// environment (settings folder, user name prefix, count). It saves that many
// connections one by one, as the logon dialog does, before main runs, and exits.
const bool kSaveJobDone = [] {
    const QStringList job = qEnvironmentVariable(kSaveJob).split(QLatin1Char('|'));
    if (job.size() != 3)
        return false;
    qzo::platform::RegistryStore::instance().setLocation(job[0]);
    for (int i = 0; i < job[2].toInt(); ++i)
        CreateEntry(entry(job[1] + QString::number(i), QStringLiteral("ORCL")), ScramblePassword("pw"));
    const bool ok = qzo::platform::RegistryStore::instance().flush();
    std::_Exit(ok ? 0 : 1);
}();

std::unique_ptr<QProcess> startInstance(const QString& folder, const QString& prefix, int count) {
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kSaveJob), QStringList{folder, prefix, QString::number(count)}.join(u'|'));
    p->setProcessEnvironment(env);
    p->start(QCoreApplication::applicationFilePath(), {});
    return p;
}

class SharedConnectionList : public ConnectionFileTest {
protected:
    QString folder() const { return path(QStringLiteral("config")); }

    // Counts the settings file's writes from here on.
    int* countWrites() {
        m_writes = 0;
        qzo::platform::RegistryStore::instance().setBeforeCommitHookForTest([this] { ++m_writes; });
        return &m_writes;
    }
    void TearDown() override {
        qzo::platform::RegistryStore::instance().setBeforeCommitHookForTest({});
        LogonTest::TearDown();
    }
    // What another instance saved since this one read the list: a store of its own.
    void saveElsewhere(const QString& key, const QString& user, const QString& database = QString()) {
        qzo::platform::RegistryStore other(folder());
        qzo::platform::RegValue v;
        v.type = qzo::platform::RegDataType::String;
        for (const auto& [name, text] :
             {std::pair{QStringLiteral("UserID"), user}, std::pair{QStringLiteral("Database"), database}}) {
            v.text = text;
            ASSERT_TRUE(other.setValue(qzo::platform::RegRoot::CurrentUser,
                                       DatabaseKey().mid(1) + u'\\' + key, name, v));
        }
        ASSERT_TRUE(other.flush());
    }
    static QStringList usersByKey() {
        QStringList out;
        for (const TSavedConnection& c : ReadSavedConnections())
            out << c.Key + u'=' + c.UserID;
        out.sort();
        return out;
    }

    // Answers the logon dialog: hr/pw@PDB1, the entry saved or not, Connect clicked.
    static void answerLogon(qzo::test::ScriptedResponder& responder, bool save) {
        responder.answerDialogOf<TfrmLogon>([save](TfrmLogon* d) {
            d->findChild<QLineEdit*>(QStringLiteral("txtUserID"))->setText(QStringLiteral("hr"));
            d->findChild<QLineEdit*>(QStringLiteral("txtPassword"))->setText(QStringLiteral("pw"));
            d->findChild<TqzComboBox*>(QStringLiteral("cmbDatabase"))->setText(QStringLiteral("PDB1"));
            d->findChild<QCheckBox*>(QStringLiteral("chkSave"))->setChecked(save);
            QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
            return d->result();
        });
    }

    int m_writes = 0;
};

}  // namespace

TEST_F(SharedConnectionList, TwoInstancesSavingAtOnceKeepEveryConnection) {
    const int each = 15;
    std::vector<std::unique_ptr<QProcess>> running;
    running.push_back(startInstance(folder(), QStringLiteral("first"), each));
    running.push_back(startInstance(folder(), QStringLiteral("second"), each));
    for (auto& p : running) {
        ASSERT_TRUE(p->waitForFinished(60000));
        EXPECT_EQ(p->exitCode(), 0);
    }
    qzo::platform::RegistryStore::instance().setLocation(folder());  // read what they wrote
    const QList<TSavedConnection> list = ReadSavedConnections();
    QSet<QString> users, keys;
    for (const TSavedConnection& c : list) {
        users.insert(c.UserID);
        keys.insert(c.Key);
    }
    EXPECT_EQ(list.size(), 2 * each);
    EXPECT_EQ(users.size(), 2 * each) << "a save of one instance replaced the other's";
    EXPECT_EQ(keys.size(), 2 * each);
}

// Each way of adding entries chooses its keys from the file as it is under the
// lock, so an entry another instance saved after this one read the list stays.
TEST_F(SharedConnectionList, NewEntriesTakeNoKeyAnotherInstanceSavedMeanwhile) {
    CreateEntry(entry("scott", "ORCL"), ScramblePassword("a"));  // DB000, read by this instance
    const QList<TSavedConnection> current = ReadSavedConnections();

    saveElsewhere(QStringLiteral("DB001"), QStringLiteral("other1"));
    EXPECT_EQ(CreateEntry(entry("hr", "ORCL"), ScramblePassword("b")), QStringLiteral("DB002"));

    saveElsewhere(QStringLiteral("DB003"), QStringLiteral("other3"));
    QList<TSavedConnection> importInto = current;
    EXPECT_EQ(ImportSelected(importInto, {TEarlierEntry{QStringLiteral("QZO23"), entry("imp", "X", "p")}}),
              QStringList{QStringLiteral("DB004")});

    saveElsewhere(QStringLiteral("DB005"), QStringLiteral("other5"));
    const TConnectionFileApplied applied =
        ApplyConnectionFile({{entry("file", "Y"), ScramblePassword("q")}}, false);
    EXPECT_EQ(applied.created, 1);

    EXPECT_EQ(usersByKey(), (QStringList{"DB000=scott", "DB001=other1", "DB002=hr", "DB003=other3",
                                         "DB004=imp", "DB005=other5", "DB006=file"}));
}

// A connection another instance saved after this one read the list is in the
// list all the same: reading a connection file or importing an earlier
// version's entries matches it instead of adding it a second time.
TEST_F(SharedConnectionList, AConnectionAnotherInstanceSavedMeanwhileIsNotAddedTwice) {
    CreateEntry(entry("scott", "ORCL"), ScramblePassword("a"));  // DB000, read by this instance
    const QList<TSavedConnection> current = ReadSavedConnections();
    saveElsewhere(QStringLiteral("DB001"), QStringLiteral("hr"), QStringLiteral("PDB1"));
    saveElsewhere(QStringLiteral("DB002"), QStringLiteral("imp"), QStringLiteral("X"));

    const QString file = writeFile(
        "list.xml", BuildConnectionFile({entry("hr", "pdb1", "new"), entry("file", "Y", "q")}, true));
    {
        qzo::test::ScriptedResponder responder;
        EXPECT_TRUE(readListFile(responder, file, true));
    }
    QList<TSavedConnection> importInto = current;
    EXPECT_EQ(ImportSelected(importInto, {TEarlierEntry{QStringLiteral("QZO23"), entry("imp", "X", "p")}}),
              QStringList());

    EXPECT_EQ(usersByKey(), (QStringList{"DB000=scott", "DB001=hr", "DB002=imp", "DB003=file"}));
    // The match was overwritten, as asked.
    EXPECT_EQ(ReadSavedConnections().value(1).Password, QStringLiteral("new"));
}

// The same for a logon with "接続先リストに登録する" ticked: the connection
// another instance saved after the dialog read the list is written over, not
// given a second entry.
TEST_F(SharedConnectionList, ALogonSavesOverWhatAnotherInstanceSavedMeanwhile) {
    CreateEntry(entry("scott", "ORCL"), ScramblePassword("a"));  // DB000, read by this instance
    TfrmLogon::SetNetServiceNamesProvider([] { return QStringList(); });
    const auto restore = qScopeGuard([] { TfrmLogon::SetNetServiceNamesProvider({}); });
    TfrmLogon dialog;
    dialog.LoadConnectionList();
    saveElsewhere(QStringLiteral("DB001"), QStringLiteral("hr"), QStringLiteral("PDB1"));

    dialog.findChild<QLineEdit*>(QStringLiteral("txtUserID"))->setText(QStringLiteral("hr"));
    dialog.findChild<QLineEdit*>(QStringLiteral("txtPassword"))->setText(QStringLiteral("new"));
    dialog.findChild<TqzComboBox*>(QStringLiteral("cmbDatabase"))->setText(QStringLiteral("pdb1"));
    dialog.findChild<QCheckBox*>(QStringLiteral("chkSave"))->setChecked(true);
    dialog.SaveConnectionList(true);

    EXPECT_EQ(usersByKey(), (QStringList{"DB000=scott", "DB001=hr"}));
    EXPECT_EQ(ReadSavedConnections().value(1).Password, QStringLiteral("new"));
}

// An entry another instance deleted after this one read the list, its key
// since given to another connection: neither the logon nor a connection file
// writes over that connection; the logon's values become an entry of their own.
TEST_F(SharedConnectionList, AKeyAnotherInstanceDeletedAndReusedIsNotWrittenOver) {
    CreateEntry(entry("scott", "ORCL"), ScramblePassword("a"));  // DB000, read by this instance
    CreateEntry(entry("hr", "ORCL"), ScramblePassword("b"));     // DB001
    TfrmLogon::SetNetServiceNamesProvider([] { return QStringList(); });
    const auto restore = qScopeGuard([] { TfrmLogon::SetNetServiceNamesProvider({}); });
    TfrmLogon dialog;
    dialog.LoadConnectionList();
    {
        qzo::platform::RegistryStore other(folder());
        const QString key = DatabaseKey().mid(1);
        ASSERT_TRUE(other.deleteKey(qzo::platform::RegRoot::CurrentUser, key + QStringLiteral("\\DB000")));
        ASSERT_TRUE(other.deleteKey(qzo::platform::RegRoot::CurrentUser, key + QStringLiteral("\\DB001")));
        ASSERT_TRUE(other.flush());
    }
    saveElsewhere(QStringLiteral("DB000"), QStringLiteral("sales"));

    dialog.findChild<QLineEdit*>(QStringLiteral("txtUserID"))->setText(QStringLiteral("scott"));
    dialog.findChild<QLineEdit*>(QStringLiteral("txtPassword"))->setText(QStringLiteral("new"));
    dialog.findChild<TqzComboBox*>(QStringLiteral("cmbDatabase"))->setText(QStringLiteral("ORCL"));
    dialog.findChild<QCheckBox*>(QStringLiteral("chkSave"))->setChecked(true);
    dialog.SaveConnectionList(true);
    const TConnectionFileApplied applied =
        ApplyConnectionFile({{entry("hr", "ORCL", "c"), ScramblePassword("c")}}, true);
    EXPECT_EQ(applied.created, 1);
    EXPECT_EQ(applied.updated, 0);

    EXPECT_EQ(usersByKey(), (QStringList{"DB000=sales", "DB001=scott", "DB002=hr"}));
    for (const TSavedConnection& c : ReadSavedConnections()) {
        EXPECT_EQ(c.Database, c.UserID == QLatin1String("sales") ? QString() : QStringLiteral("ORCL"));
        EXPECT_EQ(c.Password, c.UserID == QLatin1String("sales") ? QString()
                              : c.UserID == "scott"              ? "new"
                                                                 : "c");
    }
    // Deleting the first entry the dialog shows leaves the connection its key now holds.
    auto* list = dialog.findChild<QTreeWidget*>(QStringLiteral("lstUserID"));
    list->setCurrentItem(list->topLevelItem(0));
    dialog.actDelExecute();
    EXPECT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(usersByKey(), (QStringList{"DB000=sales", "DB001=scott", "DB002=hr"}));
}

// A save the disk refuses, each way the user saves the list: an error box names
// the settings file and the reason, no completion is reported, the logon itself
// stands, and the file on disk keeps what it held.
TEST_F(SharedConnectionList, ASaveTheDiskRefusesIsSaidNamingTheFileWhichStaysWhole) {
    namespace mb = qzo::platform::mb;
    CreateEntry(entry("scott", "ORCL"), ScramblePassword("a"));
    const QString settings =
        qzo::platform::RegistryStore::instance().filePath(qzo::platform::RegRoot::CurrentUser);
    const auto onDisk = [&settings] {
        QFile f(settings);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray before = onDisk();
    ASSERT_FALSE(before.isEmpty());
    const QString listFile = writeFile("list.xml", BuildConnectionFile({entry("fromfile", "Y")}, false));
    TfrmLogon::SetNetServiceNamesProvider([] { return QStringList(); });
    const auto restore = qScopeGuard([] { TfrmLogon::SetNetServiceNamesProvider({}); });

    struct Case {
        const char* name;
        std::function<void(qzo::test::ScriptedResponder&)> run;
    };
    const std::vector<Case> cases = {
        {"logon with the entry saved",
         [](qzo::test::ScriptedResponder& responder) {
             answerLogon(responder, true);
             responder.answer(mb::IDOK);
             int connects = 0;
             EXPECT_TRUE(TfrmLogon::ShowWindow(TLogonRequest{}, [&](const TLogonValues&) { ++connects; }));
             EXPECT_EQ(connects, 1);
         }},
        {"entry deleted",
         [](qzo::test::ScriptedResponder& responder) {
             responder.answer(mb::IDOK);
             TfrmLogon dialog;
             dialog.LoadConnectionList();
             auto* list = dialog.findChild<QTreeWidget*>(QStringLiteral("lstUserID"));
             ASSERT_GT(list->topLevelItemCount(), 0);
             list->setCurrentItem(list->topLevelItem(0));
             dialog.actDelExecute();
         }},
        {"connection file read",
         [&](qzo::test::ScriptedResponder& responder) { readListFile(responder, listFile, true); }},
        {"earlier version imported",
         [](qzo::test::ScriptedResponder& responder) {
             responder.answer(mb::IDOK);
             QList<TSavedConnection> current;
             EXPECT_FALSE(
                 ImportSelected(current, {TEarlierEntry{QStringLiteral("QZO23"), entry("imp", "X", "p")}}));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qzo::test::ScriptedResponder responder;
        {
            const qzo::test::DiskFull full(16);
            c.run(responder);
        }
        EXPECT_EQ(onDisk(), before);
        ASSERT_EQ(responder.messages().size(), 1);
        const auto& shown = responder.messages()[0];
        EXPECT_EQ(shown.icon(), unsigned(mb::ICONERROR));
        EXPECT_TRUE(shown.text.startsWith(QStringLiteral("接続先リストを保存できませんでした。")))
            << shown.text.toStdString();
        EXPECT_TRUE(shown.text.contains(settings)) << shown.text.toStdString();
    }
    // A logon that saves no entry asks for no box over its last values alone.
    qzo::test::ScriptedResponder responder;
    answerLogon(responder, false);
    const qzo::test::DiskFull full(16);
    EXPECT_TRUE(TfrmLogon::ShowWindow(TLogonRequest{}, [](const TLogonValues&) {}));
    EXPECT_TRUE(responder.messages().isEmpty());
}

TEST_F(SharedConnectionList, AnImportOrAConnectionFileIsOneWriteOfTheSettings) {
    QList<TEarlierEntry> earlier;
    QList<TConnectionFileEntry> file;
    for (int i = 0; i < 50; ++i) {
        earlier << TEarlierEntry{QStringLiteral("QZO23"), entry(QStringLiteral("u%1").arg(i), "DB", "pw")};
        file << TConnectionFileEntry{entry(QStringLiteral("f%1").arg(i), "DB"), ScramblePassword("pw")};
    }
    const int* writes = countWrites();
    QList<TSavedConnection> current;
    EXPECT_EQ(ImportSelected(current, earlier).value_or(QStringList()).size(), 50);
    EXPECT_EQ(*writes, 1);
    writes = countWrites();
    EXPECT_EQ(ApplyConnectionFile(file, false).created, 50);
    EXPECT_EQ(*writes, 1);
    EXPECT_EQ(ReadSavedConnections().size(), 100);
}

TEST_F(SharedConnectionList, AnUpdatedEntryKeepsItsPasswordScrambledInTheSettings) {
    CreateEntry(entry("scott", "ORCL"), ScramblePassword("old"));
    const TConnectionFileApplied applied =
        ApplyConnectionFile({{entry("scott", "orcl", "tiger2"), ScramblePassword("tiger2")}}, true);
    EXPECT_EQ(applied.updated, 1);
    ASSERT_TRUE(qzRegistry().OpenKey(DatabaseKey() + QStringLiteral("\\DB000"), false));
    const QString stored = qzRegistry().ReadString(QStringLiteral("Password"));
    qzRegistry().CloseKey();
    EXPECT_FALSE(stored.contains(QStringLiteral("tiger2"))) << "stored in the clear";
    EXPECT_EQ(UnscramblePassword(stored), QStringLiteral("tiger2"));
    EXPECT_EQ(ReadSavedConnections().value(0).Password, QStringLiteral("tiger2"));
}
