// The editor frame's AI panel with the AI window replaced by a scripted one:
// enabled states, the text sent, the answers put into the editor, the syntax-check
// dialog and the table list.

#include "app/color_scheme.h"
#include "app/server_release.h"
#include "connection/connection_fixture.h"

#include "app/catalog.h"
#include "app/services.h"
#include "controls/memo.h"
#include "frame_host.h"
#include "sql/ai_panel.h"
#include "sql/editor_frame.h"
#include "sql/syntax_check_dialog.h"
#include "support/dialog_responder.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

using namespace qzo::connection;

using namespace qzo::app;
using namespace qzo::controls;

using namespace qzo::sql;
using qzo::db::FieldType;
namespace mb = qzo::platform::mb;

namespace {

struct AICall {
    TqzApiType type;
    QString sql;
    QString prompt;
};

}  // namespace

class AIPanelTest : public ConnectionTest {
protected:
    void SetUp() override {
        ConnectionTest::SetUp();
        m_savedEntry = AIEntry();
        AIEntry().IsConnected = [this] { return online; };
        qzo::app::catalog().Provide<qzo::app::SvcAIWindow>(
            [this](QWidget*, TqzApiType type, const QString& sql, const QString& prompt) {
                calls.push_back({type, sql, prompt});
                return answer;
            });
        G_Option.UseAI = true;
        cw = open();
        host = CreateForm<FrameHost>(cw);
        frame = host->frame;
        frame->ShowData();
        panel = frame->AIPanel();
        memo = frame->txtSQL;
    }
    void TearDown() override {
        delete host;
        AIEntry() = m_savedEntry;
        ConnectionTest::TearDown();
    }

    qzo::app::CatalogSnapshot m_snapshot;
    TAIEntry m_savedEntry;
    bool online = true;
    TAIResult answer{QStringLiteral("OK"), QStringLiteral("ANSWER")};
    std::vector<AICall> calls;
    TfrmObject* cw = nullptr;
    FrameHost* host = nullptr;
    TfraMemo* frame = nullptr;
    TAIPanel* panel = nullptr;
    TqzMemo* memo = nullptr;
};

TEST_F(AIPanelTest, EnabledStatesFollowTheOptionWithinOneTick) {
    memo->SetText(QStringLiteral("SELECT 1 FROM DUAL"));
    G_Option.UseAI = false;
    QTest::qWait(1100);
    EXPECT_FALSE(panel->btnSyntaxCheck->isEnabled());
    EXPECT_FALSE(panel->btnSQLFormatAI->isEnabled());
    EXPECT_FALSE(panel->btnSQLGenerate->isEnabled());
    EXPECT_FALSE(panel->txtAnyPrompt->isEnabled());
    EXPECT_FALSE(panel->txtSQLGenerate->isEnabled());
    EXPECT_EQ(panel->lblAIStatus->text(), QStringLiteral("OFF"));
    EXPECT_EQ(
        panel->lblAIStatus->styleSheet(),
        QStringLiteral("color: %1;").arg(qzo::app::SchemeColor(qzo::app::TSchemeRole::ErrorText).name()));
    G_Option.UseAI = true;
    QTest::qWait(1100);
    EXPECT_TRUE(panel->btnSyntaxCheck->isEnabled());
    EXPECT_TRUE(panel->btnSQLFormatAI->isEnabled());
    EXPECT_TRUE(panel->txtAnyPrompt->isEnabled());
    EXPECT_EQ(panel->lblAIStatus->text(), QStringLiteral("ON"));
    EXPECT_EQ(
        panel->lblAIStatus->styleSheet(),
        QStringLiteral("color: %1;").arg(qzo::app::SchemeColor(qzo::app::TSchemeRole::NoticeText).name()));
    // the prompt buttons wait for text in their boxes
    EXPECT_FALSE(panel->btnAnyPrompt->isEnabled());
    EXPECT_FALSE(panel->btnSQLGenerate->isEnabled());
    host->show();
    panel->txtSQLGenerate->setFocus();
    QTest::keyClick(panel->txtSQLGenerate, Qt::Key_Space);
    EXPECT_TRUE(panel->btnSQLGenerate->isEnabled());  // blanks count while the box has the focus
    QFocusEvent leave(QEvent::FocusOut);
    QApplication::sendEvent(panel->txtSQLGenerate, &leave);
    EXPECT_FALSE(panel->btnSQLGenerate->isEnabled());
    memo->SetText(QString());
    EXPECT_FALSE(panel->btnSyntaxCheck->isEnabled());
}

