// The SQL window and the dialogs it opens, built in English: no text of theirs
// may still show Japanese, and a few texts read exactly as the translation says
// (with their values filled in).

#include "connection/connection_fixture.h"

#include "app/options.h"
#include "app/startup.h"
#include "controls/memo.h"
#include "sql/ai_client.h"
#include "sql/builder/join_dialog.h"
#include "sql/builder/sql_designer.h"
#include "sql/builder/table_list.h"
#include "sql/editor_frame.h"
#include "sql/explain_frame.h"
#include "sql/sql_history_dialog.h"
#include "sql/sql_window.h"
#include "sql/sql_window_exec.h"
#include "sql/syntax_check_dialog.h"
#include "support/english_interface.h"

#include <QCheckBox>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

#include <functional>
#include <optional>

using namespace qzo::connection;

using namespace qzo::app;

using qzo::db::FieldType;
using namespace qzo::sql;
namespace mb = qzo::platform::mb;

namespace {

using qzo::test::InEnglishOnly;

// Fixture for the tests below: an English interface, a scripted server with one user, and the
// connection's object window. Each test opens its own SQL window into `window`, and TearDown
// deletes it.
class SqlEnglishTest : public ConnectionTest {
protected:
    void SetUp() override {
        ConnectionTest::SetUp();
        G_Option.TempDir = m_dir.path() + QStringLiteral("/temp/");
        // The log index is a global, so its content is kept here and put back in TearDown; the
        // tests start from an empty one.
        m_log = G_SQLLogIndex;
        G_SQLLogIndex.clear();
        // Must come before open(), so that `cw` and whatever the tests open from it are built in
        // English.
        english.emplace();
        server->on(QStringLiteral("SELECT USERNAME FROM ALL_USERS ORDER BY 1"))
            .returns({{"USERNAME", FieldType::Varchar2}}, {{"SCOTT"}});
        cw = open();
        // A fatal failure here makes gtest skip the test body, but TearDown still runs, with
        // `window` null.
        ASSERT_NE(cw, nullptr);
    }
    void TearDown() override {
        // The window goes while the connection and the English interface still exist. Deleting
        // null is harmless, so a test that never opened one is fine.
        delete window;
        G_SQLLogIndex = m_log;
        ConnectionTest::TearDown();
        // Last, so that everything is torn down under the same language it was built in.
        english.reset();
    }

