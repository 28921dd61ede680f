#include "connection/object_navigator.h"

#include "app/base_form.h"
#include "app/catalog.h"
#include "app/color_scheme.h"
#include "app/commit_question.h"
#include "app/message_boxes.h"
#include "app/object_types.h"
#include "app/options.h"
#include "app/qz_registry.h"
#include "app/status_text.h"
#include "app/text_services.h"
#include "app/tool_runner.h"
#include "connection/copied_objects.h"
#include "connection/ddl_pipeline.h"
#include "connection/index_fragment.h"
#include "connection/object_actions.h"
#include "connection/object_actions_sql.h"
#include "connection/object_list_sql.h"
#include "connection/object_tools.h"
#include "connection/object_window.h"
#include "controls/input_controls.h"
#include "controls/list_view.h"
#include "controls/tree_view.h"
#include "db/errors.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QScopeGuard>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <utility>

using namespace qzo::app;

namespace qzo::connection {

namespace mb = qzo::platform::mb;

}  // namespace qzo::connection

namespace qzo::connection {

namespace {

const QString kGuiObjectKey = kQzRegKey + QStringLiteral("\\GUI\\OBJECT");
const QString kObjectTreeKey = kQzRegKey + QStringLiteral("\\OBJECTTREE\\");
const QString kFragmentCaption = QStringLiteral("断片化割合");  // a column caption's source text
constexpr int kImageRole = Qt::UserRole + 1;

class RegKey {
public:
    RegKey(const QString& key, bool canCreate) : m_open(qzRegistry().OpenKey(key, canCreate)) {}
    ~RegKey() {
        if (m_open)
            qzRegistry().CloseKey();
    }
    bool open() const { return m_open; }

private:
    bool m_open;
};

QIcon mainImage(int index) {
    return qzMain() && index >= 0 ? qzMain()->Image(index) : QIcon();
}

// The shortcut of a main-window command (the edit commands carry the user's
// keys); the platform's standard key while the command is not registered.
QKeySequence commandShortcut(const char* name, QKeySequence::StandardKey fallback) {
    if (const qzo::app::TCommand* c = qzo::app::catalog().FindCommand(QString::fromLatin1(name)))
        if (!c->shortcut.isEmpty())
            return c->shortcut;
    return QKeySequence(fallback);
}

// The actions the navigator adds to the window's own, with their images.
const struct {
    const char* name;
    int image;
} kNavigatorActions[] = {
    {"actNew", -1},
    {"actRename", 40},
    {"actOpenData", 17},
    {"actOpenDataTop", 17},
    {"actOpenSource", 17},
    {"actMatrix", 90},
    {"actAnalyze", 89},
    {"actAddWorkSpace", 112},
    {"actConstEnable", 66},
    {"actConstDisable", 66},
    {"actIndexMonitoring", 46},
    {"actIndexNoMonitoring", 46},
    {"actIndexFragment", 122},
};

// Draws the fragmentation column of an index list as a bar with its percentage.
class FragmentDelegate : public QStyledItemDelegate {
public:
    FragmentDelegate(TObjectNavigator* nav, TfrmObject* form)
        : QStyledItemDelegate(form->lstObject), m_nav(nav), m_form(form) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const int column = m_nav->FragmentColumn();
        if (column < 0 || index.column() != column) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        const QString text = index.data(Qt::DisplayRole).toString();
        bool ok = false;
        const double ratio = QLocale::c().toDouble(text.trimmed(), &ok);
        if (!ok) {
            // Reported once, after painting: the list is filled again without the column.
            if (!m_failed) {
                m_failed = true;
                QTimer::singleShot(0, this, [form = QPointer<TfrmObject>(m_form), this] {
                    if (!form)
                        return;
                    ShowMessageBox(QCoreApplication::translate(
                                       "qzo::connection::TObjectNavigator",
                                       "使用中のINDEXが含まれているため、グラフを表示できません。"),
                                   mb::OK | mb::ICONWARNING);
                    form->btnShowFragment->setChecked(false);
                    m_failed = false;
                    platform::Guard([&] { form->ShowObject(false); });
                });
            }
            return;
        }
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        const bool selected = opt.state & QStyle::State_Selected;
        painter->fillRect(opt.rect, selected && m_form->lstObject->allColumnsShowFocus()
                                        ? opt.palette.highlight()
                                        : opt.palette.base());
        const QRect grey = opt.rect.adjusted(0, 2, 0, -2);
        painter->fillRect(grey, qzo::app::SchemeColor(qzo::app::TSchemeRole::GaugeTrack));
        QRect bar = grey.adjusted(0, 2, 0, -2);
        bar.setWidth(int(bar.width() * ratio));
        painter->fillRect(bar, FragmentColor(ratio, G_Option.IdxRebuild));
        painter->setPen(opt.palette.color(QPalette::Text));
        painter->drawText(grey, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
                          QString::number(FragmentPercent(ratio)) + QLatin1Char('%'));
    }

private:
    TObjectNavigator* m_nav;
    TfrmObject* m_form;
    mutable bool m_failed = false;
};

// Keys and focus of the list and the find box.
class NavigatorKeys : public QObject {
public:
    NavigatorKeys(TObjectNavigator* nav, TfrmObject* form) : QObject(nav), m_nav(nav), m_form(form) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == m_form->lstObject && e->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(e);
            if (m_nav->Renaming())
                return false;
            if (key->key() == Qt::Key_F2 && m_form->lstObject->ItemIndex() >= 0) {
                m_nav->BeginRename();
                return true;
            }
            const auto run = [&](const char* name) {
                if (QAction* a = m_form->Action(QString::fromLatin1(name)))
                    a->trigger();
                return true;
            };
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
                return run("actOpen");
            if (key->key() == Qt::Key_Delete)
                return run("actDelete");
        }
        if (watched == m_form->lstObject && e->type() == QEvent::FocusIn) {
            // the list takes the edit shortcuts back from the find box
            QAction* copy = m_form->Action(QStringLiteral("actCopy"));
            QAction* paste = m_form->Action(QStringLiteral("actPaste"));
            if (copy && paste && copy->shortcut().isEmpty() && paste->shortcut().isEmpty()) {
                copy->setShortcut(commandShortcut("actEditCopy", QKeySequence::Copy));
                paste->setShortcut(commandShortcut("actEditPaste", QKeySequence::Paste));
            }
        }
        if (watched == m_form->cmbFind && e->type() == QEvent::KeyPress) {
            // Enter searches; the box's own Return handling (moving on to the
            // next control, adding an item) never reaches the line edit.
            const int key = static_cast<QKeyEvent*>(e)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                m_nav->SearchFromFindBox();
                return true;
            }
        }
        if (watched == m_form->cmbFind && e->type() == QEvent::FocusIn) {
            m_form->cmbFind->setCharCase(G_Option.UseLowerName
                                             ? controls::TqzComboBox::TEditCharCase::ecNormal
                                             : controls::TqzComboBox::TEditCharCase::ecUpperCase);
            for (const char* name : {"actCopy", "actPaste"})
                if (QAction* a = m_form->Action(QString::fromLatin1(name)))
                    a->setShortcut(QKeySequence());
        }
        return false;
    }

