#pragma once
// The generator window on a connected window and the scripted server: the
// dictionary answers of a table EMP (key, unique columns, a foreign key to DEPT)
// and its parent DEPT, a private data folder, and a helper that shows the window
// and runs a body while it is up.

#include "app/server_release.h"
#include "connection/connection_fixture.h"

#include "tools/testdata/data_gen_sql.h"
#include "tools/testdata/data_generate_window.h"

#include "app/options.h"
#include "app/startup.h"
#include "controls/input_controls.h"
#include "controls/list_view.h"
#include "controls/memo.h"
#include "editors/common/object_editor.h"

#include <QToolButton>

#include <QDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidgetItem>

using qzo::db::FieldType;
using qzo::tools::TfrmDataGenerate;

namespace datagen_test {

inline const std::vector<qzo::db::ColumnInfo> kColumnCols = {
    {"COLUMN_NAME", FieldType::Varchar2, 128},     {"DATA_TYPE", FieldType::Varchar2, 128},
    {"DATA_TYPE_OWNER", FieldType::Varchar2, 128}, {"DATA_LENGTH", FieldType::Number},
    {"DATA_PRECISION", FieldType::Number},         {"DATA_SCALE", FieldType::Number},
    {"NOTNULL", FieldType::Varchar2, 1},           {"DATA_DEFAULT", FieldType::Varchar2, 4000},
    {"COMMENTS", FieldType::Varchar2, 4000},       {"CHAR_LENGTH", FieldType::Number},
    {"CHAR_USED", FieldType::Varchar2, 1},         {"VIRTUAL_COLUMN", FieldType::Varchar2, 3},
    {"IDENTITY_COLUMN", FieldType::Varchar2, 3}};
inline const std::vector<qzo::db::ColumnInfo> kConstraintCols = {
    {"CONSTRAINT_NAME", FieldType::Varchar2, 128},
    {"CONSTRAINT_TYPE", FieldType::Varchar2, 1},
    {"SEARCH_CONDITION", FieldType::Varchar2, 4000},
    {"R_OWNER", FieldType::Varchar2, 128},
    {"R_CONSTRAINT_NAME", FieldType::Varchar2, 128},
    {"DELETE_RULE", FieldType::Varchar2, 9},
    {"STATUS", FieldType::Varchar2, 8}};

// A column row: character types give their length as CHAR_LENGTH, numbers as precision.
inline qzo::test::Row Col(const char* name, const char* type, int length, bool notNull = false,
                          qzo::db::Value precision = nullptr, qzo::db::Value scale = nullptr,
                          const char* def = nullptr, bool isVirtual = false, bool identity = false) {
    return {name,
            type,
            " ",
            length,
            precision,
            scale,
            notNull ? "1" : " ",
            def ? qzo::db::Value(def) : qzo::db::Value(),
            nullptr,
            length,
            "B",
            isVirtual ? "YES" : "NO",
            identity ? "YES" : "NO"};
}

inline qzo::test::Row Constraint(const char* name, const char* type, const char* rOwner = nullptr,
                                 const char* rName = nullptr) {
    return {name,
            type,
            nullptr,
            rOwner ? qzo::db::Value(rOwner) : qzo::db::Value(),
            rName ? qzo::db::Value(rName) : qzo::db::Value(),
            nullptr,
            "ENABLED"};
}

inline QString BindText(const qzo::test::Call& call, const char* name) {
    for (const auto& b : call.binds)
        if (b.name == QLatin1String(name) && !b.values.empty())
            return b.values.front().toString();
    return QString();
}

class DataGenerateTest : public ConnectionTest {
protected:
    void SetUp() override {
        ConnectionTest::SetUp();
        ASSERT_TRUE(m_data.isValid());
        m_savedData = qzo::app::G_sDataDir;
        qzo::app::G_sDataDir = m_data.path() + QLatin1Char('/');
        qzo::app::G_Option.DataGenCommit = 500;
        qzo::app::G_Option.TestRecord = 1000;
        cw = open();
        ASSERT_NE(cw, nullptr);
        server->clearLog();
    }
    void TearDown() override {
        qzo::app::G_sDataDir = m_savedData;
        ConnectionTest::TearDown();
    }

    // The columns of a table.
    void columns(const QString& table, std::vector<qzo::test::Row> rows) {
        server->on(qzo::tools::DataGenColumnQuery(qzo::app::release::kOracle12_1))
            .when([table](const qzo::test::Call& c) { return BindText(c, "TABLENAME") == table; })
            .returns(kColumnCols, std::move(rows));
    }
    void constraints(const QString& table, std::vector<qzo::test::Row> rows) {
        bool bind = false;
        server->on(qzo::tools::DataGenConstraintQuery(qzo::app::release::kOracle12_1, "SCOTT", table, &bind))
            .returns(kConstraintCols, std::move(rows));
    }
    void consColumns(const QString& constraint, QStringList names) {
        std::vector<qzo::test::Row> rows;
        for (const QString& n : names)
            rows.push_back({n});
        server->on(qzo::tools::kDataGenConsColumnsSQL)
            .when([constraint](const qzo::test::Call& c) { return BindText(c, "CONST") == constraint; })
            .returns({{"COLUMN_NAME", FieldType::Varchar2, 128}}, std::move(rows));
    }
    void refColumns(const QString& constraint, const QString& table, QStringList names) {
        std::vector<qzo::test::Row> rows;
        for (const QString& n : names)
            rows.push_back({"SCOTT", table, n});
        server->on(qzo::tools::kDataGenRefColumnsSQL)
            .when([constraint](const qzo::test::Call& c) { return BindText(c, "NAME") == constraint; })
            .returns({{"OWNER", FieldType::Varchar2, 128},
                      {"TABLE_NAME", FieldType::Varchar2, 128},
                      {"COLUMN_NAME", FieldType::Varchar2, 128}},
                     std::move(rows));
    }

