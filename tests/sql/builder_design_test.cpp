// The builder's model: aliases, placement, join lines and the statement it
// writes from a design.

#include "builder_fixture.h"

using namespace qzo::sqltext;

using namespace qzo::sql;

namespace {
const QString S = QStringLiteral("1");
QStringList L(std::initializer_list<const char*> texts) {
    QStringList list;
    for (const char* t : texts)
        list << QString::fromUtf8(t);
    return list;
}
}  // namespace

TEST(BuilderAlias, NextFreeAliasRunsPastZIntoLongerNames) {
    QStringList taken;
    for (char c = 'a'; c <= 'z'; ++c)
        taken << QString(QLatin1Char(c));
    EXPECT_EQ(NextFreeAlias({}), QStringLiteral("a"));
    EXPECT_EQ(NextFreeAlias({QStringLiteral("a"), QStringLiteral("c")}), QStringLiteral("b"));
    EXPECT_EQ(NextFreeAlias(taken), QStringLiteral("aa"));
    QStringList more = taken;
    for (char c = 'a'; c <= 'z'; ++c)
        more << QStringLiteral("a") + QLatin1Char(c);
    EXPECT_EQ(NextFreeAlias(more), QStringLiteral("aaa"));                 // never "ba"
    EXPECT_EQ(NextFreeAlias({QStringLiteral("A")}), QStringLiteral("a"));  // case-sensitive
}

TEST(BuilderPlacement, NewBoxStepsRightAndWrapsBelow) {
    const QRect start(16, 16, 120, 100);
    EXPECT_EQ(PlaceBox(start, {}, 1024), start);
    EXPECT_EQ(PlaceBox(start, {start}, 1024).topLeft(), QPoint(166, 16));
    QVector<QRect> row;
    for (int x = 16; x <= 1024; x += 150)
        row << QRect(x, 16, 120, 100);
    // the seventh step passes the width: back to 16, 176 lower
    EXPECT_EQ(PlaceBox(start, row, 1024).topLeft(), QPoint(16, 192));
    row << QRect(16, 192, 120, 100);
    EXPECT_EQ(PlaceBox(start, row, 1024).topLeft(), QPoint(166, 192));
}

TEST_F(BuilderModel, AddTablePlacesBoxesWithoutOverlapAndNamesThemInOrder) {
    auto* a = d.AddTable(QStringLiteral("T1"));
    auto* b = d.AddTable(QStringLiteral("HR.T2"));
    EXPECT_EQ(a->Alias(), QStringLiteral("a"));
    EXPECT_EQ(b->Alias(), QStringLiteral("b"));
    EXPECT_FALSE(a->Bounds.intersects(b->Bounds));
    EXPECT_EQ(a->TableSchema, QStringLiteral("SCOTT"));
    EXPECT_EQ(b->TableSchema, QStringLiteral("HR"));
    EXPECT_EQ(reads, L({"SCOTT.T1", "HR.T2"}));
    ASSERT_EQ(a->Items.size(), 4);
    EXPECT_EQ(a->Items[0].name, QStringLiteral("*"));
    EXPECT_TRUE(a->Items[1].key);
    EXPECT_FALSE(a->Items[2].key);
    EXPECT_EQ(a->GetSchema(), QString());
    EXPECT_EQ(b->GetSchema(), QStringLiteral("HR."));
    // other kinds: no alias, no "*", unqualified columns
    d.SetSQLType(TqzSQLType::sqltUpdate);
    EXPECT_TRUE(d.Tables().empty());
    auto* u = d.AddTable(QStringLiteral("T1"));
    EXPECT_EQ(u->GetRefName(), QString());
    EXPECT_EQ(u->Items.size(), 3);
}

