#pragma once
// The user editor (object-type code 3, also for code 2): authentication
// (password, operating system, global, or none for a schema-only account),
// tablespaces, profile, lock and expiry, quotas per tablespace, and the roles,
// system and object privileges the user holds, and which of its roles are
// default roles. An existing user's password boxes hold a placeholder that
// stands for the unchanged password.

#include "editors/user/grantee_editor.h"

class QLabel;
class QIODevice;
class QListWidget;
namespace qzo::controls {
class TqzCheckBox;
class TqzRadioButton;
class TqzStringGrid;
}  // namespace qzo::controls

namespace qzo::editors {

class TfrmUser : public TfrmGranteeEditor {
    Q_OBJECT
public:
    static const TObjectEditorKind& UserKind();
    static QString CaptionOf(app::TqzDBForm* owner, const QString& objectName);
    // Brings up the open window of the user or makes one; an empty name makes a
    // new user. A missing user is told and gives none.
    static TfrmUser* Open(app::TqzDBForm* owner, const QString& objectName, int openMode);
    // Writes the user's CREATE text with its grants into stream.
    static void GetScript(app::TqzDBForm* owner, const QString& objectName, QIODevice* stream);

    TfrmUser(const QString& objectName, int openMode, bool scriptMode = false);
    ~TfrmUser() override;

    void SetQueryTexts();
    void MakeCreateSource(QStringList& lines) const override;
    void MakeAlterSource(QStringList& lines) const override;
    TUserValues Values() const;

    void rdoPassClick() override;
    void grdTBSSelectCell(int col, int row);
    void actDeleteExecute() override;

    qzo::controls::TqzRadioButton* rdoPassYes = nullptr;
    qzo::controls::TqzRadioButton* rdoExternally = nullptr;
    qzo::controls::TqzRadioButton* rdoGlobally = nullptr;
    QLabel* lblPassword1 = nullptr;
    qzo::controls::TqzStrEdit* txtPassword1 = nullptr;
    QLabel* lblPassword2 = nullptr;
    qzo::controls::TqzStrEdit* txtPassword2 = nullptr;
    QLabel* lblExternalName = nullptr;
    qzo::controls::TqzStrEdit* txtExternalName = nullptr;
    TDropDownCombo* cmbDefault = nullptr;
    TDropDownCombo* cmbTemporary = nullptr;
    TDropDownCombo* cmbProfile = nullptr;
    qzo::controls::TqzCheckBox* chkSchemaLimited = nullptr;
    qzo::controls::TqzCheckBox* chkLock = nullptr;
    qzo::controls::TqzCheckBox* chkPass = nullptr;
    qzo::controls::TqzStringGrid* grdTBS = nullptr;
    // The roles ticked in chkRole, each checked when it is a default role.
    QLabel* lblDefaultRole = nullptr;
    QListWidget* chkDefaultRole = nullptr;

    bool FQuota = false;
    QString OSPrm;

protected:
    void AfterNames() override;
    void CheckInputs() override;
    bool EmptyPasswordRefused() const override { return true; }
    void LoadGrantee() override;
    void AfterPrivilegeMarks() override;
    void LoadAlways() override;
    void SaveControlBaselines() override;
    QStringList StatementsRan(const QStringList& texts) override;

private:
    void BuildTop();
    void LoadQuotas(qint64 userId);
    void CheckOSPrefix();
    bool AuthenticationChanged() const;
    // Lists the roles ticked in chkRole in chkDefaultRole, with their marks.
    void RefreshDefaultRoles();
    QList<TDefaultRole> DefaultRoles() const;

    qint64 m_userId = -1;
    // DEFAULT_ROLE as loaded, and as the user set it, by role.
    QMap<QString, bool> m_loadedDefaults;
    QMap<QString, bool> m_wantDefaults;
    // Every role held at the load was a default role (also for a new user):
    // the server then makes a role granted now a default role too.
    bool m_allDefaultAtLoad = true;
};

}  // namespace qzo::editors
