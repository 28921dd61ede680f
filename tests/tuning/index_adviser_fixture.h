/*
 * Puts an index adviser window in front of a scripted server, so that a test can describe a
 * schema, run an analysis and compare the trees as text. SetUp registers answers that describe an
 * empty schema, opens the window and then turns strict mode on. A test adds tables with addTable,
 * whose conditional rules have to take precedence over the general empty ones registered earlier,
 * then calls analyse and reads the result through dump, node or select. The options and SQL log
 * lists it changes are application globals, shared with the code under test.
 */
#pragma once
// The index adviser on a connection window of the scripted server (SCOTT @
// ORCL, release 12.1): the plan statements answered, tables, indexes and
// columns added per test, the trees read back as text.

#include "connection/connection_fixture.h"

#include "app/options.h"
#include "app/startup.h"
#include "controls/memo.h"
#include "controls/tree_view.h"
#include "tuning/index_adviser.h"
#include "tuning/index_adviser_sql.h"

#include <QPointer>

namespace qzo::tuning::test {

using qzo::db::FieldType;
using qzo::test::Call;
using qzo::test::Row;

// One existing index as ALL_INDEXES gives it.
struct IndexRow {
    QString name;
    // The defaults give a plain, visible, non-unique index, so a test writes out just the name,
    // the columns and whatever differs.
    QString uniqueness = QStringLiteral("NONUNIQUE");
    QString type = QStringLiteral("NORMAL");
    QString visibility = QStringLiteral("VISIBLE");
    // addTable returns one row per entry in this order, so the list order is the column order the
    // adviser sees.
    QStringList columns;
};

// Holds one open adviser for each test. SqlCatchTest derives from it too and relies on the same
// plan answers and option values.
class IndexAdviserTest : public ConnectionTest {
protected:
    // The order matters: the answers need the connection's server, and the window opens before
    // strict mode and before clearLog, so what it sends while opening is neither held to the
    // script nor found in the log by a test.
    void SetUp() override {
        ConnectionTest::SetUp();
        // These two values appear literally in the DELETE and EXPLAIN PLAN texts of answerPlan;
        // change them together or the rules there no longer match.
        app::G_Option.PlanTable = QStringLiteral("PLAN_TABLE");
        app::G_Option.PlanTableID = QStringLiteral("QZO");
        app::G_Option.SQLBuf = 0;
        app::G_Option.UsePartial = false;
        app::G_Option.UseLowerName = false;
        app::G_Option.TempDir = m_dir.path() + QStringLiteral("/temp/");
        // The global log lists are put aside and emptied, so that entries from elsewhere cannot
        // reach a test; TearDown puts them back.
        m_log = app::G_SQLLogIndex;
        m_fav = app::G_SQLLogFIndex;
        app::G_SQLLogIndex.clear();
        app::G_SQLLogFIndex.clear();
        cw = open();
        answerPlan();
        window = TfrmIndexAdviser::Open(cw);
        server->setStrict(true);
        server->clearLog();
    }
    void TearDown() override {
        // The window goes while its connection still exists. If a test has closed it already, the
        // QPointer is null and the delete does nothing.
        delete window.data();
        app::G_SQLLogIndex = m_log;
        app::G_SQLLogFIndex = m_fav;
        ConnectionTest::TearDown();
    }

    // Gives the first value of the named bind, ignoring case. A missing bind or one without values
    // gives an empty string, so a comparison with a real name fails instead of reading past the
    // end.
    static QString bindOf(const Call& call, const char* name) {
        for (const qzo::db::Bind& b : call.binds)
            if (b.name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0 && !b.values.empty())
                return b.values[0].toString();
        return QString();
    }

    // The statements of every analysis; no table, column or plan index until a
    // test adds them.
    void answerPlan(const std::vector<Row>& planIndexes = {}) {
        server->on(SavepointSQL()).affects(0);
        server->on(RollbackToSavepointSQL()).affects(0);
        server->on(QStringLiteral("DELETE FROM PLAN_TABLE WHERE STATEMENT_ID = 'QZO'")).affects(0);
        // A pattern, because the statement under analysis follows FOR and differs from test to
        // test.
        server->onRegex(QStringLiteral("^EXPLAIN PLAN SET STATEMENT_ID = 'QZO' INTO PLAN_TABLE FOR "))
            .affects(0);
        server->on(PlanIndexSQL(QStringLiteral("PLAN_TABLE"), QStringLiteral("QZO")))
            .returns({{"OBJECT_OWNER", FieldType::Varchar2}, {"OBJECT_NAME", FieldType::Varchar2}},
                     planIndexes);
        // No rows stands for "no such table" and "no such column". These are the fallbacks for
        // names that no addTable call has covered.
        server->on(kTableExistsSQL).returns({{"OBJECT_TYPE", FieldType::Varchar2}}, {});
        server->on(kTableColumnSQL).returns({{"COLUMN_NAME", FieldType::Varchar2}}, {});
    }

