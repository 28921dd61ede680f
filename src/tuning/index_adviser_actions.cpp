// The index adviser's actions on existing indexes (open, drop, visible,
// invisible) and on proposals (create, rename, cost test).

#include "tuning/index_adviser.h"

#include "app/catalog.h"
#include "app/commit_question.h"
#include "app/ddl_services.h"
#include "app/message_boxes.h"
#include "app/object_types.h"
#include "app/options.h"
#include "app/text_services.h"
#include "connection/object_window.h"
#include "controls/tree_view.h"
#include "db/query.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "sql/explain_frame.h"
#include "tuning/adviser_savepoint.h"
#include "tuning/index_adviser_sql.h"

#include <QCoreApplication>

using namespace qzo::connection;

using namespace qzo::app;

namespace qzo::tuning {

using qzo::controls::TqzTreeNode;
namespace mb = qzo::platform::mb;

}  // namespace qzo::tuning

namespace qzo::tuning {

namespace {

QString NoCostText() {
    return QCoreApplication::translate("qzo::tuning::TfrmIndexAdviser", "コストを計算できません。");
}

// The highest cost of the plan just explained; empty when there is none.
QString ReadCost(qzo::db::Query& query) {
    query.Close();
    query.SetParamCreate(false);
    query.SetSQL(PlanCostSQL(qzo::sql::PlanTableSQLName(G_Option.PlanTable), G_Option.PlanTableID));
    query.Open();
    const QString cost = query.Eof() || query.Fields(0).IsNull() ? QString() : query.Fields(0).AsString();
    query.Close();
    return cost;
}

}  // namespace

// ---------------------------------------------------------------------------
// Existing indexes

void TfrmIndexAdviser::mnuIndexOpenClick() {
    TqzTreeNode* node = SelectedIndex();
    TfrmObject* cw = Connection();
    if (!node || !cw)
        return;
    qzo::app::TOpenRequest request;
    request.objectType = otIndex;
    request.schema = node->SubItems().value(3);
    request.objectName = node->Text();
    request.openMode = G_Option.OpenMode;
    qzo::app::catalog().OpenObject(cw, request);
}

void TfrmIndexAdviser::mnuIndexDeleteClick() {
    TqzTreeNode* node = SelectedIndex();
    TfrmObject* cw = Connection();
    if (!node || !cw)
        return;
    const QStringList sub = node->SubItems();
    const QString question =
        HasState(node, TIndexState::Used)
            ? tr("インデックスを削除しますか？")
            : tr("このインデックスが他のSQLで使用される場合もありますが、\r\nインデックスを削除しますか？");
    if (ShowMessageBox(question, mb::YESNO | mb::ICONQUESTION | mb::DEFBUTTON2) != mb::IDYES ||
        !qzo::app::ConfirmCommit(cw->dbsMain(), tr("インデックスの削除")))
        return;
    cw->ExecuteSQL(DropIndexSQL(sub.value(3), node->Text()));
    actExecExecute();
    ShowMessageBox(tr("インデックスが削除されました。"), mb::OK | mb::ICONINFORMATION);
}

void TfrmIndexAdviser::mnuIndexVisibleClick() {
    SetIndexVisibility(true);
}

void TfrmIndexAdviser::mnuIndexInvisibleClick() {
    SetIndexVisibility(false);
}

void TfrmIndexAdviser::SetIndexVisibility(bool visible) {
    TqzTreeNode* node = SelectedIndex();
    TfrmObject* cw = Connection();
    if (!node || !cw)
        return;
    const QString question =
        visible ? tr("インデックスを有効にしますか？") : tr("インデックスを無効にしますか？");
    if (ShowMessageBox(question, mb::YESNO | mb::ICONQUESTION) != mb::IDYES ||
        !qzo::app::ConfirmCommit(cw->dbsMain(),
                                 visible ? tr("インデックスの有効化") : tr("インデックスの無効化")))
        return;
    cw->ExecuteSQL(IndexVisibilitySQL(node->SubItems().value(3), node->Text(), visible));
    actExecExecute();
}

// ---------------------------------------------------------------------------
// Proposals

QString TfrmIndexAdviser::ProposalTable(const TqzTreeNode* proposal) const {
    const QStringList parts = proposal->parent()->data(0, Qt::UserRole).toStringList();
    return ProposalTablePath(parts.value(0), parts.value(1));
}

QString TfrmIndexAdviser::ProposalColumns(const TqzTreeNode* proposal) const {
    return ProposalColumnPath(proposal->data(0, Qt::UserRole).toStringList());
}

void TfrmIndexAdviser::actCreateExecute() {
    TqzTreeNode* node = SelectedProposal();
    TfrmObject* cw = Connection();
    if (!node || !cw)
        return;
    const QString name = node->Text();
    // A plain CREATE INDEX holds every change of the table until the index is
    // built: asked first, ONLINE unless the user clears it.
    bool online = true;
    if (ShowMessageDlgCheck(tr("インデックス %1 を %2 に作成します。\r\n"
                               "ONLINEで作成しないと、作成が終わるまで表の更新は待たされます。\r\n"
                               "よろしいですか？")
                                .arg(QualifyName(EraseStr(LoginUser()), name, 1), ProposalTable(node)),
                            mb::YESNO | mb::ICONQUESTION,
                            {{tr("ONLINEで作成する（作成中も表を更新できます）"), &online}}) != mb::IDYES)
        return;
    qzo::app::TDDLScript script;
    script.AppendLines(
        CreateIndexScript(EraseStr(LoginUser()), name, ProposalTable(node), ProposalColumns(node), online));
    using qzo::app::catalog;
    if (catalog().Get<qzo::app::SvcShowDDL>()(script, LoginUser(), name) &&
        qzo::app::ConfirmCommit(cw->dbsMain(), tr("インデックスの作成")))
        catalog().Get<qzo::app::SvcRunDDL>()(cw, script);
    actExecExecute();
}

void TfrmIndexAdviser::actNameChangeExecute() {
    TqzTreeNode* node = SelectedProposal();
    if (!node)
        return;
    for (;;) {
        QString value = node->Text();
        if (!InputQueryEx(tr("インデックス名の変更"), tr("新しいインデックス名を入力して下さい。"), value))
            return;
        if (!value.trimmed().isEmpty()) {
            node->setText(value);
            return;
        }
    }
}

void TfrmIndexAdviser::actTestExecute() {
    TqzTreeNode* node = SelectedProposal();
    TfrmObject* cw = Connection();
    if (!node || !cw)
        return;
    // CREATE INDEX and DROP INDEX commit: the user's open work must not go with them.
    if (cw->dbsMain()->InTransaction()) {
        ShowMessageBox(tr("トランザクションが実行中のため、テストできません。\r\n"
                          "コミットまたはロールバックしてから実行して下さい。"),
                       mb::OK | mb::ICONWARNING);
        return;
    }
    if (ShowMessageBox(tr("作成前と作成後でコストを比較します。\r\n"
                          "(インデックスを作成し、比較後にインデックスを削除します。)\r\n"
                          "よろしいですか？"),
                       mb::YESNO | mb::ICONQUESTION) != mb::IDYES)
        return;

    const QString name = node->Text();
    auto explainCost = [this, cw](QString& cost) {
        TAdviserSavepoint savepoint(cw);
        if (!ExecutePlan())
            return false;
        cost = ReadCost(*qrySQL);
        savepoint.Rollback();
        return true;
    };
    QString before, after;
    if (!explainCost(before))
        return;
    if (before.isEmpty()) {
        ShowMessageBox(NoCostText(), mb::OK | mb::ICONERROR);
        return;
    }

    const QString user = EraseStr(LoginUser());
    cw->ExecuteSQL(CostTestCreateSQL(user, name, ProposalTable(node), ProposalColumns(node)));
    // From here on the test index goes again on every path.
    const QString drop = CostTestDropSQL(user, name);
    bool explained = false;
    try {
        explained = explainCost(after);
    } catch (...) {
        // The error that ended the test is the one to report; an index the
        // drop could not take back must not stay in the schema unseen.
        try {
            cw->ExecuteSQL(drop);
        } catch (...) {
            ShowMessageBox(
                tr("テスト用に作成したインデックス %1 を削除できませんでした。\r\n%2")
                    .arg(QualifyName(user, name, 1), qzo::platform::exceptionText(std::current_exception())),
                mb::OK | mb::ICONWARNING);
        }
        throw;
    }
    cw->ExecuteSQL(drop);
    if (!explained)
        return;

    bool beforeOk = false, afterOk = false;
    const qint64 b = before.toLongLong(&beforeOk);
    const qint64 a = after.toLongLong(&afterOk);
    if (!beforeOk || !afterOk) {
        ShowMessageBox(NoCostText(), mb::OK | mb::ICONERROR);
        return;
    }
    ShowMessageBox(CostTestReport(before, after, CostDifferenceText(b, a)), mb::OK);
}

}  // namespace qzo::tuning
