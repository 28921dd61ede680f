// The question before a statement the program sends that commits the session's
// open transaction: asked only while one is open, defaulting to No, and the
// answer decides.

#include "app/commit_question.h"
#include "support/connected_session.h"
#include "support/dialog_responder.h"

#include <gtest/gtest.h>

namespace mb = qzo::platform::mb;

TEST(CommitQuestion, AskedOnlyWithAnOpenTransactionAndTheAnswerDecides) {
    qzo::test::ConnectedSession s;
    qzo::test::ScriptedResponder responder;
    EXPECT_TRUE(qzo::app::ConfirmCommit(nullptr, QStringLiteral("X")));
    EXPECT_TRUE(qzo::app::ConfirmCommit(&s.conn, QStringLiteral("X")));
    EXPECT_TRUE(responder.messages().isEmpty());

    s.server.on(QStringLiteral("UPDATE EMP SET SAL = SAL")).affects(14);
    s.query.SetSQL(QStringLiteral("UPDATE EMP SET SAL = SAL"));
    s.query.ExecSQL();
    ASSERT_TRUE(s.conn.InTransaction());
    const struct {
        int answer;
        bool goesOn;
    } cases[] = {{mb::IDNO, false}, {mb::IDYES, true}};
    for (const auto& c : cases) {
        responder.answer(c.answer);
        EXPECT_EQ(qzo::app::ConfirmCommit(&s.conn, QStringLiteral("索引の削除")), c.goesOn);
        const qzo::test::ShownMessage& shown = responder.messages().last();
        EXPECT_EQ(shown.text,
                  QStringLiteral("コミットされていない変更があります。索引の削除はCOMMITを実行するため、"
                                 "その変更も確定されます。続行しますか？"));
        EXPECT_EQ(shown.buttons(), unsigned(mb::YESNO));
        EXPECT_EQ(shown.defaultButton(), unsigned(mb::DEFBUTTON2));
    }
    // Asking sends nothing: the transaction stays the user's.
    EXPECT_EQ(s.server.statements(), QStringList({QStringLiteral("UPDATE EMP SET SAL = SAL")}));
    EXPECT_TRUE(s.conn.InTransaction());
}
