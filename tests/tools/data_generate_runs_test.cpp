// The generator's runs on the scripted server: the batch cycle with its commits
// and error question, the parent-dependent and update runs, the test run on its
// work table, and the refusal to run over the user's pending work.

#include "data_generate_fixture.h"

#include "tools/testdata/data_gen_settings.h"

#include "grid/result_frame.h"
#include "platform/clock.h"
#include "support/esc_when_held.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <thread>

#include <QDir>

using namespace qzo::app;

using namespace datagen_test;
using namespace qzo::tools;
namespace mb = qzo::platform::mb;

namespace {

const QString kInsert = QStringLiteral("INSERT INTO \"SCOTT\".\"T\"(\"ID\", \"NAME\") VALUES (:COL0, :COL1)");
const QString kChildInsert =
    QStringLiteral("INSERT INTO \"SCOTT\".\"C\"(\"ID\", \"PID\") VALUES (:COL0, :COL1)");
const QString kCount = QStringLiteral(" 件のデータを確定 (実行時間：00:00:00.000)");

}  // namespace

class DataGenerateRuns : public DataGenerateTest {
protected:
    void SetUp() override {
        DataGenerateTest::SetUp();
        tableT();
    }
    // Runs the normal mode with count rows; the run is confirmed.
    // thenAnswers scripts the boxes the run asks after the confirmation.
    void runNormal(TfrmDataGenerate* f, int count, const std::function<void()>& thenAnswers = {}) {
        f->txtCount->setText(QString::number(count));
        server->clearLog();
        responder.answer(mb::IDYES);
        if (thenAnswers)
            thenAnswers();
        QTest::mouseClick(f->btnExec, Qt::LeftButton);
    }
    // Answers the error question with the button and the ignore box.
    void answerError(int button, bool ignore, QStringList* texts) {
        responder.answerDialog([button, ignore, texts](QDialog* d) {
            if (auto* label = d->findChild<QLabel*>(QStringLiteral("Message")))
                *texts << label->text();
            if (auto* box = d->findChild<QCheckBox*>(QStringLiteral("Check0"))) {
                *texts << box->text();
                box->setChecked(ignore);
            }
            return button;
        });
    }

    // C(ID, PID) whose PID refers to P(PID); the child rows go in as kChildInsert.
    void parentAndChild() {
        columns("C", {Col("ID", "NUMBER", 22, true, 5, 0), Col("PID", "NUMBER", 22, true, 5, 0)});
        constraints("C", {Constraint("FK_C", "R", "SCOTT", "PK_P")});
        consColumns("FK_C", {"PID"});
        refColumns("PK_P", "P", {"PID"});
        columns("P", {Col("PID", "NUMBER", 22, true, 5, 0)});
    }
    // The parent-dependent mode numbering the children of each parent, from to
    // to of them.
    void numberChildren(TfrmDataGenerate* f, const QString& from, const QString& to) {
        ASSERT_TRUE(f->rdoMaster->isChecked());
        select(f, "ID");
        choose(f, QStringLiteral("連番"));
        f->txtNumFrom->setText("1");
        f->txtMarume->setText("1");
        f->txtCountFrom->setText(from);
        f->txtCountTo->setText(to);
    }
    void stopWithEsc(const QString& table, const QString& insert,
                     const std::function<void(TfrmDataGenerate*)>& run);

    qzo::platform::ClockOverride clock{QDateTime(QDate(2026, 12, 18), QTime(9, 30, 15))};
};

TEST_F(DataGenerateRuns, BatchesOfTheCommitIntervalEachCommittedWithItsCountLine) {
    server->on(kInsert).affectsEach(1);
    show("T", [this](TfrmDataGenerate* f) {
        runNormal(f, 1000);
        EXPECT_EQ(responder.messages()[0].text, QStringLiteral("データを生成します。よろしいですか？"));
        EXPECT_EQ(executed(), QStringList({kInsert + " x500", "COMMIT", kInsert + " x500", "COMMIT"}));
        EXPECT_EQ(logLines(f), QStringList({"SQL 文の生成中...", "データ生成開始", "500" + kCount,
                                            "1000" + kCount, "", "データ作成処理が終了しました。"}));
        EXPECT_EQ(f->pagGenerate->currentWidget(), f->tabLog);
        // the sequence numbers the rows, binds in array order
        const auto inserts = server->lastStatement("INSERT");
        ASSERT_TRUE(inserts);
        EXPECT_EQ(inserts->bind("COL0", 0), qzo::db::Value("501"));

        runNormal(f, 1001);
        EXPECT_EQ(executed(),
                  QStringList({kInsert + " x500", "COMMIT", kInsert + " x500", "COMMIT", kInsert, "COMMIT"}));
        EXPECT_EQ(logLines(f).mid(2, 3), QStringList({"500" + kCount, "1000" + kCount, "1001" + kCount}));

        G_Option.DataGenCommit = 0;  // one row per execution, one COMMIT at the end
        runNormal(f, 3);
        EXPECT_EQ(executed(), QStringList({kInsert, kInsert, kInsert, "COMMIT"}));
        EXPECT_EQ(logLines(f).mid(2), QStringList({"3" + kCount, "", "データ作成処理が終了しました。"}));
    });
}

