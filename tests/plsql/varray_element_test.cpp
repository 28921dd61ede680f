// The elements of a VARRAY argument are written into the call block, not
// bound. A date or a binary floating-point number written as the typed text
// would be read by the session's date format or decimal character, so a date
// typed as the runner reads dates failed, or read as another date, where the
// session writes dates otherwise: such an element goes as a literal whose
// meaning no session setting changes, and one that is no value of its type
// stops the run before it is sent.

#include "plsql/exec_block.h"

#include "platform/application.h"

#include <gtest/gtest.h>

using namespace qzo::plsql;

namespace {

TExecNode element(int index, const QString& type, const QString& value) {
    TExecNode n;
    n.text = QString::number(index);
    n.parent = 0;
    n.image = kImageIn;
    n.type = type;
    n.value = value;
    return n;
}

TExecBlock varrayOf(const QString& type, const QString& value, const TEvaluateExpression& evaluate) {
    TExecNode varray;
    varray.text = QStringLiteral("V");
    varray.image = kImageIn;
    varray.type = QStringLiteral("VARRAY");
    varray.declType = QStringLiteral("T");
    TExecProgram program;
    program.schema = QStringLiteral("S");
    program.name = QStringLiteral("P");
    program.userName = QStringLiteral("SCOTT");
    return BuildExecBlock({varray, element(1, type, value)}, program, false, evaluate);
}

TEST(VarrayElement, DatesAndBinaryNumbersGoAsLiteralsNoSessionSettingReads) {
    QStringList asked;
    const TEvaluateExpression evaluate = [&asked](const QString& text) {
        asked << text;
        return text == QLatin1String("CURRENT_DATE") ? QStringLiteral("2024-03-04 05:06:07") : text;
    };
    struct Case {
        const char* type;
        const char* value;
        const char* line;
    };
    // clang-format off
    const Case cases[] = {
        {"DATE", "2024/01/02", "  A0(1) := TO_DATE('2024-01-02 00:00:00', 'YYYY-MM-DD HH24:MI:SS');"},
        {"DATE", "2024/01/02 03:04:05", "  A0(1) := TO_DATE('2024-01-02 03:04:05', 'YYYY-MM-DD HH24:MI:SS');"},
        {"TIMESTAMP", "2024/01/02 03:04:05.5",
         "  A0(1) := TO_TIMESTAMP('2024-01-02 03:04:05.500000000', 'YYYY-MM-DD HH24:MI:SS.FF9');"},
        // an expression the server evaluates for the runner, as for a date argument
        {"DATE", "CURRENT_DATE", "  A0(1) := TO_DATE('2024-03-04 05:06:07', 'YYYY-MM-DD HH24:MI:SS');"},
        // SYSDATE stays the expression it is, evaluated at the call
        {"DATE", "SYSDATE + 1", "  A0(1) := SYSDATE + 1;"},
        {"BINARY_DOUBLE", " 1.5 ", "  A0(1) := 1.5d;"},
        {"BINARY_FLOAT", "2e3", "  A0(1) := 2e3f;"},
        {"BINARY_DOUBLE", "NaN", "  A0(1) := 'NaN';"},
        {"DATE", "", "  A0(1) := '';"},
        {"VARCHAR2", "2024/01/02", "  A0(1) := '2024/01/02';"},
    };
    // clang-format on
    for (const Case& c : cases) {
        const TExecBlock b = varrayOf(QString::fromLatin1(c.type), QString::fromUtf8(c.value), evaluate);
        EXPECT_TRUE(b.lines.contains(QString::fromUtf8(c.line))) << c.type << " " << c.value << "\n"
                                                                 << b.sql().toStdString();
        EXPECT_TRUE(b.binds.empty()) << c.type << " " << c.value;
    }
    EXPECT_EQ(asked, QStringList{"CURRENT_DATE"});
}

TEST(VarrayElement, AnElementThatIsNoValueOfItsTypeStopsTheBlock) {
    const TEvaluateExpression echo = [](const QString& text) { return text; };
    struct Case {
        const char* type;
        const char* value;
        const char* message;
    };
    // clang-format off
    const Case cases[] = {
        {"DATE", "tomorrow", "パラメータ「V.1」の値「tomorrow」は日付として認識できません。"},
        {"TIMESTAMP", "2024/02/30", "パラメータ「V.1」の値「2024/02/30」は日付として認識できません。"},
        {"BINARY_DOUBLE", "1,5", "パラメータ「V.1」の値「1,5」は数値ではありません。"},
        {"BINARY_FLOAT", "1e999", "パラメータ「V.1」の値「1e999」は数値ではありません。"},
    };
    // clang-format on
    for (const Case& c : cases) {
        try {
            varrayOf(QString::fromLatin1(c.type), QString::fromUtf8(c.value), echo);
            ADD_FAILURE() << c.type << " " << c.value << " built a block";
        } catch (const qzo::platform::Exception& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.message));
        }
    }
}

}  // namespace
