// The desktop's light or dark preference through the desktop portal: its value
// as the portal sends it, and a change while the program runs.

#include "app/color_scheme.h"
#include "app/options.h"
#include "app/qz_registry.h"
#include "shell/desktop_scheme.h"

#include <QDBusVariant>
#include <QScopeGuard>
#include <gtest/gtest.h>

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
