// The program's exit and a connection window's close with the windows working
// for it open: each window is asked once, the windows go while what they reach
// is still there, a slow logoff does not run a walk over windows already gone,
// and the main window's own destruction takes every kind of window apart in any
// order. Run under the sanitizers too, where a window reached after its delete
// is a report.

#include "app/base_form.h"
#include "app/catalog.h"
#include "app/object_types.h"
#include "app/options.h"
#include "app/qz_registry.h"
#include "catalog_walk.h"
#include "connection/connection_sql.h"
#include "connection/object_window.h"
#include "controls/memo.h"
#include "platform/dialogs.h"
#include "shell/composition.h"
#include "shell/main_window.h"
#include "sql/editor_frame.h"
#include "sql/sql_window.h"
#include "support/dialog_responder.h"
#include "support/scripted_server.h"
#include "support/settings_sandbox.h"
#include "support/way_out_responder.h"

#include <QApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>

using namespace qzo::connection;

using namespace qzo::app;
using namespace qzo::controls;
using namespace qzo::shell;

namespace {

namespace mb = qzo::platform::mb;
using qzo::db::FieldType;
using qzo::test::ScriptedResponder;
using qzo::test::WayOutResponder;

const QString kEditorQuestion = QStringLiteral("情報が変更されています。コンパイルしますか？");
const QString kSqlQuestion = QStringLiteral("SQL文が保存されていません。保存しますか？");

// A question dialog as it was shown: its text, its button captions, the default one.
struct AskedDialog {
    QString text;
    QStringList buttons;
    QString defaultButton;
};

// Answers a question dialog with the button of id and records what it showed.
std::function<int(QDialog*)> answerQuestion(int id, QList<AskedDialog>* asked) {
    return [id, asked](QDialog* dialog) {
        AskedDialog seen;
        if (auto* message = dialog->findChild<QLabel*>(QStringLiteral("Message")))
            seen.text = message->text();
        for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
            seen.buttons << button->text();
            if (button->isDefault())
                seen.defaultButton = button->text();
        }
        *asked << seen;
        return id;
    };
}

class Closing : public SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        m_savedOption = G_Option;
        G_Option.KeepAliveEnabled = false;
        G_Option.SQLCloseConfirm = true;
        RegisterAllFolders();
        using namespace qzo::connection;
        m_server.on(kSqlInstanceName).returns({{"INSTANCE_NAME", FieldType::Varchar2}}, {{"orcl1"}});
        m_server.on(kSqlVersion).returns({{"V", FieldType::Varchar2}}, {{"19.0.0.0.0"}});
        m_server.on(kSqlDBARole).returns({{"C", FieldType::Number}}, {{0}});
        m_server.on(kSqlSessionId).returns({{"USER_ID", FieldType::Varchar2}}, {{"37"}});
        m_server.on(kSqlUserName).returns({{"USERNAME", FieldType::Varchar2}}, {{"SCOTT"}});
        m_server.on(kSqlDBType)
            .returns({{"CDB", FieldType::Varchar2}, {"NAME", FieldType::Varchar2}}, {{"NO", nullptr}});
        m_main = std::make_unique<TfrmMain>();
        m_main->resize(1200, 760);
        // The start offers the logon, which the test does itself.
        WayOutResponder firstLogon;
        m_main->show();
        m_main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_main.get())) << "the main window never became active";
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        {
            WayOutResponder quiet;  // whatever a failed test left open goes without asking the test
            m_main.reset();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        G_Option = m_savedOption;
        SettingsTest::TearDown();
    }

    TfrmObject* logOn() {
        TfrmObject* cw =
            TfrmObject::Create(m_main.get(), QStringLiteral("ORCL"), QStringLiteral("SCOTT"),
                               QStringLiteral("tiger"), 0, QStringLiteral("AL32UTF8"), 0, 0x00C0E0FF);
        QCoreApplication::processEvents();
        return cw;
    }
    QWidget* active() const { return MdiChildWindow(m_main->MdiArea()->activeSubWindow()); }

    // A new object's editor with a name typed into it.
    TqzForm* typedEditor(TfrmObject* cw, int objectType) {
        qzo::app::TOpenRequest request;
        request.objectType = objectType;
        request.schema = QStringLiteral("SCOTT");
        request.newObject = true;
        request.tableName = QStringLiteral("EMP");
        qzo::app::catalog().OpenObject(cw, request);
        auto* editor = qobject_cast<TqzForm*>(active());
        EXPECT_TRUE(editor) << "no editor for object type " << objectType;
        if (!editor)
            return nullptr;
        // the name, or the comment where a name alone changes nothing yet
        for (const char* box : {"txtName", "txtComment"})
            if (QWidget* w = editor->findChild<QWidget*>(QString::fromLatin1(box)); w && !editor->Modified())
                QTest::keyClicks(w, QStringLiteral("NEW1"));
        EXPECT_TRUE(editor->Modified()) << editor->metaObject()->className();
        return editor;
    }
    qzo::sql::TfrmSQL* typedSql(TfrmObject* cw, const QString& text) {
        qzo::app::catalog().RunCommand(QStringLiteral("actViewSQL"), cw);
        auto* sql = qobject_cast<qzo::sql::TfrmSQL*>(active());
        EXPECT_TRUE(sql) << "no SQL window";
        if (sql)
            QTest::keyClicks(sql->fraMemo->txtSQL, text);
        return sql;
    }
    static int count(const QList<qzo::test::ShownMessage>& shown, const QString& text) {
        int n = 0;
        for (const qzo::test::ShownMessage& m : shown)
            n += m.text == text;
        return n;
    }
    static int count(const QList<AskedDialog>& asked, const QString& text) {
        int n = 0;
        for (const AskedDialog& d : asked)
            n += d.text == text;
        return n;
    }
    void deleteLaterNow() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    qzo::test::ScriptedServer m_server;
    qzo::app::CatalogSnapshot m_keepCatalog;
    std::unique_ptr<TfrmMain> m_main;

