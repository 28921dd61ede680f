#pragma once
// The workspace: objects the user uses often, across all databases, kept below
// WORKSPACE in the settings (one subkey per entry, named by its position from
// "0"). The main window's strip shows the entries of the open connections; the
// connection windows add their selected objects here.

#include <QList>
#include <QString>

#include <functional>

namespace qzo::app {

class TqzDBForm;

struct TqzWorkSpace {
    int ObjectType = 45;  // object-type code, also the icon
    QString Title;        // the text shown; the user may change it
    QString Schema;
    QString ObjectName;
    QString Connect;  // user name " @ " database, as the connection combo shows it
};

// The one process-wide list, replaced as a whole by each load.
extern QList<TqzWorkSpace> G_WorkSpace;

inline const QString kWorkSpaceKey = QStringLiteral("\\Software\\Brakmoor\\QZO24\\WORKSPACE");

// Reads every entry from WORKSPACE (creating the key when missing). Subkeys are
// taken in the order of their numbers; "ObjectType" defaults to 45 (table) and
// the texts to empty.
void LoadWorkSpace();
// Writes the list to WORKSPACE, entry i in subkey "i" with all five values. What
// the list changed since this process last read or wrote it (entries removed,
// renamed or added) is applied to the list as it is in the settings now, so that
// another running instance's own changes stay; G_WorkSpace becomes the list
// written. A failed write raises qzo::platform::ERegistryException.
void SaveWorkSpace();

// The index of the first entry equal in code, object name, schema and connection,
// or -1.
int FindWorkSpaceEntry(int objectType, const QString& objectName, const QString& schema,
                       const QString& connect);

// One object of a connection window's object list.
struct TWorkSpaceObject {
    int ObjectType = 0;  // the item's icon
    QString ObjectName;  // its caption
    QString Schema;      // its first sub-item
};

// Appends an entry titled "name (schema)" for every object not in the list yet
// (the list is loaded first). When one was appended the list is saved and the
// main window's strip refilled (SvcShowWorkSpace). Returns the number appended.
int AddToWorkSpace(const QString& connect, const QList<TWorkSpaceObject>& objects);

}  // namespace qzo::app

// Refills the main window's strip without the entries of eraseForm (a closing
// connection window passes itself; null keeps every open connection). Set by the
// main window.
