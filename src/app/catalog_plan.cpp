#include "app/catalog_plan.h"

#include "app/catalog.h"
#include "app/object_types.h"

namespace qzo::app {

namespace {

struct PlannedKind {
    const char* name;
    QList<int> codes;
};

// The editor of each object-type code.
const PlannedKind kKinds[] = {
    {"TfrmUser", {otOtherUser, otLoginUser}},
    {"TfrmTable", {otTable, otTablePartition}},
    {"TfrmIndex", {otIndex, otIndexPartition}},
    {"TfrmView", {otView}},
    {"TfrmSource", {otJavaSource, otProcedure, otFunction, otPackage, otPackageBody, otType, otTypeBody}},
    {"TfrmJavaC", {otJavaClass}},
    {"TfrmJavaR", {otJavaResource}},
    {"TfrmTrigger", {otTrigger}},
    {"TfrmSeq", {otSequence}},
    {"TfrmCluster", {otCluster}},
    {"TfrmSynonym", {otSynonym}},
    {"TfrmMView", {otMaterializedView}},
    {"TfrmMViewlog", {otMaterializedViewLog}},
    {"TfrmRefresh", {otRefreshGroup}},
    {"TfrmDBLink", {otDatabaseLink}},
    {"TfrmLibrary", {otLibrary}},
    {"TfrmConst", {otConstraint}},
    {"TfrmProfile", {otProfile}},
    {"TfrmRole", {otRole}},
    {"TfrmTBS", {otTablespace}},
    {"TfrmRBS", {otRollbackSegment}},
    {"TfrmDir", {otDirectory}},
};

// The tool windows the connection window opens for itself or for the objects
// selected in its list; they take no object type.
const struct {
    const char* name;
    const char* caption;
} kToolKinds[] = {
    {"TfrmUserList", "ユーザー情報"}, {"TfrmStorage", "表領域情報"}, {"TfrmSession", "セッション情報"},
    {"TfrmLock", "ロック情報"},       {"TfrmJobList", "ジョブ情報"}, {"TfrmDB", "データベース情報"},
    {"TfrmMatrix", "マトリックス表"}, {"TfrmGrant", "権限"},         {"TfrmComment", "コメントチェック"},
    {"TfrmAnalyze", "統計情報"},
};

struct PlannedCommand {
    const char* name;
    const char* caption;
    const char* shortcut;
    const char* hint;
    int image;
    const char* menus;  // comma-separated
    const char* toolBar;
};

// The commands of the main window's menus whose windows come later.
const PlannedCommand kCommands[] = {
    {"actViewSQL", "SQL実行(&S)", "Ctrl+S", "SQL実行|SQL実行画面を開きます。", 10, "mnuDisplay", "pnlTool"},
    {"actViewScript", "スクリプト実行", "", "スクリプト実行|スクリプト実行画面を開きます。", 11, "mnuDisplay",
     "pnlTool"},
    {"actViewField", "表・列", "Ctrl+T", "表・列|表・列選択画面を開きます。", 12, "mnuDisplay,popEditor",
     "pnlTool"},
    {"actViewTemplate", "SQLテンプレート", "Ctrl+J", "SQLテンプレート|SQLテンプレートを開きます。", 157,
     "mnuDisplay,popEditor", ""},
    {"actAdminUser", "ユーザー情報(&U)", "", "ユーザー情報|ユーザー情報を表示します。", 3, "mnuAdmin",
     "pnlAdmin"},
    {"actAdminStorage", "表領域情報(&T)", "", "表領域情報|表領域情報を表示します。", 69, "mnuAdmin",
     "pnlAdmin"},
    {"actAdminSession", "セッション情報(&S)", "", "セッション情報|セッション情報を表示します。", 5,
     "mnuAdmin", "pnlAdmin"},
    {"actAdminLock", "ロック情報(&L)", "", "ロック情報|ロック情報を表示します。", 6, "mnuAdmin", "pnlAdmin"},
    {"actAdminJob", "ジョブ情報(&J)", "", "ジョブ情報|ジョブ情報を表示します。", 160, "mnuAdmin", "pnlAdmin"},
    {"actAdminDatabase", "データベース情報(&D)", "", "データベース情報|データベースの設定情報を表示します。",
     1, "mnuAdmin", "pnlAdmin"},
    {"actAdminCDB", "コンテナDB情報(&C)", "",
     "コンテナデータベース情報|コンテナデータベース操作画面を開きます。", 126, "mnuAdmin", "pnlAdmin"},
    {"actAdminInMemory", "インメモリ情報(&M)", "", "インメモリ情報|インメモリ情報画面を開きます。", 131,
     "mnuAdmin", "pnlAdmin"},
    {"actAdminPerform", "パフォーマンス情報(&Q)", "", "パフォーマンス情報|データベースの状態を表示します。",
     107, "mnuAdmin", "pnlAdmin"},
    {"actAdminDustBox", "ごみ箱(&R)", "", "ごみ箱|データベースにあるごみ箱の管理を行います。", 111,
     "mnuAdmin", "pnlAdmin"},
    {"actAdminExport", "エクスポート(&E)", "", "エクスポート|エクスポート操作画面を開きます。", 7, "mnuAdmin",
     ""},
    {"actAdminExportdp", "エクスポート DataPump(&F)", "",
     "エクスポート|エクスポート DataPump操作画面を開きます。", 124, "mnuAdmin", ""},
    {"actAdminImport", "インポート(&I)", "", "インポート|インポート操作画面を開きます。", 8, "mnuAdmin", ""},
    {"actAdminImportdp", "インポート DataPump(&J)", "", "インポート|インポート DataPump操作画面を開きます。",
     125, "mnuAdmin", ""},
    {"actAdminLoad", "ロード(&O)", "", "ロード|SQL*Loader操作画面を開きます。", 9, "mnuAdmin", ""},
    {"actAdminStatsPack", "STATSPACK(&P)", "", "", 116, "mnuAdmin", ""},
    {"actToolCommandSetup", "ユーザー定義コマンドの登録(&M)", "",
     "ユーザー定義コマンドの登録|ユーザー定義コマンドの登録画面を開きます。", -1, "mnuCommandMenu", ""},
    {"actToolReportSetup", "レポート定義の登録(&R)", "",
     "レポート定義の登録|レポート定義の登録画面を開きます。", -1, "mnuReportMenu", ""},
    {"actViewComp", "オブジェクト比較(&C)", "", "オブジェクト比較|オブジェクト比較画面を開きます。", 119,
     "mnuTool", "pnlTool2"},
    {"actToolIndexAdviser", "インデックスアドバイザ(&I)", "",
     "インデックスアドバイザ|インデックスアドバイザ画面を開きます。", 120, "mnuTool", "pnlTool2"},
    {"actViewSQLCatch", "SQLキャッチ(&T)", "", "SQLキャッチ|データベースで実行されているSQL文を監視します。",
     105, "mnuTool", "pnlTool2"},
    {"actViewSQLMonitor", "リアルタイムSQLモニタ(&R)", "",
     "リアルタイムSQLモニタ|データベースで実行されているSQL文をリアルタイム監視します。", 176, "mnuTool",
     "pnlTool2"},
    {"actViewSQLCRUD", "テーブルアクセス表(&A)", "", "テーブルアクセス表", 106, "mnuTool", "pnlTool2"},
    {"actToolDBTest", "DB負荷テスト(&D)", "", "", -1, "mnuTool", ""},
    {"actToolScriptOption", "スクリプト出力オプション(&S)...", "",
     "スクリプト出力オプション|スクリプト出力の設定を行います。", -1, "mnuTool", ""},
    {"actToolOptionMigration", "設定移行(&O)", "", "", -1, "mnuTool", ""},
    {"actHelpSupport", "サポート情報(&S)...", "", "サポート情報|サポートに必要な情報を表示します。", -1,
     "mnuHelp", ""},
};

}  // namespace

void RegisterPlanned() {
    Catalog& c = catalog();
    for (const PlannedKind& k : kKinds) {
        QString caption;
        for (int code : k.codes)
            if (caption.isEmpty())
                caption = GetObjectTypeName(code);
        c.AddPlannedWindowKind(QString::fromLatin1(k.name), k.codes, caption);
    }
    for (const auto& k : kToolKinds)
        c.AddPlannedWindowKind(QString::fromLatin1(k.name), {}, QString::fromUtf8(k.caption));
    for (const PlannedCommand& p : kCommands) {
        TCommand command;
        command.name = QString::fromLatin1(p.name);
        command.caption = QString::fromUtf8(p.caption);
        command.shortcut = QKeySequence(QString::fromLatin1(p.shortcut));
        command.hint = QString::fromUtf8(p.hint);
        command.imageIndex = p.image;
        command.menus = QString::fromLatin1(p.menus).split(QLatin1Char(','));
        command.toolBar = QString::fromLatin1(p.toolBar);
        c.AddPlannedCommand(std::move(command));
    }
}

QList<int> ObjectTypesWithoutEditor() {
    return {otTableSubpartition, otColumn};
}

}  // namespace qzo::app
