#pragma once
// The frame shared by the view, materialized-view, tablespace and trigger
// editors: command tool bar with the schema and name boxes, the page control,
// the actions (compile, revert, delete, exit), the question when a modified page
// is left, the compile pipeline (statements of the page in view, preview, source
// backups, run, reload) and the hidden script output.
//
// A derived editor builds its pages in its constructor and fills the hooks:
// which page opens first, which pages a new object lacks, what loading a page
// means and which statements a page gives.

#include "app/base_form.h"
#include "app/ddl_services.h"
#include "controls/input_controls.h"
#include "editors/common/held_grants.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QIODevice;
class QLabel;
class QMenu;
class QTabWidget;
class QToolBar;
class QVBoxLayout;
class QsciScintilla;

namespace qzo::controls {
class TqzMemo;
}
namespace qzo::connection {
class TfrmObject;
}

namespace qzo::editors {

// A combo box that tells when its list is about to drop down, so its items can
// be read fresh each time.
class TDropDownCombo : public qzo::controls::TqzComboBox {
    Q_OBJECT
public:
    using qzo::controls::TqzComboBox::TqzComboBox;
    void showPopup() override {
        emit dropDown();
        qzo::controls::TqzComboBox::showPopup();
    }

signals:
    void dropDown();
};

// What differs between the editors built on this frame.
struct TObjectEditorKind {
    QString kindWord;     // "VIEW - "
    int objType = 0;      // object-type code
    QString layoutKey;    // below GUI
    QString dropHead;     // "DROP VIEW "
    QString menuCaption;  // "VIEW(&O)"
    bool hasSchema = true;
    // The page's statements pass the query-text cleaning before they run.
    bool cleanQueryText = false;
    // A compile that finds nothing to do says so as information, not as a warning.
    bool nothingChangedIsInformation = false;
    // The name box keeps the case the user typed (names the server compares
    // exactly, as Java's are).
    bool nameKeepsCase = false;
};

class TfrmObjectEditor : public app::TqzForm {
    Q_OBJECT
public:
    // kind word, schema "." name, " @ ", database (no schema: name only).
    static QString CaptionOf(const TObjectEditorKind& kind, app::TqzDBForm* owner, const QString& schema,
                             const QString& objectName);

    TfrmObjectEditor(const TObjectEditorKind& kind, const QString& schema, const QString& objectName,
                     int openMode, bool scriptMode);
    ~TfrmObjectEditor() override;

    const TObjectEditorKind& Kind() const { return m_kind; }
    QString SchemaText() const;
    QString NameText() const;
    // The connection window when the owner is one (source backups, lists).
    connection::TfrmObject* OwnerObjectWindow() const;
    bool ScriptMode() const { return m_scriptMode; }

    void ChangedIsNew() override;
    void Compile() override;
    void Reload() override;
    QString LayoutKey() const override { return m_kind.layoutKey; }
    bool IsMdiChild() const override { return !m_scriptMode; }

    // Loads the page in view with the window's redrawing held off meanwhile.
    void pagObjectChange();
    // Refills the schema box with the connection's users, keeping its text; the
    // refill is no edit of the user's.
    void cmbSchemaDropDown();
    virtual void actDeleteExecute();
    virtual bool actDeleteUpdate() const;
    virtual bool actCompileUpdate() const;
    void actExitExecute();
    void OnChange();

    // Writes lines, less the empty lines the script options drop, into stream: UTF-16 LE for a memory buffer,
    // else in the text encoding of the options. A short write is an error.
    static void WriteScript(const QStringList& lines, QIODevice* stream);

    // Components, by their program names.
    QWidget* pnlToolbarPersonalizeHeader = nullptr;
    QToolBar* tolCmd = nullptr;
    QWidget* pnlName = nullptr;
    TDropDownCombo* cmbSchema = nullptr;  // null without a schema
    qzo::controls::TqzStrEdit* txtName = nullptr;
    QWidget* pnlPersonalColor = nullptr;
    QTabWidget* pagObject = nullptr;
    QAction* actCompile = nullptr;
    QAction* actRefresh = nullptr;
    QAction* actDelete = nullptr;
    QAction* actExit = nullptr;
    QMenu* mnuObject = nullptr;
    std::unique_ptr<app::TqzFormQuery> qrySQL;  // code assist

protected:
    // Keeps a recovery copy of the editor's text under the schema and name in
    // the boxes; a new unit's copy restored gives the name box its name back,
    // as if it had been loaded with it.
    void TrackTextForRecovery(QsciScintilla* editor);
    // Takes the recovery copy away at once when nothing is left unsaved.
    void SettleRecoveryCopy();
    void AfterCreate() override;
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

