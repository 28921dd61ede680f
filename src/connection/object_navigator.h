#pragma once
// The object navigator of a connection window: the tree (users and object
// kinds), the object list it fills, the find bar, the action states for what is
// selected, in-place rename, the fragmentation column and the index rebuild.
// Owned by its TfrmObject; works on the window's components.

#include "connection/object_tree.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class QAction;
class QMenu;
class QTimer;
class QTreeWidgetItem;
namespace qzo::connection {

class TfrmObject;

}  // namespace qzo::connection
namespace qzo::app {
class TqzDBForm;
}

namespace qzo::connection {

// The schema-selection dialog of the navigator's configured users: true on OK
// (the list under OBJECTTREE\<database> "Schema" has been written).
struct TSelectSchemasService {
    using Fn = std::function<bool(app::TqzDBForm* connection)>;
    static constexpr const char* name = "connection.SelectSchemas";
};

class TObjectNavigator : public QObject {
    Q_OBJECT
public:
    explicit TObjectNavigator(TfrmObject* form);

    void ShowTree();
    void ShowObject(bool isGrep);
    void mnuObjectClick();
    void popTreePopup();

    // Event handlers of the tree side.
    void lstTreeChange();
    void btnTreeClick();
    void btnLevel0Click();
    void btnLevel1Click();
    void cmbTreeChange(int index);

    // The list side.
    void lstObjectChange();
    // The default status text: the object count, or, while the list holds only
    // what was read before Esc stopped its fill, that it was cut short (the
    // connection window's ObjectListCut, which the fill keeps).
    void ListStatus();
    bool lstObjectEditing(QTreeWidgetItem* item) const;
    // F2 starts the rename; true when an editor opened.
    bool BeginRename();
    void lstObjectEdited(QTreeWidgetItem* item, const QString& newText);
    bool Renaming() const { return m_renaming != nullptr; }
    // Lists the objects that match the find box (Enter there, or the magnifier).
    void SearchFromFindBox();
    void actShowFragmentToggled(bool down);
    void actIndexFragmentExecute();

    // The dictionary helpers of the window.
    bool IsClusterIndex(const QString& owner, const QString& name);
    double GetIndexFragmentRatio(const QString& owner, const QString& name);
    int GetTablePartitionKind(const QString& owner, const QString& table);
    QString GetConstraintType(const QString& owner, const QString& name);
    QStringList CollectClusterIndexes();

    // The level of a tree node (0 the root); -1 for none.
    static int NodeLevel(const QTreeWidgetItem* node);
    static int NodeImage(const QTreeWidgetItem* node);
    // The object-type code of a list entry.
    static int EntryCode(const QTreeWidgetItem* item);
    // The fragmentation column of the list; -1 when it is not shown.
    int FragmentColumn() const;

    QMenu* popTree() const { return m_popTree; }
    QMenu* mnuObject() const { return m_mnuObject; }

    // The Esc poll of long loops (the list fill, the rebuild); tests replace it.
    static std::function<bool()>& EscapePoll();

private:
    void BuildMenus();
    QAction* NamedAction(const QString& name) const;
    void ApplyStates(const QHash<QString, TActionState>& states);
    QStringList ConfiguredUsers() const;
    QString LoginUser() const;
    bool ConfirmFragmentAnalysis();
    void SaveColumnWidths();
    void UpdateFindHistory(const QString& text);

    TfrmObject* m_form;
    QTimer* m_treeTimer = nullptr;
    QMenu* m_popTree = nullptr;
    QMenu* m_mnuObject = nullptr;
    QHash<QString, QAction*> m_menuItems;
    bool m_filling = false;
    bool m_inShowObject = false;
    bool m_refillPending = false;
    QString m_listKey;  // the owner and type of the objects the list shows
    bool m_fragmentConfirmed = false;
    QTreeWidgetItem* m_renaming = nullptr;
    QString m_renameOld;
};

// The status text of a loop with counts (both 0: the Esc hint alone).
QString NavigatorLoopMessage(int nowCount, int maxCount);

}  // namespace qzo::connection
