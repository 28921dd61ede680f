// The SQL template browser: the file's index and tree, an entry's display with
// its includes, the search, and the window over a folder of template files.

#include "app/server_release.h"
#include "tools/templates/template_library.h"
#include "tools/templates/template_window.h"
#include "tools/templates/templates_registration.h"

#include "app/catalog.h"
#include "app/catalog_plan.h"
#include "app/qz_registry.h"
#include "controls/input_controls.h"
#include "controls/memo.h"
#include "controls/memo_lexer.h"
#include "platform/application.h"
#include "platform/folders.h"
#include "platform/registry.h"
#include "support/dialog_responder.h"
#include "support/editor_window.h"
#include "support/settings_location.h"
#include "support/source_path.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace qzo::tools;

using namespace qzo::app;
using namespace qzo::controls;

using qzo::tools::TfrmTemplate;
using qzo::tools::TTemplateLibrary;
using qzo::tools::TTemplateNode;

namespace {

// Captions of a tree, children indented by two blanks.
QStringList Outline(const std::vector<TTemplateNode>& tree) {
    QStringList out;
    for (const TTemplateNode& node : tree) {
        out << node.caption;
        for (const TTemplateNode& child : node.children)
            out << QStringLiteral("  ") + child.caption;
    }
    return out;
}

TTemplateLibrary Library(const QStringList& lines) {
    TTemplateLibrary library;
    library.SetLines(lines);
    return library;
}

const QStringList kCycle = {
    "【 LOOSE 】 before any category",
    "loose body",
    "%%%CYCLE",
    "ignored: between a category and its first entry",
    "【 A 】 the first",
    "a1 <b> then <C>",
    "【 B 】",
    "b1 <c> <A> <missing> <unbalanced",
    "【 C 】",
    "c1 holds NEEDLE",
    "%%%OTHER",
    "【 D 】",
    "d1 <a>",
    "【 E 】",
    "e1 alone",
    "%%%EMPTY AFTER SEARCH",
    "【 F 】",
    "f1 nothing",
};

TEST(TemplateLibrary, EntriesIncludeTheirReferencesDepthFirstEachOnce) {
    const TTemplateLibrary library = Library(kCycle);
    EXPECT_EQ(library.ShowEntry(QStringLiteral("A")),
              (QStringList{"【 A 】 the first", "a1 <b> then <C>", "【 B 】",
                           "b1 <c> <A> <missing> <unbalanced", "【 C 】", "c1 holds NEEDLE"}));
    // Through B and C, with D's own line first; names are found in any case.
    const QStringList d = library.ShowEntry(QStringLiteral("d"));
    EXPECT_EQ(d.mid(0, 4), (QStringList{"【 D 】", "d1 <a>", "【 A 】 the first", "a1 <b> then <C>"}));
    EXPECT_EQ(d.size(), 8);
    EXPECT_TRUE(library.ShowEntry(QStringLiteral("nothing")).isEmpty());
}

TEST(TemplateLibrary, IndexAndTreeFollowTheFile) {
    const TTemplateLibrary library = Library(kCycle);
    ASSERT_EQ(library.Index().size(), 7u);
    EXPECT_EQ(library.Index()[1].name, QStringLiteral("A"));
    EXPECT_EQ(library.Index()[1].line, 4);
    EXPECT_EQ(Outline(library.Tree()), (QStringList{"LOOSE", "CYCLE", "  A", "  B", "  C", "OTHER", "  D",
                                                    "  E", "EMPTY AFTER SEARCH", "  F"}));

    struct NameCase {
        const char* line;
        const char* name;
    };
    for (const NameCase& c : {NameCase{"【 NAME 】 rest", "NAME"}, NameCase{"【 NAME", ""},
                              NameCase{"【 】", ""}, NameCase{"【 two words 】", "two words"}}) {
        EXPECT_EQ(TTemplateLibrary::EntryName(QString::fromUtf8(c.line)), QString::fromUtf8(c.name))
            << c.line;
    }
    // A category's name is the rest of its line as written.
    EXPECT_EQ(Outline(Library({"%%% spaced ", "【 X 】"}).Tree()), (QStringList{" spaced ", "  X"}));
}

TEST(TemplateLibrary, SearchKeepsEntriesWhoseDisplayHoldsTheTextExactly) {
    const TTemplateLibrary library = Library(kCycle);
    // NEEDLE stands only in C: A and D include it, B too; E and F go, their
    // categories stay, and the entry above every category is never filtered.
    EXPECT_EQ(Outline(library.FilteredTree(QStringLiteral(" NEEDLE "))),
              (QStringList{"LOOSE", "CYCLE", "  A", "  B", "  C", "OTHER", "  D", "EMPTY AFTER SEARCH"}));
    EXPECT_EQ(Outline(library.FilteredTree(QStringLiteral("needle"))),
              (QStringList{"LOOSE", "CYCLE", "OTHER", "EMPTY AFTER SEARCH"}))
        << "the search is case-sensitive";
    EXPECT_EQ(Outline(library.FilteredTree(QStringLiteral("  "))), Outline(library.Tree()));
}

TEST(TemplateLibrary, FilesAreReadAsUtf8WithAnyLineBreak) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("v.tpl"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\xEF\xBB\xBF%%%\xE5\x88\x86\xE9\xA1\x9E\r\n\xE3\x80\x90 A \xE3\x80\x91\rbody\nlast\n");
    f.close();
    EXPECT_EQ(TTemplateLibrary::ReadFile(path), (QStringList{"%%%分類", "【 A 】", "body", "last"}));
    EXPECT_THROW(TTemplateLibrary::ReadFile(dir.filePath(QStringLiteral("none.tpl"))), qzo::Error);
}

TEST(TemplateLibrary, DeliveredTemplatesParseAndTheirIncludesResolve) {
    const QDir dir(qzo::test::SourceFolderOf(__FILE__) + QStringLiteral("/../../resources/template"));
    const QStringList files = dir.entryList({QStringLiteral("*.tpl")}, QDir::Files);
    ASSERT_GE(files.size(), 2);
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        const TTemplateLibrary library = Library(TTemplateLibrary::ReadFile(dir.filePath(file)));
        const std::vector<TTemplateNode> tree = library.Tree();
        ASSERT_FALSE(tree.empty());
        for (const TTemplateNode& node : tree) {
            EXPECT_TRUE(node.category) << node.caption.toStdString();
            EXPECT_FALSE(node.children.empty()) << node.caption.toStdString();
        }
        static const QRegularExpression reference(QStringLiteral("<([^<>]+)>"));
        for (const QString& line : library.Lines())
            for (const auto& m : reference.globalMatch(line))
                EXPECT_GE(library.FindEntry(m.captured(1)), 0) << line.toStdString();
    }
}

class TemplateWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(settings.isValid());
        qzRegistry().CloseKey();
        qzo::platform::RegistryStore::instance().setLocation(settings.path());
        write(QStringLiteral("v11.tpl"), {"%%%OLD", "【 OLD SELECT 】", "SELECT 1 FROM DUAL;"});
        write(QStringLiteral("v19.tpl"),
              {"%%%DML", "【 INSERT 】", "INSERT INTO { t } VALUES (<値>);", "【 値 】", "{ value }",
               "%%%QUERY", "【 SELECT 】", "SELECT { c } FROM { t };", "【 SELECT COUNT 】",
               "SELECT COUNT(*) FROM { t };"});
    }
    void TearDown() override {
        delete window.data();
        qzRegistry().CloseKey();
    }
    void write(const QString& name, const QStringList& lines) {
        QFile f(folder.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
    }
    QStringList captions() const {
        QStringList out;
        for (QTreeWidgetItemIterator it(window->lstTemplate); *it; ++it)
            out << ((*it)->parent() ? QStringLiteral("  ") : QString()) + (*it)->text(0);
        return out;
    }

    QTemporaryDir settings;
    qzo::test::KeepSettingsLocation m_keepSettings;  // goes before the folder
    QTemporaryDir folder;
    QPointer<TfrmTemplate> window;
};

