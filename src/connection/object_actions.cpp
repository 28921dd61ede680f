#include "connection/object_actions.h"

#include "app/base_form.h"
#include "app/catalog.h"
#include "app/commit_question.h"
#include "app/ddl_services.h"
#include "app/menu_names.h"
#include "app/message_boxes.h"
#include "app/object_types.h"
#include "app/server_release.h"
#include "app/services.h"
#include "app/startup.h"
#include "app/status_text.h"
#include "app/text_services.h"
#include "app/tool_runner.h"
#include "connection/copied_objects.h"
#include "connection/menu_copy.h"
#include "connection/object_actions_sql.h"
#include "connection/object_list_sql.h"
#include "connection/object_navigator.h"
#include "connection/object_window.h"
#include "connection/script_output.h"
#include "connection/source_backup.h"
#include "connection/statement_guard.h"
#include "connection/user_commands.h"
#include "controls/list_view.h"
#include "controls/print_dialog.h"
#include "controls/print_job.h"
#include "controls/tree_view.h"
#include "db/connection.h"
#include "db/errors.h"
#include "db/query_closer.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/text_file.h"
#include "platform/wait_cursor.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QHeaderView>
#include <QIODevice>
#include <QMenu>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QToolButton>

using namespace qzo::app;

namespace qzo::connection {

namespace mb = qzo::platform::mb;

}  // namespace qzo::connection