    // --- hooks of the derived editor
    // The page opened first for the open mode (also the script page when scripted).
    virtual QWidget* FirstPage(int openMode) const = 0;
    virtual QWidget* ScriptPage() const = 0;
    // Pages hidden while the object is new.
    virtual QList<QWidget*> PagesHiddenWhileNew() const = 0;
    // Loads what the page in view needs (also in script mode).
    virtual void LoadPage() = 0;
    // The editor's own checks before a compile; each failure tells the user and
    // ends with the silent abort.
    virtual void CheckCompile() {}
    // Every check of a compile, in the editor's order: by default the names,
    // then CheckCompile.
    virtual void CheckInputs() {
        CheckNames();
        CheckCompile();
    }
    // The statements of the page in view, each followed by a "/" line.
    virtual void BuildStatements(QStringList& list) = 0;
    // Asked once the statements are known, before the preview: false ends the
    // compile quietly (the user declined a question).
    virtual bool ConfirmStatements(const QStringList&) { return true; }
    // Puts the statement list (each statement followed by a "/" line) into the
    // script of the preview and of the run.
    virtual void FillScript(qzo::app::TDDLScript& script, const QStringList& lines) {
        script.AppendLines(lines);
    }
    // The user chose to leave a modified page without compiling.
    virtual void DiscardEdits() {}
    // Complete statements run after the page's statements (and left out of
    // their clean-up); asked only when the page gave statements. Each statement
    // is followed by a "/" line.
    virtual QStringList AppendedScripts() { return {}; }
    // Runs after the schema and name boxes were filled, and after IsNew was set.
    virtual void AfterNames() {}
    virtual void AfterIsNew() {}
    // Runs when a statement of the compile's run failed (the run ended with
    // errors or stopped at one). The window then keeps what the user typed, its
    // page, its new state and its modified mark, and nothing is reloaded; an
    // editor whose window must be reloaded all the same answers true.
    virtual bool AfterFailedRun() { return false; }
    // Asked once the statements are known: whether they change the object
    // where it stands, so that what of them ran stays on the server when a
    // later one fails. The window's next compile then leaves out what ran. An
    // editor whose run drops and makes the object again (and puts it back
    // after a failure) answers false; a compile that drops first (DropFirst)
    // never keeps them.
    virtual bool KeepsRanStatements() const { return true; }
    // After a run that failed midway, with the statements (as the page's list
    // and AppendedScripts gave them) that the server took: an editor whose
    // controls' baselines stand for the object on the server moves them on, so
    // that its next compile no longer sees those changes as edits (and a
    // change made back since is one again). Returns the statements so taken
    // in: they are no longer left out of later compiles. The privilege pages
    // (TfraGrant) on the window take in their GRANTs and REVOKEs here; an
    // editor that overrides it adds what its own baselines took.
    virtual QStringList StatementsRan(const QStringList& texts);
    // Runs after a compile found nothing or ran its statements, before the reload.
    virtual void AfterCompile() {}
    // Runs once every statement of a compile ran and IsNew was cleared; false
    // when the editor has finished its window itself (closed it), so nothing
    // follows.
    virtual bool ContinueAfterRun() { return true; }
    // Whether a compile asks first while the session holds uncommitted work:
    // the compile's statements commit it.
    virtual bool CompileAsksAboutOpenWork() const { return true; }
    // The names the backup before a change is taken under: the object as it was
    // loaded. By default the names in the boxes, which cannot change for an
    // existing object.
    virtual QString LoadedSchema() const { return SchemaText(); }
    virtual QString LoadedName() const { return NameText(); }
    // The statement of the delete action: the kind's DROP head and the quoted names.
    virtual QString DropStatement() const;
    // The editor that code assist works in.
    virtual controls::TqzMemo* CodeAssistMemo() const { return nullptr; }
    // Actions of the editor put on the tool bar before the name panel, and their
    // enable rules.
    virtual void UpdateActions();

