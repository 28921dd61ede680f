// SQL catch on the scripted server with a temporary trace folder whose files
// carry set last-write times: the files each mode reads, the marks, the row
// formats, Esc, the folder choice and the hand-offs.

#include "tuning/index_adviser_fixture.h"

#include "admin/session_sql.h"
#include "app/catalog.h"
#include "app/catalog_plan.h"
#include "app/qz_registry.h"
#include "connection/object_tools_sql.h"
#include "controls/list_view.h"
#include "platform/clock.h"
#include "sql/editor_frame.h"
#include "sql/sql_window.h"
#include "support/esc_when_held.h"
#include "tuning/sql_catch.h"
#include "tuning/sql_catch_registration.h"
#include "tuning/trace_fixture.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QSplitter>
#include <QTimeEdit>
#include <QToolButton>

using namespace qzo::app;

namespace qzo::tuning::test {
namespace {

namespace mb = platform::mb;

// The lower time limit that openCatch enters in the window. Tests place file times relative to it:
// a file written exactly then is read, one from an hour earlier is not. Being fixed, it keeps
// those comparisons independent of the clock.
const QDateTime kBound(QDate(2026, 12, 18), QTime(12, 0, 0));

// One traced statement followed by its statistics lines. With empty statistics the statement is
// still listed, with an execution count of 0.
QString block(int cursor, const QString& sql, const QString& stats) {
    return TraceBlock(cursor, sql) + stats;
}

// One line counts as one execution. exec(1, 10, 20, 3, 4, 0, 1) is shown as
// 1|0.0000|0.0000|3.0|4.0|0.0|1.0: the 10 and 20 are millionths of a second and vanish in four
// decimals.
QString exec(int cursor, int c, int e, int p, int cr, int cu, int r) {
    return TraceStat("EXEC", cursor, c, e, p, cr, cu, r);
}

// Adds a trace folder, a session list and the process lookups to the adviser fixture. The
// adviser's answers stay useful here, because a caught statement can be handed to an adviser for
// analysis.
class SqlCatchTest : public IndexAdviserTest {
protected:
    // The base class has opened cw and turned strict mode on by the time it returns, so the
    // answers below have to be in place before a test opens the catch window.
    void SetUp() override {
        IndexAdviserTest::SetUp();
        // Saved before the path is changed, since the options are global; TearDown writes them
        // back.
        m_savedTrc = G_TrcOption;
        traceDir = m_dir.path() + QStringLiteral("/trace");
        QDir().mkpath(traceDir);
        // Each entry has the form NAME=folder with a closing slash, and the name selects the
        // connection it belongs to.
        G_TrcOption.Path = {QStringLiteral("ORCL=") + traceDir + u'/'};
        answerSessions();
        server->on(QString::fromLatin1(connection::kSqlTraceDBName))
            .returns({{"VALUE", FieldType::Varchar2}}, {{"orcl"}});
        // The database name and this process number make up the trace file name: session 55
        // belongs to orcl_ora_4711.trc, the name the tests write.
        server->on(QString::fromLatin1(connection::kSqlTraceProcess))
            .when([](const Call& call) { return bindOf(call, "SID") == QLatin1String("55"); })
            .returns({{"SPID", FieldType::Varchar2}}, {{"4711"}});
        // Other sessions get no process and so have no trace file. The two conditions exclude each
        // other, so it does not matter which rule is tried first.
        server->on(QString::fromLatin1(connection::kSqlTraceProcess))
            .when([](const Call& call) { return bindOf(call, "SID") != QLatin1String("55"); })
            .returns({{"SPID", FieldType::Varchar2}}, {});
        KnowDatabaseCharset(*server, cw->dbsMain());
        server->clearLog();
    }
    void TearDown() override {
        G_TrcOption = m_savedTrc;
        IndexAdviserTest::TearDown();
    }

    // Session 130 is returned ahead of 55, while the tests expect 55 as the first item of the
    // list.
    void answerSessions() {
        ReturnTraceSessions(
            server->on(admin::SessionListQuery(true, false)),
            {{130, "ACTIVE", "HR", "HR", "taro", "pc1", "C:\\app\\qzo.exe", 7, 3},
             {55, "ACTIVE", "SCOTT", "SCOTT", "hana", "pc2", "sqlplus@db1 (TNS V1-V3)", 42, 3}});
    }

