// The scheduler windows in English: every editor kind, the job list, the job
// history and the chain dialogs show no Japanese text of their own, the run-time
// kinds work by their English names, and the questions and refusals read in
// English with their values.

#include "app/server_release.h"
#include "connection/connection_fixture.h"

#include "controls/input_controls.h"
#include "controls/list_view.h"
#include "job_window_fixture.h"
#include "scheduler/chain_editor.h"
#include "scheduler/chain_rule_editor.h"
#include "scheduler/chain_run_dialog.h"
#include "scheduler/chain_step_editor.h"
#include "scheduler/credential_editor.h"
#include "scheduler/db_destination_editor.h"
#include "scheduler/file_watcher_editor.h"
#include "scheduler/group_editor.h"
#include "scheduler/job_class_editor.h"
#include "scheduler/job_editor.h"
#include "scheduler/job_history.h"
#include "scheduler/job_list.h"
#include "scheduler/job_sql.h"
#include "scheduler/program_editor.h"
#include "scheduler/run_time_inputs.h"
#include "scheduler/schedule_editor.h"
#include "scheduler/step_attribute_dialog.h"
#include "scheduler_editor_fixture.h"
#include "support/dialog_responder.h"
#include "support/english_interface.h"
#include "support/screenshot.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QTabWidget>

#include <algorithm>
#include <functional>

using namespace qzo::connection;

using namespace qzo::app;

using namespace qzo::scheduler;
namespace mb = qzo::platform::mb;
using qzo::scheduler::test::Columns;
using qzo::scheduler::test::Headers;

