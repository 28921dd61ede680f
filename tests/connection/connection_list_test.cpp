#include "connection/connection_file.h"
#include "connection/connection_list.h"

#include "app/options.h"
#include "app/scramble.h"
#include "connection_file_fixture.h"
#include "logon_fixture.h"
#include "support/dialog_responder.h"

#include <QFileDialog>

#include <sys/stat.h>

using namespace qzo::app;

using namespace qzo::connection;
namespace mb = qzo::platform::mb;

namespace {

TSavedConnection entry(const QString& user, const QString& db, const QString& password = QString()) {
    TSavedConnection c;
    c.UserID = user;
    c.Database = db;
    c.Password = password;
    c.Comment = QStringLiteral("c-") + user;
    c.Mode = 1;
    c.OS = QStringLiteral("0");
    c.CharSet = QStringLiteral("JA16SJIS");
    c.AccessPoint = 1;
    c.Background = 14474460;
    c.Foreground = ForegroundOf(14474460);
    return c;
}

// A file of one CONDEF with the attributes every release writes, and more.
TConnectionFileContent parseCondef(const char* more, const char* mode = "0") {
    return ParseConnectionFile(QByteArray("<QZCON QZCON-EDITION=\"QZO\" QZCON-VERSION=\"1.0\"><CONDEF "
                                          "CONUSERID=\"a\" CONDATABASE=\"orcl\" CONMODE=\"") +
                               mode + "\" CONACCESSPOINT=\"0\" CONFGCOLOR=\"0\" CONBGCOLOR=\"0\" " + more +
                               "/></QZCON>");
}

QStringList keysOf(const QList<TSavedConnection>& list) {
    QStringList keys;
    for (const auto& c : list)
        keys << c.Key;
    return keys;
}

TEST(SavedList, ReconcileOrderTable) {
    const struct {
        QStringList order, keys, expected;
    } cases[] = {
        {{"DB002", "DB000"}, {"DB000", "DB001", "DB002"}, {"DB002", "DB000", "DB001"}},
        {{"DB009", "db001"}, {"DB000", "DB001"}, {"db001", "DB000"}},  // stray dropped, case ignored
        {{"DB001", "DB000", "DB001"},
         {"DB000", "DB001"},
         {"DB000", "DB001"}},  // a repeat keeps its later place
        {{}, {"DB000", "DB001"}, {"DB000", "DB001"}},
        {{"DB000"}, {}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReconcileOrder(c.order, c.keys), c.expected) << c.order.join(u',').toStdString();
}

TEST(SavedList, FreeKeyNameAndMatching) {
    EXPECT_EQ(FreeKeyName({"DB000", "db002"}), QStringLiteral("DB001"));
    QStringList all;
    for (int i = 0; i < 1000; ++i)
        all << QStringLiteral("DB%1").arg(i, 3, 10, QLatin1Char('0'));
    EXPECT_EQ(FreeKeyName(all), QStringLiteral("DB1000"));

    EXPECT_TRUE(MatchesConnection("scott", "orcl", "scott", "ORCL"));
    EXPECT_FALSE(MatchesConnection("scott", "orcl", "SCOTT", "orcl"));  // user case matters
    EXPECT_FALSE(MatchesConnection("u", "データ", "u", "デエタ"));
    EXPECT_TRUE(MatchesConnection("u", "ｄb", "u", "ｄB"));  // only ASCII letters fold
    EXPECT_FALSE(MatchesConnection("u", "ｄb", "u", "Ｄb"));
}

class SavedListStore : public LogonTest {};

TEST_F(SavedListStore, RoundTripOrderMoveAndDelete) {
    EXPECT_TRUE(ReadSavedConnections().isEmpty());
    EXPECT_FALSE(ReadLastUsed().has_value());

    const QString k0 = CreateEntry(entry("scott", "ORCL", "tiger"), ScramblePassword("tiger"));
    const QString k1 = CreateEntry(entry("hr", "PDB1", "ｐａｓｓ"), ScramblePassword("ｐａｓｓ"));
    const QString k2 = CreateEntry(entry("sys", "CDB"), QString());
    EXPECT_EQ(QStringList({k0, k1, k2}), QStringList({"DB000", "DB001", "DB002"}));

    // No Sort yet: the keys' order.
    QList<TSavedConnection> list = ReadSavedConnections();
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list[0].Password, QStringLiteral("tiger"));
    EXPECT_EQ(list[1].Password, QStringLiteral("ｐａｓｓ"));
    TSavedConnection expected = entry("scott", "ORCL", "tiger");
    expected.Key = k0;
    EXPECT_EQ(list[0], expected);
    // The stored password is never the plain text.
    qzRegistry().OpenKey(DatabaseKey() + QStringLiteral("\\DB000"), false);
    EXPECT_TRUE(LooksScrambled(qzRegistry().ReadString("Password")));
    qzRegistry().CloseKey();

    // A move is an order written with the last-used values.
    TLastUsed last;
    last.UserID = "hr";
    last.Database = "PDB1";
    last.OS = true;
    last.AccessPoint = 1;
    WriteListState({k2, k0, k1}, &last);
    EXPECT_EQ(keysOf(ReadSavedConnections()), QStringList({k2, k0, k1}));
    const auto readBack = ReadLastUsed();
    ASSERT_TRUE(readBack.has_value());
    EXPECT_EQ(readBack->UserID, QStringLiteral("hr"));
    EXPECT_TRUE(readBack->OS);
    EXPECT_EQ(readBack->CharSet, QStringLiteral("UTF-8"));
    EXPECT_EQ(readBack->AccessPoint, 1);

    // Delete: the key goes at once, Sort still names it and the load drops it;
    // the freed number is the next new key.
    DeleteEntry(k0);
    EXPECT_EQ(keysOf(ReadSavedConnections()), QStringList({k2, k1}));
    EXPECT_EQ(CreateEntry(entry("a", "b"), QString()), QStringLiteral("DB000"));
    // Sort still names DB000, so the new entry takes that place.
    EXPECT_EQ(keysOf(ReadSavedConnections()), QStringList({k2, "DB000", k1}));
    DeleteEntry(QStringLiteral("..\\..\\GUI"));  // only plain names
}

TEST_F(SavedListStore, DamagedValuesReadAsDefaults) {
    qzRegistry().OpenKey(DatabaseKey() + QStringLiteral("\\DB000"), true);
    qzRegistry().WriteString("UserID", "u");
    qzRegistry().WriteString("Password", QString(140, u'Z'));  // not the scrambled form
    qzRegistry().WriteString("Mode", "two");                   // wrong kind
    qzRegistry().CloseKey();
    const QList<TSavedConnection> list = ReadSavedConnections();
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].Password, QString());
    EXPECT_EQ(list[0].Mode, 0);
    EXPECT_EQ(list[0].CharSet, QStringLiteral("UTF-8"));
    EXPECT_EQ(list[0].Background, qzo::colors::clBtnFace);
}

