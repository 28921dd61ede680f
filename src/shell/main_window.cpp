#include "shell/main_window.h"

#include "connection/object_navigator.h"
#include "connection/object_window.h"
#include "shell/option_dialog.h"
#include "shell/schema_dialog.h"
#include "sql/ai_panel.h"
#include "sql/editor_frame.h"
#include "sql/sql_history.h"

#include "app/catalog.h"
#include "app/color_scheme.h"
#include "app/connection_mgr.h"
#include "app/help.h"
#include "app/help_topics.h"
#include "app/image_indexes.h"
#include "app/menu_names.h"
#include "app/message_boxes.h"
#include "app/option_store.h"
#include "app/options.h"
#include "app/program_values.h"
#include "app/qz_registry.h"
#include "app/server_release.h"
#include "app/services.h"
#include "app/startup.h"
#include "app/text_services.h"
#include "controls/input_controls.h"
#include "controls/memo.h"
#include "controls/memo_settings.h"
#include "controls/status_bar.h"
#include "grid/result_edits.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/text_file.h"
#include "platform/wait_cursor.h"
#include "platform/window_messages.h"
#include "recovery/recovery_service.h"
#include "shell/edit_commands.h"
#include "shell/main_layout.h"
#include "shell/menu_bar.h"
#include "shell/task_bar.h"
#include "shell/tips_check.h"
#include "shell/workspace_strip.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QProxyStyle>
#include <QResizeEvent>
#include <QScopeGuard>
#include <QScreen>
#include <QSplitter>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidgetAction>

using namespace qzo::connection;

using namespace qzo::app;
using namespace qzo::controls;

namespace qzo::shell {

namespace {

// Marks a menu entry whose window is not built yet: it stays greyed whatever
// the connection allows.
constexpr const char* kNotBuilt = "qzoNotBuilt";

TfrmMain* g_frmMain = nullptr;

const QString kMainKey = kQzRegKey + QStringLiteral("\\GUI\\MAIN");

// The new-object buttons and the object-type code each creates.
struct NewButton {
    const char* name;
    int code;
    const char* hint;
};
const NewButton kNewButtons[] = {
    {"btnNewTable", 45, QT_TRANSLATE_NOOP("qzo::shell::TfrmMain", "新規テーブル")},
    {"btnNewIndex", 46, QT_TRANSLATE_NOOP("qzo::shell::TfrmMain", "新規インデックス")},
    {"btnNewView", 47, QT_TRANSLATE_NOOP("qzo::shell::TfrmMain", "新規ビュー")},
    {"btnNewJavaS", 48, QT_TRANSLATE_NOOP("qzo::shell::TfrmMain", "新規Javaソース")},
    {"btnNewJavaC", 49, QT_TRANSLATE_NOOP("qzo::shell::TfrmMain", "新規Javaクラス")},
    {"btnNewJavaR", 50, QT_TRANSLATE_NOOP("qzo::shell::TfrmMain", "新規Javaリソース")},
    {"btnNewProc", 51, QT_TRANSLATE_NOOP("qzo::shell::TfrmMain", "新規プロシージャ")},
    {"btnNewFunc", 52, QT_TRANSLATE_NOOP("qzo::shell::TfrmMain", "新規ファンクション")},
    {"btnNewPackage", 53, QT_TRANSLATE_NOOP("qzo::shell::TfrmMain", "新規パッケージ")},
    {"btnNewPackBody", 54, QT_TRANSLATE_NOOP("qzo::shell::TfrmMain", "新規パッケージ本体")},
    {"btnNewType", 55, QT_TRANSLATE_NOOP("qzo::shell::TfrmMain", "新規タイプ")},
    {"btnNewTypeBody", 56, QT_TRANSLATE_NOOP("qzo::shell::TfrmMain", "新規タイプ本体")},
    {"btnNewTrigger", 57, QT_TRANSLATE_NOOP("qzo::shell::TfrmMain", "新規トリガー")},
    {"btnNewSeq", 58, QT_TRANSLATE_NOOP("qzo::shell::TfrmMain", "新規シーケンス")},
    {"btnNewCluster", 59, QT_TRANSLATE_NOOP("qzo::shell::TfrmMain", "新規クラスタ")},
    {"btnNewSynonym", 60, QT_TRANSLATE_NOOP("qzo::shell::TfrmMain", "新規シノニム")},
    {"btnNewMView", 61, QT_TRANSLATE_NOOP("qzo::shell::TfrmMain", "新規マテリアライズド・ビュー")},
    {"btnNewMViewLog", 62, QT_TRANSLATE_NOOP("qzo::shell::TfrmMain", "新規マテリアライズド・ビュー・ログ")},
    {"btnNewRefresh", 63, QT_TRANSLATE_NOOP("qzo::shell::TfrmMain", "新規リフレッシュ・グループ")},
    {"btnNewDBLink", 64, QT_TRANSLATE_NOOP("qzo::shell::TfrmMain", "新規データベース・リンク")},
    {"btnNewLibrary", 65, QT_TRANSLATE_NOOP("qzo::shell::TfrmMain", "新規ライブラリ")},
    {"btnNewConst", 66, QT_TRANSLATE_NOOP("qzo::shell::TfrmMain", "新規制約")},
};

// Image index of every command shown with a picture. Commands that are not made
// yet (they come with their windows) are skipped by name.
const std::pair<const char*, int> kActionImages[] = {
    {"actDBCommit", 15},          {"actDBRollback", 16},      {"actDBLogon", 13},
    {"actDBReconnect", 13},       {"actDBLogoff", 14},        {"actEditUndo", 19},
    {"actEditCut", 20},           {"actEditCopy", 21},        {"actEditPaste", 22},
    {"actEditFind", 23},          {"actEditRedo", 137},       {"actEditDelete", 41},
    {"actEditSelectAll", 143},    {"actEditSelectMode", 144}, {"actEditFindNext", 134},
    {"actEditFindPrev", 135},     {"actEditReplace", 133},    {"actEditJump", 151},
    {"actEditFormat", 139},       {"actEditComment", 141},    {"actEditUpperCase", 155},
    {"actEditLowerCase", 154},    {"actEditFindClear", 136},  {"actEditHanToZen", 156},
    {"actEditZenToHan", 153},     {"actEditIndentF", 145},    {"actEditIndentR", 146},
    {"actEditMacroRec", 148},     {"actEditMacroExec", 147},  {"actEditMacroSave", 158},
    {"actEditMacroLoad", 159},    {"actEditJumpDefine", 152}, {"actViewField", 12},
    {"actViewTemplate", 157},     {"actViewSQL", 10},         {"actViewScript", 11},
    {"actViewSQLCatch", 105},     {"actViewSQLMonitor", 176}, {"actViewSQLCRUD", 106},
    {"actAdminUser", 3},          {"actAdminStorage", 69},    {"actAdminSession", 5},
    {"actAdminLock", 6},          {"actAdminJob", 160},       {"actAdminDatabase", 1},
    {"actAdminPerform", 107},     {"actAdminExport", 7},      {"actAdminImport", 8},
    {"actAdminExportdp", 124},    {"actAdminImportdp", 125},  {"actAdminLoad", 9},
    {"actAdminDustBox", 111},     {"actAdminStatsPack", 116}, {"actAdminCDB", 126},
    {"actAdminInMemory", 131},    {"actWindowCascade", 25},   {"actWindowTileH", 26},
    {"actWindowTileV", 27},       {"actToolOption", 150},     {"actToolEditorOption", 142},
    {"actToolIndexAdviser", 120}, {"actViewComp", 119},
};

// A control a bar makes for itself, on itself.
class TWidgetOnBar : public QWidgetAction {
public:
    TWidgetOnBar(QObject* parent, std::function<QWidget*(QWidget*)> make)
        : QWidgetAction(parent), m_make(std::move(make)) {}

protected:
    QWidget* createWidget(QWidget* parent) override { return m_make(parent); }

private:
    std::function<QWidget*(QWidget*)> m_make;
};

// The image index of a command of kActionImages, -1 for any other.
int ActionImage(const QString& name) {
    for (const auto& [actionName, index] : kActionImages)
        if (name == QLatin1String(actionName))
            return index;
    return -1;
}

// The bars lay their buttons out tightly: a one-pixel frame and no gaps, so the
// commands of a bar fit its stored width and height (24 pixels for 22-pixel buttons).
class TBarStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        switch (metric) {
        case PM_ToolBarItemMargin:
        case PM_ToolBarItemSpacing: return 0;
        case PM_ToolBarFrameWidth: return 1;
        default: return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }
};

struct BarDefault {
    const char* name;
    int top, left, height, width;
};
const BarDefault kBarDefaults[] = {
    {"pnlDB", 2, 11, 24, 278},     {"pnlEdit", 2, 302, 24, 105},   {"pnlTool", 30, 11, 24, 72},
    {"pnlAdmin", 30, 96, 24, 245}, {"pnlTool2", 30, 281, 24, 128}, {"pnlNewObj", 58, 11, 24, 530},
};

// The palette of the tool area, the bars and the task bar.
QPalette BarPalette(QPalette pal) {
    pal.setColor(QPalette::Window, BarColor());
    pal.setColor(QPalette::Button, BarColor());
    return pal;
}

// Reads a value of the open key with its default; a value of another kind counts as missing.
int readInt(TqzRegistry& reg, const char* name, int def) {
    return reg.GetInteger(QString::fromLatin1(name), def);
}
bool readBool(TqzRegistry& reg, const QString& name, bool def) {
    return reg.GetBool(name, def);
}

}  // namespace

TfrmMain* frmMain() {
    return g_frmMain;
}

const QStringList TfrmMain::kBarNames = {QStringLiteral("pnlDB"),     QStringLiteral("pnlEdit"),
                                         QStringLiteral("pnlTool"),   QStringLiteral("pnlAdmin"),
                                         QStringLiteral("pnlNewObj"), QStringLiteral("pnlTool2")};

