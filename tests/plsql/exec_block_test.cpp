// The generated call block, built directly from plain trees: the query and
// block forms, declarations, values, the call, the read-back, the debug lines,
// the variable paths and the binds with their types, directions and values.

#include "plsql/exec_block.h"

#include "platform/application.h"

#include <gtest/gtest.h>

using namespace qzo::plsql;
using qzo::db::FieldType;
using qzo::db::ParamDirection;
using qzo::db::Value;

namespace {

TExecNode node(const QString& text, int parent, int image, const QString& type, const QString& value = {},
               const QString& decl = {}) {
    TExecNode n;
    n.text = text;
    n.parent = parent;
    n.image = image;
    n.type = type;
    n.value = value;
    n.declType = decl.isEmpty() && !type.startsWith(QLatin1String("PL/SQL")) &&
                         type != QLatin1String("TABLE") && type != QLatin1String("VARRAY")
                     ? type
                     : decl;
    return n;
}

TExecProgram program(const QString& schema = QStringLiteral("S"), const QString& name = QStringLiteral("P")) {
    TExecProgram p;
    p.schema = schema;
    p.name = name;
    p.userName = QStringLiteral("SCOTT");
    return p;
}

TExecBlock build(const std::vector<TExecNode>& nodes, const TExecProgram& p = program(), bool debug = false,
                 TEvaluateExpression evaluate = {}) {
    return BuildExecBlock(nodes, p, debug, evaluate);
}

const TExecBind* bind(const TExecBlock& b, const QString& name) {
    for (const TExecBind& x : b.binds)
        if (x.name == name)
            return &x;
    return nullptr;
}

}  // namespace

TEST(ExecBlock, ProcedureWithoutArgumentsIsThreeLines) {
    const TExecBlock b = build({});
    EXPECT_FALSE(b.canOpen);
    EXPECT_EQ(b.lines, (QStringList{"BEGIN", "  S.P;", "END;"}));
    EXPECT_TRUE(b.binds.empty());
}

TEST(ExecBlock, NumberInAndBooleanOutGiveThePartsExample) {
    const TExecBlock b =
        build({node("A", -1, kImageIn, "NUMBER", "12.5"), node("B", -1, kImageOut, "PL/SQL BOOLEAN")});
    EXPECT_EQ(b.lines, (QStringList{"DECLARE", "  P1 BOOLEAN;", "BEGIN", "  S.P", "  (", "    :0,", "    P1",
                                    "  );", "  IF P1 IS NULL THEN :1 := NULL;", "  ELSIF P1 THEN :1 := 1;",
                                    "  ELSIF NOT P1 THEN :1 := 0;", "  END IF;", "END;"}));
    ASSERT_EQ(b.binds.size(), 2u);
    EXPECT_EQ(b.binds[0], (TExecBind{"0", ParamDirection::InOut, FieldType::Number, Value::number("12.5")}));
    EXPECT_EQ(b.binds[1], (TExecBind{"1", ParamDirection::Out, FieldType::Integer, Value(0)}));
}

TEST(ExecBlock, NumberFunctionReturnsIntoBindZero) {
    const TExecBlock b = build({node("RESULT", -1, kImageResult, "NUMBER"),
                                node("A", -1, kImageIn, "VARCHAR2", "x", "VARCHAR2(10)")},
                               program("S", "F"));
    EXPECT_EQ(b.lines, (QStringList{"BEGIN", "  :0 := S.F", "  (", "    :1", "  );", "END;"}));
    ASSERT_EQ(b.binds.size(), 2u);
    EXPECT_EQ(b.binds[0], (TExecBind{"0", ParamDirection::Out, FieldType::Number, Value()}));
    EXPECT_EQ(b.binds[1], (TExecBind{"1", ParamDirection::InOut, FieldType::Varchar2, Value("x")}));
}

