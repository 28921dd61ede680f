// The storage window: its queries by server release, the cells and usage of
// every page, the statements it runs, the column chooser and its stored
// layout, and the scripts it writes.

#include "admin_fixture.h"
#include "app/server_release.h"
#include "esc_between_rows.h"
#include "user_list_fixture.h"

#include "admin/own_layout.h"
#include "admin/storage.h"
#include "admin/storage_sql.h"
#include "admin/user_list_actions.h"
#include "app/catalog.h"
#include "app/message_boxes.h"
#include "app/object_types.h"
#include "app/qz_registry.h"
#include "connection/script_output.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QMenu>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace qzo::connection;

using namespace qzo::app;

using namespace qzo::admin;
using namespace qzo::admin::test;
using qzo::db::FieldType;
namespace mb = qzo::platform::mb;

namespace {

// From 12.1.0.2 on, as one line.
const QString kTablespaces121002 =
    QStringLiteral(" SELECT D.TABLESPACE_NAME,       NVL(U.BYTES, 0),       NVL(U.MAXBYTES, 0),"
                   "       NVL(F.BYTES, 0),       D.STATUS,       D.CONTENTS,       D.BLOCK_SIZE,"
                   "       D.INITIAL_EXTENT,       D.NEXT_EXTENT,       D.MIN_EXTENTS,       D.MAX_EXTENTS,"
                   "       D.PCT_INCREASE,       D.MIN_EXTLEN,       D.LOGGING,       D.EXTENT_MANAGEMENT,"
                   "       D.ALLOCATION_TYPE,       D.PLUGGED_IN,       D.SEGMENT_SPACE_MANAGEMENT,"
                   "       D.DEF_INMEMORY FROM   DBA_TABLESPACES     D"
                   " LEFT JOIN (    SELECT  TABLESPACE_NAME,           SUM(BYTES)          BYTES,           "
                   "SUM(MAXBYTES)       MAXBYTES   "
                   " FROM    DBA_DATA_FILES    GROUP    BY      TABLESPACE_NAME )  U  ON  D.TABLESPACE_NAME  "
                   " = U.TABLESPACE_NAME"
                   " LEFT JOIN (    SELECT  TABLESPACE_NAME,           SUM(BYTES)          BYTES   "
                   " FROM    DBA_FREE_SPACE    GROUP    BY      TABLESPACE_NAME )  F  ON  D.TABLESPACE_NAME  "
                   " = F.TABLESPACE_NAME"
                   " WHERE  (              D.EXTENT_MANAGEMENT <>  'LOCAL'          OR  D.CONTENTS          "
                   "<>  'TEMPORARY'        )"
                   " UNION ALL SELECT D.TABLESPACE_NAME,       NVL(U.BYTES, 0),       NVL(U.MAXBYTES, 0),"
                   "       NVL(U.BYTES, 0) - NVL(F.BYTES, 0),       D.STATUS,       D.CONTENTS,"
                   "       D.BLOCK_SIZE,       D.INITIAL_EXTENT,       D.NEXT_EXTENT,       D.MIN_EXTENTS,"
                   "       D.MAX_EXTENTS,       D.PCT_INCREASE,       D.MIN_EXTLEN,       D.LOGGING,"
                   "       D.EXTENT_MANAGEMENT,       D.ALLOCATION_TYPE,       D.PLUGGED_IN,"
                   "       D.SEGMENT_SPACE_MANAGEMENT,       D.DEF_INMEMORY FROM   DBA_TABLESPACES     D"
                   " LEFT JOIN (    SELECT  TABLESPACE_NAME,           SUM(BYTES)          BYTES,           "
                   "SUM(MAXBYTES)       MAXBYTES   "
                   " FROM    DBA_TEMP_FILES    GROUP    BY      TABLESPACE_NAME )  U  ON  D.TABLESPACE_NAME  "
                   " = U.TABLESPACE_NAME"
                   " LEFT JOIN (    SELECT  TABLESPACE_NAME,           SUM(BYTES_USED)     BYTES  "
                   " FROM (SELECT TABLESPACE_NAME        ,BYTES_USED    FROM V$TEMP_EXTENT_POOL  "
                   " GROUP BY TABLESPACE_NAME           ,FILE_ID           ,EXTENTS_CACHED           "
                   ",EXTENTS_USED           ,BLOCKS_CACHED           ,BLOCKS_USED           ,BYTES_CACHED    "
                   "       ,BYTES_USED           ,RELATIVE_FNO           ,CON_ID)   "
                   " GROUP BY TABLESPACE_NAME) F  ON D.TABLESPACE_NAME = F.TABLESPACE_NAME"
                   " WHERE  D.EXTENT_MANAGEMENT =   'LOCAL' AND    D.CONTENTS          =   'TEMPORARY'");

// Before 8.0: the first part alone, without the columns the server lacks.
const QString kTablespaces73 =
    QStringLiteral(" SELECT D.TABLESPACE_NAME,       NVL(U.BYTES, 0),       0,       NVL(F.BYTES, 0),"
                   "       D.STATUS,       D.CONTENTS,       NULL                          BLOCK_SIZE,"
                   "       D.INITIAL_EXTENT,       D.NEXT_EXTENT,       D.MIN_EXTENTS,       D.MAX_EXTENTS,"
                   "       D.PCT_INCREASE,       D.MIN_EXTLEN,       D.LOGGING,"
                   "       NULL                          EXTENT_MANAGEMENT,"
                   "       NULL                          ALLOCATION_TYPE,"
                   "       NULL                          PLUGGED_IN,"
                   "       NULL                          SEGMENT_SPACE_MANAGEMENT,"
                   "       NULL                          DEF_INMEMORY FROM   DBA_TABLESPACES     D"
                   " LEFT JOIN (    SELECT  TABLESPACE_NAME,           SUM(BYTES)          BYTES   "
                   " FROM    DBA_DATA_FILES    GROUP    BY      TABLESPACE_NAME )  U  ON  D.TABLESPACE_NAME  "
                   " = U.TABLESPACE_NAME"
                   " LEFT JOIN (    SELECT  TABLESPACE_NAME,           SUM(BYTES)          BYTES   "
                   " FROM    DBA_FREE_SPACE    GROUP    BY      TABLESPACE_NAME )  F  ON  D.TABLESPACE_NAME  "
                   " = F.TABLESPACE_NAME");

const std::vector<qzo::db::ColumnInfo> kTbsColumns = [] {
    std::vector<qzo::db::ColumnInfo> c;
    for (int i = 0; i < 19; ++i)
        c.push_back({QStringLiteral("C%1").arg(i), FieldType::Varchar2});
    return c;
}();

// A tablespace row: name, size, max, free, status, then the extent columns.
qzo::test::Row tbs(const char* name, const char* size, const char* max, const char* free) {
    qzo::test::Row row{name, size, max, free, "ONLINE", "PERMANENT"};
    for (int i = 6; i < 18; ++i)
        row.push_back(QStringLiteral("v%1").arg(i));
    row.push_back("ENABLED");
    return row;
}

const std::vector<qzo::db::ColumnInfo> kFileColumns = {
    {"FILE_NAME", FieldType::Varchar2}, {"TABLESPACE_NAME", FieldType::Varchar2},
    {"BYTES", FieldType::Number},       {"MAXBYTES", FieldType::Number},
    {"FREE", FieldType::Number},        {"STATUS", FieldType::Varchar2},
    {"CONTENTS", FieldType::Varchar2}};

}  // namespace