TfrmMain::TfrmMain(QWidget* parent, const std::function<void()>& beforeText) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmMain"));
    setProperty("HelpContext", qzo::app::help_topic::kMainWindow);
    QFont f(QStringLiteral("Noto Sans CJK JP"));
    f.setPixelSize(13);
    setFont(f);
    Arguments = QCoreApplication::arguments().mid(1);
    MonitorCount = [] { return int(QGuiApplication::screens().size()); };
    g_frmMain = this;
    SetQzMain(this);

    BuildActions();
    BuildClient();
    BuildBars();
    // The bars keep the scheme's bar colour when the scheme changes.
    connect(qzo::app::TSchemeNotifier::instance(), &qzo::app::TSchemeNotifier::changed, this, [this] {
        ctlTop->setPalette(BarPalette(ctlTop->palette()));
        pnlTaskBar->setPalette(BarPalette(pnlTaskBar->palette()));
        // each bar holds a colour of its own (a floating one keeps it)
        for (QToolBar* bar : std::as_const(m_bars))
            bar->setPalette(BarPalette(bar->palette()));
        mdiArea->setBackground(qzo::app::SchemeColor(qzo::app::TSchemeRole::Workspace));
        menuBar()->update();
    });
    BuildMenus();
    BuildCatalogCommands();
    RegisterOwnCommands();
    FormCreate(beforeText);
}

TfrmMain::~TfrmMain() {
    // Qt takes the MDI area, the task bar and the connection combo apart after
    // this body, when this window is no longer a TfrmMain: the activation, tab
    // and selection changes that emits must not reach its handlers (the menu
    // merge of the activated child among them).
    for (QObject* sender : {static_cast<QObject*>(mdiArea), static_cast<QObject*>(pagTaskBar),
                            static_cast<QObject*>(cmbDBName)})
        if (sender)
            sender->disconnect(this);
    for (QToolBar* bar : std::as_const(m_bars))
        bar->removeEventFilter(this);
    if (mnuAdmin)
        mnuAdmin->removeEventFilter(this);
    if (g_frmMain == this) {
        g_frmMain = nullptr;
        SetShortcutHost(nullptr);
        SetMemoMacroList(nullptr);  // the list goes with this window's edit commands
    }
    if (qzMain() == this)
        SetQzMain(nullptr);
    for (auto& window : m_floats)
        delete window.data();
}

QAction* TfrmMain::MakeAction(const char* name, const QString& caption, const QString& hint) {
    auto* action = new QAction(caption, this);
    action->setObjectName(QString::fromLatin1(name));
    const int bar = hint.indexOf(QLatin1Char('|'));
    action->setToolTip(bar < 0 ? hint : hint.left(bar));
    action->setStatusTip(bar < 0 ? hint : hint.mid(bar + 1));
    return action;
}

void TfrmMain::BuildActions() {
    m_edit = new TEditCommands(this);
    m_edit->CurrentForm = [this] { return CurrentForm(); };

    QAction* a = MakeAction("actDBLogon", tr("データベース接続(&L)"),
                            tr("データベース接続|データベースに接続します。"));
    connect(a, &QAction::triggered, this, &TfrmMain::actDBLogonExecute);

    a = MakeAction("actDBLogoff", tr("データベース切断(&D)"),
                   tr("データベース切断|データベースから切断します。"));
    connect(a, &QAction::triggered, this, [this] {
        TqzDBForm* cw = CurrentForm();
        if (!cw)
            return;
        // A cancel in the performance window's automatic save ends the command.
        try {
            if (qzo::app::catalog().Has<qzo::app::SvcPerformAutoSave>())
                qzo::app::catalog().Get<qzo::app::SvcPerformAutoSave>()(cw);
        } catch (const qzo::platform::EAbort&) {
            return;
        }
        try {
            ShowForm(cw);
            if (auto* child = qobject_cast<QMdiSubWindow*>(cw->parentWidget()))
                child->close();
            else
                cw->close();
        } catch (const qzo::platform::EAbort&) {
            throw;
        } catch (...) {
            // a connection that fails while closing still leaves the list
        }
    });

    a = MakeAction("actDBReconnect", tr("再接続(&E)"),
                   tr("再接続|切断されたデータベースに同じ接続情報で接続し直します。"));
    a->setEnabled(false);
    connect(a, &QAction::triggered, this, &TfrmMain::actDBReconnectExecute);
    a = MakeAction("actDBCommit", tr("コミット(&C)"),
                   tr("COMMIT|現在継続中のトランザクション操作を確定します。"));
    connect(a, &QAction::triggered, this, [this] {
        if (TqzDBForm* cw = CurrentForm()) {
            // The button takes no focus, so a value typed into a result is still
            // in edit: it belongs to what is committed, and a post the server
            // refuses commits nothing.
            qzo::grid::CommitEdits(cw->dbsMain(), [cw] { cw->ExecuteSQL(QStringLiteral("COMMIT")); });
            SetStatusText(CommitMessageText(cw->UserName(), cw->DatabaseName()));
        }
    });
    a = MakeAction("actDBRollback", tr("ロールバック(&R)"),
                   tr("ROLLBACK|現在継続中のトランザクション操作を取り消します。"));
    connect(a, &QAction::triggered, this, [this] {
        if (TqzDBForm* cw = CurrentForm()) {
            // A value still being typed is thrown away rather than posted into
            // the next transaction, and a result showing a change the ROLLBACK
            // took back is read again.
            qzo::grid::RollBackEdits(cw->dbsMain(), [cw] { cw->ExecuteSQL(QStringLiteral("ROLLBACK")); });
            SetStatusText(RollbackMessageText(cw->UserName(), cw->DatabaseName()));
        }
    });
    a = MakeAction("actFileExit", tr("終了(&X)"), tr("終了|アプリケーションを終了します。"));
    connect(a, &QAction::triggered, this, &QWidget::close);

    a = MakeAction("actWindowCascade", tr("重ねて表示(&C)"), tr("重ねて表示|ウィンドウを重ねて表示します。"));
    connect(a, &QAction::triggered, this, [this] { mdiArea->cascadeSubWindows(); });
    // One above the other, and side by side.
    a = MakeAction("actWindowTileH", tr("上下に並べて表示(&H)"),
                   tr("上下に並べる|ウィンドウを垂直方向に並べます。"));
    connect(a, &QAction::triggered, this, [this] { TileChildren(Qt::Vertical); });
    a = MakeAction("actWindowTileV", tr("左右に並べて表示(&V)"),
                   tr("左右に並べる|ウィンドウを水平方向に並べます。"));
    connect(a, &QAction::triggered, this, [this] { TileChildren(Qt::Horizontal); });
    a = MakeAction("actWindowMinimizeAll", tr("全てを最小化(&M)"), tr("最小化|ウィンドウを最小化します。"));
    connect(a, &QAction::triggered, this, [this] {
        const QList<QMdiSubWindow*> children = mdiArea->subWindowList(QMdiArea::ActivationHistoryOrder);
        for (QMdiSubWindow* c : children)
            c->showMinimized();
    });
    a = MakeAction("actWindowClose", tr("閉じる(&L)"), tr("閉じる|ウィンドウを閉じます。"));
    connect(a, &QAction::triggered, this, [this] {
        if (QMdiSubWindow* c = mdiArea->activeSubWindow())
            c->close();
    });
    a = MakeAction("actHelp", tr("Zentrove ヘルプ(&C)"),
                   tr("Zentrove ヘルプ(&C)|ヘルプファイルを開きます。"));
    connect(a, &QAction::triggered, this, [this] { ShowHelp(HELP_CONTENTS, 0); });
    BuildToolActions();
    // The pictures go on before the commands join any bar or menu, where each
    // change of a command is passed on to every button and entry showing it.
    for (QAction* action : findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly))
        if (const int index = ActionImage(action->objectName()); index >= 0)
            action->setIcon(imgMain.Image(index));

    // F1: the topic of the focused control's window, else the main window's.
    auto* f1 = new QAction(this);
    f1->setShortcut(QKeySequence(Qt::Key_F1));
    f1->setShortcutContext(Qt::ApplicationShortcut);
    f1->setObjectName(QStringLiteral("actHelpContext"));
    addAction(f1);
    connect(f1, &QAction::triggered, this, [this] {
        int context = qzo::app::help_topic::kMainWindow;
        for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
            if (w->property("HelpContext").isValid()) {
                context = w->property("HelpContext").toInt();
                break;
            }
        ShowHelp(HELP_CONTEXT, context);
    });
}

void TfrmMain::BuildClient() {
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("pnlClient"));
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // The tool area and the task bar take the bar colour as they are made, before
    // they have children: a palette set later is passed down to every button
    // again.
    ctlTop = new QWidget(central);
    ctlTop->setObjectName(QStringLiteral("ctlTop"));
    ctlTop->setAutoFillBackground(true);
    ctlTop->setPalette(BarPalette(ctlTop->palette()));
    ctlTop->installEventFilter(this);
    column->addWidget(ctlTop);

    splWorkSpace = new QSplitter(Qt::Vertical, central);
    splWorkSpace->setObjectName(QStringLiteral("splWorkSpace"));
    splWorkSpace->setChildrenCollapsible(false);
    mdiArea = new QMdiArea(splWorkSpace);
    mdiArea->setObjectName(QStringLiteral("mdiArea"));
    mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    splWorkSpace->addWidget(mdiArea);
    splWorkSpace->setStretchFactor(0, 1);
    column->addWidget(splWorkSpace, 1);

    pnlTaskBar = new QWidget(central);
    pnlTaskBar->setObjectName(QStringLiteral("pnlTaskBar"));
    pnlTaskBar->setAutoFillBackground(true);
    pnlTaskBar->setPalette(BarPalette(pnlTaskBar->palette()));
    auto* taskLayout = new QVBoxLayout(pnlTaskBar);
    taskLayout->setContentsMargins(0, 0, 0, 0);
    pagTaskBar = new TqzTaskBar(pnlTaskBar);
    pagTaskBar->setObjectName(QStringLiteral("pagTaskBar"));
    taskLayout->addWidget(pagTaskBar);
    column->addWidget(pnlTaskBar);
    setCentralWidget(central);

    popTask = new QMenu(this);
    popTask->setObjectName(QStringLiteral("popTask"));
    QAction* close = popTask->addAction(tr("閉じる"));
    close->setObjectName(QStringLiteral("mnuCloseWindow"));
    connect(close, &QAction::triggered, this, &TfrmMain::mnuCloseWindowClick);
    pagTaskBar->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(pagTaskBar, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        pagTaskBar->RememberTabAt(pos);
        popTask->popup(pagTaskBar->mapToGlobal(pos));
    });
    connect(pagTaskBar, &QTabBar::currentChanged, this, &TfrmMain::pagTaskBarChange);

    connect(mdiArea, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* child) {
        MergeWindowMenu(child);
        YieldShortcutsTo(child);
        if (auto* form = qobject_cast<TqzForm*>(MdiChildWindow(child)))
            form->Activate();
    });

    hlpMain = new THTMLHelp(this);
    hlpMain->setObjectName(QStringLiteral("hlpMain"));
}

