// The refresh group editor: its DBMS_REFRESH calls, the next date in a fixed
// format, loading both lists, moving members, the change in place, the
// destroy-and-make compile with its question and its failures, the update and
// delete actions and the script.
#include "app/catalog.h"
#include "app/ddl_services.h"
#include "app/options.h"
#include "app/server_release.h"
#include "controls/list_view.h"
#include "controls/memo.h"
#include "counting_run.h"
#include "db/errors.h"
#include "editors/refresh/refresh_editor.h"
#include "editors/refresh/refresh_source.h"
#include "fake_db_form.h"
#include "grid/grid_text.h"
#include "main_stub.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "sql/editor_frame.h"
#include "support/dialog_responder.h"
#include "support/scripted_server.h"

#include <QBuffer>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace qzo::app;

using namespace qzo::editors;
using qzo::test::FieldType;
namespace mb = qzo::platform::mb;

namespace {

struct OptionGuard {
    TqzOption saved = G_Option;
    OptionGuard() {
        G_Option.UseLowerName = false;
        G_Option.DateFormat = "yyyy/MM/dd";
        G_Option.TimeFormat = "HH:mm:ss";
        G_Option.TimeOracle = "hh24:mi:ss";
    }
    ~OptionGuard() { G_Option = saved; }
};

QStringList Captions(const qzo::controls::TqzListView* list) {
    QStringList out;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        out << list->topLevelItem(i)->text(0) + "." + list->topLevelItem(i)->text(1);
    return out;
}

}  // namespace

TEST(RefreshSource, MakeBlockWithItsTenArguments) {
    TRefreshGroupValues v;
    v.groupName = "SCOTT.GRP";
    v.members = {QuoteMemberName("SCOTT ", " MV1"), QuoteMemberName("HR", "mv.2")};
    v.nextDate = "SYSDATE + 1";
    v.interval = "SYSDATE + 1/24";
    v.rollbackSegment = "RBS1";
    v.pushDeferredRpc = false;
    v.refreshAfterErrors = true;
    EXPECT_EQ(
        RefreshMakeSource(v),
        QStringList({"BEGIN", "  SYS.DBMS_REFRESH.MAKE(", "    'SCOTT.GRP',", "    'SCOTT.MV1, HR.\"mv.2\"',",
                     "    SYSDATE + 1,", "    'SYSDATE + 1/24',", "    FALSE,", "    TRUE,", "    0,",
                     "    'RBS1',", "    FALSE,", "    TRUE", "  );", "END;", "/"}));
    // No members, no next date, no rollback segment.
    TRefreshGroupValues empty;
    empty.groupName = "\"grp\"";
    empty.nextDate = "  ";
    const QStringList lines = RefreshMakeSource(empty);
    EXPECT_EQ(lines.at(2), "    '\"grp\"',");
    EXPECT_EQ(lines.at(3), "    '',");
    EXPECT_EQ(lines.at(4), "    NULL,");
    EXPECT_EQ(lines.at(5), "    '',");
    EXPECT_EQ(lines.at(9), "    NULL,");
    EXPECT_EQ(lines.at(10), "    TRUE,");
    EXPECT_EQ(lines.at(11), "    FALSE");

    EXPECT_EQ(RefreshDestroySource("SCOTT", "grp"),
              QStringList({"BEGIN SYS.DBMS_REFRESH.DESTROY('SCOTT.\"grp\"');END;", "/"}));
    EXPECT_EQ(RefreshDeleteStatement("SCOTT", "GRP"),
              "BEGIN SYS.DBMS_REFRESH.DESTROY('SCOTT.GRP');COMMIT;END;");
    EXPECT_EQ(RefreshRefreshStatement("SCOTT", "GRP"),
              "BEGIN SYS.DBMS_REFRESH.REFRESH('SCOTT.GRP');COMMIT;END;");
    EXPECT_EQ(RefreshGroupQuery(qzo::app::release::kOracle7_2),
              "SELECT NEXT_DATE, INTERVAL, ROLLBACK_SEG, PUSH_DEFERRED_RPC,REFRESH_AFTER_ERRORS, "
              "IMPLICIT_DESTROY FROM ALL_REFRESH WHERE ROWNER = :OWNER AND RNAME = :NAME");
    EXPECT_EQ(
        RefreshGroupQuery(70100),
        "SELECT NEXT_DATE, INTERVAL, ' ' ROLLBACK_SEG, 0 PUSH_DEFERRED_RPC, 0 REFRESH_AFTER_ERRORS, 'N' "
        "IMPLICIT_DESTROY FROM ALL_REFRESH WHERE ROWNER = :OWNER AND RNAME = :NAME");
}

