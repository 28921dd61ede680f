#pragma once
// The main window: the MDI parent of every connection, editor and tool window,
// with its control bar of six tool bars, the connection combo, the task bar of
// open windows, the workspace list and the status bar. It starts and stops the
// program and keeps its own layout below GUI\MAIN.

#include "app/base_form.h"
#include "app/options.h"
#include "shell/command_line.h"
#include "shell/image_list.h"

#include <QKeySequence>
#include <QMainWindow>
#include <QMap>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

class QAction;
class QComboBox;
class QTreeWidgetItem;
class QUrl;
class QMdiArea;
class QMenu;
class QSplitter;
class QToolBar;
class QTimer;
class QToolButton;
namespace qzo::app {
class THTMLHelp;
}
namespace qzo::shell {

class TqzMenuBar;
class TqzTaskBar;
class TqzWorkSpaceList;
class TQzInfoCheck;
class TEditCommands;

}  // namespace qzo::shell

namespace qzo::controls {
class TqzStatusBar;
}

// What the main window needs of the windows above it (opening an object's editor,
// the connection windows' services, the performance window's automatic save)
// comes from the catalog (app/catalog.h, app/services.h): the main window names
// no subsystem.

namespace qzo::shell {

// Opens the editor of an object through the catalog's window kind for its code.
QWidget* OpenObjectEditor(qzo::app::TqzDBForm* cw, int objectType, const QString& schema,
                          const QString& objectName, qzo::app::TOpenMode openMode, bool showRefObject,
                          int defTopRecord);

// The addresses of the home page and the FAQ page (the build's QZO_HOMEPAGE_URL
// and QZO_FAQ_URL; empty when not given, and the item is then left out).
struct TWebAddresses {
    QString HomePageTop;
    QString HomePageFAQ;
};
TWebAddresses& MainWebAddresses();

class TfrmMain : public QMainWindow, public qzo::app::TqzMainServices {
    Q_OBJECT
public:
    // The tool bars in the order the layout reads them.
    static const QStringList kBarNames;

    // beforeText: see FormCreate.
    explicit TfrmMain(QWidget* parent = nullptr, const std::function<void()>& beforeText = {});
    ~TfrmMain() override;

    // The program's start (runs once, from the constructor). beforeText runs
    // once what measures no text is done, before the first text is measured
    // (the program's start waits there for its fonts).
    void FormCreate(const std::function<void()>& beforeText = {});
    // Once the window is up (queued after its first paint, activated or not):
    // layout, command line, logon. Runs once.
    void FormActivate();
    bool FormCloseQuery();
    void FormClose();

    void LoadMainLayout();
    void SaveMainLayout();
    void ResetToolBars();

    // Services for every window.
    qzo::app::TqzDBForm* CurrentForm() override;
    qzo::app::TqzDBForm* GetDBForm(const QString& serverName);
    QWidget* FindWindow(const QMetaObject* cls, const QString& caption, bool show) override;
    void SetDefMessage() override;
    void SetLoopMessage(int nowCount, int maxCount);
    void prcfObjectFrontShow(qzo::app::TqzDBForm* currentForm);
    void cmbDBNameChange();

    // TqzMainServices
    QWidget* MainWidget() override { return this; }
    QMdiArea* MdiArea() override { return mdiArea; }
    QTabBar* TaskBar() override;
    QComboBox* DBCombo() override { return cmbDBName; }
    QIcon Image(int index) override { return imgMain.Image(index); }

    // Panel 2 of the status bar.
    QString StatusText() const override;
    void SetStatusText(const QString& text) override;

    // The command line the first activation reads (the program's arguments by
    // default; tests set their own).
    QStringList Arguments;
    // The present number of monitors (tests set their own).
    std::function<int()> MonitorCount;

