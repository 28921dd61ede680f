<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>TfrmObject</name>
    <message>
        <source>新規作成(&amp;N)</source>
        <translation>Ne&amp;w Object</translation>
    </message>
    <message>
        <source>テーブル(&amp;T)</source>
        <translation>&amp;Table</translation>
    </message>
    <message>
        <source>インデックス(&amp;I)</source>
        <translation>&amp;Index</translation>
    </message>
    <message>
        <source>ビュー(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>JAVAソース(&amp;J)</source>
        <translation>&amp;Java Source</translation>
    </message>
    <message>
        <source>JAVAクラス(&amp;C)</source>
        <translation>Java &amp;Class</translation>
    </message>
    <message>
        <source>JAVAリソース(&amp;R)</source>
        <translation>Java &amp;Resource</translation>
    </message>
    <message>
        <source>プロシージャ(&amp;P)</source>
        <translation>&amp;Procedure</translation>
    </message>
    <message>
        <source>ファンクション(&amp;F)</source>
        <translation>&amp;Function</translation>
    </message>
    <message>
        <source>パッケージ(&amp;K)</source>
        <translation>Pac&amp;kage</translation>
    </message>
    <message>
        <source>パッケージボディ(&amp;B)</source>
        <translation>Package &amp;Body</translation>
    </message>
    <message>
        <source>タイプ(&amp;O)</source>
        <translation>T&amp;ype</translation>
    </message>
    <message>
        <source>タイプボディ(&amp;Y)</source>
        <translation>Type B&amp;ody</translation>
    </message>
    <message>
        <source>トリガー(&amp;G)</source>
        <translation>Tri&amp;gger</translation>
    </message>
    <message>
        <source>シーケンス(&amp;Q)</source>
        <translation>Se&amp;quence</translation>
    </message>
    <message>
        <source>クラスタ(&amp;U)</source>
        <translation>Cl&amp;uster</translation>
    </message>
    <message>
        <source>シノニム(&amp;S)</source>
        <translation>&amp;Synonym</translation>
    </message>
    <message>
        <source>マテリアライズドビュー(&amp;M)</source>
        <translation>&amp;Materialized View</translation>
    </message>
    <message>
        <source>マテリアライズドビューログ(&amp;L)</source>
        <translation>Materialized View &amp;Log</translation>
    </message>
    <message>
        <source>リフレッシュグループ(&amp;E)</source>
        <translation>R&amp;efresh Group</translation>
    </message>
    <message>
        <source>データベースリンク(&amp;D)</source>
        <translation>&amp;Database Link</translation>
    </message>
    <message>
        <source>ライブラリ(&amp;A)</source>
        <translation>Libr&amp;ary</translation>
    </message>
    <message>
        <source>制約(&amp;N)</source>
        <translation>Co&amp;nstraint</translation>
    </message>
    <message>
        <source>開く(&amp;O)</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>定義情報を開く</source>
        <translation>Open Definition</translation>
    </message>
    <message>
        <source>ソースを開く</source>
        <translation>Open Source</translation>
    </message>
    <message>
        <source>データを開く</source>
        <translation>Open Data</translation>
    </message>
    <message>
        <source>データを開く(件数指定)</source>
        <translation>Open Data (Row Limit)</translation>
    </message>
    <message>
        <source>実行(&amp;E)</source>
        <translation>&amp;Execute</translation>
    </message>
    <message>
        <source>再コンパイル(&amp;C)</source>
        <translation>Recomp&amp;ile</translation>
    </message>
    <message>
        <source>削除(&amp;D)</source>
        <translation>&amp;Drop</translation>
    </message>
    <message>
        <source>名前の変更(&amp;M)</source>
        <translation>Rena&amp;me</translation>
    </message>
    <message>
        <source>コピー(&amp;C)</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>貼り付け(&amp;V)</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>スクリプト出力(&amp;S)</source>
        <translation>&amp;Generate Script</translation>
    </message>
    <message>
        <source>印刷(&amp;P)</source>
        <translation>P&amp;rint</translation>
    </message>
    <message>
        <source>インデックス再構築(&amp;B)</source>
        <translation>Re&amp;build Index</translation>
    </message>
    <message>
        <source>データベースとの接続が切断されました。（接続名：%1 @ %2）</source>
        <translation>The connection to the database was lost. (Connection: %1 @ %2)</translation>
    </message>
    <message>
        <source>データベースとの接続が切断されています。（接続名：%1 @ %2）<byte value="xd"/>
再接続しますか？</source>
        <translation>The connection to the database is lost. (Connection: %1 @ %2)
Reconnect?</translation>
    </message>
    <message>
        <source>データベースとの接続が切断されています。再接続するには、[ファイル]メニューの[再接続]を選択してください。</source>
        <translation>The connection to the database is lost. To reconnect, choose [Reconnect] in the [File] menu.</translation>
    </message>
    <message>
        <source>ユーザー→オブジェクト順に表示</source>
        <translation>Show by user, then object</translation>
    </message>
    <message>
        <source>オブジェクト→ユーザー順に表示</source>
        <translation>Show by object, then user</translation>
    </message>
    <message>
        <source>データベース選択時にオブジェクト一覧を表示する</source>
        <translation>List the objects when the database is selected</translation>
    </message>
    <message>
        <source>ユーザー選択時に従属オブジェクトを表示する</source>
        <translation>Show dependent objects when a user is selected</translation>
    </message>
    <message>
        <source>表示</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>すべてのユーザー</source>
        <translation>All users</translation>
    </message>
    <message>
        <source>ログインユーザー</source>
        <translation>Logon user</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>オブジェクト名検索</source>
        <translation>Find object name</translation>
    </message>
    <message>
        <source>データベースに接続中です．．．</source>
        <translation>Connecting to the database...</translation>
    </message>
    <message>
        <source>データベースに再接続しました。</source>
        <translation>Reconnected to the database.</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>COMMITされていない変更はデータベースに反映されていません。</source>
        <translation>Changes that were not committed have not reached the database.</translation>
    </message>
    <message>
        <source>開いているウィンドウと編集中の内容はそのまま残ります。<byte value="xd"/>
再接続しますか？</source>
        <translation>The open windows and what you are editing stay as they are.
Reconnect?</translation>
    </message>
</context>
<context>
    <name>qzo::connection::ClientDiscovery</name>
    <message>
        <source>Oracleクライアントのライブラリ（%1）が見つかりません。<byte value="xd"/>
次の場所を順に探しました:<byte value="xd"/>
</source>
        <translation>The Oracle client library (%1) was not found.
These places were searched in order:
</translation>
    </message>
    <message>
        <source>  システムのライブラリ検索パス（/etc/ld.so.conf）<byte value="xd"/>
Oracleクライアント（Instant Client）をインストールし、オプションの ORACLE_HOME にそのフォルダを指定するか、環境変数 ORACLE_HOME または LD_LIBRARY_PATH にそのフォルダを設定して、プログラムを起動し直してください。</source>
        <translation>  The system&apos;s library search path (/etc/ld.so.conf)
Install the Oracle client (Instant Client) and give its folder as ORACLE_HOME in the options,
or set the environment variable ORACLE_HOME or LD_LIBRARY_PATH to it, then start the program again.</translation>
    </message>
    <message>
        <source>Oracleクライアントのライブラリを読み込めませんでした。<byte value="xd"/>
%1<byte value="xd"/>
Oracleクライアントがインストールされているかご確認ください。</source>
        <translation>The Oracle client library could not be loaded.
%1
Check that the Oracle client is installed.</translation>
    </message>
    <message>
        <source>内部エラー($156)</source>
        <translation>Internal error ($156)</translation>
    </message>
    <message>
        <source>OracleクライアントとZentroveのbit数が一致していません。</source>
        <translation>The Oracle client and Zentrove differ in bitness (32/64-bit).</translation>
    </message>
    <message>
        <source>Oracleクライアントのライブラリ（%1）を読み込めませんでした。<byte value="xd"/>
Oracleクライアントがインストールされているかご確認ください。</source>
        <translation>The Oracle client library (%1) could not be loaded.
Check that the Oracle client is installed.</translation>
    </message>
</context>
<context>
    <name>qzo::connection::ConnectText</name>
    <message>
        <source>ホストを入力して下さい。</source>
        <translation>Enter the host.</translation>
    </message>
    <message>
        <source>ホスト %1 に使用できない文字が含まれています。</source>
        <translation>The host %1 contains characters that cannot be used.</translation>
    </message>
    <message>
        <source>ポート番号は 1 から 65535 の間で入力して下さい。</source>
        <translation>Enter a port number from 1 to 65535.</translation>
    </message>
    <message>
        <source>SIDを入力して下さい。</source>
        <translation>Enter the SID.</translation>
    </message>
    <message>
        <source>サービス名を入力して下さい。</source>
        <translation>Enter the service name.</translation>
    </message>
    <message>
        <source>サービス名またはSID %1 に使用できない文字が含まれています。</source>
        <translation>The service name or SID %1 contains characters that cannot be used.</translation>
    </message>
    <message>
        <source>ウォレットのフォルダー名に使用できない文字 %1 が含まれています。</source>
        <translation>The wallet folder name contains a character that cannot be used: %1.</translation>
    </message>
    <message>
        <source>(制御文字)</source>
        <translation>(control character)</translation>
    </message>
</context>
<context>
    <name>qzo::connection::ConnectionFile</name>
    <message>
        <source>XMLファイル(*.xml)</source>
        <translation>XML files (*.xml)</translation>
    </message>
    <message>
        <source>名前を付けて保存</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>ファイルの選択</source>
        <translation>Select File</translation>
    </message>
    <message>
        <source>出力する接続先リストがありません。</source>
        <translation>There is no connection list to write.</translation>
    </message>
    <message>
        <source>接続先リストを出力しますか?</source>
        <translation>Write the connection list?</translation>
    </message>
    <message>
        <source>パスワードも出力する(スクランブル化)</source>
        <translation>Include passwords (scrambled)</translation>
    </message>
    <message>
        <source>接続先リストを出力しました。</source>
        <translation>The connection list has been written.</translation>
    </message>
    <message>
        <source>ファイルを読み込みますか?</source>
        <translation>Read the file?</translation>
    </message>
    <message>
        <source>既存の接続先と同じものは上書きする</source>
        <translation>Overwrite connections that already exist</translation>
    </message>
    <message>
        <source>このバージョンのファイルには対応していません。</source>
        <translation>Files of this version are not supported.</translation>
    </message>
    <message>
        <source>指定されたファイルの形式を認識できません。</source>
        <translation>The format of the file is not recognized.</translation>
    </message>
    <message>
        <source>接続先リストを読み込みました。</source>
        <translation>The connection list has been read.</translation>
    </message>
</context>
<context>
    <name>qzo::connection::ConnectionTexts</name>
    <message>
        <source>Amazon RDSへの接続が切断され再接続されました。<byte value="xd"/>
[オプション]-[データ]-[データ編集時に自動的に COMMIT する]を<byte value="xd"/>
有効にするのを推奨します。</source>
        <translation>The connection to Amazon RDS was lost and has been re-established.
Enabling [Options]-[Data]-[COMMIT automatically when editing data]
is recommended.</translation>
    </message>
    <message>
        <source>オブジェクトリスト - %1 @ %2</source>
        <translation>Object List - %1 @ %2</translation>
    </message>
    <message>
        <source>COMMIT/ROLLBACKされていない変更があります。どのように処理しますか？<byte value="xd"/>
（接続名：%1 @ %2）<byte value="xd"/>
※COMMIT/ROLLBACK実行後は、接続を切断します。切断したくない場合は「キャンセル」を押してください。</source>
        <translation>There are changes that were neither committed nor rolled back. What should be done with them?
(Connection: %1 @ %2)
* After COMMIT or ROLLBACK the connection is closed. To keep it, choose Cancel.</translation>
    </message>
</context>
<context>
    <name>qzo::connection::ObjectActionsSql</name>
    <message>
        <source>新規オブジェクト名を入力してください。</source>
        <translation>Enter the new object name.</translation>
    </message>
    <message>
        <source>同じスキーマに同じ名前のオブジェクトは作成できません。</source>
        <translation>An object of the same name cannot be created in the same schema.</translation>
    </message>
</context>
<context>
    <name>qzo::connection::ObjectListColumns</name>
    <message>
        <source>オブジェクト名</source>
        <translation>Object Name</translation>
    </message>
    <message>
        <source>スキーマ</source>
        <translation>Schema</translation>
    </message>
    <message>
        <source>タイプ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>表領域名</source>
        <translation>Tablespace</translation>
    </message>
    <message>
        <source>空き領域</source>
        <translation>Free</translation>
    </message>
    <message>
        <source>使用領域</source>
        <translation>Used</translation>
    </message>
    <message>
        <source>行数</source>
        <translation>Rows</translation>
    </message>
    <message>
        <source>REC長</source>
        <translation>Row Length</translation>
    </message>
    <message>
        <source>バックアップ</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>IM列ストア</source>
        <translation>In-Memory</translation>
    </message>
    <message>
        <source>コメント</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>テーブル名</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>断片化割合</source>
        <translation>Fragmentation</translation>
    </message>
    <message>
        <source>テーブル所有者</source>
        <translation>Table Owner</translation>
    </message>
    <message>
        <source>テーブルタイプ</source>
        <translation>Table Type</translation>
    </message>
    <message>
        <source>監視ステータス</source>
        <translation>Monitoring</translation>
    </message>
    <message>
        <source>監視開始日</source>
        <translation>Monitoring Start</translation>
    </message>
    <message>
        <source>監視終了日</source>
        <translation>Monitoring End</translation>
    </message>
    <message>
        <source>使用有無</source>
        <translation>Used</translation>
    </message>
    <message>
        <source>状態</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>トリガータイプ</source>
        <translation>Trigger Type</translation>
    </message>
    <message>
        <source>イベント</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>使用</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>最終番号</source>
        <translation>Last Number</translation>
    </message>
    <message>
        <source>最小値</source>
        <translation>Min Value</translation>
    </message>
    <message>
        <source>最大値</source>
        <translation>Max Value</translation>
    </message>
    <message>
        <source>増分</source>
        <translation>Increment</translation>
    </message>
    <message>
        <source>サイクル</source>
        <translation>Cycle</translation>
    </message>
    <message>
        <source>順序生成</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>キャッシュ</source>
        <translation>Cache</translation>
    </message>
    <message>
        <source>クラスタタイプ</source>
        <translation>Cluster Type</translation>
    </message>
    <message>
        <source>ＤＢリンク</source>
        <translation>DB Link</translation>
    </message>
    <message>
        <source>変更可能</source>
        <translation>Updatable</translation>
    </message>
    <message>
        <source>更新属性</source>
        <translation>Refresh Mode</translation>
    </message>
    <message>
        <source>更新方法</source>
        <translation>Refresh Method</translation>
    </message>
    <message>
        <source>更新日</source>
        <translation>Last Refresh</translation>
    </message>
    <message>
        <source>ログテーブル名</source>
        <translation>Log Table</translation>
    </message>
    <message>
        <source>次回更新日</source>
        <translation>Next Refresh</translation>
    </message>
    <message>
        <source>間隔</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>ユーザーＩＤ</source>
        <translation>User ID</translation>
    </message>
    <message>
        <source>接続先名</source>
        <translation>Connect String</translation>
    </message>
    <message>
        <source>作成日</source>
        <translation>Created</translation>
    </message>
    <message>
        <source>制約タイプ</source>
        <translation>Constraint Type</translation>
    </message>
    <message>
        <source>作成日時</source>
        <translation>Created</translation>
    </message>
    <message>
        <source>更新日時</source>
        <translation>Last DDL</translation>
    </message>
</context>
<context>
    <name>qzo::connection::ObjectToolsSql</name>
    <message>
        <source>検索を完了しました。</source>
        <translation>The search has finished.</translation>
    </message>
    <message>
        <source>スクリプトを作成できなかったため、次のオブジェクトは検索していません。<byte value="xd"/>
%1</source>
        <translation>The following objects were not searched because their scripts could not be made.
%1</translation>
    </message>
</context>
<context>
    <name>qzo::connection::Registration</name>
    <message>
        <source>現行データベース [ %1 @ %2 ] のトランザクションを COMMIT しました。</source>
        <translation>The transaction of the current database [ %1 @ %2 ] has been committed.</translation>
    </message>
    <message>
        <source>現行データベース [ %1 @ %2 ] のトランザクションを ROLLBACK しました。</source>
        <translation>The transaction of the current database [ %1 @ %2 ] has been rolled back.</translation>
    </message>
    <message>
        <source>コミット(&amp;C)</source>
        <translation>&amp;Commit</translation>
    </message>
    <message>
        <source>ロールバック(&amp;R)</source>
        <translation>&amp;Rollback</translation>
    </message>
    <message>
        <source>データベース切断(&amp;D)</source>
        <translation>&amp;Disconnect</translation>
    </message>
</context>
<context>
    <name>qzo::connection::ScriptOutput</name>
    <message>
        <source>ファイル %1 を開けません: %2</source>
        <translation>Cannot open the file %1: %2</translation>
    </message>
    <message>
        <source>スクリプトが出力されました。</source>
        <translation>The scripts have been written.</translation>
    </message>
    <message>
        <source>次のオブジェクトは定義を取得できなかったため、出力していません。</source>
        <translation>The following objects were not written because their definitions could not be read.</translation>
    </message>
    <message>
        <source>フォルダ %1 を作成できません。</source>
        <translation>Cannot create the folder %1.</translation>
    </message>
    <message>
        <source>他 %1 件</source>
        <translation>and %1 more</translation>
    </message>
</context>
<context>
    <name>qzo::connection::SourceBackup</name>
    <message>
        <source>SQLファイル(*.sql)</source>
        <translation>SQL files (*.sql)</translation>
    </message>
    <message>
        <source>テキストファイル(*.txt)</source>
        <translation>Text files (*.txt)</translation>
    </message>
    <message>
        <source>すべてのファイル(*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
    <message>
        <source>名前を付けて保存</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>フォルダ %1 を作成できません。</source>
        <translation>Cannot create the folder %1.</translation>
    </message>
</context>
<context>
    <name>qzo::connection::StatementGuard</name>
    <message>
        <source>本番の接続（%1）で、データを削除または変更する次の%2件のSQL文を実行します。<byte value="xd"/>
</source>
        <translation>On the production connection (%1), the following SQL statements (%2) that delete or change data will be executed.
</translation>
    </message>
    <message>
        <source>読み取り専用の接続（%1）では、データや定義を変更するSQL文は実行できません。<byte value="xd"/>
<byte value="xd"/>
%2</source>
        <translation>On the read-only connection (%1), SQL statements that change data or definitions cannot be executed.

%2</translation>
    </message>
    <message>
        <source>実行しますか？</source>
        <translation>Execute them?</translation>
    </message>
</context>
<context>
    <name>qzo::connection::TColorBoxEx</name>
    <message>
        <source>デフォルト</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>ゲインズボロ</source>
        <translation>Gainsboro</translation>
    </message>
    <message>
        <source>ライトイエロー</source>
        <translation>Light Yellow</translation>
    </message>
    <message>
        <source>ピーチパフ</source>
        <translation>Peach Puff</translation>
    </message>
    <message>
        <source>マネーグリーン</source>
        <translation>Money Green</translation>
    </message>
    <message>
        <source>ライトグリーン</source>
        <translation>Light Green</translation>
    </message>
    <message>
        <source>ライトシアン</source>
        <translation>Light Cyan</translation>
    </message>
    <message>
        <source>スカイブルー</source>
        <translation>Sky Blue</translation>
    </message>
    <message>
        <source>ライトブルー</source>
        <translation>Light Blue</translation>
    </message>
    <message>
        <source>プラム</source>
        <translation>Plum</translation>
    </message>
    <message>
        <source>カスタム...</source>
        <translation>Custom...</translation>
    </message>
</context>
<context>
    <name>qzo::connection::TObjectActions</name>
    <message>
        <source>定義を読み込めませんでした。</source>
        <translation>The definition could not be read.</translation>
    </message>
    <message>
        <source>データを開く(件数指定)</source>
        <translation>Open Data (Row Limit)</translation>
    </message>
    <message>
        <source>レコード件数</source>
        <translation>Number of rows</translation>
    </message>
    <message>
        <source>既定値にする</source>
        <translation>Make it the default</translation>
    </message>
    <message>
        <source>オブジェクトを再コンパイルしますか？</source>
        <translation>Recompile the objects?</translation>
    </message>
    <message>
        <source>オブジェクトが再コンパイルされました。</source>
        <translation>The objects have been recompiled.</translation>
    </message>
    <message>
        <source>コミットされていない変更があります。%1はCOMMITを実行するため、その変更も確定されます。続行しますか？</source>
        <translation>There are uncommitted changes. %1 issues a COMMIT, which commits them too. Continue?</translation>
    </message>
    <message>
        <source>削除時のエラーを無視する</source>
        <translation>Ignore errors while dropping</translation>
    </message>
    <message>
        <source>INCLUDING TABLES オプション</source>
        <translation>INCLUDING TABLES option</translation>
    </message>
    <message>
        <source>CASCADE CONSTRAINTS オプション</source>
        <translation>CASCADE CONSTRAINTS option</translation>
    </message>
    <message>
        <source>FORCE オプション</source>
        <translation>FORCE option</translation>
    </message>
    <message>
        <source>PURGE オプション</source>
        <translation>PURGE option</translation>
    </message>
    <message>
        <source>オブジェクトを削除しますか？</source>
        <translation>Drop the objects?</translation>
    </message>
    <message>
        <source>リフレッシュグループの削除</source>
        <translation>Dropping a refresh group</translation>
    </message>
    <message>
        <source>他ユーザー所有のデータベースリンクは変更できません。</source>
        <translation>A database link owned by another user cannot be changed.</translation>
    </message>
    <message>
        <source>オブジェクトが削除されました。</source>
        <translation>The objects have been dropped.</translation>
    </message>
    <message>
        <source>インデックスも含める</source>
        <translation>Include indexes</translation>
    </message>
    <message>
        <source>テーブルデータも含める</source>
        <translation>Include table data</translation>
    </message>
    <message>
        <source>新規オブジェクト名</source>
        <translation>New object name</translation>
    </message>
    <message>
        <source>新規インデックス名</source>
        <translation>New index name</translation>
    </message>
    <message>
        <source>テーブルデータの貼り付け</source>
        <translation>Pasting table data</translation>
    </message>
    <message>
        <source>選択したオブジェクトはコピーできません。</source>
        <translation>The selected objects cannot be copied.</translation>
    </message>
    <message>
        <source>オブジェクトが選択されていません。</source>
        <translation>No object is selected.</translation>
    </message>
    <message>
        <source>%1 を実行しますか？</source>
        <translation>Run %1?</translation>
    </message>
    <message>
        <source>コマンドを実行しました。</source>
        <translation>The command has run.</translation>
    </message>
    <message>
        <source>次のオブジェクトは定義を読み込めなかったため、印刷しません。<byte value="xd"/>
%1</source>
        <translation>The following objects are not printed because their definitions could not be read.
%1</translation>
    </message>
    <message>
        <source>選択したオブジェクト</source>
        <translation>Selected Objects</translation>
    </message>
</context>
<context>
    <name>qzo::connection::TObjectNavigator</name>
    <message>
        <source>使用中のINDEXが含まれているため、グラフを表示できません。</source>
        <translation>The chart cannot be shown because an index in use is among them.</translation>
    </message>
    <message>
        <source> [ESC]キーを押すと処理を中断</source>
        <translation> Press Esc to stop.</translation>
    </message>
    <message>
        <source>オブジェクトリスト(&amp;O)</source>
        <translation>&amp;Object List</translation>
    </message>
    <message>
        <source>新規作成(&amp;N)</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>レポート出力(&amp;X)</source>
        <translation>Rep&amp;orts</translation>
    </message>
    <message>
        <source>ユーザー定義コマンド(&amp;U)</source>
        <translation>&amp;User Commands</translation>
    </message>
    <message>
        <source>ユーザー選択時にオブジェクト一覧を表示する</source>
        <translation>List the objects when a user is selected</translation>
    </message>
    <message>
        <source>オブジェクトタイプ選択時にオブジェクト一覧を表示する</source>
        <translation>List the objects when an object type is selected</translation>
    </message>
    <message>
        <source>断片化割合を表示するため、一覧の索引ごとに ANALYZE INDEX ... VALIDATE STRUCTURE を実行します。
解析中の索引はロックされ、更新できません。
実行しますか？</source>
        <translation>To show the fragmentation, ANALYZE INDEX ... VALIDATE STRUCTURE runs for each index in the list.
An index being analyzed is locked and cannot be updated.
Run it?</translation>
    </message>
    <message>
        <source>クラスタ索引は実行できません。</source>
        <translation>This cannot be done for a cluster index.</translation>
    </message>
    <message>
        <source>エラーを無視する</source>
        <translation>Ignore errors</translation>
    </message>
    <message>
        <source>ONLINEオプション</source>
        <translation>ONLINE option</translation>
    </message>
    <message>
        <source>インデックス再構築を行いますか？</source>
        <translation>Rebuild the indexes?</translation>
    </message>
    <message>
        <source>再構築が完了しました。</source>
        <translation>The rebuild has finished.</translation>
    </message>
    <message>
        <source>インデックスの断片化解消</source>
        <translation>Index defragmentation</translation>
    </message>
    <message>
        <source>再構築に失敗しました。</source>
        <translation>The rebuild failed.</translation>
    </message>
</context>
<context>
    <name>qzo::connection::TObjectReport</name>
    <message>
        <source>フォルダ %1 を作成できません。</source>
        <translation>Cannot create the folder %1.</translation>
    </message>
    <message>
        <source>Excelファイルを作成できませんでした。<byte value="xd"/>
%1</source>
        <translation>The Excel file could not be created.
%1</translation>
    </message>
    <message>
        <source>レポート定義 %1 の BODYTOP または BODYCOUNT が正しくありません。</source>
        <translation>BODYTOP or BODYCOUNT of the report definition %1 is not valid.</translation>
    </message>
    <message>
        <source>名前を付けて保存</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>Excel ファイル マクロ有効(*.xlsm)|*.xlsm</source>
        <translation>Excel macro-enabled files (*.xlsm)|*.xlsm</translation>
    </message>
    <message>
        <source>Excelファイル(*.xlsx)|*.xlsx</source>
        <translation>Excel files (*.xlsx)|*.xlsx</translation>
    </message>
    <message>
        <source>ファイル名を入力して下さい。</source>
        <translation>Enter the file name.</translation>
    </message>
    <message>
        <source>テーブルまたはビューが選択されていません。</source>
        <translation>No table or view is selected.</translation>
    </message>
    <message>
        <source>%1 の出力が完了しました。</source>
        <translation>%1 has been written.</translation>
    </message>
    <message>
        <source>シート名を設定できませんでした。</source>
        <translation>The sheet names could not be set.</translation>
    </message>
    <message>
        <source>次のオブジェクトは出力できませんでした。<byte value="xd"/>
%1</source>
        <translation>The following objects could not be written.
%1</translation>
    </message>
</context>
<context>
    <name>qzo::connection::TObjectTools</name>
    <message>
        <source>インデックスの監視を開始</source>
        <translation>Start Index Monitoring</translation>
    </message>
    <message>
        <source>インデックスの監視を停止</source>
        <translation>Stop Index Monitoring</translation>
    </message>
    <message>
        <source>制約を有効にする</source>
        <translation>Enable Constraint</translation>
    </message>
    <message>
        <source>制約を有効にする|選択中の制約を有効状態にします。</source>
        <translation>Enable Constraint|Enables the selected constraints.</translation>
    </message>
    <message>
        <source>制約を無効にする</source>
        <translation>Disable Constraint</translation>
    </message>
    <message>
        <source>制約を無効にする|選択中の制約を無効状態にします。</source>
        <translation>Disable Constraint|Disables the selected constraints.</translation>
    </message>
    <message>
        <source>エクスポート(&amp;R)</source>
        <translation>E&amp;xport</translation>
    </message>
    <message>
        <source>エクスポート|選択中のオブジェクトをエクスポートします。</source>
        <translation>Export|Exports the selected objects.</translation>
    </message>
    <message>
        <source>エクスポート DataPump(&amp;F)</source>
        <translation>Export (D&amp;ata Pump)</translation>
    </message>
    <message>
        <source>エクスポート-DataPump-|選択中のオブジェクトをエクスポートします。</source>
        <translation>Export (Data Pump)|Exports the selected objects with Data Pump.</translation>
    </message>
    <message>
        <source>ロード(&amp;L)</source>
        <translation>&amp;Load</translation>
    </message>
    <message>
        <source>ロード|選択したテーブルオブジェクトを対象に SQL*Loader を実行します。</source>
        <translation>Load|Runs SQL*Loader for the selected tables.</translation>
    </message>
    <message>
        <source>接続(&amp;C)</source>
        <translation>&amp;Connect</translation>
    </message>
    <message>
        <source>接続|選択したユーザーで新たにデータベースに接続します。</source>
        <translation>Connect|Opens a new connection as the selected user.</translation>
    </message>
    <message>
        <source>ユーザー情報(&amp;U)</source>
        <translation>&amp;User Information</translation>
    </message>
    <message>
        <source>ユーザー情報|ユーザー情報を表示します。</source>
        <translation>User Information|Shows the user information.</translation>
    </message>
    <message>
        <source>表領域情報(&amp;T)</source>
        <translation>&amp;Tablespace Information</translation>
    </message>
    <message>
        <source>表領域情報|表領域情報を表示します。</source>
        <translation>Tablespace Information|Shows the tablespace information.</translation>
    </message>
    <message>
        <source>セッション情報(&amp;S)</source>
        <translation>&amp;Session Information</translation>
    </message>
    <message>
        <source>セッション情報|セッション情報を表示します。</source>
        <translation>Session Information|Shows the session information.</translation>
    </message>
    <message>
        <source>ロック情報(&amp;L)</source>
        <translation>&amp;Lock Information</translation>
    </message>
    <message>
        <source>ロック情報|ロック情報を表示します。</source>
        <translation>Lock Information|Shows the lock information.</translation>
    </message>
    <message>
        <source>ジョブ情報(&amp;J)</source>
        <translation>&amp;Job Information</translation>
    </message>
    <message>
        <source>ジョブ情報|ジョブ情報を表示します。</source>
        <translation>Job Information|Shows the job information.</translation>
    </message>
    <message>
        <source>データベース情報(&amp;D)</source>
        <translation>Database &amp;Information</translation>
    </message>
    <message>
        <source>データベース情報|データベース情報を表示します。</source>
        <translation>Database Information|Shows the database information.</translation>
    </message>
    <message>
        <source>エクスポート(&amp;P)</source>
        <translation>&amp;Export</translation>
    </message>
    <message>
        <source>エクスポート|選択中のデータベースまたはユーザーをエクスポートします。</source>
        <translation>Export|Exports the selected database or user.</translation>
    </message>
    <message>
        <source>エクスポート-DataPump-|選択中のデータベースまたはユーザーをエクスポートします。</source>
        <translation>Export (Data Pump)|Exports the selected database or user with Data Pump.</translation>
    </message>
    <message>
        <source>断片化割合表示</source>
        <translation>Show Fragmentation</translation>
    </message>
    <message>
        <source>断片化の割合を表示します。(インデックス一覧)</source>
        <translation>Shows the fragmentation (index list).</translation>
    </message>
    <message>
        <source>シノニム作成(&amp;Y)</source>
        <translation>Create S&amp;ynonym</translation>
    </message>
    <message>
        <source>相関 - クロスリファレンス(&amp;F)</source>
        <translation>Cross Re&amp;ference</translation>
    </message>
    <message>
        <source>マトリックス表(&amp;M)</source>
        <translation>Ob&amp;ject Matrix</translation>
    </message>
    <message>
        <source>権限(&amp;G)</source>
        <translation>Pri&amp;vileges</translation>
    </message>
    <message>
        <source>統計情報(&amp;A)</source>
        <translation>&amp;Statistics</translation>
    </message>
    <message>
        <source>コメントチェック(&amp;O)</source>
        <translation>Commen&amp;t Check</translation>
    </message>
    <message>
        <source>ワークスペースに追加(&amp;W)</source>
        <translation>Add to Wor&amp;kspace</translation>
    </message>
    <message>
        <source>全文検索</source>
        <translation>Full-Text Search</translation>
    </message>
    <message>
        <source>エラーを無視する</source>
        <translation>Ignore errors</translation>
    </message>
    <message>
        <source>接続中のスキーマ以外が所有するインデックスに<byte value="xd"/>
この操作を行うことはできません。</source>
        <translation>This cannot be done for indexes
owned by a schema other than the connected one.</translation>
    </message>
    <message>
        <source>インデックスの監視を開始しますか？<byte value="xd"/>
(ALTER INDEX ～ MONITORING USAGE)</source>
        <translation>Start monitoring the indexes?
(ALTER INDEX ... MONITORING USAGE)</translation>
    </message>
    <message>
        <source>インデックスの監視を停止しますか？<byte value="xd"/>
(ALTER INDEX ～ NOMONITORING USAGE)</source>
        <translation>Stop monitoring the indexes?
(ALTER INDEX ... NOMONITORING USAGE)</translation>
    </message>
    <message>
        <source>インデックスの監視を開始しました。</source>
        <translation>Index monitoring has started.</translation>
    </message>
    <message>
        <source>インデックスの監視を停止しました。</source>
        <translation>Index monitoring has stopped.</translation>
    </message>
    <message>
        <source>制約を有効にしますか？</source>
        <translation>Enable the constraints?</translation>
    </message>
    <message>
        <source>制約を無効にしますか？</source>
        <translation>Disable the constraints?</translation>
    </message>
    <message>
        <source>NOVALIDATE オプション</source>
        <translation>NOVALIDATE option</translation>
    </message>
    <message>
        <source>CASCADE オプション</source>
        <translation>CASCADE option</translation>
    </message>
    <message>
        <source>制約を有効にしました。</source>
        <translation>The constraints have been enabled.</translation>
    </message>
    <message>
        <source>制約を無効にしました。</source>
        <translation>The constraints have been disabled.</translation>
    </message>
</context>
<context>
    <name>qzo::connection::TfrmConnection</name>
    <message>
        <source>接続先リスト取込</source>
        <translation>Import Connection List</translation>
    </message>
    <message>
        <source>取込(&amp;I)</source>
        <translation>&amp;Import</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source> 異なるバージョンのZentroveに登録された接続先リストを取り込みます</source>
        <translation> Imports the connection list of another version of Zentrove</translation>
    </message>
    <message>
        <source>バージョン</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>ユーザー</source>
        <translation>User</translation>
    </message>
    <message>
        <source>識別色</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>データベース</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>コメント</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>取込可能な接続情報が見つかりません。</source>
        <translation>No connections to import were found.</translation>
    </message>
    <message>
        <source>接続情報を取り込みました。</source>
        <translation>The connections have been imported.</translation>
    </message>
</context>
<context>
    <name>qzo::connection::TfrmLogon</name>
    <message>
        <source>ログオン</source>
        <translation>Log On</translation>
    </message>
    <message>
        <source>接続</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>上へ移動</source>
        <translation>Move Up</translation>
    </message>
    <message>
        <source>下へ移動</source>
        <translation>Move Down</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>接続先リストの取込</source>
        <translation>Import Connection List</translation>
    </message>
    <message>
        <source>接続先リスト書込</source>
        <translation>Write Connection List</translation>
    </message>
    <message>
        <source>接続先リスト読込</source>
        <translation>Read Connection List</translation>
    </message>
    <message>
        <source>ユーザー</source>
        <translation>User</translation>
    </message>
    <message>
        <source>データベース</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>コメント</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>OS認証</source>
        <translation>OS authentication</translation>
    </message>
    <message>
        <source>パスワード</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>ユーザー欄のアカウントをプロキシとして、このユーザーのセッションを開きます。パスワードはプロキシのアカウントのものです。</source>
        <translation>Opens a session of this user through the account in the User box as proxy. The password is the proxy account&apos;s.</translation>
    </message>
    <message>
        <source>プロキシ・クライアント</source>
        <translation>Proxy client</translation>
    </message>
    <message>
        <source>ネットサービス名・接続文字列</source>
        <translation>Net service name / connect string</translation>
    </message>
    <message>
        <source>ホスト・ポート・サービス名</source>
        <translation>Host, port and service name</translation>
    </message>
    <message>
        <source>接続方法</source>
        <translation>Connect by</translation>
    </message>
    <message>
        <source>ホスト</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>ポート</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>サービス名</source>
        <translation>Service name</translation>
    </message>
    <message>
        <source>プロトコル</source>
        <translation>Protocol</translation>
    </message>
    <message>
        <source>TLSの証明書を持つウォレットのフォルダーです。ユーザーとパスワードを空にしてOS認証にすると、ウォレットの資格証明で接続します。</source>
        <translation>The folder of the wallet holding the TLS certificates. With the user and password empty and OS authentication on, the wallet&apos;s credentials are used to connect.</translation>
    </message>
    <message>
        <source>ウォレットのフォルダーを選択します。</source>
        <translation>Selects the wallet folder.</translation>
    </message>
    <message>
        <source>ウォレット</source>
        <translation>Wallet</translation>
    </message>
    <message>
        <source>接続モード</source>
        <translation>Connect as</translation>
    </message>
    <message>
        <source>文字コード</source>
        <translation>Character set</translation>
    </message>
    <message>
        <source>通常接続</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>AMAZON RDS への接続</source>
        <translation>Amazon RDS</translation>
    </message>
    <message>
        <source>接続先</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>識別色</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>本番</source>
        <translation>Production</translation>
    </message>
    <message>
        <source>WHERE句のないUPDATE・DELETE、MERGE、TRUNCATE、DROPなどを実行する前に確認します。</source>
        <translation>Asks before UPDATE or DELETE without a WHERE clause, MERGE, TRUNCATE, DROP and the like.</translation>
    </message>
    <message>
        <source>読み取り専用</source>
        <translation>Read only</translation>
    </message>
    <message>
        <source>データや定義を変更するSQL文を実行しません。</source>
        <translation>Does not execute SQL statements that change data or definitions.</translation>
    </message>
    <message>
        <source>区分</source>
        <translation>Marks</translation>
    </message>
    <message>
        <source>接続先リストに登録する</source>
        <translation>Save in the connection list</translation>
    </message>
    <message>
        <source>ウォレットのフォルダー</source>
        <translation>Wallet Folder</translation>
    </message>
    <message>
        <source>%sを入力して下さい。</source>
        <translation>Enter the %s.</translation>
    </message>
    <message>
        <source>ユーザー名</source>
        <translation>user name</translation>
    </message>
</context>
<context>
    <name>qzo::connection::TfrmScriptOption</name>
    <message>
        <source> 出力先 </source>
        <translation> Destination </translation>
    </message>
    <message>
        <source>出力先</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>同時に出力するスクリプトを一つにまとめる</source>
        <translation>Put the scripts written together into one file</translation>
    </message>
    <message>
        <source>タイプに応じたサブフォルダを作成する</source>
        <translation>Create a subfolder for each type</translation>
    </message>
    <message>
        <source>すでに同じファイルが存在する場合は上書きする</source>
        <translation>Overwrite files that already exist</translation>
    </message>
    <message>
        <source>名前TBL</source>
        <translation>Name table</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source> スキーマ名の出力 </source>
        <translation> Schema name </translation>
    </message>
    <message>
        <source>常に出力する</source>
        <translation>Always</translation>
    </message>
    <message>
        <source>ログインユーザーと違うスキーマの場合に出力する</source>
        <translation>When the schema differs from the logon user</translation>
    </message>
    <message>
        <source>オブジェクト所有者と違うスキーマの場合に出力する</source>
        <translation>When the schema differs from the object owner</translation>
    </message>
    <message>
        <source>出力しない</source>
        <translation>Never</translation>
    </message>
    <message>
        <source>自身のスクリプトに追加</source>
        <translation>Add to the object&apos;s script</translation>
    </message>
    <message>
        <source>別フォルダに出力</source>
        <translation>Write into another folder</translation>
    </message>
    <message>
        <source>別ファイルに出力</source>
        <translation>Write into another file</translation>
    </message>
    <message>
        <source>テーブルスクリプト出力時、データも出力(INSERT文)</source>
        <translation>Write the data with table scripts (INSERT statements)</translation>
    </message>
    <message>
        <source>テーブルスクリプトに従属インデックスも追加する</source>
        <translation>Add dependent indexes to table scripts</translation>
    </message>
    <message>
        <source>オブジェクト権限を出力する</source>
        <translation>Write object privileges</translation>
    </message>
    <message>
        <source>ビューのスクリプト出力時、項目名を出力する</source>
        <translation>Write column names in view scripts</translation>
    </message>
    <message>
        <source> エクステント情報の出力 </source>
        <translation> Extent information </translation>
    </message>
    <message>
        <source>ビューのスクリプト出力時、FORCE オプションを付加する</source>
        <translation>Add the FORCE option to view scripts</translation>
    </message>
    <message>
        <source>空白行を出力しない</source>
        <translation>Leave out blank lines</translation>
    </message>
    <message>
        <source>出力先を指定してください。</source>
        <translation>Specify the destination.</translation>
    </message>
    <message>
        <source>名前TBLで設定されたテーブルが利用できる形式のテーブルではありません。<byte value="xd"/>
※名前TBLの詳細についてはヘルプ→「名称変換テーブル」をご覧ください。</source>
        <translation>The table set as the name table does not have a usable form.
* For details of the name table, see Help → &quot;Name Conversion Table&quot;.</translation>
    </message>
    <message>
        <source>出力先の設定</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>SQLファイル(*.sql)</source>
        <translation>SQL files (*.sql)</translation>
    </message>
    <message>
        <source>すべてのファイル(*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
    <message>
        <source>出力先を選択して下さい。</source>
        <translation>Select the destination.</translation>
    </message>
    <message>
        <source>スクリプト出力</source>
        <translation>Generate Scripts</translation>
    </message>
    <message>
        <source>開始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>スクリプト出力オプション</source>
        <translation>Script Output Options</translation>
    </message>
</context>
<context>
    <name>qzo::shell::ProgramArguments</name>
    <message>
        <source>使い方: qzo [オプション] [スイッチ...] [file.sql...]
Zentrove for Oracle: Oracle データベースの開発と管理のためのデスクトップ クライアント。

オプション:
  -h, --help      この説明を表示して終了する
  -v, --version   バージョンを表示して終了する

スイッチ（大文字でも小文字でもよい。同じ種類は最後のものが有効）:
  /U=user[/password][@database]
                  起動時にログオンする。database はネット サービス名、Easy Connect
                  文字列（host[:port][/service]）または接続記述子。&quot;/&quot; や &quot;@&quot; を
                  含むパスワードは二重引用符で囲む（中の引用符は &quot;&quot;）。ここで指定した
                  パスワードは、起動中に同じマシンの他のユーザーから見えることがある。
                  保存した接続の方が安全。
  /SYSDBA         AS SYSDBA でログオンする
  /SYSOPER        AS SYSOPER でログオンする
  /CHARSET=name   ログオンのクライアント文字セット（AL32UTF8、JA16SJIS など）
  /RDS            データベースはマネージド クラウド サービス（Amazon RDS for Oracle）
  /V=number       サーバーに問い合わせず、このサーバー バージョン（DBVer）とみなす
  /D              サーバー バージョンにかかわらず PL/SQL デバッガーを使えるようにする

ファイルはそれぞれ SQL ウィンドウで開く。プログラムが既に動いている時は、そのプログラムで
開く。

環境変数: QZO_CONFIG_DIR（設定。既定は ~/.config/qzo）、QZO_DATA_DIR（データ
フォルダー。既定は ~/.local/share）、ORACLE_HOME、TNS_ADMIN、NLS_LANG、
LD_LIBRARY_PATH（Oracle クライアントを探す場所）、TERMINAL（SQL*Plus）。
終了コード: 正常終了は 0、受け付けないコマンドラインは 2。
qzo(1) を参照。
</source>
        <translation>Usage: qzo [option] [switch...] [file.sql...]
Zentrove for Oracle, a desktop client for developing and administering Oracle databases.

Options:
  -h, --help      print this text and exit
  -v, --version   print the version and exit

Switches (upper or lower case; the last of each kind wins):
  /U=user[/password][@database]
                  log on at start; the database is a net service name, an
                  Easy Connect string (host[:port][/service]) or a connect
                  descriptor; a password holding &quot;/&quot; or &quot;@&quot; goes in double
                  quotes (&quot;&quot; for a quote inside). Other users of the machine
                  may see a password given here while the program starts: a
                  saved connection is the safer way.
  /SYSDBA         log on AS SYSDBA
  /SYSOPER        log on AS SYSOPER
  /CHARSET=name   the client character set of the logon (AL32UTF8, JA16SJIS, ...)
  /RDS            the database is a managed cloud service (Amazon RDS for Oracle)
  /V=number       assume this server version (DBVer) instead of asking the server
  /D              offer the PL/SQL debugger whatever the server version

Each file opens in an SQL window of its own; while a copy of the program runs,
the files open in that copy.

Environment: QZO_CONFIG_DIR (settings, default ~/.config/qzo), QZO_DATA_DIR
(data folder, default ~/.local/share), ORACLE_HOME, TNS_ADMIN, NLS_LANG,
LD_LIBRARY_PATH (where the Oracle client is looked for), TERMINAL (SQL*Plus).
Exit status: 0 after a normal end, 2 for a command line it does not take.
See qzo(1).
</translation>
    </message>
    <message>
        <source>qzo: %1（qzo --help でオプションの一覧を表示）
</source>
        <translation>qzo: %1 (qzo --help lists the options)
</translation>
    </message>
</context>
<context>
    <name>qzo::tools::AnalyzeStatements</name>
    <message>
        <source>統計情報の収集が完了しました。</source>
        <translation>Statistics have been gathered.</translation>
    </message>
    <message>
        <source>統計情報を削除しました。</source>
        <translation>Statistics have been deleted.</translation>
    </message>
    <message>
        <source>構造チェックを完了しました。</source>
        <translation>Structure validation has finished.</translation>
    </message>
    <message>
        <source>連鎖行チェックを完了しました。</source>
        <translation>Chained row check has finished.</translation>
    </message>
    <message>
        <source>割合を入力して下さい。</source>
        <translation>Enter the sample percentage.</translation>
    </message>
    <message>
        <source>割合は1以上、100以下の整数を入力して下さい。</source>
        <translation>Enter a whole number from 1 to 100 as the sample percentage.</translation>
    </message>
</context>
<context>
    <name>qzo::tools::CompareResults</name>
    <message>
        <source>内容一致</source>
        <translation>Identical</translation>
    </message>
    <message>
        <source>内容不一致</source>
        <translation>Different</translation>
    </message>
    <message>
        <source>比較先１にのみ存在</source>
        <translation>Only in source 1</translation>
    </message>
    <message>
        <source>比較先２にのみ存在</source>
        <translation>Only in source 2</translation>
    </message>
    <message>
        <source>比較不可</source>
        <translation>Not comparable</translation>
    </message>
</context>
<context>
    <name>qzo::tools::DataGenSql</name>
    <message>
        <source>%1～%2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>開始値の値が大きすぎます。</source>
        <translation>The start value is too large.</translation>
    </message>
    <message>
        <source>終了値の値が大きすぎます。</source>
        <translation>The end value is too large.</translation>
    </message>
    <message>
        <source>増分値が指定されていません。</source>
        <translation>No increment is given.</translation>
    </message>
    <message>
        <source>接頭句が指定されていません。</source>
        <translation>No prefix is given.</translation>
    </message>
    <message>
        <source>設定内容が指定されていません。</source>
        <translation>No content is chosen.</translation>
    </message>
    <message>
        <source>指定した長さが列の長さを超えています。</source>
        <translation>The given length exceeds the length of the column.</translation>
    </message>
    <message>
        <source>From ＞ To の指定はできません。</source>
        <translation>From must not be later than To.</translation>
    </message>
    <message>
        <source>選択値が指定されていません。</source>
        <translation>No values to choose from are given.</translation>
    </message>
    <message>
        <source>固定値が指定されていません。</source>
        <translation>No fixed value is given.</translation>
    </message>
    <message>
        <source>固定値として設定された値が無効です。</source>
        <translation>The value given as the fixed value is not valid.</translation>
    </message>
    <message>
        <source>テンプレートファイルが指定されていません。</source>
        <translation>No template file is given.</translation>
    </message>
    <message>
        <source>リンクテーブルが指定されていません。</source>
        <translation>No link table is given.</translation>
    </message>
    <message>
        <source>リンクテーブル列が指定されていません。</source>
        <translation>No link table column is given.</translation>
    </message>
    <message>
        <source>マスターテーブル列が指定されていません。</source>
        <translation>No parent table column is given.</translation>
    </message>
    <message>
        <source>作成件数を入力して下さい。</source>
        <translation>Enter the number of rows to create.</translation>
    </message>
    <message>
        <source>親テーブルを指定して下さい。</source>
        <translation>Specify the parent table.</translation>
    </message>
    <message>
        <source>主キーのないテーブルのUPDATEは行えません。</source>
        <translation>A table without a primary key cannot be updated.</translation>
    </message>
    <message>
        <source>いずれかの項目に設定値を指定して下さい。</source>
        <translation>Give a rule to at least one column.</translation>
    </message>
</context>
<context>
    <name>qzo::tools::GrepDialog</name>
    <message>
        <source>検索文字列</source>
        <translation>Search text</translation>
    </message>
    <message>
        <source> 対象オブジェクト </source>
        <translation> Objects to search </translation>
    </message>
    <message>
        <source>現在選択中のオブジェクト</source>
        <translation>The selected objects</translation>
    </message>
    <message>
        <source>現在一覧表示されているオブジェクト</source>
        <translation>The objects now listed</translation>
    </message>
    <message>
        <source>現在選択中のスキーマ、タイプで再検索したオブジェクト</source>
        <translation>The objects found again by the selected schema and type</translation>
    </message>
    <message>
        <source>全てのオブジェクト</source>
        <translation>All objects</translation>
    </message>
    <message>
        <source>大文字小文字を区別する</source>
        <translation>Match case</translation>
    </message>
    <message>
        <source>開始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>検索する文字列を指定して下さい。</source>
        <translation>Enter the text to search for.</translation>
    </message>
</context>
<context>
    <name>qzo::tools::ObjectPrivileges</name>
    <message>
        <source>ALTER(定義変更権)</source>
        <translation>ALTER (alter definition)</translation>
    </message>
    <message>
        <source>DELETE(データ削除権)</source>
        <translation>DELETE (delete rows)</translation>
    </message>
    <message>
        <source>EXECUTE(プログラム実行権)</source>
        <translation>EXECUTE (run program)</translation>
    </message>
    <message>
        <source>INDEX(索引作成権)</source>
        <translation>INDEX (create index)</translation>
    </message>
    <message>
        <source>INSERT(データ追加権)</source>
        <translation>INSERT (insert rows)</translation>
    </message>
    <message>
        <source>READ(ディレクトリ読込権)</source>
        <translation>READ (read directory)</translation>
    </message>
    <message>
        <source>REFERENCES(制約作成権)</source>
        <translation>REFERENCES (create constraint)</translation>
    </message>
    <message>
        <source>SELECT(データ問合せ権)</source>
        <translation>SELECT (query rows)</translation>
    </message>
    <message>
        <source>UPDATE(データ更新権)</source>
        <translation>UPDATE (update rows)</translation>
    </message>
    <message>
        <source>WRITE(ディレクトリ書込権)</source>
        <translation>WRITE (write directory)</translation>
    </message>
</context>
<context>
    <name>qzo::tools::Registration</name>
    <message>
        <source>スクリプト実行</source>
        <translation>Run Scripts</translation>
    </message>
    <message>
        <source>マトリックス表</source>
        <translation>Object Matrix</translation>
    </message>
    <message>
        <source>コメントチェック</source>
        <translation>Comment Check</translation>
    </message>
    <message>
        <source>権限</source>
        <translation>Privileges</translation>
    </message>
    <message>
        <source>統計情報</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>SQLテンプレート</source>
        <translation>SQL Templates</translation>
    </message>
    <message>
        <source>データ生成ツール</source>
        <translation>Test Data Generator</translation>
    </message>
</context>
<context>
    <name>qzo::tools::ReportDefinition</name>
    <message>
        <source>行の指定が無効です。</source>
        <translation>The row is not valid.</translation>
    </message>
    <message>
        <source>桁の指定が無効です。</source>
        <translation>The column is not valid.</translation>
    </message>
    <message>
        <source>定義タイプを入力して下さい。</source>
        <translation>Choose the definition type.</translation>
    </message>
    <message>
        <source>Excel定義名を入力して下さい。</source>
        <translation>Enter the Excel definition name.</translation>
    </message>
    <message>
        <source>Excel定義名に「%1」記号は使用できません。</source>
        <translation>The Excel definition name must not contain &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>同じExcel定義名が既に存在しています。</source>
        <translation>An Excel definition with the same name already exists.</translation>
    </message>
</context>
<context>
    <name>qzo::tools::SetTypes</name>
    <message>
        <source>未指定</source>
        <translation>Not set</translation>
    </message>
    <message>
        <source>連番</source>
        <translation>Sequence</translation>
    </message>
    <message>
        <source>連番(日付)</source>
        <translation>Sequence (date)</translation>
    </message>
    <message>
        <source>乱数値(数値)</source>
        <translation>Random number</translation>
    </message>
    <message>
        <source>乱数値(文字)</source>
        <translation>Random string</translation>
    </message>
    <message>
        <source>乱数値(日時)</source>
        <translation>Random date</translation>
    </message>
    <message>
        <source>選択値</source>
        <translation>Choice of values</translation>
    </message>
    <message>
        <source>固定値</source>
        <translation>Fixed value</translation>
    </message>
    <message>
        <source>テンプレート</source>
        <translation>Template</translation>
    </message>
    <message>
        <source>リンクテーブル値</source>
        <translation>Link table value</translation>
    </message>
    <message>
        <source>親テーブル値</source>
        <translation>Parent table value</translation>
    </message>
</context>
<context>
    <name>qzo::tools::TDataGenerator</name>
    <message>
        <source>SQL 文のパラメータが列の数より少なくなっています。(%1)</source>
        <translation>The statement has fewer parameters than the table has columns. (%1)</translation>
    </message>
    <message>
        <source>リンクテーブルの問合せがありません。(%1)</source>
        <translation>There is no query on the link table. (%1)</translation>
    </message>
    <message>
        <source>親テーブルに列 %1 がありません。</source>
        <translation>The parent table has no column %1.</translation>
    </message>
</context>
<context>
    <name>qzo::tools::TScriptEngine</name>
    <message>
        <source>ファイルの文字コードが一致していません。<byte value="xd"/>
%1</source>
        <translation>The file&apos;s character encoding does not match.
%1</translation>
    </message>
    <message>
        <source>データベースに接続されていません。</source>
        <translation>Not connected to a database.</translation>
    </message>
</context>
<context>
    <name>qzo::tools::TTemplateLibrary</name>
    <message>
        <source>ファイルを開けません。<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <translation>Cannot open the file.
%1
%2</translation>
    </message>
</context>
<context>
    <name>qzo::tools::TfrmAnalyze</name>
    <message>
        <source>統計情報</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>正確な統計を収集する</source>
        <translation>Compute exact statistics</translation>
    </message>
    <message>
        <source>推定の統計を収集する</source>
        <translation>Estimate statistics</translation>
    </message>
    <message>
        <source>統計情報を削除する</source>
        <translation>Delete statistics</translation>
    </message>
    <message>
        <source>構造のチェックを行う</source>
        <translation>Validate structure</translation>
    </message>
    <message>
        <source>従属オブジェクトも対象にする</source>
        <translation>Include dependent objects</translation>
    </message>
    <message>
        <source>移行行・連鎖行を表示する</source>
        <translation>List migrated and chained rows</translation>
    </message>
    <message>
        <source>割合</source>
        <translation>Sample</translation>
    </message>
    <message>
        <source>％</source>
        <translation>%</translation>
    </message>
    <message>
        <source>開始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>対象オブジェクトが選択されていません。</source>
        <translation>No object is selected.</translation>
    </message>
</context>
<context>
    <name>qzo::tools::TfrmComment</name>
    <message>
        <source>コメントチェック</source>
        <translation>Comment Check</translation>
    </message>
    <message>
        <source>一覧の内容を最新の状態に更新します。</source>
        <translation>Refreshes the list.</translation>
    </message>
    <message>
        <source>出力(&amp;P)</source>
        <translation>Out&amp;put</translation>
    </message>
    <message>
        <source>表の結果を外部に出力します。</source>
        <translation>Exports the list.</translation>
    </message>
    <message>
        <source>エクセル出力|実行結果をEXCELに出力します。</source>
        <translation>Export to Excel|Exports the list to Excel.</translation>
    </message>
    <message>
        <source>表の内容をクリップボードにコピーします。</source>
        <translation>Copies the list to the clipboard.</translation>
    </message>
    <message>
        <source>終了|画面を閉じます。</source>
        <translation>Exit|Closes the window.</translation>
    </message>
    <message>
        <source>ソースを表示(&amp;V)</source>
        <translation>&amp;View Source</translation>
    </message>
    <message>
        <source>該当のソースを表示します。</source>
        <translation>Shows the source of the line.</translation>
    </message>
    <message>
        <source>ソースからコメント行のみ抽出し一覧表示します。※不要なコメントの消し忘れや、コメント規約の確認などに使用することができます。</source>
        <translation>Lists only the comment lines of the sources. Use it to find leftover comments or to check comment conventions.</translation>
    </message>
    <message>
        <source>プログラム名</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>タイプ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>行番号</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>コメント</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>ファイルに出力しました。</source>
        <translation>The file has been written.</translation>
    </message>
    <message>
        <source>（コメントはありません）</source>
        <translation>(No comments)</translation>
    </message>
</context>
<context>
    <name>qzo::tools::TfrmComp</name>
    <message>
        <source>テーブル</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>インデックス</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>ビュー</source>
        <translation>View</translation>
    </message>
    <message>
        <source>JAVAソース</source>
        <translation>Java Source</translation>
    </message>
    <message>
        <source>JAVAクラス</source>
        <translation>Java Class</translation>
    </message>
    <message>
        <source>JAVAリソース</source>
        <translation>Java Resource</translation>
    </message>
    <message>
        <source>プロシージャ</source>
        <translation>Procedure</translation>
    </message>
    <message>
        <source>ファンクション</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>パッケージ</source>
        <translation>Package</translation>
    </message>
    <message>
        <source>パッケージボディ</source>
        <translation>Package Body</translation>
    </message>
    <message>
        <source>タイプ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>タイプボディ</source>
        <translation>Type Body</translation>
    </message>
    <message>
        <source>トリガー</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>シーケンス</source>
        <translation>Sequence</translation>
    </message>
    <message>
        <source>クラスタ</source>
        <translation>Cluster</translation>
    </message>
    <message>
        <source>シノニム</source>
        <translation>Synonym</translation>
    </message>
    <message>
        <source>マテリアライズドビュー</source>
        <translation>Materialized View</translation>
    </message>
    <message>
        <source>マテリアライズドビューログ</source>
        <translation>Materialized View Log</translation>
    </message>
    <message>
        <source>リフレッシュグループ</source>
        <translation>Refresh Group</translation>
    </message>
    <message>
        <source>データベースリンク</source>
        <translation>Database Link</translation>
    </message>
    <message>
        <source>ライブラリ</source>
        <translation>Library</translation>
    </message>
    <message>
        <source>(全て)</source>
        <translation>(ALL)</translation>
    </message>
    <message>
        <source>オブジェクト比較</source>
        <translation>Compare Objects</translation>
    </message>
    <message>
        <source>実行(&amp;E)</source>
        <translation>&amp;Run</translation>
    </message>
    <message>
        <source>オブジェクト比較を実行します。</source>
        <translation>Compares the objects.</translation>
    </message>
    <message>
        <source>出力(&amp;P)</source>
        <translation>Out&amp;put</translation>
    </message>
    <message>
        <source>Excel出力</source>
        <translation>Export to Excel</translation>
    </message>
    <message>
        <source>クリップボード出力</source>
        <translation>Copy to Clipboard</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>画面を閉じます。</source>
        <translation>Closes the window.</translation>
    </message>
    <message>
        <source>スキーマ</source>
        <translation>Schema</translation>
    </message>
    <message>
        <source>比較先１</source>
        <translation>Source 1</translation>
    </message>
    <message>
        <source>比較先２</source>
        <translation>Source 2</translation>
    </message>
    <message>
        <source> 表示するオブジェクトの条件 </source>
        <translation> Objects to show </translation>
    </message>
    <message>
        <source>比較先１にのみ存在する</source>
        <translation>Only in source 1</translation>
    </message>
    <message>
        <source>比較先２にのみ存在する</source>
        <translation>Only in source 2</translation>
    </message>
    <message>
        <source>内容不一致</source>
        <translation>Different</translation>
    </message>
    <message>
        <source>内容一致</source>
        <translation>Identical</translation>
    </message>
    <message>
        <source>オブジェクト</source>
        <translation>Objects</translation>
    </message>
    <message>
        <source>オブジェクト名</source>
        <translation>Object Name</translation>
    </message>
    <message>
        <source>比較結果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>開く(&amp;O)</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>比較先１のオブジェクトを開く</source>
        <translation>Open the Object in Source 1</translation>
    </message>
    <message>
        <source>比較先２のオブジェクトを開く</source>
        <translation>Open the Object in Source 2</translation>
    </message>
    <message>
        <source>表示するオブジェクト条件を指定して下さい。</source>
        <translation>Choose which objects to show.</translation>
    </message>
    <message>
        <source>比較先１のスキーマを指定して下さい。</source>
        <translation>Specify the schema of source 1.</translation>
    </message>
    <message>
        <source>比較先２のスキーマを指定して下さい。</source>
        <translation>Specify the schema of source 2.</translation>
    </message>
    <message>
        <source>比較先が同一の場所を示しています。</source>
        <translation>Both sources point to the same place.</translation>
    </message>
    <message>
        <source> 比較中... [ESC]キーを押すと処理を中断</source>
        <translation> Comparing... Press Esc to stop.</translation>
    </message>
    <message>
        <source>オブジェクト比較を終了しました。</source>
        <translation>The comparison has finished.</translation>
    </message>
    <message>
        <source>ファイルに出力しました。</source>
        <translation>The file has been written.</translation>
    </message>
</context>
<context>
    <name>qzo::tools::TfrmDataGenerate</name>
    <message>
        <source> [ESC]キーを押すと処理を中断</source>
        <translation> Press Esc to stop.</translation>
    </message>
    <message>
        <source>%1 件のデータを確定 (実行時間：%2)</source>
        <translation>%1 rows committed (elapsed: %2)</translation>
    </message>
    <message>
        <source>処理を中断しました。</source>
        <translation>Stopped.</translation>
    </message>
    <message>
        <source>以降のエラーを無視する</source>
        <translation>Ignore further errors</translation>
    </message>
    <message>
        <source>確定されていない変更があります。<byte value="xd"/>
コミットまたはロールバックしてから実行して下さい。</source>
        <translation>There are uncommitted changes.
Commit or roll back before running.</translation>
    </message>
    <message>
        <source>SQL 文の生成中...</source>
        <translation>Generating the SQL statement...</translation>
    </message>
    <message>
        <source>データ生成開始</source>
        <translation>Data generation started</translation>
    </message>
    <message>
        <source>データ生成中にエラーが発生しました。<byte value="xd"/>
処理を継続しますか？</source>
        <translation>An error occurred while generating data.
Continue?</translation>
    </message>
    <message>
        <source>エラーにより処理を中断しました。</source>
        <translation>Stopped because of an error.</translation>
    </message>
    <message>
        <source>データ作成処理が終了しました。</source>
        <translation>Data generation has finished.</translation>
    </message>
    <message>
        <source>データ更新開始</source>
        <translation>Data update started</translation>
    </message>
    <message>
        <source>エラーが発生しました。WHERE句の指定に誤りがないかご確認ください。</source>
        <translation>An error occurred. Check the WHERE clause.</translation>
    </message>
    <message>
        <source>データ更新処理が終了しました。</source>
        <translation>Data update has finished.</translation>
    </message>
    <message>
        <source>データ更新中にエラーが発生しました。<byte value="xd"/>
処理を継続しますか？</source>
        <translation>An error occurred while updating data.
Continue?</translation>
    </message>
    <message>
        <source>テストに失敗しました。</source>
        <translation>The test failed.</translation>
    </message>
    <message>
        <source>設定ファイルを保存できませんでした。<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <translation>The settings file could not be saved.
%1
%2</translation>
    </message>
    <message>
        <source>前回の設定値を読み込みますか？</source>
        <translation>Load the previous settings?</translation>
    </message>
    <message>
        <source>英字のみ</source>
        <translation>Letters only</translation>
    </message>
    <message>
        <source>数字のみ</source>
        <translation>Digits only</translation>
    </message>
    <message>
        <source>英数字</source>
        <translation>Letters and digits</translation>
    </message>
    <message>
        <source>全角文字</source>
        <translation>Full-width characters</translation>
    </message>
    <message>
        <source>メールアドレス</source>
        <translation>Email address</translation>
    </message>
    <message>
        <source>電話番号</source>
        <translation>Phone number</translation>
    </message>
    <message>
        <source>郵便番号</source>
        <translation>Postal code</translation>
    </message>
    <message>
        <source>日時 ( 時刻はランダムにセット )</source>
        <translation>Date and time (random time)</translation>
    </message>
    <message>
        <source>日付のみ ( 時刻は 0 時固定 )</source>
        <translation>Date only (time 00:00)</translation>
    </message>
    <message>
        <source>データ生成ツール</source>
        <translation>Test Data Generator</translation>
    </message>
    <message>
        <source>実行(&amp;E)</source>
        <translation>&amp;Run</translation>
    </message>
    <message>
        <source>テスト(&amp;T)</source>
        <translation>&amp;Test</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>スキーマ</source>
        <translation>Schema</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>項目名</source>
        <translation>Column</translation>
    </message>
    <message>
        <source>データ型</source>
        <translation>Data Type</translation>
    </message>
    <message>
        <source>必須</source>
        <translation>Required</translation>
    </message>
    <message>
        <source>設定値</source>
        <translation>Rule</translation>
    </message>
    <message>
        <source>パラメータ</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>オプション</source>
        <translation>Options</translation>
    </message>
    <message>
        <source> 結果</source>
        <translation> Result</translation>
    </message>
    <message>
        <source>[ESC]キーを押すと処理を中断</source>
        <translation>Press Esc to stop</translation>
    </message>
    <message>
        <source> データ生成方法 </source>
        <translation> Generation mode </translation>
    </message>
    <message>
        <source>通常のデータ生成</source>
        <translation>Generate new data</translation>
    </message>
    <message>
        <source>親テーブルのデータに従属するデータを作成</source>
        <translation>Create data that depends on the parent table&apos;s rows</translation>
    </message>
    <message>
        <source>既存データのUPDATE(※主キーのないテーブルには行えません)</source>
        <translation>UPDATE existing data (not for tables without a primary key)</translation>
    </message>
    <message>
        <source>作成件数</source>
        <translation>Rows to create</translation>
    </message>
    <message>
        <source>親テーブル名</source>
        <translation>Parent table</translation>
    </message>
    <message>
        <source>親テーブル１件あたりの子テーブルの件数</source>
        <translation>Child rows per parent row</translation>
    </message>
    <message>
        <source>～</source>
        <translation>to</translation>
    </message>
    <message>
        <source>※マスクデータを作成する場合、該当項目の設定値を「固定値」、内容を&apos;*****&apos;などとし、</source>
        <translation>* For masked data, set the rule of the column to &quot;Fixed value&quot; with a content such as &apos;*****&apos;,</translation>
    </message>
    <message>
        <source>&#x3000;その他の項目の設定値は「未指定」としてください。</source>
        <translation>   and leave the rule of the other columns &quot;Not set&quot;.</translation>
    </message>
    <message>
        <source>条件指定(WHERE句以降を記述)</source>
        <translation>Condition (what follows WHERE)</translation>
    </message>
    <message>
        <source>NULL比率(%)</source>
        <translation>NULL ratio (%)</translation>
    </message>
    <message>
        <source>増分値</source>
        <translation>Increment</translation>
    </message>
    <message>
        <source>全桁埋める ( 前ゼロを追加 )</source>
        <translation>Fill all digits (leading zeros)</translation>
    </message>
    <message>
        <source>接頭句をつける</source>
        <translation>Add a prefix</translation>
    </message>
    <message>
        <source>値範囲</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>固定値・SELECT文・FUNCTION名を入力して下さい。</source>
        <translation>Enter a fixed value, a SELECT statement or a FUNCTION name.</translation>
    </message>
    <message>
        <source>※１ 文字型の固定値を指定する場合は、値をシングルクォーテーション(&apos;)で囲む必要があります</source>
        <translation>*1 A fixed character value must be enclosed in single quotes (&apos;).</translation>
    </message>
    <message>
        <source>※２ SELECT 文を指定する場合は、文を ( ) で囲む必要があります。</source>
        <translation>*2 A SELECT statement must be enclosed in parentheses ( ).</translation>
    </message>
    <message>
        <source>最大桁数</source>
        <translation>Maximum digits</translation>
    </message>
    <message>
        <source>全桁埋める</source>
        <translation>Fill all digits</translation>
    </message>
    <message>
        <source>設定内容</source>
        <translation>Content</translation>
    </message>
    <message>
        <source>テンプレート1</source>
        <translation>Template 1</translation>
    </message>
    <message>
        <source>区切り文字</source>
        <translation>Separator</translation>
    </message>
    <message>
        <source>テンプレート2</source>
        <translation>Template 2</translation>
    </message>
    <message>
        <source>項目にセットする値の一覧を作成して下さい。</source>
        <translation>List the values to set into the column.</translation>
    </message>
    <message>
        <source>リンクテーブル名</source>
        <translation>Link table</translation>
    </message>
    <message>
        <source>表示件数</source>
        <translation>Rows shown</translation>
    </message>
    <message>
        <source>再表示</source>
        <translation>Show Again</translation>
    </message>
    <message>
        <source>データを更新します。よろしいですか？</source>
        <translation>The data will be updated. Continue?</translation>
    </message>
    <message>
        <source>データを生成します。よろしいですか？</source>
        <translation>The data will be generated. Continue?</translation>
    </message>
    <message>
        <source>データ生成のテストを行い、生成されるデータを表示します。<byte value="xd"/>
(実際にテーブルにはデータは生成されません。)よろしいですか？</source>
        <translation>A test run shows the data that would be generated.
(No data is written into the table.) Continue?</translation>
    </message>
    <message>
        <source>表示件数を入力して下さい。</source>
        <translation>Enter the number of rows to show.</translation>
    </message>
    <message>
        <source>丸め単位</source>
        <translation>Rounding unit</translation>
    </message>
</context>
<context>
    <name>qzo::tools::TfrmExecScrProgress</name>
    <message>
        <source>進捗状況</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>中断(&amp;D)</source>
        <translation>&amp;Stop</translation>
    </message>
    <message>
        <source>%1ファイル中 %2ファイル完了</source>
        <translation>%2 of %1 files done</translation>
    </message>
    <message>
        <source>正常終了：%1件&#x3000;エラー：%2件</source>
        <translation>Succeeded: %1   Errors: %2</translation>
    </message>
</context>
<context>
    <name>qzo::tools::TfrmExecScript</name>
    <message>
        <source>スクリプト実行</source>
        <translation>Run Scripts</translation>
    </message>
    <message>
        <source>SQLファイル(*.sql)</source>
        <translation>SQL files (*.sql)</translation>
    </message>
    <message>
        <source>テキストファイル(*.txt)</source>
        <translation>Text files (*.txt)</translation>
    </message>
    <message>
        <source>すべてのファイル(*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
    <message>
        <source>テキストファイル形式の文字コードが一致していない可能性があります。</source>
        <translation>The character encoding of the text file may not match.</translation>
    </message>
    <message>
        <source>外部出力オプションのテキストファイル形式と読込ファイルの文字コード形式を一致させてください。</source>
        <translation>Make the text file encoding of the output options match the encoding of the file read.</translation>
    </message>
    <message>
        <source>《ファイル読込エラー》</source>
        <translation>&lt;&lt; File read error &gt;&gt;</translation>
    </message>
    <message>
        <source>《エラー》</source>
        <translation>&lt;&lt; Error &gt;&gt;</translation>
    </message>
    <message>
        <source>実行(&amp;E)</source>
        <translation>&amp;Run</translation>
    </message>
    <message>
        <source>実行|選択したスクリプトファイルを実行します。</source>
        <translation>Run|Runs the selected script files.</translation>
    </message>
    <message>
        <source>追加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>上に移動</source>
        <translation>Move Up</translation>
    </message>
    <message>
        <source>上に移動|選択したスクリプトファイルを上に移動します。</source>
        <translation>Move Up|Moves the selected script file up.</translation>
    </message>
    <message>
        <source>下に移動</source>
        <translation>Move Down</translation>
    </message>
    <message>
        <source>下に移動|選択したスクリプトファイルを下に移動します。</source>
        <translation>Move Down|Moves the selected script file down.</translation>
    </message>
    <message>
        <source>リストから外す(&amp;D)</source>
        <translation>Re&amp;move from List</translation>
    </message>
    <message>
        <source>リストから外す|選択したスクリプトファイルを実行予定リストより削除します。</source>
        <translation>Remove from List|Removes the selected script files from the list to run.</translation>
    </message>
    <message>
        <source>ファイルを開く(&amp;O)</source>
        <translation>&amp;Open File</translation>
    </message>
    <message>
        <source>ファイルを開く</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>終了|画面を閉じます。</source>
        <translation>Exit|Closes the window.</translation>
    </message>
    <message>
        <source>選択したスクリプトファイルを実行します。</source>
        <translation>Runs the selected script files.</translation>
    </message>
    <message>
        <source>画面を閉じます。</source>
        <translation>Closes the window.</translation>
    </message>
    <message>
        <source>データベース</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>拡張子</source>
        <translation>Extension</translation>
    </message>
    <message>
        <source>フォルダ</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>未選択</source>
        <translation>None Selected</translation>
    </message>
    <message>
        <source>実行ログ</source>
        <translation>Run Log</translation>
    </message>
    <message>
        <source>スクリプト実行(&amp;O)</source>
        <translation>&amp;Script</translation>
    </message>
    <message>
        <source>ファイルの選択</source>
        <translation>Select Files</translation>
    </message>
    <message>
        <source>同時に複数行を移動する事は出来ません。１行だけ選択して下さい。</source>
        <translation>Only one row can be moved at a time. Select a single row.</translation>
    </message>
    <message>
        <source>スクリプトを実行しますか？</source>
        <translation>Run the scripts?</translation>
    </message>
    <message>
        <source>正常終了したスクリプトをリストから削除する</source>
        <translation>Remove scripts that succeeded from the list</translation>
    </message>
    <message>
        <source>エラーが発生した時点で処理を中断する</source>
        <translation>Stop at the first error</translation>
    </message>
    <message>
        <source>スクリプト実行 開始</source>
        <translation>Script run started</translation>
    </message>
    <message>
        <source>実行 [ %1 ]</source>
        <translation>Run [ %1 ]</translation>
    </message>
    <message>
        <source>終了 [ %1 ]</source>
        <translation>End [ %1 ]</translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;実行時間&#x3000;：%1 ms</source>
        <translation>    Elapsed time    : %1 ms</translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;正常終了数：%1</source>
        <translation>    Succeeded       : %1</translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;エラー数&#x3000;：%1</source>
        <translation>    Errors          : %1</translation>
    </message>
    <message>
        <source>スクリプト実行 終了</source>
        <translation>Script run finished</translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;総実行時間&#x3000;：%1 ms</source>
        <translation>    Total elapsed time : %1 ms</translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;総正常終了数：%1</source>
        <translation>    Total succeeded    : %1</translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;総エラー数&#x3000;：%1</source>
        <translation>    Total errors       : %1</translation>
    </message>
    <message>
        <source>スクリプトの実行を終了しました。</source>
        <translation>The scripts have finished.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
( %1個のエラーが発生しました )</source>
        <translation>
( %1 errors occurred )</translation>
    </message>
    <message>
        <source>ファイルの中身がありません。</source>
        <translation>The file is empty.</translation>
    </message>
    <message>
        <source>%1 %2番目のクエリ</source>
        <translation>%1 Query %2</translation>
    </message>
</context>
<context>
    <name>qzo::tools::TfrmField</name>
    <message>
        <source>表・列 - %1 @ %2</source>
        <translation>Tables and Columns - %1 @ %2</translation>
    </message>
    <message>
        <source>コピー(&amp;C)</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>SELECT文生成</source>
        <translation>Generate SELECT</translation>
    </message>
    <message>
        <source>INSERT文生成</source>
        <translation>Generate INSERT</translation>
    </message>
    <message>
        <source>UPDATE文生成</source>
        <translation>Generate UPDATE</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>テーブル表示</source>
        <translation>Show Tables</translation>
    </message>
    <message>
        <source>ビュー表示</source>
        <translation>Show Views</translation>
    </message>
    <message>
        <source>マテリアライズドビュー表示</source>
        <translation>Show Materialized Views</translation>
    </message>
    <message>
        <source>シノニム表示</source>
        <translation>Show Synonyms</translation>
    </message>
    <message>
        <source>検索</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>別名の指定</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>%1 の別名を指定して下さい。</source>
        <translation>Enter an alias for %1.</translation>
    </message>
</context>
<context>
    <name>qzo::tools::TfrmGrant</name>
    <message>
        <source>権限付与</source>
        <translation>Grant Privileges</translation>
    </message>
    <message>
        <source>実行(&amp;E)</source>
        <translation>&amp;Execute</translation>
    </message>
    <message>
        <source>権限の付与を行います。</source>
        <translation>Grants the privileges.</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>画面を閉じます。</source>
        <translation>Closes the window.</translation>
    </message>
    <message>
        <source>権限付与(&amp;O)</source>
        <translation>&amp;Grant</translation>
    </message>
    <message>
        <source> ユーザー一覧</source>
        <translation> Users</translation>
    </message>
    <message>
        <source> 権限一覧</source>
        <translation> Privileges</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>タイプ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source> 付与済みの権限</source>
        <translation> Granted privileges</translation>
    </message>
    <message>
        <source>権限付与先</source>
        <translation>Grantee</translation>
    </message>
    <message>
        <source>権限名</source>
        <translation>Privilege</translation>
    </message>
    <message>
        <source>オブジェクト名</source>
        <translation>Object Name</translation>
    </message>
    <message>
        <source>権限の取消(&amp;R)</source>
        <translation>&amp;Revoke Privilege</translation>
    </message>
    <message>
        <source>シノニムが循環参照しているため権限付与ができません。</source>
        <translation>The privileges cannot be granted because the synonyms refer to each other in a loop.</translation>
    </message>
    <message>
        <source>ユーザーを選択して下さい。</source>
        <translation>Select a user.</translation>
    </message>
    <message>
        <source>権限を付与しますか？</source>
        <translation>Grant the privileges?</translation>
    </message>
    <message>
        <source>処理を中断しました。
%1 件のオブジェクトのうち %2 件の権限を変更しました。</source>
        <translation>Stopped.
Privileges were changed on %2 of %1 objects.</translation>
    </message>
    <message>
        <source>次の権限は、このユーザーが付与したものではないため取り消せませんでした。

%1</source>
        <translation>The following privileges could not be revoked because this user did not grant them.

%1</translation>
    </message>
    <message>
        <source>権限を付与しました。</source>
        <translation>The privileges have been granted.</translation>
    </message>
    <message>
        <source>オブジェクト権限を取り消しますか？</source>
        <translation>Revoke the object privileges?</translation>
    </message>
    <message>
        <source>CASCADE CONSTRAINTS オプション</source>
        <translation>CASCADE CONSTRAINTS option</translation>
    </message>
    <message>
        <source>FORCE オプション</source>
        <translation>FORCE option</translation>
    </message>
    <message>
        <source>権限を取り消しました。</source>
        <translation>The privileges have been revoked.</translation>
    </message>
</context>
<context>
    <name>qzo::tools::TfrmGridToolWindow</name>
    <message>
        <source>最新(&amp;R)</source>
        <translation>&amp;Refresh</translation>
    </message>
    <message>
        <source>Excel出力(&amp;E)</source>
        <translation>Export to &amp;Excel</translation>
    </message>
    <message>
        <source>クリップボード出力(&amp;C)</source>
        <translation>Copy to &amp;Clipboard</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
</context>
<context>
    <name>qzo::tools::TfrmMatrix</name>
    <message>
        <source>OBJECT＼被参照</source>
        <translation>OBJECT \ Referenced by</translation>
    </message>
    <message>
        <source>OBJECT＼参照</source>
        <translation>OBJECT \ References</translation>
    </message>
    <message>
        <source>項目＼表</source>
        <translation>Column \ Table</translation>
    </message>
    <message>
        <source>マトリックス表</source>
        <translation>Object Matrix</translation>
    </message>
    <message>
        <source>表の内容を最新の状態に更新します。</source>
        <translation>Refreshes the table.</translation>
    </message>
    <message>
        <source>出力(&amp;O)</source>
        <translation>&amp;Output</translation>
    </message>
    <message>
        <source>表の内容を外部に出力します。</source>
        <translation>Exports the table.</translation>
    </message>
    <message>
        <source>Excel出力|表の内容をExcelファイルに出力します。</source>
        <translation>Export to Excel|Exports the table to an Excel file.</translation>
    </message>
    <message>
        <source>表の内容をクリップボードにコピーします。</source>
        <translation>Copies the table to the clipboard.</translation>
    </message>
    <message>
        <source>画面を閉じます。</source>
        <translation>Closes the window.</translation>
    </message>
    <message>
        <source>マトリックス表(&amp;O)</source>
        <translation>&amp;Matrix</translation>
    </message>
    <message>
        <source>ファイルが出力されました。</source>
        <translation>The file has been written.</translation>
    </message>
</context>
<context>
    <name>qzo::tools::TfrmOptionMigration</name>
    <message>
        <source>QZ設定ファイル(*.qzdat)</source>
        <translation>QZ settings files (*.qzdat)</translation>
    </message>
    <message>
        <source>ファイルの読み取りに失敗しました。</source>
        <translation>The file could not be read.</translation>
    </message>
    <message>
        <source>設定移行</source>
        <translation>Settings Migration</translation>
    </message>
    <message>
        <source>設定値情報を出力します。</source>
        <translation>Writes the settings to a file.</translation>
    </message>
    <message>
        <source>対象バージョン一覧</source>
        <translation>Versions</translation>
    </message>
    <message>
        <source>設定出力</source>
        <translation>Export Settings</translation>
    </message>
    <message>
        <source>設定値ファイルを取り込みます。</source>
        <translation>Imports a settings file.</translation>
    </message>
    <message>
        <source>パス・フォルダの情報を含める</source>
        <translation>Include paths and folders</translation>
    </message>
    <message>
        <source>フォント情報を含める</source>
        <translation>Include fonts</translation>
    </message>
    <message>
        <source>フォント情報を含めて取込を行います。取込先の環境にフォントファイルがない場合にエラーとなる可能性がございます。</source>
        <translation>Imports the fonts too. It may fail where the fonts are not installed.</translation>
    </message>
    <message>
        <source>取込設定ファイルを選択</source>
        <translation>Settings file to import</translation>
    </message>
    <message>
        <source>設定取込</source>
        <translation>Import Settings</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>出力</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>取込</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>選択されたバージョンの設定が見つかりません。</source>
        <translation>No settings of the selected version were found.</translation>
    </message>
    <message>
        <source>名前を付けて保存</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>出力が完了しました。</source>
        <translation>The settings have been exported.</translation>
    </message>
    <message>
        <source>現行の端末に存在しないフォルダやフォントの情報が含まれている場合、<byte value="xd"/>
エラーや意図しないフォルダにファイルが出力されることがあります。<byte value="xd"/>
取込を行いますか?</source>
        <translation>If the file holds folders or fonts that this computer lacks,
errors may occur or files may be written into unintended folders.
Import anyway?</translation>
    </message>
    <message>
        <source>設定を取り込みますか?</source>
        <translation>Import the settings?</translation>
    </message>
    <message>
        <source>設定を取り込みました。</source>
        <translation>The settings have been imported.</translation>
    </message>
    <message>
        <source>設定を取り込めませんでした。<byte value="xd"/>
%1</source>
        <translation>The settings could not be imported.
%1</translation>
    </message>
    <message>
        <source>ファイル選択</source>
        <translation>Select File</translation>
    </message>
</context>
<context>
    <name>qzo::tools::TfrmTemplate</name>
    <message>
        <source>SQL テンプレート</source>
        <translation>SQL Templates</translation>
    </message>
    <message>
        <source>検索</source>
        <translation>Find</translation>
    </message>
</context>
<context>
    <name>qzo::tools::TfrmUserCommand</name>
    <message>
        <source>情報が変更されています。登録しますか？</source>
        <translation>The information has changed. Register it?</translation>
    </message>
    <message>
        <source>ユーザー定義コマンド</source>
        <translation>User Commands</translation>
    </message>
    <message>
        <source>保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>現在の設定内容を選択中のコマンドに上書きします。</source>
        <translation>Overwrites the selected command with these settings.</translation>
    </message>
    <message>
        <source>追加(&amp;A)</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>現在の設定内容を新たに追加します。</source>
        <translation>Adds these settings as a new command.</translation>
    </message>
    <message>
        <source>削除(&amp;D)</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>選択中のコマンドを削除します。</source>
        <translation>Deletes the selected command.</translation>
    </message>
    <message>
        <source>戻す(&amp;R)</source>
        <translation>&amp;Revert</translation>
    </message>
    <message>
        <source>表示中の情報を変更前の状態に戻します。</source>
        <translation>Restores the information shown to its state before the changes.</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>画面を閉じます。</source>
        <translation>Closes the window.</translation>
    </message>
    <message>
        <source>実行時に確認画面を表示する</source>
        <translation>Confirm before running</translation>
    </message>
    <message>
        <source>SQL実行画面を使用する</source>
        <translation>Use the SQL window</translation>
    </message>
    <message>
        <source>エラーを無視する</source>
        <translation>Ignore errors</translation>
    </message>
    <message>
        <source>名&#x3000;前</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>コマンド番号</source>
        <translation>Command number</translation>
    </message>
    <message>
        <source>ショートカット</source>
        <translation>Shortcut</translation>
    </message>
    <message>
        <source>【 利用可能な置換変数 】</source>
        <translation>[ Substitution variables ]</translation>
    </message>
    <message>
        <source>&amp;0 または &amp;&amp;NAME  →オブジェクト名</source>
        <translation>&amp;0 or &amp;&amp;NAME  → object name</translation>
    </message>
    <message>
        <source>&amp;1 または &amp;&amp;OWNER →スキーマ名</source>
        <translation>&amp;1 or &amp;&amp;OWNER → schema name</translation>
    </message>
    <message>
        <source>&amp;2 または &amp;&amp;TYPE  →オブジェクトタイプ</source>
        <translation>&amp;2 or &amp;&amp;TYPE  → object type</translation>
    </message>
    <message>
        <source>&amp;3～ &#x3000;&#x3000;        →その他の情報</source>
        <translation>&amp;3...          → other details</translation>
    </message>
    <message>
        <source>※数値はオブジェクトリスト中の詳細情報の連番です。</source>
        <translation>* The numbers are those of the details in the object list.</translation>
    </message>
    <message>
        <source>同名のコマンドが既に存在しています。</source>
        <translation>A command with the same name already exists.</translation>
    </message>
    <message>
        <source>選択中のコマンドを削除しますか？</source>
        <translation>Delete the selected command?</translation>
    </message>
    <message>
        <source>全ての変更を取り消しますか？</source>
        <translation>Discard all changes?</translation>
    </message>
</context>
<context>
    <name>qzo::tools::TfrmXLSSetup</name>
    <message>
        <source>情報が変更されています。保存しますか？</source>
        <translation>The information has changed. Save it?</translation>
    </message>
    <message>
        <source>レポート定義</source>
        <translation>Report Definitions</translation>
    </message>
    <message>
        <source>登録(&amp;C)</source>
        <translation>&amp;Register</translation>
    </message>
    <message>
        <source>レポート定義を登録します。</source>
        <translation>Registers the report definitions.</translation>
    </message>
    <message>
        <source>追加(&amp;A)</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>レポートを追加します。</source>
        <translation>Adds a report.</translation>
    </message>
    <message>
        <source>削除(&amp;D)</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>選択中のレポートを削除します。</source>
        <translation>Deletes the selected report.</translation>
    </message>
    <message>
        <source>戻す(&amp;R)</source>
        <translation>Re&amp;vert</translation>
    </message>
    <message>
        <source>編集前の状態に戻します。</source>
        <translation>Restores the state before editing.</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>編集を中断し画面を閉じます。</source>
        <translation>Stops editing and closes the window.</translation>
    </message>
    <message>
        <source> 複数データ出力時 </source>
        <translation> Several data sets </translation>
    </message>
    <message>
        <source>別ファイル</source>
        <translation>Separate files</translation>
    </message>
    <message>
        <source>別シート</source>
        <translation>Separate sheets</translation>
    </message>
    <message>
        <source>Excel定義名</source>
        <translation>Excel definition name</translation>
    </message>
    <message>
        <source>定義タイプ</source>
        <translation>Definition type</translation>
    </message>
    <message>
        <source>フォームファイル</source>
        <translation>Form file</translation>
    </message>
    <message>
        <source>明細開始位置</source>
        <translation>Detail start row</translation>
    </message>
    <message>
        <source>明細行数</source>
        <translation>Detail rows</translation>
    </message>
    <message>
        <source> 見出部 </source>
        <translation> Header </translation>
    </message>
    <message>
        <source> 明細部1 </source>
        <translation> Detail 1 </translation>
    </message>
    <message>
        <source> 明細部2 </source>
        <translation> Detail 2 </translation>
    </message>
    <message>
        <source>行</source>
        <translation>Row</translation>
    </message>
    <message>
        <source>桁</source>
        <translation>Column</translation>
    </message>
    <message>
        <source>表示項目</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>追加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>上に移動</source>
        <translation>Move Up</translation>
    </message>
    <message>
        <source>下に移動</source>
        <translation>Move Down</translation>
    </message>
    <message>
        <source>全ての変更を取り消しますか？</source>
        <translation>Discard all changes?</translation>
    </message>
    <message>
        <source>フォームファイルの選択</source>
        <translation>Select Form File</translation>
    </message>
    <message>
        <source>Excelファイル(*.xlsx)</source>
        <translation>Excel files (*.xlsx)</translation>
    </message>
    <message>
        <source>Excel ファイル マクロ有効(*.xlsm)</source>
        <translation>Excel macro-enabled files (*.xlsm)</translation>
    </message>
    <message>
        <source>このExcel定義を削除しますか？</source>
        <translation>Delete this Excel definition?</translation>
    </message>
</context>
<context>
    <name>qzo::tools::UserCommands</name>
    <message>
        <source>名前を入力して下さい。</source>
        <translation>Enter a name.</translation>
    </message>
    <message>
        <source>名前に「%1」記号は使用できません。</source>
        <translation>The name must not contain &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>ＳＱＬ文を入力して下さい。</source>
        <translation>Enter the SQL statement.</translation>
    </message>
</context>
</TS>
