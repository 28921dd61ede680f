#include "scheduler/job_history.h"

#include "app/catalog.h"
#include "app/commit_question.h"
#include "app/message_boxes.h"
#include "app/options.h"
#include "app/server_release.h"
#include "app/status_text.h"
#include "app/text_services.h"
#include "connection/object_window.h"
#include "controls/input_controls.h"
#include "controls/list_view.h"
#include "db/query.h"
#include "platform/application.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"
#include "scheduler/committing_call.h"
#include "scheduler/job_sql.h"
#include "scheduler/step_attribute_dialog.h"
#include "scheduler/two_list_chooser.h"

#include <QAction>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QScopeGuard>
#include <QScrollArea>
#include <QSet>
#include <QSplitter>
#include <QTabWidget>
#include <QTimeEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace qzo::connection;

using namespace qzo::app;

namespace qzo::scheduler {

namespace mb = platform::mb;
using controls::TqzCheckBox;
using controls::TqzListView;
using controls::TqzStrEdit;

namespace {

// One list column: caption and the query column it shows.
struct TColumn {
    const char* caption;  // QT_TRANSLATE_NOOP in TfrmJobHistory's context
    const char* field;
};

QList<TColumn> RunningColumns(int ver) {
    QList<TColumn> c = {
        {QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobHistory", "所有者"), "OWNER"},
        {QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobHistory", "ジョブ名"), "JOB_NAME"},
        {QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobHistory", "チェーン名"), "CHAIN_NAME"},
        {QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobHistory", "ステップ名"), "STEP_NAME"},
        {QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobHistory", "ジョブステップサブ名"), "STEP_JOB_SUBNAME"},
        {QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobHistory", "状態"), "STATE"},
        {QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobHistory", "エラーコード"), "ERROR_CODE"},
        {QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobHistory", "開始時刻"), "START_DATE"},
        {QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobHistory", "終了時刻"), "END_DATE"},
        {QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobHistory", "実行時間"), "DURATION"},
        {QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobHistory", "スキップ"), "SKIP"},
        {QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobHistory", "一時停止"), "PAUSE"},
    };
    if (ver >= app::release::kOracle11_2_0_2Ex)
        c.append(
            TColumn{QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobHistory", "一時停止:開始前"), "PAUSE_BEFORE"});
    c.append(TColumn{QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobHistory", "リカバリ時に再起動"),
                     "RESTART_ON_RECOVERY"});
    if (ver >= app::release::kOracle11_2Ex)
        c.append(TColumn{QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobHistory", "失敗時に再起動"),
                         "RESTART_ON_FAILURE"});
    return c;
}

QList<TColumn> LogColumns(int ver) {
    QList<TColumn> c = {
        {QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobHistory", "所有者"), "OWNER"},
        {QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobHistory", "ジョブ名"), "JOB_NAME"},
        {QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobHistory", "ジョブサブ名"), "JOB_SUBNAME"},
        {QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobHistory", "ジョブクラス"), "JOB_CLASS"},
        {QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobHistory", "オペレーション"), "OPERATION"},
        {QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobHistory", "状態"), "STATUS"},
        {QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobHistory", "実行ユーザー"), "USER_NAME"},
    };
    if (ver >= app::release::kOracle11_2Ex)
        c << TColumn{QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobHistory", "資格証明"), "CREDENTIAL_NAME"}
          << TColumn{QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobHistory", "実行先"), "DESTINATION"};
    c << TColumn{QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobHistory", "エラー番号"), "ERROR#"}
      << TColumn{QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobHistory", "ジョブ実行要求日時"), "REQ_START_DATE"}
      << TColumn{QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobHistory", "ジョブ実行日時"), "ACTUAL_START_DATE"}
      << TColumn{QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobHistory", "実行時間"), "RUN_DURATION"}
      << TColumn{QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobHistory", "CPU使用時間"), "CPU_USED"}
      << TColumn{QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobHistory", "インスタンス識別子"), "INSTANCE_ID"}
      << TColumn{QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobHistory", "セッション識別子"), "SESSION_ID"};
    return c;
}

void SetColumns(TqzListView* list, const QList<TColumn>& columns) {
    list->clear();
    list->setColumnCount(0);
    QStringList captions;
    for (const TColumn& c : columns)
        captions << TfrmJobHistory::tr(c.caption);
    list->setHeaderLabels(captions);
    // The query column of each list column, by which the window finds it again.
    for (int i = 0; i < columns.size(); ++i) {
        const QString field = QString::fromLatin1(columns[i].field);
        list->headerItem()->setData(i, Qt::UserRole, field);
        list->setColumnWidth(i, field == u"STEP_JOB_SUBNAME" ? 170 : 150);
        // The list compares right-aligned columns as numbers: an error number
        // or an instance id sorts by its value, 600 before 20000.
        if (field == u"ERROR_CODE" || field == u"ERROR#" || field == u"INSTANCE_ID")
            list->setColumnAlignment(i, Qt::AlignRight);
    }
}

// The column of a query column in a list as it was last built (-1 when it is
// not shown).
int ColumnOf(const TqzListView* list, QLatin1StringView field) {
    const QTreeWidgetItem* header = list->headerItem();
    for (int i = 0; i < header->columnCount(); ++i)
        if (header->data(i, Qt::UserRole).toString() == field)
            return i;
    return -1;
}

QDateTime DateTimeOf(const QDateEdit* date, const QTimeEdit* time) {
    return QDateTime(date->date(), time->time());
}

}  // namespace

const admin::TAdminMember& TfrmJobHistory::Member() {
    // No outputs and no find box; the running list has a menu of its own.
    static admin::TAdminMember row{QStringLiteral("TfrmJobHistory"),
                                   QString(),
                                   172,
                                   QStringLiteral("JOBHISTORY"),
                                   {},
                                   admin::TRowsOutput::None,
                                   admin::TFindStyle::None,
                                   false,
                                   false,
                                   true};
    // In the interface's language of the moment, not of the first window.
    row.title = tr("ジョブ履歴 - ");
    return row;
}

TfrmJobHistory* TfrmJobHistory::Open(TqzDBForm* connection) {
    return admin::TfrmAdminBase::Open<TfrmJobHistory>(connection, Member());
}

TfrmJobHistory::TfrmJobHistory(TqzDBForm* connection) : TfrmAdminBase(Member(), connection) {
    setWindowTitle(tr("ジョブ履歴"));
    resize(800, 500);

    auto button = [this](QAction* a, const char* name) {
        tolCmd->addAction(a);
        if (QWidget* w = tolCmd->widgetForAction(a))
            w->setObjectName(QString::fromLatin1(name));
    };
    button(actRefresh, "btnRollback");
    button(actExit, "btnExit");
    tolCmd->addSeparator();
    // The window keeps the connection it was opened for.
    pnlName->setEnabled(false);

    actlstChangeAttribute = new QAction(tr("属性変更(&C)"), this);
    actlstChangeAttribute->setObjectName(QStringLiteral("actlstChangeAttribute"));
    actlstChangeAttribute->setToolTip(tr("選択中のオブジェクトの属性を変更します。"));
    connect(actlstChangeAttribute, &QAction::triggered, this, [this] { actlstChangeAttributeExecute(); });
    actStopChain = new QAction(Picture(175), tr("チェーンを停止(&H)"), this);
    actStopChain->setObjectName(QStringLiteral("actStopChain"));
    actStopStep = new QAction(Picture(175), tr("ステップを停止(&T)"), this);
    actStopStep->setObjectName(QStringLiteral("actStopStep"));
    connect(actStopChain, &QAction::triggered, this, [this] { actStopChainExecute(); });
    connect(actStopStep, &QAction::triggered, this, [this] { actStopStepExecute(); });
    mnuObject->setTitle(tr("ジョブ履歴(&O)"));
    mnuObject->addAction(actlstChangeAttribute);
    mnuObject->addAction(actStopChain);
    mnuObject->addAction(actStopStep);

    pagObject = new QTabWidget(this);
    pagObject->setObjectName(QStringLiteral("pagObject"));
    tabRunning = new QWidget;
    tabRunning->setObjectName(QStringLiteral("tabRunning"));
    tabLog = new QWidget;
    tabLog->setObjectName(QStringLiteral("tabLog"));
    pagObject->addTab(tabRunning, tr("実行中"));
    pagObject->addTab(tabLog, tr("履歴"));

    auto makeList = [this](QWidget* parent, const char* name) {
        auto* list = new TqzListView(parent);
        list->setObjectName(QString::fromLatin1(name));
        AttachList(list);
        return list;
    };
    auto* runningLayout = new QVBoxLayout(tabRunning);
    runningLayout->setContentsMargins(0, 0, 0, 0);
    lstRunning = makeList(tabRunning, "lstRunning");
    runningLayout->addWidget(lstRunning);
    lstRunning->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(lstRunning, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { mnuObject->popup(lstRunning->viewport()->mapToGlobal(at)); });
    connect(lstRunning, &QTreeWidget::itemSelectionChanged, this, [this] { UpdateActions(); });

    auto* logLayout = new QVBoxLayout(tabLog);
    logLayout->setContentsMargins(0, 0, 0, 0);
    splFind = new QSplitter(Qt::Vertical, tabLog);
    splFind->setObjectName(QStringLiteral("splFind"));
    splFind->setChildrenCollapsible(false);
    scbLogFind = new QScrollArea(splFind);
    scbLogFind->setObjectName(QStringLiteral("scbLogFind"));
    scbLogFind->setWidgetResizable(true);
    // The filter area may be made smaller but never taller than its full height.
    scbLogFind->setMaximumHeight(kFindHeight);
    BuildLogFilter();
    lstLog = makeList(splFind, "lstLog");
    splFind->addWidget(scbLogFind);
    splFind->addWidget(lstLog);
    splFind->setSizes({kFindHeight, 400});
    logLayout->addWidget(splFind);

    Body()->addWidget(pagObject);
    pagObject->setCurrentWidget(tabRunning);
    connect(pagObject, &QTabWidget::currentChanged, this, [this] {
        UpdateActions();
        if (pagObject->currentWidget() == tabLog)
            FillLog();
        else
            FillRunning();
    });
    UpdateActions();
}

void TfrmJobHistory::BuildLogFilter() {
    auto* grpLogFind = new QGroupBox(tr("検索条件"));
    grpLogFind->setObjectName(QStringLiteral("grpLogFind"));
    auto* pnlLogFind = new QWidget(grpLogFind);
    pnlLogFind->setObjectName(QStringLiteral("pnlLogFind"));
    (new QVBoxLayout(grpLogFind))->addWidget(pnlLogFind);
    auto* grid = new QGridLayout(pnlLogFind);
    scbLogFind->setWidget(grpLogFind);

    auto named = [](QWidget* w, const char* name) {
        w->setObjectName(QString::fromLatin1(name));
        return w;
    };
    auto edit = [&](const char* name) {
        auto* e = new TqzStrEdit(pnlLogFind);
        named(e, name);
        e->setMaxLength(100);
        return e;
    };
    auto check = [&](const QString& caption, const char* name) {
        auto* c = new TqzCheckBox(caption, pnlLogFind);
        named(c, name);
        return c;
    };
    int row = 0;
    auto label = [&](const QString& text) { grid->addWidget(new QLabel(text, pnlLogFind), row, 0); };

    label(tr("所有者"));
    cmbFindSchema = new controls::TqzComboBox(pnlLogFind);
    named(cmbFindSchema, "cmbFindSchema");
    cmbFindSchema->setEditable(true);
    cmbFindSchema->setCharCase(controls::TqzComboBox::TEditCharCase::ecUpperCase);
    cmbFindSchema->setMaxVisibleItems(20);
    grid->addWidget(cmbFindSchema, row++, 1);

    label(tr("ジョブ名"));
    txtJobName = edit("txtJobName");
    grid->addWidget(txtJobName, row++, 1);

    label(tr("ジョブサブ名"));
    txtJobSubName = edit("txtJobSubName");
    chkJobSubNameNull = check(tr("NULLを指定する"), "chkJobSubNameNull");
    grid->addWidget(txtJobSubName, row, 1);
    grid->addWidget(chkJobSubNameNull, row++, 2);

    label(tr("状態"));
    chkStatusScceeded = check(QStringLiteral("SUCCEEDED"), "chkStatusScceeded");
    chkStatusFailed = check(QStringLiteral("FAILED"), "chkStatusFailed");
    chkStatusStopped = check(QStringLiteral("STOPPED"), "chkStatusStopped");
    auto* statuses = new QHBoxLayout;
    statuses->addWidget(chkStatusScceeded);
    statuses->addWidget(chkStatusFailed);
    statuses->addWidget(chkStatusStopped);
    grid->addLayout(statuses, row++, 1, 1, 2);

    label(tr("エラー番号"));
    txtError = edit("txtError");
    chkErrorNull = check(tr("NULLを指定する"), "chkErrorNull");
    grid->addWidget(txtError, row, 1);
    grid->addWidget(chkErrorNull, row++, 2);

    auto dateGroup = [&](const QString& caption, const char* from, const char* to, const char* null,
                         const char* fromDate, const char* fromTime, const char* toDate, const char* toTime,
                         TqzCheckBox*& chkFrom, TqzCheckBox*& chkTo, TqzCheckBox*& chkNull, QDateEdit*& dFrom,
                         QTimeEdit*& tFrom, QDateEdit*& dTo, QTimeEdit*& tTo) {
        auto* box = new QGroupBox(caption, pnlLogFind);
        auto* g = new QGridLayout(box);
        chkFrom = check(QStringLiteral("FROM"), from);
        chkTo = check(QStringLiteral("TO"), to);
        chkNull = check(tr("NULLを指定する"), null);
        dFrom = static_cast<QDateEdit*>(named(new QDateEdit(box), fromDate));
        tFrom = static_cast<QTimeEdit*>(named(new QTimeEdit(box), fromTime));
        dTo = static_cast<QDateEdit*>(named(new QDateEdit(box), toDate));
        tTo = static_cast<QTimeEdit*>(named(new QTimeEdit(box), toTime));
        for (QDateTimeEdit* e : {static_cast<QDateTimeEdit*>(dFrom), static_cast<QDateTimeEdit*>(dTo)})
            e->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
        for (QDateTimeEdit* e : {static_cast<QDateTimeEdit*>(tFrom), static_cast<QDateTimeEdit*>(tTo)})
            e->setDisplayFormat(QStringLiteral("HH:mm:ss"));
        g->addWidget(chkFrom, 0, 0);
        g->addWidget(dFrom, 0, 1);
        g->addWidget(tFrom, 0, 2);
        g->addWidget(chkTo, 1, 0);
        g->addWidget(dTo, 1, 1);
        g->addWidget(tTo, 1, 2);
        g->addWidget(chkNull, 2, 0, 1, 3);
        grid->addWidget(box, row++, 0, 1, 3);
    };
    dateGroup(tr("ジョブ実行要求日時"), "chkReqFromDate", "chkReqToDate", "chkReqDateNull", "dtpReqFromDate",
              "dtpReqFromTime", "dtpReqToDate", "dtpReqToTime", chkReqFromDate, chkReqToDate, chkReqDateNull,
              dtpReqFromDate, dtpReqFromTime, dtpReqToDate, dtpReqToTime);
    dateGroup(tr("ジョブ実行日時"), "chkActualFromDate", "chkActualToDate", "chkActualDateNull",
              "dtpActualFromDate", "dtpActualFromTime", "dtpActualToDate", "dtpActualToTime",
              chkActualFromDate, chkActualToDate, chkActualDateNull, dtpActualFromDate, dtpActualFromTime,
              dtpActualToDate, dtpActualToTime);

    label(tr("表示件数"));
    txtRecord = new controls::TqzNumEdit(pnlLogFind);
    named(txtRecord, "txtRecord");
    txtRecord->setMaxLength(9);
    grid->addWidget(txtRecord, row, 1);
    auto* findBar = new QToolBar(pnlLogFind);
    btnFindLog = findBar->addAction(tr("検索"));
    btnFindLog->setObjectName(QStringLiteral("btnFind"));
    connect(btnFindLog, &QAction::triggered, this, [this] { Reload(); });
    grid->addWidget(findBar, row++, 2);

    for (TqzCheckBox* c : {chkJobSubNameNull, chkErrorNull, chkReqFromDate, chkReqToDate, chkReqDateNull,
                           chkActualFromDate, chkActualToDate, chkActualDateNull})
        connect(c, &QCheckBox::toggled, this, [this] { UpdateFilterEnabling(); });
    for (QWidget* w : std::initializer_list<QWidget*>{cmbFindSchema, txtJobName, txtJobSubName, txtError,
                                                      txtRecord, dtpReqFromDate, dtpReqFromTime, dtpReqToDate,
                                                      dtpReqToTime, dtpActualFromDate, dtpActualFromTime,
                                                      dtpActualToDate, dtpActualToTime})
        w->installEventFilter(this);
}

void TfrmJobHistory::WindowSettings() {
    const QDate today = platform::now().date();
    const QDate from = today.addDays(-G_Option.JobHistoryDay);
    cmbFindSchema->setText(G_Option.JobHistorySchema && OwnerForm() ? OwnerForm()->UserName().toUpper()
                                                                    : QString());
    for (QDateEdit* d : {dtpReqFromDate, dtpActualFromDate})
        d->setDate(from);
    for (QDateEdit* d : {dtpReqToDate, dtpActualToDate})
        d->setDate(today);
    for (QTimeEdit* t : {dtpReqFromTime, dtpActualFromTime})
        t->setTime(QTime(0, 0, 0));
    for (QTimeEdit* t : {dtpReqToTime, dtpActualToTime})
        t->setTime(QTime(23, 59, 59));
    for (TqzCheckBox* c :
         {chkStatusScceeded, chkStatusFailed, chkStatusStopped, chkReqFromDate, chkReqToDate})
        c->setChecked(true);
    txtRecord->setValueInt(G_Option.JobHistoryRecord);
    UpdateFilterEnabling();
}

void TfrmJobHistory::UpdateFilterEnabling() {
    txtJobSubName->setEnabled(!chkJobSubNameNull->isChecked());
    txtError->setEnabled(!chkErrorNull->isChecked());
    auto group = [](TqzCheckBox* from, TqzCheckBox* to, TqzCheckBox* null, QWidget* fromDate,
                    QWidget* fromTime, QWidget* toDate, QWidget* toTime) {
        const bool open = !null->isChecked();
        from->setEnabled(open);
        to->setEnabled(open);
        fromDate->setEnabled(open && from->isChecked());
        fromTime->setEnabled(open && from->isChecked());
        toDate->setEnabled(open && to->isChecked());
        toTime->setEnabled(open && to->isChecked());
    };
    group(chkReqFromDate, chkReqToDate, chkReqDateNull, dtpReqFromDate, dtpReqFromTime, dtpReqToDate,
          dtpReqToTime);
    group(chkActualFromDate, chkActualToDate, chkActualDateNull, dtpActualFromDate, dtpActualFromTime,
          dtpActualToDate, dtpActualToTime);
}

bool TfrmJobHistory::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && watched != txtFind) {
            // Enter searches; the control's own Enter handling does not run.
            Reload();
            return true;
        }
    }
    if (e->type() == QEvent::MouseButtonPress && watched == cmbFindSchema) {
        // The owners are read afresh each time the list drops down.
        if (auto* window = qobject_cast<TfrmObject*>(OwnerForm())) {
            QStringList users;
            window->GetUser(users, true);
            const QString text = cmbFindSchema->Text();
            const QSignalBlocker block(cmbFindSchema);
            cmbFindSchema->clear();
            cmbFindSchema->addItems(users);
            cmbFindSchema->setText(text);
        }
    }
    return TfrmAdminBase::eventFilter(watched, e);
}

TJobLogFilter TfrmJobHistory::LogFilter() const {
    TJobLogFilter f;
    f.owner = cmbFindSchema->Text();
    f.jobName = txtJobName->text();
    f.jobSubName = txtJobSubName->text();
    f.jobSubNameNull = chkJobSubNameNull->isChecked();
    f.succeeded = chkStatusScceeded->isChecked();
    f.failed = chkStatusFailed->isChecked();
    f.stopped = chkStatusStopped->isChecked();
    f.error = txtError->text();
    f.errorNull = chkErrorNull->isChecked();
    f.requested = {chkReqFromDate->isChecked(), chkReqToDate->isChecked(), chkReqDateNull->isChecked(),
                   DateTimeOf(dtpReqFromDate, dtpReqFromTime), DateTimeOf(dtpReqToDate, dtpReqToTime)};
    f.actual = {chkActualFromDate->isChecked(), chkActualToDate->isChecked(), chkActualDateNull->isChecked(),
                DateTimeOf(dtpActualFromDate, dtpActualFromTime),
                DateTimeOf(dtpActualToDate, dtpActualToTime)};
    f.record = txtRecord->text();
    return f;
}

void TfrmJobHistory::UpdateActions() {
    const bool on = pagObject->currentWidget() == tabRunning && !lstRunning->selectedItems().isEmpty();
    actlstChangeAttribute->setEnabled(on);
    actStopChain->setEnabled(on);
    actStopStep->setEnabled(on);
}

void TfrmJobHistory::Reload() {
    UpdateCaption();
    if (pagObject->currentWidget() == tabLog)
        FillLog();
    else
        FillRunning();
}

namespace {

// Reads the rows of a statement into a list under the privilege rule; the rows
// read before an error stay.
template <typename Guard>
void ReadRows(TqzDBForm* owner, TqzListView* list, const QList<TColumn>& columns, const TJobLogQuery& q,
              Guard&& guard) {
    db::Query query(owner ? owner->dbsMain() : nullptr);
    list->setUpdatesEnabled(false);
    auto finish = qScopeGuard([&] {
        query.Close();
        list->setUpdatesEnabled(true);
    });
    guard([&] {
        query.SetSQL(q.sql);
        for (const auto& [name, value] : q.binds)
            query.ParamByName(name).SetValue(value);
        query.Open();
        while (!query.Eof()) {
            QStringList texts;
            for (const TColumn& c : columns)
                texts << query.FieldByName(QString::fromLatin1(c.field)).AsString();
            list->AddItem(texts.first(), texts.mid(1));
            query.Next();
        }
    });
}

}  // namespace

void TfrmJobHistory::FillRunning() {
    TqzDBForm* owner = OwnerForm();
    const int ver = owner ? owner->DBVerEx : 0;
    const QList<TColumn> columns = RunningColumns(ver);
    SetColumns(lstRunning, columns);
    QPointer<TfrmJobHistory> self(this);
    ReadRows(owner, lstRunning, columns, {BuildJobSQL(sqlSelListJobRunning, {}, ver), {}},
             [this](const std::function<void()>& read) { GuardPrivilege(read); });
    if (self) {
        lstRunning->Sort();
        UpdateActions();
    }
}

void TfrmJobHistory::FillLog() {
    TqzDBForm* owner = OwnerForm();
    const int ver = owner ? owner->DBVerEx : 0;
    const QList<TColumn> columns = LogColumns(ver);
    SetColumns(lstLog, columns);
    const TJobLogQuery q = BuildJobLogQuery(LogFilter(), ver);
    ReadRows(owner, lstLog, columns, q, [this](const std::function<void()>& read) { GuardPrivilege(read); });
}

void TfrmJobHistory::actlstChangeAttributeExecute() {
    if (pagObject->currentWidget() != tabRunning || lstRunning->selectedItems().isEmpty())
        return;
    QPointer<TfrmJobHistory> self(this);
    TStopNotice stop;
    auto restore = qScopeGuard([] { app::DefaultStatus(); });
    lstRunning->Sort();
    const int jobColumn = ColumnOf(lstRunning, QLatin1StringView("JOB_NAME"));
    const int stepColumn = ColumnOf(lstRunning, QLatin1StringView("STEP_NAME"));
    QList<TRunningStep> rows;
    for (int i = 0; i < lstRunning->ItemCount(); ++i)
        if (QTreeWidgetItem* item = lstRunning->Items(i); item->isSelected())
            rows << TRunningStep{item->text(0), item->text(jobColumn), item->text(stepColumn), QString()};
    try {
        // One dialog per running job, with the steps chosen for it.
        for (const TRunningStep& job : DistinctRunningJobs(rows)) {
            if (stop.EscapePressed())
                break;
            QString steps;
            for (const TRunningStep& r : rows)
                if (r.owner == job.owner && r.job == job.job)
                    steps += r.step + QStringLiteral("\r\n");
            QPointer<TfrmJobAttributeMsg> dialog = new TfrmJobAttributeMsg(this);
            auto free = qScopeGuard([&dialog] { delete dialog.data(); });
            dialog->L_sOwnerName = job.owner;
            dialog->L_sJobName = job.job;
            dialog->L_sSQLType = sqlAlterRunChainStep;
            dialog->ShowData(steps);
            const int answer = platform::execModal(dialog);
            TStopNotice::ForgetDialogKeys();
            if (!self || !dialog || answer == mb::IDCANCEL)
                break;
            if (answer != mb::IDYES)
                continue;
            TqzDBForm* owner = OwnerForm();
            if (!owner || !app::ConfirmCommit(owner->dbsMain(), tr("属性変更")))
                break;
            platform::WaitCursor wait;
            RunCommittingBlock(owner, BuildStepAttributeBlock(job.owner, job.job, dialog->pnlSelect->Chosen(),
                                                              dialog->ChosenChange(), owner->DBVerEx));
            if (!self)
                return;
            ShowMessageBox(tr("ジョブ「%1」の属性変更を実行しました。").arg(job.job),
                           mb::OK | mb::ICONINFORMATION);
            TStopNotice::ForgetDialogKeys();
        }
    } catch (...) {
        RereadUnlessLost(self ? OwnerForm() : nullptr, [self] {
            if (self)
                self->Reload();
        });
        throw;
    }
    if (self)
        Reload();
}

void TfrmJobHistory::prcJobStop(QAction* action) {
    if (pagObject->currentWidget() != tabRunning || lstRunning->selectedItems().isEmpty())
        return;
    const QString question =
        action == actStopChain ? tr("チェーンを停止しますか？") : tr("ステップを停止しますか？");
    bool force = false;
    if (ShowMessageDlgCheck(question, mb::YESNO | mb::ICONQUESTION | mb::DEFBUTTON2,
                            {{tr("FORCE オプション"), &force}}) != mb::IDYES ||
        !OwnerForm() ||
        !app::ConfirmCommit(OwnerForm()->dbsMain(),
                            action == actStopChain ? tr("チェーンの停止") : tr("ステップの停止")))
        return;
    QPointer<TfrmJobHistory> self(this);
    TStopNotice stop;
    auto restore = qScopeGuard([] { app::DefaultStatus(); });
    platform::WaitCursor wait;
    const int jobColumn = ColumnOf(lstRunning, QLatin1StringView("JOB_NAME"));
    const int stepColumn = ColumnOf(lstRunning, QLatin1StringView("STEP_NAME"));
    const int subColumn = ColumnOf(lstRunning, QLatin1StringView("STEP_JOB_SUBNAME"));
    QList<TRunningStep> rows;
    for (int i = 0; i < lstRunning->ItemCount(); ++i) {
        QTreeWidgetItem* item = lstRunning->Items(i);
        if (!item->isSelected())
            continue;
        // Esc abandons the stop: a statement naming only some of the rows is
        // not what the user asked for.
        if (stop.EscapePressed())
            return;
        rows << TRunningStep{item->text(0), item->text(jobColumn), item->text(stepColumn),
                             item->text(subColumn)};
    }
    TqzDBForm* owner = OwnerForm();
    if (!owner)
        return;
    if (action == actStopChain) {
        // Each running job is named once: its other rows leave the selection.
        QSet<QString> seen;
        for (int i = 0; i < lstRunning->ItemCount(); ++i) {
            QTreeWidgetItem* item = lstRunning->Items(i);
            if (!item->isSelected())
                continue;
            const QString key = QualifyName(item->text(0), item->text(jobColumn), 1);
            if (seen.contains(key))
                item->setSelected(false);
            seen.insert(key);
        }
    }
    const QString sql = action == actStopChain ? BuildStopChainBlock(rows, force, owner->DBVerEx)
                                               : BuildStopStepBlock(rows, force, owner->DBVerEx);
    RunCommittingBlock(owner, sql, [self] {
        if (self)
            self->Reload();
    });
    if (self)
        Reload();
}

}  // namespace qzo::scheduler
