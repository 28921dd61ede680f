// The SQL history ring, the favourites and the list dialog.

#include "connection/connection_fixture.h"

#include "app/options.h"
#include "app/startup.h"
#include "controls/memo.h"
#include "sql/editor_frame.h"
#include "sql/sql_history.h"
#include "sql/sql_history_dialog.h"
#include "sql/sql_window.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>

using namespace qzo::connection;

using namespace qzo::app;

using namespace qzo::sql;
namespace mb = qzo::platform::mb;

namespace {

// Opened without the Text flag, so CR LF and the byte order mark come back as stored and can be
// compared. A file that can't be opened gives the same empty array as an empty one: expecting some
// content fails for both, but a check that something is absent needs an exact comparison beside
// it.
QByteArray ReadBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ASSERT_TRUE returns from the function it stands in, which must be void. Here that ends the
// helper while the calling test runs on. WriteOnly truncates an existing file but makes no missing
// folder, so the folder has to be there first.
void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

}  // namespace

TEST(SqlHistory, RingOfThreeReusesTheOldestName) {
    QTemporaryDir dir;
    // Nothing in the test creates temp/, so the files read back below also show that adding an
    // entry makes the folder. The trailing slash matters because paths are built by plain joining.
    const QString folder = dir.path() + QStringLiteral("/temp/");
    QStringList index;
    for (const char* text : {"a", "b", "c", "d"})
        AddHistoryEntry(index, folder, 3, QString::fromLatin1(text));
    // The texts a, b and c take the names 1, 2 and 3, which gives 3, 2, 1 with the newest in
    // front. The fourth finds the ring full: the name at the end, SQLLOG1.SQL, is used again and
    // moves to the front, so its file changes from "a" to "d".
    EXPECT_EQ(index, (QStringList{"SQLLOG1.SQL", "SQLLOG3.SQL", "SQLLOG2.SQL"}));
    EXPECT_EQ(ReadBytes(folder + "SQLLOG1.SQL"), QByteArray("d"));
    EXPECT_EQ(ReadBytes(folder + "SQLLOG2.SQL"), QByteArray("b"));
    // The index starts with a UTF-8 byte order mark, and each line, the last one too, ends in CR
    // LF. The entry files have neither the mark nor a closing line break.
    EXPECT_EQ(ReadBytes(folder + "SQLLOG.IDX"),
              QByteArray("\xEF\xBB\xBFSQLLOG1.SQL\r\nSQLLOG3.SQL\r\nSQLLOG2.SQL\r\n"));
    EXPECT_EQ(QFile(folder + "SQLLOG.IDX").permissions() & (QFile::ReadOther | QFile::ReadGroup),
              QFile::Permissions());
    // a multi-line text keeps its lines, with CR LF
    AddHistoryEntry(index, folder, 3, QStringLiteral("select 1\nfrom dual"));
    EXPECT_EQ(ReadBytes(folder + index.first()), QByteArray("select 1\r\nfrom dual"));
}

TEST(SqlHistory, TwoRunningInstancesKeepEachOthersEntries) {
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/");
    QStringList first;
    AddHistoryEntry(first, folder, 5, QStringLiteral("select 1 from dual"));
    // A second instance started now reads the same index; then both run SQL.
    QStringList second = first;
    // From here the lists differ: first holds 2 and 1, second just 1. Going by its own list,
    // second would pick SQLLOG2.SQL next and overwrite the text saved here, so choosing a name has
    // to take in what is on disk.
    AddHistoryEntry(first, folder, 5, QStringLiteral("from the first"));
    const QString name = AddHistoryEntry(second, folder, 5, QStringLiteral("from the second"));
    EXPECT_EQ(name, QStringLiteral("SQLLOG3.SQL")) << "the first instance's SQLLOG2 stays";
    EXPECT_EQ(ReadBytes(folder + "SQLLOG2.SQL"), QByteArray("from the first"));
    EXPECT_EQ(ReadBytes(folder + "SQLLOG3.SQL"), QByteArray("from the second"));
    EXPECT_EQ(second, (QStringList{"SQLLOG3.SQL", "SQLLOG2.SQL", "SQLLOG1.SQL"}));

    // A window opened by the first instance takes the index as the second left it.
    const auto savedLog = G_SQLLogIndex;
    // The globals outlive this test, so their values are put back at its end. Tests run later in
    // the same process would otherwise see this folder and its names.
    const auto savedFav = G_SQLLogFIndex;
    const QString savedTemp = G_Option.TempDir;
    G_Option.TempDir = folder;
    // first still holds 2 and 1, one entry behind the disk. Writing it as it stands would drop
    // SQLLOG3.SQL, so the write must merge that line into the global as well as keep it in the
    // file.
    G_SQLLogIndex = first;
    WriteHistoryIndexes();
    EXPECT_EQ(G_SQLLogIndex, second);
    QStringList onDisk;
    ASSERT_TRUE(ReadIndexFile(folder + "SQLLOG.IDX", &onDisk));
    EXPECT_EQ(onDisk, second);
    G_SQLLogIndex = savedLog;
    G_SQLLogFIndex = savedFav;
    G_Option.TempDir = savedTemp;
}

