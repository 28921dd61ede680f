#pragma once
// What the job and program editors share of an action: the group with its
// three panels (block or script text, stored procedure, executable), the
// argument page's row tool bar, the dictionary probes that tell a procedure
// action's parts apart, the package procedure list and the file choice.

#include "scheduler/job_inputs.h"

#include <QString>
#include <QStringList>

#include <functional>

class QAction;
class QFormLayout;
class QGroupBox;
class QPushButton;
class QToolBar;
class QWidget;
namespace qzo::app {
class TqzDBForm;
}
namespace qzo::controls {
class TqzRadioButton;
class TqzStrEdit;
class TqzStringGrid;
}  // namespace qzo::controls
namespace qzo::db {
class Query;
}
namespace qzo::editors {
class TDropDownCombo;
}
namespace qzo::sql {
class TfraMemo;
}

namespace qzo::scheduler {

// What SplitProcedureAction found in an action text.
struct TProcedureName {
    bool found = false;
    QString schema;
    QString package;
    QString object;
};

// Answers whether sql returns a row with the binds set by name in order.
using TProbe = std::function<bool(const QString& sql, const QList<QPair<QString, QString>>& binds)>;

// Names the parts of an action already split (at most three, quotes removed):
// a user first is the schema (else ownSchema), then a package of that schema,
// then the procedure, each checked with probe; withChain also takes a chain of
// the schema as the object. All empty when nothing was found.
TProcedureName ProbeProcedureParts(QStringList parts, const QString& ownSchema, const TProbe& probe,
                                   bool withChain);

// A probe that runs on query, closing it after each statement.
TProbe QueryProbe(qzo::db::Query* query);

// The declared parameters (positive positions) of a procedure or package procedure.
QVector<TDeclaredParam> ReadDeclaredParameters(qzo::db::Query& query, int dbVerEx,
                                               const TProcedureName& name);
// The arguments a scheduler program holds on the server, by position.
QVector<TProgramArg> ReadProgramArguments(qzo::db::Query& query, int dbVerEx, const QString& schema,
                                          const QString& name);

// A plain panel named for the tests and the layout store.
QWidget* NamedPanel(QWidget* parent, const char* name);

// The procedures of a package (subprograms without a result at position 0); a
// blank schema or package matches every one. The two editors' query texts
// differ in their layout only.
enum class TListText { Job, Program };
QStringList PackageProcedures(app::TqzDBForm* owner, const QString& schema, const QString& package,
                              TListText text = TListText::Job);

// The file-open dialog of an executable, starting at current; empty when cancelled.
QString ChooseFile(QWidget* parent, const QString& current);

// The inputs of the action group and the argument page's row actions. The
// editors hold them under their program names.
struct TActionControls {
    QGroupBox* grpAction = nullptr;
    QWidget* pnlPLSQL = nullptr;
    qzo::sql::TfraMemo* fraPLSQL = nullptr;
    QWidget* pnlObject = nullptr;
    QGroupBox* grpOption = nullptr;
    qzo::controls::TqzRadioButton* rdoProcedure = nullptr;
    qzo::controls::TqzRadioButton* rdoRemote = nullptr;
    qzo::controls::TqzRadioButton* rdoName = nullptr;  // the job editor's only
    qzo::controls::TqzRadioButton* rdoPackage = nullptr;
    QWidget* pnlProcedure = nullptr;
    qzo::editors::TDropDownCombo* cmbObjSchema = nullptr;
    qzo::editors::TDropDownCombo* cmbObjPackage = nullptr;
    qzo::editors::TDropDownCombo* cmbObjObject = nullptr;
    QWidget* pnlRemoto = nullptr;
    qzo::controls::TqzStrEdit* txtRemote = nullptr;
    QWidget* pnlFile = nullptr;
    qzo::controls::TqzStrEdit* txtFile = nullptr;
    QPushButton* btnFile = nullptr;

    QToolBar* tolInsDel = nullptr;
    QAction* actArgInsert = nullptr;
    QAction* actArgDelete = nullptr;
    QAction* actArgUp = nullptr;
    QAction* actArgDown = nullptr;
    // The argument grid: data rows from row 1, the first of them an invisible
    // placeholder while the grid holds no argument.
    qzo::controls::TqzStringGrid* grdArgument = nullptr;
    bool argPlaceholder = false;

    using TAddInput = std::function<void(const QString& label, QWidget* input, QFormLayout* rows)>;
    using TTrackInput = std::function<void(QWidget* input)>;
    // Builds the group on page into rows through add and track (the editor's
    // tracked inputs); withProgram adds the named-program radio.
    void BuildActionInputs(QWidget* page, QFormLayout* rows, bool withProgram, const TAddInput& add,
                           const TTrackInput& track);
    // The tool bar of the four row actions, with its buttons named.
    void BuildArgToolBar(QWidget* owner, QWidget* parent);

    void SetArgPlaceholder(bool on);
    // A data row the user sees; withinRows also asks that the grid holds it.
    bool ArgRowShown(int row, bool withinRows) const;
    // The row actions on the current row. Inserting before a hidden
    // placeholder shows it instead. Deleting the last row empties it through
    // clearLast, which says whether it held an argument, and keeps it as the
    // placeholder. Each returns whether the arguments changed.
    void InsertArgRow(bool withinRows);
    bool DeleteArgRow(const std::function<bool(int row)>& clearLast);
    bool MoveArgRowUp();
    bool MoveArgRowDown();
    bool ArgUpEnabled() const;
    bool ArgDownEnabled() const;
    // The option radios as the inputs name them.
    TJobOption ActionOption() const;
    // A stored-procedure action as the inputs show it: one out of sight
    // (dropped, another user's, remote) as the text it is, else its radio and
    // its parts.
    void ShowProcedureAction(const TProcedureName& name, const QString& action);
    // Shows the panel of the type, the procedure or remote rows by the radio,
    // and the package row under the package radio.
    void ShowActionPanels(TJobType type);
};

}  // namespace qzo::scheduler
