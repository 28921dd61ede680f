#include "db/connection.h"
#include "db/data_set.h"
#include "db/errors.h"
#include "db/query.h"
#include "support/scripted_server.h"

#include <algorithm>

#include <gtest/gtest.h>

using namespace qzo::db;
using qzo::test::ScriptedServer;

namespace {

class DataSetTest : public ::testing::Test {
protected:
    void SetUp() override {
        server.setStrict(true);
        // rows found by their values are changed behind a savepoint
        server.onRegex(QStringLiteral("^(SAVEPOINT|ROLLBACK TO SAVEPOINT) QZO_ROW_EDIT$")).affects(0);
        conn.Params().SetUserName(QStringLiteral("SCOTT"));
        conn.Open();
    }
    std::unique_ptr<DataSet> open(const QString& sql) {
        query.SetSQL(sql);
        query.Open();
        return std::make_unique<DataSet>(query);
    }
    ScriptedServer server;
    Connection conn{QStringLiteral("dbsMain")};
    Query query{&conn};
};

const std::vector<ColumnInfo> kEmpCols = {
    {"ID", FieldType::Number}, {"NAME", FieldType::Varchar2, 20}, {"NOTE", FieldType::Varchar2, 20}};

}  // namespace

TEST_F(DataSetTest, UpdateFindsRowByOriginalValuesWithNullsAndBindsQuotes) {
    server.on("SELECT ID, NAME, NOTE FROM EMP WHERE DEPT = 10").returns(kEmpCols, {{1, "O'Brien", nullptr}});
    auto& rule =
        server.on("UPDATE EMP SET NAME = :N1 WHERE ID = :O1 AND NAME = :O2 AND NOTE IS NULL").affects(1);
    auto ds = open(QStringLiteral("SELECT ID, NAME, NOTE FROM EMP WHERE DEPT = 10"));
    ds->Edit();
    ds->FieldByName(QStringLiteral("NAME")).SetValue(QStringLiteral("D'Arcy \"x\" '; DROP TABLE EMP --"));
    ds->Post();
    EXPECT_EQ(rule.calls(), 1);
    auto e = server.lastStatement(QStringLiteral("UPDATE"));
    EXPECT_EQ(e->bind(QStringLiteral("N1")), Value(QStringLiteral("D'Arcy \"x\" '; DROP TABLE EMP --")));
    EXPECT_EQ(e->bind(QStringLiteral("O1")), Value::number(QStringLiteral("1")));
    EXPECT_EQ(e->bind(QStringLiteral("O2")), Value(QStringLiteral("O'Brien")));
    EXPECT_EQ(ds->State(), DataSetState::Browse);
    EXPECT_EQ(ds->UpdateStatus(), RowState::Modified);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("NAME")).AsString(),
              QStringLiteral("D'Arcy \"x\" '; DROP TABLE EMP --"));
    EXPECT_TRUE(conn.InTransaction()) << "the change waits for a commit";
}

TEST_F(DataSetTest, SecondEditUsesPostedValuesAsOriginals) {
    server.on("SELECT ID, NAME, NOTE FROM EMP").returns(kEmpCols, {{1, "A", nullptr}});
    server.on("UPDATE EMP SET NOTE = :N1 WHERE ID = :O1 AND NAME = :O2 AND NOTE IS NULL").affects(1);
    auto& second =
        server.on("UPDATE EMP SET NOTE = :N1 WHERE ID = :O1 AND NAME = :O2 AND NOTE = :O3").affects(1);
    auto ds = open(QStringLiteral("SELECT ID, NAME, NOTE FROM EMP"));
    ds->Edit();
    ds->FieldByName(QStringLiteral("NOTE")).SetValue(QStringLiteral("n1"));
    ds->Post();
    ds->Edit();
    ds->FieldByName(QStringLiteral("NOTE")).SetValue(Value());
    ds->Post();
    EXPECT_EQ(second.calls(), 1);
    EXPECT_EQ(server.lastStatement(QStringLiteral("UPDATE"))->bind(QStringLiteral("O3")),
              Value(QStringLiteral("n1")));
    EXPECT_TRUE(ds->FieldByName(QStringLiteral("NOTE")).IsNull());
}

TEST_F(DataSetTest, RowIdIdentifiesRowsAndInsertReturnsIt) {
    const QString sql = QStringLiteral("SELECT E.ROWID, E.* FROM SCOTT.\"Emp\" E ORDER BY 2");
    server.on(sql).returns(
        {{"ROWID", FieldType::RowId}, {"ID", FieldType::Number}, {"Name", FieldType::Varchar2}},
        {{Value::rowId("AAAR1"), 1, "a"}, {Value::rowId("AAAR2"), 2, "b"}});
    auto& upd =
        server.on("UPDATE SCOTT.\"Emp\" SET \"Name\" = :N1 WHERE ROWID = :RID RETURNING ROWID INTO :NRID")
            .affects(1);
    auto& del = server.on("DELETE FROM SCOTT.\"Emp\" WHERE ROWID = :RID").affects(1);
    auto& ins =
        server.on("INSERT INTO SCOTT.\"Emp\" (ID, \"Name\") VALUES (:N1, :N2) RETURNING ROWID INTO :RID")
            .affects(1)
            .setsOut("RID", Value::rowId("AAAR9"));
    server.on("SELECT ID, \"Name\" FROM SCOTT.\"Emp\" WHERE ROWID = :RID")
        .returns({{"ID", FieldType::Number}, {"Name", FieldType::Varchar2}}, {{3, nullptr}});
    auto ds = open(sql);
    ds->Next();
    ds->Edit();
    ds->FieldByName(QStringLiteral("Name")).SetValue(QStringLiteral("B2"));
    ds->Post();
    EXPECT_EQ(upd.calls(), 1);
    EXPECT_EQ(server.lastStatement(QStringLiteral("UPDATE"))->bind(QStringLiteral("RID")),
              Value::rowId("AAAR2"));

    ds->Append();
    ds->FieldByName(QStringLiteral("ID")).SetValue(3);
    ds->FieldByName(QStringLiteral("Name")).SetValue(Value());
    ds->Post();
    EXPECT_EQ(ins.calls(), 1);
    EXPECT_TRUE(server.lastStatement(QStringLiteral("INSERT"))->bind(QStringLiteral("N2")).isNull());
    EXPECT_EQ(ds->RecordCount(), 3);
    EXPECT_EQ(ds->RecNo(), 2);
    EXPECT_EQ(ds->UpdateStatus(), RowState::Inserted);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("ROWID")).AsString(), QStringLiteral("AAAR9"));

    ds->Delete();
    EXPECT_EQ(del.calls(), 1);
    EXPECT_EQ(server.lastStatement(QStringLiteral("DELETE"))->bind(QStringLiteral("RID")),
              Value::rowId("AAAR9"));
    EXPECT_EQ(ds->RecordCount(), 2);
    EXPECT_THROW(ds->FieldByName(QStringLiteral("ROWID")).SetValue(QStringLiteral("x")), EDatabaseError);
}

