<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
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
        <source>文字コードで表せない文字があります: %1</source>
        <translation>Some characters cannot be written in the encoding: %1</translation>
    </message>
    <message>
        <source>SQL文の保存が完了しました。</source>
        <translation>The SQL statements have been saved.</translation>
    </message>
    <message>
        <source>ファイルを書き込めませんでした。</source>
        <translation>The file could not be written.</translation>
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
</context>
<context>
    <name>qzo::editors::TfrmIndex</name>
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
    <message>
        <source>ファイルを書き込めませんでした。</source>
        <translation>The file could not be written.</translation>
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
        <source>表示件数には1以上の整数を入力して下さい。</source>
        <translation>Enter an integer of 1 or more as the number of rows to show.</translation>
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
        <translation>&amp;Generate Data</translation>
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
        <source>ファイルを書き込めませんでした。</source>
        <translation>The file could not be written.</translation>
    </message>
    <message>
        <source>指定した条件のSELECT文を、
クリップボードに出力しました。</source>
        <translation>The SELECT statement for the given conditions
has been copied to the clipboard.</translation>
    </message>
    <message>
        <source>Excelファイルを作成できませんでした。</source>
        <translation>The Excel file could not be created.</translation>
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
