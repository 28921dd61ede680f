// The constraint editor: its dictionary queries, the ADD CONSTRAINT statement of
// each type, the USING INDEX rule, the storage lines for a table script, the
// compile with its checks, drop and restore, and delete.
#include "app/base_form.h"
#include "app/catalog.h"
#include "app/ddl_services.h"
#include "app/object_types.h"
#include "app/options.h"
#include "app/server_release.h"
#include "connection/client_info.h"
#include "controls/input_controls.h"
#include "controls/memo.h"
#include "controls/string_grid.h"
#include "counting_run.h"
#include "db/errors.h"
#include "editors/constraint/constraint_editor.h"
#include "editors/constraint/constraint_source.h"
#include "editors/editors_registration.h"
#include "fake_db_form.h"
#include "main_stub.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "sql/editor_frame.h"
#include "support/dialog_responder.h"
#include "support/scripted_server.h"

#include <QBuffer>
#include <QMdiSubWindow>
#include <QStackedWidget>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace qzo::connection;

using namespace qzo::app;

using namespace qzo::editors;
using qzo::test::FieldType;
using qzo::test::Row;
namespace mb = qzo::platform::mb;

namespace {

struct OptionGuard {
    TqzOption saved = G_Option;
    TScriptOption savedScript = G_ScriptOption;
    qint64 savedOci = OCIVersion;
    OptionGuard() { G_Option.UseLowerName = false; }
    ~OptionGuard() {
        G_Option = saved;
        G_ScriptOption = savedScript;
        OCIVersion = savedOci;
    }
};

QString BindOf(const qzo::test::Call& call, const char* name) {
    for (const auto& b : call.binds)
        if (b.name == QLatin1String(name) && !b.values.empty())
            return b.values.front().toString();
    return {};
}

}  // namespace

