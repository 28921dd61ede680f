#pragma once
// The navigator tree of the connection window: which object kinds it shows, the
// shape it takes in either order (users over kinds, kinds over users) and the
// states of the window's actions for the selected node and list entries. Pure
// functions of plain values; the window turns their answers into nodes and
// action states.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace qzo::app {
struct TqzOption;
}

namespace qzo::connection {

// The kind codes shown: those whose option is on and that the server knows.
QList<int> ShownObjectKinds(const app::TqzOption& option, int dbVer);

// The user list in tree order: sorted ignoring case, the login user first when
// userFirst is on.
QStringList TreeUserOrder(QStringList users, const QString& loginUser, bool userFirst);

// A node to add: text, image and children.
struct TTreePlanNode {
    QString text;
    int image = 0;
    QList<TTreePlanNode> children;
    bool select = false;  // selected (and expanded) after building
};

struct TTreePlanInput {
    QStringList users;           // in tree order (TreeUserOrder)
    QString loginUser;           // without enclosing quotes
    QStringList configured;      // the configured users
    int disp = 0;                // 0 all, 1 the login user, 2 the configured users
    bool userFirstOrder = true;  // users over kinds (else kinds over users)
    QList<int> kinds;            // ShownObjectKinds
    bool showSynonym = true;
    bool showDBLink = true;
};

// The nodes below the root.
QList<TTreePlanNode> PlanTree(const TTreePlanInput& in);

// The state of one action or menu item.
struct TActionState {
    bool visible = true;
    bool enabled = true;
    bool operator==(const TActionState&) const = default;
};

// What the menu states depend on.
struct TMenuStateInput {
    int treeSort = 0;    // 0 users over kinds, 1 kinds over users
    int nodeLevel = -1;  // the selected tree node's level; -1 for none
    int nodeImage = -1;
    QList<int> selectedCodes;    // object-type codes of the selected list entries, in list order
    QString firstSelectedOwner;  // sub-item 0 of the first selected entry
    QString loginUser;           // the main connection's User_Name parameter as it stands
    int dbVer = 0;
    bool copiedObjects = false;
    bool fragmentEnabled = false;
    bool fragmentDown = false;
    bool reportEntries = false;
    bool commandEntries = false;
};

// The states of the object menu's actions and items (mnuObjectClick), by name.
QHash<QString, TActionState> ObjectMenuStates(const TMenuStateInput& in);

// The states of the tree pop-up's actions (popTreePopup), by name. A user node
// has image 2 or 3, the root image 1.
QHash<QString, TActionState> TreePopupStates(const TMenuStateInput& in);

// Whether an entry may be renamed in place: the login user's own table, view,
// sequence or synonym (the owner compared exactly).
bool CanRenameEntry(int code, const QString& owner, const QString& loginUser);

}  // namespace qzo::connection