TEST_F(AIPanelTest, TextToSendStartsAtTheLineOfTheSelection) {
    memo->SetText(QStringLiteral("日本語のコメント\r\nSELECT A, B FROM T\r\nWHERE X = 1"));
    memo->setSelection(1, 10, 2, 5);
    EXPECT_EQ(panel->GetSQLforAI(), QStringLiteral("SELECT A, B FROM T\r\nWHERE"));
    EXPECT_EQ(memo->selectedText(), QStringLiteral("SELECT A, B FROM T\r\nWHERE"));
    memo->setCursorPosition(0, 0);
    EXPECT_EQ(panel->GetSQLforAI(), memo->Text());
    EXPECT_EQ(memo->selectedText(), memo->Text());
}

TEST_F(AIPanelTest, RefusalsSayOnceAndSendNothing) {
    memo->SetText(QString(10001, QLatin1Char('x')) + QStringLiteral("\r\n") +
                  QString(10001, QLatin1Char('y')));
    qzo::test::ScriptedResponder r;
    r.answer(mb::IDOK);
    panel->actSQLFormatAIExecute();
    ASSERT_EQ(r.messages().size(), 1);
    EXPECT_EQ(r.messages()[0].text,
              QStringLiteral("1行の文字数が10000文字を超えているため、実行できません。"));
    EXPECT_EQ(r.messages()[0].icon(), unsigned(mb::ICONWARNING));

    memo->SetText(QStringLiteral("SELECT 1 FROM DUAL"));
    online = false;
    r.answer(mb::IDOK);
    panel->actSyntaxCheckExecute();
    ASSERT_EQ(r.messages().size(), 2);
    EXPECT_EQ(r.messages()[1].text,
              QStringLiteral("インターネットに接続できないため、実行することができません。"));
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(memo->Text(), QStringLiteral("SELECT 1 FROM DUAL"));
}

// A password typed into the SQL never goes to the web service, whichever
// operation is asked and however the SQL carries it; the editor keeps it. A
// selection that leaves it out is sent, and so is a CONNECT BY query.
TEST_F(AIPanelTest, SqlHoldingAPasswordIsNotSent) {
    const QString refusal =
        QStringLiteral("パスワードを含むSQLはAIに送信できません。パスワードを除いてから実行してください。");
    const QString texts[] = {
        QStringLiteral("ALTER USER HR IDENTIFIED BY \"Tiger#1\""),
        QStringLiteral("CREATE USER APP\r\n  IDENTIFIED BY\r\n  s3cret DEFAULT TABLESPACE USERS"),
        QStringLiteral("CREATE DATABASE LINK L CONNECT TO HR IDENTIFIED BY pw USING 'ORCL'"),
        QStringLiteral("CONNECT scott/tiger@orcl"),
    };
    panel->txtAnyPrompt->setPlainText(QStringLiteral("説明して"));
    const std::function<void()> operations[] = {
        [this] { panel->actSyntaxCheckExecute(); },
        [this] { panel->actSQLFormatAIExecute(); },
        [this] { panel->actAnyPromptExecute(); },
    };
    qzo::test::ScriptedResponder r;
    int told = 0;
    for (const QString& text : texts)
        for (const auto& operation : operations) {
            memo->SetText(text);
            r.answer(mb::IDOK);
            operation();
            ASSERT_EQ(r.messages().size(), ++told) << text.toStdString();
            EXPECT_EQ(r.messages().last().text, refusal);
            EXPECT_EQ(r.messages().last().icon(), unsigned(mb::ICONWARNING));
            EXPECT_EQ(memo->Text(), text);
        }
    EXPECT_TRUE(calls.empty());

    memo->SetText(QStringLiteral("SELECT 1 FROM DUAL\r\nALTER USER HR IDENTIFIED BY pw"));
    memo->setSelection(0, 0, 0, 18);
    panel->actSQLFormatAIExecute();
    memo->SetText(QStringLiteral("SELECT ID FROM T START WITH P IS NULL CONNECT BY PRIOR ID = P"));
    panel->actSQLFormatAIExecute();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].sql, QStringLiteral("SELECT 1 FROM DUAL"));
    EXPECT_EQ(calls[1].sql, QStringLiteral("SELECT ID FROM T START WITH P IS NULL CONNECT BY PRIOR ID = P"));
}

