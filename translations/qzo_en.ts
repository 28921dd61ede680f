<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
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
        <translation>The cell range &quot;%1&quot; is not recognised.</translation>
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
        <translation>%1: the worksheet format is not recognised.</translation>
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
        <translation>%1: the workbook format is not recognised.</translation>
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
        <translation>Complete</translation>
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
        <source>完全</source>
        <comment>statistics</comment>
        <translation>Compute</translation>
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
</context>
</TS>
