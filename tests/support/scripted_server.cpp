#include "support/scripted_server.h"

#include "db/sql_text.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace qzo::test {

using namespace std::chrono_literals;

Value LogEntry::bind(const QString& name, int row) const {
    QString n = name.startsWith(QLatin1Char(':')) ? name.mid(1) : name;
    for (const db::Bind& b : binds)
        if (b.name.compare(n, Qt::CaseInsensitive) == 0 && row < int(b.values.size()))
            return b.values[size_t(row)];
    return Value();
}

// ---- Rule ------------------------------------------------------------------

Rule::Rule(ScriptedServer* server, Match match, const QString& text, const QRegularExpression& re)
    : m_server(server), m_match(match), m_text(text), m_re(re) {
    m_answers.emplace_back();
}

Rule& Rule::returns(std::vector<ColumnInfo> columns, std::vector<Row> rows) {
    std::lock_guard lock(m_server->m_mutex);
    current().hasColumns = true;
    current().columns = std::make_shared<const std::vector<ColumnInfo>>(std::move(columns));
    current().rows = std::make_shared<const std::vector<Row>>(std::move(rows));
    return *this;
}

Rule& Rule::generates(std::vector<ColumnInfo> columns, qint64 rowCount, RowGenerator generator) {
    std::lock_guard lock(m_server->m_mutex);
    current().hasColumns = true;
    current().columns = std::make_shared<const std::vector<ColumnInfo>>(std::move(columns));
    current().generator = std::move(generator);
    current().generatedRows = rowCount;
    return *this;
}

Rule& Rule::writesCells(std::vector<ColumnInfo> columns, qint64 rowCount, CellWriter writer) {
    std::lock_guard lock(m_server->m_mutex);
    current().hasColumns = true;
    current().columns = std::make_shared<const std::vector<ColumnInfo>>(std::move(columns));
    current().cellWriter = std::move(writer);
    current().generatedRows = rowCount;
    return *this;
}

Rule& Rule::fails(int code, const QString& message, int errorOffset) {
    std::lock_guard lock(m_server->m_mutex);
    current().error = db::EOracleError(code, message, errorOffset);
    return *this;
}

Rule& Rule::affectsEach(qint64 rows) {
    std::lock_guard lock(m_server->m_mutex);
    current().affectedEach = rows;
    return *this;
}

Rule& Rule::failsAt(int element, int code, const QString& message) {
    std::lock_guard lock(m_server->m_mutex);
    current().error = db::EOracleError(code, message);
    current().failAt = element;
    current().affectedEach = 1;
    return *this;
}

Rule& Rule::succeedsWithInfo(int code, const QString& message) {
    std::lock_guard lock(m_server->m_mutex);
    current().infoCode = code;
    current().infoMessage = message;
    return *this;
}

Rule& Rule::leavesTransaction(bool open) {
    std::lock_guard lock(m_server->m_mutex);
    current().leavesTransaction = open;
    return *this;
}

Rule& Rule::affects(qint64 rows) {
    std::lock_guard lock(m_server->m_mutex);
    current().affected = rows;
    return *this;
}

Rule& Rule::setsOut(const QString& name, const Value& value) {
    std::lock_guard lock(m_server->m_mutex);
    current().outs.emplace_back(name.startsWith(QLatin1Char(':')) ? name.mid(1) : name, value);
    return *this;
}

Rule& Rule::opensCursor(const QString& name, std::vector<ColumnInfo> columns, std::vector<Row> rows) {
    auto cursor = std::make_shared<Answer>();
    cursor->rows = std::make_shared<const std::vector<Row>>(std::move(rows));
    return addCursor(name, std::move(columns), std::move(cursor));
}

Rule& Rule::opensCursor(const QString& name, std::vector<ColumnInfo> columns, qint64 rowCount,
                        RowGenerator generator) {
    auto cursor = std::make_shared<Answer>();
    cursor->generator = std::move(generator);
    cursor->generatedRows = rowCount;
    return addCursor(name, std::move(columns), std::move(cursor));
}