private:
    TObjectNavigator* m_nav;
    TfrmObject* m_form;
};

}  // namespace

QString NavigatorLoopMessage(int nowCount, int maxCount) {
    const QString esc =
        QCoreApplication::translate("qzo::connection::TObjectNavigator", " [ESC]キーを押すと処理を中断");
    if (nowCount == 0 && maxCount == 0)
        return esc;
    return QString::number(nowCount) + QStringLiteral(" / ") + QString::number(maxCount) + esc;
}

std::function<bool()>& TObjectNavigator::EscapePoll() {
    static std::function<bool()> poll = [] { return IsEscapePressed(); };
    return poll;
}

TObjectNavigator::TObjectNavigator(TfrmObject* form) : QObject(form), m_form(form) {
    setObjectName(QStringLiteral("ObjectNavigator"));
    for (const auto& a : kNavigatorActions) {
        if (form->Action(QString::fromLatin1(a.name)))
            continue;
        auto* action = new QAction(form);
        action->setObjectName(QString::fromLatin1(a.name));
        action->setIcon(mainImage(a.image));
        action->setProperty("ImageIndex", a.image);
    }
    BuildMenus();

    m_treeTimer = new QTimer(this);
    m_treeTimer->setObjectName(QStringLiteral("tmrTreeChange"));
    m_treeTimer->setSingleShot(true);
    m_treeTimer->setInterval(50);
    connect(m_treeTimer, &QTimer::timeout, this, [this] { platform::Guard([this] { lstTreeChange(); }); });
    connect(form->lstTree, &QTreeWidget::currentItemChanged, this, [this] {
        if (m_treeTimer->interval() > 0)
            m_treeTimer->start();
    });
    connect(form->btnTree1, &QToolButton::clicked, this,
            [this] { platform::Guard([this] { btnTreeClick(); }); });
    connect(form->btnTree2, &QToolButton::clicked, this,
            [this] { platform::Guard([this] { btnTreeClick(); }); });
    connect(form->btnLevel0, &QToolButton::clicked, this, [this] { btnLevel0Click(); });
    connect(form->btnLevel1, &QToolButton::clicked, this, [this] { btnLevel1Click(); });
    connect(form->cmbTree, qOverload<int>(&QComboBox::activated), this,
            [this](int index) { platform::Guard([this, index] { cmbTreeChange(index); }); });
    form->lstTree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(form->lstTree, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        popTreePopup();
        m_popTree->popup(m_form->lstTree->viewport()->mapToGlobal(pos));
    });

    auto* list = form->lstObject;
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setAcceptDrops(false);  // a drag source only
    auto* delegate = new FragmentDelegate(this, form);
    list->setItemDelegate(delegate);
    connect(delegate, &QAbstractItemDelegate::closeEditor, this, [this] {
        // an edit left with Esc commits nothing: the entry keeps its name
        if (QTreeWidgetItem* item = std::exchange(m_renaming, nullptr)) {
            const QSignalBlocker block(m_form->lstObject);
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        }
    });
    connect(list, &QTreeWidget::itemSelectionChanged, this, [this] { lstObjectChange(); });
    connect(list, &QTreeWidget::itemClicked, this, [this] { mnuObjectClick(); });
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        mnuObjectClick();
        m_mnuObject->popup(m_form->lstObject->viewport()->mapToGlobal(pos));
    });
    connect(list, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
        if (column == 0 && item == m_renaming)
            lstObjectEdited(item, item->text(0));
    });
    auto* keys = new NavigatorKeys(this, form);
    list->installEventFilter(keys);
    form->cmbFind->installEventFilter(keys);
    if (form->cmbFind->lineEdit())
        connect(form->cmbFind->lineEdit(), &QLineEdit::returnPressed, this,
                &TObjectNavigator::SearchFromFindBox);
    connect(form->btnWhere, &QToolButton::clicked, this,
            [this] { platform::Guard([this] { ShowObject(false); }); });
    if (QAction* show = form->Action(QStringLiteral("actShowFragment")))
        connect(show, &QAction::triggered, this,
                [this](bool down) { platform::Guard([this, down] { actShowFragmentToggled(down); }); });
    if (QAction* rebuild = form->Action(QStringLiteral("actIndexFragment")))
        connect(rebuild, &QAction::triggered, this,
                [this] { platform::Guard([this] { actIndexFragmentExecute(); }); });
    if (QAction* rename = form->Action(QStringLiteral("actRename")))
        connect(rename, &QAction::triggered, this, [this] { BeginRename(); });
}

