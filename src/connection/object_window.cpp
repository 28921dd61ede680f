#include "connection/object_window.h"

#include "app/base_form.h"
#include "app/catalog.h"
#include "app/message_boxes.h"
#include "app/options.h"
#include "app/pane_size.h"
#include "app/qz_registry.h"
#include "app/server_release.h"
#include "app/services.h"
#include "app/status_text.h"
#include "app/tool_runner.h"
#include "connection/client_info.h"
#include "connection/connect_text.h"
#include "connection/connection_sql.h"
#include "connection/copied_objects.h"
#include "connection/object_actions.h"
#include "connection/object_navigator.h"
#include "connection/object_report.h"
#include "connection/object_tools.h"
#include "connection/source_backup.h"
#include "connection/statement_guard.h"
#include "controls/input_controls.h"
#include "controls/list_view.h"
#include "controls/tree_view.h"
#include "db/errors.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"
#include "platform/window_messages.h"
#include "recovery/recovery_service.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScopeGuard>
#include <QSplitter>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>
#include <exception>

#include <utility>

using namespace qzo::app;

using namespace qzo::connection;
namespace qzo::connection {

namespace mb = qzo::platform::mb;

namespace {

const QString kGuiObjectKey = kQzRegKey + QStringLiteral("\\GUI\\OBJECT");
const QString kObjectTreeKey = kQzRegKey + QStringLiteral("\\OBJECTTREE\\");
constexpr int kImageConnection = 94;
constexpr int kSplitterMinimum = 30;
// The window's size and tree width before the user has set any.
constexpr QSize kDesignedSize(960, 540);
constexpr int kDesignedTreeWidth = 240;

// The reads of the logon (and of the setup after it) that the window does
// without when they fail: the user's Esc during one is no failure to do
// without but the end of the work, the logon's included. Called in the
// handler of e: the error goes on as it came, code and all.
void rethrowUserCancel(const qzo::db::DbError& e) {
    if (e.CancelledByUser())
        throw;
}

// The actions of the window with the image each carries. The new-object actions
// carry their object-type code, which the new-object handler reads back.
const struct {
    const char* name;
    int image;
} kActions[] = {
    {"actNewTable", 45},    {"actNewIndex", 46},    {"actNewView", 47},       {"actNewJavaS", 48},
    {"actNewJavaC", 49},    {"actNewJavaR", 50},    {"actNewProc", 51},       {"actNewFunc", 52},
    {"actNewPack", 53},     {"actNewPackB", 54},    {"actNewType", 55},       {"actNewTypeB", 56},
    {"actNewTrigger", 57},  {"actNewSeq", 58},      {"actNewCluster", 59},    {"actNewSynonym", 60},
    {"actNewMView", 61},    {"actNewMViewlog", 62}, {"actNewRefresh", 63},    {"actNewDBLink", 64},
    {"actNewLibrary", 65},  {"actNewConst", 66},    {"actLogon", 13},         {"actUser", 2},
    {"actStorage", 69},     {"actSession", 5},      {"actLock", 6},           {"actJob", 97},
    {"actDatabase", 1},     {"actDBExport", 7},     {"actOpen", 17},          {"actOpenDefine", 17},
    {"actExec", 28},        {"actCompile", 15},     {"actScript", 18},        {"actPrint", 98},
    {"actSynonym", 60},     {"actCross", 92},       {"actGrant", 91},         {"actComment", 87},
    {"actDelete", 41},      {"actGrep", 24},        {"actExport", 7},         {"actLoad", 9},
    {"actCopy", 21},        {"actPaste", 22},       {"actShowFragment", 122}, {"actExportdp", 124},
    {"actDBExportdp", 124},
};

// The captions of the object actions that no tool gives one.
// clang-format off
const std::pair<const char*, const char*> kCaptions[] = {
    {"actNew", QT_TRANSLATE_NOOP("qzo::connection::TfrmObject", "新規作成(&N)")},                {"actNewTable", QT_TRANSLATE_NOOP("qzo::connection::TfrmObject", "テーブル(&T)")},
    {"actNewIndex", QT_TRANSLATE_NOOP("qzo::connection::TfrmObject", "インデックス(&I)")},        {"actNewView", QT_TRANSLATE_NOOP("qzo::connection::TfrmObject", "ビュー(&V)")},
    {"actNewJavaS", QT_TRANSLATE_NOOP("qzo::connection::TfrmObject", "JAVAソース(&J)")},          {"actNewJavaC", QT_TRANSLATE_NOOP("qzo::connection::TfrmObject", "JAVAクラス(&C)")},
    {"actNewJavaR", QT_TRANSLATE_NOOP("qzo::connection::TfrmObject", "JAVAリソース(&R)")},        {"actNewProc", QT_TRANSLATE_NOOP("qzo::connection::TfrmObject", "プロシージャ(&P)")},
    {"actNewFunc", QT_TRANSLATE_NOOP("qzo::connection::TfrmObject", "ファンクション(&F)")},       {"actNewPack", QT_TRANSLATE_NOOP("qzo::connection::TfrmObject", "パッケージ(&K)")},
    {"actNewPackB", QT_TRANSLATE_NOOP("qzo::connection::TfrmObject", "パッケージボディ(&B)")},    {"actNewType", QT_TRANSLATE_NOOP("qzo::connection::TfrmObject", "タイプ(&O)")},
    {"actNewTypeB", QT_TRANSLATE_NOOP("qzo::connection::TfrmObject", "タイプボディ(&Y)")},        {"actNewTrigger", QT_TRANSLATE_NOOP("qzo::connection::TfrmObject", "トリガー(&G)")},
    {"actNewSeq", QT_TRANSLATE_NOOP("qzo::connection::TfrmObject", "シーケンス(&Q)")},            {"actNewCluster", QT_TRANSLATE_NOOP("qzo::connection::TfrmObject", "クラスタ(&U)")},
    {"actNewSynonym", QT_TRANSLATE_NOOP("qzo::connection::TfrmObject", "シノニム(&S)")},          {"actNewMView", QT_TRANSLATE_NOOP("qzo::connection::TfrmObject", "マテリアライズドビュー(&M)")},
    {"actNewMViewlog", QT_TRANSLATE_NOOP("qzo::connection::TfrmObject", "マテリアライズドビューログ(&L)")}, {"actNewRefresh", QT_TRANSLATE_NOOP("qzo::connection::TfrmObject", "リフレッシュグループ(&E)")},
    {"actNewDBLink", QT_TRANSLATE_NOOP("qzo::connection::TfrmObject", "データベースリンク(&D)")}, {"actNewLibrary", QT_TRANSLATE_NOOP("qzo::connection::TfrmObject", "ライブラリ(&A)")},
    {"actNewConst", QT_TRANSLATE_NOOP("qzo::connection::TfrmObject", "制約(&N)")},                {"actOpen", QT_TRANSLATE_NOOP("qzo::connection::TfrmObject", "開く(&O)")},
    {"actOpenDefine", QT_TRANSLATE_NOOP("qzo::connection::TfrmObject", "定義情報を開く")},        {"actOpenSource", QT_TRANSLATE_NOOP("qzo::connection::TfrmObject", "ソースを開く")},
    {"actOpenData", QT_TRANSLATE_NOOP("qzo::connection::TfrmObject", "データを開く")},            {"actOpenDataTop", QT_TRANSLATE_NOOP("qzo::connection::TfrmObject", "データを開く(件数指定)")},
    {"actExec", QT_TRANSLATE_NOOP("qzo::connection::TfrmObject", "実行(&E)")},                    {"actCompile", QT_TRANSLATE_NOOP("qzo::connection::TfrmObject", "再コンパイル(&C)")},
    {"actDelete", QT_TRANSLATE_NOOP("qzo::connection::TfrmObject", "削除(&D)")},                  {"actRename", QT_TRANSLATE_NOOP("qzo::connection::TfrmObject", "名前の変更(&M)")},
    {"actCopy", QT_TRANSLATE_NOOP("qzo::connection::TfrmObject", "コピー(&C)")},                  {"actPaste", QT_TRANSLATE_NOOP("qzo::connection::TfrmObject", "貼り付け(&V)")},
    {"actScript", QT_TRANSLATE_NOOP("qzo::connection::TfrmObject", "スクリプト出力(&S)")},        {"actPrint", QT_TRANSLATE_NOOP("qzo::connection::TfrmObject", "印刷(&P)")},
    {"actIndexFragment", QT_TRANSLATE_NOOP("qzo::connection::TfrmObject", "インデックス再構築(&B)")},
};
// clang-format on

QIcon mainImage(int index) {
    return qzMain() ? qzMain()->Image(index) : QIcon();
}

QToolButton* makeButton(QToolBar* bar, const char* name, int image, const QString& hint, bool checkable) {
    auto* button = new QToolButton(bar);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(mainImage(image));
    button->setProperty("ImageIndex", image);
    button->setToolTip(hint);
    button->setCheckable(checkable);
    bar->addWidget(button);
    return button;
}

// Runs a step of the close on its own: a failing settings write must not keep
// the connection registered.
template <class F> void closeStep(F&& step) {
    try {
        step();
    } catch (...) {
        qzo::platform::handleException(std::current_exception());
    }
}

// The same, quietly: undoing registrations after a failure must not bury the
// failure under messages of its own.
template <class F> void quietStep(F&& step) {
    try {
        step();
    } catch (...) {
    }
}

// The loss of the main session, told once, with the error that found it and
// the offer to log on again.
QString LostConnectionText(const QString& user, const QString& database, bool lostTransaction,
                           const QString& reason) {
    QString text = QCoreApplication::translate("qzo::connection::TfrmObject",
                                               "データベースとの接続が切断されました。（接続名：%1 @ %2）")
                       .arg(user, database);
    if (!reason.trimmed().isEmpty())
        text += QStringLiteral("\r\n") + reason.trimmed();
    if (lostTransaction)
        text += QStringLiteral("\r\n") +
                QCoreApplication::translate("qzo::connection::TfrmObject",
                                            "COMMITされていない変更はデータベースに反映されていません。");
    return text + QStringLiteral("\r\n") +
           QCoreApplication::translate(
               "qzo::connection::TfrmObject",
               "開いているウィンドウと編集中の内容はそのまま残ります。\r\n再接続しますか？");
}

// The offer again, when the user asks for the window's data while it is lost.
QString ReconnectQuestion(const QString& user, const QString& database) {
    return QCoreApplication::translate(
               "qzo::connection::TfrmObject",
               "データベースとの接続が切断されています。（接続名：%1 @ %2）\r\n再接続しますか？")
        .arg(user, database);
}

// Where the way back is, once the user has declined the offer.
const char* const kWayBackText = QT_TRANSLATE_NOOP("qzo::connection::TfrmObject",
                                                   "データベースとの接続が切断されています。再接続するには、["
                                                   "ファイル]メニューの[再接続]を選択してください。");

// A registry key for the moment of one read or write.
class RegKey {
public:
    RegKey(const QString& key, bool canCreate) : m_open(qzRegistry().OpenKey(key, canCreate)) {}
    ~RegKey() {
        if (m_open)
            qzRegistry().CloseKey();
    }
    bool open() const { return m_open; }

private:
    bool m_open;
};

}  // namespace

TfrmObject::TfrmObject(const QString& sid, const QString& userId)
    : m_dbsMain(std::make_unique<qzo::db::Connection>(QStringLiteral("dbsMain"))),
      m_dbsBG(std::make_unique<qzo::db::Connection>(QStringLiteral("dbsBG"))),
      m_dbsTrace(std::make_unique<qzo::db::Connection>(QStringLiteral("dbsTrace"))), qryExec(m_dbsMain.get()),
      qryObject(m_dbsMain.get()), qrySQL1(m_dbsMain.get()), qrySQL2(m_dbsMain.get()),
      qryCodeAssist(m_dbsMain.get()), qryKeepAlive(m_dbsMain.get()), qryExecBG(m_dbsBG.get()) {
    setObjectName(QStringLiteral("frmObject"));
    setWindowTitle(ObjectWindowCaption(userId, sid));
    BuildComponents();
    // The connection finds the loss inside the call that failed, on whatever
    // thread made it; the window answers once that call has reported its error.
    m_dbsMain->SetOnLost(
        [this] { QMetaObject::invokeMethod(this, &TfrmObject::SessionLost, Qt::QueuedConnection); });
    // Every statement of the window's sessions passes here: a window that
    // tries to run something on a lost session offers the logon again, and
    // the connection's marks hold for every window, not only the SQL window.
    // The statement that found the session lost is not sent after a new
    // logon: the user runs it again, knowing the transaction is gone.
    m_dbsMain->SetStatementCheck([this](const QString& sql) {
        if (m_dbsMain->Lost() && !m_closed && qzo::platform::onUiThread()) {
            RecoverSession();
            qzo::platform::Abort();
        }
        qzo::connection::CheckMarkedStatement(this, sql);
    });
    m_dbsBG->SetStatementCheck(
        [this](const QString& sql) { qzo::connection::CheckMarkedStatement(this, sql); });
}

TfrmObject::~TfrmObject() {
    m_dbsMain->SetOnLost(nullptr);
    m_dbsMain->SetStatementCheck(nullptr);
    m_dbsBG->SetStatementCheck(nullptr);
    if (tmrConnect)
        tmrConnect->stop();
    {
        // Closing the session waits for the server; an event dispatched during
        // that wait could reach a widget already half destroyed (this window is
        // going from inside its parent's destructor).
        const qzo::platform::QuietWaitScope quiet;
        // The windows working for this one go while it is still whole: their
        // destructors close queries on its sessions and leave its task bar.
        DeleteDependentForms(this);
        Unregister(true);
    }
    // Qt deletes the child widgets after this body, when this is no longer a
    // TfrmObject. The helpers filter the list's keys and handle its signals by
    // reaching into this window, so they go first, and with them their filters
    // and connections.
    delete std::exchange(m_report, nullptr);
    delete std::exchange(m_tools, nullptr);
    delete std::exchange(m_actions, nullptr);
    delete std::exchange(m_navigator, nullptr);
}

void TfrmObject::BuildComponents() {
    QFont f(QStringLiteral("ＭＳ ゴシック"));
    f.setPixelSize(13);
    setFont(f);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    spl1 = new QSplitter(Qt::Horizontal, this);
    spl1->setObjectName(QStringLiteral("spl1"));
    spl1->setChildrenCollapsible(false);
    layout->addWidget(spl1);

    // the tree side
    pnlTree = new QWidget(spl1);
    pnlTree->setObjectName(QStringLiteral("pnlTree"));
    pnlTree->setMinimumWidth(kSplitterMinimum);
    auto* treeLayout = new QVBoxLayout(pnlTree);
    treeLayout->setContentsMargins(0, 0, 0, 0);
    treeLayout->setSpacing(0);
    pnlTool = new QToolBar(pnlTree);
    pnlTool->setObjectName(QStringLiteral("pnlTool"));
    btnTree1 = makeButton(pnlTool, "btnTree1", 75, tr("ユーザー→オブジェクト順に表示"), true);
    btnTree2 = makeButton(pnlTool, "btnTree2", 76, tr("オブジェクト→ユーザー順に表示"), true);
    btnTree1->setAutoExclusive(true);
    btnTree2->setAutoExclusive(true);
    btnTree1->setChecked(true);
    btnLevel0 =
        makeButton(pnlTool, "btnLevel0", 94, tr("データベース選択時にオブジェクト一覧を表示する"), true);
    btnLevel1 = makeButton(pnlTool, "btnLevel1", 95, tr("ユーザー選択時に従属オブジェクトを表示する"), true);
    btnLevel0->setChecked(true);
    btnLevel1->setChecked(true);
    pnlName = new QWidget(pnlTool);
    pnlName->setObjectName(QStringLiteral("pnlName"));
    auto* nameLayout = new QHBoxLayout(pnlName);
    nameLayout->setContentsMargins(2, 0, 2, 0);
    lblOwner = new QLabel(tr("表示"), pnlName);
    lblOwner->setObjectName(QStringLiteral("lblOwner"));
    cmbTree = new qzo::controls::TqzComboBox(qzo::controls::TqzComboBox::TStyle::csDropDownList, pnlName);
    cmbTree->setObjectName(QStringLiteral("cmbTree"));
    cmbTree->addItems({tr("すべてのユーザー"), tr("ログインユーザー"), tr("設定")});
    cmbTree->setCurrentIndex(0);
    nameLayout->addWidget(lblOwner);
    nameLayout->addWidget(cmbTree);
    pnlTool->addWidget(pnlName);
    treeLayout->addWidget(pnlTool);
    lstTree = new qzo::controls::TqzTreeView(pnlTree);
    lstTree->setObjectName(QStringLiteral("lstTree"));
    lstTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstTree->setHeaderHidden(true);
    treeLayout->addWidget(lstTree);

    // the list side
    pnlObject = new QWidget(spl1);
    pnlObject->setObjectName(QStringLiteral("pnlObject"));
    auto* objectLayout = new QVBoxLayout(pnlObject);
    objectLayout->setContentsMargins(0, 0, 0, 0);
    objectLayout->setSpacing(0);
    pnlObjectPersonalizeHeader = new QWidget(pnlObject);
    pnlObjectPersonalizeHeader->setObjectName(QStringLiteral("pnlObjectPersonalizeHeader"));
    // 24 pixels, or as tall as the find bar needs when it shows.
    pnlObjectPersonalizeHeader->setMinimumHeight(24);
    pnlObjectPersonalizeHeader->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    pnlObjectPersonalizeHeader->setAutoFillBackground(true);
    auto* headerLayout = new QHBoxLayout(pnlObjectPersonalizeHeader);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    pnlFind = new QWidget(pnlObjectPersonalizeHeader);
    pnlFind->setObjectName(QStringLiteral("pnlFind"));
    pnlFind->setVisible(false);
    auto* findLayout = new QHBoxLayout(pnlFind);
    findLayout->setContentsMargins(0, 0, 0, 0);
    ToolBar1 = new QToolBar(pnlFind);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setIconSize(QSize(16, 16));
    btnWhere = makeButton(ToolBar1, "btnWhere", 23, tr("オブジェクト名検索"), false);
    btnGrep = makeButton(ToolBar1, "btnGrep", 24, QString(), false);
    cmbFind = new qzo::controls::TqzComboBox(pnlFind);
    cmbFind->setObjectName(QStringLiteral("cmbFind"));
    cmbFind->setCharCase(qzo::controls::TqzComboBox::TEditCharCase::ecUpperCase);
    cmbFind->setMaxVisibleItems(20);
    cmbFind->setCompleter(nullptr);
    ToolBar2 = new QToolBar(pnlFind);
    ToolBar2->setObjectName(QStringLiteral("ToolBar2"));
    ToolBar2->setIconSize(QSize(16, 16));
    btnShowFragment = makeButton(ToolBar2, "btnShowFragment", 122, QString(), true);
    findLayout->addWidget(ToolBar1);
    findLayout->addWidget(cmbFind, 1);
    findLayout->addWidget(ToolBar2);
    headerLayout->addWidget(pnlFind, 1);
    lblMark = new QLabel(pnlObjectPersonalizeHeader);
    lblMark->setObjectName(QStringLiteral("lblMark"));
    QFont markFont = lblMark->font();
    markFont.setBold(true);
    lblMark->setFont(markFont);
    lblMark->setVisible(false);
    headerLayout->addWidget(lblMark);
    objectLayout->addWidget(pnlObjectPersonalizeHeader);
    lstObject = new qzo::controls::TqzListView(pnlObject);
    lstObject->setObjectName(QStringLiteral("lstObject"));
    lstObject->setMultiSelect(true);
    lstObject->setDragEnabled(true);
    objectLayout->addWidget(lstObject, 1);
    spl1->setStretchFactor(0, 0);
    spl1->setStretchFactor(1, 1);

    // the actions
    for (const auto& a : kActions) {
        auto* action = new QAction(this);
        action->setObjectName(QString::fromLatin1(a.name));
        action->setIcon(mainImage(a.image));
        action->setProperty("ImageIndex", a.image);
    }
    btnGrep->setDefaultAction(Action(QStringLiteral("actGrep")));
    btnShowFragment->setDefaultAction(Action(QStringLiteral("actShowFragment")));
    Action(QStringLiteral("actShowFragment"))->setCheckable(true);

    m_navigator = new qzo::connection::TObjectNavigator(this);
    m_actions = new qzo::connection::TObjectActions(this);
    m_tools = new qzo::connection::TObjectTools(this);
    m_report = new qzo::connection::TObjectReport(this);
    for (const auto& [name, caption] : kCaptions)
        if (QAction* a = Action(QString::fromLatin1(name)); a && a->text().isEmpty())
            a->setText(tr(caption));

    tmrConnect = new QTimer(this);
    tmrConnect->setObjectName(QStringLiteral("tmrConnect"));
    connect(tmrConnect, &QTimer::timeout, this, &TfrmObject::tmrConnectTimer);
}

QAction* TfrmObject::Action(const QString& name) const {
    return findChild<QAction*>(name, Qt::FindDirectChildrenOnly);
}

std::int32_t TfrmObject::FormID() const {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(reinterpret_cast<quintptr>(this)));
}