namespace {

// Texts the scheduler windows show that other folders make (the shared window
// bases, controls, the common editor parts and the SQL editor of the source
// page), by the widget or action that shows them; they leave this list as those
// folders are translated.
struct TSharedText {
    const char* objectName;
    const char* text;
};
const TSharedText kSharedTextsNotYetTranslated[] = {
    {"", "変換前"},
    {"", "変換後"},
    {"", "文字列記号"},
    {"", "検索対象"},
    {"", "行末テキスト"},
    {"", "行頭テキスト"},
    {"", "親オブジェクト"},
    {"actCompile", "作成(&C)"},
    {"actCompile", "現在の設定値を元にオブジェクトを作成・修正します。"},
    {"actDelete", "オブジェクトを削除します。"},
    {"actDelete", "削除(&D)"},
    {"actExit", "画面を閉じます。"},
    {"actExit", "終了(&X)"},
    {"actExit", "終了(X)"},
    {"actInsertListText", "エディタへ挿入する(&A)"},
    {"actInsertListText", "エディタへ挿入する(A)"},
    {"actInsertNodeText", "エディタへ挿入する(&A)"},
    {"actInsertNodeText", "エディタへ挿入する(A)"},
    {"actOpenDefineForTree", "定義情報を開く(&O)"},
    {"actOpenDefineForTree", "定義情報を開く(O)"},
    {"actOpenDefineforList", "定義情報を開く(&O)"},
    {"actOpenDefineforList", "定義情報を開く(O)"},
    {"actOpenEditOption", "エディタオプション"},
    {"actOutput", "出力(&P)"},
    {"actOutput", "出力(P)"},
    {"actOutputClipboard", "クリップボード出力(&C)"},
    {"actOutputClipboard", "クリップボード出力(C)"},
    {"actOutputExcel", "Excel出力(&E)"},
    {"actOutputExcel", "Excel出力(E)"},
    {"actRefresh", "戻す(&R)"},
    {"actRefresh", "最新(&R)"},
    {"actRefresh", "最新(R)"},
    {"actRefresh", "表示中の情報を変更前の状態に戻します。"},
    {"actRefreshObjectTree", "ツリーを最新の状態にする(&R)"},
    {"actRefreshObjectTree", "ツリーを最新の状態にする(R)"},
    {"actSaveNewFile", "名前を付けて保存"},
    {"actTreeCollapseAllNode", "ノードをすべて閉じる"},
    {"actTreeExpandAllNode", "ノードをすべて開く"},
    {"actTreeSelectAllCol", "列をすべて選択"},
    {"btnAnyPrompt", "実行"},
    {"btnCompile", "作成(C)"},
    {"btnCompile", "現在の設定値を元にオブジェクトを作成・修正します。"},
    {"btnDelete", "オブジェクトを削除します。"},
    {"btnDelete", "削除(D)"},
    {"btnEditComment", "コメント挿入/削除"},
    {"btnEditShortcut", "ショートカットキーを編集する"},
    {"btnExit", "画面を閉じます。"},
    {"btnExit", "終了(X)"},
    {"btnFind", "検索(&F)"},
    {"btnFind", "検索(F)"},
    {"btnFindClear", "検索クリア"},
    {"btnFindNext", "次を検索(&S)"},
    {"btnFindNext", "次を検索(S)"},
    {"btnFindPrev", "前を検索(&P)"},
    {"btnFindPrev", "前を検索(P)"},
    {"btnHanToZen", "全角に変換"},
    {"btnIndent", "インデント"},
    {"btnListSearch", "検索"},
    {"btnListSearch", "項目名を検索"},
    {"btnLowerCase", "小文字に変更"},
    {"btnMacroExec", "キーマクロ実行"},
    {"btnMacroLoad", "キーマクロを開く"},
    {"btnMacroRec", "キーマクロ記録開始"},
    {"btnMacroSave", "キーマクロの保存"},
    {"btnOpenEditOption", "エディタオプション"},
    {"btnOpenField", "表・列"},
    {"btnOpenObjDefine", "定義情報ジャンプ"},
    {"btnOpenSqlTemplate", "SQLテンプレート"},
    {"btnOption", "オプション"},
    {"btnOutput", "出力(P)"},
    {"btnRedo", "やり直し(&R)"},
    {"btnRedo", "やり直し(R)"},
    {"btnRefresh", "最新(R)"},
    {"btnReplace", "置換(&E)..."},
    {"btnReplace", "置換(E)..."},
    {"btnRollback", "戻す(R)"},
    {"btnRollback", "最新(R)"},
    {"btnRollback", "表示中の情報を変更前の状態に戻します。"},
    {"btnRowJump", "行ジャンプ(&J)..."},
    {"btnRowJump", "行ジャンプ(J)..."},
    {"btnRuleAdd", "ルールの追加"},
    {"btnRuleDel", "ルールの削除"},
    {"btnRuleUpd", "ルールの更新"},
    {"btnSQL", "SQLに戻す"},
    {"btnSQLFormatAI", "SQL整形"},
    {"btnSQLGenerate", "生成"},
    {"btnSaveNewFile", "名前を付けて保存"},
    {"btnSource", "ソースの出力"},
    {"btnSqlFormat", "SQL整形(&O)"},
    {"btnSqlFormat", "SQL整形(O)"},
    {"btnSyntaxCheck", "構文エラーチェック"},
    {"btnToolPaletteClose", "パレットを閉じる"},
    {"btnUnIndent", "逆インデント"},
    {"btnUndo", "元に戻す(&U)"},
    {"btnUndo", "元に戻す(U)"},
    {"btnUpperCase", "大文字に変更"},
    {"btnZenToHan", "半角に変換"},
    {"chkHdSpaceOn", "ソース出力時に先頭空白を付加する"},
    {"cmbRule", "C#（StringBuilder）"},
    {"cmbRule", "Delphi、Pascal"},
    {"cmbRule", "Delphi（TString）"},
    {"cmbRule", "Java、C++"},
    {"cmbRule", "Java（StringBuilder）"},
    {"cmbRule", "VB.net（StringBuilder）"},
    {"cpnlConvertHeader", "SQLのプログラムソース化"},
    {"cpnlEditFuncHeader", "ショートカット登録済み機能"},
    {"cpnlObjTreeHeader", "オブジェクトツリー"},
    {"cpnlRefSearchHeader", "逆引き検索"},
    {"grpEscape", "文字列のエスケープ"},
    {"grpRule", "ルール指定"},
    {"grpSQLEdit", "SQLの編集"},
    {"grpSQLGenerate", "SQLの自動生成"},
    {"lblAI", "AIを使用してSQLを編集/生成します。"},
    {"lblAICaution", "※送信情報が学習に利用されることはありません。"},
    {"lblAIHomepage", "<u>詳細</u>"},
    {"lblAIStatus2", "※オプション画面でON/OFFが切り替えできます。"},
    {"lblAIStatusTitle", "AIの使用許可："},
    {"lblAnyPrompt", "その他（以下に指示内容を記載）"},
    {"lblFontSize", "フォントサイズ"},
    {"lblName", "名前"},
    {"lblRule", "ルール"},
    {"lblSQLGenerate", "以下のSQLを自動生成します。"},
    {"lblSchema", "スキーマ"},
    {"txtTreeSearch", "(ツリー内検索)"},
};

// The leftovers of a window, less the texts other folders make.
QStringList OwnJapaneseTexts(const QWidget* window) {
    QStringList own;
    for (const QString& entry : qzo::test::JapaneseTextsIn(window)) {
        // "<class> <object name> (<what>): <text>"
        const QString name = entry.section(u' ', 1, 1);
        const QString text = entry.section(QStringLiteral("): "), 1);
        const bool shared = std::any_of(std::begin(kSharedTextsNotYetTranslated),
                                        std::end(kSharedTextsNotYetTranslated), [&](const TSharedText& s) {
                                            return text == QString::fromUtf8(s.text) &&
                                                   (name == QLatin1String(s.objectName) ||
                                                    (!*s.objectName && name.startsWith(u'(')));
                                        });
        if (!shared)
            own << entry;
    }
    return own;
}

class SchedulerEditorsInEnglish : public test::SchedulerEditorTest {
protected:
    qzo::test::EnglishInterface english;
};

// Every editor kind opened for a new object.
TEST_F(SchedulerEditorsInEnglish, EveryEditorKindShowsEnglishOnly) {
    const QString scott = QStringLiteral("SCOTT"), chain = QStringLiteral("CH1");
    const struct {
        const char* kind;
        std::function<QWidget*()> open;
    } kinds[] = {
        {"job", [&] { return TfrmJob::Open(form.get(), scott, {}); }},
        {"program", [&] { return TfrmJobProgram::Open(form.get(), scott, {}); }},
        {"schedule", [&] { return TfrmJobSchedule::Open(form.get(), scott, {}); }},
        {"job class", [&] { return TfrmJobClass::Open(form.get(), scott, {}); }},
        {"credential", [&] { return TfrmJobCredentials::Open(form.get(), scott, {}); }},
        {"file watcher", [&] { return TfrmJobFileWatcher::Open(form.get(), scott, {}); }},
        {"database destination", [&] { return TfrmJobDBConnect::Open(form.get(), scott, {}); }},
        {"group", [&] { return TfrmJobGroup::Open(form.get(), scott, {}); }},
        {"chain", [&] { return TfrmJobChain::Open(form.get(), scott, {}); }},
        {"rule", [&] { return TfrmJobRule::Open(form.get(), scott, chain, {}); }},
        {"step", [&] { return TfrmJobStep::Open(form.get(), scott, chain, {}); }},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        QWidget* w = k.open();
        ASSERT_TRUE(w);
        EXPECT_EQ(OwnJapaneseTexts(w), QStringList());
        qzo::test::KeepShot(w->grab(), QStringLiteral("scheduler-en-%1").arg(QLatin1String(k.kind)));
    }
}

// The list of run-time kinds holds English names, and each name still gives
// its kind and the inputs the kind shows.
TEST_F(SchedulerEditorsInEnglish, RunTimeKindsWorkByTheirEnglishNames) {
    const struct {
        TRunTimeType kind;
        const char* text;
    } kinds[] = {
        {rttIMMEDIATE, "Immediately"},    {rttONETIME, "Once"},
        {rttREPEAT, "Repeating"},         {rttQUE, "Queue"},
        {rttFILEWATCHER, "File Watcher"}, {rttSCHEDULE, "Schedule"},
    };
    for (const auto& k : kinds) {
        EXPECT_EQ(RunTimeText(k.kind), QString::fromLatin1(k.text));
        EXPECT_EQ(RunTimeTypeOf(QString::fromLatin1(k.text)), k.kind) << k.text;
    }
    TfrmJobSchedule* w = TfrmJobSchedule::Open(form.get(), QStringLiteral("SCOTT"), {});
    ASSERT_TRUE(w);
    EXPECT_EQ(w->cmbRunTimeType->Text(), QStringLiteral("Repeating"));
    EXPECT_FALSE(w->txtRepeat->isHidden()) << "a repeating schedule shows its interval";
}

// Refusals of the editors, with the names they fill in.
TEST_F(SchedulerEditorsInEnglish, RefusalsReadInEnglishWithTheirValues) {
    TfrmJobRule* rule = TfrmJobRule::Open(form.get(), QStringLiteral("SCOTT"), QStringLiteral("CH1"), {});
    ASSERT_TRUE(rule);
    rule->txtName->setText(QStringLiteral("R1"));
    {
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDOK);
        EXPECT_THROW(rule->Compile(), qzo::platform::EAbort);
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages()[0].text, QStringLiteral("Enter the condition."));
    }
    TfrmJobStep* step = TfrmJobStep::Open(form.get(), QStringLiteral("SCOTT"), QStringLiteral("CH1"), {});
    ASSERT_TRUE(step);
    step->txtName->setText(QStringLiteral("S1"));
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    EXPECT_THROW(step->Compile(), qzo::platform::EAbort);
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text,
              QStringLiteral("Enter the schema of the %1.").arg(step->grpProgram->title()));
    EXPECT_FALSE(qzo::test::HoldsJapanese(step->grpProgram->title()));
}

