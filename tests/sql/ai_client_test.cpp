// The AI service client: request bodies, answers, the exchange against a local
// HTTP server, the chained generation request and the column definitions.

#include "connection/connection_fixture.h"

#include "app/catalog.h"
#include "app/qz_registry.h"
#include "app/services.h"
#include "app/system_info.h"
#include "controls/memo.h"
#include "frame_host.h"
#include "platform/module_loader.h"
#include "sql/ai_client.h"
#include "sql/ai_http_stub.h"
#include "sql/editor_frame.h"
#include "sql/sql_registration.h"
#include "support/dialog_responder.h"
#include <QVBoxLayout>

#include <QElapsedTimer>
#include <QNetworkProxy>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace qzo::connection;

using namespace qzo::app;

using qzo::db::FieldType;
using namespace qzo::sql;
using qzo::test::AIHttpStub;

namespace {

// Runs the client until it finishes (or the limit passes).
TAIResult RunClient(TAIClient& client, TqzApiType type, const QString& sql, const QString& prompt,
                    int limitMs = 10000) {
    QSignalSpy spy(&client, &TAIClient::Finished);
    client.Start(type, sql, prompt);
    if (!client.IsFinished())
        spy.wait(limitMs);
    return client.Result();
}

}  // namespace

TEST(AIClient, BodiesKeepTheKeyOrderOfEachOperation) {
    TFormatOption f;
    f.Indent = 4;
    f.ItemReturn = 1;
    f.ReservePos = 2;
    f.CommaPos = 3;
    f.AndPos = 5;
    f.ReserveTrans = 6;
    f.ItemTrans = 7;
    const QByteArray head = R"({"QZVer":"1.2","LanguageType":1,)";
    struct Case {
        TqzApiType type;
        QByteArray rest;
    } cases[] = {
        {atSyntaxCheck, R"("Sql":"SELECT \"X\"\nFROM 表"})"},
        {atSqlFormat,
         R"("Option":{"ItemReturn":1,"CommaPos":3,"AndPos":5,"ReserveTrans":6,"ItemTrans":7,"ReservePos":2,"Indent":4},"Sql":"SELECT \"X\"\nFROM 表"})"},
        {atAnyPrompt, R"("Sql":"SELECT \"X\"\nFROM 表","Prompt":"指示"})"},
        {atSqlGenerateTableList, R"("TableList":"SELECT \"X\"\nFROM 表","Prompt":"指示"})"},
        {atSqlGenerate, R"("TableList":"SELECT \"X\"\nFROM 表","Prompt":"指示"})"},
    };
    for (const Case& c : cases) {
        const QByteArray body = BuildAIRequestBody(c.type, QStringLiteral("SELECT \"X\"\nFROM 表"),
                                                   QStringLiteral("指示"), QStringLiteral("1.2"), f)
                                    .ToJson();
        EXPECT_EQ(QString::fromUtf8(body), QString::fromUtf8(head + c.rest))
            << AIOperationName(c.type).toStdString();
        EXPECT_FALSE(body.startsWith("\xEF\xBB\xBF"));
    }
}

TEST(AIClient, AnswersAreReadByStatusAndForm) {
    const QString okJson = QStringLiteral("OK");
    struct Case {
        int status;
        QByteArray body;
        QString contentType;
        QString id;
        QString message;
    } cases[] = {
        {200,
         R"({"MessageID":"OK","Message":"SELECT 1 FROM DUAL"})",
         {},
         okJson,
         QStringLiteral("SELECT 1 FROM DUAL")},
        {200, R"({"MessageID":"E001","Message":"上限"})", {}, QStringLiteral("E001"), QStringLiteral("上限")},
        {200, R"({"MessageID":7,"Message":"x"})", {}, QStringLiteral("7"), QStringLiteral("x")},
        {200, R"({"MessageID":"OK"})", {}, {}, AIErrorText()},
        // a success without a text to apply would replace the user's SQL with nothing
        {200, R"({"MessageID":"OK","Message":null})", {}, {}, AIErrorText()},
        {200, R"({"MessageID":"OK","Message":true})", {}, {}, AIErrorText()},
        {200, R"(["OK"])", {}, {}, AIErrorText()},
        {502, "<html><body>Bad Gateway</body></html>", QStringLiteral("text/html"), {}, AIErrorText()},
        // an error status never counts as success, even with "OK" in the body
        {500, R"({"MessageID":"OK","Message":"SELECT 1 FROM DUAL"})", {}, {}, AIErrorText()},
        {429, R"({"MessageID":"E429","Message":"混雑"})", {}, QStringLiteral("E429"), QStringLiteral("混雑")},
        {200, QByteArray("{\"MessageID\":\"OK\",\"Message\":\"\xE9\"}"),
         QStringLiteral("application/json; charset=ISO-8859-1"), okJson, QStringLiteral("é")},
    };
    for (const Case& c : cases) {
        const TAIResult r = ParseAIResponse(c.status, c.body, c.contentType);
        EXPECT_EQ(r.MessageID, c.id) << c.body.constData();
        EXPECT_EQ(r.Message, c.message) << c.body.constData();
    }
}

