// The database-link editor: its statements, the password that reaches the
// server only, the owner check, the drop and re-create of an existing link, the
// domain completion after a create, the connection test and the script output.
#include "controls/input_controls.h"
#include "controls/memo.h"
#include "db/sql_log.h"
#include "editors/common/editor_kit.h"
#include "editors/misc/dblink_editor.h"
#include "editors/misc/dblink_source.h"
#include "misc_editor_fixture.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "sql/editor_frame.h"
#include "support/dialog_responder.h"
#include "support/esc_when_held.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QTabWidget>
#include <QTest>

using namespace qzo::app;

using namespace qzo::editors;
using qzo::test::FieldType;
namespace mb = qzo::platform::mb;

TEST(DBLinkSource, CreateDropAndNames) {
    struct Case {
        const char* what;
        TDBLinkDefinition d;
        QStringList lines;
    };
    const std::vector<Case> cases = {
        {"private, named user, the password's case kept",
         {false, "REMOTE", "HR", "Secret", "ORCL2"},
         {"CREATE DATABASE LINK REMOTE", "CONNECT TO HR", "IDENTIFIED BY \"Secret\"", "USING 'ORCL2'", "/"}},
        {"PUBLIC with a dotted name and a quote in the connect string",
         {true, "REMOTE.EXAMPLE.COM", "hr", "PW", "host:1521/o'x"},
         {"CREATE PUBLIC DATABASE LINK REMOTE.EXAMPLE.COM", "CONNECT TO \"hr\"", "IDENTIFIED BY \"PW\"",
          "USING 'host:1521/o''x'", "/"}},
        {"CURRENT_USER is the keyword and asks no password",
         {false, "CU", " CURRENT_USER", "ignored", "ORCL2"},
         {"CREATE DATABASE LINK CU", "CONNECT TO CURRENT_USER", "USING 'ORCL2'", "/"}},
        {"no user, no connect string", {false, "bare", "", "", ""}, {"CREATE DATABASE LINK \"bare\"", "/"}},
        {"the loaded placeholder",
         {false, "L", "HR", kDBLinkPasswordPlaceholder, ""},
         {"CREATE DATABASE LINK L", "CONNECT TO HR", "IDENTIFIED BY \"          \"", "/"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DBLinkCreateSource(c.d), c.lines) << c.what;

    EXPECT_EQ(DBLinkDropStatement("PUBLIC", "REMOTE.EXAMPLE.COM"),
              "DROP PUBLIC DATABASE LINK REMOTE.EXAMPLE.COM");
    EXPECT_EQ(DBLinkDropStatement("SCOTT", "A-B.COM"), "DROP DATABASE LINK \"A-B.COM\"");
    EXPECT_EQ(DBLinkTestQuery("REMOTE.EXAMPLE.COM"), "SELECT COUNT(*) FROM DUAL@REMOTE.EXAMPLE.COM");
    EXPECT_EQ(DBLinkLoadQuery(true),
              "SELECT USERNAME, HOST FROM DBA_DB_LINKS WHERE OWNER = :OWNER AND DB_LINK = :NAME");
    EXPECT_EQ(DBLinkLoadQuery(false),
              "SELECT USERNAME, HOST FROM ALL_DB_LINKS WHERE OWNER = :OWNER AND DB_LINK = :NAME");

    // The statement log sees the password masked.
    const QString run = qzo::app::SplitDDLLines(cases[0].lines).at(0);
    EXPECT_EQ(qzo::db::SqlForLog(run),
              "CREATE DATABASE LINK REMOTE\nCONNECT TO HR\nIDENTIFIED BY ********\nUSING 'ORCL2'");
}

TEST(DBLinkSource, SourceTextWithoutAPasswordAndTheCompletedName) {
    const struct {
        QStringList lines;
        bool lacks;
    } sources[] = {
        {{"CREATE DATABASE LINK L", "CONNECT TO HR", "IDENTIFIED BY \"pw\"", "/"}, false},
        {{"CREATE DATABASE LINK L", "CONNECT TO HR", "  IDENTIFIED BY  ", "/"}, true},
        {{"CREATE DATABASE LINK L", "CONNECT TO HR", "IDENTIFIED BY \"          \"", "/"}, true},
        {{"CREATE DATABASE LINK L CONNECT TO HR IDENTIFIED BY \"   \" USING 'X'"}, true},
        {{"CREATE DATABASE LINK L CONNECT TO HR IDENTIFIED BY pw USING 'X'"}, false},
        {{"CREATE DATABASE LINK L", "CONNECT TO CURRENT_USER", "/"}, false},
        // Keywords in any case and spacing, the password on the next line.
        {{"create database link l connect to hr identified by \"          \" using 'x'"}, true},
        {{"CREATE DATABASE LINK L CONNECT TO HR IDENTIFIED  BY \"  \"", "/"}, true},
        {{"CREATE DATABASE LINK L CONNECT TO HR IDENTIFIED BY", "  \"          \"", "/"}, true},
        {{"CREATE DATABASE LINK L CONNECT TO HR identified by", "/"}, true},
        {{"CREATE DATABASE LINK L CONNECT TO HR IDENTIFIED BY", "  \"pw\"", "/"}, false},
    };
    for (const auto& s : sources)
        EXPECT_EQ(DBLinkSourceLacksPassword(s.lines), s.lacks) << s.lines.join('|').toStdString();

    const struct {
        QString name, domain, completed;
        bool lowerCase;
    } names[] = {
        {"REMOTE", "EXAMPLE.COM", "REMOTE.EXAMPLE.COM", false},
        {"remote", "", "REMOTE", true},
        {"Remote", "EXAMPLE.COM", "REMOTE.EXAMPLE.COM", true},
        {"REMOTE", "", "REMOTE", false},
    };
    for (const auto& n : names) {
        const TDBLinkCompletedName c = CompleteDBLinkName(n.name, n.domain);
        EXPECT_EQ(c.name, n.completed) << n.name.toStdString();
        EXPECT_EQ(c.lowerCase, n.lowerCase) << n.name.toStdString();
    }
}

namespace {

const QString kNotReadable = QStringLiteral(
    "データベースリンクのパスワードはサーバーから読み出せないため、作り直す時は毎回入力が必要です。");

class DBLinkEditorTest : public qzo::test::MiscEditorTest {
protected:
    void SetUp() override {
        MiscEditorTest::SetUp();
        Serve("SCOTT", "REMOTE.EXAMPLE.COM", {"HR", "ORCL2"});
        Serve("PUBLIC", "PUB.EXAMPLE.COM", {nullptr, "ORCL2"});
        Serve("HR", "THEIRS.EXAMPLE.COM", {"HR", "ORCL2"});
        Domain("example.com");
    }
    void Serve(const QString& owner, const QString& name, const qzo::test::Row& row) {
        server.on(DBLinkLoadQuery(false))
            .when([owner, name](const qzo::test::Call& c) {
                return qzo::test::BoundText(c, "OWNER") == owner && qzo::test::BoundText(c, "NAME") == name;
            })
            .returns({{"USERNAME", FieldType::Varchar2}, {"HOST", FieldType::Varchar2}}, {row});
    }
    void Domain(const char* value) {
        server.on(DBLinkDomainQuery()).returns({{"VALUE", FieldType::Varchar2}}, {{value}});
    }
    TfrmDBLink* NewLink(const QString& name) {
        TfrmDBLink* w = TfrmDBLink::Open(form.get(), "SCOTT", QString(), omDefine);
        w->txtName->setText(name);
        w->cmbUser->setText("HR");
        w->txtPassword->setText("Tiger2");
        w->txtUsing->setText("ORCL2");
        return w;
    }
};

}  // namespace

TEST_F(DBLinkEditorTest, NewLinkRunsThePasswordMaskedInThePreviewAndTakesTheDomain) {
    TfrmDBLink* w = NewLink("REMOTE");
    EXPECT_EQ(w->windowTitle(), "DATABASE LINK - 新規");
    EXPECT_TRUE(w->Modified());
    w->Compile();
    EXPECT_EQ(Changes(), QStringList({"CREATE DATABASE LINK REMOTE\nCONNECT TO HR\nIDENTIFIED BY "
                                      "\"Tiger2\"\nUSING 'ORCL2'"}));
    ASSERT_EQ(previews.size(), 1);
    EXPECT_EQ(previews[0], QStringList({"CREATE DATABASE LINK REMOTE", "CONNECT TO HR",
                                        "IDENTIFIED BY ********", "USING 'ORCL2'", "/"}));
    // Reloaded under the name the server gave it.
    EXPECT_EQ(w->txtName->text(), "REMOTE.EXAMPLE.COM");
    EXPECT_EQ(w->windowTitle(), "DATABASE LINK - SCOTT.REMOTE.EXAMPLE.COM @ ORCL");
    EXPECT_FALSE(w->IsNew());
    EXPECT_FALSE(w->Modified());
    EXPECT_FALSE(w->chkPublic->isEnabled());
}

// The server never gives a link's password back: after a good compile the box
// is empty, not filled with a stand-in, a note says why, and the next compile
// asks for the password with the same reason before anything is sent.
TEST_F(DBLinkEditorTest, GoodCompileLeavesThePasswordEmptyAndSaysWhyItIsAskedAgain) {
    TfrmDBLink* w = NewLink("REMOTE");
    EXPECT_TRUE(w->lblPasswordNote->isHidden());  // a new link's password is typed anyway
    w->Compile();
    ASSERT_FALSE(w->IsNew());
    EXPECT_EQ(w->txtPassword->text(), "");
    EXPECT_FALSE(w->lblPasswordNote->isHidden());
    EXPECT_EQ(w->lblPasswordNote->text(),
              "リンクのパスワードはサーバーから読み出せません。\n作り直す時は毎回入力して下さい。");
    // Shown in a frame of the size earlier versions stored, the note keeps
    // the room its lines need.
    main.area.show();
    w->parentWidget()->resize(480, 260);
    QCoreApplication::processEvents();
    EXPECT_GE(w->lblPasswordNote->height(), w->lblPasswordNote->sizeHint().height());
    EXPECT_GE(w->lblPasswordNote->width(), w->lblPasswordNote->sizeHint().width());

    server.clearLog();
    w->txtUsing->setText("ORCL3");
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    EXPECT_THROW(w->Compile(), qzo::platform::EAbort);
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages().at(0).text, "パスワードを入力して下さい。\r\n\r\n" + kNotReadable);
    EXPECT_TRUE(Changes().isEmpty());

    QTest::keyClicks(w->txtPassword, "Tiger3");
    EXPECT_TRUE(w->lblPasswordNote->isHidden());
    w->cmbUser->setText("CURRENT_USER");  // connects without a password
    w->txtPassword->clear();
    EXPECT_TRUE(w->lblPasswordNote->isHidden());
    w->cmbUser->setText("HR");
    EXPECT_FALSE(w->lblPasswordNote->isHidden());
    QTest::keyClicks(w->txtPassword, "Tiger3");
    w->Compile();
    EXPECT_EQ(Changes(), QStringList({"DROP DATABASE LINK REMOTE.EXAMPLE.COM",
                                      "CREATE DATABASE LINK REMOTE.EXAMPLE.COM\nCONNECT TO HR\nIDENTIFIED BY "
                                      "\"Tiger3\"\nUSING 'ORCL3'"}));
    EXPECT_EQ(w->txtPassword->text(), "");
    EXPECT_FALSE(w->lblPasswordNote->isHidden());
}

TEST_F(DBLinkEditorTest, PublicCurrentUserAndNoUserLinksAskNoPassword) {
    Serve("PUBLIC", "CU.EXAMPLE.COM", {"CURRENT_USER", "ORCL2"});
    TfrmDBLink* w = TfrmDBLink::Open(form.get(), "SCOTT", QString(), omDefine);
    w->chkPublic->click();
    EXPECT_EQ(w->cmbSchema->Text(), "PUBLIC");
    EXPECT_FALSE(w->cmbSchema->isEnabled());
    w->chkPublic->click();
    EXPECT_EQ(w->cmbSchema->Text(), "SCOTT");
    EXPECT_TRUE(w->cmbSchema->isEnabled());
    w->chkPublic->click();
    w->txtName->setText("CU");
    // The user list: every user and CURRENT_USER, sorted; the typed text stays.
    server.on("SELECT USERNAME FROM ALL_USERS ORDER BY 1")
        .returns({{"USERNAME", FieldType::Varchar2}}, {{"HR"}, {"SCOTT"}});
    w->cmbUser->setText("CURRENT_USER");
    w->cmbUserDropDown();
    QStringList items;
    for (int i = 0; i < w->cmbUser->count(); ++i)
        items << w->cmbUser->itemText(i);
    EXPECT_EQ(items, QStringList({"CURRENT_USER", "HR", "SCOTT"}));
    w->txtUsing->setText("ORCL2");
    w->Compile();
    EXPECT_EQ(Changes(),
              QStringList({"CREATE PUBLIC DATABASE LINK CU\nCONNECT TO CURRENT_USER\nUSING 'ORCL2'"}));
    EXPECT_EQ(w->windowTitle(), "DATABASE LINK - PUBLIC.CU.EXAMPLE.COM @ ORCL");

    server.clearLog();
    TfrmDBLink* bare = TfrmDBLink::Open(form.get(), "SCOTT", QString(), omDefine);
    bare->txtName->setText("NOUSER.EXAMPLE.COM");
    Serve("SCOTT", "NOUSER.EXAMPLE.COM", {nullptr, nullptr});
    bare->Compile();
    // A name with its domain is not completed.
    EXPECT_EQ(Changes(), QStringList({"CREATE DATABASE LINK NOUSER.EXAMPLE.COM"}));
    EXPECT_FALSE(server.lastStatement("db_domain").has_value());
    EXPECT_EQ(bare->txtName->text(), "NOUSER.EXAMPLE.COM");
}

TEST_F(DBLinkEditorTest, ExistingLinkNeedsItsPasswordAgainAndIsDroppedAndCreated) {
    TfrmDBLink* w = TfrmDBLink::Open(form.get(), "SCOTT", "REMOTE.EXAMPLE.COM", omDefine);
    EXPECT_EQ(w->cmbUser->Text(), "HR");
    EXPECT_EQ(w->txtUsing->text(), "ORCL2");
    EXPECT_TRUE(w->txtPassword->IsNull());
    w->txtUsing->setText("ORCL3");
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    EXPECT_THROW(w->Compile(), qzo::platform::EAbort);
    EXPECT_EQ(responder.messages().at(0).text, "パスワードを入力して下さい。\r\n\r\n" + kNotReadable);
    EXPECT_EQ(responder.messages().at(0).icon(), mb::ICONWARNING);
    EXPECT_TRUE(Changes().isEmpty());

    // A password that cannot be written in double quotes is refused as well.
    w->txtPassword->setText("a\"b");
    responder.answer(mb::IDOK);
    EXPECT_THROW(w->Compile(), qzo::platform::EAbort);
    EXPECT_TRUE(Changes().isEmpty());

    w->txtPassword->setText("new pw");
    w->Compile();
    EXPECT_EQ(Changes(), QStringList({"DROP DATABASE LINK REMOTE.EXAMPLE.COM",
                                      "CREATE DATABASE LINK REMOTE.EXAMPLE.COM\nCONNECT TO HR\nIDENTIFIED BY "
                                      "\"new pw\"\nUSING 'ORCL3'"}));
    EXPECT_EQ(previews.last().at(0), "DROP DATABASE LINK REMOTE.EXAMPLE.COM");
    EXPECT_FALSE(previews.last().join('\n').contains("new pw"));
}

TEST_F(DBLinkEditorTest, AnotherUsersLinkIsShownButNeitherCompiledNorDeleted) {
    TfrmDBLink* w = TfrmDBLink::Open(form.get(), "HR", "THEIRS.EXAMPLE.COM", omDefine);
    EXPECT_EQ(w->cmbUser->Text(), "HR");
    w->txtPassword->setText("pw");
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK).answer(mb::IDOK);
    EXPECT_THROW(w->Compile(), qzo::platform::EAbort);
    w->actDeleteExecute();
    ASSERT_EQ(responder.messages().size(), 2);
    for (const auto& m : responder.messages())
        EXPECT_EQ(m.text, "他ユーザー所有のデータベースリンクは変更できません。");
    EXPECT_TRUE(Changes().isEmpty());
    EXPECT_TRUE(previews.isEmpty());
}

