/*
 * Searches for an Oracle client library in folders the tests build, then checks the version,
 * tnsnames file and service names that follow from the client found. The fixture turns its fields
 * and test paths into a TClientEnvironment, and FindOracleHome fills a TClientInfo from it.
 * ReadOCIVersion and FindTNSNamesFile work on that same record, so they come after the search or
 * after a test has filled the record by hand. GetNetServiceNames can start from an empty record
 * and does the earlier steps itself. Message boxes are answered by a ScriptedResponder, whose
 * answer has to be queued before the call that opens the box. The table tests feed text straight
 * to the version, tnsnames and connect string parsers.
 */
#include "connection/client_discovery.h"

#include "logon_fixture.h"
#include "support/dialog_responder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>

using namespace qzo::connection;
namespace mb = qzo::platform::mb;

namespace {

// Holds the inputs of a search as plain fields that a test sets before it calls discover() or
// env(). Any of them may be changed between two searches in one test, because a new environment is
// built for each call.
class Discovery : public LogonTest {
protected:
    TClientEnvironment env() {
        TClientEnvironment e;
        // The lambda captures the fixture, not a copy of vars, so a variable set later is still
        // seen by an environment built earlier. A name that was not set gives a null string. The
        // environment must not outlive the fixture.
        e.getenv = [this](const QString& name) { return vars.value(name); };
        e.optionOracleHome = optionHome;
        e.oratabPath = path(QStringLiteral("oratab"));
        e.ldSoConfPath = path(QStringLiteral("etc/ld.so.conf"));
        e.systemTnsNamesPath = path(QStringLiteral("etc/tnsnames.ora"));
        e.libraryVersion = ReadLibraryVersion;
        // Copied when env() runs, so a test that replaces readFile has to build a new environment
        // afterwards. In most tests the function is empty, and the tnsnames files are then still
        // expected to be read from disk.
        e.readFile = readFile;
        return e;
    }
    TClientInfo discover() {
        TClientInfo info;
        info.OracleHomeDir = optionHome;  // the start copies the option into the home
        FindOracleHome(info, env());
        return info;
    }
    QHash<QString, QString> vars;
    QString optionHome;
    // Stands in for reading a tnsnames file. It returns the bytes, or nullopt on failure; a reason
    // written through the second parameter marks a file that is there but refused, and no reason
    // means there is nothing to report.
    std::function<std::optional<QByteArray>(const QString&, QString*)> readFile;
};

TEST(VersionToNumber, TwoDigitsPerPartAndSixtyFourBits) {
    // Five parts are weighted by 10^8, 10^6, 10^4, 100 and 1. For 23.4.0.24.5 that is 2300000000 +
    // 4000000 + 0 + 2400 + 5 = 2304002405. Missing parts count as 0, a part that is no number
    // counts as 0 but keeps its place (x.1.2 gives 1020000), spaces are ignored, and a sixth part
    // is dropped.
    const struct {
        const char* text;
        qint64 number;
    } cases[] = {
        {"19.3.0.0.0", 1903000000},
        {"9.2", 902000000},
        {"8.1.7", 801070000},
        {"23.4.0.24.5", 2304002405},
        {" 8 . 1", 801000000},
        {"x.1.2", 1020000},
        {"", 0},
        {"10.2.0.1.0.9", 1002000100},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VersionToNumber(QString::fromLatin1(c.text)), c.number) << c.text;
    // 22.1 becomes 2201000000, above the 32-bit limit of 2147483647. Stored in an int it would
    // turn negative and compare as older than any real version.
    EXPECT_GT(VersionToNumber(QStringLiteral("22.1")), qint64(INT32_MAX));
    EXPECT_GT(VersionToNumber(QStringLiteral("22.1")), qint64(1000000000));
}

TEST_F(Discovery, OptionHomeWinsAndFindsItsLibrary) {
    optionHome = path(QStringLiteral("opt"));
    const QString lib = writeLibrary(QStringLiteral("opt/lib/libclntsh.so"));
    // Both homes hold a library, so the order of the search alone decides which one is taken.
    vars[QStringLiteral("ORACLE_HOME")] = path(QStringLiteral("env"));
    writeLibrary(QStringLiteral("env/lib/libclntsh.so"));
    const TClientInfo info = discover();
    EXPECT_EQ(info.OracleHomeDir, optionHome);
    EXPECT_EQ(info.OCIDLL, lib);
}

TEST_F(Discovery, OracleHomeVariableComesBeforePath) {
    // The trailing slash has to be gone from the resulting home, because later paths and
    // comparisons are built on it.
    vars[QStringLiteral("ORACLE_HOME")] = path(QStringLiteral("env/"));
    // There is no plain libclntsh.so in this home: a library whose name carries a version suffix
    // must be found as well.
    const QString lib = writeLibrary(QStringLiteral("env/lib/libclntsh.so.19.1"));
    writeLibrary(QStringLiteral("other/lib/libclntsh.so"));
    // The bin folder really exists and has a library beside it, so this PATH entry would be a
    // valid hit if the variable did not come first.
    QDir().mkpath(path(QStringLiteral("other/bin")));
    vars[QStringLiteral("PATH")] = path(QStringLiteral("other/bin"));
    const TClientInfo info = discover();
    EXPECT_EQ(info.OracleHomeDir, path(QStringLiteral("env")));
    EXPECT_EQ(info.OCIDLL, lib);
}

TEST_F(Discovery, PathEntriesWithAndWithoutBin) {
    // A bin folder on PATH: the library is in the lib folder beside it.
    QDir().mkpath(path(QStringLiteral("h1/bin")));
    const QString lib1 = writeLibrary(QStringLiteral("h1/lib/libclntsh.so"));
    // Splits into a folder that does not exist and one with a leading space and a trailing slash.
    // The first is passed over, and the second must be trimmed before "bin" is recognised as its
    // last part.
    vars[QStringLiteral("PATH")] = QStringLiteral("/nonexistent: ") + path(QStringLiteral("h1/bin/"));
    TClientInfo info = discover();
    EXPECT_EQ(info.OracleHomeDir, path(QStringLiteral("h1")));
    EXPECT_EQ(info.OCIDLL, lib1);

    // A home's lib folder on the library path: the home is the folder above it.
    vars.clear();
    vars[QStringLiteral("LD_LIBRARY_PATH")] = path(QStringLiteral("h1/lib"));
    info = discover();
    EXPECT_EQ(info.OracleHomeDir, path(QStringLiteral("h1")));

    // An Instant Client: the library directly in a folder without bin/.
    vars.clear();
    const QString ic = writeLibrary(QStringLiteral("instantclient_21_1/libclntsh.so.21.1"));
    // This folder is never created, so PATH yields nothing and the search has to go on to
    // LD_LIBRARY_PATH.
    vars[QStringLiteral("PATH")] = path(QStringLiteral("empty"));
    vars[QStringLiteral("LD_LIBRARY_PATH")] = path(QStringLiteral("instantclient_21_1"));
    info = discover();
    EXPECT_EQ(info.OracleHomeDir, path(QStringLiteral("instantclient_21_1")));
    EXPECT_EQ(info.OCIDLL, ic);
    ReadOCIVersion(info, env());
    // The suffix 21.1 of the library gives 21 * 10^8 + 1 * 10^6.
    EXPECT_EQ(info.OCIVersion, 2101000000);
}

TEST_F(Discovery, RegisteredHomeFirstOnPathWinsWhateverTheKeyOrder) {
    // Bin folders without a library beside them, so only the registered homes name one.
    const QString a = path(QStringLiteral("homeA")), b = path(QStringLiteral("homeB"));
    // KEY_A sorts first and has its own ORAOCI, yet it must lose because its home comes second on
    // PATH. The slash at the end of its home must not disturb the comparison with the PATH
    // entries.
    setMachine(QStringLiteral("Software\\Oracle\\KEY_A"), QStringLiteral("ORACLE_HOME"), a + u'/');
    setMachine(QStringLiteral("Software\\Oracle\\KEY_A"), QStringLiteral("ORAOCI"),
               QStringLiteral("/x/a.so"));
    setMachine(QStringLiteral("Software\\Oracle\\KEY_B"), QStringLiteral("ORACLE_HOME"), b);
    setMachine(QStringLiteral("Software\\Oracle\\KEY_B"), QStringLiteral("PO8"), QStringLiteral("yes"));
    setMachine(QStringLiteral("Software\\Oracle\\KEY_C"), QStringLiteral("ORACLE_HOME"),
               path(QStringLiteral("off")));
    // None of these folders is created, so a registered home is matched by the text of its path
    // and not by what is on disk.
    vars[QStringLiteral("PATH")] = b + QStringLiteral("/bin:") + a + QStringLiteral("/bin");
    const TClientInfo info = discover();
    // The key is reported with a leading backslash, although it was written without one. OCIDLL
    // below shows that the ORAOCI value of the losing key is not carried over.
    EXPECT_EQ(info.OracleHomeKey, QStringLiteral("\\Software\\Oracle\\KEY_B"));
    EXPECT_EQ(info.OracleHomeDir, b);
    EXPECT_TRUE(info.LocalDatabaseAvailable);
    EXPECT_EQ(info.OCIDLL, QStringLiteral("libclntsh.so"));  // nothing in the home: the bare name
}

TEST_F(Discovery, OratabHomesComeLast) {
    // Each entry is a name, a home and a flag separated by colons. The first home has no library
    // and is passed over for the second. The flag does not decide: this test finds a home marked
    // Y, the loader list test one marked N.
    writeFile(QStringLiteral("oratab"), "# comment\nORCL:" + path(QStringLiteral("nolib")).toUtf8() + ":N\n" +
                                            "CDB1:" + path(QStringLiteral("db19")).toUtf8() + ":Y\n");
    const QString lib = writeLibrary(QStringLiteral("db19/lib/libclntsh.so"));
    const TClientInfo info = discover();
    EXPECT_EQ(info.OracleHomeDir, path(QStringLiteral("db19")));
    EXPECT_EQ(info.OCIDLL, lib);
}

// An Instant Client installed as a package is registered with the system
// loader, not in a variable: its folder comes from the loader's list, the
// included files in name order, after every other place.
TEST_F(Discovery, TheLoadersListFindsAPackagedClientLast) {
    const QString ic = path(QStringLiteral("usr/lib/oracle/21/client64/lib"));
    writeFile(QStringLiteral("etc/ld.so.conf"), "# the system's list\n"
                                                "include ld.so.conf.d/*.conf\n" +
                                                    path(QStringLiteral("later")).toUtf8() + "\n");
    writeFile(QStringLiteral("etc/ld.so.conf.d/oracle-instantclient.conf"), ic.toUtf8() + "/\n");
    // Written after the Instant Client's file but sorted before it, so the expected order cannot
    // come from the order of creation. The tab, the spaces and the comment behind the path must be
    // stripped.
    writeFile(QStringLiteral("etc/ld.so.conf.d/00-x86_64.conf"),
              "\t" + path(QStringLiteral("usr/lib64")).toUtf8() + "  # no client here\n");
    // Does not match *.conf, so its folder must not be searched even though it holds a library.
    writeFile(QStringLiteral("etc/ld.so.conf.d/notes.txt"), path(QStringLiteral("ignored")).toUtf8());
    const QString lib = writeLibrary(QStringLiteral("usr/lib/oracle/21/client64/lib/libclntsh.so.21.1"));
    // Listed after the include line, and the included files are read at the place of that line.
    // The search therefore ends at the packaged client and this folder never shows up in
    // SearchedFolders.
    writeLibrary(QStringLiteral("later/libclntsh.so"));
    writeLibrary(QStringLiteral("ignored/libclntsh.so"));
    // The package's layout: the tools' bin beside lib, the Instant Client's data
    // library in lib. The tools are found in the home above; the client reads
    // network/admin beside its libraries.
    QDir().mkpath(path(QStringLiteral("usr/lib/oracle/21/client64/bin")));
    writeLibrary(QStringLiteral("usr/lib/oracle/21/client64/lib/libociei.so"));
    TClientInfo info = discover();
    EXPECT_EQ(info.OCIDLL, lib);
    // With a bin folder beside lib the home is the folder above. The Instant Client in the PATH
    // test has no bin, and there the library's own folder is the home.
    EXPECT_EQ(info.OracleHomeDir, path(QStringLiteral("usr/lib/oracle/21/client64")));
    EXPECT_EQ(info.SearchedFolders, (QStringList{path(QStringLiteral("usr/lib64")), ic}));
    ReadOCIVersion(info, env());
    EXPECT_EQ(info.OCIVersion, 2101000000);
    FindTNSNamesFile(info, env());
    // The path starts from the library's folder, not from OracleHomeDir: libociei.so beside the
    // client library is what marks an Instant Client. The file does not exist, so this is the
    // unchecked default.
    EXPECT_EQ(info.TNSNamesFile, ic + QStringLiteral("/network/admin/tnsnames.ora"));

    // A home of oratab comes before the loader's list.
    writeFile(QStringLiteral("oratab"), "CDB1:" + path(QStringLiteral("db19")).toUtf8() + ":N\n");
    // A library in a home of oratab now competes with the one from the loader's list, which is
    // still in place; discover() starts from a new record each time.
    const QString home = writeLibrary(QStringLiteral("db19/lib/libclntsh.so"));
    EXPECT_EQ(discover().OCIDLL, home);
}

// Without a client the message says what a Linux system has: the library's
// name, every folder looked into in the order of the search, and how to point
// the program at a client.
TEST_F(Discovery, NoClientNamesTheFoldersSearchedAndAborts) {
    writeFile(QStringLiteral("ic/readme.txt"), "no library here");
    writeFile(QStringLiteral("oratab"), "ORCL:" + path(QStringLiteral("db")).toUtf8() + ":N\n");
    // The colon at the end makes an empty entry, which must not appear among the searched folders.
    vars[QStringLiteral("LD_LIBRARY_PATH")] = path(QStringLiteral("ic")) + QStringLiteral(":");
    vars[QStringLiteral("PATH")] = path(QStringLiteral("ora/bin"));
    TClientInfo info = discover();
    EXPECT_EQ(info.OCIDLL, QStringLiteral("libclntsh.so"));
    // One bin entry on PATH stands for two places, the folder itself and the lib folder beside it.
    // For oratab the home's lib folder is listed.
    EXPECT_EQ(info.SearchedFolders,
              (QStringList{path(QStringLiteral("ora/bin")), path(QStringLiteral("ora/lib")),
                           path(QStringLiteral("ic")), path(QStringLiteral("db/lib"))}));
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    // The search itself does not complain; it leaves the bare library name. The version step is
    // the one that shows the message and then aborts, with OCIVersion still 0.
    EXPECT_THROW(ReadOCIVersion(info, env()), qzo::platform::EAbort);
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(
        responder.messages()[0].text,
        QStringLiteral("Oracleクライアントのライブラリ（libclntsh.so）が見つかりません。\r\n"
                       "次の場所を順に探しました:\r\n  ") +
            path(QStringLiteral("ora/bin")) + QStringLiteral("\r\n  ") + path(QStringLiteral("ora/lib")) +
            QStringLiteral("\r\n  ") + path(QStringLiteral("ic")) + QStringLiteral("\r\n  ") +
            path(QStringLiteral("db/lib")) +
            QStringLiteral("\r\n  システムのライブラリ検索パス（/etc/ld.so.conf）\r\n"
                           "Oracleクライアント（Instant Client）をインストールし、オプションの ORACLE_HOME "
                           "にそのフォルダを指定するか、環境変数 ORACLE_HOME または LD_LIBRARY_PATH "
                           "にそのフォルダを設定して、プログラムを起動し直してください。"));
    EXPECT_EQ(responder.messages()[0].icon(), mb::ICONERROR);
    EXPECT_EQ(info.OCIVersion, 0);

    // A library that is there but is none: named by its path.
    responder.answer(mb::IDOK);
    TClientInfo damaged;
    damaged.OCIDLL = path(QStringLiteral("ic/readme.txt"));
    EXPECT_THROW(ReadOCIVersion(damaged, env()), qzo::platform::EAbort);
    // The responder keeps the messages of the first call, so the new one is at index 1.
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_TRUE(responder.messages()[1].text.contains(path(QStringLiteral("ic/readme.txt"))));
    EXPECT_FALSE(responder.messages()[1].text.contains(QStringLiteral("OCI.DLL")));
}

// The same record goes through each step, and every call works out TNSNamesFile anew. Each step
// adds a source that outranks the last result, until the final one takes the stronger sources
// away.
TEST_F(Discovery, TnsNamesFileOrder) {
    TClientInfo info;
    info.OracleHomeDir = path(QStringLiteral("home"));
    info.OCIVersion = 1903000000;
    // Nothing exists: the home's network/admin, unchecked.
    FindTNSNamesFile(info, env());
    EXPECT_EQ(info.TNSNamesFile, path(QStringLiteral("home/network/admin/tnsnames.ora")));
    // TNS_ADMIN holding the file.
    const QString admin = writeFile(QStringLiteral("admin/tnsnames.ora"), "X=()");
    vars[QStringLiteral("TNS_ADMIN")] = path(QStringLiteral("admin/"));
    FindTNSNamesFile(info, env());
    EXPECT_EQ(info.TNSNamesFile, admin);
    // The option's home beats TNS_ADMIN.
    optionHome = path(QStringLiteral("opt"));
    const QString opt = writeFile(QStringLiteral("opt/network/admin/tnsnames.ora"), "Y=()");
    FindTNSNamesFile(info, env());
    EXPECT_EQ(info.TNSNamesFile, opt);
    // A registered home's TNS_NAMES, when neither file is there.
    optionHome.clear();
    // The files under admin and opt are still on disk, but nothing points to them any more.
    vars.clear();
    setMachine(QStringLiteral("Software\\Oracle\\KEY_A"), QStringLiteral("TNS_NAMES"),
               QStringLiteral("/etc/t.ora"));
    // The value is read through the key that the search stored, leading backslash included.
    // /etc/t.ora is not created by the test: the registered path is taken as it stands.
    info.OracleHomeKey = QStringLiteral("\\Software\\Oracle\\KEY_A");
    FindTNSNamesFile(info, env());
    EXPECT_EQ(info.TNSNamesFile, QStringLiteral("/etc/t.ora"));
}

// Without TNS_ADMIN the client reads the system-wide file before the home's
// own, an Instant Client's network/admin included; TNS_ADMIN still comes first.
TEST_F(Discovery, SystemWideTnsNamesFileBeforeTheHomes) {
    const QString system = writeFile(QStringLiteral("etc/tnsnames.ora"), "S=()");
    writeFile(QStringLiteral("home/network/admin/tnsnames.ora"), "H=()");
    TClientInfo info;
    info.OracleHomeDir = path(QStringLiteral("home"));
    info.OCIVersion = 1903000000;
    FindTNSNamesFile(info, env());
    EXPECT_EQ(info.TNSNamesFile, system);

    TClientInfo instant;
    writeLibrary(QStringLiteral("ic/libclntsh.so.19.1"));
    // Makes this folder an Instant Client, whose own network/admin would be used if the
    // system-wide file were missing.
    writeFile(QStringLiteral("ic/libociei.so"), "x");
    writeFile(QStringLiteral("ic/network/admin/tnsnames.ora"), "I=()");
    instant.OracleHomeDir = path(QStringLiteral("ic"));
    instant.OCIDLL = path(QStringLiteral("ic/libclntsh.so.19.1"));
    instant.OCIVersion = 1901000000;
    FindTNSNamesFile(instant, env());
    EXPECT_EQ(instant.TNSNamesFile, system);

    const QString admin = writeFile(QStringLiteral("admin/tnsnames.ora"), "A=()");
    vars[QStringLiteral("TNS_ADMIN")] = path(QStringLiteral("admin"));
    FindTNSNamesFile(info, env());
    EXPECT_EQ(info.TNSNamesFile, admin);

    // Gone again: the home's file, as before.
    vars.clear();
    // Has to succeed before the last check, since a system file left behind would still win over
    // the home's.
    ASSERT_TRUE(QFile::remove(system));
    FindTNSNamesFile(info, env());
    EXPECT_EQ(info.TNSNamesFile, path(QStringLiteral("home/network/admin/tnsnames.ora")));
}

// A tnsnames file that is there but cannot be read, or one it includes, is
// told with the file and the reason; the names of the files read stay listed.
TEST_F(Discovery, UnreadableTnsNamesFileIsTold) {
    vars[QStringLiteral("ORACLE_HOME")] = path(QStringLiteral("h"));
    writeLibrary(QStringLiteral("h/lib/libclntsh.so.19.1"));
    // The three includes cover a file that can be read, one that is refused and one that is
    // missing. Only the refused one may be reported, and Z shows that reading goes on after a
    // failed include.
    const QString main =
        writeFile(QStringLiteral("h/network/admin/tnsnames.ora"),
                  "A = ()\nIFILE = team.ora\nIFILE = folder.ora\nIFILE = gone.ora\nZ = ()\n");
    const QString team = writeFile(QStringLiteral("h/network/admin/team.ora"), "T = ()\n");
    // A folder where a file is named: the file system's own refusal.
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("h/network/admin/folder.ora"))));
    TClientInfo info;
    {
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDOK);
        EXPECT_EQ(GetNetServiceNames(info, env()), QStringList({"A", "T", "Z"}));
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages()[0].icon(), unsigned(mb::ICONWARNING));
        EXPECT_TRUE(responder.messages()[0].text.contains(path(QStringLiteral("h/network/admin/folder.ora"))))
            << responder.messages()[0].text.toStdString();
        EXPECT_FALSE(responder.messages()[0].text.contains(QStringLiteral("gone.ora")));
    }

    // Installs a reader that refuses one file and reads the others from disk. The path is captured
    // by value because the reader is used after refuse() has returned.
    const auto refuse = [this](const QString& refused) {
        readFile = [refused](const QString& file, QString* reason) -> std::optional<QByteArray> {
            // Both sides are cleaned, so another spelling of the same path, such as one with a
            // doubled slash, is refused too.
            if (QDir::cleanPath(file) == QDir::cleanPath(refused)) {
                *reason = QStringLiteral("Permission denied");
                return std::nullopt;
            }
            QFile f(file);
            // gone.ora ends here without a reason, which keeps it out of the warning.
            if (!f.open(QIODevice::ReadOnly))
                return std::nullopt;
            return f.readAll();
        };
    };
    // Turns folder.ora into a missing file, so that the refused file is the only one left to
    // report.
    ASSERT_TRUE(QDir().rmdir(path(QStringLiteral("h/network/admin/folder.ora"))));
    // Refusing the main file leaves no names at all; refusing team.ora loses just its T, while A
    // and Z stay.
    const struct {
        QString refused;
        QStringList names;
    } cases[] = {
        {main, {}},
        {team, {"A", "Z"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refused.toStdString());
        refuse(c.refused);
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDOK);
        // env() is called after refuse(), as it copies the reader that is set at that moment.
        EXPECT_EQ(GetNetServiceNames(info, env()), c.names);
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_TRUE(responder.messages()[0].text.contains(c.refused + QStringLiteral(" (Permission denied)")))
            << responder.messages()[0].text.toStdString();
    }
}

