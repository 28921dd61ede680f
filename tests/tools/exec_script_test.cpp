// The script runner on a connection window of the scripted server: the file
// list, the run with its confirmation, progress window, log and final message,
// the stop, and the windows it disables.

#include "connection/connection_fixture.h"

#include "app/catalog.h"
#include "app/catalog_plan.h"
#include "app/options.h"
#include "app/qz_registry.h"
#include "app/services.h"
#include "controls/list_view.h"
#include "controls/memo.h"
#include "platform/clock.h"
#include "platform/text_file.h"
#include "support/esc_when_held.h"
#include "support/restore_guard.h"
#include "tools/batch/batch_registration.h"
#include "tools/batch/exec_script.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace qzo::connection;
using namespace qzo::tools;

using namespace qzo::app;

using qzo::tools::TfrmExecScript;
using qzo::tools::TfrmExecScrProgress;
namespace mb = qzo::platform::mb;

namespace {

const QString kRule = QString(80, QLatin1Char('-'));

class ExecScriptTest : public ConnectionTest {
protected:
    void SetUp() override {
        ConnectionTest::SetUp();
        ASSERT_TRUE(files.isValid());
        G_Option.Encoding = 2;
        G_Option.ScriptErrStop = false;
        G_Option.ScriptCompDel = false;
        G_Option.ScrExecDir.clear();
        cw = open();
        window = TfrmExecScript::ShowWindow(cw);
        server->setStrict(true);
        server->clearLog();
    }
    void TearDown() override {
        delete window.data();
        ConnectionTest::TearDown();
    }

    QString file(const QString& name, const QString& text,
                 qzo::platform::TextEncoding encoding = qzo::platform::TextEncoding::Utf8) {
        const QString path = files.filePath(name);
        EXPECT_TRUE(qzo::platform::writeTextFile(path, text, encoding).ok);
        return path;
    }

    // The confirmation, with its two boxes ticked as given; what it showed is kept.
    void confirm(int answer, bool compDel, bool errStop) {
        responder.answerDialog([=, this](QDialog* d) {
            if (auto* label = d->findChild<QLabel*>(QStringLiteral("Message")))
                confirmText = label->text();
            for (int i = 0; i < 2; ++i)
                if (auto* check = d->findChild<QCheckBox*>(QStringLiteral("Check%1").arg(i))) {
                    confirmChecks << check->text();
                    confirmStates << check->isChecked();
                    check->setChecked(i == 0 ? compDel : errStop);
                }
            return answer;
        });
    }
    void run(bool compDel = false, bool errStop = false) {
        confirm(mb::IDYES, compDel, errStop);
        responder.answer(mb::IDOK);
        window->actExec->trigger();
    }

    QStringList log() const {
        return window->txtLog->text().split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    }
    QStringList column(int c) const {
        QStringList out;
        for (int i = 0; i < window->lstFile->ItemCount(); ++i)
            out << window->lstFile->Items(i)->text(c);
        return out;
    }
    static QStringList fileBlock(const QString& path, int ok, int errors, const QStringList& inner = {}) {
        return QStringList{kRule, QStringLiteral("実行 [ ") + path + QStringLiteral(" ]")} + inner +
               QStringList{QStringLiteral("終了 [ ") + path + QStringLiteral(" ]"),
                           QStringLiteral("　　実行時間　：0 ms"),
                           QStringLiteral("　　正常終了数：") + QString::number(ok),
                           QStringLiteral("　　エラー数　：") + QString::number(errors), QString()};
    }
    static QStringList runEnd(int ok, int errors) {
        return {kRule, QStringLiteral("スクリプト実行 終了"), QStringLiteral("　　総実行時間　：0 ms"),
                QStringLiteral("　　総正常終了数：") + QString::number(ok),
                QStringLiteral("　　総エラー数　：") + QString::number(errors)};
    }
    QList<int> markedLines() const {
        QList<int> out;
        for (int line = 0; line < window->txtLog->lines(); ++line)
            if (window->txtLog->GetListRowMarks(line) == QList<int>{1})
                out << line;
        return out;
    }

