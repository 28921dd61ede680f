// Statements through the client driver: queries of every type fetched in
// batches, binds in every direction and as arrays, errors, transactions.
#include "db/fake_oci/oci_test_fixture.h"

#include "db/data_set.h"

#include <QScopeGuard>

#include <atomic>
#include <chrono>
#include <dlfcn.h>
#include <functional>
#include <thread>

using namespace qzo::db;
using namespace qzo::test;

namespace {

// A decimal text plus a small integer, as the server would add them.
QString plus(QString digits, int add) {
    int i = int(digits.size()) - 1;
    int carry = add;
    while (carry && i >= 0) {
        int d = digits[i].digitValue() + carry;
        digits[i] = QChar(u'0' + d % 10);
        carry = d / 10;
        --i;
    }
    if (carry)
        digits.prepend(QString::number(carry));
    return digits;
}

const QString kEveryType = QStringLiteral(
    "SELECT LEVEL AS ID, 12345678901234567890123456789.5 + LEVEL AS BIG, 'ä-' || LEVEL AS TXT, "
    "DATE '2024-02-28' + LEVEL AS D, TIMESTAMP '2024-02-29 10:11:12.123456789' AS TS, "
    "TIMESTAMP '2024-02-29 10:11:12.5 -03:30' AS TSTZ, HEXTORAW('00FF') AS R, "
    "CASE WHEN MOD(LEVEL, 3) = 0 THEN NULL ELSE -LEVEL / 8 END AS FRAC, CAST(LEVEL AS BINARY_DOUBLE) / 4 AS "
    "BD, "
    "INTERVAL '1 02:03:04' DAY TO SECOND AS IDS FROM DUAL CONNECT BY LEVEL <= 250");

struct Expected {
    OraDateTime ts, tstz;
    Expected() {
        ts = OraDateTime::fromParts(QDate(2024, 2, 29), QTime(10, 11, 12), 123456789);
        tstz = OraDateTime::fromParts(QDate(2024, 2, 29), QTime(10, 11, 12), 500000000);
        tstz.hasTz = true;
        tstz.tzMinutes = -210;
    }
    Row row(qint64 r) const {
        Row out(10);
        out[0] = Value::number(QString::number(r));
        out[1] = Value::number(plus(QStringLiteral("12345678901234567890123456789"), int(r)) +
                               QStringLiteral(".5"));
        out[2] = Value(QStringLiteral("ä-%1").arg(r));
        out[3] = Value(OraDateTime::fromParts(QDate(2024, 2, 28).addDays(r), QTime(0, 0)));
        out[4] = Value(ts);
        out[5] = Value(tstz);
        out[6] = Value(QByteArray("\x00\xff", 2));
        out[7] = r % 3 == 0 ? Value() : Value::number(numberText(double(-r) / 8.0));
        out[8] = Value(double(r) / 4.0);
        out[9] = Value(QStringLiteral("+01 02:03:04.000000"));
        return out;
    }
};

}  // namespace

TEST_F(OciTest, AQueryOfEveryTypeComesBackExactlyAcrossBatches) {
    const Expected expected;
    server.on(kEveryType)
        .generates({{"ID", FieldType::Number, 22},
                    {"BIG", FieldType::Number, 22},
                    {"TXT", FieldType::Varchar2, 42},
                    {"D", FieldType::Date, 7},
                    {"TS", FieldType::Timestamp, 11, 0, 9},
                    {"TSTZ", FieldType::TimestampTZ, 13, 0, 1},
                    {"R", FieldType::Raw, 2},
                    {"FRAC", FieldType::Number, 22},
                    {"BD", FieldType::BinaryDouble, 8},
                    {"IDS", FieldType::IntervalDS, 11}},
                   250, [&](qint64 r, Row& out) { out = expected.row(r + 1); });
    auto c = logon();
    Query q(c.get());
    q.SetRowsetSize(100);
    q.SetSQL(kEveryType);
    q.Open();
    ASSERT_EQ(q.FieldCount(), 10);
    const FieldType types[] = {FieldType::Number,    FieldType::Number,    FieldType::Varchar2,
                               FieldType::Date,      FieldType::Timestamp, FieldType::TimestampTZ,
                               FieldType::Raw,       FieldType::Number,    FieldType::BinaryDouble,
                               FieldType::IntervalDS};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(q.Fields(i).DataType(), types[i]) << i;
    EXPECT_EQ(q.Fields(2).FieldName(), QStringLiteral("TXT"));
    DataSet ds(q);
    ds.FetchAll();
    ASSERT_EQ(ds.RecordCount(), 250);
    for (int r = 0; r < 250; ++r) {
        const Row want = expected.row(r + 1);
        for (int col = 0; col < 10; ++col)
            ASSERT_EQ(ds.value(r, col), want[size_t(col)])
                << "row " << r + 1 << " column " << col << ": " << ds.value(r, col).toString().toStdString()
                << " instead of " << want[size_t(col)].toString().toStdString();
    }
}

