#include "admin/session_window.h"

#include "admin/own_layout.h"
#include "admin/trace_window.h"
#include "app/catalog.h"
#include "app/message_boxes.h"
#include "app/object_types.h"
#include "app/options.h"
#include "app/pane_size.h"
#include "app/qz_registry.h"
#include "app/status_text.h"
#include "connection/object_window.h"
#include "controls/input_controls.h"
#include "controls/list_view.h"
#include "db/connection.h"
#include "db/errors.h"
#include "db/query.h"
#include "db/query_closer.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/wait_cursor.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QScopeGuard>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace qzo::connection;

using namespace qzo::app;

namespace qzo::admin {

namespace mb = platform::mb;
using controls::TqzListView;

namespace {

constexpr int kSerialColumn = 8;
constexpr int kStatusColumn = 1;
constexpr int kObjectIdColumn = 2;
constexpr int kLockStateImage = 6;
const QString kListHeight = QStringLiteral("ListHeight");

struct Column {
    QString caption;
    int width;
    Qt::Alignment align = Qt::AlignLeft;
};

void setColumns(TqzListView* list, std::initializer_list<Column> columns) {
    QStringList captions;
    for (const Column& c : columns)
        captions << c.caption;
    list->setHeaderLabels(captions);
    int i = 0;
    for (const Column& c : columns) {
        if (c.width >= 0)
            list->setColumnWidth(i, c.width);
        if (c.width == 0)
            list->setColumnHidden(i, true);
        list->setColumnAlignment(i, c.align);
        ++i;
    }
}

// The program's file name: the text after the last backslash or colon.
QString programFile(const QString& program) {
    const qsizetype cut = std::max(program.lastIndexOf(u'\\'), program.lastIndexOf(u':'));
    return program.mid(cut + 1);
}

bool ask(const QString& text) {
    return ShowMessageBox(text, mb::YESNO | mb::ICONQUESTION) == mb::IDYES;
}

// A list filled between begin-update and end-update, whatever happens.
auto HoldUpdates(TqzListView* list) {
    list->setUpdatesEnabled(false);
    return qScopeGuard([list = QPointer<TqzListView>(list)] {
        if (list)
            list->setUpdatesEnabled(true);
    });
}

}  // namespace

QAction* MakeCheckButton(QObject* parent, const char* name, const QString& hint, int image, bool down) {
    auto* a = new QAction(MainImage(image), QString(), parent);
    a->setObjectName(QString::fromLatin1(name));
    a->setToolTip(hint);
    a->setCheckable(true);
    a->setChecked(down);
    return a;
}

TfrmSession::TfrmSession(TqzDBForm* connection) : TfrmAdminBase(QStringLiteral("TfrmSession"), connection) {
    resize(760, 520);
    auto action = [this](const char* name, const QString& caption, int image, const QString& hint = {}) {
        auto* a = image >= 0 ? new QAction(Picture(image), caption, this) : new QAction(caption, this);
        a->setObjectName(QString::fromLatin1(name));
        if (!hint.isEmpty())
            a->setToolTip(hint);
        return a;
    };
    actKill = action("actKill", tr("切断(&D)"), 41, tr("選択中のセッションをデータベースより切断します。"));
    actSQLCancel = action("actSQLCancel", tr("SQLのキャンセル(&C)"), -1,
                          tr("選択中のセッションのSQLをキャンセルします。"));
    actTraceOn = action("actTraceOn", tr("トレース開始(&S)"), -1, tr("トレース開始"));
    actTraceOn->setStatusTip(tr("選択中のセッションにトレースを行います。"));
    actTraceOff = action("actTraceOff", tr("トレース終了(&E)"), -1, tr("トレース終了"));
    actTraceOff->setStatusTip(tr("選択したセッションのトレースを終了します。"));
    actTraceView = action("actTraceView", tr("トレースの表示(&V)"), -1, tr("トレースの表示"));
    actTraceView->setStatusTip(tr("選択したセッションのトレース結果を表示します。"));
    actRefresh->setIcon(Picture(16));
    connect(actKill, &QAction::triggered, this, [this] { actKillExecute(); });
    connect(actSQLCancel, &QAction::triggered, this, [this] { actSQLCancelExecute(); });
    connect(actTraceOn, &QAction::triggered, this, [this] { actTraceOnExecute(); });
    connect(actTraceOff, &QAction::triggered, this, [this] { actTraceOffExecute(); });
    connect(actTraceView, &QAction::triggered, this, [this] { actTraceViewExecute(); });

    auto check = [this](const char* name, const QString& hint, int image, bool down) {
        return MakeCheckButton(this, name, hint, image, down);
    };
    btnUser = check("btnUser", tr("ユーザーセッションを表示"), 3, true);
    btnBG = check("btnBG", tr("バックグラウンドセッションを表示"), 5, false);
    btnLock = check("btnLock", tr("表ロック状態を表示する"), 6, false);
    btnSys = check("btnSys", tr("使用中オブジェクトにSYSオブジェクトも表示する"), 77, false);
    btnPublic = check("btnPublic", tr("使用中オブジェクトにPUBLICオブジェクトも表示する"), 78, false);
    connect(btnUser, &QAction::triggered, this, [this] { btnUserClick(btnUser); });
    connect(btnBG, &QAction::triggered, this, [this] { btnUserClick(btnBG); });
    for (QAction* a : {btnLock, btnSys, btnPublic})
        connect(a, &QAction::triggered, this, [this] { btnSysClick(); });

    for (QAction* a : {actKill, actRefresh, actExit})
        tolCmd->addAction(a);
    tolCmd->addSeparator();
    for (QAction* a : {btnUser, btnBG, btnLock, btnSys, btnPublic})
        tolCmd->addAction(a);
    tolCmd->addWidget(btnOutput);

    mnuObject->setTitle(tr("セッション情報(&O)"));
    popSession = new QMenu(this);
    popSession->setObjectName(QStringLiteral("popSession"));
    for (QMenu* m : {mnuObject, popSession}) {
        m->addAction(actKill);
        m->addAction(actSQLCancel);
        m->addSeparator();
        m->addAction(actTraceOn);
        m->addAction(actTraceOff);
        m->addAction(actTraceView);
    }

    lstSession = new TqzListView(this);
    lstSession->setObjectName(QStringLiteral("lstSession"));
    AttachList(lstSession);
    lstSession->setMultiSelect(false);
    setColumns(lstSession, {{tr("ｾｯｼｮﾝID"), 70},
                            {tr("状態"), 70},
                            {tr("ｲﾝｽﾀﾝｽ名"), 90},
                            {tr("ユーザー"), 90},
                            {tr("スキーマ"), 90},
                            {tr("OSユーザー"), 90},
                            {tr("マシン名"), 100},
                            {tr("実行プログラム"), 120},
                            {tr("ｼﾘｱﾙNo."), 70, Qt::AlignRight},
                            {tr("実行コマンド"), 200}});
    lstSession->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(lstSession, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { popSession->popup(lstSession->viewport()->mapToGlobal(at)); });
    connect(lstSession, &QTreeWidget::itemSelectionChanged, this, [this] {
        UpdateActions();
        LoadPage();
    });
    lstSession->installEventFilter(this);

    pagSession = new QTabWidget(this);
    pagSession->setObjectName(QStringLiteral("pagSession"));
    pagSession->setTabPosition(QTabWidget::South);
    auto page = [this](const char* name, const QString& caption, TqzListView*& list, const char* listName) {
        auto* tab = new QWidget(pagSession);
        tab->setObjectName(QString::fromLatin1(name));
        auto* layout = new QVBoxLayout(tab);
        layout->setContentsMargins(0, 0, 0, 0);
        list = new TqzListView(tab);
        list->setObjectName(QString::fromLatin1(listName));
        AttachList(list);
        layout->addWidget(list);
        pagSession->addTab(tab, caption);
        return tab;
    };
    tabStat = page("tabStat", tr("統計情報"), lstStat, "lstStat");
    tabCursor = page("tabCursor", tr("カーソル"), lstCursor, "lstCursor");
    tabAccess = page("tabAccess", tr("オブジェクト"), lstAccess, "lstAccess");
    static_cast<QVBoxLayout*>(tabStat->layout())->insertWidget(0, pnlFind);
    btnFind->setToolTip(tr("検索"));
    lstStat->setMultiSelect(false);
    lstAccess->setMultiSelect(false);
    setColumns(lstStat, {{"No.", 60},
                         {"CLASS", 60, Qt::AlignRight},
                         {tr("項目名"), 320},
                         {tr("現在値"), 100, Qt::AlignRight},
                         {tr("増分値"), 100, Qt::AlignRight}});
    setColumns(lstCursor, {{tr("現在オープン中のカーソル"), -1}});
    setColumns(lstAccess, {{tr("現在使用中のオブジェクト"), 180}, {tr("所有者"), -1}, {"OBJECT_ID", 0}});
    m_statNote = new TListNote(lstStat);
    m_cursorNote = new TListNote(lstCursor);
    m_accessNote = new TListNote(lstAccess);

    popAccess = new QMenu(this);
    popAccess->setObjectName(QStringLiteral("popAccess"));
    mnuOpen = action("mnuOpen", tr("開く(&O)"), 17);
    popAccess->addAction(mnuOpen);
    connect(mnuOpen, &QAction::triggered, this, [this] { mnuOpenClick(); });
    lstAccess->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(lstAccess, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        mnuOpen->setVisible(lstAccess->ItemIndex() >= 0);
        popAccess->popup(lstAccess->viewport()->mapToGlobal(at));
    });
    connect(lstAccess, &QTreeWidget::itemDoubleClicked, this, [this] { mnuOpenClick(); });
    lstAccess->installEventFilter(this);
    connect(pagSession, &QTabWidget::currentChanged, this, [this] {
        m_listFocused = false;
        pagSessionChange();
    });
    for (TqzListView* l : {lstStat, lstCursor, lstAccess})
        connect(l, &QTreeWidget::itemSelectionChanged, this, [this] { m_listFocused = false; });
    connect(lstSession, &QTreeWidget::itemSelectionChanged, this, [this] { m_listFocused = true; });