class ConnectionFile : public ConnectionFileTest {
protected:
    QString registrySnapshot() {
        qzo::platform::RegistryStore::instance().flush();
        QFile f(qzo::platform::RegistryStore::instance().filePath(qzo::platform::RegRoot::CurrentUser));
        f.open(QIODevice::ReadOnly);
        return QString::fromUtf8(f.readAll());
    }
};

TEST_F(ConnectionFile, ExportWithAndWithoutPasswordsAndReadBack) {
    QList<TSavedConnection> list = {entry("scott", "ORCL", "tiger"), entry("hr", "PDB1", "secret")};
    const QByteArray with = BuildConnectionFile(list, true);
    EXPECT_TRUE(with.startsWith(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<QZCON QZCON-EDITION=\"QZO\" QZCON-VERSION=\"1.0\">"))
        << with.constData();
    EXPECT_FALSE(with.contains("tiger"));
    EXPECT_TRUE(with.contains(
        "<CONDEF CONDB=\"1\" CONUSERID=\"hr\" CONDATABASE=\"PDB1\" CONCOMMENT=\"c-hr\" CONPASSWORD=\""));
    TConnectionFileContent read = ParseConnectionFile(with);
    ASSERT_EQ(read.status, TConnectionFileStatus::Ok);
    ASSERT_EQ(read.entries.size(), 2);
    EXPECT_EQ(read.entries[0].values.Password, QStringLiteral("tiger"));
    EXPECT_EQ(read.entries[1].values.Background, 14474460);
    EXPECT_EQ(read.entries[1].values.CharSet, QStringLiteral("JA16SJIS"));

    read = ParseConnectionFile(BuildConnectionFile(list, false));
    ASSERT_EQ(read.entries.size(), 2);
    EXPECT_TRUE(read.entries[0].scrambledPassword.isEmpty());
}

