#pragma once
// The language of the interface. The program's texts are written in Japanese,
// which is also the source text of every translation; an English interface
// loads the program's English translation. The option 言語 chooses; 自動
// follows the desktop's languages. A choice takes effect at the next start, as
// the texts of windows already built stay as they were made.

#include <QString>
#include <QStringList>

#include <memory>

class QTranslator;

namespace qzo::app {

// The option's values, as the settings store them.
enum TLanguageOption { loAuto = 0, loJapanese = 1, loEnglish = 2 };

// "ja" or "en": the chosen one, or for 自動 Japanese when the first of the
// desktop's languages (QLocale::uiLanguages, from LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG) is Japanese, English otherwise.
QString InterfaceLanguage(int option, const QStringList& uiLanguages);
// The desktop's languages as a program of the desktop reads them: Qt's list
// (`uiLanguages`, which LANGUAGE leads whenever it is set), except that a
// messages locale of C or POSIX (LC_ALL, else LC_MESSAGES, else LANG; C when
// none is set) asks for the untranslated texts whatever LANGUAGE says, as
// "LC_ALL=C qzo" does for every other program: then "C" alone.
QStringList DesktopLanguages(const QStringList& uiLanguages);
// The option as the settings hold it, read before the options are loaded (the
// language is chosen before the first text is made); 自動 when none is stored.
int StoredLanguageOption();
// The language of this run: the stored option over the desktop's languages.
QString StartLanguage();

// The folder holding the program's translations ("qzo_en.qm"): beside the
// program's other files when installed, beside the program in the build folder.
QString TranslationsFolder();
// The program's own translation for `language`, loaded but not installed (the
// command line reads it before there is an application object); nullptr for
// Japanese, or when the file is missing.
std::unique_ptr<QTranslator> LoadProgramTranslation(const QString& language);
// Installs the interface's translations on the application: the program's own
// and Qt's (its dialogs and standard buttons). Qt's texts are English already,
// so an English interface takes none of them. Returns false when a file the
// language needs is not there; installs nothing more when called again.
bool InstallInterfaceTranslations(const QString& language);

}  // namespace qzo::app