    splitter = new QSplitter(Qt::Vertical, this);
    splitter->setObjectName(QStringLiteral("splitter"));
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(lstSession);
    splitter->addWidget(pagSession);
    Body()->addWidget(splitter);
    UpdateActions();
}

int TfrmSession::DbVer() const {
    return OwnerForm() ? OwnerForm()->DBVer : 0;
}

void TfrmSession::PrepareConnection() {
    actSQLCancel->setVisible(CanCancelSql(DbVer()));
}

void TfrmSession::LoadLayout() {
    TfrmAdminBase::LoadLayout();
    int height = Frame()->height() / 2;
    TqzRegistry& reg = qzRegistry();
    if (OpenLayoutForRead(reg, LayoutKey(), kListHeight)) {
        height = reg.GetInteger(kListHeight, height);
        reg.CloseKey();
    }
    splitter->setSizes(
        qzo::app::StoredSplit(splitter->height(), height, 0,
                              std::max(qzo::app::kMinPaneSize, lstSession->minimumSizeHint().height())));
}

void TfrmSession::SaveLayout() {
    TfrmAdminBase::SaveLayout();
    SaveOwnLayout(qzRegistry(), LayoutKey(),
                  [this](TqzRegistry& reg) { reg.WriteInteger(kListHeight, lstSession->height()); });
}

