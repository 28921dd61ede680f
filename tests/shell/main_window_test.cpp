#include "app/server_release.h"
#include "shell/image_list.h"
#include "shell/main_window.h"

#include "app/catalog.h"
#include "app/color_scheme.h"
#include "app/connection_mgr.h"
#include "app/image_indexes.h"
#include "app/option_store.h"
#include "app/options.h"
#include "app/qz_registry.h"
#include "app/services.h"
#include "app/startup.h"
#include "platform/application.h"
#include "platform/wait_cursor.h"
#include "shell/editor_option_dialog.h"
#include "shell/fake_db_form.h"
#include "shell/main_layout.h"
#include "shell/option_dialog.h"
#include "shell/workspace_strip.h"
#include "support/dialog_responder.h"
#include "support/settings_sandbox.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScopeGuard>
#include <QScreen>
#include <QSet>
#include <QSplitter>
#include <QStatusBar>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <map>
#include <memory>
#include <optional>
#include <thread>

using namespace qzo::app;
using namespace qzo::shell;

namespace {

using qzo::platform::mb::IDNO;
using qzo::platform::mb::IDYES;

const QString kMainKey = kQzRegKey + QStringLiteral("\\GUI\\MAIN");

class MainWindowTest : public SettingsTest, public ShellCatalog {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        G_nAssumedDBVer = 0;
        m_shortcuts = G_Shortcuts;
    }
    void TearDown() override {
        m_main.reset();
        G_Shortcuts = m_shortcuts;  // the keys a test gave its windows go with them
        G_nAssumedDBVer = 0;
        G_bDebugMode = false;
        SettingsTest::TearDown();
    }
    TfrmMain* make(QStringList args = {}) {
        m_main = std::make_unique<TfrmMain>();
        m_main->Arguments = args;
        m_main->MonitorCount = [this] { return m_monitors; };
        m_main->resize(1000, 700);
        return m_main.get();
    }
    TfrmMain* shown() {
        make()->show();
        QCoreApplication::processEvents();
        return m_main.get();
    }
    bool enabled(const char* name) {
        if (QAction* a = m_main->findChild<QAction*>(QString::fromLatin1(name)))
            return a->isEnabled();
        QWidget* w = m_main->findChild<QWidget*>(QString::fromLatin1(name));
        EXPECT_TRUE(w) << name;
        return w && w->isEnabled();
    }
    void writeMain(const std::function<void(TqzRegistry&)>& fill) {
        TqzRegistry& reg = qzRegistry();
        ASSERT_TRUE(reg.OpenKey(kMainKey, true));
        fill(reg);
        reg.CloseKey();
    }

    std::unique_ptr<TfrmMain> m_main;
    int m_monitors = 1;
    QList<TShortcutOption> m_shortcuts;
};

// --- status texts -----------------------------------------------------------------

TEST(StatusTexts, DefaultAndLoopMessages) {
    EXPECT_EQ(DefMessageText(120, 0, false), QStringLiteral("120個のオブジェクトがあります。"));
    EXPECT_EQ(DefMessageText(120, 3, false), QStringLiteral("120個中 3個のオブジェクトを選択中。"));
    EXPECT_EQ(DefMessageText(120, 0, true),
              QStringLiteral("一覧の読み込みを中断しました。120個のオブジェクトだけを表示しています。"));
    EXPECT_EQ(DefMessageText(120, 3, true),
              QStringLiteral("一覧の読み込みを中断しました。120個中 3個のオブジェクトを選択中。"));
    EXPECT_EQ(LoopMessageText(0, 0), QStringLiteral(" [ESC]キーを押すと処理を中断"));
    EXPECT_EQ(LoopMessageText(5, 0), QStringLiteral("5件処理中... [ESC]キーを押すと処理を中断"));
    EXPECT_EQ(LoopMessageText(5, -1), QStringLiteral("5件処理中... [ESC]キーを押すと処理を中断"));
    EXPECT_EQ(LoopMessageText(5, 20), QStringLiteral("5 / 20 [ESC]キーを押すと処理を中断"));
    EXPECT_EQ(LoopMessageText(12345, 100000), QStringLiteral("12345 / 100000 [ESC]キーを押すと処理を中断"));
}

TEST_F(MainWindowTest, SetDefMessage_ReadsTheCurrentConnectionsListAndKeepsTextWithoutOne) {
    TfrmMain* main = make();
    main->SetStatusText(QStringLiteral("前のテキスト"));
    main->SetDefMessage();
    EXPECT_EQ(main->StatusText(), QStringLiteral("前のテキスト"));

    FakeDBForm* cw = FakeDBForm::open(main, "SCOTT", "ORCL", 10);
    cw->items = 120;
    main->SetDefMessage();
    EXPECT_EQ(main->StatusText(), QStringLiteral("120個のオブジェクトがあります。"));
    cw->selected = 3;
    main->SetDefMessage();
    EXPECT_EQ(main->StatusText(), QStringLiteral("120個中 3個のオブジェクトを選択中。"));
    main->SetLoopMessage(5, 20);
    EXPECT_EQ(main->StatusText(), QStringLiteral("5 / 20 [ESC]キーを押すと処理を中断"));
}

TEST_F(MainWindowTest, TheEscapeHintStandsOnlyWhileTheWorkRuns) {
    TfrmMain* main = make();
    const auto settlesTo = [main](const QString& want) {
        QElapsedTimer clock;
        clock.start();
        while (main->StatusText() != want && clock.elapsed() < 3000)
            QTest::qWait(20);
        return main->StatusText();
    };
    // No work runs and no connection: a hint left behind goes.
    main->SetLoopMessage(0, 0);
    EXPECT_EQ(settlesTo(QString()), QString());

    FakeDBForm* cw = FakeDBForm::open(main, "SCOTT", "ORCL", 10);
    cw->items = 7;
    {
        qzo::platform::WaitCursor busy;
        main->SetLoopMessage(3, 10);
        QTest::qWait(300);  // timers run while busy; the hint stays
        EXPECT_EQ(main->StatusText(), QStringLiteral("3 / 10 [ESC]キーを押すと処理を中断"));
    }
    // The work has ended (a completion list may stand now): the list's count comes back.
    EXPECT_EQ(settlesTo(QStringLiteral("7個のオブジェクトがあります。")),
              QStringLiteral("7個のオブジェクトがあります。"));

    // A text the work put back itself stays.
    main->SetLoopMessage(1, 2);
    main->SetStatusText(QStringLiteral("完了しました。"));
    QTest::qWait(300);
    EXPECT_EQ(main->StatusText(), QStringLiteral("完了しました。"));
}

TEST_F(MainWindowTest, TheActiveWindowsOwnMenuStandsBeforeTheWindowMenu) {
    TfrmMain* main = make();
    main->show();
    auto titles = [main] {
        QStringList out;
        for (QAction* a : main->findChild<QMenuBar*>()->actions())
            out << a->text();
        return out;
    };
    const QStringList plain = titles();
    FakeDBForm* first = FakeDBForm::open(main, "SCOTT", "ORCL", 10);
    auto* menu = new QMenu(QStringLiteral("オブジェクトリスト(&O)"), first);
    SetMergedMenu(first, menu);
    FakeDBForm* second = FakeDBForm::open(main, "HR", "ORCL", 11);  // no menu of its own
    auto* area = main->findChild<QMdiArea*>();
    area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(first->parentWidget()));
    QStringList expected = plain;
    expected.insert(plain.indexOf(QStringLiteral("ウィンドウ(&W)")),
                    QStringLiteral("オブジェクトリスト(&O)"));
    EXPECT_EQ(titles(), expected);
    area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(second->parentWidget()));
    EXPECT_EQ(titles(), plain);
    area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(first->parentWidget()));
    EXPECT_EQ(titles(), expected);
    delete first->parentWidget();  // the menu goes with its window
    EXPECT_EQ(titles(), plain);
}

TEST_F(MainWindowTest, AReportItemGoesToTheActiveWindowsOwnCopyFirst) {
    TfrmMain* main = make();
    main->show();
    int objectList = 0;
    qzo::app::catalog().Provide<qzo::app::SvcReportClick>([&](TqzDBForm*, QAction*) { ++objectList; });
    FakeDBForm* cw = FakeDBForm::open(main, "SCOTT", "ORCL", 10);
    auto* menu = new QMenu(QStringLiteral("VIEW(&O)"), cw);
    SetMergedMenu(cw, menu);
    QAction mainItem(QStringLiteral("定義書"));
    mainItem.setShortcut(QKeySequence(QStringLiteral("Ctrl+F9")));
    auto* copy = new QAction(menu);
    MarkReportCopy(copy, &mainItem);
    menu->addAction(copy);
    int ownReport = 0;
    QObject::connect(copy, &QAction::triggered, [&] { ++ownReport; });
    EXPECT_TRUE(copy->shortcut().isEmpty()) << "one key on two active items would fire neither";
    EXPECT_EQ(ReportNameOf(copy), QStringLiteral("定義書"));

    main->findChild<QMdiArea*>()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(cw->parentWidget()));
    main->mnuReportClick(&mainItem);
    EXPECT_EQ(ownReport, 1);
    EXPECT_EQ(objectList, 0);
    // Without a copy of that report the connection window's list report runs.
    QAction other(QStringLiteral("一覧"));
    main->mnuReportClick(&other);
    EXPECT_EQ(ownReport, 1);
    EXPECT_EQ(objectList, 1);
}

