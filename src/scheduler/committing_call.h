#pragma once
// The scheduler's package calls commit before and after their work, as DDL
// does: once one went through, the session holds nothing to commit, whatever
// its block's text let the connection guess. Through a client that cannot
// report the session's transaction, the next call would otherwise ask about
// open work each time.

#include <QString>

namespace qzo::app {
class TqzDBForm;
}

namespace qzo::scheduler {

// Runs the block on the owner's main connection; once it went through, the
// connection holds no open work.
void RunCommittingBlock(qzo::app::TqzDBForm* owner, const QString& block);

}  // namespace qzo::scheduler
