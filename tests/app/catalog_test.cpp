#include "app/catalog.h"
#include "app/server_release.h"

#include <gtest/gtest.h>

#include <functional>

using namespace qzo::app;

using qzo::app::Catalog;
using qzo::app::CatalogSnapshot;
using qzo::app::ENotBuilt;
using qzo::app::ENotRegistered;
using qzo::app::TCommand;
using qzo::app::TOpenRequest;
using qzo::app::TWindowKind;

namespace {
struct SvcGreeting {
    static constexpr const char* name = "Greeting";
    using Fn = std::function<QString(const QString&)>;
};

QString messageOf(const std::exception& e) {
    return QString::fromStdString(e.what());
}

TOpenRequest requestFor(int objectType, const QString& name = {}) {
    TOpenRequest r;
    r.objectType = objectType;
    r.objectName = name;
    return r;
}
}  // namespace

TEST(Catalog, MissingEntriesFailLoudlyWithTheirName) {
    CatalogSnapshot keep;
    Catalog& c = Catalog::instance();
    c.Clear();
    try {
        c.WindowKind(QStringLiteral("TfrmNowhere"));
        FAIL() << "no exception";
    } catch (const ENotRegistered& e) {
        EXPECT_TRUE(messageOf(e).contains(QStringLiteral("TfrmNowhere")));
    }
    try {
        c.OpenObject(nullptr, requestFor(4242));
        FAIL() << "no exception";
    } catch (const ENotRegistered& e) {
        EXPECT_EQ(e.Name(), QStringLiteral("4242"));
    }
    try {
        c.RunCommand(QStringLiteral("actNothing"), nullptr);
        FAIL() << "no exception";
    } catch (const ENotRegistered& e) {
        EXPECT_EQ(e.Name(), QStringLiteral("actNothing"));
    }
    try {
        c.Get<SvcGreeting>();
        FAIL() << "no exception";
    } catch (const ENotRegistered& e) {
        EXPECT_EQ(e.Name(), QStringLiteral("Greeting"));
    }
    EXPECT_FALSE(c.Has<SvcGreeting>());
}

TEST(Catalog, PlannedEntriesAreListedButRefuseToRun) {
    CatalogSnapshot keep;
    Catalog& c = Catalog::instance();
    c.Clear();
    c.AddPlannedWindowKind(QStringLiteral("TfrmTable"), {2}, QStringLiteral("テーブル"));
    c.AddPlannedCommand(QStringLiteral("actViewSQL"), QStringLiteral("SQL"));
    EXPECT_EQ(c.WindowKindFor(2).name, QStringLiteral("TfrmTable"));
    EXPECT_FALSE(c.Command(QStringLiteral("actViewSQL")).EnabledFor(nullptr));
    EXPECT_THROW(c.OpenObject(nullptr, requestFor(2)), ENotBuilt);
    EXPECT_THROW(c.RunCommand(QStringLiteral("ACTVIEWSQL"), nullptr), ENotBuilt);
    // the user reads what the entry is called, in Japanese
    c.AddPlannedCommand(QStringLiteral("actAdminExport"), QStringLiteral("エクスポート(&E)..."));
    EXPECT_EQ(messageOf(ENotBuilt(QStringLiteral("TfrmTable"))),
              QStringLiteral("「テーブル」は、まだ作成されていません。(TfrmTable)"));
    EXPECT_EQ(messageOf(ENotBuilt(QStringLiteral("actAdminExport"))),
              QStringLiteral("「エクスポート」は、まだ作成されていません。(actAdminExport)"));
    EXPECT_EQ(messageOf(ENotBuilt(QStringLiteral("TfrmGrep"))),
              QStringLiteral("「TfrmGrep」は、まだ作成されていません。"));
    EXPECT_EQ(messageOf(ENotRegistered(QStringLiteral("command"), QStringLiteral("actNothing"))),
              QStringLiteral("コマンド「actNothing」は登録されていません。"));
}

