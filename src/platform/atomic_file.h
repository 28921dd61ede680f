#pragma once
// The one way the program replaces a file: the new contents go to a temporary file
// beside the target, every byte of it is checked and synced, and only then does a
// rename put it in the target's place. A failure at any step (a full disk that
// takes only part of the bytes, a commit that cannot be made) removes the
// temporary and leaves the old file exactly as it was. A file that may not be
// written (read-only, another's) is refused, not replaced. The first write of a run
// into a folder also removes what writers killed in the middle of a write left
// there.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace qzo::platform {

struct AtomicWriteOptions {
    // Owner read and write only (0600), for files that hold secrets. Otherwise a
    // replaced file keeps its permissions and a new one gets the usual ones.
    bool privateFile = false;
    // Test seam: runs after the contents are on disk and before the rename.
    std::function<void()> beforeCommit;
    // Syncs the folder after the rename, so the rename itself is durable. A
    // writer of many files into few folders turns it off and calls syncFolder
    // once per folder when all are written.
    bool syncFolder = true;
};

struct AtomicWriteResult {
    bool ok = false;
    QString error;   // names the file and the reason; empty when ok
    QString reason;  // the reason alone
};

AtomicWriteResult writeFileAtomically(const QString& path, const QByteArray& bytes,
                                      const AtomicWriteOptions& options = {});

// writeFileAtomically in halves, for a writer of many files, whose syncs then
// cost one pass instead of one each: prepareAtomicWrite puts the bytes in a
// temporary beside the file (every byte checked, not yet synced);
// syncPreparedWrites makes every prepared temporary durable with one sync of
// each file system; commitAtomicWrite renames one into place (syncFolder once
// per folder after). A failure names the file; discardAtomicWrite removes a
// temporary that will not be committed.
struct PreparedWrite {
    QString path;
    QByteArray temp, target;
};
AtomicWriteResult prepareAtomicWrite(const QString& path, const QByteArray& bytes, PreparedWrite& prepared,
                                     const AtomicWriteOptions& options = {});
AtomicWriteResult syncPreparedWrites(const std::vector<PreparedWrite>& prepared);
AtomicWriteResult commitAtomicWrite(const PreparedWrite& prepared);
void discardAtomicWrite(const PreparedWrite& prepared);

// Makes the renames done in a folder durable; a folder that cannot be synced is
// no failure (the files themselves are on disk).
void syncFolder(const QString& folder);

// Removes the temporaries that writers killed in the middle of a write left in the
// folder. Temporaries of writers still running are kept. Earlier versions named
// theirs "<file>.XXXXXX" (six letters or digits), without the writer's mark: those
// of the files named in `unmarkedOf` go whoever wrote them. Returns how many went.
// The folder counts as swept for the first write into it.
int removeStaleTemporaries(const QString& folder, const QStringList& unmarkedOf = {});
// Removes this process's own temporaries of `target`, for a writer that gives
// up on a prepared write it can no longer discard one by one. Returns how many
// went.
int removeOwnTemporaries(const QString& target);

// An exclusive lock on a lock file (made when missing, 0600) for the time one
// process reads, changes and replaces the files it guards. flock() locks belong
// to the open file, so two holders in one process exclude each other as two
// processes do. Waits up to `timeoutMs` for another holder.
class FileLock {
public:
    explicit FileLock(const QString& path, int timeoutMs = 10000);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool locked() const { return m_fd >= 0; }
    QString error() const { return m_error; }

private:
    int m_fd = -1;
    QString m_error;
};

// The text of a system error number, for messages.
QString systemErrorText(int errorNumber);

}  // namespace qzo::platform
