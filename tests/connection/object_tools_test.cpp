// The tool actions of a connected window on the scripted server: index
// monitoring and constraint switching with their batch loop, the hand-offs to
// export, loader, synonym, cross-reference and tool windows, the tree pop-up,
// the shortcut copy, trace file names, the workspace and the full-text search.

#include "app/server_release.h"
#include "connection_fixture.h"
#include "support/esc_when_held.h"

#include "app/catalog.h"
#include "app/object_types.h"
#include "app/services.h"
#include "app/workspace.h"
#include "connection/object_navigator.h"
#include "connection/object_tools.h"
#include "connection/object_tools_sql.h"
#include "controls/input_controls.h"
#include "controls/list_view.h"
#include "controls/tree_view.h"
#include "db/query.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QScopeGuard>
#include <QToolButton>
#include <QTreeWidgetItemIterator>

using namespace qzo::connection;

using namespace qzo::app;

using qzo::connection::TObjectNavigator;
using qzo::db::FieldType;
namespace mb = qzo::platform::mb;
using qzo::app::TOpenRequest;
using qzo::app::TWindowKind;

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QList<QString>& l, std::ostream* os) {
    *os << QStringList(l).join(" | ").toStdString();
}
QT_END_NAMESPACE

namespace {

// A check-box dialog answered: the boxes named ticked, their captions recorded.
std::function<int(QDialog*)> answerChecks(int result, QStringList* captions, const QStringList& ticked = {}) {
    return [=](QDialog* d) {
        for (QCheckBox* box : d->findChildren<QCheckBox*>()) {
            if (captions)
                *captions << box->text();
            box->setChecked(ticked.contains(box->text()));
        }
        return result;
    };
}

// A rule condition: the value bound to a name.
std::function<bool(const qzo::test::Call&)> bound(const char* name, const char* value) {
    return [=](const qzo::test::Call& c) {
        for (const auto& b : c.binds)
            if (b.name == QLatin1String(name))
                return !b.values.empty() && b.values[0] == qzo::db::Value(QString::fromLatin1(value));
        return false;
    };
}

}  // namespace

class ToolsTest : public ConnectionTest {
protected:
    void SetUp() override {
        ConnectionTest::SetUp();
        cw = open();
        ASSERT_NE(cw, nullptr);
        m_savedPoll = TObjectNavigator::EscapePoll();
        TObjectNavigator::EscapePoll() = [this] { return ++m_polls == m_escAt; };
        cw->lstObject->clear();
        cw->lstObject->setColumnCount(6);
        cw->lstObject->setHeaderLabels({"名前", "所有者", "タイプ", "制約タイプ", "テーブル名", "状態"});
    }
    void TearDown() override {
        TObjectNavigator::EscapePoll() = m_savedPoll;
        ConnectionTest::TearDown();
    }

    QTreeWidgetItem* add(const QString& name, int code, const QString& schema = QStringLiteral("SCOTT"),
                         const QString& table = QString(), bool selected = true) {
        auto* item = new QTreeWidgetItem(
            cw->lstObject, {name, schema, GetObjectTypeName(code), QStringLiteral("P"), table, "ENABLED"});
        item->setData(0, Qt::UserRole + 1, code);
        item->setSelected(selected);
        return item;
    }
    QStringList names(bool selectedOnly) const {
        QStringList out;
        for (int i = 0; i < cw->lstObject->topLevelItemCount(); ++i)
            if (!selectedOnly || cw->lstObject->topLevelItem(i)->isSelected())
                out << cw->lstObject->topLevelItem(i)->text(0);
        return out;
    }
    QStringList ran(const QString& head) const {
        QStringList out;
        for (const QString& s : server->statements())
            if (s.startsWith(head))
                out << s;
        return out;
    }
    void trigger(const char* action) {
        QAction* a = cw->Action(QString::fromLatin1(action));
        ASSERT_NE(a, nullptr) << action;
        a->setEnabled(true);
        a->trigger();
    }

    TfrmObject* cw = nullptr;
    int m_polls = 0;
    int m_escAt = -1;
    std::function<bool()> m_savedPoll;
};

// ---------------------------------------------------------------------------
// Index monitoring and constraints

