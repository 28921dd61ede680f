#include "scheduler/db_destination_editor.h"

#include "app/base_form.h"
#include "app/object_types.h"
#include "app/server_release.h"
#include "controls/input_controls.h"
#include "scheduler/input_value.h"
#include "scheduler/job_columns.h"
#include "scheduler/job_sql.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>

using namespace qzo::app;

namespace qzo::scheduler {

using qzo::controls::TqzCheckBox;
using qzo::controls::TqzStrEdit;
using qzo::editors::TDropDownCombo;

}  // namespace qzo::scheduler

namespace qzo::scheduler {

namespace {

const TSchedulerKind& DBConnectKind() {
    static const TSchedulerKind kind{
        {QStringLiteral("DATABASE DESTINATION - "), otDBDestination, QStringLiteral("JOBDBCONNECT"),
         QString(), QStringLiteral("DATABASE DESTINATION(&O)")},
        sqlSelDBConnect,
        sqlDropDBConnect,
        QT_TRANSLATE_NOOP("qzo::scheduler::TfrmSchedulerEditor", "データベース接続先を削除しますか？"),
        QT_TRANSLATE_NOOP("qzo::scheduler::TfrmSchedulerEditor", "データベース接続先が削除されました。"),
        false};
    return kind;
}

}  // namespace

TfrmJobDBConnect* TfrmJobDBConnect::Open(TqzDBForm* owner, const QString& schema, const QString& objectName) {
    return OpenSchedulerEditor<TfrmJobDBConnect>(owner, DBConnectKind(), schema, objectName);
}

TfrmJobDBConnect::TfrmJobDBConnect(const QString& schema, const QString& objectName)
    : TfrmSchedulerEditor(DBConnectKind(), schema, objectName) {
    setObjectName(QStringLiteral("frmJobDBConnect"));
    resize(520, 300);
    grpAgent = new QGroupBox(tr("エージェント"), tabDefine);
    grpAgent->setObjectName(QStringLiteral("grpAgent"));
    auto* agentRows = new QFormLayout(grpAgent);
    DefineLayout()->addRow(grpAgent);
    cmbAgtSchema = MakePicker(grpAgent, "cmbAgtSchema");
    AddInput(tr("スキーマ"), cmbAgtSchema, agentRows);
    cmbAgtObject = MakePicker(grpAgent, "cmbAgtObject");
    AddInput(tr("オブジェクト"), cmbAgtObject, agentRows);
    txtConnect = new TqzStrEdit(tabDefine);
    txtConnect->setObjectName(QStringLiteral("txtConnect"));
    AddInput(tr("接続情報"), txtConnect);
    chkEnabled = new TqzCheckBox(tr("使用可能"), tabDefine);
    chkEnabled->setObjectName(QStringLiteral("chkEnabled"));
    AddInput(QString(), chkEnabled);
    txtComment = new TqzStrEdit(tabDefine);
    txtComment->setObjectName(QStringLiteral("txtComment"));
    AddInput(tr("コメント"), txtComment);
    connect(cmbAgtSchema, &TDropDownCombo::dropDown, this,
            [this] { platform::Guard([this] { cmbAgtSchemaDropDown(); }); });
    connect(cmbAgtObject, &TDropDownCombo::dropDown, this,
            [this] { platform::Guard([this] { cmbAgtObjectDropDown(); }); });
}

void TfrmJobDBConnect::cmbAgtSchemaDropDown() {
    FillUserPicker(cmbAgtSchema);
}

void TfrmJobDBConnect::cmbAgtObjectDropDown() {
    // Older releases keep no owner for an external destination.
    if (DBVerEx() >= app::release::kOracle12_1_0_2Ex) {
        const QString owner = cmbAgtSchema->Text();
        FillNamePicker(cmbAgtObject,
                       QStringLiteral("SELECT DESTINATION_NAME FROM ALL_SCHEDULER_EXTERNAL_DESTS "
                                      "WHERE OWNER LIKE :OWNER ORDER BY DESTINATION_NAME"),
                       &owner);
    } else {
        FillNamePicker(
            cmbAgtObject,
            QStringLiteral(
                "SELECT DESTINATION_NAME FROM ALL_SCHEDULER_EXTERNAL_DESTS ORDER BY DESTINATION_NAME"),
            nullptr);
    }
}

void TfrmJobDBConnect::ClearDefinition() {
    const bool owners = DBVerEx() >= app::release::kOracle12_1_0_2Ex;
    cmbAgtSchema->setVisible(owners);
    if (auto* label = findChild<QLabel*>(QStringLiteral("lblAgtSchema")))
        label->setVisible(owners);
    cmbAgtSchema->setText(QString());
    cmbAgtObject->setText(QString());
    txtConnect->clear();
    chkEnabled->setChecked(false);
    txtComment->clear();
}

void TfrmJobDBConnect::LoadColumns(TqzFormQuery& query) {
    txtConnect->setText(query.Fields(dccConnectInfo).AsString());
    cmbAgtSchema->setText(query.Fields(dccAgentOwner).AsString());
    cmbAgtObject->setText(query.Fields(dccAgent).AsString());
    chkEnabled->setChecked(query.Fields(dccEnabled).AsString() == QLatin1String("TRUE"));
    txtComment->setText(query.Fields(dccComments).AsString());
}

void TfrmJobDBConnect::CheckCompile() {
    if (DBVerEx() >= app::release::kOracle12_1_0_2Ex && cmbAgtSchema->IsNull())
        Refuse(tr("エージェントのスキーマ名を入力して下さい。"), cmbAgtSchema);
    if (cmbAgtObject->IsNull())
        Refuse(tr("エージェントのオブジェクト名を入力して下さい。"), cmbAgtObject);
}

TDBConnectInf TfrmJobDBConnect::ValuesOf(bool baseline) const {
    TDBConnectInf inf = Named<TDBConnectInf>();
    // Hidden on older servers: an agent there has no owner.
    const bool owners = DBVerEx() >= app::release::kOracle12_1_0_2Ex;
    inf.sAgtSchema = !owners ? QString() : InputValue(cmbAgtSchema, baseline);
    inf.sAgtObject = InputValue(cmbAgtObject, baseline);
    inf.sConnect = InputValue(txtConnect, baseline);
    inf.bEnabled = InputChecked(chkEnabled, baseline);
    inf.sComment = InputValue(txtComment, baseline);
    return inf;
}

int TfrmJobDBConnect::MakeCreateSource(TJobStructure& s) const {
    s.DBConnectInf = {ValuesOf(false)};
    return sqlCreateDBConnect;
}

int TfrmJobDBConnect::MakeAlterSource(TJobStructure& s) const {
    s.DBConnectInf = {ValuesOf(false)};
    s.DBConnectInfOld = {ValuesOf(true)};
    return sqlAlterDBConnect;
}

void TfrmJobDBConnect::FillDropTarget(TJobStructure& s) const {
    s.DBConnectInf = {Named<TDBConnectInf>()};
}

}  // namespace qzo::scheduler
