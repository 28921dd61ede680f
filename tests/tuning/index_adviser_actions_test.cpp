// The index adviser's actions on the scripted server: the pop-up menus' states,
// open, drop, visible and invisible, create through the preview, rename, and
// the cost test with its savepoints and its clean-up.

#include "tuning/index_adviser_fixture.h"

#include "app/catalog.h"
#include "app/ddl_services.h"
#include "app/object_types.h"
#include "db/errors.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "support/dialog_responder.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace qzo::app;

using namespace qzo::tuning;
using namespace qzo::tuning::test;
namespace mb = qzo::platform::mb;

namespace {

class IndexActionsTest : public IndexAdviserTest {
protected:
    void SetUp() override {
        IndexAdviserTest::SetUp();
        server->on(PlanIndexSQL(QStringLiteral("PLAN_TABLE"), QStringLiteral("QZO")))
            .returns({{"OBJECT_OWNER", FieldType::Varchar2}, {"OBJECT_NAME", FieldType::Varchar2}},
                     {{"SCOTT", "IDX_USED"}});
        addTable("SCOTT", "EMP", {"DEPTNO"},
                 {{"IDX_HIDDEN", "NONUNIQUE", "NORMAL", "INVISIBLE", {"JOB"}},
                  {"IDX_IDLE", "NONUNIQUE", "NORMAL", "VISIBLE", {"ENAME"}},
                  {"IDX_USED", "UNIQUE", "NORMAL", "VISIBLE", {"EMPNO"}}});
        addTable("SCOTT", "BONUS", {}, {});
        server->onRegex(QStringLiteral("^(CREATE|DROP|ALTER) INDEX ")).affects(0);
        analyse("SELECT * FROM EMP, BONUS WHERE EMP.DEPTNO = 10");
        server->clearLog();
    }

    QStringList enabled(const QList<QAction*>& items) const {
        QStringList out;
        for (QAction* a : items)
            if (a->isEnabled() && a->isVisible())
                out << a->objectName();
        return out;
    }
    QStringList indexMenu() const {
        window->popIndexPopup();
        return enabled({window->mnuIndexOpen, window->mnuIndexDelete, window->mnuIndexVisible,
                        window->mnuIndexInvisible});
    }
    // The statements sent from the first one that starts with head on.
    QStringList sentFrom(const QString& head) const {
        const QStringList all = server->statements();
        for (int i = 0; i < all.size(); ++i)
            if (all[i].startsWith(head))
                return all.mid(i);
        return {};
    }

    qzo::app::CatalogSnapshot m_catalog;
};

}  // namespace

TEST_F(IndexActionsTest, IndexMenuFollowsTheSelectedNodeAndTheServerRelease) {
    EXPECT_TRUE(indexMenu().isEmpty());
    select(window->lstIndex, "EMP");
    EXPECT_TRUE(indexMenu().isEmpty());
    select(window->lstIndex, "(インデックスがありません)");
    EXPECT_TRUE(indexMenu().isEmpty());
    select(window->lstIndex, "IDX_USED");
    EXPECT_EQ(indexMenu(), (QStringList{"mnuIndexOpen", "mnuIndexDelete", "mnuIndexInvisible"}));
    select(window->lstIndex, "IDX_HIDDEN");
    EXPECT_EQ(indexMenu(), (QStringList{"mnuIndexOpen", "mnuIndexDelete", "mnuIndexVisible"}));
    cw->DBVer = 100200;  // before 11.1 there is no visibility
    EXPECT_EQ(indexMenu(), (QStringList{"mnuIndexOpen", "mnuIndexDelete"}));
    EXPECT_FALSE(window->mnuIndexVisible->isVisible());
}

TEST_F(IndexActionsTest, ProposalMenuOffersItsActionsOnlyForProposalsNotCreated) {
    const QList<QAction*> items{window->mnuIndexCreate, window->mnuIndexTest, window->mnuIndexNameChange};
    select(window->lstNewIndex, "EMP");
    window->popNewIndexPopup();
    EXPECT_TRUE(enabled(items).isEmpty());
    select(window->lstNewIndex, "IDX_EMP");
    window->popNewIndexPopup();
    EXPECT_EQ(enabled(items).size(), 3);
    TfrmIndexAdviser::SetState(node(window->lstNewIndex, "IDX_EMP"), TfrmIndexAdviser::TIndexState::Created);
    window->popNewIndexPopup();
    EXPECT_TRUE(enabled(items).isEmpty());
}

