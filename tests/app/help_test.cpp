#include "app/help.h"

#include "app/catalog.h"
#include "app/services.h"
#include "support/dialog_responder.h"
#include "support/english_interface.h"
#include "support/environment.h"
#include "support/source_path.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qzo::app;

namespace {

class HelpTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        write("index.html", "<html></html>");
        write("topic100.html", "<html></html>");
        write("cshelp.txt", "7=最初の説明\r\n12=十二番の説明\r\n");
        help.SetHelpFolder(m_dir.path());
        qzo::app::catalog().Provide<qzo::app::SvcOpenUrl>([this](const QUrl& url) {
            opened << url.toLocalFile();
            return true;
        });
        help.ShowPopup = [this](const QPoint& pos, const QString& text) { popups << qMakePair(pos, text); };
    }
    void write(const QString& name, const QByteArray& text) {
        QFile f(m_dir.path() + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    bool request(unsigned command, std::intptr_t data) {
        bool callHelp = true;
        EXPECT_FALSE(help.OnApplicationHelp(command, data, callHelp));
        return callHelp;
    }

    QTemporaryDir m_dir;
    qzo::app::CatalogSnapshot m_keepCatalog;
    THTMLHelp help;
    QStringList opened;
    QList<QPair<QPoint, QString>> popups;
};

TEST_F(HelpTest, ContextAndContentsOpenTheirPages) {
    EXPECT_EQ(help.Cookie(), -1);
    EXPECT_FALSE(request(HELP_CONTEXT, 100));
    EXPECT_FALSE(request(HELP_CONTENTS, 0));
    EXPECT_FALSE(request(HELP_FINDER, 0));
    EXPECT_EQ(opened, QStringList({m_dir.path() + "/topic100.html", m_dir.path() + "/index.html",
                                   m_dir.path() + "/index.html"}));
    EXPECT_EQ(help.InitCount(), 1);  // set up once, on the first request
    EXPECT_NE(help.Cookie(), -1);
}

TEST_F(HelpTest, TopicWithoutAPageOpensTheContentsWithoutAnError) {
    qzo::test::ScriptedResponder responder;  // fails the test on any message box
    request(HELP_CONTEXT, 555);
    EXPECT_EQ(opened, QStringList({m_dir.path() + "/index.html"}));
    EXPECT_TRUE(responder.messages().isEmpty());
}

TEST_F(HelpTest, ContentsPageThatCannotBeOpenedIsReportedAsAnError) {
    QFile::remove(m_dir.path() + "/index.html");
    qzo::test::ScriptedResponder responder;
    responder.answer(qzo::platform::mb::IDOK);
    request(HELP_CONTEXT, 555);
    EXPECT_TRUE(opened.isEmpty());
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].icon(), qzo::platform::mb::ICONERROR);
    EXPECT_TRUE(responder.messages()[0].text.contains("index.html"));
}

// A page that is there, on a desktop without xdg-open: the message names the
// missing launcher, not the page.
TEST_F(HelpTest, WithoutABrowserLauncherTheMessageSaysSo) {
    qzo::app::catalog().Provide<qzo::app::SvcOpenUrl>([](const QUrl&) { return false; });
    QTemporaryDir emptyPath;
    qzo::test::ScriptedResponder responder;
    responder.answer(qzo::platform::mb::IDOK);
    responder.answer(qzo::platform::mb::IDOK);
    {
        const qzo::test::EnvironmentVariable path("PATH", emptyPath.path().toLocal8Bit());
        request(HELP_CONTEXT, 100);
    }
    request(HELP_CONTEXT, 100);  // with the PATH the machine has
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_EQ(responder.messages()[0].text,
              QStringLiteral("このデスクトップにはページをブラウザで開くプログラム（xdg-open）がありません。"
                             "xdg-utils をインストールしてください。\nヘルプのページ: ") +
                  m_dir.path() + "/topic100.html");
    if (!QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty()) {
        EXPECT_TRUE(
            responder.messages()[1].text.startsWith(QStringLiteral("ヘルプのページを開けませんでした。")));
    }
}

TEST_F(HelpTest, ContextPopupFallsBackToTheTextAtTheSetPosition) {
    request(HELP_SETPOPUP_POS, (40 << 16) | 300);
    EXPECT_EQ(help.PopupPos(), QPoint(300, 40));
    request(HELP_CONTEXTPOPUP, 12);
    ASSERT_EQ(popups.size(), 1);
    EXPECT_EQ(popups[0].first, QPoint(300, 40));
    EXPECT_EQ(popups[0].second, QStringLiteral("十二番の説明"));
    // A topic page wins over the text; an id without text shows nothing and says nothing.
    request(HELP_CONTEXTPOPUP, 100);
    request(HELP_CONTEXTPOPUP, 99);
    EXPECT_EQ(popups.size(), 1);
    EXPECT_EQ(opened, QStringList({m_dir.path() + "/topic100.html"}));
}

