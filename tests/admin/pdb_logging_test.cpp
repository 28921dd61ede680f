// The database information window's alert-log and pluggable pages: the logging
// statements, and the pages on the scripted server.

#include "admin_fixture.h"

#include "admin/db_info.h"
#include "admin/db_info_sql.h"
#include "app/catalog.h"
#include "app/ddl_services.h"
#include "app/server_release.h"
#include "controls/memo.h"
#include "db/errors.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace qzo::connection;

using namespace qzo::app;

using namespace qzo::admin;
using namespace qzo::admin::test;
using qzo::db::FieldType;
namespace mb = qzo::platform::mb;

namespace {

// A status as it stands after a read: database pdb1 with id 3, then the three settings the server
// reported. A user's choice is compared with these settings.
TclsPdbStatusBase lastRead(bool logging, bool forceLogging, bool forceNoLogging) {
    TclsPdbStatusBase s;
    s.prcSetCurrentValue(QStringLiteral("pdb1"), QStringLiteral("READ WRITE"), 3, true);
    s.prcSetLastValue(logging, forceLogging, forceNoLogging);
    return s;
}

// The three script lines of one expected statement. The name is quoted because it is lower case,
// the four spaces stand for an indent of 4, and the clause brings its own blank at each end.
// Results can be joined with + to expect several statements.
QStringList statement(const char* clause) {
    return {QStringLiteral("ALTER PLUGGABLE DATABASE \"pdb1\""),
            QStringLiteral("    ") + QString::fromLatin1(clause), QStringLiteral("/")};
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // ASSERT_TRUE leaves just this helper, not the calling test, and needs a function that returns
    // void.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

}  // namespace

TEST(PdbLogging, StatementsFromTheStateReadToTheChoice) {
    struct Case {
        const char* name;
        TclsPdbStatusBase status;
        // The flags follow the radio buttons, not the state: the first is true for logging, the
        // second is true for force logging off, the third is true for force nologging on. {true,
        // true, true} thus means logging, no force logging, force nologging.
        TPdbLoggingChoice choice;
        QStringList lines;
    };
    // The cases fix the order of the statements: the plain logging change first, then the force
    // setting that is switched off, then the one switched on. The two force settings exclude each
    // other, so the old one has to go before the new one comes.
    const Case cases[] = {
        {"no logging and force logging",
         lastRead(true, false, false),
         {false, false, false},
         statement(" NOLOGGING ") + statement(" ENABLE FORCE LOGGING ")},
        {"force nologging only",
         lastRead(true, false, false),
         {true, true, true},
         statement(" ENABLE FORCE NOLOGGING ")},
        {"force logging to force nologging",
         lastRead(true, true, false),
         {true, true, true},
         statement(" DISABLE FORCE LOGGING ") + statement(" ENABLE FORCE NOLOGGING ")},
        {"force nologging to force logging",
         lastRead(false, false, true),
         {true, false, false},
         statement(" LOGGING ") + statement(" DISABLE FORCE NOLOGGING ") +
             statement(" ENABLE FORCE LOGGING ")},
        {"force nologging off",
         lastRead(true, false, true),
         {true, true, false},
         statement(" DISABLE FORCE NOLOGGING ")},
        {"no change", lastRead(true, true, false), {true, false, false}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PdbLoggingStatements(c.status, c.choice, 4), c.lines) << c.name;
        // The two functions must agree: a change is reported exactly when there is a statement to
        // run. Otherwise the page could offer an empty script or hold back a real one.
        EXPECT_EQ(IsPdbLoggingChanged(c.status, c.choice), !c.lines.isEmpty()) << c.name;
    }
    TclsPdbStatusBase upper = lastRead(true, false, false);
    // An upper-case name needs no quotes. With an indent of 0, the blank left before NOLOGGING
    // belongs to the clause itself.
    upper.L_sCurrentPDBName = QStringLiteral("PDB1");
    EXPECT_EQ(PdbLoggingStatements(upper, {false, true, false}, 0),
              (QStringList{QStringLiteral("ALTER PLUGGABLE DATABASE PDB1"), QStringLiteral(" NOLOGGING "),
                           QStringLiteral("/")}));
    // The id in the condition is the 3 that lastRead set, so the query can be built only after the
    // current database is known.
    EXPECT_EQ(
        upper.fncGetLoggingStatusQuery(),
        QStringLiteral("SELECT PDB_NAME, STATUS, LOGGING, FORCE_LOGGING, FORCE_NOLOGGING   FROM DBA_PDBS "
                       "WHERE PDB_ID = 3"));
    const TclsPdbStatusBase fresh;
    EXPECT_EQ(fresh.L_DBVersion, qzo::app::release::kOracle12_1_0_2Ex);
    EXPECT_TRUE(fresh.L_bolEnabledForceLogging);
}

// Fixture for the pages of the database window. The pages are read while the window is created, so
// a test has to script its answers before calling openAt.
class PdbPageTest : public AdminTest {
protected:
    void SetUp() override {
        AdminTest::SetUp();
        m_savedFormat = G_FormatOption;
        // Must equal the four spaces in statement(), or the scripts built by the page would not
        // match the expected lines.
        G_FormatOption.Indent = 4;
        // With no stored folder, the alert-log page has to ask for one. An entry left by another
        // test would suppress the question.
        G_Option.AlertLogPas.clear();
    }
    void TearDown() override {
        AdminTest::TearDown();
        // The format options are global and would otherwise carry the indent of 4 into later
        // tests.
        G_FormatOption = m_savedFormat;
    }
    // Scripts the page's two reads. In the first, mode says whether the database is open
    // restricted, which decides if the settings can be changed; the second gives the three
    // settings as words.
    void answerPdb(const char* mode, const char* logging, const char* forceLogging,
                   const char* forceNoLogging) {
        server->on(PdbCurrentQuery())
            .returns({{"CON_ID", FieldType::Number},
                      {"NAME", FieldType::Varchar2},
                      {"OPENMODE", FieldType::Varchar2},
                      {"MODE", FieldType::Varchar2}},
                     {{3, "pdb1", "READ WRITE", mode}});
        // The query text contains the database id, so it is built from lastRead, whose id 3 has to
        // equal the CON_ID answered above. With different ids this rule would not match what the
        // page sends.
        server->on(lastRead(true, false, false).fncGetLoggingStatusQuery())
            .returns({{"PDB_NAME", FieldType::Varchar2},
                      {"STATUS", FieldType::Varchar2},
                      {"LOGGING", FieldType::Varchar2},
                      {"FORCE_LOGGING", FieldType::Varchar2},
                      {"FORCE_NOLOGGING", FieldType::Varchar2}},
                     {{"pdb1", "NORMAL", logging, forceLogging, forceNoLogging}});
    }
    // Opens a new connection window and the database window in it. Release and container type are
    // set on the connection first, because they decide which pages are read and shown.
    TfrmDB* openAt(int dbVerEx, TDBType type = TDBType::dbtPDB) {
        // Each connection window has its own session id: the window binds to it by that id.
        answerServerFacts(QStringLiteral("19.3.0.0.0"), m_nextSid++, QStringLiteral("SCOTT"));
        TfrmObject* cw = open();
        cw->DBVer = dbVerEx / 100;
        cw->DBVerEx = dbVerEx;
        cw->G_wDBType = type;
        return TfrmAdminBase::Open<TfrmDB>(cw);
    }
    // Asks whether the tab is visible, not whether it is the current one. A page missing from the
    // tab widget also counts as not shown, since its index is -1.
    bool pdbTabShown(TfrmDB* w) const { return w->pagDB->isTabVisible(w->pagDB->indexOf(w->tabPdb)); }
    // Counts all statements sent so far in the test, so the number grows from window to window.
    // The match is exact from the first character; the current-database query begins with a blank,
    // which the head must include.
    int sentCount(const QString& head) const {
        int n = 0;
        for (const QString& s : server->statements())
            n += s.startsWith(head) ? 1 : 0;
        return n;
    }
    TFormatOption m_savedFormat;
    int m_nextSid = 60;
};

TEST_F(PdbPageTest, PageByReleaseAndContainerAndTheStateShown) {
    // One script serves all the windows opened below; what differs is the release and the
    // container type.
    answerPdb("NO", "LOGGING", "YES", "NO");
    TfrmDB* eleven = openAt(11020004, TDBType::dbtNomal);
    EXPECT_FALSE(pdbTabShown(eleven));
    EXPECT_EQ(sentCount(QStringLiteral(" SELECT    VP.CON_ID")), 0);
    // Deleting the parent takes the database window with it, so the next openAt starts without the
    // previous window.
    delete eleven->parentWidget();
    // DBA_PDBS has no logging columns before 12.1.0.2: the page is not read there.
    TfrmDB* first12 = openAt(12010001);
    EXPECT_FALSE(pdbTabShown(first12));
    EXPECT_EQ(sentCount(QStringLiteral(" SELECT    VP.CON_ID")), 0);
    delete first12->parentWidget();
    TfrmDB* second12 = openAt(qzo::app::release::kOracle12_1_0_2Ex);
    EXPECT_TRUE(pdbTabShown(second12));
    // The counter stood at 0 through the two older releases, so this is the first read of the page
    // in the test.
    EXPECT_EQ(sentCount(QStringLiteral(" SELECT    VP.CON_ID")), 1);
    delete second12->parentWidget();
    // In the root container the page is read but stays hidden, which is why the count rises to 2
    // while the tab is not visible.
    TfrmDB* root = openAt(19030000, TDBType::dbtCDB);
    EXPECT_FALSE(pdbTabShown(root));
    EXPECT_EQ(sentCount(QStringLiteral(" SELECT    VP.CON_ID")), 2) << "read all the same";
    delete root->parentWidget();

    TfrmDB* w = openAt(19030000);
    ASSERT_TRUE(pdbTabShown(w));
    w->pagDB->setCurrentWidget(w->tabPdb);
    EXPECT_EQ(w->lblPdbOpenModeValue->text(), QStringLiteral("READ WRITE"));
    EXPECT_TRUE(w->rdoPdbLogging->isChecked());
    EXPECT_TRUE(w->rdoPdbForceLoggingYes->isChecked());
    EXPECT_TRUE(w->rdoPdbForceNoLoggingNo->isChecked());
    // The scripted mode is NO. The page still shows the settings, but the button and the choices
    // are locked and a message is displayed.
    EXPECT_FALSE(w->btnPdbCommit->isEnabled()) << "not opened restricted";
    EXPECT_FALSE(w->rdoPdbNoLogging->isEnabled());
    EXPECT_FALSE(w->pnlMessage->isHidden());
    EXPECT_TRUE(w->L_wPdbStatus()->L_bolEnabledForceLoggingLastValue);

    // The two force settings exclude each other.
    w->rdoPdbForceNoLoggingYes->setChecked(true);
    EXPECT_TRUE(w->rdoPdbForceLoggingNo->isChecked());
    // The other direction, starting from force nologging set to Yes by the step before.
    w->rdoPdbForceLoggingYes->setChecked(true);
    EXPECT_TRUE(w->rdoPdbForceNoLoggingNo->isChecked());
}

// Esc while the logging state is read again: the page keeps what it showed,
// with no box, and the status bar says the read was stopped.
TEST_F(PdbPageTest, EscDuringTheLoggingStateKeepsThePageAndSaysSo) {
    answerPdb("NO", "LOGGING", "YES", "NO");
    TfrmDB* w = openAt(19030000);
    ASSERT_TRUE(w->rdoPdbLogging->isChecked());
    // The held answer is the opposite of what the page shows: NOLOGGING, NO, YES against LOGGING,
    // YES, NO. If any of it reached the page after Esc, the checks on the radio buttons below
    // would fail.
    qzo::test::Rule& held = server->on(lastRead(true, false, false).fncGetLoggingStatusQuery())
                                .returns({{"PDB_NAME", FieldType::Varchar2},
                                          {"STATUS", FieldType::Varchar2},
                                          {"LOGGING", FieldType::Varchar2},
                                          {"FORCE_LOGGING", FieldType::Varchar2},
                                          {"FORCE_NOLOGGING", FieldType::Varchar2}},
                                         {{"pdb1", "NORMAL", "NOLOGGING", "NO", "YES"}})
                                .hold();
    // Drops the messages from opening the window, so that the last one can come only from the
    // stopped read.
    host->statusCalls.clear();
    qzo::test::ScriptedResponder responder;
    EXPECT_EQ(ReadEscaped(w, held, [w] { w->prcShowPdbStatus(); }).code, 0);
    EXPECT_TRUE(responder.messages().isEmpty());
    ASSERT_FALSE(host->statusCalls.isEmpty());
    EXPECT_EQ(host->statusCalls.last(), QStringLiteral("text:処理を中断しました。"));
    EXPECT_TRUE(w->rdoPdbLogging->isChecked());
    EXPECT_TRUE(w->rdoPdbForceLoggingYes->isChecked());
    // No answer may stay held, or the stopped read would still be waiting on the server.
    EXPECT_EQ(held.heldCount(), 0);
}

TEST_F(PdbPageTest, AUserWhoMayNotReadThePdbsGetsTheOtherPages) {
    // Scripted before the window opens, because this query runs during creation. Its failure must
    // hide one page and not stop the window.
    server->on(PdbCurrentQuery()).fails(942, QStringLiteral("ORA-00942: table or view does not exist"));
    qzo::test::ScriptedResponder responder;
    TfrmDB* w = openAt(19030000);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(pdbTabShown(w));
    EXPECT_EQ(windowsOf(&TfrmDB::staticMetaObject), 1);
    // Other boxes are tolerated; just the one saying that privileges are missing must not appear.
    for (const auto& m : responder.messages())
        EXPECT_NE(m.text, QStringLiteral("権限が不足している為、情報を表示する事が出来ません。"));
    // The second query needs the id from the first, so after the failure it has nothing to ask
    // for.
    EXPECT_EQ(sentCount(QStringLiteral("SELECT PDB_NAME")), 0) << "nothing more of the page is read";
    delete w->parentWidget();
}

TEST_F(PdbPageTest, CommitThroughPreviewAndRunSuccessOnlyWithoutAFailure) {
    // With mode YES the page can be changed, unlike in the tests above that answer NO.
    answerPdb("YES", "LOGGING", "NO", "NO");
    TfrmDB* w = openAt(19030000);
    w->pagDB->setCurrentWidget(w->tabPdb);
    ASSERT_TRUE(w->btnPdbCommit->isEnabled());
    {
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDOK);
        // Nothing has been changed yet, so the click ends in a notice and reaches neither preview
        // nor run.
        w->btnPdbCommit->click();
        EXPECT_EQ(responder.messages()[0].text, QStringLiteral("変更箇所が見つかりませんでした。"));
    }

