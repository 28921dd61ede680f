// The debugger window on a connection window of the scripted server.

#include "connection/connection_fixture.h"

#include "app/qz_registry.h"
#include "controls/memo.h"
#include "plsql/debug_sql.h"
#include "plsql/debug_window.h"
#include "plsql/exec_proc.h"
#include "support/dialog_responder.h"

#include <QTest>

using namespace qzo::plsql;
namespace sql = qzo::plsql::debug_sql;
using qzo::db::FieldType;
namespace mb = qzo::platform::mb;

namespace {

struct Runner : IDebugRunOwner {
    int aborted = 0;
    double DebugVersion() const override { return 2.2; }
    void DebugAborted() override { ++aborted; }
};

class DebugWindowTest : public ConnectionTest {
protected:
    void SetUp() override {
        ConnectionTest::SetUp();
        cw = open();
        server->on(sql::EnableOutput(G_Option.OutputBuf));
        server->on(sql::DefaultTimeout10());
        server->on(QStringLiteral("BEGIN DBMS_DEBUG.ATTACH_SESSION('S1'); END;"));
        server->setStrict(true);
    }
    void TearDown() override {
        if (form) {
            form->AllowClose();
            server->on(sql::DetachSession());
            form->close();
        }
        ConnectionTest::TearDown();
    }
    TfrmDebug* start() {
        form = TfrmDebug::Create(&runner, cw, QStringLiteral("S1"), QString());
        QTest::qWait(20);
        return form;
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
    QPointer<TfrmDebug> form;
};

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

    server->clearLog();
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDNO);
    form->close();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(responder.messages().at(0).text, QStringLiteral("デバッグを終了しますか？"));
    EXPECT_TRUE(server->statements().isEmpty());
    EXPECT_EQ(runner.aborted, 0);
}

TEST_F(DebugWindowTest, MarginClickSetsABreakpointAndATextClickDoesNot) {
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
    qzo::test::Rule& setBp = server->on(sql::SetBreakpoint()).setsOut("RET", 0).setsOut("BREAK", 1);
    start();
    auto* memo = form->findChild<TqzMemo*>(QStringLiteral("txtSource"));
    ASSERT_TRUE(memo);
    EXPECT_EQ(memo->lines(), 4);
    EXPECT_TRUE(memo->markersAtLine(0) & (1 << kMarkCurrentLine));

    const int lineHeight = memo->textHeight(0);
    const int textX = memo->marginWidth(0) + memo->marginWidth(1) + 30;
    QTest::mouseClick(memo->viewport(), Qt::LeftButton, {}, QPoint(textX, lineHeight * 2 + lineHeight / 2));
    EXPECT_EQ(setBp.calls(), 0);
    QTest::mouseClick(memo->viewport(), Qt::LeftButton, {}, QPoint(3, lineHeight * 2 + lineHeight / 2));
    EXPECT_EQ(setBp.calls(), 1);
    EXPECT_EQ(server->lastStatement(QStringLiteral("SET_BREAKPOINT"))->bind(QStringLiteral("LINENUM")),
              qzo::db::Value(3));
    EXPECT_TRUE(memo->markersAtLine(2) & (1 << kMarkBreakpoint));
}

TEST_F(DebugWindowTest, Create_WithoutABackgroundSessionSaysSoAndLeavesNoWindow) {
    cw->dbsBG()->Close();
    server->onLogon().fails(12541, QStringLiteral("ORA-12541: TNS:no listener"));
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    EXPECT_THROW(TfrmDebug::Create(&runner, cw, QStringLiteral("S1"), QString()), qzo::platform::EAbort);
    EXPECT_EQ(responder.messages().at(0).text, QStringLiteral("デバッグセッションの接続に失敗しました。"));
    EXPECT_EQ(responder.messages().at(0).flags, mb::ICONWARNING);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<TfrmDebug*>(w));
}

TEST_F(DebugWindowTest, RunnersCloseDetachesAndKeepsTheLayout) {
    server->on(sql::Synchronize()).setsOut("RET", 31);
    start();
    form->resize(700, 400);
    form->AllowClose();
    server->on(sql::DetachSession());
    server->clearLog();
    form->close();
    QTest::qWait(10);
    EXPECT_FALSE(form);
    EXPECT_EQ(server->statements(), QStringList{sql::DetachSession()});
    TqzRegistry& reg = qzRegistry();
    ASSERT_TRUE(reg.OpenKey(kQzRegKey + QStringLiteral("\\GUI\\DEBUG"), false));
    EXPECT_EQ(reg.GetInteger(QStringLiteral("Width"), 0), 700);
    EXPECT_EQ(reg.GetInteger(QStringLiteral("Height"), 0), 400);
    EXPECT_EQ(reg.GetInteger(QStringLiteral("WindowState"), -1), 0);
    reg.CloseKey();
}
