#pragma once
// The base of every editor, tool, monitor and option window: ties the window to
// the connection window it works for, gives it an identity (FormID) and a tab on
// the main window's task bar, asks before a modified window closes, and keeps its
// size under its own layout key.
//
// Windows are made by CreateForm<T>(owner, ...): it constructs the window and then
// initialises it, because the start-up calls functions a derived window overrides
// (LoadLayout, AfterCreate) and a C++ constructor does not dispatch those. OpenForm
// first looks for an open window with the same class and caption working for the
// same connection window and returns that one instead, so each caption has one
// window per connection window.

#include "app/db_form.h"
#include "db/query.h"

#include <QComboBox>
#include <QIcon>
#include <QMargins>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QMdiArea;
class QMdiSubWindow;
class QTabBar;
class QMenu;
class QTabWidget;

namespace qzo::app {

// What a window needs of the main window. The main window registers itself at
// start (SetQzMain); tests may register a small stand-in.
class TqzMainServices {
public:
    virtual ~TqzMainServices() = default;
    virtual QWidget* MainWidget() = 0;
    virtual QMdiArea* MdiArea() = 0;
    virtual QTabBar* TaskBar() = 0;    // pagTaskBar: one tab per window, tab data = FormID
    virtual QComboBox* DBCombo() = 0;  // cmbDBName: item data = the connection window
    virtual TqzDBForm* CurrentForm() = 0;
    // An open window of the class (or a derived one) with exactly this caption.
    virtual QWidget* FindWindow(const QMetaObject* cls, const QString& caption, bool show) = 0;
    virtual QIcon Image(int index) = 0;  // imgMain

