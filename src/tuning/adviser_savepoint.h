#pragma once
// The savepoint that brackets the index adviser's own work on the user's
// session (plan rows, explained statements). The rollback to it takes back all
// of it; when the session had no transaction before, the transaction the
// savepoint opened is ended as well, so the connection does not report one that
// holds nothing of the user's. A bracket left without Rollback rolls back
// quietly: the error that left it is the one to report.

namespace qzo::connection {
class TfrmObject;
}

namespace qzo::tuning {

class TAdviserSavepoint {
public:
    explicit TAdviserSavepoint(connection::TfrmObject* cw);
    ~TAdviserSavepoint();
    TAdviserSavepoint(const TAdviserSavepoint&) = delete;
    TAdviserSavepoint& operator=(const TAdviserSavepoint&) = delete;

    // Errors reach the caller.
    void Rollback();

private:
    connection::TfrmObject* m_cw;
    bool m_hadTransaction = false;
    bool m_open = false;
};

}  // namespace qzo::tuning
