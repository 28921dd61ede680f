// The database information window on the scripted server.

#include "admin_fixture.h"

#include "admin/admin_registration.h"
#include "admin/db_info.h"
#include "admin/db_info_sql.h"
#include "app/catalog.h"
#include "app/catalog_plan.h"
#include "app/color_scheme.h"
#include "app/message_boxes.h"
#include "app/server_release.h"
#include "controls/input_controls.h"
#include "controls/tree_view.h"
#include "db/errors.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTest>

using namespace qzo::connection;

using namespace qzo::app;

using namespace qzo::admin;
using namespace qzo::admin::test;
using qzo::db::FieldType;
namespace mb = qzo::platform::mb;

namespace {

// Bytes in one megabyte. As a double it also scales fractional sizes such as 1.5 * kMB, which the
// memory page rows use.
constexpr double kMB = 1048576.0;

}  // namespace

// Fixture for the tests of TfrmDB. A test scripts the server with answerSga() and any further
// answers first, then opens the window, because opening it already reads the SGA page. m_before
// marks where the statement log stood just before that, so sgaStatements() can be compared with
// the list SgaPageQueries() gives for the same release. Labels are looked up by object name.
class DbInfoTest : public AdminTest {
protected:
    // A connection window of that release whose SGA page reads the rows below.
    TfrmDB* openAt(int dbVer, int dbVerEx, const QString& user = QStringLiteral("SCOTT")) {
        // The release has to be on the connection window before Open, since the reads made while
        // TfrmDB opens depend on it. The log position is taken between the two steps: what open()
        // sent is left out, the reads of the SGA page are counted.
        TfrmObject* cw = open(user);
        cw->DBVer = dbVer;
        cw->DBVerEx = dbVerEx;
        m_before = int(server->statements().size());
        return TfrmAdminBase::Open<TfrmDB>(cw);
    }
    // Scripts the SGA page for the old and new releases alike; each test's release decides which
    // of these answers are used. The sizes are picked so that every derived figure comes out
    // round: the four V$SGA rows add up to 2 + 400 + 1024 + 8 = 1434 MB.
    void answerSga() {
        const std::vector<qzo::db::ColumnInfo> nameValue = {{"NAME", FieldType::Varchar2},
                                                            {"VALUE", FieldType::Number}};
        const std::vector<qzo::db::ColumnInfo> nameBytes = {{"NAME", FieldType::Varchar2},
                                                            {"BYTES", FieldType::Number}};
        const std::vector<qzo::db::ColumnInfo> two = {{"A", FieldType::Number}, {"B", FieldType::Number}};
        server->on(QStringLiteral("SELECT NAME, VALUE FROM V$SGA"))
            .returns(nameValue, {{"Fixed Size", 2 * kMB},
                                 {"Variable Size", 400 * kMB},
                                 {"Database Buffers", 1024 * kMB},
                                 {"Redo Buffers", 8 * kMB}});
        server->on(QStringLiteral("SELECT NAME, BYTES FROM V$SGASTAT"))
            .returns(
                nameBytes,
                {{"library cache", 100 * kMB}, {"dictionary cache", 50 * kMB}, {"free memory", 60 * kMB}});
        server->on(QStringLiteral("SELECT NAME, BYTES FROM V$SGASTAT WHERE POOL = 'shared pool'"))
            .returns(
                nameBytes,
                {{"library cache", 100 * kMB}, {"dictionary cache", 50 * kMB}, {"free memory", 60 * kMB}});
        server->on(QStringLiteral("SELECT NAME, BYTES FROM V$SGASTAT WHERE POOL = 'java pool'"))
            .returns(nameBytes, {{"memory in use", 12 * kMB}, {"free memory", 4 * kMB}});
        // This answer is in megabytes, unlike the byte counts around it, so the window must
        // multiply it before showing it with the others.
        server
            ->on(QStringLiteral(
                "SELECT SUM(LC_INUSE_MEMORY_SIZE + LC_FREEABLE_MEMORY_SIZE) FROM V$LIBRARY_CACHE_MEMORY"))
            .returns({{"S", FieldType::Number}}, {{120}});
        // Two rows on purpose: the test at 11g expects 40 MB, so the rows are neither added up
        // (70) nor cut off after the first (30).
        server->on(QStringLiteral("SELECT BYTES FROM V$SGASTAT WHERE NAME = 'row cache'"))
            .returns({{"BYTES", FieldType::Number}}, {{30 * kMB}, {40 * kMB}});
        server->on(QStringLiteral("SELECT SUM(PINS), SUM(RELOADS) FROM V$LIBRARYCACHE"))
            .returns(two, {{1000, 8}});  // 99.2 exactly
        server->on(QStringLiteral("SELECT SUM(GETS), SUM(GETMISSES) FROM V$ROWCACHE"))
            .returns(two, {{100, 15}});
        // The statement is taken by its position in the list, so a change in the order of
        // SgaPageQueries() moves this answer to another read. 1000 and 300 give a rate of (1000 -
        // 300) / 1000 = 70 %.
        server->on(SgaPageQueries(110200, 0)[7]).returns(two, {{1000, 300}});
        server
            ->on(QStringLiteral("SELECT VALUE FROM V$SYSSTAT WHERE NAME = 'redo buffer allocation retries'"))
            .returns({{"VALUE", FieldType::Number}}, {{101}});
        server
            ->on(SgaPageQueries(qzo::app::release::kOracle12_1, qzo::app::release::kOracle12_1_0_2Ex).last())
            .returns({{"S", FieldType::Number}}, {{64 * kMB}});
    }
    // Each row holds number, name, value, the ISSYS_MODIFIABLE word and type, in that order. Rows
    // may be given unsorted; the page puts them in order itself.
    void answerParameters(std::vector<qzo::test::Row> rows) {
        server->on(ParameterListQuery())
            .returns({{"NUM", FieldType::Number},
                      {"NAME", FieldType::Varchar2},
                      {"VALUE", FieldType::Varchar2},
                      {"ISSYS_MODIFIABLE", FieldType::Varchar2},
                      {"TYPE", FieldType::Number}},
                     std::move(rows));
    }
    // The name must be that of an existing label, as the result of findChild is used unchecked.
    static QString text(TfrmDB* w, const char* name) {
        return w->findChild<QLabel*>(QString::fromLatin1(name))->text();
    }
    // Reads the background role of the label's own palette, which is the application's colour as
    // long as the window has set none on it.
    static QColor colourOf(TfrmDB* w, const char* name) {
        return w->findChild<QLabel*>(QString::fromLatin1(name))->palette().color(QPalette::Window);
    }
    // What the window sent since it was opened.
    QStringList sgaStatements() const { return server->statements().mid(m_before); }
    int m_before = 0;
};