TEST_F(ToolsTest, IndexMonitoring_StartsOnlyUnmonitoredIndexesOfTheLoginUser) {
    const QString state =
        QStringLiteral("SELECT MONITORING FROM USER_OBJECT_USAGE WHERE INDEX_NAME = :INDEXNAME");
    server->on(state).returns({{"MONITORING", FieldType::Varchar2}}, {{"NO"}});
    server->on(state)
        .when(bound("INDEXNAME", "I2"))
        .returns({{"MONITORING", FieldType::Varchar2}}, {{" yes "}});
    add("I1", otIndex);
    add("I2", otIndex);
    add("I3", otIndex, "HR");  // another owner's: passed over
    add("I4", otIndex);
    qzo::test::ScriptedResponder responder;
    QStringList checks;
    responder.answerDialog(answerChecks(mb::IDYES, &checks)).answer(mb::IDOK);
    server->clearLog();
    trigger("actIndexMonitoring");

    EXPECT_EQ(checks, QStringList{"エラーを無視する"});
    EXPECT_EQ(ran("ALTER"),
              (QStringList{"ALTER INDEX I1 MONITORING USAGE", "ALTER INDEX I4 MONITORING USAGE"}));
    EXPECT_EQ(names(true), QStringList());
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("インデックスの監視を開始しました。"));
}

TEST_F(ToolsTest, IndexMonitoring_StopsMonitoredOnesAndReadsTheOldViewBelow12_1) {
    cw->DBVer = 110204;
    server->on("SELECT MONITORING FROM V$OBJECT_USAGE WHERE INDEX_NAME = :INDEXNAME")
        .returns({{"MONITORING", FieldType::Varchar2}}, {{"YES"}});
    add("I1", otIndex);
    qzo::test::ScriptedResponder responder;
    QStringList checks;
    responder.answerDialog(answerChecks(mb::IDYES, &checks)).answer(mb::IDOK);
    server->clearLog();
    trigger("actIndexNoMonitoring");
    EXPECT_TRUE(checks.isEmpty());  // one entry: errors cannot be ignored
    EXPECT_EQ(ran("ALTER"), QStringList{"ALTER INDEX I1 NOMONITORING USAGE"});
}

TEST_F(ToolsTest, IndexMonitoring_AnotherOwnerFirstOnlyWarns) {
    add("I1", otIndex, "HR");
    add("I2", otIndex);
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    server->clearLog();
    trigger("actIndexMonitoring");
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(
        responder.messages()[0].text,
        QStringLiteral("接続中のスキーマ以外が所有するインデックスに\r\nこの操作を行うことはできません。"));
    EXPECT_EQ(responder.messages()[0].icon(), mb::ICONWARNING);
    EXPECT_TRUE(ran("SELECT MONITORING").isEmpty());
}

TEST_F(ToolsTest, Constraints_EnableNovalidateQuotesTheNameAndRereadsTheStatus) {
    server->onFragment("SELECT STATUS FROM ALL_CONSTRAINTS")
        .returns({{"STATUS", FieldType::Varchar2}}, {{"ENABLED"}});
    QTreeWidgetItem* c1 = add("PK_EMP", otConstraint, "SCOTT", "EMP");
    add("fk_dept", otConstraint, "SCOTT", "emp");
    c1->setText(5, "DISABLED");
    qzo::test::ScriptedResponder responder;
    QStringList checks;
    responder.answerDialog(answerChecks(mb::IDYES, &checks, {"NOVALIDATE オプション"})).answer(mb::IDOK);
    server->clearLog();
    trigger("actConstEnable");

    EXPECT_EQ(checks, (QStringList{"エラーを無視する", "NOVALIDATE オプション"}));
    EXPECT_EQ(ran("ALTER"),
              (QStringList{"ALTER TABLE SCOTT.EMP ENABLE NOVALIDATE CONSTRAINT PK_EMP",
                           "ALTER TABLE SCOTT.\"emp\" ENABLE NOVALIDATE CONSTRAINT \"fk_dept\""}));
    EXPECT_EQ(ran("SELECT STATUS").value(0),
              QStringLiteral("SELECT STATUS FROM ALL_CONSTRAINTS WHERE OWNER = 'SCOTT' "
                             "AND TABLE_NAME = 'EMP' AND CONSTRAINT_NAME = 'PK_EMP'"));
    EXPECT_EQ(c1->text(5), QStringLiteral("ENABLED"));
    EXPECT_EQ(responder.messages().value(0).text, QStringLiteral("制約を有効にしました。"));
}

TEST_F(ToolsTest, Constraints_DisableCascadeEndsTheStatement) {
    EXPECT_EQ(qzo::connection::ConstraintStatement("SCOTT", "EMP", "PK_EMP", false, true),
              QStringLiteral("ALTER TABLE SCOTT.EMP DISABLE CONSTRAINT PK_EMP CASCADE"));
    EXPECT_EQ(qzo::connection::ConstraintStatement("SCOTT", "EMP", "PK_EMP", false, false),
              QStringLiteral("ALTER TABLE SCOTT.EMP DISABLE CONSTRAINT PK_EMP"));
    const auto old = qzo::connection::ConstraintStatusQuery(110200, "SCOTT", "EMP", "PK");
    EXPECT_EQ(old.binds, (QStringList{"SCOTT", "EMP", "PK"}));
    EXPECT_TRUE(old.sql.endsWith(":CNAME"));
}

