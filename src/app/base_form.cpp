#include "app/base_form.h"
#include "app/color_scheme.h"

#include "app/connection_mgr.h"
#include "app/menu_names.h"
#include "app/message_boxes.h"
#include "app/options.h"
#include "app/pane_size.h"
#include "app/qz_registry.h"
#include "app/status_text.h"
#include "app/text_services.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/window_messages.h"

#include "app/catalog.h"
#include "app/services.h"
#include "db/query.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>

namespace qzo::app {

namespace {
TqzMainServices* g_main = nullptr;
const QString kGuiKey = kQzRegKey + QStringLiteral("\\GUI\\");
}  // namespace

TqzMainServices* qzMain() {
    return g_main;
}
void SetQzMain(TqzMainServices* main) {
    g_main = main;
    // The user's own cancel reaches the general handler as an error; the main
    // window's status bar is where it is told.
    platform::setUserCancelNotice(main ? platform::UserCancelNotice([] { CancelledStatus(); })
                                       : platform::UserCancelNotice());
}

TqzDBForm* ComboDBForm(const QComboBox* combo, int index) {
    if (!combo || index < 0 || index >= combo->count())
        return nullptr;
    return qobject_cast<TqzDBForm*>(combo->itemData(index).value<QObject*>());
}

QVariant ComboDBFormData(TqzDBForm* form) {
    return QVariant::fromValue<QObject*>(form);
}

int CopyDBComboItems(QComboBox* combo, const TqzDBForm* owner) {
    combo->clear();
    int selected = -1;
    if (TqzMainServices* main = qzMain(); main && main->DBCombo()) {
        const QComboBox* source = main->DBCombo();
        for (int i = 0; i < source->count(); ++i) {
            combo->addItem(source->itemText(i), source->itemData(i));
            if (const TqzDBForm* form = ComboDBForm(source, i); form && owner && form->MYSID == owner->MYSID)
                selected = i;
        }
    }
    return selected;
}

QWidget* MdiChildWindow(QMdiSubWindow* child) {
    if (!child)
        return nullptr;
    return child->widget() ? child->widget() : child;
}

QList<QPointer<QMdiSubWindow>> MdiChildrenLastToFirst(QMdiArea* area) {
    // Qt lists the activation history oldest first: that is the platform's child
    // order (most recent first) read from its end.
    QList<QPointer<QMdiSubWindow>> children;
    if (area)
        for (QMdiSubWindow* child : area->subWindowList(QMdiArea::ActivationHistoryOrder))
            children << child;
    return children;
}

QWidget* FindMdiWindow(QMdiArea* area, const QMetaObject* cls, const QString& caption, bool show,
                       const TqzDBForm* connection) {
    for (QMdiSubWindow* child : MdiChildrenLastToFirst(area)) {
        QWidget* window = MdiChildWindow(child);
        if (!window || !window->metaObject()->inherits(cls) || window->windowTitle() != caption)
            continue;
        if (connection) {
            const auto* form = qobject_cast<const TqzForm*>(window);
            if (!form || form->OwnerForm() != connection)
                continue;
        }
        if (show) {
            if (child->isMinimized())
                child->showNormal();
            child->show();
            area->setActiveSubWindow(child);
            child->raise();
        }
        return window;
    }
    return nullptr;
}

TqzDBForm* ConnectionOfOwner(QObject* owner) {
    if (auto* db = qobject_cast<TqzDBForm*>(owner))
        return db;
    if (auto* form = qobject_cast<TqzForm*>(owner))
        return form->OwnerForm();
    if (qzMain() && owner && owner == qzMain()->MainWidget())
        return qzMain()->CurrentForm();
    return nullptr;
}

QWidget* FindOpenForm(QObject* owner, const QMetaObject* cls, const QString& caption) {
    TqzMainServices* main = qzMain();
    if (!main)
        return nullptr;
    TqzDBForm* connection = ConnectionOfOwner(owner);
    if (!connection || !main->MdiArea())
        return main->FindWindow(cls, caption, true);
    return FindMdiWindow(main->MdiArea(), cls, caption, true, connection);
}

int TaskTabIndex(const QTabBar* bar, std::int32_t formId) {
    if (!bar)
        return -1;
    for (int i = bar->count() - 1; i >= 0; --i)
        if (bar->tabData(i).toInt() == formId)
            return i;
    return -1;
}

QIcon MainImage(int index) {
    TqzMainServices* main = qzMain();
    return main ? main->Image(index) : QIcon();
}

void SetMergedMenu(QWidget* window, QMenu* menu) {
    window->setProperty("qzMergedMenu", QVariant::fromValue<QObject*>(menu));
}

void MarkReportCopy(QAction* copy, const QAction* mainItem) {
    copy->setProperty("reportName", ReportNameOf(mainItem));
    if (!mainItem->shortcut().isEmpty())
        copy->setText(mainItem->text() + QLatin1Char('\t') +
                      mainItem->shortcut().toString(QKeySequence::NativeText));
}

QAction* FindReportCopy(const QWidget* window, const QString& reportName) {
    QMenu* menu = MergedMenuOf(window);
    if (!menu)
        return nullptr;
    for (QAction* a : menu->findChildren<QAction*>())
        if (a->property("reportName").toString() == reportName && a->isEnabled())
            return a;
    return nullptr;
}

QString ReportNameOf(const QAction* item) {
    const QVariant name = item->property("reportName");
    return name.isValid() ? name.toString() : item->text();
}

QMenu* MergedMenuOf(const QWidget* window) {
    return window ? qobject_cast<QMenu*>(window->property("qzMergedMenu").value<QObject*>()) : nullptr;
}

QString TaskTabText(const QString& text) {
    return MenuItemText(text);
}

QString TaskTabCaption(const QString& caption) {
    if (caption.size() <= 16)
        return caption;
    return caption.left(14) + QChar(0x2026);
}

void TqzDBComboDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    auto* form = qobject_cast<TqzDBForm*>(index.data(Qt::UserRole).value<QObject*>());
    if (!form || !qzConectionMgr) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    painter->save();
    const QColor back = ColorToQColor(qzConectionMgr->L_fncGetBackgroundColor(form->ConnectionKey()));
    painter->fillRect(option.rect, back);
    painter->setPen(qzo::app::ReadableTextOn(
        back, ColorToQColor(qzConectionMgr->L_fncGetForegroundColor(form->ConnectionKey()))));
    painter->setFont(option.font);
    const QRect text = option.rect.adjusted(2, 2, 0, 0);
    painter->drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                      index.data(Qt::DisplayRole).toString());
    painter->restore();
}

