#include "shell/command_line.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTranslator>

#include <cstring>

namespace qzo::shell {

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
    const qsizetype at = v.indexOf(QLatin1Char('@'));
    // A user name holds neither "/" nor "@": the password is introduced by a "/"
    // before the first "@" only. Every "/" after it belongs to the database, an
    // Easy Connect string ("host:1521/service") or a connect descriptor.
    const qsizetype slash = v.left(at < 0 ? v.size() : at).indexOf(QLatin1Char('/'));
    if (slash < 0) {
        r.UserName = at < 0 ? v : v.left(at);
        if (at >= 0)
            r.Database = v.mid(at + 1);
        return r;
    }
    r.UserName = v.left(slash);
    r.passwordFrom = slash + 1;
    if (slash + 1 < v.size() && v[slash + 1] == u'"') {
        const qsizetype end = quotedPasswordEnd(v, slash + 1, &r.Password);
        if (end >= 0) {
            r.passwordTo = end;
            if (end < v.size())
                r.Database = v.mid(end + 1);
            return r;
        }
    }
    r.passwordTo = at < 0 ? v.size() : at;
    r.Password = v.mid(slash + 1, r.passwordTo - slash - 1);
    if (at >= 0)
        r.Database = v.mid(at + 1);
    return r;
}

// "/RDS" and any longer word beginning with it; not a path of this system that
// begins so ("/rdsdata/q.sql"): no switch value but the logon's holds a "/".
bool IsRdsSwitch(const QString& argument) {
    return argument.toUpper().startsWith(QLatin1String("/RDS")) && argument.indexOf(u'/', 1) < 0 &&
           !QFileInfo(argument).isFile();
}

bool IsLogonSwitch(const QString& argument) {
    return argument.size() >= 3 && argument.left(3).toUpper() == QLatin1String("/U=");
}

// The arguments that the held switches were read from, as they are once the
// password is hidden, and those switches.
struct THeldStart {
    QStringList arguments;
    TCommandLine commandLine;
};

std::optional<THeldStart>& heldStart() {
    static std::optional<THeldStart> held;
    return held;
}

