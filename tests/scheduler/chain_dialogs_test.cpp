// The run chain and step attribute dialogs, driven offscreen with clicks and
// keys: steps moved and sorted, the state grid, the checks of Yes, and the
// attributes offered by mode and server version.
#include "app/server_release.h"
#include "controls/input_controls.h"
#include "controls/list_view.h"
#include "controls/string_grid.h"
#include "editors/common/object_editor.h"
#include "job_window_fixture.h"
#include "scheduler/chain_run_dialog.h"
#include "scheduler/step_attribute_dialog.h"
#include "scheduler/two_list_chooser.h"
#include "scheduler_editor_fixture.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

using namespace qzo::app;

using namespace qzo::scheduler;
using qzo::controls::TqzListView;
namespace mb = qzo::platform::mb;

namespace {

QStringList Captions(const TqzListView* list) {
    QStringList out;
    for (int i = 0; i < list->ItemCount(); ++i)
        out << list->Items(i)->text(0);
    return out;
}

void Select(TqzListView* list, const QStringList& names) {
    list->clearSelection();
    for (int i = 0; i < list->ItemCount(); ++i)
        if (names.contains(list->Items(i)->text(0)))
            list->Items(i)->setSelected(true);
}

const QString kStepQuery = QStringLiteral(" SELECT STEP_NAME FROM   ALL_SCHEDULER_CHAIN_STEPS WHERE  OWNER   "
                                          "    = :OWNER AND    CHAIN_NAME  = :NAME "
                                          "ORDER BY     STEP_NAME");

class ChainDialogTest : public test::SchedulerEditorTest {
protected:
    void SetUp() override {
        SchedulerEditorTest::SetUp();
        caller = CreateForm<TqzForm>(form.get());
    }
    void Steps(const QStringList& names) {
        std::vector<qzo::test::Row> rows;
        for (const QString& n : names)
            rows.push_back({n});
        server.onFragment(QStringLiteral("STEP_NAME")).returns(test::Columns({"STEP_NAME"}), rows);
    }
    std::unique_ptr<TfrmJobRunMsg> RunDialog(const QStringList& steps) {
        Steps(steps);
        auto d = std::make_unique<TfrmJobRunMsg>(caller);
        d->L_sOwnerName = QStringLiteral("SCOTT");
        d->L_sChainName = QStringLiteral("CH1");
        d->ShowData();
        d->show();
        QApplication::processEvents();
        return d;
    }
    std::unique_ptr<TfrmJobAttributeMsg> AttributeDialog(int sqlType, const QString& chosen = {}) {
        Steps({"S1", "S2", "S3"});
        auto d = std::make_unique<TfrmJobAttributeMsg>(caller);
        d->L_sOwnerName = QStringLiteral("SCOTT");
        d->L_sChainName = QStringLiteral("CH1");
        d->L_sJobName = QStringLiteral("JOB1");
        d->L_sSQLType = sqlType;
        d->ShowData(chosen);
        return d;
    }
    TqzForm* caller = nullptr;
};

}  // namespace

TEST(ChainRunDialog, ErrorNumberTextTakesDigitsWithOnePointAndOneMinusAnywhere) {
    for (const char* good : {"", "12", "-12", "12.5", "1-2", "5.", "-"})
        EXPECT_TRUE(IsErrorNumberText(QString::fromLatin1(good))) << good;
    for (const char* bad : {"--1", "1..2", "1.2.3", "12a", " 12", "+1"})
        EXPECT_FALSE(IsErrorNumberText(QString::fromLatin1(bad))) << bad;
}

