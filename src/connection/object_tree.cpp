#include "connection/object_tree.h"

#include "app/object_types.h"
#include "app/options.h"
#include "app/server_release.h"

#include <QCollator>

#include <algorithm>

using namespace qzo::app;

namespace qzo::connection {

namespace {

constexpr int kTable = 45, kView = 47, kSequence = 58, kSynonym = 60, kDBLink = 64, kConstraint = 66,
              kIndex = 46;

bool inSet(int code, std::initializer_list<std::pair<int, int>> ranges) {
    for (const auto& [from, to] : ranges)
        if (code >= from && code <= to)
            return true;
    return false;
}

bool anyIn(const QList<int>& codes, std::initializer_list<std::pair<int, int>> ranges) {
    return std::any_of(codes.begin(), codes.end(), [&](int c) { return inSet(c, ranges); });
}

}  // namespace

QList<int> ShownObjectKinds(const TqzOption& o, int dbVer) {
    const bool shown[] = {o.ShowTable,   o.ShowIndex, o.ShowView,     o.ShowJavaS,   o.ShowJavaC,
                          o.ShowJavaR,   o.ShowProc,  o.ShowFunc,     o.ShowPack,    o.ShowPackB,
                          o.ShowType,    o.ShowTypeB, o.ShowTrigger,  o.ShowSeq,     o.ShowCluster,
                          o.ShowSynonym, o.ShowMView, o.ShowMViewlog, o.ShowRefresh, o.ShowDBLink,
                          o.ShowLibrary, o.ShowConst};
    QList<int> kinds;
    for (int code = 45; code <= 66; ++code) {
        if (!shown[code - 45])
            continue;
        if (code >= 48 && code <= 50 && dbVer < app::release::kOracle8_1)
            continue;
        if ((code == 55 || code == 56 || code == 65) && dbVer < app::release::kOracle8)
            continue;
        kinds << code;
    }
    return kinds;
}

QStringList TreeUserOrder(QStringList users, const QString& loginUser, bool userFirst) {
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(users.begin(), users.end(),
                     [&](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
    if (userFirst) {
        const qsizetype at = users.indexOf(loginUser);
        if (at > 0)
            users.move(at, 0);
    }
    return users;
}

QList<TTreePlanNode> PlanTree(const TTreePlanInput& in) {
    QList<TTreePlanNode> top;
    const auto passes = [&](const QString& user, Qt::CaseSensitivity cs) {
        if (in.disp == 1)
            return user == in.loginUser;
        if (in.disp == 2 && !in.configured.isEmpty())
            return in.configured.contains(user, cs);
        return true;
    };
    const auto userImage = [&](const QString& user) { return user == in.loginUser ? 3 : 2; };
    const QString kPublic = QStringLiteral("PUBLIC");

    if (in.userFirstOrder) {
        bool selected = false;
        for (const QString& user : in.users) {
            if (!passes(user, Qt::CaseSensitive))
                continue;
            TTreePlanNode node{user, userImage(user), {}, false};
            for (int code : in.kinds)
                node.children << TTreePlanNode{GetObjectTypeName(code), code, {}, false};
            if (node.image == 3 && !selected)
                node.select = selected = true;
            top << node;
        }
        if (in.disp == 0 || (in.disp == 2 && in.configured.contains(kPublic))) {
            TTreePlanNode pub{kPublic, 2, {}, false};
            if (in.showSynonym)
                pub.children << TTreePlanNode{GetObjectTypeName(kSynonym), kSynonym, {}, false};
            if (in.showDBLink)
                pub.children << TTreePlanNode{GetObjectTypeName(kDBLink), kDBLink, {}, false};
            top << pub;
        }
        return top;
    }
    for (int code : in.kinds) {
        TTreePlanNode kind{GetObjectTypeName(code), code, {}, false};
        for (const QString& user : in.users)
            if (passes(user, Qt::CaseInsensitive))
                kind.children << TTreePlanNode{user, userImage(user), {}, false};
        if ((code == kSynonym || code == kDBLink) && in.configured.contains(kPublic, Qt::CaseInsensitive))
            kind.children << TTreePlanNode{kPublic, 2, {}, false};
        top << kind;
    }
    return top;
}

bool CanRenameEntry(int code, const QString& owner, const QString& loginUser) {
    return (code == kTable || code == kView || code == kSequence || code == kSynonym) && owner == loginUser;
}

QHash<QString, TActionState> ObjectMenuStates(const TMenuStateInput& in) {
    QHash<QString, TActionState> s;
    const auto enable = [&](const char* name, bool on) { s[QString::fromLatin1(name)].enabled = on; };
    const auto show = [&](const char* name, bool on) { s[QString::fromLatin1(name)].visible = on; };

    const bool newSingle = in.nodeLevel >= 0 && ((in.treeSort == 0 && in.nodeLevel == 2) ||
                                                 (in.treeSort == 1 && in.nodeLevel >= 1));
    show("mnuNew1", !newSingle);
    show("actNew", newSingle);

    const QList<int>& c = in.selectedCodes;
    const bool sel = !c.isEmpty();
    const bool d = anyIn(c, {{45, 48}, {51, 66}});
    // Procedures, functions, packages and their bodies, and object types with
    // their bodies (the runner calls a type's methods).
    const bool p = anyIn(c, {{51, 56}});
    const bool g = anyIn(c, {{45, 45}, {47, 47}, {51, 53}, {55, 55}, {58, 58}, {60, 61}});
    const bool a = anyIn(c, {{45, 45}, {47, 47}, {61, 61}});
    const bool cc = anyIn(c, {{45, 45}, {47, 48}, {51, 55}, {57, 58}, {61, 61}});
    const bool e = anyIn(c, {{51, 57}});

    for (const char* n : {"actNewJavaS", "actNewJavaC", "actNewJavaR"})
        enable(n, in.dbVer >= app::release::kOracle8_1);
    for (const char* n : {"actNewType", "actNewTypeB", "actNewLibrary", "actNewConst"})
        enable(n, in.dbVer >= app::release::kOracle8);
    enable("actOpen", sel);
    for (const char* n : {"actOpenDefine", "actOpenSource", "actScript", "actPrint"})
        enable(n, d);
    for (const char* n : {"actOpenData", "actOpenDataTop"})
        enable(n, sel && a);
    enable("actExec", sel && p);
    for (const char* n : {"actCompile", "actMatrix", "actGrant", "actAnalyze", "actDelete", "actExport",
                          "actLoad", "actAddWorkSpace"})
        enable(n, sel);
    enable("actSynonym", sel && g);
    enable("actCross", sel && cc);
    enable("actCopy", sel);
    enable("actPaste", in.copiedObjects);
    enable("mnuRename", sel && CanRenameEntry(c.value(0), in.firstSelectedOwner, in.loginUser));
    enable("mnuReport", in.reportEntries && sel);
    enable("mnuCommand", in.commandEntries);
    enable("actExportdp", sel && in.dbVer >= app::release::kOracle10);
    show("actConstEnable", in.nodeImage == kConstraint);
    show("actConstDisable", in.nodeImage == kConstraint);
    enable("actComment", sel && e);
    show("actIndexMonitoring", sel && in.dbVer >= app::release::kOracle9 && in.nodeImage == kIndex);
    show("actIndexNoMonitoring", sel && in.dbVer >= app::release::kOracle9 && in.nodeImage == kIndex);
    enable("actIndexFragment", sel && in.fragmentEnabled && in.fragmentDown);
    return s;
}

QHash<QString, TActionState> TreePopupStates(const TMenuStateInput& in) {
    QHash<QString, TActionState> s;
    const auto show = [&](const char* name, bool on) { s[QString::fromLatin1(name)].visible = on; };
    const bool newSingle = in.nodeLevel >= 0 && ((in.treeSort == 0 && in.nodeLevel == 2) ||
                                                 (in.treeSort == 1 && in.nodeLevel >= 1));
    show("actNew", newSingle);
    const bool user = in.nodeLevel >= 0 && (in.nodeImage == 2 || in.nodeImage == 3);
    const bool root = in.nodeLevel >= 0 && in.nodeImage == 1;
    show("actLogon", user);
    show("mnuTB1", user);
    for (const char* n : {"actUser", "actStorage", "actSession", "actLock", "actJob", "actDatabase"})
        show(n, root);
    show("actDBExport", root || user);
    show("actDBExportdp", root || user);
    s[QStringLiteral("actDBExportdp")].enabled = (root || user) && in.dbVer >= app::release::kOracle10;
    return s;
}

}  // namespace qzo::connection
