// The trace window: its sort entries, checks and TKPROF command line, and the
// window on the scripted server running a fake TKPROF that records its arguments.

#include "admin_fixture.h"

#include "admin/session_sql.h"
#include "admin/session_window.h"
#include "admin/trace_sql.h"
#include "admin/trace_window.h"
#include "app/server_text.h"
#include "app/tool_runner.h"
#include "connection/object_tools_sql.h"
#include "controls/input_controls.h"
#include "controls/memo.h"
#include "platform/oracle_charset.h"
#include "platform/text_file.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QListWidget>
#include <QPointer>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <csignal>
#include <optional>
#include <sys/resource.h>

using namespace qzo::connection;

using namespace qzo::app;
using namespace qzo::controls;

using namespace qzo::admin;
using namespace qzo::admin::test;
using qzo::db::FieldType;
namespace mb = qzo::platform::mb;

namespace {

QString entryOf(const QString& code) {
    for (const QString& e : TraceSortEntries())
        if (TraceSortCode(e) == code)
            return e;
    return QString();
}

QByteArray readBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Records its arguments; writes a report with NUL bytes into its second
// argument unless told to fail, which it says on standard error. It writes
// whatever file size limit the test set for its own process.
const char* kFakeTkprof = R"SH(#!/bin/sh
ulimit -f unlimited 2>/dev/null
: > "$0.args"
for a in "$@"; do printf '%s\n' "$a" >> "$0.args"; done
[ -e "$0.silent" ] && { echo "could not open trace file" >&2; exit 1; }
printf 'TKPROF: Release 19\000\000report\n' > "$2"
exit 0
)SH";

// Says its explain argument back on standard error, as a tool refusing that
// logon may, and writes no report.
const char* kTalkingTool = R"SH(#!/bin/sh
for a in "$@"; do case "$a" in explain=*) echo "argument: $a" >&2;; esac; done
exit 1
)SH";

// How the server's files are read when it does not say its character set, and
// when it does (the ANSI code page standing behind it).
qzo::app::ServerTextEncoding fallback(qzo::platform::TextEncoding encoding) {
    qzo::app::ServerTextEncoding e;
    e.fallback = encoding;
    return e;
}
qzo::app::ServerTextEncoding database(const char* charset) {
    qzo::app::ServerTextEncoding e = fallback(qzo::platform::TextEncoding::Ansi);
    e.database = qzo::platform::oracleCharset(QString::fromLatin1(charset));
    return e;
}

// While it lives, this process writes no byte into a file (children may lift
// it for themselves): a rewrite then fails as on a full disk.
class NoFileBytes {
public:
    NoFileBytes() {
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);  // write() then fails with EFBIG
        rlimit none = m_saved;
        none.rlim_cur = 0;
        ::setrlimit(RLIMIT_FSIZE, &none);
    }
    ~NoFileBytes() {
        ::setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_saved{};
    void (*m_handler)(int) = nullptr;
};

}  // namespace

TEST(TraceSql, SortEntriesPutTheirCodeAtAnsiBytes41To46) {
    ASSERT_EQ(TraceSortEntries().size(), 23);
    for (const QString& e : TraceSortEntries()) {
        const QByteArray bytes = qzo::platform::encodeText(e, qzo::platform::TextEncoding::Ansi).bytes;
        EXPECT_EQ(bytes.size(), 46) << e.toStdString();
        EXPECT_EQ(bytes.mid(40).trimmed(), TraceSortCode(e).toLatin1()) << e.toStdString();
        EXPECT_EQ(bytes.at(39), ' ') << e.toStdString();
    }
    EXPECT_EQ(TraceSortCode(entryOf(QStringLiteral("PRSCU"))), QStringLiteral("PRSCU"));
    EXPECT_TRUE(entryOf(QStringLiteral("PRSCU")).startsWith(QStringLiteral("解析処理 current 読込数 ")));
    EXPECT_TRUE(entryOf(QStringLiteral("PRSCU")).endsWith(QStringLiteral("PRSCU ")));
    // The sorted list keeps the kinds in their design order: parse, execute, fetch, user.
    EXPECT_TRUE(TraceSortLess(entryOf(QStringLiteral("PRSCU")), entryOf(QStringLiteral("EXECNT"))));
    EXPECT_TRUE(TraceSortLess(entryOf(QStringLiteral("FCHROW")), entryOf(QStringLiteral("USERID"))));
}