std::optional<TSessionKey> TfrmSession::SelectedSession() const {
    const int index = lstSession->ItemIndex();
    if (index < 0)
        return std::nullopt;
    const QTreeWidgetItem* item = lstSession->Items(index);
    return ParseSessionKey(item->text(0), item->text(kSerialColumn));
}

QString TfrmSession::SelectedSid() const {
    const int index = lstSession->ItemIndex();
    return index < 0 ? QString() : lstSession->Items(index)->text(0).trimmed();
}

void TfrmSession::UpdateActions() {
    const bool selected = lstSession->ItemIndex() >= 0;
    for (QAction* a : {actKill, actSQLCancel, actTraceOn, actTraceOff, actTraceView})
        a->setEnabled(selected);
    actSQLCancel->setVisible(CanCancelSql(DbVer()));
}

void TfrmSession::btnUserClick(QAction* clicked) {
    if (!btnUser->isChecked() && !btnBG->isChecked())
        clicked->setChecked(true);
    Reload();
}

void TfrmSession::btnSysClick() {
    if (lstSession->ItemIndex() >= 0 && pagSession->currentWidget() == tabAccess)
        LoadPage();
}

void TfrmSession::Reload() {
    platform::WaitCursor wait;
    QPointer<TfrmSession> self(this);
    UpdateCaption();
    TqzDBForm* owner = OwnerForm();
    const int ownSid = owner ? owner->MYSID : 0;
    // The session, not its SID: a SID the server gave to a new session since
    // is another session, and the actions must not pass to it unseen.
    const std::optional<TSessionKey> remembered = SelectedSession();
    db::Query query(owner ? owner->dbsMain() : nullptr);
    {
        const auto guard = HoldUpdates(lstSession);
        const QSignalBlocker block(lstSession);
        // A read that fails leaves the sessions shown before, selection and all.
        TShownRows shown(lstSession);
        {
            db::QueryCloser closer(query);
            GuardPrivilege([&] {
                QString instance;
                query.SetSQL(InstanceNameQuery());
                query.Open();
                if (!query.Eof())
                    instance = query.Fields(0).AsString();
                query.Close();
                query.SetSQL(SessionListQuery(btnUser->isChecked(), btnBG->isChecked()));
                query.Open();
                while (!query.Eof()) {
                    const qint64 sid = query.FieldByName(QStringLiteral("SID")).AsInteger();
                    const QString status = query.FieldByName(QStringLiteral("STATUS")).AsString();
                    auto* item = new QTreeWidgetItem;
                    item->setText(0, QString::asprintf("%8lld", sid));
                    item->setText(1, status);
                    item->setText(2, instance);
                    item->setText(3, query.FieldByName(QStringLiteral("USERNAME")).AsString());
                    item->setText(4, query.FieldByName(QStringLiteral("SCHEMANAME")).AsString());
                    item->setText(5, query.FieldByName(QStringLiteral("OSUSER")).AsString());
                    item->setText(6, query.FieldByName(QStringLiteral("MACHINE")).AsString());
                    item->setText(7, programFile(query.FieldByName(QStringLiteral("PROGRAM")).AsString()));
                    item->setText(kSerialColumn, query.FieldByName(QStringLiteral("SERIAL#")).AsString());
                    item->setTextAlignment(kSerialColumn, Qt::AlignRight | Qt::AlignVCenter);
                    item->setText(9,
                                  CommandName(int(query.FieldByName(QStringLiteral("COMMAND")).AsInteger())));
                    const bool own = sid == ownSid;
                    for (int c = 0; c < 10; ++c)
                        if (const auto colour = SessionCellColour(own, c, status))
                            qzo::app::SetSchemeForeground(item, c, colour);
                    lstSession->addTopLevelItem(item);
                    query.Next();
                }
            });
        }
        if (!self)
            return;
        shown.Replaced();
        lstSession->Sort();
        for (int i = 0; remembered && i < lstSession->ItemCount(); ++i) {
            QTreeWidgetItem* item = lstSession->Items(i);
            if (ParseSessionKey(item->text(0), item->text(kSerialColumn)) == remembered) {
                lstSession->setCurrentItem(item);
                break;
            }
        }
    }
    UpdateActions();
    UpdateOutputActions();
    LoadPage();
}

