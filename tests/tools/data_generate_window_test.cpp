// The generator window on the scripted server: loading a table's columns and
// keys, the parent table a foreign key chooses, the rule editor's kinds and
// texts, the mode handler on a sorted list and the input check with its probe.

#include "data_generate_fixture.h"

#include "tools/testdata/col_params.h"

#include "tools/tools_registration.h"

#include "app/catalog.h"
#include "app/catalog_plan.h"
#include "controls/string_grid.h"

#include <QHeaderView>
#include <QSpinBox>
#include <QStackedWidget>

using namespace datagen_test;
using namespace qzo::tools;

namespace {

QStringList Texts(QTreeWidgetItem* item) {
    QStringList t;
    for (int c = 0; c < 5; ++c)
        t << item->text(c);
    return t;
}

}  // namespace

TEST_F(DataGenerateTest, LoadsColumnsKeysAndTheParentOfTheFirstForeignKey) {
    empAndDept();
    show("EMP", [this](TfrmDataGenerate* f) {
        EXPECT_TRUE(f->rdoMaster->isChecked());
        EXPECT_EQ(f->cmbMasterSchema->Text(), QStringLiteral("SCOTT"));
        EXPECT_EQ(f->cmbMasterTable->Text(), QStringLiteral("DEPT"));
        EXPECT_EQ(f->cmbColumn->count(), 2);
        EXPECT_EQ(f->Rules().FPrimary, QStringList({"EMPNO"}));
        EXPECT_EQ(f->Rules().FUnique, QStringList({"ENAME"}));
        EXPECT_EQ(f->Rules().FForeign1, QStringList({"DEPTNO"}));
        EXPECT_EQ(f->Rules().FForeign2, QStringList({"DEPTNO"}));
        // the default rules after the pass through the editor
        EXPECT_EQ(Texts(row(f, "EMPNO")), QStringList({"EMPNO", "NUMBER(4,0)", "Y", "連番", "1～(1)"}));
        EXPECT_EQ(Texts(row(f, "ENAME")), QStringList({"ENAME", "VARCHAR2(10)", "", "連番", "1～(1)"}));
        EXPECT_EQ(Texts(row(f, "HIREDATE")),
                  QStringList({"HIREDATE", "DATE", "Y", "乱数値(日時)", "日時 ( 時刻はランダムにセット )"}));
        EXPECT_EQ(Texts(row(f, "DEPTNO")),
                  QStringList({"DEPTNO", "NUMBER(2,0)", "", "親テーブル値", "DEPTNO"}));
        EXPECT_EQ(Texts(row(f, "SAL")), QStringList({"SAL", "NUMBER(7,2)", "Y", "乱数値(数値)", ""}));
        EXPECT_EQ(Texts(row(f, "V")), QStringList({"V", "VIRTUAL", "", "未指定", ""}));
        EXPECT_EQ(f->Rules().ColParams[0].StrFull, false);  // a number key is not zero-filled
        EXPECT_EQ(f->Rules().ColParams[1].StrFull, true);
        EXPECT_EQ(f->lstColumn->currentItem(), f->lstColumn->Items(0));

        // the rule editor offers per column
        select(f, "V");
        EXPECT_EQ(offered(f), QStringList({"未指定"}));
        select(f, "EMPNO");
        EXPECT_EQ(offered(f), QStringList({"連番", "固定値", "リンクテーブル値", "親テーブル値"}));
        select(f, "HIREDATE");
        EXPECT_EQ(offered(f), QStringList({"連番(日付)", "固定値", "乱数値(日時)", "選択値", "テンプレート",
                                           "リンクテーブル値", "親テーブル値"}));
        EXPECT_FALSE(f->txtNull->isEnabled());  // NOT NULL
    });
}