TEST_F(IndexActionsTest, OpenAsksTheCatalogForTheIndexEditor) {
    QList<qzo::app::TOpenRequest> opened;
    qzo::app::TWindowKind kind;
    kind.name = QStringLiteral("TfrmIndex");
    kind.objectTypes = {otIndex, otIndexPartition};
    kind.open = [&](TqzDBForm*, const qzo::app::TOpenRequest& r) -> QWidget* {
        opened << r;
        return nullptr;
    };
    qzo::app::catalog().AddWindowKind(kind);
    G_Option.OpenMode = omSource;
    select(window->lstIndex, "(インデックスがありません)");
    window->mnuIndexOpenClick();
    EXPECT_TRUE(opened.isEmpty());
    select(window->lstIndex, "IDX_IDLE");
    window->mnuIndexOpenClick();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].objectType, int(otIndex));
    EXPECT_EQ(opened[0].schema, QStringLiteral("SCOTT"));
    EXPECT_EQ(opened[0].objectName, QStringLiteral("IDX_IDLE"));
    EXPECT_EQ(opened[0].openMode, int(omSource));
    EXPECT_TRUE(opened[0].tableName.isEmpty());
}

TEST_F(IndexActionsTest, EnterOpensAndDeleteDropsFromTheIndexListAsRealKeys) {
    QList<qzo::app::TOpenRequest> opened;
    qzo::app::TWindowKind kind;
    kind.name = QStringLiteral("TfrmIndex");
    kind.objectTypes = {otIndex, otIndexPartition};
    kind.open = [&](TqzDBForm*, const qzo::app::TOpenRequest& r) -> QWidget* {
        opened << r;
        return nullptr;
    };
    qzo::app::catalog().AddWindowKind(kind);
    select(window->lstIndex, "IDX_IDLE");
    window->lstIndex->setFocus();
    QTest::keyClick(window->lstIndex, Qt::Key_Return);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].objectName, QStringLiteral("IDX_IDLE"));

    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDNO);
    QTest::keyClick(window->lstIndex, Qt::Key_Delete);
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_TRUE(responder.messages()[0].text.endsWith(QStringLiteral("インデックスを削除しますか？")));
    EXPECT_TRUE(server->statements().isEmpty());
}

TEST_F(IndexActionsTest, DropAsksByUsageThenDropsAndAnalysesAgain) {
    struct Case {
        const char* index;
        const char* question;
    };
    const Case cases[] = {
        {"IDX_USED", "インデックスを削除しますか？"},
        {"IDX_IDLE",
         "このインデックスが他のSQLで使用される場合もありますが、\r\nインデックスを削除しますか？"},
    };
    for (const Case& c : cases) {
        server->clearLog();
        select(window->lstIndex, c.index);
        {
            qzo::test::ScriptedResponder responder;
            responder.answer(mb::IDNO);
            window->mnuIndexDeleteClick();
            ASSERT_EQ(responder.messages().size(), 1);
            EXPECT_EQ(responder.messages()[0].text, QString::fromUtf8(c.question));
            EXPECT_EQ(responder.messages()[0].flags, unsigned(mb::YESNO | mb::ICONQUESTION | mb::DEFBUTTON2));
            EXPECT_TRUE(server->statements().isEmpty());
        }
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDYES).answer(mb::IDOK);
        window->mnuIndexDeleteClick();
        const QStringList sent = server->statements();
        ASSERT_GE(sent.size(), 2);
        EXPECT_EQ(sent[0], QStringLiteral("DROP INDEX SCOTT.") + c.index);
        EXPECT_EQ(sent[1], SavepointSQL());
        ASSERT_EQ(responder.messages().size(), 2);
        EXPECT_EQ(responder.messages()[1].text, QStringLiteral("インデックスが削除されました。"));
        EXPECT_EQ(responder.messages()[1].icon(), unsigned(mb::ICONINFORMATION));
    }
}

TEST_F(IndexActionsTest, VisibleAndInvisibleAlterTheIndexAndAnalyseAgain) {
    struct Case {
        const char* index;
        bool visible;
        const char* question;
        const char* statement;
    };
    const Case cases[] = {
        {"IDX_USED", false, "インデックスを無効にしますか？", "ALTER INDEX SCOTT.IDX_USED INVISIBLE"},
        {"IDX_HIDDEN", true, "インデックスを有効にしますか？", "ALTER INDEX SCOTT.IDX_HIDDEN VISIBLE"},
    };
    for (const Case& c : cases) {
        server->clearLog();
        select(window->lstIndex, c.index);
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDYES);
        c.visible ? window->mnuIndexVisibleClick() : window->mnuIndexInvisibleClick();
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages()[0].text, QString::fromUtf8(c.question));
        const QStringList sent = server->statements();
        ASSERT_GE(sent.size(), 2);
        EXPECT_EQ(sent[0], QString::fromUtf8(c.statement));
        EXPECT_EQ(sent[1], SavepointSQL());
    }
}