Rule& Rule::addCursor(const QString& name, std::vector<ColumnInfo> columns, std::shared_ptr<Answer> cursor) {
    cursor->hasColumns = true;
    cursor->columns = std::make_shared<const std::vector<ColumnInfo>>(std::move(columns));
    std::lock_guard lock(m_server->m_mutex);
    current().cursors.emplace_back(name.startsWith(QLatin1Char(':')) ? name.mid(1) : name, std::move(cursor));
    return *this;
}

Rule& Rule::hold() {
    std::lock_guard lock(m_server->m_mutex);
    current().hold = true;
    return *this;
}

Rule& Rule::holdsFetchAt(qint64 rows) {
    std::lock_guard lock(m_server->m_mutex);
    current().holdFetchAt = rows;
    return *this;
}

Rule& Rule::ignoresCancel() {
    std::lock_guard lock(m_server->m_mutex);
    current().ignoresCancel = true;
    return *this;
}

Rule& Rule::then() {
    std::lock_guard lock(m_server->m_mutex);
    m_answers.emplace_back();
    return *this;
}

Rule& Rule::forUser(const QString& userName) {
    m_user = userName;
    return *this;
}

Rule& Rule::forConnection(const QString& name) {
    m_connection = name;
    return *this;
}

Rule& Rule::forAuthMode(db::AuthMode mode) {
    m_authMode = mode;
    return *this;
}

Rule& Rule::when(std::function<bool(const Call&)> predicate) {
    m_predicate = std::move(predicate);
    return *this;
}

int Rule::calls() const {
    std::lock_guard lock(m_server->m_mutex);
    return m_calls;
}

bool Rule::waitHeld(int timeoutMs) {
    std::unique_lock lock(m_server->m_mutex);
    return m_server->m_cv.wait_for(lock, timeoutMs * 1ms, [&] { return m_held > 0; });
}

int Rule::heldCount() const {
    std::lock_guard lock(m_server->m_mutex);
    return m_held;
}

void Rule::release(int calls) {
    std::lock_guard lock(m_server->m_mutex);
    m_releases += calls;
    m_server->m_cv.notify_all();
}

bool Rule::matches(const Call& call, const QString& normalized) const {
    if (!m_user.isEmpty() && call.session.params.userName.compare(m_user, Qt::CaseInsensitive) != 0)
        return false;
    if (!m_connection.isEmpty() && call.session.params.name != m_connection)
        return false;
    if (m_authMode && call.session.params.authMode != *m_authMode)
        return false;
    switch (m_match) {
    case Match::Exact:
        if (normalized != m_text)
            return false;
        break;
    case Match::Fragment:
        if (!normalized.contains(m_text, Qt::CaseInsensitive))
            return false;
        break;
    case Match::Regex:
        if (!m_re.match(call.sql).hasMatch())
            return false;
        break;
    }
    return !m_predicate || m_predicate(call);
}

// ---- LogonRule -------------------------------------------------------------

LogonRule& LogonRule::fails(int code, const QString& message) {
    m_error = db::EOracleError(code, message);
    return *this;
}

LogonRule& LogonRule::forAuthMode(db::AuthMode mode) {
    m_authMode = mode;
    return *this;
}

LogonRule& LogonRule::forPasswordChange(bool on) {
    m_passwordChange = on;
    return *this;
}

LogonRule& LogonRule::hold() {
    m_hold = true;
    return *this;
}

bool LogonRule::waitHeld(int timeoutMs) {
    std::unique_lock lock(m_server->m_mutex);
    return m_server->m_cv.wait_for(lock, timeoutMs * 1ms, [&] { return m_held > 0; });
}

int LogonRule::heldCount() const {
    std::lock_guard lock(m_server->m_mutex);
    return m_held;
}

void LogonRule::release(int logons) {
    std::lock_guard lock(m_server->m_mutex);
    m_releases += logons;
    m_server->m_cv.notify_all();
}

// ---- driver, session, statement --------------------------------------------

// A CLOB of lob(): unbound as the test makes it; bound to the session that
// fetched it or got it as an OUT value, whose reads the LOB rule answers.
class ScriptedLob : public db::LobLocator {
public:
    explicit ScriptedLob(QString text) : m_text(std::move(text)) {}
    ScriptedLob(QString text, ScriptedServer* server, std::shared_ptr<ScriptedServer::SessionState> session)
        : m_text(std::move(text)), m_server(server), m_session(std::move(session)) {}