TEST_F(DataGenerateTest, TwoColumnForeignKeyListsBothColumnsInKeyOrder) {
    columns("ITEM",
            {Col("A", "NUMBER", 22, true, 3, 0), Col("B", "VARCHAR2", 5, true), Col("N", "VARCHAR2", 5)});
    constraints("ITEM", {Constraint("FK", "R", "SCOTT", "PK_P")});
    consColumns("FK", {"B", "A"});
    refColumns("PK_P", "P", {"PB", "PA"});
    columns("P",
            {Col("PA", "NUMBER", 22, true, 3, 0), Col("PB", "VARCHAR2", 5, true), Col("N", "VARCHAR2", 5)});
    show("ITEM", [this](TfrmDataGenerate* f) {
        EXPECT_TRUE(f->rdoMaster->isChecked());
        EXPECT_EQ(f->Rules().FForeign1, QStringList({"B", "A"}));
        EXPECT_EQ(f->Rules().FForeign2, QStringList({"PB", "PA"}));
        EXPECT_EQ(Texts(row(f, "A")).mid(3), QStringList({"親テーブル値", "PA"}));
        EXPECT_EQ(Texts(row(f, "B")).mid(3), QStringList({"親テーブル値", "PB"}));
        EXPECT_EQ(Texts(row(f, "N")).mid(3), QStringList({"親テーブル値", "N"}));  // same name in the parent

        // back to the normal mode: the parent-value rules go, lists texts and rules alike
        QTest::mouseClick(f->rdoNormal, Qt::LeftButton);
        EXPECT_TRUE(f->rdoNormal->isChecked());
        for (const char* name : {"A", "B", "N"})
            EXPECT_EQ(Texts(row(f, name)).mid(3), QStringList({"", ""})) << name;
        for (const TColParams& c : f->Rules().ColParams)
            EXPECT_EQ(c.SetType, stNone);
        select(f, "N");
        EXPECT_FALSE(offered(f).contains(QStringLiteral("親テーブル値")));
    });
}

TEST_F(DataGenerateTest, SortedListThenModeSwitchKeepsEveryRuleOnItsColumn) {
    columns("T",
            {Col("ID", "NUMBER", 22, true, 5, 0), Col("AT", "DATE", 7, true), Col("NOTE", "VARCHAR2", 20),
             Col("V", "NUMBER", 22, true, nullptr, nullptr, nullptr, true)});
    constraints("T", {Constraint("PK_T", "P")});
    consColumns("PK_T", {"ID"});
    show("T", [this](TfrmDataGenerate* f) {
        QHeaderView* header = f->lstColumn->header();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(0) + 5, header->height() / 2));
        QStringList order;
        for (int i = 0; i < f->lstColumn->ItemCount(); ++i)
            order << f->lstColumn->Items(i)->text(0);
        ASSERT_NE(order, QStringList({"ID", "AT", "NOTE", "V"}));  // the list was sorted

        f->rdoUpdate->setFocus();
        QTest::keyClick(f->rdoUpdate, Qt::Key_Space);
        ASSERT_TRUE(f->rdoUpdate->isChecked());
        EXPECT_EQ(row(f, "ID")->text(3), QStringLiteral("未指定"));
        EXPECT_EQ(f->Rules().ColParams[0].SetType, stNone);
        // clear the date column's rule in the update mode, where "未指定" is offered
        select(f, "AT");
        choose(f, QStringLiteral("未指定"));
        EXPECT_EQ(f->Rules().ColParams[1].SetType, stNone);

        f->rdoNormal->setFocus();
        QTest::keyClick(f->rdoNormal, Qt::Key_Space);
        ASSERT_TRUE(f->rdoNormal->isChecked());
        // each row's rule is found through its own index, whatever the order
        EXPECT_EQ(row(f, "ID")->text(3), QStringLiteral("連番"));
        EXPECT_EQ(f->Rules().ColParams[0].SetType, stSeqNum);
        EXPECT_EQ(row(f, "AT")->text(3),
                  QStringLiteral("連番(日付)"));  // a date column gets days, not numbers
        EXPECT_EQ(f->Rules().ColParams[1].SetType, stSeqDate);
        EXPECT_EQ(f->Rules().ColParams[1].DateFrom.date(), QDate::currentDate());
        EXPECT_EQ(f->Rules().ColParams[2].SetType, stRandStr);
        EXPECT_EQ(f->Rules().ColParams[3].SetType, stNone);  // a virtual column keeps no rule
        // a NOT NULL column selected in the sorted list keeps its NULL ratio off
        select(f, "AT");
        EXPECT_FALSE(f->txtNull->isEnabled());
    });
}

