#pragma once
// What the administration windows' tests of a lost session share: the error the
// scripted server loses the session with, the error a call ends in, and the
// connection window's one offer of a new logon.

#include "db/errors.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "support/dialog_responder.h"

#include <QCoreApplication>
#include <QString>

#include <gtest/gtest.h>

#include <functional>

namespace qzo::admin::test {

inline const QString kLostSession = QStringLiteral("ORA-03113: end-of-file on communication channel");

// What leaves the call: the error's ORA code, 0 for none, -1 for the silent abort.
inline int ErrorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const qzo::db::EOracleError& e) {
        return e.ErrorCode();
    } catch (const qzo::platform::EAbort&) {
        return -1;
    }
    return 0;
}

// The connection window's offer of a new logon, declined: the one box of the
// loss, after the shown boxes the call itself asked.
inline void ExpectOneOffer(qzo::test::ScriptedResponder& responder, int shown = 0) {
    ASSERT_EQ(responder.messages().size(), shown) << responder.messages().last().text.toStdString();
    responder.answer(qzo::platform::mb::IDNO);
    QCoreApplication::processEvents();
    ASSERT_EQ(responder.messages().size(), shown + 1);
    EXPECT_TRUE(
        responder.messages().last().text.startsWith(QStringLiteral("データベースとの接続が切断されました。")))
        << responder.messages().last().text.toStdString();
}

}  // namespace qzo::admin::test
