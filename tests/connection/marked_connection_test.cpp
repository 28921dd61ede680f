// A connection marked 本番 (production) or 読み取り専用 (read-only): the marks in
// every window's caption and on the colour bar, the check every statement of its
// sessions passes, whichever window sends it, and the server's read-only
// transactions.

#include "connection_fixture.h"

#include "app/base_form.h"
#include "app/message_boxes.h"
#include "app/object_types.h"
#include "connection/statement_guard.h"
#include "controls/list_view.h"
#include "db/errors.h"
#include "db/query.h"
#include "platform/application.h"

#include <QAction>
#include <QLabel>
#include <QMdiSubWindow>

using namespace qzo::connection;

using namespace qzo::app;

namespace mb = qzo::platform::mb;
using qzo::connection::TGuardedRun;

namespace {

class PlainWindow : public TqzForm {
protected:
    void AfterCreate() override { setWindowTitle(QStringLiteral("表 - SCOTT.EMP")); }
};

const QString kSetReadOnly = QStringLiteral("SET TRANSACTION READ ONLY");

QString question(const QStringList& statements) {
    QString text =
        QStringLiteral(
            "本番の接続（SCOTT @ ORCL）で、データを削除または変更する次の%1件のSQL文を実行します。\r\n")
            .arg(statements.size());
    for (const QString& s : statements)
        text += QStringLiteral("\r\n") + s;
    return text + QStringLiteral("\r\n\r\n実行しますか？");
}

QString refusal(const QString& statement) {
    return QStringLiteral("読み取り専用の接続（SCOTT @ "
                          "ORCL）では、データや定義を変更するSQL文は実行できません。\r\n\r\n") +
           statement;
}

}  // namespace

class MarkedConnection : public ConnectionTest {
protected:
    void SetUp() override {
        ConnectionTest::SetUp();
        server->onRegex(QStringLiteral("^(DELETE|UPDATE|INSERT|TRUNCATE|ALTER)")).affects(1);
    }
    TfrmObject* openMarked(bool production, bool readOnly, int mode = 0) {
        return TfrmObject::Create(&host->main, QStringLiteral("ORCL"), QStringLiteral("SCOTT"),
                                  QStringLiteral("tiger"), mode, QStringLiteral("AL32UTF8"), 0, 0x00C0E0FF,
                                  production, readOnly);
    }
    // Runs a statement as any window does; true when it was not stopped.
    static bool run(TfrmObject* cw, const QString& sql) {
        try {
            cw->ExecuteSQL(sql);
        } catch (const qzo::platform::EAbort&) {
            return false;
        }
        return true;
    }
    QStringList sentBut(const QStringList& left) const {
        QStringList sent = server->statements();
        for (const QString& s : left)
            sent.removeAll(s);
        return sent;
    }
};

TEST_F(MarkedConnection, CaptionsAndColourBarShowTheMarks) {
    TfrmObject* cw = openMarked(true, false);
    EXPECT_EQ(cw->parentWidget()->windowTitle(),
              QStringLiteral("オブジェクトリスト - SCOTT @ ORCL 【本番】"));
    EXPECT_EQ(cw->windowTitle(),
              QStringLiteral("オブジェクトリスト - SCOTT @ ORCL"));  // found by its caption
    auto* mark = cw->findChild<QLabel*>(QStringLiteral("lblMark"));
    ASSERT_NE(mark, nullptr);
    EXPECT_FALSE(mark->isHidden());
    EXPECT_EQ(mark->text(), QStringLiteral("【本番】"));

    // a window working for the connection: its frame, also after its title changes
    auto* window = CreateForm<PlainWindow>(cw);
    QWidget* frame = window->parentWidget();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("表 - SCOTT.EMP 【本番】"));
    window->setWindowTitle(QStringLiteral("表 - SCOTT.DEPT"));
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("表 - SCOTT.DEPT 【本番】"));
    frame->setWindowTitle(window->windowTitle());  // as editors set their frames
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("表 - SCOTT.DEPT 【本番】"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("表 - SCOTT.DEPT"));

    cw->SetMarks(true, true);
    EXPECT_EQ(cw->parentWidget()->windowTitle(),
              QStringLiteral("オブジェクトリスト - SCOTT @ ORCL 【本番・読み取り専用】"));
    EXPECT_EQ(mark->text(), QStringLiteral("【本番・読み取り専用】"));
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("表 - SCOTT.DEPT 【本番・読み取り専用】"));
    cw->SetMarks(false, true);  // read-only stands only on top of production
    EXPECT_FALSE(cw->ReadOnlyMark);
    EXPECT_EQ(cw->parentWidget()->windowTitle(), QStringLiteral("オブジェクトリスト - SCOTT @ ORCL"));
    EXPECT_TRUE(mark->isHidden());
    window->setWindowTitle(QStringLiteral("表 - SCOTT.EMP"));
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("表 - SCOTT.EMP"));
}

