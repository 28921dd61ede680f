#include "app/catalog_plan.h"

#include "app/catalog.h"
#include "app/object_types.h"

#include <QCoreApplication>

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
    {"TfrmUserList", QT_TRANSLATE_NOOP("qzo::app::CatalogPlan", "ユーザー情報")},
    {"TfrmStorage", QT_TRANSLATE_NOOP("qzo::app::CatalogPlan", "表領域情報")},
    {"TfrmSession", QT_TRANSLATE_NOOP("qzo::app::CatalogPlan", "セッション情報")},
    {"TfrmLock", QT_TRANSLATE_NOOP("qzo::app::CatalogPlan", "ロック情報")},
    {"TfrmJobList", QT_TRANSLATE_NOOP("qzo::app::CatalogPlan", "ジョブ情報")},
    {"TfrmDB", QT_TRANSLATE_NOOP("qzo::app::CatalogPlan", "データベース情報")},
    {"TfrmMatrix", QT_TRANSLATE_NOOP("qzo::app::CatalogPlan", "マトリックス表")},
    {"TfrmGrant", QT_TRANSLATE_NOOP("qzo::app::CatalogPlan", "権限")},
    {"TfrmComment", QT_TRANSLATE_NOOP("qzo::app::CatalogPlan", "コメントチェック")},
    {"TfrmAnalyze", QT_TRANSLATE_NOOP("qzo::app::CatalogPlan", "統計情報")},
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
    {"actViewSQL", QT_TRANSLATE_NOOP("qzo::app::CatalogPlan", "SQL実行(&S)"), "Ctrl+S",
     QT_TRANSLATE_NOOP("qzo::app::CatalogPlan", "SQL実行|SQL実行画面を開きます。"), 10, "mnuDisplay",
     "pnlTool"},
    {"actViewScript", QT_TRANSLATE_NOOP("qzo::app::CatalogPlan", "スクリプト実行"), "",
     QT_TRANSLATE_NOOP("qzo::app::CatalogPlan", "スクリプト実行|スクリプト実行画面を開きます。"), 11,
     "mnuDisplay", "pnlTool"},
    {"actViewField", QT_TRANSLATE_NOOP("qzo::app::CatalogPlan", "表・列"), "Ctrl+T",
     QT_TRANSLATE_NOOP("qzo::app::CatalogPlan", "表・列|表・列選択画面を開きます。"), 12,
     "mnuDisplay,popEditor", "pnlTool"},
    {"actViewTemplate", QT_TRANSLATE_NOOP("qzo::app::CatalogPlan", "SQLテンプレート"), "Ctrl+J",
     QT_TRANSLATE_NOOP("qzo::app::CatalogPlan", "SQLテンプレート|SQLテンプレートを開きます。"), 157,
     "mnuDisplay,popEditor", ""},
    {"actAdminUser", QT_TRANSLATE_NOOP("qzo::app::CatalogPlan", "ユーザー情報(&U)"), "",
     QT_TRANSLATE_NOOP("qzo::app::CatalogPlan", "ユーザー情報|ユーザー情報を表示します。"), 3, "mnuAdmin",
     "pnlAdmin"},
    {"actAdminStorage", QT_TRANSLATE_NOOP("qzo::app::CatalogPlan", "表領域情報(&T)"), "",
     QT_TRANSLATE_NOOP("qzo::app::CatalogPlan", "表領域情報|表領域情報を表示します。"), 69, "mnuAdmin",
     "pnlAdmin"},
    {"actAdminSession", QT_TRANSLATE_NOOP("qzo::app::CatalogPlan", "セッション情報(&S)"), "",
     QT_TRANSLATE_NOOP("qzo::app::CatalogPlan", "セッション情報|セッション情報を表示します。"), 5, "mnuAdmin",
     "pnlAdmin"},
    {"actAdminLock", QT_TRANSLATE_NOOP("qzo::app::CatalogPlan", "ロック情報(&L)"), "",
     QT_TRANSLATE_NOOP("qzo::app::CatalogPlan", "ロック情報|ロック情報を表示します。"), 6, "mnuAdmin",
     "pnlAdmin"},
    {"actAdminJob", QT_TRANSLATE_NOOP("qzo::app::CatalogPlan", "ジョブ情報(&J)"), "",
     QT_TRANSLATE_NOOP("qzo::app::CatalogPlan", "ジョブ情報|ジョブ情報を表示します。"), 160, "mnuAdmin",
     "pnlAdmin"},
    {"actAdminDatabase", QT_TRANSLATE_NOOP("qzo::app::CatalogPlan", "データベース情報(&D)"), "",
     QT_TRANSLATE_NOOP("qzo::app::CatalogPlan", "データベース情報|データベースの設定情報を表示します。"), 1,
     "mnuAdmin", "pnlAdmin"},
    {"actAdminCDB", QT_TRANSLATE_NOOP("qzo::app::CatalogPlan", "コンテナDB情報(&C)"), "",
     QT_TRANSLATE_NOOP("qzo::app::CatalogPlan",
                       "コンテナデータベース情報|コンテナデータベース操作画面を開きます。"),
     126, "mnuAdmin", "pnlAdmin"},
    {"actAdminInMemory", QT_TRANSLATE_NOOP("qzo::app::CatalogPlan", "インメモリ情報(&M)"), "",
     QT_TRANSLATE_NOOP("qzo::app::CatalogPlan", "インメモリ情報|インメモリ情報画面を開きます。"), 131,
     "mnuAdmin", "pnlAdmin"},
    {"actAdminPerform", QT_TRANSLATE_NOOP("qzo::app::CatalogPlan", "パフォーマンス情報(&Q)"), "",
     QT_TRANSLATE_NOOP("qzo::app::CatalogPlan", "パフォーマンス情報|データベースの状態を表示します。"), 107,
     "mnuAdmin", "pnlAdmin"},
    {"actAdminDustBox", QT_TRANSLATE_NOOP("qzo::app::CatalogPlan", "ごみ箱(&R)"), "",
     QT_TRANSLATE_NOOP("qzo::app::CatalogPlan", "ごみ箱|データベースにあるごみ箱の管理を行います。"), 111,
     "mnuAdmin", "pnlAdmin"},
    {"actAdminExport", QT_TRANSLATE_NOOP("qzo::app::CatalogPlan", "エクスポート(&E)"), "",
     QT_TRANSLATE_NOOP("qzo::app::CatalogPlan", "エクスポート|エクスポート操作画面を開きます。"), 7,
     "mnuAdmin", ""},
    {"actAdminExportdp", QT_TRANSLATE_NOOP("qzo::app::CatalogPlan", "エクスポート DataPump(&F)"), "",
     QT_TRANSLATE_NOOP("qzo::app::CatalogPlan", "エクスポート|エクスポート DataPump操作画面を開きます。"),
     124, "mnuAdmin", ""},
    {"actAdminImport", QT_TRANSLATE_NOOP("qzo::app::CatalogPlan", "インポート(&I)"), "",
     QT_TRANSLATE_NOOP("qzo::app::CatalogPlan", "インポート|インポート操作画面を開きます。"), 8, "mnuAdmin",
     ""},
    {"actAdminImportdp", QT_TRANSLATE_NOOP("qzo::app::CatalogPlan", "インポート DataPump(&J)"), "",
     QT_TRANSLATE_NOOP("qzo::app::CatalogPlan", "インポート|インポート DataPump操作画面を開きます。"), 125,
     "mnuAdmin", ""},
    {"actAdminLoad", QT_TRANSLATE_NOOP("qzo::app::CatalogPlan", "ロード(&O)"), "",
     QT_TRANSLATE_NOOP("qzo::app::CatalogPlan", "ロード|SQL*Loader操作画面を開きます。"), 9, "mnuAdmin", ""},
    {"actAdminStatsPack", QT_TRANSLATE_NOOP("qzo::app::CatalogPlan", "STATSPACK(&P)"), "", "", 116,
     "mnuAdmin", ""},
    {"actToolCommandSetup", QT_TRANSLATE_NOOP("qzo::app::CatalogPlan", "ユーザー定義コマンドの登録(&M)"), "",
     QT_TRANSLATE_NOOP("qzo::app::CatalogPlan",
                       "ユーザー定義コマンドの登録|ユーザー定義コマンドの登録画面を開きます。"),
     -1, "mnuCommandMenu", ""},
    {"actToolReportSetup", QT_TRANSLATE_NOOP("qzo::app::CatalogPlan", "レポート定義の登録(&R)"), "",
     QT_TRANSLATE_NOOP("qzo::app::CatalogPlan", "レポート定義の登録|レポート定義の登録画面を開きます。"), -1,
     "mnuReportMenu", ""},
    {"actViewComp", QT_TRANSLATE_NOOP("qzo::app::CatalogPlan", "オブジェクト比較(&C)"), "",
     QT_TRANSLATE_NOOP("qzo::app::CatalogPlan", "オブジェクト比較|オブジェクト比較画面を開きます。"), 119,
     "mnuTool", "pnlTool2"},
    {"actToolIndexAdviser", QT_TRANSLATE_NOOP("qzo::app::CatalogPlan", "インデックスアドバイザ(&I)"), "",
     QT_TRANSLATE_NOOP("qzo::app::CatalogPlan",
                       "インデックスアドバイザ|インデックスアドバイザ画面を開きます。"),
     120, "mnuTool", "pnlTool2"},
    {"actViewSQLCatch", QT_TRANSLATE_NOOP("qzo::app::CatalogPlan", "SQLキャッチ(&T)"), "",
     QT_TRANSLATE_NOOP("qzo::app::CatalogPlan",
                       "SQLキャッチ|データベースで実行されているSQL文を監視します。"),
     105, "mnuTool", "pnlTool2"},
    {"actViewSQLMonitor", QT_TRANSLATE_NOOP("qzo::app::CatalogPlan", "リアルタイムSQLモニタ(&R)"), "",
     QT_TRANSLATE_NOOP("qzo::app::CatalogPlan",
                       "リアルタイムSQLモニタ|データベースで実行されているSQL文をリアルタイム監視します。"),
     176, "mnuTool", "pnlTool2"},
    {"actViewSQLCRUD", QT_TRANSLATE_NOOP("qzo::app::CatalogPlan", "テーブルアクセス表(&A)"), "",
     QT_TRANSLATE_NOOP("qzo::app::CatalogPlan", "テーブルアクセス表"), 106, "mnuTool", "pnlTool2"},
    {"actToolDBTest", QT_TRANSLATE_NOOP("qzo::app::CatalogPlan", "DB負荷テスト(&D)"), "", "", -1, "mnuTool",
     ""},
    {"actToolScriptOption", QT_TRANSLATE_NOOP("qzo::app::CatalogPlan", "スクリプト出力オプション(&S)..."), "",
     QT_TRANSLATE_NOOP("qzo::app::CatalogPlan", "スクリプト出力オプション|スクリプト出力の設定を行います。"),
     -1, "mnuTool", ""},
    {"actToolOptionMigration", QT_TRANSLATE_NOOP("qzo::app::CatalogPlan", "設定移行(&O)"), "", "", -1,
     "mnuTool", ""},
    {"actHelpSupport", QT_TRANSLATE_NOOP("qzo::app::CatalogPlan", "サポート情報(&S)..."), "",
     QT_TRANSLATE_NOOP("qzo::app::CatalogPlan", "サポート情報|サポートに必要な情報を表示します。"), -1,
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
        c.AddPlannedWindowKind(QString::fromLatin1(k.name), {},
                               QCoreApplication::translate("qzo::app::CatalogPlan", k.caption));
    for (const PlannedCommand& p : kCommands) {
        TCommand command;
        command.name = QString::fromLatin1(p.name);
        command.caption = QCoreApplication::translate("qzo::app::CatalogPlan", p.caption);
        command.shortcut = QKeySequence(QString::fromLatin1(p.shortcut));
        command.hint = QCoreApplication::translate("qzo::app::CatalogPlan", p.hint);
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
