// The table editor's scripts and source: the script output with its rows, the
// create text the source page shows, the saved file and the 21c source.
#include "table_editor_fixture.h"

#include "support/esc_when_held.h"

#include <QDirIterator>

#include <optional>

using namespace qzo::app;

// The script output's options with the rows in the script itself, restored afterwards.
struct RowScriptOptions {
    TScriptOption saved = G_ScriptOption;
    RowScriptOptions() {
        G_ScriptOption.Owner = 0;
        G_ScriptOption.Insert = true;
        G_ScriptOption.InsertMode = 0;
    }
    ~RowScriptOptions() { G_ScriptOption = saved; }
};

TEST_F(TableEditorTest, ScriptOutputWritesACopyWithItsRowsAndNamesALostBlob) {
    const RowScriptOptions scriptOptions;
    G_ScriptOption.NullLine = false;
    ServeTable({ColumnRow("EMPNO", "NUMBER", 22, 4, nullptr, "1", nullptr),
                ColumnRow("ENAME", "VARCHAR2", 10, nullptr, nullptr, "", nullptr),
                ColumnRow("PIC", "BLOB", 4000, nullptr, nullptr, "", nullptr)});
    ServeConstraints({{"PK_EMP", "P", nullptr, nullptr, nullptr, nullptr, "ENABLED", "USER NAME"},
                      {"CK_X", "C", "EMPNO > 0", nullptr, nullptr, nullptr, "ENABLED", "USER NAME"}});
    ServeConsColumns("PK_EMP", {{"EMPNO"}});
    server.on("SELECT * FROM SCOTT.EMP")
        .returns({{"EMPNO", FieldType::Number}, {"ENAME", FieldType::Varchar2}, {"PIC", FieldType::Blob}},
                 {{1, "O'Neil", qzo::db::makeMemoryLob(QByteArray("\x89PNG", 4))}, {2, "", nullptr}});
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    TfrmTable::GetScript(form.get(), "SCOTT", "EMP", &buffer, "HR", "EMP2", true);
    const QString text =
        QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
    EXPECT_TRUE(text.startsWith("CREATE TABLE HR.EMP2\r\n(\r\n")) << text.toStdString();
    // A copy with its key carries only the key.
    EXPECT_TRUE(text.contains("    CONSTRAINT PK_EMP PRIMARY KEY (EMPNO)")) << text.toStdString();
    EXPECT_FALSE(text.contains("CK_X"));
    EXPECT_TRUE(text.contains("INSERT INTO HR.EMP2 VALUES(1,'O''Neil',null)\r\n/\r\n"));
    EXPECT_TRUE(text.contains("INSERT INTO HR.EMP2 VALUES(2,'',null)\r\n/\r\n"));
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_TRUE(responder.messages().at(0).text.endsWith("SCOTT.EMP: PIC"));
    // The hidden window is gone again.
    EXPECT_TRUE(main.area.subWindowList().isEmpty());
}

TEST_F(TableEditorTest, AScriptWritesTheCreateTextTheSourcePageShows) {
    // The script's hidden editor keeps the CREATE text without a source page of
    // its own: what it writes is the source the shown editor gives with its
    // storage details, line for line.
    const TScriptOption saved = G_ScriptOption;
    const bool savedStorage = G_Option.ShowStorageSource;
    const auto restore = qScopeGuard([&] {
        G_ScriptOption = saved;
        G_Option.ShowStorageSource = savedStorage;
    });
    G_Option.ShowStorageSource = true;
    qzo::test::ScriptedResponder responder;  // any box shown here fails the test
    G_ScriptOption.Insert = false;
    G_ScriptOption.Index = false;
    G_ScriptOption.Pct = G_ScriptOption.Trn = G_ScriptOption.TBS = true;
    G_ScriptOption.Storage = G_ScriptOption.CacheLog = true;
    ServeTable({ColumnRow("EMPNO", "NUMBER", 22, 4, nullptr, "1", "番号"),
                ColumnRow("ENAME", "VARCHAR2", 10, nullptr, nullptr, "", nullptr),
                ColumnRow("HIRED", "DATE", 7, nullptr, nullptr, "", nullptr)});
    ServeConstraints({{"CK_X", "C", "EMPNO > 0", nullptr, nullptr, nullptr, "ENABLED", "USER NAME"}});
    TfrmTable* w = TfrmTable::Open(form.get(), "SCOTT", "EMP", omSource);
    ASSERT_NE(w->fraMemo, nullptr);
    ASSERT_NE(w->fraData, nullptr);
    QStringList lines = w->fraMemo->txtSQL->Text().split(u'\n');
    DeleteEmptyLines(lines);
    ASSERT_GT(lines.size(), 5);
    const QString shown = lines.join("\r\n") + "\r\n";

    const QString script = MemoryScript("SCOTT", "EMP");
    EXPECT_EQ(script.toStdString(), shown.toStdString());
    EXPECT_TRUE(script.contains("\r\n    CONSTRAINT CK_X CHECK (EMPNO > 0)\r\n)\r\nPCTFREE 10\r\n"))
        << script.toStdString();
}

