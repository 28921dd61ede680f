// The connection window's object tools: the statistics dialog's statements and
// run, the privilege editor's states, grants and revokes, and the full-text
// search question, on the scripted server.
#include "connection/connection_fixture.h"

#include "app/catalog.h"
#include "app/catalog_plan.h"
#include "app/object_types.h"
#include "app/services.h"
#include "connection/object_navigator.h"
#include "controls/check_list_box.h"
#include "controls/input_controls.h"
#include "controls/list_view.h"
#include "tools/objtools/analyze_dialog.h"
#include "tools/objtools/grant_window.h"
#include "tools/objtools/objtools_registration.h"
#include "tools/objtools/objtools_sql.h"

#include "support/esc_when_held.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>

using namespace qzo::connection;

using namespace qzo::app;

// Statement lists print one line a line.
inline void PrintTo(const QStringList& lines, std::ostream* os) {
    *os << "\n" << lines.join(QLatin1Char('\n')).toStdString();
}

using namespace qzo::tools;
using qzo::connection::TObjectNavigator;
using qzo::db::FieldType;
namespace mb = qzo::platform::mb;

TEST(ObjToolsSql, AnalyzeStatementsPerKindAndAction) {
    using A = TAnalyzeAction;
    struct Case {
        A action;
        int type;
        const char* owner;
        const char* name;
        const char* sql;
    };
    const Case cases[] = {
        {A::Estimate, otTable, "APP", "ORDERS",
         "BEGIN DBMS_STATS.GATHER_TABLE_STATS(OWNNAME => 'APP', TABNAME => 'ORDERS', ESTIMATE_PERCENT => 30, "
         "METHOD_OPT => 'FOR ALL INDEXED COLUMNS', CASCADE => FALSE); END;"},
        {A::Delete, otIndex, "APP", "ORDERS_PK",
         "BEGIN DBMS_STATS.DELETE_INDEX_STATS(OWNNAME => 'APP', INDNAME => 'ORDERS_PK'); END;"},
        {A::Compute, otTable, "APP", "o'k",
         "BEGIN DBMS_STATS.GATHER_TABLE_STATS(OWNNAME => 'APP', TABNAME => '\"o''k\"', METHOD_OPT => "
         "'FOR ALL INDEXED COLUMNS', CASCADE => FALSE); END;"},
        {A::Delete, otTable, "APP", "T",
         "BEGIN DBMS_STATS.DELETE_TABLE_STATS(OWNNAME => 'APP', TABNAME => 'T'); END;"},
        {A::Compute, otIndex, "APP", "I",
         "BEGIN DBMS_STATS.GATHER_INDEX_STATS(OWNNAME => 'APP', INDNAME => 'I'); END;"},
        {A::Check, otTable, "APP", "T", "ANALYZE TABLE APP.T VALIDATE STRUCTURE"},
        {A::Chain, otTable, "APP", "T", "ANALYZE TABLE APP.T LIST CHAINED ROWS"},
        {A::Check, otIndex, "APP", "I", "ANALYZE INDEX APP.I VALIDATE STRUCTURE"},
        {A::Chain, otIndex, "APP", "I", ""},
        {A::Compute, otCluster, "APP", "C", "ANALYZE CLUSTER APP.C COMPUTE STATISTICS "},
        {A::Estimate, otCluster, "APP", "C", "ANALYZE CLUSTER APP.C ESTIMATE STATISTICS SAMPLE 30 PERCENT"},
        {A::Delete, otCluster, "APP", "C", "ANALYZE CLUSTER APP.C DELETE STATISTICS "},
        {A::Check, otCluster, "APP", "C", "ANALYZE CLUSTER APP.C VALIDATE STRUCTURE "},
        {A::Chain, otCluster, "APP", "C", "ANALYZE CLUSTER APP.C LIST CHAINED ROWS "},
        {A::Compute, otView, "APP", "V", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AnalyzeStatement(c.action, c.type, c.owner, c.name, 30, false), QString::fromUtf8(c.sql))
            << c.sql;
    EXPECT_EQ(AnalyzeStatement(A::Check, otTable, "APP", "T", 0, true),
              QStringLiteral("ANALYZE TABLE APP.T VALIDATE STRUCTURE CASCADE"));
    EXPECT_EQ(AnalyzeStatement(A::Check, otCluster, "APP", "C", 0, true),
              QStringLiteral("ANALYZE CLUSTER APP.C VALIDATE STRUCTURE CASCADE "));

    for (const char* ok : {"1", "100", " 30 "})
        EXPECT_EQ(AnalyzeSampleRefusal(QString::fromLatin1(ok)), QString()) << ok;
    EXPECT_EQ(AnalyzeSampleRefusal(QString()), QStringLiteral("割合を入力して下さい。"));
    for (const char* bad : {"0", "101", "abc"})
        EXPECT_EQ(AnalyzeSampleRefusal(QString::fromLatin1(bad)),
                  QStringLiteral("割合は1以上、100以下の整数を入力して下さい。"))
            << bad;
}

TEST(ObjToolsSql, GrantTextsAndTransitions) {
    EXPECT_TRUE(GrantCountQuery(true).startsWith(QStringLiteral(
        "SELECT SUM(DECODE(PRIVILEGE, 'ALTER',      1, 0)) ALT, SUM(DECODE(PRIVILEGE, 'DELETE',     "
        "1, 0)) DEL, ")));
    EXPECT_TRUE(GrantCountQuery(true).contains(
        QStringLiteral("SUM(DECODE(GRANTABLE, 'YES', DECODE(PRIVILEGE, 'REFERENCES', 1, 0), 0)) REFG, ")));
    EXPECT_TRUE(GrantCountQuery(false).endsWith(
        QStringLiteral("WRTG FROM ALL_TAB_PRIVS WHERE GRANTEE = :GRANTNAME AND TABLE_SCHEMA = :OWNER AND "
                       "TABLE_NAME = :TABNAME")));
    EXPECT_EQ(GrantListQuery(true),
              QStringLiteral("SELECT GRANTEE, PRIVILEGE, GRANTABLE FROM DBA_TAB_PRIVS WHERE "
                             "OWNER = :OWNER AND TABLE_NAME = :NAME"));

    EXPECT_EQ(GrantObjectText(otDirectory, "SYS", "DATA_DIR"), QStringLiteral("DIRECTORY DATA_DIR"));
    EXPECT_EQ(GrantObjectText(otSynonym, "PUBLIC", "EMPS"), QStringLiteral("EMPS"));
    EXPECT_EQ(GrantObjectText(otSynonym, "APP", "EMPS"), QStringLiteral("APP.EMPS"));

    // From what the object holds to the boxes; grayed keeps what each object holds.
    constexpr auto on = Qt::Checked, off = Qt::Unchecked, gray = Qt::PartiallyChecked;
    const QString revoke = QStringLiteral("REVOKE SELECT ON APP.T FROM HR");
    const QString grant = QStringLiteral("GRANT SELECT ON APP.T TO HR");
    const QString grantOption = grant + QStringLiteral(" WITH GRANT OPTION");
    struct Case {
        Qt::CheckState left, right;
        bool held, withOption;
        QStringList sql;
    };
    const Case cases[] = {
        {on, off, false, false, {grant}},
        {on, on, false, false, {grantOption}},
        {on, on, true, false, {grantOption}},
        {on, on, true, true, {}},
        {on, off, true, true, {revoke, grant}},
        {on, off, true, false, {}},
        {on, gray, true, true, {}},
        {on, gray, false, false, {grant}},
        {gray, off, true, true, {revoke, grant}},
        {gray, off, true, false, {}},
        {gray, gray, true, true, {}},
        {off, off, true, false, {revoke}},
        {off, off, false, false, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GrantStatements("SELECT", "APP.T", "HR", c.left, c.right, c.held, c.withOption), c.sql)
            << c.left << c.right << c.held << c.withOption;
    EXPECT_EQ(RevokeStatement("INHERIT PRIVILEGES", "USER APP", "\"hr\"", true, true),
              QStringLiteral("REVOKE INHERIT PRIVILEGES ON USER APP FROM \"hr\" CASCADE CONSTRAINTS FORCE"));
}

TEST(ObjToolsSql, TheOnClauseNamesKindsTheServerWouldTakeForTables) {
    struct Case {
        int type;
        QString owner, name, text;
    };
    const Case cases[] = {
        {otTable, "APP", "T", "APP.T"},
        {otDirectory, "SYS", "DIR1", "DIRECTORY DIR1"},
        {otSynonym, "PUBLIC", "S", "S"},
        {otSynonym, "\"PUBLIC\"", "S", "S"},
        {otJavaSource, "APP", "\"Hello\"", "JAVA SOURCE APP.\"Hello\""},
        {otJavaResource, "APP", "\"app.properties\"", "JAVA RESOURCE APP.\"app.properties\""},
        {otJavaClass, "APP", "\"Hello\"", "APP.\"Hello\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GrantObjectText(c.type, c.owner, c.name), c.text) << c.type;
}

namespace {

class ObjToolsTest : public ConnectionTest {
protected:
    void SetUp() override {
        ConnectionTest::SetUp();
        cw = open();
        ASSERT_NE(cw, nullptr);
        m_savedPoll = TObjectNavigator::EscapePoll();
        TObjectNavigator::EscapePoll() = [this] { return ++m_polls == m_escAt; };
        cw->lstObject->clear();
        cw->lstObject->setColumnCount(3);
    }
    void TearDown() override {
        TObjectNavigator::EscapePoll() = m_savedPoll;
        ConnectionTest::TearDown();
    }
    QTreeWidgetItem* add(const QString& name, int code, const QString& schema = QStringLiteral("APP")) {
        auto* item = new QTreeWidgetItem(cw->lstObject, {name, schema, GetObjectTypeName(code)});
        item->setData(0, Qt::UserRole + 1, code);
        item->setSelected(true);
        return item;
    }
    QStringList sent() const {
        QStringList out;
        for (const QString& s : server->statements())
            if (!s.startsWith(QLatin1String("SELECT")) && !s.startsWith(QLatin1String("BEGIN DBMS_OUTPUT")) &&
                !s.startsWith(QLatin1String("ALTER SESSION")))
                out << s;
        return out;
    }
    QStringList selected() const {
        QStringList out;
        for (int i = 0; i < cw->lstObject->topLevelItemCount(); ++i)
            if (cw->lstObject->topLevelItem(i)->isSelected())
                out << cw->lstObject->topLevelItem(i)->text(0);
        return out;
    }

    TfrmObject* cw = nullptr;
    std::function<bool()> m_savedPoll;
    int m_polls = 0;
    int m_escAt = -1;
};

}  // namespace

TEST_F(ObjToolsTest, AnalyzeRunsPerObjectStopsOnEscAndSaysNothingAfterAFailure) {
    for (int i = 1; i <= 10; ++i)
        add(QStringLiteral("T%1").arg(i), otTable);
    TfrmAnalyze dialog(cw);
    server->clearLog();
    m_escAt = 4;  // Esc seen before the fourth object
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    dialog.btnOkClick();
    EXPECT_EQ(sent().size(), 3);
    EXPECT_EQ(selected(), (QStringList{"T4", "T5", "T6", "T7", "T8", "T9", "T10"}));
    // The stop is no completion: it says how far the run got.
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages().last().text,
              QStringLiteral("処理を中断しました。\n10 件のオブジェクトのうち 3 件を処理しました。"));
    EXPECT_EQ(responder.messages().last().icon(), unsigned(mb::ICONWARNING));

    // Nothing selected: no statement, and the end names it instead of a completion.
    cw->lstObject->clearSelection();
    dialog.rdoCheck->setChecked(true);
    server->clearLog();
    responder.answer(mb::IDOK);
    dialog.btnOkClick();
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(responder.messages().last().text, QStringLiteral("対象オブジェクトが選択されていません。"));
    EXPECT_EQ(responder.messages().last().icon(), unsigned(mb::ICONWARNING));
    for (QTreeWidgetItem* item : cw->lstObject->findItems(QStringLiteral("T"), Qt::MatchStartsWith))
        item->setSelected(item->text(0) != QLatin1String("T1") && item->text(0) != QLatin1String("T2") &&
                          item->text(0) != QLatin1String("T3"));

    // The estimate takes the checked whole number; a bad sample runs nothing.
    m_escAt = -1;
    dialog.rdoEst->setChecked(true);
    EXPECT_TRUE(dialog.txtSample->isEnabled());
    dialog.txtSample->setText(QStringLiteral("101"));
    server->clearLog();
    responder.answer(mb::IDOK);
    dialog.btnOkClick();
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(responder.messages().last().text,
              QStringLiteral("割合は1以上、100以下の整数を入力して下さい。"));

    // A failing statement ends the run: its error, no completion message.
    dialog.rdoDel->setChecked(true);
    server->onRegex(QStringLiteral("DELETE_TABLE_STATS.*'T5'"))
        .fails(942, QStringLiteral("ORA-00942: table or view does not exist"));
    const int before = int(responder.messages().size());
    responder.answer(mb::IDOK);
    dialog.btnOkClick();
    ASSERT_EQ(int(responder.messages().size()), before + 1);
    EXPECT_TRUE(responder.messages().last().text.contains(QLatin1String("ORA-00942")));
    EXPECT_EQ(selected(), (QStringList{"T5", "T6", "T7", "T8", "T9", "T10"}));
}

// Esc while an object's call runs stops the run as Esc between objects does:
// the broken object and the ones after it stay selected, and the run says how
// far it got instead of leaving the user with no word at all.
TEST_F(ObjToolsTest, AnalyzeStoppedByEscDuringACallSaysHowFarItGot) {
    for (const char* name : {"T1", "T2", "T3"})
        add(QString::fromLatin1(name), otTable);
    TfrmAnalyze dialog(cw);
    qzo::test::Rule& slow = server->onRegex(QStringLiteral("GATHER_TABLE_STATS.*'T2'")).hold();
    server->clearLog();
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    {
        qzo::test::EscWhenHeld esc(cw, slow);
        dialog.btnOkClick();
        esc.Stopped();
    }
    ASSERT_EQ(sent().size(), 2);
    EXPECT_TRUE(sent().at(1).contains(QLatin1String("'T2'")));
    EXPECT_EQ(selected(), (QStringList{"T2", "T3"}));
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages().last().text,
              QStringLiteral("処理を中断しました。\n3 件のオブジェクトのうち 1 件を処理しました。"));
    EXPECT_EQ(responder.messages().last().icon(), unsigned(mb::ICONWARNING));
}

// Statistics calls and ANALYZE commit: with work the user has not committed on
// the session the run asks first; No sends nothing and keeps the selection,
// Yes runs and leaves nothing open.
TEST_F(ObjToolsTest, AnalyzeWithOpenWorkAsksFirst) {
    add(QStringLiteral("T1"), otTable);
    add(QStringLiteral("T2"), otTable);
    TfrmAnalyze dialog(cw);
    dialog.rdoCheck->setChecked(true);
    cw->dbsMain()->StartTransaction();
    server->clearLog();
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDNO);
    dialog.btnOkClick();
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages().at(0).text,
              QStringLiteral("コミットされていない変更があります。構造チェックはCOMMITを実行するため、"
                             "その変更も確定されます。続行しますか？"));
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(selected(), (QStringList{"T1", "T2"}));
    EXPECT_TRUE(cw->dbsMain()->InTransaction());

    responder.answer(mb::IDYES).answer(mb::IDOK);
    dialog.btnOkClick();
    EXPECT_EQ(sent(), (QStringList{"ANALYZE TABLE APP.T1 VALIDATE STRUCTURE",
                                   "ANALYZE TABLE APP.T2 VALIDATE STRUCTURE"}));
    EXPECT_EQ(responder.messages().last().text, QStringLiteral("構造チェックを完了しました。"));
    EXPECT_FALSE(cw->dbsMain()->InTransaction());
}

