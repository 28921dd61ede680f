#include "scheduler/chain_step_editor.h"

#include "app/base_form.h"
#include "app/object_types.h"
#include "app/server_release.h"
#include "app/text_services.h"
#include "controls/input_controls.h"
#include "editors/ddl/ddl_connection.h"
#include "platform/application.h"
#include "scheduler/input_value.h"
#include "scheduler/job_columns.h"
#include "scheduler/job_sql.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>

using namespace qzo::app;

namespace qzo::scheduler {

using qzo::controls::TqzCheckBox;
using qzo::controls::TqzComboBox;
using qzo::controls::TqzStrEdit;
using qzo::editors::TDropDownCombo;

}  // namespace qzo::scheduler

namespace qzo::scheduler {

namespace {

const TSchedulerKind& StepKind() {
    static const TSchedulerKind kind{
        {QStringLiteral("STEP - "), otChainStep, QStringLiteral("JOBSTEP"), QString(),
         QStringLiteral("STEP(&O)")},
        sqlSelChainStep,
        sqlDropChainStep,
        QT_TRANSLATE_NOOP("qzo::scheduler::TfrmSchedulerEditor", "ステップを削除しますか？"),
        QT_TRANSLATE_NOOP("qzo::scheduler::TfrmSchedulerEditor", "ステップが削除されました。"),
        true};
    return kind;
}

const QStringList kStepTypes = {QStringLiteral("PROGRAM"), QStringLiteral("EVENT_SCHEDULE"),
                                QStringLiteral("SUBCHAIN")};

}  // namespace

TQualifiedParts SplitDestination(const QString& text) {
    const QStringList parts = QString(text).remove(QLatin1Char('"')).split(QLatin1Char('.'));
    if (text.isEmpty())
        return {};
    if (parts.size() == 1)
        return {QString(), parts.at(0)};
    return {parts.at(0), parts.at(1)};
}

TfrmJobStep* TfrmJobStep::Open(TqzDBForm* owner, const QString& chainOwner, const QString& chainName,
                               const QString& stepName) {
    return OpenChainPartEditor<TfrmJobStep>(owner, StepKind().frame.kindWord, chainOwner, chainName,
                                            stepName);
}

TfrmJobStep::TfrmJobStep(const QString& chainOwner, const QString& chainName, const QString& stepName)
    : TfrmSchedulerEditor(StepKind(), chainOwner, stepName) {
    setObjectName(QStringLiteral("frmJobStep"));
    resize(560, 460);
    cmbChainSchema = cmbSchema;
    txtChainName = AddChainHeader(chainName);

    cmbStepType = new TqzComboBox(TqzComboBox::TStyle::csDropDownList, tabDefine);
    cmbStepType->setObjectName(QStringLiteral("cmbStepType"));
    cmbStepType->addItems({tr("プログラム"), tr("イベント・スケジュール"), tr("チェーン")});
    DefineLayout()->addRow(new QLabel(tr("タイプ"), tabDefine), cmbStepType);
    connect(cmbStepType, &QComboBox::activated, this, [this] { cmbStepTypeChange(); });

    const auto group = [this](const char* name, const QString& title, TDropDownCombo*& owner,
                              TDropDownCombo*& object, const char* ownerName, const char* objectName) {
        auto* box = new QGroupBox(title, tabDefine);
        box->setObjectName(QString::fromLatin1(name));
        auto* rows = new QFormLayout(box);
        DefineLayout()->addRow(box);
        owner = MakePicker(box, ownerName);
        AddInput(tr("スキーマ"), owner, rows);
        object = MakePicker(box, objectName);
        AddInput(tr("オブジェクト"), object, rows);
        connect(owner, &TDropDownCombo::dropDown, this,
                [this, owner] { platform::Guard([this, owner] { cmbSchemaDropDown(owner); }); });
        connect(object, &TDropDownCombo::dropDown, this,
                [this, object] { platform::Guard([this, object] { cmbNameDropDown(object); }); });
        return box;
    };
    grpProgram = group("grpProgram", tr("プログラム"), cmbProgramSchema, cmbProgramObject, "cmbProgramSchema",
                       "cmbProgramObject");
    grpCredentioal =
        group("grpCredentioal", tr("資格証明"), cmbCreSchema, cmbCreObject, "cmbCreSchema", "cmbCreObject");
    grpDestination =
        group("grpDestination", tr("宛先"), cmbDesSchema, cmbDesObject, "cmbDesSchema", "cmbDesObject");

    const auto check = [this](const char* name, const QString& caption) {
        auto* box = new TqzCheckBox(caption, tabDefine);
        box->setObjectName(QString::fromLatin1(name));
        AddInput(QString(), box);
        return box;
    };
    chkSkip = check("chkSkip", tr("スキップ (SKIP)"));
    chkPause = check("chkPause", tr("一時停止 (PAUSE)"));
    chkRestartOnRecovery = check("chkRestartOnRecovery", tr("リカバリ時に再起動 (RESTART_ON_RECOVERY)"));
    chkRestartOnFailure = check("chkRestartOnFailure", tr("失敗時に再起動 (RESTART_ON_FAILURE)"));
    chkPauseBefore = check("chkPauseBefore", tr("一時停止:開始前 (PAUSE_BEFORE)"));
}

void TfrmJobStep::ChangedIsNew() {
    TfrmSchedulerEditor::ChangedIsNew();
    for (QWidget* w : std::initializer_list<QWidget*>{cmbStepType, cmbProgramSchema, cmbProgramObject})
        w->setEnabled(IsNew());
}

QString TfrmJobStep::StepType() const {
    return kStepTypes.value(cmbStepType->currentIndex());
}

void TfrmJobStep::cmbStepTypeChange() {
    grpProgram->setTitle(cmbStepType->currentText());
    SetModified(true);
}

void TfrmJobStep::cmbSchemaDropDown(TDropDownCombo* box) {
    const QString text = box->Text();
    const QSignalBlocker block(box);
    box->clear();
    box->addItems(qzo::editors::UsersOf(OwnerForm(), true));
    box->setText(text);
}

void TfrmJobStep::cmbNameDropDown(TDropDownCombo* box) {
    QString sql;
    QString owner;
    if (box == cmbCreObject) {
        owner = cmbCreSchema->Text();
        sql = CredentialNamesQuery();
    } else if (box == cmbDesObject) {
        owner = cmbDesSchema->Text();
        sql = DBDestinationNamesQuery();
    } else {
        owner = cmbProgramSchema->Text();
        switch (cmbStepType->currentIndex()) {
        case 1:
            sql = QStringLiteral(
                "SELECT SCHEDULE_NAME FROM ALL_SCHEDULER_SCHEDULES WHERE OWNER LIKE :OWNER AND "
                "SCHEDULE_TYPE = 'EVENT' ORDER BY SCHEDULE_NAME");
            break;
        case 2:
            sql = QStringLiteral(
                "SELECT CHAIN_NAME FROM ALL_SCHEDULER_CHAINS WHERE OWNER LIKE :OWNER ORDER BY CHAIN_NAME");
            break;
        default:
            sql = qzo::editors::DBAModeOf(OwnerForm())
                      ? QStringLiteral(
                            "SELECT PROGRAM_NAME FROM DBA_SCHEDULER_PROGRAMS WHERE OWNER LIKE :OWNER "
                            "ORDER BY PROGRAM_NAME")
                      : QStringLiteral(
                            "SELECT PROGRAM_NAME FROM ALL_SCHEDULER_PROGRAMS WHERE OWNER LIKE :OWNER "
                            "ORDER BY PROGRAM_NAME");
        }
    }
    FillNamePicker(box, sql, &owner);
    // A chain is no sub-chain of itself.
    if (box == cmbProgramObject && cmbStepType->currentIndex() == 2) {
        const QSignalBlocker block(box);
        const QString text = box->Text();
        for (int i = box->count() - 1; i >= 0; --i)
            if (box->itemText(i) == txtChainName->text())
                box->removeItem(i);
        box->setText(text);
    }
}

void TfrmJobStep::ClearDefinition() {
    const int ver = DBVerEx();
    chkPauseBefore->setVisible(ver >= app::release::kOracle11_2_0_2Ex);
    chkRestartOnFailure->setVisible(ver >= app::release::kOracle11_2Ex);
    grpCredentioal->setVisible(ver >= app::release::kOracle11_2Ex);
    grpDestination->setVisible(ver >= app::release::kOracle11_2Ex);
    for (TDropDownCombo* box :
         {cmbCreSchema, cmbCreObject, cmbDesSchema, cmbDesObject, cmbProgramSchema, cmbProgramObject})
        box->setText(QString());
    for (TqzCheckBox* box : {chkSkip, chkPause, chkPauseBefore, chkRestartOnRecovery, chkRestartOnFailure})
        box->setChecked(false);
}

void TfrmJobStep::BindObject(TqzFormQuery& query) const {
    query.ParamByName(QStringLiteral("OWNER")).SetAsString(SchemaText());
    query.ParamByName(QStringLiteral("CHAIN_NAME")).SetAsString(txtChainName->text());
    query.ParamByName(QStringLiteral("STEP_NAME")).SetAsString(NameText());
}

void TfrmJobStep::LoadColumns(TqzFormQuery& query) {
    const auto text = [&](int column) { return query.Fields(column).AsString(); };
    cmbCreSchema->setText(text(cscCredentialOwner));
    cmbCreObject->setText(text(cscCredentialName));
    const TQualifiedParts destination = SplitDestination(text(cscDestination));
    cmbDesSchema->setText(destination.owner);
    cmbDesObject->setText(destination.name);
    const auto flag = [&](TqzCheckBox* box, int column) {
        box->setChecked(text(column) == QLatin1String("TRUE"));
    };
    flag(chkSkip, cscSkip);
    flag(chkPause, cscPause);
    if (DBVerEx() >= app::release::kOracle11_2_0_2Ex)
        flag(chkPauseBefore, cscPauseBefore);
    flag(chkRestartOnRecovery, cscRestartOnRecovery);
    flag(chkRestartOnFailure, cscRestartOnFailure);
    const int type = kStepTypes.indexOf(text(cscStepType));
    if (type >= 0) {
        const QSignalBlocker block(cmbStepType);
        cmbStepType->setCurrentIndex(type);
        grpProgram->setTitle(cmbStepType->currentText());
    }
    const bool event = cmbStepType->currentIndex() == 1;
    cmbProgramSchema->setText(text(event ? cscEventScheduleOwner : cscProgramOwner));
    cmbProgramObject->setText(text(event ? cscEventScheduleName : cscProgramName));
}

void TfrmJobStep::CheckCompile() {
    if (cmbProgramSchema->IsNull())
        Refuse(tr("%1 のスキーマを入力して下さい。").arg(grpProgram->title()), cmbProgramSchema);
    if (cmbProgramObject->IsNull())
        Refuse(tr("%1 のオブジェクトを入力して下さい。").arg(grpProgram->title()), cmbProgramObject);
}

TChainStepInf TfrmJobStep::ValuesOf(bool baseline) const {
    TChainStepInf st;
    st.sSchema = SchemaText();
    st.sChainSchema = SchemaText();
    // The package folds a bare step name to upper case: a name that keeps its
    // case goes in quotes, as the chain window's drop and attribute calls name it.
    st.sObject = QuoteName(NameText());
    st.sChainObject = txtChainName->text();
    st.sCreSchema = InputValue(cmbCreSchema, baseline);
    st.sCreObject = InputValue(cmbCreObject, baseline);
    st.sDesSchema = InputValue(cmbDesSchema, baseline);
    st.sDesObject = InputValue(cmbDesObject, baseline);
    st.sProgramSchema = InputValue(cmbProgramSchema, baseline);
    st.sProgramObject = InputValue(cmbProgramObject, baseline);
    st.bSkip = InputChecked(chkSkip, baseline);
    st.bPause = InputChecked(chkPause, baseline);
    st.bPauseBefore = InputChecked(chkPauseBefore, baseline);
    st.bRestartOnRecovery = InputChecked(chkRestartOnRecovery, baseline);
    st.bRestartOnFailure = InputChecked(chkRestartOnFailure, baseline);
    st.sStepType = StepType();
    return st;
}

int TfrmJobStep::MakeCreateSource(TJobStructure& s) const {
    s.ChainStepInf = {ValuesOf(false)};
    return sqlCreateChainStep;
}

int TfrmJobStep::MakeAlterSource(TJobStructure& s) const {
    s.ChainStepInf = {ValuesOf(false)};
    s.ChainStepInfOld = {ValuesOf(true)};
    return sqlAlterChainStep;
}

void TfrmJobStep::FillDropTarget(TJobStructure& s) const {
    TChainStepInf st;
    st.sSchema = SchemaText();
    st.sChainSchema = SchemaText();
    st.sObject = NameText();
    st.sChainObject = txtChainName->text();
    s.ChainStepInf = {st};
}

}  // namespace qzo::scheduler