namespace {

// Answers the create question: the button, and the ONLINE box as given; the
// text and the box's first state are kept.
std::function<int(QDialog*)> AnswerCreate(int button, bool online, QString* text, bool* shownOnline) {
    return [=](QDialog* d) {
        *text = d->findChild<QLabel*>(QStringLiteral("Message"))->text();
        auto* check = d->findChild<QCheckBox*>(QStringLiteral("Check0"));
        *shownOnline = check->isChecked();
        check->setChecked(online);
        return button;
    };
}

}  // namespace

TEST_F(IndexActionsTest,
       CreateAsksFirstOffersOnlineAndGoesThroughThePreviewAndTheAnalysisRunsAgainEitherWay) {
    QStringList shown;
    QString schema, objName;
    bool start = true;
    qzo::app::catalog().Provide<qzo::app::SvcShowDDL>(
        [&](const qzo::app::TDDLScript& script, const QString& s, const QString& o) {
            shown = script.ShownLines();
            schema = s;
            objName = o;
            return start;
        });
    qzo::app::catalog().Provide<qzo::app::SvcRunDDL>([](TqzDBForm* owner, qzo::app::TDDLScript& script) {
        while (!script.IsEmpty())
            owner->ExecuteSQL(script.TakeFirst().run);
        return 0;
    });
    QString question;
    bool shownOnline = false;
    // Declined: nothing is shown or sent.
    {
        qzo::test::ScriptedResponder responder;
        responder.answerDialog(AnswerCreate(int(mb::IDNO), true, &question, &shownOnline));
        select(window->lstNewIndex, "IDX_EMP");
        window->actCreateExecute();
    }
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_FALSE(server->lastStatement("CREATE INDEX"));
    EXPECT_EQ(question.trimmed().toStdString(),
              QStringLiteral("インデックス SCOTT.IDX_EMP を EMP に作成します。\r\nONLINEで作成しないと、"
                             "作成が終わるまで表の更新は待たされます。\r\nよろしいですか？")
                  .toStdString());
    EXPECT_TRUE(shownOnline);

    {
        qzo::test::ScriptedResponder responder;
        responder.answerDialog(AnswerCreate(int(mb::IDYES), true, &question, &shownOnline));
        select(window->lstNewIndex, "IDX_EMP");
        window->actCreateExecute();
    }
    EXPECT_EQ(shown, (QStringList{"CREATE INDEX SCOTT.IDX_EMP", "ON EMP(DEPTNO) ONLINE", "/"}));
    EXPECT_EQ(schema, QStringLiteral("SCOTT"));
    EXPECT_EQ(objName, QStringLiteral("IDX_EMP"));
    QStringList sent = server->statements();
    ASSERT_GE(sent.size(), 2);
    EXPECT_EQ(sent[0], QStringLiteral("CREATE INDEX SCOTT.IDX_EMP\nON EMP(DEPTNO) ONLINE"));
    EXPECT_EQ(sent[1], SavepointSQL());

    // The box cleared: a plain CREATE INDEX.
    server->clearLog();
    {
        qzo::test::ScriptedResponder responder;
        responder.answerDialog(AnswerCreate(int(mb::IDYES), false, &question, &shownOnline));
        select(window->lstNewIndex, "IDX_EMP");
        window->actCreateExecute();
    }
    EXPECT_EQ(server->statements().value(0), QStringLiteral("CREATE INDEX SCOTT.IDX_EMP\nON EMP(DEPTNO)"));

    server->clearLog();
    start = false;
    select(window->lstNewIndex, "IDX_EMP");
    qzo::test::ScriptedResponder responder;
    responder.answerDialog(AnswerCreate(int(mb::IDYES), true, &question, &shownOnline));
    window->actCreateExecute();
    sent = server->statements();
    EXPECT_FALSE(server->lastStatement("CREATE INDEX"));
    EXPECT_EQ(sent.value(0), SavepointSQL());
}