TEST_F(TableEditorTest, AStoppedRowScriptKeepsEveryRowReadBeforeTheStop) {
    const RowScriptOptions scriptOptions;
    G_ScriptOption.Index = false;
    ServeTable({ColumnRow("EMPNO", "NUMBER", 22, 4, nullptr, "1", nullptr),
                ColumnRow("ENAME", "VARCHAR2", 10, nullptr, nullptr, "", nullptr)});
    ServeConstraints({});
    main.main.show();
    QApplication::setActiveWindow(&main.main);
    constexpr int kRows = 5000;
    // Esc between rows, and Esc during a slow fetch, which the server ends with ORA-01013.
    for (const bool serverCancels : {false, true}) {
        SCOPED_TRACE(serverCancels ? "the server cancels a fetch" : "Esc between rows");
        qzo::test::Rule& rule = server.on("SELECT * FROM SCOTT.EMP");
        std::optional<qzo::test::EscWhenHeld> esc;
        if (serverCancels) {
            // Rows come a thousand to a fetch, the next block fetched ahead,
            // and the script looks for Esc every 1,024 rows. The slow fetch
            // follows a short block (2,000 to 2,039) with no look in it, so the
            // key, pressed once that fetch is held, can only meet the script
            // waiting for it: a look while the script still wrote the rows
            // before would stop it at the block before.
            rule.holdsFetchAt(2040);
            esc.emplace(&main.main, [&rule] { return rule.heldCount() > 0 && qzo::platform::isBusy(); });
        }
        // A fetch a failed case left held would hold the connection's close.
        const auto releaseLeftover = qScopeGuard([&rule] {
            if (rule.heldCount() > 0)
                rule.release();
        });
        rule.generates({{"EMPNO", FieldType::Number}, {"ENAME", FieldType::Varchar2}}, kRows,
                       [this, serverCancels](qint64 i, Row& row) {
                           // The rows come from the session's worker; the key goes to the window.
                           if (!serverCancels && i == 1500)
                               QMetaObject::invokeMethod(
                                   &main.main,
                                   [w = &main.main] {
                                       QCoreApplication::postEvent(
                                           w,
                                           new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
                                   },
                                   Qt::QueuedConnection);
                           if (!serverCancels && i > 1500)
                               QThread::usleep(200);
                           row = {i, QStringLiteral("N%1").arg(i)};
                       });
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // Silent, and the user's own stop: a run over many objects ends there
        // instead of taking the table for one it could not read.
        bool userStop = false;
        try {
            TfrmTable::GetScript(form.get(), "SCOTT", "EMP", &buffer);
            ADD_FAILURE() << "the script was not stopped";
        } catch (const qzo::platform::EAbort& e) {
            userStop = qzo::platform::isUserCancel(e);
        }
        EXPECT_TRUE(userStop);
        const QString text =
            QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
        const qsizetype first = text.indexOf("INSERT INTO");
        ASSERT_GT(first, 0) << text.left(2000).toStdString();
        EXPECT_TRUE(text.startsWith("CREATE TABLE SCOTT.EMP"));
        // Whole statements of the first rows, in order, none left out.
        const int written = int(text.count("INSERT INTO"));
        if (serverCancels) {
            EXPECT_EQ(written, 2040) << "every row that came before the slow fetch";
        } else {
            EXPECT_GE(written, 1);
            EXPECT_LT(written, kRows);
        }
        QString rows;
        for (int i = 0; i < written; ++i)
            rows += QStringLiteral("INSERT INTO SCOTT.EMP VALUES(%1,'N%1')\r\n/\r\n").arg(i);
        EXPECT_TRUE(text.mid(first) == rows) << text.right(200).toStdString();
    }
}

TEST_F(TableEditorTest, RowsInTheSharedDataFileFollowWhatItHeldAndLeaveTheScript) {
    const RowScriptOptions scriptOptions;
    QTemporaryDir out;
    G_ScriptOption.InsertMode = 2;
    G_ScriptOption.OneScript = false;
    G_ScriptOption.Dir = false;
    G_ScriptOption.Index = false;
    G_ScriptOption.Path = out.path();
    G_Option.Encoding = int(qzo::platform::TextEncoding::Utf8);
    const QString dataFile = out.filePath("_DATA.SQL");
    {
        QFile earlier(dataFile);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("-- earlier table\r\n");
    }
    ServeTable({ColumnRow("EMPNO", "NUMBER", 22, 4, nullptr, "1", nullptr),
                ColumnRow("ENAME", "VARCHAR2", 10, nullptr, nullptr, "", nullptr)});
    ServeConstraints({});
    server.on("SELECT * FROM SCOTT.EMP")
        .returns({{"EMPNO", FieldType::Number}, {"ENAME", FieldType::Varchar2}}, {{7, "社員"}, {8, nullptr}});
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    TfrmTable::GetScript(form.get(), "SCOTT", "EMP", &buffer);
    QFile written(dataFile);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(written.readAll()), "-- earlier table\r\n"
                                                    "INSERT INTO SCOTT.EMP VALUES(7,'社員')\r\n/\r\n"
                                                    "INSERT INTO SCOTT.EMP VALUES(8,null)\r\n/\r\n");
    EXPECT_FALSE(QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2)
                     .contains("INSERT"));
    // The file was replaced whole: no temporary is left beside it.
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"_DATA.SQL"});
}

