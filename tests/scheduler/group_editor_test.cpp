// The group editor: member texts split and rebuilt, the four reorder moves,
// members copied with the credential of the moment, the whole list replaced on
// any difference (and put back when the add fails after the remove), and the
// window group made in SYS.
#include "controls/input_controls.h"
#include "controls/list_view.h"
#include "job_window_fixture.h"
#include "scheduler/group_editor.h"
#include "scheduler/job_sql.h"
#include "scheduler/two_list_chooser.h"
#include "scheduler_editor_fixture.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QPointer>
#include <QTest>
#include <QToolButton>

using namespace qzo::scheduler;
using qzo::controls::TqzListView;
namespace mb = qzo::platform::mb;

namespace {

QString MemberText(const TMemberDetails& m) {
    return QStringList{m.sCreSchema, m.sCreObject, m.sSchema, m.sObject}.join(QLatin1Char('|'));
}

QStringList Rows(const TqzListView* list) {
    QStringList rows;
    for (int i = 0; i < list->ItemCount(); ++i) {
        QStringList cells;
        for (int c = 0; c < list->columnCount(); ++c)
            cells << list->Items(i)->text(c);
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

void Select(TqzListView* list, const QList<int>& rows) {
    list->clearSelection();
    for (int r : rows)
        list->Items(r)->setSelected(true);
}

QStringList Call(const char* procedure, const QString& group, const QString& members) {
    return {QString::fromLatin1(procedure), QStringLiteral(" GROUP_NAME  =>  '%1'").arg(group),
            QStringLiteral(",MEMBER      =>  '%1'").arg(members), ");"};
}

class GroupEditorTest : public test::SchedulerEditorTest {
protected:
    void SetUp() override {
        SchedulerEditorTest::SetUp();
        server.onFragment(QStringLiteral("ALL_SCHEDULER_DB_DESTS"))
            .returns(test::Columns({"OWNER", "DESTINATION_NAME"}), {{"SCOTT", "DEST1"}, {"SCOTT", "DEST2"}});
        server.onFragment(QStringLiteral("ALL_SCHEDULER_WINDOWS"))
            .returns(test::Columns({"OWNER", "WINDOW_NAME"}), {{"SYS", "WIN1"}, {"SYS", "WIN2"}});
        Exists(QStringLiteral("ALL_SCHEDULER_GROUPS"), QStringLiteral("G1"))
            .returns(test::Columns(
                         {"OWNER", "GROUP_NAME", "GROUP_TYPE", "ENABLED", "NUMBER_OF_MEMBERS", "COMMENTS"}),
                     {{"SCOTT", "G1", "DB_DEST", "TRUE", "3", "batch"}});
    }
    qzo::test::Rule& Members(std::vector<qzo::test::Row> rows) {
        return server.onFragment(QStringLiteral("ALL_SCHEDULER_GROUP_MEMBERS"))
            .returns(test::Columns({"OWNER", "GROUP_NAME", "MEMBER_NAME"}), std::move(rows));
    }
    TfrmJobGroup* Open(const QString& name) {
        return TfrmJobGroup::Open(form.get(), QStringLiteral("SCOTT"), name);
    }
};

}  // namespace

TEST(GroupMembers, SplitMemberNameGivesCredentialAndMemberParts) {
    const struct {
        const char* text;
        const char* parts;
    } cases[] = {
        {"LOCAL", "|||LOCAL"},
        {"SCOTT.DEST1", "||SCOTT|DEST1"},
        {"CRED1@DEST1", "|CRED1||DEST1"},
        {"SCOTT.CRED1@LOCAL", "SCOTT|CRED1||LOCAL"},
        {"SCOTT.CRED1@HR.DEST1", "SCOTT|CRED1|HR|DEST1"},
        {"SYS.WIN1", "||SYS|WIN1"},
        // The load removes the quotes first; a dot inside a name stays in the name.
        {"SCOTT.my.cred@HR.dest.1", "SCOTT|my.cred|HR|dest.1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MemberText(SplitMemberName(QString::fromUtf8(c.text))), QString::fromUtf8(c.parts))
            << c.text;
}

TEST(GroupMembers, EachMoveKeepsTheRunsTogether) {
    const auto order = [](const QString& selected, TMemberMove move) {
        QVector<bool> sel;
        for (QChar c : QStringLiteral("ABCD"))
            sel << selected.contains(c);
        QString out;
        for (int i : MovedMemberOrder(sel, move))
            out += QChar(u'A' + i);
        return out;
    };
    const struct {
        const char* selected;
        TMemberMove move;
        const char* order;
    } cases[] = {
        {"BC", TMemberMove::Up, "BCAD"},         {"BC", TMemberMove::Down, "ADBC"},
        {"BC", TMemberMove::UpTop, "BCAD"},      {"BC", TMemberMove::DownLast, "ADBC"},
        {"AC", TMemberMove::Up, "ACBD"},         {"AC", TMemberMove::Down, "BADC"},
        {"AC", TMemberMove::UpTop, "ACBD"},      {"AC", TMemberMove::DownLast, "BDAC"},
        {"AB", TMemberMove::Up, "ABCD"},         {"CD", TMemberMove::Down, "ABCD"},
        {"BD", TMemberMove::Up, "BADC"},         {"", TMemberMove::Up, "ABCD"},
        {"", TMemberMove::Down, "ABCD"},         {"", TMemberMove::UpTop, "ABCD"},
        {"ABCD", TMemberMove::DownLast, "ABCD"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(order(QString::fromLatin1(c.selected), c.move), QString::fromLatin1(c.order))
            << c.selected << " " << int(c.move);
}

TEST(GroupMembers, CandidatesOfEachTypeAreOrderedByNameAndNarrowedToTheOwnerWhereTheyHaveOne) {
    bool owner = false;
    EXPECT_TRUE(
        GroupCandidateQuery("DB_DEST", 19030000, &owner)
            .endsWith(" FROM   ALL_SCHEDULER_DB_DESTS WHERE OWNER = :OWNER ORDER BY DESTINATION_NAME"));
    EXPECT_TRUE(owner);
    EXPECT_TRUE(GroupCandidateQuery("EXTERNAL_DEST", 19030000, &owner)
                    .endsWith(" FROM   ALL_SCHEDULER_EXTERNAL_DESTS ORDER BY DESTINATION_NAME"));
    EXPECT_FALSE(owner);
    EXPECT_TRUE(GroupCandidateQuery("WINDOW", 19030000, &owner)
                    .endsWith(" FROM   ALL_SCHEDULER_WINDOWS WHERE OWNER = :OWNER ORDER BY WINDOW_NAME"));
    EXPECT_TRUE(owner);
}

TEST_F(GroupEditorTest, NewGroupCopiesCandidatesWithTheCredentialOfTheMomentAndCreatesThemInOrder) {
    TfrmJobGroup* w = Open(QString());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("GROUP - 新規"));
    EXPECT_EQ(w->cmbType->Text(), QStringLiteral("DB_DEST"));
    EXPECT_TRUE(w->cmbType->isEnabled());
    EXPECT_EQ(Rows(w->lstAll), (QStringList{"|LOCAL", "SCOTT|DEST1", "SCOTT|DEST2"}));
    EXPECT_EQ(server.lastStatement(QStringLiteral("ALL_SCHEDULER_DB_DESTS"))->bind(QStringLiteral("OWNER")),
              qzo::db::Value(QStringLiteral("SCOTT")));
    EXPECT_EQ(test::Headers(w->lstSelect),
              (QStringList{"資格証明所有者", "資格証明名", "スキーマ", "オブジェクト名"}));
    // The group's arrows point the other way round from the dialogs'.
    for (auto [name, image] : {std::pair{"btnInsAll", 34},
                               {"btnIns", 33},
                               {"btnDel", 32},
                               {"btnDelAll", 31},
                               {"btnAllFind", 23},
                               {"btnSelFind", 23},
                               {"btnUpTop", 37},
                               {"btnUp", 35},
                               {"btnDown", 36},
                               {"btnDownLast", 38}})
        EXPECT_EQ(w->findChild<QToolButton*>(QString::fromLatin1(name))->property("ImageIndex").toInt(),
                  image)
            << name;
    EXPECT_FALSE(w->Modified());

    // LOCAL without a credential, by a double click.
    w->window()->show();
    QCoreApplication::processEvents();
    const QRect local = w->lstAll->visualItemRect(w->lstAll->Items(0));
    QTest::mouseClick(w->lstAll->viewport(), Qt::LeftButton, {}, local.center());
    QTest::mouseDClick(w->lstAll->viewport(), Qt::LeftButton, {}, local.center());
    EXPECT_TRUE(w->Modified());
    // DEST1 with a credential by Enter, then by the add button again: the same
    // member twice is one member, the listed one brought up.
    w->cmbCreSchema->setText(QStringLiteral("SCOTT"));
    w->cmbCreObject->setText(QStringLiteral("CRED1"));
    Select(w->lstAll, {1});
    QTest::keyClick(w->lstAll, Qt::Key_Return);
    w->lstSelect->clearSelection();
    QTest::mouseClick(w->findChild<QToolButton*>(QStringLiteral("btnIns")), Qt::LeftButton);
    EXPECT_EQ(Rows(w->lstSelect), (QStringList{"|||LOCAL", "SCOTT|CRED1|SCOTT|DEST1"}));
    EXPECT_TRUE(w->lstSelect->Items(1)->isSelected());
    // With another credential it is another member; the candidates all stay
    // listed, and the boxes changed afterwards leave the members as they were.
    w->cmbCreObject->setText(QStringLiteral("CRED2"));
    w->lstSelect->clearSelection();
    QTest::mouseClick(w->findChild<QToolButton*>(QStringLiteral("btnIns")), Qt::LeftButton);
    w->cmbCreObject->setText(QStringLiteral("CRED3"));
    EXPECT_EQ(Rows(w->lstAll).size(), 3);
    EXPECT_EQ(Rows(w->lstSelect),
              (QStringList{"|||LOCAL", "SCOTT|CRED1|SCOTT|DEST1", "SCOTT|CRED2|SCOTT|DEST1"}));
    // Delete removes the selected member only.
    Select(w->lstSelect, {2});
    QTest::keyClick(w->lstSelect, Qt::Key_Delete);
    w->cmbCreObject->setText(QStringLiteral("CRED2"));
    Select(w->lstAll, {2});
    QTest::mouseClick(w->findChild<QToolButton*>(QStringLiteral("btnIns")), Qt::LeftButton);

    w->txtName->setText(QStringLiteral("G1"));
    w->txtComment->setText(QStringLiteral("nightly"));
    w->Compile();
    EXPECT_EQ(Changes().size(), 1);
    EXPECT_EQ(
        BlockLines(Changes().value(0)),
        Block({"DBMS_SCHEDULER.CREATE_GROUP(", " group_name  => 'SCOTT.G1'", ",group_type  => 'DB_DEST'",
               ",member      => 'LOCAL,SCOTT.CRED1@SCOTT.DEST1,SCOTT.CRED2@SCOTT.DEST2'",
               ",comments    => 'nightly'", ");", "DBMS_SCHEDULER.DISABLE(",
               " name             => 'SCOTT.G1'", ");"}));
    EXPECT_FALSE(w->IsNew());
    EXPECT_FALSE(w->cmbType->isEnabled());
}

TEST_F(GroupEditorTest, TypeDecidesSchemaCredentialBoxAndColumnsAndEmptiesTheMembers) {
    TfrmJobGroup* w = Open(QString());
    w->lstAll->selectAll();
    w->pnlDetails->btnInsAllClick();
    ASSERT_EQ(w->lstSelect->ItemCount(), 3);

    w->cmbType->setCurrentIndex(2);
    EXPECT_EQ(w->cmbSchema->Text(), QStringLiteral("SYS"));
    EXPECT_TRUE(w->grpCredentials->isHidden());
    EXPECT_EQ(w->lstSelect->ItemCount(), 0);
    EXPECT_EQ(test::Headers(w->lstSelect), (QStringList{"スキーマ", "オブジェクト名"}));
    EXPECT_EQ(Rows(w->lstAll), (QStringList{"SYS|WIN1", "SYS|WIN2"}));
    EXPECT_EQ(server.lastStatement(QStringLiteral("ALL_SCHEDULER_WINDOWS"))->bind(QStringLiteral("OWNER")),
              qzo::db::Value(QStringLiteral("SYS")));

    w->cmbType->setCurrentIndex(1);
    EXPECT_EQ(w->cmbSchema->Text(), QStringLiteral("SCOTT"));
    EXPECT_FALSE(w->grpCredentials->isHidden());
    EXPECT_EQ(Rows(w->lstAll).value(0), QStringLiteral("|LOCAL"));
    EXPECT_FALSE(
        server.lastStatement(QStringLiteral("ALL_SCHEDULER_EXTERNAL_DESTS"))->sql.contains(":OWNER"));
}

TEST_F(GroupEditorTest, AnyDifferenceOfTheMembersReplacesTheWholeList) {
    const std::vector<qzo::test::Row> loaded = {{"SCOTT", "G1", "\"SCOTT\".\"CRED1\"@\"SCOTT\".\"DEST1\""},
                                                {"SCOTT", "G1", qzo::db::Value()},
                                                {"SCOTT", "G1", "LOCAL"},
                                                {"SCOTT", "G1", "SCOTT.DEST2"}};
    Members(loaded);
    const QString all = QStringLiteral("SCOTT.CRED1@SCOTT.DEST1,LOCAL,SCOTT.DEST2");
    struct Case {
        const char* name;
        std::function<void(TfrmJobGroup*)> edit;
        QStringList calls;
    };
    const std::vector<Case> cases = {
        {"reorder only",
         [](TfrmJobGroup* w) {
             Select(w->lstSelect, {2});
             QTest::mouseClick(w->btnUpTop, Qt::LeftButton);
         },
         Call("DBMS_SCHEDULER.REMOVE_GROUP_MEMBER(", "SCOTT.G1", all) +
             Call("DBMS_SCHEDULER.ADD_GROUP_MEMBER(", "SCOTT.G1",
                  "SCOTT.DEST2,SCOTT.CRED1@SCOTT.DEST1,LOCAL")},
        {"header sort, then comment",
         [](TfrmJobGroup* w) {
             w->lstSelect->header()->sectionClicked(3);
             w->txtComment->setText(QStringLiteral("x"));
         },
         Call("DBMS_SCHEDULER.REMOVE_GROUP_MEMBER(", "SCOTT.G1", all) +
             Call("DBMS_SCHEDULER.ADD_GROUP_MEMBER(", "SCOTT.G1",
                  "SCOTT.CRED1@SCOTT.DEST1,SCOTT.DEST2,LOCAL") +
             QStringList{"DBMS_SCHEDULER.SET_ATTRIBUTE(", " NAME      =>  'SCOTT.G1'",
                         ",ATTRIBUTE =>  'COMMENTS'", ",VALUE     =>  'x'", ");"}},
        {"all removed, disabled",
         [](TfrmJobGroup* w) {
             QTest::mouseClick(w->pnlDetails->btnDelAll, Qt::LeftButton);
             QTest::mouseClick(w->chkEnabled, Qt::LeftButton);
         },
         Call("DBMS_SCHEDULER.REMOVE_GROUP_MEMBER(", "SCOTT.G1", all) +
             QStringList{"DBMS_SCHEDULER.DISABLE(", " name             => 'SCOTT.G1'", ");"}},
    };
    for (const Case& c : cases) {
        TfrmJobGroup* w = Open(QStringLiteral("G1"));
        EXPECT_EQ(Rows(w->lstSelect), (QStringList{"SCOTT|CRED1|SCOTT|DEST1", "|||LOCAL", "||SCOTT|DEST2"}))
            << c.name;
        EXPECT_TRUE(w->chkEnabled->isChecked());
        EXPECT_FALSE(w->cmbType->isEnabled());
        server.clearLog();
        c.edit(w);
        w->Compile();
        EXPECT_EQ(Changes().size(), 1) << c.name;
        EXPECT_EQ(BlockLines(Changes().value(0)), Block(c.calls)) << c.name;
        w->SetModified(false);
        w->actExitExecute();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Members added to a group that has none: the add call alone.
    Members({});
    TfrmJobGroup* w = Open(QStringLiteral("G1"));
    server.clearLog();
    Select(w->lstAll, {0, 1});
    w->pnlDetails->btnInsClick();
    w->Compile();
    EXPECT_EQ(BlockLines(Changes().value(0)),
              Block(Call("DBMS_SCHEDULER.ADD_GROUP_MEMBER(", "SCOTT.G1", "LOCAL,SCOTT.DEST1")));
}

TEST_F(GroupEditorTest, FormerMembersComeBackWhenTheAddFailsAfterTheRemove) {
    // Load, the read of the alter, then the read after the failure.
    Members({{"SCOTT", "G1", "LOCAL"}, {"SCOTT", "G1", "SCOTT.DEST1"}})
        .then()
        .returns(test::Columns({"OWNER", "GROUP_NAME", "MEMBER_NAME"}),
                 {{"SCOTT", "G1", "LOCAL"}, {"SCOTT", "G1", "SCOTT.DEST1"}})
        .then()
        .returns(test::Columns({"OWNER", "GROUP_NAME", "MEMBER_NAME"}), {});
    server.onFragment(QStringLiteral("ADD_GROUP_MEMBER"))
        .fails(27476, QStringLiteral("ORA-27476: \"SCOTT.NOPE\" does not exist"))
        .then()
        .affects(0);
    TfrmJobGroup* w = Open(QStringLiteral("G1"));
    server.clearLog();
    QTest::mouseClick(w->pnlDetails->btnDelAll, Qt::LeftButton);
    w->lstSelect->AddItem(QString(), {QString(), QStringLiteral("SCOTT"), QStringLiteral("NOPE")});
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    w->Compile();
    ASSERT_EQ(Changes().size(), 2);
    EXPECT_EQ(BlockLines(Changes().at(0)),
              Block(Call("DBMS_SCHEDULER.REMOVE_GROUP_MEMBER(", "SCOTT.G1", "LOCAL,SCOTT.DEST1") +
                    Call("DBMS_SCHEDULER.ADD_GROUP_MEMBER(", "SCOTT.G1", "SCOTT.NOPE")));
    EXPECT_EQ(BlockLines(Changes().at(1)),
              Block(Call("DBMS_SCHEDULER.ADD_GROUP_MEMBER(", "SCOTT.G1", "LOCAL,SCOTT.DEST1")));
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages().at(0).text,
              QStringLiteral(
                  "変更後のメンバーを追加できなかったため、グループに変更前のメンバーを追加し直しました。"));
    // The window keeps what the user made of the list.
    EXPECT_TRUE(w->Modified());
    EXPECT_EQ(Rows(w->lstSelect), QStringList{"||SCOTT|NOPE"});

    // A failure that leaves the former members in place sends nothing more.
    Members({{"SCOTT", "G1", "LOCAL"}});
    server.onFragment(QStringLiteral("ADD_GROUP_MEMBER")).fails(27476, QStringLiteral("ORA-27476"));
    server.clearLog();
    w->Compile();
    EXPECT_EQ(Changes().size(), 1);
}

TEST_F(GroupEditorTest, ALaterCallFailingAfterTheAddPutsNoFormerMemberBack) {
    // Load, the read of the alter, then the read after the failure: the new member in place.
    Members({{"SCOTT", "G1", "SCOTT.DEST1"}})
        .then()
        .returns(test::Columns({"OWNER", "GROUP_NAME", "MEMBER_NAME"}), {{"SCOTT", "G1", "SCOTT.DEST1"}})
        .then()
        .returns(test::Columns({"OWNER", "GROUP_NAME", "MEMBER_NAME"}), {{"SCOTT", "G1", "SCOTT.DEST2"}});
    server.onFragment(QStringLiteral("'COMMENTS'"))
        .fails(1031, QStringLiteral("ORA-01031: insufficient privileges"));
    TfrmJobGroup* w = Open(QStringLiteral("G1"));
    server.clearLog();
    QTest::mouseClick(w->pnlDetails->btnDelAll, Qt::LeftButton);
    w->lstSelect->AddItem(QString(), {QString(), QStringLiteral("SCOTT"), QStringLiteral("DEST2")});
    w->txtComment->setText(QStringLiteral("nightly"));
    qzo::test::ScriptedResponder responder;
    w->Compile();
    ASSERT_EQ(Changes().size(), 1);
    EXPECT_TRUE(Changes().at(0).contains(QLatin1String("REMOVE_GROUP_MEMBER")));
    EXPECT_TRUE(Changes().at(0).contains(QLatin1String("ADD_GROUP_MEMBER")));
    EXPECT_TRUE(responder.messages().isEmpty());
    EXPECT_TRUE(w->Modified());
    EXPECT_EQ(Rows(w->lstSelect), QStringList{"||SCOTT|DEST2"});
}

TEST_F(GroupEditorTest, WindowGroupAskedForByAnotherSchemaIsMadeInSysAndTheWindowCloses) {
    QPointer<TfrmJobGroup> w = Open(QString());
    w->cmbType->setCurrentIndex(2);
    w->txtName->setText(QStringLiteral("WG"));
    Select(w->lstAll, {1});
    w->pnlDetails->btnInsClick();
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDNO);
    EXPECT_THROW(w->Compile(), qzo::platform::EAbort);
    EXPECT_EQ(responder.messages().at(0).text,
              QStringLiteral("ウィンドウ・グループはSYSスキーマで作成される為、\r\n作成後に画面を終了します。"
                             "\r\n宜しいですか？"));
    EXPECT_EQ(responder.messages().at(0).icon(), mb::ICONWARNING);
    EXPECT_TRUE(Changes().isEmpty());

    responder.answer(mb::IDYES);
    w->Compile();
    EXPECT_EQ(Changes().size(), 1);
    EXPECT_EQ(BlockLines(Changes().value(0)),
              Block({"DBMS_SCHEDULER.CREATE_GROUP(", " group_name  => '\"SYS\".WG'",
                     ",group_type  => 'WINDOW'", ",member      => '\"SYS\".WIN2'", ",comments    => NULL",
                     ");", "DBMS_SCHEDULER.DISABLE(", " name             => '\"SYS\".WG'", ");"}));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull() || !w->isVisible());
    if (w) {
        EXPECT_FALSE(w->Modified());
    }
}

TEST_F(GroupEditorTest, DeleteDropsWithForceWhenTicked) {
    Members({});
    TfrmJobGroup* w = Open(QStringLiteral("G1"));
    server.clearLog();
    qzo::test::ScriptedResponder responder;
    responder.answerDialog([](QDialog* d) {
        d->findChild<QCheckBox*>(QStringLiteral("Check0"))->setChecked(true);
        return int(mb::IDYES);
    });
    responder.answer(mb::IDOK);
    w->actDeleteExecute();
    EXPECT_EQ(Changes(), QStringList{QStringLiteral("BEGIN DBMS_SCHEDULER.DROP_GROUP(\r\n group_name  => "
                                                    "'SCOTT.G1'\r\n,force       => TRUE\r\n);\r\n END;")});
    EXPECT_EQ(responder.messages().last().text, QStringLiteral("グループが削除されました。"));
}

TEST_F(GroupEditorTest, ReorderButtonsMoveTheSelectedMembersAndKeepThemSelected) {
    Members({{"SCOTT", "G1", "A"}, {"SCOTT", "G1", "B"}, {"SCOTT", "G1", "C"}, {"SCOTT", "G1", "D"}});
    TfrmJobGroup* w = Open(QStringLiteral("G1"));
    const auto names = [&] {
        QString out;
        for (int i = 0; i < w->lstSelect->ItemCount(); ++i)
            out += w->lstSelect->Items(i)->text(3) + (w->lstSelect->Items(i)->isSelected() ? "*" : "");
        return out;
    };
    Select(w->lstSelect, {1, 2});
    QTest::mouseClick(w->btnDown, Qt::LeftButton);
    EXPECT_EQ(names(), QStringLiteral("ADB*C*"));
    EXPECT_TRUE(w->Modified());
    QTest::mouseClick(w->btnUpTop, Qt::LeftButton);
    EXPECT_EQ(names(), QStringLiteral("B*C*AD"));
    QTest::mouseClick(w->btnDownLast, Qt::LeftButton);
    EXPECT_EQ(names(), QStringLiteral("ADB*C*"));
    QTest::mouseClick(w->btnUp, Qt::LeftButton);
    EXPECT_EQ(names(), QStringLiteral("AB*C*D"));
    // Nothing selected: the order stays, the window is marked all the same.
    w->lstSelect->clearSelection();
    w->SetModified(false);
    QTest::mouseClick(w->btnUp, Qt::LeftButton);
    EXPECT_EQ(names(), QStringLiteral("ABCD"));
    EXPECT_TRUE(w->Modified());

    // The candidates take half of what the buttons leave.
    w->pnlDetails->resize(700, 300);
    w->pnlDetails->pnlDetailsResize();
    EXPECT_EQ(w->pnlDetails->pnlAll->width(),
              (700 - w->pnlDetails->pnlInsDel->width() - w->pnlUpDown->width()) / 2);
}