TEST_F(OciTest, APlainTypedQueryWithNullsInEveryColumnComesBackExactlyAcrossBatches) {
    // No column of a general kind: the rows are written a whole row at a time.
    const QString sql = QStringLiteral(
        "SELECT LEVEL AS ID, CASE WHEN MOD(LEVEL, 5) = 0 THEN NULL ELSE 'ä-' || LEVEL END AS TXT, "
        "CASE WHEN MOD(LEVEL, 7) = 0 THEN NULL ELSE DATE '2024-02-28' + LEVEL END AS D, "
        "CASE WHEN MOD(LEVEL, 4) = 0 THEN NULL ELSE TIMESTAMP '2024-02-29 10:11:12.123456789' END AS TS, "
        "CASE WHEN MOD(LEVEL, 5) = 0 THEN NULL ELSE TIMESTAMP '2024-02-29 10:11:12.5 -03:30' END AS TSTZ, "
        "CASE WHEN MOD(LEVEL, 3) = 0 THEN NULL ELSE CAST(LEVEL AS BINARY_DOUBLE) / 4 END AS BD "
        "FROM DUAL CONNECT BY LEVEL <= 250");
    const Expected expected;
    auto want = [&](qint64 r) {
        const Row all = expected.row(r);
        return Row{all[0],
                   r % 5 ? all[2] : Value(),
                   r % 7 ? all[3] : Value(),
                   r % 4 ? all[4] : Value(),
                   r % 5 ? all[5] : Value(),
                   r % 3 ? all[8] : Value()};
    };
    server.on(sql).generates({{"ID", FieldType::Number, 22},
                              {"TXT", FieldType::Varchar2, 42},
                              {"D", FieldType::Date, 7},
                              {"TS", FieldType::Timestamp, 11, 0, 9},
                              {"TSTZ", FieldType::TimestampTZ, 13, 0, 1},
                              {"BD", FieldType::BinaryDouble, 8}},
                             250, [&](qint64 r, Row& out) { out = want(r + 1); });
    auto c = logon();
    Query q(c.get());
    q.SetRowsetSize(60);
    q.SetSQL(sql);
    q.Open();
    DataSet ds(q);
    ds.FetchAll();
    ASSERT_EQ(ds.RecordCount(), 250);
    for (int r = 0; r < 250; ++r) {
        const Row row = want(r + 1);
        for (int col = 0; col < 6; ++col)
            ASSERT_EQ(ds.value(r, col), row[size_t(col)])
                << "row " << r + 1 << " column " << col << ": " << ds.value(r, col).toString().toStdString();
    }
}

TEST_F(OciTest, AnEmptyResultAndAStatementWithoutRows) {
    const QString empty = QStringLiteral("SELECT DUMMY FROM DUAL WHERE 1 = 0");
    server.on(empty).returns({{"DUMMY", FieldType::Varchar2, 1}});
    auto c = logon();
    Query q(c.get());
    q.SetSQL(empty);
    q.Open();
    EXPECT_TRUE(q.Eof());
    EXPECT_EQ(q.FieldCount(), 1);
    q.Close();
    EXPECT_EQ(c->ExecSQL(QStringLiteral("BEGIN NULL; END;")), 0);
}

TEST_F(OciTest, InOutAndInOutBindsOfEachKind) {
    const QString sql = QStringLiteral("BEGIN :R := :A * 2; :T := :T || 'x'; :W := :D + 1; :TS := :TSIN; :B "
                                       ":= UTL_RAW.CONCAT(:B, HEXTORAW('01')); END;");
    const OraDateTime ts = OraDateTime::fromParts(QDate(2023, 12, 31), QTime(23, 59, 58), 987654321);
    server.on(sql)
        .setsOut("R", Value::number("25.5"))
        .setsOut("T", Value("abcx"))
        .setsOut("W", Value(QDate(2024, 3, 1)))
        .setsOut("TS", Value(ts))
        .setsOut("B", Value(QByteArray("\x7f\x01", 2)));
    auto c = logon();
    Query q(c.get());
    q.SetSQL(sql);
    q.ParamByName(QStringLiteral("R")).SetParamType(ParamDirection::Out);
    q.ParamByName(QStringLiteral("R")).SetDataType(FieldType::Number);
    q.ParamByName(QStringLiteral("A")).SetValue(Value::number("12.75"));
    q.ParamByName(QStringLiteral("T")).SetParamType(ParamDirection::InOut);
    q.ParamByName(QStringLiteral("T")).SetAsString(QStringLiteral("abc"));
    q.ParamByName(QStringLiteral("T")).SetSize(10);
    q.ParamByName(QStringLiteral("W")).SetParamType(ParamDirection::Out);
    q.ParamByName(QStringLiteral("W")).SetDataType(FieldType::Date);
    q.ParamByName(QStringLiteral("D")).SetValue(Value(QDate(2024, 2, 29)));
    q.ParamByName(QStringLiteral("TS")).SetParamType(ParamDirection::Out);
    q.ParamByName(QStringLiteral("TS")).SetDataType(FieldType::Timestamp);
    q.ParamByName(QStringLiteral("TSIN")).SetValue(Value(ts));
    q.ParamByName(QStringLiteral("B")).SetParamType(ParamDirection::InOut);
    q.ParamByName(QStringLiteral("B")).SetAsBytes(QByteArray("\x7f", 1));
    q.ExecSQL();
    EXPECT_EQ(q.ParamByName(QStringLiteral("R")).Value(), Value::number("25.5"));
    EXPECT_EQ(q.ParamByName(QStringLiteral("T")).AsString(), QStringLiteral("abcx"));
    EXPECT_EQ(q.ParamByName(QStringLiteral("W")).Value(), Value(QDate(2024, 3, 1)));
    EXPECT_EQ(q.ParamByName(QStringLiteral("TS")).Value(), Value(ts));
    EXPECT_EQ(q.ParamByName(QStringLiteral("B")).AsBytes(), QByteArray("\x7f\x01", 2));
    if (!real()) {
        auto call = server.lastStatement(QStringLiteral(":R := :A"));
        ASSERT_TRUE(call);
        EXPECT_EQ(call->bind("A"), Value::number("12.75"));
        EXPECT_EQ(call->bind("T"), Value("abc"));
        EXPECT_EQ(call->bind("D"), Value(QDate(2024, 2, 29)));
        EXPECT_EQ(call->bind("TSIN"), Value(ts));
        EXPECT_TRUE(call->bind("R").isNull());
    }
}