void TfrmSession::pagSessionChange() {
    LoadPage();
}

TListNote* TfrmSession::NoteOf(const QWidget* page) const {
    return page == tabStat ? m_statNote : page == tabCursor ? m_cursorNote : m_accessNote;
}

void TfrmSession::LoadPage() {
    QWidget* page = pagSession->currentWidget();
    TListNote* note = NoteOf(page);
    note->SetText(SelectedSid().isEmpty() ? tr("セッションを選択すると表示します。") : QString());
    try {
        if (page == tabStat)
            LoadStatistics();
        else if (page == tabCursor)
            LoadCursors();
        else if (page == tabAccess)
            LoadAccess();
    } catch (...) {
        // Stopped or failed: the rows there are another session's, or only a
        // part of this one's, and pass for neither.
        if (auto* list = qobject_cast<QTreeWidget*>(note->parent()))
            list->clear();
        note->SetText(TListNote::NotRead());
        throw;
    }
}

void TfrmSession::LoadStatistics() {
    const QString sid = SelectedSid();
    if (sid.isEmpty())
        return;
    platform::WaitCursor wait;
    auto* owner = qobject_cast<TfrmObject*>(OwnerForm());
    const bool lookups = UsesRowLookups(DbVer());
    const QString find = txtFind->text().toUpper();
    db::Query query(OwnerForm()->dbsMain());
    const auto guard = HoldUpdates(lstStat);
    db::QueryCloser closer(query);
    GuardPrivilege([&] {
        query.SetSQL(StatisticsQuery(DbVer()));
        query.ParamByName(QStringLiteral("SID")).SetAsString(sid);
        query.Open();
        lstStat->clear();
        while (!query.Eof()) {
            const qint64 number = query.FieldByName(QStringLiteral("STATISTIC#")).AsInteger();
            const QString value = query.FieldByName(QStringLiteral("VALUE")).AsString();
            QString cls, name;
            if (lookups) {
                db::Query* look = owner->OpenSQL(StatisticNameLookup(), {QString::number(number)});
                if (!look->Eof()) {
                    cls = look->Fields(sncClass).AsString();
                    name = look->Fields(sncName).AsString();
                }
                look->Close();
            } else {
                cls = query.FieldByName(QStringLiteral("CLASS")).AsString();
                name = query.FieldByName(QStringLiteral("NAME")).AsString();
            }
            if (find.isEmpty() || name.toUpper().contains(find)) {
                QTreeWidgetItem* item =
                    lstStat->AddItem(QString::asprintf("%4lld", number), {cls, name, value, value});
                for (int c = 1; c < 5; ++c)
                    if (c != 2)
                        item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
            }
            query.Next();
        }
    });
    lstStat->Sort();
}

