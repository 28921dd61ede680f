#include "scheduler/job_list.h"

#include "app/catalog.h"
#include "app/commit_question.h"
#include "app/message_boxes.h"
#include "app/options.h"
#include "app/server_release.h"
#include "app/status_text.h"
#include "app/text_services.h"
#include "controls/input_controls.h"
#include "controls/list_view.h"
#include "db/errors.h"
#include "db/query.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"
#include "scheduler/chain_run_dialog.h"
#include "scheduler/committing_call.h"
#include "scheduler/job_columns.h"
#include "scheduler/job_history.h"
#include "scheduler/job_history_sql.h"
#include "scheduler/job_sql.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace qzo::app;

namespace qzo::scheduler {

namespace mb = platform::mb;
using controls::TqzListItem;
using controls::TqzListView;

namespace {

enum class TValue { Plain, Integer, Dotted, Qualified };

struct TCol {
    const char* caption;  // QT_TRANSLATE_NOOP in TfrmJobList's context
    int width;
    const char* field;
    TValue kind = TValue::Plain;
    const char* second = nullptr;  // Dotted and Qualified: the name after the owner
    int since = 0;                 // shown only on servers from this release (DBVerEx) on
};

struct TTabDef {
    const char* word;
    const char* caption;  // as the columns' captions
    int image;
    int listKind;
    int dropKind;
    bool from112;
    QList<TCol> columns;
};

// clang-format off
const std::array<TTabDef, kJobTabCount>& Tabs() {
    static const std::array<TTabDef, kJobTabCount> tabs = {{
        {"Job", QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobList", "ジョブ"), 97, sqlSelListJob, sqlDropJob, false,
         {{QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobList", "名前"), 100, "JOB_NAME"}, {QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobList", "タイプ"), 70, "JOB_TYPE"}, {QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobList", "アクション"), 90, "JOB_ACTION"},
          {QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobList", "引数の数"), 70, "NUMBER_OF_ARGUMENTS", TValue::Integer},
          {QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobList", "プログラム名"), 100, "PROGRAM_OWNER", TValue::Dotted, "PROGRAM_NAME"},
          {QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobList", "スケジュール名"), 110, "SCHEDULE_OWNER", TValue::Dotted, "SCHEDULE_NAME"},
          {QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobList", "クラス名"), 100, "JOB_CLASS"}, {QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobList", "開始日"), 70, "START_DATE"}, {QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobList", "繰り返し間隔"), 100, "REPEAT_INTERVAL"},
          {QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobList", "期限日"), 70, "END_DATE"}, {QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobList", "スタイル"), 70, "JOB_STYLE", TValue::Plain, nullptr, app::release::kOracle11_1Ex},
          {QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobList", "使用可能"), 70, "ENABLED"}, {QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobList", "自動削除"), 70, "AUTO_DROP"}, {QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobList", "状態"), 120, "STATE"},
          {QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobList", "コメント"), 150, "COMMENTS"}}},
        {"JobClass", QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobList", "ジョブクラス"), 161, sqlSelListJobCls, sqlDropJobCls, false,
         {{QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobList", "名前"), 100, "JOB_CLASS_NAME"}, {QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobList", "リソースコンシューマグループ"), 210, "RESOURCE_CONSUMER_GROUP"},
          {QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobList", "データベースサービス"), 160, "SERVICE"}, {QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobList", "ログ情報量"), 90, "LOGGING_LEVEL"},
          {QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobList", "ログ保持日数"), 100, "LOG_HISTORY", TValue::Integer}, {QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobList", "コメント"), 150, "COMMENTS"}}},
        {"Program", QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobList", "プログラム"), 162, sqlSelListProgram, sqlDropProgram, false,
         {{QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobList", "名前"), 100, "PROGRAM_NAME"}, {QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobList", "タイプ"), 70, "PROGRAM_TYPE"}, {QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobList", "アクション"), 90, "PROGRAM_ACTION"},
          {QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobList", "引数の数"), 70, "NUMBER_OF_ARGUMENTS", TValue::Integer}, {QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobList", "使用可能"), 70, "ENABLED"},
          {QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobList", "コメント"), 150, "COMMENTS"}}},
        {"Schedule", QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobList", "スケジュール"), 163, sqlSelListSchedule, sqlDropSchedule, false,
         {{QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobList", "名前"), 100, "SCHEDULE_NAME"}, {QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobList", "開始日"), 70, "START_DATE"}, {QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobList", "繰り返し間隔"), 100, "REPEAT_INTERVAL"},
          {QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobList", "停止日時"), 70, "END_DATE"}, {QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobList", "コメント"), 150, "COMMENTS"}}},
        {"Credentials", QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobList", "資格証明"), 165, sqlSelListCredentials, sqlDropCredentials, true,
         {{QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobList", "名前"), 100, "CREDENTIAL_NAME"}, {QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobList", "ユーザー名"), 90, "USERNAME"},
          {QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobList", "データベース・ロール"), 160, "DATABASE_ROLE"}, {QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobList", "Windowsドメイン"), 120, "WINDOWS_DOMAIN"},
          {QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobList", "使用可能"), 70, "ENABLED", TValue::Plain, nullptr, app::release::kOracle12_1_0_2Ex}, {QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobList", "コメント"), 150, "COMMENTS"}}},
        {"FileWatcher", QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobList", "ファイル・ウォッチャ"), 166, sqlSelListFileWatcher, sqlDropFileWatcher, true,
         {{QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobList", "名前"), 100, "FILE_WATCHER_NAME"}, {QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobList", "ディレクトリ・パス"), 140, "DIRECTORY_PATH"},
          {QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobList", "ファイル名"), 90, "FILE_NAME"}, {QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobList", "資格証明"), 70, "CREDENTIAL_OWNER", TValue::Qualified, "CREDENTIAL_NAME"},
          {QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobList", "宛先"), 70, "DESTINATION_OWNER", TValue::Qualified, "DESTINATION"},
          {QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobList", "ファイル最小サイズ"), 140, "MIN_FILE_SIZE", TValue::Integer},
          {QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobList", "ファイル安定期間"), 130, "STEADY_STATE_DURATION"}, {QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobList", "使用可能"), 70, "ENABLED"},
          {QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobList", "コメント"), 150, "COMMENTS"}}},
        {"DBConnect", QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobList", "データベース接続先"), 167, sqlSelListDBConnect, sqlDropDBConnect, true,
         {{QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobList", "名前"), 100, "DESTINATION_NAME"}, {QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobList", "接続情報"), 70, "CONNECT_INFO"}, {QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobList", "エージェント"), 100, "AGENT"},
          {QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobList", "使用可能"), 70, "ENABLED"}, {QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobList", "コメント"), 150, "COMMENTS"}}},
        {"Group", QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobList", "グループ"), 168, sqlSelListGroup, sqlDropGroup, true,
         {{QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobList", "名前"), 100, "GROUP_NAME"}, {QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobList", "タイプ"), 70, "GROUP_TYPE"}, {QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobList", "メンバー"), 100, "MEMBER_NAME"},
          {QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobList", "使用可能"), 70, "ENABLED"}, {QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobList", "コメント"), 150, "COMMENTS"}}},
        {"Chain", QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobList", "チェーン"), 169, sqlSelListChain, sqlDropChain, false,
         {{QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobList", "名前"), 100, "CHAIN_NAME"}, {QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobList", "ルール数"), 90, "NUMBER_OF_RULES", TValue::Integer},
          {QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobList", "ステップ数"), 90, "NUMBER_OF_STEPS", TValue::Integer}, {QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobList", "再評価間隔"), 90, "EVALUATION_INTERVAL"},
          {QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobList", "ルール・セットの使用"), 160, "USER_RULE_SET"},
          {QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobList", "ルール・セット"), 110, "RULE_SET_OWNER", TValue::Qualified, "RULE_SET_NAME"},
          {QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobList", "使用可能"), 70, "ENABLED"}, {QT_TRANSLATE_NOOP("qzo::scheduler::TfrmJobList", "コメント"), 150, "COMMENTS"}}},
    }};
    return tabs;
}
// clang-format on

QList<TCol> ColumnsAt(TJobTab tab, int ver) {
    QList<TCol> shown;
    for (const TCol& c : Tabs()[size_t(tab)].columns)
        if (ver >= c.since || c.since == 0)
            shown << c;
    return shown;
}

void SetColumns(TqzListView* list, const QList<TCol>& columns) {
    list->setColumnCount(0);
    QStringList captions;
    for (const TCol& c : columns)
        captions << TfrmJobList::tr(c.caption);
    list->setHeaderLabels(captions);
    for (int i = 0; i < columns.size(); ++i) {
        list->setColumnWidth(i, columns[i].width);
        // The list compares right-aligned columns as numbers: a count sorts
        // by its value, 9 before 10.
        if (columns[i].kind == TValue::Integer)
            list->setColumnAlignment(i, Qt::AlignRight);
    }
}

// A column's fields, found by name once for the whole list.
struct TColFields {
    TValue kind;
    db::Field* first;
    db::Field* second;  // Dotted and Qualified
};

TColFields FieldsOf(db::Query& q, const TCol& c) {
    const bool two = c.kind == TValue::Dotted || c.kind == TValue::Qualified;
    return {c.kind, &q.FieldByName(QString::fromLatin1(c.field)),
            two ? &q.FieldByName(QString::fromLatin1(c.second)) : nullptr};
}

QString ValueOf(const TColFields& c) {
    const QString first = c.first->AsString();
    switch (c.kind) {
    case TValue::Plain: return first;
    case TValue::Integer: return QString::number(first.trimmed().toLongLong());
    case TValue::Dotted: {
        const QString name = c.second->AsString();
        return name.isEmpty() ? QString() : first + u'.' + name;
    }
    case TValue::Qualified: return QualifyName(first, c.second->AsString(), 0);
    }
    return first;
}

bool Confirm(const QString& text, QList<MessageCheck> checks = {}) {
    const unsigned flags = mb::YESNO | mb::ICONQUESTION | mb::DEFBUTTON2;
    const int answer =
        checks.isEmpty() ? ShowMessageBox(text, flags) : ShowMessageDlgCheck(text, flags, checks);
    return answer == mb::IDYES;
}

}  // namespace

TfrmJobList* TfrmJobList::Open(TqzDBForm* connection) {
    return admin::TfrmAdminBase::Open<TfrmJobList>(connection);
}

TfrmJobList::TfrmJobList(TqzDBForm* connection) : TfrmAdminBase(QStringLiteral("TfrmJobList"), connection) {
    setWindowTitle(tr("ジョブ情報"));
    resize(800, 450);

    auto action = [this](const char* name, const QString& caption, int image, const QString& hint,
                         void (TfrmJobList::*run)()) {
        auto* a = new QAction(caption, this);
        a->setObjectName(QString::fromLatin1(name));
        if (image >= 0)
            a->setIcon(Picture(image));
        if (!hint.isEmpty())
            a->setToolTip(hint);
        connect(a, &QAction::triggered, this, [this, run] { (this->*run)(); });
        return a;
    };
    actNew = action("actNew", tr("新規(&N)"), 97, tr("新しいオブジェクトを作成します。"),
                    &TfrmJobList::actNewExecute);
    actOpen = action("actOpen", tr("開く(&O)"), 17, tr("選択中のオブジェクトを開きます。"),
                     &TfrmJobList::actOpenExecute);
    actDelete = action("actDelete", tr("削除(&D)"), 41, tr("選択中のオブジェクトを削除します。"),
                       &TfrmJobList::actDeleteExecute);
    actRun = action("actRun", tr("実行(&R)"), 28, tr("選択中のオブジェクトを実行します。"),
                    &TfrmJobList::actRunExecute);
    actStop = action("actStop", tr("停止(&S)"), 175, tr("選択中のオブジェクトを停止します。"),
                     &TfrmJobList::actStopExecute);
    actShowHist = action("actShowHist", tr("履歴(&H)"), 172, {}, &TfrmJobList::actShowHistExecute);
    actEnable = action("actEnable", tr("使用可能にする"), -1, {}, &TfrmJobList::actEnableExecute);
    actDisable = action("actDisable", tr("使用不可にする"), -1, {}, &TfrmJobList::actDisableExecute);
    actRefresh->setToolTip(tr("リストの内容を最新の状態に変更します。"));

    auto button = [this](QAction* a, const char* name) {
        tolCmd->addAction(a);
        if (QWidget* w = tolCmd->widgetForAction(a))
            w->setObjectName(QString::fromLatin1(name));
    };
    button(actNew, "btnNew");
    button(actOpen, "btnOpen");
    tolCmd->addWidget(btnOutput);
    button(actDelete, "btnDel");
    button(actRefresh, "btnRefresh");
    button(actShowHist, "btnHist");
    button(actExit, "btnExit");
    tolCmd->addSeparator();

    mnuObject->setTitle(tr("ジョブ情報(&O)"));
    mnuObject->addAction(actNew);
    mnuObject->addAction(actOpen);
    mnuObject->addMenu(popOutput)->setText(actOutput->text());
    mnuObject->addAction(actDelete);
    mnuObject->addAction(actRun);
    mnuObject->addAction(actStop);
    mnuObject->addSeparator();
    mnuObject->addAction(actEnable);
    mnuObject->addAction(actDisable);

    pagJobList = new QTabWidget(this);
    pagJobList->setObjectName(QStringLiteral("pagJobList"));
    for (int i = 0; i < kJobTabCount; ++i) {
        const TTabDef& tab = Tabs()[size_t(i)];
        const QString word = QString::fromLatin1(tab.word);
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("tab") + word);
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        auto* list = new TqzListView(page);
        list->setObjectName(QStringLiteral("lst") + word);
        AttachList(list);
        connect(list, &QTreeWidget::itemSelectionChanged, this, [this] { UpdateActions(); });
        connect(list, &QTreeWidget::itemDoubleClicked, this, [this] { actOpenExecute(); });
        layout->addWidget(list, 1);
        SetColumns(list, ColumnsAt(TJobTab(i), 0));
        pagJobList->addTab(page, Picture(tab.image), tr(tab.caption));
        tabs[size_t(i)] = page;
        lists[size_t(i)] = list;
    }
    Body()->addWidget(pagJobList);
    connect(pagJobList, &QTabWidget::currentChanged, this, [this] { Reload(); });
    UpdateActions();
}

TJobTab TfrmJobList::ActiveTab() const {
    return TJobTab(std::max(0, pagJobList->currentIndex()));
}

TqzListView* TfrmJobList::ActiveList() const {
    return lists[size_t(ActiveTab())];
}

QString TfrmJobList::OutputPrefix() const {
    return Member().excelPrefixes.value(int(ActiveTab()));
}

int TfrmJobList::Version() const {
    return OwnerForm() ? OwnerForm()->DBVerEx : 0;
}

QString TfrmJobList::UserName() const {
    // The logon name as typed; the dictionary and the scheduler keep it upper case.
    return OwnerForm() ? OwnerForm()->UserName().toUpper() : QString();
}

void TfrmJobList::PrepareConnection() {
    const bool v112 = Version() >= app::release::kOracle11_2Ex;
    const QSignalBlocker block(pagJobList);
    if (!v112 && Tabs()[size_t(ActiveTab())].from112)
        pagJobList->setCurrentIndex(int(TJobTab::Job));
    for (int i = 0; i < kJobTabCount; ++i)
        if (Tabs()[size_t(i)].from112)
            pagJobList->setTabVisible(i, v112);
}

void TfrmJobList::UpdateActions() {
    const TJobTab tab = ActiveTab();
    const bool selected = !ActiveList()->selectedItems().isEmpty();
    actNew->setIcon(Picture(Tabs()[size_t(tab)].image));
    actOpen->setEnabled(selected);
    actDelete->setEnabled(selected);
    actRun->setEnabled(selected && (tab == TJobTab::Job || tab == TJobTab::Chain));
    actStop->setEnabled(selected && tab == TJobTab::Job);
    const bool switchable = tab != TJobTab::JobClass && tab != TJobTab::Schedule &&
                            (tab != TJobTab::Credentials || Version() >= app::release::kOracle12_1_0_2Ex);
    actEnable->setEnabled(selected && switchable);
    actDisable->setEnabled(selected && switchable);
    actOutput->setEnabled(selected);
    UpdateOutputActions();
}

void TfrmJobList::Reload() {
    platform::WaitCursor wait;
    QPointer<TfrmJobList> self(this);
    UpdateCaption();
    const TJobTab tab = ActiveTab();
    const TTabDef& def = Tabs()[size_t(tab)];
    TqzListView* list = ActiveList();
    // The find box goes with the active tab.
    if (auto* layout = qobject_cast<QVBoxLayout*>(tabs[size_t(tab)]->layout());
        pnlFind->parentWidget() != tabs[size_t(tab)])
        layout->insertWidget(0, pnlFind);
    pnlFind->setVisible(true);
    const int ver = Version();
    const QList<TCol> columns = ColumnsAt(tab, ver);
    list->setUpdatesEnabled(false);
    list->clear();
    if (tab == TJobTab::Job || tab == TJobTab::Credentials)
        SetColumns(list, columns);
    const QString find = txtFind->text();
    const QIcon picture = Picture(def.image);
    db::Query query(OwnerForm() ? OwnerForm()->dbsMain() : nullptr);
    // The rows are built apart and go into the list in one call, also when the
    // fetch stops half-way (Esc, a lost session): what was read is shown.
    QList<QTreeWidgetItem*> items;
    auto finish = qScopeGuard([&] {
        query.Close();
        if (!self) {
            qDeleteAll(items);
            return;
        }
        list->addTopLevelItems(items);
        list->setUpdatesEnabled(true);
        list->Sort();
        UpdateActions();
    });
    GuardPrivilege([&] {
        query.SetSQL(BuildJobSQL(def.listKind, {}, ver));
        if (tab != TJobTab::JobClass)
            query.ParamByName(QStringLiteral("OWNER")).SetValue(UserName());
        else if (ver >= app::release::kOracle12_1_0_2Ex)
            query.ParamByName(QStringLiteral("OWNER")).SetValue(QStringLiteral("SYS"));
        query.Open();
        if (query.Eof())
            return;
        query.RequireFields(ocName + 1);
        db::Field& nameField = query.Fields(ocName);
        std::vector<TColFields> fields;
        fields.reserve(size_t(columns.size()));
        for (const TCol& c : columns)
            fields.push_back(FieldsOf(query, c));
        QStringList cells;
        while (!query.Eof()) {
            const QString name = nameField.AsString();
            if (JobNameMatches(name, find)) {
                // The caption stands where the first column's value would.
                cells.clear();
                cells << name;
                for (size_t k = 1; k < fields.size(); ++k)
                    cells << ValueOf(fields[k]);
                auto* item = new TqzListItem(cells);
                item->setIcon(0, picture);
                items.append(item);
            }
            query.Next();
        }
    });
}

bool TfrmJobList::SelectedNames(QStringList& names, TStopNotice& stop) const {
    TqzListView* list = ActiveList();
    for (int i = 0; i < list->ItemCount(); ++i) {
        if (!list->Items(i)->isSelected())
            continue;
        // Esc abandons the action: a statement naming only some of the
        // selected objects is not what the user asked for.
        if (stop.EscapePressed())
            return false;
        names << list->Items(i)->text(0);
    }
    return !names.isEmpty();
}

void TfrmJobList::RunOnSelected(int sqlType, const std::function<void(TJobStructure&)>& options) {
    if (!app::ConfirmCommit(OwnerForm()->dbsMain(), SchedulerActionName(sqlType)))
        return;
    TStopNotice stop;
    const app::TStatusScope status;
    platform::WaitCursor wait;
    QStringList names;
    if (!SelectedNames(names, stop))
        return;
    TJobStructure s = JobTabObjects(ActiveTab(), UserName(), names);
    options(s);
    QPointer<TfrmJobList> self(this);
    RunCommittingBlock(OwnerForm(), JobBlock(sqlType, s, Version()), [self] {
        if (self)
            self->Reload();
    });
    if (self)
        Reload();
}

app::TOpenRequest TfrmJobList::EditorRequest() const {
    // The tab's image is the object-type code of its editor.
    const TJobTab tab = ActiveTab();
    app::TOpenRequest request;
    request.objectType = Tabs()[size_t(tab)].image;
    request.schema = JobTabSchema(tab, UserName());
    request.openMode = G_Option.OpenMode;
    return request;
}

void TfrmJobList::actNewExecute() {
    if (!OwnerForm())
        return;
    app::TOpenRequest request = EditorRequest();
    request.newObject = true;
    app::catalog().OpenObject(OwnerForm(), request);
}

void TfrmJobList::actOpenExecute() {
    TqzDBForm* owner = OwnerForm();
    TqzListView* list = ActiveList();
    if (!owner || list->selectedItems().isEmpty())
        return;
    app::TOpenRequest request = EditorRequest();
    // An editor already open comes to the front and ends the walk with the
    // silent abort; that row stays selected.
    SelectionLoop(list, false, [&](QTreeWidgetItem* item) {
        request.objectName = item->text(0);
        app::catalog().OpenObject(owner, request);
    });
}

void TfrmJobList::actDeleteExecute() {
    if (!OwnerForm() || ActiveList()->selectedItems().isEmpty())
        return;
    const TJobTab tab = ActiveTab();
    bool force = false, defer = false;
    QList<MessageCheck> checks;
    if (tab != TJobTab::DBConnect)
        checks << MessageCheck{tr("FORCE オプション"), &force};
    if (tab == TJobTab::Job)
        checks << MessageCheck{tr("DEFER オプション"), &defer};
    if (!Confirm(tr("オブジェクトを削除しますか？"), checks) ||
        !app::ConfirmCommit(OwnerForm()->dbsMain(), tr("オブジェクトの削除")))
        return;
    TStopNotice stop;
    const app::TStatusScope status;
    platform::WaitCursor wait;
    QStringList names;
    if (!SelectedNames(names, stop))
        return;
    TJobStructure s = JobTabObjects(tab, UserName(), names);
    s.DropOption.bForce = force;
    s.DropOption.bDefer = defer;
    QPointer<TfrmJobList> self(this);
    RunCommittingBlock(OwnerForm(), JobBlock(Tabs()[size_t(tab)].dropKind, s, Version()), [self] {
        if (self)
            self->Reload();
    });
    if (!self)
        return;
    ShowMessageBox(tr("オブジェクトが削除されました。"), mb::OK | mb::ICONINFORMATION);
    if (self)
        Reload();
}

void TfrmJobList::actRunExecute() {
    const TJobTab tab = ActiveTab();
    if (!OwnerForm() || ActiveList()->selectedItems().isEmpty())
        return;
    if (tab == TJobTab::Chain) {
        RunChains();
        return;
    }
    if (tab != TJobTab::Job)
        return;
    AskAndRun(tr("ジョブを実行しますか？"), tr("USE CURRENT SESSION オプション"), sqlRunJob,
              [](TJobStructure& s, bool on) { s.RunOption.bUseCurrent = on; });
}

void TfrmJobList::RunChains() {
    QPointer<TfrmJobList> self(this);
    TStopNotice stop;
    const app::TStatusScope status;
    QStringList chains;
    for (int i = 0; i < ActiveList()->ItemCount(); ++i)
        if (ActiveList()->Items(i)->isSelected())
            chains << ActiveList()->Items(i)->text(0);
    try {
        for (const QString& chain : chains) {
            if (stop.EscapePressed())
                break;
            QPointer<TfrmJobRunMsg> dialog = new TfrmJobRunMsg(this);
            auto free = qScopeGuard([&dialog] { delete dialog.data(); });
            dialog->L_sOwnerName = UserName();
            dialog->L_sChainName = chain;
            dialog->ShowData();
            const int answer = platform::execModal(dialog);
            TStopNotice::ForgetDialogKeys();
            if (!self || !dialog || answer == mb::IDCANCEL)
                break;
            if (answer != mb::IDYES)
                continue;
            if (!app::ConfirmCommit(OwnerForm()->dbsMain(), tr("ジョブチェーンの実行")))
                break;
            RunCommittingBlock(OwnerForm(), BuildRunChainBlock(dialog->ChosenRun(), Version()));
            if (!self)
                return;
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

void TfrmJobList::actStopExecute() {
    if (!OwnerForm() || ActiveTab() != TJobTab::Job || ActiveList()->selectedItems().isEmpty())
        return;
    AskAndRun(tr("ジョブを停止しますか？"), tr("FORCE オプション"), sqlStopJob,
              [](TJobStructure& s, bool on) { s.StopOption.bForce = on; });
}

void TfrmJobList::actEnableExecute() {
    if (!OwnerForm() || !actEnable->isEnabled())
        return;
    if (!Confirm(tr("オブジェクトを使用可能にしますか？")))
        return;
    RunOnSelected(ActiveTab() == TJobTab::Credentials ? sqlEnableCredential : sqlEnable,
                  [](TJobStructure&) {});
}

void TfrmJobList::actDisableExecute() {
    if (!OwnerForm() || !actDisable->isEnabled())
        return;
    AskAndRun(tr("オブジェクトを使用不可にしますか？"), tr("FORCE オプション"),
              ActiveTab() == TJobTab::Credentials ? sqlDisableCredential : sqlDisable,
              [](TJobStructure& s, bool on) { s.DisableOption.bForce = on; });
}

void TfrmJobList::AskAndRun(const QString& question, const QString& option, int sqlType,
                            void (*apply)(TJobStructure&, bool)) {
    bool on = false;
    if (!Confirm(question, {MessageCheck{option, &on}}))
        return;
    RunOnSelected(sqlType, [&](TJobStructure& s) { apply(s, on); });
}

void TfrmJobList::actShowHistExecute() {
    if (!OwnerForm())
        return;
    try {
        TfrmJobHistory::Open(OwnerForm());
    } catch (const platform::EAbort&) {
        // The open history window of this connection came to the front.
    }
}

}  // namespace qzo::scheduler