TEST_F(ObjToolsTest, AnalyzeListsChainedRowsOfATable) {
    add(QStringLiteral("T1"), otTable);
    add(QStringLiteral("V1"), otView);
    server->on(QStringLiteral("SELECT * FROM CHAINED_ROWS"))
        .returns({{"OWNER_NAME", FieldType::Varchar2}, {"TABLE_NAME", FieldType::Varchar2}}, {{"APP", "T1"}});
    TfrmAnalyze dialog(cw);
    dialog.rdoChain->setChecked(true);
    server->clearLog();
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    dialog.btnOkClick();
    EXPECT_EQ(sent(), QStringList{"ANALYZE TABLE APP.T1 LIST CHAINED ROWS"});
    EXPECT_TRUE(selected().isEmpty()) << "the view is passed over and deselected";
    EXPECT_EQ(responder.messages().last().text, QStringLiteral("連鎖行チェックを完了しました。"));
    EXPECT_TRUE(server->lastStatement(QStringLiteral("CHAINED_ROWS")));
}

TEST_F(ObjToolsTest, GrepDialogReturnsItsValuesOnlyWhenConfirmed) {
    struct Case {
        bool caseOn;
        const char* back;
    };
    for (const Case& c : {Case{false, "EMP_ID"}, Case{true, "emp_id"}}) {
        QString word = QStringLiteral("x");
        int mode = 1;
        bool charCase = !c.caseOn;
        qzo::test::ScriptedResponder responder;
        responder.answerDialog([&](QDialog* d) {
            d->findChild<qzo::controls::TqzStrEdit*>(QStringLiteral("txtGrepWord"))
                ->setText(QStringLiteral("emp_id"));
            d->findChild<QCheckBox*>(QStringLiteral("chkCharCase"))->setChecked(c.caseOn);
            d->findChild<QButtonGroup*>(QStringLiteral("rdoObject"))->button(3)->setChecked(true);
            return int(QDialog::Accepted);
        });
        EXPECT_TRUE(ShowGrepDialog(word, mode, charCase));
        EXPECT_EQ(word, QString::fromLatin1(c.back));
        EXPECT_EQ(mode, 3);
        EXPECT_EQ(charCase, c.caseOn);
    }
    QString word = QStringLiteral("keep");
    int mode = 2;
    bool charCase = true;
    qzo::test::ScriptedResponder responder;
    responder.answerDialog(QDialog::Rejected);
    EXPECT_FALSE(ShowGrepDialog(word, mode, charCase));
    EXPECT_EQ(word, QStringLiteral("keep"));
    EXPECT_EQ(mode, 2);
    EXPECT_TRUE(charCase);
}

