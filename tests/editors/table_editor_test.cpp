// The table editor window: loading from the dictionary, the constraint tree,
// the column grid's rules and the page-change question.
#include "app/base_form.h"
#include "app/catalog.h"
#include "app/ddl_services.h"
#include "app/object_types.h"
#include "app/options.h"
#include "app/qz_registry.h"
#include "app/server_release.h"
#include "app/text_services.h"
#include "controls/input_controls.h"
#include "controls/memo.h"
#include "controls/string_grid.h"
#include "controls/tree_view.h"
#include "db/errors.h"
#include "editors/common/key_storage.h"
#include "editors/constraint/constraint_editor.h"
#include "editors/ddl/cross_frame.h"
#include "editors/storage/inmemory_frame.h"
#include "editors/storage/inmemory_sql.h"
#include "editors/storage/storage_frame.h"
#include "editors/table/table_alter.h"
#include "editors/table/table_editor.h"
#include "editors/table/table_sql.h"
#include "fake_db_form.h"
#include "grid/result_frame.h"
#include "main_stub.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/text_file.h"
#include "platform/wait_cursor.h"
#include "sql/editor_frame.h"
#include "support/dialog_responder.h"
#include "support/scripted_server.h"
#include "table_dictionary.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QInputMethodEvent>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

#include <algorithm>

using namespace qzo::editors::table;
using namespace qzo::editors;
using qzo::controls::TqzStringGrid;
using qzo::controls::TqzTreeNode;
using qzo::test::Call;
using qzo::test::FieldType;
using qzo::test::Row;
namespace mb = qzo::platform::mb;

namespace {

// Lets a test change G_Option freely. The initializer of saved copies the options before the
// constructor body overrides four of them, and the destructor puts the copy back, so values a test
// sets later are undone as well.
struct OptionGuard {
    TqzOption saved = G_Option;
    OptionGuard() {
        G_Option.UseLowerName = false;
        G_Option.WhereAutoQuote = true;
        G_Option.InitShowDataGrid = false;
        G_Option.ShowStorageSource = false;
    }
    ~OptionGuard() { G_Option = saved; }
};

// Builds the condition under which a scripted answer applies: the leading binds of a call must
// equal the given texts, compared in order through the first value of each bind. Further binds are
// not looked at, so {"SCOTT", "EMP"} also accepts a call with a third bind. The list is captured
// by copy because the server keeps the predicate after this function has returned.
std::function<bool(const Call&)> BindsAre(const QStringList& values) {
    return [values](const Call& c) {
        // Without this check a call with too few binds would be indexed past its end in the loop
        // below.
        if (c.binds.size() < size_t(values.size()))
            return false;
        for (int i = 0; i < values.size(); ++i)
            if (c.binds[size_t(i)].values.at(0).toString() != values.at(i))
                return false;
        return true;
    };
}

using table_dictionary::kColumnCols;
using table_dictionary::kConstCols;
using table_dictionary::kIndexCols;
using table_dictionary::kTableCols;

// One attribute row in the cell order of kTableCols, 22 cells in all. Tests change single cells by
// index: 17 and 18 hold the owner and name of an object table's type. The 10 in cell 2 comes back
// as PCTFREE 10 in the CREATE text.
Row TableRow(const char* comment) {
    return {comment, nullptr, 10,         nullptr,    1,       255,       "USERS",   65536,
            1048576, 1,       2147483645, nullptr,    nullptr, nullptr,   "DEFAULT", "YES",
            "    N", nullptr, "N",        "DISABLED", nullptr, "DISABLED"};
}

// Puts its arguments into the cell order of kColumnCols, which is not the order of the parameters:
// owner comes last here but goes into cell 2, and length fills both cell 3 and cell 9. NOT NULL is
// passed as text, "1" for set and "" for unset. The defaulted tail describes a plain column,
// neither virtual, identity nor of a user type.
Row ColumnRow(const char* name, const char* type, qzo::db::Value length, qzo::db::Value precision,
              qzo::db::Value scale, const char* notNull, qzo::db::Value def, const char* comment = nullptr,
              const char* virt = "NO", const char* onNull = "NO", qzo::db::Value gen = nullptr,
              qzo::db::Value options = nullptr, qzo::db::Value owner = nullptr) {
    return {name,    type,   owner, length, precision, scale, notNull, def,
            comment, length, "B",   virt,   onNull,    gen,   options};
}

// Runs the real table editor against a scripted server. A test picks the release, serves
// dictionary answers through the Serve helpers, opens the window and then reads its widgets or the
// server's statement log. The tests rely on a later answer for the same text taking over from an
// earlier one, which is how they change the dictionary between two loads.
class TableEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        qzo::app::catalog().Provide<qzo::editors::SvcKeyStorageScript>(&TfrmConst::GetStorageScript);
        form = std::make_unique<FakeDBForm>();
        // Has to follow the creation of the form, because SetVersion writes the release into it.
        SetVersion(qzo::app::release::kOracle19, 19030000);
    }
    // Runs before the fixture's members are destroyed, so the windows go while the form and the
    // server they work with still exist.
    void TearDown() override { CloseWindows(); }
    // Closes the editors in both places they can be: as top-level widgets and as children of the
    // MDI area. Tests that loop over releases call it between two passes too.
    void CloseWindows() {
        // The widget list is returned by value, so deleting a window does not disturb the loop.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* t = qobject_cast<TfrmTable*>(w)) {
                // Edits a test left behind are dropped first, so the window goes as an unmodified
                // one.
                t->SetModified(false);
                delete t;
            }
        for (auto* sub : main.area.subWindowList()) {
            if (auto* t = qobject_cast<TfrmTable*>(MdiChildWindow(sub)))
                t->SetModified(false);
            // The subwindow owns the widget inside it, so deleting it destroys the editor as well.
            delete sub;
        }
    }
    // Sets the release on the form and rebuilds the dictionary texts for it. Call it before the
    // Serve helpers and before Open: the helpers register their answers under the texts of the
    // moment, and answers registered for another release's texts would not match what the editor
    // sends.
    void SetVersion(int dbVer, int dbVerEx) {
        form->DBVer = dbVer;
        form->DBVerEx = dbVerEx;
        texts = TableQueryTexts(dbVer, dbVerEx, false);
    }
    // The attribute row of SCOTT.EMP and its columns.
    void ServeTable(const std::vector<Row>& columns) {
        // The bind condition ties the answer to SCOTT.EMP. A load of another name gets no row from
        // it, which the test for a missing table depends on.
        server.on(texts.table).when(BindsAre({"SCOTT", "EMP"})).returns(kTableCols, {TableRow("社員")});
        server.on(texts.column).when(BindsAre({"SCOTT", "EMP"})).returns(kColumnCols, columns);
    }
    // Answers the constraint query in the form the release uses: from 12.1 on owner and table
    // stand in the text as literals, so there are no binds to check, while below that the shared
    // text is matched with its binds. A second call replaces the rows for the next load.
    void ServeConstraints(const std::vector<Row>& rows) {
        if (form->DBVer >= qzo::app::release::kOracle12_1)
            server.on(ConstraintLiteralQuery(form->DBVer, "SCOTT", "EMP")).returns(kConstCols, rows);
        else
            server.on(texts.const1).when(BindsAre({"SCOTT", "EMP"})).returns(kConstCols, rows);
    }
    // The key and index columns of SCOTT.EMP are read table-wide: each call adds
    // its rows to the one answer.
    void ServeConsColumns(const QString& constraint, const std::vector<Row>& names) {
        // The rows pile up in the fixture and the whole list is registered again on each call.
        // They go out in call order, not sorted: ServeEveryNodeKind adds PK_EMP before FK_DEPT. A
        // test that starts over within one body has to clear the vector itself.
        for (const Row& n : names)
            consColumns.push_back({constraint, n.at(0)});
        server.on(kConstColumnsSql)
            .when(BindsAre({"SCOTT", "EMP"}))
            .returns({{"CONSTRAINT_NAME", FieldType::Varchar2}, {"COLUMN_NAME", FieldType::Varchar2}},
                     consColumns);
    }
    // Works like ServeConsColumns but stores the owner as well, because two schemas may hold an
    // index of the same name on this table. Called with an empty list it adds no row and merely
    // registers the present list again.
    void ServeIndexColumns(const QString& owner, const QString& index, const std::vector<Row>& names) {
        for (const Row& n : names)
            indexColumns.push_back({owner, index, n.at(0)});
        server.on(kIndexColumnsSql)
            .when(BindsAre({"SCOTT", "EMP"}))
            .returns({{"INDEX_OWNER", FieldType::Varchar2},
                      {"INDEX_NAME", FieldType::Varchar2},
                      {"COLUMN_NAME", FieldType::Varchar2}},
                     indexColumns);
    }
    // Each foreign key's referenced key (key, owner, table, column), and each
    // hidden index column's expression (owner, index, column, expression, DESCEND).
    void ServeReferencedKeys(const std::vector<Row>& rows) {
        qzo::test::Rule& rule = server.on(ReferencedKeysQuery(form->DBVer, "SCOTT", "EMP"));
        // Below 12.1 the query carries binds, so the answer is tied to them; from 12.1 on the
        // literals in the text already name the table.
        if (form->DBVer < qzo::app::release::kOracle12_1)
            rule.when(BindsAre({"SCOTT", "EMP"}));
        rule.returns({{"CONSTRAINT_NAME", FieldType::Varchar2},
                      {"OWNER", FieldType::Varchar2},
                      {"TABLE_NAME", FieldType::Varchar2},
                      {"COLUMN_NAME", FieldType::Varchar2}},
                     rows);
    }
    // Serves the expressions behind hidden index columns. The expression is declared as Long
    // because the dictionary view has it as a LONG column, so the editor reads it here through the
    // same field type.
    void ServeIndexExpressions(const std::vector<Row>& rows) {
        server.on(kIndexExpressionsSql)
            .when(BindsAre({"SCOTT", "EMP"}))
            .returns({{"INDEX_OWNER", FieldType::Varchar2},
                      {"INDEX_NAME", FieldType::Varchar2},
                      {"COLUMN_NAME", FieldType::Varchar2},
                      {"COLUMN_EXPRESSION", FieldType::Long},
                      {"DESCEND", FieldType::Varchar2}},
                     rows);
    }
    TfrmTable* Open(const QString& schema, const QString& name) {
        return TfrmTable::Open(form.get(), schema, name);
    }
    // The seven cells of a grid row as texts, in column order: key mark, name, type, size, NOT
    // NULL mark, default and comment. Row 0 is the header of a loaded table, so the first column
    // stands in row 1.
    static QStringList GridRow(TfrmTable* w, int r) {
        QStringList cells;
        for (int c = 0; c < 7; ++c)
            cells << w->grdColumn->Cells(c, r);
        return cells;
    }
    // Each level-1 node as "category/name | type | parameter | state | sub-item 3 | image".
    static QStringList Nodes(TfrmTable* w) {
        // Walks the visible tree. A category without nodes adds nothing, so an empty result means
        // that no node exists, not that the categories are missing. Constraints other than foreign
        // keys have three sub-items and therefore show one field less than indexes and triggers.
        QStringList out;
        for (int i = 0; i < w->lstConst->topLevelItemCount(); ++i) {
            // Tree items are not QObjects, so the cast goes through dynamic_cast rather than
            // qobject_cast.
            auto* top = dynamic_cast<TqzTreeNode*>(w->lstConst->topLevelItem(i));
            for (int j = 0; j < top->Count(); ++j) {
                TqzTreeNode* n = top->Item(j);
                out << top->Text() + "/" + n->Text() + " | " + n->SubItems().join(" | ") + " | " +
                           QString::number(TfrmTable::NodeImage(n));
            }
        }
        return out;
    }
    // The same of the editor's constraint list, which a hidden editor has without a tree.
    static QStringList ListedNodes(const TfrmTable& w) {
        // Formats the list exactly as Nodes formats the tree, so one expected list can be compared
        // with a shown and with a hidden editor.
        QStringList out;
        for (const TfrmTable::TConstGroup& group : w.ConstTree())
            for (const TTreeNodeInfo& n : group.items)
                out << group.top.text + "/" + n.text + " | " + n.subItems.join(" | ") + " | " +
                           QString::number(n.image);
        return out;
    }
    void ServeEveryNodeKind();
    // The script of a table as written to memory (UTF-16 LE).
    QString MemoryScript(const QString& schema, const QString& name) {
        // The buffer writes straight into the byte array, and each UTF-16 unit takes two bytes,
        // hence the halved length. If GetScript throws, the text written so far is lost with this
        // function, so a test that needs the partial text has to hold the buffer itself.
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        TfrmTable::GetScript(form.get(), schema, name, &buffer);
        return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
    }

    // Declared first and therefore destroyed last: the options go back to their old values after
    // the window area, the server and the form are gone.
    OptionGuard options;
    qzo::app::CatalogSnapshot snapshot;
    MainStub main;
    qzo::test::ScriptedServer server;
    // Declared after the server, so the form is destroyed before it.
    std::unique_ptr<FakeDBForm> form;
    TTableQueryTexts texts;
    // The column rows collected by ServeConsColumns and ServeIndexColumns. They grow with each
    // call, so a loop that serves the same names again must clear them first.
    std::vector<Row> consColumns, indexColumns;
};

}  // namespace

