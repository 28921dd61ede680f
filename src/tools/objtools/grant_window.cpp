#include "tools/objtools/grant_window.h"

#include "app/catalog.h"
#include "app/commit_question.h"
#include "app/connection_mgr.h"
#include "app/message_boxes.h"
#include "app/object_types.h"
#include "app/options.h"
#include "app/status_text.h"
#include "app/text_services.h"
#include "connection/object_navigator.h"
#include "connection/object_window.h"
#include "controls/check_list_box.h"
#include "controls/list_view.h"
#include "db/connection.h"
#include "db/errors.h"
#include "db/query.h"
#include "db/query_closer.h"
#include "editors/common/held_grants.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"
#include "tools/objtools/objtools_sql.h"

#include <QAction>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

using namespace qzo::connection;

using namespace qzo::app;

namespace qzo::tools {

namespace mb = qzo::platform::mb;
using controls::TqzListView;

namespace {

constexpr int kTypeRole = Qt::UserRole + 1;    // the grant row's object type name
constexpr int kOnTextRole = Qt::UserRole + 2;  // the grant row's object as its REVOKE names it

QString Title() {
    return QCoreApplication::translate("qzo::tools::TfrmGrant", "権限付与");
}

QString CaptionOf(const TfrmObject* owner) {
    return Title() + QStringLiteral(" - ") + owner->ConnectionText();
}

QIcon Image(int index) {
    return qzMain() ? qzMain()->Image(index) : QIcon();
}

// The statement's error is one the grantor cannot undo (not granted by him).
bool NotGrantedByThisUser(const std::exception_ptr& error) {
    return platform::exceptionText(error).contains(QLatin1String("ORA-01927"));
}

// What the server refused, with the statement it refused: with many objects
// at once its message alone does not say which one failed. Anything else goes
// to the application's handler as it is.
void ShowFailure(const std::exception_ptr& error, const QString& sql) {
    if (platform::isUserCancel(error)) {
        platform::handleException(error);  // the user's own stop: no box
        return;
    }
    try {
        std::rethrow_exception(error);
    } catch (const db::DbError& e) {
        if (!e.ToldByOwner() && !sql.isEmpty()) {
            ShowMessageBox(platform::exceptionText(error) + QStringLiteral("\r\n\r\n") + sql,
                           mb::OK | mb::ICONERROR);
            return;
        }
    } catch (...) {
    }
    platform::handleException(error);
}

}  // namespace

TfrmGrant* TfrmGrant::Open(TfrmObject* owner) {
    return OpenForm<TfrmGrant>(qzMain() ? static_cast<QObject*>(qzMain()->MainWidget()) : nullptr,
                               CaptionOf(owner), owner);
}

TfrmGrant::TfrmGrant(TfrmObject* owner) : m_owner(owner), m_tie(this, Title(), [this] { return Frame(); }) {
    setObjectName(QStringLiteral("frmGrant"));
    setWindowTitle(m_tie.Caption(owner));
    resize(720, 520);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* top = new QHBoxLayout;
    auto* pnlPersonalColor = new QWidget(this);
    pnlPersonalColor->setObjectName(QStringLiteral("pnlPersonalColor"));
    pnlPersonalColor->setFixedWidth(8);
    ShowConnectionColor(pnlPersonalColor, owner->MYSID);
    top->addWidget(pnlPersonalColor);
    auto* tolCmd = new QToolBar(this);
    tolCmd->setObjectName(QStringLiteral("tolCmd"));
    tolCmd->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    actExec = new QAction(Image(28), tr("実行(&E)"), this);
    actExec->setObjectName(QStringLiteral("actExec"));
    actExec->setToolTip(tr("権限の付与を行います。"));
    actExit = new QAction(Image(42), tr("終了(&X)"), this);
    actExit->setObjectName(QStringLiteral("actExit"));
    actExit->setToolTip(tr("画面を閉じます。"));
    tolCmd->addAction(actExec);
    tolCmd->addAction(actExit);
    top->addWidget(tolCmd, 1);
    layout->addLayout(top);
    connect(actExec, &QAction::triggered, this, [this] {
        try {
            Compile();
        } catch (const platform::EAbort&) {
        }
    });
    connect(actExit, &QAction::triggered, this, [this] { Frame()->close(); });
    auto* mnuObject = new QMenu(tr("権限付与(&O)"), this);
    mnuObject->setObjectName(QStringLiteral("mnuObject"));
    mnuObject->addAction(actExec);
    SetMergedMenu(this, mnuObject);

    auto* split = new QSplitter(Qt::Vertical, this);
    auto* upper = new QWidget(split);
    auto* upperRows = new QVBoxLayout(upper);
    upperRows->setContentsMargins(0, 0, 0, 0);
    auto* captions = new QHBoxLayout;
    captions->addWidget(new QLabel(tr(" ユーザー一覧"), upper), 1);
    auto* lblTopRight = new QLabel(tr(" 権限一覧"), upper);
    lblTopRight->setObjectName(QStringLiteral("lblTopRight"));
    captions->addWidget(lblTopRight, 1);
    upperRows->addLayout(captions);
    auto* lists = new QHBoxLayout;
    lstUser = new TqzListView(upper);
    lstUser->setObjectName(QStringLiteral("lstUser"));
    lstUser->setMultiSelect(false);
    lstUser->setHeaderLabels({tr("名前"), tr("タイプ")});
    lstUser->header()->setStretchLastSection(false);
    lstUser->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    lstUser->setColumnWidth(1, 60);
    lists->addWidget(lstUser, 1);
    chkGrant = new controls::TqzCheckListBox(upper);
    chkGrant->setObjectName(QStringLiteral("chkGrant"));
    // The grayed mark is offered only where it was loaded: from unchecked one
    // click grants (AfterClick puts a loaded grayed mark back into the cycle).
    chkGrant->setAllowGrayed(false);
    for (const TObjectPrivilegeDef& d : ObjectPrivilegeDefs())
        chkGrant->addItem(
            QCoreApplication::translate("qzo::tools::ObjectPrivileges", d.caption.toUtf8().constData()));
    lists->addWidget(chkGrant, 1);
    upperRows->addLayout(lists);
    auto* lower = new QWidget(split);
    auto* lowerRows = new QVBoxLayout(lower);
    lowerRows->setContentsMargins(0, 0, 0, 0);
    lowerRows->addWidget(new QLabel(tr(" 付与済みの権限"), lower));
    lstGrant = new TqzListView(lower);
    lstGrant->setObjectName(QStringLiteral("lstGrant"));
    lstGrant->setMultiSelect(true);
    lstGrant->setHeaderLabels(
        {tr("権限付与先"), tr("権限名"), QStringLiteral("GRANT"), tr("オブジェクト名")});
    lstGrant->setColumnWidth(0, 140);
    lstGrant->setColumnWidth(1, 120);
    lstGrant->setColumnWidth(2, 124);
    lowerRows->addWidget(lstGrant, 1);
    layout->addWidget(split, 1);

    auto* popObj = new QMenu(this);
    popObj->setObjectName(QStringLiteral("popObj"));
    popRevoke = popObj->addAction(tr("権限の取消(&R)"));
    popRevoke->setObjectName(QStringLiteral("popRevoke"));
    lstGrant->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(lstGrant, &QWidget::customContextMenuRequested, this,
            [this, popObj](const QPoint& at) { popObj->popup(lstGrant->viewport()->mapToGlobal(at)); });
    connect(popRevoke, &QAction::triggered, this, [this] { popRevokeClick(); });
    lstGrant->installEventFilter(this);
    connect(lstUser, &QTreeWidget::itemSelectionChanged, this, [this] { lstUserSelectItem(); });
    connect(lstUser, &QTreeWidget::itemDoubleClicked, this, [this] { lstUserDblClick(); });
    chkGrant->OnClickCheckL = [this](controls::TqzCheckListBox*) { AfterClick(); };
    chkGrant->OnClickCheckR = [this](controls::TqzCheckListBox*) { AfterClick(); };
    actExec->setEnabled(false);
}

void TfrmGrant::AfterCreate() {
    SetOwnerForm(m_owner);
    CreateTaskButton();
    SetTaskImage(91);
    m_tie.ShowCaption(m_owner);
    QStringList users, roles;
    m_owner->GetUser(users, true);
    const QSignalBlocker block(lstUser);
    for (const QString& u : users) {
        QTreeWidgetItem* item = lstUser->AddItem(u, {QStringLiteral("USER")});
        item->setIcon(0, Image(u == m_owner->UserName() ? 3 : 2));
        item->setData(0, kTypeRole, u == m_owner->UserName() ? 3 : 2);
    }
    if (m_owner->DBAMODE)
        m_owner->GetRole(roles);
    for (const QString& r : roles) {
        QTreeWidgetItem* item = lstUser->AddItem(r, {QStringLiteral("ROLE")});
        item->setIcon(0, Image(68));
        item->setData(0, kTypeRole, 68);
    }
    FormActivate();
}

void TfrmGrant::Activate() {
    TqzForm::Activate();
    // The close question brings the window to the front: a reload then would
    // drop the very changes it asks about.
    if (m_closing)
        return;
    // Works on the objects selected in the connection window now.
    FormActivate();
}

bool TfrmGrant::CloseQuery() {
    const QScopedValueRollback closing(m_closing, true);
    return TqzForm::CloseQuery();
}

QString TfrmGrant::Grantee() const {
    const QList<QTreeWidgetItem*> selected = lstUser->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text(0);
}

void TfrmGrant::ResolveSynonym(TItem& item, int position) {
    QString owner = item.owner, name = item.name;
    for (;;) {
        QString tOwner, tName, tType;
        {
            db::Query* q = m_owner->OpenSQL(SynonymTargetQuery(m_owner->DBAMODE), {owner, name});
            if (!q->Eof()) {
                tOwner = q->Fields(stcOwner).AsString();
                tName = q->Fields(stcName).AsString();
                tType = q->Fields(stcType).AsString();
            }
            m_owner->qryExec.Close();
        }
        if (tType != QLatin1String("SYNONYM")) {
            item.targetOwner = tOwner;
            item.targetName = tName;
            item.targetType = GetObjectTypeCode(tType);
            return;
        }
        const QString key = QString::number(position) + QLatin1Char(':') + QuoteName(tOwner) +
                            QLatin1Char('.') + QuoteName(tName);
        if (Synonyms.contains(key)) {
            Synonyms.clear();
            ShowMessageBox(tr("シノニムが循環参照しているため権限付与ができません。"),
                           mb::OK | mb::ICONWARNING);
            Frame()->close();
            platform::Abort();
        }
        Synonyms.insert(key, 1);
        owner = tOwner;
        name = tName;
    }
}

void TfrmGrant::LoadItems() {
    FItems.clear();
    TqzListView* list = m_owner->lstObject;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* entry = list->topLevelItem(i);
        if (!entry->isSelected())
            continue;
        TItem item;
        item.owner = entry->text(1);
        item.name = entry->text(0);
        item.type = connection::TObjectNavigator::EntryCode(entry);
        item.targetOwner = item.owner;
        item.targetName = item.name;
        item.targetType = item.type;
        if (item.type == otSynonym)
            ResolveSynonym(item, int(FItems.size()));
        FItems << item;
    }
    Synonyms.clear();
}

