// The debugger's state machine, its statements and its lists, against the
// scripted server on a background session.

#include "app/server_release.h"
#include "plsql/debug_session.h"
#include "plsql/debug_sql.h"
#include "plsql/exec_proc.h"

#include "support/connected_session.h"
#include "support/dialog_responder.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace qzo::plsql;
namespace sql = qzo::plsql::debug_sql;
using qzo::db::FieldType;
using qzo::db::Value;
using qzo::test::Rule;
using qzo::test::ScriptedServer;

namespace {

struct FakeOwner : IDebugRunOwner {
    double version = 2.2;
    int aborted = 0;
    double DebugVersion() const override { return version; }
    void DebugAborted() override { ++aborted; }
};

struct FakePane : IDebugSourcePane {
    QStringList lines;
    // Keyed by zero-based row. A row can hold several marks at once, for instance the current line
    // and a breakpoint.
    std::map<int, std::set<int>> marks;
    // -1 means that ShowRow has not been called, which is how a test tells "no row shown" from row
    // 0.
    int shownRow = -1;
    int LineCount() const override { return int(lines.size()); }
    void SetLines(const QStringList& l) override {
        lines = l;
        // Loading new source drops the old marks, so a mark found after a unit change was set
        // after the load.
        marks.clear();
    }
    bool HasMark(int row, int mark) const override {
        auto it = marks.find(row);
        return it != marks.end() && it->second.count(mark);
    }
    void SetMark(int row, int mark, bool on) override {
        if (on)
            marks[row].insert(mark);
        else
            marks[row].erase(mark);
    }
    void ShowRow(int row) override { shownRow = row; }
    // Rows come out in ascending order because the map is sorted, so results can be compared with
    // a literal list. The count check is needed because switching a mark off leaves an empty set
    // behind for that row.
    QList<int> rowsWith(int mark) const {
        QList<int> out;
        for (const auto& [row, set] : marks)
            if (set.count(mark))
                out << row;
        return out;
    }
};

struct Stop {
    int line;
    int depth;
    const char* name;
    int nameSpace = 1;
    const char* owner = "HR";
    int terminated = 0;
};

class DebugSessionTest : public ::testing::Test {
protected:
    void SetUp() override { makeSession(qzo::app::release::kOracle19); }

    // Can be called again in the middle of a test to get a fresh session for another release or
    // subprogram. The server's rules and log, the pane and the owner are kept, so a test that
    // counts statements has to clear the log itself.
    void makeSession(int dbVer, QString subProgram = QString()) {
        // The old session refers to the old service, so it has to go before the next line replaces
        // that service.
        session.reset();
        service = std::make_unique<TOracleDebugService>(&db.conn, dbVer);
        TDebugSessionSetup setup;
        // The same serial appears in the ATTACH_SESSION text that scriptAttach expects; change
        // both together. The same goes for the buffer size of 20000.
        setup.serial = QStringLiteral("0012000A0001");
        setup.subProgram = subProgram;
        setup.outputBuffer = 20000;
        session = std::make_unique<TDebugSession>(*service, pane, &owner, setup);
    }

    // Answers of CONTINUE in order; the last one repeats.
    void scriptAttach(int synchronizeResult) {
        db.server.on(sql::EnableOutput(20000));
        db.server.on(sql::DefaultTimeout10());
        db.server.on(QStringLiteral("BEGIN DBMS_DEBUG.ATTACH_SESSION('0012000A0001'); END;"));
        // With 0 the start goes on to step through the program; with 31 it ends here and no
        // CONTINUE follows.
        db.server.on(sql::Synchronize()).setsOut("RET", synchronizeResult);
    }

    // Builds one rule whose answers are chained: the first stop fills the rule itself, and each
    // later one is added through then(). The pointer moves along the chain, so every setsOut lands
    // on the newest answer.
    void scriptStops(const std::vector<Stop>& stops) {
        Rule* r = &db.server.on(sql::Continue());
        for (size_t i = 0; i < stops.size(); ++i) {
            if (i > 0)
                r = &r->then();
            const Stop& s = stops[i];
            r->setsOut("RET", 0)
                .setsOut("LINE", s.line)
                .setsOut("TERMINATED", s.terminated)
                .setsOut("BREAKPOINT", 0)
                .setsOut("STACKDEPTH", s.depth)
                .setsOut("REASON", 3)
                .setsOut("NAMESPACE", s.nameSpace)
                .setsOut("NAME", s.name)
                .setsOut("OWNER", s.name[0] ? s.owner : "")
                .setsOut("DBLINK", "");
        }
    }