TEST_F(Discovery, NetServiceNamesWithLocalMissingFileAndUnbalancedParenthesis) {
    vars[QStringLiteral("ORACLE_HOME")] = path(QStringLiteral("h"));
    writeLibrary(QStringLiteral("h/lib/libclntsh.so.19.1"));
    TClientInfo info;
    // Missing file: no names, no message.
    EXPECT_TRUE(GetNetServiceNames(info, env()).isEmpty());
    // The home and the version were worked out from an empty record although no name could be
    // listed.
    EXPECT_EQ(info.OCIVersion, 1901000000);

    writeFile(QStringLiteral("h/network/admin/tnsnames.ora"),
              "A = (DESCRIPTION=(ADDRESS=(HOST=x)))\nB = (X))\nC = (Y)\n");
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    // In B's line the depth goes 1, 0, -1. B was already taken when the extra parenthesis is met,
    // and C comes after it and is lost.
    EXPECT_EQ(GetNetServiceNames(info, env()), QStringList({QStringLiteral("A"), QStringLiteral("B")}));
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("内部エラー($156)"));
}

// A file that includes others lists their names in its place: a path of its
// own folder or a full one, a file included twice in one chain only once.
TEST_F(Discovery, NetServiceNamesOfIncludedFiles) {
    vars[QStringLiteral("ORACLE_HOME")] = path(QStringLiteral("h"));
    writeLibrary(QStringLiteral("h/lib/libclntsh.so.19.1"));
    const QString central = path(QStringLiteral("share/central.ora"));
    // The included path is in quotes and has a comment behind it; neither may become part of the
    // file name.
    writeFile(QStringLiteral("h/network/admin/tnsnames.ora"),
              "A = (DESCRIPTION=(ADDRESS=(HOST=a)))\nIFILE = \"" + central.toUtf8() +
                  "\" # the team's\nZ = ()\n");
    // more.ora is looked up beside central.ora, the file that includes it, and not beside the main
    // file. The missing include is skipped without a message.
    writeFile(QStringLiteral("share/central.ora"), "B = ()\nifile=more.ora\nifile=missing.ora\n");
    // Includes the file that is just including it. Because central.ora is already in the chain it
    // is skipped, otherwise the two would go round for ever; D after it is still read.
    writeFile(QStringLiteral("share/more.ora"), "C = ()\nIFILE=" + central.toUtf8() + "\nD = ()\n");
    TClientInfo info;
    EXPECT_EQ(GetNetServiceNames(info, env()), QStringList({"A", "B", "C", "D", "Z"}));

    // An included file's unbalanced ")" warns once and ends the list there.
    writeFile(QStringLiteral("share/more.ora"), "C = ())\nD = ()\n");
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    // The end reaches through all levels: D in the same file and Z in the main file are both
    // dropped, not just the rest of the included file.
    EXPECT_EQ(GetNetServiceNames(info, env()), QStringList({"A", "B", "C"}));
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("内部エラー($156)"));
}

