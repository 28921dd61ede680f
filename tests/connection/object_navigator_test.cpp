// The navigator of a connected window on the scripted server: tree, list fill,
// find bar, rename, fragmentation column and index rebuild.

#include "app/server_release.h"
#include "connection_fixture.h"

#include "app/catalog.h"
#include "app/tool_runner.h"
#include "connection/ddl_pipeline.h"
#include "connection/object_list_sql.h"
#include "connection/object_navigator.h"
#include "controls/input_controls.h"
#include "controls/list_view.h"
#include "controls/tree_view.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QSplitter>
#include <QTest>
#include <QToolButton>

using namespace qzo::connection;

using namespace qzo::app;

using qzo::connection::TObjectNavigator;
using qzo::db::FieldType;
using qzo::test::Row;
namespace mb = qzo::platform::mb;

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList& l, std::ostream* os) {
    *os << l.join(" | ").toStdString();
}
QT_END_NAMESPACE

namespace {

const char* const kUsers = "SELECT USERNAME FROM ALL_USERS ORDER BY 1";

std::vector<qzo::db::ColumnInfo> genericColumns() {
    return {{"OBJECT_TYPE", FieldType::Varchar2}, {"OBJECT_NAME", FieldType::Varchar2},
            {"OWNER", FieldType::Varchar2},       {"TYPE", FieldType::Varchar2},
            {"STATUS", FieldType::Varchar2},      {"CREATED", FieldType::Varchar2},
            {"MODIFIED", FieldType::Varchar2},    {"COMMENTS", FieldType::Varchar2}};
}

Row genericRow(const QString& type, const QString& name, const QString& owner = QStringLiteral("SCOTT")) {
    return {type,
            name,
            owner,
            type,
            QStringLiteral(" "),
            QStringLiteral("2026/01/01"),
            QStringLiteral("2026/02/01"),
            QString()};
}

// A check box of the next ShowMessageDlgCheck ticked, then the answer.
std::function<int(QDialog*)> tick(int result, QStringList* seen, const QStringList& ticked = {}) {
    return [=](QDialog* d) {
        if (auto* label = d->findChild<QLabel*>(QStringLiteral("Message")))
            *seen << label->text();
        for (QCheckBox* box : d->findChildren<QCheckBox*>())
            if (ticked.contains(box->text()))
                box->setChecked(true);
        return result;
    };
}

}  // namespace

class NavigatorTest : public ConnectionTest {
protected:
    void SetUp() override {
        ConnectionTest::SetUp();
        G_Option.ShowTable = G_Option.ShowIndex = G_Option.ShowView = G_Option.ShowProc = G_Option.ShowFunc =
            G_Option.ShowPack = G_Option.ShowPackB = G_Option.ShowType = G_Option.ShowTypeB =
                G_Option.ShowTrigger = G_Option.ShowSeq = G_Option.ShowCluster = G_Option.ShowSynonym =
                    G_Option.ShowMView = G_Option.ShowMViewlog = G_Option.ShowRefresh = G_Option.ShowDBLink =
                        G_Option.ShowLibrary = G_Option.ShowConst = true;
        G_Option.ShowLevel0 = G_Option.ShowLevel1 = true;
        G_Option.Find = true;
        G_Option.FindAuto = true;
        G_Option.TreeData = false;
        G_Option.Progress = false;
        G_Option.ShowFragment = false;
        G_Option.IdxRebuild = 20;
        G_Option.UseLowerName = false;
        G_Option.ShowDDL = false;
        QFile::remove(WhereHistoryFileName("%", "%"));  // the find history starts empty
        server->on(kUsers).returns({{"USERNAME", FieldType::Varchar2}}, {{"SYS"}, {"hr"}, {"SCOTT"}});
        cw = open();
        nav = cw->Navigator();
        server->clearLog();
        // one Esc press, at the poll numbered m_escAt
        TObjectNavigator::EscapePoll() = [this] { return ++m_polls == m_escAt; };
    }
    void TearDown() override {
        TObjectNavigator::EscapePoll() = [] { return false; };
        ConnectionTest::TearDown();
    }