TEST(StorageSql, TablespaceQueryFollowsTheRelease) {
    EXPECT_EQ(TablespaceListQuery(120102, qzo::app::release::kOracle12_1_0_2Ex), kTablespaces121002);
    EXPECT_EQ(TablespaceListQuery(190300, 19030000), kTablespaces121002);
    EXPECT_EQ(TablespaceListQuery(70304, 7030400), kTablespaces73);
    const QString null = QStringLiteral("       NULL                          ");
    struct Case {
        int dbVer, dbVerEx;
        QStringList present, absent;
    };
    const Case cases[] = {
        {120101, 12010001, {null + "DEF_INMEMORY FROM", "D.BLOCK_SIZE", ",CON_ID)"}, {"D.DEF_INMEMORY"}},
        {112040,
         11020400,
         {"           ,RELATIVE_FNO)    GROUP BY TABLESPACE_NAME) F", "UNION ALL", "SUM(MAXBYTES)"},
         {"CON_ID"}},
        {qzo::app::release::kOracle8_1_7,
         8010700,
         {null + "BLOCK_SIZE", null + "SEGMENT_SPACE_MANAGEMENT", "D.EXTENT_MANAGEMENT,", "UNION ALL",
          ",       NVL(U.MAXBYTES, 0),"},
         {"D.BLOCK_SIZE", "D.SEGMENT_SPACE_MANAGEMENT", "CON_ID"}},
        {qzo::app::release::kOracle8,
         8000000,
         {null + "EXTENT_MANAGEMENT,", ",       NVL(U.MAXBYTES, 0),", "SUM(MAXBYTES)       MAXBYTES    FROM"},
         {"UNION ALL", "WHERE", "D.PLUGGED_IN"}},
    };
    for (const Case& c : cases) {
        const QString sql = TablespaceListQuery(c.dbVer, c.dbVerEx);
        EXPECT_TRUE(sql.startsWith(QStringLiteral(" SELECT D.TABLESPACE_NAME,"))) << c.dbVer;
        EXPECT_FALSE(sql.contains(u'\n')) << "one line";
        for (const QString& p : c.present)
            EXPECT_TRUE(sql.contains(p)) << c.dbVer << ": " << p.toStdString();
        for (const QString& a : c.absent)
            EXPECT_FALSE(sql.contains(a)) << c.dbVer << ": " << a.toStdString();
    }
}

