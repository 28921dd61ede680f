#include "editors/user/role_editor.h"

#include "app/message_boxes.h"
#include "app/object_types.h"
#include "app/options.h"
#include "app/server_release.h"
#include "app/text_services.h"
#include "controls/check_list_box.h"
#include "controls/input_controls.h"
#include "controls/memo.h"
#include "db/query.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"
#include "sql/editor_frame.h"

#include <QGridLayout>
#include <QLabel>
#include <QTabWidget>

#include <memory>

using namespace qzo::app;

namespace qzo::editors {

namespace mb = qzo::platform::mb;

}  // namespace qzo::editors
using namespace qzo::controls;

namespace qzo::editors {

const TObjectEditorKind& TfrmRole::RoleKind() {
    static const TObjectEditorKind kind{QStringLiteral("ROLE - "),  otRole,
                                        QStringLiteral("ROLE"),     QStringLiteral("DROP ROLE "),
                                        QStringLiteral("ROLE(&O)"), false};
    return kind;
}

QString TfrmRole::CaptionOf(TqzDBForm* owner, const QString& objectName) {
    return TfrmObjectEditor::CaptionOf(RoleKind(), owner, QString(), objectName);
}

TfrmRole* TfrmRole::Open(TqzDBForm* owner, const QString& objectName, int openMode) {
    return OpenEditor<TfrmRole>(RoleKind(), owner, objectName, openMode);
}

void TfrmRole::GetScript(TqzDBForm* owner, const QString& objectName, QIODevice* stream) {
    WriteEditorScript<TfrmRole>(owner, objectName, stream);
}

TfrmRole::TfrmRole(const QString& objectName, int openMode, bool scriptMode)
    : TfrmGranteeEditor(RoleKind(), objectName, openMode, scriptMode) {
    setObjectName(QStringLiteral("frmRole"));
    resize(860, 560);
    BuildTop();
}

TfrmRole::~TfrmRole() = default;

void TfrmRole::BuildTop() {
    auto* grid = new QGridLayout(pnlTop);
    grid->setContentsMargins(0, 0, 0, 0);
    rdoPassNo = AddRadio("rdoPassNo", tr("無し"));
    rdoPassNo->setChecked(true);
    rdoPassYes = AddRadio("rdoPassYes", tr("パスワード認証"));
    rdoExternally = AddRadio("rdoExternally", tr("外部認証"));
    rdoGlobally = AddRadio("rdoGlobally", tr("グローバル認証"));
    txtPassword1 = AddEdit("txtPassword1", true);
    txtPassword2 = AddEdit("txtPassword2", true);
    txtPassword1->setEnabled(false);
    txtPassword2->setEnabled(false);
    grid->addWidget(AddLabel("lblAuth", tr("認証方法")), 0, 0);
    grid->addWidget(rdoPassNo, 0, 1);
    grid->addWidget(rdoPassYes, 0, 2);
    grid->addWidget(rdoExternally, 0, 3);
    grid->addWidget(rdoGlobally, 0, 4);
    grid->addWidget(AddLabel("lblPassword1", tr("パスワード")), 1, 1);
    grid->addWidget(txtPassword1, 1, 2, 1, 2);
    grid->addWidget(AddLabel("lblPassword2", tr("(確認入力)")), 2, 1);
    grid->addWidget(txtPassword2, 2, 2, 1, 2);
    grid->setColumnStretch(5, 1);
}

void TfrmRole::AfterNames() {
    SetQueryTexts();
}

void TfrmRole::SetQueryTexts() {
    FillPrivilegeLists();
    rdoGlobally->setVisible(OwnerForm()->DBVer >= app::release::kOracle8);
}

void TfrmRole::rdoPassClick() {
    txtPassword1->setEnabled(rdoPassYes->isChecked());
    txtPassword2->setEnabled(rdoPassYes->isChecked());
    OnChange();
}

void TfrmRole::LoadGrantee() {
    const QString required = ReadDefinitionRow(QString::fromLatin1(kRoleQuery), 1).at(0);
    // A role enabled only through its package shows no password and no
    // external name; made again or scripted without its USING clause it
    // would be one that every grantee can enable.
    m_usingPackage.clear();
    if (OwnerForm()->DBVer >= app::release::kOracle8_1)
        ForEachRow(QString::fromLatin1(kApplicationRoleQuery), true, [this](qzo::db::Query& q) {
            if (m_usingPackage.isEmpty())
                m_usingPackage =
                    QuoteName(q.Fields(0).AsString()) + QLatin1Char('.') + QuoteName(q.Fields(1).AsString());
        });
    txtPassword1->setText(PasswordPlaceholder());
    txtPassword2->setText(PasswordPlaceholder());
    if (!m_usingPackage.isEmpty())
        rdoPassNo->setChecked(true);
    else if (required == QLatin1String("YES"))
        rdoPassYes->setChecked(true);
    else if (required == QLatin1String("EXTERNAL"))
        rdoExternally->setChecked(true);
    else if (required == QLatin1String("GLOBAL"))
        rdoGlobally->setChecked(true);
    else
        rdoPassNo->setChecked(true);
    rdoPassClick();
}

void TfrmRole::SaveControlBaselines() {
    for (TqzRadioButton* r : {rdoPassNo, rdoPassYes, rdoExternally, rdoGlobally})
        r->Save();
    txtPassword1->Save();
    txtPassword2->Save();
}

TRoleValues TfrmRole::Values() const {
    TRoleValues v;
    v.name = NameText();
    v.auth = rdoPassYes->isChecked()      ? TAuthentication::Password
             : rdoExternally->isChecked() ? TAuthentication::External
             : rdoGlobally->isChecked()   ? TAuthentication::Global
                                          : TAuthentication::None;
    v.password = txtPassword1->text();
    // Kept while the choice is left as loaded: another choice replaces it.
    if (v.auth == TAuthentication::None)
        v.usingPackage = m_usingPackage;
    v.roles = RoleMarks();
    v.systemPrivileges = SysMarks();
    v.objectPrivileges = ObjectPrivileges();
    return v;
}

void TfrmRole::MakeCreateSource(QStringList& lines) const {
    lines << RoleCreateSource(Values());
}

void TfrmRole::MakeAlterSource(QStringList& lines) const {
    const bool auth = rdoPassNo->IsChanged() || rdoPassYes->IsChanged() || rdoExternally->IsChanged() ||
                      rdoGlobally->IsChanged() || txtPassword1->IsChanged();
    lines << RoleAlterSource(Values(), auth, chkRole->IsChanged(), chkSys->IsChanged());
}

void TfrmRole::CheckInputs() {
    CheckNames();
    if (pagObject->currentWidget() != tabDefine || !rdoPassYes->isChecked())
        return;
    // The placeholder counts as blank: a password role is compiled with its password typed.
    const QString missing = tr("パスワードを入力して下さい。");
    if (txtPassword1->IsNull())
        Refuse(missing, txtPassword1);
    if (txtPassword2->IsNull())
        Refuse(missing, txtPassword2);
    CheckPasswordsMatch(txtPassword1, txtPassword2);
}

}  // namespace qzo::editors
