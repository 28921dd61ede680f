#include "app/server_release.h"
#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Case {
    const char* what;
    QStringList args;
    TCommandLine expected;
};

TCommandLine logon(const QString& user, const QString& password, const QString& database) {
    TCommandLine c;
    c.UserName = user;
    c.Password = password;
    c.Database = database;
    return c;
}

TEST(ParseCommandLine, EachSwitchSetsItsFieldAndUnknownArgumentsAreIgnored) {
    TCommandLine sysdba;
    sysdba.Mode = 1;
    TCommandLine sysoper;
    sysoper.Mode = 2;
    TCommandLine charset;
    charset.CharSet = QStringLiteral("AL32UTF8");
    TCommandLine rds;
    rds.AcsPoint = 1;
    TCommandLine version;
    version.AssumedDBVer = qzo::app::release::kOracle12_1;
    TCommandLine debug;
    debug.Debug = true;
    TCommandLine combined = logon(QStringLiteral("sys"), QStringLiteral("pw"), QStringLiteral("orcl"));
    combined.Mode = 1;
    combined.CharSet = QStringLiteral("JA16SJIS");

    const Case cases[] = {
        {"user, password and database", {"/U=Scott/Tiger@Orcl"}, logon("Scott", "Tiger", "Orcl")},
        {"user and database", {"/U=scott@orcl"}, logon("scott", "", "orcl")},
        {"user alone", {"/U=scott"}, logon("scott", "", "")},
        {"user and password", {"/U=scott/tiger"}, logon("scott", "tiger", "")},
        {"switch in lower case, values as typed", {"/u=Scott/TiGer@db"}, logon("Scott", "TiGer", "db")},
        {"database after the first @", {"/U=a/b@c@d"}, logon("a", "b", "c@d")},
        {"last /U= replaces the first completely", {"/U=a/secret@x", "/U=b@y"}, logon("b", "", "y")},
        {"sysoper then sysdba: last wins", {"/SYSOPER", "/SYSDBA"}, sysdba},
        {"sysdba then sysoper, lower case", {"/sysdba", "/sysoper"}, sysoper},
        {"charset upper-cased", {"/charset=al32utf8"}, charset},
        {"/RDS", {"/RDS"}, rds},
        {"anything beginning with /RDS", {"/rdsx"}, rds},
        {"/V= integer", {"/V=120100"}, version},
        {"/V= not a number", {"/V=12c"}, TCommandLine{}},
        {"/D", {"/d"}, debug},
        {"longer than /D", {"/DEBUG"}, TCommandLine{}},
        {"no trimming", {" /D", "/SYSDBA "}, TCommandLine{}},
        {"unknown arguments ignored", {"file.sql", "-x"}, TCommandLine{}},
        {"several switches", {"/U=sys/pw@orcl", "/SYSDBA", "/CHARSET=ja16sjis"}, combined},
        {"no arguments", {}, TCommandLine{}},
    };
    for (const Case& c : cases) {
        const TCommandLine got = ParseCommandLine(c.args);
        EXPECT_EQ(got.UserName, c.expected.UserName) << c.what;
        EXPECT_EQ(got.Password, c.expected.Password) << c.what;
        EXPECT_EQ(got.Database, c.expected.Database) << c.what;
        EXPECT_EQ(got.Mode, c.expected.Mode) << c.what;
        EXPECT_EQ(got.CharSet, c.expected.CharSet) << c.what;
        EXPECT_EQ(got.AcsPoint, c.expected.AcsPoint) << c.what;
        EXPECT_EQ(got.AssumedDBVer, c.expected.AssumedDBVer) << c.what;
        EXPECT_EQ(got.Debug, c.expected.Debug) << c.what;
    }
}

TEST(ParseCommandLine, LogonValuesKeepOnlyWhatTheAnsiCodePageHolds) {
    const TCommandLine got = ParseCommandLine({QStringLiteral("/U=ユーザー/パス\u00e9@データ\U0001F600")});
    EXPECT_EQ(got.UserName, QStringLiteral("ユーザー"));
    EXPECT_EQ(got.Password, QStringLiteral("パス"));
    EXPECT_EQ(got.Database, QStringLiteral("データ"));
}

// The process list shows the program's own argument bytes: the password leaves
// them before anything else runs, and comes back once through ParseStartCommandLine.
TEST(HideCommandLinePassword, TakesThePasswordOutOfTheArgumentBytes) {
    std::vector<std::string> storage = {"qzo", "/SYSDBA", "/u=Scott/Ti@ger", "/U=sys/pw@orcl", "/V=190000"};
    std::vector<std::size_t> sizes;
    std::vector<char*> argv;
    for (std::string& s : storage) {
        sizes.push_back(s.size());
        argv.push_back(s.data());
    }
    HideCommandLinePassword(int(argv.size()), argv.data());

    QStringList args;
    for (std::size_t i = 1; i < argv.size(); ++i) {
        const std::string whole(argv[i], sizes[i]);  // every byte the argument had
        EXPECT_EQ(whole.find("pw"), std::string::npos) << whole;
        EXPECT_EQ(whole.find("Ti"), std::string::npos) << whole;
        args << QString::fromLocal8Bit(argv[i]);
    }
    EXPECT_EQ(args, (QStringList{"/SYSDBA", "/u=Scott@ger", "/U=sys@orcl", "/V=190000"}));

    const TCommandLine first = ParseStartCommandLine(args);
    EXPECT_EQ(first.UserName, QStringLiteral("sys"));
    EXPECT_EQ(first.Password, QStringLiteral("pw"));
    EXPECT_EQ(first.Database, QStringLiteral("orcl"));
    EXPECT_EQ(first.Mode, 1);
    EXPECT_EQ(ParseStartCommandLine(args).Password, QString()) << "the password is kept once only";

    // Arguments that hold no password, or a password given straight to the parse.
    std::string plain = "/U=scott@orcl";
    char* plainArgv[] = {storage[0].data(), plain.data()};
    HideCommandLinePassword(2, plainArgv);
    EXPECT_EQ(plain, "/U=scott@orcl");
    EXPECT_EQ(ParseStartCommandLine({"/U=a/b@c"}).Password, QStringLiteral("b"));
}

}  // namespace
