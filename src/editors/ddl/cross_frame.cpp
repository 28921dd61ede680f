/*
 * Fills two trees with the dependencies of one database object and opens an editor for a chosen
 * node. ShowData drives the work: it finds the editor among the frame's parents, probes the SYS
 * tables, notes which filter buttons are on, clears the trees and hands each new root to
 * FillReferenced or FillReferencing, which call themselves for the nodes they follow. A node
 * carries what later steps need, with OWNER.NAME as its text and the object-type code as its data,
 * so OpenNode can build its request from the node alone. The menu actions work on whichever tree
 * has the focus.
 */
#include "editors/ddl/cross_frame.h"

#include "app/base_form.h"
#include "app/catalog.h"
#include "app/object_types.h"
#include "app/options.h"
#include "app/status_text.h"
#include "db/connection.h"
#include "db/query.h"
#include "editors/ddl/cross_source.h"
#include "editors/ddl/ddl_connection.h"
#include "platform/wait_cursor.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QSplitter>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <array>
#include <vector>

using namespace qzo::app;

namespace qzo::editors {

namespace {

// Holds the object-type code of a node. AddNode passes the same number to MainImage, so a code is
// also an icon index and the two numberings must stay in step.
constexpr int kImageRole = Qt::UserRole;
constexpr int kPackage = 53, kPackageBody = 54, kMView = 61;

// Six values because the widest statement, CrossReferencedSQL, selects six columns; a caller of
// ReadRows must not ask for more.
struct DictRow {
    std::array<QString, 6> values;
};

// Runs a dictionary query with string binds and reads all its rows, so the
// recursion below never keeps a cursor open.
std::vector<DictRow> ReadRows(qzo::db::Connection* conn, const QString& sql,
                              const std::vector<std::pair<QString, QString>>& binds, int columns) {
    // The cursor object covers the whole read and restores itself when the function leaves, also
    // by an exception from the query.
    qzo::platform::WaitCursor wait;
    qzo::db::Query q(conn);
    q.SetSQL(sql);
    for (const auto& [name, value] : binds)
        q.ParamByName(name).SetAsString(value);
    q.Open();
    std::vector<DictRow> rows;
    for (; !q.Eof(); q.Next()) {
        DictRow row;
        // Stops at the shorter of the wanted and the delivered columns; values that were not
        // delivered stay empty strings.
        for (int i = 0; i < columns && i < q.FieldCount(); ++i)
            row.values[size_t(i)] = q.Fields(i).AsString();
        rows.push_back(row);
    }
    q.Close();
    return rows;
}

// Walks the subtree as it is now, so the children must be added before the call.
void SetExpandedAll(QTreeWidgetItem* node, bool expanded) {
    node->setExpanded(expanded);
    for (int i = 0; i < node->childCount(); ++i)
        SetExpandedAll(node->child(i), expanded);
}

}  // namespace

TfraCross::TfraCross(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("fraCross"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    pnlTop = new QWidget(this);
    pnlTop->setObjectName(QStringLiteral("pnlTop"));
    auto* top = new QHBoxLayout(pnlTop);
    top->setContentsMargins(4, 4, 4, 4);
    grpShowObject = new QGroupBox(tr(" 表示対象オブジェクト "), pnlTop);
    grpShowObject->setObjectName(QStringLiteral("grpShowObject"));
    auto* grp = new QHBoxLayout(grpShowObject);
    pnlTree1Obj = new QWidget(grpShowObject);
    pnlTree1Obj->setObjectName(QStringLiteral("pnlTree1Obj"));
    auto* bar = new QHBoxLayout(pnlTree1Obj);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(0);
    // One button per filter, in list order and all switched on. The object name is the key that
    // ButtonsDown collects and CrossKindVisible looks up, so it must stay equal to the filter's
    // name. No handler is attached to the buttons: a change shows only at the next ShowData.
    for (const auto& f : qzo::editors::CrossFilters()) {
        auto* b = new QToolButton(pnlTree1Obj);
        b->setObjectName(f.name);
        b->setCheckable(true);
        b->setChecked(true);
        const QString hint =
            QCoreApplication::translate("qzo::editors::TfraCross", f.hint.toUtf8().constData());
        b->setToolTip(hint);
        // The first letter of the translated hint stands in when there is no icon for the image
        // number.
        b->setText(hint.left(1));
        const QIcon icon = MainImage(f.image);
        if (!icon.isNull()) {
            b->setIcon(icon);
            b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        }
        b->setFixedSize(24, 24);
        bar->addWidget(b);
        filterButtons << b;
    }
    grp->addWidget(pnlTree1Obj);
    grp->addStretch(1);
    btnReload = new QPushButton(tr("再表示"), grpShowObject);
    btnReload->setObjectName(QStringLiteral("btnReload"));
    grp->addWidget(btnReload);
    top->addWidget(grpShowObject, 1);
    layout->addWidget(pnlTop);

    splTree = new QSplitter(Qt::Horizontal, this);
    splTree->setObjectName(QStringLiteral("splTree"));
    splTree->setChildrenCollapsible(false);
    // Builds one half of the splitter and returns its panel; the label and tree pointers are set
    // through the reference parameters. The object name of the tree is left to the caller.
    auto makeSide = [this](const QString& name, const QString& title, QLabel*& label, QTreeWidget*& tree) {
        auto* panel = new QWidget(splTree);
        panel->setObjectName(name);
        auto* v = new QVBoxLayout(panel);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(0);
        label = new QLabel(title, panel);
        label->setObjectName(name + QStringLiteral("Top"));
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Raised);
        v->addWidget(label);
        tree = new QTreeWidget(panel);
        tree->setHeaderHidden(true);
        tree->setIndentation(19);
        tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
        tree->setContextMenuPolicy(Qt::CustomContextMenu);
        v->addWidget(tree, 1);
        return panel;
    };
    pnlTree1 = makeSide(QStringLiteral("pnlTree1"), tr(" 【 参　照 】"), pnlTree1Top, lstTree1);
    pnlTree1->setMinimumWidth(30);
    lstTree1->setObjectName(QStringLiteral("lstTree1"));
    pnlTree2 = makeSide(QStringLiteral("pnlTree2"), tr(" 【 被参照 】"), pnlTree2Top, lstTree2);
    lstTree2->setObjectName(QStringLiteral("lstTree2"));
    splTree->addWidget(pnlTree1);
    splTree->addWidget(pnlTree2);
    layout->addWidget(splTree, 1);

    popTree = new QMenu(this);
    popTree->setObjectName(QStringLiteral("popTree"));
    popOpen = popTree->addAction(MainImage(17), tr("オブジェクト情報を表示"));
    popOpen->setObjectName(QStringLiteral("popOpen"));
    popTree->addSeparator();
    popExpand = popTree->addAction(tr("開く"));
    popExpand->setObjectName(QStringLiteral("popExpand"));
    popCollapse = popTree->addAction(tr("閉じる"));
    popCollapse->setObjectName(QStringLiteral("popCollapse"));
    popExpandAll = popTree->addAction(tr("全て開く"));
    popExpandAll->setObjectName(QStringLiteral("popExpandAll"));
    popCollapseAll = popTree->addAction(tr("全て閉じる"));
    popCollapseAll->setObjectName(QStringLiteral("popCollapseAll"));
    connect(popOpen, &QAction::triggered, this, &TfraCross::popOpenClick);
    connect(popExpand, &QAction::triggered, this, &TfraCross::popExpandClick);
    connect(popCollapse, &QAction::triggered, this, &TfraCross::popCollapseClick);
    connect(popExpandAll, &QAction::triggered, this, &TfraCross::popExpandAllClick);
    connect(popCollapseAll, &QAction::triggered, this, &TfraCross::popCollapseAllClick);
    connect(popTree, &QMenu::aboutToShow, this, &TfraCross::popTreePopup);
    // Both trees share one menu. A double click passes its own tree to OpenNode, while the menu
    // actions have to look for theirs through FocusedTree.
    for (QTreeWidget* tree : {lstTree1, lstTree2}) {
        connect(tree, &QTreeWidget::itemDoubleClicked, this, [this, tree] { OpenNode(tree); });
        connect(tree, &QWidget::customContextMenuRequested, this, [this, tree](const QPoint& pos) {
            // A right click selects the node under it.
            if (QTreeWidgetItem* item = tree->itemAt(pos))
                tree->setCurrentItem(item);
            tree->setFocus();
            popTree->popup(tree->viewport()->mapToGlobal(pos));
        });
    }
    connect(btnReload, &QPushButton::clicked, this, &TfraCross::btnReloadClick);
    FrameResize();
}

// Climbs the parent chain because layouts and tab pages may put other widgets between the frame
// and its editor. Null when no ancestor is a TqzForm; ShowData then leaves everything as it is.
TqzForm* TfraCross::OwnerEditor() const {
    for (QObject* p = parent(); p; p = p->parent())
        if (auto* form = qobject_cast<TqzForm*>(p))
            return form;
    return nullptr;
}

int TfraCross::NodeImage(const QTreeWidgetItem* node) {
    return node->data(0, kImageRole).toInt();
}

// Counts the ancestors: a root is 0, an object directly below it 1. FillReferenced and
// FillReferencing compare this with CrossLevel to end their recursion.
int TfraCross::NodeLevel(const QTreeWidgetItem* node) {
    int level = 0;
    for (const QTreeWidgetItem* p = node->parent(); p; p = p->parent())
        ++level;
    return level;
}

QSet<QString> TfraCross::ButtonsDown() const {
    QSet<QString> down;
    for (QToolButton* b : filterButtons)
        if (b->isChecked())
            down << b->objectName();
    return down;
}

// The tree is used only when parent is null, so one of the two must be given. The new item belongs
// to its parent or tree, which deletes it on clear(); nobody else may delete it.
QTreeWidgetItem* TfraCross::AddNode(QTreeWidget* tree, QTreeWidgetItem* parent, const QString& text,
                                    int image) {
    auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
    node->setText(0, text);
    node->setData(0, kImageRole, image);
    node->setIcon(0, MainImage(image));
    return node;
}

// The object is remembered before the connection is checked, so btnReloadClick can repeat the
// request later even if this call ends early.
void TfraCross::ShowData(const QString& schema, const QString& objName) {
    TqzForm* owner = OwnerEditor();
    if (!owner)
        return;
    FOwnerForm = owner->OwnerForm();
    FObjType = owner->ObjType();
    FSchema = schema;
    FObjName = objName;
    if (!FOwnerForm || !FOwnerForm->dbsMain())
        return;

    // The probe only has to open. An error other than a cancel means the SYS tables cannot be
    // read, and the trees are then filled from ALL_DEPENDENCIES.
    try {
        qzo::platform::WaitCursor wait;
        qzo::db::Query probe(FOwnerForm->dbsMain());
        probe.SetSQL(qzo::editors::CrossSysProbeSQL());
        probe.Open();
        probe.Close();
        L_bAccessDbaTable = true;
    } catch (const std::exception& e) {
        // Esc stops the reading here: the trees stay as they were.
        if (qzo::app::TellIfCancelled(e))
            return;
        L_bAccessDbaTable = false;
    }
    // Both conditions are needed: with DBA mode on but a failed probe, the statements still use
    // ALL_DEPENDENCIES.
    m_sysSource = qzo::editors::DBAModeOf(FOwnerForm) && L_bAccessDbaTable;
    // Read once, so that every level of both trees is filtered by the same set of buttons.
    m_down = ButtonsDown();

    qzo::platform::WaitCursor wait;
    // Turns painting back on however the function leaves; without it, a database error during the
    // filling would leave both trees frozen.
    const auto back = qScopeGuard([a = lstTree1, b = lstTree2] {
        a->setUpdatesEnabled(true);
        b->setUpdatesEnabled(true);
    });
    lstTree1->setUpdatesEnabled(false);
    lstTree2->setUpdatesEnabled(false);
    // Clearing waits until the probe is over, since a cancel there must keep the old contents.
    lstTree1->clear();
    lstTree2->clear();
    const QString rootText = schema + QStringLiteral(".") + objName;
    QTreeWidgetItem* root1 = AddNode(lstTree1, nullptr, rootText, FObjType);
    FillReferenced(root1, schema, objName, FObjType);
    SetExpandedAll(root1, true);
    QTreeWidgetItem* root2 = AddNode(lstTree2, nullptr, rootText, FObjType);
    FillReferencing(root2, schema, objName, FObjType);
    SetExpandedAll(root2, true);
}

// Adds the objects that the given one references below parent and follows each of them while its
// level is under CrossLevel. There is no list of visited objects, so an object may appear several
// times and a circular dependency ends only at the limit. With a limit of 2, a child at level 1 is
// followed and its children at level 2 are not.
void TfraCross::FillReferenced(QTreeWidgetItem* parent, const QString& owner, const QString& name, int type) {
    const int limit = G_Option.CrossLevel;
    const auto rows = ReadRows(FOwnerForm->dbsMain(), qzo::editors::CrossReferencedSQL(m_sysSource),
                               {{QStringLiteral("OWNER"), owner},
                                {QStringLiteral("NAME"), name},
                                {QStringLiteral("TYPE"), GetObjectTypeName(type)}},
                               6);
    for (const DictRow& row : rows) {
        const QString& refOwner = row.values[0];
        const QString& refName = row.values[1];
        const QString text = refOwner + QStringLiteral(".") + refName;
        // Column 2 is the kind to show and column 3 the type the dictionary records. They differ
        // for a materialized view, which is shown as one but recorded as a table, and the
        // recursion below must search with the recorded type.
        const int kind = GetObjectTypeCode(row.values[2]);
        bool visible = qzo::editors::CrossKindVisible(kind, m_down);
        // A package body's own package is not repeated under it.
        if (kind == kPackage && NodeImage(parent) == kPackageBody && parent->text(0) == text)
            visible = false;
        // Practically every PL/SQL unit depends on SYS.STANDARD, so listing it would add a node
        // with no information almost everywhere.
        if (text.toUpper() == QLatin1String("SYS.STANDARD"))
            continue;
        // A hidden object is dropped with its whole branch: what it references is not read either,
        // even if those kinds are switched on.
        if (!visible)
            continue;
        QTreeWidgetItem* node = AddNode(nullptr, parent, text, kind);
        // The dictionary keeps the references of a package's specification and body apart, so the
        // body gets a node of its own under the package, with the same text. It sits one level
        // deeper: with a limit of 3, a package at level 1 has its body at level 2, and the body's
        // references end at level 3.
        if (kind == kPackage) {
            const auto body =
                ReadRows(FOwnerForm->dbsMain(), qzo::editors::CrossPackageBodySQL(),
                         {{QStringLiteral("OWNER"), refOwner}, {QStringLiteral("NAME"), refName}}, 1);
            if (!body.empty()) {
                QTreeWidgetItem* bodyNode = AddNode(nullptr, node, text, kPackageBody);
                if (NodeLevel(bodyNode) < limit)
                    FillReferenced(bodyNode, refOwner, refName, kPackageBody);
                SetExpandedAll(bodyNode, true);
            }
        }
        if (NodeLevel(node) < limit)
            FillReferenced(node, refOwner, refName, GetObjectTypeCode(row.values[3]));
        SetExpandedAll(node, true);
    }
}

// The mirror of FillReferenced: adds the objects that depend on the given one. It too keeps no
// list of visited objects, so only the level check ends a circular chain.
void TfraCross::FillReferencing(QTreeWidgetItem* parent, const QString& owner, const QString& name,
                                int type) {
    const int limit = G_Option.CrossLevel;
    // The objects that depend on a materialized view depend on its container table.
    const QString typeName = type == kMView ? GetObjectTypeName(45) : GetObjectTypeName(type);
    const auto rows = ReadRows(FOwnerForm->dbsMain(), qzo::editors::CrossReferencingSQL(m_sysSource),
                               {{QStringLiteral("OWNER"), owner},
                                {QStringLiteral("TABLE_NAME"), name},
                                {QStringLiteral("TYPE"), typeName}},
                               3);
    for (const DictRow& row : rows) {
        const int kind = GetObjectTypeCode(row.values[2]);
        // As in the other tree, a kind that is switched off hides everything that would have been
        // found through it.
        if (!qzo::editors::CrossKindVisible(kind, m_down))
            continue;
        QTreeWidgetItem* node =
            AddNode(nullptr, parent, row.values[0] + QStringLiteral(".") + row.values[1], kind);
        if (NodeLevel(node) <= limit)
            FillReferencing(node, row.values[0], row.values[1], kind);
        SetExpandedAll(node, true);
    }
}

// Runs the whole of ShowData again, and so picks up changed filter buttons, a changed CrossLevel
// and a changed DBA mode.
void TfraCross::btnReloadClick() {
    qzo::platform::WaitCursor wait;
    ShowData(FSchema, FObjName);
}

// Null when neither tree has the focus; the menu actions then do nothing. The right-click handler
// sets the focus before the menu opens so that this finds the clicked tree.
QTreeWidget* TfraCross::FocusedTree() const {
    if (lstTree1->hasFocus())
        return lstTree1;
    if (lstTree2->hasFocus())
        return lstTree2;
    return nullptr;
}

void TfraCross::popOpenClick() {
    OpenNode(FocusedTree());
}

void TfraCross::OpenNode(QTreeWidget* tree) {
    QTreeWidgetItem* node = tree ? tree->currentItem() : nullptr;
    if (!node || !FOwnerForm)
        return;
    const QString text = node->text(0);
    // Splits at the first dot only, so later dots stay in the name: HR.A.B gives schema HR and
    // object A.B. Text without a dot becomes the schema, with an empty object name.
    const int dot = int(text.indexOf(QLatin1Char('.')));
    qzo::app::TOpenRequest request;
    request.objectType = NodeImage(node);
    request.schema = dot < 0 ? text : text.left(dot);
    request.objectName = dot < 0 ? QString() : text.mid(dot + 1);
    request.openMode = int(G_Option.OpenMode);
    request.showRefObject = true;
    request.defTopRecord = 0;
    qzo::app::catalog().OpenObject(FOwnerForm, request);
}

void TfraCross::popExpandClick() {
    if (QTreeWidget* tree = FocusedTree())
        if (QTreeWidgetItem* node = tree->currentItem())
            node->setExpanded(true);
}

void TfraCross::popCollapseClick() {
    if (QTreeWidget* tree = FocusedTree())
        if (QTreeWidgetItem* node = tree->currentItem())
            node->setExpanded(false);
}

void TfraCross::popExpandAllClick() {
    if (QTreeWidget* tree = FocusedTree())
        if (QTreeWidgetItem* node = tree->currentItem())
            SetExpandedAll(node, true);
}

void TfraCross::popCollapseAllClick() {
    if (QTreeWidget* tree = FocusedTree())
        if (QTreeWidgetItem* node = tree->currentItem())
            SetExpandedAll(node, false);
}

void TfraCross::popTreePopup() {
    if (QTreeWidget* tree = FocusedTree())
        if (QTreeWidgetItem* node = tree->currentItem())
            tree->setCurrentItem(node);
}

// Gives both sides half of the width without the handle, the odd pixel going to the right: at
// width 806 with a handle of 5, the sides get 400 and 401. It runs on every resize, so a splitter
// position set by the user lasts only until the next one.
void TfraCross::FrameResize() {
    const int handle = splTree->handleWidth();
    const int half = (width() - handle) / 2;
    splTree->setSizes({half, width() - handle - half});
}

void TfraCross::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    FrameResize();
}

}  // namespace qzo::editors