TEST_F(ConnectionFile, ApplyOverwriteDuplicatesAndRepeat) {
    CreateEntry(entry("scott", "ORCL", "old"), ScramblePassword("old"));
    TSavedConnection changed = entry("scott", "orcl");
    changed.Comment = "new comment";
    const QList<TConnectionFileEntry> file = {
        {changed, QString()},  // exported without passwords
        {entry("hr", "X"), ScramblePassword("p")},
        {entry("hr", "X"), ScramblePassword("p")},
    };
    // Not overwriting: the match is skipped, two new entries for the duplicates.
    TConnectionFileApplied a = ApplyConnectionFile(file, false);
    EXPECT_EQ(a.created, 2);
    EXPECT_EQ(a.skipped, 1);
    QList<TSavedConnection> after = ReadSavedConnections();
    ASSERT_EQ(after.size(), 3);
    EXPECT_EQ(after[0].Password, QStringLiteral("old"));
    EXPECT_EQ(after[2].Password, QStringLiteral("p"));

    // Overwriting: the stored password becomes empty, the database text is kept.
    a = ApplyConnectionFile(file, true);
    EXPECT_EQ(a.updated, 3);
    EXPECT_EQ(a.created, 0);
    after = ReadSavedConnections();
    ASSERT_EQ(after.size(), 3);
    EXPECT_EQ(after[0].Password, QString());
    EXPECT_EQ(after[0].Comment, QStringLiteral("new comment"));
    EXPECT_EQ(after[0].Database, QStringLiteral("ORCL"));
}

TEST_F(ConnectionFile, ForeignAndDamagedFilesAreRefused) {
    const struct {
        const char* text;
        TConnectionFileStatus status;
    } cases[] = {
        {"<QZCON QZCON-EDITION=\"QZO\" QZCON-VERSION=\"1.5\"/>", TConnectionFileStatus::Unsupported},
        {"<QZCON QZCON-EDITION=\"QZO\"/>", TConnectionFileStatus::Unsupported},
        {"<QZCON QZCON-EDITION=\"XYZ\" QZCON-VERSION=\"1.0\"/>", TConnectionFileStatus::Unsupported},
        {"<QZDOC QZDOC-VERSION=\"2\"><COMMANDS/></QZDOC>", TConnectionFileStatus::Unsupported},
        {"<QZCON QZCON-EDITION=\"QZO\" QZCON-VERSION=\"1.0\"><CONDEF", TConnectionFileStatus::NotXml},
        {"", TConnectionFileStatus::NotXml},
        {"<QZCON QZCON-EDITION=\"QZO\" QZCON-VERSION=\"1.0\"><CONDEF CONUSERID=\"a\" CONMODE=\"0\" "
         "CONACCESSPOINT=\"0\" CONFGCOLOR=\"0\" CONBGCOLOR=\"0\"/><CONDEF CONUSERID=\"b\" "
         "CONMODE=\"x\"/></QZCON>",
         TConnectionFileStatus::BadValue},
    };
    for (const auto& c : cases) {
        const TConnectionFileContent read = ParseConnectionFile(QByteArray(c.text));
        EXPECT_EQ(read.status, c.status) << c.text;
        EXPECT_TRUE(read.entries.isEmpty()) << c.text;
    }
    // Other children and CONDB are ignored; a version of 0.9 is read.
    const TConnectionFileContent ok =
        ParseConnectionFile("<QZCON QZCON-EDITION=\"QZO\" QZCON-VERSION=\"0.9\"><X/><CONDEF CONDB=\"zz\" "
                            "CONUSERID=\"a\" CONMODE=\"2\" "
                            "CONACCESSPOINT=\"0\" CONFGCOLOR=\"0\" CONBGCOLOR=\"-16777201\"/></QZCON>");
    ASSERT_EQ(ok.status, TConnectionFileStatus::Ok);
    ASSERT_EQ(ok.entries.size(), 1);
    EXPECT_EQ(ok.entries[0].values.Mode, 2);
}

