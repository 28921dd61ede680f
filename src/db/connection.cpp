#include "db/connection.h"

#include "db/errors.h"
#include "db/query.h"

#include <algorithm>

namespace qzo::db {

static bool sameName(const QString& a, const char* b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

QString ConnectionParams::Values(const QString& name) const {
    if (sameName(name, "User_Name")) return m_p.userName;
    if (sameName(name, "Password")) return m_p.password;
    if (sameName(name, "Database")) return m_p.database;
    if (sameName(name, "AuthMode")) {
        switch (m_p.authMode) {
        case AuthMode::Normal: return QStringLiteral("Normal");
        case AuthMode::SysDba: return QStringLiteral("SysDBA");
        case AuthMode::SysOper: return QStringLiteral("SysOper");
        }
    }
    if (sameName(name, "OSAuthent")) return m_p.osAuthent ? QStringLiteral("Yes") : QStringLiteral("No");
    if (sameName(name, "CharacterSet")) return m_p.characterSet;
    if (sameName(name, "DriverID")) return m_driverId;
    for (const auto& [k, v] : m_other)
        if (k.compare(name, Qt::CaseInsensitive) == 0) return v;
    return QString();
}

void ConnectionParams::SetValue(const QString& name, const QString& value) {
    if (sameName(name, "User_Name")) m_p.userName = value;
    else if (sameName(name, "Password")) m_p.password = value;
    else if (sameName(name, "Database")) m_p.database = value;
    else if (sameName(name, "AuthMode")) {
        if (sameName(value, "SysDBA")) m_p.authMode = AuthMode::SysDba;
        else if (sameName(value, "SysOper")) m_p.authMode = AuthMode::SysOper;
        else m_p.authMode = AuthMode::Normal;
    } else if (sameName(name, "OSAuthent"))
        m_p.osAuthent = sameName(value, "Yes") || sameName(value, "True") || value == QLatin1String("1");
    else if (sameName(name, "CharacterSet")) m_p.characterSet = value;
    else if (sameName(name, "DriverID")) m_driverId = value;
    else {
        for (auto& [k, v] : m_other)
            if (k.compare(name, Qt::CaseInsensitive) == 0) {
                v = value;
                return;
            }
        m_other.emplace_back(name, value);
    }
}

Connection::Connection(const QString& name) : m_name(name) {}

Connection::~Connection() {
    try {
        Close();
    } catch (...) {
    }
    for (Query* q : std::vector<Query*>(m_queries)) q->connectionGone();
}

void Connection::Open() {
    if (m_session) return;
    QString driverName = m_params.DriverID().isEmpty() ? DriverRegistry::defaultName() : m_params.DriverID();
    std::shared_ptr<Driver> driver = DriverRegistry::find(driverName);
    if (!driver)
        throw EDatabaseError(QStringLiteral("The database driver \"%1\" is not available.").arg(driverName));
    ConnectParams p = m_params.connectParams();
    p.name = m_name;
    std::unique_ptr<DriverSession> s = driver->connect(p);
    std::lock_guard lock(m_cancelMutex);
    m_session = std::move(s);
    m_inTransaction = m_explicitTransaction = false;
}

void Connection::Close() {
    if (!m_session) return;
    for (Query* q : std::vector<Query*>(m_queries)) q->Unprepare();
    std::unique_ptr<DriverSession> s;
    {
        std::lock_guard lock(m_cancelMutex);
        s = std::move(m_session);
    }
    m_inTransaction = m_explicitTransaction = false;
    s->disconnect();
}

void Connection::requireOpen() const {
    if (!m_session) throw EDatabaseError(QStringLiteral("Connection %1 is not open.").arg(m_name));
}

DriverSession& Connection::session() {
    requireOpen();
    return *m_session;
}

void Connection::StartTransaction() {
    requireOpen();
    m_session->startTransaction();
    m_inTransaction = m_explicitTransaction = true;
}

void Connection::Commit() {
    requireOpen();
    m_session->commit();
    m_inTransaction = m_explicitTransaction = false;
}

void Connection::Rollback() {
    requireOpen();
    m_session->rollback();
    m_inTransaction = m_explicitTransaction = false;
}

void Connection::statementDone(CommandKind kind) {
    if (endsTransaction(kind)) {
        m_inTransaction = m_explicitTransaction = false;
    } else if (startsTransaction(kind)) {
        if (m_autoCommit && !m_explicitTransaction) {
            m_session->commit();
            m_inTransaction = false;  // the commit also ends what ran before with auto-commit off
        } else {
            m_inTransaction = true;
        }
    }
}

qint64 Connection::ExecSQL(const QString& sql) { return ExecSQL(sql, {}); }

qint64 Connection::ExecSQL(const QString& sql, const std::vector<Value>& params) {
    Query q(this);
    q.SetParamCreate(!params.empty());
    q.SetSQL(sql);
    for (size_t i = 0; i < params.size() && int(i) < q.ParamCount(); ++i) q.Params(int(i)).SetValue(params[i]);
    q.ExecSQL();
    return q.RowsAffected();
}

void Connection::cancel() {
    std::lock_guard lock(m_cancelMutex);
    if (m_session) m_session->cancel();
}

void Connection::attach(Query* q) {
    if (std::find(m_queries.begin(), m_queries.end(), q) == m_queries.end()) m_queries.push_back(q);
}

void Connection::detach(Query* q) { m_queries.erase(std::remove(m_queries.begin(), m_queries.end(), q), m_queries.end()); }

}  // namespace qzo::db