    QTemporaryDir files;
    qzo::platform::ClockOverride clock{QDateTime(QDate(2026, 1, 5), QTime(9, 0))};
    qzo::test::ScriptedResponder responder;
    TfrmObject* cw = nullptr;
    QPointer<TfrmExecScript> window;
    QString confirmText;
    QStringList confirmChecks;
    QList<bool> confirmStates;
};

TEST_F(ExecScriptTest, ShowWindow_OpensANewWindowForTheConnectionEachTime) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("スクリプト実行 - SCOTT @ ORCL"));
    EXPECT_EQ(window->OwnerForm(), cw);
    EXPECT_EQ(window->scrMain.Connection(), cw->dbsMain());
    EXPECT_EQ(window->pagBottomArea->currentWidget(), window->tabViewer);
    EXPECT_EQ(window->pagBottomArea->tabText(0), QStringLiteral("未選択"));
    EXPECT_FALSE(window->actExec->isEnabled());
    QPointer<TfrmExecScript> second = TfrmExecScript::ShowWindow(cw);
    EXPECT_NE(second.data(), window.data());
    delete second.data();
}

TEST_F(ExecScriptTest, ThreeFilesWithTheSecondFailing_RunAllWithoutErrorStop) {
    server->onFragment("INSERT INTO T VALUES").affects(1);
    server->on("INSERT INTO T VALUES (3)").fails(1, "ORA-00001: unique constraint (SCOTT.PK) violated");
    const QString a = file("a.sql", "INSERT INTO T VALUES (1);\r\n");
    const QString b = file("b.sql", "INSERT INTO T VALUES (2);\r\nINSERT INTO T VALUES (3);\r\n");
    const QString c = file("c.sql", "INSERT INTO T VALUES (4);\r\n");
    window->DropFiles({a, b, c});
    run();

    EXPECT_EQ(confirmText.trimmed(), QStringLiteral("スクリプトを実行しますか？"));
    EXPECT_EQ(confirmChecks, (QStringList{"正常終了したスクリプトをリストから削除する",
                                          "エラーが発生した時点で処理を中断する"}));
    EXPECT_EQ(server->statements(), (QStringList{"INSERT INTO T VALUES (1)", "INSERT INTO T VALUES (2)",
                                                 "INSERT INTO T VALUES (3)", "INSERT INTO T VALUES (4)"}));
    EXPECT_EQ(column(5), (QStringList{"OK", "NG", "OK"}));
    const QStringList expected = QStringList{"スクリプト実行 開始"} + fileBlock(a, 1, 0) +
                                 fileBlock(b, 1, 1,
                                           {"《エラー》 2番目のクエリ", "INSERT INTO T VALUES (3)",
                                            "ORA-00001: unique constraint (SCOTT.PK) violated", ""}) +
                                 fileBlock(c, 1, 0) + runEnd(3, 1);
    EXPECT_EQ(log(), expected);
    EXPECT_EQ(markedLines(), QList<int>{int(expected.indexOf("《エラー》 2番目のクエリ"))});
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text,
              QStringLiteral("スクリプトの実行を終了しました。\r\n( 1個のエラーが発生しました )"));
    EXPECT_EQ(responder.messages()[0].icon(), mb::ICONINFORMATION);
    EXPECT_EQ(window->pagBottomArea->currentWidget(), window->tabLog);
    EXPECT_FALSE(window->Progress());
}