namespace qzo::connection {

namespace {

int entryCode(const QTreeWidgetItem* item) {
    return TObjectNavigator::EntryCode(item);
}

// Object kinds opened on their definition or source page: every schema object
// kind of the tree but JAVA CLASS and JAVA RESOURCE.
bool inDefinitionSet(int code) {
    return (code >= otTable && code <= otJavaSource) || (code >= otProcedure && code <= otConstraint);
}

void writeEncoded(QIODevice* stream, const QString& text) {
    if (!stream || text.isEmpty())
        return;
    const QByteArray bytes = qzo::platform::encodeText(text, GetFileEncoding()).bytes;
    if (stream->write(bytes) != bytes.size())
        throw qzo::platform::Exception(stream->errorString());
}

}  // namespace

TObjectActions::TObjectActions(TfrmObject* form) : QObject(form), m_form(form) {
    setObjectName(QStringLiteral("ObjectActions"));
    const auto bind = [this](const char* name, void (TObjectActions::*handler)()) {
        if (QAction* a = m_form->Action(QString::fromLatin1(name)))
            connect(a, &QAction::triggered, this,
                    [this, handler] { platform::Guard([&] { (this->*handler)(); }); });
    };
    bind("actOpen", &TObjectActions::actOpenExecute);
    bind("actScript", &TObjectActions::actScriptExecute);
    bind("actPrint", &TObjectActions::actPrintExecute);
    bind("actOpenDefine", &TObjectActions::actOpenDefineExecute);
    bind("actOpenSource", &TObjectActions::actOpenSourceExecute);
    bind("actOpenData", &TObjectActions::actOpenDataExecute);
    bind("actOpenDataTop", &TObjectActions::actOpenDataTopExecute);
    bind("actExec", &TObjectActions::actExecExecute);
    bind("actCompile", &TObjectActions::actCompileExecute);
    bind("actDelete", &TObjectActions::actDeleteExecute);
    bind("actCopy", &TObjectActions::actCopyExecute);
    bind("actPaste", &TObjectActions::actPasteExecute);
    for (const char* name :
         {"actNew",         "actNewTable",   "actNewIndex",  "actNewView",    "actNewJavaS",   "actNewJavaC",
          "actNewJavaR",    "actNewProc",    "actNewFunc",   "actNewPack",    "actNewPackB",   "actNewType",
          "actNewTypeB",    "actNewTrigger", "actNewSeq",    "actNewCluster", "actNewSynonym", "actNewMView",
          "actNewMViewlog", "actNewRefresh", "actNewDBLink", "actNewLibrary", "actNewConst"})
        if (QAction* a = m_form->Action(QString::fromLatin1(name)))
            connect(a, &QAction::triggered, this, [this, a] {
                // the action carries the object-type code as its image index
                const QVariant code = a->property("ImageIndex");
                if (code.isValid())
                    platform::Guard([&] { actNewExecute(code.toInt()); });
            });
    connect(m_form->lstObject, &QTreeWidget::itemDoubleClicked, this,
            [this] { platform::Guard([this] { actOpenExecute(); }); });
}

QString TObjectActions::LoginUser() const {
    return UnquoteName(m_form->UserName());
}

int NextSelectedRow(const QTreeWidget* list, int row) {
    for (int i = row + 1; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->isSelected())
            return i;
    return -1;
}

bool EndsTheRun(const std::exception& e) {
    return platform::isUserCancel(e) || dynamic_cast<const platform::EAbort*>(&e) || db::isLostConnection(e);
}

std::optional<TSubobjectName> EntrySubobject(const QTreeWidgetItem* item) {
    return SplitSubobject(item->text(0), item->data(0, kSubobjectRole).toString());
}

TSelectionCursor::TSelectionCursor(const QTreeWidget* list)
    : m_list(list), m_row(NextSelectedRow(list, -1)),
      m_item(m_row < 0 ? nullptr : list->topLevelItem(m_row)) {}

void TSelectionCursor::next() {
    if (!m_item)
        return;
    // An entry the caller moved (or removed) is looked for once; a search per
    // step would make a long selection quadratic.
    if (m_list->topLevelItem(m_row) != m_item)
        m_row = m_list->indexOfTopLevelItem(m_item);
    m_row = NextSelectedRow(m_list, m_row);
    m_item = m_row < 0 ? nullptr : m_list->topLevelItem(m_row);
}

QTreeWidgetItem* TObjectActions::NextSelected(int index) const {
    const int row = NextSelectedRow(index);
    return row < 0 ? nullptr : m_form->lstObject->topLevelItem(row);
}

int TObjectActions::NextSelectedRow(int index) const {
    return connection::NextSelectedRow(m_form->lstObject, index);
}

int TObjectActions::SelectedCount() const {
    return int(m_form->lstObject->selectedItems().size());
}

// ---------------------------------------------------------------------------
// Editor dispatch and script output

QWidget* TObjectActions::OpenObject(int objectType, const QString& schema, const QString& objectName,
                                    TOpenMode openMode, bool showRefObject, int defTopRecord) {
    qzo::app::TOpenRequest request;
    request.objectType = objectType;
    request.schema = schema;
    request.objectName = objectName;
    if (objectType == otTablePartition || objectType == otIndexPartition) {
        // a partition opens its table or index; a name without "." opens a new one
        request.objectType = objectType == otTablePartition ? otTable : otIndex;
        const int dot = int(objectName.indexOf(QLatin1Char('.')));
        request.objectName = dot < 0 ? QString() : objectName.left(dot);
    }
    request.openMode = openMode;
    request.showRefObject = showRefObject && objectType == otSynonym;
    request.defTopRecord = defTopRecord;
    request.newObject = request.objectName.isEmpty();
    if (!qzo::app::catalog().FindWindowKindFor(request.objectType))
        return nullptr;
    try {
        return qzo::app::catalog().OpenObject(m_form, request);
    } catch (const qzo::platform::EAbort&) {
        return nullptr;  // the window was open already and has been brought to the front
    } catch (...) {
        qzo::platform::handleException(std::current_exception());
        return nullptr;
    }
}

QString TObjectActions::ScriptText(int objectType, const QString& schema, const QString& objectName,
                                   const QString& newSchema, const QString& newObjectName, QString* failure) {
    if (objectType == otJavaClass || objectType == otJavaResource || objectType == otTablePartition ||
        objectType == otIndexPartition)
        return QString();
    const qzo::app::TWindowKind* kind = qzo::app::catalog().FindWindowKindFor(objectType);
    if (!kind)
        return QString();
    if (!kind->getScript) {
        qzo::platform::handleException(std::make_exception_ptr(qzo::app::ENotBuilt(kind->name)));
        return QString();
    }
    qzo::app::TScriptRequest request;
    request.objectType = objectType;
    request.schema = schema;
    request.objectName = objectName;
    request.newSchema = newSchema;
    request.newObjectName = newObjectName;
    request.includeIndexes = G_ScriptOption.Index;
    try {
        return kind->getScript(m_form, request);
    } catch (const qzo::Error& e) {
        // Esc, a refusal or a lost session ends the caller's work there: the
        // definition was not missing, and every object after it would ask
        // about the logon again.
        if (EndsTheRun(e))
            throw;
        if (failure)
            *failure = e.message();
        return QString();  // an object whose script cannot be built gives none
    } catch (...) {
        if (failure)
            *failure = tr("定義を読み込めませんでした。");
        return QString();
    }
}

void TObjectActions::OutputScript(int objectType, const QString& schema, const QString& objectName,
                                  QIODevice* stream, const QString& newSchema, const QString& newObjectName) {
    writeEncoded(stream, ScriptText(objectType, schema, objectName, newSchema, newObjectName));
}

QStringList TObjectActions::GrantLines(const QString& schema, const QString& objectName,
                                       const QString& typeName) {
    QList<TGrantRow> rows;
    qzo::platform::WaitCursor wait;
    for (qzo::db::Query* q = m_form->OpenSQL(GrantQuery(m_form->DBAMODE), {schema, objectName}); !q->Eof();
         q->Next())
        rows << TGrantRow{q->Fields(ogcGrantee).AsString(), q->Fields(ogcPrivilege).AsString(),
                          q->Fields(ogcGrantable).AsString(), q->Fields(ogcTableName).AsString(), typeName};
    m_form->qryExec.Close();
    return qzo::connection::GrantLines(rows, schema, G_ScriptOption.Owner, m_form->UserName());
}

void TObjectActions::OutputGrant(const QString& schema, const QString& objectName, QIODevice* stream) {
    QString text;
    for (const QString& line : GrantLines(schema, objectName))
        text += line + QStringLiteral("\r\n");
    writeEncoded(stream, text);
}

// ---------------------------------------------------------------------------
// The selection walk

bool TObjectActions::Walk(bool scroll, const std::function<void(QTreeWidgetItem*)>& handle) {
    auto* list = m_form->lstObject;
    TSelectionCursor cursor(list);
    if (!cursor.item())
        return true;
    qzo::platform::WaitCursor wait;
    const int total = SelectedCount();
    // the list's change handler stays off while entries are deselected one by one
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
    return !cursor.item();
}

// ---------------------------------------------------------------------------
// New and open

void TObjectActions::actNewExecute(int objectType) {
    OpenObject(objectType, LoginUser(), QString(), omDefine, false, 0);
}

void TObjectActions::OpenSelected(TOpenMode mode, bool definitionOnly, int defTopRecord) {
    Walk(false, [&](QTreeWidgetItem* item) {
        const int code = entryCode(item);
        if (definitionOnly && !inDefinitionSet(code))
            return;
        if (code == otTablePartition || code == otIndexPartition) {
            // its table or index, named by the list's own parts: either name may hold a "."
            const std::optional<TSubobjectName> parts = EntrySubobject(item);
            OpenObject(code == otTablePartition ? otTable : otIndex, item->text(1),
                       parts ? parts->owner : QString(), mode, false, defTopRecord);
            return;
        }
        OpenObject(code, item->text(1), item->text(0), mode, false, defTopRecord);
    });
}

void TObjectActions::actOpenExecute() {
    OpenSelected(G_Option.OpenMode, false, 0);
}
void TObjectActions::actOpenDefineExecute() {
    OpenSelected(omDefine, true, 0);
}
void TObjectActions::actOpenSourceExecute() {
    OpenSelected(omSource, true, 0);
}
void TObjectActions::actOpenDataExecute() {
    OpenSelected(omData, false, 0);
}

void TObjectActions::actOpenDataTopExecute() {
    if (!NextSelected(-1))
        return;
    QString caption = tr("データを開く(件数指定)");
    if (QAction* a = m_form->Action(QStringLiteral("actOpenDataTop")); a && !a->text().isEmpty())
        caption = a->text();
    QString value = QString::number(G_Option.DefTopRecord);
    bool asDefault = false;
    // asked before the walk: the busy state would swallow the prompt's input
    if (!InputQueryEx(caption, tr("レコード件数"), value, {MessageCheck{tr("既定値にする"), &asDefault}},
                      true))
        return;
    const int top = value.trimmed().isEmpty() ? 0 : value.trimmed().toInt();
    if (asDefault && top > 0)
        G_Option.DefTopRecord = top;
    OpenSelected(omData, false, top);
}

// ---------------------------------------------------------------------------
// Run and recompile

void TObjectActions::actExecExecute() {
    Walk(true, [&](QTreeWidgetItem* item) {
        const int code = entryCode(item);
        if (code < otProcedure || code > otTypeBody)
            return;
        qzo::app::catalog().Get<qzo::app::SvcExecProc>()(m_form, item->text(1), item->text(0), code);
    });
}

bool TObjectActions::IsInvalid(const QString& schema, const QString& name, const QString& type) {
    qzo::db::Query* q = m_form->OpenSQL(QString::fromLatin1(kSqlObjectStatus), {schema, name, type});
    const bool invalid = q->Eof() || q->Fields(0).AsString() == QLatin1String("INVALID");
    m_form->qryExec.Close();
    return invalid;
}

void TObjectActions::actCompileExecute() {
    if (!NextSelected(-1))
        return;
    db::QueryCloser closeSQL2{m_form->qrySQL2};
    db::QueryCloser closeSQL1{m_form->qrySQL1};
    if (ShowMessageBox(tr("オブジェクトを再コンパイルしますか？"), mb::YESNO | mb::ICONQUESTION) !=
            mb::IDYES ||
        !app::ConfirmCommit(m_form->dbsMain(), tr("再コンパイル")))
        return;
    const QTreeWidgetItem* header = m_form->lstObject->headerItem();
    const bool statusColumn = m_form->lstObject->columnCount() > 3 && header &&
                              header->text(3) == ListColumnCaption(QStringLiteral("状態"));
    const int total = SelectedCount();
    int handled = 0;
    const bool whole = Walk(true, [&](QTreeWidgetItem* item) {
        ++handled;
        const QString schema = item->text(1), name = item->text(0), type = item->text(2);
        if (IsInvalid(schema, name, type)) {
            const QString sql = CompileStatement(entryCode(item), schema, name, m_form->DBVer);
            if (!sql.isEmpty())
                m_form->ExecuteSQL(sql);
            if (statusColumn && !IsInvalid(schema, name, type))
                item->setText(3, QString());
        } else if (statusColumn) {
            item->setText(3, QString());
        }
    });
    // Stopped with Esc, the run tells how far it came (the reload below
    // clears the selection that showed it).
    ShowMessageBox(
        whole ? tr("オブジェクトが再コンパイルされました。")
              : tr("オブジェクトの再コンパイルを中断しました。%1個中 %2個のオブジェクトを処理しました。")
                    .arg(total)
                    .arg(handled),
        mb::OK | mb::ICONINFORMATION);
    m_form->ShowObject(false);
}

// ---------------------------------------------------------------------------
// Delete

void TObjectActions::actDeleteExecute() {
    auto* list = m_form->lstObject;
    if (!NextSelected(-1))
        return;
    QList<int> codes;
    for (QTreeWidgetItem* item : list->selectedItems())
        codes << entryCode(item);
    const TDropOffer offer = DropOffer(codes, m_form->DBVer);
    TDropOptions options;
    QList<MessageCheck> checks;
    if (codes.size() > 1)
        checks << MessageCheck{tr("削除時のエラーを無視する"), &G_Option.DelErr};
    if (offer.includingTables)
        checks << MessageCheck{tr("INCLUDING TABLES オプション"), &options.includingTables};
    if (offer.cascadeConstraints)
        checks << MessageCheck{tr("CASCADE CONSTRAINTS オプション"), &options.cascadeConstraints};
    if (offer.force)
        checks << MessageCheck{tr("FORCE オプション"), &options.force};
    if (offer.purge)
        checks << MessageCheck{tr("PURGE オプション"), &options.purge};
    if (ShowMessageDlgCheck(tr("オブジェクトを削除しますか？"), mb::YESNO | mb::ICONQUESTION | mb::DEFBUTTON2,
                            checks) != mb::IDYES)
        return;
    if (!app::ConfirmCommit(m_form->dbsMain(), codes.contains(otRefreshGroup)
                                                   ? tr("リフレッシュグループの削除")
                                                   : tr("オブジェクトの削除")))
        return;

    // Which table a constraint belongs to: the lists of all object types carry it
    // in sub-item 6, the constraint lists in sub-item 3.
    const QTreeWidgetItem* node = m_form->lstTree->currentItem();
    const int nodeImage = TObjectNavigator::NodeImage(node);
    const bool allTypes = nodeImage == 1 || (G_Option.TreeSort == 0 && (nodeImage == 2 || nodeImage == 3));
    const QString login = LoginUser();
    const auto targetOf = [&](const QTreeWidgetItem* item) {
        return TDropTarget{entryCode(item), item->text(1), item->text(0), item->text(allTypes ? 7 : 4),
                           item->data(0, kSubobjectRole).toString()};
    };
    // A production connection asks once about the drops of the whole
    // selection, before the first is sent: asked drop by drop, a No in the
    // middle would leave the objects before it dropped.
    QStringList statements;
    for (TSelectionCursor cursor(list); const QTreeWidgetItem* item = cursor.item(); cursor.next()) {
        const TDropStatement drop = DropStatement(targetOf(item), options, login);
        if (drop.kind == TDropKind::OtherUsersDBLink)
            break;  // the run stops there
        if (drop.kind == TDropKind::Statement)
            statements << drop.sql;
    }
    TGuardedRun guarded(m_form);
    if (!guarded.Confirm(statements))
        return;

    qzo::platform::WaitCursor wait;
    const QSignalBlocker block(list);
    const auto finally = qScopeGuard([this] { m_form->Navigator()->ListStatus(); });
    int total = SelectedCount();
    int count = 0;
    // The last error of each entry whose error was passed over, until it drops.
    QHash<const QTreeWidgetItem*, QString> failed;
    int dropped = 0;
    bool stopped = false;
    QTreeWidgetItem* item = NextSelected(-1);
    while (item) {
        if (TObjectNavigator::EscapePoll()()) {
            stopped = true;
            break;
        }
        list->scrollToItem(item);
        app::SetStatus(NavigatorLoopMessage(++count, total));
        const int index = list->indexOfTopLevelItem(item);
        const TDropTarget target = targetOf(item);
        const TDropStatement drop = DropStatement(target, options, login);
        if (drop.kind == TDropKind::OtherUsersDBLink) {
            ShowMessageBox(tr("他ユーザー所有のデータベースリンクは変更できません。"),
                           mb::OK | mb::ICONWARNING);
            break;
        }
        bool remove = true;
        if (drop.kind == TDropKind::NoStatement) {
            // Nothing can drop it from here: it stays, and the end says so,
            // rather than leave the list as if it were gone.
            remove = false;
            failed.insert(item, FailedObjectLine(target.schema, target.name,
                                                 tr("この種類のオブジェクトはここでは削除できません。")));
        } else if (drop.kind == TDropKind::Statement) {
            try {
                m_form->ExecuteSQL(drop.sql);
            } catch (const qzo::db::DbError& e) {
                if (!IsNotExistsError(e.message())) {
                    // Esc stopped the statement: the user ends the run, no error to pass over.
                    if (SelectedCount() == 1 || !G_Option.DelErr || platform::isUserCancel(e))
                        throw;
                    remove = false;  // retried in the next pass
                    failed.insert(item, FailedObjectLine(target.schema, target.name, e.message()));
                }
            }
        }
        if (remove) {
            failed.remove(item);
            ++dropped;
            delete list->takeTopLevelItem(index);
            item = NextSelected(index - 1);
        } else {
            item = NextSelected(index);
        }
        if (!item) {
            // another pass over what is left, as long as the last one dropped something
            const int left = SelectedCount();
            if (left > 0 && left != total) {
                total = left;
                count = 0;
                item = NextSelected(-1);
            }
        }
    }
    // An error passed over is no success: what still stands is named.
    QStringList failures;
    for (int i = 0; i < list->topLevelItemCount() && failures.size() < failed.size(); ++i)
        if (const auto it = failed.constFind(list->topLevelItem(i)); it != failed.cend())
            failures << *it;
    // Stopped with Esc, the run tells how far it came: the entries still
    // selected were not dropped.
    const QString done =
        !stopped ? tr("オブジェクトが削除されました。")
        : dropped > 0
            ? tr("オブジェクトの削除を中断しました。%1個のオブジェクトを削除しました。").arg(dropped)
            : tr("オブジェクトの削除を中断しました。削除したオブジェクトはありません。");
    ShowMessageBox(BatchResultText(done, failures, dropped > 0 || stopped),
                   mb::OK | (failures.isEmpty() ? mb::ICONINFORMATION : mb::ICONWARNING));
}

// ---------------------------------------------------------------------------
// Copy and paste

void TObjectActions::actCopyExecute() {
    CopiedObjects().clear();
    QStringList names;
    auto* list = m_form->lstObject;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = list->topLevelItem(i);
        if (!item->isSelected())
            continue;
        CopiedObjects().append(TCopyObjectList{item->text(1), item->text(0), entryCode(item)});
        names << item->text(0);
    }
    QApplication::clipboard()->setText(names.join(QStringLiteral("\r\n")));
}

