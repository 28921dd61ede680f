#pragma once
// The object actions of the connection window: opening editors (new, open,
// open with a row limit), running and recompiling stored code, dropping,
// copying and pasting the selected entries of the object list, and the
// editor dispatch and script output they and other windows use.

#include "app/options.h"
#include "connection/object_actions_sql.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>

class QIODevice;
class QTreeWidget;
class QTreeWidgetItem;
namespace qzo::connection {

class TfrmObject;

}  // namespace qzo::connection

namespace qzo::connection {

// A partition entry of the object list taken apart: its caption read with the
// partition name the list keeps beside it (SplitSubobject).
std::optional<TSubobjectName> EntrySubobject(const QTreeWidgetItem* item);

// The row of the first selected top-level entry of list after row, or -1.
int NextSelectedRow(const QTreeWidget* list, int row);

// Whether an entry's error ends a run over the selected entries, whatever
// errors the run passes over: Esc stopped the statement, the statement was
// refused or declined (the silent abort: the user has answered), or the
// session is lost (every later entry would fail the same way and ask about
// the logon again; the window tells the loss once).
bool EndsTheRun(const std::exception& e);

// Steps through the selected top-level entries of a list in list order. Each
// step scans on from the row of the entry before; that row is looked up again
// only when the list has moved the entry since, so a walk over the whole
// selection stays linear in the list's size, also when the caller deselects
// entries on the way.
class TSelectionCursor {
public:
    explicit TSelectionCursor(const QTreeWidget* list);
    // The current entry; null when the walk is past the last selected one.
    QTreeWidgetItem* item() const { return m_item; }
    // Moves to the first selected entry after the current one.
    void next();

private:
    const QTreeWidget* m_list;
    int m_row;
    QTreeWidgetItem* m_item;
};

class TObjectActions : public QObject {
    Q_OBJECT
public:
    explicit TObjectActions(TfrmObject* form);

    // --- editor dispatch and script output
    // Opens the editor of an object-type code through the catalog. Returns the
    // window, or null when nothing opened: no editor for the code, an editor
    // already open (brought to the front), or a failure, which is reported.
    QWidget* OpenObject(int objectType, const QString& schema, const QString& objectName,
                        app::TOpenMode openMode, bool showRefObject, int defTopRecord);
    // The object's DDL from its editor kind's script builder; empty when the
    // code has none. A kind not built yet is reported once per call; errors of
    // the builder are swallowed (the object gives no script) and, when failure
    // is given, told there.
    QString ScriptText(int objectType, const QString& schema, const QString& objectName,
                       const QString& newSchema = QString(), const QString& newObjectName = QString(),
                       QString* failure = nullptr);
    // Appends ScriptText to stream in the options' file encoding, without a
    // byte-order mark.
    void OutputScript(int objectType, const QString& schema, const QString& objectName, QIODevice* stream,
                      const QString& newSchema = QString(), const QString& newObjectName = QString());
    // The GRANT statements re-creating the privileges granted on one object,
    // each followed by "/". Server errors reach the caller.
    // typeName: the object's type as the dictionary names it, for the GRANT's
    // keyword (JAVA SOURCE ...); empty for a plain schema object.
    QStringList GrantLines(const QString& schema, const QString& objectName,
                           const QString& typeName = QString());
    // Appends GrantLines to stream, each line ended by CR LF, in the options'
    // file encoding without a byte-order mark.
    void OutputGrant(const QString& schema, const QString& objectName, QIODevice* stream);

    // --- the handlers
    void actNewExecute(int objectType);
    void actOpenExecute();
    void actOpenDefineExecute();
    void actOpenSourceExecute();
    void actOpenDataExecute();
    void actOpenDataTopExecute();
    void actExecExecute();
    void actCompileExecute();
    void actDeleteExecute();
    void actCopyExecute();
    void actPasteExecute();
    // Writes the scripts of the selected entries as the script-option dialog
    // asks (see TScriptOutput).
    void actScriptExecute();
    // Runs the user command of that name (its file read anew each time) once, or
    // for each selected entry when the text holds "&". A file that cannot run
    // does nothing.
    void UserCommandClick(const QString& name);
    // Fills the object list's menu ユーザー定義コマンド with the commands of the
    // main window's user-command menu (those before its separator mnuTB1): same
    // captions and shortcuts, each run on this window.
    void SetCommandList();
    // The print procedure of the print dialog: each selected object's script
    // under its own title and page numbers. The first call consumes the selection
    // and remembers the printed entries in FPreSelectedItem; a later call of the
    // same job (print after preview) prints those again in the same order.
    void PrintSelectedObjects();
    void actPrintExecute();

    // The first selected entry after index (list order); null when none.
    QTreeWidgetItem* NextSelected(int index) const;
    // The row of the first selected item after index, or -1.
    int NextSelectedRow(int index) const;
    int SelectedCount() const;

private:
    // The selection walk: every selected entry in list order, Esc polled once
    // per entry, handled entries deselected. False when Esc ended it early.
    bool Walk(bool scroll, const std::function<void(QTreeWidgetItem*)>& handle);
    void OpenSelected(app::TOpenMode mode, bool definitionOnly, int defTopRecord);
    bool IsInvalid(const QString& schema, const QString& name, const QString& type);
    QString LoginUser() const;
    QString PasteTargetSchema() const;

    TfrmObject* m_form;
};

}  // namespace qzo::connection