void TfrmMain::BuildTextParts() {
    stsMain = new qzo::controls::TqzStatusBar(this);
    stsMain->setObjectName(QStringLiteral("stsMain"));
    stsMain->AddPanel(100);
    stsMain->AddPanel(20);
    stsMain->AddPanel(-1);
    setStatusBar(stsMain);

    lstWorkSpace = new TqzWorkSpaceList(splWorkSpace);
    BuildWorkSpace();
    splWorkSpace->addWidget(lstWorkSpace);
    splWorkSpace->setStretchFactor(1, 0);
    // The size the user drags the list to is its size from then on: a move to
    // another side or hiding and showing it again keeps it, and the exit
    // stores it for the next start.
    connect(splWorkSpace, &QSplitter::splitterMoved, this, [this] {
        const bool vertical = m_workSpaceAlign == 1 || m_workSpaceAlign == 2;
        m_workSpaceSize = vertical ? lstWorkSpace->height() : lstWorkSpace->width();
    });
}

void TfrmMain::MergeWindowMenu(QMdiSubWindow* child) {
    QMenu* menu = MergedMenuOf(MdiChildWindow(child));
    if (menu == m_mergedMenu)
        return;
    if (m_mergedMenu)
        mnuMain->removeAction(m_mergedMenu->menuAction());
    m_mergedMenu = menu;
    if (menu)
        mnuMain->insertAction(mnuWindow->menuAction(), menu->menuAction());
}

void TfrmMain::YieldShortcutsTo(QMdiSubWindow* child) {
    for (const auto& [action, key] : m_yielded)
        if (action && action->shortcut().isEmpty())
            action->setShortcut(key);
    m_yielded.clear();
    QWidget* window = MdiChildWindow(child);
    if (!window)
        return;
    // Two actions on one key in one window make Qt drop the key as ambiguous:
    // while a window has a command of its own on a key (its run on F5), the
    // main window's command on that key gives the key up.
    QList<QKeySequence> own;
    for (const QAction* a : window->actions())
        if (!a->shortcut().isEmpty())
            own << a->shortcut();
    if (own.isEmpty())
        return;
    for (QAction* a : findChildren<QAction*>()) {
        if (a->shortcut().isEmpty() || !own.contains(a->shortcut()))
            continue;
        bool inChild = false;
        for (const QObject* p = a->parent(); p && !inChild; p = p->parent())
            inChild = p == mdiArea;
        if (inChild)
            continue;
        m_yielded.emplace_back(a, a->shortcut());
        a->setShortcut(QKeySequence());
    }
}

void TfrmMain::BuildBars() {
    const QMap<QString, QString> captions = {
        {QStringLiteral("pnlDB"), tr("データベース")}, {QStringLiteral("pnlEdit"), tr("編集")},
        {QStringLiteral("pnlTool"), tr("ツール")},     {QStringLiteral("pnlAdmin"), tr("管理")},
        {QStringLiteral("pnlTool2"), tr("ツール")},    {QStringLiteral("pnlNewObj"), tr("新規オブジェクト")},
    };
    // One style for every bar, made after the client so that it outlives the bars.
    auto* style = new TBarStyle();
    style->setParent(this);
    for (const QString& name : kBarNames) {
        auto* bar = new QToolBar(captions.value(name), ctlTop);
        bar->setObjectName(name);
        bar->setIconSize(QSize(16, 16));
        bar->setMovable(false);
        bar->setAutoFillBackground(true);
        bar->setStyle(style);
        // Its own colour, not only its parent's: a floating bar keeps it.
        bar->setPalette(ctlTop->palette());
        bar->installEventFilter(this);
        m_bars.insert(name, bar);
    }
    QToolBar* db = m_bars.value(QStringLiteral("pnlDB"));
    db->addAction(findChild<QAction*>(QStringLiteral("actDBLogon")));
    db->addAction(findChild<QAction*>(QStringLiteral("actDBLogoff")));
    db->addAction(findChild<QAction*>(QStringLiteral("actDBReconnect")));
    // The combo is made on the bar by the bar (a widget placed on a bar is first
    // taken off its parent and then put back, and each move changes its font,
    // which makes a combo build its list at once).
    auto* comboAction = new TWidgetOnBar(db, [](QWidget* bar) { return new TqzDBComboBox(bar); });
    db->addAction(comboAction);
    cmbDBName = static_cast<TqzDBComboBox*>(db->widgetForAction(comboAction));
    cmbDBName->setObjectName(QStringLiteral("cmbDBName"));
    cmbDBName->setToolTip(tr("現行データベース"));
    cmbDBName->setMinimumContentsLength(18);
    connect(cmbDBName, &QComboBox::activated, this, [this](int) { cmbDBNameChange(); });
    db->addAction(findChild<QAction*>(QStringLiteral("actDBCommit")));
    db->addAction(findChild<QAction*>(QStringLiteral("actDBRollback")));

    m_edit->AddToToolBar(m_bars.value(QStringLiteral("pnlEdit")));

    QToolBar* newObj = m_bars.value(QStringLiteral("pnlNewObj"));
    // Made on the bar by the bar, as the connection combo.
    for (const NewButton& b : kNewButtons)
        newObj->addAction(new TWidgetOnBar(newObj, [this, &b](QWidget* bar) {
            auto* button = new QToolButton(bar);
            button->setObjectName(QString::fromLatin1(b.name));
            button->setToolTip(QCoreApplication::translate("qzo::shell::TfrmMain", b.hint));
            button->setAutoRaise(true);
            button->setIcon(imgMain.Image(b.code));
            const int code = b.code;
            connect(button, &QToolButton::clicked, this, [this, code] {
                if (cmbDBName->currentIndex() < 0)
                    return;
                try {
                    if (TqzDBForm* cw = CurrentForm())
                        cw->actNewExecute(code);
                } catch (...) {
                    // a new object that cannot be started says so in its own window
                }
            });
            return button;
        }));
}