TEST_F(ToolsTest, Batch_ErrorOnTheSecondIsPassedOverAndOnTheLastIsShown) {
    server->onFragment("SELECT STATUS FROM ALL_CONSTRAINTS")
        .returns({{"STATUS", FieldType::Varchar2}}, {{"DISABLED"}});
    server->onRegex("CONSTRAINT C[23]$")
        .fails(2443, "ORA-02443: Cannot drop constraint - nonexistent constraint");
    add("C1", otConstraint, "SCOTT", "EMP");
    add("C2", otConstraint, "SCOTT", "EMP");
    add("C3", otConstraint, "SCOTT", "EMP");
    qzo::test::ScriptedResponder responder;
    responder.answerDialog(answerChecks(mb::IDYES, nullptr, {"エラーを無視する"})).answer(mb::IDOK);
    server->clearLog();
    trigger("actConstDisable");
    EXPECT_EQ(ran("ALTER").size(), 3);
    ASSERT_EQ(responder.messages().size(), 1);  // the error, no completion
    EXPECT_TRUE(responder.messages()[0].text.contains("ORA-02443"));
    EXPECT_EQ(names(true), QStringList{"C3"});
}

// A passed-over error leaves no trace in the list (the entry is deselected like
// the others): the closing box names it instead of reporting plain success.
TEST_F(ToolsTest, Batch_PassedOverErrorIsNamedAtTheEnd) {
    server->onFragment("SELECT STATUS FROM ALL_CONSTRAINTS")
        .returns({{"STATUS", FieldType::Varchar2}}, {{"ENABLED"}});
    server->onRegex("CONSTRAINT C1$")
        .fails(2298, "ORA-02298: cannot validate (SCOTT.C1) - parent keys not found");
    add("C1", otConstraint, "SCOTT", "EMP");
    add("C2", otConstraint, "SCOTT", "EMP");
    qzo::test::ScriptedResponder responder;
    responder.answerDialog(answerChecks(mb::IDYES, nullptr, {"エラーを無視する"})).answer(mb::IDOK);
    server->clearLog();
    trigger("actConstEnable");
    EXPECT_EQ(ran("ALTER").size(), 2);
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text,
              QStringLiteral("制約を有効にしました。\r\n\r\n"
                             "次のオブジェクトはエラーのため処理できませんでした。\r\n"
                             "SCOTT.C1: ORA-02298: cannot validate (SCOTT.C1) - "
                             "parent keys not found"));
    EXPECT_EQ(responder.messages()[0].icon(), unsigned(mb::ICONWARNING));
    EXPECT_TRUE(names(true).isEmpty());
}

TEST_F(ToolsTest, Batch_AStatementStoppedByEscEndsTheRunWithIgnoreErrorsTicked) {
    qzo::test::Rule& slow = server->onRegex("CONSTRAINT C1$").hold();
    add("C1", otConstraint, "SCOTT", "EMP");
    add("C2", otConstraint, "SCOTT", "EMP");
    qzo::test::ScriptedResponder responder;  // no error box: the status bar says the run stopped
    responder.answerDialog(answerChecks(mb::IDYES, nullptr, {"エラーを無視する"}));
    server->clearLog();
    const qzo::test::EscWhenHeld esc(cw, slow);
    trigger("actConstDisable");
    EXPECT_TRUE(esc.pressed());
    EXPECT_EQ(ran("ALTER"), QStringList{"ALTER TABLE SCOTT.EMP DISABLE CONSTRAINT C1"});
    EXPECT_EQ(names(true), (QStringList{"C1", "C2"}));
    EXPECT_EQ(responder.messages().size(), 0);
    EXPECT_EQ(host->status, QStringLiteral("処理を中断しました。"));
}

// Esc between entries ends the run after the current one and is told as a
// stop with how far it came, never as the completion.
TEST_F(ToolsTest, Batch_EscEndsAfterTheCurrentEntryAndTellsTheStop) {
    server->onFragment("SELECT STATUS FROM ALL_CONSTRAINTS").returns({{"STATUS", FieldType::Varchar2}}, {});
    add("C1", otConstraint, "SCOTT", "EMP");
    add("C2", otConstraint, "SCOTT", "EMP");
    add("C3", otConstraint, "SCOTT", "EMP");
    m_escAt = 2;
    qzo::test::ScriptedResponder responder;
    responder.answerDialog(answerChecks(mb::IDYES, nullptr)).answer(mb::IDOK);
    server->clearLog();
    trigger("actConstDisable");
    EXPECT_EQ(ran("ALTER"), QStringList{"ALTER TABLE SCOTT.EMP DISABLE CONSTRAINT C1"});
    EXPECT_EQ(cw->lstObject->topLevelItem(0)->text(5), QString());  // no status row
    EXPECT_EQ(names(true), (QStringList{"C2", "C3"}));
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text,
              QStringLiteral("処理を中断しました。3個中 1個のオブジェクトを処理しました。"));
    EXPECT_EQ(responder.messages()[0].icon(), unsigned(mb::ICONINFORMATION));
}