TEST_F(DBLinkEditorTest, LoadedSourceWithThePlaceholderIsRefusedAndReloaded) {
    TfrmDBLink* w = TfrmDBLink::Open(form.get(), "SCOTT", "REMOTE.EXAMPLE.COM", omSource);
    EXPECT_EQ(w->pagObject->currentWidget(), w->tabSource);
    const QString loaded = w->fraMemo->txtSQL->Text();
    EXPECT_EQ(loaded,
              "CREATE DATABASE LINK REMOTE.EXAMPLE.COM\nCONNECT TO HR\nIDENTIFIED BY \"          \"\nUSING "
              "'ORCL2'\n/");
    w->fraMemo->txtSQL->SetText(loaded + "\n");
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    w->Compile();
    EXPECT_EQ(responder.messages().at(0).text,
              "パスワード（IDENTIFIED BY句）を入力してください。\r\n\r\n" + kNotReadable);
    EXPECT_TRUE(Changes().isEmpty());
    EXPECT_TRUE(previews.isEmpty());
    EXPECT_EQ(w->fraMemo->txtSQL->Text(), loaded);
    EXPECT_FALSE(w->Modified());

    // With a password typed into the text: DROP, then the text as edited.
    QString edited = loaded;
    edited.replace("\"          \"", "\"s3cret\"");
    w->fraMemo->txtSQL->SetText(edited);
    w->Compile();
    EXPECT_EQ(Changes(), QStringList({"DROP DATABASE LINK REMOTE.EXAMPLE.COM",
                                      "CREATE DATABASE LINK REMOTE.EXAMPLE.COM\nCONNECT TO HR\nIDENTIFIED BY "
                                      "\"s3cret\"\nUSING 'ORCL2'"}));
    EXPECT_FALSE(previews.last().join('\n').contains("s3cret"));
}

