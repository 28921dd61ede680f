/*
 * Drives the shared form base through a small editor class, from creation and the question on
 * closing to stored layouts, placement, schema prefixes and the reuse of open windows. The fixture
 * joins a stub main window, with its connection combo, task tabs and MDI area, to one fake
 * connection window and a new connection manager in the global qzConectionMgr. A test opens
 * editors with CreateForm or OpenForm on an owner, then reads the result from the editor's
 * counters, the stub or the registry. The manager, the registry and G_ScriptOption are shared
 * state, so values have to be set before the call that reads them.
 */
#include "app/base_form.h"

#include "app/connection_mgr.h"
#include "app/options.h"
#include "app/qz_registry.h"
#include "platform/application.h"
#include "platform/window_messages.h"
#include "support/dialog_responder.h"
#include "support/settings_sandbox.h"
#include "support/stand_ins.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>

#include <memory>

using namespace qzo::app;

namespace {

using namespace qzo::platform::mb;

// An editor with a page control, a layout key and a compile that can fail.
class Editor : public TqzForm {
    Q_OBJECT
public:
    Editor() {
        // Editor never hands this control to the base, yet PageControl() is expected to return it,
        // so the base has to find it by itself.
        pages = new QTabWidget(this);
        pages->addTab(new QWidget, "1");
        pages->addTab(new QWidget, "2");
        setWindowTitle(QStringLiteral("INDEX - SCOTT.IX1 @ ORCL"));
    }
    QString LayoutKey() const override { return QStringLiteral("INDEX"); }
    void ChangedIsNew() override { ++changedIsNew; }
    // Returns nothing: success shows only in the cleared modified flag. With compileSucceeds false
    // the flag stays set, and that is what keeps the window open after a Yes.
    void Compile() override {
        ++compiles;
        if (compileSucceeds)
            SetModified(false);
    }
    void Reload() override { ++reloads; }
    void DBChange() override { ++dbChanges; }