    // Creates or replaces a file and gives it the wanted modification time. Returns the full path,
    // for comparison with the file a session is matched to.
    QString writeTrace(const QString& folder, const QString& name, const QString& text,
                       const QDateTime& written) {
        const QString path = folder + u'/' + name;
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
        f.close();
        // The time is set after the content has been written and closed, as a later write would
        // replace it. setFileTime needs an open file, and ReadWrite opens it without emptying it
        // as WriteOnly would.
        EXPECT_TRUE(f.open(QIODevice::ReadWrite));
        EXPECT_TRUE(f.setFileTime(written, QFileDevice::FileModificationTime));
        return path;
    }

    // Also stores the window in catcher, which rows() and marks() read; they therefore report on
    // the window opened last.
    TfrmSQLCatch* openCatch() {
        catcher = TfrmSQLCatch::Open(cw);
        catcher->dtpFromDate->setDate(kBound.date());
        catcher->dtpFromTime->setTime(kBound.time());
        // Replaces the check for Esc, so that a run does not depend on the keyboard. Tests of the
        // key put their own function here.
        catcher->EscapePoll = [] { return false; };
        return catcher;
    }

    // One string per result row, its nine cells joined by a bar. The first cell is the session and
    // stays empty when the trace names none, so those rows begin with a bar.
    QStringList rows() const {
        QStringList out;
        for (int i = 0; i < catcher->lstTrace->ItemCount(); ++i) {
            QStringList cells;
            for (int c = 0; c < 9; ++c)
                cells << catcher->lstTrace->Items(i)->text(c);
            out << cells.join(u'|');
        }
        return out;
    }
    // One entry per listed session, in list order: true where the session shows the image that
    // marks it as traced.
    QList<bool> marks() const {
        QList<bool> out;
        for (int i = 0; i < catcher->lstSession->ItemCount(); ++i)
            out << (TfrmSQLCatch::SessionImage(catcher->lstSession->Items(i)) == 104);
        return out;
    }

