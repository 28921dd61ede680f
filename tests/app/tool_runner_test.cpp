#include "app/tool_runner.h"

#include "app/options.h"
#include "db/connection.h"
#include "platform/folders.h"
#include "platform/process_mark.h"
#include "support/english_interface.h"
#include "support/environment.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

using namespace qzo::app;

using qzo::platform::TextEncoding;

namespace {

// A fake Oracle tool: records its arguments, its NLS_LANG, and a copy and the mode
// of every parameter file or start script it is given (the runner removes those
// after the run); then prints CP932 text, a character split across two writes, a
// line split across two writes, the logon, standard error, a last line without a
// break, and exits with 3.
const char* kFakeTool = R"SH(#!/bin/sh
: > "$0.args"
for a in "$@"; do
  printf '%s\n' "$a" >> "$0.args"
  case "$a" in
    PARFILE=*|parfile=*) f="${a#*=}"; cat "$f" > "$0.parfile"; stat -c %a "$f" > "$0.mode"
      d="$(dirname "$f")"; printf '%s' "$d" > "$0.dir"; stat -c %a "$d" > "$0.dirmode" ;;
    @*) f="${a#@}"; cat "$f" > "$0.script"; stat -c %a "$f" > "$0.mode" ;;
  esac
done
printf '%s' "${NLS_LANG-<unset>}" > "$0.nls"
printf '\203\145\203\130\203\147\r\n'
printf '\203'; sleep 0.2; printf '\145\n'
printf 'split '; sleep 0.2; printf 'line\n'
printf 'Connected as scott/tiger@orcl\n'
printf 'error text\n' >&2
printf 'tail without break'
exit 3
)SH";

QString readAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("<missing>");
    return QString::fromUtf8(f.readAll());
}

class ToolRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_home.isValid());
        m_savedOption = G_Option;
        G_Option.OracleHome = m_home.path();
        G_Option.TempDir = m_home.filePath(QStringLiteral("history"));
        QDir(m_home.path()).mkpath(QStringLiteral("bin"));
        for (const char* tool : {"exp", "sqlplus", "tkprof"})
            installTool(QString::fromLatin1(tool));
    }
    void TearDown() override { G_Option = m_savedOption; }

    void installTool(const QString& name) {
        QFile f(bin(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kFakeTool);
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    QString bin(const QString& name) const { return m_home.filePath(QStringLiteral("bin/") + name); }
    QStringList recordedArgs(const QString& tool) const {
        return readAll(bin(tool) + QStringLiteral(".args")).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QTemporaryDir m_home;
    QStringList m_lines;
    ConsoleLineSink m_sink = [this](const QString& line) { m_lines.append(line); };

private:
    TqzOption m_savedOption;
};

}  // namespace

TEST_F(ToolRunnerTest, RunConsoleTool_RunsToolFromOracleHomeAndKeepsPasswordOffItsCommandLine) {
    const QString work = m_home.filePath(QStringLiteral("work dir"));
    QDir().mkpath(work);
    const QString parfile = work + QStringLiteral("/EXP.PRM");
    {
        QFile f(parfile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("FILE=x.dmp\r\nFULL=Y\r\n");
    }
    const QByteArray nlsBefore = qgetenv("NLS_LANG");

    const ConsoleToolResult r =
        RunConsoleToolEx(QStringLiteral("exp 'scott/tiger@orcl' PARFILE=\"%1\" LOG=\"a b.log\"").arg(parfile),
                         m_sink, QStringLiteral(" JAPANESE_JAPAN.JA16SJISTILDE "));

    ASSERT_TRUE(r.started) << r.error.toStdString();
    EXPECT_TRUE(r.finished);
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_EQ(m_lines,
              (QStringList{QStringLiteral("テスト"), QStringLiteral("テ"), QStringLiteral("split line"),
                           QStringLiteral("Connected as scott/********@orcl"), QStringLiteral("error text"),
                           QStringLiteral("tail without break")}));

    // The child's command line: no password, the blank inside one argument, the
    // caller's parameter file replaced by a private copy that starts with the logon.
    const QStringList args = recordedArgs(QStringLiteral("exp"));
    ASSERT_EQ(args.size(), 2);
    EXPECT_TRUE(args[0].startsWith(QLatin1String("PARFILE="))) << args[0].toStdString();
    EXPECT_NE(args[0], QStringLiteral("PARFILE=") + parfile);
    EXPECT_EQ(args[1], QStringLiteral("LOG=a b.log"));
    EXPECT_EQ(readAll(bin(QStringLiteral("exp.parfile"))),
              QStringLiteral("userid='scott/tiger@orcl'\r\nFILE=x.dmp\r\nFULL=Y\r\n"));
    EXPECT_EQ(readAll(bin(QStringLiteral("exp.mode"))).trimmed(), QStringLiteral("600"));
    EXPECT_FALSE(QFile::exists(args[0].mid(8))) << "the private parameter file outlived the run";
    EXPECT_EQ(readAll(parfile), QStringLiteral("FILE=x.dmp\r\nFULL=Y\r\n"));

    // NLS_LANG reached the child only.
    EXPECT_EQ(readAll(bin(QStringLiteral("exp.nls"))), QStringLiteral("JAPANESE_JAPAN.JA16SJISTILDE"));
    EXPECT_EQ(qgetenv("NLS_LANG"), nlsBefore);
}

TEST_F(ToolRunnerTest, RunConsoleTool_ParameterFileLivesInAPrivateFolderOfTheRun) {
    ASSERT_TRUE(RunConsoleTool(QStringLiteral("exp USERID=scott/tiger FULL=Y"), m_sink, QString()));
    const QString folder = readAll(bin(QStringLiteral("exp.dir")));
    EXPECT_TRUE(folder.startsWith(qzo::platform::privateTempFolder())) << folder.toStdString();
    EXPECT_TRUE(QFileInfo(folder).fileName().startsWith(
        QString::number(QCoreApplication::applicationPid()) + QLatin1Char('.') +
        QString::number(qzo::platform::currentProcess().started) + QLatin1Char('@') +
        qzo::platform::currentMachine() + QLatin1Char('-')))
        << "the next start could not tell whose it is";
    EXPECT_EQ(readAll(bin(QStringLiteral("exp.dirmode"))).trimmed(), QStringLiteral("700"));
    EXPECT_FALSE(QFileInfo::exists(folder));
}

TEST_F(ToolRunnerTest, RunConsoleTool_MasksEveryOccurrenceOfThePassword) {
    // A tool that echoes the password bare, inside other text and in its logon.
    QFile f(bin(QStringLiteral("impdp")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n"
            "printf 'p@ss\\n'\n"
            "printf 'password is p@ss, again p@ss\\n'\n"
            "printf 'Connected as scott/\"p@ss\"@orcl\\n'\n"
            "printf 'scott/p@ss@orcl\\n'\n");
    f.close();
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    for (const QString& logon :
         {QStringLiteral("'scott/\"p@ss\"@orcl'"), QStringLiteral("scott/p@ss@orcl")}) {
        m_lines.clear();
        ASSERT_TRUE(RunConsoleTool(QStringLiteral("impdp ") + logon, m_sink, QString()));
        ASSERT_EQ(m_lines.size(), 4) << logon.toStdString();
        for (const QString& line : std::as_const(m_lines))
            EXPECT_FALSE(line.contains(QLatin1String("p@ss")))
                << logon.toStdString() << ": " << line.toStdString();
        EXPECT_EQ(m_lines[0], QStringLiteral("********"));
    }
}

TEST_F(ToolRunnerTest, RunConsoleTool_WithBlankNlsLangLeavesTheInheritedValue) {
    qzo::test::EnvironmentVariable nls("NLS_LANG", "AMERICAN_AMERICA.AL32UTF8");
    EXPECT_TRUE(RunConsoleTool(QStringLiteral("exp -help"), m_sink, QStringLiteral("   ")));
    EXPECT_EQ(readAll(bin(QStringLiteral("exp.nls"))), QStringLiteral("AMERICAN_AMERICA.AL32UTF8"));
    EXPECT_EQ(recordedArgs(QStringLiteral("exp")), QStringList{QStringLiteral("-help")});
    EXPECT_FALSE(QFile::exists(bin(QStringLiteral("exp.parfile"))));  // no logon, no private file
}

TEST_F(ToolRunnerTest, RunConsoleTool_LogonWithoutParfileGetsOneOfItsOwn) {
    ASSERT_TRUE(RunConsoleTool(bin(QStringLiteral("exp")) + QStringLiteral(" USERID=system/manager FULL=Y"),
                               m_sink, QString()));
    const QStringList args = recordedArgs(QStringLiteral("exp"));
    ASSERT_EQ(args.size(), 2);
    EXPECT_EQ(args[0], QStringLiteral("FULL=Y"));
    EXPECT_TRUE(args[1].startsWith(QLatin1String("PARFILE=")));
    EXPECT_EQ(readAll(bin(QStringLiteral("exp.parfile"))), QStringLiteral("userid=system/manager\n"));
}

TEST_F(ToolRunnerTest, RunConsoleTool_SqlplusConnectsInAPrivateStartScript) {
    ASSERT_TRUE(RunConsoleTool(
        QStringLiteral("sqlplus -S \"scott\"/tiger@orcl @\"/tmp/my scripts/run.sql\" \"first arg\" 2"),
        m_sink, QString()));
    const QStringList args = recordedArgs(QStringLiteral("sqlplus"));
    ASSERT_EQ(args.size(), 3);
    EXPECT_EQ(args[0], QStringLiteral("-S"));
    EXPECT_EQ(args[1], QStringLiteral("/NOLOG"));
    EXPECT_TRUE(args[2].startsWith(QLatin1Char('@')));
    EXPECT_EQ(readAll(bin(QStringLiteral("sqlplus.script"))),
              QStringLiteral("CONNECT scott/tiger@orcl\n@\"/tmp/my scripts/run.sql\" \"first arg\" 2\n"));
    EXPECT_EQ(readAll(bin(QStringLiteral("sqlplus.mode"))).trimmed(), QStringLiteral("600"));
}

TEST_F(ToolRunnerTest, RunConsoleTool_TkprofKeepsExplainButShowsItMasked) {
    ASSERT_TRUE(RunConsoleTool(QStringLiteral("tkprof a.trc a.prf explain=scott/tiger@orcl sys=no"), m_sink,
                               QString()));
    EXPECT_EQ(recordedArgs(QStringLiteral("tkprof")),
              (QStringList{QStringLiteral("a.trc"), QStringLiteral("a.prf"),
                           QStringLiteral("explain=scott/tiger@orcl"), QStringLiteral("sys=no")}));
    ASSERT_FALSE(m_lines.isEmpty());
    for (const QString& line : std::as_const(m_lines))
        EXPECT_FALSE(line.contains(QLatin1String("tiger"))) << line.toStdString();
}

TEST_F(ToolRunnerTest, RunConsoleTool_MissingProgramIsNotStartedAndShowsNothing) {
    EXPECT_FALSE(RunConsoleTool(QStringLiteral("nosuchtool_qzo 'scott/tiger@orcl'"), m_sink, QString()));
    EXPECT_FALSE(RunConsoleTool(QStringLiteral("   "), m_sink, QString()));
    EXPECT_TRUE(m_lines.isEmpty());
}

TEST(ToolCommandLine, SplitToolCommandLine_GroupsQuotedTextAsTheToolsExpect) {
    struct Case {
        const char* line;
        QStringList args;
    } cases[] = {
        {"exp  a   b", {"exp", "a", "b"}},
        {"\"C:\\Oracle Home\\bin\\exp.exe\" x", {"C:\\Oracle Home\\bin\\exp.exe", "x"}},
        {"exp 'sys/pw@db AS SYSDBA' FULL=Y", {"exp", "'sys/pw@db AS SYSDBA'", "FULL=Y"}},
        {"exp '\"scott\"/pw@db'", {"exp", "'\"scott\"/pw@db'"}},
        {"exp \\\"scott\\\"/pw", {"exp", "\"scott\"/pw"}},
        {"exp PARFILE=\"C:\\temp dir\\EXP.PRM\"", {"exp", "PARFILE=C:\\temp dir\\EXP.PRM"}},
        {"tool \"\" end", {"tool", "", "end"}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitToolCommandLine(QString::fromUtf8(c.line)), c.args) << c.line;
}

TEST(ToolCommandLine, MaskConnectString_HidesOnlyThePassword) {
    EXPECT_EQ(MaskConnectString(QStringLiteral("scott/tiger@orcl")), QStringLiteral("scott/********@orcl"));
    EXPECT_EQ(MaskConnectString(QStringLiteral("'sys/pw@db AS SYSDBA'")),
              QStringLiteral("'sys/********@db AS SYSDBA'"));
    EXPECT_EQ(MaskConnectString(QStringLiteral("\"a/b\"/secret")), QStringLiteral("\"a/b\"/********"));
    EXPECT_EQ(MaskConnectString(QStringLiteral("'scott/tiger'")), QStringLiteral("'scott/********'"));
    EXPECT_EQ(MaskConnectString(QStringLiteral("/@orcl")), QStringLiteral("/@orcl"));
    EXPECT_EQ(MaskConnectString(QStringLiteral("/ AS SYSDBA")), QStringLiteral("/ AS SYSDBA"));
    // A password holding "@", quoted as the tools need it or not.
    EXPECT_EQ(MaskConnectString(QStringLiteral("scott/\"p@ss\"@orcl")),
              QStringLiteral("scott/\"********\"@orcl"));
    EXPECT_EQ(MaskConnectString(QStringLiteral("scott/p@ss@orcl")), QStringLiteral("scott/********@orcl"));
}

TEST_F(ToolRunnerTest, GetConnectString_AddsModeUnlessNormalAndQuotesUserWithLowerNames) {
    qzo::db::Connection conn;
    conn.Params().SetValue(QStringLiteral("User_Name"), QStringLiteral("SCOTT"));
    conn.Params().SetValue(QStringLiteral("Password"), QStringLiteral("tiger"));
    conn.Params().SetValue(QStringLiteral("Database"), QStringLiteral("ORCL"));
    conn.Params().SetValue(QStringLiteral("AuthMode"), QStringLiteral("SysDBA"));
    G_Option.UseLowerName = false;
    EXPECT_EQ(GetConnectString(conn), QStringLiteral("SCOTT/tiger@ORCL AS SYSDBA"));
    conn.Params().SetValue(QStringLiteral("AuthMode"), QStringLiteral("Normal"));
    EXPECT_EQ(GetConnectString(conn), QStringLiteral("SCOTT/tiger@ORCL"));
    conn.Params().SetValue(QStringLiteral("User_Name"), QStringLiteral("scott"));
    G_Option.UseLowerName = true;
    EXPECT_EQ(GetConnectString(conn), QStringLiteral("\"scott\"/tiger@ORCL"));
    // The tools would cut a password at "@" or a blank.
    conn.Params().SetValue(QStringLiteral("Password"), QStringLiteral("p@ss word"));
    EXPECT_EQ(GetConnectString(conn), QStringLiteral("\"scott\"/\"p@ss word\"@ORCL"));
    EXPECT_EQ(MaskConnectString(GetConnectString(conn)), QStringLiteral("\"scott\"/\"********\"@ORCL"));
}

TEST_F(ToolRunnerTest, GetShortPath_ExistingFolderGetsSlashMissingOneIsEmpty) {
    EXPECT_EQ(GetShortPath(m_home.filePath(QStringLiteral("bin"))), m_home.filePath(QStringLiteral("bin/")));
    EXPECT_EQ(GetShortPath(m_home.filePath(QStringLiteral("bin/"))), m_home.filePath(QStringLiteral("bin/")));
    EXPECT_EQ(GetShortPath(m_home.filePath(QStringLiteral("no such folder"))), QString());
}

TEST_F(ToolRunnerTest, FileEncoding_FollowsTheOptionAndStrToUTF8RoundTripsThroughIt) {
    const struct {
        int option;
        TextEncoding encoding;
    } cases[] = {{0, TextEncoding::Ansi},    {1, TextEncoding::Utf7},    {2, TextEncoding::Utf8},
                 {3, TextEncoding::Utf16LE}, {4, TextEncoding::Utf16BE}, {7, TextEncoding::Ansi}};
    for (const auto& c : cases) {
        G_Option.Encoding = c.option;
        EXPECT_EQ(GetFileEncoding(), c.encoding) << c.option;
    }
    const QString text = QStringLiteral("表示 ①한");
    G_Option.Encoding = 2;
    EXPECT_EQ(StrToUTF8(text), text);
    G_Option.Encoding = 0;
    EXPECT_EQ(StrToUTF8(text), QStringLiteral("表示 ①?"));
    G_Option.Encoding = 3;
    EXPECT_EQ(StrToUTF8(text), QStringLiteral("表示 ①?"));
}

TEST_F(ToolRunnerTest, WhereHistory_KeepsTwentyInOrderAndDropsKeysBeyondTheList) {
    QStringList many;
    for (int i = 0; i < 25; ++i)
        many << QStringLiteral("ID = %1").arg(i);
    ASSERT_TRUE(SaveWhereHistory(QStringLiteral("SCOTT"), QStringLiteral("EMP"), many));
    const QString file = WhereHistoryFileName(QStringLiteral("SCOTT"), QStringLiteral("EMP"));
    EXPECT_EQ(file, m_home.filePath(QStringLiteral("history/SCOTT.EMP.ini")));
    QStringList loaded{QStringLiteral("stale entry")};
    LoadWhereHistory(QStringLiteral("SCOTT"), QStringLiteral("EMP"), loaded);
    EXPECT_EQ(loaded, many.mid(0, 20));
    EXPECT_TRUE(readAll(file).contains(QLatin1String("19=ID = 19\r\n")));
    EXPECT_FALSE(readAll(file).contains(QLatin1String("20=")));

    // A shorter list does not bring the older conditions back.
    const QStringList three{QStringLiteral("名前 = '値'"), QStringLiteral("A=1\nAND B=2"),
                            QStringLiteral("C IS NULL")};
    ASSERT_TRUE(SaveWhereHistory(QStringLiteral("SCOTT"), QStringLiteral("EMP"), three));
    LoadWhereHistory(QStringLiteral("SCOTT"), QStringLiteral("EMP"), loaded);
    EXPECT_EQ(loaded, (QStringList{QStringLiteral("名前 = '値'"), QStringLiteral("A=1 AND B=2"),
                                   QStringLiteral("C IS NULL")}));
}

TEST_F(ToolRunnerTest, WhereHistory_SkipsEmptyValuesAndKeepsOtherSections) {
    const QString file = WhereHistoryFileName(QStringLiteral("%"), QStringLiteral("%"));
    QDir().mkpath(QFileInfo(file).path());
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[OTHER]\r\nX=1\r\n[where]\r\n02=c\r\n00=a\r\n01=\r\n25=ignored\r\n");
    }
    QStringList loaded;
    LoadWhereHistory(QStringLiteral("%"), QStringLiteral("%"), loaded);
    EXPECT_EQ(loaded, (QStringList{QStringLiteral("a"), QStringLiteral("c")}));

    ASSERT_TRUE(SaveWhereHistory(QStringLiteral("%"), QStringLiteral("%"), {QStringLiteral("z")}));
    EXPECT_EQ(readAll(file), QStringLiteral("[OTHER]\r\nX=1\r\n[where]\r\n00=z\r\n"));
}

TEST_F(ToolRunnerTest, WhereHistory_EmptyNameLoadsNothingAndTouchesNoFile) {
    QStringList loaded{QStringLiteral("old")};
    LoadWhereHistory(QStringLiteral("SCOTT"), QString(), loaded);
    EXPECT_TRUE(loaded.isEmpty());
    EXPECT_FALSE(QDir(m_home.filePath(QStringLiteral("history"))).exists());
}

namespace {

// A tool that reads what it is given as its NLS_LANG says: it records the private
// parameter file as it understood it (converted from its character set; a file
// it cannot decode is recorded as such) and echoes the file's bytes as its own
// output, in that same character set.
const char* kCharsetTool = R"SH(#!/bin/sh
case "${NLS_LANG##*.}" in
  AL32UTF8|UTF8) enc=UTF-8 ;;
  JA16SJIS|JA16SJISTILDE) enc=CP932 ;;
  *) enc=US-ASCII ;;
esac
printf '%s' "${NLS_LANG-<unset>}" > "$0.nls"
for a in "$@"; do
  case "$a" in
    PARFILE=*) f="${a#*=}"
      iconv -f "$enc" -t UTF-8 "$f" > "$0.understood" 2>/dev/null || printf '<undecodable>' > "$0.understood"
      cat "$f" ;;
  esac
