#include "admin/user_list.h"

#include "admin/user_list_actions.h"
#include "admin/user_list_sql.h"
#include "app/catalog.h"
#include "app/commit_question.h"
#include "app/message_boxes.h"
#include "app/object_types.h"
#include "app/options.h"
#include "app/server_release.h"
#include "app/services.h"
#include "app/status_text.h"
#include "connection/object_window.h"
#include "controls/list_view.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"

#include <QAction>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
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

constexpr int kImageRole = Qt::UserRole + 1;
constexpr int kUserImage = 2;
constexpr int kLockedUserImage = 123;
constexpr int kStatusColumn = 5;

// The pages in tab order, by the object-type code their tab shows.
constexpr int kPageCodes[] = {otLoginUser, otProfile, otRole};

QList<TListColumn> pageColumns(int code) {
    if (code == otLoginUser)
        return {{QCoreApplication::translate("qzo::admin", "ユーザー名"), 160},
                {QCoreApplication::translate("qzo::admin", "省略時表領域"), 140},
                {QCoreApplication::translate("qzo::admin", "一時表領域"), 140},
                {QCoreApplication::translate("qzo::admin", "プロファイル"), 100},
                {QCoreApplication::translate("qzo::admin", "作成日時"), 160},
                {QCoreApplication::translate("qzo::admin", "状態"), 80}};
    if (code == otProfile) {
        QList<TListColumn> columns{{QCoreApplication::translate("qzo::admin", "プロファイル名"), 160}};
        static const char* const captions[] = {
            QT_TRANSLATE_NOOP("qzo::admin", "ｾｯｼｮﾝ/ﾕｰｻﾞｰ"), QT_TRANSLATE_NOOP("qzo::admin", "CPU/ｾｯｼｮﾝ"),
            QT_TRANSLATE_NOOP("qzo::admin", "接続時間"),    QT_TRANSLATE_NOOP("qzo::admin", "待機時間"),
            QT_TRANSLATE_NOOP("qzo::admin", "読込/ｾｯｼｮﾝ"),  QT_TRANSLATE_NOOP("qzo::admin", "占有SGAｻｲｽﾞ"),
            QT_TRANSLATE_NOOP("qzo::admin", "総ﾘｿｰｽｺｽﾄ"),   QT_TRANSLATE_NOOP("qzo::admin", "CPU/ｺｰﾙPGM"),
            QT_TRANSLATE_NOOP("qzo::admin", "読込/ｺｰﾙPGM")};
        for (const char* caption : captions)
            columns << TListColumn{QCoreApplication::translate("qzo::admin", caption), 100, Qt::AlignRight};
        return columns;
    }
    return {{QCoreApplication::translate("qzo::admin", "ロール名"), 160},
            {QCoreApplication::translate("qzo::admin", "パスワード要求"), 140}};
}

bool confirm(const QString& text) {
    return ShowMessageBox(text, mb::YESNO | mb::ICONQUESTION | mb::DEFBUTTON2) == mb::IDYES;
}

}  // namespace

