#include "app/tool_runner.h"

#include "app/options.h"
#include "app/startup.h"
#include "app/text_services.h"
#include "db/connection.h"
#include "platform/atomic_file.h"
#include "platform/folders.h"
#include "platform/process_runner.h"
#include "platform/wait_cursor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <optional>

#include <cerrno>
#include <signal.h>

namespace qzo::app {

using qzo::platform::TextEncoding;

namespace {

constexpr int kWhereHistoryMax = 20;
const QString kMask = QStringLiteral("********");

// --- Command lines ----------------------------------------------------------------

bool isBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// The tool a program is, by its file name without folder and ".exe" and without
// the version digits of the old tools (exp80, sqlldr73), for callers that name no
// kind.
ConsoleToolKind kindByName(const QString& program) {
    static const QRegularExpression re(
        QStringLiteral("^(sqlplus|exp|imp|expdp|impdp|sqlldr|tkprof)\\d*(\\.exe)?$"),
        QRegularExpression::CaseInsensitiveOption);
    QString name = program;
    const qsizetype cut = std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    if (cut >= 0)
        name = name.mid(cut + 1);
    const auto m = re.match(name);
    if (!m.hasMatch())
        return ConsoleToolKind::Other;
    const QString tool = m.captured(1).toLower();
    if (tool == QLatin1String("sqlplus"))
        return ConsoleToolKind::SqlPlus;
    if (tool == QLatin1String("tkprof"))
        return ConsoleToolKind::Tkprof;
    return ConsoleToolKind::ParameterFile;
}

}  // namespace

QString OracleHomeInUse() {
    if (!G_Option.OracleHome.trimmed().isEmpty())
        return G_Option.OracleHome.trimmed();
    if (!G_sRegOracleHome.trimmed().isEmpty())
        return G_sRegOracleHome.trimmed();
    return qEnvironmentVariable("ORACLE_HOME");
}

namespace {

// A bare program name is taken from the Oracle home's bin folder when it is there
// (as written, in lower case, and without ".exe", since the tool windows name the
// Windows files); anything else is left to the system search path.
QString resolveProgram(const QString& program) {
    if (program.contains(QLatin1Char('/')) || program.contains(QLatin1Char('\\')))
        return program;
    const QString home = OracleHomeInUse();
    if (home.isEmpty())
        return program;
    const QDir bin(QDir(home).filePath(QStringLiteral("bin")));
    QString plain = program.toLower();
    if (plain.endsWith(QLatin1String(".exe")))
        plain.chop(4);
    for (const QString& name : {program, program.toLower(), plain}) {
        const QFileInfo info(bin.filePath(name));
        if (info.isFile() && info.isExecutable())
            return info.absoluteFilePath();
    }
    return program;
}

// Where the password of a logon "user/password@db AS mode" stands (the logon
// optionally in single quotes, the user optionally in double quotes, the password
// too): start and length in the text as written, inside its quotes; length 0 when
// it holds none ("/", "/@db", "/nolog", "user@db"). An unquoted password runs to the
// last "@" of the logon, so one that holds "@" is still found whole.
std::pair<qsizetype, qsizetype> passwordSpan(const QString& logon) {
    qsizetype pos = 0;
    while (pos < logon.size() && (isBlank(logon[pos]) || logon[pos] == QLatin1Char('\'')))
        ++pos;
    if (pos < logon.size() && logon[pos] == QLatin1Char('"')) {
        const qsizetype close = logon.indexOf(QLatin1Char('"'), pos + 1);
        pos = close < 0 ? logon.size() : close + 1;
    }
    const qsizetype slash = logon.indexOf(QLatin1Char('/'), pos);
    if (slash < 0)
        return {0, 0};
    if (slash + 1 < logon.size() && logon[slash + 1] == QLatin1Char('"')) {
        const qsizetype close = logon.indexOf(QLatin1Char('"'), slash + 2);
        const qsizetype end = close < 0 ? logon.size() : close;
        return {slash + 2, end - slash - 2};
    }
    qsizetype end = slash + 1;
    while (end < logon.size() && !isBlank(logon[end]))
        ++end;
    // The closing quote of a quoted logon.
    if (end > slash + 1 && logon[end - 1] == QLatin1Char('\'') &&
        logon.trimmed().startsWith(QLatin1Char('\'')))
        --end;
    const qsizetype at = logon.lastIndexOf(QLatin1Char('@'), end - 1);
    if (at > slash)
        end = at;
    return {slash + 1, end - slash - 1};
}

QString logonPassword(const QString& logon) {
    const auto [start, length] = passwordSpan(logon);
    QString password = logon.mid(start, length);
    if (logon.trimmed().startsWith(QLatin1Char('\'')))
        password.replace(QStringLiteral("''"), QStringLiteral("'"));
    return password;
}

// "KEY=value" of an argument, key upper-cased; nullopt when it has no "=" after a
// plain keyword (a logon whose password holds "=" is no keyword argument).
std::optional<std::pair<QString, QString>> keyValue(const QString& arg) {
    static const QRegularExpression keyword(QStringLiteral("^\\s*[A-Za-z0-9_]+\\s*$"));
    const qsizetype eq = arg.indexOf(QLatin1Char('='));
    if (eq <= 0 || !keyword.match(arg.left(eq)).hasMatch())
        return std::nullopt;
    return std::make_pair(arg.left(eq).trimmed().toUpper(), arg.mid(eq + 1));
}

// One argument as a line of a SQL*Plus script reads it back.
QString scriptWord(const QString& arg) {
    if (!arg.contains(QLatin1Char(' ')))
        return arg;
    if (arg.startsWith(QLatin1Char('@')))
        return QStringLiteral("@\"") + arg.mid(1) + QLatin1Char('"');
    return QLatin1Char('"') + arg + QLatin1Char('"');
}

// The run as it will start: program, arguments, and the private files that carry
// the logon (kept in a folder of their own, removed with it).
struct PreparedRun {
    QString program;
    QStringList arguments;
    QString password;                      // masked in the output
    qzo::platform::OracleCharset charset;  // of the child's NLS_LANG: the private files' bytes
    std::unique_ptr<QTemporaryDir> privateDir;
    QString error;
};

bool writePrivateFile(PreparedRun& run, const QString& fileName, const QByteArray& content, QString& path) {
    if (!run.privateDir) {
        // A folder of this run's own in the private temporary folder (0700); the next
        // start removes it should this process be killed before it does.
        const QString pattern = qzo::platform::privateWorkFolderTemplate();
        if (pattern.isEmpty()) {
            run.error = QCoreApplication::translate("qzo::app::ToolRunner",
                                                    "非公開の作業フォルダを作成できませんでした。");
            return false;
        }
        run.privateDir = std::make_unique<QTemporaryDir>(pattern);
        if (!run.privateDir->isValid()) {
            run.error = QCoreApplication::translate("qzo::app::ToolRunner",
                                                    "非公開の作業フォルダを作成できませんでした: %1")
                            .arg(run.privateDir->errorString());
            return false;
        }
    }
    path = run.privateDir->filePath(fileName);
    qzo::platform::AtomicWriteOptions options;
    options.privateFile = true;
    const auto written = qzo::platform::writeFileAtomically(path, content, options);
    if (!written.ok) {
        run.error = QCoreApplication::translate("qzo::app::ToolRunner",
                                                "非公開のパラメータファイルを書き込めませんでした: %1")
                        .arg(written.reason);
        return false;
    }
    return true;
}

// The private file's text in the tool's character set; a character it cannot
// hold would reach the tool as "?" and log on with another password: refused,
// naming the character unless it is part of the password.
bool toolBytes(PreparedRun& run, const QString& text, QByteArray& bytes) {
    const auto encoded = qzo::platform::encodeTextAs(text, run.charset);
    if (encoded.ok()) {
        bytes = encoded.bytes;
        return true;
    }
    const QString set = qzo::platform::charsetLabel(run.charset);
    const bool inPassword =
        std::any_of(encoded.unencodable.cbegin(), encoded.unencodable.cend(),
                    [&](QChar c) { return !run.password.isEmpty() && run.password.contains(c); });
    run.error =
        inPassword
            ? QCoreApplication::translate("qzo::app::ToolRunner",
                                          "パスワードに NLS_LANG の文字セット %1 で表せない文字があります。")
                  .arg(set)
            : QCoreApplication::translate(
                  "qzo::app::ToolRunner",
                  "ログオン情報に NLS_LANG の文字セット %1 で表せない文字があります: %2")
                  .arg(set, encoded.unencodable);
    return false;
}

// exp, imp, expdp, impdp, sqlldr: the logon (USERID=..., or the first positional
// argument) moves into a private parameter file, which starts with it and goes on
// with the caller's own parameter file, if any.
bool moveLogonToParFile(PreparedRun& run) {
    int logonAt = -1;
    int parfileAt = -1;
    QString logon;
    for (int i = 0; i < run.arguments.size(); ++i) {
        const QString& arg = run.arguments[i];
        const auto kv = keyValue(arg);
        if (kv && kv->first == QLatin1String("PARFILE")) {
            parfileAt = i;
        } else if (kv && kv->first == QLatin1String("USERID")) {
            logonAt = i;
            logon = kv->second;
        } else if (!kv && logonAt < 0 && i == 0 && !arg.startsWith(QLatin1Char('-'))) {
            logonAt = i;
            logon = arg;
        }
    }
    if (logonAt < 0 || logonPassword(logon).isEmpty())
        return true;
    run.password = logonPassword(logon);

    QByteArray content;
    QByteArray lineEnd = "\n";
    if (parfileAt >= 0) {
        const QString given = keyValue(run.arguments[parfileAt])->second.trimmed();
        QFile original(given);
        if (!original.open(QIODevice::ReadOnly)) {
            run.error = QCoreApplication::translate("qzo::app::ToolRunner",
                                                    "パラメータファイル %1 を読み込めませんでした: %2")
                            .arg(given, original.errorString());
            return false;
        }
        const QByteArray rest = original.readAll();
        if (rest.contains("\r\n"))
            lineEnd = "\r\n";
        if (!toolBytes(run, QStringLiteral("userid=") + logon, content))
            return false;
        content += lineEnd + rest;
    } else {
        if (!toolBytes(run, QStringLiteral("userid=") + logon, content))
            return false;
        content += lineEnd;
    }
    QString path;
    if (!writePrivateFile(run, QStringLiteral("logon.par"), content, path))
        return false;
    if (parfileAt >= 0)
        run.arguments[parfileAt] = QStringLiteral("PARFILE=") + path;
    run.arguments.removeAt(logonAt);
    if (parfileAt < 0)
        run.arguments.append(QStringLiteral("PARFILE=") + path);
    return true;
}

// sqlplus [options] logon [@script args]: the logon and the script call move into a
// private start script ("CONNECT logon", then the call); the child gets /NOLOG.
bool moveLogonToStartScript(PreparedRun& run) {
    static const QStringList withValue = {QStringLiteral("-R"), QStringLiteral("-RESTRICT"),
                                          QStringLiteral("-C"), QStringLiteral("-COMPATIBILITY"),
                                          QStringLiteral("-M"), QStringLiteral("-MARKUP")};
    int i = 0;
    while (i < run.arguments.size() && run.arguments[i].startsWith(QLatin1Char('-'))) {
        if (withValue.contains(run.arguments[i].toUpper()))
            ++i;
        ++i;
    }
    if (i >= run.arguments.size())
        return true;
    const QString logon = run.arguments[i];
    if (logon.startsWith(QLatin1Char('@')) || logonPassword(logon).isEmpty())
        return true;
    run.password = logonPassword(logon);

    QString script = QStringLiteral("CONNECT ") + logon + QLatin1Char('\n');
    const QStringList rest = run.arguments.mid(i + 1);
    if (!rest.isEmpty()) {
        QStringList words;
        for (const QString& arg : rest)
            words << scriptWord(arg);
        script += words.join(QLatin1Char(' ')) + QLatin1Char('\n');
    }
    QByteArray bytes;
    QString path;
    if (!toolBytes(run, script, bytes) || !writePrivateFile(run, QStringLiteral("logon.sql"), bytes, path))
        return false;
    run.arguments = run.arguments.mid(0, i);
    run.arguments << QStringLiteral("/NOLOG") << scriptWord(QLatin1Char('@') + path);
    return true;
}

// tkprof takes the logon of its explain plans only on its command line; it stays
// there (the feature needs it), but every line shown to the user has it masked.
void maskVisibleLogon(PreparedRun& run) {
    for (const QString& arg : std::as_const(run.arguments)) {
        const auto kv = keyValue(arg);
        if (kv && kv->first == QLatin1String("EXPLAIN") && !logonPassword(kv->second).isEmpty()) {
            run.password = logonPassword(kv->second);
        }
    }
}

PreparedRun prepare(const QString& commandLine, ConsoleToolKind kind, const QString& nlsLang) {
    PreparedRun run;
    run.charset = ToolCharset(nlsLang);
    // Nothing is written for the tool in a set guessed for one it names.
    run.error = ToolNlsLangProblem(nlsLang);
    if (!run.error.isEmpty())
        return run;
    QStringList args = SplitToolCommandLine(commandLine);
    if (args.isEmpty()) {
        run.error =
            QCoreApplication::translate("qzo::app::ToolRunner", "実行するプログラムが指定されていません。");
        return run;
    }
    run.program = resolveProgram(args.takeFirst());
    run.arguments = args;
    if (kind == ConsoleToolKind::ByName)
        kind = kindByName(run.program);
    switch (kind) {
    case ConsoleToolKind::SqlPlus: moveLogonToStartScript(run); break;
    case ConsoleToolKind::Tkprof: maskVisibleLogon(run); break;
    case ConsoleToolKind::ParameterFile: moveLogonToParFile(run); break;
    case ConsoleToolKind::ByName:
    case ConsoleToolKind::Other: break;
    }
    return run;
}

// Every occurrence of the password is masked, wherever the tool shows it: in the
// logon, echoed on its own, or inside other text.
QString masked(QString line, const PreparedRun& run) {
    if (run.password.isEmpty())
        return line;
    line.replace(run.password, kMask);
    return line;
}

// --- Background runs ----------------------------------------------------------------

// Whether a detached child is still there. It is no child of ours (detached), so
// it is looked at from outside; a zombie waiting for a parent that does not reap
// it has ended all the same.
bool processRunning(qint64 pid) {
    if (::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
        return false;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (stat.open(QIODevice::ReadOnly)) {
        const QByteArray line = stat.readAll();
        const qsizetype close = line.lastIndexOf(')');
        if (close >= 0 && close + 2 < line.size() && line[close + 2] == 'Z')
            return false;
    }
    return true;
}

// Holds the private logon files of a tool started in the background until the
// tool has ended. Should the program end first, the folder stays for the tool and
// the next start removes it (it is named after this process).
class BackgroundRun : public QObject {
public:
    BackgroundRun(qint64 pid, std::unique_ptr<QTemporaryDir> dir)
        : QObject(QCoreApplication::instance()), m_pid(pid), m_dir(std::move(dir)) {
        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this] {
            if (processRunning(m_pid))
                return;
            m_dir.reset();
            deleteLater();
        });
        timer->start(250);
    }
    ~BackgroundRun() override {
        if (m_dir && processRunning(m_pid))
            m_dir->setAutoRemove(false);
    }

private:
    qint64 m_pid;
    std::unique_ptr<QTemporaryDir> m_dir;
};

// --- WHERE history file -----------------------------------------------------------

struct IniSection {
    QString name;
    QStringList lines;  // "key=value" and anything else the file holds, as written
};

QList<IniSection> readIni(const QString& path) {
    QList<IniSection> sections;
    const auto content = qzo::platform::readTextFile(path, TextEncoding::Utf8);
    if (!content.ok)
        return sections;
    sections.append(IniSection{});  // lines before the first section
    for (const QString& raw : content.text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']')))
            sections.append(IniSection{line.mid(1, line.size() - 2).trimmed(), {}});
        else if (!line.isEmpty())
            sections.last().lines.append(raw);
    }
    return sections;
}