namespace {

QString BoundText(const qzo::test::Call& c, const char* name) {
    for (const auto& b : c.binds)
        if (b.name == QLatin1String(name) && !b.values.empty())
            return b.values.front().toString();
    return {};
}

// The grantee's counts for one object: held and grantable per privilege.
void Counts(qzo::test::ScriptedServer& server, const QString& table, std::vector<int> held,
            std::vector<int> grantable) {
    std::vector<qzo::db::ColumnInfo> columns;
    qzo::test::Row row;
    for (int i = 0; i < 20; ++i) {
        columns.push_back({QStringLiteral("C%1").arg(i), FieldType::Number});
        row.push_back(i < 10 ? held.at(size_t(i)) : grantable.at(size_t(i - 10)));
    }
    server.onFragment(QStringLiteral("SUM(DECODE(PRIVILEGE"))
        .when([table](const qzo::test::Call& c) { return BoundText(c, "TABNAME") == table; })
        .returns(columns, {row});
}

}  // namespace

TEST_F(ObjToolsTest, GrantStoppedByEscSaysWhatWasDoneInsteadOfSuccess) {
    server->on(QStringLiteral("SELECT USERNAME FROM ALL_USERS ORDER BY 1"))
        .returns({{"USERNAME", FieldType::Varchar2}}, {{"HR"}});
    const std::vector<int> none(10, 0);
    for (const char* table : {"EMP", "DEPT", "BONUS"})
        Counts(*server, QString::fromLatin1(table), none, none);
    for (const char* table : {"EMP", "DEPT", "BONUS"})
        add(QString::fromLatin1(table), otTable);
    TfrmGrant* w = TfrmGrant::Open(cw);
    ASSERT_TRUE(w);
    w->lstUser->topLevelItem(0)->setSelected(true);
    w->show();
    const QRect r = w->chkGrant->visualItemRect(w->chkGrant->item(7));
    QTest::mouseClick(w->chkGrant->viewport(), Qt::LeftButton, {},
                      QPoint(r.left() + w->chkGrant->CheckWidth() / 2, r.center().y()));
    ASSERT_EQ(w->chkGrant->StateL(7), Qt::Checked);
    server->clearLog();
    m_polls = 0;
    m_escAt = 3;  // Esc seen before the third object
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES).answer(mb::IDOK);
    w->Compile();
    EXPECT_EQ(sent(), (QStringList{"GRANT SELECT ON APP.EMP TO HR", "GRANT SELECT ON APP.DEPT TO HR"}));
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_EQ(responder.messages().last().text,
              QStringLiteral("処理を中断しました。\n3 件のオブジェクトのうち 2 件の権限を変更しました。"));
    EXPECT_EQ(responder.messages().last().icon(), unsigned(mb::ICONWARNING));
}

