// The performance statistics window: its pure rules (class text, statements,
// snapshot names, selection, values by key, the difference mode, the automatic
// save's decision) and the window on the scripted server with snapshot files in
// a temporary data folder.

#include "admin_fixture.h"

#include "admin/admin_registration.h"
#include "admin/perform.h"
#include "admin/perform_sql.h"
#include "app/catalog.h"
#include "app/catalog_plan.h"
#include "app/options.h"
#include "app/server_release.h"
#include "app/services.h"
#include "app/startup.h"
#include "controls/input_controls.h"
#include "controls/list_view.h"
#include "platform/clock.h"
#include "platform/registry.h"

#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QTemporaryDir>

#include <optional>

using namespace qzo::connection;

using namespace qzo::app;

using namespace qzo::admin;
using namespace qzo::admin::test;
using qzo::db::FieldType;
namespace mb = qzo::platform::mb;

// A class value is a bit mask, and each set bit adds its name and a trailing blank, in ascending
// bit order. So 8 + 64 gives "CACHE SQL ", 255 gives eight names, and 0 gives an empty text.
TEST(PerformSql, ClassTextStatementsAndDescriptions) {
    EXPECT_EQ(PerformClassText(0), QString());
    EXPECT_EQ(PerformClassText(1), QStringLiteral("USER "));
    EXPECT_EQ(PerformClassText(8 + 64), QStringLiteral("CACHE SQL "));
    EXPECT_EQ(PerformClassText(255), QStringLiteral("USER REDO ENQ CACHE OS ORAC SQL DEBUG "));

    EXPECT_EQ(SegStatSQL(0, {}), QString()) << "nothing ticked: no query";
    const QString where =
        QStringLiteral("FROM V$SEGMENT_STATISTICS WHERE OWNER LIKE :OWNER AND OBJECT_NAME LIKE "
                       ":NAME AND TABLESPACE_NAME LIKE :TBS AND STATISTIC_NAME IN ('logical "
                       "reads','ITL waits') ");
    // The first argument is the grouping: 0 sums over the whole selection, 1 sums per tablespace,
    // 2 lists single objects. NULL placeholders keep five columns in the same places for the three
    // texts, so one reader can serve them.
    EXPECT_EQ(SegStatSQL(0, {"logical reads", "ITL waits"}),
              "SELECT NULL NAME, NULL OBJECT_TYPE, NULL TABLESPACE_NAME, STATISTIC_NAME, SUM(VALUE) " +
                  where + "GROUP BY STATISTIC_NAME");
    EXPECT_EQ(SegStatSQL(1, {"logical reads", "ITL waits"}),
              "SELECT NULL NAME, NULL OBJECT_TYPE, TABLESPACE_NAME, STATISTIC_NAME, SUM(VALUE) " + where +
                  "GROUP BY TABLESPACE_NAME, STATISTIC_NAME");
    // Grouping by object takes VALUE as it stands, without SUM or GROUP BY, so the text ends with
    // the filter and its trailing blank.
    EXPECT_EQ(
        SegStatSQL(2, {"logical reads", "ITL waits"}),
        "SELECT OWNER || '.' || OBJECT_NAME NAME, OBJECT_TYPE, TABLESPACE_NAME, STATISTIC_NAME, VALUE " +
            where);

    // The two lists run in parallel: an index found in the items picks the description at the same
    // place. The lookup compares the whole text without regard to case, so the SGA page has to
    // join pool and name to "shared pool free memory" to reach index 8.
    QStringList items, descs;
    GetItemDescTable(items, descs);
    ASSERT_EQ(items.size(), 17);
    ASSERT_EQ(descs.size(), 17);
    EXPECT_GE(PerformDescIndex(items, QStringLiteral("sorts (disk)")), 0);
    EXPECT_EQ(PerformDescIndex(items, QStringLiteral("shared pool free memory")), 8);
    EXPECT_EQ(PerformDescIndex(items, QStringLiteral("SHARED POOL FREE MEMORY")), 8) << "not case-sensitive";
    EXPECT_EQ(PerformDescIndex(items, QStringLiteral("free memory")), -1) << "whole text only";
    EXPECT_TRUE(descs.at(8).startsWith(QStringLiteral("共有プールの空き容量サイズです。\r\n")));
}