TEST_F(DataSetTest, InsertSendsOnlyAssignedColumnsAndCancelLeavesNoTrace) {
    server.on("SELECT ID, NAME, NOTE FROM EMP").returns(kEmpCols, {{1, "A", "x"}});
    auto& ins = server.on("INSERT INTO EMP (ID, NOTE) VALUES (:N1, :N2)").affects(1);
    auto ds = open(QStringLiteral("SELECT ID, NAME, NOTE FROM EMP"));
    ds->Insert();
    ds->FieldByName(QStringLiteral("ID")).SetValue(2);
    ds->Cancel();
    EXPECT_EQ(ds->RecordCount(), 1);
    ds->Insert();
    ds->FieldByName(QStringLiteral("NOTE")).SetValue(QStringLiteral("n"));
    ds->FieldByName(QStringLiteral("ID")).SetValue(2);
    ds->Post();
    EXPECT_EQ(ins.calls(), 1);
    EXPECT_EQ(ds->RecNo(), 0) << "Insert puts the row before the current one";
    EXPECT_EQ(ds->FieldByName(QStringLiteral("ID")).AsInteger(), 2);
    ds->Next();
    EXPECT_EQ(ds->FieldByName(QStringLiteral("ID")).AsInteger(), 1);
}

TEST_F(DataSetTest, ExpressionsAreReadOnlyAndLeftOutOfTheWhereClause) {
    const QString sql =
        QStringLiteral("SELECT ID, NAME || 'x' AS X, SYSDATE, NOTE N FROM EMP T WHERE ID = :ID");
    server.on(sql).returns({{"ID", FieldType::Number},
                            {"X", FieldType::Varchar2},
                            {"SYSDATE", FieldType::Date},
                            {"N", FieldType::Varchar2}},
                           {{1, "ax", QDate(2024, 1, 1), "old"}});
    auto& upd = server.on("UPDATE EMP SET NOTE = :N1 WHERE ID = :O1 AND NOTE = :O2").affects(1);
    query.SetSQL(sql);
    query.ParamByName(QStringLiteral("ID")).SetAsInteger(1);
    query.Open();
    DataSet ds(query);
    ds.Edit();
    EXPECT_THROW(ds.FieldByName(QStringLiteral("X")).SetValue(QStringLiteral("y")), EDatabaseError);
    EXPECT_THROW(ds.FieldByName(QStringLiteral("SYSDATE")).SetValue(QDate(2000, 1, 1)), EDatabaseError);
    ds.FieldByName(QStringLiteral("N")).SetValue(QStringLiteral("new"));
    ds.Post();
    EXPECT_EQ(upd.calls(), 1);
}

TEST_F(DataSetTest, RowChangedByAnotherUserIsReportedAndEditStays) {
    server.on("SELECT ID, NAME, NOTE FROM EMP").returns(kEmpCols, {{1, "A", "x"}});
    server.onFragment("UPDATE EMP SET").affects(0);
    auto ds = open(QStringLiteral("SELECT ID, NAME, NOTE FROM EMP"));
    ds->Edit();
    ds->FieldByName(QStringLiteral("NAME")).SetValue(QStringLiteral("B"));
    EXPECT_THROW(ds->Post(), EDatabaseError);
    EXPECT_EQ(ds->State(), DataSetState::Edit);
    ds->Cancel();
    EXPECT_EQ(ds->FieldByName(QStringLiteral("NAME")).AsString(), QStringLiteral("A"));
    EXPECT_EQ(ds->UpdateStatus(), RowState::Unchanged);
}

// With every value compared, a row found by its ROWID is also compared with
// what was read: one that another session changed meanwhile is reported as
// not found and nothing is overwritten; an unchanged one is changed by its
// ROWID alone, without the savepoint a row found by values alone needs.
TEST_F(DataSetTest, ComparingEveryValueFindsARowByItsRowIdAndWhatWasRead) {
    const QString sql = QStringLiteral("SELECT ROWID, ID, NAME, NOTE FROM EMP");
    server.on(sql).returns({{"ROWID", FieldType::RowId},
                            {"ID", FieldType::Number},
                            {"NAME", FieldType::Varchar2, 20},
                            {"NOTE", FieldType::Varchar2, 20}},
                           {{Value::rowId("AAAR1"), 1, "A", nullptr}, {Value::rowId("AAAR2"), 2, "B", "y"}});
    const QString update = QStringLiteral("UPDATE EMP SET NAME = :N1 WHERE ROWID = :RID AND ID = :O1 AND "
                                          "NAME = :O2 AND NOTE IS NULL RETURNING ROWID INTO :NRID");
    const QString del =
        QStringLiteral("DELETE FROM EMP WHERE ROWID = :RID AND ID = :O1 AND NAME = :O2 AND NOTE = :O3");
    auto& upd = server.on(update).affects(0);
    server.on(del).affects(1);
    const QString reread = QStringLiteral("SELECT ID, NAME, NOTE FROM EMP WHERE ROWID = :RID");
    server.on(reread).returns(
        {{"ID", FieldType::Number}, {"NAME", FieldType::Varchar2, 20}, {"NOTE", FieldType::Varchar2, 20}},
        {{1, "changed", nullptr}});
    auto ds = open(sql);
    ds->SetRowMatch(RowMatch::AllValues);
    server.clearLog();

    ds->Edit();
    ds->FieldByName(QStringLiteral("NAME")).SetValue(QStringLiteral("changed"));
    EXPECT_THROW(ds->Post(), EDatabaseError);
    EXPECT_EQ(ds->State(), DataSetState::Edit) << "what was typed stays for the user";
    const auto sent = server.lastStatement(QStringLiteral("UPDATE"));
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->bind(QStringLiteral("RID")), Value::rowId("AAAR1"));
    EXPECT_EQ(sent->bind(QStringLiteral("O1")), Value::number(QStringLiteral("1")));
    EXPECT_EQ(sent->bind(QStringLiteral("O2")), Value(QStringLiteral("A")));
    ds->Cancel();
    upd.affects(1);
    ds->Edit();
    ds->FieldByName(QStringLiteral("NAME")).SetValue(QStringLiteral("changed"));
    ds->Post();
    EXPECT_EQ(ds->UpdateStatus(), RowState::Modified);

    ds->Next();
    ds->Delete();
    EXPECT_EQ(server.lastStatement(QStringLiteral("DELETE"))->bind(QStringLiteral("O3")),
              Value(QStringLiteral("y")));
    EXPECT_EQ(ds->RecordCount(), 1);
    EXPECT_EQ(server.sequence(), (QStringList{update, update, reread, del}));
}

