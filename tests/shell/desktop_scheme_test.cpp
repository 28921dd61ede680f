// The desktop's light or dark preference through the desktop portal: its value
// as the portal sends it, and a change while the program runs.

#include "app/color_scheme.h"
#include "app/options.h"
#include "app/qz_registry.h"
#include "shell/desktop_scheme.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusServer>
#include <QDBusVariant>
#include <QDialog>
#include <QElapsedTimer>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <atomic>

using namespace qzo::app;

using qzo::shell::PrefersDarkFromPortal;
using qzo::shell::TDesktopScheme;

TEST(DesktopScheme, ThePortalsValueInItsWrappings) {
    const struct {
        const char* name;
        QVariant value;
        std::optional<bool> dark;
    } cases[] = {
        {"prefers dark", QVariant(1u), true},
        {"prefers light", QVariant(2u), false},
        {"no preference", QVariant(0u), std::nullopt},
        {"unknown", QVariant(7u), std::nullopt},
        {"not a number", QVariant(QStringLiteral("dark")), std::nullopt},
        {"in a variant", QVariant::fromValue(QDBusVariant(QVariant(1u))), true},
        {"in two variants",
         QVariant::fromValue(QDBusVariant(QVariant::fromValue(QDBusVariant(QVariant(2u))))), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PrefersDarkFromPortal(c.value), c.dark) << c.name;
}

// 自動 follows the desktop when it changes, without a restart; another choice
// stays whatever the desktop does; other settings of the portal change nothing.
TEST(DesktopScheme, AChangeOfTheDesktopIsFollowedOnlyOnAuto) {
    const int saved = G_Option.ColorScheme;
    struct Restore {
        int option;
        ~Restore() {
            G_Option.ColorScheme = option;
            TDesktopScheme::instance()->SettingChanged(QStringLiteral("org.freedesktop.appearance"),
                                                       QStringLiteral("color-scheme"),
                                                       QDBusVariant(QVariant(0u)));
            qzo::app::ApplyScheme(false);
        }
    } restore{saved};
    const QString ns = QStringLiteral("org.freedesktop.appearance");
    const QString key = QStringLiteral("color-scheme");
    G_Option.ColorScheme = int(qzo::app::TColorScheme::Auto);
    TDesktopScheme* scheme = TDesktopScheme::instance();
    scheme->SettingChanged(ns, key, QDBusVariant(QVariant(1u)));
    EXPECT_TRUE(qzo::app::DarkScheme());
    scheme->SettingChanged(ns, QStringLiteral("accent-color"), QDBusVariant(QVariant(2u)));
    EXPECT_TRUE(qzo::app::DarkScheme()) << "another setting of the portal";
    scheme->SettingChanged(ns, key, QDBusVariant(QVariant(2u)));
    EXPECT_FALSE(qzo::app::DarkScheme());

    G_Option.ColorScheme = int(qzo::app::TColorScheme::Light);
    scheme->SettingChanged(ns, key, QDBusVariant(QVariant(1u)));
    EXPECT_FALSE(qzo::app::DarkScheme());
    G_Option.ColorScheme = int(qzo::app::TColorScheme::Dark);
    qzo::shell::ApplyColorScheme();
    EXPECT_TRUE(qzo::app::DarkScheme());
}

namespace {

// A server that stands for the desktop's portal and the program's connection
// to it, a peer of its own rather than the session bus; `portal` is the
// server's end once it has connected.
class PortalPeer {
public:
    explicit PortalPeer(const QString& name)
        : m_name(name), m_server(QStringLiteral("unix:dir=") + m_dir.path()) {
        QObject::connect(&m_server, &QDBusServer::newConnection,
                         [this](const QDBusConnection& connection) { portal = connection; });
        program = QDBusConnection::connectToPeer(m_server.address(), name);
    }
    ~PortalPeer() { QDBusConnection::disconnectFromPeer(m_name); }
    PortalPeer(const PortalPeer&) = delete;
    PortalPeer& operator=(const PortalPeer&) = delete;

    // Both ends connected, and the server's end taking calls: a new connection
    // of the server dispatches only once the event loop has run after it came,
    // and the program's first call may wait on the interface thread.
    bool Connected() {
        if (!m_dir.isValid() || !m_server.isConnected() || !program.isConnected() ||
            !QTest::qWaitFor([this] { return portal.has_value(); }))
            return false;
        const QDBusPendingCall ping = program.asyncCall(QDBusMessage::createMethodCall(
            QString(), QStringLiteral("/"), QStringLiteral("org.freedesktop.DBus.Peer"),
            QStringLiteral("Ping")));
        return QTest::qWaitFor([&ping] { return ping.isFinished(); });
    }

private:
    QString m_name;
    QTemporaryDir m_dir;
    QDBusServer m_server;

public:
    QDBusConnection program{QString()};
    std::optional<QDBusConnection> portal;
};

}  // namespace

// The desktop's change reaches the program over D-Bus itself: a stand-in portal
// on a connection of its own sends the portal's signal, as a desktop does when
// the user switches to dark and back. Only run by the test below, in a process
// of its own (disabled otherwise): at the program's start nothing has used the
// D-Bus types yet when the signal is first listened for, and no earlier test of
// this process may have done so either.
TEST(DesktopSchemeChild, DISABLED_FollowsThePortalsSignal) {
    G_Option.ColorScheme = int(qzo::app::TColorScheme::Auto);
    PortalPeer peer(QStringLiteral("qzo-test-portal"));
    ASSERT_TRUE(peer.Connected());
    std::optional<QDBusConnection>& portal = peer.portal;
    ASSERT_TRUE(TDesktopScheme::instance()->Listen(peer.program, QString()));
    for (const uint value : {1u, 2u}) {
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/portal/desktop"),
                                                         QStringLiteral("org.freedesktop.portal.Settings"),
                                                         QStringLiteral("SettingChanged"));
        signal << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme")
               << QVariant::fromValue(QDBusVariant(QVariant(value)));
        ASSERT_TRUE(portal->send(signal));
        const bool dark = value == 1u;
        EXPECT_TRUE(QTest::qWaitFor([dark] { return qzo::app::DarkScheme() == dark; })) << value;
    }
}