    // Taken before the two services are replaced. The replacements hold references to locals of
    // this test and must not be called once it has ended.
    qzo::app::CatalogSnapshot snapshot;
    bool preview = false;
    // Called through a variable, so each case below can swap the outcome of the run without
    // providing the service again.
    std::function<int()> run = [] { return 0; };
    QStringList shown, ran;
    // Stands in for the preview: it records the lines shown and returns preview, where false means
    // the user cancelled.
    qzo::app::catalog().Provide<qzo::app::SvcShowDDL>(
        [&](const qzo::app::TDDLScript& script, const QString& schema, const QString& name) {
            shown = script.ShownLines();
            EXPECT_TRUE(schema.isEmpty());
            EXPECT_EQ(name, QStringLiteral("pdb1"));
            return preview;
        });
    // Stands in for the run: it records the texts, then returns the number the case gives, 0 for
    // success, or throws.
    qzo::app::catalog().Provide<qzo::app::SvcRunDDL>([&](TqzDBForm*, qzo::app::TDDLScript& script) {
        ran = script.RunTexts();
        return run();
    });
    w->rdoPdbNoLogging->setChecked(true);
    w->rdoPdbForceLoggingYes->setChecked(true);
    w->btnPdbCommit->click();  // the preview is cancelled: nothing runs
    EXPECT_EQ(shown, statement(" NOLOGGING ") + statement(" ENABLE FORCE LOGGING "));
    EXPECT_TRUE(ran.isEmpty());

