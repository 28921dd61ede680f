#pragma once
// The frame of the scheduler object editors: the object editor skeleton with a
// schema handed over by the caller (never typed), one definition page (the
// source page stays hidden), the kind's single-object query, and compiles that
// run one PL/SQL block "BEGIN" / package calls / "END;" whose shown text masks
// a credential's password, which the server gets as a bind value.
//
// A kind supplies its reset, its columns, its checks and the structure of the
// statement builder for a create or an alter; the frame does the rest.

#include "editors/common/object_editor.h"
#include "platform/application.h"
#include "scheduler/job_structure.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QFormLayout;
namespace qzo::app {
class TqzFormQuery;
}
namespace qzo::controls {
class TqzStrEdit;
}

namespace qzo::scheduler {

// What differs between the scheduler editors beyond the skeleton's kind.
struct TSchedulerKind {
    qzo::editors::TObjectEditorKind frame;
    int selectType = 0;  // the kind's single-object query of BuildJobSQL
    int dropType = 0;    // the kind's drop call
    // Translated where shown (QT_TRANSLATE_NOOP in TfrmSchedulerEditor's context):
    // a kind is made once, before the interface's language may change.
    const char* deleteQuestion = nullptr;
    const char* deletedMessage = nullptr;
    bool forceBox = true;   // the delete question carries "FORCE オプション"
    bool deferBox = false;  // and "DEFER オプション"
};

// The compile's block: "BEGIN", the builder's lines, "END;" as one statement;
// empty when the builder gave nothing.
QString SchedulerBlock(const QString& builderText);

class TfrmSchedulerEditor : public qzo::editors::TfrmObjectEditor {
    Q_OBJECT
public:
    TfrmSchedulerEditor(const TSchedulerKind& kind, const QString& schema, const QString& objectName);
    ~TfrmSchedulerEditor() override;

    // The server version the statements are written for.
    int DBVerEx() const;
    // Reads the object (existing only) and saves every input's baseline.
    void LoadDefinition();
    void ChangedIsNew() override;

    QWidget* tabDefine = nullptr;
    QWidget* tabSource = nullptr;
    std::unique_ptr<app::TqzFormQuery> qryObject;

protected:
    // --- hooks of a kind
    // Resets the inputs to their defaults.
    virtual void ClearDefinition() = 0;
    // Copies the query's row into the inputs.
    virtual void LoadColumns(app::TqzFormQuery& query) = 0;
    // Fills the structure for a new object and answers the builder's create kind.
    virtual int MakeCreateSource(TJobStructure& s) const = 0;
    // Fills new and old values for an existing object and answers the alter kind.
    virtual int MakeAlterSource(TJobStructure& s) const = 0;
    // Fills the kind's element 0 with schema and name for the drop.
    virtual void FillDropTarget(TJobStructure& s) const = 0;
    // Binds the single-object query: the schema as :OWNER (where the query has
    // it) and the name as :NAME.
    virtual void BindObject(app::TqzFormQuery& query) const;

    // An element of the kind's statement list with the editor's schema and
    // name, the rest empty: the drop's target and the start of the values.
    template <class Inf> Inf Named() const {
        Inf inf;
        inf.sSchema = SchemaText();
        inf.sObject = NameText();
        return inf;
    }

    // A labelled row of the definition page; the input's edits mark the window
    // modified and its baseline is saved after each load.
    // layout: a group's own rows (null: the page's).
    void AddInput(const QString& label, QWidget* input, QFormLayout* layout = nullptr);
    // An input placed by the kind itself (radio buttons, a memo): its edits mark
    // the window modified and its baseline is saved after each load.
    void TrackInput(QWidget* input);
    // Page changes neither ask to compile nor are refused: they load the page
    // as it is (editors whose pages share unsaved values).
    void QuietPageChanges();
    // Brings a page up without loading it (a failed check shows its input).
    void ShowPageQuietly(QWidget* page);
    // The pages whose compile gives the kind's create or alter block.
    virtual bool CompilesOnPage(const QWidget* page) const { return page == tabDefine; }
    QFormLayout* DefineLayout() const { return m_form; }
    // Stops the compile on a failed check: message, focus, silent abort.
    static void Refuse(const QString& message, QWidget* control);
    // An editable upper-case picker of 20 rows whose list is read on opening.
    static qzo::editors::TDropDownCombo* MakePicker(QWidget* parent, const char* name);
    // Fills a picker with the user names of the database (without PUBLIC).
    void FillUserPicker(qzo::editors::TDropDownCombo* picker) const;
    // The header of a chain's step or rule: the chain's owner in the schema
    // box, its name after it; the caption then names the chain too.
    qzo::controls::TqzStrEdit* AddChainHeader(const QString& chainName);
    // Fills a picker with the first column of sql under the wait cursor, the
    // typed text kept; owner, when not null, is bound as :OWNER.
    void FillNamePicker(qzo::editors::TDropDownCombo* picker, const QString& sql, const QString* owner);

