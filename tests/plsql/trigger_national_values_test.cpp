// How the trigger runner writes the typed values of national character
// columns (NCHAR, NVARCHAR2, NCLOB).
//
// The block's text reaches the server in the database character set, so a
// plain or N'...' literal loses every character that set lacks. Only ASCII is
// safe everywhere: any other character goes as its UTF-16 code through UNISTR,
// with a backslash written twice there, as UNISTR reads it.

#include "exec_proc_fixture.h"

#include "app/object_types.h"
#include "controls/string_grid.h"
#include "plsql/exec_trigger.h"
#include "plsql/runner_kit.h"
#include "support/dialog_responder.h"

using namespace qzo::plsql;
namespace mb = qzo::platform::mb;

namespace {

TEST(TriggerNationalValues, NonAsciiCharactersGoAsTheirCodes) {
    struct Case {
        const char* type;
        const char* value;
        const char* text;
    };
    // clang-format off
    const Case cases[] = {
        {"NVARCHAR2", "abc", "N'abc'"},
        {"NCHAR", "O'Neil", "N'O''Neil'"},
        {"NCLOB", "a\\b", "N'a\\b'"},
        {"NVARCHAR2", "日本", "UNISTR('\\65E5\\672C')"},
        {"NCHAR", "é'\\x", "UNISTR('\\00E9''\\\\x')"},
        // a character beyond the first plane is written as its two halves
        {"NVARCHAR2", "\xF0\x9F\x98\x80", "UNISTR('\\D83D\\DE00')"},
        {"NCLOB", "ü", "TO_NCLOB(UNISTR('\\00FC'))"},
        {"NVARCHAR2", "", "NULL"},
        {"NVARCHAR2", "SYSDATE", "SYSDATE"},
        // the other character types keep their plain literal
        {"VARCHAR2", "日本", "'日本'"},
        {"CLOB", "ü", "'ü'"},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(GetValueText(QString::fromLatin1(c.type), QString::fromUtf8(c.value)),
                  QString::fromUtf8(c.text))
            << c.type << " " << c.value;
}

// A text literal holds at most 4000 bytes: a long value is joined from pieces
// that each fit, never cutting a character's code in two; an NCLOB's pieces
// are NCLOBs, so that the join is not held to a character string's length.
TEST(TriggerNationalValues, ALongValueIsJoinedFromPiecesThatFit) {
    const QString value = QStringLiteral("a") + QString(1000, QChar(0x3042));
    for (const char* type : {"NVARCHAR2", "NCLOB"}) {
        const QString text = GetValueText(QString::fromLatin1(type), value);
        const bool lob = QLatin1String(type) == QLatin1String("NCLOB");
        const QString open = lob ? QStringLiteral("TO_NCLOB(UNISTR('") : QStringLiteral("UNISTR('");
        const QString close = lob ? QStringLiteral("'))") : QStringLiteral("')");
        const QStringList pieces = text.split(QStringLiteral(" || "));
        ASSERT_EQ(pieces.size(), 2) << type;
        QString joined;
        for (const QString& piece : pieces) {
            ASSERT_TRUE(piece.startsWith(open) && piece.endsWith(close))
                << type << " " << piece.left(30).toStdString();
            const QString inner = piece.mid(open.size(), piece.size() - open.size() - close.size());
            EXPECT_LE(inner.size(), 4000) << type;
            // whole codes only, after the one ASCII letter leading the value
            const QString codes = inner.startsWith(QLatin1Char('a')) ? inner.mid(1) : inner;
            EXPECT_TRUE(codes.startsWith(QLatin1Char('\\')) && codes.size() % 5 == 0) << type;
            joined += inner;
        }
        EXPECT_EQ(joined, QStringLiteral("a") + QStringLiteral("\\3042").repeated(1000)) << type;
    }
}

class TriggerNationalRunTest : public DebugOptionsTest {};

// The block the server gets holds the national value by its codes.
TEST_F(TriggerNationalRunTest, RunWritesTheCodesIntoTheBlock) {
    answerTrigger("INSERT", {{"N", "NVARCHAR2", 40, nullptr, nullptr, 20, "C"},
                             {"V", "VARCHAR2", 20, nullptr, nullptr, 20, "C"}});
    TfrmExecTrigger* trigger =
        TfrmExecTrigger::Create(cw, QStringLiteral("SCOTT"), QStringLiteral("TRG"), qzo::app::otTrigger,
                                QStringLiteral("S"), QStringLiteral("T"));
    ASSERT_NE(trigger, nullptr);
    trigger->grdColumn->setCells(2, 1, QString::fromUtf8("東京"));
    trigger->grdColumn->setCells(2, 2, QStringLiteral("x"));
    const QString block =
        QStringLiteral("BEGIN\nINSERT INTO S.T\n(N,V)\n VALUES \n(UNISTR('\\6771\\4EAC'),'x');\n"
                       "COMMIT;\nEND;");
    server->on(QString::fromLatin1(kSqlTransactionId)).returns({{"ID", FieldType::Varchar2}}, {{nullptr}});
    server->on(QStringLiteral("BEGIN DBMS_OUTPUT.ENABLE(20000); END;"));
    server->on(block);
    server->on(kSqlGetLine).setsOut("STATUS", Value(1));
    server->on(QStringLiteral("BEGIN DBMS_OUTPUT.DISABLE; END;"));
    server->clearLog();
    qzo::test::ScriptedResponder responder;
    CheckQuestion shown;
    responder.answerDialog(answerChecks(mb::IDYES, {false}, &shown)).answer(mb::IDOK);
    trigger->btnExecClick();
    EXPECT_EQ(ran().count(block), 1);
    EXPECT_EQ(trigger->ExecStatus, TTriggerStatus::tsEndComplite);
}

}  // namespace
