// The external-table frames: the clause texts of both modes, the baselines that
// decide the ALTER statements, and the location grid's row actions.
#include "app/base_form.h"
#include "app/options.h"
#include "app/server_release.h"
#include "controls/input_controls.h"
#include "controls/memo.h"
#include "controls/string_grid.h"
#include "editors/external/external_frame.h"
#include "editors/external/external_source.h"
#include "editors/external/location_frame.h"
#include "fake_db_form.h"
#include "platform/application.h"
#include "support/dialog_responder.h"
#include "support/option_guard.h"
#include "support/scripted_server.h"

#include <QAction>
#include <gtest/gtest.h>

using namespace qzo::app;

using namespace qzo::editors;
using qzo::test::FieldType;

namespace {

const QString kDirs = QStringLiteral("SELECT DIRECTORY_NAME FROM ALL_DIRECTORIES ORDER BY DIRECTORY_NAME");

using qzo::test::OptionGuard;

}  // namespace

TEST(ExternalSource, LocationClauses) {
    OptionGuard options;
    using L = QList<GTEXPTLocationInf>;
    struct Case {
        const char* name;
        TActionType mode;
        QString defDir;
        L rows;
        QString line;
    };
    const TActionType ext = TActionType::eEXTERNAL, hyb = TActionType::eHYBRIDPARTITION;
    const std::vector<Case> cases = {
        {"two locations", ext, {}, {{"", "a.csv"}, {"DIR2", "b.csv"}}, "    LOCATION('a.csv', DIR2:'b.csv')"},
        {"quote doubled, lower-case directory quoted",
         ext,
         {},
         {{"dir_x", "it's.csv"}},
         "    LOCATION(\"dir_x\":'it''s.csv')"},
        {"blank middle row left out",
         ext,
         {},
         {{"", "a.csv"}, {"", ""}, {"", "c.csv"}},
         "    LOCATION('a.csv', 'c.csv')"},
        {"no location", ext, {}, {}, ""},
        {"hybrid with default directory",
         hyb,
         "D1",
         {{"", "p1.csv"}},
         "        EXTERNAL DEFAULT DIRECTORY D1 LOCATION('p1.csv')"},
        {"hybrid without default directory",
         hyb,
         "",
         {{"D2", "p1.csv"}},
         "        EXTERNAL LOCATION(D2:'p1.csv')"},
        {"hybrid default directory but no location", hyb, "D1", {}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LocationClause(c.mode, c.defDir, c.rows), c.line) << c.name;
    EXPECT_EQ(IncompleteLocation({{"", "a"}, {"D", ""}}), 1);
    EXPECT_EQ(IncompleteLocation({{"", "a"}, {"", ""}}), -1);
}

TEST(ExternalSource, DriverListByVersion) {
    const QStringList base{"", "ORACLE_LOADER", "ORACLE_DATAPUMP", "ORACLE_BIGDATA"};
    EXPECT_EQ(DriverTypeItems(17999999), base);
    EXPECT_EQ(DriverTypeItems(qzo::app::release::kOracle18Ex),
              base + QStringList({"ORACLE_HDFS", "ORACLE_HIVE"}));
}

TEST(ExternalSource, CreateClausesOfBothModes) {
    OptionGuard options;
    TExternalValues v;
    v.driverType = QStringLiteral("ORACLE_LOADER");
    v.defDir = QStringLiteral("DATA_DIR");
    v.param = QStringLiteral("  RECORDS DELIMITED BY NEWLINE\n  FIELDS TERMINATED BY ','\n");
    v.limit = QStringLiteral("10");
    v.locationLine = QStringLiteral("    LOCATION('a.csv')");
    EXPECT_EQ(ExternalCreateClause(v),
              QStringList({"ORGANIZATION EXTERNAL", "(", "    TYPE ORACLE_LOADER",
                           "    DEFAULT DIRECTORY DATA_DIR", "    ACCESS PARAMETERS",
                           "    (RECORDS DELIMITED BY NEWLINE\n  FIELDS TERMINATED BY ',')",
                           "    LOCATION('a.csv')", ")", "REJECT LIMIT 10"}));

    v.mode = TActionType::eHYBRIDPARTITION;
    v.unlimited = true;
    v.usedClob = true;
    v.driverType.clear();
    EXPECT_EQ(ExternalCreateClause(v),
              QStringList({"EXTERNAL PARTITION ATTRIBUTES", "(", "    DEFAULT DIRECTORY DATA_DIR",
                           "    ACCESS PARAMETERS USING CLOB",
                           "    (RECORDS DELIMITED BY NEWLINE\n  FIELDS TERMINATED BY ',')",
                           "    REJECT LIMIT UNLIMITED", ")"}));

    // No limit at all: no REJECT LIMIT line in either place.
    TExternalValues bare;
    EXPECT_EQ(ExternalCreateClause(bare), QStringList({"ORGANIZATION EXTERNAL", "(", ")"}));
}

TEST(ExternalSource, AlterAndProjectColumnStatements) {
    OptionGuard options;
    TExternalValues v;
    v.defDir = QStringLiteral("D2");
    v.param = QStringLiteral(" P ");
    v.limit = QStringLiteral("5");
    v.locationLine = QStringLiteral("    LOCATION('x.csv')");
    EXPECT_TRUE(ExternalAlterSource("HR", "EXT", v, {}).isEmpty());
    EXPECT_EQ(ExternalAlterSource("HR", "ext", v, {true, true, true, true}),
              QStringList({"ALTER TABLE HR.\"ext\"", "DEFAULT DIRECTORY D2", "ACCESS PARAMETERS", "(P)",
                           "LOCATION('x.csv')", "REJECT LIMIT 5", "/"}));
    v.unlimited = true;
    EXPECT_EQ(ExternalAlterSource("HR", "EXT", v, {false, false, false, true}),
              QStringList({"ALTER TABLE HR.EXT", "REJECT LIMIT UNLIMITED", "/"}));

    struct Case {
        QString mode;
        bool changed, forced;
        QString line;
    };
    const QString stmt = QStringLiteral("ALTER TABLE HR.EXT PROJECT COLUMN ");
    const std::vector<Case> cases = {
        {"ALL", false, true, ""},
        {"", true, true, ""},
        {"REFERENCED", false, true, stmt + "REFERENCED"},
        {"REFERENCED", false, false, ""},
        {"ALL", true, false, stmt + "ALL"},
        {"", true, false, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProjectColumnStatement("HR", "EXT", c.mode, c.changed, c.forced), c.line)
            << c.mode.toStdString() << c.changed << c.forced;

    EXPECT_TRUE(ExternalIsDropCreate(true, false, "x"));
    EXPECT_TRUE(ExternalIsDropCreate(false, true, " \n"));
    EXPECT_FALSE(ExternalIsDropCreate(false, true, "x"));
    EXPECT_FALSE(ExternalIsDropCreate(false, false, ""));
}

// An ALTER TABLE replaces the locations and the default directory but cannot
// take them away: emptied, they make the table again, and the ALTER holds no
// empty clause (alone it was a bare "ALTER TABLE" the server refuses).
TEST(ExternalSource, EmptiedLocationsAndDirectoryAreNoAlterClause) {
    OptionGuard options;
    TExternalValues v;
    v.defDir = QStringLiteral("D1");
    const TExternalChanges location{false, false, true, false};
    EXPECT_TRUE(ExternalAlterSource("HR", "EXT", v, location).isEmpty());
    EXPECT_TRUE(ExternalAlterCannotEmpty(v, location));
    v.locationLine = QStringLiteral("    LOCATION('x.csv')");
    EXPECT_FALSE(ExternalAlterCannotEmpty(v, location));

    const TExternalChanges dir{true, false, false, false};
    EXPECT_FALSE(ExternalAlterCannotEmpty(v, dir));
    v.defDir.clear();
    EXPECT_TRUE(ExternalAlterCannotEmpty(v, dir));
    EXPECT_TRUE(ExternalAlterSource("HR", "EXT", v, dir).isEmpty());
    // The hybrid dialog's table-level attributes have no location list and
    // are never made again by this frame; its OK refuses the emptied directory.
    v.mode = TActionType::eHYBRIDPARTITION;
    EXPECT_FALSE(ExternalAlterCannotEmpty(v, dir));
    v.limit = QStringLiteral("0");
    EXPECT_EQ(ExternalAlterSource("HR", "EXT", v, {true, false, false, true}),
              QStringList({"ALTER TABLE HR.EXT", "REJECT LIMIT 0", "/"}));
}

namespace {

class Editor : public TqzForm {};

// An editor window holding a storage-frame stand-in named "fraStorage" (external
// mode) or a dialog page (hybrid mode).
class ExternalFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        server.on(kDirs).returns({{"DIRECTORY_NAME", FieldType::Varchar2}}, {{"D1"}, {"D2"}});
        form = std::make_unique<FakeDBForm>();
        form->DBVerEx = 19030000;
        editor.SetOwnerForm(form.get());
    }
    TfraExternal* Make(bool external) {
        auto* host = new QWidget(&editor);
        host->setObjectName(external ? QStringLiteral("fraStorage") : QStringLiteral("pnlHybrid"));
        auto* frame = new TfraExternal(host);
        frame->prcCreate();
        GTEXPTInf inf;
        inf.sDefDir = QStringLiteral("D1");
        inf.sLimit = QStringLiteral("0");
        inf.sDriverType = QStringLiteral("ORACLE_LOADER");
        inf.sParam = QStringLiteral("FIELDS CSV");
        inf.sPJCol = QStringLiteral("ALL");
        inf.wLocationInf = {{"", "a.csv"}, {"D2", "b.csv"}};
        frame->SetSettingInf(inf);
        frame->ShowData(QStringLiteral("HR"), QStringLiteral("EXT"));
        editor.SetModified(false);
        return frame;
    }

    OptionGuard options;
    qzo::test::ScriptedServer server;
    std::unique_ptr<FakeDBForm> form;
    Editor editor;
};

}  // namespace

