#include "app/db_probes.h"

#include "db/connection.h"
#include "db/errors.h"
#include "db/query.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "support/connected_session.h"
#include "support/dialog_responder.h"
#include "support/esc_when_held.h"
#include "support/scripted_server.h"

#include <QWidget>
#include <gtest/gtest.h>

using namespace qzo::app;

using namespace qzo::db;
using qzo::test::ScriptedResponder;
using qzo::test::ScriptedServer;

namespace {

class DbProbesTest : public ::testing::Test, public qzo::test::ConnectedSession {
protected:
    ScriptedResponder responder;
};

const QString kNlsSql =
    QStringLiteral("SELECT PARAMETER, VALUE FROM V$NLS_PARAMETERS WHERE  PARAMETER = 'NLS_LENGTH_SEMANTICS'");
const QString kUndoSql =
    QStringLiteral(" SELECT VALUE FROM   V$PARAMETER WHERE  UPPER(NAME) = 'UNDO_MANAGEMENT'");
const QString kDirSql =
    QStringLiteral(" SELECT DIRECTORY_NAME FROM   ALL_DIRECTORIES ORDER BY     DIRECTORY_NAME");
const QString kUndoMessage = QStringLiteral(
    "初期化パラメータ「UNDO_"
    "MANAGEMENT」の設定値が「AUTO」となっている為、ロールバック・セグメントは使用できません。");

}  // namespace

TEST_F(DbProbesTest, GetTempTableName_SendsNameAsOneLiteralAndTrimsTheAnswer) {
    const QString name = QStringLiteral("O'BRIEN_WORK_TABLE_1234567890");
    const QString sql =
        QStringLiteral("SELECT SUBSTRB('O''BRIEN_WORK_TABLE_1234567890', 1, 19) TmpTblNm FROM DUAL");
    server.on(sql).returns({{"TMPTBLNM", FieldType::Varchar2, 19}}, {{"O'BRIEN_WORK_TABLE "}});
    EXPECT_EQ(GetTempTableName(name, query), QStringLiteral("O'BRIEN_WORK_TABLE"));
    EXPECT_EQ(lastSql(), sql);
    EXPECT_FALSE(query.Active());
}

TEST_F(DbProbesTest, GetTempTableName_NoRowGivesEmptyAndErrorsPassWithQueryClosed) {
    server.on(QStringLiteral("SELECT SUBSTRB('X', 1, 19) TmpTblNm FROM DUAL"))
        .returns({{"TMPTBLNM", FieldType::Varchar2}}, {})
        .then()
        .fails(3114, "not connected");
    EXPECT_EQ(GetTempTableName(QStringLiteral("X"), query), QString());
    EXPECT_THROW(GetTempTableName(QStringLiteral("X"), query), EOracleError);
    EXPECT_FALSE(query.Active());
}

TEST_F(DbProbesTest, GetNLSParameter_ReadsValueAndSwallowsErrors) {
    server.on(kNlsSql)
        .returns({{"PARAMETER", FieldType::Varchar2}, {"VALUE", FieldType::Varchar2}},
                 {{"NLS_LENGTH_SEMANTICS", "CHAR"}})
        .then()
        .returns({{"PARAMETER", FieldType::Varchar2}, {"VALUE", FieldType::Varchar2}}, {})
        .then()
        .fails(942, "ORA-00942: table or view does not exist");
    EXPECT_EQ(GetNLSParameter(query), QStringLiteral("CHAR"));
    EXPECT_EQ(lastSql(), kNlsSql);
    EXPECT_EQ(GetNLSParameter(query), QString());
    EXPECT_EQ(GetNLSParameter(query), QString());
    EXPECT_FALSE(query.Active());
}

// The byte rule stands in for a view that cannot be read, not for the user's
// Esc: a caller that went on with it would read and write character lengths
// by a rule the session may not have.
TEST_F(DbProbesTest, GetNLSParameter_PassesTheUsersStopOn) {
    QWidget window;
    window.show();
    qzo::test::Rule& read = server.on(kNlsSql).hold();
    qzo::test::EscWhenHeld esc(&window, read);
    bool stopped = false;
    try {
        GetNLSParameter(query);
    } catch (const std::exception& e) {
        stopped = qzo::platform::isUserCancel(e);
    }
    EXPECT_TRUE(stopped);
    esc.Stopped();
    EXPECT_FALSE(query.Active());
}