TEST(SqlHistory, LoweredSizeKeepsSavingAndSizeZeroSavesNothing) {
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/");
    QStringList index = {"SQLLOG5.SQL", "SQLLOG4.SQL", "SQLLOG3.SQL", "SQLLOG2.SQL", "SQLLOG1.SQL"};
    // the ring shrinks to the new size at once, so the run's text is never lost
    EXPECT_EQ(AddHistoryEntry(index, folder, 3, QStringLiteral("x")), QStringLiteral("SQLLOG1.SQL"));
    // SQLLOG1.SQL, the oldest, is reused for the new text and goes to the front; 5 and 4 follow as
    // the newest two, and 3 and 2 leave the index.
    EXPECT_EQ(index, (QStringList{"SQLLOG1.SQL", "SQLLOG5.SQL", "SQLLOG4.SQL"}));
    const QStringList before = index;
    // With size 0 the empty name tells the caller that nothing was saved, and the list stays as it
    // was instead of being cleared.
    EXPECT_TRUE(AddHistoryEntry(index, folder, 0, QStringLiteral("y")).isEmpty());
    EXPECT_EQ(index, before);
}

TEST(SqlHistory, FavouritesTakeTheSmallestFreeNumberAndTrimmedNames) {
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/");
    WriteBytes(folder + "SQLLOG1.SQL", "select 1");
    WriteBytes(folder + "SQLLOG2.SQL", "select 2");
    QStringList favorites = {"SQLLOGF2.SQL mine"};
    // Number 2 is taken by "mine", so this call gets SQLLOGF1.SQL and the next one SQLLOGF3.SQL.
    // New lines go to the front under a default name.
    RegisterFavorite(favorites, folder, "SQLLOG1.SQL");
    RegisterFavorite(favorites, folder, "SQLLOG2.SQL");
    EXPECT_EQ(favorites,
              (QStringList{"SQLLOGF3.SQL お気に入りSQL", "SQLLOGF1.SQL お気に入りSQL", "SQLLOGF2.SQL mine"}));
    // A favourite has a copy of the text under its own name. The ring reuses SQLLOG names, so a
    // mere reference to SQLLOG2.SQL would come to show another statement.
    EXPECT_EQ(ReadBytes(folder + "SQLLOGF3.SQL"), QByteArray("select 2"));
    EXPECT_EQ(FavoriteFile("SQLLOGF3.SQL  my name \t"), QStringLiteral("SQLLOGF3.SQL"));
    EXPECT_EQ(FavoriteName("SQLLOGF3.SQL  my name \t"), QStringLiteral("my name"));
    EXPECT_EQ(FavoriteLine(" SQLLOGF3.SQL", "  renamed "), QStringLiteral("SQLLOGF3.SQL renamed"));
    // There is no SQLLOG9.SQL in the folder: registering a missing entry throws.
    EXPECT_THROW(RegisterFavorite(favorites, folder, "SQLLOG9.SQL"), qzo::Error);
}

