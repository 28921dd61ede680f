// The result frame on the scripted server: opening with the editors' row limit,
// the LOB-limit retry, errors, sorting, deleting, LOB and long-text editing, and
// the column-width file.

#include "app/base_form.h"
#include "app/color_scheme.h"
#include "app/db_form.h"
#include "app/options.h"
#include "app/server_release.h"
#include "controls/memo.h"
#include "controls/string_grid.h"
#include "db/connection.h"
#include "grid/lob_editor.h"
#include "grid/long_text_editor.h"
#include "grid/result_frame.h"
#include "grid/result_sql.h"
#include "platform/application.h"
#include "support/dialog_responder.h"
#include "support/scripted_server.h"
#include "support/source_path.h"
#include "support/stand_ins.h"

#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>

#include <memory>

using namespace qzo::app;

using namespace qzo::db;
using namespace qzo::grid;
using qzo::test::Row;
using qzo::test::ScriptedResponder;
using qzo::test::ScriptedServer;

namespace {

const QString kSql = QStringLiteral("SELECT ID, NAME, NOTE, ROWID FROM SCOTT.EMP");
const std::vector<ColumnInfo> kCols = {{"ID", FieldType::Number, 22, 6, 0},
                                       {"NAME", FieldType::Varchar2, 20},
                                       {"NOTE", FieldType::Clob},
                                       {"ROWID", FieldType::RowId}};

// A changed row read back as the server stored it.
const QString kReadBack = QStringLiteral("SELECT ID, NAME, NOTE FROM SCOTT.EMP WHERE ROWID = :RID");
const std::vector<ColumnInfo> kStoredCols(kCols.begin(), kCols.begin() + 3);
Row storedRow(int id, const QString& name) {
    return {id, name, makeMemoryLob(QStringLiteral("text %1").arg(id))};
}

std::vector<Row> rows(int n) {
    std::vector<Row> r;
    for (int i = 1; i <= n; ++i)
        r.push_back({i, QStringLiteral("N%1").arg(i), makeMemoryLob(QStringLiteral("text %1").arg(i)),
                     Value::rowId(QStringLiteral("AAAR%1").arg(i))});
    return r;
}

struct ResultFrameTest : ::testing::Test {
    ScriptedServer server;
    Connection conn{QStringLiteral("dbsMain")};
    std::unique_ptr<FakeDBForm> cw;
    QWidget* host = nullptr;
    QLineEdit* txtRecord = nullptr;
    TfraData* frame = nullptr;
    TqzOption saved = G_Option;
    QTemporaryDir temp;

    void SetUp() override {
        server.setStrict(true);
        server.onRegex(QStringLiteral("^(SAVEPOINT|ROLLBACK TO SAVEPOINT) QZO_[A-Z_]+$")).affects(0);
        conn.Params().SetUserName(QStringLiteral("SCOTT"));
        conn.Open();
        cw = std::make_unique<FakeDBForm>(FakeDBFormOptions().On(&conn));
        cw->DBVer = qzo::app::release::kOracle19;
        G_Option.UpdateMode = true;
        G_Option.UpdateToCommit = false;
        G_Option.TempDir = temp.path();
        G_Option.DataColWidthV = 20;
        G_Option.ShowNull = true;
    }
    void TearDown() override {
        cw.reset();
        G_Option = saved;
    }
    void make(const QString& hostName) {
        host = new QWidget(cw.get());
        host->setObjectName(hostName);
        txtRecord = new QLineEdit(host);
        txtRecord->setObjectName(QStringLiteral("txtRecord"));
        frame = new TfraData(host);
        frame->resize(640, 300);
    }
    void open(const QString& sql = kSql) {
        frame->SetSQL(sql);
        frame->Prepare();
        frame->Open();
    }
    // Opens the result and types into a record's NAME without posting it.
    TGridDataLink* typeIntoName(int record = 0) {
        open();
        TGridDataLink* link = frame->grdData1->DataLink();
        link->GotoBookmark(record);
        EXPECT_TRUE(link->Edit());
        link->SetFieldText(1, QStringLiteral("typed"));
        server.clearLog();
        return link;
    }
};

}  // namespace

TEST_F(ResultFrameTest, Open_RowLimitOnlyForAWholeNumberInAnEditorHost) {
    struct Case {
        QString host, box, expected;
    };
    const QString wrapped =
        QStringLiteral("SELECT * FROM (") + kSql + QStringLiteral("\n) WHERE ROWNUM <= 100");
    const std::vector<Case> cases = {{"frmTable1", "100", wrapped},
                                     {"frmTable1", "", kSql},
                                     {"frmView1", "100 OR 1=1", kSql},
                                     {"frmSQL1", "100", kSql}};
    for (const auto& c : cases) {
        server.on(c.expected).returns(kCols, rows(3));
        make(c.host);
        txtRecord->setText(c.box);
        server.clearLog();
        open();
        ASSERT_EQ(server.statements().size(), 1) << c.host.toStdString() << " " << c.box.toStdString();
        EXPECT_EQ(server.statements().front(), c.expected);
        EXPECT_EQ(frame->DataSet()->FieldCount(), 4);
        server.clearLog();
        frame->Close();
        frame->Open();  // a reload wraps the statement once
        ASSERT_EQ(server.statements().size(), 1);
        EXPECT_EQ(server.statements().front(), c.expected);
        delete host;
    }
}

