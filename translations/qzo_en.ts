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