TqzDBComboBox::TqzDBComboBox(QWidget* parent) : QComboBox(parent) {}

void TqzDBComboBox::showPopup() {
    if (!m_delegateSet) {
        m_delegateSet = true;
        setItemDelegate(new TqzDBComboDelegate(this));
        // The list is a window of its own, which takes no font from the box; a
        // box whose font changed before gave it its font then, one made with its
        // font gives it now.
        view()->window()->setFont(font());
    }
    QComboBox::showPopup();
}

void TqzDBComboBox::paintEvent(QPaintEvent* e) {
    TqzDBForm* form = ComboDBForm(this, currentIndex());
    if (!form || !qzConectionMgr) {
        QComboBox::paintEvent(e);
        return;
    }
    // The frame and the arrow as the style draws them, the entry itself as the
    // list draws it.
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText.clear();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    const QColor back = ColorToQColor(qzConectionMgr->L_fncGetBackgroundColor(form->ConnectionKey()));
    painter.fillRect(field, back);
    painter.setPen(qzo::app::ReadableTextOn(
        back, ColorToQColor(qzConectionMgr->L_fncGetForegroundColor(form->ConnectionKey()))));
    painter.drawText(field.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                     currentText());
}

// ---------------------------------------------------------------------------

namespace {
// Every window alive (user-interface thread only), in the order they were made.
std::vector<TqzForm*>& liveForms() {
    static std::vector<TqzForm*> forms;
    return forms;
}

// The close round under way: its depth and the windows that agreed in it.
int g_closeRoundDepth = 0;
QList<QPointer<const QObject>>& agreedToClose() {
    static QList<QPointer<const QObject>> agreed;
    return agreed;
}

// Whether form goes with owner: opened for it, or working for it as its
// connection window (a window that follows a connection goes with it too).
bool goesWith(const TqzForm* form, const QObject* owner) {
    return form->OwnerObject() == owner || static_cast<const QObject*>(form->OwnerForm()) == owner;
}

QWidget* frameOf(TqzForm* form) {
    if (auto* child = qobject_cast<QMdiSubWindow*>(form->parentWidget()))
        return child;
    return form;
}
}  // namespace