TEST(RefreshSource, NextDateIsWrittenInAFormatOfItsOwn) {
    OptionGuard options;
    // Whatever the display format, a century outside 2000-2099 included.
    for (const char* display : {"yy/MM/dd", "yyyy年MM月dd日", "d/M/yyyy"}) {
        G_Option.DateFormat = QString::fromUtf8(display);
        EXPECT_EQ(RefreshNextDateText(QDateTime(QDate(1999, 12, 31), QTime(0, 0))),
                  "TO_DATE('1999/12/31', 'yyyy/MM/dd')")
            << display;
        EXPECT_EQ(RefreshNextDateText(QDateTime(QDate(2130, 1, 2), QTime(13, 5, 9))),
                  "TO_DATE('2130/01/02 13:05:09', 'yyyy/MM/dd hh24:mi:ss')")
            << display;
    }
    EXPECT_EQ(RefreshNextDateText(QDateTime()), "");
}

TEST(RefreshSource, ChangeInPlaceWritesOnlyWhatDiffers) {
    TRefreshGroupValues loaded;
    loaded.groupName = "SCOTT.GRP";
    loaded.members = {"SCOTT.MV_C", "SCOTT.MV_D"};
    loaded.nextDate = "SYSDATE + 1";
    loaded.interval = "SYSDATE + 1";
    loaded.rollbackSegment = "RBS1";
    loaded.pushDeferredRpc = false;
    loaded.refreshAfterErrors = true;
    EXPECT_TRUE(RefreshChangeSource("SCOTT", "GRP", loaded, true, loaded).isEmpty());

    TRefreshGroupValues wanted = loaded;
    wanted.members = {"SCOTT.MV_D", "HR.MV_X", "SCOTT.\"mv a\""};
    wanted.interval = "SYSDATE + 1/24";
    wanted.pushDeferredRpc = true;
    EXPECT_EQ(RefreshChangeSource("SCOTT", "GRP", loaded, false, wanted),
              QStringList({"BEGIN", "  SYS.DBMS_REFRESH.CHANGE(", "    name => 'SCOTT.GRP',",
                           "    interval => 'SYSDATE + 1/24',", "    push_deferred_rpc => TRUE);",
                           "  SYS.DBMS_REFRESH.ADD(", "    name => 'SCOTT.GRP',",
                           "    list => 'HR.MV_X, SCOTT.\"mv a\"',", "    lax => TRUE);",
                           "  SYS.DBMS_REFRESH.SUBTRACT(", "    name => 'SCOTT.GRP',",
                           "    list => 'SCOTT.MV_C');", "END;", "/"}));

    // Every member out of a group that would destroy itself when empty; the
    // name of the group is always written with its schema.
    TRefreshGroupValues empty = loaded;
    empty.members.clear();
    empty.nextDate = "TO_DATE('2030/01/02', 'yyyy/MM/dd')";
    empty.rollbackSegment = "RBS2 ";
    empty.refreshAfterErrors = false;
    EXPECT_EQ(RefreshChangeSource("scott", "grp", loaded, true, empty),
              QStringList({"BEGIN", "  SYS.DBMS_REFRESH.CHANGE(", "    name => '\"scott\".\"grp\"',",
                           "    next_date => TO_DATE('2030/01/02', 'yyyy/MM/dd'),",
                           "    implicit_destroy => FALSE,", "    rollback_seg => 'RBS2',",
                           "    refresh_after_errors => FALSE);", "  SYS.DBMS_REFRESH.SUBTRACT(",
                           "    name => '\"scott\".\"grp\"',", "    list => 'SCOTT.MV_C, SCOTT.MV_D');",
                           "END;", "/"}));

    // CHANGE takes NULL for "unchanged": a setting that was set and is now
    // empty can only be written by making the group again.
    struct Case {
        QString TRefreshGroupValues::*field;
        const char* now;
        bool remake;
    };
    const Case cases[] = {
        {&TRefreshGroupValues::nextDate, "  ", true},      {&TRefreshGroupValues::interval, "", true},
        {&TRefreshGroupValues::rollbackSegment, "", true}, {&TRefreshGroupValues::nextDate, "SYSDATE", false},
        {&TRefreshGroupValues::interval, "NULL", false},
    };
    for (const Case& c : cases) {
        TRefreshGroupValues v = loaded;
        v.*c.field = QString::fromLatin1(c.now);
        EXPECT_EQ(RefreshNeedsRemake(loaded, v), c.remake) << c.now;
    }
    const TRefreshGroupValues none;
    EXPECT_FALSE(RefreshNeedsRemake(none, none));
}

