#pragma once
// The connection window: one MDI child of the main window per logon. It owns the
// three sessions of the logon (main, background, SYSDBA trace), reads the facts
// of the server once after connecting, registers the session with the
// connection manager, the connection combo and the task bar, and serves every
// window working for it with SQL services on its one shared query qryExec.
//
// Made only by Create, which connects and registers; a failure on the way leaves
// nothing registered and no window behind.

#include "app/connection_mgr.h"
#include "app/db_form.h"
#include "app/options.h"
#include "db/connection.h"
#include "db/query.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <optional>

#include <cstdint>
#include <memory>

class QAction;
class QIODevice;
class QLabel;
class QMdiSubWindow;
class QSplitter;
class QTimer;
class QToolBar;
class QToolButton;
class QTreeWidgetItem;

namespace qzo::connection {
class TObjectActions;
class TObjectNavigator;
class TObjectReport;
class TObjectTools;
}  // namespace qzo::connection

namespace qzo::controls {
class TqzComboBox;
class TqzListView;
class TqzTreeView;
}  // namespace qzo::controls

namespace qzo::connection {

class TfrmObject : public qzo::app::TqzDBForm {
    Q_OBJECT
public:
    // Builds, connects and registers the window. sid is the database (the connect
    // text the client parses), userId the user or "proxy[user]" for a proxy
    // logon, mode the role code of LogonRoleNames (0 normal, 1 SYSDBA, 2 SYSOPER,
    // 3 SYSASM, ...); charSet the client character set; acsPoint 1 for Amazon
    // RDS; color the connection's background colour; newPassword, when set,
    // the password the logon changes the expired one to (the sessions then use it).
    // Throws what the logon or the registration threw; nothing stays behind then.
    static TfrmObject* Create(QObject* owner, const QString& sid, const QString& userId,
                              const QString& password, int mode, const QString& charSet, int acsPoint,
                              qzo::app::TColor color, bool production = false, bool readOnly = false,
                              const QString& newPassword = QString());
    ~TfrmObject() override;

    // The window's identity: its address truncated to 32 bits; the key of its
    // task tab and of its entry in the connection manager's window list.
    std::int32_t FormID() const;

    // TqzDBForm
    qzo::db::Connection* dbsMain() const override { return m_dbsMain.get(); }
    QString UserName() const override;
    QString DatabaseName() const override;
    int ObjectCount() const override;
    int SelectedObjectCount() const override;
    void SetObjectViewStyle(qzo::app::TObjectViewStyle style) override;
    void ExecuteSQL(const QString& sql) override;
    void actNewExecute(int objectType) override;

    qzo::db::Connection* dbsBG() const { return m_dbsBG.get(); }
    qzo::db::Connection* dbsTrace() const { return m_dbsTrace.get(); }

    // --- SQL services on the shared query qryExec. Errors reach the caller.
    // Runs a statement: a query is opened (its rows are not read), anything else
    // executed; the query is closed afterwards.
    void ExecuteSQL(const QString& sql, const QStringList& paramData);
    // Runs a script statement by statement (see SplitScript); with ignoreError a
    // failing statement is skipped silently.
    void ExecuteSQL(const QStringList& sqlText, bool ignoreError);
    // Opens a query and returns qryExec open; the caller reads it before it calls
    // another service of this window.
    qzo::db::Query* OpenSQL(const QString& sql);
    qzo::db::Query* OpenSQL(const QString& sql, const QStringList& paramData);
    qzo::db::Query* OpenSQL(const QString& sql, bool blobs);
    // The session's user name; empty when USER_USERS gives no row.
    QString GetMyUserName();

