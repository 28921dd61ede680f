// The workspace list in the settings: saved as a whole, read back in order.

#include "app/workspace.h"
#include "support/settings_sandbox.h"

using namespace qzo::app;
using qzo::platform::RegistryStore;

namespace {

class WorkSpaceStoreTest : public SettingsTest {
protected:
    void TearDown() override {
        RegistryStore::instance().setBeforeCommitHookForTest({});
        G_WorkSpace.clear();
        SettingsTest::TearDown();
    }
    static QList<TqzWorkSpace> entries(int count, const QString& tag) {
        QList<TqzWorkSpace> list;
        for (int i = 0; i < count; ++i)
            list.append({10 + i, QStringLiteral("表%1 %2").arg(i).arg(tag), QStringLiteral("SCOTT"),
                         QStringLiteral("T%1").arg(i), QStringLiteral("scott @ orcl")});
        return list;
    }
    static QStringList titles() {
        QStringList out;
        for (const TqzWorkSpace& e : G_WorkSpace)
            out << e.Title;
        return out;
    }
};

// The old list is replaced in one write of the settings file: a kill while the
// list is saved leaves the old entries or the new ones, never some of them.
TEST_F(WorkSpaceStoreTest, ASaveReplacesTheListInOneWrite) {
    G_WorkSpace = entries(12, QStringLiteral("old"));
    SaveWorkSpace();
    G_WorkSpace = entries(11, QStringLiteral("new"));
    const QStringList saved = titles();
    int writes = 0;
    RegistryStore::instance().setBeforeCommitHookForTest([&] { ++writes; });
    SaveWorkSpace();
    RegistryStore::instance().setBeforeCommitHookForTest({});
    EXPECT_EQ(writes, 1);

    restart();
    G_WorkSpace.clear();
    LoadWorkSpace();
    EXPECT_EQ(titles(), saved);
    ASSERT_EQ(G_WorkSpace.size(), 11);
    EXPECT_EQ(G_WorkSpace[10].ObjectType, 20);
    EXPECT_EQ(G_WorkSpace[10].ObjectName, QStringLiteral("T10"));
}

}  // namespace
