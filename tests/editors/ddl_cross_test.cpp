// The cross-reference page from scripted dictionary rows: filters, packages
// and bodies, SYS.STANDARD, materialized views, depth, the SYS source.
#include "app/base_form.h"
#include "app/catalog.h"
#include "app/ddl_services.h"
#include "app/options.h"
#include "editors/ddl/cross_frame.h"
#include "editors/ddl/cross_source.h"
#include "fake_db_form.h"
#include "main_stub.h"
#include "support/esc_when_held.h"
#include "support/scripted_server.h"

#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace qzo::app;

using namespace qzo::editors;

using qzo::test::FieldType;

namespace {

QString Bound(const qzo::test::Call& call, const QString& name) {
    for (const auto& b : call.binds)
        if (b.name == name && !b.values.empty())
            return b.values[0].toString();
    return {};
}

// Node texts with their levels and images, depth first: "  HR.EMP 45".
QStringList Dump(QTreeWidgetItem* node, int level = 0) {
    QStringList out{QString(level * 2, QLatin1Char(' ')) + node->text(0) + QLatin1Char(' ') +
                    QString::number(TfraCross::NodeImage(node))};
    for (int i = 0; i < node->childCount(); ++i)
        out << Dump(node->child(i), level + 1);
    return out;
}

class CrossTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_saved = G_Option;
        G_Option.CrossLevel = 3;
        server.on(qzo::editors::CrossSysProbeSQL()).returns({{"1", FieldType::Number}}, {{1}});
        // Every other dictionary question gives no rows unless a test says otherwise.
        server.onFragment(QStringLiteral("SELECT A.REFERENCED_OWNER"))
            .returns({{"REFERENCED_OWNER", FieldType::Varchar2},
                      {"REFERENCED_NAME", FieldType::Varchar2},
                      {"RENAME_TYPE", FieldType::Varchar2},
                      {"REFERENCED_TYPE", FieldType::Varchar2},
                      {"TYPE", FieldType::Varchar2},
                      {"NAME", FieldType::Varchar2}});
        server.onFragment(QStringLiteral("SELECT DISTINCT OWNER, NAME, TYPE"))
            .returns({{"OWNER", FieldType::Varchar2},
                      {"NAME", FieldType::Varchar2},
                      {"TYPE", FieldType::Varchar2}});
        server.onFragment(QStringLiteral("FROM ALL_OBJECTS")).returns({{"OBJECT_TYPE", FieldType::Varchar2}});
        form = std::make_unique<FakeDBForm>(QStringLiteral("HR"));
        editor.SetOwnerForm(form.get());
        editor.SetObjType(47);
        frame = new TfraCross(&editor);
    }
    void TearDown() override { G_Option = m_saved; }

    // Tree 1 rows of one object: referenced owner, name, rename type, type.
    void Refs(const QString& owner, const QString& name, const QString& type,
              const std::vector<std::array<const char*, 4>>& rows) {
        std::vector<qzo::test::Row> out;
        for (const auto& r : rows)
            out.push_back({r[0], r[1], r[2], r[3], type, name});
        server.onFragment(QStringLiteral("SELECT A.REFERENCED_OWNER"))
            .when([=](const qzo::test::Call& c) {
                return Bound(c, QStringLiteral("OWNER")) == owner &&
                       Bound(c, QStringLiteral("NAME")) == name && Bound(c, QStringLiteral("TYPE")) == type;
            })
            .returns({{"REFERENCED_OWNER", FieldType::Varchar2},
                      {"REFERENCED_NAME", FieldType::Varchar2},
                      {"RENAME_TYPE", FieldType::Varchar2},
                      {"REFERENCED_TYPE", FieldType::Varchar2},
                      {"TYPE", FieldType::Varchar2},
                      {"NAME", FieldType::Varchar2}},
                     out);
    }
    void Dependents(const QString& owner, const QString& name, const QString& type,
                    const std::vector<std::array<const char*, 3>>& rows) {
        std::vector<qzo::test::Row> out;
        for (const auto& r : rows)
            out.push_back({r[0], r[1], r[2]});
        server.onFragment(QStringLiteral("SELECT DISTINCT OWNER, NAME, TYPE"))
            .when([=](const qzo::test::Call& c) {
                return Bound(c, QStringLiteral("OWNER")) == owner &&
                       Bound(c, QStringLiteral("TABLE_NAME")) == name &&
                       Bound(c, QStringLiteral("TYPE")) == type;
            })
            .returns({{"OWNER", FieldType::Varchar2},
                      {"NAME", FieldType::Varchar2},
                      {"TYPE", FieldType::Varchar2}},
                     out);
    }
    void Body(const QString& owner, const QString& name) {
        server.onFragment(QStringLiteral("FROM ALL_OBJECTS"))
            .when([=](const qzo::test::Call& c) {
                return Bound(c, QStringLiteral("OWNER")) == owner && Bound(c, QStringLiteral("NAME")) == name;
            })
            .returns({{"OBJECT_TYPE", FieldType::Varchar2}}, {{"PACKAGE BODY"}});
    }
    QStringList Tree1() const { return Dump(frame->lstTree1->topLevelItem(0)); }
    QStringList Tree2() const { return Dump(frame->lstTree2->topLevelItem(0)); }

    qzo::test::ScriptedServer server;
    std::unique_ptr<FakeDBForm> form;
    TqzForm editor;
    TfraCross* frame = nullptr;
    TqzOption m_saved;
};

}  // namespace