TEST_F(TableEditorTest, SaveWritesTheCreateTextAndAddsTheExtension) {
    ServeTable({ColumnRow("EMPNO", "NUMBER", 22, 4, nullptr, "1", nullptr)});
    TfrmTable* w = Open("SCOTT", "EMP");
    QTemporaryDir dir;
    const TqzOption saved = G_Option;
    qzo::test::ScriptedResponder responder;
    responder
        .answerDialog([&](QDialog* d) {
            auto* files = qobject_cast<QFileDialog*>(d);
            files->selectFile(dir.filePath("emp_script"));
            return int(QDialog::Accepted);
        })
        .answer(mb::IDOK);
    w->actSave->trigger();
    EXPECT_EQ(responder.messages().last().text, "スクリプトが出力されました。");
    const auto read = qzo::platform::readTextFile(dir.filePath("emp_script.sql"));
    EXPECT_TRUE(read.text.startsWith("CREATE TABLE SCOTT.EMP\r\n(\r\n")) << read.text.toStdString();
    EXPECT_EQ(G_Option.FileDir, QDir(dir.path()).absolutePath());
    G_Option = saved;
}

TEST_F(TableEditorTest, SourcePageOn21cLeavesOutTheLobClauseOfAJsonColumn) {
    SetVersion(qzo::app::release::kOracle21, 21030000);
    ServeTable({ColumnRow("DOC", "CLOB", 4000, nullptr, nullptr, "", nullptr),
                ColumnRow("J", "JSON", 8200, nullptr, nullptr, "", nullptr)});
    std::vector<qzo::db::ColumnInfo> lobCols;
    for (int i = 0; i < 18; ++i)
        lobCols.push_back({QStringLiteral("C%1").arg(i), FieldType::Varchar2});
    auto lob = [](const char* column, const char* segment, qzo::db::Value json) -> Row {
        return {column,  segment, "USERS", "YES",   8192,    nullptr, "NO",      "YES",    64,
                nullptr, 1,       nullptr, nullptr, nullptr, nullptr, "DEFAULT", "SYS_IL", json};
    };
    server.on(texts.lobStorage)
        .when(BindsAre({"SCOTT", "EMP"}))
        .returns(lobCols, {lob("DOC", "SYS_LOB_DOC", nullptr), lob("J", "SYS_LOB_J", "JSON")});
    TfrmTable* w = TfrmTable::Open(form.get(), "SCOTT", "EMP", omSource);
    const QString text = w->fraMemo->txtSQL->Text();
    EXPECT_TRUE(
        text.contains("LOB (DOC) STORE AS SYS_LOB_DOC\n(\n    TABLESPACE USERS\n    ENABLE STORAGE IN ROW\n"
                      "    CHUNK 8192\n    NOCACHE\n    LOGGING\n    STORAGE( INITIAL 64K MINEXTENTS 1 "
                      "BUFFER_POOL DEFAULT )\n    INDEX SYS_IL\n)"))
        << text.toStdString();
    EXPECT_FALSE(text.contains("SYS_LOB_J"));
}

