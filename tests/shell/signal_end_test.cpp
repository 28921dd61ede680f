// The end a session's logout, a service manager's stop or Ctrl+C asks for, in a
// real process: the test runs itself once more as a child that holds an unsaved
// SQL text and an open transaction, sends it the signal, and reads what the
// child left on disk.
#include "app/catalog.h"
#include "app/options.h"
#include "app/qz_registry.h"
#include "app/services.h"
#include "app/startup.h"
#include "db/connection.h"
#include "db/errors.h"
#include "platform/dialogs.h"
#include "platform/registry.h"
#include "platform/wait_cursor.h"
#include "recovery/recovery_service.h"
#include "recovery/recovery_store.h"
#include "shell/composition.h"
#include "shell/fake_db_form.h"
#include "shell/main_window.h"
#include "shell/signal_end.h"
#include "sql/sql_window.h"
#include "support/leftovers.h"
#include "support/scripted_server.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <Qsci/qsciscintilla.h>
#include <gtest/gtest.h>

#include <signal.h>

using namespace qzo::app;
using namespace qzo::shell;

namespace {

const char* const kChildDir = "QZO_SIGNAL_END_TEST_DIR";
const QString kText = QStringLiteral("SELECT * FROM EMP -- not saved");
const QString kUpdate = QStringLiteral("UPDATE EMP SET SAL = SAL + 1");
const QString kSlow = QStringLiteral("UPDATE EMP SET COMM = 0");
const char* const kChildBusy = "QZO_SIGNAL_END_TEST_BUSY";

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

}  // namespace

// The child: only run by the test below, in a process of its own (disabled
// otherwise). It never returns: the signal ends it, or its own time limit.
TEST(SignalEndChild, DISABLED_WaitsForTheSignal) {
    const QString dir = qEnvironmentVariable(kChildDir);
    ASSERT_FALSE(dir.isEmpty());
    qzo::platform::RegistryStore::instance().setLocation(dir + QStringLiteral("/config"));
    qzo::recovery::TRecovery::instance().SetFolder(dir + QStringLiteral("/recovery"));
    // The data folder, as the program's start sets it: the SQL history lies below it.
    G_sDataDir = dir + QStringLiteral("/data/");
    RegisterAllFolders();
    // The start's logon dialog would wait for an answer.
    qzo::app::catalog().Provide<qzo::app::SvcLogon>([](const TLogonRequest&) {});
    qzo::test::ScriptedServer server;
    server.on(kUpdate).affects(14);
    server.on(kSlow).hold();
    qzo::db::Connection conn{QStringLiteral("dbsMain")};
    conn.Params().SetUserName(QStringLiteral("SCOTT"));
    conn.Open();
    conn.ExecSQL(kUpdate);
    ASSERT_TRUE(conn.InTransaction());

    auto* main = new TfrmMain();  // ends with the process
    main->resize(1000, 700);
    main->show();
    FakeDBForm* form = FakeDBForm::open(main, QStringLiteral("SCOTT"), QStringLiteral("ORCL"), 7);
    form->connection = &conn;
    qzo::sql::TfrmSQL* sql = qzo::sql::TfrmSQL::Open(nullptr);
    ASSERT_TRUE(sql);
    auto* editor = sql->findChild<QsciScintilla*>();
    ASSERT_TRUE(editor);
    editor->setFocus();
    QTest::keyClicks(editor, kText);
    ASSERT_EQ(editor->text(), kText);

    EndRunOnTerminationSignals(main, [&server, dir] {
        WriteFile(dir + QStringLiteral("/calls.txt"), server.transactionCalls().join(u'\n').toUtf8());
    });
    QTimer::singleShot(60000, [] { std::_Exit(3); });
    const QString busy = qEnvironmentVariable(kChildBusy);
    if (busy == QLatin1String("call")) {
        // The signal comes while a statement runs: ready once the call waits.
        QTimer::singleShot(0, [dir] {
            if (qzo::platform::isBusy())
                WriteFile(dir + QStringLiteral("/ready"), "ready");
        });
        EXPECT_THROW(conn.ExecSQL(kSlow), qzo::db::DbError);
    } else if (busy == QLatin1String("box")) {
        // The signal comes while a box that work in the busy state shows (a file
        // that could not be read) waits for an answer: ready once it is up.
        qzo::test::SetModalLimit(600000);
        QTimer::singleShot(0, [dir] {
            if (qzo::platform::isBusy() && QApplication::activeModalWidget())
                WriteFile(dir + QStringLiteral("/ready"), "ready");
        });
        const qzo::platform::WaitCursor wait;
        qzo::platform::MessageRequest request;
        request.text = QStringLiteral("Go on?");
        request.flags = qzo::platform::mb::YESNO;  // no answer by Esc either
        EXPECT_EQ(qzo::platform::showMessage(request), qzo::platform::mb::IDNO);
    } else {
        WriteFile(dir + QStringLiteral("/ready"), "ready");
    }
    QEventLoop().exec();
}