void TfrmMain::BuildMenus() {
    mnuMain = new TqzMenuBar(this);
    mnuMain->setObjectName(QStringLiteral("mnuMain"));
    setMenuBar(mnuMain);

    mnuFile = mnuMain->addMenu(tr("ファイル(&F)"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    for (const char* name : {"actDBLogon", "actDBLogoff", "actDBReconnect", "actDBCommit", "actDBRollback"})
        mnuFile->addAction(findChild<QAction*>(QString::fromLatin1(name)));
    mnuFile->addSeparator();
    mnuFile->addAction(findChild<QAction*>(QStringLiteral("actFileExit")));

    mnuEdit = mnuMain->addMenu(tr("編集(&E)"));
    mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
    m_edit->AddToMenu(mnuEdit);
    // The pop-up menu of every editor control.
    popEditor = new QMenu(this);
    popEditor->setObjectName(QStringLiteral("popEditor"));
    m_edit->AddToMenu(popEditor);
    SetMemoPopupMenu(popEditor);
    SetMemoMacroList(m_edit->MacroList());

    mnuDisplay = mnuMain->addMenu(tr("表示(&V)"));
    mnuDisplay->setObjectName(QStringLiteral("mnuDisplay"));
    connect(mnuDisplay, &QMenu::aboutToShow, this, &TfrmMain::mnuDisplayClick);
    auto* styleGroup = new QActionGroup(this);
    QAction* list = mnuDisplay->addAction(tr("一覧(&L)"));
    list->setObjectName(QStringLiteral("mnuDispList"));
    list->setCheckable(true);
    list->setActionGroup(styleGroup);
    connect(list, &QAction::triggered, this, [this] { SetObjectViewStyle(TObjectViewStyle::vsList); });
    QAction* report = mnuDisplay->addAction(tr("詳細(&D)"));
    report->setObjectName(QStringLiteral("mnuDispReport"));
    report->setCheckable(true);
    report->setChecked(true);
    report->setActionGroup(styleGroup);
    connect(report, &QAction::triggered, this, [this] { SetObjectViewStyle(TObjectViewStyle::vsReport); });
    mnuDisplay->addSeparator();

    mnuToolbar = mnuDisplay->addMenu(tr("ツールバー"));
    mnuToolbar->setObjectName(QStringLiteral("mnuToolbar"));
    const std::pair<int, QString> tools[] = {
        {1, tr("データベース")}, {2, tr("編集")}, {3, tr("ツール")},
        {7, tr("ツール2")},      {4, tr("管理")}, {5, tr("新規オブジェクト")},
    };
    for (const auto& [tag, caption] : tools) {
        QAction* item = mnuToolbar->addAction(caption);
        item->setObjectName(QStringLiteral("mnuTool%1").arg(tag));
        item->setCheckable(true);
        item->setData(tag);
        connect(item, &QAction::triggered, this, [this, tag] { mnuToolClick(tag); });
    }
    mnuToolbar->addSeparator();
    QAction* reset = mnuToolbar->addAction(tr("位置の初期化"));
    reset->setObjectName(QStringLiteral("mnuTool6"));
    reset->setCheckable(true);
    reset->setData(6);
    connect(reset, &QAction::triggered, this, [this] { mnuToolClick(6); });

    QAction* ws = mnuDisplay->addAction(tr("ワークスペース"));
    ws->setObjectName(QStringLiteral("mnuWorkSpace"));
    ws->setCheckable(true);
    connect(ws, &QAction::triggered, this, &TfrmMain::mnuWorkSpaceClick);
    QAction* tb = mnuDisplay->addAction(tr("タスクバー"));
    tb->setObjectName(QStringLiteral("mnuTaskBar"));
    tb->setCheckable(true);
    connect(tb, &QAction::triggered, this, &TfrmMain::mnuTaskBarClick);
    QAction* sb = mnuDisplay->addAction(tr("ステータスバー"));
    sb->setObjectName(QStringLiteral("mnuStsbar"));
    sb->setCheckable(true);
    connect(sb, &QAction::triggered, this, &TfrmMain::mnuStsbarClick);
    mnuDisplay->addSeparator();
    QAction* reload = mnuDisplay->addAction(tr("最新の情報に更新(&R)"));
    reload->setObjectName(QStringLiteral("mnuReload"));
    reload->setShortcut(QKeySequence(Qt::Key_F5));
    connect(reload, &QAction::triggered, this, &TfrmMain::mnuReloadClick);

    // Tools: the menus built from files first; each generated item stands above
    // its separator, below which the setup command of the list goes.
    // Administration: its commands come with the administration windows; until one
    // has added its command the menu stays out of the bar.
    mnuAdmin = mnuMain->addMenu(tr("管理(&A)"));
    mnuAdmin->setObjectName(QStringLiteral("mnuAdmin"));
    mnuAdmin->menuAction()->setVisible(false);
    mnuAdmin->installEventFilter(this);

    mnuTool = mnuMain->addMenu(tr("ツール(&T)"));
    mnuTool->setObjectName(QStringLiteral("mnuTool"));
    // A submenu with nothing but its separator is not offered.
    connect(mnuTool, &QMenu::aboutToShow, this, [this] {
        for (QMenu* sub : {mnuCommandMenu, mnuReportMenu}) {
            bool any = false;
            for (QAction* item : sub->actions())
                any =
                    any || (!item->isSeparator() && item->isVisible() && !item->property(kNotBuilt).toBool());
            sub->menuAction()->setEnabled(any);
        }
    });
    mnuCommandMenu = mnuTool->addMenu(tr("ユーザー定義コマンド"));
    mnuCommandMenu->setObjectName(QStringLiteral("mnuCommandMenu"));
    mnuTB1 = mnuCommandMenu->addSeparator();
    mnuTB1->setObjectName(QStringLiteral("mnuTB1"));
    mnuReportMenu = mnuTool->addMenu(tr("レポート出力"));
    mnuReportMenu->setObjectName(QStringLiteral("mnuReportMenu"));
    mnuTB2 = mnuReportMenu->addSeparator();
    mnuTB2->setObjectName(QStringLiteral("mnuTB2"));
    connect(mnuReportMenu, &QMenu::aboutToShow, this, &TfrmMain::UpdateReportItems);
    mnuTool->addSeparator();
    mnuTool->addAction(findChild<QAction*>(QStringLiteral("actToolOption")));
    mnuTool->addAction(findChild<QAction*>(QStringLiteral("actToolEditorOption")));

    mnuWindow = mnuMain->addMenu(tr("ウィンドウ(&W)"));
    mnuWindow->setObjectName(QStringLiteral("mnuWindow"));
    connect(mnuWindow, &QMenu::aboutToShow, this, [this] {
        mnuWindow->clear();
        for (const char* name : {"actWindowCascade", "actWindowTileH", "actWindowTileV",
                                 "actWindowMinimizeAll", "actWindowClose"})
            mnuWindow->addAction(findChild<QAction*>(QString::fromLatin1(name)));
        const QList<QMdiSubWindow*> children = mdiArea->subWindowList();
        if (!children.isEmpty())
            mnuWindow->addSeparator();
        int n = 0;
        for (QMdiSubWindow* child : children) {
            // A caption's own "&" (a database "R&D", a table "A&B") is shown as
            // it is, not taken for the item's mnemonic.
            const QString caption = MenuItemText(MdiChildWindow(child)->windowTitle());
            QAction* item = mnuWindow->addAction(QStringLiteral("&%1 %2").arg(++n).arg(caption));
            item->setCheckable(true);
            item->setChecked(child == mdiArea->activeSubWindow());
            connect(item, &QAction::triggered, this, [this, child] { mdiArea->setActiveSubWindow(child); });
        }
    });
    // The menu needs entries to open at all before its first showing.
    for (const char* name :
         {"actWindowCascade", "actWindowTileH", "actWindowTileV", "actWindowMinimizeAll", "actWindowClose"})
        mnuWindow->addAction(findChild<QAction*>(QString::fromLatin1(name)));

    mnuHelp = mnuMain->addMenu(tr("ヘルプ(&H)"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuHelp->addAction(findChild<QAction*>(QStringLiteral("actHelp")));
    mnuHelpHomePage = mnuHelp->addMenu(tr("ホームページを開く"));
    mnuHelpHomePage->setObjectName(QStringLiteral("mnuHelpHomePage"));
    mnuHelp->addSeparator();
    mnuHelp->addAction(findChild<QAction*>(QStringLiteral("actHelpAbout")));

    QAction* features = mnuMain->addAction(tr("新機能(&N)"));
    features->setObjectName(QStringLiteral("mnuNewFeatures"));
    connect(features, &QAction::triggered, this, [this] {
        // The topic of the new features, with the window's own topic kept.
        const QVariant context = property("HelpContext");
        try {
            ShowHelp(HELP_CONTEXT, qzo::app::help_topic::kNewFeatures);
        } catch (...) {
            setProperty("HelpContext", context);
            throw;
        }
        setProperty("HelpContext", context);
    });
    mnuQzInfo = mnuMain->addAction(tr("活用のヒント(&I)"));
    mnuQzInfo->setObjectName(QStringLiteral("mnuQzInfo"));
    connect(mnuQzInfo, &QAction::triggered, this, &TfrmMain::mnuQzInfoClick);

    ctlTop->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ctlTop, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        mnuDisplayClick();
        mnuToolbar->popup(ctlTop->mapToGlobal(pos));
    });
}

// ---------------------------------------------------------------------------
// Start

void TfrmMain::FormCreate(const std::function<void()>& beforeText) {
    // 1. title, caption, icon
    QApplication::setApplicationDisplayName(QStringLiteral("Zentrove for Oracle"));
    setWindowTitle(QStringLiteral("Zentrove for Oracle"));
    setWindowIcon(imgMain.Image(qzo::app::image::kProgram));

    // 2. pictures of the commands, 3. of the new-object buttons: given as they
    // were made (BuildActions, BuildCatalogCommands, BuildBars).

    // 4. tips-check flags (a fresh check: the first one always starts)
    delete m_qzInfo;
    m_qzInfo = new TQzInfoCheck(this);
    connect(m_qzInfo, &TQzInfoCheck::Finished, this, [this](bool newer) {
        mnuQzInfo->setIcon(newer ? imgMain.Image(qzo::app::image::kTipsNew) : QIcon());
    });

    // 5. connection manager
    delete qzConectionMgr;
    qzConectionMgr = new TqzConectionMgr();

    // 6. The main window's shortcuts are bound to the main window, so they do not
    // fire while the modeless find or replace dialog has the focus.

    // 7. the Oracle home of the local machine's settings
    G_sRegOracleHome.clear();
    try {
        TqzRegistry machine(qzo::platform::RegRoot::LocalMachine);
        machine.SetAccess(qzo::platform::Registry::Access::Read);
        if (machine.OpenKeyReadOnly(QStringLiteral("\\SOFTWARE\\ORACLE"))) {
            G_sRegOracleHome = machine.GetString(QStringLiteral("ORACLE_HOME"), QString());
            machine.CloseKey();
        }
    } catch (...) {
        G_sRegOracleHome.clear();
    }
    if (G_sRegOracleHome.isEmpty())
        G_sRegOracleHome = qEnvironmentVariable("ORACLE_HOME");

    // 8. options (the shortcuts go to the commands of this window), 9. the Oracle home in use
    SetShortcutHost(this);
    LoadOptions();
    GiveHelpKeyWay();
    G_sOracleHome = G_Option.OracleHome;

    // 10. date and time formats: the option records are the program's format settings.

    // 11. the SQL history indexes
    G_SQLLogIndex.clear();
    G_SQLLogFIndex.clear();
    // A missing history file leaves the lists as far as they were read.
    if (!G_Option.TempDir.isEmpty()) {
        const QString folder = qzo::sql::HistoryFolder();
        if (qzo::sql::ReadIndexFile(folder + QStringLiteral("SQLLOG.IDX"), &G_SQLLogIndex))
            qzo::sql::ReadIndexFile(folder + QStringLiteral("SQLLOGF.IDX"), &G_SQLLogFIndex);
    }

    // 14. the bar colour over the tool area and the task bar: given as they were
    // made (BuildClient, BuildBars).

    // What follows measures text: the status bar and the workspace list as they
    // are made, the bars as they are placed. The bars are placed once every
    // command has its picture, so no button is measured by its caption.
    if (beforeText)
        beforeText();
    BuildTextParts();

    // 12. the menus built from files and settings
    SetCommandList();
    SetReportList();
    SetHomePage();
    // The tips item leads to its page; without an address it is not offered.
    mnuQzInfo->setVisible(!TQzInfoCheck::TipsPageURL().isEmpty());
    if (G_Option.ExcelExt.isEmpty())
        SetExcelExt();

    // 13. Excel filters
    G_sExcelFilter = G_Option.ExcelExt == QLatin1String(".xlsx") || G_Option.ExcelExt.isEmpty()
                         ? tr("Excelファイル(*.xlsx)|*.xlsx")
                         : tr("Excelファイル(*.xls)|*.xls");
    G_sExcelMacroFilter = tr("Excel ファイル マクロ有効(*.xlsm)|*.xlsm");

    // 15. no connection yet: everything that needs one is disabled
    cmbDBNameChange();

    // 16. the tips check, in the background
    if (G_Option.CheckInternet)
        prcCheckQZInfoUpdated();
    // Every bar has its commands: one flow places them, and from now on each
    // change flows them again.
    m_building = false;
    ResetToolBars();
}

void TfrmMain::FormActivate() {
    if (m_activated)
        return;
    m_activated = true;

    LoadMainLayout();
    m_commandLine = ParseStartCommandLine(Arguments);
    G_nAssumedDBVer = m_commandLine.AssumedDBVer;
    G_bDebugMode = m_commandLine.Debug;

    if (!m_commandLine.UserName.isEmpty()) {
        QCoreApplication::processEvents();
        TLogonRequest request;
        request.DBName = m_commandLine.Database;
        request.UserID = m_commandLine.UserName;
        request.Password = m_commandLine.Password;
        request.Mode = m_commandLine.Mode;
        request.CharSet = m_commandLine.CharSet;
        request.OS = false;
        request.AutoPass = true;
        request.AcsPoint = m_commandLine.AcsPoint;
        m_commandLine.Password.clear();  // the logon has it; nothing else keeps it
        qzo::app::catalog().Get<qzo::app::SvcLogon>()(request);
    } else {
        actDBLogonExecute();
    }
}

void TfrmMain::actDBLogonExecute() {
    qzo::app::catalog().Get<qzo::app::SvcLogon>()(TLogonRequest{});
}

bool TfrmMain::event(QEvent* e) {
    if (e->type() == QEvent::Show && !m_activated)
        PlaceWorkSpace();
    // Once the window has been painted, whether or not it is ever activated: a
    // display without a window manager, a tiling one that does not focus a new
    // window, or one that keeps a window started from a terminal from taking
    // the focus would leave the user with no logon until the window is
    // clicked. Queued, so that the window shows before the layout and the
    // logon dialog are made; a paint of a window not shown (a grab) is no start.
    if (e->type() == QEvent::Paint && !m_startQueued && isVisible()) {
        m_startQueued = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                try {
                    FormActivate();
                } catch (...) {
                    qzo::platform::handleException(std::current_exception());
                }
            },
            Qt::QueuedConnection);
    }
    return QMainWindow::event(e);
}