// The chain dialogs with the chain and job they work on.
TEST_F(SchedulerEditorsInEnglish, TheChainDialogsNameTheirChainAndJob) {
    TqzForm* caller = CreateForm<TqzForm>(form.get());
    server.onFragment(QStringLiteral("STEP_NAME")).returns(Columns({"STEP_NAME"}), {{"S1"}, {"S2"}});
    TfrmJobRunMsg run(caller);
    run.L_sOwnerName = QStringLiteral("SCOTT");
    run.L_sChainName = QStringLiteral("CH1");
    run.ShowData();
    EXPECT_EQ(OwnJapaneseTexts(&run), QStringList());
    EXPECT_EQ(run.lblMsg->text(), QStringLiteral("Run chain \"CH1\"?"));

    TfrmJobAttributeMsg attribute(caller);
    attribute.L_sOwnerName = QStringLiteral("SCOTT");
    attribute.L_sChainName = QStringLiteral("CH1");
    attribute.L_sJobName = QStringLiteral("JOB1");
    attribute.L_sSQLType = sqlAlterRunChainStep;
    attribute.ShowData(QString());
    EXPECT_EQ(OwnJapaneseTexts(&attribute), QStringList());
    EXPECT_EQ(attribute.lblMsg->text(),
              QStringLiteral("Change the attribute of the selected steps of job \"JOB1\"?"));
}

}  // namespace