    QTreeWidgetItem* node(const QString& path) {
        QTreeWidgetItem* n = cw->lstTree->topLevelItem(0);
        if (path.isEmpty())
            return n;
        for (const QString& part : path.split(QLatin1Char('/'))) {
            QTreeWidgetItem* next = nullptr;
            for (int i = 0; n && i < n->childCount() && !next; ++i)
                if (n->child(i)->text(0) == part)
                    next = n->child(i);
            n = next;
        }
        return n;
    }
    QStringList captions() const {
        QStringList out;
        for (int i = 0; i < cw->lstObject->topLevelItemCount(); ++i)
            out << cw->lstObject->topLevelItem(i)->text(0);
        return out;
    }
    void select(const QString& path) {
        const QSignalBlocker block(cw->lstTree);
        cw->lstTree->setCurrentItem(node(path));
    }
    // Renames the selected entry in place: the editor opened, text typed, Return.
    void rename(const QString& text) {
        ASSERT_TRUE(nav->BeginRename());
        QLineEdit* editor = nullptr;
        for (QLineEdit* e : cw->lstObject->viewport()->findChildren<QLineEdit*>())
            editor = e;
        ASSERT_NE(editor, nullptr);
        editor->setText(text);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();  // the delegate commits from the event loop
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The list of one table EMP, shown (the in-place editor needs that), EMP selected.
    QTreeWidgetItem* shownSelectedEmp() {
        server->onFragment("FROM ALL_OBJECTS B").returns(genericColumns(), {genericRow("TABLE", "EMP")});
        select("SCOTT/TABLE");
        cw->ShowObject(false);
        QTreeWidgetItem* emp = cw->lstObject->topLevelItem(0);
        host->area.show();
        if (!emp || !QTest::qWaitForWindowExposed(&host->area))
            return nullptr;
        emp->setSelected(true);
        return emp;
    }

    TfrmObject* cw = nullptr;
    TObjectNavigator* nav = nullptr;
    int m_polls = 0;
    int m_escAt = -1;
};

TEST_F(NavigatorTest, TreeIsBuiltAtConstructionWithoutFillingTheList) {
    ASSERT_EQ(cw->lstTree->topLevelItemCount(), 1);
    QTreeWidgetItem* root = node(QString());
    EXPECT_EQ(root->text(0), "ORCL(orcl1)");
    QStringList users;
    for (int i = 0; i < root->childCount(); ++i)
        users << root->child(i)->text(0);
    EXPECT_EQ(users, QStringList({"hr", "SCOTT", "SYS", "PUBLIC"}));
    EXPECT_EQ(TObjectNavigator::NodeImage(node("SCOTT")), 3);
    EXPECT_EQ(TObjectNavigator::NodeImage(node("SYS")), 2);
    EXPECT_EQ(cw->lstTree->currentItem(), node("SCOTT"));
    EXPECT_EQ(node("SCOTT")->childCount(), 19);  // no Java kinds: their options are off
    EXPECT_EQ(node("PUBLIC")->childCount(), 2);
    EXPECT_EQ(cw->lstObject->topLevelItemCount(), 0);
    QTest::qWait(80);
    EXPECT_TRUE(server->statements().isEmpty());  // building selects with the change event detached

    // the other order, from the button; the option follows
    cw->btnTree2->click();
    EXPECT_EQ(G_Option.TreeSort, 1);
    EXPECT_EQ(node("TABLE")->childCount(), 3);
    EXPECT_EQ(cw->lstTree->currentItem(), node(QString()));
    EXPECT_EQ(cw->btnLevel1->toolTip(), "オブジェクトタイプ選択時にオブジェクト一覧を表示する");

    // only the login user
    cw->btnTree1->click();
    cw->Disp = 1;
    cw->ShowTree();
    EXPECT_EQ(node(QString())->childCount(), 1);
}

TEST_F(NavigatorTest, SelectionSettlingFillsTheListOnce) {
    server->onFragment("FROM ALL_OBJECTS B, ALL_TAB_COMMENTS C")
        .returns(genericColumns(),
                 {genericRow("TABLE", "EMP"), genericRow("TABLE", "DEPT"), genericRow("TABLE", "BONUS")});
    cw->lstTree->setCurrentItem(node("SCOTT/INDEX"));
    cw->lstTree->setCurrentItem(node("SCOTT/VIEW"));
    cw->lstTree->setCurrentItem(node("SCOTT/TABLE"));
    QTest::qWait(150);
    const QStringList sent = server->statements();
    ASSERT_EQ(sent.size(), 1) << sent.join("\n").toStdString();
    EXPECT_EQ(sent[0],
              "SELECT B.OBJECT_TYPE, B.OBJECT_NAME || DECODE(B.SUBOBJECT_NAME , NULL, NULL, '.' || "
              "B.SUBOBJECT_NAME) OBJECT_NAME, B.OWNER, B.OBJECT_TYPE, DECODE(B.STATUS, 'INVALID', '*', ' ') "
              "STATUS, "
              "B.CREATED, GREATEST(B.LAST_DDL_TIME, TO_DATE(DECODE(B.TIMESTAMP, '0000-00-00:00:00:00', "
              "TO_CHAR(B.LAST_DDL_TIME, 'YYYY-MM-DD:HH24:MI:SS'), B.TIMESTAMP), 'yyyy-mm-dd:hh24:mi:ss')), "
              "C.COMMENTS FROM ALL_OBJECTS B, ALL_TAB_COMMENTS C WHERE B.OWNER = C.OWNER AND B.OBJECT_NAME = "
              "C.TABLE_NAME AND B.OWNER LIKE 'SCOTT' AND B.OBJECT_TYPE LIKE 'TABLE' AND UPPER(B.OBJECT_NAME) "
              "LIKE'%'\nAND B.OBJECT_ID NOT IN (SELECT PURGE_OBJECT FROM USER_RECYCLEBIN)");
    EXPECT_EQ(captions(), QStringList({"BONUS", "DEPT", "EMP"}));  // sorted by the caption
    EXPECT_EQ(cw->lstObject->columnCount(), 7);
    EXPECT_EQ(cw->lstObject->headerItem()->text(6), "コメント");
    EXPECT_EQ(cw->FViewType, "SOURCE");
    EXPECT_EQ(TObjectNavigator::EntryCode(cw->lstObject->topLevelItem(0)), 45);
    EXPECT_EQ(cw->lstObject->topLevelItem(0)->text(1), "SCOTT");
    EXPECT_FALSE(cw->qryObject.Active());
}

TEST_F(NavigatorTest, LevelsOwnersAndWidths) {
    // the root with ShowLevel0 off: an empty list with no columns
    G_Option.ShowLevel0 = false;
    select(QString());
    cw->ShowObject(false);
    EXPECT_EQ(cw->lstObject->columnCount(), 0);
    EXPECT_TRUE(server->statements().isEmpty());

    // all users of the configured list: IN (...) over them
    G_Option.ShowLevel0 = true;
    cw->Disp = 2;
    {
        qzRegistry().OpenKey(kQzRegKey + "\\OBJECTTREE\\ORCL", true);
        qzRegistry().WriteString("Schema", "HR\r\nSCOTT");
        qzRegistry().CloseKey();
    }
    cw->ShowObject(false);
    EXPECT_TRUE(server->lastStatement()->sql.contains("WHERE A.OWNER IN ('HR','SCOTT') AND"));

    // a width the user left is written under the layout key and read back
    cw->lstObject->setColumnWidth(1, 77);
    select("SCOTT/PACKAGE");
    cw->ShowObject(false);
    EXPECT_EQ(cw->lstObject->columnWidth(1), 77);
    select("SCOTT/SEQUENCE");
    G_Option.TreeData = true;
    cw->ShowObject(false);
    EXPECT_EQ(cw->FViewType, "SEQUENCE");
    EXPECT_EQ(cw->lstObject->columnCount(), 10);
    EXPECT_EQ(cw->lstObject->columnWidth(1), 100);
}

TEST_F(NavigatorTest, FindBarPatternHistoryAndRejectedText) {
    server->onFragment("OBJECT_TYPE LIKE 'VIEW'").returns(genericColumns(), {genericRow("VIEW", "V1")});
    select("SCOTT/VIEW");
    cw->cmbFind->setEditText("o'brien ");
    cw->btnWhere->click();
    EXPECT_TRUE(server->lastStatement()->sql.contains("UPPER(B.OBJECT_NAME) LIKE'%O''BRIEN%'"));
    EXPECT_EQ(captions(), QStringList({"V1"}));
    cw->cmbFind->setEditText("EMP");
    cw->btnWhere->click();
    cw->cmbFind->setEditText("o'brien ");
    cw->btnWhere->click();
    EXPECT_EQ(cw->cmbFind->count(), 2);
    EXPECT_EQ(cw->cmbFind->itemText(0), "O'BRIEN ");  // untrimmed, moved to the top
    QStringList saved;
    LoadWhereHistory("%", "%", saved);
    EXPECT_EQ(saved, QStringList({"O'BRIEN ", "EMP"}));

    // a text the server refuses: its error is shown, the list stays
    server->onFragment("LIKE'%BAD%'").fails(1756, "ORA-01756: quoted string not properly terminated");
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    cw->cmbFind->setEditText("BAD");
    cw->btnWhere->click();
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_TRUE(responder.messages()[0].text.contains("ORA-01756"));
    EXPECT_EQ(captions(), QStringList({"V1"}));
    EXPECT_EQ(cw->lstObject->columnCount(), 7);
}

TEST_F(NavigatorTest, EscLeavesAPartialSortedList) {
    server->onFragment("OBJECT_TYPE LIKE 'PROCEDURE'")
        .generates(genericColumns(), 1000, [](qint64 i, Row& r) {
            r = genericRow("PROCEDURE", QStringLiteral("P%1").arg(999 - i, 4, 10, QLatin1Char('0')));
        });
    select("SCOTT/PROCEDURE");
    m_polls = 0;
    m_escAt = 4;
    cw->ShowObject(false);
    EXPECT_EQ(captions(), QStringList({"P0997", "P0998", "P0999"}));
}

// A list Esc cut short never passes for the whole list: the connection window
// marks it cut, and the default status text (which the main window words from
// that mark) is put back, also when the selection changes, until a fill reads all.
TEST_F(NavigatorTest, AListCutShortByEscIsMarkedCutUntilAFullFill) {
    server->onFragment("OBJECT_TYPE LIKE 'PROCEDURE'")
        .generates(genericColumns(), 1000, [](qint64 i, Row& r) {
            r = genericRow("PROCEDURE", QStringLiteral("P%1").arg(i, 4, 10, QLatin1Char('0')));
        });
    select("SCOTT/PROCEDURE");
    m_polls = 0;
    m_escAt = 4;
    host->statusCalls.clear();
    cw->ShowObject(false);
    ASSERT_EQ(captions().size(), 3);
    EXPECT_TRUE(cw->ObjectListCut());
    ASSERT_FALSE(host->statusCalls.isEmpty());
    EXPECT_EQ(host->statusCalls.last(), "default");
    cw->lstObject->topLevelItem(1)->setSelected(true);
    EXPECT_EQ(host->statusCalls.last(), "default");
    host->statusCalls.clear();
    cw->Action("actOpen")->trigger();  // a walk over the selection ends on it too
    ASSERT_FALSE(host->statusCalls.isEmpty());
    EXPECT_EQ(host->statusCalls.last(), "default");
    EXPECT_TRUE(cw->ObjectListCut());

    m_escAt = -1;
    host->statusCalls.clear();
    cw->ShowObject(false);
    EXPECT_EQ(captions().size(), 1000);
    EXPECT_FALSE(cw->ObjectListCut());
    ASSERT_FALSE(host->statusCalls.isEmpty());
    EXPECT_EQ(host->statusCalls.last(), "default");
}

// When the list of another node cannot be read (an error, Esc while the server
// works), the old node's objects do not stay as if they were the new node's:
// the list is emptied and the status bar says the reading stopped.
TEST_F(NavigatorTest, AFailedFillOfAnotherNodeLeavesNoOldEntries) {
    server->onFragment("OBJECT_TYPE LIKE 'PROCEDURE'")
        .returns(genericColumns(), {genericRow("PROCEDURE", "P1"), genericRow("PROCEDURE", "P2")});
    server->onFragment("OBJECT_TYPE LIKE 'FUNCTION'").fails(1031, "ORA-01031: insufficient privileges");
    select("SCOTT/PROCEDURE");
    cw->btnWhere->click();
    ASSERT_EQ(captions(), QStringList({"P1", "P2"}));
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    select("SCOTT/FUNCTION");
    cw->btnWhere->click();
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_TRUE(captions().isEmpty());
    EXPECT_TRUE(cw->ObjectListCut());
    EXPECT_EQ(host->statusCalls.last(), "default");
}

TEST_F(NavigatorTest, ActionStatesFollowTheSelection) {
    server->onFragment("FROM ALL_OBJECTS B")
        .returns(genericColumns(), {genericRow("TABLE", "EMP"), genericRow("TABLE", "HRT", "HR")});
    select("SCOTT/TABLE");
    cw->ShowObject(false);
    cw->mnuObjectClick();
    EXPECT_FALSE(cw->Action("actOpen")->isEnabled());
    EXPECT_FALSE(cw->Action("actRename")->isEnabled());
    EXPECT_TRUE(cw->Action("actNew")->isVisible());
    cw->lstObject->topLevelItem(0)->setSelected(true);  // EMP, own
    cw->mnuObjectClick();
    EXPECT_TRUE(cw->Action("actOpen")->isEnabled());
    EXPECT_TRUE(cw->Action("actOpenData")->isEnabled());
    EXPECT_TRUE(cw->Action("actRename")->isEnabled());
    EXPECT_FALSE(cw->Action("actExec")->isEnabled());
    cw->lstObject->clearSelection();
    cw->lstObject->topLevelItem(1)->setSelected(true);  // another user's table
    cw->mnuObjectClick();
    EXPECT_FALSE(cw->Action("actRename")->isEnabled());
    ASSERT_NE(nav->mnuObject(), nullptr);
    EXPECT_EQ(nav->mnuObject()->objectName(), "mnuObject");

    select(QString());
    nav->popTreePopup();
    EXPECT_EQ(cw->FRSelected, node(QString()));
    EXPECT_TRUE(cw->Action("actDatabase")->isVisible());
    EXPECT_FALSE(cw->Action("actLogon")->isVisible());
}

TEST_F(NavigatorTest, RenameOwnEntries) {
    server->onFragment("FROM ALL_OBJECTS B")
        .returns(genericColumns(), {genericRow("TABLE", "EMP"), genericRow("TABLE", "HRT", "HR")});
    select("SCOTT/TABLE");
    cw->ShowObject(false);
    QTreeWidgetItem* emp = cw->lstObject->topLevelItem(0);
    QTreeWidgetItem* hrt = cw->lstObject->topLevelItem(1);
    host->area.show();  // the in-place editor needs a shown list
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host->area));
    hrt->setSelected(true);
    EXPECT_FALSE(nav->BeginRename());  // another user's table
    hrt->setSelected(false);
    emp->setSelected(true);
    server->clearLog();

    rename("EMP");
    rename("   ");
    EXPECT_TRUE(server->statements().isEmpty());
    EXPECT_EQ(emp->text(0), "EMP");
    rename("emp2");
    EXPECT_EQ(server->statements(), QStringList({"RENAME EMP TO EMP2"}));
    EXPECT_EQ(emp->text(0), "EMP2");

    server->on("RENAME EMP2 TO EMP3").fails(942, "ORA-00942: table or view does not exist");
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    rename("EMP3");
    EXPECT_EQ(emp->text(0), "EMP2");
    EXPECT_EQ(responder.messages().size(), 1);
}