TEST(ConstraintSource, StatementsOfEachType) {
    OptionGuard options;
    auto make = [](int type) {
        TConstCreate d;
        d.tablePrefix = "HR.";
        d.table = "EMP";
        d.name = "EMP_C";
        d.type = type;
        return d;
    };
    // A condition on two lines goes on one; the last line break becomes a blank too.
    TConstCreate check = make(ctCheck);
    check.condition = "SAL > 0\r\nAND COMM >= 0\r\n";
    check.enabled = false;
    EXPECT_EQ(ConstraintCreateSource(check), QStringList({"ALTER TABLE HR.EMP ADD CONSTRAINT EMP_C",
                                                          "CHECK (SAL > 0 AND COMM >= 0 )", "DISABLE", "/"}));
    EXPECT_EQ(CheckConditionText("A = 1"), "A = 1 ");
    EXPECT_EQ(CheckConditionText("A = 1\nOR B = 2"), "A = 1 OR B = 2 ");
    // A line break the condition means stays one: inside a literal (its value), a
    // quoted name, or where it ends a "--" comment (a blank would comment out the
    // rest, the closing parenthesis included). A block comment takes a blank.
    const struct {
        const char* condition;
        const char* text;
    } kept[] = {
        {"NOTE <> 'a\r\nb'\r\n", "NOTE <> 'a\nb' "},
        {"NOTE <> 'it''s\nhere' AND\nX = 1", "NOTE <> 'it''s\nhere' AND X = 1 "},
        {"NOTE <> q'[a'\nb]' AND\nX = 1", "NOTE <> q'[a'\nb]' AND X = 1 "},
        {"A > 0 -- positive\nAND B > 0\n", "A > 0 -- positive\nAND B > 0 "},
        {"A > 0 -- 'one\nAND B <> '-'\n", "A > 0 -- 'one\nAND B <> '-' "},
        {"A > 0 /* 'x\ny */\nAND B > 0", "A > 0 /* 'x y */ AND B > 0 "},
        {"A > 0 -- last", "A > 0 -- last\n"},
        {"\"O'K\" > 0\nAND B <> 'a\nb'", "\"O'K\" > 0 AND B <> 'a\nb' "},
        {"請求額 > 0\nAND 区分 IN ('円', 'ドル')", "請求額 > 0 AND 区分 IN ('円', 'ドル') "},
    };
    for (const auto& k : kept)
        EXPECT_EQ(CheckConditionText(QString::fromUtf8(k.condition)), QString::fromUtf8(k.text))
            << k.condition;
    check.condition = "A > 0 -- last";
    EXPECT_EQ(ConstraintCreateSource(check), QStringList({"ALTER TABLE HR.EMP ADD CONSTRAINT EMP_C",
                                                          "CHECK (A > 0 -- last\n)", "DISABLE", "/"}));

    TConstCreate primary = make(ctPrimary);
    primary.keyColumns = {"EMPNO", "Dept"};
    primary.usingIndex = true;
    primary.storage = {"PCTFREE 10", "TABLESPACE USERS"};
    EXPECT_EQ(ConstraintCreateSource(primary),
              QStringList({"ALTER TABLE HR.EMP ADD CONSTRAINT EMP_C", "PRIMARY KEY (EMPNO, \"Dept\")",
                           "USING INDEX", "PCTFREE 10", "TABLESPACE USERS", "ENABLE", "/"}));
    TConstCreate unique = make(ctUnique);
    unique.keyColumns = {"ENAME"};
    unique.storage = {"PCTFREE 10"};  // not placed without USING INDEX
    EXPECT_EQ(ConstraintCreateSource(unique),
              QStringList({"ALTER TABLE HR.EMP ADD CONSTRAINT EMP_C", "UNIQUE (ENAME)", "ENABLE", "/"}));

    const char* rules[] = {" ON DELETE CASCADE", " ON DELETE SET NULL", ""};
    for (int rule = 0; rule < 3; ++rule) {
        TConstCreate fk = make(ctForeign);
        fk.refPrefix = "\"Sales\".";
        fk.refTable = "DEPT";
        fk.foreignRows = {{"DEPTNO", "DEPT_NO"}, {"LOC", "loc"}};
        fk.deleteRule = rule;
        EXPECT_EQ(ConstraintCreateSource(fk),
                  QStringList({"ALTER TABLE HR.EMP ADD CONSTRAINT EMP_C",
                               QStringLiteral(
                                   "FOREIGN KEY (DEPT_NO, \"loc\") REFERENCES \"Sales\".DEPT(DEPTNO, LOC)") +
                                   rules[rule],
                               "ENABLE", "/"}))
            << rule;
    }

    // A deferral goes before the index clause; NOVALIDATE only with ENABLE.
    primary.deferrable = primary.initiallyDeferred = primary.noValidate = true;
    EXPECT_EQ(ConstraintCreateSource(primary),
              QStringList({"ALTER TABLE HR.EMP ADD CONSTRAINT EMP_C", "PRIMARY KEY (EMPNO, \"Dept\")",
                           "DEFERRABLE INITIALLY DEFERRED", "USING INDEX", "PCTFREE 10", "TABLESPACE USERS",
                           "ENABLE NOVALIDATE", "/"}));
    check.condition = "A > 0";
    check.deferrable = check.noValidate = true;
    EXPECT_EQ(ConstraintCreateSource(check), QStringList({"ALTER TABLE HR.EMP ADD CONSTRAINT EMP_C",
                                                          "CHECK (A > 0 )", "DEFERRABLE", "DISABLE", "/"}));

    EXPECT_EQ(ConstraintDropSource("HR", "EMP", "emp_c"),
              QStringList({"ALTER TABLE HR.EMP DROP CONSTRAINT \"emp_c\"", "/"}));

    // USING INDEX: on screen by the display option only, in a script also by
    // any of the storage script options.
    TScriptOption none;
    EXPECT_FALSE(ConstraintUsesIndexClause(false, false, none));
    EXPECT_TRUE(ConstraintUsesIndexClause(true, false, none));
    EXPECT_FALSE(ConstraintUsesIndexClause(false, true, none));
    for (bool TScriptOption::*flag : {&TScriptOption::Pct, &TScriptOption::Trn, &TScriptOption::TBS,
                                      &TScriptOption::Storage, &TScriptOption::CacheLog}) {
        TScriptOption o;
        o.*flag = true;
        EXPECT_TRUE(ConstraintUsesIndexClause(false, true, o));
        EXPECT_FALSE(ConstraintUsesIndexClause(false, false, o));
    }

    EXPECT_EQ(ConstraintStorageLines({"ALTER TABLE HR.EMP ADD CONSTRAINT PK", "PRIMARY KEY (A)",
                                      "USING INDEX", "PCTFREE 10", "ENABLE", "/", "X"}),
              QStringList({"        PCTFREE 10", "        ENABLE"}));
    EXPECT_EQ(ConstraintStorageLines({"ALTER TABLE T ADD CONSTRAINT C", "CHECK (A )", "ENABLE", "/"}),
              QStringList());

    const QString head =
        "SELECT TABLE_NAME, CONSTRAINT_TYPE, SEARCH_CONDITION, R_OWNER, R_CONSTRAINT_NAME, "
        "DELETE_RULE, STATUS, DEFERRABLE, DEFERRED, VALIDATED FROM ALL_CONSTRAINTS WHERE OWNER = ";
    EXPECT_EQ(ConstraintRowQuery(false, "HR", "X", qzo::app::release::kOracle8),
              head + ":OWNER AND CONSTRAINT_NAME = :CONST");
    EXPECT_EQ(ConstraintRowQuery(true, "HR", "O'X", qzo::app::release::kOracle19),
              head + "'HR' AND CONSTRAINT_NAME = 'O''X'");
    EXPECT_TRUE(
        ConstraintRowQuery(false, "HR", "X", qzo::app::release::kOracle7_3)
            .contains(
                "STATUS, 'NOT DEFERRABLE' DEFERRABLE, 'IMMEDIATE' DEFERRED, 'VALIDATED' VALIDATED FROM"));
    EXPECT_EQ(
        ConstraintIndexQuery(qzo::app::release::kOracle8, true),
        "SELECT PCT_FREE, INI_TRANS, MAX_TRANS, TABLESPACE_NAME, INITIAL_EXTENT, NEXT_EXTENT, MIN_EXTENTS, "
        "MAX_EXTENTS, PCT_INCREASE, FREELISTS, FREELIST_GROUPS, BUFFER_POOL, LOGGING, ' ' DURATION "
        "FROM DBA_INDEXES WHERE OWNER = :OWNER AND INDEX_NAME = :NAME");
}

