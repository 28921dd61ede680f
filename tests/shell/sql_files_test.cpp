// The files of the command line, and those a second start hands over, open in
// SQL windows without a connection, even when a connection window is in front:
// nothing of a file runs on a connection the user did not choose for it.
#include "app/catalog.h"
#include "app/options.h"
#include "app/services.h"
#include "controls/memo.h"
#include "platform/dialogs.h"
#include "platform/window_messages.h"
#include "recovery/recovery_start.h"
#include "shell/composition.h"
#include "shell/main_window.h"
#include "shell/sql_files.h"
#include "sql/editor_frame.h"
#include "sql/sql_window.h"
#include "support/dialog_responder.h"
#include "support/recovery_folder.h"
#include "support/scripted_server.h"
#include "support/settings_sandbox.h"
#include "support/stand_ins.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <Qsci/qsciscintilla.h>

#include <memory>

using namespace qzo::app;
using namespace qzo::shell;

namespace {

class SqlFiles : public SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        RegisterAllFolders();
        qzo::app::catalog().Provide<qzo::app::SvcLogon>([](const TLogonRequest&) {});
        m_main = std::make_unique<TfrmMain>();
        m_main->resize(1000, 700);
        m_main->show();
    }
    void TearDown() override {
        m_main.reset();
        SettingsTest::TearDown();
    }
    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = m_files.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    QList<qzo::sql::TfrmSQL*> sqlWindows() const {
        QList<qzo::sql::TfrmSQL*> windows;
        for (QMdiSubWindow* child : m_main->MdiArea()->subWindowList())
            if (auto* w = child->findChild<qzo::sql::TfrmSQL*>(); w && child->isVisible())
                windows << w;
        return windows;
    }

    qzo::app::CatalogSnapshot m_keepCatalog;
    TqzOption m_savedOption = G_Option;
    QTemporaryDir m_files;
    std::unique_ptr<TfrmMain> m_main;
};

// The production connection the user works on, in front, logged on to the
// scripted server.
class SqlFilesWithAConnectionInFront : public SqlFiles {
protected:
    void SetUp() override {
        SqlFiles::SetUp();
        QCoreApplication::processEvents();
        m_production = new FakeDBForm(FakeDBFormOptions()
                                          .User(QStringLiteral("SCOTT"))
                                          .Database(QStringLiteral("PROD"))
                                          .Sid(10)
                                          .LogOn()
                                          .Titled());
        QMdiSubWindow* child = m_main->MdiArea()->addSubWindow(m_production);
        child->setAttribute(Qt::WA_DeleteOnClose);
        child->show();
        m_main->DBCombo()->addItem(m_production->ConnectionText(), ComboDBFormData(m_production));
        m_main->DBCombo()->setCurrentIndex(m_main->DBCombo()->count() - 1);
        m_main->cmbDBNameChange();
        ASSERT_EQ(m_main->CurrentForm(), m_production);
        m_server.clearLog();
    }
    void TearDown() override {
        SqlFiles::TearDown();
        G_Option = m_savedOption;
    }

    qzo::test::ScriptedServer m_server;
    FakeDBForm* m_production = nullptr;
};

}  // namespace

TEST_F(SqlFiles, EachReadableFileOpensInAWindowOfItsOwnAndAnUnreadableOneIsNamed) {
    const QString a = write(QStringLiteral("a.sql"), "SELECT 1 FROM DUAL;\n");
    const QString b = write(QStringLiteral("b.sql"), "SELECT 2 FROM DUAL;\n");
    const QString missing = m_files.filePath(QStringLiteral("missing.sql"));
    qzo::test::ScriptedResponder responder;
    responder.answer(qzo::platform::mb::IDOK);
    OpenSqlFiles({a, missing, b});

    const QList<qzo::sql::TfrmSQL*> windows = sqlWindows();
    ASSERT_EQ(windows.size(), 2);
    QStringList texts;
    for (qzo::sql::TfrmSQL* w : windows) {
        texts << w->findChild<QsciScintilla*>()->text();
        EXPECT_EQ(w->OwnerForm(), nullptr) << "no connection yet";
    }
    texts.sort();
    EXPECT_EQ(texts,
              (QStringList{QStringLiteral("SELECT 1 FROM DUAL;"), QStringLiteral("SELECT 2 FROM DUAL;")}));
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_TRUE(responder.messages()[0].text.contains(missing)) << responder.messages()[0].text.toStdString();
    G_Option = m_savedOption;
}

TEST(AbsoluteFiles, NamesRelativeToTheStartsFolder) {
    EXPECT_EQ(AbsoluteFiles({QStringLiteral("a.sql"), QStringLiteral("../b.sql"), QStringLiteral("/x/c.sql")},
                            QStringLiteral("/home/u/work")),
              (QStringList{QStringLiteral("/home/u/work/a.sql"), QStringLiteral("/home/u/b.sql"),
                           QStringLiteral("/x/c.sql")}));
}