// A name typed in double quotes is meant as written, case and all; blanks
// around a name typed without them are no part of it. The entry shows the
// name as the dictionary holds it.
TEST_F(NavigatorTest, RenameTakesQuotedNamesAsWrittenAndTrimsPlainOnes) {
    QTreeWidgetItem* emp = shownSelectedEmp();
    ASSERT_NE(emp, nullptr);
    server->clearLog();
    rename("\"Emp Hist\"");
    EXPECT_EQ(emp->text(0), "Emp Hist");
    rename(" emp2 ");
    EXPECT_EQ(emp->text(0), "EMP2");
    rename("社員$#");
    EXPECT_EQ(emp->text(0), "社員$#");
    EXPECT_EQ(server->statements(), QStringList({"RENAME EMP TO \"Emp Hist\"", "RENAME \"Emp Hist\" TO EMP2",
                                                 "RENAME EMP2 TO 社員$#"}));
}

// RENAME commits: with work the user has not committed the rename asks first,
// and No sends nothing and puts the old name back.
TEST_F(NavigatorTest, RenameAsksAboutOpenWorkFirst) {
    QTreeWidgetItem* emp = shownSelectedEmp();
    ASSERT_NE(emp, nullptr);
    cw->dbsMain()->StartTransaction();
    server->clearLog();
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDNO).answer(mb::IDYES);
    rename("EMP2");
    EXPECT_TRUE(server->statements().isEmpty());
    EXPECT_EQ(emp->text(0), "EMP");
    EXPECT_TRUE(cw->dbsMain()->InTransaction());
    rename("EMP2");
    EXPECT_EQ(server->statements(), QStringList({"RENAME EMP TO EMP2"}));
    EXPECT_EQ(emp->text(0), "EMP2");
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_EQ(responder.messages()[0].text,
              "コミットされていない変更があります。名前の変更はCOMMITを実行するため、その変更も確定されます。"
              "続行しますか？");
}

