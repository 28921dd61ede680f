#pragma once
// Telling processes apart across the folders the program shares with other
// copies of itself. A home folder may be shared by a container or by another
// machine, where the same process id is another process: a mark says where its
// id means something (the host, the boot and the process-id namespace) and when
// the process started (so an id the system gave again to another program is not
// taken for the writer).

#include <QString>

namespace qzo::platform {

struct ProcessMark {
    qint64 pid = 0;
    quint64 started = 0;  // the system's start stamp; 0 when unknown
    // "<host>.<boot>.<pid namespace>", eight hex digits of a digest each; empty
    // in names written before marks carried it.
    QString machine = {};
    bool operator==(const ProcessMark&) const = default;
};

ProcessMark currentProcess();
// The machine part of this process's mark.
QString currentMachine();
// Whether `text` has the form currentMachine() gives.
bool isMachineMark(QStringView text);
// Whether the process may still run: with the same start stamp where known, and
// not a zombie. A process on another host, or in another process-id namespace of
// this boot, cannot be checked from here and counts as running; one of an earlier
// boot of this host has ended with it. A mark without a machine is taken to be of
// this one.
bool processAlive(const ProcessMark& process);

}  // namespace qzo::platform
