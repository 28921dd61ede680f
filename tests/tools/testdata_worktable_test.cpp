// The test run's work table on the ways it cannot be dropped at once: a lost
// session or Esc during the DROP leave it in the schema; the user is told its
// name, and the next test on the connection drops it first.

#include "data_generate_fixture.h"

#include "tools/testdata/data_gen_settings.h"

#include "platform/clock.h"
#include "support/esc_when_held.h"

#include <QApplication>
#include <QFile>

using namespace datagen_test;
using qzo::tools::DataGenSettingsPath;
namespace mb = qzo::platform::mb;

namespace {

const QString kFirst = QStringLiteral("\"T1218093015\"");
const QString kSecond = QStringLiteral("\"T1218094020\"");

QString Create(const QString& tmp) {
    return "CREATE GLOBAL TEMPORARY TABLE " + tmp + " ON COMMIT DELETE ROWS AS SELECT * FROM \"SCOTT\".\"T\"";
}

QString Insert(const QString& tmp) {
    return "INSERT INTO " + tmp + "(\"ID\", \"NAME\") VALUES (:COL0, :COL1)";
}

QString LeftText(const QString& tmp) {
    return QStringLiteral("テスト用の作業表 %1 を削除できませんでした。\r\n"
                          "この接続で次にテストを行うときに削除します。")
        .arg(tmp);
}

}  // namespace

class TestDataWorkTable : public DataGenerateTest {
protected:
    void SetUp() override {
        DataGenerateTest::SetUp();
        tableT();
        server->on("SELECT SUBSTRB('T', 1, 19) TmpTblNm FROM DUAL")
            .returns({{"TMPTBLNM", FieldType::Varchar2}}, {{"T"}});
        for (const QString& tmp : {kFirst, kSecond}) {
            server->on(Insert(tmp)).affectsEach(1);
            server->on("SELECT * FROM " + tmp)
                .returns({{"ID", FieldType::Number}, {"NAME", FieldType::Varchar2}}, {{1, "A"}});
        }
    }
    // The generator is modal, as when the program runs it: the connection
    // window tells a loss once it is closed.
    static void modal(TfrmDataGenerate* f) {
        QWidget* box = f->window();
        box->hide();
        box->setWindowModality(Qt::ApplicationModal);
        box->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
        ASSERT_EQ(QApplication::activeModalWidget(), box);
    }
    // Presses the Test button of the window and confirms the test; leftBox
    // answers the box that names a table left behind.
    void runTest(TfrmDataGenerate* f, bool leftBox = false) {
        f->txtCount->setText("10");
        f->txtRecord->setText("3");
        responder.answer(mb::IDYES);
        if (leftBox)
            responder.answer(mb::IDOK);
        QTest::mouseClick(f->btnTest, Qt::LeftButton);
    }

    qzo::platform::ClockOverride clock{QDateTime(QDate(2026, 12, 18), QTime(9, 30, 15))};
};

