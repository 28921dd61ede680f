// The rollback-segment editor: CREATE with its storage line, ALTER of the
// changed storage and online state, the rebuild of what cannot be altered, the
// shrink action, the read-only window under automatic undo and the script
// output by the script options.
#include "controls/input_controls.h"
#include "controls/memo.h"
#include "editors/common/editor_kit.h"
#include "editors/misc/rbs_editor.h"
#include "editors/misc/rbs_source.h"
#include "misc_editor_fixture.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "sql/editor_frame.h"
#include "support/dialog_responder.h"

#include <QAction>
#include <QTabWidget>
#include <QTest>

using namespace qzo::app;

using namespace qzo::editors;
using qzo::test::FieldType;
namespace mb = qzo::platform::mb;

namespace {

TRBSValues PartsExample() {
    TRBSValues v;
    v.online = true;
    v.tbs = "RBS";
    v.init = "1";
    v.initUnit = "MB";
    v.next = "512";
    v.nextUnit = "KB";
    v.min = "2";
    return v;
}

}  // namespace

TEST(RBSSource, CreateWritesItsClausesAndTheOnlineStatement) {
    EXPECT_EQ(RBSCreateSource("R1", PartsExample(), true, true),
              QStringList({"CREATE ROLLBACK SEGMENT R1", "TABLESPACE RBS",
                           "STORAGE(INITIAL 1M NEXT 512K MINEXTENTS 2)", "/",
                           "ALTER ROLLBACK SEGMENT R1 ONLINE", "/"}));
    // Bytes without a unit; no INITIAL leaves a blank after the parenthesis;
    // an optimal size of 0 is none.
    TRBSValues v;
    v.isPublic = true;
    v.next = "65536";
    v.max = "100";
    v.optimal = "0";
    v.optimalUnit = "TB";
    EXPECT_EQ(
        RBSCreateSource("r2", v, true, true),
        QStringList({"CREATE PUBLIC ROLLBACK SEGMENT \"r2\"", "STORAGE( NEXT 65536 MAXEXTENTS 100)", "/"}));
    v.optimal = "4";
    v.optimalUnit = "B";
    EXPECT_EQ(RBSCreateSource("R2", v, true, true).at(1), "STORAGE( NEXT 65536 MAXEXTENTS 100 OPTIMAL 4)");
    // The script options leave the tablespace and the storage out.
    EXPECT_EQ(RBSCreateSource("R1", PartsExample(), false, false),
              QStringList({"CREATE ROLLBACK SEGMENT R1", "/", "ALTER ROLLBACK SEGMENT R1 ONLINE", "/"}));
    EXPECT_EQ(RBSDropSource("R1"),
              QStringList({"ALTER ROLLBACK SEGMENT R1 OFFLINE", "/", "DROP ROLLBACK SEGMENT R1", "/"}));
    EXPECT_EQ(RBSShrinkStatement("R1"), "ALTER ROLLBACK SEGMENT R1 SHRINK");
}

