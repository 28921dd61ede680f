#pragma once
// The question before the program itself sends a statement that commits on the
// server (DDL, and the packaged calls that commit first): every window of a
// connection window shares its main connection, so rows the user changed in a
// result and has not committed yet would be committed with it unasked.

#include <QString>

namespace qzo::db {
class Connection;
}

namespace qzo::app {

// True when the action may go on: conn holds no open transaction, or the user
// agreed that it is committed with the action. action names what commits
// ("リフレッシュグループの削除"); the question defaults to No.
bool ConfirmCommit(const db::Connection* conn, const QString& action);

}  // namespace qzo::app