TEST_F(TemplateWindowTest, ShowWindow_SearchesTheSelectedTextInCapitalsInTheLastVersion) {
    window = TfrmTemplate::ShowWindow(QStringLiteral(" select "), folder.path());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("SQL テンプレート"));
    EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(window->txtFind->text(), QStringLiteral("SELECT"));
    ASSERT_EQ(window->cmbVersion->count(), 2);
    EXPECT_EQ(window->cmbVersion->itemText(0), QStringLiteral("V11"));
    EXPECT_EQ(window->cmbVersion->Text(), QStringLiteral("V19"));
    // INSERT's display lacks the text: it goes, its category stays.
    EXPECT_EQ(captions(), (QStringList{"DML", "QUERY", "  SELECT", "  SELECT COUNT"}));
    EXPECT_EQ(window->lstTemplate->currentItem()->text(0), QStringLiteral("SELECT"));
    EXPECT_EQ(window->txtSQL->text(), QStringLiteral("【 SELECT 】\r\nSELECT { c } FROM { t };"));
    EXPECT_TRUE(window->txtSQL->isReadOnly());
    // The places to fill in, between "{ " and " }", take the bracket colour.
    window->txtSQL->SendScintilla(QsciScintilla::SCI_COLOURISE, 0, -1);
    const QByteArray bytes = window->txtSQL->text().toUtf8();
    auto styleAt = [&](const char* what, int offset) {
        return int(window->txtSQL->SendScintilla(QsciScintilla::SCI_GETSTYLEAT,
                                                 ulong(bytes.indexOf(what) + offset)));
    };
    EXPECT_EQ(styleAt("{ c }", 2), int(TqzMemoLexer::BlockComment));
    EXPECT_EQ(styleAt("{ c }", 4), int(TqzMemoLexer::BlockComment));
    EXPECT_NE(styleAt(" FROM", 1), int(TqzMemoLexer::BlockComment));
}

TEST(TemplateVersion, TheServersReleasePicksItsTemplates) {
    const QStringList shipped = {"Oracle12c", "Oracle19c", "Oracle23ai"};
    struct Case {
        int dbVer;
        int index;
    };
    const Case cases[] = {{0, 2},      {120100, 0}, {180000, 0}, {190300, 1},
                          {210000, 1}, {230000, 2}, {260000, 2}, {110200, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(qzo::tools::TemplateVersionFor(shipped, c.dbVer), c.index) << c.dbVer;
    EXPECT_EQ(qzo::tools::TemplateVersionFor({"custom", "mine"}, qzo::app::release::kOracle19), 1)
        << "no numbers: the last";
    EXPECT_EQ(qzo::tools::TemplateVersionFor({}, qzo::app::release::kOracle19), -1);
}

TEST_F(TemplateWindowTest, ShowWindow_OpensTheTemplatesOfTheServersRelease) {
    window = TfrmTemplate::ShowWindow(QString(), folder.path(), 110204);
    EXPECT_EQ(window->cmbVersion->Text(), QStringLiteral("V11"));
    EXPECT_EQ(captions(), (QStringList{"OLD", "  OLD SELECT"}));
}

TEST_F(TemplateWindowTest, SelectingAnEntryShowsItWithItsIncludesAfterTheDelay) {
    window = TfrmTemplate::ShowWindow(QString(), folder.path());
    EXPECT_EQ(captions(), (QStringList{"DML", "  INSERT", "  値", "QUERY", "  SELECT", "  SELECT COUNT"}));
    EXPECT_TRUE(window->txtSQL->text().isEmpty()) << "no search: nothing is shown at first";
    window->lstTemplate->setCurrentItem(window->lstTemplate->topLevelItem(0)->child(0));
    EXPECT_TRUE(window->txtSQL->text().isEmpty());
    const QString insert =
        QStringLiteral("【 INSERT 】\r\nINSERT INTO { t } VALUES (<値>);\r\n【 値 】\r\n{ value }");
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->txtSQL->text() == insert; }, 1000));
    window->lstTemplate->setCurrentItem(window->lstTemplate->topLevelItem(1));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->txtSQL->text().isEmpty(); }, 1000))
        << "a category shows nothing";

    // Another version shows its own file.
    window->cmbVersion->setCurrentIndex(0);
    emit window->cmbVersion->activated(0);
    EXPECT_EQ(captions(), (QStringList{"OLD", "  OLD SELECT"}));
}