TCloseRound::TCloseRound() {
    ++g_closeRoundDepth;
}

TCloseRound::~TCloseRound() {
    if (--g_closeRoundDepth == 0)
        agreedToClose().clear();
}

bool AskCloseOnce(TqzForm* form) {
    if (!form)
        return true;
    QList<QPointer<const QObject>>& agreed = agreedToClose();
    if (g_closeRoundDepth > 0 && agreed.contains(form))
        return true;
    const QPointer<TqzForm> self(form);
    const bool canClose = form->CloseQuery();
    if (canClose && self && g_closeRoundDepth > 0)
        agreed << self.data();
    return canClose;
}

QList<QPointer<TqzForm>> DependentForms(const QObject* owner) {
    // The windows in the order they are asked: the MDI children as the area
    // lists them, then the others (tool windows of their own).
    QList<TqzForm*> ordered;
    if (QMdiArea* area = qzMain() ? qzMain()->MdiArea() : nullptr)
        for (QMdiSubWindow* child : MdiChildrenLastToFirst(area))
            if (auto* form = qobject_cast<TqzForm*>(MdiChildWindow(child)))
                ordered << form;
    for (TqzForm* form : liveForms())
        if (!ordered.contains(form))
            ordered << form;
    QList<const QObject*> owners{owner};
    QList<QPointer<TqzForm>> found;
    for (qsizetype i = 0; i < owners.size(); ++i)
        for (TqzForm* form : std::as_const(ordered))
            if (goesWith(form, owners[i]) && !owners.contains(form)) {
                owners << form;
                found << form;
            }
    return found;
}

void CloseDependentForms(const QObject* owner) {
    const TCloseRound round;
    for (const QPointer<TqzForm>& form : DependentForms(owner))
        if (form)
            frameOf(form)->close();
}

void DeleteDependentForms(const QObject* owner) {
    // From the list of windows alone: the MDI area may be taking its children
    // apart, and a subwindow being destroyed must not be asked anything.
    QList<QPointer<TqzForm>> dependents;
    for (TqzForm* form : liveForms())
        if (goesWith(form, owner))
            dependents << form;
    for (const QPointer<TqzForm>& form : dependents)
        if (form)
            delete frameOf(form);  // each takes its own dependents with it
}

TqzForm::TqzForm(QWidget* parent) : QWidget(parent) {
    liveForms().push_back(this);
    // Ctrl+PageUp / Ctrl+PageDown move between the pages of the window's page
    // control, whichever of its controls has the focus, and reach nothing else.
    auto* prev = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp), this);
    prev->setContext(Qt::WidgetWithChildrenShortcut);
    connect(prev, &QShortcut::activated, this, [this] { MovePage(-1); });
    auto* next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown), this);
    next->setContext(Qt::WidgetWithChildrenShortcut);
    connect(next, &QShortcut::activated, this, [this] { MovePage(1); });
}

TqzForm::~TqzForm() {
    DeleteDependentForms(this);
    auto& live = liveForms();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    agreedToClose().removeAll(this);
    // Quietly: a tab change would bring up another window, walking an MDI list
    // that may still hold the subwindow being destroyed with this one.
    {
        QTabBar* bar = qzMain() ? qzMain()->TaskBar() : nullptr;
        const QSignalBlocker quiet(bar);
        RemoveTaskTab();
    }
    CloseQueries();
}

