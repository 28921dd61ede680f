// The constraint menu's statements and states and the table drop.
#include "app/options.h"
#include "app/server_release.h"
#include "editors/table/table_ddl.h"
#include "editors/table/table_menu.h"

#include <gtest/gtest.h>

using namespace qzo::app;

using namespace qzo::editors::table;

TEST(TableConstMenu, StatementsPerNodeKind) {
    const TqzOption saved = G_Option;
    G_Option.UseLowerName = false;
    struct Case {
        TConstAction action;
        int image;
        const char* statement;
        const char* question;
    };
    const Case cases[] = {
        {TConstAction::Drop, kImgIndex, "DROP INDEX HR.\"emp_ix\"", "インデックスを削除しますか？"},
        {TConstAction::Drop, kImgInvisibleIndex, "DROP INDEX HR.\"emp_ix\"", "インデックスを削除しますか？"},
        {TConstAction::Drop, kImgTrigger, "DROP TRIGGER HR.\"emp_ix\"", "トリガーを削除しますか？"},
        {TConstAction::Drop, kImgConstraint, "ALTER TABLE SCOTT.\"Emp\" DROP CONSTRAINT \"emp_ix\"",
         "制約を削除しますか？"},
        {TConstAction::Enable, kImgTrigger, "ALTER TRIGGER HR.\"emp_ix\" ENABLE",
         "トリガーを有効にしますか？"},
        {TConstAction::Enable, kImgConstraint, "ALTER TABLE SCOTT.\"Emp\" ENABLE CONSTRAINT \"emp_ix\"",
         "制約を有効にしますか？"},
        {TConstAction::Enable, kImgInvisibleIndex, "ALTER INDEX HR.\"emp_ix\" VISIBLE",
         "インデックスを有効にしますか？"},
        {TConstAction::Enable, kImgIndex, "", ""},
        {TConstAction::Disable, kImgIndex, "ALTER INDEX HR.\"emp_ix\" INVISIBLE",
         "インデックスを無効にしますか？"},
        {TConstAction::Disable, kImgTrigger, "ALTER TRIGGER HR.\"emp_ix\" DISABLE",
         "トリガーを無効にしますか？"},
        {TConstAction::Disable, kImgConstraint, "ALTER TABLE SCOTT.\"Emp\" DISABLE CONSTRAINT \"emp_ix\"",
         "制約を無効にしますか？"},
    };
    for (const Case& c : cases) {
        const TConstStatement s = ConstMenuStatement(c.action, c.image, "HR", "emp_ix", "SCOTT", "Emp");
        EXPECT_EQ(s.statement.toStdString(), std::string(c.statement));
        EXPECT_EQ(s.question.toStdString(), std::string(c.question));
    }
    EXPECT_EQ(ConstMenuStatement(TConstAction::Drop, kImgIndex, "HR", "X", "S", "T").done,
              "インデックスが削除されました。");
    EXPECT_EQ(DropTableStatement("SCOTT", "emp", true, true),
              "DROP TABLE SCOTT.\"emp\" CASCADE CONSTRAINTS PURGE");
    EXPECT_EQ(DropTableStatement("SCOTT", "EMP", false, false), "DROP TABLE SCOTT.EMP");
    G_Option = saved;
}

TEST(TableConstMenu, PopupStatesByNodeAndVersion) {
    auto s = ConstPopupState(false, 1, kImgIndex, "VISIBLE", 102000);
    EXPECT_TRUE(s.open && s.drop && s.create);
    EXPECT_FALSE(s.enable || s.disable);
    s = ConstPopupState(false, 1, kImgIndex, "VISIBLE", 110200);
    EXPECT_FALSE(s.enable);
    EXPECT_TRUE(s.disable);
    s = ConstPopupState(false, 1, kImgInvisibleIndex, "INVISIBLE", 110200);
    EXPECT_TRUE(s.enable);
    EXPECT_FALSE(s.disable);
    EXPECT_EQ(s.newImage, kImgIndex);
    s = ConstPopupState(false, 1, kImgTrigger, "DISABLED", qzo::app::release::kOracle19);
    EXPECT_TRUE(s.enable);
    EXPECT_FALSE(s.disable);
    s = ConstPopupState(false, 0, kImgConstraint, "", qzo::app::release::kOracle19);
    EXPECT_TRUE(s.create);
    EXPECT_FALSE(s.open || s.drop || s.enable || s.disable);
    s = ConstPopupState(true, 1, kImgConstraint, "ENABLED", qzo::app::release::kOracle19);
    EXPECT_FALSE(s.open || s.create);
    s = ConstPopupState(false, -1, -1, "", qzo::app::release::kOracle19);
    EXPECT_FALSE(s.create);
}

TEST(TableConstMenu, MoveRebuildsOnlyIndexes) {
    const TqzOption saved = G_Option;
    G_Option.UseLowerName = false;
    const QVector<TIndexRef> nodes = {{kImgConstraint, "SCOTT", "PK"},
                                      {kImgIndex, "hr", "IX1"},
                                      {kImgInvisibleIndex, "SCOTT", "IX2"},
                                      {kImgTrigger, "SCOTT", "TRG"}};
    EXPECT_EQ(MoveIndexLines(nodes, true), QStringList({"ALTER INDEX \"hr\".IX1 REBUILD ONLINE", "/",
                                                        "ALTER INDEX SCOTT.IX2 REBUILD ONLINE", "/"}));
    EXPECT_EQ(MoveIndexLines(nodes, false).first(), "ALTER INDEX \"hr\".IX1 REBUILD");
    G_Option = saved;
}