// Loads one column of each special kind and checks what the grid makes of the dictionary's raw
// values, then checks what else follows the columns: the condition grid, the list of shown columns
// and the constraint tree.
TEST_F(TableEditorTest, LoadsColumnsWithDefaultsIdentityVirtualAndUserTypes) {
    // The identity options as the dictionary gives them, in one string. The grid is expected to
    // turn them into DDL words: "MAX_VALUE: 99" becomes MAXVALUE 99, "CYCLE_FLAG: N" becomes
    // NOCYCLE and "KEEP_VALUE: N" becomes NOKEEP. The EXTEND and SESSION flags set to N leave no
    // word.
    const QString options = "START WITH: 1, INCREMENT BY: 1, MAX_VALUE: 99, MIN_VALUE: 1, CYCLE_FLAG: N, "
                            "CACHE_SIZE: 20, ORDER_FLAG: N, SCALE_FLAG: N, EXTEND_FLAG: N, SESSION_FLAG: N, "
                            "KEEP_VALUE: N";
    // Each row has its own trap. The sequence default of EMPNO must give way to the identity
    // clause, the default "NULL" of ENAME must show as empty, and SAL gets ON NULL from a flag.
    // BONUS shows VIRTUAL with no size although its length is 22, and its expression loses the
    // trailing blank. ADDR gets its type's owner in front.
    ServeTable({
        ColumnRow("EMPNO", "NUMBER", 22, 4, 0, "1", "\"SCOTT\".\"ISEQ$$_1\".nextval", "番号", "NO", "NO",
                  "BY DEFAULT", options),
        ColumnRow("ENAME", "VARCHAR2", 10, nullptr, nullptr, "", "NULL", "名前"),
        ColumnRow("SAL", "NUMBER", 22, 7, 2, "", "0", nullptr, "NO", "YES"),
        ColumnRow("BONUS", "NUMBER", 22, nullptr, nullptr, "", "SAL * 0.1 ", nullptr, "YES"),
        ColumnRow("ADDR", "ADDRESS_T", 1, nullptr, nullptr, "", nullptr, nullptr, "NO", "NO", nullptr,
                  nullptr, "HR"),
    });
    ServeConstraints({{"PK_EMP", "P", nullptr, nullptr, nullptr, nullptr, "ENABLED", "USER NAME"}});
    ServeConsColumns("PK_EMP", {{"EMPNO"}});
    // The index has the owner and name of the primary key, which is what makes the tree leave it
    // out.
    ServeIndexColumns("SCOTT", "PK_EMP", {{"EMPNO"}});
    server.on(texts.const2)
        .when(BindsAre({"SCOTT", "EMP"}))
        .returns(kIndexCols, {{"SCOTT", "PK_EMP", "UNIQUE", "NORMAL", "VISIBLE"}});

    TfrmTable* w = Open("SCOTT", "EMP");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "TABLE - SCOTT.EMP @ ORCL");
    EXPECT_EQ(w->txtComment->text(), "社員");
    EXPECT_FALSE(w->Modified());
    EXPECT_TRUE(w->FNested);
    EXPECT_EQ(w->FPrimary, QStringList({"EMPNO"}));
    // Seven rows: the header, the five loaded columns and the blank row for a new one.
    ASSERT_EQ(w->grdColumn->RowCount(), 7);
    EXPECT_EQ(GridRow(w, 1),
              QStringList({"1", "EMPNO", "NUMBER", "4,0", "1",
                           "GENERATED BY DEFAULT AS IDENTITY START WITH 1 INCREMENT BY 1 MAXVALUE 99 "
                           "MINVALUE 1 NOCYCLE CACHE 20 NOORDER NOSCALE NOKEEP",
                           "番号"}));
    EXPECT_EQ(GridRow(w, 2), QStringList({"", "ENAME", "VARCHAR2", "10", "", "", "名前"}));
    EXPECT_EQ(GridRow(w, 3), QStringList({"", "SAL", "NUMBER", "7,2", "", "ON NULL 0", ""}));
    EXPECT_EQ(GridRow(w, 4), QStringList({"", "BONUS", "VIRTUAL", "", "", "SAL * 0.1", ""}));
    EXPECT_EQ(GridRow(w, 5).mid(1, 2), QStringList({"ADDR", "HR.ADDRESS_T"}));
    // QStringList(7) is a list of seven empty strings, so this checks that the blank row has no
    // content in any cell.
    EXPECT_EQ(GridRow(w, 6), QStringList(7));
    // Nothing partitioned, clustered or external: the storage frame builds none of those pages.
    EXPECT_EQ(w->fraStorage->grdPartition.built(), nullptr);
    EXPECT_EQ(w->fraStorage->cmbCluster.built(), nullptr);
    EXPECT_EQ(w->fraStorage->fraExternal.built(), nullptr);
    // Load positions and the identity mark.
    EXPECT_EQ(w->grdColumn->Objects(tcName, 3).toInt(), 3);
    EXPECT_EQ(w->grdColumn->Objects(tcName, 6).toInt(), 0);
    // A non-zero object on the default cell marks an identity column. SAL has a default too but
    // stays at 0.
    EXPECT_NE(w->grdColumn->Objects(tcDefault, 1).toInt(), 0);
    EXPECT_EQ(w->grdColumn->Objects(tcDefault, 3).toInt(), 0);
    // The data page's condition grid and shown columns follow the columns.
    EXPECT_EQ(w->grdWhere->RowCount(), 6);
    EXPECT_EQ(w->grdWhere->Cells(1, 2), "名前");
    EXPECT_EQ(w->FShowFld, QStringList({"EMPNO", "ENAME", "SAL", "BONUS", "ADDR"}));
    // The key's own index has no node.
    EXPECT_EQ(Nodes(w), QStringList({"CONSTRAINT/PK_EMP | PRIMARY KEY | (EMPNO) | ENABLED | 66"}));
}

// A table with a node of every kind: the key first whatever its name, checks
// (the hidden NOT NULL ones left out), foreign keys, a unique key, indexes of
// other schemas, a function-based and an invisible one, and a trigger.
void TableEditorTest::ServeEveryNodeKind() {
    // The rows are chosen in pairs that differ in one property, and kEveryNodeKind holds the
    // outcome. When a row changes here, the expected list has to change with it, since both the
    // shown and the hidden editor are compared with it.
    ServeTable({ColumnRow("EMPNO", "NUMBER", 22, 4, 0, "1", nullptr)});
    // B_NN and SYS_C001 both test for NOT NULL, but SYS_C001 has a generated name and is left out
    // while the user-named B_NN stays. SYS_C002 has a generated name too, yet its condition joins
    // two tests with OR, so it is more than a column's NOT NULL and stays. X_REF, of type O, gets
    // no node. The rule NO ACTION adds no ON DELETE clause to FK_MGR.
    ServeConstraints({
        {"A_CHK", "C", "SAL > 0", nullptr, nullptr, nullptr, "ENABLED", "USER NAME"},
        {"B_NN", "C", "\"ENAME\" IS NOT NULL", nullptr, nullptr, nullptr, "ENABLED", "USER NAME"},
        {"FK_DEPT", "R", nullptr, "HR", "PK_DEPT", "CASCADE", "ENABLED", "USER NAME"},
        {"FK_MGR", "R", nullptr, "SCOTT", "PK_EMP", "NO ACTION", "DISABLED", "USER NAME"},
        {"PK_EMP", "P", nullptr, nullptr, nullptr, nullptr, "ENABLED", "USER NAME"},
        {"SYS_C001", "C", "\"EMPNO\" IS NOT NULL", nullptr, nullptr, nullptr, "ENABLED", "GENERATED NAME"},
        {"SYS_C002", "C", "\"A\" IS NOT NULL OR \"B\" IS NOT NULL", nullptr, nullptr, nullptr, "ENABLED",
         "GENERATED NAME"},
        {"UK_EMP_CODE_AND_SUB_CODE", "U", nullptr, nullptr, nullptr, nullptr, "DISABLED", "USER NAME"},
        {"X_REF", "O", nullptr, nullptr, nullptr, nullptr, "ENABLED", "USER NAME"},
    });
    ServeConsColumns("PK_EMP", {{"EMPNO"}});
    ServeConsColumns("FK_DEPT", {{"DEPTNO"}});
    ServeConsColumns("FK_MGR", {{"MGR"}});
    // The lower-case name has to come out in quotes, (CODE, "sub"), while CODE stays bare.
    ServeConsColumns("UK_EMP_CODE_AND_SUB_CODE", {{"CODE"}, {"sub"}});
    ServeReferencedKeys({{"FK_DEPT", "HR", "DEPT", "DEPTNO"}, {"FK_MGR", "SCOTT", "EMP", "EMPNO"}});
    // HR.PK_EMP shares the key's name but not its owner, so it keeps its node; SCOTT.PK_EMP is the
    // key's own index and has none. UK_CODE covers a column of the unique key but is named
    // differently, so it is listed as well.
    server.on(texts.const2)
        .when(BindsAre({"SCOTT", "EMP"}))
        .returns(kIndexCols, {
                                 {"HR", "PK_EMP", "UNIQUE", "NORMAL", "VISIBLE"},
                                 {"SCOTT", "EMP_FB", "NONUNIQUE", "FUNCTION-BASED NORMAL", "VISIBLE"},
                                 {"SCOTT", "EMP_INV", "NONUNIQUE", "NORMAL", "INVISIBLE"},
                                 {"SCOTT", "PK_EMP", "UNIQUE", "NORMAL", "VISIBLE"},
                                 {"SCOTT", "UK_CODE", "UNIQUE", "NORMAL", "VISIBLE"},
                             });
    ServeIndexColumns("HR", "PK_EMP", {{"EMPNO"}});
    // The second column has a hidden name. In the tree it must be replaced by the expression
    // served for it below, followed by DESC: ENAME, "HIREDATE" DESC.
    ServeIndexColumns("SCOTT", "EMP_FB", {{"ENAME"}, {"SYS_NC00005$"}});
    ServeIndexColumns("SCOTT", "EMP_INV", {{"SAL"}});
    ServeIndexColumns("SCOTT", "PK_EMP", {{"EMPNO"}});
    ServeIndexColumns("SCOTT", "UK_CODE", {{"CODE"}});
    ServeIndexExpressions({{"SCOTT", "EMP_FB", "SYS_NC00005$", "\"HIREDATE\"", "DESC"}});
    server.on(texts.const3)
        .when(BindsAre({"SCOTT", "EMP"}))
        .returns({{"OWNER", FieldType::Varchar2},
                  {"TRIGGER_NAME", FieldType::Varchar2},
                  {"STATUS", FieldType::Varchar2}},
                 {{"APP", "EMP_BIU", "DISABLED"}});
}

// The primary key is moved to the front although it was served fifth; the other nodes keep the
// order of their rows. The last field is the node's image, by which the invisible index, with 115,
// differs from the visible ones with 46.
const QStringList kEveryNodeKind = QStringList({
    "CONSTRAINT/PK_EMP | PRIMARY KEY | (EMPNO) | ENABLED | 66",
    "CONSTRAINT/A_CHK | CHECK | (SAL > 0) | ENABLED | 66",
    "CONSTRAINT/B_NN | CHECK | (\"ENAME\" IS NOT NULL) | ENABLED | 66",
    "CONSTRAINT/FK_DEPT | FOREIGN KEY | (DEPTNO) REFERENCES HR.DEPT (DEPTNO) ON DELETE "
    "CASCADE | ENABLED | SCOTT | 66",
    "CONSTRAINT/FK_MGR | FOREIGN KEY | (MGR) REFERENCES SCOTT.EMP (EMPNO) | DISABLED | "
    "SCOTT | 66",
    "CONSTRAINT/SYS_C002 | CHECK | (\"A\" IS NOT NULL OR \"B\" IS NOT NULL) | ENABLED | 66",
    "CONSTRAINT/UK_EMP_CODE_AND_SUB_CODE | UNIQUE | (CODE, \"sub\") | DISABLED | 66",
    "INDEX/PK_EMP | UNIQUE INDEX | EMPNO | VISIBLE | HR | 46",
    "INDEX/EMP_FB | NONUNIQUE INDEX | ENAME, \"HIREDATE\" DESC | VISIBLE | SCOTT | 46",
    "INDEX/EMP_INV | NONUNIQUE INDEX | SAL | INVISIBLE | SCOTT | 115",
    "INDEX/UK_CODE | UNIQUE INDEX | CODE | VISIBLE | SCOTT | 46",
    "TRIGGER/EMP_BIU | TRIGGER |  | DISABLED | APP | 57",
});

TEST_F(TableEditorTest, ConstraintTreeShowsKeyFirstAndEveryNodeKind) {
    ServeEveryNodeKind();
    TfrmTable* w = Open("SCOTT", "EMP");
    EXPECT_EQ(Nodes(w), kEveryNodeKind);
    // The key mark in the column grid comes from the constraint rows, since the column row itself
    // says nothing about a key.
    EXPECT_EQ(w->grdColumn->Cells(tcKey, 1), "1");
    // The key names show whole, the longest too.
    EXPECT_GE(w->lstConst->columnWidth(0),
              w->lstConst->indentation() + 16 +
                  w->lstConst->fontMetrics().horizontalAdvance(QStringLiteral("UK_EMP_CODE_AND_SUB_CODE")));
}

// A script's or report's hidden editor makes no tree: it reads the constraint
// list the tree of a shown editor shows, and the script writes the list's
// indexes in its order, each from its own schema; one that cannot be written
// is left out and the next follows.
TEST_F(TableEditorTest, AHiddenEditorListsTheNodesTheTreeShowsAndScriptsTheirIndexes) {
    ServeEveryNodeKind();
    TfrmTable* shown = Open("SCOTT", "EMP");
    EXPECT_EQ(ListedNodes(*shown), kEveryNodeKind);
    {
        // The last argument makes the editor a hidden one, and Initialize does the loading that
        // Open does for a window. The block ends the editor's life before the script part starts.
        TfrmTable hidden("SCOTT", "EMP", omDefine, 0, true);
        hidden.Initialize(form.get());
        EXPECT_EQ(hidden.lstConst, nullptr);
        EXPECT_EQ(hidden.findChild<QTreeWidget*>("lstConst"), nullptr);
        EXPECT_EQ(ListedNodes(hidden), kEveryNodeKind);
    }

    const TScriptOption saved = G_ScriptOption;
    // Puts the script options back on every way out of the test body, including an early return
    // through a failed ASSERT.
    const auto restore = qScopeGuard([&] { G_ScriptOption = saved; });
    // Without rows the script is just the CREATE text followed by the indexes, so its end can be
    // compared literally.
    G_ScriptOption.Insert = false;
    G_ScriptOption.Index = true;
    QStringList asked;
    qzo::app::CatalogSnapshot keep;
    qzo::app::TWindowKind kind;
    kind.name = QStringLiteral("IndexScriptStandIn");
    kind.objectTypes = {46};
    // Stands in for the index editor's script builder. It records each request before it answers
    // or fails, so the log also shows the request that ended in an error.
    kind.getScript = [&](TqzDBForm*, const qzo::app::TScriptRequest& r) -> QString {
        asked << QString::number(r.objectType) + " " + r.schema + "." + r.objectName;
        // One index fails with a server error in the middle of the list. The script must go on
        // with EMP_INV instead of ending there.
        if (r.objectName == "EMP_FB")
            throw qzo::db::EOracleError(1418, QStringLiteral("ORA-01418: specified index does not exist"));
        return "CREATE INDEX " + r.schema + "." + r.objectName + "\n/";
    };
    qzo::app::catalog().AddWindowKind(std::move(kind));
    const QString script = MemoryScript("SCOTT", "EMP");
    // The requests follow the list's order and carry each index's own schema. EMP_INV is asked for
    // as object type 46 although its node has another image.
    EXPECT_EQ(asked,
              QStringList({"46 HR.PK_EMP", "46 SCOTT.EMP_FB", "46 SCOTT.EMP_INV", "46 SCOTT.UK_CODE"}));
    EXPECT_TRUE(script.endsWith("\r\n/\r\nCREATE INDEX HR.PK_EMP\r\n/\r\nCREATE INDEX SCOTT.EMP_INV\r\n/\r\n"
                                "CREATE INDEX SCOTT.UK_CODE\r\n/\r\n"))
        << script.toStdString();
    EXPECT_TRUE(script.contains("CONSTRAINT PK_EMP PRIMARY KEY (EMPNO)")) << script.toStdString();
}