class SchedulerWindowsInEnglish : public ConnectionTest {
protected:
    TfrmObject* connect(const QString& version, int ver) {
        answerServerFacts(version, 55, QStringLiteral("scott"));
        TfrmObject* cw = open(QStringLiteral("scott"));
        EXPECT_EQ(cw->DBVerEx, ver);
        return cw;
    }
    qzo::test::EnglishInterface english;
};

TEST_F(SchedulerWindowsInEnglish, TheJobListShowsEnglishOnlyOnEveryTab) {
    const QStringList fields = {"OWNER",          "JOB_NAME",      "JOB_STYLE",  "PROGRAM_OWNER",
                                "PROGRAM_NAME",   "JOB_TYPE",      "JOB_ACTION", "NUMBER_OF_ARGUMENTS",
                                "SCHEDULE_OWNER", "SCHEDULE_NAME", "START_DATE", "REPEAT_INTERVAL",
                                "END_DATE",       "JOB_CLASS",     "ENABLED",    "AUTO_DROP",
                                "STATE",          "COMMENTS"};
    server->on(BuildJobSQL(sqlSelListJob, {}, 19030000)).returns(Columns(fields), {});
    TfrmJobList* w = TfrmJobList::Open(connect(QStringLiteral("19.3.0.0.0"), 19030000));
    ASSERT_TRUE(w);
    EXPECT_EQ(Headers(w->lstJob()).mid(0, 4), (QStringList{"Name", "Type", "Action", "Arguments"}));
    EXPECT_EQ(w->pagJobList->tabText(int(TJobTab(0))), QStringLiteral("Job"));
    // Every tab's columns, as each is built when shown.
    for (int tab = 1; tab < kJobTabCount; ++tab) {
        server->onFragment(QStringLiteral("ALL_SCHEDULER")).returns(Columns({"OWNER"}), {});
        w->pagJobList->setCurrentIndex(tab);
    }
    EXPECT_EQ(OwnJapaneseTexts(w), QStringList());
    w->pagJobList->setCurrentIndex(0);
    qzo::test::KeepShot(w->grab(), QStringLiteral("scheduler-en-job-list"));
    delete w->parentWidget();
}