TEST(TraceSql, CommandLineReachesTheToolAsItsArguments) {
    TTkprofRun base;
    base.tool = QStringLiteral("/u01/app/oracle/bin/tkprof");
    base.traceFile = QStringLiteral("/trace dir/orcl_ora_1.trc");
    base.outputFile = QStringLiteral("/tmp/orcl_ora_1.prf");
    struct Case {
        const char* name;
        std::function<void(TTkprofRun&)> set;
        QStringList tail;  // after the three paths
    };
    const Case cases[] = {
        {"defaults",
         [](TTkprofRun& r) { r.explain = true, r.explainLogon = QStringLiteral("SCOTT/tiger@ORCL"); },
         {QStringLiteral("explain=SCOTT/tiger@ORCL"), QStringLiteral("Aggregate=yes"),
          QStringLiteral("sys=no")}},
        {"a blank in the password stays inside the one unquoted argument",
         [](TTkprofRun& r) { r.explain = true, r.explainLogon = QStringLiteral("SCOTT/p w@ORCL"); },
         {QStringLiteral("explain=SCOTT/p w@ORCL"), QStringLiteral("Aggregate=yes"),
          QStringLiteral("sys=no")}},
        {"no plan, print and sort",
         [](TTkprofRun& r) {
             r.planTable = QStringLiteral("SCOTT.PLAN_TABLE");  // only with the plan
             r.print = QStringLiteral("10");
             r.aggregate = false;
             r.sys = true;
             r.sortEntries = {entryOf(QStringLiteral("PRSCU")), entryOf(QStringLiteral("EXECNT"))};
         },
         {QStringLiteral("print=10"), QStringLiteral("Aggregate=no"), QStringLiteral("sys=yes"),
          QStringLiteral("sort=PRSCU,EXECNT")}},
        {"own user, quoted table, print 0",
         [](TTkprofRun& r) {
             r.explain = true;
             r.explainLogon = TkprofExplainLogon(QStringLiteral(" plan "), QStringLiteral("it's "),
                                                 QStringLiteral("ORCL"), QStringLiteral("unused"));
             r.planTable = QStringLiteral("\"scott\".\"Plan\"");
             r.print = QStringLiteral("0");
         },
         {QStringLiteral("explain=plan/it's@ORCL"), QStringLiteral("table=\"scott\".\"Plan\""),
          QStringLiteral("Aggregate=yes"), QStringLiteral("sys=no")}},
    };
    for (const Case& c : cases) {
        TTkprofRun run = base;
        c.set(run);
        const QStringList expected = QStringList{base.tool, base.traceFile, base.outputFile} + c.tail;
        EXPECT_EQ(SplitToolCommandLine(TkprofCommandLine(run)), expected) << c.name;
    }
    TTkprofRun run = base;
    run.sortEntries = {entryOf(QStringLiteral("PRSCU")), entryOf(QStringLiteral("EXECNT"))};
    EXPECT_EQ(
        TkprofCommandLine(run),
        QStringLiteral("\"/u01/app/oracle/bin/tkprof\" \"/trace dir/orcl_ora_1.trc\" \"/tmp/orcl_ora_1.prf\" "
                       "Aggregate=yes sys=no sort=PRSCU,EXECNT"));
    EXPECT_EQ(TkprofExplainLogon(QString(), QStringLiteral("x"), QStringLiteral("ORCL"),
                                 QStringLiteral("SCOTT/tiger@ORCL AS SYSDBA")),
              QStringLiteral("SCOTT/tiger@ORCL AS SYSDBA"));
    EXPECT_EQ(TkprofOutputFile(QStringLiteral("/tmp/"), QStringLiteral("/t/orcl_ora_1.trc")),
              QStringLiteral("/tmp/orcl_ora_1.prf"));
}