// Follows each scripted row to its label. The library cache rate is (1000 - 8) / 1000 = 99.2 %,
// the dictionary cache rate (100 - 15) / 100 = 85 %, and the free rate 60 MB of the 400 MB
// variable part = 15 %. The Java pool is 12 + 4 = 16 MB with 4 MB free, so 25 %.
TEST_F(DbInfoTest, SgaPage_SizesRatesAndColoursAt11g) {
    answerSga();
    TfrmDB* w = openAt(110200, qzo::app::release::kOracle11_2Ex);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("データベース情報 - SCOTT @ ORCL"));
    EXPECT_EQ(sgaStatements(), SgaPageQueries(110200, qzo::app::release::kOracle11_2Ex));
    EXPECT_EQ(text(w, "pnlTotal"), QStringLiteral("1,434.00"));
    EXPECT_EQ(text(w, "pnlLCSize"), MegabyteText(120 * kMB)) << "megabytes times 1,048,576";
    EXPECT_EQ(text(w, "pnlDCSize"), MegabyteText(40 * kMB)) << "the last row wins";
    // What remains of the variable part after library cache, dictionary cache, free memory and
    // Java pool: 164 MB.
    EXPECT_EQ(text(w, "pnlOther"), MegabyteText((400 - 120 - 40 - 60 - 16) * kMB));
    EXPECT_EQ(text(w, "pnlJVSize"), QStringLiteral("          16"));
    EXPECT_EQ(text(w, "pnlJVRate"), QStringLiteral("25.00%"));
    EXPECT_EQ(text(w, "pnlLCRate"), QStringLiteral("99.20%"));
    EXPECT_EQ(colourOf(w, "pnlLCRate"), QApplication::palette().color(QPalette::Window)) << "99.2 reaches it";
    EXPECT_EQ(text(w, "pnlDCRate"), QStringLiteral("85.00%"));
    EXPECT_EQ(colourOf(w, "pnlDCRate"), QColor(Qt::yellow));
    EXPECT_EQ(text(w, "pnlFreeRate"), QStringLiteral("15.00%"));
    EXPECT_EQ(colourOf(w, "pnlFreeRate"), QApplication::palette().color(QPalette::Window));
    EXPECT_EQ(text(w, "pnlDBRate"), QStringLiteral("70.00%"));
    EXPECT_EQ(colourOf(w, "pnlDBRate"), QColor(Qt::red));
    EXPECT_EQ(text(w, "pnlRLRate"), QStringLiteral("         101"));
    EXPECT_EQ(colourOf(w, "pnlRLRate"), QColor(Qt::red));
    EXPECT_EQ(text(w, "pnlIMSize"), QStringLiteral("           0")) << "no In-Memory read before 12.1.0.2";
    EXPECT_EQ(text(w, "pnlDBHint"), BufferCacheHint(110200));

    // the colours follow a change of the scheme while the window is open
    const auto light = qScopeGuard([] { qzo::app::ApplyScheme(false); });
    // Dark first and then light again, so both directions of the change are seen. The library
    // cache label has no warning colour and must follow the application palette, while the other
    // two must take the new scheme's shade of the same role.
    for (const bool dark : {true, false}) {
        qzo::app::ApplyScheme(dark);
        SCOPED_TRACE(dark);
        EXPECT_EQ(colourOf(w, "pnlLCRate"), QApplication::palette().color(QPalette::Window));
        EXPECT_EQ(colourOf(w, "pnlDCRate"), SchemeColor(TSchemeRole::WarningPanel, dark));
        EXPECT_EQ(colourOf(w, "pnlDBRate"), SchemeColor(TSchemeRole::AlarmPanel, dark));
        EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("pnlLCRate"))->palette().color(QPalette::WindowText),
                  QApplication::palette().color(QPalette::WindowText));
    }
}

