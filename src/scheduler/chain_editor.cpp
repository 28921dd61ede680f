#include "scheduler/chain_editor.h"

#include "app/base_form.h"
#include "app/commit_question.h"
#include "app/message_boxes.h"
#include "app/object_types.h"
#include "app/server_release.h"
#include "app/status_text.h"
#include "app/text_services.h"
#include "connection/object_navigator.h"
#include "controls/input_controls.h"
#include "controls/list_view.h"
#include "db/connection.h"
#include "db/errors.h"
#include "db/query.h"
#include "editors/common/editor_kit.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"
#include "scheduler/chain_rule_editor.h"
#include "scheduler/chain_run_dialog.h"
#include "scheduler/chain_step_editor.h"
#include "scheduler/committing_call.h"
#include "scheduler/job_columns.h"
#include "scheduler/job_history_sql.h"
#include "scheduler/job_list_sql.h"
#include "scheduler/job_sql.h"
#include "scheduler/step_attribute_dialog.h"
#include "scheduler/two_list_chooser.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMenu>
#include <QPointer>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

using namespace qzo::app;

namespace qzo::scheduler {

namespace mb = qzo::platform::mb;
using qzo::controls::TqzCheckBox;
using qzo::controls::TqzListView;
using qzo::controls::TqzStrEdit;

}  // namespace qzo::scheduler