TEST(StorageSql, CellsByTagWithUsageAndUnits) {
    using P = TStoragePage;
    const QString mb100 = QStringLiteral("104857600");
    // Tablespace: size 100 MB, max 200 MB, free 25 MB.
    QStringList row{"USERS", mb100, "209715200", "26214400", "ONLINE", "PERMANENT"};
    for (int i = 6; i < 18; ++i)
        row << QStringLiteral("c%1").arg(i);
    row << "ENABLED";
    QStringList cells = StorageCells(P::Tablespace, row, 2);
    ASSERT_EQ(cells.size(), 21);
    EXPECT_EQ(cells.mid(0, 8), (QStringList{"USERS", "    100.0", "    200.0", "     75.0", "0.75",
                                            "     25.0", "ENABLED", "ONLINE"}));
    EXPECT_EQ(cells[8], QStringLiteral("PERMANENT")) << "tag n shows column n - 3";
    EXPECT_EQ(cells[20], QStringLiteral("c17"));

    struct Case {
        P page;
        QStringList row;
        int unit;
        int tag;
        const char* text;
    };
    const Case cases[] = {
        // free above size (a temporary tablespace's bookkeeping): no used size, no usage
        {P::Tablespace, {"TEMP", "100", "0", "300"}, 4, 3, "N/A"},
        {P::Tablespace, {"TEMP", "100", "0", "300"}, 4, 4, "0"},
        // no files at all: size 0, usage 0
        {P::Tablespace, {"EMPTY", "0", "0", "0"}, 2, 4, "0"},
        {P::Tablespace, {"EMPTY", "0", "0", "0"}, 2, 1, "      0.0"},
        // every unit: one decimal, none for bytes, thousands separators
        {P::Tablespace, {"T", "1610612736", "0", "0"}, 0, 1, "      0.0"},
        {P::Tablespace, {"T", "1610612736", "0", "0"}, 1, 1, "      1.5"},
        {P::Tablespace, {"T", "1610612736", "0", "0"}, 3, 1, "1,572,864.0"},
        {P::Tablespace, {"T", "1610612736", "0", "0"}, 4, 1, "1,610,612,736"},
        {P::Tablespace, {"T", "1536", "0", "0"}, 4, 1, "    1,536"},
        {P::Tablespace, {"T", "not a number", "0", "0"}, 4, 1, "        0"},
        // rollback segment: used is the high-water mark
        {P::RollbackSegment, {"R1", "SYS", "SYSTEM", "1000", "250", "7", "1", "ONLINE"}, 4, 5, "0.25"},
        {P::RollbackSegment, {"R1", "SYS", "SYSTEM", "1000", "1500", "7", "1", "ONLINE"}, 4, 5, "1"},
        {P::RollbackSegment, {"R1", "SYS", "SYSTEM", "1000", "250", "7", "1", "ONLINE"}, 4, 8, "ONLINE"},
        // data file: usage held between 0 and 1; its tablespace is tag 1
        {P::DataFile, {"/u01/a.dbf", "USERS", "1000", "0", "2000", "ONLINE", ""}, 4, 5, "0"},
        {P::DataFile, {"/u01/a.dbf", "USERS", "1000", "4000", "", "ONLINE", ""}, 4, 5, "1"},
        {P::DataFile, {"/u01/a.dbf", "USERS", "1000", "4000", "", "ONLINE", ""}, 4, 3, "    4,000"},
        {P::DataFile, {"/u01/a.dbf", "USERS", "0", "0", "", "ONLINE", ""}, 4, 5, "0"},
        {P::DataFile, {"/u01/a.dbf", "USERS", "1000", "4000", "", "ONLINE", ""}, 4, 1, "USERS"},
        {P::Directory, {"DATA_PUMP_DIR", "/u01/dp"}, 2, 1, "/u01/dp"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StorageCells(c.page, c.row, c.unit).value(c.tag), QString::fromUtf8(c.text))
            << int(c.page) << " " << c.row.join(u',').toStdString() << " unit " << c.unit << " tag " << c.tag;
}

TEST(StorageSql, Statements) {
    using P = TStoragePage;
    EXPECT_EQ(OnlineStatement(P::Tablespace, QStringLiteral("users"), true),
              QStringLiteral("ALTER TABLESPACE \"users\" ONLINE"));
    EXPECT_EQ(OnlineStatement(P::RollbackSegment, QStringLiteral("R1"), false),
              QStringLiteral("ALTER ROLLBACK SEGMENT R1 OFFLINE"));
    EXPECT_EQ(OnlineStatement(P::DataFile, QStringLiteral("/u01/o'x.dbf"), false),
              QStringLiteral("ALTER DATABASE DATAFILE '/u01/o''x.dbf' OFFLINE"));
    EXPECT_EQ(ShrinkStatement(QStringLiteral("R1")), QStringLiteral("ALTER ROLLBACK SEGMENT R1 SHRINK"));
    EXPECT_EQ(DropStorageStatement(P::Tablespace, QStringLiteral("T"), {}, false, false),
              QStringLiteral("DROP TABLESPACE T INCLUDING CONTENTS"));
    EXPECT_EQ(DropStorageStatement(P::Tablespace, QStringLiteral("T"), {}, true, true),
              QStringLiteral("DROP TABLESPACE T INCLUDING CONTENTS AND DATAFILES CASCADE CONSTRAINTS"));
    EXPECT_EQ(DropStorageStatement(P::RollbackSegment, QStringLiteral("R 1"), {}, true, true),
              QStringLiteral("DROP ROLLBACK SEGMENT \"R 1\""));
    EXPECT_EQ(
        DropStorageStatement(P::DataFile, QStringLiteral("/u01/a.dbf"), QStringLiteral("users"), true, true),
        QStringLiteral("ALTER TABLESPACE  \"users\" DROP DATAFILE'/u01/a.dbf'"));
    EXPECT_EQ(DropStorageStatement(P::Directory, QStringLiteral("DP"), {}, false, false),
              QStringLiteral("DROP DIRECTORY DP"));
}

class StorageTest : public AdminTest {
protected:
    void SetUp() override {
        AdminTest::SetUp();
        G_Option.DelErr = false;
        m_savedScript = G_ScriptOption;
    }
    void TearDown() override {
        G_ScriptOption = m_savedScript;
        AdminTest::TearDown();
    }
    void answerTablespaces(int dbVer, int dbVerEx, std::vector<qzo::test::Row> rows) {
        server->on(TablespaceListQuery(dbVer, dbVerEx)).returns(kTbsColumns, std::move(rows));
    }
    void answerFiles(std::vector<qzo::test::Row> rows) {
        server->on(DataFileListQuery(120102)).returns(kFileColumns, std::move(rows));
    }
    void answerUndo(const char* value) {
        server->onFragment(QStringLiteral("UPPER(NAME) = 'UNDO_MANAGEMENT'"))
            .returns({{"VALUE", FieldType::Varchar2}}, {{value}});
    }
    TfrmStorage* openStorage() {
        cw = open();
        return TfrmAdminBase::Open<TfrmStorage>(cw);
    }
    static QStringList headers(const TfrmStorage* w) {
        QStringList out;
        for (int c = 0; c < w->lstObject->columnCount(); ++c)
            out << w->lstObject->headerItem()->text(c);
        return out;
    }
    static QAction* chooserItem(TfrmStorage* w, const QString& caption) {
        for (QAction* a : w->mnuColList->actions())
            if (a->text() == caption)
                return a;
        return nullptr;
    }

    TfrmObject* cw = nullptr;
    TScriptOption m_savedScript;
    qzo::app::CatalogSnapshot snapshot;
};

TEST_F(StorageTest, TablespacePage_CellsByTagAndTheInMemoryColumnFrom121002) {
    answerTablespaces(120102, qzo::app::release::kOracle12_1_0_2Ex,
                      {tbs("USERS", "104857600", "0", "26214400"), tbs("SYSTEM", "0", "0", "0")});
    TfrmStorage* w = openStorage();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("表領域情報 - SCOTT @ ORCL"));
    EXPECT_EQ(w->cmbSize->currentText(), QStringLiteral("MB"));
    EXPECT_EQ(headers(w), (QStringList{"領域名", "サイズ", "最大値", "使用済", "使用率", "未使用",
                                       "IM列ストア", "状態"}));
    ASSERT_EQ(w->lstObject->ItemCount(), 2);
    QTreeWidgetItem* users = w->lstObject->Items(1);
    EXPECT_EQ(users->text(0), QStringLiteral("USERS"));
    EXPECT_EQ(users->text(3), QStringLiteral("     75.0"));
    EXPECT_EQ(users->text(4), QStringLiteral("0.75"));
    EXPECT_EQ(w->lstObject->Items(0)->text(4), QStringLiteral("0")) << "size 0";
    ASSERT_NE(chooserItem(w, QStringLiteral("領域名")), nullptr);
    EXPECT_FALSE(chooserItem(w, QStringLiteral("領域名"))->isEnabled()) << "the first column always stays";

    // Hiding a column and showing a hidden one moves the cells with their tags.
    chooserItem(w, QStringLiteral("最大値"))->trigger();
    chooserItem(w, QStringLiteral("CONTENTS"))->trigger();
    EXPECT_EQ(headers(w), (QStringList{"領域名", "サイズ", "使用済", "使用率", "未使用", "IM列ストア", "状態",
                                       "CONTENTS"}));
    users = w->lstObject->Items(1);
    EXPECT_EQ(users->text(2), QStringLiteral("     75.0"));
    EXPECT_EQ(users->text(3), QStringLiteral("0.75"));
    EXPECT_EQ(users->text(7), QStringLiteral("PERMANENT"));
    EXPECT_EQ(w->ColumnTag(3), 4);

    // The unit box reads the list again in its unit.
    w->cmbSize->setCurrentText(QStringLiteral("B"));
    EXPECT_EQ(w->lstObject->Items(1)->text(1), QStringLiteral("104,857,600"));
}