// Selected rows apart from each other, one of another kind among them: the
// statements follow the list order, every selected row leaves the selection
// and the rows between stay as they were.
TEST_F(ToolsTest, Batch_ScatteredSelectionRunsInListOrderAndLeavesTheOthersAlone) {
    server->onFragment("SELECT STATUS FROM ALL_CONSTRAINTS")
        .returns({{"STATUS", FieldType::Varchar2}}, {{"DISABLED"}});
    for (const char* name : {"C0", "C1", "C2", "C3", "C4", "C5", "C6"})
        add(name, otConstraint, "SCOTT", "EMP", QByteArray(name) != "C1" && QByteArray(name) != "C4");
    cw->lstObject->topLevelItem(3)->setData(0, Qt::UserRole + 1, int(otIndex));
    qzo::test::ScriptedResponder responder;
    responder.answerDialog(answerChecks(mb::IDYES, nullptr)).answer(mb::IDOK);
    server->clearLog();
    trigger("actConstDisable");
    EXPECT_EQ(ran("ALTER"), (QStringList{"ALTER TABLE SCOTT.EMP DISABLE CONSTRAINT C0",
                                         "ALTER TABLE SCOTT.EMP DISABLE CONSTRAINT C2",
                                         "ALTER TABLE SCOTT.EMP DISABLE CONSTRAINT C5",
                                         "ALTER TABLE SCOTT.EMP DISABLE CONSTRAINT C6"}));
    EXPECT_EQ(names(true), QStringList());
    QStringList statuses;
    for (int row = 0; row < cw->lstObject->topLevelItemCount(); ++row)
        statuses << cw->lstObject->topLevelItem(row)->text(5);
    EXPECT_EQ(statuses,
              (QStringList{"DISABLED", "ENABLED", "DISABLED", "ENABLED", "ENABLED", "DISABLED", "DISABLED"}));
}

// ---------------------------------------------------------------------------
// Hand-offs

class HandOffTest : public ToolsTest {
protected:
    void SetUp() override {
        ToolsTest::SetUp();
        catalog.emplace();
    }
    void TearDown() override {
        catalog.reset();
        ToolsTest::TearDown();
    }
    void toolKind(const QString& name) {
        TWindowKind kind;
        kind.name = name;
        kind.open = [this, name](TqzDBForm* form, const TOpenRequest&) -> QWidget* {
            EXPECT_EQ(form, cw);
            opened << name;
            return nullptr;
        };
        qzo::app::catalog().AddWindowKind(std::move(kind));
    }
    std::optional<qzo::app::CatalogSnapshot> catalog;
    QStringList opened;
};

TEST_F(HandOffTest, ExportAndLoaderTakeOwnerDotNameLines) {
    QStringList calls;
    qzo::app::catalog().Provide<qzo::app::SvcShowExport>(
        [&](TqzDBForm*, bool dp, int mode, const QString& items) {
            calls << QString("%1 %2 %3").arg(dp).arg(mode).arg(items);
        });
    qzo::app::catalog().Provide<qzo::app::SvcShowLoader>(
        [&](TqzDBForm*, const QString& items) { calls << "load " + items; });
    add("EMP", otTable);
    add("V_EMP ", otView, " HR");
    add("DEPT", otTable, "SCOTT", QString(), false);
    trigger("actExport");
    trigger("actExportdp");
    trigger("actLoad");
    const QString lines = QStringLiteral("SCOTT.EMP\r\nHR.V_EMP\r\n");
    EXPECT_EQ(calls, (QStringList{"0 2 " + lines, "1 2 " + lines, "load " + lines}));
}