    bool isBinary() const override { return false; }
    qint64 length() override { return m_text.size(); }
    QString readText() override {
        read();
        return m_text;
    }
    QByteArray readBytes() override {
        read();
        return m_text.toUtf8();
    }
    bool readsFromServer() const override { return m_server != nullptr; }
    const QString& text() const { return m_text; }

private:
    void read() {
        if (m_server)
            m_server->readLob(*m_session);
    }
    QString m_text;
    ScriptedServer* m_server = nullptr;
    std::shared_ptr<ScriptedServer::SessionState> m_session;
};

Value ScriptedServer::lob(const QString& text) {
    return Value(db::LobPtr(std::make_shared<ScriptedLob>(text)));
}

Value ScriptedServer::sessionValue(const Value& v, const std::shared_ptr<SessionState>& session) {
    if (v.kind() != Value::Kind::Lob)
        return v;
    const auto* lob = dynamic_cast<const ScriptedLob*>(v.toLob().get());
    if (!lob || lob->readsFromServer())
        return v;
    return Value(db::LobPtr(std::make_shared<ScriptedLob>(lob->text(), this, session)));
}

Rule& ScriptedServer::onLobRead() {
    std::lock_guard lock(m_mutex);
    m_lobRule.reset(new Rule(this, Rule::Match::Exact, QString(), {}));
    return *m_lobRule;
}

void ScriptedServer::readLob(SessionState& session) {
    std::unique_lock lock(m_mutex);
    session.cancelRequested = false;
    if (!session.info.connected)
        throw db::EOracleError(db::ora::NotConnected, QStringLiteral("ORA-03114: not connected to ORACLE"));
    Rule* rule = m_lobRule.get();
    if (!rule)
        return;
    const Rule::Answer answer = rule->m_answers[std::min(size_t(rule->m_calls), rule->m_answers.size() - 1)];
    ++rule->m_calls;
    if (answer.hold) {
        ++rule->m_held;
        m_cv.notify_all();
        m_cv.wait_for(lock, 3s, [&] { return rule->m_releases > 0 || session.cancelRequested; });
        --rule->m_held;
        const bool cancelled = session.cancelRequested && rule->m_releases == 0;
        session.cancelRequested = false;
        if (cancelled)
            throw db::EOracleError(db::ora::UserCancel,
                                   QStringLiteral("ORA-01013: user requested cancel of current operation"));
        if (rule->m_releases > 0)
            --rule->m_releases;
    }
    if (answer.error)
        throw *answer.error;
}

// How a statement that succeeded leaves the session's transaction, where its
// kind tells: DDL ends it, DML opens one.
std::optional<bool> transactionAfter(db::CommandKind kind, const QString& sql) {
    if (db::endsTransaction(kind) || (kind == db::CommandKind::Other && db::isOtherDdl(sql)))
        return false;
    switch (kind) {
    case db::CommandKind::SelectForLock:
    case db::CommandKind::Insert:
    case db::CommandKind::Update:
    case db::CommandKind::Delete:
    case db::CommandKind::Merge: return true;
    default: return std::nullopt;
    }
}

class ScriptedStatement : public db::DriverStatement {
public:
    ScriptedStatement(ScriptedServer* server, std::shared_ptr<ScriptedServer::SessionState> session,
                      const QString& sql)
        : m_server(server), m_session(std::move(session)), m_sql(sql), m_kind(db::commandKind(sql)) {}
    // A cursor a call opened: executed already, it only describes and fetches.
    ScriptedStatement(ScriptedServer* server, std::shared_ptr<ScriptedServer::SessionState> session,
                      const Rule::Answer& opened)
        : ScriptedStatement(server, std::move(session), QString()) {
        m_answer = opened;
    }