// An index this instance changed since it read it, written over one that
// another instance changed meanwhile.
TEST(SqlHistory, AChangedIndexKeepsTheOtherInstancesChanges) {
    // A three-way merge: seen is the index as last read, ours the list as changed here, onDisk
    // what another instance has left since, and written the result expected.
    struct Case {
        const char* what;
        QStringList seen, ours, onDisk, written;
    };
    // In the first case ours lacks B.SQL, which seen had, so it was deleted here; C.SQL is on disk
    // but not in seen, so the other instance added it. Both changes survive: C.SQL, A.SQL. With no
    // index on disk, though, A.SQL must not count as removed by the other instance, and ours is
    // written whole.
    const Case cases[] = {
        {"the other added a line",
         {"A.SQL", "B.SQL"},
         {"A.SQL"},
         {"C.SQL", "A.SQL", "B.SQL"},
         {"C.SQL", "A.SQL"}},
        {"the other removed a line", {"A.SQL", "B.SQL"}, {"B.SQL", "A.SQL"}, {"B.SQL"}, {"B.SQL"}},
        {"a favourite renamed here",
         {"F1.SQL x"},
         {"F1.SQL mine"},
         {"F2.SQL y", "F1.SQL x"},
         {"F2.SQL y", "F1.SQL mine"}},
        {"no index on disk", {"A.SQL"}, {"A.SQL"}, {}, {"A.SQL"}},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString folder = dir.path() + QStringLiteral("/");
        if (!c.onDisk.isEmpty())
            WriteIndexFile(folder + "I.IDX", c.onDisk);
        QStringList index = c.ours, seen = c.seen;
        WriteChangedIndex(folder, QStringLiteral("I.IDX"), index, seen);
        QStringList read;
        ASSERT_TRUE(ReadIndexFile(folder + "I.IDX", &read)) << c.what;
        EXPECT_EQ(read, c.written) << c.what;
        EXPECT_EQ(index, c.written) << c.what;
        // Both lists are brought to the written state. If seen stayed old, the next merge would
        // take changes already written for new ones.
        EXPECT_EQ(seen, c.written) << c.what;
    }
}

// Gives each test an open SQL window over a history of two entries and one favourite, with real
// files in a temporary folder. The global lists are swapped for the test's own and put back in
// TearDown.
class SqlHistoryWindowTest : public ConnectionTest {
protected:
    void SetUp() override {
        ConnectionTest::SetUp();
        G_Option.TempDir = m_dir.path() + QStringLiteral("/temp/");
        m_log = G_SQLLogIndex;
        m_fav = G_SQLLogFIndex;
        G_SQLLogIndex = {"SQLLOG2.SQL", "SQLLOG1.SQL"};
        G_SQLLogFIndex = {"SQLLOGF1.SQL fav"};
        // WriteBytes doesn't create folders, and the lists and files have to be in place before
        // the window opens, since opening it writes both indexes.
        QDir().mkpath(G_Option.TempDir);
        WriteBytes(G_Option.TempDir + "SQLLOG2.SQL", "newest");
        // This entry alone starts with a byte order mark; the tests expect plain "oldest" in the
        // editor, so loading has to strip it.
        WriteBytes(G_Option.TempDir + "SQLLOG1.SQL", "\xEF\xBB\xBFoldest");
        WriteBytes(G_Option.TempDir + "SQLLOGF1.SQL", "favourite");
        cw = open();
        window = TfrmSQL::Open(cw);
    }
    void TearDown() override {
        // The window goes first, while the lists it worked with are still set.
        delete window;
        G_SQLLogIndex = m_log;
        G_SQLLogFIndex = m_fav;
        ConnectionTest::TearDown();
    }
    QString text() const { return window->fraMemo->txtSQL->Text(); }

    TfrmObject* cw = nullptr;
    TfrmSQL* window = nullptr;
    QStringList m_log, m_fav;
};

TEST_F(SqlHistoryWindowTest, PrevAndNextWalkTheHistoryAndStopAtBothEnds) {
    // creating the window wrote both indexes
    EXPECT_EQ(ReadBytes(G_Option.TempDir + "SQLLOGF.IDX"), QByteArray("\xEF\xBB\xBFSQLLOGF1.SQL fav\r\n"));
    // Log() is the position in the index: 0 is the newest entry, and -1 means that no entry is
    // shown.
    window->actNextExecute();  // nothing newer than a fresh window
    EXPECT_EQ(window->Log(), -1);
    window->actPrevExecute();
    EXPECT_EQ(text(), QStringLiteral("newest"));
    window->actPrevExecute();
    EXPECT_EQ(text(), QStringLiteral("oldest"));
    // A loaded entry must not count as modified, or each further step would ask about unsaved
    // text.
    EXPECT_FALSE(window->fraMemo->txtSQL->isModified());
    window->actPrevExecute();  // the oldest stays
    EXPECT_EQ(window->Log(), 1);
    EXPECT_EQ(text(), QStringLiteral("oldest"));
    window->actNextExecute();
    EXPECT_EQ(text(), QStringLiteral("newest"));
    window->actNextExecute();  // past the newest: an empty editor
    EXPECT_EQ(window->Log(), -1);
    EXPECT_TRUE(text().isEmpty());
}