TEST_F(ResultFrameTest, Open_LobLimitIsRetriedAndOtherErrorsAreShownAndLeaveItClosed) {
    server.on(kSql)
        .fails(22290,
               QStringLiteral("ORA-22290: operation would exceed the maximum number of opened files or LOBs"))
        .then()
        .returns(kCols, rows(2));
    make(QStringLiteral("frmSQL1"));
    open();
    ASSERT_NE(frame->DataSet(), nullptr);
    EXPECT_EQ(frame->DataSet()->RecordCount(), 2);

    const QString bad = QStringLiteral("SELECT X FROM NOWHERE");
    server.on(bad).fails(942, QStringLiteral("ORA-00942: table or view does not exist"));
    ScriptedResponder responder;
    responder.answer(qzo::platform::mb::IDOK);
    EXPECT_THROW(open(bad), qzo::platform::EAbort);
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_TRUE(responder.messages()[0].text.contains(QLatin1String("ORA-00942")));
    EXPECT_EQ(frame->DataSet(), nullptr);
    EXPECT_FALSE(frame->qryData.Active());
    EXPECT_FALSE(frame->btnCopy->isEnabled());
}

TEST_F(ResultFrameTest, TitleClicks_SameTitleTwiceSortsDescendingAndLobTitlesDoNothing) {
    server.on(kSql).returns(kCols, rows(3));
    server.on(kSql + QStringLiteral(" ORDER BY 2")).returns(kCols, rows(3));
    server.on(kSql + QStringLiteral(" ORDER BY 2 DESC")).returns(kCols, rows(3));
    server.on(kSql + QStringLiteral(" ORDER BY 1")).returns(kCols, rows(3));
    make(QStringLiteral("frmSQL1"));
    open();
    server.clearLog();
    auto click = [&](int c) { frame->grdData1TitleClick(frame->grdData1->Columns()[c]); };
    click(1);
    click(1);
    click(2);  // the CLOB column
    click(0);
    EXPECT_EQ(server.statements(),
              QStringList({kSql + QStringLiteral(" ORDER BY 2"), kSql + QStringLiteral(" ORDER BY 2 DESC"),
                           kSql + QStringLiteral(" ORDER BY 1")}));
    EXPECT_EQ(frame->Sort(), QStringLiteral("1"));
    EXPECT_FALSE(frame->Desc());
    frame->SetSQL(kSql);
    EXPECT_TRUE(frame->Sort().isEmpty());
}

TEST_F(ResultFrameTest, Delete_ThreeSelectedRecordsGoLastFirstThenReload) {
    server.on(kSql).returns(kCols, rows(5));
    server.onFragment("DELETE FROM").affects(1);
    make(QStringLiteral("frmSQL1"));
    open();
    frame->grdData1->SelectedRows().SetCurrentRowSelected(false);
    for (int r : {0, 2, 3}) {
        frame->grdData1->DataLink()->GotoBookmark(r);
        frame->grdData1->SelectedRows().SetCurrentRowSelected(true);
    }
    server.clearLog();
    ScriptedResponder responder;
    responder.answer(qzo::platform::mb::IDOK);
    frame->btnDelClick();
    QStringList deletes;
    for (const auto& e : server.log())
        if (e.sql.startsWith(QLatin1String("DELETE")))
            deletes << e.bind(QStringLiteral("RID")).toString();
    EXPECT_EQ(deletes, QStringList({"AAAR4", "AAAR3", "AAAR1"}));
    EXPECT_EQ(server.statements().back(), kSql);  // reloaded
    EXPECT_FALSE(conn.AutoCommit());
}

TEST_F(ResultFrameTest, EditLongText_WritesThroughTheDataSetsBoundUpdate) {
    server.on(kSql).returns(kCols, rows(2));
    server.onFragment("UPDATE").affects(1);
    server.on(kReadBack).returns(kStoredCols, {storedRow(1, QStringLiteral("O'Hara; DROP TABLE EMP"))});
    make(QStringLiteral("frmSQL1"));
    open();
    ASSERT_TRUE(frame->Editable());
    frame->grdData1->SetSelectedField(1);
    ScriptedResponder responder;
    responder.answerDialogOf<TfrmMemo>([](TfrmMemo* d) {
        d->txtComment->SetText(QStringLiteral("O'Hara; DROP TABLE EMP"));
        return 1;
    });
    EXPECT_TRUE(frame->EditLongText(1));
    frame->grdData1->DataLink()->Post();
    const auto upd = server.lastStatement(QStringLiteral("UPDATE"));
    ASSERT_TRUE(upd.has_value());
    EXPECT_FALSE(upd->sql.contains(QLatin1String("O'Hara")));
    bool bound = false;
    for (const auto& b : upd->binds)
        bound =
            bound || (!b.values.empty() && b.values[0].toString() == QLatin1String("O'Hara; DROP TABLE EMP"));
    EXPECT_TRUE(bound);
}