// Each language opens its own page; a page not written in English yet, and a
// topic without any page, fall back the way the Japanese pages do.
TEST_F(HelpTest, EachLanguageOpensItsOwnPageElseTheJapaneseOne) {
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("en")));
    write("topic200.html", "<html></html>");
    write("en/index.html", "<html></html>");
    write("en/topic100.html", "<html></html>");
    const QString j = m_dir.path() + "/", e = m_dir.path() + "/en/";
    const struct {
        const char* language;
        unsigned command;
        int context;
        QString page;
    } cases[] = {
        {"ja", HELP_CONTEXT, 100, j + "topic100.html"}, {"ja", HELP_CONTENTS, 0, j + "index.html"},
        {"ja", HELP_CONTEXT, 555, j + "index.html"},    {"en", HELP_CONTEXT, 100, e + "topic100.html"},
        {"en", HELP_CONTENTS, 0, e + "index.html"},     {"en", HELP_CONTEXT, 200, j + "topic200.html"},
        {"en", HELP_CONTEXT, 555, e + "index.html"},    {"en", HELP_CONTEXTPOPUP, 100, e + "topic100.html"},
    };
    for (const auto& c : cases) {
        opened.clear();
        help.SetLanguage(QString::fromLatin1(c.language));
        request(c.command, c.context);
        EXPECT_EQ(opened, QStringList({c.page})) << c.language << " " << c.context;
    }
    // without an English page the Japanese one opens, even for the contents
    QFile::remove(e + "index.html");
    opened.clear();
    request(HELP_CONTENTS, 0);
    EXPECT_EQ(opened, QStringList({j + "index.html"}));
    // the pop-up texts have no English file: the Japanese texts stand in
    request(HELP_CONTEXTPOPUP, 12);
    ASSERT_EQ(popups.size(), 1);
    EXPECT_EQ(popups[0].second, QStringLiteral("十二番の説明"));
}

// Every page the program ships in Japanese has its English page of the same
// name, written in English and linking to the same pages.
TEST(HelpPages, EveryPageHasItsEnglishPage) {
    const QDir help(qzo::test::SourceFolderOf(__FILE__) + QStringLiteral("/../../help"));
    const QStringList pages = help.entryList({QStringLiteral("*.html")}, QDir::Files);
    ASSERT_GE(pages.size(), 8);
    static const QRegularExpression link(QStringLiteral("href=\"([^\"#]+)"));
    const auto links = [](const QString& text) {
        QStringList found;
        for (const auto& m : link.globalMatch(text))
            found << m.captured(1);
        return found;
    };
    for (const QString& page : pages) {
        QFile japanese(help.filePath(page)), english(help.filePath(QStringLiteral("en/") + page));
        ASSERT_TRUE(japanese.open(QIODevice::ReadOnly)) << page.toStdString();
        ASSERT_TRUE(english.open(QIODevice::ReadOnly)) << "en/" << page.toStdString();
        const QString jText = QString::fromUtf8(japanese.readAll()),
                      eText = QString::fromUtf8(english.readAll());
        EXPECT_FALSE(qzo::test::HoldsJapanese(eText)) << "en/" << page.toStdString();
        EXPECT_TRUE(eText.contains(QStringLiteral("lang=\"en\""))) << "en/" << page.toStdString();
        EXPECT_EQ(links(eText), links(jText)) << page.toStdString();
    }
}

TEST(HelpPages, TheProgramShipsItsIndexPage) {
    QFile index(qzo::test::SourceFolderOf(__FILE__) + QStringLiteral("/../../help/index.html"));
    ASSERT_TRUE(index.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(index.readAll()).contains(QStringLiteral("Zentrove for Oracle ヘルプ")));
    // The topics the program's windows ask for: the main window (100), the new
    // features (50), the general options (50100), the editor options (50200), the
    // print dialog (20400) and its preview (20500).
    for (const char* topic : {"topic100.html", "topic50.html", "topic50100.html", "topic50200.html",
                              "topic20400.html", "topic20500.html"})
        EXPECT_TRUE(QFileInfo::exists(qzo::test::SourceFolderOf(__FILE__) + QStringLiteral("/../../help/") +
                                      QLatin1String(topic)))
            << topic;
}

}  // namespace