namespace {

class RefreshEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        using namespace qzo::app;
        catalog().Provide<SvcShowDDL>([this](const TDDLScript& script, const QString&, const QString&) {
            previews << script.ShownLines();
            return true;
        });
        qzo::test::ProvideCountingRun();
        form = std::make_unique<FakeDBForm>();
        server.on(RefreshGroupQuery(qzo::app::release::kOracle19))
            .returns({{"NEXT_DATE", FieldType::Date}}, {});
        server.on(RefreshGroupQuery(qzo::app::release::kOracle19))
            .when([this](const qzo::test::Call& call) { return exists && !NameOf(call).isEmpty(); })
            .returns({{"NEXT_DATE", FieldType::Date},
                      {"INTERVAL", FieldType::Varchar2},
                      {"ROLLBACK_SEG", FieldType::Varchar2},
                      {"PUSH_DEFERRED_RPC", FieldType::Varchar2},
                      {"REFRESH_AFTER_ERRORS", FieldType::Varchar2},
                      {"IMPLICIT_DESTROY", FieldType::Varchar2}},
                     {{QDateTime(QDate(2030, 1, 2), QTime(6, 30)), "SYSDATE + 1", "RBS1 ", "N", "Y", "N"}});
        server.on(kRefreshSnapshotsQuery)
            .returns({{"OWNER", FieldType::Varchar2}, {"NAME", FieldType::Varchar2}},
                     {{"SCOTT", "MV_B"}, {"HR", "MV_X"}, {"SCOTT", "MV_A"}, {"SCOTT", "MV_C"}});
        server.on(kRefreshChildrenQuery)
            .returns({{"OWNER", FieldType::Varchar2}, {"NAME", FieldType::Varchar2}}, {});
        server.on(kRefreshChildrenQuery)
            .when([this](const qzo::test::Call& call) { return exists && !NameOf(call).isEmpty(); })
            .returns({{"OWNER", FieldType::Varchar2}, {"NAME", FieldType::Varchar2}},
                     {{"SCOTT", "MV_C"}, {"SCOTT", "MV_HIDDEN"}});
        server.onFragment("DBMS_REFRESH").affects(0);
        // The group leaves the dictionary with its DESTROY and comes back with a MAKE.
        server.onFragment("SYS.DBMS_REFRESH.DESTROY(")
            .when([this](const qzo::test::Call&) {
                exists = false;
                return true;
            })
            .affects(0);
        server.onFragment("SYS.DBMS_REFRESH.MAKE(")
            .when([this](const qzo::test::Call&) {
                exists = true;
                return true;
            })
            .affects(0);
        server.on("COMMIT").affects(0);
        server.setStrict(true);
    }
    static QString NameOf(const qzo::test::Call& call) {
        for (const qzo::db::Bind& b : call.binds)
            if (b.name == QLatin1String("NAME") && !b.values.empty())
                return b.values.front().toString();
        return {};
    }
    QStringList Changes() const {
        QStringList out;
        for (const QString& s : server.statements())
            if (!s.startsWith(QLatin1String("SELECT")))
                out << s;
        return out;
    }
    TfrmRefresh* Open(const QString& name, int mode = omDefine) {
        return TfrmRefresh::Open(form.get(), QStringLiteral("SCOTT"), name, mode);
    }

    OptionGuard options;
    qzo::app::CatalogSnapshot snapshot;
    MainStub main;
    qzo::test::ScriptedServer server;
    std::unique_ptr<FakeDBForm> form;
    QList<QStringList> previews;
    bool exists = true;
};