// Below 8.0 the library cache size comes from the 100 MB row of V$SGASTAT instead of the 120 MB
// sum, and the Java pool is not read. With zero pins there is nothing to divide by: the rate is
// shown as 0.00 % and coloured as an alarm.
TEST_F(DbInfoTest, SgaPage_OldReleasesLeaveJavaAtZeroAndPinsZeroIsRed) {
    answerSga();
    // Scripted after answerSga() so that it takes the place of the 1000 and 8 given there for the
    // same statement.
    server->on(QStringLiteral("SELECT SUM(PINS), SUM(RELOADS) FROM V$LIBRARYCACHE"))
        .returns({{"A", FieldType::Number}, {"B", FieldType::Number}}, {{0, 0}});
    TfrmDB* w = openAt(79999, 7999900);
    EXPECT_EQ(sgaStatements(), SgaPageQueries(79999, 7999900));
    EXPECT_EQ(text(w, "pnlJVSize"), QStringLiteral("           0"));
    EXPECT_TRUE(text(w, "pnlJVRate").isEmpty()) << "not set below 8.0";
    EXPECT_EQ(text(w, "pnlLCSize"), MegabyteText(100 * kMB));
    EXPECT_EQ(text(w, "pnlLCRate"), QStringLiteral("0.00%"));
    EXPECT_EQ(colourOf(w, "pnlLCRate"), QColor(Qt::red));
    EXPECT_EQ(text(w, "pnlDBHint"), BufferCacheHint(79999));

    // The first connection and its database window go before the second release is opened.
    // Deleting the parent deletes w with it, so w must not be used from here on.
    closeWindow(qobject_cast<TfrmObject*>(w->OwnerForm()));
    delete w->parentWidget();
    // At 10.2 the figure is the 50 MB dictionary cache row of the shared pool; the 'row cache'
    // rows that gave 40 MB at 11g are not used.
    TfrmDB* ten = openAt(100200, 10020000);
    EXPECT_EQ(text(ten, "pnlDCSize"), MegabyteText(50 * kMB)) << "dictionary cache from the shared pool";
}

// ORA-00942 is what the server reports when the user may not see a view, so the window takes it as
// a missing right. Only the two labels fed by V$ROWCACHE stay empty: the free rate is left out
// together with the dictionary cache rate, although its own rows did arrive.
TEST_F(DbInfoTest, SgaPage_AFailedMiddleReadKeepsItsLabelsAndWarns) {
    answerSga();
    server->on(QStringLiteral("SELECT SUM(GETS), SUM(GETMISSES) FROM V$ROWCACHE"))
        .fails(942, QStringLiteral("ORA-00942: table or view does not exist"));
    // The responder has to exist before openAt(), because the warning box comes up while the
    // window is still opening.
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    TfrmDB* w = openAt(qzo::app::release::kOracle12_1, qzo::app::release::kOracle12_1_0_2Ex);
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text,
              QStringLiteral("権限が不足している為、一部の値は正しく表示されません。"));
    EXPECT_EQ(responder.messages()[0].icon(), mb::ICONWARNING);
    EXPECT_TRUE(text(w, "pnlDCRate").isEmpty());
    EXPECT_TRUE(text(w, "pnlFreeRate").isEmpty());
    EXPECT_EQ(text(w, "pnlIMSize"), QStringLiteral("          64")) << "the reads after it go on";
    EXPECT_EQ(text(w, "pnlTotal"), QStringLiteral("1,498.00"));
}

// A read that fails otherwise than for a missing right (a lost connection,
// Esc) is no missing right: it reaches the caller, the figures shown stay.
TEST_F(DbInfoTest, SgaPage_AnotherFailureKeepsTheFiguresShown) {
    answerSga();
    TfrmDB* w = openAt(qzo::app::release::kOracle12_1, qzo::app::release::kOracle12_1_0_2Ex);
    ASSERT_EQ(text(w, "pnlTotal"), QStringLiteral("1,498.00"));
    const QString rate = text(w, "pnlLCRate");
    // Changed only after the first complete read, so there are figures on screen that the failing
    // second read could spoil.
    server->on(QStringLiteral("SELECT SUM(PINS), SUM(RELOADS) FROM V$LIBRARYCACHE"))
        .fails(1555, QStringLiteral("ORA-01555: snapshot too old"));
    qzo::test::ScriptedResponder responder;
    EXPECT_THROW(w->Reload(), qzo::db::EOracleError);
    EXPECT_TRUE(responder.messages().isEmpty()) << "not a missing right";
    EXPECT_EQ(text(w, "pnlTotal"), QStringLiteral("1,498.00"));
    EXPECT_EQ(text(w, "pnlLCRate"), rate);
}