TEST(TraceSql, ChecksStopAtTheFirstFailureInTheirOrder) {
    TTraceCheckInput ok{QStringLiteral("a.trc"),  true, true, true, QStringLiteral("u"), QStringLiteral("p"),
                        QStringLiteral("tkprof"), true};
    EXPECT_EQ(CheckTkprofRun(ok), TTraceCheck::None);
    struct Case {
        std::function<void(TTraceCheckInput&)> set;
        TTraceCheck expected;
    };
    const Case cases[] = {
        {[](TTraceCheckInput& i) { i.traceFile.clear(), i.traceFileExists = false, i.tool.clear(); },
         TTraceCheck::NoTraceFile},
        {[](TTraceCheckInput& i) { i.traceFileExists = false, i.userId.clear(); },
         TTraceCheck::TraceFileMissing},
        {[](TTraceCheckInput& i) { i.userId.clear(), i.password.clear(); }, TTraceCheck::NoPlanUser},
        {[](TTraceCheckInput& i) { i.password.clear(), i.tool.clear(); }, TTraceCheck::NoPlanPassword},
        {[](TTraceCheckInput& i) { i.selectUser = false, i.password.clear(), i.tool.clear(); },
         TTraceCheck::NoTool},
        {[](TTraceCheckInput& i) { i.explain = false, i.userId.clear(), i.toolExists = false; },
         TTraceCheck::ToolMissing},
    };
    for (const Case& c : cases) {
        TTraceCheckInput in = ok;
        c.set(in);
        EXPECT_EQ(CheckTkprofRun(in), c.expected) << TraceCheckMessage(c.expected).toStdString();
    }
    EXPECT_EQ(
        TraceCheckMessage(TTraceCheck::TraceFileMissing),
        QStringLiteral("指定したトレースファイルが見つかりません。\r\nトレースファイル名を入力して下さい。"));
}

TEST(TraceSql, TraceFolderOfADatabaseReplacedAppendedOrRemoved) {
    const QStringList lines = {QStringLiteral("DEV=/d/"), QStringLiteral("orcl=/old/")};
    EXPECT_EQ(WithTraceFolder(lines, QStringLiteral("ORCL"), QStringLiteral("/new/")),
              (QStringList{QStringLiteral("DEV=/d/"), QStringLiteral("ORCL=/new/")}));
    EXPECT_EQ(WithTraceFolder(lines, QStringLiteral("PROD"), QStringLiteral("/p/")),
              lines + QStringList{"PROD=/p/"});
    EXPECT_EQ(WithTraceFolder(lines, QStringLiteral("Orcl"), QString()),
              QStringList{QStringLiteral("DEV=/d/")});
}

TEST(TraceSql, ReportNulBytesBecomeBlanksInTheFileToo) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.prf"));
    writeBytes(path, QByteArray("a\0b\0\0c", 6));
    const TCleanReport report = ReadCleanReport(path);
    ASSERT_TRUE(report.ok);
    EXPECT_EQ(report.bytes, QByteArray("a b  c"));
    EXPECT_EQ(readBytes(path), QByteArray("a b  c"));
    EXPECT_FALSE(ReadCleanReport(dir.filePath(QStringLiteral("none.prf"))).ok);
}

TEST(TraceSql, ReportShownWhileItsFileIsRewrittenAndAFailedRewriteSaid) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.prf"));
    struct Case {
        const char* name;
        QByteArray file;
        bool diskFull;
        QByteArray wantFile;
    };
    const Case cases[] = {
        {"NUL bytes to the last", QByteArray("\0a\0\0b\0", 6), false, " a  b "},
        {"NUL bytes among high bytes, in whole words and after them",
         QByteArray("x\0\x80\xff\0\x01\0\x7f"
                    "12345678"
                    "\0\0\0\0\0\0\0\0"
                    "\xa0\0\0",
                    27),
         false,
         QByteArray("x \x80\xff \x01 \x7f"
                    "12345678"
                    "        "
                    "\xa0  ",
                    27)},
        {"nothing to clean: not rewritten", "a b\r\n", true, "a b\r\n"},
        {"the rewrite refused: the old file kept", QByteArray("a\0b", 3), true, QByteArray("a\0b", 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(path, c.file);
        QByteArray shown = "<not shown>";
        TCleanReport report;
        {
            std::optional<NoFileBytes> full;
            if (c.diskFull)
                full.emplace();
            report = ReadCleanReport(path, [&](const QByteArray& bytes) { shown = bytes; });
        }
        ASSERT_TRUE(report.ok);
        EXPECT_EQ(report.bytes, QByteArray(c.file).replace('\0', ' '));
        EXPECT_EQ(shown, report.bytes);
        EXPECT_EQ(readBytes(path), c.wantFile);
        if (c.wantFile.contains('\0'))
            EXPECT_TRUE(
                report.rewriteError.startsWith(QStringLiteral("ファイルを書き込めませんでした。\r\n") + path))
                << report.rewriteError.toStdString();
        else
            EXPECT_TRUE(report.rewriteError.isEmpty()) << report.rewriteError.toStdString();
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("a.prf")})
            << "no temporary left";
    }
    // Nothing readable: nothing shown.
    QByteArray shown;
    EXPECT_FALSE(ReadCleanReport(dir.filePath(QStringLiteral("none.prf")), [&](const QByteArray&) {
                     shown = "shown";
                 }).ok);
    EXPECT_TRUE(shown.isEmpty());
}

