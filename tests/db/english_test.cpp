// The data-access layer's messages in English: what the grid and the windows
// show when a result cannot be edited, a query is used wrongly or the driver
// refuses a value, with their values filled in.

#include "db/connection.h"
#include "db/data_set.h"
#include "db/errors.h"
#include "db/oci/oci_codec.h"
#include "db/query.h"
#include "platform/folders.h"
#include "support/scripted_server.h"

#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace qzo::db;
using qzo::test::ScriptedServer;

namespace {

// The program's English translation while the object lives (the data-access
// layer's tests do not link the layer that chooses the language).
class English {
public:
    English() {
        if (!m_translator.load(QStringLiteral("qzo_en"),
                               qzo::platform::programFilesFolder() + QStringLiteral("translations/")) ||
            !QCoreApplication::installTranslator(&m_translator))
            ADD_FAILURE() << "qzo_en.qm could not be installed";
    }
    ~English() { QCoreApplication::removeTranslator(&m_translator); }

private:
    QTranslator m_translator;
};

std::string messageOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "<no error>";
}

class DbEnglishTest : public ::testing::Test {
protected:
    void SetUp() override {
        server.setStrict(true);
        conn.Params().SetUserName(QStringLiteral("SCOTT"));
        conn.Open();
    }
    ScriptedServer server;
    Connection conn{QStringLiteral("dbsMain")};
    Query query{&conn};
};

}  // namespace

TEST_F(DbEnglishTest, MessagesCarryTheirValues) {
    const QString join = QStringLiteral("SELECT A.ID, B.ID FROM A, B");
    server.on(join).returns({{"ID", FieldType::Number}}, {{1}});
    English english;
    query.SetSQL(join);
    query.Open();
    DataSet ds(query);
    EXPECT_EQ(ds.whyNotEditable().toStdString(), "the query reads several tables");
    EXPECT_EQ(messageOf([&] { ds.Edit(); }), "The result cannot be edited: the query reads several tables.");
    EXPECT_EQ(messageOf([&] { ds.FieldByName(QStringLiteral("NOPE")); }), "Field 'NOPE' was not found.");
    query.Close();

    Query lonely(nullptr);
    lonely.SetSQL(QStringLiteral("SELECT 1 FROM DUAL"));
    const struct {
        const char* what;
        std::function<void()> call;
        const char* message;
    } cases[] = {
        {"no connection", [&] { lonely.Open(); }, "The query has no connection."},
        {"no parameter", [&] { query.ParamByName(QStringLiteral("X")); }, "Parameter 'X' was not found."},
        {"bad number", [] { qzo::db::oci::numberFromText(u"12a"); }, "\"12a\" is not a valid number."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(messageOf(c.call), c.message) << c.what;
}

TEST_F(DbEnglishTest, JapaneseComesBackWithoutTheTranslation) {
    { English english; }
    Query lonely(nullptr);
    lonely.SetSQL(QStringLiteral("SELECT 1 FROM DUAL"));
    EXPECT_EQ(messageOf([&] { lonely.Open(); }), "問合せに接続が設定されていません。");
}