TEST_F(DBLinkEditorTest, DomainCompletionCases) {
    // An empty domain leaves the name; lower case is upper-cased with a warning.
    Domain("");
    Serve("SCOTT", "LOWER", {"HR", "ORCL2"});
    G_Option.UseLowerName = false;
    TfrmDBLink* w = NewLink("lower");
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    w->Compile();
    EXPECT_EQ(Changes().at(0).split('\n').at(0), "CREATE DATABASE LINK \"lower\"");
    EXPECT_EQ(responder.messages().at(0).text, "名前に小文字が含まれた為、大文字に変換しました。");
    EXPECT_EQ(w->txtName->text(), "LOWER");
    EXPECT_EQ(w->windowTitle(), "DATABASE LINK - SCOTT.LOWER @ ORCL");

    // The domain cannot be read: the window says so and closes.
    server.on(DBLinkDomainQuery()).fails(942, "ORA-00942: table or view does not exist");
    TfrmDBLink* failing = NewLink("NODOMAIN");
    QPointer<QWidget> frame = failing->parentWidget();
    responder.answer(mb::IDOK);
    failing->Compile();
    EXPECT_EQ(responder.messages().at(1).text, "ドメイン名が追加された為、一度終了します。");
    EXPECT_EQ(responder.messages().at(1).icon(), mb::ICONINFORMATION);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(frame.isNull());

    // Before 11.0 a new link's window closes after the create, unread.
    form->DBVer = 102000;
    server.clearLog();
    TfrmDBLink* old = NewLink("OLD");
    frame = old->parentWidget();
    old->Compile();
    EXPECT_EQ(Changes().size(), 1);
    EXPECT_FALSE(server.lastStatement("db_domain").has_value());
    EXPECT_FALSE(server.lastStatement("DB_LINKS").has_value());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(frame.isNull());
}

