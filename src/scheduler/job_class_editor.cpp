#include "scheduler/job_class_editor.h"

#include "app/base_form.h"
#include "app/object_types.h"
#include "app/server_release.h"
#include "app/text_services.h"
#include "controls/input_controls.h"
#include "scheduler/input_value.h"
#include "scheduler/job_columns.h"
#include "scheduler/job_sql.h"

using namespace qzo::app;

namespace qzo::scheduler {

using qzo::controls::TqzComboBox;
using qzo::controls::TqzNumEdit;
using qzo::controls::TqzStrEdit;

}  // namespace qzo::scheduler

namespace qzo::scheduler {

namespace {

const TSchedulerKind& JobClassKind() {
    static const TSchedulerKind kind{
        {QStringLiteral("JOB CLASS - "), otJobClass, QStringLiteral("JOBCLASS"), QString(),
         QStringLiteral("JOB CLASS(&O)")},
        sqlSelJobCls,
        sqlDropJobCls,
        QT_TRANSLATE_NOOP("qzo::scheduler::TfrmSchedulerEditor", "ジョブクラスを削除しますか？"),
        QT_TRANSLATE_NOOP("qzo::scheduler::TfrmSchedulerEditor", "ジョブクラスが削除されました。"),
        true};
    return kind;
}

const char* const kLevelTexts[] = {"LOGGING_OFF", "LOGGING_RUNS", "LOGGING_FAILED_RUNS", "LOGGING_FULL"};

TJobLevel LevelOfText(const QString& text) {
    for (int i = 0; i < 4; ++i)
        if (text == QLatin1String(kLevelTexts[i]))
            return TJobLevel(i);
    return lvLOGGING_RUNS;
}

}  // namespace

QString TfrmJobClass::CaptionOf(TqzDBForm* owner, const QString& schema, const QString& objectName) {
    return TfrmObjectEditor::CaptionOf(JobClassKind().frame, owner, schema, objectName);
}

TfrmJobClass* TfrmJobClass::Open(TqzDBForm* owner, const QString& schema, const QString& objectName) {
    return OpenSchedulerEditor<TfrmJobClass>(owner, JobClassKind(), schema, objectName);
}

TfrmJobClass::TfrmJobClass(const QString& schema, const QString& objectName)
    : TfrmSchedulerEditor(JobClassKind(), schema, objectName) {
    setObjectName(QStringLiteral("frmJobClass"));
    resize(560, 300);
    txtResource = new TqzStrEdit(tabDefine);
    txtResource->setObjectName(QStringLiteral("txtResource"));
    AddInput(tr("リソースコンシューマグループ"), txtResource);
    txtService = new TqzStrEdit(tabDefine);
    txtService->setObjectName(QStringLiteral("txtService"));
    AddInput(tr("データベースサービス"), txtService);
    cmbLogLevel = new TqzComboBox(TqzComboBox::TStyle::csDropDownList, tabDefine);
    cmbLogLevel->setObjectName(QStringLiteral("cmbLogLevel"));
    cmbLogLevel->setCharCase(TqzComboBox::TEditCharCase::ecUpperCase);
    AddInput(tr("ログ情報量"), cmbLogLevel);
    txtLogHistory = new TqzNumEdit(tabDefine);
    txtLogHistory->setObjectName(QStringLiteral("txtLogHistory"));
    txtLogHistory->setAllowMinus(true);
    AddInput(tr("ログ保持日数"), txtLogHistory);
    txtComment = new TqzStrEdit(tabDefine);
    txtComment->setObjectName(QStringLiteral("txtComment"));
    AddInput(tr("コメント"), txtComment);
}

void TfrmJobClass::AfterNames() {
    TfrmSchedulerEditor::AfterNames();
    // The list depends on the server, known only once the window has its owner.
    cmbLogLevel->clear();
    int index = 0;
    L_iItemIndexOff = index++;
    cmbLogLevel->addItem(QLatin1String(kLevelTexts[lvLOGGING_OFF]));
    L_iItemIndexRuns = index++;
    cmbLogLevel->addItem(QLatin1String(kLevelTexts[lvLOGGING_RUNS]));
    L_iItemIndexFailedRuns = -1;
    if (DBVerEx() >= app::release::kOracle11_2Ex) {
        L_iItemIndexFailedRuns = index++;
        cmbLogLevel->addItem(QLatin1String(kLevelTexts[lvLOGGING_FAILED_RUNS]));
    }
    L_iItemIndexFull = index++;
    cmbLogLevel->addItem(QLatin1String(kLevelTexts[lvLOGGING_FULL]));
}

void TfrmJobClass::ClearDefinition() {
    txtResource->clear();
    txtService->clear();
    cmbLogLevel->setCurrentIndex(L_iItemIndexRuns);
    txtLogHistory->setValueInt(1);
    txtComment->clear();
}

void TfrmJobClass::LoadColumns(TqzFormQuery& query) {
    txtResource->setText(query.Fields(jccResourceConsumerGroup).AsString());
    txtService->setText(query.Fields(jccService).AsString());
    const QString level = query.Fields(jccLoggingLevel).AsString();
    int index = L_iItemIndexRuns;
    if (level == QLatin1String("OFF"))
        index = L_iItemIndexOff;
    else if (level == QLatin1String("RUNS"))
        index = L_iItemIndexRuns;
    else if (level == QLatin1String("FAILED RUNS") && L_iItemIndexFailedRuns >= 0)
        index = L_iItemIndexFailedRuns;
    else if (level == QLatin1String("FULL"))
        index = L_iItemIndexFull;
    cmbLogLevel->setCurrentIndex(index);
    txtLogHistory->setText(QString::number(query.Fields(jccLogHistory).AsInteger()));
    txtComment->setText(query.Fields(jccComments).AsString());
}

void TfrmJobClass::CheckCompile() {
    bool ok = false;
    const qint64 days = TrimBlank(txtLogHistory->text()).toLongLong(&ok);
    if (!ok || days < 0 || days > 1000000)
        Refuse(tr("ログ保持日数は 0～1000000 の整数で設定してください。"), txtLogHistory);
}

TJobClassInf TfrmJobClass::ValuesOf(bool baseline) const {
    TJobClassInf inf = Named<TJobClassInf>();
    inf.sResource = InputValue(txtResource, baseline);
    inf.sService = InputValue(txtService, baseline);
    inf.wLogLevel = LevelOfText(InputValue(cmbLogLevel, baseline));
    inf.iLogHistory = TrimBlank(InputValue(txtLogHistory, baseline)).toInt();
    inf.sComment = InputValue(txtComment, baseline);
    return inf;
}

int TfrmJobClass::MakeCreateSource(TJobStructure& s) const {
    s.JobClassInf = {ValuesOf(false)};
    return sqlCreateJobCls;
}

int TfrmJobClass::MakeAlterSource(TJobStructure& s) const {
    s.JobClassInf = {ValuesOf(false)};
    s.JobClassInfOld = {ValuesOf(true)};
    return sqlAlterJobCls;
}

void TfrmJobClass::FillDropTarget(TJobStructure& s) const {
    s.JobClassInf = {Named<TJobClassInf>()};
}

}  // namespace qzo::scheduler