TEST_F(CrossTest, ReferencedTreeWithPackagesBodiesMViewsAndStandard) {
    Refs("HR", "V1", "VIEW",
         {{{"HR", "EMP", "TABLE", "TABLE"}},
          {{"HR", "MV1", "MATERIALIZED VIEW", "TABLE"}},
          {{"HR", "PKG", "PACKAGE", "PACKAGE"}},
          {{"SYS", "STANDARD", "PACKAGE", "PACKAGE"}},
          {{"HR", "JC", "JAVA CLASS", "JAVA CLASS"}}});
    Refs("HR", "EMP", "TABLE", {{{"HR", "EMP_PK", "INDEX", "TABLE"}}});
    Body("HR", "PKG");
    Refs("HR", "PKG", "PACKAGE BODY",
         {{{"HR", "PKG", "PACKAGE", "PACKAGE"}},
          {{"sys", "standard", "PACKAGE", "PACKAGE"}},
          {{"HR", "EMP", "TABLE", "TABLE"}}});
    frame->ShowData(QStringLiteral("HR"), QStringLiteral("V1"));
    EXPECT_EQ(Tree1(), QStringList({"HR.V1 47", "  HR.EMP 45", "    HR.EMP_PK 46", "  HR.MV1 61",
                                    "  HR.PKG 53", "    HR.PKG 54", "      HR.EMP 45", "  HR.JC 49"}));
    // Level 3 is the last one filled: the table under the body shows no index.
    EXPECT_TRUE(frame->lstTree1->topLevelItem(0)->child(2)->child(0)->isExpanded());
    // The ALL_ views without DBA mode; the probe reads no password hashes.
    EXPECT_FALSE(frame->UsedSysSource());
    EXPECT_FALSE(
        server.statements().join(QLatin1Char('\n')).contains(QStringLiteral("SELECT * FROM SYS.USER$")));

    // Filters: only tables; kinds outside the buttons stay.
    for (QToolButton* b : frame->filterButtons)
        b->setChecked(b->objectName() == QLatin1String("btnTree1Table"));
    frame->btnReloadClick();
    EXPECT_EQ(Tree1(), QStringList({"HR.V1 47", "  HR.EMP 45", "  HR.JC 49"}));
}

TEST_F(CrossTest, DepthFollowsCrossLevelInBothTrees) {
    G_Option.CrossLevel = 1;
    Refs("HR", "V1", "VIEW", {{{"HR", "V0", "VIEW", "VIEW"}}});
    Refs("HR", "V0", "VIEW", {{{"HR", "EMP", "TABLE", "TABLE"}}});
    Dependents("HR", "V1", "VIEW", {{{"HR", "V2", "VIEW"}}});
    Dependents("HR", "V2", "VIEW", {{{"HR", "V3", "VIEW"}}});
    Dependents("HR", "V3", "VIEW", {{{"HR", "V4", "VIEW"}}});
    frame->ShowData(QStringLiteral("HR"), QStringLiteral("V1"));
    EXPECT_EQ(Tree1(), QStringList({"HR.V1 47", "  HR.V0 47"}));
    EXPECT_EQ(Tree2(), QStringList({"HR.V1 47", "  HR.V2 47", "    HR.V3 47"}));
}

TEST_F(CrossTest, MaterializedViewDependentsAreFoundThroughItsContainerTable) {
    editor.SetObjType(61);
    Dependents("HR", "MV1", "TABLE", {{{"HR", "V9", "VIEW"}}});
    frame->ShowData(QStringLiteral("HR"), QStringLiteral("MV1"));
    EXPECT_EQ(Tree2(), QStringList({"HR.MV1 61", "  HR.V9 47"}));
    const auto call = server.lastStatement(QStringLiteral("SELECT A.REFERENCED_OWNER"));
    ASSERT_TRUE(call);
    EXPECT_EQ(call->bind(QStringLiteral("TYPE")), qzo::db::Value(QStringLiteral("MATERIALIZED VIEW")));
    EXPECT_TRUE(call->sql.contains(
        QStringLiteral("WHERE NOT(RENAME_TYPE = 'MATERIALIZED VIEW' AND TYPE = 'MATERIALIZED VIEW')")));
}