    // Panel 2 of the status bar, its default text from the current connection
    // window, the connection combo's change, the workspace list and the actions
    // for the connection in front. Stand-ins may leave them empty.
    virtual QString StatusText() const { return {}; }
    virtual void SetStatusText(const QString& /*text*/) {}
    virtual void SetDefMessage() {}
    virtual void cmbDBNameChange() {}
    virtual void ShowWorkSpace(TqzDBForm* /*eraseForm*/) {}
    virtual void prcfObjectFrontShow(TqzDBForm* /*currentForm*/) {}
};

TqzMainServices* qzMain();
// The main window's image, or none without a main window.
QIcon MainImage(int index);
void SetQzMain(TqzMainServices* main);

// The connection window stored as a combo item's data.
TqzDBForm* ComboDBForm(const QComboBox* combo, int index);
QVariant ComboDBFormData(TqzDBForm* form);
// Fills a window's own connection combo with the main window's connection list;
// returns the index of owner's entry, found by its session id (MYSID), or -1.
int CopyDBComboItems(QComboBox* combo, const TqzDBForm* owner);

// The window shown by an MDI child (the child itself for a plain one).
QWidget* MdiChildWindow(QMdiSubWindow* child);
// The MDI children from the last to the first of the order that lists the most
// recently activated first, i.e. the least recently activated first. Held as
// QPointer: closing one may run the deferred deletes of others (a question's
// event loop, a long call's wait), so a caller that closes or asks while it
// walks the list skips the ones that have gone (null).
QList<QPointer<QMdiSubWindow>> MdiChildrenLastToFirst(QMdiArea* area);
// FindWindow over an MDI area: the first window of the class (or a derived one)
// whose caption equals caption exactly, shown and brought up when show is set.
// With a connection window given, only a window working for it counts: two
// connection windows on one database give their windows the same captions.
QWidget* FindMdiWindow(QMdiArea* area, const QMetaObject* cls, const QString& caption, bool show,
                       const TqzDBForm* connection = nullptr);

// The connection window a window opened for owner works for: owner itself, the
// connection window of owner's window, or the current one when owner is the
// main window; none otherwise.
TqzDBForm* ConnectionOfOwner(QObject* owner);

// The open window OpenForm brings up instead of making one: of the class, with
// the caption, working for owner's connection window.
QWidget* FindOpenForm(QObject* owner, const QMetaObject* cls, const QString& caption);

// The largest outer size any dialog of the program takes: it must fit a
// 1280x720 screen, window frame included.
inline constexpr int kDialogMaxWidth = 1280, kDialogMaxHeight = 720;
// Room left for the window frame and title bar, which the platform adds.
inline constexpr int kDialogFrameWidth = 16, kDialogFrameHeight = 40;

// The client size a dialog may take: its wanted size, no larger than 1280x720 or
// the available area of its screen (room left for the frame).
QSize FitDialogSize(const QWidget* dialog, QSize wanted);

// A dialog's place and size under a settings key (Left, Top, Width, Height):
// read back within the screen (FitDialogSize), stored quietly (a layout that
// cannot be stored is not worth a message).
void LoadDialogBounds(QWidget* dialog, const QString& key);
void SaveDialogBounds(const QWidget* dialog, const QString& key);

// Puts a dialog page into a scroll area for the page's tab: the area's size hint
// is the page's whole size (so the dialog opens as large as the screen allows),
// while it can shrink to a small minimum and scroll. The area takes the page's
// object name; the page is renamed with "Panel" appended.
QWidget* MakeScrollingPage(QWidget* page, QWidget* parent);

// Puts an MDI child fully inside the visible workspace of its area, cut to the
// workspace's size where larger (nothing for a maximised or minimised child).
void FitInWorkspace(QMdiSubWindow* child, const QMdiArea* area);
// Puts a top-level tool window over the main window's workspace, frame
// included, and fully on its screen (cut to the screen where larger). Called
// after the window has restored its own layout, before and after it shows.
void PlaceOverMainWindow(QWidget* window);

// A rectangle moved into an area, cut to the area's size first; its top left
// stays inside when it is larger. Every window that restores a stored place
// (the main window, dialogs, tool windows) fits it to its screen with this.
QRect FitRectInto(QRect rect, const QRect& area);

// The frame the platform adds around a window: measured once it is shown, else
// the usual allowance for a title bar and borders.
QMargins WindowFrameMargins(const QWidget* window);
// A window's stored place as move() and resize() of a top-level window take it
// (the top left of its frame, the size inside the frame), as it may open: the
// frame on the screen that holds the place (else the window's own screen), cut
// to that screen's available area where larger.
QRect FitStoredPlace(const QWidget* window, const QRect& stored);

// The index of the task-bar tab of a window (searched from the last tab), or -1.
int TaskTabIndex(const QTabBar* bar, std::int32_t formId);

// A task caption as its tab shows it: up to 16 characters as they are, longer ones
// cut to 14 characters followed by "…".
QString TaskTabCaption(const QString& caption);
// What a task-bar tab is given for a text: a tab bar takes the letter after an
// "&" for a shortcut of the tab's, which would take that Alt key from the
// menus, so the "&" goes doubled (and the bar draws one).
QString TaskTabText(const QString& text);

// The window's own menu ("オブジェクトリスト(&O)", "SQL実行(&O)", "INDEX(&O)", ...)
// that the main window shows in its menu bar while the window is the active one.
void SetMergedMenu(QWidget* window, QMenu* menu);
QMenu* MergedMenuOf(const QWidget* window);
// A window's copy of one of the main window's report items: it shows the item's
// shortcut without taking it (one key on two active items would fire neither);
// the main window's item hands the key on to the active window's copy.
void MarkReportCopy(QAction* copy, const QAction* mainItem);
QAction* FindReportCopy(const QWidget* window, const QString& reportName);
// The report an item stands for: a copy's report name, else the item's caption.
QString ReportNameOf(const QAction* item);

// Draws combo entries that carry connection windows in their connection's colours.
class TqzDBComboDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

// A connection combo: its entries carry connection windows and are drawn in their
// connection's colours, in the list and in the closed box alike. The list is
// made when it first drops down (a combo's list view is the dearest part of
// it, and most windows show the box long before anyone opens it).
class TqzDBComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TqzDBComboBox(QWidget* parent = nullptr);
    void showPopup() override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    bool m_delegateSet = false;
};

enum class TSourceMode { smShow, smText };

class TqzForm : public QWidget {
    Q_OBJECT
public:
    explicit TqzForm(QWidget* parent = nullptr);
    ~TqzForm() override;

    // The start-up after construction (see CreateForm). An exception leaves the
    // window out of the MDI area; the caller frees it.
    void Initialize(QObject* owner);
    // Gives controls made after Initialize (a page or group built when first
    // needed) the shell's set-up that Initialize gave the window's others;
    // before Initialize nothing, as Initialize will give it them.
    void SetupLateControls(QWidget* root) const;

    TqzDBForm* OwnerForm() const { return FOwnerForm; }
    // The window this one was made for and goes with (none for the main window).
    QObject* OwnerObject() const { return m_ownerObject; }
    // Stores a different connection window and binds the window's queries to it.
    void SetOwnerForm(TqzDBForm* form);
    int ObjType() const { return FObjType; }
    void SetObjType(int objType);
    bool IsNew() const { return FIsNew; }
    void SetIsNew(bool isNew);  // always runs ChangedIsNew
    bool Modified() const { return FModified; }
    void SetModified(bool modified) { FModified = modified; }
    bool UseLowerName() const { return FUseLowerName; }
    QString TaskCaption() const;
    void SetTaskCaption(const QString& caption);
    // The low 32 bits of the window object's address.
    std::int32_t FormID() const;
    QTabWidget* PageControl() const { return FPageControl; }