TEST_F(OciTest, ArrayDmlFailingAtAnElementCountsTheRowsBeforeIt) {
    if (real())
        GTEST_SKIP() << "the scripted failure at an element";
    auto c = logon();
    const QString insert = QStringLiteral("INSERT INTO QZO_OCI_ARRAY (A) VALUES (:A)");
    server.on(insert).failsAt(3, 1, QStringLiteral("ORA-00001: unique constraint (X.PK) violated"));
    Query q(c.get());
    q.SetSQL(insert);
    q.SetArraySize(5);
    q.ParamByName(QStringLiteral("A")).SetDataType(FieldType::Number);
    for (int i = 0; i < 5; ++i)
        q.ParamByName(QStringLiteral("A")).SetValues(i, Value(qint64(i)));
    try {
        q.Execute(5);
        ADD_FAILURE() << "the execution did not fail";
    } catch (const qzo::db::EOracleError& e) {
        EXPECT_EQ(e.ErrorCode(), 1);
        EXPECT_EQ(e.RowsProcessed(), 3);
    }
}

TEST_F(OciTest, ArrayBindsRunTheStatementOncePerRowWithNulls) {
    auto c = logon();
    if (real())
        c->ExecSQL(QStringLiteral("CREATE TABLE QZO_OCI_ARRAY (A NUMBER, B VARCHAR2(20), C DATE)"));
    const QString insert = QStringLiteral("INSERT INTO QZO_OCI_ARRAY (A, B, C) VALUES (:A, :B, :C)");
    server.on(insert).affects(3);
    Query q(c.get());
    q.SetSQL(insert);
    q.SetArraySize(3);
    const Value as[] = {Value(qint64(1)), Value(), Value::number("-0.001")};
    const Value bs[] = {Value("one"), Value("zwei"), Value()};
    const Value cs[] = {Value(QDate(2020, 1, 1)), Value(), Value(QDate(1999, 12, 31))};
    for (int i = 0; i < 3; ++i) {
        q.ParamByName(QStringLiteral("A")).SetDataType(FieldType::Number);
        q.ParamByName(QStringLiteral("A")).SetValues(i, as[i]);
        q.ParamByName(QStringLiteral("B")).SetValues(i, bs[i]);
        q.ParamByName(QStringLiteral("C")).SetDataType(FieldType::Date);
        q.ParamByName(QStringLiteral("C")).SetValues(i, cs[i]);
    }
    q.Execute(3);
    EXPECT_EQ(q.RowsAffected(), 3);
    if (real()) {
        Query back(c.get());
        back.SetSQL(QStringLiteral("SELECT COUNT(A), COUNT(B), COUNT(C) FROM QZO_OCI_ARRAY"));
        back.Open();
        EXPECT_EQ(back.Fields(0).AsInteger(), 2);
        EXPECT_EQ(back.Fields(1).AsInteger(), 2);
        EXPECT_EQ(back.Fields(2).AsInteger(), 2);
        back.Close();
        c->Rollback();
        c->ExecSQL(QStringLiteral("DROP TABLE QZO_OCI_ARRAY PURGE"));
        return;
    }
    auto call = server.lastStatement(QStringLiteral("QZO_OCI_ARRAY"));
    ASSERT_TRUE(call);
    EXPECT_EQ(call->iterations, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(call->bind("A", i).toString(), as[i].toString()) << i;
        EXPECT_EQ(call->bind("B", i), bs[i]) << i;
        EXPECT_EQ(call->bind("C", i), cs[i]) << i;
    }
}

TEST_F(OciTest, ServerErrorsKeepTheirCodeMessageAndOffset) {
    const QString sql = QStringLiteral("SELECT * FROM QZO_NO_SUCH_TABLE");
    server.on(sql).fails(942, QStringLiteral("ORA-00942: table or view does not exist"), 14);
    auto c = logon();
    Query q(c.get());
    q.SetSQL(sql);
    try {
        q.Open();
        FAIL() << "query of a missing table succeeded";
    } catch (const EOracleError& e) {
        EXPECT_EQ(e.ErrorCode(), ora::TableOrViewMissing);
        EXPECT_EQ(e.ErrorOffset(), 14);
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("ORA-00942"))) << e.message().toStdString();
    }
    // The session stays usable.
    const QString ok = QStringLiteral("SELECT 1 AS ONE FROM DUAL");
    server.on(ok).returns({{"ONE", FieldType::Number}}, {{1}});
    Query q2(c.get());
    q2.SetSQL(ok);
    q2.Open();
    EXPECT_EQ(q2.Fields(0).AsString(), QStringLiteral("1"));
}

TEST_F(OciTest, SuccessWithInformationReachesTheQueryAndThePlainSuccessAfterItClearsIt) {
    if (real())
        GTEST_SKIP() << "needs a scripted answer";
    const QString create = QStringLiteral("CREATE OR REPLACE PROCEDURE P IS BEGIN NULL END;");
    server.on(create).succeedsWithInfo(24344, QStringLiteral("ORA-24344: success with compilation error"));
    const QString plain = QStringLiteral("CREATE OR REPLACE PROCEDURE Q IS BEGIN NULL; END;");
    server.on(plain).affects(0);
    auto c = logon();
    Query q(c.get());
    q.SetSQL(create);
    EXPECT_NO_THROW(q.ExecSQL());
    EXPECT_EQ(q.InfoCode(), 24344);
    EXPECT_EQ(q.InfoMessage(), QStringLiteral("ORA-24344: success with compilation error"));
    q.SetSQL(plain);
    q.ExecSQL();
    EXPECT_EQ(q.InfoCode(), 0);
    EXPECT_TRUE(q.InfoMessage().isEmpty());
}

TEST_F(OciTest, CommitAndRollbackReachTheServer) {
    auto c = logon();
    c->StartTransaction();
    EXPECT_TRUE(c->InTransaction());
    c->Commit();
    EXPECT_FALSE(c->InTransaction());
    c->StartTransaction();
    c->Rollback();
    if (!real()) {
        EXPECT_EQ(server.transactionCalls(), (QStringList{"commit", "rollback"}));
    }
}