IniSection* findSection(QList<IniSection>& sections, const QString& name) {
    for (auto& s : sections)
        if (!s.name.isEmpty() && s.name.compare(name, Qt::CaseInsensitive) == 0)
            return &s;
    return nullptr;
}

QString historyKey(int i) {
    return QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
}

QString historyFolder() {
    const QString dir = G_Option.TempDir.trimmed();
    return dir.isEmpty() ? qzo::platform::tempFolder() : dir;
}

}  // namespace

QString ToolNlsLang(const QString& windowField) {
    return qzo::platform::childNlsLang(windowField, G_Option.NLS_LANG, qEnvironmentVariable("NLS_LANG"));
}

qzo::platform::OracleCharset ToolCharset(const QString& windowField) {
    return qzo::platform::oracleCharset(qzo::platform::nlsLangCharset(ToolNlsLang(windowField)));
}

QString ToolNlsLangProblem(const QString& windowField) {
    const QString nlsLang = ToolNlsLang(windowField);
    const qzo::platform::OracleCharset charset = ToolCharset(windowField);
    if (charset.known)
        return QString();
    return QCoreApplication::translate("qzo::app::ToolRunner",
                                       "NLS_LANG「%1」の文字セット %2 には対応していません。\n"
                                       "AL32UTF8、JA16SJISTILDE など、対応する文字セットを指定して下さい。")
        .arg(nlsLang, qzo::platform::charsetLabel(charset));
}