    // T: ID key, NAME a plain text.
    void tableT() {
        columns("T", {Col("ID", "NUMBER", 22, true, 5, 0), Col("NAME", "VARCHAR2", 20)});
        constraints("T", {Constraint("PK_T", "P")});
        consColumns("PK_T", {"ID"});
    }
    // EMP: EMPNO key, ENAME unique, HIREDATE not null, DEPTNO to DEPT, V virtual.
    void empAndDept() {
        columns("EMP", {Col("EMPNO", "NUMBER", 22, true, 4, 0), Col("ENAME", "VARCHAR2", 10),
                        Col("HIREDATE", "DATE", 7, true), Col("DEPTNO", "NUMBER", 22, false, 2, 0),
                        Col("SAL", "NUMBER", 22, true, 7, 2),
                        Col("V", "NUMBER", 22, false, nullptr, nullptr, nullptr, true)});
        constraints("EMP", {Constraint("EMP_FK_A", "R", "SCOTT", "PK_DEPT"),
                            Constraint("EMP_FK_B", "R", "SCOTT", "PK_OTHER"), Constraint("PK_EMP", "P"),
                            Constraint("UQ_ENAME", "U")});
        consColumns("PK_EMP", {"EMPNO"});
        consColumns("UQ_ENAME", {"ENAME"});
        consColumns("EMP_FK_A", {"DEPTNO"});
        consColumns("EMP_FK_B", {"SAL"});
        refColumns("PK_DEPT", "DEPT", {"DEPTNO"});
        refColumns("PK_OTHER", "OTHER", {"ID"});
        columns("DEPT", {Col("DEPTNO", "NUMBER", 22, true, 2, 0), Col("DNAME", "VARCHAR2", 14)});
    }

    // Shows the window for SCOTT.table; body runs while it is up, after its
    // first activation.
    // thenAnswers scripts the boxes asked while the window opens.
    void show(const QString& table, std::function<void(TfrmDataGenerate*)> body,
              const std::function<void()>& thenAnswers = {}) {
        responder.answerDialog([body](QDialog* d) {
            auto* form = d->findChild<TfrmDataGenerate*>();
            EXPECT_NE(form, nullptr);
            if (!form)
                return int(QDialog::Rejected);
            d->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(d));
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            body(form);
            d->hide();
            return int(QDialog::Rejected);
        });
        if (thenAnswers)
            thenAnswers();
        TfrmDataGenerate::ShowWindow(cw, "SCOTT", table);
    }

    static QTreeWidgetItem* row(TfrmDataGenerate* f, const QString& name) {
        for (int i = 0; i < f->lstColumn->ItemCount(); ++i)
            if (f->lstColumn->Items(i)->text(0) == name)
                return f->lstColumn->Items(i);
        return nullptr;
    }
    static void select(TfrmDataGenerate* f, const QString& name) {
        QTreeWidgetItem* item = row(f, name);
        ASSERT_NE(item, nullptr) << name.toStdString();
        f->lstColumn->setCurrentItem(item);
        item->setSelected(true);
    }
    static void choose(TfrmDataGenerate* f, const QString& kind) {
        const int i = f->cmbSetType->findText(kind);
        ASSERT_GE(i, 0) << kind.toStdString();
        f->cmbSetType->setCurrentIndex(i);
        emit f->cmbSetType->activated(i);
    }
    static QStringList offered(TfrmDataGenerate* f) {
        QStringList items;
        for (int i = 0; i < f->cmbSetType->count(); ++i)
            items << f->cmbSetType->itemText(i);
        return items;
    }
    static QStringList logLines(TfrmDataGenerate* f) { return qzo::tools::SplitLines(f->txtLog->Text()); }
    // Non-SELECT statements and COMMIT/ROLLBACK in order, with the iterations of arrays.
    QStringList executed() const {
        QStringList out;
        for (const auto& e : server->log())
            if (e.kind == qzo::test::LogEntry::Kind::Execute && !e.sql.startsWith(QLatin1String("SELECT")) &&
                !e.sql.startsWith(QLatin1String("select")))
                out << (e.iterations > 1 ? e.sql + QStringLiteral(" x") + QString::number(e.iterations)
                                         : e.sql);
        return out;
    }

    qzo::connection::TfrmObject* cw = nullptr;
    qzo::test::ScriptedResponder responder;
    QTemporaryDir m_data;
    QString m_savedData;
};

}  // namespace datagen_test