TEST_F(ResultFrameTest, EditLongText_CancelLeavesTheRecordAlone) {
    server.on(kSql).returns(kCols, rows(2));
    make(QStringLiteral("frmSQL1"));
    open();
    frame->grdData1->SetSelectedField(1);
    ScriptedResponder responder;
    responder.answerDialogOf<TfrmMemo>([](TfrmMemo* d) {
        d->txtComment->SetText(QStringLiteral("changed"));
        d->btnJsonShapingClick();
        return 2;
    });
    EXPECT_TRUE(frame->EditLongText(1));
    EXPECT_FALSE(frame->grdData1->DataLink()->Editing());
}

TEST_F(ResultFrameTest, ClobOnRelease9_WrittenInChunksCommittedOnlyWithUpdateToCommit) {
    for (bool commit : {false, true}) {
        G_Option.UpdateToCommit = commit;
        cw->DBVer = qzo::app::release::kOracle9_2;
        server.on(kSql).returns(kCols, rows(1));
        server.on(ColumnDataTypeSql()).returns({{"DATA_TYPE", FieldType::Varchar2, 30}}, {{"CLOB"}});
        server.on(ClobEmptyStatement(QStringLiteral("SCOTT.EMP"), QStringLiteral("NOTE"))).affects(1);
        server.on(ClobAppendBlock(QStringLiteral("SCOTT.EMP"), QStringLiteral("NOTE"))).affects(1);
        make(QStringLiteral("frmTable1"));
        frame->SetTableName(QStringLiteral("SCOTT.EMP"));
        open();
        frame->grdData1->SetSelectedField(2);
        const QString text = QString(12000, u'x');
        ScriptedResponder responder;
        responder.answerDialogOf<TfrmLob>([&](TfrmLob* d) {
            d->txtData->SetText(text);
            return int(QDialog::Accepted);
        });
        server.clearLog();
        EXPECT_TRUE(frame->EditLobValue(2));
        QList<qint64> lengths;
        for (const auto& e : server.log())
            if (e.sql.startsWith(QLatin1String("DECLARE")))
                lengths << e.bind(QStringLiteral("A")).toInteger();
        EXPECT_EQ(lengths, QList<qint64>({5120, 5120, 1760}));
        EXPECT_EQ(server.lastStatement(QStringLiteral("EMPTY_CLOB"))->bind(QStringLiteral("C")).toString(),
                  QStringLiteral("AAAR1"));
        EXPECT_EQ(server.transactionCalls().contains(QStringLiteral("commit")), commit);
        delete host;
    }
}

TEST_F(ResultFrameTest, LobInTheSqlWindowOpensReadOnly) {
    server.on(kSql).returns(kCols, rows(1));
    make(QStringLiteral("frmSQL1"));
    open();
    frame->grdData1->SetSelectedField(2);
    ScriptedResponder responder;
    responder.answerDialogOf<TfrmLob>([](TfrmLob* d) {
        EXPECT_FALSE(d->btnOk->isEnabled());
        EXPECT_EQ(d->txtData->Text(), QStringLiteral("text 1"));
        return int(QDialog::Rejected);
    });
    EXPECT_TRUE(frame->EditLobValue(2));
    EXPECT_FALSE(frame->grdData1->DataLink()->Editing());
}

TEST_F(ResultFrameTest, ColumnWidthsRoundTripThroughTheTableFile) {
    server.on(kSql).returns(kCols, rows(1));
    make(QStringLiteral("frmTable1"));
    frame->SetTableName(QStringLiteral("SCOTT.EMP"));
    open();
    frame->grdData1->Columns()[1]->SetWidth(77);
    frame->grdData2->SetDefaultColWidth(133);
    frame->Close();
    QFile f(ColumnWidthFileName(temp.path(), QStringLiteral("SCOTT.EMP")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const TIniText ini(QString::fromUtf8(f.readAll()));
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("COLWIDTH_V"), QStringLiteral("NAME"), 0), 77);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("COLWIDTH_H"), QStringLiteral("(ALL)"), 0), 133);
    delete host;
    make(QStringLiteral("frmTable1"));
    frame->SetTableName(QStringLiteral("SCOTT.EMP"));
    open();
    EXPECT_EQ(frame->grdData1->Columns()[1]->Width(), 77);
    EXPECT_EQ(frame->grdData2->DefaultColWidth(), 133);
}