QString TObjectActions::PasteTargetSchema() const {
    const QTreeWidgetItem* node = m_form->lstTree->currentItem();
    const int image = TObjectNavigator::NodeImage(node);
    if (image == 2 || image == 3)
        return node->text(0);
    if (image == 1 || G_Option.TreeSort != 0 || !node || !node->parent())
        return LoginUser();
    return node->parent()->text(0);
}

void TObjectActions::actPasteExecute() {
    const TScriptOption saved = G_ScriptOption;
    const auto restore = qScopeGuard([saved] { G_ScriptOption = saved; });
    G_ScriptOption.Insert = false;
    G_ScriptOption.Owner = 0;
    bool pasted = false;
    const QList<TCopyObjectList> copied = CopiedObjects();
    for (const TCopyObjectList& entry : copied) {
        const int code = entry.FObjectType;
        const QString& s = entry.FSchema;
        const QString& n = entry.FObjectName;
        if (code == otIndex || code == otJavaClass || code == otJavaResource)
            continue;
        if (code == otConstraint && m_form->GetConstraintType(s, n) != QLatin1String("C"))
            continue;
        pasted = true;
        const QString target = PasteTargetSchema();
        // The prompt offers the name as it would be typed: a mixed-case name
        // in quotes, or taking it unchanged would upper-case it.
        QString typed = TypedNameText(n, G_Option.UseLowerName);
        QString newName;
        bool withIndexes = code == otTable;
        bool withData = code == otTable;
        while (true) {
            QList<MessageCheck> checks;
            if (code == otTable)
                checks << MessageCheck{tr("インデックスも含める"), &withIndexes}
                       << MessageCheck{tr("テーブルデータも含める"), &withData};
            if (!InputQueryEx(ApplicationTitle(), tr("新規オブジェクト名"), typed, checks))
                return;
            newName = TypedObjectName(typed.left(255), G_Option.UseLowerName);
            const QString problem = PasteNameProblem(newName, s, n, target);
            if (problem.isEmpty())
                break;
            ShowMessageBox(problem, mb::OK | mb::ICONWARNING);
        }
        G_ScriptOption.Index = withIndexes;

        TPasteRewrite rewrite;
        rewrite.objectType = code;
        rewrite.schema = s;
        rewrite.name = n;
        rewrite.targetSchema = target;
        rewrite.newName = newName;
        rewrite.withData = withData;
        if (code == otTable && withIndexes) {
            QStringList indexes;
            {
                qzo::platform::WaitCursor wait;
                for (qzo::db::Query* q = m_form->OpenSQL(QString::fromLatin1(kSqlTableIndexes), {s, n});
                     !q->Eof(); q->Next())
                    indexes << q->Fields(0).AsString();
                m_form->qryExec.Close();
            }
            for (const QString& index : indexes) {
                QString renamed = TypedNameText(index, G_Option.UseLowerName);
                if (!InputQueryEx(ApplicationTitle(), tr("新規インデックス名"), renamed))
                    return;
                rewrite.indexes << TIndexRename{index, TypedObjectName(renamed, G_Option.UseLowerName)};
            }
        }

        const QString text = ScriptText(code, s, n, target, newName);
        if (text.isEmpty())
            continue;
        QStringList lines = text.split(QLatin1Char('\n'));
        for (QString& line : lines)
            if (line.endsWith(QLatin1Char('\r')))
                line.chop(1);
        if (!IsStoredCodeKind(code))
            rewrite.constraintType = m_form->GetConstraintType(s, n);
        lines = RewritePasteScript(lines, rewrite);
        if (withData && code == otTable &&
            !app::ConfirmCommit(m_form->dbsMain(), tr("テーブルデータの貼り付け")))
            continue;

        qzo::app::TDDLScript script;
        script.AppendLines(lines);
        try {
            if (qzo::app::catalog().Get<qzo::app::SvcShowDDL>()(script, target, newName))
                qzo::app::catalog().Get<qzo::app::SvcRunDDL>()(m_form, script);
        } catch (const qzo::platform::EAbort&) {
            // a stopped run: the next copied object is still offered
        } catch (const qzo::db::DbError&) {
            // the execution window has reported it
        }
    }
    if (pasted)
        m_form->ShowObject(false);
    else
        ShowMessageBox(tr("選択したオブジェクトはコピーできません。"), mb::OK | mb::ICONWARNING);
}

