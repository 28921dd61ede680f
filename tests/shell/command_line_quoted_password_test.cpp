// A password in double quotes on the command line: read whole, and gone whole
// from the argument bytes the process list shows.
#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(ParseCommandLine, AQuotedPasswordMayHoldSlashAtAndDoubledQuotes) {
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
    };
    for (const auto& c : cases) {
        const TCommandLine got = ParseCommandLine({QString::fromUtf8(c.arg)});
        EXPECT_EQ(got.UserName, QString::fromUtf8(c.user)) << c.arg;
        EXPECT_EQ(got.Password, QString::fromUtf8(c.password)) << c.arg;
        EXPECT_EQ(got.Database, QString::fromUtf8(c.database)) << c.arg;
    }
}

TEST(HideCommandLinePassword, TakesAQuotedPasswordOutWhole) {
    std::string program = "qzo";
    std::string quoted = "/U=scott/\"p@ss\"\"word\"@orcl";
    const std::size_t size = quoted.size();
    char* argv[] = {program.data(), quoted.data()};
    HideCommandLinePassword(2, argv);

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