TEST_F(DataGenerateRuns, IdentityColumnIsLeftOutOfTheInsert) {
    columns("I",
            {Col("ID", "NUMBER", 22, true, nullptr, 0, "\"SCOTT\".\"ISEQ$$_73001\".nextval", false, true),
             Col("NAME", "VARCHAR2", 20, true)});
    const QString insert = QStringLiteral("INSERT INTO \"SCOTT\".\"I\"(\"NAME\") VALUES (:COL1)");
    server->on(insert).affectsEach(1);
    // The work table of a test copies the column's NOT NULL but not its identity.
    server->on("SELECT SUBSTRB('I', 1, 19) TmpTblNm FROM DUAL")
        .returns({{"TMPTBLNM", FieldType::Varchar2}}, {{"I"}});
    const QString tmp = QStringLiteral("\"I1218093015\"");
    const QString testInsert = "INSERT INTO " + tmp + "(\"NAME\") VALUES (:COL1)";
    server->on(testInsert).affectsEach(1);
    server->on("SELECT * FROM " + tmp)
        .returns({{"ID", FieldType::Number}, {"NAME", FieldType::Varchar2}}, {});
    show("I", [&](TfrmDataGenerate* f) {
        EXPECT_EQ(f->lstColumn->Items(0)->text(3), QStringLiteral("未指定"));
        runNormal(f, 2);
        EXPECT_EQ(executed(), QStringList({insert + " x2", "COMMIT"}));

        f->txtRecord->setText("2");
        server->clearLog();
        responder.answer(mb::IDYES);
        QTest::mouseClick(f->btnTest, Qt::LeftButton);
        EXPECT_EQ(executed(), QStringList({"CREATE GLOBAL TEMPORARY TABLE " + tmp +
                                               " ON COMMIT DELETE ROWS AS SELECT * FROM \"SCOTT\".\"I\"",
                                           "ALTER TABLE " + tmp + " MODIFY (\"ID\" NULL)", testInsert + " x2",
                                           "DROP TABLE " + tmp}));
    });
}

TEST_F(DataGenerateRuns, FailedBatchAnsweredNoCommitsTheRowsBeforeTheFailingOne) {
    server->on(kInsert).affectsEach(1).then().failsAt(100, 1,
                                                      "ORA-00001: unique constraint violated\r\nline 2");
    show("T", [this](TfrmDataGenerate* f) {
        QStringList seen;
        runNormal(f, 1500, [&] { answerError(mb::IDNO, false, &seen); });
        ASSERT_EQ(seen.size(), 2);
        EXPECT_TRUE(seen[0].startsWith(QStringLiteral("データ生成中にエラーが発生しました。")));
        EXPECT_TRUE(seen[0].contains(QStringLiteral("処理を継続しますか？")));
        EXPECT_EQ(seen[1], QStringLiteral("以降のエラーを無視する"));
        EXPECT_EQ(executed(), QStringList({kInsert + " x500", "COMMIT", kInsert + " x500", "COMMIT"}));
        EXPECT_EQ(logLines(f), QStringList({"SQL 文の生成中...", "データ生成開始", "500" + kCount,
                                            "ORA-00001: unique constraint violated", "line 2", "600" + kCount,
                                            "", "データ作成処理が終了しました。"}));
    });
}

