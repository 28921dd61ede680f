// The support information: the text from given facts, the connection blocks
// read from the scripted server, and saving.

#include "admin_fixture.h"

#include "admin/support_info.h"
#include "app/message_boxes.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QPlainTextEdit>
#include <QTemporaryDir>

using namespace qzo::connection;

using namespace qzo::app;

using namespace qzo::admin;
using namespace qzo::admin::test;
using qzo::db::FieldType;
namespace mb = qzo::platform::mb;

namespace {

TSupportFacts facts() {
    TSupportFacts f;
    f.productName = QStringLiteral("QZO24");
    f.programPath = QStringLiteral("/opt/QZ/qzo");
    f.memoryMB = 2047.6;
    f.ociPath = QStringLiteral("/opt/Oracle/lib/libclntsh.so.19.1");
    f.path = QStringLiteral("/usr/bin:/Opt/Bin");
    return f;
}

// The lines from the first of a label on, count of them.
QStringList linesFrom(const QStringList& text, const QString& label, int count) {
    const int at = int(text.indexOf(label));
    return at < 0 ? QStringList() : text.mid(at, count);
}

}  // namespace

TEST(SupportText, PathLinesAndLibraryPaths) {
    struct PathCase {
        QString value;
        QStringList lines;
    };
    const PathCase paths[] = {
        {QStringLiteral("/a:/B"), {QStringLiteral("/a"), QStringLiteral("/B")}},
        {QStringLiteral("/a"), {QStringLiteral("/a")}},
        {QStringLiteral("/a:"), {QStringLiteral("/a")}},
        {QString(), {QStringLiteral("Unknown")}},
    };
    for (const PathCase& c : paths)
        EXPECT_EQ(PathLines(c.value, u':'), c.lines) << c.value.toStdString();
    EXPECT_EQ(PathLines(QStringLiteral("C:\\x;C:\\y;"), u';'),
              (QStringList{QStringLiteral("C:\\x"), QStringLiteral("C:\\y")}));

    for (const char* bare : {"", "oci.dll", "OCI.DLL", "libclntsh.so"})
        EXPECT_EQ(LibraryPathText(QString::fromLatin1(bare)), QStringLiteral("Unknown")) << bare;
    EXPECT_EQ(LibraryPathText(QStringLiteral("/u01/lib/libclntsh.so")),
              QStringLiteral("/u01/lib/libclntsh.so"));
}

TEST(SupportText, TheProgramVersionIsTheApplicationsOwn) {
    const QString saved = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationVersion(QStringLiteral("24.0"));
    const TSupportFacts gathered = TSupportFacts::Gather();
    QCoreApplication::setApplicationVersion(saved);
    EXPECT_EQ(gathered.fileVersion, QStringLiteral("24.0"));
    EXPECT_EQ(BuildSupportText(gathered, {}).at(2), QStringLiteral("バージョン      ：24.0"));
}

TEST(SupportText, WithoutConnectionEndsWithTheHint) {
    const QStringList text = BuildSupportText(facts(), {});
    EXPECT_EQ(text.first(), QStringLiteral("【Zentrove情報】"));
    EXPECT_EQ(text[1], QStringLiteral("製品名          ：QZO24"));
    EXPECT_EQ(text[2], QStringLiteral("バージョン      ：Unknown"));
    EXPECT_TRUE(text.contains(QStringLiteral("メモリ          ：2048 MB")));
    EXPECT_TRUE(text.contains(QStringLiteral("libclntshのパス      ：/opt/Oracle/lib/libclntsh.so.19.1")));
    EXPECT_EQ(linesFrom(text, QStringLiteral("【PATH環境変数】"), 3),
              (QStringList{QStringLiteral("【PATH環境変数】"), QStringLiteral("/usr/bin"),
                           QStringLiteral("/Opt/Bin")}));
    EXPECT_EQ(
        text.mid(text.size() - 6),
        (QStringList{QString(), QStringLiteral("【接続情報】"),
                     QStringLiteral("現在データベースに接続していません。"), QString(),
                     QStringLiteral("※QZサポートに当情報をお送りの際はエラーが発生したユーザーで接続し、"),
                     QStringLiteral("　接続情報を表示していただければ幸いです。")}));
    TSupportFacts none = facts();
    none.memoryMB = 0;
    EXPECT_TRUE(BuildSupportText(none, {}).contains(QStringLiteral("メモリ          ：Unknown")));
}

