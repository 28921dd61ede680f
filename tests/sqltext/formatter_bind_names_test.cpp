// A bind variable with a quoted name (:"Mixed") stays one placeholder: with a
// blank after its colon the client finds no parameter in it and the server gets
// a lone ":".

#include "sqltext/sql_formatter.h"

#include <gtest/gtest.h>

using namespace qzo::sqltext;

namespace {

TEST(FormatterBindNames, AQuotedBindNameStaysOnItsColon) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"select a from t where d = :\"Mixed\" and e > :\"x y\"",
         "SELECT A\r\n  FROM T\r\n WHERE D = :\"Mixed\"\r\n   AND E > :\"x y\""},
        {"update t set a = :\"b b\", c = 1 where c=:c",
         "UPDATE T\r\n   SET A = :\"b b\"\r\n      ,C = 1\r\n WHERE C = :C"},
        // a colon the input sets apart stays apart
        {"select a from t where d = : \"w\"", "SELECT A\r\n  FROM T\r\n WHERE D = : \"w\""},
    };
    for (const auto& c : cases) {
        const QString out = FormatSQLText(QString::fromUtf8(c.in), {});
        EXPECT_EQ(out.toStdString(), c.out) << c.in;
        EXPECT_EQ(FormatSQLText(out, {}).toStdString(), out.toStdString()) << "formatted again: " << c.in;
    }
}

}  // namespace