TEST_F(DataGenerateRuns, EscBreakingTheRunningInsertIsACancelThatCommitsNothingMore) {
    // The second batch is broken by Esc in the driver (ORA-01013): no error
    // question, the rows since the last COMMIT rolled back, no COMMIT after it.
    qzo::test::Rule& slow = server->on(kInsert).affectsEach(1).then().hold();
    show("T", [this, &slow](TfrmDataGenerate* f) {
        const int boxes = int(responder.messages().size());
        const qzo::test::EscWhenHeld esc(f, slow);
        runNormal(f, 1500);
        EXPECT_TRUE(esc.pressed());
        EXPECT_EQ(int(responder.messages().size()), boxes + 1) << "only the confirmation";
        EXPECT_EQ(executed(), QStringList({kInsert + " x500", "COMMIT", kInsert + " x500", "ROLLBACK"}));
        EXPECT_EQ(logLines(f), QStringList({"SQL 文の生成中...", "データ生成開始", "500" + kCount, "",
                                            "処理を中断しました。", "", "データ作成処理が終了しました。"}));
    });
}

TEST_F(DataGenerateRuns, IgnoreBoxAsksOnceThenOnlyLogs) {
    server->on(kInsert).affectsEach(1).then().failsAt(100, 1, "ORA-00001: unique constraint violated");
    show("T", [this](TfrmDataGenerate* f) {
        QStringList seen;
        runNormal(f, 2000, [&] { answerError(mb::IDYES, true, &seen); });
        EXPECT_EQ(seen.size(), 2);  // one question
        EXPECT_EQ(executed(), QStringList({kInsert + " x500", "COMMIT", kInsert + " x500", "COMMIT",
                                           kInsert + " x500", "COMMIT", kInsert + " x500", "COMMIT"}));
        EXPECT_EQ(logLines(f).filter("ORA-00001").size(), 3);
        EXPECT_TRUE(logLines(f).contains("800" + kCount));
    });
}

TEST_F(DataGenerateRuns, FailureOutsideTheExecutionsRollsBackAndSaysSo) {
    server->on(kInsert).affectsEach(1);
    // a link table that cannot be read fails while a row is made
    server->onFragment("SELECT X FROM NOPE").fails(942, "ORA-00942: table or view does not exist");
    show("T", [this](TfrmDataGenerate* f) {
        select(f, "NAME");
        choose(f, QStringLiteral("リンクテーブル値"));
        f->cmbLinkOwner->setText(QString());
        f->cmbLinkTable->setText("NOPE");
        f->cmbLinkColumn->setText("X");
        ASSERT_EQ(f->Rules().ColParams[1].LinkTable, QStringLiteral("NOPE"));
        runNormal(f, 10, [this] { responder.answer(mb::IDOK); });  // the error itself
        EXPECT_EQ(executed(), QStringList({"ROLLBACK"}));
        EXPECT_EQ(logLines(f).mid(2), QStringList({"", "エラーにより処理を中断しました。"}));
        EXPECT_EQ(responder.messages().size(), 2);
    });
}

TEST_F(DataGenerateRuns, OpenTransactionRefusesRunsAndTests) {
    server->on(kInsert).affectsEach(1);
    show("T", [this](TfrmDataGenerate* f) {
        cw->ExecuteSQL("UPDATE X SET A = 1");
        ASSERT_TRUE(cw->dbsMain()->InTransaction());
        server->clearLog();
        f->txtCount->setText("5");
        responder.answer(mb::IDOK);
        QTest::mouseClick(f->btnExec, Qt::LeftButton);
        responder.answer(mb::IDYES).answer(mb::IDOK);
        QTest::mouseClick(f->btnTest, Qt::LeftButton);
        ASSERT_EQ(responder.messages().size(), 3);
        EXPECT_TRUE(
            responder.messages()[0].text.startsWith(QStringLiteral("確定されていない変更があります。")));
        EXPECT_TRUE(
            responder.messages()[2].text.startsWith(QStringLiteral("確定されていない変更があります。")));
        EXPECT_EQ(executed(), QStringList());
        EXPECT_FALSE(QFile::exists(DataGenSettingsPath("T")));
    });
}