TfrmUserList::TfrmUserList(TqzDBForm* connection)
    : TfrmAdminBase(QStringLiteral("TfrmUserList"), connection) {
    setWindowTitle(tr("ユーザー情報"));
    resize(800, 450);

    auto action = [this](const char* name, const QString& caption, int image, const QString& hint,
                         void (TfrmUserList::*run)()) {
        return ListAction(this, name, caption, image, hint, [this, run] { (this->*run)(); });
    };
    actNew = action("actNew", tr("新規(&N)"), otLoginUser,
                    tr("新しいユーザー・プロファイル・ロールを作成します。"), &TfrmUserList::actNewExecute);
    actOpen = action("actOpen", tr("開く(&O)"), 17, tr("選択中のユーザー・プロファイル・ロールを開きます。"),
                     &TfrmUserList::actOpenExecute);
    actScript = action("actScript", tr("スクリプト出力(&S)"), 18, tr("スクリプト出力"),
                       &TfrmUserList::actScriptExecute);
    actDelete = action("actDelete", tr("削除(&D)"), 41, tr("選択中のオブジェクトを削除します。"),
                       &TfrmUserList::actDeleteExecute);
    actExpire = action("actExpire", tr("パスワードを期限切れにする(&E)"), -1,
                       tr("パスワードを期限切れにする"), &TfrmUserList::actExpireExecute);
    actLock = action("actLock", tr("ロック(&L)"), -1, tr("ロック"), &TfrmUserList::actLockExecute);
    actUnlock =
        action("actUnlock", tr("ロック解除(&U)"), -1, tr("ロック解除"), &TfrmUserList::actUnlockExecute);
    actExport =
        action("actExport", tr("エクスポート(&R)"), 7, tr("エクスポート"), &TfrmUserList::actExportExecute);
    actExportdp = action("actExportdp", tr("エクスポート DataPump(&F)"), 124, tr("エクスポート-DataPump-"),
                         &TfrmUserList::actExportdpExecute);
    actRefresh->setToolTip(tr("リストの内容を最新の状態に変更します。"));
    actExit->setToolTip(tr("画面を閉じます。"));
    actOutput->setToolTip(tr("外部出力を行います。"));

    if (auto* row = qobject_cast<QHBoxLayout*>(pnlName->layout()))
        row->insertWidget(0, new QLabel(tr("　データベース"), pnlName));
    FillListToolBar(tolCmd, actNew, actOpen, btnOutput, actDelete, actRefresh, actExit);

    mnuObject->setTitle(tr("ユーザー情報(&O)"));
    mnuObject->addAction(actNew);
    mnuObject->addAction(actOpen);
    mnuObject->addAction(actScript);
    mnuObject->addMenu(popOutput)->setText(actOutput->text());
    mnuObject->addAction(actDelete);
    mnuObject->addSeparator();
    mnuObject->addAction(actExpire);
    mnuObject->addAction(actLock);
    mnuObject->addAction(actUnlock);
    mnuObject->addSeparator();
    mnuObject->addAction(actExport);
    mnuObject->addAction(actExportdp);
    SetMergedMenu(this, mnuObject);

    pagUsrList = new QTabWidget(this);
    pagUsrList->setObjectName(QStringLiteral("pagUsrList"));
    auto page = [this](const char* name, const QString& caption, int code) {
        auto* tab = new QWidget(pagUsrList);
        tab->setObjectName(QString::fromLatin1(name));
        auto* layout = new QVBoxLayout(tab);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        pagUsrList->addTab(tab, Picture(code), caption);
        return tab;
    };
    tabUser = page("tabUser", tr("ユーザー"), otLoginUser);
    tabProfile = page("tabProfile", tr("プロファイル"), otProfile);
    tabRole = page("tabRole", tr("ロール"), otRole);
    Body()->addWidget(pagUsrList);

    lstObject = new TqzListView(tabUser);
    lstObject->setObjectName(QStringLiteral("lstObject"));
    AttachList(lstObject);
    connect(lstObject, &QTreeWidget::itemSelectionChanged, this, [this] { UpdateActions(); });
    connect(lstObject, &QTreeWidget::itemDoubleClicked, this, [this] { actOpenExecute(); });
    connect(pagUsrList, &QTabWidget::currentChanged, this, [this] { pagUsrListChange(); });
    UpdateActions();
}

int TfrmUserList::PageCode() const {
    return kPageCodes[std::max(0, pagUsrList->currentIndex())];
}

int TfrmUserList::RowImage(const QTreeWidgetItem* item) {
    return item ? item->data(0, kImageRole).toInt() : -1;
}

int TfrmUserList::DbVer() const {
    return OwnerForm() ? OwnerForm()->DBVer : 0;
}

QString TfrmUserList::OutputPrefix() const {
    return Member().excelPrefixes.value(std::max(0, pagUsrList->currentIndex()));
}

void TfrmUserList::SetRowImage(QTreeWidgetItem* item, int image) {
    item->setData(0, kImageRole, image);
    item->setIcon(0, Picture(image));
}