QString TfrmGrant::ObjectText(const TItem& item) const {
    return GrantObjectText(item.type, QuoteName(item.owner), QuoteName(item.name));
}

void TfrmGrant::FormActivate() {
    platform::WaitCursor wait;
    LoadItems();
    LoadGrantList();
}

void TfrmGrant::LoadGrantList() {
    platform::WaitCursor wait;
    lstGrant->clear();
    for (int k = 0; k < chkGrant->count(); ++k) {
        chkGrant->setItemEnabledL(k, false);
        chkGrant->setItemEnabledR(k, false);
        chkGrant->setCheckedL(k, false);
        chkGrant->setCheckedR(k, false);
    }
    const QList<TObjectPrivilegeDef>& defs = ObjectPrivilegeDefs();
    for (const TItem& item : FItems) {
        const bool synonym = item.type == otSynonym;
        const QString quotedOwner = QuoteName(synonym ? item.targetOwner : item.owner);
        const QString quotedName = QuoteName(synonym ? item.targetName : item.name);
        const QString objectText = quotedOwner + QLatin1Char('.') + quotedName;
        // A directory or a Java source is named by its kind, or the server
        // looks for a table of that name.
        const QString onText =
            GrantObjectText(synonym ? item.targetType : item.type, quotedOwner, quotedName);
        db::Query* q =
            m_owner->OpenSQL(GrantListQuery(m_owner->DBAMODE), {item.targetOwner, item.targetName});
        db::QueryCloser closer{m_owner->qryExec};
        for (; !q->Eof(); q->Next()) {
            const QString grantee = q->Fields(editors::hgcGrantee).AsString();
            const QString privilege = q->Fields(editors::hgcPrivilege).AsString();
            const QString key =
                QuoteName(grantee) + QLatin1Char(':') + privilege + QLatin1Char(':') + objectText;
            if (Grants.contains(key))
                continue;
            Grants.insert(key, 1);
            QTreeWidgetItem* row = lstGrant->AddItem(
                grantee, {privilege, q->Fields(editors::hgcGrantable).AsString(), objectText});
            row->setData(0, kTypeRole, GetObjectTypeName(item.type));
            row->setData(0, kOnTextRole, onText);
        }
        for (int k = 0; k < defs.size(); ++k)
            if (defs.at(k).enabledFor.contains(item.targetType))
                chkGrant->setItemEnabledL(k, true);
    }
    Synonyms.clear();
    Grants.clear();
    for (int k = 0; k < chkGrant->count(); ++k)
        chkGrant->setItemEnabledR(k, chkGrant->ItemEnabledL(k));
    RememberStates();
    lstGrant->sortItems(0, Qt::AscendingOrder);
    lstUserSelectItem();
}

