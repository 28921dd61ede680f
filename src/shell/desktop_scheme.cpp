#include "shell/desktop_scheme.h"

#include "app/color_scheme.h"
#include "app/options.h"
#include "app/qz_registry.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

#include <algorithm>

using namespace qzo::app;

namespace qzo::shell {

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kNamespace = QStringLiteral("org.freedesktop.appearance");
const QString kKey = QStringLiteral("color-scheme");

// The portal's Read of the colour scheme.
QDBusMessage readCall(const QString& service) {
    QDBusMessage call = QDBusMessage::createMethodCall(service, kPath, kInterface, QStringLiteral("Read"));
    call << kNamespace << kKey;
    return call;
}

}  // namespace

std::optional<bool> PrefersDarkFromPortal(const QVariant& value) {
    QVariant v = value;
    // Read gives the value inside a variant, and some portals wrap it once more.
    for (int i = 0;
         i < 3 && v.canConvert<QDBusVariant>() && v.metaType() == QMetaType::fromType<QDBusVariant>(); ++i)
        v = qvariant_cast<QDBusVariant>(v).variant();
    bool ok = false;
    const uint scheme = v.toUInt(&ok);
    if (!ok || (scheme != 1 && scheme != 2))
        return std::nullopt;
    return scheme == 1;
}

TDesktopScheme* TDesktopScheme::instance() {
    static TDesktopScheme* scheme = new TDesktopScheme;
    return scheme;
}

TDesktopScheme::TDesktopScheme() {
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected())
        Start(bus, kService);
}

void TDesktopScheme::Start(const QDBusConnection& bus, const QString& service, int boundMs) {
    Listen(bus, service);
    // The first window (the recovery question, or the main window) is drawn
    // in the scheme in force as it shows: an answer that came later repainted
    // it, so a dark desktop saw the question light first. The start waits a
    // moment for it instead; without a portal the bus says so at once.
    const QDBusMessage reply = QDBusConnection(bus).call(readCall(service), QDBus::Block, boundMs);
    if (reply.type() == QDBusMessage::ReplyMessage) {
        m_prefersDark = PrefersDarkFromPortal(reply.arguments().value(0));
        Apply();
        return;
    }
    if (reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.NoReply") ||
        reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.Timeout"))
        read(bus, service);
}

bool TDesktopScheme::Listen(const QDBusConnection& bus, const QString& service) {
    // The bus finds the slot's argument types by name, and a type is known by
    // its name only once it has been registered: at the start nothing has used
    // QDBusVariant yet, and the connection was refused.
    qRegisterMetaType<QDBusVariant>();
    return QDBusConnection(bus).connect(service, kPath, kInterface, QStringLiteral("SettingChanged"), this,
                                        SLOT(SettingChanged(QString, QString, QDBusVariant)));
}

void TDesktopScheme::read(const QDBusConnection& bus, const QString& service) {
    // Asked again without waiting: a portal slow to start must not hold the
    // start any longer.
    auto* watcher =
        new QDBusPendingCallWatcher(QDBusConnection(bus).asyncCall(readCall(service), 2000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const QDBusPendingReply<QVariant> reply = *w;
        if (reply.isError())
            return;
        m_prefersDark = PrefersDarkFromPortal(reply.value());
        Apply();
    });
}

void TDesktopScheme::SettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value) {
    if (nameSpace != kNamespace || key != kKey)
        return;
    m_prefersDark = PrefersDarkFromPortal(value.variant());
    Apply();
}

void TDesktopScheme::Apply() {
    app::ApplyScheme(app::SchemeIsDark(app::TColorScheme(G_Option.ColorScheme), m_prefersDark));
}

void ApplyColorScheme() {
    TDesktopScheme::instance()->Apply();
}

void ApplyStoredColorScheme() {
    TqzRegistry reg;
    if (reg.OpenKeyReadOnly(kQzRegKey)) {
        G_Option.ColorScheme = std::clamp(reg.GetInteger(QStringLiteral("ColorScheme"), 0), 0, 2);
        reg.CloseKey();
    }
    ApplyColorScheme();
}

}  // namespace qzo::shell
