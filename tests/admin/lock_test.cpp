// The lock monitor: its statement and colours, the dead-lock list and the alert-
// log scan, and the window on the scripted server.

#include "admin_fixture.h"

#include "admin/admin_registration.h"
#include "admin/alert_log.h"
#include "admin/lock_sql.h"
#include "admin/lock_window.h"
#include "admin/session_sql.h"
#include "admin/trace_window.h"
#include "app/catalog.h"
#include "app/catalog_plan.h"
#include "app/color_scheme.h"
#include "controls/input_controls.h"
#include "platform/text_file.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include <sys/stat.h>

using namespace qzo::connection;
using namespace qzo::sqltext;

using namespace qzo::app;

using namespace qzo::admin;
using namespace qzo::admin::test;
using qzo::db::FieldType;
namespace mb = qzo::platform::mb;

namespace {

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray cp932(const QString& text) {
    return qzo::platform::encodeText(text, qzo::platform::TextEncoding::Ansi).bytes;
}

std::vector<TDeadLockEntry> scan(const QString& path, TScanResult* result = nullptr) {
    std::vector<TDeadLockEntry> entries;
    const TScanResult r = ScanDeadLocks(path, [&](const TDeadLockEntry& e) { entries.push_back(e); });
    if (result)
        *result = r;
    return entries;
}

const std::vector<qzo::db::ColumnInfo> kLockColumns = {
    {"SID", FieldType::Number},      {"STATUS", FieldType::Varchar2},  {"USERNAME", FieldType::Varchar2},
    {"OSUSER", FieldType::Varchar2}, {"PROGRAM", FieldType::Varchar2}, {"COMMAND", FieldType::Number},
    {"OBJ", FieldType::Varchar2},    {"OWNER", FieldType::Varchar2},   {"KIND", FieldType::Varchar2},
    {"HELD", FieldType::Varchar2},   {"REQ", FieldType::Varchar2},     {"CTIME", FieldType::Number},
    {"BLOCK", FieldType::Number},    {"SERIAL#", FieldType::Number}};

}  // namespace

TEST(LockSql, StatementByTheFilterButtons) {
    const QString all = LockListQuery(true, true);
    EXPECT_TRUE(all.startsWith(QStringLiteral(
        "SELECT A.SID, C.STATUS, C.USERNAME, C.OSUSER, C.PROGRAM, C.COMMAND, DECODE(A.TYPE, 'TM', B1.NAME, "
        "''), "
        "DECODE(A.TYPE, 'TM', B2.USERNAME, ''), DECODE(A.TYPE, 'TX', '行ﾛｯｸ', 'TM', '表ﾛｯｸ', A.TYPE), "
        "DECODE(A.LMODE,  1, 'NULL', 2, '行共有', 3, '行排他', 4, '共有', 5, '共有行排他', 6, '排他', ''), "
        "DECODE(A.REQUEST,1, 'NULL', 2, '行共有', 3, '行排他', 4, '共有', 5, '共有行排他', 6, '排他', "
        "''), ")));
    EXPECT_TRUE(all.endsWith(QStringLiteral(
        "A.CTIME, A.BLOCK, C.SERIAL# FROM V$LOCK A, SYS.OBJ$ B1, DBA_USERS B2, V$SESSION C WHERE A.ID1 = "
        "B1.OBJ#(+) AND B1.OWNER# = B2.USER_ID(+) AND A.SID = C.SID")));
    EXPECT_EQ(LockListQuery(true, false), all + QStringLiteral(" AND C.TYPE = 'USER'"));
    EXPECT_EQ(LockListQuery(false, true), all + QStringLiteral(" AND C.TYPE = 'BACKGROUND'"));
}

