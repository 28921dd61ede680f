#include "scheduler/step_attribute_dialog.h"

#include "app/base_form.h"
#include "app/db_form.h"
#include "app/message_boxes.h"
#include "app/server_release.h"
#include "controls/input_controls.h"
#include "controls/list_view.h"
#include "db/query.h"
#include "db/query_closer.h"
#include "editors/common/object_editor.h"
#include "editors/ddl/ddl_connection.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"
#include "scheduler/job_sql.h"
#include "scheduler/two_list_chooser.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace qzo::app;

namespace qzo::scheduler {

namespace mb = qzo::platform::mb;
using qzo::controls::TqzComboBox;

}  // namespace qzo::scheduler

namespace qzo::scheduler {

namespace {

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption) {
    auto* l = new QLabel(caption, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

TqzComboBox* MakeList(QWidget* parent, const char* name, const QStringList& items) {
    auto* c = new TqzComboBox(TqzComboBox::TStyle::csDropDownList, parent);
    c->setObjectName(QString::fromLatin1(name));
    c->addItems(items);
    return c;
}

qzo::editors::TDropDownCombo* MakePicker(QWidget* parent, const char* name) {
    auto* c = new qzo::editors::TDropDownCombo(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setEditable(true);
    c->setCharCase(TqzComboBox::TEditCharCase::ecUpperCase);
    return c;
}

}  // namespace

TfrmJobAttributeMsg::TfrmJobAttributeMsg(TqzForm* owner) : TChainStepDialog(owner, "frmJobAttributeMsg") {
    auto* layout = new QVBoxLayout(this);

    lblMsg = MakeLabel(this, "lblMsg", QString());
    layout->addWidget(lblMsg);

    auto* top = new QHBoxLayout;
    rdoChangeAttr = new QGroupBox(tr("変更する属性"), this);
    rdoChangeAttr->setObjectName(QStringLiteral("rdoChangeAttr"));
    auto* attrs = new QVBoxLayout(rdoChangeAttr);
    const char* captions[kAttrCount] = {QT_TR_NOOP("スキップ (SKIP)"),
                                        QT_TR_NOOP("一時停止 (PAUSE)"),
                                        QT_TR_NOOP("一時停止:開始前 (PAUSE_BEFIRE)"),
                                        QT_TR_NOOP("リカバリ時に再起動 (RESTART_ON_RECOVERY)"),
                                        QT_TR_NOOP("失敗時に再起動 (RESTART_ON_FAILURE)"),
                                        QT_TR_NOOP("資格情報 (CREDENTIAL_NAME)"),
                                        QT_TR_NOOP("宛先 (DESTINATION_NAME)"),
                                        QT_TR_NOOP("状態 (STATE)")};
    for (int i = 0; i < kAttrCount; ++i) {
        rdoAttr[i] = new QRadioButton(tr(captions[i]), rdoChangeAttr);
        rdoAttr[i]->setObjectName(QStringLiteral("rdoChangeAttr%1").arg(i));
        attrs->addWidget(rdoAttr[i]);
        connect(rdoAttr[i], &QRadioButton::clicked, this, [this] { rdoChangeAttrClick(); });
    }
    top->addWidget(rdoChangeAttr);

    auto* values = new QGridLayout;
    cmbAttrValue = MakeList(this, "cmbAttrValue", {QStringLiteral("TRUE"), QStringLiteral("FALSE")});
    values->addWidget(cmbAttrValue, 0, 0, 1, 2);
    lblAttrSchema = MakeLabel(this, "lblAttrSchema", tr("スキーマ"));
    cmbAttrSchema = MakePicker(this, "cmbAttrSchema");
    lblAttrObject = MakeLabel(this, "lblAttrObject", tr("オブジェクト"));
    cmbAttrObject = MakePicker(this, "cmbAttrObject");
    values->addWidget(lblAttrSchema, 1, 0);
    values->addWidget(cmbAttrSchema, 1, 1);
    values->addWidget(lblAttrObject, 2, 0);
    values->addWidget(cmbAttrObject, 2, 1);
    lblAttrStateValue = MakeLabel(this, "lblAttrStateValue", tr("状態"));
    cmbAttrStateValue =
        MakeList(this, "cmbAttrStateValue",
                 {QStringLiteral("NOT_STARTED"), QStringLiteral("SUCCEEDED"), QStringLiteral("FAILED")});
    lblErrorCode = MakeLabel(this, "lblErrorCode", tr("エラーコード"));
    txtErrorCode = new qzo::controls::TqzStrEdit(this);
    txtErrorCode->setObjectName(QStringLiteral("txtErrorCode"));
    values->addWidget(lblAttrStateValue, 3, 0);
    values->addWidget(cmbAttrStateValue, 3, 1);
    values->addWidget(lblErrorCode, 4, 0);
    values->addWidget(txtErrorCode, 4, 1);
    values->setRowStretch(5, 1);
    top->addLayout(values, 1);
    layout->addLayout(top);

    pnlSelect = MakeStepChooser();
    layout->addWidget(pnlSelect, 1);

    AddButtons(layout);

    for (QWidget* w :
         std::initializer_list<QWidget*>{lblAttrSchema, cmbAttrSchema, lblAttrObject, cmbAttrObject,
                                         lblAttrStateValue, cmbAttrStateValue, lblErrorCode, txtErrorCode})
        w->setVisible(false);

    const int ver = fOwnerForm ? fOwnerForm->DBVerEx : 0;
    SetAttributeIndex(atSkip);
    rdoAttr[atPauseBefore]->setVisible(ver >= app::release::kOracle11_2_0_2Ex);
    for (int i : {atRestartOnFailure, atCredential, atDestination})
        rdoAttr[i]->setVisible(ver >= app::release::kOracle11_2Ex);

    connect(cmbAttrSchema, &qzo::editors::TDropDownCombo::dropDown, this,
            [this] { cmbAttrSchemaDropDown(); });
    connect(cmbAttrObject, &qzo::editors::TDropDownCombo::dropDown, this,
            [this] { cmbAttrObjectDropDown(); });
    connect(cmbAttrStateValue, &QComboBox::currentIndexChanged, this, [this] { cmbAttrStateValueChange(); });
}

int TfrmJobAttributeMsg::AttributeIndex() const {
    for (int i = 0; i < kAttrCount; ++i)
        if (rdoAttr[i]->isChecked())
            return i;
    return -1;
}

void TfrmJobAttributeMsg::SetAttributeIndex(int index) {
    rdoAttr[index]->setChecked(true);
    rdoChangeAttrClick();
}

void TfrmJobAttributeMsg::ShowData(const QString& i_SelectStepList) {
    const bool running = L_sSQLType == sqlAlterRunChainStep;
    const int ver = fOwnerForm ? fOwnerForm->DBVerEx : 0;
    if (running) {
        lblMsg->setText(tr("ジョブ「%1」の指定ステップの属性を変更しますか？").arg(L_sJobName));
        btnCancel->setVisible(true);
        rdoAttr[atState]->setVisible(true);
        rdoAttr[atCredential]->setVisible(false);
        rdoAttr[atDestination]->setVisible(false);
    } else {
        lblMsg->setText(tr("チェーン「%1」の指定ステップの属性を変更しますか？").arg(L_sChainName));
        btnCancel->setVisible(false);
        rdoAttr[atState]->setVisible(false);
        rdoAttr[atCredential]->setVisible(ver >= app::release::kOracle11_2Ex);
        rdoAttr[atDestination]->setVisible(ver >= app::release::kOracle11_2Ex);
    }
    if (running)
        SetStepQuery("FROM   ALL_SCHEDULER_RUNNING_CHAINS", "AND    JOB_NAME    = :NAME");
    else
        SetStepQuery("FROM   ALL_SCHEDULER_CHAIN_STEPS", "AND    CHAIN_NAME  = :NAME");
    pnlSelect->SetCandidates(ReadSteps(L_sOwnerName, running ? L_sJobName : L_sChainName));
    QStringList chosen = i_SelectStepList.split(QLatin1Char('\n'));
    for (QString& line : chosen)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    // The list ends with a line break: no step follows the last one.
    if (!chosen.isEmpty() && chosen.last().isEmpty())
        chosen.removeLast();
    pnlSelect->Preselect(chosen);
}

void TfrmJobAttributeMsg::rdoChangeAttrClick() {
    const int attr = AttributeIndex();
    cmbAttrValue->setVisible(attr >= atSkip && attr <= atRestartOnFailure);
    const bool named = attr == atCredential || attr == atDestination;
    for (QWidget* w :
         std::initializer_list<QWidget*>{lblAttrSchema, cmbAttrSchema, lblAttrObject, cmbAttrObject})
        w->setVisible(named);
    lblAttrStateValue->setVisible(attr == atState);
    cmbAttrStateValue->setVisible(attr == atState);
}

void TfrmJobAttributeMsg::cmbAttrStateValueChange() {
    const bool failed = cmbAttrStateValue->Text() == QLatin1String("FAILED");
    lblErrorCode->setVisible(failed);
    txtErrorCode->setVisible(failed);
}

void TfrmJobAttributeMsg::cmbAttrSchemaDropDown() {
    const QString text = cmbAttrSchema->Text();
    const QSignalBlocker block(cmbAttrSchema);
    cmbAttrSchema->clear();
    cmbAttrSchema->addItems(qzo::editors::UsersOf(fOwnerForm, true));
    cmbAttrSchema->setText(text);
}

void TfrmJobAttributeMsg::FillObjects(const QString& sql) {
    qzo::platform::WaitCursor wait;
    const QString text = cmbAttrObject->Text();
    const QSignalBlocker block(cmbAttrObject);
    cmbAttrObject->clear();
    cmbAttrObject->setText(text);
    qzo::db::Query query(fOwnerForm ? fOwnerForm->dbsMain() : nullptr);
    query.SetSQL(sql);
    // The schema text is a LIKE pattern: "%" lists every owner's.
    query.ParamByName(QStringLiteral("OWNER")).SetAsString(cmbAttrSchema->Text());
    qzo::db::QueryCloser closer{query};
    QStringList names;
    for (query.Open(); !query.Eof(); query.Next())
        names << query.Fields(0).AsString();
    cmbAttrObject->addItems(names);
    cmbAttrObject->setText(text);
}

void TfrmJobAttributeMsg::cmbAttrObjectDropDown() {
    try {
        if (AttributeIndex() == atCredential)
            FillObjects(CredentialNamesQuery());
        else if (AttributeIndex() == atDestination)
            FillObjects(DBDestinationNamesQuery());
    } catch (...) {
        qzo::platform::handleException(std::current_exception());
    }
}

void TfrmJobAttributeMsg::btnYesClick() {
    if (pnlSelect->lstSelect->ItemCount() == 0) {
        ShowMessageBox(tr("対象ステップを選択してください。"), mb::OK);
        return;
    }
    // Looked at whatever attribute is chosen.
    if (cmbAttrStateValue->Text() == QLatin1String("FAILED") && txtErrorCode->text().isEmpty()) {
        ShowMessageBox(tr("状態にFAILEDを選択した場合はエラーコードを入力してください。"), mb::OK);
        return;
    }
    done(mb::IDYES);
}

TStepAttributeChange TfrmJobAttributeMsg::ChosenChange() const {
    TStepAttributeChange change;
    const int attr = AttributeIndex();
    change.attribute = TStepAttribute(attr + 1);
    change.value = attr == atState ? cmbAttrStateValue->Text() : cmbAttrValue->Text();
    change.errorCode = txtErrorCode->text();
    return change;
}

}  // namespace qzo::scheduler
