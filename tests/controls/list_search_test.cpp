#include "controls/list_search.h"

#include "app/options.h"
#include "app/startup.h"
#include "controls/check_list_box.h"
#include "controls/list_view.h"
#include "controls/string_grid.h"
#include "platform/dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace qzo::app;

using namespace qzo::controls;

namespace {

// Records the messages shown and answers OK.
struct RecordingResponder : qzo::platform::DialogResponder {
    QList<qzo::platform::MessageRequest> shown;
    int answerMessage(qzo::platform::MessageRequest& request) override {
        shown << request;
        return qzo::platform::mb::IDOK;
    }
    int answerDialog(QDialog*) override { return 0; }
};

struct SearchFixture : ::testing::Test {
    RecordingResponder responder;
    QLineEdit edit;
    void SetUp() override { qzo::platform::setDialogResponder(&responder); }
    void TearDown() override { qzo::platform::setDialogResponder(nullptr); }
    void expectNotFoundShown() {
        ASSERT_EQ(responder.shown.size(), 1);
        EXPECT_EQ(responder.shown[0].text, QStringLiteral("検索対象が見つかりませんでした。"));
        EXPECT_EQ(responder.shown[0].caption, QApplication::applicationDisplayName());
        EXPECT_EQ(responder.shown[0].flags, qzo::platform::mb::OK | qzo::platform::mb::ICONWARNING);
    }
};

}  // namespace

TEST_F(SearchFixture, ListBoxSearchWrapsAndTestsTheCurrentItemLast) {
    QListWidget list;
    list.addItems(
        {QStringLiteral("EMP"), QStringLiteral("DEPT"), QStringLiteral("EMP_HIST"), QStringLiteral("BONUS")});
    edit.setText(QStringLiteral("emp"));
    list.setCurrentRow(2);
    FindInListBox(&edit, &list);
    EXPECT_EQ(list.currentRow(), 0) << "wraps to the top";
    FindInListBox(&edit, &list);
    EXPECT_EQ(list.currentRow(), 2);
    EXPECT_EQ(list.selectedItems().size(), 1);

    edit.setText(QStringLiteral("dept"));
    list.setCurrentRow(1);
    FindInListBox(&edit, &list);
    EXPECT_EQ(list.currentRow(), 1) << "the only match, the current item, is found again";
    EXPECT_TRUE(responder.shown.isEmpty());

    edit.setText(QStringLiteral("nothing"));
    FindInListBox(&edit, &list);
    expectNotFoundShown();
    EXPECT_EQ(list.currentRow(), 1);
}

TEST_F(SearchFixture, EmptySearchTextDoesNothing) {
    TqzCheckListBox list;
    list.addItems({QStringLiteral("A"), QStringLiteral("B")});
    list.setCurrentRow(1);
    FindInCheckListBox(&edit, &list);
    EXPECT_EQ(list.currentRow(), 1);
    EXPECT_TRUE(responder.shown.isEmpty());
}

TEST_F(SearchFixture, CheckListSearchFindsItemText) {
    TqzCheckListBox list;
    list.addItems({QStringLiteral("CREATE TABLE"), QStringLiteral("CREATE VIEW")});
    edit.setText(QStringLiteral("view"));
    FindInCheckListBox(&edit, &list);
    EXPECT_EQ(list.currentRow(), 1);
}

TEST_F(SearchFixture, ListViewSearchMatchesAnyColumnAndRunsOneFullPassWithoutCurrent) {
    TqzListView view;
    view.setHeaderLabels({QStringLiteral("NAME"), QStringLiteral("TYPE")});
    view.AddItem(QStringLiteral("EMP"), {QStringLiteral("TABLE")});
    view.AddItem(QStringLiteral("EMP_V"), {QStringLiteral("VIEW")});
    edit.setText(QStringLiteral("view"));
    FindInListView(&edit, &view);
    EXPECT_EQ(view.ItemIndex(), 1);
    FindInListView(&edit, &view);
    EXPECT_EQ(view.ItemIndex(), 1);
    EXPECT_TRUE(responder.shown.isEmpty());

    TqzListView noColumns;
    noColumns.setColumnCount(0);
    noColumns.addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("VIEW")}));
    FindInListView(&edit, &noColumns);
    expectNotFoundShown();
}

TEST_F(SearchFixture, GridSearchCoversAllRowsOnWrapAndStopsEditing) {
    TqzStringGrid grid;
    grid.setColCount(2);
    grid.setRowCount(4);
    grid.setCells(1, 1, QStringLiteral("ID"));
    grid.setCells(1, 2, QStringLiteral("NAME"));
    grid.setCells(1, 3, QStringLiteral("NAME2"));
    grid.setEditing(true);
    edit.setText(QStringLiteral("name"));
    FindInStringGrid(&edit, &grid, 1, 2);
    EXPECT_EQ(grid.Row(), 3);
    EXPECT_FALSE(grid.Editing());
    FindInStringGrid(&edit, &grid, 1, 3);
    EXPECT_EQ(grid.Row(), 2) << "the wrap pass starts at the top";
    edit.setText(QStringLiteral("ID"));
    FindInStringGrid(&edit, &grid, 1, 1);
    EXPECT_EQ(grid.Row(), 1) << "a match at the start row itself is found";
}