    db::ExecResult execute(std::vector<db::Bind>& binds, int iterations) override {
        Call call;
        {
            std::lock_guard lock(m_server->m_mutex);
            m_session->cancelRequested = false;
            call.session = m_session->info;
        }
        if (!call.session.connected)
            throw db::EOracleError(db::ora::NotConnected,
                                   QStringLiteral("ORA-03114: not connected to ORACLE"));
        call.sql = m_sql;
        call.binds = binds;
        call.iterations = iterations;
        LogEntry e{LogEntry::Kind::Execute, call.session.id, m_sql, {}, iterations};
        if (m_server->m_logBinds)
            e.binds = binds;
        m_server->addLog(std::move(e));

        m_answer = Rule::Answer();
        m_pos = 0;
        Rule* rule = m_server->match(call, &m_answer);
        m_rule = rule;
        if (!rule) {
            if (m_server->strict())
                ADD_FAILURE() << "Scripted server: no rule answers the statement of session "
                              << call.session.id << ": " << m_sql.toStdString();
            m_answer = Rule::Answer();
        }
        if (m_answer.hold)
            m_server->holdCall(rule, *m_session, m_answer.ignoresCancel);
        const int runs = std::max(1, iterations);
        if (m_answer.error && m_answer.failAt >= 0) {
            if (runs > m_answer.failAt) {
                db::EOracleError e = *m_answer.error;
                e.SetRowsProcessed(qint64(m_answer.failAt) * m_answer.affectedEach);
                leaveTransaction(e.RowsProcessed() > 0 ? std::optional<bool>(true) : std::nullopt);
                throw e;
            }
            m_answer.error.reset();
        }
        if (m_answer.error) {
            leaveTransaction(std::nullopt);
            throw *m_answer.error;
        }
        leaveTransaction(transactionAfter(m_kind, m_sql));
        if (m_answer.affectedEach >= 0)
            m_answer.affected = m_answer.affectedEach * runs;

        for (db::Bind& b : binds) {
            if (b.direction == db::ParamDirection::In)
                continue;
            for (const auto& [name, v] : m_answer.outs)
                if (name.compare(b.name, Qt::CaseInsensitive) == 0) {
                    b.values.assign(size_t(std::max(1, iterations)), m_server->sessionValue(v, m_session));
                }
            if (b.type != FieldType::Cursor)
                continue;
            // A cursor the program leaves unopened still comes back, as the
            // client's statement handle that the server never executed.
            auto unopened = std::make_shared<ScriptedStatement>(m_server, m_session, QString());
            unopened->m_unopened = true;
            b.cursor = std::move(unopened);
            for (const auto& [name, cursor] : m_answer.cursors)
                if (name.compare(b.name, Qt::CaseInsensitive) == 0) {
                    b.values.assign(1, Value());
                    b.cursor = std::make_shared<ScriptedStatement>(m_server, m_session, *cursor);
                }
        }
        db::ExecResult r;
        r.hasResultSet = db::returnsRows(m_kind) || m_answer.hasColumns;
        r.rowsAffected = r.hasResultSet ? 0 : m_answer.affected;
        r.infoCode = m_answer.infoCode;
        r.infoMessage = m_answer.infoMessage;
        return r;
    }

    std::vector<ColumnInfo> describe() override {
        requireExecuted();
        return m_answer.columns ? *m_answer.columns : std::vector<ColumnInfo>();
    }

    bool fetch(db::RowBlock& block, int maxRows) override {
        requireExecuted();
        const std::vector<ColumnInfo> empty;
        const std::vector<ColumnInfo>& cols = m_answer.columns ? *m_answer.columns : empty;
        if (m_answer.cellWriter) {
            const qint64 end = std::min(m_answer.generatedRows, m_pos + std::max(maxRows, 0));
            for (; m_pos < end; ++m_pos) {
                block.appendRow();
                m_answer.cellWriter(m_pos, block);
            }
            return m_pos < m_answer.generatedRows;
        }
        qint64 total =
            m_answer.generator ? m_answer.generatedRows : (m_answer.rows ? qint64(m_answer.rows->size()) : 0);
        int n = 0;
        while (n < maxRows && m_pos < total) {
            if (m_pos == m_answer.holdFetchAt && m_rule) {
                if (n > 0)
                    return true;  // this block ends before the slow row
                m_answer.holdFetchAt = -1;
                m_server->holdCall(m_rule, *m_session);
            }
            const Row* row;
            if (m_answer.generator) {
                if (m_buffer.size() != cols.size())
                    m_buffer.assign(cols.size(), Value());
                m_answer.generator(m_pos, m_buffer);
                row = &m_buffer;
            } else {
                row = &(*m_answer.rows)[size_t(m_pos)];
            }
            block.appendRow();
            for (size_t c = 0; c < cols.size() && c < row->size(); ++c)
                put(block, int(c), cols[c].type, (*row)[c]);
            ++m_pos;
            ++n;
        }
        return m_pos < total;
    }