// Closing a changed privilege window that is not the active one brings it to
// the front to ask; that activation must not reload the window and drop the
// ticks the user answers Yes to apply.
TEST_F(ObjToolsTest, ClosingAChangedGrantWindowAppliesWhatItAsksAbout) {
    server->on(QStringLiteral("SELECT USERNAME FROM ALL_USERS ORDER BY 1"))
        .returns({{"USERNAME", FieldType::Varchar2}}, {{"HR"}});
    const std::vector<int> none(10, 0);
    Counts(*server, QStringLiteral("EMP"), none, none);
    add(QStringLiteral("EMP"), otTable);
    TfrmGrant* w = TfrmGrant::Open(cw);
    ASSERT_TRUE(w);
    QMdiSubWindow* grantChild = host->area.activeSubWindow();
    ASSERT_TRUE(grantChild);
    ASSERT_EQ(grantChild->widget(), w);
    // Each activation runs the window's own step, as the main window has it.
    const QMetaObject::Connection activation =
        QObject::connect(&host->area, &QMdiArea::subWindowActivated, [](QMdiSubWindow* child) {
            if (auto* form = child ? qobject_cast<TqzForm*>(child->widget()) : nullptr)
                form->Activate();
        });
    const auto disconnect = qScopeGuard([&] { QObject::disconnect(activation); });
    w->lstUser->topLevelItem(0)->setSelected(true);
    host->area.show();
    const QRect r = w->chkGrant->visualItemRect(w->chkGrant->item(7));
    QTest::mouseClick(w->chkGrant->viewport(), Qt::LeftButton, {},
                      QPoint(r.left() + w->chkGrant->CheckWidth() / 2, r.center().y()));
    ASSERT_EQ(w->chkGrant->StateL(7), Qt::Checked);
    // The user goes to the connection window, then closes the privilege window
    // from outside (its tab, the program's exit).
    for (QMdiSubWindow* child : host->area.subWindowList())
        if (child != grantChild)
            host->area.setActiveSubWindow(child);
    ASSERT_NE(host->area.activeSubWindow(), grantChild);
    ASSERT_EQ(w->chkGrant->StateL(7), Qt::Checked) << "leaving the window keeps its ticks";
    server->clearLog();
    QPointer<TfrmGrant> alive = w;
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES).answer(mb::IDYES).answer(mb::IDOK);
    grantChild->close();
    ASSERT_EQ(responder.messages().size(), 3);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("情報が変更されています。コンパイルしますか？"));
    EXPECT_EQ(sent(), QStringList{"GRANT SELECT ON APP.EMP TO HR"});
    EXPECT_EQ(responder.messages().last().text, QStringLiteral("権限を付与しました。"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(alive);
}

TEST_F(ObjToolsTest, GrantToPublicNamesTheKeyword) {
    server->on(QStringLiteral("SELECT USERNAME FROM ALL_USERS ORDER BY 1"))
        .returns({{"USERNAME", FieldType::Varchar2}}, {{"HR"}});
    server->onFragment(QStringLiteral("FROM ALL_SYNONYMS S, ALL_OBJECTS O"))
        .returns({{"TABLE_OWNER", FieldType::Varchar2},
                  {"TABLE_NAME", FieldType::Varchar2},
                  {"OBJECT_TYPE", FieldType::Varchar2}},
                 {{"APP", "EMP", "TABLE"}});
    server->onFragment(QStringLiteral("SELECT GRANTEE, PRIVILEGE, GRANTABLE FROM ALL_TAB_PRIVS"))
        .returns({{"GRANTEE", FieldType::Varchar2},
                  {"PRIVILEGE", FieldType::Varchar2},
                  {"GRANTABLE", FieldType::Varchar2}},
                 {{"PUBLIC", "SELECT", "NO"}});
    const std::vector<int> none(10, 0);
    Counts(*server, QStringLiteral("EMP"), none, none);
    add(QStringLiteral("EMP"), otTable);
    add(QStringLiteral("EMPS"), otSynonym, QStringLiteral("PUBLIC"));
    TfrmGrant* w = TfrmGrant::Open(cw);
    ASSERT_TRUE(w);
    QTreeWidgetItem* publicItem = nullptr;
    for (int i = 0; i < w->lstUser->topLevelItemCount(); ++i)
        if (w->lstUser->topLevelItem(i)->text(0) == QLatin1String("PUBLIC"))
            publicItem = w->lstUser->topLevelItem(i);
    ASSERT_TRUE(publicItem) << "the grantee list offers PUBLIC";
    publicItem->setSelected(true);
    w->show();
    const QRect r = w->chkGrant->visualItemRect(w->chkGrant->item(7));
    QTest::mouseClick(w->chkGrant->viewport(), Qt::LeftButton, {},
                      QPoint(r.left() + w->chkGrant->CheckWidth() / 2, r.center().y()));
    ASSERT_EQ(w->chkGrant->StateL(7), Qt::Checked);
    server->clearLog();
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES).answer(mb::IDOK);
    w->Compile();
    // A public synonym is named alone: PUBLIC is no schema.
    EXPECT_EQ(sent(), (QStringList{"GRANT SELECT ON APP.EMP TO PUBLIC", "GRANT SELECT ON EMPS TO PUBLIC"}));
    EXPECT_EQ(responder.messages().last().text, QStringLiteral("権限を付与しました。"));

    // The synonym's grant is the table's: listed once, revoked from the keyword.
    ASSERT_EQ(w->lstGrant->topLevelItemCount(), 1);
    w->lstGrant->topLevelItem(0)->setSelected(true);
    server->clearLog();
    responder.answerDialog(int(mb::IDYES)).answer(mb::IDOK);
    w->popRevokeClick();
    EXPECT_EQ(sent(), QStringList{"REVOKE SELECT ON APP.EMP FROM PUBLIC"});
    EXPECT_EQ(responder.messages().last().text, QStringLiteral("権限を取り消しました。"));
}