TEST(RBSSource, AlterWritesTheChangedStorageAndState) {
    TRBSValues v = PartsExample();
    v.optimal = "8";
    v.optimalUnit = "MB";
    const struct {
        const char* what;
        TRBSChanges c;
        QStringList lines;
    } cases[] = {
        {"NEXT alone", {.next = true}, {"ALTER ROLLBACK SEGMENT R1", "STORAGE( NEXT 512K)", "/"}},
        {"NEXT's unit alone", {.nextUnit = true}, {"ALTER ROLLBACK SEGMENT R1", "STORAGE( NEXT 512K)", "/"}},
        {"OPTIMAL's unit alone",
         {.optimalUnit = true},
         {"ALTER ROLLBACK SEGMENT R1", "STORAGE( OPTIMAL 8M)", "/"}},
        {"online", {.online = true}, {"ALTER ROLLBACK SEGMENT R1 ONLINE", "/"}},
        {"storage and state",
         {.online = true, .max = true},
         {"ALTER ROLLBACK SEGMENT R1", "STORAGE( MAXEXTENTS 0)", "/", "ALTER ROLLBACK SEGMENT R1 ONLINE",
          "/"}},
        {"nothing", {}, {}},
    };
    v.max = "0";
    for (const auto& c : cases)
        EXPECT_EQ(RBSAlterSource("R1", v, c.c), c.lines) << c.what;

    TRBSValues emptied = v;
    emptied.optimal = "";
    emptied.online = false;
    EXPECT_EQ(RBSAlterSource("R1", emptied, {.online = true, .optimal = true}),
              QStringList({"ALTER ROLLBACK SEGMENT R1", "STORAGE( OPTIMAL NULL)", "/",
                           "ALTER ROLLBACK SEGMENT R1 OFFLINE", "/"}));
    // A new unit for no optimal size is no change.
    EXPECT_TRUE(RBSAlterSource("R1", emptied, {.optimalUnit = true}).isEmpty());

    EXPECT_TRUE(RBSChangesNeedRebuild({.initUnit = true}));
    EXPECT_TRUE(RBSChangesNeedRebuild({.tbs = true}));
    EXPECT_FALSE(RBSChangesNeedRebuild({.online = true, .next = true, .max = true, .optimal = true}));
}

namespace {

class RBSEditorTest : public qzo::test::MiscEditorTest {
protected:
    void SetUp() override {
        MiscEditorTest::SetUp();
        UndoManagement("MANUAL");
        Serve("R1", {"SYS", "RBS", 1048576, 1000, 0, 2, 100, "ONLINE", 0});
        Serve("R2", {"PUBLIC", "RBS", 65536, 65536, 0, 2, 100, "OFFLINE", 4194304});
    }
    void UndoManagement(const char* value) {
        server.onFragment("UNDO_MANAGEMENT").returns({{"VALUE", FieldType::Varchar2}}, {{value}});
    }
    void Serve(const QString& name, const qzo::test::Row& row) {
        server.on(RBSLoadQuery())
            .when([name](const qzo::test::Call& c) { return qzo::test::BoundText(c, "NAME") == name; })
            .returns({{"OWNER", FieldType::Varchar2},
                      {"TABLESPACE_NAME", FieldType::Varchar2},
                      {"INITIAL_EXTENT", FieldType::Number},
                      {"NEXT_EXTENT", FieldType::Number},
                      {"PCT_INCREASE", FieldType::Number},
                      {"MIN_EXTENTS", FieldType::Number},
                      {"MAX_EXTENTS", FieldType::Number},
                      {"STATUS", FieldType::Varchar2},
                      {"NVL(V.OPTSIZE,0)", FieldType::Number}},
                     {row});
    }
};

}  // namespace

TEST_F(RBSEditorTest, LoadShowsSizesInTheirLargestUnitAndNoOptimalAsEmpty) {
    TfrmRBS* w = TfrmRBS::Open(form.get(), "R1", omDefine);
    EXPECT_EQ(w->windowTitle(), "ROLLBACK SEGMENT - R1 @ ORCL");
    EXPECT_EQ(w->cmbTBS->Text(), "RBS");
    EXPECT_EQ(w->txtInit->text(), "1");
    EXPECT_EQ(w->cmbInit->Text(), "MB");
    EXPECT_EQ(w->txtNext->text(), "1000");
    EXPECT_EQ(w->cmbNext->Text(), "B");
    EXPECT_EQ(w->txtMin->text(), "2");
    EXPECT_EQ(w->txtMax->text(), "100");
    EXPECT_TRUE(w->chkOnline->isChecked());
    EXPECT_FALSE(w->chkPublic->isChecked());
    EXPECT_EQ(w->txtOptimal->text(), "");
    EXPECT_EQ(w->cmbOptimal->Text(), "TB");
    EXPECT_FALSE(w->Modified());
    EXPECT_FALSE(w->L_bSysPrmUndoAuto);
    EXPECT_TRUE(w->actShrinkUpdate());
}