// An unset temporary folder is no folder: the widths are neither read from nor
// written to the folder the program was started in.
TEST_F(ResultFrameTest, ColumnWidthsNeedAWholeTemporaryFolder) {
    EXPECT_EQ(ColumnWidthFileName(QString(), QStringLiteral("SCOTT.EMP")), QString());
    EXPECT_EQ(ColumnWidthFileName(QStringLiteral("temp"), QStringLiteral("SCOTT.EMP")), QString());
    QTemporaryDir working;
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(working.path()));
    const auto back = qScopeGuard([&before] { QDir::setCurrent(before); });
    // A width file in the working folder, as a run with the fault left there.
    const QByteArray planted = "[COLWIDTH_V]\nNAME=55\n";
    {
        QFile f(QStringLiteral("SCOTT.EMP.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(planted);
    }
    for (const QString& folder : {QString(), QStringLiteral(".")}) {
        G_Option.TempDir = folder;
        server.on(kSql).returns(kCols, rows(1));
        make(QStringLiteral("frmTable1"));
        frame->SetTableName(QStringLiteral("SCOTT.EMP"));
        open();
        EXPECT_NE(frame->grdData1->Columns()[1]->Width(), 55) << "read from the working folder";
        frame->grdData1->Columns()[1]->SetWidth(77);
        frame->Close();
        delete host;
        QFile f(QStringLiteral("SCOTT.EMP.ini"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), planted) << "temporary folder \"" << folder.toStdString() << "\"";
        EXPECT_EQ(QDir(working.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                  QStringList{QStringLiteral("SCOTT.EMP.ini")})
            << "temporary folder \"" << folder.toStdString() << "\"";
    }
}

TEST_F(ResultFrameTest, Painting_StripesOnOddRecordsAndNullInBlue) {
    G_Option.AddStripe = true;
    auto r = rows(3);
    r[0][1] = Value();
    server.on(kSql).returns(kCols, r);
    make(QStringLiteral("frmSQL1"));
    frame->show();
    open();
    frame->grdData1->SelectedRows().Clear();
    QTest::qWait(10);
    const QImage img = frame->grdData1->viewport()->grab().toImage();
    auto cell = [&](int row, int col) {
        return frame->grdData1->visualRect(frame->grdData1->model()->index(row, col));
    };
    const QRect odd = cell(1, 0);
    EXPECT_EQ(QColor(img.pixel(odd.left() + 1, odd.bottom() - 1)), QColor(249, 244, 255));
    const QRect even = cell(2, 0);
    EXPECT_NE(QColor(img.pixel(even.left() + 1, even.bottom() - 1)), QColor(249, 244, 255));
    const QRect null = cell(0, 1);
    bool blue = false;
    for (int x = null.left(); x < null.right() && !blue; ++x)
        for (int y = null.top(); y < null.bottom() && !blue; ++y) {
            const QColor c(img.pixel(x, y));
            blue = c.blue() > 200 && c.red() < 80 && c.green() < 80;
        }
    EXPECT_TRUE(blue);
}

TEST_F(ResultFrameTest, EditableSwitch_AJoinIsRefusedAndTheButtonReleased) {
    G_Option.UpdateMode = false;
    const QString join = QStringLiteral("SELECT E.ID, D.NAME FROM EMP E, DEPT D WHERE E.DEPT = D.ID");
    server.on(join).returns({{"ID", FieldType::Number}, {"NAME", FieldType::Varchar2, 20}}, {{1, "x"}});
    make(QStringLiteral("frmSQL1"));
    open(join);
    EXPECT_FALSE(frame->btnIns->isEnabled());
    ScriptedResponder responder;
    responder.answer(qzo::platform::mb::IDOK);
    frame->btnUpdate->click();
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("この結果セットには書き込み出来ません。"));
    EXPECT_FALSE(frame->btnUpdate->isChecked());
    EXPECT_FALSE(frame->btnIns->isEnabled());
    EXPECT_FALSE(frame->Editable());
}

TEST_F(ResultFrameTest, KeyColumnTitlesAndReadOnlyLongText) {
    G_Option.UpdateMode = false;
    server.on(kSql).returns(kCols, rows(1));
    make(QStringLiteral("frmTable1"));
    frame->SetPrimary({QStringLiteral("ID")});
    open();
    EXPECT_EQ(frame->grdData1->Columns()[0]->Title().Color(), QColor(255, 245, 135));
    EXPECT_NE(frame->grdData1->Columns()[1]->Title().Color(), QColor(255, 245, 135));
    {
        // and the key title follows a switch of scheme while the result is shown
        const auto light = qScopeGuard([] { ApplyScheme(false); });
        ApplyScheme(true);
        EXPECT_EQ(frame->grdData1->Columns()[0]->Title().Color(),
                  SchemeColor(TSchemeRole::GridChangedTitle, true));
        EXPECT_NE(frame->grdData1->Columns()[1]->Title().Color(),
                  SchemeColor(TSchemeRole::GridChangedTitle, true));
    }
    EXPECT_EQ(frame->grdData1->Columns()[0]->Title().Color(), QColor(255, 245, 135));
    frame->grdData1->SetSelectedField(1);
    ScriptedResponder responder;
    responder.answerDialogOf<TfrmMemo>([](TfrmMemo* d) {
        EXPECT_FALSE(d->btnOk->isEnabled());
        EXPECT_TRUE(d->txtComment->isReadOnly());
        return 1;
    });
    EXPECT_TRUE(frame->EditLongText(1));
    EXPECT_FALSE(frame->grdData1->DataLink()->Editing());
}

TEST_F(ResultFrameTest, PopupMenus_RecordMenuOnIndicatorsColumnMenuOnTitlesNoneWithoutTheEditButton) {
    server.on(kSql).returns(kCols, rows(2));
    server.on(kSql + QStringLiteral(" ORDER BY 2 DESC")).returns(kCols, rows(2));
    make(QStringLiteral("frmSQL1"));
    frame->show();
    open();
    emit frame->grdData1->verticalHeader()->customContextMenuRequested(QPoint(2, 2));
    EXPECT_TRUE(frame->popRecord->isVisible());
    frame->popRecord->hide();
    frame->grdData1->SetSelectedIndex(1);
    emit frame->grdData1->horizontalHeader()->customContextMenuRequested(QPoint(2, 2));
    EXPECT_TRUE(frame->popColumn->isVisible());
    EXPECT_EQ(frame->SelectedColumn, 1);
    frame->popColumn->hide();
    server.clearLog();
    frame->mnuSortDescending->trigger();
    EXPECT_EQ(server.statements(), QStringList({kSql + QStringLiteral(" ORDER BY 2 DESC")}));
    frame->btnUpdate->hide();
    emit frame->grdData1->verticalHeader()->customContextMenuRequested(QPoint(2, 2));
    EXPECT_FALSE(frame->popRecord->isVisible());
}

TEST_F(ResultFrameTest, CommentTitlesComeFromTheTableEditorsColumnGrid) {
    server.on(kSql).returns(kCols, rows(1));
    make(QStringLiteral("frmTable1"));
    auto* grdColumn = new qzo::controls::TqzStringGrid(host);
    grdColumn->setObjectName(QStringLiteral("grdColumn"));
    grdColumn->setColCount(7);
    grdColumn->setRowCount(3);
    grdColumn->setCells(1, 1, QStringLiteral("ID"));
    grdColumn->setCells(6, 1, QStringLiteral("社員番号"));
    grdColumn->setCells(1, 2, QStringLiteral("NAME"));
    grdColumn->setCells(6, 2, QStringLiteral("氏名"));
    ASSERT_TRUE(frame->btnComHeader->isEnabled());
    open();
    frame->btnComHeaderClick();
    EXPECT_EQ(frame->grdData1->Columns()[0]->Title().Caption(), QStringLiteral("社員番号"));
    EXPECT_EQ(frame->grdData1->Columns()[1]->Title().Caption(), QStringLiteral("氏名"));
    frame->btnComHeaderClick();
    EXPECT_EQ(frame->grdData1->Columns()[1]->Title().Caption(), QStringLiteral("NAME"));

    make(QStringLiteral("frmSQL1"));
    EXPECT_FALSE(frame->btnComHeader->isEnabled());
}

TEST_F(ResultFrameTest, DatePicker_WritesThePickedValueAndHidesOnCloseUp) {
    const QString sql = QStringLiteral("SELECT ID, HIRED, ROWID FROM SCOTT.EMP");
    const std::vector<ColumnInfo> cols = {
        {"ID", FieldType::Number, 22, 6, 0}, {"HIRED", FieldType::Date, 7}, {"ROWID", FieldType::RowId}};
    server.on(sql).returns(cols, {{1, Value(), Value::rowId(QStringLiteral("AAAR1"))}});
    make(QStringLiteral("frmSQL1"));
    frame->show();
    open(sql);
    frame->grdData1->SetSelectedField(1);
    EXPECT_TRUE(frame->EditDateValue(1));
    EXPECT_FALSE(frame->dtpInputDate->isHidden());
    EXPECT_FALSE(frame->grdData1->DataLink()->Editing());  // nothing written until a date is picked
    frame->dtpInputDate->setDateTime(QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)));
    EXPECT_TRUE(frame->grdData1->DataLink()->Editing());
    EXPECT_EQ(frame->DataSet()->Fields(1).AsDateTime(), QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)));
    frame->dtpInputDateCloseUp();
    EXPECT_TRUE(frame->dtpInputDate->isHidden());
}