    QString traceDir;
    // Clears itself when the window is deleted, so a closed window does not leave a dangling
    // pointer for the next test step.
    QPointer<TfrmSQLCatch> catcher;

private:
    TTrcOption m_savedTrc;
};

// Names no session, so rows from files that start with it have an empty first cell. The 19c test
// writes its own header with a SESSION ID line and gets 55 there.
const QString kHeader = QStringLiteral("/u01/trace/x.trc\n");

TEST(SqlCatchRows, TotalsUpToOneExecutionAveragesFromTwo) {
    TTraceItem once;
    once.FSID = QStringLiteral("12");
    once.FExecCount = 1;
    once.FCPU = 1234567;
    once.FElapsed = 50;
    once.FDisk = 12;
    once.FSQL = QStringLiteral("SELECT 1\r\nFROM DUAL");
    EXPECT_EQ(TraceResultRow(once).join(u'|'),
              QStringLiteral("12|1|1.2346|0.0001|12.0|0.0|0.0|0.0|SELECT 1\r\nFROM DUAL"));
    // With two executions the figures are halved: 1234567 gives 0.6173, 50 gives 0.000025 and so
    // 0.0000, 3 gives 1.5 and 7 gives 3.5. The count itself is not divided.
    TTraceItem twice = once;
    twice.FSID = QStringLiteral("*");
    twice.FExecCount = 2;
    twice.FDisk = 3;
    twice.FRows = 7;
    EXPECT_EQ(TraceResultRow(twice).join(u'|'),
              QStringLiteral("*|2|0.6173|0.0000|1.5|0.0|0.0|3.5|SELECT 1\r\nFROM DUAL"));
    TTraceItem parsed = once;
    // A statement that was parsed but not executed shows its totals; the count of 0 must not be
    // used as a divisor.
    parsed.FExecCount = 0;
    EXPECT_EQ(TraceResultRow(parsed)[4], QStringLiteral("12.0"));
}

TEST(SqlCatchRows, HintColumnsCountBothEdgesAndTheFirstMatchWins) {
    // The columns end at 40, 110 and 180. Position 40 is an edge of both column 0 and column 1 and
    // goes to 0, the first match; 41 is the first position of column 1. Position 181 lies past the
    // last edge and gives -1.
    const QList<int> widths{40, 70, 70};
    // clang-format off
    const struct { int x; int column; } cases[] = {{0, 0}, {40, 0}, {41, 1}, {110, 1}, {180, 2}, {181, -1}};
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(TraceHintColumn(widths, c.x), c.column) << c.x;
    EXPECT_EQ(TraceColumnHint(1), QStringLiteral("実行回数|SQL を実行した回数を表示します。"));
    // The nine columns are numbered from 0 to 8, so 9 is the first number without a hint.
    EXPECT_EQ(TraceColumnHint(9), QString());
}

TEST_F(SqlCatchTest, AllSessionsReadsTheFreshFilesInNameOrderAndMarksTheirSessions) {
    // Written first but expected last in the result, which shows that files are taken by name and
    // not by the order of their creation.
    const QString own =
        writeTrace(traceDir, QStringLiteral("orcl_ora_4711.trc"),
                   kHeader + block(1, QStringLiteral("SELECT A FROM DUAL"), exec(1, 10, 20, 3, 4, 0, 1)),
                   kBound.addSecs(60));
    writeTrace(traceDir, QStringLiteral("a_other.trc"),
               kHeader + block(1, QStringLiteral("SELECT A FROM DUAL"), exec(1, 10, 20, 0, 0, 0, 2)) +
                   block(2, QStringLiteral("SELECT B FROM DUAL"), QString()),
               kBound);
    // written earlier the same day: not read
    writeTrace(traceDir, QStringLiteral("b_old.trc"),
               kHeader + block(1, QStringLiteral("SELECT OLD FROM DUAL"), exec(1, 1, 1, 1, 1, 1, 1)),
               kBound.addSecs(-3600));
    TfrmSQLCatch* w = openCatch();
    // Without the summary, the same statement from two files stays as two rows.
    w->chkSummary->setChecked(false);
    w->Reload();
    EXPECT_EQ(rows(), (QStringList{"|1|0.0000|0.0000|0.0|0.0|0.0|2.0|SELECT A FROM DUAL",
                                   "|0|0.0000|0.0000|0.0|0.0|0.0|0.0|SELECT B FROM DUAL",
                                   "|1|0.0000|0.0000|3.0|4.0|0.0|1.0|SELECT A FROM DUAL"}));
    ASSERT_EQ(w->lstSession->ItemCount(), 2);
    // The number is padded to eight places, so that 55 comes before 130 even when the cells are
    // compared as text.
    EXPECT_EQ(w->lstSession->Items(0)->text(0), QStringLiteral("      55"));
    EXPECT_EQ(TfrmSQLCatch::SessionTraceFile(w->lstSession->Items(0)), own);
    EXPECT_EQ(TfrmSQLCatch::SessionTraceFile(w->lstSession->Items(1)), QString());
    // Session 130 has no process row, hence no file and no mark. The file a_other.trc is read as
    // well but belongs to no listed session.
    EXPECT_EQ(marks(), (QList<bool>{true, false}));
    EXPECT_TRUE(w->actExcel->isEnabled());

    // The summary merges equal statements across files at the place of the first one. SELECT A now
    // has 2 executions, so its figures are averages: (0 + 3) / 2 = 1.5, (0 + 4) / 2 = 2.0 and (2 +
    // 1) / 2 = 1.5 rows.
    w->chkSummary->setChecked(true);
    w->Reload();
    EXPECT_EQ(rows(), (QStringList{"|2|0.0000|0.0000|1.5|2.0|0.0|1.5|SELECT A FROM DUAL",
                                   "|0|0.0000|0.0000|0.0|0.0|0.0|0.0|SELECT B FROM DUAL"}));
}

// A date that leaves nothing says so: an empty list alone would pass for a
// fault or a quiet database.
TEST_F(SqlCatchTest, ADateThatLeavesNothingSaysNoStatementIsNewer) {
    // The single file in the folder is an hour too old, so the run finds a file but has nothing to
    // read from it.
    writeTrace(traceDir, QStringLiteral("b_old.trc"),
               kHeader + block(1, QStringLiteral("SELECT OLD FROM DUAL"), exec(1, 1, 1, 1, 1, 1, 1)),
               kBound.addSecs(-3600));
    TfrmSQLCatch* w = openCatch();
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    w->Reload();
    EXPECT_TRUE(rows().isEmpty());
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages().at(0).text,
              kBound.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")) +
                  QStringLiteral(" より新しいSQL文はトレースファイルにありません。"));
    // Information, not a warning: the folder is in order and just the date excludes its content. A
    // folder without usable traces gets the warning icon in the 19c test.
    EXPECT_EQ(responder.messages().at(0).icon(), unsigned(mb::ICONINFORMATION));
}

TEST_F(SqlCatchTest, ChosenSessionsReadOnlyTheTickedSessionsFiles) {
    writeTrace(traceDir, QStringLiteral("orcl_ora_4711.trc"),
               kHeader + block(1, QStringLiteral("SELECT A FROM DUAL"), exec(1, 1, 1, 1, 1, 1, 1)), kBound);
    writeTrace(traceDir, QStringLiteral("a_other.trc"),
               kHeader + block(1, QStringLiteral("SELECT B FROM DUAL"), QString()), kBound);
    TfrmSQLCatch* w = openCatch();
    // Mode 1 reads the files of ticked sessions; mode 0 reads the whole folder.
    w->SetTraceMode(1);
    w->Reload();
    EXPECT_EQ(rows(), QStringList{}) << "no ticked session reads no file";
    // Item 0 is session 55, whose file holds SELECT A. SELECT B is in a file of no listed session
    // and must stay out, though it is fresh enough for mode 0.
    w->lstSession->Items(0)->setCheckState(0, Qt::Checked);
    w->lstSession->Items(1)->setCheckState(0, Qt::Checked);  // no trace file: skipped
    w->Reload();
    EXPECT_EQ(rows(), (QStringList{"|1|0.0000|0.0000|1.0|1.0|1.0|1.0|SELECT A FROM DUAL"}));
    EXPECT_EQ(marks(), (QList<bool>{true, false}));
    EXPECT_EQ(w->lstSession->Items(1)->checkState(0), Qt::Checked) << "ticks survive the reload";
    w->SetTraceMode(0);
    // An invalid value means that the item has no tick box at all, which differs from a box that
    // is there but not ticked.
    EXPECT_FALSE(w->lstSession->Items(0)->data(0, Qt::CheckStateRole).isValid()) << "no tick boxes in mode 0";
}

TEST_F(SqlCatchTest, EscStopsBeforeTheNextFileOrRowAndKeepsTheRowsAdded) {
    writeTrace(traceDir, QStringLiteral("a.trc"),
               kHeader + block(1, QStringLiteral("SELECT A FROM DUAL"), QString()) +
                   block(2, QStringLiteral("SELECT B FROM DUAL"), QString()),
               kBound);
    writeTrace(traceDir, QStringLiteral("b.trc"),
               kHeader + block(1, QStringLiteral("SELECT C FROM DUAL"), QString()), kBound);
    TfrmSQLCatch* w = openCatch();
    {
        // polled before a.trc, before b.trc (pressed)
        int polls = 0;
        // True on the second call alone. Files are read before any row is added, so a stop between
        // the two files leaves the list empty although a.trc has been read.
        w->EscapePoll = [&polls] { return ++polls == 2; };
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDOK);
        EXPECT_THROW(w->Reload(), platform::EAbort);
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages()[0].text, QStringLiteral("処理を中断します。"));
        EXPECT_EQ(rows(), QStringList{});
    }
    // A new counter for the second run. The function set above refers to a counter whose scope has
    // ended, so it must be replaced before Reload runs again.
    int polls = 0;
    // two files, then the rows: the second row is stopped
    w->EscapePoll = [&polls] { return ++polls == 4; };
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    EXPECT_THROW(w->Reload(), platform::EAbort);
    // Polls 1 and 2 come before the files and poll 3 before the first row; poll 4 stops the second
    // row, and the row already added stays.
    EXPECT_EQ(rows(), (QStringList{"|0|0.0000|0.0000|0.0|0.0|0.0|0.0|SELECT A FROM DUAL"}));
    EXPECT_EQ(host->defMessages > 0, true) << "the default status text comes back";
}

