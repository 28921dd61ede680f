// The connection combo of a window that works for a connection window: which
// entry is the owner's, and the tie that keeps the window on its connection
// window, closes it when that one left the list and takes it down with it.

#include "toolkit/connection_tie.h"

#include "support/stand_ins.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTabBar>
#include <gtest/gtest.h>

#include <memory>
#include <utility>

using namespace qzo::app;

namespace qzo::toolkit {
namespace {

class Tool : public TqzForm {
    Q_OBJECT
public:
    int closed = 0;

protected:
    void closeEvent(QCloseEvent* e) override {
        ++closed;
        TqzForm::closeEvent(e);
    }
};

class ConnectionTieTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (FakeDBForm* c : {&scott, &hr, &hr2})
            host.combo.addItem(c->ConnectionText(), ComboDBFormData(c));
    }
    void list(std::initializer_list<FakeDBForm*> forms) {
        host.combo.clear();
        for (FakeDBForm* c : forms)
            host.combo.addItem(c->ConnectionText(), ComboDBFormData(c));
    }

    MainStub host{MainStubOptions().MainSize({})};
    // hr and hr2 are two connection windows of one session.
    FakeDBForm scott{FakeDBFormOptions().User(QStringLiteral("SCOTT")).Sid(11)},
        hr{FakeDBFormOptions().User(QStringLiteral("HR")).Sid(12)},
        hr2{FakeDBFormOptions().User(QStringLiteral("HR2")).Sid(12)};
    FakeDBForm other{FakeDBFormOptions().User(QStringLiteral("OTHER")).Sid(13)};
};

TEST_F(ConnectionTieTest, FillFindsTheOwnersEntryBySessionAmongTheEntriesOffered) {
    const TOffers notScott = [this](const TqzDBForm* f) { return f != &scott; };
    struct Case {
        const char* what;
        const TqzDBForm* owner;
        TOffers offers;
        int expected;
        int count;
    } cases[] = {
        {"the owner's own entry", &scott, {}, 0, 3},
        {"the first entry of the owner's session", &hr2, {}, 1, 3},
        {"an owner the list does not hold", &other, {}, -1, 3},
        {"no owner", nullptr, {}, -1, 3},
        {"the index counts only the entries offered", &hr, notScott, 0, 2},
        {"an owner not offered", &scott, notScott, -1, 2},
    };
    QComboBox combo;
    combo.addItem(QStringLiteral("left over"));
    for (const Case& c : cases) {
        EXPECT_EQ(FillConnectionCombo(&combo, c.owner, c.offers), c.expected) << c.what;
        EXPECT_EQ(combo.count(), c.count) << c.what;
    }
    EXPECT_EQ(combo.itemText(0), hr.ConnectionText());

    host.combo.addItem(QStringLiteral("not a connection window"));
    EXPECT_EQ(ConnectionWindows(), (QList<TqzDBForm*>{&scott, &hr, &hr2}));
}

TEST_F(ConnectionTieTest, RefillKeepsTheWindowOnItsConnectionAndClosesItOnlyWhenAskedOnceItIsGone) {
    Tool window;
    window.SetOwnerForm(&hr2);
    TConnectionTie tie(&window, QStringLiteral("SQL 実行"), [&window] { return &window; });
    QComboBox combo;
    QList<int> changes;
    const auto change = [&changes](int index) { changes << index; };

    tie.Refill(&combo, false, change);
    EXPECT_EQ(combo.currentIndex(), 1);
    EXPECT_EQ(changes, QList<int>{1});

    // The owner's session left the list: the window keeps working for its
    // owner, or closes when the refill comes from a change of the list.
    list({&scott});
    tie.Refill(&combo, false, change);
    EXPECT_EQ(window.OwnerForm(), &hr2);
    EXPECT_EQ(combo.currentIndex(), -1) << "the combo names no connection the window does not work for";
    EXPECT_EQ(window.windowTitle(), QStringLiteral("SQL 実行 - ") + hr2.ConnectionText());
    EXPECT_EQ(changes, QList<int>{1});
    EXPECT_EQ(window.closed, 0);
    tie.Refill(&combo, true, change);
    EXPECT_EQ(window.closed, 1);
    EXPECT_EQ(changes, QList<int>{1});
}