    QTabWidget* pages;
    int changedIsNew = 0, compiles = 0, reloads = 0, dbChanges = 0;
    bool compileSucceeds = true;

protected:
    // Runs once the constructor has finished, so the title set there is ready to become the task
    // caption. The SetIsNew(false) call accounts for the single changedIsNew that the creation
    // test expects.
    void AfterCreate() override {
        CreateTaskButton();
        SetObjType(46);
        SetTaskCaption(windowTitle());
        SetIsNew(false);
    }
};

// Constructs normally and throws only in start-up, so there is already an object to clear away
// when the exception leaves CreateForm.
class Failing : public TqzForm {
    Q_OBJECT
protected:
    void AfterCreate() override { throw qzo::platform::Exception("cannot load"); }
};

class BaseFormTest : public SettingsTest {
protected:
    // Selecting combo entry 0 makes cw the current connection, which is what a form opened on the
    // main window gets as its owner. Tests that add a second connection therefore find it at index
    // 1.
    void SetUp() override {
        SettingsTest::SetUp();
        qzConectionMgr = new TqzConectionMgr();
        host = std::make_unique<MainStub>(MainStubOptions().MainSize({}).AreaSize({800, 600}));
        cw = std::make_unique<FakeDBForm>(FakeDBFormOptions().User("SCOTT"));
        // Differs from the 33 used for a second connection, so a session looked up by form ID
        // shows which connection it came from.
        cw->MYSID = 21;
        host->combo.addItem(cw->ConnectionText(), ComboDBFormData(cw.get()));
        host->combo.setCurrentIndex(0);
    }
    // The manager goes after the stub and the connection window, so the global is still set while
    // they are torn down. G_ScriptOption is put back because the prefix test changes it and would
    // otherwise affect later tests.
    void TearDown() override {
        host.reset();
        cw.reset();
        delete qzConectionMgr;
        qzConectionMgr = nullptr;
        G_ScriptOption = TScriptOption{};
        SettingsTest::TearDown();
    }
    std::unique_ptr<MainStub> host;
    std::unique_ptr<FakeDBForm> cw;
};

TEST_F(BaseFormTest, CreateForm_RunsTheDerivedStartUpAfterConstruction) {
    Editor* editor = CreateForm<Editor>(cw.get());
    EXPECT_EQ(editor->OwnerForm(), cw.get());
    EXPECT_EQ(editor->PageControl(), editor->pages);
    EXPECT_EQ(editor->changedIsNew, 1);
    EXPECT_EQ(editor->ObjType(), 46);
    EXPECT_EQ(host->tabs.count(), 1);
    // The tab carries the form ID as its data, the same key under which the manager keeps the
    // session. That ID is what links the window, its tab and its session.
    EXPECT_EQ(host->tabs.tabData(0).toInt(), editor->FormID());
    EXPECT_EQ(qzConectionMgr->L_fncGetSessionID(editor->FormID()), 21);
    // The ID is the low 32 bits of the object's address, read as a signed number. An editor at
    // 0x7F3412345678 gets 0x12345678, which is 305419896; with the top bit of the low half set the
    // ID is negative.
    EXPECT_EQ(editor->FormID(), std::int32_t(quintptr(editor) & 0xFFFFFFFFu));
    // The title has 24 characters, over the limit of 16, so the tab shows its first 14, "INDEX -
    // SCOTT.", and an ellipsis.
    EXPECT_EQ(editor->TaskCaption(), QStringLiteral("INDEX - SCOTT.…"));

    // IsNew always reports, even unchanged.
    editor->SetIsNew(false);
    EXPECT_EQ(editor->changedIsNew, 2);
}

TEST_F(BaseFormTest, Owner_MainWindowGivesTheCurrentConnectionAndAnotherWindowItsOwn) {
    Editor* viaMain = CreateForm<Editor>(&host->main);
    EXPECT_EQ(viaMain->OwnerForm(), cw.get());
    Editor* viaWindow = CreateForm<Editor>(viaMain);
    EXPECT_EQ(viaWindow->OwnerForm(), cw.get());
    // With no entry selected there is no current connection. The form is still created, with a
    // null owner, so code in a form has to allow for OwnerForm() being null.
    host->combo.setCurrentIndex(-1);
    Editor* none = CreateForm<Editor>(&host->main);
    EXPECT_EQ(none->OwnerForm(), nullptr);
}

// The exception has to reach the caller with its type intact, and the MDI area has to be empty
// again afterwards.
TEST_F(BaseFormTest, CreateForm_FailingStartUpLeavesNoWindowBehind) {
    EXPECT_THROW(CreateForm<Failing>(cw.get()), qzo::platform::Exception);
    EXPECT_TRUE(host->area.subWindowList().isEmpty());
}

TEST_F(BaseFormTest, WindowGoesWithItsConnectionWindow) {
    Editor* editor = CreateForm<Editor>(cw.get());
    QPointer<Editor> watch(editor);
    // No events are processed between this and the checks, so the editor and its tab have to go
    // during the connection window's destruction, not through a deferred delete.
    cw.reset();
    EXPECT_TRUE(watch.isNull());
    EXPECT_EQ(host->tabs.count(), 0);
}

// Sixteen characters stay whole. From seventeen on the caption keeps fourteen and adds an
// ellipsis, fifteen in all, so a cut caption is shorter than the longest uncut one.
TEST_F(BaseFormTest, TaskTabCaption_CutsAfterSixteen) {
    EXPECT_EQ(TaskTabCaption(QStringLiteral("0123456789ABCDEF")), QStringLiteral("0123456789ABCDEF"));
    EXPECT_EQ(TaskTabCaption(QStringLiteral("0123456789ABCDEFG")), QStringLiteral("0123456789ABCD…"));
    EXPECT_EQ(TaskTabCaption(QString()), QString());
}

TEST_F(BaseFormTest, CloseQuestion_CancelAndAFailedCompileKeepTheWindowOpenAndYesClosesIt) {
    Editor* editor = CreateForm<Editor>(cw.get());
    auto* child = qobject_cast<QMdiSubWindow*>(editor->parentWidget());
    ASSERT_TRUE(child);
    editor->SetModified(true);
    // The question is asked inside close(), so each answer has to be queued before the call that
    // needs it.
    qzo::test::ScriptedResponder responder;

    // Cancel: stays open, nothing compiled.
    responder.answer(IDCANCEL);
    EXPECT_FALSE(child->close());
    EXPECT_EQ(editor->compiles, 0);
    ASSERT_EQ(responder.messages().size(), 1);
    // The text says that the information has been changed and asks whether to compile it.
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("情報が変更されています。コンパイルしますか？"));
    EXPECT_EQ(responder.messages()[0].buttons(), YESNOCANCEL);
    EXPECT_EQ(responder.messages()[0].icon(), ICONQUESTION);