// Walks one list through filtering, copying, a change that is sent, one that is refused and one
// that is not offered. The rows are scripted as 12, 3, 7, 9 and must appear by number:
// audit_file_dest, java_pool_size, db_name, shared_pool_size. The indexes used below rest on that
// order.
TEST_F(DbInfoTest, ParameterPage_FindCopyAndChange) {
    answerSga();
    answerParameters({{12, "shared_pool_size", "0", "IMMEDIATE", 6},
                      {3, "audit_file_dest", "/u01/adump", "DEFERRED", 2},
                      {7, "java_pool_size", "0", "IMMEDIATE", 6},
                      {9, "db_name", "ORCL", "FALSE", 2}});
    TfrmDB* w = openAt(qzo::app::release::kOracle19, qzo::app::release::kOracle19Ex);
    // The text is set before the page is first shown, so the first read is already filtered: two
    // of the four names contain "pool", and number 7 comes before 12.
    w->txtFind->setText(QStringLiteral("pool"));
    w->pagDB->setCurrentWidget(w->tabParam);
    ASSERT_EQ(w->lstParameter->ItemCount(), 2);
    EXPECT_EQ(w->lstParameter->Items(0)->text(0), QStringLiteral("   7"));
    EXPECT_EQ(w->lstParameter->Items(1)->text(3), QStringLiteral("可能"));
    EXPECT_TRUE(w->actOutputClipboard->isEnabled());

    w->txtFind->clear();
    w->Reload();
    ASSERT_EQ(w->lstParameter->ItemCount(), 4);
    QTreeWidgetItem* dest = w->lstParameter->Items(0);
    EXPECT_EQ(dest->text(1), QStringLiteral("audit_file_dest"));
    EXPECT_EQ(dest->text(3), QStringLiteral("遅延"));
    w->lstParameter->setCurrentItem(dest);
    w->lstParameter->setFocus();
    QTest::keyClick(w->lstParameter, Qt::Key_C, Qt::ControlModifier);
    // The columns are joined by tabs exactly as shown, so the number keeps its padding to four
    // places.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("   3\taudit_file_dest\t/u01/adump\t遅延"));

    // The quote in the typed value must arrive doubled, or it would end the SQL literal early.
    // DEFERRED is added because the row's ISSYS_MODIFIABLE says so; Oracle refuses the change of
    // such a parameter without it.
    server->on(QStringLiteral("ALTER SYSTEM SET audit_file_dest='/u01/it''s' DEFERRED")).affects(0);
    qzo::test::ScriptedResponder responder;
    responder.answerDialog([](QDialog* d) {
        auto* edit = d->findChild<QLineEdit*>(QStringLiteral("Edit"));
        EXPECT_EQ(edit->text(), QStringLiteral("/u01/adump"));
        edit->setText(QStringLiteral("/u01/it's"));
        return int(QDialog::Accepted);
    });
    QTest::keyClick(w->lstParameter, Qt::Key_Return);
    EXPECT_EQ(server->lastStatement(QStringLiteral("ALTER"))->sql,
              QStringLiteral("ALTER SYSTEM SET audit_file_dest='/u01/it''s' DEFERRED"));

    // A refused value says why and sends nothing.
    const int sent = server->statements().size();
    // The item is looked up again by position rather than kept from before the change, and the
    // name check guards against a shifted row.
    QTreeWidgetItem* pool = w->lstParameter->Items(1);
    ASSERT_EQ(pool->text(1), QStringLiteral("java_pool_size"));
    w->lstParameter->setCurrentItem(pool);
    // Answers are queued in the order they are needed: first the edit dialog with a value that is
    // no whole size, then the warning box that refuses it.
    responder.answerDialog([](QDialog* d) {
        d->findChild<QLineEdit*>(QStringLiteral("Edit"))->setText(QStringLiteral("1.5M"));
        return int(QDialog::Accepted);
    });
    responder.answer(mb::IDOK);
    // Real mouse events need a window on screen: the item's rectangle is only meaningful once the
    // list is laid out, and it is given in viewport coordinates, which is why the clicks go to
    // viewport().
    w->window()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w->window()));
    const QRect at = w->lstParameter->visualItemRect(pool);
    QTest::mouseClick(w->lstParameter->viewport(), Qt::LeftButton, {}, at.center());
    QTest::mouseDClick(w->lstParameter->viewport(), Qt::LeftButton, {}, at.center());
    EXPECT_EQ(server->statements().size(), sent);
    ASSERT_FALSE(responder.messages().isEmpty());
    EXPECT_EQ(responder.messages().last().icon(), mb::ICONWARNING);

    // A parameter that cannot be changed asks nothing.
    QTreeWidgetItem* name = w->lstParameter->Items(2);
    w->lstParameter->setCurrentItem(name);
    w->lstParameterDblClick();
    EXPECT_EQ(responder.pending(), 0);
}

