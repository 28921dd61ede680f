// The refresh group editor: its DBMS_REFRESH calls, the next date that reads
// back, loading both lists, moving members, the destroy-and-make compile with
// its question and its failure, the update and delete actions and the script.
#include "app/catalog.h"
#include "app/ddl_services.h"
#include "app/options.h"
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
    EXPECT_EQ(
        RefreshGroupQuery(70200),
        "SELECT NEXT_DATE, INTERVAL, ROLLBACK_SEG, PUSH_DEFERRED_RPC,REFRESH_AFTER_ERRORS FROM ALL_REFRESH "
        "WHERE ROWNER = :OWNER AND RNAME = :NAME");
    EXPECT_EQ(
        RefreshGroupQuery(70100),
        "SELECT NEXT_DATE, INTERVAL, ' ' ROLLBACK_SEG, 0 PUSH_DEFERRED_RPC, 0 REFRESH_AFTER_ERRORS FROM "
        "ALL_REFRESH WHERE ROWNER = :OWNER AND RNAME = :NAME");
}

TEST(RefreshSource, NextDateReadsBackInTheFormatItsToDateNames) {
    OptionGuard options;
    const QRegularExpression toDate("^TO_DATE\\('([^']*)', '([^']*)'\\)$");
    struct Case {
        const char* dateFormat;
        QDateTime at;
        const char* text;
        const char* format;
    };
    const Case cases[] = {
        {"yyyy/MM/dd", QDateTime(QDate(2030, 1, 2), QTime(0, 0)), "2030/01/02", "yyyy/MM/dd"},
        {"yyyy/MM/dd", QDateTime(QDate(2030, 1, 2), QTime(13, 5, 9)), "2030/01/02 13:05:09",
         "yyyy/MM/dd hh24:mi:ss"},
        // A format shorter than its text still gives a midnight without a time.
        {"yyyy/M/d", QDateTime(QDate(2030, 11, 12), QTime(0, 0)), "2030/11/12", "yyyy/M/d"},
    };
    for (const Case& c : cases) {
        G_Option.DateFormat = c.dateFormat;
        const QString expression = RefreshNextDateText(c.at, c.dateFormat, "HH:mm:ss", "hh24:mi:ss");
        const auto m = toDate.match(expression);
        ASSERT_TRUE(m.hasMatch()) << expression.toStdString();
        EXPECT_EQ(m.captured(1), c.text);
        EXPECT_EQ(m.captured(2), c.format);
        // The text is a date the program reads back as the same moment.
        const auto value = qzo::grid::FieldValueFromText({"NEXT_DATE", FieldType::Date}, m.captured(1));
        EXPECT_EQ(value.toDateTime(), c.at) << expression.toStdString();
    }
    EXPECT_EQ(RefreshNextDateText(QDateTime(), "yyyy/MM/dd", "HH:mm:ss", "hh24:mi:ss"), "");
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
        server.on(RefreshGroupQuery(190000)).returns({{"NEXT_DATE", FieldType::Date}}, {});
        server.on(RefreshGroupQuery(190000))
            .when([this](const qzo::test::Call& call) { return exists && !NameOf(call).isEmpty(); })
            .returns({{"NEXT_DATE", FieldType::Date},
                      {"INTERVAL", FieldType::Varchar2},
                      {"ROLLBACK_SEG", FieldType::Varchar2},
                      {"PUSH_DEFERRED_RPC", FieldType::Varchar2},
                      {"REFRESH_AFTER_ERRORS", FieldType::Varchar2}},
                     {{QDateTime(QDate(2030, 1, 2), QTime(6, 30)), "SYSDATE + 1", "RBS1 ", "N", "Y"}});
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

TEST_F(RefreshEditorTest, CompileAsksThenDestroysMakesAndCommits) {
    TfrmRefresh* w = Open("GRP");
    w->chk1->click();
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDNO);
    server.clearLog();
    w->Compile();
    EXPECT_TRUE(Changes().isEmpty());
    EXPECT_TRUE(previews.isEmpty());
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages().at(0).text,
              "リフレッシュグループ SCOTT.GRP を削除してから作成し直します。よろしいですか？");
    EXPECT_EQ(responder.messages().at(0).defaultButton(), unsigned(mb::DEFBUTTON2));
    EXPECT_TRUE(w->Modified());

    responder.answer(mb::IDYES);
    w->Compile();
    QStringList make = kMakeGrp;
    make[10] = "    TRUE,";
    ASSERT_EQ(previews.size(), 1);
    EXPECT_EQ(previews.at(0), QStringList({"BEGIN SYS.DBMS_REFRESH.DESTROY('SCOTT.GRP');END;", "/"}) + make +
                                  QStringList({"COMMIT", "/"}));
    make.removeLast();
    EXPECT_EQ(Changes(),
              QStringList({"BEGIN SYS.DBMS_REFRESH.DESTROY('SCOTT.GRP');END;", make.join('\n'), "COMMIT"}));
    EXPECT_FALSE(w->Modified());
}

TEST_F(RefreshEditorTest, FailedMakeAfterDestroySaysTheGroupIsGoneAndTheNextCompileOnlyMakes) {
    TfrmRefresh* w = Open("GRP");
    w->txtNextDate->setText("bad interval");
    server.onFragment("SYS.DBMS_REFRESH.MAKE(").fails(23319, "ORA-23319: parameter value is not appropriate");
    // The DESTROY went through: the group is no longer in the dictionary.
    server.on("BEGIN SYS.DBMS_REFRESH.DESTROY('SCOTT.GRP');END;")
        .when([this](const qzo::test::Call&) {
            exists = false;
            return true;
        })
        .affects(0);
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES).answer(mb::IDOK);
    w->Compile();
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_EQ(responder.messages().at(1).text,
              "リフレッシュグループ SCOTT.GRP "
              "は削除されましたが、作成できませんでした。\r\nグループは現在存在しません。");
    EXPECT_TRUE(w->IsNew());
    EXPECT_EQ(w->txtNextDate->text(), "bad interval");
    EXPECT_EQ(Captions(w->lstChild), QStringList({"SCOTT.MV_C", "SCOTT.MV_HIDDEN"}));

    // No question and no DESTROY now.
    previews.clear();
    w->Compile();
    ASSERT_EQ(previews.size(), 1);
    EXPECT_TRUE(previews.at(0).first().startsWith("BEGIN"));
    EXPECT_EQ(previews.at(0).at(1), "  SYS.DBMS_REFRESH.MAKE(");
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
    responder.answer(mb::IDYES).answer(mb::IDOK);
    w->actDeleteExecute();
    EXPECT_EQ(Changes().last(), "BEGIN SYS.DBMS_REFRESH.DESTROY('SCOTT.GRP');COMMIT;END;");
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
                  {"REFRESH_AFTER_ERRORS", FieldType::Number}},
                 {{nullptr, "", " ", 0, 0}});
    TfrmRefresh* w = Open("GRP");
    EXPECT_EQ(w->txtStartDate->text(), "");
    EXPECT_EQ(w->cmbRBS->Text(), "");
    EXPECT_FALSE(w->chk1->isChecked());
    EXPECT_FALSE(w->chk2->isChecked());
}