// The report's bytes go to the editor as they are only where they are valid
// UTF-8 that the report's character set reads as the same characters: any valid
// UTF-8 in a UTF-8 set, ASCII alone in a set that keeps it; the rest is decoded.
TEST(TraceSql, ReportIsTakenAsUtf8OnlyWhenValidAndReadSoByItsSet) {
    using qzo::platform::TextEncoding;
    const QByteArray ascii = "call count\r\n\t~+ADw-\x7f";
    const QByteArray utf8 = "SELECT '\xe7\xa4\xbe\xe5\x93\xa1' \xf0\x9f\x98\x80";
    const QByteArray sjis = "SELECT '\x8e\xd0\x88\xf5'";
    const qzo::app::ServerTextEncoding al32utf8 = database("AL32UTF8"), ja16sjis = database("JA16SJIS"),
                                       ansi = fallback(TextEncoding::Ansi),
                                       utf8Tool = fallback(TextEncoding::Utf8);
    struct Case {
        const char* name;
        QByteArray bytes;
        qzo::app::ServerTextEncoding encoding;
        bool want;
    };
    const Case cases[] = {
        // Pure ASCII: every set that keeps ASCII as itself.
        {"ASCII, ANSI code page", ascii, ansi, true},
        {"ASCII, UTF-8", ascii, utf8Tool, true},
        {"nothing", QByteArray(), ansi, true},
        {"ASCII, UTF-7 (stateful)", ascii, fallback(TextEncoding::Utf7), false},
        {"ASCII, UTF-16", ascii, fallback(TextEncoding::Utf16LE), false},
        {"ASCII, AL32UTF8", ascii, al32utf8, true},
        {"ASCII, JA16SJIS", ascii, ja16sjis, true},
        {"ASCII, WE8MSWIN1252", ascii, database("WE8MSWIN1252"), true},
        {"ASCII, AL16UTF16", ascii, database("AL16UTF16"), false},
        // Valid UTF-8: as it is in a UTF-8 set only.
        {"UTF-8, AL32UTF8", utf8, al32utf8, true},
        {"UTF-8, a UTF-8 tool", utf8, utf8Tool, true},
        {"UTF-8, JA16SJIS", utf8, ja16sjis, false},
        {"UTF-8, ANSI code page", utf8, ansi, false},
        {"UTF-8 after a byte-order mark", "\xef\xbb\xbf" + utf8, al32utf8, false},
        // Invalid UTF-8 is decoded, whatever the set says.
        {"cut off at the end", "\xe7\xa4", al32utf8, false},
        {"overlong slash", "\xc0\xaf", al32utf8, false},
        {"surrogate", "\xed\xa0\x80", al32utf8, false},
        {"above U+10FFFF", "\xf4\x90\x80\x80", al32utf8, false},
        {"stray continuation byte", "a\x80", al32utf8, false},
        // Shift_JIS bytes: never UTF-8.
        {"Shift_JIS, JA16SJIS", sjis, ja16sjis, false},
        {"Shift_JIS, ANSI code page", sjis, ansi, false},
        {"Shift_JIS, AL32UTF8", sjis, al32utf8, false},
        // A high byte where the eight-byte steps begin and end.
        {"a high byte in the first eight",
         "\xa0"
         "abcdefghijk",
         ansi, false},
        {"a high byte after the last eight", "abcdefgh\xa0", ansi, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReportIsUtf8Text(c.bytes, c.encoding), c.want) << c.name;
}

TEST(TraceReport, ShownAsTheDecodedTextWhicheverRouteItTakes) {
    using qzo::platform::TextEncoding;
    const qzo::app::ServerTextEncoding ansi = fallback(TextEncoding::Ansi), sjis = database("JA16SJIS"),
                                       utf7 = fallback(TextEncoding::Utf7);
    struct Case {
        const char* name;
        QByteArray bytes;
        qzo::app::ServerTextEncoding encoding;
        QString want;
    };
    const Case cases[] = {
        {"ASCII with CR LF", "TKPROF: Release 19\r\n\r\ncall   count\r\n", ansi,
         QStringLiteral("TKPROF: Release 19\r\n\r\ncall   count\r\n")},
        {"a Shift-JIS run", "SELECT '\x8e\xd0\x88\xf5' FROM DUAL\n", ansi,
         QStringLiteral("SELECT '社員' FROM DUAL\n")},
        {"a Shift-JIS run in the database's set", "'\x8e\xd0\x88\xf5'\r\n", sjis,
         QStringLiteral("'社員'\r\n")},
        {"valid UTF-8 wins over the database's set", "'\xe7\xa4\xbe\xe5\x93\xa1'\n", sjis,
         QStringLiteral("'社員'\n")},
        {"a UTF-8 byte-order mark",
         "\xef\xbb\xbf"
         "call\n",
         ansi, QStringLiteral("call\n")},
        {"ASCII of a stateful encoding", "+ZeVnLIqe-", utf7, QStringLiteral("日本語")},
    };
    QWidget window;
    auto* memo = new TqzMemo(&window);
    memo->SetReadOnly(true);
    window.resize(400, 300);
    window.show();
    memo->setText(QStringLiteral("an earlier report\r\n"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(qzo::app::DecodeServerFile(c.bytes, c.encoding), c.want)
            << "as the window decoded it before";
        ShowTraceReport(memo, c.bytes, c.encoding);
        EXPECT_EQ(memo->text(), c.want);
        EXPECT_TRUE(memo->isReadOnly());
        EXPECT_FALSE(memo->isUndoAvailable());
        EXPECT_EQ(memo->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS), 0);
    }
}

class TraceWindowTest : public AdminTest {
protected:
    void SetUp() override {
        AdminTest::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        m_savedTrc = G_TrcOption;
        G_TrcOption = TTrcOption();
        G_TrcOption.Aggregate = true;
        G_TrcOption.ExplainPlan = true;
        TfrmTrace::ForgetExplainAnswer();
        QDir(m_dir.path()).mkpath(QStringLiteral("oracle home/bin"));
        QDir(m_dir.path()).mkpath(QStringLiteral("temp dir"));
        QDir(m_dir.path()).mkpath(QStringLiteral("trace dir"));
        G_Option.OracleHome = m_dir.filePath(QStringLiteral("oracle home"));
        G_Option.TempDir = m_dir.filePath(QStringLiteral("temp dir"));
        QFile f(tool());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kFakeTkprof);
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        writeBytes(traceFile(), "PARSING IN CURSOR #1\n");
    }
    void TearDown() override {
        AdminTest::TearDown();
        G_TrcOption = m_savedTrc;
        TfrmTrace::ForgetExplainAnswer();
    }
    QString tool() const { return m_dir.filePath(QStringLiteral("oracle home/bin/tkprof")); }
    QString traceFile() const { return m_dir.filePath(QStringLiteral("trace dir/orcl ora 1.trc")); }
    QString report() const { return m_dir.filePath(QStringLiteral("temp dir/orcl ora 1.prf")); }
    QStringList toolArgs() const {
        const QByteArray bytes = readBytes(tool() + QStringLiteral(".args"));
        return bytes == "<missing>" ? QStringList()
                                    : QString::fromUtf8(bytes).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    TfrmTrace* openFile(TfrmObject* cw) { return TfrmTrace::ShowWindow(cw, traceFile()); }

    QTemporaryDir m_dir;
    TTrcOption m_savedTrc;
};

TEST_F(TraceWindowTest, OpensOnceWithTheOptionsAndTheEnablingRules) {
    G_TrcOption.Sort = entryOf(QStringLiteral("EXECNT")) + QStringLiteral("\r\nno such entry\r\n") +
                       entryOf(QStringLiteral("PRSCU"));
    G_TrcOption.TrcPgm = QStringLiteral("/nowhere/tkprof");
    TfrmObject* cw = open();
    TfrmTrace* w = openFile(cw);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("トレース - ") + traceFile());
    EXPECT_EQ(w->TaskCaption(), QStringLiteral("SCOTT @ ORCL"));
    EXPECT_EQ(w->pagTrace->currentWidget(), w->tabOption);
    EXPECT_EQ(w->txtLog->text(), QStringLiteral("PARSING IN CURSOR #1\n"));
    EXPECT_EQ(w->txtTracePgm->text(), tool()) << "found in the Oracle home";
    ASSERT_EQ(w->lstSelect->count(), 2);
    EXPECT_EQ(TraceSortCode(w->lstSelect->item(0)->text()), QStringLiteral("PRSCU")) << "kept sorted";
    EXPECT_EQ(w->lstAll->count(), 21);

    // TKPROF off: no report page, its settings off.
    EXPECT_FALSE(w->pagTrace->isTabVisible(w->pagTrace->indexOf(w->tabTKPROF)));
    EXPECT_FALSE(w->chkPlan->isEnabled());
    EXPECT_FALSE(w->txtPlanTable->isEnabled());
    w->chkTKPROF->click();
    EXPECT_TRUE(w->pagTrace->isTabVisible(w->pagTrace->indexOf(w->tabTKPROF)));
    EXPECT_TRUE(w->txtPlanTable->isEnabled());
    EXPECT_FALSE(w->txtUserID->isEnabled());
    w->rdoSelectUser->click();
    EXPECT_TRUE(w->txtPass->isEnabled());
    w->txtUserID->setText(QStringLiteral("PLAN"));
    w->rdoCurrentUser->click();
    EXPECT_TRUE(w->txtUserID->text().isEmpty()) << "the current user empties the boxes";
    w->chkPlan->click();
    EXPECT_FALSE(w->rdoSelectUser->isEnabled());

    // Moving entries: Enter in the list of all, Delete in the chosen list.
    w->lstAll->setCurrentRow(0);
    QTest::keyClick(w->lstAll, Qt::Key_Return);
    EXPECT_EQ(w->lstSelect->count(), 3);
    w->lstSelect->clearSelection();
    w->lstSelect->item(2)->setSelected(true);
    QTest::keyClick(w->lstSelect, Qt::Key_Delete);
    EXPECT_EQ(w->lstSelect->count(), 2);

    // A page change stores the settings and the trace folder of the database.
    w->pagTrace->setCurrentWidget(w->tabLog);
    EXPECT_TRUE(G_TrcOption.TKProf);
    EXPECT_FALSE(G_TrcOption.ExplainPlan);
    EXPECT_EQ(G_TrcOption.Path,
              QStringList{QStringLiteral("ORCL=") + m_dir.filePath(QStringLiteral("trace dir/"))});
    EXPECT_EQ(G_TrcOption.Sort.split(QStringLiteral("\r\n")).size(), 2);

    // A file chosen in the dialog is shown at once.
    const QString other = m_dir.filePath(QStringLiteral("other.trc"));
    writeBytes(other, "OTHER\n");
    {
        qzo::test::ScriptedResponder responder;
        responder.answerDialogOf<QFileDialog>([&](QFileDialog* d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("トレースファイルの選択"));
            EXPECT_EQ(d->directory().absolutePath(), m_dir.filePath(QStringLiteral("trace dir")));
            d->selectFile(other);
            return int(QDialog::Accepted);
        });
        w->btnTraceFile->click();
    }
    EXPECT_EQ(w->txtTraceFile->text(), other);
    EXPECT_EQ(w->txtLog->text(), QStringLiteral("OTHER\n"));

    EXPECT_THROW(openFile(cw), qzo::platform::EAbort);
    EXPECT_EQ(windowsOf(&TfrmTrace::staticMetaObject), 1);
}

