#include "connection/connection_import.h"

#include "app/scramble.h"
#include "controls/list_view.h"
#include "logon_fixture.h"
#include "platform/application.h"
#include "support/dialog_responder.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QSet>
#include <QTest>

using namespace qzo::app;

using namespace qzo::connection;
namespace mb = qzo::platform::mb;

namespace {

class EarlierVersions : public LogonTest {
protected:
    static const TGuidRow& row(const QString& version, int nth = 0) {
        for (const TGuidRow& r : EarlierVersionTable())
            if (r.Version == version && nth-- == 0)
                return r;
        throw std::runtime_error("no row");
    }
    static void install(const TGuidRow& r, bool wow = false) {
        makeMachineKey(
            (wow ? QStringLiteral("SOFTWARE\\Wow6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\")
                 : QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\")) +
            r.GUID);
    }
    static void userValue(const QString& key, const QString& name, const QString& value) {
        qzRegistry().CloseKey();
        qzRegistry().OpenKey(key, true);
        qzRegistry().WriteString(name, value);
        qzRegistry().CloseKey();
    }
    static void userInt(const QString& key, const QString& name, int value) {
        qzRegistry().CloseKey();
        qzRegistry().OpenKey(key, true);
        qzRegistry().WriteInteger(name, value);
        qzRegistry().CloseKey();
    }
};

TEST(EarlierVersionTable, RowsAndVersionNumbers) {
    const QList<TGuidRow>& t = EarlierVersionTable();
    ASSERT_EQ(t.size(), 26);
    EXPECT_EQ(t[0].GUID, QStringLiteral("Zentrove"));
    EXPECT_EQ(t[2].GUID, QStringLiteral("Zentrove Ver.8"));
    EXPECT_EQ(t[25].Version, QStringLiteral("QZO24R"));
    QSet<QString> guids;
    for (int i = 3; i < 26; ++i) {
        EXPECT_TRUE(QRegularExpression("^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$")
                        .match(t[i].GUID)
                        .hasMatch())
            << t[i].GUID.toStdString();
        guids.insert(t[i].GUID);
    }
    EXPECT_EQ(guids.size(), 23);
    EXPECT_EQ(CurrentVersionNumber(), 24);
    EXPECT_EQ(VersionNumberOf("QZO18R", 0), 18);
    EXPECT_EQ(VersionNumberOf("QZ7", 0), 7);
    EXPECT_EQ(EarlierListKey(t[0]), QStringLiteral("\\Software\\Quillmere\\DATABASE\\"));
    EXPECT_EQ(EarlierListKey(t[16]), QStringLiteral("\\Software\\Brakmoor\\QZO18\\DATABASE"));
}

TEST_F(EarlierVersions, ScanOnlyInstalledVersionsWithTheirValues) {
    // Version 7: SYS and SYSTEM become SYSDBA, the rest fixed values.
    install(row("QZ7"));
    userValue("\\Software\\Quillmere\\DATABASE\\A", "UserID", "SYS");
    userValue("\\Software\\Quillmere\\DATABASE\\A", "Database", "ORCL");
    userValue("\\Software\\Quillmere\\DATABASE\\A", "Password", ScramblePassword("change_on_install"));
    userValue("\\Software\\Quillmere\\DATABASE\\B", "UserID", "scott");
    userValue("\\Software\\Quillmere\\DATABASE\\B", "OS", "-1");  // not read before version 11
    // Version 23, installed in the 32-bit view, with every value.
    install(row("QZO23"), true);
    const QString k23 = "\\Software\\Brakmoor\\QZO23\\DATABASE\\DB000";
    userValue(k23, "UserID", "hr");
    userValue(k23, "Database", "PDB1");
    userValue(k23, "Comment", "old comment");
    userInt(k23, "Mode", 2);
    userInt(k23, "AccessPoint", 1);
    userInt(k23, "BackgroundColor", 9498256);
    // Not installed: not listed. The program's own key: never listed; its second edition is.
    userValue("\\Software\\Brakmoor\\QZ9\\DATABASE\\DB000", "UserID", "nine");
    install(row("QZO24"));
    userValue("\\Software\\Brakmoor\\QZO24\\DATABASE\\DB000", "UserID", "own");
    install(row("QZO24R"));
    userValue("\\Software\\Brakmoor\\QZO24R\\DATABASE\\DB000", "UserID", "second");

    const QList<TEarlierEntry> found = ScanEarlierVersions();
    QStringList seen;
    for (const auto& e : found)
        seen << e.Version + ":" + e.values.UserID;
    EXPECT_EQ(seen, QStringList({"QZ7:SYS", "QZ7:scott", "QZO23:hr", "QZO24R:second"}));
    ASSERT_EQ(found.size(), 4);
    EXPECT_EQ(found[0].values.Mode, 1);
    EXPECT_EQ(found[0].values.Password, QStringLiteral("change_on_install"));
    EXPECT_EQ(found[1].values.Mode, 0);
    EXPECT_EQ(found[1].values.OS, QStringLiteral("0"));
    EXPECT_EQ(found[1].values.Background, qzo::colors::clBtnFace);
    EXPECT_EQ(found[2].values.Mode, 2);
    EXPECT_EQ(found[2].values.Comment, QStringLiteral("old comment"));
    EXPECT_EQ(found[2].values.AccessPoint, 1);
    EXPECT_EQ(found[2].values.Background, 9498256);
    EXPECT_EQ(qzRegistry().GetAccess(), qzo::platform::Registry::Access::All);
}

TEST_F(EarlierVersions, ImportSkipsKnownAndRepeatedEntriesAndFillsFreeKeys) {
    const auto make = [](const QString& user, const QString& db) {
        TSavedConnection c;
        c.UserID = user;
        c.Database = db;
        c.Password = "pw";
        return TEarlierEntry{"QZO23", c};
    };
    CreateEntry(make("scott", "ORCL").values, QString());  // DB000
    CreateEntry(make("x", "Y").values, QString());         // DB001
    DeleteEntry("DB001");
    CreateEntry(make("z", "Z").values, QString());  // DB001 again
    qzRegistry().OpenKey(DatabaseKey() + "\\DB002", true);
    qzRegistry().CloseKey();
    DeleteEntry("DB001");
    WriteListState({"DB000", "DB002"}, nullptr);
    QList<TSavedConnection> current = ReadSavedConnections();

    const QStringList keys = ImportSelected(current, {make("scott", "ORCL"), make("scott", "orcl"),
                                                      make("hr", "PDB1"), make("hr", "PDB1")})
                                 .value_or(QStringList());
    EXPECT_EQ(keys, QStringList({"DB001", "DB003"}));
    const QList<TSavedConnection> after = ReadSavedConnections();
    QStringList order;
    for (const auto& c : after)
        order << c.Key + ":" + c.UserID + "@" + c.Database;
    EXPECT_EQ(order, QStringList({"DB000:scott@ORCL", "DB002:@", "DB001:scott@orcl", "DB003:hr@PDB1"}));
    EXPECT_EQ(after[3].Password, QStringLiteral("pw"));
}

TEST_F(EarlierVersions, DialogSelectAllImportsAndNothingFoundAborts) {
    QList<TSavedConnection> current;
    {
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDOK);
        EXPECT_THROW(TfrmConnection::ShowWindow(current), qzo::platform::EAbort);
        EXPECT_EQ(responder.messages()[0].text, QStringLiteral("取込可能な接続情報が見つかりません。"));
    }
    install(row("QZ8", 1));
    userValue("\\Software\\Brakmoor\\QZ8\\DATABASE\\DB000", "UserID", "a");
    userValue("\\Software\\Brakmoor\\QZ8\\DATABASE\\DB001", "UserID", "b");
    qzo::test::ScriptedResponder responder;
    responder.answerDialogOf<TfrmConnection>([this](TfrmConnection* d) {
        EXPECT_EQ(d->List()->ItemCount(), 2);
        EXPECT_FALSE(d->ImportAction()->isEnabled());
        d->show();
        QApplication::processEvents();
        EXPECT_LE(d->frameGeometry().width(), 1280);
        EXPECT_LE(d->frameGeometry().height(), 720);
        EXPECT_TRUE(d->grab().save(path(QStringLiteral("import.png"))));
        QTest::keyClick(d->List(), Qt::Key_A, Qt::ControlModifier);
        EXPECT_TRUE(d->ImportAction()->isEnabled());
        d->ImportAction()->trigger();
        return d->result();
    });
    responder.answer(mb::IDOK);
    EXPECT_TRUE(TfrmConnection::ShowWindow(current));
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("接続情報を取り込みました。"));
    EXPECT_EQ(ReadSavedConnections().size(), 2);
    EXPECT_EQ(current.size(), 2);
}

}  // namespace
