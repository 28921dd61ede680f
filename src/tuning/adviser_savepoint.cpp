#include "tuning/adviser_savepoint.h"

#include "app/options.h"
#include "connection/object_window.h"
#include "sql/explain_frame.h"
#include "tuning/index_adviser_sql.h"

using namespace qzo::connection;

namespace qzo::tuning {

TAdviserSavepoint::TAdviserSavepoint(TfrmObject* cw) : m_ownWork(cw, {}), m_cw(cw) {
    m_hadTransaction = cw->dbsMain()->InTransaction();
    cw->ExecuteSQL(SavepointSQL());
    m_open = true;
}

TAdviserSavepoint::~TAdviserSavepoint() {
    if (m_open)
        try {
            Rollback();
        } catch (...) {
        }
}

void TAdviserSavepoint::Rollback() {
    m_open = false;
    m_cw->ExecuteSQL(RollbackToSavepointSQL());
    if (!m_hadTransaction && m_cw->dbsMain()->InTransaction())
        m_cw->dbsMain()->Rollback();
}

void LetPlanThrough(TfrmObject* cw, const QString& planTable, const QString& statement) {
    const QString& id = app::G_Option.PlanTableID;
    cw->OwnWorkStatements = {qzo::sql::PlanDeleteSQL(planTable, id),
                             qzo::sql::ExplainPlanSQL(planTable, id, statement)};
}

QString PlanTableUnusableText(const QString& reason) {
    return qzo::sql::PlanTableUnusableText(app::G_Option.PlanTable, reason);
}

}  // namespace qzo::tuning
