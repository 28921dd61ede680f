#pragma once
// What a COMMIT or a ROLLBACK of a connection does to the results reading
// through it: a COMMIT takes the values still being typed into them, a ROLLBACK
// throws those away and leaves no row showing a change it took back.

#include "db/connection.h"

#include <QList>
#include <QPointer>

#include <functional>

namespace qzo::grid {

class TfraData;

// Every result frame reading through the connection, gathered before anything
// runs: a post or a read can show a box, and a box can open or close windows.
QList<QPointer<TfraData>> ResultsOn(const db::Connection* connection);

// Posts the record being edited in every result reading through the connection,
// the cell being typed first; a post the server refuses passes on.
void PostPendingEdits(const db::Connection* connection);

// Runs `commit` (which sends the COMMIT) after posting the record being edited
// in every result reading through the connection; then none of them has a
// change a later rollback would take back. A post or a commit that fails
// passes on, and the results keep what they posted as open.
void CommitEdits(const db::Connection* connection, const std::function<void()>& commit);

// After a commit of the session (a COMMIT, DDL, an automatic commit): what the
// results reading through the connection posted is committed.
void ForgetCommittedChanges(const db::Connection* connection);
// The same whenever the session is up and holds no transaction: whatever ended
// it (a statement of any window, DDL, an automatic commit) committed what the
// results had posted, or a rollback took it back and they were read again.
// True then.
bool ForgetIfCommitted(const db::Connection* connection);

// Runs `rollback` (which sends the ROLLBACK) after throwing away the record
// being edited in every result reading through the connection, and then reads
// again each of them that posted a change outside an automatic commit. A
// rollback that fails passes on, and nothing is read again.
void RollBackEdits(const db::Connection* connection, const std::function<void()>& rollback);

// The same for `rollback` sending a ROLLBACK TO a savepoint: which of their
// changes it takes back is not known, so each result that posted one is read
// again, its record being edited thrown away, and still counts as holding
// changes open, as those made before the savepoint are.
void RollBackToSavepointEdits(const db::Connection* connection, const std::function<void()>& rollback);

// Reads again each result reading through the connection that posted a change
// outside an automatic commit, as after a session lost with its transaction; a
// value still being typed goes with the read. A read that fails passes on once
// the others are read.
void RereadChanged(const db::Connection* connection);

}  // namespace qzo::grid