TEST_F(ConnectionTieTest, TheWindowGoesWithTheConnectionWindowItFollowsLast) {
    auto first = std::make_unique<FakeDBForm>(FakeDBFormOptions().User(QStringLiteral("A")).Sid(21));
    auto second = std::make_unique<FakeDBForm>(FakeDBFormOptions().User(QStringLiteral("B")).Sid(22));
    QPointer<Tool> window = new Tool;
    auto tie = std::make_unique<TConnectionTie>(window.data(), QStringLiteral("T"),
                                                [w = window.data()] { return w; });
    tie->Follow(first.get());
    tie->Follow(second.get());
    first.reset();
    ASSERT_FALSE(window.isNull());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("T - ") + second->ConnectionText());
    second.reset();
    EXPECT_TRUE(window.isNull());
}

// A window of the workspace tied as a tool window ties itself, which says in
// events what happens to it.
class TiedTool : public TqzForm {
    Q_OBJECT
public:
    TiedTool(QStringList* events, TTieOptions options)
        : tie(
              this, QStringLiteral("T"), [this] { return Frame(); }, std::move(options)),
          m_events(events) {}
    ~TiedTool() override { *m_events << QStringLiteral("gone"); }
    QWidget* FrameWidget() const { return Frame(); }

    TConnectionTie tie;
    QComboBox combo;

protected:
    void AfterCreate() override { CreateTaskButton(); }
    void closeEvent(QCloseEvent* e) override {
        *m_events << QStringLiteral("close");
        TqzForm::closeEvent(e);
    }

private:
    QStringList* m_events;
};

class ConnectionTieWindowTest : public ConnectionTieTest {
protected:
    // The windows left go before the events they write into.
    void TearDown() override {
        qDeleteAll(host.area.subWindowList());
        settle();
    }
    // A tool window in the workspace, working for owner through its combo.
    TiedTool* open(TqzDBForm* owner, TTieOptions options = {}) {
        auto* window = CreateForm<TiedTool>(&host.main, &events, std::move(options));
        EXPECT_NE(window->FrameWidget(), window) << "the window has a frame of its own";
        frame = window->FrameWidget();
        FillConnectionCombo(&window->combo, nullptr);
        EXPECT_EQ(window->tie.SwitchTo(&window->combo, window->combo.findData(ComboDBFormData(owner))),
                  owner);
        return window;
    }
    // Runs the deletes that closing a window leaves for the event loop.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QStringList events;
    QPointer<QWidget> frame;
};

TEST_F(ConnectionTieWindowTest, TheCaptionNamesTheConnectionOnTheWindowItsFrameAndItsTaskTab) {
    TiedTool* window = open(&hr);
    const QString caption = QStringLiteral("T - ") + hr.ConnectionText();
    EXPECT_EQ(window->windowTitle(), caption);
    EXPECT_EQ(frame->windowTitle(), caption);
    EXPECT_EQ(window->TaskCaption(), TaskTabCaption(hr.ConnectionText()));

    // A switch names the new connection; a caption of the window's own is used
    // wherever the tie shows one.
    window->tie.SwitchTo(&window->combo, 0);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("T - ") + scott.ConnectionText());
    EXPECT_EQ(window->TaskCaption(), TaskTabCaption(scott.ConnectionText()));
    TiedTool* own =
        open(&hr, {.caption = [](const TqzDBForm* f) { return QStringLiteral("一覧 - ") + f->UserName(); }});
    EXPECT_EQ(own->windowTitle(), QStringLiteral("一覧 - HR"));
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("一覧 - HR"));
    EXPECT_EQ(own->tie.Caption(&scott), QStringLiteral("一覧 - SCOTT"));
}