TEST_F(DataSetTest, ChangeThatHitsSeveralEqualRowsIsUndoneAlsoUnderAutoCommit) {
    server.on("SELECT ID, NAME, NOTE FROM EMP").returns(kEmpCols, {{1, "A", nullptr}, {1, "A", nullptr}});
    const QString update =
        QStringLiteral("UPDATE EMP SET NAME = :N1 WHERE ID = :O1 AND NAME = :O2 AND NOTE IS NULL");
    const QString del = QStringLiteral("DELETE FROM EMP WHERE ID = :O1 AND NAME = :O2 AND NOTE IS NULL");
    server.on(update).affects(2);
    server.on(del).affects(2);
    conn.SetAutoCommit(true);
    auto ds = open(QStringLiteral("SELECT ID, NAME, NOTE FROM EMP"));
    server.clearLog();

    ds->Edit();
    ds->FieldByName(QStringLiteral("NAME")).SetValue(QStringLiteral("B"));
    EXPECT_THROW(ds->Post(), EDatabaseError);
    EXPECT_EQ(ds->State(), DataSetState::Edit);
    ds->Cancel();
    EXPECT_THROW(ds->Delete(), EDatabaseError);
    EXPECT_EQ(ds->RecordCount(), 2);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("NAME")).AsString(), QStringLiteral("A"));
    // The savepoint is rolled back before auto-commit settles the statement.
    EXPECT_EQ(server.sequence(),
              (QStringList{"SAVEPOINT QZO_ROW_EDIT", update, "ROLLBACK TO SAVEPOINT QZO_ROW_EDIT", "commit",
                           "SAVEPOINT QZO_ROW_EDIT", del, "ROLLBACK TO SAVEPOINT QZO_ROW_EDIT", "commit"}));
    EXPECT_TRUE(conn.AutoCommit());
}

TEST_F(DataSetTest, RowFoundByValuesIsCommittedByAutoCommitOrLeftForTheUser) {
    server.on("SELECT ID, NAME, NOTE FROM EMP").returns(kEmpCols, {{1, "A", "x"}, {2, "B", "y"}});
    const QString del = QStringLiteral("DELETE FROM EMP WHERE ID = :O1 AND NAME = :O2 AND NOTE = :O3");
    server.on(del).affects(1);
    auto ds = open(QStringLiteral("SELECT ID, NAME, NOTE FROM EMP"));
    server.clearLog();
    conn.SetAutoCommit(true);
    ds->Delete();
    EXPECT_EQ(server.sequence(), (QStringList{"SAVEPOINT QZO_ROW_EDIT", del, "commit"}));
    EXPECT_FALSE(conn.InTransaction());

    server.clearLog();
    conn.SetAutoCommit(false);
    ds->Delete();
    EXPECT_EQ(server.sequence(), (QStringList{"SAVEPOINT QZO_ROW_EDIT", del}));
    EXPECT_TRUE(conn.InTransaction());
    EXPECT_EQ(ds->RecordCount(), 0);
}

TEST_F(DataSetTest, AChangeTheConnectionRefusesSendsNothingNotEvenTheSavepoint) {
    server.on("SELECT ID, NAME, NOTE FROM EMP").returns(kEmpCols, {{1, "A", "x"}});
    auto ds = open(QStringLiteral("SELECT ID, NAME, NOTE FROM EMP"));
    QStringList checked;
    conn.SetStatementCheck([&](const QString& sql) {
        checked << sql;
        if (sql.startsWith(QLatin1String("DELETE")))
            throw EDatabaseError(QStringLiteral("refused before sending"));
    });
    server.clearLog();
    EXPECT_THROW(ds->Delete(), EDatabaseError);
    EXPECT_EQ(server.sequence(), QStringList());
    EXPECT_EQ(checked, QStringList({"DELETE FROM EMP WHERE ID = :O1 AND NAME = :O2 AND NOTE = :O3"}));
    EXPECT_EQ(ds->RecordCount(), 1);
    conn.SetStatementCheck({});
}