namespace {

class ConstraintEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        using namespace qzo::app;
        OCIVersion = 1900000000;
        catalog().Provide<SvcShowDDL>([this](const TDDLScript& script, const QString&, const QString&) {
            previews << script.ShownLines();
            return true;
        });
        qzo::test::ProvideCountingRun();
        form = std::make_unique<FakeDBForm>();
        server.on(ConstraintTableColumnsQuery())
            .returns({{"COLUMN_NAME", FieldType::Varchar2}}, {{"EMPNO"}, {"ENAME"}, {"DEPTNO"}});
        server.on(ConstraintColumnsQuery()).returns(KeyColumns(), {});
    }
    static std::vector<qzo::db::ColumnInfo> KeyColumns() {
        return {{"OWNER", FieldType::Varchar2},
                {"TABLE_NAME", FieldType::Varchar2},
                {"COLUMN_NAME", FieldType::Varchar2}};
    }
    // A row of the seven leading columns is an immediate, validated constraint.
    qzo::test::Rule& Exists(const char* name, Row row) {
        if (row.size() == 7)
            row.insert(row.end(), {"NOT DEFERRABLE", "IMMEDIATE", "VALIDATED"});
        return server.on(ConstraintRowQuery(true, "HR", name, qzo::app::release::kOracle19))
            .returns(RowColumns(), {std::move(row)});
    }
    static std::vector<qzo::db::ColumnInfo> RowColumns() {
        std::vector<qzo::db::ColumnInfo> columns;
        for (const char* name :
             {"TABLE_NAME", "CONSTRAINT_TYPE", "SEARCH_CONDITION", "R_OWNER", "R_CONSTRAINT_NAME",
              "DELETE_RULE", "STATUS", "DEFERRABLE", "DEFERRED", "VALIDATED"})
            columns.push_back({name});
        columns[2].type = FieldType::Long;  // the check condition
        return columns;
    }
    // The constraint is gone from its drop until an ADD without BOGUS, which
    // the server refuses, puts it back.
    void DropsUntilAddedAgain(const char* name) {
        server.on(ConstraintRowQuery(true, "HR", name, qzo::app::release::kOracle19))
            .when([this](const qzo::test::Call&) { return dropped; })
            .returns({{"TABLE_NAME", FieldType::Varchar2}}, {});
        form->beforeExecute = [this](const QString& sql) {
            if (sql.contains(QLatin1String("DROP CONSTRAINT")))
                dropped = true;
            else if (sql.contains(QLatin1String("ADD CONSTRAINT")) && !sql.contains(QLatin1String("BOGUS")))
                dropped = false;
        };
        server.onFragment("BOGUS").fails(904, "ORA-00904: \"BOGUS\": invalid identifier");
    }
    void KeyOf(const char* owner, const char* name, std::vector<Row> rows) {
        server.on(ConstraintColumnsQuery())
            .when([owner, name](const qzo::test::Call& c) {
                return BindOf(c, "OWNER") == QLatin1String(owner) && BindOf(c, "NAME") == QLatin1String(name);
            })
            .returns(KeyColumns(), std::move(rows));
    }
    QStringList Changes() const {
        QStringList out;
        for (const QString& s : server.statements())
            if (!s.startsWith(QLatin1String("SELECT")))
                out << s;
        return out;
    }
    static QStringList Items(QListWidget* list) {
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->item(i)->text();
        return items;
    }
    TfrmConst* Open(const QString& name, const QString& table = QString()) {
        return TfrmConst::Open(form.get(), "HR", name, table);
    }

    OptionGuard options;
    qzo::app::CatalogSnapshot snapshot;
    MainStub main;
    qzo::test::ScriptedServer server;
    std::unique_ptr<FakeDBForm> form;
    QList<QStringList> previews;
    bool dropped = false;
};

}  // namespace