namespace qzo::scheduler {

namespace {

const TSchedulerKind& ChainKind() {
    static const TSchedulerKind kind{
        {QStringLiteral("CHAIN - "), otChain, QStringLiteral("JOBCHAIN"), QString(),
         QStringLiteral("JOB CHAIN(&O)")},
        sqlSelChain,
        sqlDropChain,
        QT_TRANSLATE_NOOP("qzo::scheduler::TfrmSchedulerEditor", "チェーンを削除しますか？"),
        QT_TRANSLATE_NOOP("qzo::scheduler::TfrmSchedulerEditor", "チェーンが削除されました。"),
        true};
    return kind;
}

constexpr int kImageChain = 169, kImageRule = 170, kImageStep = 171;

// The main status bar's default text comes back and the chain's page is read
// again however a dialog's action ends; a lost session has nothing to read
// again, its loss is told once.
auto ReloadAtEnd(TfrmJobChain* chain) {
    return qScopeGuard([self = QPointer<TfrmJobChain>(chain)] {
        app::DefaultStatus();
        RereadUnlessLost(self ? self->OwnerForm() : nullptr, [self] {
            if (self)
                self->Reload();
        });
    });
}

// Shows one of the step dialogs, made for this chain and readied by prepare;
// on Yes, read takes what it says before it goes. False for any other answer
// or when the chain's window went meanwhile.
template <class D>
bool AskChainDialog(TfrmJobChain* chain, const std::function<void(D*)>& prepare,
                    const std::function<void(D*)>& read) {
    QPointer<TfrmJobChain> self(chain);
    QPointer<D> dialog = new D(chain);
    auto free = qScopeGuard([&dialog] { delete dialog.data(); });
    dialog->L_sOwnerName = chain->SchemaText();
    dialog->L_sChainName = chain->NameText();
    prepare(dialog);
    const int answer = qzo::platform::execModal(dialog);
    if (!self || !dialog || answer != mb::IDYES)
        return false;
    read(dialog);
    return true;
}

// The open windows of an editor class, so that an editor brought up instead of
// made can be told apart.
template <class T> QList<T*> OpenEditors() {
    TqzMainServices* m = qzMain();
    return m && m->MdiArea() ? m->MdiArea()->findChildren<T*>() : QList<T*>{};
}

}  // namespace

QList<TChainListColumn> ChainListColumns(bool steps, int dbVerEx) {
    if (!steps)
        return {{QCoreApplication::translate("qzo::scheduler", "名前"), 150, rlcRuleName},
                {QCoreApplication::translate("qzo::scheduler", "条件"), 150, rlcCondition},
                {QCoreApplication::translate("qzo::scheduler", "アクション"), 150, rlcAction},
                {QCoreApplication::translate("qzo::scheduler", "コメント"), 150, rlcComments}};
    // Fields of the step list query: 1 STEP_NAME, 2/3 PROGRAM_OWNER/NAME,
    // 4/5 EVENT_SCHEDULE_OWNER/NAME, 6/7 CREDENTIAL_OWNER/NAME, 8 DESTINATION,
    // 9 SKIP, 10 PAUSE, 11 PAUSE_BEFORE, 12 RESTART_ON_RECOVERY, 13 RESTART_ON_FAILURE.
    const bool v112 = dbVerEx >= app::release::kOracle11_2Ex;
    QList<TChainListColumn> columns = {
        {QCoreApplication::translate("qzo::scheduler", "名前"), 150, slcStepName},
        {QCoreApplication::translate("qzo::scheduler", "プログラム名"), 150, slcProgramOwner, slcProgramName},
        {QCoreApplication::translate("qzo::scheduler", "イベント・スケジュール名"), 200,
         slcEventScheduleOwner, slcEventScheduleName}};
    if (v112)
        columns << TChainListColumn{QCoreApplication::translate("qzo::scheduler", "資格証明"), 100,
                                    slcCredentialOwner, slcCredentialName}
                << TChainListColumn{QCoreApplication::translate("qzo::scheduler", "宛先"), 100,
                                    slcDestination};
    columns << TChainListColumn{QCoreApplication::translate("qzo::scheduler", "スキップ"), 100, slcSkip}
            << TChainListColumn{QCoreApplication::translate("qzo::scheduler", "一時停止"), 120, slcPause};
    if (dbVerEx >= app::release::kOracle11_2_0_2Ex)
        columns << TChainListColumn{QCoreApplication::translate("qzo::scheduler", "一時停止:開始前"), 120,
                                    slcPauseBefore};
    columns << TChainListColumn{QCoreApplication::translate("qzo::scheduler", "リカバリ時に再起動"), 150,
                                slcRestartOnRecovery};
    if (v112)
        columns << TChainListColumn{QCoreApplication::translate("qzo::scheduler", "失敗時に再起動"), 150,
                                    slcRestartOnFailure};
    return columns;
}

QString ChainPartsDropBlock(bool steps, const QString& owner, const QString& chain, const QStringList& names,
                            bool force, int dbVerEx) {
    // Each call names the chain with its owner: a bare chain name would be
    // looked up in the schema of whoever is logged on.
    TJobStructure s;
    for (const QString& name : names) {
        if (steps) {
            TChainStepInf st;
            st.sSchema = owner;
            st.sObject = name;
            st.sChainObject = chain;
            s.ChainStepInf << st;
        } else {
            TChainRuleInf r;
            r.sSchema = owner;
            r.sObject = name;
            r.sChainObject = chain;
            s.ChainRuleInf << r;
        }
    }
    s.DropOption.bForce = force;
    return JobBlock(steps ? sqlDropChainStep : sqlDropChainRule, s, dbVerEx);
}

QString ChainStepAttributeBlock(const QString& owner, const QString& chain, const QStringList& steps,
                                const TChainStepAttribute& change, int dbVerEx) {
    TChainStepInf now;
    now.sChainSchema = owner;
    now.sChainObject = chain;
    // The package folds a bare step name to upper case; a name that needs
    // quotes keeps them, as the drop calls do.
    QStringList quoted;
    for (const QString& step : steps)
        quoted << QuoteName(step);
    now.sObject = quoted.join(QStringLiteral(", "));
    TChainStepInf before = now;
    // The value before is always another one, so that exactly the chosen
    // attribute is written.
    static bool TChainStepInf::*const flags[] = {
        &TChainStepInf::bSkip, &TChainStepInf::bPause, &TChainStepInf::bPauseBefore,
        &TChainStepInf::bRestartOnRecovery, &TChainStepInf::bRestartOnFailure};
    if (change.index >= 0 && change.index < 5) {
        now.*flags[change.index] = change.flag;
        before.*flags[change.index] = !change.flag;
    } else if (change.index == 5) {
        now.sCreSchema = change.owner;
        now.sCreObject = change.name;
        before.sCreSchema = before.sCreObject = QStringLiteral(" ");
    } else if (change.index == 6) {
        now.sDesSchema = change.owner;
        now.sDesObject = change.name;
        before.sDesSchema = before.sDesObject = QStringLiteral(" ");
    } else {
        return {};
    }
    TJobStructure s;
    s.ChainStepInf = {now};
    s.ChainStepInfOld = {before};
    const QString calls = BuildJobSQL(sqlAlterChainStep, s, dbVerEx);
    if (TrimBlank(calls).isEmpty())
        return {};
    return QStringLiteral("BEGIN ") + calls + QStringLiteral(" END;");
}

TfrmJobChain* TfrmJobChain::Open(TqzDBForm* owner, const QString& schema, const QString& objectName) {
    return OpenSchedulerEditor<TfrmJobChain>(owner, ChainKind(), schema, objectName);
}

TfrmJobChain::TfrmJobChain(const QString& schema, const QString& objectName)
    : TfrmSchedulerEditor(ChainKind(), schema, objectName) {
    setObjectName(QStringLiteral("frmJobChain"));
    resize(720, 420);
    qryList = std::make_unique<TqzFormQuery>(this);

    txtEvaluationInterval = new TqzStrEdit(tabDefine);
    txtEvaluationInterval->setObjectName(QStringLiteral("txtEvaluationInterval"));
    AddInput(tr("再評価間隔"), txtEvaluationInterval);
    txtComment = new TqzStrEdit(tabDefine);
    txtComment->setObjectName(QStringLiteral("txtComment"));
    AddInput(tr("コメント"), txtComment);
    chkEnabled = new TqzCheckBox(tr("使用可能"), tabDefine);
    chkEnabled->setObjectName(QStringLiteral("chkEnabled"));
    AddInput(QString(), chkEnabled);

    actRun = MakeAction("actRun", tr("実行(&R)"), tr("チェーンを実行します。"), 28);
    AddToolAction(actRun, "btnRun");
    actNew = MakeAction("actNew", tr("新規(&N)"), tr("新しいオブジェクトを作成します。"), kImageChain);
    actlstOpen = MakeAction("actlstOpen", tr("開く(&O)"), tr("選択中のオブジェクトを開きます。"), 17);
    actlstDelete = MakeAction("actlstDelete", tr("削除(&D)"), tr("選択中のオブジェクトを削除します。"), 41);
    actlstChangeAttribute = MakeAction("actlstChangeAttribute", tr("属性変更(&C)"),
                                       tr("選択中のステップの属性を変更します。"), -1);
    SetNewImage(kImageChain);
    mnuObject->clear();
    for (QAction* a : {actNew, actlstOpen, actlstDelete, actlstChangeAttribute})
        mnuObject->addAction(a);
    connect(actRun, &QAction::triggered, this, [this] { platform::Guard([this] { actRunExecute(); }); });
    connect(actNew, &QAction::triggered, this, [this] { platform::Guard([this] { actNewExecute(); }); });
    connect(actlstOpen, &QAction::triggered, this,
            [this] { platform::Guard([this] { actlstOpenExecute(); }); });
    connect(actlstDelete, &QAction::triggered, this,
            [this] { platform::Guard([this] { actlstDeleteExecute(); }); });
    connect(actlstChangeAttribute, &QAction::triggered, this,
            [this] { platform::Guard([this] { actlstChangeAttributeExecute(); }); });

    // The list pages stand between the definition and the (hidden) source page.
    const int source = pagObject->indexOf(tabSource);
    pagObject->removeTab(source);
    tabRule = AddListPage("Rule", tr("ルール"), lstRule, txtRuleFind, btnRuleFind, pnlRuleFind);
    tabStep = AddListPage("Step", tr("ステップ"), lstStep, txtStepFind, btnStepFind, pnlStepFind);
    AddPage(tabSource, tr("ソース"));
    pagObject->setTabVisible(pagObject->indexOf(tabSource), false);
}

QWidget* TfrmJobChain::AddListPage(const char* word, const QString& caption, TqzListView*& list,
                                   TqzStrEdit*& find, QToolButton*& findButton, QWidget*& panel) {
    const QString w = QString::fromLatin1(word);
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tab") + w);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // The find box takes what the page's width leaves beside its tool bar.
    panel = new QWidget(page);
    panel->setObjectName(QStringLiteral("pnl") + w + QStringLiteral("Find"));
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    find = new TqzStrEdit(panel);
    find->setObjectName(QStringLiteral("txt") + w + QStringLiteral("Find"));
    row->addWidget(find, 1);
    auto* bar = new QToolBar(panel);
    bar->setObjectName(QStringLiteral("tol") + w);
    const auto button = [this, bar, &w](const char* name, const QString& hint, int image, QAction* action) {
        QToolButton* b = qzo::editors::MakeButton(
            bar, (QStringLiteral("btn") + w + QString::fromLatin1(name)).toLatin1().constData(), hint, image);
        b->setProperty("ImageIndex", image);
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        bar->addWidget(b);
        if (action)
            connect(b, &QToolButton::clicked, action, &QAction::trigger);
        return b;
    };
    button("New", tr("新規"), 39, actNew);
    button("Delete", tr("削除"), 40, actlstDelete);
    button("Open", tr("開く"), 17, actlstOpen);
    findButton = button("Find", tr("検索"), 23, nullptr);
    connect(findButton, &QToolButton::clicked, this, [this] { platform::Guard([this] { btnFindClick(); }); });
    row->addWidget(bar);
    layout->addWidget(panel);

    list = new TqzListView(page);
    list->setObjectName(QStringLiteral("lst") + w);
    list->setMultiSelect(true);
    list->setRootIsDecorated(false);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(list, 1);
    TqzListView* l = list;
    connect(list, &QWidget::customContextMenuRequested, this,
            [this, l](const QPoint& at) { mnuObject->popup(l->viewport()->mapToGlobal(at)); });
    connect(list, &QTreeWidget::itemDoubleClicked, this,
            [this] { platform::Guard([this] { actlstOpenExecute(); }); });
    connect(list, &QTreeWidget::itemSelectionChanged, this, [this] { UpdateActions(); });
    list->installEventFilter(this);
    find->installEventFilter(this);
    AddPage(page, caption);
    return page;
}

bool TfrmJobChain::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        // The find boxes consume Enter: it finds, and goes no further.
        if (enter && (watched == txtRuleFind || watched == txtStepFind)) {
            platform::Guard([this] { btnFindClick(); });
            return true;
        }
        if (watched == lstRule || watched == lstStep) {
            if (enter) {
                platform::Guard([this] { actlstOpenExecute(); });
                return true;
            }
            if (key == Qt::Key_Delete) {
                platform::Guard([this] { actlstDeleteExecute(); });
                return true;
            }
        }
    }
    return TfrmSchedulerEditor::eventFilter(watched, e);
}