TEST_F(TraceWindowTest, TheRawTraceIsReadInTheDatabaseCharacterSet) {
    const QString text = QStringLiteral("SELECT '社員𠮷' FROM DUAL\n");
    const QString sjisText = QStringLiteral("SELECT '社員' FROM DUAL\n");
    struct Case {
        const char* database;
        QByteArray file;
        QByteArray want;  // the shown text as UTF-8
    };
    const Case cases[] = {
        {"AL32UTF8", text.toUtf8(), "SELECT '\xe7\xa4\xbe\xe5\x93\xa1\xf0\xa0\xae\xb7' FROM DUAL\n"},
        {"JA16SJIS", qzo::platform::encodeText(sjisText, qzo::platform::TextEncoding::Ansi).bytes,
         "SELECT '\xe7\xa4\xbe\xe5\x93\xa1' FROM DUAL\n"},
        {"JA16SJIS", text.toUtf8(), "SELECT '\xe7\xa4\xbe\xe5\x93\xa1\xf0\xa0\xae\xb7' FROM DUAL\n"},
    };
    TfrmObject* cw = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.database);
        // A new session reads the character set afresh.
        cw->dbsMain()->Close();
        cw->dbsMain()->Open();
        server->on(qzo::app::DatabaseCharsetSql())
            .returns({{"VALUE", FieldType::Varchar2}}, {{QString::fromLatin1(c.database)}});
        writeBytes(traceFile(), c.file);
        QPointer<TfrmTrace> w = openFile(cw);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->txtLog->text().toUtf8(), c.want);
        delete w.data();
    }
}