TEST_F(IndexActionsTest, RenameAsksAgainForABlankNameAndCancelKeepsTheName) {
    QStringList prefilled;
    auto answerName = [&](const QString& value, int result) {
        return [&prefilled, value, result](QDialog* d) {
            auto* edit = d->findChild<QLineEdit*>(QStringLiteral("Edit"));
            prefilled << edit->text();
            edit->setText(value);
            return result;
        };
    };
    select(window->lstNewIndex, "IDX_EMP");
    {
        qzo::test::ScriptedResponder responder;
        responder.answerDialog(answerName("   ", QDialog::Accepted))
            .answerDialog(answerName("EMP_DEPT_IX", QDialog::Accepted));
        window->actNameChangeExecute();
    }
    EXPECT_EQ(prefilled, (QStringList{"IDX_EMP", "IDX_EMP"}));
    ASSERT_NE(node(window->lstNewIndex, "EMP_DEPT_IX"), nullptr);
    {
        qzo::test::ScriptedResponder responder;
        responder.answerDialog(answerName("OTHER", QDialog::Rejected));
        window->actNameChangeExecute();
    }
    EXPECT_NE(node(window->lstNewIndex, "EMP_DEPT_IX"), nullptr);
    EXPECT_EQ(node(window->lstNewIndex, "OTHER"), nullptr);
}

TEST_F(IndexActionsTest, CostTestComparesThePlansAndAlwaysDropsTheTestIndex) {
    const QString planCost = PlanCostSQL(QStringLiteral("PLAN_TABLE"), QStringLiteral("QZO"));
    const QString noCost = QStringLiteral("コストを計算できません。");
    struct Case {
        qzo::db::Value before;
        qzo::db::Value after;
        QString message;
        unsigned icon;
        bool created;
    };
    const Case cases[] = {
        {120, 35, CostTestReport("120", "35", "-85"), 0, true},
        {50, 50, CostTestReport("50", "50", " ±0"), 0, true},
        {120, nullptr, noCost, mb::ICONERROR, true},
        {nullptr, 10, noCost, mb::ICONERROR, false},
    };
    for (const Case& c : cases) {
        server->clearLog();
        server->on(planCost)
            .returns({{"MAX(COST)", FieldType::Number}}, {{c.before}})
            .then()
            .returns({{"MAX(COST)", FieldType::Number}}, {{c.after}});
        select(window->lstNewIndex, "IDX_EMP");
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDYES).answer(mb::IDOK);
        window->actTestExecute();
        ASSERT_EQ(responder.messages().size(), 2);
        EXPECT_EQ(responder.messages()[0].icon(), unsigned(mb::ICONQUESTION));
        EXPECT_EQ(responder.messages()[1].text, c.message);
        EXPECT_EQ(responder.messages()[1].icon(), c.icon);
        const QString explain = QStringLiteral("EXPLAIN PLAN SET STATEMENT_ID = 'QZO' INTO PLAN_TABLE FOR "
                                               "SELECT * FROM EMP, BONUS WHERE EMP.DEPTNO = 10");
        const QStringList explained{SavepointSQL(), "DELETE FROM PLAN_TABLE WHERE STATEMENT_ID = 'QZO'",
                                    explain, planCost, RollbackToSavepointSQL()};
        if (!c.created) {
            EXPECT_EQ(server->statements(), explained);
            continue;
        }
        EXPECT_EQ(server->statements(), explained + QStringList{"CREATE INDEX SCOTT.IDX_EMP ON EMP(DEPTNO)"} +
                                            explained + QStringList{"DROP INDEX SCOTT.IDX_EMP"});
    }
}

TEST_F(IndexActionsTest, CostTestDropsTheIndexWhenTheSecondExplainFails) {
    server->onRegex(QStringLiteral("^EXPLAIN PLAN "))
        .affects(0)
        .then()
        .fails(1652, "ORA-01652: unable to extend temp segment by 128 in tablespace TEMP");
    server->on(PlanCostSQL(QStringLiteral("PLAN_TABLE"), QStringLiteral("QZO")))
        .returns({{"MAX(COST)", FieldType::Number}}, {{120}});
    select(window->lstNewIndex, "IDX_EMP");
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES).answer(mb::IDOK);
    window->actTestExecute();
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_TRUE(responder.messages()[1].text.startsWith(QStringLiteral("ORA-01652")));
    EXPECT_EQ(sentFrom("CREATE INDEX"),
              (QStringList{"CREATE INDEX SCOTT.IDX_EMP ON EMP(DEPTNO)", SavepointSQL(),
                           "DELETE FROM PLAN_TABLE WHERE STATEMENT_ID = 'QZO'",
                           server->lastStatement("EXPLAIN PLAN")->sql, RollbackToSavepointSQL(),
                           "DROP INDEX SCOTT.IDX_EMP"}));
}