TEST_F(ExternalFrameTest, ModesFollowTheOwnerAndTheLoadedSettingsGiveNoStatements) {
    TfraExternal* ext = Make(true);
    EXPECT_EQ(ext->ActionType(), TActionType::eEXTERNAL);
    EXPECT_EQ(ext->fraLocation->ActionType(), TActionType::eEXTERNAL);
    EXPECT_FALSE(ext->isCreate());
    EXPECT_FALSE(ext->pnlLocation->isHidden());
    EXPECT_EQ(ext->cmbDriverType->count(), 6);
    EXPECT_FALSE(ext->IsDropCreate());
    QStringList s;
    ext->GetSourceAlter(s);
    ext->GetSourceAlterPJCol(s, false);
    EXPECT_TRUE(s.isEmpty());
    ext->GetSourceCreate(s);
    EXPECT_EQ(s, QStringList({"ORGANIZATION EXTERNAL", "(", "    TYPE ORACLE_LOADER",
                              "    DEFAULT DIRECTORY D1", "    ACCESS PARAMETERS", "    (FIELDS CSV)",
                              "    LOCATION('a.csv', D2:'b.csv')", ")", "REJECT LIMIT 0"}));

    TfraExternal* hyb = Make(false);
    EXPECT_EQ(hyb->ActionType(), TActionType::eHYBRIDPARTITION);
    EXPECT_TRUE(hyb->pnlLocation->isHidden());
    EXPECT_TRUE(hyb->cmbPJCol->isHidden());
    s.clear();
    hyb->GetSourceCreate(s);
    EXPECT_EQ(s.last(), QStringLiteral(")"));
    EXPECT_EQ(s.at(s.size() - 2), QStringLiteral("    REJECT LIMIT 0"));
}