TEST(TnsScanner, Table) {
    // A name is a word before "=" outside parentheses, and several may share one entry, separated
    // by commas. "#" opens a comment between words but is kept inside a name, as in P$1-x_y#z.
    // Bytes outside ASCII do not belong to a name, so only X is left of that entry. "A = (B)) C =
    // ()" stops at depth -1 with A found.
    const struct {
        const char* text;
        QStringList names;
        bool unbalanced;
    } cases[] = {
        {"ORCL = (DESCRIPTION = (ADDRESS = (HOST = db1)(PORT = 1521)))\n", {"ORCL"}, false},
        {"a1.world, A2 =\n (DESCRIPTION=(X=1))\n#OLD = (DESCRIPTION=(X=1))\n", {"a1.world", "A2"}, false},
        {"# it's a comment\nP$1-x_y#z = ()", {"P$1-x_y#z"}, false},
        {"'#not a comment (' Q = ()", {"Q"}, false},
        // Values in double quotes hold "#", parentheses and the other quote as text.
        {"A = (DESCRIPTION=(SECURITY=(MY_WALLET_DIRECTORY=\"/w/#1\")))\nB = ()", {"A", "B"}, false},
        {"C = (X=\"a)b\")\nD = (Y=\"it's\")\nE = ()", {"C", "D", "E"}, false},
        // An included file's path is no name (its names come from the file).
        {"IFILE=/etc/oracle/more.ora\nR=()", {"R"}, false},
        {"ifile = 'a b.ora' # shared\r\nR=()\nIFILEX=()", {"R", "IFILEX"}, false},
        {"\xE6\x97\xA5X = ()", {"X"}, false},
        {"A = (B)) C = ()", {"A"}, true},
        {")", {}, true},
        {"", {}, false},
    };
    for (const auto& c : cases) {
        const TTnsScan scan = ScanTnsNames(QByteArray(c.text));
        EXPECT_EQ(scan.names, c.names) << c.text;
        EXPECT_EQ(scan.unbalanced, c.unbalanced) << c.text;
    }
}

