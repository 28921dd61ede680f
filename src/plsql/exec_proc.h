#pragma once
// The stored-program runner: one procedure, function, package subprogram or type
// method of a connection window. Its parameter tree comes from ALL_ARGUMENTS,
// the user types a value per node, and a run executes the generated call block
// (exec_block.h) on the runner's own query, then lists the values that came
// back, the rows of a table function and the DBMS_OUTPUT lines.

#include "plsql/exec_block.h"
#include "plsql/runner_form.h"

#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QHeaderView;
class QLabel;
class QSplitter;
class QToolBar;
class QToolButton;
class QTreeWidgetItem;
namespace qzo::connection {
class TfrmObject;
}
namespace qzo::controls {
class TqzMemo;
}

namespace qzo::controls {
class TqzComboBox;
class TqzStrEdit;
class TqzTreeView;
}  // namespace qzo::controls

namespace qzo::plsql {

enum class TExecStatus { esRunning, esEndComplite, esEndError };

class TfrmExecProc : public TfrmRunner {
    Q_OBJECT
public:
    // Opens the runner for a program of the connection window. A runner already
    // open for the same program and database comes to the front instead, and
    // this ends with the silent abort.
    static TfrmExecProc* Create(app::TqzDBForm* owner, const QString& schema, const QString& objectName,
                                int objectType);
    TfrmExecProc(const QString& caption, const QString& schema, const QString& objectName, int objectType);
    ~TfrmExecProc() override;

    static QString CaptionOf(app::TqzDBForm* owner, const QString& schema, const QString& objectName);

    // The subprograms of the package or type, one per overload, into cmbObj:
    // the name as text (an overload with its number and arguments), the
    // OVERLOAD value as the entry's data.
    void LoadSubprogramList(const QString& schema, const QString& name);
    // Rebuilds the parameter tree for the program and the chosen subprogram.
    void LoadParameterTree();
    // The tree as plain nodes in depth-first order, typed values included.
    std::vector<TExecNode> ParameterNodes() const;
    // Puts the statement into qryExec with its binds; true when it is a query.
    bool BuildExecBlock(bool debug);
    // The value of an expression on the server as text; the text itself when
    // that fails. The user's Esc during it is thrown: it stops the run.
    QString EvaluateExpression(const QString& text);

    void btnExecClick() override;
    // The debug run: the question or the options, the recompile, the start on
    // the main session, the worker and the debugger window.
    void btnDebugClick() override;
    // Writes the values after a run, the table rows and the DBMS_OUTPUT lines.
    void ShowExecResult() override;
    // Stores the editor's text into the node it edits.
    void StorePreNode();

    QString LayoutKey() const override { return QStringLiteral("EXECPROC"); }
    void LoadLayout() override;
    void SaveLayout() override;

    QTreeWidgetItem* FPreNode = nullptr;
    std::atomic<TExecStatus> ExecStatus{TExecStatus::esRunning};

    // Components, by their program names (the tool bar's in TfrmRunner).
    QWidget* pnlObj = nullptr;
    qzo::controls::TqzComboBox* cmbObj = nullptr;
    QWidget* pnlParam = nullptr;
    QHeaderView* hedParam = nullptr;
    qzo::controls::TqzTreeView* lstParam = nullptr;
    qzo::controls::TqzStrEdit* txtParam = nullptr;
    QSplitter* spl1 = nullptr;
    controls::TqzMemo* txtOutput = nullptr;

    app::TqzFormQuery qryVarray{this};
    app::TqzFormQuery qryObjectType{this};
    // The fields of a record argument, from 18c.
    app::TqzFormQuery qryRecordFields{this};
    app::TqzFormQuery qryLenSem{this};
    app::TqzFormQuery qryGetDate{this};
    // Reads the rows of a REF CURSOR the run returned.
    app::TqzFormQuery qryCursor{this};

protected:
    void AfterCreate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildComponents();
    // BuildExecBlock; false when the user's Esc stopped it (told as a stop).
    bool BuildExecBlockOrStop(bool debug, bool& canOpen);
    TExecProgram Program() const;
    // The OVERLOAD value of the chosen subprogram; empty when it is not overloaded.
    QString Overload() const;
    // The chosen subprogram's name; empty for a procedure or function.
    QString SubprogramName() const;
    void cmbObjChange();
    void lstParamChange(QTreeWidgetItem* node);
    void PlaceEditor(QTreeWidgetItem* node);
    void pnlParamResize();
    bool FormKeyDown(int key, Qt::KeyboardModifiers modifiers);
    QList<QTreeWidgetItem*> AllNodes() const;
    // The rows of `rows` after `open` opened them into the output: the field
    // names and one line per row, tab-separated, or the note that there are
    // none. A failing fetch ends the run as a failure, the rows so far listed.
    void ListRows(db::Query& rows, const std::function<void()>& open, QStringList& out);

    bool m_loading = false;
    std::optional<QString> m_lengthSemantics;
};

}  // namespace qzo::plsql
