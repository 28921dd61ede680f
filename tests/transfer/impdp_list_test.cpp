// What a dump holds: the SQL file's headings, read in blocks or as rows of the
// cloud file package, and the pick list that fills the import window's lists.

#include "transfer_fixture.h"

#include "app/server_text.h"

#include "controls/input_controls.h"
#include "controls/memo.h"
#include "platform/dialogs.h"
#include "platform/text_file.h"
#include "transfer/dump_contents.h"
#include "transfer/impdp_list.h"
#include "transfer/impdp_window.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QPointer>
#include <QScopeGuard>
#include <QStringEncoder>

#include <atomic>

using namespace qzo::connection;

using namespace qzo::app;

using namespace qzo::transfer;
using qzo::db::FieldType;
namespace mb = qzo::platform::mb;

TEST(DumpContents, SqlFileNameAndHeadings) {
    // Two dumps never share one SQL file, whatever their names share.
    EXPECT_EQ(DumpSqlFileName(QStringLiteral("EXPDPDAT.DMP")), QStringLiteral("EXPDPDAT.DMP.SQL"));
    EXPECT_EQ(DumpSqlFileName(QStringLiteral("a.b.dmp")), QStringLiteral("a.b.dmp.SQL"));
    EXPECT_NE(DumpSqlFileName(QStringLiteral("a.dmp")), DumpSqlFileName(QStringLiteral("a.bak")));
    EXPECT_EQ(DumpSqlFileName(QStringLiteral("DUMP")), QStringLiteral("DUMP.SQL"));
    EXPECT_EQ(DumpSqlFileName(QStringLiteral("exp%U.dmp")), QStringLiteral("exp_U.dmp.SQL"));

    // clang-format off
    const std::vector<std::pair<QString, QString>> headings = {
        {QStringLiteral("\"SCOTT\".\"EMP\" (\"EMPNO\" NUMBER"), QStringLiteral("SCOTT.EMP")},
        {QStringLiteral("\"hr\".\"Mixed Name\" ("),              QStringLiteral("hr.Mixed Name")},
        {QStringLiteral("\"SCOTT\".\"EMP\""),                    QString()},  // no blank after the name
        {QStringLiteral("SCOTT.EMP ("),                          QString()},
        {QStringLiteral("\"営業\".\"社員\" ("),                    QStringLiteral("営業.社員")},
    };
    // clang-format on
    for (const auto& [heading, table] : headings)
        EXPECT_EQ(HeadingTable(heading), table) << heading.toStdString();

    TDumpListing listing;
    listing.AddHeading(QStringLiteral("\"SCOTT\".\"EMP\" ("));
    listing.AddHeading(QStringLiteral("\"scott\".\"emp\" ("));
    listing.AddHeading(QStringLiteral("\"HR\".\"JOBS\" ("));
    listing.AddHeading(QStringLiteral("\"SCOTT\".\"DEPT\" ("));
    listing.AddHeading(QStringLiteral("\"SCOTT\".\"Emp\" ("));
    listing.AddHeading(QStringLiteral("\"SCOTT\".\"EMP\" (\"X\" NUMBER"));
    listing.Sort();
    // Quoted names that differ only in case are other users and tables.
    EXPECT_EQ(listing.users, (QStringList{"HR", "SCOTT", "scott"}));
    EXPECT_EQ(listing.tables, (QStringList{"HR.JOBS", "SCOTT.DEPT", "SCOTT.EMP", "SCOTT.Emp", "scott.emp"}));
}