QMdiSubWindow* TfrmObject::Frame() const {
    return qobject_cast<QMdiSubWindow*>(parentWidget());
}

QString TfrmObject::UserName() const {
    return m_dbsMain->Params().UserName();
}

QString TfrmObject::DatabaseName() const {
    return m_dbsMain->Params().Database();
}

int TfrmObject::ObjectCount() const {
    return lstObject->topLevelItemCount();
}

int TfrmObject::SelectedObjectCount() const {
    return int(lstObject->selectedItems().size());
}

void TfrmObject::SetObjectViewStyle(TObjectViewStyle style) {
    m_viewStyle = style;
    lstObject->setHeaderHidden(style == TObjectViewStyle::vsList);
}

void TfrmObject::actNewExecute(int objectType) {
    m_actions->actNewExecute(objectType);
}

QWidget* TfrmObject::OpenObject(int objectType, const QString& schema, const QString& objectName,
                                TOpenMode openMode, bool showRefObject, int defTopRecord) {
    return m_actions->OpenObject(objectType, schema, objectName, openMode, showRefObject, defTopRecord);
}

void TfrmObject::OutputScript(int objectType, const QString& schema, const QString& objectName,
                              QIODevice* stream, const QString& newSchema, const QString& newObjectName) {
    m_actions->OutputScript(objectType, schema, objectName, stream, newSchema, newObjectName);
}