// The tree's key and index columns cost one round trip each, whatever the
// number of keys and indexes; a table without either sends neither.
TEST_F(TableEditorTest, TheTreeReadsAllKeyAndIndexColumnsInOneRoundTripEach) {
    ServeTable({ColumnRow("EMPNO", "NUMBER", 22, 4, 0, "1", nullptr)});
    ServeConstraints({{"PK_EMP", "P", nullptr, nullptr, nullptr, nullptr, "ENABLED", "USER NAME"},
                      {"UK_A", "U", nullptr, nullptr, nullptr, nullptr, "ENABLED", "USER NAME"}});
    ServeConsColumns("PK_EMP", {{"EMPNO"}});
    ServeConsColumns("UK_A", {{"A"}, {"B"}});
    server.on(texts.const2)
        .when(BindsAre({"SCOTT", "EMP"}))
        .returns(kIndexCols, {{"HR", "IX_1", "NONUNIQUE", "NORMAL", "VISIBLE"},
                              {"SCOTT", "IX_1", "NONUNIQUE", "NORMAL", "VISIBLE"},
                              {"SCOTT", "IX_2", "NONUNIQUE", "NORMAL", "VISIBLE"},
                              {"SCOTT", "PK_EMP", "UNIQUE", "NORMAL", "VISIBLE"}});
    // The same index name under two owners keeps each owner's columns.
    ServeIndexColumns("HR", "IX_1", {{"B"}});
    ServeIndexColumns("SCOTT", "IX_1", {{"A"}, {"B"}});
    // Served as B, A, and the node must read "B, A": the columns follow their position in the
    // index, not the alphabet.
    ServeIndexColumns("SCOTT", "IX_2", {{"B"}, {"A"}});
    ServeIndexColumns("SCOTT", "PK_EMP", {{"EMPNO"}});

    TfrmTable* w = Open("SCOTT", "EMP");
    EXPECT_EQ(Nodes(w), QStringList({
                            "CONSTRAINT/PK_EMP | PRIMARY KEY | (EMPNO) | ENABLED | 66",
                            "CONSTRAINT/UK_A | UNIQUE | (A, B) | ENABLED | 66",
                            "INDEX/IX_1 | NONUNIQUE INDEX | B | VISIBLE | HR | 46",
                            "INDEX/IX_1 | NONUNIQUE INDEX | A, B | VISIBLE | SCOTT | 46",
                            "INDEX/IX_2 | NONUNIQUE INDEX | B, A | VISIBLE | SCOTT | 46",
                        }));
    EXPECT_EQ(server.statements().count(kConstColumnsSql), 1);
    EXPECT_EQ(server.statements().count(kIndexColumnsSql), 1);
    // The statement texts are pinned because the editor depends on their sorting. The position in
    // ORDER BY gives the columns of a key or index in their right order.
    EXPECT_EQ(kConstColumnsSql,
              "SELECT CONSTRAINT_NAME, COLUMN_NAME FROM ALL_CONS_COLUMNS WHERE OWNER = :OWNER AND "
              "TABLE_NAME = :TABLENAME ORDER BY CONSTRAINT_NAME, POSITION");
    EXPECT_EQ(kIndexColumnsSql,
              "SELECT INDEX_OWNER, INDEX_NAME, COLUMN_NAME FROM ALL_IND_COLUMNS WHERE TABLE_OWNER = :OWNER "
              "AND TABLE_NAME = :TABLENAME ORDER BY INDEX_OWNER, INDEX_NAME, COLUMN_POSITION");

    // Only check constraints and no index: neither list is asked for.
    ServeConstraints({{"CK_A", "C", "A > 0", nullptr, nullptr, nullptr, "ENABLED", "USER NAME"}});
    server.on(texts.const2).when(BindsAre({"SCOTT", "EMP"})).returns(kIndexCols, {});
    // Opening the window already sent both column lists, so the log has to be emptied before their
    // absence can mean something.
    server.clearLog();
    // Reloads just the constraint tree of the open window, against the answers served last.
    w->ShowConstraints();
    EXPECT_EQ(Nodes(w), QStringList({"CONSTRAINT/CK_A | CHECK | (A > 0) | ENABLED | 66"}));
    EXPECT_FALSE(server.statements().contains(kConstColumnsSql));
    EXPECT_FALSE(server.statements().contains(kIndexColumnsSql));
}

// A failing column list stops the tree's load with the server's error, as any
// failing read of the dictionary does: no index is shown without its columns.
TEST_F(TableEditorTest, AFailingIndexColumnListStopsTheTreeWithTheServersError) {
    ServeTable({ColumnRow("EMPNO", "NUMBER", 22, 4, 0, "1", nullptr)});
    ServeConstraints({});
    TfrmTable* w = Open("SCOTT", "EMP");
    server.on(texts.const2)
        .when(BindsAre({"SCOTT", "EMP"}))
        .returns(kIndexCols, {{"SCOTT", "IX_1", "NONUNIQUE", "NORMAL", "VISIBLE"}});
    server.on(kIndexColumnsSql).fails(942, "ORA-00942: table or view does not exist");
    // The try block is used instead of EXPECT_THROW because the error code is checked as well. A
    // load that ends normally reaches ADD_FAILURE.
    try {
        w->ShowConstraints();
        ADD_FAILURE() << "no error";
    } catch (const qzo::db::EOracleError& e) {
        EXPECT_EQ(qzo::db::oraCode(e), 942);
    }
    EXPECT_EQ(Nodes(w), QStringList());
    // The work query is closed again: the next load runs.
    ServeIndexColumns("SCOTT", "IX_1", {{"EMPNO"}});
    w->ShowConstraints();
    EXPECT_EQ(Nodes(w), QStringList({"INDEX/IX_1 | NONUNIQUE INDEX | EMPNO | VISIBLE | SCOTT | 46"}));
}

// The referenced keys of all foreign keys, and the expressions of all hidden
// index columns, cost one round trip each: bound below 12.1, with literals
// for ALL_CONSTRAINTS from 12.1 on as the constraint text has.
TEST_F(TableEditorTest, TheTreeReadsReferencedKeysAndIndexExpressionsInOneRoundTripEach) {
    // The parts of the query that do not depend on the release. Between them stand owner and
    // table, once as literals and once as binds, so the two expected texts differ in nothing else.
    const QString tail = " AND A.CONSTRAINT_TYPE = 'R' AND B.OWNER = A.R_OWNER AND B.CONSTRAINT_NAME = "
                         "A.R_CONSTRAINT_NAME ORDER BY A.CONSTRAINT_NAME, B.POSITION";
    const QString head =
        "SELECT A.CONSTRAINT_NAME, B.OWNER, B.TABLE_NAME, B.COLUMN_NAME FROM ALL_CONSTRAINTS A, "
        "ALL_CONS_COLUMNS B WHERE A.OWNER = ";
    const struct {
        int dbVer, dbVerEx;
        QString referencedKeys;
    } versions[] = {
        {qzo::app::release::kOracle19, 19030000, head + "'SCOTT' AND A.TABLE_NAME = 'EMP'" + tail},
        {112000, 11020004, head + ":OWNER AND A.TABLE_NAME = :TABLENAME" + tail},
    };
    EXPECT_EQ(
        kIndexExpressionsSql,
        "SELECT A.INDEX_OWNER, A.INDEX_NAME, B.COLUMN_NAME, A.COLUMN_EXPRESSION, B.DESCEND FROM "
        "ALL_IND_EXPRESSIONS A, ALL_IND_COLUMNS B WHERE A.TABLE_OWNER = :OWNER AND A.TABLE_NAME = "
        ":TABLENAME AND B.INDEX_OWNER = A.INDEX_OWNER AND B.INDEX_NAME = A.INDEX_NAME AND "
        "B.COLUMN_POSITION = A.COLUMN_POSITION ORDER BY A.INDEX_OWNER, A.INDEX_NAME, A.COLUMN_POSITION");
    // A quote inside a name must be doubled in the literal form: the owner O'K becomes 'O''K'. The
    // bound form has no such need.
    EXPECT_EQ(ReferencedKeysQuery(qzo::app::release::kOracle12_1, "O'K", "T"),
              head + "'O''K' AND A.TABLE_NAME = 'T'" + tail);
    for (const auto& v : versions) {
        SCOPED_TRACE(v.dbVer);
        // The release has to change before anything is served, since the Serve helpers below read
        // it to choose their texts.
        SetVersion(v.dbVer, v.dbVerEx);
        // The lists grow across passes. Without clearing them the second release would be served
        // D1 and D2 twice and the node of FK_A would show doubled columns.
        consColumns.clear();
        indexColumns.clear();
        ServeTable({ColumnRow("EMPNO", "NUMBER", 22, 4, 0, "1", nullptr)});
        // Two keys of the same name under two owners, and one the user cannot see.
        ServeConstraints({{"FK_A", "R", nullptr, "HR", "PK_DEPT", "SET NULL", "ENABLED", "USER NAME"},
                          {"FK_B", "R", nullptr, "SCOTT", "PK_DEPT", "NO ACTION", "ENABLED", "USER NAME"},
                          {"FK_HIDDEN", "R", nullptr, "SYS", "PK_X", "NO ACTION", "ENABLED", "USER NAME"}});
        ServeConsColumns("FK_A", {{"D1"}, {"D2"}});
        ServeConsColumns("FK_B", {{"D1"}});
        ServeConsColumns("FK_HIDDEN", {{"X"}});
        ServeReferencedKeys({{"FK_A", "HR", "DEPT", "NO1"},
                             {"FK_A", "HR", "DEPT", "NO2"},
                             {"FK_B", "SCOTT", "DEPT", "DEPTNO"}});
        // The same index and hidden column names under two owners; a plain index
        // whose column looks hidden is not a function-based one.
        server.on(texts.const2)
            .when(BindsAre({"SCOTT", "EMP"}))
            .returns(kIndexCols, {{"HR", "IX_FB", "NONUNIQUE", "FUNCTION-BASED NORMAL", "VISIBLE"},
                                  {"SCOTT", "IX_FB", "NONUNIQUE", "FUNCTION-BASED NORMAL", "VISIBLE"},
                                  {"SCOTT", "IX_OID", "UNIQUE", "NORMAL", "VISIBLE"}});
        // SYS_NC00005$ occurs in both indexes named IX_FB with different expressions. Owner, index
        // and column are all needed to find the right one: LOWER("D1") for HR, UPPER("ENAME") for
        // SCOTT.
        ServeIndexColumns("HR", "IX_FB", {{"SYS_NC00005$"}});
        ServeIndexColumns("SCOTT", "IX_FB", {{"ENAME"}, {"SYS_NC00005$"}, {"SYS_NC00006$"}});
        // The index type is NORMAL, so the hidden-looking name must stay as it is and must not be
        // looked up as an expression.
        ServeIndexColumns("SCOTT", "IX_OID", {{"SYS_NC_OID$"}});
        ServeIndexExpressions({{"HR", "IX_FB", "SYS_NC00005$", "LOWER(\"D1\")", "ASC"},
                               {"SCOTT", "IX_FB", "SYS_NC00005$", "UPPER(\"ENAME\")", "DESC"},
                               {"SCOTT", "IX_FB", "SYS_NC00006$", "\"SAL\"+1", "ASC"}});
        server.clearLog();

        TfrmTable* w = Open("SCOTT", "EMP");
        const QString state = v.dbVer >= qzo::app::release::kOracle11 ? "VISIBLE" : "ENABLED";
        EXPECT_EQ(
            Nodes(w),
            QStringList({
                "CONSTRAINT/FK_A | FOREIGN KEY | (D1, D2) REFERENCES HR.DEPT (NO1, NO2) ON DELETE SET "
                "NULL | ENABLED | SCOTT | 66",
                "CONSTRAINT/FK_B | FOREIGN KEY | (D1) REFERENCES SCOTT.DEPT (DEPTNO) | ENABLED | SCOTT | 66",
                "CONSTRAINT/FK_HIDDEN | FOREIGN KEY | (X) REFERENCES  | ENABLED | SCOTT | 66",
                "INDEX/IX_FB | NONUNIQUE INDEX | LOWER(\"D1\") | " + state + " | HR | 46",
                "INDEX/IX_FB | NONUNIQUE INDEX | ENAME, UPPER(\"ENAME\") DESC, \"SAL\"+1 | " + state +
                    " | SCOTT | 46",
                "INDEX/IX_OID | UNIQUE INDEX | SYS_NC_OID$ | " + state + " | SCOTT | 46",
            }));
        // A reload sends one statement of each kind, in the tree's order.
        server.clearLog();
        w->ShowConstraints();
        // Compares the whole log, so both the order and the absence of further statements are
        // checked: constraints, their columns, referenced keys, indexes, their columns,
        // expressions and finally triggers. Seven statements, whatever the number of keys and
        // indexes.
        EXPECT_EQ(server.statements(), QStringList({v.dbVer >= qzo::app::release::kOracle12_1
                                                        ? ConstraintLiteralQuery(v.dbVer, "SCOTT", "EMP")
                                                        : texts.const1,
                                                    kConstColumnsSql, v.referencedKeys, texts.const2,
                                                    kIndexColumnsSql, kIndexExpressionsSql, texts.const3}));

        // No foreign key and no hidden column of a function-based index: neither is asked for.
        ServeConstraints({{"PK_EMP", "P", nullptr, nullptr, nullptr, nullptr, "ENABLED", "USER NAME"}});
        ServeConsColumns("PK_EMP", {{"EMPNO"}});
        server.on(texts.const2)
            .when(BindsAre({"SCOTT", "EMP"}))
            .returns(kIndexCols, {{"SCOTT", "IX_OID", "UNIQUE", "NORMAL", "VISIBLE"},
                                  {"SCOTT", "IX_UP", "NONUNIQUE", "FUNCTION-BASED NORMAL", "VISIBLE"}});
        // Leaves the function-based index without columns, so there is no hidden name that would
        // call for the expressions. IX_OID still has its row from the first part of the pass.
        ServeIndexColumns("SCOTT", "IX_UP", {});
        server.clearLog();
        w->ShowConstraints();
        // The three nodes are PK_EMP, IX_OID and IX_UP.
        EXPECT_EQ(Nodes(w).size(), 3);
        EXPECT_EQ(server.statements().count(v.referencedKeys), 0);
        EXPECT_EQ(server.statements().count(kIndexExpressionsSql), 0);
        // The window of this release goes before the next pass changes the form's version, so that
        // pass loads into a window of its own.
        CloseWindows();
    }
}