TqzListView* TfrmJobChain::ActiveList() const {
    QWidget* page = pagObject->currentWidget();
    return page == tabRule ? lstRule : page == tabStep ? lstStep : nullptr;
}

bool TfrmJobChain::StepPage() const {
    return pagObject->currentWidget() == tabStep;
}

void TfrmJobChain::SetNewImage(int image) {
    actNew->setIcon(MainImage(image));
    actNew->setProperty("ImageIndex", image);
}

void TfrmJobChain::ClearDefinition() {
    txtEvaluationInterval->clear();
    txtComment->clear();
    chkEnabled->setChecked(false);
}

void TfrmJobChain::LoadColumns(TqzFormQuery& query) {
    txtEvaluationInterval->setText(query.Fields(chcEvaluationInterval).AsString());
    txtComment->setText(query.Fields(chcComments).AsString());
    chkEnabled->setChecked(query.Fields(chcEnabled).AsString() == QLatin1String("TRUE"));
}

void TfrmJobChain::LoadPage() {
    LoadDefinition();
    if (ActiveList())
        FillList();
}

void TfrmJobChain::SetupListColumns() {
    TqzListView* list = ActiveList();
    if (!list)
        return;
    const QList<TChainListColumn> columns = ChainListColumns(StepPage(), DBVerEx());
    list->clear();
    list->setColumnCount(0);
    QStringList captions;
    for (const TChainListColumn& c : columns)
        captions << c.caption;
    list->setHeaderLabels(captions);
    for (int i = 0; i < columns.size(); ++i)
        list->setColumnWidth(i, columns.at(i).width);
}