void TfrmObject::SetShortCut() {
    m_tools->SetShortCut();
}

QString TfrmObject::GetTraceFileName(int sid, int serial) {
    return m_tools->GetTraceFileName(sid, serial);
}

void TfrmObject::OutputGrant(const QString& schema, const QString& objectName, QIODevice* stream) {
    m_actions->OutputGrant(schema, objectName, stream);
}

// ---------------------------------------------------------------------------
// Construction

TfrmObject* TfrmObject::Create(QObject* /*owner*/, const QString& sid, const QString& userId,
                               const QString& password, int mode, const QString& charSet, int acsPoint,
                               TColor color, bool production, bool readOnly, const QString& newPassword) {
    std::unique_ptr<TfrmObject> form(new TfrmObject(sid, userId));
    QMdiArea* area = qzMain() ? qzMain()->MdiArea() : nullptr;
    QMdiSubWindow* child = nullptr;
    if (area) {
        child = area->addSubWindow(form.get());
        child->setAttribute(Qt::WA_DeleteOnClose);
        child->setWindowIcon(mainImage(kImageConnection));
        KeepCaptionMarked(child, form.get(), [cw = QPointer<TfrmObject>(form.get())] { return cw.data(); });
        // activation arrives through the MDI area
        connect(area, &QMdiArea::subWindowActivated, form.get(),
                [cw = form.get(), child](QMdiSubWindow* active) {
                    if (active == child)
                        cw->FormActivate();
                });
    }
    try {
        form->SetMarks(production, readOnly);
        form->Connect(sid, userId, password, mode, charSet, acsPoint, color, newPassword);
    } catch (...) {
        if (child) {
            area->removeSubWindow(form.get());
            form->setParent(nullptr);
            delete child;
        }
        form->Unregister();
        throw;
    }
    if (child) {
        child->show();
        area->setActiveSubWindow(child);
        FitInWorkspace(child, area);
    }
    return form.release();
}

