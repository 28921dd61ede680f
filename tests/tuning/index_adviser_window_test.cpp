// The index adviser as a window: its tool-menu command, the hand-over of a
// statement from another window, the layout key and the code-assist request.

#include "tuning/index_adviser_fixture.h"

#include "app/catalog.h"
#include "app/catalog_plan.h"
#include "app/qz_registry.h"
#include "controls/input_controls.h"
#include "controls/string_grid.h"
#include "tuning/tuning_registration.h"

#include <QCoreApplication>
#include <QMdiSubWindow>

using namespace qzo::app;
using namespace qzo::controls;

using namespace qzo::tuning;
using namespace qzo::tuning::test;

// The order of registration is part of the check: after RegisterPlanned alone the command is known
// but not built, and RegisterTuning is what gives it something to run.
TEST_F(IndexAdviserTest, ToolMenuCommandOpensANewAdviserEachTime) {
    qzo::app::CatalogSnapshot snapshot;
    qzo::app::RegisterPlanned();
    EXPECT_FALSE(qzo::app::catalog().Command(QStringLiteral("actToolIndexAdviser")).Built());
    RegisterTuning();
    const qzo::app::TCommand& command = qzo::app::catalog().Command(QStringLiteral("actToolIndexAdviser"));
    EXPECT_FALSE(command.EnabledFor(nullptr));
    ASSERT_TRUE(command.EnabledFor(cw));
    const auto advisers = [this] {
        int n = 0;
        for (QMdiSubWindow* child : host->area.subWindowList())
            n += qobject_cast<TfrmIndexAdviser*>(child->widget()) != nullptr;
        return n;
    };
    // Counted relative to a starting value because the fixture has an adviser open already. Two
    // runs must add two windows, so an open adviser is not reused.
    const int before = advisers();
    qzo::app::catalog().RunCommand(QStringLiteral("actToolIndexAdviser"), cw);
    qzo::app::catalog().RunCommand(QStringLiteral("actToolIndexAdviser"), cw);
    EXPECT_EQ(advisers(), before + 2);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("インデックスアドバイザ - SCOTT @ ORCL"));
}

// OpenAndAnalyze is expected to finish the analysis before it returns: the log and the tree are
// checked with no event processing in between.
TEST_F(IndexAdviserTest, AHandedOverStatementIsAnalysedAtOnce) {
    addTable("SCOTT", "EMP", {}, {});
    TfrmIndexAdviser* other = TfrmIndexAdviser::OpenAndAnalyze(cw, QStringLiteral("SELECT * FROM EMP"));
    EXPECT_EQ(other->txtSQL->Text(), QStringLiteral("SELECT * FROM EMP"));
    EXPECT_TRUE(server->lastStatement("EXPLAIN PLAN"));
    EXPECT_EQ(other->lstIndex->topLevelItemCount(), 1);
    // each adviser keeps its own trees
    EXPECT_EQ(window->lstIndex->topLevelItemCount(), 0);
}

TEST_F(IndexAdviserTest, UpperLimitIsKeptUnderTheLayoutKeyAndReadBackAtLeastOne) {
    window->txtColCount->setText(QStringLiteral("4"));
    window->SaveLayout();
    TqzRegistry& reg = qzRegistry();
    ASSERT_TRUE(reg.OpenKey(kQzRegKey + QStringLiteral("\\GUI\\INDEXADVISER"), false));
    EXPECT_EQ(reg.GetInteger(QStringLiteral("ColCount"), 0), 4);
    // Zero is written past the window to show that the lower limit is applied on loading: the
    // stored 0 must come back as 1.
    reg.WriteInteger(QStringLiteral("ColCount"), 0);
    reg.CloseKey();
    window->LoadLayout();
    EXPECT_EQ(window->txtColCount->text(), QStringLiteral("1"));
    EXPECT_TRUE(window->grdParam->isHidden());
}

TEST_F(IndexAdviserTest, CodeAssistRequestsOfTheEditorAreServedOnTheWindowsQuery) {
    // The lookups behind code assist have no scripted answers here, so strict mode is off; the
    // test asks just that some statement reached the server.
    server->setStrict(false);
    window->txtSQL->SetText(QStringLiteral("SELECT * FROM EMP E WHERE E."));
    // The event names the editor as its source but is sent to the window, which has to accept it.
    // sendEvent delivers it before returning, so the log can be read at once.
    TqzCodeAssistRequestEvent request(window->txtSQL, 10, 10);
    EXPECT_TRUE(QCoreApplication::sendEvent(window, &request));
    EXPECT_FALSE(server->statements().isEmpty());
}