TEST(ExecBlock, TableFunctionWithInArgumentsIsAQuery) {
    const TExecBlock b =
        build({node("RESULT", -1, kImageResult, "TABLE", {}, "NUM_TAB"),
               node("X", -1, kImageIn, "NUMBER", "1"), node("Y", -1, kImageIn, "DATE", "2024/01/02")},
              program("S", "F"), true);
    EXPECT_TRUE(b.canOpen);
    EXPECT_EQ(b.lines, (QStringList{"SELECT * ", "  FROM TABLE(S.F(:1, :2))"}));
    ASSERT_EQ(b.binds.size(), 2u);  // no debug bind in the query form
    EXPECT_EQ(b.binds[1].type, FieldType::Date);
    EXPECT_EQ(b.binds[1].value, Value(QDate(2024, 1, 2)));
}

// A program gets its own default only when the argument is not passed:
// arguments after one left out are passed by name.
TEST(ExecBlock, DefaultedArgumentsLeftEmptyAreLeftOutOfTheCall) {
    auto defaulted = [](TExecNode n) {
        n.defaulted = true;
        return n;
    };
    const TExecBlock b =
        build({node("A", -1, kImageIn, "NUMBER", "1"), defaulted(node("B", -1, kImageIn, "VARCHAR2")),
               defaulted(node("C", -1, kImageIn, "NUMBER", "3")),
               defaulted(node("FLAG", -1, kImageIn, "PL/SQL BOOLEAN")),
               defaulted(node("d e", -1, kImageIn, "VARCHAR2", " ")), node("R", -1, kImageOut, "DATE")});
    EXPECT_EQ(b.lines, (QStringList{"BEGIN", "  S.P", "  (", "    :0,", "    C => :2,", "    \"d e\" => :4,",
                                    "    R => :5", "  );", "END;"}));
    QStringList bound;
    for (const TExecBind& x : b.binds)
        bound << x.name;
    EXPECT_EQ(bound, (QStringList{"0", "2", "4", "5"}));

    const TExecBlock query =
        build({node("RESULT", -1, kImageResult, "TABLE", {}, "NUM_TAB"),
               defaulted(node("X", -1, kImageIn, "NUMBER")), node("Y", -1, kImageIn, "NUMBER", "2")},
              program("S", "F"));
    EXPECT_EQ(query.lines, (QStringList{"SELECT * ", "  FROM TABLE(S.F(Y => :2))"}));
}

// Overloads that differ only in their arguments' names are told apart by
// named notation alone: the call of an overload names every argument, a
// record, a boolean and a name needing quotes too; the result and a member
// method's SELF are no arguments of the list.
TEST(ExecBlock, OverloadIsCalledWithEveryArgumentByName) {
    TExecProgram p = program("S", "PKG");
    p.hasSubprogram = true;
    p.subprogram = QStringLiteral("FIND");
    p.overloaded = true;
    const TExecBlock b = build(
        {node("RESULT", -1, kImageResult, "NUMBER"), node("P_ID", -1, kImageIn, "NUMBER", "7"),
         node("P_ROW", -1, kImageInOut, "PL/SQL RECORD", {}, "S.PKG.EMP_REC"),
         node("F1", 2, kImageInOut, "NUMBER", {}, "NUMBER"), node("ok", -1, kImageOut, "PL/SQL BOOLEAN")},
        p);
    EXPECT_EQ(b.lines,
              (QStringList{"DECLARE", "  P2 S.PKG.EMP_REC;", "  P4 BOOLEAN;", "BEGIN", "  :0 := S.PKG.FIND",
                           "  (", "    P_ID => :1,", "    P_ROW => P2,", "    \"ok\" => P4", "  );",
                           "  :3 := P2.F1;", "  IF P4 IS NULL THEN :4 := NULL;", "  ELSIF P4 THEN :4 := 1;",
                           "  ELSIF NOT P4 THEN :4 := 0;", "  END IF;", "END;"}));

    p.name = QStringLiteral("SHAPE");
    p.subprogram = QStringLiteral("SCALE");
    p.typeMethod = true;
    const TExecBlock method =
        build({node("SELF", -1, kImageInOut, "S.SHAPE", " S.SHAPE(1) ", "OBJECT"),
               node("W", 0, kImageInOut, "NUMBER"), node("F", -1, kImageIn, "NUMBER", "2")},
              p);
    EXPECT_EQ(method.lines.mid(4, 4), (QStringList{"  A0.SCALE", "  (", "    F => :2", "  );"}));
}