TEST_F(ExecScriptTest, ErrorStopEndsTheRunAfterTheFirstFileWithAnError) {
    server->on("DELETE FROM A").affects(1);
    server->on("DELETE FROM B").fails(942, "ORA-00942: table or view does not exist");
    const QString a = file("a.sql", "DELETE FROM A;\n");
    const QString b = file("b.sql", "DELETE FROM B;\nDELETE FROM A;\n");
    const QString c = file("c.sql", "DELETE FROM A;\n");
    window->DropFiles({a, b, c});
    run(false, true);

    EXPECT_TRUE(G_Option.ScriptErrStop) << "the box is written back to the option";
    EXPECT_EQ(server->statements(), (QStringList{"DELETE FROM A", "DELETE FROM B"}))
        << "the component stops the file at its first error";
    EXPECT_EQ(column(5), (QStringList{"OK", "NG", ""}));
    EXPECT_EQ(log().mid(log().size() - 5), runEnd(1, 1));
    EXPECT_EQ(responder.messages()[0].text,
              QStringLiteral("スクリプトの実行を終了しました。\r\n( 1個のエラーが発生しました )"));
}

TEST_F(ExecScriptTest, CompDelKeepsOnlyTheFailedAndTheUnrunRowsRenumbered) {
    server->on("DELETE FROM A").affects(1);
    server->on("DELETE FROM B").fails(942, "ORA-00942: table or view does not exist");
    window->DropFiles({file("1.sql", "DELETE FROM A;"), file("2.sql", "DELETE FROM B;"),
                       file("3.sql", "DELETE FROM A;"), file("4.sql", "DELETE FROM B;"),
                       file("5.sql", "DELETE FROM A;")});
    run(true, false);
    EXPECT_EQ(column(1), (QStringList{"2.sql", "4.sql"}));
    EXPECT_EQ(column(0), (QStringList{"1", "2"}));

    // With the error stop, the rows after the stop stay too.
    server->clearLog();
    window->DropFiles({file("6.sql", "DELETE FROM A;")});
    run(true, true);
    EXPECT_EQ(column(1), (QStringList{"2.sql", "4.sql", "6.sql"}));
    EXPECT_EQ(column(5), (QStringList{"NG", "", ""}));
    EXPECT_EQ(column(0), (QStringList{"1", "2", "3"}));
}

TEST_F(ExecScriptTest, FilesThatCannotRunCountOneErrorEachAndReachNoServer) {
    const QString empty = file("empty.sql", "  \r\n\t\r\n");
    const QString sjis = file("sjis.sql", "SELECT '日本語' FROM DUAL;", qzo::platform::TextEncoding::Ansi);
    const QString folder = files.filePath("folder");
    ASSERT_TRUE(QDir().mkpath(folder));
    window->DropFiles({empty, sjis, folder});
    EXPECT_EQ(column(1), (QStringList{"empty.sql", "folder", "sjis.sql"}));
    run();

    EXPECT_TRUE(server->statements().isEmpty());
    EXPECT_EQ(column(5), (QStringList{"NG", "NG", "NG"}));
    const QStringList readError = {
        "テキストファイル形式の文字コードが一致していない可能性があります。",
        "外部出力オプションのテキストファイル形式と読込ファイルの文字コード形式を一致させてください。"};
    const QStringList expected =
        QStringList{"スクリプト実行 開始"} +
        fileBlock(empty, 0, 1, {"《エラー》", empty, "ファイルの中身がありません。"}) +
        fileBlock(folder, 0, 1, QStringList{"《ファイル読込エラー》", folder} + readError) +
        fileBlock(sjis, 0, 1, QStringList{"《ファイル読込エラー》", sjis} + readError) + runEnd(0, 3);
    EXPECT_EQ(log(), expected);
    EXPECT_EQ(markedLines().size(), 3);
    EXPECT_EQ(responder.messages()[0].text,
              QStringLiteral("スクリプトの実行を終了しました。\r\n( 3個のエラーが発生しました )"));
}