void TfrmSession::LoadCursors() {
    platform::WaitCursor wait;
    const auto guard = HoldUpdates(lstCursor);
    lstCursor->clear();
    const QString sid = SelectedSid();
    if (sid.isEmpty())
        return;
    auto* owner = qobject_cast<TfrmObject*>(OwnerForm());
    const bool lookups = UsesRowLookups(DbVer());
    db::Query query(OwnerForm()->dbsMain());
    db::QueryCloser closer(query);
    GuardPrivilege([&] {
        query.SetSQL(CursorQuery(DbVer()));
        query.ParamByName(QStringLiteral("SID")).SetAsString(sid);
        query.Open();
        QString lastKey;
        QTreeWidgetItem* current = nullptr;
        while (!query.Eof()) {
            const QString address = query.FieldByName(QStringLiteral("ADDRESS")).AsString();
            const QString hash = query.FieldByName(QStringLiteral("HASH_VALUE")).AsString();
            const QString key = address + u'\n' + hash;
            QStringList pieces;
            if (lookups) {
                db::Query* look = owner->OpenSQL(CursorTextLookup(), {hash});
                while (!look->Eof()) {
                    pieces << look->Fields(0).AsString();
                    look->Next();
                }
                look->Close();
            } else {
                pieces << query.FieldByName(QStringLiteral("SQL_TEXT")).AsString();
            }
            for (const QString& piece : pieces) {
                if (!current || key != lastKey)
                    current = lstCursor->AddItem(piece);
                else
                    current->setText(0, current->text(0) + piece);
                lastKey = key;
            }
            query.Next();
        }
    });
}