void TfrmObject::Connect(const QString& sid, QString userId, QString password, int mode,
                         const QString& charSet, int acsPoint, TColor color, const QString& newPassword) {
    QString before;  // the status text before "connecting": back after a failure
    const auto finally = qScopeGuard([&before] {
        // the default status text again, also after a failure (never a second error)
        quietStep([&before] {
            if (!qzMain())
                return;
            if (std::uncaught_exceptions() > 0)
                qzo::app::SetStatus(before);
            qzo::app::DefaultStatus();
        });
    });
    qzo::platform::WaitCursor wait;
    if (qzMain()) {
        before = qzMain()->StatusText();
        qzo::app::SetStatus(tr("データベースに接続中です．．．"));
    }
    setWindowIcon(mainImage(kImageConnection));

    // the main session; a proxy logon "proxy[user]" is the session of user,
    // authenticated as proxy
    const qzo::connection::TProxyLogon logon = qzo::connection::SplitProxyLogon(userId);
    qzo::db::ConnectionParams& main = m_dbsMain->Params();
    main.SetValue(QStringLiteral("User_Name"), logon.sessionUser);
    main.SetValue(QStringLiteral("Proxy_User"), logon.proxyUser);
    main.SetValue(QStringLiteral("Password"), password);
    main.SetValue(QStringLiteral("Database"), sid);
    main.SetValue(QStringLiteral("AuthMode"), qzo::connection::LogonRoleAuthMode(mode));
    main.SetValue(QStringLiteral("OSAuthent"), QStringLiteral("No"));
    const QString quoted = G_Option.UseLowerLogin ? QStringLiteral("Yes") : QStringLiteral("No");
    main.SetValue(QStringLiteral("QuotedUserName"), quoted);
    const bool passCharSet = OCIVersion > kClient92Below;
    if (passCharSet)
        main.SetValue(QStringLiteral("CharacterSet"), charSet);
    main.SetValue(QStringLiteral("MetadefSchema"), logon.sessionUser);
    SetMarks(ProductionMark, ReadOnlyMark);  // the read-only transactions depend on the logon
    main.SetValue(QStringLiteral("New_Password"), newPassword);
    m_dbsMain->Open();
    // A logon that changed the password: the other sessions log on with the new one.
    password = main.Password();
    // A logon with a warning (a password in its grace period): the server's
    // text, once; the background and trace sessions log on without a word.
    if (!m_dbsMain->LogonWarning().isEmpty())
        ShowMessageBox(m_dbsMain->LogonWarning(), mb::OK | mb::ICONWARNING);
    SetOptionKeepAlive();

    // the background and trace sessions: parameters only, their users connect them
    qzo::db::ConnectionParams& bg = m_dbsBG->Params();
    bg.SetValue(QStringLiteral("User_Name"), logon.sessionUser);
    bg.SetValue(QStringLiteral("Proxy_User"), logon.proxyUser);
    bg.SetValue(QStringLiteral("Password"), password);
    bg.SetValue(QStringLiteral("Database"), sid);
    bg.SetValue(QStringLiteral("AuthMode"), main.Values(QStringLiteral("AuthMode")));
    bg.SetValue(QStringLiteral("OSAuthent"), QStringLiteral("No"));
    bg.SetValue(QStringLiteral("QuotedUserName"), quoted);
    if (passCharSet)
        bg.SetValue(QStringLiteral("CharacterSet"), charSet);
    qzo::db::ConnectionParams& trace = m_dbsTrace->Params();
    trace.SetValue(QStringLiteral("User_Name"), logon.sessionUser);
    trace.SetValue(QStringLiteral("Proxy_User"), logon.proxyUser);
    trace.SetValue(QStringLiteral("Password"), password);
    trace.SetValue(QStringLiteral("Database"), sid);
    trace.SetValue(QStringLiteral("AuthMode"), QStringLiteral("SysDBA"));
    trace.SetValue(QStringLiteral("OSAuthent"), QStringLiteral("No"));
    trace.SetValue(QStringLiteral("QuotedUserName"), quoted);
    if (passCharSet)
        trace.SetValue(QStringLiteral("CharacterSet"), charSet);
    qryExecTrace.SetConnection(m_dbsTrace.get());

    // instance name
    try {
        qzo::db::Query* q = OpenSQL(kSqlInstanceName);
        if (!q->Eof())
            main.SetValue(QStringLiteral("Instance"), q->Fields(0).AsString());
        q->Close();
    } catch (const qzo::db::DbError& e) {
        rethrowUserCancel(e);
    }

    G_sCharSet = charSet;
    G_nAcsPoint = acsPoint;
    ReadServerVersion();

    DBAMODE = false;
    try {
        qzo::db::Query* q = OpenSQL(kSqlDBARole);
        DBAMODE = !q->Eof() && q->Fields(0).AsInteger() >= 1;
        q->Close();
    } catch (const qzo::db::DbError& e) {
        rethrowUserCancel(e);
    }

    SetUpSession();

    // the login name as the server spells it
    const QString serverName = GetMyUserName();
    if (main.UserName().isEmpty())
        main.SetValue(QStringLiteral("OSAuthent"), QStringLiteral("Yes"));
    if (!serverName.isEmpty() && serverName != main.UserName()) {
        main.SetValue(QStringLiteral("User_Name"), serverName);
        userId = qzo::connection::ProxyLogonText(logon.proxyUser, serverName);
    }

    m_charLobAsWide = MapsCharLobToWide(DBVer, main.CharacterSet());
    ReadDBType();

    QPalette pal = pnlObjectPersonalizeHeader->palette();
    pal.setColor(QPalette::Window, ColorToQColor(color));
    pnlObjectPersonalizeHeader->setPalette(pal);

    // registrations
    if (qzConectionMgr) {
        SetConnectionKey(qzConectionMgr->L_fncAddNewConnection(userId, sid, color, MYSID));
        m_mgrConnection = true;
        qzConectionMgr->L_prcAddHandle(FormID(), ConnectionKey());
        m_mgrHandle = true;
    }
    if (QComboBox* combo = qzMain() ? qzMain()->DBCombo() : nullptr) {
        combo->addItem(userId + QStringLiteral(" @ ") + sid, ComboDBFormData(this));
        m_comboEntry = true;
        combo->setCurrentIndex(combo->count() - 1);
        qzMain()->cmbDBNameChange();
    }
    if (QMdiArea* area = qzMain() ? qzMain()->MdiArea() : nullptr) {
        m_notified = true;
        qzo::platform::sendToMdiChildren(area, qzo::platform::WM_DBCHANGE);
    }

    // the navigator
    if (G_Option.TreeSort == 0)
        btnTree1->setChecked(true);
    else if (G_Option.TreeSort == 1)
        btnTree2->setChecked(true);
    Disp = 0;
    {
        RegKey key(kObjectTreeKey + main.Database(), false);
        if (key.open())
            Disp = qzRegistry().GetInteger(QStringLiteral("Disp"), 0);
    }
    cmbTree->setCurrentIndex(Disp >= 0 && Disp < cmbTree->count() ? Disp : -1);
    ShowTree();
    btnLevel0->setChecked(G_Option.ShowLevel0);
    btnLevel1->setChecked(G_Option.ShowLevel1);
    LoadLayout();
    if (QWidget* mainWidget = qzMain() ? qzMain()->MainWidget() : nullptr) {
        if (auto* list = mainWidget->findChild<QAction*>(QStringLiteral("mnuDispList"));
            list && list->isChecked())
            SetObjectViewStyle(TObjectViewStyle::vsList);
        else if (auto* report = mainWidget->findChild<QAction*>(QStringLiteral("mnuDispReport"));
                 report && report->isChecked())
            SetObjectViewStyle(TObjectViewStyle::vsReport);
    }
    pnlFind->setVisible(G_Option.Find);
    lstObject->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstObject->setAllColumnsShowFocus(G_Option.RowSelect);
    btnShowFragment->setChecked(G_Option.ShowFragment);
    QStringList history;
    LoadWhereHistory(QStringLiteral("%"), QStringLiteral("%"), history);
    cmbFind->clear();
    cmbFind->addItems(history);

    SetShortCut();
    m_report->SetReportList();
    m_actions->SetCommandList();

    // the task tab
    if (QTabBar* bar = qzMain() ? qzMain()->TaskBar() : nullptr) {
        const int tab = bar->addTab(mainImage(kImageConnection), TaskTabText(ObjectTaskCaption(userId, sid)));
        bar->setTabData(tab, FormID());
        bar->setTabToolTip(tab, windowTitle());
        bar->setCurrentIndex(tab);
    }
    if (qzMain())
        qzMain()->ShowWorkSpace(nullptr);
    SessionKilledQuery = false;
}

