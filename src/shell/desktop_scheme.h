#pragma once
// The desktop's light or dark preference, as the desktop portal tells it
// (org.freedesktop.appearance color-scheme; GNOME's and KDE's schemes reach
// programs this way), read at start before the first window and followed while
// the program runs, and the option 配色 that may override it.

#include <QObject>
#include <QVariant>

#include <optional>

class QDBusConnection;
class QDBusVariant;

namespace qzo::shell {

// The portal's value: 1 prefers dark, 2 prefers light, 0 (or anything else)
// no preference. The value may come wrapped in one or two D-Bus variants.
std::optional<bool> PrefersDarkFromPortal(const QVariant& value);

class TDesktopScheme : public QObject {
    Q_OBJECT
public:
    // The one watcher of the program, made at its first use.
    static TDesktopScheme* instance();

    // How long the start waits for the portal before its first window: a
    // running portal answers within milliseconds; one the bus has to start
    // first may take longer, and its answer is put in force when it comes.
    static constexpr int kStartBound = 250;

    // Puts in force the scheme the option and the desktop give together.
    void Apply();
    // Follows the portal `service` on `bus` (see Listen) and puts its value in
    // force, waiting for it at most boundMs; an answer that takes longer is
    // asked for again without waiting and put in force when it comes.
    void Start(const QDBusConnection& bus, const QString& service, int boundMs = kStartBound);
    // Follows the SettingChanged signal that `service` sends on `bus` (the
    // portal on the session bus; any sender on a connection to a peer, where
    // `service` is empty). False when the signal cannot be followed.
    bool Listen(const QDBusConnection& bus, const QString& service);

public slots:
    // The portal's SettingChanged signal.
    void SettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value);

private:
    TDesktopScheme();
    void read(const QDBusConnection& bus, const QString& service);

    std::optional<bool> m_prefersDark;
};

// The scheme of the options and the desktop, put in force (at start and after
// the options change).
void ApplyColorScheme();

// The same before the options are loaded (the start's first questions), from
// the stored option alone.
void ApplyStoredColorScheme();

}  // namespace qzo::shell
