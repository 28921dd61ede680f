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

}  // namespace

TCommandLine ParseCommandLine(const QStringList& arguments) {
    TCommandLine result;
    for (const QString& argument : arguments) {
        const QString u = argument.toUpper();
        if (u.startsWith(QLatin1String("/U="))) {
            const QString v = argument.mid(3);
            result.UserName.clear();
            result.Password.clear();
            result.Database.clear();
            const int slash = v.indexOf(QLatin1Char('/'));
            const int at = v.indexOf(QLatin1Char('@'));
            if (slash < 0) {
                result.UserName = at < 0 ? v : v.left(at);
            } else {
                result.UserName = v.left(slash);
                QString password = v.mid(slash + 1);
                const int pat = password.indexOf(QLatin1Char('@'));
                if (pat >= 0)
                    password.truncate(pat);
                result.Password = password;
            }
            if (at >= 0)
                result.Database = v.mid(at + 1);
            result.UserName = throughAnsi(result.UserName);
            result.Password = throughAnsi(result.Password);
            result.Database = throughAnsi(result.Database);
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
        // The same split as ParseCommandLine: the password runs from the first "/"
        // to the next "@" (or the end).
        heldPassword().clear();
        char* value = arg + 3;
        char* slash = std::strchr(value, '/');
        char* firstAt = std::strchr(value, '@');
        if (!slash || (firstAt && firstAt < slash))
            continue;  // no password, or one that could not be cut out without changing the rest
        char* end = std::strchr(slash + 1, '@');
        const std::size_t length = std::strlen(arg);
        if (!end)
            end = arg + length;
        heldPassword() = QString::fromLocal8Bit(slash + 1, end - slash - 1);
        // "/U=user" + "@database": the rest moves over the password, and what is left
        // of the argument's bytes is cleared.
        const std::size_t rest = std::strlen(end);
        std::memmove(slash, end, rest);
        std::memset(slash + rest, 0, std::size_t(arg + length - (slash + rest)));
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