TEST_F(DataGenerateTest, RuleEditorStoresTheChosenKindWithItsParameterText) {
    columns("T", {Col("ID", "NUMBER", 22, true, 5, 0), Col("N", "NUMBER", 22, false, 7, 2),
                  Col("S", "VARCHAR2", 10), Col("L", "VARCHAR2", 10)});
    constraints("T", {});
    show("T", [this](TfrmDataGenerate* f) {
        select(f, "S");
        choose(f, QStringLiteral("連番"));
        f->txtNumFrom->setText("1");
        f->txtMarume->setText("1");
        EXPECT_EQ(row(f, "S")->text(4), QStringLiteral("1～(1)"));
        f->chkPrefix->setChecked(true);
        QTest::keyClicks(f->txtPrefix, "A");
        EXPECT_EQ(row(f, "S")->text(4), QStringLiteral("A + 1～(1)"));
        EXPECT_EQ(f->Rules().ColParams[2].StrPrefix, QStringLiteral("A"));
        EXPECT_TRUE(f->Rules().ColParams[2].FlgPrefix);

        select(f, "N");
        choose(f, QStringLiteral("乱数値(数値)"));
        f->txtNull->setFocus();
        f->txtNull->selectAll();
        QTest::keyClicks(f->txtNull, "30");
        EXPECT_EQ(row(f, "N")->text(4), QStringLiteral(" NULL30%"));
        EXPECT_EQ(f->Rules().ColParams[1].NullPar, 30);
        f->txtNull->selectAll();
        QTest::keyClicks(f->txtNull, "150");
        EXPECT_EQ(f->txtNull->text(), QStringLiteral("100"));
        EXPECT_EQ(f->Rules().ColParams[1].NullPar, 100);
        choose(f, QStringLiteral("固定値"));
        EXPECT_EQ(f->updNull->value(), 0);
        EXPECT_FALSE(f->txtNull->isEnabled());
        f->txtVariable->SetText("'X'\r\n|| 'Y'");
        EXPECT_EQ(row(f, "N")->text(4), QStringLiteral("'X' || 'Y'"));
        EXPECT_EQ(f->Rules().ColParams[1].Variable, QStringList({"'X'", "|| 'Y'"}));
        EXPECT_EQ(f->Rules().ColParams[1].NullPar, 0);

        select(f, "L");
        choose(f, QStringLiteral("乱数値(文字)"));
        QTest::keyClicks(f->txtStrDigit, "0");
        EXPECT_EQ(f->txtStrDigit->text(), QString());
        QTest::keyClicks(f->txtStrDigit, "8");
        EXPECT_EQ(f->Rules().ColParams[3].StrDigit, QStringLiteral("8"));
        choose(f, QStringLiteral("選択値"));
        f->grdIn->setCells(0, 0, "a");
        f->grdIn->OnSetEditText(f->grdIn, 0, 0, "a");
        f->grdIn->setCells(0, 1, "b");
        f->grdIn->OnSetEditText(f->grdIn, 0, 1, "b");
        EXPECT_EQ(f->grdIn->RowCount(), 3);  // a new empty last row each time
        EXPECT_EQ(row(f, "L")->text(4), QStringLiteral("a,b"));
        EXPECT_EQ(f->Rules().ColParams[3].Variable, QStringList({"a", "b"}));
        choose(f, QStringLiteral("リンクテーブル値"));
        EXPECT_EQ(f->cmbLinkOwner->Text(), QStringLiteral("SCOTT"));  // the window's schema
        f->cmbLinkTable->setText("DEPT");
        f->cmbLinkColumn->setText("DNAME");
        EXPECT_EQ(row(f, "L")->text(4), QStringLiteral("SCOTT.DEPT.DNAME"));

        // counts take digits only
        QTest::keyClicks(f->txtCount, "-5");
        EXPECT_EQ(f->txtCount->text(), QStringLiteral("5"));
    });
}

