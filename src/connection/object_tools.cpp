#include "connection/object_tools.h"

#include "app/base_form.h"
#include "app/catalog.h"
#include "app/commit_question.h"
#include "app/message_boxes.h"
#include "app/object_types.h"
#include "app/options.h"
#include "app/services.h"
#include "app/status_text.h"
#include "app/workspace.h"
#include "connection/object_actions.h"
#include "connection/object_actions_sql.h"
#include "connection/object_navigator.h"
#include "connection/object_tools_sql.h"
#include "connection/object_window.h"
#include "connection/script_output.h"
#include "controls/input_controls.h"
#include "controls/list_view.h"
#include "controls/tree_view.h"
#include "db/errors.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <memory>
#include <vector>

using namespace qzo::app;

namespace qzo::connection {

namespace mb = qzo::platform::mb;

}  // namespace qzo::connection

namespace qzo::connection {

namespace {

int entryCode(const QTreeWidgetItem* item) {
    return TObjectNavigator::EntryCode(item);
}

// Caption and hint ("short|long") of an action.
void describe(QAction* a, const QString& caption, const QString& hint = QString()) {
    if (!a)
        return;
    a->setText(caption);
    if (hint.isEmpty())
        return;
    const int bar = int(hint.indexOf(QLatin1Char('|')));
    a->setToolTip(bar < 0 ? hint : hint.left(bar));
    a->setStatusTip(bar < 0 ? hint : hint.mid(bar + 1));
}

// A service of another subsystem's window; that window is named when it is not
// built yet.
template <class S> const typename S::Fn& windowService(const char* windowName) {
    if (!qzo::app::catalog().Has<S>())
        throw qzo::app::ENotBuilt(QString::fromLatin1(windowName));
    return qzo::app::catalog().Get<S>();
}

}  // namespace

bool ToolActionBuilt(const QString& action) {
    using namespace qzo::app;
    const Catalog& c = catalog();
    // The hand-offs to windows provided as services.
    if (action == QLatin1String("actGrep"))
        return c.Has<SvcGrepDialog>();
    if (action == QLatin1String("actSynonym"))
        return c.Has<SvcNewSynonymFor>();
    if (action == QLatin1String("actLoad"))
        return c.Has<SvcShowLoader>();
    if (action == QLatin1String("actScript"))
        return c.Has<SvcScriptOptionDialog>();
    for (const char* name : {"actExport", "actExportdp", "actDBExport", "actDBExportdp"})
        if (action == QLatin1String(name))
            return c.Has<SvcShowExport>();
    // The tool windows, by their kinds.
    // clang-format off
    static const std::pair<const char*, const char*> kKinds[] = {
        {"actMatrix", "TfrmMatrix"},     {"actGrant", "TfrmGrant"},     {"actComment", "TfrmComment"},
        {"actAnalyze", "TfrmAnalyze"},   {"actUser", "TfrmUserList"},   {"actStorage", "TfrmStorage"},
        {"actSession", "TfrmSession"},   {"actLock", "TfrmLock"},       {"actJob", "TfrmJobList"},
        {"actDatabase", "TfrmDB"},
    };
    // clang-format on
    for (const auto& [name, kind] : kKinds)
        if (action == QLatin1String(name)) {
            const TWindowKind* k = c.FindWindowKind(QString::fromLatin1(kind));
            return k && k->Built();
        }
    return true;
}

TObjectTools::TObjectTools(TfrmObject* form) : QObject(form), m_form(form) {
    setObjectName(QStringLiteral("ObjectTools"));
    const auto act = [form](const char* name) { return form->Action(QString::fromLatin1(name)); };
    // clang-format off
    describe(act("actIndexMonitoring"), tr("インデックスの監視を開始"));
    describe(act("actIndexNoMonitoring"), tr("インデックスの監視を停止"));
    describe(act("actConstEnable"), tr("制約を有効にする"), tr("制約を有効にする|選択中の制約を有効状態にします。"));
    describe(act("actConstDisable"), tr("制約を無効にする"), tr("制約を無効にする|選択中の制約を無効状態にします。"));
    describe(act("actExport"), tr("エクスポート(&R)"), tr("エクスポート|選択中のオブジェクトをエクスポートします。"));
    describe(act("actExportdp"), tr("エクスポート DataPump(&F)"), tr("エクスポート-DataPump-|選択中のオブジェクトをエクスポートします。"));
    describe(act("actLoad"), tr("ロード(&L)"), tr("ロード|選択したテーブルオブジェクトを対象に SQL*Loader を実行します。"));
    describe(act("actLogon"), tr("接続(&C)"), tr("接続|選択したユーザーで新たにデータベースに接続します。"));
    describe(act("actUser"), tr("ユーザー情報(&U)"), tr("ユーザー情報|ユーザー情報を表示します。"));
    describe(act("actStorage"), tr("表領域情報(&T)"), tr("表領域情報|表領域情報を表示します。"));
    describe(act("actSession"), tr("セッション情報(&S)"), tr("セッション情報|セッション情報を表示します。"));
    describe(act("actLock"), tr("ロック情報(&L)"), tr("ロック情報|ロック情報を表示します。"));
    describe(act("actJob"), tr("ジョブ情報(&J)"), tr("ジョブ情報|ジョブ情報を表示します。"));
    describe(act("actDatabase"), tr("データベース情報(&D)"), tr("データベース情報|データベース情報を表示します。"));
    describe(act("actDBExport"), tr("エクスポート(&P)"), tr("エクスポート|選択中のデータベースまたはユーザーをエクスポートします。"));
    describe(act("actDBExportdp"), tr("エクスポート DataPump(&F)"), tr("エクスポート-DataPump-|選択中のデータベースまたはユーザーをエクスポートします。"));
    describe(act("actShowFragment"), tr("断片化割合表示"), tr("断片化の割合を表示します。(インデックス一覧)"));
    describe(act("actSynonym"), tr("シノニム作成(&Y)"));
    describe(act("actCross"), tr("相関 - クロスリファレンス(&F)"));
    describe(act("actMatrix"), tr("マトリックス表(&M)"));
    describe(act("actGrant"), tr("権限(&G)"));
    describe(act("actAnalyze"), tr("統計情報(&A)"));
    describe(act("actComment"), tr("コメントチェック(&O)"));
    describe(act("actAddWorkSpace"), tr("ワークスペースに追加(&W)"));
    describe(act("actGrep"), tr("全文検索"));
    // clang-format on

    const auto bind = [this, act](const char* name, std::function<void()> handler) {
        if (QAction* a = act(name))
            connect(a, &QAction::triggered, this, [handler] { platform::Guard(handler); });
    };
    bind("actIndexMonitoring", [this] { actIndexMonitoringExecute(true); });
    bind("actIndexNoMonitoring", [this] { actIndexMonitoringExecute(false); });
    bind("actConstEnable", [this] { actConstExecute(true); });
    bind("actConstDisable", [this] { actConstExecute(false); });
    bind("actExport", [this] { actExportExecute(0); });
    bind("actExportdp", [this] { actExportExecute(1); });
    bind("actLoad", [this] { actExportExecute(2); });
    bind("actLogon", [this] { actLogonExecute(); });
    bind("actUser", [this] { OpenToolWindow(QStringLiteral("TfrmUserList")); });
    bind("actStorage", [this] { OpenToolWindow(QStringLiteral("TfrmStorage")); });
    bind("actSession", [this] { OpenToolWindow(QStringLiteral("TfrmSession")); });
    bind("actLock", [this] { OpenToolWindow(QStringLiteral("TfrmLock")); });
    bind("actJob", [this] { OpenToolWindow(QStringLiteral("TfrmJobList")); });
    bind("actDatabase", [this] { OpenToolWindow(QStringLiteral("TfrmDB")); });
    bind("actDBExport", [this] { actDBExportExecute(false); });
    bind("actDBExportdp", [this] { actDBExportExecute(true); });
    bind("actSynonym", [this] { actSynonymExecute(); });
    bind("actCross", [this] { actCrossExecute(); });
    bind("actMatrix", [this] { actSelectionToolExecute(QStringLiteral("TfrmMatrix"), true); });
    bind("actGrant", [this] { actSelectionToolExecute(QStringLiteral("TfrmGrant"), true); });
    bind("actComment", [this] { actSelectionToolExecute(QStringLiteral("TfrmComment"), true); });
    bind("actAnalyze", [this] { actSelectionToolExecute(QStringLiteral("TfrmAnalyze"), false); });
    bind("actAddWorkSpace", [this] { actAddWorkSpaceExecute(); });
    bind("actGrep", [this] { actGrepExecute(); });
    MarkNotBuilt();
    // A window built since is offered from the next selection on.
    connect(form->lstObject, &QTreeWidget::itemSelectionChanged, this, [this] { MarkNotBuilt(); });

    // The selection model reports the current node also while the tree's own
    // signals are held back (the search and the navigator select quietly).
    connect(form->lstTree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { UpdateShowFragment(); });
    for (QToolButton* b : {form->btnTree1, form->btnTree2})
        connect(b, &QToolButton::toggled, this, [this] { UpdateShowFragment(); });
    UpdateShowFragment();
}

void TObjectTools::MarkNotBuilt() {
    // What opens a window not built yet stays greyed, and its tip says so.
    static const char* const kTips = "qzoBuiltTips";
    for (QAction* a : m_form->findChildren<QAction*>()) {
        const bool marked = a->property(kTips).isValid();
        const bool built = ToolActionBuilt(a->objectName());
        if (!built && !marked) {
            a->setProperty(kTips, QStringList{a->toolTip(), a->statusTip()});
            a->setEnabled(false);
            a->setToolTip(qzo::app::NotBuiltTip());
            a->setStatusTip(qzo::app::NotBuiltTip());
        } else if (built && marked) {
            const QStringList tips = a->property(kTips).toStringList();
            a->setProperty(kTips, QVariant());
            a->setToolTip(tips.value(0));
            a->setStatusTip(tips.value(1));
            a->setEnabled(true);
        }
    }
}

QTreeWidgetItem* TObjectTools::NextSelected(int index) const {
    const int row = NextSelectedRow(m_form->lstObject, index);
    return row < 0 ? nullptr : m_form->lstObject->topLevelItem(row);
}

int TObjectTools::SelectedCount() const {
    return int(m_form->lstObject->selectedItems().size());
}

// ---------------------------------------------------------------------------
// Tool actions on the selected entries

TObjectTools::TBatchRun TObjectTools::RunBatch(const QString& question, const QString& optionCaption,
                                               bool* option, int code,
                                               const std::function<void(QTreeWidgetItem*)>& process) {
    TBatchRun run;
    auto* list = m_form->lstObject;
    TSelectionCursor cursor(list);
    if (!cursor.item())
        return run;
    bool ignoreErrors = false;
    QList<MessageCheck> checks;
    if (SelectedCount() > 1)
        checks << MessageCheck{tr("エラーを無視する"), &ignoreErrors};
    if (option)
        checks << MessageCheck{optionCaption, option};
    if (ShowMessageDlgCheck(question, mb::YESNO | mb::ICONQUESTION, checks) != mb::IDYES ||
        !app::ConfirmCommit(m_form->dbsMain(), code == otIndex ? tr("インデックスの監視") : tr("制約の変更")))
        return run;

    qzo::platform::WaitCursor wait;
    const int total = SelectedCount();
    const QSignalBlocker block(list);
    const auto finally = qScopeGuard([this] { m_form->Navigator()->ListStatus(); });
    int& count = run.handled;
    run.total = total;
    for (; cursor.item(); cursor.next()) {
        if (TObjectNavigator::EscapePoll()()) {
            run.stopped = true;
            break;
        }
        QTreeWidgetItem* item = cursor.item();
        list->scrollToItem(item);
        app::SetStatus(NavigatorLoopMessage(++count, total));
        if (entryCode(item) == code) {
            try {
                process(item);
                run.anyDone = true;
            } catch (const std::exception& e) {
                // passed over only while other entries are still waiting, and
                // never when the error ends the run (Esc, a refusal or a No, a
                // lost session)
                if (!ignoreErrors || SelectedCount() <= 1 || EndsTheRun(e))
                    throw;
                // the entry leaves the selection like the others: only the
                // closing box can tell that it failed
                run.failed << FailedObjectLine(item->text(1), item->text(0),
                                               qzo::platform::exceptionText(std::current_exception()));
            }
        }
        item->setSelected(false);
    }
    run.ran = true;
    return run;
}

void TObjectTools::ShowBatchResult(const TBatchRun& run, const QString& done) {
    // Stopped with Esc, the run is no success: it tells how far it came, and
    // the entries still selected were not handled.
    const QString head = run.stopped ? tr("処理を中断しました。%1個中 %2個のオブジェクトを処理しました。")
                                           .arg(run.total)
                                           .arg(run.handled)
                                     : done;
    ShowMessageBox(BatchResultText(head, run.failed, run.anyDone || run.stopped),
                   mb::OK | (run.failed.isEmpty() ? mb::ICONINFORMATION : mb::ICONWARNING));
}

void TObjectTools::actIndexMonitoringExecute(bool start) {
    QTreeWidgetItem* first = NextSelected(-1);
    if (!first)
        return;
    const QString login = m_form->UserName();
    if (first->text(1) != login) {
        ShowMessageBox(tr("接続中のスキーマ以外が所有するインデックスに\r\nこの操作を行うことはできません。"),
                       mb::OK | mb::ICONWARNING);
        return;
    }
    const QString question =
        start ? tr("インデックスの監視を開始しますか？\r\n(ALTER INDEX ～ MONITORING USAGE)")
              : tr("インデックスの監視を停止しますか？\r\n(ALTER INDEX ～ NOMONITORING USAGE)");
    const TBatchRun run = RunBatch(question, QString(), nullptr, otIndex, [&](QTreeWidgetItem* item) {
        if (item->text(1) != login)
            return;  // another owner's index
        const QString name = item->text(0);
        bool monitored = false;
        try {
            qzo::db::Query* q = m_form->OpenSQL(IndexMonitoringStateQuery(m_form->DBVer), {name});
            monitored = !q->Eof() && IsMonitoredValue(q->Fields(0).AsString());
        } catch (...) {
            m_form->qryExec.Close();
            throw;
        }
        m_form->qryExec.Close();
        if (monitored != start)
            m_form->ExecuteSQL(IndexMonitoringStatement(name, start));
    });
    if (!run.ran)
        return;
    ShowBatchResult(run, start ? tr("インデックスの監視を開始しました。")
                               : tr("インデックスの監視を停止しました。"));
    m_form->ShowObject(false);
}

void TObjectTools::actConstExecute(bool enable) {
    bool option = false;
    const TBatchRun run =
        RunBatch(enable ? tr("制約を有効にしますか？") : tr("制約を無効にしますか？"),
                 enable ? tr("NOVALIDATE オプション") : tr("CASCADE オプション"), &option, otConstraint,
                 [&](QTreeWidgetItem* item) {
                     const QString owner = item->text(1), table = item->text(4), name = item->text(0);
                     m_form->ExecuteSQL(ConstraintStatement(owner, table, name, enable, option));
                     const TStatusQuery query = ConstraintStatusQuery(m_form->DBVer, owner, table, name);
                     QString status;
                     try {
                         qzo::db::Query* q = query.binds.isEmpty() ? m_form->OpenSQL(query.sql)
                                                                   : m_form->OpenSQL(query.sql, query.binds);
                         if (!q->Eof())
                             status = q->Fields(0).AsString();
                     } catch (...) {
                         m_form->qryExec.Close();
                         throw;
                     }
                     m_form->qryExec.Close();
                     item->setText(5, status);
                 });
    if (run.ran)
        ShowBatchResult(run, enable ? tr("制約を有効にしました。") : tr("制約を無効にしました。"));
}

void TObjectTools::actExportExecute(int kind) {
    QList<QPair<QString, QString>> objects;
    for (TSelectionCursor cursor(m_form->lstObject); QTreeWidgetItem* item = cursor.item(); cursor.next())
        objects.append({item->text(1), item->text(0)});
    const QString items = ExportItems(objects);
    if (items.isEmpty())
        return;
    if (kind == 2)
        windowService<qzo::app::SvcShowLoader>("TfrmLoader")(m_form, items);
    else
        windowService<qzo::app::SvcShowExport>(kind == 1 ? "TfrmExpdp" : "TfrmExp")(m_form, kind == 1,
                                                                                    emTable, items);
}

// ---------------------------------------------------------------------------
// The tree pop-up

QTreeWidgetItem* TObjectTools::PopupNode() const {
    QTreeWidgetItem* node = m_form->FRSelected;
    if (!node)
        return nullptr;
    // The tree may have been rebuilt since the pop-up opened.
    for (QTreeWidgetItemIterator it(m_form->lstTree); *it; ++it)
        if (*it == node)
            return node;
    return nullptr;
}

void TObjectTools::actLogonExecute() {
    QTreeWidgetItem* node = PopupNode();
    if (!node)
        return;
    TLogonRequest request;
    request.DBName = m_form->DatabaseName();
    request.UserID = node->text(0);
    request.Mode = 0;
    request.OS = false;
    request.AutoPass = false;
    request.AcsPoint = 0;
    qzo::app::catalog().Get<qzo::app::SvcLogon>()(request);
}

void TObjectTools::OpenToolWindow(const QString& kindName) {
    const qzo::app::TWindowKind& kind = qzo::app::catalog().WindowKind(kindName);
    if (!kind.Built())
        throw qzo::app::ENotBuilt(kind.name);
    try {
        kind.open(m_form, qzo::app::TOpenRequest());
    } catch (const qzo::platform::EAbort&) {
        // the window was open already and has been brought up
    }
}

void TObjectTools::actDBExportExecute(bool dataPump) {
    QTreeWidgetItem* node = PopupNode();
    if (!node)
        return;
    const bool root = TObjectNavigator::NodeLevel(node) == 0;
    windowService<qzo::app::SvcShowExport>(dataPump ? "TfrmExpdp" : "TfrmExp")(
        m_form, dataPump, root ? emDatabase : emUser, root ? QString() : node->text(0));
}

void TObjectTools::UpdateShowFragment() {
    QAction* show = m_form->Action(QStringLiteral("actShowFragment"));
    if (!show)
        return;
    const QTreeWidgetItem* node = m_form->lstTree->currentItem();
    bool on = false;
    if (node) {
        on = TObjectNavigator::NodeImage(node) == otIndex ||
             (m_form->btnTree2->isChecked() && TObjectNavigator::NodeLevel(node) == 2 &&
              TObjectNavigator::NodeImage(node->parent()) == otIndex);
    }
    show->setEnabled(on);
}

void TObjectTools::SetShortCut() {
    QWidget* main = qzMain() ? qzMain()->MainWidget() : nullptr;
    for (const auto& [own, theirs] : ShortCutTable()) {
        QAction* target = m_form->Action(own);
        if (!target)
            continue;
        if (QAction* source = main ? main->findChild<QAction*>(theirs) : nullptr)
            target->setShortcut(source->shortcut());
        else if (const qzo::app::TCommand* command = qzo::app::catalog().FindCommand(theirs))
            target->setShortcut(command->shortcut);
    }
}

QString TObjectTools::GetTraceFileName(int sid, int serial) {
    qzo::platform::WaitCursor wait;
    const QString folder = TraceFolderFor(G_TrcOption.Path, m_form->DatabaseName());
    QString dbName;
    QString spid;
    bool found = false;
    try {
        qzo::db::Query* q = m_form->OpenSQL(QString::fromLatin1(kSqlTraceDBName));
        if (!q->Eof())
            dbName = q->Fields(0).AsString();
        m_form->qryExec.Close();
        q = m_form->OpenSQL(QString::fromLatin1(kSqlTraceProcess),
                            {QString::number(sid), QString::number(serial)});
        found = !q->Eof();
        if (found)
            spid = q->Fields(0).AsString();
    } catch (...) {
        m_form->qryExec.Close();
        throw;
    }
    m_form->qryExec.Close();
    // A session that has gone has no file: the folder alone is no file name.
    if (!found)
        return QString();
    return folder + TraceProcessFileName(m_form->DBVer, dbName, spid) + QStringLiteral(".trc");
}

// ---------------------------------------------------------------------------
// Hand-offs

void TObjectTools::Walk(bool scroll, const std::function<void(QTreeWidgetItem*)>& handle) {
    auto* list = m_form->lstObject;
    TSelectionCursor cursor(list);
    if (!cursor.item())
        return;
    qzo::platform::WaitCursor wait;
    const int total = SelectedCount();
    const QSignalBlocker block(list);
    const auto finally = qScopeGuard([this] { m_form->Navigator()->ListStatus(); });
    int count = 0;
    for (; cursor.item() && !TObjectNavigator::EscapePoll()(); cursor.next()) {
        QTreeWidgetItem* item = cursor.item();
        if (scroll)
            list->scrollToItem(item);
        app::SetStatus(NavigatorLoopMessage(++count, total));
        handle(item);
        item->setSelected(false);
    }
}

void TObjectTools::actSynonymExecute() {
    static const QList<int> targets{otTable, otView,     otProcedure, otFunction,        otPackage,
                                    otType,  otSequence, otSynonym,   otMaterializedView};
    const QString login = m_form->UserName();
    Walk(false, [&](QTreeWidgetItem* item) {
        if (!targets.contains(entryCode(item)))
            return;
        windowService<qzo::app::SvcNewSynonymFor>("TfrmSynonym")(m_form, login, item->text(1), item->text(0),
                                                                 item->text(2));
    });
}

void TObjectTools::actCrossExecute() {
    Walk(true, [&](QTreeWidgetItem* item) {
        const int code = entryCode(item);
        qzo::app::TOpenRequest request;
        request.objectType = code;
        request.schema = item->text(1);
        request.objectName = item->text(0);
        request.openMode = omCross;
        switch (code) {
        case otTable:
        case otView:
        case otJavaSource:
        case otProcedure:
        case otFunction:
        case otPackage:
        case otPackageBody:
        case otType:
        case otTypeBody:
        case otTrigger:
        case otSequence:
        case otMaterializedView: break;
        case otTablePartition: {
            // its table, named by the list's own parts: either name may hold a "."
            const std::optional<TSubobjectName> parts = EntrySubobject(item);
            if (!parts)
                return;
            request.objectType = otTable;
            request.objectName = parts->owner;
            break;
        }
        default: return;
        }
        try {
            qzo::app::catalog().OpenObject(m_form, request);
        } catch (const qzo::platform::EAbort&) {
            // already open: brought to the front, and the other entries still open
        }
    });
}

void TObjectTools::actSelectionToolExecute(const QString& kindName, bool needSelection) {
    if (needSelection && !NextSelected(-1))
        return;
    OpenToolWindow(kindName);
}

// ---------------------------------------------------------------------------
// Workspace and search

void TObjectTools::actAddWorkSpaceExecute() {
    QList<TWorkSpaceObject> objects;
    for (TSelectionCursor cursor(m_form->lstObject); QTreeWidgetItem* item = cursor.item(); cursor.next())
        objects.append(TWorkSpaceObject{entryCode(item), item->text(0), item->text(1)});
    if (objects.isEmpty())
        return;
    AddToWorkSpace(m_form->UserName() + QStringLiteral(" @ ") + m_form->DatabaseName(), objects);
}

QString TObjectTools::SearchText(int code, const QString& schema, const QString& name, bool* failed) {
    if (code == otJavaClass || code == otJavaResource || code == otTablePartition || code == otIndexPartition)
        return QString();
    const qzo::app::TWindowKind* kind = qzo::app::catalog().FindWindowKindFor(code);
    if (!kind)
        return QString();
    if (!kind->getScript) {
        *failed = true;
        return QString();
    }
    qzo::app::TScriptRequest request;
    request.objectType = code;
    request.schema = schema;
    request.objectName = name;
    request.includeIndexes = G_ScriptOption.Index;
    try {
        return kind->getScript(m_form, request);
    } catch (const qzo::platform::EAbort&) {
        *failed = true;
    } catch (const std::exception& e) {
        // Esc in the reading or a lost session ends the search: no object
        // after it would be read either.
        if (EndsTheRun(e))
            throw;
        *failed = true;
    }
    return QString();
}

void TObjectTools::actGrepExecute() {
    if (qzMain() && qzMain()->CurrentForm() != m_form)
        return;
    auto* list = m_form->lstObject;
    QString word = m_form->cmbFind->currentText();
    int mode = NextSelected(-1) ? 0 : 1;
    bool charCase = false;
    if (!windowService<qzo::app::SvcGrepDialog>("TfrmGrep")(word, mode, charCase) || word.isEmpty())
        return;

    const bool savedInsert = G_ScriptOption.Insert;
    std::vector<std::unique_ptr<QTreeWidgetItem>> candidates;
    const auto finally = qScopeGuard([this, saved = savedInsert] {
        G_ScriptOption.Insert = saved;
        m_form->Navigator()->ListStatus();
    });
    G_ScriptOption.Insert = false;
    auto wait = std::make_unique<qzo::platform::WaitCursor>();

    if (mode == 0) {
        for (TSelectionCursor cursor(list); QTreeWidgetItem* item = cursor.item(); cursor.next())
            candidates.emplace_back(item->clone());
    } else {
        if (mode == 3 && m_form->lstTree->topLevelItemCount() > 0) {
            const QSignalBlocker blockTree(m_form->lstTree);
            m_form->lstTree->setCurrentItem(m_form->lstTree->topLevelItem(0));
        }
        if (mode == 2 || mode == 3)
            m_form->ShowObject(true);
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            candidates.emplace_back(list->topLevelItem(i)->clone());
    }
    if (candidates.empty())
        return;

    QSignalBlocker blockList(list);
    QSignalBlocker blockTree(m_form->lstTree);
    list->clear();
    QStringList unsearched;
    const int total = int(candidates.size());
    int k = 0;
    for (const auto& candidate : candidates) {
        if (TObjectNavigator::EscapePoll()())
            return;
        app::SetStatus(NavigatorLoopMessage(++k, total));
        const int code = entryCode(candidate.get());
        const QString schema = candidate->text(1), name = candidate->text(0);
        bool failed = false;
        const QString text = SearchText(code, schema, name, &failed);
        const bool match = GrepMatches(text, word, charCase, code, name);
        if (match)
            list->addTopLevelItem(candidate->clone());
        else if (failed)
            unsearched << schema + QLatin1Char('.') + name;
    }
    wait.reset();
    blockList.unblock();
    blockTree.unblock();
    ShowMessageBox(GrepDoneText(unsearched), mb::OK | mb::ICONINFORMATION);
}

}  // namespace qzo::connection
