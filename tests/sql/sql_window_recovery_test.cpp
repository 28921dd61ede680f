// The SQL window's recovery copy: what it says about the window, and that a
// save or a close with 破棄 leaves nothing to recover.
#include "app/options.h"
#include "connection/connection_fixture.h"
#include "controls/memo.h"
#include "recovery/recovery_service.h"
#include "recovery/recovery_tracker.h"
#include "sql/editor_frame.h"
#include "sql/sql_window.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QTest>

using namespace qzo::app;
using namespace qzo::controls;

using qzo::recovery::TRecovery;
using qzo::sql::TfrmSQL;
namespace mb = qzo::platform::mb;

namespace {

class SqlWindowRecovery : public ConnectionTest {
protected:
    void SetUp() override {
        ConnectionTest::SetUp();
        TRecovery::instance().SetFolder(m_dir.path() + QStringLiteral("/recovery"));
        G_Option.SQLCloseConfirm = true;
        window = TfrmSQL::Open(open());
    }
    void TearDown() override {
        delete window;
        TRecovery::instance().SetFolder(qzo::recovery::TRecoveryStore::DefaultFolder());
        ConnectionTest::TearDown();
    }
    // The entries once every copy waiting is written; with `asIs`, the ones a
    // kill would leave now.
    QList<qzo::recovery::TRecoveryEntry> entries(bool asIs = false) const {
        if (asIs)
            TRecovery::instance().Flush();
        else
            TRecovery::instance().WriteAllNow();
        QList<qzo::recovery::TRecoveryEntry> out;
        const QString folder = m_dir.path() + QStringLiteral("/recovery/");
        for (const QString& name : QDir(folder).entryList({QStringLiteral("*.qzr")}, QDir::Files)) {
            QFile f(folder + name);
            EXPECT_TRUE(f.open(QIODevice::ReadOnly));
            const auto e = qzo::recovery::DecodeEntry(f.readAll());
            EXPECT_TRUE(e) << name.toStdString();
            if (e)
                out << *e;
        }
        return out;
    }

    TfrmSQL* window = nullptr;
};

TEST_F(SqlWindowRecovery, TheCopyNamesTheConnectionAndFileAndGoesWithTheSave) {
    const QString path = m_dir.path() + QStringLiteral("/a.sql");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("select 1");
    }
    ASSERT_TRUE(window->LoadFiles({path}));
    EXPECT_TRUE(entries().isEmpty()) << "a text as loaded has nothing to recover";

    TqzMemo* memo = window->fraMemo->txtSQL;
    memo->setFocus();
    memo->setCursorPosition(0, 8);
    QTest::keyClicks(memo, QStringLiteral(" from dual"));
    auto kept = entries();
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(kept[0].text, QByteArrayLiteral("select 1 from dual"));
    EXPECT_EQ(kept[0].window.kind, QStringLiteral("SQL 実行"));
    EXPECT_EQ(kept[0].window.command, QStringLiteral("actViewSQL"));
    EXPECT_EQ(kept[0].window.connection, QStringLiteral("SCOTT@ORCL"));
    EXPECT_EQ(kept[0].window.file, path);
    EXPECT_EQ(kept[0].window.caretIndex, 18);

    ASSERT_TRUE(window->SaveToFile(path));
    EXPECT_TRUE(entries(true).isEmpty()) << "a kill after the save offers the saved text as lost";
}

TEST_F(SqlWindowRecovery, ClosingWithDiscardLeavesNoEntry) {
    QTest::keyClicks(window->fraMemo->txtSQL, QStringLiteral("delete from emp"));
    ASSERT_EQ(entries().size(), 1);
    qzo::test::ScriptedResponder responder;
    DlgSeen seen;
    responder.answerDialog(answerDlg(mb::IDNO, &seen));
    ASSERT_TRUE(window->CloseQuery());
    EXPECT_EQ(seen.count, 1);
    // Gone at once, and not written again by what the exit does next (the
    // focus moving to the next question, a quit request).
    EXPECT_TRUE(entries().isEmpty()) << "a discarded text is still kept";
    window->fraMemo->txtSQL->setModified(false);
    window->fraMemo->txtSQL->setModified(true);
    EXPECT_TRUE(entries().isEmpty()) << "a discarded text is still kept";
    // The close may yet be cancelled by another window: typing keeps it again.
    QTest::keyClicks(window->fraMemo->txtSQL, QStringLiteral(" where 1 = 0"));
    ASSERT_EQ(entries().size(), 1);
    responder.answerDialog(answerDlg(mb::IDNO, &seen));
    ASSERT_TRUE(window->CloseQuery());
    delete window;
    window = nullptr;
    EXPECT_TRUE(entries().isEmpty());
}