    // TfrmObjectEditor
    QWidget* FirstPage(int) const override { return tabDefine; }
    QWidget* ScriptPage() const override { return tabDefine; }
    QList<QWidget*> PagesHiddenWhileNew() const override { return {}; }
    void LoadPage() override { LoadDefinition(); }
    void AfterNames() override;
    void BuildStatements(QStringList& list) override;
    void FillScript(qzo::app::TDDLScript& script, const QStringList& lines) override;
    // A new object's create of several calls that failed after its first call
    // had made the object: each package call commits, so the object is dropped
    // again and the user told; the typed values stay for the next compile. An
    // alter that disabled the object before its changes enables it again.
    bool AfterFailedRun() override;
    // Every call of the compile went through, and each commits: the session
    // holds no open work now (see committing_call.h).
    bool ContinueAfterRun() override;
    // Reads the object again after an alter of several calls failed: the
    // calls before the refused one have committed. False: the kind keeps its
    // inputs as they stand (it puts the server's object right itself).
    virtual bool RereadAfterFailedAlter();
    // What a kind shows beside its tracked inputs, taken before a load clears
    // them: the function given back puts it back after a failed load, once the
    // inputs hold their values again (no input's handler runs meanwhile), and
    // shows the panels that go with those values.
    virtual std::function<void()> KeptBesideInputs() { return {}; }
    // The owner's session is lost (or there is none): nothing can be asked of
    // it, and its loss is told once, by the connection window.
    bool SessionLost() const;

public:
    void actDeleteExecute() override;

private:
    void SaveBaselines();
    // A tracked input with its value as it stands and its baseline, as text.
    struct TShownInput {
        QWidget* input;
        QString typed;
        QString loaded;
    };
    QList<TShownInput> ShownInputs() const;
    // Gives the inputs the baselines and values taken, the window's own handlers
    // quiet, then what the kind keeps beside them.
    void PutBack(const QList<TShownInput>& shown, const std::function<void()>& besides);
    // After an alter of several calls failed: reads what the server holds now,
    // tells which changes went through, and puts back the typed values of those
    // that did not, over the server's baselines.
    void TellWhatTheAlterLeft();
    // Whether the single-object query finds the object on the server now.
    bool ObjectOnServer();

    TSchedulerKind m_skind;
    QFormLayout* m_form = nullptr;
    qzo::controls::TqzStrEdit* m_chainName = nullptr;
    QList<QWidget*> m_inputs;
    // Every box of the window takes the wheel only while it has the focus; set
    // up once, when the window's inputs are all built.
    void GuardWheel();
    QObject* m_wheelGuard = nullptr;
    QString m_shownBlock;  // the preview's text of the block BuildStatements gave
    QStringList m_binds;   // the values of its bind variables (passwords)
    std::unique_ptr<app::TqzFormQuery> m_qryPicker;
    bool m_quietSwitch = false;
    // The compile's block creates the object in several calls, and the object
    // was not on the server before it: set by BuildStatements.
    bool m_createCanLeaveObject = false;
    // The compile's alter disables the object first: set by BuildStatements.
    bool m_alterDisablesFirst = false;
    // The compile's alter is more than one call: set by BuildStatements.
    bool m_alterOfSeveralCalls = false;
};

// A chain's step or rule: kind word, chain owner "." chain "." name " @ " database.
QString ChainPartCaption(const QString& kindWord, app::TqzDBForm* owner, const QString& chainOwner,
                         const QString& chainName, const QString& name);

// Brings up the open editor of a chain's step or rule or makes one (an empty
// name: a new one). A window that cannot be made is no window: the object not
// found has said so; another error is shown here.
template <class T>
T* OpenChainPartEditor(app::TqzDBForm* owner, const QString& kindWord, const QString& chainOwner,
                       const QString& chainName, const QString& name) {
    try {
        if (name.isEmpty())
            return app::CreateForm<T>(owner, chainOwner, chainName, name);
        return OpenForm<T>(owner, ChainPartCaption(kindWord, owner, chainOwner, chainName, name), chainOwner,
                           chainName, name);
    } catch (const qzo::platform::EAbort&) {
        return nullptr;
    } catch (...) {
        qzo::platform::handleException(std::current_exception());
        return nullptr;
    }
}

// Brings up the open window of the object or makes one; an empty name always
// makes a new window. Errors of the loading reach the caller (an object not
// found gives no window: the silent abort).
template <class T>
T* OpenSchedulerEditor(app::TqzDBForm* owner, const TSchedulerKind& kind, const QString& schema,
                       const QString& objectName) {
    if (objectName.isEmpty())
        return app::CreateForm<T>(owner, schema, objectName);
    return OpenForm<T>(owner,
                       qzo::editors::TfrmObjectEditor::CaptionOf(kind.frame, owner, schema, objectName),
                       schema, objectName);
}

}  // namespace qzo::scheduler