const QStringList kMakeGrp = {"BEGIN",
                              "  SYS.DBMS_REFRESH.MAKE(",
                              "    'SCOTT.GRP',",
                              "    'SCOTT.MV_C, SCOTT.MV_HIDDEN',",
                              "    TO_DATE('2030/01/02 06:30:00', 'yyyy/MM/dd hh24:mi:ss'),",
                              "    'SYSDATE + 1',",
                              "    FALSE,",
                              "    TRUE,",
                              "    0,",
                              "    'RBS1',",
                              "    FALSE,",
                              "    TRUE",
                              "  );",
                              "END;",
                              "/"};

}  // namespace

TEST_F(RefreshEditorTest, LoadFillsTheSchedulesAndBothListsWithMembersTakenOut) {
    TfrmRefresh* w = Open("GRP");
    EXPECT_EQ(w->windowTitle(), "REFRESH GROUP - SCOTT.GRP @ ORCL");
    EXPECT_EQ(w->txtStartDate->text(), "TO_DATE('2030/01/02 06:30:00', 'yyyy/MM/dd hh24:mi:ss')");
    EXPECT_EQ(w->txtNextDate->text(), "SYSDATE + 1");
    EXPECT_EQ(w->cmbRBS->Text(), "RBS1");
    EXPECT_FALSE(w->chk1->isChecked());
    EXPECT_TRUE(w->chk2->isChecked());
    // Sorted by owner, equal owners as the server gave them; a member the user
    // cannot see in ALL_SNAPSHOTS stays a member.
    EXPECT_EQ(Captions(w->lstSnap), QStringList({"HR.MV_X", "SCOTT.MV_B", "SCOTT.MV_A"}));
    EXPECT_EQ(Captions(w->lstChild), QStringList({"SCOTT.MV_C", "SCOTT.MV_HIDDEN"}));
    EXPECT_FALSE(w->Modified());
    EXPECT_TRUE(w->actUpdateUpdate());
    const auto load = server.lastStatement("ALL_REFRESH_CHILDREN");
    ASSERT_TRUE(load.has_value());
    EXPECT_EQ(load->bind("OWNER"), qzo::db::Value(QStringLiteral("SCOTT")));

    w->pagObject->setCurrentWidget(w->tabSource);
    EXPECT_EQ(w->fraMemo->txtSQL->Text().split('\n'), kMakeGrp);
}