    TSourceMode SourceMode = TSourceMode::smShow;

    void SetTaskImage(int imageIndex);
    void CreateTaskButton();
    void ChangeOwnerSession();
    QString GetSchemaPrefix(const QString& owner) const;
    QString GetSchemaPrefixEx(const QString& owner, const QString& refSchema) const;

    // Queries the window owns: bound to the owner's main connection, closed when
    // the window goes. A query registered here must be unregistered before it is
    // destroyed; TqzFormQuery does both by itself.
    void RegisterQuery(qzo::db::Query* query);
    void UnregisterQuery(qzo::db::Query* query);

    // Hooks the main window and the connection windows call.
    virtual void ChangedIsNew() {}
    virtual void Compile() {}
    virtual void Reload() {}
    virtual void DBChange() {}
    // Width and Height below GUI\<LayoutKey()>, in the normal state only.
    virtual void LoadLayout();
    virtual void SaveLayout();
    // The window kind's subkey below GUI ("INDEX"); none for an empty text.
    virtual QString LayoutKey() const { return {}; }
    // Modal dialogs among the windows answer false.
    virtual bool IsMdiChild() const { return true; }
    // Run each time the window becomes the active MDI child.
    virtual void Activate();
    // Whether the window may close: asks about unapplied changes and saves the layout.
    virtual bool CloseQuery();

protected:
    // The derived window's part of the start-up: CreateTaskButton, ObjType or
    // SetTaskImage, TaskCaption, IsNew, loading.
    virtual void AfterCreate() {}
    // The widget that carries the window's frame: its MDI child, or itself.
    QWidget* Frame() const;
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void BindQueries();
    void CloseQueries();
    void RemoveTaskTab();
    void MovePage(int delta);

    TqzDBForm* FOwnerForm = nullptr;
    int FObjType = 0;
    bool FIsNew = false;
    bool FModified = false;
    bool FUseLowerName = false;
    bool m_controlsSetUp = false;  // Initialize has set the controls up
    QTabWidget* FPageControl = nullptr;
    QPointer<QObject> m_ownerObject;
    std::vector<qzo::db::Query*> m_queries;
};

// One close of many windows: the program's exit, a connection window closing
// with the windows working for it. While a round lives, a window that agreed to
// close is not asked again, whoever closes it next (the exit asks every window,
// then each connection window closes its own). Rounds nest; the answers are
// forgotten when the outermost one ends, so a close that did not happen asks
// afresh next time.
class TCloseRound {
public:
    TCloseRound();
    ~TCloseRound();
    TCloseRound(const TCloseRound&) = delete;
    TCloseRound& operator=(const TCloseRound&) = delete;
};

// Whether the window may close: its CloseQuery, unless it agreed already in the
// running close round.
bool AskCloseOnce(TqzForm* form);

// The windows that go with owner (opened for it, or working for it as their
// connection window) and those that go with them,
// the MDI children from the least recently activated, the other windows after.
QList<QPointer<TqzForm>> DependentForms(const QObject* owner);
// Closes them (each asked once, see AskCloseOnce), while owner is still whole.
void CloseDependentForms(const QObject* owner);
// Deletes them without asking: owner is being destroyed. Called first thing in
// the owner's destructor, while what their destructors reach is still there.
void DeleteDependentForms(const QObject* owner);

// A query that belongs to a window or to a widget inside one (a frame, a page):
// it follows the connection window of the window holding it, as RegisterQuery
// does, without being registered by hand, and is forgotten when it is destroyed
// before the window. A frame made before it was placed into its window is bound
// when the window takes its connection window.
class TqzFormQuery : public qzo::db::Query {
public:
    explicit TqzFormQuery(QWidget* holder);
    ~TqzFormQuery() override;
    TqzFormQuery(const TqzFormQuery&) = delete;
    TqzFormQuery& operator=(const TqzFormQuery&) = delete;

    // The window the query works for: the nearest TqzForm at or above its holder.
    TqzForm* Form() const;

private:
    QPointer<QWidget> m_holder;
};

template <class T, class... Args> T* CreateForm(QObject* owner, Args&&... args) {
    std::unique_ptr<T> form(new T(std::forward<Args>(args)...));
    form->Initialize(owner);
    return form.release();
}

template <class T, class... Args> T* OpenForm(QObject* owner, const QString& caption, Args&&... args) {
    if (T* open = qobject_cast<T*>(FindOpenForm(owner, &T::staticMetaObject, caption)))
        return open;
    return CreateForm<T>(owner, std::forward<Args>(args)...);
}

}  // namespace qzo::app