TEST_F(ConnectionFile, CommandsWriteAPrivateFileAndRefuseAForeignOneUnchanged) {
    const QString saved = G_Option.FileDir;
    G_Option.FileDir = path(QString());
    const QList<TSavedConnection> list = {entry("scott", "ORCL", "tiger")};
    {
        qzo::test::ScriptedResponder responder;
        QString question, caption;
        answerCheck(responder, false, mb::IDYES, &question, &caption);
        responder.answerDialog([&](QDialog* d) {
            auto* fd = dynamic_cast<QFileDialog*>(d);
            EXPECT_NE(fd, nullptr);
            if (fd)
                fd->selectFile(path("mylist"));
            return int(QDialog::Accepted);
        });
        responder.answer(mb::IDOK);
        WriteConnectionListFile(nullptr, list);
        EXPECT_EQ(question, QStringLiteral("接続先リストを出力しますか?"));
        EXPECT_EQ(caption, QStringLiteral("パスワードも出力する(スクランブル化)"));
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages()[0].text, QStringLiteral("接続先リストを出力しました。"));
    }
    const QFileInfo written(path("mylist.xml"));
    ASSERT_TRUE(written.isFile());
    EXPECT_EQ(written.permissions() &
                  (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              0);
    EXPECT_EQ(G_Option.FileDir, path(QString()));
    QFile f(written.filePath());
    f.open(QIODevice::ReadOnly);
    EXPECT_TRUE(f.readAll().contains("CONPASSWORD=\"\""));

    // An empty list asks nothing.
    {
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDOK);
        WriteConnectionListFile(nullptr, {});
        EXPECT_EQ(responder.messages()[0].text, QStringLiteral("出力する接続先リストがありません。"));
    }

    // A foreign file: refused, naming it, nothing written.
    const QString foreign = writeFile("foreign.xml", "<QZDOC QZDOC-VERSION=\"2\"/>");
    CreateEntry(entry("scott", "ORCL", "tiger"), ScramblePassword("tiger"));
    const QString before = registrySnapshot();
    {
        qzo::test::ScriptedResponder responder;
        bool reloaded = false;
        EXPECT_FALSE(readListFile(responder, foreign, true, [&] { reloaded = true; }));
        EXPECT_FALSE(reloaded);
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_TRUE(responder.messages()[0].text.startsWith(
            QStringLiteral("このバージョンのファイルには対応していません。")));
        EXPECT_TRUE(responder.messages()[0].text.contains(foreign));
    }
    EXPECT_EQ(registrySnapshot(), before);
    G_Option.FileDir = saved;
}

// A file that cannot be read is said as such, with the reason and the file's
// name, not as a file of an unknown format; a FIFO is refused at once instead
// of holding the interface until something writes to it.
TEST_F(ConnectionFile, AFileThatCannotBeReadIsSaidWithTheReason) {
    CreateEntry(entry("scott", "ORCL", "tiger"), ScramblePassword("tiger"));
    const QString before = registrySnapshot();
    QDir().mkpath(path("folder.xml"));
    const QString fifo = path("fifo.xml");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString& file : {path("missing.xml"), path("folder.xml"), fifo}) {
        SCOPED_TRACE(file.toStdString());
        qzo::test::ScriptedResponder responder;
        bool reloaded = false;
        EXPECT_FALSE(readListFile(responder, file, true, [&] { reloaded = true; }));
        EXPECT_FALSE(reloaded);
        ASSERT_EQ(responder.messages().size(), 1);
        const QString text = responder.messages()[0].text;
        EXPECT_TRUE(text.startsWith(QStringLiteral("ファイルを読み込めませんでした。")))
            << text.toStdString();
        EXPECT_TRUE(text.contains(file)) << text.toStdString();
        EXPECT_EQ(responder.messages()[0].icon(), unsigned(mb::ICONERROR));
    }
    EXPECT_EQ(registrySnapshot(), before);
}