void TqzForm::SetupLateControls(QWidget* root) const {
    const qzo::app::Catalog& c = qzo::app::catalog();
    if (!m_controlsSetUp || !root || !c.Has<qzo::app::SvcControlSetup>())
        return;
    const qzo::app::SvcControlSetup::Fn& setup = c.Get<qzo::app::SvcControlSetup>();
    setup(root, FUseLowerName);
    for (QWidget* control : root->findChildren<QWidget*>())
        setup(control, FUseLowerName);
}

void TqzForm::Initialize(QObject* owner) {
    SourceMode = TSourceMode::smShow;
    FPageControl = nullptr;

    FUseLowerName = G_Option.UseLowerName;
    // The shell's setup of each control (optional: the lower layers' own tests
    // build windows without a shell).
    const qzo::app::Catalog& c = qzo::app::catalog();
    const qzo::app::SvcControlSetup::Fn setup =
        c.Has<qzo::app::SvcControlSetup>() ? c.Get<qzo::app::SvcControlSetup>() : nullptr;
    for (QWidget* control : findChildren<QWidget*>()) {  // depth-first, frames included
        if (setup)
            setup(control, FUseLowerName);
        if (!FPageControl)
            FPageControl = qobject_cast<QTabWidget*>(control);
    }
    m_controlsSetUp = true;

    if (TqzDBForm* db = ConnectionOfOwner(owner))
        SetOwnerForm(db);

    // A window working for a connection window goes with it.
    if (owner && owner != (qzMain() ? qzMain()->MainWidget() : nullptr)) {
        m_ownerObject = owner;
        connect(owner, &QObject::destroyed, this, [this] { delete Frame(); });
    }

    QMdiSubWindow* child = nullptr;
    try {
        if (IsMdiChild() && qzMain() && qzMain()->MdiArea()) {
            child = qzMain()->MdiArea()->addSubWindow(this);
            child->setAttribute(Qt::WA_DeleteOnClose);
            KeepCaptionMarked(
                child, this, [self = QPointer<TqzForm>(this)] { return self ? self->OwnerForm() : nullptr; });
        }
        LoadLayout();
        AfterCreate();
    } catch (...) {
        if (child) {
            qzMain()->MdiArea()->removeSubWindow(this);
            setParent(nullptr);
            delete child;
        }
        throw;
    }
    if (child) {
        QMdiArea* area = qzMain()->MdiArea();
        // A window opened over a maximised one opens maximised in front of it,
        // as the MDI area shows a window activated after a maximised one.
        const QMdiSubWindow* front = area->activeSubWindow();
        const bool maximised = front && front != child && front->isMaximized();
        child->show();
        area->setActiveSubWindow(child);
        if (maximised && !child->isMaximized())
            child->showMaximized();
        else if (!child->isMaximized() && !child->isMinimized())
            FitInWorkspace(child, area);
        child->raise();
    }
}

QWidget* TqzForm::Frame() const {
    if (auto* child = qobject_cast<QMdiSubWindow*>(parentWidget()))
        return child;
    return const_cast<TqzForm*>(this);
}

void TqzForm::SetOwnerForm(TqzDBForm* form) {
    if (form == FOwnerForm)
        return;
    FOwnerForm = form;
    BindQueries();
}

void TqzForm::SetObjType(int objType) {
    if (objType == FObjType)
        return;
    FObjType = objType;
    SetTaskImage(objType);
}

void TqzForm::SetIsNew(bool isNew) {
    FIsNew = isNew;
    ChangedIsNew();
}

std::int32_t TqzForm::FormID() const {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(reinterpret_cast<quintptr>(this)));
}

QString TqzForm::TaskCaption() const {
    QTabBar* bar = qzMain() ? qzMain()->TaskBar() : nullptr;
    const int tab = TaskTabIndex(bar, FormID());
    return tab < 0 ? QString() : bar->tabText(tab).replace(QStringLiteral("&&"), QStringLiteral("&"));
}