private:
    TqzOption m_savedOption;
};

TEST_F(Closing, ExitWithTwoConnectionsAsksEachWindowOnceAndSavesTheOptionsDespiteASlowLogoff) {
    for (int i = 0; i < 2; ++i) {
        TfrmObject* cw = logOn();
        ASSERT_TRUE(cw);
        typedSql(cw, QStringLiteral("SELECT %1 FROM DUAL").arg(i));
        typedEditor(cw, otView);
        typedEditor(cw, otSequence);
    }
    ASSERT_EQ(m_main->MdiArea()->subWindowList().size(), 8);
    // A logoff longer than the quiet wait: the windows closed before it are
    // deleted while it waits.
    m_server.setLogoffDelay(200);
    G_Option.TempDir = QStringLiteral("/saved/at/exit/");

    // Asked in the order the windows were last active: per connection its
    // SQL window (破棄 is No), its view editor, its sequence editor.
    ScriptedResponder responder;
    QList<AskedDialog> asked;
    for (int i = 0; i < 2; ++i)
        responder.answerDialog(answerQuestion(mb::IDNO, &asked)).answer(mb::IDNO).answer(mb::IDNO);
    EXPECT_TRUE(m_main->close());
    deleteLaterNow();

    EXPECT_EQ(count(asked, kSqlQuestion), 2);
    EXPECT_EQ(count(responder.messages(), kEditorQuestion), 4);
    EXPECT_TRUE(m_main->MdiArea()->subWindowList().isEmpty());
    EXPECT_EQ(m_main->TaskBar()->count(), 0);
    TqzRegistry& reg = qzRegistry();
    ASSERT_TRUE(reg.OpenKey(kQzRegKey, false));
    EXPECT_EQ(reg.ReadString(QStringLiteral("TempDir")), QStringLiteral("/saved/at/exit/"));
    reg.CloseKey();
}