TEST_F(TraceWindowTest, Tkprof_ArgumentsReportWithoutNulsAndTheLogonQuestionOnce) {
    G_TrcOption.TKProf = true;
    G_TrcOption.Print = QStringLiteral("5");
    TfrmObject* cw = open();
    TfrmTrace* w = openFile(cw);
    {
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDYES);
        w->pagTrace->setCurrentWidget(w->tabTKPROF);
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_TRUE(responder.messages()[0].text.contains(QStringLiteral("プロセス一覧")));
    }
    EXPECT_EQ(toolArgs(), (QStringList{traceFile(), report(), QStringLiteral("explain=SCOTT/tiger@ORCL"),
                                       QStringLiteral("print=5"), QStringLiteral("Aggregate=yes"),
                                       QStringLiteral("sys=no")}));
    EXPECT_EQ(w->txtTKPROF->text(), QStringLiteral("TKPROF: Release 19  report\n"));
    EXPECT_FALSE(readBytes(report()).contains('\0'));
    EXPECT_TRUE(w->txtTKPROF->isReadOnly());
    EXPECT_FALSE(w->txtTKPROF->isUndoAvailable());

    // The answer holds for the run: no question; No leaves the logon off.
    w->pagTrace->setCurrentWidget(w->tabOption);
    w->btnRollback->trigger();  // on the options page: stores only
    w->pagTrace->setCurrentWidget(w->tabTKPROF);
    EXPECT_TRUE(toolArgs().contains(QStringLiteral("explain=SCOTT/tiger@ORCL")));
    TfrmTrace::ForgetExplainAnswer();
    w->txtPlanTable->setText(QStringLiteral("SCOTT.PLAN_TABLE"));
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDNO);
    w->btnRollback->trigger();
    EXPECT_EQ(toolArgs(), (QStringList{traceFile(), report(), QStringLiteral("print=5"),
                                       QStringLiteral("Aggregate=yes"), QStringLiteral("sys=no")}));
}