void TqzForm::SetTaskCaption(const QString& caption) {
    QTabBar* bar = qzMain() ? qzMain()->TaskBar() : nullptr;
    const int tab = TaskTabIndex(bar, FormID());
    if (tab >= 0)
        bar->setTabText(tab, TaskTabText(TaskTabCaption(caption)));
}

void TqzForm::SetTaskImage(int imageIndex) {
    if (!qzMain())
        return;
    const QIcon icon = qzMain()->Image(imageIndex);
    setWindowIcon(icon);
    QTabBar* bar = qzMain()->TaskBar();
    const int tab = TaskTabIndex(bar, FormID());
    if (tab >= 0)
        bar->setTabIcon(tab, icon);
}

void TqzForm::CreateTaskButton() {
    if (FOwnerForm && qzConectionMgr)
        qzConectionMgr->L_prcAddHandle(FormID(), FOwnerForm->ConnectionKey());
    QTabBar* bar = qzMain() ? qzMain()->TaskBar() : nullptr;
    if (!bar)
        return;
    const int tab = bar->addTab(QString());
    bar->setTabData(tab, FormID());
    bar->setTabToolTip(tab, windowTitle());
    bar->setCurrentIndex(tab);
}

void TqzForm::RemoveTaskTab() {
    QTabBar* bar = qzMain() ? qzMain()->TaskBar() : nullptr;
    const int tab = TaskTabIndex(bar, FormID());
    if (tab >= 0)
        bar->removeTab(tab);
}

void TqzForm::ChangeOwnerSession() {
    try {
        if (!FOwnerForm)
            return;
        if (qzConectionMgr)
            qzConectionMgr->ChangeSessionID(FormID(), FOwnerForm->ConnectionKey());
        QComboBox* combo = qzMain() ? qzMain()->DBCombo() : nullptr;
        if (!combo)
            return;
        for (int i = 0; i < combo->count(); ++i) {
            // by the window itself: two logons may report the same session id
            if (ComboDBForm(combo, i) == FOwnerForm) {
                combo->setCurrentIndex(i);
                break;
            }
        }
    } catch (...) {
        ShowMessageBox(tr("Databaseコネクション表示の切り替えに失敗しました。"),
                       qzo::platform::mb::ICONWARNING);
    }
}

QString TqzForm::GetSchemaPrefix(const QString& owner) const {
    return GetSchemaPrefixEx(owner, owner);
}

QString TqzForm::GetSchemaPrefixEx(const QString& owner, const QString& refSchema) const {
    const QString trimmed = owner.trimmed();
    if (SourceMode == TSourceMode::smText) {
        switch (G_ScriptOption.Owner) {
        case 0: break;
        case 1:
            if (FOwnerForm && trimmed == FOwnerForm->UserName())
                return {};
            break;
        case 2:
            if (trimmed == refSchema.trimmed())
                return {};
            break;
        default: return {};
        }
    }
    if (trimmed.isEmpty())
        return {};
    return QuoteName(owner) + QLatin1Char('.');
}

namespace {
// Every TqzFormQuery alive (user-interface thread only).
std::vector<TqzFormQuery*>& formQueries() {
    static std::vector<TqzFormQuery*> queries;
    return queries;
}

TqzForm* nearestForm(QWidget* widget) {
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (auto* form = qobject_cast<TqzForm*>(w))
            return form;
    return nullptr;
}

void bindQuery(qzo::db::Query* query, TqzDBForm* owner) {
    query->Close();
    query->Unprepare();
    query->SetConnection(owner ? owner->dbsMain() : nullptr);
}

void closeQuery(qzo::db::Query* query) {
    try {
        query->Close();
        query->Unprepare();
    } catch (...) {
        // the connection may already be gone while the window is destroyed
    }
}
}  // namespace

TqzFormQuery::TqzFormQuery(QWidget* holder) : m_holder(holder) {
    formQueries().push_back(this);
    if (TqzForm* form = Form(); form && form->OwnerForm())
        SetConnection(form->OwnerForm()->dbsMain());
}

