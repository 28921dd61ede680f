#pragma once
// The user commands ("USERCMD/*.cmd") and the report definitions
// ("xlsdef/*.def") below the data folder, both in the QZDOC envelope, as the
// main window's menus and the editors of both list them. The reading and
// ordering rules live here, apart from the menus and the editors, so that both
// agree and can be checked on their own.

#include <QList>
#include <QString>
#include <QStringList>

namespace qzo::app {

struct TUserCommandEntry {
    QString Name;      // the file name without extension
    QString FileName;  // full path
    int Seq = 0;       // display order (0 when the file could not be read)
    int ShortCut = 0;  // key code + 0x2000 Shift + 0x4000 Ctrl + 0x8000 Alt; 0 for none
};

struct TReportEntry {
    QString Name;
    QString FileName;
    int Tag = 0;  // OUTPUTTYPE + 1 for a definition of a known kind, else 0
};

// The user commands in menu order: sorted by name ignoring case, then by SEQ with
// the menu's own exchange pass. A QZDOC document without a version or with a
// newer one is left out, as its run would refuse it; one whose root is not QZDOC
// keeps its item with SEQ and shortcut 0. A file that cannot be read as XML (not
// well-formed, nested too deeply, unreadable) is left out and its full path added
// to unreadable, so that the caller can name it; nothing is shown here.
QList<TUserCommandEntry> ReadUserCommands(const QString& dataDir, QStringList* unreadable = nullptr);

// The order of the command editor and of the menu: by name ignoring case, then
// the exchange pass below.
void SortCommandEntries(QList<TUserCommandEntry>& list);

// The exchange pass: for every i and every later j, entries i and j change places
// when j's SEQ is smaller. Entries with equal SEQ keep whatever order this leaves.
void OrderBySeq(QList<TUserCommandEntry>& list);

// The report definitions sorted by name ignoring case. A file without a version or
// with a newer one and a foreign file keep their items with tag 0; a file that
// cannot be read as XML is left out and added to unreadable as above.
QList<TReportEntry> ReadReportDefinitions(const QString& dataDir, QStringList* unreadable = nullptr);

// The file names matching the pattern in a folder, ordinary files only, sorted
// by their names without extension, ignoring case.
QStringList ListDataFiles(const QString& folder, const QString& pattern);

}  // namespace qzo::app