TEST_F(Closing, ClosingTheConnectionWindowAsksItsModifiedEditorsOnceAndTakesThemWithIt) {
    TfrmObject* cw = logOn();
    ASSERT_TRUE(cw);
    QPointer<TqzForm> view = typedEditor(cw, otView);
    QPointer<TqzForm> table = typedEditor(cw, otTable);
    QPointer<qzo::sql::TfrmSQL> sql = typedSql(cw, QStringLiteral("SELECT 1 FROM DUAL"));
    ASSERT_TRUE(view && table && sql);
    m_server.setLogoffDelay(200);

    ScriptedResponder responder;
    QList<AskedDialog> asked;
    responder.answer(mb::IDNO).answer(mb::IDNO).answerDialog(answerQuestion(mb::IDNO, &asked));
    EXPECT_TRUE(qobject_cast<QMdiSubWindow*>(cw->parentWidget())->close());
    deleteLaterNow();

    EXPECT_EQ(count(responder.messages(), kEditorQuestion), 2);
    EXPECT_EQ(count(asked, kSqlQuestion), 1);
    EXPECT_FALSE(view);
    EXPECT_FALSE(table);
    EXPECT_FALSE(sql);
    EXPECT_TRUE(m_main->MdiArea()->subWindowList().isEmpty());
    EXPECT_EQ(m_main->TaskBar()->count(), 0);
}

TEST_F(Closing, AnEditorThatRefusesKeepsItsConnectionWindowAndIsAskedAgainNextTime) {
    TfrmObject* cw = logOn();
    ASSERT_TRUE(cw);
    QPointer<TqzForm> view = typedEditor(cw, otView);
    ASSERT_TRUE(view);
    {
        ScriptedResponder responder;
        responder.answer(mb::IDCANCEL);
        EXPECT_FALSE(m_main->close());
        deleteLaterNow();
        EXPECT_EQ(responder.messages().size(), 1);
    }
    EXPECT_TRUE(view);
    EXPECT_EQ(m_main->MdiArea()->subWindowList().size(), 2);
    // The refusal is not remembered: the next close asks again, once.
    ScriptedResponder responder;
    responder.answer(mb::IDNO);
    EXPECT_TRUE(m_main->close());
    deleteLaterNow();
    EXPECT_EQ(count(responder.messages(), kEditorQuestion), 1);
    EXPECT_FALSE(view);
}

// 保存 answered and the save dialog left with キャンセル: the window stays with its
// text, whichever close asked (the window's own, its connection window's, the
// program's exit).
TEST_F(Closing, ASaveDialogCancelledAfterSaveKeepsTheSqlWindowAndItsText) {
    TfrmObject* cw = logOn();
    ASSERT_TRUE(cw);
    QPointer<qzo::sql::TfrmSQL> sql = typedSql(cw, QStringLiteral("SELECT 'kept' FROM DUAL"));
    ASSERT_TRUE(sql);
    const std::pair<const char*, std::function<bool()>> closers[] = {
        {"the SQL window", [&] { return qobject_cast<QMdiSubWindow*>(sql->parentWidget())->close(); }},
        {"the connection window", [&] { return qobject_cast<QMdiSubWindow*>(cw->parentWidget())->close(); }},
        {"the exit", [&] { return m_main->close(); }},
    };
    for (const auto& [name, close] : closers) {
        SCOPED_TRACE(name);
        ScriptedResponder responder;
        QList<AskedDialog> asked;
        responder.answerDialog(answerQuestion(mb::IDYES, &asked))
            .answerDialogOf<QFileDialog>([](QFileDialog*) { return int(QDialog::Rejected); });
        EXPECT_FALSE(close());
        deleteLaterNow();
        ASSERT_TRUE(sql) << "the SQL window was closed";
        EXPECT_EQ(sql->fraMemo->txtSQL->Text(), QStringLiteral("SELECT 'kept' FROM DUAL"));
        EXPECT_EQ(m_main->MdiArea()->subWindowList().size(), 2);
        EXPECT_TRUE(m_main->isVisible());
        ASSERT_EQ(asked.size(), 1);
        EXPECT_EQ(asked[0].text, kSqlQuestion);
    }
}

