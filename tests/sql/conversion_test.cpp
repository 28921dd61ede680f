// SQL to program source and back: the built-in rules, the head blank, the line
// widening, and the user rules in the frame's panel on private settings.

#include "connection/connection_fixture.h"

#include "app/qz_registry.h"
#include "controls/input_controls.h"
#include "controls/memo.h"
#include "frame_host.h"
#include "sql/conversion_panel.h"
#include "sql/editor_frame.h"
#include "support/dialog_responder.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

using namespace qzo::connection;

using namespace qzo::app;
using namespace qzo::controls;

using namespace qzo::sql;
namespace mb = qzo::platform::mb;

TEST(Conversion, BuiltinRulesWrapEachLine) {
    const auto& rules = BuiltinRules();
    struct Case {
        int rule;
        QStringList lines;
        QString expected;
    } cases[] = {
        {rtJAVA,
         {QStringLiteral("SELECT 'a\\b' FROM DUAL")},
         QStringLiteral("sql = sql + \" SELECT 'a\\\\b' FROM DUAL\";")},
        {rtJAVA,
         {QStringLiteral("WHERE X = \"Q\"")},
         QStringLiteral("sql = sql + \" WHERE X = \\\"Q\\\"\";")},
        {rtVB,
         {QStringLiteral("SELECT \"X\" FROM T")},
         QStringLiteral("sql = sql & \" SELECT \"\"X\"\" FROM T\"")},
        {rtDELPHI,
         {QStringLiteral("SELECT 'X' FROM DUAL")},
         QStringLiteral("sql := sql + ' SELECT ''X'' FROM DUAL';")},
        {rtJAVA_BUILDER, {QStringLiteral("SELECT 1")}, QStringLiteral("sb.Append(\"SELECT 1\");")},
        // every line begins with a blank: no head blank
        {rtJAVA,
         {QStringLiteral(" SELECT 1"), QStringLiteral("  FROM DUAL")},
         QStringLiteral("sql = sql + \" SELECT 1\";\r\nsql = sql + \"  FROM DUAL\";")},
        // an empty line counts as not beginning with a blank
        {rtPERL,
         {QStringLiteral(" A"), QString()},
         QStringLiteral("$sql = $sql . '  A';\r\n$sql = $sql . ' ';")},
        // the scripting languages' variables stay text: "V$SESSION" is no variable in PHP,
        // "EMP@REMOTE" no array in Perl, "#{" no interpolation in Ruby
        {rtPHP,
         {QStringLiteral(R"(SELECT * FROM V$SESSION WHERE A = "$X\")")},
         QStringLiteral(R"($sql = $sql . " SELECT * FROM V\$SESSION WHERE A = \"\$X\\\"";)")},
        {rtPERL,
         {QStringLiteral(R"(SELECT '$a', "@b\" FROM EMP@REMOTE)")},
         QStringLiteral(R"($sql = $sql . ' SELECT \'$a\', "@b\\" FROM EMP@REMOTE';)")},
        {rtRUBY,
         {QStringLiteral(R"(-- #{x} #$y #@z 名前)")},
         QStringLiteral(R"(sql = sql + " -- \#{x} \#$y \#@z 名前")")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SqlToSource(c.lines, rules[size_t(c.rule)], false), c.expected) << c.rule;
    EXPECT_EQ(SqlToSource({QStringLiteral("A")}, rules[rtRUBY], true),
              QStringLiteral("sql = sql + \" A\"\r\n"));
}

TEST(Conversion, SourceBackToSqlRestoresTheLinesWithTheHeadBlank) {
    const TRuleDetails& java = BuiltinRules()[rtJAVA];
    const QStringList sql{QStringLiteral("SELECT 'a\\b', \"C\""), QStringLiteral("  FROM DUAL")};
    const QString source = SqlToSource(sql, java, true);
    EXPECT_EQ(SourceToSql(ConversionLines(source), java, EndsWithLineBreak(source)),
              QStringLiteral(" SELECT 'a\\b', \"C\"\r\n   FROM DUAL\r\n"));
    // a Japanese comment after the last delimiter is cut there; no delimiter keeps the line
    EXPECT_EQ(SourceToSql({QStringLiteral("sql = sql + \" 名前 \"; // 氏名の列"), QStringLiteral("// 注記"),
                           QStringLiteral("x = \"abc")},
                          java, false),
              QStringLiteral(" 名前 \r\n// 注記\r\nabc"));
}

TEST(Conversion, EveryBuiltinRuleGivesBackEachLineItWrote) {
    // lines with every character some rule escapes, each also at the end of a line
    const QStringList sql{QStringLiteral(R"(SELECT '\', "x\"", '$a', "@b" FROM V$SESSION@REMOTE)"),
                          QStringLiteral(R"(-- #{x} #$y #@z ''"" 名前\)"), QStringLiteral(R"(\"\'\$\#)")};
    QStringList withHead;
    for (const QString& line : sql)
        withHead << QLatin1Char(' ') + line;
    for (int r = 0; r < kBuiltinRuleCount; ++r) {
        const TRuleDetails& rule = BuiltinRules()[size_t(r)];
        const QString source = SqlToSource(sql, rule, false);
        EXPECT_EQ(SourceToSql(ConversionLines(source), rule, false).toStdString(),
                  (rule.bHdSpaceOn ? withHead : sql).join(QStringLiteral("\r\n")).toStdString())
            << r << " " << source.toStdString();
    }
}

TEST(Conversion, SelectionsWidenToWholeLines) {
    const QStringList lines{QStringLiteral("line one"), QStringLiteral("漢字の行"), QStringLiteral("x"),
                            QStringLiteral("last line")};
    EXPECT_EQ(WidenToWholeLines(lines, {1, 2, 3, 4}), (TLineSel{1, 0, 3, 9}));
    // a selection that ends with a line break keeps its end
    EXPECT_EQ(WidenToWholeLines(lines, {0, 3, 2, 0}), (TLineSel{0, 0, 2, 0}));
    EXPECT_EQ(WidenToWholeLines(lines, {2, 1, 2, 1}), (TLineSel{2, 0, 2, 1}));
}

class ConversionPanel : public ConnectionTest {
protected:
    void SetUp() override {
        ConnectionTest::SetUp();
        cw = open();
        host = CreateForm<FrameHost>(cw);
        panel = host->frame->ConvertPanel();
        memo = host->frame->txtSQL;
    }
    void TearDown() override {
        delete host;
        ConnectionTest::TearDown();
    }
    void AddRule(const QString& name, qzo::test::ScriptedResponder& r) {
        r.answerDialog([name](QDialog* d) {
            d->findChild<QLineEdit*>(QStringLiteral("Edit"))->setText(name);
            return int(QDialog::Accepted);
        });
        r.answer(mb::IDOK);
        panel->btnRuleAddClick();
    }
    TfrmObject* cw = nullptr;
    FrameHost* host = nullptr;
    TConvertPanel* panel = nullptr;
    TqzMemo* memo = nullptr;
};

TEST_F(ConversionPanel, SourceOutputGoesToTheClipboardAndSelectsWholeLines) {
    memo->SetText(QStringLiteral("SELECT A\r\n     , B\r\n  FROM T\r\n WHERE 1 = 1"));
    memo->setSelection(1, 3, 2, 4);
    qzo::test::ScriptedResponder r;
    r.answer(mb::IDOK);
    panel->cmbRule->setCurrentIndex(rtC);
    panel->cmbRuleChange();
    panel->L_prcSQLToSource();
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("sql = sql + \"     , B\";\r\nsql = sql + \"  FROM T\";"));
    EXPECT_EQ(memo->selectedText(), QStringLiteral("     , B\r\n  FROM T"));
    EXPECT_EQ(r.messages().at(0).text,
              QStringLiteral("エディタの文字列をソース化してクリップボードへ転送しました。"));
}

TEST_F(ConversionPanel, BackToSqlWithoutSelectionReplacesAndSelectsTheWholeText) {
    memo->SetText(QStringLiteral("sql := sql + ' SELECT ''X''';\r\nsql := sql + '  FROM DUAL';"));
    panel->cmbRule->setCurrentIndex(rtDELPHI);
    panel->cmbRuleChange();
    panel->L_prcSourceToSQL();
    EXPECT_EQ(memo->Text(), QStringLiteral(" SELECT 'X'\r\n  FROM DUAL"));
    EXPECT_EQ(memo->selectedText(), memo->Text());
}

TEST_F(ConversionPanel, UserRulesAreAddedUpdatedAndDeletedInTheSettings) {
    qzo::test::ScriptedResponder r;
    panel->txtRowSt->setText(QStringLiteral("s += "));
    AddRule(QStringLiteral("mine"), r);
    EXPECT_EQ(panel->cmbRule->count(), 12);
    EXPECT_EQ(panel->cmbRule->currentText(), QStringLiteral("mine"));
    EXPECT_TRUE(panel->btnRuleDel->isEnabled());
    EXPECT_EQ(LoadUserRules().wRuleDtl[0].sRowSt, QStringLiteral("s += "));
    EXPECT_EQ(LoadRuleIndex(), 11);

    // blank and duplicate names (after trimming) are refused
    r.answerDialog([](QDialog* d) {
        d->findChild<QLineEdit*>(QStringLiteral("Edit"))->setText(QStringLiteral("   "));
        return int(QDialog::Accepted);
    });
    r.answer(mb::IDOK);
    panel->btnRuleAddClick();
    r.answerDialog([](QDialog* d) {
        d->findChild<QLineEdit*>(QStringLiteral("Edit"))->setText(QStringLiteral(" mine "));
        return int(QDialog::Accepted);
    });
    r.answer(mb::IDOK);
    panel->btnRuleAddClick();
    ASSERT_GE(r.messages().size(), 3);
    EXPECT_EQ(r.messages().at(1).text, QStringLiteral("ルール名の空白は指定できません。"));
    EXPECT_EQ(r.messages().at(2).text, QStringLiteral("ルール名【 mine 】は既に登録されています。"));
    EXPECT_EQ(panel->cmbRule->count(), 12);

    panel->txtRowEd->setText(QStringLiteral(";;"));
    r.answer(mb::IDYES).answer(mb::IDOK);
    panel->btnRuleUpdClick();
    EXPECT_EQ(LoadUserRules().wRuleDtl[0].sRowEd, QStringLiteral(";;"));

    // a second frame lists the rule once, however often it is initialised
    host->frame->ShowData();
    host->frame->ShowData();
    EXPECT_EQ(panel->cmbRule->count(), 12);

    r.answer(mb::IDYES).answer(mb::IDOK);
    panel->btnRuleDelClick();
    EXPECT_EQ(panel->cmbRule->count(), 11);
    EXPECT_EQ(panel->cmbRule->currentText(), QStringLiteral("Java、C++"));
    EXPECT_EQ(panel->txtRowSt->text(), QStringLiteral("sql = sql + "));
    EXPECT_EQ(LoadRuleIndex(), 0);
    EXPECT_TRUE(LoadUserRules().wRuleDtl[0].sRuleNm.isEmpty());
}

TEST_F(ConversionPanel, TheThirtyFirstRuleIsRefused) {
    TRuleInf inf;
    for (int i = 0; i < kUserRuleCount; ++i)
        inf.wRuleDtl[size_t(i)].sRuleNm = QStringLiteral("r%1").arg(i);
    SaveUserRules(inf);
    host->frame->ShowData();
    ASSERT_EQ(panel->cmbRule->count(), 41);
    qzo::test::ScriptedResponder r;
    r.answer(mb::IDOK);
    panel->btnRuleAddClick();
    EXPECT_EQ(r.messages().at(0).text, QStringLiteral("ルールの追加は最大30件です。"));
    EXPECT_EQ(panel->cmbRule->count(), 41);
}
