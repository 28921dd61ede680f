// The logon of "/U=": a password in double quotes is read whole, and gone whole
// from the argument bytes the process list shows; the database may be any
// connect string, and a "/" after the first "@" belongs to it, never to the
// password.
#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace qzo::shell;

TEST(ParseCommandLine, AQuotedPasswordMayHoldSlashAtAndTheDatabaseAnyConnectString) {
    const struct {
        const char* arg;
        const char* user;
        const char* password;
        const char* database;
    } cases[] = {
        {"/U=scott/\"p@ss\"@orcl", "scott", "p@ss", "orcl"},
        {"/U=scott/\"a/b\"\"c\"", "scott", "a/b\"c", ""},
        {"/U=scott/\"@\"@//host:1521/svc", "scott", "@", "//host:1521/svc"},
        {"/U=scott/\"\"@orcl", "scott", "", "orcl"},
        // Not a quoted password after all: the plain reading stands.
        {"/U=scott/\"open@orcl", "scott", "\"open", "orcl"},
        {"/U=scott/\"a\"b@orcl", "scott", "\"a\"b", "orcl"},
        {"/U=scott/tiger@orcl", "scott", "tiger", "orcl"},
        {"/U=scott/Tiger#1@dbhost:1521/ORCL", "scott", "Tiger#1", "dbhost:1521/ORCL"},
        {"/U=scott@dbhost:1521/ORCL", "scott", "", "dbhost:1521/ORCL"},
        {"/U=scott/tiger@//dbhost/ORCL", "scott", "tiger", "//dbhost/ORCL"},
        {"/U=scott@//dbhost:1521/ORCL", "scott", "", "//dbhost:1521/ORCL"},
        {"/U=scott/tiger@dbhost/ORCL:dedicated/orcl1", "scott", "tiger", "dbhost/ORCL:dedicated/orcl1"},
        {"/U=scott/tiger@tcps://dbhost:2484/ORCL?wallet_location=/etc/w", "scott", "tiger",
         "tcps://dbhost:2484/ORCL?wallet_location=/etc/w"},
        {"/U=scott/tiger@[::1]:1521/ORCL", "scott", "tiger", "[::1]:1521/ORCL"},
        {"/U=scott/tiger@(DESCRIPTION=(ADDRESS=(PROTOCOL=TCP)(HOST=h)(PORT=1521))"
         "(CONNECT_DATA=(SERVICE_NAME=a/b)))",
         "scott", "tiger",
         "(DESCRIPTION=(ADDRESS=(PROTOCOL=TCP)(HOST=h)(PORT=1521))(CONNECT_DATA=(SERVICE_NAME=a/b)))"},
        {"/U=scott@(DESCRIPTION=(ADDRESS=(PROTOCOL=TCP)(HOST=h/x)))", "scott", "",
         "(DESCRIPTION=(ADDRESS=(PROTOCOL=TCP)(HOST=h/x)))"},
        {"/U=scott/\"p@ss/w\"@dbhost:1521/ORCL", "scott", "p@ss/w", "dbhost:1521/ORCL"},
        {"/U=scott/@orcl", "scott", "", "orcl"},
        {"/U=/@orcl", "", "", "orcl"},
    };
    for (const auto& c : cases) {
        const TCommandLine got = ParseCommandLine({QString::fromUtf8(c.arg)});
        EXPECT_EQ(got.UserName, QString::fromUtf8(c.user)) << c.arg;
        EXPECT_EQ(got.Password, QString::fromUtf8(c.password)) << c.arg;
        EXPECT_EQ(got.Database, QString::fromUtf8(c.database)) << c.arg;
    }
}

TEST(TakeProgramArguments, TakesAQuotedPasswordOutWhole) {
    std::string program = "qzo";
    std::string quoted = "/U=scott/\"p@ss\"\"word\"@orcl";
    const std::size_t size = quoted.size();
    char* argv[] = {program.data(), quoted.data()};
    TakeProgramArguments(2, argv, QStringLiteral("24.0"));

    const std::string whole(argv[1], size);  // every byte the argument had
    EXPECT_EQ(whole.find("p@ss"), std::string::npos) << whole;
    EXPECT_EQ(whole.find("word"), std::string::npos) << whole;
    EXPECT_EQ(whole.find('"'), std::string::npos) << whole;
    EXPECT_EQ(std::string(argv[1]), "/U=scott@orcl");

    const TCommandLine start = ParseStartCommandLine({QString::fromLocal8Bit(argv[1])});
    EXPECT_EQ(start.UserName, QStringLiteral("scott"));
    EXPECT_EQ(start.Password, QStringLiteral("p@ss\"word"));
    EXPECT_EQ(start.Database, QStringLiteral("orcl"));
}