void TfrmJobChain::FillList() {
    TqzListView* list = ActiveList();
    if (!list)
        return;
    const bool steps = StepPage();
    qzo::platform::WaitCursor wait;
    SetupListColumns();
    const QList<TChainListColumn> columns = ChainListColumns(steps, DBVerEx());
    const QString find = (steps ? txtStepFind : txtRuleFind)->text();
    const QIcon picture = MainImage(steps ? kImageStep : kImageRule);
    list->setUpdatesEnabled(false);
    list->clear();
    auto finish = qScopeGuard([&] {
        qryList->Close();
        list->setUpdatesEnabled(true);
        SetNewImage(steps ? kImageStep : kImageRule);
        list->Sort();
    });
    try {
        qryList->Close();
        qryList->SetSQL(BuildJobSQL(steps ? sqlSelListStep : sqlSelListRule, TJobStructure{}, DBVerEx()));
        qryList->ParamByName(QStringLiteral("OWNER")).SetAsString(SchemaText());
        qryList->ParamByName(QStringLiteral("CHAIN_NAME")).SetAsString(NameText());
        for (qryList->Open(); !qryList->Eof(); qryList->Next()) {
            const QString name = qryList->Fields(ocName).AsString();
            if (!JobNameMatches(name, find))
                continue;
            QStringList values;
            for (int i = 1; i < columns.size(); ++i) {
                const TChainListColumn& c = columns.at(i);
                const QString first = qryList->Fields(c.field).AsString();
                if (c.nameField < 0) {
                    values << first;
                    continue;
                }
                const QString second = qryList->Fields(c.nameField).AsString();
                values << (second.isEmpty() ? QString() : first + u'.' + second);
            }
            list->AddItem(name, values)->setIcon(0, picture);
        }
    } catch (const qzo::db::EOracleError& e) {
        // A lost session is no missing right: the connection window tells it, once.
        if (qzo::db::isLostConnection(e))
            throw;
        // The rows read so far stay listed; after Esc without a word on rights.
        if (qzo::app::TellIfCancelled(e))
            return;
        ShowMessageBox(tr("権限が不足している為、情報を表示する事が出来ません。"), mb::OK | mb::ICONWARNING);
    }
}