TEST_F(SqlCatchTest, ABrowsedFolderServesTheRunOnlyAndNamesTheSessionFilesInIt) {
    const QString browsed = m_dir.path() + QStringLiteral("/elsewhere");
    QDir().mkpath(browsed);
    writeTrace(browsed, QStringLiteral("orcl_ora_4711.trc"),
               kHeader + block(1, QStringLiteral("SELECT A FROM DUAL"), exec(1, 1, 1, 1, 1, 1, 1)), kBound);
    // The stored folder does not exist, which is what makes the run ask for another one.
    G_TrcOption.Path = {QStringLiteral("ORCL=") + m_dir.path() + QStringLiteral("/missing/")};
    TfrmSQLCatch* w = openCatch();
    w->SetTraceMode(1);
    // The sessions are listed while the stored folder is still missing. Session 55 can be ticked
    // all the same, and its file is looked for in the folder browsed to later.
    w->LoadSessionList();
    w->lstSession->Items(0)->setCheckState(0, Qt::Checked);
    QString title;
    qzo::test::ScriptedResponder responder;
    responder.answerDialog([&](QDialog* d) {
        title = d->windowTitle();
        static_cast<QFileDialog*>(d)->selectFile(browsed);
        return int(QDialog::Accepted);
    });
    w->ShowTraceResult();
    EXPECT_EQ(title, QStringLiteral("トレースファイル格納フォルダの選択"));
    EXPECT_EQ(rows().size(), 1);
    // The browsed folder is used without being stored, so the setting still names the missing one.
    EXPECT_EQ(G_TrcOption.Path,
              QStringList{QStringLiteral("ORCL=") + m_dir.path() + QStringLiteral("/missing/")});

    // As nothing was stored, the next run asks again. Cancelling ends it with EAbort before the
    // old rows are cleared.
    responder.answerDialog(int(QDialog::Rejected));
    EXPECT_THROW(w->ShowTraceResult(), platform::EAbort);
    EXPECT_EQ(rows().size(), 1) << "a cancelled browser leaves the rows";
}