TEST_F(AIPanelTest, FormatReplacesFromTheLineStartToTheSelectionEnd) {
    memo->SetText(QStringLiteral("SELECT A\r\nFROM T WHERE 1 = 1\r\nORDER BY A"));
    memo->setSelection(1, 5, 1, 6);
    answer = {QStringLiteral("OK"), QStringLiteral("FROM\r\n  T")};
    panel->actSQLFormatAIExecute();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].type, atSqlFormat);
    EXPECT_EQ(calls[0].sql, QStringLiteral("FROM T"));
    EXPECT_EQ(memo->Text(), QStringLiteral("SELECT A\r\nFROM\r\n  T WHERE 1 = 1\r\nORDER BY A"));
}

TEST_F(AIPanelTest, AServiceErrorIsShownWithItsCodeAndTheEditorStays) {
    memo->SetText(QStringLiteral("SELECT 1 FROM DUAL"));
    panel->txtAnyPrompt->setPlainText(QStringLiteral("大文字に"));
    answer = {QStringLiteral("E42"), QStringLiteral("失敗")};
    qzo::test::ScriptedResponder r;
    r.answer(mb::IDOK);
    panel->actAnyPromptExecute();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].prompt, QStringLiteral("大文字に"));
    ASSERT_EQ(r.messages().size(), 1);
    EXPECT_EQ(r.messages()[0].text, QStringLiteral("E42:失敗"));
    EXPECT_EQ(memo->Text(), QStringLiteral("SELECT 1 FROM DUAL"));
}

TEST_F(AIPanelTest, SyntaxCheckAppliesTheProposalOnlyOnOk) {
    memo->SetText(QStringLiteral("SELEC 1 FROM DUAL"));
    answer = {QStringLiteral("OK"),
              QStringLiteral(R"({"IsError":true,"Description":"SELECTの綴り","Sql":"SELECT 1 FROM DUAL"})")};
    qzo::test::ScriptedResponder r;
    QString shownDescription;
    r.answerDialogOf<TfrmSyntaxCheck>([&](TfrmSyntaxCheck* d) {
        shownDescription = d->txtDescription->Text();
        EXPECT_FALSE(d->btnCancel->isHidden());
        return 2;
    });
    panel->actSyntaxCheckExecute();
    EXPECT_EQ(shownDescription, QStringLiteral("SELECTの綴り"));
    EXPECT_EQ(memo->Text(), QStringLiteral("SELEC 1 FROM DUAL"));

    r.answerDialogOf<TfrmSyntaxCheck>([](TfrmSyntaxCheck*) { return int(QDialog::Accepted); });
    panel->actSyntaxCheckExecute();
    EXPECT_EQ(memo->Text(), QStringLiteral("SELECT 1 FROM DUAL"));
    int line = -1, index = -1;
    memo->getCursorPosition(&line, &index);
    EXPECT_EQ(line, 0);
    EXPECT_EQ(index, 0);

    answer = {QStringLiteral("OK"), QStringLiteral(R"({"IsError":false,"Description":"ok","Sql":""})")};
    r.answerDialogOf<TfrmSyntaxCheck>([&](TfrmSyntaxCheck* d) {
        shownDescription = d->txtDescription->Text();
        EXPECT_TRUE(d->btnCancel->isHidden());
        EXPECT_EQ(d->btnOk->text(), QStringLiteral("閉じる"));
        return int(QDialog::Accepted);
    });
    panel->actSyntaxCheckExecute();
    EXPECT_EQ(shownDescription, QStringLiteral("構文エラーは見つかりませんでした。"));
    EXPECT_EQ(memo->Text(), QStringLiteral("SELECT 1 FROM DUAL"));
}