// ---------------------------------------------------------------------------
// Stop

bool TfrmMain::FormCloseQuery() {
    // The performance window's automatic save for the current connection; the
    // user's cancel there ends with the silent abort and the program stays open.
    if (TqzDBForm* cw = CurrentForm(); cw && qzo::app::catalog().Has<qzo::app::SvcPerformAutoSave>())
        qzo::app::catalog().Get<qzo::app::SvcPerformAutoSave>()(cw);
    // Closing a connection window closes its windows, and its logoff or
    // rollback may wait long enough for their deferred deletes to run: a child
    // may be gone by the time the walk comes to it.
    for (const QPointer<QMdiSubWindow>& child : MdiChildrenLastToFirst(mdiArea))
        if (child && qobject_cast<TqzDBForm*>(MdiChildWindow(child)))
            child->close();
    return true;
}

void TfrmMain::FormClose() {
    // Each step on its own: a failing layout write must not keep the options from
    // being saved. A settings file that could not be written keeps its old contents;
    // the user is told which file and why (a full disk, say), since the changes are lost.
    const QStringList failures = RunCloseSteps({
        {QStringLiteral("connection manager"),
         [] {
             delete qzConectionMgr;
             qzConectionMgr = nullptr;
         }},
        {QStringLiteral("layout"), [this] { SaveMainLayout(); }},
        // the keys as the user gave them, not as the active window left them
        {QStringLiteral("options"),
         [this] {
             YieldShortcutsTo(nullptr);
             SaveOptions();
         }},
    });
    const QString optionsFailed = QStringLiteral("options: ");
    for (const QString& failure : failures)
        if (failure.startsWith(optionsFailed))
            ShowMessageBox(tr("オプションを保存できませんでした。\r\n") + failure.mid(optionsFailed.size()),
                           qzo::platform::mb::ICONERROR | qzo::platform::mb::OK);
}

void TfrmMain::closeEvent(QCloseEvent* e) {
    if (m_closing) {
        e->accept();
        return;
    }
    // Each window is asked once: the connection windows closing below do not
    // ask again those that agreed here.
    const TCloseRound round;
    // A close called off leaves open the windows whose texts were let go for
    // it (破棄): their recovery copies come back, or a crash would lose the
    // texts they still show.
    auto calledOff = qScopeGuard([] { qzo::recovery::TRecovery::instance().CloseCalledOff(); });
    try {
        // Every window may refuse first, as the children of any MDI parent may.
        for (const QPointer<QMdiSubWindow>& child : MdiChildrenLastToFirst(mdiArea))
            if (auto* form = qobject_cast<TqzForm*>(MdiChildWindow(child)); form && !AskCloseOnce(form)) {
                e->ignore();
                return;
            }
        if (!FormCloseQuery()) {
            e->ignore();
            return;
        }
    } catch (...) {
        qzo::platform::handleException(std::current_exception());
        e->ignore();
        return;
    }
    // A connection window whose user cancelled its own close keeps the program
    // open rather than losing its open transaction.
    for (QMdiSubWindow* child : mdiArea->subWindowList())
        if (qobject_cast<TqzDBForm*>(MdiChildWindow(child)) && child->isVisible()) {
            e->ignore();
            return;
        }
    calledOff.dismiss();
    m_closing = true;
    FormClose();
    e->accept();
}

// ---------------------------------------------------------------------------
// Layout

QToolBar* TfrmMain::Bar(const QString& name) const {
    return m_bars.value(name);
}

bool TfrmMain::BarFloating(const QToolBar* bar) const {
    return m_floats.contains(const_cast<QToolBar*>(bar)) && m_floats.value(const_cast<QToolBar*>(bar));
}

QRect TfrmMain::BarRect(const QToolBar* bar) const {
    if (BarFloating(bar)) {
        QWidget* window = m_floats.value(const_cast<QToolBar*>(bar));
        return QRect(window->pos(), bar->size());
    }
    return m_barRects.value(const_cast<QToolBar*>(bar), bar->geometry());
}

void TfrmMain::FloatBar(QToolBar* bar, const QRect& rect, bool visible) {
    QPointer<QWidget> window = m_floats.value(bar);
    if (!window) {
        window = new QWidget(this, Qt::Tool);
        window->setWindowTitle(bar->windowTitle());
        auto* layout = new QVBoxLayout(window);
        layout->setContentsMargins(0, 0, 0, 0);
        m_floats.insert(bar, window);
        m_barRects.remove(bar);
        bar->setParent(window);
        layout->addWidget(bar);
    }
    bar->resize(rect.size());
    bar->show();
    window->move(rect.topLeft());
    window->resize(rect.size());
    window->setVisible(visible);
    AdjustControlBar();
}

void TfrmMain::DockBar(QToolBar* bar, const QRect& rect, bool visible) {
    PlaceDocked(bar, rect, visible);
    AdjustControlBar();
}

void TfrmMain::PlaceDocked(QToolBar* bar, const QRect& rect, bool visible) {
    if (QPointer<QWidget> window = m_floats.take(bar)) {
        bar->setParent(ctlTop);
        delete window.data();
    }
    m_barRects.insert(bar, rect);
    bar->setGeometry(rect);
    bar->setVisible(visible);
}

namespace {

// A bar shows something only when it carries a command (the commands of some
// bars arrive with windows that are not part of every build).
bool barHasCommands(const QToolBar* bar) {
    for (QAction* action : bar->actions())
        if (action->isVisible())
            return true;
    return false;
}

// The buttons of the bars keep one compact size, so each bar holds its commands
// within its stored width.
const QSize kBarButtonSize(23, 22);

void compactBarButtons(QToolBar* bar) {
    for (auto* button : bar->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly))
        if (button->objectName() != QLatin1String("qt_toolbar_ext_button") &&
            button->toolButtonStyle() == Qt::ToolButtonIconOnly && button->size() != kBarButtonSize)
            button->setFixedSize(kBarButtonSize);
}

}  // namespace

void TfrmMain::AdjustControlBar() {
    // The docked bars by the row they belong to. A bar without commands takes no
    // room, and a row of nothing but such bars closes up, so the rows below it
    // move up. A row that fits beside the one above it, within the width of the
    // control bar, goes up beside it: a wide screen keeps more room for the
    // workspace. The stored places stay as they are.
    QMap<int, QList<QToolBar*>> rows;
    for (QToolBar* bar : std::as_const(m_bars))
        if (!BarFloating(bar) && !bar->isHidden())
            rows[BarRect(bar).top()].append(bar);
    const QList<QRect> shown = FlowBarRows(
        [&] {
            QList<QList<QRect>> places;
            for (const QList<QToolBar*>& row : std::as_const(rows)) {
                QList<QRect> rects;
                for (QToolBar* bar : row)
                    rects << (barHasCommands(bar) ? BarRect(bar)
                                                  : QRect(BarRect(bar).topLeft(), QSize(0, 0)));
                places << rects;
            }
            return places;
        }(),
        ctlTop->width());
    int bottom = 0;
    int i = 0;
    for (const QList<QToolBar*>& row : std::as_const(rows))
        for (QToolBar* bar : row) {
            const QRect place = shown.at(i++);
            bar->setGeometry(place);
            if (!place.isEmpty())
                bottom = std::max(bottom, place.bottom() + 1);
        }
    ctlTop->setFixedHeight(bottom > 0 ? bottom + 2 : 0);
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* e) {
    if (!m_building && watched == ctlTop && e->type() == QEvent::Resize &&
        static_cast<QResizeEvent*>(e)->oldSize().width() != ctlTop->width())
        AdjustControlBar();
    if (auto* bar = qobject_cast<QToolBar*>(watched); bar && m_bars.value(bar->objectName()) == bar) {
        switch (e->type()) {
        case QEvent::ActionAdded:
        case QEvent::ActionRemoved:
        case QEvent::ActionChanged:
            // A bar that gets its first command takes its room again.
            if (!m_building)
                AdjustControlBar();
            break;
        case QEvent::LayoutRequest: compactBarButtons(bar); break;
        default: break;
        }
    } else if (watched == mnuAdmin &&
               (e->type() == QEvent::ActionAdded || e->type() == QEvent::ActionRemoved)) {
        // The administration menu appears once a window brings it a command.
        mnuAdmin->menuAction()->setVisible(!mnuAdmin->isEmpty());
    }
    return QMainWindow::eventFilter(watched, e);
}