TEST_F(DataSetTest, RefusesQueriesWithoutOneBaseTable) {
    const char* queries[] = {
        "SELECT A.ID, B.ID FROM A, B",
        "SELECT * FROM A JOIN B ON A.ID = B.ID",
        "SELECT * FROM A LEFT OUTER JOIN B USING (ID)",
        "SELECT * FROM (SELECT ID FROM A)",
        "SELECT ID FROM A UNION SELECT ID FROM B",
        "SELECT ID FROM A MINUS SELECT ID FROM B",
        "SELECT 1 ID FROM DUAL CROSS JOIN A",
        "WITH X AS (SELECT ID FROM A) SELECT ID FROM X",
        "SELECT * FROM TABLE(F())",
    };
    for (const char* sql : queries) {
        server.on(sql).returns({{"ID", FieldType::Number}}, {{1}});
        auto ds = open(QString::fromUtf8(sql));
        EXPECT_FALSE(ds->whyNotEditable().isEmpty()) << sql;
        EXPECT_THROW(ds->Edit(), EDatabaseError) << sql;
        EXPECT_THROW(ds->Delete(), EDatabaseError) << sql;
        EXPECT_THROW(ds->Append(), EDatabaseError) << sql;
        EXPECT_EQ(ds->State(), DataSetState::Browse);
        query.Close();
    }
    EXPECT_EQ(server.statements().filter(QRegularExpression("^(UPDATE|DELETE|INSERT)")).size(), 0);
    EXPECT_TRUE(
        analyzeUpdateTarget(QStringLiteral("SELECT SYSDATE FROM DUAL"), {{"SYSDATE", FieldType::Date}})
            .refusal.isEmpty());
    EXPECT_FALSE(analyzeUpdateTarget(QStringLiteral("SELECT SYSDATE"), {{"SYSDATE", FieldType::Date}})
                     .refusal.isEmpty());
}

// The row limit put around a statement leaves its rows editable as the
// statement's own; any other outer query, or an inner one without one base
// table, is still refused.
TEST_F(DataSetTest, ARowLimitAroundAStatementKeepsItsBaseTable) {
    const std::vector<ColumnInfo> fields = {{"ID", FieldType::Number}, {"ROWID", FieldType::RowId}};
    const UpdateTarget limited = analyzeUpdateTarget(
        QStringLiteral(
            "SELECT * FROM (SELECT ID, ROWID FROM SCOTT.\"Emp\" E WHERE (ID > 1)\n) WHERE ROWNUM <= 100"),
        fields);
    EXPECT_EQ(limited.refusal.toStdString(), "");
    EXPECT_EQ(limited.table, QStringLiteral("SCOTT.\"Emp\""));
    EXPECT_EQ(limited.columns, (std::vector<QString>{"ID", ""}));
    EXPECT_EQ(limited.rowIdField, 1);
    const char* refused[] = {
        "SELECT * FROM (SELECT ID, ROWID FROM A, B) WHERE ROWNUM <= 100",
        "SELECT * FROM (SELECT ID, ROWID FROM A) WHERE ROWNUM <= 100 OR ID = 1",
        "SELECT * FROM (SELECT ID, ROWID FROM A) X WHERE ROWNUM <= 100",
        "SELECT * FROM (SELECT ID, ROWID FROM A) WHERE ID <= 100",
        "SELECT * FROM (SELECT ID, ROWID FROM A) JOIN B ON 1 = 1 WHERE ROWNUM <= 100",
    };
    for (const char* sql : refused)
        EXPECT_FALSE(analyzeUpdateTarget(QString::fromUtf8(sql), fields).refusal.isEmpty()) << sql;
}

TEST_F(DataSetTest, RowsAreReadBlockByBlockOnDemand) {
    std::vector<qzo::test::Row> rows;
    for (int i = 0; i < 120; ++i)
        rows.push_back({i, QStringLiteral("n%1").arg(i), nullptr});
    server.on("SELECT ID, NAME, NOTE FROM EMP").returns(kEmpCols, rows);
    query.SetRowsetSize(50);
    auto ds = open(QStringLiteral("SELECT ID, NAME, NOTE FROM EMP"));
    EXPECT_EQ(ds->RecordCount(), 50);
    ASSERT_TRUE(ds->MoveTo(75));
    EXPECT_EQ(ds->RecordCount(), 100);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("NAME")).AsString(), QStringLiteral("n75"));
    ds->Last();
    EXPECT_EQ(ds->RecordCount(), 120);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("ID")).AsInteger(), 119);
    ds->Next();
    EXPECT_TRUE(ds->Eof());
    ds->First();
    EXPECT_EQ(ds->RecNo(), 0);
    ds->Prior();
    EXPECT_TRUE(ds->Bof());
}

