#pragma once
// The cross-reference page of the object editors: on the left the objects the
// shown object references, on the right the objects that reference it, each
// followed to the depth of the option CrossLevel. The tool buttons choose the
// object kinds listed; a double click opens a listed object's editor.
//
// The frame's owner (its nearest TqzForm ancestor) is the editor: it gives the
// connection window and the object-type code.

#include <QSet>
#include <QWidget>

class QGroupBox;
class QLabel;
class QMenu;
class QAction;
class QPushButton;
class QSplitter;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
namespace qzo::app {
class TqzDBForm;
}
namespace qzo::app {
class TqzForm;
}

namespace qzo::editors {

class TfraCross : public QWidget {
    Q_OBJECT
public:
    explicit TfraCross(QWidget* parent = nullptr);

    // Fills both trees for the object. Database errors reach the caller; the
    // trees keep what was added until then.
    void ShowData(const QString& schema, const QString& objName);

    void btnReloadClick();
    void popOpenClick();
    void popExpandClick();
    void popCollapseClick();
    void popExpandAllClick();
    void popCollapseAllClick();
    void popTreePopup();
    void FrameResize();

    // Whether the last ShowData read the SYS dictionary tables.
    bool UsedSysSource() const { return m_sysSource; }

    QWidget* pnlTop = nullptr;
    QGroupBox* grpShowObject = nullptr;
    QWidget* pnlTree1Obj = nullptr;
    QPushButton* btnReload = nullptr;
    QSplitter* splTree = nullptr;
    QWidget* pnlTree1 = nullptr;
    QWidget* pnlTree2 = nullptr;
    QLabel* pnlTree1Top = nullptr;
    QLabel* pnlTree2Top = nullptr;
    QTreeWidget* lstTree1 = nullptr;
    QTreeWidget* lstTree2 = nullptr;
    QMenu* popTree = nullptr;
    QAction* popOpen = nullptr;
    QAction* popExpand = nullptr;
    QAction* popCollapse = nullptr;
    QAction* popExpandAll = nullptr;
    QAction* popCollapseAll = nullptr;
    QList<QToolButton*> filterButtons;

    // The image (object-type code) of a node.
    static int NodeImage(const QTreeWidgetItem* node);
    static int NodeLevel(const QTreeWidgetItem* node);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    app::TqzForm* OwnerEditor() const;
    QTreeWidgetItem* AddNode(QTreeWidget* tree, QTreeWidgetItem* parent, const QString& text, int image);
    void FillReferenced(QTreeWidgetItem* parent, const QString& owner, const QString& name, int type);
    void FillReferencing(QTreeWidgetItem* parent, const QString& owner, const QString& name, int type);
    QSet<QString> ButtonsDown() const;
    QTreeWidget* FocusedTree() const;
    // Opens the editor of the tree's selected node through the catalog.
    void OpenNode(QTreeWidget* tree);

    app::TqzDBForm* FOwnerForm = nullptr;
    int FObjType = 0;
    QString FSchema;
    QString FObjName;
    bool L_bAccessDbaTable = false;
    bool m_sysSource = false;
    QSet<QString> m_down;  // filter buttons on, read at the start of ShowData
};

}  // namespace qzo::editors