TEST_F(ExecScriptTest, ALostSessionMakesTheFileFailWithItsMessage) {
    server->on("DELETE FROM A").affects(1);
    server->on("DELETE FROM B").fails(3113, "ORA-03113: end-of-file on communication channel");
    const QString a = file("a.sql", "DELETE FROM A;\nDELETE FROM B;\nDELETE FROM A;\n");
    const QString b = file("b.sql", "DELETE FROM A;\n");
    window->DropFiles({a, b});
    confirm(mb::IDYES, false, false);
    responder.answer(mb::IDNO);  // the connection window's offer to log on again
    responder.answer(mb::IDOK);
    window->actExec->trigger();

    // Without its session the run ends: the files after it are not tried, each
    // asking again to log on.
    EXPECT_EQ(server->statements(), (QStringList{"DELETE FROM A", "DELETE FROM B"}));
    EXPECT_EQ(column(5), (QStringList{"NG", ""}));
    EXPECT_EQ(log(), QStringList{"スクリプト実行 開始"} +
                         fileBlock(a, 1, 1,
                                   {"《エラー》 2番目のクエリ", "DELETE FROM B",
                                    "ORA-03113: end-of-file on communication channel", ""}) +
                         runEnd(1, 1));
    EXPECT_EQ(responder.messages().last().text,
              QStringLiteral("スクリプトの実行を終了しました。\r\n( 1個のエラーが発生しました )"));
}

TEST_F(ExecScriptTest, SpoolCountsNumberCommandsAndErrorsTogether) {
    server->onFragment("UPDATE T").affects(1);
    server->on("UPDATE T SET A = 2").fails(1407, "ORA-01407: cannot update to NULL");
    server->on("UPDATE T SET A = 4").fails(1407, "ORA-01407: cannot update to NULL");
    const QString a = file("a.sql", "UPDATE T SET A = 1;\nUPDATE T SET A = 2;\nUPDATE T SET A = 3;\n"
                                    "PROMPT not a statement\nUPDATE T SET A = 4;\nUPDATE T SET A = 5;\n");
    window->DropFiles({a});
    run();
    EXPECT_EQ(log(), QStringList{"スクリプト実行 開始"} +
                         fileBlock(a, 3, 2,
                                   {"《エラー》 2番目のクエリ", "UPDATE T SET A = 2",
                                    "ORA-01407: cannot update to NULL", "", "《エラー》 4番目のクエリ",
                                    "UPDATE T SET A = 4", "ORA-01407: cannot update to NULL", ""}) +
                         runEnd(3, 2));
}

TEST_F(ExecScriptTest, StopDuringAFileEndsTheRunAfterItAndStillReports) {
    server->on("DELETE FROM A").affects(1);
    qzo::test::Rule& slow = server->on("BEGIN DBMS_LOCK.SLEEP(60); END;").hold();
    const QString a = file("a.sql", "DELETE FROM A;\nBEGIN DBMS_LOCK.SLEEP(60); END;\n/\nDELETE FROM A;\n");
    const QString b = file("b.sql", "DELETE FROM A;\n");
    window->DropFiles({a, b});

    // While the statement is held: every other window is disabled, the progress
    // window takes the click on its stop button.
    bool mainEnabled = true, childEnabled = true, progressEnabled = false;
    QString fileCount;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        TfrmExecScrProgress* progress = window->Progress();
        if (!progress || slow.heldCount() == 0)
            return;
        poll.stop();
        mainEnabled = host->main.isEnabled();
        childEnabled = qobject_cast<QWidget*>(window->parent())->isEnabled();
        progressEnabled = progress->isEnabled() && progress->btnStop->isEnabled();
        fileCount = progress->lblAllFile->text();
        QTest::mouseClick(progress->btnStop, Qt::LeftButton);
        // A click that did not reach the button must fail the test, not hang it;
        // the release goes with the poll timer, so it cannot fire in a later test.
        QTimer::singleShot(3000, &poll, [&slow] {
            if (slow.heldCount() > 0)
                slow.release();
        });
    });
    poll.start();
    run();

    EXPECT_FALSE(mainEnabled);
    EXPECT_FALSE(childEnabled);
    EXPECT_TRUE(progressEnabled);
    EXPECT_EQ(fileCount, QStringLiteral("2ファイル中 0ファイル完了"));
    EXPECT_EQ(server->statements(), (QStringList{"DELETE FROM A", "BEGIN DBMS_LOCK.SLEEP(60); END;"}));
    EXPECT_EQ(column(5), (QStringList{"NG", ""}))
        << "the cancelled statement failed; the next file did not run";
    EXPECT_EQ(log().mid(log().size() - 5), runEnd(1, 1));
    EXPECT_EQ(responder.messages().last().text,
              QStringLiteral("スクリプトの実行を中断しました。\r\n( 1個のエラーが発生しました )"));
    // The windows are usable again.
    EXPECT_TRUE(host->main.isEnabled());
    EXPECT_TRUE(qobject_cast<QWidget*>(window->parent())->isEnabled());
}