TEST_F(NavigatorTest, FragmentationColumnAsksOnceAndReadsRatiosDuringTheFill) {
    server->onFragment("FROM ALL_OBJECTS WHERE OWNER LIKE 'SCOTT' AND OBJECT_TYPE LIKE 'INDEX'")
        .returns({{"T", FieldType::Varchar2},
                  {"N", FieldType::Varchar2},
                  {"O", FieldType::Varchar2},
                  {"T2", FieldType::Varchar2},
                  {"Z", FieldType::Varchar2},
                  {"S", FieldType::Varchar2},
                  {"C", FieldType::Varchar2},
                  {"M", FieldType::Varchar2},
                  {"X", FieldType::Varchar2}},
                 {{"INDEX", "PK_EMP", "SCOTT", "INDEX", "0", " ", "c", "m", " "},
                  {"INDEX", "IX_CL", "SCOTT", "INDEX", "0", " ", "c", "m", " "}});
    server->onFragment("FROM   USER_INDEXES WHERE  INDEX_NAME    = 'IX_CL'")
        .returns({{"TABLE_TYPE", FieldType::Varchar2}}, {{"CLUSTER "}});
    server->onFragment("FROM INDEX_STATS")
        .returns({{"D", FieldType::Number}, {"L", FieldType::Number}}, {{2567, 10000}});
    select("SCOTT/INDEX");
    QStringList asked;
    qzo::test::ScriptedResponder responder;
    responder.answerDialog(tick(mb::IDYES, &asked));
    cw->Action("actShowFragment")->trigger();  // pressed down
    ASSERT_TRUE(cw->btnShowFragment->isChecked());
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].contains("ロック"));
    ASSERT_EQ(cw->lstObject->columnCount(), 8);
    EXPECT_EQ(cw->lstObject->headerItem()->text(3), "断片化割合");
    EXPECT_EQ(nav->FragmentColumn(), 3);
    QStringList ratios;
    for (int i = 0; i < 2; ++i)
        ratios << cw->lstObject->topLevelItem(i)->text(1) + "=" + cw->lstObject->topLevelItem(i)->text(3);
    EXPECT_EQ(ratios, QStringList({"SCOTT=0", "SCOTT=0.25"}));  // the cluster index is not analysed
    QStringList analysed;
    for (const QString& s : server->statements())
        if (s.startsWith("ANALYZE"))
            analysed << s;
    EXPECT_EQ(analysed, QStringList({"ANALYZE INDEX SCOTT.PK_EMP VALIDATE STRUCTURE"}));

    // filling again asks no more; drawing reads the texts only
    server->clearLog();
    cw->ShowObject(false);
    EXPECT_EQ(asked.size(), 1);
    cw->lstObject->resize(600, 200);
    cw->lstObject->grab();
    EXPECT_EQ(server->statements().filter("ANALYZE").size(), 1);

    // declined: the button comes up again and nothing is analysed
    cw->Action("actShowFragment")->trigger();  // up
    server->clearLog();
    responder.answerDialog(tick(mb::IDNO, &asked));
    cw->Action("actShowFragment")->trigger();
    EXPECT_FALSE(cw->btnShowFragment->isChecked());
    EXPECT_TRUE(server->statements().filter("ANALYZE").isEmpty());
}