void TfrmObject::SetUpSession() {
    MYSID = 0;
    try {
        qzo::db::Query* q = OpenSQL(kSqlSessionId);
        if (!q->Eof())
            MYSID = int(q->Fields(0).AsInteger());
        q->Close();
    } catch (const qzo::db::DbError& e) {
        rethrowUserCancel(e);
        MYSID = 0;
    }
    try {
        const QString sql =
            NlsDateFormatSQL(G_Option.NLSDateFormat, G_Option.DateFormat, G_Option.TimeOracle);
        if (!sql.isEmpty())
            ExecuteSQL(sql);
    } catch (const qzo::db::DbError& e) {
        rethrowUserCancel(e);
    }
}

void TfrmObject::ReadServerVersion() {
    if (ApplyAssumedDBVersion(this))
        return;
    QString text;
    try {
        qzo::db::Query* q = OpenSQL(kSqlVersion);
        if (q->Eof())
            throw qzo::db::EDatabaseError(QStringLiteral("no version"));
        text = q->Fields(0).AsString();
    } catch (const qzo::db::DbError& e) {
        qryExec.Close();
        rethrowUserCancel(e);
        return;  // the version query itself could not be read: 0 stays
    }
    try {
        int major = 0;
        if (!VersionMajor(text, &major))
            throw qzo::db::EDatabaseError(QStringLiteral("bad version"));
        if (major >= 18) {
            qzo::db::Query* q = OpenSQL(kSqlVersionFull);
            if (!q->Eof())
                text = q->Fields(0).AsString();
        }
        const TServerVersion v = ParseServerVersion(text);
        DBVer = v.DBVer;
        DBVerEx = v.DBVerEx;
    } catch (const qzo::db::DbError& e) {
        rethrowUserCancel(e);
        DBVer = kUnreadDBVer;
        DBVerEx = kUnreadDBVerEx;
    }
    qryExec.Close();
}

void TfrmObject::ReadDBType() {
    G_wDBType = TDBType::dbtNomal;
    if (DBVerEx < qzo::app::release::kOracle12Ex)
        return;
    try {
        qrySQL1.Close();
        qrySQL1.SetParamCreate(false);
        qrySQL1.SetSQL(kSqlDBType);
        qrySQL1.Open();
        if (!qrySQL1.Eof())
            G_wDBType = DBTypeOf(qrySQL1.Fields(dtcCdb).AsString(), qrySQL1.Fields(dtcPdbName).AsString());
        qrySQL1.Close();
    } catch (const qzo::db::DbError& e) {
        qrySQL1.Close();
        rethrowUserCancel(e);
        G_wDBType = TDBType::dbtNomal;
    }
}

void TfrmObject::Unregister(bool destroying) {
    TqzMainServices* main = qzMain();
    QComboBox* combo = main ? main->DBCombo() : nullptr;
    // Each step on its own: what failed before must not keep the rest registered.
    if (std::exchange(m_comboEntry, false) && combo) {
        for (int i = combo->count() - 1; i >= 0; --i)
            if (ComboDBForm(combo, i) == this) {
                combo->removeItem(i);
                if (combo->count() == 0) {
                    combo->setCurrentIndex(-1);
                    if (combo->isEditable())
                        combo->clearEditText();
                } else {
                    combo->setCurrentIndex(combo->count() - 1);
                }
                break;
            }
        quietStep([main] { main->cmbDBNameChange(); });
    }
    if (qzConectionMgr) {
        if (m_mgrHandle)
            qzConectionMgr->L_prcRemoveHandle(FormID());
        if (m_mgrConnection)
            qzConectionMgr->L_prcRemoveConnection(ConnectionKey());
    }
    m_mgrHandle = m_mgrConnection = false;
    // the other windows refill their connection combos without this one
    if (std::exchange(m_notified, false) && main && main->MdiArea())
        quietStep([main] { qzo::platform::sendToMdiChildren(main->MdiArea(), qzo::platform::WM_DBCHANGE); });
    if (QTabBar* bar = main ? main->TaskBar() : nullptr) {
        // Quietly while this window is destroyed: a tab change brings up another
        // window, walking an MDI list that still holds this one's subwindow.
        const QSignalBlocker quiet(destroying ? bar : nullptr);
        const int tab = TaskTabIndex(bar, FormID());
        if (tab >= 0)
            bar->removeTab(tab);
    }
    try {
        m_dbsMain->Close();
    } catch (...) {
    }
}

// ---------------------------------------------------------------------------
// Layout

void TfrmObject::LoadLayout() {
    RegKey key(kGuiObjectKey, true);
    if (!key.open())
        return;
    const TqzRegistry& reg = qzRegistry();
    QWidget* frame = Frame() ? static_cast<QWidget*>(Frame()) : this;
    QMdiArea* area = qzMain() ? qzMain()->MdiArea() : nullptr;
    if (area && area->subWindowList().size() == 1) {
        switch (reg.GetInteger(QStringLiteral("WindowState"), 0)) {
        case 2: frame->setWindowState(Qt::WindowMaximized); break;
        default: frame->setWindowState(Qt::WindowNoState); break;  // minimised becomes normal
        }
    }
    // Without a stored layout the window opens at its designed size, which fits
    // the workspace of a 1366 x 768 screen, with a tree that shows the names.
    QSize designed = kDesignedSize;
    if (area && area->viewport()->width() >= kDesignedTreeWidth * 2)
        designed = designed.boundedTo(area->viewport()->size());
    if (!(frame->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)))
        frame->resize(qzo::app::ReadWindowSize(reg, designed));
    m_treeWidth = std::max(reg.GetInteger(QStringLiteral("TreeWidth"), kDesignedTreeWidth), kSplitterMinimum);
    pnlTree->resize(m_treeWidth, pnlTree->height());
    // The splitter gets its width from the layouts first, or the tree would be
    // squeezed into a splitter that is still the size of nothing.
    for (QWidget* w : {frame, static_cast<QWidget*>(this)})
        if (w->layout())
            w->layout()->activate();
    spl1->setSizes(qzo::app::StoredSplit(spl1->width(), m_treeWidth, 0, kSplitterMinimum));
}