TEST(AIClient, TableListLinesAndTheirStatements) {
    TTableListLine l;
    ASSERT_TRUE(ParseTableListLine(QStringLiteral("SCOTT.EMP(TABLE)"), l));
    EXPECT_EQ(l.owner, QStringLiteral("SCOTT"));
    EXPECT_EQ(l.name, QStringLiteral("EMP"));
    EXPECT_EQ(l.type, QStringLiteral("TABLE"));
    ASSERT_TRUE(ParseTableListLine(QStringLiteral("HR.A.B(VIEW)"), l));
    EXPECT_EQ(l.owner, QStringLiteral("HR"));
    EXPECT_EQ(l.name, QStringLiteral("A.B"));
    for (const char* bad : {"EMP(TABLE)", "SCOTT.EMP", "SCOTT.EMP(TABLE", ""})
        EXPECT_FALSE(ParseTableListLine(QString::fromLatin1(bad), l)) << bad;
    EXPECT_EQ(TableDefinitionSql(QStringLiteral("VIEW")),
              QStringLiteral("SELECT COLUMN_NAME, DATA_TYPE FROM ALL_TAB_COLUMNS WHERE OWNER = :OWNER AND "
                             "TABLE_NAME = :TABLE_NAME  ORDER BY COLUMN_ID"));
    EXPECT_EQ(
        TableDefinitionSql(QStringLiteral("SYNONYM")),
        QStringLiteral("SELECT T.COLUMN_NAME, T.DATA_TYPE FROM USER_SYNONYMS S, ALL_TAB_COLUMNS T WHERE "
                       "S.TABLE_NAME = T.TABLE_NAME AND T.OWNER = S.TABLE_OWNER AND S.TABLE_OWNER = :OWNER "
                       "AND S.SYNONYM_NAME = :SYNONYM_NAME ORDER BY T.COLUMN_ID"));
    EXPECT_TRUE(TableDefinitionSql(QStringLiteral("PACKAGE")).isEmpty());
}

class AIClientHttp : public ::testing::Test {
protected:
    void SetUp() override {
        TqzRegistry& reg = qzRegistry();
        ASSERT_TRUE(reg.OpenKey(kQzRegKey, true));
        reg.WriteString(QStringLiteral("QZApiURL"), stub.BaseUrl());
        reg.CloseKey();
    }
    void TearDown() override {
        TqzRegistry& reg = qzRegistry();
        if (reg.OpenKey(kQzRegKey, false)) {
            reg.DeleteValue(QStringLiteral("QZApiURL"));
            reg.CloseKey();
        }
    }
    AIHttpStub stub;
};

