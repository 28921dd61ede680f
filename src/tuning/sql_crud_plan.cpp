#include "tuning/sql_crud_plan.h"

#include "app/options.h"
#include "app/text_services.h"
#include "connection/object_window.h"
#include "db/query.h"
#include "platform/application.h"
#include "tuning/adviser_savepoint.h"

using namespace qzo::connection;

using namespace qzo::app;

namespace qzo::tuning {

namespace {

QString TrimBlanks(const QString& s) {
    qsizetype b = 0, e = s.size();
    auto blank = [](QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; };
    while (b < e && blank(s.at(b)))
        ++b;
    while (e > b && blank(s.at(e - 1)))
        --e;
    return s.mid(b, e - b);
}

}  // namespace

TTableFilter::TTableFilter(const QStringList& names) {
    for (const QString& n : names)
        m_names.insert(n.toCaseFolded());
}

bool TTableFilter::Allows(const QString& name) const {
    return m_names.isEmpty() || m_names.contains(name.toCaseFolded());
}

QString CreatedTableName(const QString& statement, bool createTable) {
    const QString text = statement.toUpper();
    const QLatin1StringView word = createTable ? QLatin1StringView("TABLE") : QLatin1StringView("INTO");
    const qsizetype at = text.indexOf(word);
    if (at < 0)
        return QString();
    QString name = TrimBlanks(text.mid(at + word.size()));
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name.at(i);
        if (c == u'\n' || c == u'\r' || c == u' ' || c == u'(') {
            name.truncate(i);
            break;
        }
    }
    if (const qsizetype dot = name.indexOf(u'.'); dot >= 0)
        name = TrimBlanks(name.mid(dot + 1));
    if (name.startsWith(u'"')) {
        const qsizetype close = name.indexOf(u'"', 1);
        name = close < 0 ? name.mid(1) : name.mid(1, close - 1);
    }
    return name;
}

std::vector<TCrudRow> ClassifyPlan(const std::vector<qzo::sql::TPlanRow>& rows, const QString& statement,
                                   const QString& owner, const TTableFilter& filter) {
    std::vector<TCrudRow> out;
    QString lastChanged;
    for (const qzo::sql::TPlanRow& row : rows) {
        bool ok = false;
        const int level = row.level.trimmed().toInt(&ok);
        if (!ok || level == 0) {
            lastChanged.clear();
            const bool insert = row.operation == QLatin1String("INSERT STATEMENT");
            const bool create = row.operation == QLatin1String("CREATE TABLE STATEMENT");
            if (!insert && !create)
                continue;
            const QString name = CreatedTableName(statement, create);
            // A statement whose target cannot be read from its text names no table.
            if (!name.isEmpty() && filter.Allows(name))
                out.push_back({name, QStringLiteral("*"), {}, {}, {}, statement});
            continue;
        }
        if (row.owner != owner || row.name.isEmpty() || !filter.Allows(row.name))
            continue;
        if (row.operation == QLatin1String("TABLE ACCESS") || row.operation == QLatin1String("VIEW")) {
            if (row.name == lastChanged)
                continue;
            const QString read =
                row.options == QLatin1String("FULL") ? QStringLiteral("F") : QStringLiteral("*");
            out.push_back({row.name, {}, read, {}, {}, statement});
        } else if (row.operation == QLatin1String("UPDATE") || row.operation == QLatin1String("DELETE")) {
            lastChanged = row.name;
            const bool update = row.operation == QLatin1String("UPDATE");
            out.push_back({row.name,
                           {},
                           {},
                           update ? QStringLiteral("*") : QString(),
                           update ? QString() : QStringLiteral("*"),
                           statement});
        }
    }
    return out;
}

TExplainResult ExplainAccess(TfrmObject* cw, qzo::db::Query& planQuery, const QString& statement,
                             const QString& owner, const TTableFilter& filter, bool costColumns,
                             std::vector<TCrudRow>& out, QString* unusable) {
    TAdviserSavepoint savepoint(cw);
    QString table;
    try {
        table = qzo::sql::PlanTableSQLName(G_Option.PlanTable);
        LetPlanThrough(cw, table, statement);
        cw->ExecuteSQL(qzo::sql::PlanDeleteSQL(table, G_Option.PlanTableID));
    } catch (const qzo::platform::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // Esc stops the run here, as it does between statements; the bracket
        // rolls back as it goes.
        if (qzo::platform::isUserCancel(e))
            throw;
        if (unusable)
            *unusable = platform::exceptionText(std::current_exception());
        savepoint.Rollback();
        return TExplainResult::PlanTableUnusable;
    }
    TExplainResult result = TExplainResult::NotExplained;
    try {
        cw->ExecuteSQL(qzo::sql::ExplainPlanSQL(table, G_Option.PlanTableID, statement));
        planQuery.Close();
        planQuery.SetParamCreate(false);
        planQuery.SetSQL(qzo::sql::PlanSelectSQL(table, G_Option.PlanTableID, costColumns));
        planQuery.Open();
        std::vector<qzo::sql::TPlanRow> rows;
        for (; !planQuery.Eof(); planQuery.Next()) {
            qzo::sql::TPlanRow row;
            row.level = planQuery.Fields(qzo::sql::pcLevel).AsString();
            row.operation = planQuery.Fields(qzo::sql::pcOperation).AsString();
            row.options = planQuery.Fields(qzo::sql::pcOptions).AsString();
            row.owner = planQuery.Fields(qzo::sql::pcObjectOwner).AsString();
            row.name = planQuery.Fields(qzo::sql::pcObjectName).AsString();
            rows.push_back(std::move(row));
        }
        planQuery.Close();
        for (TCrudRow& row : ClassifyPlan(rows, statement, owner, filter))
            out.push_back(std::move(row));
        result = TExplainResult::Explained;
    } catch (const qzo::platform::EAbort&) {
        planQuery.Close();
        throw;
    } catch (const std::exception& e) {
        // Statements the server will not explain (PL/SQL, DDL, text cut short in
        // the trace) are simply passed over; Esc is no such statement.
        planQuery.Close();
        if (qzo::platform::isUserCancel(e))
            throw;
    }
    savepoint.Rollback();
    return result;
}

}  // namespace qzo::tuning
