<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>TEditCommands</name>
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
        <source>行ジャンプ</source>
        <translation>Go to Line</translation>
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
    <name>THTMLHelp</name>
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
    <name>TQzInfoCheck</name>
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
    <name>TfrmEditReplace</name>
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
    <name>TfrmEditSearch</name>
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
    <name>TfrmEditorOption</name>
    <message>
        <source>エディタオプション</source>
        <translation>Editor Options</translation>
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
        <source>予約語</source>
        <translation>Keywords</translation>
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
        <translation>Text colour</translation>
    </message>
    <message>
        <source>未指定</source>
        <translation>Not set</translation>
    </message>
    <message>
        <source>文字の背景色</source>
        <translation>Background colour</translation>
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
        <source>検索一致文字</source>
        <translation>Search match</translation>
    </message>
    <message>
        <source>/* 表示サンプル */</source>
        <translation>/* Display sample */</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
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
    <name>TfrmOption</name>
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
        <translation>Colour scheme</translation>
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
        <source>/* 表示サンプル */</source>
        <translation>/* Display sample */</translation>
    </message>
</context>
<context>
    <name>TfrmProject</name>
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
    <name>TqzForm</name>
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
    <name>TqzMemo</name>
    <message>
        <source>検索文字列  「%1」<byte value="xd"/>
は見つかりませんでした。</source>
        <translation>The search text &quot;%1&quot;<byte value="xd"/>
was not found.</translation>
    </message>
</context>
<context>
    <name>TqzWorkSpaceList</name>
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
        <translation>%2 of %1 objects selected.</translation>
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
</context>
<context>
    <name>qzo::shell::TfrmEditorOption</name>
    <message>
        <source>基本色</source>
        <translation>Base colours</translation>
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
        <source>STATSPACK(&amp;P)</source>
        <translation>STATSPAC&amp;K</translation>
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
</context>
</TS>