TEST(LockSql, CellColours) {
    struct Case {
        bool own;
        int column;
        const char* block;
        const char* requested;
        std::optional<qzo::app::TSchemeRole> colour;
    };
    const auto red = qzo::app::TSchemeRole::ErrorText, blue = qzo::app::TSchemeRole::NoticeText;
    const Case cases[] = {
        {false, lcType, "1", "", red},
        {false, lcType, "0", "", std::nullopt},
        {true, lcType, "1", "", red},
        {true, lcType, "0", "", blue},
        {false, lcHeld, "0", "排他", red},
        {false, lcHeld, "0", "", std::nullopt},
        {true, lcSid, "1", "排他", blue},
        {false, lcRequested, "1", "排他", std::nullopt},
        {false, lcType, "10", "", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LockCellColour(c.own, c.column, QString::fromUtf8(c.block), QString::fromUtf8(c.requested)),
                  c.colour)
            << c.column << " " << c.block << " " << c.requested;
}

TEST(LockSql, DeadLockListGrowsBy4Then16ThenAQuarterAndChecksIndexes) {
    TDeadLockList list;
    QList<int> capacities;
    for (int i = 0; i < 80; ++i) {
        list.SetPath(list.Add(QStringLiteral("d%1").arg(i)), QStringLiteral("p%1").arg(i));
        if (capacities.isEmpty() || capacities.last() != list.Capacity())
            capacities << list.Capacity();
    }
    EXPECT_EQ(capacities, (QList<int>{4, 8, 12, 28, 44, 60, 76, 95}));
    list.Insert(1, QStringLiteral("new"));
    EXPECT_EQ(list.GetDate(2), QStringLiteral("d1"));
    EXPECT_EQ(list.GetPath(1), QString());
    EXPECT_EQ(list.IndexOf(QStringLiteral("d1")), 2);
    EXPECT_EQ(list.IndexOf(QStringLiteral("D1")), -1);
    list.Delete(0);
    EXPECT_EQ(list.GetDate(0), QStringLiteral("new"));
    EXPECT_EQ(list.Count(), 80);
    EXPECT_THROW(list.GetDate(80), EListError);
    EXPECT_THROW(list.SetPath(-1, QString()), EListError);
    EXPECT_THROW(list.Delete(80), EListError);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Capacity(), 0);
    EXPECT_THROW(list.GetPath(0), EListError);
}

TEST(AlertLog, DeadLockScanTable) {
    QTemporaryDir dir;
    const QByteArray message =
        "ORA-00060: Deadlock detected. More info in file /u01/trace/orcl_ora_1.trc.\r\n";
    struct Case {
        const char* name;
        QByteArray content;
        std::vector<std::pair<QString, QString>> expected;
    };
    const Case cases[] = {
        {"two messages in file order",
         "Mon Dec 14 10:00:00 2026\r\n" + message +
             "Tue Dec 15 11:00:00 2026\n"
             "ORA-00060: Deadlock detected. More info in file /u01/trace/orcl_ora_2.trc.\n",
         {{"Mon Dec 14 10:00:00 2026", "/u01/trace/orcl_ora_1.trc"},
          {"Tue Dec 15 11:00:00 2026", "/u01/trace/orcl_ora_2.trc"}}},
        {"first line", message, {{"", "/u01/trace/orcl_ora_1.trc"}}},
        {"no marker, last line without a break",
         "x\nORA-00060: Deadlock detected. See the trace.",
         {{"x", ""}}},
        {"\".trc.\" inside the path",
         "d\nORA-00060: Deadlock More info in file C:\\a.trc.b.trc.\n",
         {{"d", "C:\\a.trcb.trc"}}},
        {"UTF-8 with BOM",
         "\xEF\xBB\xBF" + QStringLiteral("２０２６年 日付\n").toUtf8() + message,
         {{QStringLiteral("２０２６年 日付"), "/u01/trace/orcl_ora_1.trc"}}},
        {"CP932",
         cp932(QStringLiteral("２０２６年 日付\r\n")) + message,
         {{QStringLiteral("２０２６年 日付"), "/u01/trace/orcl_ora_1.trc"}}},
        {"UTF-16 LE with BOM",
         "\xFF\xFE" +
             QByteArray(reinterpret_cast<const char*>(
                            QStringLiteral("日付\r\n%1").arg(QString::fromLatin1(message)).utf16()),
                        int(QStringLiteral("日付\r\n%1").arg(QString::fromLatin1(message)).size() * 2)),
         {{QStringLiteral("日付"), "/u01/trace/orcl_ora_1.trc"}}},
        {"none", "ORA-00600: internal error\n", {}},
    };
    for (const Case& c : cases) {
        const QString path = dir.filePath(QStringLiteral("alert.log"));
        writeBytes(path, c.content);
        TScanResult result = TScanResult::Unreadable;
        const std::vector<TDeadLockEntry> found = scan(path, &result);
        EXPECT_EQ(result, TScanResult::Done) << c.name;
        ASSERT_EQ(found.size(), c.expected.size()) << c.name;
        for (size_t i = 0; i < found.size(); ++i) {
            EXPECT_EQ(found[i].date, c.expected[i].first) << c.name;
            EXPECT_EQ(found[i].path, c.expected[i].second) << c.name;
        }
    }
    TScanResult result = TScanResult::Done;
    EXPECT_TRUE(scan(dir.filePath(QStringLiteral("missing.log")), &result).empty());
    EXPECT_EQ(result, TScanResult::Unreadable);
    EXPECT_EQ(
        ScanDeadLocks(
            dir.filePath(QStringLiteral("alert.log")), [](const TDeadLockEntry&) {}, [] { return true; }),
        TScanResult::Stopped);
}