TEST(PerformSql, SnapshotNamesSelectionAndDates) {
    // The 59 seconds show that the time is cut to the minute and not rounded: 13:45:59 becomes
    // 1345 in the name.
    const QDateTime at(QDate(2024, 5, 17), QTime(13, 45, 59));
    EXPECT_EQ(SnapshotFileName("SYSSTAT", SnapshotDatabasePart("ORCL"), at),
              QStringLiteral("SYSSTATORCL202405171345.log"));
    // Characters that cannot stand in a Windows file name are dropped, and a name that Windows
    // reserves for a device, such as CON, gets an underscore in front.
    EXPECT_EQ(SnapshotDatabasePart("host:1521/a/b"), QStringLiteral("host1521ab"));
    EXPECT_EQ(SnapshotDatabasePart("CON"), QStringLiteral("_CON"));
    // The kind of the I/O page depends on its grouping, so snapshots per tablespace and per object
    // never end up side by side in one comparison.
    EXPECT_EQ(SnapshotKind(TPerformPage::SegStat, 1), QStringLiteral("SEGSTSP"));
    EXPECT_EQ(SnapshotKind(TPerformPage::SegStat, 2), QStringLiteral("SEGSTOB"));

    // The names that must be left out are near misses: thirteen digits after ORCL (which is how a
    // database named ORCL2 would look), another page's kind, ten digits, and another extension.
    // Twelve digits, or fourteen with a two-digit number for a repeat within one minute, are
    // accepted, in either letter case.
    const QStringList folder = {
        "SYSSTATORCL202401010000.log",   "sysstatorcl202402010000.log", "SYSSTATORCL202403010000.log",
        "SYSSTATORCL20240301000001.log", "SYSSTATORCL202405010000.log", "SYSSTATORCL2202406010000.log",
        "SGASTATORCL202407010000.log",   "SYSSTATORCL2024050100.log",   "SYSSTATORCL202405010000.txt"};
    EXPECT_EQ(SnapshotNames(folder, "SYSSTAT", "ORCL"),
              (QStringList{"SYSSTATORCL202401010000.log", "sysstatorcl202402010000.log",
                           "SYSSTATORCL202403010000.log", "SYSSTATORCL20240301000001.log",
                           "SYSSTATORCL202405010000.log"}));
    // The selection is newest first and stops at the count. The repeat ending in 01 is newer than
    // the plain name of the same minute, so it comes before it.
    EXPECT_EQ(SelectSnapshots(folder, "SYSSTAT", "ORCL", 3),
              (QStringList{"SYSSTATORCL202405010000.log", "SYSSTATORCL20240301000001.log",
                           "SYSSTATORCL202403010000.log"}));
    // The two extra digits of a repeat are left out of the date shown, so both names of one minute
    // read the same.
    EXPECT_EQ(FileNameToDate("SYSSTATORCL202405171345.log", "ORCL"), QStringLiteral("24/05/17 13:45"));
    EXPECT_EQ(FileNameToDate("SYSSTATORCL20240517134501.log", "ORCL"), QStringLiteral("24/05/17 13:45"));

    struct Case {
        const char* text;
        int count;
    };
    // The count comes from a free text field. Zero, negative numbers and text that is no number
    // all become 1, so at least one snapshot is asked for.
    for (const Case& c : {Case{"10", 10}, Case{"0", 1}, Case{"-3", 1}, Case{"abc", 1}, Case{"", 1}})
        EXPECT_EQ(PerformLogCount(QString::fromLatin1(c.text)), c.count) << c.text;
}