TEST_F(AIClientHttp, PostsTheOperationToTheConfiguredAddressAndReadsTheAnswer) {
    stub.QueueJson(R"({"MessageID":"OK","Message":"SELECT *\r\n  FROM EMP"})");
    TAIClient client;
    const TAIResult r = RunClient(client, atSqlFormat, QStringLiteral("select * from emp"), QString());
    EXPECT_EQ(r.MessageID, QStringLiteral("OK"));
    EXPECT_EQ(r.Message, QStringLiteral("SELECT *\r\n  FROM EMP"));
    ASSERT_EQ(stub.requests.size(), 1);
    EXPECT_EQ(stub.requests[0].method, "POST");
    EXPECT_EQ(stub.requests[0].path, "/api/sqlformat");
    EXPECT_TRUE(stub.requests[0].headers.contains("application/json; charset=UTF-8"));
    EXPECT_TRUE(stub.requests[0].body.startsWith(R"({"QZVer":")"));
    EXPECT_TRUE(stub.requests[0].body.endsWith(R"("Sql":"select * from emp"})"));
}

TEST_F(AIClientHttp, BlankInputIsOkWithoutAnyRequest) {
    struct Case {
        TqzApiType type;
        const char* sql;
        const char* prompt;
    } cases[] = {{atSyntaxCheck, " \r\n ", "x"},
                 {atSqlFormat, "", ""},
                 {atAnyPrompt, "SELECT 1", "  "},
                 {atAnyPrompt, " ", "do it"}};
    for (const Case& c : cases) {
        TAIClient client;
        const TAIResult r =
            RunClient(client, c.type, QString::fromLatin1(c.sql), QString::fromLatin1(c.prompt));
        EXPECT_TRUE(client.IsFinished());
        EXPECT_EQ(r.MessageID, QStringLiteral("OK"));
        EXPECT_TRUE(r.Message.isEmpty());
    }
    QTest::qWait(50);
    EXPECT_TRUE(stub.requests.isEmpty());
}

TEST_F(AIClientHttp, GenerationSendsTheDefinitionsAsTheLastKeyOfASecondRequest) {
    stub.QueueJson(R"j({"MessageID":"OK","Message":"SCOTT.EMP(TABLE)"})j");
    stub.QueueJson(R"({"MessageID":"OK","Message":"SELECT ENAME FROM EMP"})");
    TAIClient client;
    QString asked;
    client.SetTableDefinitions([&](const QString& tables) {
        asked = tables;
        return QStringLiteral("EMP\r\n(\r\nENAME VARCHAR2\r\n)\r\n");
    });
    const TAIResult r =
        RunClient(client, atSqlGenerateTableList, QStringLiteral("SCOTT.EMP(TABLE)\r\nSCOTT.DEPT(TABLE)"),
                  QStringLiteral("社員一覧"));
    EXPECT_EQ(r.MessageID, QStringLiteral("OK"));
    EXPECT_EQ(r.Message, QStringLiteral("SELECT ENAME FROM EMP"));
    EXPECT_EQ(asked, QStringLiteral("SCOTT.EMP(TABLE)"));
    ASSERT_EQ(stub.requests.size(), 2);
    EXPECT_EQ(stub.requests[0].path, "/api/sqlgenerate-tablelist");
    EXPECT_TRUE(stub.requests[0].body.endsWith(
        R"j("TableList":"SCOTT.EMP(TABLE)\r\nSCOTT.DEPT(TABLE)","Prompt":"社員一覧"})j"));
    EXPECT_EQ(stub.requests[1].path, "/api/sqlgenerate");
    EXPECT_TRUE(stub.requests[1].body.endsWith(
        R"("LanguageType":1,"Prompt":"社員一覧","TableList":"EMP\r\n(\r\nENAME VARCHAR2\r\n)\r\n"})"))
        << stub.requests[1].body.constData();
}

TEST_F(AIClientHttp, AnErrorCodeOfTheTableListStepEndsAtOnce) {
    stub.QueueJson(R"({"MessageID":"E100","Message":"テーブルが多すぎます"})");
    TAIClient client;
    bool asked = false;
    client.SetTableDefinitions([&](const QString&) {
        asked = true;
        return QString();
    });
    const TAIResult r =
        RunClient(client, atSqlGenerateTableList, QStringLiteral("SCOTT.EMP(TABLE)"), QStringLiteral("x"));
    EXPECT_EQ(r.MessageID, QStringLiteral("E100"));
    EXPECT_EQ(r.Message, QStringLiteral("テーブルが多すぎます"));
    EXPECT_FALSE(asked);
    EXPECT_EQ(stub.requests.size(), 1);
}

TEST_F(AIClientHttp, HtmlGatewayPageGivesTheGenericError) {
    stub.Queue({502, "text/html", "<html><body>502 Bad Gateway</body></html>"});
    TAIClient client;
    const TAIResult r = RunClient(client, atSyntaxCheck, QStringLiteral("SELECT 1 FROM DUAL"), QString());
    EXPECT_TRUE(r.MessageID.isEmpty());
    EXPECT_EQ(r.Message, AIErrorText());
}

TEST_F(AIClientHttp, ASilentServerTimesOut) {
    AIHttpStub::Answer hang;
    hang.hang = true;
    stub.Queue(hang);
    TAIClient client;
    client.SetTimeout(300);
    const TAIResult r = RunClient(client, atSyntaxCheck, QStringLiteral("SELECT 1 FROM DUAL"), QString());
    EXPECT_TRUE(client.IsFinished());
    EXPECT_TRUE(r.MessageID.isEmpty());
    EXPECT_EQ(r.Message, AITimeoutText());
}

TEST_F(AIClientHttp, NoServerGivesTheGenericError) {
    TAIClient client;
    client.SetBaseUrl(QStringLiteral("http://127.0.0.1:1/api/"));
    const TAIResult r = RunClient(client, atSyntaxCheck, QStringLiteral("SELECT 1 FROM DUAL"), QString());
    EXPECT_TRUE(r.MessageID.isEmpty());
    EXPECT_EQ(r.Message, AIErrorText());
}

TEST_F(AIClientHttp, TheWaitingWindowIgnoresCloseUntilTheAnswerAndThenGivesIt) {
    stub.QueueJson(R"({"MessageID":"OK","Message":"done"})");
    qzo::test::ScriptedResponder responder;
    bool closedEarly = true;
    responder.answerDialog([&](QDialog* d) {
        auto* w = qobject_cast<TfrmAI*>(d);
        EXPECT_NE(w, nullptr);
        QTimer::singleShot(0, d, [d, &closedEarly] {
            d->close();
            closedEarly = !d->isVisible();
        });
        return d->exec();
    });
    const TAIResult r =
        TfrmAI::Run(nullptr, atAnyPrompt, QStringLiteral("SELECT 1 FROM DUAL"), QStringLiteral("x"));
    EXPECT_FALSE(closedEarly);
    EXPECT_EQ(r.MessageID, QStringLiteral("OK"));
    EXPECT_EQ(r.Message, QStringLiteral("done"));
    ASSERT_EQ(stub.requests.size(), 1);
    EXPECT_EQ(stub.requests[0].path, "/api/anyprompt");
}

TEST_F(AIClientHttp, CancelAndEscEndAWaitForAServiceThatDoesNotAnswer) {
    for (const char* how : {"button", "Esc"}) {
        AIHttpStub::Answer hang;
        hang.hang = true;
        stub.Queue(hang);
        qzo::test::ScriptedResponder responder;
        responder.answerDialog([&](QDialog* d) {
            auto* w = qobject_cast<TfrmAI*>(d);
            EXPECT_NE(w, nullptr);
            // once the request is out, the user gives up
            QTimer::singleShot(300, d, [w, how] {
                if (QByteArray(how) == "button")
                    QTest::mouseClick(w->btnCancel, Qt::LeftButton);
                else
                    QTest::keyClick(w, Qt::Key_Escape);
            });
            return d->exec();
        });
        QElapsedTimer took;
        took.start();
        const TAIResult r =
            TfrmAI::Run(nullptr, atAnyPrompt, QStringLiteral("SELECT 1 FROM DUAL"), QStringLiteral("x"));
        EXPECT_LT(took.elapsed(), 5000) << how;
        EXPECT_TRUE(r.MessageID.isEmpty()) << how;
        EXPECT_TRUE(r.Message.isEmpty()) << how << " " << r.Message.toStdString();
    }
}

TEST_F(AIClientHttp, WithoutTheNetworkModuleTheRequestSaysWhyBeforeAnyWindowComesUp) {
    QTemporaryDir empty;
    const qzo::platform::ModuleFolderOverride missing(empty.path());
    qzo::test::ScriptedResponder responder;  // no waiting window, no box
    const QString expected =
        QStringLiteral("ネットワーク機能のモジュール（%1/libqzo_network.so）が見つかりません。\r\n"
                       "プログラムをインストールし直してください。")
            .arg(empty.path());
    try {
        TfrmAI::Run(nullptr, atAnyPrompt, QStringLiteral("SELECT 1 FROM DUAL"), QStringLiteral("x"));
        ADD_FAILURE() << "the request ran without the network module";
    } catch (const qzo::platform::Exception& e) {
        EXPECT_EQ(e.message(), expected);
    }
    // The AI window's entry asks whether the internet is there first: the same answer.
    try {
        IsInternetConnected();
        ADD_FAILURE() << "the network's state was read without the network module";
    } catch (const qzo::platform::Exception& e) {
        EXPECT_EQ(e.message(), expected);
    }
    EXPECT_TRUE(stub.requests.isEmpty());
}

TEST_F(AIClientHttp, AServiceNobodyReachesSaysTheInternetCannotBeReached) {
    // an address that takes no connection: the wait ends at the connect time-out
    // (or at once, where the machine knows it has no route); straight, not
    // through a proxy the test machine may have
    const QNetworkProxy proxy = QNetworkProxy::applicationProxy();
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    const auto restore = qScopeGuard([proxy] { QNetworkProxy::setApplicationProxy(proxy); });
    TAIClient client;
    client.SetBaseUrl(QStringLiteral("http://qzo-ai-service.invalid/api/"));
    client.SetConnectTimeout(300);
    const TAIResult r =
        RunClient(client, atSyntaxCheck, QStringLiteral("SELECT 1 FROM DUAL"), QString(), 5000);
    ASSERT_TRUE(client.IsFinished());
    EXPECT_TRUE(r.MessageID.isEmpty());
    EXPECT_EQ(r.Message, AIUnreachableText());
    EXPECT_EQ(AIUnreachableText(),
              QStringLiteral("インターネットに接続できないため、実行することができません。"));
}

TEST_F(AIClientHttp, ARouteThatNeverConnectsEndsAtTheConnectTimeOut) {
    // the way out takes the connection and then stays silent (a gateway with no
    // route beyond it): the request is never sent
    QTcpServer gateway;
    ASSERT_TRUE(gateway.listen(QHostAddress::LocalHost, 0));
    const QNetworkProxy proxy = QNetworkProxy::applicationProxy();
    QNetworkProxy::setApplicationProxy(
        QNetworkProxy(QNetworkProxy::Socks5Proxy, QStringLiteral("127.0.0.1"), gateway.serverPort()));
    const auto restore = qScopeGuard([proxy] { QNetworkProxy::setApplicationProxy(proxy); });
    TAIClient client;
    client.SetBaseUrl(QStringLiteral("http://ai-service.example/api/"));
    client.SetConnectTimeout(300);
    QElapsedTimer took;
    took.start();
    const TAIResult r =
        RunClient(client, atSyntaxCheck, QStringLiteral("SELECT 1 FROM DUAL"), QString(), 5000);
    ASSERT_TRUE(client.IsFinished());
    EXPECT_LT(took.elapsed(), 3000);
    EXPECT_EQ(r.Message, AIUnreachableText());
}

TEST_F(AIClientHttp, TheConnectTimeOutIsTheUsersSettingInSeconds) {
    const auto set = [](const QString& value) {
        TqzRegistry& reg = qzRegistry();
        ASSERT_TRUE(reg.OpenKey(kQzRegKey, true));
        if (value.isEmpty())
            reg.DeleteValue(QStringLiteral("AIConnectTimeout"));
        else
            reg.WriteInteger(QStringLiteral("AIConnectTimeout"), value.toInt());
        reg.CloseKey();
    };
    set({});
    EXPECT_EQ(AIConnectTimeoutSeconds(), 5);
    set(QStringLiteral("12"));
    EXPECT_EQ(AIConnectTimeoutSeconds(), 12);
    set(QStringLiteral("0"));
    EXPECT_EQ(AIConnectTimeoutSeconds(), 5);
    set({});
}

class AITableDefinitions : public ConnectionTest {};

TEST_F(AITableDefinitions, ColumnsOfTablesViewsAndSynonymsAreReadWithTheirBinds) {
    TfrmObject* cw = open();
    const QString tab = TableDefinitionSql(QStringLiteral("TABLE"));
    const QString syn = TableDefinitionSql(QStringLiteral("SYNONYM"));
    server->on(tab)
        .returns({{"COLUMN_NAME", FieldType::Varchar2}, {"DATA_TYPE", FieldType::Varchar2}},
                 {{"EMPNO", "NUMBER"}, {"ENAME", "VARCHAR2"}})
        .then()
        .returns({{"COLUMN_NAME", FieldType::Varchar2}, {"DATA_TYPE", FieldType::Varchar2}}, {{"X", "DATE"}});
    server->on(syn).returns({{"COLUMN_NAME", FieldType::Varchar2}, {"DATA_TYPE", FieldType::Varchar2}},
                            {{"ID", "NUMBER"}});
    server->clearLog();
    const QString tables = QStringLiteral("SCOTT.EMP(TABLE)\r\nSCOTT.V1(VIEW)\r\nHR.S1(SYNONYM)\r\nbad line");
    const QString out = GetTableDefinitionList(cw, tables, 100000);
    EXPECT_EQ(out, QStringLiteral("EMP\r\n(\r\nEMPNO NUMBER\r\nENAME VARCHAR2\r\n)\r\n"
                                  "V1\r\n(\r\nX DATE\r\n)\r\n"
                                  "S1\r\n(\r\nID NUMBER\r\n)\r\n"));
    const auto last = server->lastStatement(QStringLiteral("USER_SYNONYMS"));
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(last->bind(QStringLiteral("OWNER")), qzo::db::Value("HR"));
    EXPECT_EQ(last->bind(QStringLiteral("SYNONYM_NAME")), qzo::db::Value("S1"));
    const QString cut = GetTableDefinitionList(cw, tables, 20);
    EXPECT_EQ(cut.size(), 20);
    EXPECT_TRUE(cut.startsWith(QStringLiteral("EMP\r\n(\r\n"))) << cut.toStdString();
}

TEST(AIClientRegistration, TheSqlSubsystemProvidesTheAIWindow) {
    qzo::app::CatalogSnapshot snapshot;
    RegisterSql();
    EXPECT_TRUE(qzo::app::catalog().Has<qzo::app::SvcAIWindow>());
}

TEST_F(AITableDefinitions, TheWaitingWindowReadsTheDefinitionsOnItsOwnersConnection) {
    TfrmObject* cw = open();
    FrameHost* host = CreateForm<FrameHost>(cw);
    host->frame->ShowData();
    server->on(TableDefinitionSql(QStringLiteral("TABLE")))
        .returns({{"COLUMN_NAME", FieldType::Varchar2}, {"DATA_TYPE", FieldType::Varchar2}},
                 {{"EMPNO", "NUMBER"}});
    AIHttpStub stub;
    stub.QueueJson(R"j({"MessageID":"OK","Message":"SCOTT.EMP(TABLE)"})j");
    stub.QueueJson(R"({"MessageID":"OK","Message":"SELECT EMPNO FROM EMP"})");
    TqzRegistry& reg = qzRegistry();
    ASSERT_TRUE(reg.OpenKey(kQzRegKey, true));
    reg.WriteString(QStringLiteral("QZApiURL"), stub.BaseUrl());
    reg.CloseKey();
    qzo::test::ScriptedResponder responder;
    responder.answerDialog([](QDialog* d) { return d->exec(); });
    const TAIResult r = TfrmAI::Run(host->frame->txtSQL, atSqlGenerateTableList,
                                    QStringLiteral("SCOTT.EMP(TABLE)"), QStringLiteral("番号"));
    EXPECT_EQ(r.Message, QStringLiteral("SELECT EMPNO FROM EMP"));
    ASSERT_EQ(stub.requests.size(), 2);
    EXPECT_TRUE(stub.requests[1].body.endsWith(R"j("TableList":"EMP\r\n(\r\nEMPNO NUMBER\r\n)\r\n"})j"))
        << stub.requests[1].body.constData();
    delete host;
}