TqzFormQuery::~TqzFormQuery() {
    auto& all = formQueries();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

TqzForm* TqzFormQuery::Form() const {
    return nearestForm(m_holder);
}

void TqzForm::RegisterQuery(qzo::db::Query* query) {
    if (!query || std::find(m_queries.begin(), m_queries.end(), query) != m_queries.end())
        return;
    m_queries.push_back(query);
    if (FOwnerForm)
        bindQuery(query, FOwnerForm);
}

void TqzForm::UnregisterQuery(qzo::db::Query* query) {
    m_queries.erase(std::remove(m_queries.begin(), m_queries.end(), query), m_queries.end());
}

void TqzForm::BindQueries() {
    for (qzo::db::Query* query : m_queries)
        bindQuery(query, FOwnerForm);
    for (TqzFormQuery* query : std::vector<TqzFormQuery*>(formQueries()))
        if (query->Form() == this)
            bindQuery(query, FOwnerForm);
}

void TqzForm::CloseQueries() {
    for (qzo::db::Query* query : m_queries)
        closeQuery(query);
    m_queries.clear();
    for (TqzFormQuery* query : std::vector<TqzFormQuery*>(formQueries()))
        if (query->Form() == this)
            closeQuery(query);
}

QRect FitRectInto(QRect r, const QRect& area) {
    r.setSize(r.size().boundedTo(area.size()));
    r.moveLeft(std::max(area.left(), std::min(r.left(), area.right() - r.width() + 1)));
    r.moveTop(std::max(area.top(), std::min(r.top(), area.bottom() - r.height() + 1)));
    return r;
}

namespace {
// The smallest size a child window opens at before the user has sized it.
constexpr QSize kFirstOpenMinimum(640, 420);

// Moves a rectangle into an area, cut to the area's size first; the top left
// stays inside when the rectangle is larger.

void fitNow(QMdiSubWindow* child, const QMdiArea* area) {
    if (!child || !area || !area->isVisible() || child->isMaximized() || child->isMinimized())
        return;
    const QRect space = area->viewport()->rect();
    // Before the main window has its size the workspace is no measure.
    if (space.width() < kFirstOpenMinimum.width() || space.height() < kFirstOpenMinimum.height() / 2)
        return;
    const QRect fitted = FitRectInto(child->geometry(), space);
    if (fitted != child->geometry())
        child->setGeometry(fitted);
}
}  // namespace

void FitInWorkspace(QMdiSubWindow* child, const QMdiArea* area) {
    fitNow(child, area);
    // Once more when the events of the opening are done: the main window may
    // have changed its bars for the new window, and the workspace with them.
    if (child && area)
        QTimer::singleShot(0, child, [child, area = QPointer<const QMdiArea>(area)] { fitNow(child, area); });
}

QMargins WindowFrameMargins(const QWidget* window) {
    if (window->isVisible() && window->frameGeometry() != window->geometry()) {
        const QRect f = window->frameGeometry(), g = window->geometry();
        return QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(),
                        f.bottom() - g.bottom());
    }
    return QMargins(kDialogFrameWidth / 2, kDialogFrameHeight - kDialogFrameWidth / 2, kDialogFrameWidth / 2,
                    kDialogFrameWidth / 2);
}

QRect FitStoredPlace(const QWidget* window, const QRect& stored) {
    const QMargins m = WindowFrameMargins(window);
    const QSize frame(m.left() + m.right(), m.top() + m.bottom());
    const QRect outer(stored.topLeft(), stored.size() + frame);
    const QScreen* screen = QGuiApplication::screenAt(outer.topLeft());
    if (!screen)
        screen = QGuiApplication::screenAt(outer.center());
    if (!screen)
        screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return stored;
    const QRect fitted = FitRectInto(outer, screen->availableGeometry());
    return QRect(fitted.topLeft(), fitted.size() - frame);
}