TEST_F(DBLinkEditorTest, ConnectionTestTellsTheOutcome) {
    TfrmDBLink* w = TfrmDBLink::Open(form.get(), "SCOTT", "REMOTE.EXAMPLE.COM", omDefine);
    EXPECT_TRUE(w->actOpenUpdate());
    server.on(DBLinkTestQuery("REMOTE.EXAMPLE.COM")).returns({{"COUNT(*)", FieldType::Number}}, {{1}});
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK).answer(mb::IDOK);
    w->actOpenExecute();
    server.on(DBLinkTestQuery("REMOTE.EXAMPLE.COM"))
        .fails(12154, "ORA-12154: TNS:could not resolve the connect identifier specified");
    w->actOpenExecute();
    EXPECT_EQ(responder.messages().at(0).text, "接続可能です。");
    EXPECT_EQ(responder.messages().at(0).icon(), mb::ICONINFORMATION);
    EXPECT_EQ(
        responder.messages().at(1).text,
        "下記エラーにより接続できません。\r\n\r\nORA-12154: TNS:could not resolve the connect identifier "
        "specified");
    EXPECT_EQ(responder.messages().at(1).icon(), mb::ICONWARNING);
    w->txtUsing->setText("X");
    EXPECT_FALSE(w->actOpenUpdate());
}

