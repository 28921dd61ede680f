#include "sql/sql_window_plus.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

namespace qzo::sql {

QStringList SQLPlusScriptLines(const QString& sqlPlusOP, const QStringList& textLines, bool hasText) {
    QStringList lines;
    if (!sqlPlusOP.isEmpty()) {
        QString op = sqlPlusOP;
        op.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        lines << op.split(QLatin1Char('\n'));
    }
    if (!hasText)
        return lines;
    const int first = int(lines.size());
    lines << textLines;
    for (int i = int(lines.size()) - 1; i >= first; --i) {
        const QString trimmed = lines.at(i).trimmed();
        if (trimmed.isEmpty())
            continue;
        if (!trimmed.endsWith(u';') && !trimmed.endsWith(u'/'))
            lines[i] += QLatin1Char(';');
        break;
    }
    return lines;
}

QStringList SQLPlusArguments(const TSQLPlusLogon& logon, bool useLowerName, const QString& scriptPath) {
    const bool local = logon.database.contains(QLatin1String("<LOCAL>"), Qt::CaseInsensitive);
    QString connect;
    if (logon.osAuthent)
        connect = QStringLiteral("/");
    else
        connect = useLowerName ? QLatin1Char('"') + logon.userName + QLatin1Char('"') : logon.userName;
    if (!local && !logon.database.isEmpty())
        connect += QLatin1Char('@') + logon.database;
    QStringList args{connect};
    const QString mode = logon.authMode.trimmed().toUpper();
    if (mode == QLatin1String("SYSDBA") || mode == QLatin1String("SYSOPER"))
        args << QStringLiteral("AS") << mode;
    if (!scriptPath.isEmpty())
        args << QLatin1Char('@') + (scriptPath.contains(u' ')
                                        ? QLatin1Char('"') + scriptPath + QLatin1Char('"')
                                        : scriptPath);
    return args;
}

QString FindSQLPlusPath(const QString& option, const QString& oracleHome, const QString& clientLibrary) {
    if (!option.isEmpty() && QFileInfo(option).isFile())
        return option;
    if (!oracleHome.isEmpty()) {
        const QString inHome = oracleHome + QStringLiteral("/bin/sqlplus");
        if (QFileInfo(inHome).isFile())
            return inHome;
    }
    const QFileInfo library(clientLibrary);
    if (!clientLibrary.isEmpty() && clientLibrary.contains(u'/')) {
        const QString inClient = library.absolutePath() + QStringLiteral("/sqlplus");
        if (QFileInfo(inClient).isFile())
            return inClient;
    }
    return {};
}

TSQLPlusLaunch SQLPlusLaunch(const QString& sqlPlusPath, const QStringList& arguments,
                             const QString& terminal, const QString& nlsLang) {
    TSQLPlusLaunch launch;
    launch.program =
        terminal.trimmed().isEmpty() ? QStringLiteral("x-terminal-emulator") : terminal.trimmed();
    launch.arguments << QStringLiteral("-e") << sqlPlusPath << arguments;
    launch.workingDirectory = QFileInfo(sqlPlusPath).absolutePath();
    if (!nlsLang.trimmed().isEmpty())
        launch.environment.insert(QStringLiteral("NLS_LANG"), nlsLang.trimmed());
    return launch;
}

SQLPlusStarter& SQLPlusStarterHook() {
    static SQLPlusStarter starter = [](const TSQLPlusLaunch& launch, QString* error) {
        QProcess process;
        process.setProgram(launch.program);
        process.setArguments(launch.arguments);
        process.setWorkingDirectory(launch.workingDirectory);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (auto it = launch.environment.begin(); it != launch.environment.end(); ++it)
            env.insert(it.key(), it.value());
        process.setProcessEnvironment(env);
        // Without a terminal there is nothing to start SQL*Plus in: say that,
        // not the loader's complaint about a missing file.
        if (QStandardPaths::findExecutable(launch.program).isEmpty() &&
            !(launch.program.contains(u'/') && QFileInfo(launch.program).isExecutable())) {
            if (error)
                *error = QCoreApplication::translate(
                             "qzo::sql::TSQLPlusLaunch",
                             "端末エミュレータ（%1）が見つかりません。x-terminal-emulator を"
                             "インストールするか、環境変数 TERMINAL に端末のプログラムを指定してください。")
                             .arg(launch.program);
            return false;
        }
        if (process.startDetached())
            return true;
        if (error)
            *error = process.errorString();
        return false;
    };
    return starter;
}

}  // namespace qzo::sql