TEST_F(MainWindowTest, CommitAndRollback_RunOnTheCurrentConnectionAndSayWhere) {
    TfrmMain* main = make();
    FakeDBForm* cw = FakeDBForm::open(main, "SCOTT", "ORCL", 10);
    main->findChild<QAction*>("actDBCommit")->trigger();
    EXPECT_EQ(main->StatusText(),
              QStringLiteral("現行データベース [ SCOTT @ ORCL ] のトランザクションを COMMIT しました。"));
    main->findChild<QAction*>("actDBRollback")->trigger();
    EXPECT_EQ(main->StatusText(),
              QStringLiteral("現行データベース [ SCOTT @ ORCL ] のトランザクションを ROLLBACK しました。"));
    EXPECT_EQ(cw->executed, QStringList({"COMMIT", "ROLLBACK"}));
}

// --- action enabling ----------------------------------------------------------------

TEST_F(MainWindowTest, PrcfObjectFrontShow_WithoutConnectionDisablesEverythingThatNeedsOne) {
    make();
    for (const char* name :
         {"btnNewTable", "btnNewConst", "btnNewJavaS", "actDBCommit", "actDBRollback", "actDBLogoff"})
        EXPECT_FALSE(enabled(name)) << name;
    EXPECT_TRUE(enabled("actDBLogon"));
}

TEST_F(MainWindowTest, PrcfObjectFrontShow_FollowsTheServerVersion) {
    TfrmMain* main = make();
    FakeDBForm* cw = FakeDBForm::open(main, "SCOTT", "ORCL", 10);
    for (const char* name : {"btnNewTable", "btnNewConst", "actDBCommit", "actDBLogoff"})
        EXPECT_TRUE(enabled(name)) << name;

    cw->DBVer = qzo::app::release::kOracle8;
    main->prcfObjectFrontShow(cw);
    EXPECT_TRUE(enabled("btnNewType"));
    EXPECT_TRUE(enabled("btnNewLibrary"));
    EXPECT_FALSE(enabled("btnNewJavaS"));

    cw->DBVer = 73400;
    main->prcfObjectFrontShow(cw);
    EXPECT_FALSE(enabled("btnNewType"));
    EXPECT_FALSE(enabled("btnNewTypeBody"));

    cw->DBVer = qzo::app::release::kOracle8_1;
    main->prcfObjectFrontShow(cw);
    EXPECT_TRUE(enabled("btnNewJavaS"));
    EXPECT_TRUE(enabled("btnNewJavaR"));

    // Without a connection window given, only the entry count counts.
    main->prcfObjectFrontShow(nullptr);
    EXPECT_TRUE(enabled("btnNewJavaS"));
}

TEST_F(MainWindowTest, NewObjectButton_AsksTheCurrentConnectionForItsKind) {
    TfrmMain* main = make();
    FakeDBForm* cw = FakeDBForm::open(main, "SCOTT", "ORCL", 10);
    main->findChild<QToolButton*>("btnNewSeq")->click();
    main->findChild<QToolButton*>("btnNewTable")->click();
    EXPECT_EQ(cw->newKinds, QList<int>({58, 45}));
}

// --- lookup ------------------------------------------------------------------------

class ToolWindow : public TqzForm {
    Q_OBJECT
public:
    explicit ToolWindow(const QString& caption) { setWindowTitle(caption); }
};
class OtherWindow : public TqzForm {
    Q_OBJECT
public:
    explicit OtherWindow(const QString& caption) { setWindowTitle(caption); }
};

TEST_F(MainWindowTest, OpenForm_KeepsOneWindowPerCaption) {
    TfrmMain* main = make();
    FakeDBForm* cw = FakeDBForm::open(main, "SCOTT", "ORCL", 10);
    const QString caption = QStringLiteral("セッション情報 - SCOTT @ ORCL");
    ToolWindow* first = OpenForm<ToolWindow>(cw, caption, caption);
    ToolWindow* again = OpenForm<ToolWindow>(cw, caption, caption);
    EXPECT_EQ(first, again);
    EXPECT_EQ(main->MdiArea()->subWindowList().size(), 2);  // the connection and the tool window

    // Another class or another letter case is another window.
    EXPECT_EQ(main->FindWindow(&ToolWindow::staticMetaObject, caption.toLower(), false), nullptr);
    EXPECT_EQ(main->FindWindow(&OtherWindow::staticMetaObject, caption, false), nullptr);
    // A derived class is found through its base.
    EXPECT_EQ(main->FindWindow(&TqzForm::staticMetaObject, caption, false), first);
    EXPECT_EQ(first->OwnerForm(), cw);
}

TEST_F(MainWindowTest, GetDBForm_PrefersTheCurrentConnectionThenTheLastOpened) {
    TfrmMain* main = make();
    FakeDBForm* a = FakeDBForm::open(main, "SCOTT", "ORCL", 10);
    FakeDBForm* b = FakeDBForm::open(main, "SCOTT", "ORCL", 11);
    FakeDBForm* other = FakeDBForm::open(main, "HR", "ORCL", 12);
    EXPECT_EQ(main->CurrentForm(), other);
    // The same user and database twice: the scan decides, from the least recently
    // activated window.
    main->MdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(b->parentWidget()));
    main->MdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(other->parentWidget()));
    EXPECT_EQ(main->GetDBForm("SCOTT @ ORCL"), a);
    main->DBCombo()->setCurrentIndex(1);
    EXPECT_EQ(main->GetDBForm("SCOTT @ ORCL"), b);
    EXPECT_EQ(main->GetDBForm("scott @ ORCL"), nullptr);
}

TEST_F(MainWindowTest, ConnectionCombo_ShowsTheCurrentEntryInItsConnectionColours) {
    TfrmMain* main = make();
    FakeDBForm::open(main, "SCOTT", "ORCL", 10);
    qzConectionMgr->L_fncAddConnection("SCOTT", "ORCL", 0x00FFE0C0, 10);  // 0x00BBGGRR
    QComboBox* combo = main->DBCombo();
    const QImage image = combo->grab().toImage();
    QStyleOptionComboBox option;
    option.initFrom(combo);
    const QRect field =
        combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    EXPECT_EQ(QColor(image.pixel(field.left() + 1, field.top() + 1)), QColor(0xC0, 0xE0, 0xFF));
}

// The connection combo stands on the database bar between the reconnect and the
// commit buttons, in the window's font, and makes its list only when it first
// drops down, in that font too.
TEST_F(MainWindowTest, ConnectionCombo_StandsOnTheDatabaseBarAndMakesItsListOnFirstDropDown) {
    TfrmMain* main = make();
    QComboBox* combo = main->DBCombo();
    ASSERT_EQ(main->findChild<QComboBox*>("cmbDBName"), combo);
    QToolBar* db = main->Bar("pnlDB");
    ASSERT_EQ(combo->parentWidget(), db);
    QStringList order;
    for (QAction* a : db->actions())
        order << (db->widgetForAction(a) == combo ? QStringLiteral("cmbDBName") : a->objectName());
    EXPECT_EQ(order, QStringList({"actDBLogon", "actDBLogoff", "actDBReconnect", "cmbDBName", "actDBCommit",
                                  "actDBRollback"}));
    EXPECT_EQ(combo->toolTip(), QStringLiteral("現行データベース"));
    EXPECT_EQ(combo->font(), main->font());
    EXPECT_EQ(combo->findChild<QAbstractItemView*>(), nullptr);
    main->show();
    FakeDBForm::open(main, "SCOTT", "ORCL", 10);
    combo->showPopup();
    ASSERT_NE(combo->findChild<QAbstractItemView*>(), nullptr);
    EXPECT_EQ(combo->view()->font(), main->font());
    combo->hidePopup();
}

// --- start ---------------------------------------------------------------------------

