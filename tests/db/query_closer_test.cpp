#include "db/query_closer.h"

#include "support/connected_session.h"

#include <gtest/gtest.h>

#include <stdexcept>

using qzo::db::FieldType;
using qzo::db::Query;
using qzo::db::QueryCloser;

TEST(QueryCloser, ClosesTheQueryWhenTheScopeEndsByAnError) {
    qzo::test::ConnectedSession session;
    session.server.on(QStringLiteral("SELECT 1 FROM DUAL")).returns({{"1", FieldType::Number}}, {{1}});
    Query q{&session.conn};
    q.SetSQL(QStringLiteral("SELECT 1 FROM DUAL"));
    try {
        QueryCloser closer{q};
        q.Open();
        ASSERT_TRUE(q.Active());
        throw std::runtime_error("lookup failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(q.Active());
}
