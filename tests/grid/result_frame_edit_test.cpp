// The result frame's commands that walk or read a result while the user edits
// it: what is typed stays with the record the grid shows.

#include "app/db_form.h"
#include "app/options.h"
#include "app/server_release.h"
#include "controls/memo.h"
#include "db/connection.h"
#include "grid/csv_dialog.h"
#include "grid/long_text_editor.h"
#include "grid/result_frame.h"
#include "support/dialog_responder.h"
#include "support/scripted_server.h"
#include "support/stand_ins.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>

using namespace qzo::app;
using namespace qzo::db;
using namespace qzo::grid;
using qzo::test::Row;
using qzo::test::ScriptedResponder;
using qzo::test::ScriptedServer;
namespace mb = qzo::platform::mb;

namespace {

const QString kSql = QStringLiteral("SELECT ID, NAME, ROWID FROM SCOTT.EMP");
const QString kUpdateName =
    QStringLiteral("UPDATE SCOTT.EMP SET NAME = :N1 WHERE ROWID = :RID RETURNING ROWID INTO :NRID");
const std::vector<ColumnInfo> kCols = {
    {"ID", FieldType::Number, 22, 6, 0}, {"NAME", FieldType::Varchar2, 20}, {"ROWID", FieldType::RowId}};
// A changed row read back as the server stored it.
const QString kReadBack = QStringLiteral("SELECT ID, NAME FROM SCOTT.EMP WHERE ROWID = :RID");
const std::vector<ColumnInfo> kStoredCols(kCols.begin(), kCols.begin() + 2);

std::vector<Row> threeRows() {
    std::vector<Row> r;
    for (int i = 1; i <= 3; ++i)
        r.push_back({i, QStringLiteral("N%1").arg(i), Value::rowId(QStringLiteral("AAAR%1").arg(i))});
    return r;
}

struct ResultFrameEditTest : ::testing::Test {
    ScriptedServer server;
    Connection conn{QStringLiteral("dbsMain")};
    std::unique_ptr<FakeDBForm> cw;
    TfraData* frame = nullptr;
    TqzOption saved = G_Option;
    QTemporaryDir temp;

    void SetUp() override {
        server.setStrict(true);
        conn.Params().SetUserName(QStringLiteral("SCOTT"));
        conn.Open();
        cw = std::make_unique<FakeDBForm>(FakeDBFormOptions().On(&conn));
        cw->DBVer = qzo::app::release::kOracle19;
        G_Option.UpdateMode = true;
        G_Option.UpdateToCommit = false;
        G_Option.TempDir = temp.path();
        G_Option.PasteDialog = false;
        G_Option.PasteCompDialog = false;
        G_Option.PasteHeader = false;
        G_Option.PasteColumn = 0;
    }
    void TearDown() override {
        cw.reset();
        G_Option = saved;
    }
    // A table editor's data page on three rows, shown and focused on the NAME
    // cell of the record given.
    void open(int record, const QString& hostName = QStringLiteral("frmTable1"), const QString& sql = kSql,
              const std::vector<ColumnInfo>& cols = kCols, const std::vector<Row>& rows = threeRows()) {
        server.on(sql).returns(cols, rows);
        auto* host = new QWidget(cw.get());
        host->setObjectName(hostName);
        frame = new TfraData(host);
        frame->resize(640, 300);
        cw->resize(700, 400);
        cw->show();
        QApplication::setActiveWindow(cw.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(cw.get()));
        frame->SetSQL(sql);
        frame->Prepare();
        frame->Open();
        ASSERT_TRUE(frame->Editable());
        TqzDBGridV* grid = frame->grdData1;
        grid->DataLink()->GotoBookmark(record);
        grid->SetSelectedField(1);
        grid->setFocus();
        QApplication::processEvents();
        server.clearLog();
    }
    TDBGridInplaceEdit* editor() const { return frame->grdData1->InplaceEditor(); }
    // The user adds to the end of the cell's text.
    void typeAtEnd(const QString& typed) {
        editor()->setFocus();
        editor()->setCursorPosition(int(editor()->text().size()));
        QTest::keyClicks(editor(), typed);
    }
    // ... and leaves the record.
    void appendAndPost(const QString& typed) {
        typeAtEnd(typed);
        frame->grdData1->PostEdit();
    }
};

}  // namespace