TEST_F(ChainDialogTest, RunDialogMovesStepsBetweenSortedListsByButtonsAndKeys) {
    auto d = RunDialog({"S1", "S2", "S3", "S4"});
    EXPECT_EQ(d->lblMsg->text(), QStringLiteral("チェーン「CH1」を実行しますか？"));
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Zentrove for Oracle"));
    const auto query = server.lastStatement(QStringLiteral("STEP_NAME"));
    ASSERT_TRUE(query);
    EXPECT_EQ(query->sql, kStepQuery);
    EXPECT_EQ(query->bind(QStringLiteral("OWNER")), qzo::db::Value(QStringLiteral("SCOTT")));
    EXPECT_EQ(query->bind(QStringLiteral("NAME")), qzo::db::Value(QStringLiteral("CH1")));
    EXPECT_TRUE(d->rdoRunType0->isChecked());
    EXPECT_TRUE(d->pnlMiddle->isHidden());
    for (auto [button, image] : {std::pair{d->pnlSpecify->btnInsAll, 31},
                                 {d->pnlSpecify->btnIns, 32},
                                 {d->pnlSpecify->btnDel, 33},
                                 {d->pnlSpecify->btnDelAll, 34},
                                 {d->pnlSpecify->btnAllFind, 23}})
        EXPECT_EQ(button->property("ImageIndex").toInt(), image) << button->objectName().toStdString();
    EXPECT_EQ(d->pnlSpecify->txtAllFind->objectName(), QStringLiteral("txtFind"));

    TqzListView* all = d->pnlSpecify->lstAll;
    TqzListView* chosen = d->pnlSpecify->lstSelect;
    Select(all, {"S4", "S2"});
    QTest::mouseClick(d->pnlSpecify->btnIns, Qt::LeftButton);
    Select(all, {"S3"});
    QTest::keyClick(all, Qt::Key_Return);
    EXPECT_EQ(Captions(chosen), (QStringList{"S2", "S3", "S4"}));
    EXPECT_EQ(Captions(all), QStringList{"S1"});
    Select(chosen, {"S3"});
    QTest::keyClick(chosen, Qt::Key_Delete);
    const QRect s4 = chosen->visualItemRect(chosen->Items(1));
    QTest::mouseClick(chosen->viewport(), Qt::LeftButton, {}, s4.center());
    QTest::mouseDClick(chosen->viewport(), Qt::LeftButton, {}, s4.center());
    EXPECT_EQ(Captions(all), (QStringList{"S1", "S3", "S4"}));
    EXPECT_EQ(Captions(chosen), QStringList{"S2"});
    QTest::mouseClick(d->pnlSpecify->btnInsAll, Qt::LeftButton);
    EXPECT_EQ(Captions(chosen), (QStringList{"S1", "S2", "S3", "S4"}));
    QTest::mouseClick(d->pnlSpecify->btnDelAll, Qt::LeftButton);
    EXPECT_EQ(Captions(all), (QStringList{"S1", "S2", "S3", "S4"}));
    EXPECT_TRUE(Captions(chosen).isEmpty());

    // Enter in the find box finds in the candidates and goes no further.
    d->pnlSpecify->txtAllFind->setText(QStringLiteral("s3"));
    QTest::keyClick(d->pnlSpecify->txtAllFind, Qt::Key_Return);
    EXPECT_EQ(all->selectedItems().value(0), all->Items(2));
    EXPECT_EQ(d->result(), 0);

    // Run type 0 accepts an empty choice; the chosen steps in list order.
    Select(all, {"S3", "S1"});
    QTest::mouseClick(d->pnlSpecify->btnIns, Qt::LeftButton);
    d->txtJobName->setText(QStringLiteral("RUN1"));
    QTest::mouseClick(d->btnYes, Qt::LeftButton);
    EXPECT_EQ(d->result(), mb::IDYES);
    const TRunChainOption run = d->ChosenRun();
    EXPECT_TRUE(run.bSpecify);
    EXPECT_FALSE(run.bMiddle);
    EXPECT_EQ(run.sJobName, QStringLiteral("RUN1"));
    ASSERT_EQ(run.wStepInf.size(), 2);
    EXPECT_EQ(run.wStepInf[0].sStepName, QStringLiteral("S1"));
    EXPECT_EQ(run.wStepInf[1].sStepName, QStringLiteral("S3"));
}