TEST(PerformSql, SnapshotValuesGoByKeyAndTheDifferenceIsSixtyFourBit) {
    // One line per row: key, tab, value, CRLF. The lines keep the order of the rows, which is why
    // reading them back must go by key and not by position.
    const QString text = SnapshotText({"b", "a", "gone"}, {"20", "10", "99"});
    EXPECT_EQ(text, QStringLiteral("b\t20\r\na\t10\r\ngone\t99\r\n"));
    // Same count, other order: each value still finds its row.
    EXPECT_EQ(SnapshotValues({"a", "b", "new"}, text), (QStringList{"10", "20", ""}));
    EXPECT_EQ(SnapshotValues({"a", "a"}, QStringLiteral("a\tx\ty\r\n")), (QStringList{"x\ty", ""}))
        << "first of equal keys; the value is all after the first tab";

    // The rows and the save in the same order, in reverse, and with lines the
    // rows no longer have: every value lands on its own row.
    const QStringList keys{"k1", "k2", "k3", "k4"};
    // The lines of the saved text and the values expected for k1 to k4.
    struct Order {
        QStringList lines;
        QStringList values;
    };
    for (const Order& o : {Order{{"k1", "k2", "k3", "k4"}, {"k1", "k2", "k3", "k4"}},
                           Order{{"k4", "k3", "k2", "k1"}, {"k1", "k2", "k3", "k4"}},
                           Order{{"k2", "x", "k3", "k1", "y"}, {"k1", "k2", "k3", ""}}}) {
        // Each line's value is its own key, so a value that lands on the wrong row is seen at
        // once. In the third order k4 has no line and stays empty, while x and y have no row and
        // are dropped.
        QStringList values;
        for (const QString& line : o.lines)
            values << line;
        EXPECT_EQ(SnapshotValues(keys, SnapshotText(o.lines, values)), o.values)
            << o.lines.join(u',').toStdString();
    }
    // A repeated key takes its first row even where the line before was its
    // other row's neighbour.
    EXPECT_EQ(SnapshotValues({"a", "b", "a"}, QStringLiteral("b\t2\r\na\t1\r\n")),
              (QStringList{"1", "2", ""}));

    // Columns run from newest to oldest, and each has the next older one subtracted: 10000000000 -
    // 4000000000 = 6000000000, too large for 32 bits. Empty or non-numeric text counts as 0, so ""
    // - 2 gives -2 and "x" - 3 gives -3. The subtraction must use the older column's original
    // values: with 3999999999, its own difference, the first result would be 6000000001.
    QVector<QStringList> columns = {{"10000000000", "5", "x"}, {"4000000000", "", "3"}, {"1", "2", "3"}};
    ApplyDifference(columns);
    EXPECT_EQ(columns.at(0), (QStringList{"6000000000", "5", "-3"}));
    EXPECT_EQ(columns.at(1), (QStringList{"3999999999", "-2", "0"}));
    EXPECT_EQ(columns.at(2), (QStringList{"1", "2", "3"})) << "the oldest keeps its values";
}

TEST(PerformSql, AutoSaveDecision) {
    const QDateTime now(QDate(2024, 6, 1), QTime(12, 0));
    // The last save is kept as an OLE date, a double counted in days, so today - 31 is the same
    // time of day 31 days earlier.
    const double today = qzo::platform::toOleDateTime(now);
    const QString elapsed = QStringLiteral(
        "前回の自動保存から30日以上が経過しています。\r\n現在のパフォーマンス情報を保存しますか？");
    const QString first = QStringLiteral(
        "パフォーマンス情報の自動保存設定が有効になっています。\r\n現在のパフォーマンス情報を保存しますか？");
    struct Case {
        const char* name;
        bool save, dba, dialog;
        int day;
        double last;
        bool run;
        QString question;
    };
    // A save runs when the option, the DBA role and the elapsed days all allow it. A last save of
    // 0 means never saved, which is due at once and has its own question. With the dialog off the
    // save still runs, and the empty question tells the caller not to ask.
    const Case cases[] = {
        {"pmNone", false, true, true, 30, 0, false, {}},
        {"no DBA role", true, false, true, 30, 0, false, {}},
        {"31 days", true, true, true, 30, today - 31, true, elapsed},
        {"29 days", true, true, true, 30, today - 29, false, {}},
        {"never saved", true, true, true, 30, 0, true, first},
        {"dialog off", true, true, false, 30, 0, true, {}},
    };
    for (const Case& c : cases) {
        const TAutoSaveDecision d = AutoSaveDecision(c.save, c.dba, c.dialog, c.day, c.last, now);
        EXPECT_EQ(d.run, c.run) << c.name;
        EXPECT_EQ(d.question, c.question) << c.name;
    }
}