TEST(ExecBlock, TableFunctionWithAnOutArgumentOrAVarrayResultIsABlock) {
    const TExecBlock out =
        build({node("RESULT", -1, kImageResult, "TABLE", {}, "NUM_TAB"), node("X", -1, kImageOut, "NUMBER")},
              program("S", "F"));
    EXPECT_FALSE(out.canOpen);
    EXPECT_EQ(out.lines, (QStringList{"DECLARE", "  P0 NUM_TAB;", "BEGIN", "  P0 := S.F", "  (", "    :1",
                                      "  );", "END;"}));
    const TExecBlock varray =
        build({node("RESULT", -1, kImageResult, "VARRAY", {}, "ARR")}, program("S", "F"));
    EXPECT_FALSE(varray.canOpen);
    EXPECT_EQ(varray.lines,
              (QStringList{"DECLARE", "  A0 ARR := ARR(", "  );", "BEGIN", "  A0 := S.F;", "END;"}));
}

TEST(ExecBlock, TableFunctionTakesObjectArgumentsAsConstructors) {
    TExecNode obj = node("O", -1, kImageIn, "OWNER.T", {}, "OBJECT");
    const TExecBlock b = build({node("RESULT", -1, kImageResult, "TABLE", {}, "NUM_TAB"), obj,
                                node("X", 1, kImageIn, "NUMBER"), node("Y", 1, kImageIn, "VARCHAR2(10)"),
                                node("Z", -1, kImageIn, "NUMBER")},
                               program("S", "F"));
    EXPECT_EQ(b.lines, (QStringList{"SELECT * ", "  FROM TABLE(S.F(OWNER.T(:2, :3), :4))"}));
}

TEST(ExecBlock, BooleanValuesDecideTheDeclaration) {
    const struct {
        const char* value;
        const char* declaration;
    } cases[] = {{"true", "  P0 BOOLEAN := TRUE;"},   {"TRUE", "  P0 BOOLEAN := TRUE;"},
                 {"1", "  P0 BOOLEAN := TRUE;"},      {" True ", "  P0 BOOLEAN := TRUE;"},
                 {"0", "  P0 BOOLEAN := FALSE;"},     {"no", "  P0 BOOLEAN := FALSE;"},
                 {"False", "  P0 BOOLEAN := FALSE;"}, {"", "  P0 BOOLEAN;"}};
    for (const auto& c : cases) {
        const TExecBlock b = build({node("B", -1, kImageIn, "PL/SQL BOOLEAN", c.value)});
        EXPECT_EQ(b.lines.value(1), QString::fromUtf8(c.declaration)) << c.value;
        EXPECT_EQ(bind(b, "0")->value, Value(0)) << c.value;
    }
    // A boolean field of a record is given its value as a literal too, and
    // read back through its integer bind.
    const TExecBlock field = build({node("R", -1, kImageInOut, "PL/SQL RECORD", {}, "PKG.REC"),
                                    node("OK", 0, kImageInOut, "PL/SQL BOOLEAN", "1", "PL/SQL BOOLEAN"),
                                    node("NO", 0, kImageInOut, "PL/SQL BOOLEAN", "no", "PL/SQL BOOLEAN"),
                                    node("UNSET", 0, kImageInOut, "PL/SQL BOOLEAN", {}, "PL/SQL BOOLEAN")});
    EXPECT_EQ(field.lines.mid(0, 9), (QStringList{"DECLARE", "  P0 PKG.REC;", "BEGIN", "  P0.OK := TRUE;",
                                                  "  P0.NO := FALSE;", "  S.P", "  (", "    P0", "  );"}));
    EXPECT_EQ(field.lines.mid(9, 4),
              (QStringList{"  IF P0.OK IS NULL THEN :1 := NULL;", "  ELSIF P0.OK THEN :1 := 1;",
                           "  ELSIF NOT P0.OK THEN :1 := 0;", "  END IF;"}));
    EXPECT_EQ(field.lines.size(), 22);
    EXPECT_EQ(field.binds.size(), 3u);
}

