<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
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
        <source>ファイルを書き込めませんでした。<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <translation>The file could not be written.<byte value="xd"/>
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
        <source>処理を中断しました。</source>
        <translation>Cancelled.</translation>
    </message>
    <message>
        <source>処理を続行する</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>結果%1</source>
        <translation>Result%1</translation>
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
</TS>
