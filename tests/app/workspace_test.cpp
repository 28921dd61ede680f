// The workspace list in the settings: saved as a whole, read back in order.

#include "app/workspace.h"
#include "support/settings_sandbox.h"

#include <QFile>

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

// Two running instances share the list: what this one removes or renames is
// applied to the list as the other one left it, so the other's own additions,
// removals and renames stay.
TEST_F(WorkSpaceStoreTest, ASaveKeepsWhatAnotherInstanceChangedMeanwhile) {
    G_WorkSpace = entries(4, QStringLiteral("a"));  // T0 .. T3
    SaveWorkSpace();
    restart();
    LoadWorkSpace();  // this instance starts with them

    {
        // The other instance renames T3, drops T2 and adds T9, as its save writes them.
        RegistryStore second(m_dir.path());
        const QString key = kWorkSpaceKey.mid(1) + QLatin1Char('\\');
        const auto text = [](const QString& s) {
            qzo::platform::RegValue v;
            v.type = qzo::platform::RegDataType::String;
            v.text = s;
            return v;
        };
        ASSERT_TRUE(second.deleteKey(qzo::platform::RegRoot::CurrentUser, kWorkSpaceKey.mid(1)));
        const QList<TqzWorkSpace> theirs = {G_WorkSpace[0],
                                            G_WorkSpace[1],
                                            {13, QStringLiteral("theirs"), QStringLiteral("SCOTT"),
                                             QStringLiteral("T3"), QStringLiteral("scott @ orcl")},
                                            {19, QStringLiteral("new"), QStringLiteral("SCOTT"),
                                             QStringLiteral("T9"), QStringLiteral("scott @ orcl")}};
        for (int i = 0; i < theirs.size(); ++i) {
            const QString sub = key + QString::number(i);
            qzo::platform::RegValue type;
            type.type = qzo::platform::RegDataType::Integer;
            type.dword = quint32(theirs[i].ObjectType);
            ASSERT_TRUE(second.setValue(qzo::platform::RegRoot::CurrentUser, sub,
                                        QStringLiteral("ObjectType"), type));
            for (const auto& [name, value] :
                 {std::pair{"Title", theirs[i].Title}, std::pair{"Schema", theirs[i].Schema},
                  std::pair{"ObjectName", theirs[i].ObjectName}, std::pair{"Connect", theirs[i].Connect}})
                ASSERT_TRUE(second.setValue(qzo::platform::RegRoot::CurrentUser, sub,
                                            QString::fromLatin1(name), text(value)));
        }
        ASSERT_TRUE(second.flush());
    }

    // This one, with its list of the start, removes T0 and renames T1.
    G_WorkSpace.removeAt(0);
    G_WorkSpace[0].Title = QStringLiteral("ours");
    SaveWorkSpace();

    restart();
    G_WorkSpace.clear();
    LoadWorkSpace();
    EXPECT_EQ(titles(),
              (QStringList{QStringLiteral("ours"), QStringLiteral("theirs"), QStringLiteral("new")}));
    ASSERT_EQ(G_WorkSpace.size(), 3);
    EXPECT_EQ(G_WorkSpace[2].ObjectName, QStringLiteral("T9"));
    EXPECT_EQ(G_WorkSpace[2].ObjectType, 19);
}

// A list that cannot reach the settings is reported, not taken for saved.
TEST_F(WorkSpaceStoreTest, AFailedSaveIsReported) {
    QFile blocker(m_dir.filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    RegistryStore::instance().setLocation(blocker.fileName() + QStringLiteral("/settings"));
    G_WorkSpace = entries(2, QStringLiteral("a"));
    EXPECT_THROW(SaveWorkSpace(), qzo::platform::ERegistryException);
    RegistryStore::instance().setLocation(m_dir.path());
}

}  // namespace