void TfrmJobChain::btnFindClick() {
    TqzStrEdit* find = StepPage()                              ? txtStepFind
                       : pagObject->currentWidget() == tabRule ? txtRuleFind
                                                               : nullptr;
    if (!find)
        return;
    if (find->text() != find->SaveValue())
        Reload();
    find->Save();
}

void TfrmJobChain::UpdateActions() {
    TfrmSchedulerEditor::UpdateActions();
    actRun->setEnabled(actRunUpdate());
    actlstOpen->setEnabled(actlstOpenUpdate());
    actlstDelete->setEnabled(actlstOpenUpdate());
    actlstChangeAttribute->setEnabled(actlstChangeAttributeUpdate());
}

bool TfrmJobChain::actDeleteUpdate() const {
    return !IsNew() && pagObject->currentWidget() == tabDefine;
}

bool TfrmJobChain::actRunUpdate() const {
    return !Modified() && !IsNew();
}

bool TfrmJobChain::actlstOpenUpdate() const {
    const TqzListView* list = ActiveList();
    return list && !list->selectedItems().isEmpty();
}

bool TfrmJobChain::actlstChangeAttributeUpdate() const {
    return StepPage() && !lstStep->selectedItems().isEmpty();
}

QStringList TfrmJobChain::SelectedCaptions(const TqzListView* list) const {
    QStringList names;
    for (int i = 0; i < list->ItemCount(); ++i)
        if (list->Items(i)->isSelected())
            names << list->Items(i)->text(0);
    return names;
}