TEST_F(DataSetTest, FieldsWhoseColumnIsInDoubtAreReadOnly) {
    // The alias SAL reuses the name of a column the star brings: neither SAL may
    // be taken for the other's column.
    const QString sql = QStringLiteral("SELECT E.*, E.COMM AS SAL FROM EMP E");
    server.on(sql).returns({{"ID", FieldType::Number},
                            {"SAL", FieldType::Number},
                            {"COMM", FieldType::Number},
                            {"SAL", FieldType::Number}},
                           {{1, 100, nullptr, nullptr}});
    auto& upd = server.on("UPDATE EMP SET COMM = :N1 WHERE ID = :O1 AND COMM IS NULL").affects(1);
    auto ds = open(sql);
    ds->Edit();
    EXPECT_THROW(ds->Fields(1).SetValue(200), EDatabaseError);
    EXPECT_THROW(ds->Fields(3).SetValue(200), EDatabaseError);
    ds->Fields(2).SetValue(5);
    ds->Post();
    EXPECT_EQ(upd.calls(), 1);

    struct Case {
        const char* sql;
        std::vector<ColumnInfo> fields;
        std::vector<QString> columns;
    };
    const Case cases[] = {
        {"SELECT ID, ID FROM EMP", {{"ID", FieldType::Number}, {"ID", FieldType::Number}}, {"", ""}},
        {"SELECT ID, NAME AS ID FROM EMP", {{"ID", FieldType::Number}, {"ID", FieldType::Number}}, {"", ""}},
        {"SELECT ID, ID AS X FROM EMP", {{"ID", FieldType::Number}, {"X", FieldType::Number}}, {"", ""}},
        {"SELECT E.*, E.NAME AS X FROM EMP E",
         {{"ID", FieldType::Number}, {"NAME", FieldType::Varchar2}, {"X", FieldType::Varchar2}},
         {"ID", "", ""}},
        {"SELECT NAME AS ID, ID AS NAME FROM EMP",
         {{"ID", FieldType::Varchar2}, {"NAME", FieldType::Number}},
         {"NAME", "ID"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(analyzeUpdateTarget(QString::fromUtf8(c.sql), c.fields).columns, c.columns) << c.sql;
}

TEST_F(DataSetTest, InsertedRowIsReadBackByItsRowIdBeforeItIsChanged) {
    // A trigger gives the row its ID: the row as stored differs from the one sent.
    const QString sql = QStringLiteral("SELECT ROWID, ID, NAME FROM EMP");
    server.on(sql).returns(
        {{"ROWID", FieldType::RowId}, {"ID", FieldType::Number}, {"NAME", FieldType::Varchar2}});
    server.on("INSERT INTO EMP (NAME) VALUES (:N1) RETURNING ROWID INTO :RID")
        .affects(1)
        .setsOut("RID", Value::rowId("AAAR7"));
    auto& reread = server.on("SELECT ID, NAME FROM EMP WHERE ROWID = :RID")
                       .returns({{"ID", FieldType::Number}, {"NAME", FieldType::Varchar2}}, {{41, "A"}});
    auto& upd =
        server.on("UPDATE EMP SET NAME = :N1 WHERE ROWID = :RID RETURNING ROWID INTO :NRID").affects(1);
    auto ds = open(sql);
    ds->Append();
    ds->FieldByName(QStringLiteral("NAME")).SetValue(QStringLiteral("A"));
    ds->Post();
    ASSERT_EQ(reread.calls(), 1);
    EXPECT_EQ(server.lastStatement(QStringLiteral("WHERE ROWID"))->bind(QStringLiteral("RID")),
              Value::rowId("AAAR7"));
    EXPECT_EQ(ds->FieldByName(QStringLiteral("ID")).AsInteger(), 41);
    ds->Edit();
    ds->FieldByName(QStringLiteral("NAME")).SetValue(QStringLiteral("B"));
    ds->Post();
    EXPECT_EQ(upd.calls(), 1);
}

TEST_F(DataSetTest, InsertedRowThatCannotBeFoundAgainIsReadOnly) {
    server.on("SELECT ID, NAME, NOTE FROM EMP").returns(kEmpCols, {{1, "A", "x"}});
    server.on("INSERT INTO EMP (NAME) VALUES (:N1)").affects(1);
    auto ds = open(QStringLiteral("SELECT ID, NAME, NOTE FROM EMP"));
    ds->Append();
    ds->FieldByName(QStringLiteral("NAME")).SetValue(QStringLiteral("B"));
    ds->Post();
    EXPECT_EQ(ds->RecNo(), 1);
    // Its ID came from the server; searching "ID IS NULL" would hit nothing or another row.
    EXPECT_THROW(ds->Edit(), EDatabaseError);
    EXPECT_EQ(ds->State(), DataSetState::Browse);
    EXPECT_THROW(ds->Delete(), EDatabaseError);
    EXPECT_EQ(ds->RecordCount(), 2);
    ds->First();
    ds->Edit();  // the rows read from the server stay editable
    ds->Cancel();
    EXPECT_EQ(server.statements().filter(QRegularExpression("^(UPDATE|DELETE)")).size(), 0);
}

// A row taken out of the view takes nothing of the rows after it: the row
// inserted after it stays inserted and read-only, the rows read beside it stay
// unchanged and editable.
TEST_F(DataSetTest, RowsKeepTheirMarksWhenARowBeforeThemIsDiscarded) {
    server.on("SELECT ID, NAME, NOTE FROM EMP")
        .returns(kEmpCols, {{1, "A", "x"}, {2, "B", "y"}, {3, "C", "z"}});
    server.on("INSERT INTO EMP (NAME) VALUES (:N1)").affects(1);
    auto ds = open(QStringLiteral("SELECT ID, NAME, NOTE FROM EMP"));
    ds->Last();
    ds->Append();
    ds->FieldByName(QStringLiteral("NAME")).SetValue(QStringLiteral("D"));
    ds->Post();
    ASSERT_EQ(ds->RecNo(), 3);
    ds->DiscardRow(0);
    ASSERT_EQ(ds->RecordCount(), 3);
    ASSERT_TRUE(ds->MoveTo(2));
    EXPECT_EQ(ds->value(2, 1), Value(QStringLiteral("D")));
    EXPECT_EQ(ds->UpdateStatus(), RowState::Inserted);
    EXPECT_THROW(ds->Edit(), EDatabaseError);
    ASSERT_TRUE(ds->MoveTo(1));
    EXPECT_EQ(ds->value(1, 1), Value(QStringLiteral("C")));
    EXPECT_EQ(ds->UpdateStatus(), RowState::Unchanged);
    EXPECT_NO_THROW(ds->Edit());
    ds->Cancel();
    EXPECT_EQ(server.statements().filter(QRegularExpression("^(UPDATE|DELETE)")).size(), 0);
}

TEST_F(DataSetTest, EmptyStringIsFoundAsNull) {
    server.on("SELECT ID, NAME, NOTE FROM EMP").returns(kEmpCols, {{1, "A", "x"}});
    server.on("UPDATE EMP SET NOTE = :N1 WHERE ID = :O1 AND NAME = :O2 AND NOTE = :O3").affects(1);
    auto& second =
        server.on("UPDATE EMP SET NAME = :N1 WHERE ID = :O1 AND NAME = :O2 AND NOTE IS NULL").affects(1);
    auto ds = open(QStringLiteral("SELECT ID, NAME, NOTE FROM EMP"));
    ds->Edit();
    ds->FieldByName(QStringLiteral("NOTE")).SetValue(QStringLiteral(""));
    ds->Post();
    ds->Edit();
    ds->FieldByName(QStringLiteral("NAME")).SetValue(QStringLiteral("B"));
    ds->Post();
    EXPECT_EQ(second.calls(), 1);
}

TEST_F(DataSetTest, FailedUndoOfAChangeToSeveralRowsRollsTheSessionBack) {
    server.on("SELECT ID, NAME, NOTE FROM EMP").returns(kEmpCols, {{1, "A", nullptr}, {1, "A", nullptr}});
    const QString update =
        QStringLiteral("UPDATE EMP SET NAME = :N1 WHERE ID = :O1 AND NAME = :O2 AND NOTE IS NULL");
    server.on(update).affects(2);
    server.on("ROLLBACK TO SAVEPOINT QZO_ROW_EDIT")
        .fails(1086, "ORA-01086: savepoint 'QZO_ROW_EDIT' never established in this session or is invalid");
    conn.SetAutoCommit(true);
    auto ds = open(QStringLiteral("SELECT ID, NAME, NOTE FROM EMP"));
    server.clearLog();
    ds->Edit();
    ds->FieldByName(QStringLiteral("NAME")).SetValue(QStringLiteral("B"));
    try {
        ds->Post();
        ADD_FAILURE() << "a change to two rows was accepted";
    } catch (const EDatabaseError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("ロールバックしました"))) << e.what();
        EXPECT_TRUE(e.message().contains(QStringLiteral("ORA-01086"))) << e.what();
    }
    EXPECT_EQ(server.sequence(), (QStringList{"SAVEPOINT QZO_ROW_EDIT", update,
                                              "ROLLBACK TO SAVEPOINT QZO_ROW_EDIT", "rollback"}));
    EXPECT_FALSE(conn.InTransaction());
    EXPECT_TRUE(conn.AutoCommit());
    EXPECT_EQ(ds->State(), DataSetState::Edit);
}

// The old content of an edited LOB is not read to see whether it changed: the
// read is a round trip, which belongs to a call of the connection, not to the
// building of the statement. The new value is written whatever it holds.
TEST_F(DataSetTest, AnEditedLobIsWrittenWithoutReadingTheOldOne) {
    const QString sql = QStringLiteral("SELECT D.ROWID, D.* FROM DOCS D");
    server.on(sql).returns({{"ROWID", FieldType::RowId}, {"ID", FieldType::Number}, {"DOC", FieldType::Clob}},
                           {{Value::rowId("AAAR1"), 1, ScriptedServer::lob("same")},
                            {Value::rowId("AAAR2"), 2, ScriptedServer::lob("other")}});
    auto& upd =
        server.on("UPDATE DOCS SET DOC = :N1 WHERE ROWID = :RID RETURNING ROWID INTO :NRID").affects(1);
    // The row read back holds the LOB's locator, its content still on the server.
    const std::vector<ColumnInfo> stored = {{"ID", FieldType::Number}, {"DOC", FieldType::Clob}};
    server.on("SELECT ID, DOC FROM DOCS WHERE ROWID = :RID")
        .returns(stored, {{1, ScriptedServer::lob("same")}})
        .then()
        .returns(stored, {{3, ScriptedServer::lob("other")}});
    qzo::test::Rule& reads = server.onLobRead();
    auto ds = open(sql);
    ASSERT_TRUE(ds->FieldByName(QStringLiteral("DOC")).AsLob()->readsFromServer());
    ds->Edit();
    ds->FieldByName(QStringLiteral("DOC")).SetValue(Value(makeMemoryLob(QStringLiteral("same"))));
    ds->Post();
    EXPECT_EQ(reads.calls(), 0);
    EXPECT_EQ(upd.calls(), 1);
    EXPECT_EQ(server.lastStatement(QStringLiteral("UPDATE"))->bind(QStringLiteral("N1")),
              Value(makeMemoryLob(QStringLiteral("same"))));
    EXPECT_TRUE(ds->FieldByName(QStringLiteral("DOC")).AsLob()->readsFromServer());
    // Editing only another column leaves the LOB alone: one locator is one value.
    server.on("UPDATE DOCS SET ID = :N1 WHERE ROWID = :RID RETURNING ROWID INTO :NRID").affects(1);
    ds->Next();
    ds->Edit();
    ds->FieldByName(QStringLiteral("ID")).SetValue(3);
    ds->Post();
    EXPECT_EQ(reads.calls(), 0);
    EXPECT_EQ(server.lastStatement(QStringLiteral("UPDATE"))->sql,
              QStringLiteral("UPDATE DOCS SET ID = :N1 WHERE ROWID = :RID RETURNING ROWID INTO :NRID"));
    EXPECT_EQ(ds->FieldByName(QStringLiteral("ID")).AsInteger(), 3);
}

namespace {

const QString kItems = QStringLiteral("SELECT ROWID, ID, PRICE, CODE FROM ITEMS");
const std::vector<ColumnInfo> kItemCols = {{"ROWID", FieldType::RowId, 18},
                                           {"ID", FieldType::Number, 22, 6, 0},
                                           {"PRICE", FieldType::Number, 22, 6, 2},
                                           {"CODE", FieldType::Char, 5}};
const QString kItemReread = QStringLiteral("SELECT ID, PRICE, CODE FROM ITEMS WHERE ROWID = :RID");
const std::vector<ColumnInfo> kItemReadCols = {{"ID", FieldType::Number, 22, 6, 0},
                                               {"PRICE", FieldType::Number, 22, 6, 2},
                                               {"CODE", FieldType::Char, 5}};

}  // namespace

// The server rounds a NUMBER(6,2) and pads a CHAR: the row shows what it
// stored, not what was typed, and with every value compared the next change of
// the row finds it by the stored values instead of reporting it as changed by
// another user.
TEST_F(DataSetTest, AnUpdatedRowShowsWhatTheServerStored) {
    server.on(kItems).returns(kItemCols, {{Value::rowId("AAAR1"), 1, Value::number("1"), "A    "},
                                          {Value::rowId("AAAR2"), 2, Value::number("2"), "B    "}});
    const QString setPrice = QStringLiteral("UPDATE ITEMS SET PRICE = :N1 WHERE ROWID = :RID AND ID = :O1 "
                                            "AND PRICE = :O2 AND CODE = :O3 RETURNING ROWID INTO :NRID");
    const QString setCode = QStringLiteral("UPDATE ITEMS SET CODE = :N1 WHERE ROWID = :RID AND ID = :O1 AND "
                                           "PRICE = :O2 AND CODE = :O3 RETURNING ROWID INTO :NRID");
    server.on(setPrice).affects(1);
    // The server finds the row only by the values it holds.
    server.on(setCode).affects(0);
    server.on(setCode)
        .when([](const qzo::test::Call& c) {
            for (const auto& b : c.binds)
                if (b.name == QLatin1String("O2"))
                    return b.values.front() == Value::number("1.23");
            return false;
        })
        .affects(1);
    auto& reread = server.on(kItemReread)
                       .returns(kItemReadCols, {{1, Value::number("1.23"), "A    "}})
                       .then()
                       .returns(kItemReadCols, {{1, Value::number("1.23"), "Z    "}});
    auto ds = open(kItems);
    ds->SetRowMatch(RowMatch::AllValues);
    server.clearLog();

    ds->Edit();
    ds->FieldByName(QStringLiteral("PRICE")).SetValue(Value::number("1.2345"));
    ds->Post();
    ASSERT_EQ(reread.calls(), 1);
    EXPECT_EQ(server.lastStatement(QStringLiteral("FROM ITEMS WHERE ROWID"))->bind(QStringLiteral("RID")),
              Value::rowId("AAAR1"));
    EXPECT_EQ(ds->FieldByName(QStringLiteral("PRICE")).Value(), Value::number("1.23"));
    EXPECT_EQ(ds->FieldByName(QStringLiteral("ROWID")).Value(), Value::rowId("AAAR1"));
    EXPECT_EQ(ds->UpdateStatus(), RowState::Modified);
    EXPECT_EQ(ds->State(), DataSetState::Browse);

    ds->Edit();
    ds->FieldByName(QStringLiteral("CODE")).SetValue(QStringLiteral("Z"));
    ASSERT_NO_THROW(ds->Post());
    EXPECT_EQ(server.lastStatement(QStringLiteral("UPDATE"))->bind(QStringLiteral("O2")),
              Value::number("1.23"));
    EXPECT_EQ(ds->FieldByName(QStringLiteral("CODE")).AsString(), QStringLiteral("Z    "));
    EXPECT_EQ(server.sequence(), (QStringList{setPrice, kItemReread, setCode, kItemReread}));
    ds->Next();
    EXPECT_EQ(ds->FieldByName(QStringLiteral("CODE")).AsString(), QStringLiteral("B    "))
        << "the row after it keeps its own values";
}

// A row the server no longer gives by its ROWID (another session deleted it
// meanwhile), or a session lost between the change and the read: the change
// stands as it was made, the row shows what was typed, and the loss is told
// once by the connection, not once more by the post.
TEST_F(DataSetTest, AnUpdatedRowThatCannotBeReadAgainKeepsWhatWasTyped) {
    server.on(kItems).returns(kItemCols, {{Value::rowId("AAAR1"), 1, Value::number("1"), "A    "}});
    auto& upd =
        server
            .on(QStringLiteral("UPDATE ITEMS SET PRICE = :N1 WHERE ROWID = :RID RETURNING ROWID INTO :NRID"))
            .affects(1);
    auto& reread = server.on(kItemReread)
                       .returns(kItemReadCols, {})
                       .then()
                       .fails(3113, QStringLiteral("ORA-03113: end-of-file on communication channel"));
    int told = 0;
    conn.SetOnLost([&] { ++told; });
    auto ds = open(kItems);
    for (const char* typed : {"1.2345", "7.891"}) {
        SCOPED_TRACE(typed);
        ds->Edit();
        ds->FieldByName(QStringLiteral("PRICE")).SetValue(Value::number(QString::fromLatin1(typed)));
        EXPECT_NO_THROW(ds->Post());
        EXPECT_EQ(ds->State(), DataSetState::Browse);
        EXPECT_EQ(ds->FieldByName(QStringLiteral("PRICE")).Value(),
                  Value::number(QString::fromLatin1(typed)));
        EXPECT_EQ(ds->FieldByName(QStringLiteral("CODE")).AsString(), QStringLiteral("A    "));
        EXPECT_EQ(ds->UpdateStatus(), RowState::Modified);
    }
    EXPECT_EQ(upd.calls(), 2);
    EXPECT_EQ(reread.calls(), 2);
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(conn.Lost());
    conn.SetOnLost({});
}

// Deleting the last row read so far moves to the row after it, which may still
// be on the server. That row is fetched before the DELETE goes out: a fetch the
// server fails (a snapshot too old, a lost session, Esc) leaves the row and the
// result as they were, instead of failing a delete already made, with the
// result pointing past its last row and the grid never told the row went.
TEST_F(DataSetTest, DeletingTheLastRowReadFetchesTheNextOneFirst) {
    const QString sql = QStringLiteral("SELECT ROWID, ID FROM EMP");
    server.on(sql).generates({{"ROWID", FieldType::RowId}, {"ID", FieldType::Number}}, 4,
                             [](qint64 row, qzo::test::Row& out) {
                                 if (row == 2)
                                     throw EOracleError(1555, QStringLiteral("ORA-01555: snapshot too old"));
                                 out = {Value::rowId(QStringLiteral("AAAR%1").arg(row)), Value(row)};
                             });
    auto& del = server.on(QStringLiteral("DELETE FROM EMP WHERE ROWID = :RID")).affects(1);
    query.SetRowsetSize(2);
    auto ds = open(sql);
    ASSERT_EQ(ds->RecordCount(), 2);
    ds->Next();
    ASSERT_EQ(ds->RecNo(), 1);
    EXPECT_THROW(ds->Delete(), EOracleError);
    EXPECT_EQ(del.calls(), 0) << "nothing deleted behind a failed fetch";
    EXPECT_EQ(ds->RecordCount(), 2);
    EXPECT_EQ(ds->RecNo(), 1);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("ID")).AsInteger(), 1);
    EXPECT_EQ(ds->UpdateStatus(), RowState::Unchanged);
}