// For a parameter with a leading underscore a second dialog follows the value dialog, and its text
// goes into the COMMENT clause. The name must be sent in double quotes, since Oracle accepts no
// unquoted name that starts with an underscore.
TEST_F(DbInfoTest, HiddenParameterAsksForTheCommentTheServerRequires) {
    answerSga();
    answerParameters({{4000, "_px_trace", "FALSE", "IMMEDIATE", 1}});
    TfrmDB* w = openAt(qzo::app::release::kOracle19, qzo::app::release::kOracle19Ex);
    w->pagDB->setCurrentWidget(w->tabParam);
    ASSERT_EQ(w->lstParameter->ItemCount(), 1);
    w->lstParameter->setCurrentItem(w->lstParameter->Items(0));
    server->onRegex(QStringLiteral("^ALTER SYSTEM")).affects(0);
    qzo::test::ScriptedResponder responder;
    // Makes a dialog answer that types the given text and accepts. If shown is given, it first
    // receives the text the dialog offered, before that is overwritten; the variable must then
    // live until the dialog has run.
    const auto type = [](const QString& text, QString* shown = nullptr) {
        return [text, shown](QDialog* d) {
            auto* edit = d->findChild<QLineEdit*>(QStringLiteral("Edit"));
            if (shown)
                *shown = edit->text();
            edit->setText(text);
            return int(QDialog::Accepted);
        };
    };
    QString offered;
    responder.answerDialog(type(QStringLiteral("true")))
        .answerDialog(type(QStringLiteral("user:SCOTT date:2026-12-19 reason:bug 1"), &offered));
    w->lstParameterDblClick();
    // Only the two ends of the offered comment are checked, as the part between them is not fixed
    // by the test.
    EXPECT_TRUE(offered.startsWith(QStringLiteral("user:"))) << offered.toStdString();
    EXPECT_TRUE(offered.endsWith(QStringLiteral(" reason:"))) << offered.toStdString();
    ASSERT_TRUE(server->lastStatement(QStringLiteral("ALTER")));
    // The typed "true" is sent as TRUE without quotes, unlike the path value in the test above.
    EXPECT_EQ(server->lastStatement(QStringLiteral("ALTER"))->sql,
              QStringLiteral(
                  "ALTER SYSTEM SET \"_px_trace\"=TRUE COMMENT='user:SCOTT date:2026-12-19 reason:bug 1'"));

    // Cancelling the comment sends nothing.
    server->clearLog();
    ASSERT_EQ(w->lstParameter->ItemCount(), 1);
    w->lstParameter->setCurrentItem(w->lstParameter->Items(0));
    responder.answerDialog(type(QStringLiteral("false"))).answerDialog([](QDialog*) {
        return int(QDialog::Rejected);
    });
    w->lstParameterDblClick();
    EXPECT_FALSE(server->lastStatement(QStringLiteral("ALTER")));
}

// The log file page groups the rows by GROUP#: three members become two top-level items with the
// members as children. The query returns two columns both named STATUS, so a value cannot be told
// apart by its column name alone.
TEST_F(DbInfoTest, LogFileAndVersionPages) {
    answerSga();
    server->on(LogFileQuery())
        .returns({{"GROUP#", FieldType::Number},
                  {"MEMBER", FieldType::Varchar2},
                  {"BYTES", FieldType::Number},
                  {"THREAD#", FieldType::Number},
                  {"FIRST_CHANGE#", FieldType::Number},
                  {"FIRST_TIME", FieldType::Varchar2},
                  {"STATUS", FieldType::Varchar2},
                  {"STATUS", FieldType::Varchar2}},
                 {{1, "/u01/redo01a.log", 52428800, 1, 100, "2026-01-01", "INACTIVE", ""},
                  {1, "/u01/redo01b.log", 52428800, 1, 100, "2026-01-01", "INACTIVE", ""},
                  {2, "/u01/redo02a.log", 52428800, 1, 200, "2026-01-02", "CURRENT", ""}});
    server->on(QStringLiteral("SELECT BANNER_FULL FROM V$VERSION"))
        .returns({{"BANNER_FULL", FieldType::Varchar2}}, {{"Oracle Database 19c"}, {"Version 19.3.0.0.0"}});
    TfrmDB* w = openAt(qzo::app::release::kOracle19, qzo::app::release::kOracle19Ex);
    w->pagDB->setCurrentWidget(w->tabLogFile);
    ASSERT_EQ(w->lstLogFile->topLevelItemCount(), 2);
    QTreeWidgetItem* one = w->lstLogFile->topLevelItem(0);
    EXPECT_EQ(one->text(0), QStringLiteral("1"));
    ASSERT_EQ(one->childCount(), 2);
    EXPECT_TRUE(one->isExpanded());
    // 52,428,800 bytes / 1024 = 51,200.0 kilobytes, padded on the left to twelve characters.
    EXPECT_EQ(one->child(0)->text(1), QStringLiteral("    51,200.0"));
    QTreeWidgetItem* current = w->lstLogFile->topLevelItem(1)->child(0);
    // Only the status of the CURRENT group is drawn in the error colour; the INACTIVE row serves
    // as the counter-check.
    EXPECT_EQ(current->foreground(5).color(), qzo::app::SchemeColor(qzo::app::TSchemeRole::ErrorText));
    EXPECT_NE(one->child(0)->foreground(5).color(), qzo::app::SchemeColor(qzo::app::TSchemeRole::ErrorText));
    EXPECT_FALSE(w->actOutputClipboard->isEnabled());

    w->pagDB->setCurrentWidget(w->tabVersion);
    ASSERT_EQ(w->lstVersion->count(), 2);
    EXPECT_EQ(w->lstVersion->item(1)->text(), QStringLiteral("Version 19.3.0.0.0"));
}