TEST_F(RBSEditorTest, NewSegmentCreatesWithItsClausesAndOnlineStatement) {
    TfrmRBS* w = TfrmRBS::Open(form.get(), QString(), omDefine);
    EXPECT_EQ(w->windowTitle(), "ROLLBACK SEGMENT - 新規");
    EXPECT_EQ(w->cmbInit->currentIndex(), -1);
    EXPECT_FALSE(w->actShrinkUpdate());
    Serve("R9", {"SYS", "RBS", 1048576, 524288, 0, 2, 100, "ONLINE", 0});
    w->txtName->setText("R9");
    w->cmbTBS->setText("RBS");
    w->txtInit->setText("1");
    w->cmbInit->setCurrentIndex(2);
    w->txtNext->setText("512");
    w->cmbNext->setCurrentIndex(3);
    w->txtMin->setText("2");
    w->chkOnline->click();
    w->Compile();
    EXPECT_EQ(Changes(),
              QStringList({"CREATE ROLLBACK SEGMENT R9\nTABLESPACE RBS\nSTORAGE(INITIAL 1M NEXT 512K "
                           "MINEXTENTS 2)",
                           "ALTER ROLLBACK SEGMENT R9 ONLINE"}));
    EXPECT_EQ(previewSchemas, QStringList({""}));
    EXPECT_FALSE(w->IsNew());
    EXPECT_EQ(w->txtNext->text(), "512");
    EXPECT_EQ(w->cmbNext->Text(), "KB");
}

TEST_F(RBSEditorTest, ExistingSegmentIsAlteredOrRebuilt) {
    TfrmRBS* w = TfrmRBS::Open(form.get(), "R2", omDefine);
    EXPECT_EQ(w->txtOptimal->text(), "4");
    EXPECT_EQ(w->cmbOptimal->Text(), "MB");
    struct Step {
        const char* what;
        std::function<void()> edit;
        QStringList sent;
    };
    const std::vector<Step> steps = {
        {"NEXT alone",
         [&] { w->txtNext->setText("128"); },
         {"ALTER ROLLBACK SEGMENT R2\nSTORAGE( NEXT 128K)"}},
        {"optimal emptied",
         [&] { w->txtOptimal->clear(); },
         {"ALTER ROLLBACK SEGMENT R2\nSTORAGE( OPTIMAL NULL)"}},
        {"optimal unit alone",
         [&] { w->cmbOptimal->setCurrentIndex(1); },
         {"ALTER ROLLBACK SEGMENT R2\nSTORAGE( OPTIMAL 4G)"}},
        {"online ticked", [&] { w->chkOnline->click(); }, {"ALTER ROLLBACK SEGMENT R2 ONLINE"}},
        {"INITIAL unit alone rebuilds",
         [&] { w->cmbInit->setCurrentIndex(2); },
         {"ALTER ROLLBACK SEGMENT R2 OFFLINE", "DROP ROLLBACK SEGMENT R2",
          "CREATE PUBLIC ROLLBACK SEGMENT R2\nTABLESPACE RBS\nSTORAGE(INITIAL 64M NEXT 64K MINEXTENTS 2 "
          "MAXEXTENTS 100 "
          "OPTIMAL 4M)"}},
    };
    for (const Step& s : steps) {
        server.clearLog();
        s.edit();
        w->Compile();
        EXPECT_EQ(Changes(), s.sent) << s.what;
    }
}