TEST_F(SqlCatchTest, AFileThatCannotBeReadIsNamedAfterTheRun) {
    // A folder where the session's file should be: it is there and fresh, but
    // cannot be read as a file.
    const QString path = traceDir + QStringLiteral("/orcl_ora_4711.trc");
    QDir().mkpath(path);
    // A readable file that belongs to no ticked session; it must be neither read nor named in the
    // message.
    writeTrace(traceDir, QStringLiteral("a.trc"),
               kHeader + block(1, QStringLiteral("SELECT A FROM DUAL"), QString()), kBound);
    TfrmSQLCatch* w = openCatch();
    w->dtpFromTime->setTime(QTime(0, 0));  // the folder was made just now
    w->SetTraceMode(1);
    w->LoadSessionList();
    w->lstSession->Items(0)->setCheckState(0, Qt::Checked);
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    w->ShowTraceResult();
    // One box for the run, shown once the reading is over, with the unreadable file named in its
    // text.
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_TRUE(responder.messages()[0].text.startsWith(
        QStringLiteral("次のトレースファイルを読み込めませんでした。")));
    EXPECT_TRUE(responder.messages()[0].text.contains(QStringLiteral("orcl_ora_4711.trc")));
    EXPECT_EQ(responder.messages()[0].icon(), mb::ICONWARNING);
    // value(0) gives false for an empty list too, where at(0) would not be allowed.
    EXPECT_FALSE(marks().value(0)) << "a session whose file was not read is not marked as traced";
}

