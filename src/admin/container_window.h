#pragma once
// The container database window "コンテナDB情報": the pluggable databases of the
// container the owner is logged on to, as a tree (the container and one node
// per pluggable database, pictured by its open state) beside the list of all of
// them or the attributes of one, and their data and temp files. Opens, closes,
// changes the mode of, unplugs and drops a pluggable database with statements
// of its own; creating, cloning, plugging in and proxies are the pluggable
// database window's, reached through the catalog.
//
// The window stays with the connection it was opened for: its connection combo
// is hidden, and it closes when that connection goes.

#include "admin/admin_frame.h"
#include "admin/container_sql.h"

class QAction;
class QLabel;
class QMenu;
class QSplitter;
class QTabWidget;
class QTimer;

namespace qzo::controls {
class TqzComboBox;
class TqzTreeView;
}  // namespace qzo::controls

namespace qzo::admin {

class TfrmContainer : public TfrmAdminBase {
    Q_OBJECT
public:
    using TPdbOpenOption = qzo::admin::TPdbOpenOption;
    using TUnPlugOption = qzo::admin::TUnPlugOption;

    explicit TfrmContainer(app::TqzDBForm* connection);

    // Rebuilds the tree, reselecting the node shown last, and fills the page.
    void Reload() override;
    void LoadPdbTree();
    // Fills the page in view for the selected tree node.
    void ShowSelectedPage();
    void LoadContainerList();
    void LoadPdbDetail();
    void LoadDataFiles(bool all);

    // The kind and name the actions work on: a container-list row when one is
    // selected, else the selected tree node.
    int GetSelectedKind() const;
    QString GetSelectedPdbName() const;

    void UpdateActions();
    // The tree's context menu is about to show for its selected node.
    void PreparePdbTreeMenu();

    void actOpenPdbExecute();
    void actChangePdbModeExecute();
    void actClosePdbExecute();
    void actUnPlugPdbExecute();
    void actDeletePdbExecute();
    // The pluggable database window in one of its modes (0 new, 1 clone, 2 plug
    // in, 3 proxy) for a source name.
    void OpenPdbWindow(const QString& sourceName, int mode);

    // The run-time dialogs; true on OK.
    bool AskPdbOpenMode(const QString& name, TPdbOpenOption& option);
    bool AskUnplugOption(const QString& name, TUnPlugOption& option);

    qzo::controls::TqzTreeView* lstDbTree = nullptr;
    QSplitter* Splitter1 = nullptr;
    QTabWidget* pagContainer = nullptr;
    QWidget* tabDB = nullptr;
    QWidget* tabDataFile = nullptr;
    qzo::controls::TqzListView* lstDbInfo = nullptr;
    qzo::controls::TqzListView* lstDataFile = nullptr;
    QLabel* lblSize = nullptr;
    qzo::controls::TqzComboBox* cmbSize = nullptr;
    QWidget* pnlPersonalColor = nullptr;
    QMenu* popDbTree = nullptr;
    QAction* actCreatePdb = nullptr;
    QAction* actChangePdbMode = nullptr;
    QAction* actOpenPdb = nullptr;
    QAction* actClosePdb = nullptr;
    QAction* actPlugInPdb = nullptr;
    QAction* actUnPlugPdb = nullptr;
    QAction* actDeletePdb = nullptr;
    QAction* actClonePdb = nullptr;
    QAction* actCreateProxyPdb = nullptr;
    // The tree's change delay: a page is filled once the selection rests.
    QTimer* tmrTreeChange = nullptr;

    // The text of the tree node whose page was filled last.
    QString L_sLastSelPdb;

protected:
    void WindowSettings() override;
    void AfterCreate() override;
    qzo::controls::TqzListView* OutputList() const override;
    QString OutputPrefix() const override;

private:
    int DbVerEx() const;
    // Runs one statement on the owner's main connection.
    void RunStatement(const QString& sql);
    // The list's row whose kind counts: a selected container-list row.
    QTreeWidgetItem* SelectedListRow() const;
    void ClearList(qzo::controls::TqzListView* list, const QList<TListColumn>& columns);

    bool m_listIsContainer = false;  // lstDbInfo holds the container list
    bool m_readRefused = false;      // the last reload was refused for want of privileges
};

}  // namespace qzo::admin