namespace {

// The program's own picture files, which the main window hands out by index.
QIcon PictureFile(const QDir& icons, int index) {
    const QString file = icons.filePath(QStringLiteral("a%1.png").arg(index));
    return QFile::exists(file) ? QIcon(file) : QIcon();
}

}  // namespace

TEST_F(ResultFrameTest, ExportAndRecordButtonsShowTheirPictures) {
    const QDir icons(qzo::test::SourceFolderOf(__FILE__) + QStringLiteral("/../../resources/icons"));
    MainStub main(MainStubOptions().Bare().MainSize({}).Images(
        [&icons](int index) { return PictureFile(icons, index); }));
    QFile qrc(icons.filePath(QStringLiteral("../qzo.qrc")));
    ASSERT_TRUE(qrc.open(QIODevice::ReadOnly));
    const QByteArray listed = qrc.readAll();
    // A frame of its own, with no host to take it down with it.
    const std::unique_ptr<TfraData> frameOfItsOwn(new TfraData(nullptr));
    TfraData* f = frameOfItsOwn.get();
    for (const char* name :
         {"btnExcel", "btnCopy", "btnCSV", "btnIns", "btnDel", "btnFirst", "btnPrev", "btnNext", "btnLast"}) {
        SCOPED_TRACE(name);
        auto* b = f->findChild<QToolButton*>(QLatin1String(name));
        ASSERT_NE(b, nullptr);
        EXPECT_FALSE(b->icon().isNull());  // the picture file exists
    }
    // Every picture asked for is in the program's resources.
    for (int index : main.images)
        EXPECT_TRUE(listed.contains("icons/a" + QByteArray::number(index) + ".png")) << index;
    EXPECT_TRUE(main.images.contains(44) && main.images.contains(21) && main.images.contains(173));
}