TEST_F(SqlCatchTest, A19cAdrHomeIsReadAndAFolderWithoutTracesSaysSo) {
    // The ADR home chosen instead of its trace folder; a 19c file in it.
    const QString home = m_dir.path() + QStringLiteral("/diag/rdbms/orcl/orcl");
    QDir().mkpath(home + QStringLiteral("/trace"));
    // The setting names the home, while the trace file lies in its trace subfolder; the run has to
    // find it there without asking.
    G_TrcOption.Path = {QStringLiteral("ORCL=") + home + u'/'};
    // Five seconds after the limit, so the statement counts as new. The literal 000 after the
    // milliseconds makes six decimals, and the offset is fixed at nine hours so that the text fits
    // the +09:00 added to it.
    const QString stamp =
        kBound.addSecs(5).toOffsetFromUtc(9 * 3600).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz000")) +
        QStringLiteral("+09:00");
    writeTrace(home + QStringLiteral("/trace"), QStringLiteral("orcl_ora_9.trc"),
               QStringLiteral("Trace file ") + home + QStringLiteral("/trace/orcl_ora_9.trc\n\n*** ") +
                   stamp + QStringLiteral("\n*** SESSION ID:(55.1001) ") + stamp + u'\n' +
                   block(1, QStringLiteral("SELECT A FROM DUAL"), exec(1, 10, 20, 3, 4, 0, 1)),
               kBound.addSecs(60));
    TfrmSQLCatch* w = openCatch();
    {
        // No answer is prepared, so a box during this run would fail the test.
        qzo::test::ScriptedResponder responder;
        w->Reload();
        EXPECT_EQ(rows(), (QStringList{"55|1|0.0000|0.0000|3.0|4.0|0.0|1.0|SELECT A FROM DUAL"}));
        EXPECT_TRUE(responder.messages().isEmpty());
    }
    // A fresh file that holds nothing of a trace: the empty list is explained.
    G_TrcOption.Path = {QStringLiteral("ORCL=") + traceDir + u'/'};
    // The file passes the date check but holds no trace lines. The message therefore speaks of the
    // folder and not of the date.
    writeTrace(traceDir, QStringLiteral("orcl_ora_1.trc"), QStringLiteral("not a trace\n"), kBound);
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    w->Reload();
    EXPECT_TRUE(rows().isEmpty());
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text, NoTraceFilesMessage(traceDir));
    EXPECT_EQ(responder.messages()[0].icon(), mb::ICONWARNING);
}

TEST_F(SqlCatchTest, MissingSessionPrivilegeIsSaidAndAllSessionsStillReadsTheFolder) {
    // Registered after the session answer of SetUp, which it has to override.
    server->on(admin::SessionListQuery(true, false))
        .fails(942, QStringLiteral("ORA-00942: table or view does not exist"));
    writeTrace(traceDir, QStringLiteral("a.trc"),
               kHeader + block(1, QStringLiteral("SELECT A FROM DUAL"), QString()), kBound);
    qzo::test::ScriptedResponder responder;
    // Opening the window and reloading give two boxes between them, so both answers are queued
    // before openCatch.
    responder.answer(mb::IDOK).answer(mb::IDOK);
    TfrmSQLCatch* w = openCatch();
    w->Reload();
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_EQ(responder.messages()[0].text,
              QStringLiteral("権限が不足している為、セッション情報を表示する事が出来ません。"));
    EXPECT_EQ(w->lstSession->ItemCount(), 0);
    // The session list stays empty, yet the run goes on to the folder and lists the statement of
    // a.trc.
    EXPECT_EQ(rows().size(), 1);
}

// Only a missing right is told as one: Esc during the session list and any
// other server error stop the refresh and go on as what they are, with no
// box about privileges and no trace folder read after them.
TEST_F(SqlCatchTest, EscAndOtherErrorsOfTheSessionListAreNoMissingPrivilege) {
    writeTrace(traceDir, QStringLiteral("a.trc"),
               kHeader + block(1, QStringLiteral("SELECT A FROM DUAL"), QString()), kBound);
    TfrmSQLCatch* w = openCatch();
    w->Reload();
    ASSERT_EQ(rows().size(), 1);
    // A second fresh file, added after the first run. If a stopped refresh still read the folder,
    // there would be two rows and not one.
    writeTrace(traceDir, QStringLiteral("b.trc"),
               kHeader + block(1, QStringLiteral("SELECT B FROM DUAL"), QString()), kBound);
    const QString list = admin::SessionListQuery(true, false);
    for (const bool esc : {false, true}) {
        SCOPED_TRACE(esc ? "Esc" : "server error");
        qzo::test::ScriptedResponder responder;  // any box fails the test
        // Stays 0 when Reload throws no Oracle error, and the check of the code then fails in
        // either branch.
        int code = 0;
        if (esc) {
            // The query is held so that Reload is still waiting when Esc is pressed. The helper
            // has to be set up first, because Reload does not return until the wait ends.
            qzo::test::Rule& slow = server->on(list).hold();
            const qzo::test::EscWhenHeld press(w, slow);
            try {
                w->Reload();
            } catch (const qzo::db::EOracleError& e) {
                code = e.ErrorCode();
            }
            EXPECT_TRUE(press.pressed());
            EXPECT_EQ(code, qzo::db::ora::UserCancel);
        } else {
            server->on(list).fails(604, QStringLiteral("ORA-00604: error occurred at recursive SQL level 1"));
            try {
                w->Reload();
            } catch (const qzo::db::EOracleError& e) {
                code = e.ErrorCode();
            }
            EXPECT_EQ(code, 604);
        }
        EXPECT_TRUE(responder.messages().isEmpty());
        EXPECT_EQ(rows().size(), 1) << "no folder read after the stop";
    }
}