// Every walk over the selection of a hand-off visits the selected rows of a
// scattered selection once each, in list order.
TEST_F(HandOffTest, ScatteredSelectionIsHandedOverInListOrder) {
    QStringList exported, synonyms;
    qzo::app::catalog().Provide<qzo::app::SvcShowExport>(
        [&](TqzDBForm*, bool, int, const QString& items) { exported << items; });
    qzo::app::catalog().Provide<qzo::app::SvcNewSynonymFor>(
        [&](TqzDBForm*, const QString&, const QString&, const QString& name, const QString&) -> QWidget* {
            synonyms << name;
            return nullptr;
        });
    const QStringList all{"T0", "T1", "T2", "T3", "T4", "T5"};
    const auto select = [&] {
        cw->lstObject->clearSelection();
        for (int row : {0, 2, 3, 5})
            cw->lstObject->topLevelItem(row)->setSelected(true);
    };
    for (const QString& name : all)
        add(name, otTable);
    select();
    trigger("actExport");
    EXPECT_EQ(exported, QStringList{"SCOTT.T0\r\nSCOTT.T2\r\nSCOTT.T3\r\nSCOTT.T5\r\n"});
    EXPECT_EQ(names(true), (QStringList{"T0", "T2", "T3", "T5"}));  // exporting keeps the selection

    G_WorkSpace.clear();
    const auto clearWorkSpace = qScopeGuard([] { G_WorkSpace.clear(); });
    trigger("actAddWorkSpace");
    QStringList added;
    for (const TqzWorkSpace& entry : G_WorkSpace)
        added << entry.Title;
    EXPECT_EQ(added, (QStringList{"T0 (SCOTT)", "T2 (SCOTT)", "T3 (SCOTT)", "T5 (SCOTT)"}));

    trigger("actSynonym");
    EXPECT_EQ(synonyms, (QStringList{"T0", "T2", "T3", "T5"}));
    EXPECT_EQ(names(true), QStringList());
    EXPECT_EQ(names(false), all);
}

TEST_F(HandOffTest, AWindowNotBuiltYetIsNamed) {
    qzo::app::catalog().Withdraw<qzo::app::SvcShowExport>();
    add("EMP", otTable);
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    trigger("actExport");
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_TRUE(responder.messages()[0].text.contains("TfrmExp"))
        << responder.messages()[0].text.toStdString();
}

TEST_F(HandOffTest, Synonym_OpensOneEditorPerTargetKind) {
    QStringList calls;
    qzo::app::catalog().Provide<qzo::app::SvcNewSynonymFor>([&](TqzDBForm*, const QString& schema,
                                                                const QString& ts, const QString& tn,
                                                                const QString& type) -> QWidget* {
        calls << QStringList{schema, ts, tn, type}.join(',');
        return nullptr;
    });
    add("PKG", otPackageBody);
    add("TRG", otTrigger);
    add("EMP", otTable, "HR");
    trigger("actSynonym");
    EXPECT_EQ(calls, QStringList{"SCOTT,HR,EMP,TABLE"});
    EXPECT_EQ(names(true), QStringList());
}

TEST_F(HandOffTest, Cross_OpensPartitionsAsTablesSkipsIndexesAndGoesOnAfterAnOpenEditor) {
    QList<TOpenRequest> requests;
    TWindowKind table;
    table.name = QStringLiteral("TfrmTable");
    table.objectTypes = {otTable, otTablePartition};
    table.open = [&](TqzDBForm*, const TOpenRequest& r) -> QWidget* {
        requests << r;
        if (r.objectName == QLatin1String("OPEN"))
            qzo::platform::Abort();  // brought to the front
        return nullptr;
    };
    qzo::app::catalog().AddWindowKind(std::move(table));
    add("OPEN", otTable);
    add("IDX", otIndex);
    add("SALES.P2024", otTablePartition);
    qzo::test::ScriptedResponder responder;  // nothing may be shown
    trigger("actCross");
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[1].objectType, otTable);
    EXPECT_EQ(requests[1].objectName, QStringLiteral("SALES"));
    EXPECT_EQ(requests[1].openMode, omCross);
    EXPECT_EQ(names(true), QStringList());
}

TEST_F(HandOffTest, SelectionTools_MatrixNeedsASelectionAnalyzeDoesNot) {
    for (const char* n : {"TfrmMatrix", "TfrmAnalyze", "TfrmGrant", "TfrmComment"})
        toolKind(QString::fromLatin1(n));
    trigger("actMatrix");
    trigger("actAnalyze");
    EXPECT_EQ(opened, QStringList{"TfrmAnalyze"});
    add("EMP", otTable);
    trigger("actGrant");
    trigger("actComment");
    EXPECT_EQ(opened, (QStringList{"TfrmAnalyze", "TfrmGrant", "TfrmComment"}));
    EXPECT_EQ(names(true), QStringList{"EMP"});  // the windows read the selection themselves
}