    // Optional, so that SetUp and TearDown decide when English begins and ends, not the fixture's
    // construction.
    std::optional<qzo::test::EnglishInterface> english;
    TfrmObject* cw = nullptr;
    // Becomes null by itself if the window is destroyed earlier, so TearDown can't delete it
    // twice.
    QPointer<TfrmSQL> window;
    QStringList m_log;
};

TEST_F(SqlEnglishTest, TheSqlWindowWithItsBuilderPlanAndPaletteShowsNoJapanese) {
    window = TfrmSQL::Open(cw);
    ASSERT_NE(window, nullptr);
    // Opened before the scan, so that the builder's texts are there to be checked.
    window->btnShowDesignClick();  // the builder's grid and tool bar
    EXPECT_TRUE(InEnglishOnly(window));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Execute SQL - SCOTT @ ORCL"));
    EXPECT_EQ(window->pagData->tabText(0), QStringLiteral("Result"));
    EXPECT_EQ(window->actExec->text(), QStringLiteral("&Execute"));
    EXPECT_EQ(window->actSQLPlus->text(), QStringLiteral("Oracle SQL*P&lus"));
    EXPECT_EQ(window->fraMemo->findChild<QToolButton*>(QStringLiteral("btnReplace"))->text(),
              QStringLiteral("R&eplace..."));
}

TEST_F(SqlEnglishTest, ARunTellsTheAffectedRowsAndTheElapsedTimeInEnglish) {
    window = TfrmSQL::Open(cw);
    ASSERT_NE(window, nullptr);
    // Scripted before the run; the 3 comes back in the message as "(Rows affected: 3)".
    server->on(QStringLiteral("UPDATE T SET A = 1")).affects(3);
    qzo::test::ScriptedResponder responder;
    QString shown;
    // Set before the run, as the handler answers the dialog the run shows. The text is copied out
    // because the label belongs to that dialog.
    responder.answerDialog([&shown](QDialog* d) {
        if (auto* label = d->findChild<QLabel*>(QStringLiteral("Message")))
            shown = label->text();
        EXPECT_TRUE(InEnglishOnly(d));
        return int(mb::IDOK);
    });
    window->fraMemo->txtSQL->SetText(QStringLiteral("UPDATE T SET A = 1"));
    window->actExecExecute();
    // Only the start is compared, since a real run's time varies. If no label was found, `shown`
    // is empty and this fails.
    EXPECT_TRUE(shown.startsWith(QStringLiteral(" The SQL was executed.\r\n(Rows affected: 3)")))
        << shown.toStdString();
    // 3723004 ms = 3600000 (1 h) + 120000 (2 min) + 3000 (3 s) + 4 ms.
    EXPECT_EQ(ElapsedTimeText(3723004), QStringLiteral("Elapsed (HH:MM:SS.ms): 01:02:03.004"));
    EXPECT_EQ(PlanTableMissingText(QStringLiteral("SCOTT.PLANS")),
              QStringLiteral(
                  "SCOTT.PLANS cannot be used.\r\nRun the supplied script to create a new PLAN_TABLE,\r\n"
                  "or set the name of an existing PLAN_TABLE in the Options dialog."));
}

// Each dialog of the folder, built as its caller builds it.
TEST_F(SqlEnglishTest, EveryDialogOfTheSqlWindowShowsNoJapanese) {
    window = TfrmSQL::Open(cw);
    ASSERT_NE(window, nullptr);
    struct Kind {
        const char* name;
        std::function<QDialog*(QWidget* parent)> make;
        QString title;
    };
    const auto designer = std::make_shared<TqzSQLDesigner>();
    designer->UserName = QStringLiteral("SCOTT");
    // Ignores its arguments, so T1 and T2 are both given ID and X, and the join on ID below has a
    // column at each end.
    designer->ColumnReader = [](const QString&, const QString&) {
        return QVector<TqzSQLBuildColumn>{{QStringLiteral("ID"), true}, {QStringLiteral("X"), false}};
    };
    TqzSQLBuildTable* t1 = designer->AddTable(QStringLiteral("T1"));
    TqzSQLBuildTable* t2 = designer->AddTable(QStringLiteral("T2"));
    TqzSQLBuildConnect* join = designer->AddConnect(t1, t2, QStringLiteral("ID"), QStringLiteral("ID"));
    const std::vector<Kind> kinds = {
        {"history list", [](QWidget* p) { return new TfrmSQLLog(p); }, QStringLiteral("SQL List")},
        {"syntax check",
         [](QWidget* p) {
             auto* d = new TfrmSyntaxCheck(p);
             d->SetContent(QStringLiteral("x"), QStringLiteral("SELECT 1 FROM DUAL"));
             return d;
         },
         QStringLiteral("Syntax Check Result")},
        {"AI wait",
         [](QWidget* p) {
             return new TfrmAI(p, atSyntaxCheck, QStringLiteral("SELECT 1 FROM DUAL"), QString());
         },
         QStringLiteral("Running ChatGPT")},
        {"join", [&](QWidget* p) { return new TfrmSQLBldConnect(designer.get(), join, p); },
         QStringLiteral("Join")},
        {"table list", [this](QWidget*) { return new TfrmTableList(cw); },
         QStringLiteral("Select Tables - SCOTT @ ORCL")},
    };
    for (const Kind& k : kinds) {
        // Names the dialog in a failure, as all kinds fail on the same lines.
        SCOPED_TRACE(k.name);
        // Deleted at the end of each round, before its parent window and the designer that the
        // join dialog points to.
        std::unique_ptr<QDialog> d(k.make(window));
        EXPECT_TRUE(InEnglishOnly(d.get()));
        EXPECT_EQ(d->windowTitle(), k.title);
    }
}

}  // namespace
