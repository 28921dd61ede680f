#pragma once
// The scheduler's package calls commit before and after their work, as DDL
// does: once one went through, the session holds nothing to commit, whatever
// its block's text let the connection guess. Through a client that cannot
// report the session's transaction, the next call would otherwise ask about
// open work each time.

#include <QString>

#include <functional>

namespace qzo::app {
class TqzDBForm;
}

namespace qzo::scheduler {

// Runs the block on the owner's main connection; once it went through, the
// connection holds no open work.
void RunCommittingBlock(qzo::app::TqzDBForm* owner, const QString& block);
// The same for a block that acts on several objects: a call given a list of
// names stops at the first one the server refuses, the names before it done
// and committed, and so are the calls of the block before a refused one. When
// the block fails, reread (under the handler guard) shows what it left before
// the error goes on to the caller.
void RunCommittingBlock(qzo::app::TqzDBForm* owner, const QString& block,
                        const std::function<void()>& reread);
// Reread under the handler guard (after a failed call, at the end of an
// action), unless the owner's session was lost: it has nothing to read again,
// and its loss is told once (a second error would take the place of the first).
void RereadUnlessLost(qzo::app::TqzDBForm* owner, const std::function<void()>& reread);

// An action that Esc ended (on its walk over the selection, or between its
// calls) says so once it is over: its own status text and the default one
// that follows it would otherwise leave the user guessing whether it ran.
// Made before the action's status scope, so that it speaks after it. Only an
// Esc pressed since it was made counts: one that closed an earlier box or
// ended an edit before the action began asks no stop of it.
class TStopNotice {
public:
    TStopNotice();
    ~TStopNotice();
    TStopNotice(const TStopNotice&) = delete;
    TStopNotice& operator=(const TStopNotice&) = delete;
    // True, with the stop noted, when the user pressed Esc.
    bool EscapePressed();
    // Forgets the Esc presses of a dialog or box the action showed: one that
    // closed it, cancelled a cell's edit or a drop-down list in it, answered
    // that box and asks no stop of the walk.
    static void ForgetDialogKeys();
    void Stopped() { m_stopped = true; }

private:
    bool m_stopped = false;
};

}  // namespace qzo::scheduler