TEST_F(TraceWindowTest, Tkprof_RefusedInputAndAStaleReportNeverShown) {
    G_TrcOption.TKProf = true;
    G_TrcOption.PlanUserID = QStringLiteral("PLAN");
    TfrmObject* cw = open();
    TfrmTrace* w = openFile(cw);
    {
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDOK);
        w->pagTrace->setCurrentWidget(w->tabTKPROF);
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages()[0].text, QStringLiteral("パスワードを入力して下さい。"));
        EXPECT_EQ(w->pagTrace->currentWidget(), w->tabOption);
        EXPECT_TRUE(toolArgs().isEmpty()) << "not started";
    }
    w->chkPlan->click();
    w->txtTracePgm->setText(m_dir.filePath(QStringLiteral("none")));
    {
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDOK);
        w->pagTrace->setCurrentWidget(w->tabTKPROF);
        EXPECT_EQ(responder.messages()[0].text,
                  QStringLiteral("使用ツールで指定されたパスが見つかりません。"));
    }

    // A run that writes nothing: the report of an earlier run is gone, never shown.
    w->txtTracePgm->setText(tool());
    writeBytes(report(), "OLD REPORT");
    writeBytes(tool() + QStringLiteral(".silent"), "");
    w->pagTrace->setCurrentWidget(w->tabOption);
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    w->pagTrace->setCurrentWidget(w->tabTKPROF);
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_TRUE(responder.messages()[0].text.startsWith(
        QStringLiteral("TKPROF の出力ファイルが作成されませんでした。")));
    EXPECT_TRUE(responder.messages()[0].text.contains(QStringLiteral("could not open trace file")))
        << "what the tool said";
    EXPECT_FALSE(QFile::exists(report()));
    EXPECT_TRUE(w->txtTKPROF->text().isEmpty());
    EXPECT_EQ(toolArgs().size(), 4) << "no explain, Aggregate and sys";
}

