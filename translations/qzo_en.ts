<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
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
        <translation>Switch Layout</translation>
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
    <message>
        <source>%1 はすでに存在します。<byte value="xd"/>
上書きしますか？</source>
        <translation>%1 already exists.<byte value="xd"/>
Overwrite it?</translation>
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
        <translation>&amp;Commit</translation>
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
    <message>
        <source>%1 はすでに存在します。<byte value="xd"/>
上書きしますか？</source>
        <translation>%1 already exists.<byte value="xd"/>
Overwrite it?</translation>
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