void PlaceOverMainWindow(QWidget* window) {
    if (!window || !window->isWindow() ||
        window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    QWidget* main = qzMain() ? qzMain()->MainWidget() : nullptr;
    const QScreen* screen = main ? main->screen() : window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect desk = screen->availableGeometry();
    const QMargins frame = WindowFrameMargins(window);
    // Over the main window's workspace (below its menu and tool bars), cut to
    // it where larger, and always within the screen.
    QRect target = desk;
    if (main && main->isVisible()) {
        QRect over = main->geometry();
        if (QMdiArea* area = qzMain()->MdiArea(); area && area->isVisible())
            over = QRect(area->mapToGlobal(QPoint(0, 0)), area->size());
        const QRect onScreen = over.intersected(desk);
        if (onScreen.width() >= 320 && onScreen.height() >= 200)
            target = onScreen;
    }
    const QRect outer = FitRectInto(window->geometry().marginsAdded(frame), target);
    const QRect inner = outer.marginsRemoved(frame);
    if (inner != window->geometry())
        window->setGeometry(inner);
}

// The size a window opens at without a stored layout: as large as its controls
// need, where the workspace has the room, and one that fits the workspace of a
// 1366 x 768 screen.
static QSize FirstOpenSize(const QWidget* frame) {
    QSize size = frame->size().expandedTo(kFirstOpenMinimum).expandedTo(frame->minimumSizeHint());
    const QMdiArea* area = qzMain() ? qzMain()->MdiArea() : nullptr;
    if (area && area->viewport()->width() >= kFirstOpenMinimum.width())
        size = size.boundedTo(area->viewport()->size());
    return size;
}

void TqzForm::LoadLayout() {
    const QString key = LayoutKey();
    if (key.isEmpty())
        return;
    TqzRegistry& reg = qzRegistry();
    QWidget* frame = Frame();
    if (!reg.OpenKey(kGuiKey + key, false)) {
        if (frame != this && !(frame->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)))
            frame->resize(FirstOpenSize(frame));
        return;
    }
    if (!(frame->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))) {
        // A side stored too small to work in opens as it would without a layout.
        frame->resize(qzo::app::ReadWindowSize(reg, frame != this ? FirstOpenSize(frame) : frame->size()));
        // A size stored on a larger screen is cut to this one's workspace.
        if (auto* child = qobject_cast<QMdiSubWindow*>(frame))
            FitInWorkspace(child, qzMain() ? qzMain()->MdiArea() : nullptr);
    }
    reg.CloseKey();
}

void TqzForm::SaveLayout() {
    const QString key = LayoutKey();
    if (key.isEmpty())
        return;
    TqzRegistry& reg = qzRegistry();
    if (!reg.OpenKey(kGuiKey + key, true))
        return;
    try {
        QWidget* frame = Frame();
        if (!(frame->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))) {
            reg.WriteInteger(QStringLiteral("Width"), frame->width());
            reg.WriteInteger(QStringLiteral("Height"), frame->height());
        }
    } catch (...) {
        reg.CloseKey();
        throw;
    }
    reg.CloseKey();
}

void TqzForm::Activate() {
    if (!qzMain())
        return;
    if (FOwnerForm) {
        if (QComboBox* combo = qzMain()->DBCombo())
            for (int i = 0; i < combo->count(); ++i)
                if (ComboDBForm(combo, i) == FOwnerForm) {
                    combo->setCurrentIndex(i);
                    break;
                }
    }
    if (QTabBar* bar = qzMain()->TaskBar()) {
        const int tab = TaskTabIndex(bar, FormID());
        if (tab >= 0)
            bar->setCurrentIndex(tab);
        bar->update();
    }
}

bool TqzForm::CloseQuery() {
    if (FModified) {
        if (auto* child = qobject_cast<QMdiSubWindow*>(parentWidget()))
            if (qzMain() && qzMain()->MdiArea() && qzMain()->MdiArea()->activeSubWindow() != child)
                qzMain()->MdiArea()->setActiveSubWindow(child);
        const int answer = ShowMessageBox(tr("情報が変更されています。コンパイルしますか？"),
                                          qzo::platform::mb::YESNOCANCEL | qzo::platform::mb::ICONQUESTION);
        if (answer == qzo::platform::mb::IDCANCEL)
            return false;
        if (answer == qzo::platform::mb::IDYES) {
            Compile();
            if (FModified)
                return false;
        }
    }
    SaveLayout();
    return true;
}

