#pragma once
// The recovery store: a copy of every text a user typed and has not saved yet,
// kept in "recovery" below the data folder so that a crash, a kill or a power
// cut loses nothing. One file per editor, replaced atomically on every write;
// the folder is private to the user (0700, files 0600) because a script may hold
// anything.
//
// An entry belongs to the process that wrote it while that process lives: two
// running instances never see each other's entries. Entries of a process that is
// gone are what the next start offers back; it claims them first (renames them
// to its own name) so that a second instance starting at the same moment does
// not offer them too, and gives back the ones the user did not decide about.

#include "platform/process_mark.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace qzo::recovery {

// The format of an entry file; a file of a newer format is left where it is,
// unread, for the newer program that wrote it.
inline constexpr int kRecoveryFormat = 1;

// What an entry says about the window it came from.
struct TRecoveryWindow {
    QString kind;         // the window kind as the user knows it ("SQL 実行", "ソース")
    QString command;      // the catalog command that opens a new window of the kind
    int objectType = -1;  // or the object-type code whose editor opens it (-1: none)
    QString connection;   // "user@database" of the window's connection; never a password
    QString schema;       // the object it edits (empty: none, or a new one)
    QString objectName;
    // The object does not exist yet (a new unit whose name is typed already):
    // its text opens in a new object's editor.
    bool newObject = false;
    QString file;  // the file its text came from (empty: none)
    // How that file ends its lines and whether its last line has a break: the
    // text is held as the editor holds it (LF, no final break).
    bool crlf = false;
    bool finalBreak = false;
    int caretLine = 0;
    int caretIndex = 0;
};

struct TRecoveryEntry {
    TRecoveryWindow window;
    QByteArray text;    // UTF-8, as the editor holds it
    QDateTime written;  // UTC
    qint64 pid = 0;     // the process that wrote it
    // Passwords written in the text (IDENTIFIED BY ..., CONNECT user/...) were
    // masked in the copy: a restore says that they must be typed again.
    bool passwordsMasked = false;
};

// The entry with every password its text holds masked, as the statement log
// masks them; the copy on disk never holds one in clear.
void MaskEntryPasswords(TRecoveryEntry& entry);

// The bytes of an entry file, and back. Reading fails (nullopt, with the reason)
// for a cut or damaged file and for one of a newer format.
QByteArray EncodeEntry(const TRecoveryEntry& entry);
std::optional<TRecoveryEntry> DecodeEntry(const QByteArray& bytes, QString* reason = nullptr);
// An entry file as the store reads it: a regular file only (no link, device or
// FIFO), its head first, and the rest only when the file is as long as the head
// says.
std::optional<TRecoveryEntry> ReadEntryFile(const QString& path, QString* reason = nullptr);

// An entry as the next start finds it.
struct TFoundEntry {
    QString path;  // the file, after it was claimed
    QString originalName;
    std::optional<TRecoveryEntry> entry;  // empty: unreadable
    QString reason;                       // why it is unreadable
};

struct TWriteResult {
    bool ok = false;
    QString error;
};

class TRecoveryStore {
public:
    // The store in folder (made 0700 when missing); the default is "recovery"
    // below the data folder.
    explicit TRecoveryStore(const QString& folder = DefaultFolder(),
                            platform::ProcessMark self = platform::currentProcess());
    static QString DefaultFolder();

    QString Folder() const { return m_folder; }

    // A new entry name of this process, unique within it.
    QString NewEntryName();
    // Replaces the entry atomically (0600); on any failure the previous entry
    // stays as it was.
    TWriteResult Write(const QString& name, const TRecoveryEntry& entry) const;
    void Remove(const QString& name) const;
    // The path of an entry of this process.
    QString PathOf(const QString& name) const;

    // Removes the temporaries that writers killed in the middle of a copy left
    // (one that holds a whole copy newer than its entry takes its place), then
    // takes every entry of processes that are gone (but those of a newer
    // format, which stay for the program that wrote them): each is renamed to
    // this process's claim name with ".reading" added, read, and then given its
    // claim name. One a start left ".reading" when it was killed is read once
    // more, renamed aside with ".unreadable" first, so that a file whose
    // reading ends every start is tried only twice. Files that cannot be read
    // stay aside (never read again, never removed) and are reported with their
    // reason. In a folder this process may not change, the entries are read
    // where they stand, unclaimed.
    QList<TFoundEntry> ClaimOrphans();
    // Gives a claimed entry back under its original name, for the next start.
    void Release(const TFoundEntry& found) const;
    // Removes a claimed entry (the user restored or discarded it).
    void Discard(const TFoundEntry& found) const;

private:
    // Puts the temporaries of dead writers that hold a whole copy, newer than
    // the entry they were to replace (or of an entry never written), in place.
    void TakeCompleteTemporaries() const;

    QString m_folder;
    platform::ProcessMark m_self;
    std::uint64_t m_serial = 0;
};

// The entry file's name parts: "<pid>-<started>-<serial>@<machine>.qzr"; claims
// add "~<claimer pid>-<claimer started>@<claimer machine>" before the extension.
// Names without "@<machine>" (of earlier versions) are read too.
bool ParseEntryName(const QString& name, platform::ProcessMark* writer, platform::ProcessMark* claimer);

}  // namespace qzo::recovery