// The table of what asks and what is refused, sent through the connection
// window's own statement service as every tool window's statements are.
TEST_F(MarkedConnection, EveryStatementOfAProductionConnectionPassesTheCheck) {
    TfrmObject* cw = openMarked(true, false);
    struct Case {
        QString sql;
        int answer;  // 0: no question expected
        bool sent;
    };
    const Case cases[] = {
        {"DELETE FROM EMP", mb::IDNO, false},
        {"DELETE FROM EMP", mb::IDYES, true},
        {"DELETE FROM EMP WHERE EMPNO = 1", 0, true},
        {"UPDATE EMP SET SAL = 0 /* where empno = 1 */", mb::IDNO, false},
        {"TRUNCATE TABLE EMP", mb::IDNO, false},
        {"ALTER TABLE EMP DROP COLUMN SAL", mb::IDNO, false},
        {"ALTER TABLE EMP ADD (BONUS NUMBER)", 0, true},
        {"INSERT INTO EMP (EMPNO) VALUES (1)", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql.toStdString());
        server->clearLog();
        qzo::test::ScriptedResponder responder;
        if (c.answer)
            responder.answer(c.answer);
        EXPECT_EQ(run(cw, c.sql), c.sent);
        EXPECT_EQ(server->statements(), c.sent ? QStringList{c.sql} : QStringList());
        ASSERT_EQ(responder.messages().size(), c.answer ? 1 : 0);
        if (c.answer) {
            EXPECT_EQ(responder.messages()[0].text, question({c.sql}));
        }
    }

    // a run asked about as a whole: one question with the count, then none
    server->clearLog();
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES);
    {
        TGuardedRun guarded(cw);
        ASSERT_TRUE(guarded.Confirm({"DELETE FROM A", "SELECT 1 FROM DUAL", "DROP TABLE B"}));
        EXPECT_TRUE(run(cw, "DELETE FROM A"));
        EXPECT_TRUE(run(cw, "DROP TABLE B"));
    }
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text, question({"DELETE FROM A", "DROP TABLE B"}));
    EXPECT_EQ(server->statements(), (QStringList{"DELETE FROM A", "DROP TABLE B"}));
    // the run is over: the next one is asked about again
    responder.answer(mb::IDNO);
    EXPECT_FALSE(run(cw, "DELETE FROM A"));
    EXPECT_EQ(responder.messages().size(), 2);
}