namespace {

// Gives each test its own data folder and scripted answers for the four statistics pages. The data
// folder and the perform options are globals, so they are saved before they are changed and put
// back at the end.
class PerformTest : public AdminTest {
protected:
    void SetUp() override {
        AdminTest::SetUp();
        ASSERT_TRUE(m_data.isValid());
        m_savedData = G_sDataDir;
        m_savedPerform = G_PerformOption;
        G_sDataDir = m_data.path() + QLatin1Char('/');
        // Two rows are enough for the page's rules: the classes 1 and 8 show as USER and CACHE,
        // and just the second statistic has a description and so a mark.
        sysstat({{"1", 1, "logons cumulative", "100"}, {"13", 8, "sorts (disk)", "7"}});
        // The row without a pool checks that a null is read as well as a name.
        server->on(QStringLiteral("SELECT POOL, NAME, BYTES FROM V$SGASTAT"))
            .returns(
                {{"POOL", FieldType::Varchar2}, {"NAME", FieldType::Varchar2}, {"BYTES", FieldType::Number}},
                {{"shared pool", "free memory", 1000}, {nullptr, "fixed_sga", 2000}});
        server->on(QStringLiteral("SELECT NAME, VALUE FROM V$PGASTAT"))
            .returns({{"NAME", FieldType::Varchar2}, {"VALUE", FieldType::Number}},
                     {{"over allocation count", 0}});
        // Matched by a fragment, because the text of this query changes with the grouping and the
        // ticked statistics. The other pages send fixed texts.
        server->onFragment(QStringLiteral("FROM V$SEGMENT_STATISTICS"))
            .returns({{"NAME", FieldType::Varchar2},
                      {"OBJECT_TYPE", FieldType::Varchar2},
                      {"TABLESPACE_NAME", FieldType::Varchar2},
                      {"STATISTIC_NAME", FieldType::Varchar2},
                      {"VALUE", FieldType::Number}},
                     {{nullptr, nullptr, nullptr, "logical reads", 500}});
    }
    // The globals outlive the fixture: without this, later tests in the same process would go on
    // using a folder that is deleted with m_data.
    void TearDown() override {
        G_sDataDir = m_savedData;
        G_PerformOption = m_savedPerform;
        AdminTest::TearDown();
    }
    // Calling this again for the same statement replaces the earlier answer, so a test can change
    // the figures between two reloads.
    void sysstat(std::vector<qzo::test::Row> rows) {
        server->on(QStringLiteral("SELECT STATISTIC#, CLASS, NAME, VALUE FROM V$SYSSTAT"))
            .returns({{"STATISTIC#", FieldType::Number},
                      {"CLASS", FieldType::Number},
                      {"NAME", FieldType::Varchar2},
                      {"VALUE", FieldType::Number}},
                     std::move(rows));
    }
    // The I/O statistics come back without a row.
    void noIoRows() {
        // The columns are still described, so the read succeeds and ends with no rows, which is
        // not the same as a failing query.
        server->onFragment(QStringLiteral("FROM V$SEGMENT_STATISTICS"))
            .returns({{"NAME", FieldType::Varchar2},
                      {"OBJECT_TYPE", FieldType::Varchar2},
                      {"TABLESPACE_NAME", FieldType::Varchar2},
                      {"STATISTIC_NAME", FieldType::Varchar2},
                      {"VALUE", FieldType::Number}});
    }
    // The release and the DBA mode must be set before the window opens, because opening decides
    // which tabs are visible and reads the first page.
    TfrmPerform* openPerform(int dbVer = qzo::app::release::kOracle19) {
        TfrmObject* cw = open();
        cw->DBVer = dbVer;
        cw->DBAMODE = true;
        m_cw = cw;
        return TfrmAdminBase::Open<TfrmPerform>(cw);
    }
    static QStringList column(qzo::controls::TqzListView* list, int col) {
        QStringList out;
        for (int r = 0; r < list->ItemCount(); ++r)
            out << list->Items(r)->text(col);
        return out;
    }
    // Sorted by name, so that expected lists can be compared directly. A folder that does not
    // exist yet gives an empty list.
    QStringList statFiles() const { return QDir(m_data.filePath("stat")).entryList(QDir::Files, QDir::Name); }
    // A DBA connection window whose close saves every 30 days and says so, with
    // the folder's services registered; the catalog goes back with the test.
    TfrmObject* autoSaving() {
        G_Option.PerformMode = pmSave;
        G_Option.PerformDay = 30;
        G_Option.PerformDialog = true;
        // Zero stands for never saved, so the next close asks whatever the clock says.
        G_PerformOption.LastAutoSave = 0;
        TfrmObject* cw = open();
        cw->DBVer = qzo::app::release::kOracle19;
        cw->DBAMODE = true;
        // The snapshot of the catalog must be taken before the two registrations, or it would hold
        // the services it is meant to remove again.
        m_catalog.emplace();
        qzo::app::RegisterPlanned();
        RegisterAdmin();
        return cw;
    }

    QTemporaryDir m_data;
    QString m_savedData;
    // Filled just by the tests that register services; the others leave the catalog alone.
    std::optional<qzo::app::CatalogSnapshot> m_catalog;
    TPerformOption m_savedPerform;
    // The connection window of the last openPerform, kept so that a test can close it. autoSaving
    // returns its window and leaves this null.
    TfrmObject* m_cw = nullptr;
};

}  // namespace