QMap<QString, QString> ToolEnvironment(const QString& windowField) {
    QMap<QString, QString> env;
    env.insert(QStringLiteral("NLS_LANG"), ToolNlsLang(windowField));
    const bool chosenHere = windowField.trimmed().isEmpty() && G_Option.NLS_LANG.trimmed().isEmpty() &&
                            qEnvironmentVariable("NLS_LANG").trimmed().isEmpty();
    if (chosenHere && qEnvironmentVariable("NLS_NUMERIC_CHARACTERS").isEmpty())
        env.insert(QStringLiteral("NLS_NUMERIC_CHARACTERS"), QStringLiteral(".,"));
    return env;
}

ConsoleToolResult StartConsoleTool(const QString& commandLine, const QString& nlsLang, ConsoleToolKind kind,
                                   const QString& workingDirectory) {
    ConsoleToolResult result;
    PreparedRun run = prepare(commandLine, kind, nlsLang);
    if (!run.error.isEmpty()) {
        result.error = run.error;
        return result;
    }
    QProcess process;
    process.setProgram(run.program);
    process.setArguments(run.arguments);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QMap<QString, QString> own = ToolEnvironment(nlsLang);
    for (auto it = own.cbegin(); it != own.cend(); ++it)
        env.insert(it.key(), it.value());
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(workingDirectory);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    qint64 pid = 0;
    if (!process.startDetached(&pid)) {
        result.error = QFileInfo(run.program).fileName() + QStringLiteral(": ") + process.errorString();
        return result;
    }
    result.started = true;
    if (run.privateDir && (QCoreApplication::instance() == nullptr || pid <= 0))
        run.privateDir->setAutoRemove(false);  // nobody to watch the tool: the next start cleans up
    else if (run.privateDir)
        new BackgroundRun(pid, std::move(run.privateDir));
    return result;
}

