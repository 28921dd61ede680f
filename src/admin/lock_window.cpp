#include "admin/lock_window.h"

#include "admin/alert_log.h"
#include "admin/lock_sql.h"
#include "admin/session_window.h"
#include "admin/trace_window.h"
#include "app/message_boxes.h"
#include "app/options.h"
#include "app/status_text.h"
#include "app/text_services.h"
#include "connection/object_navigator.h"
#include "controls/list_view.h"
#include "db/query.h"
#include "db/query_closer.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QScopeGuard>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace qzo::app;

namespace qzo::admin {

namespace mb = platform::mb;
using controls::TqzListView;

namespace {

constexpr int kColumnCount = 13;  // "ｾｯｼｮﾝID" to "経過時間"

[[noreturn]] void stopped() {
    ShowMessageBox(QCoreApplication::translate("qzo::admin", "処理を中断します。"), mb::OK | mb::ICONWARNING);
    throw platform::EAbort();
}

}  // namespace

TfrmLock::TfrmLock(TqzDBForm* connection) : TfrmAdminBase(QStringLiteral("TfrmLock"), connection) {
    resize(760, 520);
    auto action = [this](const char* name, const QString& caption, int image, const QString& hint = {}) {
        auto* a = new QAction(caption, this);
        a->setObjectName(QString::fromLatin1(name));
        if (image >= 0)
            a->setIcon(Picture(image));
        if (!hint.isEmpty())
            a->setToolTip(hint);
        return a;
    };
    actKill = action("actKill", tr("切断(&D)"), 41, tr("選択中のセッションをデータベースより切断します。"));
    actRefresh->setToolTip(tr("リストの内容を最新の状態に変更します。"));
    actExit->setToolTip(tr("画面を閉じます。"));
    btnUser = MakeCheckButton(this, "btnUser", tr("ユーザーセッションを表示"), 3, true);
    btnBG = MakeCheckButton(this, "btnBG", tr("バックグラウンドセッションを表示"), 5, false);
    btnDeadLock = MakeCheckButton(this, "btnDeadLock", tr("デッドロック履歴を表示"), 114, false);
    actTraceView = action("actTraceView", tr("トレース表示(&V)"), -1, tr("トレースの表示"));
    actTraceView->setStatusTip(tr("選択したセッションのトレース結果を表示します。"));
    actSelectFolder =
        action("actSelectFolder", tr("アラートログフォルダ選択(&Z)"), -1, tr("アラートログフォルダ選択"));
    actSelectFolder->setStatusTip(tr("アラートログファイルが格納されているフォルダを選択します。"));
    actExcelDeadLock = action("actExcelDeadLock", tr("Excel出力(&E)"), 44);
    actClipboardDeadLock = action("actClipboardDeadLock", tr("クリップボード出力(&C)"), 21);
    connect(actKill, &QAction::triggered, this, [this] { actKillExecute(); });
    connect(btnUser, &QAction::triggered, this, [this] { btnUserClick(btnUser); });
    connect(btnBG, &QAction::triggered, this, [this] { btnUserClick(btnBG); });
    connect(btnDeadLock, &QAction::triggered, this, [this] { btnDeadLockClick(); });
    connect(actTraceView, &QAction::triggered, this, [this] { actTraceViewExecute(); });
    connect(actSelectFolder, &QAction::triggered, this, [this] { actSelectFolderExecute(); });
    connect(actExcelDeadLock, &QAction::triggered, this,
            [this] { OutputDeadLocks(&TfrmAdminBase::actOutputExcelExecute); });
    connect(actClipboardDeadLock, &QAction::triggered, this,
            [this] { OutputDeadLocks(&TfrmAdminBase::actOutputClipboardExecute); });

    for (QAction* a : {actKill, actRefresh, actExit})
        tolCmd->addAction(a);
    tolCmd->addSeparator();
    for (QAction* a : {btnUser, btnBG, btnDeadLock})
        tolCmd->addAction(a);

    mnuObject->setTitle(tr("ロック情報(&O)"));
    mnuObject->addAction(actTraceView);
    mnuObject->addSeparator();
    mnuObject->addAction(actSelectFolder);

    auto pane = [this](QWidget*& panel, const char* name, TqzListView*& list, const char* listName,
                       QAction* excel, QAction* clipboard) {
        panel = new QWidget(this);
        panel->setObjectName(QString::fromLatin1(name));
        auto* row = new QHBoxLayout(panel);
        row->setContentsMargins(0, 0, 0, 0);
        list = new TqzListView(panel);
        list->setObjectName(QString::fromLatin1(listName));
        AttachList(list);
        list->setMultiSelect(false);
        list->setContextMenuPolicy(Qt::ActionsContextMenu);
        row->addWidget(list, 1);
        auto* bar = new QToolBar(panel);
        bar->setOrientation(Qt::Vertical);
        bar->addAction(excel);
        bar->addAction(clipboard);
        row->addWidget(bar);
    };
    pane(pnlLock, "pnlLock", lstLock, "lstLock", actOutputExcel, actOutputClipboard);
    pane(pnlDeadLock, "pnlDeadLock", lstDeadLock, "lstDeadLock", actExcelDeadLock, actClipboardDeadLock);
    lstLock->addAction(actKill);
    lstDeadLock->addAction(actTraceView);
    // clang-format off
    const std::pair<QString, int> columns[kColumnCount] = {
        {tr("ｾｯｼｮﾝID"), 70}, {tr("状態"), 70}, {tr("ｲﾝｽﾀﾝｽ名"), 90}, {tr("ユーザー"), 85}, {tr("OSユーザー"), 110},
        {tr("実行プログラム"), 120}, {tr("実行コマンド"), 110}, {tr("オブジェクト名"), 150}, {tr("所有者"), 87},
        {tr("タイプ"), 66}, {tr("保持ﾛｯｸ"), 72}, {tr("要求ﾛｯｸ"), 69}, {tr("経過時間"), 90},
    };
    // clang-format on
    QStringList captions;
    for (const auto& [caption, width] : columns)
        captions << caption;
    lstLock->setHeaderLabels(captions);
    for (int c = 0; c < kColumnCount; ++c)
        lstLock->setColumnWidth(c, columns[c].second);
    lstLock->setColumnAlignment(12, Qt::AlignRight);
    lstDeadLock->setHeaderLabels({tr("デッドロック発生日時"), tr("トレースファイル")});
    lstDeadLock->setColumnWidth(0, 200);
    lstDeadLock->setColumnWidth(1, 800);
    lstLock->installEventFilter(this);
    connect(lstLock, &QTreeWidget::itemSelectionChanged, this, [this] { UpdateActions(); });
    connect(lstDeadLock, &QTreeWidget::itemSelectionChanged, this, [this] { UpdateActions(); });
    connect(lstDeadLock, &QTreeWidget::itemDoubleClicked, this, [this] { actTraceViewExecute(); });

    splLock = new QSplitter(Qt::Vertical, this);
    splLock->setObjectName(QStringLiteral("splLock"));
    splLock->setChildrenCollapsible(false);
    splLock->addWidget(pnlLock);
    splLock->addWidget(pnlDeadLock);
    pnlDeadLock->setVisible(false);
    Body()->addWidget(splLock);
    UpdateActions();
}

void TfrmLock::UpdateActions() {
    actKill->setEnabled(lstLock->ItemIndex() >= 0);
    actTraceView->setEnabled(lstDeadLock->ItemIndex() >= 0);
    const bool deadLocks = lstDeadLock->ItemCount() > 0;
    actExcelDeadLock->setEnabled(deadLocks);
    actClipboardDeadLock->setEnabled(deadLocks);
    UpdateOutputActions();
}

std::optional<TSessionKey> TfrmLock::SelectedSession() const {
    const int index = lstLock->ItemIndex();
    if (index < 0)
        return std::nullopt;
    const QTreeWidgetItem* item = lstLock->Items(index);
    return ParseSessionKey(item->text(lcSid), item->data(0, kSerialRole).toString());
}

void TfrmLock::btnUserClick(QAction* clicked) {
    if (!btnUser->isChecked() && !btnBG->isChecked())
        clicked->setChecked(true);
    Reload();
}

void TfrmLock::Reload() {
    platform::WaitCursor wait;
    QPointer<TfrmLock> self(this);
    UpdateCaption();
    TqzDBForm* owner = OwnerForm();
    const int ownSid = owner ? owner->MYSID : 0;
    db::Query query(owner ? owner->dbsMain() : nullptr);
    {
        const auto updates = qScopeGuard([list = QPointer<TqzListView>(lstLock)] {
            if (list)
                list->setUpdatesEnabled(true);
        });
        lstLock->setUpdatesEnabled(false);
        const QSignalBlocker block(lstLock);
        // A read that fails leaves the locks shown before, selection and all.
        TShownRows shown(lstLock);
        db::QueryCloser closer(query);
        auto text = [&](int field) { return query.Fields(field).AsString(); };
        GuardPrivilege([&] {
            QString instance;
            query.SetSQL(InstanceNameQuery());
            query.Open();
            if (!query.Eof())
                instance = text(0);
            query.Close();
            query.SetSQL(LockListQuery(btnUser->isChecked(), btnBG->isChecked()));
            query.Open();
            while (!query.Eof()) {
                const qint64 sid = query.Fields(llcSid).AsInteger();
                const QString block = text(llcBlock);
                const QString requested = text(llcRequested);
                auto* item = new QTreeWidgetItem;
                const QStringList cells = {QString::asprintf("%8lld", sid),
                                           text(llcStatus),
                                           instance,
                                           text(llcUserName),
                                           text(llcOsUser),
                                           text(llcProgram),
                                           CommandName(int(query.Fields(llcCommand).AsInteger())),
                                           text(llcObjectName),
                                           text(llcObjectOwner),
                                           LockModeText(text(llcLockType)),
                                           LockModeText(text(llcHeld)),
                                           LockModeText(requested),
                                           text(llcTime)};
                for (int c = 0; c < kColumnCount; ++c) {
                    item->setText(c, cells[c]);
                    if (const auto colour = LockCellColour(sid == ownSid, c, block, requested))
                        qzo::app::SetSchemeForeground(item, c, colour);
                }
                item->setTextAlignment(12, Qt::AlignRight | Qt::AlignVCenter);
                item->setData(0, kBlockRole, block);
                item->setData(0, kSerialRole, text(llcSerial));
                lstLock->addTopLevelItem(item);
                query.Next();
            }
        });
        if (!self)
            return;
        shown.Replaced();
    }
    lstLock->Sort();
    UpdateActions();
    if (!pnlDeadLock->isHidden())
        ShowDeadLockData();
}

void TfrmLock::btnDeadLockClick() {
    const bool show = btnDeadLock->isChecked();
    pnlDeadLock->setVisible(show);
    if (show)
        ShowDeadLockData();
}

void TfrmLock::ShowDeadLockData() {
    TqzDBForm* owner = OwnerForm();
    if (!owner)
        return;
    const QString database = owner->DatabaseName();
    QString folder = AlertLogFolder(G_Option.AlertLogPas, database);
    if (folder.isEmpty() || !QDir(folder).exists()) {
        folder = AskAlertLogFolder(this, folder);
        if (folder.isEmpty())
            throw platform::EAbort();
    }
    G_Option.AlertLogPas = WithAlertLogFolder(G_Option.AlertLogPas, database, folder);

    platform::WaitCursor wait;
    app::SetStatus(connection::NavigatorLoopMessage(0, 0));
    const auto end = qScopeGuard([list = lstDeadLock] {
        list->setUpdatesEnabled(true);
        app::DefaultStatus();
    });
    lstDeadLock->setUpdatesEnabled(false);
    lstDeadLock->clear();
    TDeadLockList found;
    for (const QString& file : AlertLogFiles(folder)) {
        // A file that cannot be read is passed over.
        const TScanResult result = ScanDeadLocks(
            file,
            [&found](const TDeadLockEntry& e) {
                const int i = found.Add(e.date);
                found.SetPath(i, e.path);
            },
            [] { return IsEscapePressed(); }, AlertLogCharset(owner));
        if (result == TScanResult::Stopped)
            stopped();
    }
    for (int i = 0; i < found.Count(); ++i) {
        if (IsEscapePressed())
            stopped();
        lstDeadLock->AddItem(found.GetDate(i), {found.GetPath(i)});
    }
    UpdateActions();
}

void TfrmLock::actSelectFolderExecute() {
    TqzDBForm* owner = OwnerForm();
    if (!owner)
        return;
    const QString database = owner->DatabaseName();
    const QString folder = AskAlertLogFolder(this, AlertLogFolder(G_Option.AlertLogPas, database));
    if (!folder.isEmpty())
        G_Option.AlertLogPas = WithAlertLogFolder(G_Option.AlertLogPas, database, folder);
}

void TfrmLock::actTraceViewExecute() {
    const int index = lstDeadLock->ItemIndex();
    if (index < 0 || !OwnerForm())
        return;
    try {
        TfrmTrace::ShowWindow(OwnerForm(), lstDeadLock->Items(index)->text(1));
    } catch (const platform::EAbort&) {
        // That file's window was open and has been brought up.
    }
}

void TfrmLock::actKillExecute() {
    if (const auto key = SelectedSession())
        KillSession(this, *key);
}

bool TfrmLock::eventFilter(QObject* watched, QEvent* e) {
    if (watched == lstLock && e->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) {
        actKillExecute();
        return true;
    }
    return TfrmAdminBase::eventFilter(watched, e);
}

TqzListView* TfrmLock::OutputList() const {
    return m_outputDeadLocks ? lstDeadLock : lstLock;
}

QString TfrmLock::OutputPrefix() const {
    return Member().excelPrefixes.value(m_outputDeadLocks ? 1 : 0);
}

void TfrmLock::OutputDeadLocks(void (TfrmAdminBase::*output)()) {
    QPointer<TfrmLock> self(this);
    m_outputDeadLocks = true;
    const auto back = qScopeGuard([window = self] {
        if (window) {
            window->m_outputDeadLocks = false;
            window->UpdateOutputActions();
        }
    });
    (this->*output)();
}

}  // namespace qzo::admin
