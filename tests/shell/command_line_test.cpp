#include "app/language.h"
#include "app/server_release.h"
#include "shell/command_line.h"

#include <QRegularExpression>
#include <QTranslator>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace qzo::shell;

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

// An argument vector the test owns, with each argument's length as it came, so
// that every byte it had can be looked at after the start rewrote it.
class ArgumentVector {
public:
    explicit ArgumentVector(std::vector<std::string> arguments) : m_storage(std::move(arguments)) {
        for (std::string& s : m_storage) {
            m_sizes.push_back(s.size());
            m_argv.push_back(s.data());
        }
    }
    int argc() { return int(m_argv.size()); }
    char** argv() { return m_argv.data(); }
    std::string wholeBytes(std::size_t i) const { return std::string(m_argv[i], m_sizes[i]); }
    QStringList left() const {
        QStringList args;
        for (std::size_t i = 1; i < m_argv.size(); ++i)
            args << QString::fromLocal8Bit(m_argv[i]);
        return args;
    }

private:
    std::vector<std::string> m_storage;
    std::vector<std::size_t> m_sizes;
    std::vector<char*> m_argv;
};

// The process list shows the program's own argument bytes: the password leaves
// them before anything else runs, and comes back once through ParseStartCommandLine,
// read as the arguments were before the rewrite.
TEST(TakeProgramArguments, TakesThePasswordOutOfTheArgumentBytesAfterTheOneParse) {
    ArgumentVector args({"qzo", "/SYSDBA", "/u=Scott/Ti@ger", "/U=sys/pw#1@dbhost:1521/ORCL", "/V=190000"});
    const TProgramArguments start = TakeProgramArguments(args.argc(), args.argv(), QStringLiteral("24.0"));
    EXPECT_FALSE(start.exitCode);
    EXPECT_EQ(start.commandLine.Password, QString()) << "the start keeps the password in one place only";

    for (std::size_t i = 1; i < std::size_t(args.argc()); ++i) {
        const std::string whole = args.wholeBytes(i);
        EXPECT_EQ(whole.find("pw"), std::string::npos) << whole;
        EXPECT_EQ(whole.find("Ti"), std::string::npos) << whole;
    }
    EXPECT_EQ(args.left(), (QStringList{"/SYSDBA", "/u=Scott@ger", "/U=sys@dbhost:1521/ORCL", "/V=190000"}));

    const TCommandLine first = ParseStartCommandLine(args.left());
    EXPECT_EQ(first.UserName, QStringLiteral("sys"));
    EXPECT_EQ(first.Password, QStringLiteral("pw#1"));
    EXPECT_EQ(first.Database, QStringLiteral("dbhost:1521/ORCL"));
    EXPECT_EQ(first.Mode, 1);
    EXPECT_EQ(first.AssumedDBVer, 190000);
    const TCommandLine again = ParseStartCommandLine(args.left());
    EXPECT_EQ(again.Password, QString()) << "the password is handed out once only";
    EXPECT_EQ(again.Database, QStringLiteral("dbhost:1521/ORCL"));
}

TEST(TakeProgramArguments, ArgumentsWithoutAPasswordStayAsTheyCame) {
    ArgumentVector args({"qzo", "/U=scott@dbhost:1521/ORCL", "/U=scott@(DESCRIPTION=(HOST=h/x))"});
    TakeProgramArguments(args.argc(), args.argv(), QStringLiteral("24.0"));
    EXPECT_EQ(args.left(), (QStringList{"/U=scott@dbhost:1521/ORCL", "/U=scott@(DESCRIPTION=(HOST=h/x))"}));
    const TCommandLine start = ParseStartCommandLine(args.left());
    EXPECT_EQ(start.UserName, QStringLiteral("scott"));
    EXPECT_EQ(start.Password, QString());
    EXPECT_EQ(start.Database, QStringLiteral("(DESCRIPTION=(HOST=h/x))"));
}