TEST_F(RBSEditorTest, PublicSwitchRebuildsAndNothingChangedKeepsTheWindow) {
    TfrmRBS* w = TfrmRBS::Open(form.get(), "R1", omDefine);
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    w->txtMax->setText("50");
    w->txtMax->setText("100");
    EXPECT_THROW(w->Compile(), qzo::platform::EAbort);
    EXPECT_EQ(responder.messages().at(0).text, "変更箇所が見つかりませんでした。");
    EXPECT_TRUE(w->Modified());
    EXPECT_TRUE(previews.isEmpty());

    w->chkPublic->click();
    w->Compile();
    EXPECT_EQ(Changes(),
              QStringList({"ALTER ROLLBACK SEGMENT R1 OFFLINE", "DROP ROLLBACK SEGMENT R1",
                           "CREATE PUBLIC ROLLBACK SEGMENT R1\nTABLESPACE RBS\nSTORAGE(INITIAL 1M NEXT "
                           "1000 MINEXTENTS 2 MAXEXTENTS 100)",
                           "ALTER ROLLBACK SEGMENT R1 ONLINE"}));
}

TEST_F(RBSEditorTest, ShrinkAndDeleteRunAfterTheirQuestions) {
    TfrmRBS* w = TfrmRBS::Open(form.get(), "R1", omDefine);
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDNO).answer(mb::IDYES);
    w->actShrinkExecute();
    w->actShrinkExecute();
    EXPECT_EQ(responder.messages().at(0).text, "最適サイズに縮小しますか？");
    EXPECT_EQ(Changes(), QStringList({"ALTER ROLLBACK SEGMENT R1 SHRINK"}));

    // Shrink needs 7.2, an unmodified window and an existing segment.
    w->txtMax->setText("7");
    EXPECT_FALSE(w->actShrinkUpdate());
    responder.answer(mb::IDYES);
    w->Reload();
    EXPECT_TRUE(w->actShrinkUpdate());
    form->DBVer = 70100;
    EXPECT_FALSE(w->actShrinkUpdate());

    // The delete drops the segment as it is, without taking it offline first.
    server.clearLog();
    responder.answer(mb::IDYES).answer(mb::IDOK);
    w->actDeleteExecute();
    EXPECT_EQ(Changes(), QStringList({"DROP ROLLBACK SEGMENT R1"}));
}

TEST_F(RBSEditorTest, AutomaticUndoLeavesTheWindowReadOnly) {
    UndoManagement("AUTO");
    TfrmRBS* w = TfrmRBS::Open(form.get(), "R1", omDefine);
    EXPECT_TRUE(w->L_bSysPrmUndoAuto);
    QTest::keyClicks(w->txtMax, "5");
    EXPECT_EQ(w->txtMax->text(), "1005");
    EXPECT_FALSE(w->Modified());
    EXPECT_FALSE(w->actCompileUpdate());
    EXPECT_FALSE(w->actDeleteUpdate());
    EXPECT_FALSE(w->actShrinkUpdate());
    w->actCompile->trigger();
    EXPECT_TRUE(previews.isEmpty());
    EXPECT_TRUE(Changes().isEmpty());
}

TEST_F(RBSEditorTest, ScriptFollowsTheTablespaceAndStorageOptions) {
    auto script = [this](const QString& name) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        TfrmRBS::GetScript(form.get(), name, &buffer);
        return BufferText(buffer);
    };
    G_ScriptOption.TBS = false;
    G_ScriptOption.Storage = false;
    EXPECT_EQ(script("R1"), "CREATE ROLLBACK SEGMENT R1\r\n/\r\nALTER ROLLBACK SEGMENT R1 ONLINE\r\n/\r\n");
    G_ScriptOption.TBS = true;
    G_ScriptOption.Storage = true;
    EXPECT_EQ(script("R2"),
              "CREATE PUBLIC ROLLBACK SEGMENT R2\r\nTABLESPACE RBS\r\nSTORAGE(INITIAL 64K NEXT 64K "
              "MINEXTENTS 2 MAXEXTENTS 100 OPTIMAL 4M)\r\n/\r\n");
    // No undo question for a script.
    EXPECT_FALSE(server.lastStatement("UNDO_MANAGEMENT").has_value());
}

