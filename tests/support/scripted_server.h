#pragma once
// The scripted test server: a database driver that answers statements by rules
// the test sets up, so windows and services run offscreen against a stand-in
// of the server.
//
//   ScriptedServer server;                      // becomes the default driver
//   server.on("SELECT ID, NAME FROM T")
//       .returns({{"ID", FieldType::Number}, {"NAME", FieldType::Varchar2}}, {{1, "a"}, {2, nullptr}});
//   server.onFragment("DELETE FROM").affects(3);
//   server.onRegex("^DROP ").fails(1031, "ORA-01031: insufficient privileges");
//   server.on("BEGIN x; END;").affects(0).then().fails(20001, "second call fails");
//   server.on("BEGIN :C := F; END;").opensCursor("C", {{"ID", FieldType::Number}}, {{1}, {2}});
//   Rule& r = server.on("BEGIN slow; END;").hold();  // r.waitHeld(); r.release();
//   server.on("SELECT DOC FROM T").returns({{"DOC", FieldType::Clob}}, {{ScriptedServer::lob("text")}});
//   Rule& reads = server.onLobRead().hold();         // each read of such a LOB waits
//
// Matching: exact text after whitespace normalisation (case-sensitive), a
// fragment (whitespace-normalised, case-insensitive), or a regular expression on
// the text as sent. When several rules match, the one added last answers.
// Every statement with its binds and every transaction call is logged per
// session. In strict mode a statement that no rule answers fails the test; else
// it gives no rows (queries) or affects no rows (everything else).

#include "db/driver.h"
#include "db/errors.h"
#include "support/checked_list.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace qzo::test {

using db::ColumnInfo;
using db::FieldType;
using db::Value;

using Row = std::vector<Value>;
using RowGenerator = std::function<void(qint64 row, Row& out)>;
// Writes row `row`'s cells into the block, whose last row it is (RowBlock's
// setters, in column order), as a driver fills its fetch blocks: no Value a cell.
using CellWriter = std::function<void(qint64 row, db::RowBlock& block)>;

struct SessionInfo {
    int id = 0;
    db::ConnectParams params;  // as the connection gave them
    bool connected = true;
};

// A statement as it reached the server.
struct Call {
    SessionInfo session;
    QString sql;
    std::vector<db::Bind> binds;
    int iterations = 1;
};

struct LogEntry {
    enum class Kind { Connect, Disconnect, Execute, StartTransaction, Commit, Rollback, Cancel };
    Kind kind;
    int session;
    QString sql;                  // Execute
    std::vector<db::Bind> binds;  // Execute: IN values as sent
    int iterations = 1;

    // The value bound to a name in iteration `row`, Null when not bound.
    Value bind(const QString& name, int row = 0) const;
};

class ScriptedServer;

class Rule {
public:
    // Answers of the current step of the series.
    Rule& returns(std::vector<ColumnInfo> columns, std::vector<Row> rows = {});
    Rule& generates(std::vector<ColumnInfo> columns, qint64 rowCount, RowGenerator generator);
    // Rows written straight into the fetch blocks, for a result of millions of
    // rows whose making should cost the fetching thread little.
    Rule& writesCells(std::vector<ColumnInfo> columns, qint64 rowCount, CellWriter writer);
    Rule& fails(int code, const QString& message, int errorOffset = -1);
    Rule& affects(qint64 rows);
    // The call succeeds with information (OCI_SUCCESS_WITH_INFO), as a CREATE of
    // a stored unit with compilation errors does (ORA-24344).
    Rule& succeedsWithInfo(int code, const QString& message);
    // An execution affects `rows` rows per iteration of its array (array DML).
    Rule& affectsEach(qint64 rows);
    // An array execution of more than `element` iterations fails at that element
    // (counted from 0), the elements before it having affected one row each; a
    // shorter one succeeds with one row per iteration.
    Rule& failsAt(int element, int code, const QString& message);
    Rule& setsOut(const QString& name, const Value& value);
    // A REF CURSOR bound OUT or IN OUT under the name (type Cursor) comes back
    // opened on these rows, as a program that opened it for a query hands it
    // over; a generator that throws makes the fetch of that row fail. A cursor
    // no rule opens comes back unopened: its describe and fetch fail with
    // ORA-24338, as the client's do for a handle the server never executed.
    Rule& opensCursor(const QString& name, std::vector<ColumnInfo> columns, std::vector<Row> rows = {});
    Rule& opensCursor(const QString& name, std::vector<ColumnInfo> columns, qint64 rowCount,
                      RowGenerator generator);
    // The call waits in its thread until release() (or a cancel, which ends it
    // with ORA-01013).
    Rule& hold();
    // With hold(): a cancel does not end the call either, as with a server that
    // no longer answers; only release() does.
    Rule& ignoresCancel();
    // The rows come as the answer says, but the fetch that would hand out row
    // `rows` (counted from 0) waits first, as a server slow to produce the rest
    // of a long result does: release() lets it go on, a cancel ends it with
    // ORA-01013. The rows before it reach the caller.
    Rule& holdsFetchAt(qint64 rows);
    // After the call, succeeding or failing, the session holds an open
    // transaction or not, as a block that changed rows, or committed, leaves
    // it (see ScriptedServer::setReportsTransactions).
    Rule& leavesTransaction(bool open);
    // Starts the next answer of the series: the first call gets the first
    // answer, the second call the second, ...; the last answer repeats.
    Rule& then();