// Enter on the exit's question about an open transaction sends nothing: the
// default is キャンセル, also on a production connection.
TEST_F(Closing, TheOpenTransactionQuestionDefaultsToCancelAndSendsNothingOnIt) {
    TfrmObject* cw = logOn();
    ASSERT_TRUE(cw);
    m_server.on(QStringLiteral("DELETE FROM EMP")).affects(14);
    cw->ExecuteSQL(QStringLiteral("DELETE FROM EMP"));
    ASSERT_TRUE(cw->dbsMain()->InTransaction());
    cw->SetMarks(true, false);
    G_Option.SessionKilledMode = skmConfirm;
    m_server.clearLog();
    {
        ScriptedResponder responder;
        QList<AskedDialog> asked;
        responder.answerDialog(answerQuestion(mb::IDCANCEL, &asked));
        EXPECT_FALSE(m_main->close());
        ASSERT_EQ(asked.size(), 1);
        EXPECT_EQ(asked[0].text,
                  qzo::connection::OpenTransactionQuestion(QStringLiteral("SCOTT"), QStringLiteral("ORCL")));
        EXPECT_EQ(asked[0].buttons, QStringList({QStringLiteral("COMMIT"), QStringLiteral("ROLLBACK"),
                                                 QStringLiteral("キャンセル")}));
        EXPECT_EQ(asked[0].defaultButton, QStringLiteral("キャンセル"));
    }
    EXPECT_TRUE(m_server.statements().isEmpty());
    EXPECT_TRUE(cw->dbsMain()->InTransaction());

    ScriptedResponder responder;
    QList<AskedDialog> asked;
    responder.answerDialog(answerQuestion(mb::IDNO, &asked));  // ROLLBACK
    EXPECT_TRUE(m_main->close());
    EXPECT_EQ(m_server.statements(), QStringList({QStringLiteral("ROLLBACK")}));
}

// A COMMIT the server refuses at the exit (a deferred constraint) keeps the
// program open with the failure told: the connection window stays logged on,
// and the SQL window whose text was let go for the exit keeps it.
TEST_F(Closing, ACommitRefusedAtTheExitKeepsTheProgramAndTheTypedText) {
    TfrmObject* cw = logOn();
    ASSERT_TRUE(cw);
    m_server.on(QStringLiteral("DELETE FROM DEPT")).affects(4);
    cw->ExecuteSQL(QStringLiteral("DELETE FROM DEPT"));
    QPointer<qzo::sql::TfrmSQL> sql = typedSql(cw, QStringLiteral("SELECT 'typed' FROM DUAL"));
    ASSERT_TRUE(sql);
    G_Option.SessionKilledMode = skmConfirm;
    const QString refusal = QStringLiteral("ORA-02091: transaction rolled back");
    m_server.on(QStringLiteral("COMMIT")).fails(2091, refusal);
    m_server.clearLog();
    ScriptedResponder responder;
    QList<AskedDialog> asked;
    // 破棄 (No) for the SQL window, COMMIT (Yes) for the transaction
    responder.answerDialog(answerQuestion(mb::IDNO, &asked))
        .answerDialog(answerQuestion(mb::IDYES, &asked))
        .answer(mb::IDOK);
    EXPECT_FALSE(m_main->close());
    deleteLaterNow();
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked[0].text, kSqlQuestion);
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_TRUE(responder.messages()[0].text.contains(refusal)) << responder.messages()[0].text.toStdString();
    EXPECT_EQ(m_server.statements(), QStringList({QStringLiteral("COMMIT")}));
    EXPECT_TRUE(m_main->isVisible());
    EXPECT_TRUE(cw->dbsMain()->Connected());
    ASSERT_TRUE(sql);
    EXPECT_EQ(sql->fraMemo->txtSQL->Text(), QStringLiteral("SELECT 'typed' FROM DUAL"));
}