TEST_F(HandOffTest, TreePopup_ExportsTheDatabaseOrTheUserAndLogsOnAsTheUser) {
    QStringList calls;
    qzo::app::catalog().Provide<qzo::app::SvcShowExport>(
        [&](TqzDBForm*, bool dp, int mode, const QString& items) {
            calls << QString("%1 %2 %3").arg(dp).arg(mode).arg(items);
        });
    QList<TLogonRequest> logons;
    qzo::app::catalog().Provide<qzo::app::SvcLogon>([&](const TLogonRequest& r) { logons << r; });
    QTreeWidgetItem* root = cw->lstTree->topLevelItem(0);
    ASSERT_NE(root, nullptr);
    ASSERT_GT(root->childCount(), 0);
    QTreeWidgetItem* user = root->child(0);

    cw->FRSelected = nullptr;
    trigger("actDBExport");
    EXPECT_TRUE(calls.isEmpty());
    cw->FRSelected = root;
    trigger("actDBExport");
    cw->FRSelected = user;
    trigger("actDBExportdp");
    trigger("actLogon");
    EXPECT_EQ(calls, (QStringList{"0 0 ", "1 1 " + user->text(0)}));
    ASSERT_EQ(logons.size(), 1);
    EXPECT_EQ(logons[0].UserID, user->text(0));
    EXPECT_EQ(logons[0].DBName, QStringLiteral("ORCL"));
    EXPECT_TRUE(logons[0].Password.isEmpty());
    EXPECT_FALSE(logons[0].AutoPass);

    toolKind(QStringLiteral("TfrmSession"));
    trigger("actSession");
    EXPECT_EQ(opened, QStringList{"TfrmSession"});
}

TEST_F(HandOffTest, ShortCut_CopiesTheMainWindowsKeysByTheTable) {
    auto* del = new QAction(&host->main);
    del->setObjectName("actEditDelete");
    del->setShortcut(QKeySequence("Ctrl+Del"));
    auto* grep = new QAction(&host->main);
    grep->setObjectName("actGrep");
    grep->setShortcut(QKeySequence("Ctrl+Shift+G"));
    cw->SetShortCut();
    EXPECT_EQ(cw->Action("actDelete")->shortcut(), QKeySequence("Ctrl+Del"));
    EXPECT_EQ(cw->Action("actGrep")->shortcut(), QKeySequence("Ctrl+Shift+G"));
    EXPECT_EQ(qzo::connection::ShortCutTable().size(), 22);
}

// ---------------------------------------------------------------------------
// Trace file names