TEST(ExecBlock, VarrayElementsAreDeclaredThenAssigned) {
    const TExecBlock b =
        build({node("V", -1, kImageIn, "VARRAY", {}, "T"), node("1", 0, kImageIn, "NUMBER", {}, "-"),
               node("2", 0, kImageIn, "NUMBER", "5", "-"), node("3", 0, kImageIn, "NUMBER", {}, "-")});
    EXPECT_EQ(b.lines, (QStringList{"DECLARE", "  A0 T := T(", "    0,", "    0,", "    0", "  );", "BEGIN",
                                    "  A0(1) := NULL;", "  A0(2) := 5;", "  A0(3) := NULL;", "  S.P", "  (",
                                    "    A0", "  );", "END;"}));
    EXPECT_TRUE(b.binds.empty());  // elements are written, not bound
}

TEST(ExecBlock, VarrayTextElementsAreLiteralsAndSysdateIsAnExpression) {
    const TExecBlock b =
        build({node("V", -1, kImageIn, "VARRAY", {}, "T"), node("1", 0, kImageIn, "VARCHAR2", "O'Neil", "-"),
               node("2", 0, kImageIn, "DATE", "SYSDATE+1", "-"),
               node("3", 0, kImageIn, "DATE", "2024/01/02", "-")});
    EXPECT_EQ(b.lines.mid(1, 5), (QStringList{"  A0 T := T(", "    null,", "    null,", "    null", "  );"}));
    EXPECT_EQ(b.lines.mid(7, 3),
              (QStringList{"  A0(1) := 'O''Neil';", "  A0(2) := SYSDATE+1;",
                           "  A0(3) := TO_DATE('2024-01-02 00:00:00', 'YYYY-MM-DD HH24:MI:SS');"}));
}

TEST(ExecBlock, UnnamedRecordTypeIsDeclaredLocally) {
    const TExecBlock b =
        build({node("R", -1, kImageInOut, "PL/SQL RECORD"), node("F1", 0, kImageInOut, "NUMBER", "1"),
               node("F2", 0, kImageInOut, "VARCHAR2", {}, "VARCHAR2(10)")});
    EXPECT_EQ(b.lines,
              (QStringList{"DECLARE", "  TYPE T0 IS RECORD (", "    F1 NUMBER,", "    F2 VARCHAR2(10)",
                           "  );", "  P0 T0;", "BEGIN", "  P0.F1 := :1;", "  S.P", "  (", "    P0", "  );",
                           "  :1 := P0.F1;", "  :2 := P0.F2;", "END;"}));
    ASSERT_EQ(b.binds.size(), 2u);
    EXPECT_EQ(b.binds[0].direction, ParamDirection::InOut);
}

TEST(ExecBlock, IndexByTableFieldsReachElementOne) {
    const TExecBlock b = build({node("T", -1, kImageIn, "PL/SQL TABLE", {}, "PKG.TAB"),
                                node("", 0, kImageIn, "PL/SQL RECORD", {}, "PKG.REC"),
                                node("F1", 1, kImageIn, "NUMBER", "7")});
    EXPECT_EQ(b.lines, (QStringList{"DECLARE", "  P0 PKG.TAB;", "BEGIN", "  P0(1).F1 := :2;", "  S.P", "  (",
                                    "    P0", "  );", "  :2 := P0(1).F1;", "END;"}));
}

TEST(ExecBlock, ObjectArgumentIsBuiltFromItsAttributes) {
    const TExecBlock b =
        build({node("A", -1, kImageIn, "NUMBER"), node("B", -1, kImageIn, "VARCHAR2", {}, "VARCHAR2(5)"),
               node("O", -1, kImageIn, "OWNER.T", {}, "OBJECT"), node("X", 2, kImageIn, "NUMBER"),
               node("Y", 2, kImageIn, "VARCHAR2(10)")});
    EXPECT_EQ(b.lines, (QStringList{"DECLARE", "  A2 OWNER.T;", "BEGIN", "  A2 := OWNER.T(:3, :4);", "  S.P",
                                    "  (", "    :0,", "    :1,", "    A2", "  );", "  :3 := A2.X;",
                                    "  :4 := A2.Y;", "END;"}));
    EXPECT_EQ(bind(b, "4")->type, FieldType::Varchar2);  // an attribute type with a length is text
}

