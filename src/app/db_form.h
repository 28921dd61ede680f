#pragma once
// What the rest of the program needs of a connection window. The connection window
// itself lives higher up; the main window, the base window and the workspace only
// see it through this class.

#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>

namespace qzo::db {
class Connection;
}

namespace qzo::app {

// Kind of database behind a connection.
enum class TDBType { dbtNomal, dbtPDB, dbtCDB };

// View style of a connection window's object list.
enum class TObjectViewStyle { vsList, vsReport };

class TqzDBForm : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    // Set by the connection window after it has connected.
    int MYSID = 0;    // server session id of the main connection
    int DBVer = 0;    // major*10000 + minor*100 + third
    int DBVerEx = 0;  // major*1000000 + minor*10000 + third*100 + fourth
    TDBType G_wDBType = TDBType::dbtNomal;
    int G_nAcsPoint = 0;  // 1 for a managed-cloud connection

    // The connection's key in the connection manager: its session id, unless the
    // manager handed out a key of its own because another logon already used that
    // id. Colours, names and window owners are looked up by this key.
    std::int32_t ConnectionKey() const { return FConnectionKey != 0 ? FConnectionKey : MYSID; }
    void SetConnectionKey(std::int32_t key) { FConnectionKey = key; }

    // The main connection; every query of the windows working for this one is bound to it.
    virtual qzo::db::Connection* dbsMain() const = 0;
    // User_Name and Database of the main connection.
    virtual QString UserName() const = 0;
    virtual QString DatabaseName() const = 0;
    // user name, " @ ", database: the text of the connection combo and of window captions.
    QString ConnectionText() const { return UserName() + QStringLiteral(" @ ") + DatabaseName(); }

    // The connection's marks: 本番 (production) asks before what deletes or
    // changes data in bulk; 読み取り専用 (read-only, only on top of 本番)
    // refuses DML and DDL before they are sent.
    bool ProductionMark = false;
    bool ReadOnlyMark = false;
    // Runs of statements asked about as a whole that are running now; their
    // statements are not asked about one by one.
    int GuardedRuns = 0;
    // The statements of the program's own work running now that the read-only
    // mark lets through: they write only what is rolled back at once (the plan
    // table's rows of an execution plan).
    QStringList OwnWorkStatements;
    // The marks as window captions show them: "【本番】", "【本番・読み取り専用】",
    // or empty.
    QString MarkCaption() const;

    // The object list: its item count, selected count and view style.
    virtual int ObjectCount() const = 0;
    virtual int SelectedObjectCount() const = 0;
    // True while the list holds only what was read before Esc stopped its fill
    // (a fill that reads every row ends it): the default status text then says
    // so, so a cut list never passes for the whole list.
    bool ObjectListCut() const { return FObjectListCut; }
    void SetObjectListCut(bool cut) { FObjectListCut = cut; }
    virtual void SetObjectViewStyle(TObjectViewStyle style) = 0;

    // Runs one statement on the main connection; errors reach the caller.
    virtual void ExecuteSQL(const QString& sql) = 0;
    // Creates a new object of the kind of the object-type code.
    virtual void actNewExecute(int objectType) = 0;

private:
    std::int32_t FConnectionKey = 0;
    bool FObjectListCut = false;
};

// Program-wide values that the command line sets at start.
// The server version to assume for every connection window (0: ask the server).
extern int G_nAssumedDBVer;
// Debug buttons of the procedure and trigger runners whatever the server version.
extern bool G_bDebugMode;

// Gives the connection window the assumed version when one was given: DBVer takes
// it as it stands and DBVerEx the same version on its own scale (one more
// two-digit component), so comparisons with either number hold. False (and
// nothing changed) when no version was given.
bool ApplyAssumedDBVersion(TqzDBForm* form);

// The logon request of the logon dialog: with AutoPass it logs on at once.
struct TLogonRequest {
    QString DBName;
    QString UserID;
    QString Password;
    int Mode = 0;  // 0 normal, 1 SYSDBA, 2 SYSOPER
    QString CharSet;
    bool OS = false;
    bool AutoPass = false;
    int AcsPoint = 0;  // 1: managed-cloud connection
    bool Production = false;
    bool ReadOnly = false;  // only with Production
};

// The caption of an MDI frame for a window that works for form: its own title
// and the marks of the connection.
QString MarkedCaption(const QString& title, const TqzDBForm* form);
// Keeps frame's title the title of content (the window it holds) with the marks
// of the connection window that owner() names at that moment, whenever either
// title changes. MarkCaptionAgain applies it at once, after the marks changed.
void KeepCaptionMarked(QWidget* frame, QWidget* content, std::function<const TqzDBForm*()> owner);
void MarkCaptionAgain(QWidget* frame);

}  // namespace qzo::app

// The logon dialog is the catalog service SvcLogon (app/services.h).
