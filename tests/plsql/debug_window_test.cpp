// The debugger window on a connection window of the scripted server.

#include "connection/connection_fixture.h"

#include "app/color_scheme.h"
#include "app/qz_registry.h"
#include "controls/memo.h"
#include "plsql/debug_sql.h"
#include "plsql/debug_window.h"
#include "plsql/exec_proc.h"
#include "support/dialog_responder.h"

#include <QScopeGuard>
#include <QTest>

using namespace qzo::connection;

using namespace qzo::app;
using namespace qzo::controls;

using namespace qzo::plsql;
namespace sql = qzo::plsql::debug_sql;
using qzo::db::FieldType;
namespace mb = qzo::platform::mb;

namespace {

// Owner handed to the window under test. It counts abort notices, so a test can tell that a
// declined close did not reach the owner.
struct Runner : IDebugRunOwner {
    int aborted = 0;
    double DebugVersion() const override { return 2.2; }
    void DebugAborted() override { ++aborted; }
};

// Opens a connection window per test and scripts the statements that all the tests share. Each
// test adds the answers its own run needs before calling start().
class DebugWindowTest : public ConnectionTest {
protected:
    void SetUp() override {
        ConnectionTest::SetUp();
        cw = open();
        server->on(sql::EnableOutput(G_Option.OutputBuf));
        server->on(sql::DefaultTimeout10());
        server->on(QStringLiteral("BEGIN DBMS_DEBUG.ATTACH_SESSION('S1'); END;"));
        // Strict mode comes after the shared statements are scripted; statements that only one
        // test expects are added by that test.
        server->setStrict(true);
    }
    void TearDown() override {
        // The pointer is null when the test never got a window or when the window has already been
        // closed and deleted, and then there is nothing to detach.
        if (form) {
            // Without this call, close() would put the abort question to the user, and the window
            // would stay open on a no.
            form->AllowClose();
            server->on(sql::DetachSession());
            form->close();
        }
        ConnectionTest::TearDown();
    }
    // Create may throw, which leaves form null. The wait runs the event loop, and the tests expect
    // SYNCHRONIZE to have been sent by the time it ends, so its answer must be scripted first.
    TfrmDebug* start() {
        form = TfrmDebug::Create(&runner, cw, QStringLiteral("S1"), QString());
        QTest::qWait(20);
        return form;
    }
    // The run stops at the first line of HR.P1, a procedure of four lines,
    // with no breakpoints set.
    void stopAtTheFirstLineOfP1() {
        // A RET of 0 lets the window go on to CONTINUE; with 31, which other tests script, it
        // stops after SYNCHRONIZE.
        server->on(sql::Synchronize()).setsOut("RET", 0);
        server->on(sql::Continue())
            .setsOut("LINE", 1)
            .setsOut("STACKDEPTH", 2)
            .setsOut("NAMESPACE", 1)
            .setsOut("NAME", "P1")
            .setsOut("OWNER", "HR")
            .setsOut("DBLINK", "");
        server->onFragment("FROM ALL_SOURCE")
            .returns({{"TEXT", FieldType::Varchar2}},
                     {{"PROCEDURE P1 IS\n"}, {"BEGIN\n"}, {"  NULL;\n"}, {"END;"}});
        server->on(sql::ShowBreakpoints()).setsOut("LISTING", "No breakpoints currently set");
        server->onFragment("FROM ALL_IDENTIFIERS").returns({{"NAME", FieldType::Varchar2}});
    }
    QStringList sent() const {
        QStringList out;
        for (const auto& e : server->log())
            if (e.kind == qzo::test::LogEntry::Kind::Execute && e.session == server->log().back().session)
                out << e.sql;
        return out;
    }

    TfrmObject* cw = nullptr;
    Runner runner;
    // A guarded pointer, which turns null when the window is deleted; TearDown and the close test
    // rely on that.
    QPointer<TfrmDebug> form;
};

// The marker symbols of a row that a margin of the memo shows, and whether the
// row's background is tinted.
struct RowMarks {
    QList<int> symbols;
    bool tinted = false;
};
// Reads the marks as drawn, so the tests need not know which marker numbers the window picked. The
// mask has one bit per marker: a value of 5 means that markers 0 and 2 are on the row.
RowMarks marksAt(TqzMemo* memo, int row) {
    RowMarks out;
    const unsigned markers = memo->markersAtLine(row);
    for (int m = 0; m < 32; ++m) {
        if (!((markers >> m) & 1))
            continue;
        const int symbol = int(memo->SendScintilla(QsciScintillaBase::SCI_MARKERSYMBOLDEFINED, m));
        // A background marker colours the row itself and has no shape in a margin, so it is
        // recorded as a tint and skips the margin search.
        if (symbol == QsciScintillaBase::SC_MARK_BACKGROUND) {
            out.tinted = true;
            continue;
        }
        // A marker counts only if a margin of non-zero width has its bit in the mask. The break
        // keeps a marker shown by two margins from being listed twice.
        for (int margin = 0; margin < memo->margins(); ++margin)
            if (memo->marginWidth(margin) > 0 && ((memo->marginMarkerMask(margin) >> m) & 1)) {
                out.symbols << symbol;
                break;
            }
    }
    return out;
}

}  // namespace

