<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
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
</context>
<context>
    <name>qzo::editors::TfrmRefresh</name>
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
</context>
<context>
    <name>qzo::editors::TfrmView</name>
    <message>
        <source>生成(&amp;W)</source>
        <translation>&amp;Generate Data</translation>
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
</TS>