TEST_F(DataGenerateRuns, UpdateRunBindsItsKeysAndCommitsEveryInterval) {
    const QString update =
        QStringLiteral("UPDATE \"SCOTT\".\"T\" SET \"NAME\" = :COL1\r\nWHERE \"ID\" = :K0");
    server->on(update).affects(1);
    auto keys = [this](int n) {
        std::vector<qzo::test::Row> rows;
        for (int i = 1; i <= n; ++i)
            rows.push_back({qzo::db::Value::number(QString::number(i) + ".5")});
        server->on("SELECT \"ID\" FROM \"SCOTT\".\"T\"").returns({{"ID", FieldType::Number}}, rows);
    };
    G_Option.DataGenCommit = 2;
    show("T", [&](TfrmDataGenerate* f) {
        QTest::mouseClick(f->rdoUpdate, Qt::LeftButton);
        for (int n : {5, 4}) {
            keys(n);
            server->clearLog();
            responder.answer(mb::IDYES);
            QTest::mouseClick(f->btnExec, Qt::LeftButton);
            QStringList expected = {update, update, "COMMIT", update, update, "COMMIT"};
            if (n == 5)
                expected << update << "COMMIT";
            EXPECT_EQ(executed(), expected) << n;
            const auto last = server->lastStatement("UPDATE");
            ASSERT_TRUE(last);
            // the key goes in with its own type and fraction
            EXPECT_EQ(last->bind("K0"), qzo::db::Value::number(QString::number(n) + ".5"));
            EXPECT_EQ(logLines(f).last(), QStringLiteral("データ更新処理が終了しました。"));
            EXPECT_TRUE(logLines(f).contains("4" + kCount));
        }
        EXPECT_EQ(responder.messages()[0].text, QStringLiteral("データを更新します。よろしいですか？"));
    });
}

// A run whose session is lost ends there: the server has rolled back what
// followed the last COMMIT, so the log keeps only the count lines of what was
// committed and says the run broke off; no question whether to go on (each
// later statement asked for a new logon instead), no COMMIT, and no WHERE
// complaint for a key query the loss broke. The connection window tells the
// loss once.
TEST_F(DataGenerateRuns, ALostSessionEndsTheRunWithItsCommittedRowsOnly) {
    const QString lostText = QStringLiteral("ORA-03113: end-of-file on communication channel");
    const QString update =
        QStringLiteral("UPDATE \"SCOTT\".\"T\" SET \"NAME\" = :COL1\r\nWHERE \"ID\" = :K0");
    const QString keyQuery = QStringLiteral("SELECT \"ID\" FROM \"SCOTT\".\"T\"");
    struct TCase {
        const char* name;
        bool update;
        bool keyQueryFails;
        QStringList executed;
        QStringList log;
    };
    const QStringList insertEnd = {"", "エラーにより処理を中断しました。", "",
                                   "データ作成処理が終了しました。"};
    const QStringList updateEnd = {"", "エラーにより処理を中断しました。", "",
                                   "データ更新処理が終了しました。"};
    const TCase cases[] = {
        {"insert batch",
         false,
         false,
         {kInsert + " x500", "COMMIT", kInsert + " x500"},
         QStringList{"SQL 文の生成中...", "データ生成開始", "500" + kCount, lostText} + insertEnd},
        {"update row",
         true,
         false,
         {update, update, "COMMIT", update},
         QStringList{"SQL 文の生成中...", "データ更新開始", "2" + kCount, lostText} + updateEnd},
        {"key query",
         true,
         true,
         {keyQuery},
         QStringList{"SQL 文の生成中...", "データ更新開始", lostText} + updateEnd},
    };
    G_Option.DataGenCommit = 500;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(DataGenSettingsPath("T"));  // no question about the last run's settings
        server->on(kInsert).affectsEach(1).then().fails(3113, lostText);
        server->on(update).affects(1).then().affects(1).then().fails(3113, lostText);
        std::vector<qzo::test::Row> keys;
        for (int i = 1; i <= 5; ++i)
            keys.push_back({i});
        qzo::test::Rule& keyRule = server->on(keyQuery).returns({{"ID", FieldType::Number}}, keys);
        if (c.keyQueryFails)
            keyRule.fails(3113, lostText);
        G_Option.DataGenCommit = c.update ? 2 : 500;
        int boxes = 0;
        show("T", [&](TfrmDataGenerate* f) {
            if (c.update)
                QTest::mouseClick(f->rdoUpdate, Qt::LeftButton);
            boxes = int(responder.messages().size());
            runNormal(f, 1500);
            EXPECT_EQ(int(responder.messages().size()), boxes + 1) << "only the confirmation";
            boxes = int(responder.messages().size());
            QStringList sent = executed();
            if (c.keyQueryFails)
                sent = server->statements().filter(QStringLiteral("SELECT \"ID\""));
            EXPECT_EQ(sent, c.executed);
            EXPECT_EQ(logLines(f), c.log);
        });
        ASSERT_TRUE(cw->dbsMain()->Lost());
        responder.answer(mb::IDNO);  // the loss is told: no new logon now
        EXPECT_TRUE(QTest::qWaitFor([&] { return int(responder.messages().size()) > boxes; }, 2000));
        ASSERT_EQ(int(responder.messages().size()), boxes + 1);
        EXPECT_TRUE(responder.messages().last().text.startsWith(
            QStringLiteral("データベースとの接続が切断されました。")));
        ASSERT_TRUE(cw->Reconnect());
    }
}