void TfrmObject::SaveLayout() {
    RegKey key(kGuiObjectKey, true);
    if (!key.open())
        return;
    TqzRegistry& reg = qzRegistry();
    QWidget* frame = Frame() ? static_cast<QWidget*>(Frame()) : this;
    const Qt::WindowStates state = frame->windowState();
    reg.WriteInteger(QStringLiteral("WindowState"), state & Qt::WindowMinimized   ? 1
                                                    : state & Qt::WindowMaximized ? 2
                                                                                  : 0);
    if (!(state & (Qt::WindowMinimized | Qt::WindowMaximized))) {
        reg.WriteInteger(QStringLiteral("Width"), frame->width());
        reg.WriteInteger(QStringLiteral("Height"), frame->height());
    }
    // Before the splitter has been laid out its sizes are not the tree's yet.
    const int laidOut = spl1->sizes().value(0);
    reg.WriteInteger(QStringLiteral("TreeWidth"), spl1->width() > 0 && laidOut > 0 ? laidOut : m_treeWidth);
}

// ---------------------------------------------------------------------------
// SQL services

void TfrmObject::ResetExec(bool paramCreate) {
    qryExec.Close();
    // A caller may have changed the fetch settings of the shared query (the
    // loader asks for large row sets); every service starts from the defaults.
    qryExec.SetRowsetSize(qzo::db::Query().RowsetSize());
    qryExec.ClearParams();
    qryExec.SetParamCreate(paramCreate);
}

void TfrmObject::BindValues(const QStringList& paramData) {
    const int n = std::min(qryExec.ParamCount(), int(paramData.size()));
    for (int i = 0; i < n; ++i) {
        qzo::db::Param& p = qryExec.Params(i);
        p.SetDataType(qzo::db::FieldType::Varchar2);
        p.SetValue(BindStringValue(paramData.at(i), OCIVersion));
    }
}

void TfrmObject::ExecuteSQL(const QString& sql) {
    RunStatement(sql, nullptr);
}

void TfrmObject::ExecuteSQL(const QString& sql, const QStringList& paramData) {
    RunStatement(sql, &paramData);
}

void TfrmObject::RunStatement(const QString& sql, const QStringList* paramData) {
    qzo::platform::WaitCursor wait;
    try {
        // Without values no parameter markers are looked for, so a colon in the
        // text stays text.
        ResetExec(paramData != nullptr);
        qryExec.SetSQL(sql);
        if (paramData)
            BindValues(*paramData);
        qryExec.Prepare();
        if (qzo::db::returnsRows(qryExec.GetCommandKind()))
            qryExec.Open();  // run only: the rows are not read
        else
            qryExec.ExecSQL();
    } catch (...) {
        qryExec.Close();
        throw;
    }
    qryExec.Close();
}

void TfrmObject::ExecuteSQL(const QStringList& sqlText, bool ignoreError) {
    qzo::platform::WaitCursor wait;
    for (const QString& statement : SplitScript(sqlText)) {
        try {
            ExecuteSQL(statement);
        } catch (const qzo::db::DbError& e) {
            // A statement the user stopped ends the script, whatever errors it skips.
            if (!ignoreError || platform::isUserCancel(e))
                throw;
        }
    }
}

qzo::db::Query* TfrmObject::OpenSQL(const QString& sql) {
    ResetExec(false);
    qryExec.SetSQL(sql);
    qryExec.Open();
    return &qryExec;
}

qzo::db::Query* TfrmObject::OpenSQL(const QString& sql, const QStringList& paramData) {
    ResetExec(true);
    qryExec.SetSQL(sql);
    BindValues(paramData);
    qryExec.Open();
    return &qryExec;
}

qzo::db::Query* TfrmObject::OpenSQL(const QString& sql, bool /*blobs*/) {
    // Large-object values are read through their locators when a caller asks
    // for them, never with the rows, so there is nothing to switch off here.
    ResetExec(true);
    qryExec.SetSQL(sql);
    qryExec.Open();
    return &qryExec;
}

QString TfrmObject::GetMyUserName() {
    qzo::platform::WaitCursor wait;
    qzo::db::Query* q = OpenSQL(kSqlUserName);
    const QString name = q->Eof() ? QString() : q->Fields(0).AsString();
    q->Close();
    return name;
}

// ---------------------------------------------------------------------------
// Dictionary lists

void TfrmObject::FillList(QStringList& listData, const QString& sql, const QStringList& paramData) {
    qzo::db::Query* q = paramData.isEmpty() ? OpenSQL(sql) : OpenSQL(sql, paramData);
    for (; !q->Eof(); q->Next())
        listData.append(q->Fields(0).AsString());
}

void TfrmObject::GetUser(QStringList& listData, bool addPublic) {
    qzo::platform::WaitCursor wait;
    listData.clear();
    FillList(listData, QStringLiteral("SELECT USERNAME FROM ALL_USERS ORDER BY 1"));
    if (addPublic)
        listData.append(QStringLiteral("PUBLIC"));
    qryExec.Close();
}

void TfrmObject::GetObject(QStringList& listData, const QString& schema, const QString& objectType) {
    qzo::platform::WaitCursor wait;
    listData.clear();
    const QString owner = schema.trimmed().isEmpty() ? QStringLiteral("%") : schema;
    const QString type = objectType.trimmed().isEmpty() ? QStringLiteral("%") : objectType;
    FillList(listData, ObjectNamesSQL(objectType, false, DBVer, DBAMODE), {owner, type});
    qryExec.Close();
}

void TfrmObject::GetObjectSchemaRequired(QStringList& listData, const QString& schema,
                                         const QString& objectType) {
    qzo::platform::WaitCursor wait;
    listData.clear();
    if (schema.trimmed().isEmpty())
        return;
    const QString type = objectType.trimmed().isEmpty() ? QStringLiteral("%") : objectType;
    FillList(listData, ObjectNamesSQL(objectType, true, DBVer, DBAMODE), {schema, type});
    qryExec.Close();
}

void TfrmObject::GetDBLink(QStringList& listData) {
    qzo::platform::WaitCursor wait;
    listData.clear();
    FillList(listData, DBAMODE ? QStringLiteral("SELECT DB_LINK FROM DBA_DB_LINKS ORDER BY 1")
                               : QStringLiteral("SELECT DB_LINK FROM ALL_DB_LINKS ORDER BY 1"));
    qryExec.Close();
}

void TfrmObject::GetTBS(QStringList& listData) {
    qzo::platform::WaitCursor wait;
    listData.clear();
    FillList(listData, DBAMODE ? QStringLiteral("SELECT TABLESPACE_NAME FROM DBA_TABLESPACES ORDER BY 1")
                               : QStringLiteral("SELECT TABLESPACE_NAME FROM USER_TABLESPACES ORDER BY 1"));
    qryExec.Close();
}

void TfrmObject::GetRBS(QStringList& listData) {
    qzo::platform::WaitCursor wait;
    listData.clear();
    if (!DBAMODE)
        return;
    FillList(listData, QStringLiteral("SELECT SEGMENT_NAME FROM DBA_ROLLBACK_SEGS ORDER BY 1"));
    qryExec.Close();
}

void TfrmObject::GetProfile(QStringList& listData) {
    qzo::platform::WaitCursor wait;
    listData.clear();
    if (!DBAMODE)
        return;
    FillList(listData, QStringLiteral("SELECT DISTINCT PROFILE FROM DBA_PROFILES ORDER BY 1"));
    qryExec.Close();
}

void TfrmObject::GetDirectory(QStringList& listData) {
    qzo::platform::WaitCursor wait;
    listData.clear();
    FillList(listData, QStringLiteral("SELECT DIRECTORY_NAME FROM ALL_DIRECTORIES ORDER BY 1"));
    qryExec.Close();
}

