// The main window's workspace strip: filling it from the workspace list, dropping
// objects on it, and its pop-up commands.

#include "shell/main_window.h"

#include "app/catalog.h"
#include "app/message_boxes.h"
#include "app/object_types.h"
#include "app/options.h"
#include "app/services.h"
#include "app/workspace.h"
#include "shell/workspace_strip.h"

#include <QAction>
#include <QActionGroup>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QSplitter>

using namespace qzo::app;

namespace qzo::shell {

namespace {

bool opensData(int code) {
    return code == otTable || code == otView || code == otMaterializedView;
}
bool runs(int code) {
    return code >= 51 && code <= 56;  // PROCEDURE, FUNCTION, PACKAGE [BODY], TYPE [BODY]
}

}  // namespace

void TfrmMain::BuildWorkSpace() {
    lstWorkSpace->DragSourceForm = [this](QObject* source) -> TqzDBForm* {
        // Only the object list of an open connection window may drop here.
        auto* list = qobject_cast<qzo::controls::TqzListView*>(source);
        if (!list || list->objectName() != QLatin1String("lstObject"))
            return nullptr;
        for (QObject* o = list->parent(); o; o = o->parent())
            if (auto* cw = qobject_cast<TqzDBForm*>(o))
                return ConnectionWindows().contains(cw) ? cw : nullptr;
        return nullptr;
    };
    lstWorkSpace->OnDropObjects = [this](TqzDBForm* form, QWidget* list) {
        WorkSpaceDropObjects(form, list);
    };
    lstWorkSpace->OnOpen = [this] { WorkSpaceOpen(-1, false); };
    lstWorkSpace->OnDelete = [this] { WorkSpaceDelete(); };
    connect(lstWorkSpace, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
        if (column != 0)
            return;
        const QString old = TqzWorkSpaceList::ItemSavedTitle(item);
        if (item->text(0) == old)
            return;
        TqzWorkSpaceList::SetItemSavedTitle(item, item->text(0));
        const int index =
            FindWorkSpaceEntry(TqzWorkSpaceList::ItemObjectType(item), TqzWorkSpaceList::ItemObjectName(item),
                               TqzWorkSpaceList::ItemSchema(item), TqzWorkSpaceList::ItemConnect(item));
        if (index < 0)
            return;
        G_WorkSpace[index].Title = item->text(0);
        SaveWorkSpace();
    });

    popWorkSpace = new QMenu(this);
    popWorkSpace->setObjectName(QStringLiteral("popWorkSpace"));
    auto add = [this](QMenu* menu, const char* name, const QString& caption, auto slot) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    add(popWorkSpace, "mnuWorkSpaceOpenDefine", tr("定義情報を開く(&O)"),
        [this] { WorkSpaceOpen(omDefine, false); });
    add(popWorkSpace, "mnuWorkSpaceOpenSource", tr("ソースを開く(&S)"),
        [this] { WorkSpaceOpen(omSource, false); });
    add(popWorkSpace, "mnuWorkSpaceOpenData", tr("データを開く(&T)"),
        [this] { WorkSpaceOpen(omData, false); });
    add(popWorkSpace, "mnuWorkSpaceOpenDataTop", tr("データを開く(件数指定)(&M)"),
        [this] { WorkSpaceOpen(omData, true); });
    add(popWorkSpace, "mnuWorkSpaceExec", tr("実行(&E)"), [this] { WorkSpaceExec(); });
    popWorkSpace->addSeparator();
    add(popWorkSpace, "mnuWorkSpaceRename", tr("名前の変更(&R)"), [this] { WorkSpaceRename(); });
    add(popWorkSpace, "mnuWorkSpaceDelete", tr("ワークスペースからオブジェクトを削除する(&D)"),
        [this] { WorkSpaceDelete(); });
    popWorkSpace->addSeparator();
    QMenu* align = popWorkSpace->addMenu(tr("表示位置(&A)"));
    align->setObjectName(QStringLiteral("mnuWorkSpaceAlign"));
    const std::tuple<const char*, QString, int> sides[] = {
        {"mnuWorkSpaceAlignTop", tr("上(&T)"), 1},
        {"mnuWorkSpaceAlignBottom", tr("下(&B)"), 2},
        {"mnuWorkSpaceAlignLeft", tr("左(&L)"), 3},
        {"mnuWorkSpaceAlignRight", tr("右(&R)"), 4},
    };
    for (const auto& [name, caption, side] : sides)
        add(align, name, caption, [this, side = side] { WorkSpaceDock(side); })->setCheckable(true);
    const std::tuple<const char*, QString, int> styles[] = {
        {"mnuWorkSpaceSmallIcon", tr("表示 - 小アイコン(&U)"), 1},
        {"mnuWorkSpaceIcon", tr("表示 - アイコン(&I)"), 0},
        {"mnuWorkSpaceList", tr("表示 - 一覧(&L)"), 2},
        {"mnuWorkSpaceReport", tr("表示 - 詳細(&V)"), 3},
    };
    for (const auto& [name, caption, style] : styles)
        add(popWorkSpace, name, caption, [this, style = style] {
            SetWorkSpaceViewStyle(style);
        })->setCheckable(true);
    popWorkSpace->addSeparator();
    add(popWorkSpace, "mnuWorkSpaceHide", tr("ワークスペースを非表示にする(&H)"),
        [this] { lstWorkSpace->hide(); });
    connect(popWorkSpace, &QMenu::aboutToShow, this, &TfrmMain::popWorkSpacePopup);
    lstWorkSpace->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(lstWorkSpace, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { popWorkSpace->popup(lstWorkSpace->viewport()->mapToGlobal(pos)); });
}