TEST_F(DbProbesTest, IsUndoAuto_AutoOrNoRowIsTrueAndWarnsOnlyWhenAsked) {
    const std::vector<ColumnInfo> cols{{"VALUE", FieldType::Varchar2}};
    server.on(kUndoSql).returns(cols, {{"AUTO"}}).then().returns(cols, {{"AUTO"}}).then().returns(cols, {});
    responder.answer(qzo::platform::mb::IDOK);

    EXPECT_TRUE(IsUndoAuto(query, true));
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text, kUndoMessage);
    EXPECT_EQ(responder.messages()[0].icon(), qzo::platform::mb::ICONWARNING);
    EXPECT_EQ(responder.messages()[0].buttons(), qzo::platform::mb::OK);

    EXPECT_TRUE(IsUndoAuto(query, false));
    EXPECT_TRUE(IsUndoAuto(query, false));  // no row
    EXPECT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(lastSql(), kUndoSql);
    EXPECT_FALSE(query.Active());
}

TEST_F(DbProbesTest, IsUndoAuto_ManualIsFalseSilentlyAndMissingPrivilegePasses) {
    server.on(kUndoSql)
        .returns({{"VALUE", FieldType::Varchar2}}, {{"MANUAL"}})
        .then()
        .returns({{"VALUE", FieldType::Varchar2}}, {{"auto"}})
        .then()
        .fails(1031, "ORA-01031: insufficient privileges");
    EXPECT_FALSE(IsUndoAuto(query, true));
    EXPECT_FALSE(IsUndoAuto(query, true));  // compared exactly
    try {
        IsUndoAuto(query, true);
        ADD_FAILURE() << "the missing privilege was swallowed";
    } catch (const EOracleError& e) {
        EXPECT_TRUE(isMissingPrivilege(e));
    }
    EXPECT_TRUE(responder.messages().isEmpty());
    EXPECT_FALSE(query.Active());
}

TEST_F(DbProbesTest, GetWordByteSizes_MeasuresEachWordInOrder) {
    const QString sql =
        QStringLiteral("SELECT WORD, VSIZE(WORD) BYTE FROM (SELECT 'A' WORD FROM DUAL UNION ALL "
                       "SELECT '日' WORD FROM DUAL UNION ALL SELECT 'it''s' WORD FROM DUAL)");
    server.on(sql).returns({{"WORD", FieldType::Varchar2}, {"BYTE", FieldType::Number}},
                           {{"A", 1}, {"日", 3}, {"it's", 4}});
    std::vector<TGetStrByte> words{
        {QStringLiteral("A"), 0}, {QStringLiteral("日"), 0}, {QStringLiteral("it's"), 0}};
    EXPECT_TRUE(GetWordByteSizes(query, words));
    EXPECT_EQ(words[0].iByte, 1);
    EXPECT_EQ(words[1].iByte, 3);
    EXPECT_EQ(words[2].iByte, 4);
    EXPECT_EQ(lastSql(), sql);
    EXPECT_FALSE(query.Active());

    std::vector<TGetStrByte> none;
    server.clearLog();
    EXPECT_FALSE(GetWordByteSizes(query, none));
    EXPECT_TRUE(server.statements().isEmpty());
}

TEST_F(DbProbesTest, GetDirectoryList_AddsEmptyFirstEntryEvenWithoutDirectories) {
    server.on(kDirSql)
        .returns({{"DIRECTORY_NAME", FieldType::Varchar2}}, {})
        .then()
        .returns({{"DIRECTORY_NAME", FieldType::Varchar2}}, {{"DATA_PUMP_DIR"}, {"XMLDIR"}});
    QStringList list{QStringLiteral("old")};
    GetDirectoryList(query, true, list);
    EXPECT_EQ(list, QStringList{QString()});
    EXPECT_EQ(lastSql(), kDirSql);

    GetDirectoryList(query, false, list);
    EXPECT_EQ(list, (QStringList{QStringLiteral("DATA_PUMP_DIR"), QStringLiteral("XMLDIR")}));
    EXPECT_FALSE(query.Active());
}