TEST(ConnectSplit, Table) {
    using M = TOciAuthMode;
    // The database field may hold a whole connect string. "scott/tiger@orcl as sysdba" is split
    // into its four parts, but a slash in the part after "@" leaves the text whole as the server.
    // A mode given in its own field beats the one in the string: "u@db as sysdba" with SysOper
    // gives SysOper. With lower set, the mixed-case Scott gets double quotes.
    const struct {
        const char *database, *user, *password, *authMode;
        bool lower;
        TConnectParts expected;
    } cases[] = {
        {"scott/tiger@orcl as sysdba", "", "", "", false, {"orcl", "scott", "tiger", "sysdba", M::SysDBA}},
        {"scott / tiger @ orcl AS SYSOPER",
         "",
         "",
         "",
         false,
         {"orcl", "scott", "tiger", "SYSOPER", M::SysOper}},
        {"host:1521/svc", "", "", "", false, {"host:1521/svc", "", "", "", M::Default}},
        {"scott/tiger@host:1521/svc",
         "",
         "",
         "",
         false,
         {"scott/tiger@host:1521/svc", "", "", "", M::Default}},
        {"ORCL", "Scott", "pw", "SysBackup", false, {"ORCL", "Scott", "pw", "SysBackup", M::SysBackup}},
        {"ORCL", "Scott", "pw", "Normal", true, {"ORCL", "\"Scott\"", "pw", "Normal", M::Default}},
        {"a/b@<local>", "", "", "", false, {"", "a", "b", "", M::Default}},
        {"<LOCAL>", "u", "", "", false, {"", "u", "", "", M::Default}},
        {"u@db as sysdba", "", "", "SysOper", false, {"db", "u", "", "SysOper", M::SysOper}},
        {"u@db", "", "", "syskm", false, {"db", "u", "", "syskm", M::SysKM}},
    };
    for (const auto& c : cases) {
        const TConnectParts got =
            SplitConnectParams(QString::fromUtf8(c.database), QString::fromUtf8(c.user),
                               QString::fromUtf8(c.password), QString::fromUtf8(c.authMode), c.lower);
        EXPECT_EQ(got.server, c.expected.server) << c.database;
        EXPECT_EQ(got.userName, c.expected.userName) << c.database;
        EXPECT_EQ(got.password, c.expected.password) << c.database;
        // The role keeps the text as it was typed while the mode is matched without regard to
        // case; "Normal" stays as role but maps to Default.
        EXPECT_EQ(got.role, c.expected.role) << c.database;
        EXPECT_EQ(got.mode, c.expected.mode) << c.database;
    }
}