// A CLOB of the rows is read as a call of the editor's connection: the read
// waits in the busy state and Esc ends it within a second, as a stopped fetch
// ends the script; a read that fails ends it with its error. Either way nothing
// of the row being read is written, the data file stays as it was, and the
// script does not come back as written.
TEST_F(TableEditorTest, AStoppedOrFailedClobReadEndsTheRowScriptWithoutItsRow) {
    const RowScriptOptions scriptOptions;
    G_ScriptOption.Index = false;
    G_ScriptOption.OneScript = false;
    G_ScriptOption.Dir = false;
    ServeTable({ColumnRow("EMPNO", "NUMBER", 22, 4, nullptr, "1", nullptr),
                ColumnRow("DOC", "CLOB", 4000, nullptr, nullptr, "", nullptr)});
    ServeConstraints({});
    server.on("SELECT * FROM SCOTT.EMP")
        .returns(
            {{"EMPNO", FieldType::Number}, {"DOC", FieldType::Clob}},
            {{1, qzo::test::ScriptedServer::lob("first")}, {2, qzo::test::ScriptedServer::lob("second")}});
    main.main.show();
    QApplication::setActiveWindow(&main.main);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main.main));
    struct Case {
        const char* name;
        bool dataFile;  // the rows in a UTF-8 data file, else in the script (UTF-16)
        bool fails;     // the read fails, else Esc stops it
    };
    for (const Case c :
         {Case{"Esc, rows in the script", false, false}, Case{"Esc, rows in a data file", true, false},
          Case{"a failing read, rows in a data file", true, true}}) {
        SCOPED_TRACE(c.name);
        QTemporaryDir out;
        G_ScriptOption.InsertMode = c.dataFile ? 1 : 0;
        G_ScriptOption.Path = out.path() + u'/';
        G_Option.Encoding = int(qzo::platform::TextEncoding::Utf8);
        // The first CLOB reads at once, the second waits for Esc or fails.
        qzo::test::Rule& reads = server.onLobRead();
        if (c.fails)
            reads.then().fails(22922, "ORA-22922: nonexistent LOB value");
        else
            reads.then().hold();
        qzo::test::EscWhenHeld esc(&main.main, [&] { return reads.heldCount() > 0; });
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        bool stopped = false, failed = false;
        try {
            TfrmTable::GetScript(form.get(), "SCOTT", "EMP", &buffer);
        } catch (const qzo::platform::EAbort&) {
            stopped = true;
        } catch (const qzo::db::EOracleError& e) {
            failed = e.ErrorCode() == 22922;
        }
        EXPECT_EQ(reads.calls(), 2);
        if (c.fails) {
            EXPECT_TRUE(failed);
        } else {
            EXPECT_TRUE(stopped);
            esc.Stopped();
        }
        const QString script =
            QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
        EXPECT_TRUE(script.startsWith("CREATE TABLE SCOTT.EMP")) << script.toStdString();
        EXPECT_FALSE(script.contains("VALUES(2")) << script.toStdString();
        if (c.dataFile) {
            EXPECT_FALSE(script.contains("INSERT"));
            // Nothing of a data file that was not finished.
            QStringList files;
            for (QDirIterator it(out.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
                 it.hasNext();)
                files << it.next();
            EXPECT_TRUE(files.isEmpty()) << files.join(", ").toStdString();
        } else {
            EXPECT_TRUE(script.endsWith("INSERT INTO SCOTT.EMP VALUES(1,'first')\r\n/\r\n"))
                << script.toStdString();
        }
    }
}