TEST(TraceFileName, ProcessIdsByRelease) {
    using qzo::connection::TraceProcessFileName;
    const struct {
        int dbVer;
        const char* spid;
        const char* expected;
    } cases[] = {
        {qzo::app::release::kOracle19, "4567", "ORCL_ora_4567"},
        {qzo::app::release::kOracle8, "1A2B", "ora06699"},
        {qzo::app::release::kOracle8, "12345", "ora09029"},
        {qzo::app::release::kOracle8, "xyz", "ora00000"},
        {qzo::app::release::kOracle8_1, "4567", "ora04567"},
        {qzo::app::release::kOracle8_1, "1A2B", "ora00000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TraceProcessFileName(c.dbVer, "ORCL", c.spid), QString::fromLatin1(c.expected)) << c.spid;
    EXPECT_EQ(qzo::connection::TraceFolderFor({"DEV=/x/", "orcl=/trace/"}, "ORCL"),
              QStringLiteral("/trace/"));
}

TEST_F(ToolsTest, GetTraceFileName_JoinsTheFolderAndIsEmptyForAGoneSession) {
    const QStringList savedPath = G_TrcOption.Path;
    G_TrcOption.Path = {"ORCL=/trace/"};
    server->on(qzo::connection::kSqlTraceDBName).returns({{"VALUE", FieldType::Varchar2}}, {{"ORCL"}});
    server->on(qzo::connection::kSqlTraceProcess).returns({{"SPID", FieldType::Varchar2}}, {});
    server->on(qzo::connection::kSqlTraceProcess)
        .when(bound("SID", "12"))
        .returns({{"SPID", FieldType::Varchar2}}, {{"4567 "}});
    EXPECT_EQ(cw->GetTraceFileName(12, 34), QStringLiteral("/trace/ORCL_ora_4567.trc"));
    EXPECT_EQ(server->lastStatement("V$PROCESS")->bind("SERIAL"), qzo::db::Value("34"));
    EXPECT_EQ(cw->GetTraceFileName(99, 1), QString());
    G_TrcOption.Path = savedPath;
}

TEST_F(ToolsTest, ShowFragment_EnabledOnTheIndexNodeOnly) {
    QAction* show = cw->Action("actShowFragment");
    auto* tree = cw->lstTree;
    const auto node = [](QTreeWidgetItem* parent, const QString& text, int image) {
        auto* n = new QTreeWidgetItem(parent, {text});
        n->setData(0, Qt::UserRole + 1, image);
        return n;
    };
    QTreeWidgetItem* root = tree->topLevelItem(0);
    ASSERT_NE(root, nullptr);
    QTreeWidgetItem* user = node(root, "SCOTT", 3);
    QTreeWidgetItem* tables = node(user, "TABLE", otTable);
    QTreeWidgetItem* indexes = node(user, "INDEX", otIndex);
    tree->setCurrentItem(tables);
    EXPECT_FALSE(show->isEnabled());
    tree->setCurrentItem(indexes);
    EXPECT_TRUE(show->isEnabled());
    // types above users: a user under the INDEX type
    QTreeWidgetItem* indexType = node(root, "INDEX", otIndex);
    QTreeWidgetItem* owner = node(indexType, "SCOTT", 3);
    tree->setCurrentItem(owner);
    EXPECT_FALSE(show->isEnabled());
    cw->btnTree2->setChecked(true);
    EXPECT_TRUE(show->isEnabled());
}

// ---------------------------------------------------------------------------
// Workspace and search

TEST_F(ToolsTest, AddWorkSpace_AddsEachObjectOncePerConnection) {
    G_WorkSpace.clear();
    SaveWorkSpace();
    add("EMP", otTable);
    trigger("actAddWorkSpace");
    trigger("actAddWorkSpace");
    ASSERT_EQ(G_WorkSpace.size(), 1);
    EXPECT_EQ(G_WorkSpace[0].Title, QStringLiteral("EMP (SCOTT)"));
    EXPECT_EQ(G_WorkSpace[0].Connect, QStringLiteral("SCOTT @ ORCL"));
    EXPECT_EQ(names(true), QStringList{"EMP"});

    TfrmObject* other = open(QStringLiteral("SCOTT"), QStringLiteral("DEV"));
    ASSERT_NE(other, nullptr);
    auto* item = new QTreeWidgetItem(other->lstObject, {"EMP", "SCOTT", "TABLE"});
    item->setData(0, Qt::UserRole + 1, int(otTable));
    item->setSelected(true);
    other->Action("actAddWorkSpace")->setEnabled(true);
    other->Action("actAddWorkSpace")->trigger();
    ASSERT_EQ(G_WorkSpace.size(), 2);
    EXPECT_EQ(G_WorkSpace[1].Connect, QStringLiteral("SCOTT @ DEV"));
    G_WorkSpace.clear();
}

class GrepTest : public HandOffTest {
protected:
    void SetUp() override {
        HandOffTest::SetUp();
        TWindowKind view;
        view.name = QStringLiteral("TfrmView");
        view.objectTypes = {otView};
        view.open = [](TqzDBForm*, const TOpenRequest&) -> QWidget* { return nullptr; };
        view.getScript = [this](TqzDBForm*, const qzo::app::TScriptRequest& r) -> QString {
            if (r.objectName == QLatin1String("BROKEN"))
                throw qzo::db::DbError(QStringLiteral("ORA-00942: table or view does not exist"));
            return scripts.value(r.objectName);
        };
        qzo::app::catalog().AddWindowKind(std::move(view));
        qzo::app::catalog().Provide<qzo::app::SvcGrepDialog>([this](QString& w, int& m, bool& c) {
            dialogMode = m;
            w = word;
            m = mode;
            c = caseRule;
            return true;
        });
    }
    // Each view's definition is read with "SELECT TEXT FROM" and its name on
    // the window's session, and holds "X".
    void readThroughTheSession() {
        TWindowKind view = *qzo::app::catalog().FindWindowKindFor(otView);
        view.getScript = [](TqzDBForm* owner, const qzo::app::TScriptRequest& r) -> QString {
            qzo::db::Query q(owner->dbsMain());
            q.SetSQL(QStringLiteral("SELECT TEXT FROM ") + r.objectName);
            q.Open();
            return QStringLiteral("X");
        };
        qzo::app::catalog().AddWindowKind(std::move(view));
    }
    QHash<QString, QString> scripts;
    QString word;
    int mode = 1;
    int dialogMode = -1;
    bool caseRule = false;
};

TEST_F(GrepTest, CaseRuleOffFindsEitherCaseOnFindsOnlyTheSame) {
    scripts = {
        {"V_UPPER", "SELECT ENAME FROM EMP"}, {"V_LOWER", "select ename from emp"}, {"V_NONE", "SELECT 1"}};
    add("V_UPPER", otView, "SCOTT", QString(), false);
    add("V_LOWER", otView, "SCOTT", QString(), false);
    add("V_NONE", otView, "SCOTT", QString(), false);
    word = "ENAME";  // the dialog upper-cases the word when the case does not count
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK).answer(mb::IDOK);
    trigger("actGrep");
    EXPECT_EQ(dialogMode, 1);  // nothing selected: the listed objects
    EXPECT_EQ(names(false), (QStringList{"V_UPPER", "V_LOWER"}));
    EXPECT_EQ(responder.messages().value(0).text, QStringLiteral("検索を完了しました。"));

    cw->lstObject->clear();
    add("V_UPPER", otView, "SCOTT", QString(), false);
    add("V_LOWER", otView, "SCOTT", QString(), false);
    word = "ename";
    caseRule = true;
    trigger("actGrep");
    EXPECT_EQ(names(false), QStringList{"V_LOWER"});
}

TEST_F(GrepTest, JavaClassesMatchByNameAndUnbuildableScriptsAreNamed) {
    scripts = {{"V1", "SELECT * FROM PAYROLL"}};
    add("V1", otView);
    add("BROKEN", otView);
    add("PayrollCalc", otJavaClass);
    add("Other", otJavaClass);
    word = "PAYROLL";
    mode = 0;
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    trigger("actGrep");
    EXPECT_EQ(dialogMode, 0);
    EXPECT_EQ(names(false), (QStringList{"V1", "PayrollCalc"}));
    const QString text = responder.messages().value(0).text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("検索を完了しました。")));
    EXPECT_TRUE(text.contains("SCOTT.BROKEN"));
}