TEST(AlertLog, TheDatabaseCharacterSetReadsTheScanAndThePage) {
    QTemporaryDir dir;
    const QString date = QStringLiteral("2026-12-19T09:10:11.123456+09:00 社員");
    const QString date4 = date + QStringLiteral("𠮷");
    const QString tail =
        QStringLiteral("\nORA-00060: Deadlock detected. More info in file /u01/trace/部署_ora_1.trc.\n");
    const QByteArray path("/u01/trace/\xe9\x83\xa8\xe7\xbd\xb2_ora_1.trc");
    const QByteArray date4Utf8("2026-12-19T09:10:11.123456+09:00 \xe7\xa4\xbe\xe5\x93\xa1\xf0\xa0\xae\xb7");
    const QByteArray dateUtf8("2026-12-19T09:10:11.123456+09:00 \xe7\xa4\xbe\xe5\x93\xa1");
    struct Case {
        const char* name;
        const char* database;  // empty: not known
        QByteArray file;
        QByteArray wantDate;  // as UTF-8
    };
    const Case cases[] = {
        {"AL32UTF8", "AL32UTF8", (date4 + tail).toUtf8(), date4Utf8},
        {"JA16SJIS", "JA16SJIS", cp932(date + tail), dateUtf8},
        {"JA16SJIS, a log that is valid UTF-8", "JA16SJIS", (date4 + tail).toUtf8(), date4Utf8},
        {"not known: the ANSI code page", "", cp932(date + tail), dateUtf8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = dir.filePath(QStringLiteral("alert_orcl.log"));
        writeBytes(file, c.file);
        std::optional<qzo::platform::OracleCharset> cs;
        if (*c.database)
            cs = qzo::platform::oracleCharset(QString::fromLatin1(c.database));
        std::vector<TDeadLockEntry> found;
        ASSERT_EQ(ScanDeadLocks(
                      file, [&](const TDeadLockEntry& e) { found.push_back(e); }, {}, cs),
                  TScanResult::Done);
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0].date.toUtf8(), c.wantDate);
        EXPECT_EQ(found[0].path.toUtf8(), path);
        bool ok = false;
        EXPECT_TRUE(ReadAlertLogText(file, cs, &ok).toUtf8().startsWith(c.wantDate));
        EXPECT_TRUE(ok);
    }
}

TEST(AlertLog, ALogWithoutLineFeedsIsScannedInBoundedPieces) {
    // A dead-lock after 3 MB of one unbroken line: the line is cut, and the
    // message on the next line is still found with the cut line before it.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("alert.log"));
    writeBytes(file,
               QByteArray(3 << 20, 'x') + "\nORA-00060: Deadlock detected. More info in file /t/a.trc.\n");
    const std::vector<TDeadLockEntry> found = scan(file);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].date, QString(64 * 1024, u'x'));
    EXPECT_EQ(found[0].path, QStringLiteral("/t/a.trc"));
}

