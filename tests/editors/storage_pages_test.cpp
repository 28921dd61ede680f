// The storage frame's partition and cluster pages on a host of their own: all
// they read of the frame around them (the editor, the kind, the cell rules,
// the table the keys come from, the connection) comes through
// IStoragePageHost, and what they change they report through it.
#include "app/base_form.h"
#include "app/object_types.h"
#include "app/server_release.h"
#include "controls/input_controls.h"
#include "controls/list_view.h"
#include "controls/string_grid.h"
#include "db/errors.h"
#include "db/query.h"
#include "editors/common/field_list.h"
#include "editors/storage/storage_cluster_page.h"
#include "editors/storage/storage_partition_page.h"
#include "fake_db_form.h"
#include "platform/application.h"
#include "support/dialog_responder.h"
#include "support/scripted_server.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>

using namespace qzo::app;

using namespace qzo::editors;
using qzo::controls::TqzStringGrid;
using qzo::db::Value;
using qzo::test::FieldType;
using T = TStorageType;
namespace mb = qzo::platform::mb;
namespace rel = qzo::app::release;

namespace {

const FieldType V = FieldType::Varchar2;

// A host that answers as the test sets it and counts what the page reports.
class PageHost : public IStoragePageHost {
public:
    TqzForm* owner = nullptr;
    QString schema = QStringLiteral("HR");
    int dbVer = rel::kOracle21;
    int dbVerEx = rel::kOracle21Ex;
    bool hybrid = false;
    T kind = T::ptRange;
    bool asSaved = true;
    std::pair<QString, QString> keyTable{QStringLiteral("HR"), QStringLiteral("T")};
    int modified = 0, changes = 0;

    TqzForm* PageOwner() const override { return owner; }
    int ObjType() const override { return otTable; }
    QString Schema() const override { return schema; }
    QString ObjectName() const override { return QStringLiteral("T"); }
    int DBVer() const override { return dbVer; }
    int DBVerEx() const override { return dbVerEx; }
    bool IsHybrid() const override { return hybrid; }
    TStorageType ActiveStorageType() const override { return kind; }
    bool StorageTypeAsSaved() const override { return asSaved; }
    std::pair<QString, QString> KeyColumnTable() const override { return keyTable; }
    void OpenBound(TqzFormQuery* query, const QStringList& values, bool) override {
        query->Close();
        for (int i = 0; i < query->ParamCount(); ++i) {
            query->Params(i).SetDataType(qzo::db::FieldType::Varchar2);
            query->Params(i).SetValue(Value(values.value(i)));
        }
        query->Open();
    }
    void SetModified() override { ++modified; }
    void OnChange() override { ++changes; }
};

class StoragePageTest : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<FakeDBForm>();
        window = std::make_unique<TqzForm>();
        window->SetOwnerForm(form.get());
        window->SetObjType(otTable);
        window->SetIsNew(false);
        host.owner = window.get();
    }

    qzo::test::ScriptedServer server;
    // The host outlives the window that holds the pages.
    PageHost host;
    std::unique_ptr<FakeDBForm> form;
    std::unique_ptr<TqzForm> window;
};

}  // namespace

TEST_F(StoragePageTest, PartitionPageTakesItsRulesAndTablesFromItsHost) {
    auto* page = new TfraStoragePartition(host, window.get());
    TqzStringGrid* grid = page->grdPartition;

    // The external-partition cell takes input on a hybrid table only, the
    // bound of a hash partition never: as the host says.
    EXPECT_FALSE(page->IsActiveCell(grid, 6, 1));
    EXPECT_TRUE(page->IsActiveCell(grid, 1, 1));
    host.hybrid = true;
    host.kind = T::ptHash;
    EXPECT_TRUE(page->IsActiveCell(grid, 6, 1));
    EXPECT_FALSE(page->IsActiveCell(grid, 1, 1));

    // Typing into a key edit is a change of the frame; deleting a row marks it modified.
    page->txtPartItem->setText("ID");
    EXPECT_EQ(host.changes, 1);
    page->btnPartDelClick(page->btnPartDel);
    EXPECT_EQ(host.modified, 1);

    // The column list shows the table the host names for the keys.
    server.on(kFieldListSQL).returns({{"COLUMN_NAME", V}}, {{"ID"}});
    host.keyTable = {QStringLiteral("SALES"), QStringLiteral("ORDERS")};
    {
        qzo::test::ScriptedResponder responder;
        responder.answerDialogOf<TfrmFieldList>([](TfrmFieldList* d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("項目一覧 - SALES.ORDERS @ ORCL"));
            return int(QDialog::Rejected);
        });
        page->btnFieldClick(page->btnField);
        EXPECT_EQ(responder.messages().size(), 0);
    }
    const auto listed = server.lastStatement("COLUMN_NAME");
    ASSERT_TRUE(listed.has_value());
    EXPECT_EQ(listed->bind("OWNER"), Value(QStringLiteral("SALES")));

    // A stored partition in a tablespace cannot become external while the
    // storage type is the stored one; once the host's type changed, the
    // dialog decides.
    grid->setRowCount(3);
    grid->setCells(0, 1, "P1");
    grid->setCells(8, 1, "USERS");
    grid->setObjects(6, 1, QVariant::fromValue(qzo::editors::GTEXPTObjInf{}));
    grid->Save();
    grid->setCurrentCell(6, 1);
    int dialogs = 0;
    page->OnExternalPartitionDialog = [&dialogs](qzo::editors::GTEXPTInf&) {
        ++dialogs;
        return false;
    };
    {
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDOK);
        page->grdEditButtonClick(grid);
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages()[0].text,
                  QStringLiteral("既存のパーティションは外部パーティションに変更できません。"));
    }
    EXPECT_EQ(dialogs, 0);
    host.asSaved = false;
    page->grdEditButtonClick(grid);
    EXPECT_EQ(dialogs, 1);
}