// A failing read of the referenced keys or of the expressions stops the tree's
// load with the server's error: nothing is shown without what it refers to,
// the work query is closed and the next load shows everything.
TEST_F(TableEditorTest, AFailingReferencedKeyOrExpressionReadStopsTheTreeWithTheServersError) {
    const QString referencedKeys = ReferencedKeysQuery(form->DBVer, "SCOTT", "EMP");
    // What remains in the tree depends on how far the load came. The referenced keys are read
    // before any constraint node is made, so nothing is shown; the expressions are read after the
    // constraints are in place, so FK_A stays and just the index is missing.
    const struct {
        QString failing;
        QStringList shownOnFailure;
    } cases[] = {
        {referencedKeys, {}},
        {kIndexExpressionsSql,
         {"CONSTRAINT/FK_A | FOREIGN KEY | (D1) REFERENCES HR.DEPT (NO1) | ENABLED | SCOTT | 66"}},
    };
    ServeTable({ColumnRow("EMPNO", "NUMBER", 22, 4, 0, "1", nullptr)});
    ServeConstraints({});
    TfrmTable* w = Open("SCOTT", "EMP");
    ServeConstraints({{"FK_A", "R", nullptr, "HR", "PK_DEPT", "NO ACTION", "ENABLED", "USER NAME"}});
    ServeConsColumns("FK_A", {{"D1"}});
    server.on(texts.const2)
        .when(BindsAre({"SCOTT", "EMP"}))
        .returns(kIndexCols, {{"SCOTT", "IX_FB", "NONUNIQUE", "FUNCTION-BASED NORMAL", "VISIBLE"}});
    ServeIndexColumns("SCOTT", "IX_FB", {{"SYS_NC00005$"}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failing.left(40).toStdString());
        // Both answers are set up anew before one of them is turned into a failure. The order
        // matters, because the failure has to be the last thing registered for its text.
        ServeReferencedKeys({{"FK_A", "HR", "DEPT", "NO1"}});
        ServeIndexExpressions({{"SCOTT", "IX_FB", "SYS_NC00005$", "UPPER(\"ENAME\")", "ASC"}});
        server.on(c.failing).fails(942, "ORA-00942: table or view does not exist");
        try {
            w->ShowConstraints();
            ADD_FAILURE() << "no error";
        } catch (const qzo::db::EOracleError& e) {
            EXPECT_EQ(qzo::db::oraCode(e), 942);
        }
        EXPECT_EQ(Nodes(w), c.shownOnFailure);
        // A query left active would belong to the failed read; the load has to close it on the way
        // out of the exception.
        EXPECT_FALSE(w->qryWork->Active());
        ServeReferencedKeys({{"FK_A", "HR", "DEPT", "NO1"}});
        ServeIndexExpressions({{"SCOTT", "IX_FB", "SYS_NC00005$", "UPPER(\"ENAME\")", "ASC"}});
        w->ShowConstraints();
        EXPECT_EQ(Nodes(w),
                  QStringList(
                      {"CONSTRAINT/FK_A | FOREIGN KEY | (D1) REFERENCES HR.DEPT (NO1) | ENABLED | SCOTT | 66",
                       "INDEX/IX_FB | NONUNIQUE INDEX | UPPER(\"ENAME\") | VISIBLE | SCOTT | 46"}));
    }
}

// The older release differs in three places seen here: an index shows ENABLED where later ones
// show VISIBLE, the constraint query uses binds, and the columns come from ALL_TAB_COLUMNS.
TEST_F(TableEditorTest, BelowRelease11IndexesShowEnabledAndConstraintsAreBound) {
    SetVersion(102000, 10020004);
    ServeTable({ColumnRow("EMPNO", "NUMBER", 22, 4, 0, "1", nullptr)});
    ServeConstraints({});
    // The visibility cell holds a blank, so the state shown in the node cannot come from this row.
    server.on(texts.const2)
        .when(BindsAre({"SCOTT", "EMP"}))
        .returns(kIndexCols, {{"SCOTT", "EMP_X", "NONUNIQUE", "NORMAL", " "}});
    ServeIndexColumns("SCOTT", "EMP_X", {{"EMPNO"}});
    TfrmTable* w = Open("SCOTT", "EMP");
    EXPECT_EQ(Nodes(w), QStringList({"INDEX/EMP_X | NONUNIQUE INDEX | EMPNO | ENABLED | SCOTT | 46"}));
    EXPECT_TRUE(server.statements().contains(texts.const1));
    EXPECT_TRUE(texts.column.contains("ALL_TAB_COLUMNS A"));
}

TEST_F(TableEditorTest, FallbackTextsFindTheTableAndAMissingTableGivesNoWindow) {
    // Found only through the literal filter: the next load runs that text again.
    const QString literal = TableLiteralQuery(qzo::app::release::kOracle19, 19030000, "SCOTT", "EMP");
    // The normal attribute text is not served at all. It finds no row, and the editor has to go on
    // to the literal text to open the table.
    server.on(literal).returns(kTableCols, {TableRow("lit")});
    server.on(texts.column).returns(kColumnCols, {ColumnRow("A", "DATE", 7, nullptr, nullptr, "", nullptr)});
    TfrmTable* w = Open("SCOTT", "EMP");
    EXPECT_EQ(w->txtComment->text(), "lit");
    server.clearLog();
    // Changing the page loads again. The very first statement must be the text that found the
    // table, without another try of the one that had failed.
    w->pagObject->setCurrentWidget(w->tabStorage);
    EXPECT_EQ(server.statements().first(), literal);
    EXPECT_TRUE(w->FTypeName.isEmpty());

    // An object table: type owner and name come from the object-table text.
    Row objectRow = TableRow("obj");
    // The two cells that name the type of an object table, set in a copy of the ordinary row.
    objectRow[17] = "HR";
    objectRow[18] = "PERSON_T";
    // Served under the object-table text alone, so SCOTT.PERSONS is found by that fallback and by
    // none of the others.
    server.on(ObjectTableQuery(19030000))
        .when(BindsAre({"SCOTT", "PERSONS"}))
        .returns(kTableCols, {objectRow});
    TfrmTable* o = Open("SCOTT", "PERSONS");
    EXPECT_EQ(o->FTypeSchema, "HR");
    EXPECT_EQ(o->FTypeName, "PERSON_T");
    EXPECT_EQ(o->txtComment->text(), "obj");

    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    // No answer matches SCOTT.NONE. The user gets one message and the open ends with an abort,
    // which the caller sees as an exception rather than as a null window.
    EXPECT_THROW(Open("SCOTT", "NONE"), qzo::platform::EAbort);
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages().at(0).text, "定義情報を読み込めませんでした。");
    // The two windows are those of EMP and PERSONS; the failed open has left none in the area.
    EXPECT_EQ(main.area.subWindowList().size(), 2);
}

// A new table has nothing to read, so the categories must be there without a dictionary query and
// the source page, which has no text to show yet, stays hidden.
TEST_F(TableEditorTest, NewTableShowsThreeEmptyCategoriesAndKeepsTypedColumns) {
    TfrmTable* w = Open(QString(), QString());
    EXPECT_TRUE(w->IsNew());
    EXPECT_EQ(w->windowTitle(), "TABLE - 新規");
    EXPECT_EQ(w->cmbSchema->Text(), form->UserName());  // the logon user's schema
    EXPECT_FALSE(form->UserName().isEmpty());
    EXPECT_EQ(w->lstConst->topLevelItemCount(), 3);
    EXPECT_TRUE(Nodes(w).isEmpty());
    EXPECT_FALSE(w->pagObject->isTabVisible(w->pagObject->indexOf(w->tabSource)));
    // The dictionary views read by this editor start with ALL_, so an empty filter result means
    // that none was queried.
    EXPECT_TRUE(server.statements().filter("ALL_").isEmpty());
    // A second new table is another window.
    EXPECT_NE(Open(QString(), QString()), w);
}

// The split is placed when the page has its size: every new table opens with
// its column grid in sight, the constraint panel as high as it was left where
// there is room for both.
TEST_F(TableEditorTest, NewTablesOpenWithTheColumnGridInSight) {
    main.area.resize(1000, 700);
    main.area.show();
    struct Case {
        int stored;
        int constHeight;  // at least
    };
    // Writes a height and returns the one stored before, or -1 if there was none. The same
    // function thus serves to set a case, to remember the old value and to restore it.
    const auto store = [](int height) {
        TqzRegistry& reg = qzRegistry();
        EXPECT_TRUE(reg.OpenKey(kQzRegKey + QStringLiteral("\\GUI\\TABLE"), true));
        const int before = reg.GetInteger(QStringLiteral("ConstHeight"), -1);
        reg.WriteInteger(QStringLiteral("ConstHeight"), height);
        reg.CloseKey();
        return before;
    };
    // Remembers the stored height and writes it back in its destructor, so a failed ASSERT cannot
    // leave 5000 in the settings for other tests. Fetching the old value writes -1 for a moment;
    // the loop overwrites that before it opens a window.
    struct Restore {
        std::function<int(int)> store;
        int before;
        ~Restore() { store(before); }
    } restore{store, store(-1)};
    for (const Case& c : {Case{150, 50}, Case{5000, 50}}) {
        store(c.stored);
        // Opens two windows per height, because the second one starts with another window already
        // in the area.
        for (int window = 0; window < 2; ++window) {
            TfrmTable* w = Open(QString(), QString());
            w->parentWidget()->resize(900, 600);
            // The resize takes effect through events, and the split is placed during them.
            // Measured earlier, the heights would be those of a page without its size.
            QApplication::processEvents();
            const int total = w->spl1->height();
            // Makes sure the page really has a size. With a total near zero the limits below would
            // hold without proving anything.
            ASSERT_GT(total, 200) << c.stored << " window " << window;
            // With a total of 450, for example, the grid must have at least 150 pixels, less the
            // width of the split handle.
            EXPECT_GE(w->grdColumn->height(), total / 3 - w->spl1->handleWidth())
                << c.stored << " " << window;
            EXPECT_GE(w->pnlConst->height(), c.constHeight) << c.stored << " " << window;
        }
    }
}

// Answering No clears the modified mark, but a table that does not exist yet can still be created,
// so Create must not depend on that mark. The typed column has to survive the way to the storage
// page and back.
TEST_F(TableEditorTest, NewTableKeepsCreateEnabledAfterLeavingTheDefinitionWithoutCompiling) {
    TfrmTable* w = Open(QString(), QString());
    w->txtName->setText("T1");
    w->grdColumn->setCells(tcName, 0, "ID");
    w->SetModified(true);
    qzo::test::ScriptedResponder responder;
    // The answer is queued before the page change, because the question comes up inside
    // setCurrentWidget and is answered there.
    responder.answer(mb::IDNO);
    w->pagObject->setCurrentWidget(w->tabStorage);
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages().at(0).text, "情報が変更されています。コンパイルしますか？");
    EXPECT_EQ(w->pagObject->currentWidget(), w->tabStorage);
    EXPECT_FALSE(w->Modified());
    EXPECT_TRUE(w->actCompileUpdate());
    w->pagObject->setCurrentWidget(w->tabDefine);
    EXPECT_TRUE(w->actCompileUpdate());
    EXPECT_EQ(w->grdColumn->Cells(tcName, 0), "ID");
}

TEST_F(TableEditorTest, JapaneseNameThroughTheInputMethodAddsTheNextRow) {
    TfrmTable* w = Open(QString(), QString());
    main.area.resize(1000, 700);
    main.area.show();
    w->parentWidget()->showMaximized();
    // The test needs real keyboard focus: the committed text is sent to the focus widget. The
    // window therefore has to be shown and active before the grid is given the focus.
    QApplication::setActiveWindow(&main.area);
    QApplication::processEvents();
    TqzStringGrid* grid = w->grdColumn;
    const int rows = grid->RowCount();
    grid->setFocus();
    // Goes to the key cell first, so that entering the name cell of the blank row is a real change
    // of cell.
    grid->setCurrentCell(tcKey, rows - 1);
    grid->setCurrentCell(tcName, rows - 1);
    // Text still being composed must already open the cell editor. The commit then goes to that
    // editor, which has taken the focus from the grid.
    QInputMethodEvent preedit(QStringLiteral("しゃいんめい"), {});
    QApplication::sendEvent(grid, &preedit);
    ASSERT_TRUE(grid->EditorMode());
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("社員名"));
    QApplication::sendEvent(QApplication::focusWidget(), &commit);
    QTest::keyClick(grid->InplaceEditor(), Qt::Key_Return);
    EXPECT_EQ(grid->Cells(tcName, rows - 1), QStringLiteral("社員名"));
    EXPECT_EQ(grid->RowCount(), rows + 1) << "a blank row follows the typed one";
    w->SetModified(false);
}