TEST_F(SqlFilesWithAConnectionInFront, OpenForNoConnectionThoughOneIsCurrentAndStayWhenItCloses) {
    const QString a = write(QStringLiteral("a.sql"), "DELETE FROM ORDERS;\n");
    const QString b = write(QStringLiteral("b.sql"), "SELECT 2 FROM DUAL;\n");
    OpenSqlFiles({a, b});

    const QList<qzo::sql::TfrmSQL*> windows = sqlWindows();
    ASSERT_EQ(windows.size(), 2);
    for (qzo::sql::TfrmSQL* w : windows) {
        EXPECT_EQ(w->OwnerForm(), nullptr) << "the file was bound to the connection in front";
        EXPECT_EQ(w->cmbDBName->currentIndex(), -1) << w->cmbDBName->currentText().toStdString();
        EXPECT_FALSE(w->windowTitle().contains(QStringLiteral("PROD"))) << w->windowTitle().toStdString();
        // The connection is still offered for the user to choose.
        EXPECT_EQ(w->cmbDBName->count(), 1);
    }
    // Run before a connection was chosen, the text reaches no server: the
    // window asks for the choice, and the text stays unsaved.
    for (qzo::sql::TfrmSQL* w : windows) {
        qzo::test::ScriptedResponder responder;
        responder.answer(qzo::platform::mb::IDOK);
        const bool modified = w->fraMemo->txtSQL->isModified();
        w->findChild<QAction*>(QStringLiteral("actExec"))->trigger();
        ASSERT_EQ(responder.messages().size(), 1u);
        EXPECT_EQ(responder.messages().at(0).text, QStringLiteral("実行する接続先を選択して下さい。"));
        EXPECT_EQ(w->fraMemo->txtSQL->isModified(), modified);
    }
    EXPECT_FALSE(m_server.lastStatement(QStringLiteral("ORDERS")).has_value())
        << "the file's DELETE ran on the connection in front";

    // The connection window goes: the files' windows, which never worked for
    // it, stay with their texts.
    QPointer<qzo::sql::TfrmSQL> first = windows[0];
    // As a connection window leaves: its entry out of the main window's
    // combo, the window gone, the other windows told.
    m_main->DBCombo()->removeItem(m_main->DBCombo()->findData(ComboDBFormData(m_production)));
    m_main->DBCombo()->setCurrentIndex(-1);
    m_main->cmbDBNameChange();
    delete m_production->parentWidget();
    m_production = nullptr;
    qzo::platform::sendToMdiChildren(m_main->MdiArea(), qzo::platform::WM_DBCHANGE);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    ASSERT_TRUE(first) << "the file's window went with a connection it never chose";
    EXPECT_EQ(sqlWindows().size(), 2);
}

// The SQL window the recovery opens for a text whose connection is not logged
// on works for no connection either, though another one is in front.
TEST_F(SqlFilesWithAConnectionInFront, ARecoveredTextWithoutItsConnectionOpensForNone) {
    ASSERT_TRUE(qzo::app::catalog().Has<qzo::recovery::SvcOpenSqlWithoutConnection>());
    const qzo::test::RecoveryFolder recovery(m_files.filePath(QStringLiteral("recovery")));
    QPointer<qzo::sql::TfrmSQL> w = qobject_cast<qzo::sql::TfrmSQL*>(
        qzo::app::catalog().Get<qzo::recovery::SvcOpenSqlWithoutConnection>()());
    ASSERT_TRUE(w);
    EXPECT_EQ(w->OwnerForm(), nullptr) << "the recovered text was bound to the connection in front";
    EXPECT_EQ(w->cmbDBName->currentIndex(), -1) << w->cmbDBName->currentText().toStdString();
    EXPECT_EQ(w->cmbDBName->count(), 1);
    w->fraMemo->txtSQL->SetText(QStringLiteral("DELETE FROM ORDERS"));
    qzo::test::ScriptedResponder responder;
    responder.answer(qzo::platform::mb::IDOK);
    w->findChild<QAction*>(QStringLiteral("actExec"))->trigger();
    ASSERT_EQ(responder.messages().size(), 1u);
    EXPECT_EQ(responder.messages().at(0).text, QStringLiteral("実行する接続先を選択して下さい。"));
    EXPECT_FALSE(m_server.lastStatement(QStringLiteral("ORDERS")).has_value())
        << "the recovered DELETE ran on the connection in front";
    // gone while its recovery copy is kept in the test's folder
    w->fraMemo->txtSQL->setModified(false);
    delete w->parentWidget();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(w);
}

// Files handed over by a second start while the window is minimised bring it
// back as it was before: the user sees the files open.
TEST_F(SqlFiles, AHandOverBringsTheMinimisedWindowBack) {
    const QString a = write(QStringLiteral("a.sql"), "SELECT 1 FROM DUAL;\n");
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "normal");
        if (maximised)
            m_main->showMaximized();
        else
            m_main->showNormal();
        QCoreApplication::processEvents();
        m_main->showMinimized();
        QCoreApplication::processEvents();
        ASSERT_TRUE(m_main->isMinimized());
        const qsizetype before = sqlWindows().size();
        TakeHandedOverFiles(m_main.get(), {a});
        QCoreApplication::processEvents();
        EXPECT_EQ(sqlWindows().size(), before + 1);
        EXPECT_FALSE(m_main->isMinimized()) << "the window stayed minimised";
        EXPECT_TRUE(m_main->isVisible());
        EXPECT_EQ(m_main->isMaximized(), maximised);
    }
}