TEST_F(AIPanelTest, GenerationSendsTheUsersTablesAndReplacesOrInserts) {
    const QString sql = TableListSql(qzo::app::release::kOracle12_1);
    EXPECT_EQ(sql, QStringLiteral(
                       "SELECT :OWNER, TABLE_NAME, 'TABLE' FROM USER_TABLES WHERE DROPPED <> 'YES' UNION "
                       "SELECT :OWNER, VIEW_NAME, 'VIEW' FROM USER_VIEWS UNION SELECT S.TABLE_OWNER, "
                       "S.SYNONYM_NAME, 'SYNONYM' FROM USER_SYNONYMS S, ALL_TABLES T WHERE S.TABLE_OWNER = "
                       "T.OWNER AND S.TABLE_NAME = T.TABLE_NAME AND S.TABLE_OWNER <> :OWNER AND S.DB_LINK "
                       "IS NULL AND T.DROPPED <> 'YES'"));
    EXPECT_FALSE(TableListSql(qzo::app::release::kOracle9_2).contains(QStringLiteral("DROPPED")));
    server->on(sql).returns(
        {{"A", FieldType::Varchar2}, {"B", FieldType::Varchar2}, {"C", FieldType::Varchar2}},
        {{"SCOTT", "EMP", "TABLE"}, {"HR", "JOBS", "SYNONYM"}});
    memo->SetText(QStringLiteral("old text"));
    panel->txtSQLGenerate->setPlainText(QStringLiteral("社員一覧"));
    answer = {QStringLiteral("OK"), QStringLiteral("SELECT * FROM EMP")};
    panel->actSQLGenerateExecute();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].type, atSqlGenerateTableList);
    EXPECT_EQ(calls[0].sql, QStringLiteral("SCOTT.EMP(TABLE)\r\nHR.JOBS(SYNONYM)"));
    EXPECT_EQ(calls[0].prompt, QStringLiteral("社員一覧"));
    EXPECT_EQ(server->lastStatement(QStringLiteral("USER_TABLES"))->bind(QStringLiteral("OWNER")),
              qzo::db::Value("SCOTT"));
    EXPECT_EQ(memo->Text(), QStringLiteral("SELECT * FROM EMP"));
    EXPECT_EQ(panel->GetTableList(10), QStringLiteral("SCOTT.EMP("));

    memo->SetText(QString());
    panel->actSQLGenerateExecute();
    EXPECT_EQ(memo->Text(), QStringLiteral("SELECT * FROM EMP"));
}

TEST_F(AIPanelTest, AnEmptyTableListAsksForThePlainGeneration) {
    server->on(TableListSql(qzo::app::release::kOracle12_1))
        .returns({{"A", FieldType::Varchar2}, {"B", FieldType::Varchar2}, {"C", FieldType::Varchar2}}, {});
    panel->actSQLGenerateExecute();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].type, atSqlGenerate);
    EXPECT_TRUE(calls[0].sql.isEmpty());
}

TEST(SyntaxCheckDialog, EnterAppliesAndAnEmptyProposalIsAPlainMessage) {
    struct Case {
        QString sql;
        bool close;  // the window's close button instead of Enter
        int expected;
    } cases[] = {
        {QStringLiteral("SELECT 1 FROM DUAL"), false, 1},
        {QStringLiteral("SELECT 1 FROM DUAL"), true, 2},
        {QString(), false, 1},
    };
    for (const Case& c : cases) {
        qzo::test::ScriptedResponder r;
        QSize shownSize;
        bool confirmShown = false;
        r.answerDialogOf<TfrmSyntaxCheck>([&](TfrmSyntaxCheck* d) {
            QTimer::singleShot(0, d, [&, d] {
                shownSize = d->size();
                confirmShown = d->lblConfirm->isVisible();
                if (c.close)
                    d->close();
                else
                    QTest::keyClick(d->focusWidget() ? d->focusWidget() : d, Qt::Key_Return);
            });
            return d->exec();
        });
        EXPECT_EQ(TfrmSyntaxCheck::ShowWindow(nullptr, QStringLiteral("説明"), c.sql), c.expected);
        EXPECT_EQ(confirmShown, !c.sql.isEmpty());
        if (c.sql.isEmpty()) {
            EXPECT_EQ(shownSize, QSize(400, 300));
        }
    }
}