TEST_F(RefreshEditorTest, CompileChangesTheGroupInPlaceWithoutAQuestion) {
    G_Option.DateFormat = "dd.MM.yy";
    TfrmRefresh* w = Open("GRP");
    w->chk1->click();
    w->txtNextDate->setText("SYSDATE + 2");
    // A date typed in the display format goes out in the fixed one.
    w->txtStartDate->setText("03.02.31 04:05:06");
    w->lstSnap->topLevelItem(2)->setSelected(true);  // SCOTT.MV_A
    w->btnInsClick();
    w->lstChild->clearSelection();
    w->lstChild->topLevelItem(1)->setSelected(true);  // SCOTT.MV_HIDDEN
    ASSERT_EQ(w->lstChild->topLevelItem(1)->text(1), "MV_HIDDEN");
    w->btnDelClick();
    qzo::test::ScriptedResponder responder;
    server.clearLog();
    w->Compile();
    EXPECT_TRUE(responder.messages().isEmpty());
    const QStringList block = {"BEGIN",
                               "  SYS.DBMS_REFRESH.CHANGE(",
                               "    name => 'SCOTT.GRP',",
                               "    next_date => TO_DATE('2031/02/03 04:05:06', 'yyyy/MM/dd hh24:mi:ss'),",
                               "    interval => 'SYSDATE + 2',",
                               "    push_deferred_rpc => TRUE);",
                               "  SYS.DBMS_REFRESH.ADD(",
                               "    name => 'SCOTT.GRP',",
                               "    list => 'SCOTT.MV_A',",
                               "    lax => TRUE);",
                               "  SYS.DBMS_REFRESH.SUBTRACT(",
                               "    name => 'SCOTT.GRP',",
                               "    list => 'SCOTT.MV_HIDDEN');",
                               "END;"};
    ASSERT_EQ(previews.size(), 1);
    EXPECT_EQ(previews.at(0), block + QStringList({"/", "COMMIT", "/"}));
    EXPECT_EQ(Changes(), QStringList({block.join('\n'), "COMMIT"}));
    EXPECT_FALSE(w->Modified());
    EXPECT_FALSE(w->IsNew());

    // Reloaded as it was: nothing to send.
    server.clearLog();
    responder.answer(mb::IDOK);
    w->Compile();
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages().at(0).text, "変更箇所が見つかりませんでした。");
    EXPECT_TRUE(Changes().isEmpty());
}

TEST_F(RefreshEditorTest, RefusedChangeSendsNoDestroyAndKeepsTheEdits) {
    TfrmRefresh* w = Open("GRP");
    w->txtNextDate->selectAll();
    QTest::keyClicks(w->txtNextDate, "bad interval");
    server.onFragment("SYS.DBMS_REFRESH.CHANGE(")
        .fails(23319, "ORA-23319: parameter value is not appropriate");
    qzo::test::ScriptedResponder responder;
    server.clearLog();
    w->Compile();
    EXPECT_TRUE(responder.messages().isEmpty());
    const QStringList changes = Changes();
    ASSERT_EQ(changes.size(), 2);
    EXPECT_TRUE(changes.at(0).startsWith("BEGIN\n  SYS.DBMS_REFRESH.CHANGE("));
    EXPECT_EQ(changes.at(1), "COMMIT");
    EXPECT_FALSE(w->IsNew());
    EXPECT_TRUE(w->Modified());
    EXPECT_EQ(w->txtNextDate->text(), "bad interval");
}

TEST_F(RefreshEditorTest, ClearedSettingMakesAgainAfterTheQuestionAndARefusedMakeBringsTheOldGroupBack) {
    TfrmRefresh* w = Open("GRP");
    w->txtStartDate->selectAll();
    QTest::keyClick(w->txtStartDate, Qt::Key_Backspace);
    w->txtNextDate->selectAll();
    QTest::keyClicks(w->txtNextDate, "bad interval");
    server.onFragment("'bad interval'").fails(23319, "ORA-23319: parameter value is not appropriate");
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDNO);
    server.clearLog();
    w->Compile();
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages().at(0).text,
              "リフレッシュグループ SCOTT.GRP を削除してから作成し直します。よろしいですか？");
    EXPECT_EQ(responder.messages().at(0).defaultButton(), unsigned(mb::DEFBUTTON2));
    EXPECT_TRUE(previews.isEmpty());
    EXPECT_TRUE(Changes().isEmpty());

    responder.answer(mb::IDYES).answer(mb::IDOK);
    w->Compile();
    QStringList edited = kMakeGrp;
    edited[4] = "    NULL,";
    edited[5] = "    'bad interval',";
    edited.removeLast();
    QStringList loaded = kMakeGrp;
    loaded.removeLast();
    const QString destroy = "BEGIN SYS.DBMS_REFRESH.DESTROY('SCOTT.GRP');END;";
    ASSERT_EQ(previews.size(), 1);
    EXPECT_EQ(previews.at(0), QStringList({destroy, "/"}) + edited + QStringList({"/", "COMMIT", "/"}));
    // The old group is made again from what was loaded.
    EXPECT_EQ(Changes(), QStringList({destroy, edited.join('\n'), "COMMIT", loaded.join('\n'), "COMMIT"}));
    ASSERT_EQ(responder.messages().size(), 3);
    EXPECT_EQ(responder.messages().at(2).text,
              "作成できなかったため、変更前の定義でオブジェクトを作成し直しました。\n"
              "入力した内容はそのまま残っています。");
    EXPECT_TRUE(exists);
    EXPECT_FALSE(w->IsNew());
    EXPECT_TRUE(w->Modified());
    EXPECT_EQ(w->txtNextDate->text(), "bad interval");
}