TEST(SignalEnd, EachTerminationSignalKeepsTheTextRollsBackSavesAndExitsWithZero) {
    // The last but one while a statement runs: it is broken off, and the rollback
    // follows once its call has returned. The last while the busy state waits in
    // a box: the box is answered as the end answers, and the end follows.
    const struct {
        int signal;
        const char* busy;
    } cases[] = {
        {SIGTERM, nullptr}, {SIGHUP, nullptr}, {SIGINT, nullptr}, {SIGTERM, "call"}, {SIGTERM, "box"}};
    for (const auto [signal, busy] : cases) {
        SCOPED_TRACE(signal);
        SCOPED_TRACE(busy ? busy : "idle");
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kChildDir), dir.path());
        if (busy)
            env.insert(QString::fromLatin1(kChildBusy), QString::fromLatin1(busy));
        child.setProcessEnvironment(env);
        // Started in an empty folder, which it must leave empty: whatever it
        // writes belongs below its own folders.
        const QString workingFolder = dir.filePath(QStringLiteral("cwd"));
        ASSERT_TRUE(QDir().mkpath(workingFolder));
        child.setWorkingDirectory(workingFolder);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // A suite started in the background inherits SIGINT ignored, and the
        // program rightly leaves an ignored signal ignored: the child starts
        // with each signal's default, as from a terminal.
        child.setChildProcessModifier([] {
            for (int s : {SIGTERM, SIGHUP, SIGINT})
                ::signal(s, SIG_DFL);
        });
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=SignalEndChild.DISABLED_WaitsForTheSignal"),
                     QStringLiteral("--gtest_also_run_disabled_tests")});
        ASSERT_TRUE(child.waitForStarted());
        QElapsedTimer waited;
        waited.start();
        while (!QFile::exists(dir.filePath(QStringLiteral("ready"))) && child.state() == QProcess::Running &&
               waited.elapsed() < 60000)
            child.waitForFinished(50);
        ASSERT_TRUE(QFile::exists(dir.filePath(QStringLiteral("ready"))))
            << child.readAllStandardOutput().toStdString();

        ASSERT_EQ(::kill(pid_t(child.processId()), signal), 0);
        ASSERT_TRUE(child.waitForFinished(30000));
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString();

        // The open transaction was rolled back, not committed.
        QFile calls(dir.filePath(QStringLiteral("calls.txt")));
        ASSERT_TRUE(calls.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString::fromUtf8(calls.readAll()).split(u'\n'), QStringList{QStringLiteral("rollback")});

        // The unsaved text waits for the next start.
        QStringList texts;
        for (const QFileInfo& file : QDir(dir.filePath(QStringLiteral("recovery")))
                                         .entryInfoList({QStringLiteral("*.qzr")}, QDir::Files)) {
            QFile f(file.filePath());
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            if (const auto entry = qzo::recovery::DecodeEntry(f.readAll()))
                texts << QString::fromUtf8(entry->text);
        }
        EXPECT_EQ(texts, QStringList{kText});

        EXPECT_EQ(QDir(workingFolder)
                      .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
                      .join(u' ')
                      .toStdString(),
                  "")
            << "written into the working folder";

        // The main window's layout and the options went to the settings file.
        qzo::platform::RegistryStore settings(dir.filePath(QStringLiteral("config")));
        qzo::platform::RegValue width;
        EXPECT_TRUE(settings.value(qzo::platform::RegRoot::CurrentUser,
                                   kQzRegKey + QStringLiteral("\\GUI\\MAIN"), QStringLiteral("Width"),
                                   &width));
        EXPECT_EQ(width.dword, 1000u);
    }
}
