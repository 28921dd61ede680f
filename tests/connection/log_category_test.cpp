#include "connection/log.h"
#include "controls/log.h"

#include <gtest/gtest.h>

// The connection window's folder logs through a category of its own, quiet below
// information until debug output is asked for.
TEST(ConnectionLog, HasItsOwnCategoryQuietBelowInformation) {
    if (!qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
        GTEST_SKIP() << "the run asks for its own logging rules";
    for (const QLoggingCategory* c : {&qzo::connection::lc(), &qzo::controls::lc()}) {
        EXPECT_FALSE(c->isDebugEnabled()) << c->categoryName();
        EXPECT_TRUE(c->isInfoEnabled()) << c->categoryName();
    }
    EXPECT_STREQ(qzo::connection::lc().categoryName(), "qzo.connection");
    QLoggingCategory::setFilterRules(QStringLiteral("qzo.connection.debug=true"));
    EXPECT_TRUE(qzo::connection::lc().isDebugEnabled());
    QLoggingCategory::setFilterRules(QString());
}