void TfrmObject::GetRole(QStringList& listData) {
    qzo::platform::WaitCursor wait;
    listData.clear();
    if (!DBAMODE)
        return;
    FillList(listData, QStringLiteral("SELECT ROLE FROM DBA_ROLES ORDER BY 1"));
    qryExec.Close();
}

QStringList TfrmObject::ShownSchemas() const {
    // Every user node of the tree, whichever way round it is built; none when
    // the tree lists all users (nothing to narrow down).
    QStringList owners;
    if (Disp == 0)
        return owners;
    for (QTreeWidgetItemIterator it(lstTree); *it; ++it) {
        const int image = qzo::connection::TObjectNavigator::NodeImage(*it);
        const QString name = (*it)->text(0);
        if ((image == 2 || image == 3) && name != QLatin1String("PUBLIC") && !owners.contains(name))
            owners << name;
    }
    // The server takes at most 1,000 values in a list; so many schemas narrow nothing.
    if (owners.size() > 1000)
        owners.clear();
    return owners;
}

void TfrmObject::GetDataType(QStringList& listData, int objType) {
    qzo::platform::WaitCursor wait;
    listData = FixedDataTypeNames(DBVer, objType);
    if (!ListsUserTypes(DBVer, objType))
        return;
    // The user types of the schemas the tree shows, read once per connection
    // window (and again when the tree shows other schemas): on a large
    // database the whole of ALL_TYPES takes seconds every time a type cell is
    // entered.
    const QStringList owners = ShownSchemas();
    if (!m_userTypes || m_userTypeOwners != owners) {
        QStringList types;
        const QString filter = UserTypesOwnerFilter(int(owners.size()));
        for (qzo::db::Query* q = OpenSQL(kSqlUserTypes + filter, owners); !q->Eof(); q->Next()) {
            const QString owner = q->Fields(utcOwner).AsString();
            const QString name = q->Fields(utcName).AsString();
            types.append(owner.isEmpty() ? name : owner + QLatin1Char('.') + name);
        }
        qryExec.Close();
        m_userTypes = types;
        m_userTypeOwners = owners;
    }
    listData += *m_userTypes;
}

bool TfrmObject::chkDirObjGrant() {
    try {
        return !OpenSQL(QStringLiteral("SELECT DIRECTORY_NAME FROM DBA_DIRECTORIES"))->Eof();
    } catch (const qzo::db::EOracleError&) {
        return false;  // no privilege on the view
    }
}

QString TfrmObject::VerStr(int version, const QString& s1, const QString& s2) const {
    return qzo::connection::VerStr(version, DBVer, DBVerEx, s1, s2);
}

// ---------------------------------------------------------------------------
// Activation, messages, keep-alive

void TfrmObject::FormActivate() {
    if (!qzMain())
        return;
    if (QComboBox* combo = qzMain()->DBCombo())
        for (int i = 0; i < combo->count(); ++i)
            if (ComboDBForm(combo, i) == this) {
                combo->setCurrentIndex(i);
                break;
            }
    qzMain()->prcfObjectFrontShow(this);
    if (QTabBar* bar = qzMain()->TaskBar()) {
        for (int i = 0; i < bar->count(); ++i)
            if (bar->tabData(i).toInt() == FormID()) {
                bar->setCurrentIndex(i);
                break;
            }
        bar->update();
    }
}

bool TfrmObject::event(QEvent* e) {
    switch (qzo::platform::WindowMessage::messageOf(e)) {
    case qzo::platform::WM_DBCHANGE: return true;  // the connection window keeps no connection combo
    case qzo::platform::WM_RELOAD:
        if (m_dbsMain->Lost())
            OfferReconnect();
        else
            ShowObject(false);
        return true;
    default: break;
    }
    if (e->type() == QEvent::WindowTitleChange) {
        QTabBar* bar = qzMain() ? qzMain()->TaskBar() : nullptr;
        const int tab = TaskTabIndex(bar, FormID());
        if (tab >= 0) {
            bar->setTabText(tab, TaskTabText(windowTitle()));
            bar->setTabToolTip(tab, windowTitle());
        }
    }
    return TqzDBForm::event(e);
}

void TfrmObject::ShowObject(bool isGrep) {
    m_navigator->ShowObject(isGrep);
}

void TfrmObject::ShowTree() {
    m_navigator->ShowTree();
}

void TfrmObject::mnuObjectClick() {
    m_navigator->mnuObjectClick();
}

bool TfrmObject::IsClusterIndex(const QString& owner, const QString& name) {
    return m_navigator->IsClusterIndex(owner, name);
}

double TfrmObject::GetIndexFragmentRatio(const QString& owner, const QString& name) {
    return m_navigator->GetIndexFragmentRatio(owner, name);
}

int TfrmObject::GetTablePartitionKind(const QString& owner, const QString& table) {
    return m_navigator->GetTablePartitionKind(owner, table);
}

QString TfrmObject::GetConstraintType(const QString& owner, const QString& name) {
    return m_navigator->GetConstraintType(owner, name);
}

void TfrmObject::SetOptionKeepAlive() {
    if (G_Option.KeepAliveEnabled) {
        tmrConnect->setInterval(std::max(1, G_Option.KeepAliveInterval) * 1000);
        tmrConnect->start();
    } else {
        tmrConnect->stop();
    }
}

bool TfrmObject::MainSessionBusy() const {
    // Every round trip runs under the wait cursor; a tick that arrives while one
    // runs (the user-interface thread waits for it, timers still fire) must not
    // send a second call on the same session.
    return m_inTick || qzo::platform::isBusy() || qryKeepAlive.Active();
}

void TfrmObject::tmrConnectTimer() {
    if (!m_dbsMain->Connected()) {
        tmrConnect->stop();
        return;
    }
    if (MainSessionBusy())
        return;
    m_inTick = true;
    // Keeping the machine from going to standby is the platform's matter; the
    // query alone keeps the session alive here.
    try {
        qryKeepAlive.Close();
        qryKeepAlive.SetParamCreate(false);
        qryKeepAlive.SetSQL(kSqlKeepAlive);
        qryKeepAlive.Open();
        qryKeepAlive.Close();
    } catch (const qzo::db::DbError&) {
        qryKeepAlive.Close();
    }
    m_inTick = false;
}

void TfrmObject::SessionLost() {
    if (m_closed || !m_dbsMain->Lost() || m_lostTold)
        return;
    // A box the failing call opened itself stays the only one standing: the
    // question comes once it is answered.
    if (QApplication::activeModalWidget()) {
        QTimer::singleShot(100, this, &TfrmObject::SessionLost);
        return;
    }
    m_lostTold = true;
    tmrConnect->stop();
    ShowLostState(true);
    const QPointer<TfrmObject> self(this);
    const int answer =
        ShowMessageBox(LostConnectionText(UserName(), DatabaseName(), m_dbsMain->LostInTransaction(),
                                          m_dbsMain->LostReason()),
                       mb::YESNO | mb::ICONWARNING);
    if (self && answer == mb::IDYES)
        Reconnect();
    else if (self)
        TellWayBack();
}

void TfrmObject::SetMarks(bool production, bool readOnly) {
    ProductionMark = production;
    ReadOnlyMark = production && readOnly;
    // The server keeps a read-only transaction from changing anything, except
    // for SYS, whose transactions it does not make read-only.
    const qzo::db::ConnectionParams& p = m_dbsMain->Params();
    const bool serverEnforces = ReadOnlyMark && p.GetAuthMode() == qzo::db::AuthMode::Normal &&
                                p.UserName().compare(QLatin1String("SYS"), Qt::CaseInsensitive) != 0;
    m_dbsMain->SetReadOnlyTransactions(serverEnforces);
    m_dbsBG->SetReadOnlyTransactions(serverEnforces);
    lblMark->setText(MarkCaption());
    lblMark->setVisible(ProductionMark);
    // every frame takes the marks again: the windows working for this one too
    if (QMdiArea* area = qzMain() ? qzMain()->MdiArea() : nullptr)
        for (QMdiSubWindow* child : area->subWindowList())
            MarkCaptionAgain(child);
}