TEST_F(ConnectionTieWindowTest, TheWindowGoesWithItsConnectionWindowAsItsOptionsSay) {
    struct Case {
        const char* what;
        bool closeWithOwner;
        bool withGoing;
        QStringList expected;
    } cases[] = {
        {"deleted, its close steps not run", false, false, {QStringLiteral("gone")}},
        {"deleted after what points at the connection let go",
         false,
         true,
         {QStringLiteral("going"), QStringLiteral("gone")}},
        {"closed, so its close steps run",
         true,
         true,
         {QStringLiteral("going"), QStringLiteral("close"), QStringLiteral("gone")}},
    };
    for (const Case& c : cases) {
        events.clear();
        auto owner = std::make_unique<FakeDBForm>(FakeDBFormOptions().User(QStringLiteral("A")).Sid(31));
        host.combo.addItem(owner->ConnectionText(), ComboDBFormData(owner.get()));
        TTieOptions options{.closeWithOwner = c.closeWithOwner};
        QPointer<TiedTool> window;
        if (c.withGoing)
            options.ownerGoing = [this, &window] {
                events << QString::fromLatin1(window ? "going" : "going after the window");
            };
        window = open(owner.get(), std::move(options));
        EXPECT_FALSE(window->tie.OwnerLeft()) << c.what;
        host.combo.removeItem(host.combo.count() - 1);
        owner.reset();
        settle();
        EXPECT_TRUE(window.isNull()) << c.what;
        EXPECT_TRUE(frame.isNull()) << c.what;
        EXPECT_EQ(events, c.expected) << c.what;
    }
}

TEST_F(ConnectionTieWindowTest, ASwitchedWindowStaysWhenTheConnectionItLeftGoes) {
    auto first = std::make_unique<FakeDBForm>(FakeDBFormOptions().User(QStringLiteral("A")).Sid(41));
    auto second = std::make_unique<FakeDBForm>(FakeDBFormOptions().User(QStringLiteral("B")).Sid(42));
    list({first.get(), second.get()});
    TiedTool* opened = open(first.get());
    QPointer<TiedTool> window = opened;
    QList<TqzDBForm*> prepared;
    EXPECT_EQ(window->tie.SwitchTo(&window->combo, 1, [&] { prepared << window->OwnerForm(); }),
              second.get());
    EXPECT_EQ(prepared, QList<TqzDBForm*>{second.get()});
    EXPECT_EQ(window->tie.SwitchTo(&window->combo, -1), nullptr);
    EXPECT_EQ(window->OwnerForm(), second.get());

    list({second.get()});
    first.reset();
    settle();
    ASSERT_FALSE(window.isNull());
    window->tie.Refill(&window->combo, true, {});
    EXPECT_EQ(window->combo.currentIndex(), 0);
    EXPECT_TRUE(events.isEmpty()) << events.join(u',').toStdString();

    list({});
    second.reset();
    settle();
    EXPECT_TRUE(window.isNull());
}

TEST_F(ConnectionTieWindowTest, AWindowThatOutlivesItsConnectionWindowClosesOnTheNextRefill) {
    auto owner = std::make_unique<FakeDBForm>(FakeDBFormOptions().User(QStringLiteral("A")).Sid(51));
    list({owner.get(), &scott});
    QPointer<TiedTool> window = open(owner.get(), {.goesWithOwner = false});
    // Still in the list, the owner keeps the window on a refill.
    window->tie.Refill(&window->combo, true, {});
    ASSERT_FALSE(window.isNull());
    EXPECT_EQ(window->combo.currentIndex(), 0);

    // Another connection window of the owner's session stays in the list.
    FakeDBForm sibling{FakeDBFormOptions().User(QStringLiteral("A2")).Sid(51)};
    list({&scott, &sibling});
    owner.reset();
    settle();
    ASSERT_FALSE(window.isNull()) << "the window outlives its connection window";
    // The next change of the list closes it without asking the owner that went
    // for its session, which the sibling's entry would answer.
    window->tie.Refill(&window->combo, true,
                       [](int) { ADD_FAILURE() << "no switch for a window that goes"; });
    settle();
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(events, (QStringList{QStringLiteral("close"), QStringLiteral("gone")}));
}

