#pragma once
// The trigger runner: fires one DML trigger by an INSERT, UPDATE or DELETE on
// its table, built from a grid of the table's columns and a WHERE text, in a
// block that ends in a ROLLBACK, or in a COMMIT when the user clears the roll
// back box of the question that both the direct and the debug run ask. It
// lists the DBMS_OUTPUT lines afterwards and debugs like the stored-program
// runner.

#include "plsql/exec_trigger_sql.h"
#include "plsql/runner_form.h"

#include <QStringList>

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

class QGroupBox;
class QLabel;
class QSplitter;
class QToolBar;
class QToolButton;
namespace qzo::connection {
class TfrmObject;
}
namespace qzo::controls {
class TqzMemo;
}

namespace qzo::controls {
class TqzComboBox;
class TqzStrEdit;
class TqzStringGrid;
}  // namespace qzo::controls

namespace qzo::plsql {

enum class TTriggerStatus { tsRunning, tsEndComplite, tsEndError };

// The direct run's question and its check box, ticked at the start.
extern const char* const kRunQuestion;
extern const char* const kRunRollbackCheck;

class TfrmExecTrigger : public TfrmRunner {
    Q_OBJECT
public:
    // Opens the runner for a trigger of the connection window and its table. A
    // runner already open for the trigger and database comes to the front
    // instead, and this ends with the silent abort.
    static TfrmExecTrigger* Create(app::TqzDBForm* owner, const QString& schema, const QString& objectName,
                                   int objectType, const QString& tableOwner, const QString& tableName);
    TfrmExecTrigger(const QString& caption, const QString& schema, const QString& objectName, int objectType,
                    const QString& tableOwner, const QString& tableName);
    ~TfrmExecTrigger() override;

    static QString CaptionOf(app::TqzDBForm* owner, const QString& schema, const QString& objectName);

    void LoadDMLTypes(const QString& schema, const QString& name);
    // Whether a DML type fires the trigger; none for a DDL or database event trigger.
    bool HasDmlType() const;
    void LoadColumns();
    // The grid's rows as typed.
    std::vector<TTriggerColumn> Columns() const;
    TTriggerDml Dml() const;
    // Says what does not fit, with the focus on its cell; false then.
    bool ValidateValues();
    // Puts the block into qryExec (with the error bind of a debug block).
    void BuildExecBlock(bool debug, TTriggerRunEnd end);

    void btnExecClick() override;
    void btnDebugClick() override;
    void cmbDMLTypeChange();
    // A cell of the value column is edited; the other columns are not.
    void grdColumnSelectCell(int col);
    // Writes the DBMS_OUTPUT lines and the errors of a debug run.
    void ShowExecResult() override;

    QString LayoutKey() const override { return QStringLiteral("EXECTRIGGER"); }
    void LoadLayout() override;
    void SaveLayout() override;

    QString FTableOwner;
    QString FTableName;
    std::atomic<TTriggerStatus> ExecStatus{TTriggerStatus::tsRunning};

    // Components, by their program names (the tool bar's in TfrmRunner).
    QWidget* pnlSetting = nullptr;
    QLabel* lblDMLType = nullptr;
    qzo::controls::TqzComboBox* cmbDMLType = nullptr;
    QSplitter* splOuter = nullptr;  // the statement's panes above the output
    QSplitter* splInner = nullptr;  // the grid above the WHERE panel
    qzo::controls::TqzStringGrid* grdColumn = nullptr;
    QGroupBox* grpWhere = nullptr;
    controls::TqzMemo* txtWhere = nullptr;
    controls::TqzMemo* txtOutput = nullptr;

    app::TqzFormQuery qryColumn{this};
    app::TqzFormQuery qryTrigger{this};

protected:
    void AfterCreate() override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void BuildComponents();
    // An open transaction ends with the block's COMMIT or ROLLBACK: the user says whether to go on.
    // How the run ends, asked where it would end the session's open changes
    // too; nothing when the user declined.
    std::optional<TTriggerRunEnd> RunEnd(bool rollback);
    void FitValueColumn();
    // The output and WHERE panes at these heights, the grid taking the rest.
    void SetPaneHeights(int output, int where);
    void SetDefaultPaneHeights();
    int DefaultWhereHeight() const;
    int DefaultOutputHeight() const;

    bool m_defaultHeightsPending = false;  // no stored heights: the defaults at the first show
};

}  // namespace qzo::plsql