TEST_F(DebugWindowTest, CloseBoxAsksToAbortAndNoSendsNothing) {
    server->on(sql::Synchronize()).setsOut("RET", 31);
    start();
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("デバッグ実行"));
    EXPECT_TRUE(form->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(server->lastStatement(QStringLiteral("SYNCHRONIZE"))->sql, sql::Synchronize());
    EXPECT_FALSE(server->lastStatement(QStringLiteral("CONTINUE")).has_value());

    // Drops the statements sent while opening, so the empty list checked below speaks for the
    // close alone.
    server->clearLog();
    qzo::test::ScriptedResponder responder;
    // The question is asked inside close(), so the answer has to be queued beforehand.
    responder.answer(mb::IDNO);
    form->close();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(responder.messages().at(0).text, QStringLiteral("デバッグを終了しますか？"));
    EXPECT_TRUE(server->statements().isEmpty());
    EXPECT_EQ(runner.aborted, 0);
}

TEST_F(DebugWindowTest, MarginClickSetsABreakpointAndATextClickDoesNot) {
    stopAtTheFirstLineOfP1();
    // The rule is kept by reference so that its call count can be read after each click.
    qzo::test::Rule& setBp = server->on(sql::SetBreakpoint()).setsOut("RET", 0).setsOut("BREAK", 1);
    start();
    auto* memo = form->findChild<TqzMemo*>(QStringLiteral("txtSource"));
    ASSERT_TRUE(memo);
    EXPECT_EQ(memo->lines(), 4);
    // drawn marks, never the digits of the memo's row marks
    const RowMarks current = marksAt(memo, 0);
    EXPECT_EQ(current.symbols, QList<int>{QsciScintillaBase::SC_MARK_SHORTARROW});
    EXPECT_TRUE(current.tinted);
    EXPECT_TRUE(marksAt(memo, 2).symbols.isEmpty());

    const int lineHeight = memo->textHeight(0);
    // Lands 30 pixels to the right of all the margins, inside the text area.
    int textX = 30;
    for (int margin = 0; margin < memo->margins(); ++margin)
        textX += memo->marginWidth(margin);
    // The y value is the middle of row 2: with a line height of 16 it is 40, and the row spans 32
    // to 47.
    QTest::mouseClick(memo->viewport(), Qt::LeftButton, {}, QPoint(textX, lineHeight * 2 + lineHeight / 2));
    EXPECT_EQ(setBp.calls(), 0);
    QTest::mouseClick(memo->viewport(), Qt::LeftButton, {}, QPoint(3, lineHeight * 2 + lineHeight / 2));
    EXPECT_EQ(setBp.calls(), 1);
    EXPECT_EQ(server->lastStatement(QStringLiteral("SET_BREAKPOINT"))->bind(QStringLiteral("LINENUM")),
              qzo::db::Value(3));
    const RowMarks breakpoint = marksAt(memo, 2);
    EXPECT_EQ(breakpoint.symbols, QList<int>{QsciScintillaBase::SC_MARK_CIRCLE});
    EXPECT_FALSE(breakpoint.tinted);
    // a second click, in the marks' own margin, deletes it again
    server->on(sql::DeleteBreakpoint()).setsOut("RET", 0);
    // The middle of the third margin: widths of 40, 0 and 16 would give 48.
    const int marksX = memo->marginWidth(0) + memo->marginWidth(1) + memo->marginWidth(2) / 2;
    QTest::mouseClick(memo->viewport(), Qt::LeftButton, {}, QPoint(marksX, lineHeight * 2 + lineHeight / 2));
    EXPECT_TRUE(marksAt(memo, 2).symbols.isEmpty());
    // Deleting the breakpoint must leave the arrow of the current line in place.
    EXPECT_EQ(marksAt(memo, 0).symbols, QList<int>{QsciScintillaBase::SC_MARK_SHORTARROW});
}