TEST(ParseStartCommandLine, OtherArgumentsThanTheStartsAreReadAsTheyAre) {
    ArgumentVector args({"qzo", "/U=a/secret@x"});
    TakeProgramArguments(args.argc(), args.argv(), QStringLiteral("24.0"));
    const TCommandLine other = ParseStartCommandLine({"/U=b/c@d"});
    EXPECT_EQ(other.UserName, QStringLiteral("b"));
    EXPECT_EQ(other.Password, QStringLiteral("c"));
    EXPECT_EQ(ParseStartCommandLine(args.left()).Password, QString())
        << "the held password went with the first read";
}

// The options of a Unix program end the run before anything needs a display;
// the program's own switches and Qt's options go on to the start.
TEST(ReadProgramArguments, HelpVersionAndUnknownOptionsEndTheRun) {
    const struct {
        QStringList args;
        std::optional<int> exitCode;
        const char* outputHas;
    } cases[] = {
        {{"qzo", "--help"}, 0, "/U=user[/password][@database]"},
        {{"qzo", "-h"}, 0, "--version"},
        {{"qzo", "/SYSDBA", "--help"}, 0, "使い方: qzo"},
        {{"qzo", "--version"}, 0, "qzo 24.0\n"},
        {{"qzo", "-v"}, 0, "qzo 24.0\n"},
        {{"qzo", "--frobnicate"}, 2, "frobnicate"},
        {{"qzo", "-x", "/U=scott"}, 2, "qzo --help"},
        {{"qzo", "--version=3"}, 2, "qzo: "},
        {{"qzo", "/U=scott/tiger@orcl", "-platform", "offscreen", "-style=fusion", "-reverse"},
         std::nullopt,
         ""},
        {{"qzo"}, std::nullopt, ""},
    };
    for (const auto& c : cases) {
        const TProgramArguments got = ReadProgramArguments(c.args, QStringLiteral("24.0"));
        EXPECT_EQ(got.exitCode, c.exitCode) << c.args.join(u' ').toStdString();
        EXPECT_TRUE(got.output.contains(QString::fromUtf8(c.outputHas))) << got.output.toStdString();
        if (got.exitCode == 2) {
            EXPECT_TRUE(got.output.startsWith(QStringLiteral("qzo: "))) << got.output.toStdString();
            EXPECT_EQ(got.output.count(u'\n'), 1) << "one line: " << got.output.toStdString();
        }
    }
    const TProgramArguments run = ReadProgramArguments(
        {"qzo", "/U=scott/tiger@orcl", "-platform", "offscreen", "/SYSOPER"}, QStringLiteral("24.0"));
    EXPECT_EQ(run.commandLine.UserName, QStringLiteral("scott"));
    EXPECT_EQ(run.commandLine.Password, QStringLiteral("tiger"));
    EXPECT_EQ(run.commandLine.Mode, 2);
}

// What is no switch names a file to open; an unknown slash word stays ignored.
TEST(ReadProgramArguments, ArgumentsThatAreNoSwitchNameFiles) {
    const TProgramArguments got =
        ReadProgramArguments({"qzo", "a.sql", "/SYSDBA", "dir/b.sql", "/DEBUG", "/home/u/c.sql",
                              "/u=scott@x/y", "-platform", "offscreen", "--", "-d.sql"},
                             QStringLiteral("24.0"));
    EXPECT_FALSE(got.exitCode);
    EXPECT_EQ(got.files, (QStringList{"a.sql", "dir/b.sql", "/home/u/c.sql", "-d.sql"}));
    EXPECT_EQ(got.commandLine.Mode, 1);
    EXPECT_EQ(got.commandLine.Database, QStringLiteral("x/y"));
}