// A read that fails keeps the rows shown when it was to show them again; rows
// of another unit or page would be read as the new ones.
TEST_F(StorageTest, AFailedReadKeepsTheRowsOnlyWhereTheyStillFit) {
    answerTablespaces(120102, qzo::app::release::kOracle12_1_0_2Ex,
                      {tbs("USERS", "104857600", "0", "26214400"), tbs("SYSTEM", "0", "0", "0")});
    TfrmStorage* w = openStorage();
    ASSERT_EQ(w->lstObject->ItemCount(), 2);
    w->lstObject->Items(1)->setSelected(true);
    server->on(TablespaceListQuery(120102, qzo::app::release::kOracle12_1_0_2Ex))
        .fails(1555, QStringLiteral("ORA-01555: snapshot too old"));
    server->on(DataFileListQuery(120102)).fails(1555, QStringLiteral("ORA-01555: snapshot too old"));
    qzo::test::ScriptedResponder responder;
    EXPECT_THROW(w->Reload(), qzo::db::EOracleError);
    ASSERT_EQ(w->lstObject->ItemCount(), 2);
    EXPECT_EQ(w->lstObject->Items(1)->text(3), QStringLiteral("     75.0"));
    EXPECT_TRUE(w->lstObject->Items(1)->isSelected());
    EXPECT_TRUE(w->actDelete->isEnabled());

    {
        const QSignalBlocker quiet(w->cmbSize);
        w->cmbSize->setCurrentText(QStringLiteral("B"));
    }
    EXPECT_THROW(w->Reload(), qzo::db::EOracleError);
    EXPECT_EQ(w->lstObject->ItemCount(), 0) << "megabytes under a box saying bytes";
    {
        const QSignalBlocker quiet(w->pagStorage);
        w->pagStorage->setCurrentWidget(w->tabFile);
    }
    EXPECT_THROW(w->Reload(), qzo::db::EOracleError);
    EXPECT_EQ(w->lstObject->ItemCount(), 0) << "no tablespace dropped as a data file";
}