// ---------------------------------------------------------------------------
// Script output

namespace {

const char* const kNothingSelectedText =
    QT_TRANSLATE_NOOP("qzo::connection::TObjectActions", "オブジェクトが選択されていません。");

// The user's selection in the object list, put back when writing or printing
// the objects is over: the walk deselects each entry it has handled, and the
// next output or print should find what the user chose.
auto KeepSelection(QTreeWidget* list) {
    const QList<QTreeWidgetItem*> selected = list->selectedItems();
    return qScopeGuard([list, items = QSet<QTreeWidgetItem*>(selected.cbegin(), selected.cend())] {
        qzo::controls::SelectTopLevelItems(list, items);
    });
}

}  // namespace

void TObjectActions::actScriptExecute() {
    if (!NextSelected(-1)) {
        ShowMessageBox(tr(kNothingSelectedText), mb::OK | mb::ICONWARNING);
        return;
    }
    const auto keep = KeepSelection(m_form->lstObject);
    const auto& catalog = qzo::app::catalog();
    if (!catalog.Has<SvcScriptOptionDialog>())
        throw qzo::app::ENotBuilt(QStringLiteral("TfrmScriptOption"));
    QString path = G_ScriptOption.Path;
    QString nameTable = NameTableFor(G_ScriptOption.NameTable, m_form->DatabaseName());
    if (!catalog.Get<SvcScriptOptionDialog>()(m_form, path, nameTable))
        return;
    TScriptRunOptions options;
    options.oneScript = G_ScriptOption.OneScript;
    options.dir = G_ScriptOption.Dir && !G_ScriptOption.OneScript;
    options.sameName = G_ScriptOption.SameName;
    options.grant = G_ScriptOption.Grant;
    options.grantMode = G_ScriptOption.GrantMode;
    options.userFirst = !m_form->btnTree2 || !m_form->btnTree2->isChecked();
    options.path = path;
    const auto firstValue = [this](const QString& sql, const QStringList& values) {
        QString value;
        qzo::db::Query* q = values.isEmpty() ? m_form->OpenSQL(sql) : m_form->OpenSQL(sql, values);
        if (!q->Eof())
            value = q->Fields(0).AsString();
        const bool found = !q->Eof();
        m_form->qryExec.Close();
        return std::make_pair(found, value);
    };
    TScriptOutput output(
        options,
        [this](const TScriptEntry& e) { return ScriptText(GetObjectTypeCode(e.typeName), e.schema, e.name); },
        [this](const TScriptEntry& e) {
            QString text;
            for (const QString& line : GrantLines(e.schema, e.name, e.typeName))
                text += line + QStringLiteral("\r\n");
            return text;
        },
        [&](const TScriptEntry& e) {
            if (nameTable.trimmed().isEmpty())
                return QString();
            return firstValue(ScriptNameQuery(nameTable), {e.schema, e.name, GetObjectTypeName(e.code)})
                .second;
        });
    output.Run([&] {
        Walk(true, [&](QTreeWidgetItem* item) {
            const TScriptEntry entry{item->text(1), item->text(0), item->text(2), entryCode(item)};
            if (!InScriptSet(entry.code))
                return;
            if (entry.code == otIndex) {
                const QString sql = IndexConstraintQuery(m_form->DBVer, entry.schema, entry.name);
                const bool binds = m_form->DBVer < app::release::kOracle12_1;
                if (firstValue(sql, binds ? QStringList{entry.schema, entry.name} : QStringList{}).first)
                    return;
            }
            output.Add(entry);
        });
    });
}