TChainInf TfrmJobChain::ValuesOf(bool baseline) const {
    TChainInf c;
    c.sSchema = SchemaText();
    c.sObject = NameText();
    c.sEvaluationInterval = baseline ? txtEvaluationInterval->SaveValue() : txtEvaluationInterval->text();
    c.sComment = baseline ? txtComment->SaveValue() : txtComment->text();
    c.bEnabled = baseline ? chkEnabled->SaveValue() == Qt::Checked : chkEnabled->isChecked();
    return c;
}

int TfrmJobChain::MakeCreateSource(TJobStructure& s) const {
    s.ChainInf = {ValuesOf(false)};
    return sqlCreateChain;
}

int TfrmJobChain::MakeAlterSource(TJobStructure& s) const {
    s.ChainInf = {ValuesOf(false)};
    s.ChainInfOld = {ValuesOf(true)};
    return sqlAlterChain;
}

void TfrmJobChain::FillDropTarget(TJobStructure& s) const {
    TChainInf c;
    c.sSchema = SchemaText();
    c.sObject = NameText();
    s.ChainInf = {c};
}

void TfrmJobChain::actRunExecute() {
    if (!actRunUpdate())
        return;
    auto reload = ReloadAtEnd(this);
    TRunChainOption run;
    if (!AskChainDialog<TfrmJobRunMsg>(
            this, [](TfrmJobRunMsg* d) { d->ShowData(); },
            [&run](TfrmJobRunMsg* d) { run = d->ChosenRun(); }) ||
        !qzo::app::ConfirmCommit(OwnerForm()->dbsMain(), tr("ジョブチェーンの実行")))
        return;
    try {
        {
            qzo::platform::WaitCursor wait;
            RunCommittingBlock(OwnerForm(), BuildRunChainBlock(run, DBVerEx()));
        }
        // The translation file keeps no carriage return: the break is made here.
        ShowMessageBox(tr("ジョブチェーンを実行しました。\n実行状況はジョブ実行履歴画面でご確認ください。")
                           .replace(u'\n', QStringLiteral("\r\n")),
                       mb::OK | mb::ICONINFORMATION);
    } catch (const qzo::Error& e) {
        // Esc stopped the call: whether the run began is the history's to say.
        // A lost session has been told by the connection window, naming this error.
        if (qzo::app::TellIfCancelled(e) || e.ToldByOwner())
            return;
        ShowMessageBox(tr("ジョブチェーンの実行に失敗しました。") + QStringLiteral("\r\n") + e.message(),
                       mb::OK | mb::ICONINFORMATION);
    }
}

void TfrmJobChain::actlstOpenExecute() {
    if (!actlstOpenUpdate())
        return;
    TqzListView* list = ActiveList();
    const bool steps = StepPage();
    QPointer<TfrmJobChain> self(this);
    TStopNotice stop;
    const app::TStatusScope status;
    const QString schema = SchemaText();
    const QString chain = NameText();
    const int count = int(list->selectedItems().size());
    int number = 0;
    for (int index = list->ItemIndex(); index >= 0 && !stop.EscapePressed();) {
        QTreeWidgetItem* item = list->Items(index);
        app::SetStatus(qzo::connection::NavigatorLoopMessage(++number, count));
        // The editors belong to the connection window, not to this one. An
        // editor already open is brought up and ends the walk there, as does
        // one that could not be made (it has said why).
        const QString name = item->text(0);
        bool madeNew = false;
        if (steps) {
            const QList<TfrmJobStep*> before = OpenEditors<TfrmJobStep>();
            TfrmJobStep* editor = TfrmJobStep::Open(OwnerForm(), schema, chain, name);
            madeNew = editor && !before.contains(editor);
        } else {
            const QList<TfrmJobRule*> before = OpenEditors<TfrmJobRule>();
            TfrmJobRule* editor = TfrmJobRule::Open(OwnerForm(), schema, chain, name);
            madeNew = editor && !before.contains(editor);
        }
        if (!self || !madeNew)
            return;
        item->setSelected(false);
        int next = -1;
        for (int i = index + 1; i < list->ItemCount() && next < 0; ++i)
            if (list->Items(i)->isSelected())
                next = i;
        index = next;
    }
}