// The picker shows a timestamp's own wall clock, not the moment in the local
// zone, and a picked date changes only what the picker shows: the fraction it
// does not show and the zone stay as they were.
TEST_F(ResultFrameTest, DatePicker_KeepsTheFractionAndZoneItDoesNotShow) {
    const QString sql = QStringLiteral("SELECT ID, AT, ROWID FROM SCOTT.EMP");
    const std::vector<ColumnInfo> cols = {{"ID", FieldType::Number, 22, 6, 0},
                                          {"AT", FieldType::TimestampTZ, 13, 0, 9},
                                          {"ROWID", FieldType::RowId}};
    for (int zone : {9 * 60, -(4 * 60 + 30)}) {
        SCOPED_TRACE(zone);
        OraDateTime at = OraDateTime::fromParts(QDate(2024, 5, 6), QTime(7, 8, 9), 123456789);
        at.nanos = 123456789;
        at.hasTz = true;
        at.tzMinutes = qint16(zone);
        server.on(sql).returns(cols, {{1, Value(at), Value::rowId(QStringLiteral("AAAR1"))}});
        make(QStringLiteral("frmSQL1"));
        frame->show();
        open(sql);
        frame->grdData1->SetSelectedField(1);
        ASSERT_TRUE(frame->EditDateValue(1));
        EXPECT_EQ(frame->dtpInputDate->date(), QDate(2024, 5, 6));
        EXPECT_EQ(frame->dtpInputDate->time().toString(QStringLiteral("HH:mm:ss")).toStdString(), "07:08:09");
        frame->dtpInputDate->setDate(QDate(2024, 5, 7));
        OraDateTime next = at;
        next.seconds += 86400;
        EXPECT_EQ(frame->DataSet()->Fields(1).Value().toString().toStdString(),
                  Value(next).toString().toStdString());
        frame->dtpInputDateCloseUp();
        frame->grdData1->DataLink()->Cancel();
        frame->Close();
        delete host;
    }
}

// The rows of a table editor's data page limited by its row count stay editable:
// the limit wraps the statement, not the table its rows come from.
TEST_F(ResultFrameTest, RowLimitedDataPageEditsItsTableByRowId) {
    const QString wrapped =
        QStringLiteral("SELECT * FROM (") + kSql + QStringLiteral("\n) WHERE ROWNUM <= 2");
    server.on(wrapped).returns(kCols, rows(2));
    auto& upd = server
                    .on(QStringLiteral(
                        "UPDATE SCOTT.EMP SET NAME = :N1 WHERE ROWID = :RID RETURNING ROWID INTO :NRID"))
                    .affects(1);
    auto& reread = server.on(kReadBack).returns(kStoredCols, {storedRow(1, QStringLiteral("changed"))});
    make(QStringLiteral("frmTable1"));
    txtRecord->setText(QStringLiteral("2"));
    open();
    EXPECT_EQ(frame->DataSet()->whyNotEditable().toStdString(), "");
    ASSERT_TRUE(frame->Editable());
    EXPECT_TRUE(frame->btnIns->isEnabled());
    TGridDataLink* link = frame->grdData1->DataLink();
    ASSERT_TRUE(link->Edit());
    link->SetFieldText(1, QStringLiteral("changed"));
    link->Post();
    ASSERT_EQ(upd.calls(), 1);
    const auto sent = server.lastStatement(QStringLiteral("UPDATE"));
    EXPECT_EQ(sent->bind(QStringLiteral("RID")), Value::rowId(QStringLiteral("AAAR1")));
    EXPECT_EQ(sent->bind(QStringLiteral("N1")), Value("changed"));
    EXPECT_EQ(reread.calls(), 1) << "the row is read back from the table inside the limit";
}

