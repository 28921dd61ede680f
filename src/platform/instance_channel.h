#pragma once
// The running copy's door for a second start: a Unix socket of the user's own.
// `qzo file.sql` while a copy runs hands the file to that copy, which opens it,
// and ends; the user gets one program with all the files in it.
//
// The socket lies in the user's runtime folder ($XDG_RUNTIME_DIR, 0700), named
// after the settings folder too (copies on other settings are other programs),
// else in the settings folder (0700); the running copy serves only connections
// of its own user, each read as the event loop gets to it, and a second start
// hands its files to no copy of another user. A message is the absolute paths,
// each ended by a zero byte; the receiver answers one byte once it has taken them.

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QSocketNotifier;

namespace qzo::platform {

class InstanceChannel : public QObject {
public:
    // The socket's path: in `runtimeFolder` when it is set (one per settings
    // folder), else in `settingsFolder`.
    static QString PathIn(const QString& runtimeFolder, const QString& settingsFolder);
    // For this user: $XDG_RUNTIME_DIR, else the settings folder.
    static QString DefaultPath();

    // Hands the files to the copy that listens at `path`; false when none
    // listens or it did not take them within a few seconds.
    static bool Send(const QString& path, const QStringList& files);

    // Listens at `path` (a socket left by a copy that has gone is replaced);
    // null when another copy listens there or the socket cannot be made. Each
    // message received goes to `received` on this thread, once the interface
    // is not busy: files handed in while a statement runs open after it, not
    // in the middle of its call.
    static std::unique_ptr<InstanceChannel> Listen(const QString& path,
                                                   std::function<void(const QStringList&)> received);
    ~InstanceChannel() override;

private:
    InstanceChannel(int fd, const QString& path, std::function<void(const QStringList&)> received);
    void Accept();
    void DeliverWaiting();

    int m_fd;
    QString m_path;
    std::function<void(const QStringList&)> m_received;
    QSocketNotifier* m_notifier = nullptr;
    QList<QStringList> m_waiting;  // messages taken while busy, oldest first
    bool m_deliveryAsked = false;  // their delivery waits for the busy state's end
};

}  // namespace qzo::platform
