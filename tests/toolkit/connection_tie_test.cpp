// The connection combo of a window that works for a connection window: which
// entry is the owner's, and the tie that keeps the window on its connection
// window, closes it when that one left the list and takes it down with it.

#include "toolkit/connection_tie.h"

#include "support/stand_ins.h"

#include <QComboBox>
#include <QMdiArea>
#include <QPointer>
#include <QTabBar>
#include <gtest/gtest.h>

#include <memory>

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

}  // namespace
}  // namespace qzo::toolkit

#include "connection_tie_test.moc"