TEST_F(OciTest, LobsLongTypesAndRowIdsAsTheClientReadsThemInOnePiece) {
    const QString sql = QStringLiteral(
        "SELECT TO_CLOB('große Daten') AS C, TO_BLOB(HEXTORAW('0102FF')) AS B, CAST(1.5 AS BINARY_FLOAT) AS "
        "BF, "
        "INTERVAL '1-2' YEAR TO MONTH AS YM, CAST('ab' AS CHAR(3)) AS CH, ROWID AS RID FROM DUAL");
    server.on(sql).returns({{"C", FieldType::Clob, 4000},
                            {"B", FieldType::Blob, 4000},
                            {"BF", FieldType::BinaryFloat, 4},
                            {"YM", FieldType::IntervalYM, 5},
                            {"CH", FieldType::Char, 3},
                            {"RID", FieldType::RowId, 10}},
                           {{Value(makeMemoryLob(QStringLiteral("große Daten"))),
                             Value(makeMemoryLob(QByteArray("\x01\x02\xff", 3))), Value(1.5), Value("+01-02"),
                             Value("ab "), Value::rowId("AAAAB0AABAAAAOhAAA")}});
    auto c = logon();
    Query q(c.get());
    q.SetSQL(sql);
    q.Open();
    ASSERT_FALSE(q.Eof());
    EXPECT_EQ(q.Fields(0).DataType(), FieldType::Clob);
    ASSERT_TRUE(q.Fields(0).AsLob());
    EXPECT_EQ(q.Fields(0).AsLob()->readText(), QStringLiteral("große Daten"));
    EXPECT_EQ(q.Fields(0).AsLob()->length(), 11);
    ASSERT_TRUE(q.Fields(1).AsLob());
    EXPECT_TRUE(q.Fields(1).AsLob()->isBinary());
    EXPECT_EQ(q.Fields(1).AsLob()->readBytes(), QByteArray("\x01\x02\xff", 3));
    // Read as text, a BLOB is its bytes in hex as with any LOB held in memory,
    // not the bytes taken for UTF-8.
    EXPECT_EQ(q.Fields(1).AsLob()->readText(), QStringLiteral("0102FF"));
    EXPECT_EQ(q.Fields(1).AsString(), QStringLiteral("0102FF"));
    EXPECT_EQ(q.Fields(2).Value(), Value(1.5));
    EXPECT_EQ(q.Fields(3).AsString(), QStringLiteral("+01-02"));
    EXPECT_EQ(q.Fields(4).AsString(), QStringLiteral("ab "));
    EXPECT_EQ(q.Fields(5).Value().kind(), Value::Kind::RowId);
    EXPECT_EQ(q.Fields(5).AsString().size(), 18);
}

TEST_F(OciTest, LobValuesOfAnySizeAreWrittenThroughBindsAndComeBackOut) {
    const QString sql = QStringLiteral(
        "BEGIN :N := DBMS_LOB.GETLENGTH(:C) + DBMS_LOB.GETLENGTH(:B); :O := TO_CLOB('returned'); END;");
    const QString text = QString(199995, QChar(u'é')) + QStringLiteral("ünd 7");
    const QByteArray bytes(100000, '\x01');
    server.on(sql)
        .setsOut("N", Value::number("300000"))
        .setsOut("O", Value(makeMemoryLob(QStringLiteral("returned"))));
    auto c = logon();
    Query q(c.get());
    q.SetSQL(sql);
    q.ParamByName(QStringLiteral("N")).SetParamType(ParamDirection::Out);
    q.ParamByName(QStringLiteral("N")).SetDataType(FieldType::Number);
    q.ParamByName(QStringLiteral("C")).SetDataType(FieldType::Clob);
    q.ParamByName(QStringLiteral("C")).SetValue(Value(makeMemoryLob(text)));
    q.ParamByName(QStringLiteral("B")).SetDataType(FieldType::Blob);
    q.ParamByName(QStringLiteral("B")).SetValue(Value(makeMemoryLob(bytes)));
    q.ParamByName(QStringLiteral("O")).SetParamType(ParamDirection::Out);
    q.ParamByName(QStringLiteral("O")).SetDataType(FieldType::Clob);
    q.ExecSQL();
    EXPECT_EQ(q.ParamByName(QStringLiteral("N")).AsString(), QStringLiteral("300000"));
    LobPtr out = q.ParamByName(QStringLiteral("O")).Value().toLob();
    ASSERT_TRUE(out);
    EXPECT_EQ(out->readText(), QStringLiteral("returned"));
    if (!real()) {
        auto call = server.lastStatement(QStringLiteral("DBMS_LOB"));
        ASSERT_TRUE(call);
        ASSERT_TRUE(call->bind("C").toLob());
        EXPECT_EQ(call->bind("C").toLob()->readText(), text);
        ASSERT_TRUE(call->bind("B").toLob());
        EXPECT_EQ(call->bind("B").toLob()->readBytes(), bytes);
    }
}