TEST(DesktopScheme, ThePortalsSignalReachesTheProgramOverDBus) {
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=DesktopSchemeChild.DISABLED_FollowsThePortalsSignal"),
                 QStringLiteral("--gtest_also_run_disabled_tests")});
    ASSERT_TRUE(child.waitForFinished(60000));
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0) << child.readAll().toStdString();
}

namespace {

// A stand-in desktop portal: answers Read with its value, the first time after
// firstDelay milliseconds. It lives on a thread of its own, as a desktop's
// portal is a process of its own: the program waits for it on the interface
// thread.
class StandInPortal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    StandInPortal(uint value, int firstDelay) : m_value(value), m_firstDelay(firstDelay) {}
    std::atomic<int> reads{0};
    std::atomic<bool> delayedSent{false};

public slots:
    QDBusVariant Read(const QString& nameSpace, const QString& key) {
        ++reads;
        // The portal's Read wraps the value in one more variant.
        const QDBusVariant answer(QVariant::fromValue(QDBusVariant(QVariant(
            nameSpace == QLatin1String("org.freedesktop.appearance") && key == QLatin1String("color-scheme")
                ? m_value
                : 0u))));
        if (reads > 1 || m_firstDelay <= 0)
            return answer;
        setDelayedReply(true);
        QTimer::singleShot(m_firstDelay, this, [this, call = message(), bus = connection(), answer] {
            bus.send(call.createReply(QVariant::fromValue(answer)));
            delayedSent = true;
        });
        return {};
    }

private:
    uint m_value;
    int m_firstDelay;
};

}  // namespace