QList<QTreeWidgetItem*> TfrmMain::SelectedWorkSpaceItems() const {
    QList<QTreeWidgetItem*> items;
    for (int i = 0; i < lstWorkSpace->topLevelItemCount(); ++i)
        if (lstWorkSpace->topLevelItem(i)->isSelected())
            items.append(lstWorkSpace->topLevelItem(i));
    return items;
}

void TfrmMain::ShowWorkSpace(TqzDBForm* eraseForm) {
    lstWorkSpace->setUpdatesEnabled(false);
    const QSignalBlocker block(lstWorkSpace);
    lstWorkSpace->clear();
    QStringList connects;
    for (TqzDBForm* cw : ConnectionWindows())
        if (cw != eraseForm)
            connects << cw->ConnectionText();
    try {
        LoadWorkSpace();
    } catch (...) {
        lstWorkSpace->setUpdatesEnabled(true);
        throw;
    }
    for (const TqzWorkSpace& entry : std::as_const(G_WorkSpace)) {
        if (!connects.contains(entry.Connect))
            continue;
        QTreeWidgetItem* item =
            lstWorkSpace->AddItem(entry.Title, {entry.ObjectName, entry.Schema, entry.Connect});
        item->setIcon(0, imgMain.Image(entry.ObjectType));
        item->setData(0, Qt::UserRole + 1, entry.ObjectType);
        TqzWorkSpaceList::SetItemSavedTitle(item, entry.Title);
        item->setFlags(item->flags() | Qt::ItemIsEditable | Qt::ItemIsDragEnabled);
    }
    lstWorkSpace->Sort();
    lstWorkSpace->setUpdatesEnabled(true);
}

void TfrmMain::WorkSpaceDropObjects(TqzDBForm* form, QWidget* sourceList) {
    auto* list = qobject_cast<qzo::controls::TqzListView*>(sourceList);
    if (!form || !list)
        return;
    QList<TWorkSpaceObject> objects;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = list->topLevelItem(i);
        if (!item->isSelected())
            continue;
        TWorkSpaceObject o;
        // The object list keeps an item's object-type code (its icon) in its data.
        o.ObjectType = item->data(0, Qt::UserRole).toInt();
        o.ObjectName = item->text(0);
        o.Schema = item->text(1);
        objects.append(o);
    }
    // Refills the strip through the hook when something was added.
    AddToWorkSpace(form->ConnectionText(), objects);
}

void TfrmMain::WorkSpaceOpen(int mode, bool askTop) {
    for (QTreeWidgetItem* item : SelectedWorkSpaceItems()) {
        TqzDBForm* cw = GetDBForm(TqzWorkSpaceList::ItemConnect(item));
        if (!cw)
            continue;
        int top = 0;
        if (askTop) {
            QString value = QString::number(G_Option.DefTopRecord);
            bool makeDefault = false;
            if (!InputQueryEx(ApplicationTitle(), tr("レコード件数"), value,
                              {MessageCheck{tr("既定値にする"), &makeDefault}}, true, false))
                return;
            top = value.trimmed().isEmpty() ? 0 : value.trimmed().toInt();
            if (makeDefault && top > 0)
                G_Option.DefTopRecord = top;
        }
        const TOpenMode openMode = mode < 0 ? G_Option.OpenMode : TOpenMode(mode);
        OpenObjectEditor(cw, TqzWorkSpaceList::ItemObjectType(item), TqzWorkSpaceList::ItemSchema(item),
                         TqzWorkSpaceList::ItemObjectName(item), openMode, true, top);
    }
}

