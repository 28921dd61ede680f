// A script run the user stops is told as stopped, not as finished: with the
// running statement ending well after the stop, or the stop coming between two
// files, nothing failed, and "finished" would read as every file having run.

#include "connection/connection_fixture.h"

#include "app/options.h"
#include "controls/list_view.h"
#include "platform/clock.h"
#include "platform/text_file.h"
#include "tools/batch/exec_script.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace qzo::app;
using qzo::tools::TfrmExecScript;
using qzo::tools::TfrmExecScrProgress;
namespace mb = qzo::platform::mb;

namespace {

class BatchStop : public ConnectionTest {
protected:
    void SetUp() override {
        ConnectionTest::SetUp();
        ASSERT_TRUE(files.isValid());
        G_Option.Encoding = 2;
        G_Option.ScriptErrStop = false;
        G_Option.ScriptCompDel = false;
        cw = open();
        window = TfrmExecScript::ShowWindow(cw);
        server->setStrict(true);
        server->onFragment("DELETE FROM").affects(1);
        server->clearLog();
    }
    void TearDown() override {
        delete window.data();
        ConnectionTest::TearDown();
    }
    QString file(const QString& name, const QString& text) {
        const QString path = files.filePath(name);
        EXPECT_TRUE(qzo::platform::writeTextFile(path, text, qzo::platform::TextEncoding::Utf8).ok);
        return path;
    }
    // Runs the list, confirmed, and returns the closing message.
    QString run() {
        responder.answerDialog(int(mb::IDYES));
        responder.answer(mb::IDOK);
        window->actExec->trigger();
        return responder.messages().empty() ? QString() : responder.messages().last().text;
    }
    QStringList statuses() const {
        QStringList out;
        for (int i = 0; i < window->lstFile->ItemCount(); ++i)
            out << window->lstFile->Items(i)->text(5);
        return out;
    }

    QTemporaryDir files;
    qzo::platform::ClockOverride clock{QDateTime(QDate(2026, 1, 5), QTime(9, 0))};
    qzo::test::ScriptedResponder responder;
    qzo::connection::TfrmObject* cw = nullptr;
    QPointer<TfrmExecScript> window;
};

}  // namespace

TEST_F(BatchStop, AStopWithoutAFailureIsToldAsAStop) {
    const QString a = file("a.sql", "DELETE FROM A;\nDELETE FROM B;\nDELETE FROM C;\n");
    const QString b = file("b.sql", "DELETE FROM D;\n");
    window->DropFiles({a, b});
    // The statement running when the stop comes ends well all the same.
    qzo::test::Rule& running = server->on("DELETE FROM B").hold().ignoresCancel();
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
    EXPECT_EQ(run(), QStringLiteral("スクリプトの実行を中断しました。"));
    EXPECT_EQ(server->statements(), (QStringList{"DELETE FROM A", "DELETE FROM B"}));
    EXPECT_EQ(statuses(), (QStringList{"", ""}));

    // A run nobody stopped is finished, and the next run starts unstopped.
    server->on("DELETE FROM B").affects(1);
    server->clearLog();
    EXPECT_EQ(run(), QStringLiteral("スクリプトの実行を終了しました。"));
    EXPECT_EQ(statuses(), (QStringList{"OK", "OK"}));
}