// A LOB read from the server goes back to it as a bind: copied into another
// row, or an OUT value left from the execution before. Its content is read from
// the session before the execution takes it.
TEST_F(OciTest, LobValuesReadFromTheSessionAreBoundAgainOnIt) {
    const QString query = QStringLiteral("SELECT DOC, PIC FROM DOCS");
    const QString text = QString(20000, QChar(u'é')) + QStringLiteral("end");
    const QByteArray bytes(5000, '\x5a');
    server.on(query).returns({{"DOC", FieldType::Clob, 4000}, {"PIC", FieldType::Blob, 4000}},
                             {{Value(makeMemoryLob(text)), Value(makeMemoryLob(bytes))}});
    const QString insert = QStringLiteral("INSERT INTO DOCS (DOC, PIC, TXT) VALUES (:D, :P, :T)");
    server.on(insert).affects(1);
    const QString block = QStringLiteral("BEGIN :O := TO_CLOB('returned'); END;");
    server.on(block).setsOut("O", Value(makeMemoryLob(QStringLiteral("returned"))));
    auto c = logon();
    Query q(c.get());
    q.SetSQL(query);
    q.Open();
    ASSERT_TRUE(q.Fields(0).AsLob() && q.Fields(1).AsLob());
    Query ins(c.get());
    ins.SetSQL(insert);
    ins.ParamByName(QStringLiteral("D")).SetDataType(FieldType::Clob);
    ins.ParamByName(QStringLiteral("D")).SetValue(q.Fields(0).Value());
    ins.ParamByName(QStringLiteral("P")).SetDataType(FieldType::Blob);
    ins.ParamByName(QStringLiteral("P")).SetValue(q.Fields(1).Value());
    ins.ParamByName(QStringLiteral("T")).SetDataType(FieldType::Varchar2);  // a LOB bound as text
    ins.ParamByName(QStringLiteral("T")).SetValue(q.Fields(0).Value());
    ins.ExecSQL();
    EXPECT_EQ(ins.RowsAffected(), 1);
    Query b(c.get());
    b.SetSQL(block);
    b.ParamByName(QStringLiteral("O")).SetParamType(ParamDirection::Out);
    b.ParamByName(QStringLiteral("O")).SetDataType(FieldType::Clob);
    b.ExecSQL();
    b.ExecSQL();
    ASSERT_TRUE(b.ParamByName(QStringLiteral("O")).Value().toLob());
    EXPECT_EQ(b.ParamByName(QStringLiteral("O")).Value().toLob()->readText(), QStringLiteral("returned"));
    if (!real()) {
        auto call = server.lastStatement(QStringLiteral("INSERT INTO DOCS"));
        ASSERT_TRUE(call);
        ASSERT_TRUE(call->bind("D").toLob() && call->bind("P").toLob());
        EXPECT_EQ(call->bind("D").toLob()->readText(), text);
        EXPECT_EQ(call->bind("P").toLob()->readBytes(), bytes);
        EXPECT_EQ(call->bind("T"), Value(text));
    }
}

// A LOB of a block already read is read while the next block is fetched ahead
// on the session: the read waits for that call to end instead of failing.
TEST_F(OciTest, ALobIsReadWhileTheNextBlockIsFetchedAhead) {
    if (real())
        GTEST_SKIP() << "the fetch held at a row is scripted";
    const QString sql = QStringLiteral("SELECT ID, DOC FROM DOCS");
    std::atomic<bool> reached{false}, opened{false};
    server.on(sql).generates({{"ID", FieldType::Number, 22}, {"DOC", FieldType::Clob, 4000}}, 1000,
                             [&](qint64 r, Row& out) {
                                 if (r == 700) {
                                     reached = true;
                                     for (int i = 0; i < 5000 && !opened; ++i)
                                         std::this_thread::sleep_for(std::chrono::milliseconds(1));
                                 }
                                 out = {Value(r), Value(makeMemoryLob(QStringLiteral("doc %1").arg(r)))};
                             });
    auto c = logon();
    Query q(c.get());
    q.SetSQL(sql);
    q.SetRowsetSize(300);
    q.SetFetchAhead(true);
    q.Open();
    ASSERT_FALSE(reached) << "the held row came with the first block";
    const std::shared_ptr<RowBlock> first = q.takeCurrentBlock();
    for (int i = 0; i < 5000 && !reached; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(reached) << "the block ahead did not reach the held row";
    std::thread opener([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        opened = true;
    });
    const auto join = qScopeGuard([&] { opener.join(); });
    LobPtr doc = first->value(7, 1).toLob();
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->readText(), QStringLiteral("doc 7"));
    EXPECT_EQ(doc->length(), 5);
    const std::shared_ptr<RowBlock> second = q.fetchBlock();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->value(150, 1).toLob()->readText(), QStringLiteral("doc 450"));
}

TEST_F(OciTest, ValuesTheDriverCannotSendAreRefusedBeforeTheServerSeesThem) {
    const QString sql = QStringLiteral("SELECT :N AS N FROM DUAL");
    auto c = logon();
    Query q(c.get());
    q.SetSQL(sql);
    q.ParamByName(QStringLiteral("N")).SetDataType(FieldType::Number);
    q.ParamByName(QStringLiteral("N")).SetValue(Value("twelve"));
    EXPECT_THROW(q.Open(), EDatabaseError);
    if (!real()) {
        EXPECT_FALSE(server.lastStatement(QStringLiteral(":N AS N")));
    }
}

TEST_F(OciTest, LongValuesOfAnyLengthComeBackWholeAcrossBatches) {
    if (real())
        GTEST_SKIP() << "needs LONG and LONG RAW columns of several megabytes";
    const QString sql = QStringLiteral("SELECT TEXT, IMAGE FROM BIG_VIEWS");
    // Around the first piece's size, several pieces, and a long run of rows so that
    // more than one batch is fetched; NULLs between them.
    const QList<int> lengths = {0, 1, 65535, 65536, 65537, 200000, 3 * 1024 * 1024 + 7};
    std::vector<std::vector<Value>> rows;
    for (int i = 0; i < 40; ++i) {
        const int n = lengths[i % lengths.size()];
        QString text;
        text.reserve(n);
        for (int k = 0; k < n; ++k)
            text += QChar(k % 97 == 0 ? u'日' : char16_t(u'a' + k % 26));
        rows.push_back({n ? Value(text) : Value(), n ? Value(QByteArray(n, char('A' + i % 7))) : Value()});
    }
    server.on(sql).returns({{"TEXT", FieldType::Long, 0}, {"IMAGE", FieldType::LongRaw, 0}}, rows);
    auto c = logon();
    Query q(c.get());
    q.SetSQL(sql);
    q.Open();
    DataSet ds(q);
    ds.FetchAll();
    ASSERT_EQ(ds.RecordCount(), 40);
    for (int i = 0; i < 40; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ds.value(i, 0).isNull(), rows[size_t(i)][0].isNull());
        EXPECT_EQ(ds.value(i, 0).toString(), rows[size_t(i)][0].toString());
        EXPECT_EQ(ds.value(i, 1).toBytes(), rows[size_t(i)][1].toBytes());
    }
}