void TfrmMain::ResetToolBars() {
    // The flow depends on the stored places alone: once every bar has its own,
    // one flow places them all.
    for (const BarDefault& d : kBarDefaults)
        PlaceDocked(m_bars.value(QString::fromLatin1(d.name)), QRect(d.left, d.top, d.width, d.height), true);
    AdjustControlBar();
}

QSize TfrmMain::ClientSize() const {
    return centralWidget()->size();
}

void TfrmMain::SetWorkSpaceAlign(int align) {
    m_workSpaceAlign = align;
    PlaceWorkSpace();
}

void TfrmMain::SetWorkSpaceSize(int size) {
    m_workSpaceSize = size;
    PlaceWorkSpace();
}

void TfrmMain::PlaceWorkSpace() {
    const bool vertical = m_workSpaceAlign == 1 || m_workSpaceAlign == 2;
    const bool first = m_workSpaceAlign == 1 || m_workSpaceAlign == 3;
    splWorkSpace->setOrientation(vertical ? Qt::Vertical : Qt::Horizontal);
    splWorkSpace->insertWidget(first ? 0 : 1, lstWorkSpace);
    splWorkSpace->setStretchFactor(splWorkSpace->indexOf(mdiArea), 1);
    splWorkSpace->setStretchFactor(splWorkSpace->indexOf(lstWorkSpace), 0);
    const int total = vertical ? splWorkSpace->height() : splWorkSpace->width();
    QList<int> sizes(2);
    sizes[splWorkSpace->indexOf(lstWorkSpace)] = m_workSpaceSize;
    sizes[splWorkSpace->indexOf(mdiArea)] = std::max(1, total - m_workSpaceSize);
    splWorkSpace->setSizes(sizes);
}

void TfrmMain::LoadMainLayout() {
    TqzRegistry& reg = qzRegistry();
    if (!reg.OpenKey(kMainKey, false))
        return;
    try {
        // 1. window state (minimized comes back normal)
        const int state = readInt(reg, "WindowState", 0);
        const int present = MonitorCount ? MonitorCount() : 1;
        QScreen* screen = QGuiApplication::primaryScreen();
        const QSize screenSize = screen ? screen->size() : QSize(0, 0);
        // 2. bounds, in the normal state only
        if (state != 2) {
            setWindowState(Qt::WindowNoState);
            QPoint pos(readInt(reg, "Left", this->pos().x()), readInt(reg, "Top", this->pos().y()));
            // A size of nothing (a damaged value) counts as missing.
            int width = readInt(reg, "Width", this->width());
            int height = readInt(reg, "Height", this->height());
            if (width <= 0)
                width = this->width();
            if (height <= 0)
                height = this->height();
            const int stored = readInt(reg, "MonitorCount", 1);
            pos = PlaceStoredWindow(pos, stored, present, screenSize);
            // Stored on a larger screen: fitted to this one, frame included, so
            // that the task bar and the status bar stay in sight. A place on
            // another monitor that this program does not see, which the monitor
            // count says is there, stands.
            QRect place = FitStoredPlace(this, QRect(pos, QSize(width, height)));
            if (present > 1 && !QGuiApplication::screenAt(pos))
                place.moveTopLeft(pos);
            move(place.topLeft());
            resize(place.size());
        } else {
            setWindowState(Qt::WindowMaximized);
        }
        // The client extent below must be that of the new size, shown or not.
        if (layout())
            layout()->activate();
        centralWidget()->layout()->activate();

        // 3. and 4. workspace and its splitter
        const bool workSpace = readBool(reg, QStringLiteral("WorkSpace"), true);
        lstWorkSpace->SetViewStyle(readInt(reg, "WorkSpaceStyle", 0));
        m_workSpaceAlign = readInt(reg, "WorkSpaceAlign", 2);
        const bool vertical = m_workSpaceAlign == 1 || m_workSpaceAlign == 2;
        const QSize client = ClientSize();
        const int current = m_workSpaceSize;
        if (vertical)
            m_workSpaceSize = ClampWorkSpaceSize(readInt(reg, "WorkSpaceSize", current), client.height());
        else if (m_workSpaceAlign == 3 || m_workSpaceAlign == 4)
            m_workSpaceSize = ClampWorkSpaceSize(readInt(reg, "WorkSpaceSize", current), client.width());
        lstWorkSpace->setVisible(workSpace);

        // 5. task bar and status bar (the status bar lowest)
        pnlTaskBar->setVisible(readBool(reg, QStringLiteral("TaskBar"), true));
        stsMain->setVisible(readBool(reg, QStringLiteral("StatusBar"), true));

        // 6. splitter and list placed for their side
        if (workSpace)
            PlaceWorkSpace();

        // 7. tool bars
        for (const QString& name : kBarNames) {
            QToolBar* bar = m_bars.value(name);
            QRect rect = BarRect(bar);
            const QString rectName = name + QStringLiteral("Rect");
            QRect stored;
            // A damaged place (no size, or one larger than the screen) leaves the
            // bar where it is: it would vanish or crowd out the workspace.
            if (reg.ValueExists(rectName) &&
                reg.GetDataType(rectName) == qzo::platform::RegDataType::Binary &&
                BarRectFromBytes(reg.ReadBinaryData(rectName), &stored) && !stored.isEmpty() &&
                (screenSize.isEmpty() ||
                 (stored.width() <= screenSize.width() && stored.height() <= screenSize.height())))
                rect = stored;
            const bool visible = readBool(reg, name + QStringLiteral("Visible"), true);
            if (readBool(reg, name + QStringLiteral("Float"), false)) {
                // Floating off this screen (a smaller one since): back in sight. A
                // place on another monitor that this program does not see stands.
                if (present <= 1 || QGuiApplication::screenAt(rect.topLeft()))
                    rect = FitStoredPlace(bar, rect);
                FloatBar(bar, rect, visible);
            } else
                DockBar(bar, rect, visible);
        }
    } catch (...) {
        reg.CloseKey();
        throw;
    }
    reg.CloseKey();
}

void TfrmMain::SaveMainLayout() {
    TqzRegistry& reg = qzRegistry();
    if (!reg.OpenKey(kMainKey, true))
        throw qzo::platform::ERegistryException(QStringLiteral("GUI\\MAIN cannot be opened"));
    try {
        const Qt::WindowStates state = windowState();
        const int stored = (state & Qt::WindowMinimized) ? 1 : (state & Qt::WindowMaximized) ? 2 : 0;
        reg.WriteInteger(QStringLiteral("WindowState"), stored);
        if (stored == 0) {
            reg.WriteInteger(QStringLiteral("Left"), pos().x());
            reg.WriteInteger(QStringLiteral("Top"), pos().y());
            reg.WriteInteger(QStringLiteral("Width"), width());
            reg.WriteInteger(QStringLiteral("Height"), height());
        }
        reg.WriteBool(QStringLiteral("TaskBar"), !pnlTaskBar->isHidden());
        reg.WriteBool(QStringLiteral("StatusBar"), !stsMain->isHidden());
        reg.WriteBool(QStringLiteral("WorkSpace"), !lstWorkSpace->isHidden());
        reg.WriteInteger(QStringLiteral("WorkSpaceStyle"), lstWorkSpace->ViewStyle());
        reg.WriteInteger(QStringLiteral("WorkSpaceAlign"), m_workSpaceAlign);
        if (m_workSpaceAlign >= 1 && m_workSpaceAlign <= 4)
            reg.WriteInteger(QStringLiteral("WorkSpaceSize"), m_workSpaceSize);
        for (const char* name : {"pnlDB", "pnlEdit", "pnlTool", "pnlTool2", "pnlAdmin", "pnlNewObj"}) {
            const QString bar = QString::fromLatin1(name);
            QToolBar* tb = m_bars.value(bar);
            reg.WriteBinaryData(bar + QStringLiteral("Rect"), BarRectToBytes(BarRect(tb)));
            reg.WriteBool(bar + QStringLiteral("Visible"),
                          BarFloating(tb) ? !m_floats.value(tb)->isHidden() : !tb->isHidden());
            reg.WriteBool(bar + QStringLiteral("Float"), BarFloating(tb));
        }
        reg.WriteInteger(QStringLiteral("MonitorCount"), MonitorCount ? MonitorCount() : 1);
    } catch (...) {
        reg.CloseKey();
        throw;
    }
    reg.CloseKey();
}

// ---------------------------------------------------------------------------
// Services

TqzDBForm* TfrmMain::CurrentForm() {
    return ComboDBForm(cmbDBName, cmbDBName->currentIndex());
}

TqzDBForm* TfrmMain::GetDBForm(const QString& serverName) {
    TqzDBForm* current = CurrentForm();
    if (current && current->ConnectionText() == serverName)
        return current;
    for (QMdiSubWindow* child : MdiChildrenLastToFirst(mdiArea))
        if (auto* form = qobject_cast<TqzDBForm*>(MdiChildWindow(child)))
            if (form->ConnectionText() == serverName)
                return form;
    return nullptr;
}

