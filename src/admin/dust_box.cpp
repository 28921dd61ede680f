#include "admin/dust_box.h"

#include "admin/dust_box_sql.h"
#include "app/commit_question.h"
#include "app/message_boxes.h"
#include "app/object_types.h"
#include "app/status_text.h"
#include "app/text_services.h"
#include "connection/object_window.h"
#include "controls/list_view.h"
#include "db/connection.h"
#include "db/query.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPointer>
#include <QScopeGuard>
#include <QToolBar>
#include <QVBoxLayout>

using namespace qzo::connection;

using namespace qzo::app;

namespace qzo::admin {

namespace mb = platform::mb;
using controls::TqzListView;

namespace {

constexpr int kCodeRole = Qt::UserRole + 1;
constexpr int kOwnerColumn = 1, kBinNameColumn = 2;

QList<TListColumn> dustBoxColumns() {
    // clang-format off
    const QList<TListColumn> columns = {
        {QCoreApplication::translate("qzo::admin", "オブジェクト名"), 140},   {QCoreApplication::translate("qzo::admin", "所有者"), 120},
        {QCoreApplication::translate("qzo::admin", "現在の名前"), 120},       {QCoreApplication::translate("qzo::admin", "操作"), 80},
        {QCoreApplication::translate("qzo::admin", "タイプ"), 100},           {QCoreApplication::translate("qzo::admin", "表領域名"), 120},
        {QCoreApplication::translate("qzo::admin", "作成日"), 160},           {QCoreApplication::translate("qzo::admin", "削除日"), 160},
        {QCoreApplication::translate("qzo::admin", "パーティション名"), 120}, {QCoreApplication::translate("qzo::admin", "復元"), 50},
        {QCoreApplication::translate("qzo::admin", "削除"), 50},              {QCoreApplication::translate("qzo::admin", "ブロック数"), 80, Qt::AlignRight},
    };
    // clang-format on
    return columns;
}

// Asks a question with No as the default button; true for Yes.
bool confirm(const QString& text) {
    return ShowMessageBox(text, mb::YESNO | mb::ICONQUESTION | mb::DEFBUTTON2) == mb::IDYES;
}

}  // namespace

TfrmDustBox::TfrmDustBox(TqzDBForm* connection) : TfrmAdminBase(QStringLiteral("TfrmDustBox"), connection) {
    setWindowTitle(tr("ごみ箱"));
    resize(727, 290);

    actRefresh->setIcon(Picture(16));
    actFlashBack = new QAction(Picture(19), tr("復元(&U)"), this);
    actFlashBack->setObjectName(QStringLiteral("actFlashBack"));
    actPurge = new QAction(Picture(41), tr("削除(&D)"), this);
    actPurge->setObjectName(QStringLiteral("actPurge"));
    actAllPurge = new QAction(tr("ごみ箱を空にする(&B)"), this);
    actAllPurge->setObjectName(QStringLiteral("actAllPurge"));
    connect(actFlashBack, &QAction::triggered, this, [this] { actFlashBackExecute(); });
    connect(actPurge, &QAction::triggered, this, [this] { actPurgeExecute(); });
    connect(actAllPurge, &QAction::triggered, this, [this] { actAllPurgeExecute(); });

    auto button = [this](QAction* a, const char* name) {
        tolCmd->addAction(a);
        if (QWidget* w = tolCmd->widgetForAction(a))
            w->setObjectName(QString::fromLatin1(name));
    };
    button(actRefresh, "btnRefresh");
    button(actFlashBack, "btnFlashBack");
    button(actPurge, "btnPurge");
    button(actExit, "btnExit");
    tolCmd->addSeparator();

    popDustBox = new QMenu(this);
    popDustBox->setObjectName(QStringLiteral("popDustBox"));
    popDustBox->addAction(actFlashBack);
    popDustBox->addAction(actPurge);
    popDustBox->addSeparator();
    popDustBox->addAction(actAllPurge);

    lstDustBox = new TqzListView(this);
    lstDustBox->setObjectName(QStringLiteral("lstDustBox"));
    AttachList(lstDustBox);
    lstDustBox->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(lstDustBox, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { popDustBox->popup(lstDustBox->viewport()->mapToGlobal(at)); });
    connect(lstDustBox, &QTreeWidget::itemSelectionChanged, this, [this] { UpdateActions(); });
    const QList<TListColumn> columns = dustBoxColumns();
    QStringList captions;
    for (const TListColumn& c : columns)
        captions << c.caption;
    lstDustBox->setHeaderLabels(captions);
    for (int i = 0; i < columns.size(); ++i) {
        lstDustBox->setColumnWidth(i, columns[i].width);
        lstDustBox->setColumnAlignment(i, columns[i].align);
    }
    Body()->addWidget(lstDustBox);
    UpdateActions();
}

bool TfrmDustBox::DbaMode() const {
    auto* window = qobject_cast<TfrmObject*>(OwnerForm());
    return window && window->DBAMODE;
}

int TfrmDustBox::RowCode(const QTreeWidgetItem* item) {
    return item ? item->data(0, kCodeRole).toInt() : -1;
}

int TfrmDustBox::FirstSelectedCode() const {
    const int index = lstDustBox->ItemIndex();
    return index < 0 ? -1 : RowCode(lstDustBox->Items(index));
}

void TfrmDustBox::UpdateActions() {
    const int code = FirstSelectedCode();
    actFlashBack->setEnabled(code == otTable);
    actPurge->setEnabled(code == otTable || code == otIndex);
    actAllPurge->setEnabled(lstDustBox->ItemCount() > 0);
}

void TfrmDustBox::Reload() {
    platform::WaitCursor wait;
    QPointer<TfrmDustBox> self(this);
    UpdateCaption();
    TqzDBForm* owner = OwnerForm();
    // The connection holds the login user as the server spells it; upper-cased,
    // the name of a user created in lower case would be another user's.
    const QString user = owner ? UnquoteName(owner->UserName()) : QString();
    db::Query query(owner ? owner->dbsMain() : nullptr);
    QList<QTreeWidgetItem*> rows;
    auto dropRows = qScopeGuard([&] { qDeleteAll(rows); });
    {
        // The rows shown stay until the new ones have been read: a read that
        // fails (a lost connection) puts them back, so the bin never looks empty
        // for want of an answer.
        TShownRows shown(lstDustBox);
        lstDustBox->setUpdatesEnabled(false);
        const auto end = qScopeGuard([&] {
            query.Close();
            if (self)
                lstDustBox->setUpdatesEnabled(true);
        });
        GuardPrivilege([&] {
            query.SetSQL(DustBoxQuery(DbaMode()));
            query.Open();
            const QList<TListColumn> columns = dustBoxColumns();
            const int n = std::min(query.FieldCount(), int(columns.size()));
            while (!query.Eof()) {
                auto* item = new QTreeWidgetItem;
                rows << item;
                for (int c = 0; c < n; ++c) {
                    item->setText(c, query.Fields(c).AsString());
                    item->setTextAlignment(c, columns[c].align);
                }
                if (item->text(kOwnerColumn).isEmpty())
                    item->setText(kOwnerColumn, user);
                const int code = GetObjectTypeCode(item->text(4));
                item->setData(0, kCodeRole, code);
                if (code >= 0)
                    item->setIcon(0, Picture(code));
                query.Next();
            }
        });
        if (!self)
            return;
        shown.Replaced();
        lstDustBox->addTopLevelItems(rows);
        rows.clear();
    }
    lstDustBox->Sort();
    UpdateActions();
}

void TfrmDustBox::ReloadAndTell(const QString& done) {
    // The walk leaves the rows it has not reached selected: Esc between two of
    // them stopped it, and the box would pass the rest off as done too.
    const bool stopped = !lstDustBox->selectedItems().isEmpty();
    Reload();
    if (stopped)
        app::CancelledStatus();
    else
        ShowMessageBox(done, mb::OK | mb::ICONINFORMATION);
}

void TfrmDustBox::actFlashBackExecute() {
    if (FirstSelectedCode() != otTable)
        return;
    if (!confirm(tr("オブジェクトを復元しますか？")) ||
        !app::ConfirmCommit(OwnerForm()->dbsMain(), tr("オブジェクトの復元")))
        return;
    TqzDBForm* owner = OwnerForm();
    const bool open = SelectionLoop(lstDustBox, true, [owner](QTreeWidgetItem* item) {
        if (RowCode(item) == otTable)
            owner->ExecuteSQL(FlashbackStatement(item->text(kOwnerColumn), item->text(kBinNameColumn)));
    });
    if (!open)
        return;
    ReloadAndTell(tr("オブジェクトが復元されました。"));
}

void TfrmDustBox::actPurgeExecute() {
    const int first = FirstSelectedCode();
    if (first != otTable && first != otIndex)
        return;
    if (!confirm(tr("オブジェクトをごみ箱から削除しますか？")) ||
        !app::ConfirmCommit(OwnerForm()->dbsMain(), tr("ごみ箱からの削除")))
        return;
    TqzDBForm* owner = OwnerForm();
    const bool open = SelectionLoop(lstDustBox, true, [owner](QTreeWidgetItem* item) {
        const QString sql =
            PurgeStatement(RowCode(item), item->text(kOwnerColumn), item->text(kBinNameColumn));
        if (!sql.isEmpty())
            owner->ExecuteSQL(sql);
    });
    if (!open)
        return;
    ReloadAndTell(tr("オブジェクトが削除されました。"));
}

void TfrmDustBox::actAllPurgeExecute() {
    TqzDBForm* owner = OwnerForm();
    if (!owner)
        return;
    const bool sys = IsSysPrivileged(owner->dbsMain()->Params().Values(QStringLiteral("AuthMode")));
    // The list shows every user's objects, but without SYSDBA or SYSOPER only the
    // login user's own recycle bin can be emptied: the question says so.
    const bool ownOnly = !sys && DbaMode();
    if (!confirm(ownOnly ? tr("ログインユーザーのごみ箱にあるオブジェクトをすべて削除します。"
                              "他のユーザーのオブジェクトは削除されません。よろしいですか？")
                         : tr("ごみ箱にあるオブジェクトをすべて削除します。よろしいですか？")) ||
        !app::ConfirmCommit(owner->dbsMain(), tr("ごみ箱からの削除")))
        return;
    QPointer<TfrmDustBox> self(this);
    owner->ExecuteSQL(EmptyRecycleBinStatement(sys));
    if (!self)
        return;
    Reload();
    ShowMessageBox(ownOnly ? tr("ログインユーザーのごみ箱のオブジェクトが削除されました。")
                           : tr("オブジェクトが削除されました。"),
                   mb::OK | mb::ICONINFORMATION);
}

}  // namespace qzo::admin