// A member method is called on its SELF object, built from the attributes and
// read back; a static method, or a package argument that happens to be named
// SELF, goes by the name.
TEST(ExecBlock, MemberMethodIsCalledOnItsSelfObject) {
    TExecProgram method = program("S", "SHAPE");
    method.hasSubprogram = true;
    method.typeMethod = true;
    method.subprogram = QStringLiteral("AREA");
    const std::vector<TExecNode> function{
        node("RESULT", -1, kImageResult, "NUMBER"), node("SELF", -1, kImageIn, "S.SHAPE", {}, "OBJECT"),
        node("W", 1, kImageIn, "NUMBER", "2"), node("H", 1, kImageIn, "NUMBER", "3")};
    const TExecBlock area = build(function, method, true);
    EXPECT_FALSE(area.canOpen);
    EXPECT_EQ(area.lines.mid(0, 9),
              (QStringList{"DECLARE", "  A1 S.SHAPE;", "BEGIN", "  SAVEPOINT QZ_DEBUG_RUN;",
                           "  A1 := S.SHAPE(:2, :3);", "  :0 := A1.AREA;", "  :2 := A1.W;", "  :3 := A1.H;",
                           "  DBMS_DEBUG.DEBUG_OFF;"}));

    method.subprogram = QStringLiteral("SCALE");
    const TExecBlock scale =
        build({node("SELF", -1, kImageInOut, "S.SHAPE", {}, "OBJECT"), node("W", 0, kImageInOut, "NUMBER"),
               node("H", 0, kImageInOut, "NUMBER"), node("F", -1, kImageIn, "NUMBER", "2")},
              method);
    EXPECT_EQ(scale.lines,
              (QStringList{"DECLARE", "  A0 S.SHAPE;", "BEGIN", "  A0 := S.SHAPE(:1, :2);", "  A0.SCALE",
                           "  (", "    :3", "  );", "  :1 := A0.W;", "  :2 := A0.H;", "END;"}));

    // The instance as the user wrote its constructor call: the attributes are
    // left out of the building and only read back.
    method.subprogram = QStringLiteral("AREA");
    const TExecBlock typed = build({node("RESULT", -1, kImageResult, "NUMBER"),
                                    node("SELF", -1, kImageIn, "S.SHAPE", " S.SHAPE(4, 5) ", "OBJECT"),
                                    node("W", 1, kImageIn, "NUMBER", "2"), node("H", 1, kImageIn, "NUMBER")},
                                   method);
    EXPECT_EQ(typed.lines, (QStringList{"DECLARE", "  A1 S.SHAPE;", "BEGIN", "  A1 := S.SHAPE(4, 5);",
                                        "  :0 := A1.AREA;", "  :2 := A1.W;", "  :3 := A1.H;", "END;"}));
    EXPECT_EQ(typed.binds.size(), 3u);

    method.subprogram = QStringLiteral("MAKE");
    EXPECT_EQ(build({node("F", -1, kImageIn, "NUMBER", "2")}, method).lines.value(1),
              QStringLiteral("  S.SHAPE.MAKE"));
    TExecProgram package = method;
    package.typeMethod = false;
    package.subprogram = QStringLiteral("RUN");
    EXPECT_EQ(build({node("SELF", -1, kImageIn, "S.SHAPE", {}, "OBJECT")}, package).lines.value(3),
              QStringLiteral("  S.SHAPE.RUN"));
}

TEST(ExecBlock, ProgramNameQuotesEachPartAndLeavesTheLoginSchemaOut) {
    TExecProgram own = program("SCOTT", "PKG");
    own.hasSubprogram = true;
    own.subprogram = QStringLiteral("RUN");
    EXPECT_EQ(build({}, own).lines.value(1), QStringLiteral("  PKG.RUN;"));
    // the user name as typed at logon: another spelling keeps the schema
    own.userName = QStringLiteral("scott");
    EXPECT_EQ(build({}, own).lines.value(1), QStringLiteral("  SCOTT.PKG.RUN;"));
    EXPECT_EQ(build({}, program("dev", "P")).lines.value(1), QStringLiteral("  \"dev\".P;"));
    EXPECT_EQ(build({}, program("S", "My Proc")).lines.value(1), QStringLiteral("  S.\"My Proc\";"));
}