// A character XML cannot carry (a control character pasted into a comment, half
// of a surrogate pair) would be dropped from the file or cut it short behind a
// report of success: the export is refused, naming the entry, and writes nothing.
TEST_F(ConnectionFile, AnEntryTheFileCannotCarryIsRefusedNotWrittenShort) {
    const QString saved = G_Option.FileDir;
    G_Option.FileDir = path(QString());
    TSavedConnection lone = entry("hr", "PDB1");
    lone.Comment = QStringLiteral("半") + QChar(0xD800);
    TSavedConnection control = entry("sales", "ORCL");
    control.Comment = QStringLiteral("本番\x1b[0m");
    for (const TSavedConnection& bad : {control, lone}) {
        SCOPED_TRACE(bad.UserID.toStdString());
        const QList<TSavedConnection> list = {entry("scott", "ORCL", "tiger"), bad};
        int unwritable = -1;
        EXPECT_TRUE(BuildConnectionFile(list, true, &unwritable).isEmpty());
        EXPECT_EQ(unwritable, 1);
        qzo::test::ScriptedResponder responder;
        answerCheck(responder, true, mb::IDYES);
        responder.answer(mb::IDOK);
        WriteConnectionListFile(nullptr, list);
        ASSERT_EQ(responder.messages().size(), 1);
        const QString text = responder.messages()[0].text;
        EXPECT_TRUE(text.contains(bad.UserID + u'@' + bad.Database)) << text.toStdString();
        EXPECT_EQ(responder.messages()[0].icon(), unsigned(mb::ICONERROR));
        EXPECT_FALSE(QFileInfo::exists(path(kConnectionFileName)));
    }
    // Tabs and line breaks (a connect descriptor over several lines) and
    // Japanese travel whole.
    TSavedConnection multi =
        entry("日本語ユーザー", "(DESCRIPTION=\n  (ADDRESS=(PROTOCOL=TCP)(HOST=db)(PORT=1521))"
                                "\r\n\t(CONNECT_DATA=(SERVICE_NAME=s.example.com)))");
    multi.Comment = QStringLiteral("開発\t環境😀");
    const TConnectionFileContent read = ParseConnectionFile(BuildConnectionFile({multi}, false));
    ASSERT_EQ(read.status, TConnectionFileStatus::Ok);
    ASSERT_EQ(read.entries.size(), 1);
    EXPECT_EQ(read.entries[0].values.UserID, multi.UserID);
    EXPECT_EQ(read.entries[0].values.Database, multi.Database);
    EXPECT_EQ(read.entries[0].values.Comment, multi.Comment);
    G_Option.FileDir = saved;
}

}  // namespace