TEST_F(OciTest, LobLocatorsReadLazilyIncludingFilesAndFailCleanlyAfterLogoff) {
    if (real())
        GTEST_SKIP() << "needs a directory object with a file on the test database";
    const QString sql = QStringLiteral("SELECT DOC, PIC, FILE_REF FROM DOCUMENTS");
    const QString big = QString(100000, QChar(u'é')) + QStringLiteral("𝄞end");
    server.on(sql).returns(
        {{"DOC", FieldType::Clob, 4000}, {"PIC", FieldType::Blob, 4000}, {"FILE_REF", FieldType::BFile, 530}},
        {{Value(makeMemoryLob(big)), Value(makeMemoryLob(QByteArray(70000, '\x5a'))),
          Value(makeMemoryLob(QByteArray("%PDF-1.7", 8)))},
         {Value(makeMemoryLob(QStringLiteral("second"))), Value(), Value()}});
    auto c = logon();
    Query q(c.get());
    q.SetRowsetSize(1);  // the first row's locators outlive the fetch of the second
    q.SetSQL(sql);
    q.Open();
    LobPtr doc = q.Fields(0).AsLob(), pic = q.Fields(1).AsLob(), file = q.Fields(2).AsLob();
    q.Next();
    EXPECT_EQ(q.Fields(0).AsLob()->readText(), QStringLiteral("second"));
    EXPECT_TRUE(q.Fields(1).IsNull());
    ASSERT_TRUE(doc && pic && file);
    EXPECT_EQ(doc->length(), big.size());
    EXPECT_EQ(doc->readText(), big);
    EXPECT_EQ(pic->length(), 70000);
    EXPECT_EQ(pic->readBytes(), QByteArray(70000, '\x5a'));
    EXPECT_TRUE(file->isBinary());
    EXPECT_EQ(file->readBytes(), QByteArray("%PDF-1.7", 8));
    q.Close();
    c->Close();
    EXPECT_THROW(doc->readText(), EDatabaseError);
}

TEST_F(OciTest, ARefCursorBoundOutIsFetchedLikeAQuery) {
    const QString query =
        QStringLiteral("SELECT LEVEL AS ID, 'r' || LEVEL AS NAME FROM DUAL CONNECT BY LEVEL <= 3");
    const QString open = QStringLiteral("BEGIN OPEN :C FOR ") + query + QStringLiteral("; END;");
    server.on(open).setsOut("C", Value(query));
    server.on(query).returns({{"ID", FieldType::Number, 22}, {"NAME", FieldType::Varchar2, 41}},
                             {{1, "r1"}, {2, "r2"}, {3, "r3"}});
    auto c = logon();
    auto session = c->sessionPtr();
    std::vector<Bind> binds(1);
    binds[0].name = QStringLiteral("C");
    binds[0].direction = ParamDirection::Out;
    binds[0].type = FieldType::Cursor;
    auto stmt = session->prepare(open);
    stmt->execute(binds, 1);
    ASSERT_TRUE(binds[0].cursor);
    const auto columns = binds[0].cursor->describe();
    ASSERT_EQ(columns.size(), 2u);
    EXPECT_EQ(columns[1].name, QStringLiteral("NAME"));
    RowBlock block(2);
    EXPECT_FALSE(binds[0].cursor->fetch(block, 10));
    ASSERT_EQ(block.rowCount(), 3);
    EXPECT_EQ(block.value(2, 0), Value::number("3"));
    EXPECT_EQ(block.value(1, 1), Value("r2"));
    binds[0].cursor->close();
    stmt->close();
    // A cursor cannot go in.
    binds[0].direction = ParamDirection::In;
    auto again = session->prepare(open);
    EXPECT_THROW(again->execute(binds, 1), EDatabaseError);
}

// A program may leave its OUT cursor unopened. The client can neither describe
// nor fetch a statement handle the server never executed (ORA-24338): the call
// still succeeds with its other OUT values, and the cursor says so when read.
TEST_F(OciTest, ARefCursorTheCallLeavesUnopenedFailsOnlyWhenRead) {
    const QString call = QStringLiteral("BEGIN P(:C, :N); END;");
    server.on(call).setsOut("N", Value("n"));
    auto c = logon();
    const auto describe = [](DriverStatement& s) { s.describe(); };
    const auto fetch = [](DriverStatement& s) {
        RowBlock block(0);
        s.fetch(block, 10);
    };
    const std::pair<const char*, std::function<void(DriverStatement&)>> reads[] = {{"describe", describe},
                                                                                   {"fetch", fetch}};
    for (const auto& [what, read] : reads) {
        SCOPED_TRACE(what);
        std::vector<Bind> binds(2);
        binds[0].name = QStringLiteral("C");
        binds[0].direction = ParamDirection::Out;
        binds[0].type = FieldType::Cursor;
        binds[1].name = QStringLiteral("N");
        binds[1].direction = ParamDirection::Out;
        binds[1].type = FieldType::Varchar2;
        binds[1].size = 10;
        auto stmt = c->sessionPtr()->prepare(call);
        ASSERT_NO_THROW(stmt->execute(binds, 1));
        ASSERT_EQ(binds[1].values.size(), 1u);
        EXPECT_EQ(binds[1].values[0], Value("n"));
        ASSERT_TRUE(binds[0].cursor);
        try {
            read(*binds[0].cursor);
            ADD_FAILURE() << "an unopened cursor was read";
        } catch (const EOracleError& e) {
            EXPECT_EQ(e.ErrorCode(), 24338) << e.what();
        }
        binds[0].cursor->close();
        stmt->close();
    }
}