TEST_F(RefreshEditorTest, GroupThatCannotBeMadeAgainIsSaidGoneAndTheNextCompileOnlyMakes) {
    TfrmRefresh* w = Open("GRP");
    w->cmbRBS->setText("");
    server.onFragment("SYS.DBMS_REFRESH.MAKE(").fails(23319, "ORA-23319: parameter value is not appropriate");
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES).answer(mb::IDOK);
    w->Compile();
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_EQ(responder.messages().at(1).text,
              "オブジェクトは削除されたままです。変更前の定義でも作成し直せませんでした。\n"
              "入力した内容を新規のオブジェクトとして残します。元の権限は次に作成するときに付与します。");
    EXPECT_FALSE(exists);
    EXPECT_TRUE(w->IsNew());
    EXPECT_EQ(Captions(w->lstChild), QStringList({"SCOTT.MV_C", "SCOTT.MV_HIDDEN"}));

    // No question and no DESTROY now.
    previews.clear();
    server.clearLog();
    w->Compile();
    ASSERT_EQ(previews.size(), 1);
    EXPECT_EQ(previews.at(0).at(0), "BEGIN");
    EXPECT_EQ(previews.at(0).at(1), "  SYS.DBMS_REFRESH.MAKE(");
    EXPECT_EQ(responder.messages().size(), 2);
    EXPECT_FALSE(Changes().join('\n').contains("DESTROY"));
}

TEST_F(RefreshEditorTest, SourcePageMakesAgainOnlyWhenItsTextWasEdited) {
    TfrmRefresh* w = Open("GRP", omSource);
    ASSERT_EQ(w->pagObject->currentWidget(), w->tabSource);
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    server.clearLog();
    w->Compile();
    EXPECT_EQ(responder.messages().at(0).text, "変更箇所が見つかりませんでした。");
    EXPECT_TRUE(Changes().isEmpty());

    QStringList edited = kMakeGrp;
    edited[5] = "    'SYSDATE + 7',";
    w->fraMemo->txtSQL->SetText(edited.join('\n'));
    responder.answer(mb::IDYES);
    w->Compile();
    edited.removeLast();
    EXPECT_EQ(Changes(),
              QStringList({"BEGIN SYS.DBMS_REFRESH.DESTROY('SCOTT.GRP');END;", edited.join('\n'), "COMMIT"}));
    EXPECT_EQ(responder.messages().size(), 2);
}