class RebuildTest : public NavigatorTest {
protected:
    void SetUp() override {
        NavigatorTest::SetUp();
        G_Option.TreeData = true;
        cw->btnShowFragment->setChecked(true);
        // five indexes of SCOTT: I1 (range/hash), I2, I3 (cluster), I4, I5
        std::vector<Row> rows;
        for (const char* name : {"I1", "I2", "I3", "I4", "I5"})
            rows.push_back({"INDEX", name, "SCOTT", "INDEX", QStringLiteral("T_") + name, "0", "SCOTT",
                            "TABLE", "USERS", "NO", "", "", "", "VALID"});
        std::vector<qzo::db::ColumnInfo> cols;
        for (int i = 0; i < 14; ++i)
            cols.push_back({QStringLiteral("F%1").arg(i), FieldType::Varchar2});
        server->onFragment("FROM USER_INDEXES A LEFT OUTER JOIN").returns(cols, rows);
        server->onFragment("FROM INDEX_STATS")
            .returns({{"D", FieldType::Number}, {"L", FieldType::Number}}, {{1, 10}});
        server->onFragment("SELECT 'SCOTT' AS OWNER, INDEX_NAME FROM USER_INDEXES")
            .returns({{"OWNER", FieldType::Varchar2}, {"INDEX_NAME", FieldType::Varchar2}},
                     {{"SCOTT", "I3"}});
        server->onFragment("FROM   USER_INDEXES WHERE  INDEX_NAME    = 'I3'")
            .returns({{"TABLE_TYPE", FieldType::Varchar2}}, {{"CLUSTER"}});
        server->onFragment("FROM ALL_PART_TABLES")
            .returns({{"P", FieldType::Varchar2}, {"S", FieldType::Varchar2}}, {});
        server->onFragment("FROM ALL_PART_TABLES")
            .when([](const qzo::test::Call& c) {
                for (const auto& b : c.binds)
                    if (!b.values.empty() && b.values[0] == qzo::db::Value(QStringLiteral("T_I1")))
                        return true;
                return false;
            })
            .returns({{"P", FieldType::Varchar2}, {"S", FieldType::Varchar2}}, {{"RANGE", "HASH"}});
        server->onFragment("FROM ALL_IND_PARTITIONS WHERE INDEX_OWNER")
            .returns({{"PARTITION_NAME", FieldType::Varchar2}}, {{"P1"}});
        server->onFragment("FROM ALL_IND_PARTITIONS A, ALL_IND_SUBPARTITIONS B")
            .returns({{"P", FieldType::Varchar2}, {"S", FieldType::Varchar2}}, {{"P1", "S1"}, {"P1", "S2"}});
        select("SCOTT/INDEX");
        qzo::test::ScriptedResponder responder;
        responder.answerDialog(mb::IDYES);  // the analysis question
        cw->ShowObject(false);
        for (int i = 0; i < cw->lstObject->topLevelItemCount(); ++i)
            cw->lstObject->topLevelItem(i)->setSelected(true);
        cw->mnuObjectClick();
        server->clearLog();
    }
    QStringList selectedNames() const {
        QStringList out;
        for (QTreeWidgetItem* item : cw->lstObject->selectedItems())
            out << item->text(0);
        out.sort();
        return out;
    }
};

TEST_F(RebuildTest, RunsEveryIndexButTheClusterOneThenRefills) {
    ASSERT_TRUE(cw->Action("actIndexFragment")->isEnabled());
    QStringList asked;
    qzo::test::ScriptedResponder responder;
    responder.answerDialog(tick(mb::IDYES, &asked, {"ONLINEオプション"}));
    responder.answer(mb::IDOK);  // done
    cw->Action("actIndexFragment")->trigger();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].startsWith("インデックス再構築を行いますか？"));
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text, "再構築が完了しました。");
    QStringList run;
    for (const QString& x : server->statements().filter("ALTER INDEX"))
        run << x.trimmed();
    EXPECT_EQ(run,
              QStringList({"ALTER INDEX SCOTT.I1 REBUILD SUBPARTITION S1 ONLINE",
                           "ALTER INDEX SCOTT.I1 REBUILD SUBPARTITION S2 ONLINE",
                           "ALTER INDEX SCOTT.I2 REBUILD  ONLINE", "ALTER INDEX SCOTT.I4 REBUILD  ONLINE",
                           "ALTER INDEX SCOTT.I5 REBUILD  ONLINE"}));
    EXPECT_EQ(cw->lstObject->topLevelItemCount(), 5);  // filled again
}

// "Ignore errors" passes over the index that fails and rebuilds the others; the
// closing box names it.
TEST_F(RebuildTest, AFailingRebuildIsPassedOverAndNamedWhenErrorsAreIgnored) {
    server->onFragment("ALTER INDEX SCOTT.I2 REBUILD").fails(54, "ORA-00054: resource busy");
    QStringList asked;
    qzo::test::ScriptedResponder responder;
    responder.answerDialog(tick(mb::IDYES, &asked, {"エラーを無視する"}));
    responder.answer(mb::IDOK);
    cw->Action("actIndexFragment")->trigger();
    QStringList run;
    for (const QString& x : server->statements().filter("ALTER INDEX"))
        run << x.trimmed();
    EXPECT_EQ(run,
              QStringList({"ALTER INDEX SCOTT.I1 REBUILD SUBPARTITION S1",
                           "ALTER INDEX SCOTT.I1 REBUILD SUBPARTITION S2", "ALTER INDEX SCOTT.I2 REBUILD",
                           "ALTER INDEX SCOTT.I4 REBUILD", "ALTER INDEX SCOTT.I5 REBUILD"}));
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text,
              "再構築が完了しました。\r\n\r\n次のオブジェクトはエラーのため処理できませんでした。\r\n"
              "SCOTT.I2: ORA-00054: resource busy");
    EXPECT_EQ(responder.messages()[0].icon(), unsigned(mb::ICONWARNING));
    EXPECT_EQ(cw->lstObject->topLevelItemCount(), 5);  // filled again
}

// The session lost at one index with "ignore errors" ticked: the run ends
// there and the loss is told once, in the window's own box, with no failure
// box of the rebuild beside it and no index after it tried.
TEST_F(RebuildTest, ALostSessionEndsTheRunAndIsToldOnce) {
    server->onFragment("ALTER INDEX SCOTT.I2 REBUILD")
        .fails(3113, "ORA-03113: end-of-file on communication channel");
    QStringList asked;
    qzo::test::ScriptedResponder responder;
    responder.answerDialog(tick(mb::IDYES, &asked, {"エラーを無視する"}));
    responder.answer(mb::IDNO);  // no new logon
    cw->Action("actIndexFragment")->trigger();
    QCoreApplication::processEvents();  // the window's notice of the loss
    QStringList run;
    for (const QString& x : server->statements().filter("ALTER INDEX"))
        run << x.trimmed();
    EXPECT_EQ(run,
              QStringList({"ALTER INDEX SCOTT.I1 REBUILD SUBPARTITION S1",
                           "ALTER INDEX SCOTT.I1 REBUILD SUBPARTITION S2", "ALTER INDEX SCOTT.I2 REBUILD"}));
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_TRUE(responder.messages()[0].text.startsWith("データベースとの接続が切断されました。"));
}