TEST_F(ExternalFrameTest, ChangesAfterShowDataBecomeTheAlterStatement) {
    TfraExternal* ext = Make(true);
    ext->cmbDefDir->setCurrentIndex(ext->cmbDefDir->findText("D2"));
    EXPECT_TRUE(editor.Modified());
    ext->chkUnlimited->click();
    EXPECT_TRUE(ext->txtLimit->text().isEmpty());
    EXPECT_FALSE(ext->txtLimit->isEnabled());
    ext->fraLocation->grdLocation->setCurrentCell(1, 2);
    ext->fraLocation->actRowDeleteExecute();
    QStringList s;
    ext->GetSourceAlter(s);
    EXPECT_EQ(s, QStringList({"ALTER TABLE HR.EXT", "DEFAULT DIRECTORY D2", "LOCATION('a.csv')",
                              "REJECT LIMIT UNLIMITED", "/"}));

    // Unticking with an empty limit gives "0"; an emptied limit returns to its
    // saved value on leaving.
    ext->chkUnlimited->click();
    EXPECT_EQ(ext->txtLimit->text(), QStringLiteral("0"));
    ext->txtLimit->setText("abc12");
    EXPECT_EQ(ext->txtLimit->text(), QStringLiteral("12"));
    ext->txtLimit->setText("1.5");
    EXPECT_EQ(ext->txtLimit->text(), QStringLiteral("15"));
    ext->txtLimit->clear();
    ext->txtLimitExit();
    EXPECT_EQ(ext->txtLimit->text(), QStringLiteral("0"));

    // The project-column mode: only a change to a non-empty mode, or forced.
    s.clear();
    ext->GetSourceAlterPJCol(s, true);
    EXPECT_TRUE(s.isEmpty());
    ext->cmbPJCol->setCurrentIndex(ext->cmbPJCol->findText("REFERENCED"));
    ext->GetSourceAlterPJCol(s, false);
    EXPECT_EQ(s, QStringList({"ALTER TABLE HR.EXT PROJECT COLUMN REFERENCED"}));

    // A new driver, or emptied parameters, rebuild the table.
    EXPECT_FALSE(ext->IsDropCreate());
    ext->txtParam->SetText(QStringLiteral("  "));
    EXPECT_TRUE(ext->IsDropCreate());
}