TEST_F(ObjToolsTest, GrantStatesGrantsPerTypeAndRevokesWholeNames) {
    server->on(QStringLiteral("SELECT USERNAME FROM ALL_USERS ORDER BY 1"))
        .returns({{"USERNAME", FieldType::Varchar2}}, {{"HR"}, {"SCOTT"}});
    server->onFragment(QStringLiteral("SELECT GRANTEE, PRIVILEGE, GRANTABLE FROM ALL_TAB_PRIVS"))
        .when([](const qzo::test::Call& c) { return BoundText(c, "NAME") == QLatin1String("EMP"); })
        .returns({{"GRANTEE", FieldType::Varchar2},
                  {"PRIVILEGE", FieldType::Varchar2},
                  {"GRANTABLE", FieldType::Varchar2}},
                 {{"HR", "SELECT", "YES"}, {"HR", "INHERIT PRIVILEGES", "NO"}});
    const std::vector<int> none(10, 0);
    std::vector<int> select = none;
    select[7] = 1;
    Counts(*server, QStringLiteral("EMP"), select, select);
    Counts(*server, QStringLiteral("P"), none, none);
    add(QStringLiteral("EMP"), otTable);
    add(QStringLiteral("P"), otProcedure);
    TfrmGrant* w = TfrmGrant::Open(cw);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("権限付与 - SCOTT @ ORCL"));
    QStringList enabled;
    for (int k = 0; k < w->chkGrant->count(); ++k)
        if (w->chkGrant->ItemEnabledL(k))
            enabled << w->chkGrant->item(k)->text().section(QLatin1Char('('), 0, 0);
    EXPECT_EQ(enabled, (QStringList{"ALTER", "DELETE", "EXECUTE", "INDEX", "INSERT", "REFERENCES", "SELECT",
                                    "UPDATE"}));
    EXPECT_EQ(w->lstGrant->topLevelItemCount(), 2);
    EXPECT_FALSE(w->actExec->isEnabled()) << "no grantee yet";

    // HR holds SELECT with grant option on one of the two objects: grayed.
    for (int i = 0; i < w->lstUser->topLevelItemCount(); ++i)
        if (w->lstUser->topLevelItem(i)->text(0) == QLatin1String("HR"))
            w->lstUser->topLevelItem(i)->setSelected(true);
    EXPECT_EQ(w->chkGrant->StateL(7), Qt::PartiallyChecked);
    EXPECT_EQ(w->chkGrant->StateL(2), Qt::Unchecked);
    EXPECT_TRUE(w->actExec->isEnabled());

    // Real clicks: from unchecked one click grants, the grayed mark comes back
    // only where it was loaded, and a box clicked back to its loaded state issues nothing.
    w->show();
    const auto click = [w](int k, int column) {
        const QRect r = w->chkGrant->visualItemRect(w->chkGrant->item(k));
        QTest::mouseClick(
            w->chkGrant->viewport(), Qt::LeftButton, {},
            QPoint(r.left() + column * w->chkGrant->CheckWidth() + w->chkGrant->CheckWidth() / 2,
                   r.center().y()));
    };
    QList<Qt::CheckState> cycle;
    for (int i = 0; i < 3; ++i) {
        click(2, 0);
        cycle << w->chkGrant->StateL(2);
    }
    EXPECT_EQ(cycle, (QList<Qt::CheckState>{Qt::Checked, Qt::Unchecked, Qt::Checked}));
    cycle.clear();
    for (int i = 0; i < 3; ++i) {
        click(7, 0);
        cycle << w->chkGrant->StateL(7);
    }
    EXPECT_EQ(cycle, (QList<Qt::CheckState>{Qt::Checked, Qt::Unchecked, Qt::PartiallyChecked}));
    EXPECT_EQ(w->chkGrant->StateR(7), Qt::Unchecked) << "un-ticking the privilege took the option";
    click(7, 1);  // the option's loaded grayed mark comes back the same way
    EXPECT_FALSE(w->chkGrant->IsChangedLines(7));

    // SELECT granted on both without grant option: EMP held it with the option,
    // so it is revoked there before the plain grant; EXECUTE lands on its own kind.
    click(7, 0);
    click(7, 1);
    click(7, 1);
    ASSERT_EQ(w->chkGrant->StateL(7), Qt::Checked);
    ASSERT_EQ(w->chkGrant->StateR(7), Qt::Unchecked);
    server->clearLog();
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES).answer(mb::IDOK);
    w->Compile();
    EXPECT_EQ(sent(), (QStringList{"REVOKE SELECT ON APP.EMP FROM HR", "GRANT SELECT ON APP.EMP TO HR",
                                   "GRANT EXECUTE ON APP.P TO HR"}));
    EXPECT_EQ(responder.messages().last().text, QStringLiteral("権限を付与しました。"));

    // Revoking what this user did not grant (ORA-01927) is passed over, and the
    // end says so instead of claiming success.
    server->onRegex(QStringLiteral("^REVOKE SELECT ON APP.EMP"))
        .fails(1927, QStringLiteral("ORA-01927: cannot REVOKE privileges you did not grant"));
    click(7, 0);
    click(7, 0);
    ASSERT_EQ(w->chkGrant->StateL(7), Qt::Unchecked);
    server->clearLog();
    responder.answer(mb::IDYES).answer(mb::IDOK);
    w->Compile();
    EXPECT_EQ(sent(), QStringList{"REVOKE SELECT ON APP.EMP FROM HR"});
    EXPECT_EQ(responder.messages().last().text,
              QStringLiteral("次の権限は、このユーザーが付与したものではないため取り消せませんでした。\n\n"
                             "REVOKE SELECT ON APP.EMP FROM HR"));
    EXPECT_EQ(responder.messages().last().icon(), unsigned(mb::ICONWARNING));

    // Another error stops at once, without reload and message.
    server->onRegex(QStringLiteral("^GRANT EXECUTE ON APP.P"))
        .fails(1031, QStringLiteral("ORA-01031: insufficient privileges"));
    click(7, 0);
    click(7, 0);
    click(2, 0);
    server->clearLog();
    const int boxes = int(responder.messages().size());
    responder.answer(mb::IDYES).answer(mb::IDOK);
    EXPECT_NO_THROW(w->Compile());
    EXPECT_EQ(sent(), (QStringList{"REVOKE SELECT ON APP.EMP FROM HR", "GRANT EXECUTE ON APP.P TO HR"}));
    ASSERT_EQ(int(responder.messages().size()), boxes + 2);
    // With many objects at once, the box names the statement the server refused.
    EXPECT_EQ(responder.messages().last().text,
              QStringLiteral("ORA-01031: insufficient privileges\r\n\r\nGRANT EXECUTE ON APP.P TO HR"));
    EXPECT_EQ(responder.messages().last().icon(), unsigned(mb::ICONERROR));

    // A long privilege is revoked by its whole name.
    for (int i = 0; i < w->lstGrant->topLevelItemCount(); ++i)
        w->lstGrant->topLevelItem(i)->setSelected(w->lstGrant->topLevelItem(i)->text(1) ==
                                                  QLatin1String("INHERIT PRIVILEGES"));
    server->clearLog();
    responder.answerDialog(int(mb::IDYES)).answer(mb::IDOK);
    w->popRevokeClick();
    EXPECT_EQ(sent(), QStringList{"REVOKE INHERIT PRIVILEGES ON APP.EMP FROM HR"});
    EXPECT_EQ(responder.messages().last().text, QStringLiteral("権限を取り消しました。"));

    // Nothing selected: every box unchecked and disabled, and nothing issued.
    cw->lstObject->clearSelection();
    w->FormActivate();
    for (int k = 0; k < w->chkGrant->count(); ++k) {
        EXPECT_EQ(w->chkGrant->StateL(k), Qt::Unchecked) << k;
        EXPECT_FALSE(w->chkGrant->ItemEnabledL(k)) << k;
    }
}

