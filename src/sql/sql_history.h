#pragma once
// The SQL history: every text the SQL window runs is kept as a numbered ring of
// files "SQLLOG<n>.SQL" in the option TempDir with the index "SQLLOG.IDX"
// (newest first); favourites are copies "SQLLOGF<n>.SQL" listed with their names
// in "SQLLOGF.IDX". The indexes live in memory in G_SQLLogIndex and
// G_SQLLogFIndex (the main window loads them at start). Every file is written
// atomically and readable by the user only: the texts may hold passwords.
// Running instances share the folder: each change reads the index, takes its
// name and writes the entry and the index under one lock ("SQLLOG.LCK"), so no
// instance overwrites another's entry.

#include <QString>
#include <QStringList>

namespace qzo::sql {

// The folder of the history files with a trailing separator.
QString HistoryFolder();

// Adds text as the newest history entry of a ring of `size` entries (the option
// SQLBuf): the oldest index line goes when the ring is full (its file stays),
// the first free name "SQLLOG<n>.SQL" (n = 1 .. size, names compared ignoring
// case) goes first in the index, and the text and the index are written. No
// name free or size <= 0: nothing changes. Returns the entry's file name, or an
// empty text when nothing was written. A file that cannot be written raises the
// platform's exception naming it. An entry that a killed instance wrote without
// its index line is put first in the index here (and by WriteHistoryIndexes).
// Passwords written in the text are masked in the entry (db::SqlForLog).
QString AddHistoryEntry(QStringList& index, const QString& folder, int size, const QString& text);
// The same on G_SQLLogIndex, TempDir and SQLBuf.
void AddSQLHistory(const QString& text);

// Reads an index file (byte-order mark and CR LF or LF lines); false when it is
// missing or cannot be read.
bool ReadIndexFile(const QString& path, QStringList* lines);
// Writes a list as an index file: UTF-8 with a byte-order mark, CR LF lines.
void WriteIndexFile(const QString& path, const QStringList& lines);
// Writes both in-memory indexes to their files in TempDir.
void WriteHistoryIndexes();
// Writes `index` (changed here since it was `seen`) as the index file fileName in
// folder, under the history lock: the lines another running instance added to
// the file meanwhile stay first, the ones it removed stay out (lines are told
// apart by their file). `index` and `seen` become what was written.
void WriteChangedIndex(const QString& folder, const QString& fileName, QStringList& index, QStringList& seen);

}  // namespace qzo::sql

namespace qzo::sql {

// The text of an entry file (UTF-8, a byte-order mark dropped, CR LF made LF);
// empty when it cannot be read.
QString ReadEntryFile(const QString& path, bool* ok = nullptr);

// A favourites line: the file part (up to and including the first ".SQL") and
// the name (the rest after one separator character, trimmed).
QString FavoriteFile(const QString& line);
QString FavoriteName(const QString& line);
// The line of a favourite: the trimmed file part, one blank, the trimmed name.
QString FavoriteLine(const QString& file, const QString& name);
// The smallest n from 1 for which "SQLLOGF<n>.SQL" occurs nowhere in the list.
int FreeFavoriteNumber(const QStringList& favorites);
// Copies a history entry file as the newest favourite named "お気に入りSQL" and
// writes the favourites index. Raises the platform's exception on a failure.
void RegisterFavorite(QStringList& favorites, const QString& folder, const QString& historyFile);

}  // namespace qzo::sql