QWidget* TfrmMain::FindWindow(const QMetaObject* cls, const QString& caption, bool show) {
    return FindMdiWindow(mdiArea, cls, caption, show);
}

QTabBar* TfrmMain::TaskBar() {
    return pagTaskBar;
}

QString TfrmMain::StatusText() const {
    return stsMain->PanelText(2);
}
void TfrmMain::SetStatusText(const QString& text) {
    stsMain->setPanelText(2, text);
    // The Esc hint holds only while the work it belongs to runs: a loop or a call
    // that ends without putting its own text back must not leave it standing
    // (under a completion list, say). Timers run in the busy state too, so the
    // check sees the work still running until it has ended.
    if (!text.contains(EscapeHintText()))
        return;
    if (!m_escapeHintCheck) {
        m_escapeHintCheck = new QTimer(this);
        m_escapeHintCheck->setObjectName(QStringLiteral("tmrEscapeHint"));
        m_escapeHintCheck->setInterval(100);
        connect(m_escapeHintCheck, &QTimer::timeout, this, [this] {
            if (!StatusText().contains(EscapeHintText())) {
                m_escapeHintCheck->stop();
                return;
            }
            if (qzo::platform::isBusy())
                return;
            m_escapeHintCheck->stop();
            if (CurrentForm())
                SetDefMessage();
            else
                SetStatusText(QString());
        });
    }
    m_escapeHintCheck->start();
}

void TfrmMain::SetDefMessage() {
    TqzDBForm* cw = CurrentForm();
    if (!cw)
        return;
    SetStatusText(DefMessageText(cw->ObjectCount(), cw->SelectedObjectCount(), cw->ObjectListCut()));
}

void TfrmMain::SetLoopMessage(int nowCount, int maxCount) {
    SetStatusText(LoopMessageText(nowCount, maxCount));
    stsMain->repaint();
}

QObject* TfrmMain::OwnNamed(const QString& name) {
    if (QObject* known = m_ownNamed.value(name))
        return known;
    // A name found in a child window is not kept: the window goes, and the main
    // window may get a command of that name later.
    const auto inChild = [this](const QObject* found) {
        for (const QObject* p = found; p; p = p->parent())
            if (p == mdiArea)
                return true;
        return false;
    };
    if (!m_ownNamedFilled) {
        // The first lookup keeps the window's commands (its own children) and
        // the controls on its bars, which is what the enabling names, without a
        // walk of the whole window: the first enabling looks up fifty of them.
        // Any other name is searched for below.
        m_ownNamedFilled = true;
        for (QToolBar* bar : std::as_const(m_bars))
            for (QWidget* control : bar->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                if (!control->objectName().isEmpty() && !m_ownNamed.contains(control->objectName()))
                    m_ownNamed.insert(control->objectName(), control);
        QHash<QString, QAction*> commands;
        for (QAction* action : findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly))
            if (!action->objectName().isEmpty() && !commands.contains(action->objectName()))
                commands.insert(action->objectName(), action);
        for (auto it = commands.cbegin(); it != commands.cend(); ++it)
            m_ownNamed.insert(it.key(), it.value());  // a command before a control
        if (QObject* known = m_ownNamed.value(name))
            return known;
    }
    QObject* found = findChild<QAction*>(name);
    if (!found)
        found = findChild<QWidget*>(name);
    if (found && !inChild(found))
        m_ownNamed.insert(name, found);
    return found;
}

void TfrmMain::SetEnabledByName(const QString& name, bool enabled) {
    QObject* target = OwnNamed(name);
    if (auto* action = qobject_cast<QAction*>(target))
        action->setEnabled(enabled && !action->property(kNotBuilt).toBool());
    else if (auto* widget = qobject_cast<QWidget*>(target))
        widget->setEnabled(enabled);
}

void TfrmMain::actDBReconnectExecute() {
    TqzDBForm* cw = CurrentForm();
    if (!cw || !cw->dbsMain() || !cw->dbsMain()->Lost())
        return;
    if (auto* object = dynamic_cast<TfrmObject*>(cw)) {
        object->Reconnect();
        return;
    }
    // a connection window of another kind: its session logs on again as it was
    try {
        qzo::platform::WaitCursor wait;
        cw->dbsMain()->Open();
    } catch (...) {
        qzo::platform::handleException(std::current_exception());
    }
    prcfObjectFrontShow(cw);
}

void TfrmMain::prcfObjectFrontShow(TqzDBForm* cw) {
    const int n = cmbDBName->count();
    auto set = [this](std::initializer_list<const char*> names, bool enabled) {
        for (const char* name : names)
            SetEnabledByName(QString::fromLatin1(name), enabled);
    };
    for (const NewButton& b : kNewButtons)
        SetEnabledByName(QString::fromLatin1(b.name), n > 0);
    // A connection whose session was lost can neither end its transaction (the
    // server has) nor open tool windows until it has logged on again.
    const bool lost = cw && cw->dbsMain() && cw->dbsMain()->Lost();
    set({"actDBCommit", "actDBRollback"}, n > 0 && !lost);
    set({"actDBReconnect"}, lost);
    set({"actDBLogoff", "actViewSQL", "actViewScript", "actViewTemplate", "actViewComp", "actViewField"},
        n > 0);
    set({"actViewSQLCatch", "actViewSQLCRUD", "actViewSQLMonitor"}, n > 0 && cw && cw->G_nAcsPoint != 1);
    set({"actToolIndexAdviser", "actToolDBTest"}, n > 0);
    set({"actAdminUser", "actAdminStorage", "actAdminSession", "actAdminLock", "actAdminDatabase",
         "actAdminPerform", "actAdminExport", "actAdminImport", "actAdminExportdp", "actAdminImportdp",
         "actAdminLoad", "actAdminDustBox", "actAdminJob", "actAdminCDB", "actAdminInMemory"},
        false);
    set({"actToolCommandSetup"}, true);
    if (QMenu* commands = findChild<QMenu*>(QStringLiteral("mnuCommandMenu")))
        for (QAction* item : commands->actions())
            item->setEnabled(!item->property(kNotBuilt).toBool());
    if (!cw || lost)
        return;
    set({"actAdminUser", "actAdminStorage", "actAdminSession", "actAdminLock", "actAdminJob",
         "actAdminDatabase", "actAdminPerform", "actAdminExport", "actAdminImport", "actAdminLoad"},
        true);
    set({"actAdminDustBox"}, qzo::app::release::AtLeast(cw->DBVer, qzo::app::release::kOracle10));
    set({"actAdminCDB"}, qzo::app::release::AtLeast(cw->DBVer, qzo::app::release::kOracle12) &&
                             cw->G_wDBType == TDBType::dbtCDB);
    set({"actAdminInMemory"}, cw->DBVerEx >= qzo::app::release::kOracle12_1_0_2Ex);
    set({"btnNewJavaS", "btnNewJavaC", "btnNewJavaR"},
        qzo::app::release::AtLeast(cw->DBVer, qzo::app::release::kOracle8_1));
    set({"btnNewType", "btnNewTypeBody", "btnNewLibrary"},
        qzo::app::release::AtLeast(cw->DBVer, qzo::app::release::kOracle8));
    set({"actAdminExportdp", "actAdminImportdp"},
        qzo::app::release::AtLeast(cw->DBVer, qzo::app::release::kOracle10));
}

void TfrmMain::cmbDBNameChange() {
    if (m_inComboChange)
        return;
    m_inComboChange = true;
    const QSignalBlocker block(cmbDBName);
    try {
        TqzDBForm* cw = CurrentForm();
        prcfObjectFrontShow(cw);
        if (cw)
            ShowForm(cw);
    } catch (...) {
        m_inComboChange = false;
        throw;
    }
    m_inComboChange = false;
}

void TfrmMain::ShowForm(QWidget* window) {
    if (auto* child = qobject_cast<QMdiSubWindow*>(window->parentWidget())) {
        if (child->isMinimized())
            child->showNormal();
        child->show();
        mdiArea->setActiveSubWindow(child);
    } else {
        window->show();
        window->raise();
    }
}

void TfrmMain::ShowHelpContext(int context) {
    ShowHelp(HELP_CONTEXT, context);
}

// The commands other subsystems put in the catalog, placed where each asks. A
// command still planned stands greyed in its menus, its tip saying it is not
// built yet, and stays off the tool bars until its window is built.
void TfrmMain::BuildCatalogCommands() {
    using qzo::app::ENotRegistered;
    const QHash<QString, QAction*> own = NamedActions(this);
    const QHash<QString, QObject*> menus = NamedChildren(this, QMenu::staticMetaObject);
    for (const qzo::app::TCommand* command : qzo::app::catalog().Commands()) {
        if (own.contains(command->name))
            continue;  // one of this window's own
        const bool built = command->Built();
        const QString name = command->name;
        QAction* action = MakeAction(name.toLatin1().constData(), command->caption,
                                     built ? command->hint : qzo::app::NotBuiltTip());
        if (!built) {
            action->setProperty(kNotBuilt, true);
            action->setEnabled(false);
        }
        action->setShortcut(command->shortcut);
        // The main window's own picture for the command first.
        if (const int index = ActionImage(name); index >= 0)
            action->setIcon(imgMain.Image(index));
        else if (!command->icon.isNull())
            action->setIcon(command->icon);
        else if (command->imageIndex >= 0)
            action->setIcon(imgMain.Image(command->imageIndex));
        connect(action, &QAction::triggered, this,
                [this, name] { qzo::app::catalog().RunCommand(name, CurrentForm()); });
        for (const QString& menuName : command->menus) {
            auto* menu = static_cast<QMenu*>(menus.value(menuName));
            if (!menu)
                throw ENotRegistered(QStringLiteral("menu"), menuName);
            // In a user-command or report submenu the command goes below the separator.
            menu->addAction(action);
            if (!built)
                menu->setToolTipsVisible(true);  // a greyed entry says why on hover
        }
        if (built && !command->toolBar.isEmpty()) {
            QToolBar* bar = m_bars.value(command->toolBar);
            if (!bar)
                throw ENotRegistered(QStringLiteral("tool bar"), command->toolBar);
            bar->addAction(action);
        }
    }
}