void TfrmJobChain::actNewExecute() {
    if (!actNew->isEnabled())
        return;
    if (StepPage())
        TfrmJobStep::Open(OwnerForm(), SchemaText(), NameText(), QString());
    else if (pagObject->currentWidget() == tabRule)
        TfrmJobRule::Open(OwnerForm(), SchemaText(), NameText(), QString());
}

void TfrmJobChain::actlstDeleteExecute() {
    if (!actlstOpenUpdate())
        return;
    TqzListView* list = ActiveList();
    const bool steps = StepPage();
    QPointer<TfrmJobChain> self(this);
    bool force = false;
    if (ShowMessageDlgCheck(
            QT_TRANSLATE_NOOP("qzo::scheduler::TfrmSchedulerEditor", "オブジェクトを削除しますか？"),
            mb::YESNO | mb::ICONQUESTION | mb::DEFBUTTON2,
            {MessageCheck{tr("FORCE オプション"), &force}}) != mb::IDYES ||
        !self ||
        !qzo::app::ConfirmCommit(
            OwnerForm()->dbsMain(),
            QCoreApplication::translate("qzo::scheduler::TfrmSchedulerEditor", "オブジェクトの削除")))
        return;
    TStopNotice stop;
    const app::TStatusScope status;
    {
        qzo::platform::WaitCursor wait;
        QStringList names;
        for (int i = 0; i < list->ItemCount(); ++i) {
            if (!list->Items(i)->isSelected())
                continue;
            names << list->Items(i)->text(0);
            // Esc abandons the drop: a block naming only some of the selected
            // objects is not what the user asked for.
            if (stop.EscapePressed())
                return;
        }
        if (names.isEmpty())
            return;
        RunCommittingBlock(OwnerForm(),
                           ChainPartsDropBlock(steps, SchemaText(), NameText(), names, force, DBVerEx()),
                           [self] {
                               if (self)
                                   self->Reload();
                           });
    }
    if (!self)
        return;
    ShowMessageBox(QT_TRANSLATE_NOOP("qzo::scheduler::TfrmSchedulerEditor", "オブジェクトが削除されました。"),
                   mb::OK | mb::ICONINFORMATION);
    if (self)
        Reload();
}

void TfrmJobChain::actlstChangeAttributeExecute() {
    if (!actlstChangeAttributeUpdate())
        return;
    QPointer<TfrmJobChain> self(this);
    auto reload = ReloadAtEnd(this);
    QString chosen;
    for (const QString& step : SelectedCaptions(lstStep))
        chosen += step + QStringLiteral("\r\n");
    QString block;
    const auto prepare = [&chosen](TfrmJobAttributeMsg* d) {
        d->L_sSQLType = sqlAlterChainStep;
        d->ShowData(chosen);
    };
    const auto read = [this, &block](TfrmJobAttributeMsg* d) {
        TChainStepAttribute change;
        change.index = d->AttributeIndex();
        change.flag = d->cmbAttrValue->Text() == QLatin1String("TRUE");
        change.owner = d->cmbAttrSchema->Text();
        change.name = d->cmbAttrObject->Text();
        block = ChainStepAttributeBlock(SchemaText(), NameText(), d->pnlSelect->Chosen(), change, DBVerEx());
    };
    if (!AskChainDialog<TfrmJobAttributeMsg>(this, prepare, read) || block.isEmpty() || !self ||
        !qzo::app::ConfirmCommit(OwnerForm()->dbsMain(), tr("属性変更")))
        return;
    {
        qzo::platform::WaitCursor wait;
        RunCommittingBlock(OwnerForm(), block);
    }
    if (self)
        ShowMessageBox(tr("属性変更を実行しました。"), mb::OK | mb::ICONINFORMATION);
}

}  // namespace qzo::scheduler