QStringList SplitToolCommandLine(const QString& commandLine) {
    QStringList args;
    QString current;
    bool inToken = false;
    bool inDouble = false;
    bool inSingle = false;
    for (qsizetype i = 0; i < commandLine.size(); ++i) {
        const QChar c = commandLine[i];
        if (c == QLatin1Char('\\')) {
            // Backslashes are literal (Windows folders) unless they lead up to a
            // double quote: then each pair is one backslash, and an odd one left
            // over makes the quote literal.
            qsizetype n = 0;
            while (i + n < commandLine.size() && commandLine[i + n] == QLatin1Char('\\'))
                ++n;
            if (i + n < commandLine.size() && commandLine[i + n] == QLatin1Char('"')) {
                current += QString(n / 2, QLatin1Char('\\'));
                if (n % 2 == 1) {
                    current += QLatin1Char('"');
                    i += n;  // past the quote
                } else {
                    i += n - 1;  // the quote is handled next
                }
            } else {
                current += QString(n, QLatin1Char('\\'));
                i += n - 1;
            }
            inToken = true;
            continue;
        }
        if (c == QLatin1Char('"') && !inSingle) {
            inDouble = !inDouble;
            inToken = true;
            continue;
        }
        if (c == QLatin1Char('\'') && !inDouble) {
            inSingle = !inSingle;
            current += c;
            inToken = true;
            continue;
        }
        if (isBlank(c) && !inDouble && !inSingle) {
            if (inToken)
                args.append(std::exchange(current, QString()));
            inToken = false;
            continue;
        }
        current += c;
        inToken = true;
    }
    if (inToken)
        args.append(current);
    return args;
}

