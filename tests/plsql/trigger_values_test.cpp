// How the trigger runner writes the typed values of number columns, and the
// runs it refuses because no statement can be made of them.
//
// A number goes into the statement as a numeric literal whatever its column's
// number type: as a text literal the server converts it by the session's
// decimal character, so "2.5" fails in a session that writes "2,5". An INSERT
// or UPDATE with every column left out has no VALUES or SET to write.

#include "exec_proc_fixture.h"

#include "app/object_types.h"
#include "controls/string_grid.h"
#include "plsql/exec_trigger.h"
#include "plsql/runner_kit.h"
#include "support/dialog_responder.h"

#include <QTest>

using namespace qzo::plsql;
namespace mb = qzo::platform::mb;

namespace {

TEST(TriggerNumberValues, EveryNumberTypeTakesANumericLiteral) {
    struct Case {
        const char* type;
        const char* value;
        const char* text;
    };
    // clang-format off
    const Case cases[] = {
        {"FLOAT", "2.5", "2.5"},
        {"FLOAT", " -0.25 ", "-0.25"},
        {"FLOAT", "1e-3", "1e-3"},
        {"BINARY_FLOAT", "1.5", "1.5f"},
        {"BINARY_FLOAT", "+3", "+3f"},
        // beyond NUMBER's range, still a BINARY_DOUBLE
        {"BINARY_DOUBLE", "1.7e300", "1.7e300d"},
        {"BINARY_DOUBLE", ".5", ".5d"},
        // the texts the server itself converts to infinity and not-a-number
        {"BINARY_DOUBLE", "NaN", "'NaN'"},
        {"BINARY_FLOAT", " -inf ", "'-inf'"},
        {"BINARY_DOUBLE", "", "NULL"},
        {"BINARY_DOUBLE", "ABS(-2.5)", "ABS(-2.5)"},
        {"NUMBER", "2.5", "2.5"},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(GetValueText(QString::fromLatin1(c.type), QString::fromUtf8(c.value)),
                  QString::fromUtf8(c.text))
            << c.type << " " << c.value;
}

TEST(TriggerNumberValues, ABinaryNumberThatIsNoNumberIsRefused) {
    struct Case {
        const char* type;
        const char* value;
        bool fits;
    };
    // clang-format off
    const Case cases[] = {
        {"BINARY_FLOAT", "1,5", false},
        {"BINARY_DOUBLE", "abc", false},
        {"BINARY_DOUBLE", "1.5d", false},
        {"BINARY_DOUBLE", "Infinity", false},
        {"BINARY_DOUBLE", "-2.5E10", true},
        {"BINARY_FLOAT", "INF", true},
        {"BINARY_FLOAT", "nan", true},
        {"BINARY_DOUBLE", "", true},
        {"FLOAT", "1,5", false},
    };
    // clang-format on
    for (const Case& c : cases) {
        const auto problem = ValidateValues(
            {{"A", "NUMBER", "1"}, {"B", QString::fromLatin1(c.type), QString::fromUtf8(c.value)}});
        if (c.fits) {
            EXPECT_FALSE(problem) << c.type << " " << c.value;
        } else {
            ASSERT_TRUE(problem) << c.type << " " << c.value;
            EXPECT_EQ(problem->row, 1);
            EXPECT_EQ(problem->message, QStringLiteral("小数型を入力して下さい。"));
        }
    }
}

class TriggerValuesTest : public DebugOptionsTest {
protected:
    TfrmExecTrigger* openTrigger(const std::vector<Row>& columns) {
        answerTrigger("INSERT OR UPDATE", columns);
        trigger = TfrmExecTrigger::Create(cw, QStringLiteral("SCOTT"), QStringLiteral("TRG"),
                                          qzo::app::otTrigger, QStringLiteral("S"), QStringLiteral("T"));
        return trigger;
    }
    void type(int row, const QString& value) { trigger->grdColumn->setCells(2, row, value); }

    TfrmExecTrigger* trigger = nullptr;
};

const std::vector<Row> kNumberColumns{{"F", "FLOAT", 22, 126, nullptr, 0, nullptr},
                                      {"BF", "BINARY_FLOAT", 4, nullptr, nullptr, 0, nullptr},
                                      {"BD", "BINARY_DOUBLE", 8, nullptr, nullptr, 0, nullptr}};

// The block the server gets holds the numbers as literals.
TEST_F(TriggerValuesTest, RunWritesTheNumbersAsLiterals) {
    openTrigger(kNumberColumns);
    type(1, QStringLiteral("2.5"));
    type(2, QStringLiteral("0.125"));
    type(3, QStringLiteral("NaN"));
    const QString block =
        QStringLiteral("BEGIN\nINSERT INTO S.T\n(F,BF,BD)\n VALUES \n(2.5,0.125f,'NaN');\nCOMMIT;\nEND;");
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

// Every column left out: neither the run nor DEBUG sends anything; the user
// is told why, on the grid.
TEST_F(TriggerValuesTest, InsertOrUpdateWithEveryColumnLeftOutIsRefused) {
    struct Case {
        const char* dmlType;
        std::vector<Row> columns;
        const char* message;
    };
    const Case cases[] = {
        {"INSERT", kNumberColumns, "挿入する列がありません。対象外以外の値を1つ以上入力して下さい。"},
        {"UPDATE", kNumberColumns, "更新する列がありません。対象外以外の値を1つ以上入力して下さい。"},
        // a table whose columns the dictionary did not list
        {"INSERT", {}, "挿入する列がありません。対象外以外の値を1つ以上入力して下さい。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.dmlType) + " of " + std::to_string(c.columns.size()) + " columns");
        openTrigger(c.columns);
        for (int r = 1; r < trigger->grdColumn->RowCount(); ++r)
            type(r, kNotTarget);
        trigger->cmbDMLType->setCurrentText(QString::fromLatin1(c.dmlType));
        trigger->txtWhere->SetText(QStringLiteral("F = 1"));
        for (QToolButton* button : {trigger->btnExec, trigger->btnDebug}) {
            server->clearLog();
            qzo::test::ScriptedResponder responder;
            responder.answer(mb::IDOK);
            QTest::mouseClick(button, Qt::LeftButton);
            EXPECT_TRUE(ran().isEmpty()) << button->objectName().toStdString();
            ASSERT_EQ(responder.messages().size(), 1) << button->objectName().toStdString();
            EXPECT_EQ(responder.messages().first().text, QString::fromUtf8(c.message));
            EXPECT_EQ(responder.messages().first().icon(), unsigned(mb::ICONWARNING));
        }
        delete trigger->parentWidget();
    }
}

}  // namespace