    void close() override { m_answer = Rule::Answer(); }

private:
    void requireExecuted() const {
        if (m_unopened)
            throw db::EOracleError(24338, QStringLiteral("ORA-24338: statement handle not executed"));
    }

    // NUMBER columns keep their values as exact text, whatever the test wrote.
    void put(db::RowBlock& block, int col, FieldType type, const Value& v) {
        if (type == FieldType::Number && v.kind() == Value::Kind::Integer)
            block.setNumber(col, v.toInteger());
        else if (type == FieldType::Number && v.kind() == Value::Kind::Float)
            block.setNumber(col, v.toString());
        else if (type == FieldType::RowId && v.kind() == Value::Kind::String)
            block.setRowId(col, v.textView());
        else
            block.set(col, m_server->sessionValue(v, m_session));
    }

    ScriptedServer* m_server;
    std::shared_ptr<ScriptedServer::SessionState> m_session;
    QString m_sql;
    db::CommandKind m_kind;
    Rule::Answer m_answer;
    Rule* m_rule = nullptr;  // the rule that answered the statement
    qint64 m_pos = 0;
    Row m_buffer;
    // The session's transaction after this call: as its rule says, else as the
    // statement's kind leaves it (unchanged when that tells nothing).
    void leaveTransaction(std::optional<bool> byKind) {
        const std::optional<bool> open = m_answer.leavesTransaction ? m_answer.leavesTransaction : byKind;
        if (!open)
            return;
        std::lock_guard lock(m_server->m_mutex);
        m_session->transaction = *open;
    }

    bool m_unopened = false;  // a REF CURSOR the call did not open
};

class ScriptedSession : public db::DriverSession {
public:
    ScriptedSession(ScriptedServer* server, std::shared_ptr<ScriptedServer::SessionState> state)
        : m_server(server), m_state(std::move(state)) {}
    ~ScriptedSession() override { disconnect(); }

    void disconnect() override {
        {
            std::lock_guard lock(m_server->m_mutex);
            if (!m_state->info.connected)
                return;
            m_state->info.connected = false;
        }
        if (const int delay = m_server->m_logoffDelay.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(delay));
        log(LogEntry::Kind::Disconnect);
    }
    void startTransaction() override { log(LogEntry::Kind::StartTransaction); }
    void commit() override {
        log(LogEntry::Kind::Commit);
        endTransaction();
    }
    void rollback() override {
        log(LogEntry::Kind::Rollback);
        if (const int code = m_server->m_rollbackError.load())
            throw db::EOracleError(
                code, QStringLiteral("ORA-%1: rollback refused").arg(code, 5, 10, QLatin1Char('0')));
        endTransaction();
    }
    std::optional<bool> transactionInProgress() override {
        std::lock_guard lock(m_server->m_mutex);
        if (!m_server->m_reportsTransactions)
            return std::nullopt;
        return m_state->transaction;
    }
    std::unique_ptr<db::DriverStatement> prepare(const QString& sql) override {
        return std::make_unique<ScriptedStatement>(m_server, m_state, sql);
    }
    void cancel() override {
        {
            std::lock_guard lock(m_server->m_mutex);
            m_state->cancelRequested = true;
            m_server->m_cv.notify_all();
        }
        log(LogEntry::Kind::Cancel);
    }

private:
    void log(LogEntry::Kind kind) { m_server->addLog(LogEntry{kind, m_state->info.id, QString(), {}, 0}); }
    void endTransaction() {
        std::lock_guard lock(m_server->m_mutex);
        m_state->transaction = false;
    }
    ScriptedServer* m_server;
    std::shared_ptr<ScriptedServer::SessionState> m_state;
};

class ScriptedDriver : public db::Driver {
public:
    explicit ScriptedDriver(ScriptedServer* server) : m_server(server) {}
    QString name() const override { return ScriptedServer::driverName(); }
    std::unique_ptr<db::DriverSession> connect(const db::ConnectParams& params) override {
        return m_server->connect(params);
    }

private:
    ScriptedServer* m_server;
};