namespace {

const QString kUpdateName =
    QStringLiteral("UPDATE SCOTT.EMP SET NAME = :N1 WHERE ROWID = :RID RETURNING ROWID INTO :NRID");

}  // namespace

// The option of how the grid finds a row to change: "All" compares what was
// read besides the ROWID (a row another session changed is not overwritten),
// "KeyOnly" and any other text go by the ROWID alone. A CLOB is never compared.
TEST_F(ResultFrameTest, TheGridUpdateModeOptionDecidesHowARowIsFound) {
    const struct {
        const char* option;
        QString update;
    } cases[] = {
        {"All", QStringLiteral("UPDATE SCOTT.EMP SET NAME = :N1 WHERE ROWID = :RID AND ID = :O1 AND NAME = "
                               ":O2 RETURNING ROWID INTO :NRID")},
        {"KeyOnly", kUpdateName},
        {"", kUpdateName},
    };
    server.on(kSql).returns(kCols, rows(1));
    server.on(kReadBack).returns(kStoredCols, {storedRow(1, QStringLiteral("typed"))});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        auto& upd = server.on(c.update).affects(1);
        G_Option.GridUpdateMode = QString::fromLatin1(c.option);
        make(QStringLiteral("frmSQL1"));
        TGridDataLink* link = typeIntoName();
        link->Post();
        EXPECT_EQ(upd.calls(), 1);
        EXPECT_EQ(server.sequence(), (QStringList{c.update, kReadBack}));
        conn.Rollback();
        delete host;
    }
}

// A value typed into a record and not yet posted goes to the server before the
// result is read again or closed, as moving to another record would send it.
TEST_F(ResultFrameTest, ARecordBeingEditedIsPostedBeforeTheResultIsReadAgainOrClosed) {
    struct Case {
        const char* what;
        bool updateToCommit;
        std::function<void()> act;
        QStringList after;  // what follows the UPDATE (and the row's read back)
    };
    const QString sorted = kSql + QStringLiteral(" ORDER BY 2");
    const std::vector<Case> cases = {
        {"sort by a title",
         false,
         [&] { frame->grdData1TitleClick(frame->grdData1->Columns()[1]); },
         {kReadBack, sorted}},
        {"sort, committed at once",
         true,
         [&] { frame->grdData1TitleClick(frame->grdData1->Columns()[1]); },
         {"commit", kReadBack, sorted}},
        {"editable switch", false, [&] { frame->btnUpdateClick(); }, {kReadBack, kSql}},
        {"close", false, [&] { frame->Close(); }, {kReadBack}},
    };
    server.on(kSql).returns(kCols, rows(3));
    server.on(sorted).returns(kCols, rows(3));
    server.on(kUpdateName).affects(1);
    server.on(kReadBack).returns(kStoredCols, {storedRow(1, QStringLiteral("typed"))});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        G_Option.UpdateToCommit = c.updateToCommit;
        make(QStringLiteral("frmSQL1"));
        typeIntoName();
        c.act();
        EXPECT_EQ(server.sequence(), QStringList{kUpdateName} + c.after);
        const auto sent = server.lastStatement(QStringLiteral("UPDATE"));
        ASSERT_TRUE(sent.has_value());
        EXPECT_EQ(sent->bind(QStringLiteral("N1")), Value("typed"));
        EXPECT_FALSE(conn.AutoCommit());
        EXPECT_EQ(conn.InTransaction(), !c.updateToCommit);
        if (conn.InTransaction())
            conn.Rollback();
        delete host;
    }
}