void TfrmObject::TellWayBack() {
    qzo::app::SetStatus(tr(kWayBackText));
}

bool TfrmObject::OfferReconnect() {
    if (!m_dbsMain->Lost())
        return true;
    const QPointer<TfrmObject> self(this);
    const int answer =
        ShowMessageBox(ReconnectQuestion(UserName(), DatabaseName()), mb::YESNO | mb::ICONQUESTION);
    if (!self)
        return false;
    if (answer == mb::IDYES)
        return Reconnect();
    TellWayBack();
    return false;
}

bool TfrmObject::RecoverSession() {
    if (!m_dbsMain->Lost())
        return true;
    if (!m_lostTold) {
        SessionLost();
        return !m_dbsMain->Lost();
    }
    return OfferReconnect();
}

bool TfrmObject::Reconnect() {
    if (m_closed)
        return false;
    // Read before the new session replaces the lost one's state.
    const bool changesLost = m_dbsMain->LostInTransaction();
    std::exception_ptr refused;
    {
        qzo::platform::WaitCursor wait;
        try {
            m_dbsMain->Open();
        } catch (...) {
            refused = std::current_exception();
        }
    }
    if (refused) {
        // Shown once the wait is over, so that the box takes the user's answer.
        qzo::platform::handleException(refused);
        return false;
    }
    {
        qzo::platform::WaitCursor wait;
        m_lostTold = false;  // a loss while setting up is a new one, told as such
        // The other sessions of the logon were likely lost with it; those that
        // know it log on afresh when next used.
        for (qzo::db::Connection* c : {m_dbsBG.get(), m_dbsTrace.get()})
            if (c->Lost())
                quietStep([c] { c->Close(); });
        // The session is back: Esc during its setup leaves it as it is, without
        // the setup, as a failed read does.
        try {
            SetUpSession();
        } catch (const qzo::db::DbError&) {
        }
    }
    if (m_dbsMain->Lost())
        return false;  // lost again while being set up: that loss is told on its own
    ShowLostState(false);
    SetOptionKeepAlive();
    qzo::app::SetStatus(tr("データベースに再接続しました。"));
    // The server took back with the lost session what results had posted and
    // not committed: they are read again, so that no row goes on showing it.
    if (changesLost && qzo::app::catalog().Has<qzo::app::SvcRereadLostChanges>()) {
        try {
            qzo::platform::WaitCursor wait;
            qzo::app::catalog().Get<qzo::app::SvcRereadLostChanges>()(m_dbsMain.get());
        } catch (...) {
            qzo::platform::handleException(std::current_exception());
        }
    }
    return true;
}

void TfrmObject::ShowLostState(bool lost) {
    // The list and the tree stay as they were, readable but not to be used
    // until the session is back: each click would only fail again.
    spl1->setEnabled(!lost);
    for (QAction* action : findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly))
        action->setEnabled(!lost);
    if (!lost)
        mnuObjectClick();
    // The main window's commands for this connection follow its state.
    if (qzMain() && qzMain()->CurrentForm() == this)
        qzMain()->prcfObjectFrontShow(this);
}

void TfrmObject::dbsMainRestored() {
    if (G_nAcsPoint == 1 && !G_Option.UpdateToCommit)
        ShowMessageBox(RestoredNotice(), mb::OK);
}

// ---------------------------------------------------------------------------
// Closing

bool TfrmObject::FormCloseQuery() {
    // Each window once, also when the program's exit asked it already.
    for (const QPointer<TqzForm>& form : DependentForms(this))
        if (form && !AskCloseOnce(form))
            return false;
    if (!m_dbsMain->InTransaction() || SessionKilledQuery)
        return true;
    switch (G_Option.SessionKilledMode) {
    case skmCommit: ExecuteSQL(QStringLiteral("COMMIT")); break;
    case skmRollBack: ExecuteSQL(QStringLiteral("ROLLBACK")); break;
    case skmConfirm: {
        const QString text =
            OpenTransactionQuestion(m_dbsMain->Params().UserName(), m_dbsMain->Params().Database());
        // Enter keeps everything as it is: neither a COMMIT nor a ROLLBACK is
        // sent on a key pressed without reading, on a production connection least of all.
        const int answer =
            ShowMessageDlgCheck(text, mb::YESNOCANCEL | mb::ICONQUESTION | mb::DEFBUTTON3, {},
                                {QStringLiteral("COMMIT"), QStringLiteral("ROLLBACK"), tr("キャンセル")});
        if (answer == mb::IDYES)
            ExecuteSQL(QStringLiteral("COMMIT"));
        else if (answer == mb::IDNO)
            ExecuteSQL(QStringLiteral("ROLLBACK"));
        else
            return false;
        break;
    }
    }
    // The answer holds for the close now under way (the program's exit asks every
    // window and then closes them). When that close does not happen, it is
    // forgotten, so changes made later are asked about again.
    SessionKilledQuery = true;
    QTimer::singleShot(0, this, [this] { SessionKilledQuery = false; });
    return true;
}

void TfrmObject::closeEvent(QCloseEvent* e) {
    const TCloseRound round;
    bool canClose = false;
    try {
        canClose = FormCloseQuery();
    } catch (...) {
        SessionKilledQuery = false;
        qzo::platform::handleException(std::current_exception());
    }
    if (!canClose) {
        SessionKilledQuery = false;
        // Its windows whose texts were let go (破棄) for this close stay open
        // with them: their recovery copies come back, or a crash would lose
        // the texts they still show.
        qzo::recovery::TRecovery::instance().CloseCalledOff();
        e->ignore();
        return;
    }
    // The windows working for this one close with it, as they agreed, before
    // its sessions go.
    CloseDependentForms(this);
    FormClose();
    if (QMdiSubWindow* child = Frame())
        child->setAttribute(Qt::WA_DeleteOnClose);
    else
        setAttribute(Qt::WA_DeleteOnClose);
    e->accept();
}

void TfrmObject::FormClose() {
    if (m_closed)
        return;
    m_closed = true;
    tmrConnect->stop();
    if (qzMain()) {
        closeStep([] { qzo::app::SetStatus(QString()); });
        closeStep([this] { qzMain()->ShowWorkSpace(this); });
    }
    closeStep([this] { SaveLayout(); });
    closeStep([this] {
        if (FViewType.isEmpty())
            return;  // no list layout has been shown
        RegKey key(kGuiObjectKey, true);
        if (!key.open())
            return;
        for (int i = 0; i < lstObject->columnCount(); ++i)
            qzRegistry().WriteInteger(FViewType + QString::number(i), lstObject->columnWidth(i));
    });
    closeStep([this] {
        RegKey key(kObjectTreeKey + m_dbsMain->Params().Database(), true);
        if (key.open())
            qzRegistry().WriteInteger(QStringLiteral("Disp"), Disp);
    });
    CopiedObjects().clear();
    for (qzo::db::Connection* c : {m_dbsMain.get(), m_dbsBG.get(), m_dbsTrace.get()}) {
        try {
            c->Close();
        } catch (...) {
            // a session already lost closes all the same
        }
    }
    Unregister();
    if (QComboBox* combo = qzMain() ? qzMain()->DBCombo() : nullptr)
        combo->update();
}

void TfrmObject::SaveBeforeSource(const QString& schema, const QString& objectName, int objectType) {
    qzo::connection::TSourceBackup(this).Save(false, schema, objectName, objectType);
}

void TfrmObject::SaveAfterSource(const QString& schema, const QString& objectName, int objectType) {
    qzo::connection::TSourceBackup(this).Save(true, schema, objectName, objectType);
}

}  // namespace qzo::connection
