<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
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
</context>
<context>
    <name>qzo::recovery::TRecovery</name>
    <message>
        <source>復元用のコピーを保存できませんでした。%1</source>
        <translation>The recovery copy could not be saved. %1</translation>
    </message>
</context>
<context>
    <name>qzo::recovery::TRecoveryStart</name>
    <message>
        <source>保存されていなかった内容は、そのデータベースにログオンすると開きます。</source>
        <translation>The unsaved contents open when you log on to their database.</translation>
    </message>
    <message>
        <source>%1 の内容を復元できませんでした。次回の起動時にもう一度表示します。</source>
        <translation>The contents of %1 could not be recovered. They will be offered again at the next start.</translation>
    </message>
    <message>
        <source>復元した内容のパスワードは保存されていないため「********」になっています。実行する前にパスワードを入力し直してください。</source>
        <translation>Passwords are not saved, so the recovered contents show &quot;********&quot; in their place. Enter the passwords again before you run them.</translation>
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
        <source>ファイルに出力しました。</source>
        <translation>The file has been written.</translation>
    </message>
    <message>
        <source>ファイルを書き込めませんでした。</source>
        <translation>The file could not be written.</translation>
    </message>
</context>
</TS>