void TfrmGrant::lstUserSelectItem() {
    platform::WaitCursor wait;
    actExec->setEnabled(!Grantee().isEmpty());
    std::array<qint64, 10> held{}, grantable{};
    const QString grantee = Grantee();
    if (grantee.isEmpty())
        return;
    for (TItem& item : FItems) {
        db::Query q(m_owner->dbsMain());
        q.SetSQL(GrantCountQuery(m_owner->DBAMODE));
        q.ParamByName(QStringLiteral("GRANTNAME")).SetAsString(grantee);
        q.ParamByName(QStringLiteral("OWNER")).SetAsString(item.targetOwner);
        q.ParamByName(QStringLiteral("TABNAME")).SetAsString(item.targetName);
        q.Open();
        item.held.fill(false);
        item.withOption.fill(false);
        if (!q.Eof())
            for (size_t k = 0; k < 10; ++k) {
                const qint64 h = q.Fields(int(k)).IsNull() ? 0 : q.Fields(int(k)).AsInteger();
                const qint64 g = q.Fields(int(k) + 10).IsNull() ? 0 : q.Fields(int(k) + 10).AsInteger();
                // Counted over objects: one grant from each of two grantors counts once.
                held[k] += h > 0 ? 1 : 0;
                grantable[k] += g > 0 ? 1 : 0;
                item.held[k] = h > 0;
                item.withOption[k] = g > 0;
            }
    }
    const qint64 objects = FItems.size();
    auto state = [objects](qint64 n) {
        // With no object selected nothing is held.
        if (objects == 0 || n == 0)
            return Qt::Unchecked;
        return n == objects ? Qt::Checked : Qt::PartiallyChecked;
    };
    // A role takes no grant option (the server refuses it, ORA-01926): its
    // right boxes stay off.
    const bool role = lstUser->selectedItems().first()->data(0, kTypeRole).toInt() == 68;
    for (int k = 0; k < 10; ++k) {
        chkGrant->setStateL(k, state(held[size_t(k)]));
        chkGrant->setStateR(k, state(grantable[size_t(k)]));
        chkGrant->setItemEnabledR(k, !role && chkGrant->ItemEnabledL(k));
    }
    chkGrant->Save();
    RememberStates();
    SetModified(false);
}