    // Display menu and task bar.
    void mnuDisplayClick();
    void mnuToolClick(int tag);
    void mnuWorkSpaceClick();
    void mnuTaskBarClick();
    void mnuStsbarClick();
    void SetObjectViewStyle(qzo::app::TObjectViewStyle style);
    void mnuReloadClick();
    void pagTaskBarChange(int index);
    void mnuCloseWindowClick();

    // Workspace list: side 1 top, 2 bottom, 3 left, 4 right; its size along the side.
    int WorkSpaceAlign() const { return m_workSpaceAlign; }
    void SetWorkSpaceAlign(int align);
    int WorkSpaceSize() const { return m_workSpaceSize; }
    void SetWorkSpaceSize(int size);
    // The client extent the workspace size is measured against.
    QSize ClientSize() const;

    // Tool-bar placement.
    QToolBar* Bar(const QString& name) const;
    bool BarFloating(const QToolBar* bar) const;
    QRect BarRect(const QToolBar* bar) const;
    void FloatBar(QToolBar* bar, const QRect& rect, bool visible);
    void DockBar(QToolBar* bar, const QRect& rect, bool visible);

    // Runs the logon dialog (or the logon hook); first activation step 3.
    void actDBLogonExecute();
    // The current connection's session was lost: logs on again with the same
    // logon. Enabled only while it is lost.
    void actDBReconnectExecute();

    // The help topic of a context id.
    void ShowHelpContext(int context);
    // The option dialogs' services (part of RegisterShell).
    static void ProvideOptionServices();

    // Menus built from files and settings.
    void SetCommandList();
    void SetReportList();
    void SetHomePage();
    void SetExcelExt();
    void SetShortCut();
    // The help key F1, unless a command holds it.
    void GiveHelpKeyWay();
    void mnuUserCommandClick(QAction* item);
    void mnuReportClick(QAction* item);
    void UpdateReportItems();

    // Tips check.
    void prcCheckQZInfoUpdated();
    void mnuQzInfoClick();

    // Workspace strip.
    void ShowWorkSpace(qzo::app::TqzDBForm* eraseForm);
    TqzWorkSpaceList* WorkSpaceList() const { return lstWorkSpace; }
    // Opens the selected entries: mode -1 with the option OpenMode; askTop asks for
    // a row count per entry.
    void WorkSpaceOpen(int mode, bool askTop);
    void WorkSpaceExec();
    void WorkSpaceRename();
    void WorkSpaceDelete();
    void WorkSpaceDropObjects(qzo::app::TqzDBForm* form, QWidget* sourceList);
    void popWorkSpacePopup();
    void SetWorkSpaceViewStyle(int style);
    void WorkSpaceDock(int align);

    // Options dialogs.
    void actToolOptionExecute();
    void actToolEditorOptionExecute();
    // The general options dialog on a page (the AI panel opens its own).
    bool ShowOptions(int page, QWidget* owner);
    // Gives an editor the shared settings, the editor pop-up menu and the macro list.
    void SetupEditor(QWidget* memo);
    void TileChildren(Qt::Orientation orientation);

    TEditCommands* EditCommands() const { return m_edit; }
    QMenu* EditorPopup() const { return popEditor; }

protected:
    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void BuildActions();
    void BuildCatalogCommands();
    void RegisterOwnCommands();
    void BuildMenus();
    void BuildBars();
    void MergeWindowMenu(QMdiSubWindow* child);
    void YieldShortcutsTo(QMdiSubWindow* child);
    void BuildClient();
    // The status bar and the workspace list, which measure text as they are made.
    void BuildTextParts();
    QAction* MakeAction(const char* name, const QString& caption, const QString& hint);
    void SetEnabledByName(const QString& name, bool enabled);
    // The main window's own command or control of that name (not one of a
    // child window's), looked up once: the enabling of the commands runs on
    // every change of the front window.
    QObject* OwnNamed(const QString& name);
    void AdjustControlBar();
    // DockBar without the control bar's new flow (the caller flows it once).
    void PlaceDocked(QToolBar* bar, const QRect& rect, bool visible);
    void PlaceWorkSpace();
    void ShowForm(QWidget* window);
    void ShowHelp(unsigned command, int data);
    void BuildToolActions();
    void BuildWorkSpace();
    QList<qzo::app::TqzDBForm*> ConnectionWindows() const;
    QList<QTreeWidgetItem*> SelectedWorkSpaceItems() const;

