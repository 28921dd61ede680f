#include "transfer/tool_run.h"

#include "app/options.h"
#include "app/text_services.h"
#include "app/tool_runner.h"
#include "db/connection.h"
#include "platform/application.h"
#include "platform/atomic_file.h"
#include "platform/folders.h"
#include "platform/text_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

using namespace qzo::app;

namespace qzo::transfer {

const TToolKind& ToolKind(TTransferTool tool) {
    // clang-format off
    static const TToolKind kinds[] = {
        {QStringLiteral("EXPDP.PRM"), {QStringLiteral("expdp")}, QT_TRANSLATE_NOOP("qzo::transfer::TToolKind", "エクスポート"), true,
         false, true, true, QStringLiteral("Export:")},
        {QStringLiteral("IMPDP.PRM"), {QStringLiteral("impdp")}, QT_TRANSLATE_NOOP("qzo::transfer::TToolKind", "インポート"), true,
         true, true, false, QStringLiteral("Import:")},
        {QStringLiteral("EXP.PRM"), {QStringLiteral("exp"), QStringLiteral("exp80"), QStringLiteral("exp73")},
         QT_TRANSLATE_NOOP("qzo::transfer::TToolKind", "エクスポート"), true, false, true, true, QString()},
        {QStringLiteral("Imp.PRM"), {QStringLiteral("imp"), QStringLiteral("imp80"), QStringLiteral("imp73")},
         QT_TRANSLATE_NOOP("qzo::transfer::TToolKind", "インポート"), true, true, true, false, QString()},
        {QStringLiteral("LOAD.PRM"),
         {QStringLiteral("sqlldr"), QStringLiteral("sqlldr80"), QStringLiteral("sqlldr73")},
         QT_TRANSLATE_NOOP("qzo::transfer::TToolKind", "ロード"), false, true, true, true, QString()},
    };
    // clang-format on
    return kinds[int(tool)];
}

QString ActionWord(const TToolKind& kind) {
    return QCoreApplication::translate("qzo::transfer::TToolKind", kind.actionWord);
}

QString QuoteLogon(const QString& logon) {
    return QuoteStr(logon).remove(QStringLiteral("@<LOCAL>"));
}

QString ConnectArgument(const TToolKind& kind, const qzo::db::Connection& connection, bool specifyUser,
                        const QString& user, const QString& password) {
    if (!specifyUser)
        return QuoteLogon(GetConnectString(connection));
    const auto trimmed = [](const QString& text, bool trim) { return trim ? text.trimmed() : text; };
    TToolLogon logon;
    logon.user = trimmed(user, kind.trimUser);
    logon.password = trimmed(password, kind.trimPassword);
    logon.database = trimmed(connection.Params().Values(QStringLiteral("Database")), kind.trimDatabase);
    return QuoteLogon(BuildToolLogon(logon));
}

QString ListingLogon(const qzo::db::Connection& connection) {
    const auto& params = connection.Params();
    const QString database = params.Values(QStringLiteral("Database"));
    TToolLogon logon;
    logon.osAuthent =
        params.Values(QStringLiteral("OSAuthent")).compare(QStringLiteral("YES"), Qt::CaseInsensitive) == 0;
    logon.user = params.Values(QStringLiteral("User_Name"));
    logon.password = params.Values(QStringLiteral("Password"));
    logon.database = database.toUpper().contains(QStringLiteral("<LOCAL>")) ? QString() : database;
    const QString mode = params.Values(QStringLiteral("AuthMode")).toUpper();
    if (mode == QLatin1String("SYSDBA") || mode == QLatin1String("SYSOPER"))
        logon.mode = mode;
    return BuildToolLogon(logon);
}

QString ProgramWord(const QString& toolPath) {
    if (toolPath.contains(QLatin1Char(' ')) || toolPath.contains(QLatin1Char('\t')))
        return QLatin1Char('"') + toolPath + QLatin1Char('"');
    return toolPath;
}

QString FileParameterWord(const QString& key, const QString& value) {
    static const QRegularExpression separator(QStringLiteral("[\\s,]"));
    if (!value.contains(separator))
        return key + QLatin1Char('=') + value;
    return QStringLiteral("\"%1=\\\"%2\\\"\"").arg(key, value);
}

QString ToolCommandLine(const QString& toolPath, const QString& connectArgument, const QString& workFolder,
                        const QString& parFile) {
    return ProgramWord(toolPath) + QLatin1Char(' ') + connectArgument + QStringLiteral(" PARFILE=\"") +
           GetShortPath(workFolder) + parFile + QLatin1Char('"');
}

QString WorkFolder() {
    QString folder = G_Option.TempDir.trimmed();
    if (folder.isEmpty())
        folder = qzo::platform::tempFolder();
    if (!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')))
        folder += QLatin1Char('/');
    return folder;
}

void WriteParameterFile(const QString& workFolder, const QString& parFile, const QStringList& lines,
                        const qzo::platform::OracleCharset& charset) {
    const QString path = QDir(workFolder).filePath(parFile);
    if (!QDir().mkpath(workFolder))
        throw qzo::platform::Exception(
            QCoreApplication::translate("qzo::transfer",
                                        "作業フォルダ %1 を作成できません。%2 を保存できませんでした。")
                .arg(workFolder, path));
    QByteArray bytes;
    for (const QString& line : lines) {
        const auto encoded = qzo::platform::encodeTextAs(line + QStringLiteral("\r\n"), charset);
        if (!encoded.ok()) {
            // The parameter names the field the text came from ("TABLES", "QUERY").
            const qsizetype eq = line.indexOf(QLatin1Char('='));
            const QString parameter = (eq > 0 ? line.left(eq) : line).trimmed();
            throw qzo::platform::Exception(
                QCoreApplication::translate(
                    "qzo::transfer", "%1 の %2 に NLS_LANG の文字セット %3 で表せない文字があります: %4")
                    .arg(path, parameter, qzo::platform::charsetLabel(charset), encoded.unencodable));
        }
        bytes += encoded.bytes;
    }
    // The free option lines may hold a secret (ENCRYPTION_PASSWORD), and the file
    // stays after the run: its owner alone reads it.
    qzo::platform::AtomicWriteOptions options;
    options.privateFile = true;
    const auto written = qzo::platform::writeFileAtomically(path, bytes, options);
    if (!written.ok)
        throw qzo::platform::Exception(written.error);
}

QString FindToolPath(const QString& field, const TToolKind& kind, const QString& oracleHome) {
    if (!field.isEmpty() && QFileInfo(field).isFile())
        return field;
    if (oracleHome.trimmed().isEmpty())
        return field;
    const QDir bin(QDir(oracleHome.trimmed()).filePath(QStringLiteral("bin")));
    for (const QString& name : kind.executables) {
        const QFileInfo candidate(bin.filePath(name));
        if (candidate.isFile())
            return candidate.absoluteFilePath();
    }
    return field;
}

bool WarnedAtCodeZero(TTransferTool tool, const QStringList& lines) {
    if (tool != TTransferTool::Exp && tool != TTransferTool::Imp)
        return false;
    static const QRegularExpression message(QStringLiteral("^\\s*(EXP|IMP|ORA)-[0-9]{5}"));
    return std::any_of(lines.cbegin(), lines.cend(),
                       [](const QString& line) { return message.match(line).hasMatch(); });
}

bool IsToolHelp(const QStringList& lines, const QString& mark) {
    for (const QString& line : lines)
        if (!line.trimmed().isEmpty())
            return line.contains(mark);
    return false;
}

QString ServerFolderWithSeparator(const QString& path) {
    if (path.endsWith(QLatin1Char('\\')) || path.endsWith(QLatin1Char('/')))
        return path;
    if (path.contains(QLatin1Char('/')) && !path.contains(QLatin1Char('\\')))
        return path + QLatin1Char('/');
    return path + QLatin1Char('\\');
}

}  // namespace qzo::transfer