TEST_F(ConstraintEditorTest, PrimaryKeyLoadsWithItsIndexStorageAndGivesStorageLines) {
    Exists("EMP_PK", {"EMP", "P", nullptr, nullptr, nullptr, nullptr, "ENABLED"});
    KeyOf("HR", "EMP_PK", {{"HR", "EMP", "EMPNO"}});
    server.on(ConstraintIndexQuery(qzo::app::release::kOracle19, false))
        .returns({{"PCT_FREE", FieldType::Varchar2},
                  {"INI_TRANS", FieldType::Varchar2},
                  {"MAX_TRANS", FieldType::Varchar2},
                  {"TABLESPACE_NAME", FieldType::Varchar2},
                  {"INITIAL_EXTENT", FieldType::Varchar2},
                  {"NEXT_EXTENT", FieldType::Varchar2},
                  {"MIN_EXTENTS", FieldType::Varchar2},
                  {"MAX_EXTENTS", FieldType::Varchar2},
                  {"PCT_INCREASE", FieldType::Varchar2},
                  {"FREELISTS", FieldType::Varchar2},
                  {"FREELIST_GROUPS", FieldType::Varchar2},
                  {"BUFFER_POOL", FieldType::Varchar2},
                  {"LOGGING", FieldType::Varchar2},
                  {"DURATION", FieldType::Varchar2}},
                 {{"15", "2", "255", "USERS", "65536", "", "1", "", "", "", "", "DEFAULT", "NO", ""}});
    TfrmConst* w = Open("EMP_PK");
    EXPECT_EQ(w->windowTitle(), "CONSTRAINT - HR.EMP_PK @ ORCL");
    EXPECT_EQ(w->ConstType(), ctPrimary);
    EXPECT_EQ(w->pagType->currentWidget(), w->tabPrimary);
    EXPECT_EQ(w->pnlIndex->parentWidget(), w->tabPrimary);
    EXPECT_TRUE(w->pagObject->isTabVisible(w->pagObject->indexOf(w->tabStorage)));
    EXPECT_EQ(w->cmbTableName->Text(), "EMP");
    EXPECT_EQ(Items(w->lstIdxCol), QStringList({"EMPNO"}));
    EXPECT_EQ(Items(w->lstTabCol), QStringList({"EMPNO", "ENAME", "DEPTNO"}));
    EXPECT_EQ(w->fraStorage->txtPctFree->text(), "15");
    EXPECT_FALSE(w->fraStorage->chkLogging->isChecked());
    EXPECT_TRUE(w->chkEnabled->isChecked());
    EXPECT_FALSE(w->pnlObj->isEnabled());
    EXPECT_FALSE(w->Modified());
    EXPECT_EQ(server.lastStatement("ALL_INDEXES")->bind("NAME"), qzo::db::Value(QStringLiteral("EMP_PK")));

    // Switching between the key types moves the picker and reloads both lists;
    // a check hides the storage page.
    w->lstIdxCol->addItem("ENAME");
    w->cmbConstType->setCurrentIndex(ctUnique);
    w->cmbConstTypeChange();
    EXPECT_EQ(w->pnlIndex->parentWidget(), w->tabUnique);
    EXPECT_EQ(Items(w->lstIdxCol), QStringList({"EMPNO"}));
    EXPECT_TRUE(w->Modified());
    w->cmbConstType->setCurrentIndex(ctCheck);
    w->cmbConstTypeChange();
    EXPECT_FALSE(w->pagObject->isTabVisible(w->pagObject->indexOf(w->tabStorage)));
    w->SetModified(false);
    w->Reload();
    EXPECT_EQ(w->pagType->currentWidget(), w->tabPrimary);

    // On screen without the option: no USING INDEX whatever the storage page holds.
    QStringList lines;
    w->MakeCreateSource(lines);
    EXPECT_EQ(lines, QStringList(
                         {"ALTER TABLE HR.EMP ADD CONSTRAINT EMP_PK", "PRIMARY KEY (EMPNO)", "ENABLE", "/"}));
    G_Option.ShowStorageSource = true;
    lines.clear();
    w->MakeCreateSource(lines);
    EXPECT_EQ(lines.mid(2, 1), QStringList({"USING INDEX"}));

    // The storage lines for a table's script: what follows USING INDEX, indented.
    QStringList s{"KEEP"};
    TfrmConst::GetStorageScript(w, "HR", "EMP_PK", s);
    EXPECT_EQ(s, QStringList({"KEEP", "        PCTFREE 15", "        INITRANS 2", "        MAXTRANS 255",
                              "        TABLESPACE USERS",
                              "        STORAGE(INITIAL 64K MINEXTENTS 1 BUFFER_POOL DEFAULT)",
                              "        NOLOGGING", "        ENABLE"}));
    G_Option.ShowStorageSource = false;
    s.clear();
    TfrmConst::GetStorageScript(w, "HR", "EMP_PK", s);
    EXPECT_TRUE(s.isEmpty());
}