    // A table of the owner with its columns and indexes.
    void addTable(const QString& owner, const QString& name, const QStringList& columns,
                  const std::vector<IndexRow>& indexes) {
        // The conditions run during a later analysis, after addTable has returned, so the lambdas
        // capture owner and name by copy.
        server->on(kTableExistsSQL)
            .when([=](const Call& c) { return bindOf(c, "OWNER") == owner && bindOf(c, "NAME") == name; })
            .returns({{"OBJECT_TYPE", FieldType::Varchar2}}, {{"TABLE"}});
        // One rule per column: a name outside the list matches none of them and gets the empty
        // answer of answerPlan.
        for (const QString& column : columns)
            server->on(kTableColumnSQL)
                .when([=](const Call& c) {
                    return bindOf(c, "OWNER") == owner && bindOf(c, "NAME") == name &&
                           bindOf(c, "COLUMN_NAME") == column;
                })
                .returns({{"COLUMN_NAME", FieldType::Varchar2}}, {{column}});
        std::vector<Row> rows;
        for (const IndexRow& i : indexes) {
            // The cell order has to match the column list given to returns at the end of this
            // method. The index owner is taken to be the table owner.
            rows.push_back({owner, i.name, i.uniqueness, i.type, i.visibility});
            std::vector<Row> cols;
            for (const QString& c : i.columns)
                cols.push_back({c});
            server->on(kIndexColumnsSQL)
                .when(
                    [=](const Call& c) { return bindOf(c, "OWNER") == owner && bindOf(c, "NAME") == i.name; })
                .returns({{"COLUMN_NAME", FieldType::Varchar2}}, cols);
        }
        // Registered even when there are no indexes, so that the query gets an empty result, not
        // an unscripted call. The text depends on the release, hence cw must be open.
        server->on(IndexListSQL(cw->DBVer, cw->DBVerEx))
            .when(
                [=](const Call& c) { return bindOf(c, "OWNER") == owner && bindOf(c, "TABLENAME") == name; })
            .returns({{"OWNER", FieldType::Varchar2},
                      {"INDEX_NAME", FieldType::Varchar2},
                      {"UNIQUENESS", FieldType::Varchar2},
                      {"INDEX_TYPE", FieldType::Varchar2},
                      {"VISIBILITY", FieldType::Varchar2}},
                     rows);
    }

    void analyse(const QString& sql) {
        window->txtSQL->SetText(sql);
        window->actExecExecute();
    }

    // A tree as lines: each node's text, image and sub-items, children indented.
    static QStringList dump(qzo::controls::TqzTreeView* tree) {
        QStringList out;
        // Held in a std::function because a lambda cannot call itself by name. Children are
        // visited in tree order straight after their parent.
        std::function<void(QTreeWidgetItem*, int)> walk = [&](QTreeWidgetItem* item, int depth) {
            auto* node = dynamic_cast<qzo::controls::TqzTreeNode*>(item);
            // A node "EMP" at depth 1 with image 3 and sub-items A and B becomes "  EMP [3] A |
            // B": two spaces per level, the image number from the role after Qt::UserRole, then
            // the sub-items.
            QString line = QString(depth * 2, u' ') + node->Text() + QStringLiteral(" [") +
                           QString::number(node->data(0, Qt::UserRole + 1).toInt()) + u']';
            if (!node->SubItems().isEmpty())
                line += QStringLiteral(" ") + node->SubItems().join(QStringLiteral(" | "));
            out << line;
            for (int i = 0; i < item->childCount(); ++i)
                walk(item->child(i), depth + 1);
        };
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            walk(tree->topLevelItem(i), 0);
        return out;
    }

    // Looks for the exact text at any depth. When the text occurs more than once the first match
    // is returned, and null when there is none.
    qzo::controls::TqzTreeNode* node(qzo::controls::TqzTreeView* tree, const QString& text) {
        const auto items = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return items.isEmpty() ? nullptr : dynamic_cast<qzo::controls::TqzTreeNode*>(items.first());
    }
    // A failed ASSERT leaves just this helper; the test body carries on with the selection
    // unchanged.
    void select(qzo::controls::TqzTreeView* tree, const QString& text) {
        auto* n = node(tree, text);
        ASSERT_NE(n, nullptr) << text.toStdString();
        tree->setCurrentItem(n);
    }

    connection::TfrmObject* cw = nullptr;
    // Clears itself when the window is deleted, which TearDown counts on.
    QPointer<TfrmIndexAdviser> window;
    QStringList m_log, m_fav;
};

}  // namespace qzo::tuning::test
