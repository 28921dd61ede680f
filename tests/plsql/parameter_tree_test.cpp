// The parameter tree built from ALL_ARGUMENTS rows, at the edges of what the
// dictionary can describe.

#include "plsql/exec_proc_sql.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace qzo::plsql;

namespace {

// A VARRAY's limit may be as large as 2147483647: one node per element of the
// limit would not end (nor would the block that declares them all). The tree
// lists the first thousand elements; a smaller limit gets all of its own.
TEST(ParameterTree, VarrayWithAVeryLargeLimitListsItsFirstThousandElements) {
    for (const int limit : {3, 1000, 100000}) {
        TArgumentRow row;
        row.position = 1;
        row.argumentName = QStringLiteral("V");
        row.dataType = QStringLiteral("VARRAY");
        row.inOut = QStringLiteral("IN");
        row.typeOwner = QStringLiteral("SCOTT");
        row.typeName = QStringLiteral("NUMS");
        TTreeLookups lookups;
        lookups.varray = [limit](const TArgumentRow&) {
            return std::optional<TVarrayInfo>(TVarrayInfo{limit, QStringLiteral("NUMBER")});
        };
        std::vector<TExecNode> nodes;
        BuildParameterNodes({row}, QStringLiteral("SCOTT"), QStringLiteral("BYTE"), lookups, nodes);
        const size_t elements = size_t(std::min(limit, 1000));
        ASSERT_EQ(nodes.size(), 1 + elements) << limit;
        EXPECT_EQ(nodes.back().text, QString::number(elements)) << limit;
        EXPECT_EQ(nodes.back().parent, 0) << limit;
        EXPECT_EQ(nodes.back().type, QStringLiteral("NUMBER")) << limit;
    }
}

}  // namespace

namespace {

// A VARRAY type is declared like a record or table type: by its owner when
// that is not the logon user, and as the package's type when a package
// declares it (the dictionary then names the package as the type and the
// type as its subname), so the block's variable is of the program's own type.
TEST(ParameterTree, VarrayIsDeclaredByItsOwnerAndPackage) {
    struct Case {
        const char* owner;
        const char* name;
        const char* subname;
        const char* declared;
        const char* declaration;  // the block's line
    };
    const Case cases[] = {
        {"SCOTT", "NUMS", "", "NUMS", "  A0 NUMS := NUMS("},
        {"HR", "NUMS", "", "HR.NUMS", "  A0 HR.NUMS := HR.NUMS("},
        {"HR", "PKG", "T_ARR", "HR.PKG.T_ARR", "  A0 HR.PKG.T_ARR := HR.PKG.T_ARR("},
        {"SCOTT", "PKG", "T_ARR", "PKG.T_ARR", "  A0 PKG.T_ARR := PKG.T_ARR("},
        {"HR", "Nums", "", "HR.\"Nums\"", "  A0 HR.\"Nums\" := HR.\"Nums\"("},
    };
    for (const Case& c : cases) {
        TArgumentRow row;
        row.position = 1;
        row.argumentName = QStringLiteral("V");
        row.dataType = QStringLiteral("VARRAY");
        row.inOut = QStringLiteral("IN");
        row.typeOwner = QString::fromLatin1(c.owner);
        row.typeName = QString::fromLatin1(c.name);
        row.typeSubname = QString::fromLatin1(c.subname);
        TTreeLookups lookups;
        lookups.varray = [](const TArgumentRow&) {
            return std::optional<TVarrayInfo>(TVarrayInfo{1, QStringLiteral("NUMBER")});
        };
        std::vector<TExecNode> nodes;
        BuildParameterNodes({row}, QStringLiteral("SCOTT"), QStringLiteral("BYTE"), lookups, nodes);
        ASSERT_EQ(nodes.size(), 2u) << c.declared;
        EXPECT_EQ(nodes[0].declType, QString::fromLatin1(c.declared));
        TExecProgram program;
        program.schema = QStringLiteral("HR");
        program.name = QStringLiteral("P");
        program.userName = QStringLiteral("SCOTT");
        const TExecBlock block = BuildExecBlock(nodes, program, false, {});
        ASSERT_GE(block.lines.size(), 2) << c.declared;
        EXPECT_EQ(block.lines[1], QString::fromLatin1(c.declaration));
    }
}

}  // namespace