TEST_F(RefreshEditorTest, MovesMarkModifiedOnlyWhenSomethingMoved) {
    TfrmRefresh* w = Open("GRP");
    w->lstSnap->topLevelItem(2)->setSelected(true);  // SCOTT.MV_A
    w->lstSnap->topLevelItem(0)->setSelected(true);  // HR.MV_X
    w->btnInsClick();
    EXPECT_EQ(Captions(w->lstChild), QStringList({"HR.MV_X", "SCOTT.MV_C", "SCOTT.MV_HIDDEN", "SCOTT.MV_A"}));
    EXPECT_EQ(Captions(w->lstSnap), QStringList({"SCOTT.MV_B"}));
    EXPECT_TRUE(w->Modified());
    EXPECT_FALSE(w->actUpdateUpdate());

    // Delete key on the members: the selected one goes back.
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES);
    w->Reload();  // asks whether to drop the changes
    w->lstChild->topLevelItem(0)->setSelected(true);
    QTest::keyClick(w->lstChild, Qt::Key_Delete);
    EXPECT_EQ(Captions(w->lstSnap), QStringList({"HR.MV_X", "SCOTT.MV_B", "SCOTT.MV_A", "SCOTT.MV_C"}));

    w->btnDelAllClick();
    EXPECT_TRUE(w->lstChild->topLevelItemCount() == 0);
    EXPECT_EQ(w->lstSnap->topLevelItemCount(), 5);
    w->btnInsAllClick();
    EXPECT_EQ(Captions(w->lstChild),
              QStringList({"HR.MV_X", "SCOTT.MV_B", "SCOTT.MV_A", "SCOTT.MV_C", "SCOTT.MV_HIDDEN"}));
    w->SetModified(false);
    w->btnInsAllClick();  // nothing left to add
    w->btnInsClick();     // nothing selected
    EXPECT_FALSE(w->Modified());
}

TEST_F(RefreshEditorTest, NewGroupMakesWithoutQuestionAndAnEmptyList) {
    TfrmRefresh* w = Open(QString());
    EXPECT_EQ(w->windowTitle(), "REFRESH GROUP - 新規");
    EXPECT_FALSE(w->pagObject->isTabVisible(w->pagObject->indexOf(w->tabSource)));
    EXPECT_TRUE(w->chk1->isChecked());
    EXPECT_EQ(w->lstSnap->topLevelItemCount(), 4);
    EXPECT_FALSE(w->actUpdateUpdate());
    w->txtName->setText("NEWGRP");
    w->Compile();
    ASSERT_EQ(previews.size(), 1);
    const QStringList& lines = previews.at(0);
    EXPECT_EQ(lines.at(0), "BEGIN");
    EXPECT_EQ(lines.at(2), "    'SCOTT.NEWGRP',");
    EXPECT_EQ(lines.at(3), "    '',");
    EXPECT_EQ(lines.at(4), "    NULL,");
    EXPECT_EQ(lines.mid(lines.size() - 2), QStringList({"COMMIT", "/"}));
}

TEST_F(RefreshEditorTest, UpdateAndDeleteRunTheirBlocks) {
    TfrmRefresh* w = Open("GRP");
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    server.clearLog();
    w->actUpdateExecute();
    EXPECT_EQ(responder.messages().at(0).text, "最新の情報に更新しました。");
    responder.answer(mb::IDNO);
    w->actDeleteExecute();
    EXPECT_EQ(Changes(), QStringList({"BEGIN SYS.DBMS_REFRESH.REFRESH('SCOTT.GRP');COMMIT;END;"}));
    // The refresh block committed: nothing is left open, so the drop asks
    // only whether to drop.
    EXPECT_FALSE(form->dbsMain()->InTransaction());
    responder.answer(mb::IDYES).answer(mb::IDOK);
    w->actDeleteExecute();
    ASSERT_EQ(responder.messages().size(), 4);
    EXPECT_EQ(responder.messages().at(3).text, "オブジェクトが削除されました。");
    EXPECT_EQ(Changes().last(), "BEGIN SYS.DBMS_REFRESH.DESTROY('SCOTT.GRP');COMMIT;END;");
}

// The refresh block ends with a COMMIT: with work the user has not committed
// on the session it asks first; No sends nothing and keeps the work open.
TEST_F(RefreshEditorTest, UpdateWithOpenWorkAsksBeforeItCommits) {
    TfrmRefresh* w = Open("GRP");
    form->dbsMain()->StartTransaction();
    server.clearLog();
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDNO);
    w->actUpdateExecute();
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages().at(0).text,
              QStringLiteral("コミットされていない変更があります。リフレッシュグループの更新はCOMMITを"
                             "実行するため、その変更も確定されます。続行しますか？"));
    EXPECT_EQ(responder.messages().at(0).defaultButton(), unsigned(mb::DEFBUTTON2));
    EXPECT_TRUE(Changes().isEmpty());
    EXPECT_TRUE(form->dbsMain()->InTransaction());

    responder.answer(mb::IDYES).answer(mb::IDOK);
    w->actUpdateExecute();
    EXPECT_EQ(Changes(), QStringList({"BEGIN SYS.DBMS_REFRESH.REFRESH('SCOTT.GRP');COMMIT;END;"}));
    EXPECT_EQ(responder.messages().last().text, QStringLiteral("最新の情報に更新しました。"));
    EXPECT_FALSE(form->dbsMain()->InTransaction());
}

