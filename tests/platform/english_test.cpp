// The platform layer in English: the message box's buttons, and the file and
// internal-error texts the user reads, with their values filled in.

#include "platform/application.h"
#include "platform/atomic_file.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/registry.h"
#include "platform/regular_file.h"
#include "support/settings_location.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

using namespace qzo::platform;

namespace {

// The program's English translation while the object lives (the platform
// layer's tests do not link the layer that chooses the language).
class English {
public:
    English() {
        if (!m_translator.load(QStringLiteral("qzo_en"),
                               programFilesFolder() + QStringLiteral("translations/")) ||
            !QCoreApplication::installTranslator(&m_translator))
            ADD_FAILURE() << "qzo_en.qm could not be installed";
    }
    ~English() { QCoreApplication::removeTranslator(&m_translator); }

private:
    QTranslator m_translator;
};

// The captions of the real box's buttons, left to right; the box is closed with
// its first button.
QStringList captionsOfTheBox(unsigned flags) {
    MessageRequest request;
    request.caption = QStringLiteral("Zentrove for Oracle");
    request.text = QStringLiteral("Sure?");
    request.flags = flags;
    QStringList captions;
    QObject scope;  // the polls go with this call
    std::function<void()> poll;
    poll = [&] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!box) {
            QTimer::singleShot(5, &scope, poll);
            return;
        }
        QList<QPushButton*> buttons = box->findChildren<QPushButton*>();
        std::sort(buttons.begin(), buttons.end(),
                  [](QPushButton* a, QPushButton* b) { return a->x() < b->x(); });
        for (QPushButton* b : buttons)
            captions << b->text();
        buttons.first()->click();
    };
    QTimer::singleShot(0, &scope, poll);
    showMessage(request);
    return captions;
}

}  // namespace

TEST(PlatformEnglish, MessageBoxButtonsReadInEnglish) {
    English english;
    const struct {
        unsigned flags;
        QStringList captions;
    } cases[] = {
        {mb::OKCANCEL, {"OK", "Cancel"}},
        {mb::ABORTRETRYIGNORE, {"&Abort", "&Retry", "&Ignore"}},
        {mb::YESNOCANCEL, {"&Yes", "&No", "Cancel"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(captionsOfTheBox(c.flags).join(u'|').toStdString(), c.captions.join(u'|').toStdString())
            << "flags " << c.flags;
}

TEST(PlatformEnglish, FileAndInternalErrorTextsReadInEnglish) {
    English english;
    QTemporaryDir temp;
    RegularFile file;
    EXPECT_FALSE(file.Open(temp.path()));
    EXPECT_EQ(file.Error().toStdString(), "Not a regular file (a link, a device or the like).");

    const std::string internal =
        exceptionText(std::make_exception_ptr(std::logic_error("vector::_M_range_check"))).toStdString();
    EXPECT_EQ(internal,
              "An internal error prevented completing the operation.\r\nThe details are in the log.");
}

// The reason a settings write waited for in vain goes into a message of the
// interface: it reads in the interface's language, as the rest of the message.
TEST(PlatformEnglish, ALockHeldElsewhereIsToldInTheInterfacesLanguage) {
    QTemporaryDir temp;
    const QString path = temp.filePath(QStringLiteral("current-user.json.lock"));
    const FileLock holder(path);
    ASSERT_TRUE(holder.locked());
    const auto reason = [&path] {
        const FileLock waiting(path, 0);
        EXPECT_FALSE(waiting.locked());
        return waiting.error().toStdString();
    };
    EXPECT_EQ(reason(), "別のプロセスがファイルをロックしています。");
    English english;
    EXPECT_EQ(reason(), "Another process holds a lock on the file.");
}

// The store is read for the interface's language before any translation is
// installed, so a settings file found unreadable then is told in the language
// chosen by the time the notice is shown.
TEST(PlatformEnglish, AnUnreadableSettingsFileIsToldInTheLanguageInstalledSince) {
    QTemporaryDir temp;
    const qzo::test::KeepSettingsLocation keepSettings;  // goes before the folder
    QFile file(temp.filePath(QStringLiteral("current-user.json")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{ not json");
    file.close();
    RegistryStore::instance().setLocation(temp.path());
    EXPECT_FALSE(Registry().KeyExists(QStringLiteral("\\Software")));  // read, and set aside
    English english;
    const QString notice = RegistryStore::instance().takeRecoveryNotice();
    EXPECT_TRUE(notice.startsWith(QStringLiteral("The settings file could not be read")))
        << notice.toStdString();
    EXPECT_TRUE(notice.contains(QStringLiteral(".corrupt-"))) << notice.toStdString();
}