TEST_F(DebugWindowTest, Create_WithoutABackgroundSessionSaysSoAndLeavesNoWindow) {
    // With this session closed, Create has to log on again, and the next line makes that logon
    // fail.
    cw->dbsBG()->Close();
    server->onLogon().fails(12541, QStringLiteral("ORA-12541: TNS:no listener"));
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    EXPECT_THROW(TfrmDebug::Create(&runner, cw, QStringLiteral("S1"), QString()), qzo::platform::EAbort);
    EXPECT_EQ(responder.messages().at(0).text, QStringLiteral("デバッグセッションの接続に失敗しました。"));
    EXPECT_EQ(responder.messages().at(0).flags, mb::ICONWARNING);
    // The cast gives null for every other kind of window, so only a leftover debugger fails here.
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<TfrmDebug*>(w));
}

TEST_F(DebugWindowTest, RunnersCloseDetachesAndKeepsTheLayout) {
    server->on(sql::Synchronize()).setsOut("RET", 31);
    start();
    form->resize(700, 400);
    form->AllowClose();
    server->on(sql::DetachSession());
    // Cleared just before the close, so that the detach must be the one statement sent by it.
    server->clearLog();
    form->close();
    // Deletion of the closed window is completed by the event loop; only then does form become
    // null.
    QTest::qWait(10);
    EXPECT_FALSE(form);
    EXPECT_EQ(server->statements(), QStringList{sql::DetachSession()});
    TqzRegistry& reg = qzRegistry();
    ASSERT_TRUE(reg.OpenKey(kQzRegKey + QStringLiteral("\\GUI\\DEBUG"), false));
    // The fallback differs from the expected value in each of these reads, so a value that was
    // never stored fails. That is why the window state, expected to be 0, falls back to -1.
    EXPECT_EQ(reg.GetInteger(QStringLiteral("Width"), 0), 700);
    EXPECT_EQ(reg.GetInteger(QStringLiteral("Height"), 0), 400);
    EXPECT_EQ(reg.GetInteger(QStringLiteral("WindowState"), -1), 0);
    reg.CloseKey();
}

// The debugger in both colour schemes: the source's paper, the line being run
// (its tint and its arrow) and a breakpoint's circle drawn in the scheme's
// colours, recoloured when the scheme changes while it is open.
TEST_F(DebugWindowTest, SourceAndLineMarksTakeTheColourSchemesColours) {
    using qzo::app::SchemeColor;
    using qzo::app::TSchemeRole;
    // The scheme outlives this test, and a failed ASSERT returns early, so the light scheme is put
    // back by a guard instead of a last line.
    const auto restore = qScopeGuard([] { qzo::app::ApplyScheme(false); });
    stopAtTheFirstLineOfP1();
    server->on(sql::SetBreakpoint()).setsOut("RET", 0).setsOut("BREAK", 1);
    start();
    auto* memo = form->findChild<TqzMemo*>(QStringLiteral("txtSource"));
    ASSERT_TRUE(memo);
    const int lineHeight = memo->textHeight(0);
    QTest::mouseClick(memo->viewport(), Qt::LeftButton, {}, QPoint(3, lineHeight * 2 + lineHeight / 2));
    const int marksX = memo->marginWidth(0) + memo->marginWidth(1) + memo->marginWidth(2) / 2;
    // The window was opened before the loop, so each pass checks the recolouring of an existing
    // window.
    for (bool dark : {true, false}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        qzo::app::ApplyScheme(dark);
        QCoreApplication::processEvents();
        const QImage shown = memo->viewport()->grab().toImage();
        ASSERT_FALSE(shown.isNull());
        // Samples the vertical middle of a row, counted from the top of the viewport.
        const auto at = [&shown](int x, int row, int lineHeight) {
            return QColor(shown.pixel(x, row * lineHeight + lineHeight / 2));
        };
        // Far enough right to miss the short source lines, so the pixel shows the row's background
        // and not a letter.
        const int right = shown.width() - 30;
        EXPECT_EQ(at(right, 0, lineHeight), SchemeColor(TSchemeRole::CurrentLineBack, dark));
        EXPECT_EQ(at(right, 1, lineHeight), SchemeColor(TSchemeRole::EditorPaper, dark));
        EXPECT_EQ(at(right, 6, lineHeight), SchemeColor(TSchemeRole::EditorPaper, dark));  // below the text
        // The centre of the marks' margin falls inside the filled shape, both for the circle here
        // and for the arrow on row 0.
        EXPECT_EQ(at(marksX, 2, lineHeight), SchemeColor(TSchemeRole::Breakpoint, dark));
        EXPECT_EQ(at(marksX, 0, lineHeight), SchemeColor(TSchemeRole::CurrentLine, dark));
    }
}