TEST_F(MainWindowTest, FormCreate_LoadsOptionsAndHistoryIndexes) {
    QDir().mkpath(m_dir.path() + "/temp");
    G_Option.TempDir = m_dir.path() + "/temp/";
    {
        TqzRegistry& reg = qzRegistry();
        ASSERT_TRUE(reg.OpenKey(kQzRegKey, true));
        reg.WriteString(QStringLiteral("TempDir"), m_dir.path() + "/temp/");
        reg.CloseKey();
    }
    QFile idx(m_dir.path() + "/temp/SQLLOG.IDX");
    ASSERT_TRUE(idx.open(QIODevice::WriteOnly));
    idx.write("SQLLOG1.SQL\r\nSQLLOG2.SQL\r\n");
    idx.close();
    G_SQLLogFIndex = QStringList{"stale"};

    TfrmMain* main = make();
    EXPECT_EQ(G_SQLLogIndex, QStringList({"SQLLOG1.SQL", "SQLLOG2.SQL"}));
    EXPECT_TRUE(G_SQLLogFIndex.isEmpty());  // its file is missing
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Zentrove for Oracle"));
    EXPECT_NE(qzConectionMgr, nullptr);
}

// With nothing stored the load leaves every action the shortcut the window gave
// it; reading it back from its text, as a stored one is, must give the same (an
// action without a key has none, not Qt::Key_unknown, which has no text).
TEST_F(MainWindowTest, FormCreate_WithNothingStoredKeepsShortcutsThatReadBackUnchanged) {
    TfrmMain* main = make();
    int found = 0;
    for (const TShortcutOption& option : G_Shortcuts) {
        QAction* action = main->findChild<QAction*>(option.action);
        if (!action)
            continue;
        ++found;
        const QKeySequence given = action->shortcut();
        EXPECT_EQ(option.shortcut, given) << option.value.toStdString();
        EXPECT_EQ(TextToShortCut(ShortCutToText(given)), given)
            << option.value.toStdString() << " " << std::hex << (given.isEmpty() ? 0 : given[0].toCombined());
    }
    EXPECT_GT(found, 50);
}

TEST_F(MainWindowTest, FormActivate_LogsOnFromTheCommandLineOnce) {
    QList<TLogonRequest> requests;
    qzo::app::catalog().Provide<qzo::app::SvcLogon>([&](const TLogonRequest& r) { requests << r; });
    TfrmMain* main = make({"/U=Scott/Tiger@Orcl", "/SYSDBA", "/charset=utf8", "/RDS", "/V=190300", "/D"});
    main->FormActivate();
    main->FormActivate();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].UserID, "Scott");
    EXPECT_EQ(requests[0].Password, "Tiger");
    EXPECT_EQ(requests[0].DBName, "Orcl");
    EXPECT_EQ(requests[0].Mode, 1);
    EXPECT_EQ(requests[0].CharSet, "UTF8");
    EXPECT_TRUE(requests[0].AutoPass);
    EXPECT_FALSE(requests[0].OS);
    EXPECT_EQ(requests[0].AcsPoint, 1);
    EXPECT_TRUE(G_bDebugMode);

    // The assumed version holds for both numbers on their own scales.
    FakeDBForm cw(FakeDBFormOptions().User("SCOTT").Database("ORCL").Titled());
    EXPECT_TRUE(ApplyAssumedDBVersion(&cw));
    EXPECT_EQ(cw.DBVer, 190300);
    EXPECT_EQ(cw.DBVerEx, 19030000);
}

TEST_F(MainWindowTest, FormActivate_WithoutUserOpensTheEmptyLogon) {
    QList<TLogonRequest> requests;
    qzo::app::catalog().Provide<qzo::app::SvcLogon>([&](const TLogonRequest& r) { requests << r; });
    TfrmMain* main = make();
    main->FormActivate();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_TRUE(requests[0].UserID.isEmpty());
    EXPECT_FALSE(requests[0].AutoPass);
    EXPECT_FALSE(ApplyAssumedDBVersion(nullptr));
}

// --- layout ---------------------------------------------------------------------------

TEST(MainLayoutRules, StoredPositionIsClampedOnlyWhenTheMonitorCountChanged) {
    const QSize screen(1920, 1080);
    EXPECT_EQ(PlaceStoredWindow({2500, 100}, 2, 1, screen), QPoint(0, 100));
    EXPECT_EQ(PlaceStoredWindow({-300, 2000}, 2, 1, screen), QPoint(0, 0));
    EXPECT_EQ(PlaceStoredWindow({1920, 1080}, 2, 1, screen), QPoint(1920, 1080));  // the edge itself stays
    EXPECT_EQ(PlaceStoredWindow({2500, -50}, 1, 1, screen), QPoint(2500, -50));
}

TEST(MainLayoutRules, WorkSpaceSizeBetweenOneAndHalfTheClient) {
    EXPECT_EQ(ClampWorkSpaceSize(1, 600), 1);
    EXPECT_EQ(ClampWorkSpaceSize(0, 600), 1);
    EXPECT_EQ(ClampWorkSpaceSize(-5, 600), 1);
    EXPECT_EQ(ClampWorkSpaceSize(2, 600), 2);
    EXPECT_EQ(ClampWorkSpaceSize(300, 600), 300);
    EXPECT_EQ(ClampWorkSpaceSize(301, 601), 300);
    EXPECT_EQ(ClampWorkSpaceSize(5000, 600), 300);
}

// The default places of the six bars: two rows of two and three bars above the
// new-object bar.
TEST(MainLayoutRules, BarRowsGoUpBesideTheLineAboveWhereTheyFit) {
    const QList<QRect> first{QRect(11, 2, 278, 24), QRect(302, 2, 105, 24)};
    const QList<QRect> second{QRect(11, 30, 72, 24), QRect(96, 30, 245, 24), QRect(281, 30, 128, 24)};
    const QList<QRect> newObj{QRect(11, 58, 530, 24)};
    const QList<QRect> secondEmpty{QRect(11, 30, 0, 0), QRect(96, 30, 0, 0), QRect(281, 30, 0, 0)};
    const QList<QRect> second1366{QRect(420, 2, 72, 24), QRect(505, 2, 245, 24), QRect(690, 2, 128, 24)};
    struct Case {
        const char* what;
        QList<QList<QRect>> rows;
        int width;
        QList<QRect> shown;
    };
    const Case cases[] = {
        {"narrow: as stored", {first, second, newObj}, 800, first + second + newObj},
        {"all three rows on one line",
         {first, second, newObj},
         1366,
         first + second1366 + QList{QRect(831, 2, 530, 24)}},
        {"the last row one pixel too wide: a second line",
         {first, second, newObj},
         1360,
         first + second1366 + QList{QRect(11, 30, 530, 24)}},
        {"an empty row closes up",
         {first, secondEmpty, newObj},
         800,
         first + QList<QRect>(3) + QList{QRect(11, 30, 530, 24)}},
        {"an empty row closes up and the next goes beside",
         {first, secondEmpty, newObj},
         1366,
         first + QList<QRect>(3) + QList{QRect(420, 2, 530, 24)}},
        {"a row stored far below closes up under the line above",
         {first, {QRect(11, 100000, 530, 24)}},
         800,
         first + QList{QRect(11, 30, 530, 24)}},
        {"rows stored above or left of the bar come into it",
         {{QRect(-40, -50, 278, 24)}, {QRect(11, -22, 72, 24)}},
         300,
         QList{QRect(0, 0, 278, 24), QRect(11, 28, 72, 24)}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FlowBarRows(c.rows, c.width), c.shown) << c.what;
}

TEST(MainLayoutRules, BarRectIsFourLittleEndianIntegers) {
    const QByteArray bytes = BarRectToBytes(QRect(11, 2, 278, 24));
    ASSERT_EQ(bytes.size(), 16);
    EXPECT_EQ(bytes.toHex(), QByteArray("0b0000000200000021010000"
                                        "1a000000"));
    QRect back;
    ASSERT_TRUE(BarRectFromBytes(bytes, &back));
    EXPECT_EQ(back, QRect(11, 2, 278, 24));
    EXPECT_FALSE(BarRectFromBytes(QByteArray(12, '\0'), &back));
}

TEST_F(MainWindowTest, ResetToolBars_PutsEveryBarBackDockedAndVisible) {
    TfrmMain* main = make();
    QMap<QString, QRect> fresh;  // where the bars of a new window show
    for (const QString& name : TfrmMain::kBarNames)
        fresh.insert(name, main->Bar(name)->geometry());
    const int freshHeight = main->findChild<QWidget*>("ctlTop")->height();
    main->FloatBar(main->Bar("pnlAdmin"), QRect(400, 300, 245, 24), true);
    main->Bar("pnlEdit")->hide();
    main->Bar("pnlDB")->move(500, 58);
    main->ResetToolBars();
    const std::tuple<const char*, QRect> expected[] = {
        {"pnlDB", QRect(11, 2, 278, 24)},      {"pnlEdit", QRect(302, 2, 105, 24)},
        {"pnlTool", QRect(11, 30, 72, 24)},    {"pnlAdmin", QRect(96, 30, 245, 24)},
        {"pnlTool2", QRect(281, 30, 128, 24)}, {"pnlNewObj", QRect(11, 58, 530, 24)},
    };
    for (const auto& [name, rect] : expected) {
        QToolBar* bar = main->Bar(name);
        EXPECT_EQ(main->BarRect(bar), rect) << name;
        EXPECT_FALSE(main->BarFloating(bar)) << name;
        EXPECT_FALSE(bar->isHidden()) << name;
        EXPECT_EQ(bar->parentWidget()->objectName(), "ctlTop") << name;
        // One flow after the last bar is back gives the rows a new window shows.
        EXPECT_EQ(bar->geometry(), fresh.value(name)) << name;
    }
    EXPECT_EQ(main->findChild<QWidget*>("ctlTop")->height(), freshHeight);
}

// The tool area, every bar (docked or floating) and the task bar are drawn in the
// bar colour; a bar that floats keeps it away from the tool area.
TEST_F(MainWindowTest, ToolAreaBarsAndTaskBar_HaveTheBarColour) {
    TfrmMain* main = make();
    main->FloatBar(main->Bar("pnlAdmin"), QRect(400, 300, 245, 24), true);
    QList<QWidget*> painted = {main->findChild<QWidget*>("ctlTop"), main->findChild<QWidget*>("pnlTaskBar")};
    for (const QString& name : TfrmMain::kBarNames)
        painted << main->Bar(name);
    ASSERT_TRUE(main->BarFloating(main->Bar("pnlAdmin")));
    const QColor bar(0xD9, 0xD7, 0xFB);
    for (QWidget* w : painted) {
        ASSERT_TRUE(w);
        EXPECT_EQ(w->palette().color(QPalette::Window), bar) << w->objectName().toStdString();
        EXPECT_EQ(w->palette().color(QPalette::Button), bar) << w->objectName().toStdString();
        EXPECT_TRUE(w->autoFillBackground()) << w->objectName().toStdString();
    }
    // The buttons of the bars take it from their bar.
    EXPECT_EQ(main->findChild<QToolButton*>("btnNewTable")->palette().color(QPalette::Button), bar);
}

namespace {

// The opaque dark, nearly grey colours of a picture: its lines.
QSet<QRgb> inkOf(const QImage& picture) {
    QSet<QRgb> ink;
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb c = argb.pixel(x, y);
            const int hi = std::max({qRed(c), qGreen(c), qBlue(c)});
            const int lo = std::min({qRed(c), qGreen(c), qBlue(c)});
            if (qAlpha(c) == 255 && hi <= 0x60 && hi - lo <= 0x28)
                ink.insert(c & 0xFFFFFF);
        }
    return ink;
}

QSet<QRgb> colours(const QImage& image) {
    QSet<QRgb> out;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            out.insert(rgb.pixel(x, y) & 0xFFFFFF);
    return out;
}

}  // namespace

