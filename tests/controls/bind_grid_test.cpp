#include "controls/bind_grid.h"

#include "app/base_form.h"
#include "controls/string_grid.h"
#include "db/query.h"
#include "platform/application.h"
#include "support/stand_ins.h"

#include <gtest/gtest.h>

using namespace qzo::app;

using namespace qzo::controls;

namespace {

// A grid of two columns as the windows make it, and a query that takes its
// bind variables from the statement's text.
struct BindFixture : ::testing::Test {
    TqzStringGrid grid;
    qzo::db::Query query;
    BindFixture() {
        grid.setColCount(2);
        grid.setRowCount(2);
        query.SetParamCreate(true);
    }
    QStringList Column(int col) const {
        QStringList cells;
        for (int r = 0; r < grid.RowCount(); ++r)
            cells << grid.Cells(col, r);
        return cells;
    }
};

}  // namespace

TEST_F(BindFixture, FillBindNames_namesEveryBindUnderTheHeadings) {
    query.SetSQL(QStringLiteral("select * from emp where empno = :no and ename = :name"));
    EXPECT_TRUE(FillBindNames(grid, query));
    EXPECT_EQ(Column(0),
              (QStringList{QStringLiteral("バインド変数名"), QStringLiteral("NO"), QStringLiteral("NAME")}));
    EXPECT_EQ(Column(1), (QStringList{QStringLiteral("値"), QString(), QString()}));
}

TEST_F(BindFixture, FillBindNames_keepsTypedValuesUntilABindChanges) {
    query.SetSQL(QStringLiteral("select :a, :b from dual"));
    ASSERT_TRUE(FillBindNames(grid, query));
    grid.setCells(1, 1, QStringLiteral("1"));
    grid.setCells(1, 2, QStringLiteral("2"));

    // the same statement again: the values answer it
    EXPECT_FALSE(FillBindNames(grid, query));
    EXPECT_EQ(Column(1), (QStringList{QStringLiteral("値"), QStringLiteral("1"), QStringLiteral("2")}));

    // the second bind renamed: its value goes, the first one's stays
    query.SetSQL(QStringLiteral("select :a, :c from dual"));
    EXPECT_TRUE(FillBindNames(grid, query));
    EXPECT_EQ(Column(0),
              (QStringList{QStringLiteral("バインド変数名"), QStringLiteral("A"), QStringLiteral("C")}));
    EXPECT_EQ(Column(1), (QStringList{QStringLiteral("値"), QStringLiteral("1"), QString()}));

    // a bind dropped: the rows shrink, which is a change as well
    query.SetSQL(QStringLiteral("select :a from dual"));
    EXPECT_TRUE(FillBindNames(grid, query));
    EXPECT_EQ(Column(0), (QStringList{QStringLiteral("バインド変数名"), QStringLiteral("A")}));
    EXPECT_EQ(Column(1), (QStringList{QStringLiteral("値"), QStringLiteral("1")}));
}

TEST(BindGrid, AskForBindValues_saysWhyAndEndsTheHandlerQuietly) {
    MainStub main;
    EXPECT_THROW(AskForBindValues(), qzo::platform::EAbort);
    EXPECT_EQ(main.status, QStringLiteral("バインド変数値を入力して下さい。"));
}

TEST(BindGrid, BindSize_isTheLengthAndTerminatorButAtLeast255) {
    const struct {
        int length;
        int size;
    } cases[] = {{0, 255}, {253, 255}, {254, 255}, {255, 256}, {4000, 4001}};
    for (const auto& c : cases)
        EXPECT_EQ(BindSize(QString(c.length, u'x')), c.size) << c.length;
}