// Esc during a read of the run's own, outside its executions (the key rows of
// the update run, the parent rows of the parent-dependent run): a stop, logged
// as one, with nothing committed; neither a WHERE complaint nor an error.
TEST_F(DataGenerateRuns, EscDuringTheRunsKeyOrParentReadIsAStop) {
    parentAndChild();
    server->on(kChildInsert).affectsEach(1);
    const QString update =
        QStringLiteral("UPDATE \"SCOTT\".\"T\" SET \"NAME\" = :COL1\r\nWHERE \"ID\" = :K0");
    server->on(update).affects(1);
    std::vector<qzo::test::Row> many;
    for (int i = 1; i <= 120; ++i)
        many.push_back({i});
    struct TCase {
        const char* name;
        const char* table;
        const char* read;
        bool update;
        qint64 heldAt;  // -1: the read's execution waits; else the fetch of that row
        const char* closing;
    };
    const TCase cases[] = {
        {"key query", "T", "SELECT \"ID\" FROM \"SCOTT\".\"T\"", true, -1, "データ更新処理が終了しました。"},
        {"key rows", "T", "SELECT \"ID\" FROM \"SCOTT\".\"T\"", true, 60, "データ更新処理が終了しました。"},
        {"parent query", "C", "SELECT * FROM SCOTT.P", false, -1, "データ作成処理が終了しました。"},
        {"parent rows", "C", "SELECT * FROM SCOTT.P", false, 60, "データ作成処理が終了しました。"},
    };
    G_Option.DataGenCommit = 1000;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        qzo::test::Rule& read =
            server->on(QString::fromUtf8(c.read)).returns({{"ID", FieldType::Number}}, many);
        if (c.heldAt < 0)
            read.hold();
        else
            read.holdsFetchAt(c.heldAt);
        QFile::remove(DataGenSettingsPath(c.table));  // no question about the last case's settings
        show(c.table, [&](TfrmDataGenerate* f) {
            if (c.update)
                QTest::mouseClick(f->rdoUpdate, Qt::LeftButton);
            else
                numberChildren(f, "1", "1");
            const int boxes = int(responder.messages().size());
            server->clearLog();
            {
                qzo::test::EscWhenHeld esc(f, read);
                responder.answer(mb::IDYES);
                QTest::mouseClick(f->btnExec, Qt::LeftButton);
                esc.Stopped();
            }
            EXPECT_EQ(int(responder.messages().size()), boxes + 1) << "only the confirmation";
            const QStringList done = executed();
            EXPECT_FALSE(done.contains("COMMIT")) << done.join('|').toStdString();
            ASSERT_FALSE(done.isEmpty());
            EXPECT_EQ(done.last(), QStringLiteral("ROLLBACK"));
            const QStringList log = logLines(f);
            ASSERT_GE(log.size(), 4);
            EXPECT_EQ(log.mid(log.size() - 4),
                      QStringList({"", "処理を中断しました。", "", QString::fromUtf8(c.closing)}));
            EXPECT_FALSE(log.join('|').contains(QStringLiteral("エラー")));
        });
        EXPECT_EQ(read.heldCount(), 0);
    }
}