TEST_F(ConstraintEditorTest, ForeignKeyAndCheckLoadAndScript) {
    Exists("EMP_FK", {"EMP", "R", nullptr, "SALES", "DEPT_PK", "SET NULL", "DISABLED"});
    KeyOf("SALES", "DEPT_PK", {{"SALES", "DEPT", "DEPTNO"}, {"SALES", "DEPT", "LOC"}});
    server.on(ConstraintForeignColumnsQuery())
        .returns({{"COLUMN_NAME", FieldType::Varchar2}}, {{"DEPTNO"}, {"LOC_ID"}});
    Exists("EMP_CK", {"EMP", "C", "SAL > 0\nAND COMM >= 0", nullptr, nullptr, nullptr, "ENABLED"});

    TfrmConst* fk = Open("EMP_FK");
    EXPECT_EQ(fk->ConstType(), ctForeign);
    EXPECT_FALSE(fk->pagObject->isTabVisible(fk->pagObject->indexOf(fk->tabStorage)));
    EXPECT_EQ(fk->cmbRefTable->Text(), "DEPT");
    EXPECT_EQ(fk->DeleteRule(), 1);
    EXPECT_FALSE(fk->chkEnabled->isChecked());
    auto fkBind = server.lastStatement("TABLE_NAME = :NAME AND CONSTRAINT_NAME = :CONST");
    EXPECT_EQ(fkBind->bind("NAME"), qzo::db::Value(QStringLiteral("EMP")));
    QStringList lines;
    fk->MakeCreateSource(lines);
    EXPECT_EQ(
        lines,
        QStringList({"ALTER TABLE HR.EMP ADD CONSTRAINT EMP_FK",
                     "FOREIGN KEY (DEPTNO, LOC_ID) REFERENCES SALES.DEPT(DEPTNO, LOC) ON DELETE SET NULL",
                     "DISABLE", "/"}));

    // The script through the catalog, with the owner left out where it is the
    // constraint's own.
    RegisterEditors();
    G_ScriptOption.Owner = 2;
    qzo::app::TScriptRequest r;
    r.objectType = otConstraint;
    r.schema = "HR";
    r.objectName = "EMP_CK";
    EXPECT_EQ(qzo::app::catalog().WindowKindFor(otConstraint).getScript(form.get(), r),
              "ALTER TABLE EMP ADD CONSTRAINT EMP_CK\r\nCHECK (SAL > 0 AND COMM >= 0 )\r\nENABLE\r\n/\r\n");
    QStringList s;
    TfrmConst::GetStorageScript(fk, "HR", "EMP_CK", s);
    EXPECT_TRUE(s.isEmpty());
}