    preview = true;
    // Reads the state again so that the buttons return to the server's values. The force logging
    // choice left from the cancelled preview would otherwise add a second statement to the ones
    // expected below.
    w->prcShowPdbStatus();
    struct Case {
        std::function<int()> run;
        bool success;
    };
    // A clean run, a run that reports a failure, and a run stopped by an exception. Just the first
    // may announce success.
    const Case cases[] = {
        {[] { return 0; }, true},
        {[] { return 1; }, false},
        {[]() -> int { throw qzo::platform::EAbort(); }, false},
    };
    for (const Case& c : cases) {
        run = c.run;
        w->rdoPdbNoLogging->setChecked(true);
        // Taken before the commit because the count is cumulative; only the difference tells
        // whether this case read the state again.
        const int reads = sentCount(QStringLiteral("SELECT PDB_NAME"));
        qzo::test::ScriptedResponder responder;
        if (c.success) {
            responder.answer(mb::IDOK);
            w->btnPdbCommitClick();
            ASSERT_EQ(responder.messages().size(), 1);
            EXPECT_EQ(responder.messages()[0].text, QStringLiteral("pdb1 を更新しました。"));
        } else {
            // The handler is called directly, so an EAbort arrives here without passing through
            // Qt's signal delivery. Both outcomes are accepted, whether the page lets it out or
            // handles it itself.
            try {
                w->btnPdbCommitClick();
            } catch (const qzo::platform::EAbort&) {
            }
            EXPECT_TRUE(responder.messages().isEmpty()) << "no success after a failure or a stop";
        }
        // The text that runs has no "/" line, unlike the lines shown in the preview. The five
        // blanks are the indent of 4 plus the clause's own.
        EXPECT_EQ(ran, (QStringList{QStringLiteral("ALTER PLUGGABLE DATABASE \"pdb1\"\n     NOLOGGING ")}));
        EXPECT_EQ(sentCount(QStringLiteral("SELECT PDB_NAME")), reads + 1) << "the state read again";
        // The scripted server still answers LOGGING, so the choice of NOLOGGING is undone by the
        // read. This also gives the next case a change to commit.
        EXPECT_TRUE(w->rdoPdbLogging->isChecked()) << "as the server has it";
    }
}