// The history's stop finds the job and step columns in English too.
TEST_F(SchedulerWindowsInEnglish, TheJobHistoryStopsItsStepsInEnglish) {
    const QStringList& fields = test::kRunningFields;
    qzo::test::Row running;
    for (const QString& f : fields)
        running.push_back(f == "OWNER"              ? "SCOTT"
                          : f == "JOB_NAME"         ? "J1"
                          : f == "STEP_NAME"        ? "S1"
                          : f == "STEP_JOB_SUBNAME" ? ""
                                                    : "V");
    server->on(BuildJobSQL(sqlSelListJobRunning, {}, 19030000)).returns(Columns(fields), {running});
    TfrmJobHistory* w = TfrmJobHistory::Open(connect(QStringLiteral("19.3.0.0.0"), 19030000));
    ASSERT_TRUE(w);
    EXPECT_EQ(OwnJapaneseTexts(w), QStringList());
    qzo::test::KeepShot(w->grab(), QStringLiteral("scheduler-en-job-history"));
    ASSERT_EQ(w->lstRunning->ItemCount(), 1);
    w->lstRunning->Items(0)->setSelected(true);
    qzo::test::ScriptedResponder responder;
    QString question;
    QStringList boxes;
    responder.answerDialog([&](QDialog* d) {
        question = d->findChild<QLabel*>(QStringLiteral("Message"))->text().trimmed();
        boxes << d->findChild<QCheckBox*>(QStringLiteral("Check0"))->text();
        return int(mb::IDYES);
    });
    w->actStopStep->trigger();
    EXPECT_EQ(question, QStringLiteral("Stop the steps?"));
    EXPECT_EQ(boxes, QStringList{"FORCE option"});
    auto stop = server->lastStatement(QStringLiteral("STOP_JOB"));
    ASSERT_TRUE(stop);
    EXPECT_TRUE(stop->sql.contains(QStringLiteral("'SCOTT.J1.S1'"))) << stop->sql.toStdString();
    delete w->parentWidget();
}