// A copy or an export of the whole result walks its records. The grid follows
// where the walk leaves the result (the copy on its last record, the CSV file on
// its first), so the cell it then shows is the one an edit changes: a typed
// text never goes into another record than the one it was typed over.
TEST_F(ResultFrameEditTest, AfterACopyOrAnExportTheCellShownIsTheOneEdited) {
    const struct {
        const char* name;
        int from, lands;
        std::function<void(ResultFrameEditTest&)> run;
    } cases[] = {
        {"copy", 0, 2, [](ResultFrameEditTest& t) { t.frame->btnCopyClick(); }},
        {"csv", 2, 0,
         [](ResultFrameEditTest& t) {
             ScriptedResponder responder;
             responder
                 .answerDialogOf<TfrmCSVSQL>([&t](TfrmCSVSQL* dlg) {
                     dlg->txtSaveFile->setText(t.temp.filePath(QStringLiteral("out.csv")));
                     dlg->cmbEncoding->setCurrentIndex(2);
                     dlg->btnOkClick();
                     return dlg->result();
                 })
                 .answer(mb::IDOK);
             t.frame->btnCSVClick();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.from);
        c.run(*this);
        const QString lands = QStringLiteral("N%1").arg(c.lands + 1);
        EXPECT_EQ(frame->grdData1->DataLink()->ActiveRow(), c.lands);
        EXPECT_EQ(editor()->text(), lands);
        auto& upd = server.on(kUpdateName).affects(1);
        server.on(kReadBack).returns(kStoredCols, {{c.lands + 1, lands + QStringLiteral("Z")}});
        appendAndPost(QStringLiteral("Z"));
        ASSERT_EQ(upd.calls(), 1);
        const auto sent = server.lastStatement(QStringLiteral("UPDATE"));
        EXPECT_EQ(sent->bind(QStringLiteral("RID")), Value::rowId(QStringLiteral("AAAR%1").arg(c.lands + 1)));
        EXPECT_EQ(sent->bind(QStringLiteral("N1")), Value(lands + QStringLiteral("Z")));
        frame->Discard();
        delete frame->parentWidget();
    }
}

// A record still being typed when the whole result is copied goes with it: it is
// posted first, as leaving the record would, instead of the copy being refused.
TEST_F(ResultFrameEditTest, ACopyPostsTheRecordBeingTypedAndCopiesIt) {
    open(1);
    auto& upd = server.on(kUpdateName).affects(1);
    server.on(kReadBack).returns(kStoredCols, {{2, "N2x"}});
    typeAtEnd(QStringLiteral("x"));
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    frame->btnCopyClick();
    ASSERT_EQ(upd.calls(), 1);
    EXPECT_EQ(server.lastStatement(QStringLiteral("UPDATE"))->bind(QStringLiteral("N1")), Value("N2x"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("1\tN1\r\n2\tN2x\r\n3\tN3\r\n"));
}

// The long text editor opens on the text the cell shows, the part typed into
// it but not yet written included, and what it gives back is added to nothing
// lost.
TEST_F(ResultFrameEditTest, TheLongTextEditorOpensOnTheTextTypedIntoTheCell) {
    open(0);
    auto& upd = server.on(kUpdateName).affects(1);
    server.on(kReadBack).returns(kStoredCols, {{1, "N1typed and more"}});
    typeAtEnd(QStringLiteral("typed"));
    QString shown;
    ScriptedResponder responder;
    responder.answerDialogOf<TfrmMemo>([&shown](TfrmMemo* d) {
        shown = d->txtComment->Text();
        d->txtComment->SetText(shown + QStringLiteral(" and more"));
        return 1;
    });
    auto* button = editor()->findChild<QToolButton*>(QStringLiteral("EditButton"));
    ASSERT_NE(button, nullptr);
    button->click();
    EXPECT_EQ(shown, QStringLiteral("N1typed"));
    frame->grdData1->PostEdit();
    ASSERT_EQ(upd.calls(), 1);
    EXPECT_EQ(server.lastStatement(QStringLiteral("UPDATE"))->bind(QStringLiteral("N1")),
              Value("N1typed and more"));
}

// A sort reads the result again, and the record being typed is posted first. When
// the server refuses that post, the result stays as it was, unsorted, with the
// typed value, and the sort it did not get is not remembered: the next click on
// the title sorts ascending, as the first one should have.
TEST_F(ResultFrameEditTest, ASortWhosePostIsRefusedIsNotRemembered) {
    open(0);
    auto& upd = server.on(kUpdateName).fails(1, "ORA-00001: unique constraint (SCOTT.PK) violated");
    typeAtEnd(QStringLiteral("x"));
    EXPECT_THROW(frame->grdData1TitleClick(frame->grdData1->Columns()[1]), DbError);
    EXPECT_EQ(upd.calls(), 1);
    EXPECT_EQ(frame->Sort(), QString());
    EXPECT_EQ(frame->DataSet()->State(), DataSetState::Edit);
    EXPECT_EQ(editor()->text(), QStringLiteral("N1x"));
}

// A column the result cannot write (an expression) opens the long text editor
// read-only, as a read-only result does: the text cannot be changed there only
// to be refused when it comes back.
TEST_F(ResultFrameEditTest, TheLongTextEditorOfAColumnThatCannotBeWrittenIsReadOnly) {
    const QString sql = QStringLiteral("SELECT ID, NAME, NAME || 'x' AS TAG, ROWID FROM SCOTT.EMP");
    open(0, QStringLiteral("frmSQL1"), sql,
         {{"ID", FieldType::Number, 22, 6, 0},
          {"NAME", FieldType::Varchar2, 20},
          {"TAG", FieldType::Varchar2, 21},
          {"ROWID", FieldType::RowId}},
         {{1, QStringLiteral("N1"), QStringLiteral("N1x"), Value::rowId(QStringLiteral("AAAR1"))}});
    ASSERT_FALSE(frame->grdData1->DataLink()->FieldCanModify(2));
    frame->grdData1->SetSelectedField(2);
    bool readOnly = false, okEnabled = true;
    ScriptedResponder responder;
    responder.answerDialogOf<TfrmMemo>([&](TfrmMemo* d) {
        readOnly = d->txtComment->ReadOnly();
        okEnabled = d->btnOk->isEnabled();
        d->txtComment->SetText(QStringLiteral("changed"));
        return 1;
    });
    EXPECT_TRUE(frame->EditLongText(2));
    EXPECT_TRUE(readOnly);
    EXPECT_FALSE(okEnabled);
    EXPECT_FALSE(frame->grdData1->DataLink()->Editing());
}

// The same for the date picker: a date the result cannot write (an expression)
// opens no picker, whose every change would be refused.
TEST_F(ResultFrameEditTest, NoDatePickerOpensOnADateThatCannotBeWritten) {
    const QString sql = QStringLiteral("SELECT ID, HIRED, SYSDATE AS NOW, ROWID FROM SCOTT.EMP");
    const Value day(OraDateTime::fromParts(QDate(2024, 1, 2), QTime(3, 4, 5)));
    open(0, QStringLiteral("frmSQL1"), sql,
         {{"ID", FieldType::Number, 22, 6, 0},
          {"HIRED", FieldType::Date},
          {"NOW", FieldType::Date},
          {"ROWID", FieldType::RowId}},
         {{1, day, day, Value::rowId(QStringLiteral("AAAR1"))}});
    for (const int field : {1, 2}) {
        frame->grdData1->SetSelectedField(field);
        EXPECT_TRUE(frame->EditDateValue(field));
        EXPECT_EQ(frame->dtpInputDate->isVisible(), field == 1) << field;
        frame->dtpInputDateCloseUp();
    }
}