// A path of this system begins with "/" as the switches do: a folder below
// the root whose name begins with "rds" is no managed-cloud switch, and the
// file in it opens.
TEST(ReadProgramArguments, AFileInAFolderBeginningWithRdsIsNoManagedCloudSwitch) {
    const TProgramArguments got =
        ReadProgramArguments({"qzo", "/rdsdata/q.sql", "/RDS_scripts/x y.sql"}, QStringLiteral("24.0"));
    EXPECT_EQ(got.files, (QStringList{"/rdsdata/q.sql", "/RDS_scripts/x y.sql"}));
    EXPECT_EQ(got.commandLine.AcsPoint, 0);
    EXPECT_EQ(ParseStartCommandLine({"/rdsdata/q.sql"}).AcsPoint, 0);
    // the switch, also longer, still marks the logon
    for (const char* rds : {"/rds", "/RDSX"}) {
        const TProgramArguments with = ReadProgramArguments({"qzo", rds, "a.sql"}, QStringLiteral("24.0"));
        EXPECT_EQ(with.commandLine.AcsPoint, 1) << rds;
        EXPECT_EQ(with.files, QStringList{"a.sql"}) << rds;
    }
}

// A second start hands its files to the copy that runs, and ends, only when it
// asks for nothing else that copy would do: a logon of "/U=" is made by this
// start itself (the running copy never logs on for it).
TEST(ReadProgramArguments, OnlyAStartWithFilesAndNoLogonHandsItsFilesOver) {
    struct Case {
        QStringList arguments;
        bool handsOver;
    };
    const Case cases[] = {
        {{"qzo", "a.sql"}, true},
        {{"qzo", "a.sql", "/SYSDBA"}, true},
        {{"qzo"}, false},
        {{"qzo", "/U=scott/tiger@orcl", "a.sql"}, false},
        {{"qzo", "a.sql", "/u=scott@orcl"}, false},
        {{"qzo", "--version", "a.sql"}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HandsFilesOver(ReadProgramArguments(c.arguments, QStringLiteral("24.0"))), c.handsOver)
            << c.arguments.join(u' ').toStdString();
}

TEST(ProgramUsage, NamesEverySwitchAndOption) {
    const QString usage = ProgramUsage();
    for (const char* name :
         {"--help", "--version", "/U=", "/SYSDBA", "/SYSOPER", "/CHARSET=", "/RDS", "/V=", "/D ",
          "QZO_CONFIG_DIR", "QZO_DATA_DIR", "ORACLE_HOME", "TNS_ADMIN", "NLS_LANG", "TERMINAL"})
        EXPECT_TRUE(usage.contains(QString::fromLatin1(name))) << name;
}

// The command line speaks the interface's language: its texts come from the
// translation the start loaded before there is an application object.
TEST(ProgramUsage, TheCommandLineFollowsTheTranslationItIsGiven) {
    const std::unique_ptr<QTranslator> english = qzo::app::LoadProgramTranslation(QStringLiteral("en"));
    ASSERT_TRUE(english) << "no qzo_en.qm in " << qzo::app::TranslationsFolder().toStdString();
    EXPECT_FALSE(qzo::app::LoadProgramTranslation(QStringLiteral("ja")));

    const QString japanese = ReadProgramArguments({"qzo", "--help"}, QStringLiteral("24.0")).output;
    const QString inEnglish =
        ReadProgramArguments({"qzo", "--help"}, QStringLiteral("24.0"), english.get()).output;
    EXPECT_TRUE(japanese.startsWith(QStringLiteral("使い方: qzo"))) << japanese.toStdString();
    EXPECT_TRUE(inEnglish.startsWith(QStringLiteral("Usage: qzo"))) << inEnglish.toStdString();
    EXPECT_FALSE(
        inEnglish.contains(QRegularExpression(QStringLiteral("[\\x{3040}-\\x{30ff}\\x{4e00}-\\x{9fff}]"))));
    EXPECT_EQ(ReadProgramArguments({"qzo", "--frobnicate"}, QStringLiteral("24.0"), english.get()).output,
              QStringLiteral("qzo: Unknown option 'frobnicate'. (qzo --help lists the options)\n"));
}

}  // namespace