TEST(DumpContents, ScannerFindsEveryHeadingWhereverABlockEndsInTheToolsCharacterSet) {
    const QString text = QStringLiteral("-- CONNECT SYS\r\nALTER SESSION SET EVENTS;\r\n"
                                        "CREATE TABLE \"営業部\".\"顧客一覧\" (\"番号\" NUMBER);\r\n"
                                        "  CREATE TABLE \"X\".\"INDENTED\" (\r\n"
                                        "CREATE TABLE \"SCOTT\".\"EMP\" (\"EMPNO\" NUMBER);\r\n"
                                        "CREATE TABLE \"営業部\".\"見積𠮷\" (");
    const QStringList tables = {QStringLiteral("SCOTT.EMP"), QStringLiteral("営業部.見積𠮷"),
                                QStringLiteral("営業部.顧客一覧")};
    for (const char* nls : {"JAPANESE_JAPAN.AL32UTF8", "JAPANESE_JAPAN.JA16SJIS"}) {
        const auto charset =
            qzo::platform::oracleCharset(qzo::platform::nlsLangCharset(QString::fromLatin1(nls)));
        // 𠮷 has no Shift_JIS form: that file holds the rest of the name.
        const QString own = QString(text).replace(
            QStringLiteral("𠮷"), charset.codec == "UTF-8" ? QStringLiteral("𠮷") : QString());
        QStringList wanted = tables;
        wanted.replaceInStrings(QStringLiteral("𠮷"),
                                charset.codec == "UTF-8" ? QStringLiteral("𠮷") : QString());
        const QByteArray bytes = qzo::platform::encodeTextAs(own, charset).bytes;
        for (qsizetype cut = 0; cut <= bytes.size(); ++cut) {
            TDumpListing listing;
            TSqlFileScanner scanner(listing, charset.codec);
            scanner.Feed(bytes.left(cut));
            scanner.Feed(bytes.mid(cut));
            scanner.Finish();
            listing.Sort();
            ASSERT_EQ(listing.tables, wanted) << nls << " cut at byte " << cut;
            ASSERT_EQ(listing.users, (QStringList{"SCOTT", QStringLiteral("営業部")}))
                << nls << " cut at byte " << cut;
        }
    }
}

TEST(DumpContents, ScannerKeepsNoHugeLineYetFindsTheHeadingsAroundIt) {
    TDumpListing listing;
    TSqlFileScanner scanner(listing, "UTF-8");
    scanner.Feed("CREATE TABLE \"A\".\"T1\" ('");
    for (int i = 0; i < 40; ++i)
        scanner.Feed(QByteArray(32768, 'x') + "CREATE TABLE \"B\".\"NOT_A_HEADING\" (");
    scanner.Feed("');\nCREATE TABLE \"C\".\"T2\" (\n");
    scanner.Finish();
    listing.Sort();
    EXPECT_EQ(listing.tables, (QStringList{"A.T1", "C.T2"}));
}