TEST_F(PdbPageTest, AlertLogPageShowsTheFirstLogOfTheFolderAskedOnce) {
    QTemporaryDir dir;
    writeBytes(dir.filePath(QStringLiteral("alert_orcl.log")), "Starting ORACLE instance\n");
    TfrmDB* w = openAt(11020004, TDBType::dbtNomal);
    EXPECT_EQ(w->txtLog->text(), QStringLiteral("指定先にアラートファイルが存在しません。"))
        << "read at creation";
    // The folder can be chosen only after the page has been visited for the first time.
    EXPECT_FALSE(w->actSelectFolder->isEnabled());
    {
        qzo::test::ScriptedResponder responder;
        // Registered before the tab is switched, since the switch itself opens the folder
        // question.
        responder.answerDialogOf<QFileDialog>([&](QFileDialog* d) {
            d->setDirectory(dir.path());
            d->selectFile(dir.path());
            return int(QDialog::Accepted);
        });
        w->pagDB->setCurrentWidget(w->tabAlertLog);
    }
    EXPECT_TRUE(w->actSelectFolder->isEnabled());
    // The entry is the database name in upper case, an equals sign and the folder with a closing
    // slash.
    EXPECT_EQ(G_Option.AlertLogPas, QStringList{QStringLiteral("ORCL=") + dir.path() + QLatin1Char('/')});
    EXPECT_EQ(w->txtLog->text(), QStringLiteral("Starting ORACLE instance\n"));

    // Stored: no question; a log that cannot be read says so; Cancel keeps the folder.
    QFile::remove(dir.filePath(QStringLiteral("alert_orcl.log")));
    // A link to a missing target keeps the name in the folder with nothing behind it to open. That
    // gives the text for an unreadable log, not the one for a folder without a log seen at
    // creation.
    QFile::link(dir.filePath(QStringLiteral("gone")), dir.filePath(QStringLiteral("alert_orcl.log")));
    w->actRefresh->trigger();
    EXPECT_EQ(w->txtLog->text(), QStringLiteral("アラートファイルを取得できません。"));
    qzo::test::ScriptedResponder responder;
    responder.answerDialog(QDialog::Rejected);
    w->actSelectFolder->trigger();
    // Still one entry after Cancel: the stored folder is neither removed nor added a second time.
    EXPECT_EQ(G_Option.AlertLogPas.size(), 1);
}
