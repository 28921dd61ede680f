#pragma once
// The real-time SQL monitor on a connection window of the scripted server
// (SCOTT @ ORCL, release 19.3): the list query answered with the rows a test
// gives, the plan query with its rows, the window built offscreen.

#include "connection/connection_fixture.h"

#include "controls/list_view.h"
#include "controls/tree_view.h"
#include "tuning/sql_monitor.h"
#include "tuning/sql_monitor_sql.h"

#include <QPointer>

namespace qzo::tuning::test {

using qzo::db::FieldType;
using qzo::test::Call;
using qzo::test::Row;

class SqlMonitorTest : public ConnectionTest {
protected:
    void SetUp() override {
        ConnectionTest::SetUp();
        restartServer(QStringLiteral("19.3.0.0.0"), 55, QStringLiteral("SCOTT"));
        app::G_Option.SQLMonitorExcludeRECNO = 0;
        app::G_Option.SQLMonitorExplainTimeout = 60000;
        app::G_Option.PasteDialog = false;
        app::G_Option.PasteColumn = 0;
        app::G_Option.PasteCompDialog = false;
        app::G_Option.ExcelExt = QStringLiteral(".xlsx");
        app::G_Option.ExcelDir = m_dir.path() + QLatin1Char('/');
        app::G_Option.FileDir = m_dir.path() + QLatin1Char('/');
        cw = open();
        server->setStrict(true);
    }
    void TearDown() override {
        delete window.data();
        ConnectionTest::TearDown();
    }

    static std::vector<qzo::db::ColumnInfo> listColumns() {
        std::vector<qzo::db::ColumnInfo> cols;
        for (const char* name : {"SID", "FETCHES", "CPU_TIME", "ELAPSED_TIME", "DISK_READS", "SQL_EXEC_START",
                                 "PROGRAM", "USERNAME", "SQL_TEXT", "SQL_EXEC_ID", "SQL_ID",
                                 "SQL_PLAN_HASH_VALUE", "SQL_FULL_PLAN_HASH_VALUE"})
            cols.push_back({QString::fromLatin1(name), FieldType::Varchar2});
        return cols;
    }
    static std::vector<qzo::db::ColumnInfo> planColumns() {
        return {{"LEVEL-1", FieldType::Number},       {"OPERATION", FieldType::Varchar2},
                {"OPTIONS", FieldType::Varchar2},     {"OBJECT_OWNER", FieldType::Varchar2},
                {"OBJECT_NAME", FieldType::Varchar2}, {"COST", FieldType::Number},
                {"BYTES", FieldType::Number},         {"OPTIMIZER", FieldType::Varchar2}};
    }
    // One monitored execution.
    static Row execution(const char* sid, const char* sql, const char* execId, const char* sqlId = "abc") {
        return {sid, "3",    "1200", "3400", "5",  "2026/12/18 10:00:00", "sqlplus", "SCOTT",
                sql, execId, sqlId,  "111",  "222"};
    }
    // The list query of the filter answers these rows.
    void answerList(const TSQLMonitorFilter& filter, const std::vector<Row>& rows) {
        server->on(SQLMonitorListQuery(filter, app::G_Option.SQLMonitorExcludeRECNO == 1).sql)
            .returns(listColumns(), rows);
    }
    TSQLMonitorFilter loginFilter() const {
        TSQLMonitorFilter f;
        f.SearchUsers = {QStringLiteral("SCOTT")};
        return f;
    }
    TfrmSQLMonitor* openMonitor(const std::vector<Row>& rows = {}) {
        answerList(loginFilter(), rows);
        window = TfrmSQLMonitor::Open(cw);
        return window.data();
    }
    void select(int row) {
        window->lstSQLList->setCurrentItem(window->lstSQLList->Items(row));
        window->lstSQLList->Items(row)->setSelected(true);
    }
    static QString bindOf(const Call& call, const char* name) {
        for (const qzo::db::Bind& b : call.binds)
            if (b.name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0 && !b.values.empty())
                return b.values[0].toString();
        return QString();
    }
    // A tree as lines: text and sub-items, children indented.
    static QStringList dump(qzo::controls::TqzTreeView* tree) {
        QStringList out;
        std::function<void(QTreeWidgetItem*, int)> walk = [&](QTreeWidgetItem* item, int depth) {
            auto* node = dynamic_cast<qzo::controls::TqzTreeNode*>(item);
            out << QString(depth * 2, u' ') + node->Text() + QStringLiteral(" | ") +
                       node->SubItems().join(QStringLiteral(" | "));
            for (int i = 0; i < item->childCount(); ++i)
                walk(item->child(i), depth + 1);
        };
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            walk(tree->topLevelItem(i), 0);
        return out;
    }

    connection::TfrmObject* cw = nullptr;
    QPointer<TfrmSQLMonitor> window;
};

}  // namespace qzo::tuning::test