ConsoleToolResult RunConsoleToolEx(const QString& commandLine, const ConsoleLineSink& output,
                                   const QString& nlsLang, ConsoleToolKind kind,
                                   const QString& workingDirectory) {
    ConsoleToolResult result;
    PreparedRun run = prepare(commandLine, kind, nlsLang);
    if (!run.error.isEmpty()) {
        result.error = run.error;
        return result;
    }

    qzo::platform::ProcessRequest request;
    request.program = run.program;
    request.arguments = run.arguments;
    request.environment = ToolEnvironment(nlsLang);
    request.workingDirectory = workingDirectory;
    request.outputCodec = run.charset.codec;

    qzo::platform::WaitCursor wait;
    qzo::platform::ProcessRunner runner;
    runner.setCancelCheck([] { return IsEscapePressed(); });
    const auto outcome = runner.run(request, [&](const QString& line) {
        if (output)
            output(masked(line, run));
    });

    using qzo::platform::ProcessOutcome;
    result.started = outcome.started();
    result.finished = outcome.outcome == ProcessOutcome::Finished;
    result.cancelled = outcome.outcome == ProcessOutcome::Cancelled;
    result.exitCode = result.finished ? outcome.exitCode : -1;
    if (!result.finished)
        result.error = QFileInfo(run.program).fileName() + QStringLiteral(": ") + outcome.error;
    return result;
}