// The marks travel with the entry: in the settings, in the list items and in the
// connection file. An entry or a file of an older release has no marks, and
// 読み取り専用 never stands without 本番.
TEST_F(ConnectionFile, MarksRoundTripAndOlderEntriesAndFilesReadUnmarked) {
    TSavedConnection marked = entry("scott", "PROD");
    marked.Production = true;
    marked.ReadOnly = true;
    TSavedConnection production = entry("hr", "PROD");
    production.Production = true;
    CreateEntry(marked, QString());
    CreateEntry(production, QString());
    CreateEntry(entry("old", "DEV"), QString());
    // as an older release left it: no mark values at all
    qzRegistry().OpenKey(DatabaseKey() + QStringLiteral("\\DB002"), false);
    ASSERT_TRUE(qzRegistry().DeleteValue("Production"));
    ASSERT_TRUE(qzRegistry().DeleteValue("ReadOnly"));
    // read-only written without production
    qzRegistry().CloseKey();
    qzRegistry().OpenKey(DatabaseKey() + QStringLiteral("\\DB001"), false);
    qzRegistry().WriteInteger("Production", 0);
    qzRegistry().WriteInteger("ReadOnly", 1);
    qzRegistry().CloseKey();

    const QList<TSavedConnection> list = ReadSavedConnections();
    ASSERT_EQ(list.size(), 3);
    EXPECT_TRUE(list[0].Production && list[0].ReadOnly);
    EXPECT_FALSE(list[1].Production || list[1].ReadOnly);
    EXPECT_FALSE(list[2].Production || list[2].ReadOnly);
    const TSavedConnection item = TSavedConnection::FromItem(list[0].UserID, list[0].SubItems());
    EXPECT_EQ(item, list[0]);

    const QByteArray file = BuildConnectionFile({list[0], list[2]}, false);
    EXPECT_TRUE(file.contains("CONUSERID=\"scott\"")) << file.constData();
    EXPECT_TRUE(file.contains("CONPRODUCTION=\"1\" CONREADONLY=\"1\"")) << file.constData();
    EXPECT_TRUE(file.contains("CONPRODUCTION=\"0\" CONREADONLY=\"0\"")) << file.constData();
    const TConnectionFileContent read = ParseConnectionFile(file);
    ASSERT_EQ(read.entries.size(), 2);
    EXPECT_TRUE(read.entries[0].values.Production && read.entries[0].values.ReadOnly);
    EXPECT_FALSE(read.entries[1].values.Production);

    const auto parse = [](const char* attributes) { return parseCondef(attributes); };
    const TConnectionFileContent older = parse("");
    ASSERT_EQ(older.status, TConnectionFileStatus::Ok);
    EXPECT_FALSE(older.entries[0].values.Production || older.entries[0].values.ReadOnly);
    const TConnectionFileContent alone = parse("CONREADONLY=\"1\"");
    ASSERT_EQ(alone.status, TConnectionFileStatus::Ok);
    EXPECT_FALSE(alone.entries[0].values.ReadOnly);
    EXPECT_EQ(parse("CONPRODUCTION=\"yes\"").status, TConnectionFileStatus::BadValue);
    EXPECT_EQ(parse("CONREADONLY=\"2\"").status, TConnectionFileStatus::BadValue);
}

namespace {

// An entry of this release with what older releases did not have: a role
// beyond SYSOPER, a proxy client and the host, port and service form.
TSavedConnection newerEntry() {
    TSavedConnection c =
        entry("appproxy", "tcps://adb.example.com:1522/abc_high?wallet_location=/w", "Prx#1");
    c.Mode = 4;  // SYSBACKUP
    c.ProxyClient = QStringLiteral("Scott");
    c.UseForm = true;
    c.Form.Host = QStringLiteral("adb.example.com");
    c.Form.Port = 1522;
    c.Form.Service = QStringLiteral("abc_high");
    c.Form.Tcps = true;
    c.Form.WalletDir = QStringLiteral("/w");
    return c;
}

}  // namespace

