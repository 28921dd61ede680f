#pragma once
// The table editor's test bench: the editor opened on the scripted server for
// SCOTT.EMP, with the dictionary rows of its table, columns, constraints and
// indexes served as a test asks, and the options its statements are written
// for.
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
#include "grid/result_frame.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/text_file.h"
#include "platform/wait_cursor.h"
#include "sql/editor_frame.h"
#include "support/dialog_responder.h"
#include "support/scripted_server.h"
#include "support/stand_ins.h"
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

struct TableOptionGuard {
    qzo::app::TqzOption saved = qzo::app::G_Option;
    TableOptionGuard() {
        qzo::app::G_Option.UseLowerName = false;
        qzo::app::G_Option.WhereAutoQuote = true;
        qzo::app::G_Option.InitShowDataGrid = false;
        qzo::app::G_Option.ShowStorageSource = false;
    }
    ~TableOptionGuard() { qzo::app::G_Option = saved; }
};

inline std::function<bool(const Call&)> BindsAre(const QStringList& values) {
    return [values](const Call& c) {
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

inline Row TableRow(const char* comment) {
    return {comment, nullptr, 10,         nullptr,    1,       255,       "USERS",   65536,
            1048576, 1,       2147483645, nullptr,    nullptr, nullptr,   "DEFAULT", "YES",
            "    N", nullptr, "N",        "DISABLED", nullptr, "DISABLED"};
}

inline Row ColumnRow(const char* name, const char* type, qzo::db::Value length, qzo::db::Value precision,
                     qzo::db::Value scale, const char* notNull, qzo::db::Value def,
                     const char* comment = nullptr, const char* virt = "NO", const char* onNull = "NO",
                     qzo::db::Value gen = nullptr, qzo::db::Value options = nullptr,
                     qzo::db::Value owner = nullptr) {
    return {name,    type,   owner, length, precision, scale, notNull, def,
            comment, length, "B",   virt,   onNull,    gen,   options};
}

class TableEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        qzo::app::catalog().Provide<qzo::editors::SvcKeyStorageScript>(&TfrmConst::GetStorageScript);
        form = std::make_unique<FakeDBForm>();
        SetVersion(qzo::app::release::kOracle19, 19030000);
    }
    void TearDown() override { CloseWindows(); }
    void CloseWindows() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* t = qobject_cast<TfrmTable*>(w)) {
                t->SetModified(false);
                delete t;
            }
        for (auto* sub : main.area.subWindowList()) {
            if (auto* t = qobject_cast<TfrmTable*>(qzo::app::MdiChildWindow(sub)))
                t->SetModified(false);
            delete sub;
        }
    }
    void SetVersion(int dbVer, int dbVerEx) {
        form->DBVer = dbVer;
        form->DBVerEx = dbVerEx;
        texts = TableQueryTexts(dbVer, dbVerEx, false);
    }
    // The attribute row of SCOTT.EMP and its columns.
    void ServeTable(const std::vector<Row>& columns) {
        server.on(texts.table).when(BindsAre({"SCOTT", "EMP"})).returns(kTableCols, {TableRow("社員")});
        server.on(texts.column).when(BindsAre({"SCOTT", "EMP"})).returns(kColumnCols, columns);
    }
    void ServeConstraints(const std::vector<Row>& rows) {
        if (form->DBVer >= qzo::app::release::kOracle12_1)
            server.on(ConstraintLiteralQuery(form->DBVer, "SCOTT", "EMP")).returns(kConstCols, rows);
        else
            server.on(texts.const1).when(BindsAre({"SCOTT", "EMP"})).returns(kConstCols, rows);
    }
    // The key and index columns of SCOTT.EMP are read table-wide: each call adds
    // its rows to the one answer.
    void ServeConsColumns(const QString& constraint, const std::vector<Row>& names) {
        for (const Row& n : names)
            consColumns.push_back({constraint, n.at(0)});
        server.on(kConstColumnsSql)
            .when(BindsAre({"SCOTT", "EMP"}))
            .returns({{"CONSTRAINT_NAME", FieldType::Varchar2}, {"COLUMN_NAME", FieldType::Varchar2}},
                     consColumns);
    }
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
        if (form->DBVer < qzo::app::release::kOracle12_1)
            rule.when(BindsAre({"SCOTT", "EMP"}));
        rule.returns({{"CONSTRAINT_NAME", FieldType::Varchar2},
                      {"OWNER", FieldType::Varchar2},
                      {"TABLE_NAME", FieldType::Varchar2},
                      {"COLUMN_NAME", FieldType::Varchar2}},
                     rows);
    }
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
    static QStringList GridRow(TfrmTable* w, int r) {
        QStringList cells;
        for (int c = 0; c < 7; ++c)
            cells << w->grdColumn->Cells(c, r);
        return cells;
    }
    // Each level-1 node as "category/name | type | parameter | state | sub-item 3 | image".
    static QStringList Nodes(TfrmTable* w) {
        QStringList out;
        for (int i = 0; i < w->lstConst->topLevelItemCount(); ++i) {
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
        QStringList out;
        for (const TfrmTable::TConstGroup& group : w.ConstTree())
            for (const TTreeNodeInfo& n : group.items)
                out << group.top.text + "/" + n.text + " | " + n.subItems.join(" | ") + " | " +
                           QString::number(n.image);
        return out;
    }
    void ServeEveryNodeKind();
    // The statements sent that are not queries.
    QStringList Changes() const {
        QStringList out;
        for (const QString& s : server.statements())
            if (!s.startsWith("SELECT"))
                out << s;
        return out;
    }

    // The script of a table as written to memory (UTF-16 LE).
    QString MemoryScript(const QString& schema, const QString& name) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        TfrmTable::GetScript(form.get(), schema, name, &buffer);
        return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
    }

    TableOptionGuard options;
    qzo::app::CatalogSnapshot snapshot;
    MainStub main;
    qzo::test::ScriptedServer server;
    std::unique_ptr<FakeDBForm> form;
    TTableQueryTexts texts;
    std::vector<Row> consColumns, indexColumns;
};