// Switching the scheme while the program runs: the tool area, the bars and the
// task bar take the scheme's bar colour, and the bar buttons' dark pictures are
// drawn in the scheme's text colour (dark lines on a dark bar could not be seen).
TEST_F(MainWindowTest, BarsAndTheirPicturesFollowTheSchemeWhileRunning) {
    using qzo::app::SchemeColor;
    using qzo::app::TSchemeRole;
    const auto restore = qScopeGuard([] { qzo::app::ApplyScheme(false); });
    TfrmMain* main = shown();
    // a button of the bars whose picture has dark lines
    QToolButton* button = nullptr;
    QSet<QRgb> lightInk;
    for (const QString& name : TfrmMain::kBarNames)
        for (QToolButton* b : main->Bar(name)->findChildren<QToolButton*>())
            if (!button && b->isVisible() && b->defaultAction() && !b->icon().isNull()) {
                lightInk = inkOf(b->icon().pixmap(16, 16).toImage());
                if (!lightInk.isEmpty())
                    button = b;
            }
    ASSERT_NE(button, nullptr);
    const QRgb darkInk = SchemeColor(TSchemeRole::ButtonText, true).rgb() & 0xFFFFFF;
    for (bool dark : {true, false}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        qzo::app::ApplyScheme(dark);
        QCoreApplication::processEvents();
        const QColor bar = SchemeColor(TSchemeRole::Bar, dark);
        for (const char* name : {"ctlTop", "pnlTaskBar"})
            EXPECT_EQ(main->findChild<QWidget*>(name)->palette().color(QPalette::Window), bar) << name;
        const QImage shown = button->grab().toImage();
        ASSERT_FALSE(shown.isNull());
        EXPECT_EQ(QColor(shown.pixel(1, 1)), bar);
        const QSet<QRgb> drawn = colours(shown);
        EXPECT_EQ(drawn.contains(darkInk), dark);
        EXPECT_EQ(drawn.intersects(lightInk), !dark);
    }
}