TEST_F(SqlCatchTest, FolderChoiceStoresTheFolderWithItsSlashAndCreationAsksWhenThereIsNone) {
    // Has an entry for another database and none for ORCL, so opening the window asks for a
    // folder.
    G_TrcOption.Path = {QStringLiteral("OTHER=/x/")};
    {
        qzo::test::ScriptedResponder responder;
        // Cancelling the question does not stop the window from opening, and the stored folders
        // stay as they were.
        responder.answerDialog(int(QDialog::Rejected));
        TfrmSQLCatch* w = openCatch();
        EXPECT_EQ(w->windowTitle(), QStringLiteral("SQLキャッチ - SCOTT @ ORCL"));
        EXPECT_EQ(G_TrcOption.Path, QStringList{QStringLiteral("OTHER=/x/")});
    }
    qzo::test::ScriptedResponder responder;
    responder.answerDialog([&](QDialog* d) {
        static_cast<QFileDialog*>(d)->selectFile(traceDir);
        return int(QDialog::Accepted);
    });
    catcher->actSelectFolderExecute();
    // The choice is appended with a closing slash, and the entry of the other database is left
    // alone.
    EXPECT_EQ(G_TrcOption.Path,
              (QStringList{QStringLiteral("OTHER=/x/"), QStringLiteral("ORCL=") + traceDir + u'/'}));
    // Found through the lower-case name although the entry is stored as ORCL, so the lookup must
    // ignore case.
    EXPECT_EQ(StoredTraceFolder(QStringLiteral("orcl")), traceDir + u'/');
    // The window from the block above is still open; a second one for the same connection is
    // refused with EAbort.
    EXPECT_THROW(TfrmSQLCatch::Open(cw), platform::EAbort) << "one window per connection";
}

TEST_F(SqlCatchTest, StatementHandOffsAndOutputs) {
    writeTrace(traceDir, QStringLiteral("a.trc"),
               kHeader + block(1, QStringLiteral("SELECT * FROM EMP"), QString()), kBound);
    addTable("SCOTT", "EMP", {}, {});
    TfrmSQLCatch* w = openCatch();
    w->Reload();
    EXPECT_FALSE(w->actSQLCopy->isEnabled());
    // With no row selected the action must do nothing; the missing EXPLAIN PLAN in the log shows
    // that no adviser analysed anything.
    w->actIndexAdviserExecute();  // nothing without a selected row
    EXPECT_FALSE(server->lastStatement(QStringLiteral("EXPLAIN PLAN")));
    w->lstTrace->Items(0)->setSelected(true);
    w->lstTrace->setCurrentItem(w->lstTrace->Items(0));
    EXPECT_TRUE(w->actSQLCopy->isEnabled());
    w->actSQLCopyExecute();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("SELECT * FROM EMP"));
    // Needs the EMP table added above: the adviser runs its whole analysis at once, against a
    // server in strict mode.
    w->actIndexAdviserExecute();
    EXPECT_TRUE(server->lastStatement(QStringLiteral("EXPLAIN PLAN")));

    // Turns the copy dialogs off, so that actCopyExecute reaches the clipboard without an answer.
    G_Option.PasteDialog = false;
    G_Option.PasteCompDialog = false;
    G_Option.PasteColumn = 0;
    w->actCopyExecute();
    // The cells are separated by tabs and the row ends with CR LF. The leading tab comes from the
    // empty session cell.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("\t0\t0.0000\t0.0000\t0.0\t0.0\t0.0\t0.0\tSELECT * FROM EMP\r\n"));
}

