// The connect texts the host, port and service form gives for each client
// release, the roles a client offers, and the proxy logon's notation.
#include "connection/connect_text.h"

#include <gtest/gtest.h>

using namespace qzo::connection;

namespace {

constexpr qint64 k11_2 = 1102000400;
constexpr qint64 k12_1 = 1201000200;
constexpr qint64 k12_2 = 1202000100;
constexpr qint64 k19 = 1903000000;
constexpr qint64 k23 = 2304000000;

TConnectForm form(const char* host, int port, const char* service, bool sid = false, bool tcps = false,
                  const char* wallet = "") {
    TConnectForm f;
    f.Host = QString::fromUtf8(host);
    f.Port = port;
    f.Service = QString::fromUtf8(service);
    f.Sid = sid;
    f.Tcps = tcps;
    f.WalletDir = QString::fromUtf8(wallet);
    return f;
}

TEST(ConnectText, EachFormInTheSyntaxTheClientReleaseParses) {
    const struct {
        TConnectForm form;
        qint64 client;
        const char* expected;
    } cases[] = {
        // Easy Connect: every client, the case of host and service kept
        {form("Db1.Example.com", 1521, "Sales.Example.com"), k11_2, "Db1.Example.com:1521/Sales.Example.com"},
        {form("db1", 1522, "orclpdb1"), k23, "db1:1522/orclpdb1"},
        {form("2001:db8::1", 1521, "sales"), k19, "[2001:db8::1]:1521/sales"},
        {form("[2001:db8::1]", 1521, "sales"), k11_2, "[2001:db8::1]:1521/sales"},
        {form("fe80::1%eth0", 1521, "sales"), k19, "[fe80::1%eth0]:1521/sales"},
        {form("::ffff:192.0.2.1", 1521, "sales"), k19, "[::ffff:192.0.2.1]:1521/sales"},
        // a SID has no Easy Connect form
        {form("db1", 1521, "ORCL", true), k19,
         "(DESCRIPTION=(ADDRESS=(PROTOCOL=TCP)(HOST=db1)(PORT=1521))(CONNECT_DATA=(SID=ORCL)))"},
        {form("[2001:db8::1]", 1521, "ORCL", true), k11_2,
         "(DESCRIPTION=(ADDRESS=(PROTOCOL=TCP)(HOST=2001:db8::1)(PORT=1521))(CONNECT_DATA=(SID=ORCL)))"},
        // TLS and a wallet: Easy Connect Plus from 19c, a descriptor before
        {form("adb.eu-frankfurt-1.oraclecloud.com", 1522, "abc_high.adb.oraclecloud.com", false, true,
              "/home/u/Wallet_ABC"),
         k19,
         "tcps://adb.eu-frankfurt-1.oraclecloud.com:1522/abc_high.adb.oraclecloud.com"
         "?wallet_location=/home/u/Wallet_ABC"},
        {form("db1", 2484, "sales", false, true), k19, "tcps://db1:2484/sales"},
        {form("db1", 2484, "sales", false, true), 0, "tcps://db1:2484/sales"},  // release not known
        {form("db1", 1521, "sales", false, false, "/w"), k19, "db1:1521/sales?wallet_location=/w"},
        {form("adb.example.com", 1522, "abc_high", false, true, "/home/u/Wallet_ABC"), k12_2,
         "(DESCRIPTION=(ADDRESS=(PROTOCOL=TCPS)(HOST=adb.example.com)(PORT=1522))"
         "(CONNECT_DATA=(SERVICE_NAME=abc_high))(SECURITY=(MY_WALLET_DIRECTORY=\"/home/u/Wallet_ABC\")))"},
        {form("db1", 2484, "sales", false, true), k12_1,
         "(DESCRIPTION=(ADDRESS=(PROTOCOL=TCPS)(HOST=db1)(PORT=2484))(CONNECT_DATA=(SERVICE_NAME=sales)))"},
        // a folder the parameter syntax cannot carry goes into a descriptor, quoted
        {form("db1", 2484, "sales", false, true, "/home/u/My Wallets/a&b"), k23,
         "(DESCRIPTION=(ADDRESS=(PROTOCOL=TCPS)(HOST=db1)(PORT=2484))(CONNECT_DATA=(SERVICE_NAME=sales))"
         "(SECURITY=(MY_WALLET_DIRECTORY=\"/home/u/My Wallets/a&b\")))"},
        {form("db1", 2484, "ORCL", true, true, "/w"), k23,
         "(DESCRIPTION=(ADDRESS=(PROTOCOL=TCPS)(HOST=db1)(PORT=2484))(CONNECT_DATA=(SID=ORCL))"
         "(SECURITY=(MY_WALLET_DIRECTORY=\"/w\")))"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ConnectFormProblem(c.form), QString()) << c.expected;
        EXPECT_EQ(ConnectText(c.form, c.client), QString::fromUtf8(c.expected)) << c.client;
    }
}

TEST(ConnectText, AFormThatWouldChangeTheTextsMeaningIsRefused) {
    const struct {
        TConnectForm form;
        const char* problem;
    } cases[] = {
        {form("", 1521, "s"), "ホストを入力して下さい。"},
        {form("db1)(HOST=evil", 1521, "s"), "ホスト db1)(HOST=evil に使用できない文字が含まれています。"},
        {form("db 1", 1521, "s"), "ホスト db 1 に使用できない文字が含まれています。"},
        // a colon belongs to an IPv6 address only: a port typed with the host
        // would become a bracketed address that names no machine
        {form("db1:1522", 1521, "s"), "ホスト db1:1522 に使用できない文字が含まれています。"},
        {form("db1", 0, "s"), "ポート番号は 1 から 65535 の間で入力して下さい。"},
        {form("db1", 65536, "s"), "ポート番号は 1 から 65535 の間で入力して下さい。"},
        {form("db1", 1521, ""), "サービス名を入力して下さい。"},
        {form("db1", 1521, " ", true), "SIDを入力して下さい。"},
        {form("db1", 1521, "s?x=1"), "サービス名またはSID s?x=1 に使用できない文字が含まれています。"},
        {form("db1", 1521, "s)(SID=x"), "サービス名またはSID s)(SID=x に使用できない文字が含まれています。"},
        {form("db1", 1521, "s", false, true, "/w\"))(X=1"),
         "ウォレットのフォルダー名に使用できない文字 \" が含まれています。"},
        {form("db1", 1521, "s", false, true, "/w)x"),
         "ウォレットのフォルダー名に使用できない文字 ) が含まれています。"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ConnectFormProblem(c.form), QString::fromUtf8(c.problem)) << c.problem;
}

TEST(ConnectText, EachRoleFromTheClientReleaseThatOffersIt) {
    EXPECT_EQ(LogonRoleNames(), QStringList({"NORMAL", "SYSDBA", "SYSOPER", "SYSASM", "SYSBACKUP", "SYSDG",
                                             "SYSKM", "SYSRAC"}));
    const struct {
        qint64 client;
        int offered;
    } releases[] = {{1002000400, 3}, {1101000700, 4}, {k11_2, 4}, {k12_1, 7},
                    {k12_2, 8},      {k19, 8},        {k23, 8},   {0, 8}};
    for (const auto& r : releases)
        EXPECT_EQ(OfferedRoleCount(r.client), r.offered) << r.client;
    const char* modes[] = {"Normal", "SysDBA", "SysOper", "SysASM", "SysBackup", "SysDG", "SysKM", "SysRAC"};
    for (int role = 0; role < 8; ++role) {
        EXPECT_EQ(LogonRoleAuthMode(role), QLatin1String(modes[role]));
        EXPECT_EQ(LogonRoleOfName(LogonRoleNames()[role].toLower()), role);
    }
    EXPECT_EQ(LogonRoleAuthMode(8), QStringLiteral("Normal"));
    EXPECT_EQ(LogonRoleOfName(QStringLiteral("SYSFOO")), -1);
}

TEST(ConnectText, ProxyLogonNotationBothWays) {
    EXPECT_EQ(ProxyLogonText("appproxy", "Scott"), QStringLiteral("appproxy[Scott]"));
    EXPECT_EQ(ProxyLogonText("scott", ""), QStringLiteral("scott"));
    EXPECT_EQ(ProxyLogonText("", "SCOTT"), QStringLiteral("SCOTT"));
    const struct {
        const char* name;
        const char* proxy;
        const char* user;
    } cases[] = {{"appproxy[Scott]", "appproxy", "Scott"},
                 {"scott", "", "scott"},
                 {"[x]", "", "[x]"},
                 {"p[]", "", "p[]"},
                 {"p[x]y", "", "p[x]y"},
                 {"p[x]]", "", "p[x]]"},
                 {"\"Mixed\"[\"Case\"]", "\"Mixed\"", "\"Case\""}};
    for (const auto& c : cases) {
        const TProxyLogon logon = SplitProxyLogon(QString::fromUtf8(c.name));
        EXPECT_EQ(logon.proxyUser, QString::fromUtf8(c.proxy)) << c.name;
        EXPECT_EQ(logon.sessionUser, QString::fromUtf8(c.user)) << c.name;
    }
}

}  // namespace
