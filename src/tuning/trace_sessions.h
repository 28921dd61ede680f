#pragma once
// The session list of the trace tools (the SQL trace switch and SQL catch),
// read with the session monitor's query (admin/session_sql.h): how a row
// becomes a list item, and the owner's own session marked in blue.

#include <QList>
#include <QString>
#include <QStringList>

class QAction;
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

// A click that would leave both buttons up puts the clicked one down again.
void KeepOneSessionButton(QAction* clicked, QAction* user, QAction* background);

// The rows of the open query as items: caption the SID as "%8d", then USERNAME,
// SCHEMANAME, OSUSER, MACHINE, the program's file name and SERIAL#, plus
// `extra` empty sub-items. The owner's session (ownSid) is drawn in blue.
QList<QTreeWidgetItem*> ReadTraceSessions(db::Query& query, int ownSid, int extra = 0);

}  // namespace qzo::tuning