bool RunConsoleTool(const QString& commandLine, const ConsoleLineSink& output, const QString& nlsLang,
                    ConsoleToolKind kind) {
    return RunConsoleToolEx(commandLine, output, nlsLang, kind).started;
}

QString GetShortPath(const QString& path) {
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return QString();
    QString full = info.absoluteFilePath();
    if (!full.endsWith(QLatin1Char('/')))
        full += QLatin1Char('/');
    return full;
}

QString BuildToolLogon(const TToolLogon& logon) {
    QString text;
    if (logon.osAuthent) {
        text = QStringLiteral("/");
    } else {
        // A password that holds "@" or a blank would be cut there by the tool.
        QString password = logon.password;
        if (password.contains(QLatin1Char('@')) || password.contains(QLatin1Char(' ')) ||
            password.contains(QLatin1Char('\t')))
            password = QLatin1Char('"') + password + QLatin1Char('"');
        text = logon.user + QLatin1Char('/') + password;
    }
    if (!logon.database.isEmpty())
        text += QLatin1Char('@') + logon.database;
    const QString mode = logon.mode.trimmed().toUpper();
    if (!mode.isEmpty() && mode != QLatin1String("NORMAL"))
        text += QStringLiteral(" AS ") + mode;
    return text;
}

QString GetConnectString(const qzo::db::Connection& connection) {
    const auto& params = connection.Params();
    TToolLogon logon;
    logon.user = params.Values(QStringLiteral("User_Name"));
    if (G_Option.UseLowerName)
        logon.user = QLatin1Char('"') + logon.user + QLatin1Char('"');
    logon.password = params.Values(QStringLiteral("Password"));
    logon.database = params.Values(QStringLiteral("Database"));
    logon.mode = params.Values(QStringLiteral("AuthMode"));
    return BuildToolLogon(logon);
}

