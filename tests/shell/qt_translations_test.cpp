#include "shell/qt_translations.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

// Qt's own dialogs (colour, font, file) and standard buttons speak Japanese.
TEST(QtTranslations, QtsOwnTextsComeInJapanese) {
    ASSERT_TRUE(InstallQtTranslations());
    EXPECT_TRUE(InstallQtTranslations());  // a second call adds nothing and still succeeds
    EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    EXPECT_NE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
    EXPECT_NE(QCoreApplication::translate("QColorDialog", "&Basic colors"), QStringLiteral("&Basic colors"));
}