TEST_F(RBSEditorTest, RefusedAlterKeepsTheEdits) {
    server.onRegex("^ALTER ROLLBACK SEGMENT R1 OFFLINE")
        .fails(1598, "ORA-01598: rollback segment 'R1' is not online");
    TfrmRBS* w = TfrmRBS::Open(form.get(), "R1", omDefine);
    w->chkOnline->click();
    w->Compile();
    EXPECT_EQ(Changes(), QStringList({"ALTER ROLLBACK SEGMENT R1 OFFLINE"}));
    EXPECT_FALSE(w->chkOnline->isChecked());
    EXPECT_TRUE(w->Modified());
}

TEST_F(RBSEditorTest, RefusedDropBringsAnOnlineSegmentBackOnline) {
    // The segment is offline once its OFFLINE went through.
    bool offline = false;
    server.onRegex("^ALTER ROLLBACK SEGMENT R1 OFFLINE$")
        .when([&](const qzo::test::Call&) {
            offline = true;
            return true;
        })
        .affects(0);
    server.on(RBSOfflineQuery())
        .when([&](const qzo::test::Call&) { return offline; })
        .returns({{"STATUS", FieldType::Varchar2}}, {{"OFFLINE"}});
    server.onRegex("^DROP ROLLBACK SEGMENT R1$").fails(1031, "ORA-01031: insufficient privileges");
    TfrmRBS* w = TfrmRBS::Open(form.get(), "R1", omDefine);
    w->chkPublic->click();
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    w->Compile();
    EXPECT_EQ(Changes(), QStringList({"ALTER ROLLBACK SEGMENT R1 OFFLINE", "DROP ROLLBACK SEGMENT R1",
                                      "ALTER ROLLBACK SEGMENT R1 ONLINE"}));
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages().at(0).text,
              "削除できなかったため、ロールバックセグメント R1 をオンラインに戻しました。");
    EXPECT_FALSE(w->IsNew());
    EXPECT_TRUE(w->chkPublic->isChecked());

    // A refused OFFLINE left it online: nothing more is sent.
    offline = false;
    server.onRegex("^ALTER ROLLBACK SEGMENT R1 OFFLINE$").fails(1031, "ORA-01031: insufficient privileges");
    server.clearLog();
    w->Compile();
    EXPECT_EQ(Changes(), QStringList({"ALTER ROLLBACK SEGMENT R1 OFFLINE"}));
    EXPECT_EQ(responder.messages().size(), 1);
}

// A session lost during a rebuild: the server can be asked nothing, so the
// window says what ran, the first error first, and nothing is queried after.
TEST_F(RBSEditorTest, LostSessionDuringTheRebuildSaysWhatRanAndQueriesNothing) {
    // The connection window keeps the error that found the session lost.
    form->dbsMain()->SetOnLost([] {});
    server.onRegex("^ALTER ROLLBACK SEGMENT R1 OFFLINE$").affects(0);
    server.onRegex("^DROP ROLLBACK SEGMENT R1$")
        .fails(3113, "ORA-03113: end-of-file on communication channel");
    TfrmRBS* w = TfrmRBS::Open(form.get(), "R1", omDefine);
    w->chkPublic->click();
    server.clearLog();
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    w->Compile();
    EXPECT_EQ(server.statements(),
              QStringList({"ALTER ROLLBACK SEGMENT R1 OFFLINE", "DROP ROLLBACK SEGMENT R1"}));
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(
        responder.messages().at(0).text,
        "ORA-03113: end-of-file on communication channel\n\nR1 を削除する途中で接続が切れました。"
        "削除されたかどうかは、接続し直してから確かめて下さい。\n実行された文: ALTER ROLLBACK SEGMENT R1 "
        "OFFLINE");
    EXPECT_EQ(responder.messages().at(0).icon(), unsigned(mb::ICONERROR));
    // Whether it is gone is not known: the window stays the existing segment.
    EXPECT_FALSE(w->IsNew());
    EXPECT_TRUE(w->Modified());
    form->dbsMain()->SetOnLost(nullptr);
}