// Read again by the same text, the parameters stay when the read fails for
// another reason than a missing right.
TEST_F(DbInfoTest, ParameterPage_AFailedReadKeepsTheRowsFoundByTheSameText) {
    answerSga();
    answerParameters({{12, "shared_pool_size", "0", "IMMEDIATE", 6}, {9, "db_name", "ORCL", "FALSE", 2}});
    TfrmDB* w = openAt(qzo::app::release::kOracle19, qzo::app::release::kOracle19Ex);
    w->pagDB->setCurrentWidget(w->tabParam);
    ASSERT_EQ(w->lstParameter->ItemCount(), 2);
    // Replaces the good answer only now, so the page has been filled once with both rows.
    server->on(ParameterListQuery()).fails(1555, QStringLiteral("ORA-01555: snapshot too old"));
    qzo::test::ScriptedResponder responder;
    EXPECT_THROW(w->Reload(), qzo::db::EOracleError);
    EXPECT_TRUE(responder.messages().isEmpty()) << "not a missing right";
    EXPECT_EQ(w->lstParameter->ItemCount(), 2);
    w->txtFind->setText(QStringLiteral("db_"));
    EXPECT_THROW(w->Reload(), qzo::db::EOracleError);
    EXPECT_EQ(w->lstParameter->ItemCount(), 0) << "no rows found by another text";
}

// Unlike the ORA-01555 case above, a missing right does not throw: one message box appears and the
// list stays empty.
TEST_F(DbInfoTest, ParameterPageWithoutPrivilegeSaysSo) {
    answerSga();
    server->on(ParameterListQuery()).fails(942, QStringLiteral("ORA-00942: table or view does not exist"));
    TfrmDB* w = openAt(qzo::app::release::kOracle19, qzo::app::release::kOracle19Ex);
    // Created after the window is open, because the parameters are not read until their page is
    // chosen.
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    w->pagDB->setCurrentWidget(w->tabParam);
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text,
              QStringLiteral("権限が不足している為、情報を表示する事が出来ません。"));
    EXPECT_EQ(w->lstParameter->ItemCount(), 0);
}

// The command counts as built once RegisterAdmin() has run, and it stays off when there is no
// connection window to work on.
TEST_F(DbInfoTest, Register_OpensOneWindowFromTheMenuAndTheTree) {
    qzo::app::CatalogSnapshot snapshot;
    qzo::app::RegisterPlanned();
    RegisterAdmin();
    const qzo::app::Catalog& c = qzo::app::catalog();
    EXPECT_TRUE(c.Command(QStringLiteral("actAdminDatabase")).Built());
    EXPECT_FALSE(c.Command(QStringLiteral("actAdminDatabase")).EnabledFor(nullptr));
    EXPECT_TRUE(c.WindowKind(QStringLiteral("TfrmDB")).Built());
    // The command opens a real window, which reads the SGA page at once and therefore needs its
    // answers ready.
    answerSga();
    TfrmObject* cw = open();
    c.RunCommand(QStringLiteral("actAdminDatabase"), cw);
    c.RunCommand(QStringLiteral("actAdminDatabase"), cw);
    EXPECT_EQ(windowsOf(&TfrmDB::staticMetaObject), 1) << "the second run brings the first up";
}

// Adds the memory page to the fixture. openMemory() moves m_before behind all opening reads, so
// alters() returns only the ALTER SYSTEM statements a test causes itself. A test that commits
// twice sets m_before again in between.
class DbInfoMemoryTest : public DbInfoTest {
protected:
    // Each parameter row carries the running value and the server parameter file's value, where
    // nullptr means the file has none. inmemory_size differs in the two (0 and 1 GB) to show which
    // one wins. The large pool has no row in V$SGASTAT, so its label for the free part has to stay
    // empty.
    void answerMemory() {
        answerSga();
        server
            ->on(QStringLiteral(
                "SELECT P.NAME, P.VALUE, P.ISSYS_MODIFIABLE, SP.VALUE FROM V$PARAMETER P LEFT JOIN "
                "V$SPPARAMETER SP ON P.NAME = SP.NAME"))
            .returns({{"NAME", FieldType::Varchar2},
                      {"VALUE", FieldType::Varchar2},
                      {"ISSYS_MODIFIABLE", FieldType::Varchar2},
                      {"VALUE", FieldType::Varchar2}},
                     {{"shared_pool_size", "0", "IMMEDIATE", nullptr},
                      {"db_cache_size", "1610612736", "IMMEDIATE", nullptr},
                      {"large_pool_size", "0", "IMMEDIATE", nullptr},
                      {"java_pool_size", "0", "IMMEDIATE", nullptr},
                      {"sga_target", "2147483648", "IMMEDIATE", nullptr},
                      {"pga_aggregate_target", "536870912", "IMMEDIATE", nullptr},
                      {"inmemory_size", "0", "FALSE", "1073741824"}});
        // 1536 MB plus 10,486 bytes, which is just over a hundredth of a megabyte, so the label
        // must read 1,536.01.
        server->on(QStringLiteral("SELECT SUM(VALUE) FROM V$SGA"))
            .returns({{"S", FieldType::Number}}, {{1048576LL * 1536 + 10486}});
        server->on(QStringLiteral("SELECT POOL, NAME, BYTES FROM V$SGASTAT"))
            .returns(
                {{"POOL", FieldType::Varchar2}, {"NAME", FieldType::Varchar2}, {"BYTES", FieldType::Number}},
                {{"shared pool", "free memory", 1.5 * kMB}, {"java pool", "free memory", 4 * kMB}});
        server
            ->on(QStringLiteral(
                "SELECT NAME, VALUE FROM V$SPPARAMETER WHERE NAME IN ('memory_max_target', 'memory_target')"))
            .returns({{"NAME", FieldType::Varchar2}, {"VALUE", FieldType::Varchar2}},
                     {{"memory_target", "0"}, {"memory_max_target", "4294967296"}});
    }
    TfrmDB* openMemory(TDBType type = TDBType::dbtNomal) {
        TfrmObject* cw = open();
        cw->DBVer = qzo::app::release::kOracle12_1;
        cw->DBVerEx = qzo::app::release::kOracle12_1_0_2Ex;
        // Set before Open like the release, so the window already knows the kind of connection
        // when it builds and fills the page.
        cw->G_wDBType = type;
        TfrmDB* w = TfrmAdminBase::Open<TfrmDB>(cw);
        w->pagDB->setCurrentWidget(w->tabMemory);
        w->window()->show();  // the scope is chosen by real clicks
        // EXPECT and not ASSERT, because a fatal assertion can only be used in a function that
        // returns nothing.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w->window()));
        m_before = int(server->statements().size());
        return w;
    }
    static QString shown(TfrmDB* w, TfrmDB::TSize s) {
        return w->FSizes[s].edit->text() + QLatin1Char(' ') + w->FSizes[s].unit->currentText();
    }
    // Clicks the radio button on its indicator.
    static void scope(TfrmDB* w, int id) {
        QAbstractButton* radio = w->rdoKind->button(id);
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
        ASSERT_TRUE(radio->isChecked());
    }
    QStringList alters() const { return sgaStatements().filter(QStringLiteral("ALTER SYSTEM")); }
};