// An entry replaces the editor's text and its undo: typing that was neither run
// nor saved goes only when the user says so.
TEST_F(SqlHistoryWindowTest, AnEntryReplacesUnsavedTypingOnlyWhenTheUserSaysSo) {
    struct Case {
        const char* what;
        // Runs the command with the answer scripted for its question.
        std::function<void(TfrmSQL*, qzo::test::ScriptedResponder&, int)> command;
        QString loaded;
    };
    const Case cases[] = {
        {"previous",
         [](TfrmSQL* w, auto& r, int a) {
             r.answer(a);
             w->actPrevExecute();
         },
         QStringLiteral("oldest")},
        {"next",
         [](TfrmSQL* w, auto& r, int a) {
             r.answer(a);
             w->actNextExecute();
         },
         QStringLiteral("newest")},
        {"the list",
         [](TfrmSQL* w, qzo::test::ScriptedResponder& r, int a) {
             // The row is chosen and confirmed in both runs, so with IDNO it is the answer to the
             // question, not a cancelled dialog, that keeps the text.
             r.answerDialogOf<TfrmSQLLog>([](TfrmSQLLog* d) {
                 d->lstSQL->setCurrentItem(d->lstSQL->topLevelItem(1));
                 d->btnSelectClick();
                 return d->result();
             });
             r.answer(a);
             w->actLogExecute();
         },
         QStringLiteral("oldest")},
    };
    // The cases build on each other: from position 0, "previous" goes to 1, "next" back to 0, and
    // the list then picks row 1. Reordering them changes the texts expected.
    window->actPrevExecute();  // the newest: an older one is there, and then a newer
    for (const Case& c : cases) {
        qzo::controls::TqzMemo* memo = window->fraMemo->txtSQL;
        memo->setFocus();
        // Real key events change the memo as a user would, which makes it modified; the question
        // depends on that.
        QTest::keyClicks(memo, QStringLiteral(" -- typed"));
        const QString typed = text();
        const int log = window->Log();
        // IDNO comes first because it must leave text and position alone, so IDYES then starts
        // from the same state. A fresh responder for each answer keeps the message count at one.
        for (const int answer : {mb::IDNO, mb::IDYES}) {
            qzo::test::ScriptedResponder responder;
            c.command(window, responder, answer);
            ASSERT_EQ(responder.messages().size(), 1) << c.what;
            EXPECT_EQ(responder.messages().first().text,
                      QStringLiteral("ファイルが保存されていませんが開きますか？"))
                << c.what;
            if (answer == mb::IDNO) {
                EXPECT_EQ(text(), typed) << c.what;
                EXPECT_EQ(window->Log(), log) << c.what;
            }
        }
        EXPECT_EQ(text(), c.loaded) << c.what;
    }
    // A text run is the history's newest entry: going back asks nothing.
    G_Option.SQLBuf = 5;
    QTest::keyClicks(window->fraMemo->txtSQL, QStringLiteral(" -- run"));
    {
        qzo::test::ScriptedResponder responder;
        responder.allowUnused();
        responder.answer(mb::IDOK);  // whatever the run tells
        window->actExecExecute();
    }
    ASSERT_EQ(G_SQLLogIndex.size(), 3);
    qzo::test::ScriptedResponder responder;
    // The text just run is entry 0, so Previous leads to entry 1, which is the former "newest".
    // This responder has no answers scripted, as no question is expected.
    window->actPrevExecute();
    EXPECT_TRUE(responder.messages().isEmpty());
    EXPECT_EQ(text(), QStringLiteral("newest"));
}