// The first window is drawn in the desktop's scheme: the start waits a moment
// for the portal's answer before it shows; an answer that takes longer than
// that is asked for again, and when it comes it reaches the window that is open.
TEST(DesktopScheme, TheFirstWindowFollowsThePortalsAnswer) {
    qRegisterMetaType<QDBusVariant>();
    const int saved = G_Option.ColorScheme;
    const auto restore = qScopeGuard([saved] {
        G_Option.ColorScheme = saved;
        TDesktopScheme::instance()->SettingChanged(QStringLiteral("org.freedesktop.appearance"),
                                                   QStringLiteral("color-scheme"),
                                                   QDBusVariant(QVariant(0u)));
        qzo::app::ApplyScheme(false);
    });
    const QColor darkWindow = qzo::app::SchemeColor(qzo::app::TSchemeRole::Window, true);
    const struct {
        const char* name;
        int delay;  // of the portal's first answer, in milliseconds
        int bound;  // of the start's wait (more than the start's own on a busy test machine)
        bool darkAtOnce;
    } cases[] = {
        {"a running portal", 0, 8 * TDesktopScheme::kStartBound, true},
        {"a portal that starts first", 3 * TDesktopScheme::kStartBound, TDesktopScheme::kStartBound, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        G_Option.ColorScheme = int(qzo::app::TColorScheme::Auto);
        qzo::app::ApplyScheme(false);
        QThread thread;
        thread.start();
        StandInPortal stand(1u, c.delay);
        stand.moveToThread(&thread);
        const auto stop = qScopeGuard([&thread] {
            thread.quit();
            thread.wait();
        });
        PortalPeer peer(QStringLiteral("qzo-test-start-portal"));  // gone before the thread stops
        ASSERT_TRUE(peer.Connected());
        std::optional<QDBusConnection>& portal = peer.portal;
        ASSERT_TRUE(portal->registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &stand,
                                           QDBusConnection::ExportAllSlots));

        QElapsedTimer waited;
        waited.start();
        TDesktopScheme::instance()->Start(peer.program, QString(), c.bound);
        EXPECT_LT(waited.elapsed(), c.bound + TDesktopScheme::kStartBound);
        // As the first window shows, before the event loop runs.
        QDialog question;
        question.show();
        EXPECT_EQ(qzo::app::DarkScheme(), c.darkAtOnce);
        EXPECT_EQ(question.palette().color(QPalette::Window) == darkWindow, c.darkAtOnce);
        EXPECT_TRUE(QTest::qWaitFor([] { return qzo::app::DarkScheme(); }, 5000));
        EXPECT_EQ(question.palette().color(QPalette::Window), darkWindow);
        // The late answer to the first call is gone too before the portal is.
        if (c.delay > 0) {
            EXPECT_TRUE(QTest::qWaitFor([&stand] { return stand.delayedSent.load(); }, 5000));
        }
        portal->unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"));
    }
}

// The start's first question (the recovery dialog) comes before the options are
// loaded: the stored choice is put in force from the settings alone.
TEST(DesktopScheme, TheStoredChoiceIsInForceBeforeTheOptionsAreLoaded) {
    const int saved = G_Option.ColorScheme;
    const auto restore = qScopeGuard([saved] {
        TqzRegistry reg;
        if (reg.OpenKey(kQzRegKey, false)) {
            reg.DeleteValue(QStringLiteral("ColorScheme"));
            reg.CloseKey();
        }
        G_Option.ColorScheme = saved;
        qzo::app::ApplyScheme(false);
    });
    {
        TqzRegistry reg;
        ASSERT_TRUE(reg.OpenKey(kQzRegKey, true));
        reg.WriteInteger(QStringLiteral("ColorScheme"), int(qzo::app::TColorScheme::Dark));
        reg.CloseKey();
    }
    G_Option.ColorScheme = int(qzo::app::TColorScheme::Auto);
    qzo::shell::ApplyStoredColorScheme();
    EXPECT_TRUE(qzo::app::DarkScheme());
    EXPECT_EQ(G_Option.ColorScheme, int(qzo::app::TColorScheme::Dark));
}

#include "desktop_scheme_test.moc"