TEST(AlertLog, FolderPerDatabaseAndTheLogFiles) {
    const QStringList entries = {QStringLiteral("a=b=/x/"), QStringLiteral("orcl=/alert/")};
    EXPECT_EQ(AlertLogFolder(entries, QStringLiteral("ORCL")), QStringLiteral("/alert/"));
    EXPECT_EQ(AlertLogFolder(entries, QStringLiteral("A=B")), QStringLiteral("/x/"));
    EXPECT_EQ(AlertLogFolder(entries, QStringLiteral("PROD")), QString());
    EXPECT_EQ(WithAlertLogFolder(entries, QStringLiteral("ORCL"), QStringLiteral("/new")),
              (QStringList{QStringLiteral("a=b=/x/"), QStringLiteral("orcl=/new/")}));
    EXPECT_EQ(WithAlertLogFolder(entries, QStringLiteral("PROD"), QStringLiteral("/y/")),
              entries + QStringList{QStringLiteral("PROD=/y/")});

    QTemporaryDir dir;
    for (const char* name : {"alert_orcl.log", "OLD.LOG", "notes.txt", ".hidden.log"})
        writeBytes(dir.filePath(QString::fromLatin1(name)), "x");
    QDir(dir.path()).mkpath(QStringLiteral("sub.log"));
    // a FIFO would hold the scan for good, were it listed and opened
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("pipe.log"))).constData(), 0600), 0);
    QStringList names;
    for (const QString& f : AlertLogFiles(dir.path()))
        names << QFileInfo(f).fileName();
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral(".hidden.log"), QStringLiteral("OLD.LOG"),
                                  QStringLiteral("alert_orcl.log")}));
    bool ok = true;
    EXPECT_EQ(ReadAlertLogText(dir.filePath(QStringLiteral("pipe.log")), std::nullopt, &ok), QString());
    EXPECT_FALSE(ok) << "a FIFO is refused, not waited on";
    EXPECT_EQ(ReadAlertLogText(dir.filePath(QStringLiteral("OLD.LOG")), std::nullopt, &ok),
              QStringLiteral("x"));
    EXPECT_TRUE(ok);
}

class LockWindowTest : public AdminTest {
protected:
    void SetUp() override {
        AdminTest::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        G_Option.AlertLogPas.clear();
    }
    void answerLocks(const std::vector<qzo::test::Row>& rows) {
        for (bool user : {true, false})
            for (bool bg : {true, false})
                if (user || bg)
                    server->on(LockListQuery(user, bg)).returns(kLockColumns, rows);
    }
    TfrmLock* openLocks(int acsPoint = 0) {
        answerLocks(
            {{23, "ACTIVE", "SCOTT", "alice", "C:\\bin\\sqlplus.exe", 6, "", "", "行ﾛｯｸ", "排他", "", 30, 1,
              4711},
             {55, "ACTIVE", "SCOTT", "bob", "app", 3, "EMP", "SCOTT", "表ﾛｯｸ", "", "行排他", 5, 0, 9},
             {7, "ACTIVE", "SYS", "oracle", "oracle@db (PMON)", 0, "", "", "AE", "共有", "", 900, 0, 1}});
        TfrmObject* cw = open();
        cw->G_nAcsPoint = acsPoint;
        return TfrmAdminBase::Open<TfrmLock>(cw);
    }
    QStringList sent(const QString& head) const {
        QStringList out;
        for (const QString& s : server->statements())
            if (s.startsWith(head))
                out << s;
        return out;
    }
    QString folder(const char* name) {
        QDir(m_dir.path()).mkpath(QString::fromLatin1(name));
        return m_dir.filePath(QString::fromLatin1(name));
    }
    QTemporaryDir m_dir;
};