TEST_F(ResultFrameTest, ARefusedPostKeepsTheResultAndWhatWasTypedAndALostSessionClosesIt) {
    server.on(kSql).returns(kCols, rows(3));
    server.on(kUpdateName).fails(2290, QStringLiteral("ORA-02290: check constraint violated"));
    make(QStringLiteral("frmSQL1"));
    TGridDataLink* link = typeIntoName();
    EXPECT_THROW(frame->grdData1TitleClick(frame->grdData1->Columns()[1]), DbError);
    EXPECT_EQ(server.sequence(), QStringList{kUpdateName}) << "no reading again after the refusal";
    ASSERT_NE(frame->DataSet(), nullptr);
    EXPECT_EQ(frame->DataSet()->State(), DataSetState::Edit);
    EXPECT_EQ(link->ValueAt(0, 1), Value("typed"));
    // The editable switch stays as it was, with the result it belongs to.
    frame->btnUpdate->setChecked(false);
    EXPECT_THROW(frame->btnUpdateClick(), DbError);
    EXPECT_TRUE(frame->btnUpdate->isChecked());
    EXPECT_TRUE(frame->Editable());
    EXPECT_EQ(frame->DataSet()->State(), DataSetState::Edit);
    EXPECT_THROW(frame->Close(), DbError);
    EXPECT_NE(frame->DataSet(), nullptr);

    // Nothing can be posted on a lost session: the close goes on without a word.
    server.on(QStringLiteral("UPDATE T SET B = 2"))
        .fails(3113, QStringLiteral("ORA-03113: end-of-file on communication channel"));
    EXPECT_THROW(conn.ExecSQL(QStringLiteral("UPDATE T SET B = 2")), DbError);
    ASSERT_TRUE(conn.Lost());
    server.clearLog();
    frame->Close();
    EXPECT_EQ(frame->DataSet(), nullptr);
    EXPECT_TRUE(server.sequence().isEmpty());
}

// The frame's record buttons post the record being edited as the grid's own
// keys do: committed at once when the option says so, the switch off afterwards.
TEST_F(ResultFrameTest, RecordButtonsPostTheEditCommittedAsTheOptionSays) {
    struct Case {
        const char* button;
        std::function<void(TfraData&)> click;
    };
    const Case cases[] = {{"first", [](TfraData& f) { f.btnFirstClick(); }},
                          {"previous", [](TfraData& f) { f.btnPrevClick(); }},
                          {"next", [](TfraData& f) { f.btnNextClick(); }},
                          {"last", [](TfraData& f) { f.btnLastClick(); }},
                          {"insert", [](TfraData& f) { f.btnInsClick(); }}};
    server.on(kSql).returns(kCols, rows(3));
    server.on(kUpdateName).affects(1);
    server.on(kReadBack).returns(kStoredCols, {storedRow(2, QStringLiteral("typed"))});
    make(QStringLiteral("frmSQL1"));
    for (bool commit : {true, false})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.button) + (commit ? ", committed at once" : ", left open"));
            G_Option.UpdateToCommit = commit;
            TGridDataLink* link = typeIntoName(1);
            c.click(*frame);
            QStringList expected{kUpdateName};
            if (commit)
                expected << QStringLiteral("commit");
            expected << kReadBack;
            EXPECT_EQ(server.sequence(), expected);
            EXPECT_EQ(conn.InTransaction(), !commit);
            EXPECT_FALSE(conn.AutoCommit());
            link->Cancel();
            if (conn.InTransaction())
                conn.Rollback();
        }
}

// Text of a CLOB that the ANSI code page cannot hold (a rare kanji, an emoji),
// read or typed, goes back to the column as it was shown and typed, not with
// "?" in its place.
TEST_F(ResultFrameTest, LobTextOutsideTheAnsiCodePageGoesBackWhole) {
    struct Case {
        QString stored, typed;
    };
    for (const Case& c :
         {Case{QStringLiteral("𠮷野家の😀"), QString()}, Case{QStringLiteral("𠮷野家"), QStringLiteral("!")},
          Case{QStringLiteral("日本語"), QStringLiteral("😀")}}) {
        SCOPED_TRACE(c.stored.toStdString() + " + " + c.typed.toStdString());
        server.on(kSql).returns(kCols, {{1, "N1", makeMemoryLob(c.stored), Value::rowId("AAAR1")}});
        server.on(ColumnDataTypeSql()).returns({{"DATA_TYPE", FieldType::Varchar2, 30}}, {{"CLOB"}});
        make(QStringLiteral("frmTable1"));
        frame->SetTableName(QStringLiteral("SCOTT.EMP"));
        open();
        frame->grdData1->SetSelectedField(2);
        ScriptedResponder responder;
        responder.answerDialogOf<TfrmLob>([&](TfrmLob* d) {
            EXPECT_EQ(d->txtData->Text(), c.stored);
            d->txtData->SetText(d->txtData->Text() + c.typed);
            return int(QDialog::Accepted);
        });
        EXPECT_TRUE(frame->EditLobValue(2));
        TGridDataLink* link = frame->grdData1->DataLink();
        const Value v = link->ValueAt(link->ActiveRow(), 2);
        ASSERT_EQ(v.kind(), Value::Kind::Lob);
        EXPECT_EQ(v.toLob()->readText(), c.stored + c.typed);
        link->Cancel();
        frame->Close();
        delete host;
    }
}