void TfrmSession::LoadAccess() {
    platform::WaitCursor wait;
    const auto guard = HoldUpdates(lstAccess);
    lstAccess->clear();
    const QString sid = SelectedSid();
    if (sid.isEmpty())
        return;
    auto* owner = qobject_cast<TfrmObject*>(OwnerForm());
    const bool lookups = UsesRowLookups(DbVer());
    db::Query query(OwnerForm()->dbsMain());
    auto add = [this](const QString& name, const QString& schema, const QString& type, const QString& id) {
        QTreeWidgetItem* item = lstAccess->AddItem(name, {schema, id});
        const int code = GetObjectTypeCode(type);
        item->setData(0, Qt::UserRole + 1, code);
        if (code >= 0)
            item->setIcon(0, Picture(code));
    };
    db::QueryCloser closer(query);
    GuardPrivilege([&] {
        query.SetSQL(AccessQuery(DbVer(), btnPublic->isChecked(), btnSys->isChecked()));
        query.ParamByName(QStringLiteral("SID")).SetAsString(sid);
        query.Open();
        while (!query.Eof()) {
            const QString name = query.Fields(acObject).AsString();
            const QString schema = query.Fields(acOwner).AsString();
            if (lookups) {
                const QString type = query.Fields(alcType).AsString();
                db::Query* look =
                    owner->OpenSQL(AccessObjectLookup(), {schema, query.Fields(alcName).AsString(), type});
                const bool found = !look->Eof();
                const QString id = found ? look->Fields(0).AsString() : QString();
                look->Close();
                if (found)
                    add(name, schema, type, id);
            } else {
                add(name, schema, query.Fields(acType).AsString(), query.Fields(acObjectId).AsString());
            }
            query.Next();
        }
        query.Close();
        if (!btnLock->isChecked())
            return;
        query.SetSQL(TableLockQuery());
        query.ParamByName(QStringLiteral("SID")).SetAsString(sid);
        query.Open();
        while (!query.Eof()) {
            const QString id = query.Fields(0).AsString().trimmed();
            for (int i = 0; i < lstAccess->ItemCount(); ++i)
                if (lstAccess->Items(i)->text(kObjectIdColumn).trimmed() == id)
                    lstAccess->Items(i)->setData(0, Qt::DecorationRole, Picture(kLockStateImage));
            query.Next();
        }
    });
}

void TfrmSession::mnuOpenClick() {
    const int index = lstAccess->ItemIndex();
    if (index < 0 || !OwnerForm())
        return;
    const QTreeWidgetItem* item = lstAccess->Items(index);
    app::TOpenRequest request;
    request.objectType = item->data(0, Qt::UserRole + 1).toInt();
    request.schema = item->text(1);
    request.objectName = item->text(0);
    request.openMode = G_Option.OpenMode;
    request.showRefObject = true;
    request.defTopRecord = 0;
    app::catalog().OpenObject(OwnerForm(), request);
}

bool TfrmSession::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (watched == lstSession && key == Qt::Key_Delete) {
            actKillExecute();
            return true;
        }
        if (watched == lstAccess && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            mnuOpenClick();
            return true;
        }
    }
    return TfrmAdminBase::eventFilter(watched, e);
}

TqzListView* TfrmSession::OutputList() const {
    if (m_listFocused)
        return lstSession;
    QWidget* page = pagSession->currentWidget();
    return page == tabStat ? lstStat : page == tabCursor ? lstCursor : lstAccess;
}