namespace {

const QByteArray kSqlFile = qzo::platform::encodeText(QStringLiteral("-- CONNECT SCOTT\n"
                                                                     "CREATE TABLE \"SCOTT\".\"EMP\" (\n"
                                                                     "CREATE TABLE \"SCOTT\".\"DEPT\" (\n"
                                                                     "CREATE TABLE \"HR\".\"JOBS\" (\n"
                                                                     "CREATE TABLE \"SCOTT\".\"EMP\" (\n"),
                                                      qzo::platform::TextEncoding::Ansi)
                                .bytes;
const QString kQuestion = QStringLiteral("全DBを出力した場合など、Dumpファイルのサイズにより、\n一覧表示まで"
                                         "数分～数十分かかる場合があります。よろしいですか？");

class ImpdpListTest : public qzo::transfer::test::TransferTest {
protected:
    void SetUp() override {
        TransferTest::SetUp();
        m_saved = G_ImpdpOption;
        G_ImpdpOption = TImpdpOption();
        G_ImpdpOption.ImpFile = QStringLiteral("EXPDPDAT.DMP");
        G_ImpdpOption.ProcessMax = QStringLiteral("1");
        G_ImpdpOption.Threshold = QStringLiteral("250");
        installTool(QStringLiteral("impdp"));
        writeBinFile(QStringLiteral("sqlfile.txt"), kSqlFile);
        server->on(kImpdpDirectoriesSql)
            .returns({{"DIRECTORY_NAME", FieldType::Varchar2}}, {{"DATA_PUMP_DIR"}});
        server->on(QStringLiteral("SELECT USERNAME FROM ALL_USERS ORDER BY 1"))
            .returns({{"USERNAME", FieldType::Varchar2}}, {{"HR"}, {"SCOTT"}});
        server->on(kImpdpDirectoryPathSql)
            .returns({{"DIRECTORY_PATH", FieldType::Varchar2}}, {{dumpFolder()}});
        cw = open();
        w = TfrmImpdp::ShowWindow(cw);
        w->show();
    }
    void TearDown() override {
        TransferTest::TearDown();
        G_ImpdpOption = m_saved;
    }
    // Picks the entries with these texts in the pick list and closes it with "選択(&S)".
    static std::function<int(QDialog*)> pick(QStringList texts, QStringList* shown = nullptr) {
        return [texts, shown](QDialog* d) {
            auto* list = d->findChild<QListWidget*>(QStringLiteral("lstObject"));
            for (int i = 0; i < list->count(); ++i) {
                if (shown)
                    *shown << list->item(i)->text();
                list->item(i)->setSelected(texts.contains(list->item(i)->text()));
            }
            return int(QDialog::Accepted);
        };
    }
    static QStringList lines(const QListWidget* list) {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }

    TfrmObject* cw = nullptr;
    TfrmImpdp* w = nullptr;

private:
    TImpdpOption m_saved;
};

}  // namespace

TEST_F(ImpdpListTest, List_RunsTheWindowsToolOnceAndPicksTablesWithTheirOwner) {
    qzo::test::ScriptedResponder responder;
    QStringList shown;
    responder.answer(mb::IDYES).answerDialog(pick({"SCOTT.EMP", "SCOTT.DEPT"}, &shown));
    w->btnListClick();
    EXPECT_EQ(responder.messages().first().text, kQuestion);
    EXPECT_EQ(responder.messages().first().flags, mb::YESNO | mb::ICONQUESTION | mb::DEFBUTTON2);
    EXPECT_EQ(shown, (QStringList{"HR.JOBS", "SCOTT.DEPT", "SCOTT.EMP"}));
    EXPECT_EQ(lines(w->lstTable), (QStringList{"SCOTT.DEPT", "SCOTT.EMP"}));
    EXPECT_EQ(lines(w->lstUser), QStringList{MappingEntry(QStringLiteral("SCOTT"), QStringLiteral("SCOTT"))});
    EXPECT_EQ(w->FImpdpBack, dumpFolder() + QStringLiteral("/EXPDPDAT.DMP"));

    // The tool of the window, its logon in the private file alone.
    const QStringList args = recordedArgs(QStringLiteral("impdp"));
    ASSERT_EQ(args.size(), 3);
    EXPECT_EQ(args[0], QStringLiteral("DUMPFILE=DATA_PUMP_DIR:EXPDPDAT.DMP"));
    EXPECT_EQ(args[1], QStringLiteral("SQLFILE=DATA_PUMP_DIR:EXPDPDAT.DMP.SQL"));
    EXPECT_TRUE(args[2].startsWith(QLatin1String("PARFILE=")));
    EXPECT_TRUE(readText(bin(QStringLiteral("impdp.parfile")))
                    .startsWith(QStringLiteral("userid='SCOTT/tiger@ORCL'")));
    EXPECT_TRUE(w->txtLog->text().isEmpty());

    // Again for the same dump: no question, no run, the same listing.
    QFile::remove(bin(QStringLiteral("impdp.args")));
    w->rdoMode->SetItemIndex(imSchemas);
    w->rdoModeClick();
    shown.clear();
    responder.answerDialog(pick({"HR", "SCOTT"}, &shown));
    w->btnListClick();
    EXPECT_EQ(responder.messages().size(), 1);
    EXPECT_FALSE(QFile::exists(bin(QStringLiteral("impdp.args"))));
    EXPECT_EQ(shown, (QStringList{"HR", "SCOTT"}));
    EXPECT_EQ(lines(w->lstUser),
              (QStringList{MappingEntry(QStringLiteral("HR"), QStringLiteral("HR")),
                           MappingEntry(QStringLiteral("SCOTT"), QStringLiteral("SCOTT"))}));
}

