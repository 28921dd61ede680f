#pragma once
// What the editors of the user's documents (report definitions, user commands)
// share: the command bar, running a handler with its errors shown, the close
// question, and the menu rebuild when they close.

#include <QString>

#include <functional>

class QAction;
class QDialog;
class QToolBar;
class QVBoxLayout;

namespace qzo::tools {

// Runs a handler: a check's silent abort ends it quietly, any other error is
// shown by the application's handler. False when it ended by an exception.
bool RunShowingErrors(const std::function<void()>& handler);

// The dialog's command bar at the top of its layout, and one of its actions
// (buttons 78 pixels wide) running its handler through RunShowingErrors.
QToolBar* AddCommandBar(QDialog* dialog, QVBoxLayout* layout);
QAction* AddCommand(QToolBar* bar, const char* name, const QString& caption, const QString& hint, int image,
                    std::function<void()> handler);

// The close question of a dialog with unsaved changes (Yes, No, Cancel): true
// when it may close, after save ran for Yes without an error.
bool MayCloseAfterAsking(const QString& question, const std::function<void()>& save, bool* saved);

// Deletes a document's file. Empty when the file is gone, also when it was gone
// before; else the failure to report: failed (naming the document) and the
// system's reason on the next line.
QString RemoveDocumentFile(const QString& path, const QString& failed);

}  // namespace qzo::tools