QString TfrmSession::OutputPrefix() const {
    const QStringList& prefixes = Member().excelPrefixes;
    if (m_listFocused)
        return prefixes.value(0);
    return prefixes.value(1 + pagSession->currentIndex());
}

namespace {

// Runs one statement on the trace connection (AS SYSDBA). That session serves
// this one statement only: it is closed whatever happens.
void runOnTraceConnection(TqzDBForm* form, const QString& sql) {
    auto* owner = qobject_cast<TfrmObject*>(form);
    db::Connection* trace = owner->dbsTrace();
    try {
        trace->Open();
        owner->qryExecTrace.SetSQL(sql);
        owner->qryExecTrace.ExecSQL();
    } catch (...) {
        owner->qryExecTrace.Close();
        if (trace->Connected())
            trace->Close();
        throw;
    }
    owner->qryExecTrace.Close();
    if (trace->Connected())
        trace->Close();
}

// ORA-00031: the session could not end at once (it is rolling back, or waits on
// the network) and the server marked it to end as soon as that is done. The
// kill went through: it is no refusal to retry or report as an error.
constexpr int kSessionMarkedForKill = 31;
constexpr int kCannotKillCurrentSession = 27;

bool MarkedForKill(const std::exception& e) {
    return db::oraCode(e) == kSessionMarkedForKill;
}

void TellMarkedForKill() {
    ShowMessageBox(QCoreApplication::translate("qzo::admin",
                                               "セッションに切断のマークを付けました。\n"
                                               "実行中の処理が終わり次第、セッションは切断されます。"),
                   mb::OK | mb::ICONINFORMATION);
}

}  // namespace

void KillSession(TfrmAdminBase* window, const TSessionKey& key) {
    TqzDBForm* owner = window->OwnerForm();
    if (!owner)
        return;
    if (!ask(QCoreApplication::translate("qzo::admin", "指定したセッションを切断しますか？")))
        return;
    QPointer<TfrmAdminBase> self(window);
    const QString sql = KillStatement(key, owner->G_nAcsPoint != 0, owner->DBVer);
    if (owner->G_nAcsPoint != 0) {
        try {
            platform::WaitCursor wait;
            owner->ExecuteSQL(sql);
        } catch (const Error& e) {
            // Esc stopped the call: whether the session went, the list read
            // again would tell; the user asked for nothing more.
            if (app::TellIfCancelled(e))
                platform::Abort();
            // The connection window tells the loss itself, once.
            if (db::isLostConnection(e))
                throw;
            if (!MarkedForKill(e)) {
                QString text = e.message();
                if (text.contains(QLatin1String("ORA-06550")) && text.contains(QLatin1String("RDSADMIN")))
                    text += QCoreApplication::translate(
                        "qzo::admin", "\n\nログイン時の[接続先]コンボボックスの選択が「AMAZON RDS "
                                      "への接続」で接続されている可能性があります。");
                ShowMessageBox(text, mb::OK | mb::ICONERROR);
                throw platform::EAbort();
            }
            TellMarkedForKill();
        }
        if (self)
            window->Reload();
        return;
    }
    QString firstError;
    try {
        platform::WaitCursor wait;
        owner->ExecuteSQL(sql);
    } catch (const Error& e) {
        // Esc is no refusal: no SYSDBA logon is offered for it.
        if (app::TellIfCancelled(e))
            return;
        // Nor is the loss of the program's own session, which the connection
        // window tells once; the list is not read on the lost session.
        if (db::isLostConnection(e))
            throw;
        // Marked: the list read again shows the session as the server has it now.
        if (MarkedForKill(e)) {
            TellMarkedForKill();
        } else if (db::oraCode(e) == kCannotKillCurrentSession) {
            // The program's own session: a SYSDBA logon would end it from
            // outside, and with it the open work of every window on it.
            ShowMessageBox(e.message(), mb::OK | mb::ICONERROR);
            return;
        } else {
            firstError = e.message();
        }
    }
    if (firstError.isNull()) {
        if (self)
            window->Reload();
        return;
    }
    if (!ask(QCoreApplication::translate("qzo::admin",
                                         "ログインユーザーでのセッションの切断に失敗しました。\n"
                                         "SYSDBA接続を試行し,セッションの切断を実行しますか？")))
        return;
    try {
        platform::WaitCursor wait;
        runOnTraceConnection(owner, sql);
    } catch (const Error& e) {
        if (app::TellIfCancelled(e))
            return;
        if (MarkedForKill(e)) {
            TellMarkedForKill();
        } else {
            // A refused SYSDBA logon says nothing about the session: the first error does.
            const QString text = e.message().contains(QLatin1String("ORA-01017")) ? firstError : e.message();
            ShowMessageBox(text, mb::OK | mb::ICONWARNING);
        }
    }
    if (self)
        window->Reload();
}