// The rule editor asks for the room of the page the column's kind shows, not
// for that of its largest page, so the column list keeps the rest.
TEST_F(DataGenerateTest, RuleEditorTakesTheRoomOfItsCurrentPageOnly) {
    columns("T", {Col("N", "NUMBER", 22, false, 7, 2), Col("S", "VARCHAR2", 10)});
    constraints("T", {});
    show("T", [this](TfrmDataGenerate* f) {
        int tallest = 0;
        for (int i = 0; i < f->pagSetType->count(); ++i)
            tallest = std::max(tallest, f->pagSetType->widget(i)->minimumSizeHint().height());
        // The kinds of a fixed value (the tallest page) and two lower pages.
        const QString kinds[] = {QStringLiteral("連番"), QStringLiteral("固定値"), QStringLiteral("選択値")};
        for (const QString& kind : kinds) {
            select(f, "S");
            choose(f, kind);
            QCoreApplication::processEvents();
            QWidget* page = f->pagSetType->currentWidget();
            EXPECT_EQ(f->pagSetType->minimumSizeHint().height(), page->minimumSizeHint().height())
                << kind.toStdString();
            EXPECT_GE(page->height() + 1, page->minimumSizeHint().height()) << kind.toStdString();
        }
        choose(f, QStringLiteral("連番"));
        EXPECT_LT(f->pagSetType->minimumSizeHint().height(), tallest);
    });
}

TEST_F(DataGenerateTest, FailingProbeRollsBackToItsSavepointAndRunsNothing) {
    columns("T", {Col("ID", "NUMBER", 22, true, 5, 0), Col("F", "VARCHAR2", 10)});
    constraints("T", {});
    server->on("SELECT NOSUCHWORD FROM DUAL").fails(904, "ORA-00904: \"NOSUCHWORD\": invalid identifier");
    show("T", [this](TfrmDataGenerate* f) {
        f->txtCount->setText("10");
        select(f, "F");
        choose(f, QStringLiteral("固定値"));
        f->txtVariable->SetText("NOSUCHWORD");
        select(f, "ID");
        choose(f, QStringLiteral("連番"));
        f->txtNumFrom->setText("1");
        f->txtMarume->setText("1");
        server->clearLog();
        responder.answer(qzo::platform::mb::IDOK);
        QTest::mouseClick(f->btnExec, Qt::LeftButton);
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages()[0].text, QStringLiteral("固定値として設定された値が無効です。"));
        EXPECT_EQ(server->statements(),
                  QStringList({"SAVEPOINT SV1", "SELECT NOSUCHWORD FROM DUAL", "ROLLBACK WORK TO SV1"}));
        EXPECT_EQ(f->lstColumn->currentItem()->text(0), QStringLiteral("F"));  // the failing row shows
        EXPECT_EQ(f->pagGenerate->currentWidget(), f->tabOption);
    });
}

TEST_F(DataGenerateTest, DigitsCheckFocusesTheDigitsBox) {
    columns("T", {Col("ID", "NUMBER", 22, true, 5, 0), Col("S", "VARCHAR2", 10)});
    constraints("T", {});
    show("T", [this](TfrmDataGenerate* f) {
        f->txtCount->setText("10");
        select(f, "S");
        choose(f, QStringLiteral("乱数値(文字)"));
        QTest::keyClicks(f->txtStrDigit, "11");
        select(f, "ID");
        choose(f, QStringLiteral("連番"));
        f->txtNumFrom->setText("1");
        f->txtMarume->setText("1");
        responder.answer(qzo::platform::mb::IDOK);
        QTest::mouseClick(f->btnExec, Qt::LeftButton);
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages()[0].text, QStringLiteral("指定した長さが列の長さを超えています。"));
        EXPECT_EQ(f->lstColumn->currentItem()->text(0), QStringLiteral("S"));
        EXPECT_EQ(QApplication::focusWidget(), f->txtStrDigit);
    });
}