TEST_F(ImpdpListTest, List_TablesThatDifferOnlyInCaseAreBothOffered) {
    writeBinFile(QStringLiteral("sqlfile.txt"), QByteArray("CREATE TABLE \"SCOTT\".\"EMP\" (\n"
                                                           "CREATE TABLE \"SCOTT\".\"Emp\" (\n"));
    qzo::test::ScriptedResponder responder;
    QStringList shown;
    responder.answer(mb::IDYES).answerDialog(pick({"SCOTT.Emp"}, &shown));
    w->btnListClick();
    EXPECT_EQ(shown, (QStringList{"SCOTT.EMP", "SCOTT.Emp"}));
    EXPECT_EQ(lines(w->lstTable), QStringList{QStringLiteral("SCOTT.Emp")});
}

// The server writes the SQL file: it is read in the database character set (a
// byte-order mark or valid UTF-8 first), whatever the client's NLS_LANG says.
TEST_F(ImpdpListTest, List_TheSqlFileIsReadAsTheServerWroteItNotInTheClientsNlsLang) {
    struct Case {
        const char* database;
        const char* nls;
        const char* codec;
        QByteArray bom;
    };
    // clang-format off
    const Case cases[] = {
        {"AL32UTF8",      "JAPANESE_JAPAN.JA16SJISTILDE", "UTF-8", {}},
        {"JA16SJISTILDE", "JAPANESE_JAPAN.AL32UTF8",      "CP932", {}},
        {"JA16SJISTILDE", "JAPANESE_JAPAN.JA16SJISTILDE", "UTF-8", {}},                    // valid UTF-8 wins
        {"JA16SJISTILDE", "JAPANESE_JAPAN.JA16SJISTILDE", "UTF-8", "\xEF\xBB\xBF"},      // so does a mark
    };
    // clang-format on
    for (const Case& c : cases) {
        server->on(qzo::app::DatabaseCharsetSql())
            .returns({{"VALUE", FieldType::Varchar2}}, {{QString::fromLatin1(c.database)}});
        // A new logon reads the database character set again.
        cw->dbsMain()->Close();
        cw->dbsMain()->Open();
        writeBinFile(QStringLiteral("sqlfile.txt"), c.bom + QStringEncoder(c.codec).encode(QStringLiteral(
                                                                "CREATE TABLE \"HR\".\"部署\" (\n"
                                                                "CREATE TABLE \"HR\".\"社員\" (\n")));
        w->txtNLSLANG->setText(QString::fromLatin1(c.nls));
        w->txtImpdpFile->setText(
            QStringLiteral("%1.%2.DMP").arg(QLatin1String(c.database), QLatin1String(c.nls)));
        w->ReadData();
        EXPECT_EQ(w->Listing().tables, (QStringList{QStringLiteral("HR.社員"), QStringLiteral("HR.部署")}))
            << c.database << " " << c.nls;
    }
}

TEST_F(ImpdpListTest, List_NoAnswerDoesNothingAndAMissingSqlFileIsNamed) {
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDNO);
    w->btnListClick();
    EXPECT_FALSE(QFile::exists(bin(QStringLiteral("impdp.args"))));

    QFile::remove(bin(QStringLiteral("sqlfile.txt")));
    responder.answer(mb::IDYES).answer(mb::IDOK);
    EXPECT_THROW(w->btnListClick(), qzo::platform::EAbort);
    EXPECT_EQ(responder.messages().last().text,
              QStringLiteral("ファイル ") + dumpFolder() +
                  QStringLiteral("/EXPDPDAT.DMP.SQL は開けません。指定されたファイルが見つかりません。 "));
    EXPECT_EQ(responder.messages().last().icon(), mb::ICONERROR);
    EXPECT_TRUE(w->FImpdpBack.isEmpty());
}