// The menu bar item under the mouse: its caption in the hot item's text colour,
// which reads on the hot item's blue (the platform's highlighted text, white, did
// not in the light scheme).
TEST_F(MainWindowTest, TheHotMenuItemsCaptionReadsOnItsColourInBothSchemes) {
    using qzo::app::SchemeColor;
    using qzo::app::TSchemeRole;
    const auto restore = qScopeGuard([] { qzo::app::ApplyScheme(false); });
    TfrmMain* main = shown();
    QMenuBar* bar = main->menuBar();
    QAction* first = nullptr;
    for (QAction* a : bar->actions())
        if (a->isVisible() && !a->text().isEmpty()) {
            first = a;
            break;
        }
    ASSERT_NE(first, nullptr);
    const QRect item = bar->actionGeometry(first);
    for (bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        qzo::app::ApplyScheme(dark);
        QMouseEvent move(QEvent::MouseMove, QPointF(item.center()), QPointF(bar->mapToGlobal(item.center())),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(bar, &move);
        QCoreApplication::processEvents();
        ASSERT_EQ(bar->activeAction(), first);
        const QImage shown = bar->grab(item).toImage();
        const QSet<QRgb> drawn = colours(shown);
        const QColor hot = SchemeColor(TSchemeRole::HotItem, dark);
        EXPECT_EQ(QColor(shown.pixel(1, 1)), hot);
        const QColor caption = SchemeColor(TSchemeRole::HotItemText, dark);
        EXPECT_TRUE(drawn.contains(caption.rgb() & 0xFFFFFF));
        // every pixel of the caption is a mix of the two: none lighter or darker
        const double contrast = qzo::app::ContrastRatio(caption, hot);
        EXPECT_GE(contrast, 4.5);
        for (QRgb c : drawn)
            EXPECT_LE(qzo::app::ContrastRatio(QColor::fromRgb(c), hot), contrast + 0.01)
                << QColor::fromRgb(c).name().toStdString();
    }
}

// The program's start waits for its fonts where the main window first measures
// a text. Before that point nothing that measures text is made: no status bar,
// no workspace list, and every bar button carries its picture by then (a button
// without one is measured by its caption when the bars are placed). After it
// the window is whole.
TEST_F(MainWindowTest, Construction_WaitsForFontsBeforeAnythingMeasuresText) {
    int waits = 0;
    auto main = std::make_unique<TfrmMain>(nullptr, [&waits] {
        ++waits;
        TfrmMain* early = frmMain();
        ASSERT_TRUE(early);
        EXPECT_FALSE(early->findChild<QStatusBar*>());
        EXPECT_FALSE(early->WorkSpaceList());
        for (const QString& name : TfrmMain::kBarNames) {
            QToolBar* bar = early->Bar(name);
            for (auto* button : bar->findChildren<QToolButton*>())
                if (button->objectName() != QLatin1String("qt_toolbar_ext_button")) {
                    EXPECT_FALSE(button->icon().isNull())
                        << "no picture: " << button->objectName().toStdString()
                        << button->text().toStdString();
                }
        }
    });
    EXPECT_EQ(waits, 1);
    EXPECT_EQ(main->statusBar()->objectName(), "stsMain");
    auto* split = main->findChild<QSplitter*>("splWorkSpace");
    ASSERT_TRUE(split && main->WorkSpaceList());
    EXPECT_EQ(split->indexOf(main->MdiArea()), 0);
    EXPECT_EQ(split->indexOf(main->WorkSpaceList()), 1);
    for (const QString& name : TfrmMain::kBarNames)
        EXPECT_FALSE(main->Bar(name)->isHidden()) << name.toStdString();
}

TEST_F(MainWindowTest, ToolBars_WithoutCommandsTakeNoRoomUntilTheirFirstCommand) {
    TfrmMain* main = make();
    QToolBar* admin = main->Bar("pnlAdmin");
    QToolBar* newObj = main->Bar("pnlNewObj");
    // The middle row has no commands in this build: the new-object row closes up
    // to it, while the stored places stay.
    ASSERT_TRUE(admin->actions().isEmpty());
    EXPECT_EQ(newObj->geometry(), QRect(11, 30, 530, 24));
    EXPECT_EQ(main->BarRect(newObj), QRect(11, 58, 530, 24));
    EXPECT_EQ(admin->size(), QSize(0, 0));
    EXPECT_EQ(main->findChild<QWidget*>("ctlTop")->height(), 30 + 24 + 2);

    auto* command = new QAction(QStringLiteral("ユーザー情報(&U)"), main);
    admin->addAction(command);
    EXPECT_EQ(admin->geometry(), QRect(96, 30, 245, 24));
    EXPECT_EQ(newObj->geometry(), QRect(11, 58, 530, 24));
    EXPECT_EQ(main->findChild<QWidget*>("ctlTop")->height(), 58 + 24 + 2);
    admin->removeAction(command);
    EXPECT_EQ(newObj->geometry(), QRect(11, 30, 530, 24));
}

TEST_F(MainWindowTest, ToolBars_HoldEveryButtonWithinTheirWidth) {
    TfrmMain* main = make();
    main->show();
    QCoreApplication::processEvents();
    for (const char* name : {"pnlDB", "pnlEdit", "pnlNewObj"}) {
        QToolBar* bar = main->Bar(name);
        for (QAction* action : bar->actions()) {
            QWidget* button = bar->widgetForAction(action);
            ASSERT_TRUE(button) << name;
            EXPECT_TRUE(button->isVisible())
                << name << " " << action->objectName().toStdString() << button->objectName().toStdString();
            EXPECT_LE(button->geometry().right(), bar->width()) << name;
            EXPECT_LE(button->geometry().bottom(), bar->height()) << name;
        }
    }
}

TEST_F(MainWindowTest, AdminMenuIsShownWhileItHasEntries) {
    TfrmMain* main = make();
    auto* admin = main->findChild<QMenu*>("mnuAdmin");
    ASSERT_TRUE(admin);
    // its windows are planned: their entries stand greyed
    ASSERT_FALSE(admin->actions().isEmpty());
    EXPECT_TRUE(admin->menuAction()->isVisible());
    // between the view and the tool menus
    const QList<QAction*> bar = main->menuBar()->actions();
    EXPECT_EQ(bar.indexOf(admin->menuAction()),
              bar.indexOf(main->findChild<QMenu*>("mnuDisplay")->menuAction()) + 1);
    for (QAction* a : admin->actions())
        admin->removeAction(a);
    EXPECT_FALSE(admin->menuAction()->isVisible());
    admin->addAction(QStringLiteral("ユーザー情報(&U)"));
    EXPECT_TRUE(admin->menuAction()->isVisible());
}

TEST_F(MainWindowTest, TipsItemOnlyWithATipsPage) {
    EXPECT_FALSE(make()->findChild<QAction*>("mnuQzInfo")->isVisible());
    m_main.reset();
    TqzRegistry& reg = qzRegistry();
    ASSERT_TRUE(reg.OpenKey(kQzRegKey, true));
    reg.WriteString("QzInfoURL", "http://127.0.0.1/tips.html");
    reg.CloseKey();
    EXPECT_TRUE(make()->findChild<QAction*>("mnuQzInfo")->isVisible());
}

TEST_F(MainWindowTest, ToolBarMenu_ResetAsksFirst) {
    TfrmMain* main = make();
    main->Bar("pnlDB")->move(500, 58);
    qzo::test::ScriptedResponder responder;
    responder.answer(IDNO).answer(IDYES);
    main->mnuToolClick(6);
    EXPECT_EQ(main->Bar("pnlDB")->pos(), QPoint(500, 58));
    main->mnuToolClick(6);
    EXPECT_EQ(main->Bar("pnlDB")->pos(), QPoint(11, 2));
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_EQ(responder.messages()[0].text,
              QStringLiteral("ツールバーの位置を初期化します。よろしいですか？"));
    EXPECT_EQ(responder.messages()[0].icon(), qzo::platform::mb::ICONINFORMATION);
    EXPECT_EQ(responder.messages()[0].buttons(), qzo::platform::mb::YESNO);
}

TEST_F(MainWindowTest, MainLayout_RoundTripsEveryValue) {
    {
        TfrmMain* main = make();
        // within the test platform's screen, which a stored place is fitted to
        main->move(40, 30);
        main->resize(700, 450);
        main->SetWorkSpaceAlign(4);
        main->SetWorkSpaceSize(120);
        main->FloatBar(main->Bar("pnlAdmin"), QRect(400, 300, 245, 24), true);
        main->DockBar(main->Bar("pnlTool2"), QRect(50, 58, 128, 24), false);
        main->findChild<QWidget*>("pnlTaskBar")->hide();
        main->SaveMainLayout();
    }
    TqzRegistry& reg = qzRegistry();
    ASSERT_TRUE(reg.OpenKey(kMainKey, false));
    EXPECT_EQ(reg.ReadInteger("WindowState"), 0);
    EXPECT_EQ(reg.ReadInteger("Left"), 40);
    EXPECT_EQ(reg.ReadInteger("Width"), 700);
    EXPECT_FALSE(reg.ReadBool("TaskBar"));
    EXPECT_TRUE(reg.ReadBool("StatusBar"));
    EXPECT_EQ(reg.ReadInteger("WorkSpaceAlign"), 4);
    EXPECT_EQ(reg.ReadInteger("WorkSpaceSize"), 120);
    EXPECT_TRUE(reg.ReadBool("pnlAdminFloat"));
    EXPECT_FALSE(reg.ReadBool("pnlTool2Visible"));
    EXPECT_EQ(reg.ReadInteger("MonitorCount"), 1);
    // written in the documented order, the monitor count last
    const QStringList names = reg.GetValueNames();
    EXPECT_EQ(names.first(), "WindowState");
    EXPECT_EQ(names.last(), "MonitorCount");
    EXPECT_LT(names.indexOf("pnlTool2Rect"), names.indexOf("pnlAdminRect"));
    reg.CloseKey();

    TfrmMain* main = make();
    main->LoadMainLayout();
    EXPECT_EQ(main->pos(), QPoint(40, 30));
    EXPECT_EQ(main->size(), QSize(700, 450));
    EXPECT_EQ(main->WorkSpaceAlign(), 4);
    EXPECT_EQ(main->WorkSpaceSize(), 120);
    EXPECT_TRUE(main->BarFloating(main->Bar("pnlAdmin")));
    EXPECT_EQ(main->BarRect(main->Bar("pnlAdmin")).topLeft(), QPoint(400, 300));
    EXPECT_EQ(main->BarRect(main->Bar("pnlTool2")), QRect(50, 58, 128, 24));
    EXPECT_TRUE(main->Bar("pnlTool2")->isHidden());
    EXPECT_TRUE(main->findChild<QWidget*>("pnlTaskBar")->isHidden());
}

TEST_F(MainWindowTest, LoadMainLayout_ClampsPositionWhenMonitorsChanged) {
    const QSize screen = QGuiApplication::primaryScreen()->size();
    TfrmMain* main = make();
    writeMain([&](TqzRegistry& reg) {
        reg.WriteInteger("Left", screen.width() + 500);
        reg.WriteInteger("Top", 20);
        reg.WriteInteger("MonitorCount", 2);
    });
    main->LoadMainLayout();
    EXPECT_EQ(main->pos(), QPoint(0, 20));

    m_monitors = 2;
    TfrmMain* same = make();
    same->LoadMainLayout();
    EXPECT_EQ(same->pos(), QPoint(screen.width() + 500, 20));
}

TEST_F(MainWindowTest, LoadMainLayout_MinimizedComesBackNormalAndSizesTheWorkSpace) {
    TfrmMain* main = make();
    writeMain([](TqzRegistry& reg) {
        reg.WriteInteger("WindowState", 1);
        reg.WriteInteger("Height", 700);
        reg.WriteInteger("WorkSpaceAlign", 2);
        reg.WriteInteger("WorkSpaceSize", 1);
    });
    main->LoadMainLayout();
    EXPECT_EQ(main->windowState(), Qt::WindowNoState);
    EXPECT_EQ(main->WorkSpaceSize(), 1);

    TfrmMain* second = make();
    writeMain([](TqzRegistry& reg) { reg.WriteInteger("WorkSpaceSize", 5000); });
    second->LoadMainLayout();
    EXPECT_EQ(second->WorkSpaceSize(), second->ClientSize().height() / 2);
    EXPECT_GT(second->WorkSpaceSize(), 1);
}

TEST_F(MainWindowTest, LoadMainLayout_WithoutKeyChangesNothing) {
    TfrmMain* main = make();
    const QSize before = main->size();
    main->LoadMainLayout();
    EXPECT_EQ(main->size(), before);
    EXPECT_FALSE(qzRegistry().KeyExists(kMainKey));
}

// A size and place stored on a larger screen open within this one, frame
// included: the task bar and the status bar stay in sight.
TEST_F(MainWindowTest, LoadMainLayout_FitsAPlaceStoredOnALargerScreenToThisOne) {
    const QRect desk = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        const char* what;
        QRect stored;
        bool keepsSize;
    };
    const Case cases[] = {
        {"larger than the screen", QRect(desk.topLeft(), desk.size() + QSize(554, 312)), false},
        {"beyond the right and bottom", QRect(desk.right() - 100, desk.bottom() - 50, 300, 200), true},
        {"above and left of it", QRect(desk.left() - 500, desk.top() - 300, 300, 200), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TfrmMain* main = make();
        writeMain([&](TqzRegistry& reg) {
            reg.WriteInteger("WindowState", 0);
            reg.WriteInteger("Left", c.stored.left());
            reg.WriteInteger("Top", c.stored.top());
            reg.WriteInteger("Width", c.stored.width());
            reg.WriteInteger("Height", c.stored.height());
            reg.WriteInteger("MonitorCount", 1);
        });
        main->LoadMainLayout();
        const QMargins m = WindowFrameMargins(main);
        const QRect outer(main->pos(), main->size() + QSize(m.left() + m.right(), m.top() + m.bottom()));
        EXPECT_TRUE(desk.contains(outer))
            << outer.x() << "," << outer.y() << " " << outer.width() << "x" << outer.height();
        if (c.keepsSize)
            EXPECT_EQ(main->size(), c.stored.size());
        else
            EXPECT_EQ(outer.size(), desk.size());
    }
}

// Bar places from another screen or a damaged settings file: every bar comes back
// in sight with its size, and the tool area keeps its few rows.
TEST_F(MainWindowTest, LoadMainLayout_BarsStoredOffTheScreenOrDamagedComeBackUsable) {
    const QRect desk = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect before = shown()->geometry();
    const QRect editPlace = m_main->BarRect(m_main->Bar("pnlEdit"));
    const QRect toolPlace = m_main->BarRect(m_main->Bar("pnlTool"));
    writeMain([&](TqzRegistry& reg) {
        reg.WriteInteger("MonitorCount", 1);
        reg.WriteInteger("WindowState", 0);
        reg.WriteInteger("Width", -500);
        reg.WriteInteger("Height", 0);
        reg.WriteBinaryData("pnlAdminRect",
                            BarRectToBytes(QRect(desk.right() + 800, desk.bottom() + 600, 245, 24)));
        reg.WriteBool("pnlAdminFloat", true);
        reg.WriteBinaryData("pnlDBRect", BarRectToBytes(QRect(11, 100000, 278, 24)));
        reg.WriteBinaryData("pnlEditRect", BarRectToBytes(QRect(302, 2, -300, -24)));
        reg.WriteBinaryData("pnlToolRect", BarRectToBytes(QRect(11, 30, 72, 100000)));
        reg.WriteBinaryData("pnlNewObjRect", QByteArray("\x01\x02\x03", 3));
    });
    TfrmMain* main = shown();
    main->LoadMainLayout();
    QCoreApplication::processEvents();

    EXPECT_EQ(main->size(), FitStoredPlace(main, before).size());
    QWidget* floating = main->Bar("pnlAdmin")->window();
    ASSERT_NE(floating, main);
    EXPECT_TRUE(desk.contains(floating->geometry())) << floating->x() << "," << floating->y();
    EXPECT_EQ(main->Bar("pnlAdmin")->size(), QSize(245, 24));
    EXPECT_EQ(main->BarRect(main->Bar("pnlEdit")), editPlace);
    EXPECT_EQ(main->BarRect(main->Bar("pnlTool")), toolPlace);
    // at most one row of its height for each of the six bars
    EXPECT_LE(main->findChild<QWidget*>("ctlTop")->height(), 6 * 28 + 2);
    EXPECT_GT(main->MdiArea()->height(), main->height() / 2);
    for (const char* name : {"pnlDB", "pnlEdit", "pnlTool", "pnlNewObj"}) {
        QToolBar* bar = main->Bar(name);
        const QList<QAction*> actions = bar->actions();
        if (std::none_of(actions.begin(), actions.end(), [](QAction* a) { return a->isVisible(); }))
            continue;  // takes no room until a command arrives
        EXPECT_FALSE(bar->geometry().isEmpty()) << name;
        EXPECT_TRUE(QRect(QPoint(0, 0), bar->parentWidget()->size()).contains(bar->geometry())) << name;
    }
}

// A key given in the options, and one taken away there (Space in the shortcut
// tree), stay so after a restart.
TEST_F(MainWindowTest, Shortcuts_GivenOrTakenAwayHoldAfterARestart) {
    TfrmMain* main = make();
    QAction* undo = main->findChild<QAction*>("actEditUndo");
    ASSERT_TRUE(undo);
    ASSERT_FALSE(undo->shortcut().isEmpty());
    undo->setShortcut(QKeySequence());
    main->findChild<QAction*>("actDBCommit")->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K));
    SaveOptions();

    m_main.reset();
    main = make();
    EXPECT_TRUE(main->findChild<QAction*>("actEditUndo")->shortcut().isEmpty());
    EXPECT_EQ(main->findChild<QAction*>("actDBCommit")->shortcut(),
              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K));
    EXPECT_FALSE(main->findChild<QAction*>("actEditRedo")->shortcut().isEmpty());  // untouched: as given
}