QString MaskConnectString(const QString& connectString) {
    const auto [start, length] = passwordSpan(connectString);
    if (length == 0)
        return connectString;
    return QString(connectString).replace(start, length, kMask);
}

TextEncoding GetFileEncoding() {
    return qzo::platform::textEncodingFromOption(G_Option.Encoding);
}

QString StrToUTF8(const QString& text) {
    if (G_Option.Encoding == int(TextEncoding::Utf8))
        return text;
    return qzo::platform::decodeText(qzo::platform::encodeText(text, TextEncoding::Ansi).bytes,
                                     TextEncoding::Ansi)
        .text;
}

QString WhereHistoryFileName(const QString& owner, const QString& name) {
    return QDir(historyFolder())
        .filePath(SanitizeFileName(owner + QLatin1Char('.') + name + QStringLiteral(".ini")));
}

void LoadWhereHistory(const QString& owner, const QString& name, QStringList& list) {
    list.clear();
    if (name.isEmpty())
        return;
    QDir().mkpath(historyFolder());
    auto sections = readIni(WhereHistoryFileName(owner, name));
    const IniSection* where = findSection(sections, QStringLiteral("WHERE"));
    if (!where)
        return;
    for (int i = 0; i < kWhereHistoryMax; ++i) {
        for (const QString& line : where->lines) {
            const auto kv = keyValue(line);
            if (kv && kv->first == historyKey(i)) {
                if (!kv->second.isEmpty())
                    list.append(kv->second);
                break;
            }
        }
    }
}

bool SaveWhereHistory(const QString& owner, const QString& name, const QStringList& list) {
    QDir().mkpath(historyFolder());
    const QString path = WhereHistoryFileName(owner, name);
    auto sections = readIni(path);
    if (sections.isEmpty())
        sections.append(IniSection{});
    IniSection* where = findSection(sections, QStringLiteral("WHERE"));
    if (!where) {
        sections.append(IniSection{QStringLiteral("WHERE"), {}});
        where = &sections.last();
    }
    static const QRegularExpression lineBreaks(QStringLiteral("\r\n|\r|\n"));
    where->lines.clear();
    for (int i = 0; i < std::min<qsizetype>(list.size(), kWhereHistoryMax); ++i)
        where->lines.append(historyKey(i) + QLatin1Char('=') +
                            QString(list[i]).replace(lineBreaks, QStringLiteral(" ")));

    QString text;
    for (const auto& s : std::as_const(sections)) {
        if (!s.name.isEmpty())
            text += QLatin1Char('[') + s.name + QStringLiteral("]\r\n");
        for (const QString& line : s.lines)
            text += line + QStringLiteral("\r\n");
    }
    return qzo::platform::writeTextFile(path, text, TextEncoding::Utf8).ok;
}

}  // namespace qzo::app