    // Limits which calls the rule answers.
    Rule& forUser(const QString& userName);    // case-insensitive
    Rule& forConnection(const QString& name);  // the connection object's name
    Rule& forAuthMode(db::AuthMode mode);
    Rule& when(std::function<bool(const Call&)> predicate);

    int calls() const;  // how many calls the rule answered
    // Waits until a call is held by this rule; false after the timeout.
    bool waitHeld(int timeoutMs = 5000);
    int heldCount() const;
    void release(int calls = 1);

private:
    friend class ScriptedServer;
    friend class ScriptedSession;
    friend class ScriptedStatement;
    struct Answer {
        std::optional<db::EOracleError> error;
        bool hasColumns = false;
        std::shared_ptr<const std::vector<ColumnInfo>> columns;
        std::shared_ptr<const std::vector<Row>> rows;
        RowGenerator generator;
        CellWriter cellWriter;
        qint64 generatedRows = 0;  // of the generator or the cell writer
        qint64 affected = 0;
        qint64 affectedEach = -1;
        int failAt = -1;
        std::vector<std::pair<QString, Value>> outs;
        // The REF CURSORs the call opens, by bind name: each the answer of its query.
        std::vector<std::pair<QString, std::shared_ptr<const Answer>>> cursors;
        bool hold = false;
        bool ignoresCancel = false;
        qint64 holdFetchAt = -1;
        int infoCode = 0;
        QString infoMessage;
        std::optional<bool> leavesTransaction;
    };
    enum class Match { Exact, Fragment, Regex };

    Rule(ScriptedServer* server, Match match, const QString& text, const QRegularExpression& re);
    Rule& addCursor(const QString& name, std::vector<ColumnInfo> columns, std::shared_ptr<Answer> cursor);
    bool matches(const Call& call, const QString& normalized) const;
    Answer& current() { return m_answers.back(); }

    ScriptedServer* m_server;
    Match m_match;
    QString m_text;
    QRegularExpression m_re;
    QString m_user;
    QString m_connection;
    std::optional<db::AuthMode> m_authMode;
    std::function<bool(const Call&)> m_predicate;
    std::vector<Answer> m_answers;
    int m_calls = 0;
    int m_held = 0;
    int m_releases = 0;
};

class LogonRule {
public:
    LogonRule& fails(int code, const QString& message);
    LogonRule& forAuthMode(db::AuthMode mode);
    // Only logons that change the password (on) or only those that do not (off).
    LogonRule& forPasswordChange(bool on = true);
    // The logon waits in its thread until release(), then succeeds or fails as
    // the rule says. No cancel reaches it: the session does not exist yet.
    LogonRule& hold();

    // Waits until a logon is held by this rule; false after the timeout.
    bool waitHeld(int timeoutMs = 5000);
    int heldCount() const;
    void release(int logons = 1);

private:
    friend class ScriptedServer;
    ScriptedServer* m_server = nullptr;
    QString m_user;
    std::optional<db::AuthMode> m_authMode;
    std::optional<bool> m_passwordChange;
    std::optional<db::EOracleError> m_error;
    bool m_hold = false;
    int m_held = 0;
    int m_releases = 0;
};

class ScriptedServer {
public:
    // Registers the server as the driver "Scripted" and makes it the default
    // driver while it lives.
    ScriptedServer();
    ~ScriptedServer();
    ScriptedServer(const ScriptedServer&) = delete;
    ScriptedServer& operator=(const ScriptedServer&) = delete;

    static QString driverName() { return QStringLiteral("Scripted"); }