    // Every unit has three source lines, no listed breakpoints and no names.
    void scriptUnits(const QString& listing = QStringLiteral("No breakpoints currently set")) {
        // The three rows end in LF, in CRLF and in nothing, so the pane shows "a;", "b;" and "c;"
        // only if both kinds of line end are stripped.
        db.server.onFragment("FROM ALL_SOURCE")
            .returns({{"TEXT", FieldType::Varchar2}}, {{"a;\n"}, {"b;\r\n"}, {"c;"}});
        db.server.onFragment("FROM ALL_TRIGGERS")
            .returns({{"TRIGGER_BODY", FieldType::Varchar2}}, {{"t1\n"}, {"t2"}});
        db.server.on(sql::ShowBreakpoints()).setsOut("LISTING", listing);
        // A column without rows: the stop finds no variable names, so no GET_VALUE calls mix into
        // the log.
        db.server.onFragment("FROM ALL_IDENTIFIERS").returns({{"NAME", FieldType::Varchar2}});
    }

    // Collects the FLAG bind of each CONTINUE in the order sent, ignoring other statements. Extra
    // steps that the session adds by itself show up here as additional numbers, and clearLog on
    // the server starts the list afresh.
    QList<int> continueFlags() const {
        QList<int> flags;
        for (const auto& e : db.server.log())
            if (e.sql == sql::Continue())
                flags << int(e.bind(QStringLiteral("FLAG")).toInteger());
        return flags;
    }

    // Members are destroyed in reverse order, so the session goes first, then the owner, pane and
    // service it refers to, and the connection last. Keep this order when adding members.
    qzo::test::ConnectedSession db;
    std::unique_ptr<TOracleDebugService> service;
    FakePane pane;
    FakeOwner owner;
    std::unique_ptr<TDebugSession> session;
};

}  // namespace

// ---------------------------------------------------------------- statements

TEST(DebugSql, StatementsAreTheDebugPackageCallsWithBinds) {
    // The whole text is compared because the scripted server is set up with these same statements.
    // The default timeout is set in the same block, after SYNCHRONIZE has returned.
    EXPECT_EQ(sql::Synchronize(), QStringLiteral("DECLARE\n  RUNTIME_INFO DBMS_DEBUG.RUNTIME_INFO;\nBEGIN\n"
                                                 "  :RET := DBMS_DEBUG.SYNCHRONIZE(RUNTIME_INFO, 14);\n"
                                                 "  DBMS_DEBUG.DEFAULT_TIMEOUT := 600;\nEND;"));
    EXPECT_EQ(sql::SetBreakpoint(),
              QStringLiteral("DECLARE\n  PINFO DBMS_DEBUG.PROGRAM_INFO;\nBEGIN\n"
                             "  :RET := DBMS_DEBUG.SET_BREAKPOINT(PINFO, :LINENUM, :BREAK);\nEND;"));
    EXPECT_EQ(sql::DeleteBreakpoint(),
              QStringLiteral("BEGIN\n  :RET := DBMS_DEBUG.DELETE_BREAKPOINT(:BREAK);\nEND;"));
    // The serial is written into the statement as a literal, so a quote inside it must be doubled:
    // A'B becomes 'A''B'.
    EXPECT_EQ(sql::AttachSession(QStringLiteral("A'B")),
              QStringLiteral("BEGIN DBMS_DEBUG.ATTACH_SESSION('A''B'); END;"));
    EXPECT_EQ(sql::EnableOutput(20000), QStringLiteral("BEGIN DBMS_OUTPUT.ENABLE(20000); END;"));
    EXPECT_EQ(sql::DetachSession(), QStringLiteral("BEGIN DBMS_DEBUG.DETACH_SESSION; END;"));
    EXPECT_EQ(sql::SetValueByFrame(),
              QStringLiteral("BEGIN\n   :RET := DBMS_DEBUG.SET_VALUE(:FRAME, :STATEMENT);\nEND;"));
    EXPECT_TRUE(sql::Continue().contains(QStringLiteral(
        "  :RET := DBMS_DEBUG.CONTINUE(RUNTIME_INFO, :FLAG, DBMS_DEBUG.INFO_GETSTACKDEPTH + "
        "DBMS_DEBUG.INFO_GETBREAKPOINT + DBMS_DEBUG.INFO_GETLINEINFO);\n  :LINE := RUNTIME_INFO.LINE#;")));
}