void TfrmSession::actKillExecute() {
    if (const auto key = SelectedSession())
        KillSession(this, *key);
}

void TfrmSession::actSQLCancelExecute() {
    const auto key = SelectedSession();
    TqzDBForm* owner = OwnerForm();
    if (!key || !owner || !CanCancelSql(owner->DBVer))
        return;
    if (!ask(tr("指定したセッションの実行中SQLをキャンセルしますか？")))
        return;
    QPointer<TfrmSession> self(this);
    try {
        platform::WaitCursor wait;
        owner->ExecuteSQL(CancelSqlStatement(*key));
    } catch (const Error& e) {
        if (app::TellIfCancelled(e))
            platform::Abort();
        // The connection window tells the loss itself, once.
        if (db::isLostConnection(e))
            throw;
        ShowMessageBox(e.message(), mb::OK | mb::ICONERROR);
        throw platform::EAbort();
    }
    ShowMessageBox(tr("処理が終了しました。"), mb::OK | mb::ICONINFORMATION);
    if (self)
        Reload();
}

void TfrmSession::Trace(bool on) {
    const auto key = SelectedSession();
    TqzDBForm* owner = OwnerForm();
    if (!key || !owner)
        return;
    const QString sql = TraceStatement(*key, on);
    bool failed = false;
    try {
        platform::WaitCursor wait;
        owner->ExecuteSQL(sql);
    } catch (const Error& e) {
        // Esc is no refusal: no SYSDBA logon is offered for it.
        if (app::TellIfCancelled(e))
            return;
        // Nor is the loss of the program's own session, which the connection window tells once.
        if (db::isLostConnection(e))
            throw;
        failed = true;
    }
    if (failed) {
        // Logging on AS SYSDBA is the user's choice, as it is for ending a session.
        if (!ask(tr("ログインユーザーでのトレースの切替に失敗しました。\n"
                    "SYSDBA接続を試行し,トレースの切替を実行しますか？")))
            return;
        platform::WaitCursor wait;
        runOnTraceConnection(owner, sql);
    }
    ShowMessageBox(on ? tr("トレースを開始しました。") : tr("トレースを終了しました。"),
                   mb::OK | mb::ICONINFORMATION);
}

void TfrmSession::actTraceOnExecute() {
    Trace(true);
}

void TfrmSession::actTraceOffExecute() {
    Trace(false);
}

void TfrmSession::actTraceViewExecute() {
    const int index = lstSession->ItemIndex();
    if (index < 0 || !OwnerForm())
        return;
    const QTreeWidgetItem* item = lstSession->Items(index);
    // A text that is no number names no session: 0, as the viewer expects.
    const int sid = item->text(0).trimmed().toInt();
    const int serial = item->text(kSerialColumn).trimmed().toInt();
    try {
        TfrmTrace::ShowWindow(OwnerForm(), sid, serial);
    } catch (const platform::EAbort&) {
        // The window of that session was open and has been brought up.
    }
}

}  // namespace qzo::admin