void Forget(QString& secret) {
    secret.fill(QLatin1Char(' '));
    secret.clear();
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
        if (IsRdsSwitch(argument))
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

namespace {

// The texts the command line prints, made before there is an application
// object: read through the translation the caller loaded, if any.
constexpr const char* kContext = "qzo::shell::ProgramArguments";

QString Translated(const QTranslator* translation, const char* source) {
    if (translation) {
        const QString text = translation->translate(kContext, source);
        if (!text.isEmpty())
            return text;
    }
    return QString::fromUtf8(source);
}

const char* const kUsage = QT_TRANSLATE_NOOP(
    "qzo::shell::ProgramArguments",
    "使い方: qzo [オプション] [スイッチ...] [file.sql...]\n"
    "Zentrove for Oracle: Oracle データベースの開発と管理のためのデスクトップ クライアント。\n"
    "\n"
    "オプション:\n"
    "  -h, --help      この説明を表示して終了する\n"
    "  -v, --version   バージョンを表示して終了する\n"
    "\n"
    "スイッチ（大文字でも小文字でもよい。同じ種類は最後のものが有効）:\n"
    "  /U=user[/password][@database]\n"
    "                  起動時にログオンする。database はネット サービス名、Easy Connect\n"
    "                  文字列（host[:port][/service]）または接続記述子。\"/\" や \"@\" を\n"
    "                  含むパスワードは二重引用符で囲む（中の引用符は \"\"）。ここで指定した\n"
    "                  パスワードは、起動中に同じマシンの他のユーザーから見えることがある。\n"
    "                  保存した接続の方が安全。\n"
    "  /SYSDBA         AS SYSDBA でログオンする\n"
    "  /SYSOPER        AS SYSOPER でログオンする\n"
    "  /CHARSET=name   ログオンのクライアント文字セット（AL32UTF8、JA16SJIS など）\n"
    "  /RDS            データベースはマネージド クラウド サービス（Amazon RDS for Oracle）\n"
    "  /V=number       サーバーに問い合わせず、このサーバー バージョン（DBVer）とみなす\n"
    "  /D              サーバー バージョンにかかわらず PL/SQL デバッガーを使えるようにする\n"
    "\n"
    "ファイルはそれぞれ SQL ウィンドウで開く。プログラムが既に動いている時は、そのプログラムで\n"
    "開く。\n"
    "\n"
    "環境変数: QZO_CONFIG_DIR（設定。既定は ~/.config/qzo）、QZO_DATA_DIR（データ\n"
    "フォルダー。既定は ~/.local/share/QZO24）、ORACLE_HOME、TNS_ADMIN、NLS_LANG、\n"
    "LD_LIBRARY_PATH（Oracle クライアントを探す場所）、TERMINAL（SQL*Plus）。\n"
    "終了コード: 正常終了は 0、受け付けないコマンドラインは 2。\n"
    "qzo(1) を参照。\n");

const char* const kRefused =
    QT_TRANSLATE_NOOP("qzo::shell::ProgramArguments", "qzo: %1（qzo --help でオプションの一覧を表示）\n");

}  // namespace

QString ProgramUsage(const QTranslator* translation) {
    return Translated(translation, kUsage);
}

bool IsProgramSwitch(const QString& argument) {
    const QString u = argument.toUpper();
    return u.startsWith(QLatin1String("/U=")) || u == QLatin1String("/SYSDBA") ||
           u == QLatin1String("/SYSOPER") || u.startsWith(QLatin1String("/CHARSET=")) ||
           IsRdsSwitch(argument) || u.startsWith(QLatin1String("/V=")) || u == QLatin1String("/D");
}

bool NamesAFile(const QString& argument) {
    if (argument.isEmpty() || IsProgramSwitch(argument))
        return false;
    return !argument.startsWith(u'/') || argument.indexOf(u'/', 1) > 0 || QFileInfo::exists(argument);
}

bool HandsFilesOver(const TProgramArguments& start) {
    return !start.exitCode && !start.files.isEmpty() && start.commandLine.UserName.isEmpty();
}

TProgramArguments ReadProgramArguments(const QStringList& arguments, const QString& version,
                                       const QTranslator* translation) {
    TProgramArguments result;
    QCommandLineParser parser;
    // The program's own switches begin with "/", which the parser takes as
    // arguments; only "-" and "--" begin its options. Qt's own options
    // ("-platform offscreen", "-style=fusion", ...) are single-dash words that the
    // application object reads later: they are known here too, and left to it.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption showVersion(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(showVersion);
    for (const char* name : {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
                             "qwindowicon", "qwindowtitle", "session", "display", "geometry", "name", "title",
                             "style", "stylesheet", "qmljsdebugger"})
        parser.addOption(QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value")));
    for (const char* name : {"reverse", "widgetcount", "nograb", "dograb", "sync"})
        parser.addOption(QCommandLineOption(QString::fromLatin1(name)));
    if (!parser.parse(arguments)) {
        result.exitCode = 2;
        result.output = Translated(translation, kRefused)
                            .arg(parser.errorText().replace(QLatin1Char('\n'), QLatin1Char(' ')));
        return result;
    }
    if (parser.isSet(help)) {
        result.exitCode = 0;
        result.output = ProgramUsage(translation);
        return result;
    }
    if (parser.isSet(showVersion)) {
        result.exitCode = 0;
        result.output = QStringLiteral("qzo %1\n").arg(version);
        return result;
    }
    result.commandLine = ParseCommandLine(parser.positionalArguments());
    for (const QString& argument : parser.positionalArguments())
        if (NamesAFile(argument))
            result.files << argument;
    return result;
}

TProgramArguments TakeProgramArguments(int argc, char** argv, const QString& version,
                                       const QTranslator* translation) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    TProgramArguments result = ReadProgramArguments(arguments, version, translation);
    if (result.exitCode)
        return result;

    for (int i = 1; i < argc; ++i) {
        char* arg = argv[i];
        const QString& text = arguments.at(i);
        if (!IsLogonSwitch(text))
            continue;
        // The same split as the parse above, so a quoted password goes as a whole.
        const TLogonSpan logon = SplitLogon(text.mid(3));
        if (logon.passwordFrom < 0)
            continue;
        const qsizetype from = 3 + logon.passwordFrom, to = 3 + logon.passwordTo;
        // "/U=user" + "@database": the rest moves over "/password", and what is
        // left of the argument's bytes is cleared.
        const std::size_t length = std::strlen(arg);
        const QByteArray kept = (text.left(from - 1) + text.mid(to)).toLocal8Bit();
        if (text.toLocal8Bit() != QByteArray(arg, qsizetype(length)) || std::size_t(kept.size()) > length)
            continue;  // not text in the locale's encoding: left as it came
        std::memcpy(arg, kept.constData(), std::size_t(kept.size()));
        std::memset(arg + kept.size(), 0, length - std::size_t(kept.size()));
        arguments[i] = QString::fromLocal8Bit(arg);
    }
    heldStart() = THeldStart{arguments.mid(1), result.commandLine};
    Forget(result.commandLine.Password);
    return result;
}

TCommandLine ParseStartCommandLine(const QStringList& arguments) {
    std::optional<THeldStart>& held = heldStart();
    if (!held)
        return ParseCommandLine(arguments);
    TCommandLine result = held->arguments == arguments ? held->commandLine : ParseCommandLine(arguments);
    // The password is handed out once; later reads see the arguments as left.
    Forget(held->commandLine.Password);
    held.reset();
    return result;
}

}  // namespace qzo::shell