TEST_F(SqlHistoryWindowTest, ListDialogChoosesAFavouriteAndAMissingFileShowsAnEmptyRow) {
    QFile::remove(G_Option.TempDir + "SQLLOG2.SQL");
    qzo::test::ScriptedResponder responder;
    int historyRows = 0;
    responder.answerDialogOf<TfrmSQLLog>([&](TfrmSQLLog* d) {
        // Counted before the page changes, because lstSQL then holds the favourites' rows. The
        // entry whose file was removed still has its row.
        historyRows = d->lstSQL->topLevelItemCount();
        d->pagSQLList->setCurrentWidget(d->tabFavoriteSQL);
        d->lstSQL->setCurrentItem(d->lstSQL->topLevelItem(0));
        d->btnSelectClick();
        return d->result();
    });
    window->actLogExecute();
    EXPECT_EQ(historyRows, 2);
    EXPECT_EQ(text(), QStringLiteral("favourite"));
    // the position is the favourite's index: Previous goes on from there in the history
    EXPECT_EQ(window->Log(), 0);
    // From position 0 Previous goes to 1 in the history, so "newest" is passed over, although it
    // was not shown.
    window->actPrevExecute();
    EXPECT_EQ(text(), QStringLiteral("oldest"));
}

TEST_F(SqlHistoryWindowTest, ListDialogClosedWithoutChoiceReturnsMinusOne) {
    qzo::test::ScriptedResponder responder;
    QString result;
    responder.answerDialogOf<TfrmSQLLog>([&](TfrmSQLLog* d) {
        d->lstSQL->setCurrentItem(d->lstSQL->topLevelItem(0));
        d->reject();  // the close box
        // Read inside the callback, while the dialog still exists. The current row doesn't count:
        // without btnSelectClick the position in the result stays -1.
        result = d->Result();
        return int(QDialog::Rejected);
    });
    window->actLogExecute();
    EXPECT_EQ(result, QStringLiteral("H-1"));
    EXPECT_TRUE(text().isEmpty());
}

TEST_F(SqlHistoryWindowTest, ListDialogMovesOneLineOnlyAndDeletesWithItsIndex) {
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    TfrmSQLLog d(window);
    // The dialog is built directly and not shown through the window's command; this call fills the
    // rows of the history page.
    d.pagSQLListChange();
    d.lstSQL->selectAll();
    d.MoveLine(1);
    EXPECT_EQ(G_SQLLogIndex, (QStringList{"SQLLOG2.SQL", "SQLLOG1.SQL"}));
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages().first().text,
              QStringLiteral("同時に複数行を移動する事は出来ません。１行だけ選択して下さい。"));
    d.lstSQL->clearSelection();
    d.lstSQL->setCurrentItem(d.lstSQL->topLevelItem(0));
    // With a single row selected, 1 moves it down one place. The selection moves along, so
    // btnDelClick below removes SQLLOG2.SQL, the row just moved, and not the one now on top.
    d.MoveLine(1);
    EXPECT_EQ(G_SQLLogIndex, (QStringList{"SQLLOG1.SQL", "SQLLOG2.SQL"}));
    d.btnDelClick();
    EXPECT_EQ(G_SQLLogIndex, (QStringList{"SQLLOG1.SQL"}));
    EXPECT_EQ(ReadBytes(G_Option.TempDir + "SQLLOG.IDX"), QByteArray("\xEF\xBB\xBFSQLLOG1.SQL\r\n"));
}

TEST_F(SqlHistoryWindowTest, RenamedFavouriteIsStoredTrimmed) {
    TfrmSQLLog d(window);
    d.pagSQLList->setCurrentWidget(d.tabFavoriteSQL);
    ASSERT_EQ(d.lstSQL->topLevelItemCount(), 1);
    // Changing the item's text is enough to store the name; no button is pressed.
    d.lstSQL->topLevelItem(0)->setText(0, QStringLiteral("   daily report  "));
    EXPECT_EQ(G_SQLLogFIndex, (QStringList{"SQLLOGF1.SQL daily report"}));
}