// An entry an older release wrote reads back as it was; one this release
// writes keeps, under the names an older release reads, what it can use: the
// connect text as the database and a mode it knows (a normal logon for a newer
// role, never another role).
TEST_F(SavedListStore, OlderEntriesReadUnchangedAndNewerOnesStayReadableByOlderReleases) {
    TqzRegistry& reg = qzRegistry();
    reg.OpenKey(DatabaseKey() + QStringLiteral("\\DB000"), true);
    reg.WriteString("UserID", "scott");
    reg.WriteString("Database", "ORCL");
    reg.WriteString("Password", ScramblePassword("tiger"));
    reg.WriteString("Comment", "c-scott");
    reg.WriteInteger("Mode", 2);
    reg.WriteString("OS", "0");
    reg.WriteString("CharSet", "JA16SJIS");
    reg.WriteInteger("AccessPoint", 1);
    reg.WriteInteger("ForegroundColor", ForegroundOf(14474460));
    reg.WriteInteger("BackgroundColor", 14474460);
    reg.CloseKey();
    TSavedConnection older = entry("scott", "ORCL", "tiger");
    older.Mode = 2;
    older.Key = QStringLiteral("DB000");
    QList<TSavedConnection> list = ReadSavedConnections();
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0], older);
    EXPECT_EQ(TSavedConnection::FromItem(list[0].UserID, list[0].SubItems()), list[0]);

    TSavedConnection newer = newerEntry();
    const QString key = CreateEntry(newer, ScramblePassword(newer.Password));
    newer.Key = key;
    list = ReadSavedConnections();
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[1], newer);
    EXPECT_EQ(TSavedConnection::FromItem(list[1].UserID, list[1].SubItems()), newer);
    reg.OpenKey(DatabaseKey() + u'\\' + key, false);
    EXPECT_EQ(reg.GetInteger("Mode", -1), 0);
    EXPECT_EQ(reg.GetString("Role", ""), QStringLiteral("SYSBACKUP"));
    EXPECT_EQ(reg.GetString("Database", ""), newer.Database);
    EXPECT_EQ(reg.GetString("UserID", ""), QStringLiteral("appproxy"));
    // An older release that saves the entry again with SYSDBA leaves Role as it was.
    reg.WriteInteger("Mode", 1);
    reg.CloseKey();
    EXPECT_EQ(ReadSavedConnections()[1].Mode, 1);
}

// The connection file carries the values of this release beside those an
// older release reads (it ignores attributes it does not know), the password
// only scrambled; a file of an older release reads with the defaults.
TEST_F(ConnectionFile, NewerValuesTravelAndOlderFilesReadWithDefaults) {
    const TSavedConnection newer = newerEntry();
    const QByteArray file = BuildConnectionFile({newer, entry("hr", "PDB1", "secret")}, true);
    EXPECT_FALSE(file.contains("Prx#1")) << file.constData();
    EXPECT_FALSE(file.contains("secret")) << file.constData();
    EXPECT_TRUE(file.contains("CONMODE=\"0\"")) << file.constData();
    EXPECT_TRUE(file.contains("CONROLE=\"SYSBACKUP\" CONPROXYCLIENT=\"Scott\" CONHOST=\"adb.example.com\" "
                              "CONPORT=\"1522\" CONSERVICE=\"abc_high\" CONSID=\"0\" CONPROTOCOL=\"TCPS\" "
                              "CONWALLET=\"/w\""))
        << file.constData();
    TConnectionFileContent read = ParseConnectionFile(file);
    ASSERT_EQ(read.status, TConnectionFileStatus::Ok);
    ASSERT_EQ(read.entries.size(), 2);
    TSavedConnection back = read.entries[0].values;
    EXPECT_EQ(back, newer);
    EXPECT_EQ(read.entries[1].values, entry("hr", "PDB1", "secret"));

    // Entries for one proxy account and database, each for another user, stay
    // apart when the file is read.
    CreateEntry(newer, QString());
    TSavedConnection other = newer;
    other.ProxyClient = QStringLiteral("Hr");
    const TConnectionFileApplied applied =
        ApplyConnectionFile({{newer, QString()}, {other, QString()}}, false);
    EXPECT_EQ(applied.skipped, 1);
    EXPECT_EQ(applied.created, 1);

    const auto parse = [](const char* attributes) { return parseCondef(attributes, "2"); };
    const TConnectionFileContent older = parse("");
    ASSERT_EQ(older.status, TConnectionFileStatus::Ok);
    const TSavedConnection& o = older.entries[0].values;
    EXPECT_EQ(o.Mode, 2);
    EXPECT_EQ(o.Database, QStringLiteral("orcl"));
    EXPECT_TRUE(o.ProxyClient.isEmpty());
    EXPECT_FALSE(o.UseForm);
    EXPECT_EQ(o.Form, TConnectForm());
    EXPECT_EQ(parse("CONROLE=\"SYSRAC\"").entries[0].values.Mode, 2);  // an older release's mode wins
    EXPECT_EQ(parse("CONPORT=\"x\"").status, TConnectionFileStatus::BadValue);
    EXPECT_EQ(parse("CONSID=\"2\"").status, TConnectionFileStatus::BadValue);
}