void TObjectNavigator::BuildMenus() {
    const auto act = [this](const char* name) { return m_form->Action(QString::fromLatin1(name)); };
    const auto named = [this](QAction* a, const char* name) {
        a->setObjectName(QString::fromLatin1(name));
        m_menuItems.insert(QString::fromLatin1(name), a);
        return a;
    };
    m_mnuObject = new QMenu(tr("オブジェクトリスト(&O)"), m_form);
    m_mnuObject->setObjectName(QStringLiteral("mnuObject"));
    SetMergedMenu(m_form, m_mnuObject);
    QMenu* newMenu = m_mnuObject->addMenu(tr("新規作成(&N)"));
    newMenu->setObjectName(QStringLiteral("mnuNew1Menu"));
    named(newMenu->menuAction(), "mnuNew1");
    for (const char* n :
         {"actNewTable",   "actNewIndex",  "actNewView",    "actNewJavaS",   "actNewJavaC", "actNewJavaR",
          "actNewProc",    "actNewFunc",   "actNewPack",    "actNewPackB",   "actNewType",  "actNewTypeB",
          "actNewTrigger", "actNewSeq",    "actNewCluster", "actNewSynonym", "actNewMView", "actNewMViewlog",
          "actNewRefresh", "actNewDBLink", "actNewLibrary", "actNewConst"})
        if (QAction* a = act(n))
            newMenu->addAction(a);
    for (const char* n : {"actNew", "actCopy", "actPaste", "actDelete", "actRename"})
        if (QAction* a = act(n))
            m_mnuObject->addAction(a);
    m_menuItems.insert(QStringLiteral("mnuRename"), act("actRename"));
    m_mnuObject->addSeparator();
    for (const char* n :
         {"actOpenDefine", "actOpenData", "actOpenDataTop", "actOpenSource", "actIndexFragment"})
        if (QAction* a = act(n))
            m_mnuObject->addAction(a);
    m_mnuObject->addSeparator();
    if (QAction* a = act("actScript"))
        m_mnuObject->addAction(a);
    QMenu* report = m_mnuObject->addMenu(tr("レポート出力(&X)"));
    named(report->menuAction(), "mnuReport");
    for (const char* n : {"actPrint", "actExport", "actExportdp", "actLoad"})
        if (QAction* a = act(n))
            m_mnuObject->addAction(a);
    m_mnuObject->addSeparator();
    for (const char* n : {"actGrant", "actCross", "actMatrix", "actAnalyze", "actComment"})
        if (QAction* a = act(n))
            m_mnuObject->addAction(a);
    QMenu* command = m_mnuObject->addMenu(tr("ユーザー定義コマンド(&U)"));
    named(command->menuAction(), "mnuCommand");
    m_mnuObject->addSeparator();
    for (const char* n : {"actExec", "actCompile", "actIndexMonitoring", "actIndexNoMonitoring",
                          "actConstEnable", "actConstDisable", "actSynonym", "actGrep", "actAddWorkSpace"})
        if (QAction* a = act(n))
            m_mnuObject->addAction(a);

    m_popTree = new QMenu(m_form);
    m_popTree->setObjectName(QStringLiteral("popTree"));
    for (const char* n : {"actLogon", "actNew"})
        if (QAction* a = act(n))
            m_popTree->addAction(a);
    named(m_popTree->addSeparator(), "mnuTB1");
    for (const char* n : {"actUser", "actStorage", "actSession", "actLock", "actJob", "actDatabase",
                          "actDBExport", "actDBExportdp"})
        if (QAction* a = act(n))
            m_popTree->addAction(a);
}

QAction* TObjectNavigator::NamedAction(const QString& name) const {
    if (QAction* a = m_menuItems.value(name))
        return a;
    return m_form->Action(name);
}

void TObjectNavigator::ApplyStates(const QHash<QString, TActionState>& states) {
    for (auto it = states.begin(); it != states.end(); ++it)
        if (QAction* a = NamedAction(it.key())) {
            a->setVisible(it->visible);
            a->setEnabled(it->enabled && ToolActionBuilt(it.key()));
        }
}

QString TObjectNavigator::LoginUser() const {
    return UnquoteName(m_form->UserName());
}