    TImageList imgMain;
    TqzMenuBar* mnuMain = nullptr;
    QMenu* mnuFile = nullptr;
    QMenu* mnuEdit = nullptr;
    QMenu* mnuAdmin = nullptr;
    QMenu* mnuTool = nullptr;
    QMenu* mnuCommandMenu = nullptr;
    QMenu* mnuReportMenu = nullptr;
    QAction* mnuTB1 = nullptr;
    QAction* mnuTB2 = nullptr;
    QMenu* mnuHelpHomePage = nullptr;
    QAction* mnuQzInfo = nullptr;
    QMenu* popEditor = nullptr;
    TQzInfoCheck* m_qzInfo = nullptr;
    TEditCommands* m_edit = nullptr;
    QMenu* mnuDisplay = nullptr;
    QMenu* mnuToolbar = nullptr;
    QMenu* mnuWindow = nullptr;
    QMenu* mnuHelp = nullptr;
    QMenu* popTask = nullptr;
    QMenu* popWorkSpace = nullptr;
    QWidget* ctlTop = nullptr;
    QComboBox* cmbDBName = nullptr;
    QSplitter* splWorkSpace = nullptr;
    TqzWorkSpaceList* lstWorkSpace = nullptr;
    QMdiArea* mdiArea = nullptr;
    QWidget* pnlTaskBar = nullptr;
    TqzTaskBar* pagTaskBar = nullptr;
    qzo::controls::TqzStatusBar* stsMain = nullptr;
    qzo::app::THTMLHelp* hlpMain = nullptr;
    QMap<QString, QToolBar*> m_bars;
    QMap<QToolBar*, QPointer<QWidget>> m_floats;
    // Where each docked bar belongs in the control bar (its stored place); bars
    // without commands are drawn without room, see AdjustControlBar.
    QMap<QToolBar*, QRect> m_barRects;

    int m_workSpaceAlign = 2;
    int m_workSpaceSize = 100;
    QMap<QString, QPointer<QObject>> m_ownNamed;
    bool m_ownNamedFilled = false;
    bool m_activated = false;
    // The start (FormActivate) waits in the queue for the first paint.
    bool m_startQueued = false;
    // While the window is made its bars are given their commands one by one; the
    // bars are flowed once, at the end of the start, not after each of them.
    bool m_building = true;
    // The active window's own menu, shown before "ウィンドウ(&W)" while it is active.
    QPointer<QMenu> m_mergedMenu;
    // The main window's shortcuts the active window holds for its own commands
    // (the SQL window's F5), with the key each had.
    std::vector<std::pair<QPointer<QAction>, QKeySequence>> m_yielded;
    bool m_inComboChange = false;
    bool m_closing = false;
    TCommandLine m_commandLine;
    // The command and report files the menus left out as unreadable, named in
    // the status bar until both menus read clean again.
    QStringList m_unreadableCommands;
    QStringList m_unreadableReports;
    QString m_unreadableText;
    void ShowUnreadableFiles();
    // Takes a stale Esc hint off the status bar once no work runs.
    QTimer* m_escapeHintCheck = nullptr;
};

// The one main window, or null before it is made and after it is gone.
TfrmMain* frmMain();

// Gives the controls of every new window the user's options (editor options,
// lower-case edits): provides the catalog's SvcControlSetup. Part of RegisterShell.
void RegisterShellControlSetup();

// The shell's part of the catalog: the services it gives the lower layers (open a
// web page, help topics, the workspace strip, the controls' setup). Its own menu
// commands enter the catalog when the main window is built. Called from main.cpp.
void RegisterShell();

}  // namespace qzo::shell