// The handler keeps a failed program's error from reaching the session, so
// it undoes what the program did, as the server does for a failed call.
TEST(ExecBlock, DebugAddsTheHandlerAndItsOutputBind) {
    const TExecBlock b = build({node("A", -1, kImageIn, "NUMBER", "1")}, program(), true);
    EXPECT_EQ(b.lines, (QStringList{"BEGIN", "  SAVEPOINT QZ_DEBUG_RUN;", "  S.P", "  (", "    :0", "  );",
                                    "  DBMS_DEBUG.DEBUG_OFF;", "  EXCEPTION", "    WHEN OTHERS THEN",
                                    "      :QZ_DEBUG_ERROR := SQLERRM;", "      BEGIN",
                                    "        ROLLBACK TO SAVEPOINT QZ_DEBUG_RUN;", "      EXCEPTION",
                                    "        WHEN OTHERS THEN", "          NULL;", "      END;",
                                    "      DBMS_DEBUG.DEBUG_OFF;", "END;"}));
    ASSERT_NE(bind(b, "QZ_DEBUG_ERROR"), nullptr);
    EXPECT_EQ(*bind(b, "QZ_DEBUG_ERROR"),
              (TExecBind{"QZ_DEBUG_ERROR", ParamDirection::Out, FieldType::Varchar2, Value()}));
}

TEST(ExecBlock, BindTypesAndDirectionsFollowTheNodes) {
    const TExecBlock b = build(
        {node("I", -1, kImageIn, "BINARY_INTEGER", "-42"), node("F", -1, kImageInOut, "FLOAT", "1e3"),
         node("D", -1, kImageOut, "DATE"), node("TS", -1, kImageIn, "TIMESTAMP", "2024-01-02 03:04:05.25"),
         node("R", -1, kImageIn, "RAW", "0aFF"), node("C", -1, kImageIn, "CLOB", "text"),
         node("E", -1, kImageIn, "VARCHAR2")});
    const std::vector<TExecBind> expected = {
        {"0", ParamDirection::InOut, FieldType::Integer, Value(qint64(-42))},
        {"1", ParamDirection::InOut, FieldType::Number, Value::number("1000")},
        {"2", ParamDirection::Out, FieldType::Date, Value()},
        {"3", ParamDirection::InOut, FieldType::Timestamp,
         Value(qzo::db::OraDateTime::fromParts(QDate(2024, 1, 2), QTime(3, 4, 5), 250000000))},
        {"4", ParamDirection::InOut, FieldType::Raw, Value(QByteArray::fromHex("0aff"))},
        {"5", ParamDirection::InOut, FieldType::Clob, Value("text")},
        {"6", ParamDirection::InOut, FieldType::Varchar2, Value()},
    };
    EXPECT_EQ(b.binds, expected);
}

// A cursor variable is no text: the server opens it into a statement handle
// bound for it, as the function result, an OUT or an IN OUT argument.
TEST(ExecBlock, RefCursorsAreBoundAsStatementHandles) {
    const TExecBlock b =
        build({node("RESULT", -1, kImageResult, "REF CURSOR"), node("N", -1, kImageIn, "NUMBER", "1"),
               node("C", -1, kImageOut, "REF CURSOR"), node("IO", -1, kImageInOut, "REF CURSOR")});
    EXPECT_FALSE(b.canOpen);
    EXPECT_EQ(b.lines,
              (QStringList{"BEGIN", "  :0 := S.P", "  (", "    :1,", "    :2,", "    :3", "  );", "END;"}));
    const std::vector<TExecBind> expected = {
        {"0", ParamDirection::Out, FieldType::Cursor, Value()},
        {"1", ParamDirection::InOut, FieldType::Number, Value::number("1")},
        {"2", ParamDirection::Out, FieldType::Cursor, Value()},
        {"3", ParamDirection::InOut, FieldType::Cursor, Value()},
    };
    EXPECT_EQ(b.binds, expected);
}

TEST(ExecBlock, DateTypedAsAnExpressionIsEvaluated) {
    QStringList asked;
    const TExecBlock b =
        build({node("D", -1, kImageIn, "DATE", "SYSDATE + 1")}, program(), false, [&](const QString& t) {
            asked << t;
            return QStringLiteral("2024-03-04 05:06:07");
        });
    EXPECT_EQ(asked, QStringList{"SYSDATE + 1"});
    EXPECT_EQ(bind(b, "0")->value, Value(qzo::db::OraDateTime::fromParts(QDate(2024, 3, 4), QTime(5, 6, 7))));
}