QStringList TObjectNavigator::ConfiguredUsers() const {
    RegKey key(kObjectTreeKey + m_form->DatabaseName(), false);
    if (!key.open())
        return {};
    QString text = qzRegistry().GetString(QStringLiteral("Schema"), QString());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = text.split(QLatin1Char('\n'));
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

int TObjectNavigator::NodeLevel(const QTreeWidgetItem* node) {
    if (!node)
        return -1;
    int level = 0;
    for (const QTreeWidgetItem* p = node->parent(); p; p = p->parent())
        ++level;
    return level;
}

int TObjectNavigator::NodeImage(const QTreeWidgetItem* node) {
    return node ? node->data(0, kImageRole).toInt() : -1;
}

int TObjectNavigator::EntryCode(const QTreeWidgetItem* item) {
    const QVariant v = item ? item->data(0, kImageRole) : QVariant();
    return v.isValid() ? v.toInt() : -1;
}

// ---------------------------------------------------------------------------
// The tree

void TObjectNavigator::ShowTree() {
    qzo::platform::WaitCursor wait;
    QStringList users;
    m_form->GetUser(users, false);
    const QString login = LoginUser();
    TTreePlanInput in;
    in.users = TreeUserOrder(users, login, G_Option.UserFirst);
    in.loginUser = login;
    in.configured = ConfiguredUsers();
    in.disp = m_form->Disp;
    in.userFirstOrder = m_form->btnTree1->isChecked();
    in.kinds = ShownObjectKinds(G_Option, m_form->DBVer);
    in.showSynonym = G_Option.ShowSynonym;
    in.showDBLink = G_Option.ShowDBLink;
    const QList<TTreePlanNode> plan = PlanTree(in);

    auto* tree = m_form->lstTree;
    const QSignalBlocker block(tree);
    tree->setUpdatesEnabled(false);
    m_treeTimer->stop();
    m_treeTimer->setInterval(0);
    const auto restore = qScopeGuard([this, tree] {
        m_treeTimer->setInterval(50);
        tree->setUpdatesEnabled(true);
    });

    tree->clear();
    const auto setNode = [](QTreeWidgetItem* node, const QString& text, int image) {
        node->setText(0, text);
        node->setData(0, kImageRole, image);
        node->setIcon(0, mainImage(image));
    };
    auto* root = new controls::TqzTreeNode(tree);
    const qzo::db::ConnectionParams& params = m_form->dbsMain()->Params();
    const QString instance = params.Values(QStringLiteral("Instance"));
    setNode(root,
            instance.isEmpty() ? params.Database()
                               : params.Database() + QLatin1Char('(') + instance + QLatin1Char(')'),
            1);
    QTreeWidgetItem* selected = nullptr;
    for (const TTreePlanNode& n : plan) {
        auto* node = new controls::TqzTreeNode(root);
        setNode(node, n.text, n.image);
        for (const TTreePlanNode& c : n.children)
            setNode(new controls::TqzTreeNode(node), c.text, c.image);
        if (n.select && !selected)
            selected = node;
    }
    if (in.userFirstOrder) {
        root->setExpanded(true);
        if (selected) {
            selected->setExpanded(true);
            tree->setCurrentItem(selected);
            tree->scrollToItem(selected, QAbstractItemView::PositionAtTop);
        }
    } else {
        root->setExpanded(true);
        tree->setCurrentItem(root);
    }
}

void TObjectNavigator::lstTreeChange() {
    mnuObjectClick();
    ShowObject(false);
}

void TObjectNavigator::btnTreeClick() {
    if (m_form->btnTree1->isChecked()) {
        G_Option.TreeSort = 0;
        m_form->btnLevel1->setToolTip(tr("ユーザー選択時にオブジェクト一覧を表示する"));
    } else if (m_form->btnTree2->isChecked()) {
        G_Option.TreeSort = 1;
        m_form->btnLevel1->setToolTip(tr("オブジェクトタイプ選択時にオブジェクト一覧を表示する"));
    }
    ShowTree();
}

void TObjectNavigator::btnLevel0Click() {
    G_Option.ShowLevel0 = m_form->btnLevel0->isChecked();
}

void TObjectNavigator::btnLevel1Click() {
    G_Option.ShowLevel1 = m_form->btnLevel1->isChecked();
}

void TObjectNavigator::cmbTreeChange(int index) {
    bool take = index == 0 || index == 1;
    if (index == 2) {
        // The schema-selection dialog belongs to the shell; until it is bound the
        // configured list is taken as it stands.
        const auto& cat = qzo::app::catalog();
        take = !cat.Has<TSelectSchemasService>() || cat.Get<TSelectSchemasService>()(m_form);
    }
    if (take) {
        m_form->Disp = index;
        ShowTree();
    } else {
        m_form->cmbTree->setCurrentIndex(m_form->Disp);
    }
    m_form->lstTree->setFocus();
}

void TObjectNavigator::popTreePopup() {
    QTreeWidgetItem* node = m_form->lstTree->currentItem();
    m_form->FRSelected = node;
    TMenuStateInput in;
    in.treeSort = G_Option.TreeSort;
    in.nodeLevel = NodeLevel(node);
    in.nodeImage = NodeImage(node);
    in.dbVer = m_form->DBVer;
    ApplyStates(TreePopupStates(in));
    if (QAction* a = m_form->Action(QStringLiteral("actNew"))) {
        a->setIcon(mainImage(in.nodeImage));
        a->setProperty("ImageIndex", in.nodeImage);
    }
}

void TObjectNavigator::mnuObjectClick() {
    QTreeWidgetItem* node = m_form->lstTree->currentItem();
    TMenuStateInput in;
    in.treeSort = G_Option.TreeSort;
    in.nodeLevel = NodeLevel(node);
    in.nodeImage = NodeImage(node);
    in.loginUser = m_form->UserName();
    in.dbVer = m_form->DBVer;
    in.copiedObjects = !CopiedObjects().isEmpty();
    QAction* show = m_form->Action(QStringLiteral("actShowFragment"));
    in.fragmentEnabled = show && show->isEnabled();
    in.fragmentDown = m_form->btnShowFragment->isChecked();
    const auto hasEntries = [this](const char* name) {
        QAction* a = m_menuItems.value(QString::fromLatin1(name));
        return a && a->menu() && !a->menu()->actions().isEmpty();
    };
    in.reportEntries = hasEntries("mnuReport");
    in.commandEntries = hasEntries("mnuCommand");
    auto* list = m_form->lstObject;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = list->topLevelItem(i);
        if (!item->isSelected())
            continue;
        if (in.selectedCodes.isEmpty())
            in.firstSelectedOwner = item->text(1);
        in.selectedCodes << EntryCode(item);
    }
    ApplyStates(ObjectMenuStates(in));
    if (in.nodeLevel >= 0)
        if (QAction* a = m_form->Action(QStringLiteral("actNew"))) {
            a->setIcon(mainImage(in.nodeImage));
            a->setProperty("ImageIndex", in.nodeImage);
        }
    // the edit shortcuts of the main window
    if (QAction* copy = m_form->Action(QStringLiteral("actCopy")))
        copy->setShortcut(commandShortcut("actEditCopy", QKeySequence::Copy));
    if (QAction* paste = m_form->Action(QStringLiteral("actPaste")))
        paste->setShortcut(commandShortcut("actEditPaste", QKeySequence::Paste));
}