TEST_F(ChainDialogTest, RunDialogStateGridTakesCapitalStatesAndSetsAllRowsAtOnce) {
    auto d = RunDialog({"S1", "S2", "S3"});
    d->rdoRunType1->click();
    EXPECT_TRUE(d->pnlSpecify->isHidden());
    EXPECT_FALSE(d->pnlMiddle->isHidden());
    auto* grid = d->grdSelect;
    EXPECT_EQ(grid->RowCount(), 4);
    EXPECT_EQ(grid->Header(), (QStringList{"ステップ名", "状態", "エラー番号"}));
    EXPECT_EQ(grid->Cells(0, 2), QStringLiteral("S2"));

    // A state typed in small letters arrives in capitals.
    QApplication::setActiveWindow(d.get());
    const auto centre = [&](int col, int row) {
        return grid->visualRect(grid->model()->index(row - 1, col)).center();
    };
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre(1, 2));
    QApplication::processEvents();
    ASSERT_TRUE(grid->EditorMode());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("failed"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(grid->Cells(1, 2), QStringLiteral("FAILED"));
    // The step names are not for editing.
    grid->setCurrentCell(0, 2);
    QApplication::processEvents();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("x"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(grid->Cells(0, 2), QStringLiteral("S2"));
    QStringList pick;
    grid->OnGetPickListitems(1, 1, pick);
    EXPECT_EQ(pick, (QStringList{"", "SUCCEEDED", "FAILED"}));

    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDNO).answer(mb::IDYES).answer(mb::IDYES);
    d->cmbState->setCurrentIndex(1);
    QTest::mouseClick(d->btnAllState, Qt::LeftButton);
    EXPECT_EQ(grid->Cells(1, 1), QString());
    QTest::mouseClick(d->btnAllState, Qt::LeftButton);
    EXPECT_EQ(responder.messages().at(0).text, QStringLiteral("状態の一括変更を行いますか？"));
    EXPECT_EQ(responder.messages().at(0).flags, unsigned(mb::YESNO | mb::ICONQUESTION | mb::DEFBUTTON2));
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(grid->Cells(1, r), QStringLiteral("SUCCEEDED")) << r;
    d->txtErrNo->setText(QStringLiteral("-7"));
    QTest::mouseClick(d->btnAllErrNo, Qt::LeftButton);
    EXPECT_EQ(responder.messages().at(2).text, QStringLiteral("エラー番号の一括変更を行いますか？"));
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(grid->Cells(2, r), QStringLiteral("-7")) << r;

    // The empty entry clears every state.
    responder.answer(mb::IDYES);
    d->cmbState->setCurrentIndex(0);
    QTest::mouseClick(d->btnAllState, Qt::LeftButton);
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(grid->Cells(1, r), QString()) << r;
}

TEST_F(ChainDialogTest, RunDialogYesRefusesBadRowsWithTheFocusOnTheCell) {
    struct Case {
        const char* name;
        QStringList states, numbers;
        QString message;
        int col, row;
    };
    const QString whole = QStringLiteral("ステップ「S2」のエラー番号には整数を指定してください。");
    const std::vector<Case> cases = {
        {"unknown state", {"SUCCEEDED", "RUNNING", ""}, {"", "", ""}, "異なる状態が指定されています。", 1, 2},
        {"two minus signs", {"", "", ""}, {"", "", "--1"}, "エラー番号が数値ではありません。", 2, 3},
        {"two points before a bad state",
         {"", "X", ""},
         {"1..2", "", ""},
         "エラー番号が数値ではありません。",
         2,
         1},
        {"failed without a number", {"SUCCEEDED", "FAILED", ""}, {"", "", ""}, whole, 2, 2},
        {"failed with a fraction", {"", "FAILED", ""}, {"", "12.5", ""}, whole, 2, 2},
    };
    for (const Case& c : cases) {
        auto d = RunDialog({"S1", "S2", "S3"});
        d->SetRunType(1);
        for (int r = 1; r <= 3; ++r) {
            d->grdSelect->setCells(1, r, c.states[r - 1]);
            d->grdSelect->setCells(2, r, c.numbers[r - 1]);
        }
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDOK);
        QTest::mouseClick(d->btnYes, Qt::LeftButton);
        EXPECT_EQ(d->result(), 0) << c.name;
        ASSERT_EQ(responder.messages().size(), 1) << c.name;
        EXPECT_EQ(responder.messages().at(0).text, c.message) << c.name;
        EXPECT_EQ(responder.messages().at(0).icon(), mb::ICONWARNING) << c.name;
        EXPECT_EQ(d->grdSelect->Col(), c.col) << c.name;
        EXPECT_EQ(d->grdSelect->Row(), c.row) << c.name;
        EXPECT_TRUE(d->grdSelect->hasFocus() || d->grdSelect->EditorMode()) << c.name;
    }

    // Good rows: Yes, and only the finished steps are named.
    auto d = RunDialog({"S1", "S2", "S3"});
    d->SetRunType(1);
    d->grdSelect->setCells(1, 1, QStringLiteral("FAILED"));
    d->grdSelect->setCells(2, 1, QStringLiteral("-12"));
    d->grdSelect->setCells(1, 3, QStringLiteral("SUCCEEDED"));
    d->grdSelect->setCells(2, 3, QStringLiteral("5.5"));
    QTest::mouseClick(d->btnYes, Qt::LeftButton);
    EXPECT_EQ(d->result(), mb::IDYES);
    const TRunChainOption run = d->ChosenRun();
    EXPECT_TRUE(run.bMiddle);
    ASSERT_EQ(run.wStepInf.size(), 2);
    EXPECT_EQ(run.wStepInf[0].iErrNo, -12);
    EXPECT_EQ(run.wStepInf[1].sState, QStringLiteral("SUCCEEDED"));

    // No and the close box.
    QTest::mouseClick(d->btnNo, Qt::LeftButton);
    EXPECT_EQ(d->result(), mb::IDNO);
    d->show();
    d->close();
    EXPECT_EQ(d->result(), mb::IDCANCEL);
}

