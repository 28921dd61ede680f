// A LOB's storage clause names its kind, SECUREFILE or BASICFILE, as the
// dictionary has it: a table made again from a clause without it takes the
// server's default kind (DB_SECUREFILE), which turns a BasicFiles LOB into a
// SecureFiles one on a current server and the other way on an older one.
#include "table_editor_fixture.h"

using namespace qzo::app;

TEST_F(TableEditorTest, TheSourcePageWritesEachLobsKind) {
    ServeTable({ColumnRow("DOC", "CLOB", 4000, nullptr, nullptr, "", nullptr),
                ColumnRow("PIC", "BLOB", 4000, nullptr, nullptr, "", nullptr),
                ColumnRow("MEMO", "CLOB", 4000, nullptr, nullptr, "", nullptr)});
    std::vector<qzo::db::ColumnInfo> lobCols;
    for (int i = 0; i < 18; ++i)
        lobCols.push_back({QStringLiteral("C%1").arg(i), FieldType::Varchar2});
    auto lob = [](const char* column, const char* segment, qzo::db::Value secureFile) -> Row {
        return {column,  segment, "USERS", "YES",   8192,    nullptr, "NO",      "YES",    64,
                nullptr, 1,       nullptr, nullptr, nullptr, nullptr, "DEFAULT", "SYS_IL", secureFile};
    };
    server.on(texts.lobStorage)
        .when(BindsAre({"SCOTT", "EMP"}))
        .returns(lobCols, {lob("DOC", "SYS_LOB_DOC", "YES"), lob("PIC", "SYS_LOB_PIC", "NO"),
                           lob("MEMO", "SYS_LOB_MEMO", nullptr)});
    TfrmTable* w = TfrmTable::Open(form.get(), "SCOTT", "EMP", omSource);
    const QString text = w->fraMemo->txtSQL->Text();
    EXPECT_TRUE(text.contains("LOB (DOC) STORE AS SECUREFILE SYS_LOB_DOC\n(\n    TABLESPACE USERS\n"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("LOB (PIC) STORE AS BASICFILE SYS_LOB_PIC\n(\n")) << text.toStdString();
    // A LOB whose kind the dictionary does not give is written as before.
    EXPECT_TRUE(text.contains("LOB (MEMO) STORE AS SYS_LOB_MEMO\n(\n")) << text.toStdString();
}

// Before 11g there is no kind to read: the query asks for none.
TEST_F(TableEditorTest, ALobOfA10gServerHasNoKind) {
    EXPECT_TRUE(
        TableQueryTexts(release::kOracle19, release::kOracle19Ex, false).lobStorage.contains("A.SECUREFILE"));
    EXPECT_FALSE(TableQueryTexts(release::kOracle10, 100200, false).lobStorage.contains("SECUREFILE"));
}