TEST_F(LockWindowTest, Reload_RowsColoursAndTheFilterButtons) {
    TfrmLock* w = openLocks();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("ロック情報 - SCOTT @ ORCL"));
    EXPECT_EQ(server->lastStatement(QStringLiteral("SELECT A.SID"))->sql, LockListQuery(true, false));
    ASSERT_EQ(w->lstLock->ItemCount(), 3);
    EXPECT_EQ(w->lstLock->columnCount(), 13) << "the outputs end with 経過時間";
    QTreeWidgetItem* ae = w->lstLock->Items(0);
    EXPECT_EQ(ae->text(0), QStringLiteral("       7"));
    EXPECT_EQ(ae->text(2), QStringLiteral("orcl1"));
    EXPECT_EQ(ae->text(5), QStringLiteral("oracle@db (PMON)"));
    EXPECT_EQ(ae->text(6), QString());
    EXPECT_EQ(ae->text(9), QStringLiteral("AE"));
    EXPECT_EQ(ae->text(12), QStringLiteral("900"));
    QTreeWidgetItem* tx = w->lstLock->Items(1);
    EXPECT_EQ(tx->text(5), QStringLiteral("C:\\bin\\sqlplus.exe")) << "the program unchanged";
    EXPECT_EQ(tx->text(6), QStringLiteral("UPDATE"));
    EXPECT_EQ(tx->text(7), QString());
    EXPECT_EQ(tx->foreground(lcType).color(), qzo::app::SchemeColor(qzo::app::TSchemeRole::ErrorText))
        << "blocks another session";
    EXPECT_EQ(tx->foreground(lcHeld).style(), Qt::NoBrush);
    EXPECT_EQ(tx->data(0, TfrmLock::kSerialRole).toString(), QStringLiteral("4711"));
    QTreeWidgetItem* tm = w->lstLock->Items(2);  // the connection's own session
    EXPECT_EQ(tm->text(7), QStringLiteral("EMP"));
    EXPECT_EQ(tm->text(8), QStringLiteral("SCOTT"));
    EXPECT_EQ(tm->text(10), QString());
    EXPECT_EQ(tm->foreground(lcHeld).color(), qzo::app::SchemeColor(qzo::app::TSchemeRole::ErrorText))
        << "waits, holding nothing";
    EXPECT_EQ(tm->foreground(lcType).color(), QColor(Qt::blue));
    EXPECT_EQ(tm->foreground(0).color(), QColor(Qt::blue));

    w->btnUser->trigger();  // the last one down is pressed again
    EXPECT_TRUE(w->btnUser->isChecked());
    w->btnBG->trigger();
    EXPECT_EQ(server->lastStatement(QStringLiteral("SELECT A.SID"))->sql, LockListQuery(true, true));
    w->btnUser->trigger();
    EXPECT_EQ(server->lastStatement(QStringLiteral("SELECT A.SID"))->sql, LockListQuery(false, true));
}

// A refresh the server fails (other than for a missing right) leaves the locks
// shown before, the selected one with its serial number, and goes on as an error.
TEST_F(LockWindowTest, Reload_AFailedReadKeepsTheRowsShown) {
    TfrmLock* w = openLocks();
    ASSERT_EQ(w->lstLock->ItemCount(), 3);
    w->lstLock->setCurrentItem(w->lstLock->Items(1));
    server->on(LockListQuery(true, false))
        .fails(4031, QStringLiteral("ORA-04031: unable to allocate memory"));
    EXPECT_THROW(w->Reload(), qzo::db::EOracleError);
    ASSERT_EQ(w->lstLock->ItemCount(), 3);
    ASSERT_EQ(w->lstLock->ItemIndex(), 1);
    EXPECT_EQ(w->lstLock->Items(1)->text(0).trimmed(), QStringLiteral("23"));
    EXPECT_EQ(w->lstLock->Items(1)->data(0, TfrmLock::kSerialRole).toString(), QStringLiteral("4711"));
    EXPECT_TRUE(w->actKill->isEnabled());
}

TEST_F(LockWindowTest, Kill_FromTheLockListOnACloudConnectionUsesTheRowsSerialNumber) {
    TfrmLock* w = openLocks(1);
    EXPECT_FALSE(w->actKill->isEnabled());
    w->lstLock->setCurrentItem(w->lstLock->Items(1));
    server->clearLog();
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES);
    QTest::keyClick(w->lstLock, Qt::Key_Delete);
    EXPECT_EQ(sent(QStringLiteral("BEGIN")),
              QStringList{QStringLiteral("BEGIN RDSADMIN.RDSADMIN_UTIL.KILL( 23,4711 ); END;")});
    EXPECT_EQ(sent(QStringLiteral("SELECT A.SID")).size(), 1) << "reloaded";
}