TEST_F(DataGenerateRuns, ParentRunMakesTheChildCountsPerParentRow) {
    parentAndChild();
    const QString& insert = kChildInsert;
    server->on(insert).affectsEach(1);
    auto parents = [this](int n) {
        std::vector<qzo::test::Row> rows;
        for (int i = 1; i <= n; ++i)
            rows.push_back({10 * i});
        server->on("SELECT * FROM SCOTT.P").returns({{"PID", FieldType::Number}}, rows);
    };
    show("C", [&](TfrmDataGenerate* f) {
        numberChildren(f, "2", "2");
        parents(3);
        server->clearLog();
        responder.answer(mb::IDYES);
        QTest::mouseClick(f->btnExec, Qt::LeftButton);
        EXPECT_EQ(executed(), QStringList({insert + " x6", "COMMIT"}));
        const auto e = server->lastStatement("INSERT");
        ASSERT_TRUE(e);
        QStringList ids, pids;
        for (int r = 0; r < 6; ++r) {
            ids << e->bind("COL0", r).toString();
            pids << e->bind("COL1", r).toString();
        }
        EXPECT_EQ(ids, QStringList({"1", "2", "1", "2", "1", "2"}));  // numbered per parent
        EXPECT_EQ(pids, QStringList({"10", "10", "20", "20", "30", "30"}));

        // 0 to 3 children: never more than three per parent. The input check
        // asks for at least one, so the run is called as it is.
        f->txtCountFrom->setText("0");
        f->txtCountTo->setText("3");
        parents(50);
        server->clearLog();
        {
            qzo::platform::RandomOverride seed(7);
            f->GenerateDetailRows();
        }
        QMap<QString, int> perParent;
        int rows = 0;
        for (const auto& entry : server->log())
            if (entry.sql == insert)
                for (int r = 0; r < entry.iterations; ++r, ++rows)
                    ++perParent[entry.bind("COL1", r).toString()];
        EXPECT_GT(rows, 50);
        EXPECT_LT(rows, 150);
        for (int count : perParent)
            EXPECT_LE(count, 3);
        EXPECT_LT(perParent.size(), 50);  // some parents got none

        // no parent rows: nothing inserted, nothing committed
        f->txtCountFrom->setText("1");
        parents(0);
        server->clearLog();
        responder.answer(mb::IDYES);
        QTest::mouseClick(f->btnExec, Qt::LeftButton);
        EXPECT_EQ(executed(), QStringList());
        EXPECT_EQ(logLines(f).mid(2), QStringList({"", "データ作成処理が終了しました。"}));
    });
}

TEST_F(DataGenerateRuns, TestRunFillsAWorkTableShowsItAndDropsIt) {
    server->on("SELECT SUBSTRB('T', 1, 19) TmpTblNm FROM DUAL")
        .returns({{"TMPTBLNM", FieldType::Varchar2}}, {{"T"}});
    const QString tmp = QStringLiteral("\"T1218093015\"");
    const QString insert =
        QStringLiteral("INSERT INTO ") + tmp + QStringLiteral("(\"ID\", \"NAME\") VALUES (:COL0, :COL1)");
    server->on(insert).affectsEach(1);
    server->on("SELECT * FROM " + tmp)
        .returns({{"ID", FieldType::Number}, {"NAME", FieldType::Varchar2}}, {{1, "A"}});
    show("T", [&](TfrmDataGenerate* f) {
        f->txtCount->setText("1000");
        f->txtRecord->setText("10");
        server->clearLog();
        responder.answer(mb::IDYES);
        QTest::mouseClick(f->btnTest, Qt::LeftButton);
        EXPECT_EQ(executed(), QStringList({"CREATE GLOBAL TEMPORARY TABLE " + tmp +
                                               " ON COMMIT DELETE ROWS AS SELECT * FROM \"SCOTT\".\"T\"",
                                           insert + " x10", "DROP TABLE " + tmp}));
        EXPECT_TRUE(f->fraData->isVisible());
        EXPECT_FALSE(f->txtLog->isVisible());
        EXPECT_TRUE(QFile::exists(DataGenSettingsPath("T")));  // the test saves the settings

        // a failing insert still drops the table
        server->on(insert).fails(1400, "ORA-01400: cannot insert NULL");
        server->clearLog();
        responder.answer(mb::IDYES).answer(mb::IDOK);
        QTest::mouseClick(f->btnTest, Qt::LeftButton);
        EXPECT_EQ(executed().last(), "DROP TABLE " + tmp);
        EXPECT_EQ(executed().size(), 3);
        EXPECT_TRUE(responder.messages().last().text.contains(QStringLiteral("ORA-01400")));
    });
}