TEST_F(OciTest, AQueryReadsTheRefCursorAnotherQueryReturned) {
    const QString query = QStringLiteral("SELECT OBJECT_NAME FROM USER_OBJECTS");
    const QString open = QStringLiteral("BEGIN OPEN :RC FOR ") + query + QStringLiteral("; END;");
    server.on(open).setsOut("RC", Value(query));
    std::vector<std::vector<Value>> rows;
    for (int i = 1; i <= 120; ++i)
        rows.push_back({Value(QStringLiteral("T%1").arg(i))});
    server.on(query).returns({{"OBJECT_NAME", FieldType::Varchar2, 128}}, rows);
    auto c = logon();
    Query proc(c.get());
    proc.SetSQL(open);
    Param& rc = proc.ParamByName(QStringLiteral("RC"));
    rc.SetParamType(ParamDirection::Out);
    rc.SetDataType(FieldType::Cursor);
    Query reader(c.get());
    EXPECT_THROW(reader.OpenCursor(rc), EDatabaseError) << "nothing executed yet";
    proc.ExecSQL();
    ASSERT_TRUE(rc.Cursor());

    reader.SetRowsetSize(50);  // three fetches
    reader.OpenCursor(rc);
    EXPECT_FALSE(rc.Cursor()) << "the cursor now belongs to the reading query";
    ASSERT_EQ(reader.FieldCount(), 1);
    EXPECT_EQ(reader.Fields(0).FieldName(), QStringLiteral("OBJECT_NAME"));
    QStringList names;
    for (; !reader.Eof(); reader.Next())
        names << reader.Fields(0).AsString();
    ASSERT_EQ(names.size(), 120);
    EXPECT_EQ(names.first(), QStringLiteral("T1"));
    EXPECT_EQ(names.last(), QStringLiteral("T120"));
    reader.Close();
    EXPECT_THROW(reader.OpenCursor(rc), EDatabaseError) << "a cursor is read once";
}

TEST_F(OciTest, NationalTextTravelsInTheNationalForm) {
    const QString sql = QStringLiteral("SELECT TO_NCHAR(:T) AS N FROM DUAL");
    const QString text = QStringLiteral("日本語 ünd ελληνικά");
    server.on(sql).returns({{"N", FieldType::NVarchar2, 20}}, {{Value(text)}});
    auto c = logon();
    Query q(c.get());
    q.SetSQL(sql);
    q.ParamByName(QStringLiteral("T")).SetDataType(FieldType::NVarchar2);
    q.ParamByName(QStringLiteral("T")).SetValue(Value(text));
    q.Open();
    EXPECT_EQ(q.Fields(0).DataType(), FieldType::NVarchar2);
    EXPECT_EQ(q.Fields(0).AsString(), text);
    if (!real()) {
        auto call = server.lastStatement(QStringLiteral("TO_NCHAR"));
        ASSERT_TRUE(call);
        ASSERT_EQ(call->binds.size(), 1u);
        EXPECT_EQ(call->binds[0].type, FieldType::NVarchar2);
    }
}

namespace {

struct FetchCall {
    std::uint32_t asked, given, prefetch;
};

// The fetch calls the fake client library saw since the last look.
std::vector<FetchCall> takeFetchCalls() {
    void* lib = dlopen(QZO_FAKE_OCI_LIBRARY, RTLD_NOW | RTLD_NOLOAD);
    if (!lib)
        return {};
    auto take = reinterpret_cast<std::size_t (*)(std::uint32_t*, std::size_t)>(
        dlsym(lib, "fakeoci_take_fetch_calls"));
    std::vector<std::uint32_t> raw(3 * 4096);
    const std::size_t n = take ? take(raw.data(), 4096) : 0;
    dlclose(lib);
    std::vector<FetchCall> calls;
    for (std::size_t i = 0; i < n; ++i)
        calls.push_back({raw[3 * i], raw[3 * i + 1], raw[3 * i + 2]});
    return calls;
}

}  // namespace

// How the driver fetches: each block the caller asks for comes in calls of the
// defined rows, the last asking no more than is left of the block (a caller's
// row count is never passed), the rest of a block wider than the defines is
// prefetched, and every row arrives once.
TEST_F(OciTest, EachBlockIsFetchedInCallsThatAskNoMoreThanIsLeftOfIt) {
    if (real())
        GTEST_SKIP() << "only the fake client library notes its fetch calls";
    const QString sql = QStringLiteral("SELECT LEVEL FROM DUAL CONNECT BY LEVEL <= 2600");
    server.on(sql).generates({{"ID", FieldType::Number, 22}}, 2600,
                             [](qint64 r, Row& out) { out = {Value::number(QString::number(r + 1))}; });
    auto c = logon();
    const struct {
        int rowset;
        std::uint32_t perCall;   // rows defined, asked by a full call
        std::uint32_t prefetch;  // rows fetched ahead
    } cases[] = {{1, 1, 100}, {7, 7, 100}, {100, 100, 100}, {1000, 1000, 100}, {1500, 1000, 500}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.rowset);
        takeFetchCalls();
        Query q(c.get());
        q.SetRowsetSize(k.rowset);
        q.SetSQL(sql);
        q.Open();
        DataSet ds(q);
        ds.FetchAll();
        ASSERT_EQ(ds.RecordCount(), 2600);
        EXPECT_EQ(ds.value(2599, 0), Value::number(QStringLiteral("2600")));
        const std::vector<FetchCall> calls = takeFetchCalls();
        ASSERT_FALSE(calls.empty());
        std::uint32_t given = 0, inBlock = 0;
        for (const FetchCall& call : calls) {
            EXPECT_LE(call.asked, k.perCall);
            EXPECT_LE(call.asked, std::uint32_t(k.rowset) - inBlock) << "more than is left of the block";
            EXPECT_EQ(call.prefetch, k.prefetch);
            EXPECT_LE(call.given, call.asked);
            given += call.given;
            inBlock = (inBlock + call.given) % std::uint32_t(k.rowset);
        }
        EXPECT_EQ(given, 2600u);
        q.Close();
    }
}