// A change to a partitioning key (with row movement) or to an index-organized
// table's key gives the row a new ROWID: the row's later reads and changes
// must use it. Over a database link no RETURNING clause is allowed.
TEST_F(DataSetTest, ARowMovedByItsChangeIsFoundAtItsNewRowId) {
    const QString sql = QStringLiteral("SELECT S.ROWID, S.* FROM SALES S");
    const std::vector<ColumnInfo> cols = {{"ROWID", FieldType::RowId}, {"REGION", FieldType::Varchar2, 10}};
    server.on(sql).returns(cols, {{Value::rowId("AAAP1"), "EAST"}});
    auto& move = server.on("UPDATE SALES SET REGION = :N1 WHERE ROWID = :RID RETURNING ROWID INTO :NRID")
                     .affects(1)
                     .setsOut("NRID", Value::rowId("AAAP2"));
    auto& reread = server.on("SELECT REGION FROM SALES WHERE ROWID = :RID").returns({cols[1]}, {{"WEST"}});
    auto& del = server.on("DELETE FROM SALES WHERE ROWID = :RID").affects(1);
    auto ds = open(sql);
    ds->Edit();
    ds->FieldByName(QStringLiteral("REGION")).SetValue(QStringLiteral("WEST"));
    ds->Post();
    ASSERT_EQ(move.calls(), 1);
    const auto sent = server.lastStatement(QStringLiteral("UPDATE"));
    EXPECT_EQ(sent->bind(QStringLiteral("RID")), Value::rowId("AAAP1"));
    // room for a logical ROWID of an index-organized table (UROWID, up to 4000 bytes)
    const auto out = std::find_if(sent->binds.begin(), sent->binds.end(),
                                  [](const Bind& b) { return b.name == QLatin1String("NRID"); });
    ASSERT_NE(out, sent->binds.end());
    EXPECT_EQ(out->direction, ParamDirection::Out);
    EXPECT_GE(out->size, 4000);
    ASSERT_EQ(reread.calls(), 1);
    EXPECT_EQ(server.lastStatement(QStringLiteral("SELECT REGION"))->bind(QStringLiteral("RID")),
              Value::rowId("AAAP2"));
    EXPECT_EQ(ds->FieldByName(QStringLiteral("ROWID")).AsString(), QStringLiteral("AAAP2"));
    ds->Delete();
    ASSERT_EQ(del.calls(), 1);
    EXPECT_EQ(server.lastStatement(QStringLiteral("DELETE"))->bind(QStringLiteral("RID")),
              Value::rowId("AAAP2"));

    // Over a database link: no RETURNING, and the ROWID read stays.
    const QString remote = QStringLiteral("SELECT S.ROWID, S.* FROM SALES@HQ S");
    server.on(remote).returns(cols, {{Value::rowId("AAAQ1"), "EAST"}});
    auto& upd = server.on("UPDATE SALES@HQ SET REGION = :N1 WHERE ROWID = :RID").affects(1);
    server.on("SELECT REGION FROM SALES@HQ WHERE ROWID = :RID").returns({cols[1]}, {{"WEST"}});
    auto rds = open(remote);
    rds->Edit();
    rds->FieldByName(QStringLiteral("REGION")).SetValue(QStringLiteral("WEST"));
    rds->Post();
    EXPECT_EQ(upd.calls(), 1);
    EXPECT_EQ(rds->FieldByName(QStringLiteral("ROWID")).AsString(), QStringLiteral("AAAQ1"));

    // A view changed through an INSTEAD OF trigger refuses the clause before
    // anything runs: the change goes again without it, once.
    const QString view = QStringLiteral("SELECT S.ROWID, S.* FROM SALES_V S");
    server.on(view).returns(cols, {{Value::rowId("AAAV1"), "EAST"}});
    auto& refused = server.on("UPDATE SALES_V SET REGION = :N1 WHERE ROWID = :RID RETURNING ROWID INTO :NRID")
                        .fails(22816, "ORA-22816: unsupported feature with RETURNING clause");
    auto& plain = server.on("UPDATE SALES_V SET REGION = :N1 WHERE ROWID = :RID").affects(1);
    server.on("SELECT REGION FROM SALES_V WHERE ROWID = :RID").returns({cols[1]}, {{"WEST"}});
    auto vds = open(view);
    vds->Edit();
    vds->FieldByName(QStringLiteral("REGION")).SetValue(QStringLiteral("WEST"));
    vds->Post();
    EXPECT_EQ(refused.calls(), 1);
    EXPECT_EQ(plain.calls(), 1);
    EXPECT_EQ(vds->FieldByName(QStringLiteral("ROWID")).AsString(), QStringLiteral("AAAV1"));
    EXPECT_EQ(vds->FieldByName(QStringLiteral("REGION")).AsString(), QStringLiteral("WEST"));
}