// A second running instance ran a statement and registered a favourite while
// this one's lists were older: a delete here and the dialog's close keep what
// the other added (its lines would go, and their names be taken again for new
// texts, overwriting them).
TEST_F(SqlHistoryWindowTest, TheDialogKeepsWhatAnotherInstanceAddedMeanwhile) {
    // These copies play the other instance: the calls below change them and the files, while the
    // global lists keep their two entries and one favourite.
    QStringList other = G_SQLLogIndex, otherFav = G_SQLLogFIndex;
    ASSERT_EQ(AddHistoryEntry(other, G_Option.TempDir, 200, QStringLiteral("from the other")),
              QStringLiteral("SQLLOG3.SQL"));
    RegisterFavorite(otherFav, G_Option.TempDir, QStringLiteral("SQLLOG3.SQL"));

    TfrmSQLLog d(window);
    d.pagSQLListChange();
    ASSERT_EQ(d.lstSQL->topLevelItemCount(), 2);
    // The row is picked from the older list. On disk position 1 is now SQLLOG2.SQL, so deleting by
    // row number there would remove the wrong entry.
    d.lstSQL->setCurrentItem(d.lstSQL->topLevelItem(1));  // SQLLOG1.SQL
    d.btnDelClick();
    QStringList onDisk;
    ASSERT_TRUE(ReadIndexFile(G_Option.TempDir + "SQLLOG.IDX", &onDisk));
    EXPECT_EQ(onDisk, (QStringList{"SQLLOG3.SQL", "SQLLOG2.SQL"}));
    EXPECT_EQ(G_SQLLogIndex, onDisk);
    // Still two rows, but different ones: the deleted entry is gone and the other instance's has
    // come in at the top.
    ASSERT_EQ(d.lstSQL->topLevelItemCount(), 2) << "the rows follow the list they delete from";
    EXPECT_EQ(d.lstSQL->topLevelItem(0)->text(1), QStringLiteral("from the other"));

    d.pagSQLList->setCurrentWidget(d.tabFavoriteSQL);
    ASSERT_EQ(d.lstSQL->topLevelItemCount(), 1);
    d.lstSQL->topLevelItem(0)->setText(0, QStringLiteral("mine"));
    d.btnExitClick();
    ASSERT_TRUE(ReadIndexFile(G_Option.TempDir + "SQLLOGF.IDX", &onDisk));
    // The rename made here and the favourite added there both remain once the dialog is closed.
    EXPECT_EQ(onDisk, (QStringList{"SQLLOGF2.SQL お気に入りSQL", "SQLLOGF1.SQL mine"}));
}

// A password typed into a statement goes to the server as typed, and into the
// history file only masked: the entry files outlive the run, and a favourite
// copies them.
TEST_F(SqlHistoryWindowTest, APasswordRunIsKeptMaskedInTheHistory) {
    G_Option.SQLBuf = 200;
    const QString typed =
        QStringLiteral("ALTER USER HR IDENTIFIED BY \"Tiger#1\" REPLACE old_pw1\n/\n"
                       "CREATE USER APP\n  IDENTIFIED BY\n  s3cret DEFAULT TABLESPACE USERS");
    qzo::test::ScriptedResponder responder;
    responder.answerDialog(int(mb::IDOK)).answerDialog(int(mb::IDOK));  // the affected-rows boxes
    // Drops what opening the connection and window sent, so that statements() holds this run
    // alone.
    server->clearLog();
    qzo::controls::TqzMemo* memo = window->fraMemo->txtSQL;
    memo->SetText(typed);
    memo->setModified(true);
    window->actExecExecute();
    EXPECT_EQ(server->statements(),
              (QStringList{"ALTER USER HR IDENTIFIED BY \"Tiger#1\" REPLACE old_pw1",
                           "CREATE USER APP\n  IDENTIFIED BY\n  s3cret DEFAULT TABLESPACE USERS"}));
    ASSERT_EQ(G_SQLLogIndex.first(), QStringLiteral("SQLLOG3.SQL"));
    const QByteArray entry = ReadBytes(G_Option.TempDir + "SQLLOG3.SQL");
    for (const char* secret : {"Tiger#1", "old_pw1", "s3cret"})
        EXPECT_FALSE(entry.contains(secret)) << secret << " in " << entry.constData();
    // The mask has eight asterisks whatever the password's length, and takes in the quotes of
    // "Tiger#1". The rest of the text, with its "/" line and line breaks, stays readable, even
    // where the password stands on the line after BY.
    EXPECT_EQ(entry, QByteArray("ALTER USER HR IDENTIFIED BY ******** REPLACE ********\r\n/\r\n"
                                "CREATE USER APP\r\n  IDENTIFIED BY\r\n  ******** DEFAULT TABLESPACE USERS"));
    // the editor keeps what was typed
    EXPECT_EQ(memo->Text(), typed);
}
