// The SQL window's host part of the visual SQL builder: the canvas and the
// column grid above the editor, the column lists read from the dictionary, the
// table picker, the statement kind, dropped objects and the editor text kept
// in step with the design.

#include "sql/sql_window.h"

#include "app/message_boxes.h"
#include "app/options.h"
#include "app/qz_registry.h"
#include "app/text_services.h"
#include "connection/object_window.h"
#include "controls/list_view.h"
#include "controls/memo.h"
#include "controls/string_grid.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "sql/builder/builder_sql.h"
#include "sql/builder/designer_canvas.h"
#include "sql/builder/designer_grid.h"
#include "sql/builder/join_dialog.h"
#include "sql/builder/sql_designer.h"
#include "sql/builder/table_list.h"
#include "sql/editor_frame.h"

#include <QAction>
#include <QActionGroup>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QSplitter>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace qzo::connection;
using namespace qzo::sqltext;

using namespace qzo::app;
using namespace qzo::controls;

namespace qzo::sql {

namespace mb = qzo::platform::mb;

}  // namespace qzo::sql

namespace qzo::sql {

namespace {

constexpr int kImageRole = Qt::UserRole + 1;  // the object list's image of an entry
constexpr int kTableImage = 45;
constexpr int kViewImage = 47;

// Accepts the connection window's object list dragged onto the canvas.
class DropFilter : public QObject {
public:
    DropFilter(TfrmSQL* window, QObject* parent) : QObject(parent), m_window(window) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
            auto* e = static_cast<QDropEvent*>(event);
            if (fromObjectList(e->mimeData()) || workSpaceList(e->source())) {
                e->acceptProposedAction();
                return true;
            }
        } else if (event->type() == QEvent::Drop) {
            auto* e = static_cast<QDropEvent*>(event);
            QTreeWidget* workSpace = workSpaceList(e->source());
            if (fromObjectList(e->mimeData()) || workSpace) {
                e->acceptProposedAction();
                try {
                    if (workSpace)
                        m_window->DropFromWorkSpace(workSpace);
                    else
                        m_window->DropFromObjectList();
                } catch (...) {
                    qzo::platform::handleException(std::current_exception());
                }
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // The main window's workspace list: its entries name an object, its schema
    // and its database, and carry their object-type code.
    static QTreeWidget* workSpaceList(QObject* source) {
        auto* list = qobject_cast<QTreeWidget*>(source);
        return list && list->objectName() == QLatin1String("lstWorkSpace") ? list : nullptr;
    }
    static bool fromObjectList(const QMimeData* data) {
        const QString source = QString::fromUtf8(data->data(kDragSourceMime));
        return source == QLatin1String("objlist") || source == QLatin1String("lstObject");
    }
    TfrmSQL* m_window;
};

}  // namespace

QStringList DroppedTableNames(const QList<TDroppedObject>& items, bool fromWorkspace) {
    QStringList names;
    for (const TDroppedObject& item : items) {
        if (item.image != kTableImage && item.image != kViewImage)
            continue;
        if (fromWorkspace)
            names << item.subItems.value(1) + QLatin1Char('.') + item.subItems.value(0);
        else
            names << item.subItems.value(0) + QLatin1Char('.') + item.caption;
    }
    return names;
}

void TfrmSQL::BuildBuilder() {
    m_designer = std::make_unique<TqzSQLDesigner>();
    pnlBuild = new QSplitter(Qt::Vertical);
    pnlBuild->setObjectName(QStringLiteral("pnlBuild"));
    pnlDesign = new QWidget(pnlBuild);
    pnlDesign->setObjectName(QStringLiteral("pnlDesign"));
    auto* designLayout = new QHBoxLayout(pnlDesign);
    designLayout->setContentsMargins(0, 0, 0, 0);
    SQLDesign = new TqzSQLDesignerCanvas(m_designer.get(), pnlDesign);
    SQLDesign->setObjectName(QStringLiteral("SQLDesign"));
    SQLDesign->setAcceptDrops(true);
    SQLDesign->installEventFilter(new DropFilter(this, SQLDesign));
    QFont font(G_Option.DiagramFontName.isEmpty() ? QStringLiteral("monospace") : G_Option.DiagramFontName);
    font.setPointSize(G_Option.DiagramFontSize > 0 ? G_Option.DiagramFontSize : 9);
    font.setFixedPitch(true);
    SQLDesign->setFont(font);
    designLayout->addWidget(SQLDesign, 1);
    tolDesign = new QToolBar(pnlDesign);
    tolDesign->setObjectName(QStringLiteral("tolDesign"));
    tolDesign->setOrientation(Qt::Vertical);
    btnSQLType = new QToolButton(tolDesign);
    btnSQLType->setObjectName(QStringLiteral("btnSQLType"));
    btnSQLType->setText(tr("SQLタイプ選択"));
    btnSQLType->setToolTip(tr("SQLタイプ選択"));
    popSQLType = new QMenu(this);
    popSQLType->setObjectName(QStringLiteral("popSQLType"));
    auto* group = new QActionGroup(popSQLType);
    const struct {
        const char* caption;
        TqzSQLType kind;
    } kinds[] = {{"SELECT", TqzSQLType::sqltSelect},
                 {"INSERT", TqzSQLType::sqltInsert},
                 {"UPDATE", TqzSQLType::sqltUpdate},
                 {"DELETE", TqzSQLType::sqltDelete},
                 {"CREATE VIEW", TqzSQLType::sqltCreateView}};
    for (const auto& k : kinds) {
        QAction* a = popSQLType->addAction(QString::fromLatin1(k.caption));
        a->setCheckable(true);
        a->setData(int(k.kind));
        group->addAction(a);
        connect(a, &QAction::triggered, this, [this, kind = int(k.kind)] {
            try {
                SelectSQLType(kind);
            } catch (...) {
                qzo::platform::handleException(std::current_exception());
            }
        });
    }
    connect(popSQLType, &QMenu::aboutToShow, this, [this] {
        for (QAction* a : popSQLType->actions())
            a->setChecked(a->data().toInt() == int(m_designer->SQLType()));
    });
    connect(btnSQLType, &QToolButton::clicked, this,
            [this] { popSQLType->popup(btnSQLType->mapToGlobal(QPoint(0, btnSQLType->height()))); });
    tolDesign->addWidget(btnSQLType);
    actInsTable = new QAction(tr("テーブル追加(&I)"), this);
    actInsTable->setObjectName(QStringLiteral("actInsTable"));
    actInsTable->setToolTip(tr("テーブル追加"));
    actDelTable = new QAction(tr("テーブル削除(&D)"), this);
    actDelTable->setObjectName(QStringLiteral("actDelTable"));
    actDelTable->setToolTip(tr("テーブル削除"));
    tolDesign->addAction(actInsTable);
    tolDesign->addAction(actDelTable);
    designLayout->addWidget(tolDesign);
    auto* popSQLDesign = new QMenu(this);
    popSQLDesign->setObjectName(QStringLiteral("popSQLDesign"));
    popSQLDesign->addAction(actInsTable);
    popSQLDesign->addAction(actDelTable);
    SQLDesign->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(SQLDesign, &QWidget::customContextMenuRequested, this,
            [this, popSQLDesign](const QPoint& p) { popSQLDesign->popup(SQLDesign->mapToGlobal(p)); });

    pnlColumn = new QWidget(pnlBuild);
    pnlColumn->setObjectName(QStringLiteral("pnlColumn"));
    auto* columnLayout = new QVBoxLayout(pnlColumn);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    tolColumn = new QToolBar(pnlColumn);
    tolColumn->setObjectName(QStringLiteral("tolColumn"));
    const struct {
        const char* name;
        const char* hint;
        void (TfrmSQL::*fn)();
    } columnButtons[] = {
        {"btnInsColumn", QT_TRANSLATE_NOOP("qzo::sql::TfrmSQL", "列の追加"), &TfrmSQL::btnInsColumnClick},
        {"btnDelColumn", QT_TRANSLATE_NOOP("qzo::sql::TfrmSQL", "列の削除"), &TfrmSQL::btnDelColumnClick},
        {"btnUpColumn", QT_TRANSLATE_NOOP("qzo::sql::TfrmSQL", "上に移動"), &TfrmSQL::btnUpColumnClick},
        {"btnDownColumn", QT_TRANSLATE_NOOP("qzo::sql::TfrmSQL", "下に移動"), &TfrmSQL::btnDownColumnClick}};
    for (const auto& b : columnButtons) {
        auto* button = new QToolButton(tolColumn);
        button->setObjectName(QLatin1String(b.name));
        button->setText(tr(b.hint));
        button->setToolTip(tr(b.hint));
        tolColumn->addWidget(button);
        connect(button, &QToolButton::clicked, this, [this, fn = b.fn] {
            try {
                (this->*fn)();
            } catch (...) {
                qzo::platform::handleException(std::current_exception());
            }
        });
    }
    columnLayout->addWidget(tolColumn);
    grdColumn = new qzo::controls::TqzStringGrid(pnlColumn);
    grdColumn->setObjectName(QStringLiteral("grdColumn"));
    columnLayout->addWidget(grdColumn);
    pnlBuild->addWidget(pnlDesign);
    pnlBuild->addWidget(pnlColumn);
    pnlBuild->handle(1)->setObjectName(QStringLiteral("splDesign"));
    SQLDesign->GridWidget = grdColumn;
    m_designerGrid = new TqzSQLDesignerGrid(m_designer.get(), grdColumn);
    // The grid follows the model; the editor follows it too.
    const std::function<void()> gridHook = m_designer->OnChanged;
    m_designer->OnChanged = [this, gridHook] {
        if (gridHook)
            gridHook();
        SyncEditorFromDesign();
    };
    m_designer->ColumnReader = [this](const QString& schema, const QString& name) {
        return ReadBuildColumns(schema, name);
    };
    SQLDesign->OnConnectDblClick = [this](TqzSQLBuildConnect* join) {
        if (TfrmSQLBldConnect::ShowWindow(m_designer.get(), join, this)) {
            SQLDesign->update();
            m_designer->DesignToSQL();
        }
    };
    pnlBuild->setVisible(false);

    btnShowDesign = new QToolButton(tolCmd);
    btnShowDesign->setObjectName(QStringLiteral("btnShowDesign"));
    btnShowDesign->setText(tr("SQLビルダ"));
    btnShowDesign->setToolTip(tr("SQLビルダ"));
    btnShowDesign->setStatusTip(tr("SQLビルダを表示します。"));
    btnShowDesign->setCheckable(true);
    btnShowDesign->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    btnShowDesign->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    tolCmd->addWidget(btnShowDesign);
    // The builder from the window's menu too: the button may sit beyond the
    // width of a narrow window.
    actShowDesign = new QAction(btnShowDesign->icon(), tr("SQLビルダ(&B)"), this);
    actShowDesign->setObjectName(QStringLiteral("actShowDesign"));
    actShowDesign->setCheckable(true);
    actShowDesign->setStatusTip(btnShowDesign->statusTip());
    mnuTool->addSeparator();
    mnuTool->addAction(actShowDesign);
    connect(btnShowDesign, &QToolButton::toggled, actShowDesign, &QAction::setChecked);
    auto guard = [this](const std::function<void()>& fn) {
        try {
            fn();
        } catch (...) {
            qzo::platform::handleException(std::current_exception());
        }
    };
    connect(btnShowDesign, &QToolButton::clicked, this,
            [this, guard] { guard([this] { btnShowDesignClick(); }); });
    connect(actShowDesign, &QAction::triggered, this, [this, guard](bool down) {
        btnShowDesign->setChecked(down);
        guard([this] { btnShowDesignClick(); });
    });
    connect(actInsTable, &QAction::triggered, this, [this, guard] {
        if (actInsTableUpdate())
            guard([this] { actInsTableExecute(); });
    });
    connect(actDelTable, &QAction::triggered, this,
            [this, guard] { guard([this] { actDelTableExecute(); }); });
    connect(fraMemo->txtSQL, &TqzMemo::textChanged, this, [this] {
        // A hidden builder takes the text when it is shown: no copy per keystroke.
        if (!m_syncing && !pnlBuild->isHidden())
            m_designer->Text = fraMemo->txtSQL->Text();
    });
}

QVector<TqzSQLBuildColumn> TfrmSQL::ReadBuildColumns(const QString& schema, const QString& name) {
    // The key columns of a table of any schema are marked: the USER_ views
    // would show only the login user's constraints.
    if (!OwnerForm())
        return {};
    return ReadTableColumns(OwnerForm()->dbsMain(), schema, name);
}

void TfrmSQL::SyncEditorFromDesign() {
    if (m_designer->Text == fraMemo->txtSQL->Text())
        return;
    m_syncing = true;
    fraMemo->txtSQL->SetText(m_designer->Text);
    m_syncing = false;
}

void TfrmSQL::ShowBuilder(bool show) {
    pnlBuild->setVisible(show);
    if (!show)
        return;
    m_designer->UserName = OwnerForm() ? OwnerForm()->UserName() : QString();
    m_designer->Text = fraMemo->txtSQL->Text();
    try {
        m_designer->SQLToDesign();
    } catch (const ESQLParseError& e) {
        ShowMessageBox(e.message(), mb::OK | mb::ICONWARNING);
    }
    SQLDesign->LayoutBoxes();
    SQLDesign->update();
}

void TfrmSQL::btnShowDesignClick() {
    ShowBuilder(btnShowDesign->isChecked());
    ShowResult(!pagData->isHidden() || !pagExplan->isHidden());
    fraMemo->txtSQL->CloseCodeAssist();
}

bool TfrmSQL::actInsTableUpdate() const {
    const TqzSQLType kind = m_designer->SQLType();
    return m_designer->Tables().empty() || kind == TqzSQLType::sqltSelect ||
           kind == TqzSQLType::sqltCreateView;
}

void TfrmSQL::AddTables(const QStringList& names) {
    if (!actInsTableUpdate())
        return;
    if (m_designer->SQLType() == TqzSQLType::sqltNone)
        m_designer->SetSQLType(TqzSQLType::sqltSelect);
    const TqzSQLType kind = m_designer->SQLType();
    const bool selecting = kind == TqzSQLType::sqltSelect || kind == TqzSQLType::sqltCreateView;
    bool added = false;
    for (const QString& name : names) {
        if (TqzSQLBuildTable* box = m_designer->AddTable(name)) {
            SQLDesign->LayoutBox(box);
            added = true;
        }
        if (!selecting)
            break;
    }
    if (added) {
        m_designer->DesignToSQL();
        SQLDesign->update();
    }
}

void TfrmSQL::actInsTableExecute() {
    auto* cw = qobject_cast<TfrmObject*>(OwnerForm());
    if (!cw)
        return;
    QStringList names;
    TfrmTableList::ShowWindow(cw, names);
    AddTables(names);
}

void TfrmSQL::actDelTableExecute() {
    if (TqzSQLBuildTable* box = m_designer->Selected()) {
        m_designer->RemoveTable(box);
        SQLDesign->update();
    }
}

void TfrmSQL::SelectSQLType(int kind) {
    const auto type = TqzSQLType(kind);
    const TqzSQLType current = m_designer->SQLType();
    if (type == TqzSQLType::sqltSelect) {
        m_designer->SQLDesign = current == TqzSQLType::sqltCreateView;
        m_designer->SetSQLType(type);
        m_designer->SQLDesign = false;
        m_designer->DesignToSQL();
    } else if (type == TqzSQLType::sqltCreateView) {
        QString view = m_designer->ViewName;
        if (!InputQueryEx(ApplicationTitle(), tr("ビュー名"), view))
            return;
        m_designer->ViewName = view;
        m_designer->SQLDesign = current == TqzSQLType::sqltSelect;
        m_designer->SetSQLType(type);
        m_designer->SQLDesign = false;
        m_designer->DesignToSQL();
    } else {
        m_designer->SetSQLType(type);
    }
    SQLDesign->update();
}

void TfrmSQL::btnInsColumnClick() {
    const int row = std::max(1, grdColumn->Row());
    grdColumn->setFocus();
    if (row >= m_designer->RowCount())
        return;
    m_designer->Grid.insert(row, QStringList(QVector<QString>(kGridCols)));
    m_designerGrid->Refresh();
    grdColumn->setRow(row);
}

void TfrmSQL::btnDelColumnClick() {
    const int row = grdColumn->Row();
    if (row < 1 || row >= m_designer->RowCount())
        return;
    grdColumn->setFocus();
    if (row < m_designer->RowCount() - 1)
        m_designer->Grid.remove(row);
    if (row >= m_designer->RowCount() - 1)
        m_designer->Grid[m_designer->RowCount() - 1] = QStringList(QVector<QString>(kGridCols));
    m_designerGrid->Refresh();
    grdColumn->setRow(std::min(row, m_designer->RowCount() - 1));
    m_designer->DesignToSQL();
}

void TfrmSQL::btnUpColumnClick() {
    m_designer->SQLToDesign();
    const int row = grdColumn->Row();
    if (row <= 1 || row >= m_designer->RowCount())
        return;
    m_designer->Grid.swapItemsAt(row, row - 1);
    m_designerGrid->Refresh();
    grdColumn->setRow(row - 1);
    m_designer->DesignToSQL();
}

void TfrmSQL::btnDownColumnClick() {
    const int row = grdColumn->Row();
    if (row < 1 || row >= m_designer->RowCount() - 2)
        return;
    m_designer->Grid.swapItemsAt(row, row + 1);
    m_designerGrid->Refresh();
    grdColumn->setRow(row + 1);
    m_designer->DesignToSQL();
}

void TfrmSQL::DropFromObjectList() {
    auto* cw = qobject_cast<TfrmObject*>(OwnerForm());
    if (!cw || !cw->lstObject)
        return;
    QList<TDroppedObject> items;
    for (QTreeWidgetItem* item : cw->lstObject->selectedItems()) {
        TDroppedObject o;
        o.image = item->data(0, kImageRole).toInt();
        o.caption = item->text(0);
        for (int c = 1; c < item->columnCount(); ++c)
            o.subItems << item->text(c);
        items << o;
    }
    AddTables(DroppedTableNames(items, false));
}

void TfrmSQL::DropFromWorkSpace(QTreeWidget* list) {
    QList<TDroppedObject> items;
    for (QTreeWidgetItem* item : list->selectedItems()) {
        TDroppedObject o;
        o.image = item->data(0, kImageRole).toInt();  // the entry's object-type code
        o.caption = item->text(0);
        for (int c = 1; c < item->columnCount(); ++c)
            o.subItems << item->text(c);
        items << o;
    }
    AddTables(DroppedTableNames(items, true));
}

}  // namespace qzo::sql
