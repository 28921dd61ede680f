/*
 * A scripted server refuses statements, and the resulting errors are followed from the throwing
 * call to the text a user would read. The first test lets them escape from timer callbacks, so
 * they travel through the event loop to the exception handler and its message boxes. The second
 * works on the exception object alone and checks what it offers to calling code.
 */
#include "db/connection.h"
#include "db/errors.h"
#include "db/query.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "support/dialog_responder.h"
#include "support/scripted_server.h"

#include <QCoreApplication>
#include <QTimer>
#include <gtest/gtest.h>

using namespace qzo::db;
namespace mb = qzo::platform::mb;
using qzo::test::ScriptedResponder;
using qzo::test::ScriptedServer;

namespace {

// A server error that a window's handler lets pass reaches the application's
// exception handler, which shows the server's own text with its ORA code.
TEST(ErrorReport, ServerErrorFromAnEventHandlerShowsItsOraTextInTheErrorBox) {
    ScriptedServer server;
    server.on("SELECT * FROM NO_SUCH")
        .fails(942, QStringLiteral("ORA-00942: 表またはビューが存在しません。"), 14);
    // This text has no code in front, so the box's "ORA-01031: " must be built from the number
    // 1031, padded to five digits.
    server.on("DROP TABLE T").fails(1031, QStringLiteral("insufficient privileges"));
    Connection conn(QStringLiteral("dbsMain"));
    conn.Open();

    ScriptedResponder responder;
    // One answer for each of the two boxes expected below.
    responder.answer(mb::IDOK).answer(mb::IDOK);
    bool after = false;
    QObject scope;  // calls not delivered here die with the locals they use
    QTimer::singleShot(0, &scope, [&] {
        Query q(&conn);
        q.SetSQL(QStringLiteral("SELECT * FROM NO_SUCH"));
        q.Open();
    });
    QTimer::singleShot(0, &scope, [&] { conn.ExecSQL(QStringLiteral("DROP TABLE T")); });
    QTimer::singleShot(0, &scope, [&] { after = true; });
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();

    EXPECT_TRUE(after) << "the program goes on after the error";
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("ORA-00942: 表またはビューが存在しません。"));
    EXPECT_EQ(responder.messages()[0].icon(), unsigned(mb::ICONERROR));
    EXPECT_EQ(responder.messages()[0].caption, QStringLiteral("Zentrove for Oracle"));
    // A driver text without the code still shows it.
    EXPECT_EQ(responder.messages()[1].text, QStringLiteral("ORA-01031: insufficient privileges"));
}

TEST(ErrorReport, CodeAndOffsetStayAvailableToCodeThatTreatsAnErrorSpecially) {
    const EOracleError e(1031, QStringLiteral("ORA-01031: insufficient privileges"), 7);
    EXPECT_TRUE(isMissingPrivilege(e));
    EXPECT_EQ(e.ErrorOffset(), 7);
    EXPECT_EQ(e.codeText(), QStringLiteral("ORA-01031"));
    EXPECT_EQ(qzo::platform::exceptionText(std::make_exception_ptr(e)), e.message());
    // The same code inside the text of a plain EDatabaseError does not count, so the check cannot
    // be a search of the message.
    EXPECT_FALSE(isMissingPrivilege(EDatabaseError(QStringLiteral("ORA-01031 in a plain text"))));
}

}  // namespace
