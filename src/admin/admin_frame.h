#pragma once
// The frame every administration list window derives from: the caption "title
// user @ database" (one window per caption), the connection combo that switches
// the window to another open connection and closes it when its connection is
// gone, the list filled from a query with the Esc and privilege rules, the find
// box, the selection loop of the bulk actions, and the clipboard and Excel
// outputs of the list. A member window gives its row of the member table and
// its own pages, columns, queries and actions.
//
// Made by Open<T>(connection window): the window works for that connection
// window from the start (the main window owns it as a component, so it outlives
// the connection window and closes itself on the next connection change).

#include "admin/admin_members.h"
#include "app/base_form.h"
#include "platform/application.h"
#include "toolkit/connection_tie.h"
#include "toolkit/list_output.h"

#include <QPointer>
#include <QTreeWidget>

#include <functional>

class QAction;
class QHBoxLayout;
class QMenu;
class QToolBar;
class QToolButton;
class QTreeWidgetItem;
class QVBoxLayout;

namespace qzo::controls {
class TqzListView;
class TqzStrEdit;
}  // namespace qzo::controls

namespace qzo::db {
class EOracleError;
}

namespace qzo::admin {

// One column of a list: caption, width in pixels, alignment.
// A server error that says the user may not read or do something (ORA-00942,
// 01031, 01039, 01720), as against a lost connection or any other failure.
bool IsPrivilegeError(int oraCode);
// Whether the error is a missing right, the one failure of a read the user is
// told as such; a lost connection and every other error go on to the caller.
bool IsMissingRight(const db::EOracleError& e);

struct TListColumn {
    QString caption;
    int width = 100;
    Qt::Alignment align = Qt::AlignLeft;
};

// What the shared reading loop fills: the list, its columns and query; the find
// panel's hint; the picture of every row.
struct TListFill {
    qzo::controls::TqzListView* list = nullptr;
    // The page the list and the find panel move onto, for windows that share
    // one list between their pages (null: they stay where they are).
    QWidget* page = nullptr;
    QString sql;
    QList<TListColumn> columns;
    QString findHint;
    int image = -1;
};

// The rows a list or tree shows while a window reads them again itself: taken out when
// made, they come back with their selection in place of what was read when it
// goes before Replaced() (the read failed: a lost connection, Esc), and are
// deleted with it after Replaced(). A list gone meanwhile takes them along.
class TShownRows {
public:
    explicit TShownRows(QTreeWidget* list);
    ~TShownRows();
    TShownRows(const TShownRows&) = delete;
    TShownRows& operator=(const TShownRows&) = delete;
    // The rows read stand: the old ones go.
    void Replaced();

private:
    QPointer<QTreeWidget> m_list;
    QList<QTreeWidgetItem*> m_rows;
    QList<QTreeWidgetItem*> m_selected;
    QTreeWidgetItem* m_current = nullptr;
    bool m_replaced = false;
};

class TfrmAdminBase : public app::TqzForm {
    Q_OBJECT
public:
    ~TfrmAdminBase() override;

    // Opens the window of class T for a connection window; ends with the silent
    // abort (the open one brought to the front) when a window of T with the same
    // caption is open.
    template <class T> static T* Open(app::TqzDBForm* connection) {
        return Open<T>(connection, AdminMember(ClassName(&T::staticMetaObject)));
    }
    // The same for a window whose row is given (T's constructor takes the
    // connection window and uses that row).
    template <class T> static T* Open(app::TqzDBForm* connection, const TAdminMember& member) {
        CheckOpen(&T::staticMetaObject, member, connection);
        return app::CreateForm<T>(app::qzMain() ? app::qzMain()->MainWidget() : nullptr, connection);
    }

    const TAdminMember& Member() const { return m_member; }
    // The class name without its namespace ("TfrmDustBox").
    static QString ClassName(const QMetaObject* cls);
    // title + user + " @ " + database of the owner's main connection.
    QString CaptionText() const;