TEST_F(ChainDialogTest, RunDialogOfAChainWithoutStepsAcceptsBothRunTypes) {
    auto d = RunDialog({});
    EXPECT_EQ(d->pnlSpecify->lstAll->ItemCount(), 0);
    EXPECT_EQ(d->grdSelect->RowCount(), 1);
    QTest::mouseClick(d->btnYes, Qt::LeftButton);
    EXPECT_EQ(d->result(), mb::IDYES);
    d->SetRunType(1);
    d->setResult(0);
    QTest::mouseClick(d->btnYes, Qt::LeftButton);
    EXPECT_EQ(d->result(), mb::IDYES);
    EXPECT_TRUE(d->ChosenRun().wStepInf.isEmpty());
}

TEST_F(ChainDialogTest, AttributeDialogOffersAttributesByModeAndServerVersion) {
    const auto offered = [](const TfrmJobAttributeMsg& d) {
        QString out;
        for (int i = 0; i < TfrmJobAttributeMsg::kAttrCount; ++i)
            if (!d.rdoAttr[i]->isHidden())
                out += QString::number(i);
        return out;
    };
    const struct {
        int ver;
        int type;
        const char* offered;
        bool cancel;
    } cases[] = {
        {19030000, sqlAlterChainStep, "0123456", false},
        {19030000, sqlAlterRunChainStep, "012347", true},
        {qzo::app::release::kOracle11_2_0_2Ex, sqlAlterChainStep, "0123456", false},
        {qzo::app::release::kOracle11_2Ex, sqlAlterChainStep, "013456", false},
        {qzo::app::release::kOracle11_2Ex, sqlAlterRunChainStep, "01347", true},
        {11010007, sqlAlterChainStep, "013", false},
        {11010007, sqlAlterRunChainStep, "0137", true},
    };
    for (const auto& c : cases) {
        form->DBVerEx = c.ver;
        auto d = AttributeDialog(c.type);
        EXPECT_EQ(offered(*d), QString::fromLatin1(c.offered)) << c.ver << " " << c.type;
        EXPECT_EQ(!d->btnCancel->isHidden(), c.cancel) << c.ver;
        EXPECT_TRUE(d->rdoAttr[0]->isChecked());
    }
    form->DBVerEx = 19030000;
    auto chain = AttributeDialog(sqlAlterChainStep);
    EXPECT_EQ(chain->lblMsg->text(), QStringLiteral("チェーン「CH1」の指定ステップの属性を変更しますか？"));
    EXPECT_EQ(chain->rdoAttr[2]->text(), QStringLiteral("一時停止:開始前 (PAUSE_BEFIRE)"));
    EXPECT_EQ(server.lastStatement(QStringLiteral("STEP_NAME"))->sql, kStepQuery);
    auto running = AttributeDialog(sqlAlterRunChainStep);
    EXPECT_EQ(running->lblMsg->text(), QStringLiteral("ジョブ「JOB1」の指定ステップの属性を変更しますか？"));
    const auto query = server.lastStatement(QStringLiteral("STEP_NAME"));
    EXPECT_EQ(query->sql,
              QStringLiteral(" SELECT STEP_NAME FROM   ALL_SCHEDULER_RUNNING_CHAINS WHERE  OWNER       = "
                             ":OWNER AND    JOB_NAME    = :NAME ORDER BY     STEP_NAME"));
    EXPECT_EQ(query->bind(QStringLiteral("NAME")), qzo::db::Value(QStringLiteral("JOB1")));
}