TEST_F(SqlCatchTest, ThePlanOpensInANewSqlWindowInPlanMode) {
    writeTrace(traceDir, QStringLiteral("a.trc"),
               kHeader + block(1, QStringLiteral("SELECT * FROM EMP"), QString()), kBound);
    TfrmSQLCatch* w = openCatch();
    w->Reload();
    w->lstTrace->setCurrentItem(w->lstTrace->Items(0));
    // the SQL window's own plan queries are its business
    server->setStrict(false);
    // Emptied so that the EXPLAIN PLAN found below can only have come from this action.
    server->clearLog();
    w->actExplanExecute();
    // Hides the fixture's member of the same name, which is the adviser window.
    sql::TfrmSQL* window = nullptr;
    for (QMdiSubWindow* child : host->area.subWindowList())
        if (auto* s = qobject_cast<sql::TfrmSQL*>(child->widget()))
            window = s;
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->fraMemo->txtSQL->Text(), QStringLiteral("SELECT * FROM EMP"));
    EXPECT_TRUE(window->btnExplan->isChecked());
    const auto plan = server->lastStatement(QStringLiteral("EXPLAIN PLAN"));
    ASSERT_TRUE(plan);
    // The statement has to follow FOR unchanged; the text before it depends on the plan table
    // settings and is not compared.
    EXPECT_TRUE(plan->sql.trimmed().endsWith(QStringLiteral("FOR SELECT * FROM EMP")))
        << plan->sql.toStdString();
}

TEST_F(SqlCatchTest, TheWindowGoesWhenItsConnectionLeavesTheList) {
    // A QPointer, so that the test can see the window being deleted.
    QPointer<TfrmSQLCatch> w = openCatch();
    ASSERT_EQ(w->cmbDBName->count(), host->combo.count());
    // While the connection is still listed, a change of the list keeps the window open and its own
    // connection selected.
    w->DBChange();
    ASSERT_TRUE(w);
    EXPECT_EQ(ComboDBForm(w->cmbDBName, w->cmbDBName->currentIndex()), cw);
    host->combo.clear();
    w->DBChange();
    // The window is deleted through a deferred event, which does not run by itself inside a test;
    // without this call the pointer would still be set.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(w) << "closed";
}

TEST_F(SqlCatchTest, ListHeightIsKeptUnderTheLayoutKey) {
    TfrmSQLCatch* w = openCatch();
    w->spl1->setSizes({123, 300});
    // The splitter may adjust the sizes it is given, so the height in effect is compared and not
    // the 123 asked for.
    const int height = w->spl1->sizes().value(0);
    ASSERT_GT(height, 0);
    w->SaveLayout();
    TqzRegistry& reg = qzRegistry();
    ASSERT_TRUE(reg.OpenKey(kQzRegKey + QStringLiteral("\\GUI\\SQLCATCH"), false));
    EXPECT_EQ(reg.GetInteger(QStringLiteral("ListHeight"), 0), height);
    reg.CloseKey();
    // Deletes the MDI frame and the catch window inside it. The old window must be gone before
    // openCatch, as a connection can have just one.
    delete w->parentWidget();
    TfrmSQLCatch* again = openCatch();
    EXPECT_EQ(again->spl1->sizes().value(0), height);
}

// The command is in the catalogue after RegisterPlanned but becomes usable with RegisterSQLCatch.
// Without a connection it stays disabled.
TEST_F(SqlCatchTest, ViewCommandOpensTheWindowOnce) {
    app::CatalogSnapshot snapshot;
    app::RegisterPlanned();
    EXPECT_FALSE(app::catalog().Command(QStringLiteral("actViewSQLCatch")).Built());
    RegisterSQLCatch();
    const app::TCommand& command = app::catalog().Command(QStringLiteral("actViewSQLCatch"));
    EXPECT_EQ(command.menus, QStringList{QStringLiteral("mnuTool")});
    EXPECT_FALSE(command.EnabledFor(nullptr));
    ASSERT_TRUE(command.EnabledFor(cw));
    const auto windows = [this] {
        int n = 0;
        for (QMdiSubWindow* child : host->area.subWindowList())
            n += qobject_cast<TfrmSQLCatch*>(child->widget()) != nullptr;
        return n;
    };
    app::catalog().RunCommand(QStringLiteral("actViewSQLCatch"), cw);
    // The second run finds the window open: it must add none, and no exception may leave
    // RunCommand.
    app::catalog().RunCommand(QStringLiteral("actViewSQLCatch"), cw);
    EXPECT_EQ(windows(), 1);
}

}  // namespace
}  // namespace qzo::tuning::test