// Esc, wherever it is pressed, cancels the statement that runs; the run then
// ends after that file as the stop button ends it, and the files after it are
// left alone.
TEST_F(ExecScriptTest, EscDuringAStatementEndsTheRunAfterThatFile) {
    server->on("DELETE FROM A").affects(1);
    qzo::test::Rule& slow = server->on("BEGIN DBMS_LOCK.SLEEP(60); END;").hold();
    const QString a = file("a.sql", "DELETE FROM A;\nBEGIN DBMS_LOCK.SLEEP(60); END;\n/\nDELETE FROM A;\n");
    const QString b = file("b.sql", "DELETE FROM A;\n");
    window->DropFiles({a, b});
    qzo::test::EscWhenHeld esc(window->txtLog, slow);
    run();
    esc.Stopped();

    EXPECT_EQ(server->statements(), (QStringList{"DELETE FROM A", "BEGIN DBMS_LOCK.SLEEP(60); END;"}))
        << "neither the rest of the file nor the next file ran";
    EXPECT_EQ(column(5), (QStringList{"NG", ""}));
    EXPECT_EQ(log().mid(log().size() - 5), runEnd(1, 1));
    EXPECT_EQ(responder.messages().last().text,
              QStringLiteral("スクリプトの実行を中断しました。\r\n( 1個のエラーが発生しました )"));
    EXPECT_FALSE(window->Running());
}

TEST_F(ExecScriptTest, AFileTheStopCutShortIsNotTakenForDone) {
    server->onFragment("DELETE FROM").affects(1);
    // The statement that runs when the stop comes ends well all the same.
    qzo::test::Rule& running = server->on("DELETE FROM B").hold().ignoresCancel();
    const QString a = file("a.sql", "DELETE FROM A;\nDELETE FROM B;\nDELETE FROM C;\n");
    const QString b = file("b.sql", "DELETE FROM A;\n");
    window->DropFiles({a, b});
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!window->Progress() || running.heldCount() == 0)
            return;
        poll.stop();
        QTest::mouseClick(window->Progress()->btnStop, Qt::LeftButton);
        running.release();
    });
    poll.start();
    run(true, false);

    EXPECT_EQ(server->statements(), (QStringList{"DELETE FROM A", "DELETE FROM B"}));
    // Removing the finished files leaves the one whose last statement never ran.
    EXPECT_EQ(column(1), (QStringList{"a.sql", "b.sql"}));
    EXPECT_EQ(column(5), (QStringList{"", ""}));
    // Nothing failed, yet the run was stopped: it is not told as finished.
    EXPECT_EQ(responder.messages().last().text, QStringLiteral("スクリプトの実行を中断しました。"));

    // A run nobody stops is finished, the stop of the run before forgotten.
    server->on("DELETE FROM B").affects(1);
    run();
    EXPECT_EQ(column(5), (QStringList{"OK", "OK"}));
    EXPECT_EQ(responder.messages().last().text, QStringLiteral("スクリプトの実行を終了しました。"));
}