TEST_F(StorageTest, UsageBarsAreDrawnInTheUsageColumnWhereverItStands) {
    answerTablespaces(120102, qzo::app::release::kOracle12_1_0_2Ex, {tbs("USERS", "1000", "0", "250")});
    TfrmStorage* w = openStorage();
    w->lstObject->resize(1400, 200);
    const auto colourAt = [w](int column, double across) {
        const QImage image = w->lstObject->viewport()->grab().toImage();
        const QRect row = w->lstObject->visualItemRect(w->lstObject->Items(0));
        const int left = w->lstObject->header()->sectionViewportPosition(column);
        const int x = left + int(w->lstObject->columnWidth(column) * across);
        return image.pixelColor(image.width() * x / w->lstObject->viewport()->width(),
                                row.center().y() * image.height() / w->lstObject->viewport()->height());
    };
    const QColor blue(0, 0, 0xFF), silver(0xC0, 0xC0, 0xC0);
    EXPECT_EQ(colourAt(4, 0.1), blue) << "three quarters used";
    EXPECT_EQ(colourAt(4, 0.7), blue);
    EXPECT_EQ(colourAt(4, 0.8), silver);
    chooserItem(w, QStringLiteral("最大値"))->trigger();
    EXPECT_EQ(w->ColumnTag(3), 4);
    EXPECT_EQ(colourAt(3, 0.1), blue) << "the bar follows its tag";
    EXPECT_NE(colourAt(4, 0.1), blue);
}

TEST_F(StorageTest, Before121002NoInMemoryColumn) {
    restartServer(QStringLiteral("12.1.0.1.0"), 55, QStringLiteral("SCOTT"));
    answerTablespaces(120101, 12010001, {tbs("USERS", "100", "0", "0")});
    TfrmStorage* w = openStorage();
    EXPECT_FALSE(headers(w).contains(QStringLiteral("IM列ストア")));
    EXPECT_EQ(chooserItem(w, QStringLiteral("IM列ストア")), nullptr);
    EXPECT_TRUE(w->pagStorage->isTabVisible(3));
}

TEST_F(StorageTest, Before80NoMaximumAndNoDirectoryPage) {
    restartServer(QStringLiteral("7.3.4.0.0"), 55, QStringLiteral("SCOTT"));
    answerTablespaces(70304, 7030400, {tbs("USERS", "100", "0", "0")});
    TfrmStorage* w = openStorage();
    EXPECT_EQ(server->lastStatement(QStringLiteral("DBA_TABLESPACES"))->sql, kTablespaces73);
    EXPECT_FALSE(headers(w).contains(QStringLiteral("最大値")));
    EXPECT_FALSE(w->pagStorage->isTabVisible(3)) << "no directories before 8.0";
}

TEST_F(StorageTest, HiddenTablespaceColumnStillNamesTheDataFilesTablespace) {
    answerTablespaces(120102, qzo::app::release::kOracle12_1_0_2Ex, {});
    answerFiles({{"/u01/users01.dbf", "USERS", 1000, 2000, 250, "ONLINE", "PERMANENT"},
                 {"/u01/tools'01.dbf", "tools", 1000, 0, 0, "ONLINE", "PERMANENT"}});
    TfrmStorage* w = openStorage();
    w->pagStorage->setCurrentWidget(w->tabFile);
    chooserItem(w, QStringLiteral("表領域名"))->trigger();
    EXPECT_FALSE(headers(w).contains(QStringLiteral("表領域名")));
    ASSERT_EQ(w->lstObject->ItemCount(), 2);

    QList<qzo::app::TOpenRequest> opened;
    qzo::app::TWindowKind kind;
    kind.name = QStringLiteral("TfrmTBS");
    kind.objectTypes = {otTablespace};
    kind.open = [&](TqzDBForm*, const qzo::app::TOpenRequest& r) -> QWidget* {
        opened << r;
        return nullptr;
    };
    qzo::app::catalog().AddWindowKind(kind);
    selectAll(w->lstObject);
    w->actOpenExecute();
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[0].objectName, QStringLiteral("tools"));
    EXPECT_EQ(opened[0].objectType, int(otTablespace));
    EXPECT_EQ(opened[1].objectName, QStringLiteral("USERS"));

    selectAll(w->lstObject);
    qzo::test::ScriptedResponder responder;
    QStringList seen;
    responder.answerDialog(checksAnswer(mb::IDYES, {}, &seen)).answer(mb::IDOK);
    w->actDeleteExecute();
    EXPECT_EQ(server->statements().filter(QStringLiteral("DROP DATAFILE")),
              (QStringList{"ALTER TABLESPACE  \"tools\" DROP DATAFILE'/u01/tools''01.dbf'",
                           "ALTER TABLESPACE  USERS DROP DATAFILE'/u01/users01.dbf'"}));
    EXPECT_EQ(seen, (QStringList{"オブジェクトを削除しますか？", "削除時のエラーを無視する"}));
    EXPECT_EQ(w->lstObject->ItemCount(), 0);
}