TEST(BuilderLines, LabelsFollowTheSideOfTheOptionalTable) {
    struct Case {
        TqzSQLBuildConnectType type;
        TqzSQLBuildJoinType join;
        bool mirrored;
        const char* label;
    } cases[] = {
        {TqzSQLBuildConnectType::ctEQ, TqzSQLBuildJoinType::jtInner, false, " = "},
        {TqzSQLBuildConnectType::ctGT, TqzSQLBuildJoinType::jtInner, false, " > "},
        {TqzSQLBuildConnectType::ctGT, TqzSQLBuildJoinType::jtInner, true, " < "},
        {TqzSQLBuildConnectType::ctLE, TqzSQLBuildJoinType::jtInner, true, " >= "},
        {TqzSQLBuildConnectType::ctNE, TqzSQLBuildJoinType::jtInner, true, " != "},
        {TqzSQLBuildConnectType::ctEQ, TqzSQLBuildJoinType::jtLeftOuter, false, " =(+)"},
        {TqzSQLBuildConnectType::ctEQ, TqzSQLBuildJoinType::jtRightOuter, false, "(+)= "},
        {TqzSQLBuildConnectType::ctGE, TqzSQLBuildJoinType::jtLeftOuter, true, "(+)<= "},
        {TqzSQLBuildConnectType::ctLT, TqzSQLBuildJoinType::jtRightOuter, true, " >(+)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ConnectLabel(c.type, c.join, c.mirrored), QString::fromLatin1(c.label)) << c.label;
}

TEST_F(BuilderModel, CalcLinesRunsFromTheRowsOfBothColumnsAndHitTestUsesTheUnboundedLine) {
    auto* a = d.AddTable(QStringLiteral("T1"));
    auto* b = d.AddTable(QStringLiteral("T2"));
    for (auto* box : {a, b}) {
        box->ListTop = 40;
        box->ItemHeight = 16;
        box->ListClientHeight = 64;
    }
    auto* c = d.AddConnect(a, b, QStringLiteral("ID"), QStringLiteral("Z"));
    c->CalcLines(QPoint(0, 0));
    // ID is row 1 of a: 16 + 40 + 16 + 8 + 4; Z is row 3 of b: 16 + 40 + 48 + 8 + 4
    EXPECT_EQ(c->FLines[0], QPoint(136, 84));
    EXPECT_EQ(c->FLines[1], QPoint(152, 84));
    EXPECT_EQ(c->FLines[2], QPoint(150, 116));
    EXPECT_EQ(c->FLines[3], QPoint(166, 116));
    c->CalcLines(QPoint(10, 20));  // scrolled: content coordinates move
    EXPECT_EQ(c->FLines[0], QPoint(146, 104));

    c->CalcLines(QPoint(0, 0));
    EXPECT_TRUE(c->HitTest(QPoint(140, 84)));
    EXPECT_TRUE(c->HitTest(QPoint(100, 84)));  // beyond the stub's end, on its line
    EXPECT_FALSE(c->HitTest(QPoint(140, 90)));
    EXPECT_EQ(d.ConnectAt(QPoint(140, 84)), c);
    EXPECT_EQ(d.ConnectAt(QPoint(140, 90)), nullptr);

    // a row scrolled out of the list clamps to its edge; a missing column keeps the end
    a->TopIndex = 3;
    c->ToColumn = QStringLiteral("GONE");
    c->CalcLines(QPoint(0, 0));
    EXPECT_EQ(c->FLines[0].y(), 16 + 40 + 0 + 4);
    EXPECT_EQ(c->FLines[3].y(), 116);

    // to-box left of the from-box: the stubs leave the facing sides
    b->Bounds.moveTo(16, 300);
    a->Bounds.moveTo(400, 16);
    c->CalcLines(QPoint(0, 0));
    EXPECT_EQ(c->FLines[0].x(), 400);
    EXPECT_EQ(c->FLines[1].x(), 384);
    EXPECT_EQ(c->FLines[3].x(), 136);
    EXPECT_EQ(c->FLines[2].x(), 152);
    EXPECT_EQ(c->Label(), QStringLiteral(" = "));
}

TEST(BuilderLines, ZeroLengthSegmentsNeverHit) {
    const std::array<QPoint, 4> point{QPoint(5, 5), QPoint(5, 5), QPoint(5, 5), QPoint(5, 5)};
    EXPECT_FALSE(LineHitTest(point, QPoint(5, 5)));
}

// ---------------------------------------------------------------- design to SQL

TEST_F(BuilderModel, SelectWithAggregatesGroupingHavingAndOuterJoins) {
    auto* a = d.AddTable(QStringLiteral("T1"));
    auto* b = d.AddTable(QStringLiteral("HR.T2"));
    auto* j1 = d.AddConnect(a, b, QStringLiteral("ID"), QStringLiteral("ID"));
    j1->JoinType = TqzSQLBuildJoinType::jtLeftOuter;
    auto* j2 = d.AddConnect(a, b, QStringLiteral("X"), QStringLiteral("Y"));
    j2->JoinType = TqzSQLBuildJoinType::jtRightOuter;
    j2->ConnectType = TqzSQLBuildConnectType::ctGE;
    row({"a.X", "", S, "", "", "GROUP BY", "> 1"});
    row({"b.Y", "total", S, "", "", "SUM", ""});
    row({"b.Z", "", S, "", "", "COUNT", ""});
    row({"a.Y", "", "", "", "", "", "= 2"});
    row({"", "", "", "", "", "", "a.X IS NOT NULL"});
    row({"b.Z", "", "", "", "", "HAVING", "< 3"});
    EXPECT_EQ(d.BuildSQLLines(),
              L({"SELECT", "  a.X,", "  SUM(b.Y) total,", "  COUNT(b.Z)", "FROM", "  T1 a,", "  HR.T2 b",
                 "WHERE", "  a.\"ID\" = b.\"ID\"(+) AND ", "  a.X(+) >= b.Y AND ", "  a.Y = 2 AND ",
                 "   a.X IS NOT NULL", "GROUP BY a.X", "HAVING", "  a.X > 1 AND ", "  b.Z < 3"}));
}

TEST_F(BuilderModel, SortKeysOrderTheRowsAndAreRewritten) {
    d.AddTable(QStringLiteral("T1"));
    row({"a.X", "", S, "", "3"});
    row({"a.Y", "yy", S, "", "1"});
    row({"a.ID", "", S, "降順", ""});
    row({"a.Z", "", S, "", "-2a"});
    row({"a.W", "", S, "", ""});  // no sort
    const QStringList lines = d.BuildSQLLines();
    EXPECT_EQ(lines.last(), QStringLiteral("ORDER BY yy,a.Z,a.X,a.ID DESC"));
    EXPECT_EQ(d.Cell(gcSortNo, 1), QStringLiteral("3"));
    EXPECT_EQ(d.Cell(gcSortNo, 2), QStringLiteral("1"));
    EXPECT_EQ(d.Cell(gcSortNo, 3), QStringLiteral("4"));
    EXPECT_EQ(d.Cell(gcSortNo, 4), QStringLiteral("2"));
    EXPECT_EQ(d.Cell(gcSort, 1), SortAscText());
    EXPECT_EQ(d.Cell(gcSort, 3), SortDescText());
    EXPECT_EQ(d.Cell(gcSort, 5), QString());
}

TEST_F(BuilderModel, LongPrioritiesCompareByTheirDigits) {
    d.AddTable(QStringLiteral("T1"));
    row({"a.X", "", S, "", "99999"});
    row({"a.Y", "", S, "", "123456"});
    EXPECT_EQ(d.BuildSQLLines().last(), QStringLiteral("ORDER BY a.Y,a.X"));
}

TEST_F(BuilderModel, EachKindWritesItsOwnShape) {
    struct Case {
        TqzSQLType kind;
        QString alias;
        QStringList expected;
    } cases[] = {
        {TqzSQLType::sqltInsert, QString(),
         L({"INSERT INTO EMP", "  (ENAME, SAL)", "  VALUES('KING', 5000)"})},
        {TqzSQLType::sqltUpdate, QStringLiteral("e"),
         L({"UPDATE EMP e SET", "  ENAME = 'KING',", "  SAL = 5000", "WHERE", "  EMPNO = 7"})},
        {TqzSQLType::sqltDelete, QString(), L({"DELETE FROM EMP", "WHERE", "  EMPNO = 7"})},
    };
    for (const Case& c : cases) {
        d.SetSQLType(c.kind);
        d.AddTable(QStringLiteral("EMP"), c.alias);
        row({"ENAME", "'KING'"});
        row({"SAL", "5000"});
        row({"EMPNO", "", "", "", "", "", "= 7"});
        EXPECT_EQ(d.BuildSQLLines(), c.expected) << int(c.kind);
        d.SetSQLType(TqzSQLType::sqltSelect);
    }
}

TEST_F(BuilderModel, EmptyDesignsAndViews) {
    EXPECT_EQ(d.BuildSQLLines(), QStringList());
    d.SetSQLType(TqzSQLType::sqltCreateView);
    d.ViewName = QStringLiteral("V1");
    EXPECT_EQ(d.BuildSQLLines(), L({"CREATE VIEW V1 AS"}));
    row({"1", "one", S});
    EXPECT_EQ(d.BuildSQLLines(), L({"CREATE VIEW V1 AS", "  1 one"}));
    d.SetSQLType(TqzSQLType::sqltSelect);
    row({"1", "one", S});
    EXPECT_EQ(d.BuildSQLLines(), L({"SELECT", "  1 one"}));
    for (TqzSQLType kind : {TqzSQLType::sqltInsert, TqzSQLType::sqltUpdate, TqzSQLType::sqltDelete}) {
        d.SetSQLType(kind);
        EXPECT_EQ(d.BuildSQLLines(), QStringList());
    }
}

TEST_F(BuilderModel, NamesAreQuotedAndAnAliasEqualToTheNameIsNotRepeated) {
    dictionary[QStringLiteral("Mixed")] = {QStringLiteral("id")};
    auto* a = d.AddTable(QStringLiteral("T1"), QStringLiteral("T1"));
    auto* b = d.AddTable(QStringLiteral("hr.Mixed"), QStringLiteral("m"));
    d.AddConnect(a, b, QStringLiteral("ID"), QStringLiteral("id"));
    d.AddTable(QStringLiteral("(SELECT 1 N FROM DUAL)"), QStringLiteral("v"));
    EXPECT_EQ(d.BuildSQLLines(), L({"SELECT", "FROM", "  T1,", "  \"hr\".\"Mixed\" m,",
                                    "  (SELECT 1 N FROM DUAL) v", "WHERE", "  T1.\"ID\" = m.\"id\""}));
}

TEST_F(BuilderModel, ABoxWithoutAliasIsQualifiedByItsQuotedName) {
    dictionary[QStringLiteral("emp")] = {QStringLiteral("id"), QStringLiteral("x")};
    auto* a = d.AddTable(QStringLiteral("emp"), QString());
    auto* b = d.AddTable(QStringLiteral("T1"), QStringLiteral("b"));
    d.AddConnect(a, b, QStringLiteral("id"), QStringLiteral("ID"));
    d.AddColumnRows(a, {QStringLiteral("x")});
    EXPECT_EQ(d.PickColumns(),
              L({"\"emp\".*", "\"emp\".\"id\"", "\"emp\".\"x\"", "b.*", "b.\"ID\"", "b.X", "b.Y"}));
    EXPECT_EQ(d.BuildSQLLines(), L({"SELECT", "  \"emp\".\"x\"", "FROM", "  \"emp\",", "  T1 b", "WHERE",
                                    "  \"emp\".\"id\" = b.\"ID\""}));
    // giving the box an alias and taking it away renames its references
    a->SetAlias(QStringLiteral("e"));
    d.AliasChanged(a, QStringLiteral("emp"));
    EXPECT_EQ(rows(), (QVector<QStringList>{L({"e.\"x\"", "", "1", "", "", "", ""})}));
    a->SetAlias(QString());
    d.AliasChanged(a, QStringLiteral("e"));
    EXPECT_EQ(rows(), (QVector<QStringList>{L({"\"emp\".\"x\"", "", "1", "", "", "", ""})}));
    d.RemoveTable(a);
    EXPECT_TRUE(rows().isEmpty());
}

TEST_F(BuilderModel, ARenamedAliasChangesOnlyItsOwnReferences) {
    auto* a = d.AddTable(QStringLiteral("T1"));
    row({"a.X", "", S, "", "", "", "LIKE 'a.%' OR A.Y = 'it''s a.b'"});
    row({"data.X", "", S, "", "", "", "= \"a.\".X"});
    a->SetAlias(QStringLiteral("t"));
    d.AliasChanged(a, QStringLiteral("a"));
    EXPECT_EQ(rows(),
              (QVector<QStringList>{L({"t.X", "", "1", "", "", "", "LIKE 'a.%' OR t.Y = 'it''s a.b'"}),
                                    L({"data.X", "", "1", "", "", "", "= \"a.\".X"})}));
}

TEST_F(BuilderModel, AConditionHoldingOrIsEnclosed) {
    d.AddTable(QStringLiteral("T1"));
    row({"a.X", "", S, "", "", "", "= 1 OR a.Y = 2"});
    row({"a.Y", "", "", "", "", "", "= 'OR' OR_X"});  // no OR word at the top level
    row({"", "", "", "", "", "", "(a.X = 1 OR a.Y = 3)"});
    EXPECT_EQ(d.BuildSQLLines().mid(4), L({"WHERE", "  (a.X = 1 OR a.Y = 2) AND ", "  a.Y = 'OR' OR_X AND ",
                                           "   (a.X = 1 OR a.Y = 3)"}));
}

TEST_F(BuilderModel, DesignToSqlFormatsAndMarksTheTextSynchronised) {
    auto* a = d.AddTable(QStringLiteral("T1"));
    d.AddColumnRows(a, {QStringLiteral("X"), QStringLiteral("*")});
    EXPECT_EQ(rows(), (QVector<QStringList>{L({"a.X", "", "1", "", "", "", ""}),
                                            L({"a.*", "", "1", "", "", "", ""})}));
    EXPECT_EQ(d.Text,
              FormatSQLText(QStringLiteral("SELECT\r\n  a.X,\r\n  a.*\r\nFROM\r\n  T1 a"), d.FormatOptions));
    EXPECT_EQ(d.FSaveSQL, d.Text);
    EXPECT_TRUE(d.TextModified);
    EXPECT_FALSE(d.SQLDesign);
    d.SQLDesign = true;  // a rebuild in progress writes nothing
    d.Text.clear();
    d.DesignToSQL();
    EXPECT_TRUE(d.Text.isEmpty());
}

TEST_F(BuilderModel, GridEditsAliasRenamesAndBoxRemoval) {
    auto* a = d.AddTable(QStringLiteral("T1"));
    auto* b = d.AddTable(QStringLiteral("T2"));
    d.AddConnect(a, b, QStringLiteral("ID"), QStringLiteral("ID"));
    // typing into the last row adds the next one and ticks "show"
    d.SetCell(gcExpr, 1, QStringLiteral("A.X"));
    EXPECT_TRUE(d.GridCellEdited(gcExpr, 1));
    EXPECT_EQ(d.RowCount(), 3);
    EXPECT_EQ(d.Cell(gcShow, 1), S);
    d.SetCell(gcWhere, 1, QStringLiteral("= a.Y"));
    d.SetCell(gcSort, 1, SortAscText());
    d.SetCell(gcSortNo, 1, QStringLiteral("1"));
    d.GridCellEdited(gcWhere, 1);
    d.SetCell(gcSort, 1, QString());
    d.GridCellEdited(gcSort, 1);
    EXPECT_EQ(d.Cell(gcSortNo, 1), QString());
    d.SetCell(gcExpr, 2, QStringLiteral("b.Z"));
    d.GridCellEdited(gcExpr, 2);

    a->SetAlias(QStringLiteral("t"));
    d.AliasChanged(a, QStringLiteral("a"));
    EXPECT_EQ(d.Cell(gcExpr, 1), QStringLiteral("t.X"));
    EXPECT_EQ(d.Cell(gcWhere, 1), QStringLiteral("= t.Y"));

    d.RemoveTable(b);
    EXPECT_TRUE(d.Connects().empty());
    EXPECT_EQ(rows(), (QVector<QStringList>{L({"t.X", "", "1", "", "", "", "= t.Y"})}));
    EXPECT_EQ(d.PickColumns(), L({"t.*", "t.\"ID\"", "t.X", "t.Y"}));  // ID is a reserved word
}