TEST_F(TestDataWorkTable, AWorkTableLeftBehindIsNamedAndDroppedByTheNextTest) {
    const QString lostText = QStringLiteral("ORA-03113: end-of-file on communication channel");
    struct TCase {
        const char* name;
        bool lose;  // the INSERT loses the session, else Esc breaks the DROP
    };
    for (const TCase& c : {TCase{"lost session", true}, TCase{"Esc during the DROP", false}}) {
        SCOPED_TRACE(c.name);
        QFile::remove(DataGenSettingsPath("T"));
        clock.set(QDateTime(QDate(2026, 12, 18), QTime(9, 30, 15)));
        qzo::test::Rule& insert = server->on(Insert(kFirst));
        if (c.lose)
            insert.fails(3113, lostText);
        else
            insert.affectsEach(1);
        qzo::test::Rule& drop = server->on("DROP TABLE " + kFirst);
        if (!c.lose)
            drop.hold();
        int boxes = 0;
        show("T", [&](TfrmDataGenerate* f) {
            modal(f);
            server->clearLog();
            boxes = int(responder.messages().size());
            if (c.lose) {
                runTest(f, true);
            } else {
                qzo::test::EscWhenHeld esc(f, drop);
                runTest(f, true);
                esc.Stopped();
            }
            // The confirmation, then the name of the table left behind, no other box.
            ASSERT_EQ(int(responder.messages().size()), boxes + 2);
            EXPECT_EQ(responder.messages().last().text, LeftText(kFirst));
            EXPECT_EQ(responder.messages().last().icon(), unsigned(mb::ICONWARNING));
            const QStringList dropped = executed().filter(QStringLiteral("DROP TABLE"));
            EXPECT_EQ(dropped, c.lose ? QStringList{} : QStringList{"DROP TABLE " + kFirst})
                << "a lost session is sent nothing more";
            // The test's rows do not stay pending in the session.
            EXPECT_FALSE(cw->dbsMain()->InTransaction());
            if (!c.lose) {
                EXPECT_EQ(executed().last(), QStringLiteral("ROLLBACK"));
            }
            boxes = int(responder.messages().size());
        });
        if (c.lose) {
            // The connection window tells the loss once the generator is closed.
            responder.answer(mb::IDNO);
            EXPECT_TRUE(QTest::qWaitFor([&] { return int(responder.messages().size()) > boxes; }, 2000));
            ASSERT_TRUE(cw->Reconnect());
        }
        server->on(Insert(kFirst)).affectsEach(1);
        server->on("DROP TABLE " + kFirst).affects(0);

        // The next test on the connection drops the old table before it makes its own.
        QFile::remove(DataGenSettingsPath("T"));
        clock.set(QDateTime(QDate(2026, 12, 18), QTime(9, 40, 20)));
        show("T", [&](TfrmDataGenerate* f) {
            server->clearLog();
            boxes = int(responder.messages().size());
            runTest(f);
            EXPECT_EQ(int(responder.messages().size()), boxes + 1) << "only the confirmation";
            EXPECT_EQ(executed(), QStringList({"DROP TABLE " + kFirst, Create(kSecond),
                                               Insert(kSecond) + " x3", "DROP TABLE " + kSecond}));
            // Dropped once: the test after that has nothing left over.
            server->clearLog();
            runTest(f);
            EXPECT_EQ(executed().filter(kFirst), QStringList{});
        });
    }
}

// A table somebody else dropped meanwhile is forgotten; one the server still
// refuses to drop stays listed for the test after, and the test goes on.
TEST_F(TestDataWorkTable, ALeftTableTheServerWillNotDropStaysListedAndTheTestGoesOn) {
    server->on(Insert(kFirst)).fails(3113, QStringLiteral("ORA-03113: end-of-file on communication channel"));
    show("T", [&](TfrmDataGenerate* f) {
        modal(f);
        runTest(f, true);
    });
    responder.answer(mb::IDNO);
    EXPECT_TRUE(QTest::qWaitFor([&] { return cw->dbsMain()->Lost() && !responder.pending(); }, 2000));
    ASSERT_TRUE(cw->Reconnect());
    server->on("DROP TABLE " + kFirst)
        .fails(14452, QStringLiteral("ORA-14452: attempt to create, alter or drop an index on temporary "
                                     "table already in use"))
        .then()
        .fails(942, QStringLiteral("ORA-00942: table or view does not exist"));
    clock.set(QDateTime(QDate(2026, 12, 18), QTime(9, 40, 20)));
    QFile::remove(DataGenSettingsPath("T"));
    show("T", [&](TfrmDataGenerate* f) {
        for (int round = 0; round < 3; ++round) {
            SCOPED_TRACE(round);
            server->clearLog();
            const int boxes = int(responder.messages().size());
            runTest(f);
            EXPECT_EQ(int(responder.messages().size()), boxes + 1) << "only the confirmation";
            const QStringList sent = executed();
            // Refused, then found gone, then no more tried.
            EXPECT_EQ(sent.filter(kFirst), round < 2 ? QStringList{"DROP TABLE " + kFirst} : QStringList{});
            EXPECT_EQ(sent.last(), "DROP TABLE " + kSecond);
        }
    });
}