TEST(DebugSql, SourceAndNameQueriesFollowTheReleases) {
    // The first argument chooses binds or literals, the second chooses a trigger. With literals a
    // quote in the name is doubled, O'P to 'O''P'. Leaving out the types PACKAGE and TYPE keeps
    // specification lines from mixing with the body's lines, whose numbers the debugger uses.
    EXPECT_EQ(sql::UnitSource(false, false, QStringLiteral("HR"), QStringLiteral("O'P")),
              QStringLiteral("SELECT TEXT FROM ALL_SOURCE WHERE OWNER = 'HR' AND NAME = 'O''P' "
                             "AND TYPE NOT IN ('PACKAGE', 'TYPE') ORDER BY LINE"));
    EXPECT_EQ(
        sql::UnitSource(false, true, QStringLiteral("HR"), QStringLiteral("TRG")),
        QStringLiteral("SELECT TRIGGER_BODY FROM ALL_TRIGGERS WHERE OWNER = 'HR' AND TRIGGER_NAME = 'TRG'"));
    EXPECT_EQ(
        sql::UnitSource(true, false, QStringLiteral("HR"), QStringLiteral("P")),
        QStringLiteral("SELECT TEXT FROM ALL_SOURCE WHERE OWNER = :OWNER AND NAME = :NAME AND TYPE NOT IN "
                       "('PACKAGE', 'TYPE') ORDER BY LINE"));
    // Below release 12 the names are read as pieces from a SYS table; from 12 on they come from
    // the argument and identifier views.
    EXPECT_EQ(
        sql::VariableNames(111000, true),
        QStringLiteral(
            "SELECT PIECE FROM SYS.ORA_KGLR7_IDL_CHAR WHERE OWNER = :OWNER AND NAME = :NAME AND PART > 0"));
    // Every name is given a closing double quote as its end mark. A function's result has no
    // argument name and position 0, and is listed as _return. Arguments come before declared
    // variables, each part sorted in its own subquery.
    EXPECT_EQ(sql::VariableNames(qzo::app::release::kOracle12, false),
              QStringLiteral(
                  "SELECT NAME FROM (SELECT (CASE WHEN (ARGUMENT_NAME IS NULL AND POSITION = 0) THEN "
                  "'_return' ELSE ARGUMENT_NAME END) || '\"' AS NAME FROM ALL_ARGUMENTS WHERE OWNER = :OWNER "
                  "AND OBJECT_NAME = :NAME ORDER BY SEQUENCE) UNION ALL SELECT NAME FROM (SELECT NAME || "
                  "'\"' AS NAME FROM ALL_IDENTIFIERS WHERE OWNER = :OWNER AND OBJECT_NAME = :NAME AND "
                  "TYPE = 'VARIABLE' AND USAGE = 'DECLARATION'ORDER BY LINE, COL)"));
    // With a subprogram the unit is matched as the package and the subprogram as the object, which
    // needs the third bind, SUBNAME.
    EXPECT_TRUE(sql::VariableNames(qzo::app::release::kOracle19, true)
                    .contains(QStringLiteral(
                        "WHERE OWNER = :OWNER AND PACKAGE_NAME = :NAME AND OBJECT_NAME = :SUBNAME "
                        "ORDER BY SEQUENCE)")));
    // Only the abort flag depends on the release: 8192 turns into 512 below 12 and stays from 12
    // on, while 32 passes unchanged even on the old release.
    EXPECT_EQ(sql::EffectiveBreakFlag(8192, 111000), 512);
    EXPECT_EQ(sql::EffectiveBreakFlag(8192, qzo::app::release::kOracle12), 8192);
    EXPECT_EQ(sql::EffectiveBreakFlag(32, 111000), 32);
    // Both the display text "(null)" and an empty value assign NULL. Other text goes in as typed,
    // without quotes, so 1+2 is an expression for the server to work out.
    EXPECT_EQ(sql::Assignment(QStringLiteral("X"), QStringLiteral("(null)")), QStringLiteral("X := NULL;"));
    EXPECT_EQ(sql::Assignment(QStringLiteral("X"), QString()), QStringLiteral("X := NULL;"));
    EXPECT_EQ(sql::Assignment(QStringLiteral("X"), QStringLiteral("1+2")), QStringLiteral("X := 1+2;"));
}

// ---------------------------------------------------------------- listing parser

