<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>qzo::admin</name>
    <message>
        <source>ごみ箱</source>
        <translation>Recycle Bin</translation>
    </message>
    <message>
        <source>データベース情報</source>
        <translation>Database Information</translation>
    </message>
    <message>
        <source>セッション情報</source>
        <translation>Sessions</translation>
    </message>
    <message>
        <source>パフォーマンス情報</source>
        <translation>Performance</translation>
    </message>
    <message>
        <source>ロック情報</source>
        <translation>Locks</translation>
    </message>
    <message>
        <source>アラートログファイル格納フォルダの選択</source>
        <translation>Select the Alert Log Folder</translation>
    </message>
    <message>
        <source>コンテナデータベース</source>
        <translation>Container Database</translation>
    </message>
    <message>
        <source>インメモリ情報</source>
        <translation>In-Memory</translation>
    </message>
    <message>
        <source>サイズ</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>権限が不足している為、情報を表示する事が出来ません。</source>
        <translation>The information cannot be shown: privileges are missing.</translation>
    </message>
    <message>
        <source>ﾋｯﾄ率が低い場合(80%未満) → DB_CACHE_SIZE を拡大</source>
        <translation>Low hit ratio (below 80%) → increase DB_CACHE_SIZE</translation>
    </message>
    <message>
        <source>ﾋｯﾄ率が低い場合(80%未満) → DB_BLOCK_BUFFERS を拡大</source>
        <translation>Low hit ratio (below 80%) → increase DB_BLOCK_BUFFERS</translation>
    </message>
    <message>
        <source>可能</source>
        <translation>Immediate</translation>
    </message>
    <message>
        <source>遅延</source>
        <translation>Deferred</translation>
    </message>
    <message>
        <source>不可</source>
        <translation>No</translation>
    </message>
    <message>
        <source>%1 には TRUE または FALSE を指定して下さい。</source>
        <translation>Enter TRUE or FALSE for %1.</translation>
    </message>
    <message>
        <source>%1 には整数（単位 K, M, G, T, P, E を付けられます）を指定して下さい。</source>
        <translation>Enter a whole number for %1 (the units K, M, G, T, P and E may follow it).</translation>
    </message>
    <message>
        <source>%1 はこの画面から変更できません。</source>
        <translation>%1 cannot be changed from this window.</translation>
    </message>
    <message>
        <source>%1 を変更するにはコメントを入力して下さい。</source>
        <translation>Enter a comment to change %1.</translation>
    </message>
    <message>
        <source>サイズには 0 以上の整数を指定して下さい。</source>
        <translation>Enter a whole number of 0 or more for the size.</translation>
    </message>
    <message>
        <source>設定値を変更しました。</source>
        <translation>The settings were changed.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
変更した内容はインスタンス再起動後に有効になります。</source>
        <translation><byte value="xd"/>
The change takes effect after the instance restarts.</translation>
    </message>
    <message>
        <source>オブジェクト名</source>
        <translation>Object Name</translation>
    </message>
    <message>
        <source>所有者</source>
        <translation>Owner</translation>
    </message>
    <message>
        <source>現在の名前</source>
        <translation>Current Name</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Operation</translation>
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
        <source>作成日</source>
        <translation>Created</translation>
    </message>
    <message>
        <source>削除日</source>
        <translation>Dropped</translation>
    </message>
    <message>
        <source>パーティション名</source>
        <translation>Partition</translation>
    </message>
    <message>
        <source>復元</source>
        <translation>Can Undrop</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Can Purge</translation>
    </message>
    <message>
        <source>ブロック数</source>
        <translation>Blocks</translation>
    </message>
    <message>
        <source>処理を中断します。</source>
        <translation>The operation is stopped.</translation>
    </message>
    <message>
        <source>ブロックに対して読込み一貫性が要求された回数です。<byte value="xd"/>
この値はデータベース・バッファのヒット率の計算に使われます。<byte value="xd"/>
【ヒット率】 1 - (physical reads / (consistent gets + db block gets))</source>
        <translation>The number of times a consistent read was requested for a block.<byte value="xd"/>
This value is used to compute the buffer cache hit ratio.<byte value="xd"/>
[Hit ratio] 1 - (physical reads / (consistent gets + db block gets))</translation>
    </message>
    <message>
        <source>CURRENT ブロックが要求された回数です。<byte value="xd"/>
この値はデータベース・バッファのヒット率の計算に使われます。<byte value="xd"/>
【ヒット率】 1 -(physical reads / (consistent gets + db block gets))</source>
        <translation>The number of times a CURRENT block was requested.<byte value="xd"/>
This value is used to compute the buffer cache hit ratio.<byte value="xd"/>
[Hit ratio] 1 -(physical reads / (consistent gets + db block gets))</translation>
    </message>
    <message>
        <source>ディスクから読み込まれたデータブロックの合計数です。<byte value="xd"/>
この値はデータベース・バッファのヒット率の計算に使われます。<byte value="xd"/>
【ヒット率】 1 -(physical reads / (consistent gets + db block gets))</source>
        <translation>The total number of data blocks read from disk.<byte value="xd"/>
This value is used to compute the buffer cache hit ratio.<byte value="xd"/>
[Hit ratio] 1 -(physical reads / (consistent gets + db block gets))</translation>
    </message>
    <message>
        <source>ディスクから書き込まれたデータ・ブロックの合計数です。<byte value="xd"/>
この数は、「physical writes direct」の値に<byte value="xd"/>
バッファ・キャッシュからすべての書込み数を加えた数になります。</source>
        <translation>The total number of data blocks written to disk.<byte value="xd"/>
It equals the value of &quot;physical writes direct&quot; plus<byte value="xd"/>
all writes from the buffer cache.</translation>
    </message>
    <message>
        <source>バッファ・キャッシュを（ダイレクト・ロード操作で）<byte value="xd"/>
ディスクへ直接書き込んだ書込みの数です。</source>
        <translation>The number of writes that bypassed the buffer cache<byte value="xd"/>
(direct-load operations) and went straight to disk.</translation>
    </message>
    <message>
        <source>REDOログバッファへの書き込み待ち（再実行回数）です。<byte value="xd"/>
値が大きい場合は、初期化パラメータ[LOG_BUFFER]のサイズを大きくします。</source>
        <translation>Waits (retries) for space in the redo log buffer.<byte value="xd"/>
If the value is high, increase the initialization parameter [LOG_BUFFER].</translation>
    </message>
    <message>
        <source>ディスク書き込みを伴ったソート操作の回数です。<byte value="xd"/>
頻繁にディスク書き込みが発生する場合は、初期化パラメータ[SORT_AREA_SIZE]のサイズを大きくします。</source>
        <translation>The number of sorts that wrote to disk.<byte value="xd"/>
If sorts often write to disk, increase the initialization parameter [SORT_AREA_SIZE].</translation>
    </message>
    <message>
        <source>ディスク書込みを必要とせず、メモリー内で実行されたソート操作の回数です。<byte value="xd"/>
メモリソート率の計算に使われます。<byte value="xd"/>
【メモリーソート率】sorts (memory) / (sorts (memory) + sorts (disk))</source>
        <translation>The number of sorts done entirely in memory, without disk writes.<byte value="xd"/>
Used to compute the in-memory sort ratio.<byte value="xd"/>
[In-memory sort ratio] sorts (memory) / (sorts (memory) + sorts (disk))</translation>
    </message>
    <message>
        <source>共有プールの空き容量サイズです。<byte value="xd"/>
空き容量サイズが大きい場合、初期化パラメータ[SHARED_POOL_SIZE]を小さくします。</source>
        <translation>The free memory in the shared pool.<byte value="xd"/>
If it is large, decrease the initialization parameter [SHARED_POOL_SIZE].</translation>
    </message>
    <message>
        <source>JAVAプールの空き容量サイズです。</source>
        <translation>The free memory in the Java pool.</translation>
    </message>
    <message>
        <source>JAVAプールの使用サイズです。</source>
        <translation>The memory used in the Java pool.</translation>
    </message>
    <message>
        <source>ラージプールの空き容量サイズです。</source>
        <translation>The free memory in the large pool.</translation>
    </message>
    <message>
        <source>STREAMSプールの空き容量サイズです。</source>
        <translation>The free memory in the Streams pool.</translation>
    </message>
    <message>
        <source>初期化パラメータ[PGA_AGGREGATE_TARGET]の現在の値となります。<byte value="xd"/>
このパラメータが設定されていない場合、値は0となり、<byte value="xd"/>
PGA メモリーの自動管理は使用禁止状態となります。</source>
        <translation>The current value of the initialization parameter [PGA_AGGREGATE_TARGET].<byte value="xd"/>
If the parameter is not set, the value is 0<byte value="xd"/>
and automatic PGA memory management is disabled.</translation>
    </message>
    <message>
        <source>自動管理モード実行中に実際に使用できるPGA メモリーの量です。<byte value="xd"/>
この値は、初期化パラメータ[PGA_AGGREGATE_TARGET]の値と<byte value="xd"/>
現行の作業領域のワークロードから動的に導出され、Oracle により継続的に調整されます。</source>
        <translation>The amount of PGA memory actually available in automatic mode.<byte value="xd"/>
It is derived from the initialization parameter [PGA_AGGREGATE_TARGET] and<byte value="xd"/>
the current work area workload, and Oracle adjusts it continuously.</translation>
    </message>
    <message>
        <source>自動管理モードで実行されるPGAメモリーの最大サイズです。<byte value="xd"/>
この値が1MB を下回る場合は、<byte value="xd"/>
初期化パラメータ[PGA_AGGREGATE_TARGET] の値を増やします。</source>
        <translation>The largest work area size in automatic mode.<byte value="xd"/>
If this value falls below 1 MB,<byte value="xd"/>
increase the initialization parameter [PGA_AGGREGATE_TARGET].</translation>
    </message>
    <message>
        <source>インスタンス起動後からのPGAメモリの過剰割り当ての回数です。<byte value="xd"/>
過剰割当てが発生している場合は、[PGA_AGGREGATE_TARGET] の値を増やします。</source>
        <translation>The number of PGA over-allocations since the instance started.<byte value="xd"/>
If over-allocations occur, increase [PGA_AGGREGATE_TARGET].</translation>
    </message>
    <message>
        <source>前回の自動保存から%1日以上が経過しています。<byte value="xd"/>
現在のパフォーマンス情報を保存しますか？</source>
        <translation>%1 or more days have passed since the last automatic save.<byte value="xd"/>
Save the current performance statistics?</translation>
    </message>
    <message>
        <source>パフォーマンス情報の自動保存設定が有効になっています。<byte value="xd"/>
現在のパフォーマンス情報を保存しますか？</source>
        <translation>Automatic saving of performance statistics is on.<byte value="xd"/>
Save the current performance statistics?</translation>
    </message>
    <message>
        <source>ファイル名を指定して下さい。</source>
        <translation>Enter a file name.</translation>
    </message>
    <message>
        <source>ファイルサイズを指定して下さい。</source>
        <translation>Enter a file size.</translation>
    </message>
    <message>
        <source>GROUP番号には1以上の整数を指定して下さい。</source>
        <translation>Enter a whole number of 1 or more for the group number.</translation>
    </message>
    <message>
        <source>THREAD番号には1以上の整数を指定して下さい。</source>
        <translation>Enter a whole number of 1 or more for the thread number.</translation>
    </message>
    <message>
        <source>ファイルサイズには1以上の整数を指定して下さい。</source>
        <translation>Enter a whole number of 1 or more for the file size.</translation>
    </message>
    <message>
        <source>指定したセッションを切断しますか？</source>
        <translation>Disconnect the selected session?</translation>
    </message>
    <message>
        <source>

ログイン時の[接続先]コンボボックスの選択が「AMAZON RDS への接続」で接続されている可能性があります。</source>
        <translation>

The logon may have chosen &quot;Connect to AMAZON RDS&quot; in the [Connect to] box.</translation>
    </message>
    <message>
        <source>ログインユーザーでのセッションの切断に失敗しました。
SYSDBA接続を試行し,セッションの切断を実行しますか？</source>
        <translation>The logon user could not disconnect the session.
Log on AS SYSDBA and disconnect the session?</translation>
    </message>
    <message>
        <source>領域名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>最大値</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>使用済</source>
        <translation>Used</translation>
    </message>
    <message>
        <source>使用率</source>
        <translation>Used %</translation>
    </message>
    <message>
        <source>未使用</source>
        <translation>Free</translation>
    </message>
    <message>
        <source>IM列ストア</source>
        <translation>In-Memory</translation>
    </message>
    <message>
        <source>状態</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>取得回数</source>
        <translation>Gets</translation>
    </message>
    <message>
        <source>待機回数</source>
        <translation>Waits</translation>
    </message>
    <message>
        <source>ファイル名</source>
        <translation>File Name</translation>
    </message>
    <message>
        <source>ディレクトリ名</source>
        <translation>Directory</translation>
    </message>
    <message>
        <source>ディレクトリパス</source>
        <translation>Path</translation>
    </message>
    <message>
        <source>解析処理 回数</source>
        <translation>Parse: count</translation>
    </message>
    <message>
        <source>解析処理 CPU時間</source>
        <translation>Parse: CPU time</translation>
    </message>
    <message>
        <source>解析処理 経過時間</source>
        <translation>Parse: elapsed time</translation>
    </message>
    <message>
        <source>解析処理 ﾃﾞｨｽｸｱｸｾｽ数</source>
        <translation>Parse: disk reads</translation>
    </message>
    <message>
        <source>解析処理 consistent 読込数</source>
        <translation>Parse: consistent reads</translation>
    </message>
    <message>
        <source>解析処理 current 読込数</source>
        <translation>Parse: current reads</translation>
    </message>
    <message>
        <source>解析処理 ﾗｲﾌﾞﾗﾘｷｬｯｼｭﾐｽ数</source>
        <translation>Parse: library cache misses</translation>
    </message>
    <message>
        <source>実行処理 回数</source>
        <translation>Execute: count</translation>
    </message>
    <message>
        <source>実行処理 CPU時間</source>
        <translation>Execute: CPU time</translation>
    </message>
    <message>
        <source>実行処理 経過時間</source>
        <translation>Execute: elapsed time</translation>
    </message>
    <message>
        <source>実行処理 ﾃﾞｨｽｸｱｸｾｽ数</source>
        <translation>Execute: disk reads</translation>
    </message>
    <message>
        <source>実行処理 consistent 読込数</source>
        <translation>Execute: consistent reads</translation>
    </message>
    <message>
        <source>実行処理 current 読込数</source>
        <translation>Execute: current reads</translation>
    </message>
    <message>
        <source>実行処理 処理行数</source>
        <translation>Execute: rows processed</translation>
    </message>
    <message>
        <source>実行処理 ﾗｲﾌﾞﾗﾘｷｬｯｼｭﾐｽ数</source>
        <translation>Execute: library cache misses</translation>
    </message>
    <message>
        <source>読込処理 回数</source>
        <translation>Fetch: count</translation>
    </message>
    <message>
        <source>読込処理 CPU時間</source>
        <translation>Fetch: CPU time</translation>
    </message>
    <message>
        <source>読込処理 経過時間</source>
        <translation>Fetch: elapsed time</translation>
    </message>
    <message>
        <source>読込処理 ﾃﾞｨｽｸｱｸｾｽ数</source>
        <translation>Fetch: disk reads</translation>
    </message>
    <message>
        <source>読込処理 consistent 読込数</source>
        <translation>Fetch: consistent reads</translation>
    </message>
    <message>
        <source>読込処理 current 読込数</source>
        <translation>Fetch: current reads</translation>
    </message>
    <message>
        <source>読込処理 読込行数</source>
        <translation>Fetch: rows fetched</translation>
    </message>
    <message>
        <source>ﾕｰｻﾞｰID</source>
        <translation>User ID</translation>
    </message>
    <message>
        <source>トレースファイル名を入力して下さい。</source>
        <translation>Enter the trace file name.</translation>
    </message>
    <message>
        <source>指定したトレースファイルが見つかりません。<byte value="xd"/>
トレースファイル名を入力して下さい。</source>
        <translation>The trace file was not found.<byte value="xd"/>
Enter the trace file name.</translation>
    </message>
    <message>
        <source>ユーザーを入力して下さい。</source>
        <translation>Enter the user.</translation>
    </message>
    <message>
        <source>パスワードを入力して下さい。</source>
        <translation>Enter the password.</translation>
    </message>
    <message>
        <source>使用ツールを入力して下さい。</source>
        <translation>Enter the tool to use.</translation>
    </message>
    <message>
        <source>使用ツールで指定されたパスが見つかりません。</source>
        <translation>The tool&apos;s path was not found.</translation>
    </message>
    <message>
        <source> [ESC]キーを押すと処理を中断</source>
        <translation> Press Esc to stop</translation>
    </message>
    <message>
        <source>ユーザー名</source>
        <translation>User Name</translation>
    </message>
    <message>
        <source>省略時表領域</source>
        <translation>Default Tablespace</translation>
    </message>
    <message>
        <source>一時表領域</source>
        <translation>Temporary Tablespace</translation>
    </message>
    <message>
        <source>プロファイル</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>作成日時</source>
        <translation>Created</translation>
    </message>
    <message>
        <source>プロファイル名</source>
        <translation>Profile Name</translation>
    </message>
    <message>
        <source>ｾｯｼｮﾝ/ﾕｰｻﾞｰ</source>
        <translation>Sessions/User</translation>
    </message>
    <message>
        <source>CPU/ｾｯｼｮﾝ</source>
        <translation>CPU/Session</translation>
    </message>
    <message>
        <source>接続時間</source>
        <translation>Connect Time</translation>
    </message>
    <message>
        <source>待機時間</source>
        <translation>Idle Time</translation>
    </message>
    <message>
        <source>読込/ｾｯｼｮﾝ</source>
        <translation>Reads/Session</translation>
    </message>
    <message>
        <source>占有SGAｻｲｽﾞ</source>
        <translation>Private SGA</translation>
    </message>
    <message>
        <source>総ﾘｿｰｽｺｽﾄ</source>
        <translation>Composite Limit</translation>
    </message>
    <message>
        <source>CPU/ｺｰﾙPGM</source>
        <translation>CPU/Call</translation>
    </message>
    <message>
        <source>読込/ｺｰﾙPGM</source>
        <translation>Reads/Call</translation>
    </message>
    <message>
        <source>ロール名</source>
        <translation>Role Name</translation>
    </message>
    <message>
        <source>パスワード要求</source>
        <translation>Password Required</translation>
    </message>
    <message>
        <source>ユーザー情報</source>
        <translation>Users</translation>
    </message>
    <message>
        <source>表領域情報</source>
        <translation>Tablespaces</translation>
    </message>
    <message>
        <source>行ﾛｯｸ</source>
        <translation>Row Lock</translation>
    </message>
    <message>
        <source>表ﾛｯｸ</source>
        <translation>Table Lock</translation>
    </message>
    <message>
        <source>行共有</source>
        <translation>Row-S</translation>
    </message>
    <message>
        <source>行排他</source>
        <translation>Row-X</translation>
    </message>
    <message>
        <source>共有</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>共有行排他</source>
        <translation>S/Row-X</translation>
    </message>
    <message>
        <source>排他</source>
        <translation>Exclusive</translation>
    </message>
    <message>
        <source>セッションに切断のマークを付けました。
実行中の処理が終わり次第、セッションは切断されます。</source>
        <translation>The session has been marked for kill.
It ends as soon as its current operation is done.</translation>
    </message>
</context>
<context>
    <name>qzo::admin::TAdminMember</name>
    <message>
        <source>ユーザー情報 - </source>
        <translation>Users - </translation>
    </message>
    <message>
        <source>表領域情報 - </source>
        <translation>Tablespaces - </translation>
    </message>
    <message>
        <source>セッション情報 - </source>
        <translation>Sessions - </translation>
    </message>
    <message>
        <source>ロック情報 - </source>
        <translation>Locks - </translation>
    </message>
    <message>
        <source>トレース - </source>
        <translation>Trace - </translation>
    </message>
    <message>
        <source>データベース情報 - </source>
        <translation>Database Information - </translation>
    </message>
    <message>
        <source>パフォーマンス情報 - </source>
        <translation>Performance - </translation>
    </message>
    <message>
        <source>ごみ箱 - </source>
        <translation>Recycle Bin - </translation>
    </message>
    <message>
        <source>コンテナDB情報 - </source>
        <translation>Container Database - </translation>
    </message>
    <message>
        <source>インメモリ情報 - </source>
        <translation>In-Memory - </translation>
    </message>
    <message>
        <source>ジョブ情報 - </source>
        <translation>Jobs - </translation>
    </message>
    <message>
        <source>ジョブ履歴 - </source>
        <translation>Job History - </translation>
    </message>
</context>
<context>
    <name>qzo::admin::TListNote</name>
    <message>
        <source>読み込まれていません。</source>
        <translation>Not read.</translation>
    </message>
</context>
<context>
    <name>qzo::admin::TfrmAdminBase</name>
    <message>
        <source>最新(&amp;R)</source>
        <translation>&amp;Refresh</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>出力(&amp;P)</source>
        <translation>Out&amp;put</translation>
    </message>
    <message>
        <source>Excel出力(&amp;E)</source>
        <translation>&amp;Excel Output</translation>
    </message>
    <message>
        <source>クリップボード出力(&amp;C)</source>
        <translation>&amp;Copy to Clipboard</translation>
    </message>
    <message>
        <source>権限が不足している為、情報を表示する事が出来ません。</source>
        <translation>The information cannot be shown: privileges are missing.</translation>
    </message>
</context>
<context>
    <name>qzo::admin::TfrmCacheAdvice</name>
    <message>
        <source>詳細情報 - バッファキャッシュサイズ</source>
        <translation>Details - Buffer Cache Size</translation>
    </message>
    <message>
        <source>◆現在のキャッシュヒット率</source>
        <translation>◆ Current cache hit ratio</translation>
    </message>
    <message>
        <source>アクセス要求数</source>
        <translation>Logical reads</translation>
    </message>
    <message>
        <source>ディスク読込数</source>
        <translation>Physical reads</translation>
    </message>
    <message>
        <source>※ダイレクト読込を除く</source>
        <translation>* Direct reads excluded</translation>
    </message>
    <message>
        <source>キャッシュヒット率</source>
        <translation>Cache hit ratio</translation>
    </message>
    <message>
        <source>ヒット率が低い場合は、バッファサイズが足りていない可能性があります。</source>
        <translation>A low hit ratio may mean the buffer cache is too small.</translation>
    </message>
    <message>
        <source>推定計算 </source>
        <translation>Advisory </translation>
    </message>
    <message>
        <source>◆物理読込の推定</source>
        <translation>◆ Estimated physical reads</translation>
    </message>
    <message>
        <source>キャッシュサイズ(MB)</source>
        <translation>Cache Size (MB)</translation>
    </message>
    <message>
        <source>バッファサイズ(MB)</source>
        <translation>Buffers (MB)</translation>
    </message>
    <message>
        <source>物理読込</source>
        <translation>Physical Reads</translation>
    </message>
    <message>
        <source>物理読込係数</source>
        <translation>Read Factor</translation>
    </message>
    <message>
        <source>バッファキャッシュサイズを変更した際の、物理読込推定情報が表示されます。</source>
        <translation>The estimated physical reads for other buffer cache sizes.</translation>
    </message>
    <message>
        <source>サイズ変更時にどれだけ効果があるかは、読込係数で判断します。</source>
        <translation>The read factor shows how much a new size would help.</translation>
    </message>
</context>
<context>
    <name>qzo::admin::TfrmContainer</name>
    <message>
        <source>コンテナデータベース</source>
        <translation>Container Database</translation>
    </message>
    <message>
        <source>新規(&amp;N)</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>モード変更(&amp;M)</source>
        <translation>Change &amp;Mode</translation>
    </message>
    <message>
        <source>オープン(&amp;O)</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>クローズ(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>プラグイン(&amp;I)</source>
        <translation>Plug &amp;In</translation>
    </message>
    <message>
        <source>アンプラグ(&amp;U)</source>
        <translation>&amp;Unplug</translation>
    </message>
    <message>
        <source>削除(&amp;D)</source>
        <translation>&amp;Drop</translation>
    </message>
    <message>
        <source>クローン作成(&amp;L)</source>
        <translation>C&amp;lone</translation>
    </message>
    <message>
        <source>プロキシ作成(&amp;P)</source>
        <translation>Create &amp;Proxy</translation>
    </message>
    <message>
        <source>出力(&amp;O)</source>
        <translation>&amp;Output</translation>
    </message>
    <message>
        <source>外部出力を行います。</source>
        <translation>Writes the list out.</translation>
    </message>
    <message>
        <source>リストの内容を最新の状態に変更します。</source>
        <translation>Refreshes the list.</translation>
    </message>
    <message>
        <source>画面を閉じます。</source>
        <translation>Closes the window.</translation>
    </message>
    <message>
        <source>データベース情報</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>データファイル</source>
        <translation>Data Files</translation>
    </message>
    <message>
        <source>ｺﾝﾃﾅID</source>
        <translation>CON_ID</translation>
    </message>
    <message>
        <source>PDB名</source>
        <translation>PDB Name</translation>
    </message>
    <message>
        <source>Openﾓｰﾄﾞ</source>
        <translation>Open Mode</translation>
    </message>
    <message>
        <source>RESTRICTED権限</source>
        <translation>Restricted</translation>
    </message>
    <message>
        <source>開始日時</source>
        <translation>Opened</translation>
    </message>
    <message>
        <source>合計ｻｲｽﾞ</source>
        <translation>Total Size</translation>
    </message>
    <message>
        <source>ﾛｸﾞ出力</source>
        <translation>Logging</translation>
    </message>
    <message>
        <source>強制ﾛｸﾞ出力</source>
        <translation>Force Logging</translation>
    </message>
    <message>
        <source>強制ﾛｸﾞ出力なし</source>
        <translation>Force No Logging</translation>
    </message>
    <message>
        <source>ｱﾌﾟﾘｹｰｼｮﾝﾙｰﾄ</source>
        <translation>Application Root</translation>
    </message>
    <message>
        <source>ｱﾌﾟﾘｹｰｼｮﾝPDB</source>
        <translation>Application PDB</translation>
    </message>
    <message>
        <source>ｱﾌﾟﾘｹｰｼｮﾝSEED</source>
        <translation>Application Seed</translation>
    </message>
    <message>
        <source>ﾌﾟﾛｷｼPDB</source>
        <translation>Proxy PDB</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>値</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>コンテナID</source>
        <translation>Container ID</translation>
    </message>
    <message>
        <source>PDB識別子</source>
        <translation>DBID</translation>
    </message>
    <message>
        <source>PDB関連識別子</source>
        <translation>CON_UID</translation>
    </message>
    <message>
        <source>PDBグローバル識別子</source>
        <translation>GUID</translation>
    </message>
    <message>
        <source>Openモード</source>
        <translation>Open mode</translation>
    </message>
    <message>
        <source>システム変更番号</source>
        <translation>Creation SCN</translation>
    </message>
    <message>
        <source>合計サイズ</source>
        <translation>Total size</translation>
    </message>
    <message>
        <source>ブロック・サイズ</source>
        <translation>Block size</translation>
    </message>
    <message>
        <source>リカバリー状態</source>
        <translation>Recovery status</translation>
    </message>
    <message>
        <source>スナップショット・クローン</source>
        <translation>Snapshot clone</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙ名</source>
        <translation>File Name</translation>
    </message>
    <message>
        <source>表領域名</source>
        <translation>Tablespace</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙｻｲｽﾞ</source>
        <translation>File Size</translation>
    </message>
    <message>
        <source>状態</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>ｱｸｾｽ方法</source>
        <translation>Access</translation>
    </message>
    <message>
        <source>作成日時</source>
        <translation>Created</translation>
    </message>
    <message>
        <source>プラガブルDBをオープンしました。</source>
        <translation>The pluggable database was opened.</translation>
    </message>
    <message>
        <source>プラガブルDBのモードを変更しました。</source>
        <translation>The pluggable database&apos;s mode was changed.</translation>
    </message>
    <message>
        <source>%1 をクローズしますか？</source>
        <translation>Close %1?</translation>
    </message>
    <message>
        <source>即時終了 オプション</source>
        <translation>IMMEDIATE option</translation>
    </message>
    <message>
        <source>プラガブルDBをクローズしました。</source>
        <translation>The pluggable database was closed.</translation>
    </message>
    <message>
        <source>ファイル名を入力して下さい。</source>
        <translation>Enter a file name.</translation>
    </message>
    <message>
        <source>プラガブルDBをアンプラグしました。</source>
        <translation>The pluggable database was unplugged.</translation>
    </message>
    <message>
        <source>%1 を削除しますか？</source>
        <translation>Drop %1?</translation>
    </message>
    <message>
        <source>データファイルも破棄</source>
        <translation>Including data files</translation>
    </message>
    <message>
        <source>%1 を削除しますか？<byte value="xd"/>
データファイルも削除されます。</source>
        <translation>Drop %1?<byte value="xd"/>
Its data files are deleted too.</translation>
    </message>
    <message>
        <source>プラガブルDBが削除されました。</source>
        <translation>The pluggable database was dropped.</translation>
    </message>
    <message>
        <source>PDBのモード変更 - %1</source>
        <translation>Change PDB Mode - %1</translation>
    </message>
    <message>
        <source>PDBのオープン - %1</source>
        <translation>Open PDB - %1</translation>
    </message>
    <message>
        <source>RESTRICTEDオプション</source>
        <translation>RESTRICTED option</translation>
    </message>
    <message>
        <source>PDBのアンプラグ - %1</source>
        <translation>Unplug PDB - %1</translation>
    </message>
    <message>
        <source>ファイルの出力先</source>
        <translation>Output file</translation>
    </message>
    <message>
        <source>データベースを破棄</source>
        <translation>Drop the database</translation>
    </message>
    <message>
        <source>プラガブルDBの変更</source>
        <translation>Changing the pluggable database</translation>
    </message>
</context>
<context>
    <name>qzo::admin::TfrmDB</name>
    <message>
        <source>選択(&amp;D)</source>
        <translation>Select Fol&amp;der</translation>
    </message>
    <message>
        <source>アラートログ格納フォルダを選択します。</source>
        <translation>Selects the alert log folder.</translation>
    </message>
    <message>
        <source>ＳＧＡ</source>
        <translation>SGA</translation>
    </message>
    <message>
        <source>メモリ</source>
        <translation>Memory</translation>
    </message>
    <message>
        <source>初期化ﾊﾟﾗﾒｰﾀ</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>ログファイル</source>
        <translation>Redo Logs</translation>
    </message>
    <message>
        <source>バージョン情報</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>アラート情報</source>
        <translation>Alert Log</translation>
    </message>
    <message>
        <source>プラガブル</source>
        <translation>Pluggable</translation>
    </message>
    <message>
        <source> 領域名・サイズ(MB)</source>
        <translation> Area / size (MB)</translation>
    </message>
    <message>
        <source>チューニング指標</source>
        <translation>Tuning indicators</translation>
    </message>
    <message>
        <source>総SGAサイズ</source>
        <translation>Total SGA</translation>
    </message>
    <message>
        <source>共有プール</source>
        <translation>Shared pool</translation>
    </message>
    <message>
        <source>ﾗｲﾌﾞﾗﾘｷｬｯｼｭ </source>
        <translation>Library cache </translation>
    </message>
    <message>
        <source>DCｷｬｯｼｭ </source>
        <translation>Dictionary cache </translation>
    </message>
    <message>
        <source>JAVAバッファ</source>
        <translation>Java pool</translation>
    </message>
    <message>
        <source>その他 </source>
        <translation>Other </translation>
    </message>
    <message>
        <source>空き </source>
        <translation>Free </translation>
    </message>
    <message>
        <source> DBバッファ</source>
        <translation> Buffer cache</translation>
    </message>
    <message>
        <source> REDOバッファ</source>
        <translation> Redo buffer</translation>
    </message>
    <message>
        <source> IM列ストア</source>
        <translation> In-Memory area</translation>
    </message>
    <message>
        <source>要求数，再読込数，ﾋｯﾄ率</source>
        <translation>Gets, reloads, hit ratio</translation>
    </message>
    <message>
        <source>ﾋｯﾄ率が低い場合(99%未満) → SHARED_POOL_SIZE を拡大</source>
        <translation>Low hit ratio (below 99%) → increase SHARED_POOL_SIZE</translation>
    </message>
    <message>
        <source>ﾋｯﾄ率が低い場合(85%未満) → SHARED_POOL_SIZE を拡大</source>
        <translation>Low hit ratio (below 85%) → increase SHARED_POOL_SIZE</translation>
    </message>
    <message>
        <source>使用, 未使用, 空き領域率</source>
        <translation>Used, unused, free ratio</translation>
    </message>
    <message>
        <source>使用状況に応じて JAVA_POOL_SIZE を拡大/縮小</source>
        <translation>Increase or decrease JAVA_POOL_SIZE as used</translation>
    </message>
    <message>
        <source>空き領域率</source>
        <translation>Free ratio</translation>
    </message>
    <message>
        <source>空き領域が大きい場合(領域の過剰確保) → SHARED_POOL_SIZE を縮小</source>
        <translation>Much free space (oversized) → decrease SHARED_POOL_SIZE</translation>
    </message>
    <message>
        <source>論理ﾘｰﾄﾞ，物理ﾘｰﾄﾞ，ﾋｯﾄ率</source>
        <translation>Logical reads, physical reads, hit ratio</translation>
    </message>
    <message>
        <source>空き待機回数</source>
        <translation>Space waits</translation>
    </message>
    <message>
        <source>回数が多い、または定期的に増える場合 → LOG_BUFFER を拡大</source>
        <translation>High or steadily rising → increase LOG_BUFFER</translation>
    </message>
    <message>
        <source>※ＯＳ側でページング・スワップが多発する場合 → 各設定値を縮小</source>
        <translation>* Heavy paging or swapping on the OS → decrease the sizes</translation>
    </message>
    <message>
        <source>パラメータ名</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>値</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>変更</source>
        <translation>Alter</translation>
    </message>
    <message>
        <source>グループ／ファイル名</source>
        <translation>Group / File Name</translation>
    </message>
    <message>
        <source>サイズ(KB)</source>
        <translation>Size (KB)</translation>
    </message>
    <message>
        <source>SCN番号</source>
        <translation>SCN</translation>
    </message>
    <message>
        <source>SCN時刻</source>
        <translation>SCN Time</translation>
    </message>
    <message>
        <source>LOG状態</source>
        <translation>Log Status</translation>
    </message>
    <message>
        <source>FILE状態</source>
        <translation>File Status</translation>
    </message>
    <message>
        <source>グループの追加</source>
        <translation>Add Group</translation>
    </message>
    <message>
        <source>メンバーの追加</source>
        <translation>Add Member</translation>
    </message>
    <message>
        <source>グループの削除</source>
        <translation>Drop Group</translation>
    </message>
    <message>
        <source>メンバーの削除</source>
        <translation>Drop Member</translation>
    </message>
    <message>
        <source>REDOロググループの切替</source>
        <translation>Switch Log File</translation>
    </message>
    <message>
        <source>REDOロググループを削除しますか？</source>
        <translation>Drop the redo log group?</translation>
    </message>
    <message>
        <source>REDOログメンバーを削除しますか？</source>
        <translation>Drop the redo log member?</translation>
    </message>
    <message>
        <source>REDOロググループを切替ますか？</source>
        <translation>Switch to the next redo log group?</translation>
    </message>
    <message>
        <source>権限が不足している為、一部の値は正しく表示されません。</source>
        <translation>Some values cannot be shown correctly: privileges are missing.</translation>
    </message>
    <message>
        <source>%1の値を変更します。</source>
        <translation>Change the value of %1.</translation>
    </message>
    <message>
        <source>%1は隠しパラメータです。変更の理由をコメントに入力して下さい。</source>
        <translation>%1 is a hidden parameter. Enter the reason for the change in the comment.</translation>
    </message>
    <message>
        <source>詳細</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>共有プールサイズ</source>
        <translation>Shared pool</translation>
    </message>
    <message>
        <source>バッファキャッシュサイズ</source>
        <translation>Buffer cache</translation>
    </message>
    <message>
        <source>ラージプールサイズ</source>
        <translation>Large pool</translation>
    </message>
    <message>
        <source>JAVAプールサイズ</source>
        <translation>Java pool</translation>
    </message>
    <message>
        <source>SGAサイズ</source>
        <translation>SGA</translation>
    </message>
    <message>
        <source>IM列ストアサイズ</source>
        <translation>In-Memory area</translation>
    </message>
    <message>
        <source>集計PGAターゲット</source>
        <translation>PGA aggregate target</translation>
    </message>
    <message>
        <source>メモリサイズ</source>
        <translation>Memory target</translation>
    </message>
    <message>
        <source>最大値</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>設定値</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>空き状態</source>
        <translation>Free</translation>
    </message>
    <message>
        <source> 全体 </source>
        <translation> Whole </translation>
    </message>
    <message>
        <source>SGA使用量</source>
        <translation>SGA used</translation>
    </message>
    <message>
        <source>変更範囲</source>
        <translation>Scope of Change</translation>
    </message>
    <message>
        <source>全体</source>
        <translation>Whole</translation>
    </message>
    <message>
        <source>個別</source>
        <translation>Each Pool</translation>
    </message>
    <message>
        <source>設定値の変更</source>
        <translation>Apply Settings</translation>
    </message>
    <message>
        <source>V$SGA値</source>
        <translation>V$SGA values</translation>
    </message>
    <message>
        <source>V$SGASTAT値</source>
        <translation>V$SGASTAT values</translation>
    </message>
    <message>
        <source>指定先にアラートファイルが存在しません。</source>
        <translation>There is no alert log in the folder.</translation>
    </message>
    <message>
        <source>アラートファイルを取得できません。</source>
        <translation>The alert log cannot be read.</translation>
    </message>
    <message>
        <source>Openﾓｰﾄﾞ</source>
        <translation>Open Mode</translation>
    </message>
    <message>
        <source>ﾛｸﾞ出力</source>
        <translation>Logging</translation>
    </message>
    <message>
        <source>強制ﾛｸﾞ出力</source>
        <translation>Force Logging</translation>
    </message>
    <message>
        <source>強制ﾛｸﾞ出力なし</source>
        <translation>Force No Logging</translation>
    </message>
    <message>
        <source>ログ出力の設定を行う場合は、プラガブルDBを制限モードでOPENする必要があります。</source>
        <translation>To change logging, open the pluggable database in restricted mode.</translation>
    </message>
    <message>
        <source>変更箇所が見つかりませんでした。</source>
        <translation>Nothing was changed.</translation>
    </message>
    <message>
        <source>%1 を更新しました。</source>
        <translation>%1 was updated.</translation>
    </message>
    <message>
        <source>REDOログの削除</source>
        <translation>Dropping the redo log</translation>
    </message>
    <message>
        <source>ロギングの変更</source>
        <translation>Changing the logging</translation>
    </message>
</context>
<context>
    <name>qzo::admin::TfrmDustBox</name>
    <message>
        <source>ごみ箱</source>
        <translation>Recycle Bin</translation>
    </message>
    <message>
        <source>復元(&amp;U)</source>
        <translation>&amp;Restore</translation>
    </message>
    <message>
        <source>削除(&amp;D)</source>
        <translation>&amp;Purge</translation>
    </message>
    <message>
        <source>ごみ箱を空にする(&amp;B)</source>
        <translation>Empty Recycle &amp;Bin</translation>
    </message>
    <message>
        <source>オブジェクトを復元しますか？</source>
        <translation>Restore the objects?</translation>
    </message>
    <message>
        <source>オブジェクトが復元されました。</source>
        <translation>The objects were restored.</translation>
    </message>
    <message>
        <source>オブジェクトをごみ箱から削除しますか？</source>
        <translation>Purge the objects from the recycle bin?</translation>
    </message>
    <message>
        <source>オブジェクトが削除されました。</source>
        <translation>The objects were purged.</translation>
    </message>
    <message>
        <source>ログインユーザーのごみ箱にあるオブジェクトをすべて削除します。他のユーザーのオブジェクトは削除されません。よろしいですか？</source>
        <translation>Every object in the logon user&apos;s recycle bin is purged; other users&apos; objects are kept. Continue?</translation>
    </message>
    <message>
        <source>ごみ箱にあるオブジェクトをすべて削除します。よろしいですか？</source>
        <translation>Every object in the recycle bin is purged. Continue?</translation>
    </message>
    <message>
        <source>ログインユーザーのごみ箱のオブジェクトが削除されました。</source>
        <translation>The objects in the logon user&apos;s recycle bin were purged.</translation>
    </message>
    <message>
        <source>オブジェクトの復元</source>
        <translation>Restoring the objects</translation>
    </message>
    <message>
        <source>ごみ箱からの削除</source>
        <translation>Purging from the recycle bin</translation>
    </message>
</context>
<context>
    <name>qzo::admin::TfrmInMemoryMng</name>
    <message>
        <source>インメモリ情報</source>
        <translation>In-Memory</translation>
    </message>
    <message>
        <source>出力(&amp;O)</source>
        <translation>&amp;Output</translation>
    </message>
    <message>
        <source>外部出力を行います。</source>
        <translation>Writes the list out.</translation>
    </message>
    <message>
        <source>リストの内容を最新の状態に変更します。</source>
        <translation>Refreshes the list.</translation>
    </message>
    <message>
        <source>画面を閉じます。</source>
        <translation>Closes the window.</translation>
    </message>
    <message>
        <source>初期化パラメータを変更する</source>
        <translation>Change Initialization Parameter</translation>
    </message>
    <message>
        <source>定義情報を開く</source>
        <translation>Open Definition</translation>
    </message>
    <message>
        <source>IM列ストア設定の解除</source>
        <translation>Remove from In-Memory</translation>
    </message>
    <message>
        <source>DB内使用状況</source>
        <translation>Usage</translation>
    </message>
    <message>
        <source>インメモリ利用状況</source>
        <translation>In-Memory area usage</translation>
    </message>
    <message>
        <source>割当領域</source>
        <translation>Allocated</translation>
    </message>
    <message>
        <source>使用領域</source>
        <translation>Used</translation>
    </message>
    <message>
        <source>空き領域</source>
        <translation>Free</translation>
    </message>
    <message>
        <source>使用率</source>
        <translation>Used %</translation>
    </message>
    <message>
        <source>ポピュレート状態</source>
        <translation>Populate Status</translation>
    </message>
    <message>
        <source>インメモリ関連の初期化パラメータ</source>
        <translation>In-Memory initialization parameters</translation>
    </message>
    <message>
        <source>パラメータ名</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>値</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>変更</source>
        <translation>Alter</translation>
    </message>
    <message>
        <source>説明文</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>優先度</source>
        <translation>Priority</translation>
    </message>
    <message>
        <source>状態</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>圧縮方法</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>IM列サイズ</source>
        <translation>In-Memory Size</translation>
    </message>
    <message>
        <source>ｵﾌﾞｼﾞｪｸﾄ使用状況</source>
        <translation>Object Usage</translation>
    </message>
    <message>
        <source>IM未割当サイズ</source>
        <translation>Bytes Not Populated</translation>
    </message>
    <message>
        <source>ｵﾌﾞｼﾞｪｸﾄ圧縮状況</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>圧縮前サイズ</source>
        <translation>Size on Disk</translation>
    </message>
    <message>
        <source>圧縮率</source>
        <translation>Ratio</translation>
    </message>
    <message>
        <source>IMCU使用状況</source>
        <translation>IMCUs</translation>
    </message>
    <message>
        <source>表領域</source>
        <translation>Tablespace</translation>
    </message>
    <message>
        <source>IMCUサイズ</source>
        <translation>IMCU Size</translation>
    </message>
    <message>
        <source>IMCU内行数</source>
        <translation>Rows</translation>
    </message>
    <message>
        <source>IMCU内列数</source>
        <translation>Columns</translation>
    </message>
    <message>
        <source>ｵﾌﾞｼﾞｪｸﾄ設定一覧</source>
        <translation>Object Settings</translation>
    </message>
    <message>
        <source>オブジェクト名を検索</source>
        <translation>Find an object name</translation>
    </message>
    <message>
        <source>権限が不足している為、情報を表示する事が出来ません。</source>
        <translation>The information cannot be shown: privileges are missing.</translation>
    </message>
    <message>
        <source>PDB名</source>
        <translation>PDB Name</translation>
    </message>
    <message>
        <source>%1の値を変更します。</source>
        <translation>Change the value of %1.</translation>
    </message>
    <message>
        <source>再起動後に設定が反映されます。</source>
        <translation>The setting takes effect after a restart.</translation>
    </message>
    <message>
        <source>IM列ストアの設定を解除しますか？</source>
        <translation>Remove the objects from the In-Memory column store?</translation>
    </message>
    <message>
        <source>IM列ストアの設定を解除しました。</source>
        <translation>The objects were removed from the In-Memory column store.</translation>
    </message>
    <message>
        <source>IM列ストアの設定の解除</source>
        <translation>Removing the In-Memory column store setting</translation>
    </message>
</context>
<context>
    <name>qzo::admin::TfrmLock</name>
    <message>
        <source>切断(&amp;D)</source>
        <translation>&amp;Disconnect</translation>
    </message>
    <message>
        <source>選択中のセッションをデータベースより切断します。</source>
        <translation>Disconnects the selected session from the database.</translation>
    </message>
    <message>
        <source>リストの内容を最新の状態に変更します。</source>
        <translation>Refreshes the list.</translation>
    </message>
    <message>
        <source>画面を閉じます。</source>
        <translation>Closes the window.</translation>
    </message>
    <message>
        <source>ユーザーセッションを表示</source>
        <translation>Show user sessions</translation>
    </message>
    <message>
        <source>バックグラウンドセッションを表示</source>
        <translation>Show background sessions</translation>
    </message>
    <message>
        <source>デッドロック履歴を表示</source>
        <translation>Show deadlock history</translation>
    </message>
    <message>
        <source>トレース表示(&amp;V)</source>
        <translation>&amp;View Trace</translation>
    </message>
    <message>
        <source>トレースの表示</source>
        <translation>View Trace</translation>
    </message>
    <message>
        <source>選択したセッションのトレース結果を表示します。</source>
        <translation>Shows the trace of the selected session.</translation>
    </message>
    <message>
        <source>アラートログフォルダ選択(&amp;Z)</source>
        <translation>Select Alert Log &amp;Folder</translation>
    </message>
    <message>
        <source>アラートログフォルダ選択</source>
        <translation>Select Alert Log Folder</translation>
    </message>
    <message>
        <source>アラートログファイルが格納されているフォルダを選択します。</source>
        <translation>Selects the folder that holds the alert log.</translation>
    </message>
    <message>
        <source>Excel出力(&amp;E)</source>
        <translation>&amp;Excel Output</translation>
    </message>
    <message>
        <source>クリップボード出力(&amp;C)</source>
        <translation>&amp;Copy to Clipboard</translation>
    </message>
    <message>
        <source>ロック情報(&amp;O)</source>
        <translation>L&amp;ocks</translation>
    </message>
    <message>
        <source>ｾｯｼｮﾝID</source>
        <translation>SID</translation>
    </message>
    <message>
        <source>状態</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>ｲﾝｽﾀﾝｽ名</source>
        <translation>Instance</translation>
    </message>
    <message>
        <source>ユーザー</source>
        <translation>User</translation>
    </message>
    <message>
        <source>OSユーザー</source>
        <translation>OS User</translation>
    </message>
    <message>
        <source>実行プログラム</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>実行コマンド</source>
        <translation>Command</translation>
    </message>
    <message>
        <source>オブジェクト名</source>
        <translation>Object Name</translation>
    </message>
    <message>
        <source>所有者</source>
        <translation>Owner</translation>
    </message>
    <message>
        <source>タイプ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>保持ﾛｯｸ</source>
        <translation>Held</translation>
    </message>
    <message>
        <source>要求ﾛｯｸ</source>
        <translation>Requested</translation>
    </message>
    <message>
        <source>経過時間</source>
        <translation>Elapsed</translation>
    </message>
    <message>
        <source>デッドロック発生日時</source>
        <translation>Deadlock Time</translation>
    </message>
    <message>
        <source>トレースファイル</source>
        <translation>Trace File</translation>
    </message>
</context>
<context>
    <name>qzo::admin::TfrmPGAAdvice</name>
    <message>
        <source>詳細情報 - PGAサイズ</source>
        <translation>Details - PGA Size</translation>
    </message>
    <message>
        <source>◆キャッシュヒット率の推定</source>
        <translation>◆ Estimated cache hit ratio</translation>
    </message>
    <message>
        <source>サイズ(MB)</source>
        <translation>Size (MB)</translation>
    </message>
    <message>
        <source>ヒット率</source>
        <translation>Hit Ratio</translation>
    </message>
    <message>
        <source>オーバーフロー</source>
        <translation>Over-allocations</translation>
    </message>
    <message>
        <source>PGAサイズを変更した際の、ヒット率推定情報が表示されます。</source>
        <translation>The estimated hit ratio for other PGA target sizes.</translation>
    </message>
</context>
<context>
    <name>qzo::admin::TfrmPerform</name>
    <message>
        <source>履歴(&amp;L)</source>
        <translation>&amp;History</translation>
    </message>
    <message>
        <source>システム状態の保存(&amp;S)</source>
        <translation>&amp;Save System State</translation>
    </message>
    <message>
        <source>履歴の削除(&amp;D)</source>
        <translation>&amp;Delete History</translation>
    </message>
    <message>
        <source>出力(&amp;O)</source>
        <translation>&amp;Output</translation>
    </message>
    <message>
        <source>Excel出力(&amp;E)</source>
        <translation>&amp;Excel Output</translation>
    </message>
    <message>
        <source>パフォーマンス情報(&amp;O)</source>
        <translation>Perf&amp;ormance</translation>
    </message>
    <message>
        <source>履歴数</source>
        <translation>History count</translation>
    </message>
    <message>
        <source>増分値表示</source>
        <translation>Show increments</translation>
    </message>
    <message>
        <source>システム統計</source>
        <translation>System Statistics</translation>
    </message>
    <message>
        <source>SGA統計</source>
        <translation>SGA Statistics</translation>
    </message>
    <message>
        <source>PGA統計</source>
        <translation>PGA Statistics</translation>
    </message>
    <message>
        <source>I/O統計</source>
        <translation>I/O Statistics</translation>
    </message>
    <message>
        <source>項目名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>現在値</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>プール</source>
        <translation>Pool</translation>
    </message>
    <message>
        <source>オブジェクト名</source>
        <translation>Object Name</translation>
    </message>
    <message>
        <source>タイプ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>表領域</source>
        <translation>Tablespace</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Statistic</translation>
    </message>
    <message>
        <source> 抽出条件 </source>
        <translation> Filter </translation>
    </message>
    <message>
        <source>スキーマ</source>
        <translation>Schema</translation>
    </message>
    <message>
        <source> 集計単位 </source>
        <translation> Totals </translation>
    </message>
    <message>
        <source>内容別に集計</source>
        <translation>By statistic</translation>
    </message>
    <message>
        <source>表領域別に集計</source>
        <translation>By tablespace</translation>
    </message>
    <message>
        <source>オブジェクト別に表示</source>
        <translation>By object</translation>
    </message>
    <message>
        <source> 表示内容 </source>
        <translation> Statistics </translation>
    </message>
    <message>
        <source>検索</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>統計情報を収集して下さい。</source>
        <translation>Gather the statistics first.</translation>
    </message>
    <message>
        <source>現在のパフォーマンス情報を保存しますか？
( 抽出条件を無視し、全データを退避します )</source>
        <translation>Save the current performance statistics?
(The filter is ignored and every row is saved.)</translation>
    </message>
    <message>
        <source>フォルダを作成できませんでした。<byte value="xd"/>
%1</source>
        <translation>The folder could not be created.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>保存が完了しました。</source>
        <translation>Saved.</translation>
    </message>
    <message>
        <source>パフォーマンス情報を保存できませんでした。<byte value="xd"/>
%1</source>
        <translation>The performance statistics could not be saved.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>保存しました。</source>
        <translation>Saved.</translation>
    </message>
</context>
<context>
    <name>qzo::admin::TfrmPerformHint</name>
    <message>
        <source>詳細情報 - SGAサイズ</source>
        <translation>Details - SGA Size</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>値</source>
        <translation>Value</translation>
    </message>
</context>
<context>
    <name>qzo::admin::TfrmRedoLog</name>
    <message>
        <source>REDOログファイル追加</source>
        <translation>Add Redo Log File</translation>
    </message>
    <message>
        <source>既存のファイルを再利用する</source>
        <translation>Reuse an existing file</translation>
    </message>
    <message>
        <source>GROUP番号</source>
        <translation>Group number</translation>
    </message>
    <message>
        <source>THREAD番号</source>
        <translation>Thread number</translation>
    </message>
    <message>
        <source>ファイル名</source>
        <translation>File Name</translation>
    </message>
    <message>
        <source>サイズ</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>REDOログの追加</source>
        <translation>Adding the redo log</translation>
    </message>
</context>
<context>
    <name>qzo::admin::TfrmSession</name>
    <message>
        <source>切断(&amp;D)</source>
        <translation>&amp;Disconnect</translation>
    </message>
    <message>
        <source>選択中のセッションをデータベースより切断します。</source>
        <translation>Disconnects the selected session from the database.</translation>
    </message>
    <message>
        <source>SQLのキャンセル(&amp;C)</source>
        <translation>&amp;Cancel SQL</translation>
    </message>
    <message>
        <source>選択中のセッションのSQLをキャンセルします。</source>
        <translation>Cancels the SQL of the selected session.</translation>
    </message>
    <message>
        <source>トレース開始(&amp;S)</source>
        <translation>&amp;Start Trace</translation>
    </message>
    <message>
        <source>トレース開始</source>
        <translation>Start Trace</translation>
    </message>
    <message>
        <source>選択中のセッションにトレースを行います。</source>
        <translation>Starts a trace of the selected session.</translation>
    </message>
    <message>
        <source>トレース終了(&amp;E)</source>
        <translation>&amp;End Trace</translation>
    </message>
    <message>
        <source>トレース終了</source>
        <translation>End Trace</translation>
    </message>
    <message>
        <source>選択したセッションのトレースを終了します。</source>
        <translation>Ends the trace of the selected session.</translation>
    </message>
    <message>
        <source>トレースの表示(&amp;V)</source>
        <translation>&amp;View Trace</translation>
    </message>
    <message>
        <source>トレースの表示</source>
        <translation>View Trace</translation>
    </message>
    <message>
        <source>選択したセッションのトレース結果を表示します。</source>
        <translation>Shows the trace of the selected session.</translation>
    </message>
    <message>
        <source>ユーザーセッションを表示</source>
        <translation>Show user sessions</translation>
    </message>
    <message>
        <source>バックグラウンドセッションを表示</source>
        <translation>Show background sessions</translation>
    </message>
    <message>
        <source>表ロック状態を表示する</source>
        <translation>Show table locks</translation>
    </message>
    <message>
        <source>使用中オブジェクトにSYSオブジェクトも表示する</source>
        <translation>Include SYS objects among the objects in use</translation>
    </message>
    <message>
        <source>使用中オブジェクトにPUBLICオブジェクトも表示する</source>
        <translation>Include PUBLIC objects among the objects in use</translation>
    </message>
    <message>
        <source>セッション情報(&amp;O)</source>
        <translation>Sessi&amp;ons</translation>
    </message>
    <message>
        <source>ｾｯｼｮﾝID</source>
        <translation>SID</translation>
    </message>
    <message>
        <source>状態</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>ｲﾝｽﾀﾝｽ名</source>
        <translation>Instance</translation>
    </message>
    <message>
        <source>ユーザー</source>
        <translation>User</translation>
    </message>
    <message>
        <source>スキーマ</source>
        <translation>Schema</translation>
    </message>
    <message>
        <source>OSユーザー</source>
        <translation>OS User</translation>
    </message>
    <message>
        <source>マシン名</source>
        <translation>Machine</translation>
    </message>
    <message>
        <source>実行プログラム</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>ｼﾘｱﾙNo.</source>
        <translation>Serial#</translation>
    </message>
    <message>
        <source>実行コマンド</source>
        <translation>Command</translation>
    </message>
    <message>
        <source>統計情報</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>カーソル</source>
        <translation>Cursors</translation>
    </message>
    <message>
        <source>オブジェクト</source>
        <translation>Objects</translation>
    </message>
    <message>
        <source>検索</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>項目名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>現在値</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>増分値</source>
        <translation>Increment</translation>
    </message>
    <message>
        <source>現在オープン中のカーソル</source>
        <translation>Open Cursors</translation>
    </message>
    <message>
        <source>現在使用中のオブジェクト</source>
        <translation>Objects in Use</translation>
    </message>
    <message>
        <source>所有者</source>
        <translation>Owner</translation>
    </message>
    <message>
        <source>開く(&amp;O)</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>指定したセッションの実行中SQLをキャンセルしますか？</source>
        <translation>Cancel the SQL the selected session is running?</translation>
    </message>
    <message>
        <source>処理が終了しました。</source>
        <translation>Done.</translation>
    </message>
    <message>
        <source>ログインユーザーでのトレースの切替に失敗しました。
SYSDBA接続を試行し,トレースの切替を実行しますか？</source>
        <translation>The logon user could not switch the trace.
Log on AS SYSDBA and switch the trace?</translation>
    </message>
    <message>
        <source>トレースを開始しました。</source>
        <translation>The trace was started.</translation>
    </message>
    <message>
        <source>トレースを終了しました。</source>
        <translation>The trace was ended.</translation>
    </message>
    <message>
        <source>セッションを選択すると表示します。</source>
        <translation>Select a session to see it here.</translation>
    </message>
</context>
<context>
    <name>qzo::admin::TfrmSharedAdvice</name>
    <message>
        <source>詳細情報 - 共有プールサイズ</source>
        <translation>Details - Shared Pool Size</translation>
    </message>
    <message>
        <source>◆現在のキャッシュヒット率</source>
        <translation>◆ Current cache hit ratio</translation>
    </message>
    <message>
        <source>名前空間</source>
        <translation>Namespace</translation>
    </message>
    <message>
        <source>要求数</source>
        <translation>Gets</translation>
    </message>
    <message>
        <source>ヒット数</source>
        <translation>Hits</translation>
    </message>
    <message>
        <source>ヒット率</source>
        <translation>Hit Ratio</translation>
    </message>
    <message>
        <source>リロード</source>
        <translation>Reloads</translation>
    </message>
    <message>
        <source>ヒット率が低い場合は、プールサイズが足りていない可能性があります。</source>
        <translation>A low hit ratio may mean the pool is too small.</translation>
    </message>
    <message>
        <source>◆節約時間の推定</source>
        <translation>◆ Estimated parse time saved</translation>
    </message>
    <message>
        <source>サイズ(MB)</source>
        <translation>Size (MB)</translation>
    </message>
    <message>
        <source>サイズ係数</source>
        <translation>Size Factor</translation>
    </message>
    <message>
        <source>節約時間</source>
        <translation>Time Saved</translation>
    </message>
    <message>
        <source>時間係数</source>
        <translation>Time Factor</translation>
    </message>
    <message>
        <source>プールサイズを変更した際の、節約時間推定情報が表示されます。</source>
        <translation>The estimated parse time saved for other pool sizes.</translation>
    </message>
    <message>
        <source>サイズ変更時にどれだけ効果があるかは、時間係数で判断します。</source>
        <translation>The time factor shows how much a new size would help.</translation>
    </message>
</context>
<context>
    <name>qzo::admin::TfrmStatList</name>
    <message>
        <source>システム統計履歴の削除</source>
        <translation>Delete System Statistics History</translation>
    </message>
    <message>
        <source>削除したい履歴にチェックを入れ、削除ボタンを押してください。</source>
        <translation>Tick the snapshots to delete, then press Delete.</translation>
    </message>
    <message>
        <source>削除(&amp;D)</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>閉じる(&amp;X)</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>qzo::admin::TfrmStorage</name>
    <message>
        <source>表領域情報</source>
        <translation>Tablespaces</translation>
    </message>
    <message>
        <source>新規(&amp;N)</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>新しいオブジェクトを作成します。</source>
        <translation>Creates a new object.</translation>
    </message>
    <message>
        <source>開く(&amp;O)</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>選択中のオブジェクトを開きます。</source>
        <translation>Opens the selected objects.</translation>
    </message>
    <message>
        <source>スクリプト出力(&amp;S)</source>
        <translation>&amp;Script Output</translation>
    </message>
    <message>
        <source>オンラインに構成変更</source>
        <translation>Bring Online</translation>
    </message>
    <message>
        <source>オフラインに構成変更</source>
        <translation>Take Offline</translation>
    </message>
    <message>
        <source>最適サイズに縮小</source>
        <translation>Shrink to Optimal Size</translation>
    </message>
    <message>
        <source>削除(&amp;D)</source>
        <translation>&amp;Drop</translation>
    </message>
    <message>
        <source>選択中のオブジェクトを削除します。</source>
        <translation>Drops the selected objects.</translation>
    </message>
    <message>
        <source>データベース</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>サイズ</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>列表示</source>
        <translation>Columns</translation>
    </message>
    <message>
        <source>表領域情報(&amp;O)</source>
        <translation>St&amp;orage</translation>
    </message>
    <message>
        <source>表領域</source>
        <translation>Tablespaces</translation>
    </message>
    <message>
        <source>ロールバックセグメント</source>
        <translation>Rollback Segments</translation>
    </message>
    <message>
        <source>データファイル</source>
        <translation>Data Files</translation>
    </message>
    <message>
        <source>ディレクトリ</source>
        <translation>Directories</translation>
    </message>
    <message>
        <source>最適サイズに縮小しますか？</source>
        <translation>Shrink to the optimal size?</translation>
    </message>
    <message>
        <source>削除時のエラーを無視する</source>
        <translation>Ignore errors while dropping</translation>
    </message>
    <message>
        <source>オブジェクトを削除しますか？</source>
        <translation>Drop the objects?</translation>
    </message>
    <message>
        <source>データファイルも削除する</source>
        <translation>Delete the data files too</translation>
    </message>
    <message>
        <source>CASCADE CONSTRAINTS オプション</source>
        <translation>CASCADE CONSTRAINTS option</translation>
    </message>
    <message>
        <source>
格納されているオブジェクトもすべて削除されます。</source>
        <translation>
Every object stored in it is dropped too.</translation>
    </message>
    <message>
        <source>オブジェクトが削除されました。</source>
        <translation>The objects were dropped.</translation>
    </message>
    <message>
        <source>オンライン化</source>
        <translation>Bringing online</translation>
    </message>
    <message>
        <source>オフライン化</source>
        <translation>Taking offline</translation>
    </message>
    <message>
        <source>ロールバックセグメントの縮小</source>
        <translation>Shrinking the rollback segment</translation>
    </message>
    <message>
        <source>オブジェクトの削除</source>
        <translation>Dropping the object</translation>
    </message>
</context>
<context>
    <name>qzo::admin::TfrmSupport</name>
    <message>
        <source>サポート情報</source>
        <translation>Support Information</translation>
    </message>
    <message>
        <source>出力(&amp;P)</source>
        <translation>Out&amp;put</translation>
    </message>
    <message>
        <source>ファイル保存(&amp;S)</source>
        <translation>&amp;Save to File</translation>
    </message>
    <message>
        <source>クリップボード出力(&amp;C)</source>
        <translation>&amp;Copy to Clipboard</translation>
    </message>
    <message>
        <source>印刷(&amp;P)</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>名前を付けて保存</source>
        <translation>Save As</translation>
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
        <source>ファイルに出力しました。</source>
        <translation>Written to the file.</translation>
    </message>
    <message>
        <source>クリップボードに出力しました。</source>
        <translation>Copied to the clipboard.</translation>
    </message>
</context>
<context>
    <name>qzo::admin::TfrmTrace</name>
    <message>
        <source>トレース - %1</source>
        <translation>Trace - %1</translation>
    </message>
    <message>
        <source>最新(&amp;R)</source>
        <translation>&amp;Refresh</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>ファイル名</source>
        <translation>File Name</translation>
    </message>
    <message>
        <source>トレース結果</source>
        <translation>Trace File</translation>
    </message>
    <message>
        <source>整形出力</source>
        <translation>TKPROF Report</translation>
    </message>
    <message>
        <source>オプション</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>TKPROF を使用する</source>
        <translation>Use TKPROF</translation>
    </message>
    <message>
        <source>実行計画を表示する</source>
        <translation>Show execution plans</translation>
    </message>
    <message>
        <source>現行ユーザーを使用</source>
        <translation>Current user</translation>
    </message>
    <message>
        <source>ユーザーを指定</source>
        <translation>Another user</translation>
    </message>
    <message>
        <source>(ユーザー)</source>
        <translation>(User)</translation>
    </message>
    <message>
        <source>(パスワード)</source>
        <translation>(Password)</translation>
    </message>
    <message>
        <source>実行計画用テーブル名(要スキーマ名)</source>
        <translation>Plan table (with its schema)</translation>
    </message>
    <message>
        <source>同一ＳＱＬ文の結果をまとめる</source>
        <translation>Aggregate identical SQL statements</translation>
    </message>
    <message>
        <source>再帰的ＳＱＬ(システム内部で発生するＳＱＬ)の結果を含める</source>
        <translation>Include recursive SQL (issued by the system itself)</translation>
    </message>
    <message>
        <source> ソート順序 ( 指定項目の降順 ) </source>
        <translation> Sort order (descending by the chosen items) </translation>
    </message>
    <message>
        <source>追加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>結果をソート後、上位</source>
        <translation>After sorting, print the first</translation>
    </message>
    <message>
        <source>件を出力</source>
        <translation>statements</translation>
    </message>
    <message>
        <source>使用ツール</source>
        <translation>Tool</translation>
    </message>
    <message>
        <source>トレースファイルの選択</source>
        <translation>Select a Trace File</translation>
    </message>
    <message>
        <source>トレースファイル(*.TRC *.trc)</source>
        <translation>Trace files (*.TRC *.trc)</translation>
    </message>
    <message>
        <source>すべてのファイル(*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>使用ツールの選択</source>
        <translation>Select the Tool</translation>
    </message>
    <message>
        <source>実行ファイル(*)</source>
        <translation>Programs (*)</translation>
    </message>
    <message>
        <source>実行計画を表示するには、ログオン情報(パスワードを含む)を TKPROF のコマンドラインに渡します。<byte value="xd"/>
実行中は、このコンピュータのプロセス一覧に表示される可能性があります。<byte value="xd"/>
<byte value="xd"/>
ログオン情報を渡しますか？<byte value="xd"/>
(「いいえ」の場合は実行計画なしで整形します。)</source>
        <translation>To show execution plans, the logon (with its password) goes on TKPROF&apos;s command line.<byte value="xd"/>
While it runs, the process list of this computer may show it.<byte value="xd"/>
<byte value="xd"/>
Pass the logon?<byte value="xd"/>
(No formats the trace without execution plans.)</translation>
    </message>
    <message>
        <source>前回の出力ファイルを削除できません。<byte value="xd"/>
%1</source>
        <translation>The previous output file cannot be deleted.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>TKPROF の出力ファイルが作成されませんでした。</source>
        <translation>TKPROF did not create its output file.</translation>
    </message>
</context>
<context>
    <name>qzo::admin::TfrmUserList</name>
    <message>
        <source>ユーザー情報</source>
        <translation>Users</translation>
    </message>
    <message>
        <source>新規(&amp;N)</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>新しいユーザー・プロファイル・ロールを作成します。</source>
        <translation>Creates a new user, profile or role.</translation>
    </message>
    <message>
        <source>開く(&amp;O)</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>選択中のユーザー・プロファイル・ロールを開きます。</source>
        <translation>Opens the selected users, profiles or roles.</translation>
    </message>
    <message>
        <source>スクリプト出力(&amp;S)</source>
        <translation>&amp;Script Output</translation>
    </message>
    <message>
        <source>スクリプト出力</source>
        <translation>Script Output</translation>
    </message>
    <message>
        <source>削除(&amp;D)</source>
        <translation>&amp;Drop</translation>
    </message>
    <message>
        <source>選択中のオブジェクトを削除します。</source>
        <translation>Drops the selected objects.</translation>
    </message>
    <message>
        <source>パスワードを期限切れにする(&amp;E)</source>
        <translation>&amp;Expire Password</translation>
    </message>
    <message>
        <source>パスワードを期限切れにする</source>
        <translation>Expire Password</translation>
    </message>
    <message>
        <source>ロック(&amp;L)</source>
        <translation>&amp;Lock</translation>
    </message>
    <message>
        <source>ロック</source>
        <translation>Lock</translation>
    </message>
    <message>
        <source>ロック解除(&amp;U)</source>
        <translation>&amp;Unlock</translation>
    </message>
    <message>
        <source>ロック解除</source>
        <translation>Unlock</translation>
    </message>
    <message>
        <source>エクスポート(&amp;R)</source>
        <translation>Expo&amp;rt</translation>
    </message>
    <message>
        <source>エクスポート</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>エクスポート DataPump(&amp;F)</source>
        <translation>Export (D&amp;ata Pump)</translation>
    </message>
    <message>
        <source>エクスポート-DataPump-</source>
        <translation>Export (Data Pump)</translation>
    </message>
    <message>
        <source>リストの内容を最新の状態に変更します。</source>
        <translation>Refreshes the list.</translation>
    </message>
    <message>
        <source>画面を閉じます。</source>
        <translation>Closes the window.</translation>
    </message>
    <message>
        <source>外部出力を行います。</source>
        <translation>Writes the list out.</translation>
    </message>
    <message>
        <source>&#x3000;データベース</source>
        <translation> Database</translation>
    </message>
    <message>
        <source>ユーザー情報(&amp;O)</source>
        <translation>Users &amp;&amp; R&amp;oles</translation>
    </message>
    <message>
        <source>ユーザー</source>
        <translation>Users</translation>
    </message>
    <message>
        <source>プロファイル</source>
        <translation>Profiles</translation>
    </message>
    <message>
        <source>ロール</source>
        <translation>Roles</translation>
    </message>
    <message>
        <source>ユーザー名を検索</source>
        <translation>Find a user name</translation>
    </message>
    <message>
        <source>プロファイル名を検索</source>
        <translation>Find a profile name</translation>
    </message>
    <message>
        <source>ロール名を検索</source>
        <translation>Find a role name</translation>
    </message>
    <message>
        <source>削除時のエラーを無視する</source>
        <translation>Ignore errors while dropping</translation>
    </message>
    <message>
        <source>CASCADE オプション</source>
        <translation>CASCADE option</translation>
    </message>
    <message>
        <source>オブジェクトを削除しますか？</source>
        <translation>Drop the objects?</translation>
    </message>
    <message>
        <source>オブジェクトが削除されました。</source>
        <translation>The objects were dropped.</translation>
    </message>
    <message>
        <source>パスワードを期限切れにしますか？</source>
        <translation>Expire the passwords?</translation>
    </message>
    <message>
        <source>ユーザーアカウントをロックしますか？</source>
        <translation>Lock the user accounts?</translation>
    </message>
    <message>
        <source>ユーザーアカウントのロックを解除しますか？</source>
        <translation>Unlock the user accounts?</translation>
    </message>
    <message>
        <source>オブジェクトの削除</source>
        <translation>Dropping the object</translation>
    </message>
    <message>
        <source>アカウントの変更</source>
        <translation>Changing the account</translation>
    </message>
</context>
<context>
    <name>qzo::app::Catalog</name>
    <message>
        <source>画面</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>オブジェクト種別の編集画面</source>
        <translation>Editor for object type</translation>
    </message>
    <message>
        <source>コマンド</source>
        <translation>Command</translation>
    </message>
    <message>
        <source>サービス</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>メニュー</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>ツールバー</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>%1「%2」は登録されていません。</source>
        <translation>%1 &quot;%2&quot; is not registered.</translation>
    </message>
    <message>
        <source>「%1」は、まだ作成されていません。</source>
        <translation>&quot;%1&quot; is not available yet.</translation>
    </message>
    <message>
        <source>「%1」は、まだ作成されていません。(%2)</source>
        <translation>&quot;%1&quot; is not available yet. (%2)</translation>
    </message>
    <message>
        <source>この機能は、まだ作成されていません。</source>
        <translation>This feature is not available yet.</translation>
    </message>
</context>
<context>
    <name>qzo::app::CatalogPlan</name>
    <message>
        <source>ユーザー情報</source>
        <translation>Users</translation>
    </message>
    <message>
        <source>表領域情報</source>
        <translation>Tablespaces</translation>
    </message>
    <message>
        <source>セッション情報</source>
        <translation>Sessions</translation>
    </message>
    <message>
        <source>ロック情報</source>
        <translation>Locks</translation>
    </message>
    <message>
        <source>ジョブ情報</source>
        <translation>Jobs</translation>
    </message>
    <message>
        <source>データベース情報</source>
        <translation>Database Information</translation>
    </message>
    <message>
        <source>マトリックス表</source>
        <translation>Matrix</translation>
    </message>
    <message>
        <source>権限</source>
        <translation>Privileges</translation>
    </message>
    <message>
        <source>コメントチェック</source>
        <translation>Comment Check</translation>
    </message>
    <message>
        <source>統計情報</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>SQL実行(&amp;S)</source>
        <translation>Execute &amp;SQL</translation>
    </message>
    <message>
        <source>SQL実行|SQL実行画面を開きます。</source>
        <translation>Execute SQL|Opens the SQL window.</translation>
    </message>
    <message>
        <source>スクリプト実行</source>
        <translation>Run Script</translation>
    </message>
    <message>
        <source>スクリプト実行|スクリプト実行画面を開きます。</source>
        <translation>Run Script|Opens the script window.</translation>
    </message>
    <message>
        <source>表・列</source>
        <translation>Tables and Columns</translation>
    </message>
    <message>
        <source>表・列|表・列選択画面を開きます。</source>
        <translation>Tables and Columns|Opens the table and column picker.</translation>
    </message>
    <message>
        <source>SQLテンプレート</source>
        <translation>SQL Templates</translation>
    </message>
    <message>
        <source>SQLテンプレート|SQLテンプレートを開きます。</source>
        <translation>SQL Templates|Opens the SQL templates.</translation>
    </message>
    <message>
        <source>ユーザー情報(&amp;U)</source>
        <translation>&amp;Users</translation>
    </message>
    <message>
        <source>ユーザー情報|ユーザー情報を表示します。</source>
        <translation>Users|Shows the users.</translation>
    </message>
    <message>
        <source>表領域情報(&amp;T)</source>
        <translation>&amp;Tablespaces</translation>
    </message>
    <message>
        <source>表領域情報|表領域情報を表示します。</source>
        <translation>Tablespaces|Shows the tablespaces.</translation>
    </message>
    <message>
        <source>セッション情報(&amp;S)</source>
        <translation>&amp;Sessions</translation>
    </message>
    <message>
        <source>セッション情報|セッション情報を表示します。</source>
        <translation>Sessions|Shows the sessions.</translation>
    </message>
    <message>
        <source>ロック情報(&amp;L)</source>
        <translation>&amp;Locks</translation>
    </message>
    <message>
        <source>ロック情報|ロック情報を表示します。</source>
        <translation>Locks|Shows the locks.</translation>
    </message>
    <message>
        <source>ジョブ情報(&amp;J)</source>
        <translation>&amp;Jobs</translation>
    </message>
    <message>
        <source>ジョブ情報|ジョブ情報を表示します。</source>
        <translation>Jobs|Shows the jobs.</translation>
    </message>
    <message>
        <source>データベース情報(&amp;D)</source>
        <translation>&amp;Database Information</translation>
    </message>
    <message>
        <source>データベース情報|データベースの設定情報を表示します。</source>
        <translation>Database Information|Shows the configuration of the database.</translation>
    </message>
    <message>
        <source>コンテナDB情報(&amp;C)</source>
        <translation>&amp;Container Database</translation>
    </message>
    <message>
        <source>コンテナデータベース情報|コンテナデータベース操作画面を開きます。</source>
        <translation>Container Database|Opens the container database window.</translation>
    </message>
    <message>
        <source>インメモリ情報(&amp;M)</source>
        <translation>In-&amp;Memory</translation>
    </message>
    <message>
        <source>インメモリ情報|インメモリ情報画面を開きます。</source>
        <translation>In-Memory|Opens the In-Memory window.</translation>
    </message>
    <message>
        <source>パフォーマンス情報(&amp;Q)</source>
        <translation>&amp;Performance</translation>
    </message>
    <message>
        <source>パフォーマンス情報|データベースの状態を表示します。</source>
        <translation>Performance|Shows the state of the database.</translation>
    </message>
    <message>
        <source>ごみ箱(&amp;R)</source>
        <translation>&amp;Recycle Bin</translation>
    </message>
    <message>
        <source>ごみ箱|データベースにあるごみ箱の管理を行います。</source>
        <translation>Recycle Bin|Manages the recycle bin of the database.</translation>
    </message>
    <message>
        <source>エクスポート(&amp;E)</source>
        <translation>&amp;Export</translation>
    </message>
    <message>
        <source>エクスポート|エクスポート操作画面を開きます。</source>
        <translation>Export|Opens the Export window.</translation>
    </message>
    <message>
        <source>エクスポート DataPump(&amp;F)</source>
        <translation>Data Pump E&amp;xport</translation>
    </message>
    <message>
        <source>エクスポート|エクスポート DataPump操作画面を開きます。</source>
        <translation>Export|Opens the Data Pump Export window.</translation>
    </message>
    <message>
        <source>インポート(&amp;I)</source>
        <translation>&amp;Import</translation>
    </message>
    <message>
        <source>インポート|インポート操作画面を開きます。</source>
        <translation>Import|Opens the Import window.</translation>
    </message>
    <message>
        <source>インポート DataPump(&amp;J)</source>
        <translation>Data Pump Imp&amp;ort</translation>
    </message>
    <message>
        <source>インポート|インポート DataPump操作画面を開きます。</source>
        <translation>Import|Opens the Data Pump Import window.</translation>
    </message>
    <message>
        <source>ロード(&amp;O)</source>
        <translation>SQL*Lo&amp;ader</translation>
    </message>
    <message>
        <source>ロード|SQL*Loader操作画面を開きます。</source>
        <translation>Load|Opens the SQL*Loader window.</translation>
    </message>
    <message>
        <source>STATSPACK(&amp;P)</source>
        <translation>STATSPAC&amp;K</translation>
    </message>
    <message>
        <source>ユーザー定義コマンドの登録(&amp;M)</source>
        <translation>&amp;Manage User-Defined Commands</translation>
    </message>
    <message>
        <source>ユーザー定義コマンドの登録|ユーザー定義コマンドの登録画面を開きます。</source>
        <translation>Manage User-Defined Commands|Opens the window to set up user-defined commands.</translation>
    </message>
    <message>
        <source>レポート定義の登録(&amp;R)</source>
        <translation>&amp;Manage Report Definitions</translation>
    </message>
    <message>
        <source>レポート定義の登録|レポート定義の登録画面を開きます。</source>
        <translation>Manage Report Definitions|Opens the window to set up report definitions.</translation>
    </message>
    <message>
        <source>オブジェクト比較(&amp;C)</source>
        <translation>&amp;Compare Objects</translation>
    </message>
    <message>
        <source>オブジェクト比較|オブジェクト比較画面を開きます。</source>
        <translation>Compare Objects|Opens the object comparison window.</translation>
    </message>
    <message>
        <source>インデックスアドバイザ(&amp;I)</source>
        <translation>&amp;Index Advisor</translation>
    </message>
    <message>
        <source>インデックスアドバイザ|インデックスアドバイザ画面を開きます。</source>
        <translation>Index Advisor|Opens the Index Advisor.</translation>
    </message>
    <message>
        <source>SQLキャッチ(&amp;T)</source>
        <translation>SQL Ca&amp;tch</translation>
    </message>
    <message>
        <source>SQLキャッチ|データベースで実行されているSQL文を監視します。</source>
        <translation>SQL Catch|Watches the SQL statements running in the database.</translation>
    </message>
    <message>
        <source>リアルタイムSQLモニタ(&amp;R)</source>
        <translation>&amp;Real-Time SQL Monitoring</translation>
    </message>
    <message>
        <source>リアルタイムSQLモニタ|データベースで実行されているSQL文をリアルタイム監視します。</source>
        <translation>Real-Time SQL Monitoring|Monitors the SQL statements running in the database in real time.</translation>
    </message>
    <message>
        <source>テーブルアクセス表(&amp;A)</source>
        <translation>Table &amp;Access Matrix</translation>
    </message>
    <message>
        <source>テーブルアクセス表</source>
        <translation>Table Access Matrix</translation>
    </message>
    <message>
        <source>DB負荷テスト(&amp;D)</source>
        <translation>&amp;Database Load Test</translation>
    </message>
    <message>
        <source>スクリプト出力オプション(&amp;S)...</source>
        <translation>&amp;Script Output Options...</translation>
    </message>
    <message>
        <source>スクリプト出力オプション|スクリプト出力の設定を行います。</source>
        <translation>Script Output Options|Sets up how scripts are written.</translation>
    </message>
    <message>
        <source>設定移行(&amp;O)</source>
        <translation>&amp;Migrate Settings</translation>
    </message>
    <message>
        <source>サポート情報(&amp;S)...</source>
        <translation>&amp;Support Information...</translation>
    </message>
    <message>
        <source>サポート情報|サポートに必要な情報を表示します。</source>
        <translation>Support Information|Shows the information that support needs.</translation>
    </message>
</context>
<context>
    <name>qzo::app::ConfirmCommit</name>
    <message>
        <source>コミットされていない変更があります。%1はCOMMITを実行するため、その変更も確定されます。続行しますか？</source>
        <translation>There are uncommitted changes. %1 issues a COMMIT, which commits them too. Continue?</translation>
    </message>
</context>
<context>
    <name>qzo::app::DbProbes</name>
    <message>
        <source>初期化パラメータ「UNDO_MANAGEMENT」の設定値が「AUTO」となっている為、ロールバック・セグメントは使用できません。</source>
        <translation>Rollback segments cannot be used because the initialization parameter UNDO_MANAGEMENT is set to AUTO.</translation>
    </message>
</context>
<context>
    <name>qzo::app::MessageBoxes</name>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>中止(&amp;A)</source>
        <translation>&amp;Abort</translation>
    </message>
    <message>
        <source>再試行(&amp;R)</source>
        <translation>&amp;Retry</translation>
    </message>
    <message>
        <source>無視(&amp;I)</source>
        <translation>&amp;Ignore</translation>
    </message>
    <message>
        <source>はい(&amp;Y)</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>いいえ(&amp;N)</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>%1 はすでに存在します。<byte value="xd"/>
上書きしますか？</source>
        <translation>%1 already exists.<byte value="xd"/>
Overwrite it?</translation>
    </message>
</context>
<context>
    <name>qzo::app::QzDoc</name>
    <message>
        <source>XML ファイルに保存できない文字 U+%1 が %2 の %3 行目にあるため、保存できません。</source>
        <translation>Cannot save: %2 holds the character U+%1 on line %3, which an XML file cannot hold.</translation>
    </message>
    <message>
        <source>フォルダを作成できませんでした。<byte value="xd"/>
%1</source>
        <translation>The folder could not be created.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>指定されたファイルの形式を認識できません。</source>
        <translation>The format of the file is not recognized.</translation>
    </message>
    <message>
        <source>このバージョンのファイルには対応していません。</source>
        <translation>This version of the file is not supported.</translation>
    </message>
</context>
<context>
    <name>qzo::app::ReportItems</name>
    <message>
        <source>オブジェクト一覧</source>
        <translation>Object List</translation>
    </message>
    <message>
        <source>テーブル定義</source>
        <translation>Table Definition</translation>
    </message>
    <message>
        <source>ビュー定義</source>
        <translation>View Definition</translation>
    </message>
    <message>
        <source>インデックス定義</source>
        <translation>Index Definition</translation>
    </message>
    <message>
        <source>オブジェクトタイプ</source>
        <translation>Object Type</translation>
    </message>
    <message>
        <source>連番</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>オブジェクト名</source>
        <translation>Object Name</translation>
    </message>
    <message>
        <source>スキーマ</source>
        <translation>Schema</translation>
    </message>
    <message>
        <source>作成日</source>
        <translation>Created</translation>
    </message>
    <message>
        <source>更新日</source>
        <translation>Updated</translation>
    </message>
    <message>
        <source>コメント</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>テーブル名</source>
        <translation>Table Name</translation>
    </message>
    <message>
        <source>格納タイプ</source>
        <translation>Storage Type</translation>
    </message>
    <message>
        <source>表領域名</source>
        <translation>Tablespace</translation>
    </message>
    <message>
        <source>参照</source>
        <translation>References</translation>
    </message>
    <message>
        <source>被参照</source>
        <translation>Referenced By</translation>
    </message>
    <message>
        <source>ビュー名</source>
        <translation>View Name</translation>
    </message>
    <message>
        <source>DDL文</source>
        <translation>DDL</translation>
    </message>
    <message>
        <source>インデックス名</source>
        <translation>Index Name</translation>
    </message>
    <message>
        <source>インデックスタイプ</source>
        <translation>Index Type</translation>
    </message>
    <message>
        <source>カラム名</source>
        <translation>Column Name</translation>
    </message>
    <message>
        <source>データ型</source>
        <translation>Data Type</translation>
    </message>
    <message>
        <source>長さ</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>精度</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>必須</source>
        <translation>Not Null</translation>
    </message>
    <message>
        <source>デフォルト値</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>主キー</source>
        <translation>Primary Key</translation>
    </message>
    <message>
        <source>制約・索引名</source>
        <translation>Constraint/Index Name</translation>
    </message>
    <message>
        <source>制約・索引情報</source>
        <translation>Constraint/Index Details</translation>
    </message>
    <message>
        <source>索引監視ステータス</source>
        <translation>Index Monitoring</translation>
    </message>
    <message>
        <source>索引監視開始日</source>
        <translation>Monitoring Start</translation>
    </message>
    <message>
        <source>索引監視終了日</source>
        <translation>Monitoring End</translation>
    </message>
    <message>
        <source>索引の使用有無</source>
        <translation>Index Used</translation>
    </message>
    <message>
        <source>IM列ストア（表）</source>
        <translation>In-Memory Column Store (Table)</translation>
    </message>
    <message>
        <source>圧縮方法（表）</source>
        <translation>In-Memory Compression (Table)</translation>
    </message>
    <message>
        <source>優先度</source>
        <translation>In-Memory Priority</translation>
    </message>
    <message>
        <source>DISTRIBUTE句</source>
        <translation>DISTRIBUTE Clause</translation>
    </message>
    <message>
        <source>DUPLICATE句</source>
        <translation>DUPLICATE Clause</translation>
    </message>
    <message>
        <source>IM列ストア（列）</source>
        <translation>In-Memory Column Store (Column)</translation>
    </message>
    <message>
        <source>圧縮方法（列）</source>
        <translation>In-Memory Compression (Column)</translation>
    </message>
</context>
<context>
    <name>qzo::app::ServerText</name>
    <message>
        <source>通常のファイルではありません。</source>
        <translation>Not a regular file.</translation>
    </message>
</context>
<context>
    <name>qzo::app::Startup</name>
    <message>
        <source>インターネットに接続できないため、実行することができません。</source>
        <translation>This cannot run because there is no Internet connection.</translation>
    </message>
</context>
<context>
    <name>qzo::app::StatusText</name>
    <message>
        <source>処理を中断しました。</source>
        <translation>Cancelled.</translation>
    </message>
</context>
<context>
    <name>qzo::app::THTMLHelp</name>
    <message>
        <source>このデスクトップにはページをブラウザで開くプログラム（xdg-open）がありません。xdg-utils をインストールしてください。
ヘルプのページ: %1</source>
        <translation>This desktop has no program to open the page in a browser (xdg-open). Please install xdg-utils.
Help page: %1</translation>
    </message>
    <message>
        <source>ヘルプのページを開けませんでした。
%1</source>
        <translation>The help page could not be opened.
%1</translation>
    </message>
</context>
<context>
    <name>qzo::app::TextServices</name>
    <message>
        <source>名前「%1」には二重引用符（&quot;）が含まれています。Oracleの名前に二重引用符は使えません。</source>
        <translation>The name &quot;%1&quot; contains a double quotation mark (&quot;). Oracle names cannot contain double quotation marks.</translation>
    </message>
</context>
<context>
    <name>qzo::app::ToolRunner</name>
    <message>
        <source>パスワードに NLS_LANG の文字セット %1 で表せない文字があります。</source>
        <translation>The password contains characters that the NLS_LANG character set %1 cannot represent.</translation>
    </message>
    <message>
        <source>ログオン情報に NLS_LANG の文字セット %1 で表せない文字があります: %2</source>
        <translation>The logon details contain characters that the NLS_LANG character set %1 cannot represent: %2</translation>
    </message>
    <message>
        <source>NLS_LANG「%1」の文字セット %2 には対応していません。
AL32UTF8、JA16SJISTILDE など、対応する文字セットを指定して下さい。</source>
        <translation>The character set %2 of NLS_LANG &quot;%1&quot; is not supported.
Specify a supported character set such as AL32UTF8 or JA16SJISTILDE.</translation>
    </message>
    <message>
        <source>非公開の作業フォルダを作成できませんでした。</source>
        <translation>The private work folder could not be created.</translation>
    </message>
    <message>
        <source>非公開の作業フォルダを作成できませんでした: %1</source>
        <translation>The private work folder could not be created: %1</translation>
    </message>
    <message>
        <source>非公開のパラメータファイルを書き込めませんでした: %1</source>
        <translation>The private parameter file could not be written: %1</translation>
    </message>
    <message>
        <source>パラメータファイル %1 を読み込めませんでした: %2</source>
        <translation>The parameter file %1 could not be read: %2</translation>
    </message>
    <message>
        <source>実行するプログラムが指定されていません。</source>
        <translation>No program to run is given.</translation>
    </message>
</context>
<context>
    <name>qzo::app::TqzDBForm</name>
    <message>
        <source>【本番】</source>
        <translation>[Production]</translation>
    </message>
    <message>
        <source>【本番・読み取り専用】</source>
        <translation>[Production, Read-Only]</translation>
    </message>
</context>
<context>
    <name>qzo::app::TqzForm</name>
    <message>
        <source>Databaseコネクション表示の切り替えに失敗しました。</source>
        <translation>The connection shown could not be switched.</translation>
    </message>
    <message>
        <source>情報が変更されています。コンパイルしますか？</source>
        <translation>The definition has been changed. Compile it?</translation>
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
    <message>
        <source>ネットサービス名のファイルを読み込めませんでした。<byte value="xd"/>
%1</source>
        <translation>The net service name file could not be read.
%1</translation>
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
    <message>
        <source>ファイルに書き込めない文字（制御文字など）を含む接続先があるため、接続先リストを出力できませんでした。<byte value="xd"/>
%1</source>
        <translation>The connection list was not written: a connection holds a character the file cannot carry (a control character or the like).<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>ファイルを読み込めませんでした。</source>
        <translation>The file could not be read.</translation>
    </message>
</context>
<context>
    <name>qzo::connection::ConnectionList</name>
    <message>
        <source>接続先リストを保存できませんでした。<byte value="xd"/>
%1</source>
        <translation>The connection list could not be saved.<byte value="xd"/>
%1</translation>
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
    <message>
        <source>次のオブジェクトはエラーのため処理できませんでした。</source>
        <translation>The following objects could not be processed because of errors.</translation>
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
        <source>他 %1 件</source>
        <translation>and %1 more</translation>
    </message>
    <message>
        <source>フォルダ %1 を作成できません。</source>
        <translation>Cannot create the folder %1.</translation>
    </message>
    <message>
        <source>次の文字は保存する文字コードで表せないため、ファイルを保存できませんでした。<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <translation>The file was not saved: the following characters cannot be written in its character encoding.<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>スクリプトの出力を中断しました。</source>
        <translation>The script output was stopped.</translation>
    </message>
    <message>
        <source>出力したオブジェクトはありません。</source>
        <translation>No object was written.</translation>
    </message>
    <message>
        <source>次のオブジェクトは出力しました。</source>
        <translation>The following objects were written.</translation>
    </message>
    <message>
        <source>次のファイルも書き込めませんでした。</source>
        <translation>These files could not be written either:</translation>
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
    <message>
        <source>%1 の定義を読み込めなかったため、ソースを保存できませんでした。<byte value="xd"/>
%2</source>
        <translation>The source of %1 could not be saved: its definition could not be read.<byte value="xd"/>
%2</translation>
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
        <source>実行しますか？</source>
        <translation>Execute them?</translation>
    </message>
    <message>
        <source>読み取り専用の接続（%1）では、データや定義を変更するSQL文は実行できません。<byte value="xd"/>
<byte value="xd"/>
%2</source>
        <translation>On the read-only connection (%1), SQL statements that change data or definitions cannot be executed.

%2</translation>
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
    <message>
        <source>再コンパイル</source>
        <translation>Recompiling</translation>
    </message>
    <message>
        <source>オブジェクトの削除</source>
        <translation>Dropping the object</translation>
    </message>
    <message>
        <source>オブジェクトの再コンパイルを中断しました。%1個中 %2個のオブジェクトを処理しました。</source>
        <translation>Recompiling the objects was stopped. Objects handled: %2 of %1.</translation>
    </message>
    <message>
        <source>この種類のオブジェクトはここでは削除できません。</source>
        <translation>Objects of this kind cannot be dropped here.</translation>
    </message>
    <message>
        <source>オブジェクトの削除を中断しました。%1個のオブジェクトを削除しました。</source>
        <translation>Dropping the objects was stopped. Objects dropped: %1.</translation>
    </message>
    <message>
        <source>オブジェクトの削除を中断しました。削除したオブジェクトはありません。</source>
        <translation>Dropping the objects was stopped. No object was dropped.</translation>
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
    <message>
        <source>断片化割合の表示</source>
        <translation>Showing the fragmentation ratio</translation>
    </message>
    <message>
        <source>名前の変更</source>
        <translation>Renaming</translation>
    </message>
    <message>
        <source>インデックスの再構築</source>
        <translation>Rebuilding the indexes</translation>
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
        <source>次のオブジェクトは出力できませんでした。<byte value="xd"/>
%1</source>
        <translation>The following objects could not be written.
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
        <source>%1 の出力を中断しました。%2個中 %3個のオブジェクトを出力しました。</source>
        <translation>Writing %1 was stopped. Objects written: %3 of %2.</translation>
    </message>
    <message>
        <source>%1 の出力を中断しました。出力したオブジェクトはありません。</source>
        <translation>Writing %1 was stopped. No object was written.</translation>
    </message>
    <message>
        <source>出力できるオブジェクトが選択されていません。</source>
        <translation>No object that can be written is selected.</translation>
    </message>
</context>
<context>
    <name>qzo::connection::TObjectTools</name>
    <message>
        <source>処理を中断しました。%1個中 %2個のオブジェクトを処理しました。</source>
        <translation>The run was stopped. Objects handled: %2 of %1.</translation>
    </message>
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
    <message>
        <source>インデックスの監視</source>
        <translation>Changing the index monitoring</translation>
    </message>
    <message>
        <source>制約の変更</source>
        <translation>Changing the constraint</translation>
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
    <name>qzo::connection::TfrmNewPassword</name>
    <message>
        <source>パスワードの変更</source>
        <translation>Change Password</translation>
    </message>
    <message>
        <source>%1 のパスワードの有効期限が切れています。新しいパスワードを入力して下さい。</source>
        <translation>The password of %1 has expired. Enter a new password.</translation>
    </message>
    <message>
        <source>新しいパスワード</source>
        <translation>New password</translation>
    </message>
    <message>
        <source>新しいパスワード（確認）</source>
        <translation>Confirm new password</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>qzo::connection::TfrmObject</name>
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
        <source>COMMITされていない変更はデータベースに反映されていません。</source>
        <translation>Changes that were not committed have not reached the database.</translation>
    </message>
    <message>
        <source>データベースとの接続が切断されています。再接続するには、[ファイル]メニューの[再接続]を選択してください。</source>
        <translation>The connection to the database is lost. To reconnect, choose [Reconnect] in the [File] menu.</translation>
    </message>
    <message>
        <source>開いているウィンドウと編集中の内容はそのまま残ります。<byte value="xd"/>
再接続しますか？</source>
        <translation>The open windows and what you are editing stay as they are.
Reconnect?</translation>
    </message>
    <message>
        <source>データベースとの接続が切断されています。（接続名：%1 @ %2）<byte value="xd"/>
再接続しますか？</source>
        <translation>The connection to the database is lost. (Connection: %1 @ %2)
Reconnect?</translation>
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
    <name>qzo::controls::BindGrid</name>
    <message>
        <source>バインド変数名</source>
        <translation>Bind Variable</translation>
    </message>
    <message>
        <source>値</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>バインド変数値を入力して下さい。</source>
        <translation>Enter the values of the bind variables.</translation>
    </message>
</context>
<context>
    <name>qzo::controls::CodeAssistList</name>
    <message>
        <source>オブジェクト名</source>
        <translation>Object Name</translation>
    </message>
    <message>
        <source>タイプ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>列名</source>
        <translation>Column Name</translation>
    </message>
    <message>
        <source>データ型</source>
        <translation>Data Type</translation>
    </message>
    <message>
        <source>プログラム名</source>
        <translation>Program Name</translation>
    </message>
    <message>
        <source>コード補完の候補を取得できませんでした。%1</source>
        <translation>Code completion candidates could not be fetched. %1</translation>
    </message>
</context>
<context>
    <name>qzo::controls::ListSearch</name>
    <message>
        <source>検索対象が見つかりませんでした。</source>
        <translation>Nothing matching was found.</translation>
    </message>
</context>
<context>
    <name>qzo::controls::PrintJob</name>
    <message>
        <source>印刷を開始できません。</source>
        <translation>Printing cannot start.</translation>
    </message>
    <message>
        <source>印刷に失敗しました。</source>
        <translation>Printing failed.</translation>
    </message>
</context>
<context>
    <name>qzo::controls::TDialogButtonRow</name>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>qzo::controls::TLineChart</name>
    <message>
        <source>グラフ表示機能</source>
        <translation>chart display</translation>
    </message>
</context>
<context>
    <name>qzo::controls::TfrmEditReplace</name>
    <message>
        <source>置換</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>検索する文字列(&amp;T):</source>
        <translation>&amp;Text to find:</translation>
    </message>
    <message>
        <source>置換える文字列(&amp;R):</source>
        <translation>Re&amp;place with:</translation>
    </message>
    <message>
        <source>オプション</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>単語単位で探す(&amp;W)</source>
        <translation>&amp;Whole words only</translation>
    </message>
    <message>
        <source>大/小文字の区別(&amp;C)</source>
        <translation>Match &amp;case</translation>
    </message>
    <message>
        <source>改行・スペースを無視(&amp;L)</source>
        <translation>Ignore &amp;line breaks and spaces</translation>
    </message>
    <message>
        <source>見つからない時にメッセージを表示する</source>
        <translation>Tell me when nothing is found</translation>
    </message>
    <message>
        <source>先頭（末尾）から再検索する</source>
        <translation>Wrap around at the end</translation>
    </message>
    <message>
        <source>上検索(&amp;U)&#x3000;&#x3000;</source>
        <translation>Find &amp;Up</translation>
    </message>
    <message>
        <source>下検索(&amp;N)&#x3000;&#x3000;</source>
        <translation>Find Dow&amp;n</translation>
    </message>
    <message>
        <source>置換(&amp;R)&#x3000;&#x3000;&#x3000;</source>
        <translation>&amp;Replace</translation>
    </message>
    <message>
        <source>すべて置換(&amp;A)</source>
        <translation>Replace &amp;All</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>qzo::controls::TfrmEditSearch</name>
    <message>
        <source>検索</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>検索する文字列(&amp;T):</source>
        <translation>&amp;Text to find:</translation>
    </message>
    <message>
        <source>オプション</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>大/小文字の区別(&amp;C)</source>
        <translation>Match &amp;case</translation>
    </message>
    <message>
        <source>単語単位で探す(&amp;W)</source>
        <translation>&amp;Whole words only</translation>
    </message>
    <message>
        <source>改行・スペースを無視(&amp;L)</source>
        <translation>Ignore &amp;line breaks and spaces</translation>
    </message>
    <message>
        <source>見つからない時にメッセージを表示する</source>
        <translation>Tell me when nothing is found</translation>
    </message>
    <message>
        <source>先頭（末尾）から再検索する</source>
        <translation>Wrap around at the end</translation>
    </message>
    <message>
        <source>前を検索(&amp;U)&#x3000;&#x3000;</source>
        <translation>Find &amp;Previous</translation>
    </message>
    <message>
        <source>次を検索(&amp;N)&#x3000;&#x3000;</source>
        <translation>Find &amp;Next</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>qzo::controls::TfrmPreview</name>
    <message>
        <source>印刷プレビュー</source>
        <translation>Print Preview</translation>
    </message>
    <message>
        <source>印刷(&amp;P)</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>印刷|ダイアグラムを印刷します。</source>
        <translation>Print|Prints the diagram.</translation>
    </message>
    <message>
        <source>前頁(&amp;R)</source>
        <translation>P&amp;revious Page</translation>
    </message>
    <message>
        <source>前頁|前のページを表示します。</source>
        <translation>Previous Page|Shows the previous page.</translation>
    </message>
    <message>
        <source>次頁(&amp;N)</source>
        <translation>&amp;Next Page</translation>
    </message>
    <message>
        <source>次頁|次のページを表示します。</source>
        <translation>Next Page|Shows the next page.</translation>
    </message>
    <message>
        <source>拡大(&amp;U)</source>
        <translation>Zoom &amp;In</translation>
    </message>
    <message>
        <source>拡大|印刷イメージを拡大します。</source>
        <translation>Zoom In|Enlarges the print image.</translation>
    </message>
    <message>
        <source>縮小(&amp;D)</source>
        <translation>Zoom &amp;Out</translation>
    </message>
    <message>
        <source>縮小|印刷イメージを縮小します。</source>
        <translation>Zoom Out|Reduces the print image.</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>終了|プレビュー画面を閉じます。</source>
        <translation>Exit|Closes the preview.</translation>
    </message>
</context>
<context>
    <name>qzo::controls::TfrmPrint</name>
    <message>
        <source>PDFファイル</source>
        <translation>PDF File</translation>
    </message>
    <message>
        <source>印刷</source>
        <translation>Print</translation>
    </message>
    <message>
        <source> プリンタ </source>
        <translation> Printer </translation>
    </message>
    <message>
        <source>プリンタ名(&amp;N)</source>
        <translation>&amp;Name</translation>
    </message>
    <message>
        <source>プロパティ(&amp;P)...</source>
        <translation>&amp;Properties...</translation>
    </message>
    <message>
        <source> 部数 </source>
        <translation> Copies </translation>
    </message>
    <message>
        <source>部数(&amp;C)</source>
        <translation>Number of &amp;copies</translation>
    </message>
    <message>
        <source>部単位で印刷</source>
        <translation>Collate</translation>
    </message>
    <message>
        <source> 用紙方向 </source>
        <translation> Orientation </translation>
    </message>
    <message>
        <source>縦</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>横</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source> 余白(mm) </source>
        <translation> Margins (mm) </translation>
    </message>
    <message>
        <source>上</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>下</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>左</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>右</source>
        <translation>Right</translation>
    </message>
    <message>
        <source> 印刷範囲 </source>
        <translation> Print Range </translation>
    </message>
    <message>
        <source>すべて(&amp;A)</source>
        <translation>&amp;All</translation>
    </message>
    <message>
        <source>ページ指定(&amp;G)</source>
        <translation>Pa&amp;ges</translation>
    </message>
    <message>
        <source>～</source>
        <translation>to</translation>
    </message>
    <message>
        <source> フォント </source>
        <translation> Font </translation>
    </message>
    <message>
        <source>サイズ</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>プレビュー</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>印刷部数の値を小さくして下さい。</source>
        <translation>Enter a smaller number of copies.</translation>
    </message>
    <message>
        <source>プリンタがインストールされていません。</source>
        <translation>No printer is installed.</translation>
    </message>
    <message>
        <source>名前を付けて保存</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>PDFファイル(*.pdf)</source>
        <translation>PDF Files (*.pdf)</translation>
    </message>
    <message>
        <source>すべてのファイル(*.*)</source>
        <translation>All Files (*.*)</translation>
    </message>
</context>
<context>
    <name>qzo::controls::TqzMemo</name>
    <message>
        <source>検索文字列  「%1」<byte value="xd"/>
は見つかりませんでした。</source>
        <translation>The search text &quot;%1&quot;<byte value="xd"/>
was not found.</translation>
    </message>
</context>
<context>
    <name>qzo::controls::TqzPrintdata</name>
    <message>
        <source>既に印刷が開始されています。</source>
        <translation>Printing has already started.</translation>
    </message>
    <message>
        <source>印刷が開始されていません。</source>
        <translation>Printing has not started.</translation>
    </message>
    <message>
        <source>印刷が完了していません。</source>
        <translation>Printing has not finished.</translation>
    </message>
</context>
<context>
    <name>qzo::controls::TqzPrinter</name>
    <message>
        <source>プリンタ &quot;%1&quot; を開けません。</source>
        <translation>The printer &quot;%1&quot; cannot be opened.</translation>
    </message>
</context>
<context>
    <name>qzo::db::Connection</name>
    <message>
        <source>接続 %1 は、中止した処理をサーバーが終えるのを待っています。しばらくしてから実行し直すか、切断して下さい。</source>
        <translation>Connection %1 is waiting for the server to finish the cancelled call. Try again in a moment, or disconnect.</translation>
    </message>
    <message>
        <source>接続 %1 は別の処理を実行中です。</source>
        <translation>Connection %1 is busy with another call.</translation>
    </message>
    <message>
        <source>データベースドライバ &quot;%1&quot; を使用できません。</source>
        <translation>The database driver &quot;%1&quot; is not available.</translation>
    </message>
    <message>
        <source>接続 %1 は開かれていません。</source>
        <translation>Connection %1 is not open.</translation>
    </message>
</context>
<context>
    <name>qzo::db::DataSet</name>
    <message>
        <source>編集できるのは1つの表に対する単純なSELECT文だけです</source>
        <translation>only a simple SELECT on one table can be edited</translation>
    </message>
    <message>
        <source>問合せが複数の結果を組み合わせています（%1）</source>
        <translation>the query combines several results (%1)</translation>
    </message>
    <message>
        <source>問合せが表を参照していません</source>
        <translation>the query reads no table</translation>
    </message>
    <message>
        <source>問合せが副問合せまたは表式から読み込んでいます</source>
        <translation>the query reads from a subquery or table expression</translation>
    </message>
    <message>
        <source>問合せが複数の表を参照しています</source>
        <translation>the query reads several tables</translation>
    </message>
    <message>
        <source>問合せが開かれていません。</source>
        <translation>The query is not open.</translation>
    </message>
    <message>
        <source>編集中の行を先に確定するか取り消して下さい。</source>
        <translation>Post or cancel the row being edited first.</translation>
    </message>
    <message>
        <source>フィールド &apos;%1&apos; が見つかりません。</source>
        <translation>Field &apos;%1&apos; was not found.</translation>
    </message>
    <message>
        <source>結果は読み取り専用です</source>
        <translation>the result is read-only</translation>
    </message>
    <message>
        <source>結果を編集できません：%1。</source>
        <translation>The result cannot be edited: %1.</translation>
    </message>
    <message>
        <source>データセットが編集中でも挿入中でもありません。</source>
        <translation>The data set is not in edit or insert mode.</translation>
    </message>
    <message>
        <source>フィールド &apos;%1&apos; は変更できません。</source>
        <translation>Field &apos;%1&apos; cannot be changed.</translation>
    </message>
    <message>
        <source>挿入した行は、結果を読み直すまで変更できません（問合せが行を特定するROWIDを選択していません）。</source>
        <translation>An inserted row cannot be changed until the result is fetched again (the query does not select the ROWID that identifies the row).</translation>
    </message>
    <message>
        <source>編集する行がありません。</source>
        <translation>There is no row to edit.</translation>
    </message>
    <message>
        <source>行を特定できる列がありません。</source>
        <translation>No column identifies the row.</translation>
    </message>
    <message>
        <source>挿入できる列がありません。</source>
        <translation>There is no column to insert.</translation>
    </message>
    <message>
        <source>問合せに接続が設定されていません。</source>
        <translation>The query has no connection.</translation>
    </message>
    <message>
        <source>行が見つかりません。他のユーザーが変更または削除しました。データを再表示してから実行し直して下さい。</source>
        <translation>The row was not found: another user changed or deleted it. Refresh the data and try again.</translation>
    </message>
    <message>
        <source>元の値に一致した行が1行ではなく %1 行ありました。変更は取り消しました。</source>
        <translation>%1 rows, not one, matched the original values. The change was undone.</translation>
    </message>
    <message>
        <source>元の値に一致した行が1行ではなく %1 行あり、変更を取り消せませんでした（%2）。トランザクションのロールバックにも失敗しました（%3）。コミットせずに、ロールバックするか切断して下さい。</source>
        <translation>%1 rows, not one, matched the original values, and the change could not be undone (%2). Rolling back the transaction failed too (%3). Do not commit: roll back or disconnect.</translation>
    </message>
    <message>
        <source>元の値に一致した行が1行ではなく %1 行あり、変更を取り消せませんでした（%2）。コミットしていない変更を含め、トランザクション全体をロールバックしました。</source>
        <translation>%1 rows, not one, matched the original values, and the change could not be undone (%2). The whole transaction, with its uncommitted changes, was rolled back.</translation>
    </message>
    <message>
        <source>削除する行がありません。</source>
        <translation>There is no row to delete.</translation>
    </message>
</context>
<context>
    <name>qzo::db::Query</name>
    <message>
        <source>パラメータ &apos;%1&apos; が見つかりません。</source>
        <translation>Parameter &apos;%1&apos; was not found.</translation>
    </message>
    <message>
        <source>問合せに接続が設定されていません。</source>
        <translation>The query has no connection.</translation>
    </message>
    <message>
        <source>問合せにSQL文がありません。</source>
        <translation>The query has no SQL statement.</translation>
    </message>
    <message>
        <source>結果セットを返さない文は開けません。</source>
        <translation>A statement that returns no result set cannot be opened.</translation>
    </message>
    <message>
        <source>パラメータ &apos;%1&apos; に開いているカーソルがありません。</source>
        <translation>Parameter &apos;%1&apos; holds no open cursor.</translation>
    </message>
    <message>
        <source>結果セットを返す文は実行できません。問合せとして開いて下さい。</source>
        <translation>A statement that returns a result set cannot be executed. Open it as a query.</translation>
    </message>
    <message>
        <source>問合せの列が足りません（%1 列、%2 列必要）: %3</source>
        <translation>The query has too few columns (%1, %2 needed): %3</translation>
    </message>
    <message>
        <source>フィールド &apos;%1&apos; が見つかりません。</source>
        <translation>Field &apos;%1&apos; was not found.</translation>
    </message>
    <message>
        <source>問合せの行は読み取り専用です。データセットを通して編集して下さい。</source>
        <translation>The query&apos;s rows are read-only. Edit them through a data set.</translation>
    </message>
</context>
<context>
    <name>qzo::db::oci</name>
    <message>
        <source>&quot;%1&quot; は正しい数値ではありません。</source>
        <translation>&quot;%1&quot; is not a valid number.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; はNUMBERに収まらない桁数です。</source>
        <translation>&quot;%1&quot; has more digits than a NUMBER holds.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; はNUMBERの範囲外です。</source>
        <translation>&quot;%1&quot; is outside the range of NUMBER.</translation>
    </message>
    <message>
        <source>Oracle クライアントが無効なハンドルを報告しました。</source>
        <translation>The Oracle client reported an invalid handle.</translation>
    </message>
    <message>
        <source>Oracle クライアントが、ドライバーの渡さないデータを要求しました。</source>
        <translation>The Oracle client asked for data the driver does not supply.</translation>
    </message>
    <message>
        <source>Oracle クライアントの呼び出しがエラー情報なしに失敗しました。</source>
        <translation>An Oracle client call failed without error information.</translation>
    </message>
    <message>
        <source>セッションは別の処理を実行中です。処理を重ねて実行することはできません。</source>
        <translation>The session is busy with another call. Calls cannot overlap.</translation>
    </message>
    <message>
        <source>このLOB値のセッションは閉じられています。</source>
        <translation>The session of this LOB value is closed.</translation>
    </message>
    <message>
        <source>LOB値が大きすぎるため、メモリーに読み込めません。</source>
        <translation>The LOB value is too large to read into memory.</translation>
    </message>
    <message>
        <source>セッションが接続されていません。</source>
        <translation>The session is not connected.</translation>
    </message>
    <message>
        <source>文が閉じられています。</source>
        <translation>The statement is closed.</translation>
    </message>
    <message>
        <source>REF CURSOR :%1 はOUTとして1回だけバインドできます。</source>
        <translation>REF CURSOR :%1 can only be bound once, as OUT.</translation>
    </message>
    <message>
        <source>Oracle クライアントがハンドルを割り当てられませんでした。</source>
        <translation>The Oracle client could not allocate a handle.</translation>
    </message>
    <message>
        <source>:%1 の値が %2 バイトを超えています。</source>
        <translation>The value of :%1 is longer than %2 bytes.</translation>
    </message>
    <message>
        <source>:%1 の値が数値ではありません。</source>
        <translation>The value of :%1 is not a number.</translation>
    </message>
    <message>
        <source>列 %1 の値が、ドライバーが一度に読み込む %2 バイトを超えています。</source>
        <translation>The value of column %1 is longer than the %2 bytes the driver reads at once.</translation>
    </message>
    <message>
        <source>Oracle クライアントライブラリ &quot;%1&quot; は %2 ビットの共有ライブラリではありません。この %2 ビットのプログラムには %2 ビットの Oracle クライアントが必要です。</source>
        <translation>The Oracle client library &quot;%1&quot; is not a %2-bit shared library. This %2-bit program needs a %2-bit Oracle client.</translation>
    </message>
    <message>
        <source>Oracle クライアントライブラリ &quot;%1&quot; は %2 ビットのライブラリです。この %3 ビットのプログラムには %3 ビットの Oracle クライアントが必要です。</source>
        <translation>The Oracle client library &quot;%1&quot; is a %2-bit library. This %3-bit program needs a %3-bit Oracle client.</translation>
    </message>
    <message>
        <source>Oracle クライアントライブラリ &quot;%1&quot; は %2 ビットのライブラリではありません。この %2 ビットのプログラムには %2 ビットの Oracle クライアントが必要です（%3）。</source>
        <translation>The Oracle client library &quot;%1&quot; is not a %2-bit library. This %2-bit program needs a %2-bit Oracle client (%3).</translation>
    </message>
    <message>
        <source>Oracle クライアントライブラリ &quot;%1&quot; を読み込めませんでした：%2</source>
        <translation>Could not load the Oracle client library &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Oracle クライアントライブラリ &quot;%1&quot; にエントリポイント %2 がありません。</source>
        <translation>The Oracle client library &quot;%1&quot; has no entry point %2.</translation>
    </message>
    <message>
        <source>Oracle クライアントライブラリ &quot;%1&quot; が環境を作成できませんでした。</source>
        <translation>The Oracle client library &quot;%1&quot; could not create an environment.</translation>
    </message>
    <message>
        <source>パスワードの変更は、OS 認証・プロキシ・管理者権限のないログオンでのみ行えます。</source>
        <translation>A password can be changed only by an ordinary logon, without OS authentication, a proxy or an administrative role.</translation>
    </message>
</context>
<context>
    <name>qzo::editors::EditorKit</name>
    <message>
        <source>名前を付けて保存</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>SQLファイル(*.sql)</source>
        <translation>SQL Files (*.sql)</translation>
    </message>
    <message>
        <source>すべてのファイル(*.*)</source>
        <translation>All Files (*.*)</translation>
    </message>
    <message>
        <source>情報が変更されています。コンパイルしますか？</source>
        <translation>The definition has been changed. Compile it?</translation>
    </message>
    <message>
        <source>スキーマ</source>
        <translation>Schema</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>qzo::editors::PdbRegistration</name>
    <message>
        <source>プラガブルDB</source>
        <translation>Pluggable Database</translation>
    </message>
</context>
<context>
    <name>qzo::editors::ProfileSource</name>
    <message>
        <source>%1 には NULL、DEFAULT または関数名を入力して下さい。</source>
        <translation>Enter NULL, DEFAULT or a function name for %1.</translation>
    </message>
    <message>
        <source>%1 には DEFAULT、日数（2147483647 以下）または 1/24 のような分数を入力して下さい。</source>
        <translation>Enter DEFAULT, a number of days (2147483647 or less) or a fraction such as 1/24 for %1.</translation>
    </message>
    <message>
        <source>%1 には UNLIMITED、DEFAULT または数値（K、M を付けた値も可）を入力して下さい。</source>
        <translation>Enter UNLIMITED, DEFAULT or a number (K or M may follow it) for %1.</translation>
    </message>
    <message>
        <source>%1 には UNLIMITED、DEFAULT、日数（2147483647 以下）または 1/24 のような分数を入力して下さい。</source>
        <translation>Enter UNLIMITED, DEFAULT, a number of days (2147483647 or less) or a fraction such as 1/24 for %1.</translation>
    </message>
    <message>
        <source>%1 には UNLIMITED、DEFAULT または 0 から 2147483647 までの整数を入力して下さい。</source>
        <translation>Enter UNLIMITED, DEFAULT or a whole number from 0 to 2147483647 for %1.</translation>
    </message>
</context>
<context>
    <name>qzo::editors::SharedSteps</name>
    <message>
        <source>定義情報を読み込めませんでした。</source>
        <translation>The definition could not be read.</translation>
    </message>
    <message>
        <source>変更箇所が見つかりませんでした。</source>
        <translation>No changes were found.</translation>
    </message>
</context>
<context>
    <name>qzo::editors::SourceRegistration</name>
    <message>
        <source>ソース</source>
        <translation>Source</translation>
    </message>
</context>
<context>
    <name>qzo::editors::TDataPage</name>
    <message>
        <source>データを表示</source>
        <translation>Show Data</translation>
    </message>
    <message>
        <source>表示項目の指定</source>
        <translation>Choose Columns</translation>
    </message>
    <message>
        <source>抽出条件・ソート順設定</source>
        <translation>Filter and Sort Order</translation>
    </message>
    <message>
        <source>抽出条件・ソート順設定クリア</source>
        <translation>Clear Filter and Sort Order</translation>
    </message>
    <message>
        <source>指定した条件のSELECT文をクリップボードに出力</source>
        <translation>Copy the SELECT statement for these conditions to the clipboard</translation>
    </message>
    <message>
        <source> 条件</source>
        <translation> Condition</translation>
    </message>
    <message>
        <source>表示件数</source>
        <translation>Rows shown</translation>
    </message>
    <message>
        <source>項目名</source>
        <translation>Column</translation>
    </message>
    <message>
        <source>コメント</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>＝(一致)</source>
        <translation>= (equal)</translation>
    </message>
    <message>
        <source>＜＞(不一致)</source>
        <translation>&lt;&gt; (not equal)</translation>
    </message>
    <message>
        <source>≦(下限値)</source>
        <translation>≦ (lower bound)</translation>
    </message>
    <message>
        <source>≧(上限値)</source>
        <translation>≧ (upper bound)</translation>
    </message>
    <message>
        <source>LIKE(部分一致)</source>
        <translation>LIKE (partial match)</translation>
    </message>
    <message>
        <source>ソート順序</source>
        <translation>Sort order</translation>
    </message>
    <message>
        <source>バインド変数名</source>
        <translation>Bind variable</translation>
    </message>
    <message>
        <source>値</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>表示件数には1以上の整数を入力して下さい。</source>
        <translation>Enter a whole number of 1 or more for the rows shown.</translation>
    </message>
    <message>
        <source>抽出条件・ソート順をクリアしますか？</source>
        <translation>Clear the filter and sort order?</translation>
    </message>
    <message>
        <source>指定した条件のSELECT文を、
クリップボードに出力しました。</source>
        <translation>The SELECT statement for these conditions
has been copied to the clipboard.</translation>
    </message>
</context>
<context>
    <name>qzo::editors::TDefineSourceEditor</name>
    <message>
        <source>定義情報</source>
        <translation>Definition</translation>
    </message>
    <message>
        <source>ソース</source>
        <translation>Source</translation>
    </message>
</context>
<context>
    <name>qzo::editors::TStorageDialog</name>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>qzo::editors::TfraCross</name>
    <message>
        <source> 表示対象オブジェクト </source>
        <translation> Objects Shown </translation>
    </message>
    <message>
        <source>再表示</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source> 【 参&#x3000;照 】</source>
        <translation> [ References ]</translation>
    </message>
    <message>
        <source> 【 被参照 】</source>
        <translation> [ Referenced By ]</translation>
    </message>
    <message>
        <source>オブジェクト情報を表示</source>
        <translation>Show Object Information</translation>
    </message>
    <message>
        <source>開く</source>
        <translation>Expand</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Collapse</translation>
    </message>
    <message>
        <source>全て開く</source>
        <translation>Expand All</translation>
    </message>
    <message>
        <source>全て閉じる</source>
        <translation>Collapse All</translation>
    </message>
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
        <source>タイプ</source>
        <translation>Type</translation>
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
</context>
<context>
    <name>qzo::editors::TfraExternal</name>
    <message>
        <source>デフォルト・ディレクトリ</source>
        <translation>Default directory</translation>
    </message>
    <message>
        <source>制限の拒否</source>
        <translation>Reject limit</translation>
    </message>
    <message>
        <source>無制限</source>
        <translation>Unlimited</translation>
    </message>
    <message>
        <source>アクセス・ドライバ・タイプ</source>
        <translation>Access driver type</translation>
    </message>
    <message>
        <source>アクセス・パラメータ</source>
        <translation>Access parameters</translation>
    </message>
    <message>
        <source>CLOBを使用する</source>
        <translation>Use a CLOB</translation>
    </message>
    <message>
        <source>プロジェクト列</source>
        <translation>Project column</translation>
    </message>
</context>
<context>
    <name>qzo::editors::TfraGrant</name>
    <message>
        <source> 選択したユーザーの権限 / GRANT OPTION </source>
        <translation> Privileges of the Selected Users / GRANT OPTION </translation>
    </message>
    <message>
        <source> 表示対象 </source>
        <translation> Show </translation>
    </message>
    <message>
        <source>権限付与済みのユーザーのみ表示</source>
        <translation>Only users with privileges</translation>
    </message>
    <message>
        <source>全てのユーザーを表示</source>
        <translation>All users</translation>
    </message>
    <message>
        <source>&#x3000;* : 権限付与済&#x3000;G : GRANT OPTION&#x3000;</source>
        <translation> * : granted  G : GRANT OPTION </translation>
    </message>
    <message>
        <source>ユーザー名</source>
        <translation>User</translation>
    </message>
    <message>
        <source>ALTER(定義変更権)</source>
        <translation>ALTER (alter the definition)</translation>
    </message>
    <message>
        <source>DELETE(データ削除権)</source>
        <translation>DELETE (delete rows)</translation>
    </message>
    <message>
        <source>INDEX(索引作成権)</source>
        <translation>INDEX (create indexes)</translation>
    </message>
    <message>
        <source>INSERT(データ追加権)</source>
        <translation>INSERT (insert rows)</translation>
    </message>
    <message>
        <source>REFERENCES(制約作成権)</source>
        <translation>REFERENCES (create constraints)</translation>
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
        <source>EXECUTE(プログラム実行権)</source>
        <translation>EXECUTE (run the program)</translation>
    </message>
    <message>
        <source>READ(ディレクトリ参照権)</source>
        <translation>READ (read the directory)</translation>
    </message>
    <message>
        <source>WRITE(ディレクトリ書込権)</source>
        <translation>WRITE (write to the directory)</translation>
    </message>
</context>
<context>
    <name>qzo::editors::TfraInMemory</name>
    <message>
        <source>指定なし</source>
        <translation>Not specified</translation>
    </message>
    <message>
        <source>【IM列ストア】表単位</source>
        <translation>[IM Column Store] By table</translation>
    </message>
    <message>
        <source>&#x3000;</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>圧縮方法</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>優先度</source>
        <translation>Priority</translation>
    </message>
    <message>
        <source>DISTRIBUTE句</source>
        <translation>DISTRIBUTE clause</translation>
    </message>
    <message>
        <source>DUPLICATE句</source>
        <translation>DUPLICATE clause</translation>
    </message>
    <message>
        <source>ステータス</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>実サイズ</source>
        <translation>Actual size</translation>
    </message>
    <message>
        <source>見積サイズ</source>
        <translation>Estimated size</translation>
    </message>
    <message>
        <source>想定レコード数</source>
        <translation>Expected rows</translation>
    </message>
    <message>
        <source>現在の件数をセット</source>
        <translation>Use Current Count</translation>
    </message>
    <message>
        <source>文字型データ比率</source>
        <translation>Character data ratio</translation>
    </message>
    <message>
        <source>％</source>
        <translation>%</translation>
    </message>
    <message>
        <source>見積</source>
        <translation>Estimate</translation>
    </message>
    <message>
        <source>使用率</source>
        <translation>Usage</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>【IM列ストア】列単位</source>
        <translation>[IM Column Store] By column</translation>
    </message>
    <message>
        <source>全選択</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>[使用]列を全て選択</source>
        <translation>Check every row of the [Use] column</translation>
    </message>
    <message>
        <source>全解除</source>
        <translation>Clear All</translation>
    </message>
    <message>
        <source>[使用]列を全て解除</source>
        <translation>Clear every row of the [Use] column</translation>
    </message>
    <message>
        <source>一括適用</source>
        <translation>Apply to All</translation>
    </message>
    <message>
        <source>全[圧縮]列に適用</source>
        <translation>Apply to every row of the [Compression] column</translation>
    </message>
    <message>
        <source>デ</source>
        <translation>D</translation>
    </message>
    <message>
        <source>【デバッグ用】SQL文を確認します</source>
        <translation>[Debug] Shows the SQL statements.</translation>
    </message>
    <message>
        <source>※【IM列ストア】列単位 は権限が不足している為、表示する事が出来ません。</source>
        <translation>* [IM Column Store] By column cannot be shown: insufficient privileges.</translation>
    </message>
    <message>
        <source>使用</source>
        <translation>Use</translation>
    </message>
    <message>
        <source>項目名</source>
        <translation>Column name</translation>
    </message>
    <message>
        <source>圧縮方法（個別）</source>
        <translation>Compression (column)</translation>
    </message>
    <message>
        <source>型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>長さ</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>必須</source>
        <translation>Not Null</translation>
    </message>
    <message>
        <source>省略時値</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>コメント</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source> ポピュレート中</source>
        <translation> Populating</translation>
    </message>
    <message>
        <source>MATERIALIZED VIEW の Create 構文により、IM列設定の列情報は表示していません。
このまま再作成する場合、再作成完了後にIM列設定の列情報を再設定して下さい。</source>
        <translation>The CREATE MATERIALIZED VIEW syntax does not carry the column settings of the IM column store, so they are not shown.
If you recreate the view as it is, set the column settings again once it has been recreated.</translation>
    </message>
    <message>
        <source>MATERIALIZED VIEW の Drop → Create 処理により、IM列設定の列情報が初期化されます。
処理完了後、IM列設定の列情報を再設定して下さい。</source>
        <translation>Dropping and creating the MATERIALIZED VIEW resets the column settings of the IM column store.
Set the column settings again once it has finished.</translation>
    </message>
    <message>
        <source>文字型データ比率は100以下の整数を入力して下さい。</source>
        <translation>Enter an integer of at most 100 as the character data ratio.</translation>
    </message>
    <message>
        <source>想定レコード数は整数を入力して下さい。</source>
        <translation>Enter an integer as the expected number of rows.</translation>
    </message>
    <message>
        <source>PCTFREE と INITRANS の値ではブロックに行を格納する領域が残らない為、見積サイズを計算できません。</source>
        <translation>The estimated size cannot be calculated: with these PCTFREE and INITRANS values no space is left in a block for rows.</translation>
    </message>
    <message>
        <source>未定義の項目名が使用されています。</source>
        <translation>An unknown column name is used.</translation>
    </message>
    <message>
        <source>項目名が重複しています。</source>
        <translation>A column name is given twice.</translation>
    </message>
    <message>
        <source>列情報の圧縮方法を指定して下さい。</source>
        <translation>Specify the compression of the column.</translation>
    </message>
    <message>
        <source>未指定</source>
        <translation>Not specified</translation>
    </message>
</context>
<context>
    <name>qzo::editors::TfraLocation</name>
    <message>
        <source>デフォルト・ディレクトリ</source>
        <translation>Default directory</translation>
    </message>
    <message>
        <source>場所指定子</source>
        <translation>Location specifiers</translation>
    </message>
    <message>
        <source>行の追加</source>
        <translation>Add Row</translation>
    </message>
    <message>
        <source>行の削除</source>
        <translation>Delete Row</translation>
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
        <source>ディレクトリ</source>
        <translation>Directory</translation>
    </message>
    <message>
        <source>指定子</source>
        <translation>Specifier</translation>
    </message>
    <message>
        <source>場所指定子を入力して下さい。</source>
        <translation>Enter the location specifier.</translation>
    </message>
</context>
<context>
    <name>qzo::editors::TfraStorage</name>
    <message>
        <source>しきい値は1～50%の範囲で指定して下さい。</source>
        <translation>Specify a threshold from 1 to 50%.</translation>
    </message>
    <message>
        <source>値リスト</source>
        <translation>Value list</translation>
    </message>
    <message>
        <source>領域用途</source>
        <translation>Space use</translation>
    </message>
    <message>
        <source>空き</source>
        <translation>Free</translation>
    </message>
    <message>
        <source>使用</source>
        <translation>Used</translation>
    </message>
    <message>
        <source>トラン数&#x3000;初期</source>
        <translation>Transactions: initial</translation>
    </message>
    <message>
        <source>最大</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>表領域</source>
        <translation>Tablespace</translation>
    </message>
    <message>
        <source>エクステントサイズ</source>
        <translation>Extent size</translation>
    </message>
    <message>
        <source>初期</source>
        <translation>Initial</translation>
    </message>
    <message>
        <source>&#x3000;追加</source>
        <translation> Next</translation>
    </message>
    <message>
        <source>増加率</source>
        <translation>Increase</translation>
    </message>
    <message>
        <source>エクステント数</source>
        <translation>Extents</translation>
    </message>
    <message>
        <source>&#x3000;最大</source>
        <translation> Max</translation>
    </message>
    <message>
        <source>空きリスト数</source>
        <translation>Free lists</translation>
    </message>
    <message>
        <source>グループ</source>
        <translation>Groups</translation>
    </message>
    <message>
        <source>バッファプール</source>
        <translation>Buffer pool</translation>
    </message>
    <message>
        <source>格納方法</source>
        <translation>Storage type</translation>
    </message>
    <message>
        <source>パーティション</source>
        <translation>Partition</translation>
    </message>
    <message>
        <source>キャッシュ</source>
        <translation>Cache</translation>
    </message>
    <message>
        <source>REDOに記録</source>
        <translation>Log to redo</translation>
    </message>
    <message>
        <source>行移動</source>
        <translation>Row movement</translation>
    </message>
    <message>
        <source>圧縮</source>
        <translation>Compress</translation>
    </message>
    <message>
        <source>ハイブリッド</source>
        <translation>Hybrid</translation>
    </message>
    <message>
        <source>ブロックチェーン</source>
        <translation>Blockchain</translation>
    </message>
    <message>
        <source>格納領域</source>
        <translation>Segment</translation>
    </message>
    <message>
        <source>クラスタ</source>
        <translation>Cluster</translation>
    </message>
    <message>
        <source>外部表</source>
        <translation>External Table</translation>
    </message>
    <message>
        <source>マッピング表</source>
        <translation>Mapping table</translation>
    </message>
    <message>
        <source>オーバーフロー記憶域あり</source>
        <translation>Overflow segment</translation>
    </message>
    <message>
        <source>しきい値</source>
        <translation>Threshold</translation>
    </message>
    <message>
        <source>オーバフロー記憶域</source>
        <translation>Overflow Segment</translation>
    </message>
    <message>
        <source>データ保持期間</source>
        <translation>Data Retention</translation>
    </message>
    <message>
        <source>コミット後にデータ削除</source>
        <translation>Delete rows on commit</translation>
    </message>
    <message>
        <source>セッション終了後にデータ削除</source>
        <translation>Delete rows when the session ends</translation>
    </message>
    <message>
        <source>標準</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>レンジパーティション</source>
        <translation>Range Partition</translation>
    </message>
    <message>
        <source>リストパーティション</source>
        <translation>List Partition</translation>
    </message>
    <message>
        <source>ハッシュパーティション</source>
        <translation>Hash Partition</translation>
    </message>
    <message>
        <source>レンジ・レンジパーティション</source>
        <translation>Range-Range Partition</translation>
    </message>
    <message>
        <source>レンジ・リストパーティション</source>
        <translation>Range-List Partition</translation>
    </message>
    <message>
        <source>レンジ・ハッシュパーティション</source>
        <translation>Range-Hash Partition</translation>
    </message>
    <message>
        <source>リスト・レンジパーティション</source>
        <translation>List-Range Partition</translation>
    </message>
    <message>
        <source>リスト・リストパーティション</source>
        <translation>List-List Partition</translation>
    </message>
    <message>
        <source>リスト・ハッシュパーティション</source>
        <translation>List-Hash Partition</translation>
    </message>
    <message>
        <source>ローカルパーティション</source>
        <translation>Local Partition</translation>
    </message>
    <message>
        <source>一時表</source>
        <translation>Global Temporary Table</translation>
    </message>
    <message>
        <source>索引構成表</source>
        <translation>Index-Organized Table</translation>
    </message>
</context>
<context>
    <name>qzo::editors::TfraStorageCluster</name>
    <message>
        <source>項目名</source>
        <translation>Column name</translation>
    </message>
    <message>
        <source>型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>長さ</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>クラスタを指定して下さい。</source>
        <translation>Specify the cluster.</translation>
    </message>
</context>
<context>
    <name>qzo::editors::TfraStoragePartition</name>
    <message>
        <source> 項目名</source>
        <translation> Columns</translation>
    </message>
    <message>
        <source>項目一覧</source>
        <translation>Column List</translation>
    </message>
    <message>
        <source>パーティションの追加</source>
        <translation>Add Partition</translation>
    </message>
    <message>
        <source>パーティションの削除</source>
        <translation>Delete Partition</translation>
    </message>
    <message>
        <source>パーティション名</source>
        <translation>Partition name</translation>
    </message>
    <message>
        <source>上限値</source>
        <translation>Upper bound</translation>
    </message>
    <message>
        <source>外部パーティション</source>
        <translation>External partition</translation>
    </message>
    <message>
        <source>IM列ストア</source>
        <translation>IM column store</translation>
    </message>
    <message>
        <source>表領域</source>
        <translation>Tablespace</translation>
    </message>
    <message>
        <source>初期ｻｲｽﾞ</source>
        <translation>Initial</translation>
    </message>
    <message>
        <source>追加ｻｲｽﾞ</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>初期数</source>
        <translation>Min extents</translation>
    </message>
    <message>
        <source>最大数</source>
        <translation>Max extents</translation>
    </message>
    <message>
        <source>増加率</source>
        <translation>Increase</translation>
    </message>
    <message>
        <source>空きﾘｽﾄ</source>
        <translation>Free lists</translation>
    </message>
    <message>
        <source>空きｸﾞﾙｰﾌﾟ</source>
        <translation>Free groups</translation>
    </message>
    <message>
        <source>ﾊﾞｯﾌｧﾌﾟｰﾙ</source>
        <translation>Buffer pool</translation>
    </message>
    <message>
        <source>サブパーティション名</source>
        <translation>Subpartition name</translation>
    </message>
    <message>
        <source>値リスト</source>
        <translation>Value list</translation>
    </message>
    <message>
        <source>既存のパーティションは外部パーティションに変更できません。</source>
        <translation>An existing partition cannot be changed into an external partition.</translation>
    </message>
    <message>
        <source>パーティション列名を指定して下さい。</source>
        <translation>Specify the partition key columns.</translation>
    </message>
    <message>
        <source>パーティション名を指定して下さい。</source>
        <translation>Specify the partition name.</translation>
    </message>
    <message>
        <source>上限値を指定して下さい。</source>
        <translation>Specify the upper bound.</translation>
    </message>
    <message>
        <source>値リストを指定して下さい。</source>
        <translation>Specify the value list.</translation>
    </message>
    <message>
        <source>パーティションを１つ以上指定して下さい。</source>
        <translation>Specify at least one partition.</translation>
    </message>
    <message>
        <source>サブパーティション列名を指定して下さい。</source>
        <translation>Specify the subpartition key columns.</translation>
    </message>
    <message>
        <source>パーティション %1 は存在しません。</source>
        <translation>Partition %1 does not exist.</translation>
    </message>
    <message>
        <source>サブパーティション名を指定して下さい。</source>
        <translation>Specify the subpartition name.</translation>
    </message>
</context>
<context>
    <name>qzo::editors::TfrmBlockChain</name>
    <message>
        <source>ブロックチェーン・テーブルの設定</source>
        <translation>Blockchain Table Settings</translation>
    </message>
    <message>
        <source>ブロックチェーン・テーブルを使用する</source>
        <translation>Use a blockchain table</translation>
    </message>
    <message>
        <source>テーブル削除 ： NO DROP</source>
        <translation>Table drop : NO DROP</translation>
    </message>
    <message>
        <source>行削除 ： NO DELETE</source>
        <translation>Row delete : NO DELETE</translation>
    </message>
    <message>
        <source>テーブルのDROPに対する制約がnullです.
作成後テーブルのDROPができなくなります.</source>
        <translation>No limit is given for dropping the table.
Once created, the table can never be dropped.</translation>
    </message>
    <message>
        <source>ブロックチェーン・テーブルが使用できない格納方法が選択されている為、チェックの変更はできません。</source>
        <translation>The chosen storage type does not allow a blockchain table, so the check cannot be changed.</translation>
    </message>
</context>
<context>
    <name>qzo::editors::TfrmCluster</name>
    <message>
        <source>列の追加</source>
        <translation>Add Column</translation>
    </message>
    <message>
        <source>列の削除</source>
        <translation>Delete Column</translation>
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
        <source>クラスタキー列名</source>
        <translation>Cluster key column</translation>
    </message>
    <message>
        <source>型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>長さ</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>タイプ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>索引</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>ハッシュ</source>
        <translation>Hash</translation>
    </message>
    <message>
        <source>ハッシュキー値</source>
        <translation>Hash keys</translation>
    </message>
    <message>
        <source>ハッシュ関数</source>
        <translation>Hash function</translation>
    </message>
    <message>
        <source>サイズ</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>キャッシュ</source>
        <translation>Cache</translation>
    </message>
    <message>
        <source>定義情報</source>
        <translation>Definition</translation>
    </message>
    <message>
        <source>ソース</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>領域情報</source>
        <translation>Storage</translation>
    </message>
    <message>
        <source>テーブル名</source>
        <translation>Table name</translation>
    </message>
    <message>
        <source>テーブル列名</source>
        <translation>Table column</translation>
    </message>
    <message>
        <source>クラスタ列名</source>
        <translation>Cluster column</translation>
    </message>
    <message>
        <source>テーブル</source>
        <translation>Tables</translation>
    </message>
    <message>
        <source>定義情報を読み込めませんでした。</source>
        <translation>The definition could not be read.</translation>
    </message>
    <message>
        <source>ハッシュキー値を指定して下さい。</source>
        <translation>Specify the number of hash keys.</translation>
    </message>
    <message>
        <source>オブジェクトを削除しますか？</source>
        <translation>Drop the object?</translation>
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
        <source>オブジェクトが削除されました。</source>
        <translation>The object has been dropped.</translation>
    </message>
    <message>
        <source>列の名前を指定して下さい。</source>
        <translation>Specify the column name.</translation>
    </message>
    <message>
        <source>列の型を指定して下さい。</source>
        <translation>Specify the column type.</translation>
    </message>
    <message>
        <source>列の長さを指定して下さい。</source>
        <translation>Specify the column length.</translation>
    </message>
    <message>
        <source>列の長さは「長さ」、「精度,位取り」または「長さ CHAR」「長さ BYTE」の形で指定して下さい。</source>
        <translation>Give the column length as &quot;length&quot;, &quot;precision,scale&quot;, &quot;length CHAR&quot; or &quot;length BYTE&quot;.</translation>
    </message>
    <message>
        <source>クラスタキー列を１つ以上指定して下さい。</source>
        <translation>Specify at least one cluster key column.</translation>
    </message>
    <message>
        <source>オブジェクトの削除</source>
        <translation>Dropping the object</translation>
    </message>
</context>
<context>
    <name>qzo::editors::TfrmConst</name>
    <message>
        <source>定義情報</source>
        <translation>Definition</translation>
    </message>
    <message>
        <source>領域情報</source>
        <translation>Storage</translation>
    </message>
    <message>
        <source>有効</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>テーブル</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>タイプ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>インデックスの列</source>
        <translation>Key columns</translation>
    </message>
    <message>
        <source>テーブルの列</source>
        <translation>Table columns</translation>
    </message>
    <message>
        <source>テーブルの列項目を検索</source>
        <translation>Find Table Column</translation>
    </message>
    <message>
        <source>全て追加</source>
        <translation>Add All</translation>
    </message>
    <message>
        <source>追加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>全て削除</source>
        <translation>Remove All</translation>
    </message>
    <message>
        <source>スキーマ</source>
        <translation>Schema</translation>
    </message>
    <message>
        <source>インデックス</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>親の削除時のアクション</source>
        <translation>When the Parent Row Is Deleted</translation>
    </message>
    <message>
        <source>連鎖(CASCADE)</source>
        <translation>Cascade (CASCADE)</translation>
    </message>
    <message>
        <source>何もしない(NO ACTION)</source>
        <translation>Do nothing (NO ACTION)</translation>
    </message>
    <message>
        <source>参照先項目名</source>
        <translation>Referenced column</translation>
    </message>
    <message>
        <source>テーブル項目名</source>
        <translation>Table column</translation>
    </message>
    <message>
        <source>定義情報を読み込めませんでした。</source>
        <translation>The definition could not be read.</translation>
    </message>
    <message>
        <source>テーブルを設定して下さい。</source>
        <translation>Specify the table.</translation>
    </message>
    <message>
        <source>スキーマを設定して下さい。</source>
        <translation>Specify the schema.</translation>
    </message>
    <message>
        <source>親テーブルを設定して下さい。</source>
        <translation>Specify the parent table.</translation>
    </message>
    <message>
        <source>インデックスを設定して下さい。</source>
        <translation>Specify the index.</translation>
    </message>
    <message>
        <source>参照先項目 %1 に対応するテーブル項目名を設定して下さい。</source>
        <translation>Specify the table column that matches the referenced column %1.</translation>
    </message>
    <message>
        <source>参照先項目がありません。インデックスを確認して下さい。</source>
        <translation>There are no referenced columns. Check the index.</translation>
    </message>
    <message>
        <source>列を指定して下さい。</source>
        <translation>Specify the columns.</translation>
    </message>
    <message>
        <source>変更後の定義で追加できなかったため、制約を変更前の定義で追加し直しました。</source>
        <translation>The constraint could not be added with the new definition, so it was added again with the previous one.</translation>
    </message>
</context>
<context>
    <name>qzo::editors::TfrmDBLink</name>
    <message>
        <source>データベースリンクのパスワードはサーバーから読み出せないため、作り直す時は毎回入力が必要です。</source>
        <translation>A database link&apos;s password cannot be read from the server, so it must be entered each time the link is created again.</translation>
    </message>
    <message>
        <source>接続(&amp;O)</source>
        <translation>C&amp;onnect</translation>
    </message>
    <message>
        <source>データベースリンクの接続チェックを行います。</source>
        <translation>Checks that the database link connects.</translation>
    </message>
    <message>
        <source>パブリック</source>
        <translation>Public</translation>
    </message>
    <message>
        <source>ユーザー</source>
        <translation>User</translation>
    </message>
    <message>
        <source>パスワード</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>リンクのパスワードはサーバーから読み出せません。
作り直す時は毎回入力して下さい。</source>
        <translation>A link&apos;s password cannot be read from the server.
Enter it each time the link is created again.</translation>
    </message>
    <message>
        <source>データベース</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>他ユーザー所有のデータベースリンクは変更できません。</source>
        <translation>A database link owned by another user cannot be changed.</translation>
    </message>
    <message>
        <source>名前を入力して下さい。</source>
        <translation>Enter a name.</translation>
    </message>
    <message>
        <source>パスワードを入力して下さい。</source>
        <translation>Enter a password.</translation>
    </message>
    <message>
        <source>パスワードを入力して下さい。<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation>Enter a password.<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>パスワードに「&quot;」は使用できません。</source>
        <translation>A password cannot contain &quot;.</translation>
    </message>
    <message>
        <source>パスワード（IDENTIFIED BY句）を入力してください。<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation>Enter a password (the IDENTIFIED BY clause).<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>名前に小文字が含まれた為、大文字に変換しました。</source>
        <translation>The name held lower-case letters, so it was changed to upper case.</translation>
    </message>
    <message>
        <source>ドメイン名が追加された為、一度終了します。</source>
        <translation>A domain name was added to the link&apos;s name, so the window closes now.</translation>
    </message>
    <message>
        <source>下記エラーにより接続できません。<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation>The link cannot connect because of the following error.<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>接続可能です。</source>
        <translation>The link connects.</translation>
    </message>
</context>
<context>
    <name>qzo::editors::TfrmDDLExec</name>
    <message>
        <source>接続がありません。</source>
        <translation>There is no connection.</translation>
    </message>
    <message>
        <source>スクリプト実行</source>
        <translation>Run Script</translation>
    </message>
    <message>
        <source>エラー発生時に処理を中断する</source>
        <translation>Pause when an error occurs</translation>
    </message>
    <message>
        <source>継続(&amp;U)</source>
        <translation>Contin&amp;ue</translation>
    </message>
    <message>
        <source>中止(&amp;A)</source>
        <translation>&amp;Abort</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>処理を中断しますか？</source>
        <translation>Stop the run?</translation>
    </message>
    <message>
        <source>エラー: %1 件</source>
        <translation>Errors: %1</translation>
    </message>
    <message>
        <source>バインド変数の値を渡せません。</source>
        <translation>The bind variable values cannot be passed.</translation>
    </message>
    <message>
        <source>《正常終了》</source>
        <translation>&lt;&lt;Completed&gt;&gt;</translation>
    </message>
    <message>
        <source>《エラー》</source>
        <translation>&lt;&lt;Error&gt;&gt;</translation>
    </message>
    <message>
        <source>スクリプト実行が完了しました。</source>
        <translation>The script has finished.</translation>
    </message>
    <message>
        <source>接続が切れたため、残りの文は実行しません。</source>
        <translation>The connection was lost: the remaining statements are not run.</translation>
    </message>
    <message>
        <source>処理を中断しました。</source>
        <translation>Stopped.</translation>
    </message>
</context>
<context>
    <name>qzo::editors::TfrmDDLPreview</name>
    <message>
        <source>インデックスの断片化解消を実行</source>
        <translation>Run Index Defragmentation</translation>
    </message>
    <message>
        <source>%1.%2 のコンパイル</source>
        <translation>Compile %1.%2</translation>
    </message>
    <message>
        <source>%1 のコンパイル</source>
        <translation>Compile %1</translation>
    </message>
    <message>
        <source>ソースを変更可能にする</source>
        <translation>Allow editing the source</translation>
    </message>
    <message>
        <source>&amp;SQL出力</source>
        <translation>&amp;Save SQL</translation>
    </message>
    <message>
        <source>開始(&amp;E)</source>
        <translation>&amp;Execute</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>名前を付けて保存</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>SQLファイル(*.sql)</source>
        <translation>SQL Files (*.sql)</translation>
    </message>
    <message>
        <source>すべてのファイル(*.*)</source>
        <translation>All Files (*.*)</translation>
    </message>
    <message>
        <source>ファイルを書き込めませんでした。</source>
        <translation>The file could not be written.</translation>
    </message>
    <message>
        <source>文字コードで表せない文字があります: %1</source>
        <translation>Some characters cannot be written in the encoding: %1</translation>
    </message>
    <message>
        <source>SQL文の保存が完了しました。</source>
        <translation>The SQL statements have been saved.</translation>
    </message>
</context>
<context>
    <name>qzo::editors::TfrmDir</name>
    <message>
        <source>ディレクトリ名</source>
        <translation>Directory path</translation>
    </message>
    <message>
        <source>定義情報</source>
        <translation>Definition</translation>
    </message>
    <message>
        <source>ソース</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>権限</source>
        <translation>Privileges</translation>
    </message>
    <message>
        <source>定義情報を読み込めませんでした。</source>
        <translation>The definition could not be read.</translation>
    </message>
    <message>
        <source>外部ディレクトリ名を入力して下さい。</source>
        <translation>Enter the directory path on the server.</translation>
    </message>
    <message>
        <source>変更したソースの実行に失敗したため、ディレクトリを変更前の定義で作成し直しました。</source>
        <translation>The changed source failed, so the directory was created again from its definition before the changes.</translation>
    </message>
</context>
<context>
    <name>qzo::editors::TfrmExternalPartition</name>
    <message>
        <source>外部パーティションの設定</source>
        <translation>External Partition Settings</translation>
    </message>
    <message>
        <source>場所指定子を入力して下さい。</source>
        <translation>Enter the location specifier.</translation>
    </message>
</context>
<context>
    <name>qzo::editors::TfrmFieldList</name>
    <message>
        <source>項目一覧</source>
        <translation>Columns</translation>
    </message>
    <message>
        <source> 表示する項目</source>
        <translation> Columns shown</translation>
    </message>
    <message>
        <source>選択可能な項目</source>
        <translation>Available columns</translation>
    </message>
    <message>
        <source>表示する項目を検索</source>
        <translation>Find a column shown</translation>
    </message>
    <message>
        <source>選択可能な項目を検索</source>
        <translation>Find an available column</translation>
    </message>
    <message>
        <source>全て追加</source>
        <translation>Add All</translation>
    </message>
    <message>
        <source>追加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>全て削除</source>
        <translation>Remove All</translation>
    </message>
    <message>
        <source>選択(&amp;S)</source>
        <translation>&amp;Select</translation>
    </message>
    <message>
        <source>閉じる(&amp;X)</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>項目一覧 - %1.%2 @ %3</source>
        <translation>Columns - %1.%2 @ %3</translation>
    </message>
</context>
<context>
    <name>qzo::editors::TfrmGranteeEditor</name>
    <message>
        <source>ロール / Admin Option</source>
        <translation>Role / Admin Option</translation>
    </message>
    <message>
        <source>ロールを検索</source>
        <translation>Find a role</translation>
    </message>
    <message>
        <source>システム権限 / Admin Option</source>
        <translation>System Privilege / Admin Option</translation>
    </message>
    <message>
        <source>システム権限を検索</source>
        <translation>Find a system privilege</translation>
    </message>
    <message>
        <source>オブジェクト権限</source>
        <translation>Object Privileges</translation>
    </message>
    <message>
        <source>オブジェクト権限を検索</source>
        <translation>Find an object privilege</translation>
    </message>
    <message>
        <source>取消(&amp;R)</source>
        <translation>&amp;Revoke</translation>
    </message>
    <message>
        <source>定義情報</source>
        <translation>Definition</translation>
    </message>
    <message>
        <source>ソース</source>
        <translation>Source</translation>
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
    <message>
        <source>定義情報を読み込めませんでした。</source>
        <translation>The definition could not be read.</translation>
    </message>
    <message>
        <source>パスワード（IDENTIFIED BY句）を入力してください。</source>
        <translation>Enter a password (the IDENTIFIED BY clause).</translation>
    </message>
    <message>
        <source>ロール %1 を削除してから作成し直します。
このロールを付与されているユーザーとロールは、このロールを失います。
実行しますか？</source>
        <translation>Role %1 will be dropped and created again.
The users and roles it is granted to lose it.
Execute?</translation>
    </message>
    <message>
        <source>ユーザー %1 を削除してから作成し直します。
このユーザーが他のユーザーとロールに付与した権限は失われます。
実行しますか？</source>
        <translation>User %1 will be dropped and created again.
The privileges this user granted to other users and roles are lost.
Execute?</translation>
    </message>
    <message>
        <source>パスワードが一致しません。</source>
        <translation>The passwords do not match.</translation>
    </message>
    <message>
        <source>パスワードに二重引用符（&quot;）は使用できません。</source>
        <translation>A password cannot contain a double quotation mark (&quot;).</translation>
    </message>
    <message>
        <source>権限の取り消し</source>
        <translation>Revoking the privileges</translation>
    </message>
</context>
<context>
    <name>qzo::editors::TfrmHybridPartition</name>
    <message>
        <source>ハイブリッド・パーティションの設定</source>
        <translation>Hybrid Partition Settings</translation>
    </message>
    <message>
        <source>ハイブリッド・パーティションを使用する</source>
        <translation>Use hybrid partitioning</translation>
    </message>
    <message>
        <source>ハイブリッド・パーティションが使用できない格納方法が選択されている為、チェックの変更はできません。</source>
        <translation>The chosen storage type does not allow hybrid partitioning, so the check cannot be changed.</translation>
    </message>
    <message>
        <source>領域情報タブの外部パーティションの設定はクリアされます。
チェックを変更しますか？</source>
        <translation>The external partition settings on the Storage tab will be cleared.
Change the check?</translation>
    </message>
    <message>
        <source>既存の表のデフォルト・ディレクトリは空にできません。</source>
        <translation>The default directory of an existing table cannot be emptied.</translation>
    </message>
</context>
<context>
    <name>qzo::editors::TfrmIndex</name>
    <message>
        <source>ビットマップ結合インデックスのスクリプトは出力できません。
%1.%2</source>
        <translation>The script of a bitmap join index cannot be written.
%1.%2</translation>
    </message>
    <message>
        <source>ビットマップ結合インデックスは再作成できないため、この変更は実行できません。ソースで定義を修正して下さい。</source>
        <translation>A bitmap join index cannot be re-created, so this change cannot be made. Edit its definition on the source page.</translation>
    </message>
    <message>
        <source>出力(&amp;P)</source>
        <translation>&amp;Output</translation>
    </message>
    <message>
        <source>印刷(&amp;P)</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>ファイル保存(&amp;S)</source>
        <translation>&amp;Save to File</translation>
    </message>
    <message>
        <source>定義情報</source>
        <translation>Definition</translation>
    </message>
    <message>
        <source>ソース</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>領域情報</source>
        <translation>Storage</translation>
    </message>
    <message>
        <source>タイプ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>重複不可</source>
        <translation>Unique</translation>
    </message>
    <message>
        <source>ビットマップ</source>
        <translation>Bitmap</translation>
    </message>
    <message>
        <source>逆キー</source>
        <translation>Reverse</translation>
    </message>
    <message>
        <source>可視</source>
        <translation>Visible</translation>
    </message>
    <message>
        <source>テーブル</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>インデックスの列</source>
        <translation>Index columns</translation>
    </message>
    <message>
        <source>テーブルの列</source>
        <translation>Table columns</translation>
    </message>
    <message>
        <source>テーブルの列項目を検索</source>
        <translation>Find Table Column</translation>
    </message>
    <message>
        <source>追加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>定義情報を読み込めませんでした。</source>
        <translation>The definition could not be read.</translation>
    </message>
    <message>
        <source>クラスタ</source>
        <translation>Cluster</translation>
    </message>
    <message>
        <source>%1名を入力して下さい。</source>
        <translation>Enter the %1 name.</translation>
    </message>
    <message>
        <source>インデックス列を指定して下さい。</source>
        <translation>Specify the index columns.</translation>
    </message>
    <message>
        <source>式列を指定して下さい。</source>
        <translation>Specify the expression columns.</translation>
    </message>
    <message>
        <source>変更後の定義で作成できなかったため、索引を変更前の定義で作成し直しました。</source>
        <translation>The index could not be created with the new definition, so it was created again with the previous one.</translation>
    </message>
    <message>
        <source>ファイルを書き込めませんでした。</source>
        <translation>The file could not be written.</translation>
    </message>
    <message>
        <source>文字コードで表せない文字があります: %1</source>
        <translation>Some characters cannot be written in the encoding: %1</translation>
    </message>
    <message>
        <source>スクリプトが出力されました。</source>
        <translation>The script has been written.</translation>
    </message>
    <message>
        <source>テーブル索引</source>
        <translation>Table Index</translation>
    </message>
    <message>
        <source>クラスタ索引</source>
        <translation>Cluster Index</translation>
    </message>
    <message>
        <source>ファンクション索引</source>
        <translation>Function-Based Index</translation>
    </message>
</context>
<context>
    <name>qzo::editors::TfrmInmemory</name>
    <message>
        <source>IM列ストアの設定</source>
        <translation>IM Column Store Settings</translation>
    </message>
</context>
<context>
    <name>qzo::editors::TfrmJavaFile</name>
    <message>
        <source>ディレクトリ</source>
        <translation>Directory</translation>
    </message>
    <message>
        <source>ファイル名</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>ロードと同時にコンパイルする</source>
        <translation>Compile when loading</translation>
    </message>
    <message>
        <source>定義情報</source>
        <translation>Definition</translation>
    </message>
    <message>
        <source>ソース</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>権限</source>
        <translation>Privileges</translation>
    </message>
    <message>
        <source>定義情報を読み込めませんでした。</source>
        <translation>The definition could not be read.</translation>
    </message>
    <message>
        <source>名前を入力して下さい。</source>
        <translation>Enter a name.</translation>
    </message>
    <message>
        <source>ディレクトリ名を入力して下さい。</source>
        <translation>Enter a directory name.</translation>
    </message>
    <message>
        <source>外部ファイル名を入力して下さい。</source>
        <translation>Enter the external file name.</translation>
    </message>
    <message>
        <source>作成しました。画面を終了します。</source>
        <translation>The object has been created. The window closes now.</translation>
    </message>
</context>
<context>
    <name>qzo::editors::TfrmLibrary</name>
    <message>
        <source>外部ファイル名</source>
        <translation>External file name</translation>
    </message>
    <message>
        <source>権限</source>
        <translation>Privileges</translation>
    </message>
    <message>
        <source>名前を入力して下さい。</source>
        <translation>Enter a name.</translation>
    </message>
    <message>
        <source>外部ファイル名を入力して下さい。</source>
        <translation>Enter the external file name.</translation>
    </message>
</context>
<context>
    <name>qzo::editors::TfrmMView</name>
    <message>
        <source>更新(&amp;F)</source>
        <translation>Re&amp;fresh</translation>
    </message>
    <message>
        <source>MATERIALIZED VIEWを更新します。</source>
        <translation>Refreshes the MATERIALIZED VIEW.</translation>
    </message>
    <message>
        <source>完全(COMPLETE)</source>
        <translation>Complete (COMPLETE)</translation>
    </message>
    <message>
        <source>高速(FAST)</source>
        <translation>Fast (FAST)</translation>
    </message>
    <message>
        <source>強制(FORCE)</source>
        <translation>Force (FORCE)</translation>
    </message>
    <message>
        <source>変更可能</source>
        <translation>Updatable</translation>
    </message>
    <message>
        <source>自動</source>
        <translation>On commit</translation>
    </message>
    <message>
        <source>手動</source>
        <translation>On demand</translation>
    </message>
    <message>
        <source>文レベル</source>
        <translation>On statement</translation>
    </message>
    <message>
        <source>リアルタイム</source>
        <translation>Real-time</translation>
    </message>
    <message>
        <source>更新方法</source>
        <translation>Refresh method</translation>
    </message>
    <message>
        <source>更新属性</source>
        <translation>Refresh mode</translation>
    </message>
    <message>
        <source>開始日時</source>
        <translation>Start date</translation>
    </message>
    <message>
        <source>次回日時</source>
        <translation>Next date</translation>
    </message>
    <message>
        <source>定義情報</source>
        <translation>Definition</translation>
    </message>
    <message>
        <source>ソース</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>データ</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>領域情報</source>
        <translation>Storage</translation>
    </message>
    <message>
        <source>権限</source>
        <translation>Privileges</translation>
    </message>
    <message>
        <source>相関</source>
        <translation>Dependencies</translation>
    </message>
    <message>
        <source>IM列ストア</source>
        <translation>IM Column Store</translation>
    </message>
    <message>
        <source>定義情報を読み込めませんでした。</source>
        <translation>The definition could not be read.</translation>
    </message>
    <message>
        <source>問合せを入力して下さい。</source>
        <translation>Enter a query.</translation>
    </message>
    <message>
        <source>ストレージ情報を確認できませんでした。</source>
        <translation>The storage settings could not be checked.</translation>
    </message>
    <message>
        <source>インメモリ設定を確認できませんでした。</source>
        <translation>The In-Memory settings could not be checked.</translation>
    </message>
    <message>
        <source>マテリアライズド・ビューを削除して作成し直します。索引とコメントは失われます。</source>
        <translation>The materialized view will be dropped and created again. Its indexes and comments are lost.</translation>
    </message>
    <message>
        <source>
他のユーザーが付与した権限は元に戻せません。</source>
        <translation>
Privileges granted by other users cannot be restored.</translation>
    </message>
    <message>
        <source>
実行しますか？</source>
        <translation>
Execute?</translation>
    </message>
    <message>
        <source>更新しました。</source>
        <translation>The materialized view has been refreshed.</translation>
    </message>
    <message>
        <source>マテリアライズド・ビューのリフレッシュ</source>
        <translation>Refreshing the materialized view</translation>
    </message>
</context>
<context>
    <name>qzo::editors::TfrmMViewlog</name>
    <message>
        <source>スキーマ</source>
        <translation>Schema</translation>
    </message>
    <message>
        <source>テーブル</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>キー記録</source>
        <translation>Record keys</translation>
    </message>
    <message>
        <source>記録列</source>
        <translation>Columns</translation>
    </message>
    <message>
        <source>新しい値を保存する</source>
        <translation>Include new values</translation>
    </message>
    <message>
        <source>定義情報</source>
        <translation>Definition</translation>
    </message>
    <message>
        <source>ソース</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>ログ</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>領域情報</source>
        <translation>Storage</translation>
    </message>
    <message>
        <source>定義情報を読み込めませんでした。</source>
        <translation>The definition could not be read.</translation>
    </message>
    <message>
        <source>スキーマ名を入力して下さい。</source>
        <translation>Enter a schema name.</translation>
    </message>
    <message>
        <source>テーブル名を入力して下さい。</source>
        <translation>Enter a table name.</translation>
    </message>
    <message>
        <source>マテリアライズド・ビュー・ログを削除して作成し直します。<byte value="xd"/>
ログの行は失われ、このログを使うマテリアライズド・ビューは完全リフレッシュが必要になります。<byte value="xd"/>
実行しますか？</source>
        <translation>The materialized view log will be dropped and created again.<byte value="xd"/>
Its rows are lost, and the materialized views that use it need a complete refresh.<byte value="xd"/>
Execute?</translation>
    </message>
</context>
<context>
    <name>qzo::editors::TfrmObjectEditor</name>
    <message>
        <source>新規</source>
        <translation>New</translation>
    </message>
    <message>
        <source>現在の設定値を元にオブジェクトを作成・修正します。</source>
        <translation>Creates or alters the object from the current settings.</translation>
    </message>
    <message>
        <source>表示中の情報を変更前の状態に戻します。</source>
        <translation>Reverts the settings shown to their state before the changes.</translation>
    </message>
    <message>
        <source>オブジェクトを削除します。</source>
        <translation>Drops the object.</translation>
    </message>
    <message>
        <source>画面を閉じます。</source>
        <translation>Closes the window.</translation>
    </message>
    <message>
        <source>作成(&amp;C)</source>
        <translation>&amp;Create</translation>
    </message>
    <message>
        <source>戻す(&amp;R)</source>
        <translation>&amp;Revert</translation>
    </message>
    <message>
        <source>削除(&amp;D)</source>
        <translation>&amp;Drop</translation>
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
        <source>全ての変更を取り消しますか？</source>
        <translation>Discard all changes?</translation>
    </message>
    <message>
        <source>名前を入力して下さい。</source>
        <translation>Enter a name.</translation>
    </message>
    <message>
        <source>スキーマ名を入力して下さい。</source>
        <translation>Enter a schema name.</translation>
    </message>
    <message>
        <source>変更箇所が見つかりませんでした。</source>
        <translation>No changes were found.</translation>
    </message>
    <message>
        <source>作成できなかったため、変更前の定義でオブジェクトを作成し直しました。
入力した内容はそのまま残っています。</source>
        <translation>The object could not be created, so it was created again from its definition before the changes.
What you entered is kept as it is.</translation>
    </message>
    <message>
        <source>オブジェクトは削除されたままです。変更前の定義でも作成し直せませんでした。
入力した内容を新規のオブジェクトとして残します。元の権限は次に作成するときに付与します。</source>
        <translation>The object stays dropped: it could not be created again from its definition before the changes either.
What you entered is kept as a new object. Its former privileges are granted when you next create it.</translation>
    </message>
    <message>
        <source>%1 は削除されました。作成は接続が切れたため行われていません。
入力した内容を新規のオブジェクトとして残します。接続し直してから作成して下さい。</source>
        <translation>%1 has been dropped. It was not created because the connection was lost.
What you entered is kept as a new object. Connect again and then create it.</translation>
    </message>
    <message>
        <source>%1 を削除する途中で接続が切れました。削除されたかどうかは、接続し直してから確かめて下さい。</source>
        <translation>The connection was lost while dropping %1. Connect again and check whether it was dropped.</translation>
    </message>
    <message>
        <source>
実行された文: %1</source>
        <translation>
Statements executed: %1</translation>
    </message>
    <message>
        <source>オブジェクトを削除しますか？</source>
        <translation>Drop the object?</translation>
    </message>
    <message>
        <source>オブジェクトが削除されました。</source>
        <translation>The object has been dropped.</translation>
    </message>
    <message>
        <source>スクリプトを書き込めませんでした。</source>
        <translation>The script could not be written.</translation>
    </message>
    <message>
        <source>次の文は実行され、サーバーに反映されています。次の作成では送りません。
%1</source>
        <translation>These statements ran and are on the server now. The next compile does not send them again.
%1</translation>
    </message>
    <message>
        <source>次の文はエラーになりました。
%1</source>
        <translation>These statements failed:
%1</translation>
    </message>
    <message>
        <source>次の文は実行されていません。
%1</source>
        <translation>These statements did not run:
%1</translation>
    </message>
    <message>
        <source>入力した内容はそのまま残っています。</source>
        <translation>What you entered is kept as it is.</translation>
    </message>
    <message>
        <source>コンパイル</source>
        <translation>Compiling</translation>
    </message>
    <message>
        <source>オブジェクトの削除</source>
        <translation>Dropping the object</translation>
    </message>
</context>
<context>
    <name>qzo::editors::TfrmPdb</name>
    <message>
        <source>作成(&amp;C)</source>
        <translation>&amp;Create</translation>
    </message>
    <message>
        <source>現在の設定値を元にオブジェクトを作成・修正します。</source>
        <translation>Creates or alters the object from the current settings.</translation>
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
        <source>管理者ユーザー名</source>
        <translation>Admin user name</translation>
    </message>
    <message>
        <source>パスワード</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>(確認入力)</source>
        <translation>(confirm)</translation>
    </message>
    <message>
        <source>デフォルト表領域</source>
        <translation>Default tablespace</translation>
    </message>
    <message>
        <source>新規作成</source>
        <translation>New</translation>
    </message>
    <message>
        <source>ソースPDB</source>
        <translation>Source PDB</translation>
    </message>
    <message>
        <source>DBリンク</source>
        <translation>Database link</translation>
    </message>
    <message>
        <source>クローン</source>
        <translation>Clone</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>None</translation>
    </message>
    <message>
        <source>変更</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>定義パス</source>
        <translation>Path in the XML file</translation>
    </message>
    <message>
        <source>移動後パス</source>
        <translation>Path now</translation>
    </message>
    <message>
        <source>XMLファイル</source>
        <translation>XML file</translation>
    </message>
    <message>
        <source>DBFファイルの定義パス変換</source>
        <translation>Data file path conversion</translation>
    </message>
    <message>
        <source>プラグイン</source>
        <translation>Plug In</translation>
    </message>
    <message>
        <source>参照先DB名</source>
        <translation>Referenced PDB</translation>
    </message>
    <message>
        <source>ポート番号</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>プロキシ</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>PDB作成場所</source>
        <translation>Create PDB in</translation>
    </message>
    <message>
        <source>サイズの制限</source>
        <translation>Size limits</translation>
    </message>
    <message>
        <source>制限を指定</source>
        <translation>Limit</translation>
    </message>
    <message>
        <source>合計サイズ</source>
        <translation>Total size</translation>
    </message>
    <message>
        <source>一時表領域サイズ</source>
        <translation>Temporary tablespace size</translation>
    </message>
    <message>
        <source>直接変更</source>
        <translation>Edit directly</translation>
    </message>
    <message>
        <source>ファイル名の変更</source>
        <translation>File name conversion</translation>
    </message>
    <message>
        <source>変換前</source>
        <translation>From</translation>
    </message>
    <message>
        <source>変換後</source>
        <translation>To</translation>
    </message>
    <message>
        <source>領域情報</source>
        <translation>Storage</translation>
    </message>
    <message>
        <source>ソース</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>プラガブルDB - 新規</source>
        <translation>Pluggable Database - New</translation>
    </message>
    <message>
        <source>新規</source>
        <translation>New</translation>
    </message>
    <message>
        <source>一度セッションを閉じて下さい。<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation>Close the session once, then try again.<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>OPENしているプラガブルDBが存在しません。</source>
        <translation>No pluggable database is open.</translation>
    </message>
    <message>
        <source>READ ONLYモードでOPENしているプラガブルDBが存在しません。</source>
        <translation>No pluggable database is open in READ ONLY mode.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
（READ WRITEでOPENしているプラガブルDBは、CDBがローカルUNDOモードかつARCHIVELOGモードのときだけ複製できます。）</source>
        <translation><byte value="xd"/>
(A pluggable database open READ WRITE can be cloned only when the CDB is in local undo mode and ARCHIVELOG mode.)</translation>
    </message>
    <message>
        <source>(未使用)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>名前を入力して下さい。</source>
        <translation>Enter a name.</translation>
    </message>
    <message>
        <source>管理者ユーザー名を入力して下さい。</source>
        <translation>Enter the admin user name.</translation>
    </message>
    <message>
        <source>パスワードを入力して下さい。</source>
        <translation>Enter a password.</translation>
    </message>
    <message>
        <source>パスワードが一致しません。</source>
        <translation>The passwords do not match.</translation>
    </message>
    <message>
        <source>パスワードに「&quot;」は使用できません。</source>
        <translation>A password cannot contain &quot;.</translation>
    </message>
    <message>
        <source>ソースPDBを入力して下さい。</source>
        <translation>Enter the source PDB.</translation>
    </message>
    <message>
        <source>XMLファイルを入力して下さい。</source>
        <translation>Enter the XML file.</translation>
    </message>
    <message>
        <source>DBFファイルの定義パス変換を入力して下さい。</source>
        <translation>Enter the data file path conversion.</translation>
    </message>
    <message>
        <source>DBリンクを選択してください。</source>
        <translation>Choose a database link.</translation>
    </message>
    <message>
        <source>参照先DB名を選択してください。</source>
        <translation>Choose the referenced PDB.</translation>
    </message>
    <message>
        <source>PDB作成場所を入力して下さい。</source>
        <translation>Enter where to create the PDB.</translation>
    </message>
    <message>
        <source>合計サイズを入力して下さい。</source>
        <translation>Enter the total size.</translation>
    </message>
    <message>
        <source>一時表領域サイズを入力して下さい。</source>
        <translation>Enter the temporary tablespace size.</translation>
    </message>
    <message>
        <source>ファイル名変換を入力して下さい。</source>
        <translation>Enter the file name conversion.</translation>
    </message>
    <message>
        <source>%1 を作成します。よろしいですか？</source>
        <translation>%1 will be created. Continue?</translation>
    </message>
    <message>
        <source>作成後にプラガブルDBをオープンする</source>
        <translation>Open the pluggable database after creating it</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
<byte value="xd"/>
サーバー上に存在するフォルダを指定してください。</source>
        <translation>%1<byte value="xd"/>
<byte value="xd"/>
Choose a folder that exists on the server.</translation>
    </message>
    <message>
        <source>%1 を作成しました。</source>
        <translation>%1 has been created.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
※プラガブルDBをオープンする際、初期化パラメータ「DB_CREATE_FILE_DEST」の<byte value="xd"/>
&#x3000;設定が必要となる場合がありますのでご注意ください。</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Note: opening the pluggable database may need the initialization parameter<byte value="xd"/>
 DB_CREATE_FILE_DEST to be set.</translation>
    </message>
    <message>
        <source>ソースPDBを指定してください。</source>
        <translation>Choose the source PDB.</translation>
    </message>
    <message>
        <source>コンパイル</source>
        <translation>Compiling</translation>
    </message>
</context>
<context>
    <name>qzo::editors::TfrmProfile</name>
    <message>
        <source>セッション数</source>
        <translation>Sessions</translation>
    </message>
    <message>
        <source>CPU時間(秒)</source>
        <translation>CPU time (1/100 s)</translation>
    </message>
    <message>
        <source>接続時間(分)</source>
        <translation>Connect time (min)</translation>
    </message>
    <message>
        <source>待機時間(分)</source>
        <translation>Idle time (min)</translation>
    </message>
    <message>
        <source>読込ブロック数</source>
        <translation>Logical reads</translation>
    </message>
    <message>
        <source>占有SGAサイズ(KB)</source>
        <translation>Private SGA (KB)</translation>
    </message>
    <message>
        <source>総リソースコスト</source>
        <translation>Composite limit</translation>
    </message>
    <message>
        <source>ＣＰＵ時間(秒)</source>
        <translation>CPU time (1/100 s)</translation>
    </message>
    <message>
        <source>LOGIN失敗可能数</source>
        <translation>Failed logins</translation>
    </message>
    <message>
        <source>使用可能期間(日)</source>
        <translation>Lifetime (days)</translation>
    </message>
    <message>
        <source>アカウントロック期間(日)</source>
        <translation>Lock time (days)</translation>
    </message>
    <message>
        <source>再使用可能期間(日)</source>
        <translation>Reuse time (days)</translation>
    </message>
    <message>
        <source>変更回数</source>
        <translation>Reuse max</translation>
    </message>
    <message>
        <source>変更猶予期間(日)</source>
        <translation>Grace time (days)</translation>
    </message>
    <message>
        <source>認証用関数</source>
        <translation>Verify function</translation>
    </message>
    <message>
        <source> １ユーザーあたりの制限 </source>
        <translation> Per user </translation>
    </message>
    <message>
        <source> １セッションあたりの制限 </source>
        <translation> Per session </translation>
    </message>
    <message>
        <source> １コール・プログラムあたりの制限 </source>
        <translation> Per call </translation>
    </message>
    <message>
        <source> 認証に関する制限 </source>
        <translation> Password </translation>
    </message>
    <message>
        <source>[パスワードに関する制限]</source>
        <translation>[Password limits]</translation>
    </message>
    <message>
        <source>オブジェクトを削除しますか？</source>
        <translation>Drop the object?</translation>
    </message>
    <message>
        <source>CASCADE オプション</source>
        <translation>CASCADE option</translation>
    </message>
    <message>
        <source>オブジェクトが削除されました。</source>
        <translation>The object has been dropped.</translation>
    </message>
    <message>
        <source>オブジェクトの削除</source>
        <translation>Dropping the object</translation>
    </message>
</context>
<context>
    <name>qzo::editors::TfrmRBS</name>
    <message>
        <source>縮小(&amp;S)</source>
        <translation>&amp;Shrink</translation>
    </message>
    <message>
        <source>ロールバックセグメントを縮小します。</source>
        <translation>Shrinks the rollback segment.</translation>
    </message>
    <message>
        <source>パブリック</source>
        <translation>Public</translation>
    </message>
    <message>
        <source>オンライン</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>表領域</source>
        <translation>Tablespace</translation>
    </message>
    <message>
        <source>エクステントサイズ</source>
        <translation>Extent size</translation>
    </message>
    <message>
        <source>初期</source>
        <translation>Initial</translation>
    </message>
    <message>
        <source>追加</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>エクステント数</source>
        <translation>Extents</translation>
    </message>
    <message>
        <source>最大</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>最適サイズ</source>
        <translation>Optimal size</translation>
    </message>
    <message>
        <source>削除できなかったため、ロールバックセグメント %1 をオンラインに戻しました。</source>
        <translation>The rollback segment %1 could not be dropped, so it was brought online again.</translation>
    </message>
    <message>
        <source>最適サイズに縮小しますか？</source>
        <translation>Shrink to the optimal size?</translation>
    </message>
    <message>
        <source>ロールバックセグメントの縮小</source>
        <translation>Shrinking the rollback segment</translation>
    </message>
</context>
<context>
    <name>qzo::editors::TfrmRefresh</name>
    <message>
        <source>リフレッシュグループの更新</source>
        <translation>Refreshing the refresh group</translation>
    </message>
    <message>
        <source>所有者</source>
        <translation>Owner</translation>
    </message>
    <message>
        <source>オブジェクト名</source>
        <translation>Object name</translation>
    </message>
    <message>
        <source>更新(&amp;U)</source>
        <translation>Re&amp;fresh</translation>
    </message>
    <message>
        <source>リフレッシュグループ中のスナップショットを更新します。</source>
        <translation>Refreshes the materialized views in the refresh group.</translation>
    </message>
    <message>
        <source>更新方法</source>
        <translation>Refresh method</translation>
    </message>
    <message>
        <source>更新前にマスタ側へ変更を反映させる</source>
        <translation>Push deferred changes to the master before the refresh</translation>
    </message>
    <message>
        <source>更新時にコンフリクトを無視する</source>
        <translation>Ignore conflicts during the refresh</translation>
    </message>
    <message>
        <source>開始日時</source>
        <translation>Start date</translation>
    </message>
    <message>
        <source>次回日時</source>
        <translation>Next date</translation>
    </message>
    <message>
        <source>ロールバックセグメント情報</source>
        <translation>Rollback segment</translation>
    </message>
    <message>
        <source>領域名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>従属マテリアライズドビュー</source>
        <translation>Materialized views in the group</translation>
    </message>
    <message>
        <source>利用可能マテリアライズドビュー</source>
        <translation>Available materialized views</translation>
    </message>
    <message>
        <source>利用可能マテリアライズドビューを検索</source>
        <translation>Find an available materialized view</translation>
    </message>
    <message>
        <source>全て追加</source>
        <translation>Add All</translation>
    </message>
    <message>
        <source>追加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>全て削除</source>
        <translation>Remove All</translation>
    </message>
    <message>
        <source>定義情報</source>
        <translation>Definition</translation>
    </message>
    <message>
        <source>ソース</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>定義情報を読み込めませんでした。</source>
        <translation>The definition could not be read.</translation>
    </message>
    <message>
        <source>リフレッシュグループ %1.%2 を削除してから作成し直します。よろしいですか？</source>
        <translation>Refresh group %1.%2 will be dropped and created again. Continue?</translation>
    </message>
    <message>
        <source>最新の情報に更新しました。</source>
        <translation>The refresh group has been refreshed.</translation>
    </message>
</context>
<context>
    <name>qzo::editors::TfrmRole</name>
    <message>
        <source>無し</source>
        <translation>None</translation>
    </message>
    <message>
        <source>パスワード認証</source>
        <translation>By password</translation>
    </message>
    <message>
        <source>外部認証</source>
        <translation>Externally</translation>
    </message>
    <message>
        <source>グローバル認証</source>
        <translation>Globally</translation>
    </message>
    <message>
        <source>認証方法</source>
        <translation>Authentication</translation>
    </message>
    <message>
        <source>パスワード</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>(確認入力)</source>
        <translation>(confirm)</translation>
    </message>
    <message>
        <source>パスワードを入力して下さい。</source>
        <translation>Enter a password.</translation>
    </message>
</context>
<context>
    <name>qzo::editors::TfrmSample</name>
    <message>
        <source>終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>%1 - サンプル</source>
        <translation>%1 - Sample</translation>
    </message>
    <message>
        <source>ファイルが見つかりません。</source>
        <translation>The file cannot be found.</translation>
    </message>
    <message>
        <source>エクスポート DataPump -ヘルプ-</source>
        <translation>Data Pump Export - Help</translation>
    </message>
    <message>
        <source>インポート DataPump -ヘルプ-</source>
        <translation>Data Pump Import - Help</translation>
    </message>
</context>
<context>
    <name>qzo::editors::TfrmSeq</name>
    <message>
        <source>加算(&amp;I)</source>
        <translation>&amp;Increment</translation>
    </message>
    <message>
        <source>SEQUENCEの現在値に増分値を加算します。</source>
        <translation>Adds the increment to the SEQUENCE&apos;s current value.</translation>
    </message>
    <message>
        <source>リセット(&amp;S)</source>
        <translation>Re&amp;set</translation>
    </message>
    <message>
        <source>初 期 値</source>
        <translation>Start with</translation>
    </message>
    <message>
        <source>繰り返し</source>
        <translation>Cycle</translation>
    </message>
    <message>
        <source>順序保証</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>現 在 値</source>
        <translation>Current value</translation>
    </message>
    <message>
        <source>スケーラブル</source>
        <translation>Scalable</translation>
    </message>
    <message>
        <source>範囲(最小)</source>
        <translation>Range (min)</translation>
    </message>
    <message>
        <source>(最大)</source>
        <translation>(max)</translation>
    </message>
    <message>
        <source>増 分 値</source>
        <translation>Increment by</translation>
    </message>
    <message>
        <source>キャッシュサイズ</source>
        <translation>Cache size</translation>
    </message>
    <message>
        <source>定義情報</source>
        <translation>Definition</translation>
    </message>
    <message>
        <source>ソース</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>権限</source>
        <translation>Privileges</translation>
    </message>
    <message>
        <source>相関</source>
        <translation>Dependencies</translation>
    </message>
    <message>
        <source>最終番号</source>
        <translation>Last number</translation>
    </message>
    <message>
        <source>定義情報を読み込めませんでした。</source>
        <translation>The definition could not be read.</translation>
    </message>
    <message>
        <source>(不明)</source>
        <translation>(unknown)</translation>
    </message>
    <message>
        <source>シーケンス %1 を削除してから作成し直します。
作成し直すまでの間、他のセッションはこのシーケンスを使えず、これを使うPL/SQLは無効になり、キャッシュされた番号は失われます。
実行しますか？</source>
        <translation>Sequence %1 will be dropped and created again.
Until it is created again, other sessions cannot use it, the PL/SQL that uses it becomes invalid, and its cached numbers are lost.
Execute?</translation>
    </message>
    <message>
        <source>シーケンスのリセット</source>
        <translation>Reset Sequence</translation>
    </message>
    <message>
        <source>再開値</source>
        <translation>Restart with</translation>
    </message>
    <message>
        <source>再開値は整数で入力して下さい。</source>
        <translation>Enter a whole number to restart with.</translation>
    </message>
    <message>
        <source>シーケンスをリセットしました。<byte value="xd"/>
※「現在値」は、次に加算されるまで更新されません。</source>
        <translation>The sequence has been reset.<byte value="xd"/>
Note: the current value shown is not updated until the next increment.</translation>
    </message>
</context>
<context>
    <name>qzo::editors::TfrmSource</name>
    <message>
        <source>実行(&amp;E)</source>
        <translation>&amp;Execute</translation>
    </message>
    <message>
        <source>プログラムを実行します。</source>
        <translation>Runs the program.</translation>
    </message>
    <message>
        <source>出力(&amp;P)</source>
        <translation>&amp;Output</translation>
    </message>
    <message>
        <source>プログラムの内容を外部に出力します。</source>
        <translation>Writes out the program&apos;s contents.</translation>
    </message>
    <message>
        <source>印刷(&amp;P)</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>オブジェクトの情報を印刷します。</source>
        <translation>Prints the object&apos;s information.</translation>
    </message>
    <message>
        <source>印刷</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>ファイル保存(&amp;S)</source>
        <translation>&amp;Save to File</translation>
    </message>
    <message>
        <source>プログラムソースをファイルに保存します。</source>
        <translation>Saves the program source to a file.</translation>
    </message>
    <message>
        <source>ファイル保存</source>
        <translation>Save to File</translation>
    </message>
    <message>
        <source>サンプル</source>
        <translation>Sample</translation>
    </message>
    <message>
        <source>サンプルコードを表示します。</source>
        <translation>Shows sample code.</translation>
    </message>
    <message>
        <source>ソース</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>権限</source>
        <translation>Privileges</translation>
    </message>
    <message>
        <source>相関</source>
        <translation>Dependencies</translation>
    </message>
    <message>
        <source>定義情報を読み込めませんでした。</source>
        <translation>The definition could not be read.</translation>
    </message>
    <message>
        <source>名前を入力して下さい。</source>
        <translation>Enter a name.</translation>
    </message>
    <message>
        <source>スキーマ名を入力して下さい。</source>
        <translation>Enter a schema name.</translation>
    </message>
    <message>
        <source>コンパイルエラーが発生しました。</source>
        <translation>Compilation errors occurred.</translation>
    </message>
    <message>
        <source>コンパイルは正常に終了しました。</source>
        <translation>Compiled successfully.</translation>
    </message>
    <message>
        <source>宣言にスキーマ名がないため、このまま実行するとログオンユーザー %1 のスキーマに作成されます。
%2 に作成するには、名前の前に %3. を付けて下さい。</source>
        <translation>The declaration names no schema, so executing it as it is creates the object in the schema of the logon user %1.
To create it in %2, put %3. before the name.</translation>
    </message>
    <message>
        <source>宣言からスキーマ名を読み取れませんでした。スキーマ名がなければ、ログオンユーザー %1 のスキーマに作成されます。
実行しますか？</source>
        <translation>The schema name could not be read from the declaration. Without a schema name, the object is created in the schema of the logon user %1.
Execute?</translation>
    </message>
    <message>
        <source>宣言されているのは %1 で、このウィンドウの %2 ではありません。
実行すると %1 が作成され (あれば置き換えられ)、%2 は変わりません。実行しますか？</source>
        <translation>The declaration names %1, not %2 of this window.
Executing it creates %1 (or replaces it when it exists) and leaves %2 as it is. Execute?</translation>
    </message>
    <message>
        <source>次の文字は保存する文字コードで表せないため、ファイルを保存できませんでした。<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <translation>The file was not saved: the following characters cannot be written in its character encoding.<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>スクリプトが出力されました。</source>
        <translation>The script has been written.</translation>
    </message>
    <message>
        <source>FORCE オプション</source>
        <translation>FORCE option</translation>
    </message>
    <message>
        <source>オブジェクトを削除しますか？</source>
        <translation>Drop the object?</translation>
    </message>
    <message>
        <source>オブジェクトが削除されました。</source>
        <translation>The object has been dropped.</translation>
    </message>
    <message>
        <source>コンパイル</source>
        <translation>Compiling</translation>
    </message>
    <message>
        <source>オブジェクトの削除</source>
        <translation>Dropping the object</translation>
    </message>
</context>
<context>
    <name>qzo::editors::TfrmSynonym</name>
    <message>
        <source>参照(&amp;O)</source>
        <translation>&amp;Open Target</translation>
    </message>
    <message>
        <source>シノニムの実態を表示します。</source>
        <translation>Shows the object the synonym stands for.</translation>
    </message>
    <message>
        <source>パブリック</source>
        <translation>Public</translation>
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
        <source>オブジェクト</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>ＤＢリンク</source>
        <translation>DB link</translation>
    </message>
    <message>
        <source>定義情報</source>
        <translation>Definition</translation>
    </message>
    <message>
        <source>ソース</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>定義情報を読み込めませんでした。</source>
        <translation>The definition could not be read.</translation>
    </message>
    <message>
        <source>オブジェクト名を入力して下さい。</source>
        <translation>Enter an object name.</translation>
    </message>
    <message>
        <source>データベースリンクを使用したシノニムについては、<byte value="xd"/>
参照オブジェクトを開くことは出来ません。</source>
        <translation>The object of a synonym that uses a database link<byte value="xd"/>
cannot be opened.</translation>
    </message>
</context>
<context>
    <name>qzo::editors::TfrmTBS</name>
    <message>
        <source> [ESC]キーを押すと処理を中断</source>
        <translation> Press Esc to stop</translation>
    </message>
    <message>
        <source>領域タイプ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>永続管理表領域</source>
        <translation>Permanent Tablespace</translation>
    </message>
    <message>
        <source>一時表領域</source>
        <translation>Temporary Tablespace</translation>
    </message>
    <message>
        <source>UNDO表領域</source>
        <translation>Undo Tablespace</translation>
    </message>
    <message>
        <source>オンライン</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>REDOに記録</source>
        <translation>Log to redo</translation>
    </message>
    <message>
        <source>読込専用</source>
        <translation>Read only</translation>
    </message>
    <message>
        <source>最小エクステントサイズ</source>
        <translation>Minimum extent</translation>
    </message>
    <message>
        <source>ブロックサイズ</source>
        <translation>Block size</translation>
    </message>
    <message>
        <source>エクステント管理方法</source>
        <translation>Extent management</translation>
    </message>
    <message>
        <source>ディクショナリ管理</source>
        <translation>Dictionary</translation>
    </message>
    <message>
        <source>ローカル管理</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>管理サイズ</source>
        <translation>Uniform size</translation>
    </message>
    <message>
        <source>空き領域管理方法</source>
        <translation>Segment space management</translation>
    </message>
    <message>
        <source>エクステントサイズ</source>
        <translation>Extent size</translation>
    </message>
    <message>
        <source>初期</source>
        <translation>Initial</translation>
    </message>
    <message>
        <source>追加</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>増加率</source>
        <translation>Increase</translation>
    </message>
    <message>
        <source>エクステント数</source>
        <translation>Extents</translation>
    </message>
    <message>
        <source>最大</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>結合(&amp;L)</source>
        <translation>Coa&amp;lesce</translation>
    </message>
    <message>
        <source>分断された空き領域を再結合します。</source>
        <translation>Coalesces fragmented free space.</translation>
    </message>
    <message>
        <source>名&#x3000;&#x3000;前</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>サイズ(M)</source>
        <translation>Size (M)</translation>
    </message>
    <message>
        <source>自動拡張</source>
        <translation>Autoextend</translation>
    </message>
    <message>
        <source>増分(M)</source>
        <translation>Next (M)</translation>
    </message>
    <message>
        <source>最大(M)</source>
        <translation>Max (M)</translation>
    </message>
    <message>
        <source>使用済(M)</source>
        <translation>Used (M)</translation>
    </message>
    <message>
        <source>使用率</source>
        <translation>Usage</translation>
    </message>
    <message>
        <source>未使用(M)</source>
        <translation>Free (M)</translation>
    </message>
    <message>
        <source>状態</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>定義情報</source>
        <translation>Definition</translation>
    </message>
    <message>
        <source>ソース</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>オブジェクト名</source>
        <translation>Object name</translation>
    </message>
    <message>
        <source>所有者</source>
        <translation>Owner</translation>
    </message>
    <message>
        <source>タイプ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>サイズ(KB)</source>
        <translation>Size (KB)</translation>
    </message>
    <message>
        <source>格納オブジェクト</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>開く(&amp;O)</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>削除(&amp;D)</source>
        <translation>&amp;Drop</translation>
    </message>
    <message>
        <source>データファイル</source>
        <translation>Data File</translation>
    </message>
    <message>
        <source>空き容量</source>
        <translation>Free Space</translation>
    </message>
    <message>
        <source>IM列ストア</source>
        <translation>IM Column Store</translation>
    </message>
    <message>
        <source>定義情報を読み込めませんでした。</source>
        <translation>The definition could not be read.</translation>
    </message>
    <message>
        <source>整数を入力して下さい。</source>
        <translation>Enter an integer.</translation>
    </message>
    <message>
        <source>表領域にオブジェクトが格納されているため再作成できません。</source>
        <translation>The tablespace holds objects, so it cannot be recreated.</translation>
    </message>
    <message>
        <source>表領域が再作成されます。
一度削除されますがよろしいでしょうか。</source>
        <translation>The tablespace will be recreated.
It is dropped first. Continue?</translation>
    </message>
    <message>
        <source>表領域 %1 は削除されましたが、作成に失敗しました。
表領域は存在しません。編集内容は残っていますので、修正して再度コンパイルして下さい。</source>
        <translation>Tablespace %1 was dropped but could not be created again.
The tablespace does not exist. Your edits are kept: correct them and compile again.</translation>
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
        <source>PURGE オプション</source>
        <translation>PURGE option</translation>
    </message>
    <message>
        <source>オブジェクトを削除しますか？</source>
        <translation>Drop the objects?</translation>
    </message>
    <message>
        <source>%1 個のオブジェクトが削除されました。</source>
        <translation>Objects dropped: %1.</translation>
    </message>
    <message>
        <source>オブジェクトが削除されました。</source>
        <translation>The object has been dropped.</translation>
    </message>
    <message>
        <source>未使用領域を結合しますか？</source>
        <translation>Coalesce the free space?</translation>
    </message>
    <message>
        <source>データファイルも削除する</source>
        <translation>Delete the data files too</translation>
    </message>
    <message>
        <source>表領域 %1 を削除しますか？
格納されているオブジェクトもすべて削除されます。</source>
        <translation>Drop tablespace %1?
Every object stored in it is dropped too.</translation>
    </message>
    <message>
        <source>データファイルを１つ以上指定して下さい。</source>
        <translation>Specify at least one data file.</translation>
    </message>
    <message>
        <source>サイズを指定して下さい。</source>
        <translation>Specify the size.</translation>
    </message>
    <message>
        <source>データファイル名を指定して下さい。</source>
        <translation>Specify the data file name.</translation>
    </message>
    <message>
        <source>オブジェクトの削除</source>
        <translation>Dropping the object</translation>
    </message>
    <message>
        <source>未使用領域の結合</source>
        <translation>Coalescing the free space</translation>
    </message>
</context>
<context>
    <name>qzo::editors::TfrmTable</name>
    <message>
        <source>開く(&amp;O)</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>削除(&amp;D)</source>
        <translation>&amp;Drop</translation>
    </message>
    <message>
        <source>新規作成(&amp;N)</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>有効にする(&amp;E)</source>
        <translation>&amp;Enable</translation>
    </message>
    <message>
        <source>無効にする(&amp;S)</source>
        <translation>Di&amp;sable</translation>
    </message>
    <message>
        <source>CASCADE CONSTRAINTS オプション</source>
        <translation>CASCADE CONSTRAINTS option</translation>
    </message>
    <message>
        <source>PURGE オプション</source>
        <translation>PURGE option</translation>
    </message>
    <message>
        <source>オブジェクトを削除しますか？</source>
        <translation>Drop the object?</translation>
    </message>
    <message>
        <source>オブジェクトが削除されました。</source>
        <translation>The object has been dropped.</translation>
    </message>
    <message>
        <source>移動オプションを選択してください</source>
        <translation>Choose how to move</translation>
    </message>
    <message>
        <source>オンラインで移動する</source>
        <translation>Move online</translation>
    </message>
    <message>
        <source>インデックスの再構築</source>
        <translation>Rebuild indexes</translation>
    </message>
    <message>
        <source>移動する(非オンライン)</source>
        <translation>Move (offline)</translation>
    </message>
    <message>
        <source>移動する(オンライン)</source>
        <translation>Move (online)</translation>
    </message>
    <message>
        <source>移動しない</source>
        <translation>Do not move</translation>
    </message>
    <message>
        <source>移動と同時に変更できる箇所が見つかりませんでした。</source>
        <translation>Nothing was found that can be changed along with the move.</translation>
    </message>
    <message>
        <source>ファイルを書き込めませんでした。</source>
        <translation>The file could not be written.</translation>
    </message>
    <message>
        <source>スクリプトが出力されました。</source>
        <translation>The script has been written.</translation>
    </message>
    <message>
        <source>再作成に必要なDDLを取得できませんでした。処理を中止します。
%1</source>
        <translation>The DDL needed to recreate the table could not be obtained. Nothing was run.
%1</translation>
    </message>
    <message>
        <source>テーブルを再作成する為、既存のデータは全て失われます。</source>
        <translation>The table is recreated: all its existing rows will be lost.</translation>
    </message>
    <message>
        <source>ソース修正時には、既存のデータは別テーブルに退避され、再作成後のテーブルは空になります。</source>
        <translation>When the source is edited, the existing rows are kept in another table and the recreated table is empty.</translation>
    </message>
    <message>
        <source>このテーブルのパーティション化（%1）は再作成できないため、テーブルを再作成する変更は実行できません。</source>
        <translation>This table&apos;s partitioning (%1) cannot be made again, so a change that makes the table again cannot be run.</translation>
    </message>
    <message>
        <source>次の不可視列は再作成後のテーブルに作られず、列の値は全て失われます。よろしいですか？
%1</source>
        <translation>The following invisible columns are not made again in the recreated table, and all their values will be lost. Continue?
%1</translation>
    </message>
    <message>
        <source>次の列を削除します。よろしいですか？
%1</source>
        <translation>The following columns will be dropped. Continue?
%1</translation>
    </message>
    <message>
        <source>退避テーブルが残っています。
%1.%2</source>
        <translation>The backup table is still there.
%1.%2</translation>
    </message>
    <message>
        <source>定義を直して作成すると、テーブルを作成し、続く手順（行の書き戻し、索引、トリガー、参照制約、権限）を実行します。</source>
        <translation>Correct the definition and create it: the table is created and the remaining steps (copying the rows back, indexes, triggers, referential constraints, privileges) are run.</translation>
    </message>
    <message>
        <source>テーブル %1 は削除されましたが、作成し直せませんでした。
行は退避されていません。
%2</source>
        <translation>Table %1 was dropped but could not be created again.
Its rows were not backed up.
%2</translation>
    </message>
    <message>
        <source>テーブル %1 は削除されましたが、作成し直せませんでした。
行は退避テーブル %2 に残っています。
%3</source>
        <translation>Table %1 was dropped but could not be created again.
Its rows are in the backup table %2.
%3</translation>
    </message>
    <message>
        <source>表示件数には1以上の整数を入力して下さい。</source>
        <translation>Enter an integer of 1 or more as the number of rows to show.</translation>
    </message>
    <message>
        <source>指定した条件のSELECT文を、
クリップボードに出力しました。</source>
        <translation>The SELECT statement for the given conditions
has been copied to the clipboard.</translation>
    </message>
    <message>
        <source>抽出条件・ソート順をクリアしますか？</source>
        <translation>Clear the filter and sort order?</translation>
    </message>
    <message>
        <source>移動(&amp;M)</source>
        <translation>&amp;Move</translation>
    </message>
    <message>
        <source>表を移動します。</source>
        <translation>Moves the table.</translation>
    </message>
    <message>
        <source>生成(&amp;W)</source>
        <translation>&amp;Generate</translation>
    </message>
    <message>
        <source>テストデータを生成します。</source>
        <translation>Generates test data.</translation>
    </message>
    <message>
        <source>出力(&amp;P)</source>
        <translation>&amp;Output</translation>
    </message>
    <message>
        <source>ソースを出力します。</source>
        <translation>Outputs the source.</translation>
    </message>
    <message>
        <source>印刷(&amp;P)</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>ソースを印刷します。</source>
        <translation>Prints the source.</translation>
    </message>
    <message>
        <source>ファイル保存(&amp;S)</source>
        <translation>&amp;Save to File</translation>
    </message>
    <message>
        <source>ソースをファイルに保存します。</source>
        <translation>Saves the source to a file.</translation>
    </message>
    <message>
        <source>ソース</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>領域情報</source>
        <translation>Storage</translation>
    </message>
    <message>
        <source>権限</source>
        <translation>Privileges</translation>
    </message>
    <message>
        <source>相関</source>
        <translation>Dependencies</translation>
    </message>
    <message>
        <source>IM列ストア</source>
        <translation>IM Column Store</translation>
    </message>
    <message>
        <source>定義情報</source>
        <translation>Definition</translation>
    </message>
    <message>
        <source>コメント</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>列の追加</source>
        <translation>Add Column</translation>
    </message>
    <message>
        <source>列の削除</source>
        <translation>Delete Column</translation>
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
        <source>項目名を検索</source>
        <translation>Find Column</translation>
    </message>
    <message>
        <source>主キー</source>
        <translation>PK</translation>
    </message>
    <message>
        <source>項目名</source>
        <translation>Column name</translation>
    </message>
    <message>
        <source>型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>長さ</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>必須</source>
        <translation>Not Null</translation>
    </message>
    <message>
        <source>省略時値</source>
        <translation>Default</translation>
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
        <source>パラメータ</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>状態</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>データ</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>データを表示</source>
        <translation>Show Data</translation>
    </message>
    <message>
        <source>表示項目の指定</source>
        <translation>Choose Columns</translation>
    </message>
    <message>
        <source>抽出条件・ソート順設定</source>
        <translation>Filter and Sort Order</translation>
    </message>
    <message>
        <source>抽出条件・ソート順設定クリア</source>
        <translation>Clear Filter and Sort Order</translation>
    </message>
    <message>
        <source>指定した条件のSELECT文をクリップボードに出力</source>
        <translation>Copy the SELECT Statement to the Clipboard</translation>
    </message>
    <message>
        <source> 条件</source>
        <translation> Where</translation>
    </message>
    <message>
        <source>表示件数</source>
        <translation>Rows</translation>
    </message>
    <message>
        <source>＝(一致)</source>
        <translation>= (equal)</translation>
    </message>
    <message>
        <source>＜＞(不一致)</source>
        <translation>&lt;&gt; (not equal)</translation>
    </message>
    <message>
        <source>≦(下限値)</source>
        <translation>&lt;= (lower bound)</translation>
    </message>
    <message>
        <source>≧(上限値)</source>
        <translation>&gt;= (upper bound)</translation>
    </message>
    <message>
        <source>LIKE(部分一致)</source>
        <translation>LIKE (pattern)</translation>
    </message>
    <message>
        <source>ソート順序</source>
        <translation>Sort order</translation>
    </message>
    <message>
        <source>定義情報を読み込めませんでした。</source>
        <translation>The definition could not be read.</translation>
    </message>
    <message>
        <source>Excelファイル(*.xlsx)|*.xlsx</source>
        <translation>Excel Files (*.xlsx)|*.xlsx</translation>
    </message>
    <message>
        <source>名前を付けて保存</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>すべてのファイル(*.*)|*.*</source>
        <translation>All Files (*.*)|*.*</translation>
    </message>
    <message>
        <source>ファイル名を入力して下さい。</source>
        <translation>Enter a file name.</translation>
    </message>
    <message>
        <source>ファイルが出力されました。</source>
        <translation>The file has been written.</translation>
    </message>
    <message>
        <source>Excelファイルを作成できませんでした。</source>
        <translation>The Excel file could not be created.</translation>
    </message>
    <message>
        <source>フォルダ %1 を作成できません。</source>
        <translation>The folder %1 cannot be created.</translation>
    </message>
    <message>
        <source>スクリプトを書き込めませんでした。%1</source>
        <translation>The script could not be written. %1</translation>
    </message>
    <message>
        <source>BLOB列の値は出力できないため null として出力しました。
%1.%2: %3</source>
        <translation>BLOB values cannot be written, so they were written as null.
%1.%2: %3</translation>
    </message>
    <message>
        <source>次の列の START WITH は、戻す行の値と重なります（括弧内は重なる値）。
%1
採番は戻した行の値の後から続けます（START WITH LIMIT VALUE）。よろしいですか？</source>
        <translation>The START WITH of these columns meets the values of the rows copied back (the value met in parentheses).
%1
Numbering goes on after the values of the rows copied back (START WITH LIMIT VALUE). Continue?</translation>
    </message>
    <message>
        <source>制約の変更</source>
        <translation>Changing the constraint</translation>
    </message>
    <message>
        <source>オブジェクトの削除</source>
        <translation>Dropping the object</translation>
    </message>
    <message>
        <source>テーブルの移動</source>
        <translation>Moving the table</translation>
    </message>
    <message>
        <source>次の列の START WITH は、表の行の値と重なります（括弧内は重なる値）。
%1
採番は表の行の値の後から続けます（START WITH LIMIT VALUE）。よろしいですか？</source>
        <translation>The START WITH of these columns meets the values the table&apos;s rows hold (the value met in parentheses).
%1
Numbering goes on after the values the rows hold (START WITH LIMIT VALUE). Continue?</translation>
    </message>
</context>
<context>
    <name>qzo::editors::TfrmTrigger</name>
    <message>
        <source>実行(&amp;E)</source>
        <translation>&amp;Execute</translation>
    </message>
    <message>
        <source>トリガーを実行します。</source>
        <translation>Runs the trigger.</translation>
    </message>
    <message>
        <source>起動条件</source>
        <translation>Triggering event</translation>
    </message>
    <message>
        <source>スキーマ</source>
        <translation>Schema</translation>
    </message>
    <message>
        <source>テーブル</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>前</source>
        <translation>Before</translation>
    </message>
    <message>
        <source>後</source>
        <translation>After</translation>
    </message>
    <message>
        <source>代替</source>
        <translation>Instead of</translation>
    </message>
    <message>
        <source>タイミング</source>
        <translation>Timing</translation>
    </message>
    <message>
        <source>変更列</source>
        <translation>Columns</translation>
    </message>
    <message>
        <source>項目一覧</source>
        <translation>Columns</translation>
    </message>
    <message>
        <source>行トリガー</source>
        <translation>Row trigger</translation>
    </message>
    <message>
        <source>旧</source>
        <translation>Old</translation>
    </message>
    <message>
        <source>新</source>
        <translation>New</translation>
    </message>
    <message>
        <source>&#x3000;相関名</source>
        <translation> Referencing</translation>
    </message>
    <message>
        <source>&#x3000;制限</source>
        <translation> When</translation>
    </message>
    <message>
        <source>定義情報</source>
        <translation>Definition</translation>
    </message>
    <message>
        <source>ソース</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>相関</source>
        <translation>Dependencies</translation>
    </message>
    <message>
        <source>定義情報を読み込めませんでした。</source>
        <translation>The definition could not be read.</translation>
    </message>
    <message>
        <source>テーブル名を入力して下さい。</source>
        <translation>Enter a table name.</translation>
    </message>
    <message>
        <source>トリガーの起動タイミングを指定して下さい。</source>
        <translation>Choose when the trigger fires.</translation>
    </message>
    <message>
        <source>変更箇所が見つかりませんでした。</source>
        <translation>No changes were found.</translation>
    </message>
    <message>
        <source>コンパイルエラーが発生しました。</source>
        <translation>Compilation errors occurred.</translation>
    </message>
    <message>
        <source>コンパイルは正常に終了しました。</source>
        <translation>Compiled successfully.</translation>
    </message>
    <message>
        <source>コンパイル</source>
        <translation>Compiling</translation>
    </message>
</context>
<context>
    <name>qzo::editors::TfrmUser</name>
    <message>
        <source>パスワード認証</source>
        <translation>By password</translation>
    </message>
    <message>
        <source>OS認証</source>
        <translation>Externally (OS)</translation>
    </message>
    <message>
        <source>グローバル認証</source>
        <translation>Globally</translation>
    </message>
    <message>
        <source>パスワード</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>(確認入力)</source>
        <translation>(confirm)</translation>
    </message>
    <message>
        <source>外部名</source>
        <translation>External name</translation>
    </message>
    <message>
        <source>スキーマ限定アカウント</source>
        <translation>Schema-only account</translation>
    </message>
    <message>
        <source>アカウントをロックする</source>
        <translation>Lock the account</translation>
    </message>
    <message>
        <source>パスワードを期限切れにする</source>
        <translation>Expire the password</translation>
    </message>
    <message>
        <source>表領域名</source>
        <translation>Tablespace</translation>
    </message>
    <message>
        <source>サイズ(KB)</source>
        <translation>Size (KB)</translation>
    </message>
    <message>
        <source>使用量(KB)</source>
        <translation>Used (KB)</translation>
    </message>
    <message>
        <source>デフォルト表領域</source>
        <translation>Default tablespace</translation>
    </message>
    <message>
        <source>テンポラリ表領域</source>
        <translation>Temporary tablespace</translation>
    </message>
    <message>
        <source>プロファイル</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>デフォルトロール</source>
        <translation>Default roles</translation>
    </message>
    <message>
        <source>チェックしたロールはログオン時に有効になります。</source>
        <translation>The checked roles are enabled at logon.</translation>
    </message>
    <message>
        <source>パスワードを入力して下さい。</source>
        <translation>Enter a password.</translation>
    </message>
    <message>
        <source>スキーマ限定アカウントの場合パスワード期限切れの設定はできません。</source>
        <translation>The password of a schema-only account cannot be set to expire.</translation>
    </message>
    <message>
        <source>外部名を入力して下さい。</source>
        <translation>Enter an external name.</translation>
    </message>
    <message>
        <source>表領域 %1 のクォータが正しくありません。UNLIMITED、整数（KB）、またはK、M、G、Tを付けた整数（2147483647 以下）を入力して下さい。</source>
        <translation>The quota on tablespace %1 is not valid. Enter UNLIMITED, a whole number (KB), or a whole number followed by K, M, G or T (2147483647 or less).</translation>
    </message>
    <message>
        <source>名前の先頭に&quot;%1&quot;がありません。このまま作成しますか？</source>
        <translation>The name does not begin with &quot;%1&quot;. Create it anyway?</translation>
    </message>
    <message>
        <source>オブジェクトを削除しますか？</source>
        <translation>Drop the object?</translation>
    </message>
    <message>
        <source>CASCADE オプション</source>
        <translation>CASCADE option</translation>
    </message>
    <message>
        <source>オブジェクトが削除されました。</source>
        <translation>The object has been dropped.</translation>
    </message>
    <message>
        <source>オブジェクトの削除</source>
        <translation>Dropping the object</translation>
    </message>
</context>
<context>
    <name>qzo::editors::TfrmView</name>
    <message>
        <source>生成(&amp;W)</source>
        <translation>&amp;Generate</translation>
    </message>
    <message>
        <source>テーブルデータを自動生成します。</source>
        <translation>Generates table data automatically.</translation>
    </message>
    <message>
        <source>出力(&amp;P)</source>
        <translation>&amp;Output</translation>
    </message>
    <message>
        <source>オブジェクトの情報を外部に出力します。</source>
        <translation>Writes out the object&apos;s information.</translation>
    </message>
    <message>
        <source>印刷(&amp;P)</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>オブジェクトの情報を印刷します。</source>
        <translation>Prints the object&apos;s information.</translation>
    </message>
    <message>
        <source>ファイル保存(&amp;S)</source>
        <translation>&amp;Save to File</translation>
    </message>
    <message>
        <source>オブジェクトの情報をファイルに保存します。</source>
        <translation>Saves the object&apos;s information to a file.</translation>
    </message>
    <message>
        <source>コメント</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>項目名を検索</source>
        <translation>Find a column name</translation>
    </message>
    <message>
        <source>項目名</source>
        <translation>Column</translation>
    </message>
    <message>
        <source>型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>長さ</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>必須</source>
        <translation>Not null</translation>
    </message>
    <message>
        <source>省略時値</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>定義情報</source>
        <translation>Definition</translation>
    </message>
    <message>
        <source>ソース</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>権限</source>
        <translation>Privileges</translation>
    </message>
    <message>
        <source>相関</source>
        <translation>Dependencies</translation>
    </message>
    <message>
        <source>データ</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>実行計画</source>
        <translation>Execution Plan</translation>
    </message>
    <message>
        <source>次の文字は保存する文字コードで表せないため、ファイルを保存できませんでした。<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <translation>The file was not saved: the following characters cannot be written in its character encoding.<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>スクリプトが出力されました。</source>
        <translation>The script has been written.</translation>
    </message>
    <message>
        <source>定義情報を読み込めませんでした。</source>
        <translation>The definition could not be read.</translation>
    </message>
    <message>
        <source>トリガーのスクリプトを作成できません。</source>
        <translation>The trigger&apos;s script cannot be made.</translation>
    </message>
    <message>
        <source>トリガー %1.%2 のスクリプトを作成できなかったため、コンパイルを中止しました。
%3</source>
        <translation>The script of trigger %1.%2 could not be made, so the compile was stopped.
%3</translation>
    </message>
    <message>
        <source>Excelファイル(*.xlsx)|*.xlsx</source>
        <translation>Excel Files (*.xlsx)|*.xlsx</translation>
    </message>
    <message>
        <source>名前を付けて保存</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>|すべてのファイル(*.*)|*.*</source>
        <translation>|All Files (*.*)|*.*</translation>
    </message>
    <message>
        <source>ファイル名を入力して下さい。</source>
        <translation>Enter a file name.</translation>
    </message>
    <message>
        <source>ファイルが出力されました。</source>
        <translation>The file has been written.</translation>
    </message>
    <message>
        <source>フォルダ %1 を作成できません。</source>
        <translation>Folder %1 cannot be created.</translation>
    </message>
    <message>
        <source>Excelファイルを作成できませんでした。<byte value="xd"/>
%1</source>
        <translation>The Excel file could not be created.<byte value="xd"/>
%1</translation>
    </message>
</context>
<context>
    <name>qzo::editors::storage_parts</name>
    <message>
        <source>使用</source>
        <translation>Used</translation>
    </message>
    <message>
        <source>未使用</source>
        <translation>Not used</translation>
    </message>
</context>
<context>
    <name>qzo::editors::table</name>
    <message>
        <source>列の名前を指定して下さい。</source>
        <translation>Specify the column name.</translation>
    </message>
    <message>
        <source>列の型を指定して下さい。</source>
        <translation>Specify the column type.</translation>
    </message>
    <message>
        <source>列の長さを指定して下さい。</source>
        <translation>Specify the column length.</translation>
    </message>
    <message>
        <source>項目列を１つ以上指定して下さい。</source>
        <translation>Specify at least one column.</translation>
    </message>
    <message>
        <source>インデックスを削除しますか？</source>
        <translation>Drop the index?</translation>
    </message>
    <message>
        <source>インデックスが削除されました。</source>
        <translation>The index has been dropped.</translation>
    </message>
    <message>
        <source>トリガーを削除しますか？</source>
        <translation>Drop the trigger?</translation>
    </message>
    <message>
        <source>トリガーが削除されました。</source>
        <translation>The trigger has been dropped.</translation>
    </message>
    <message>
        <source>制約を削除しますか？</source>
        <translation>Drop the constraint?</translation>
    </message>
    <message>
        <source>制約が削除されました。</source>
        <translation>The constraint has been dropped.</translation>
    </message>
    <message>
        <source>トリガーを有効にしますか？</source>
        <translation>Enable the trigger?</translation>
    </message>
    <message>
        <source>制約を有効にしますか？</source>
        <translation>Enable the constraint?</translation>
    </message>
    <message>
        <source>インデックスを有効にしますか？</source>
        <translation>Make the index visible?</translation>
    </message>
    <message>
        <source>インデックスを無効にしますか？</source>
        <translation>Make the index invisible?</translation>
    </message>
    <message>
        <source>トリガーを無効にしますか？</source>
        <translation>Disable the trigger?</translation>
    </message>
    <message>
        <source>制約を無効にしますか？</source>
        <translation>Disable the constraint?</translation>
    </message>
    <message>
        <source>レポート定義 %1 の BODYTOP または BODYCOUNT が正しくありません。</source>
        <translation>BODYTOP or BODYCOUNT of the report definition %1 is wrong.</translation>
    </message>
</context>
<context>
    <name>qzo::grid</name>
    <message>
        <source>結果をクリップボードにコピーしますか？</source>
        <translation>Copy the result to the clipboard?</translation>
    </message>
    <message>
        <source>列タイトルを出力する</source>
        <translation>Write column titles</translation>
    </message>
    <message>
        <source>カンマ区切りにする(非チェック時はタブ区切り)</source>
        <translation>Separate with commas (tabs when unchecked)</translation>
    </message>
    <message>
        <source>クリップボードに出力しました。</source>
        <translation>Copied to the clipboard.</translation>
    </message>
    <message>
        <source>「%1」(U+%2)</source>
        <translation>&quot;%1&quot; (U+%2)</translation>
    </message>
    <message>
        <source>列タイトル「%1」の文字%2は選択した文字コードで表せません。</source>
        <translation>The character %2 in column title &quot;%1&quot; cannot be written in the chosen encoding.</translation>
    </message>
    <message>
        <source>%1 行目の列「%2」の文字%3は選択した文字コードで表せません。</source>
        <translation>The character %3 in column &quot;%2&quot; of row %1 cannot be written in the chosen encoding.</translation>
    </message>
    <message>
        <source>文字%1は選択した文字コードで表せません。</source>
        <translation>The character %1 cannot be written in the chosen encoding.</translation>
    </message>
    <message>
        <source>列の件数 = </source>
        <translation> count = </translation>
    </message>
    <message>
        <source>列の合計 = </source>
        <translation> sum = </translation>
    </message>
    <message>
        <source>列の平均 = </source>
        <translation> average = </translation>
    </message>
    <message>
        <source>列の最大 = </source>
        <translation> maximum = </translation>
    </message>
    <message>
        <source>列の最小 = </source>
        <translation> minimum = </translation>
    </message>
    <message>
        <source>Excelの最大列数を超えているため、出力できません。</source>
        <translation>The output exceeds Excel&apos;s maximum number of columns and cannot be written.</translation>
    </message>
    <message>
        <source>Excelの最大行数を超えているため、出力できません。</source>
        <translation>The output exceeds Excel&apos;s maximum number of rows and cannot be written.</translation>
    </message>
</context>
<context>
    <name>qzo::grid::TBookmarkList</name>
    <message>
        <source>データセットは閉じているため, この操作は実行できません</source>
        <translation>The data set is closed, so this operation cannot be performed</translation>
    </message>
</context>
<context>
    <name>qzo::grid::TGridDataLink</name>
    <message>
        <source>データセットは閉じているため, この操作は実行できません</source>
        <translation>The data set is closed, so this operation cannot be performed</translation>
    </message>
</context>
<context>
    <name>qzo::grid::TfraData</name>
    <message>
        <source>結果を編集可能にする</source>
        <translation>Make Result Editable</translation>
    </message>
    <message>
        <source>出力方向変更</source>
        <translation>Transpose Result</translation>
    </message>
    <message>
        <source>コメントを列名として表示</source>
        <translation>Show Comments as Column Names</translation>
    </message>
    <message>
        <source>結果をExcelファイルに出力する</source>
        <translation>Export Result to Excel File</translation>
    </message>
    <message>
        <source>結果をクリップボードに出力する</source>
        <translation>Copy Result to Clipboard</translation>
    </message>
    <message>
        <source>結果をCSVファイルに出力する</source>
        <translation>Export Result to CSV File</translation>
    </message>
    <message>
        <source>レコードの挿入</source>
        <translation>Insert Row</translation>
    </message>
    <message>
        <source>レコードの削除</source>
        <translation>Delete Row</translation>
    </message>
    <message>
        <source>レコードの挿入(&amp;I)</source>
        <translation>&amp;Insert Row</translation>
    </message>
    <message>
        <source>レコードのコピー(&amp;C)</source>
        <translation>&amp;Copy Row</translation>
    </message>
    <message>
        <source>レコードの貼り付け(&amp;V)</source>
        <translation>&amp;Paste Row</translation>
    </message>
    <message>
        <source>レコードの削除(&amp;D)</source>
        <translation>&amp;Delete Row</translation>
    </message>
    <message>
        <source>項目名をコピー(&amp;C)</source>
        <translation>&amp;Copy Column Name</translation>
    </message>
    <message>
        <source>昇順で並び替え(&amp;A)</source>
        <translation>Sort &amp;Ascending</translation>
    </message>
    <message>
        <source>降順で並び替え(&amp;D)</source>
        <translation>Sort &amp;Descending</translation>
    </message>
    <message>
        <source>集計情報を表示(&amp;T)</source>
        <translation>Show &amp;Totals</translation>
    </message>
    <message>
        <source>件数(&amp;C)</source>
        <translation>&amp;Count</translation>
    </message>
    <message>
        <source>合計(&amp;S)</source>
        <translation>&amp;Sum</translation>
    </message>
    <message>
        <source>平均(&amp;A)</source>
        <translation>&amp;Average</translation>
    </message>
    <message>
        <source>最大(&amp;X)</source>
        <translation>Ma&amp;ximum</translation>
    </message>
    <message>
        <source>最小(&amp;N)</source>
        <translation>Mi&amp;nimum</translation>
    </message>
    <message>
        <source>この結果セットには書き込み出来ません。</source>
        <translation>This result set cannot be written to.</translation>
    </message>
    <message>
        <source>レコードを削除しますか？</source>
        <translation>Delete the row?</translation>
    </message>
    <message>
        <source>集計情報を求めることができません。</source>
        <translation>Totals cannot be computed.</translation>
    </message>
    <message>
        <source>レコードがありません</source>
        <translation>There are no rows</translation>
    </message>
    <message>
        <source>SQL が結果を返しませんでした。</source>
        <translation>The SQL returned no result.</translation>
    </message>
    <message>
        <source>%1 の保存に失敗しました。<byte value="xd"/>
%2</source>
        <translation>Could not save %1.<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>CSVを出力しました。</source>
        <translation>The CSV file has been written.</translation>
    </message>
    <message>
        <source>名前を付けて保存</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>Excelファイル(*.xlsx)</source>
        <translation>Excel Files (*.xlsx)</translation>
    </message>
    <message>
        <source>すべてのファイル(*.*)</source>
        <translation>All Files (*.*)</translation>
    </message>
    <message>
        <source>ファイル名を入力して下さい。</source>
        <translation>Enter a file name.</translation>
    </message>
    <message>
        <source>ファイルに出力しました。</source>
        <translation>The file has been written.</translation>
    </message>
</context>
<context>
    <name>qzo::grid::TfrmCSVSQL</name>
    <message>
        <source>CSV出力</source>
        <translation>CSV Export</translation>
    </message>
    <message>
        <source>保存ファイル名</source>
        <translation>Save to file</translation>
    </message>
    <message>
        <source>ファイル形式</source>
        <translation>File Format</translation>
    </message>
    <message>
        <source>文字コード</source>
        <translation>Encoding</translation>
    </message>
    <message>
        <source>改行コード</source>
        <translation>Line break</translation>
    </message>
    <message>
        <source>列タイトルを出力する</source>
        <translation>Write column titles</translation>
    </message>
    <message>
        <source>二重引用符 (&quot;) で値を囲う条件</source>
        <translation>Enclose Values in Double Quotes (&quot;)</translation>
    </message>
    <message>
        <source>すべて囲う</source>
        <translation>Always</translation>
    </message>
    <message>
        <source>文字列型のみ囲う</source>
        <translation>Strings only</translation>
    </message>
    <message>
        <source>必要なときのみ囲う</source>
        <translation>Only when needed</translation>
    </message>
    <message>
        <source>最新のデータを読み直してから出力する</source>
        <translation>Fetch the latest data before writing</translation>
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
        <source>名前を付けて保存</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>CSVファイル(*.csv)</source>
        <translation>CSV Files (*.csv)</translation>
    </message>
    <message>
        <source>すべてのファイル(*.*)</source>
        <translation>All Files (*.*)</translation>
    </message>
    <message>
        <source>ファイル名を入力して下さい。</source>
        <translation>Enter a file name.</translation>
    </message>
    <message>
        <source>指定されたフォルダは存在しないか、無効です。</source>
        <translation>The folder does not exist or is not valid.</translation>
    </message>
</context>
<context>
    <name>qzo::grid::TfrmLob</name>
    <message>
        <source>BMPファイル(*.bmp)</source>
        <translation>BMP Files (*.bmp)</translation>
    </message>
    <message>
        <source>JPEGファイル(*.jpg)</source>
        <translation>JPEG Files (*.jpg)</translation>
    </message>
    <message>
        <source>テキストファイル(*.txt)</source>
        <translation>Text Files (*.txt)</translation>
    </message>
    <message>
        <source>すべてのファイル(*.*)</source>
        <translation>All Files (*.*)</translation>
    </message>
    <message>
        <source>値の入力</source>
        <translation>Enter Value</translation>
    </message>
    <message>
        <source>文字列</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>バイナリ値</source>
        <translation>Binary</translation>
    </message>
    <message>
        <source>BMPイメージ</source>
        <translation>BMP Image</translation>
    </message>
    <message>
        <source>JPEGイメージ</source>
        <translation>JPEG Image</translation>
    </message>
    <message>
        <source>その他</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>特殊な形式のデータにつきましては、ファイルを中継し、</source>
        <translation>For data in other formats, go through a file and</translation>
    </message>
    <message>
        <source>他のアプリケーションにて内容の確認・修正を行ってください。</source>
        <translation>view or change its contents in another application.</translation>
    </message>
    <message>
        <source>内容をファイルに保存</source>
        <translation>Save Contents to File</translation>
    </message>
    <message>
        <source>ファイルの内容をセット</source>
        <translation>Load Contents from File</translation>
    </message>
    <message>
        <source>CLOB 項目の値は、OK ボタン押下時に即時 COMMIT されます。</source>
        <translation>A CLOB value is committed (COMMIT) as soon as you click OK.</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>5000バイト以上ありますが表示しますか？</source>
        <translation>The value is 5000 bytes or longer. Show it anyway?</translation>
    </message>
    <message>
        <source>ファイルに出力しました。</source>
        <translation>The file has been written.</translation>
    </message>
    <message>
        <source>ファイルからデータの読込みに失敗しました。</source>
        <translation>Could not read the data from the file.</translation>
    </message>
    <message>
        <source>ファイルからデータを読込みました。</source>
        <translation>The data has been read from the file.</translation>
    </message>
    <message>
        <source>名前を付けて保存</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>ファイルを開く</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>LOB情報を取得出来ませんでした。
データを再取得して下さい。</source>
        <translation>Could not get the LOB information.
Fetch the data again.</translation>
    </message>
</context>
<context>
    <name>qzo::grid::TfrmMemo</name>
    <message>
        <source>文字列の編集</source>
        <translation>Edit Text</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>JSON整形</source>
        <translation>Format JSON</translation>
    </message>
</context>
<context>
    <name>qzo::grid::TfrmNameTable</name>
    <message>
        <source>名前TBLで設定されたテーブルが利用できる形式のテーブルではありません。<byte value="xd"/>
※名前TBLの詳細についてはヘルプ→「名称変換テーブル」をご覧ください。</source>
        <translation>The table set as the name table does not have a usable layout.<byte value="xd"/>
* For details on name tables see Help &gt; &quot;Name Conversion Table&quot;.</translation>
    </message>
    <message>
        <source>スクリプト名テーブル</source>
        <translation>Script Name Table</translation>
    </message>
    <message>
        <source>初期データ登録</source>
        <translation>Register Initial Data</translation>
    </message>
    <message>
        <source>初期データを登録します。</source>
        <translation>Registers the initial data.</translation>
    </message>
    <message>
        <source>登録(&amp;C)</source>
        <translation>&amp;Register</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&#x3000;データベース</source>
        <translation> Database</translation>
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
        <source>スクリプト名テーブル編集 - %1.%2 @ %3</source>
        <translation>Edit Script Name Table - %1.%2 @ %3</translation>
    </message>
    <message>
        <source>名前を入力して下さい。</source>
        <translation>Enter a name.</translation>
    </message>
    <message>
        <source>スキーマ名を入力して下さい。</source>
        <translation>Enter a schema name.</translation>
    </message>
    <message>
        <source>テーブルが見つかりません。</source>
        <translation>The table was not found.</translation>
    </message>
    <message>
        <source>テーブルが見つかりません。新規作成しますか？</source>
        <translation>The table was not found. Create it?</translation>
    </message>
    <message>
        <source>テーブルレイアウトが一致しません。</source>
        <translation>The table layout does not match.</translation>
    </message>
    <message>
        <source>初期データを登録しますか？</source>
        <translation>Register the initial data?</translation>
    </message>
    <message>
        <source>全オブジェクトを登録する(非チェック時は所有オブジェクトのみ)</source>
        <translation>Register all objects (only owned objects when unchecked)</translation>
    </message>
    <message>
        <source>テーブルの作成</source>
        <translation>Creating the table</translation>
    </message>
</context>
<context>
    <name>qzo::grid::TfrmXlsSQL</name>
    <message>
        <source>EXCEL出力(SQL結果)</source>
        <translation>Excel Export (SQL Result)</translation>
    </message>
    <message>
        <source>保存ファイル名</source>
        <translation>Save to file</translation>
    </message>
    <message>
        <source>シート名</source>
        <translation>Sheet name</translation>
    </message>
    <message>
        <source>フォームファイル</source>
        <translation>Form file</translation>
    </message>
    <message>
        <source>開始位置</source>
        <translation>Start Position</translation>
    </message>
    <message>
        <source>桁</source>
        <translation>Column</translation>
    </message>
    <message>
        <source>行</source>
        <translation>Row</translation>
    </message>
    <message>
        <source>出力方向</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>縦方向</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>横方向</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>列タイトルを出力する</source>
        <translation>Write column titles</translation>
    </message>
    <message>
        <source>最新のデータを読み直してから出力する</source>
        <translation>Fetch the latest data before writing</translation>
    </message>
    <message>
        <source>数値データを文字列として出力する（16桁以上の数値を出力する場合などに使用）</source>
        <translation>Write numbers as text (e.g. for numbers of 16 digits or more)</translation>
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
        <source>Excelファイル(*.xlsx)</source>
        <translation>Excel Files (*.xlsx)</translation>
    </message>
    <message>
        <source>すべてのファイル(*.*)</source>
        <translation>All Files (*.*)</translation>
    </message>
    <message>
        <source>名前を付けて保存</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>フォームファイルの選択</source>
        <translation>Choose Form File</translation>
    </message>
    <message>
        <source>ファイル名を入力して下さい。</source>
        <translation>Enter a file name.</translation>
    </message>
    <message>
        <source>行は 1 ～ 65536 の範囲で指定して下さい。</source>
        <translation>Enter a row from 1 to 65536.</translation>
    </message>
    <message>
        <source>%1 が存在しません。</source>
        <translation>%1 does not exist.</translation>
    </message>
</context>
<context>
    <name>qzo::grid::TqzDBGridV</name>
    <message>
        <source>選択されたレコードをすべて削除してよいですか？</source>
        <translation>Delete all selected rows?</translation>
    </message>
    <message>
        <source>レコードを削除しますか？</source>
        <translation>Delete the row?</translation>
    </message>
    <message>
        <source>貼り付けの %1 行目でエラーが発生しました。
%2</source>
        <translation>An error occurred at line %1 of the paste.
%2</translation>
    </message>
</context>
<context>
    <name>qzo::platform</name>
    <message>
        <source>キー入力</source>
        <translation>the key press</translation>
    </message>
    <message>
        <source>マウス操作</source>
        <translation>the mouse action</translation>
    </message>
    <message>
        <source>画面の表示</source>
        <translation>drawing the window</translation>
    </message>
    <message>
        <source>ウィンドウを閉じる処理</source>
        <translation>closing the window</translation>
    </message>
    <message>
        <source>ドロップ</source>
        <translation>the drop</translation>
    </message>
    <message>
        <source>処理</source>
        <translation>the operation</translation>
    </message>
    <message>
        <source>メモリが不足したため、%1を完了できませんでした。</source>
        <translation>There was not enough memory to complete %1.</translation>
    </message>
    <message>
        <source>内部エラーのため、%1を完了できませんでした。<byte value="xd"/>
詳細はログに記録されています。</source>
        <translation>An internal error prevented completing %1.<byte value="xd"/>
The details are in the log.</translation>
    </message>
    <message>
        <source>「%1」での%2</source>
        <translation>%2 in &quot;%1&quot;</translation>
    </message>
    <message>
        <source>ファイルを書き込めませんでした。<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <translation>Could not write the file.<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>%1のモジュール（%2）が見つかりません。<byte value="xd"/>
プログラムをインストールし直してください。</source>
        <translation>The %1 module (%2) was not found.<byte value="xd"/>
Reinstall the program.</translation>
    </message>
    <message>
        <source>%1のモジュール（%2）を読み込めません。<byte value="xd"/>
%3</source>
        <translation>Cannot load the %1 module (%2).<byte value="xd"/>
%3</translation>
    </message>
    <message>
        <source>%1のモジュール（%2）はこのプログラムの版のものではありません。<byte value="xd"/>
プログラムをインストールし直してください。</source>
        <translation>The %1 module (%2) belongs to another version of the program.<byte value="xd"/>
Reinstall the program.</translation>
    </message>
    <message>
        <source>ネットワーク機能</source>
        <translation>network</translation>
    </message>
    <message>
        <source>%1 で表せない文字が含まれています: %2</source>
        <translation>The text holds characters that %1 cannot represent: %2</translation>
    </message>
    <message>
        <source>設定ファイルを読み込めなかったため、既定の設定で起動します。
元のファイルは %1 に保存しました。</source>
        <translation>The settings file could not be read, so the program starts with the default settings.
The original file was kept as %1.</translation>
    </message>
    <message>
        <source>ファイルを書き込めませんでした。<byte value="xd"/>
%1<byte value="xd"/>
フォルダ %2 を作成できません。</source>
        <translation>Could not write the file.<byte value="xd"/>
%1<byte value="xd"/>
Cannot create the folder %2.</translation>
    </message>
    <message>
        <source>通常のファイルではありません（リンク、デバイスなど）。</source>
        <translation>Not a regular file (a link, a device or the like).</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます（上限 %1 バイト）。</source>
        <translation>The file is too large (limit %1 bytes).</translation>
    </message>
    <message>
        <source>設定ファイル %1 を読み込めなかったため、既定の設定で起動します。
ファイルを別の名前に移せませんでした: %2
元のファイルはそのまま残し、この実行の設定はそこに保存しません。</source>
        <translation>The settings file %1 could not be read, so the program starts with the default settings.
The file could not be moved to another name: %2
The original file is left as it is, and the settings of this run are not saved over it.</translation>
    </message>
    <message>
        <source>ファイルを書き込めませんでした。<byte value="xd"/>
%1<byte value="xd"/>
読み込めなかった設定ファイルを別の名前に移せないため、上書きしません: %2</source>
        <translation>Could not write the file.<byte value="xd"/>
%1<byte value="xd"/>
The settings file that could not be read cannot be moved to another name, so it is not overwritten: %2</translation>
    </message>
    <message>
        <source>別のプロセスがファイルをロックしています。</source>
        <translation>Another process holds a lock on the file.</translation>
    </message>
</context>
<context>
    <name>qzo::platform::MessageBox</name>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>中止(&amp;A)</source>
        <translation>&amp;Abort</translation>
    </message>
    <message>
        <source>再試行(&amp;R)</source>
        <translation>&amp;Retry</translation>
    </message>
    <message>
        <source>無視(&amp;I)</source>
        <translation>&amp;Ignore</translation>
    </message>
    <message>
        <source>はい(&amp;Y)</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>いいえ(&amp;N)</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>qzo::platform::excel</name>
    <message>
        <source>ブックは既に閉じられています。</source>
        <translation>The workbook is already closed.</translation>
    </message>
    <message>
        <source>シートは既に削除されています。</source>
        <translation>The sheet has already been deleted.</translation>
    </message>
    <message>
        <source>Excel オブジェクトは既に終了しています。</source>
        <translation>The Excel object has already ended.</translation>
    </message>
    <message>
        <source>セル (%1, %2) はシートの範囲 (%3 行 × %4 列) の外です。</source>
        <translation>Cell (%1, %2) is outside the sheet (%3 rows × %4 columns).</translation>
    </message>
    <message>
        <source>シートが指定されていません。</source>
        <translation>No sheet is given.</translation>
    </message>
    <message>
        <source>列の幅 %1 は 0 ～ 255 の範囲で指定して下さい。</source>
        <translation>Give a column width from 0 to 255, not %1.</translation>
    </message>
    <message>
        <source>別のブックへはセルをコピーできません。</source>
        <translation>Cells cannot be copied to another workbook.</translation>
    </message>
    <message>
        <source>シート名が空です。</source>
        <translation>The sheet name is empty.</translation>
    </message>
    <message>
        <source>シート名は 31 文字以内で指定して下さい。</source>
        <translation>A sheet name can have at most 31 characters.</translation>
    </message>
    <message>
        <source>シート名に次の文字は使用できません: : \ / ? * [ ]</source>
        <translation>A sheet name cannot contain these characters: : \ / ? * [ ]</translation>
    </message>
    <message>
        <source>シート名の先頭と末尾に &apos; は使用できません。</source>
        <translation>A sheet name cannot begin or end with &apos;.</translation>
    </message>
    <message>
        <source>同じ名前のシートが既にあります。</source>
        <translation>A sheet of that name already exists.</translation>
    </message>
    <message>
        <source>シート名「%1」を設定できません。%2</source>
        <translation>Cannot name the sheet &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>シート「%1」は削除できません。ブックには表示されたシートが少なくとも 1 枚必要です。</source>
        <translation>The sheet &quot;%1&quot; cannot be deleted. A workbook needs at least one visible sheet.</translation>
    </message>
    <message>
        <source>別のブックへはシートをコピーできません。</source>
        <translation>Sheets cannot be copied to another workbook.</translation>
    </message>
    <message>
        <source>セル範囲「%1」を認識できません。</source>
        <translation>The cell range &quot;%1&quot; is not recognized.</translation>
    </message>
    <message>
        <source>別のシートのセルで範囲は作れません。</source>
        <translation>A range cannot be made of cells on another sheet.</translation>
    </message>
    <message>
        <source>シート %1 はありません（%2 枚）。</source>
        <translation>There is no sheet %1 (sheets: %2).</translation>
    </message>
    <message>
        <source>シート「%1」はありません。</source>
        <translation>There is no sheet &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>ブック「%1」は保存先が決まっていません。</source>
        <translation>The workbook &quot;%1&quot; has no file to save to.</translation>
    </message>
    <message>
        <source>ブック %1 はありません。</source>
        <translation>There is no workbook %1.</translation>
    </message>
    <message>
        <source>ファイル「%1」は古い形式 (.xls) のブックです。この形式は開けません。.xlsx または .xlsm で保存したものを指定して下さい。</source>
        <translation>The file &quot;%1&quot; is a workbook in the old format (.xls), which cannot be opened. Give one saved as .xlsx or .xlsm.</translation>
    </message>
    <message>
        <source>ファイル「%1」が見つかりません。</source>
        <translation>The file &quot;%1&quot; was not found.</translation>
    </message>
    <message>
        <source>開いているブックがありません。</source>
        <translation>No workbook is open.</translation>
    </message>
    <message>
        <source>新しいブックのシート数は 1 ～ 255 で指定して下さい。</source>
        <translation>A new workbook can have from 1 to 255 sheets.</translation>
    </message>
    <message>
        <source>ファイル「%1」は Excel ブックとして読み込めません。
%2</source>
        <translation>The file &quot;%1&quot; cannot be read as an Excel workbook.
%2</translation>
    </message>
    <message>
        <source>%1: XML が壊れています。</source>
        <translation>%1: the XML is damaged.</translation>
    </message>
    <message>
        <source>zip 形式のファイルではないか、壊れています。</source>
        <translation>The file is not a zip file, or it is damaged.</translation>
    </message>
    <message>
        <source>%1: 大きすぎる部品です。</source>
        <translation>%1: the part is too large.</translation>
    </message>
    <message>
        <source>展開後の大きさが %1 MB を超えます。</source>
        <translation>Unpacked, it would exceed %1 MB.</translation>
    </message>
    <message>
        <source>%1: 圧縮率が異常です（%2 バイトが %3 バイトに圧縮されています）。</source>
        <translation>%1: implausible compression (%2 bytes packed into %3 bytes).</translation>
    </message>
    <message>
        <source>%1: 読み込みに失敗しました。</source>
        <translation>%1: could not be read.</translation>
    </message>
    <message>
        <source>[Content_Types].xml がありません。</source>
        <translation>[Content_Types].xml is missing.</translation>
    </message>
    <message>
        <source>zip を作成できませんでした。</source>
        <translation>Could not create the zip file.</translation>
    </message>
    <message>
        <source>styles.xml: セルの書式がありません。</source>
        <translation>styles.xml: there are no cell formats.</translation>
    </message>
    <message>
        <source>%1: ワークシートの形式を認識できません。</source>
        <translation>%1: the worksheet format is not recognized.</translation>
    </message>
    <message>
        <source>%1: 行番号が不正です。</source>
        <translation>%1: a row number is not valid.</translation>
    </message>
    <message>
        <source>%1: セル参照 %2 が不正です。</source>
        <translation>%1: the cell reference %2 is not valid.</translation>
    </message>
    <message>
        <source>%1: 共有文字列の番号 %2 が不正です。</source>
        <translation>%1: the shared string number %2 is not valid.</translation>
    </message>
    <message>
        <source>%1: XML が壊れています (%2)。</source>
        <translation>%1: the XML is damaged (%2).</translation>
    </message>
    <message>
        <source>sharedStrings.xml: XML が壊れています。</source>
        <translation>sharedStrings.xml: the XML is damaged.</translation>
    </message>
    <message>
        <source>ブックの本体がありません。</source>
        <translation>The workbook part is missing.</translation>
    </message>
    <message>
        <source>Excel ブックではありません。</source>
        <translation>Not an Excel workbook.</translation>
    </message>
    <message>
        <source>%1: ブックの形式を認識できません。</source>
        <translation>%1: the workbook format is not recognized.</translation>
    </message>
    <message>
        <source>シート「%1」の本体がありません。</source>
        <translation>The part of sheet &quot;%1&quot; is missing.</translation>
    </message>
    <message>
        <source>シートがありません。</source>
        <translation>There are no sheets.</translation>
    </message>
    <message>
        <source>ワークシートがありません。</source>
        <translation>There are no worksheets.</translation>
    </message>
    <message>
        <source>ファイル「%1」: 古い形式 (.xls) のブックは保存できません。.xlsx または .xlsm を指定して下さい。</source>
        <translation>File &quot;%1&quot;: a workbook cannot be saved in the old format (.xls). Give .xlsx or .xlsm.</translation>
    </message>
    <message>
        <source>ファイル「%1」: Excel ブックの拡張子 (.xlsx または .xlsm) を指定して下さい。</source>
        <translation>File &quot;%1&quot;: give an Excel workbook extension (.xlsx or .xlsm).</translation>
    </message>
    <message>
        <source>%1 個のセルの文字列が %2 文字を超えていたため切り詰めました（最初のセル: %3）。</source>
        <translation>Cells whose text was longer than %2 characters were cut: %1 (first cell: %3).</translation>
    </message>
    <message>
        <source>ファイル「%1」を書き込めません。
%2</source>
        <translation>Cannot write the file &quot;%1&quot;.
%2</translation>
    </message>
    <message>
        <source>zip ライブラリ（%1）を読み込めません。%2</source>
        <translation>Cannot load the zip library (%1). %2</translation>
    </message>
    <message>
        <source>zip ライブラリ（%1）に %2 がありません。</source>
        <translation>The zip library (%1) has no %2.</translation>
    </message>
</context>
<context>
    <name>qzo::plsql</name>
    <message>
        <source>デバッグ実行がエラーで終了したため、データベースとの接続を切断します。<byte value="xd"/>
COMMIT/ROLLBACKされていない変更があります。COMMITしますか？<byte value="xd"/>
（「いいえ」を選ぶとROLLBACKします）</source>
        <translation>The debug run ended with an error, so the database connection will be closed.<byte value="xd"/>
There are changes not yet committed or rolled back. Commit them?<byte value="xd"/>
(No rolls them back.)</translation>
    </message>
    <message>
        <source>デバッグ実行がエラーで終了したため、データベースとの接続を切断しました。<byte value="xd"/>
同じ接続情報で接続し直します。</source>
        <translation>The debug run ended with an error, so the database connection was closed.<byte value="xd"/>
Connecting again with the same connection details.</translation>
    </message>
    <message>
        <source>データベースに接続し直せませんでした。接続ウィンドウを閉じて、ログオンし直して下さい。</source>
        <translation>Could not connect to the database again. Close the connection window and log on again.</translation>
    </message>
    <message>
        <source>デバッグ実行に必要なパッケージが見つかりません。</source>
        <translation>The packages the debugger needs were not found.</translation>
    </message>
    <message>
        <source>デバッグ実行を開始できませんでした。<byte value="xd"/>
%1</source>
        <translation>Could not start the debug run.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>パラメータ「%1」の値「%2」は%3。</source>
        <translation>The value &quot;%2&quot; of parameter &quot;%1&quot; %3.</translation>
    </message>
    <message>
        <source>数値ではありません</source>
        <translation>is not a number</translation>
    </message>
    <message>
        <source>32 ビット整数ではありません</source>
        <translation>is not a 32-bit integer</translation>
    </message>
    <message>
        <source>日付として認識できません</source>
        <translation>is not a valid date</translation>
    </message>
    <message>
        <source>16 進数ではありません</source>
        <translation>is not a hexadecimal number</translation>
    </message>
    <message>
        <source>数値型を入力して下さい。</source>
        <translation>Enter a number.</translation>
    </message>
    <message>
        <source>小数型を入力して下さい。</source>
        <translation>Enter a decimal number.</translation>
    </message>
    <message>
        <source>日付型を入力して下さい。</source>
        <translation>Enter a date.</translation>
    </message>
    <message>
        <source>対象外</source>
        <translation>(Not used)</translation>
    </message>
    <message>
        <source>実行(&amp;E)</source>
        <translation>&amp;Execute</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>処理時間(HH:MM:SS.Ms)：%1</source>
        <translation>Elapsed (HH:MM:SS.Ms): %1</translation>
    </message>
    <message>
        <source>【 DBMS_OUTPUT 値 】</source>
        <translation>[ DBMS_OUTPUT ]</translation>
    </message>
    <message>
        <source>【 デバッグ実行エラー 】</source>
        <translation>[ Debug Run Errors ]</translation>
    </message>
    <message>
        <source>プログラムを実行しました。</source>
        <translation>The program has been executed.</translation>
    </message>
    <message>
        <source>COMMIT/ROLLBACKされていない変更があります。デバッグ用の再コンパイルでその変更も確定されます。続行しますか？</source>
        <translation>There are changes not yet committed or rolled back. Recompiling for debugging commits them too. Continue?</translation>
    </message>
    <message>
        <source>パラメータ「%1」は入力の REF CURSOR で、開いたカーソルは渡せません。</source>
        <translation>Parameter &quot;%1&quot; is an IN REF CURSOR: an open cursor cannot be passed in.</translation>
    </message>
    <message>
        <source>真偽値 (TRUE、FALSE、1、0) ではありません</source>
        <translation>is not a boolean (TRUE, FALSE, 1, 0)</translation>
    </message>
</context>
<context>
    <name>qzo::plsql::TDebugRun</name>
    <message>
        <source>デバッグ実行時にエラーが発生しました。<byte value="xd"/>
デバッグ実行画面を終了します。</source>
        <translation>An error occurred during the debug run.<byte value="xd"/>
The debug window will close.</translation>
    </message>
    <message>
        <source>デバッグを終了しました。</source>
        <translation>Debugging has ended.</translation>
    </message>
</context>
<context>
    <name>qzo::plsql::TDebugSession</name>
    <message>
        <source>指定した値を設定できません。</source>
        <translation>The value cannot be set.</translation>
    </message>
    <message>
        <source>変数はNOT NULLで指定されているため、NULLは設定できません。</source>
        <translation>The variable is declared NOT NULL, so it cannot be set to NULL.</translation>
    </message>
    <message>
        <source>値が正しくありません。 </source>
        <translation>The value is not valid. </translation>
    </message>
    <message>
        <source>エラーが発生しました。 </source>
        <translation>An error occurred. </translation>
    </message>
    <message>
        <source>代入文をスカラーに変換できません。</source>
        <translation>The assignment cannot be converted to a scalar.</translation>
    </message>
    <message>
        <source>その変数に値を書き込むことはできません。</source>
        <translation>That variable cannot be written to.</translation>
    </message>
    <message>
        <source>その変数には値を設定できません。</source>
        <translation>That variable cannot be set.</translation>
    </message>
    <message>
        <source>&lt;プログラム実行情報&gt;</source>
        <translation>&lt;Program Run Information&gt;</translation>
    </message>
    <message>
        <source>&lt;コールスタック情報&gt;</source>
        <translation>&lt;Call Stack&gt;</translation>
    </message>
    <message>
        <source>指定した行には既にブレークポイントが設定されています。</source>
        <translation>The line already has a breakpoint.</translation>
    </message>
    <message>
        <source>この行にブレークポイントは設定できません。</source>
        <translation>A breakpoint cannot be set on this line.</translation>
    </message>
    <message>
        <source>該当するプログラムユニットが存在しません。</source>
        <translation>The program unit does not exist.</translation>
    </message>
    <message>
        <source>指定した行にはブレークポイントが設定されていません。</source>
        <translation>The line has no breakpoint.</translation>
    </message>
    <message>
        <source>デバッグを終了しますか？</source>
        <translation>End debugging?</translation>
    </message>
    <message>
        <source>&lt;不明&gt;</source>
        <translation>&lt;Unknown&gt;</translation>
    </message>
    <message>
        <source>(変数名が正しくないか、現フレームから参照できません)</source>
        <translation>(The variable name is wrong or cannot be seen from the current frame)</translation>
    </message>
</context>
<context>
    <name>qzo::plsql::TDepthList</name>
    <message>
        <source>リストのインデックスが範囲を超えています (%1)</source>
        <translation>List index out of range (%1)</translation>
    </message>
</context>
<context>
    <name>qzo::plsql::TfrmDebug</name>
    <message>
        <source>デバッグセッションの接続に失敗しました。</source>
        <translation>Could not connect the debug session.</translation>
    </message>
    <message>
        <source>デバッグ実行</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>フレーム</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>変数名</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>値</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>実行(&amp;E)</source>
        <translation>&amp;Continue</translation>
    </message>
    <message>
        <source>継続して実行</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>ステップ(&amp;S)</source>
        <translation>&amp;Step</translation>
    </message>
    <message>
        <source>ステップ実行</source>
        <translation>Step into the next line</translation>
    </message>
    <message>
        <source>トレース(&amp;T)</source>
        <translation>&amp;Trace</translation>
    </message>
    <message>
        <source>トレース実行</source>
        <translation>Run to the next call</translation>
    </message>
    <message>
        <source>戻る(&amp;R)</source>
        <translation>&amp;Return</translation>
    </message>
    <message>
        <source>呼び出し元に戻るまで実行</source>
        <translation>Run until the caller is reached</translation>
    </message>
    <message>
        <source>中断(&amp;A)</source>
        <translation>&amp;Abort</translation>
    </message>
    <message>
        <source>処理を中断</source>
        <translation>Abort the run</translation>
    </message>
    <message>
        <source>ブレークポイントを追加</source>
        <translation>Add Breakpoint</translation>
    </message>
    <message>
        <source>ブレークポイントを解除</source>
        <translation>Remove Breakpoint</translation>
    </message>
</context>
<context>
    <name>qzo::plsql::TfrmExecProc</name>
    <message>
        <source>ストアドプログラム実行 - %1.%2 @ %3</source>
        <translation>Execute Stored Program - %1.%2 @ %3</translation>
    </message>
    <message>
        <source> サブプログラム</source>
        <translation> Subprogram</translation>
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
        <source>値</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>【 デバッグ情報 】

DBMS_OUTPUT.PUT_LINE 関数を利用したデバッグ情報を表示します。</source>
        <translation>[ Debug Information ]

Shows the debug information written with DBMS_OUTPUT.PUT_LINE.</translation>
    </message>
    <message>
        <source>ストアドプログラム実行中...</source>
        <translation>Executing stored program...</translation>
    </message>
    <message>
        <source>デバッグ実行を行いますか？</source>
        <translation>Start a debug run?</translation>
    </message>
    <message>
        <source>再コンパイルを行いデバッグ情報を生成する</source>
        <translation>Recompile with debug information</translation>
    </message>
    <message>
        <source>サブプログラムを一括コンパイル</source>
        <translation>Compile all subprograms</translation>
    </message>
    <message>
        <source>【 実行後パラメータ値 】</source>
        <translation>[ Parameter Values After the Run ]</translation>
    </message>
    <message>
        <source>(レコードが見つかりませんでした)</source>
        <translation>(No rows found)</translation>
    </message>
    <message>
        <source>(カーソルは開かれていません)</source>
        <translation>(Cursor not opened)</translation>
    </message>
</context>
<context>
    <name>qzo::plsql::TfrmExecTrigger</name>
    <message>
        <source>トリガー実行を行いますか？</source>
        <translation>Run the trigger?</translation>
    </message>
    <message>
        <source>実行後にROLLBACKする</source>
        <translation>ROLLBACK after the run</translation>
    </message>
    <message>
        <source>トリガー実行 - %1.%2 @ %3</source>
        <translation>Run Trigger - %1.%2 @ %3</translation>
    </message>
    <message>
        <source>DML種別</source>
        <translation>DML type</translation>
    </message>
    <message>
        <source>列名</source>
        <translation>Column</translation>
    </message>
    <message>
        <source>型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>値</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>WHERE条件(UPDATE/DELETE)</source>
        <translation>WHERE Condition (UPDATE/DELETE)</translation>
    </message>
    <message>
        <source>【 デバッグ情報 】

DBMS_OUTPUT.PUT_LINE 関数を利用したデバッグ情報を表示します。</source>
        <translation>[ Debug Information ]

Shows the debug information written with DBMS_OUTPUT.PUT_LINE.</translation>
    </message>
    <message>
        <source>挿入する列がありません。対象外以外の値を1つ以上入力して下さい。</source>
        <translation>No column to insert. Enter at least one value other than (Not used).</translation>
    </message>
    <message>
        <source>更新する列がありません。対象外以外の値を1つ以上入力して下さい。</source>
        <translation>No column to change. Enter at least one value other than (Not used).</translation>
    </message>
    <message>
        <source>COMMIT/ROLLBACKされていない変更があります。トリガー実行の最後にCOMMITを実行するため、その変更も確定されます。続行しますか？</source>
        <translation>There are changes not yet committed or rolled back. The trigger run ends with a COMMIT, which commits them too. Continue?</translation>
    </message>
    <message>
        <source>トリガー実行中...</source>
        <translation>Running trigger...</translation>
    </message>
    <message>
        <source>デバッグ実行を行いますか？</source>
        <translation>Start a debug run?</translation>
    </message>
    <message>
        <source>DEBUG実行後にROLLBACKする</source>
        <translation>ROLLBACK after the debug run</translation>
    </message>
    <message>
        <source>再コンパイルを行いデバッグ情報を生成する</source>
        <translation>Recompile with debug information</translation>
    </message>
    <message>
        <source>サブプログラムを一括コンパイル</source>
        <translation>Compile all subprograms</translation>
    </message>
</context>
<context>
    <name>qzo::plsql::TfrmRunner</name>
    <message>
        <source>接続ウィンドウがありません。</source>
        <translation>There is no connection window.</translation>
    </message>
</context>
<context>
    <name>qzo::recovery</name>
    <message>
        <source>(新規)</source>
        <translation>(new)</translation>
    </message>
    <message>
        <source>復元用のファイルではありません。</source>
        <translation>This is not a recovery file.</translation>
    </message>
    <message>
        <source>ファイルが途中で切れています。</source>
        <translation>The file is cut short.</translation>
    </message>
    <message>
        <source>ファイルが壊れています。</source>
        <translation>The file is damaged.</translation>
    </message>
    <message>
        <source>新しい版のプログラムが書いた形式です。</source>
        <translation>The file was written by a newer version of the program.</translation>
    </message>
    <message>
        <source>SQL 実行</source>
        <translation>Execute SQL</translation>
    </message>
    <message>
        <source>スクリプト実行</source>
        <translation>Run Script</translation>
    </message>
</context>
<context>
    <name>qzo::recovery::TRecovery</name>
    <message>
        <source>復元用のコピーを保存できませんでした。%1</source>
        <translation>The recovery copy could not be saved. %1</translation>
    </message>
    <message>
        <source>保存していない内容は、プログラムが異常終了すると失われます。</source>
        <translation>What is not saved is lost if the program ends abnormally.</translation>
    </message>
</context>
<context>
    <name>qzo::recovery::TRecoveryStart</name>
    <message>
        <source>復元した内容のパスワードは保存されていないため「********」になっています。実行する前にパスワードを入力し直してください。</source>
        <translation>Passwords are not saved, so the recovered contents show &quot;********&quot; in their place. Enter the passwords again before you run them.</translation>
    </message>
    <message>
        <source>保存されていなかった内容は、そのデータベースにログオンすると開きます。</source>
        <translation>The unsaved contents open when you log on to their database.</translation>
    </message>
    <message>
        <source>%1 の内容を復元できませんでした。次回の起動時にもう一度表示します。</source>
        <translation>The contents of %1 could not be recovered. They will be offered again at the next start.</translation>
    </message>
</context>
<context>
    <name>qzo::recovery::TfrmRecovery</name>
    <message>
        <source>内容の復元</source>
        <translation>Recover Contents</translation>
    </message>
    <message>
        <source>前回終了時に保存されていなかった内容があります。
復元する内容と破棄する内容を選んでください。選ばなかった内容は次回の起動時にも表示されます。</source>
        <translation>Some contents were not saved when the program last ended.
Choose which to recover and which to discard. Contents you do not choose are offered again at the next start.</translation>
    </message>
    <message>
        <source>状態</source>
        <translation>State</translation>
    </message>
    <message>
        <source>ウィンドウ</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>接続</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>オブジェクト / ファイル</source>
        <translation>Object / File</translation>
    </message>
    <message>
        <source>日時</source>
        <translation>Date and Time</translation>
    </message>
    <message>
        <source>先頭行</source>
        <translation>First Line</translation>
    </message>
    <message>
        <source>(接続なし)</source>
        <translation>(no connection)</translation>
    </message>
    <message>
        <source>(読めません)</source>
        <translation>(unreadable)</translation>
    </message>
    <message>
        <source>読めなかったファイルは次のファイル名で残してあります: %1</source>
        <translation>The unreadable file has been kept as: %1</translation>
    </message>
    <message>
        <source>接続していないデータベースの内容は、ログオンを待たずに接続なしの SQL 実行ウィンドウで開く</source>
        <translation>Open contents of databases not connected in an SQL window without a connection, without waiting for a logon</translation>
    </message>
    <message>
        <source>復元(&amp;R)</source>
        <translation>&amp;Recover</translation>
    </message>
    <message>
        <source>破棄(&amp;D)</source>
        <translation>&amp;Discard</translation>
    </message>
    <message>
        <source>全て復元(&amp;A)</source>
        <translation>Recover &amp;All</translation>
    </message>
    <message>
        <source>全て破棄(&amp;L)</source>
        <translation>Discard A&amp;ll</translation>
    </message>
    <message>
        <source>閉じる(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>読めません</source>
        <translation>Unreadable</translation>
    </message>
    <message>
        <source>復元</source>
        <translation>Recover</translation>
    </message>
    <message>
        <source>破棄</source>
        <translation>Discard</translation>
    </message>
</context>
<context>
    <name>qzo::scheduler</name>
    <message>
        <source>ファイル選択</source>
        <translation>Select File</translation>
    </message>
    <message>
        <source>すべてのファイル(*.*)</source>
        <translation>All Files (*.*)</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>条件</source>
        <translation>Condition</translation>
    </message>
    <message>
        <source>アクション</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>コメント</source>
        <translation>Comments</translation>
    </message>
    <message>
        <source>プログラム名</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>イベント・スケジュール名</source>
        <translation>Event Schedule</translation>
    </message>
    <message>
        <source>資格証明</source>
        <translation>Credential</translation>
    </message>
    <message>
        <source>宛先</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>スキップ</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>一時停止</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>一時停止:開始前</source>
        <translation>Pause Before</translation>
    </message>
    <message>
        <source>リカバリ時に再起動</source>
        <translation>Restart on Recovery</translation>
    </message>
    <message>
        <source>失敗時に再起動</source>
        <translation>Restart on Failure</translation>
    </message>
    <message>
        <source>表示件数には整数を入力してください。</source>
        <translation>Enter a whole number for the number of rows to show.</translation>
    </message>
    <message>
        <source>ステップ「%1」のエラー番号には整数を指定してください。</source>
        <translation>Enter a whole number for the error number of step &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>」「</source>
        <translation>&quot;, &quot;</translation>
    </message>
    <message>
        <source>データ型</source>
        <translation>Data Type</translation>
    </message>
    <message>
        <source>デフォルト値</source>
        <translation>Default Value</translation>
    </message>
    <message>
        <source>値</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>即時</source>
        <translation>Immediately</translation>
    </message>
    <message>
        <source>1回</source>
        <translation>Once</translation>
    </message>
    <message>
        <source>繰返し</source>
        <translation>Repeating</translation>
    </message>
    <message>
        <source>キュー</source>
        <translation>Queue</translation>
    </message>
    <message>
        <source>ファイル・ウォッチャ</source>
        <translation>File Watcher</translation>
    </message>
    <message>
        <source>スケジュール</source>
        <translation>Schedule</translation>
    </message>
    <message>
        <source>ジョブ情報</source>
        <translation>Scheduler Jobs</translation>
    </message>
    <message>
        <source>選択可能オブジェクトを検索</source>
        <translation>Find available objects</translation>
    </message>
    <message>
        <source>スケジューラの変更</source>
        <translation>Changing the scheduler</translation>
    </message>
    <message>
        <source>ジョブの実行</source>
        <translation>Running the job</translation>
    </message>
    <message>
        <source>ジョブの停止</source>
        <translation>Stopping the job</translation>
    </message>
    <message>
        <source>オブジェクトの有効化</source>
        <translation>Enabling the objects</translation>
    </message>
    <message>
        <source>オブジェクトの無効化</source>
        <translation>Disabling the objects</translation>
    </message>
</context>
<context>
    <name>qzo::scheduler::TActionControls</name>
    <message>
        <source>アクション</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>ストアド・プロシージャ</source>
        <translation>Stored procedure</translation>
    </message>
    <message>
        <source>リモート・ストアド・プロシージャ</source>
        <translation>Remote stored procedure</translation>
    </message>
    <message>
        <source>ストアド・プロシージャ（パッケージ）</source>
        <translation>Stored procedure (package)</translation>
    </message>
    <message>
        <source>名前付きプログラム</source>
        <translation>Named program</translation>
    </message>
    <message>
        <source>スキーマ</source>
        <translation>Schema</translation>
    </message>
    <message>
        <source>パッケージ</source>
        <translation>Package</translation>
    </message>
    <message>
        <source>オブジェクト</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>プロシージャ</source>
        <translation>Procedure</translation>
    </message>
    <message>
        <source>ファイル</source>
        <translation>File</translation>
    </message>
    <message>
        <source>引数の追加</source>
        <translation>Add Argument</translation>
    </message>
    <message>
        <source>引数の削除</source>
        <translation>Delete Argument</translation>
    </message>
    <message>
        <source>上へ移動</source>
        <translation>Move Up</translation>
    </message>
    <message>
        <source>下へ移動</source>
        <translation>Move Down</translation>
    </message>
</context>
<context>
    <name>qzo::scheduler::TChainStepDialog</name>
    <message>
        <source>選択可能ステップ</source>
        <translation>Available Steps</translation>
    </message>
    <message>
        <source>対象ステップ</source>
        <translation>Selected Steps</translation>
    </message>
    <message>
        <source>ステップ名</source>
        <translation>Step Name</translation>
    </message>
    <message>
        <source>はい</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>いいえ</source>
        <translation>No</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>qzo::scheduler::TRunTimeControls</name>
    <message>
        <source>開始日</source>
        <translation>Start date</translation>
    </message>
    <message>
        <source>繰り返し間隔</source>
        <translation>Repeat interval</translation>
    </message>
    <message>
        <source>期限日</source>
        <translation>End date</translation>
    </message>
    <message>
        <source>条件</source>
        <translation>Condition</translation>
    </message>
    <message>
        <source>キュー</source>
        <translation>Queue</translation>
    </message>
    <message>
        <source>スキーマ</source>
        <translation>Schema</translation>
    </message>
    <message>
        <source>オブジェクト</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>エージェント</source>
        <translation>Agent</translation>
    </message>
    <message>
        <source>ファイル・ウォッチャ</source>
        <translation>File Watcher</translation>
    </message>
    <message>
        <source>スケジュール</source>
        <translation>Schedule</translation>
    </message>
</context>
<context>
    <name>qzo::scheduler::TTwoListChooser</name>
    <message>
        <source>全て追加</source>
        <translation>Add All</translation>
    </message>
    <message>
        <source>追加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>全て削除</source>
        <translation>Remove All</translation>
    </message>
</context>
<context>
    <name>qzo::scheduler::TfrmActionEditor</name>
    <message>
        <source>全ての変更を取り消しますか？</source>
        <translation>Discard all changes?</translation>
    </message>
</context>
<context>
    <name>qzo::scheduler::TfrmJob</name>
    <message>
        <source>状態：</source>
        <translation>State: </translation>
    </message>
    <message>
        <source>引数の数：</source>
        <translation>Arguments: </translation>
    </message>
    <message>
        <source>タイプ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>クラス</source>
        <translation>Job class</translation>
    </message>
    <message>
        <source>スキーマ</source>
        <translation>Schema</translation>
    </message>
    <message>
        <source>オブジェクト</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>スタイル</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>使用可能</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>自動削除</source>
        <translation>Auto drop</translation>
    </message>
    <message>
        <source>コメント</source>
        <translation>Comments</translation>
    </message>
    <message>
        <source>実行時期</source>
        <translation>When to Run</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>引数</source>
        <translation>Arguments</translation>
    </message>
    <message>
        <source>実行(&amp;E)</source>
        <translation>Ru&amp;n</translation>
    </message>
    <message>
        <source>ジョブを実行します。</source>
        <translation>Runs the job.</translation>
    </message>
    <message>
        <source>停止(&amp;S)</source>
        <translation>&amp;Stop</translation>
    </message>
    <message>
        <source>ジョブを停止します。</source>
        <translation>Stops the job.</translation>
    </message>
    <message>
        <source>SCHEDULE_TYPE「PLSQL」が含まれている為、画面を表示できません。</source>
        <translation>The job cannot be shown: its SCHEDULE_TYPE is &quot;PLSQL&quot;.</translation>
    </message>
    <message>
        <source>プロシージャのスキーマ名を入力して下さい。</source>
        <translation>Enter the schema of the procedure.</translation>
    </message>
    <message>
        <source>プロシージャ名を入力して下さい。</source>
        <translation>Enter the procedure name.</translation>
    </message>
    <message>
        <source>パッケージ名を入力して下さい。</source>
        <translation>Enter the package name.</translation>
    </message>
    <message>
        <source>リモート・ストアド・プロシージャ名を入力して下さい。</source>
        <translation>Enter the name of the remote stored procedure.</translation>
    </message>
    <message>
        <source>プログラムのスキーマ名を入力して下さい。</source>
        <translation>Enter the schema of the program.</translation>
    </message>
    <message>
        <source>プログラム名を入力して下さい。</source>
        <translation>Enter the program name.</translation>
    </message>
    <message>
        <source>チェーンスキーマ名を入力して下さい。</source>
        <translation>Enter the schema of the chain.</translation>
    </message>
    <message>
        <source>チェーンオブジェクト名を入力して下さい。</source>
        <translation>Enter the chain name.</translation>
    </message>
    <message>
        <source>ファイル名を入力して下さい。</source>
        <translation>Enter the file name.</translation>
    </message>
    <message>
        <source>PL/SQLブロックを入力して下さい。</source>
        <translation>Enter the PL/SQL block.</translation>
    </message>
    <message>
        <source>キューのスキーマを入力して下さい。</source>
        <translation>Enter the schema of the queue.</translation>
    </message>
    <message>
        <source>キューのオブジェクトを入力して下さい。</source>
        <translation>Enter the queue.</translation>
    </message>
    <message>
        <source>ファイル・ウォッチャのスキーマを入力して下さい。</source>
        <translation>Enter the schema of the file watcher.</translation>
    </message>
    <message>
        <source>ファイル・ウォッチャのオブジェクトを入力して下さい。</source>
        <translation>Enter the file watcher.</translation>
    </message>
    <message>
        <source>スケジュールのスキーマを入力して下さい。</source>
        <translation>Enter the schema of the schedule.</translation>
    </message>
    <message>
        <source>スケジュールのオブジェクトを入力して下さい。</source>
        <translation>Enter the schedule.</translation>
    </message>
    <message>
        <source>実行しますか？</source>
        <translation>Run it?</translation>
    </message>
    <message>
        <source>USE CURRENT SESSION オプション</source>
        <translation>USE CURRENT SESSION option</translation>
    </message>
    <message>
        <source>停止しますか？</source>
        <translation>Stop it?</translation>
    </message>
    <message>
        <source>FORCE オプション</source>
        <translation>FORCE option</translation>
    </message>
</context>
<context>
    <name>qzo::scheduler::TfrmJobAttributeMsg</name>
    <message>
        <source>変更する属性</source>
        <translation>Attribute to Change</translation>
    </message>
    <message>
        <source>スキップ (SKIP)</source>
        <translation>Skip (SKIP)</translation>
    </message>
    <message>
        <source>一時停止 (PAUSE)</source>
        <translation>Pause (PAUSE)</translation>
    </message>
    <message>
        <source>一時停止:開始前 (PAUSE_BEFIRE)</source>
        <translation>Pause before (PAUSE_BEFORE)</translation>
    </message>
    <message>
        <source>リカバリ時に再起動 (RESTART_ON_RECOVERY)</source>
        <translation>Restart on recovery (RESTART_ON_RECOVERY)</translation>
    </message>
    <message>
        <source>失敗時に再起動 (RESTART_ON_FAILURE)</source>
        <translation>Restart on failure (RESTART_ON_FAILURE)</translation>
    </message>
    <message>
        <source>資格情報 (CREDENTIAL_NAME)</source>
        <translation>Credential (CREDENTIAL_NAME)</translation>
    </message>
    <message>
        <source>宛先 (DESTINATION_NAME)</source>
        <translation>Destination (DESTINATION_NAME)</translation>
    </message>
    <message>
        <source>状態 (STATE)</source>
        <translation>State (STATE)</translation>
    </message>
    <message>
        <source>スキーマ</source>
        <translation>Schema</translation>
    </message>
    <message>
        <source>オブジェクト</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>状態</source>
        <translation>State</translation>
    </message>
    <message>
        <source>エラーコード</source>
        <translation>Error code</translation>
    </message>
    <message>
        <source>ジョブ「%1」の指定ステップの属性を変更しますか？</source>
        <translation>Change the attribute of the selected steps of job &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>チェーン「%1」の指定ステップの属性を変更しますか？</source>
        <translation>Change the attribute of the selected steps of chain &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>対象ステップを選択してください。</source>
        <translation>Select the steps.</translation>
    </message>
    <message>
        <source>状態にFAILEDを選択した場合はエラーコードを入力してください。</source>
        <translation>Enter an error code when the state is FAILED.</translation>
    </message>
</context>
<context>
    <name>qzo::scheduler::TfrmJobChain</name>
    <message>
        <source>再評価間隔</source>
        <translation>Evaluation interval</translation>
    </message>
    <message>
        <source>コメント</source>
        <translation>Comments</translation>
    </message>
    <message>
        <source>使用可能</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>実行(&amp;R)</source>
        <translation>&amp;Run</translation>
    </message>
    <message>
        <source>チェーンを実行します。</source>
        <translation>Runs the chain.</translation>
    </message>
    <message>
        <source>新規(&amp;N)</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>新しいオブジェクトを作成します。</source>
        <translation>Creates a new object.</translation>
    </message>
    <message>
        <source>開く(&amp;O)</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>選択中のオブジェクトを開きます。</source>
        <translation>Opens the selected object.</translation>
    </message>
    <message>
        <source>削除(&amp;D)</source>
        <translation>&amp;Drop</translation>
    </message>
    <message>
        <source>選択中のオブジェクトを削除します。</source>
        <translation>Drops the selected object.</translation>
    </message>
    <message>
        <source>属性変更(&amp;C)</source>
        <translation>&amp;Change Attribute</translation>
    </message>
    <message>
        <source>選択中のステップの属性を変更します。</source>
        <translation>Changes an attribute of the selected steps.</translation>
    </message>
    <message>
        <source>ルール</source>
        <translation>Rules</translation>
    </message>
    <message>
        <source>ステップ</source>
        <translation>Steps</translation>
    </message>
    <message>
        <source>ソース</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>新規</source>
        <translation>New</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Drop</translation>
    </message>
    <message>
        <source>開く</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>検索</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>権限が不足している為、情報を表示する事が出来ません。</source>
        <translation>The information cannot be shown: privileges are missing.</translation>
    </message>
    <message>
        <source>ジョブチェーンを実行しました。
実行状況はジョブ実行履歴画面でご確認ください。</source>
        <translation>The chain has been run.
See the job history window for its progress.</translation>
    </message>
    <message>
        <source>ジョブチェーンの実行に失敗しました。</source>
        <translation>The chain could not be run.</translation>
    </message>
    <message>
        <source>FORCE オプション</source>
        <translation>FORCE option</translation>
    </message>
    <message>
        <source>属性変更を実行しました。</source>
        <translation>The attribute has been changed.</translation>
    </message>
    <message>
        <source>ジョブチェーンの実行</source>
        <translation>Running the job chain</translation>
    </message>
    <message>
        <source>属性変更</source>
        <translation>Changing the attributes</translation>
    </message>
</context>
<context>
    <name>qzo::scheduler::TfrmJobClass</name>
    <message>
        <source>リソースコンシューマグループ</source>
        <translation>Resource consumer group</translation>
    </message>
    <message>
        <source>データベースサービス</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>ログ情報量</source>
        <translation>Logging level</translation>
    </message>
    <message>
        <source>ログ保持日数</source>
        <translation>Log history (days)</translation>
    </message>
    <message>
        <source>コメント</source>
        <translation>Comments</translation>
    </message>
    <message>
        <source>ログ保持日数は 0～1000000 の整数で設定してください。</source>
        <translation>Enter a whole number from 0 to 1000000 for the log history.</translation>
    </message>
</context>
<context>
    <name>qzo::scheduler::TfrmJobCredentials</name>
    <message>
        <source>ユーザー名</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>パスワード</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>データベース・ロール</source>
        <translation>Database role</translation>
    </message>
    <message>
        <source>Windowsドメイン</source>
        <translation>Windows domain</translation>
    </message>
    <message>
        <source>使用可能</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>コメント</source>
        <translation>Comments</translation>
    </message>
    <message>
        <source>ユーザー名を入力して下さい。</source>
        <translation>Enter the user name.</translation>
    </message>
    <message>
        <source>パスワードを入力して下さい。</source>
        <translation>Enter the password.</translation>
    </message>
</context>
<context>
    <name>qzo::scheduler::TfrmJobDBConnect</name>
    <message>
        <source>エージェント</source>
        <translation>Agent</translation>
    </message>
    <message>
        <source>スキーマ</source>
        <translation>Schema</translation>
    </message>
    <message>
        <source>オブジェクト</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>接続情報</source>
        <translation>Connect info</translation>
    </message>
    <message>
        <source>使用可能</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>コメント</source>
        <translation>Comments</translation>
    </message>
    <message>
        <source>エージェントのスキーマ名を入力して下さい。</source>
        <translation>Enter the schema of the agent.</translation>
    </message>
    <message>
        <source>エージェントのオブジェクト名を入力して下さい。</source>
        <translation>Enter the agent.</translation>
    </message>
</context>
<context>
    <name>qzo::scheduler::TfrmJobFileWatcher</name>
    <message>
        <source>ディレクトリ・パス</source>
        <translation>Directory path</translation>
    </message>
    <message>
        <source>ファイル名</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>資格証明</source>
        <translation>Credential</translation>
    </message>
    <message>
        <source>スキーマ</source>
        <translation>Schema</translation>
    </message>
    <message>
        <source>オブジェクト</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>宛先</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>ファイル最小サイズ</source>
        <translation>Minimum file size</translation>
    </message>
    <message>
        <source>ファイル安定期間</source>
        <translation>Steady state duration</translation>
    </message>
    <message>
        <source>使用可能</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>コメント</source>
        <translation>Comments</translation>
    </message>
    <message>
        <source>フォルダ選択</source>
        <translation>Select Folder</translation>
    </message>
    <message>
        <source>ディレクトリ・パスを入力して下さい。</source>
        <translation>Enter the directory path.</translation>
    </message>
    <message>
        <source>資格証明のスキーマ名を入力して下さい。</source>
        <translation>Enter the schema of the credential.</translation>
    </message>
    <message>
        <source>資格証明のオブジェクト名を入力して下さい。</source>
        <translation>Enter the credential.</translation>
    </message>
    <message>
        <source>ファイル最小サイズは 2147483647 バイト以下で指定して下さい。</source>
        <translation>Enter a minimum file size of at most 2147483647 bytes.</translation>
    </message>
</context>
<context>
    <name>qzo::scheduler::TfrmJobGroup</name>
    <message>
        <source>タイプ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>メンバー選択</source>
        <translation>Members</translation>
    </message>
    <message>
        <source>使用する資格証明</source>
        <translation>Credential to use</translation>
    </message>
    <message>
        <source>スキーマ</source>
        <translation>Schema</translation>
    </message>
    <message>
        <source>オブジェクト</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>選択可能メンバー</source>
        <translation>Available Members</translation>
    </message>
    <message>
        <source>選択済メンバー</source>
        <translation>Selected Members</translation>
    </message>
    <message>
        <source>オブジェクト名</source>
        <translation>Object Name</translation>
    </message>
    <message>
        <source>1番上へ</source>
        <translation>Move to Top</translation>
    </message>
    <message>
        <source>上へ</source>
        <translation>Move Up</translation>
    </message>
    <message>
        <source>下へ</source>
        <translation>Move Down</translation>
    </message>
    <message>
        <source>1番下へ</source>
        <translation>Move to Bottom</translation>
    </message>
    <message>
        <source>使用可能</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>コメント</source>
        <translation>Comments</translation>
    </message>
    <message>
        <source>資格証明所有者</source>
        <translation>Credential Owner</translation>
    </message>
    <message>
        <source>資格証明名</source>
        <translation>Credential Name</translation>
    </message>
    <message>
        <source>ウィンドウ・グループはSYSスキーマで作成される為、
作成後に画面を終了します。
宜しいですか？</source>
        <translation>A window group is created in the SYS schema,
so this window closes once it is created.
Continue?</translation>
    </message>
    <message>
        <source>変更後のメンバーを追加できなかったため、グループに変更前のメンバーを追加し直しました。</source>
        <translation>The new members could not be added, so the group has been given its previous members again.</translation>
    </message>
</context>
<context>
    <name>qzo::scheduler::TfrmJobHistory</name>
    <message>
        <source>所有者</source>
        <translation>Owner</translation>
    </message>
    <message>
        <source>ジョブ名</source>
        <translation>Job Name</translation>
    </message>
    <message>
        <source>チェーン名</source>
        <translation>Chain Name</translation>
    </message>
    <message>
        <source>ステップ名</source>
        <translation>Step Name</translation>
    </message>
    <message>
        <source>ジョブステップサブ名</source>
        <translation>Step Job Subname</translation>
    </message>
    <message>
        <source>状態</source>
        <translation>State</translation>
    </message>
    <message>
        <source>エラーコード</source>
        <translation>Error Code</translation>
    </message>
    <message>
        <source>開始時刻</source>
        <translation>Start Time</translation>
    </message>
    <message>
        <source>終了時刻</source>
        <translation>End Time</translation>
    </message>
    <message>
        <source>実行時間</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>スキップ</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>一時停止</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>一時停止:開始前</source>
        <translation>Pause Before</translation>
    </message>
    <message>
        <source>リカバリ時に再起動</source>
        <translation>Restart on Recovery</translation>
    </message>
    <message>
        <source>失敗時に再起動</source>
        <translation>Restart on Failure</translation>
    </message>
    <message>
        <source>ジョブサブ名</source>
        <translation>Job Subname</translation>
    </message>
    <message>
        <source>ジョブクラス</source>
        <translation>Job Class</translation>
    </message>
    <message>
        <source>オペレーション</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>実行ユーザー</source>
        <translation>User</translation>
    </message>
    <message>
        <source>資格証明</source>
        <translation>Credential</translation>
    </message>
    <message>
        <source>実行先</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>エラー番号</source>
        <translation>Error#</translation>
    </message>
    <message>
        <source>ジョブ実行要求日時</source>
        <translation>Requested Start</translation>
    </message>
    <message>
        <source>ジョブ実行日時</source>
        <translation>Actual Start</translation>
    </message>
    <message>
        <source>CPU使用時間</source>
        <translation>CPU Used</translation>
    </message>
    <message>
        <source>インスタンス識別子</source>
        <translation>Instance ID</translation>
    </message>
    <message>
        <source>セッション識別子</source>
        <translation>Session ID</translation>
    </message>
    <message>
        <source>ジョブ履歴 - </source>
        <translation>Job History - </translation>
    </message>
    <message>
        <source>ジョブ履歴</source>
        <translation>Job History</translation>
    </message>
    <message>
        <source>属性変更(&amp;C)</source>
        <translation>&amp;Change Attribute</translation>
    </message>
    <message>
        <source>選択中のオブジェクトの属性を変更します。</source>
        <translation>Changes an attribute of the selected object.</translation>
    </message>
    <message>
        <source>チェーンを停止(&amp;H)</source>
        <translation>Stop C&amp;hain</translation>
    </message>
    <message>
        <source>ステップを停止(&amp;T)</source>
        <translation>Stop S&amp;tep</translation>
    </message>
    <message>
        <source>ジョブ履歴(&amp;O)</source>
        <translation>&amp;Job History</translation>
    </message>
    <message>
        <source>実行中</source>
        <translation>Running</translation>
    </message>
    <message>
        <source>履歴</source>
        <translation>History</translation>
    </message>
    <message>
        <source>検索条件</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>NULLを指定する</source>
        <translation>Set NULL</translation>
    </message>
    <message>
        <source>表示件数</source>
        <translation>Rows to show</translation>
    </message>
    <message>
        <source>検索</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>ジョブ「%1」の属性変更を実行しました。</source>
        <translation>The attribute of job &quot;%1&quot; has been changed.</translation>
    </message>
    <message>
        <source>チェーンを停止しますか？</source>
        <translation>Stop the chain?</translation>
    </message>
    <message>
        <source>ステップを停止しますか？</source>
        <translation>Stop the steps?</translation>
    </message>
    <message>
        <source>FORCE オプション</source>
        <translation>FORCE option</translation>
    </message>
    <message>
        <source>属性変更</source>
        <translation>Changing the attributes</translation>
    </message>
    <message>
        <source>チェーンの停止</source>
        <translation>Stopping the chain</translation>
    </message>
    <message>
        <source>ステップの停止</source>
        <translation>Stopping the steps</translation>
    </message>
</context>
<context>
    <name>qzo::scheduler::TfrmJobList</name>
    <message>
        <source>ジョブ</source>
        <translation>Job</translation>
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
        <source>アクション</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>引数の数</source>
        <translation>Arguments</translation>
    </message>
    <message>
        <source>プログラム名</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>スケジュール名</source>
        <translation>Schedule</translation>
    </message>
    <message>
        <source>クラス名</source>
        <translation>Job Class</translation>
    </message>
    <message>
        <source>開始日</source>
        <translation>Start Date</translation>
    </message>
    <message>
        <source>繰り返し間隔</source>
        <translation>Repeat Interval</translation>
    </message>
    <message>
        <source>期限日</source>
        <translation>End Date</translation>
    </message>
    <message>
        <source>スタイル</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>使用可能</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>自動削除</source>
        <translation>Auto Drop</translation>
    </message>
    <message>
        <source>状態</source>
        <translation>State</translation>
    </message>
    <message>
        <source>コメント</source>
        <translation>Comments</translation>
    </message>
    <message>
        <source>ジョブクラス</source>
        <translation>Job Class</translation>
    </message>
    <message>
        <source>リソースコンシューマグループ</source>
        <translation>Resource Consumer Group</translation>
    </message>
    <message>
        <source>データベースサービス</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>ログ情報量</source>
        <translation>Logging Level</translation>
    </message>
    <message>
        <source>ログ保持日数</source>
        <translation>Log History</translation>
    </message>
    <message>
        <source>プログラム</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>スケジュール</source>
        <translation>Schedule</translation>
    </message>
    <message>
        <source>停止日時</source>
        <translation>End Date</translation>
    </message>
    <message>
        <source>資格証明</source>
        <translation>Credential</translation>
    </message>
    <message>
        <source>ユーザー名</source>
        <translation>User Name</translation>
    </message>
    <message>
        <source>データベース・ロール</source>
        <translation>Database Role</translation>
    </message>
    <message>
        <source>Windowsドメイン</source>
        <translation>Windows Domain</translation>
    </message>
    <message>
        <source>ファイル・ウォッチャ</source>
        <translation>File Watcher</translation>
    </message>
    <message>
        <source>ディレクトリ・パス</source>
        <translation>Directory Path</translation>
    </message>
    <message>
        <source>ファイル名</source>
        <translation>File Name</translation>
    </message>
    <message>
        <source>宛先</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>ファイル最小サイズ</source>
        <translation>Minimum File Size</translation>
    </message>
    <message>
        <source>ファイル安定期間</source>
        <translation>Steady State Duration</translation>
    </message>
    <message>
        <source>データベース接続先</source>
        <translation>Database Destination</translation>
    </message>
    <message>
        <source>接続情報</source>
        <translation>Connect Info</translation>
    </message>
    <message>
        <source>エージェント</source>
        <translation>Agent</translation>
    </message>
    <message>
        <source>グループ</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>メンバー</source>
        <translation>Members</translation>
    </message>
    <message>
        <source>チェーン</source>
        <translation>Chain</translation>
    </message>
    <message>
        <source>ルール数</source>
        <translation>Rules</translation>
    </message>
    <message>
        <source>ステップ数</source>
        <translation>Steps</translation>
    </message>
    <message>
        <source>再評価間隔</source>
        <translation>Evaluation Interval</translation>
    </message>
    <message>
        <source>ルール・セットの使用</source>
        <translation>User Rule Set</translation>
    </message>
    <message>
        <source>ルール・セット</source>
        <translation>Rule Set</translation>
    </message>
    <message>
        <source>ジョブ情報</source>
        <translation>Scheduler Jobs</translation>
    </message>
    <message>
        <source>新規(&amp;N)</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>新しいオブジェクトを作成します。</source>
        <translation>Creates a new object.</translation>
    </message>
    <message>
        <source>開く(&amp;O)</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>選択中のオブジェクトを開きます。</source>
        <translation>Opens the selected object.</translation>
    </message>
    <message>
        <source>削除(&amp;D)</source>
        <translation>&amp;Drop</translation>
    </message>
    <message>
        <source>選択中のオブジェクトを削除します。</source>
        <translation>Drops the selected object.</translation>
    </message>
    <message>
        <source>実行(&amp;R)</source>
        <translation>&amp;Run</translation>
    </message>
    <message>
        <source>選択中のオブジェクトを実行します。</source>
        <translation>Runs the selected object.</translation>
    </message>
    <message>
        <source>停止(&amp;S)</source>
        <translation>&amp;Stop</translation>
    </message>
    <message>
        <source>選択中のオブジェクトを停止します。</source>
        <translation>Stops the selected object.</translation>
    </message>
    <message>
        <source>履歴(&amp;H)</source>
        <translation>&amp;History</translation>
    </message>
    <message>
        <source>使用可能にする</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>使用不可にする</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>リストの内容を最新の状態に変更します。</source>
        <translation>Refreshes the list.</translation>
    </message>
    <message>
        <source>ジョブ情報(&amp;O)</source>
        <translation>&amp;Jobs</translation>
    </message>
    <message>
        <source>FORCE オプション</source>
        <translation>FORCE option</translation>
    </message>
    <message>
        <source>DEFER オプション</source>
        <translation>DEFER option</translation>
    </message>
    <message>
        <source>オブジェクトを削除しますか？</source>
        <translation>Drop the object?</translation>
    </message>
    <message>
        <source>オブジェクトが削除されました。</source>
        <translation>The object has been dropped.</translation>
    </message>
    <message>
        <source>ジョブを実行しますか？</source>
        <translation>Run the job?</translation>
    </message>
    <message>
        <source>USE CURRENT SESSION オプション</source>
        <translation>USE CURRENT SESSION option</translation>
    </message>
    <message>
        <source>ジョブを停止しますか？</source>
        <translation>Stop the job?</translation>
    </message>
    <message>
        <source>オブジェクトを使用可能にしますか？</source>
        <translation>Enable the object?</translation>
    </message>
    <message>
        <source>オブジェクトを使用不可にしますか？</source>
        <translation>Disable the object?</translation>
    </message>
    <message>
        <source>オブジェクトの削除</source>
        <translation>Dropping the object</translation>
    </message>
    <message>
        <source>ジョブチェーンの実行</source>
        <translation>Running the job chain</translation>
    </message>
</context>
<context>
    <name>qzo::scheduler::TfrmJobProgram</name>
    <message>
        <source>タイプ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>使用可能</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>コメント</source>
        <translation>Comments</translation>
    </message>
    <message>
        <source>スキーマ</source>
        <translation>Schema</translation>
    </message>
    <message>
        <source>パッケージ</source>
        <translation>Package</translation>
    </message>
    <message>
        <source>オブジェクト</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>プロシージャ</source>
        <translation>Procedure</translation>
    </message>
    <message>
        <source>ファイル</source>
        <translation>File</translation>
    </message>
    <message>
        <source>引数</source>
        <translation>Arguments</translation>
    </message>
    <message>
        <source>ファイル名を入力して下さい。</source>
        <translation>Enter the file name.</translation>
    </message>
    <message>
        <source>リモート・ストアド・プロシージャ名を入力して下さい。</source>
        <translation>Enter the name of the remote stored procedure.</translation>
    </message>
    <message>
        <source>プロシージャのスキーマ名を入力して下さい。</source>
        <translation>Enter the schema of the procedure.</translation>
    </message>
    <message>
        <source>パッケージ名を入力して下さい。</source>
        <translation>Enter the package name.</translation>
    </message>
    <message>
        <source>プロシージャ名を入力して下さい。</source>
        <translation>Enter the procedure name.</translation>
    </message>
    <message>
        <source>PL/SQLブロックを入力して下さい。</source>
        <translation>Enter the PL/SQL block.</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>データ型</source>
        <translation>Data Type</translation>
    </message>
    <message>
        <source>デフォルト値</source>
        <translation>Default Value</translation>
    </message>
</context>
<context>
    <name>qzo::scheduler::TfrmJobRule</name>
    <message>
        <source>条件</source>
        <translation>Condition</translation>
    </message>
    <message>
        <source>アクション</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>コメント</source>
        <translation>Comments</translation>
    </message>
    <message>
        <source>条件を入力して下さい。</source>
        <translation>Enter the condition.</translation>
    </message>
    <message>
        <source>アクションを入力して下さい。</source>
        <translation>Enter the action.</translation>
    </message>
</context>
<context>
    <name>qzo::scheduler::TfrmJobRunMsg</name>
    <message>
        <source>チェーン「@CHAINNAME」を実行しますか？</source>
        <translation>Run chain &quot;@CHAINNAME&quot;?</translation>
    </message>
    <message>
        <source>実行タイプ</source>
        <translation>Run Type</translation>
    </message>
    <message>
        <source>指定したチェーン・ステップを実行する</source>
        <translation>Run the chosen chain steps</translation>
    </message>
    <message>
        <source>チェーンを途中から開始する</source>
        <translation>Start the chain from the chosen steps</translation>
    </message>
    <message>
        <source>作成するジョブ名</source>
        <translation>Job name to create</translation>
    </message>
    <message>
        <source>ステップ名</source>
        <translation>Step Name</translation>
    </message>
    <message>
        <source>状態</source>
        <translation>State</translation>
    </message>
    <message>
        <source>エラー番号</source>
        <translation>Error Number</translation>
    </message>
    <message>
        <source>一括</source>
        <translation>All</translation>
    </message>
    <message>
        <source>状態の一括変更を行いますか？</source>
        <translation>Change the state of every step?</translation>
    </message>
    <message>
        <source>エラー番号の一括変更を行いますか？</source>
        <translation>Change the error number of every step?</translation>
    </message>
    <message>
        <source>異なる状態が指定されています。</source>
        <translation>The steps have different states.</translation>
    </message>
    <message>
        <source>エラー番号が数値ではありません。</source>
        <translation>The error number is not a number.</translation>
    </message>
    <message>
        <source>ステップ「%1」のエラー番号には整数を指定してください。</source>
        <translation>Enter a whole number for the error number of step &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>qzo::scheduler::TfrmJobSchedule</name>
    <message>
        <source>実行時期</source>
        <translation>When to Run</translation>
    </message>
    <message>
        <source>コメント</source>
        <translation>Comments</translation>
    </message>
    <message>
        <source>繰り返し間隔を入力して下さい。</source>
        <translation>Enter the repeat interval.</translation>
    </message>
    <message>
        <source>繰り返し間隔か開始日のどちらか入力して下さい。</source>
        <translation>Enter a repeat interval or a start date.</translation>
    </message>
    <message>
        <source>キューのスキーマ名を入力して下さい。</source>
        <translation>Enter the schema of the queue.</translation>
    </message>
    <message>
        <source>キュー名を入力して下さい。</source>
        <translation>Enter the queue name.</translation>
    </message>
    <message>
        <source>条件を入力して下さい。</source>
        <translation>Enter the condition.</translation>
    </message>
    <message>
        <source>ファイル・ウォッチャのスキーマ名を入力して下さい。</source>
        <translation>Enter the schema of the file watcher.</translation>
    </message>
    <message>
        <source>ファイル・ウォッチャ名を入力して下さい。</source>
        <translation>Enter the file watcher name.</translation>
    </message>
</context>
<context>
    <name>qzo::scheduler::TfrmJobStep</name>
    <message>
        <source>プログラム</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>イベント・スケジュール</source>
        <translation>Event Schedule</translation>
    </message>
    <message>
        <source>チェーン</source>
        <translation>Chain</translation>
    </message>
    <message>
        <source>タイプ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>スキーマ</source>
        <translation>Schema</translation>
    </message>
    <message>
        <source>オブジェクト</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>資格証明</source>
        <translation>Credential</translation>
    </message>
    <message>
        <source>宛先</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>スキップ (SKIP)</source>
        <translation>Skip (SKIP)</translation>
    </message>
    <message>
        <source>一時停止 (PAUSE)</source>
        <translation>Pause (PAUSE)</translation>
    </message>
    <message>
        <source>リカバリ時に再起動 (RESTART_ON_RECOVERY)</source>
        <translation>Restart on recovery (RESTART_ON_RECOVERY)</translation>
    </message>
    <message>
        <source>失敗時に再起動 (RESTART_ON_FAILURE)</source>
        <translation>Restart on failure (RESTART_ON_FAILURE)</translation>
    </message>
    <message>
        <source>一時停止:開始前 (PAUSE_BEFORE)</source>
        <translation>Pause before (PAUSE_BEFORE)</translation>
    </message>
    <message>
        <source>%1 のスキーマを入力して下さい。</source>
        <translation>Enter the schema of the %1.</translation>
    </message>
    <message>
        <source>%1 のオブジェクトを入力して下さい。</source>
        <translation>Enter the %1.</translation>
    </message>
</context>
<context>
    <name>qzo::scheduler::TfrmSchedulerEditor</name>
    <message>
        <source>チェーンを削除しますか？</source>
        <translation>Drop the chain?</translation>
    </message>
    <message>
        <source>チェーンが削除されました。</source>
        <translation>The chain has been dropped.</translation>
    </message>
    <message>
        <source>オブジェクトを削除しますか？</source>
        <translation>Drop the object?</translation>
    </message>
    <message>
        <source>オブジェクトが削除されました。</source>
        <translation>The object has been dropped.</translation>
    </message>
    <message>
        <source>ルールを削除しますか？</source>
        <translation>Drop the rule?</translation>
    </message>
    <message>
        <source>ルールが削除されました。</source>
        <translation>The rule has been dropped.</translation>
    </message>
    <message>
        <source>ステップを削除しますか？</source>
        <translation>Drop the step?</translation>
    </message>
    <message>
        <source>ステップが削除されました。</source>
        <translation>The step has been dropped.</translation>
    </message>
    <message>
        <source>資格証明を削除しますか？</source>
        <translation>Drop the credential?</translation>
    </message>
    <message>
        <source>資格証明が削除されました。</source>
        <translation>The credential has been dropped.</translation>
    </message>
    <message>
        <source>データベース接続先を削除しますか？</source>
        <translation>Drop the database destination?</translation>
    </message>
    <message>
        <source>データベース接続先が削除されました。</source>
        <translation>The database destination has been dropped.</translation>
    </message>
    <message>
        <source>ファイル・ウォッチャを削除しますか？</source>
        <translation>Drop the file watcher?</translation>
    </message>
    <message>
        <source>ファイル・ウォッチャが削除されました。</source>
        <translation>The file watcher has been dropped.</translation>
    </message>
    <message>
        <source>グループを削除しますか？</source>
        <translation>Drop the group?</translation>
    </message>
    <message>
        <source>グループが削除されました。</source>
        <translation>The group has been dropped.</translation>
    </message>
    <message>
        <source>ジョブクラスを削除しますか？</source>
        <translation>Drop the job class?</translation>
    </message>
    <message>
        <source>ジョブクラスが削除されました。</source>
        <translation>The job class has been dropped.</translation>
    </message>
    <message>
        <source>ジョブを削除しますか？</source>
        <translation>Drop the job?</translation>
    </message>
    <message>
        <source>ジョブが削除されました。</source>
        <translation>The job has been dropped.</translation>
    </message>
    <message>
        <source>プログラムを削除しますか？</source>
        <translation>Drop the program?</translation>
    </message>
    <message>
        <source>プログラムが削除されました。</source>
        <translation>The program has been dropped.</translation>
    </message>
    <message>
        <source>スケジュールを削除しますか？</source>
        <translation>Drop the schedule?</translation>
    </message>
    <message>
        <source>スケジュールが削除されました。</source>
        <translation>The schedule has been dropped.</translation>
    </message>
    <message>
        <source>定義情報</source>
        <translation>Definition</translation>
    </message>
    <message>
        <source>ソース</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>チェーン所有者</source>
        <translation>Chain owner</translation>
    </message>
    <message>
        <source>チェーン名</source>
        <translation>Chain Name</translation>
    </message>
    <message>
        <source>定義情報を読み込めませんでした。</source>
        <translation>The definition could not be read.</translation>
    </message>
    <message>
        <source>FORCE オプション</source>
        <translation>FORCE option</translation>
    </message>
    <message>
        <source>DEFER オプション</source>
        <translation>DEFER option</translation>
    </message>
    <message>
        <source>作成の途中で失敗しました。作成されたオブジェクトは、設定の一部が反映されないまま残っています。</source>
        <translation>The creation failed partway. The object it made remains, without some of its settings.</translation>
    </message>
    <message>
        <source>作成の途中で失敗したため、作成されたオブジェクトを削除しました。
入力した内容はそのまま残っています。</source>
        <translation>The creation failed partway, so the object it had made was dropped.
What you entered is kept.</translation>
    </message>
    <message>
        <source>変更に失敗したため無効にしたオブジェクトを、有効に戻せませんでした。オブジェクトは無効のままです。</source>
        <translation>The change failed, and the object it had disabled could not be enabled again. The object stays disabled.</translation>
    </message>
    <message>
        <source>オブジェクトの削除</source>
        <translation>Dropping the object</translation>
    </message>
    <message>
        <source>変更の途中で失敗しました。失敗した呼び出しより前の変更は反映されていますが、オブジェクトの現在の定義を読み込めませんでした。</source>
        <translation>The change failed partway. The changes before the failed call have been applied, but the object&apos;s current definition could not be read.</translation>
    </message>
    <message>
        <source>変更の途中で失敗しました。失敗した呼び出しより前の変更は反映されていますが、オブジェクトの現在の定義の読み込みは中断されました。</source>
        <translation>The change failed partway. The changes before the failed call have been applied, but reading the object&apos;s current definition was stopped.</translation>
    </message>
    <message>
        <source>%1（サーバーの値: %2）</source>
        <translation>%1 (on the server: %2)</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>none</translation>
    </message>
    <message>
        <source>変更の一部だけが反映されました。スケジューラの呼び出しはそれぞれコミットされるため、拒否された呼び出しより前の変更はサーバーに残っています。</source>
        <translation>Only part of the changes was applied. Each scheduler call commits, so the changes before the refused call remain on the server.</translation>
    </message>
    <message>
        <source>
反映された項目: %1</source>
        <translation>
Applied: %1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>
変更された項目: %1</source>
        <translation>
Also changed: %1</translation>
    </message>
    <message>
        <source>
反映されなかった項目: %1
反映されなかった項目は入力した値のまま残っています。</source>
        <translation>
Not applied: %1
The inputs not applied keep what you typed.</translation>
    </message>
</context>
<context>
    <name>qzo::shell::MainLayout</name>
    <message>
        <source> [ESC]キーを押すと処理を中断</source>
        <translation> Press [ESC] to cancel</translation>
    </message>
    <message>
        <source>%1個のオブジェクトがあります。</source>
        <translation>Objects: %1.</translation>
    </message>
    <message>
        <source>%1個中 %2個のオブジェクトを選択中。</source>
        <translation>Objects selected: %2 of %1.</translation>
    </message>
    <message>
        <source>%1件処理中...</source>
        <translation>Processing %1...</translation>
    </message>
    <message>
        <source>現行データベース [ %1 @ %2 ] のトランザクションを COMMIT しました。</source>
        <translation>Committed the transaction on the current database [ %1 @ %2 ].</translation>
    </message>
    <message>
        <source>現行データベース [ %1 @ %2 ] のトランザクションを ROLLBACK しました。</source>
        <translation>Rolled back the transaction on the current database [ %1 @ %2 ].</translation>
    </message>
    <message>
        <source>一覧の読み込みを中断しました。%1個のオブジェクトだけを表示しています。</source>
        <translation>Reading the list was stopped. Objects shown so far: %1.</translation>
    </message>
    <message>
        <source>一覧の読み込みを中断しました。%1個中 %2個のオブジェクトを選択中。</source>
        <translation>Reading the list was stopped. Objects selected: %2 of the %1 shown.</translation>
    </message>
</context>
<context>
    <name>qzo::shell::ProgramArguments</name>
    <message>
        <source>qzo: %1（qzo --help でオプションの一覧を表示）
</source>
        <translation>qzo: %1 (qzo --help lists the options)
</translation>
    </message>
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
フォルダー。既定は ~/.local/share/QZO24）、ORACLE_HOME、TNS_ADMIN、NLS_LANG、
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
(data folder, default ~/.local/share/QZO24), ORACLE_HOME, TNS_ADMIN, NLS_LANG,
LD_LIBRARY_PATH (where the Oracle client is looked for), TERMINAL (SQL*Plus).
Exit status: 0 after a normal end, 2 for a command line it does not take.
See qzo(1).
</translation>
    </message>
</context>
<context>
    <name>qzo::shell::TEditCommands</name>
    <message>
        <source>元に戻す(&amp;U)</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>やり直し(&amp;R)</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>やり直し</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>切り取り(&amp;T)</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>切り取り</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>コピー(&amp;C)</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>コピー</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>貼り付け(&amp;P)</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>貼り付け</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>削除(&amp;D)</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>すべて選択(&amp;L)</source>
        <translation>Select &amp;All</translation>
    </message>
    <message>
        <source>すべて選択</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>矩形選択モード(&amp;B)</source>
        <translation>&amp;Block Selection Mode</translation>
    </message>
    <message>
        <source>矩形選択モード|エディタの文字列選択方式を、通常の方式または矩形選択方式に切り替えます。</source>
        <translation>Block Selection Mode|Switches the editor between normal and block (column) selection.</translation>
    </message>
    <message>
        <source>検索(&amp;F)</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>検索</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>次を検索(&amp;S)</source>
        <translation>Find &amp;Next</translation>
    </message>
    <message>
        <source>次を検索</source>
        <translation>Find Next</translation>
    </message>
    <message>
        <source>前を検索(&amp;P)</source>
        <translation>Find Pre&amp;vious</translation>
    </message>
    <message>
        <source>前を検索</source>
        <translation>Find Previous</translation>
    </message>
    <message>
        <source>置換(&amp;E)...</source>
        <translation>R&amp;eplace...</translation>
    </message>
    <message>
        <source>置換</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>検索クリア</source>
        <translation>Clear Find Highlight</translation>
    </message>
    <message>
        <source>行ジャンプ(&amp;J)...</source>
        <translation>&amp;Go to Line...</translation>
    </message>
    <message>
        <source>行ジャンプ</source>
        <translation>Go to Line</translation>
    </message>
    <message>
        <source>大文字に変更</source>
        <translation>To Upper Case</translation>
    </message>
    <message>
        <source>小文字に変更</source>
        <translation>To Lower Case</translation>
    </message>
    <message>
        <source>全角に変換</source>
        <translation>To Full Width</translation>
    </message>
    <message>
        <source>半角に変換</source>
        <translation>To Half Width</translation>
    </message>
    <message>
        <source>インデント</source>
        <translation>Indent</translation>
    </message>
    <message>
        <source>逆インデント</source>
        <translation>Outdent</translation>
    </message>
    <message>
        <source>コメント挿入/削除</source>
        <translation>Toggle Comment</translation>
    </message>
    <message>
        <source>SQL整形(&amp;O)</source>
        <translation>F&amp;ormat SQL</translation>
    </message>
    <message>
        <source>SQL整形を実行します。</source>
        <translation>Formats the SQL.</translation>
    </message>
    <message>
        <source>キーマクロ記録開始</source>
        <translation>Record Macro</translation>
    </message>
    <message>
        <source>キーマクロ記録開始|キーボードマクロの記録を開始します。</source>
        <translation>Record Macro|Starts recording a keyboard macro.</translation>
    </message>
    <message>
        <source>キーマクロ実行</source>
        <translation>Run Macro</translation>
    </message>
    <message>
        <source>キーマクロ実行|キーボードマクロを実行します。</source>
        <translation>Run Macro|Runs the keyboard macro.</translation>
    </message>
    <message>
        <source>キーマクロの保存</source>
        <translation>Save Macro</translation>
    </message>
    <message>
        <source>キーマクロの保存|キーボードマクロを保存します。</source>
        <translation>Save Macro|Saves the keyboard macro.</translation>
    </message>
    <message>
        <source>キーマクロを開く</source>
        <translation>Open Macro</translation>
    </message>
    <message>
        <source>キーマクロを開く|キーボードマクロをファイルから開きます。</source>
        <translation>Open Macro|Opens a keyboard macro from a file.</translation>
    </message>
    <message>
        <source>定義情報ジャンプ</source>
        <translation>Go to Definition</translation>
    </message>
    <message>
        <source>定義情報ジャンプ|選択中の文字列を元にオブジェクト定義画面を開きます。</source>
        <translation>Go to Definition|Opens the definition of the object named by the selected text.</translation>
    </message>
    <message>
        <source>マクロ記録終了</source>
        <translation>Stop Recording Macro</translation>
    </message>
    <message>
        <source>マクロ記録開始</source>
        <translation>Record Macro</translation>
    </message>
    <message>
        <source>マクロ記録終了|キーボードマクロの記録を終了します。</source>
        <translation>Stop Recording Macro|Stops recording the keyboard macro.</translation>
    </message>
    <message>
        <source>マクロ記録開始|キーボードマクロの記録を開始します。</source>
        <translation>Record Macro|Starts recording a keyboard macro.</translation>
    </message>
    <message>
        <source>指定行</source>
        <translation>Line number</translation>
    </message>
    <message>
        <source>指定行 %1 は見つかりませんでした。</source>
        <translation>Line %1 was not found.</translation>
    </message>
    <message>
        <source>1行の文字数が10000文字を超えているため、整形できません。</source>
        <translation>The SQL cannot be formatted because a line is longer than 10000 characters.</translation>
    </message>
    <message>
        <source>変換する文字列は100000文字以内にしてください。</source>
        <translation>The text to convert must not be longer than 100000 characters.</translation>
    </message>
    <message>
        <source>文字列の変換に失敗しました。</source>
        <translation>The text could not be converted.</translation>
    </message>
    <message>
        <source>マクロを記録中ですがマクロファイルを保存してよろしいですか？</source>
        <translation>A macro is being recorded. Save the macro file anyway?</translation>
    </message>
    <message>
        <source>QZマクロファイル(*.qzmcr)</source>
        <translation>QZ Macro Files (*.qzmcr)</translation>
    </message>
    <message>
        <source>すべてのファイル(*.*)</source>
        <translation>All Files (*.*)</translation>
    </message>
    <message>
        <source>名前を付けて保存</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>ファイルを書き込めませんでした。<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <translation>The file could not be written.<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>ファイルを出力しました。</source>
        <translation>The file has been written.</translation>
    </message>
    <message>
        <source>マクロを記録中ですがマクロファイルを開いてよろしいですか？</source>
        <translation>A macro is being recorded. Open a macro file anyway?</translation>
    </message>
    <message>
        <source>マクロを開く</source>
        <translation>Open Macro</translation>
    </message>
    <message>
        <source>キーマクロファイルを読み込めませんでした。</source>
        <translation>The key macro file could not be read.</translation>
    </message>
    <message>
        <source>%1個の置換を行いました。</source>
        <translation>Replacements made: %1.</translation>
    </message>
    <message>
        <source>検索文字列%1は見つかりませんでした。</source>
        <translation>The search text %1 was not found.</translation>
    </message>
</context>
<context>
    <name>qzo::shell::TQzInfoCheck</name>
    <message>
        <source>インターネットに繋がりませんでした。</source>
        <translation>Could not reach the Internet.</translation>
    </message>
    <message>
        <source>現在、インターネットに接続できない環境でご利用の場合は</source>
        <translation>If this computer has no Internet access,</translation>
    </message>
    <message>
        <source>オプション画面 - 詳細設定2 にて</source>
        <translation>clear the check box</translation>
    </message>
    <message>
        <source>[Zentrove起動時にインターネットが利用可能かどうかをチェックする]の</source>
        <translation>[Check whether the Internet is available when Zentrove starts]</translation>
    </message>
    <message>
        <source>チェックをOFFにしてください。</source>
        <translation>in Options - Advanced 2.</translation>
    </message>
    <message>
        <source>インターネットに接続できませんでした。</source>
        <translation>Could not connect to the Internet.</translation>
    </message>
</context>
<context>
    <name>qzo::shell::TfrmEditorOption</name>
    <message>
        <source>基本色</source>
        <translation>Base colors</translation>
    </message>
    <message>
        <source>コメント</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>検索一致文字</source>
        <translation>Search match</translation>
    </message>
    <message>
        <source>数値</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>予約語</source>
        <translation>Keyword</translation>
    </message>
    <message>
        <source>選択色</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>文字列</source>
        <translation>String</translation>
    </message>
    <message>
        <source>記号</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>EOF記号</source>
        <translation>EOF mark</translation>
    </message>
    <message>
        <source>改行記号</source>
        <translation>Line-break mark</translation>
    </message>
    <message>
        <source>半角スペース記号</source>
        <translation>Space mark</translation>
    </message>
    <message>
        <source>全角スペース記号</source>
        <translation>Full-width space mark</translation>
    </message>
    <message>
        <source>TAB文字記号</source>
        <translation>Tab mark</translation>
    </message>
    <message>
        <source>カーソル行の下線</source>
        <translation>Current line underline</translation>
    </message>
    <message>
        <source>ルーラー</source>
        <translation>Ruler</translation>
    </message>
    <message>
        <source>ルーラーマーカー</source>
        <translation>Ruler marker</translation>
    </message>
    <message>
        <source>エディタオプション</source>
        <translation>Editor Options</translation>
    </message>
    <message>
        <source>文字列<byte value="xd"/>
検索一致文字<byte value="xd"/>
	/* 表示サンプル */<byte value="xd"/>
	SELECT COL01, &apos;ABC&apos; FROM SAMPLE01<byte value="xd"/>
		ORDER BY 1; -- COL01&#x3000;でソート</source>
        <translation>String<byte value="xd"/>
Search match<byte value="xd"/>
	/* Display sample */<byte value="xd"/>
	SELECT COL01, &apos;ABC&apos; FROM SAMPLE01<byte value="xd"/>
		ORDER BY 1; -- sort by COL01</translation>
    </message>
    <message>
        <source>表示</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>フォントスタイル</source>
        <translation>Font Styles</translation>
    </message>
    <message>
        <source>編集動作</source>
        <translation>Editing</translation>
    </message>
    <message>
        <source>SQL整形</source>
        <translation>SQL Formatting</translation>
    </message>
    <message>
        <source>その他</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>フォント</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>サイズ</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>タブ文字幅</source>
        <translation>Tab width</translation>
    </message>
    <message>
        <source>行の間隔</source>
        <translation>Line spacing</translation>
    </message>
    <message>
        <source>ピクセル</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>文字の間隔</source>
        <translation>Character spacing</translation>
    </message>
    <message>
        <source>開始位置(縦)</source>
        <translation>Top margin</translation>
    </message>
    <message>
        <source>開始位置(横)</source>
        <translation>Left margin</translation>
    </message>
    <message>
        <source>行番号を表示する</source>
        <translation>Show line numbers</translation>
    </message>
    <message>
        <source>0番を表示する</source>
        <translation>Start at line 0</translation>
    </message>
    <message>
        <source>0埋めで表示</source>
        <translation>Pad with zeros</translation>
    </message>
    <message>
        <source>ルーラーを表示する</source>
        <translation>Show the ruler</translation>
    </message>
    <message>
        <source>折り返して表示する</source>
        <translation>Wrap lines</translation>
    </message>
    <message>
        <source> ルーラー区切り </source>
        <translation> Ruler Marks </translation>
    </message>
    <message>
        <source>文字色</source>
        <translation>Text color</translation>
    </message>
    <message>
        <source>未指定</source>
        <translation>Not set</translation>
    </message>
    <message>
        <source>文字の背景色</source>
        <translation>Background color</translation>
    </message>
    <message>
        <source>文字のスタイル</source>
        <translation>Text style</translation>
    </message>
    <message>
        <source>太字</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>下線</source>
        <translation>Underline</translation>
    </message>
    <message>
        <source>表示する</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>&#x3000;編集時の動作 </source>
        <translation> While Editing </translation>
    </message>
    <message>
        <source>フリーカーソル ( 改行コードを超えてカーソルを移動できる )</source>
        <translation>Free caret ( the caret can move past the end of a line )</translation>
    </message>
    <message>
        <source>オートインデント</source>
        <translation>Auto indent</translation>
    </message>
    <message>
        <source>バックスペース アンインデント</source>
        <translation>Backspace unindents</translation>
    </message>
    <message>
        <source>タブ文字上を移動可能にする</source>
        <translation>Move inside tab characters</translation>
    </message>
    <message>
        <source>行末から次行の先頭にカーソルを移動する</source>
        <translation>Move from the end of a line to the start of the next</translation>
    </message>
    <message>
        <source>タブ文字を使ってインデントする</source>
        <translation>Indent with tab characters</translation>
    </message>
    <message>
        <source>タブ文字を空白に置き換える</source>
        <translation>Replace tab characters with spaces</translation>
    </message>
    <message>
        <source>選択領域のマウス・ドラッグを許可</source>
        <translation>Allow dragging the selection with the mouse</translation>
    </message>
    <message>
        <source>ドットを入力した際にコード補完機能を呼び出す</source>
        <translation>Open code completion when a dot is typed</translation>
    </message>
    <message>
        <source>ドットを入力した際にコード補完の遅延表示を行う</source>
        <translation>Delay code completion after a dot</translation>
    </message>
    <message>
        <source>ミリ秒</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>初期値</source>
        <translation>Defaults</translation>
    </message>
    <message>
        <source>インデント</source>
        <translation>Indent</translation>
    </message>
    <message>
        <source>大文字</source>
        <translation>Upper case</translation>
    </message>
    <message>
        <source>小文字</source>
        <translation>Lower case</translation>
    </message>
    <message>
        <source>変更しない</source>
        <translation>Unchanged</translation>
    </message>
    <message>
        <source>行頭</source>
        <translation>Line start</translation>
    </message>
    <message>
        <source>行末</source>
        <translation>Line end</translation>
    </message>
    <message>
        <source>項目の改行</source>
        <translation>Line break per item</translation>
    </message>
    <message>
        <source>1行ずつ</source>
        <translation>One per line</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>None</translation>
    </message>
    <message>
        <source>カンマの位置</source>
        <translation>Comma position</translation>
    </message>
    <message>
        <source>AND(OR)の位置</source>
        <translation>AND (OR) position</translation>
    </message>
    <message>
        <source>予約語の変換</source>
        <translation>Keyword case</translation>
    </message>
    <message>
        <source>項目の変換</source>
        <translation>Identifier case</translation>
    </message>
    <message>
        <source>予約語の位置</source>
        <translation>Keyword alignment</translation>
    </message>
    <message>
        <source>右揃え</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>左揃え</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>/* 表示サンプル */</source>
        <translation>/* Display sample */</translation>
    </message>
    <message>
        <source>予約語を初期値に戻しますか？</source>
        <translation>Put the keywords back to their defaults?</translation>
    </message>
    <message>
        <source>コード補完遅延(ミリ秒)は200以上5000以下の整数で入力して下さい。</source>
        <translation>Enter a whole number from 200 to 5000 for the code completion delay (ms).</translation>
    </message>
    <message>
        <source>予約語に空白が含まれているため登録できません。(%1)</source>
        <translation>A keyword cannot contain spaces. (%1)</translation>
    </message>
</context>
<context>
    <name>qzo::shell::TfrmMain</name>
    <message>
        <source>新規テーブル</source>
        <translation>New Table</translation>
    </message>
    <message>
        <source>新規インデックス</source>
        <translation>New Index</translation>
    </message>
    <message>
        <source>新規ビュー</source>
        <translation>New View</translation>
    </message>
    <message>
        <source>新規Javaソース</source>
        <translation>New Java Source</translation>
    </message>
    <message>
        <source>新規Javaクラス</source>
        <translation>New Java Class</translation>
    </message>
    <message>
        <source>新規Javaリソース</source>
        <translation>New Java Resource</translation>
    </message>
    <message>
        <source>新規プロシージャ</source>
        <translation>New Procedure</translation>
    </message>
    <message>
        <source>新規ファンクション</source>
        <translation>New Function</translation>
    </message>
    <message>
        <source>新規パッケージ</source>
        <translation>New Package</translation>
    </message>
    <message>
        <source>新規パッケージ本体</source>
        <translation>New Package Body</translation>
    </message>
    <message>
        <source>新規タイプ</source>
        <translation>New Type</translation>
    </message>
    <message>
        <source>新規タイプ本体</source>
        <translation>New Type Body</translation>
    </message>
    <message>
        <source>新規トリガー</source>
        <translation>New Trigger</translation>
    </message>
    <message>
        <source>新規シーケンス</source>
        <translation>New Sequence</translation>
    </message>
    <message>
        <source>新規クラスタ</source>
        <translation>New Cluster</translation>
    </message>
    <message>
        <source>新規シノニム</source>
        <translation>New Synonym</translation>
    </message>
    <message>
        <source>新規マテリアライズド・ビュー</source>
        <translation>New Materialized View</translation>
    </message>
    <message>
        <source>新規マテリアライズド・ビュー・ログ</source>
        <translation>New Materialized View Log</translation>
    </message>
    <message>
        <source>新規リフレッシュ・グループ</source>
        <translation>New Refresh Group</translation>
    </message>
    <message>
        <source>新規データベース・リンク</source>
        <translation>New Database Link</translation>
    </message>
    <message>
        <source>新規ライブラリ</source>
        <translation>New Library</translation>
    </message>
    <message>
        <source>新規制約</source>
        <translation>New Constraint</translation>
    </message>
    <message>
        <source>オプション(&amp;P)...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>オプション|アプリケーションの環境設定を行います。</source>
        <translation>Options|Sets up the application.</translation>
    </message>
    <message>
        <source>エディタオプション(&amp;E)...</source>
        <translation>&amp;Editor Options...</translation>
    </message>
    <message>
        <source>エディタオプション|エディタの環境設定を行います。</source>
        <translation>Editor Options|Sets up the editor.</translation>
    </message>
    <message>
        <source>Zentrove ホームページ(&amp;P)</source>
        <translation>Zentrove Home &amp;Page</translation>
    </message>
    <message>
        <source>Zentrove ホームページ|Zentrove ホームページを開きます。</source>
        <translation>Zentrove Home Page|Opens the Zentrove home page.</translation>
    </message>
    <message>
        <source>Zentrove FAQ(&amp;F)</source>
        <translation>Zentrove &amp;FAQ</translation>
    </message>
    <message>
        <source>Zentrove FAQ|Zentrove FAQページを開きます。</source>
        <translation>Zentrove FAQ|Opens the Zentrove FAQ page.</translation>
    </message>
    <message>
        <source>バージョン情報(&amp;A)...</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <source>バージョン情報|バージョン情報を表示します。</source>
        <translation>About|Shows the version information.</translation>
    </message>
    <message>
        <source>読み込めないファイルはメニューに表示していません：%1</source>
        <translation>Files that cannot be read are not shown in the menu: %1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>データベース接続(&amp;L)</source>
        <translation>&amp;Log On to Database</translation>
    </message>
    <message>
        <source>データベース接続|データベースに接続します。</source>
        <translation>Log On to Database|Connects to a database.</translation>
    </message>
    <message>
        <source>データベース切断(&amp;D)</source>
        <translation>&amp;Disconnect</translation>
    </message>
    <message>
        <source>データベース切断|データベースから切断します。</source>
        <translation>Disconnect|Disconnects from the database.</translation>
    </message>
    <message>
        <source>再接続(&amp;E)</source>
        <translation>R&amp;econnect</translation>
    </message>
    <message>
        <source>再接続|切断されたデータベースに同じ接続情報で接続し直します。</source>
        <translation>Reconnect|Connects again to the disconnected database with the same logon details.</translation>
    </message>
    <message>
        <source>コミット(&amp;C)</source>
        <translation>&amp;Commit</translation>
    </message>
    <message>
        <source>COMMIT|現在継続中のトランザクション操作を確定します。</source>
        <translation>COMMIT|Commits the current transaction.</translation>
    </message>
    <message>
        <source>ロールバック(&amp;R)</source>
        <translation>&amp;Rollback</translation>
    </message>
    <message>
        <source>ROLLBACK|現在継続中のトランザクション操作を取り消します。</source>
        <translation>ROLLBACK|Rolls back the current transaction.</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>終了|アプリケーションを終了します。</source>
        <translation>Exit|Quits the application.</translation>
    </message>
    <message>
        <source>重ねて表示(&amp;C)</source>
        <translation>&amp;Cascade</translation>
    </message>
    <message>
        <source>重ねて表示|ウィンドウを重ねて表示します。</source>
        <translation>Cascade|Arranges the windows so that they overlap.</translation>
    </message>
    <message>
        <source>上下に並べて表示(&amp;H)</source>
        <translation>Tile &amp;Horizontally</translation>
    </message>
    <message>
        <source>上下に並べる|ウィンドウを垂直方向に並べます。</source>
        <translation>Tile Horizontally|Arranges the windows one above the other.</translation>
    </message>
    <message>
        <source>左右に並べて表示(&amp;V)</source>
        <translation>Tile &amp;Vertically</translation>
    </message>
    <message>
        <source>左右に並べる|ウィンドウを水平方向に並べます。</source>
        <translation>Tile Vertically|Arranges the windows side by side.</translation>
    </message>
    <message>
        <source>全てを最小化(&amp;M)</source>
        <translation>&amp;Minimize All</translation>
    </message>
    <message>
        <source>最小化|ウィンドウを最小化します。</source>
        <translation>Minimize|Minimizes the windows.</translation>
    </message>
    <message>
        <source>閉じる(&amp;L)</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>閉じる|ウィンドウを閉じます。</source>
        <translation>Close|Closes the window.</translation>
    </message>
    <message>
        <source>Zentrove ヘルプ(&amp;C)</source>
        <translation>Zentrove &amp;Help</translation>
    </message>
    <message>
        <source>Zentrove ヘルプ(&amp;C)|ヘルプファイルを開きます。</source>
        <translation>Zentrove Help|Opens the help.</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>データベース</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>編集</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>ツール</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>管理</source>
        <translation>Administration</translation>
    </message>
    <message>
        <source>新規オブジェクト</source>
        <translation>New Objects</translation>
    </message>
    <message>
        <source>現行データベース</source>
        <translation>Current database</translation>
    </message>
    <message>
        <source>ファイル(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>編集(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>表示(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>一覧(&amp;L)</source>
        <translation>&amp;List</translation>
    </message>
    <message>
        <source>詳細(&amp;D)</source>
        <translation>&amp;Details</translation>
    </message>
    <message>
        <source>ツールバー</source>
        <translation>Toolbars</translation>
    </message>
    <message>
        <source>ツール2</source>
        <translation>Tools 2</translation>
    </message>
    <message>
        <source>位置の初期化</source>
        <translation>Reset Positions</translation>
    </message>
    <message>
        <source>ワークスペース</source>
        <translation>Workspace</translation>
    </message>
    <message>
        <source>タスクバー</source>
        <translation>Task Bar</translation>
    </message>
    <message>
        <source>ステータスバー</source>
        <translation>Status Bar</translation>
    </message>
    <message>
        <source>最新の情報に更新(&amp;R)</source>
        <translation>&amp;Refresh</translation>
    </message>
    <message>
        <source>管理(&amp;A)</source>
        <translation>&amp;Administration</translation>
    </message>
    <message>
        <source>ツール(&amp;T)</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>ユーザー定義コマンド</source>
        <translation>User-Defined Commands</translation>
    </message>
    <message>
        <source>レポート出力</source>
        <translation>Reports</translation>
    </message>
    <message>
        <source>ウィンドウ(&amp;W)</source>
        <translation>&amp;Window</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>ホームページを開く</source>
        <translation>Home Page</translation>
    </message>
    <message>
        <source>新機能(&amp;N)</source>
        <translation>What&apos;s &amp;New</translation>
    </message>
    <message>
        <source>活用のヒント(&amp;I)</source>
        <translation>T&amp;ips</translation>
    </message>
    <message>
        <source>Excelファイル(*.xlsx)|*.xlsx</source>
        <translation>Excel Files (*.xlsx)|*.xlsx</translation>
    </message>
    <message>
        <source>Excelファイル(*.xls)|*.xls</source>
        <translation>Excel Files (*.xls)|*.xls</translation>
    </message>
    <message>
        <source>Excel ファイル マクロ有効(*.xlsm)|*.xlsm</source>
        <translation>Excel Macro-Enabled Files (*.xlsm)|*.xlsm</translation>
    </message>
    <message>
        <source>オプションを保存できませんでした。<byte value="xd"/>
</source>
        <translation>The options could not be saved.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>ツールバーの位置を初期化します。よろしいですか？</source>
        <translation>Reset the toolbar positions?</translation>
    </message>
    <message>
        <source>定義情報を開く(&amp;O)</source>
        <translation>&amp;Open Definition</translation>
    </message>
    <message>
        <source>ソースを開く(&amp;S)</source>
        <translation>Open &amp;Source</translation>
    </message>
    <message>
        <source>データを開く(&amp;T)</source>
        <translation>Open Da&amp;ta</translation>
    </message>
    <message>
        <source>データを開く(件数指定)(&amp;M)</source>
        <translation>Open Data (Row Li&amp;mit)</translation>
    </message>
    <message>
        <source>実行(&amp;E)</source>
        <translation>&amp;Execute</translation>
    </message>
    <message>
        <source>名前の変更(&amp;R)</source>
        <translation>&amp;Rename</translation>
    </message>
    <message>
        <source>ワークスペースからオブジェクトを削除する(&amp;D)</source>
        <translation>Remo&amp;ve from Workspace</translation>
    </message>
    <message>
        <source>表示位置(&amp;A)</source>
        <translation>&amp;Align</translation>
    </message>
    <message>
        <source>上(&amp;T)</source>
        <translation>&amp;Top</translation>
    </message>
    <message>
        <source>下(&amp;B)</source>
        <translation>&amp;Bottom</translation>
    </message>
    <message>
        <source>左(&amp;L)</source>
        <translation>&amp;Left</translation>
    </message>
    <message>
        <source>右(&amp;R)</source>
        <translation>&amp;Right</translation>
    </message>
    <message>
        <source>表示 - 小アイコン(&amp;U)</source>
        <translation>Small &amp;Icons</translation>
    </message>
    <message>
        <source>表示 - アイコン(&amp;I)</source>
        <translation>Lar&amp;ge Icons</translation>
    </message>
    <message>
        <source>表示 - 一覧(&amp;L)</source>
        <translation>&amp;List</translation>
    </message>
    <message>
        <source>表示 - 詳細(&amp;V)</source>
        <translation>&amp;Details</translation>
    </message>
    <message>
        <source>ワークスペースを非表示にする(&amp;H)</source>
        <translation>&amp;Hide Workspace</translation>
    </message>
    <message>
        <source>レコード件数</source>
        <translation>Number of rows</translation>
    </message>
    <message>
        <source>既定値にする</source>
        <translation>Make this the default</translation>
    </message>
</context>
<context>
    <name>qzo::shell::TfrmOption</name>
    <message>
        <source>出力先を選択して下さい。</source>
        <translation>Choose the output folder.</translation>
    </message>
    <message>
        <source>ファイルメニュー</source>
        <translation>File Menu</translation>
    </message>
    <message>
        <source>編集メニュー</source>
        <translation>Edit Menu</translation>
    </message>
    <message>
        <source>オブジェクトリストメニュー</source>
        <translation>Object List Menu</translation>
    </message>
    <message>
        <source>表示メニュー</source>
        <translation>View Menu</translation>
    </message>
    <message>
        <source>管理メニュー</source>
        <translation>Administration Menu</translation>
    </message>
    <message>
        <source>ツールメニュー</source>
        <translation>Tools Menu</translation>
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
        <source>データベース接続(&amp;L)</source>
        <translation>&amp;Log On to Database</translation>
    </message>
    <message>
        <source>データベース切断(&amp;D)</source>
        <translation>&amp;Disconnect</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>新規作成(&amp;N)</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>開く(&amp;O)</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>名前の変更(&amp;M)</source>
        <translation>Rena&amp;me</translation>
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
        <translation>Re&amp;compile</translation>
    </message>
    <message>
        <source>スクリプト出力(&amp;S)</source>
        <translation>&amp;Script Output</translation>
    </message>
    <message>
        <source>印刷(&amp;P)</source>
        <translation>&amp;Print</translation>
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
        <translation>&amp;Matrix</translation>
    </message>
    <message>
        <source>権限(&amp;G)</source>
        <translation>&amp;Grants</translation>
    </message>
    <message>
        <source>統計情報(&amp;A)</source>
        <translation>St&amp;atistics</translation>
    </message>
    <message>
        <source>コメントチェック(&amp;O)</source>
        <translation>C&amp;omment Check</translation>
    </message>
    <message>
        <source>削除(&amp;D)</source>
        <translation>&amp;Drop</translation>
    </message>
    <message>
        <source>全文検索</source>
        <translation>Search Source Text</translation>
    </message>
    <message>
        <source>エクスポート(&amp;R)</source>
        <translation>Expo&amp;rt</translation>
    </message>
    <message>
        <source>エクスポート DataPump(&amp;F)</source>
        <translation>Data Pump E&amp;xport</translation>
    </message>
    <message>
        <source>ロード(&amp;L)</source>
        <translation>SQL*&amp;Loader</translation>
    </message>
    <message>
        <source>SQL実行(&amp;S)</source>
        <translation>Execute &amp;SQL</translation>
    </message>
    <message>
        <source>スクリプト実行</source>
        <translation>Run Script</translation>
    </message>
    <message>
        <source>表・列</source>
        <translation>Tables and Columns</translation>
    </message>
    <message>
        <source>SQLテンプレート</source>
        <translation>SQL Templates</translation>
    </message>
    <message>
        <source>ユーザー情報(&amp;U)</source>
        <translation>&amp;Users</translation>
    </message>
    <message>
        <source>表領域情報(&amp;T)</source>
        <translation>&amp;Tablespaces</translation>
    </message>
    <message>
        <source>セッション情報(&amp;S)</source>
        <translation>&amp;Sessions</translation>
    </message>
    <message>
        <source>ロック情報(&amp;L)</source>
        <translation>&amp;Locks</translation>
    </message>
    <message>
        <source>データベース情報(&amp;D)</source>
        <translation>&amp;Database Information</translation>
    </message>
    <message>
        <source>コンテナDB情報(&amp;C)</source>
        <translation>&amp;Container Database</translation>
    </message>
    <message>
        <source>インメモリ情報(&amp;M)</source>
        <translation>In-&amp;Memory</translation>
    </message>
    <message>
        <source>パフォーマンス情報(&amp;Q)</source>
        <translation>&amp;Performance</translation>
    </message>
    <message>
        <source>ごみ箱(&amp;R)</source>
        <translation>&amp;Recycle Bin</translation>
    </message>
    <message>
        <source>エクスポート(&amp;E)</source>
        <translation>&amp;Export</translation>
    </message>
    <message>
        <source>インポート(&amp;I)</source>
        <translation>&amp;Import</translation>
    </message>
    <message>
        <source>インポート DataPump(&amp;J)</source>
        <translation>Data Pump Imp&amp;ort</translation>
    </message>
    <message>
        <source>ロード(&amp;O)</source>
        <translation>SQL*Lo&amp;ader</translation>
    </message>
    <message>
        <source>STATSPACK(&amp;P)</source>
        <translation>STATSPAC&amp;K</translation>
    </message>
    <message>
        <source>ユーザー定義コマンドの登録(&amp;M)</source>
        <translation>&amp;Manage User-Defined Commands</translation>
    </message>
    <message>
        <source>レポート定義の登録(&amp;R)</source>
        <translation>&amp;Manage Report Definitions</translation>
    </message>
    <message>
        <source>オブジェクト比較(&amp;C)</source>
        <translation>&amp;Compare Objects</translation>
    </message>
    <message>
        <source>インデックスアドバイザ(&amp;I)</source>
        <translation>&amp;Index Advisor</translation>
    </message>
    <message>
        <source>SQLキャッチ(&amp;T)</source>
        <translation>SQL Ca&amp;tch</translation>
    </message>
    <message>
        <source>テーブルアクセス表(&amp;A)</source>
        <translation>Table &amp;Access Matrix</translation>
    </message>
    <message>
        <source>DB負荷テスト(&amp;D)</source>
        <translation>&amp;Database Load Test</translation>
    </message>
    <message>
        <source>オプション(&amp;P)...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>エディタオプション(&amp;E)...</source>
        <translation>&amp;Editor Options...</translation>
    </message>
    <message>
        <source>スクリプト出力オプション(&amp;S)...</source>
        <translation>&amp;Script Output Options...</translation>
    </message>
    <message>
        <source>オプション</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>オブジェクトリスト</source>
        <translation>Object List</translation>
    </message>
    <message>
        <source>定義情報</source>
        <translation>Definition</translation>
    </message>
    <message>
        <source>SQL実行</source>
        <translation>SQL Execution</translation>
    </message>
    <message>
        <source>データ</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>整形出力</source>
        <translation>SQL Formatting</translation>
    </message>
    <message>
        <source>キー操作</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>外部出力</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>外部出力2</source>
        <translation>Output 2</translation>
    </message>
    <message>
        <source>詳細設定</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>詳細設定2</source>
        <translation>Advanced 2</translation>
    </message>
    <message>
        <source>ツリー順序</source>
        <translation>Tree order</translation>
    </message>
    <message>
        <source>ユーザー → オブジェクトタイプ 順</source>
        <translation>User, then object type</translation>
    </message>
    <message>
        <source>オブジェクトタイプ → ユーザー 順</source>
        <translation>Object type, then user</translation>
    </message>
    <message>
        <source>表示するオブジェクトタイプ</source>
        <translation>Object types to show</translation>
    </message>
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
        <source>制約</source>
        <translation>Constraint</translation>
    </message>
    <message>
        <source>接続ユーザーを一番最初に表示する</source>
        <translation>Show the connected user first</translation>
    </message>
    <message>
        <source>オブジェクト固有の詳細情報を表示する</source>
        <translation>Show the details of each kind of object</translation>
    </message>
    <message>
        <source>一覧表示中の途中経過を表示する</source>
        <translation>Show progress while listing</translation>
    </message>
    <message>
        <source>オブジェクト選択時、行全体を反転する</source>
        <translation>Highlight the whole row of a selected object</translation>
    </message>
    <message>
        <source>オブジェクト一括削除時のエラーを無視する</source>
        <translation>Ignore errors when dropping several objects</translation>
    </message>
    <message>
        <source>絞り込み検索機能を表示する</source>
        <translation>Show the filter box</translation>
    </message>
    <message>
        <source>総称検索を行う ( LIKE &apos;%検索値%&apos; )</source>
        <translation>Match anywhere ( LIKE &apos;%value%&apos; )</translation>
    </message>
    <message>
        <source>断片化の割合を初期表示 (インデックス一覧)</source>
        <translation>Show fragmentation at first (index list)</translation>
    </message>
    <message>
        <source>各種オブジェクト定義画面の、共通設定を入力します。</source>
        <translation>Settings shared by all object definition windows.</translation>
    </message>
    <message>
        <source>ソース情報</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>初期表示タブ</source>
        <translation>Tab shown first</translation>
    </message>
    <message>
        <source>定義変更時に実行される DDL 文を表示する</source>
        <translation>Show the DDL statements run when a definition changes</translation>
    </message>
    <message>
        <source>SQL文に領域情報を含める</source>
        <translation>Include storage clauses in SQL</translation>
    </message>
    <message>
        <source>SQL文に項目名を含める(VIEW)</source>
        <translation>Include column names in SQL (VIEW)</translation>
    </message>
    <message>
        <source>定義変更時にエラーが発生しなかった場合、自動で DDL 実行画面を閉じる</source>
        <translation>Close the DDL window when the change succeeds</translation>
    </message>
    <message>
        <source>テーブル再作成時に、データ退避テーブルを作成する</source>
        <translation>Keep the data in a backup table when a table is re-created</translation>
    </message>
    <message>
        <source>省略時値に文字列を指定した際、シングルクォーテーションを自動付加する(TABLE)</source>
        <translation>Quote text defaults automatically (TABLE)</translation>
    </message>
    <message>
        <source>テーブル再作成時の DROP TABLE 文に PURGE オプションを付加する</source>
        <translation>Add PURGE to DROP TABLE when a table is re-created</translation>
    </message>
    <message>
        <source>変更前のソースを保存する</source>
        <translation>Save the source before changes</translation>
    </message>
    <message>
        <source>変更後のソースを保存する</source>
        <translation>Save the source after changes</translation>
    </message>
    <message>
        <source>ダイアログ表示</source>
        <translation>Ask first</translation>
    </message>
    <message>
        <source>自動採番</source>
        <translation>Number automatically</translation>
    </message>
    <message>
        <source>修正履歴</source>
        <translation>Change history</translation>
    </message>
    <message>
        <source>出力先</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>履歴数</source>
        <translation>Copies kept</translation>
    </message>
    <message>
        <source>SQLビルダ</source>
        <translation>SQL Builder</translation>
    </message>
    <message>
        <source> ダイアグラム部 </source>
        <translation> Diagram </translation>
    </message>
    <message>
        <source> グリッド部 </source>
        <translation> Grid </translation>
    </message>
    <message>
        <source>サイズ(pt)</source>
        <translation>Size (pt)</translation>
    </message>
    <message>
        <source>サンプル</source>
        <translation>Sample</translation>
    </message>
    <message>
        <source>SQL履歴数</source>
        <translation>SQL history entries</translation>
    </message>
    <message>
        <source>文字選択された範囲のSQLのみを実行する</source>
        <translation>Execute only the selected text</translation>
    </message>
    <message>
        <source>保存していないSQL文があるとき、画面を閉じる前に確認する</source>
        <translation>Ask before closing a window with unsaved SQL</translation>
    </message>
    <message>
        <source>SQL*Plusコマンド</source>
        <translation>SQL*Plus Command</translation>
    </message>
    <message>
        <source> 結果表示 </source>
        <translation> Results </translation>
    </message>
    <message>
        <source>横方向出力時の表示方法</source>
        <translation>Alignment in horizontal output</translation>
    </message>
    <message>
        <source>標準</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>左寄せ</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>右寄せ</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>横方向出力時の列幅(字数)</source>
        <translation>Column width in horizontal output (characters)</translation>
    </message>
    <message>
        <source>縦方向出力時の最大列幅(字数)</source>
        <translation>Maximum column width in vertical output (characters)</translation>
    </message>
    <message>
        <source>100列以上表示する際に列幅調整を行う</source>
        <translation>Fit column widths when showing 100 columns or more</translation>
    </message>
    <message>
        <source>抽出条件・ソート順設定画面を予め開いておく</source>
        <translation>Open the filter and sort panel at first</translation>
    </message>
    <message>
        <source>抽出条件に文字列を指定した際、シングルクォーテーションを自動付加する</source>
        <translation>Quote text filter values automatically</translation>
    </message>
    <message>
        <source>データ編集時に自動的に COMMIT する</source>
        <translation>COMMIT automatically after editing data</translation>
    </message>
    <message>
        <source>初期状態をデータ編集可能にする</source>
        <translation>Allow editing data at first</translation>
    </message>
    <message>
        <source>NULL値を表示する</source>
        <translation>Show NULL values</translation>
    </message>
    <message>
        <source>日付</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>時刻</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>NLS_DATE_FORMAT 設定</source>
        <translation>Set NLS_DATE_FORMAT</translation>
    </message>
    <message>
        <source>設定しない</source>
        <translation>Do not set</translation>
    </message>
    <message>
        <source>前項で指定した日付と時刻両方の書式をセット</source>
        <translation>To the date and time formats above</translation>
    </message>
    <message>
        <source>前項で指定した日付書式のみをセット</source>
        <translation>To the date format above only</translation>
    </message>
    <message>
        <source>件数を指定して開く場合の既定レコード件数</source>
        <translation>Default rows when opening with a row limit</translation>
    </message>
    <message>
        <source>データ生成テストで表示する既定レコード件数</source>
        <translation>Default rows shown by the data generation test</translation>
    </message>
    <message>
        <source>グリッドを一行ごとに色分けする</source>
        <translation>Stripe the grid rows</translation>
    </message>
    <message>
        <source>指定した条件のSQL文をクリップボードに出力する際、整形して出力する</source>
        <translation>Format the SQL copied to the clipboard with its conditions</translation>
    </message>
    <message>
        <source>初期状態はデータを表示する</source>
        <translation>Show the data at first</translation>
    </message>
    <message>
        <source>インデント</source>
        <translation>Indent</translation>
    </message>
    <message>
        <source>大文字</source>
        <translation>Upper case</translation>
    </message>
    <message>
        <source>小文字</source>
        <translation>Lower case</translation>
    </message>
    <message>
        <source>変更しない</source>
        <translation>Unchanged</translation>
    </message>
    <message>
        <source>行頭</source>
        <translation>Line start</translation>
    </message>
    <message>
        <source>行末</source>
        <translation>Line end</translation>
    </message>
    <message>
        <source>項目の改行</source>
        <translation>Line break per item</translation>
    </message>
    <message>
        <source>1行ずつ</source>
        <translation>One per line</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>None</translation>
    </message>
    <message>
        <source>予約語の変換</source>
        <translation>Keyword case</translation>
    </message>
    <message>
        <source>項目の変換</source>
        <translation>Identifier case</translation>
    </message>
    <message>
        <source>カンマの位置</source>
        <translation>Comma position</translation>
    </message>
    <message>
        <source>AND(OR)の位置</source>
        <translation>AND (OR) position</translation>
    </message>
    <message>
        <source>予約語の位置</source>
        <translation>Keyword alignment</translation>
    </message>
    <message>
        <source>右揃え</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>左揃え</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>項目を選択し、割り当てたいショートカットキーを入力して下さい。(削除したい場合はSPACEキー)</source>
        <translation>Select a command and press the shortcut key to assign. (SPACE removes it.)</translation>
    </message>
    <message>
        <source>メニュー</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>ショートカット</source>
        <translation>Shortcut</translation>
    </message>
    <message>
        <source> EXCEL出力 </source>
        <translation> Excel Output </translation>
    </message>
    <message>
        <source>デフォルトの出力先</source>
        <translation>Default folder</translation>
    </message>
    <message>
        <source> 出力方向 </source>
        <translation> Direction </translation>
    </message>
    <message>
        <source>縦方向</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>横方向</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>標準ダイアログを使用する</source>
        <translation>Use the standard dialog</translation>
    </message>
    <message>
        <source> フォームファイル名 </source>
        <translation> Form Files </translation>
    </message>
    <message>
        <source>マトリックス表</source>
        <translation>Matrix</translation>
    </message>
    <message>
        <source>頁行数</source>
        <translation>Rows per page</translation>
    </message>
    <message>
        <source>桁数</source>
        <translation>Columns</translation>
    </message>
    <message>
        <source>ＳＱＬ結果</source>
        <translation>SQL results</translation>
    </message>
    <message>
        <source>開始行</source>
        <translation>First row</translation>
    </message>
    <message>
        <source>桁</source>
        <translation>Column</translation>
    </message>
    <message>
        <source>最新のデータを読み直してから出力する</source>
        <translation>Fetch the data again before output</translation>
    </message>
    <message>
        <source>数値データを文字列として出力する（16桁以上の数値を出力する場合などに使用）</source>
        <translation>Write numbers as text (for numbers of 16 digits or more)</translation>
    </message>
    <message>
        <source>列タイトルを出力する</source>
        <translation>Write column headings</translation>
    </message>
    <message>
        <source> クリップボード出力 </source>
        <translation> Clipboard Output </translation>
    </message>
    <message>
        <source>項目区切り文字</source>
        <translation>Separator</translation>
    </message>
    <message>
        <source>タブ</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>カンマ</source>
        <translation>Comma</translation>
    </message>
    <message>
        <source>出力時に確認ダイアログを表示する</source>
        <translation>Ask before output</translation>
    </message>
    <message>
        <source>完了時にダイアログを表示する</source>
        <translation>Tell me when done</translation>
    </message>
    <message>
        <source> ファイル入出力 </source>
        <translation> File Input and Output </translation>
    </message>
    <message>
        <source>テキストファイルの形式</source>
        <translation>Text file format</translation>
    </message>
    <message>
        <source>CSV出力</source>
        <translation>CSV Output</translation>
    </message>
    <message>
        <source>二重引用符 (&quot;) で値を囲う条件</source>
        <translation>Enclose values in double quotation marks (&quot;)</translation>
    </message>
    <message>
        <source>すべて囲う</source>
        <translation>Always</translation>
    </message>
    <message>
        <source>文字列型のみ囲う</source>
        <translation>Text columns only</translation>
    </message>
    <message>
        <source>必要なときのみ囲う</source>
        <translation>Only when needed</translation>
    </message>
    <message>
        <source>改行コード</source>
        <translation>Line break</translation>
    </message>
    <message>
        <source> その他設定 </source>
        <translation> Other Settings </translation>
    </message>
    <message>
        <source>DBMS_OUTPUT バッファ</source>
        <translation>DBMS_OUTPUT buffer</translation>
    </message>
    <message>
        <source>バイト</source>
        <translation>bytes</translation>
    </message>
    <message>
        <source>実行計画用テーブル名</source>
        <translation>Plan table name</translation>
    </message>
    <message>
        <source>実行計画用ステートメントID</source>
        <translation>Plan statement ID</translation>
    </message>
    <message>
        <source>クロスリファレンス 最大階層</source>
        <translation>Cross reference depth</translation>
    </message>
    <message>
        <source>作業ファイル作成先を選択して下さい。</source>
        <translation>Choose the folder for work files.</translation>
    </message>
    <message>
        <source>作業ファイル作成先</source>
        <translation>Work file folder</translation>
    </message>
    <message>
        <source>ORACLE_HOME を選択して下さい。</source>
        <translation>Choose the ORACLE_HOME.</translation>
    </message>
    <message>
        <source>※次回起動時から有効になります。空白の場合、ORACLE_HOMEは自動検出されます。</source>
        <translation>* Takes effect at the next start. When empty, ORACLE_HOME is detected automatically.</translation>
    </message>
    <message>
        <source>データ生成ツール コミット件数</source>
        <translation>Data generator commit interval</translation>
    </message>
    <message>
        <source>件ごと</source>
        <translation>rows</translation>
    </message>
    <message>
        <source>INDEXの断片化解消閾値設定</source>
        <translation>Index rebuild threshold</translation>
    </message>
    <message>
        <source>％</source>
        <translation>%</translation>
    </message>
    <message>
        <source>英小文字のオブジェクト名を使用可能にする</source>
        <translation>Allow lower-case object names</translation>
    </message>
    <message>
        <source>小文字を含むユーザー名のログインを可能にする&#x3000;</source>
        <translation>Allow logons with lower-case user names</translation>
    </message>
    <message>
        <source>デバッグ実行時に再コンパイルの確認ダイアログを表示する</source>
        <translation>Ask before recompiling for debugging</translation>
    </message>
    <message>
        <source>デバッグ実行時に再コンパイルを行いデバッグ情報を生成する</source>
        <translation>Recompile with debug information for debugging</translation>
    </message>
    <message>
        <source>各種エディット時にコード補完を行う</source>
        <translation>Offer code completion while editing</translation>
    </message>
    <message>
        <source>パフォーマンス情報の自動保存設定</source>
        <translation>Automatic Saving of Performance Data</translation>
    </message>
    <message>
        <source>自動保存</source>
        <translation>Automatic saving</translation>
    </message>
    <message>
        <source>DB接続終了時に自動保存を行う</source>
        <translation>Save when the connection closes</translation>
    </message>
    <message>
        <source>自動保存を行わない</source>
        <translation>Do not save automatically</translation>
    </message>
    <message>
        <source>自動保存間隔</source>
        <translation>Save when</translation>
    </message>
    <message>
        <source>日以上経過</source>
        <translation>days or more have passed</translation>
    </message>
    <message>
        <source>保存時に確認ダイアログを表示する</source>
        <translation>Ask before saving</translation>
    </message>
    <message>
        <source>キープアライブ</source>
        <translation>Keep alive</translation>
    </message>
    <message>
        <source>秒に1回キープアライブを実行してセッションが切断されないようにする。</source>
        <translation>seconds between keep-alive calls, so that the session is not disconnected.</translation>
    </message>
    <message>
        <source>スタンバイモードを無効にする</source>
        <translation>Prevent standby</translation>
    </message>
    <message>
        <source>※スタンバイ中はキープアライブが実行できません。</source>
        <translation>* Keep alive cannot run while the computer is on standby.</translation>
    </message>
    <message>
        <source>&#x3000;スタンバイによる接続切断を防止する場合はONにしてください。</source>
        <translation>  Turn this on to keep standby from disconnecting the sessions.</translation>
    </message>
    <message>
        <source>Zentrove起動時にインターネットが利用可能かどうかをチェックする</source>
        <translation>Check whether the Internet is available when Zentrove starts</translation>
    </message>
    <message>
        <source>配色</source>
        <translation>Color scheme</translation>
    </message>
    <message>
        <source>自動</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>ライト</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>ダーク</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>言語（次回の起動から有効）</source>
        <translation>Language (from the next start)</translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <source>ジョブ履歴の初期検索条件</source>
        <translation>Initial Job History Filter</translation>
    </message>
    <message>
        <source>ジョブ要求日時</source>
        <translation>Jobs requested in the last</translation>
    </message>
    <message>
        <source>日前まで表示</source>
        <translation>days</translation>
    </message>
    <message>
        <source>表示件数</source>
        <translation>Rows shown</translation>
    </message>
    <message>
        <source>所有者にログインユーザーを指定する</source>
        <translation>Only jobs owned by the logged-on user</translation>
    </message>
    <message>
        <source>データグリッドの更新方法</source>
        <translation>How the Data Grid Updates Rows</translation>
    </message>
    <message>
        <source>&#x3000;※更新レコードの検索にキーフィールドを使用します。通常はこちらを選択してください。</source>
        <translation>  * Finds the row to update by its key columns. Choose this normally.</translation>
    </message>
    <message>
        <source>&#x3000;※更新レコードの検索にすべてのフィールドを使用します。更新レコードにCHAR型フィールドが
&#x3000;含まれていると、連続更新ができないためデータの再読込が必要となる場合があります。
&#x3000;更新処理が極端に遅延する場合のみこちらを選択してください。</source>
        <translation>  * Finds the row to update by all its columns. When the row has CHAR columns, it cannot
  be updated twice in a row, and the data may have to be fetched again.
  Choose this only when updates are extremely slow.</translation>
    </message>
    <message>
        <source>トランザクション実行中にセッションを切断した場合の動作</source>
        <translation>When a session is disconnected during a transaction</translation>
    </message>
    <message>
        <source>COMMITする</source>
        <translation>COMMIT</translation>
    </message>
    <message>
        <source>ROLLBACKする</source>
        <translation>ROLLBACK</translation>
    </message>
    <message>
        <source>ダイアログを表示</source>
        <translation>Ask</translation>
    </message>
    <message>
        <source>AIの利用を許可する</source>
        <translation>Allow the use of AI</translation>
    </message>
    <message>
        <source>AIサービス接続の待ち時間</source>
        <translation>AI service connection timeout</translation>
    </message>
    <message>
        <source> 秒</source>
        <translation> s</translation>
    </message>
    <message>
        <source>サイズ(pt)は1以上の整数で入力して下さい。</source>
        <translation>Enter a whole number of 1 or more for Size (pt).</translation>
    </message>
    <message>
        <source>ダイアグラム部 サイズ(pt)は1以上の整数で入力して下さい。</source>
        <translation>Enter a whole number of 1 or more for the diagram Size (pt).</translation>
    </message>
    <message>
        <source>グリッド部 サイズ(pt)は1以上の整数で入力して下さい。</source>
        <translation>Enter a whole number of 1 or more for the grid Size (pt).</translation>
    </message>
    <message>
        <source>件数を指定して開く場合の既定レコード件数は1以上の整数で入力して下さい。</source>
        <translation>Enter a whole number of 1 or more for the default rows with a row limit.</translation>
    </message>
    <message>
        <source>開始行は1から65535までの整数で入力して下さい。</source>
        <translation>Enter a whole number from 1 to 65535 for First row.</translation>
    </message>
    <message>
        <source>頁行数は1から65535までの整数で入力して下さい。</source>
        <translation>Enter a whole number from 1 to 65535 for Rows per page.</translation>
    </message>
    <message>
        <source>桁数は1から255までの整数で入力して下さい。</source>
        <translation>Enter a whole number from 1 to 255 for Columns.</translation>
    </message>
    <message>
        <source>クロスリファレンスの最大階層には1以上の整数を入力して下さい。</source>
        <translation>Enter a whole number of 1 or more for Cross reference depth.</translation>
    </message>
    <message>
        <source>DBMS_OUTPUT バッファは1以上の整数で入力して下さい。</source>
        <translation>Enter a whole number of 1 or more for DBMS_OUTPUT buffer.</translation>
    </message>
    <message>
        <source>指定されたフォルダが見つかりません。</source>
        <translation>The folder was not found.</translation>
    </message>
    <message>
        <source>OCI_DLLが見つかりません
%1</source>
        <translation>The OCI library was not found
%1</translation>
    </message>
    <message>
        <source>指定したSQL*Plusが存在していません。</source>
        <translation>The SQL*Plus given does not exist.</translation>
    </message>
    <message>
        <source>INDEXの断片化解消の閾値は1以上、100以下の整数を入力して下さい。</source>
        <translation>Enter a whole number from 1 to 100 for Index rebuild threshold.</translation>
    </message>
    <message>
        <source>キープアライブの間隔は1以上の整数で入力して下さい。</source>
        <translation>Enter a whole number of 1 or more for the keep-alive interval.</translation>
    </message>
    <message>
        <source>SQL実行画面等の各エディタ画面にて、AI機能を利用可能にします。</source>
        <translation>Makes the AI features available in the SQL window and the other editors.</translation>
    </message>
    <message>
        <source>以下にご了承の上、ご利用ください。</source>
        <translation>Please note the following before using them.</translation>
    </message>
    <message>
        <source>※インターネットを通じてSQLやテーブルの定義情報を送信します。</source>
        <translation>* SQL and table definitions are sent over the Internet.</translation>
    </message>
    <message>
        <source>&#x3000;送信した情報が学習データとして使用されることはありません。</source>
        <translation>  What is sent is not used as training data.</translation>
    </message>
    <message>
        <source>※正しくない結果を返す場合もあります。</source>
        <translation>* The results may be wrong.</translation>
    </message>
    <message>
        <source>&#x3000;また、実行ごとに異なる結果を返す場合があります。</source>
        <translation>  Each run may also give a different result.</translation>
    </message>
    <message>
        <source>※文字数などのリクエスト制限等によりエラーとなる場合があります。</source>
        <translation>* A request may fail on limits such as its length.</translation>
    </message>
    <message>
        <source>Excelファイル (*.xls)</source>
        <translation>Excel Files (*.xls)</translation>
    </message>
    <message>
        <source>Excelファイル (*.xlsx)</source>
        <translation>Excel Files (*.xlsx)</translation>
    </message>
    <message>
        <source>;;すべてのファイル (*)</source>
        <translation>;;All Files (*)</translation>
    </message>
    <message>
        <source>フォームファイルの選択</source>
        <translation>Choose Form File</translation>
    </message>
    <message>
        <source>SQL*Plusの選択</source>
        <translation>Choose SQL*Plus</translation>
    </message>
    <message>
        <source>実行ファイル (sqlplus*)</source>
        <translation>Programs (sqlplus*)</translation>
    </message>
    <message>
        <source>すべてのファイル (*)</source>
        <translation>All Files (*)</translation>
    </message>
    <message>
        <source>同じ%sが既に存在しています。</source>
        <translation>The same %s already exists.</translation>
    </message>
    <message>
        <source>/* 表示サンプル */</source>
        <translation>/* Display sample */</translation>
    </message>
</context>
<context>
    <name>qzo::shell::TfrmProject</name>
    <message>
        <source>表示ユーザー設定</source>
        <translation>Schemas to Show</translation>
    </message>
    <message>
        <source>表示するユーザー</source>
        <translation>Users to show</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>所属するユーザーを最低一つは選択して下さい。</source>
        <translation>Select at least one user.</translation>
    </message>
</context>
<context>
    <name>qzo::shell::TqzWorkSpaceList</name>
    <message>
        <source>頻繁に利用するオブジェクトを登録する事で、すばやくオブジェクト情報を参照できます。</source>
        <translation>Add the objects you use often to open their details quickly.</translation>
    </message>
    <message>
        <source>タイトル</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>オブジェクト名</source>
        <translation>Object Name</translation>
    </message>
    <message>
        <source>スキーマ</source>
        <translation>Schema</translation>
    </message>
    <message>
        <source>データベース</source>
        <translation>Database</translation>
    </message>
</context>
<context>
    <name>qzo::sql::SqlHistory</name>
    <message>
        <source>ファイルを書き込めませんでした。<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <translation>The file could not be written.<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>ファイルを読み込めませんでした。<byte value="xd"/>
%1</source>
        <translation>The file could not be read.<byte value="xd"/>
%1</translation>
    </message>
</context>
<context>
    <name>qzo::sql::TAIClient</name>
    <message>
        <source>APIの実行中にエラーが発生しました。</source>
        <translation>An error occurred while calling the API.</translation>
    </message>
    <message>
        <source>APIがタイムアウトとなりました。<byte value="xd"/>
しばらく待ってからもう一度実行してください。</source>
        <translation>The API call timed out.<byte value="xd"/>
Wait a while and try again.</translation>
    </message>
    <message>
        <source>インターネットに接続できないため、実行することができません。</source>
        <translation>Cannot run: there is no connection to the internet.</translation>
    </message>
</context>
<context>
    <name>qzo::sql::TAIPanel</name>
    <message>
        <source>AIを使用してSQLを編集/生成します。</source>
        <translation>Edit or generate SQL with AI.</translation>
    </message>
    <message>
        <source>&lt;u&gt;詳細&lt;/u&gt;</source>
        <translation>&lt;u&gt;Details&lt;/u&gt;</translation>
    </message>
    <message>
        <source>AIの使用許可：</source>
        <translation>AI use allowed:</translation>
    </message>
    <message>
        <source>※オプション画面でON/OFFが切り替えできます。</source>
        <translation>* Turn it on or off in the Options dialog.</translation>
    </message>
    <message>
        <source>※送信情報が学習に利用されることはありません。</source>
        <translation>* What is sent is never used for training.</translation>
    </message>
    <message>
        <source>構文エラーチェック</source>
        <translation>Check Syntax</translation>
    </message>
    <message>
        <source>SQL整形</source>
        <translation>Format SQL</translation>
    </message>
    <message>
        <source>実行</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>生成</source>
        <translation>Generate</translation>
    </message>
    <message>
        <source>SQLの編集</source>
        <translation>Edit SQL</translation>
    </message>
    <message>
        <source>その他（以下に指示内容を記載）</source>
        <translation>Other (write the instruction below)</translation>
    </message>
    <message>
        <source>例:結合文をINNER JOINに変換</source>
        <translation>e.g. Convert the joins to INNER JOIN</translation>
    </message>
    <message>
        <source>SQLの自動生成</source>
        <translation>Generate SQL</translation>
    </message>
    <message>
        <source>以下のSQLを自動生成します。</source>
        <translation>Generate SQL that does the following.</translation>
    </message>
    <message>
        <source>例:今年の売上が高い順に商品一覧表示</source>
        <translation>e.g. List products by this year&apos;s sales, highest first</translation>
    </message>
    <message>
        <source>オプション</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>インターネットに接続できないため、実行することができません。</source>
        <translation>Cannot run: there is no connection to the internet.</translation>
    </message>
    <message>
        <source>1行の文字数が10000文字を超えているため、実行できません。</source>
        <translation>Cannot run: a line is longer than 10000 characters.</translation>
    </message>
    <message>
        <source>APIの実行中にエラーが発生しました。</source>
        <translation>An error occurred while calling the API.</translation>
    </message>
    <message>
        <source>構文エラーは見つかりませんでした。</source>
        <translation>No syntax errors were found.</translation>
    </message>
    <message>
        <source>パスワードを含むSQLはAIに送信できません。パスワードを除いてから実行してください。</source>
        <translation>SQL that holds a password is not sent to the AI. Remove the password and try again.</translation>
    </message>
</context>
<context>
    <name>qzo::sql::TConvertPanel</name>
    <message>
        <source>ルール</source>
        <translation>Rule</translation>
    </message>
    <message>
        <source>ソースの出力</source>
        <translation>To Source</translation>
    </message>
    <message>
        <source>SQLに戻す</source>
        <translation>Back to SQL</translation>
    </message>
    <message>
        <source>ルール指定</source>
        <translation>Rule Settings</translation>
    </message>
    <message>
        <source>行頭テキスト</source>
        <translation>Line start</translation>
    </message>
    <message>
        <source>行末テキスト</source>
        <translation>Line end</translation>
    </message>
    <message>
        <source>文字列記号</source>
        <translation>Quote</translation>
    </message>
    <message>
        <source>文字列のエスケープ</source>
        <translation>String Escapes</translation>
    </message>
    <message>
        <source>変換前</source>
        <translation>From</translation>
    </message>
    <message>
        <source>変換後</source>
        <translation>To</translation>
    </message>
    <message>
        <source>ソース出力時に先頭空白を付加する</source>
        <translation>Keep leading blanks in the source</translation>
    </message>
    <message>
        <source>ルールの追加</source>
        <translation>Add Rule</translation>
    </message>
    <message>
        <source>ルールの削除</source>
        <translation>Delete Rule</translation>
    </message>
    <message>
        <source>ルールの更新</source>
        <translation>Update Rule</translation>
    </message>
    <message>
        <source>エディタの文字列をソース化してクリップボードへ転送しました。</source>
        <translation>The editor&apos;s text was turned into source code and copied to the clipboard.</translation>
    </message>
    <message>
        <source>ルールの追加は最大30件です。</source>
        <translation>At most 30 rules can be added.</translation>
    </message>
    <message>
        <source>ルール名の入力</source>
        <translation>Rule Name</translation>
    </message>
    <message>
        <source>ルール名を入力して下さい。</source>
        <translation>Enter the rule name.</translation>
    </message>
    <message>
        <source>ルール名の空白は指定できません。</source>
        <translation>The rule name cannot be blank.</translation>
    </message>
    <message>
        <source>ルール名【%1】は既に登録されています。</source>
        <translation>A rule named &quot;%1&quot; already exists.</translation>
    </message>
    <message>
        <source>ルールを追加しました。</source>
        <translation>The rule was added.</translation>
    </message>
    <message>
        <source>ルール【%1】を削除しますか？</source>
        <translation>Delete the rule &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>ルールを削除しました。</source>
        <translation>The rule was deleted.</translation>
    </message>
    <message>
        <source>ルール【%1】を更新しますか？</source>
        <translation>Update the rule &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>ルールを更新しました。</source>
        <translation>The rule was updated.</translation>
    </message>
    <message>
        <source>Java、C++</source>
        <translation>Java, C++</translation>
    </message>
    <message>
        <source>Java（StringBuilder）</source>
        <translation>Java (StringBuilder)</translation>
    </message>
    <message>
        <source>VB.net（StringBuilder）</source>
        <translation>VB.net (StringBuilder)</translation>
    </message>
    <message>
        <source>C#（StringBuilder）</source>
        <translation>C# (StringBuilder)</translation>
    </message>
    <message>
        <source>Delphi、Pascal</source>
        <translation>Delphi, Pascal</translation>
    </message>
    <message>
        <source>Delphi（TString）</source>
        <translation>Delphi (TString)</translation>
    </message>
</context>
<context>
    <name>qzo::sql::TSQLPlusLaunch</name>
    <message>
        <source>端末エミュレータ（%1）が見つかりません。x-terminal-emulator をインストールするか、環境変数 TERMINAL に端末のプログラムを指定してください。</source>
        <translation>The terminal emulator (%1) was not found. Install x-terminal-emulator or name a terminal program in the TERMINAL environment variable.</translation>
    </message>
</context>
<context>
    <name>qzo::sql::TfraExplan</name>
    <message>
        <source> [ESC]キーを押すと処理を中断</source>
        <translation> Press Esc to cancel</translation>
    </message>
    <message>
        <source>SQL文の解析等の為に内部的に発生するSQL文の回数</source>
        <translation>Recursive SQL statements run internally, e.g. to parse statements</translation>
    </message>
    <message>
        <source>INSERT, UPDATE, DELETE, SELECT(FOR UPDATE句有り)文 実行時のデータ要求数</source>
        <translation>Block requests in current mode (INSERT, UPDATE, DELETE, SELECT FOR UPDATE)</translation>
    </message>
    <message>
        <source>SELECT(FOR UPDATE句無し)文 実行時のデータ要求数</source>
        <translation>Consistent block requests (SELECT without FOR UPDATE)</translation>
    </message>
    <message>
        <source>ディスクへのデータ要求数</source>
        <translation>Blocks read from disk</translation>
    </message>
    <message>
        <source>REDOバイト数</source>
        <translation>Bytes of redo generated</translation>
    </message>
    <message>
        <source>クライアントへの送信バイト数</source>
        <translation>Bytes sent to the client</translation>
    </message>
    <message>
        <source>クライアントからの受信バイト数</source>
        <translation>Bytes received from the client</translation>
    </message>
    <message>
        <source>クライアントへ送受信した SQL*Netメッセージ数</source>
        <translation>SQL*Net messages sent to and received from the client</translation>
    </message>
    <message>
        <source>メモリを使用したソート回数</source>
        <translation>Sorts done in memory</translation>
    </message>
    <message>
        <source>ディスクを使用したソート回数</source>
        <translation>Sorts that used disk</translation>
    </message>
    <message>
        <source>処理対象となった行数</source>
        <translation>Rows processed</translation>
    </message>
    <message>
        <source>%1を使用できません。<byte value="xd"/>
添付のスクリプトを実行して PLAN_TABLE を新規作成するか、<byte value="xd"/>
既存の PLAN_TABLE 名をオプション画面で設定してください。</source>
        <translation>%1 cannot be used.<byte value="xd"/>
Run the supplied script to create a new PLAN_TABLE,<byte value="xd"/>
or set the name of an existing PLAN_TABLE in the Options dialog.</translation>
    </message>
    <message>
        <source>統計情報は問い合わせとDML(INSERT, UPDATE, DELETE, MERGE)についてのみ取得します。<byte value="xd"/>
この文は実行しませんでした。</source>
        <translation>Statistics are taken only for queries and DML (INSERT, UPDATE, DELETE, MERGE).<byte value="xd"/>
This statement was not executed.</translation>
    </message>
    <message>
        <source>統計情報を表示する</source>
        <translation>Show Statistics</translation>
    </message>
    <message>
        <source>実行計画を表示する</source>
        <translation>Show Execution Plan</translation>
    </message>
    <message>
        <source>結果をExcelファイルに出力する</source>
        <translation>Export the Result to an Excel File</translation>
    </message>
    <message>
        <source>結果をクリップボードにコピーする</source>
        <translation>Copy the Result to the Clipboard</translation>
    </message>
    <message>
        <source>統計情報</source>
        <translation>Statistic</translation>
    </message>
    <message>
        <source>値</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>説明</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>オブジェクト</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>統計用セッションの接続に失敗しました。</source>
        <translation>The session for statistics could not connect.</translation>
    </message>
    <message>
        <source>権限が不足している為、情報を表示する事が出来ません。</source>
        <translation>The information cannot be shown: privileges are missing.</translation>
    </message>
    <message>
        <source>結果をクリップボードにコピーしますか？</source>
        <translation>Copy the result to the clipboard?</translation>
    </message>
    <message>
        <source>カンマ区切りにする(非チェック時はタブ区切り)</source>
        <translation>Separate with commas (tabs when unchecked)</translation>
    </message>
    <message>
        <source>クリップボードに出力しました。</source>
        <translation>Copied to the clipboard.</translation>
    </message>
    <message>
        <source>名前を付けて保存</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>Excelファイル(*.xlsx)</source>
        <translation>Excel files (*.xlsx)</translation>
    </message>
    <message>
        <source>Excelファイル(*.xls)</source>
        <translation>Excel files (*.xls)</translation>
    </message>
    <message>
        <source>すべてのファイル(*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
    <message>
        <source>ファイル名を入力して下さい。</source>
        <translation>Enter a file name.</translation>
    </message>
    <message>
        <source>ファイルを書き込めませんでした。<byte value="xd"/>
%1</source>
        <translation>The file could not be written.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>ファイルに出力しました。</source>
        <translation>The file was written.</translation>
    </message>
</context>
<context>
    <name>qzo::sql::TfraMemo</name>
    <message>
        <source>名前を付けて保存</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>元に戻す(&amp;U)</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>やり直し(&amp;R)</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>検索(&amp;F)</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>次を検索(&amp;S)</source>
        <translation>Find &amp;Next</translation>
    </message>
    <message>
        <source>前を検索(&amp;P)</source>
        <translation>Find &amp;Previous</translation>
    </message>
    <message>
        <source>置換(&amp;E)...</source>
        <translation>R&amp;eplace...</translation>
    </message>
    <message>
        <source>検索クリア</source>
        <translation>Clear Find</translation>
    </message>
    <message>
        <source>行ジャンプ(&amp;J)...</source>
        <translation>&amp;Jump to Line...</translation>
    </message>
    <message>
        <source>大文字に変更</source>
        <translation>To Upper Case</translation>
    </message>
    <message>
        <source>小文字に変更</source>
        <translation>To Lower Case</translation>
    </message>
    <message>
        <source>全角に変換</source>
        <translation>To Full Width</translation>
    </message>
    <message>
        <source>半角に変換</source>
        <translation>To Half Width</translation>
    </message>
    <message>
        <source>インデント</source>
        <translation>Indent</translation>
    </message>
    <message>
        <source>逆インデント</source>
        <translation>Unindent</translation>
    </message>
    <message>
        <source>コメント挿入/削除</source>
        <translation>Comment/Uncomment</translation>
    </message>
    <message>
        <source>SQL整形(&amp;O)</source>
        <translation>F&amp;ormat SQL</translation>
    </message>
    <message>
        <source>キーマクロ記録開始</source>
        <translation>Record Key Macro</translation>
    </message>
    <message>
        <source>キーマクロ実行</source>
        <translation>Play Key Macro</translation>
    </message>
    <message>
        <source>キーマクロの保存</source>
        <translation>Save Key Macro</translation>
    </message>
    <message>
        <source>キーマクロを開く</source>
        <translation>Open Key Macro</translation>
    </message>
    <message>
        <source>定義情報ジャンプ</source>
        <translation>Go to Definition</translation>
    </message>
    <message>
        <source>表・列</source>
        <translation>Tables and Columns</translation>
    </message>
    <message>
        <source>SQLテンプレート</source>
        <translation>SQL Templates</translation>
    </message>
    <message>
        <source>エディタオプション</source>
        <translation>Editor Options</translation>
    </message>
    <message>
        <source>上書き保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>ファイルを開く</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>しおりをセットする</source>
        <translation>Set Bookmark</translation>
    </message>
    <message>
        <source>次のしおりへ移動</source>
        <translation>Next Bookmark</translation>
    </message>
    <message>
        <source>前のしおりへ移動</source>
        <translation>Previous Bookmark</translation>
    </message>
    <message>
        <source>エディタへ挿入する(&amp;A)</source>
        <translation>&amp;Insert into Editor</translation>
    </message>
    <message>
        <source>列をすべて選択</source>
        <translation>Select All Columns</translation>
    </message>
    <message>
        <source>ノードをすべて開く</source>
        <translation>Expand All</translation>
    </message>
    <message>
        <source>ノードをすべて閉じる</source>
        <translation>Collapse All</translation>
    </message>
    <message>
        <source>ツリーを最新の状態にする(&amp;R)</source>
        <translation>&amp;Refresh Tree</translation>
    </message>
    <message>
        <source>定義情報を開く(&amp;O)</source>
        <translation>&amp;Open Definition</translation>
    </message>
    <message>
        <source>オブジェクトツリー</source>
        <translation>Object Tree</translation>
    </message>
    <message>
        <source>ショートカット登録済み機能</source>
        <translation>Commands with Shortcuts</translation>
    </message>
    <message>
        <source>逆引き検索</source>
        <translation>Reverse Lookup</translation>
    </message>
    <message>
        <source>SQLのプログラムソース化</source>
        <translation>SQL to Program Source</translation>
    </message>
    <message>
        <source>ショートカットキーを編集する</source>
        <translation>Edit Shortcut Keys</translation>
    </message>
    <message>
        <source>フォントサイズ</source>
        <translation>Font size</translation>
    </message>
    <message>
        <source>パレットを閉じる</source>
        <translation>Close Palette</translation>
    </message>
    <message>
        <source>すべてのユーザー</source>
        <translation>All Users</translation>
    </message>
    <message>
        <source>ログインユーザー</source>
        <translation>Logon User</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>(ツリー内検索)</source>
        <translation>(Find in tree)</translation>
    </message>
    <message>
        <source>検索</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>項目名を検索</source>
        <translation>Find a name</translation>
    </message>
    <message>
        <source>親オブジェクト</source>
        <translation>Parent Object</translation>
    </message>
    <message>
        <source>検索対象</source>
        <translation>Match</translation>
    </message>
    <message>
        <source>ファイルが保存されていませんが開きますか？</source>
        <translation>The file has not been saved. Open another anyway?</translation>
    </message>
    <message>
        <source>ファイルを読み込めませんでした。<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <translation>The file could not be read.<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>次の文字は保存する文字コードで表せないため、ファイルを保存できませんでした。<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <translation>The file was not saved: the following characters cannot be written in its encoding.<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>ファイルが使用中です。<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <translation>The file is in use.<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>ファイルに出力しました。</source>
        <translation>The file was written.</translation>
    </message>
    <message>
        <source>情報を取得するのに時間がかかる可能性があります。<byte value="xd"/>
ノードをすべて開きますか？</source>
        <translation>Reading the information may take a long time.<byte value="xd"/>
Expand all nodes?</translation>
    </message>
    <message>
        <source>(検索)</source>
        <translation>(Find)</translation>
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
        <source>ファイルの文字コードが一致していません。<byte value="xd"/>
%1</source>
        <translation>The file&apos;s character encoding does not match.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>NUL 文字を含むファイルは開けません。<byte value="xd"/>
%1</source>
        <translation>A file that holds a NUL character cannot be opened.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>ファイルは開いた後に他のプログラムで変更されています。上書きしますか？<byte value="xd"/>
%1</source>
        <translation>Another program has changed the file since it was opened. Overwrite it?<byte value="xd"/>
%1</translation>
    </message>
</context>
<context>
    <name>qzo::sql::TfrmAI</name>
    <message>
        <source>ChatGPTの実行</source>
        <translation>Running ChatGPT</translation>
    </message>
    <message>
        <source>AI実行中です。しばらくお待ちください。</source>
        <translation>The AI is working. Please wait.</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>qzo::sql::TfrmSQL</name>
    <message>
        <source>SQL実行(&amp;S)</source>
        <translation>&amp;Execute SQL</translation>
    </message>
    <message>
        <source>SQL*Plusが見つからないため使用できません。オプション画面 - 詳細設定 の「SQL*Plus」でSQL*Plusのパスを設定してください。</source>
        <translation>SQL*Plus was not found. Set its path under &quot;SQL*Plus&quot; in Options - Advanced.</translation>
    </message>
    <message>
        <source>SQL 実行</source>
        <translation>Execute SQL</translation>
    </message>
    <message>
        <source>実行(&amp;E)</source>
        <translation>&amp;Execute</translation>
    </message>
    <message>
        <source>入力したSQL文を実行します。</source>
        <translation>Executes the SQL entered.</translation>
    </message>
    <message>
        <source>入力したSQL文を実行します。複数のSQLを実行する場合は/(スラッシュ)行で区切ります。</source>
        <translation>Executes the SQL entered. Separate several statements with a line holding a slash (/).</translation>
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
        <source>開く(&amp;O)</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>開く</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>SQLスクリプトファイルを開きます。</source>
        <translation>Opens a SQL script file.</translation>
    </message>
    <message>
        <source>保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>入力したSQL文をスクリプトファイルとして保存します。</source>
        <translation>Saves the SQL entered as a script file.</translation>
    </message>
    <message>
        <source>ORACLE SQL*Plus(&amp;R)</source>
        <translation>Oracle SQL*P&amp;lus</translation>
    </message>
    <message>
        <source>ORACLE SQL*Plusを呼び出します。</source>
        <translation>Starts Oracle SQL*Plus.</translation>
    </message>
    <message>
        <source>結果を閉じる</source>
        <translation>Close Result</translation>
    </message>
    <message>
        <source>結果表示</source>
        <translation>Show Result</translation>
    </message>
    <message>
        <source>履歴(&amp;L)</source>
        <translation>&amp;History</translation>
    </message>
    <message>
        <source>過去に実行したSQL文を一覧表示します。</source>
        <translation>Lists the SQL executed before.</translation>
    </message>
    <message>
        <source>前(&amp;P)</source>
        <translation>Pre&amp;vious</translation>
    </message>
    <message>
        <source>前の履歴を表示します。</source>
        <translation>Shows the previous history entry.</translation>
    </message>
    <message>
        <source>次(&amp;N)</source>
        <translation>&amp;Next</translation>
    </message>
    <message>
        <source>次の履歴を表示します。</source>
        <translation>Shows the next history entry.</translation>
    </message>
    <message>
        <source>出力(&amp;P)</source>
        <translation>Ou&amp;tput</translation>
    </message>
    <message>
        <source>オブジェクトの情報を外部に出力します。</source>
        <translation>Outputs the information to a file.</translation>
    </message>
    <message>
        <source>印刷(&amp;P)</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>印刷</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>オブジェクトの情報を印刷します。</source>
        <translation>Prints the information.</translation>
    </message>
    <message>
        <source>実行計画</source>
        <translation>Execution Plan</translation>
    </message>
    <message>
        <source>実行計画を表示します。</source>
        <translation>Shows the execution plan.</translation>
    </message>
    <message>
        <source>DBMS_OUTPUT の出力を表示</source>
        <translation>Show DBMS_OUTPUT</translation>
    </message>
    <message>
        <source>実行したSQL文やブロックが DBMS_OUTPUT に書いた行を表示します。</source>
        <translation>Shows the lines the executed statements and blocks wrote to DBMS_OUTPUT.</translation>
    </message>
    <message>
        <source>SQL実行(&amp;O)</source>
        <translation>S&amp;QL</translation>
    </message>
    <message>
        <source>SQLの区切り文字にセミコロンも使用可能にする</source>
        <translation>Also accept a semicolon as the statement separator</translation>
    </message>
    <message>
        <source>結果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>SQL文が保存されていません。保存しますか？</source>
        <translation>The SQL has not been saved. Save it?</translation>
    </message>
    <message>
        <source>破棄</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>ファイルを読み込めませんでした。<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <translation>The file could not be read.<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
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
        <source>ファイルを開く</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>名前を付けて保存</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>ファイルに出力しました。</source>
        <translation>The file was written.</translation>
    </message>
    <message>
        <source>SQL*Plus に渡す SQL に NLS_LANG の文字セットで表せない文字があります: %1</source>
        <translation>The SQL for SQL*Plus holds characters that the NLS_LANG character set cannot represent: %1</translation>
    </message>
    <message>
        <source>SQL*Plusを起動できませんでした。<byte value="xd"/>
%1</source>
        <translation>SQL*Plus could not be started.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>以降の結果ダイアログを表示しない</source>
        <translation>Do not show the following result dialogs</translation>
    </message>
    <message>
        <source>処理を続行する</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>結果%1</source>
        <translation>Result %1</translation>
    </message>
    <message>
        <source>SQLタイプ選択</source>
        <translation>SQL Type</translation>
    </message>
    <message>
        <source>テーブル追加(&amp;I)</source>
        <translation>&amp;Add Table</translation>
    </message>
    <message>
        <source>テーブル追加</source>
        <translation>Add Table</translation>
    </message>
    <message>
        <source>テーブル削除(&amp;D)</source>
        <translation>&amp;Remove Table</translation>
    </message>
    <message>
        <source>テーブル削除</source>
        <translation>Remove Table</translation>
    </message>
    <message>
        <source>列の追加</source>
        <translation>Add Column</translation>
    </message>
    <message>
        <source>列の削除</source>
        <translation>Delete Column</translation>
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
        <source>SQLビルダ</source>
        <translation>SQL Builder</translation>
    </message>
    <message>
        <source>SQLビルダを表示します。</source>
        <translation>Shows the SQL Builder.</translation>
    </message>
    <message>
        <source>SQLビルダ(&amp;B)</source>
        <translation>SQL &amp;Builder</translation>
    </message>
    <message>
        <source>ビュー名</source>
        <translation>View name</translation>
    </message>
    <message>
        <source>文の始まりではないため実行しません：%1</source>
        <translation>Not executed, not the start of a statement: %1</translation>
    </message>
    <message>
        <source>「/」なしで入力を終えた文は実行しません：%1</source>
        <translation>Not executed, the statement ends without &quot;/&quot;: %1</translation>
    </message>
    <message>
        <source>SQL*Plusのコマンドは実行しません：%1</source>
        <translation>SQL*Plus command not executed: %1</translation>
    </message>
    <message>
        <source>実行に時間がかかる可能性があります。よろしいですか？<byte value="xd"/>
※「SQLの区切り文字に、セミコロンも使用可能にする」をOFFにすると<byte value="xd"/>
&#x3000;高速に実行できますが区切り文字にセミコロンは使用できません。<byte value="xd"/>
</source>
        <translation>Executing this may take a long time. Continue?<byte value="xd"/>
* With &quot;Also accept a semicolon as the statement separator&quot; turned off<byte value="xd"/>
  it runs faster, but a semicolon no longer separates statements.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>処理時間(HH:MM:SS.Ms)：%1</source>
        <translation>Elapsed (HH:MM:SS.ms): %1</translation>
    </message>
    <message>
        <source> SQLを実行しました。<byte value="xd"/>
(対象：%1 レコード )</source>
        <translation> The SQL was executed.<byte value="xd"/>
(Rows affected: %1)</translation>
    </message>
    <message>
        <source>ファイルが保存されていませんが開きますか？</source>
        <translation>The text has not been saved. Open the file anyway?</translation>
    </message>
    <message>
        <source>%1の行で実行を終えます（以降の文は実行せず、コミットもしません）。</source>
        <translation>The run ends at the %1 line (nothing after it runs, nothing is committed).</translation>
    </message>
    <message>
        <source>実行する接続先を選択して下さい。</source>
        <translation>Choose the connection to run this on.</translation>
    </message>
</context>
<context>
    <name>qzo::sql::TfrmSQLBldConnect</name>
    <message>
        <source>結合</source>
        <translation>Join</translation>
    </message>
    <message>
        <source>全行表示</source>
        <translation>All rows</translation>
    </message>
    <message>
        <source> 結合条件 </source>
        <translation> Join Condition </translation>
    </message>
    <message>
        <source>＝</source>
        <translation>=</translation>
    </message>
    <message>
        <source>＞</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>＜</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Help</translation>
    </message>
    <message>
        <source> %1 の列選択 </source>
        <translation> Columns of %1 </translation>
    </message>
</context>
<context>
    <name>qzo::sql::TfrmSQLLog</name>
    <message>
        <source>SQL 一覧</source>
        <translation>SQL List</translation>
    </message>
    <message>
        <source>選択(&amp;S)</source>
        <translation>&amp;Select</translation>
    </message>
    <message>
        <source>登録(&amp;R)</source>
        <translation>&amp;Register</translation>
    </message>
    <message>
        <source>削除(&amp;D)</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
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
        <source>検索</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>SQL履歴</source>
        <translation>SQL History</translation>
    </message>
    <message>
        <source>お気に入りSQL</source>
        <translation>Favorite SQL</translation>
    </message>
    <message>
        <source>名前の変更(&amp;M)</source>
        <translation>Rena&amp;me</translation>
    </message>
    <message>
        <source>発行日時</source>
        <translation>Executed</translation>
    </message>
    <message>
        <source>SQL名</source>
        <translation>SQL Name</translation>
    </message>
    <message>
        <source>SQL文</source>
        <translation>SQL</translation>
    </message>
    <message>
        <source>同時に複数行を移動する事は出来ません。１行だけ選択して下さい。</source>
        <translation>Several rows cannot be moved at once. Select a single row.</translation>
    </message>
    <message>
        <source>ファイルの書き込みに失敗しました。</source>
        <translation>Writing the file failed.</translation>
    </message>
    <message>
        <source>お気に入りSQLに登録しました。</source>
        <translation>Added to Favorite SQL.</translation>
    </message>
    <message>
        <source>検索対象が見つかりませんでした。</source>
        <translation>Nothing was found.</translation>
    </message>
</context>
<context>
    <name>qzo::sql::TfrmSyntaxCheck</name>
    <message>
        <source>構文エラーチェック結果</source>
        <translation>Syntax Check Result</translation>
    </message>
    <message>
        <source>修正案</source>
        <translation>Suggested fix</translation>
    </message>
    <message>
        <source>修正案のSQLを適用しますか？</source>
        <translation>Apply the suggested SQL?</translation>
    </message>
    <message>
        <source>はい</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>いいえ</source>
        <translation>No</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>qzo::sql::TfrmTableList</name>
    <message>
        <source>表の選択 - %1 @ %2</source>
        <translation>Select Tables - %1 @ %2</translation>
    </message>
    <message>
        <source>選択(&amp;O)</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>選択</source>
        <translation>Select</translation>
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
        <source>所有者</source>
        <translation>Owner</translation>
    </message>
    <message>
        <source>検&#x3000;索</source>
        <translation>Find</translation>
    </message>
</context>
<context>
    <name>qzo::sql::TqzSQLDesigner</name>
    <message>
        <source>項目名/式</source>
        <translation>Column/Expression</translation>
    </message>
    <message>
        <source>別名</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>値</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>表示</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>ソート</source>
        <translation>Sort</translation>
    </message>
    <message>
        <source>ソート順序</source>
        <translation>Sort Order</translation>
    </message>
    <message>
        <source>グルーピング</source>
        <translation>Grouping</translation>
    </message>
    <message>
        <source>抽出条件</source>
        <translation>Condition</translation>
    </message>
    <message>
        <source>昇順</source>
        <translation>Ascending</translation>
    </message>
    <message>
        <source>降順</source>
        <translation>Descending</translation>
    </message>
    <message>
        <source>この SQL は、SQLビルダ上に表示する事は出来ません。</source>
        <translation>This SQL cannot be shown in the SQL Builder.</translation>
    </message>
</context>
<context>
    <name>qzo::toolkit</name>
    <message>
        <source>&#x3000;データベース</source>
        <translation> Database</translation>
    </message>
    <message>
        <source>結果をクリップボードにコピーしますか？</source>
        <translation>Copy the result to the clipboard?</translation>
    </message>
    <message>
        <source>カンマ区切りにする(非チェック時はタブ区切り)</source>
        <translation>Separate with commas (tabs when unchecked)</translation>
    </message>
    <message>
        <source>Excelファイル(*%1)</source>
        <translation>Excel Files (*%1)</translation>
    </message>
    <message>
        <source>Excel ファイル マクロ有効(*.xlsm)</source>
        <translation>Excel Macro-Enabled Files (*.xlsm)</translation>
    </message>
    <message>
        <source>すべてのファイル(*.*)</source>
        <translation>All Files (*.*)</translation>
    </message>
    <message>
        <source>名前を付けて保存</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>ファイル名を入力して下さい。</source>
        <translation>Enter a file name.</translation>
    </message>
    <message>
        <source>ファイルを書き込めませんでした。</source>
        <translation>The file could not be written.</translation>
    </message>
    <message>
        <source>ファイルに出力しました。</source>
        <translation>The file has been written.</translation>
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
    <message>
        <source>統計情報の収集</source>
        <translation>Gathering statistics</translation>
    </message>
    <message>
        <source>統計情報の削除</source>
        <translation>Deleting statistics</translation>
    </message>
    <message>
        <source>構造チェック</source>
        <translation>The structure check</translation>
    </message>
    <message>
        <source>連鎖行チェック</source>
        <translation>The chained-row check</translation>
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
    <message>
        <source>Excel定義「%1」を削除できませんでした。</source>
        <translation>The Excel definition &quot;%1&quot; could not be deleted.</translation>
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
    <message>
        <source>処理を中断しました。
%1 件のオブジェクトのうち %2 件を処理しました。</source>
        <translation>Stopped.
Objects processed: %2 of %1.</translation>
    </message>
</context>
<context>
    <name>qzo::tools::TfrmComment</name>
    <message>
        <source>（コメントはありません）</source>
        <translation>(No comments)</translation>
    </message>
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
        <translation>Rows committed: %1 (elapsed: %2)</translation>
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
        <source>テスト用の作業表 %1 を削除できませんでした。<byte value="xd"/>
この接続で次にテストを行うときに削除します。</source>
        <translation>The test&apos;s work table %1 could not be dropped.<byte value="xd"/>
It will be dropped when the next test runs on this connection.</translation>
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
        <translation>Files done: %2 of %1</translation>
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
        <source>スクリプトの実行を中断しました。</source>
        <translation>The script run was stopped.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
( %1個のエラーが発生しました )</source>
        <translation>
( Errors: %1 )</translation>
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
        <source>WITH GRANT OPTION は権限をいったん取り消してから付与し直して外すため、%1 が付与した次の権限も取り消されます。

%2

よろしいですか？</source>
        <translation>WITH GRANT OPTION is taken away by revoking the privilege and granting it again, so the following privileges that %1 granted are revoked as well.

%2

Continue?</translation>
    </message>
    <message>
        <source>処理を中断しました。
%1 件のオブジェクトのうち %2 件の権限を変更しました。</source>
        <translation>Stopped.
Objects whose privileges were changed: %2 of %1.</translation>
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
    <message>
        <source>権限の付与</source>
        <translation>Granting the privileges</translation>
    </message>
    <message>
        <source>権限の取り消し</source>
        <translation>Revoking the privileges</translation>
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
    <message>
        <source>コマンド「%1」を削除できませんでした。</source>
        <translation>The command &quot;%1&quot; could not be deleted.</translation>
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
        <source>このExcel定義を削除しますか？</source>
        <translation>Delete this Excel definition?</translation>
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
<context>
    <name>qzo::transfer</name>
    <message>
        <source>フォルダ %1 が見つかりません。</source>
        <translation>The folder %1 was not found.</translation>
    </message>
    <message>
        <source>%1 の %2 行目の名前を %3 として読めません。
%4</source>
        <translation>The name on line %2 of %1 cannot be read as %3.
%4</translation>
    </message>
    <message>
        <source>%1 を読み込めません。
%2</source>
        <translation>Cannot read %1.
%2</translation>
    </message>
    <message>
        <source>作業フォルダ %1 を作成できません。%2 を保存できませんでした。</source>
        <translation>Cannot create the work folder %1. %2 was not saved.</translation>
    </message>
    <message>
        <source>%1 の %2 に NLS_LANG の文字セット %3 で表せない文字があります: %4</source>
        <translation>%2 in %1 holds characters that the NLS_LANG character set %3 cannot represent: %4</translation>
    </message>
    <message>
        <source>権限不足により機能を利用できません。</source>
        <translation>You lack the privileges to use this function.</translation>
    </message>
    <message>
        <source>%1 は保存先の外を指しています。</source>
        <translation>%1 points outside the destination folder.</translation>
    </message>
    <message>
        <source>%1 に書き込めない文字があります: %2</source>
        <translation>%1 cannot hold these characters: %2</translation>
    </message>
    <message>
        <source>%1 に書き込めませんでした。%2</source>
        <translation>Could not write to %1. %2</translation>
    </message>
    <message>
        <source>%1.%2 の列を読み込めませんでした。表が存在しないか、参照する権限がありません。</source>
        <translation>Could not read the columns of %1.%2. The table does not exist or you lack the privilege to see it.</translation>
    </message>
    <message>
        <source>%1 を作成できませんでした。%2</source>
        <translation>Could not create %1. %2</translation>
    </message>
    <message>
        <source>%1 に NLS_LANG の文字セット %2 で表せない文字があります: %3</source>
        <translation>%1 holds characters that the NLS_LANG character set %2 cannot represent: %3</translation>
    </message>
    <message>
        <source>処理を完了しました。
ただし次の列の値は改行 (CR LF) を含むため、SQL*Loader では1行が2つのレコードに分かれ、読み込まれません。</source>
        <translation>Finished.
However, values of the following columns contain line breaks (CR LF), so SQL*Loader splits each such row into two records and does not load it.</translation>
    </message>
    <message>
        <source>
%1 の列 %2: %3 行</source>
        <translation>
%1, column %2 (rows: %3)</translation>
    </message>
</context>
<context>
    <name>qzo::transfer::TExportWindow</name>
    <message>
        <source> エクスポート方法 </source>
        <translation> Export Mode </translation>
    </message>
    <message>
        <source>全データベース</source>
        <translation>Full database</translation>
    </message>
    <message>
        <source>ユーザー指定</source>
        <translation>Users</translation>
    </message>
    <message>
        <source>テーブル指定</source>
        <translation>Tables</translation>
    </message>
    <message>
        <source>表領域指定</source>
        <translation>Tablespaces</translation>
    </message>
    <message>
        <source>エクスポート方法を選択して下さい。</source>
        <translation>Choose an export mode.</translation>
    </message>
    <message>
        <source>対象オブジェクトを選択して下さい。</source>
        <translation>Choose the objects.</translation>
    </message>
</context>
<context>
    <name>qzo::transfer::TImportWindow</name>
    <message>
        <source> インポート方法 </source>
        <translation> Import Mode </translation>
    </message>
    <message>
        <source>全データベース</source>
        <translation>Full database</translation>
    </message>
    <message>
        <source>ユーザー指定</source>
        <translation>Users</translation>
    </message>
    <message>
        <source>テーブル指定</source>
        <translation>Tables</translation>
    </message>
    <message>
        <source> 対象ユーザー指定 </source>
        <translation> Users </translation>
    </message>
    <message>
        <source>追加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source> 対象テーブル指定 </source>
        <translation> Tables </translation>
    </message>
    <message>
        <source>インポート方法を選択して下さい。</source>
        <translation>Choose an import mode.</translation>
    </message>
    <message>
        <source>入力ファイル名を入力して下さい。</source>
        <translation>Enter the input file name.</translation>
    </message>
    <message>
        <source>対象ユーザーを選択して下さい。</source>
        <translation>Choose the users.</translation>
    </message>
    <message>
        <source>対象テーブルを選択して下さい。</source>
        <translation>Choose the tables.</translation>
    </message>
</context>
<context>
    <name>qzo::transfer::TToolKind</name>
    <message>
        <source>エクスポート</source>
        <translation>the export</translation>
    </message>
    <message>
        <source>インポート</source>
        <translation>the import</translation>
    </message>
    <message>
        <source>ロード</source>
        <translation>the load</translation>
    </message>
</context>
<context>
    <name>qzo::transfer::TfraSelect</name>
    <message>
        <source>所有者</source>
        <translation>Owner</translation>
    </message>
    <message>
        <source>オブジェクト名</source>
        <translation>Object Name</translation>
    </message>
    <message>
        <source>選択可能オブジェクト</source>
        <translation>Available objects</translation>
    </message>
    <message>
        <source>対象オブジェクト</source>
        <translation>Chosen objects</translation>
    </message>
    <message>
        <source>選択可能オブジェクトを検索</source>
        <translation>Find available objects</translation>
    </message>
    <message>
        <source>検索</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>全て追加</source>
        <translation>Add All</translation>
    </message>
    <message>
        <source>追加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>全て削除</source>
        <translation>Remove All</translation>
    </message>
</context>
<context>
    <name>qzo::transfer::TfrmClassicRun</name>
    <message>
        <source>バッググラウンド実行</source>
        <translation>Run in background</translation>
    </message>
    <message>
        <source>ログ出力</source>
        <translation>Write log</translation>
    </message>
    <message>
        <source>バッファ長(バイト)</source>
        <translation>Buffer size (bytes)</translation>
    </message>
    <message>
        <source>レコード長(バイト)</source>
        <translation>Record length (bytes)</translation>
    </message>
    <message>
        <source>ログ出力の設定</source>
        <translation>Log File</translation>
    </message>
    <message>
        <source>ログファイル(*.LOG)</source>
        <translation>Log Files (*.LOG)</translation>
    </message>
    <message>
        <source>すべてのファイル(*.*)</source>
        <translation>All Files (*.*)</translation>
    </message>
</context>
<context>
    <name>qzo::transfer::TfrmExp</name>
    <message>
        <source>エクスポート - %1</source>
        <translation>Export - %1</translation>
    </message>
    <message>
        <source>ファイル名</source>
        <translation>File name</translation>
    </message>
    <message>
        <source> 同時にエクスポートするオブジェクト </source>
        <translation> Export Together With </translation>
    </message>
    <message>
        <source>エクステント圧縮</source>
        <translation>Compress extents</translation>
    </message>
    <message>
        <source> 増分エクスポートの種類 </source>
        <translation> Incremental Export Type </translation>
    </message>
    <message>
        <source>なし</source>
        <translation>None</translation>
    </message>
    <message>
        <source>完全</source>
        <translation>Compute</translation>
    </message>
    <message>
        <source>累積</source>
        <translation>Cumulative</translation>
    </message>
    <message>
        <source>増分</source>
        <translation>Incremental</translation>
    </message>
    <message>
        <source>表相互の一貫性</source>
        <translation>Consistent across tables</translation>
    </message>
    <message>
        <source> オブジェクトの分析 </source>
        <translation> Statistics </translation>
    </message>
    <message>
        <source>見積</source>
        <translation>Estimate</translation>
    </message>
    <message>
        <source>完全</source>
        <comment>statistics</comment>
        <translation>Compute</translation>
    </message>
    <message>
        <source>結果をDB表に記録</source>
        <translation>Record in the database</translation>
    </message>
    <message>
        <source>エクスポートするファイル名の設定</source>
        <translation>Export File</translation>
    </message>
    <message>
        <source>エクスポートファイル(*.DMP)</source>
        <translation>Export Files (*.DMP)</translation>
    </message>
    <message>
        <source>すべてのファイル(*.*)</source>
        <translation>All Files (*.*)</translation>
    </message>
    <message>
        <source>出力ファイル名を入力して下さい。</source>
        <translation>Enter the output file name.</translation>
    </message>
    <message>
        <source>指定したファイルは既に存在しています。上書きしますか？</source>
        <translation>The file already exists. Overwrite it?</translation>
    </message>
    <message>
        <source>%1 を退避できませんでした。</source>
        <translation>%1 could not be moved aside.</translation>
    </message>
    <message>
        <source>%1 は書き込みを終えていないため削除しました。</source>
        <translation>%1 was not written to its end and has been deleted.</translation>
    </message>
    <message>
        <source>%1 は書き込みを終えていないため、実行前のファイルに戻しました。</source>
        <translation>%1 was not written to its end; the file from before the run has been put back.</translation>
    </message>
    <message>
        <source>%1 を %2 に戻せませんでした。</source>
        <translation>Could not put %1 back as %2.</translation>
    </message>
    <message>
        <source>%1 への前回のエクスポートは終わっていなかったため、書きかけのファイルを削除し、実行前のファイルに戻しました。</source>
        <translation>The last export to %1 did not end: its unfinished file has been deleted and the file from before that run put back.</translation>
    </message>
</context>
<context>
    <name>qzo::transfer::TfrmExpdp</name>
    <message>
        <source>エクスポート DataPump - %1</source>
        <translation>Data Pump Export - %1</translation>
    </message>
    <message>
        <source>ディレクトリオブジェクト</source>
        <translation>Directory</translation>
    </message>
    <message>
        <source>ファイル名</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>ダンプファイルを上書きする</source>
        <translation>Overwrite the dump file</translation>
    </message>
    <message>
        <source> 同時にエクスポートするオブジェクト </source>
        <translation> Export Together With </translation>
    </message>
    <message>
        <source>圧縮設定</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>対象</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>圧縮レベル</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>ディレクトリオブジェクトを入力して下さい。</source>
        <translation>Enter the directory object.</translation>
    </message>
    <message>
        <source>出力ファイル名を入力して下さい。</source>
        <translation>Enter the output file name.</translation>
    </message>
    <message>
        <source>ログのディレクトリオブジェクトを入力して下さい。</source>
        <translation>Enter the directory object of the log.</translation>
    </message>
    <message>
        <source>指定したファイルは既に存在しています。別名で保存してください。</source>
        <translation>The file already exists. Save under another name.</translation>
    </message>
</context>
<context>
    <name>qzo::transfer::TfrmImp</name>
    <message>
        <source>インポート - %1</source>
        <translation>Import - %1</translation>
    </message>
    <message>
        <source>ファイル名</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>一覧</source>
        <translation>List</translation>
    </message>
    <message>
        <source> 同時にインポートするオブジェクト </source>
        <translation> Import Together With </translation>
    </message>
    <message>
        <source> 増分インポートの種類 </source>
        <translation> Incremental Import Type </translation>
    </message>
    <message>
        <source>なし</source>
        <translation>None</translation>
    </message>
    <message>
        <source>復元</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>システム</source>
        <translation>System</translation>
    </message>
    <message>
        <source>表/索引情報</source>
        <translation>Table/index DDL file</translation>
    </message>
    <message>
        <source>作成時エラー無視</source>
        <translation>Ignore create errors</translation>
    </message>
    <message>
        <source>配列挿入後にコミット</source>
        <translation>Commit after each array insert</translation>
    </message>
    <message>
        <source>表領域データ・ファイルの上書き</source>
        <translation>Reuse tablespace data files</translation>
    </message>
    <message>
        <source>インポートするファイルの選択</source>
        <translation>Choose the File to Import</translation>
    </message>
    <message>
        <source>エクスポートファイル(*.DMP)</source>
        <translation>Export Files (*.DMP)</translation>
    </message>
    <message>
        <source>すべてのファイル(*.*)</source>
        <translation>All Files (*.*)</translation>
    </message>
    <message>
        <source>ユーザー名を指定して下さい。</source>
        <translation>Enter a user name.</translation>
    </message>
    <message>
        <source>テーブル名を指定して下さい。</source>
        <translation>Enter a table name.</translation>
    </message>
    <message>
        <source>表/索引情報の設定</source>
        <translation>Table/Index DDL File</translation>
    </message>
    <message>
        <source>SQLファイル(*.sql)</source>
        <translation>SQL Files (*.sql)</translation>
    </message>
    <message>
        <source>%1 を開けません。
%2</source>
        <translation>Cannot open %1.
%2</translation>
    </message>
    <message>
        <source> [ESC]キーを押すと処理を中断</source>
        <translation> Press [ESC] to stop</translation>
    </message>
</context>
<context>
    <name>qzo::transfer::TfrmImpdp</name>
    <message>
        <source>ダンプファイルの一覧の作成を中断しました。</source>
        <translation>Listing the dump file stopped.</translation>
    </message>
    <message>
        <source>インポート DataPump - %1</source>
        <translation>Data Pump Import - %1</translation>
    </message>
    <message>
        <source>ファイル名</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>一覧</source>
        <translation>List</translation>
    </message>
    <message>
        <source>ディレクトリオブジェクト</source>
        <translation>Directory</translation>
    </message>
    <message>
        <source> 同時にインポートするオブジェクト </source>
        <translation> Import Together With </translation>
    </message>
    <message>
        <source>表領域データ・ファイルの上書き</source>
        <translation>Reuse tablespace data files</translation>
    </message>
    <message>
        <source>ログ出力</source>
        <translation>Write log</translation>
    </message>
    <message>
        <source>表が存在する場合に実行する処理</source>
        <translation>When the table exists</translation>
    </message>
    <message>
        <source>スキップ</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>追加</source>
        <translation>Append</translation>
    </message>
    <message>
        <source>切捨て</source>
        <translation>Truncate</translation>
    </message>
    <message>
        <source>置換</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>表/索引情報</source>
        <translation>Table/index DDL file</translation>
    </message>
    <message>
        <source>実行時のエラーをスキップする(CONTINUE_LOAD_ON_FORMAT_ERRORオプション)</source>
        <translation>Skip errors while loading (CONTINUE_LOAD_ON_FORMAT_ERROR)</translation>
    </message>
    <message>
        <source>インポートするファイルの選択</source>
        <translation>Choose the File to Import</translation>
    </message>
    <message>
        <source>エクスポートファイル(*.DMP *.dmp)</source>
        <translation>Export Files (*.DMP *.dmp)</translation>
    </message>
    <message>
        <source>すべてのファイル(*)</source>
        <translation>All Files (*)</translation>
    </message>
    <message>
        <source>ユーザー名を指定して下さい。</source>
        <translation>Enter a user name.</translation>
    </message>
    <message>
        <source>テーブル名を指定して下さい。</source>
        <translation>Enter a table name.</translation>
    </message>
    <message>
        <source>全DBを出力した場合など、Dumpファイルのサイズにより、
一覧表示まで数分～数十分かかる場合があります。よろしいですか？</source>
        <translation>Depending on the size of the dump file (a full database export, for example),
the list may take several minutes to tens of minutes. Continue?</translation>
    </message>
    <message>
        <source>ファイル %1 を削除できませんでした。</source>
        <translation>Could not delete the file %1.</translation>
    </message>
    <message>
        <source>%1 は終了コード %2 で終了しました。結果ログを確認して下さい。</source>
        <translation>%1 ended with exit code %2. Check the log.</translation>
    </message>
    <message>
        <source>%1 の実行に失敗しました。
%2</source>
        <translation>Could not run %1.
%2</translation>
    </message>
    <message>
        <source>ファイル %1 は開けません。指定されたファイルが見つかりません。 </source>
        <translation>Cannot open the file %1. The file was not found. </translation>
    </message>
    <message>
        <source> [ESC]キーを押すと処理を中断</source>
        <translation> Press [ESC] to stop</translation>
    </message>
    <message>
        <source>%1 を読み込めません。
%2</source>
        <translation>Cannot read %1.
%2</translation>
    </message>
</context>
<context>
    <name>qzo::transfer::TfrmLoader</name>
    <message>
        <source>ロード - %1</source>
        <translation>Load - %1</translation>
    </message>
    <message>
        <source>(パスワードﾞ)</source>
        <translation>(Password)</translation>
    </message>
    <message>
        <source>DB→ファイル</source>
        <translation>DB to File</translation>
    </message>
    <message>
        <source>ファイル→DB</source>
        <translation>File to DB</translation>
    </message>
    <message>
        <source>結果ログ</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>保存先</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>制御ファイルを出力する(*.CTL)</source>
        <translation>Write control files (*.CTL)</translation>
    </message>
    <message>
        <source>データファイルを出力する(*.DAT)</source>
        <translation>Write data files (*.DAT)</translation>
    </message>
    <message>
        <source>制御ファイル</source>
        <translation>Control file</translation>
    </message>
    <message>
        <source>データファイル</source>
        <translation>Data file</translation>
    </message>
    <message>
        <source>ログファイル</source>
        <translation>Log file</translation>
    </message>
    <message>
        <source>不良ファイル</source>
        <translation>Bad file</translation>
    </message>
    <message>
        <source>廃棄ファイル</source>
        <translation>Discard file</translation>
    </message>
    <message>
        <source>読み飛ばすレコード数</source>
        <translation>Records to skip</translation>
    </message>
    <message>
        <source>許容廃棄レコード数</source>
        <translation>Discards allowed</translation>
    </message>
    <message>
        <source>ロードするレコード数</source>
        <translation>Records to load</translation>
    </message>
    <message>
        <source>許容エラー数</source>
        <translation>Errors allowed</translation>
    </message>
    <message>
        <source>コミットあたり行数</source>
        <translation>Rows per commit</translation>
    </message>
    <message>
        <source>バインド配列数(バイト)</source>
        <translation>Bind array size (bytes)</translation>
    </message>
    <message>
        <source>ダイレクトロード</source>
        <translation>Direct path load</translation>
    </message>
    <message>
        <source>使用ツール</source>
        <translation>Tool</translation>
    </message>
    <message>
        <source>すべてのファイル(*)</source>
        <translation>All Files (*)</translation>
    </message>
    <message>
        <source>制御ファイルの選択</source>
        <translation>Choose Control File</translation>
    </message>
    <message>
        <source>制御ファイル(*.CTL)</source>
        <translation>Control Files (*.CTL)</translation>
    </message>
    <message>
        <source>データファイルの選択</source>
        <translation>Choose Data File</translation>
    </message>
    <message>
        <source>データファイル(*.DAT)</source>
        <translation>Data Files (*.DAT)</translation>
    </message>
    <message>
        <source>出力先を選択して下さい。</source>
        <translation>Choose the destination folder.</translation>
    </message>
    <message>
        <source>制御ファイル名を入力して下さい。</source>
        <translation>Enter the control file name.</translation>
    </message>
    <message>
        <source>制御ファイルが見つかりません。</source>
        <translation>The control file was not found.</translation>
    </message>
    <message>
        <source>データファイルが見つかりません。</source>
        <translation>The data file was not found.</translation>
    </message>
    <message>
        <source>使用ツールを指定してください。</source>
        <translation>Choose the tool.</translation>
    </message>
    <message>
        <source>ファイルの内容をデータベースに読み込みます。よろしいですか？</source>
        <translation>Load the file into the database?</translation>
    </message>
    <message>
        <source>保存先ディレクトリ名を入力して下さい。</source>
        <translation>Enter the destination folder name.</translation>
    </message>
    <message>
        <source>オプション設定がUTF-7に設定されている為、出力できません。</source>
        <translation>Cannot write the files because the encoding option is set to UTF-7.</translation>
    </message>
    <message>
        <source>データベースの内容をファイルに書き込みます。よろしいですか？</source>
        <translation>Write the database contents to files?</translation>
    </message>
    <message>
        <source>保存先ディレクトリ %1 を作成できませんでした。</source>
        <translation>Could not create the destination folder %1.</translation>
    </message>
    <message>
        <source>%1.%2 (%3 行) %4</source>
        <translation>%1.%2 (rows: %3) %4</translation>
    </message>
    <message>
        <source>処理を中断しました。</source>
        <translation>Stopped.</translation>
    </message>
    <message>
        <source>%1 を出力できませんでした。
%2</source>
        <translation>Could not write %1.
%2</translation>
    </message>
    <message>
        <source>処理を完了しました。</source>
        <translation>Finished.</translation>
    </message>
</context>
<context>
    <name>qzo::transfer::TfrmPickList</name>
    <message>
        <source>インポート可能オブジェクト一覧</source>
        <translation>Importable Objects</translation>
    </message>
    <message>
        <source>選択(&amp;S)</source>
        <translation>&amp;Select</translation>
    </message>
    <message>
        <source>最新(&amp;R)</source>
        <translation>&amp;Refresh</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
</context>
<context>
    <name>qzo::transfer::TfrmToolRun</name>
    <message>
        <source>実行(&amp;E)</source>
        <translation>&amp;Run</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&#x3000;データベース</source>
        <translation> Database</translation>
    </message>
    <message>
        <source> 接続ユーザー </source>
        <translation> Connect As </translation>
    </message>
    <message>
        <source>現行ユーザーを使用</source>
        <translation>Current user</translation>
    </message>
    <message>
        <source>ユーザーを指定</source>
        <translation>Another user</translation>
    </message>
    <message>
        <source>(ユーザー)</source>
        <translation>(User)</translation>
    </message>
    <message>
        <source>(パスワード)</source>
        <translation>(Password)</translation>
    </message>
    <message>
        <source>バックグラウンド実行</source>
        <translation>Run in background</translation>
    </message>
    <message>
        <source>ログファイルの生成</source>
        <translation>Write a log file</translation>
    </message>
    <message>
        <source>設定可能なオプション</source>
        <translation>Available Options</translation>
    </message>
    <message>
        <source>その他オプション：上記以外のオプションについても以下に記述することで指定が可能です。</source>
        <translation>Other options: options not listed above can be given by writing them below.</translation>
    </message>
    <message>
        <source>選択</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>オプション</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>結果ログ</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>使用ツール</source>
        <translation>Tool</translation>
    </message>
    <message>
        <source>権限</source>
        <translation>Grants</translation>
    </message>
    <message>
        <source>索引</source>
        <translation>Indexes</translation>
    </message>
    <message>
        <source>データ行</source>
        <translation>Rows</translation>
    </message>
    <message>
        <source>制約</source>
        <translation>Constraints</translation>
    </message>
    <message>
        <source>ログファイル名</source>
        <translation>Log file name</translation>
    </message>
    <message>
        <source>ディレクトリオブジェクト</source>
        <translation>Directory</translation>
    </message>
    <message>
        <source>並列化設定</source>
        <translation>Parallelism</translation>
    </message>
    <message>
        <source>プロセス最大数</source>
        <translation>Maximum processes</translation>
    </message>
    <message>
        <source>ユーザーを入力して下さい。</source>
        <translation>Enter the user.</translation>
    </message>
    <message>
        <source>パスワードを入力して下さい。</source>
        <translation>Enter the password.</translation>
    </message>
    <message>
        <source>ログ出力ファイルを入力して下さい。</source>
        <translation>Enter the log file.</translation>
    </message>
    <message>
        <source>使用ツールを指定してください。</source>
        <translation>Choose the tool.</translation>
    </message>
    <message>
        <source>使用ツールを入力して下さい。</source>
        <translation>Enter the tool.</translation>
    </message>
    <message>
        <source>使用ツールで指定されたパスが見つかりません。
%1</source>
        <translation>The tool&apos;s path was not found.
%1</translation>
    </message>
    <message>
        <source>並列化設定のプロセス最大数を入力して下さい。</source>
        <translation>Enter the maximum number of processes for parallelism.</translation>
    </message>
    <message>
        <source>並列化設定のプロセス最大数は1以上の整数値を入力して下さい。</source>
        <translation>Enter a whole number of 1 or more as the maximum number of processes.</translation>
    </message>
    <message>
        <source>%1を開始します。よろしいですか？</source>
        <translation>Start %1?</translation>
    </message>
    <message>
        <source>%1 の実行に失敗しました。
%2</source>
        <translation>Could not run %1.
%2</translation>
    </message>
    <message>
        <source>%1を開始しました。
終了確認はセッション情報画面で行って下さい。</source>
        <translation>Started %1.
Check in the Sessions window when it has ended.</translation>
    </message>
    <message>
        <source>%1 の実行に失敗しました。</source>
        <translation>Could not run %1.</translation>
    </message>
    <message>
        <source>%1を完了しました。</source>
        <translation>Finished %1.</translation>
    </message>
    <message>
        <source>%1 は終了コード %2 で終了しました。結果ログを確認して下さい。</source>
        <translation>%1 ended with exit code %2. Check the log.</translation>
    </message>
    <message>
        <source>%1 は正常に終了しませんでした。結果ログを確認して下さい。</source>
        <translation>%1 did not end normally. Check the log.</translation>
    </message>
    <message>
        <source>表/索引情報を %1 に書き出しました。データベースには何もインポートしていません。</source>
        <translation>Wrote the table and index definitions to %1. Nothing was imported into the database.</translation>
    </message>
    <message>
        <source>%1を中断しました。結果ログを確認して下さい。</source>
        <translation>Stopped %1. Check the log.</translation>
    </message>
    <message>
        <source>ログファイル %1 を読み込めませんでした。%2</source>
        <translation>Could not read the log file %1. %2</translation>
    </message>
    <message>
        <source>使用ツールの選択</source>
        <translation>Choose Tool</translation>
    </message>
    <message>
        <source>すべてのファイル(*)</source>
        <translation>All Files (*)</translation>
    </message>
    <message>
        <source>ヘルプを表示できませんでした。</source>
        <translation>Could not show the help.</translation>
    </message>
    <message>
        <source>Data Pump のジョブ %1 はサーバーで続いています。止めるには %2 ATTACH=ジョブ名 で接続し、KILL_JOB を実行して下さい。</source>
        <translation>The Data Pump job %1 goes on in the server. To stop it, attach to it with %2 ATTACH=job_name and enter KILL_JOB.</translation>
    </message>
    <message>
        <source>Data Pump のジョブはサーバーで続いている場合があります。USER_DATAPUMP_JOBS で確かめ、%1 ATTACH=ジョブ名 で接続して KILL_JOB を実行して下さい。</source>
        <translation>The Data Pump job may go on in the server. Look it up in USER_DATAPUMP_JOBS, attach to it with %1 ATTACH=job_name and enter KILL_JOB.</translation>
    </message>
    <message>
        <source>%1を完了しましたが、警告またはエラーが出力されました。結果ログを確認して下さい。</source>
        <translation>Finished %1, but the tool reported warnings or errors. Check the log.</translation>
    </message>
</context>
<context>
    <name>qzo::tuning::TTraceCommands</name>
    <message>
        <source>開始(&amp;S)</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>停止(&amp;E)</source>
        <translation>St&amp;op</translation>
    </message>
    <message>
        <source>表示(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>トレースフォルダ選択</source>
        <translation>Select Trace Folder</translation>
    </message>
    <message>
        <source>実行計画(&amp;P)</source>
        <translation>Execution &amp;Plan</translation>
    </message>
    <message>
        <source>SQL文をコピー(&amp;C)</source>
        <translation>&amp;Copy SQL</translation>
    </message>
    <message>
        <source>出力(&amp;P)</source>
        <translation>O&amp;utput</translation>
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
        <source>選択(&amp;D)</source>
        <translation>Fol&amp;der</translation>
    </message>
</context>
<context>
    <name>qzo::tuning::TTraceList</name>
    <message>
        <source>リストのインデックスが範囲を超えています (%1)</source>
        <translation>List index out of range (%1)</translation>
    </message>
    <message>
        <source>処理を中断します。</source>
        <translation>Cancelled.</translation>
    </message>
    <message>
        <source>読み込みエラー</source>
        <translation>Read error</translation>
    </message>
    <message>
        <source>次のフォルダにはトレースファイルとして読めるファイルがありませんでした。<byte value="xd"/>
%1</source>
        <translation>The following folder holds no file that can be read as a trace file.<byte value="xd"/>
%1</translation>
    </message>
</context>
<context>
    <name>qzo::tuning::TfrmDBTest</name>
    <message>
        <source>処理を中断します。</source>
        <translation>Cancelled.</translation>
    </message>
    <message>
        <source>読み込みエラー</source>
        <translation>Read error</translation>
    </message>
    <message>
        <source>DB負荷テスト</source>
        <translation>DB Load Test</translation>
    </message>
    <message>
        <source>実行(&amp;E)</source>
        <translation>&amp;Run</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>実行コマンドのスクリプト出力(&amp;S)</source>
        <translation>Export the Commands as a &amp;Script</translation>
    </message>
    <message>
        <source>実行結果のEXCEL出力(&amp;R)</source>
        <translation>Export the &amp;Results to Excel</translation>
    </message>
    <message>
        <source>出力(&amp;O)</source>
        <translation>&amp;Output</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>同時接続数</source>
        <translation>Concurrent sessions</translation>
    </message>
    <message>
        <source>接続間隔</source>
        <translation>Logon interval</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>s</translation>
    </message>
    <message>
        <source> 接続ユーザー </source>
        <translation> Logon User </translation>
    </message>
    <message>
        <source>現行ユーザーを使用</source>
        <translation>Use the current user</translation>
    </message>
    <message>
        <source>ユーザーを指定</source>
        <translation>Specify a user</translation>
    </message>
    <message>
        <source>(ユーザー)</source>
        <translation>(User)</translation>
    </message>
    <message>
        <source>(パスワード)</source>
        <translation>(Password)</translation>
    </message>
    <message>
        <source>行の追加</source>
        <translation>Add Row</translation>
    </message>
    <message>
        <source>行の削除</source>
        <translation>Delete Row</translation>
    </message>
    <message>
        <source>スクリプト読み込み</source>
        <translation>Load Script</translation>
    </message>
    <message>
        <source>すべての行を削除</source>
        <translation>Delete All Rows</translation>
    </message>
    <message>
        <source>エラーを無視する</source>
        <translation>Ignore errors</translation>
    </message>
    <message>
        <source>コマンド</source>
        <translation>Command</translation>
    </message>
    <message>
        <source>中止(&amp;A)</source>
        <translation>&amp;Abort</translation>
    </message>
    <message>
        <source>結果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>経過時間</source>
        <translation>Elapsed time</translation>
    </message>
    <message>
        <source>処理完了数</source>
        <translation>Completed</translation>
    </message>
    <message>
        <source>ロック発生</source>
        <translation>Lock waits</translation>
    </message>
    <message>
        <source>統計情報</source>
        <translation>Statistic</translation>
    </message>
    <message>
        <source>値</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>説明</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>コマンドをすべて削除します。よろしいですか？</source>
        <translation>Delete all commands?</translation>
    </message>
    <message>
        <source>ファイルを開く</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>SQLファイル(*.sql)</source>
        <translation>SQL files (*.sql)</translation>
    </message>
    <message>
        <source>トレースファイル(*.TRC)</source>
        <translation>Trace files (*.TRC)</translation>
    </message>
    <message>
        <source>すべてのファイル(*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
    <message>
        <source>ファイルを読み込めませんでした。<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <translation>The file could not be read.<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>名前を付けて保存</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>スクリプトに出力しました。</source>
        <translation>The script was written.</translation>
    </message>
    <message>
        <source>ファイルに出力しました。</source>
        <translation>The file was written.</translation>
    </message>
    <message>
        <source>(ログオンに失敗したセッション: %1)</source>
        <translation> (sessions that failed to log on: %1)</translation>
    </message>
    <message>
        <source>負荷テストを中断しました。</source>
        <translation>The load test was stopped.</translation>
    </message>
    <message>
        <source>負荷テストを実行できませんでした。</source>
        <translation>The load test could not run.</translation>
    </message>
    <message>
        <source>負荷テストが完了しました。</source>
        <translation>The load test is complete.</translation>
    </message>
    <message>
        <source>セッション作成中…</source>
        <translation>Creating sessions…</translation>
    </message>
    <message>
        <source>負荷テスト実行中...</source>
        <translation>Load test running...</translation>
    </message>
    <message>
        <source>経過時間         : %1秒</source>
        <translation>Elapsed time       : %1 s</translation>
    </message>
    <message>
        <source>接続セッション数 : %1</source>
        <translation>Sessions           : %1</translation>
    </message>
    <message>
        <source>  うち処理完了数 : %1</source>
        <translation>  completed        : %1</translation>
    </message>
    <message>
        <source>  うちログオン失敗数 : %1</source>
        <translation>  failed to log on : %1</translation>
    </message>
    <message>
        <source>ロック待ち時間 : %1ミリ秒</source>
        <translation>Lock wait time : %1 ms</translation>
    </message>
    <message>
        <source>作業負荷がない場合の1秒当たりのCPU平均サイクル数</source>
        <translation>Average CPU cycles per second without workload</translation>
    </message>
    <message>
        <source>作業負荷がある場合の1秒当たりのCPU平均サイクル数</source>
        <translation>Average CPU cycles per second with workload</translation>
    </message>
    <message>
        <source>シーク時間、待機時間およびOS オーバーヘッド時間</source>
        <translation>Seek time, latency and OS overhead time</translation>
    </message>
    <message>
        <source>1要求あたりの読込み速度</source>
        <translation>I/O transfer speed per request</translation>
    </message>
    <message>
        <source>最大I/Oスループット</source>
        <translation>Maximum I/O throughput</translation>
    </message>
    <message>
        <source>単一ブロック平均読込み時間</source>
        <translation>Average single-block read time</translation>
    </message>
    <message>
        <source>負荷テストの間、サーバーのシステム統計を収集します。<byte value="xd"/>
インスタンスのオプティマイザが使うシステム統計が書き換えられます。収集しますか？<byte value="xd"/>
(「いいえ」では統計を収集せずに実行します。)</source>
        <translation>System statistics are gathered on the server during the load test.<byte value="xd"/>
This replaces the system statistics the instance&apos;s optimizer uses. Gather them?<byte value="xd"/>
(&quot;No&quot; runs the test without gathering.)</translation>
    </message>
    <message>
        <source>接続数は0以上の整数で入力してください。</source>
        <translation>Enter a whole number above 0 for the sessions.</translation>
    </message>
    <message>
        <source>ユーザーを入力して下さい。</source>
        <translation>Enter the user.</translation>
    </message>
    <message>
        <source>パスワードを入力して下さい。</source>
        <translation>Enter the password.</translation>
    </message>
    <message>
        <source>システム統計の収集を停止できませんでした。収集はサーバーで続いています。<byte value="xd"/>
%1</source>
        <translation>The gathering of system statistics could not be stopped; it goes on on the server.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>コマンドNO:%1<byte value="xd"/>
%2</source>
        <translation>Command no.: %1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>ログオンに失敗しました。<byte value="xd"/>
%1</source>
        <translation>Logon failed.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>システム統計の収集</source>
        <translation>Gathering system statistics</translation>
    </message>
    <message>
        <source>システム統計の収集の停止</source>
        <translation>Stopping the gathering of system statistics</translation>
    </message>
    <message>
        <source>システム統計の収集を停止しませんでした。収集はサーバーで続いています。</source>
        <translation>The gathering of system statistics was not stopped; it goes on on the server.</translation>
    </message>
</context>
<context>
    <name>qzo::tuning::TfrmIndexAdviser</name>
    <message>
        <source>              【テスト結果】              <byte value="xd"/>
<byte value="xd"/>
[インデックス作成前]&#x3000;&#x3000;%1<byte value="xd"/>
[インデックス作成後]&#x3000;&#x3000;%2<byte value="xd"/>
-------------------------<byte value="xd"/>
[&#x3000; &#x3000; &#x3000;結果      &#x3000;] &#x3000;%3<byte value="xd"/>
<byte value="xd"/>
※単位：コスト&#x3000;(実行計画より算出します。<byte value="xd"/>
コストが少ないほど処理時間は早くなります。)</source>
        <translation>           [Test Result]           <byte value="xd"/>
<byte value="xd"/>
[Before the index]  %1<byte value="xd"/>
[After the index]   %2<byte value="xd"/>
-------------------------<byte value="xd"/>
[Difference]        %3<byte value="xd"/>
<byte value="xd"/>
* Unit: cost (from the execution plan;<byte value="xd"/>
the lower the cost, the shorter the run.)</translation>
    </message>
    <message>
        <source>インデックスアドバイザ</source>
        <translation>Index Advisor</translation>
    </message>
    <message>
        <source>解析(&amp;E)</source>
        <translation>&amp;Analyze</translation>
    </message>
    <message>
        <source>入力したSQL文を解析します。</source>
        <translation>Analyzes the SQL entered.</translation>
    </message>
    <message>
        <source>前(&amp;P)</source>
        <translation>&amp;Previous</translation>
    </message>
    <message>
        <source>過去に実行したSQL文を呼び出します。</source>
        <translation>Recalls SQL analyzed before.</translation>
    </message>
    <message>
        <source>次(&amp;N)</source>
        <translation>&amp;Next</translation>
    </message>
    <message>
        <source>履歴(&amp;L)</source>
        <translation>&amp;History</translation>
    </message>
    <message>
        <source>過去に実行したSQL文を一覧表示します。</source>
        <translation>Lists the SQL analyzed before.</translation>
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
        <source>作成</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>インデックスを作成します。</source>
        <translation>Creates the index.</translation>
    </message>
    <message>
        <source>テスト</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>インデックス作成前と作成後の、それぞれの実行コストを計測します。</source>
        <translation>Measures the cost before and after creating the index.</translation>
    </message>
    <message>
        <source>名前の変更</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>インデックス名を変更します。</source>
        <translation>Renames the index.</translation>
    </message>
    <message>
        <source>作成するインデックス列の上限数</source>
        <translation>Maximum columns per index</translation>
    </message>
    <message>
        <source>現在のインデックス</source>
        <translation>Existing Index</translation>
    </message>
    <message>
        <source>タイプ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>パラメータ</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>使用 / 未使用</source>
        <translation>Used / Unused</translation>
    </message>
    <message>
        <source>作成するインデックス</source>
        <translation>Proposed Index</translation>
    </message>
    <message>
        <source>未作成/作成済</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>開く(&amp;O)</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>削除(&amp;D)</source>
        <translation>&amp;Drop</translation>
    </message>
    <message>
        <source>有効にする(&amp;V)</source>
        <translation>Make &amp;Visible</translation>
    </message>
    <message>
        <source>無効にする(&amp;I)</source>
        <translation>Make &amp;Invisible</translation>
    </message>
    <message>
        <source>作成するインデックス列の上限数は1以上の整数で入力して下さい。</source>
        <translation>Enter a whole number of 1 or more for the maximum columns per index.</translation>
    </message>
    <message>
        <source>使用</source>
        <translation>Used</translation>
    </message>
    <message>
        <source>未使用</source>
        <translation>Unused</translation>
    </message>
    <message>
        <source>未作成</source>
        <translation>Not created</translation>
    </message>
    <message>
        <source>作成済</source>
        <translation>Created</translation>
    </message>
    <message>
        <source>コストを計算できません。</source>
        <translation>The cost cannot be calculated.</translation>
    </message>
    <message>
        <source>インデックスを削除しますか？</source>
        <translation>Drop the index?</translation>
    </message>
    <message>
        <source>このインデックスが他のSQLで使用される場合もありますが、<byte value="xd"/>
インデックスを削除しますか？</source>
        <translation>Other SQL may use this index.<byte value="xd"/>
Drop the index?</translation>
    </message>
    <message>
        <source>インデックスが削除されました。</source>
        <translation>The index was dropped.</translation>
    </message>
    <message>
        <source>インデックスを有効にしますか？</source>
        <translation>Make the index visible?</translation>
    </message>
    <message>
        <source>インデックスを無効にしますか？</source>
        <translation>Make the index invisible?</translation>
    </message>
    <message>
        <source>インデックス %1 を %2 に作成します。<byte value="xd"/>
ONLINEで作成しないと、作成が終わるまで表の更新は待たされます。<byte value="xd"/>
よろしいですか？</source>
        <translation>The index %1 will be created on %2.<byte value="xd"/>
Without ONLINE, changes to the table wait until the index is built.<byte value="xd"/>
Continue?</translation>
    </message>
    <message>
        <source>ONLINEで作成する（作成中も表を更新できます）</source>
        <translation>Create ONLINE (the table can be changed meanwhile)</translation>
    </message>
    <message>
        <source>インデックス名の変更</source>
        <translation>Rename Index</translation>
    </message>
    <message>
        <source>新しいインデックス名を入力して下さい。</source>
        <translation>Enter the new index name.</translation>
    </message>
    <message>
        <source>トランザクションが実行中のため、テストできません。<byte value="xd"/>
コミットまたはロールバックしてから実行して下さい。</source>
        <translation>A transaction is open: the test cannot run.<byte value="xd"/>
Commit or roll back first.</translation>
    </message>
    <message>
        <source>作成前と作成後でコストを比較します。<byte value="xd"/>
(インデックスを作成し、比較後にインデックスを削除します。)<byte value="xd"/>
よろしいですか？</source>
        <translation>The costs before and after are compared.<byte value="xd"/>
(The index is created, and dropped after the comparison.)<byte value="xd"/>
Continue?</translation>
    </message>
    <message>
        <source>(インデックスがありません)</source>
        <translation>(no indexes)</translation>
    </message>
    <message>
        <source>この SQL を解析することが出来ません。</source>
        <translation>This SQL cannot be analyzed.</translation>
    </message>
    <message>
        <source>この SQL を解析することは出来ません。</source>
        <translation>This SQL cannot be analyzed here.</translation>
    </message>
    <message>
        <source>対象のテーブルが見つかりません。<byte value="xd"/>
(DUALは対象となりません。)</source>
        <translation>No table to analyze was found.<byte value="xd"/>
(DUAL is not analyzed.)</translation>
    </message>
    <message>
        <source>対象のテーブルが見つかりません。</source>
        <translation>No table to analyze was found.</translation>
    </message>
    <message>
        <source>インデックスの削除</source>
        <translation>Dropping the index</translation>
    </message>
    <message>
        <source>インデックスの有効化</source>
        <translation>Making the index visible</translation>
    </message>
    <message>
        <source>インデックスの無効化</source>
        <translation>Making the index invisible</translation>
    </message>
    <message>
        <source>インデックスの作成</source>
        <translation>Creating the index</translation>
    </message>
    <message>
        <source>テスト用に作成したインデックス %1 を削除できませんでした。<byte value="xd"/>
%2</source>
        <translation>The index %1 created for the test could not be dropped.<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>qzo::tuning::TfrmSQLCRUD</name>
    <message>
        <source>テーブルアクセス表</source>
        <translation>Table Access Matrix</translation>
    </message>
    <message>
        <source>トレースファイル格納フォルダの選択</source>
        <translation>Select the Trace File Folder</translation>
    </message>
    <message>
        <source>対象トレースファイル更新日時</source>
        <translation>Trace files changed since</translation>
    </message>
    <message>
        <source>( セッションの初回トレース開始またはセッション切断時刻 )</source>
        <translation>( first trace start or disconnect )</translation>
    </message>
    <message>
        <source>固定の数値・文字列情報を無視する</source>
        <translation>Ignore literal numbers and strings</translation>
    </message>
    <message>
        <source>所有者</source>
        <translation>Owner</translation>
    </message>
    <message>
        <source>テーブル名</source>
        <translation>Table Name</translation>
    </message>
    <message>
        <source>テーブルアクセス表(&amp;O)</source>
        <translation>Ta&amp;ble Access</translation>
    </message>
    <message>
        <source>対象テーブルを選択して下さい。</source>
        <translation>Select the tables.</translation>
    </message>
    <message>
        <source>処理を中断します。</source>
        <translation>Cancelled.</translation>
    </message>
    <message>
        <source>次のトレースファイルを読み込めませんでした。<byte value="xd"/>
%1</source>
        <translation>The following trace files could not be read.<byte value="xd"/>
%1</translation>
    </message>
</context>
<context>
    <name>qzo::tuning::TfrmSQLCatch</name>
    <message>
        <source>SQLキャッチ</source>
        <translation>SQL Catch</translation>
    </message>
    <message>
        <source>SID|SQLを発行したセッションのIDを表示します。複数のセッションから実行されたSQLは、* が表示されます。</source>
        <translation>SID|The ID of the session that issued the SQL; * for SQL run from several sessions.</translation>
    </message>
    <message>
        <source>実行回数|SQL を実行した回数を表示します。</source>
        <translation>Executions|How many times the SQL was executed.</translation>
    </message>
    <message>
        <source>CPU時間(秒)|SQLの解析、実行、フェッチに費やした CPU時間の平均を秒数で表示します。</source>
        <translation>CPU (s)|The average CPU time spent parsing, executing and fetching, in seconds.</translation>
    </message>
    <message>
        <source>経過時間(秒)|SQLの解析、実行、フェッチに費やした 経過時間の平均を秒数で表示します。</source>
        <translation>Elapsed (s)|The average elapsed time spent parsing, executing and fetching, in seconds.</translation>
    </message>
    <message>
        <source>物理読込数|物理読込みを行ったデータブロック総の平均を表示します。</source>
        <translation>Physical Reads|The average number of data blocks read physically.</translation>
    </message>
    <message>
        <source>一貫モード読込数|一貫モードで取り出されたバッファ数の平均を表示します。</source>
        <translation>Consistent Gets|The average number of buffers got in consistent mode.</translation>
    </message>
    <message>
        <source>現行モード読込数|現行モードで取り出されたバッファ数の平均を表示します。</source>
        <translation>Current Gets|The average number of buffers got in current mode.</translation>
    </message>
    <message>
        <source>行数|SQLによって処理されたデータ行数の平均を表示します。</source>
        <translation>Rows|The average number of rows the SQL processed.</translation>
    </message>
    <message>
        <source>SQL文|SQL文を表示します。</source>
        <translation>SQL|The SQL statement.</translation>
    </message>
    <message>
        <source>インデックスアドバイザ(&amp;I)</source>
        <translation>&amp;Index Advisor</translation>
    </message>
    <message>
        <source>&#x3000;データベース</source>
        <translation> Database</translation>
    </message>
    <message>
        <source> 表示対象 </source>
        <translation> Show </translation>
    </message>
    <message>
        <source>全セッション</source>
        <translation>All sessions</translation>
    </message>
    <message>
        <source>指定セッション ( アクティブなセッションのみ指定可能 )</source>
        <translation>Chosen sessions ( active sessions only )</translation>
    </message>
    <message>
        <source>対象トレースファイル更新日時</source>
        <translation>Trace files changed since</translation>
    </message>
    <message>
        <source>( セッションの初回トレース開始またはセッション切断時刻 )</source>
        <translation>( first trace start or disconnect )</translation>
    </message>
    <message>
        <source>同一SQLの結果をまとめる</source>
        <translation>Merge the results of the same SQL</translation>
    </message>
    <message>
        <source>SQLキャッチ(&amp;O)</source>
        <translation>S&amp;QL Catch</translation>
    </message>
    <message>
        <source>トレースファイル格納フォルダの選択</source>
        <translation>Select the Trace File Folder</translation>
    </message>
    <message>
        <source>権限が不足している為、セッション情報を表示する事が出来ません。</source>
        <translation>The sessions cannot be shown: privileges are missing.</translation>
    </message>
    <message>
        <source>処理を中断します。</source>
        <translation>Cancelled.</translation>
    </message>
    <message>
        <source>次のトレースファイルを読み込めませんでした。<byte value="xd"/>
%1</source>
        <translation>The following trace files could not be read.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>%1 より新しいSQL文はトレースファイルにありません。</source>
        <translation>The trace files hold no SQL newer than %1.</translation>
    </message>
</context>
<context>
    <name>qzo::tuning::TfrmSQLMonitor</name>
    <message>
        <source>リアルタイムSQLモニタ</source>
        <translation>Real-Time SQL Monitor</translation>
    </message>
    <message>
        <source>更新(&amp;R)</source>
        <translation>&amp;Refresh</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>リアルタイムSQLモニタ(&amp;R)</source>
        <translation>&amp;Real-Time SQL Monitor</translation>
    </message>
    <message>
        <source> 表示設定 </source>
        <translation> Display </translation>
    </message>
    <message>
        <source>自動更新</source>
        <translation>Auto refresh</translation>
    </message>
    <message>
        <source>15秒</source>
        <translation>15 s</translation>
    </message>
    <message>
        <source>30秒</source>
        <translation>30 s</translation>
    </message>
    <message>
        <source>60秒</source>
        <translation>60 s</translation>
    </message>
    <message>
        <source>選択したSQLの実行計画を表示</source>
        <translation>Show the execution plan of the selected SQL</translation>
    </message>
    <message>
        <source>フィルタ</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>更新間隔</source>
        <translation>Interval</translation>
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
        <source>操作</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>オブジェクト</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>SQL文のコピー</source>
        <translation>Copy SQL</translation>
    </message>
    <message>
        <source>インデックスアドバイザを開く</source>
        <translation>Open in Index Advisor</translation>
    </message>
    <message>
        <source>レポート出力(HTML)</source>
        <translation>Report (HTML)</translation>
    </message>
    <message>
        <source>表示件数が多いため処理に時間がかかる場合があります。<byte value="xd"/>
続行しますか？</source>
        <translation>Many rows are shown: this may take a while.<byte value="xd"/>
Continue?</translation>
    </message>
    <message>
        <source>レポート出力の設定</source>
        <translation>Save Report</translation>
    </message>
    <message>
        <source>レポートファイル(*.html)</source>
        <translation>Report files (*.html)</translation>
    </message>
    <message>
        <source>すべてのファイル(*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
    <message>
        <source>レポートを取得できませんでした。</source>
        <translation>The report could not be fetched.</translation>
    </message>
    <message>
        <source>ファイルを書き込めませんでした。<byte value="xd"/>
%1</source>
        <translation>The file could not be written.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>レポートを出力しました。</source>
        <translation>The report was written.</translation>
    </message>
    <message>
        <source>出力したレポートを開く</source>
        <translation>Open the report</translation>
    </message>
    <message>
        <source>ファイルに出力しました。</source>
        <translation>The file was written.</translation>
    </message>
    <message>
        <source>CPU(秒)</source>
        <translation>CPU (s)</translation>
    </message>
    <message>
        <source>ELAPSED(秒)</source>
        <translation>ELAPSED (s)</translation>
    </message>
    <message>
        <source>実行開始日時</source>
        <translation>Started</translation>
    </message>
    <message>
        <source>プログラム</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>ユーザー</source>
        <translation>User</translation>
    </message>
</context>
<context>
    <name>qzo::tuning::TfrmSQLMonitorDlg</name>
    <message>
        <source>フィルタ</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source> 実行計画情報を元にフィルタ </source>
        <translation> Filter by Execution Plan </translation>
    </message>
    <message>
        <source>COST/BYTEの多いTOP10を表示</source>
        <translation>Show the top 10 by COST/BYTE</translation>
    </message>
    <message>
        <source>実行計画に「TABLE ACCESS FULL」が含まれるもののみ表示</source>
        <translation>Show only plans with &quot;TABLE ACCESS FULL&quot;</translation>
    </message>
    <message>
        <source> SQL一覧を元にフィルタ </source>
        <translation> Filter by SQL List </translation>
    </message>
    <message>
        <source>実行時間が</source>
        <translation>Elapsed time of</translation>
    </message>
    <message>
        <source>秒以上のもののみ表示</source>
        <translation>s or more only</translation>
    </message>
    <message>
        <source>ユーザー検索(他ユーザーの参照はSELECT_CATALOG_ROLEが必要)</source>
        <translation>Users (other users need SELECT_CATALOG_ROLE)</translation>
    </message>
    <message>
        <source>SQLキーワード検索(複数のキーワードは改行区切りで入力)</source>
        <translation>SQL keywords (one per line)</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>qzo::tuning::TfrmStatsPack</name>
    <message>
        <source>インスタンス名やOracleバージョンなどの基本的な情報を表示します。</source>
        <translation>Basic information such as the instance name and the Oracle version.</translation>
    </message>
    <message>
        <source>ホスト名やプラットフォーム、CPU数、物理メモリ量などのホストの情報を表示します。</source>
        <translation>The host: name, platform, number of CPUs, physical memory.</translation>
    </message>
    <message>
        <source>レポート対象の開始・終了スナップショットのIDと取得日時、セッション数を表示します。</source>
        <translation>The IDs, times and session counts of the begin and end snapshots.</translation>
    </message>
    <message>
        <source>バッファ・キャッシュ、共有プール、ログ・バッファなどのサイズを表示します。</source>
        <translation>The sizes of the buffer cache, shared pool, log buffer and so on.</translation>
    </message>
    <message>
        <source>LoadProfileセクションから、システムの負荷特性が分かります。この項目の情報を定期的に記録し、<byte value="xd"/>
システム負荷の基準を策定することで、負荷変動を認識できます。</source>
        <translation>The Load Profile shows how the system is loaded. Recorded regularly,<byte value="xd"/>
it gives a baseline against which changes in load stand out.</translation>
    </message>
    <message>
        <source>バッファ・キャッシュ・ヒット率やライブラリ・キャッシュ・ヒット率などの計算結果を表示します。 </source>
        <translation>Ratios such as the buffer cache hit ratio and the library cache hit ratio. </translation>
    </message>
    <message>
        <source>開始・終了スナップショット間で、特に待機時間が長かった待機イベントのTop5が表示され、<byte value="xd"/>
パフォーマンスにおけるボトルネックの確認を行うことができます。</source>
        <translation>The top 5 wait events by wait time between the snapshots,<byte value="xd"/>
to find the bottlenecks of performance.</translation>
    </message>
    <message>
        <source>ホストのCPU使用率(ユーザー、システム、アイドル)とロード・アベレージを表示します。</source>
        <translation>The host&apos;s CPU use (user, system, idle) and load average.</translation>
    </message>
    <message>
        <source>インスタンスが使用したCPU時間と、ホストのCPU時間に占めるその割合を表示します。</source>
        <translation>The CPU time the instance used and its share of the host&apos;s CPU time.</translation>
    </message>
    <message>
        <source>ホストのメモリ量と、開始・終了スナップショット時点のSGAとPGAのサイズを表示します。</source>
        <translation>The host&apos;s memory and the SGA and PGA sizes at the begin and end snapshots.</translation>
    </message>
    <message>
        <source>DB時間やDB CPUなど、時間モデル統計の内訳を表示します。<byte value="xd"/>
データベースの処理時間がどこで費やされたかが分かります。</source>
        <translation>The time model statistics, such as DB time and DB CPU:<byte value="xd"/>
where the database spent its time.</translation>
    </message>
    <message>
        <source>待機イベント情報を表示します。パフォーマンスの悪化の原因分析に使用します。</source>
        <translation>The wait events, to analyze the causes of poor performance.</translation>
    </message>
    <message>
        <source>バックグラウンド・プロセスの待機イベント情報を表示します。</source>
        <translation>The wait events of the background processes.</translation>
    </message>
    <message>
        <source>ユーザー・セッション(フォアグラウンド)の待機イベント情報を表示します。</source>
        <translation>The wait events of the user (foreground) sessions.</translation>
    </message>
    <message>
        <source>待機イベントごとに、待機時間の分布をヒストグラムで表示します。</source>
        <translation>A histogram of the wait times of each wait event.</translation>
    </message>
    <message>
        <source>CPU時間が最も長かったSQLと、そのSQL実行におけるパフォーマンス・データが表示されます。</source>
        <translation>The SQL with the most CPU time, with its performance data.</translation>
    </message>
    <message>
        <source>経過時間が最も長かったSQLと、そのSQL実行におけるパフォーマンス・データが表示されます。</source>
        <translation>The SQL with the longest elapsed time, with its performance data.</translation>
    </message>
    <message>
        <source>バッファ・ゲット(論理読込み)数が最も多かったSQLと、そのSQL実行におけるパフォーマンス・データが表示されます。</source>
        <translation>The SQL with the most buffer gets (logical reads), with its performance data.</translation>
    </message>
    <message>
        <source>物理読込み数が最も多かったSQLと、そのSQL実行におけるパフォーマンス・データが表示されます。</source>
        <translation>The SQL with the most physical reads, with its performance data.</translation>
    </message>
    <message>
        <source>実行回数が最も多かったSQLと、そのSQL実行におけるパフォーマンス・データが表示されます。</source>
        <translation>The SQL executed most often, with its performance data.</translation>
    </message>
    <message>
        <source>解析コール数が最も多かったSQLと、そのSQL実行におけるパフォーマンス・データが表示されます。</source>
        <translation>The SQL with the most parse calls, with its performance data.</translation>
    </message>
    <message>
        <source>インスタンスの各種統計値を、合計と1秒あたり・1トランザクションあたりの値で表示します。</source>
        <translation>The instance statistics: totals, per second and per transaction.</translation>
    </message>
    <message>
        <source>開始・終了スナップショット間のOSの詳細を表示します。</source>
        <translation>The operating system statistics between the snapshots.</translation>
    </message>
    <message>
        <source>バッファ・キャッシュ読込み、LGWR、DBWRなどの機能ごとに、I/O量と待機時間の概要を表示します。</source>
        <translation>The I/O volume and wait time of each function, such as buffer cache reads, LGWR and DBWR.</translation>
    </message>
    <message>
        <source>各表領域ごとの物理読込みと物理書き込みの合計数が表示され、<byte value="xd"/>
ディスクI/Oの集中している表領域を特定できます。</source>
        <translation>The physical reads and writes of each tablespace,<byte value="xd"/>
to find the tablespaces where disk I/O concentrates.</translation>
    </message>
    <message>
        <source>データファイルごとの物理読込みと物理書き込みの合計数が表示され、<byte value="xd"/>
ディスクI/Oの集中しているファイルを特定できます。</source>
        <translation>The physical reads and writes of each data file,<byte value="xd"/>
to find the files where disk I/O concentrates.</translation>
    </message>
    <message>
        <source>データファイルごとに、単一ブロック読込みにかかった時間の分布をヒストグラムで表示します。</source>
        <translation>A histogram of the single-block read times of each data file.</translation>
    </message>
    <message>
        <source>インスタンス・リカバリにかかる時間と、そのために読み込むREDOブロック数の見積りを表示します。</source>
        <translation>Estimates of the instance recovery time and of the redo blocks it reads.</translation>
    </message>
    <message>
        <source>自動メモリ管理でサイズが変わるSGAコンポーネントの現在のサイズと、サイズ変更の操作を表示します。</source>
        <translation>The current sizes of the SGA components resized by automatic memory management, and the resize operations.</translation>
    </message>
    <message>
        <source>バッファ・キャッシュのサイズを変えた場合の物理読込み数の見積りを表示します。</source>
        <translation>Estimated physical reads for other buffer cache sizes.</translation>
    </message>
    <message>
        <source>バッファ・プールごとのゲット数、物理読込み数、物理書込み数と待機の回数を表示します。</source>
        <translation>The gets, physical reads, physical writes and waits of each buffer pool.</translation>
    </message>
    <message>
        <source>PGA_AGGREGATE_TARGETの設定値と、PGAメモリの使用状況を表示します。</source>
        <translation>The PGA_AGGREGATE_TARGET setting and the use of PGA memory.</translation>
    </message>
    <message>
        <source>作業領域のサイズごとに、最適実行、ワンパス実行、マルチパス実行の回数を表示します。</source>
        <translation>The optimal, one-pass and multi-pass executions of each work area size.</translation>
    </message>
    <message>
        <source>PGA_AGGREGATE_TARGETを変えた場合のキャッシュ・ヒット率などの見積りを表示します。</source>
        <translation>Estimated cache hit ratios and more for other PGA_AGGREGATE_TARGET values.</translation>
    </message>
    <message>
        <source>プロセスのメモリ使用量を、SQL、PL/SQLなどのカテゴリ別に集計して表示します。</source>
        <translation>The memory use of processes by category, such as SQL and PL/SQL.</translation>
    </message>
    <message>
        <source>メモリ使用量の多いプロセスを、その内訳(コンポーネント)とともに表示します。</source>
        <translation>The processes using the most memory, by component.</translation>
    </message>
    <message>
        <source>ラッチ統計が表示され、競合しているラッチを特定できます。</source>
        <translation>The latch statistics, to find latches under contention.</translation>
    </message>
    <message>
        <source>論理読込み数が最も多かったセグメント(表や索引)を表示します。</source>
        <translation>The segments (tables, indexes) with the most logical reads.</translation>
    </message>
    <message>
        <source>物理読込み数が最も多かったセグメント(表や索引)を表示します。</source>
        <translation>The segments (tables, indexes) with the most physical reads.</translation>
    </message>
    <message>
        <source>データ・ディクショナリ・キャッシュの取得要求数とミス率を表示します。</source>
        <translation>The get requests and miss ratio of the data dictionary cache.</translation>
    </message>
    <message>
        <source>ライブラリ・キャッシュの名前空間ごとの取得要求数、ピン数、リロード数を表示します。</source>
        <translation>The get requests, pins and reloads of each library cache namespace.</translation>
    </message>
    <message>
        <source>ルール・セットの評価回数や評価にかかった時間などの統計を表示します。</source>
        <translation>Rule set statistics, such as evaluations and their time.</translation>
    </message>
    <message>
        <source>共有プールのサイズ設定に関するアドバイスを提供します。</source>
        <translation>Advice on sizing the shared pool.</translation>
    </message>
    <message>
        <source>SGAの各領域(固定サイズ、可変サイズ、データベース・バッファ、REDOバッファ)のサイズを表示します。</source>
        <translation>The sizes of the SGA areas (fixed size, variable size, database buffers, redo buffers).</translation>
    </message>
    <message>
        <source>SGAのプールごとの構成要素について、開始・終了スナップショット間のサイズの変化を表示します。</source>
        <translation>How the components of each SGA pool changed in size between the snapshots.</translation>
    </message>
    <message>
        <source>SQL(カーソル)が使用している共有メモリの統計を表示します。</source>
        <translation>Statistics of the shared memory used by SQL (cursors).</translation>
    </message>
    <message>
        <source>デフォルト値以外に設定された初期化パラメータを表示します。</source>
        <translation>The initialization parameters set to other than their defaults.</translation>
    </message>
    <message>
        <source>LEVEL5 (既定値)</source>
        <translation>LEVEL5 (default)</translation>
    </message>
    <message>
        <source>%1のSQLファイルでない可能性があります。<byte value="xd"/>
<byte value="xd"/>
続行しますか？</source>
        <translation>This may not be the SQL file for %1.<byte value="xd"/>
<byte value="xd"/>
Continue?</translation>
    </message>
    <message>
        <source>取得(&amp;G)</source>
        <translation>Take &amp;Snapshot</translation>
    </message>
    <message>
        <source>スナップショットを取得します。</source>
        <translation>Takes a snapshot.</translation>
    </message>
    <message>
        <source>表示(&amp;V)</source>
        <translation>&amp;View Report</translation>
    </message>
    <message>
        <source>STATSPACKを実行し、結果を表示します。</source>
        <translation>Runs the STATSPACK report and shows it.</translation>
    </message>
    <message>
        <source>削除(&amp;D)</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>スナップショットを削除します。</source>
        <translation>Deletes snapshots.</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>画面を終了します。</source>
        <translation>Closes the window.</translation>
    </message>
    <message>
        <source>選択したスナップショットを削除(&amp;P)</source>
        <translation>Delete &amp;Selected Snapshots</translation>
    </message>
    <message>
        <source>すべてのスナップショットを削除(&amp;T)</source>
        <translation>Delete &amp;All Snapshots</translation>
    </message>
    <message>
        <source> スナップショットの選択 </source>
        <translation> Snapshots </translation>
    </message>
    <message>
        <source>取得日</source>
        <translation>Taken</translation>
    </message>
    <message>
        <source>取得レベル</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>レポート出力実行ファイル</source>
        <translation>Report script</translation>
    </message>
    <message>
        <source>レポート出力場所</source>
        <translation>Report file</translation>
    </message>
    <message>
        <source>指定削除実行ファイル</source>
        <translation>Purge script</translation>
    </message>
    <message>
        <source>全件削除実行ファイル</source>
        <translation>Truncate script</translation>
    </message>
    <message>
        <source> レポート表示設定 </source>
        <translation> Report </translation>
    </message>
    <message>
        <source> スナップショット削除設定 </source>
        <translation> Snapshot Deletion </translation>
    </message>
    <message>
        <source>STATSPACK専用のユーザーで接続してください。</source>
        <translation>Connect as the STATSPACK user.</translation>
    </message>
    <message>
        <source>情報を取得できませんでした。<byte value="xd"/>
画面を終了します。</source>
        <translation>The information could not be read.<byte value="xd"/>
The window closes.</translation>
    </message>
    <message>
        <source>STATSPACK専用のユーザーで接続している必要があります。</source>
        <translation>This needs a connection as the STATSPACK user.</translation>
    </message>
    <message>
        <source>情報を取得できませんでした。</source>
        <translation>The information could not be read.</translation>
    </message>
    <message>
        <source>スナップショットを取得します。<byte value="xd"/>
取得レベルを選択してください。</source>
        <translation>A snapshot will be taken.<byte value="xd"/>
Choose the snapshot level.</translation>
    </message>
    <message>
        <source>スナップショットの取得に失敗しました。</source>
        <translation>Taking the snapshot failed.</translation>
    </message>
    <message>
        <source>スナップショットを取得しました。</source>
        <translation>The snapshot was taken.</translation>
    </message>
    <message>
        <source>使用するSQLファイルを指定してください。</source>
        <translation>Name the SQL file to use.</translation>
    </message>
    <message>
        <source>指定したSQLファイルが存在していません。</source>
        <translation>The SQL file named does not exist.</translation>
    </message>
    <message>
        <source>スナップショットを2つ選択する必要があります。</source>
        <translation>Select two snapshots.</translation>
    </message>
    <message>
        <source>レポートの出力場所を指定してください。</source>
        <translation>Name the report file.</translation>
    </message>
    <message>
        <source>レポート出力用</source>
        <translation>the report</translation>
    </message>
    <message>
        <source>STATSPACKのレポート出力を実行しますか？</source>
        <translation>Run the STATSPACK report?</translation>
    </message>
    <message>
        <source>レポートの出力場所に「&apos;」は使用できません。</source>
        <translation>The report file name cannot hold &quot;&apos;&quot;.</translation>
    </message>
    <message>
        <source>レポートファイルの生成中...</source>
        <translation>Writing the report file...</translation>
    </message>
    <message>
        <source>レポートの出力先フォルダを作成できませんでした。<byte value="xd"/>
%1</source>
        <translation>The report&apos;s folder could not be created.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>STATSPACKの実行に失敗しました。</source>
        <translation>The STATSPACK run failed.</translation>
    </message>
    <message>
        <source>STATSPACKの実行が完了しました。</source>
        <translation>The STATSPACK run is complete.</translation>
    </message>
    <message>
        <source>指定削除用</source>
        <translation>purging snapshots</translation>
    </message>
    <message>
        <source>選択したスナップショットを削除しますか？</source>
        <translation>Delete the selected snapshots?</translation>
    </message>
    <message>
        <source>スナップショットの削除に失敗しました。</source>
        <translation>Deleting the snapshots failed.</translation>
    </message>
    <message>
        <source>スナップショットの削除に失敗しました。<byte value="xd"/>
ID: %1</source>
        <translation>Deleting the snapshots failed.<byte value="xd"/>
ID: %1</translation>
    </message>
    <message>
        <source>スナップショットを削除しました。</source>
        <translation>The snapshots were deleted.</translation>
    </message>
    <message>
        <source>全件削除用</source>
        <translation>truncating the snapshots</translation>
    </message>
    <message>
        <source>すべてのスナップショットを削除しますか？</source>
        <translation>Delete all snapshots?</translation>
    </message>
    <message>
        <source>SQLファイル(*.sql)</source>
        <translation>SQL files (*.sql)</translation>
    </message>
    <message>
        <source>すべてのファイル(*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>レポート出力実行ファイルの選択</source>
        <translation>Select the Report Script</translation>
    </message>
    <message>
        <source>指定削除実行ファイルの選択</source>
        <translation>Select the Purge Script</translation>
    </message>
    <message>
        <source>全件削除実行ファイルの選択</source>
        <translation>Select the Truncate Script</translation>
    </message>
    <message>
        <source>レポート出力の設定</source>
        <translation>Report File</translation>
    </message>
    <message>
        <source>レポートファイル(*.LST)</source>
        <translation>Report files (*.LST)</translation>
    </message>
    <message>
        <source>スナップショットの取得</source>
        <translation>Taking the snapshot</translation>
    </message>
</context>
<context>
    <name>qzo::tuning::TfrmTraceExec</name>
    <message>
        <source>トレース操作を行うには、SYSDBA で接続する必要があります。</source>
        <translation>Tracing needs a connection AS SYSDBA.</translation>
    </message>
    <message>
        <source>トレース実行</source>
        <translation>Trace</translation>
    </message>
    <message>
        <source>データベース全体に対してトレース</source>
        <translation>Trace the whole database</translation>
    </message>
    <message>
        <source>個別のセッション毎にトレース</source>
        <translation>Trace chosen sessions</translation>
    </message>
    <message>
        <source>開始(&amp;S)</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>停止(&amp;E)</source>
        <translation>St&amp;op</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>権限が不足している為、情報を表示する事が出来ません。</source>
        <translation>The information cannot be shown: privileges are missing.</translation>
    </message>
    <message>
        <source>サーバーのバージョンが 10 未満の為、データベース全体のトレースは実行されませんでした。</source>
        <translation>The server&apos;s release is below 10: the whole database was not traced.</translation>
    </message>
    <message>
        <source>トレース操作を行うセッションを選択して下さい。</source>
        <translation>Select the sessions to trace.</translation>
    </message>
    <message>
        <source>トレースを開始しました。</source>
        <translation>Tracing started.</translation>
    </message>
    <message>
        <source>トレースを停止しました。</source>
        <translation>Tracing stopped.</translation>
    </message>
</context>
<context>
    <name>qzo::tuning::TraceSessions</name>
    <message>
        <source>ｾｯｼｮﾝID</source>
        <translation>Session ID</translation>
    </message>
    <message>
        <source>ユーザー</source>
        <translation>User</translation>
    </message>
    <message>
        <source>スキーマ</source>
        <translation>Schema</translation>
    </message>
    <message>
        <source>OSユーザー</source>
        <translation>OS User</translation>
    </message>
    <message>
        <source>マシン名</source>
        <translation>Machine</translation>
    </message>
    <message>
        <source>実行プログラム</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>ｼﾘｱﾙNo.</source>
        <translation>Serial#</translation>
    </message>
    <message>
        <source>ユーザーセッションを表示.</source>
        <translation>Show user sessions.</translation>
    </message>
    <message>
        <source>バックグラウンドセッションを表示</source>
        <translation>Show background sessions</translation>
    </message>
</context>
</TS>