TEST_F(SearchFixture, FileListSearchesCaptionsAndHistoryFiles) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto write = [&](const QString& name, const QByteArray& content) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    };
    write(QStringLiteral("0001.SQL"), "SELECT *\nFROM emp\n");
    write(QStringLiteral("0002.SQL"), "SELECT 1 FROM dual\n");
    QTemporaryDir outside;
    QFile secret(outside.filePath(QStringLiteral("secret.SQL")));
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.write("emp inside another folder\n");
    secret.close();

    TqzListView view;
    view.setHeaderLabels({QStringLiteral("SQL"), QStringLiteral("DATE")});
    view.AddItem(QStringLiteral("query one"), {QStringLiteral("2024/01/01")});
    view.AddItem(QStringLiteral("query two"), {QStringLiteral("2024/01/02")});
    view.AddItem(QStringLiteral("missing file"), {QStringLiteral("2024/01/03")});
    view.AddItem(QStringLiteral("escaping"), {QStringLiteral("2024/01/04")});
    const QStringList history{QStringLiteral("0001.SQL"), QStringLiteral("0002.SQL"),
                              QStringLiteral("gone.SQL"),
                              QStringLiteral("../") + QDir(dir.path()).relativeFilePath(secret.fileName())};

    edit.setText(QStringLiteral("DUAL"));
    FindInFileList(&edit, &view, 1, dir.path(), history, {});
    EXPECT_EQ(view.ItemIndex(), 1);

    edit.setText(QStringLiteral("emp"));
    FindInFileList(&edit, &view, 1, dir.path(), history, {});
    EXPECT_EQ(view.ItemIndex(), 0) << "wraps; a missing or outside file matches nothing";

    edit.setText(QStringLiteral("missing"));
    FindInFileList(&edit, &view, 1, dir.path(), history, {});
    EXPECT_EQ(view.ItemIndex(), 2) << "matched by its caption";

    const QStringList favourites{QStringLiteral("0002.SQL\tdual check"), QStringLiteral("0001.SQL\tx")};
    edit.setText(QStringLiteral("from emp"));
    view.clearSelection();
    FindInFileList(&edit, &view, 2, dir.path(), {}, favourites);
    EXPECT_EQ(view.ItemIndex(), 1) << "favourites entries are cut after .SQL";
    EXPECT_TRUE(responder.shown.isEmpty());
}

TEST_F(SearchFixture, FileListSearchUsesTheSharedHistoryListsAndStopsOnEsc) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* name : {"SQLLOG1.SQL", "SQLLOG2.SQL", "SQLLOG3.SQL"}) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(name == QByteArray("SQLLOG3.SQL") ? "select * from bonus\n" : "select 1 from dual\n");
    }
    const QString savedTempDir = G_Option.TempDir;
    const QStringList savedIndex = G_SQLLogIndex, savedFavourites = G_SQLLogFIndex;
    G_Option.TempDir = dir.path() + QLatin1Char('/');
    G_SQLLogIndex = {QStringLiteral("SQLLOG1.SQL"), QStringLiteral("SQLLOG2.SQL"),
                     QStringLiteral("SQLLOG3.SQL")};
    G_SQLLogFIndex = {QStringLiteral("SQLLOG3.SQL 2024/01/01 bonus list")};

    QWidget window;
    auto* lay = new QVBoxLayout(&window);
    auto* search = new QLineEdit(&window);
    auto* view = new TqzListView(&window);
    lay->addWidget(search);
    lay->addWidget(view);
    view->setHeaderLabels({QStringLiteral("SQL"), QStringLiteral("DATE")});
    for (int i = 1; i <= 3; ++i)
        view->AddItem(QStringLiteral("entry %1").arg(i), {QStringLiteral("2024/01/0%1").arg(i)});
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    search->setText(QStringLiteral("BONUS"));
    FindInFileList(search, view, 1);
    EXPECT_EQ(view->ItemIndex(), 2);

    // An Esc waiting to be handled when the search starts ends it: the
    // selection stays and nothing is said.
    view->clearSelection();
    view->Items(0)->setSelected(true);
    QApplication::postEvent(search, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    FindInFileList(search, view, 1);
    EXPECT_EQ(view->ItemIndex(), 0);
    EXPECT_TRUE(responder.shown.isEmpty());

    view->clearSelection();
    FindInFileList(search, view, 2);
    EXPECT_EQ(view->ItemIndex(), 0) << "favourites: the first entry's file holds the text";

    G_Option.TempDir = savedTempDir;
    G_SQLLogIndex = savedIndex;
    G_SQLLogFIndex = savedFavourites;
}

TEST(CommitActiveControl, RunsTheFocusedEditorsLeaveHandling) {
    TqzStringGrid grid;
    grid.setColCount(2);
    grid.setRowCount(2);
    grid.setEditing(true);
    grid.show();
    QApplication::setActiveWindow(&grid);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));
    grid.setFocus();
    grid.setCurrentCell(1, 1);
    grid.setEditorMode(true);
    ASSERT_TRUE(grid.EditorMode());
    grid.InplaceEditor()->setText(QStringLiteral("typed"));
    CommitActiveControl();
    EXPECT_EQ(grid.Cells(1, 1), QStringLiteral("typed"));
}