TEST_F(ExternalFrameTest, EveryLocationDeletedMakesTheTableAgain) {
    TfraExternal* ext = Make(true);
    for (int i = 0; i < 2; ++i) {
        ext->fraLocation->grdLocation->setCurrentCell(0, 1);
        ext->fraLocation->actRowDeleteExecute();
    }
    ASSERT_TRUE(ext->fraLocation->Locations().isEmpty());
    EXPECT_TRUE(ext->IsDropCreate());
    QStringList s;
    ext->GetSourceAlter(s);
    EXPECT_TRUE(s.isEmpty()) << s.join('|').toStdString();
    s.clear();
    ext->GetSourceCreate(s);
    EXPECT_EQ(s,
              QStringList({"ORGANIZATION EXTERNAL", "(", "    TYPE ORACLE_LOADER", "    DEFAULT DIRECTORY D1",
                           "    ACCESS PARAMETERS", "    (FIELDS CSV)", ")", "REJECT LIMIT 0"}));
}

TEST_F(ExternalFrameTest, OlderServersOfferNoHadoopDrivers) {
    form->DBVerEx = qzo::app::release::kOracle12_2_0_1Ex - 1;
    TfraExternal* ext = Make(true);
    EXPECT_EQ(ext->cmbDriverType->count(), 4);
}

TEST_F(ExternalFrameTest, LocationRowActionsAndTheTrailingEmptyRow) {
    TfraExternal* ext = Make(true);
    TfraLocation* loc = ext->fraLocation;
    auto* grid = loc->grdLocation;
    ASSERT_EQ(grid->RowCount(), 4);  // header, two locations, the empty row

    // Typing into the last row adds a new empty row.
    grid->setCurrentCell(1, 3);
    grid->setCells(1, 3, QStringLiteral("c.csv"));
    loc->grdLocationSetEditText(1, 3, QStringLiteral("c.csv"));
    EXPECT_EQ(grid->RowCount(), 5);
    EXPECT_TRUE(editor.Modified());

    // Deleting the empty row only clears it.
    grid->setCurrentCell(0, 4);
    grid->setCells(0, 4, QStringLiteral("X"));
    loc->actRowDeleteExecute();
    EXPECT_EQ(grid->RowCount(), 5);
    EXPECT_TRUE(grid->Cells(0, 4).isEmpty());

    // Up and down stay above the empty row.
    grid->setCurrentCell(0, 1);
    EXPECT_FALSE(loc->actRowUpUpdate());
    EXPECT_TRUE(loc->actRowDownUpdate());
    loc->actRowDownExecute();
    EXPECT_EQ(grid->Cells(1, 2), QStringLiteral("a.csv"));
    grid->setCurrentCell(0, 3);
    EXPECT_FALSE(loc->actRowDownUpdate());
    EXPECT_TRUE(loc->actRowUpUpdate());

    loc->actRowInsertExecute();
    EXPECT_EQ(grid->RowCount(), 6);
    EXPECT_TRUE(grid->Cells(1, 3).isEmpty());
    EXPECT_EQ(grid->Cells(1, 4), QStringLiteral("c.csv"));

    QStringList s;
    loc->GetSource(s);
    EXPECT_EQ(s, QStringList({"    LOCATION(D2:'b.csv', 'a.csv', 'c.csv')"}));
}

TEST_F(ExternalFrameTest, ADirectoryWithoutAFileNameIsRefused) {
    TfraExternal* ext = Make(true);
    auto* grid = ext->fraLocation->grdLocation;
    grid->setCells(1, 2, QString());
    qzo::test::ScriptedResponder responder;
    responder.answer(qzo::platform::mb::IDOK);
    QStringList s;
    EXPECT_THROW(ext->GetSourceCreate(s), qzo::platform::EAbort);
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("場所指定子を入力して下さい。"));
    EXPECT_EQ(grid->Row(), 2);
}

TEST_F(ExternalFrameTest, HybridLocationFrameWritesItsDefaultDirectory) {
    auto* dialog = new QWidget(&editor);
    dialog->setObjectName(QStringLiteral("frmExternalPartition"));
    auto* loc = new TfraLocation(dialog);
    EXPECT_EQ(loc->ActionType(), TActionType::eHYBRIDPARTITION);
    loc->SetDirList({"", "D1", "D2"});
    loc->prcCreate();
    EXPECT_FALSE(loc->cmbDefDir->isHidden());
    GTEXPTInf inf;
    inf.sDefDir = QStringLiteral("D2");
    loc->ShowData("HR", "T", inf);
    EXPECT_FALSE(loc->IsChanged());
    QStringList s;
    loc->GetSource(s);
    EXPECT_TRUE(s.isEmpty());
    loc->grdLocation->setCells(1, 1, QStringLiteral("p.csv"));
    loc->grdLocationSetEditText(1, 1, QStringLiteral("p.csv"));
    EXPECT_TRUE(loc->IsChanged());
    loc->GetSource(s);
    EXPECT_EQ(s, QStringList({"        EXTERNAL DEFAULT DIRECTORY D2 LOCATION('p.csv')"}));
}
