#include "scheduler/chain_rule_editor.h"

#include "app/catalog.h"
#include "app/ddl_services.h"
#include "app/message_boxes.h"
#include "app/object_types.h"
#include "controls/input_controls.h"
#include "db/query.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"
#include "scheduler/input_value.h"
#include "scheduler/job_sql.h"

#include <QFormLayout>

namespace mb = qzo::platform::mb;
using qzo::controls::TqzStrEdit;

namespace qzo::scheduler {

namespace {

const TSchedulerKind& RuleKind() {
    static const TSchedulerKind kind{{QStringLiteral("RULE - "), otChainRule, QStringLiteral("JOBRULE"),
                                      QString(), QStringLiteral("RULE(&O)")},
                                     sqlSelChainRule,
                                     sqlDropChainRule,
                                     QStringLiteral("ルールを削除しますか？"),
                                     QStringLiteral("ルールが削除されました。"),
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
    txtCondition = edit("txtCondition", QStringLiteral("条件"));
    txtAction = edit("txtAction", QStringLiteral("アクション"));
    txtComment = edit("txtComment", QStringLiteral("コメント"));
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
    txtCondition->setText(query.Fields(4).AsString());
    txtAction->setText(query.Fields(5).AsString());
    txtComment->setText(query.Fields(6).AsString());
}

void TfrmJobRule::CheckCompile() {
    if (txtCondition->IsNull())
        Refuse(QStringLiteral("条件を入力して下さい。"), txtCondition);
    if (txtAction->IsNull())
        Refuse(QStringLiteral("アクションを入力して下さい。"), txtAction);
}

TChainRuleInf TfrmJobRule::ValuesOf(bool baseline) const {
    TChainRuleInf r;
    // The chain and the name of an existing rule never change in the window.
    r.sSchema = SchemaText();
    r.sChainSchema = r.sSchema;
    r.sObject = NameText();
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
    // Rules are dropped and defined again; see BuildStatements.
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

QStringList TfrmJobRule::Statement(int type, const TJobStructure& s) const {
    const QString block = SchedulerBlock(BuildJobSQL(type, s, DBVerEx()));
    if (block.isEmpty())
        return {};
    return block.split(QLatin1Char('\n')) << QStringLiteral("/");
}

void TfrmJobRule::BuildStatements(QStringList& list) {
    m_replacing = false;
    if (pagObject->currentWidget() != tabDefine)
        return;
    if (!IsNew()) {
        TJobStructure drop;
        FillDropTarget(drop);
        list << Statement(sqlDropChainRule, drop);
        m_replacing = true;
    }
    TJobStructure define;
    MakeCreateSource(define);
    list << Statement(sqlCreateChainRule, define);
}

void TfrmJobRule::FillScript(qzo::app::TDDLScript& script, const QStringList& lines) {
    script.AppendLines(lines);
}

bool TfrmJobRule::RuleExists() {
    qzo::platform::WaitCursor wait;
    TqzFormQuery query(this);
    query.SetSQL(BuildJobSQL(sqlSelChainRule, TJobStructure{}, DBVerEx()));
    BindObject(query);
    struct Closer {
        qzo::db::Query& q;
        ~Closer() { q.Close(); }
    } closer{query};
    query.Open();
    return !query.Eof();
}

bool TfrmJobRule::AfterFailedRun() {
    if (!std::exchange(m_replacing, false) || RuleExists())
        return false;
    // The drop ran and the definition did not: the previous rule is defined
    // again, and the window shows it.
    for (TqzStrEdit* e : {txtCondition, txtAction, txtComment})
        e->setText(e->SaveValue());
    TJobStructure s;
    s.ChainRuleInf = {ValuesOf(true)};
    qzo::app::TDDLScript script;
    script.AppendLines(Statement(sqlCreateChainRule, s));
    int errors = 1;
    try {
        errors = qzo::app::catalog().Get<qzo::app::SvcRunDDL>()(OwnerForm(), script);
    } catch (const qzo::platform::EAbort&) {
    }
    if (errors == 0) {
        SetModified(false);
        return false;
    }
    // Nothing of the rule is left on the server: the window becomes a new
    // rule with the previous values, which one compile defines again.
    ShowMessageBox(QStringLiteral("変更前のルールを定義し直せなかったため、ルールは削除されたままです。"
                                  "コンパイルすると変更前の内容で定義します。"),
                   mb::OK | mb::ICONWARNING);
    SetIsNew(true);
    return false;
}

}  // namespace qzo::scheduler