done
)SH";

}  // namespace

TEST_F(ToolRunnerTest, RunConsoleTool_LogonFileAndOutputAreInTheCharacterSetOfTheChildsNlsLang) {
    QFile f(bin(QStringLiteral("expdp")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(kCharsetTool);
    f.close();
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QByteArray savedEnv = qgetenv("NLS_LANG");
    const bool hadEnv = qEnvironmentVariableIsSet("NLS_LANG");
    qunsetenv("NLS_LANG");
    G_Option.NLS_LANG.clear();

    // clang-format off
    struct Case { QString field; QString option; QString logon; QString childNls; QString refused; };
    const Case cases[] = {
        {QStringLiteral("JAPANESE_JAPAN.AL32UTF8"), {}, QStringLiteral("社員/秘密𠮷@ORCL"),
         QStringLiteral("JAPANESE_JAPAN.AL32UTF8"), {}},
        {QStringLiteral("JAPANESE_JAPAN.JA16SJIS"), {}, QStringLiteral("社員/秘密@ORCL"),
         QStringLiteral("JAPANESE_JAPAN.JA16SJIS"), {}},
        // The option stands in for a blank field.
        {{}, QStringLiteral("JAPANESE_JAPAN.JA16SJIS"), QStringLiteral("社員/秘密@ORCL"),
         QStringLiteral("JAPANESE_JAPAN.JA16SJIS"), {}},
        // Nobody chose one: the program's own choice, which holds every character.
        {{}, {}, QStringLiteral("社員/秘密𠮷@ORCL"), qzo::platform::nlsLangForLocale(QLocale::system()), {}},
        // A character the tool's set lacks never reaches it as "?"; a password's
        // characters are not shown.
        {QStringLiteral("JAPANESE_JAPAN.JA16SJIS"), {}, QStringLiteral("社員/秘密𠮷@ORCL"), {},
         QStringLiteral("パスワードに NLS_LANG の文字セット JA16SJIS で表せない文字があります。")},
        {QStringLiteral("JAPANESE_JAPAN.JA16SJIS"), {}, QStringLiteral("𠮷田/pw@ORCL"), {},
         QStringLiteral("ログオン情報に NLS_LANG の文字セット JA16SJIS で表せない文字があります: 𠮷")},
    };
    // clang-format on
    for (const Case& c : cases) {
        G_Option.NLS_LANG = c.option;
        m_lines.clear();
        QFile::remove(bin(QStringLiteral("expdp.understood")));
        QFile::remove(bin(QStringLiteral("expdp.nls")));
        const QString logon = QLatin1Char('\'') + c.logon + QLatin1Char('\'');
        const ConsoleToolResult r = RunConsoleToolEx(QStringLiteral("expdp ") + logon, m_sink, c.field,
                                                     ConsoleToolKind::ParameterFile);
        const std::string name =
            (c.field + QLatin1Char('|') + c.option + QLatin1Char('|') + c.logon).toStdString();
        if (!c.refused.isEmpty()) {
            EXPECT_FALSE(r.started) << name;
            EXPECT_EQ(r.error, c.refused) << name;
            EXPECT_FALSE(QFile::exists(bin(QStringLiteral("expdp.nls")))) << name << ": the tool ran";
            continue;
        }
        ASSERT_TRUE(r.finished) << name << ": " << r.error.toStdString();
        EXPECT_EQ(readAll(bin(QStringLiteral("expdp.nls"))), c.childNls) << name;
        // What the tool understood is what the program meant...
        EXPECT_EQ(readAll(bin(QStringLiteral("expdp.understood"))),
                  QStringLiteral("userid=") + logon + QLatin1Char('\n'))
            << name;
        // ...and what it says back reads as it meant it, the password masked.
        const QString password = c.logon.section(QLatin1Char('/'), 1).section(QLatin1Char('@'), 0, 0);
        EXPECT_EQ(m_lines, QStringList{QStringLiteral("userid=") +
                                       QString(logon).replace(password, QStringLiteral("********"))})
            << name;
    }
    hadEnv ? qputenv("NLS_LANG", savedEnv) : qunsetenv("NLS_LANG");
}

TEST_F(ToolRunnerTest, RunConsoleTool_TheCallersToolKindDecidesWhereTheLogonGoesWhateverTheFileIsCalled) {
    for (const char* name : {"expdp.sh", "expdp-19", "expdp_wrapper", "sqlldr19c"}) {
        const QString tool = QString::fromLatin1(name);
        installTool(tool);
        ASSERT_TRUE(RunConsoleTool(bin(tool) + QStringLiteral(" 'HR/Secret#1@ORCL' FULL=Y"), m_sink,
                                   QString(), ConsoleToolKind::ParameterFile))
            << name;
        const QStringList args = recordedArgs(tool);
        for (const QString& arg : args)
            EXPECT_FALSE(arg.contains(QLatin1String("Secret#1"))) << name << ": " << arg.toStdString();
        ASSERT_EQ(args.size(), 2) << name;
        EXPECT_EQ(args[0], QStringLiteral("FULL=Y"));
        EXPECT_EQ(readAll(bin(tool + QStringLiteral(".parfile"))),
                  QStringLiteral("userid='HR/Secret#1@ORCL'\n"))
            << name;
    }
    // SQL*Plus under another name still connects in its private start script.
    installTool(QStringLiteral("sqlplus19"));
    ASSERT_TRUE(RunConsoleTool(bin(QStringLiteral("sqlplus19")) + QStringLiteral(" -S hr/Secret#1@ORCL"),
                               m_sink, QString(), ConsoleToolKind::SqlPlus));
    EXPECT_EQ(recordedArgs(QStringLiteral("sqlplus19")).mid(1, 1), QStringList{QStringLiteral("/NOLOG")});
}

TEST(ToolNlsLang, FieldThenOptionThenEnvironmentThenTheLocalesLanguageWithUnicode) {
    using qzo::platform::childNlsLang;
    using qzo::platform::nlsLangForLocale;
    // clang-format off
    struct Case { const char* field; const char* option; const char* env; QString child; };
    const Case cases[] = {
        {" JAPANESE_JAPAN.JA16SJIS ", "AMERICAN_AMERICA.WE8MSWIN1252", "X.UTF8", QStringLiteral("JAPANESE_JAPAN.JA16SJIS")},
        {"", "AMERICAN_AMERICA.WE8MSWIN1252", "X.UTF8", QStringLiteral("AMERICAN_AMERICA.WE8MSWIN1252")},
        {"  ", "", "GERMAN_GERMANY.UTF8", QStringLiteral("GERMAN_GERMANY.UTF8")},
        // A value without a character set would leave the tool in US7ASCII.
        {"JAPANESE_JAPAN", "", "", QStringLiteral("JAPANESE_JAPAN.AL32UTF8")},
        {"", "", "", nlsLangForLocale(QLocale::system())},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(childNlsLang(QString::fromLatin1(c.field), QString::fromLatin1(c.option),
                               QString::fromLatin1(c.env)),
                  c.child)
            << c.field << "|" << c.option << "|" << c.env;

    EXPECT_EQ(nlsLangForLocale(QLocale(QStringLiteral("ja_JP"))), QStringLiteral("JAPANESE_JAPAN.AL32UTF8"));
    EXPECT_EQ(nlsLangForLocale(QLocale(QStringLiteral("en_US"))),
              QStringLiteral("AMERICAN_AMERICA.AL32UTF8"));
    EXPECT_EQ(nlsLangForLocale(QLocale(QStringLiteral("en_GB"))),
              QStringLiteral("ENGLISH_UNITED KINGDOM.AL32UTF8"));
    EXPECT_EQ(nlsLangForLocale(QLocale::c()), QStringLiteral("AMERICAN_AMERICA.AL32UTF8"));
    EXPECT_EQ(nlsLangForLocale(QLocale(QStringLiteral("zh_TW"))),
              QStringLiteral("TRADITIONAL CHINESE_TAIWAN.AL32UTF8"));
}

// Why a tool did not start goes into the window's box: it reads in the
// interface's language, as the box's own text does.
TEST_F(ToolRunnerTest, WhyAToolDidNotStartReadsInTheInterfacesLanguage) {
    QTemporaryDir data;
    ASSERT_TRUE(QFile::link(m_home.path(), data.filePath(QStringLiteral("private"))));  // not followed
    const qzo::test::EnvironmentVariable dataDir("QZO_DATA_DIR", data.path().toLocal8Bit());
    const QString missing = m_home.filePath(QStringLiteral("missing.par"));
    const struct {
        QString commandLine;
        const char* japanese;
        const char* english;
    } cases[] = {
        {QStringLiteral("   "), "実行するプログラムが指定されていません。", "No program to run is given."},
        {QStringLiteral("exp USERID=scott/tiger@orcl"), "非公開の作業フォルダを作成できませんでした。",
         "The private work folder could not be created."},
        {QStringLiteral("exp USERID=scott/tiger@orcl PARFILE=") + missing,
         "パラメータファイル %1 を読み込めませんでした: ", "The parameter file %1 could not be read: "},
    };
    for (const bool english : {false, true}) {
        std::optional<qzo::test::EnglishInterface> interface;
        if (english)
            interface.emplace();
        for (const auto& c : cases) {
            const ConsoleToolResult result =
                StartConsoleTool(c.commandLine, QString(), ConsoleToolKind::ParameterFile);
            EXPECT_FALSE(result.started);
            const QString expected = QString::fromUtf8(english ? c.english : c.japanese).arg(missing);
            EXPECT_TRUE(result.error.startsWith(expected))
                << result.error.toStdString() << " for " << c.commandLine.toStdString();
            EXPECT_FALSE(result.error.contains(QLatin1String("tiger")));
        }
    }
}
