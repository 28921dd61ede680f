#pragma once
// TfraExplan: shows how the server would execute one statement (the plan tree,
// read from the plan table after EXPLAIN PLAN) and what one execution of it
// cost the session (statistics read through the background session before and
// after). Hosts set SQL, may bind values to qryData's parameters, and call
// ShowData. Every change the frame makes is rolled back to its savepoint.
//
// Embedded in the SQL window's plan mode and in the view editor's plan page.

#include "db/sql_text.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <vector>

class QHeaderView;
class QSplitter;
class QToolBar;
class QToolButton;
class QTreeWidget;
namespace qzo::connection {
class TfrmObject;
}
namespace qzo::app {
class TqzFormQuery;
}

namespace qzo::controls {
class TqzTreeView;
class TqzTreeNode;
}  // namespace qzo::controls

namespace qzo::sql {

// --- the statements, built from the options

// The plan table as written into SQL: each dot-separated part of the option
// through the name quoting (an unquoted part is upper-cased first, as the server
// reads it); a name that cannot be written safely is refused with EInvalidName.
QString PlanTableSQLName(const QString& option);
QString PlanDeleteSQL(const QString& planTable, const QString& statementId);
// The savepoint the plan is written and rolled back under: a name of the
// program's own, so that a user's savepoint SV1 in the same transaction is left
// as the user set it.
inline const QString kPlanSavepoint = QStringLiteral("QZO$SV1");
// The same for the statement run for its statistics.
inline const QString kStatSavepoint = QStringLiteral("QZO$SV2");
QString ExplainPlanSQL(const QString& planTable, const QString& statementId, const QString& sql);
QString PlanSelectSQL(const QString& planTable, const QString& statementId, bool costColumns);
// The columns of a plan's rows, here and in the SQL monitor's plan: without
// the cost columns, COST and BYTES are blanks.
enum TPlanCol {
    pcLevel,
    pcOperation,
    pcOptions,
    pcObjectOwner,
    pcObjectName,
    pcCost,
    pcBytes,
    pcOptimizer,
    pcCount
};
QString SessionStatSQL(int sid);
QString PlanObjectLookupSQL(bool hasOwner);
QString PlanTableMissingText(const QString& planTable);
// The warning that the plan table cannot be used, followed by the server's
// reason for refusing to clear its rows: the remedy differs (a table to
// create, a grant to ask for, another name to set).
QString PlanTableUnusableText(const QString& planTable, const QString& reason);

// The eleven statistics rows: the names (the first ten are read from the
// session, the last is the rows processed) and their descriptions.
QStringList StatisticNames();
QStringList StatisticDescriptions();

// Whether ShowStat executes a statement of this kind: queries and DML only.
// Anything else (DDL, COMMIT, ROLLBACK, PL/SQL, ...) could end or change the
// session's transaction in a way the savepoint cannot undo.
bool TakesStatistics(qzo::db::CommandKind kind);
QString NoStatisticsText();

// One row of the plan query.
struct TPlanRow {
    QString level;
    QString operation;
    QString options;
    QString owner;
    QString name;
    QString cost;
    QString bytes;
    QString optimizer;
};

// Fills the tree from the plan rows (cleared first): a row deeper than the one
// before hangs below it; a shallower one below the nearest earlier node of a
// lower level.
void BuildPlanTree(qzo::controls::TqzTreeView* tree, const std::vector<TPlanRow>& rows);

// The tree as text for the clipboard: per node the indented operation ("  " per
// level and "┗" below the root), then its sub-items, each after the separator;
// tabs and CR LF in cells become blanks; every line ends with CR LF.
QString PlanCopyText(qzo::controls::TqzTreeView* tree, int columns, const QString& separator,
                     int* copiedNodes = nullptr);
QString PlanIndentedText(qzo::controls::TqzTreeNode* node);

class TfraExplan : public QWidget {
    Q_OBJECT
public:
    explicit TfraExplan(QWidget* parent = nullptr);
    ~TfraExplan() override;

    QString SQL() const { return FSQL; }
    void SetSQL(const QString& sql);
    // The plan and the statistics, as the toggles say. A plan that fails empties
    // both, statistics that fail their figures: what they showed was an earlier
    // statement's, and would stand (and be copied or saved) as the failed one's.
    void ShowData();
    void ShowPlan();
    void ShowStat();
    void InitStat();
    void hedPlanResize();

    void btnPlanClick();
    void btnStatClick();
    void btnCopyClick();
    void btnExcelClick();
    void lstPlanDblClick();

    // The connection window of the window holding the frame; ends with the
    // silent abort when there is none.
    connection::TfrmObject* ConnectionWindow() const;

    // Components, by their program names.
    QToolBar* tolLeft = nullptr;
    QToolButton* btnStat = nullptr;
    QToolButton* btnPlan = nullptr;
    QToolButton* btnExcel = nullptr;
    QToolButton* btnCopy = nullptr;
    QWidget* pnlBody = nullptr;
    QSplitter* spl1 = nullptr;
    QWidget* pnlPlan = nullptr;
    QHeaderView* hedPlan = nullptr;
    qzo::controls::TqzTreeView* lstPlan = nullptr;
    QTreeWidget* lstStat = nullptr;
    std::unique_ptr<app::TqzFormQuery> qryData;
    std::unique_ptr<app::TqzFormQuery> qryPlan;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void BuildComponents();
    // Runs the statement once; the rows it fetched or affected.
    qint64 ExecuteForStatistics();
    bool ReadSessionStats(std::vector<qint64>& values);

    QString FSQL;
};

}  // namespace qzo::sql