// ---- ScriptedServer --------------------------------------------------------

ScriptedServer::ScriptedServer() {
    m_driver = std::make_shared<ScriptedDriver>(this);
    db::DriverRegistry::add(m_driver);
    m_previousDefault = db::DriverRegistry::defaultName();
    db::DriverRegistry::setDefaultName(driverName());
}

ScriptedServer::~ScriptedServer() {
    db::DriverRegistry::remove(driverName());
    db::DriverRegistry::setDefaultName(m_previousDefault);
}

Rule& ScriptedServer::on(const QString& exactText) {
    std::lock_guard lock(m_mutex);
    m_rules.emplace_back(new Rule(this, Rule::Match::Exact, db::normalizeWhitespace(exactText), {}));
    return *m_rules.back();
}

Rule& ScriptedServer::onFragment(const QString& fragment) {
    std::lock_guard lock(m_mutex);
    m_rules.emplace_back(new Rule(this, Rule::Match::Fragment, db::normalizeWhitespace(fragment), {}));
    return *m_rules.back();
}

Rule& ScriptedServer::onRegex(const QString& pattern) {
    return onRegex(QRegularExpression(pattern));
}

Rule& ScriptedServer::onRegex(const QRegularExpression& re) {
    std::lock_guard lock(m_mutex);
    m_rules.emplace_back(new Rule(this, Rule::Match::Regex, QString(), re));
    return *m_rules.back();
}

LogonRule& ScriptedServer::onLogon(const QString& userName) {
    std::lock_guard lock(m_mutex);
    m_logonRules.emplace_back(new LogonRule);
    m_logonRules.back()->m_server = this;
    m_logonRules.back()->m_user = userName;
    return *m_logonRules.back();
}

void ScriptedServer::expirePassword(const QString& userName) {
    std::lock_guard lock(m_mutex);
    m_expired.append(userName.toUpper());
}

void ScriptedServer::setReportsTransactions(bool on) {
    std::lock_guard lock(m_mutex);
    m_reportsTransactions = on;
}

void ScriptedServer::setStrict(bool on) {
    std::lock_guard lock(m_mutex);
    m_strict = on;
}

bool ScriptedServer::strict() const {
    std::lock_guard lock(m_mutex);
    return m_strict;
}

void ScriptedServer::setLogoffDelay(int milliseconds) {
    m_logoffDelay = milliseconds;
}

void ScriptedServer::failRollbacks(int code) {
    m_rollbackError = code;
}

void ScriptedServer::setLogBinds(bool on) {
    std::lock_guard lock(m_mutex);
    m_logBinds = on;
}

std::unique_ptr<ScriptedSession> ScriptedServer::connect(const db::ConnectParams& params) {
    std::shared_ptr<SessionState> state;
    {
        std::unique_lock lock(m_mutex);
        for (auto it = m_logonRules.rbegin(); it != m_logonRules.rend(); ++it) {
            LogonRule& r = **it;
            if (!r.m_user.isEmpty() && r.m_user.compare(params.userName, Qt::CaseInsensitive) != 0)
                continue;
            if (r.m_authMode && *r.m_authMode != params.authMode)
                continue;
            if (r.m_passwordChange && *r.m_passwordChange == params.newPassword.isEmpty())
                continue;
            if (!r.m_error && !r.m_hold)
                continue;
            if (r.m_hold) {
                ++r.m_held;
                m_cv.notify_all();
                m_cv.wait(lock, [&] { return r.m_releases > 0; });
                --r.m_held;
                --r.m_releases;
            }
            if (r.m_error)
                throw *r.m_error;
            break;
        }
        if (m_expired.contains(params.userName.toUpper())) {
            if (params.newPassword.isEmpty())
                throw db::EOracleError(28001, QStringLiteral("ORA-28001: the password has expired"));
            m_expired.removeAll(params.userName.toUpper());
        }
        state = std::make_shared<SessionState>();
        state->info.id = int(m_sessions.size()) + 1;
        state->info.params = params;
        m_sessions.push_back(state);
    }
    addLog(LogEntry{LogEntry::Kind::Connect, state->info.id, QString(), {}, 0});
    return std::make_unique<ScriptedSession>(this, state);
}