void TfrmUserList::pagUsrListChange() {
    Reload();
}

void TfrmUserList::Reload() {
    QPointer<TfrmUserList> self(this);
    const int code = PageCode();
    TListFill fill;
    fill.list = lstObject;
    fill.page = pagUsrList->currentWidget();
    fill.columns = pageColumns(code);
    if (code == otLoginUser) {
        fill.sql = UserListQuery(DbVer());
        fill.findHint = tr("ユーザー名を検索");
    } else if (code == otProfile) {
        fill.sql = ProfileListQuery();
        fill.findHint = tr("プロファイル名を検索");
    } else {
        fill.sql = RoleListQuery();
        fill.findHint = tr("ロール名を検索");
    }
    FillList(fill);
    if (!self)
        return;
    QStringList names;
    for (int i = 0; i < lstObject->ItemCount(); ++i) {
        QTreeWidgetItem* item = lstObject->Items(i);
        names << item->text(0);
        int image = code;
        if (code == otLoginUser) {
            // Before 8.0 there is no account status: a blank one is no sign of
            // a locked or expired account.
            const QString status = item->text(kStatusColumn);
            image =
                status.trimmed().isEmpty() || status == QLatin1String("OPEN") ? kUserImage : kLockedUserImage;
        }
        SetRowImage(item, image);
    }
    lstObject->Sort();
    if (code == otLoginUser && OwnerForm()) {
        const QString login = LoginUserAsListed(names, OwnerForm()->UserName());
        for (int i = 0; i < lstObject->ItemCount(); ++i)
            if (lstObject->Items(i)->text(0) == login)
                SetRowImage(lstObject->Items(i), otLoginUser);
    }
    UpdateActions();
}

void TfrmUserList::UpdateActions() {
    const int code = PageCode();
    const bool selected = !lstObject->selectedItems().isEmpty();
    const bool users = code == otLoginUser;
    actNew->setIcon(Picture(code));
    actOpen->setEnabled(selected);
    actScript->setEnabled(selected);
    actDelete->setEnabled(selected);
    const bool accounts = users && selected && app::release::AtLeast(DbVer(), app::release::kOracle8);
    actExpire->setEnabled(accounts);
    actLock->setEnabled(accounts);
    actUnlock->setEnabled(accounts);
    actExport->setEnabled(users && selected);
    actExportdp->setEnabled(users && selected && app::release::AtLeast(DbVer(), app::release::kOracle10));
    actOutput->setEnabled(selected);
    UpdateOutputActions();
}

void TfrmUserList::actNewExecute() {
    if (!OwnerForm())
        return;
    app::TOpenRequest request;
    request.objectType = PageCode();
    request.openMode = omDefine;
    request.newObject = true;
    app::catalog().OpenObject(OwnerForm(), request);
}

void TfrmUserList::actOpenExecute() {
    TqzDBForm* owner = OwnerForm();
    if (!owner || lstObject->selectedItems().isEmpty())
        return;
    app::TOpenRequest request;
    request.objectType = PageCode();
    request.openMode = G_Option.OpenMode;
    // An editor already open comes to the front and ends the walk with the
    // silent abort; that row and those after it stay selected.
    SelectionLoop(lstObject, false, [&](QTreeWidgetItem* item) {
        request.objectName = item->text(0);
        app::catalog().OpenObject(owner, request);
    });
}