void TfrmGrant::RememberStates() {
    for (int k = 0; k < 10 && k < chkGrant->count(); ++k) {
        m_loadedL[size_t(k)] = m_shownL[size_t(k)] = chkGrant->StateL(k);
        m_loadedR[size_t(k)] = m_shownR[size_t(k)] = chkGrant->StateR(k);
    }
}

void TfrmGrant::AfterClick() {
    // The list cycles unchecked -> checked -> unchecked; where the box was
    // loaded grayed the step from unchecked returns to grayed (untouched), so
    // the cycle is grayed -> checked -> unchecked -> grayed.
    const auto step = [](Qt::CheckState loaded, Qt::CheckState& shown, Qt::CheckState now) {
        if (loaded == Qt::PartiallyChecked && shown == Qt::Unchecked && now == Qt::Checked)
            now = Qt::PartiallyChecked;
        shown = now;
        return now;
    };
    for (int k = 0; k < 10 && k < chkGrant->count(); ++k) {
        const Qt::CheckState l = step(m_loadedL[size_t(k)], m_shownL[size_t(k)], chkGrant->StateL(k));
        if (l != chkGrant->StateL(k))
            chkGrant->setStateL(k, l);
        const Qt::CheckState r = step(m_loadedR[size_t(k)], m_shownR[size_t(k)], chkGrant->StateR(k));
        if (r != chkGrant->StateR(k))
            chkGrant->setStateR(k, r);
    }
    SetModified(true);
}