TEST_F(ExecScriptTest, AStopAsTheNextFileBeginsRunsNoneOfIt) {
    server->on("DELETE FROM A").affects(1);
    const QString a = file("a.sql", "DELETE FROM A;\n");
    const QString b = file("b.sql", "DELETE FROM B;\n");
    window->DropFiles({a, b});
    // A call that looks again at every turn of the event loop, and clicks the
    // stop button the moment the progress window says the second file begins.
    // Its calls go with the receiver when the test ends.
    QObject receiver;
    std::function<void()> look = [&] {
        TfrmExecScrProgress* progress = window ? window->Progress() : nullptr;
        if (progress && progress->CurrentFileIndex() == 1) {
            QTest::mouseClick(progress->btnStop, Qt::LeftButton);
            return;
        }
        if (!window || window->Running() || !progress)
            QMetaObject::invokeMethod(&receiver, look, Qt::QueuedConnection);
    };
    QMetaObject::invokeMethod(&receiver, look, Qt::QueuedConnection);
    run();

    EXPECT_EQ(server->statements(), QStringList{"DELETE FROM A"});
    EXPECT_EQ(column(5), (QStringList{"OK", ""}));
    EXPECT_EQ(responder.messages().last().text, QStringLiteral("スクリプトの実行を中断しました。"));
}

TEST_F(ExecScriptTest, AnswerNoRunsNothingButKeepsTheBoxes) {
    window->DropFiles({file("a.sql", "DELETE FROM A;")});
    G_Option.ScriptCompDel = true;
    confirm(mb::IDNO, false, true);
    window->actExec->trigger();
    EXPECT_EQ(confirmStates, (QList<bool>{true, false}));
    EXPECT_FALSE(G_Option.ScriptCompDel);
    EXPECT_TRUE(G_Option.ScriptErrStop);
    EXPECT_TRUE(server->statements().isEmpty());
    EXPECT_EQ(column(5), QStringList{""});
}

TEST_F(ExecScriptTest, DroppedFilesAreAddedSortedIgnoringCase) {
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(files.filePath("c.sql")), QUrl::fromLocalFile(files.filePath("A.sql")),
                  QUrl::fromLocalFile(files.filePath("b.sql"))});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(column(1), (QStringList{"A.sql", "b.sql", "c.sql"}));
    EXPECT_EQ(column(0), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(column(2), (QStringList{".sql", ".sql", ".sql"}));
    EXPECT_EQ(column(4)[0], files.filePath("A.sql"));
    EXPECT_EQ(G_Option.ScrExecDir, QDir(files.path()).absolutePath() + QStringLiteral("/"));
    EXPECT_TRUE(window->actExec->isEnabled());
}

TEST_F(ExecScriptTest, ListEditing_MovesOneRowRemovesTheSelectedAndOpensThem) {
    window->DropFiles({file("a.sql", "x"), file("b.sql", "y"), file("c.sql", "z")});
    auto select = [this](QList<int> rows) {
        window->lstFile->clearSelection();
        for (int r : rows)
            window->lstFile->Items(r)->setSelected(true);
        window->lstFile->setCurrentItem(window->lstFile->Items(rows.first()), 0,
                                        QItemSelectionModel::NoUpdate);
    };
    select({0});
    EXPECT_FALSE(window->actUp->isEnabled());
    EXPECT_TRUE(window->actDown->isEnabled());
    window->actDown->trigger();
    EXPECT_EQ(column(1), (QStringList{"b.sql", "a.sql", "c.sql"}));
    EXPECT_EQ(column(0), (QStringList{"1", "2", "3"}));
    EXPECT_TRUE(window->lstFile->Items(1)->isSelected()) << "the selection moves with the row";
    window->actUp->trigger();
    EXPECT_EQ(column(1), (QStringList{"a.sql", "b.sql", "c.sql"}));

    select({0, 2});
    EXPECT_FALSE(window->actUp->isEnabled());
    responder.answer(mb::IDOK);
    window->actDown->setEnabled(true);  // the warning stands behind a disabled action
    window->actDown->trigger();
    EXPECT_EQ(responder.messages().last().text,
              QStringLiteral("同時に複数行を移動する事は出来ません。１行だけ選択して下さい。"));
    EXPECT_EQ(column(1), (QStringList{"a.sql", "b.sql", "c.sql"}));

    qzo::app::CatalogSnapshot snapshot;
    QList<QUrl> opened;
    qzo::app::catalog().Provide<qzo::app::SvcOpenUrl>([&](const QUrl& url) {
        opened << url;
        return true;
    });
    window->actOpenFile->trigger();
    EXPECT_EQ(opened, (QList<QUrl>{QUrl::fromLocalFile(files.filePath("a.sql")),
                                   QUrl::fromLocalFile(files.filePath("c.sql"))}));

    QTest::keyClick(window->lstFile, Qt::Key_Delete);
    EXPECT_EQ(column(1), QStringList{"b.sql"});
    EXPECT_EQ(column(0), QStringList{"1"});
}