// Several characters in one key event (a compose sequence, some input paths)
// go into the SQL window's and a source window's editor, every one of them.
TEST_F(Closing, AKeyEventOfSeveralCharactersInsertsThemAllInTheSqlAndSourceEditors) {
    TfrmObject* cw = logOn();
    ASSERT_TRUE(cw);
    ScriptedResponder responder;  // no box: an editor's failure would show one
    responder.allowUnused();
    qzo::sql::TfrmSQL* sql = typedSql(cw, QStringLiteral("SELECT "));
    ASSERT_TRUE(sql);
    qzo::app::TOpenRequest request;
    request.objectType = otProcedure;
    request.schema = QStringLiteral("SCOTT");
    request.newObject = true;
    qzo::app::catalog().OpenObject(cw, request);
    TqzMemo* source = nullptr;
    for (TqzMemo* memo : active()->findChildren<TqzMemo*>())
        if (memo->isVisible() && !memo->isReadOnly())
            source = memo;
    ASSERT_TRUE(source) << "no source editor";
    source->SetText(QStringLiteral("-- "));
    source->SendScintilla(QsciScintilla::SCI_DOCUMENTEND);

    for (TqzMemo* memo : {sql->fraMemo->txtSQL, source}) {
        const QString before = memo->Text();
        const QString word = QStringLiteral("社員名😀");
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, word);
        QApplication::sendEvent(memo, &press);
        EXPECT_EQ(memo->Text(), before + word);
        // a character beyond the 16-bit range as a key of its own
        QKeyEvent one(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("😀"));
        QApplication::sendEvent(memo, &one);
        EXPECT_EQ(memo->Text(), before + word + QStringLiteral("😀"));
    }
    EXPECT_TRUE(responder.messages().isEmpty());
}

// The main window destroyed (not closed) with windows of every kind open, the
// connection windows first, last or among them in the order Qt takes its
// children apart (their stacking order).
enum class Order { ConnectionsFirst, ConnectionsLast, Interleaved };

class ClosingEverything : public Closing, public ::testing::WithParamInterface<Order> {};

TEST_P(ClosingEverything, DestroyingTheMainWindowTakesEveryWindowApart) {
    WayOutResponder responder;
    QList<QPointer<QWidget>> windows;
    QList<QMdiSubWindow*> connections;
    for (int c = 0; c < 2; ++c) {
        TfrmObject* cw = logOn();
        ASSERT_TRUE(cw);
        connections << qobject_cast<QMdiSubWindow*>(cw->parentWidget());
        typedSql(cw, QStringLiteral("SELECT 1 FROM DUAL"));
        // every window a command opens, the load test with its chart among them
        catalog_walk::forEachWindow(cw, false, [](const QString&, const std::function<void()>& open) {
            try {
                open();
            } catch (const std::exception&) {
                // refused after telling why: not a window of this test
            }
        });
    }
    QCoreApplication::processEvents();
    for (QMdiSubWindow* child : m_main->MdiArea()->subWindowList())
        windows << child;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != m_main.get() && w->isVisible() && !qobject_cast<QMenu*>(w))
            windows << w;
    EXPECT_GT(windows.size(), 30);

    // Qt deletes children in their stacking order: raising one puts it last.
    switch (GetParam()) {
    case Order::ConnectionsFirst:
        for (QMdiSubWindow* child : m_main->MdiArea()->subWindowList())
            if (!connections.contains(child))
                child->raise();
        break;
    case Order::ConnectionsLast:
        for (QMdiSubWindow* cw : connections)
            cw->raise();
        break;
    case Order::Interleaved: {
        const QList<QMdiSubWindow*> all = m_main->MdiArea()->subWindowList();
        for (qsizetype i = all.size() - 1; i >= 0; --i)
            all[i]->raise();
        connections.first()->raise();
        break;
    }
    }
    m_main.reset();
    deleteLaterNow();
    for (const QPointer<QWidget>& w : windows)
        EXPECT_FALSE(w) << "left alive: " << (w ? w->metaObject()->className() : "");
}

INSTANTIATE_TEST_SUITE_P(, ClosingEverything,
                         ::testing::Values(Order::ConnectionsFirst, Order::ConnectionsLast,
                                           Order::Interleaved),
                         [](const ::testing::TestParamInfo<Order>& info) {
                             switch (info.param) {
                             case Order::ConnectionsFirst: return std::string("ConnectionsFirst");
                             case Order::ConnectionsLast: return std::string("ConnectionsLast");
                             default: return std::string("Interleaved");
                             }
                         });

}  // namespace