void TfrmGrant::lstUserDblClick() {
    const QList<QTreeWidgetItem*> selected = lstUser->selectedItems();
    if (selected.isEmpty())
        return;
    app::TOpenRequest request;
    request.objectType = selected.first()->data(0, kTypeRole).toInt() == 68 ? otRole : otOtherUser;
    request.objectName = selected.first()->text(0);
    request.openMode = G_Option.OpenMode;
    try {
        app::catalog().OpenObject(m_owner, request);
    } catch (const platform::EAbort&) {
    }
}

void TfrmGrant::Compile() {
    const QString name = Grantee();
    if (name.isEmpty()) {
        ShowMessageBox(tr("ユーザーを選択して下さい。"), mb::OK | mb::ICONWARNING);
        platform::Abort();
    }
    if (ShowMessageBox(tr("権限を付与しますか？"), mb::YESNO | mb::ICONQUESTION) != mb::IDYES)
        return;
    const QString grantee = GranteeName(name);
    const QList<TObjectPrivilegeDef>& defs = ObjectPrivilegeDefs();
    if (!ConfirmPassedOnRevokes(name, grantee) || !app::ConfirmCommit(m_owner->dbsMain(), tr("権限の付与")))
        return;
    QStringList refused;  // the revokes the server refused as not granted by this user
    int done = 0;         // objects whose changes were all sent
    bool stopped = false;
    QString running;  // the statement sent last
    try {
        platform::WaitCursor wait;
        const auto finally = qScopeGuard([] { app::DefaultStatus(); });
        int count = 0;
        for (const TItem& item : FItems) {
            if (connection::TObjectNavigator::EscapePoll()()) {
                stopped = true;
                break;
            }
            app::SetStatus(connection::NavigatorLoopMessage(++count, int(FItems.size())));
            for (int k = 0; k < defs.size(); ++k) {
                for (const QString& sql : PlannedStatements(item, k, grantee)) {
                    try {
                        running = sql;
                        m_owner->ExecuteSQL(sql);
                    } catch (...) {
                        if (!NotGrantedByThisUser(std::current_exception()))
                            throw;
                        refused << sql;
                        break;  // the rest of this privilege on this object
                    }
                }
            }
            ++done;
        }
    } catch (...) {
        // Esc broke the running statement: a stop as between objects, told
        // with what was done, and the states read again.
        if (platform::isUserCancel(std::current_exception())) {
            stopped = true;
        } else {
            // The statements run so far stay; no reload and no completion message.
            ShowFailure(std::current_exception(), running);
            return;
        }
    }
    LoadGrantList();
    // A stopped run or a refused revoke is no success: say what was done.
    QStringList notes;
    if (stopped)
        notes << tr("処理を中断しました。\n%1 件のオブジェクトのうち %2 件の権限を変更しました。")
                     .arg(FItems.size())
                     .arg(done);
    if (!refused.isEmpty())
        notes << tr("次の権限は、このユーザーが付与したものではないため取り消せませんでした。\n\n%1")
                     .arg(refused.join(QLatin1Char('\n')));
    if (!notes.isEmpty()) {
        ShowMessageBox(notes.join(QStringLiteral("\n\n")), mb::OK | mb::ICONWARNING);
        return;
    }
    ShowMessageBox(tr("権限を付与しました。"), mb::OK | mb::ICONINFORMATION);
}