TEST_F(PerformTest, PagesReadTheirRowsWithMarksAndFind) {
    TfrmPerform* w = openPerform();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("パフォーマンス情報 - SCOTT @ ORCL"));
    // Its outputs are its own menu: the frame's output button, never placed in
    // the tool bar, must not cover the tool bar's first button.
    w->window()->show();
    // Lets the show and layout events arrive, so that the visibility checks see the window as a
    // user would.
    QCoreApplication::processEvents();
    EXPECT_FALSE(w->btnOutput->isVisible());
    EXPECT_TRUE(w->tolCmd->isVisible());
    // The statistic number is padded on the left to four characters. The same padded text starts
    // the row's key in a snapshot file.
    EXPECT_EQ(column(w->lstSysStat, 0), (QStringList{"   1", "  13"}));
    EXPECT_EQ(column(w->lstSysStat, 1), (QStringList{"USER ", "CACHE "}));
    EXPECT_FALSE(TfrmPerform::Marked(w->lstSysStat->Items(0)));
    EXPECT_TRUE(TfrmPerform::Marked(w->lstSysStat->Items(1))) << "sorts (disk) has a description";
    emit w->lstSysStat->itemClicked(w->lstSysStat->Items(1), 0);
    EXPECT_TRUE(w->HintText().startsWith(QStringLiteral("ディスク書き込みを伴ったソート操作の回数です。")));

    w->txtFind->setText(QStringLiteral("sorts"));
    w->Reload();
    EXPECT_EQ(column(w->lstSysStat, 2), QStringList{"sorts (disk)"});

    // Changing the tab reads the new page at once, here with "sorts" still in the find field.
    // Neither SGA row contains it, so the list is empty although the server returned two rows.
    w->pagStat->setCurrentWidget(w->tabSGASTAT);
    EXPECT_EQ(column(w->lstSGAStat, 1), QStringList{}) << "the find text filters the SGA page too";
    w->txtFind->clear();
    w->Reload();
    EXPECT_EQ(column(w->lstSGAStat, 2), (QStringList{"1000", "2000"}));
    // The mark looks up pool and name together; "free memory" alone has no description.
    EXPECT_TRUE(TfrmPerform::Marked(w->lstSGAStat->Items(0))) << "shared pool free memory";

    // The I/O page: binds "%" for empty filters; nothing ticked reads nothing and says nothing.
    w->pagStat->setCurrentWidget(w->tabSegStat);
    const auto io = server->lastStatement(QStringLiteral("V$SEGMENT_STATISTICS"));
    ASSERT_TRUE(io);
    EXPECT_EQ(io->bind(QStringLiteral("OWNER")), qzo::db::Value(QStringLiteral("%")));
    w->cmbSchema->setText(QStringLiteral("HR"));
    // The button ids are the grouping numbers SegStatSQL takes, so 2 asks for single objects.
    w->rdoGrouping->button(2)->setChecked(true);
    w->Reload();
    const auto perObject = server->lastStatement(QStringLiteral("V$SEGMENT_STATISTICS"));
    EXPECT_TRUE(perObject->sql.startsWith(QStringLiteral("SELECT OWNER || '.' || OBJECT_NAME NAME")));
    EXPECT_EQ(perObject->bind(QStringLiteral("OWNER")), qzo::db::Value(QStringLiteral("HR")));
    for (int i = 0; i < w->chkShowColumn->count(); ++i)
        w->chkShowColumn->item(i)->setCheckState(Qt::Unchecked);
    // Counted after the boxes are unticked, so a read the unticking may cause is not charged to
    // the reload. With nothing ticked the query text is empty and no statement goes out.
    const int before = int(server->statements().size());
    qzo::test::ScriptedResponder responder;  // any message box would fail the test
    w->Reload();
    EXPECT_EQ(int(server->statements().size()), before);
    EXPECT_EQ(w->lstSegStat->ItemCount(), 0);
}

// Oracle 8.1 has neither V$PGASTAT nor V$SEGMENT_STATISTICS, so the pages that read them are
// hidden there instead of failing when opened.
TEST_F(PerformTest, OldServersShowTwoPagesAndAnEmptyIoResultAsksForStatistics) {
    TfrmPerform* old = openPerform(qzo::app::release::kOracle8_1);
    EXPECT_FALSE(old->pagStat->isTabVisible(old->pagStat->indexOf(old->tabPGAStat)));
    EXPECT_FALSE(old->pagStat->isTabVisible(old->pagStat->indexOf(old->tabSegStat)));
    EXPECT_TRUE(old->pagStat->isTabVisible(old->pagStat->indexOf(old->tabSGASTAT)));
    closeWindow(m_cw);

    // The empty answer and the button for the box must be in place before the tab is changed,
    // because the change itself reads the page and shows the message.
    noIoRows();
    TfrmPerform* w = openPerform();
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    w->pagStat->setCurrentWidget(w->tabSegStat);
    EXPECT_EQ(responder.messages().value(0).text, QStringLiteral("統計情報を収集して下さい。"));
}