TEST_F(RebuildTest, EscAfterTwoBuildsTwoThroughTheDdlPipelineAndLeavesTheRestSelected) {
    G_Option.ShowDDL = true;
    qzo::app::CatalogSnapshot snapshot;
    QStringList received;
    QString title;
    qzo::app::catalog().Provide<qzo::connection::TRunDDLPipelineService>(
        [&](TqzDBForm* form, const QStringList& statements, const QString& t) {
            EXPECT_EQ(form, cw);
            received = statements;
            title = t;
            return false;  // the preview is cancelled
        });
    QStringList asked;
    qzo::test::ScriptedResponder responder;
    responder.answerDialog(tick(mb::IDYES, &asked));
    m_polls = 0;
    m_escAt = 3;
    cw->Action("actIndexFragment")->trigger();
    EXPECT_EQ(title, "インデックスの断片化解消");
    EXPECT_EQ(received, QStringList({"ALTER INDEX SCOTT.I1 REBUILD SUBPARTITION S1", "/",
                                     "ALTER INDEX SCOTT.I1 REBUILD SUBPARTITION S2", "/",
                                     "ALTER INDEX SCOTT.I2 REBUILD ", "/"}));
    EXPECT_TRUE(server->statements().filter("ALTER INDEX").isEmpty());  // nothing ran here
    EXPECT_EQ(selectedNames(), QStringList({"I3", "I4", "I5"}));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // all five again, the cluster index passed over and deselected
    for (int i = 0; i < cw->lstObject->topLevelItemCount(); ++i)
        cw->lstObject->topLevelItem(i)->setSelected(true);
    responder.answerDialog(tick(mb::IDYES, &asked));
    cw->Action("actIndexFragment")->trigger();
    EXPECT_EQ(received.filter("ALTER INDEX").size(), 5);  // I1 by its two subpartitions
    EXPECT_FALSE(received.join(" ").contains("I3"));
    EXPECT_TRUE(selectedNames().isEmpty());
}

TEST_F(RebuildTest, OnlyClusterIndexesSelectedIsRefused) {
    cw->lstObject->clearSelection();
    cw->lstObject->topLevelItem(2)->setSelected(true);  // I3
    server->onFragment("SELECT 'SCOTT' AS OWNER, INDEX_NAME FROM USER_INDEXES")
        .returns({{"OWNER", FieldType::Varchar2}, {"INDEX_NAME", FieldType::Varchar2}}, {{"SCOTT", "I3"}});
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    cw->Action("actIndexFragment")->trigger();
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text, "クラスタ索引は実行できません。");
}

TEST_F(NavigatorTest, ScreenshotOfAFilledWindow) {
    server->onFragment("FROM ALL_OBJECTS B, ALL_TAB_COMMENTS C")
        .returns(genericColumns(), {genericRow("TABLE", "EMP"), genericRow("TABLE", "DEPT"),
                                    genericRow("TABLE", "SALGRADE"), genericRow("TABLE", "BONUS")});
    cw->parentWidget()->resize(900, 500);
    cw->spl1->setSizes({220, 680});
    select("SCOTT/TABLE");
    cw->ShowObject(false);
    const QPixmap shot = cw->grab();
    EXPECT_TRUE(shot.save(m_dir.path() + QStringLiteral("/navigator.png")));
    EXPECT_EQ(captions().size(), 4);
}

TEST_F(NavigatorTest, ARefillAskedForDuringAFillRunsAfterIt) {
    server->onFragment("OBJECT_TYPE LIKE 'PROCEDURE'")
        .returns(genericColumns(), {genericRow("PROCEDURE", "P1"), genericRow("PROCEDURE", "P2"),
                                    genericRow("PROCEDURE", "P3")});
    select("SCOTT/PROCEDURE");
    // the reload message arrives while the rows are read (the Esc poll lets events through)
    TObjectNavigator::EscapePoll() = [this] {
        if (++m_polls == 2)
            cw->ShowObject(false);
        return false;
    };
    cw->ShowObject(false);
    EXPECT_EQ(captions(), QStringList({"P1", "P2", "P3"}));
    EXPECT_EQ(server->statements().size(), 1);
    QTest::qWait(20);
    EXPECT_EQ(server->statements().size(), 2);  // done once the first fill ended
    EXPECT_EQ(captions(), QStringList({"P1", "P2", "P3"}));
}

TEST_F(NavigatorTest, AnIndexThatCannotBeAnalysedTakesTheColumnAway) {
    server->onFragment("FROM ALL_OBJECTS WHERE OWNER LIKE 'SCOTT' AND OBJECT_TYPE LIKE 'INDEX'")
        .returns({{"T", FieldType::Varchar2},
                  {"N", FieldType::Varchar2},
                  {"O", FieldType::Varchar2},
                  {"T2", FieldType::Varchar2},
                  {"Z", FieldType::Varchar2},
                  {"S", FieldType::Varchar2},
                  {"C", FieldType::Varchar2},
                  {"M", FieldType::Varchar2},
                  {"X", FieldType::Varchar2}},
                 {{"INDEX", "PK_EMP", "SCOTT", "INDEX", "0", " ", "c", "m", " "}});
    server->onFragment("ANALYZE INDEX").fails(54, "ORA-00054: resource busy");
    select("SCOTT/INDEX");
    qzo::test::ScriptedResponder responder;
    responder.answerDialog(mb::IDYES);
    cw->Action("actShowFragment")->trigger();
    ASSERT_EQ(cw->lstObject->columnCount(), 8);
    EXPECT_EQ(cw->lstObject->topLevelItem(0)->text(3), "-");
    responder.answer(mb::IDOK);
    host->area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host->area));
    cw->parentWidget()->resize(900, 400);
    cw->lstObject->grab();  // drawing finds no number
    QTest::qWait(20);
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text, "使用中のINDEXが含まれているため、グラフを表示できません。");
    EXPECT_FALSE(cw->btnShowFragment->isChecked());
    EXPECT_EQ(cw->lstObject->columnCount(), 7);
}