TEST_F(StoragePageTest, ClusterPageReadsTheClusterOfTheHostsSchema) {
    struct Case {
        const char* name;
        int dbVer;
        QString sql;  // as the server receives it
    };
    const QString tail = QStringLiteral(
        "FROM ALL_TAB_COLUMNS WHERE OWNER = :OWNER AND TABLE_NAME = :TABLENAME AND COLUMN_NAME NOT IN "
        "(SELECT COLUMN_NAME FROM ALL_COL_COMMENTS WHERE OWNER = :OWNER AND TABLE_NAME = :TABLENAME) "
        "ORDER BY COLUMN_ID");
    const std::vector<Case> cases = {
        {"character lengths", rel::kOracle9,
         "SELECT COLUMN_NAME, DATA_TYPE, DATA_LENGTH, DATA_PRECISION, DATA_SCALE, CHAR_LENGTH, CHAR_USED " +
             tail},
        {"before character lengths", rel::kOracle8_1,
         "SELECT COLUMN_NAME, DATA_TYPE, DATA_LENGTH, DATA_PRECISION, DATA_SCALE, DATA_LENGTH, 'B' "
         "CHAR_USED " +
             tail},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.clearLog();
        server.on(c.sql).returns(
            {{"N", V},
             {"T", V},
             {"L", FieldType::Number},
             {"P", FieldType::Number},
             {"S", FieldType::Number},
             {"CL", FieldType::Number},
             {"U", V}},
            {{"DEPTNO", "NUMBER", 22, 2, 0, 0, "B"}, {"DNAME", "VARCHAR2", 14, {}, {}, 14, "B"}});
        host.dbVer = c.dbVer;
        host.modified = 0;
        auto* page = new TfraStorageCluster(host, window.get());
        page->cmbCluster->setText("EMP_CLU");
        page->ShowColumns();
        ASSERT_EQ(page->lstColumn->topLevelItemCount(), 2);
        EXPECT_EQ(page->lstColumn->topLevelItem(1)->text(0), QStringLiteral("DNAME"));
        EXPECT_EQ(host.modified, 1);
        const auto read = server.lastStatement("ALL_TAB_COLUMNS");
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->sql, c.sql);
        EXPECT_EQ(read->bind("OWNER"), Value(QStringLiteral("HR")));
        EXPECT_EQ(read->bind("TABLENAME"), Value(QStringLiteral("EMP_CLU")));

        // Leaving the list with the cluster shown reads nothing; with another, its columns.
        const auto reads = [this] { return server.statements().filter("ALL_TAB_COLUMNS").size(); };
        page->cmbClusterExit();
        EXPECT_EQ(reads(), 1);
        page->cmbCluster->setText("DEPT_CLU");
        page->cmbClusterExit();
        EXPECT_EQ(reads(), 2);
        delete page;
    }
}

TEST_F(StoragePageTest, ClusterPageFailuresLeaveTheListUsable) {
    auto* page = new TfraStorageCluster(host, window.get());
    // No cluster named: the check says so and stops the compile.
    {
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDOK);
        EXPECT_THROW(page->Check(), qzo::platform::EAbort);
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages()[0].text, QStringLiteral("クラスタを指定して下さい。"));
    }
    // A failed read reaches the caller; the list paints again and the
    // editor counts as modified.
    server.onRegex("ALL_TAB_COLUMNS").fails(942, "ORA-00942: table or view does not exist");
    page->cmbCluster->setText("GONE");
    EXPECT_NO_THROW(page->Check());
    EXPECT_THROW(page->ShowColumns(), qzo::db::DbError);
    EXPECT_TRUE(page->lstColumn->updatesEnabled());
    EXPECT_EQ(page->lstColumn->topLevelItemCount(), 0);
    EXPECT_EQ(host.modified, 1);
}