TEST_F(DataGenerateRuns, TestRunReadsEveryShownRowBeforeItDropsTheWorkTable) {
    // More rows than one fetch of the result frame: a row fetched after the DROP
    // would come from a table that is gone.
    server->on("SELECT SUBSTRB('T', 1, 19) TmpTblNm FROM DUAL")
        .returns({{"TMPTBLNM", FieldType::Varchar2}}, {{"T"}});
    const QString tmp = QStringLiteral("\"T1218093015\"");
    server
        ->on(QStringLiteral("INSERT INTO ") + tmp +
             QStringLiteral("(\"ID\", \"NAME\") VALUES (:COL0, :COL1)"))
        .affectsEach(1);
    std::atomic<bool> dropped{false};
    std::atomic<int> readAfterDrop{0};
    server->on("DROP TABLE " + tmp).when([&](const qzo::test::Call&) {
        dropped = true;
        return true;
    });
    constexpr int kShown = 250;
    server->on("SELECT * FROM " + tmp)
        .generates({{"ID", FieldType::Number}, {"NAME", FieldType::Varchar2}}, kShown,
                   [&](qint64 r, qzo::test::Row& out) {
                       if (dropped)
                           ++readAfterDrop;
                       out = {int(r), "A"};
                   });
    show("T", [&](TfrmDataGenerate* f) {
        f->txtCount->setText("1000");
        f->txtRecord->setText(QString::number(kShown));
        responder.answer(mb::IDYES);
        QTest::mouseClick(f->btnTest, Qt::LeftButton);
        ASSERT_TRUE(dropped);
        ASSERT_NE(f->fraData->DataSet(), nullptr);
        EXPECT_EQ(f->fraData->DataSet()->RecordCount(), kShown);
        EXPECT_TRUE(f->fraData->DataSet()->AllFetched());
        EXPECT_EQ(readAfterDrop, 0);
    });
}

// The display count bounds the rows of a test run; the arrays that carry them
// are as large as the rows made, whatever the count (nine digits would ask for
// gigabytes per column).
TEST_F(DataGenerateRuns, ATestRunsArraysHoldTheRowsItMakesNotTheDisplayCount) {
    parentAndChild();
    // More parents than the arrays first hold: they grow with the rows.
    std::vector<qzo::test::Row> parents;
    for (int i = 1; i <= 1500; ++i)
        parents.push_back({i});
    server->on("SELECT * FROM SCOTT.P").returns({{"PID", FieldType::Number}}, parents);
    for (const char* table : {"T", "C"})
        server->on(QStringLiteral("SELECT SUBSTRB('%1', 1, 19) TmpTblNm FROM DUAL").arg(table))
            .returns({{"TMPTBLNM", FieldType::Varchar2}}, {{table}});
    const QString insertT = "INSERT INTO \"T1218093015\"(\"ID\", \"NAME\") VALUES (:COL0, :COL1)";
    const QString insertC = "INSERT INTO \"C1218093015\"(\"ID\", \"PID\") VALUES (:COL0, :COL1)";
    server->on(insertT).affectsEach(1);
    server->on(insertC).affectsEach(1);
    struct TCase {
        const char* table;
        QString insert;
        QString rows;  // what the INSERT is executed with
        int arrays;    // at most
    };
    for (const TCase& c : {TCase{"T", insertT, " x7", 7}, TCase{"C", insertC, " x1500", 2048}}) {
        SCOPED_TRACE(c.table);
        QFile::remove(DataGenSettingsPath(c.table));
        show(c.table, [&](TfrmDataGenerate* f) {
            if (f->rdoMaster->isChecked())
                numberChildren(f, "1", "1");
            f->txtCount->setText("7");
            f->txtRecord->setText("2000000");
            server->clearLog();
            responder.answer(mb::IDYES);
            QTest::mouseClick(f->btnTest, Qt::LeftButton);
            EXPECT_TRUE(executed().contains(c.insert + c.rows)) << executed().join('|').toStdString();
            EXPECT_LE(f->Generator().qryExec().ArraySize(), c.arrays);
        });
    }
}

