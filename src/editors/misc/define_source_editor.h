#pragma once
// What the database-link, profile, rollback-segment and library editors have
// in common on top of the object editor frame: a definition page that opens
// first, a source page with the object's CREATE text (opened first for
// omSource, the code-assist editor), the loading of both, and the hidden window
// that writes a script.

#include "editors/common/object_editor.h"

#include <QString>
#include <QStringList>

#include <memory>

class QIODevice;
namespace qzo::sql {
class TfraMemo;
}

namespace qzo::editors {

class TDefineSourceEditor : public TfrmObjectEditor {
    Q_OBJECT
public:
    using TfrmObjectEditor::TfrmObjectEditor;

    // Loads the object into the controls and the page in view; sets the baselines.
    virtual void LoadDefinition() = 0;
    // Appends the CREATE statement(s) of the current values.
    virtual void MakeCreateSource(QStringList& lines) const = 0;
    // Appends the ALTER statements of the changed values; none unless the
    // editor has them.
    virtual void MakeAlterSource(QStringList&) const {}

    // Components, by their program names.
    QWidget* tabDefine = nullptr;
    QWidget* pnlDefine = nullptr;
    QWidget* tabSource = nullptr;
    qzo::sql::TfraMemo* fraMemo = nullptr;

protected:
    // Adds the definition page; its panel pnlDefine takes the editor's controls.
    void AddDefinePage();
    // Adds the source page (after any page added in between).
    void AddSourcePage();
    // Fills the source editor with the CREATE text when the source page is in
    // view or a script is written.
    void LoadSourceText();
    // The statements of the page in view: an existing object that must be
    // rebuilt is dropped first (DropFirst, the object holding no privileges);
    // the definition page gives the CREATE (rebuild) or the ALTER statements,
    // the source page its text.
    void AppendPageStatements(QStringList& list, bool rebuild);
    // The CREATE of the object as loaded.
    QStringList LoadedSource() override;
    // An edit of the user's in any of the editor's controls.
    virtual void Edited() { OnChange(); }

    QWidget* FirstPage(int openMode) const override;
    QWidget* ScriptPage() const override { return tabDefine; }
    void LoadPage() override;
    controls::TqzMemo* CodeAssistMemo() const override;

    // Builds the editor T hidden, in script mode, for the object of args and
    // writes its source editor's lines into stream; a missing object ends with
    // the silent abort and writes nothing.
    template <class T, class... Args>
    static void WriteHiddenScript(app::TqzDBForm* owner, QIODevice* stream, Args&&... args) {
        std::unique_ptr<T> form(new T(std::forward<Args>(args)..., true));
        form->Initialize(owner);
        WriteScript(MemoLines(form->SourceMemo()), stream);
    }

private:
    controls::TqzMemo* SourceMemo() const;
};

}  // namespace qzo::editors