    // Yes with a failing compile: stays open.
    editor->compileSucceeds = false;
    responder.answer(IDYES);
    EXPECT_FALSE(child->close());
    EXPECT_EQ(editor->compiles, 1);

    // Yes with a good compile: closes, the layout is saved.
    editor->compileSucceeds = true;
    // Resizes the sub-window, not the editor inside it: the stored width and height are those of
    // the outer window, as LoadLayout applies them.
    child->resize(640, 480);
    responder.answer(IDYES);
    EXPECT_TRUE(child->close());
    // Two, because the failed attempt counted as well.
    EXPECT_EQ(editor->compiles, 2);
    EXPECT_EQ(host->tabs.count(), 0);
    TqzRegistry& reg = qzRegistry();
    ASSERT_TRUE(reg.OpenKey(kQzRegKey + "\\GUI\\INDEX", false));
    EXPECT_EQ(reg.ReadInteger("Width"), 640);
    EXPECT_EQ(reg.ReadInteger("Height"), 480);
    reg.CloseKey();
}

TEST_F(BaseFormTest, CloseQuestion_NoDiscardsAndUnmodifiedAsksNothing) {
    Editor* first = CreateForm<Editor>(cw.get());
    first->SetModified(true);
    qzo::test::ScriptedResponder responder;
    responder.answer(IDNO);
    // Calls the query directly, so the window stays open and the same editor can be asked again
    // once it is unmodified. The message count of 1 at the end shows that the second call put no
    // question.
    EXPECT_TRUE(first->CloseQuery());
    EXPECT_EQ(first->compiles, 0);
    first->SetModified(false);
    EXPECT_TRUE(first->CloseQuery());
    EXPECT_EQ(responder.messages().size(), 1);
}

TEST_F(BaseFormTest, LoadLayout_ReadsTheSizeOfItsKind) {
    // The size has to be stored before CreateForm, because the layout is applied while the form is
    // being created.
    TqzRegistry& reg = qzRegistry();
    ASSERT_TRUE(reg.OpenKey(kQzRegKey + "\\GUI\\INDEX", true));
    reg.WriteInteger("Width", 700);
    reg.WriteInteger("Height", 420);
    reg.CloseKey();
    Editor* editor = CreateForm<Editor>(cw.get());
    EXPECT_EQ(editor->parentWidget()->size(), QSize(700, 420));
}

TEST_F(BaseFormTest, LoadLayout_WithoutAStoredSizeOpensUsableAndWithinTheWorkspace) {
    Editor* editor = CreateForm<Editor>(cw.get());
    const QSize size = editor->parentWidget()->size();
    EXPECT_GE(size.width(), 640);
    EXPECT_GE(size.height(), 420);
    const QSize area = host->MdiArea()->viewport()->size();
    // In a workspace narrower than 640 the minimum width and the upper bound would contradict each
    // other, so the bound is checked only where both can hold.
    if (area.width() >= 640) {
        EXPECT_LE(size.width(), area.width());
        EXPECT_LE(size.height(), area.height());
    }
}

// A workspace of a 1366 x 768 screen, shown so that its viewport has its size.
class PlacementTest : public BaseFormTest {
protected:
    void SetUp() override {
        BaseFormTest::SetUp();
        host->area.setGeometry(0, 0, 1366, 640);
        host->area.show();
        // The viewport gets its real size only after the area is shown and its events have run;
        // reading the rectangle earlier would give the tests wrong limits.
        QCoreApplication::processEvents();
        space = host->area.viewport()->rect();
    }
    QRect space;
};