class SupportTest : public AdminTest {};

TEST_F(SupportTest, TwoConnectedWindowsGiveNumberedBlocksWithoutPasswords) {
    server->on(QStringLiteral("SELECT VALUE FROM NLS_DATABASE_PARAMETERS WHERE PARAMETER = :NAME"))
        .returns({{"VALUE", FieldType::Varchar2}}, {{"AL32UTF8"}})
        .then()
        .returns({{"VALUE", FieldType::Varchar2}}, {})
        .then()
        .returns({{"VALUE", FieldType::Varchar2}}, {{"AL32UTF8"}})
        .then()
        .returns({{"VALUE", FieldType::Varchar2}}, {{"AL16UTF16"}});
    server->on(QStringLiteral("SELECT * FROM V$VERSION"))
        .returns({{"BANNER", FieldType::Varchar2}}, {{"Oracle 11g"}})
        .then()
        .returns({{"BANNER", FieldType::Varchar2},
                  {"BANNER_FULL", FieldType::Varchar2},
                  {"CON_ID", FieldType::Number}},
                 {{"Oracle 19c", "Oracle 19c Version 19.3.0.0.0", 0}});
    TfrmObject* scott = open();
    answerServerFacts(QStringLiteral("19.3.0.0.0"), 66, QStringLiteral("HR"));
    TfrmObject* hr = open(QStringLiteral("HR"), QStringLiteral("ORCL"), 1);
    // A count of 10 sorts after "1" as well.
    server->on(QStringLiteral("SELECT COUNT(*) FROM USER_ROLE_PRIVS WHERE GRANTED_ROLE = 'DBA'"))
        .returns({{"C", FieldType::Number}}, {{10}});
    const QList<TSupportConnection> blocks{TSupportConnection::Read(scott), TSupportConnection::Read(hr)};
    const QStringList text = BuildSupportText(facts(), blocks);
    EXPECT_EQ(
        linesFrom(text, QStringLiteral("【接続情報1】"), 12),
        (QStringList{
            QStringLiteral("【接続情報1】"), QStringLiteral("ユーザー名         ：SCOTT"),
            QStringLiteral("OS認証接続         ：No"), QStringLiteral("接続時モード       ：Normal"),
            QStringLiteral("DBAロール有無      ：有"), QStringLiteral("接続文字コード     ：AL32UTF8"),
            QStringLiteral("接続先             ：通常接続"), QStringLiteral("DB種別             ：通常"),
            QStringLiteral(
                "サーバー文字コード ：NLS_CHARACTERSET = AL32UTF8 / NLS_NCHAR_CHARACTERSET = Unknown"),
            QStringLiteral("Oracleバージョン   ："), QStringLiteral("    Unknown"), QString()}));
    EXPECT_EQ(linesFrom(text, QStringLiteral("【接続情報2】"), 3).value(2),
              QStringLiteral("OS認証接続         ：No"));
    EXPECT_TRUE(text.contains(QStringLiteral("接続時モード       ：SysDBA")));
    EXPECT_TRUE(text.contains(QStringLiteral(
        "サーバー文字コード ：NLS_CHARACTERSET = AL32UTF8 / NLS_NCHAR_CHARACTERSET = AL16UTF16")));
    EXPECT_EQ(text.last(), QStringLiteral("    Oracle 19c Version 19.3.0.0.0"));
    EXPECT_FALSE(text.join(u'\n').contains(QStringLiteral("tiger")));
}

TEST_F(SupportTest, FailingQueriesLeaveTheirDefaults) {
    server->onFragment(QStringLiteral("USER_ROLE_PRIVS"))
        .fails(942, QStringLiteral("ORA-00942: table or view does not exist"));
    server->onFragment(QStringLiteral("NLS_DATABASE_PARAMETERS"))
        .fails(942, QStringLiteral("ORA-00942: table or view does not exist"));
    server->on(QStringLiteral("SELECT * FROM V$VERSION"))
        .fails(942, QStringLiteral("ORA-00942: table or view does not exist"));
    const TSupportConnection c = TSupportConnection::Read(open());
    const QStringList text = BuildSupportText(facts(), {c});
    EXPECT_TRUE(text.contains(QStringLiteral("DBAロール有無      ：無")));
    EXPECT_TRUE(text.contains(QStringLiteral(
        "サーバー文字コード ：NLS_CHARACTERSET = Unknown / NLS_NCHAR_CHARACTERSET = Unknown")));
    EXPECT_EQ(text.last(), QStringLiteral("    Unknown"));
}