    // --- dictionary lists: each replaces the whole list.
    void GetUser(QStringList& listData, bool addPublic);
    void GetObject(QStringList& listData, const QString& schema, const QString& objectType);
    void GetObjectSchemaRequired(QStringList& listData, const QString& schema, const QString& objectType);
    void GetDBLink(QStringList& listData);
    void GetTBS(QStringList& listData);
    void GetRBS(QStringList& listData);
    void GetProfile(QStringList& listData);
    void GetDirectory(QStringList& listData);
    void GetRole(QStringList& listData);
    void GetDataType(QStringList& listData, int objType);
    // The schemas the tree shows; empty when it shows every user.
    QStringList ShownSchemas() const;
    // Whether the login user may read DBA_DIRECTORIES.
    bool chkDirObjGrant();
    QString VerStr(int version, const QString& s1, const QString& s2) const;

    // --- activation, keep-alive, closing
    void FormActivate();
    void SetOptionKeepAlive();
    void tmrConnectTimer();
    void dbsMainRestored();
    // The main session was lost (a call failed with ORA-03113 and the like): the
    // user is told once, the window's actions that need the session are greyed,
    // and a new logon is offered. The window, the windows working for it and
    // what they hold stay as they are.
    void SessionLost();
    // Sets the connection's marks (see TqzDBForm): the caption, the colour
    // bar and the sessions' read-only transactions follow.
    void SetMarks(bool production, bool readOnly);
    // Asks whether to log on again; true when the session is back.
    bool OfferReconnect();
    // A window of this connection is about to use the session, or has just
    // found it lost: the loss is told (once) or the logon offered again. True
    // when the session is usable.
    bool RecoverSession();
    // Logs the main session on again with the same parameters and sets it up as
    // after the first logon; a failure is shown and the session stays lost.
    bool Reconnect();
    // The close question: owned windows first, then an open transaction. False
    // keeps the window open.
    bool FormCloseQuery();
    // Excel is written as files here; no program runs that would have to be ended.
    // The caller's reference is released as after ending the program.
    template <class App> static void TerminateExcel(App& io_wMSEXCEL) { io_wMSEXCEL = App(); }
    // --- the object navigator
    // Rebuilds the tree; fills no list.
    void ShowTree();
    // Refills the object list for the selected tree node; isGrep ignores the find box.
    void ShowObject(bool isGrep);
    // Recomputes the action and menu states for the tree node and list selection.
    void mnuObjectClick();
    bool IsClusterIndex(const QString& owner, const QString& name);
    double GetIndexFragmentRatio(const QString& owner, const QString& name);
    int GetTablePartitionKind(const QString& owner, const QString& table);
    QString GetConstraintType(const QString& owner, const QString& name);
    qzo::connection::TObjectNavigator* Navigator() const { return m_navigator; }

    // --- editor dispatch and script output (see TObjectActions)
    QWidget* OpenObject(int objectType, const QString& schema, const QString& objectName,
                        qzo::app::TOpenMode openMode, bool showRefObject, int defTopRecord);
    void OutputScript(int objectType, const QString& schema, const QString& objectName, QIODevice* stream,
                      const QString& newSchema, const QString& newObjectName);
    void OutputGrant(const QString& schema, const QString& objectName, QIODevice* stream);
    qzo::connection::TObjectActions* ObjectActions() const { return m_actions; }
    qzo::connection::TObjectReport* ObjectReport() const { return m_report; }
    // Copies the main window's shortcuts of the object-list actions.
    void SetShortCut();
    // The full path of a session's server trace file; empty when the session is
    // gone. Server errors reach the caller.
    QString GetTraceFileName(int sid, int serial);
    // Keep a copy of an object's DDL before / after an editor changes it, as the
    // source-backup options ask (see TSourceBackup). Errors reach the caller.
    void SaveBeforeSource(const QString& schema, const QString& objectName, int objectType);
    void SaveAfterSource(const QString& schema, const QString& objectName, int objectType);

    void LoadLayout();
    void SaveLayout();
    void ReadDBType();