TEST_F(PlacementTest, AChildWindowOpensInsideTheWorkspaceWhereverItWouldHaveGone) {
    struct Case {
        const char* what;
        QRect stored;  // empty: no layout stored
    } cases[] = {
        {"no stored layout", {}},
        {"a stored size that fits", QRect(0, 0, 700, 420)},
        {"a size stored on a larger screen", QRect(0, 0, 1900, 1150)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TqzRegistry& reg = qzRegistry();
        // Removes what the previous case stored, so that the case without a layout really starts
        // without one.
        reg.DeleteKey(kQzRegKey + "\\GUI\\INDEX");
        if (!c.stored.isEmpty()) {
            ASSERT_TRUE(reg.OpenKey(kQzRegKey + "\\GUI\\INDEX", true));
            reg.WriteInteger("Width", c.stored.width());
            reg.WriteInteger("Height", c.stored.height());
            reg.CloseKey();
        }
        // Each new window is placed beside the ones before it, towards the right.
        QList<QMdiSubWindow*> children;
        // Several windows are needed because each is offset from the last: the first may fit while
        // a later one would run over the right or bottom edge.
        for (int i = 0; i < 4; ++i) {
            auto* child = qobject_cast<QMdiSubWindow*>(CreateForm<Editor>(cw.get())->parentWidget());
            ASSERT_TRUE(child);
            EXPECT_TRUE(space.contains(child->geometry())) << i << ": " << child->x() << "," << child->y()
                                                           << " " << child->width() << "x" << child->height();
            EXPECT_EQ(host->area.activeSubWindow(), child);
            children << child;
        }
        // The 700 x 420 size has to survive placement unchanged. The 1900 wide one exceeds the
        // workspace and has to shrink, so its stored size is not compared.
        if (!c.stored.isEmpty() && c.stored.width() <= space.width()) {
            EXPECT_EQ(children.first()->size(), c.stored.size());
        }
        // Deleting skips the close path and empties the area, so the next case starts its
        // placement afresh.
        qDeleteAll(children);
    }
}

TEST_F(PlacementTest, AWindowOpenedOverAMaximisedOneOpensMaximisedInFront) {
    auto* first = qobject_cast<QMdiSubWindow*>(CreateForm<Editor>(cw.get())->parentWidget());
    first->showMaximized();
    auto* second = qobject_cast<QMdiSubWindow*>(CreateForm<Editor>(cw.get())->parentWidget());
    EXPECT_EQ(host->area.activeSubWindow(), second);
    EXPECT_TRUE(second->isMaximized());
    // In stacking order the last entry is the topmost window.
    EXPECT_EQ(host->area.subWindowList(QMdiArea::StackingOrder).last(), second);
}

TEST_F(PlacementTest, AToolWindowOpensOverTheMainWindowAndOnTheScreen) {
    host->main.setGeometry(0, 0, 1366, 768);
    host->area.setParent(&host->main);
    host->area.setGeometry(0, 60, 1366, 640);
    host->main.show();
    QCoreApplication::processEvents();
    const QRect screen = host->main.screen()->availableGeometry();
    // Mapped to global coordinates, because the geometry of a top-level tool window is global too.
    const QRect workspace(host->area.mapToGlobal(QPoint(0, 0)), host->area.size());
    const QRect cases[] = {
        QRect(0, 0, 400, 300),        // never moved: over the menu
        QRect(1152, 577, 671, 477),   // at the mouse near the corner
        QRect(-500, -400, 300, 200),  // a layout of a screen that is gone
        QRect(100, 100, 3000, 2000),  // larger than the screen
    };
    for (const QRect& r : cases) {
        QWidget tool(nullptr, Qt::Window);
        tool.setGeometry(r);
        PlaceOverMainWindow(&tool);
        const QRect g = tool.geometry();
        SCOPED_TRACE(QStringLiteral("%1,%2 %3x%4 -> %5,%6 %7x%8")
                         .arg(r.x())
                         .arg(r.y())
                         .arg(r.width())
                         .arg(r.height())
                         .arg(g.x())
                         .arg(g.y())
                         .arg(g.width())
                         .arg(g.height())
                         .toStdString());
        // The geometry leaves out the frame, so an allowance is added: half of kDialogFrameWidth
        // left, right and below, and the rest of kDialogFrameHeight above for the title bar. If
        // the constants were 16 and 40, that would be 8 on three sides and 32 on top.
        EXPECT_TRUE(
            screen.contains(g.adjusted(-kDialogFrameWidth / 2, -(kDialogFrameHeight - kDialogFrameWidth / 2),
                                       kDialogFrameWidth / 2, kDialogFrameWidth / 2)));
        EXPECT_TRUE(g.intersects(workspace));
        // below the main window's menu wherever the window fits there
        if (r.height() + kDialogFrameHeight <= std::min(workspace.height(), screen.height())) {
            // Compares the top of the frame, not of the contents. The 2000 high window cannot fit
            // a workspace of 640 and is exempt.
            EXPECT_GE(g.top() - (kDialogFrameHeight - kDialogFrameWidth / 2), workspace.top());
        }
    }
    // Qt deletes the children a widget still has when it is destroyed. The stub holds the area
    // itself, so the main window must not be its parent at tear-down.
    host->area.setParent(nullptr);
}

TEST_F(BaseFormTest, LoadDialogBounds_BringsAPlaceStoredOnALargerScreenBackOntoThisOne) {
    const QString key = kQzRegKey + "\\GUI\\SOMEDIALOG";
    TqzRegistry& reg = qzRegistry();
    ASSERT_TRUE(reg.OpenKey(key, true));
    reg.WriteInteger("Left", 1700);
    reg.WriteInteger("Top", 1000);
    reg.WriteInteger("Width", 400);
    reg.WriteInteger("Height", 300);
    reg.CloseKey();
    QWidget dialog(nullptr, Qt::Dialog);
    LoadDialogBounds(&dialog, key);
    const QRect screen = dialog.screen()->availableGeometry();
    // The stored size fits, so only the position may change.
    EXPECT_EQ(dialog.size(), QSize(400, 300));
    // pos() is the corner of the frame, so the whole allowance goes to the right and bottom here.
    EXPECT_TRUE(
        screen.contains(QRect(dialog.pos(), dialog.size() + QSize(kDialogFrameWidth, kDialogFrameHeight))))
        << dialog.x() << "," << dialog.y();
}

TEST_F(BaseFormTest, WindowMessages_ReloadAndConnectionChange) {
    Editor* editor = CreateForm<Editor>(cw.get());
    qzo::platform::sendWindowMessage(editor, qzo::platform::WM_RELOAD);
    qzo::platform::sendWindowMessage(editor, qzo::platform::WM_DBCHANGE);
    EXPECT_EQ(editor->reloads, 1);
    EXPECT_EQ(editor->dbChanges, 1);
}

TEST_F(BaseFormTest, Activate_SelectsItsConnectionAndTab) {
    FakeDBForm other(FakeDBFormOptions().User("HR"));
    host->combo.addItem(other.ConnectionText(), ComboDBFormData(&other));
    Editor* a = CreateForm<Editor>(cw.get());
    Editor* b = CreateForm<Editor>(&other);
    EXPECT_EQ(host->tabs.currentIndex(), 1);
    // Moves the combo away by hand, so that a->Activate() has a selection to change back.
    host->combo.setCurrentIndex(1);
    a->Activate();
    EXPECT_EQ(host->combo.currentIndex(), 0);
    EXPECT_EQ(host->tabs.currentIndex(), 0);
    b->Activate();
    EXPECT_EQ(host->combo.currentIndex(), 1);
}

TEST_F(BaseFormTest, ChangeOwnerSession_MovesTheWindowToItsNewConnection) {
    FakeDBForm other(FakeDBFormOptions().User("HR"));
    other.MYSID = 33;
    host->combo.addItem(other.ConnectionText(), ComboDBFormData(&other));
    Editor* editor = CreateForm<Editor>(cw.get());
    // The owner has to be changed first: ChangeOwnerSession takes the session from the new owner,
    // 33 in place of 21, and also selects its connection in the combo.
    editor->SetOwnerForm(&other);
    editor->ChangeOwnerSession();
    EXPECT_EQ(qzConectionMgr->L_fncGetSessionID(editor->FormID()), 33);
    EXPECT_EQ(host->combo.currentIndex(), 1);
}

TEST_F(BaseFormTest, GetSchemaPrefixEx_QualifiesAsTheScriptOwnerOptionSays) {
    Editor* editor = CreateForm<Editor>(cw.get());
    // Shown source always carries the owner; blank owners never.
    EXPECT_EQ(editor->GetSchemaPrefix("SCOTT"), "SCOTT.");
    // Oracle folds unquoted names to upper case, so a lower-case owner has to be quoted to keep
    // its meaning.
    EXPECT_EQ(editor->GetSchemaPrefix("scott"), "\"scott\".");
    EXPECT_EQ(editor->GetSchemaPrefix("  "), "");

    editor->SourceMode = TSourceMode::smText;
    // Option 0 always qualifies, 1 only when the owner is not the connected user SCOTT, 2 only
    // when it differs from the trimmed reference owner, and 3 never. The comparison heeds case:
    // under option 1 "scott" is not SCOTT and gets its quoted prefix. An empty owner gives no
    // prefix even under option 0.
    struct Case {
        int option;
        const char* owner;
        const char* ref;
        const char* expected;
    } cases[] = {
        {0, "SCOTT", "SCOTT", "SCOTT."},  {1, "SCOTT", "HR", ""}, {1, "HR", "HR", "HR."},
        {1, "scott", "HR", "\"scott\"."}, {2, "HR", " HR ", ""},  {2, "HR", "SCOTT", "HR."},
        {3, "HR", "SCOTT", ""},           {0, "", "SCOTT", ""},
    };
    for (const Case& c : cases) {
        G_ScriptOption.Owner = c.option;
        EXPECT_EQ(editor->GetSchemaPrefixEx(c.owner, c.ref), QString::fromLatin1(c.expected))
            << c.option << " " << c.owner << " " << c.ref;
    }
}

// The connection combo makes its list when it first drops down, and the list it
// drops draws its entries in their connection's colours and in the box's font
// from the first time.
TEST_F(BaseFormTest, ConnectionCombo_MakesItsListWhenItFirstDropsDown) {
    QWidget window;
    QFont font = window.font();
    font.setPixelSize(23);
    window.setFont(font);
    auto* combo = new TqzDBComboBox(&window);
    combo->addItem(cw->ConnectionText(), ComboDBFormData(cw.get()));
    window.show();
    // Looks for the list with findChild because calling view() would create it.
    EXPECT_EQ(combo->findChild<QAbstractItemView*>(), nullptr);
    combo->showPopup();
    ASSERT_NE(combo->findChild<QAbstractItemView*>(), nullptr);
    QAbstractItemDelegate* first = combo->view()->itemDelegate();
    EXPECT_NE(qobject_cast<TqzDBComboDelegate*>(first), nullptr);
    EXPECT_EQ(combo->view()->font().pixelSize(), 23);
    combo->hidePopup();
    combo->showPopup();
    // The same delegate on the second drop shows that the set-up is not repeated each time.
    EXPECT_EQ(combo->view()->itemDelegate(), first);
    combo->hidePopup();
}

}  // namespace