TEST_F(NavigatorTest, KeysOfTheList) {
    server->onFragment("FROM ALL_OBJECTS B").returns(genericColumns(), {genericRow("VIEW", "V1")});
    select("SCOTT/VIEW");
    cw->ShowObject(false);
    cw->lstObject->topLevelItem(0)->setSelected(true);
    int opened = 0, deleted = 0;
    QObject::connect(cw->Action("actOpen"), &QAction::triggered, [&] { ++opened; });
    QObject::connect(cw->Action("actDelete"), &QAction::triggered, [&] { ++deleted; });
    QTest::keyClick(cw->lstObject, Qt::Key_Return);
    QTest::keyClick(cw->lstObject, Qt::Key_Delete);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(deleted, 1);
    EXPECT_FALSE(cw->lstObject->acceptDrops());

    // the find box takes Ctrl+C and Ctrl+V while it has the focus; the list gets
    // the main window's edit keys back
    qzo::app::CatalogSnapshot snapshot;
    qzo::app::TCommand paste;
    paste.name = "actEditPaste";
    paste.shortcut = QKeySequence(Qt::SHIFT | Qt::Key_Insert);
    qzo::app::catalog().AddCommand(paste);
    cw->mnuObjectClick();
    EXPECT_FALSE(cw->Action("actCopy")->shortcut().isEmpty());
    QFocusEvent in(QEvent::FocusIn);
    QCoreApplication::sendEvent(cw->cmbFind, &in);
    EXPECT_TRUE(cw->Action("actCopy")->shortcut().isEmpty());
    QCoreApplication::sendEvent(cw->lstObject, &in);
    EXPECT_EQ(cw->Action("actPaste")->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_Insert));
    EXPECT_EQ(cw->Action("actCopy")->shortcut(), QKeySequence(QKeySequence::Copy));
}

TEST_F(NavigatorTest, FilterComboAndLevelButtons) {
    qzo::app::CatalogSnapshot snapshot;
    bool ok = false;
    int asked = 0;
    qzo::app::catalog().Provide<qzo::connection::TSelectSchemasService>([&](TqzDBForm*) {
        ++asked;
        return ok;
    });
    nav->cmbTreeChange(1);
    EXPECT_EQ(cw->Disp, 1);
    EXPECT_EQ(node(QString())->childCount(), 1);
    cw->cmbTree->setCurrentIndex(2);
    nav->cmbTreeChange(2);  // the selection dialog is cancelled
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(cw->Disp, 1);
    EXPECT_EQ(cw->cmbTree->currentIndex(), 1);
    ok = true;
    {
        qzRegistry().OpenKey(kQzRegKey + "\\OBJECTTREE\\ORCL", true);
        qzRegistry().WriteString("Schema", "SYS\r\nPUBLIC");
        qzRegistry().CloseKey();
    }
    nav->cmbTreeChange(2);
    EXPECT_EQ(cw->Disp, 2);
    QStringList users;
    for (int i = 0; i < node(QString())->childCount(); ++i)
        users << node(QString())->child(i)->text(0);
    EXPECT_EQ(users, QStringList({"SYS", "PUBLIC"}));

    cw->btnLevel0->click();
    EXPECT_FALSE(G_Option.ShowLevel0);
    cw->btnLevel1->click();
    EXPECT_FALSE(G_Option.ShowLevel1);
    EXPECT_TRUE(server->statements().filter("ALL_OBJECTS").isEmpty());  // neither reloads the list
}

TEST_F(NavigatorTest, ScreenshotOfTheFragmentationBars) {
    G_Option.TreeData = true;
    std::vector<Row> rows;
    int i = 0;
    for (const char* name : {"PK_DEPT", "PK_EMP", "IX_EMP_NAME", "IX_EMP_DEPT"})
        rows.push_back({"INDEX", name, "SCOTT", "INDEX", "EMP", "0", "SCOTT", "TABLE", "USERS", "NO", "", "",
                        "", QStringLiteral("VALID%1").arg(i++)});
    std::vector<qzo::db::ColumnInfo> cols;
    for (int c = 0; c < 14; ++c)
        cols.push_back({QStringLiteral("F%1").arg(c), FieldType::Varchar2});
    server->onFragment("FROM USER_INDEXES A LEFT OUTER JOIN").returns(cols, rows);
    server->onFragment("FROM INDEX_STATS")
        .returns({{"D", FieldType::Number}, {"L", FieldType::Number}}, {{5, 100}})
        .then()
        .returns({{"D", FieldType::Number}, {"L", FieldType::Number}}, {{2567, 10000}})
        .then()
        .returns({{"D", FieldType::Number}, {"L", FieldType::Number}}, {{19, 100}})
        .then()
        .returns({{"D", FieldType::Number}, {"L", FieldType::Number}}, {{60, 100}});
    host->area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host->area));
    cw->parentWidget()->resize(1000, 300);
    cw->spl1->setSizes({180, 820});
    select("SCOTT/INDEX");
    qzo::test::ScriptedResponder responder;
    responder.answerDialog(mb::IDYES);
    cw->Action("actShowFragment")->trigger();
    ASSERT_EQ(cw->lstObject->columnCount(), 13);
    EXPECT_TRUE(cw->grab().save(m_dir.path() + QStringLiteral("/fragmentation.png")));
    EXPECT_TRUE(cw->btnShowFragment->isChecked());  // every ratio was drawn
}

TEST_F(NavigatorTest, AllTypesRowsKeepExtraFieldsAndUnknownTypesHaveNoIcon) {
    std::vector<qzo::db::ColumnInfo> cols;
    for (int c = 0; c < 9; ++c)
        cols.push_back({QStringLiteral("F%1").arg(c), FieldType::Varchar2});
    server->onFragment("FROM ALL_OBJECTS A LEFT JOIN ALL_TAB_COMMENTS B")
        .returns(cols, {{"CONSTRAINT", "PK_EMP", "SCOTT", "CONSTRAINT", "  ", nullptr, nullptr, "  ", "EMP"},
                        {"JOB", "NIGHTLY", "SCOTT", "JOB", " ", "c", "m", "", ""}});
    select("SCOTT");
    cw->ShowObject(false);
    ASSERT_EQ(captions(), QStringList({"NIGHTLY", "PK_EMP"}));
    EXPECT_EQ(cw->lstObject->columnCount(), 7);
    EXPECT_EQ(cw->lstObject->topLevelItem(1)->text(7), "EMP");  // the table name after the comment column
    EXPECT_EQ(TObjectNavigator::EntryCode(cw->lstObject->topLevelItem(1)), 66);
    EXPECT_EQ(TObjectNavigator::EntryCode(cw->lstObject->topLevelItem(0)), -1);
    EXPECT_TRUE(server->lastStatement()->sql.contains("WHERE A.OWNER LIKE 'SCOTT' AND"));
}