TEST_F(MarkedConnection, ReadOnlyRefusesChangesFromAnyQueryAndTheServerHoldsItToo) {
    TfrmObject* cw = openMarked(true, true);
    // the session's first statement makes its transaction read-only
    ASSERT_FALSE(server->statements().isEmpty());
    EXPECT_EQ(server->statements().first(), kSetReadOnly);
    EXPECT_EQ(server->statements().count(kSetReadOnly), 1);

    server->clearLog();
    {
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDOK);
        // a grid's posted row or an editor's compile goes through a query of the session
        qzo::db::Query edit(cw->dbsMain());
        edit.SetSQL(QStringLiteral("UPDATE EMP SET SAL = 1 WHERE ROWID = :RID"));
        edit.ParamByName(QStringLiteral("RID")).SetAsString(QStringLiteral("AAA"));
        EXPECT_THROW(edit.ExecSQL(), qzo::platform::EAbort);
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages()[0].text, refusal("UPDATE EMP SET SAL = 1 WHERE ROWID = :RID"));
        EXPECT_TRUE(server->statements().isEmpty());
    }
    {
        // the program's own session settings and queries pass without a word
        qzo::test::ScriptedResponder responder;
        EXPECT_TRUE(run(cw, "ALTER SESSION SET NLS_DATE_FORMAT = 'YYYY/MM/DD'"));
        EXPECT_TRUE(run(cw, "SELECT 1 FROM DUAL"));
        EXPECT_TRUE(responder.messages().isEmpty());
    }
    // a commit ends the read-only transaction: the next statement starts another
    cw->dbsMain()->Commit();
    server->clearLog();
    EXPECT_TRUE(run(cw, "SELECT 1 FROM DUAL"));
    EXPECT_EQ(server->statements(), (QStringList{kSetReadOnly, "SELECT 1 FROM DUAL"}));
    EXPECT_TRUE(run(cw, "SELECT 2 FROM DUAL"));
    EXPECT_EQ(server->statements().count(kSetReadOnly), 1);
}

TEST_F(MarkedConnection, ReadOnlyTransactionsOnlyWhereTheServerEnforcesThem) {
    // SYS's transactions are not made read-only by the server; the program's
    // refusal still holds
    openMarked(true, true, 1);
    EXPECT_FALSE(server->statements().contains(kSetReadOnly));
    server->clearLog();
    openMarked(true, false);
    EXPECT_FALSE(server->statements().contains(kSetReadOnly));
    server->clearLog();
    TfrmObject* plain = openMarked(false, false);
    EXPECT_TRUE(run(plain, "DELETE FROM EMP"));
    EXPECT_FALSE(server->statements().contains(kSetReadOnly));
}

// The object list's delete asks once about the drops of the whole selection,
// in list order, before the first is sent: declined, nothing is dropped, not
// even the first object.
TEST_F(MarkedConnection, TheDropsOfASelectionAreAskedAboutOnce) {
    TfrmObject* cw = openMarked(true, false);
    auto* list = cw->lstObject;
    list->clear();
    list->setColumnCount(4);
    const auto add = [list](const QString& name, int code, bool selected) {
        auto* item = new QTreeWidgetItem(list, {name, "SCOTT", GetObjectTypeName(code), " "});
        item->setData(0, Qt::UserRole + 1, code);
        item->setSelected(selected);
    };
    add("EMP", otTable, true);
    add("LEFT_ALONE", otView, false);
    add("EMP_V", otView, true);
    add("EMP_SEQ", otSequence, true);
    const auto names = [list] {
        QStringList out;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            out << list->topLevelItem(i)->text(0);
        return out;
    };
    const QStringList drops{"DROP TABLE SCOTT.EMP", "DROP VIEW SCOTT.EMP_V", "DROP SEQUENCE SCOTT.EMP_SEQ"};
    struct Case {
        int answer;
        QStringList sent;
        QStringList left;
    };
    const Case cases[] = {
        {mb::IDNO, {}, {"EMP", "LEFT_ALONE", "EMP_V", "EMP_SEQ"}},
        {mb::IDYES, drops, {"LEFT_ALONE"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        server->clearLog();
        qzo::test::ScriptedResponder responder;
        responder.answerDialog([](QDialog*) { return int(mb::IDYES); });  // the delete question
        responder.answer(c.answer);
        if (c.answer == mb::IDYES)
            responder.answer(mb::IDOK);
        cw->Action(QStringLiteral("actDelete"))->trigger();
        EXPECT_EQ(server->statements(), c.sent);
        EXPECT_EQ(names(), c.left);
        ASSERT_EQ(responder.messages().size(), c.answer == mb::IDYES ? 2 : 1);
        EXPECT_EQ(responder.messages()[0].text, question(drops));
        if (c.answer == mb::IDYES) {
            EXPECT_EQ(responder.messages()[1].text, QStringLiteral("オブジェクトが削除されました。"));
        }
    }
}
