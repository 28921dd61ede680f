// The external settings of a partition: the clause line, the dialog's OK rule
// and Cancel, and the loaders of external and hybrid tables.
#include "inmemory_fixture.h"

#include "controls/string_grid.h"
#include "editors/external/location_frame.h"
#include "editors/storage/external_partition_dialog.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "support/dialog_responder.h"

#include <QPushButton>

using namespace qzo::app;

using namespace qzo::editors;
namespace mb = qzo::platform::mb;
using qzo::db::Value;

namespace {

qzo::app::GTEXPTInf Partition(const QString& defDir, const QList<qzo::app::GTEXPTLocationInf>& locations) {
    qzo::app::GTEXPTInf inf;
    inf.bUsed = true;
    inf.sDefDir = defDir;
    inf.wLocationInf = locations;
    inf.sDriverType = QStringLiteral("ORACLE_LOADER");
    return inf;
}

}  // namespace

TEST(ExternalPartitionSource, ClauseLine) {
    qzo::test::Restore<TqzOption> options(G_Option);
    G_Option.UseLowerName = false;
    const QStringList dirs = {"", "DATA_DIR", "ext_dir"};
    struct Case {
        const char* name;
        qzo::app::GTEXPTInf inf;
        QStringList lines;
    };
    const std::vector<Case> cases = {
        {"directory and locations",
         Partition("DATA_DIR", {{"ext_dir", "p1.csv"}, {"", "o'brien.csv"}}),
         {"        EXTERNAL DEFAULT DIRECTORY DATA_DIR LOCATION(\"ext_dir\":'p1.csv', 'o''brien.csv')"}},
        {"no default directory", Partition("", {{"", "p1.csv"}}), {"        EXTERNAL LOCATION('p1.csv')"}},
        {"directory no longer there",
         Partition("GONE", {{"", "p1.csv"}}),
         {"        EXTERNAL LOCATION('p1.csv')"}},
        {"no location", Partition("DATA_DIR", {}), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExternalPartitionLines(c.inf, dirs), c.lines) << c.name;
}

TEST_F(InMemoryFrameTest, ExternalPartitionDialog_OkRuleAndCancel) {
    InMemoryHostForm* h = MakeHost();
    server.onFragment("FROM ALL_DIRECTORIES")
        .returns({{"DIRECTORY_NAME", FieldType::Varchar2}},
                 {{QStringLiteral("DATA_DIR")}, {QStringLiteral("ext_dir")}});
    qzo::app::GTEXPTInf inf = Partition("DATA_DIR", {{"ext_dir", "p1.csv"}});
    inf.sLimit = QStringLiteral("5");

    qzo::test::ScriptedResponder responder;
    responder.answerDialog([](QDialog* box) {
        auto* d = box->findChild<TfrmExternalPartition*>();
        EXPECT_EQ(box->windowTitle(), QStringLiteral("外部パーティションの設定"));
        EXPECT_EQ(d->fraLocation->cmbDefDir->Text(), QStringLiteral("DATA_DIR"));
        EXPECT_EQ(d->fraLocation->grdLocation->RowCount(), 3);
        d->fraLocation->grdLocation->setCells(1, 1, QStringLiteral("changed.csv"));
        d->btnCancel->click();
        return box->result();
    });
    EXPECT_FALSE(TfrmExternalPartition::ShowWindow(h, "SCOTT", "SALES", inf));
    EXPECT_EQ(inf.wLocationInf.at(0).sLocation, QStringLiteral("p1.csv"));

    // OK: the rows above the blank last one, the other fields untouched.
    responder.answerDialog([](QDialog* box) {
        auto* d = box->findChild<TfrmExternalPartition*>();
        qzo::controls::TqzStringGrid* grid = d->fraLocation->grdLocation;
        grid->setRowCount(4);
        grid->setCells(0, 2, QString());
        grid->setCells(1, 2, QStringLiteral("p2.csv"));
        grid->setCells(0, 3, QString());
        grid->setCells(1, 3, QString());
        d->btnOk->click();
        return box->result();
    });
    ASSERT_TRUE(TfrmExternalPartition::ShowWindow(h, "SCOTT", "SALES", inf));
    EXPECT_TRUE(inf.bUsed);
    EXPECT_EQ(inf.sDefDir, QStringLiteral("DATA_DIR"));
    ASSERT_EQ(inf.wLocationInf.size(), 2);
    EXPECT_EQ(inf.wLocationInf.at(1).sLocation, QStringLiteral("p2.csv"));
    EXPECT_EQ(inf.sLimit, QStringLiteral("5"));
    EXPECT_EQ(inf.sDriverType, QStringLiteral("ORACLE_LOADER"));

    // Nothing entered: not external.
    qzo::app::GTEXPTInf empty;
    responder.answerDialog([](QDialog* box) {
        auto* d = box->findChild<TfrmExternalPartition*>();
        EXPECT_EQ(d->fraLocation->cmbDefDir->Text(), QString());
        d->btnOk->click();
        return box->result();
    });
    ASSERT_TRUE(TfrmExternalPartition::ShowWindow(h, "SCOTT", "SALES", empty));
    EXPECT_FALSE(empty.bUsed);
    EXPECT_TRUE(empty.wLocationInf.isEmpty());

    // The script line reads the directory list once, through the dialog.
    QStringList source;
    TfrmExternalPartition::GetScript(h, "SCOTT", "SALES", inf, source);
    EXPECT_EQ(source,
              QStringList(
                  {"        EXTERNAL DEFAULT DIRECTORY DATA_DIR LOCATION(\"ext_dir\":'p1.csv', 'p2.csv')"}));
    // A directory without a file name is refused.
    qzo::app::GTEXPTInf bad = Partition("", {{"ext_dir", ""}});
    responder.answer(mb::IDOK);
    EXPECT_THROW(TfrmExternalPartition::GetScript(h, "SCOTT", "SALES", bad, source), qzo::platform::EAbort);
    EXPECT_EQ(source.size(), 1);
}

TEST_F(InMemoryFrameTest, ExternalAndHybridLoaders) {
    MakeHost();
    qzo::db::Query q(db->dbsMain());
    q.SetSQL(QStringLiteral("SELECT 1 FROM DUAL"));
    const std::vector<qzo::db::ColumnInfo> columns = {{"TYPE_OWNER", FieldType::Varchar2},
                                                      {"TYPE_NAME", FieldType::Varchar2},
                                                      {"DEFAULT_DIRECTORY_OWNER", FieldType::Varchar2},
                                                      {"DEFAULT_DIRECTORY_NAME", FieldType::Varchar2},
                                                      {"REJECT_LIMIT", FieldType::Varchar2},
                                                      {"ACCESS_TYPE", FieldType::Varchar2},
                                                      {"ACCESS_PARAMETERS", FieldType::Varchar2},
                                                      {"PROPERTY", FieldType::Varchar2},
                                                      {"LOCATION", FieldType::Varchar2},
                                                      {"DIRECTORY_OWNER", FieldType::Varchar2},
                                                      {"DIRECTORY_NAME", FieldType::Varchar2}};
    auto row = [](const char* limit, const char* location, const char* dir) {
        return qzo::test::Row{QStringLiteral("SYS"),
                              QStringLiteral("ORACLE_LOADER"),
                              QStringLiteral("SYS"),
                              QStringLiteral("DATA_DIR"),
                              QString::fromLatin1(limit),
                              QStringLiteral("CLOB"),
                              QStringLiteral("FIELDS TERMINATED BY ','"),
                              QStringLiteral("REFERENCED"),
                              QString::fromLatin1(location),
                              QStringLiteral("SYS"),
                              QString::fromLatin1(dir)};
    };
    server.on(ExternalTableLoadSQL())
        .returns(columns,
                 {row("5", "a.csv", "DATA_DIR"), row("5", "b.csv", ""), row("Unlimited", "c.csv", "X")});
    qzo::app::GTEXPTObjInf inf;
    inf.bChanged = true;
    prcLoadExternal(q, "SCOTT", "SALES", inf);
    EXPECT_FALSE(inf.bChanged);
    EXPECT_TRUE(inf.tEXPTInf.bUsed);
    EXPECT_TRUE(inf.tEXPTInf.bUnlimited);
    EXPECT_EQ(inf.tEXPTInf.sLimit, QStringLiteral("5"));
    EXPECT_EQ(inf.tEXPTInf.sDriverType, QStringLiteral("ORACLE_LOADER"));
    EXPECT_EQ(inf.tEXPTInf.sDriverTypeSave, QStringLiteral("ORACLE_LOADER"));
    EXPECT_EQ(inf.tEXPTInf.sPJCol, QStringLiteral("REFERENCED"));
    ASSERT_EQ(inf.tEXPTInf.wLocationInf.size(), 3);
    EXPECT_EQ(inf.tEXPTInf.wLocationInf.at(1).sLocation, QStringLiteral("b.csv"));
    EXPECT_EQ(inf.tEXPTInf.wLocationInf.at(2).sDir, QStringLiteral("X"));
    EXPECT_EQ(q.SQL(), QStringLiteral("SELECT 1 FROM DUAL"));
    const auto sent = server.lastStatement(QStringLiteral("ALL_EXTERNAL_TABLES"));
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->bind(QStringLiteral("OWNER")).toString(), QStringLiteral("SCOTT"));

    server.on(HybridTableLoadSQL()).returns(columns, {row("UNLIMITED", "", "")});
    prcLoadHybrid(q, "SCOTT", "SALES", inf);
    EXPECT_TRUE(inf.tEXPTInf.bUnlimited);
    EXPECT_TRUE(inf.tEXPTInf.wLocationInf.isEmpty());
    EXPECT_TRUE(inf.tEXPTInf.sPJCol.isEmpty());
    EXPECT_EQ(inf.tEXPTInf.sParam, QStringLiteral("FIELDS TERMINATED BY ','"));

    server.on(HybridTableLoadSQL()).fails(942, "ORA-00942: table or view does not exist");
    EXPECT_THROW(prcLoadHybrid(q, "SCOTT", "SALES", inf), qzo::Error);
    EXPECT_EQ(q.SQL(), QStringLiteral("SELECT 1 FROM DUAL"));
    EXPECT_FALSE(inf.tEXPTInf.bUsed);
}