TEST_F(CrossTest, SysSourceOnlyInDBAModeWithAccess) {
    qzo::app::CatalogSnapshot snapshot;
    qzo::app::catalog().Provide<qzo::app::SvcDBAMode>([](const TqzDBForm*) { return true; });
    frame->ShowData(QStringLiteral("HR"), QStringLiteral("V1"));
    EXPECT_TRUE(frame->UsedSysSource());
    EXPECT_TRUE(
        server.lastStatement(QStringLiteral("SELECT DISTINCT"))
            ->sql.startsWith(QStringLiteral("SELECT DISTINCT OWNER, NAME, TYPE FROM (SELECT U1.NAME OWNER")));

    server.on(qzo::editors::CrossSysProbeSQL())
        .fails(942, QStringLiteral("ORA-00942: table or view does not exist"));
    frame->ShowData(QStringLiteral("HR"), QStringLiteral("V1"));
    EXPECT_FALSE(frame->UsedSysSource());
    EXPECT_EQ(server.lastStatement(QStringLiteral("SELECT DISTINCT"))->sql,
              QStringLiteral(
                  "SELECT DISTINCT OWNER, NAME, TYPE FROM ALL_DEPENDENCIES WHERE REFERENCED_OWNER = :OWNER "
                  "AND REFERENCED_NAME = :TABLE_NAME AND REFERENCED_TYPE = :TYPE AND TYPE <> "
                  "'MATERIALIZED VIEW'ORDER BY OWNER, NAME"));
}

TEST_F(CrossTest, DoubleClickOpensThroughTheCatalogAndALooseFrameDoesNothing) {
    qzo::app::CatalogSnapshot snapshot;
    qzo::app::TOpenRequest opened;
    TqzDBForm* openedOn = nullptr;
    qzo::app::TWindowKind kind;
    kind.name = QStringLiteral("TfrmView");
    kind.objectTypes = {47};
    kind.open = [&](TqzDBForm* c, const qzo::app::TOpenRequest& r) -> QWidget* {
        openedOn = c;
        opened = r;
        return nullptr;
    };
    qzo::app::catalog().AddWindowKind(kind);
    G_Option.OpenMode = omCross;
    frame->ShowData(QStringLiteral("HR"), QStringLiteral("V1"));
    QTreeWidgetItem* root = frame->lstTree1->topLevelItem(0);
    frame->lstTree1->setCurrentItem(root);
    emit frame->lstTree1->itemDoubleClicked(root, 0);
    EXPECT_EQ(openedOn, form.get());
    EXPECT_EQ(opened.objectType, 47);
    EXPECT_EQ(opened.schema, QStringLiteral("HR"));
    EXPECT_EQ(opened.objectName, QStringLiteral("V1"));
    EXPECT_EQ(opened.openMode, int(omCross));
    EXPECT_TRUE(opened.showRefObject);

    TfraCross loose;
    server.clearLog();
    loose.ShowData(QStringLiteral("HR"), QStringLiteral("V1"));
    EXPECT_TRUE(server.statements().isEmpty());
}

// Esc during the access probe stops the reading: the status bar says so, no
// dictionary question follows and the trees stay as they were.
TEST_F(CrossTest, EscDuringTheAccessProbeKeepsTheTrees) {
    MainStub main;
    Refs("HR", "V1", "VIEW", {{"HR", "EMP", "TABLE", "TABLE"}});
    frame->ShowData(QStringLiteral("HR"), QStringLiteral("V1"));
    const QStringList shown = Tree1();
    ASSERT_EQ(shown, QStringList({"HR.V1 47", "  HR.EMP 45"}));
    qzo::test::Rule& probe = server.on(qzo::editors::CrossSysProbeSQL()).hold();
    server.clearLog();
    main.statusCalls.clear();
    {
        qzo::test::EscWhenHeld esc(frame, probe);
        frame->ShowData(QStringLiteral("HR"), QStringLiteral("V1"));
        esc.Stopped();
    }
    EXPECT_EQ(main.statusCalls, QStringList({"text:処理を中断しました。"}));
    EXPECT_EQ(server.statements(), QStringList({qzo::editors::CrossSysProbeSQL()}));
    EXPECT_EQ(Tree1(), shown);
}