// ---------------------------------------------------------------------------
// The list

void TObjectNavigator::SaveColumnWidths() {
    auto* list = m_form->lstObject;
    if (list->columnCount() == 0 || m_form->FViewType.isEmpty())
        return;
    RegKey key(kGuiObjectKey, true);
    if (!key.open())
        return;
    for (int i = 0; i < list->columnCount(); ++i)
        qzRegistry().WriteInteger(m_form->FViewType + QString::number(i), list->columnWidth(i));
}

void TObjectNavigator::SearchFromFindBox() {
    platform::Guard([this] { ShowObject(false); });
}

void TObjectNavigator::UpdateFindHistory(const QString& text) {
    auto* box = m_form->cmbFind;
    const QSignalBlocker block(box);
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    items.removeAll(text);  // case-sensitive: the text moves to the top
    items.prepend(text);
    box->clear();
    box->addItems(items);
    box->setCurrentIndex(0);
    SaveWhereHistory(QStringLiteral("%"), QStringLiteral("%"), items);
}

bool TObjectNavigator::ConfirmFragmentAnalysis() {
    if (m_fragmentConfirmed)
        return true;
    const int answer = ShowMessageDlgCheck(
        tr("断片化割合を表示するため、一覧の索引ごとに ANALYZE INDEX ... VALIDATE STRUCTURE "
           "を実行します。\n解析中の索引はロックされ、更新できません。\n実行しますか？"),
        mb::YESNO | mb::ICONQUESTION, {});
    m_fragmentConfirmed = answer == mb::IDYES;
    return m_fragmentConfirmed;
}

void TObjectNavigator::actShowFragmentToggled(bool down) {
    m_fragmentConfirmed = false;
    if (down && !ConfirmFragmentAnalysis()) {
        m_form->btnShowFragment->setChecked(false);
        return;
    }
    ShowObject(false);
}

int TObjectNavigator::FragmentColumn() const {
    QAction* show = m_form->Action(QStringLiteral("actShowFragment"));
    if (!show || !show->isEnabled() || !m_form->btnShowFragment->isChecked())
        return -1;
    const int column = G_Option.TreeData ? 4 : 3;
    auto* list = m_form->lstObject;
    return column < list->columnCount() &&
                   list->headerItem()->text(column) == ListColumnCaption(kFragmentCaption)
               ? column
               : -1;
}

namespace {

// The items in the list's own order (TqzListView::Compare), each key read once.
void SortLikeList(controls::TqzListView* list, QList<QTreeWidgetItem*>& items) {
    const int id = list->SortID();
    if (id == 0 || std::abs(id) > list->columnCount())
        return;
    if (list->OnCompare) {
        std::stable_sort(items.begin(), items.end(),
                         [list](QTreeWidgetItem* a, QTreeWidgetItem* b) { return list->Compare(a, b) < 0; });
        return;
    }
    const int column = std::abs(id) - 1;
    const bool numeric = list->columnAlignment(column) & Qt::AlignRight;
    struct Key {
        QTreeWidgetItem* item;
        QString text;
        double number;
    };
    std::vector<Key> keys;
    keys.reserve(size_t(items.size()));
    for (QTreeWidgetItem* item : items) {
        const QString text = column < item->columnCount() ? item->text(column) : QString();
        keys.push_back({item, text,
                        numeric ? controls::TextToFloatDef(QString(text).remove(QLatin1Char(',')), 0) : 0.0});
    }
    const auto compare = [numeric](const Key& a, const Key& b) {
        if (numeric)
            return a.number < b.number ? -1 : a.number > b.number ? 1 : 0;
        return QString::localeAwareCompare(a.text, b.text);
    };
    std::stable_sort(keys.begin(), keys.end(), [&](const Key& a, const Key& b) {
        return id > 0 ? compare(a, b) < 0 : compare(b, a) < 0;
    });
    for (size_t i = 0; i < keys.size(); ++i)
        items[qsizetype(i)] = keys[i].item;
}

}  // namespace