    // The connection combo changed: bind to its connection window and reload.
    void cmbDBNameChange();
    // The set of connections changed: refill the combo, keep the selection of
    // the owner's session, close the window when it is gone.
    void DBChange() override;
    QString LayoutKey() const override { return m_member.layoutKey; }

    void actOutputClipboardExecute();
    void actOutputExcelExecute();
    // The save dialog (starting in startFolder, the proposal selected), then the
    // workbook of the rows rowsOf gives; a failed write names the file.
    void SaveListWorkbook(const std::function<toolkit::TListRows()>& rowsOf, const QString& proposal,
                          const QString& startFolder);
    // Enables the outputs by the rows the active list would write.
    void UpdateOutputActions();

    // Components every member carries: the member fills the bar; the
    // connection panel stands beside it.
    QToolBar* tolCmd = nullptr;
    QWidget* pnlName = nullptr;
    app::TqzDBComboBox* cmbDBName = nullptr;
    QMenu* mnuObject = nullptr;
    QAction* actRefresh = nullptr;
    QAction* actExit = nullptr;
    QAction* actOutput = nullptr;
    QToolButton* btnOutput = nullptr;
    QMenu* popOutput = nullptr;
    QAction* actOutputExcel = nullptr;
    QAction* actOutputClipboard = nullptr;
    QWidget* pnlFind = nullptr;
    qzo::controls::TqzStrEdit* txtFind = nullptr;
    QToolBar* tolFind = nullptr;
    QAction* btnFind = nullptr;

protected:
    TfrmAdminBase(const QString& className, app::TqzDBForm* connection, QWidget* parent = nullptr);
    // A window whose row is not in the table; the row outlives the window.
    TfrmAdminBase(const TAdminMember& member, app::TqzDBForm* connection, QWidget* parent = nullptr);

    // Window-specific settings before the combo is filled (construction step 7).
    virtual void WindowSettings() {}
    // Window-specific preparation after a connection switch, before Reload.
    virtual void PrepareConnection() {}
    // The list the outputs write (the active page's), and its Excel prefix.
    virtual qzo::controls::TqzListView* OutputList() const { return nullptr; }
    virtual QString OutputPrefix() const;
    // The open and delete actions of the list keys (null: none).
    virtual QAction* OpenAction() const { return nullptr; }
    virtual QAction* DeleteAction() const { return nullptr; }

    // Sets the caption and the task caption from the owner's connection.
    void UpdateCaption();
    // The shared reading loop (clear, columns, query, rows until Esc, find filter).
    // A server error shows the privilege message and keeps the rows read.
    void FillList(const TListFill& fill);
    // Runs a read; a server error becomes the privilege warning (when the
    // member shows it), every other error goes on to the caller.
    void GuardPrivilege(const std::function<void()>& read);
    // Runs action on each selected item from the first, deselecting it after;
    // Esc stops and leaves the rest selected. False when the window closed.
    bool SelectionLoop(qzo::controls::TqzListView* list, bool scroll,
                       const std::function<void(QTreeWidgetItem*)>& action);
    // Makes a list the frame's: context menu, list keys, output enabling.
    void AttachList(qzo::controls::TqzListView* list);
    // The body below the tool bar, where members put their lists and pages.
    QVBoxLayout* Body() const { return m_body; }
    // The main image list's picture.
    static QIcon Picture(int index);

    void AfterCreate() override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    static void CheckOpen(const QMetaObject* cls, const TAdminMember& member, app::TqzDBForm* connection);
    void FillCombo();
    void FindEntered();
    QList<QTreeWidgetItem*> OutputRows(qzo::controls::TqzListView* list) const;

    const TAdminMember& m_member;
    QPointer<app::TqzDBForm> m_connection;  // the window it was opened for
    toolkit::TConnectionTie m_tie;
    QVBoxLayout* m_body = nullptr;
    bool m_shown = false;
};

}  // namespace qzo::admin