TEST_F(ImpdpListTest, ReadData_CloudReadsTheFileThroughThePackageWithBoundNames) {
    cw->G_nAcsPoint = 1;
    server->on(kRdsListDirSql).returns({{"FILENAME", FieldType::Varchar2}}, {{"EXPDPDAT.DMP.SQL"}});
    server->on(kRdsReadTextSql)
        .returns({{"TEXT", FieldType::Varchar2}}, {{"-- CONNECT SCOTT"},
                                                   {"CREATE TABLE \"SCOTT\".\"EMP\" ("},
                                                   {"  CREATE TABLE \"HR\".\"JOBS\" ("}});
    w->ReadData();
    EXPECT_EQ(w->Listing().tables, (QStringList{"HR.JOBS", "SCOTT.EMP"}));
    const auto listDir = server->lastStatement(QStringLiteral("LISTDIR"));
    ASSERT_TRUE(listDir);
    EXPECT_EQ(listDir->bind(QStringLiteral("FNAME")), qzo::db::Value(QStringLiteral("EXPDPDAT.DMP.SQL")));
    EXPECT_EQ(listDir->bind(QStringLiteral("DIRNAME")), qzo::db::Value(QStringLiteral("DATA_PUMP_DIR")));
    EXPECT_EQ(server->lastStatement(QStringLiteral("READ_TEXT_FILE"))->bind(QStringLiteral("FNAME")),
              qzo::db::Value(QStringLiteral("EXPDPDAT.DMP.SQL")));

    // No such file: told, and the listing stays.
    server->on(kRdsListDirSql).returns({{"FILENAME", FieldType::Varchar2}}, {});
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    EXPECT_THROW(w->ReadData(), qzo::platform::EAbort);
    EXPECT_TRUE(responder.messages().last().text.contains(QStringLiteral("EXPDPDAT.DMP.SQL は開けません。")));
    EXPECT_EQ(w->Listing().tables, (QStringList{"HR.JOBS", "SCOTT.EMP"}));
}

// Esc ends the reading with the tables found so far: the pick list shows what
// was found, but the next "一覧" asks and reads the dump again instead of offering
// the half as the whole.
TEST_F(ImpdpListTest, List_AReadingStoppedByEscIsReadAgainOnTheNextClick) {
    cw->G_nAcsPoint = 1;
    server->on(kRdsListDirSql).returns({{"FILENAME", FieldType::Varchar2}}, {{"EXPDPDAT.DMP.SQL"}});
    QApplication::setActiveWindow(&host->area);
    w->txtImpdpFile->setFocus();
    // The user presses Esc while the rows come (the key made here: the rows are
    // made on the session's own thread).
    QPointer<QWidget> target(w->txtImpdpFile);
    auto* esc = new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    std::atomic<bool> posted{false};
    const auto unposted = qScopeGuard([&] {
        if (!posted)
            delete esc;
    });
    constexpr qint64 kRows = 100000;
    server->on(kRdsReadTextSql)
        .generates(
            {{"TEXT", FieldType::Varchar2}}, kRows, [target, esc, &posted](qint64 row, qzo::test::Row& out) {
                if (row == 10 && target && !posted.exchange(true))
                    QCoreApplication::postEvent(target, esc);
                out = {qzo::db::Value(row == 0           ? QStringLiteral("CREATE TABLE \"SCOTT\".\"EMP\" (")
                                      : row == kRows - 1 ? QStringLiteral("CREATE TABLE \"LATE\".\"T\" (")
                                                         : QStringLiteral("x"))};
            });
    qzo::test::ScriptedResponder responder;
    QStringList shown;
    responder.answer(mb::IDYES).answerDialog(pick({}, &shown));
    w->btnListClick();
    ASSERT_TRUE(posted);
    EXPECT_FALSE(shown.contains(QStringLiteral("LATE.T")));
    EXPECT_TRUE(w->FImpdpBack.isEmpty());

    shown.clear();
    responder.answer(mb::IDYES).answerDialog(pick({}, &shown));
    w->btnListClick();
    EXPECT_EQ(responder.messages().size(), 2);
    EXPECT_EQ(responder.messages().last().text, kQuestion);
    EXPECT_EQ(shown, (QStringList{"LATE.T", "SCOTT.EMP"}));
    EXPECT_EQ(w->FImpdpBack, dumpFolder() + QStringLiteral("/EXPDPDAT.DMP"));
}