TEST_F(StorageTest, DropTablespaces_ContentsAlwaysAndCascadeConstraintsOncePerStatement) {
    answerTablespaces(120102, qzo::app::release::kOracle12_1_0_2Ex,
                      {tbs("A", "1", "0", "0"), tbs("B", "1", "0", "0"), tbs("c", "1", "0", "0")});
    TfrmStorage* w = openStorage();
    selectAll(w->lstObject);
    qzo::test::ScriptedResponder responder;
    QStringList seen;
    bool noByDefault = false;
    responder.answerDialog(checksAnswer(mb::IDYES, {false, false, true}, &seen, &noByDefault))
        .answer(mb::IDOK);
    w->actDeleteExecute();
    EXPECT_TRUE(noByDefault) << "dropping tablespaces is answered いいえ by Enter";
    EXPECT_EQ(server->statements().filter(QStringLiteral("DROP TABLESPACE")),
              (QStringList{"DROP TABLESPACE A INCLUDING CONTENTS CASCADE CONSTRAINTS",
                           "DROP TABLESPACE B INCLUDING CONTENTS CASCADE CONSTRAINTS",
                           "DROP TABLESPACE \"c\" INCLUDING CONTENTS CASCADE CONSTRAINTS"}));
    EXPECT_EQ(seen,
              (QStringList{"オブジェクトを削除しますか？\n格納されているオブジェクトもすべて削除されます。",
                           "削除時のエラーを無視する", "データファイルも削除する",
                           "CASCADE CONSTRAINTS オプション"}));
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("オブジェクトが削除されました。"));
}

// A drop of tablespaces that did not go as asked is not told as done: two that
// both fail with the errors passed over end in the server's error, and Esc
// between two drops in the status bar's word for a stop.
TEST_F(StorageTest, DropTablespaces_AllFailingOrStoppedIsNoDrop) {
    answerTablespaces(120102, qzo::app::release::kOracle12_1_0_2Ex,
                      {tbs("A", "1", "0", "0"), tbs("B", "1", "0", "0")});
    TfrmStorage* w = openStorage();
    {
        for (const char* name :
             {"DROP TABLESPACE A INCLUDING CONTENTS", "DROP TABLESPACE B INCLUDING CONTENTS"})
            server->on(QString::fromLatin1(name))
                .fails(959, QStringLiteral("ORA-00959: tablespace does not exist"))
                .then()
                .affects(0);
        selectAll(w->lstObject);
        qzo::test::ScriptedResponder responder;  // the question only: a second box fails
        responder.answerDialog(checksAnswer(mb::IDYES, {true, false, false}, nullptr));
        EXPECT_THROW(w->actDeleteExecute(), qzo::db::DbError);
        EXPECT_TRUE(responder.messages().isEmpty()) << "no box says the tablespaces were dropped";
        EXPECT_EQ(w->lstObject->ItemCount(), 2);
    }
    qzo::test::Rule& first =
        server->on(QStringLiteral("DROP TABLESPACE A INCLUDING CONTENTS")).hold().ignoresCancel();
    selectAll(w->lstObject);
    server->clearLog();
    host->statusCalls.clear();
    qzo::test::ScriptedResponder responder;  // the question only: a second box fails
    responder.answerDialog(checksAnswer(mb::IDYES, {false, false, false}, nullptr));
    WalkWithEscAfterFirstRow(w, first, [w] { w->actDeleteExecute(); });
    EXPECT_EQ(server->statements().filter(QStringLiteral("DROP TABLESPACE")),
              QStringList{"DROP TABLESPACE A INCLUDING CONTENTS"});
    ASSERT_EQ(w->lstObject->ItemCount(), 1);
    EXPECT_EQ(w->lstObject->Items(0)->text(0), QStringLiteral("B"));
    EXPECT_TRUE(responder.messages().isEmpty()) << "no box says the tablespaces were dropped";
    ASSERT_FALSE(host->statusCalls.isEmpty());
    EXPECT_EQ(host->statusCalls.last(), QStringLiteral("text:処理を中断しました。"));
    qzo::platform::resetEscapePressed();
}