TEST_F(ChainDialogTest, AttributeDialogShowsTheValueInputsOfTheChosenAttribute) {
    auto d = AttributeDialog(sqlAlterRunChainStep, QStringLiteral("S3\r\nS1\r\nGONE\r\n"));
    // The given steps in their order, a name no step has listed all the same.
    EXPECT_EQ(Captions(d->pnlSelect->lstSelect), (QStringList{"S3", "S1", "GONE"}));
    EXPECT_EQ(Captions(d->pnlSelect->lstAll), QStringList{"S2"});
    const auto shown = [&] {
        QString out;
        for (QWidget* w : std::initializer_list<QWidget*>{d->cmbAttrValue, d->cmbAttrSchema, d->cmbAttrObject,
                                                          d->cmbAttrStateValue, d->txtErrorCode})
            out += w->isHidden() ? u'-' : u'+';
        return out;
    };
    EXPECT_EQ(shown(), QStringLiteral("+----"));
    d->SetAttributeIndex(TfrmJobAttributeMsg::atState);
    EXPECT_EQ(shown(), QStringLiteral("---+-"));
    d->cmbAttrStateValue->setCurrentIndex(2);
    EXPECT_EQ(shown(), QStringLiteral("---++"));
    d->SetAttributeIndex(TfrmJobAttributeMsg::atCredential);
    EXPECT_EQ(shown().left(3), QStringLiteral("-++"));

    // FAILED without an error code is refused whatever attribute is chosen.
    d->SetAttributeIndex(TfrmJobAttributeMsg::atSkip);
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK).answer(mb::IDOK);
    QTest::mouseClick(d->btnYes, Qt::LeftButton);
    EXPECT_EQ(d->result(), 0);
    EXPECT_EQ(responder.messages().at(0).text,
              QStringLiteral("状態にFAILEDを選択した場合はエラーコードを入力してください。"));
    EXPECT_EQ(responder.messages().at(0).flags, unsigned(mb::OK));
    // No target step.
    QTest::mouseClick(d->pnlSelect->btnDelAll, Qt::LeftButton);
    QTest::mouseClick(d->btnYes, Qt::LeftButton);
    EXPECT_EQ(responder.messages().at(1).text, QStringLiteral("対象ステップを選択してください。"));
    EXPECT_EQ(d->result(), 0);

    Select(d->pnlSelect->lstAll, {"S2"});
    QTest::mouseClick(d->pnlSelect->btnIns, Qt::LeftButton);
    d->txtErrorCode->setText(QStringLiteral("100"));
    d->SetAttributeIndex(TfrmJobAttributeMsg::atState);
    QTest::mouseClick(d->btnYes, Qt::LeftButton);
    EXPECT_EQ(d->result(), mb::IDYES);
    const TStepAttributeChange change = d->ChosenChange();
    EXPECT_EQ(change.attribute, TStepAttribute::State);
    EXPECT_EQ(change.value, QStringLiteral("FAILED"));
    EXPECT_EQ(change.errorCode, QStringLiteral("100"));
}

TEST_F(ChainDialogTest, AttributeDialogPickersTakeTheSchemaTextAsAPattern) {
    auto d = AttributeDialog(sqlAlterChainStep);
    server.onFragment(QStringLiteral("ALL_USERS")).returns(test::Columns({"USERNAME"}), {{"HR"}, {"SCOTT"}});
    server.onFragment(QStringLiteral("ALL_SCHEDULER_CREDENTIALS"))
        .returns(test::Columns({"CREDENTIAL_NAME"}), {{"C1"}, {"C2"}});
    d->cmbAttrSchemaDropDown();
    QStringList users;
    for (int i = 0; i < d->cmbAttrSchema->count(); ++i)
        users << d->cmbAttrSchema->itemText(i);
    EXPECT_EQ(users.last(), QStringLiteral("PUBLIC"));

    d->SetAttributeIndex(TfrmJobAttributeMsg::atCredential);
    d->cmbAttrSchema->setText(QStringLiteral("%"));
    d->cmbAttrObjectDropDown();
    auto query = server.lastStatement(QStringLiteral("CREDENTIAL_NAME"));
    ASSERT_TRUE(query);
    EXPECT_EQ(query->sql,
              QStringLiteral("SELECT CREDENTIAL_NAME FROM ALL_SCHEDULER_CREDENTIALS WHERE OWNER LIKE "
                             ":OWNER ORDER BY CREDENTIAL_NAME"));
    EXPECT_EQ(query->bind(QStringLiteral("OWNER")), qzo::db::Value(QStringLiteral("%")));
    EXPECT_EQ(d->cmbAttrObject->count(), 2);

    d->SetAttributeIndex(TfrmJobAttributeMsg::atDestination);
    d->cmbAttrObjectDropDown();
    EXPECT_EQ(
        server.lastStatement(QStringLiteral("DESTINATION_NAME"))->sql,
        QStringLiteral("SELECT DESTINATION_NAME FROM ALL_SCHEDULER_DB_DESTS WHERE OWNER LIKE :OWNER ORDER "
                       "BY DESTINATION_NAME"));
    // Other attributes have no object to pick.
    server.clearLog();
    d->SetAttributeIndex(TfrmJobAttributeMsg::atPause);
    d->cmbAttrObjectDropDown();
    EXPECT_TRUE(server.statements().isEmpty());
}