// A size is shown in the largest unit that gives a whole number: 2,147,483,648 bytes are 2 GB, but
// 1,610,612,736 would be 1.5 GB and so appear as 1536 MB. Zero fits every unit and therefore gets
// GB.
TEST_F(DbInfoMemoryTest, Reload_ShowsSizesInTheirLargestUnit) {
    answerMemory();
    TfrmDB* w = openMemory();
    EXPECT_EQ(shown(w, TfrmDB::szShared), QStringLiteral("0 GB"));
    EXPECT_EQ(shown(w, TfrmDB::szBuffer), QStringLiteral("1536 MB"));
    EXPECT_EQ(shown(w, TfrmDB::szSGA), QStringLiteral("2 GB"));
    EXPECT_EQ(shown(w, TfrmDB::szIM), QStringLiteral("1 GB")) << "the server parameter file's value";
    EXPECT_EQ(shown(w, TfrmDB::szMemoryMax), QStringLiteral("4 GB"));
    EXPECT_EQ(w->pnlSGAUsed2->text(), QStringLiteral("1,536.01 MB"));
    EXPECT_EQ(w->pnlSharedPoolSize3->text(), QStringLiteral("      1.50 MB"));
    EXPECT_TRUE(w->pnlLargePoolSize3->text().isEmpty());
    EXPECT_TRUE(w->btnCommit->isEnabled());
}

// Esc during one of the page's reads stops the reading there: no box naming a
// missing right, the status bar says so, the later reads are not made, and
// the page read in part sends nothing.
TEST_F(DbInfoMemoryTest, Reload_EscStopsTheReadsWithoutAWordOnRights) {
    answerMemory();
    TfrmDB* w = openMemory();
    // Held only after openMemory(), which reads the same page and would otherwise be stopped
    // itself. Clearing the log next limits the later check to the statements of this Reload().
    qzo::test::Rule& slow = server->on(QStringLiteral("SELECT SUM(VALUE) FROM V$SGA")).hold();
    server->clearLog();
    qzo::test::ScriptedResponder responder;
    qzo::test::EscWhenHeld esc(w, slow);
    host->statusCalls.clear();
    qzo::platform::Guard([w] { w->Reload(); });
    esc.Stopped();
    // The streamed text is evaluated only if the check fails, so at(0) is not reached while the
    // list is empty.
    EXPECT_TRUE(responder.messages().isEmpty()) << responder.messages().at(0).text.toStdString();
    EXPECT_TRUE(host->statusCalls.contains(QStringLiteral("text:処理を中断しました。")));
    EXPECT_EQ(server->statements().filter(QStringLiteral("V$SPPARAMETER WHERE NAME IN")).size(), 0)
        << server->statements().join(u'|').toStdString();
    EXPECT_FALSE(w->btnCommit->isEnabled()) << "a page read in part changes nothing";
}

TEST_F(DbInfoMemoryTest, ScopeEnablesItsEditsOnAPluggableConnection) {
    answerMemory();
    TfrmDB* w = openMemory(TDBType::dbtPDB);
    using S = TfrmDB::TSize;
    struct Case {
        int scope;
        std::vector<S> enabled;
    };
    const Case cases[] = {
        {0, {S::szMemory, S::szMemoryMax}},
        {1, {S::szSGA, S::szPGA}},
        {2, {S::szShared, S::szBuffer, S::szLarge, S::szJava, S::szPGA}},
    };
    for (const Case& c : cases) {
        scope(w, c.scope);
        // Every size is checked in both directions, so an edit left enabled from the scope before
        // is noticed too. The PGA edit belongs to scopes 1 and 2.
        for (int s = 0; s < TfrmDB::szCount; ++s) {
            const bool on = std::find(c.enabled.begin(), c.enabled.end(), S(s)) != c.enabled.end();
            EXPECT_EQ(w->FSizes[s].edit->isEnabled(), on) << "scope " << c.scope << " size " << s;
        }
    }
    EXPECT_FALSE(w->FSizes[TfrmDB::szIM].unit->isEnabled()) << "no In-Memory size on a pluggable database";
}