TEST_F(GrepTest, EscKeepsTheMatchesSoFarWithoutACompletion) {
    scripts = {{"V1", "X"}, {"V2", "X"}, {"V3", "X"}};
    add("V1", otView, "SCOTT", QString(), false);
    add("V2", otView, "SCOTT", QString(), false);
    add("V3", otView, "SCOTT", QString(), false);
    word = "X";
    m_escAt = 2;
    qzo::test::ScriptedResponder responder;  // no message
    trigger("actGrep");
    EXPECT_EQ(names(false), QStringList{"V1"});
    EXPECT_TRUE(responder.messages().isEmpty());
}

// The session lost while one definition is read: the search ends there with
// the matches so far, and the loss is told once, in the window's own box,
// without a closing box that lists the objects after it as not searched.
TEST_F(GrepTest, ALostSessionEndsTheSearchAndIsToldOnce) {
    readThroughTheSession();
    server->on("SELECT TEXT FROM V1").returns({{"TEXT", FieldType::Varchar2}}, {});
    server->on("SELECT TEXT FROM V2").fails(3113, "ORA-03113: end-of-file on communication channel");
    for (const char* name : {"V1", "V2", "V3", "V4"})
        add(name, otView, "SCOTT", QString(), false);
    word = "X";
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDNO);  // no new logon
    trigger("actGrep");
    QCoreApplication::processEvents();  // the window's notice of the loss
    EXPECT_EQ(names(false), QStringList{"V1"});
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_TRUE(
        responder.messages()[0].text.startsWith(QStringLiteral("データベースとの接続が切断されました。")));
}

// Esc while one definition is read stops the search there, as Esc between
// objects does: the matches so far, no closing box, the stop in the status bar.
TEST_F(GrepTest, EscInADefinitionReadStopsTheSearch) {
    readThroughTheSession();
    server->onRegex("^SELECT TEXT FROM V[134]$").returns({{"TEXT", FieldType::Varchar2}}, {});
    qzo::test::Rule& slow = server->on("SELECT TEXT FROM V2").hold();
    for (const char* name : {"V1", "V2", "V3", "V4"})
        add(name, otView, "SCOTT", QString(), false);
    word = "X";
    qzo::test::ScriptedResponder responder;  // no message
    const qzo::test::EscWhenHeld esc(cw, slow);
    trigger("actGrep");
    EXPECT_TRUE(esc.pressed());
    EXPECT_EQ(names(false), QStringList{"V1"});
    EXPECT_TRUE(responder.messages().isEmpty());
    EXPECT_EQ(host->status, QStringLiteral("処理を中断しました。"));
}

TEST_F(GrepTest, AllObjectsSelectsTheDatabaseRootAndListsAgain) {
    QTreeWidgetItem* root = cw->lstTree->topLevelItem(0);
    ASSERT_NE(root, nullptr);
    ASSERT_GT(root->childCount(), 0);
    cw->lstTree->setCurrentItem(root->child(0));
    G_Option.ShowLevel0 = true;  // the database root lists every object
    server->onFragment("FROM ALL_OBJECTS")
        .returns({{"T", FieldType::Varchar2},
                  {"N", FieldType::Varchar2},
                  {"O", FieldType::Varchar2},
                  {"T2", FieldType::Varchar2}},
                 {{"VIEW", "V_HIT", "SCOTT", "VIEW"}, {"VIEW", "V_MISS", "SCOTT", "VIEW"}});
    scripts = {{"V_HIT", "SELECT SECRET FROM T"}, {"V_MISS", "SELECT 1 FROM DUAL"}};
    word = "SECRET";
    mode = 3;
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    trigger("actGrep");
    EXPECT_EQ(cw->lstTree->currentItem(), root);
    EXPECT_EQ(names(false), QStringList{"V_HIT"});
}
