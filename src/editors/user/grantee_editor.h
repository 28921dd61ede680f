#pragma once
// What the user and role editors share: a definition page whose lower part
// holds the grantee's roles, system privileges (each with its ADMIN OPTION) and
// object privileges with their search boxes, the source page, the revoke of
// object privileges, and the compile's masking of passwords in the preview and
// log. The editor above it fills the upper part (authentication and the rest).

#include "app/options.h"
#include "editors/common/object_editor.h"
#include "editors/user/user_source.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QLabel;
class QListWidget;
class QIODevice;
class QMenu;
class QToolButton;
namespace qzo::controls {
class TqzCheckListBox;
class TqzListBox;
class TqzRadioButton;
}  // namespace qzo::controls
namespace qzo::sql {
class TfraMemo;
}
namespace qzo::db {
class Query;
}

namespace qzo::editors {

class TfrmGranteeEditor : public TfrmObjectEditor {
    Q_OBJECT
public:
    TfrmGranteeEditor(const TObjectEditorKind& kind, const QString& objectName, int openMode,
                      bool scriptMode);
    ~TfrmGranteeEditor() override;

    // Loads the grantee into the controls (an existing one from the dictionary),
    // takes the baselines and fills the source page when it is shown.
    void LoadDefinition();
    virtual void MakeCreateSource(QStringList& lines) const = 0;
    virtual void MakeAlterSource(QStringList& lines) const = 0;
    void MakeDropSource(QStringList& lines) const;

    // Fills lstObj with the privileges the grantee holds now, in one update.
    void LoadObjectPrivileges();
    // Revokes the selected object privileges after asking (popup and Delete key).
    void popRevokeClick();
    // Opens the role editor of chkRole's current item.
    void chkRoleDblClick();
    // The search button or Enter of one of the three search boxes.
    void btnFindClick(QObject* sender);
    void pnlDefineResize();

    QWidget* tabDefine = nullptr;
    QWidget* pnlTop = nullptr;  // the editor's own controls
    QWidget* pnlDefine = nullptr;
    QWidget* pnlRoleBack = nullptr;
    QWidget* pnlSysBack = nullptr;
    QWidget* pnlObjBack = nullptr;
    qzo::controls::TqzCheckListBox* chkRole = nullptr;
    qzo::controls::TqzCheckListBox* chkSys = nullptr;
    qzo::controls::TqzListBox* lstObj = nullptr;
    qzo::controls::TqzStrEdit* txtRFind = nullptr;
    qzo::controls::TqzStrEdit* txtSFind = nullptr;
    qzo::controls::TqzStrEdit* txtOFind = nullptr;
    QToolButton* btnRFind = nullptr;
    QToolButton* btnSFind = nullptr;
    QToolButton* btnOFind = nullptr;
    QMenu* popObj = nullptr;
    QAction* popRevoke = nullptr;
    QWidget* tabSource = nullptr;
    qzo::sql::TfraMemo* fraMemo = nullptr;

protected:
    template <class T>
    static T* OpenEditor(const TObjectEditorKind& kind, app::TqzDBForm* owner, const QString& name,
                         int openMode) {
        return OpenForm<T>(owner, CaptionOf(kind, owner, QString(), name), name, openMode, false);
    }
    template <class T>
    static void WriteEditorScript(app::TqzDBForm* owner, const QString& name, QIODevice* stream) {
        std::unique_ptr<T> form(new T(name, app::omDefine, true));
        form->Initialize(owner);
        WriteScript(MemoLines(form->fraMemo->txtSQL), stream);
    }

    // The grantee's own dictionary row into the controls (existing grantees only).
    virtual void LoadGrantee() = 0;
    // After the roles and system privileges were ticked.
    virtual void AfterPrivilegeMarks() {}
    // What a new grantee loads too, after the privileges.
    virtual void LoadAlways() {}
    virtual void SaveControlBaselines() = 0;
    // The authentication radio buttons' click.
    virtual void rdoPassClick() = 0;
    // The one row of the grantee's query with :NAME bound; a missing grantee is
    // told (not while scripting) and ends the load with the silent abort.
    QStringList ReadDefinitionRow(const QString& sql, int columns);
    // Controls of the upper part.
    QLabel* AddLabel(const char* name, const QString& text);
    qzo::controls::TqzRadioButton* AddRadio(const char* name, const QString& text);
    qzo::controls::TqzStrEdit* AddEdit(const char* name, bool password);

    QWidget* FirstPage(int openMode) const override;
    QWidget* ScriptPage() const override { return tabDefine; }
    QList<QWidget*> PagesHiddenWhileNew() const override { return {tabSource}; }
    void LoadPage() override;
    void BuildStatements(QStringList& list) override;
    bool ConfirmStatements(const QStringList& list) override;
    void FillScript(qzo::app::TDDLScript& script, const QStringList& lines) override;
    // An edit of the source that drops the grantee makes it anew.
    bool KeepsRanStatements() const override { return !m_dropsGrantee; }
    // The ALTER of the definition page's values ran: they are the grantee's
    // now; so are the roles and system privileges whose GRANT or REVOKE ran.
    QStringList StatementsRan(const QStringList& texts) override;
    controls::TqzMemo* CodeAssistMemo() const override;
    bool eventFilter(QObject* watched, QEvent* e) override;

    // An IDENTIFIED BY with nothing after it is refused too (the user editor).
    virtual bool EmptyPasswordRefused() const = 0;

    // Fills chkRole and chkSys with every role and system privilege (once per window).
    void FillPrivilegeLists();
    // Ticks the grantee's roles and system privileges and notes their ADMIN OPTION.
    void LoadPrivilegeMarks();
    void ClearAdminFlags();
    void SavePrivilegeBaselines();
    // Draws the lines held WITH ADMIN OPTION in red.
    static void PaintAdminMarks(qzo::controls::TqzCheckListBox* list);
    QList<TPrivilegeMark> RoleMarks() const;
    QList<TPrivilegeMark> SysMarks() const;
    QList<TObjectPrivilege> ObjectPrivileges() const;
    // The first column of a query on the main connection, with :NAME bound to the name.
    void ForEachRow(const QString& sql, bool bindName, const std::function<void(qzo::db::Query&)>& row);
    // A warning that moves the focus and ends the compile.
    [[noreturn]] void Refuse(const QString& message, QWidget* focus);
    // The two password boxes agree, and the password can stand in double quotes.
    void CheckPasswordsMatch(qzo::controls::TqzStrEdit* first, qzo::controls::TqzStrEdit* second);

    // "USER" or "ROLE", as the statements name the kind.
    QString ObjectWord() const;

    QList<bool> blAryRoleR;
    QList<bool> blArySysR;
    // DEFAULT_ROLE of each role the grantee held at the last load.
    QMap<QString, bool> m_roleDefaults;

private:
    // The source page as it was generated at the last load: what an edit of it
    // is compared with.
    QStringList m_loadedSource;
    // The compile being built drops the grantee before creating it.
    bool m_dropsGrantee = false;
    // The definition page's ALTER of the grantee's own values (authentication,
    // tablespaces, profile, account, quotas) in the last compile's statements.
    QString m_attributeStatement;
};

}  // namespace qzo::editors