TEST_F(ConstraintEditorTest, OlderServersBindTheConstraintRow) {
    form->DBVer = 110200;
    server.on(ConstraintRowQuery(false, QString(), QString(), 110200))
        .returns(RowColumns(), {{"EMP", "C", "X = 1", nullptr, nullptr, nullptr, "ENABLED", "NOT DEFERRABLE",
                                 "IMMEDIATE", "VALIDATED"}});
    TfrmConst* w = Open("emp_ck");
    auto row = server.lastStatement("ALL_CONSTRAINTS");
    EXPECT_EQ(row->bind("OWNER"), qzo::db::Value(QStringLiteral("HR")));
    EXPECT_EQ(row->bind("CONST"), qzo::db::Value(QStringLiteral("emp_ck")));
    EXPECT_EQ(w->txtName->text(), "emp_ck");
    EXPECT_EQ(w->ConstType(), ctCheck);
}

TEST_F(ConstraintEditorTest, CompileChecksInOrderAndRefusesEmptyForeignColumns) {
    TfrmConst* w = Open(QString(), QString());
    EXPECT_EQ(w->windowTitle(), "CONSTRAINT - 新規");
    EXPECT_EQ(w->ConstType(), ctPrimary);
    EXPECT_EQ(w->cmbRefSchema->Text(), "HR");
    EXPECT_TRUE(w->pnlObj->isEnabled());

    qzo::test::ScriptedResponder responder;
    responder.allowUnused();
    for (int i = 0; i < 10; ++i)
        responder.answer(mb::IDOK);
    auto expectRefused = [&](const QString& text, TfrmConst* window = nullptr) {
        EXPECT_THROW((window ? window : w)->Compile(), qzo::platform::EAbort);
        ASSERT_FALSE(responder.messages().isEmpty());
        EXPECT_EQ(responder.messages().last().text, text);
        EXPECT_EQ(responder.messages().last().icon(), mb::ICONWARNING);
    };
    expectRefused("テーブルを設定して下さい。");
    w->cmbTableName->setText("EMP");
    w->cmbTableNameExit();
    EXPECT_EQ(Items(w->lstTabCol), QStringList({"EMPNO", "ENAME", "DEPTNO"}));
    w->cmbConstType->setCurrentIndex(ctForeign);
    w->cmbConstTypeChange();
    w->cmbRefSchema->setText("");
    expectRefused("スキーマを設定して下さい。");
    w->cmbRefSchema->setText("SALES");
    expectRefused("親テーブルを設定して下さい。");
    w->cmbRefTable->setText("DEPT");
    expectRefused("インデックスを設定して下さい。");
    KeyOf("SALES", "DEPT_PK", {{"SALES", "DEPT", "DEPTNO"}, {"SALES", "DEPT", "LOC"}});
    w->cmbRefIndex->setText("DEPT_PK");
    w->RefBoxExit();
    EXPECT_EQ(w->grdForeign->RowCount(), 3);
    EXPECT_EQ(w->grdForeign->Cells(0, 2), "LOC");
    w->grdForeign->setCells(1, 1, "DEPTNO");
    expectRefused("参照先項目 LOC に対応するテーブル項目名を設定して下さい。");
    w->grdForeign->setCells(1, 2, "ENAME");
    expectRefused("名前を入力して下さい。");
    w->txtName->setText("EMP_FK");
    w->cmbSchema->setText("");
    expectRefused("スキーマ名を入力して下さい。");
    w->cmbSchema->setText("HR");
    EXPECT_TRUE(Changes().isEmpty());

    Exists("EMP_FK", {"EMP", "R", nullptr, "SALES", "DEPT_PK", "CASCADE", "ENABLED"});
    w->Compile();
    EXPECT_EQ(Changes(), QStringList({"ALTER TABLE HR.EMP ADD CONSTRAINT EMP_FK\nFOREIGN KEY (DEPTNO, ENAME) "
                                      "REFERENCES SALES.DEPT(DEPTNO, LOC) ON DELETE CASCADE\nENABLE"}));
    EXPECT_FALSE(w->IsNew());
    EXPECT_FALSE(w->pnlObj->isEnabled());

    // A key without columns.
    TfrmConst* pk = Open(QString(), "EMP");
    pk->txtName->setText("EMP_PK");
    expectRefused("列を指定して下さい。", pk);
}