void TfrmUserList::actDeleteExecute() {
    TqzDBForm* owner = OwnerForm();
    if (!owner || lstObject->selectedItems().isEmpty())
        return;
    const int code = PageCode();
    bool ignoreErrors = G_Option.DelErr;
    bool cascade = false;
    QList<MessageCheck> checks{{tr("削除時のエラーを無視する"), &ignoreErrors}};
    if (code != otRole)
        checks << MessageCheck{tr("CASCADE オプション"), &cascade};
    // A drop (with CASCADE, everything the user owns) cannot be taken back.
    const int answer = ShowMessageDlgCheck(tr("オブジェクトを削除しますか？"),
                                           mb::YESNO | mb::ICONQUESTION | mb::DEFBUTTON2, checks);
    G_Option.DelErr = ignoreErrors;
    if (answer != mb::IDYES || !app::ConfirmCommit(OwnerForm()->dbsMain(), tr("オブジェクトの削除")))
        return;
    QPointer<TfrmUserList> self(this);
    TDropEnd end = TDropEnd::Done;
    {
        platform::WaitCursor wait;
        end = DropSelected(lstObject, ignoreErrors, [&](QTreeWidgetItem* item) {
            owner->ExecuteSQL(DropListObjectStatement(code, item->text(0), cascade));
        });
    }
    if (!self)
        return;
    UpdateActions();
    // Stopped between two rows: those not reached stay selected, not dropped.
    if (end == TDropEnd::Done)
        ShowMessageBox(tr("オブジェクトが削除されました。"), mb::OK | mb::ICONINFORMATION);
    if (auto* window = qobject_cast<TfrmObject*>(owner))
        window->ShowTree();
    if (end == TDropEnd::Stopped)
        app::CancelledStatus();
}

void TfrmUserList::Account(const QString& question, int action) {
    TqzDBForm* owner = OwnerForm();
    if (!owner || PageCode() != otLoginUser || lstObject->selectedItems().isEmpty() ||
        !app::release::AtLeast(DbVer(), app::release::kOracle8))
        return;
    if (!confirm(question) || !app::ConfirmCommit(owner->dbsMain(), tr("アカウントの変更")))
        return;
    bool open = false;
    {
        platform::WaitCursor wait;
        open = SelectionLoop(lstObject, true, [&](QTreeWidgetItem* item) {
            owner->ExecuteSQL(AccountStatement(item->text(0), TAccountAction(action)));
        });
    }
    if (open)
        Reload();
}

void TfrmUserList::actExpireExecute() {
    Account(tr("パスワードを期限切れにしますか？"), int(TAccountAction::Expire));
}

void TfrmUserList::actLockExecute() {
    Account(tr("ユーザーアカウントをロックしますか？"), int(TAccountAction::Lock));
}

void TfrmUserList::actUnlockExecute() {
    Account(tr("ユーザーアカウントのロックを解除しますか？"), int(TAccountAction::Unlock));
}

void TfrmUserList::Export(bool dataPump) {
    TqzDBForm* owner = OwnerForm();
    if (!owner || PageCode() != otLoginUser || lstObject->selectedItems().isEmpty())
        return;
    QString users;
    for (int i = 0; i < lstObject->ItemCount(); ++i)
        if (lstObject->Items(i)->isSelected())
            users += lstObject->Items(i)->text(0) + QStringLiteral("\r\n");
    const auto& catalog = app::catalog();
    if (!catalog.Has<app::SvcShowExport>())
        throw app::ENotBuilt(dataPump ? QStringLiteral("TfrmExpdp") : QStringLiteral("TfrmExp"));
    catalog.Get<app::SvcShowExport>()(owner, dataPump, 1, users);
}

void TfrmUserList::actExportExecute() {
    Export(false);
}

void TfrmUserList::actExportdpExecute() {
    if (!app::release::AtLeast(DbVer(), app::release::kOracle10))
        return;
    Export(true);
}

void TfrmUserList::actScriptExecute() {
    auto* owner = qobject_cast<TfrmObject*>(OwnerForm());
    if (!owner || lstObject->selectedItems().isEmpty())
        return;
    const int code = PageCode();
    WriteListScripts(
        owner, TListGrants::Schema,
        [this](const std::function<void(QTreeWidgetItem*)>& each) {
            return SelectionLoop(lstObject, true, each);
        },
        [code](QTreeWidgetItem* item) {
            // Only users own objects whose grants a script could carry.
            return TListScript{code, item->text(0), GetObjectTypeName(code), code == otLoginUser};
        });
}

}  // namespace qzo::admin