TEST_F(StorageTest, RollbackSegments_AutomaticUndoBlocksTheirActions) {
    answerTablespaces(120102, qzo::app::release::kOracle12_1_0_2Ex, {});
    server->on(RollbackSegmentListQuery()).returns({{"SEGMENT_NAME", FieldType::Varchar2}}, {{"R1"}, {"r2"}});
    answerUndo("AUTO");
    TfrmStorage* w = openStorage();
    w->pagStorage->setCurrentWidget(w->tabRBS);
    ASSERT_EQ(w->lstObject->ItemCount(), 2);
    const QString blocked = QStringLiteral(
        "初期化パラメータ「UNDO_"
        "MANAGEMENT」の設定値が「AUTO」となっている為、ロールバック・セグメントは使用できません。");
    for (void (TfrmStorage::*run)() : {&TfrmStorage::actNewExecute, &TfrmStorage::actOnlineExecute,
                                       &TfrmStorage::actShrinkExecute, &TfrmStorage::actDeleteExecute}) {
        selectAll(w->lstObject);
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDOK);
        (w->*run)();
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages()[0].text, blocked);
    }
    EXPECT_TRUE(server->statements().filter(QStringLiteral("ROLLBACK SEGMENT")).isEmpty());

    // With manual undo management they run.
    server->clearLog();
    answerUndo("MANUAL");
    selectAll(w->lstObject);
    w->actOfflineExecute();
    selectAll(w->lstObject);
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES);
    w->actShrinkExecute();
    EXPECT_EQ(server->statements().filter(QStringLiteral("ALTER ROLLBACK")),
              (QStringList{"ALTER ROLLBACK SEGMENT R1 OFFLINE", "ALTER ROLLBACK SEGMENT \"r2\" OFFLINE",
                           "ALTER ROLLBACK SEGMENT R1 SHRINK", "ALTER ROLLBACK SEGMENT \"r2\" SHRINK"}));
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("最適サイズに縮小しますか？"));
}

TEST_F(StorageTest, OnlineAndOfflineByPageAndAFailureStopsWithoutReloading) {
    answerTablespaces(120102, qzo::app::release::kOracle12_1_0_2Ex,
                      {tbs("A", "1", "0", "0"), tbs("B", "1", "0", "0")});
    answerFiles({{"/u01/a.dbf", "A", 1000, 0, 0, "ONLINE", "PERMANENT"}});
    TfrmStorage* w = openStorage();
    selectAll(w->lstObject);
    w->actOfflineExecute();
    EXPECT_EQ(server->statements().filter(QStringLiteral("ALTER TABLESPACE")),
              (QStringList{"ALTER TABLESPACE A OFFLINE", "ALTER TABLESPACE B OFFLINE"}));
    EXPECT_EQ(server->statements().filter(QStringLiteral("DBA_TABLESPACES     D")).size(), 2) << "read again";

    w->pagStorage->setCurrentWidget(w->tabFile);
    selectAll(w->lstObject);
    w->actOnlineExecute();
    EXPECT_EQ(server->lastStatement(QStringLiteral("ALTER DATABASE"))->sql,
              QStringLiteral("ALTER DATABASE DATAFILE '/u01/a.dbf' ONLINE"));

    w->pagStorage->setCurrentWidget(w->tabTBS);
    server->on(QStringLiteral("ALTER TABLESPACE A ONLINE"))
        .fails(1031, QStringLiteral("ORA-01031: insufficient privileges"));
    server->clearLog();
    selectAll(w->lstObject);
    EXPECT_THROW(w->actOnlineExecute(), qzo::db::DbError);
    EXPECT_EQ(server->statements().filter(QStringLiteral("ALTER TABLESPACE")),
              QStringList{"ALTER TABLESPACE A ONLINE"});
    EXPECT_TRUE(server->statements().filter(QStringLiteral("DBA_TABLESPACES     D")).isEmpty());
}

TEST_F(StorageTest, ChooserAndWidthsSurviveClosingAndOpening) {
    answerTablespaces(120102, qzo::app::release::kOracle12_1_0_2Ex, {tbs("A", "1", "0", "0")});
    answerFiles({});
    TfrmStorage* w = openStorage();
    chooserItem(w, QStringLiteral("CONTENTS"))->trigger();
    chooserItem(w, QStringLiteral("状態"))->trigger();
    w->lstObject->setColumnWidth(1, 123);
    w->pagStorage->setCurrentWidget(w->tabFile);
    chooserItem(w, QStringLiteral("未使用"))->trigger();
    w->lstObject->setColumnWidth(0, 321);
    w->parentWidget()->close();

    TqzRegistry& reg = qzRegistry();
    ASSERT_TRUE(reg.OpenKey(OwnLayoutKey(QStringLiteral("STORAGE")), false));
    EXPECT_EQ(reg.GetInteger(QStringLiteral("TBSSize1"), 0), 123);
    EXPECT_TRUE(reg.GetBool(QStringLiteral("TBSVisible8"), false));
    EXPECT_FALSE(reg.GetBool(QStringLiteral("TBSVisible7"), true));
    EXPECT_EQ(reg.GetInteger(QStringLiteral("FILESize0"), 0), 321);
    EXPECT_FALSE(reg.GetBool(QStringLiteral("FILEVisible6"), true));
    EXPECT_EQ(reg.GetInteger(QStringLiteral("DIRSize1"), 0), 200);
    reg.WriteBool(QStringLiteral("RBSVisible0"), false);  // the first column cannot be hidden
    reg.CloseKey();

    w = TfrmAdminBase::Open<TfrmStorage>(cw);
    EXPECT_EQ(headers(w), (QStringList{"領域名", "サイズ", "最大値", "使用済", "使用率", "未使用",
                                       "IM列ストア", "CONTENTS"}));
    EXPECT_EQ(w->lstObject->columnWidth(1), 123);
    EXPECT_EQ(w->Columns(TStoragePage::DataFile)[0].size, 321);
    EXPECT_FALSE(w->Columns(TStoragePage::DataFile)[6].visible);
    EXPECT_TRUE(w->Columns(TStoragePage::RollbackSegment)[0].visible);
}