TEST_F(TemplateWindowTest, LeavingTheSearchBoxWithAnotherTextFiltersAgain) {
    window = TfrmTemplate::ShowWindow(QString(), folder.path());
    window->txtFind->setFocus();
    QTest::keyClicks(window->txtFind, QStringLiteral("count"));
    EXPECT_EQ(window->txtFind->text(), QStringLiteral("COUNT")) << "the box shows capitals";
    emit window->txtFind->editingFinished();
    EXPECT_EQ(captions(), (QStringList{"DML", "QUERY", "  SELECT COUNT"}));
    EXPECT_EQ(window->txtSQL->text(), QStringLiteral("【 SELECT COUNT 】\r\nSELECT COUNT(*) FROM { t };"));
}

TEST_F(TemplateWindowTest, AVersionWhoseFileCannotBeReadLeavesTheShownVersionChosen) {
    window = TfrmTemplate::ShowWindow(QString(), folder.path());
    ASSERT_TRUE(QFile::remove(folder.filePath(QStringLiteral("v11.tpl"))));
    qzo::test::ScriptedResponder responder;
    responder.answer(qzo::platform::mb::IDOK);
    window->cmbVersion->setFocus();
    QTest::keyClick(window->cmbVersion, Qt::Key_Up);
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_TRUE(responder.messages()[0].text.contains(QStringLiteral("v11.tpl")));
    // The list names the file the tree and the editor show.
    EXPECT_EQ(window->cmbVersion->Text(), QStringLiteral("V19"));
    EXPECT_EQ(captions(), (QStringList{"DML", "  INSERT", "  値", "QUERY", "  SELECT", "  SELECT COUNT"}));
}

TEST_F(TemplateWindowTest, AMissingFileLeavesNoWindow) {
    QTemporaryDir empty;
    const int before = int(QApplication::topLevelWidgets().size());
    EXPECT_THROW(TfrmTemplate::ShowWindow(QString(), empty.path()), qzo::Error);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(int(QApplication::topLevelWidgets().size()), before);
}

TEST_F(TemplateWindowTest, TheLayoutIsKeptUnderItsKey) {
    window = TfrmTemplate::ShowWindow(QString(), folder.path());
    window->setGeometry(40, 50, 600, 400);
    delete window.data();
    TqzRegistry& reg = qzRegistry();
    ASSERT_TRUE(reg.OpenKey(kQzRegKey + QStringLiteral("\\GUI\\TEMPLATE"), false));
    EXPECT_EQ(reg.GetInteger(QStringLiteral("WindowState"), -1), 0);
    EXPECT_EQ(reg.GetInteger(QStringLiteral("Width"), 0), 600);
    EXPECT_EQ(reg.GetInteger(QStringLiteral("Height"), 0), 400);
    reg.CloseKey();
    window = TfrmTemplate::ShowWindow(QString(), folder.path());
    EXPECT_EQ(window->size(), QSize(600, 400));
}

TEST_F(TemplateWindowTest, Register_OpensTheBrowserWithTheFocusedEditorsSelection) {
    qzo::app::CatalogSnapshot snapshot;
    qzo::app::RegisterPlanned();
    RegisterToolsTemplates();
    const qzo::app::TCommand& command = qzo::app::catalog().Command(QStringLiteral("actViewTemplate"));
    EXPECT_TRUE(command.Built());
    EXPECT_TRUE(command.EnabledFor(nullptr));
    EXPECT_EQ(command.shortcut, QKeySequence(QStringLiteral("Ctrl+J"))) << "kept from the plan";
    qzo::test::EditorWindow<> editor;
    editor.memo->setText(QStringLiteral("select"));
    editor.memo->selectAll();
    // The browser reads the program's files, which in the build folder lie
    // beside the tests.
    const QStringList delivered =
        QDir(qzo::platform::programFilesFolder()).entryList({QStringLiteral("*.tpl")}, QDir::Files);
    if (delivered.isEmpty()) {
        EXPECT_THROW(qzo::app::catalog().RunCommand(QStringLiteral("actViewTemplate"), nullptr), qzo::Error);
        return;
    }
    qzo::app::catalog().RunCommand(QStringLiteral("actViewTemplate"), nullptr);
    TfrmTemplate* opened = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<TfrmTemplate*>(w); t && t->isVisible())
            opened = t;
    ASSERT_TRUE(opened);
    window = opened;
    EXPECT_EQ(window->txtFind->text(), QStringLiteral("SELECT"));
    EXPECT_EQ(window->lstTemplate->currentItem()->text(0), QStringLiteral("SELECT"));
}

}  // namespace
