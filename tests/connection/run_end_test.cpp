// Runs over the selected objects that pass over errors (constraint switching,
// user commands): a lost session, or a statement the connection's marks refuse,
// ends the run at once and is told once, never passed over entry by entry.

#include "connection_fixture.h"

#include "app/object_types.h"
#include "app/startup.h"
#include "connection/object_actions.h"
#include "connection/object_navigator.h"
#include "controls/list_view.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace qzo::connection;

using namespace qzo::app;

namespace mb = qzo::platform::mb;

namespace {

const QString kLost = QStringLiteral("ORA-03113: end-of-file on communication channel");
const QString kToldLost =
    QStringLiteral("データベースとの接続が切断されました。（接続名：SCOTT @ ORCL）\r\n"
                   "ORA-03113: end-of-file on communication channel\r\n"
                   "開いているウィンドウと編集中の内容はそのまま残ります。\r\n再接続しますか？");

// The check-box question answered Yes with every box ticked ("エラーを無視する").
int tickAllAndSayYes(QDialog* d) {
    for (QCheckBox* box : d->findChildren<QCheckBox*>())
        box->setChecked(box->text() == QStringLiteral("エラーを無視する"));
    return mb::IDYES;
}

}  // namespace

class RunEndTest : public ConnectionTest {
protected:
    void SetUp() override {
        ConnectionTest::SetUp();
        m_savedPoll = TObjectNavigator::EscapePoll();
        TObjectNavigator::EscapePoll() = [] { return false; };
        m_savedDataDir = G_sDataDir;
        G_sDataDir = m_data.path() + "/";
        QDir(m_data.path()).mkpath("USERCMD");
    }
    void TearDown() override {
        TObjectNavigator::EscapePoll() = m_savedPoll;
        G_sDataDir = m_savedDataDir;
        ConnectionTest::TearDown();
    }
    // Three selected constraints of SCOTT.EMP in the list of cw.
    void listConstraints(TfrmObject* cw) {
        cw->lstObject->clear();
        cw->lstObject->setColumnCount(6);
        for (const char* name : {"C1", "C2", "C3"}) {
            auto* item = new QTreeWidgetItem(
                cw->lstObject, {name, "SCOTT", GetObjectTypeName(otConstraint), "P", "EMP", "ENABLED"});
            item->setData(0, Qt::UserRole + 1, int(otConstraint));
            item->setSelected(true);
        }
    }
    void command(const QString& name, const QString& sql) {
        QFile f(m_data.path() + "/USERCMD/" + name + ".cmd");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("<QZDOC QZDOC-VERSION=\"2\"><USERCMD DIALOG=\"false\" SQLWINDOW=\"false\" "
                               "ERROR=\"true\" SQL=\"%1\"/></QZDOC>")
                    .arg(sql.toHtmlEscaped())
                    .toUtf8());
    }
    QStringList sent(const QString& head) const {
        QStringList out;
        for (const QString& s : server->statements())
            if (s.startsWith(head))
                out << s;
        return out;
    }

    std::function<bool()> m_savedPoll;
    QTemporaryDir m_data;
    QString m_savedDataDir;
};

// The session lost at the first entry: the loss is told once, in the window's
// own box, and no entry after it asks about the logon again or is listed as
// failed in a closing box.
TEST_F(RunEndTest, ALostSessionEndsTheRunAndIsToldOnce) {
    struct Case {
        const char* what;
        std::function<void(TfrmObject*)> run;
        QString head;
        bool asks;  // the run's own question comes first
    };
    const Case cases[] = {
        {"constraints",
         [](TfrmObject* cw) {
             QAction* a = cw->Action(QStringLiteral("actConstDisable"));
             a->setEnabled(true);
             a->trigger();
         },
         QStringLiteral("ALTER TABLE"), true},
        {"user command", [](TfrmObject* cw) { cw->ObjectActions()->UserCommandClick(QStringLiteral("an")); },
         QStringLiteral("ANALYZE"), false},
    };
    command(QStringLiteral("an"), QStringLiteral("ANALYZE TABLE &OWNER.&NAME COMPUTE STATISTICS"));
    server->onRegex(QStringLiteral("(CONSTRAINT |SCOTT\\.)C1( |$)")).fails(3113, kLost);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TfrmObject* cw = open();
        ASSERT_NE(cw, nullptr);
        listConstraints(cw);
        server->clearLog();
        qzo::test::ScriptedResponder responder;
        if (c.asks)
            responder.answerDialog(tickAllAndSayYes);
        responder.answer(mb::IDNO);
        qzo::platform::Guard([&] { c.run(cw); });
        QCoreApplication::processEvents();  // the window's notice of the loss
        EXPECT_EQ(sent(c.head).size(), 1);
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages()[0].text, kToldLost);
        closeWindow(cw);
    }
}

// A read-only connection refuses the first statement: the refusal is the one
// box, nothing is sent, and the run does not go on to refuse the next entries.
TEST_F(RunEndTest, ARefusedStatementEndsTheRun) {
    TfrmObject* cw =
        TfrmObject::Create(&host->main, QStringLiteral("ORCL"), QStringLiteral("SCOTT"),
                           QStringLiteral("tiger"), 0, QStringLiteral("AL32UTF8"), 0, 0x00C0E0FF, true, true);
    ASSERT_NE(cw, nullptr);
    listConstraints(cw);
    server->clearLog();
    qzo::test::ScriptedResponder responder;
    responder.answerDialog(tickAllAndSayYes);
    responder.answer(mb::IDOK);
    QAction* a = cw->Action(QStringLiteral("actConstEnable"));
    a->setEnabled(true);
    a->trigger();
    EXPECT_EQ(sent(QStringLiteral("ALTER")), QStringList());
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(
        responder.messages()[0].text,
        QStringLiteral("読み取り専用の接続（SCOTT @ ORCL）では、データや定義を変更するSQL文は実行できません。"
                       "\r\n\r\nALTER TABLE SCOTT.EMP ENABLE CONSTRAINT C1"));
}
