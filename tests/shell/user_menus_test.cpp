#include "app/user_documents.h"
#include "controls/shortcut_code.h"

#include "app/catalog.h"
#include "app/options.h"
#include "app/qzdoc.h"
#include "app/services.h"
#include "shell/fake_db_form.h"
#include "shell/main_window.h"
#include "support/dialog_responder.h"
#include "support/settings_sandbox.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

using namespace qzo::app;
using namespace qzo::controls;
using namespace qzo::shell;

namespace {

QStringList names(const QList<TUserCommandEntry>& list) {
    QStringList n;
    for (const auto& e : list)
        n << e.Name;
    return n;
}

class UserMenusTest : public SettingsTest, public ShellCatalog {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        ASSERT_TRUE(m_data.isValid());
        G_sDataDir = m_data.path() + QLatin1Char('/');
    }
    void TearDown() override {
        m_main.reset();
        SettingsTest::TearDown();
    }
    void writeRaw(const QString& rel, const QByteArray& bytes) {
        const QString path = m_data.filePath(rel);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    void command(const QString& name, int seq, int shortcut = 0) {
        TQzDocElement cmd(QStringLiteral("USERCMD"));
        cmd.SetAttribute(QStringLiteral("SEQ"), seq);
        if (shortcut)
            cmd.SetAttribute(QStringLiteral("SHORTCUT"), shortcut);
        cmd.SetAttribute(QStringLiteral("SQL"), QStringLiteral("SELECT 1\r\nFROM DUAL"));
        WriteQzDoc(m_data.filePath(QStringLiteral("USERCMD/") + name + QStringLiteral(".cmd")), cmd);
    }
    void report(const QString& name, const QString& type, int outputType) {
        TQzDocElement def(QStringLiteral("XLSDEF"));
        def.SetAttribute(QStringLiteral("TYPE"), type);
        def.SetAttribute(QStringLiteral("OUTPUTTYPE"), outputType);
        WriteQzDoc(m_data.filePath(QStringLiteral("xlsdef/") + name + QStringLiteral(".def")), def);
    }
    QList<QAction*> generated(const char* menu, const char* separator) {
        QList<QAction*> items;
        for (QAction* a : m_main->findChild<QMenu*>(QString::fromLatin1(menu))->actions()) {
            if (a->objectName() == QLatin1String(separator))
                break;
            items << a;
        }
        return items;
    }
    TfrmMain* make() {
        m_main = std::make_unique<TfrmMain>();
        return m_main.get();
    }

    QTemporaryDir m_data;
    std::unique_ptr<TfrmMain> m_main;
};

TEST_F(UserMenusTest, SeqOrdersByTheExchangePass) {
    command(QStringLiteral("a"), 2);
    command(QStringLiteral("B"), 1);
    command(QStringLiteral("c"), 1);
    EXPECT_EQ(names(ReadUserCommands(G_sDataDir)), QStringList({"B", "c", "a"}));
    command(QStringLiteral("a"), 1);
    command(QStringLiteral("B"), 1);
    command(QStringLiteral("c"), 0);
    EXPECT_EQ(names(ReadUserCommands(G_sDataDir)), QStringList({"c", "B", "a"}));
}

TEST_F(UserMenusTest, NamesSortWithoutTheirExtension) {
    // "a" before "a-b" as names, although "a.cmd" would sort after "a-b.cmd".
    command(QStringLiteral("a-b"), 0);
    command(QStringLiteral("A"), 0);
    EXPECT_EQ(names(ReadUserCommands(G_sDataDir)), QStringList({"A", "a-b"}));
}

TEST_F(UserMenusTest, EmptySubmenusAreNotOffered) {
    make();
    QMenu* tool = m_main->findChild<QMenu*>(QStringLiteral("mnuTool"));
    QMenu* commands = m_main->findChild<QMenu*>(QStringLiteral("mnuCommandMenu"));
    QMenu* reports = m_main->findChild<QMenu*>(QStringLiteral("mnuReportMenu"));
    emit tool->aboutToShow();
    EXPECT_FALSE(commands->menuAction()->isEnabled());
    EXPECT_FALSE(reports->menuAction()->isEnabled());
    command(QStringLiteral("a"), 0);
    m_main->SetCommandList();
    emit tool->aboutToShow();
    EXPECT_TRUE(commands->menuAction()->isEnabled());
    EXPECT_FALSE(reports->menuAction()->isEnabled());
}

TEST_F(UserMenusTest, VersionRulesOfCommandAndReportFiles) {
    writeRaw(QStringLiteral("USERCMD/noversion.cmd"),
             "<QZDOC><USERCMD SEQ=\"5\" SHORTCUT=\"16449\"/></QZDOC>");
    writeRaw(QStringLiteral("USERCMD/newer.cmd"),
             "<QZDOC QZDOC-VERSION=\"3\"><USERCMD SEQ=\"1\" SHORTCUT=\"16450\"/></QZDOC>");
    writeRaw(QStringLiteral("xlsdef/noversion.def"),
             "<QZDOC><XLSDEF TYPE=\"TABLE\" OUTPUTTYPE=\"1\"/></QZDOC>");
    writeRaw(QStringLiteral("xlsdef/newer.def"),
             "<QZDOC QZDOC-VERSION=\"3\"><XLSDEF TYPE=\"TABLE\" OUTPUTTYPE=\"1\"/></QZDOC>");
    report(QStringLiteral("table"), QStringLiteral("TABLE"), 1);
    report(QStringLiteral("objects"), QStringLiteral("OBJECT"), 1);
    report(QStringLiteral("view"), QStringLiteral("VIEW"), 0);

    writeRaw(QStringLiteral("USERCMD/current.cmd"),
             "<QZDOC QZDOC-VERSION=\"2\"><USERCMD SEQ=\"5\" SHORTCUT=\"16449\"/></QZDOC>");
    writeRaw(QStringLiteral("USERCMD/old.cmd"), "<QZDOC QZDOC-VERSION=\"1.5\"><USERCMD SEQ=\"1\"/></QZDOC>");

    make();
    // Commands whose run would refuse their file (no version, a newer one) are
    // not offered.
    const QList<QAction*> commands = generated("mnuCommandMenu", "mnuTB1");
    ASSERT_EQ(commands.size(), 2);
    EXPECT_EQ(commands[0]->text(), QStringLiteral("old"));
    EXPECT_EQ(commands[0]->data().toInt(), 1);
    EXPECT_EQ(commands[1]->text(), QStringLiteral("current"));
    EXPECT_EQ(commands[1]->data().toInt(), 5);
    EXPECT_EQ(commands[1]->shortcut(), QKeySequence(QStringLiteral("Ctrl+A")));

    QMap<QString, int> tags;
    for (QAction* a : generated("mnuReportMenu", "mnuTB2"))
        tags.insert(a->text(), a->data().toInt());
    EXPECT_EQ(tags, (QMap<QString, int>{
                        {"newer", 0}, {"noversion", 0}, {"objects", 0}, {"table", 2}, {"view", 1}}));
}

TEST_F(UserMenusTest, UnreadableFilesAreLeftOutAndNamedForeignOnesListedWithDefaults) {
    // Nested far deeper than the program writes: this once overflowed the stack at start.
    QByteArray deep = "<QZDOC QZDOC-VERSION=\"2\">";
    for (int i = 0; i < 50000; ++i)
        deep += "<USERCMD>";
    command(QStringLiteral("good"), 1);
    writeRaw(QStringLiteral("USERCMD/broken.cmd"), "<QZDOC QZDOC-VERSION=\"2\"><USERCMD");
    writeRaw(QStringLiteral("USERCMD/deep.cmd"), deep);
    writeRaw(QStringLiteral("USERCMD/foreign.cmd"), "<html><body/></html>");
    writeRaw(QStringLiteral("xlsdef/empty.def"), "");
    writeRaw(QStringLiteral("xlsdef/deep.def"), deep);
    report(QStringLiteral("fine"), QStringLiteral("VIEW"), 2);

    qzo::test::ScriptedResponder responder;  // fails the test on any message box
    make();
    EXPECT_TRUE(responder.messages().isEmpty());

    QMap<QString, int> commands;
    for (QAction* a : generated("mnuCommandMenu", "mnuTB1")) {
        commands.insert(a->text(), a->data().toInt());
        if (a->text() != QLatin1String("good")) {
            EXPECT_TRUE(a->shortcut().isEmpty()) << a->text().toStdString();
        }
    }
    EXPECT_EQ(commands, (QMap<QString, int>{{"foreign", 0}, {"good", 1}}));
    QMap<QString, int> reports;
    for (QAction* a : generated("mnuReportMenu", "mnuTB2"))
        reports.insert(a->text(), a->data().toInt());
    EXPECT_EQ(reports, (QMap<QString, int>{{"fine", 3}}));

    const auto native = [&](const char* rel) {
        return QDir::toNativeSeparators(m_data.filePath(QString::fromLatin1(rel)));
    };
    const QString status = m_main->StatusText();
    EXPECT_TRUE(status.startsWith(QStringLiteral("読み込めないファイルはメニューに表示していません：")))
        << status.toStdString();
    for (const char* rel : {"USERCMD/broken.cmd", "USERCMD/deep.cmd", "xlsdef/empty.def", "xlsdef/deep.def"})
        EXPECT_TRUE(status.contains(native(rel))) << rel << " in " << status.toStdString();
    EXPECT_FALSE(status.contains(QStringLiteral("foreign"))) << status.toStdString();

    // Once the reports read clean the commands are still named; once both do, the text goes.
    ASSERT_TRUE(QFile::remove(m_data.filePath(QStringLiteral("xlsdef/empty.def"))));
    ASSERT_TRUE(QFile::remove(m_data.filePath(QStringLiteral("xlsdef/deep.def"))));
    m_main->SetReportList();
    EXPECT_TRUE(m_main->StatusText().contains(native("USERCMD/deep.cmd")));
    EXPECT_FALSE(m_main->StatusText().contains(native("xlsdef/deep.def")));
    ASSERT_TRUE(QFile::remove(m_data.filePath(QStringLiteral("USERCMD/deep.cmd"))));
    ASSERT_TRUE(QFile::remove(m_data.filePath(QStringLiteral("USERCMD/broken.cmd"))));
    m_main->SetCommandList();
    EXPECT_EQ(m_main->StatusText(), QString());
    // A text someone else set later is not taken away.
    m_main->SetStatusText(QStringLiteral("other"));
    m_main->SetCommandList();
    EXPECT_EQ(m_main->StatusText(), QStringLiteral("other"));
}

TEST_F(UserMenusTest, RebuildReplacesItemsAndReachesConnectionWindowsLastToFirst) {
    command(QStringLiteral("one"), 1);
    TfrmMain* main = make();
    FakeDBForm* first = FakeDBForm::open(main, QStringLiteral("SCOTT"), QStringLiteral("ORCL"), 1);
    FakeDBForm* second = FakeDBForm::open(main, QStringLiteral("HR"), QStringLiteral("ORCL"), 2);
    QList<TqzDBForm*> rebuilt;
    qzo::app::catalog().Provide<qzo::app::SvcSetCommandList>([&](TqzDBForm* cw) { rebuilt << cw; });
    QList<std::pair<TqzDBForm*, QString>> clicks;
    qzo::app::catalog().Provide<qzo::app::SvcUserCommandClick>([&](TqzDBForm* cw, QAction* item) {
        clicks.append({cw, item->text()});
        throw std::runtime_error("errors of the command stay quiet");
    });

    command(QStringLiteral("two"), 0);
    main->SetCommandList();
    EXPECT_EQ(rebuilt, (QList<TqzDBForm*>{second, first}));
    const QList<QAction*> items = generated("mnuCommandMenu", "mnuTB1");
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0]->text(), QStringLiteral("two"));
    items[1]->trigger();
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(clicks[0].first, main->CurrentForm());
    EXPECT_EQ(clicks[0].second, QStringLiteral("one"));
}

