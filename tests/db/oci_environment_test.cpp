// The client library's environment is freed when the program ends (the
// application object goes), but not under a session that still uses it; the
// handles and descriptors of the driver's calls are freed as the calls end.

#include "db/fake_oci/oci_test_fixture.h"

#include <dlfcn.h>

using qzo::db::oci::OciDriver;
using qzo::test::OciTest;

namespace {

// A count the fake client library keeps, by its function's name; -1 when the
// library is not loaded.
int fakeCount(const char* function) {
    void* lib = dlopen(QZO_FAKE_OCI_LIBRARY, RTLD_NOW | RTLD_NOLOAD);
    if (!lib)
        return -1;
    auto count = reinterpret_cast<int (*)()>(dlsym(lib, function));
    const int n = count ? count() : -1;
    dlclose(lib);
    return n;
}

// Environments the fake client library holds.
int liveEnvironments() {
    return fakeCount("fakeoci_live_environments");
}

// Handles and descriptors of every kind it holds.
int liveHandles() {
    return fakeCount("fakeoci_live_handles");
}

}  // namespace

TEST_F(OciTest, ReleasingTheClientFreesItsEnvironmentOnceNoSessionUsesIt) {
    if (real())
        GTEST_SKIP() << "only the fake client library counts its environments";
    auto conn = logon();
    EXPECT_EQ(liveEnvironments(), 1);

    OciDriver::releaseClient();
    EXPECT_EQ(liveEnvironments(), 1);  // the open session still works in it
    conn->Close();
    conn.reset();
    EXPECT_EQ(liveEnvironments(), 0);

    // The next logon loads the library afresh and makes a new environment.
    auto again = logon();
    EXPECT_TRUE(again->Connected());
    EXPECT_EQ(liveEnvironments(), 1);
    again.reset();
    OciDriver::releaseClient();
    EXPECT_EQ(liveEnvironments(), 0);
}

TEST_F(OciTest, EveryHandleAndDescriptorIsFreedOnEveryPath) {
    using namespace qzo::db;
    if (real())
        GTEST_SKIP() << "only the fake client library counts its handles";
    const QString query = QStringLiteral("SELECT TS, TSTZ, DOC FROM DOCS");
    const OraDateTime ts = OraDateTime::fromParts(QDate(2024, 2, 29), QTime(1, 2, 3), 5);
    server.on(query).returns({{"TS", FieldType::Timestamp, 11, 0, 9},
                              {"TSTZ", FieldType::TimestampTZ, 13, 0, 9},
                              {"DOC", FieldType::Clob, 4000}},
                             {{Value(ts), Value(ts), Value(makeMemoryLob(QStringLiteral("a")))},
                              {Value(ts), Value(ts), Value(makeMemoryLob(QStringLiteral("b")))}});
    const QString block = QStringLiteral("BEGIN :O := :C; :T := :TSIN; END;");
    server.on(block).setsOut("O", Value(makeMemoryLob(QStringLiteral("out")))).setsOut("T", Value(ts));
    const QString failing = QStringLiteral("BEGIN :T := :TSIN; :C := :CIN; END;");
    server.on(failing).fails(6502, QStringLiteral("ORA-06502: PL/SQL: numeric or value error"));
    const QString cursorQuery = QStringLiteral("SELECT 1 AS A FROM DUAL");
    const QString open = QStringLiteral("BEGIN OPEN :RC FOR ") + cursorQuery + QStringLiteral("; END;");
    server.on(open).setsOut("RC", Value(cursorQuery));
    server.on(cursorQuery).returns({{"A", FieldType::Number, 22}}, {{1}});

    auto c = logon();
    const int before = liveHandles();
    {
        Query q(c.get());
        q.SetRowsetSize(1);
        q.SetSQL(query);
        q.Open();
        LobPtr first = q.Fields(2).AsLob();
        q.Next();
        ASSERT_TRUE(first);
        EXPECT_EQ(first->readText(), QStringLiteral("a"));

        Query b(c.get());
        b.SetSQL(block);
        b.ParamByName(QStringLiteral("O")).SetParamType(ParamDirection::Out);
        b.ParamByName(QStringLiteral("O")).SetDataType(FieldType::Clob);
        b.ParamByName(QStringLiteral("C")).SetDataType(FieldType::Clob);
        b.ParamByName(QStringLiteral("C")).SetValue(Value(makeMemoryLob(QStringLiteral("in"))));
        b.ParamByName(QStringLiteral("T")).SetParamType(ParamDirection::Out);
        b.ParamByName(QStringLiteral("T")).SetDataType(FieldType::TimestampTZ);
        b.ParamByName(QStringLiteral("TSIN")).SetValue(Value(ts));
        b.ExecSQL();
        b.ExecSQL();

        Query f(c.get());
        f.SetSQL(failing);
        f.ParamByName(QStringLiteral("T")).SetParamType(ParamDirection::Out);
        f.ParamByName(QStringLiteral("T")).SetDataType(FieldType::Timestamp);
        f.ParamByName(QStringLiteral("TSIN")).SetValue(Value(ts));
        f.ParamByName(QStringLiteral("C")).SetParamType(ParamDirection::Out);
        f.ParamByName(QStringLiteral("C")).SetDataType(FieldType::Blob);
        f.ParamByName(QStringLiteral("CIN")).SetValue(Value(makeMemoryLob(QByteArray("x", 1))));
        EXPECT_THROW(f.ExecSQL(), EOracleError);

        Query proc(c.get());
        proc.SetSQL(open);
        proc.ParamByName(QStringLiteral("RC")).SetParamType(ParamDirection::Out);
        proc.ParamByName(QStringLiteral("RC")).SetDataType(FieldType::Cursor);
        proc.ExecSQL();
        proc.ExecSQL();  // the first cursor is never read
        Query reader(c.get());
        reader.OpenCursor(proc.ParamByName(QStringLiteral("RC")));
        EXPECT_EQ(reader.Fields(0).AsString(), QStringLiteral("1"));
    }
    EXPECT_EQ(liveHandles(), before);
    c->Close();
    c.reset();
}