TEST_F(PerformTest, SnapshotsSaveMatchByKeyAndShowDifferences) {
    // File names carry the minute of the save, so the clock is held still. That also makes the
    // second save below fall in the same minute.
    qzo::platform::ClockOverride clock(QDateTime(QDate(2024, 5, 17), QTime(13, 45)));
    TfrmPerform* w = openPerform();
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES).answer(mb::IDOK);
    w->SaveExecute(false);
    EXPECT_EQ(responder.messages().at(0).text,
              QStringLiteral(
                  "現在のパフォーマンス情報を保存しますか？\n( 抽出条件を無視し、全データを退避します )"));
    EXPECT_EQ(responder.messages().at(1).text, QStringLiteral("保存が完了しました。"));
    // A save by hand writes the page in view, so there is one file and not one for each page.
    ASSERT_EQ(statFiles(), QStringList{"SYSSTATORCL202405171345.log"});
    QFile file(m_data.filePath("stat/SYSSTATORCL202405171345.log"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file starts with a UTF-8 byte order mark. The key is the padded number directly followed
    // by the name, without a separator, so the first tab ends the key.
    EXPECT_EQ(file.readAll(),
              QByteArray("\xEF\xBB\xBF   1logons cumulative\t100\r\n  13sorts (disk)\t7\r\n"));
    // A save by hand also counts as the last save and so puts off the next automatic one.
    EXPECT_EQ(G_PerformOption.LastAutoSave, qzo::platform::toOleDateTime(clock.time()));

    // Same minute again: "01" before ".log"; both show one date.
    responder.answer(mb::IDYES).answer(mb::IDOK);
    w->SaveExecute(false);
    EXPECT_EQ(statFiles(), (QStringList{"SYSSTATORCL202405171345.log", "SYSSTATORCL20240517134501.log"}));

    // The server now returns the rows the other way round with new values: each
    // snapshot value stays with its statistic.
    sysstat({{"13", 8, "sorts (disk)", "10"}, {"1", 1, "logons cumulative", "150"}});
    w->Reload();
    // Four fixed columns, the last being the current value, then one for each snapshot, newest
    // first. The two snapshots hold the same figures and show the same date.
    ASSERT_EQ(w->lstSysStat->columnCount(), 6);
    EXPECT_EQ(w->lstSysStat->headerItem()->text(4), QStringLiteral("24/05/17 13:45"));
    EXPECT_EQ(column(w->lstSysStat, 4), (QStringList{"7", "100"}));
    w->chkInc->setChecked(true);
    w->Reload();
    // Current minus newest snapshot: 10 - 7 = 3 and 150 - 100 = 50. The two snapshots are equal,
    // so the newer one shows 0.
    EXPECT_EQ(column(w->lstSysStat, 3), (QStringList{"3", "50"}));
    EXPECT_EQ(column(w->lstSysStat, 4), (QStringList{"0", "0"}));
    EXPECT_EQ(column(w->lstSysStat, 5), (QStringList{"7", "100"})) << "the oldest keeps its values";

    // A history count of 1 shows the newest only.
    w->txtLogCount->setText(QStringLiteral("1"));
    w->Reload();
    EXPECT_EQ(w->lstSysStat->columnCount(), 5);

    // Delete the older one through the check list.
    responder.answerDialog([](QDialog* d) {
        auto* list = d->findChild<QListWidget*>(QStringLiteral("lstLog"));
        EXPECT_EQ(list->count(), 2);
        EXPECT_EQ(list->item(0)->text(), QStringLiteral("24/05/17 13:45"));
        list->item(0)->setCheckState(Qt::Checked);
        return int(QDialog::Accepted);
    });
    w->actDeleteExecute();
    EXPECT_EQ(statFiles(), QStringList{"SYSSTATORCL20240517134501.log"});
}

// A refresh stopped by Esc or failing with an error that is no missing right
// leaves the page as it was shown, snapshot column and its date included,
// instead of an empty list a user takes for a database without statistics.
TEST_F(PerformTest, ARefreshThatFailsKeepsThePageAsShown) {
    ASSERT_TRUE(QDir().mkpath(m_data.filePath("stat")));
    QFile snapshot(m_data.filePath("stat/SYSSTATORCL202405171345.log"));
    ASSERT_TRUE(snapshot.open(QIODevice::WriteOnly));
    // Written before the window opens, since opening already reads the page and its snapshots. The
    // keys must match the padded number and name exactly, or column 4 would stay empty.
    snapshot.write("\xEF\xBB\xBF   1logons cumulative\t90\r\n  13sorts (disk)\t5\r\n");
    snapshot.close();
    TfrmPerform* w = openPerform();
    // Gathers what a failed refresh could disturb: the column count, the snapshot's date, the
    // current values and the saved ones.
    auto shown = [w] {
        return QStringList{QString::number(w->lstSysStat->columnCount()),
                           w->lstSysStat->headerItem()->text(4), column(w->lstSysStat, 3).join(u','),
                           column(w->lstSysStat, 4).join(u',')};
    };
    const QStringList before{"5", "24/05/17 13:45", "100,7", "90,5"};
    ASSERT_EQ(shown(), before);
    const QString sql = QStringLiteral("SELECT STATISTIC#, CLASS, NAME, VALUE FROM V$SYSSTAT");
    {
        SCOPED_TRACE("Esc");
        // The held statement does not answer, so the reload is still waiting when Esc arrives, and
        // the read ends as cancelled by the user.
        const TEscapedRead read = ReadEscaped(w, server->on(sql).hold(), [w] { w->Reload(); });
        EXPECT_EQ(read.code, qzo::db::ora::UserCancel);
        EXPECT_EQ(shown(), before);
    }
    {
        SCOPED_TRACE("server error");
        // Replaces the held answer. The error is passed on to the caller, and the page must still
        // be untouched by then.
        server->on(sql).fails(4031,
                              QStringLiteral("ORA-04031: unable to allocate 4096 bytes of shared memory"));
        EXPECT_THROW(w->Reload(), qzo::db::EOracleError);
        EXPECT_EQ(shown(), before);
    }
}

// An empty page says whether it was read: one whose first read Esc stopped, and
// every page once the window is switched to another connection, say they are
// not read, until a read of theirs ends; a page read without rows says nothing.
TEST_F(PerformTest, APageSaysItIsNotReadUntilAReadOfItEnds) {
    TfrmPerform* w = openPerform();
    // The note is a label on the list's viewport. A label that exists but is hidden counts as no
    // note.
    auto note = [](qzo::controls::TqzListView* list) {
        const auto* label = list->viewport()->findChild<QLabel*>(QStringLiteral("lblNote"));
        return label && !label->isHidden() ? label->text() : QString();
    };
    const QString notRead = QStringLiteral("読み込まれていません。");
    EXPECT_EQ(note(w->lstSysStat), QString()) << "read at the opening";
    ASSERT_EQ(w->lstSysStat->ItemCount(), 2);
    // Opening reads just the page in view; the others wait until their tab is chosen.
    EXPECT_EQ(note(w->lstSGAStat), notRead);

    qzo::test::Rule& slow = server->on(QStringLiteral("SELECT POOL, NAME, BYTES FROM V$SGASTAT")).hold();
    {
        // With the signals blocked the tab changes without starting a read. Otherwise the held
        // statement would already be waiting here, outside ReadEscaped, with nothing to stop it.
        const QSignalBlocker block(w->pagStat);
        w->pagStat->setCurrentWidget(w->tabSGASTAT);
    }
    EXPECT_EQ(ReadEscaped(w, slow, [w] { w->Reload(); }).code, qzo::db::ora::UserCancel);
    EXPECT_EQ(w->lstSGAStat->ItemCount(), 0);
    EXPECT_EQ(note(w->lstSGAStat), notRead) << "stopped before its first rows";

    server->on(QStringLiteral("SELECT POOL, NAME, BYTES FROM V$SGASTAT"))
        .returns({{"POOL", FieldType::Varchar2}, {"NAME", FieldType::Varchar2}, {"BYTES", FieldType::Number}},
                 {});
    w->Reload();
    EXPECT_EQ(w->lstSGAStat->ItemCount(), 0);
    EXPECT_EQ(note(w->lstSGAStat), QString()) << "read, and without rows";

    // The facts about the server must be scripted before the second connection opens, as it asks
    // for them while opening.
    answerServerFacts(QStringLiteral("19.3.0.0.0"), 66, QStringLiteral("HR"));
    TfrmObject* hr = open(QStringLiteral("HR"));
    // Setting the index in code does not emit activated, which Qt keeps for a choice by the user,
    // so the signal is sent by hand.
    w->cmbDBName->setCurrentIndex(1);
    emit w->cmbDBName->activated(1);
    ASSERT_EQ(w->OwnerForm(), hr);
    EXPECT_EQ(note(w->lstSGAStat), QString()) << "the page in view is read for HR";
    EXPECT_EQ(note(w->lstSysStat), notRead) << "SCOTT's rows went, HR's are not read";
    EXPECT_EQ(w->lstSysStat->ItemCount(), 0);
    w->pagStat->setCurrentWidget(w->tabSysStat);
    EXPECT_EQ(note(w->lstSysStat), QString());
    EXPECT_EQ(w->lstSysStat->ItemCount(), 2);
}

TEST_F(PerformTest, AutoSaveAsksSavesEveryPageAndReportsAFailure) {
    qzo::platform::ClockOverride clock(QDateTime(QDate(2024, 6, 1), QTime(9, 0)));
    TfrmObject* cw = autoSaving();
    const auto autoSave = qzo::app::catalog().Get<qzo::app::SvcPerformAutoSave>();
    qzo::test::ScriptedResponder responder;

    // Cancel stops the close by way of the silent abort, while No lets it go on without a save.
    // Neither touches the date of the last save, so the question comes again next time.
    responder.answer(mb::IDCANCEL);
    EXPECT_THROW(autoSave(cw), qzo::platform::EAbort);
    responder.answer(mb::IDNO);
    autoSave(cw);
    EXPECT_TRUE(statFiles().isEmpty());
    EXPECT_EQ(G_PerformOption.LastAutoSave, 0.0);

    responder.answer(mb::IDYES).answer(mb::IDOK);
    autoSave(cw);
    // Unlike a save by hand, this one writes a file for each of the four pages, whichever is in
    // view.
    EXPECT_EQ(statFiles(), (QStringList{"PGASTATORCL202406010900.log", "SEGSTALORCL202406010900.log",
                                        "SGASTATORCL202406010900.log", "SYSSTATORCL202406010900.log"}));
    EXPECT_EQ(responder.messages().last().text, QStringLiteral("保存しました。"));
    EXPECT_NE(G_PerformOption.LastAutoSave, 0.0);

    // 31 days on, the folder cannot be made: a warning, and the close goes on.
    clock.set(QDateTime(QDate(2024, 7, 2), QTime(9, 1)));
    QDir(m_data.filePath("stat")).removeRecursively();
    // A plain file with the folder's name makes creating the folder fail.
    QFile blocker(m_data.filePath("stat"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    responder.answer(mb::IDYES).answer(mb::IDOK);
    EXPECT_NO_THROW(autoSave(cw));
    EXPECT_TRUE(responder.messages().last().text.startsWith(
        QStringLiteral("パフォーマンス情報を保存できませんでした。")));

    // An I/O page without rows says so once in the whole save, not at each of its reloads.
    clock.set(QDateTime(QDate(2024, 8, 15), QTime(9, 0)));
    // Makes the save due again whatever the failed one left behind. The blocking file must go as
    // well, so that the folder can be made.
    G_PerformOption.LastAutoSave = 0;
    QFile::remove(m_data.filePath("stat"));
    noIoRows();
    // Three boxes in this order: the question, the note about missing statistics, and the message
    // at the end.
    responder.answer(mb::IDYES).answer(mb::IDOK).answer(mb::IDOK);
    // The responder keeps the messages of the whole test, so the count starts after those of the
    // earlier saves.
    const qsizetype shownBefore = responder.messages().size();
    autoSave(cw);
    int asked = 0;
    for (qsizetype i = shownBefore; i < responder.messages().size(); ++i)
        asked += responder.messages().at(i).text == QStringLiteral("統計情報を収集して下さい。");
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(responder.messages().last().text, QStringLiteral("保存しました。"));
}

// Esc during a read of the save before a close or logoff: no warning box, the
// status bar says the read was stopped, and the close or logoff stops (the
// silent abort) instead of going on without the save; the page stopped writes
// nothing and the next close asks again.
TEST_F(PerformTest, EscDuringTheAutoSaveStopsTheCloseWithoutABox) {
    qzo::platform::ClockOverride clock(QDateTime(QDate(2024, 6, 1), QTime(9, 0)));
    TfrmObject* cw = autoSaving();
    // One page's read is held, so the save is stopped part of the way through.
    qzo::test::Rule& slow = server->on(QStringLiteral("SELECT POOL, NAME, BYTES FROM V$SGASTAT")).hold();
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES);
    // Set up before the save starts, because the call below does not return until the held read is
    // stopped.
    qzo::test::EscWhenHeld esc(cw, slow);
    host->statusCalls.clear();
    EXPECT_THROW(qzo::app::catalog().Get<qzo::app::SvcPerformAutoSave>()(cw), qzo::platform::EAbort);
    esc.Stopped();
    ASSERT_EQ(responder.messages().size(), 1) << responder.messages().last().text.toStdString();
    EXPECT_TRUE(host->statusCalls.contains(QStringLiteral("text:処理を中断しました。")));
    // Files of other pages may be there, as they can be written before the stop; just the stopped
    // page must have none.
    for (const QString& file : statFiles())
        EXPECT_FALSE(file.startsWith(QLatin1String("SGASTAT"))) << file.toStdString();
    EXPECT_EQ(G_PerformOption.LastAutoSave, 0.0);
}