    Rule& on(const QString& exactText);
    Rule& onFragment(const QString& fragment);
    Rule& onRegex(const QString& pattern);
    Rule& onRegex(const QRegularExpression& re);
    // A logon of the user (any user when empty) is answered with an error, or
    // held; the rule added last of those that match answers.
    LogonRule& onLogon(const QString& userName = QString());
    // The user's password has expired: a logon fails with ORA-28001 until one
    // changes the password (ConnectParams::newPassword) and the logon rules let
    // it through; from then on the user logs on as before.
    void expirePassword(const QString& userName);

    // A CLOB the server keeps, for a row's cell or an OUT value: once fetched or
    // returned its content is a round trip of the session that got it
    // (readsFromServer), answered by the rule of onLobRead. Made anywhere else
    // it reads at once.
    static Value lob(const QString& text);
    // The rule that answers those reads, one answer a read (then() for a series):
    // fails() ends the read with the error; hold() keeps it until release() or
    // a cancel of its session, which ends it with ORA-01013. A read held three
    // seconds goes on by itself, so that one made where no cancel can reach it
    // (on a thread that waits for it) ends the test's wait instead of hanging it.
    // calls() counts the reads. Without the rule a read answers at once.
    Rule& onLobRead();

    void setStrict(bool on);
    bool strict() const;
    // On: the sessions tell the client whether a transaction is open, as the
    // server does through a client of 12.1 or later. The server keeps it as
    // statements leave it: DML opens one, DDL and the commit and rollback
    // calls end it, a PL/SQL block or CALL leaves it as it was unless its rule
    // says (leavesTransaction). Off (as made): the sessions cannot tell, as
    // through an older client.
    void setReportsTransactions(bool on);
    // Every logoff takes this long, as one over a slow network does.
    void setLogoffDelay(int milliseconds);
    // Every ROLLBACK of a session is refused with ORA-<code> (0: none is).
    void failRollbacks(int code);

    // With binds off the log keeps the statements without their values, so a
    // benchmark of millions of array rows does not hold them all.
    void setLogBinds(bool on);

    // Sessions in the order they connected.
    CheckedList<std::vector<SessionInfo>> sessions() const;
    CheckedList<std::vector<LogEntry>> log() const;
    void clearLog();
    // SQL texts of the statements run (in one session when session > 0).
    CheckedList<QStringList> statements(int session = 0) const;
    // "start", "commit" and "rollback" calls (not COMMIT statements).
    CheckedList<QStringList> transactionCalls(int session = 0) const;
    // The statements' SQL texts and the "commit" and "rollback" calls, in the
    // order the server got them.
    CheckedList<QStringList> sequence() const;
    // The last Execute entry whose text contains the fragment (case-insensitive).
    std::optional<LogEntry> lastStatement(const QString& fragment = QString()) const;

    // Waits until any rule holds a call; releases every held call.
    bool waitForHold(int timeoutMs = 5000);
    void releaseAll();

private:
    friend class Rule;
    friend class LogonRule;
    friend class ScriptedSession;
    friend class ScriptedStatement;
    friend class ScriptedDriver;
    friend class ScriptedLob;

    struct SessionState {
        SessionInfo info;
        bool cancelRequested = false;
        bool transaction = false;  // an open transaction, as the server keeps it
    };

    std::unique_ptr<class ScriptedSession> connect(const db::ConnectParams& params);
    void addLog(LogEntry e);
    // Finds the answer of a call and counts it; nullptr when no rule matches.
    Rule* match(const Call& call, Rule::Answer* answer);
    void holdCall(Rule* rule, SessionState& session, bool ignoresCancel = false);
    // A read of a LOB of the session, as the LOB rule answers it.
    void readLob(SessionState& session);
    // The value as the session hands it out: a LOB of lob() bound to the session.
    Value sessionValue(const Value& v, const std::shared_ptr<SessionState>& session);

    mutable std::mutex m_mutex;
    std::condition_variable m_cv;
    std::vector<std::unique_ptr<Rule>> m_rules;
    std::vector<std::unique_ptr<LogonRule>> m_logonRules;
    QStringList m_expired;  // upper case
    std::unique_ptr<Rule> m_lobRule;
    std::vector<std::shared_ptr<SessionState>> m_sessions;
    std::vector<LogEntry> m_log;
    bool m_strict = false;
    bool m_reportsTransactions = false;
    bool m_logBinds = true;
    std::atomic<int> m_logoffDelay{0};
    std::atomic<int> m_rollbackError{0};
    std::shared_ptr<db::Driver> m_driver;
    QString m_previousDefault;
};

}  // namespace qzo::test