TEST_F(ConstraintEditorTest, AnyChangeDropsAndAddsAndAFailedAddIsRestored) {
    Exists("EMP_CK", {"EMP", "C", "SAL > 0", nullptr, nullptr, nullptr, "ENABLED"});
    DropsUntilAddedAgain("EMP_CK");

    TfrmConst* w = Open("EMP_CK");
    EXPECT_EQ(w->fraMemo->txtSQL->Text(), "SAL > 0");
    w->chkEnabled->setChecked(false);
    w->SetModified(true);
    w->Compile();
    EXPECT_EQ(Changes(),
              QStringList({"ALTER TABLE HR.EMP DROP CONSTRAINT EMP_CK",
                           "ALTER TABLE HR.EMP ADD CONSTRAINT EMP_CK\nCHECK (SAL > 0 )\nDISABLE"}));

    server.clearLog();
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    w->fraMemo->txtSQL->SetText("BOGUS > 0");
    w->Compile();
    EXPECT_EQ(Changes(), QStringList({"ALTER TABLE HR.EMP DROP CONSTRAINT EMP_CK",
                                      "ALTER TABLE HR.EMP ADD CONSTRAINT EMP_CK\nCHECK (BOGUS > 0 )\nENABLE",
                                      "ALTER TABLE HR.EMP ADD CONSTRAINT EMP_CK\nCHECK (SAL > 0 )\nENABLE"}));
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages().at(0).icon(), mb::ICONWARNING);
    EXPECT_FALSE(dropped);
    // The server has the old constraint again; the window keeps the typed condition.
    EXPECT_EQ(w->fraMemo->txtSQL->Text(), "BOGUS > 0");
    EXPECT_FALSE(w->IsNew());
}

TEST_F(ConstraintEditorTest, DeleteDropsAfterTheQuestion) {
    Exists("EMP_CK", {"EMP", "C", "SAL > 0", nullptr, nullptr, nullptr, "ENABLED"});
    TfrmConst* w = Open("EMP_CK");
    EXPECT_EQ(Open("EMP_CK"), w);
    QPointer<QWidget> frame = w->parentWidget();
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDNO).answer(mb::IDYES).answer(mb::IDOK);
    w->actDeleteExecute();
    EXPECT_TRUE(Changes().isEmpty());
    EXPECT_EQ(responder.messages().at(0).defaultButton(), mb::DEFBUTTON2);
    w->actDeleteExecute();
    EXPECT_EQ(Changes(), QStringList({"ALTER TABLE HR.EMP DROP CONSTRAINT EMP_CK"}));
    EXPECT_EQ(responder.messages().at(2).icon(), mb::ICONINFORMATION);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(frame.isNull());
}

TEST_F(ConstraintEditorTest, ARecreationKeepsTheDeferralAndTheUncheckedRows) {
    Exists("EMP_CK", {"EMP", "C", "SAL > 0", nullptr, nullptr, nullptr, "ENABLED", "DEFERRABLE", "DEFERRED",
                      "NOT VALIDATED"});
    DropsUntilAddedAgain("EMP_CK");
    TfrmConst* w = Open("EMP_CK");
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    w->fraMemo->txtSQL->SetText("BOGUS > 0");
    w->Compile();
    // Added again as loaded: validating old rows that break the rule would
    // refuse it and leave the table without it.
    const QString state = "\nDEFERRABLE INITIALLY DEFERRED\nENABLE NOVALIDATE";
    EXPECT_EQ(Changes(), QStringList({"ALTER TABLE HR.EMP DROP CONSTRAINT EMP_CK",
                                      "ALTER TABLE HR.EMP ADD CONSTRAINT EMP_CK\nCHECK (BOGUS > 0 )" + state,
                                      "ALTER TABLE HR.EMP ADD CONSTRAINT EMP_CK\nCHECK (SAL > 0 )" + state}));
    EXPECT_FALSE(dropped);
}