// Covers what counts as a change, which scope is sent, and how input is checked. The Java pool
// goes out as 0M although 0 GB and 0 MB are the same size: a changed unit is enough. The SGA edit
// holds a new 3 but is not among the sizes of scope 2, so it is not sent.
TEST_F(DbInfoMemoryTest, Commit_SendsTheChangedValuesOfTheScopeOnly) {
    answerMemory();
    server->onRegex(QStringLiteral("^ALTER SYSTEM")).affects(0);
    TfrmDB* w = openMemory();
    qzo::test::ScriptedResponder responder;

    scope(w, 2);
    QTest::mouseClick(w->btnCommit, Qt::LeftButton);
    EXPECT_TRUE(alters().isEmpty()) << "nothing changed sends nothing";
    EXPECT_TRUE(responder.messages().isEmpty());

    w->FSizes[TfrmDB::szJava].unit->setCurrentIndex(1);           // only the unit: 0 GB -> 0 MB
    w->FSizes[TfrmDB::szSGA].edit->setText(QStringLiteral("3"));  // another scope's edit
    responder.answer(mb::IDOK);
    QTest::mouseClick(w->btnCommit, Qt::LeftButton);
    EXPECT_EQ(alters(), QStringList{QStringLiteral("ALTER SYSTEM SET JAVA_POOL_SIZE = 0M")});
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("設定値を変更しました。"));

    // Moves the start of alters() past the Java pool statement; without it the next check for an
    // empty list would fail.
    m_before = int(server->statements().size());
    scope(w, 0);
    w->FSizes[TfrmDB::szMemory].edit->setText(QStringLiteral("1.5"));
    responder.answer(mb::IDOK);
    QTest::mouseClick(w->btnCommit, Qt::LeftButton);
    EXPECT_TRUE(alters().isEmpty()) << "a decimal is refused";
    EXPECT_EQ(responder.messages().last().text, QStringLiteral("サイズには 0 以上の整数を指定して下さい。"));

    // The unit still stands at GB from the loaded zero, so 3 becomes 3G. The maximum of 4 GB is
    // unchanged and not sent. This change is written with SCOPE = SPFILE, hence the longer message
    // about the restart.
    w->FSizes[TfrmDB::szMemory].edit->setText(QStringLiteral("3"));
    responder.answer(mb::IDOK);
    QTest::mouseClick(w->btnCommit, Qt::LeftButton);
    EXPECT_EQ(alters(), QStringList{QStringLiteral("ALTER SYSTEM SET MEMORY_TARGET = 3G SCOPE = SPFILE")});
    EXPECT_EQ(
        responder.messages().last().text,
        QStringLiteral("設定値を変更しました。\r\n変更した内容はインスタンス再起動後に有効になります。"));
}

// The statements go out one by one, SGA before PGA. When the second fails, the first has already
// taken effect on the server and cannot be rolled back, so the page must be read again instead of
// keeping the typed values.
TEST_F(DbInfoMemoryTest, Commit_AFailingStatementStopsReloadsAndReportsNoSuccess) {
    answerMemory();
    server->on(QStringLiteral("ALTER SYSTEM SET SGA_TARGET = 3G")).affects(0);
    server->on(QStringLiteral("ALTER SYSTEM SET PGA_AGGREGATE_TARGET = 1G"))
        .fails(2097, QStringLiteral("ORA-02097: parameter cannot be modified"));
    TfrmDB* w = openMemory();
    scope(w, 1);
    w->FSizes[TfrmDB::szSGA].edit->setText(QStringLiteral("3"));
    w->FSizes[TfrmDB::szPGA].edit->setText(QStringLiteral("1"));
    // The PGA target of 536,870,912 bytes is shown as 512 MB, so the unit has to be switched to GB
    // (index 0) for the typed 1 to mean 1G.
    w->FSizes[TfrmDB::szPGA].unit->setCurrentIndex(0);
    qzo::test::ScriptedResponder responder;
    // Called directly instead of through a mouse click, so that the exception comes straight to
    // the test and does not pass through Qt's event handling.
    EXPECT_THROW(w->btnCommitClick(), qzo::db::EOracleError);
    EXPECT_EQ(alters(), (QStringList{QStringLiteral("ALTER SYSTEM SET SGA_TARGET = 3G"),
                                     QStringLiteral("ALTER SYSTEM SET PGA_AGGREGATE_TARGET = 1G")}));
    EXPECT_TRUE(responder.messages().isEmpty());
    // The script still answers 2 GB for sga_target, so seeing 2 in place of the typed 3 proves
    // that the page was read again.
    EXPECT_EQ(shown(w, TfrmDB::szSGA), QStringLiteral("2 GB")) << "reloaded from the server";
}
