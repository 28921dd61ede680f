// The navigator tree's shape and the action states, as pure functions.

#include "app/options.h"
#include "app/server_release.h"
#include "connection/object_tree.h"

#include <gtest/gtest.h>

using namespace qzo::app;

using namespace qzo::connection;

namespace {

QStringList texts(const QList<TTreePlanNode>& nodes) {
    QStringList out;
    for (const TTreePlanNode& n : nodes)
        out << n.text;
    return out;
}

TTreePlanInput input(int disp, bool userFirstOrder) {
    TTreePlanInput in;
    in.users = {"HR", "SCOTT", "SYS"};
    in.loginUser = "SCOTT";
    in.disp = disp;
    in.userFirstOrder = userFirstOrder;
    in.kinds = {45, 60, 64};
    return in;
}

TqzOption allKinds() {
    TqzOption o;
    o.ShowTable = o.ShowIndex = o.ShowView = o.ShowJavaS = o.ShowJavaC = o.ShowJavaR = o.ShowProc =
        o.ShowFunc = o.ShowPack = o.ShowPackB = o.ShowType = o.ShowTypeB = o.ShowTrigger = o.ShowSeq =
            o.ShowCluster = o.ShowSynonym = o.ShowMView = o.ShowMViewlog = o.ShowRefresh = o.ShowDBLink =
                o.ShowLibrary = o.ShowConst = true;
    return o;
}

}  // namespace

TEST(ObjectTree, KindsByOptionAndServerVersion) {
    TqzOption o = allKinds();
    EXPECT_EQ(ShownObjectKinds(o, qzo::app::release::kOracle8_1).size(), 22);
    const QList<int> v80 = ShownObjectKinds(o, qzo::app::release::kOracle8);
    EXPECT_FALSE(v80.contains(48) || v80.contains(49) || v80.contains(50));
    EXPECT_TRUE(v80.contains(55) && v80.contains(56) && v80.contains(65));
    const QList<int> v73 = ShownObjectKinds(o, 73400);
    EXPECT_FALSE(v73.contains(55) || v73.contains(56) || v73.contains(65));
    o.ShowJavaS = o.ShowIndex = false;
    const QList<int> off = ShownObjectKinds(o, qzo::app::release::kOracle19);
    EXPECT_FALSE(off.contains(48) || off.contains(46));
    EXPECT_TRUE(std::is_sorted(off.begin(), off.end()));
}

TEST(ObjectTree, UserOrderIgnoresCaseAndPutsTheLoginUserFirst) {
    EXPECT_EQ(TreeUserOrder({"b", "A", "C"}, "C", false), QStringList({"A", "b", "C"}));
    EXPECT_EQ(TreeUserOrder({"b", "A", "C"}, "C", true), QStringList({"C", "A", "b"}));
    EXPECT_EQ(TreeUserOrder({"b", "A", "C"}, "c", true),
              QStringList({"A", "b", "C"}));  // exact spelling only
}

TEST(ObjectTree, UsersOverKindsByDisp) {
    QList<TTreePlanNode> t = PlanTree(input(0, true));
    EXPECT_EQ(texts(t), QStringList({"HR", "SCOTT", "SYS", "PUBLIC"}));
    EXPECT_EQ(t[1].image, 3);
    EXPECT_TRUE(t[1].select);
    EXPECT_EQ(t[0].image, 2);
    EXPECT_EQ(texts(t[0].children), QStringList({"TABLE", "SYNONYM", "DATABASE LINK"}));
    EXPECT_EQ(t[3].image, 2);
    EXPECT_EQ(texts(t[3].children), QStringList({"SYNONYM", "DATABASE LINK"}));

    // the login user only: never PUBLIC in this order
    EXPECT_EQ(texts(PlanTree(input(1, true))), QStringList({"SCOTT"}));
    // configured users: an empty list passes everyone but shows no PUBLIC
    EXPECT_EQ(texts(PlanTree(input(2, true))), QStringList({"HR", "SCOTT", "SYS"}));
    TTreePlanInput in = input(2, true);
    in.configured = {"HR", "PUBLIC", "scott"};  // matched exactly in this order
    t = PlanTree(in);
    EXPECT_EQ(texts(t), QStringList({"HR", "PUBLIC"}));
    EXPECT_FALSE(t[0].select);  // the login user is not in the tree: nothing selected

    in.showDBLink = false;
    EXPECT_EQ(texts(PlanTree(in)[1].children), QStringList({"SYNONYM"}));
}

TEST(ObjectTree, KindsOverUsers) {
    TTreePlanInput in = input(1, false);
    in.configured = {"public"};
    QList<TTreePlanNode> t = PlanTree(in);
    EXPECT_EQ(texts(t), QStringList({"TABLE", "SYNONYM", "DATABASE LINK"}));
    EXPECT_EQ(t[0].image, 45);
    EXPECT_EQ(texts(t[0].children), QStringList({"SCOTT"}));
    // PUBLIC under synonyms and links when configured (ignoring case), whatever Disp is
    EXPECT_EQ(texts(t[1].children), QStringList({"SCOTT", "PUBLIC"}));
    EXPECT_EQ(texts(t[2].children), QStringList({"SCOTT", "PUBLIC"}));
    EXPECT_EQ(t[1].children[0].image, 3);

    in.disp = 2;
    in.configured = {"hr", "SYS"};
    EXPECT_EQ(texts(PlanTree(in)[0].children), QStringList({"HR", "SYS"}));
    for (const TTreePlanNode& n : PlanTree(in))
        EXPECT_FALSE(n.select);
}

