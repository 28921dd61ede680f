#include "scheduler/job_editor.h"

#include "app/base_form.h"
#include "app/commit_question.h"
#include "app/message_boxes.h"
#include "app/object_types.h"
#include "app/server_release.h"
#include "app/text_services.h"
#include "controls/input_controls.h"
#include "controls/memo.h"
#include "controls/string_grid.h"
#include "db/query_closer.h"
#include "editors/common/editor_kit.h"
#include "editors/ddl/ddl_connection.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"
#include "scheduler/committing_call.h"
#include "scheduler/input_value.h"
#include "scheduler/job_columns.h"
#include "scheduler/job_list_sql.h"
#include "scheduler/job_sql.h"
#include "sql/editor_frame.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <array>

using namespace qzo::app;

namespace qzo::scheduler {

namespace mb = qzo::platform::mb;
using qzo::controls::TqzCheckBox;
using qzo::controls::TqzComboBox;
using qzo::controls::TqzRadioButton;
using qzo::controls::TqzStrEdit;
using qzo::controls::TqzStringGrid;
using qzo::editors::TDropDownCombo;

}  // namespace qzo::scheduler

namespace qzo::scheduler {

namespace {

const TSchedulerKind& JobKind() {
    static const TSchedulerKind kind{
        {QStringLiteral("JOB - "), otJob, QStringLiteral("JOB"), QString(), QStringLiteral("JOB(&O)")},
        sqlSelJob,
        sqlDropJob,
        QT_TRANSLATE_NOOP("qzo::scheduler::TfrmSchedulerEditor", "ジョブを削除しますか？"),
        QT_TRANSLATE_NOOP("qzo::scheduler::TfrmSchedulerEditor", "ジョブが削除されました。"),
        true,
        true};
    return kind;
}

// The dictionary's kinds of schedule as the kind list names them; a window or
// window group is timed by its window, which the job's own timing leaves alone.
QString RunTimeTextOfScheduleType(const QString& scheduleType) {
    // clang-format off
    static const QHash<QString, TRunTimeType> map = {
        {QStringLiteral("IMMEDIATE"), rttIMMEDIATE},
        {QStringLiteral("ONCE"), rttONETIME},
        {QStringLiteral("CALENDAR"), rttREPEAT},
        {QStringLiteral("EVENT"), rttQUE},
        {QStringLiteral("FILE_WATCHER"), rttFILEWATCHER},
        {QStringLiteral("NAMED"), rttSCHEDULE},
    };
    // clang-format on
    return RunTimeText(map.value(scheduleType, rttIMMEDIATE));
}

std::optional<int> OptionalInt(const qzo::db::Field& field) {
    if (field.IsNull())
        return std::nullopt;
    return int(field.AsInteger());
}

}  // namespace

TfrmJob* TfrmJob::Open(TqzDBForm* owner, const QString& schema, const QString& objectName) {
    return OpenSchedulerEditor<TfrmJob>(owner, JobKind(), schema, objectName);
}

TfrmJob::TfrmJob(const QString& schema, const QString& objectName)
    : TfrmActionEditor(JobKind(), schema, objectName) {
    setObjectName(QStringLiteral("frmJob"));
    resize(760, 720);
    const auto add = [this](const QString& label, QWidget* input, QFormLayout* rows) {
        AddInput(label, input, rows);
    };
    const auto label = [this](const char* name, const QString& text) {
        auto* l = new QLabel(text, tabDefine);
        l->setObjectName(QString::fromLatin1(name));
        DefineLayout()->addRow(l);
        return l;
    };
    lblState = label("lblState", tr("状態："));
    lblArgNum = label("lblArgNum", tr("引数の数："));
    cmbType = new TqzComboBox(TqzComboBox::TStyle::csDropDownList, tabDefine);
    cmbType->setObjectName(QStringLiteral("cmbType"));
    cmbType->addItems(JobTypeTexts());
    AddInput(tr("タイプ"), cmbType);

    grpClass = new QGroupBox(tr("クラス"), tabDefine);
    grpClass->setObjectName(QStringLiteral("grpClass"));
    auto* classRows = new QFormLayout(grpClass);
    DefineLayout()->addRow(grpClass);
    cmbClsSchema = MakePicker(grpClass, "cmbClsSchema");
    // Job classes belong to SYS.
    cmbClsSchema->setEnabled(false);
    AddInput(tr("スキーマ"), cmbClsSchema, classRows);
    cmbClsObject = MakePicker(grpClass, "cmbClsObject");
    AddInput(tr("オブジェクト"), cmbClsObject, classRows);

    cmbStyle = new TqzComboBox(TqzComboBox::TStyle::csDropDownList, tabDefine);
    cmbStyle->setObjectName(QStringLiteral("cmbStyle"));
    cmbStyle->addItems({QString(), QStringLiteral("REGULAR"), QStringLiteral("LIGHTWEIGHT")});
    AddInput(tr("スタイル"), cmbStyle);
    chkEnabled = new TqzCheckBox(tr("使用可能"), tabDefine);
    chkEnabled->setObjectName(QStringLiteral("chkEnabled"));
    AddInput(QString(), chkEnabled);
    chkAutoDrop = new TqzCheckBox(tr("自動削除"), tabDefine);
    chkAutoDrop->setObjectName(QStringLiteral("chkAutoDrop"));
    AddInput(QString(), chkAutoDrop);
    txtComment = new TqzStrEdit(tabDefine);
    txtComment->setObjectName(QStringLiteral("txtComment"));
    AddInput(tr("コメント"), txtComment);

    grpRunTime = new QGroupBox(tr("実行時期"), tabDefine);
    grpRunTime->setObjectName(QStringLiteral("grpRunTime"));
    auto* runTimeRows = new QFormLayout(grpRunTime);
    DefineLayout()->addRow(grpRunTime);
    BuildRunTimeInputs(this, grpRunTime, runTimeRows, true, add);

    BuildActionInputs(tabDefine, DefineLayout(), true, add, [this](QWidget* input) { TrackInput(input); });

    // The argument page.
    tabArgument = new QWidget;
    tabArgument->setObjectName(QStringLiteral("tabArgument"));
    auto* argLayout = new QVBoxLayout(tabArgument);
    auto* pnlFncName = NamedPanel(tabArgument, "pnlFncName");
    auto* fncLayout = new QHBoxLayout(pnlFncName);
    fncLayout->setContentsMargins(0, 0, 0, 0);
    auto* lblFncName = new QLabel(tr("名前"), pnlFncName);
    lblFncName->setObjectName(QStringLiteral("lblFncName"));
    txtFncName = new TqzStrEdit(pnlFncName);
    txtFncName->setObjectName(QStringLiteral("txtFncName"));
    txtFncName->setEnabled(false);
    fncLayout->addWidget(lblFncName);
    fncLayout->addWidget(txtFncName, 1);
    argLayout->addWidget(pnlFncName);
    BuildArgToolBar(this, tabArgument);
    argLayout->addWidget(tolInsDel);
    grdArgument = new TqzStringGrid(tabArgument);
    grdArgument->setObjectName(QStringLiteral("grdArgument"));
    grdArgument->verticalHeader()->setDefaultSectionSize(18);
    grdArgument->horizontalHeader()->setDefaultSectionSize(100);
    argLayout->addWidget(grdArgument, 1);
    AddPage(tabArgument, tr("引数"));

    actRun = MakeAction("actRun", tr("実行(&E)"), tr("ジョブを実行します。"), 28);
    actStop = MakeAction("actStop", tr("停止(&S)"), tr("ジョブを停止します。"), 175);
    AddToolAction(actRun, "btnRun");
    AddToolAction(actStop, "btnStop");
    mnuObject->insertAction(actDelete, actRun);
    mnuObject->insertAction(actDelete, actStop);

    // Wiring.
    connect(cmbRunTimeType, &QComboBox::currentTextChanged, this, [this] {
        if (!m_loading)
            platform::Guard([this] { ShowRunTimeControls(); });
    });
    FillOnDropDown(this, cmbClsSchema, [this] { return qzo::editors::UsersOf(OwnerForm(), false); });
    FillOnDropDown(this, cmbClsObject, [this] {
        return SchemaObjects(OwnerForm(), cmbClsSchema->Text(), QStringLiteral("JOB CLASS"));
    });
    const auto runAction = [this](QAction* a, void (TfrmJob::*fn)()) {
        connect(a, &QAction::triggered, this, [this, fn] {
            if (actRunUpdate())
                platform::Guard([this, fn] { (this->*fn)(); });
        });
    };
    runAction(actRun, &TfrmJob::actRunExecute);
    runAction(actStop, &TfrmJob::actStopExecute);
    WireActionInputs();
}

TfrmJob::~TfrmJob() = default;

// ---------------------------------------------------------------- definition page

void TfrmJob::AfterNames() {
    TfrmSchedulerEditor::AfterNames();
    SetRunTimeKinds({rttIMMEDIATE, rttONETIME, rttREPEAT, rttQUE, rttFILEWATCHER, rttSCHEDULE}, DBVerEx());
}

TJobOption TfrmJob::Option() const {
    return ActionOption();
}

void TfrmJob::ShowActionPanel() {
    ShowActionPanels(JobTypeOf(cmbType->Text()));
}

void TfrmJob::TypeChanged() {
    ShowActionPanel();
    if (IsBlockType(JobTypeOf(cmbType->Text())))
        fraPLSQL->ShowData();
    L_bTypeChange = true;
}

void TfrmJob::RadioClick() {
    OnChange();
    ShowActionPanel();
    L_bTypeChange = true;
}

void TfrmJob::ClearDefinition() {
    L_iGridColName = L_iGridColType = L_iGridColDefault = L_iGridColValue = -1;
    lblState->setText(tr("状態："));
    lblArgNum->setText(tr("引数の数："));
    m_storedArgNum.clear();
    cmbType->setText(QStringLiteral("PLSQL_BLOCK"));
    cmbClsSchema->setText(QStringLiteral("SYS"));
    cmbClsObject->setText(QString());
    rdoProcedure->setChecked(true);
    for (TqzComboBox* c : {static_cast<TqzComboBox*>(cmbObjSchema), static_cast<TqzComboBox*>(cmbObjPackage),
                           static_cast<TqzComboBox*>(cmbObjObject)})
        c->setText(QString());
    txtRemote->clear();
    txtFile->clear();
    ShowActionPanel();
    cmbStyle->setCurrentIndex(0);
    cmbStyle->setEnabled(IsNew());
    // Job styles came with 11.2.
    DefineLayout()->setRowVisible(cmbStyle, DBVerEx() >= app::release::kOracle11_1Ex);
    chkEnabled->setChecked(false);
    chkAutoDrop->setChecked(false);
    txtComment->clear();
    cmbRunTimeType->setText(RunTimeText(rttIMMEDIATE));
    txtStDate->clear();
    txtEdDate->clear();
    fraPLSQL->ShowData();
    fraPLSQL->txtSQL->SetText(QString());
    ShowRunTimeControls();
}

void TfrmJob::ShowRunTimeControls() {
    const TRunTimeType kind = RunTimeKind();
    // Only a kind with dates takes the session's time: the cleared inputs
    // (run at once) need none, and the load that follows them reads it for
    // the stored kind.
    const QString preset = HasStartDate(kind) ? ReadPresetDate(OwnerForm()) : QString();
    ShowRunTimeInputs(kind, DBVerEx());
    // Every change of kind starts the dates afresh from the session's time.
    txtStDate->setText(HasStartDate(kind) ? preset : QString());
    txtEdDate->setText(HasStartDate(kind) ? preset : QString());
}

void TfrmJob::LoadColumns(TqzFormQuery& q) {
    lblState->setText(tr("状態：") + q.Fields(jcState).AsString());
    m_storedArgNum = q.Fields(jcNumberOfArguments).IsNull() ? QStringLiteral("NULL")
                                                            : q.Fields(jcNumberOfArguments).AsString();
    lblArgNum->setText(tr("引数の数：") + m_storedArgNum);
    const QString jobType = q.Fields(jcJobType).AsString();
    const bool program = !q.Fields(jcProgramName).AsString().isEmpty();
    if (JobTypeTexts().contains(jobType))
        cmbType->setText(jobType);
    else if (program)
        cmbType->setText(QStringLiteral("STORED_PROCEDURE"));
    cmbClsSchema->setText(QStringLiteral("SYS"));
    cmbClsObject->setText(q.Fields(jcJobClass).AsString());

    const QString action = q.Fields(jcJobAction).AsString();
    const TJobType type = JobTypeOf(cmbType->Text());
    if (IsBlockType(type)) {
        fraPLSQL->txtSQL->SetText(action);
    } else if (type == typEXECUTABLE) {
        txtFile->setText(action);
    } else if (type == typCHAIN) {
        const TProcedureName name = SplitProcedureAction(action);
        cmbObjSchema->setText(name.schema);
        cmbObjObject->setText(name.object);
    } else if (program) {
        rdoName->setChecked(true);
        cmbObjSchema->setText(q.Fields(jcProgramOwner).AsString());
        cmbObjObject->setText(q.Fields(jcProgramName).AsString());
    } else {
        ShowProcedureAction(SplitProcedureAction(action), action);
    }
    ShowActionPanel();

    const QString scheduleType = q.Fields(jcScheduleType).AsString();
    if (scheduleType == QLatin1String("PLSQL")) {
        ShowMessageBox(tr("SCHEDULE_TYPE「PLSQL」が含まれている為、画面を表示できません。"),
                       mb::OK | mb::ICONWARNING);
        qzo::platform::Abort();
    }
    cmbRunTimeType->setText(RunTimeTextOfScheduleType(scheduleType));
    ShowRunTimeControls();
    const TRunTimeType kind = RunTimeKind();
    const bool event = kind == rttQUE || kind == rttFILEWATCHER;
    if (kind == rttREPEAT)
        txtRepeat->setText(q.Fields(jcRepeatInterval).AsString());
    if (HasStartDate(kind))
        txtStDate->setText(
            StoredDateExpression(q.Fields(jcStartDate).Value(), q.Fields(jcStartDateText).AsString()));
    if (kind == rttREPEAT || event)
        txtEdDate->setText(
            StoredDateExpression(q.Fields(jcEndDate).Value(), q.Fields(jcEndDateText).AsString()));
    if (event)
        txtCond->setText(q.Fields(jcEventCondition).AsString());
    if (kind == rttQUE) {
        cmbQueSchema->setText(q.Fields(jcEventQueueOwner).AsString());
        cmbQueObject->setText(q.Fields(jcEventQueueName).AsString());
        cmbAgent->setText(q.Fields(jcEventQueueAgent).AsString());
    }
    if (kind == rttFILEWATCHER && DBVerEx() >= app::release::kOracle11_2Ex) {
        cmbFilSchema->setText(q.Fields(jcFileWatcherOwner).AsString());
        cmbFilObject->setText(q.Fields(jcFileWatcherName).AsString());
    }
    if (kind == rttSCHEDULE) {
        cmbSchSchema->setText(q.Fields(jcScheduleOwner).AsString());
        cmbSchObject->setText(q.Fields(jcScheduleName).AsString());
    }
    const QString style = q.Fields(jcJobStyle).AsString();
    cmbStyle->setText(style == QLatin1String("REGULAR") || style == QLatin1String("LIGHTWEIGHT") ? style
                                                                                                 : QString());
    chkEnabled->setChecked(q.Fields(jcEnabled).AsString() == QLatin1String("TRUE"));
    chkAutoDrop->setChecked(q.Fields(jcAutoDrop).AsString() == QLatin1String("TRUE"));
    txtComment->setText(q.Fields(jcComments).AsString());
}

bool TfrmJob::RereadAfterFailedAlter() {
    // The argument grid keeps its rows, and so its columns.
    const int cols[] = {L_iGridColName, L_iGridColType, L_iGridColDefault, L_iGridColValue};
    const auto keep = qScopeGuard([&] {
        L_iGridColName = cols[0];
        L_iGridColType = cols[1];
        L_iGridColDefault = cols[2];
        L_iGridColValue = cols[3];
    });
    return TfrmSchedulerEditor::RereadAfterFailedAlter();
}

std::function<void()> TfrmJob::KeptBesideInputs() {
    // The argument grid keeps its rows, and so its columns; the stored count
    // is what the next alter compares with.
    return [this, cols = std::array{L_iGridColName, L_iGridColType, L_iGridColDefault, L_iGridColValue},
            state = lblState->text(), argNum = lblArgNum->text(), stored = m_storedArgNum] {
        L_iGridColName = cols[0];
        L_iGridColType = cols[1];
        L_iGridColDefault = cols[2];
        L_iGridColValue = cols[3];
        lblState->setText(state);
        lblArgNum->setText(argNum);
        m_storedArgNum = stored;
        ShowActionPanel();
        ShowRunTimeInputs(RunTimeKind(), DBVerEx());
    };
}

void TfrmJob::LoadPage() {
    LoadFlagged([this] {
        if (L_bReadFlg)
            LoadDefinition();
        if (L_bReadFlg || L_bTypeChange)
            BuildArgumentGrid();
    });
}

TProcedureName TfrmJob::SplitProcedureAction(const QString& action) {
    QStringList parts = action.split(QLatin1Char('.')).mid(0, 3);
    for (QString& p : parts)
        p.remove(QLatin1Char('"'));
    return ProbeProcedureParts(parts, SchemaText(), QueryProbe(qrySchema.get()), true);
}

void TfrmJob::cmbObjObjectDropDown() {
    QStringList items;
    const QString schema = cmbObjSchema->Text();
    switch (JobTypeOf(cmbType->Text())) {
    case typSTORED_PROCEDURE:
        switch (Option()) {
        case TJobOption::Procedure:
            items = SchemaObjects(OwnerForm(), schema, QStringLiteral("PROCEDURE"));
            break;
        case TJobOption::Package:
            items = PackageProcedures(OwnerForm(), schema, cmbObjPackage->Text());
            break;
        case TJobOption::Program:
            items = SchemaObjects(OwnerForm(), schema, QStringLiteral("PROGRAM"));
            break;
        case TJobOption::Remote: return;
        }
        break;
    case typCHAIN: items = SchemaObjects(OwnerForm(), schema, QStringLiteral("CHAIN")); break;
    default: return;
    }
    RefillKeepingText(cmbObjObject, items);
}

TJobInputs TfrmJob::Inputs(bool baseline) const {
    TJobInputs in = ActionInputs(baseline);
    in.clsSchema = InputValue(cmbClsSchema, baseline);
    in.clsObject = InputValue(cmbClsObject, baseline);
    in.runTimeType = InputValue(cmbRunTimeType, baseline);
    in.repeat = InputValue(txtRepeat, baseline);
    in.stDate = InputValue(txtStDate, baseline);
    in.edDate = InputValue(txtEdDate, baseline);
    in.cond = InputValue(txtCond, baseline);
    in.queSchema = InputValue(cmbQueSchema, baseline);
    in.queObject = InputValue(cmbQueObject, baseline);
    in.queAgent = InputValue(cmbAgent, baseline);
    in.fwSchema = InputValue(cmbFilSchema, baseline);
    in.fwObject = InputValue(cmbFilObject, baseline);
    in.schSchema = InputValue(cmbSchSchema, baseline);
    in.schObject = InputValue(cmbSchObject, baseline);
    in.style = InputValue(cmbStyle, baseline);
    in.autoDrop = InputChecked(chkAutoDrop, baseline);
    return in;
}

// ---------------------------------------------------------------- compile

bool TfrmJob::CompilesOnPage(const QWidget* page) const {
    return page == tabDefine || page == tabArgument;
}

void TfrmJob::CheckCompile() {
    const auto refuse = [this](const QString& message, QWidget* control) {
        if (pagObject->currentWidget() != tabDefine)
            ShowPageQuietly(tabDefine);
        Refuse(message, control);
    };
    const auto require = [&](bool empty, const char* message, QWidget* control) {
        if (empty)
            refuse(tr(message), control);
    };
    switch (JobTypeOf(cmbType->Text())) {
    case typSTORED_PROCEDURE:
        switch (Option()) {
        case TJobOption::Procedure:
            require(cmbObjSchema->IsNull(), QT_TR_NOOP("プロシージャのスキーマ名を入力して下さい。"),
                    cmbObjSchema);
            require(cmbObjObject->IsNull(), QT_TR_NOOP("プロシージャ名を入力して下さい。"), cmbObjObject);
            break;
        case TJobOption::Package:
            require(cmbObjSchema->IsNull(), QT_TR_NOOP("プロシージャのスキーマ名を入力して下さい。"),
                    cmbObjSchema);
            require(cmbObjPackage->IsNull(), QT_TR_NOOP("パッケージ名を入力して下さい。"), cmbObjPackage);
            require(cmbObjObject->IsNull(), QT_TR_NOOP("プロシージャ名を入力して下さい。"), cmbObjObject);
            break;
        case TJobOption::Remote:
            require(txtRemote->IsNull(), QT_TR_NOOP("リモート・ストアド・プロシージャ名を入力して下さい。"),
                    txtRemote);
            break;
        case TJobOption::Program:
            require(cmbObjSchema->IsNull(), QT_TR_NOOP("プログラムのスキーマ名を入力して下さい。"),
                    cmbObjSchema);
            require(cmbObjObject->IsNull(), QT_TR_NOOP("プログラム名を入力して下さい。"), cmbObjObject);
            break;
        }
        break;
    case typCHAIN:
        require(cmbObjSchema->IsNull(), QT_TR_NOOP("チェーンスキーマ名を入力して下さい。"), cmbObjSchema);
        require(cmbObjObject->IsNull(), QT_TR_NOOP("チェーンオブジェクト名を入力して下さい。"), cmbObjObject);
        break;
    case typEXECUTABLE:
        require(txtFile->IsNull(), QT_TR_NOOP("ファイル名を入力して下さい。"), txtFile);
        break;
    default:
        require(TrimBlank(fraPLSQL->txtSQL->Text()).isEmpty(), QT_TR_NOOP("PL/SQLブロックを入力して下さい。"),
                fraPLSQL->txtSQL);
        break;
    }
    // Only an empty name fails here; the server judges the rest.
    switch (RunTimeKind()) {
    case rttQUE:
        require(cmbQueSchema->Text().isEmpty(), QT_TR_NOOP("キューのスキーマを入力して下さい。"),
                cmbQueSchema);
        require(cmbQueObject->Text().isEmpty(), QT_TR_NOOP("キューのオブジェクトを入力して下さい。"),
                cmbQueObject);
        break;
    case rttFILEWATCHER:
        require(cmbFilSchema->Text().isEmpty(),
                QT_TR_NOOP("ファイル・ウォッチャのスキーマを入力して下さい。"), cmbFilSchema);
        require(cmbFilObject->Text().isEmpty(),
                QT_TR_NOOP("ファイル・ウォッチャのオブジェクトを入力して下さい。"), cmbFilObject);
        break;
    case rttSCHEDULE:
        require(cmbSchSchema->Text().isEmpty(), QT_TR_NOOP("スケジュールのスキーマを入力して下さい。"),
                cmbSchSchema);
        require(cmbSchObject->Text().isEmpty(), QT_TR_NOOP("スケジュールのオブジェクトを入力して下さい。"),
                cmbSchObject);
        break;
    default: break;
    }
}

void TfrmJob::BuildStatements(QStringList& list) {
    // The argument rows follow a changed action before they are read.
    if (pagObject->currentWidget() == tabDefine && L_bTypeChange)
        pagObjectChange();
    TfrmSchedulerEditor::BuildStatements(list);
}

int TfrmJob::MakeCreateSource(TJobStructure& s) const {
    TJobInf job = JobRecordOf(Inputs(false), SchemaText(), NameText());
    job.wArgument = CountedArguments(ArgumentLayout(), ArgumentRows(false));
    job.wJobStyle = JobStyleOf(cmbStyle->Text());
    s.JobInf = {job};
    return sqlCreateJob;
}

int TfrmJob::MakeAlterSource(TJobStructure& s) const {
    const TJobInputs now = Inputs(false), old = Inputs(true);
    const TArgLayout layout = ArgumentLayout();
    const QVector<TArgRow> rows = ArgumentRows(false);
    TJobInf n = JobRecordOf(now, SchemaText(), NameText());
    n.wArgument = CountedArguments(layout, rows);
    TJobInf o = JobRecordOf(old, SchemaText(), NameText());
    bool counted = false;
    const int stored = m_storedArgNum.toInt(&counted);
    // A null stored count: the named program's arguments.
    const int oldCount = counted ? stored : CountProgramArguments(old.objSchema, old.objObject);
    o.wArgument.iArgumentNum = oldCount;
    o.wArgument.wDetails.resize(qMax(0, oldCount));
    const TJobChangeFlags flags = JobChangeFlags(now, old, n.wArgument.iArgumentNum, oldCount,
                                                 CountedValueChanged(layout, rows, ArgumentRows(true)));
    n.bTypeChange = flags.typeChange;
    n.bActionChange = flags.actionChange;
    n.bArgInit = flags.argInit;
    n.bArgUpd = flags.argUpd;
    s.JobInf = {n};
    s.JobInfOld = {o};
    return sqlAlterJob;
}

void TfrmJob::FillDropTarget(TJobStructure& s) const {
    s.JobInf = {Named<TJobInf>()};
}

// ---------------------------------------------------------------- run and stop

void TfrmJob::RunJobCall(const QString& question, const QString& box, int sqlType) {
    bool ticked = false;
    if (ShowMessageDlgCheck(question, mb::YESNO | mb::ICONQUESTION, {MessageCheck{box, &ticked}}) !=
            mb::IDYES ||
        !qzo::app::ConfirmCommit(OwnerForm()->dbsMain(), SchedulerActionName(sqlType)))
        return;
    {
        qzo::platform::WaitCursor wait;
        TJobStructure s;
        FillDropTarget(s);
        s.RunOption.bUseCurrent = ticked;
        s.StopOption.bForce = ticked;
        RunCommittingBlock(OwnerForm(), QStringLiteral("BEGIN ") + BuildJobSQL(sqlType, s, DBVerEx()) +
                                            QStringLiteral(" END;"));
    }
    // State and argument count as the run left them.
    L_bReadFlg = true;
    pagObjectChange();
}

void TfrmJob::actRunExecute() {
    RunJobCall(tr("実行しますか？"), tr("USE CURRENT SESSION オプション"), sqlRunJob);
}

void TfrmJob::actStopExecute() {
    RunJobCall(tr("停止しますか？"), tr("FORCE オプション"), sqlStopJob);
}

bool TfrmJob::actRunUpdate() const {
    return !Modified() && !IsNew();
}

void TfrmJob::UpdateActions() {
    TfrmSchedulerEditor::UpdateActions();
    actRun->setEnabled(actRunUpdate());
    actStop->setEnabled(actRunUpdate());
    actArgUp->setEnabled(actArgUpUpdate());
    actArgDown->setEnabled(actArgDownUpdate());
}

// ---------------------------------------------------------------- argument page

TArgLayout TfrmJob::ArgumentLayout() const {
    return ArgLayoutOf(cmbType->Text(), Option());
}

QVector<TArgRow> TfrmJob::ArgumentRows(bool baseline) const {
    QVector<TArgRow> rows;
    const int count = baseline ? grdArgument->SaveRowCount() : grdArgument->RowCount();
    const auto cell = [&](int col, int row) {
        if (col < 0)
            return QString();
        if (!baseline)
            return grdArgument->Cells(col, row);
        const QStringList saved = grdArgument->SaveRows(row);
        return col < saved.size() ? saved.at(col) : QString();
    };
    for (int r = 1; r < count; ++r) {
        TArgRow row{cell(L_iGridColName, r), cell(L_iGridColType, r), cell(L_iGridColDefault, r),
                    cell(L_iGridColValue, r), 0};
        if (!baseline && L_iGridColValue >= 0)
            row.pos = grdArgument->Objects(L_iGridColValue, r).toInt();
        rows.append(row);
    }
    return rows;
}

QVector<TStoredArg> TfrmJob::ReadStoredArguments() {
    QVector<TStoredArg> stored;
    qryArgument->Close();
    qryArgument->SetSQL(BuildJobSQL(sqlSelJobArg, TJobStructure{}, DBVerEx()));
    qryArgument->ParamByName(QStringLiteral("OWNER")).SetAsString(SchemaText());
    qryArgument->ParamByName(QStringLiteral("NAME")).SetAsString(NameText());
    qzo::db::QueryCloser closer{*qryArgument};
    for (qryArgument->Open(); !qryArgument->Eof(); qryArgument->Next()) {
        const auto f = [this](int i) { return qryArgument->Fields(i).AsString(); };
        stored.append({f(jacJobType), f(jacJobAction), f(jacArgumentName),
                       OptionalInt(qryArgument->Fields(jacArgumentPosition)), f(jacArgumentType), f(jacValue),
                       f(jacProgramArgumentName), f(jacProgramArgumentType), f(jacProgramDefaultValue)});
    }
    return stored;
}

QVector<TArgRow> TfrmJob::ArgumentSourceRows(TArgLayout layout) {
    // Blocks, scripts and chains take no argument values.
    if (layout == TArgLayout::Other)
        return {};
    const QVector<TStoredArg> stored = IsNew() ? QVector<TStoredArg>() : ReadStoredArguments();
    const bool objectChanged =
        cmbObjSchema->IsChanged() || cmbObjPackage->IsChanged() || cmbObjObject->IsChanged();
    const bool fresh = IsNew() || !HasStoredValues(stored) || objectChanged;
    switch (layout) {
    case TArgLayout::Procedure: {
        if (fresh || rdoProcedure->IsChanged() || rdoPackage->IsChanged()) {
            QString action = cmbObjSchema->Text();
            if (rdoPackage->isChecked())
                action += QLatin1Char('.') + cmbObjPackage->Text();
            action += QLatin1Char('.') + cmbObjObject->Text();
            return DeclaredRows(
                ReadDeclaredParameters(*qryArgument, DBVerEx(), SplitProcedureAction(action)));
        }
        const TProcedureName name = SplitProcedureAction(stored.first().jobAction);
        return MergedRows(stored, name.found ? ReadDeclaredParameters(*qryArgument, DBVerEx(), name)
                                             : QVector<TDeclaredParam>());
    }
    case TArgLayout::Program: {
        if (!fresh)
            return StoredProgramRows(stored);
        const QVector<TProgramArg> arguments =
            ReadProgramArguments(*qryArgument, DBVerEx(), cmbObjSchema->Text(), cmbObjObject->Text());
        return ProgramRows(arguments);
    }
    case TArgLayout::Remote: {
        // The stored values belong to the job's own remote name only; every row
        // names the same action, so it is looked up once.
        std::optional<bool> known;
        return StoredValueRows(stored, [&](const TStoredArg& a) {
            if (a.jobType != cmbType->Text() || a.jobAction != txtRemote->text())
                return false;
            if (!known)
                known = SplitProcedureAction(a.jobAction).found;
            return !*known;
        });
    }
    case TArgLayout::Executable:
        return StoredValueRows(stored, [&](const TStoredArg& a) {
            return a.jobType == cmbType->Text() && a.jobAction == txtFile->text();
        });
    case TArgLayout::Other: break;
    }
    return {};
}

void TfrmJob::BuildArgumentGrid() {
    const TArgLayout layout = ArgumentLayout();
    const TArgLayoutInfo info = ArgLayoutInfoOf(layout);
    grdArgument->setUpdatesEnabled(false);
    grdArgument->setFixedCols(0);
    grdArgument->Clear();
    grdArgument->setColCount(int(info.headers.size()));
    grdArgument->setRowCount(2);
    L_iGridColName = info.colName;
    L_iGridColType = info.colType;
    L_iGridColDefault = info.colDefault;
    L_iGridColValue = info.colValue;
    grdArgument->setHeader(info.headers);
    switch (layout) {
    case TArgLayout::Procedure:
    case TArgLayout::Program: txtFncName->setText(cmbObjObject->Text()); break;
    case TArgLayout::Remote: txtFncName->setText(txtRemote->text()); break;
    case TArgLayout::Executable: txtFncName->setText(txtFile->text()); break;
    case TArgLayout::Other: txtFncName->clear(); break;
    }
    tolInsDel->setVisible(info.toolBar);
    int found = 0;
    // A failing query still leaves a finished grid, without a new baseline.
    const auto finish = [&] {
        if (found > 0)
            grdArgument->setRowCount(grdArgument->RowCount() - 1);
        grdArgument->setFixedCols(info.fixedCols);
        SetArgPlaceholder(found == 0);
        const bool wasModified = Modified();
        if (grdArgument->RowCount() > 2)
            grdArgument->setRow(2);
        grdArgument->setRow(1);
        if (!wasModified)
            SetModified(false);
        grdArgumentSelectCell(L_iGridColValue, grdArgument->Row());
        grdArgument->setUpdatesEnabled(true);
        grdArgument->viewport()->update();
    };
    try {
        for (const TArgRow& row : ArgumentSourceRows(layout)) {
            const int r = ++found;
            const auto put = [&](int col, const QString& text) {
                if (col >= 0)
                    grdArgument->setCells(col, r, text);
            };
            put(L_iGridColName, row.name);
            put(L_iGridColType, row.type);
            put(L_iGridColDefault, row.def);
            put(L_iGridColValue, row.value);
            grdArgument->setObjects(L_iGridColValue, r, row.pos);
            grdArgument->setRowCount(grdArgument->RowCount() + 1);
        }
    } catch (...) {
        finish();
        throw;
    }
    finish();
    grdArgument->Save();
}

void TfrmJob::grdArgumentSelectCell(int col, int row) {
    const bool editable = row >= grdArgument->FixedRows() && L_iGridColValue >= 0 && col == L_iGridColValue &&
                          grdArgument->FixedRows() == 1;
    if (editable) {
        grdArgument->setEditing(true);
        if (grdArgument->hasFocus())
            grdArgument->setEditorMode(true);
    } else {
        grdArgument->setEditing(false);
    }
}

void TfrmJob::actArgInsertExecute() {
    InsertArgRow(false);
}

void TfrmJob::actArgDeleteExecute() {
    // The last row stays as the invisible placeholder: an empty value is no
    // argument, so nothing changed.
    const bool changed = DeleteArgRow([this](int row) {
        grdArgument->setCells(L_iGridColValue, row, QString());
        return false;
    });
    if (changed)
        SetModified(true);
}

}  // namespace qzo::scheduler
