#include "scheduler/schedule_editor.h"

#include "app/base_form.h"
#include "app/object_types.h"
#include "app/server_release.h"
#include "controls/input_controls.h"
#include "editors/common/object_editor.h"
#include "scheduler/input_value.h"
#include "scheduler/job_columns.h"
#include "scheduler/job_sql.h"

#include <QFormLayout>
#include <QGroupBox>

using namespace qzo::app;

namespace qzo::scheduler {

using qzo::controls::TqzComboBox;
using qzo::controls::TqzStrEdit;

}  // namespace qzo::scheduler

namespace qzo::scheduler {

namespace {

const TSchedulerKind& ScheduleKind() {
    static const TSchedulerKind kind{
        {QStringLiteral("SCHEDULE - "), otSchedule, QStringLiteral("SCHEDULE"), QString(),
         QStringLiteral("SCHEDULE(&O)")},
        sqlSelSchedule,
        sqlDropSchedule,
        QT_TRANSLATE_NOOP("qzo::scheduler::TfrmSchedulerEditor", "スケジュールを削除しますか？"),
        QT_TRANSLATE_NOOP("qzo::scheduler::TfrmSchedulerEditor", "スケジュールが削除されました。"),
        true};
    return kind;
}

}  // namespace

TfrmJobSchedule* TfrmJobSchedule::Open(TqzDBForm* owner, const QString& schema, const QString& objectName) {
    return OpenSchedulerEditor<TfrmJobSchedule>(owner, ScheduleKind(), schema, objectName);
}

TfrmJobSchedule::TfrmJobSchedule(const QString& schema, const QString& objectName)
    : TfrmSchedulerEditor(ScheduleKind(), schema, objectName) {
    setObjectName(QStringLiteral("frmJobSchedule"));
    resize(560, 460);
    grpRunTime = new QGroupBox(tr("実行時期"), tabDefine);
    grpRunTime->setObjectName(QStringLiteral("grpRunTime"));
    auto* rows = new QFormLayout(grpRunTime);
    DefineLayout()->addRow(grpRunTime);
    BuildRunTimeInputs(this, grpRunTime, rows, false,
                       [this](const QString& label, QWidget* input, QFormLayout* layout) {
                           AddInput(label, input, layout);
                       });
    txtComment = new TqzStrEdit(tabDefine);
    txtComment->setObjectName(QStringLiteral("txtComment"));
    AddInput(tr("コメント"), txtComment);
    // Another kind empties the inputs of the kind before.
    connect(cmbRunTimeType, &QComboBox::currentTextChanged, this,
            [this] { ShowRunTimeInputs(RunTimeKind(), DBVerEx()); });
}

void TfrmJobSchedule::AfterNames() {
    TfrmSchedulerEditor::AfterNames();
    SetRunTimeKinds({rttREPEAT, rttQUE, rttFILEWATCHER}, DBVerEx());
}

void TfrmJobSchedule::ClearDefinition() {
    const QString preset = ReadPresetDate(OwnerForm());
    cmbRunTimeType->setText(RunTimeText(rttREPEAT));
    txtRepeat->clear();
    txtComment->clear();
    // A new schedule starts and ends at the session's current time.
    txtStDate->setText(preset);
    txtEdDate->setText(preset);
    ShowRunTimeInputs(RunTimeKind(), DBVerEx());
}

void TfrmJobSchedule::LoadColumns(TqzFormQuery& q) {
    const QString type = q.Fields(shcScheduleType).AsString();
    const TRunTimeType kind = type == QLatin1String("EVENT")          ? rttQUE
                              : type == QLatin1String("FILE_WATCHER") ? rttFILEWATCHER
                                                                      : rttREPEAT;
    cmbRunTimeType->setText(RunTimeText(kind));
    ShowRunTimeInputs(kind, DBVerEx());
    if (kind == rttREPEAT)
        txtRepeat->setText(q.Fields(shcRepeatInterval).AsString());
    txtStDate->setText(
        StoredDateExpression(q.Fields(shcStartDate).Value(), q.Fields(shcStartDateText).AsString()));
    txtEdDate->setText(
        StoredDateExpression(q.Fields(shcEndDate).Value(), q.Fields(shcEndDateText).AsString()));
    if (kind != rttREPEAT)
        txtCond->setText(q.Fields(shcEventCondition).AsString());
    if (kind == rttQUE) {
        cmbQueSchema->setText(q.Fields(shcEventQueueOwner).AsString());
        cmbQueObject->setText(q.Fields(shcEventQueueName).AsString());
        cmbAgent->setText(q.Fields(shcEventQueueAgent).AsString());
    }
    if (kind == rttFILEWATCHER && DBVerEx() >= app::release::kOracle11_2Ex) {
        cmbFilSchema->setText(q.Fields(shcFileWatcherOwner).AsString());
        cmbFilObject->setText(q.Fields(shcFileWatcherName).AsString());
    }
    txtComment->setText(q.Fields(shcComments).AsString());
}

void TfrmJobSchedule::CheckCompile() {
    switch (RunTimeKind()) {
    case rttREPEAT:
        if (IsNew() && txtRepeat->IsNull())
            Refuse(tr("繰り返し間隔を入力して下さい。"), txtRepeat);
        if (!IsNew() && txtRepeat->IsNull() && txtStDate->IsNull())
            Refuse(tr("繰り返し間隔か開始日のどちらか入力して下さい。"), txtRepeat);
        break;
    case rttQUE:
        if (cmbQueSchema->IsNull())
            Refuse(tr("キューのスキーマ名を入力して下さい。"), cmbQueSchema);
        if (cmbQueObject->IsNull())
            Refuse(tr("キュー名を入力して下さい。"), cmbQueObject);
        if (!IsNew() && txtCond->IsNull())
            Refuse(tr("条件を入力して下さい。"), txtCond);
        break;
    case rttFILEWATCHER:
        if (cmbFilSchema->IsNull())
            Refuse(tr("ファイル・ウォッチャのスキーマ名を入力して下さい。"), cmbFilSchema);
        if (cmbFilObject->IsNull())
            Refuse(tr("ファイル・ウォッチャ名を入力して下さい。"), cmbFilObject);
        if (!IsNew() && txtCond->IsNull())
            Refuse(tr("条件を入力して下さい。"), txtCond);
        break;
    default: break;
    }
}

TScheduleInf TfrmJobSchedule::ValuesOf(bool baseline) const {
    TScheduleInf inf = Named<TScheduleInf>();
    inf.wRunTimeType = RunTimeTypeOf(InputValue(cmbRunTimeType, baseline));
    inf.sStDate = InputValue(txtStDate, baseline);
    inf.sEdDate = InputValue(txtEdDate, baseline);
    switch (inf.wRunTimeType) {
    case rttREPEAT: inf.sRepeat = InputValue(txtRepeat, baseline); break;
    case rttQUE:
        inf.sCond = InputValue(txtCond, baseline);
        inf.sQueSchema = InputValue(cmbQueSchema, baseline);
        inf.sQueObject = InputValue(cmbQueObject, baseline);
        inf.sQueAgent = InputValue(cmbAgent, baseline);
        break;
    case rttFILEWATCHER:
        inf.sCond = InputValue(txtCond, baseline);
        inf.sFWSchema = InputValue(cmbFilSchema, baseline);
        inf.sFWObject = InputValue(cmbFilObject, baseline);
        break;
    default: break;
    }
    inf.sComment = InputValue(txtComment, baseline);
    return inf;
}

int TfrmJobSchedule::MakeCreateSource(TJobStructure& s) const {
    s.ScheduleInf = {ValuesOf(false)};
    return sqlCreateSchedule;
}

int TfrmJobSchedule::MakeAlterSource(TJobStructure& s) const {
    s.ScheduleInf = {ValuesOf(false)};
    s.ScheduleInfOld = {ValuesOf(true)};
    return sqlAlterSchedule;
}

std::function<void()> TfrmJobSchedule::KeptBesideInputs() {
    return [this] { ShowRunTimeInputs(RunTimeKind(), DBVerEx()); };
}

void TfrmJobSchedule::FillDropTarget(TJobStructure& s) const {
    s.ScheduleInf = {Named<TScheduleInf>()};
}

}  // namespace qzo::scheduler
