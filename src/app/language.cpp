#include "app/language.h"

#include "app/qz_registry.h"
#include "platform/folders.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <algorithm>

namespace qzo::app {

QString InterfaceLanguage(int option, const QStringList& uiLanguages) {
    if (option == loJapanese)
        return QStringLiteral("ja");
    if (option == loEnglish)
        return QStringLiteral("en");
    const QString first = uiLanguages.value(0).toLower();
    return first == QLatin1String("ja") || first.startsWith(QLatin1String("ja-")) ||
                   first.startsWith(QLatin1String("ja_"))
               ? QStringLiteral("ja")
               : QStringLiteral("en");
}

QStringList DesktopLanguages(const QStringList& uiLanguages) {
    QString messages;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        messages = qEnvironmentVariable(name);
        if (!messages.isEmpty())
            break;
    }
    // "C.UTF-8" is the C locale with another character set.
    const bool c = messages.isEmpty() || messages == QLatin1String("C") ||
                   messages == QLatin1String("POSIX") || messages.startsWith(QLatin1String("C."));
    return c ? QStringList{QStringLiteral("C")} : uiLanguages;
}

int StoredLanguageOption() {
    TqzRegistry reg;
    if (!reg.OpenKeyReadOnly(kQzRegKey))
        return loAuto;
    const int option = reg.GetInteger(QStringLiteral("Language"), loAuto);
    reg.CloseKey();
    return option >= loAuto && option <= loEnglish ? option : loAuto;
}

QString StartLanguage() {
    return InterfaceLanguage(StoredLanguageOption(), DesktopLanguages(QLocale::system().uiLanguages()));
}

QString TranslationsFolder() {
    return platform::programFilesFolder() + QStringLiteral("translations/");
}

std::unique_ptr<QTranslator> LoadProgramTranslation(const QString& language) {
    if (language == QLatin1String("ja"))
        return nullptr;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qzo_") + language, TranslationsFolder()))
        return nullptr;
    return translator;
}

bool InstallInterfaceTranslations(const QString& language) {
    static QString installed;
    if (!installed.isEmpty())
        return true;
    if (language == QLatin1String("ja")) {
        auto* qt = new QTranslator(QCoreApplication::instance());
        if (!qt->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
            !QCoreApplication::installTranslator(qt)) {
            delete qt;
            return false;
        }
    } else {
        std::unique_ptr<QTranslator> own = LoadProgramTranslation(language);
        if (!own || !QCoreApplication::installTranslator(own.get()))
            return false;
        own.release()->setParent(QCoreApplication::instance());
    }
    installed = language;
    return true;
}

}  // namespace qzo::app