TEST(BreakpointListing, LinesGiveEntriesByTheParseRules) {
    struct Case {
        const char* listing;
        TBreakpoints expected;
    };
    // clang-format off
    const Case cases[] = {
        {"No breakpoints currently set", {}},
        {"1. HR.P1, Line 5 [x]\n2. unused\n\n3. PKG , Line 12\nNo breakpoints currently set\n4. Q, Line 1",
         {{1, "HR.P1", 4}, {3, "PKG", 11}}},
        {"x. P, Line 7", {{-1, "P", 6}}},
        {"5. P, Line ? [a]", {{5, "P", -1}}},
        {"6. P", {{6, "P", -1}}},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(ParseBreakpointListing(QString::fromUtf8(c.listing)), c.expected) << c.listing;
}

// ---------------------------------------------------------------- TDepthList

TEST(DepthList, GrowsInItsStepsAndRefusesIndexesOutside) {
    // The capacity is noted each time it changes. It grows by 4 up to 12, then by 16 up to 76,
    // then by a quarter of itself: 76 + 19 = 95.
    TDepthList list;
    QList<int> capacities;
    for (int i = 0; i < 95; ++i) {
        list.Add(1, QStringLiteral("S"), QString::number(i));
        if (capacities.isEmpty() || capacities.last() != list.Capacity())
            capacities << list.Capacity();
    }
    EXPECT_EQ(capacities, (QList<int>{4, 8, 12, 28, 44, 60, 76, 95}));
    // The 95 entries fill the list exactly, so this insert has to grow it once more, by 95 / 4 =
    // 23 to 118. The former first entry moves to index 1.
    list.Insert(0, 2, QStringLiteral("A"), QStringLiteral("B"));
    EXPECT_EQ(list.ObjectName(0), QStringLiteral("B"));
    EXPECT_EQ(list.ObjectName(1), QStringLiteral("0"));
    EXPECT_EQ(list.Capacity(), 118);
    list.Delete(0);
    EXPECT_EQ(list.Count(), 95);
    EXPECT_EQ(list.Capacity(), 118);
    // Indexes are checked against the count, not the capacity: with 95 entries left, 95 is refused
    // although there is room for 118.
    for (int bad : {-1, 95}) {
        try {
            list.Delete(bad);
            ADD_FAILURE() << bad;
        } catch (const qzo::Error& e) {
            EXPECT_EQ(e.message(), QStringLiteral("リストのインデックスが範囲を超えています (%1)").arg(bad));
        }
    }
    EXPECT_THROW(list.Schema(95), qzo::Error);
    EXPECT_THROW(list.SetNameSpace(-1, 1), qzo::Error);
    // Unlike Delete, which keeps the capacity, Clear gives the storage back.
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Capacity(), 0);
}

// ---------------------------------------------------------------- start and CONTINUE

TEST_F(DebugSessionTest, Start_AttachesAndStepsUntilTheProgramStandsDeeper) {
    scriptAttach(0);
    // The stack starts with the block's own entry, so a stop at depth 1 is still in the calling
    // block. Two such stops make Start step again; the third, at depth 2, is the first inside a
    // program and ends the loop.
    scriptStops({{2, 1, "", 1}, {3, 1, "", 1}, {1, 2, "P1"}});
    scriptUnits();
    session->Start();
    const QStringList sent = db.server.statements();
    EXPECT_EQ(sent.mid(0, 4),
              (QStringList{sql::EnableOutput(20000), sql::DefaultTimeout10(),
                           QStringLiteral("BEGIN DBMS_DEBUG.ATTACH_SESSION('0012000A0001'); END;"),
                           sql::Synchronize()}));
    EXPECT_EQ(continueFlags(), (QList<int>{12, 12, 12}));
    EXPECT_EQ(session->Depth().Count(), 2);
    EXPECT_EQ(pane.lines, (QStringList{"a;", "b;", "c;"}));
    EXPECT_EQ(pane.rowsWith(kMarkCurrentLine), QList<int>{0});
    EXPECT_EQ(pane.shownRow, 0);
}

TEST_F(DebugSessionTest, Start_StopsAfterAHundredStepsAndSendsNothingAfterATimeout) {
    scriptAttach(0);
    // The single answer repeats and stays at depth 1, so the loop's end condition is never met and
    // only the limit of 100 steps stops it.
    scriptStops({{2, 1, ""}});
    session->Start();
    EXPECT_EQ(continueFlags().size(), 100);

    // Without this the 100 flags from the first half would still be counted, and the check for no
    // CONTINUE would fail.
    db.server.clearLog();
    makeSession(qzo::app::release::kOracle19);
    scriptAttach(31);
    session->Start();
    EXPECT_TRUE(continueFlags().isEmpty());
    EXPECT_TRUE(session->LogText().isEmpty());
}

TEST_F(DebugSessionTest, ContinueProgram_KeepsTheStackWithFillersAndRenamesAndWritesTheLog) {
    // The first stop jumps from depth 1 to 3, so the entry between is not known and is filled with
    // kUnknownUnit. The second returns to depth 1: the entries above are dropped and the one left
    // is renamed to BLK.
    scriptStops({{2, 3, "P3"}, {3, 1, "BLK", 1, ""}});
    scriptUnits();
    session->ContinueProgram(sql::kBreakNextLine);
    ASSERT_EQ(session->Depth().Count(), 3);
    EXPECT_EQ(session->Depth().Schema(1), kUnknownUnit);
    EXPECT_EQ(session->Depth().ObjectName(1), kUnknownUnit);
    EXPECT_EQ(session->Depth().ObjectName(2), QStringLiteral("P3"));
    // The call stack part leaves out the block's entry at index 0 and indents the others by two
    // spaces per level, so the filler has two and HR.P3 four.
    EXPECT_EQ(session->LogText(),
              QStringLiteral("<プログラム実行情報>\nNamespace  : 1\nProgram    : P3\nOwner      : HR\n"
                             "DBLink     : \nLine       : 2\nTerminated : 0\nBreakpoint : 0\n"
                             "StackDepth : 3\nReason     : 3\n<コールスタック情報>\n"
                             "  <不明>.<不明>\n    HR.P3"));
    EXPECT_EQ(pane.rowsWith(kMarkCurrentLine), QList<int>{1});

    session->ContinueProgram(sql::kBreakAnyReturn);
    ASSERT_EQ(session->Depth().Count(), 1);
    EXPECT_EQ(session->Depth().ObjectName(0), QStringLiteral("BLK"));
    EXPECT_EQ(pane.rowsWith(kMarkCurrentLine), QList<int>{2});
    // At depth 1 there is nothing above the block's entry, so the log ends with the stack heading
    // itself.
    EXPECT_TRUE(session->LogText().endsWith(QStringLiteral("<コールスタック情報>")));
    // the source of the new unit was read with literals
    EXPECT_EQ(db.server.lastStatement(QStringLiteral("ALL_SOURCE"))->sql,
              sql::UnitSource(false, false, QString(), QStringLiteral("BLK")));
}