// An insert into a view with an INSTEAD OF trigger, or into a table over a
// database link, is refused with a RETURNING clause (ORA-22816): the row goes
// in without it, and stays unknown (read-only) until the result is read again.
TEST_F(DataSetTest, AnInsertWhoseRowIdCannotBeReturnedStillGoesIn) {
    const std::vector<ColumnInfo> cols = {{"ROWID", FieldType::RowId}, {"REGION", FieldType::Varchar2, 10}};
    struct Case {
        const char* table;
        bool refusesReturning;  // false: the clause is not even sent
    };
    for (const Case c : {Case{"SALES_V", true}, Case{"SALES@HQ", false}}) {
        SCOPED_TRACE(c.table);
        const QString table = QString::fromLatin1(c.table);
        const QString sql = QStringLiteral("SELECT S.ROWID, S.* FROM %1 S").arg(table);
        server.on(sql).returns(cols, {{Value::rowId("AAAV1"), "EAST"}});
        auto& returning =
            server
                .on(QStringLiteral("INSERT INTO %1 (REGION) VALUES (:N1) RETURNING ROWID INTO :RID")
                        .arg(table))
                .fails(22816, "ORA-22816: unsupported feature with RETURNING clause");
        auto& plain = server.on(QStringLiteral("INSERT INTO %1 (REGION) VALUES (:N1)").arg(table)).affects(1);
        auto ds = open(sql);
        ds->Append();
        ds->FieldByName(QStringLiteral("REGION")).SetValue(QStringLiteral("WEST"));
        ds->Post();
        EXPECT_EQ(returning.calls(), c.refusesReturning ? 1 : 0);
        EXPECT_EQ(plain.calls(), 1);
        EXPECT_EQ(ds->RecordCount(), 2);
        EXPECT_THROW(ds->Edit(), EDatabaseError) << "a row it cannot find again stays read-only";
    }
}