TEST_F(StorageTest, ALayoutKeptWhereEarlierVersionsPutItIsReadOnceAndMoved) {
    TqzRegistry& reg = qzRegistry();
    ASSERT_TRUE(reg.OpenKey(QStringLiteral("\\GUI\\STORAGE"), true));
    reg.WriteInteger(QStringLiteral("TBSSize0"), 77);
    reg.WriteInteger(QStringLiteral("FILESize0"), 88);
    reg.CloseKey();
    answerTablespaces(120102, qzo::app::release::kOracle12_1_0_2Ex, {tbs("A", "1", "0", "0")});
    answerFiles({});
    TfrmStorage* w = openStorage();
    EXPECT_EQ(w->Columns(TStoragePage::Tablespace)[0].size, 77);
    EXPECT_EQ(w->Columns(TStoragePage::DataFile)[0].size, 88);
    w->parentWidget()->close();

    EXPECT_FALSE(reg.KeyExists(QStringLiteral("\\GUI"))) << "the earlier place is gone, and its empty root";
    ASSERT_TRUE(reg.OpenKey(OwnLayoutKey(QStringLiteral("STORAGE")), false));
    EXPECT_EQ(reg.GetInteger(QStringLiteral("FILESize0"), 0), 88);
    EXPECT_TRUE(reg.ValueExists(QStringLiteral("Width"))) << "beside the window's size";
    reg.CloseKey();

    // A stale copy at the earlier place no longer counts once the own key holds the layout.
    ASSERT_TRUE(reg.OpenKey(QStringLiteral("\\GUI\\STORAGE"), true));
    reg.WriteInteger(QStringLiteral("FILESize0"), 5);
    reg.CloseKey();
    w = TfrmAdminBase::Open<TfrmStorage>(cw);
    EXPECT_EQ(w->Columns(TStoragePage::DataFile)[0].size, 88);
}

TEST_F(StorageTest, ScriptsOfDataFilesDirectoriesAndTheirGrants) {
    QTemporaryDir out;
    G_Option.Encoding = 2;
    G_ScriptOption = TScriptOption();
    G_ScriptOption.Dir = true;
    G_ScriptOption.Grant = true;
    G_ScriptOption.SameName = true;
    qzo::app::TWindowKind kind;
    kind.name = QStringLiteral("TfrmTestStorage");
    kind.objectTypes = {otTablespace, otDirectory};
    kind.getScript = [](TqzDBForm*, const qzo::app::TScriptRequest& r) {
        return QStringLiteral("CREATE %1 %2;\r\n").arg(GetObjectTypeName(r.objectType), r.objectName);
    };
    qzo::app::catalog().AddWindowKind(kind);
    qzo::app::catalog().Provide<qzo::connection::SvcScriptOptionDialog>(
        [&](QWidget*, QString& path, QString&) {
            path = out.path() + QStringLiteral("/");
            return true;
        });
    server->on(DirectoryGrantQuery(false))
        .returns({{"GRANTEE", FieldType::Varchar2},
                  {"PRIVILEGE", FieldType::Varchar2},
                  {"GRANTABLE", FieldType::Varchar2}},
                 {{"HR", "READ", "YES"}, {"PUBLIC", "WRITE", "NO"}});
    answerTablespaces(120102, qzo::app::release::kOracle12_1_0_2Ex, {});
    answerFiles({{"/u01/users01.dbf", "USERS", 1, 0, 0, "ONLINE", ""},
                 {"/u01/users02.dbf", "USERS", 1, 0, 0, "ONLINE", ""}});
    server->on(DirectoryListQuery())
        .returns({{"DIRECTORY_NAME", FieldType::Varchar2}, {"DIRECTORY_PATH", FieldType::Varchar2}},
                 {{"DP", "/u01/dp"}});
    TfrmStorage* w = openStorage();
    for (QWidget* page : {w->tabFile, w->tabDir}) {
        w->pagStorage->setCurrentWidget(page);
        selectAll(w->lstObject);
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDOK);
        w->actScriptExecute();
        EXPECT_EQ(responder.messages()[0].text, QStringLiteral("スクリプトが出力されました。"));
    }
    QStringList files;
    QDirIterator it(out.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(out.path()).relativeFilePath(it.next());
    files.sort();
    EXPECT_EQ(files, (QStringList{"DIRECTORY/DP.SQL", "USERS.SQL"}))
        << "a data file's script sits in the folder";
    QFile users(out.path() + QStringLiteral("/USERS.SQL"));
    ASSERT_TRUE(users.open(QIODevice::ReadOnly));
    EXPECT_EQ(users.readAll(), QByteArray("CREATE TABLESPACE USERS;\r\n"))
        << "once for its two files, no grants";
    QFile dir(out.path() + QStringLiteral("/DIRECTORY/DP.SQL"));
    ASSERT_TRUE(dir.open(QIODevice::ReadOnly));
    EXPECT_EQ(dir.readAll(), QByteArray("CREATE DIRECTORY DP;\r\n"
                                        "GRANT READ ON DIRECTORY DP TO HR WITH GRANT OPTION\r\n/\r\n"
                                        "GRANT WRITE ON DIRECTORY DP TO PUBLIC\r\n/\r\n"));
    EXPECT_EQ(server->lastStatement(QStringLiteral("TAB_PRIVS"))->bind(QStringLiteral("NAME")).toString(),
              QStringLiteral("DP"));
}