// Release 12.1 is set first because the rule for ON NULL defaults depends on it. The steps build
// on one another: the rows and cells left by one block are the starting point of the next.
TEST_F(TableEditorTest, GridRulesWithKeysAndMouse) {
    SetVersion(qzo::app::release::kOracle12_1, 12010000);
    ServeTable({ColumnRow("EMPNO", "NUMBER", 22, 4, 0, "", nullptr),
                ColumnRow("FLAG", "CHAR", 1, nullptr, nullptr, "", "ON NULL 'N'", nullptr, "NO", "NO")});
    TfrmTable* w = Open("SCOTT", "EMP");
    main.area.resize(1000, 700);
    main.area.show();
    w->parentWidget()->showMaximized();
    QApplication::setActiveWindow(&main.area);
    QApplication::processEvents();
    TqzStringGrid* g = w->grdColumn;
    ASSERT_EQ(g->RowCount(), 4);
    g->setFocus();
    QApplication::processEvents();

    // Ticking the key mark ticks NOT NULL, which then stays ticked.
    g->setCurrentCell(tcKey, 1);
    // Space toggles a mark cell. The key mark sets NOT NULL with it, and a second Space on NOT
    // NULL must not clear it while the key mark stands.
    QTest::keyClick(g, Qt::Key_Space);
    EXPECT_EQ(g->Cells(tcKey, 1), "1");
    EXPECT_EQ(g->Cells(tcNotNull, 1), "1");
    EXPECT_TRUE(w->Modified());
    g->setCurrentCell(tcNotNull, 1);
    QTest::keyClick(g, Qt::Key_Space);
    EXPECT_EQ(g->Cells(tcNotNull, 1), "1");

    // The NOT NULL cell of an ON NULL default cannot be entered from 12c on.
    g->setCurrentCell(tcSize, 2);
    QTest::keyClick(g, Qt::Key_Right);
    EXPECT_EQ(g->Col(), tcSize);
    QTest::keyClick(g, Qt::Key_Space);
    EXPECT_EQ(g->Cells(tcNotNull, 2), "");
    g->setCurrentCell(tcSize, 1);
    QTest::keyClick(g, Qt::Key_Right);
    EXPECT_EQ(g->Col(), tcNotNull);

    // A name typed into the blank row adds the next blank row.
    g->setCurrentCell(tcName, 3);
    g->setEditorMode(false);
    // The first letter opens the editor and must not be lost; the others are typed into the editor
    // itself. The name ends up as NEW_COL, in capitals.
    QTest::keyClicks(g, "n");
    ASSERT_TRUE(g->EditorMode());
    QTest::keyClicks(g->InplaceEditor(), "ew_col");
    // The next blank row appears while the name is still being typed. Return must then not add
    // another one, so the count is 5 both before and after it.
    EXPECT_EQ(g->RowCount(), 5);
    QTest::keyClick(g->InplaceEditor(), Qt::Key_Return);
    EXPECT_EQ(g->Cells(tcName, 3), "NEW_COL");
    EXPECT_EQ(g->RowCount(), 5);
    // Zero marks a column that was not loaded from the dictionary, although it now has a name.
    EXPECT_EQ(g->Objects(tcName, 3).toInt(), 0);

    // The type cell of a row without a name takes no editor; DATE empties the size.
    g->setCurrentCell(tcType, 4);
    EXPECT_FALSE(g->Editing());
    g->setCells(tcSize, 1, "4");
    g->setCurrentCell(tcType, 1);
    EXPECT_TRUE(g->Editing());
    g->setCells(tcType, 1, "DATE");
    // setCells merely writes the cell, so the handler for typed text is called directly. DATE
    // takes no size and clears the 4; NUMBER below keeps its 5.
    w->grdColumnSetEditText(tcType, 1, "DATE");
    EXPECT_EQ(g->Cells(tcSize, 1), "");
    g->setCells(tcType, 2, "NUMBER");
    g->setCells(tcSize, 2, "5");
    w->grdColumnSetEditText(tcType, 2, "NUMBER");
    EXPECT_EQ(g->Cells(tcSize, 2), "5");

    // Up and down by position; delete on the blank row only empties it.
    g->setCurrentCell(tcName, 1);
    // The first row cannot go up and the blank last row can go neither way. Moving EMPNO down
    // swaps it with FLAG, and the cursor goes along to row 2.
    EXPECT_FALSE(w->actColUpUpdate());
    EXPECT_TRUE(w->actColDownUpdate());
    w->actColDownExecute();
    EXPECT_EQ(g->Cells(tcName, 2), "EMPNO");
    EXPECT_EQ(g->Row(), 2);
    g->setCurrentCell(tcName, g->RowCount() - 1);
    EXPECT_FALSE(w->actColUpUpdate());
    EXPECT_FALSE(w->actColDownUpdate());
    // Gives the blank row some content, so that deleting it has a visible effect. The row itself
    // must stay, since a new column is typed there.
    g->setCells(tcComment, g->RowCount() - 1, "x");
    const int rows = g->RowCount();
    w->btnColDeleteClick();
    EXPECT_EQ(g->RowCount(), rows);
    EXPECT_EQ(g->Cells(tcComment, rows - 1), "");
}

TEST_F(TableEditorTest, PageChangeAsksAndCancelKeepsTheEdits) {
    ServeTable({ColumnRow("EMPNO", "NUMBER", 22, 4, 0, "", nullptr)});
    TfrmTable* w = Open("SCOTT", "EMP");
    w->txtComment->setText("changed");
    EXPECT_TRUE(w->Modified());
    qzo::test::ScriptedResponder responder;
    // Cancel must undo the page change itself, not just the compile: the definition page is
    // current again and the typed comment is still in its field.
    responder.answer(mb::IDCANCEL);
    w->pagObject->setCurrentWidget(w->tabStorage);
    EXPECT_EQ(w->pagObject->currentWidget(), w->tabDefine);
    EXPECT_EQ(w->txtComment->text(), "changed");
    EXPECT_EQ(responder.messages().at(0).text, "情報が変更されています。コンパイルしますか？");

    // No lets the page change through and gives up the edits: the comment is again the one served
    // by the dictionary.
    responder.answer(mb::IDNO);
    w->pagObject->setCurrentWidget(w->tabSource);
    EXPECT_EQ(w->pagObject->currentWidget(), w->tabSource);
    EXPECT_EQ(w->txtComment->text(), "社員");
    EXPECT_FALSE(w->Modified());
    // The source page shows the CREATE text of the loaded table.
    EXPECT_TRUE(w->fraMemo->txtSQL->Text().startsWith("CREATE TABLE SCOTT.EMP\n(\n    EMPNO"));
    EXPECT_TRUE(w->fraMemo->txtSQL->Text().contains("COMMENT ON TABLE SCOTT.EMP IS '社員'\n/"));
}

namespace {

// The compile runs through a preview and an execution stand-in that record the
// statements; the runner stops at a failing guard as the execution window does.
class TableCompileTest : public TableEditorTest {
protected:
    void SetUp() override {
        TableEditorTest::SetUp();
        G_Option.ShowDDL = true;
        G_Option.BackupData = true;
        using namespace qzo::app;
        // Records the lines a user would see and, separately, the statements marked as guards.
        // Returning true stands for accepting the preview, after which the compile goes on to the
        // runner.
        catalog().Provide<SvcShowDDL>([this](const TDDLScript& script, const QString&, const QString&) {
            previews << script.ShownLines();
            for (int i = 0; i < script.Count(); ++i)
                if (script.At(i).guard)
                    guards << script.At(i).run;
            return true;
        });
        // Takes the statements from the front one by one. An ordinary error is counted and the
        // next statement still runs; an error in a guard aborts, so what comes after it is never
        // sent. The count of errors is the result the compile gets back.
        catalog().Provide<SvcRunDDL>([](TqzDBForm* owner, TDDLScript& script) {
            int errors = 0;
            while (!script.IsEmpty()) {
                const auto s = script.TakeFirst();
                try {
                    owner->ExecuteSQL(s.run);
                } catch (const qzo::db::DbError&) {
                    ++errors;
                    if (s.guard)
                        qzo::platform::Abort();
                }
            }
            return errors;
        });
        ServeTable({ColumnRow("EMPNO", "NUMBER", 22, 4, nullptr, "1", nullptr),
                    ColumnRow("ENAME", "VARCHAR2", 10, nullptr, nullptr, "", nullptr)});
        ServeConstraints({});
        server.on(texts.const2)
            .when(BindsAre({"SCOTT", "EMP"}))
            .returns(kIndexCols, {{"SCOTT", "EMP_IX", "NONUNIQUE", "NORMAL", "VISIBLE"}});
        ServeIndexColumns("SCOTT", "EMP_IX", {{"ENAME"}});
        // The foreign key that points to this table from another schema. A rebuild has to create
        // it again, because dropping the table with CASCADE CONSTRAINTS takes it away.
        server.on(ConstraintRefText())
            .returns({{"OWNER", FieldType::Varchar2}, {"CONSTRAINT_NAME", FieldType::Varchar2}},
                     {{"HR", "FK_EMP"}});
        server.on(TablePrivilegeQuery(false))
            .returns({{"GRANTEE", FieldType::Varchar2},
                      {"PRIVILEGE", FieldType::Varchar2},
                      {"GRANTABLE", FieldType::Varchar2}},
                     {{"HR", "ON COMMIT REFRESH", "NO"}});
        // The columns the copied rows are written back through, by name. A rebuild that changes
        // the column order needs such a list, since the copy still has the old order.
        server.on(CopyBackColumnQuery(qzo::app::release::kOracle19))
            .returns({{"COLUMN_NAME", FieldType::Varchar2}, {"COLUMN_ID", FieldType::Number}},
                     {{"EMPNO", 1}, {"ENAME", 2}});
    }
    // A new column in the empty last row and a new comment: an ALTER.
    static TqzStringGrid* AddBonusAndComment(TfrmTable* w) {
        w->txtComment->setText("新");
        TqzStringGrid* g = w->grdColumn;
        g->setCells(tcName, 3, "BONUS");
        g->setCells(tcType, 3, "NUMBER");
        g->setRowCount(5);
        return g;
    }
    // The expected query is spelled out here instead of being taken from the editor's code, so a
    // change of its text leaves the answer unmatched and shows up in the rebuild tests.
    static QString ConstraintRefText() {
        return "SELECT A.OWNER, A.CONSTRAINT_NAME FROM ALL_CONSTRAINTS A, ALL_CONSTRAINTS B WHERE A.R_OWNER "
               "= B.OWNER "
               "AND A.R_CONSTRAINT_NAME = B.CONSTRAINT_NAME AND B.OWNER = 'SCOTT' AND B.TABLE_NAME = 'EMP'";
    }
    // Script builders of the dependent kinds.
    void Scripts(const QString& index, const QString& constraint) {
        using namespace qzo::app;
        for (const auto& [code, text] : {std::pair{46, index}, std::pair{66, constraint}}) {
            TWindowKind kind;
            kind.name = QStringLiteral("Dep%1").arg(code);
            kind.objectTypes = {code};
            kind.open = [](TqzDBForm*, const TOpenRequest&) -> QWidget* { return nullptr; };
            // The text is captured by value, since the registered function is called long after
            // this loop has ended.
            kind.getScript = [text](TqzDBForm*, const TScriptRequest&) { return text; };
            catalog().AddWindowKind(std::move(kind));
        }
    }
    // The statements that change something, in the order sent: whatever does not start with
    // SELECT. Dictionary reads during a compile thus do not get in the way of an exact comparison.
    QStringList Changes() const {
        QStringList out;
        for (const QString& s : server.statements())
            if (!s.startsWith("SELECT"))
                out << s;
        return out;
    }

    QList<QStringList> previews;
    QStringList guards;
};

}  // namespace

TEST_F(TableCompileTest, AnAlterRunsItsStatementsAndReloads) {
    TfrmTable* w = Open("SCOTT", "EMP");
    AddBonusAndComment(w);
    // Drops the statements of the first load, so the log holds what the compile sent and nothing
    // before it.
    server.clearLog();
    w->Compile();
    ASSERT_EQ(previews.size(), 1);
    // The preview shows each statement with its closing slash, while the server receives it
    // without one. The column name is padded to 31 characters: BONUS has 5, so 26 blanks follow.
    EXPECT_EQ(previews.at(0),
              QStringList({"ALTER TABLE SCOTT.EMP", "ADD(BONUS" + QString(26, ' ') + "NUMBER)", "/",
                           "COMMENT ON TABLE SCOTT.EMP IS '新'", "/"}));
    EXPECT_EQ(Changes(), QStringList({"ALTER TABLE SCOTT.EMP\nADD(BONUS" + QString(26, ' ') + "NUMBER)",
                                      "COMMENT ON TABLE SCOTT.EMP IS '新'"}));
    EXPECT_FALSE(w->Modified());
    // The flag is set while a compile runs and must be down again after it, on the failing paths
    // as well as on this one.
    EXPECT_FALSE(TableCompiling);
}

