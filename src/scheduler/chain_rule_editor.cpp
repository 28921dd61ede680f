#include "scheduler/chain_rule_editor.h"

#include "app/object_types.h"
#include "app/text_services.h"
#include "controls/input_controls.h"
#include "scheduler/input_value.h"
#include "scheduler/job_columns.h"
#include "scheduler/job_sql.h"

#include <QFormLayout>

using namespace qzo::app;

namespace qzo::scheduler {

using qzo::controls::TqzStrEdit;

}  // namespace qzo::scheduler

namespace qzo::scheduler {

namespace {

const TSchedulerKind& RuleKind() {
    static const TSchedulerKind kind{
        {QStringLiteral("RULE - "), otChainRule, QStringLiteral("JOBRULE"), QString(),
         QStringLiteral("RULE(&O)")},
        sqlSelChainRule,
        sqlDropChainRule,
        QT_TRANSLATE_NOOP("qzo::scheduler::TfrmSchedulerEditor", "ルールを削除しますか？"),
        QT_TRANSLATE_NOOP("qzo::scheduler::TfrmSchedulerEditor", "ルールが削除されました。"),
        true};
    return kind;
}

}  // namespace

TfrmJobRule* TfrmJobRule::Open(TqzDBForm* owner, const QString& chainOwner, const QString& chainName,
                               const QString& ruleName) {
    return OpenChainPartEditor<TfrmJobRule>(owner, RuleKind().frame.kindWord, chainOwner, chainName,
                                            ruleName);
}

TfrmJobRule::TfrmJobRule(const QString& chainOwner, const QString& chainName, const QString& ruleName)
    : TfrmSchedulerEditor(RuleKind(), chainOwner, ruleName) {
    setObjectName(QStringLiteral("frmJobRule"));
    resize(560, 240);
    cmbChainSchema = cmbSchema;
    txtChainName = AddChainHeader(chainName);
    TrackInput(txtChainName);
    const auto edit = [this](const char* name, const QString& label) {
        auto* e = new TqzStrEdit(tabDefine);
        e->setObjectName(QString::fromLatin1(name));
        AddInput(label, e);
        return e;
    };
    txtCondition = edit("txtCondition", tr("条件"));
    txtAction = edit("txtAction", tr("アクション"));
    txtComment = edit("txtComment", tr("コメント"));
}

void TfrmJobRule::ClearDefinition() {
    txtCondition->clear();
    txtAction->clear();
    txtComment->clear();
}

void TfrmJobRule::BindObject(TqzFormQuery& query) const {
    query.ParamByName(QStringLiteral("OWNER")).SetAsString(SchemaText());
    query.ParamByName(QStringLiteral("CHAIN_NAME")).SetAsString(txtChainName->text());
    query.ParamByName(QStringLiteral("RULE_NAME")).SetAsString(NameText());
}

void TfrmJobRule::LoadColumns(TqzFormQuery& query) {
    txtCondition->setText(query.Fields(crcCondition).AsString());
    txtAction->setText(query.Fields(crcAction).AsString());
    txtComment->setText(query.Fields(crcComments).AsString());
}

void TfrmJobRule::CheckCompile() {
    if (txtCondition->IsNull())
        Refuse(tr("条件を入力して下さい。"), txtCondition);
    if (txtAction->IsNull())
        Refuse(tr("アクションを入力して下さい。"), txtAction);
}

TChainRuleInf TfrmJobRule::ValuesOf(bool baseline) const {
    TChainRuleInf r;
    // The chain and the name of an existing rule never change in the window.
    r.sSchema = SchemaText();
    r.sChainSchema = r.sSchema;
    // A bare rule name is folded to upper case: one that keeps its case goes
    // in quotes, or the definition would make a second rule beside it.
    r.sObject = QuoteName(NameText());
    r.sChainObject = txtChainName->text();
    r.sCondition = InputValue(txtCondition, baseline);
    r.sAction = InputValue(txtAction, baseline);
    r.sComment = InputValue(txtComment, baseline);
    return r;
}

int TfrmJobRule::MakeCreateSource(TJobStructure& s) const {
    s.ChainRuleInf = {ValuesOf(false)};
    return sqlCreateChainRule;
}

int TfrmJobRule::MakeAlterSource(TJobStructure& s) const {
    // A rule has no alter: DEFINE_CHAIN_RULE with the name of an existing rule
    // replaces it in one call, so a refused definition leaves the rule as it was.
    return MakeCreateSource(s);
}

void TfrmJobRule::FillDropTarget(TJobStructure& s) const {
    TChainRuleInf r;
    r.sSchema = SchemaText();
    r.sChainSchema = SchemaText();
    r.sObject = NameText();
    r.sChainObject = txtChainName->text();
    s.ChainRuleInf = {r};
}

}  // namespace qzo::scheduler