TEST_F(ImpdpListTest, Refresh_AsksThenReadsTheDumpAgainThroughTheReloadMessage) {
    qzo::test::ScriptedResponder responder;
    QStringList before, after;
    responder.answer(mb::IDYES).answerDialogOf<TfrmImpdpList>([&](TfrmImpdpList* list) {
        for (int i = 0; i < list->lstObject->count(); ++i)
            before << list->lstObject->item(i)->text();
        QFile::remove(bin(QStringLiteral("impdp.args")));
        writeBinFile(QStringLiteral("sqlfile.txt"), "CREATE TABLE \"NEW\".\"T\" (\n");
        responder.answer(mb::IDYES);
        list->actRefreshExecute();
        QCoreApplication::sendPostedEvents(list);
        for (int i = 0; i < list->lstObject->count(); ++i)
            after << list->lstObject->item(i)->text();
        return int(QDialog::Rejected);
    });
    w->btnListClick();
    EXPECT_EQ(before, (QStringList{"HR.JOBS", "SCOTT.DEPT", "SCOTT.EMP"}));
    EXPECT_EQ(after, QStringList{"NEW.T"});
    EXPECT_TRUE(QFile::exists(bin(QStringLiteral("impdp.args"))));
    EXPECT_EQ(responder.messages().size(), 2);
    EXPECT_EQ(responder.messages().last().text, kQuestion);
    // Closed with "終了(&X)": the lists are as they were.
    EXPECT_EQ(w->lstTable->count(), 0);
}

TEST_F(ImpdpListTest, List_AFailedToolRunReadsNoOldSqlFileAndTwoDumpsNeverShareOne) {
    // A listing of an earlier run of this dump, and a tool that now fails
    // without writing one.
    writeBinFile(QStringLiteral("exit"), "5");
    QFile::remove(bin(QStringLiteral("sqlfile.txt")));
    const QString old = dumpFolder() + QStringLiteral("/EXPDPDAT.DMP.SQL");
    {
        QFile f(old);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("CREATE TABLE \"OLD\".\"STALE\" (\n");
    }
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES).answer(mb::IDOK);
    EXPECT_THROW(w->btnListClick(), qzo::platform::EAbort);
    EXPECT_EQ(responder.messages().last().text,
              w->txtPgm->text() +
                  QStringLiteral(" は終了コード 5 で終了しました。結果ログを確認して下さい。"));
    EXPECT_TRUE(w->Listing().tables.isEmpty());
    EXPECT_TRUE(w->FImpdpBack.isEmpty());
    EXPECT_FALSE(QFile::exists(old)) << "the old SQL file was left for the next listing";
    EXPECT_TRUE(w->txtLog->text().contains(QStringLiteral("Export: Release")))
        << "the tool's output was dropped";

    // The first dump listed; a second one sharing its name before the first "."
    // whose run writes no SQL file does not get the first one's tables.
    QFile::remove(bin(QStringLiteral("exit")));
    writeBinFile(QStringLiteral("sqlfile.txt"), kSqlFile);
    w->txtImpdpFile->setText(QStringLiteral("EXP.2024.DMP"));
    responder.answer(mb::IDYES).answerDialog(pick({}));
    w->btnListClick();
    EXPECT_EQ(w->Listing().tables, (QStringList{"HR.JOBS", "SCOTT.DEPT", "SCOTT.EMP"}));
    QFile::remove(bin(QStringLiteral("sqlfile.txt")));
    w->txtImpdpFile->setText(QStringLiteral("EXP.2025.DMP"));
    responder.answer(mb::IDYES).answer(mb::IDOK);
    EXPECT_THROW(w->btnListClick(), qzo::platform::EAbort);
    EXPECT_TRUE(responder.messages().last().text.contains(QStringLiteral("EXP.2025.DMP.SQL は開けません。")))
        << responder.messages().last().text.toStdString();
}

