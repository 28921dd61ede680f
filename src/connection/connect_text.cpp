#include "connection/connect_text.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace qzo::connection {

namespace {

bool validService(const QString& service) {
    static const QRegularExpression re(QStringLiteral(R"(^[A-Za-z0-9._$#-]+$)"));
    return re.match(service).hasMatch();
}

// A folder name the Easy Connect parameter syntax carries as it is (it has no
// quoting for blanks, "&" or "?").
bool plainFolder(const QString& folder) {
    static const QRegularExpression re(QStringLiteral(R"(^[A-Za-z0-9/\\._:~+-]+$)"));
    return re.match(folder).hasMatch();
}

QString bareHost(const QString& host) {
    return host.startsWith(u'[') && host.endsWith(u']') ? host.mid(1, host.size() - 2) : host;
}

// A host name, an IPv4 address or an IPv6 address (with a zone), bare or in
// brackets. A colon belongs to an IPv6 address only: "db1:1522" is a host with
// its port, which the connect text would turn into an address naming no machine.
bool validHost(const QString& host) {
    static const QRegularExpression name(QStringLiteral(R"(^[A-Za-z0-9._-]+$)"));
    static const QRegularExpression ipv6(
        QStringLiteral(R"(^[0-9A-Fa-f:.]*:[0-9A-Fa-f:.]*:[0-9A-Fa-f:.]*(%[A-Za-z0-9._-]+)?$)"));
    const QString bare = bareHost(host);
    return name.match(bare).hasMatch() || ipv6.match(bare).hasMatch();
}

// Easy Connect takes an IPv6 address in brackets only.
QString easyHost(const QString& host) {
    const QString bare = bareHost(host);
    return bare.contains(u':') ? u'[' + bare + u']' : bare;
}

}  // namespace

QString ConnectFormProblem(const TConnectForm& f) {
    if (f.Host.trimmed().isEmpty())
        return QCoreApplication::translate("qzo::connection::ConnectText", "ホストを入力して下さい。");
    if (!validHost(f.Host))
        return QCoreApplication::translate("qzo::connection::ConnectText",
                                           "ホスト %1 に使用できない文字が含まれています。")
            .arg(f.Host);
    if (f.Port < 1 || f.Port > 65535)
        return QCoreApplication::translate("qzo::connection::ConnectText",
                                           "ポート番号は 1 から 65535 の間で入力して下さい。");
    if (f.Service.trimmed().isEmpty())
        return f.Sid ? QCoreApplication::translate("qzo::connection::ConnectText", "SIDを入力して下さい。")
                     : QCoreApplication::translate("qzo::connection::ConnectText",
                                                   "サービス名を入力して下さい。");
    if (!validService(f.Service))
        return QCoreApplication::translate("qzo::connection::ConnectText",
                                           "サービス名またはSID %1 に使用できない文字が含まれています。")
            .arg(f.Service);
    for (const QChar c : f.WalletDir)
        if (c == u'"' || c == u'(' || c == u')' || c.category() == QChar::Other_Control)
            return QCoreApplication::translate(
                       "qzo::connection::ConnectText",
                       "ウォレットのフォルダー名に使用できない文字 %1 が含まれています。")
                .arg(c == u'"' ? QStringLiteral("\"")
                     : c.isPrint()
                         ? QString(c)
                         : QCoreApplication::translate("qzo::connection::ConnectText", "(制御文字)"));
    return QString();
}

QString ConnectText(const TConnectForm& f, qint64 clientVersion) {
    const bool plus = clientVersion == 0 || clientVersion >= kClient19;
    const bool wallet = !f.WalletDir.isEmpty();
    const QString port = QString::number(f.Port);
    if (!f.Sid && !f.Tcps && !wallet)
        return easyHost(f.Host) + u':' + port + u'/' + f.Service;
    if (!f.Sid && plus && (!wallet || plainFolder(f.WalletDir))) {
        QString text = (f.Tcps ? QStringLiteral("tcps://") : QString()) + easyHost(f.Host) + u':' + port +
                       u'/' + f.Service;
        if (wallet)
            text += QStringLiteral("?wallet_location=") + f.WalletDir;
        return text;
    }
    QString text = QStringLiteral("(DESCRIPTION=(ADDRESS=(PROTOCOL=%1)(HOST=%2)(PORT=%3))")
                       .arg(f.Tcps ? QStringLiteral("TCPS") : QStringLiteral("TCP"), bareHost(f.Host), port);
    text += (f.Sid ? QStringLiteral("(CONNECT_DATA=(SID=%1))")
                   : QStringLiteral("(CONNECT_DATA=(SERVICE_NAME=%1))"))
                .arg(f.Service);
    if (wallet)
        text += QStringLiteral("(SECURITY=(MY_WALLET_DIRECTORY=\"%1\"))").arg(f.WalletDir);
    return text + u')';
}

QString ProxyLogonText(const QString& proxy, const QString& client) {
    if (proxy.isEmpty() || client.isEmpty())
        return proxy.isEmpty() ? client : proxy;
    return proxy + u'[' + client + u']';
}

TProxyLogon SplitProxyLogon(const QString& name) {
    const qsizetype open = name.indexOf(u'[');
    if (open <= 0 || open + 2 >= name.size() || !name.endsWith(u']') || name.indexOf(u']') != name.size() - 1)
        return {QString(), name};
    return {name.left(open), name.mid(open + 1, name.size() - open - 2)};
}

const QStringList& LogonRoleNames() {
    static const QStringList names = {"NORMAL",    "SYSDBA", "SYSOPER", "SYSASM",
                                      "SYSBACKUP", "SYSDG",  "SYSKM",   "SYSRAC"};
    return names;
}

int OfferedRoleCount(qint64 clientVersion) {
    if (clientVersion == 0 || clientVersion >= kClient12_2)
        return 8;
    if (clientVersion >= kClient12_1)
        return 7;
    if (clientVersion >= kClient11_1)
        return 4;
    return 3;
}

QString LogonRoleAuthMode(int role) {
    static const char* const modes[] = {"Normal",    "SysDBA", "SysOper", "SysASM",
                                        "SysBackup", "SysDG",  "SysKM",   "SysRAC"};
    return role >= 0 && role < int(std::size(modes)) ? QLatin1String(modes[role]) : QStringLiteral("Normal");
}

int LogonRoleOfName(const QString& name) {
    const QStringList& names = LogonRoleNames();
    for (int i = 0; i < names.size(); ++i)
        if (names[i].compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

}  // namespace qzo::connection