TEST_F(LockWindowTest, DeadLocks_FolderAskedWhenMissingCancelKeepsRowsAndTraceOpens) {
    const QString logs = folder("alert logs");
    writeBytes(logs + QStringLiteral("/alert_orcl.log"),
               "Mon Dec 14 10:00:00 2026\nORA-00060: Deadlock detected. More info in file " +
                   m_dir.filePath(QStringLiteral("orcl_ora_1.trc.")).toUtf8() + "\n");
    writeBytes(logs + QStringLiteral("/other.txt"),
               "d\nORA-00060: Deadlock detected. More info in file /x.trc.\n");
    writeBytes(m_dir.filePath(QStringLiteral("orcl_ora_1.trc")), "TRACE\n");
    G_Option.AlertLogPas = {QStringLiteral("ORCL=") + m_dir.filePath(QStringLiteral("gone/"))};
    TfrmLock* w = openLocks();
    EXPECT_TRUE(w->pnlDeadLock->isHidden());
    {
        qzo::test::ScriptedResponder responder;
        responder.answerDialogOf<QFileDialog>([&](QFileDialog* d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("アラートログファイル格納フォルダの選択"));
            d->setDirectory(logs);
            d->selectFile(logs);
            return int(QDialog::Accepted);
        });
        w->btnDeadLock->trigger();
    }
    EXPECT_FALSE(w->pnlDeadLock->isHidden());
    EXPECT_EQ(G_Option.AlertLogPas, QStringList{QStringLiteral("ORCL=") + logs + QLatin1Char('/')});
    ASSERT_EQ(w->lstDeadLock->ItemCount(), 1);
    EXPECT_EQ(w->lstDeadLock->Items(0)->text(0), QStringLiteral("Mon Dec 14 10:00:00 2026"));
    EXPECT_EQ(w->lstDeadLock->Items(0)->text(1), m_dir.filePath(QStringLiteral("orcl_ora_1.trc")));

    // Every reload scans again while the pane is shown; a folder gone asks, Cancel keeps the rows.
    QDir(logs).removeRecursively();
    {
        qzo::test::ScriptedResponder responder;
        responder.answerDialog(QDialog::Rejected);
        EXPECT_THROW(w->Reload(), qzo::platform::EAbort);
    }
    EXPECT_EQ(w->lstDeadLock->ItemCount(), 1);

    // Choosing the folder stores it without scanning.
    const QString other = folder("other logs");
    {
        qzo::test::ScriptedResponder responder;
        responder.answerDialogOf<QFileDialog>([&](QFileDialog* d) {
            d->setDirectory(other);
            d->selectFile(other);
            return int(QDialog::Accepted);
        });
        w->actSelectFolder->trigger();
    }
    EXPECT_EQ(G_Option.AlertLogPas, QStringList{QStringLiteral("ORCL=") + other + QLatin1Char('/')});
    EXPECT_EQ(w->lstDeadLock->ItemCount(), 1);

    w->lstDeadLock->setCurrentItem(w->lstDeadLock->Items(0));
    ASSERT_TRUE(w->actTraceView->isEnabled());
    w->actTraceView->trigger();
    EXPECT_EQ(windowsOf(&TfrmTrace::staticMetaObject), 1);
    w->actTraceView->trigger();
    EXPECT_EQ(windowsOf(&TfrmTrace::staticMetaObject), 1) << "brought up";
}

TEST_F(LockWindowTest, CommandOpensTheWindowOncePerConnection) {
    qzo::app::CatalogSnapshot snapshot;
    qzo::app::RegisterPlanned();
    RegisterAdmin();
    const qzo::app::Catalog& c = qzo::app::catalog();
    EXPECT_TRUE(c.Command(QStringLiteral("actAdminLock")).Built());
    EXPECT_TRUE(c.WindowKind(QStringLiteral("TfrmLock")).Built());
    answerLocks({});
    TfrmObject* cw = open();
    c.RunCommand(QStringLiteral("actAdminLock"), cw);
    c.RunCommand(QStringLiteral("actAdminLock"), cw);
    EXPECT_EQ(windowsOf(&TfrmLock::staticMetaObject), 1);
}