TEST_F(ExecScriptTest, SelectingARowShowsTheFileOrTheReadErrorLines) {
    window->DropFiles({file("good.sql", "SELECT 1 FROM DUAL;"),
                       file("sjis.sql", "SELECT '日本語' FROM DUAL;", qzo::platform::TextEncoding::Ansi)});
    window->lstFile->setCurrentItem(window->lstFile->Items(0));
    EXPECT_EQ(window->txtSQL->text(), QStringLiteral("SELECT 1 FROM DUAL;"));
    EXPECT_EQ(window->pagBottomArea->tabText(0), QStringLiteral("good.sql"));
    window->lstFile->setCurrentItem(window->lstFile->Items(1));
    EXPECT_EQ(
        window->txtSQL->text(),
        QStringLiteral(
            "《ファイル読込エラー》\r\n"
            "テキストファイル形式の文字コードが一致していない可能性があります。\r\n"
            "外部出力オプションのテキストファイル形式と読込ファイルの文字コード形式を一致させてください。"));
    EXPECT_EQ(window->pagBottomArea->tabText(0), QStringLiteral("sjis.sql"));
}

// A named pipe dropped with the scripts has no writer: opening it to read would
// wait for one. Shown or run, it is a file that cannot be read, at once. (Should
// the window wait all the same, a writer comes after a while, so that the test
// fails instead of hanging.)
TEST_F(ExecScriptTest, ANamedPipeIsAFileThatCannotBeReadNotAWait) {
    const QString pipe = files.filePath("pipe.sql");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    std::atomic<bool> done{false};
    std::thread writer([&] {
        for (int i = 0; i < 300 && !done; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // Only a reader that waits lets this open succeed.
        while (!done) {
            const int fd = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    const auto stop = qScopeGuard([&] {
        done = true;
        writer.join();
    });
    window->DropFiles({pipe});

    QElapsedTimer shown;
    shown.start();
    window->lstFile->setCurrentItem(window->lstFile->Items(0));
    EXPECT_LT(shown.elapsed(), 1000) << "selecting the row waited on the pipe";
    EXPECT_TRUE(window->txtSQL->text().startsWith(QStringLiteral("《ファイル読込エラー》\r\n")))
        << window->txtSQL->text().toStdString();

    QElapsedTimer ran;
    ran.start();
    run();
    EXPECT_LT(ran.elapsed(), 1000) << "the run waited on the pipe";
    EXPECT_TRUE(server->statements().isEmpty());
    EXPECT_EQ(column(5), QStringList{"NG"});
    EXPECT_EQ(log().mid(1, 4), (QStringList{kRule, QStringLiteral("実行 [ ") + pipe + QStringLiteral(" ]"),
                                            QStringLiteral("《ファイル読込エラー》"), pipe}));
}

TEST_F(ExecScriptTest, AddDialogRemembersItsFilterAndFolder) {
    const QString a = file("a.txt", "x");
    const QString b = file("b.txt", "y");
    responder.answerDialogOf<QFileDialog>([&](QFileDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("ファイルの選択"));
        EXPECT_EQ(d->fileMode(), QFileDialog::ExistingFiles);
        EXPECT_EQ(d->nameFilters(),
                  (QStringList{"SQLファイル(*.sql)", "テキストファイル(*.txt)", "すべてのファイル(*.*)"}));
        EXPECT_EQ(d->selectedNameFilter(), QStringLiteral("SQLファイル(*.sql)"));
        d->selectNameFilter(QStringLiteral("テキストファイル(*.txt)"));
        d->setDirectory(files.path());
        d->selectFile(QStringLiteral("\"a.txt\" \"b.txt\""));
        return int(QDialog::Accepted);
    });
    window->actAdd->trigger();
    EXPECT_EQ(column(4), (QStringList{a, b}));
    EXPECT_EQ(column(0), (QStringList{"1", "2"}));

    // The next dialog starts with that filter in the folder of the last file.
    responder.answerDialogOf<QFileDialog>([&](QFileDialog* d) {
        EXPECT_EQ(d->selectedNameFilter(), QStringLiteral("テキストファイル(*.txt)"));
        EXPECT_EQ(QDir(d->directory()).absolutePath(), QDir(files.path()).absolutePath());
        return int(QDialog::Rejected);
    });
    window->actAdd->trigger();
    EXPECT_EQ(window->lstFile->ItemCount(), 2);

    // Closing keeps the filter for the next window.
    window->parentWidget()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window);
    TqzRegistry& reg = qzRegistry();
    ASSERT_TRUE(reg.OpenKey(kQzRegKey + QStringLiteral("\\EXECSCRIPT"), false));
    EXPECT_EQ(reg.GetInteger(QStringLiteral("LastDialogFilterIndex"), 0), 2);
    reg.CloseKey();
}

TEST_F(ExecScriptTest, DBChange_ClosesTheWindowWhenItsConnectionWindowLeft) {
    QPointer<TfrmExecScript> other = TfrmExecScript::ShowWindow(cw);
    window->DBChange();
    EXPECT_TRUE(window) << "its connection window is still listed";
    host->combo.clear();
    window->DBChange();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window);
    delete other.data();
}

TEST_F(ExecScriptTest, DBChange_DuringARunClosesTheWindowOnceTheRunIsOver) {
    qzo::test::Rule& slow = server->on("BEGIN DBMS_LOCK.SLEEP(60); END;").hold();
    window->DropFiles({file("a.sql", "BEGIN DBMS_LOCK.SLEEP(60); END;\n/\n")});
    bool keptDuringRun = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (slow.heldCount() == 0)
            return;
        poll.stop();
        host->combo.clear();
        window->DBChange();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        keptDuringRun = !window.isNull();
        slow.release();
    });
    poll.start();
    run();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(keptDuringRun) << "the run still uses the window";
    EXPECT_EQ(responder.messages().last().text, QStringLiteral("スクリプトの実行を終了しました。"));
    EXPECT_FALSE(window) << "the run is over: the window goes";
}

TEST_F(ExecScriptTest, Register_BuildsTheViewCommandForTheCurrentConnection) {
    qzo::app::CatalogSnapshot snapshot;
    qzo::app::RegisterPlanned();
    RegisterToolsBatch();
    const qzo::app::TCommand& command = qzo::app::catalog().Command(QStringLiteral("actViewScript"));
    EXPECT_TRUE(command.Built());
    EXPECT_EQ(command.caption, QStringLiteral("スクリプト実行"));
    EXPECT_EQ(command.toolBar, QStringLiteral("pnlTool")) << "placement kept from the plan";
    EXPECT_FALSE(command.EnabledFor(nullptr));
    EXPECT_TRUE(command.EnabledFor(cw));
    const int before = int(host->area.subWindowList().size());
    qzo::app::catalog().RunCommand(QStringLiteral("actViewScript"), cw);
    EXPECT_EQ(int(host->area.subWindowList().size()), before + 1);
}

}  // namespace