TEST(ObjectTree, ObjectMenuStates) {
    TMenuStateInput in;
    in.loginUser = "SCOTT";
    in.dbVer = qzo::app::release::kOracle19;
    in.nodeLevel = 2;
    in.nodeImage = 46;
    auto s = ObjectMenuStates(in);
    EXPECT_FALSE(s["actOpen"].enabled);
    EXPECT_FALSE(s["actDelete"].enabled);
    EXPECT_FALSE(s["actOpenDefine"].enabled);
    EXPECT_FALSE(s["actIndexMonitoring"].visible);  // needs a selection
    EXPECT_FALSE(s["mnuNew1"].visible);
    EXPECT_TRUE(s["actNew"].visible);

    struct Case {
        QList<int> codes;
        const char* action;
        bool enabled;
    } cases[] = {
        {{49}, "actOpenDefine", false}, {{49, 45}, "actOpenDefine", true}, {{50}, "actScript", false},
        {{45}, "actOpenData", true},    {{61}, "actOpenDataTop", true},    {{46}, "actOpenData", false},
        {{51}, "actExec", true},        {{55}, "actExec", true},           {{56}, "actExec", true},
        {{57}, "actExec", false},       {{58}, "actSynonym", true},        {{46}, "actSynonym", false},
        {{48}, "actCross", true},       {{56}, "actCross", false},         {{57}, "actComment", true},
        {{58}, "actComment", false},    {{49}, "actCompile", true},        {{49}, "actCopy", true},
    };
    for (const Case& c : cases) {
        in.selectedCodes = c.codes;
        EXPECT_EQ(ObjectMenuStates(in)[c.action].enabled, c.enabled) << c.action << " " << c.codes.value(0);
    }

    // rename: own table, view, sequence or synonym, judged on the first entry
    in.selectedCodes = {45, 46};
    in.firstSelectedOwner = "SCOTT";
    EXPECT_TRUE(ObjectMenuStates(in)["mnuRename"].enabled);
    in.firstSelectedOwner = "scott";
    EXPECT_FALSE(ObjectMenuStates(in)["mnuRename"].enabled);
    in.firstSelectedOwner = "SCOTT";
    in.selectedCodes = {46, 45};
    EXPECT_FALSE(ObjectMenuStates(in)["mnuRename"].enabled);

    // version gates
    in.dbVer = qzo::app::release::kOracle10 - 1;
    s = ObjectMenuStates(in);
    EXPECT_FALSE(s["actExportdp"].enabled);
    EXPECT_TRUE(s["actIndexMonitoring"].visible);
    in.dbVer = qzo::app::release::kOracle9 - 1;
    s = ObjectMenuStates(in);
    EXPECT_FALSE(s["actIndexMonitoring"].visible);
    EXPECT_TRUE(s["actNewType"].enabled);
    EXPECT_TRUE(s["actNewJavaS"].enabled);
    in.dbVer = 80099;
    EXPECT_FALSE(ObjectMenuStates(in)["actNewJavaS"].enabled);
    in.dbVer = qzo::app::release::kOracle8 - 1;
    EXPECT_FALSE(ObjectMenuStates(in)["actNewConst"].enabled);

    // fragmentation rebuild, paste, constraint actions
    in.dbVer = qzo::app::release::kOracle19;
    in.fragmentEnabled = true;
    EXPECT_FALSE(ObjectMenuStates(in)["actIndexFragment"].enabled);
    in.fragmentDown = true;
    EXPECT_TRUE(ObjectMenuStates(in)["actIndexFragment"].enabled);
    EXPECT_FALSE(ObjectMenuStates(in)["actPaste"].enabled);
    in.copiedObjects = true;
    EXPECT_TRUE(ObjectMenuStates(in)["actPaste"].enabled);
    EXPECT_FALSE(ObjectMenuStates(in)["actConstEnable"].visible);
    in.nodeImage = 66;
    EXPECT_TRUE(ObjectMenuStates(in)["actConstDisable"].visible);

    // the "new" entries by order and level
    in.treeSort = 1;
    in.nodeLevel = 1;
    EXPECT_TRUE(ObjectMenuStates(in)["actNew"].visible);
    in.treeSort = 0;
    EXPECT_FALSE(ObjectMenuStates(in)["actNew"].visible);
    EXPECT_TRUE(ObjectMenuStates(in)["mnuNew1"].visible);
}

TEST(ObjectTree, TreePopupStates) {
    TMenuStateInput in;
    in.dbVer = qzo::app::release::kOracle10 - 1;
    in.nodeLevel = 0;
    in.nodeImage = 1;
    auto s = TreePopupStates(in);
    EXPECT_TRUE(s["actUser"].visible);
    EXPECT_FALSE(s["actLogon"].visible);
    EXPECT_TRUE(s["actDBExportdp"].visible);
    EXPECT_FALSE(s["actDBExportdp"].enabled);
    in.nodeLevel = 1;
    in.nodeImage = 3;
    in.dbVer = qzo::app::release::kOracle10;
    s = TreePopupStates(in);
    EXPECT_TRUE(s["actLogon"].visible && s["mnuTB1"].visible);
    EXPECT_FALSE(s["actDatabase"].visible);
    EXPECT_TRUE(s["actDBExportdp"].enabled);
    in.nodeLevel = 2;
    in.nodeImage = 45;
    s = TreePopupStates(in);
    EXPECT_TRUE(s["actNew"].visible);
    EXPECT_FALSE(s["actDBExport"].visible);
    in.nodeLevel = -1;
    EXPECT_FALSE(TreePopupStates(in)["actNew"].visible);
}