// The restored window is the window that died: saving proposes its file and
// writes the file's own line breaks and final break again.
TEST_F(SqlWindowRecovery, ARestoredTextKeepsItsFileAndItsLineBreaks) {
    const QString path = m_dir.path() + QStringLiteral("/b.sql");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("select 1\r\nfrom dual\r\n");
    }
    ASSERT_TRUE(window->LoadFiles({path}));
    TqzMemo* memo = window->fraMemo->txtSQL;
    memo->setFocus();
    memo->setCursorPosition(0, 8);
    QTest::keyClicks(memo, QStringLiteral(" x"));
    const auto kept = entries();
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(kept[0].window.file, path);
    EXPECT_TRUE(kept[0].window.crlf);
    EXPECT_TRUE(kept[0].window.finalBreak);
    delete window;  // the run that ended
    window = nullptr;

    // The next start restores it into a new window (here, one without a connection).
    const qzo::recovery::TRecoveryEntry left = kept[0];
    TRecovery::instance().BeginAdoption(&left, true);
    window = TfrmSQL::Open(nullptr);
    qzo::recovery::TRecoveryTracker* tracker = TRecovery::instance().EndAdoption();
    ASSERT_NE(tracker, nullptr);
    tracker->Restore(left);
    EXPECT_EQ(window->fraMemo->txtSQL->Text().replace(QLatin1String("\r\n"), QLatin1String("\n")),
              QStringLiteral("select 1 x\nfrom dual"));

    qzo::test::ScriptedResponder responder;
    QString proposed;
    responder.answerDialogOf<QFileDialog>([&proposed](QFileDialog* d) {
        proposed = d->selectedFiles().value(0);
        return int(QDialog::Accepted);
    });
    responder.answer(mb::IDOK);  // ファイルに出力しました。
    ASSERT_TRUE(window->actSaveExecute());
    EXPECT_EQ(QFileInfo(proposed).absoluteFilePath(), path);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("select 1 x\r\nfrom dual\r\n"));
}

// Saved as "b" the text goes to b.sql. The save dialog asked about "b" only, so
// a b.sql already there is asked about first; No keeps that file as it was,
// and the text stays unsaved, its recovery copy with it.
TEST_F(SqlWindowRecovery, ASaveToTheCompletedNameOfAnotherFileAsksFirst) {
    const QString other = m_dir.path() + QStringLiteral("/b.sql");
    {
        QFile f(other);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    TqzMemo* memo = window->fraMemo->txtSQL;
    memo->setFocus();
    QTest::keyClicks(memo, QStringLiteral("select 2"));
    const auto saveAsB = [this](QFileDialog* d) {
        d->selectFile(m_dir.path() + QStringLiteral("/b"));
        return int(QDialog::Accepted);
    };
    {
        qzo::test::ScriptedResponder responder;
        responder.answerDialogOf<QFileDialog>(saveAsB).answer(mb::IDNO);
        EXPECT_FALSE(window->actSaveExecute());
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages()[0].text,
                  QStringLiteral("%1 はすでに存在します。\r\n上書きしますか？").arg(other));
    }
    QFile f(other);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArrayLiteral("old"));
    f.close();
    EXPECT_EQ(entries().size(), 1);

    qzo::test::ScriptedResponder responder;
    responder.answerDialogOf<QFileDialog>(saveAsB).answer(mb::IDYES).answer(mb::IDOK);
    EXPECT_TRUE(window->actSaveExecute());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArrayLiteral("select 2"));
    EXPECT_TRUE(entries().isEmpty());
}

}  // namespace
