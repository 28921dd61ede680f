#pragma once
// The role editor (object-type code 68): how the role is identified (not at
// all, by password, externally, globally) and the roles, system and object
// privileges it holds. An existing role's password boxes hold a placeholder that
// a compile from the definition page never accepts as a password.

#include "editors/user/grantee_editor.h"

class QIODevice;
namespace qzo::controls {
class TqzRadioButton;
}

namespace qzo::editors {

class TfrmRole : public TfrmGranteeEditor {
    Q_OBJECT
public:
    static const TObjectEditorKind& RoleKind();
    static QString CaptionOf(app::TqzDBForm* owner, const QString& objectName);
    static TfrmRole* Open(app::TqzDBForm* owner, const QString& objectName, int openMode);
    static void GetScript(app::TqzDBForm* owner, const QString& objectName, QIODevice* stream);

    TfrmRole(const QString& objectName, int openMode, bool scriptMode = false);
    ~TfrmRole() override;

    void SetQueryTexts();
    void MakeCreateSource(QStringList& lines) const override;
    void MakeAlterSource(QStringList& lines) const override;
    TRoleValues Values() const;
    void rdoPassClick() override;

    qzo::controls::TqzRadioButton* rdoPassNo = nullptr;
    qzo::controls::TqzRadioButton* rdoPassYes = nullptr;
    qzo::controls::TqzRadioButton* rdoExternally = nullptr;
    qzo::controls::TqzRadioButton* rdoGlobally = nullptr;
    qzo::controls::TqzStrEdit* txtPassword1 = nullptr;
    qzo::controls::TqzStrEdit* txtPassword2 = nullptr;

protected:
    void AfterNames() override;
    void CheckInputs() override;
    bool EmptyPasswordRefused() const override { return false; }
    void LoadGrantee() override;
    void SaveControlBaselines() override;

private:
    void BuildTop();

    // The package the loaded role is identified with; empty for any other role.
    QString m_usingPackage;
};

}  // namespace qzo::editors