// ---------------------------------------------------------------------------
// User commands

void TObjectActions::SetCommandList() {
    QMenu* menu = EmptiedSubMenu(m_form, QStringLiteral("mnuCommand"));
    if (!menu)
        return;
    for (QAction* entry : MainMenuEntries(QStringLiteral("mnuCommandMenu"), QStringLiteral("mnuTB1"))) {
        auto* item = new QAction(entry->text(), menu);
        item->setShortcut(entry->shortcut());
        // the main window's item has the shortcut; the copy only shows it
        item->setShortcutContext(Qt::WidgetShortcut);
        const QString name = CommandNameOf(entry);
        connect(item, &QAction::triggered, this, [this, name] {
            try {
                UserCommandClick(name);
            } catch (...) {
                qzo::platform::handleException(std::current_exception());
            }
        });
        menu->addAction(item);
    }
}

void TObjectActions::UserCommandClick(const QString& name) {
    TUserCommand command;
    QFile file(UserCommandPath(G_sDataDir, name));
    if (!file.open(QIODevice::ReadOnly) || !ParseUserCommand(file.readAll(), command))
        return;
    if (command.dialog &&
        ShowMessageBox(tr("%1 を実行しますか？").arg(name), mb::YESNO | mb::ICONQUESTION) != mb::IDYES)
        return;
    const auto& catalog = qzo::app::catalog();
    if (command.sqlWindow && !catalog.Has<SvcRunInSQLWindow>())
        throw qzo::app::ENotBuilt(QStringLiteral("TfrmSQL"));
    const QString done = tr("コマンドを実行しました。");
    // True when the text ran; a failure is shown unless errors are ignored.
    const auto run = [&](const QString& text, bool& stop) {
        try {
            if (command.sqlWindow)
                catalog.Get<SvcRunInSQLWindow>()(m_form, text);
            else
                m_form->ExecuteSQL(text);
            return true;
        } catch (const std::exception& e) {
            // A statement Esc stopped, refused or declined, or a lost session
            // ends the run, whatever errors it skips; the handler tells it
            // without a box of the run's own.
            if (EndsTheRun(e))
                throw;
            if (!command.error) {
                const auto* err = dynamic_cast<const qzo::Error*>(&e);
                ShowMessageBox((err ? err->message() : QString::fromUtf8(e.what())) + QStringLiteral("\n\n") +
                                   text,
                               mb::OK | mb::ICONERROR);
                stop = true;
            }
            return false;
        }
    };
    qzo::platform::WaitCursor wait;
    const auto finally = qScopeGuard([this] { m_form->Navigator()->ListStatus(); });
    bool stop = false;
    if (!command.sql.contains(u'&')) {
        run(command.sql, stop);
        if (!stop && !command.sqlWindow)
            ShowMessageBox(done, mb::OK | mb::ICONINFORMATION);
        return;
    }
    auto* list = m_form->lstObject;
    TSelectionCursor cursor(list);
    if (!cursor.item())
        return;
    const QSignalBlocker block(list);
    const int total = SelectedCount();
    int count = 0;
    for (; cursor.item() && !TObjectNavigator::EscapePoll()(); cursor.next()) {
        QTreeWidgetItem* item = cursor.item();
        list->scrollToItem(item);
        app::SetStatus(NavigatorLoopMessage(++count, total));
        QStringList columns;
        for (int c = 0; c < list->columnCount(); ++c)
            columns << item->text(c);
        if (run(ReplacePlaceholders(command.sql, columns), stop))
            item->setSelected(false);
        if (stop)
            return;
    }
    if (!command.sqlWindow)
        ShowMessageBox(done, mb::OK | mb::ICONINFORMATION);
}