TEST_F(SupportTest, SaveAppendsTxtWritesTheLocalesCharacterSetAndRemembersTheFolder) {
    QTemporaryDir dir;
    G_Option.FileDir = dir.path() + u'/';
    TfrmSupport window;
    window.SetLines({QStringLiteral("【接続情報】"), QStringLiteral("x")});
    struct Case {
        QString chosen, written;
    };
    const Case cases[] = {{QStringLiteral("info"), QStringLiteral("info.txt")},
                          {QStringLiteral("info.log"), QStringLiteral("info.log")}};
    for (const Case& c : cases) {
        QString proposal;
        qzo::test::ScriptedResponder responder;
        responder
            .answerDialog([&](QDialog* d) {
                auto* fd = qobject_cast<QFileDialog*>(d);
                proposal = QFileInfo(fd->selectedFiles().value(0)).fileName();
                fd->selectFile(dir.filePath(c.chosen));
                return int(QDialog::Accepted);
            })
            .answer(mb::IDOK);
        window.actSaveFileExecute();
        EXPECT_EQ(proposal, QStringLiteral("QZサポート情報.txt"));
        QFile f(dir.filePath(c.written));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << c.written.toStdString();
        const QByteArray bytes = f.readAll();
        // The user's own file: the desktop's character set, UTF-8, without a mark.
        EXPECT_EQ(
            bytes,
            QByteArray("\xE3\x80\x90\xE6\x8E\xA5\xE7\xB6\x9A\xE6\x83\x85\xE5\xA0\xB1\xE3\x80\x91\r\nx\r\n"));
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages()[0].text, QStringLiteral("ファイルに出力しました。"));
    }
    EXPECT_EQ(G_Option.FileDir, dir.path() + u'/');
}

TEST_F(SupportTest, SaveIntoAFolderThatIsGoneNamesTheFileOnce) {
    QTemporaryDir dir;
    TfrmSupport window;
    window.SetLines({QStringLiteral("x")});
    const QString file = dir.filePath(QStringLiteral("gone/info.txt"));
    qzo::test::ScriptedResponder responder;
    responder.answerDialog([&](QDialog* d) {
        qobject_cast<QFileDialog*>(d)->selectFile(file);
        return int(QDialog::Accepted);
    });
    try {
        window.actSaveFileExecute();
        ADD_FAILURE() << "the failed write went unreported";
    } catch (const qzo::Error& e) {
        EXPECT_EQ(e.message().count(file), 1) << e.what();
        EXPECT_EQ(e.message().count(QStringLiteral("ファイルを書き込めませんでした。")), 1) << e.what();
    }
}

TEST_F(SupportTest, ShowWindowTakesEveryConnectedWindowInOrder) {
    TfrmObject* scott = open();
    answerServerFacts(QStringLiteral("19.3.0.0.0"), 66, QStringLiteral("HR"));
    open(QStringLiteral("HR"));
    scott->dbsMain()->Close();  // a lost connection gets no block and no number
    QString text;
    qzo::test::ScriptedResponder responder;
    responder.answerDialog([&](QDialog* d) {
        auto* w = qobject_cast<TfrmSupport*>(d);
        EXPECT_NE(w, nullptr);
        if (w)
            text = w->txtSupport->toPlainText();
        return int(QDialog::Rejected);
    });
    EXPECT_EQ(TfrmSupport::ShowWindow(), int(QDialog::Rejected));
    EXPECT_TRUE(text.contains(QStringLiteral("【接続情報1】\nユーザー名         ：HR")));
    EXPECT_FALSE(text.contains(QStringLiteral("【接続情報2】")));
    EXPECT_FALSE(text.contains(QStringLiteral("tiger")));
}