    // --- a compile that cannot change the object in place
    // Called from BuildStatements: the object is dropped before the page's
    // statements make it again. The drop (DropStatement) runs first, and nothing
    // runs after it when the server refuses it; the privileges the object holds
    // (keepGrants) are read before anything runs and given back after the
    // statements. When the run fails and the object is gone, the object as it
    // was loaded (RestoreSource) is made again and re-granted; when that fails
    // too the user is told, the window becomes a new one holding the user's
    // values, and the privileges wait for its next compile.
    void DropFirst(bool keepGrants = true);
    // The statements that drop the object as loaded, each a guard of the run:
    // by default DropStatement alone.
    virtual QStringList DropStatements() const { return {DropStatement()}; }
    // The statements that make the object as it is loaded, taken after each
    // load of an existing object; none by default (nothing to restore from).
    virtual QStringList LoadedSource() { return {}; }
    // The statements that make the dropped object again from what was loaded;
    // empty when they cannot be known (a password the server never gives back).
    virtual QStringList RestoreSource(const QStringList& loaded) { return loaded; }
    // Whether the object (as loaded) exists on the server now; only asked after
    // a failed run that dropped it first.
    virtual bool ObjectExists() { return true; }
    // A failed run that was to drop the object left it there (the drop or a
    // statement before it was refused): what those statements changed of it
    // can be put back here.
    virtual void KeptAfterFailedRebuild() {}
    // Whether sql, its parameters bound by name, gives a row on the main connection.
    bool HasRow(const QString& sql, const QList<QPair<QString, QString>>& params);
    // The name and schema checks of a compile; each failure tells the user and
    // ends with the silent abort.
    void CheckNames();
    // Adds a page to the page control.
    void AddPage(QWidget* page, const QString& caption);
    // Adds a page named `name` that holds content alone, edge to edge.
    QWidget* AddFramePage(const char* name, const QString& caption, QWidget* content);
    // Adds an action button to the tool bar before the separator and name panel.
    void AddToolAction(QAction* action, const char* buttonName);
    QAction* MakeAction(const char* name, const QString& caption, const QString& hint, int image);
    // At its first showing the window grows to the least size its pages need
    // (within the workspace), whatever size it was opened at.
    void GrowToContentsOnFirstShow() { m_growToContents = true; }

    void SetPage(QWidget* page);
    // The page an open mode asks for among the usual ones: source, data, cross
    // references, privileges; the definition page for any other.
    static QWidget* PageOfOpenMode(int openMode, QWidget* define, QWidget* source, QWidget* data,
                                   QWidget* cross, QWidget* grant);
    // A memo's text as lines.
    static QStringList MemoLines(const controls::TqzMemo* memo);
    // Sets a memo's text, clears its undo history and puts the caret at the top.
    static void LoadMemo(controls::TqzMemo* memo, const QStringList& lines);

    QString m_schema;
    QString m_objectName;
    int m_openMode = 0;
    bool m_scriptMode = false;

private:
    void BuildFrame();
    void pagObjectChanging(int from, int to);

    // After a failed rebuild run: the object is made again if it is gone.
    // drops are the drop statements, of which dropsDone ran without an error.
    void RecoverDroppedObject(const QStringList& drops, int dropsDone);
    // The same when the session was lost during the run: nothing can be
    // asked of the server, so the user is told what ran.
    void ReportLostRebuild(const QStringList& drops, int dropsDone);
    // The editor of the source page when that page is the current one.
    controls::TqzMemo* CurrentSourceMemo() const;
    // The privileges the object as loaded holds now.
    QList<THeldGrant> ReadHeldGrants();

    TObjectEditorKind m_kind;
    bool m_dropFirst = false;
    bool m_dropKeepsGrants = true;
    bool m_keepPageWhenNew = false;
    bool m_growToContents = false;
    QStringList m_restoreSource;
    // The source page's text as the last load on that page put it there: the
    // same text compiled again changes nothing and is not sent.
    std::optional<QString> m_loadedSourceText;
    // The statements of compiles since the last load that the server took
    // before a later statement failed: they are done, and left out of the
    // next compile's statements until the object is read again.
    QStringList m_ranSinceLoad;
    // The privileges of a dropped object: given back after the statements that
    // make it again, and kept for the next compile while it is gone.
    QList<THeldGrant> m_heldGrants;
    QVBoxLayout* m_layout = nullptr;
    bool m_shown = false;
    bool m_switching = false;
    int m_page = 0;
};

}  // namespace qzo::editors
