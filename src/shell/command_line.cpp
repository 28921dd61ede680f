#include "shell/command_line.h"

#include <QStringDecoder>
#include <QStringEncoder>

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

} // namespace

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
