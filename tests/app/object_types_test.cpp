/*
 * Checks the lookup between numeric object type codes and their names in both directions, once
 * against the program's own table and once against a list written out by hand. Codes 2 and 3 share
 * the name USER, so going back from that name gives 2 and the comparisons allow for it. Letter
 * case does not matter in a name, but everything else must match; an unknown name gives -1 and an
 * unknown code gives an empty string.
 */
#include "app/object_types.h"

#include <QSet>
#include <gtest/gtest.h>
#include <utility>

using namespace qzo::app;

TEST(ObjectTypes, EveryCodeRoundTripsThroughItsName) {
    const QList<ObjectTypeEntry>& table = ObjectTypeTable();
    ASSERT_EQ(table.size(), 33);
    // The set swallows repeats, so its size matches the table's at the end only if no code occurs
    // twice.
    QSet<int> codes;
    for (const ObjectTypeEntry& e : table) {
        codes.insert(e.code);
        const QString name = GetObjectTypeName(e.code);
        EXPECT_EQ(name, QString::fromLatin1(e.name)) << e.code;
        // 3 is the second USER code: its name leads back to 2
        EXPECT_EQ(GetObjectTypeCode(name), e.code == 3 ? 2 : e.code) << e.name;
        EXPECT_EQ(GetObjectTypeCode(name.toLower()), e.code == 3 ? 2 : e.code) << e.name;
    }
    EXPECT_EQ(codes.size(), table.size());
}

TEST(ObjectTypes, TheTableHoldsEveryCodeWithItsOracleTypeName) {
    // Kept apart from the table on purpose of the check: a name attached to the wrong code would
    // still round-trip in the test above, but fails here.
    const std::pair<int, const char*> expected[] = {
        {2, "USER"},
        {3, "USER"},
        {45, "TABLE"},
        {46, "INDEX"},
        {47, "VIEW"},
        {48, "JAVA SOURCE"},
        {49, "JAVA CLASS"},
        {50, "JAVA RESOURCE"},
        {51, "PROCEDURE"},
        {52, "FUNCTION"},
        {53, "PACKAGE"},
        {54, "PACKAGE BODY"},
        {55, "TYPE"},
        {56, "TYPE BODY"},
        {57, "TRIGGER"},
        {58, "SEQUENCE"},
        {59, "CLUSTER"},
        {60, "SYNONYM"},
        {61, "MATERIALIZED VIEW"},
        {62, "MATERIALIZED VIEW LOG"},
        {63, "REFRESH GROUP"},
        {64, "DATABASE LINK"},
        {65, "LIBRARY"},
        {66, "CONSTRAINT"},
        {67, "PROFILE"},
        {68, "ROLE"},
        {69, "TABLESPACE"},
        {70, "ROLLBACK SEGMENT"},
        {72, "DIRECTORY"},
        {73, "TABLE PARTITION"},
        {74, "INDEX PARTITION"},
        {129, "TABLE SUBPARTITION"},
        {138, "COLUMN"},
    };
    for (const auto& [code, name] : expected) {
        EXPECT_EQ(GetObjectTypeName(code), QString::fromLatin1(name)) << code;
        EXPECT_EQ(GetObjectTypeCode(QString::fromLatin1(name)), code == 3 ? 2 : code) << name;
    }
}

TEST(ObjectTypes, CodesOfNamesThatLookAlikeAndUnknownNames) {
    EXPECT_EQ(GetObjectTypeCode(QStringLiteral("Materialized View")), 61);
    EXPECT_EQ(GetObjectTypeCode(QStringLiteral("MATERIALIZED VIEW LOG")), 62);
    EXPECT_EQ(GetObjectTypeCode(QStringLiteral("PACKAGE BODY")), 54);
    EXPECT_EQ(GetObjectTypeCode(QStringLiteral("PACKAGE")), 53);
    EXPECT_EQ(GetObjectTypeCode(QStringLiteral("table")), 45);
    EXPECT_EQ(GetObjectTypeCode(QStringLiteral("TABLE SUBPARTITION")), 129);
    EXPECT_EQ(GetObjectTypeCode(QStringLiteral("COLUMN")), 138);
    EXPECT_EQ(GetObjectTypeCode(QStringLiteral("QUEUE")), -1);
    EXPECT_EQ(GetObjectTypeCode(QString()), -1);
    // The lookup does not trim, so a leading blank makes an unknown name.
    EXPECT_EQ(GetObjectTypeCode(QStringLiteral(" TABLE")), -1);
}

TEST(ObjectTypes, NamesOfCodesOutsideTheTableAreEmpty) {
    EXPECT_EQ(GetObjectTypeName(2), QStringLiteral("USER"));
    EXPECT_EQ(GetObjectTypeName(3), QStringLiteral("USER"));
    // Codes in the gaps and next to the edges: 71 lies between 70 and 72, and 130 follows 129.
    for (int code : {71, 0, 1, 44, 75, 127, 128, 130, 137, 139, -1})
        EXPECT_TRUE(GetObjectTypeName(code).isEmpty()) << code;
}