TEST_F(UserMenusTest, ReportItemsNeedASelectedObject) {
    report(QStringLiteral("table"), QStringLiteral("TABLE"), 0);
    TfrmMain* main = make();
    QAction* item = generated("mnuReportMenu", "mnuTB2").value(0);
    ASSERT_TRUE(item);
    main->UpdateReportItems();
    EXPECT_FALSE(item->isEnabled());
    FakeDBForm* cw = FakeDBForm::open(main, QStringLiteral("SCOTT"), QStringLiteral("ORCL"), 1);
    main->UpdateReportItems();
    EXPECT_FALSE(item->isEnabled());
    cw->selected = 1;
    main->UpdateReportItems();
    EXPECT_TRUE(item->isEnabled());
}

TEST_F(UserMenusTest, HomePageItemsOnlyForGivenAddresses) {
    TfrmMain* main = make();
    auto* menu = main->findChild<QMenu*>(QStringLiteral("mnuHelpHomePage"));
    MainWebAddresses() = {QStringLiteral("https://home.test/"), QString()};
    main->SetHomePage();
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions()[0]->objectName(), QStringLiteral("actHelpHomePageTop"));
    QList<QUrl> opened;
    qzo::app::catalog().Provide<qzo::app::SvcOpenUrl>([&](const QUrl& url) {
        opened << url;
        return true;
    });
    menu->actions()[0]->trigger();
    EXPECT_EQ(opened, QList<QUrl>{QUrl(QStringLiteral("https://home.test/"))});
    MainWebAddresses() = {};
    main->SetHomePage();
    EXPECT_TRUE(menu->actions().isEmpty());
}

TEST_F(UserMenusTest, ExcelExtensionIsSetWhenEmpty) {
    G_Option.ExcelExt.clear();
    make();
    EXPECT_EQ(G_Option.ExcelExt, QStringLiteral(".xlsx"));
}

TEST(ShortCutCode, StoredEncodingToKeys) {
    EXPECT_EQ(ShortCutFromCode(0x4000 | 'A'), QKeySequence(Qt::CTRL | Qt::Key_A));
    EXPECT_EQ(ShortCutFromCode(0x2000 | 0x4000 | 0x71), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F2));
    EXPECT_EQ(ShortCutFromCode(0x8000 | '5'), QKeySequence(Qt::ALT | Qt::Key_5));
    EXPECT_TRUE(ShortCutFromCode(0).isEmpty());
    EXPECT_TRUE(ShortCutFromCode(0x4000 | 0xFF).isEmpty());
}

}  // namespace