// Esc during the domain read after a create, or during the connection test:
// no box, the status bar says the call was stopped, and the window stays as it
// was (after the create: open, with the name as typed, which the server
// completes with its domain itself).
TEST_F(DBLinkEditorTest, EscDuringTheDomainReadOrTheConnectionTestIsNoFailure) {
    const QString stopped = QStringLiteral("text:処理を中断しました。");
    TfrmDBLink* w = NewLink("HELD");
    QPointer<QWidget> frame = w->parentWidget();
    {
        qzo::test::Rule& domain = server.on(DBLinkDomainQuery()).hold();
        qzo::test::ScriptedResponder responder;
        qzo::test::EscWhenHeld esc(w, domain);
        main.statusCalls.clear();
        w->Compile();
        esc.Stopped();
        EXPECT_TRUE(responder.messages().isEmpty()) << responder.messages().at(0).text.toStdString();
        EXPECT_TRUE(main.statusCalls.contains(stopped));
    }
    ASSERT_EQ(Changes().size(), 1);
    EXPECT_TRUE(Changes().at(0).startsWith("CREATE DATABASE LINK HELD"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(frame.isNull());
    EXPECT_EQ(w->txtName->text(), "HELD");
    EXPECT_FALSE(w->IsNew());

    TfrmDBLink* link = TfrmDBLink::Open(form.get(), "SCOTT", "REMOTE.EXAMPLE.COM", omDefine);
    qzo::test::Rule& test = server.on(DBLinkTestQuery("REMOTE.EXAMPLE.COM")).hold();
    qzo::test::ScriptedResponder responder;
    qzo::test::EscWhenHeld esc(link, test);
    main.statusCalls.clear();
    link->actOpenExecute();
    esc.Stopped();
    EXPECT_TRUE(responder.messages().isEmpty()) << responder.messages().at(0).text.toStdString();
    EXPECT_EQ(main.statusCalls.value(0), stopped);
}

TEST_F(DBLinkEditorTest, DeleteDropsThePublicLinkAndScriptsCarryThePlaceholder) {
    TfrmDBLink* w = TfrmDBLink::Open(form.get(), "PUBLIC", "PUB.EXAMPLE.COM", omDefine);
    EXPECT_TRUE(w->chkPublic->isChecked());
    EXPECT_EQ(w->cmbUser->Text(), "");
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES).answer(mb::IDOK);
    w->actDeleteExecute();
    EXPECT_EQ(Changes(), QStringList({"DROP PUBLIC DATABASE LINK PUB.EXAMPLE.COM"}));

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TfrmDBLink::GetScript(form.get(), "SCOTT", "REMOTE.EXAMPLE.COM", &buffer);
    EXPECT_EQ(BufferText(buffer),
              "CREATE DATABASE LINK REMOTE.EXAMPLE.COM\r\nCONNECT TO HR\r\nIDENTIFIED BY \"  "
              "        \"\r\nUSING 'ORCL2'\r\n/\r\n");
    QBuffer gone;
    gone.open(QIODevice::WriteOnly);
    EXPECT_THROW(TfrmDBLink::GetScript(form.get(), "SCOTT", "GONE", &gone), qzo::platform::EAbort);
    EXPECT_TRUE(gone.data().isEmpty());
}

TEST_F(DBLinkEditorTest, RefusedCreateKeepsTheEditsAndTakesNoDomain) {
    server.onRegex("^CREATE DATABASE LINK").fails(2011, "ORA-02011: duplicate database link name");
    TfrmDBLink* w = NewLink("REMOTE");
    w->Compile();
    EXPECT_EQ(Changes().size(), 1);
    EXPECT_FALSE(server.lastStatement("db_domain").has_value());
    EXPECT_TRUE(w->IsNew());
    EXPECT_TRUE(w->Modified());
    EXPECT_EQ(w->txtName->text(), "REMOTE");
    EXPECT_EQ(w->txtPassword->text(), "Tiger2");
}

// The password and the connect string reach the server as typed; the link's
// rebuild makes the old link again when its create is refused, which needs the
// password of the same remote user.
TEST_F(DBLinkEditorTest, TypedCaseIsSentAndARefusedCreateMakesTheOldLinkAgainWhereItCan) {
    struct Case {
        const char* name;
        const char* user;
        bool restored;
    };
    const std::vector<Case> cases = {{"SAME.EXAMPLE.COM", "HR", true}, {"OTHER.EXAMPLE.COM", "APP", false}};
    const std::vector<qzo::db::ColumnInfo> columns = {{"USERNAME", FieldType::Varchar2},
                                                      {"HOST", FieldType::Varchar2}};
    for (const Case& c : cases) {
        const QString name = QString::fromLatin1(c.name);
        // Loaded, then gone after the drop, then back after the restore.
        server.on(DBLinkLoadQuery(false))
            .when([name](const qzo::test::Call& call) { return qzo::test::BoundText(call, "NAME") == name; })
            .returns(columns, {{"HR", "ORCL2"}})
            .then()
            .returns(columns, {})
            .then()
            .returns(columns, {{"HR", "ORCL2"}});
        const QString create = "CREATE DATABASE LINK " + name + "\nCONNECT TO " + c.user +
                               "\nIDENTIFIED BY \"Mixed pw\"\nUSING '//db2.example.com:1521/orcl2'";
        server.on(create).fails(1031, "ORA-01031: insufficient privileges");
        TfrmDBLink* w = TfrmDBLink::Open(form.get(), "SCOTT", name, omDefine);
        w->cmbUser->setText(c.user);
        w->txtPassword->clear();
        QTest::keyClicks(w->txtPassword, "Mixed pw");
        w->txtUsing->clear();
        QTest::keyClicks(w->txtUsing, "//db2.example.com:1521/orcl2");
        EXPECT_EQ(w->txtUsing->text(), "//db2.example.com:1521/orcl2");
        server.clearLog();
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDOK);
        w->Compile();
        QStringList sent = {"DROP DATABASE LINK " + name, create};
        if (c.restored)
            sent << "CREATE DATABASE LINK " + name +
                        "\nCONNECT TO HR\nIDENTIFIED BY \"Mixed pw\"\nUSING 'ORCL2'";
        EXPECT_EQ(Changes(), sent) << c.name;
        ASSERT_EQ(responder.messages().size(), 1) << c.name;
        EXPECT_EQ(responder.messages().at(0).text.startsWith("作成できなかったため"), c.restored) << c.name;
        EXPECT_EQ(w->IsNew(), !c.restored) << c.name;
        EXPECT_EQ(w->txtUsing->text(), "//db2.example.com:1521/orcl2") << c.name;
        // The shown texts never hold the password.
        for (const QStringList& preview : previews)
            EXPECT_FALSE(preview.join('\n').contains("Mixed pw")) << c.name;
        w->SetModified(false);
        w->actExitExecute();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The session lost between the drop and the create: the first error is told
// with what became of the link, and the window is a new one, so that its next
// compile creates without a drop.
TEST_F(DBLinkEditorTest, LostSessionAfterTheDropLeavesANewWindowThatCreatesWithoutADrop) {
    form->dbsMain()->SetOnLost([] {});
    const QString create =
        "CREATE DATABASE LINK REMOTE.EXAMPLE.COM\nCONNECT TO HR\nIDENTIFIED BY \"Tiger2\"\nUSING 'ORCL3'";
    server.on(create).fails(3113, "ORA-03113: end-of-file on communication channel").then().affects(0);
    TfrmDBLink* w = TfrmDBLink::Open(form.get(), "SCOTT", "REMOTE.EXAMPLE.COM", omDefine);
    w->txtPassword->setText("Tiger2");
    w->txtUsing->setText("ORCL3");
    server.clearLog();
    {
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDOK);
        w->Compile();
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(
            responder.messages().at(0).text,
            "ORA-03113: end-of-file on communication channel\n\nSCOTT.REMOTE.EXAMPLE.COM は削除されました。"
            "作成は接続が切れたため行われていません。\n入力した内容を新規のオブジェクトとして残します。"
            "接続し直してから作成して下さい。");
    }
    // Nothing was asked of the lost session after the create.
    EXPECT_EQ(server.statements(), QStringList({"DROP DATABASE LINK REMOTE.EXAMPLE.COM", create}));
    EXPECT_TRUE(w->IsNew());
    EXPECT_TRUE(w->Modified());
    EXPECT_EQ(w->txtUsing->text(), "ORCL3");

    // Logged on again, the next compile creates the link and drops nothing.
    form->dbsMain()->SetOnLost(nullptr);
    form->dbsMain()->Open();
    server.clearLog();
    previews.clear();
    qzo::test::ScriptedResponder responder;
    responder.allowUnused();
    w->Compile();
    ASSERT_FALSE(previews.isEmpty());
    EXPECT_FALSE(previews.last().join('\n').contains("DROP"));
    EXPECT_EQ(Changes().value(0), create);
}