// The explain logon stays on the tool's command line only: whatever the tool
// the user chose is called, what it says back and the window shows has the
// password masked.
TEST_F(TraceWindowTest, Tkprof_WhatTheToolSaysBackHasThePasswordMaskedWhateverItsName) {
    G_TrcOption.TKProf = true;
    for (const char* name : {"tkprof", "tkprof.sh", "format-trace"}) {
        SCOPED_TRACE(name);
        const QString tool = m_dir.filePath(QString::fromLatin1(name));
        writeBytes(tool, kTalkingTool);
        QFile(tool).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        TfrmTrace* w = openFile(open());
        w->txtTracePgm->setText(tool);
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDYES).answer(mb::IDOK);  // the logon on the command line; the failed run
        w->pagTrace->setCurrentWidget(w->tabTKPROF);
        ASSERT_EQ(responder.messages().size(), 2);
        const QString said = responder.messages()[1].text;
        EXPECT_TRUE(said.contains(QStringLiteral("argument: explain=SCOTT/********@ORCL")))
            << said.toStdString();
        EXPECT_FALSE(said.contains(QStringLiteral("tiger"))) << said.toStdString();
        TfrmTrace::ForgetExplainAnswer();
        delete w->parentWidget();
    }
}

TEST_F(TraceWindowTest, SessionMonitorOpensTheTraceOfTheSelectedSession) {
    G_TrcOption.Path = {QStringLiteral("ORCL=") + m_dir.filePath(QStringLiteral("trace dir/"))};
    server->on(qzo::connection::kSqlTraceDBName).returns({{"VALUE", FieldType::Varchar2}}, {{"orcl"}});
    server->on(qzo::connection::kSqlTraceProcess).returns({{"SPID", FieldType::Varchar2}}, {{"77"}});
    writeBytes(m_dir.filePath(QStringLiteral("trace dir/orcl_ora_77.trc")), "TRACE 77\n");
    const std::vector<qzo::db::ColumnInfo> columns = {
        {"SID", FieldType::Number},        {"STATUS", FieldType::Varchar2},
        {"USERNAME", FieldType::Varchar2}, {"SCHEMANAME", FieldType::Varchar2},
        {"OSUSER", FieldType::Varchar2},   {"MACHINE", FieldType::Varchar2},
        {"PROGRAM", FieldType::Varchar2},  {"SERIAL#", FieldType::Number},
        {"COMMAND", FieldType::Number}};
    server->on(SessionListQuery(true, false))
        .returns(columns, {{23, "INACTIVE", "SCOTT", "SCOTT", "alice", "host1", "sqlplus", 4711, 3}});
    TfrmSession* sessions = TfrmAdminBase::Open<TfrmSession>(open());
    EXPECT_FALSE(sessions->actTraceView->isEnabled());
    sessions->lstSession->setCurrentItem(sessions->lstSession->Items(0));
    ASSERT_TRUE(sessions->actTraceView->isEnabled());
    sessions->actTraceView->trigger();
    ASSERT_EQ(windowsOf(&TfrmTrace::staticMetaObject), 1);
    TfrmTrace* w = nullptr;
    for (QMdiSubWindow* child : host->area.subWindowList())
        if (auto* t = qobject_cast<TfrmTrace*>(child->widget()))
            w = t;
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("トレース - 23.4711 @ ORCL"));
    EXPECT_EQ(w->txtTraceFile->text(), m_dir.filePath(QStringLiteral("trace dir/orcl_ora_77.trc")));
    EXPECT_EQ(w->txtLog->text(), QStringLiteral("TRACE 77\n"));
    EXPECT_EQ(server->lastStatement(QStringLiteral("V$PROCESS"))->bind(QStringLiteral("SERIAL")),
              qzo::db::Value(QStringLiteral("4711")));
    sessions->actTraceView->trigger();  // brought up, not made again
    EXPECT_EQ(windowsOf(&TfrmTrace::staticMetaObject), 1);
}

TEST_F(TraceWindowTest, Tkprof_AReportThatCannotBeRewrittenIsShownCleanAndTheFailureSaid) {
    G_TrcOption.TKProf = true;
    G_TrcOption.ExplainPlan = false;
    TfrmObject* cw = open();
    TfrmTrace* w = openFile(cw);
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    {
        NoFileBytes full;
        w->pagTrace->setCurrentWidget(w->tabTKPROF);
    }
    EXPECT_EQ(w->txtTKPROF->text(), QStringLiteral("TKPROF: Release 19  report\n"));
    EXPECT_EQ(readBytes(report()), QByteArray("TKPROF: Release 19\0\0report\n", 27)) << "the old file kept";
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_TRUE(responder.messages()[0].text.startsWith(
        QStringLiteral("ファイルを書き込めませんでした。\r\n") + report()))
        << responder.messages()[0].text.toStdString();
    EXPECT_EQ(responder.messages()[0].icon(), mb::ICONWARNING);
}