namespace {

// Records its arguments and writes sqlfile.txt as the SQL file it is asked
// for, into the dump folder; the name's double quotes are the tool's own.
const char* kListingTool = R"SH(#!/bin/sh
d="$(dirname "$0")"
: > "$d/impdp.args"
for a in "$@"; do
  printf '%s\n' "$a" >> "$d/impdp.args"
  case "$a" in
    SQLFILE=*) s="${a#*:}"; s="${s%\"}"; cp "$d/sqlfile.txt" "$d/../dump/$s" ;;
  esac
done
exit 0
)SH";

}  // namespace

TEST_F(ImpdpListTest, List_ADumpNameWithABlankOrACommaReachesTheToolAsOneName) {
    // The tool takes a blank or a comma as the start of the next value.
    writeBinFile(QStringLiteral("impdp"), kListingTool);
    writeBinFile(QStringLiteral("sqlfile.txt"), "CREATE TABLE \"SCOTT\".\"EMP\" (\n");
    struct Case {
        QString dump;
        QStringList args;  // DUMPFILE and SQLFILE as the tool reads them
    };
    const Case cases[] = {
        {QStringLiteral("EXPDAT.DMP"),
         {QStringLiteral("DUMPFILE=DATA_PUMP_DIR:EXPDAT.DMP"),
          QStringLiteral("SQLFILE=DATA_PUMP_DIR:EXPDAT.DMP.SQL")}},
        {QStringLiteral("月次 バックアップ.dmp"),
         {QStringLiteral("DUMPFILE=\"DATA_PUMP_DIR:月次 バックアップ.dmp\""),
          QStringLiteral("SQLFILE=\"DATA_PUMP_DIR:月次 バックアップ.dmp.SQL\"")}},
        {QStringLiteral("a,b.dmp"),
         {QStringLiteral("DUMPFILE=\"DATA_PUMP_DIR:a,b.dmp\""),
          QStringLiteral("SQLFILE=\"DATA_PUMP_DIR:a,b.dmp.SQL\"")}},
    };
    for (const Case& c : cases) {
        w->txtImpdpFile->setText(c.dump);
        qzo::test::ScriptedResponder responder;
        QStringList shown;
        responder.answer(mb::IDYES).answerDialog([&shown](QDialog* d) {
            auto* list = d->findChild<QListWidget*>(QStringLiteral("lstObject"));
            for (int i = 0; i < list->count(); ++i)
                shown << list->item(i)->text();
            return int(QDialog::Rejected);
        });
        w->btnListClick();
        const QStringList args = recordedArgs(QStringLiteral("impdp"));
        ASSERT_EQ(args.size(), 3) << c.dump.toStdString();
        EXPECT_EQ(args.mid(0, 2), c.args) << c.dump.toStdString();
        // The SQL file the tool wrote for that name is the one read.
        EXPECT_EQ(shown, QStringList{QStringLiteral("SCOTT.EMP")}) << c.dump.toStdString();
    }
}
