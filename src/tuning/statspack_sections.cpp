#include "tuning/statspack_sections.h"

#include <QCoreApplication>

namespace qzo::tuning {

namespace {

struct Section {
    const char* title;
    const char* description;
};

// clang-format off
const char* const kDataBase = QT_TRANSLATE_NOOP("qzo::tuning::TfrmStatsPack", "インスタンス名やOracleバージョンなどの基本的な情報を表示します。");
const char* const kHostName = QT_TRANSLATE_NOOP("qzo::tuning::TfrmStatsPack", "ホスト名やプラットフォーム、CPU数、物理メモリ量などのホストの情報を表示します。");
const char* const kSnapshot = QT_TRANSLATE_NOOP("qzo::tuning::TfrmStatsPack", "レポート対象の開始・終了スナップショットのIDと取得日時、セッション数を表示します。");
const char* const kCacheSizes = QT_TRANSLATE_NOOP("qzo::tuning::TfrmStatsPack", "バッファ・キャッシュ、共有プール、ログ・バッファなどのサイズを表示します。");
const char* const kLoadProfile = QT_TRANSLATE_NOOP("qzo::tuning::TfrmStatsPack", "LoadProfileセクションから、システムの負荷特性が分かります。この項目の情報を定期的に記録し、\r\nシステム負荷の基準を策定することで、負荷変動を認識できます。");
const char* const kEfficiency = QT_TRANSLATE_NOOP("qzo::tuning::TfrmStatsPack", "バッファ・キャッシュ・ヒット率やライブラリ・キャッシュ・ヒット率などの計算結果を表示します。 ");
const char* const kTop5 = QT_TRANSLATE_NOOP("qzo::tuning::TfrmStatsPack", "開始・終了スナップショット間で、特に待機時間が長かった待機イベントのTop5が表示され、\r\nパフォーマンスにおけるボトルネックの確認を行うことができます。");
const char* const kHostCPU = QT_TRANSLATE_NOOP("qzo::tuning::TfrmStatsPack", "ホストのCPU使用率(ユーザー、システム、アイドル)とロード・アベレージを表示します。");
const char* const kInstanceCPU = QT_TRANSLATE_NOOP("qzo::tuning::TfrmStatsPack", "インスタンスが使用したCPU時間と、ホストのCPU時間に占めるその割合を表示します。");
const char* const kMemoryStatistics = QT_TRANSLATE_NOOP("qzo::tuning::TfrmStatsPack", "ホストのメモリ量と、開始・終了スナップショット時点のSGAとPGAのサイズを表示します。");
const char* const kTimeModel = QT_TRANSLATE_NOOP("qzo::tuning::TfrmStatsPack", "DB時間やDB CPUなど、時間モデル統計の内訳を表示します。\r\nデータベースの処理時間がどこで費やされたかが分かります。");
const char* const kWaitEvents = QT_TRANSLATE_NOOP("qzo::tuning::TfrmStatsPack", "待機イベント情報を表示します。パフォーマンスの悪化の原因分析に使用します。");
const char* const kBackgroundWait = QT_TRANSLATE_NOOP("qzo::tuning::TfrmStatsPack", "バックグラウンド・プロセスの待機イベント情報を表示します。");
const char* const kForegroundWait = QT_TRANSLATE_NOOP("qzo::tuning::TfrmStatsPack", "ユーザー・セッション(フォアグラウンド)の待機イベント情報を表示します。");
const char* const kWaitHistogram = QT_TRANSLATE_NOOP("qzo::tuning::TfrmStatsPack", "待機イベントごとに、待機時間の分布をヒストグラムで表示します。");
const char* const kSqlCPU = QT_TRANSLATE_NOOP("qzo::tuning::TfrmStatsPack", "CPU時間が最も長かったSQLと、そのSQL実行におけるパフォーマンス・データが表示されます。");
const char* const kSqlElapsed = QT_TRANSLATE_NOOP("qzo::tuning::TfrmStatsPack", "経過時間が最も長かったSQLと、そのSQL実行におけるパフォーマンス・データが表示されます。");
const char* const kSqlGets = QT_TRANSLATE_NOOP("qzo::tuning::TfrmStatsPack", "バッファ・ゲット(論理読込み)数が最も多かったSQLと、そのSQL実行におけるパフォーマンス・データが表示されます。");
const char* const kSqlReads = QT_TRANSLATE_NOOP("qzo::tuning::TfrmStatsPack", "物理読込み数が最も多かったSQLと、そのSQL実行におけるパフォーマンス・データが表示されます。");
const char* const kSqlExecutions = QT_TRANSLATE_NOOP("qzo::tuning::TfrmStatsPack", "実行回数が最も多かったSQLと、そのSQL実行におけるパフォーマンス・データが表示されます。");
const char* const kSqlParse = QT_TRANSLATE_NOOP("qzo::tuning::TfrmStatsPack", "解析コール数が最も多かったSQLと、そのSQL実行におけるパフォーマンス・データが表示されます。");
const char* const kActivity = QT_TRANSLATE_NOOP("qzo::tuning::TfrmStatsPack", "インスタンスの各種統計値を、合計と1秒あたり・1トランザクションあたりの値で表示します。");
const char* const kOSStatistics = QT_TRANSLATE_NOOP("qzo::tuning::TfrmStatsPack", "開始・終了スナップショット間のOSの詳細を表示します。");
const char* const kIOFunction = QT_TRANSLATE_NOOP("qzo::tuning::TfrmStatsPack", "バッファ・キャッシュ読込み、LGWR、DBWRなどの機能ごとに、I/O量と待機時間の概要を表示します。");
const char* const kTablespaceIO = QT_TRANSLATE_NOOP("qzo::tuning::TfrmStatsPack", "各表領域ごとの物理読込みと物理書き込みの合計数が表示され、\r\nディスクI/Oの集中している表領域を特定できます。");
const char* const kFileIO = QT_TRANSLATE_NOOP("qzo::tuning::TfrmStatsPack", "データファイルごとの物理読込みと物理書き込みの合計数が表示され、\r\nディスクI/Oの集中しているファイルを特定できます。");
const char* const kFileReadHistogram = QT_TRANSLATE_NOOP("qzo::tuning::TfrmStatsPack", "データファイルごとに、単一ブロック読込みにかかった時間の分布をヒストグラムで表示します。");
const char* const kRecovery = QT_TRANSLATE_NOOP("qzo::tuning::TfrmStatsPack", "インスタンス・リカバリにかかる時間と、そのために読み込むREDOブロック数の見積りを表示します。");
const char* const kDynamicComponents = QT_TRANSLATE_NOOP("qzo::tuning::TfrmStatsPack", "自動メモリ管理でサイズが変わるSGAコンポーネントの現在のサイズと、サイズ変更の操作を表示します。");
const char* const kBufferAdvisory = QT_TRANSLATE_NOOP("qzo::tuning::TfrmStatsPack", "バッファ・キャッシュのサイズを変えた場合の物理読込み数の見積りを表示します。");
const char* const kBufferStatistics = QT_TRANSLATE_NOOP("qzo::tuning::TfrmStatsPack", "バッファ・プールごとのゲット数、物理読込み数、物理書込み数と待機の回数を表示します。");
const char* const kPgaTarget = QT_TRANSLATE_NOOP("qzo::tuning::TfrmStatsPack", "PGA_AGGREGATE_TARGETの設定値と、PGAメモリの使用状況を表示します。");
const char* const kPgaHistogram = QT_TRANSLATE_NOOP("qzo::tuning::TfrmStatsPack", "作業領域のサイズごとに、最適実行、ワンパス実行、マルチパス実行の回数を表示します。");
const char* const kPgaAdvisory = QT_TRANSLATE_NOOP("qzo::tuning::TfrmStatsPack", "PGA_AGGREGATE_TARGETを変えた場合のキャッシュ・ヒット率などの見積りを表示します。");
const char* const kProcessMemory = QT_TRANSLATE_NOOP("qzo::tuning::TfrmStatsPack", "プロセスのメモリ使用量を、SQL、PL/SQLなどのカテゴリ別に集計して表示します。");
const char* const kTopProcessMemory = QT_TRANSLATE_NOOP("qzo::tuning::TfrmStatsPack", "メモリ使用量の多いプロセスを、その内訳(コンポーネント)とともに表示します。");
const char* const kLatch = QT_TRANSLATE_NOOP("qzo::tuning::TfrmStatsPack", "ラッチ統計が表示され、競合しているラッチを特定できます。");
const char* const kSegLogical = QT_TRANSLATE_NOOP("qzo::tuning::TfrmStatsPack", "論理読込み数が最も多かったセグメント(表や索引)を表示します。");
const char* const kSegPhysical = QT_TRANSLATE_NOOP("qzo::tuning::TfrmStatsPack", "物理読込み数が最も多かったセグメント(表や索引)を表示します。");
const char* const kDictionaryCache = QT_TRANSLATE_NOOP("qzo::tuning::TfrmStatsPack", "データ・ディクショナリ・キャッシュの取得要求数とミス率を表示します。");
const char* const kLibraryCache = QT_TRANSLATE_NOOP("qzo::tuning::TfrmStatsPack", "ライブラリ・キャッシュの名前空間ごとの取得要求数、ピン数、リロード数を表示します。");
const char* const kRuleSets = QT_TRANSLATE_NOOP("qzo::tuning::TfrmStatsPack", "ルール・セットの評価回数や評価にかかった時間などの統計を表示します。");
const char* const kPoolAdvisory = QT_TRANSLATE_NOOP("qzo::tuning::TfrmStatsPack", "共有プールのサイズ設定に関するアドバイスを提供します。");
const char* const kSgaSummary = QT_TRANSLATE_NOOP("qzo::tuning::TfrmStatsPack", "SGAの各領域(固定サイズ、可変サイズ、データベース・バッファ、REDOバッファ)のサイズを表示します。");
const char* const kSgaBreakdown = QT_TRANSLATE_NOOP("qzo::tuning::TfrmStatsPack", "SGAのプールごとの構成要素について、開始・終了スナップショット間のサイズの変化を表示します。");
const char* const kSqlMemory = QT_TRANSLATE_NOOP("qzo::tuning::TfrmStatsPack", "SQL(カーソル)が使用している共有メモリの統計を表示します。");
const char* const kInitOra = QT_TRANSLATE_NOOP("qzo::tuning::TfrmStatsPack", "デフォルト値以外に設定された初期化パラメータを表示します。");

const Section kSections[] = {
    {"DataBase", kDataBase},
    {"Host Name", kHostName},
    {"Snapshot", kSnapshot},
    {"Cache Sizes", kCacheSizes},
    {"Load Profile", kLoadProfile},
    {"Instance Efficiency Indicators", kEfficiency},
    {"Instance Efficiency Percentages", kEfficiency},
    {"Top 5 Timed Events", kTop5},
    {"Host CPU", kHostCPU},
    {"Instance CPU", kInstanceCPU},
    {"Memory Statistics", kMemoryStatistics},
    {"Time Model System Stats", kTimeModel},
    {"Wait Events", kWaitEvents},
    {" Wait Events", kWaitEvents},
    {"Background Wait Events", kBackgroundWait},
    {" Background Wait Events", kBackgroundWait},
    {"Foreground Wait Events", kForegroundWait},
    {"Wait Event Histogram", kWaitHistogram},
    {" Wait Event Histogram", kWaitHistogram},
    {"SQL ordered by CPU", kSqlCPU},
    {" SQL ordered by CPU", kSqlCPU},
    {"SQL ordered by Elapsed time for DB", kSqlElapsed},
    {" SQL ordered by Elapsed time for DB", kSqlElapsed},
    {"SQL ordered by Gets", kSqlGets},
    {" SQL ordered by Gets", kSqlGets},
    {"SQL ordered by Reads", kSqlReads},
    {" SQL ordered by Reads", kSqlReads},
    {"SQL ordered by Executions", kSqlExecutions},
    {" SQL ordered by Executions", kSqlExecutions},
    {"SQL ordered by Parse Calls", kSqlParse},
    {" SQL ordered by Parse Calls", kSqlParse},
    {"Instance Activity Stats", kActivity},
    {" Instance Activity Stats", kActivity},
    {"OS Statistics - detail", kOSStatistics},
    {"OS Statistics", kOSStatistics},
    {" IO Stat by Function - summary", kIOFunction},
    {"IO Stat by Function - summary", kIOFunction},
    {"Tablespace IO Stats", kTablespaceIO},
    {" Tablespace IO Stats", kTablespaceIO},
    {"File IO Stats", kFileIO},
    {" File IO Stats", kFileIO},
    {"File Read Histogram Stats", kFileReadHistogram},
    {" File Read Histogram Stats", kFileReadHistogram},
    {"Instance Recovery Stats", kRecovery},
    {"Memory Dynamic Components", kDynamicComponents},
    {"Buffer Pool Advisory", kBufferAdvisory},
    {"Buffer Pool Statistics", kBufferStatistics},
    {" Buffer Pool Statistics", kBufferStatistics},
    {"PGA Aggr Target Stats", kPgaTarget},
    {" PGA Aggr Target Stats", kPgaTarget},
    {"PGA Aggr Target Histogram", kPgaHistogram},
    {"PGA Memory Advisory", kPgaAdvisory},
    {"Process Memory Summary Stats", kProcessMemory},
    {" Process Memory Summary Stats", kProcessMemory},
    {"Top Process Memory (by component)", kTopProcessMemory},
    {"Latch Activity", kLatch},
    {" Latch Activity", kLatch},
    {"Segments by Logical Reads", kSegLogical},
    {"Segments by Physical Reads", kSegPhysical},
    {"Dictionary Cache Stats", kDictionaryCache},
    {" Dictionary Cache Stats", kDictionaryCache},
    {"Library Cache Activity", kLibraryCache},
    {"Rule Sets", kRuleSets},
    {" Rule Sets", kRuleSets},
    {"Shared Pool Advisory", kPoolAdvisory},
    {" Shared Pool Advisory", kPoolAdvisory},
    {"SGA Target Advisory", kPoolAdvisory},
    {" SGA Target Advisory", kPoolAdvisory},
    {"SGA Memory Summary", kSgaSummary},
    {" SGA Memory Summary", kSgaSummary},
    {"SGA breakdown difference", kSgaBreakdown},
    {"SQL Memory Statistics", kSqlMemory},
    {" SQL Memory Statistics", kSqlMemory},
    {"init.ora Parameters", kInitOra},
    {" init.ora Parameters", kInitOra},
};
// clang-format on

}  // namespace

void GetItemDescTable(QStringList& value, QStringList& desc) {
    value.clear();
    desc.clear();
    value.reserve(int(std::size(kSections)));
    desc.reserve(int(std::size(kSections)));
    for (const Section& s : kSections) {
        value << QString::fromUtf8(s.title);
        desc << QCoreApplication::translate("qzo::tuning::TfrmStatsPack", s.description);
    }
}

QString SectionDescription(const QStringList& value, const QStringList& desc, const QString& title) {
    if (title.isEmpty())
        return QString();
    for (int i = 0; i < value.size() && i < desc.size(); ++i)
        if (value[i].compare(title, Qt::CaseInsensitive) == 0)
            return desc[i];
    return QString();
}

QStringList SectionReserveWords(const QStringList& value) {
    QStringList words;
    words.reserve(value.size());
    for (const QString& title : value)
        words << QStringLiteral("QZSTS") + title;
    return words;
}

}  // namespace qzo::tuning