TEST_F(RefreshEditorTest, AnswerShortOfAColumnIsAnErrorNamingTheQuery) {
    // Each of the three queries in turn answers one column short.
    const std::vector<qzo::db::ColumnInfo> five = {{"NEXT_DATE", FieldType::Date},
                                                   {"INTERVAL", FieldType::Varchar2},
                                                   {"ROLLBACK_SEG", FieldType::Varchar2},
                                                   {"PUSH_DEFERRED_RPC", FieldType::Varchar2},
                                                   {"REFRESH_AFTER_ERRORS", FieldType::Varchar2}};
    const std::vector<qzo::db::ColumnInfo> one = {{"OWNER", FieldType::Varchar2}};
    struct Case {
        QString query;
        std::vector<qzo::db::ColumnInfo> columns;
        qzo::test::Row row;
    };
    const Case cases[] = {
        {RefreshGroupQuery(qzo::app::release::kOracle19), five, {nullptr, "SYSDATE + 1", "RBS1", "N", "Y"}},
        {kRefreshSnapshotsQuery, one, {"SCOTT"}},
        {kRefreshChildrenQuery, one, {"SCOTT"}},
    };
    int shortOne = -1;
    for (int i = 0; i < 3; ++i)
        server.on(cases[i].query)
            .when([&shortOne, i](const qzo::test::Call&) { return shortOne == i; })
            .returns(cases[i].columns, {cases[i].row});
    for (shortOne = 0; shortOne < 3; ++shortOne) {
        const QString query = cases[shortOne].query;
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        try {
            TfrmRefresh::GetScript(form.get(), "SCOTT", "GRP", &buffer);
            ADD_FAILURE() << "no error for " << query.toStdString();
        } catch (const qzo::db::EDatabaseError& e) {
            EXPECT_TRUE(e.message().contains(query)) << e.what();
        }
        EXPECT_TRUE(bytes.isEmpty());
    }
}

TEST_F(RefreshEditorTest, ScriptFollowsTheSchemaOptionAndOldServersLoadNoOptions) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    TfrmRefresh::GetScript(form.get(), "SCOTT", "GRP", &buffer);
    const QString text =
        QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
    EXPECT_EQ(text, kMakeGrp.join("\r\n") + "\r\n");

    QByteArray none;
    QBuffer empty(&none);
    empty.open(QIODevice::WriteOnly);
    exists = false;
    EXPECT_THROW(TfrmRefresh::GetScript(form.get(), "SCOTT", "GRP", &empty), qzo::platform::EAbort);
    EXPECT_TRUE(none.isEmpty());

    exists = true;
    form->DBVer = 70100;
    server.on(RefreshGroupQuery(70100))
        .returns({{"NEXT_DATE", FieldType::Date},
                  {"INTERVAL", FieldType::Varchar2},
                  {"ROLLBACK_SEG", FieldType::Varchar2},
                  {"PUSH_DEFERRED_RPC", FieldType::Number},
                  {"REFRESH_AFTER_ERRORS", FieldType::Number},
                  {"IMPLICIT_DESTROY", FieldType::Varchar2}},
                 {{nullptr, "", " ", 0, 0, "N"}});
    TfrmRefresh* w = Open("GRP");
    EXPECT_EQ(w->txtStartDate->text(), "");
    EXPECT_EQ(w->cmbRBS->Text(), "");
    EXPECT_FALSE(w->chk1->isChecked());
    EXPECT_FALSE(w->chk2->isChecked());
}