#include "base_form_test.moc"

// Two connection windows on one database give their windows one caption: each
// opens its own, and a compile runs on the session of the window that asked.
TEST_F(BaseFormTest, OpenForm_BringsUpOnlyAWindowOfTheSameConnectionWindow) {
    FakeDBForm other(FakeDBFormOptions().User("HR"));
    other.MYSID = 22;
    const QString caption = QStringLiteral("INDEX - SCOTT.IX1 @ ORCL");
    Editor* mine = OpenForm<Editor>(cw.get(), caption);
    Editor* theirs = OpenForm<Editor>(&other, caption);
    ASSERT_NE(mine, theirs);
    EXPECT_EQ(theirs->OwnerForm(), &other);
    EXPECT_EQ(host->area.subWindowList().size(), 2);
    struct Case {
        const char* what;
        QObject* owner;
        Editor* expected;
    };
    // Only cw is in the combo, so the main window stands for cw and leads to mine. The order makes
    // every call but the third switch the active window, so bringing to the front is tested as
    // well as finding.
    const std::vector<Case> cases = {{"the connection window", cw.get(), mine},
                                     {"the other connection window", &other, theirs},
                                     {"a window of the connection", theirs, theirs},
                                     {"the main window: the current connection", &host->main, mine}};
    for (const Case& c : cases) {
        EXPECT_EQ(OpenForm<Editor>(c.owner, caption), c.expected) << c.what;
        EXPECT_EQ(host->area.activeSubWindow()->widget(), c.expected) << c.what;
    }
    // Still two: each call in the loop found an open window and created none.
    EXPECT_EQ(host->area.subWindowList().size(), 2);
}