// Esc during a test run's long call stops the test: no failure box, and the
// work table goes all the same.
TEST_F(DataGenerateRuns, EscDuringATestRunsCallStopsItWithoutAFailureBox) {
    parentAndChild();
    server->on("SELECT * FROM SCOTT.P").returns({{"PID", FieldType::Number}}, {{10}, {20}});
    for (const char* table : {"T", "C"})
        server->on(QStringLiteral("SELECT SUBSTRB('%1', 1, 19) TmpTblNm FROM DUAL").arg(table))
            .returns({{"TMPTBLNM", FieldType::Varchar2}}, {{table}});
    const QString tmpT = QStringLiteral("\"T1218093015\""), tmpC = QStringLiteral("\"C1218093015\"");
    server->on("SELECT \"ID\" FROM " + tmpT).returns({{"ID", FieldType::Number}}, {{1}, {2}});
    qzo::test::Rule& update =
        server->on("UPDATE " + tmpT + " SET \"NAME\" = :COL1\r\nWHERE \"ID\" = :K0").hold();
    qzo::test::Rule& insert =
        server->on("INSERT INTO " + tmpC + "(\"ID\", \"PID\") VALUES (:COL0, :COL1)").hold();
    struct TCase {
        const char* table;
        bool update;
        qzo::test::Rule& held;
        QString tmp;
    };
    for (const TCase& c : {TCase{"T", true, update, tmpT}, TCase{"C", false, insert, tmpC}}) {
        SCOPED_TRACE(c.table);
        QFile::remove(DataGenSettingsPath(c.table));
        show(c.table, [&](TfrmDataGenerate* f) {
            if (c.update)
                QTest::mouseClick(f->rdoUpdate, Qt::LeftButton);
            else
                numberChildren(f, "1", "1");
            f->txtRecord->setText("5");
            const int boxes = int(responder.messages().size());
            server->clearLog();
            {
                qzo::test::EscWhenHeld esc(f, c.held);
                responder.answer(mb::IDYES);
                QTest::mouseClick(f->btnTest, Qt::LeftButton);
                esc.Stopped();
            }
            EXPECT_EQ(int(responder.messages().size()), boxes + 1) << "only the question";
            ASSERT_FALSE(executed().isEmpty());
            EXPECT_EQ(executed().last(), "DROP TABLE " + c.tmp);
        });
        EXPECT_EQ(c.held.heldCount(), 0);
    }
}

// Runs on table with run(f), pressing Esc once the first batch of insert is on
// its way; the run must stop long before its last batch, rolling back what
// follows the last commit and keeping the window.
void DataGenerateRuns::stopWithEsc(const QString& table, const QString& insert,
                                   const std::function<void(TfrmDataGenerate*)>& run) {
    // The session's thread only notes that the first batch is on its way; the
    // user-interface thread then presses Esc (a Qt call from the session's
    // thread would leave that thread's Qt data behind).
    std::atomic<bool> firstBatch{false};
    QPointer<QWidget> target;
    // Each batch takes a moment, as on a server, so that a machine loaded by other
    // work still reaches the Esc poll long before the last of the 400 batches.
    server->on(insert).affectsEach(1).when([&](const qzo::test::Call&) {
        firstBatch = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return true;
    });
    QTimer press;
    press.setInterval(1);
    QObject::connect(&press, &QTimer::timeout, [&] {
        if (firstBatch && target) {
            press.stop();
            QCoreApplication::postEvent(target,
                                        new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        }
    });
    press.start();
    show(table, [&](TfrmDataGenerate* f) {
        QWidget* box = f->window();
        QApplication::setActiveWindow(box);
        ASSERT_TRUE(QTest::qWaitForWindowActive(box));
        target = box;
        run(f);
        const QStringList done = executed();
        ASSERT_GE(done.size(), 3);
        EXPECT_EQ(done.mid(0, 2), QStringList({insert + " x500", "COMMIT"}));
        EXPECT_EQ(done.last(), QStringLiteral("ROLLBACK"));
        EXPECT_LT(done.size(), 400);  // stopped long before the end
        EXPECT_EQ(logLines(f).mid(logLines(f).size() - 4),
                  QStringList({"", "処理を中断しました。", "", "データ作成処理が終了しました。"}));
        EXPECT_TRUE(box->isVisible());  // Esc stops the run, not the window
    });
}

TEST_F(DataGenerateRuns, EscRollsBackWhatFollowsTheLastCommitAndKeepsTheWindow) {
    stopWithEsc("T", kInsert, [this](TfrmDataGenerate* f) { runNormal(f, 200000); });
}

TEST_F(DataGenerateRuns, EscStopsAParentRunAmidTheChildrenOfOneParent) {
    parentAndChild();
    server->on("SELECT * FROM SCOTT.P").returns({{"PID", FieldType::Number}}, {{10}});
    stopWithEsc("C", kChildInsert, [this](TfrmDataGenerate* f) {
        numberChildren(f, "200000", "200000");
        server->clearLog();
        responder.answer(mb::IDYES);
        QTest::mouseClick(f->btnExec, Qt::LeftButton);
    });
}
