#pragma once
// The connection list file "qz_connections.xml": the saved connection list carried
// to and from another machine. Root QZCON (QZCON-EDITION "QZO", QZCON-VERSION
// "1.0"), one CONDEF element per entry. Passwords travel only in the program's
// scrambled form, and only when the user asks for them; the file is readable by
// its owner only.

#include "connection/connection_list.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

class QWidget;

namespace qzo::connection {

inline const QString kConnectionFileName = QStringLiteral("qz_connections.xml");

// The document for the entries in list order; with passwords the CONPASSWORD
// attribute holds the scrambled password, otherwise it is empty. Empty when an
// entry holds a character XML cannot carry (a control character, half of a
// surrogate pair): the writer would drop it or cut the document short, and the
// file would no longer give back what the list holds. unwritableEntry then
// receives that entry's index.
QByteArray BuildConnectionFile(const QList<TSavedConnection>& entries, bool withPasswords,
                               int* unwritableEntry = nullptr);

// One CONDEF as read: its values, and CONPASSWORD unchanged (the stored form).
struct TConnectionFileEntry {
    TSavedConnection values;
    QString scrambledPassword;
};

enum class TConnectionFileStatus { Ok, NotXml, Unsupported, BadValue };

struct TConnectionFileContent {
    TConnectionFileStatus status = TConnectionFileStatus::Ok;
    QList<TConnectionFileEntry> entries;
};

// Reads a whole file's bytes. Not well-formed XML: NotXml. A root other than
// QZCON, another edition, or a version above 1 (missing or not a number counts as
// too new): Unsupported. A CONMODE, CONACCESSPOINT, CONFGCOLOR or CONBGCOLOR that
// is no integer, or a CONPRODUCTION or CONREADONLY other than 0 or 1: BadValue.
// The two marks may be missing (files of older releases): unmarked; so may the
// values of this release (role, proxy client, connection form), and a CONPORT
// that is present must be an integer and a CONSID 0 or 1. Only an Ok content
// carries entries.
TConnectionFileContent ParseConnectionFile(const QByteArray& bytes);

// What reading a file did to the saved list.
struct TConnectionFileApplied {
    int created = 0;
    int updated = 0;
    int skipped = 0;
    // False when the settings could not be written (already said in a box).
    bool written = true;
};

// Adds the file's entries to the saved list: an entry matching one of the saved
// list as the settings file holds it when the reading starts (read under the
// file's lock, so that what another running instance saved since the logon
// dialog opened is matched too) updates that entry's key when overwrite is set
// and is skipped otherwise; any other entry gets a new key. A failed write of
// the settings is said in a box naming the file.
TConnectionFileApplied ApplyConnectionFile(const QList<TConnectionFileEntry>& entries, bool overwrite);

// The two tool-button commands of the logon dialog, with their questions, file
// dialogs and messages. Writing sets TqzOption.FileDir to the file's folder.
// Reading returns true when the saved list changed, after running reload; a
// file it cannot read (missing, not permitted, a folder, a device) is refused
// with the reason and its name, one it cannot make out with a message naming
// it, and neither changes anything; settings that could not be written are
// said instead of the completion. The entries are matched against the list as
// the settings file holds it, not as a dialog read it earlier.
void WriteConnectionListFile(QWidget* parent, const QList<TSavedConnection>& entries);
bool ReadConnectionListFile(QWidget* parent, const std::function<void()>& reload);

}  // namespace qzo::connection