void ScriptedServer::addLog(LogEntry e) {
    std::lock_guard lock(m_mutex);
    m_log.push_back(std::move(e));
}

Rule* ScriptedServer::match(const Call& call, Rule::Answer* answer) {
    QString normalized = db::normalizeWhitespace(call.sql);
    std::lock_guard lock(m_mutex);
    for (auto it = m_rules.rbegin(); it != m_rules.rend(); ++it) {
        Rule& r = **it;
        if (!r.matches(call, normalized))
            continue;
        size_t step = std::min(size_t(r.m_calls), r.m_answers.size() - 1);
        ++r.m_calls;
        *answer = r.m_answers[step];
        return &r;
    }
    return nullptr;
}

void ScriptedServer::holdCall(Rule* rule, SessionState& session, bool ignoresCancel) {
    std::unique_lock lock(m_mutex);
    ++rule->m_held;
    m_cv.notify_all();
    m_cv.wait(lock, [&] { return rule->m_releases > 0 || (session.cancelRequested && !ignoresCancel); });
    --rule->m_held;
    if (ignoresCancel)
        session.cancelRequested = false;
    if (rule->m_releases > 0 && !session.cancelRequested) {
        --rule->m_releases;
        return;
    }
    session.cancelRequested = false;
    throw db::EOracleError(db::ora::UserCancel,
                           QStringLiteral("ORA-01013: user requested cancel of current operation"));
}

CheckedList<std::vector<SessionInfo>> ScriptedServer::sessions() const {
    std::lock_guard lock(m_mutex);
    std::vector<SessionInfo> out;
    for (const auto& s : m_sessions)
        out.push_back(s->info);
    return out;
}

CheckedList<std::vector<LogEntry>> ScriptedServer::log() const {
    std::lock_guard lock(m_mutex);
    return m_log;
}

void ScriptedServer::clearLog() {
    std::lock_guard lock(m_mutex);
    m_log.clear();
}

CheckedList<QStringList> ScriptedServer::statements(int session) const {
    std::lock_guard lock(m_mutex);
    QStringList out;
    for (const LogEntry& e : m_log)
        if (e.kind == LogEntry::Kind::Execute && (session <= 0 || e.session == session))
            out << e.sql;
    return out;
}

CheckedList<QStringList> ScriptedServer::transactionCalls(int session) const {
    std::lock_guard lock(m_mutex);
    QStringList out;
    for (const LogEntry& e : m_log) {
        if (session > 0 && e.session != session)
            continue;
        if (e.kind == LogEntry::Kind::StartTransaction)
            out << QStringLiteral("start");
        else if (e.kind == LogEntry::Kind::Commit)
            out << QStringLiteral("commit");
        else if (e.kind == LogEntry::Kind::Rollback)
            out << QStringLiteral("rollback");
    }
    return out;
}

CheckedList<QStringList> ScriptedServer::sequence() const {
    std::lock_guard lock(m_mutex);
    QStringList out;
    for (const LogEntry& e : m_log) {
        if (e.kind == LogEntry::Kind::Execute)
            out << e.sql;
        else if (e.kind == LogEntry::Kind::Commit)
            out << QStringLiteral("commit");
        else if (e.kind == LogEntry::Kind::Rollback)
            out << QStringLiteral("rollback");
    }
    return out;
}

std::optional<LogEntry> ScriptedServer::lastStatement(const QString& fragment) const {
    std::lock_guard lock(m_mutex);
    for (auto it = m_log.rbegin(); it != m_log.rend(); ++it)
        if (it->kind == LogEntry::Kind::Execute && it->sql.contains(fragment, Qt::CaseInsensitive))
            return *it;
    return std::nullopt;
}

bool ScriptedServer::waitForHold(int timeoutMs) {
    std::unique_lock lock(m_mutex);
    return m_cv.wait_for(lock, timeoutMs * 1ms, [&] {
        for (const auto& r : m_rules)
            if (r->m_held > 0)
                return true;
        return false;
    });
}

void ScriptedServer::releaseAll() {
    std::lock_guard lock(m_mutex);
    for (const auto& r : m_rules)
        r->m_releases += r->m_held;
    for (const auto& r : m_logonRules)
        r->m_releases += r->m_held;
    m_cv.notify_all();
}

}  // namespace qzo::test
