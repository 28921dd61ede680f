#pragma once
// The database-link editor (object-type code 64): a private or PUBLIC link, its
// remote user and password, and its connect string. A link cannot be altered:
// every compile of an existing one drops it and creates it again. The password
// reaches the server only: the preview and the log show it masked. The server
// never gives a link's password back: a loaded link's password box stays empty
// with a note that says so, and its CREATE text carries a placeholder. Its own
// action tries the link.

#include "editors/misc/define_source_editor.h"

#include <QString>
#include <QStringList>

#include <memory>

class QIODevice;
class QLabel;
namespace qzo::controls {
class TqzCheckBox;
class TqzStrEdit;
}  // namespace qzo::controls

namespace qzo::editors {

class TFillOnDropCombo;

class TfrmDBLink : public TDefineSourceEditor {
    Q_OBJECT
public:
    static const TObjectEditorKind& DBLinkKind();
    static QString CaptionOf(app::TqzDBForm* owner, const QString& schema, const QString& objectName);
    // Brings up the open window of the link or makes one; an empty name makes a
    // new link. A missing link is told and gives none.
    static TfrmDBLink* Open(app::TqzDBForm* owner, const QString& schema, const QString& objectName,
                            int openMode);
    // Writes the link's CREATE statement, with the placeholder for a password,
    // into stream (UTF-16 LE for a memory buffer, else in the text-file
    // encoding); nothing for a missing link.
    static void GetScript(app::TqzDBForm* owner, const QString& schema, const QString& objectName,
                          QIODevice* stream);

    TfrmDBLink(const QString& schema, const QString& objectName, int openMode, bool scriptMode = false);
    ~TfrmDBLink() override;

    void ChangedIsNew() override;
    void actDeleteExecute() override;

    void SetQueryTexts();
    void LoadDefinition() override;
    void MakeCreateSource(QStringList& lines) const override;
    QStringList RestoreSource(const QStringList& loaded) override;
    bool ObjectExists() override;

    void actOpenExecute();
    bool actOpenUpdate() const;
    void chkPublicClick();
    void cmbUserDropDown();

    // Components, by their program names (the frame's are in TfrmObjectEditor,
    // the pages in TDefineSourceEditor).
    qzo::controls::TqzCheckBox* chkPublic = nullptr;
    TFillOnDropCombo* cmbUser = nullptr;
    qzo::controls::TqzStrEdit* txtPassword = nullptr;
    // Why an existing link's password box is empty and must be typed again.
    QLabel* lblPasswordNote = nullptr;
    qzo::controls::TqzStrEdit* txtUsing = nullptr;
    QAction* actOpen = nullptr;
    std::unique_ptr<app::TqzFormQuery> qryDBLink;

protected:
    QList<QWidget*> PagesHiddenWhileNew() const override { return {tabSource}; }
    void CheckInputs() override;
    void BuildStatements(QStringList& list) override;
    bool ConfirmStatements(const QStringList& list) override;
    void FillScript(qzo::app::TDDLScript& script, const QStringList& lines) override;
    void AfterNames() override;
    void AfterCompile() override;
    QString DropStatement() const override;
    void UpdateActions() override;

private:
    void BuildPages();
    // A remote user that connects with a password (not CURRENT_USER, not none).
    bool NamedUser() const;
    void UpdatePasswordNote();
    // The User_Name of the owner's main connection, as it holds it.
    QString LogonUser() const;
    // False, after telling the user, when the link belongs to another user.
    bool CheckOwner() const;
    // Gives a link made without a domain the database's; false when the window
    // closed instead.
    bool CompleteName();
    void CloseAfterCompile();

    // The link as loaded: what a failed rebuild makes again.
    QString m_loadedUser;
    QString m_loadedUsing;
    bool m_ran = false;          // the last compile's statements went to the run
    bool m_compiledNew = false;  // ... and created the link
};

}  // namespace qzo::editors
