#pragma once
// The session list of the trace tools (the SQL trace switch and SQL catch),
// read with the session monitor's query (admin/session_sql.h): how a row
// becomes a list item, and the owner's own session marked in blue.

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QAction;
class QToolBar;
class QTreeWidgetItem;

namespace qzo::db {
class Query;
}

namespace qzo::controls {
class TqzListView;
}

namespace qzo::tuning {

// The program without its folder: the text after the last "\" or ":".
QString ProgramFileName(const QString& program);

// The columns "ｾｯｼｮﾝID" to "ｼﾘｱﾙNo." with their widths, the serial number
// right-aligned.
void SetUpTraceSessionList(controls::TqzListView* list);

// The check buttons btnUser (user sessions, down) and btnBG (background
// sessions, up) on the tool bar.
void AddSessionButtons(QToolBar* bar, QAction*& user, QAction*& background);

// A click that would leave both buttons up puts the clicked one down again.
void KeepOneSessionButton(QAction* clicked, QAction* user, QAction* background);

// The rows of the open query as items: caption the SID as "%8d", then USERNAME,
// SCHEMANAME, OSUSER, MACHINE, the program's file name and SERIAL#. The
// owner's session (ownSid) is drawn in blue.
QList<QTreeWidgetItem*> ReadTraceSessions(db::Query& query, int ownSid);

// Refills the list from the session query of the buttons on query (updates
// held off, then sorted by the list's sort column); prepare sees each new item
// first. When the server refuses (a driver error) the list stays empty and
// privilegeMessage is shown as a warning. The query is closed in every case.
void LoadTraceSessions(controls::TqzListView* list, db::Query& query, bool user, bool background, int ownSid,
                       const QString& privilegeMessage,
                       const std::function<void(QTreeWidgetItem*)>& prepare = {});

}  // namespace qzo::tuning