// This window's own commands enter the catalog as built, so that every command of
// the menus has an owner there; running one triggers the live window's action.
void TfrmMain::RegisterOwnCommands() {
    for (QAction* action : findChildren<QAction*>()) {
        const QString name = action->objectName();
        if (!name.startsWith(QLatin1String("act")) || qzo::app::catalog().FindCommand(name))
            continue;
        qzo::app::TCommand command;
        command.name = name;
        command.caption = action->text();
        command.shortcut = action->shortcut();
        command.run = [name](TqzDBForm*) {
            if (TfrmMain* main = frmMain())
                if (QAction* a = main->findChild<QAction*>(name))
                    a->trigger();
        };
        qzo::app::catalog().AddCommand(std::move(command));
    }
}

void TfrmMain::ShowHelp(unsigned command, int data) {
    bool callHelp = true;
    hlpMain->OnApplicationHelp(command, data, callHelp);
}

// ---------------------------------------------------------------------------
// Display menu and task bar

void TfrmMain::mnuDisplayClick() {
    const bool any = cmbDBName->count() > 0;
    for (const char* name : {"mnuDispList", "mnuDispReport", "mnuReload"})
        if (QAction* item = findChild<QAction*>(QString::fromLatin1(name)))
            item->setEnabled(any);
    const std::pair<const char*, const char*> bars[] = {{"mnuTool1", "pnlDB"},     {"mnuTool2", "pnlEdit"},
                                                        {"mnuTool3", "pnlTool"},   {"mnuTool4", "pnlAdmin"},
                                                        {"mnuTool5", "pnlNewObj"}, {"mnuTool7", "pnlTool2"}};
    for (const auto& [item, bar] : bars) {
        QToolBar* tb = m_bars.value(QString::fromLatin1(bar));
        const bool visible = BarFloating(tb) ? !m_floats.value(tb)->isHidden() : !tb->isHidden();
        findChild<QAction*>(QString::fromLatin1(item))->setChecked(visible);
    }
    findChild<QAction*>(QStringLiteral("mnuWorkSpace"))->setChecked(!lstWorkSpace->isHidden());
    findChild<QAction*>(QStringLiteral("mnuTaskBar"))->setChecked(!pnlTaskBar->isHidden());
    findChild<QAction*>(QStringLiteral("mnuStsbar"))->setChecked(!stsMain->isHidden());
}

void TfrmMain::mnuToolClick(int tag) {
    QAction* item = findChild<QAction*>(QStringLiteral("mnuTool%1").arg(tag));
    if (tag == 6) {
        if (ShowMessageBox(tr("ツールバーの位置を初期化します。よろしいですか？"),
                           qzo::platform::mb::ICONINFORMATION | qzo::platform::mb::YESNO) ==
            qzo::platform::mb::IDYES)
            ResetToolBars();
        if (item)
            item->setChecked(false);
        return;
    }
    static const QMap<int, QString> bars = {
        {1, QStringLiteral("pnlDB")},    {2, QStringLiteral("pnlEdit")},   {3, QStringLiteral("pnlTool")},
        {4, QStringLiteral("pnlAdmin")}, {5, QStringLiteral("pnlNewObj")}, {7, QStringLiteral("pnlTool2")}};
    QToolBar* bar = m_bars.value(bars.value(tag));
    if (!bar || !item)
        return;
    // The action toggled its check itself when it was triggered.
    const bool visible = item->isChecked();
    if (BarFloating(bar))
        m_floats.value(bar)->setVisible(visible);
    else
        bar->setVisible(visible);
    AdjustControlBar();
}

void TfrmMain::mnuWorkSpaceClick() {
    const bool visible = findChild<QAction*>(QStringLiteral("mnuWorkSpace"))->isChecked();
    lstWorkSpace->setVisible(visible);
    if (visible)
        PlaceWorkSpace();
}

void TfrmMain::mnuTaskBarClick() {
    pnlTaskBar->setVisible(findChild<QAction*>(QStringLiteral("mnuTaskBar"))->isChecked());
}

void TfrmMain::mnuStsbarClick() {
    stsMain->setVisible(findChild<QAction*>(QStringLiteral("mnuStsbar"))->isChecked());
}

void TfrmMain::SetObjectViewStyle(TObjectViewStyle style) {
    findChild<QAction*>(style == TObjectViewStyle::vsList ? QStringLiteral("mnuDispList")
                                                          : QStringLiteral("mnuDispReport"))
        ->setChecked(true);
    for (QMdiSubWindow* child : mdiArea->subWindowList())
        if (auto* cw = qobject_cast<TqzDBForm*>(MdiChildWindow(child)))
            cw->SetObjectViewStyle(style);
}

void TfrmMain::mnuReloadClick() {
    if (QMdiSubWindow* child = mdiArea->activeSubWindow())
        qzo::platform::sendWindowMessage(MdiChildWindow(child), qzo::platform::WM_RELOAD);
}

void TfrmMain::pagTaskBarChange(int index) {
    if (index < 0)
        return;
    const std::int32_t id = pagTaskBar->tabData(index).toInt();
    for (const QPointer<QMdiSubWindow>& child : MdiChildrenLastToFirst(mdiArea))
        if (auto* form = qobject_cast<TqzForm*>(MdiChildWindow(child)); form && form->FormID() == id) {
            ShowForm(form);
            return;
        }
}

void TfrmMain::mnuCloseWindowClick() {
    const std::int32_t id = pagTaskBar->MouseOverFormID();
    if (id == 0) {
        if (QMdiSubWindow* child = mdiArea->activeSubWindow())
            child->close();
        return;
    }
    const QList<QMdiSubWindow*> children = mdiArea->subWindowList(QMdiArea::ActivationHistoryOrder);
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (auto* form = qobject_cast<TqzForm*>(MdiChildWindow(*it)); form && form->FormID() == id) {
            (*it)->close();
            break;
        }
    if (auto* active = qobject_cast<TqzForm*>(MdiChildWindow(mdiArea->activeSubWindow()))) {
        const int tab = TaskTabIndex(pagTaskBar, active->FormID());
        if (tab >= 0)
            pagTaskBar->setCurrentIndex(tab);
    }
}

// Lays the open (not minimised) windows out in equal strips: one above the other
// (Vertical) or side by side (Horizontal), filling the client area.
void TfrmMain::TileChildren(Qt::Orientation orientation) {
    QList<QMdiSubWindow*> shown;
    for (QMdiSubWindow* c : mdiArea->subWindowList())
        if (!c->isMinimized())
            shown << c;
    if (shown.isEmpty())
        return;
    const QSize area = mdiArea->viewport()->size();
    const bool vertical = orientation == Qt::Vertical;
    const int step = (vertical ? area.height() : area.width()) / int(shown.size());
    int at = 0;
    for (QMdiSubWindow* c : shown) {
        c->showNormal();
        c->setGeometry(vertical ? QRect(0, at, area.width(), step) : QRect(at, 0, step, area.height()));
        at += step;
    }
}

// ---------------------------------------------------------------------------

void RegisterShellControlSetup() {
    qzo::app::catalog().Provide<qzo::app::SvcControlSetup>([](QWidget* control, bool useLowerName) {
        // The editor takes the user's editor options, the editor pop-up menu and
        // the program's key macro.
        if (qobject_cast<TqzMemo*>(control)) {
            if (TfrmMain* main = frmMain())
                main->SetupEditor(control);
            else
                ApplyControlOptions(control);
        }
        // Names the user types in lower case stay so when lower-case names are on.
        if (useLowerName)
            if (auto* combo = qobject_cast<qzo::controls::TqzComboBox*>(control))
                combo->setCharCase(qzo::controls::TqzComboBox::TEditCharCase::ecNormal);
    });
}

void RegisterShell() {
    using namespace qzo::app;
    Catalog& c = catalog();
    c.Provide<SvcOpenUrl>([](const QUrl& url) { return QDesktopServices::openUrl(url); });
    c.Provide<SvcShowHelp>([](int context) {
        if (TfrmMain* main = frmMain())
            main->ShowHelpContext(context);
    });
    c.Provide<SvcShowWorkSpace>([](TqzDBForm* eraseForm) {
        if (TfrmMain* main = frmMain())
            main->ShowWorkSpace(eraseForm);
    });
    c.Provide<SvcRebuildCommandMenu>([] {
        if (TfrmMain* main = frmMain())
            main->SetCommandList();
    });
    c.Provide<SvcRebuildReportMenu>([] {
        if (TfrmMain* main = frmMain())
            main->SetReportList();
    });
    // The shown-schemas dialog, for the object navigator's and the editor frame's
    // "設定" entries.
    c.Provide<qzo::sql::SvcShownSchemas>(
        [](QWidget* owner, const QString& database, const QStringList& users) {
            return TfrmProject::ShowWindow(owner, database, users);
        });
    // The AI panel's option button opens the options dialog at its page.
    c.Provide<qzo::sql::SvcShowOptionPage>([](int page, QWidget* owner) {
        TfrmMain* main = frmMain();
        return main ? main->ShowOptions(page, owner) : TfrmOption::ShowWindow(page, owner);
    });
    c.Provide<qzo::connection::TSelectSchemasService>([](TqzDBForm* connection) {
        auto* window = qobject_cast<TfrmObject*>(connection);
        if (!window)
            return false;
        QStringList users;
        window->GetUser(users, true);
        return TfrmProject::ShowWindow(window, window->DatabaseName(), users);
    });
    RegisterShellControlSetup();
    TfrmMain::ProvideOptionServices();
}

}  // namespace qzo::shell