TEST_F(RebuildTest, PartitionReadFailuresFollowTheIgnoreBox) {
    server->onFragment("FROM ALL_IND_PARTITIONS WHERE INDEX_OWNER")
        .fails(942, "ORA-00942: table or view does not exist");
    // ticked: I1 goes on with what was read (no subpartitions), the rest run
    QStringList asked;
    {
        qzo::test::ScriptedResponder responder;
        responder.answerDialog(tick(mb::IDYES, &asked, {"エラーを無視する"}));
        responder.answer(mb::IDOK);
        cw->Action("actIndexFragment")->trigger();
        // I1 got nothing to rebuild: named, not passed off as rebuilt
        EXPECT_EQ(responder.messages().value(0).text,
                  "再構築が完了しました。\r\n\r\n次のオブジェクトはエラーのため処理できませんでした。\r\n"
                  "SCOTT.I1: ORA-00942: table or view does not exist");
    }
    EXPECT_EQ(server->statements().filter("ALTER INDEX").size(), 3);
    EXPECT_TRUE(server->statements().filter("ALTER INDEX SCOTT.I1 ").isEmpty());

    // not ticked: the rebuild ends with the failure, nothing runs
    for (int i = 0; i < cw->lstObject->topLevelItemCount(); ++i)
        cw->lstObject->topLevelItem(i)->setSelected(true);
    server->clearLog();
    qzo::test::ScriptedResponder responder;
    responder.answerDialog(tick(mb::IDYES, &asked));
    responder.answer(mb::IDOK).answer(mb::IDOK);
    cw->Action("actIndexFragment")->trigger();
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_EQ(responder.messages()[0].text, "再構築に失敗しました。");
    EXPECT_TRUE(responder.messages()[1].text.contains("ORA-00942"));
    EXPECT_TRUE(server->statements().filter("ALTER INDEX").isEmpty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(NavigatorTest, ProgressShowsRowsAsTheyArriveAndSortsAtTheEnd) {
    G_Option.Progress = true;
    server->onFragment("OBJECT_TYPE LIKE 'FUNCTION'")
        .returns(genericColumns(),
                 {genericRow("FUNCTION", "F2"), genericRow("FUNCTION", "F3"), genericRow("FUNCTION", "F1")});
    select("SCOTT/FUNCTION");
    cw->ShowObject(false);
    EXPECT_EQ(captions(), QStringList({"F1", "F2", "F3"}));
}

// A fetch the server breaks off halfway (ORA-01555) is told, and what the list
// shows then never passes for the whole list: with rows shown as they arrive
// those rows stay, otherwise none, and either way the list is marked cut.
TEST_F(NavigatorTest, AFillTheServerBreaksOffHalfwayIsMarkedCut) {
    for (const bool progress : {true, false}) {
        SCOPED_TRACE(progress ? "rows shown as they arrive" : "rows shown at the end");
        G_Option.Progress = progress;
        server->onFragment("OBJECT_TYPE LIKE 'PROCEDURE'")
            .generates(genericColumns(), 1000, [](qint64 i, Row& r) {
                if (i == 700)
                    throw qzo::db::EOracleError(1555, QStringLiteral("ORA-01555: snapshot too old"));
                r = genericRow("PROCEDURE", QStringLiteral("P%1").arg(i, 4, 10, QLatin1Char('0')));
            });
        select("SCOTT/PROCEDURE");
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDOK);
        host->statusCalls.clear();
        cw->btnWhere->click();
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_TRUE(responder.messages()[0].text.contains("ORA-01555"));
        const int shown = int(captions().size());
        if (progress)
            EXPECT_GT(shown, 0);
        else
            EXPECT_EQ(shown, 0);
        EXPECT_LE(shown, 700);
        EXPECT_TRUE(cw->ObjectListCut());
        ASSERT_FALSE(host->statusCalls.isEmpty());
        EXPECT_EQ(host->statusCalls.last(), "default");
    }
}

TEST_F(NavigatorTest, EnterInTheFindBoxSearches) {
    server->onFragment("OBJECT_TYPE LIKE 'VIEW'").returns(genericColumns(), {genericRow("VIEW", "V1")});
    select("SCOTT/VIEW");
    cw->show();
    cw->cmbFind->setFocus();
    cw->cmbFind->setEditText("");
    QTest::keyClicks(cw->cmbFind, "emp");
    server->clearLog();
    QTest::keyClick(cw->cmbFind, Qt::Key_Return);
    ASSERT_TRUE(server->lastStatement().has_value());
    EXPECT_TRUE(server->lastStatement()->sql.contains("UPPER(B.OBJECT_NAME) LIKE'%EMP%'"))
        << server->lastStatement()->sql.toStdString();
}

TEST_F(NavigatorTest, UserTypesOfTheShownSchemasAreReadOncePerWindow) {
    const QString filtered = qzo::connection::kSqlUserTypes + QStringLiteral(" AND OWNER IN (:OWNER1)");
    server->on(filtered).returns({{"OWNER", FieldType::Varchar2}, {"TYPE_NAME", FieldType::Varchar2}},
                                 {{"SCOTT", "ADDR_T"}});
    cw->DBVer = qzo::app::release::kOracle19;
    cw->btnTree1->click();
    cw->Disp = 1;  // only the login user
    cw->ShowTree();
    server->clearLog();
    QStringList types;
    cw->GetDataType(types, 45);
    EXPECT_EQ(server->statements(), QStringList{filtered});
    ASSERT_TRUE(server->lastStatement().has_value());
    EXPECT_EQ(server->lastStatement()->bind(QStringLiteral("OWNER1")),
              qzo::db::Value(QStringLiteral("SCOTT")));
    EXPECT_EQ(types.value(types.size() - 1), QStringLiteral("SCOTT.ADDR_T"));
    // The next type cell, of this or another editor of the window, asks nothing.
    server->clearLog();
    QStringList again;
    cw->GetDataType(again, 45);
    EXPECT_TRUE(server->statements().isEmpty());
    EXPECT_EQ(again, types);
}
