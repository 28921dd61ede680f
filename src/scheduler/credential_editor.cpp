#include "scheduler/credential_editor.h"

#include "app/base_form.h"
#include "app/object_types.h"
#include "app/server_release.h"
#include "controls/input_controls.h"
#include "scheduler/input_value.h"
#include "scheduler/job_columns.h"
#include "scheduler/job_sql.h"

using namespace qzo::app;

namespace qzo::scheduler {

using qzo::controls::TqzCheckBox;
using qzo::controls::TqzComboBox;
using qzo::controls::TqzStrEdit;

}  // namespace qzo::scheduler

namespace qzo::scheduler {

namespace {

// What a loaded credential's password field holds: the server never gives the
// password back.
const QString kPasswordMask = QStringLiteral("****");

const TSchedulerKind& CredentialKind() {
    static const TSchedulerKind kind{
        {QStringLiteral("CREDENTIAL - "), otCredential, QStringLiteral("JOBCREDENTIALS"), QString(),
         QStringLiteral("CREDENTIALS(&O)")},
        sqlSelCredentials,
        sqlDropCredentials,
        QT_TRANSLATE_NOOP("qzo::scheduler::TfrmSchedulerEditor", "資格証明を削除しますか？"),
        QT_TRANSLATE_NOOP("qzo::scheduler::TfrmSchedulerEditor", "資格証明が削除されました。"),
        true};
    return kind;
}

}  // namespace

TfrmJobCredentials* TfrmJobCredentials::Open(TqzDBForm* owner, const QString& schema,
                                             const QString& objectName) {
    return OpenSchedulerEditor<TfrmJobCredentials>(owner, CredentialKind(), schema, objectName);
}

TfrmJobCredentials::TfrmJobCredentials(const QString& schema, const QString& objectName)
    : TfrmSchedulerEditor(CredentialKind(), schema, objectName) {
    setObjectName(QStringLiteral("frmJobCredentials"));
    resize(520, 300);
    txtUserName = new TqzStrEdit(tabDefine);
    txtUserName->setObjectName(QStringLiteral("txtUserName"));
    AddInput(tr("ユーザー名"), txtUserName);
    txtPassword = new TqzStrEdit(tabDefine);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    AddInput(tr("パスワード"), txtPassword);
    cmbDBRole = new TqzComboBox(TqzComboBox::TStyle::csDropDownList, tabDefine);
    cmbDBRole->setObjectName(QStringLiteral("cmbDBRole"));
    cmbDBRole->setCharCase(TqzComboBox::TEditCharCase::ecUpperCase);
    cmbDBRole->addItems({QString(), QStringLiteral("SYSDBA"), QStringLiteral("SYSOPER")});
    AddInput(tr("データベース・ロール"), cmbDBRole);
    txtWinDomain = new TqzStrEdit(tabDefine);
    txtWinDomain->setObjectName(QStringLiteral("txtWinDomain"));
    AddInput(tr("Windowsドメイン"), txtWinDomain);
    chkEnabled = new TqzCheckBox(tabDefine);
    chkEnabled->setObjectName(QStringLiteral("chkEnabled"));
    chkEnabled->setText(tr("使用可能"));
    AddInput(QString(), chkEnabled);
    txtComment = new TqzStrEdit(tabDefine);
    txtComment->setObjectName(QStringLiteral("txtComment"));
    AddInput(tr("コメント"), txtComment);
}

void TfrmJobCredentials::ClearDefinition() {
    txtUserName->clear();
    txtPassword->clear();
    cmbDBRole->setCurrentIndex(0);
    txtWinDomain->clear();
    // Older servers keep no enabled state for a credential.
    chkEnabled->setVisible(DBVerEx() >= app::release::kOracle12_1_0_2Ex);
    chkEnabled->setChecked(false);
    txtComment->clear();
}

void TfrmJobCredentials::LoadColumns(TqzFormQuery& query) {
    txtUserName->setText(query.Fields(cdcUsername).AsString());
    txtPassword->setText(kPasswordMask);
    const QString role = query.Fields(cdcDatabaseRole).AsString();
    const int index = cmbDBRole->findText(role);
    cmbDBRole->setCurrentIndex(role.isEmpty() || index < 0 ? 0 : index);
    txtWinDomain->setText(query.Fields(cdcWindowsDomain).AsString());
    if (DBVerEx() >= app::release::kOracle12_1_0_2Ex)
        chkEnabled->setChecked(query.Fields(cdcEnabled).AsString() == QLatin1String("TRUE"));
    txtComment->setText(query.Fields(cdcComments).AsString());
}

void TfrmJobCredentials::CheckCompile() {
    if (txtUserName->IsNull())
        Refuse(tr("ユーザー名を入力して下さい。"), txtUserName);
    if (DBVerEx() < app::release::kOracle12_1_0_2Ex && txtPassword->text().isEmpty())
        Refuse(tr("パスワードを入力して下さい。"), txtPassword);
}

TCredentialInf TfrmJobCredentials::ValuesOf(bool baseline) const {
    TCredentialInf inf = Named<TCredentialInf>();
    inf.sUserName = InputValue(txtUserName, baseline);
    inf.sPassword = InputValue(txtPassword, baseline);
    inf.sDBRole = InputValue(cmbDBRole, baseline);
    inf.sWinDomain = InputValue(txtWinDomain, baseline);
    inf.bEnabled = InputChecked(chkEnabled, baseline);
    inf.sComment = InputValue(txtComment, baseline);
    return inf;
}

int TfrmJobCredentials::MakeCreateSource(TJobStructure& s) const {
    s.CredentialsInf = {ValuesOf(false)};
    return sqlCreateCredentials;
}

int TfrmJobCredentials::MakeAlterSource(TJobStructure& s) const {
    s.CredentialsInf = {ValuesOf(false)};
    s.CredentialsInfOld = {ValuesOf(true)};
    return sqlAlterCredentials;
}

void TfrmJobCredentials::FillDropTarget(TJobStructure& s) const {
    s.CredentialsInf = {Named<TCredentialInf>()};
}

}  // namespace qzo::scheduler