TEST_F(DebugSessionTest, ContinueProgram_AnswerWithoutProgramClearsADeepStackWithOneStep) {
    // The second stop names no program while the stack has two entries. The session empties the
    // stack and sends one further step of its own, flag 32. That step gets the same answer but
    // finds no deep stack, so it does not lead to another.
    scriptStops({{2, 2, "P1"}, {0, 0, ""}});
    scriptUnits();
    session->ContinueProgram(sql::kBreakAnyCall);
    const QString log = session->LogText();
    session->ContinueProgram(sql::kBreakException);
    EXPECT_EQ(continueFlags(), (QList<int>{12, 2, 32}));
    EXPECT_EQ(session->Depth().Count(), 0);
    // A stop without a program writes nothing to the log, so the text of the previous stop stays
    // readable.
    EXPECT_EQ(session->LogText(), log);

    // with only the block's entry nothing more is sent
    db.server.clearLog();
    makeSession(qzo::app::release::kOracle19);
    session->ContinueProgram(sql::kBreakException);
    EXPECT_EQ(continueFlags(), QList<int>{2});
    EXPECT_EQ(session->Depth().Count(), 1);
}

TEST_F(DebugSessionTest, ContinueProgram_ProgramAtDepthZeroRenamesNothing) {
    // Depth 0 leaves the stack empty, so there is no top entry to rename. Trying it would use
    // index -1, which the list answers with an exception. The source is loaded all the same.
    scriptStops({{1, 0, "P1"}});
    scriptUnits();
    EXPECT_NO_THROW(session->ContinueProgram(sql::kBreakNextLine));
    EXPECT_EQ(session->Depth().Count(), 0);
    EXPECT_EQ(pane.lines.size(), 3);
}

TEST_F(DebugSessionTest, ContinueProgram_StepsOnceMoreFromATriggersLastLine) {
    scriptStops({{2, 2, "TRG", 3}, {1, 1, "BLK", 1, ""}, {2, 1, "BLK", 1, ""}});
    scriptUnits();
    session->ContinueProgram(sql::kBreakAnyCall);
    EXPECT_EQ(pane.lines, (QStringList{"t1", "t2"}));
    session->ContinueProgram(sql::kBreakNextLine);
    EXPECT_EQ(continueFlags(), (QList<int>{12, 32, 12}));
    EXPECT_EQ(session->RInfo().Line, 2);
}

TEST_F(DebugSessionTest, ContinueProgram_LineBeyondTheSourceSetsNoMark) {
    scriptStops({{9, 2, "P1"}});
    scriptUnits();
    session->ContinueProgram(sql::kBreakNextLine);
    EXPECT_TRUE(pane.rowsWith(kMarkCurrentLine).isEmpty());
    EXPECT_EQ(pane.shownRow, -1);
}

// ---------------------------------------------------------------- breakpoints and abort