TEST_F(ConnectionTieWindowTest, ARunKeepsTheWindowUntilItEndsWhenItsConnectionWindowLeaves) {
    for (const bool viaRefill : {false, true}) {
        events.clear();
        auto owner = std::make_unique<FakeDBForm>(FakeDBFormOptions().User(QStringLiteral("A")).Sid(61));
        list({owner.get()});
        bool running = true;
        QPointer<TiedTool> window =
            open(owner.get(), {.closeWithOwner = true, .busy = [&running] { return running; }});
        list({&scott});
        if (viaRefill)
            window->tie.Refill(&window->combo, true, {});
        else
            owner.reset();
        settle();
        ASSERT_FALSE(window.isNull()) << viaRefill;
        EXPECT_TRUE(window->tie.OwnerLeft()) << viaRefill;
        if (viaRefill) {
            EXPECT_EQ(window->combo.currentIndex(), -1) << "it names no other connection while it waits";
        }
        EXPECT_TRUE(events.isEmpty()) << viaRefill;

        running = false;
        window->tie.RunEnded();
        settle();
        EXPECT_TRUE(window.isNull()) << viaRefill;
        EXPECT_EQ(events, (QStringList{QStringLiteral("close"), QStringLiteral("gone")})) << viaRefill;
    }

    // While its run goes on after its connection window went, a change of the
    // list neither asks that one for its session (a window of the same session
    // is listed) nor moves the window to another connection; the gone entry
    // leaves its combo.
    {
        events.clear();
        auto owner = std::make_unique<FakeDBForm>(FakeDBFormOptions().User(QStringLiteral("A")).Sid(62));
        FakeDBForm sibling{FakeDBFormOptions().User(QStringLiteral("A2")).Sid(62)};
        list({owner.get()});
        QPointer<TiedTool> window = open(owner.get(), {.closeWithOwner = true, .busy = [] { return true; }});
        list({});
        owner.reset();
        settle();
        ASSERT_FALSE(window.isNull());
        list({&scott, &sibling});
        for (const bool closeWhenGone : {false, true}) {
            window->tie.Refill(&window->combo, closeWhenGone,
                               [](int) { ADD_FAILURE() << "no switch for a window that waits to go"; });
            settle();
            ASSERT_FALSE(window.isNull()) << closeWhenGone;
            EXPECT_EQ(window->combo.currentIndex(), -1) << closeWhenGone;
            EXPECT_EQ(window->combo.count(), 2) << closeWhenGone;
        }
        window->tie.RunEnded();
        settle();
        EXPECT_TRUE(window.isNull());
    }

    // A run that ends without a lost connection window leaves the window be.
    events.clear();
    list({&hr});
    QPointer<TiedTool> window = open(&hr, {.busy = [] { return false; }});
    window->tie.RunEnded();
    settle();
    EXPECT_FALSE(window.isNull());
    EXPECT_FALSE(window->tie.OwnerLeft());
}

// A window opened without a connection window (the SQL window of a file from
// the command line, or of a recovered text) has lost nothing when the list
// changes, as at the first logon: it stays with what the user typed, and its
// combo offers the connections there are. Once it works for one, it goes with
// it as every other window does.
TEST_F(ConnectionTieWindowTest, AWindowThatNeverHadAConnectionWindowStaysWhenTheListChanges) {
    auto logon = std::make_unique<FakeDBForm>(FakeDBFormOptions().User(QStringLiteral("A")).Sid(71));
    for (const bool goesWithOwner : {true, false}) {
        events.clear();
        list({});
        QPointer<TiedTool> window =
            CreateForm<TiedTool>(&host.main, &events, TTieOptions{.goesWithOwner = goesWithOwner});
        window->tie.Refill(&window->combo, true, [](int) { ADD_FAILURE() << "switched to no connection"; });
        list({logon.get(), &scott});
        window->tie.Refill(&window->combo, true, [](int) { ADD_FAILURE() << "switched unasked"; });
        settle();
        ASSERT_FALSE(window.isNull())
            << "closed at the logon, and its text with it; goesWithOwner " << goesWithOwner;
        EXPECT_TRUE(events.isEmpty()) << events.join(u',').toStdString();
        EXPECT_FALSE(window->tie.OwnerLeft());
        EXPECT_EQ(window->combo.count(), 2);
        EXPECT_EQ(window->combo.currentIndex(), -1);
        EXPECT_EQ(window->OwnerForm(), nullptr);

        // Chosen, the connection window is its owner, whose leaving closes it.
        EXPECT_EQ(window->tie.SwitchTo(&window->combo, 1), &scott);
        list({logon.get()});
        window->tie.Refill(&window->combo, true, {});
        settle();
        EXPECT_TRUE(window.isNull()) << goesWithOwner;
    }
}
}  // namespace
}  // namespace qzo::toolkit

#include "connection_tie_test.moc"