void TqzForm::closeEvent(QCloseEvent* e) {
    bool canClose = false;
    try {
        canClose = AskCloseOnce(this);
    } catch (...) {
        // a failing compile or layout write keeps the window open, with its message
        qzo::platform::handleException(std::current_exception());
    }
    if (!canClose) {
        e->ignore();
        return;
    }
    RemoveTaskTab();
    if (qzConectionMgr)
        qzConectionMgr->L_prcRemoveHandle(FormID());
    if (auto* child = qobject_cast<QMdiSubWindow*>(parentWidget()))
        child->setAttribute(Qt::WA_DeleteOnClose);
    else
        setAttribute(Qt::WA_DeleteOnClose);
    e->accept();
}

bool TqzForm::event(QEvent* e) {
    switch (qzo::platform::WindowMessage::messageOf(e)) {
    case qzo::platform::WM_DBCHANGE: DBChange(); return true;
    case qzo::platform::WM_RELOAD: Reload(); return true;
    default: break;
    }
    if (e->type() == QEvent::WindowTitleChange) {
        QTabBar* bar = qzMain() ? qzMain()->TaskBar() : nullptr;
        const int tab = TaskTabIndex(bar, FormID());
        if (tab >= 0)
            bar->setTabToolTip(tab, windowTitle());
    }
    return QWidget::event(e);
}

void TqzForm::MovePage(int delta) {
    if (!FPageControl || FPageControl->count() <= 1)
        return;
    FPageControl->setFocus();
    const int page = FPageControl->currentIndex() + delta;
    if (page >= 0 && page < FPageControl->count())
        FPageControl->setCurrentIndex(page);
}

// --- dialogs that fit the screen ----------------------------------------------------

namespace {

class TPageScrollArea : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override {
        if (!widget())
            return QScrollArea::sizeHint();
        const int f = 2 * frameWidth();
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        return widget()->sizeHint() + QSize(f + bar, f);
    }
    QSize minimumSizeHint() const override { return QSize(160, 120); }
};

}  // namespace

QSize FitDialogSize(const QWidget* dialog, QSize wanted) {
    QSize limit(kDialogMaxWidth - kDialogFrameWidth, kDialogMaxHeight - kDialogFrameHeight);
    const QScreen* screen = dialog ? dialog->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QSize area = screen->availableGeometry().size() - QSize(kDialogFrameWidth, kDialogFrameHeight);
        limit = limit.boundedTo(area);
    }
    return wanted.boundedTo(limit);
}

QWidget* MakeScrollingPage(QWidget* page, QWidget* parent) {
    auto* area = new TPageScrollArea(parent);
    area->setObjectName(page->objectName());
    page->setObjectName(page->objectName() + QStringLiteral("Panel"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(page);
    return area;
}

void LoadDialogBounds(QWidget* dialog, const QString& key) {
    TqzRegistry& reg = qzRegistry();
    if (!reg.OpenKey(key, false))
        return;
    const QRect g = dialog->geometry();
    const int left = reg.GetInteger(QStringLiteral("Left"), g.left());
    const int top = reg.GetInteger(QStringLiteral("Top"), g.top());
    const QSize size = FitDialogSize(dialog, qzo::app::ReadWindowSize(reg, g.size()));
    reg.CloseKey();
    // A place stored on a larger or another screen is brought back onto this one.
    const QRect place = FitStoredPlace(dialog, QRect(QPoint(left, top), size));
    dialog->resize(place.size());
    dialog->move(place.topLeft());
}

void SaveDialogBounds(const QWidget* dialog, const QString& key) {
    TqzRegistry& reg = qzRegistry();
    try {
        if (reg.OpenKey(key, true)) {
            reg.WriteInteger(QStringLiteral("Left"), dialog->x());
            reg.WriteInteger(QStringLiteral("Top"), dialog->y());
            reg.WriteInteger(QStringLiteral("Width"), dialog->width());
            reg.WriteInteger(QStringLiteral("Height"), dialog->height());
        }
    } catch (...) {
    }
    reg.CloseKey();
}

}  // namespace qzo::app