TEST_F(TableCompileTest, ARefusedAlterKeepsTheEditsAndIsNotReloaded) {
    TfrmTable* w = Open("SCOTT", "EMP");
    TqzStringGrid* g = AddBonusAndComment(w);
    // Fails the ADD alone. The statement is not a guard, so the comment is still sent after it,
    // and the error count then keeps the editor from reloading.
    server.onRegex("^ALTER TABLE SCOTT\\.EMP\nADD")
        .fails(1430, "ORA-01430: column being added already exists");
    server.clearLog();
    w->Compile();
    EXPECT_EQ(Changes(), QStringList({"ALTER TABLE SCOTT.EMP\nADD(BONUS" + QString(26, ' ') + "NUMBER)",
                                      "COMMENT ON TABLE SCOTT.EMP IS '新'"}));
    // The dictionary is not read again: the typed column and comment stay.
    EXPECT_FALSE(server.lastStatement(texts.column).has_value());
    EXPECT_EQ(g->Cells(tcName, 3), "BONUS");
    EXPECT_EQ(w->txtComment->text(), "新");
    EXPECT_TRUE(w->Modified());
    EXPECT_FALSE(TableCompiling);
}

// Checks the whole path of a rebuild: copy the rows, drop, create, bring the rows back, commit,
// then recreate the index, the foreign key and the grant, and finally drop the copy.
TEST_F(TableCompileTest, ARebuildKeepsRowsAndRecreatesWhatStandsOnTheTable) {
    Scripts("CREATE INDEX SCOTT.EMP_IX ON SCOTT.EMP (ENAME)\n/",
            "ALTER TABLE HR.X ADD CONSTRAINT FK_EMP FOREIGN KEY (E) REFERENCES SCOTT.EMP (EMPNO)\n/");
    TfrmTable* w = Open("SCOTT", "EMP");
    w->grdColumn->setCurrentCell(tcName, 1);
    // Moving EMPNO below ENAME changes the order of existing columns, which ADD or MODIFY cannot
    // do. This small edit is what forces the table to be rebuilt in the tests here.
    w->actColDownExecute();
    server.clearLog();
    w->Compile();
    ASSERT_EQ(previews.size(), 1);
    const QStringList lines = previews.at(0);
    ASSERT_GE(lines.size(), 3);
    // The copy's name is made up by the editor, so the test cuts it out of the first preview line:
    // from "CREATE TABLE SCOTT.EMP_..." it keeps the part after the dot and uses it in the later
    // expectations.
    const QString copy = lines.at(0).mid(QString("CREATE TABLE SCOTT.").size());
    EXPECT_TRUE(copy.startsWith("EMP_")) << copy.toStdString();
    // The copy is the sole guard. If it fails, the runner stops in front of the DROP; errors after
    // it no longer stop the run.
    EXPECT_EQ(guards, QStringList({"CREATE TABLE SCOTT." + copy + "\n  AS SELECT * FROM SCOTT.EMP"}));
    const QString text = lines.join("\n");
    const QStringList order = {"  AS SELECT * FROM SCOTT.EMP",
                               "DROP TABLE SCOTT.EMP CASCADE CONSTRAINTS",
                               "CREATE TABLE SCOTT.EMP\n(\n    ENAME",
                               "INSERT INTO SCOTT.EMP\n  (EMPNO, ENAME)\n  SELECT "
                               "EMPNO, ENAME FROM SCOTT." +
                                   copy,
                               "COMMIT",
                               "CREATE INDEX SCOTT.EMP_IX",
                               "REFERENCES SCOTT.EMP (EMPNO)",
                               "GRANT ON COMMIT REFRESH ON SCOTT.EMP TO HR"};
    // Each part is searched from where the previous one was found, so the loop checks the order as
    // well as the presence. A missing part gives -1 and fails the comparison; the maximum then
    // keeps the position from falling back, so the remaining parts are still checked from the
    // right place.
    int at = 0;
    for (const QString& part : order) {
        const int next = text.indexOf(part, at);
        EXPECT_GE(next, at) << part.toStdString();
        at = std::max(at, next);
    }
    // A clean run drops the copy afterwards.
    EXPECT_EQ(Changes().last(), "DROP TABLE SCOTT." + copy);
}

// Even with no index and no trigger to bring back, the DROP must carry CASCADE CONSTRAINTS, and
// grants on single columns must be given again after it with their grant option.
TEST_F(TableCompileTest, AParentWithNothingOfItsOwnDropsWithCascadeAndRegrantsItsColumns) {
    // No index or trigger stands on the table; only another table's foreign
    // key references it, which the server would not let the DROP leave behind.
    server.on(texts.const2).when(BindsAre({"SCOTT", "EMP"})).returns(kIndexCols, {});
    server.on(ColumnPrivilegeQuery(false))
        .returns({{"GRANTEE", FieldType::Varchar2},
                  {"PRIVILEGE", FieldType::Varchar2},
                  {"GRANTABLE", FieldType::Varchar2},
                  {"COLUMN_NAME", FieldType::Varchar2}},
                 {{"HR", "UPDATE", "NO", "ENAME"}, {"PUBLIC", "REFERENCES", "YES", "EMPNO"}});
    Scripts("", "ALTER TABLE HR.X ADD CONSTRAINT FK_EMP FOREIGN KEY (E) REFERENCES SCOTT.EMP (EMPNO)\n/");
    TfrmTable* w = Open("SCOTT", "EMP");
    w->grdColumn->setCurrentCell(tcName, 1);
    w->actColDownExecute();
    server.clearLog();
    w->Compile();
    const QStringList changes = Changes();
    EXPECT_TRUE(changes.contains("DROP TABLE SCOTT.EMP CASCADE CONSTRAINTS"));
    // Compares whole statements, so the plain DROP is not mistaken for the beginning of the one
    // with CASCADE.
    EXPECT_FALSE(changes.contains("DROP TABLE SCOTT.EMP"));
    const int grants = int(changes.indexOf("GRANT UPDATE (ENAME) ON SCOTT.EMP TO HR"));
    // The position is -1 when the grant is missing, which fails this comparison too, as the DROP
    // was found above.
    EXPECT_GT(grants, changes.indexOf("DROP TABLE SCOTT.EMP CASCADE CONSTRAINTS"));
    EXPECT_TRUE(changes.contains("GRANT REFERENCES (EMPNO) ON SCOTT.EMP TO PUBLIC WITH GRANT OPTION"));
    EXPECT_TRUE(changes.contains(
        "ALTER TABLE HR.X ADD CONSTRAINT FK_EMP FOREIGN KEY (E) REFERENCES SCOTT.EMP (EMPNO)"));
}

TEST_F(TableCompileTest, AFailingCopyStopsBeforeTheDropAndTheCopyIsNamed) {
    Scripts("CREATE INDEX SCOTT.EMP_IX ON SCOTT.EMP (ENAME)\n/",
            "ALTER TABLE HR.X ADD CONSTRAINT FK_EMP FOREIGN KEY (E) REFERENCES SCOTT.EMP (EMPNO)\n/");
    // The underscore after EMP limits the failure to the copy; creating SCOTT.EMP itself would not
    // match.
    server.onRegex("^CREATE TABLE SCOTT\\.EMP_").fails(1031, "ORA-01031: insufficient privileges");
    TfrmTable* w = Open("SCOTT", "EMP");
    w->grdColumn->setCurrentCell(tcName, 1);
    w->actColDownExecute();
    server.clearLog();
    qzo::test::ScriptedResponder responder;
    // The test does not depend on whether a message box appears, so the prepared answer may stay
    // unused.
    responder.allowUnused();
    responder.answer(mb::IDOK);
    w->Compile();
    // The copy did not come about, so the table with the rows must still stand. The edits are kept
    // as well, as the modified mark shows.
    for (const QString& s : Changes())
        EXPECT_FALSE(s.startsWith("DROP TABLE SCOTT.EMP")) << s.toStdString();
    EXPECT_TRUE(w->Modified());
}

TEST_F(TableCompileTest, ADependentThatCannotBeWrittenStopsTheRebuild) {
    // The constraint script ends after the name, without a FOREIGN KEY part. The rebuild could not
    // restore the key from that, so the compile has to stop before it shows or runs anything and
    // name HR.FK_EMP.
    Scripts("CREATE INDEX SCOTT.EMP_IX ON SCOTT.EMP (ENAME)\n/", "ALTER TABLE HR.X ADD CONSTRAINT FK_EMP\n/");
    TfrmTable* w = Open("SCOTT", "EMP");
    w->grdColumn->setCurrentCell(tcName, 1);
    w->actColDownExecute();
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    server.clearLog();
    EXPECT_THROW(w->Compile(), qzo::platform::EAbort);
    EXPECT_TRUE(previews.isEmpty());
    EXPECT_TRUE(Changes().isEmpty());
    EXPECT_TRUE(responder.messages().at(0).text.endsWith("HR.FK_EMP"));
    EXPECT_FALSE(TableCompiling);
}

// Two checks at different points: a VARCHAR2 column without a length, and a new table without a
// name. Both end in one message and an abort, ahead of the preview.
TEST_F(TableCompileTest, InputChecksStopBeforeAnythingRuns) {
    TfrmTable* w = Open("SCOTT", "EMP");
    qzo::test::ScriptedResponder responder;
    w->grdColumn->setCells(tcSize, 2, "");
    responder.answer(mb::IDOK);
    EXPECT_THROW(w->Compile(), qzo::platform::EAbort);
    EXPECT_EQ(responder.messages().at(0).text, "列の長さを指定して下さい。");
    // The cursor is put on the cell that caused the message, so the user can type the length at
    // once.
    EXPECT_EQ(w->grdColumn->Col(), tcSize);
    EXPECT_EQ(w->grdColumn->Row(), 2);

    TfrmTable* fresh = Open(QString(), QString());
    responder.answer(mb::IDOK);
    EXPECT_THROW(fresh->Compile(), qzo::platform::EAbort);
    // The responder keeps its messages over both windows, so the second one stands at index 1.
    EXPECT_EQ(responder.messages().at(1).text, "名前を入力して下さい。");
    EXPECT_TRUE(previews.isEmpty());
}

// The script output's options with the rows in the script itself, restored afterwards.
struct RowScriptOptions {
    TScriptOption saved = G_ScriptOption;
    RowScriptOptions() {
        G_ScriptOption.Owner = 0;
        G_ScriptOption.Insert = true;
        G_ScriptOption.InsertMode = 0;
    }
    ~RowScriptOptions() { G_ScriptOption = saved; }
};

TEST_F(TableEditorTest, ScriptOutputWritesACopyWithItsRowsAndNamesALostBlob) {
    const RowScriptOptions scriptOptions;
    G_ScriptOption.NullLine = false;
    ServeTable({ColumnRow("EMPNO", "NUMBER", 22, 4, nullptr, "1", nullptr),
                ColumnRow("ENAME", "VARCHAR2", 10, nullptr, nullptr, "", nullptr),
                ColumnRow("PIC", "BLOB", 4000, nullptr, nullptr, "", nullptr)});
    ServeConstraints({{"PK_EMP", "P", nullptr, nullptr, nullptr, nullptr, "ENABLED", "USER NAME"},
                      {"CK_X", "C", "EMPNO > 0", nullptr, nullptr, nullptr, "ENABLED", "USER NAME"}});
    ServeConsColumns("PK_EMP", {{"EMPNO"}});
    // The first row covers a quote that must be doubled and a BLOB that a VALUES list cannot
    // carry, so null is written for it. The second row covers an empty text, written as '', and a
    // BLOB that is null anyway.
    server.on("SELECT * FROM SCOTT.EMP")
        .returns({{"EMPNO", FieldType::Number}, {"ENAME", FieldType::Varchar2}, {"PIC", FieldType::Blob}},
                 {{1, "O'Neil", qzo::db::makeMemoryLob(QByteArray("\x89PNG", 4))}, {2, "", nullptr}});
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Reads SCOTT.EMP but writes the script for HR.EMP2, so both the CREATE and the INSERT
    // statements must use the new owner and name. The last argument asks for the primary key.
    TfrmTable::GetScript(form.get(), "SCOTT", "EMP", &buffer, "HR", "EMP2", true);
    const QString text =
        QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
    EXPECT_TRUE(text.startsWith("CREATE TABLE HR.EMP2\r\n(\r\n")) << text.toStdString();
    // A copy with its key carries only the key.
    EXPECT_TRUE(text.contains("    CONSTRAINT PK_EMP PRIMARY KEY (EMPNO)")) << text.toStdString();
    EXPECT_FALSE(text.contains("CK_X"));
    EXPECT_TRUE(text.contains("INSERT INTO HR.EMP2 VALUES(1,'O''Neil',null)\r\n/\r\n"));
    EXPECT_TRUE(text.contains("INSERT INTO HR.EMP2 VALUES(2,'',null)\r\n/\r\n"));
    ASSERT_EQ(responder.messages().size(), 1);
    // One message for the whole script, naming the table and the column whose content was left
    // out.
    EXPECT_TRUE(responder.messages().at(0).text.endsWith("SCOTT.EMP: PIC"));
    // The hidden window is gone again.
    EXPECT_TRUE(main.area.subWindowList().isEmpty());
}

TEST_F(TableEditorTest, AScriptWritesTheCreateTextTheSourcePageShows) {
    // The script's hidden editor keeps the CREATE text without a source page of
    // its own: what it writes is the source the shown editor gives with its
    // storage details, line for line.
    const TScriptOption saved = G_ScriptOption;
    const bool savedStorage = G_Option.ShowStorageSource;
    const auto restore = qScopeGuard([&] {
        G_ScriptOption = saved;
        G_Option.ShowStorageSource = savedStorage;
    });
    G_Option.ShowStorageSource = true;
    qzo::test::ScriptedResponder responder;  // any box shown here fails the test
    // The source page shows neither rows nor separate index scripts, so both are switched off to
    // make the texts comparable. The storage parts are switched on instead, to match the source
    // shown with its storage details.
    G_ScriptOption.Insert = false;
    G_ScriptOption.Index = false;
    G_ScriptOption.Pct = G_ScriptOption.Trn = G_ScriptOption.TBS = true;
    G_ScriptOption.Storage = G_ScriptOption.CacheLog = true;
    ServeTable({ColumnRow("EMPNO", "NUMBER", 22, 4, nullptr, "1", "番号"),
                ColumnRow("ENAME", "VARCHAR2", 10, nullptr, nullptr, "", nullptr),
                ColumnRow("HIRED", "DATE", 7, nullptr, nullptr, "", nullptr)});
    ServeConstraints({{"CK_X", "C", "EMPNO > 0", nullptr, nullptr, nullptr, "ENABLED", "USER NAME"}});
    TfrmTable* w = TfrmTable::Open(form.get(), "SCOTT", "EMP", omSource);
    ASSERT_NE(w->fraMemo, nullptr);
    ASSERT_NE(w->fraData, nullptr);
    QStringList lines = w->fraMemo->txtSQL->Text().split(u'\n');
    // Brings the shown text into the form of a script: no empty lines, and a carriage return and
    // line feed after each line, the last one included.
    DeleteEmptyLines(lines);
    // Guards against a comparison of two nearly empty texts, which would succeed without showing
    // anything.
    ASSERT_GT(lines.size(), 5);
    const QString shown = lines.join("\r\n") + "\r\n";

    const QString script = MemoryScript("SCOTT", "EMP");
    EXPECT_EQ(script.toStdString(), shown.toStdString());
    EXPECT_TRUE(script.contains("\r\n    CONSTRAINT CK_X CHECK (EMPNO > 0)\r\n)\r\nPCTFREE 10\r\n"))
        << script.toStdString();
}

