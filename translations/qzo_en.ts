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
        <source>ORACLE SQL*Plus(&amp;R)</source>
        <translation>Oracle SQL*P&amp;lus</translation>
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
        <source>ファイルを書き込めませんでした。<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <translation>The file could not be written.<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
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
        <translation>T&amp;able Access</translation>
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