TEST_F(DebugSessionTest, Breakpoints_SetDeleteAndTheirMessages) {
    scriptStops({{1, 2, "P1"}});
    scriptUnits(QStringLiteral("1. P1, Line 3\n"));
    session->ContinueProgram(sql::kBreakNextLine);
    EXPECT_EQ(pane.rowsWith(kMarkBreakpoint), QList<int>{2});

    // Three answers in turn: 0 sets the breakpoint under number 7, 12 means the line cannot take
    // one, and 16 means the program unit does not exist.
    db.server.on(sql::SetBreakpoint())
        .setsOut("RET", 0)
        .setsOut("BREAK", 7)
        .then()
        .setsOut("RET", 12)
        .then()
        .setsOut("RET", 16);
    db.server.on(sql::DeleteBreakpoint()).setsOut("RET", 0);
    qzo::test::ScriptedResponder responder;
    responder.answer(qzo::platform::mb::IDOK)
        .answer(qzo::platform::mb::IDOK)
        .answer(qzo::platform::mb::IDOK)
        .answer(qzo::platform::mb::IDOK);
    db.server.clearLog();
    session->ToggleBreakpoint(1);
    EXPECT_EQ(session->Breaks(), (std::vector<std::pair<QString, int>>{{QStringLiteral("P1HR1"), 7}}));
    EXPECT_EQ(db.server.lastStatement(QStringLiteral("SET_BREAKPOINT"))->bind(QStringLiteral("LINENUM")),
              Value(2));
    // Row 1 already has a breakpoint, so this only shows a message and uses up no scripted answer.
    // The two calls on row 0 get 12 and 16, which makes three statements in all.
    session->SetBreakpoint(1);
    session->SetBreakpoint(0);
    session->SetBreakpoint(0);
    EXPECT_EQ(db.server.statements().size(), 3);
    // Toggling the marked row deletes by the number the server gave out, 7, and not by line.
    session->ToggleBreakpoint(1);
    EXPECT_EQ(db.server.lastStatement(QStringLiteral("DELETE_BREAKPOINT"))->bind(QStringLiteral("BREAK")),
              Value(7));
    EXPECT_TRUE(session->Breaks().empty());
    EXPECT_FALSE(pane.HasMark(1, kMarkBreakpoint));
    // The mark is gone by now, so a message appears and the statement count stays at 4.
    session->DeleteBreakpoint(1);
    EXPECT_EQ(db.server.statements().size(), 4);
    QStringList texts;
    for (const auto& m : responder.messages())
        texts << m.text;
    EXPECT_EQ(texts, (QStringList{"指定した行には既にブレークポイントが設定されています。",
                                  "この行にブレークポイントは設定できません。",
                                  "該当するプログラムユニットが存在しません。",
                                  "指定した行にはブレークポイントが設定されていません。"}));
}

TEST_F(DebugSessionTest, Abort_AsksThenDeletesTheProgramsBreakpointsAndAbortsTwice) {
    scriptStops({{1, 2, "P1"}, {0, 0, ""}});
    scriptUnits(QStringLiteral("1. P1, Line 3\n2. OTHER, Line 1\n"));
    session->ContinueProgram(sql::kBreakNextLine);
    db.server.on(sql::DeleteBreakpoint()).setsOut("RET", 0);
    qzo::test::ScriptedResponder responder;
    // The first Abort is refused and must leave server and owner untouched; the second goes
    // through.
    responder.answer(qzo::platform::mb::IDNO).answer(qzo::platform::mb::IDYES);
    db.server.clearLog();
    EXPECT_FALSE(session->Abort());
    EXPECT_TRUE(db.server.statements().isEmpty());
    EXPECT_EQ(owner.aborted, 0);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("デバッグを終了しますか？"));
    // DEFBUTTON2 makes No the default, so pressing Enter by habit does not end the debugging.
    EXPECT_EQ(responder.messages()[0].flags,
              qzo::platform::mb::YESNO | qzo::platform::mb::ICONQUESTION | qzo::platform::mb::DEFBUTTON2);

    EXPECT_TRUE(session->Abort());
    EXPECT_EQ(owner.aborted, 1);
    // The breakpoints are read afresh from the server, and only number 1, which belongs to P1, is
    // deleted; the one in OTHER stays. The abort flag is then sent twice, while the owner is told
    // once.
    EXPECT_EQ(db.server.statements(), (QStringList{sql::ShowBreakpoints(), sql::DeleteBreakpoint(),
                                                   sql::Continue(), sql::Continue()}));
    EXPECT_EQ(db.server.lastStatement(QStringLiteral("DELETE_BREAKPOINT"))->bind(QStringLiteral("BREAK")),
              Value(1));
    EXPECT_EQ(continueFlags(), (QList<int>{8192, 8192}));
}

TEST_F(DebugSessionTest, Abort_BelowRelease12SendsAReturn) {
    makeSession(111000);
    scriptStops({{0, 0, ""}});
    db.server.on(sql::ShowBreakpoints()).setsOut("LISTING", "No breakpoints currently set");
    qzo::test::ScriptedResponder responder;
    responder.answer(qzo::platform::mb::IDYES);
    session->Abort();
    // The 8192 of the abort is replaced by 512 on this release, for both CONTINUE calls.
    EXPECT_EQ(continueFlags(), (QList<int>{512, 512}));
}

// ---------------------------------------------------------------- variables

