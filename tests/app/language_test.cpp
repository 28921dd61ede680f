#include "app/language.h"
#include "app/qz_registry.h"
#include "support/english_interface.h"
#include "support/environment.h"
#include "support/settings_sandbox.h"
#include "support/source_path.h"
#include "support/translation_messages.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

using namespace qzo::app;

namespace {

TEST(Language, AutoFollowsTheDesktopsFirstLanguageAndAChoiceWins) {
    const struct {
        int option;
        QStringList desktop;
        const char* language;
    } cases[] = {
        {loAuto, {"ja-JP", "en-US"}, "ja"},
        {loAuto, {"ja"}, "ja"},
        {loAuto, {"JA_jp"}, "ja"},
        {loAuto, {"en-US", "ja-JP"}, "en"},  // only the first counts
        {loAuto, {"de-DE"}, "en"},
        {loAuto, {"jam"}, "en"},  // Jamaican Creole is not Japanese
        {loAuto, {}, "en"},
        {loJapanese, {"en-GB"}, "ja"},
        {loEnglish, {"ja-JP"}, "en"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InterfaceLanguage(c.option, c.desktop), QString::fromLatin1(c.language))
            << c.option << " " << c.desktop.join(u',').toStdString();
}

// The messages locale decides before LANGUAGE does: C (or POSIX, C.UTF-8) is
// asked for to get the untranslated texts, and LANGUAGE then counts for nothing.
TEST(Language, ACLocaleForTheMessagesOutweighsLanguage) {
    const QStringList japanese{QStringLiteral("ja-JP"), QStringLiteral("ja")};
    const struct {
        const char *all, *messages, *lang;
        const char* language;
    } cases[] = {
        {"C", nullptr, "ja_JP.UTF-8", "en"},
        {"POSIX", nullptr, nullptr, "en"},
        {"C.UTF-8", nullptr, "ja_JP.UTF-8", "en"},
        {nullptr, "C", "ja_JP.UTF-8", "en"},
        {nullptr, nullptr, "C", "en"},
        {nullptr, nullptr, nullptr, "en"},  // no locale at all is C
        {"", "", "C", "en"},                // an empty one is not set
        {nullptr, nullptr, "ja_JP.UTF-8", "ja"},
        {"ja_JP.UTF-8", "C", "C", "ja"},  // LC_ALL first
        {nullptr, "ja_JP.UTF-8", "C", "ja"},
        {nullptr, nullptr, "Ca_ES.UTF-8", "ja"},  // not the C locale
    };
    for (const auto& c : cases) {
        const qzo::test::EnvironmentVariable all("LC_ALL", c.all), messages("LC_MESSAGES", c.messages),
            lang("LANG", c.lang);
        EXPECT_EQ(InterfaceLanguage(loAuto, DesktopLanguages(japanese)), QString::fromLatin1(c.language))
            << (c.all ? c.all : "-") << " " << (c.messages ? c.messages : "-") << " "
            << (c.lang ? c.lang : "-");
    }
}

class LanguageOptionTest : public SettingsTest {};

TEST_F(LanguageOptionTest, TheStoredChoiceIsReadBeforeTheOptionsAndAnOddValueIsAuto) {
    EXPECT_EQ(StoredLanguageOption(), loAuto);  // a first start
    for (const auto& [stored, read] :
         {std::pair{2, loEnglish}, {1, loJapanese}, {0, loAuto}, {7, loAuto}, {-1, loAuto}}) {
        TqzRegistry reg;
        ASSERT_TRUE(reg.OpenKey(kQzRegKey, true));
        reg.WriteInteger(QStringLiteral("Language"), stored);
        reg.CloseKey();
        restart();
        EXPECT_EQ(StoredLanguageOption(), read) << stored;
    }
}

// Qt's own dialogs (colour, font, file) and standard buttons speak Japanese in a
// Japanese interface.
TEST(Language, QtsOwnTextsComeInJapaneseForAJapaneseInterface) {
    ASSERT_TRUE(InstallInterfaceTranslations(QStringLiteral("ja")));
    EXPECT_TRUE(InstallInterfaceTranslations(QStringLiteral("ja")));  // a second call adds nothing
    EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    EXPECT_NE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
    EXPECT_NE(QCoreApplication::translate("QColorDialog", "&Basic colors"), QStringLiteral("&Basic colors"));
}

// A test that builds its windows in English gets the English texts while its
// guard lives and the Japanese source texts again after it.
TEST(Language, AnEnglishTestInterfaceEndsWithItsTest) {
    constexpr const char* context = "qzo::shell::ProgramArguments";
    const char* source = "qzo: %1（qzo --help でオプションの一覧を表示）\n";
    {
        qzo::test::EnglishInterface english;
        EXPECT_EQ(QCoreApplication::translate(context, source),
                  QStringLiteral("qzo: %1 (qzo --help lists the options)\n"));
    }
    EXPECT_EQ(QCoreApplication::translate(context, source), QString::fromUtf8(source));
}

// The check an English window test makes finds what is left in Japanese in
// the interface, and not what the user typed.
TEST(Language, JapaneseLeftInAnInterfaceIsFoundAndDataIsNot) {
    QWidget window;
    window.setWindowTitle(QStringLiteral("Tables"));
    auto* label = new QLabel(QStringLiteral("表領域"), &window);
    label->setObjectName(QStringLiteral("lblSpace"));
    new QPushButton(QStringLiteral("OK"), &window);
    (new QLineEdit(&window))->setText(QStringLiteral("社員"));  // typed by the user
    auto* combo = new QComboBox(&window);
    combo->addItems({QStringLiteral("Table"), QStringLiteral("ビュー")});
    EXPECT_EQ(qzo::test::JapaneseTextsIn(&window),
              QStringList({QStringLiteral("QLabel lblSpace (text): 表領域"),
                           QStringLiteral("QComboBox  (item): ビュー")}));
}

// Every text of every translation is translated, and keeps the numbered
// arguments of its source (a translation may order them, not lose or add one).
TEST(Language, EveryTranslationIsFinishedAndKeepsItsArguments) {
    const QDir folder(qzo::test::SourceFolderOf(__FILE__) + QStringLiteral("/../../translations"));
    const QStringList files = folder.entryList({QStringLiteral("qzo_*.ts")}, QDir::Files);
    ASSERT_FALSE(files.isEmpty()) << folder.absolutePath().toStdString();
    static const QRegularExpression argument(QStringLiteral("%(\\d+)"));
    const auto arguments = [](const QString& text) {
        QSet<QString> found;
        for (const auto& m : argument.globalMatch(text))
            found.insert(m.captured(1));
        return found;
    };
    for (const QString& name : files) {
        QString error;
        const QList<qzo::test::TranslationMessage> messages =
            qzo::test::ReadTranslationMessages(folder.filePath(name), error);
        EXPECT_TRUE(error.isEmpty()) << name.toStdString() << ": " << error.toStdString();
        for (const qzo::test::TranslationMessage& m : messages) {
            const std::string where =
                name.toStdString() + " " + m.context.toStdString() + ": " + m.source.left(60).toStdString();
            EXPECT_NE(m.type, QStringLiteral("unfinished")) << where;
            EXPECT_NE(m.type, QStringLiteral("vanished")) << where;
            EXPECT_NE(m.type, QStringLiteral("obsolete")) << where;
            EXPECT_FALSE(m.translation.trimmed().isEmpty()) << where;
            EXPECT_EQ(arguments(m.translation), arguments(m.source)) << where;
        }
        EXPECT_GT(messages.size(), 0) << name.toStdString();
    }
}

}  // namespace