// Adds nothing to the logon fixture except a test suite name of its own.
class ClientError : public LogonTest {};

TEST_F(ClientError, BitnessMismatchAndMissingClient) {
    // The second argument makes this a 32-bit library, which the first entry of args() below
    // confirms.
    const QString lib32 = writeLibrary(QStringLiteral("lib32/libclntsh.so"), 1);
    const auto exists = [](const QString& p) { return QFileInfo(p).isFile(); };
    // The running test program serves as the 64-bit side, so the expected texts hold only for a
    // 64-bit build.
    const QString program = QCoreApplication::applicationFilePath();
    // A 32-bit library for a 64-bit program, the explicit library missing.
    EClientLibraryError e =
        ClientLibraryError(QStringLiteral("/missing.so"), QString(), lib32, program, exists);
    // A library that exists but has the wrong width outweighs the missing explicit one. The
    // arguments name the library's width first, then the program's.
    EXPECT_EQ(e.code(), kBitnessErrorCode);
    EXPECT_EQ(e.message(), QStringLiteral("OracleクライアントとZentroveのbit数が一致していません。"));
    EXPECT_EQ(e.args(), QStringList({QStringLiteral("32ビット"), QStringLiteral("64ビット")}));
    // The libraries exist but none was accepted: the bitness error too.
    EXPECT_EQ(ClientLibraryError(lib32, lib32, lib32, program, exists).code(), kBitnessErrorCode);
    // Nothing there at all.
    e = ClientLibraryError(QStringLiteral("/missing.so"), QString(), QStringLiteral("/missing.so"), program,
                           exists);
    // With no library at any of the given paths there is no width to compare, so the message names
    // the path that could not be loaded.
    EXPECT_EQ(e.code(), kMissingClientErrorCode);
    EXPECT_TRUE(e.message().startsWith(
        QStringLiteral("Oracleクライアントのライブラリ（/missing.so）を読み込めませんでした。\r\n")));
}

}  // namespace
