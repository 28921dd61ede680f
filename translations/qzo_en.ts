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
</TS>