// While the active window holds a key for itself the main window's command gives
// it up; what is saved meanwhile (the options dialogs' OK, the close) keeps the
// key the user gave the command.
TEST_F(MainWindowTest, Shortcuts_AKeyTheActiveWindowHoldsIsSavedAsTheUserGaveIt) {
    const QKeySequence ctrlS(Qt::CTRL | Qt::Key_S);
    const struct {
        const char* what;
        std::function<void(TfrmMain*, qzo::test::ScriptedResponder&)> save;
    } ways[] = {
        {"options dialog",
         [](TfrmMain* main, qzo::test::ScriptedResponder& responder) {
             responder.answerDialogOf<TfrmOption>([](TfrmOption*) { return QDialog::Accepted; });
             main->findChild<QAction*>("actToolOption")->trigger();
         }},
        {"editor options",
         [](TfrmMain* main, qzo::test::ScriptedResponder& responder) {
             responder.answerDialogOf<TfrmEditorOption>([](TfrmEditorOption*) { return QDialog::Accepted; });
             main->findChild<QAction*>("actToolEditorOption")->trigger();
         }},
        {"closing", [](TfrmMain* main, qzo::test::ScriptedResponder&) { main->FormClose(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        TfrmMain* main = shown();
        QAction* viewSql = main->findChild<QAction*>("actViewSQL");
        ASSERT_EQ(viewSql->shortcut(), ctrlS);
        auto* own = new QWidget;
        auto* save = new QAction(own);
        save->setShortcut(ctrlS);
        own->addAction(save);
        main->MdiArea()->setActiveSubWindow(main->MdiArea()->addSubWindow(own));
        own->show();
        QCoreApplication::processEvents();
        ASSERT_TRUE(viewSql->shortcut().isEmpty()) << "the key was not given up";
        {
            qzo::test::ScriptedResponder responder;
            way.save(main, responder);
        }
        m_main.reset();
        EXPECT_EQ(make()->findChild<QAction*>("actViewSQL")->shortcut(), ctrlS);
        m_main.reset();
        qzRegistry().DeleteKey(kQzRegKey + QStringLiteral("\\SHORTCUT"));
    }
}

// F1 given to a command runs that command: the help key gives way while it is
// held, also after a restart, and comes back once it is free.
TEST_F(MainWindowTest, HelpKey_GivesWayToACommandGivenF1) {
    const QKeySequence f1(Qt::Key_F1);
    TfrmMain* main = make();
    EXPECT_EQ(main->findChild<QAction*>("actHelpContext")->shortcut(), f1);
    main->findChild<QAction*>("actDBRollback")->setShortcut(f1);
    main->SetShortCut();
    EXPECT_TRUE(main->findChild<QAction*>("actHelpContext")->shortcut().isEmpty());
    SaveOptions();

    m_main.reset();
    main = make();
    EXPECT_EQ(main->findChild<QAction*>("actDBRollback")->shortcut(), f1);
    EXPECT_TRUE(main->findChild<QAction*>("actHelpContext")->shortcut().isEmpty());
    main->findChild<QAction*>("actDBRollback")->setShortcut(QKeySequence());
    main->SetShortCut();
    EXPECT_EQ(main->findChild<QAction*>("actHelpContext")->shortcut(), f1);
}

// --- stop ------------------------------------------------------------------------------

TEST_F(MainWindowTest, FormClose_SavesOptionsEvenWhenTheLayoutSaveFails) {
    TfrmMain* main = make();
    G_Option.TempDir = QStringLiteral("/saved/at/exit/");
    main->MonitorCount = []() -> int { throw qzo::platform::ERegistryException("no monitors"); };
    main->FormClose();
    EXPECT_EQ(qzConectionMgr, nullptr);
    TqzRegistry& reg = qzRegistry();
    ASSERT_TRUE(reg.OpenKey(kQzRegKey, false));
    EXPECT_EQ(reg.ReadString("TempDir"), QStringLiteral("/saved/at/exit/"));
    reg.CloseKey();
}

TEST_F(MainWindowTest, FormClose_SaysWhichSettingsFileCouldNotBeWrittenAndWhy) {
    TfrmMain* main = make();
    // A file where the settings folder should be: the options cannot be written.
    const QString blocker = m_dir.filePath(QStringLiteral("blocker"));
    QFile f(blocker);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    qzo::platform::RegistryStore::instance().setLocation(blocker + QStringLiteral("/settings"));
    qzo::test::ScriptedResponder responder;
    responder.answer(qzo::platform::mb::IDOK);
    main->FormClose();
    qzo::platform::RegistryStore::instance().setLocation(m_dir.path());
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_TRUE(responder.messages()[0].text.contains(blocker + QStringLiteral("/settings")))
        << responder.messages()[0].text.toStdString();
    EXPECT_EQ(responder.messages()[0].icon(), qzo::platform::mb::ICONERROR);
}

TEST_F(MainWindowTest, PerformanceAutoSave_CancelKeepsTheConnectionAndTheProgram) {
    TfrmMain* main = make();
    FakeDBForm* cw = FakeDBForm::open(main, "SCOTT", "ORCL", 10);
    QList<TqzDBForm*> asked;
    bool cancel = true;
    qzo::app::catalog().Provide<qzo::app::SvcPerformAutoSave>([&](TqzDBForm* form) {
        asked << form;
        if (cancel)
            throw qzo::platform::EAbort();
    });
    main->findChild<QAction*>("actDBLogoff")->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(main->MdiArea()->subWindowList().size(), 1);
    EXPECT_FALSE(main->close());
    EXPECT_EQ(main->MdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(asked, QList<TqzDBForm*>({cw, cw}));

    cancel = false;
    main->findChild<QAction*>("actDBLogoff")->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(main->MdiArea()->subWindowList().isEmpty());
}

// --- task bar ---------------------------------------------------------------------------

// Two tool windows of one connection to the database, each with its tab: the
// first captioned by its title, the second left without a caption.
std::pair<ToolWindow*, ToolWindow*> TwoTaskWindows(TfrmMain* main, const char* database,
                                                   const QString& title) {
    FakeDBForm* cw = FakeDBForm::open(main, "SCOTT", database, 10);
    qzConectionMgr->L_fncAddConnection("SCOTT", database, 0x00FFE0C0, 10);
    ToolWindow* a = CreateForm<ToolWindow>(cw, title);
    a->CreateTaskButton();
    a->SetTaskCaption(a->windowTitle());
    ToolWindow* b = CreateForm<ToolWindow>(cw, QStringLiteral("B"));
    b->CreateTaskButton();
    return {a, b};
}

TEST_F(MainWindowTest, TaskBar_TabsFollowWindowsAndShowTheirOwn) {
    TfrmMain* main = make();
    auto [a, b] = TwoTaskWindows(main, "ORCL", QStringLiteral("ロック情報 - SCOTT @ ORCL"));
    QTabBar* bar = main->TaskBar();
    ASSERT_EQ(bar->count(), 2);
    EXPECT_EQ(bar->tabText(0), QStringLiteral("ロック情報 - SCOTT …"));
    EXPECT_EQ(bar->tabToolTip(0), QStringLiteral("ロック情報 - SCOTT @ ORCL"));
    EXPECT_EQ(qzConectionMgr->L_fncGetSessionID(a->FormID()), 10);

    // Choosing a tab brings its window up.
    bar->setCurrentIndex(0);
    EXPECT_EQ(MdiChildWindow(main->MdiArea()->activeSubWindow()), a);
    // Renaming a window renames the tab's hint.
    a->setWindowTitle(QStringLiteral("新しい題名"));
    EXPECT_EQ(bar->tabToolTip(0), QStringLiteral("新しい題名"));

    // Closing a window removes its tab and its registration.
    const std::int32_t idB = b->FormID();
    EXPECT_EQ(qzConectionMgr->L_fncGetSessionID(idB), 10);
    qobject_cast<QMdiSubWindow*>(b->parentWidget())->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(bar->count(), 1);
    EXPECT_EQ(qzConectionMgr->L_fncGetSessionID(idB), 0);
}

// A caption holding "&" (a database "R&D", a quoted table name) is shown as
// it is and takes no Alt key from the menus: the tab bar would make the letter
// after it a shortcut of its own.
TEST_F(MainWindowTest, TaskBar_AnAmpersandInACaptionIsNoShortcut) {
    TfrmMain* main = make();
    ToolWindow* a = TwoTaskWindows(main, "R&D", QStringLiteral("SCOTT @ R&D")).first;
    QTabBar* bar = main->TaskBar();
    ASSERT_EQ(bar->count(), 2);
    EXPECT_EQ(a->TaskCaption(), QStringLiteral("SCOTT @ R&D"));
    // The bar draws the text with the "&", not as a mnemonic mark.
    EXPECT_EQ(bar->tabText(0), TaskTabText(QStringLiteral("SCOTT @ R&D")));
    main->show();
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    bar->setCurrentIndex(1);
    QTest::keyClick(main, Qt::Key_D, Qt::AltModifier);
    EXPECT_EQ(bar->currentIndex(), 1) << "Alt+D chose the tab of the caption with \"&D\"";
}

}  // namespace

#include "main_window_test.moc"

TEST_F(MainWindowTest, TileCommands_SplitTheAreaIntoEqualStripsOfTheShownWindows) {
    TfrmMain* main = make();
    main->show();
    QMdiArea* area = main->MdiArea();
    QList<QMdiSubWindow*> subs;
    for (int i = 0; i < 3; ++i) {
        subs << area->addSubWindow(new QWidget);
        subs.last()->show();
    }
    subs[1]->showMinimized();
    const QSize client = area->viewport()->size();

    main->findChild<QAction*>(QStringLiteral("actWindowTileH"))->trigger();  // one above the other
    EXPECT_EQ(subs[0]->geometry(), QRect(0, 0, client.width(), client.height() / 2));
    EXPECT_EQ(subs[2]->geometry(), QRect(0, client.height() / 2, client.width(), client.height() / 2));
    EXPECT_TRUE(subs[1]->isMinimized());

    main->findChild<QAction*>(QStringLiteral("actWindowTileV"))->trigger();  // side by side
    EXPECT_EQ(subs[0]->geometry(), QRect(0, 0, client.width() / 2, client.height()));
    EXPECT_EQ(subs[2]->geometry(), QRect(client.width() / 2, 0, client.width() / 2, client.height()));
}

TEST(ImageList, PicturesDrawnOnFirstUseKeepModesSizesAndCopies) {
    const TImageList images;
    const QIcon logon = images.Image(13);  // a picture file of the resources
    const QIcon table = images.Image(45);  // a drawn object-kind tile
    for (const QIcon& icon : {logon, table}) {
        const QImage normal = icon.pixmap(16, 16).toImage();
        ASSERT_EQ(normal.size(), QSize(16, 16));
        // The style greys the disabled form as it does for any icon.
        EXPECT_NE(icon.pixmap(QSize(16, 16), QIcon::Disabled).toImage(), normal);
        EXPECT_FALSE(icon.availableSizes().isEmpty());
        // A copy that detaches (a pixmap added for another state) draws the same.
        QIcon copy = icon;
        copy.addPixmap(QPixmap(8, 8), QIcon::Active);
        EXPECT_EQ(copy.pixmap(16, 16).toImage(), normal);
    }
    EXPECT_EQ(table.pixmap(16, 16).toImage(), ObjectKindIcon(45).pixmap(16, 16).toImage());
    // The same index is the same icon every time.
    EXPECT_EQ(images.Image(13).cacheKey(), logon.cacheKey());
}

TEST(ImageList, TheProgramsStyleDrawsTheStandardPicturesOfItsBase) {
    TLazyIconStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    QStyle* base = style.baseStyle();
    QToolButton ltr;
    for (const QStyle::StandardPixmap sp :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_MessageBoxCritical,
          QStyle::SP_DialogOpenButton, QStyle::SP_ArrowBack,
          QStyle::StandardPixmap(QStyle::SP_CustomBase + 1)}) {
        const QIcon lazy = style.standardIcon(sp, nullptr, &ltr);
        const QIcon eager = base->standardIcon(sp, nullptr, &ltr);
        EXPECT_EQ(lazy.isNull(), eager.isNull()) << sp;
        EXPECT_EQ(lazy.availableSizes(), eager.availableSizes()) << sp;
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled})
            EXPECT_EQ(lazy.pixmap(QSize(16, 16), mode).toImage(), eager.pixmap(QSize(16, 16), mode).toImage())
                << sp << " mode " << mode;
    }
    EXPECT_TRUE(style.standardIcon(QStyle::StandardPixmap(QStyle::SP_CustomBase + 1)).isNull());
}