namespace {

// Rows of pooled texts, as a result's codes and names repeat: the sharing of
// texts within a block is what a block of few rows loses.
void answerPooled(ScriptedServer& server, const QString& sql, qint64 rows, qint64 failAt = -1) {
    server.on(sql).generates(
        {{"ID", FieldType::Number, 22},
         {"CODE", FieldType::Varchar2, 40},
         {"NAME", FieldType::Varchar2, 160},
         {"NOTE", FieldType::Varchar2, 400}},
        rows, [failAt](qint64 r, Row& out) {
            if (r == failAt)
                throw EOracleError(1555, QStringLiteral("ORA-01555: snapshot too old"));
            const qint64 k = r % 97;
            out = {Value::number(QString::number(r)), Value(QStringLiteral("C-%1").arg(k)),
                   Value(QStringLiteral("pooled product name number %1").arg(k)),
                   r % 3 ? Value() : Value(QStringLiteral("a note that repeats, %1").arg(k))};
        });
}

}  // namespace

// Every row fetched at once at a small rowset: the server sees the fetch calls
// a reader row by row makes, the rows read back as at a large rowset, and they
// hold about what they hold there.
TEST_F(OciTest, AFullFetchAtASmallRowsetHoldsWhatALargeRowsetHolds) {
    if (real())
        GTEST_SKIP() << "only the fake client library notes its fetch calls";
    const QString sql = QStringLiteral("SELECT ID, CODE, NAME, NOTE FROM PRODUCTS");
    constexpr int kRows = 4321;
    answerPooled(server, sql, kRows);
    auto c = logon();

    const auto fetchAll = [&](int rowset, std::vector<FetchCall>& calls, double& heldPerRow) {
        takeFetchCalls();
        Query q(c.get());
        q.SetRowsetSize(rowset);
        q.SetSQL(sql);
        q.Open();
        auto ds = std::make_unique<DataSet>(q);
        ds->FetchAll();
        calls = takeFetchCalls();
        heldPerRow = double(ds->memoryUsage()) / kRows;
        std::vector<std::vector<Value>> rows;
        for (int r = 0; r < ds->RecordCount(); ++r)
            rows.push_back({ds->value(r, 0), ds->value(r, 1), ds->value(r, 2), ds->value(r, 3)});
        return rows;
    };
    std::vector<FetchCall> small, large;
    double smallHeld = 0, largeHeld = 0;
    const auto smallRows = fetchAll(50, small, smallHeld);
    const auto largeRows = fetchAll(1000, large, largeHeld);
    ASSERT_EQ(largeRows.size(), size_t(kRows));
    EXPECT_EQ(largeRows[4320][2], Value(QStringLiteral("pooled product name number %1").arg(4320 % 97)));
    EXPECT_TRUE(smallRows == largeRows) << "the rows read back differ";
    EXPECT_LE(smallHeld, largeHeld * 1.03) << smallHeld << " bytes a row against " << largeHeld;

    // The calls of a reader that fetches block by block at the same rowset.
    takeFetchCalls();
    Query reader(c.get());
    reader.SetRowsetSize(50);
    reader.SetSQL(sql);
    reader.Open();
    int read = 0;
    for (; !reader.Eof(); reader.Next())
        ++read;
    EXPECT_EQ(read, kRows);
    const std::vector<FetchCall> byBlock = takeFetchCalls();
    ASSERT_EQ(small.size(), byBlock.size());
    for (size_t i = 0; i < small.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(small[i].asked, byBlock[i].asked);
        EXPECT_EQ(small[i].given, byBlock[i].given);
        EXPECT_EQ(small[i].prefetch, byBlock[i].prefetch);
    }
}

// A full fetch whose trip fails half way through a block keeps the rows of the
// trips before it readable, as many as a reader block by block keeps, and
// throws the server's error: through the client library, and through a driver
// that has written some of the failed trip's rows when it fails.
TEST_F(OciTest, AFullFetchThatFailsKeepsTheRowsOfTheTripsBefore) {
    if (real())
        GTEST_SKIP() << "the fake client library stages the failure";
    const QString sql = QStringLiteral("SELECT ID, CODE, NAME, NOTE FROM PRODUCTS");
    answerPooled(server, sql, 5000, 1500);
    auto oci = logon();
    Connection scripted(QStringLiteral("dbsScripted"));
    scripted.Params().SetUserName(QStringLiteral("SCOTT"));
    scripted.Open();
    const std::pair<Connection*, int> cases[] = {
        {oci.get(), 50}, {oci.get(), 7}, {&scripted, 50}, {&scripted, 7}};
    for (auto [c, rowset] : cases) {
        SCOPED_TRACE(testing::Message() << c->Name().toStdString() << " " << rowset);
        Query reader(c);
        reader.SetRowsetSize(rowset);
        reader.SetSQL(sql);
        reader.Open();
        int readable = 0;
        try {
            for (; !reader.Eof(); reader.Next())
                ++readable;
        } catch (const EOracleError&) {
        }
        ASSERT_GT(readable, 1000) << "the failure is to come in a block's middle";
        ASSERT_LT(readable, 2000);

        Query q(c);
        q.SetRowsetSize(rowset);
        q.SetSQL(sql);
        q.Open();
        DataSet ds(q);
        try {
            ds.FetchAll();
            ADD_FAILURE() << "the failed trip was not reported";
        } catch (const EOracleError& e) {
            EXPECT_EQ(e.ErrorCode(), 1555);
        }
        ASSERT_EQ(ds.RecordCount(), readable);
        for (int r : {0, 999, 1000, readable - 1}) {
            EXPECT_EQ(ds.value(r, 0), Value::number(QString::number(r)));
            EXPECT_EQ(ds.value(r, 2), Value(QStringLiteral("pooled product name number %1").arg(r % 97)));
        }
    }
}