// ---------------------------------------------------------------------------
// Printing

void TObjectActions::PrintSelectedObjects() {
    auto* list = m_form->lstObject;
    const bool repeated = !NextSelected(-1);
    if (repeated && m_form->FPreSelectedItem.isEmpty())
        return;
    qzo::platform::WaitCursor wait;
    qzo::controls::TfrmPrint::BeginPrint();
    const auto finally = qScopeGuard([this] {
        qzo::controls::TfrmPrint::EndPrint();
        m_form->Navigator()->ListStatus();
    });
    const QSignalBlocker block(list);
    const QList<QTreeWidgetItem*> items = [&] {
        if (repeated)
            return m_form->FPreSelectedItem;
        m_form->FPreSelectedItem.clear();
        QList<QTreeWidgetItem*> out;
        for (int row = NextSelectedRow(-1); row >= 0; row = NextSelectedRow(row))
            out << list->topLevelItem(row);
        return out;
    }();
    int count = 0;
    QStringList failed;
    for (QTreeWidgetItem* item : items) {
        // A stop sends no part of the job: the print dialog tells it as the
        // user's stop, as Esc inside the pages.
        if (TObjectNavigator::EscapePoll()())
            qzo::controls::StopPrinting();
        list->scrollToItem(item);
        app::SetStatus(NavigatorLoopMessage(++count, int(items.size())));
        const QString schema = item->text(1), name = item->text(0);
        const int code = entryCode(item);
        bool print = InScriptSet(code);
        if (print && code == otIndex) {
            const bool binds = m_form->DBVer < app::release::kOracle12_1;
            qzo::db::Query* q = binds ? m_form->OpenSQL(IndexConstraintQuery(m_form->DBVer, schema, name),
                                                        QStringList{schema, name})
                                      : m_form->OpenSQL(IndexConstraintQuery(m_form->DBVer, schema, name));
            print = q->Eof();
            m_form->qryExec.Close();
        }
        if (print) {
            // An object whose definition cannot be read is named afterwards,
            // never printed as a blank page.
            QString failure;
            const QString text = ScriptText(GetObjectTypeCode(item->text(2)), schema, name, {}, {}, &failure);
            if (!failure.isEmpty())
                failed << schema + u'.' + name + QStringLiteral(": ") + failure;
            else if (!text.isEmpty())
                qzo::controls::TfrmPrint::PrintSource(
                    schema + u'.' + name, text.split(QRegularExpression(QStringLiteral("\r\n|\n"))), true);
            if (!repeated)
                m_form->FPreSelectedItem << item;
        }
        item->setSelected(false);
    }
    if (!failed.isEmpty())
        ShowMessageBox(tr("次のオブジェクトは定義を読み込めなかったため、印刷しません。\r\n%1")
                           .arg(failed.join(QStringLiteral("\r\n"))),
                       mb::OK | mb::ICONWARNING);
}

void TObjectActions::actPrintExecute() {
    if (!NextSelected(-1)) {
        // a preview of nothing would be a blank page
        ShowMessageBox(tr(kNothingSelectedText), mb::OK | mb::ICONWARNING);
        return;
    }
    const auto keep = KeepSelection(m_form->lstObject);
    qzo::controls::TfrmPrint::ShowWindow(tr("選択したオブジェクト"), [this] { PrintSelectedObjects(); });
    m_form->FPreSelectedItem.clear();
}

}  // namespace qzo::connection