TEST_F(DebugSessionTest, Variables_ReadByFrameAndByProgram) {
    // Result 0 delivers the value, 32 is shown as "(null)", and 1 gives kNoVariable. The result
    // code itself is returned in each case.
    db.server.on(sql::GetValueByFrame())
        .setsOut("RET", 0)
        .setsOut("PVAR", "42")
        .then()
        .setsOut("RET", 32)
        .then()
        .setsOut("RET", 1);
    QString value;
    // Text that is a number after trimming is taken as a frame, so " 0 " is bound as the integer
    // 0.
    EXPECT_EQ(session->GetVariableValue(QStringLiteral(" 0 "), QStringLiteral("X"), value), 0);
    EXPECT_EQ(value, QStringLiteral("42"));
    auto call = db.server.lastStatement(QStringLiteral("GET_VALUE"));
    EXPECT_EQ(call->bind(QStringLiteral("FRAME")), Value(0));
    EXPECT_EQ(call->bind(QStringLiteral("VALNAME")), Value("X"));
    EXPECT_EQ(call->bind(QStringLiteral("PVAR")), Value(QString()));
    EXPECT_EQ(session->GetVariableValue(QStringLiteral("2"), QStringLiteral("X"), value), 32);
    EXPECT_EQ(value, QStringLiteral("(null)"));
    EXPECT_EQ(session->GetVariableValue(QStringLiteral("2"), QStringLiteral("X"), value), 1);
    EXPECT_EQ(value, kNoVariable);

    // Result 2 sends the search on to the next namespace. Two of them followed by a 0 make it try
    // 0, 1 and 2, with the same schema and object name each time.
    db.server.on(sql::GetValueByProgram())
        .setsOut("RET", 2)
        .then()
        .setsOut("RET", 2)
        .then()
        .setsOut("RET", 0)
        .setsOut("PVAR", "v");
    db.server.clearLog();
    EXPECT_EQ(session->GetVariableValue(QStringLiteral("HR.PKG"), QStringLiteral("G"), value), 0);
    EXPECT_EQ(value, QStringLiteral("v"));
    QList<int> spaces;
    for (const auto& e : db.server.log()) {
        spaces << int(e.bind(QStringLiteral("NAMESPACE")).toInteger());
        EXPECT_EQ(e.bind(QStringLiteral("SCHEMA")), Value("HR"));
        EXPECT_EQ(e.bind(QStringLiteral("OBJNAME")), Value("PKG"));
    }
    EXPECT_EQ(spaces, (QList<int>{0, 1, 2}));

    // a frame column without "." reads by program with an empty schema; below
    // probe version 2.2 nothing is read by program
    db.server.clearLog();
    session->GetVariableValue(QStringLiteral("PKG"), QStringLiteral("G"), value);
    EXPECT_EQ(db.server.log().back().bind(QStringLiteral("SCHEMA")), Value(QString()));
    owner.version = 2.1;
    db.server.clearLog();
    // -1 is the session's own answer here, since no statement was sent that could have returned a
    // result.
    EXPECT_EQ(session->GetVariableValue(QStringLiteral("HR.PKG"), QStringLiteral("G"), value), -1);
    EXPECT_EQ(value, kNoVariable);
    EXPECT_TRUE(db.server.statements().isEmpty());
}

TEST_F(DebugSessionTest, Variables_SetShowsTheResultsMessage) {
    struct Case {
        int result;
        bool byFrame;
        const char* message;
    };
    // clang-format off
    const Case cases[] = {
        {5, true, "指定した値を設定できません。"},
        {6, true, "変数はNOT NULLで指定されているため、NULLは設定できません。"},
        {7, true, "値が正しくありません。 "},
        {8, false, "エラーが発生しました。 "},
        {11, true, "代入文をスカラーに変換できません。"},
        {17, true, "その変数に値を書き込むことはできません。"},
    };
    // clang-format on
    for (const Case& c : cases) {
        // A new rule for each case; its call count of 1 proves that this rule answered and that an
        // error such as 8 ends the search by program at the first namespace.
        Rule& r = db.server.on(c.byFrame ? sql::SetValueByFrame() : sql::SetValueByProgram())
                      .setsOut("RET", c.result);
        qzo::test::ScriptedResponder responder;
        responder.answer(qzo::platform::mb::IDOK);
        EXPECT_EQ(session->SetVariableValue(c.byFrame ? QStringLiteral("2") : QStringLiteral("HR.PKG"),
                                            QStringLiteral("X"), QStringLiteral("(null)")),
                  c.result);
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages()[0].text, QString::fromUtf8(c.message));
        EXPECT_EQ(responder.messages()[0].flags, qzo::platform::mb::ICONWARNING);
        EXPECT_EQ(r.calls(), 1);
    }
    EXPECT_EQ(db.server.lastStatement(QStringLiteral("SET_VALUE"))->bind(QStringLiteral("STATEMENT")),
              Value("X := NULL;"));

    // by program a 17 goes on with the next namespace, with its own text
    db.server.on(sql::SetValueByProgram()).setsOut("RET", 17).then().setsOut("RET", 0);
    qzo::test::ScriptedResponder responder;
    responder.answer(qzo::platform::mb::IDOK);
    EXPECT_EQ(session->SetVariableValue(QStringLiteral("HR.PKG"), QStringLiteral("x"), QString()), 0);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("その変数には値を設定できません。"));
}