void TObjectNavigator::ShowObject(bool isGrep) {
    // The Esc poll of a fill lets events through: a tree click or reload then must
    // not refill the list under the running fetch, it is done once the fill ends.
    if (m_inShowObject) {
        m_refillPending = true;
        return;
    }
    m_inShowObject = true;
    const auto reentry = qScopeGuard([this] {
        m_inShowObject = false;
        if (std::exchange(m_refillPending, false))
            QTimer::singleShot(0, this, [this] { platform::Guard([this] { ShowObject(false); }); });
    });
    qzo::platform::WaitCursor wait;
    auto* list = m_form->lstObject;
    auto* tree = m_form->lstTree;
    SaveColumnWidths();

    QTreeWidgetItem* node = tree->currentItem();
    const auto clearList = [&] {
        m_filling = true;
        m_form->qryObject.Close();
        m_form->qryObject.SetSQL(QString());
        list->setUpdatesEnabled(false);
        list->clear();
        list->setColumnCount(0);
        list->setUpdatesEnabled(true);
        m_filling = false;
        m_form->SetObjectListCut(false);
        m_listKey.clear();
    };
    if (!node) {
        clearList();
        return;
    }
    const int level = NodeLevel(node);
    const bool userFirst = m_form->btnTree1->isChecked();
    const QString login = m_form->UserName();
    QString typeText = QStringLiteral("%");
    QString owner;
    const auto ownerByDisp = [&] { owner = m_form->Disp == 1 ? login : QStringLiteral("%"); };
    if (level == 0) {
        if (!G_Option.ShowLevel0) {
            clearList();
            return;
        }
        ownerByDisp();
    } else if (level == 1) {
        if (!G_Option.ShowLevel1) {
            clearList();
            return;
        }
        if (userFirst)
            owner = node->text(0);
        else {
            typeText = node->text(0);
            ownerByDisp();
        }
    } else {
        if (userFirst) {
            typeText = node->text(0);
            owner = node->parent()->text(0);
        } else {
            typeText = node->parent()->text(0);
            owner = node->text(0);
        }
    }
    const QStringList schemas = ConfiguredUsers();

    TObjectListParams p;
    p.typeText = typeText;
    p.ownerCondition = OwnerCondition(owner, m_form->Disp, schemas);
    const QString box = m_form->cmbFind->currentText();
    p.pattern = NamePattern(G_Option.Find, G_Option.FindAuto, isGrep, box);
    if (G_Option.Find && !isGrep && !box.trimmed().isEmpty())
        UpdateFindHistory(box);
    p.loginUser = LoginUser();
    p.otherOwner = owner != login;
    p.dbaMode = m_form->DBAMODE;
    p.treeData = G_Option.TreeData;
    p.dbVer = m_form->DBVer;
    p.dbVerEx = m_form->DBVerEx;
    bool fragment = m_form->btnShowFragment->isChecked() && typeText == QLatin1String("INDEX");
    if (fragment &&
        (!ConfirmFragmentAnalysis() || !app::ConfirmCommit(m_form->dbsMain(), tr("断片化割合の表示")))) {
        m_form->btnShowFragment->setChecked(false);
        fragment = false;
    }
    p.showFragment = fragment;
    const TObjectListQuery q = ObjectListQuery(p);

    // Opened before the list is touched: a query the server refuses (a find
    // text it cannot take) leaves the list as it was.
    auto& qry = m_form->qryObject;
    qry.Close();
    qry.SetParamCreate(false);
    qry.SetSQL(q.sql());
    // Which objects the list shows; a refused find text keeps the list of the
    // same node, never another node's.
    const QString listKey = owner + u'\n' + typeText + (isGrep ? QStringLiteral("\ngrep") : QString());
    try {
        qry.Open();
    } catch (...) {
        if (listKey != m_listKey) {
            // the entries are another node's: they must not stand for this one's
            clearList();
            m_form->SetObjectListCut(true);
            ListStatus();
        }
        throw;
    }
    m_listKey = listKey;
    m_form->SetObjectListCut(false);

    const auto finally = qScopeGuard([this, form = m_form] {
        form->qryObject.Close();
        form->lstObject->setUpdatesEnabled(true);
        m_filling = false;
        ListStatus();
    });
    m_filling = true;
    list->setUpdatesEnabled(false);
    list->clear();
    list->setColumnCount(int(q.columns.size()));
    {
        RegKey key(kGuiObjectKey, true);
        QStringList captions;
        for (const TListColumn& c : q.columns)
            captions << ListColumnCaption(c.caption);
        list->setHeaderLabels(captions);
        for (int i = 0; i < q.columns.size(); ++i) {
            const int width =
                key.open() ? qzRegistry().GetInteger(q.viewType + QString::number(i), q.columns[i].width)
                           : q.columns[i].width;
            list->setColumnWidth(i, width);
            list->headerItem()->setTextAlignment(i, (q.columns[i].right ? Qt::AlignRight : Qt::AlignLeft) |
                                                        Qt::AlignVCenter);
        }
    }
    m_form->FViewType = q.viewType;
    app::SetStatus(NavigatorLoopMessage(0, 0));

    QList<Qt::Alignment> align;
    for (const TListColumn& c : q.columns)
        align << ((c.right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    const bool progress = G_Option.Progress;
    if (progress)
        list->setUpdatesEnabled(true);
    const bool index = typeText == QLatin1String("INDEX");
    QList<QTreeWidgetItem*> items;
    std::exception_ptr cancelled;
    try {
        while (!qry.Eof() && !EscapePoll()()) {
            const int n = qry.FieldCount();
            if (n < 2)
                break;
            auto* item = new QTreeWidgetItem();
            item->setText(0, qry.Fields(olcName).AsString());
            const int code = GetObjectTypeCode(qry.Fields(olcType).AsString());
            if (code >= 0) {
                item->setData(0, kImageRole, code);
                item->setIcon(0, mainImage(code));
            }
            int column = 1;
            for (int i = olcOwner; i < n; ++i) {
                QString text;
                if (i == q.subobject) {
                    if (!qry.Fields(i).IsNull())
                        item->setData(0, kSubobjectRole, qry.Fields(i).AsString());
                    continue;
                }
                if (index && i == q.placeholder) {
                    if (!fragment)
                        continue;
                    try {
                        text = FragmentRatioText(GetIndexFragmentRatio(qry.Fields(olcOwner).AsString(),
                                                                       qry.Fields(olcName).AsString()));
                    } catch (const qzo::db::EOracleError& e) {
                        // The user's Esc stops the whole fill, not this one ratio.
                        if (platform::isUserCancel(e))
                            throw;
                        // An index the server cannot analyse now (in use, locked) has no
                        // ratio; the column then cannot be drawn and is taken away.
                        text = QStringLiteral("-");
                    }
                } else {
                    text = qry.Fields(i).AsString();
                }
                item->setText(column++, text);
            }
            for (int c = 0; c < align.size(); ++c)
                if (align[c] & Qt::AlignRight)  // left is the items' own alignment
                    item->setTextAlignment(c, align[c]);
            if (progress) {
                list->addTopLevelItem(item);
                list->viewport()->repaint();
            } else {
                items << item;
            }
            qry.Next();
        }
        m_form->SetObjectListCut(!qry.Eof());
    } catch (const std::exception& e) {
        // Esc while a block of rows was on its way stops the fill as Esc
        // between rows does: the rows read so far stay, in the list's order;
        // the cancel then goes on, and the status bar says the list was cut
        // short. Any other failure takes the rows not yet shown along; the
        // list, whatever it still shows, is cut short all the same.
        m_form->SetObjectListCut(true);
        if (!platform::isUserCancel(e)) {
            qDeleteAll(items);
            throw;
        }
        cancelled = std::current_exception();
    } catch (...) {
        m_form->SetObjectListCut(true);
        qDeleteAll(items);
        throw;
    }
    if (progress) {
        list->Sort();
    } else {
        // Sorted before they are added: one insertion for the whole list.
        SortLikeList(list, items);
        list->addTopLevelItems(items);
    }
    if (cancelled)
        std::rethrow_exception(cancelled);
}

void TObjectNavigator::lstObjectChange() {
    if (m_filling)
        return;
    ListStatus();
}

void TObjectNavigator::ListStatus() {
    // The main window words the default text from the list itself, cut or whole.
    app::DefaultStatus();
}

bool TObjectNavigator::lstObjectEditing(QTreeWidgetItem* item) const {
    return item && CanRenameEntry(EntryCode(item), item->text(1), m_form->UserName());
}

bool TObjectNavigator::BeginRename() {
    auto* list = m_form->lstObject;
    QTreeWidgetItem* item = nullptr;
    for (int i = 0; i < list->topLevelItemCount() && !item; ++i)
        if (list->topLevelItem(i)->isSelected())
            item = list->topLevelItem(i);
    if (!lstObjectEditing(item))
        return false;
    m_renaming = item;
    m_renameOld = item->text(0);
    {
        const QSignalBlocker block(list);
        item->setFlags(item->flags() | Qt::ItemIsEditable);
    }
    list->editItem(item, 0);
    return true;
}

void TObjectNavigator::lstObjectEdited(QTreeWidgetItem* item, const QString& newText) {
    auto* list = m_form->lstObject;
    const QString old = m_renameOld;
    m_renaming = nullptr;
    const auto show = [&](const QString& text) {
        const QSignalBlocker block(list);
        item->setText(0, text);
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    };
    const QString name = TypedObjectName(newText, G_Option.UseLowerName);
    // A blank name or the same name: nothing to send.
    if (name.trimmed().isEmpty() || name == old || !app::ConfirmCommit(m_form->dbsMain(), tr("名前の変更"))) {
        show(old);
        return;
    }
    try {
        m_form->ExecuteSQL(QStringLiteral("RENAME ") + QuoteName(old) + QStringLiteral(" TO ") +
                           QuoteName(name));
        show(name);
    } catch (...) {
        show(old);
        qzo::platform::handleException(std::current_exception());
    }
}

// ---------------------------------------------------------------------------
// Dictionary helpers

bool TObjectNavigator::IsClusterIndex(const QString& owner, const QString& name) {
    qzo::db::Query* q = m_form->OpenSQL(ClusterIndexSQL(m_form->DBAMODE, owner, name, m_form->UserName()));
    const bool cluster = !q->Eof() && q->Fields(0).AsString().trimmed() == QLatin1String("CLUSTER");
    q->Close();
    return cluster;
}

double TObjectNavigator::GetIndexFragmentRatio(const QString& owner, const QString& name) {
    if (IsClusterIndex(owner, name))
        return 0;
    m_form->ExecuteSQL(AnalyzeIndexSQL(owner, name));
    qzo::db::Query* q = m_form->OpenSQL(QString::fromLatin1(kSqlIndexStats), {owner, name});
    double ratio = 0;
    if (!q->Eof())
        ratio = CutFragmentRatio(q->Fields(iscDelLfRows).AsFloat(), q->Fields(iscLfRows).AsFloat());
    q->Close();
    return ratio;
}

int TObjectNavigator::GetTablePartitionKind(const QString& owner, const QString& table) {
    qzo::db::Query* q = m_form->OpenSQL(PartitionKindSQL(m_form->DBVer), {owner, table});
    const int kind = q->Eof() ? 0
                              : PartitionKindOf(q->Fields(pkcPartitioning).AsString(),
                                                q->Fields(pkcSubpartitioning).AsString());
    q->Close();
    return kind;
}

QString TObjectNavigator::GetConstraintType(const QString& owner, const QString& name) {
    qzo::db::Query* q = m_form->OpenSQL(ConstraintTypeSQL(owner, name));
    const QString type = q->Eof() ? QString() : q->Fields(0).AsString();
    q->Close();
    return type;
}

QStringList TObjectNavigator::CollectClusterIndexes() {
    QStringList lines;
    auto* list = m_form->lstObject;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = list->topLevelItem(i);
        if (!item->isSelected())
            continue;
        const QString owner = item->text(1).trimmed();
        lines << (owner.isEmpty() ? item->text(0) : item->text(1) + QLatin1Char('.') + item->text(0));
    }
    QStringList cluster;
    if (lines.isEmpty())
        return cluster;
    for (qzo::db::Query* q = m_form->OpenSQL(ClusterIndexesSQL(lines, m_form->DBAMODE, m_form->UserName()));
         !q->Eof(); q->Next())
        cluster << q->Fields(cicOwner).AsString() + QLatin1Char('.') + q->Fields(cicName).AsString();
    m_form->qryExec.Close();
    return cluster;
}

// ---------------------------------------------------------------------------
// Index rebuild

void TObjectNavigator::actIndexFragmentExecute() {
    auto* list = m_form->lstObject;
    QList<QTreeWidgetItem*> selected;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->isSelected())
            selected << list->topLevelItem(i);
    if (selected.isEmpty())
        return;
    const QStringList cluster = CollectClusterIndexes();
    const auto isCluster = [&](QTreeWidgetItem* item) {
        // compared whole: one index name inside another is no match
        return cluster.contains(item->text(1) + QLatin1Char('.') + item->text(0));
    };
    if (std::all_of(selected.begin(), selected.end(), isCluster)) {
        ShowMessageBox(tr("クラスタ索引は実行できません。"), mb::OK | mb::ICONWARNING);
        return;
    }
    bool ignoreError = false;
    bool online = false;
    QList<MessageCheck> checks;
    if (selected.size() > 1 && !G_Option.ShowDDL)
        checks << MessageCheck{tr("エラーを無視する"), &ignoreError};
    checks << MessageCheck{tr("ONLINEオプション"), &online};
    if (ShowMessageDlgCheck(tr("インデックス再構築を行いますか？"), mb::YESNO | mb::ICONQUESTION, checks) !=
            mb::IDYES ||
        !app::ConfirmCommit(m_form->dbsMain(), tr("インデックスの再構築")))
        return;

    qzo::platform::WaitCursor wait;
    const auto finally = qScopeGuard([this] {
        m_filling = false;
        ListStatus();
    });
    m_filling = true;
    QStringList statements;
    // Each index's statements, for the run that passes over an index that fails.
    struct TIndexRebuild {
        QString owner, name;
        QStringList statements;
    };
    QList<TIndexRebuild> perIndex;
    // The indexes whose errors were passed over (FailedObjectLine).
    QStringList failed;
    try {
        const int total = int(selected.size());
        int count = 0;
        for (QTreeWidgetItem* item : selected) {
            if (EscapePoll()())
                break;
            list->scrollToItem(item);
            app::SetStatus(NavigatorLoopMessage(++count, total));
            const QString owner = item->text(1);
            const QString name = item->text(0);
            if (isCluster(item)) {
                item->setSelected(false);
                continue;
            }
            QString tableOwner = G_Option.TreeData ? item->text(5) : QString();
            QString table = G_Option.TreeData ? item->text(3) : QString();
            if (!G_Option.TreeData) {
                qzo::db::Query* q = m_form->OpenSQL(QString::fromLatin1(kSqlIndexTable), {owner, name});
                if (!q->Eof()) {
                    tableOwner = q->Fields(itcOwner).AsString();
                    table = q->Fields(itcName).AsString();
                }
                q->Close();
            }
            const int kind = GetTablePartitionKind(tableOwner, table);
            QStringList partitions, subpartitions;
            QString readError;
            if (kind != 0) {
                try {
                    for (qzo::db::Query* q =
                             m_form->OpenSQL(QString::fromLatin1(kSqlIndexPartitions), {owner, name});
                         !q->Eof(); q->Next())
                        partitions << q->Fields(ipaName).AsString();
                    for (qzo::db::Query* q =
                             m_form->OpenSQL(QString::fromLatin1(kSqlIndexSubpartitions), {owner, name});
                         !q->Eof(); q->Next())
                        subpartitions << q->Fields(ispSubpartition).AsString();
                    m_form->qryExec.Close();
                } catch (const qzo::db::DbError& e) {
                    m_form->qryExec.Close();
                    if (!ignoreError || EndsTheRun(e))
                        throw;
                    readError = e.message();
                }
            }
            const QStringList own = RebuildStatements(owner, name, kind, partitions, subpartitions, online);
            if (own.isEmpty() && !readError.isEmpty())
                failed << FailedObjectLine(owner, name, readError);  // nothing to rebuild it with
            statements << own;
            if (!own.isEmpty())
                perIndex.append({owner, name, own});
            item->setSelected(false);
        }

        if (statements.isEmpty()) {
            if (!failed.isEmpty())
                ShowMessageBox(BatchResultText(QString(), failed, false), mb::OK | mb::ICONWARNING);
            return;
        }
        if (!G_Option.ShowDDL) {
            if (!ignoreError) {
                m_form->ExecuteSQL(statements, false);
            } else {
                // An index that fails is passed over and named; Esc stopping a
                // statement or a lost session ends the run.
                for (const TIndexRebuild& index : perIndex) {
                    try {
                        m_form->ExecuteSQL(index.statements, false);
                    } catch (const qzo::db::DbError& e) {
                        if (EndsTheRun(e))
                            throw;
                        failed << FailedObjectLine(index.owner, index.name, e.message());
                    }
                }
            }
            ShowObject(false);
            ShowMessageBox(BatchResultText(tr("再構築が完了しました。"), failed, true),
                           mb::OK | (failed.isEmpty() ? mb::ICONINFORMATION : mb::ICONWARNING));
        } else {
            try {
                const auto& run = qzo::app::catalog().Get<TRunDDLPipelineService>();
                if (run(m_form, statements, tr("インデックスの断片化解消"))) {
                    statements.clear();
                    ShowObject(false);
                    ShowMessageBox(tr("再構築が完了しました。"), mb::OK | mb::ICONINFORMATION);
                }
            } catch (const qzo::db::DbError&) {
                // the execution window has shown its errors
            }
        }
    } catch (const std::exception& e) {
        // Stopped by the user's Esc, refused or declined, or ended by a lost
        // session, the rebuild did not fail on its own: the handler or the
        // window says what happened, in one box.
        if (!EndsTheRun(e))
            ShowMessageBox(tr("再構築に失敗しました。"), mb::OK | mb::ICONWARNING);
        throw;
    } catch (...) {
        ShowMessageBox(tr("再構築に失敗しました。"), mb::OK | mb::ICONWARNING);
        throw;
    }
}

}  // namespace qzo::connection
