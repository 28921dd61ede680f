#pragma once
// What the user list and the storage window do alike with their selected rows:
// the drop walk that removes each dropped row and retries the failed ones, and
// the script output into the folder or file the script-option dialog gives.

#include "connection/script_output.h"

#include <QString>

#include <functional>

class QAction;
class QToolBar;
class QToolButton;
class QTreeWidgetItem;
class QWidget;
namespace qzo::connection {
class TfrmObject;
}

namespace qzo::controls {
class TqzListView;
}

namespace qzo::admin {

// An action of a list window with its picture (none below 0), tip and handler.
QAction* ListAction(QWidget* window, const char* name, const QString& caption, int image, const QString& hint,
                    std::function<void()> run);
// The tool bar both windows show: new, open, output, delete, refresh, exit and a
// separator; the connection panel stands beside it.
void FillListToolBar(QToolBar* bar, QAction* actNew, QAction* actOpen, QToolButton* btnOutput,
                     QAction* actDelete, QAction* actRefresh, QAction* actExit);

// Drops the selected rows of list from the first, each by drop (which throws on
// failure), removing a dropped row. A failure with more than one row selected
// at the start of the pass and ignoreErrors leaves that row selected and goes
// on; any other failure leaves the list as it is and passes on. A pass that
// removed a row while others failed starts again over the rows still
// selected; when a pass removed none, the last failure passes on, the rows
// left selected. Esc stops between rows (Stopped). The loop message shows each
// row's number.
enum class TDropEnd { Done, Stopped };
TDropEnd DropSelected(qzo::controls::TqzListView* list, bool ignoreErrors,
                      const std::function<void(QTreeWidgetItem*)>& drop);

// The run options of a list window's script output from G_ScriptOption: with
// sub-folders each object goes below its type name (a row without one straight
// into the folder), grants below "GRANT" or into the type's "_GRANT.SQL".
qzo::connection::TScriptRunOptions ListScriptOptions(const QString& path);

// The script of one list row: code and name give the DDL that is written (a
// data file, 71, gives its tablespace's) and the file name (name + ".SQL"),
// typeName the sub-folder (none when empty).
struct TListScript {
    int code = 0;
    QString name;
    QString typeName;
    bool grants = false;  // the row's grants are written too (when the option asks)
};

// The grants a list row's script carries: those on every object of a user's
// schema, or those on a directory.
enum class TListGrants { Schema, Directory };

// Asks the script-option dialog, then writes the script of each selected row
// (entry gives it) through walk, the window's selection loop. Shows the
// completion message; a file that cannot be written is named and ends the
// output. False when the dialog was cancelled.
bool WriteListScripts(connection::TfrmObject* owner, TListGrants grants,
                      const std::function<bool(const std::function<void(QTreeWidgetItem*)>&)>& walk,
                      const std::function<TListScript(QTreeWidgetItem*)>& entry);

// The GRANT statements of one list row, each followed by "/": every privilege
// granted on the objects of a schema (prefixed by the schema as the Owner
// option says), or on a directory (ON DIRECTORY).
QString SchemaGrantQuery(bool dbaMode, int dbVer);
QString DirectoryGrantQuery(bool dbaMode);
QStringList DirectoryGrantLines(const QString& directory, const QList<QStringList>& rows);

}  // namespace qzo::admin