TEST(ImageList, TheProgramsStyleDrawsWhatAPlainOptionAsksForLaterAndTheSame) {
    TLazyIconStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    QStyle* base = style.baseStyle();
    QStyleOption ltr, rtl;
    ltr.direction = Qt::LeftToRight;
    rtl.direction = Qt::RightToLeft;
    const auto picture = [](const QIcon& icon) { return icon.pixmap(QSize(16, 16)).toImage(); };
    const QStyle::StandardPixmap arrow = QStyle::SP_ToolBarHorizontalExtensionButton;
    // The option decides the picture: the arrow points the other way right to left.
    ASSERT_NE(picture(base->standardIcon(arrow, &ltr)), picture(base->standardIcon(arrow, &rtl)));
    for (const QStyleOption* option : {&ltr, &rtl}) {
        std::optional<QIcon> lazy;
        {
            // The option and the widget it came from are gone before the picture is drawn.
            QStyleOption passed = *option;
            QToolButton owner;
            passed.styleObject = &owner;
            lazy = style.standardIcon(arrow, &passed);
        }
        EXPECT_EQ(picture(*lazy), picture(base->standardIcon(arrow, option))) << option->direction;
    }
}

// The program's picture is drawn ahead on the font thread at start: drawn on
// another thread it is the same picture, the first icon of the program takes the
// one drawn ahead (once), and one not drawn is drawn where it is asked for.
TEST(ImageList, TheProgramsPictureDrawnAheadIsTakenOnceAndTheSameOnAnyThread) {
    const auto argb = [](const QImage& image) {
        return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    const QImage here = argb(ProgramPicture(16));
    QImage elsewhere;
    std::thread([&elsewhere] { elsewhere = ProgramPicture(16); }).join();
    EXPECT_EQ(argb(elsewhere), here);

    const auto clear = qScopeGuard([] { SetProgramPictureAhead(nullptr); });
    QImage marked(16, 16, QImage::Format_ARGB32_Premultiplied);
    marked.fill(Qt::red);
    int asked = 0;
    SetProgramPictureAhead([&asked, marked] {
        ++asked;
        return marked;
    });
    const auto programIcon = [&argb] {
        const TImageList images;
        return argb(images.Image(qzo::app::image::kProgram).pixmap(16, 16).toImage());
    };
    EXPECT_EQ(asked, 0);  // not before the picture is wanted
    EXPECT_EQ(programIcon(), marked);
    EXPECT_EQ(programIcon(), here);
    EXPECT_EQ(asked, 1);

    SetProgramPictureAhead([&asked] {
        ++asked;
        return QImage();
    });
    EXPECT_EQ(programIcon(), here);
    EXPECT_EQ(asked, 2);
}

TEST(ImageList, TheSqlWindowsButtonsHavePicturesNotThePlaceholder) {
    const TImageList images;
    const QImage placeholder = images.Image(9999).pixmap(16, 16).toImage();
    // open, save, close, output, history, previous, next, SQL*Plus (run and print
    // are picture files of the program's resources)
    for (int index : {7, 8, 42, 43, 99, 100, 101, 102}) {
        const QIcon icon = images.Image(index);
        ASSERT_FALSE(icon.isNull()) << index;
        EXPECT_TRUE(icon.pixmap(16, 16).toImage() != placeholder) << "index " << index;
    }
}

// The pictures in the dark scheme: the dark lines of a picture in the scheme's
// text colour with their own opacity; colours, paper, greys that are not dark
// and what is transparent stay.
TEST(ImageList, ADarkSchemePictureRecoloursOnlyTheDarkLines) {
    const QColor ink(0xE6, 0xE6, 0xE6);
    struct Case {
        QRgb in, out;
    };
    const Case cases[] = {
        {qRgba(0x2e, 0x34, 0x36, 255), qRgba(0xE6, 0xE6, 0xE6, 255)},  // the command pictures' line
        {qRgba(0x20, 0x20, 0x20, 128), qRgba(0xE6, 0xE6, 0xE6, 128)},  // a glyph's soft edge
        {qRgba(0x00, 0x00, 0x00, 255), qRgba(0xE6, 0xE6, 0xE6, 255)},
        {qRgba(0xc0, 0x1c, 0x28, 255), qRgba(0xc0, 0x1c, 0x28, 255)},  // red accent
        {qRgba(0x1f, 0x3f, 0x7a, 255), qRgba(0x1f, 0x3f, 0x7a, 255)},  // dark blue: a colour
        {qRgba(0xfa, 0xfa, 0xfa, 255), qRgba(0xfa, 0xfa, 0xfa, 255)},  // paper
        {qRgba(0x7f, 0x8c, 0x8d, 255), qRgba(0x7f, 0x8c, 0x8d, 255)},  // mid grey
        {qRgba(0, 0, 0, 0), qRgba(0, 0, 0, 0)},
    };
    QImage picture(int(std::size(cases)), 1, QImage::Format_ARGB32);
    for (int i = 0; i < int(std::size(cases)); ++i)
        picture.setPixel(i, 0, cases[i].in);
    const QImage dark = DarkSchemePicture(picture, ink);
    for (int i = 0; i < int(std::size(cases)); ++i)
        EXPECT_EQ(dark.pixel(i, 0), cases[i].out) << "case " << i;
}

// The image list in the dark scheme: the command pictures follow it (derived
// once and the same each time, the disabled form greyed from the dark one), the
// object kinds' tiles and the program's picture keep their colours, and the light
// scheme gives the pictures back as they were.
TEST(ImageList, CommandPicturesFollowTheSchemeAndTilesKeepTheirColours) {
    const auto restore = qScopeGuard([] { qzo::app::ApplyScheme(false); });
    const TImageList images;
    const QColor ink = qzo::app::SchemeColor(qzo::app::TSchemeRole::ButtonText, true);
    const auto picture = [&images](int index, QIcon::Mode mode = QIcon::Normal) {
        return images.Image(index)
            .pixmap(QSize(16, 16), mode)
            .toImage()
            .convertToFormat(QImage::Format_ARGB32);
    };
    // a picture file of the resources, a drawn glyph, a tile, the program's
    const int logon = 13, upper = 155, table = 45, program = 0;
    std::map<int, QImage> light;
    for (int index : {logon, upper, table, program})
        light[index] = picture(index);
    ASSERT_FALSE(inkOf(light[logon]).isEmpty());
    ASSERT_FALSE(inkOf(light[upper]).isEmpty());
    const QImage lightDisabled = picture(logon, QIcon::Disabled);

    qzo::app::ApplyScheme(true);
    for (int index : {logon, upper}) {
        const QImage dark = picture(index);
        const QImage derived = QPixmap::fromImage(DarkSchemePicture(light[index], ink))
                                   .toImage()
                                   .convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(dark, derived) << index;
        EXPECT_TRUE(inkOf(dark).isEmpty()) << index;
        EXPECT_EQ(picture(index), dark) << index;  // kept
    }
    EXPECT_NE(picture(logon, QIcon::Disabled), picture(logon));
    EXPECT_NE(picture(logon, QIcon::Disabled), lightDisabled);
    EXPECT_EQ(picture(table), light[table]);
    EXPECT_EQ(picture(program), light[program]);
    EXPECT_FALSE(images.HasOwnPicture(9999));  // the placeholder still known as one
    // drawn by a painter, as a menu draws it
    QImage painted(16, 16, QImage::Format_ARGB32);
    painted.fill(Qt::transparent);
    {
        QPainter p(&painted);
        images.Image(upper).paint(&p, QRect(0, 0, 16, 16));
    }
    EXPECT_TRUE(inkOf(painted).isEmpty());
    EXPECT_TRUE(colours(painted).contains(ink.rgb() & 0xFFFFFF));

    qzo::app::ApplyScheme(false);
    for (int index : {logon, upper, table})
        EXPECT_EQ(picture(index), light[index]) << index;
}