TEST_F(DebugSessionTest, Variables_ListedByNameWithTheirFramesAndRemovedWhenTheFrameReturns) {
    makeSession(qzo::app::release::kOracle19, QStringLiteral("RUN"));
    // Both stops are in the same package, first at depth 3 and then at depth 2, so rows tied to a
    // frame can be told from rows tied to the package.
    scriptStops({{1, 3, "PKG", 2}, {1, 2, "PKG", 2}});
    db.server.onFragment("FROM ALL_SOURCE").returns({{"TEXT", FieldType::Varchar2}}, {{"a"}});
    db.server.on(sql::ShowBreakpoints()).setsOut("LISTING", "");
    // The closing quotes are cut off again, and the name that is only a space gives no row.
    db.server.onFragment("FROM ALL_IDENTIFIERS")
        .returns({{"NAME", FieldType::Varchar2}}, {{"P_IN\""}, {"_return\""}, {" \""}, {"G\""}});
    // P_IN and _return read at the frame, G only by program
    db.server.on(sql::GetValueByFrame())
        .when([](const qzo::test::Call& c) {
            for (const auto& b : c.binds)
                if (b.name == QLatin1String("VALNAME"))
                    return b.values.at(0).toString() != QLatin1String("G");
            return false;
        })
        .setsOut("RET", 0)
        .setsOut("PVAR", "1");
    db.server.on(sql::GetValueByFrame())
        .when([](const qzo::test::Call& c) {
            for (const auto& b : c.binds)
                if (b.name == QLatin1String("VALNAME"))
                    return b.values.at(0).toString() == QLatin1String("G");
            return false;
        })
        .setsOut("RET", 1);
    // G is not found at the frame, so it is read by program, and its row then carries HR.PKG in
    // place of a frame number.
    db.server.on(sql::GetValueByProgram()).setsOut("RET", 0).setsOut("PVAR", "g");

    session->ContinueProgram(sql::kBreakAnyCall);
    const auto names = db.server.lastStatement(QStringLiteral("ALL_IDENTIFIERS"));
    EXPECT_EQ(names->bind(QStringLiteral("OWNER")), Value("HR"));
    EXPECT_EQ(names->bind(QStringLiteral("NAME")), Value("PKG"));
    EXPECT_EQ(names->bind(QStringLiteral("SUBNAME")), Value("RUN"));
    // Columns are frame or unit, name and value. The empty row at the end is the place for typing
    // a new entry.
    const std::vector<QStringList> expected{
        {"3", "P_IN", "1"}, {"3", "_return", "1"}, {"HR.PKG", "G", "g"}, {"", "", ""}};
    EXPECT_EQ(session->Rows(), expected);
    EXPECT_EQ(session->PickListItems(), QStringList{QStringLiteral("HR.PKG")});

    // back at depth 2 the frame-3 rows go, the package row stays and is relisted as known
    session->ContinueProgram(sql::kBreakAnyReturn);
    // G keeps its row and so moves to the front, while P_IN and _return are added again under
    // frame 2. No second G row appears, and the pick list comes back empty.
    const std::vector<QStringList> after{
        {"HR.PKG", "G", "g"}, {"2", "P_IN", "1"}, {"2", "_return", "1"}, {"", "", ""}};
    EXPECT_EQ(session->Rows(), after);
    EXPECT_EQ(session->PickListItems(), QStringList{});
}

TEST_F(DebugSessionTest, Variables_CellEditWritesAndShowsTheServersValue) {
    db.server.on(sql::SetValueByFrame()).setsOut("RET", 7);
    db.server.on(sql::GetValueByFrame()).setsOut("RET", 0).setsOut("PVAR", "old");
    qzo::test::ScriptedResponder responder;
    responder.answer(qzo::platform::mb::IDOK);
    // The arguments are column, row, text and whether the user is still typing. While typing,
    // nothing is sent to the server.
    session->CellEdited(0, 0, QStringLiteral("1"), true);
    EXPECT_EQ(session->Rows().size(), 2u);  // typing in the last row appends one
    EXPECT_TRUE(db.server.statements().isEmpty());
    // The row now has both frame and name, so committing the name reads the value at frame 1.
    session->CellEdited(1, 0, QStringLiteral("V"), false);
    EXPECT_EQ(session->Rows()[0][2], QStringLiteral("old"));
    // The text is trimmed and put into the assignment as typed, lone quote included. The server
    // answers 7, the message is shown, and the cell goes back to the value read from the server
    // instead of keeping the refused text.
    session->CellEdited(2, 0, QStringLiteral(" 'x "), false);
    EXPECT_EQ(db.server.lastStatement(QStringLiteral("SET_VALUE"))->bind(QStringLiteral("STATEMENT")),
              Value("V := 'x;"));
    EXPECT_EQ(session->Rows()[0][2], QStringLiteral("old"));
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("値が正しくありません。 "));
}