// Stops the row output in two ways and then checks that the file holds an unbroken run of complete
// statements from the first row on, with the CREATE text before them.
TEST_F(TableEditorTest, AStoppedRowScriptKeepsEveryRowReadBeforeTheStop) {
    const RowScriptOptions scriptOptions;
    G_ScriptOption.Index = false;
    ServeTable({ColumnRow("EMPNO", "NUMBER", 22, 4, nullptr, "1", nullptr),
                ColumnRow("ENAME", "VARCHAR2", 10, nullptr, nullptr, "", nullptr)});
    ServeConstraints({});
    main.main.show();
    QApplication::setActiveWindow(&main.main);
    constexpr int kRows = 5000;
    // Esc between rows, and Esc during a fetch, which the server ends with ORA-01013.
    for (const bool serverCancels : {false, true}) {
        SCOPED_TRACE(serverCancels ? "the server cancels a fetch" : "Esc between rows");
        // The rows are made one at a time while the editor fetches, which lets the test act at an
        // exact row.
        server.on("SELECT * FROM SCOTT.EMP")
            .generates(
                {{"EMPNO", FieldType::Number}, {"ENAME", FieldType::Varchar2}}, kRows,
                [this, serverCancels](qint64 i, Row& row) {
                    // Rows 0 to 2499 have been made when the error comes. That is the upper limit
                    // for the number of statements written in this pass.
                    if (serverCancels && i == 2500)
                        throw qzo::db::EOracleError(qzo::db::ora::UserCancel,
                                                    "ORA-01013: user requested cancel of current operation");
                    // The rows come from the session's worker; the key goes to the window.
                    if (!serverCancels && i == 1500)
                        QMetaObject::invokeMethod(
                            &main.main,
                            [w = &main.main] {
                                QCoreApplication::postEvent(
                                    w, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
                            },
                            Qt::QueuedConnection);
                    // Slows the rest down, so that the key press arrives before the rows run out:
                    // the 3499 rows after number 1500 take at least 200 microseconds each, about
                    // 0.7 seconds together.
                    if (!serverCancels && i > 1500)
                        QThread::usleep(200);
                    row = {i, QStringLiteral("N%1").arg(i)};
                });
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        EXPECT_THROW(TfrmTable::GetScript(form.get(), "SCOTT", "EMP", &buffer), qzo::platform::EAbort);
        const QString text =
            QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
        const qsizetype first = text.indexOf("INSERT INTO");
        ASSERT_GT(first, 0) << text.left(2000).toStdString();
        EXPECT_TRUE(text.startsWith("CREATE TABLE SCOTT.EMP"));
        // Whole statements of the first rows, in order, none left out.
        const int written = int(text.count("INSERT INTO"));
        // The exact count depends on how the rows were fetched and when the key arrived, so limits
        // are used. At least 1000 rows must survive a cancel at row 2500; for Esc it is enough
        // that some rows were written, but not all 5000.
        EXPECT_GE(written, serverCancels ? 1000 : 1);
        EXPECT_LT(written, serverCancels ? 2500 : kRows);
        QString rows;
        for (int i = 0; i < written; ++i)
            rows += QStringLiteral("INSERT INTO SCOTT.EMP VALUES(%1,'N%1')\r\n/\r\n").arg(i);
        EXPECT_TRUE(text.mid(first) == rows) << text.right(200).toStdString();
    }
}

// The script options send the rows to a data file of their own, which several tables share. New
// rows go behind the existing content, and the script itself keeps the CREATE text without them.
TEST_F(TableEditorTest, RowsInTheSharedDataFileFollowWhatItHeldAndLeaveTheScript) {
    const RowScriptOptions scriptOptions;
    QTemporaryDir out;
    G_ScriptOption.InsertMode = 2;
    G_ScriptOption.OneScript = false;
    G_ScriptOption.Dir = false;
    G_ScriptOption.Index = false;
    G_ScriptOption.Path = out.path();
    G_Option.Encoding = int(qzo::platform::TextEncoding::Utf8);
    const QString dataFile = out.filePath("_DATA.SQL");
    {
        QFile earlier(dataFile);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("-- earlier table\r\n");
    }
    ServeTable({ColumnRow("EMPNO", "NUMBER", 22, 4, nullptr, "1", nullptr),
                ColumnRow("ENAME", "VARCHAR2", 10, nullptr, nullptr, "", nullptr)});
    ServeConstraints({});
    server.on("SELECT * FROM SCOTT.EMP")
        .returns({{"EMPNO", FieldType::Number}, {"ENAME", FieldType::Varchar2}}, {{7, "社員"}, {8, nullptr}});
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    TfrmTable::GetScript(form.get(), "SCOTT", "EMP", &buffer);
    QFile written(dataFile);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(written.readAll()), "-- earlier table\r\n"
                                                    "INSERT INTO SCOTT.EMP VALUES(7,'社員')\r\n/\r\n"
                                                    "INSERT INTO SCOTT.EMP VALUES(8,null)\r\n/\r\n");
    // Looks in the script for any INSERT, since a row written to both places would be loaded
    // twice.
    EXPECT_FALSE(QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2)
                     .contains("INSERT"));
    // The file was replaced whole: no temporary is left beside it.
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"_DATA.SQL"});
}

TEST_F(TableEditorTest, DataPageOpensTheRowsAndAsksForBindValuesFirst) {
    // The grid keeps its column widths in the temporary folder: this test's own,
    // not the working folder.
    QTemporaryDir temp;
    G_Option.TempDir = temp.path() + u'/';
    G_Option.InitShowDataGrid = true;
    G_Option.DateFormat = "yyyy/MM/dd";
    ServeTable({ColumnRow("EMPNO", "NUMBER", 22, 4, nullptr, "1", nullptr),
                ColumnRow("ENAME", "VARCHAR2", 10, nullptr, nullptr, "", nullptr)});
    // The names are quoted, and ROWID is added after the table's own columns. The text has to
    // match to the letter, because the scripted rows are served under it.
    const QString select = "SELECT \"EMPNO\", \"ENAME\", ROWID FROM \"SCOTT\".\"EMP\"";
    server.on(select).returns(
        {{"EMPNO", FieldType::Number}, {"ENAME", FieldType::Varchar2}, {"ROWID", FieldType::RowId}},
        {{7369, "SMITH", "AAA"}});
    qzo::test::ScriptedResponder responder;  // any box shown here fails the test
    TfrmTable* w = TfrmTable::Open(form.get(), "SCOTT", "EMP", omData);
    EXPECT_EQ(w->pagObject->currentWidget(), w->tabData);
    EXPECT_TRUE(server.statements().contains(select));
    EXPECT_TRUE(w->fraData->qryData.Active());

    // A bind variable in a condition: the first query asks for its value.
    const QString bound = select + " WHERE EMPNO = :N";
    server.on(bound).returns(
        {{"EMPNO", FieldType::Number}, {"ENAME", FieldType::Varchar2}, {"ROWID", FieldType::RowId}},
        {{7499, "ALLEN", "AAB"}});
    // Row 1 is EMPNO and column 2 takes the condition. The bare :N turns into WHERE EMPNO = :N in
    // the query.
    w->grdWhere->setCells(2, 1, ":N");
    server.clearLog();
    // The first attempt finds a bind without a value. It fills the parameter grid with the name N
    // and aborts, and the bound query must not have reached the server yet.
    EXPECT_THROW(w->pagObjectChange(), qzo::platform::EAbort);
    EXPECT_FALSE(server.statements().contains(bound));
    // The second half accepts a grid that is not on screen because a parent is not shown: it is
    // enough that the grid itself was not hidden.
    EXPECT_TRUE(w->grdParam->isVisible() || !w->grdParam->isHidden());
    EXPECT_EQ(w->grdParam->Cells(0, 1), "N");
    w->grdParam->setCells(1, 1, "7499");
    w->pagObjectChange();
    const auto sent = server.lastStatement("WHERE EMPNO");
    // Stops the test here if the query was not sent; the next line reads the statement through
    // this optional.
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->bind("N").toString(), "7499");
}

TEST_F(TableEditorTest, MenuDropsAnIndexOfAnotherSchemaAndTheTableDropTakesItsBoxes) {
    ServeTable({ColumnRow("EMPNO", "NUMBER", 22, 4, nullptr, "1", nullptr)});
    ServeConstraints({});
    // Owner and name are in lower case, so the DROP must quote both. Unquoted, the server would
    // look for HR.EMP_IX.
    server.on(texts.const2)
        .when(BindsAre({"SCOTT", "EMP"}))
        .returns(kIndexCols, {{"hr", "emp_ix", "NONUNIQUE", "NORMAL", "VISIBLE"}});
    ServeIndexColumns("hr", "emp_ix", {{"EMPNO"}});
    TfrmTable* w = Open("SCOTT", "EMP");
    // The categories stand in a fixed order, constraints, indexes, triggers, so top-level item 1
    // is the one for indexes.
    auto* index = dynamic_cast<TqzTreeNode*>(w->lstConst->topLevelItem(1))->Item(0);
    w->lstConst->setCurrentItem(index);
    // The menu's entries are set for the current node when it pops up. A visible index can be
    // deleted and disabled, but there is nothing to enable.
    w->popConstPopup();
    EXPECT_TRUE(w->mnuConstDelete->isEnabled());
    EXPECT_TRUE(w->mnuConstDisable->isEnabled());
    EXPECT_FALSE(w->mnuConstEnable->isEnabled());
    qzo::test::ScriptedResponder responder;
    // The Delete key asks the same question; No runs nothing.
    responder.answer(mb::IDNO);
    server.clearLog();
    QTest::keyClick(w->lstConst, Qt::Key_Delete);
    EXPECT_EQ(responder.messages().at(0).text, "インデックスを削除しますか？");
    EXPECT_FALSE(server.statements().contains("DROP INDEX \"hr\".\"emp_ix\""));
    // Takes the node from the tree again instead of using the pointer from above, so the step does
    // not depend on that item still being alive.
    w->lstConst->setCurrentItem(dynamic_cast<TqzTreeNode*>(w->lstConst->topLevelItem(1))->Item(0));
    // Two answers for two boxes: Yes to the question, OK to the message that the index is gone.
    // With the question answered by No before, the final message is the third one, at index 2.
    responder.answer(mb::IDYES).answer(mb::IDOK);
    w->mnuConstDelete->trigger();
    EXPECT_TRUE(server.statements().contains("DROP INDEX \"hr\".\"emp_ix\""));
    EXPECT_EQ(responder.messages().at(2).text, "インデックスが削除されました。");

    QStringList boxes;
    responder
        .answerDialog([&](QDialog* d) {
            for (auto* box : d->findChildren<QCheckBox*>()) {
                boxes << box->text();
                box->setChecked(true);
            }
            return int(mb::IDYES);
        })
        .answer(mb::IDOK);
    w->actDelete->trigger();
    EXPECT_EQ(boxes, QStringList({"CASCADE CONSTRAINTS オプション", "PURGE オプション"}));
    EXPECT_TRUE(server.statements().contains("DROP TABLE SCOTT.EMP CASCADE CONSTRAINTS PURGE"));
    EXPECT_EQ(responder.messages().last().text, "オブジェクトが削除されました。");
}

// The pages of the window that Tab passes, in the order it passes them: each
// named stop as the index of the page it is on.
static QList<int> TabPages(TfrmTable* w) {
    QList<int> pages;
    QWidget* window = w->window();
    for (QWidget* s = window->nextInFocusChain(); s != window; s = s->nextInFocusChain()) {
        if (!(s->focusPolicy() & Qt::TabFocus) || s->objectName().isEmpty())
            continue;
        for (int i = 0; i < w->pagObject->count(); ++i)
            if (w->pagObject->widget(i)->isAncestorOf(s))
                pages << i;
    }
    return pages;
}

// The cross references are made when their page first loads; Tab goes through
// the pages in their order, the late-made frame in its place among them.
TEST_F(TableEditorTest, CrossReferencesAreMadeWhenTheirPageFirstLoads) {
    ServeTable({ColumnRow("EMPNO", "NUMBER", 22, 4, nullptr, "1", nullptr)});
    main.area.resize(1000, 700);
    main.area.show();
    TfrmTable* w = Open("SCOTT", "EMP");
    EXPECT_EQ(w->fraCross, nullptr);
    // The page exists from the start even though its frame does not, so its index can be taken
    // before the first visit.
    const int cross = w->pagObject->indexOf(w->tabCross);
    w->pagObject->setCurrentWidget(w->tabCross);
    ASSERT_NE(w->fraCross, nullptr);
    EXPECT_TRUE(w->fraCross->isVisible());
    EXPECT_TRUE(w->fraCross->lstTree1->isVisible());
    const QList<int> pages = TabPages(w);
    QStringList order;
    for (int p : pages)
        order << QString::number(p);
    // A frame made late would join the end of the focus chain by default. Its page index would
    // then come after those of later pages, such as 0, 1, 3, 2, which is not sorted and fails
    // here.
    EXPECT_TRUE(std::is_sorted(pages.begin(), pages.end())) << order.join(' ').toStdString();
    EXPECT_TRUE(pages.contains(cross));
    // Makes sure the walk reached a further page besides the cross references, as an almost empty
    // list would be sorted too.
    EXPECT_TRUE(pages.contains(w->pagObject->indexOf(w->tabInMemory)));
    // Loaded again on the page, the frame is the same one.
    TfraCross* frame = w->fraCross;
    w->pagObject->setCurrentWidget(w->tabDefine);
    w->pagObject->setCurrentWidget(w->tabCross);
    EXPECT_EQ(w->fraCross, frame);
}

