// Every error the program raises for the user is caught as qzo::Error, with
// the text the user reads.
#include "app/catalog.h"
#include "db/errors.h"
#include "platform/application.h"
#include "platform/error.h"
#include "platform/registry.h"
#include "sqltext/sql_parser.h"

#include <gtest/gtest.h>

#include <functional>

using namespace qzo::sqltext;

TEST(ErrorRoot, TheProgramsErrorsShareOneRootAndKeepTheirMessage) {
    const struct {
        const char* what;
        std::function<void()> raise;
        QString message;
    } cases[] = {
        {"database", [] { throw qzo::db::EOracleError(1031, QStringLiteral("insufficient privileges")); },
         QStringLiteral("ORA-01031: insufficient privileges")},
        {"data access", [] { throw qzo::db::EDatabaseError(QStringLiteral("no connection")); },
         QStringLiteral("no connection")},
        {"settings", [] { throw qzo::platform::ERegistryException(QStringLiteral("cannot write")); },
         QStringLiteral("cannot write")},
        {"parser", [] { throw ESQLParseError(QStringLiteral("構文エラー")); }, QStringLiteral("構文エラー")},
        {"catalog", [] { throw qzo::app::ENotBuilt(QStringLiteral("TfrmTable")); },
         QStringLiteral("「TfrmTable」は、まだ作成されていません。")},
        {"abort", [] { throw qzo::platform::EAbort(); }, QStringLiteral("Operation aborted")},
    };
    for (const auto& c : cases) {
        try {
            c.raise();
            ADD_FAILURE() << c.what << ": nothing thrown";
        } catch (const qzo::Error& e) {
            EXPECT_EQ(e.message(), c.message) << c.what;
            EXPECT_EQ(QString::fromUtf8(e.what()), c.message) << c.what;
        } catch (...) {
            ADD_FAILURE() << c.what << ": not a qzo::Error";
        }
    }
}