TEST_F(ObjToolsTest, RevokeFromTheGrantListNamesDirectoriesAndJavaSourcesByTheirKind) {
    server->on(QStringLiteral("SELECT USERNAME FROM ALL_USERS ORDER BY 1"))
        .returns({{"USERNAME", FieldType::Varchar2}}, {{"HR"}});
    const auto grantRow = [this](const char* name, const char* privilege) {
        server->onFragment(QStringLiteral("SELECT GRANTEE, PRIVILEGE, GRANTABLE FROM ALL_TAB_PRIVS"))
            .when([name](const qzo::test::Call& c) { return BoundText(c, "NAME") == QLatin1String(name); })
            .returns({{"GRANTEE", FieldType::Varchar2},
                      {"PRIVILEGE", FieldType::Varchar2},
                      {"GRANTABLE", FieldType::Varchar2}},
                     {{"HR", privilege, "NO"}});
    };
    grantRow("Hello", "EXECUTE");
    grantRow("DATA.DIR", "READ");
    add(QStringLiteral("Hello"), otJavaSource);
    add(QStringLiteral("DATA.DIR"), otDirectory, QStringLiteral("SYS"));
    TfrmGrant* w = TfrmGrant::Open(cw);
    ASSERT_TRUE(w);
    ASSERT_EQ(w->lstGrant->topLevelItemCount(), 2);
    w->lstGrant->selectAll();
    server->clearLog();
    qzo::test::ScriptedResponder responder;
    responder.answerDialog(int(mb::IDYES)).answer(mb::IDOK);
    w->popRevokeClick();
    QStringList revokes = sent();
    revokes.sort();
    EXPECT_EQ(revokes, (QStringList{"REVOKE EXECUTE ON JAVA SOURCE APP.\"Hello\" FROM HR",
                                    "REVOKE READ ON DIRECTORY \"DATA.DIR\" FROM HR"}));

    // A revoke the server refuses is named with its error.
    server->onRegex(QStringLiteral("^REVOKE READ"))
        .fails(1031, QStringLiteral("ORA-01031: insufficient privileges"));
    w->lstGrant->selectAll();
    responder.answerDialog(int(mb::IDYES)).answer(mb::IDOK);
    w->popRevokeClick();
    EXPECT_EQ(responder.messages().last().text,
              QStringLiteral(
                  "ORA-01031: insufficient privileges\r\n\r\nREVOKE READ ON DIRECTORY \"DATA.DIR\" FROM HR"));
}