TEST_F(TableEditorTest, InMemoryPageListsTheTablesColumns) {
    ServeTable({ColumnRow("EMPNO", "NUMBER", 22, 4, nullptr, "1", nullptr),
                ColumnRow("ENAME", "VARCHAR2", 10, nullptr, nullptr, nullptr, nullptr)});
    main.area.resize(1000, 700);
    main.area.show();
    TfrmTable* w = Open("SCOTT", "EMP");
    // The page shown builds its grid, which shows the rows loaded before.
    EXPECT_EQ(w->fraInMemory->BuiltGrid(), nullptr);
    w->pagObject->setCurrentWidget(w->tabInMemory);
    QTableWidget* grid = w->fraInMemory->BuiltGrid();
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->isVisible());
    QStringList names;
    // Column 1 of this grid holds the names. Cells without an item are passed over instead of
    // being read through a null pointer.
    for (int r = 0; r < grid->rowCount(); ++r)
        if (auto* item = grid->item(r, 1))
            names << item->text();
    EXPECT_EQ(names, QStringList({"EMPNO", "ENAME"}));
}

// A load of the In-Memory frame asks once whether the column-level view can be
// read, however many of its parts need to know, and then reads it. The page
// shows the area's and the segment's sizes; a script's hidden editor, which
// shows nothing, sends none of those reads (what it writes is the shown
// source's text, AScriptWritesTheCreateTextTheSourcePageShows).
TEST_F(TableEditorTest, AScriptSendsNoInMemoryStatusReadsThatOnlyThePageShows) {
    ServeTable({ColumnRow("EMPNO", "NUMBER", 22, 4, nullptr, "1", nullptr)});
    const QString columnLevel = InMemoryQueryText(TInMemoryQuery::ColumnLevel);
    auto count = [&](const QString& sql) { return server.statements().count(sql); };
    TfrmTable* w = Open("SCOTT", "EMP");
    server.clearLog();
    w->pagObject->setCurrentWidget(w->tabInMemory);
    // Two statements with the same text: the first finds out whether the view can be read, the
    // second reads it. A third would mean that some part had asked again on its own.
    EXPECT_EQ(count(columnLevel), 2);
    EXPECT_EQ(count(InMemoryAreaQuery(false)), 1);
    EXPECT_EQ(count(InMemorySegmentSizeQuery()), 1);
    EXPECT_EQ(count(InMemoryPopulatingQuery()), 1);

    const TScriptOption saved = G_ScriptOption;
    const auto restore = qScopeGuard([&] { G_ScriptOption = saved; });
    G_ScriptOption.Insert = G_ScriptOption.Index = false;
    server.clearLog();
    EXPECT_TRUE(MemoryScript("SCOTT", "EMP").startsWith("CREATE TABLE"));
    // The script needs the column settings for its text, so these two reads remain, while the
    // reads for sizes and progress below must be gone.
    EXPECT_EQ(count(columnLevel), 2);
    EXPECT_EQ(count(InMemoryAreaQuery(false)), 0);
    EXPECT_EQ(count(InMemorySegmentSizeQuery()), 0);
    EXPECT_EQ(count(InMemoryPopulatingQuery()), 0);
}

TEST_F(TableEditorTest, NewIndexFromTheTreeIsOpenedForThisTable) {
    ServeTable({ColumnRow("EMPNO", "NUMBER", 22, 4, nullptr, "1", nullptr)});
    ServeConstraints({});
    server.on(texts.const2)
        .when(BindsAre({"SCOTT", "EMP"}))
        .returns(kIndexCols, {{"SCOTT", "EMP_IX", "NONUNIQUE", "NORMAL", "VISIBLE"}});
    ServeIndexColumns("SCOTT", "EMP_IX", {{"EMPNO"}});
    TfrmTable* w = Open("SCOTT", "EMP");
    qzo::app::CatalogSnapshot keep;
    std::optional<qzo::app::TOpenRequest> asked;
    qzo::app::TWindowKind kind;
    kind.name = QStringLiteral("IndexStandIn");
    kind.objectTypes = {46};
    // Stands in for the index editor: it keeps the request and returns no window, so the test can
    // look at what the table editor asked for.
    kind.open = [&](TqzDBForm*, const qzo::app::TOpenRequest& r) -> QWidget* {
        asked = r;
        return nullptr;
    };
    qzo::app::catalog().AddWindowKind(std::move(kind));
    // The current node decides what the menu creates. With an index selected, the request goes to
    // object type 46.
    w->lstConst->setCurrentItem(dynamic_cast<TqzTreeNode*>(w->lstConst->topLevelItem(1))->Item(0));
    w->mnuConstNewClick();
    ASSERT_TRUE(asked.has_value());
    EXPECT_TRUE(asked->newObject);
    EXPECT_EQ(asked->schema, QStringLiteral("SCOTT"));
    EXPECT_EQ(asked->tableName, QStringLiteral("EMP"));
    // The name stays empty although a node is selected: the selected index gives the kind, not the
    // object to open.
    EXPECT_TRUE(asked->objectName.isEmpty());
}

TEST_F(TableEditorTest, MoveNeedsAStorageChangeAndPreviewsTheMoveOfTheTable) {
    ServeTable({ColumnRow("EMPNO", "NUMBER", 22, 4, nullptr, "1", nullptr)});
    TfrmTable* w = Open("SCOTT", "EMP");
    // Move stays off on the definition page and on an unchanged storage page; it takes the storage
    // page and a change together.
    EXPECT_FALSE(w->actMoveUpdate());
    w->pagObject->setCurrentWidget(w->tabStorage);
    EXPECT_FALSE(w->actMoveUpdate());
    w->SetModified(true);
    EXPECT_TRUE(w->actMoveUpdate());
    // A table that is not partitioned always moves as a whole (a reorganisation);
    // the preview shows it and Cancel runs nothing.
    qzo::app::CatalogSnapshot keep;
    QStringList shown;
    qzo::app::catalog().Provide<qzo::app::SvcShowDDL>(
        [&](const qzo::app::TDDLScript& script, const QString&, const QString&) {
            shown = script.ShownLines();
            // Returning false stands for Cancel in the preview, so the editor must not hand the
            // script to the runner.
            return false;
        });
    qzo::test::ScriptedResponder responder;
    // The dialog asks about the table's indexes. The button is found by its object name, so
    // renaming it in the dialog breaks this line.
    responder.answerDialog([](QDialog* d) {
        d->findChild<QRadioButton*>("CmbIndexMove1")->setChecked(true);
        return int(QDialog::Accepted);
    });
    server.clearLog();
    w->actMoveExecute();
    // Compares the first statement and its slash alone; what the preview lists for the indexes
    // after that is left open.
    EXPECT_EQ(shown.mid(0, 2), QStringList({"ALTER TABLE SCOTT.EMP MOVE", "/"}));
    EXPECT_FALSE(server.lastStatement(QStringLiteral("MOVE")).has_value());
    w->SetModified(false);
}

TEST_F(TableEditorTest, SaveWritesTheCreateTextAndAddsTheExtension) {
    ServeTable({ColumnRow("EMPNO", "NUMBER", 22, 4, nullptr, "1", nullptr)});
    TfrmTable* w = Open("SCOTT", "EMP");
    QTemporaryDir dir;
    // Saving changes the remembered folder in the options. The copy is taken before and put back
    // at the end, after the new folder has been checked.
    const TqzOption saved = G_Option;
    qzo::test::ScriptedResponder responder;
    responder
        .answerDialog([&](QDialog* d) {
            auto* files = qobject_cast<QFileDialog*>(d);
            // The name is chosen without an extension, so the file read back as emp_script.sql
            // shows that the editor added it.
            files->selectFile(dir.filePath("emp_script"));
            return int(QDialog::Accepted);
        })
        .answer(mb::IDOK);
    w->actSave->trigger();
    EXPECT_EQ(responder.messages().last().text, "スクリプトが出力されました。");
    const auto read = qzo::platform::readTextFile(dir.filePath("emp_script.sql"));
    EXPECT_TRUE(read.text.startsWith("CREATE TABLE SCOTT.EMP\r\n(\r\n")) << read.text.toStdString();
    EXPECT_EQ(G_Option.FileDir, QDir(dir.path()).absolutePath());
    G_Option = saved;
}

TEST_F(TableCompileTest, WithALongColumnOnlyTheRowsAreLost) {
    Scripts("CREATE INDEX SCOTT.EMP_IX ON SCOTT.EMP (ENAME)\n/",
            "ALTER TABLE HR.X ADD CONSTRAINT FK_EMP FOREIGN KEY (E) REFERENCES SCOTT.EMP (EMPNO)\n/");
    // One LONG among the column types is enough. Oracle does not allow a LONG in CREATE TABLE ...
    // AS SELECT, so the rows cannot be kept in a copy and the user is asked first.
    server.on("SELECT DATA_TYPE FROM ALL_TAB_COLUMNS WHERE OWNER = :OWNER AND TABLE_NAME = :NAME")
        .returns({{"DATA_TYPE", FieldType::Varchar2}}, {{"NUMBER"}, {"LONG"}});
    TfrmTable* w = Open("SCOTT", "EMP");
    w->grdColumn->setCurrentCell(tcName, 1);
    w->actColDownExecute();
    qzo::test::ScriptedResponder responder;
    // No ends the compile ahead of the preview. The moved column stays in the grid, so the second
    // Compile further down starts from the same edit.
    responder.answer(mb::IDNO);
    w->Compile();
    EXPECT_EQ(responder.messages().at(0).text, "テーブルを再作成する為、既存のデータは全て失われます。");
    EXPECT_TRUE(previews.isEmpty());

    responder.answer(mb::IDYES);
    w->Compile();
    ASSERT_EQ(previews.size(), 1);
    const QString text = previews.at(0).join("\n");
    // The script begins with the DROP, without a copy before it and without an INSERT after it.
    // Index, foreign key and grant are still recreated, since they do not depend on the rows.
    EXPECT_TRUE(text.startsWith("DROP TABLE SCOTT.EMP CASCADE CONSTRAINTS\n/\nCREATE TABLE SCOTT.EMP"));
    EXPECT_FALSE(text.contains("AS SELECT"));
    EXPECT_FALSE(text.contains("INSERT INTO"));
    EXPECT_TRUE(text.contains("CREATE INDEX SCOTT.EMP_IX"));
    EXPECT_TRUE(text.contains("REFERENCES SCOTT.EMP (EMPNO)"));
    EXPECT_TRUE(text.contains("GRANT ON COMMIT REFRESH ON SCOTT.EMP TO HR"));
}

TEST_F(TableCompileTest, ThePrivilegePageWithoutGrantsHasNothingToRun) {
    TfrmTable* w = Open("SCOTT", "EMP");
    // Compile acts on the page that is current. Here that is the privilege page, so the unchanged
    // definition plays no part in it.
    w->pagObject->setCurrentWidget(w->tabGrant);
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    server.clearLog();
    w->Compile();
    EXPECT_EQ(responder.messages().at(0).text, "変更箇所が見つかりませんでした。");
    EXPECT_TRUE(previews.isEmpty());
    EXPECT_TRUE(Changes().isEmpty());
}

// Both columns come back from the LOB storage query, but the source must write a LOB clause for
// the CLOB alone.
TEST_F(TableEditorTest, SourcePageOn21cLeavesOutTheLobClauseOfAJsonColumn) {
    SetVersion(qzo::app::release::kOracle21, 21030000);
    ServeTable({ColumnRow("DOC", "CLOB", 4000, nullptr, nullptr, "", nullptr),
                ColumnRow("J", "JSON", 8200, nullptr, nullptr, "", nullptr)});
    // Eighteen columns with made-up names: the editor can only read this answer by position, so
    // the cells in the lambda below must keep their order and number.
    std::vector<qzo::db::ColumnInfo> lobCols;
    for (int i = 0; i < 18; ++i)
        lobCols.push_back({QStringLiteral("C%1").arg(i), FieldType::Varchar2});
    // The cells can be followed into the expected clause: 8192 gives CHUNK 8192, 64 gives INITIAL
    // 64K, the 1 gives MINEXTENTS 1, and SYS_IL is the index name. The last cell carries the JSON
    // mark, null for an ordinary LOB.
    auto lob = [](const char* column, const char* segment, qzo::db::Value json) -> Row {
        return {column,  segment, "USERS", "YES",   8192,    nullptr, "NO",      "YES",    64,
                nullptr, 1,       nullptr, nullptr, nullptr, nullptr, "DEFAULT", "SYS_IL", json};
    };
    server.on(texts.lobStorage)
        .when(BindsAre({"SCOTT", "EMP"}))
        .returns(lobCols, {lob("DOC", "SYS_LOB_DOC", nullptr), lob("J", "SYS_LOB_J", "JSON")});
    TfrmTable* w = TfrmTable::Open(form.get(), "SCOTT", "EMP", omSource);
    const QString text = w->fraMemo->txtSQL->Text();
    EXPECT_TRUE(
        text.contains("LOB (DOC) STORE AS SYS_LOB_DOC\n(\n    TABLESPACE USERS\n    ENABLE STORAGE IN ROW\n"
                      "    CHUNK 8192\n    NOCACHE\n    LOGGING\n    STORAGE( INITIAL 64K MINEXTENTS 1 "
                      "BUFFER_POOL DEFAULT )\n    INDEX SYS_IL\n)"))
        << text.toStdString();
    // The segment name belongs to column J alone, so its absence shows that the whole clause was
    // left out, not just the column's name.
    EXPECT_FALSE(text.contains("SYS_LOB_J"));
}