    // Server facts (DBVer, DBVerEx, MYSID, G_wDBType, G_nAcsPoint in TqzDBForm).
    bool DBAMODE = false;
    int Disp = 0;
    QString G_sCharSet;
    bool SessionKilledQuery = false;
    QString FViewType;
    QPointer<QWidget> FieldWindow;
    QTreeWidgetItem* FRSelected = nullptr;
    QList<QTreeWidgetItem*> FPreSelectedItem;

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    TfrmObject(const QString& sid, const QString& userId);
    void BuildComponents();
    void Connect(const QString& sid, QString userId, QString password, int mode, const QString& charSet,
                 int acsPoint, qzo::app::TColor color, const QString& newPassword);
    void ReadServerVersion();
    void FormClose();
    // Undoes every registration made so far (combo entry, task tab, connection
    // manager); quietly, for a failed construction and the destructor.
    void Unregister(bool destroying = false);
    // One statement on qryExec; values bound when given.
    void RunStatement(const QString& sql, const QStringList* paramData);
    // Closes and resets qryExec for the next service.
    void ResetExec(bool paramCreate);
    void BindValues(const QStringList& paramData);
    void FillList(QStringList& listData, const QString& sql, const QStringList& paramData = {});
    // What every logon of the main session reads and sets: its session id and
    // the date format.
    void SetUpSession();
    // Greys or restores what needs the main session.
    void ShowLostState(bool lost);
    // Names the 再接続 command on the status bar after the offer was declined.
    void TellWayBack();
    bool MainSessionBusy() const;
    QMdiSubWindow* Frame() const;

    std::unique_ptr<qzo::db::Connection> m_dbsMain;
    std::unique_ptr<qzo::db::Connection> m_dbsBG;
    std::unique_ptr<qzo::db::Connection> m_dbsTrace;

public:
    // Components, by their program names.
    qzo::db::Query qryExec;
    qzo::db::Query qryObject;
    qzo::db::Query qrySQL1;
    qzo::db::Query qrySQL2;
    qzo::db::Query qryCodeAssist;
    qzo::db::Query qryKeepAlive;
    qzo::db::Query qryExecBG;
    qzo::db::Query qryExecTrace;

    QWidget* pnlTree = nullptr;
    QToolBar* pnlTool = nullptr;
    QToolButton* btnTree1 = nullptr;
    QToolButton* btnTree2 = nullptr;
    QToolButton* btnLevel0 = nullptr;
    QToolButton* btnLevel1 = nullptr;
    QWidget* pnlName = nullptr;
    QLabel* lblOwner = nullptr;
    qzo::controls::TqzComboBox* cmbTree = nullptr;
    qzo::controls::TqzTreeView* lstTree = nullptr;
    QSplitter* spl1 = nullptr;
    QWidget* pnlObject = nullptr;
    QWidget* pnlObjectPersonalizeHeader = nullptr;
    QLabel* lblMark = nullptr;  // the connection's marks on its colour bar
    QWidget* pnlFind = nullptr;
    QToolBar* ToolBar1 = nullptr;
    QToolButton* btnWhere = nullptr;
    QToolButton* btnGrep = nullptr;
    qzo::controls::TqzComboBox* cmbFind = nullptr;
    QToolBar* ToolBar2 = nullptr;
    QToolButton* btnShowFragment = nullptr;
    qzo::controls::TqzListView* lstObject = nullptr;
    QTimer* tmrConnect = nullptr;

    // The action of a name ("actNewTable"); null when there is none.
    QAction* Action(const QString& name) const;

private:
    qzo::connection::TObjectNavigator* m_navigator = nullptr;
    qzo::connection::TObjectActions* m_actions = nullptr;
    qzo::connection::TObjectTools* m_tools = nullptr;
    qzo::connection::TObjectReport* m_report = nullptr;
    qzo::app::TObjectViewStyle m_viewStyle = qzo::app::TObjectViewStyle::vsReport;
    int m_treeWidth = 0;
    std::optional<QStringList> m_userTypes;  // user types of m_userTypeOwners, read once
    QStringList m_userTypeOwners;
    bool m_charLobAsWide = false;
    bool m_inTick = false;
    // Registrations made, undone in reverse order.
    bool m_mgrConnection = false;
    bool m_mgrHandle = false;
    bool m_comboEntry = false;
    bool m_notified = false;
    bool m_closed = false;
    bool m_lostTold = false;  // the loss of the main session has been told
};

}  // namespace qzo::connection