TEST_F(DataGenerateTest, EditorsReachTheGeneratorThroughTheCatalog) {
    qzo::app::CatalogSnapshot snapshot;
    qzo::app::RegisterPlanned();
    RegisterTools();
    const qzo::app::TWindowKind* kind =
        qzo::app::catalog().FindWindowKind(QStringLiteral("TfrmDataGenerate"));
    ASSERT_NE(kind, nullptr);
    ASSERT_TRUE(kind->Built());
    columns("T", {Col("ID", "NUMBER", 22, true, 5, 0)});
    constraints("T", {});
    bool opened = false;
    responder.answerDialog([&](QDialog* d) {
        auto* f = d->findChild<TfrmDataGenerate*>();
        opened =
            f && f->txtName->text() == QLatin1String("T") && f->cmbSchema->Text() == QLatin1String("SCOTT");
        return int(QDialog::Rejected);
    });
    qzo::app::TOpenRequest r;
    r.schema = QStringLiteral("SCOTT");
    r.objectName = QStringLiteral("T");
    EXPECT_EQ(kind->open(cw, r), nullptr);  // modal: closed again when the opener returns
    EXPECT_TRUE(opened);
}

TEST_F(DataGenerateTest, UpdateRunWithAFailingConditionWritesNothing) {
    columns("T", {Col("ID", "NUMBER", 22, true, 5, 0), Col("NAME", "VARCHAR2", 20)});
    constraints("T", {Constraint("PK_T", "P")});
    consColumns("PK_T", {"ID"});
    server->on("SELECT \"ID\" FROM \"SCOTT\".\"T\"\r\nWHERE NOPE = 1")
        .fails(904, "ORA-00904: \"NOPE\": invalid identifier");
    show("T", [this](TfrmDataGenerate* f) {
        QTest::mouseClick(f->rdoUpdate, Qt::LeftButton);
        f->txtWhere->SetText("NOPE = 1");
        server->clearLog();
        responder.answer(qzo::platform::mb::IDYES).answer(qzo::platform::mb::IDOK);
        QTest::mouseClick(f->btnExec, Qt::LeftButton);
        ASSERT_EQ(responder.messages().size(), 2);
        EXPECT_EQ(responder.messages()[1].text,
                  QStringLiteral("エラーが発生しました。WHERE句の指定に誤りがないかご確認ください。"));
        EXPECT_EQ(executed(), QStringList());
        EXPECT_EQ(logLines(f), QStringList({"SQL 文の生成中...", "データ更新開始",
                                            "ORA-00904: \"NOPE\": invalid identifier"}));
    });
}

TEST_F(DataGenerateTest, EveryUniqueConstraintKeepsItsColumnsFromRandomKinds) {
    columns("T", {Col("A", "VARCHAR2", 10), Col("B", "NUMBER", 22, false, 5, 0), Col("C", "VARCHAR2", 10)});
    constraints("T", {Constraint("UQ_A", "U"), Constraint("UQ_B", "U")});
    consColumns("UQ_A", {"A"});
    consColumns("UQ_B", {"B"});
    show("T", [](TfrmDataGenerate* f) {
        EXPECT_EQ(f->Rules().FUnique, QStringList({"A", "B"}));
        EXPECT_TRUE(f->rdoNormal->isChecked());
        for (const char* name : {"A", "B"}) {
            select(f, name);
            EXPECT_EQ(offered(f), QStringList({"未指定", "連番", "固定値", "リンクテーブル値"})) << name;
            EXPECT_EQ(row(f, name)->text(3), QStringLiteral("連番")) << name;
        }
        select(f, "C");
        EXPECT_TRUE(offered(f).contains(QStringLiteral("乱数値(文字)")));
    });
}
