#include "shell/command_line.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <cctype>
#include <cstring>

namespace {

// The logon values pass through the ANSI code page (CP932): characters it cannot
// hold are dropped.
QString throughAnsi(const QString& text) {
    QString kept;
    for (int i = 0; i < text.size(); ++i) {
        const int len = (text.at(i).isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        const QString one = text.mid(i, len);
        QStringEncoder encoder("CP932");
        const QByteArray bytes = encoder.encode(one);
        QStringDecoder decoder("CP932");
        if (!encoder.hasError() && QString(decoder.decode(bytes)) == one)
            kept += one;
        i += len - 1;
    }
    return kept;
}

QString& heldPassword() {
    static QString password;
    return password;
}

// The logon of a "/U=" value. A password may be written in double quotes (a
// doubled quote inside stands for one), so that it can hold "/" and "@"; the
// database then follows the closing quote after "@".
struct TLogonSpan {
    QString UserName, Password, Database;
    qsizetype passwordFrom = -1;  // the password as written, quotes included,
    qsizetype passwordTo = -1;    // after the "/" that introduces it
};

// The end of a quoted password starting at `from` (past its closing quote), when
// the quote closes and only "@database" or nothing follows; else -1.
qsizetype quotedPasswordEnd(const QString& v, qsizetype from, QString* password) {
    QString text;
    for (qsizetype i = from + 1; i < v.size(); ++i) {
        if (v[i] != u'"') {
            text += v[i];
            continue;
        }
        if (i + 1 < v.size() && v[i + 1] == u'"') {
            text += u'"';
            ++i;
            continue;
        }
        if (i + 1 < v.size() && v[i + 1] != u'@')
            return -1;
        *password = text;
        return i + 1;
    }
    return -1;
}

TLogonSpan SplitLogon(const QString& v) {
    TLogonSpan r;
    const qsizetype slash = v.indexOf(QLatin1Char('/'));
    const qsizetype at = v.indexOf(QLatin1Char('@'));
    if (slash < 0) {
        r.UserName = at < 0 ? v : v.left(at);
        if (at >= 0)
            r.Database = v.mid(at + 1);
        return r;
    }
    r.UserName = v.left(slash);
    r.passwordFrom = slash + 1;
    if (slash + 1 < v.size() && v[slash + 1] == u'"' && (at < 0 || at > slash)) {
        const qsizetype end = quotedPasswordEnd(v, slash + 1, &r.Password);
        if (end >= 0) {
            r.passwordTo = end;
            if (end < v.size())
                r.Database = v.mid(end + 1);
            return r;
        }
    }
    QString password = v.mid(slash + 1);
    const qsizetype pat = password.indexOf(QLatin1Char('@'));
    if (pat >= 0)
        password.truncate(pat);
    r.Password = password;
    r.passwordTo = slash + 1 + password.size();
    if (at >= 0)
        r.Database = v.mid(at + 1);
    return r;
}

}  // namespace

TCommandLine ParseCommandLine(const QStringList& arguments) {
    TCommandLine result;
    for (const QString& argument : arguments) {
        const QString u = argument.toUpper();
        if (u.startsWith(QLatin1String("/U="))) {
            const TLogonSpan logon = SplitLogon(argument.mid(3));
            result.UserName = throughAnsi(logon.UserName);
            result.Password = throughAnsi(logon.Password);
            result.Database = throughAnsi(logon.Database);
        }
        if (u == QLatin1String("/SYSDBA"))
            result.Mode = 1;
        if (u == QLatin1String("/SYSOPER"))
            result.Mode = 2;
        if (u.startsWith(QLatin1String("/CHARSET=")))
            result.CharSet = u.mid(9);
        if (u.startsWith(QLatin1String("/RDS")))
            result.AcsPoint = 1;
        if (u.startsWith(QLatin1String("/V="))) {
            bool ok = false;
            const int version = u.mid(3).toInt(&ok);
            result.AssumedDBVer = ok ? version : 0;
        }
        if (u == QLatin1String("/D"))
            result.Debug = true;
    }
    return result;
}

void HideCommandLinePassword(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        char* arg = argv[i];
        if (!arg || std::strlen(arg) < 3 || std::toupper(static_cast<unsigned char>(arg[0])) != '/' ||
            std::toupper(static_cast<unsigned char>(arg[1])) != 'U' || arg[2] != '=')
            continue;
        heldPassword().clear();
        const std::size_t length = std::strlen(arg);
        const QByteArray bytes(arg, qsizetype(length));
        const QString text = QString::fromLocal8Bit(bytes);
        // The same split as ParseCommandLine, so a quoted password goes as a whole.
        const TLogonSpan logon = SplitLogon(text.mid(3));
        if (logon.passwordFrom < 0)
            continue;
        const qsizetype from = 3 + logon.passwordFrom, to = 3 + logon.passwordTo;
        const qsizetype firstAt = text.indexOf(QLatin1Char('@'));
        if (firstAt >= 0 && firstAt < from - 1)
            continue;  // a password that could not be cut out without changing the rest
        // "/U=user" + "@database": the rest moves over "/password", and what is
        // left of the argument's bytes is cleared.
        const QByteArray kept = (text.left(from - 1) + text.mid(to)).toLocal8Bit();
        if (text.toLocal8Bit() != bytes || std::size_t(kept.size()) > length)
            continue;  // not text in the locale's encoding: left as it came
        heldPassword() = logon.Password;
        std::memcpy(arg, kept.constData(), std::size_t(kept.size()));
        std::memset(arg + kept.size(), 0, length - std::size_t(kept.size()));
    }
}

TCommandLine ParseStartCommandLine(const QStringList& arguments) {
    TCommandLine result = ParseCommandLine(arguments);
    QString& held = heldPassword();
    if (!held.isEmpty() && !result.UserName.isEmpty() && result.Password.isEmpty())
        result.Password = throughAnsi(held);
    held.fill(QLatin1Char(' '));
    held.clear();
    return result;
}
