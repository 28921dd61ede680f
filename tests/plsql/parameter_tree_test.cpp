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