TEST_F(IndexActionsTest, CostTestSaysSoWhenItsIndexCouldNotBeDroppedAfterAFailure) {
    const QString planCost = PlanCostSQL(QStringLiteral("PLAN_TABLE"), QStringLiteral("QZO"));
    // The second cost read, with the test index in place, fails: the index must
    // go all the same, and when it cannot (locked, the session lost) the user
    // must learn that it stayed.
    for (const bool dropFails : {false, true}) {
        SCOPED_TRACE(dropFails ? "the drop fails too" : "the drop goes through");
        server->clearLog();
        server->on(planCost)
            .returns({{"MAX(COST)", FieldType::Number}}, {{120}})
            .then()
            .fails(1652,
                   QStringLiteral("ORA-01652: unable to extend temp segment by 128 in tablespace TEMP"));
        qzo::test::Rule& drop = server->on(QStringLiteral("DROP INDEX SCOTT.IDX_EMP"));
        if (dropFails)
            drop.fails(54, QStringLiteral("ORA-00054: resource busy and acquire with NOWAIT specified"));
        else
            drop.affects(0);
        select(window->lstNewIndex, "IDX_EMP");
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDYES);
        if (dropFails)
            responder.answer(mb::IDOK);
        try {
            window->actTestExecute();
            ADD_FAILURE() << "the failed cost read went unreported";
        } catch (const qzo::db::EOracleError& e) {
            EXPECT_EQ(e.ErrorCode(), 1652) << "the drop's error took the place of the test's own";
        }
        EXPECT_EQ(server->statements().last(), QStringLiteral("DROP INDEX SCOTT.IDX_EMP"));
        if (!dropFails) {
            EXPECT_EQ(responder.messages().size(), 1);
            continue;
        }
        ASSERT_EQ(responder.messages().size(), 2);
        EXPECT_EQ(responder.messages()[1].text,
                  QStringLiteral("テスト用に作成したインデックス SCOTT.IDX_EMP を削除できませんでした。\r\n"
                                 "ORA-00054: resource busy and acquire with NOWAIT specified"));
        EXPECT_EQ(responder.messages()[1].icon(), unsigned(mb::ICONWARNING));
    }
}

TEST_F(IndexActionsTest, CostTestIsRefusedWhileTheUsersTransactionIsOpen) {
    server->on(QStringLiteral("UPDATE EMP SET SAL = SAL")).affects(14);
    cw->ExecuteSQL(QStringLiteral("UPDATE EMP SET SAL = SAL"));
    server->clearLog();
    select(window->lstNewIndex, "IDX_EMP");
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    window->actTestExecute();
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].icon(), unsigned(mb::ICONWARNING));
    EXPECT_TRUE(server->statements().isEmpty());
    // the analysis keeps the user's transaction: its savepoint bracket ends nothing
    analyse("SELECT * FROM EMP");
    EXPECT_TRUE(server->transactionCalls().isEmpty());
    EXPECT_TRUE(cw->dbsMain()->InTransaction());
}

TEST_F(IndexActionsTest, FailedIndexStatementsReachTheCallerWithoutAnotherAnalysis) {
    server->onRegex(QStringLiteral("^(DROP|ALTER) INDEX "))
        .fails(1418, "ORA-01418: specified index does not exist");
    select(window->lstIndex, "IDX_IDLE");
    {
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDYES);
        EXPECT_THROW(window->mnuIndexDeleteClick(), qzo::db::DbError);
    }
    {
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDYES);
        EXPECT_THROW(window->mnuIndexInvisibleClick(), qzo::db::DbError);
    }
    // a run the execution window stopped at its error ends the create action
    qzo::app::catalog().Provide<qzo::app::SvcShowDDL>(
        [](const qzo::app::TDDLScript&, const QString&, const QString&) { return true; });
    qzo::app::catalog().Provide<qzo::app::SvcRunDDL>(
        [](TqzDBForm*, qzo::app::TDDLScript&) -> int { qzo::platform::Abort(); });
    select(window->lstNewIndex, "IDX_EMP");
    {
        qzo::test::ScriptedResponder responder;
        responder.answerDialog([](QDialog*) { return int(mb::IDYES); });
        EXPECT_THROW(window->actCreateExecute(), qzo::platform::EAbort);
    }
    EXPECT_FALSE(server->lastStatement("SAVEPOINT"));
    EXPECT_EQ(node(window->lstNewIndex, "IDX_EMP")->SubItems().value(2), QStringLiteral("未作成"));
}