QStringList TfrmGrant::PlannedStatements(const TItem& item, int k, const QString& grantee) const {
    const TObjectPrivilegeDef& def = ObjectPrivilegeDefs().at(k);
    if (!def.issuedFor.contains(item.type) || !chkGrant->IsChangedLines(k) || !chkGrant->ItemEnabledL(k))
        return {};
    return GrantStatements(def.name, ObjectText(item), grantee, chkGrant->StateL(k), chkGrant->StateR(k),
                           item.held[size_t(k)], item.withOption[size_t(k)]);
}

bool TfrmGrant::ConfirmPassedOnRevokes(const QString& name, const QString& grantee) {
    // The server has no REVOKE of the grant option alone: it goes with a REVOKE
    // of the privilege before the plain GRANT, and that REVOKE also takes the
    // privilege from everybody the grantee passed it on to. Those are named
    // before anything is sent.
    QStringList lost;
    {
        platform::WaitCursor wait;
        const QList<TObjectPrivilegeDef>& defs = ObjectPrivilegeDefs();
        for (const TItem& item : FItems)
            for (int k = 0; k < defs.size(); ++k) {
                if (PlannedStatements(item, k, grantee).size() != 2)
                    continue;
                db::Query* q = m_owner->OpenSQL(PassedOnGrantsQuery(m_owner->DBAMODE),
                                                {name, item.targetOwner, item.targetName, defs.at(k).name});
                db::QueryCloser closer{m_owner->qryExec};
                for (; !q->Eof(); q->Next())
                    lost << QStringLiteral("%1 ON %2 : %3")
                                .arg(defs.at(k).name, ObjectText(item), GranteeName(q->Fields(0).AsString()));
            }
    }
    if (lost.isEmpty())
        return true;
    return ShowMessageBox(tr("WITH GRANT OPTION は権限をいったん取り消してから付与し直して外すため、"
                             "%1 が付与した次の権限も取り消されます。\n\n%2\n\nよろしいですか？")
                              .arg(grantee, lost.join(QLatin1Char('\n'))),
                          mb::YESNO | mb::ICONWARNING | mb::DEFBUTTON2) == mb::IDYES;
}

void TfrmGrant::popRevokeClick() {
    QList<QTreeWidgetItem*> rows;
    for (int i = 0; i < lstGrant->topLevelItemCount(); ++i)
        if (lstGrant->topLevelItem(i)->isSelected())
            rows << lstGrant->topLevelItem(i);
    if (rows.isEmpty())
        return;
    bool cascade = false, force = false;
    if (ShowMessageDlgCheck(tr("オブジェクト権限を取り消しますか？"), mb::YESNO | mb::ICONQUESTION,
                            {MessageCheck{tr("CASCADE CONSTRAINTS オプション"), &cascade},
                             MessageCheck{tr("FORCE オプション"), &force}}) != mb::IDYES ||
        !app::ConfirmCommit(m_owner->dbsMain(), tr("権限の取り消し")))
        return;
    QString running;
    try {
        platform::WaitCursor wait;
        for (QTreeWidgetItem* row : rows) {
            // The list keeps whole privilege names.
            running = RevokeStatement(row->text(1).trimmed(), row->data(0, kOnTextRole).toString(),
                                      GranteeName(row->text(0)), cascade, force);
            m_owner->ExecuteSQL(running);
            delete row;
        }
    } catch (...) {
        ShowFailure(std::current_exception(), running);
        return;
    }
    LoadGrantList();
    ShowMessageBox(tr("権限を取り消しました。"), mb::OK | mb::ICONINFORMATION);
}

bool TfrmGrant::eventFilter(QObject* watched, QEvent* e) {
    if (watched == lstGrant && e->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) {
        popRevokeClick();
        return true;
    }
    return TqzForm::eventFilter(watched, e);
}

}  // namespace qzo::tools
