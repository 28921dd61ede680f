#pragma once
// What the stored-program runner and the trigger runner share around their own
// statements: the tool bar with the name panel, the connection's colour, the
// debug package's version and the DEBUG button's rule, the status texts and the
// DBMS_OUTPUT part of the output.

#include "sql/dbms_output.h"

#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <utility>
#include <vector>

class QLabel;
class QToolBar;
class QToolButton;
class QVBoxLayout;
class QWidget;
namespace qzo::connection {
class TfrmObject;
}
namespace qzo::app {
class TqzDBForm;
}

namespace qzo::db {
class Query;
}

namespace qzo::editors {
class TFillOnDropCombo;
}

namespace qzo::controls {
class TqzStrEdit;
}

namespace qzo::plsql {

// The tool bar of a runner: run, DEBUG, exit and the schema and name panel.
struct TRunnerHeader {
    QToolBar* tolCmd = nullptr;
    QToolButton* btnExec = nullptr;
    QToolButton* btnDebug = nullptr;
    QToolButton* btnExit = nullptr;
    QWidget* pnlName = nullptr;
    QLabel* lblOwner = nullptr;
    qzo::editors::TFillOnDropCombo* cmbSchema = nullptr;
    QLabel* lblName = nullptr;
    qzo::controls::TqzStrEdit* txtName = nullptr;
    QWidget* pnlPersonalColor = nullptr;
};
TRunnerHeader AddRunnerHeader(QWidget* form, QVBoxLayout* layout);

// Paints the panel in the background colour of the owner's connection.
void PaintConnectionColor(QWidget* panel, app::TqzDBForm* owner);

// DBMS_DEBUG.PROBE_VERSION on the query: the package's major and minor version,
// 0 and 0 when it cannot be read.
std::pair<int, int> ProbeDebugVersion(qzo::db::Query& probe);
// Whether DEBUG may be used: package 2.2 or later on a server from 8.0, or the
// start switch in any case.
bool DebugButtonEnabled(double debugVersion, int dbVer);

// "処理時間(HH:MM:SS.Ms)：" and the time a run took.
QString ElapsedStatus(qint64 milliseconds);

// Tells the failure of a run, or of a read of its results. A stop by the
// user's Esc ends only that call: the Esc is spent on it, so that the values
// and DBMS_OUTPUT lines the runner lists after it are not stopped by the same key.
void TellRunFailure(const std::exception_ptr& error);

// The DBMS_OUTPUT part of a runner's output: its heading, the lines the run
// wrote and the errors of a debug run; end says how the listing ended.
QStringList OutputSection(qzo::db::Query& output, const QStringList& debugErrors,
                          qzo::sql::TDbmsOutputEnd& end);
// Once the output is shown: a listing that ended early is told after the lines
// it gave; after a complete run DBMS_OUTPUT goes off (with the lines not read
// yet, which the next run would list as its own), and the completion message
// follows when the listing was whole; after the user's abort in the debugger
// the message says that debugging ended instead: the program did not run to
// its end.
void FinishRunOutput(connection::TfrmObject* cw, bool runComplete, bool aborted,
                     const qzo::sql::TDbmsOutputEnd& end);

extern const char* const kSqlTransactionId;
// Whether the main session holds changes not ended yet. The driver counts every
// PL/SQL block as the start of a transaction, the runners' own DBMS_OUTPUT and
// debug calls too, so when it says so the server is asked; an answer that
// cannot be read counts as an open transaction.
bool HasOpenTransaction(connection::TfrmObject* cw);

// An extra height of a runner's layout below GUI\<key>; nothing when the key
// cannot be opened.
bool ReadLayoutHeight(const QString& key, const QString& name, int& height);
void WriteLayoutHeights(const QString& key, const std::vector<std::pair<QString, int>>& heights);

}  // namespace qzo::plsql