void TfrmMain::WorkSpaceExec() {
    for (QTreeWidgetItem* item : SelectedWorkSpaceItems())
        if (TqzDBForm* cw = GetDBForm(TqzWorkSpaceList::ItemConnect(item)))
            qzo::app::catalog().Get<qzo::app::SvcExecProc>()(cw, TqzWorkSpaceList::ItemSchema(item),
                                                             TqzWorkSpaceList::ItemObjectName(item),
                                                             TqzWorkSpaceList::ItemObjectType(item));
}

void TfrmMain::WorkSpaceRename() {
    const QList<QTreeWidgetItem*> items = SelectedWorkSpaceItems();
    if (items.isEmpty())
        return;
    QTreeWidgetItem* item =
        items.contains(lstWorkSpace->currentItem()) ? lstWorkSpace->currentItem() : items.first();
    lstWorkSpace->editItem(item, 0);
}

void TfrmMain::WorkSpaceDelete() {
    const QList<QTreeWidgetItem*> items = SelectedWorkSpaceItems();
    if (items.isEmpty())
        return;
    for (QTreeWidgetItem* item : items) {
        const int index =
            FindWorkSpaceEntry(TqzWorkSpaceList::ItemObjectType(item), TqzWorkSpaceList::ItemObjectName(item),
                               TqzWorkSpaceList::ItemSchema(item), TqzWorkSpaceList::ItemConnect(item));
        if (index >= 0)
            G_WorkSpace.removeAt(index);
    }
    SaveWorkSpace();
    ShowWorkSpace(nullptr);
}

void TfrmMain::popWorkSpacePopup() {
    const QList<QTreeWidgetItem*> items = SelectedWorkSpaceItems();
    QTreeWidgetItem* item = items.isEmpty() ? nullptr : items.first();
    const int code = item ? TqzWorkSpaceList::ItemObjectType(item) : -1;
    auto set = [this](const char* name, bool enabled) {
        findChild<QAction*>(QString::fromLatin1(name))->setEnabled(enabled);
    };
    for (const char* name :
         {"mnuWorkSpaceOpenDefine", "mnuWorkSpaceOpenSource", "mnuWorkSpaceRename", "mnuWorkSpaceDelete"})
        set(name, item != nullptr);
    set("mnuWorkSpaceOpenData", item && opensData(code));
    set("mnuWorkSpaceOpenDataTop", item && opensData(code));
    set("mnuWorkSpaceExec", item && runs(code));
    findChild<QMenu*>(QStringLiteral("mnuWorkSpaceAlign"))->setEnabled(!lstWorkSpace->isHidden());
    const char* sides[] = {"mnuWorkSpaceAlignTop", "mnuWorkSpaceAlignBottom", "mnuWorkSpaceAlignLeft",
                           "mnuWorkSpaceAlignRight"};
    for (int i = 0; i < 4; ++i)
        findChild<QAction*>(QString::fromLatin1(sides[i]))->setChecked(WorkSpaceAlign() == i + 1);
    const std::pair<const char*, int> styles[] = {{"mnuWorkSpaceIcon", 0},
                                                  {"mnuWorkSpaceSmallIcon", 1},
                                                  {"mnuWorkSpaceList", 2},
                                                  {"mnuWorkSpaceReport", 3}};
    for (const auto& [name, style] : styles)
        findChild<QAction*>(QString::fromLatin1(name))->setChecked(lstWorkSpace->ViewStyle() == style);
}

void TfrmMain::SetWorkSpaceViewStyle(int style) {
    lstWorkSpace->SetViewStyle(style);
}

void TfrmMain::WorkSpaceDock(int align) {
    if (lstWorkSpace->isHidden())
        return;
    SetWorkSpaceAlign(align);
    if (!mdiArea->subWindowList().isEmpty())
        ShowWorkSpace(nullptr);
}

}  // namespace qzo::shell
