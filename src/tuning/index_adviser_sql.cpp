#include "tuning/index_adviser_sql.h"

#include "app/server_release.h"
#include "app/text_services.h"
#include "connection/connection_sql.h"

using namespace qzo::app;

namespace qzo::tuning {

const QString kAdviserSavepoint = QStringLiteral("QZO$SV1");

QString SavepointSQL() {
    return QStringLiteral("SAVEPOINT ") + kAdviserSavepoint;
}

QString RollbackToSavepointSQL() {
    return QStringLiteral("ROLLBACK WORK TO ") + kAdviserSavepoint;
}

QString PlanIndexSQL(const QString& planTable, const QString& statementId) {
    const QString id = QuoteStr(statementId);
    return QStringLiteral("SELECT OBJECT_OWNER, OBJECT_NAME FROM ") + planTable +
           QStringLiteral(" WHERE OPERATION = 'INDEX' START WITH ID = 0 AND STATEMENT_ID = ") + id +
           QStringLiteral(" CONNECT BY PRIOR ID = PARENT_ID AND STATEMENT_ID = ") + id +
           QStringLiteral("ORDER BY ID, PARENT_ID, POSITION");
}

QString PlanCostSQL(const QString& planTable, const QString& statementId) {
    const QString id = QuoteStr(statementId);
    return QStringLiteral("SELECT MAX(COST) FROM ") + planTable +
           QStringLiteral(" START WITH ID = 0 AND STATEMENT_ID = ") + id +
           QStringLiteral(" CONNECT BY PRIOR ID = PARENT_ID AND STATEMENT_ID = ") + id;
}

const QString kTableExistsSQL = QStringLiteral("SELECT OBJECT_TYPE FROM ALL_OBJECTS WHERE OWNER = :OWNER AND "
                                               "OBJECT_NAME = :NAME AND OBJECT_TYPE = 'TABLE'");

QString IndexListSQL(int dbVer, int dbVerEx) {
    using qzo::connection::VerStr;
    return QStringLiteral("SELECT I.OWNER, I.INDEX_NAME, I.UNIQUENESS, ") +
           VerStr(app::release::kOracle8, dbVer, dbVerEx, QStringLiteral("I.INDEX_TYPE "),
                  QStringLiteral("' ' INDEX_TYPE ")) +
           QStringLiteral(", ") +
           VerStr(app::release::kOracle11, dbVer, dbVerEx, QStringLiteral("I.VISIBILITY "),
                  QStringLiteral("' ' VISIBILITY ")) +
           QStringLiteral(
               "FROM ALL_TABLES T, ALL_INDEXES I WHERE T.OWNER = :OWNER AND T.TABLE_NAME = :TABLENAME "
               "AND I.TABLE_OWNER = T.OWNER AND I.TABLE_NAME = T.TABLE_NAME ORDER BY I.INDEX_NAME");
}

const QString kIndexColumnsSQL = QStringLiteral(
    "SELECT COLUMN_NAME FROM ALL_IND_COLUMNS WHERE INDEX_OWNER = :OWNER AND INDEX_NAME = :NAME "
    "ORDER BY COLUMN_POSITION");

const QString kIndexExpressionSQL = QStringLiteral(
    "SELECT A.COLUMN_EXPRESSION, B.DESCEND FROM ALL_IND_EXPRESSIONS A, ALL_IND_COLUMNS B "
    "WHERE A.INDEX_OWNER = :OWNER AND A.INDEX_NAME = :NAME AND B.INDEX_OWNER = :OWNER AND "
    "B.INDEX_NAME = :NAME AND A.COLUMN_POSITION = B.COLUMN_POSITION AND B.COLUMN_NAME = :COLUMN_NAME "
    "ORDER BY A.COLUMN_POSITION");

const QString kTableColumnSQL =
    QStringLiteral("SELECT COLUMN_NAME FROM ALL_TAB_COLUMNS WHERE OWNER = :OWNER AND TABLE_NAME = :NAME AND "
                   "COLUMN_NAME = :COLUMN_NAME ");

QString QualifiedIndexName(const QString& owner, const QString& name) {
    return QuoteName(owner) + u'.' + QuoteName(name);
}

QString DropIndexSQL(const QString& owner, const QString& name) {
    return QStringLiteral("DROP INDEX ") + QualifiedIndexName(owner, name);
}

QString IndexVisibilitySQL(const QString& owner, const QString& name, bool visible) {
    return QStringLiteral("ALTER INDEX ") + QualifiedIndexName(owner, name) +
           (visible ? QStringLiteral(" VISIBLE") : QStringLiteral(" INVISIBLE"));
}

QString ProposalTablePath(const QString& owner, const QString& table) {
    return QualifyName(owner, table, 1);
}

QString ProposalColumnPath(const QStringList& columns) {
    QStringList quoted;
    for (const QString& c : columns)
        quoted << QuoteName(c);
    return quoted.join(u',');
}

QStringList CreateIndexScript(const QString& owner, const QString& name, const QString& tablePath,
                              const QString& columnPath, bool online) {
    return {QStringLiteral("CREATE INDEX ") + QualifyName(owner, name, 1),
            QStringLiteral("ON ") + tablePath + u'(' + columnPath + u')' +
                (online ? QStringLiteral(" ONLINE") : QString()),
            QStringLiteral("/")};
}

QString CostTestCreateSQL(const QString& userName, const QString& name, const QString& tablePath,
                          const QString& columnPath) {
    return QStringLiteral("CREATE INDEX ") + QualifiedIndexName(userName, name) + QStringLiteral(" ON ") +
           tablePath + u'(' + columnPath + u')';
}

QString CostTestDropSQL(const QString& userName, const QString& name) {
    return DropIndexSQL(userName, name);
}

}  // namespace qzo::tuning