TEST(Catalog, BuiltEntriesReplacePlansAndRunWithTheirArguments) {
    CatalogSnapshot keep;
    Catalog& c = Catalog::instance();
    c.Clear();
    c.AddPlannedWindowKind(QStringLiteral("TfrmTable"), {2}, QStringLiteral("テーブル"));
    TOpenRequest seen;
    TWindowKind table;
    table.name = QStringLiteral("TfrmTable");
    table.objectTypes = {2, 102};
    table.available = [](int dbVer, bool) { return dbVer >= qzo::app::release::kOracle12; };
    table.open = [&seen](TqzDBForm*, const TOpenRequest& r) -> QWidget* {
        seen = r;
        return nullptr;
    };
    c.AddWindowKind(table);
    c.AddPlannedWindowKind(QStringLiteral("TfrmTable"), {2}, QStringLiteral("plan again"));  // ignored
    ASSERT_EQ(c.WindowKinds().size(), 1);
    EXPECT_TRUE(c.WindowKindFor(102).Built());
    EXPECT_FALSE(c.WindowKindFor(2).AvailableFor(110200, true));
    c.OpenObject(nullptr, requestFor(102, QStringLiteral("EMP")));
    EXPECT_EQ(seen.objectName, QStringLiteral("EMP"));

    // A later kind that takes over a code owns it alone.
    TWindowKind other;
    other.name = QStringLiteral("TfrmOther");
    other.objectTypes = {102};
    c.AddWindowKind(other);
    EXPECT_EQ(c.WindowKindFor(102).name, QStringLiteral("TfrmOther"));
    EXPECT_EQ(c.WindowKindFor(2).name, QStringLiteral("TfrmTable"));

    int runs = 0;
    TCommand cmd;
    cmd.name = QStringLiteral("actCommit");
    cmd.run = [&runs](TqzDBForm*) { ++runs; };
    cmd.enabled = [](TqzDBForm* cw) { return cw != nullptr; };
    c.AddCommand(cmd);
    EXPECT_FALSE(c.Command(QStringLiteral("actCommit")).EnabledFor(nullptr));
    c.RunCommand(QStringLiteral("actCommit"), nullptr);
    EXPECT_EQ(runs, 1);
}

// A name finds its entry whatever its case, and only the whole name does: an
// entry registered again under another case replaces the first, any other name
// is an entry of its own (a kind of its own taking over the codes it names).
TEST(Catalog, NamesMatchInAnyCaseAndOnlyWhole) {
    struct Case {
        const char* registered;
        const char* asked;
        bool same;
    };
    const Case cases[] = {
        {"actViewSQL", "actViewSQL", true},      {"actViewSQL", "ACTVIEWSQL", true},
        {"actViewSQL", "actviewsql", true},      {"TfrmÄnderung", "TFRMäNDERUNG", true},
        {"actViewSQL", "actViewSQ", false},      {"actViewSQL", "actViewSQLX", false},
        {"actViewSQL", "actViewSQM", false},     {"actViewSQL", "", false},
        {"TfrmÄnderung", "TfrmAnderung", false}, {"TfrmÄnderung", "TfrmÄnderungen", false},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(QStringLiteral("%1 / %2")
                         .arg(QString::fromUtf8(t.registered), QString::fromUtf8(t.asked))
                         .toStdString());
        CatalogSnapshot keep;
        Catalog& c = Catalog::instance();
        c.Clear();
        const QString registered = QString::fromUtf8(t.registered);
        const QString asked = QString::fromUtf8(t.asked);
        c.AddPlannedCommand(registered, QStringLiteral("first"));
        c.AddPlannedWindowKind(registered, {7, 8}, QStringLiteral("first"));
        const TCommand* command = c.FindCommand(asked);
        EXPECT_EQ(command != nullptr, t.same);
        if (command) {
            EXPECT_EQ(command->name, registered);
        }
        const TWindowKind* kind = c.FindWindowKind(asked);
        EXPECT_EQ(kind != nullptr, t.same);
        if (kind) {
            EXPECT_EQ(kind->name, registered);
        }

        c.AddPlannedCommand(asked, QStringLiteral("second"));
        EXPECT_EQ(c.Commands().size(), t.same ? 1 : 2);
        EXPECT_EQ(c.Command(registered).caption, t.same ? QStringLiteral("second") : QStringLiteral("first"));
        TWindowKind second;
        second.name = asked;
        second.objectTypes = {8};
        c.AddWindowKind(second);
        ASSERT_EQ(c.WindowKinds().size(), t.same ? 1 : 2);
        EXPECT_EQ(c.WindowKindFor(8).name, asked);
        // A kind replaced by its own name loses the codes the new one does not
        // name; another kind keeps those the new one does not take.
        if (t.same)
            EXPECT_EQ(c.FindWindowKindFor(7), nullptr);
        else
            EXPECT_EQ(c.WindowKindFor(7).name, registered);
    }
}

TEST(Catalog, ServicesAreTypedAndTheSnapshotRestoresThem) {
    {
        CatalogSnapshot keep;
        Catalog::instance().Provide<SvcGreeting>(
            [](const QString& who) { return QStringLiteral("hello ") + who; });
        EXPECT_EQ(Catalog::instance().Get<SvcGreeting>()(QStringLiteral("KING")),
                  QStringLiteral("hello KING"));
        EXPECT_TRUE(Catalog::instance().ServiceNames().contains(QStringLiteral("Greeting")));
    }
    EXPECT_FALSE(Catalog::instance().Has<SvcGreeting>());
}