TEST(ExecBlock, ValuesThatAreNotOfTheirTypeAreRefusedNamingTheParameter) {
    const auto echo = [](const QString& t) { return t; };
    const struct {
        std::vector<TExecNode> nodes;
        const char* message;
    } cases[] = {
        {{node("N", -1, kImageIn, "NUMBER", "12,5")}, "パラメータ「N」の値「12,5」は数値ではありません。"},
        {{node("I", -1, kImageIn, "BINARY_INTEGER", "3000000000")},
         "パラメータ「I」の値「3000000000」は32 ビット整数ではありません。"},
        {{node("I", -1, kImageIn, "BINARY_INTEGER", "1.5")},
         "パラメータ「I」の値「1.5」は32 ビット整数ではありません。"},
        {{node("V", -1, kImageIn, "VARRAY", {}, "T"), node("1", 0, kImageIn, "NUMBER", "x", "-")},
         "パラメータ「V.1」の値「x」は数値ではありません。"},
        {{node("R", -1, kImageIn, "PL/SQL RECORD"), node("D", 0, kImageIn, "DATE", "tomorrow")},
         "パラメータ「R.D」の値「tomorrow」は日付として認識できません。"},
        {{node("W", -1, kImageIn, "RAW", "xyz")}, "パラメータ「W」の値「xyz」は16 進数ではありません。"},
        {{node("C", -1, kImageIn, "REF CURSOR")},
         "パラメータ「C」は入力の REF CURSOR で、開いたカーソルは渡せません。"},
        // a mistyped boolean would run as FALSE
        {{node("B", -1, kImageIn, "PL/SQL BOOLEAN", "ture")},
         "パラメータ「B」の値「ture」は真偽値 (TRUE、FALSE、1、0) ではありません。"},
        {{node("B", -1, kImageIn, "PL/SQL BOOLEAN", "T")},
         "パラメータ「B」の値「T」は真偽値 (TRUE、FALSE、1、0) ではありません。"},
        {{node("R", -1, kImageIn, "PL/SQL RECORD", {}, "PKG.REC"),
          node("OK", 0, kImageIn, "PL/SQL BOOLEAN", "yes", "PL/SQL BOOLEAN")},
         "パラメータ「R.OK」の値「yes」は真偽値 (TRUE、FALSE、1、0) ではありません。"},
    };
    for (const auto& c : cases) {
        try {
            build(c.nodes, program(), false, echo);
            ADD_FAILURE() << c.message;
        } catch (const qzo::platform::Exception& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.message));
        }
    }
}

TEST(ExecBlock, VariableAndDisplayPaths) {
    const std::vector<TExecNode> nodes = {
        node("P_REC", -1, kImageIn, "PL/SQL RECORD"),      // 0
        node("F1", 0, kImageIn, "NUMBER"),                 // 1
        node("P_ARR", -1, kImageIn, "VARRAY", {}, "ARR"),  // 2
        node("1", 2, kImageIn, "NUMBER"),                  // 3
        node("2", 2, kImageIn, "NUMBER"),                  // 4
        node("P_TAB", -1, kImageIn, "PL/SQL TABLE"),       // 5
        node("", 5, kImageIn, "PL/SQL RECORD"),            // 6
        node("F1", 6, kImageIn, "NUMBER"),                 // 7
        node("RESULT", -1, kImageResult, "NUMBER"),        // 8
    };
    const struct {
        int index;
        const char* variable;
        const char* display;
    } cases[] = {{0, "0", "P_REC"},       {1, "0.F1", "P_REC.F1"},       {4, "2(2)", "P_ARR.2"},
                 {6, "5(i)", "P_TAB(i)"}, {7, "5(i).F1", "P_TAB(i).F1"}, {8, "8", "RESULT"}};
    for (const auto& c : cases) {
        EXPECT_EQ(GetVariablePath(nodes, c.index), QString::fromUtf8(c.variable)) << c.index;
        EXPECT_EQ(GetDisplayPath(nodes, c.index), QString::fromUtf8(c.display)) << c.index;
    }
}
